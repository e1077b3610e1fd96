/*
 * Answers button queries for the menus and runs a separate device and port-manager pair. The
 * queries translate a framework button number to a bit and test it in the published menu words,
 * without touching the device object. PadsInit creates the pair, and PadsFrame steps the device
 * before the manager's checks, because those read the port state the step has just produced. The
 * manager's player queries join the two halves: they take a player's port mask, then test the menu
 * words of those ports.
 */
#include "collection/FrameworkPads.h"

#include "pad.h"

#include <cstring>
#include <new>

// Several numbers share a bit: 0, 1, 2, 12 and 13 all test 0x8, so a query cannot tell them apart.
const uint32_t FrameworkButtonBits[kFrameworkButtonCount] = {
    0x8,     0x8,     0x8,        // start
    0x4,                          // confirm
    0x2,                          // cancel
    0x20000, 0x20000,             // right shoulder
    0x10000, 0x10000,             // left shoulder
    0x400,                        // X
    0x200,                        // Y
    0x100,                        // back
    0x8,     0x8,                 // start
    0x10,    0x80,    0x20, 0x40, // up, right, down, left
};

namespace {

// Bounds every read of the published arrays. The framework counts eight ports, so ports 4 to 7
// simply read as not pressed.
constexpr int32_t kPadWordPorts = 4; // the game keeps menu words for four ports
constexpr uint32_t kHeldFramesMax = 0x7FFFFFFF;
constexpr uint32_t kRepeatDelay = 10;
constexpr uint32_t kRepeatPeriod = 15;
constexpr uint32_t kPort0Info[2] = {249530, 2};

vyControllerGC* g_device = nullptr;
vyControllerManagerGC* g_manager = nullptr;

uint32_t ButtonBit(int32_t b) {
    // An unknown button gives an empty mask, which makes the tests below false.
    return b >= 0 && b < kFrameworkButtonCount ? FrameworkButtonBits[b] : 0;
}

bool ValidPort(int32_t port) {
    return port >= 0 && port < kFrameworkPorts;
}

} // namespace

bool PadHeld(int32_t pad, int32_t b) {
    if (pad < 0 || pad >= kPadWordPorts) return false;
    return (PublishedMenuHeld[pad] & ButtonBit(b)) != 0;
}

bool PadPressed(int32_t pad, int32_t b) {
    if (pad < 0 || pad >= kPadWordPorts) return false;
    return (PublishedMenuPressed[pad] & ButtonBit(b)) != 0;
}

uint32_t PadsHeldMask(int32_t b, uint32_t portMask) {
    uint32_t out = 0;
    for (int32_t i = 0; i < kFrameworkPorts; ++i)
        if ((portMask & (1u << i)) && PadHeld(i, b)) out |= 1u << i;
    return out;
}

uint32_t PadsPressedMask(int32_t b, uint32_t portMask) {
    uint32_t out = 0;
    for (int32_t i = 0; i < kFrameworkPorts; ++i)
        if ((portMask & (1u << i)) && PadPressed(i, b)) out |= 1u << i;
    return out;
}

// With delay 10 and period 15, a button held from frame 1 pulses on frames 1, 11, 16 and 21. The
// counter reaches 15 at the end of frame 15 and returns to 10, so the later gap is period minus
// delay, which needs period to be larger than delay.
void StepPadButton(PadButtonState& s, uint8_t before, uint8_t now, uint32_t delay, uint32_t period) {
    s.pressed = static_cast<uint8_t>(before == 0 && now != 0);
    s.released = static_cast<uint8_t>(before != 0 && now == 0);
    s.repeat = 0;
    if (now == 0) {
        s.heldFrames = 0;
        s.repeatCounter = 0;
        return;
    }
    // Stops at the maximum instead of wrapping, so a very long hold cannot look like a new one.
    if (s.heldFrames < kHeldFramesMax) ++s.heldFrames;
    if (s.repeatCounter == 0 || s.repeatCounter == delay) s.repeat = 1;
    ++s.repeatCounter;
    if (s.repeatCounter >= period) s.repeatCounter = delay;
}

// --- device ------------------------------------------------------------------------------------------

bool vyControllerGC::IsPortValid(int32_t port) {
    return port == 0;
}

bool vyControllerGC::GetPortInfo(int32_t port, uint32_t (&pair)[2]) {
    if (port != 0) return false;
    pair[0] = kPort0Info[0];
    pair[1] = kPort0Info[1];
    return true;
}

bool vyControllerGC::Begin() {
    return true;
}

bool vyControllerGC::Poll() {
    // Leaves the port records alone, so what Init or Frame cleared stays cleared.
    current.connection = 0;
    return true;
}

void vyControllerGC::Init() {
    repeatDelay = kRepeatDelay;
    repeatPeriod = kRepeatPeriod;
    current = DeviceBlock{};
    previous = current;
    current = DeviceBlock{};
    Poll();
    std::memset(states, 0, sizeof states);
    events[0] = events[1] = events[2] = 0;
    // Keeps the first Frame from reporting a device that was there from the start as newly
    // appeared.
    firstFrame = 1;
    for (int32_t p = 0; p < kFrameworkPorts; ++p) {
        PortRecord& r = current.ports[p];
        if (r.connected == 0 || !GetPortInfo(p, r.info)) r.info[0] = r.info[1] = 0;
    }
}

void vyControllerGC::Frame() {
    // Has to come before the clearing, since the press and release edges are found by comparing
    // the two blocks.
    previous = current;
    for (PortRecord& r : current.ports) {
        r.connected = 0;
        r.present = 0;
        // The info pair is deliberately outside this clearing: it is read when a port connects,
        // kept while it stays connected and zeroed when it goes.
        std::memset(r.buttons, 0, sizeof r.buttons);
    }
    Poll();
    UpdateButtons();
    for (int32_t p = 0; p < kFrameworkPorts; ++p) {
        PortRecord& r = current.ports[p];
        const bool before = previous.ports[p].connected != 0;
        if (r.connected != 0 && !before) {
            if (!GetPortInfo(p, r.info)) r.info[0] = r.info[1] = 0;
        } else if (r.connected == 0 && before) {
            r.info[0] = r.info[1] = 0;
        }
    }
}

void vyControllerGC::UpdateButtons() {
    for (int32_t p = 0; p < kFrameworkPorts; ++p) {
        const PortRecord& now = current.ports[p];
        const PortRecord& before = previous.ports[p];
        // Both frames must be disconnected before the states are wiped. On the frame a port drops
        // out, its cleared buttons still go through StepPadButton, so held buttons report a
        // release.
        if (now.connected == 0 && before.connected == 0) {
            std::memset(states[p], 0, sizeof states[p]);
            continue;
        }
        for (int32_t b = 0; b < kPadDeviceButtons; ++b)
            StepPadButton(states[p][b], before.buttons[b], now.buttons[b], repeatDelay, repeatPeriod);
    }
    events[0] = (current.connection != 0 && previous.connection == 0 && firstFrame == 0) ? 1u : 0u;
    firstFrame = 0;
}

bool vyControllerGC::PortConnected(int32_t port) const {
    return ValidPort(port) && current.ports[port].connected != 0;
}

// --- manager -----------------------------------------------------------------------------------------

void vyControllerManagerGC::Reset() {
    std::memset(portOwner, 0, sizeof portOwner);
    std::memset(players, 0, sizeof players);
    onReset = nullptr;
    onDisconnect = nullptr;
    FreePort(kAll);
}

int32_t vyControllerManagerGC::GetPortOwner(int32_t port) const {
    // The -1 for a port out of range is the same value that marks a port without an owner.
    return ValidPort(port) ? portOwner[port] : -1;
}

uint32_t vyControllerManagerGC::GetPlayerPortMask(int32_t player) const {
    return ValidPort(player) ? players[player].portMask : 0;
}

// Takes ports away from players, with kAll standing for every player or every port. Any other
// number out of range makes the call do nothing.
void vyControllerManagerGC::UnassignPort(int32_t player, int32_t port) {
    const bool allPlayers = player == kAll;
    const bool allPorts = port == kAll;
    if ((!allPlayers && !ValidPort(player)) || (!allPorts && !ValidPort(port))) return;
    for (int32_t p = allPlayers ? 0 : player; p <= (allPlayers ? kFrameworkPorts - 1 : player); ++p) {
        for (int32_t n = allPorts ? 0 : port; n <= (allPorts ? kFrameworkPorts - 1 : port); ++n) {
            // A sweep over all pairs touches only the ports the player holds.
            if ((allPlayers || allPorts) && (players[p].portMask & (1u << n)) == 0) continue;
            // Mask, count and owner change together. A call naming one player and one port skips
            // the test above, so that pair must really be assigned or portCount no longer matches
            // portMask.
            players[p].portMask &= ~(1u << n);
            --players[p].portCount;
            portOwner[n] = -1;
        }
    }
}

// Returns true if the port had no owner and false if it had to be taken from one, so false does
// not mean failure.
bool vyControllerManagerGC::FreePort(int32_t port) {
    const int32_t owner = GetPortOwner(port);
    if (owner == -1) return true;
    UnassignPort(owner, port);
    return false;
}

// A button is free when no higher layer claims it: a claim on button 3 in layer 5 blocks layers 0
// to 4 but not 5 to 7. The check of l allows a negative layer, which is then blocked by a claim in
// any layer.
bool vyControllerManagerGC::IsButtonFree(int32_t player, int32_t b, int32_t layer) const {
    if (!ValidPort(player) || b < 0 || b >= 32) return false;
    for (int32_t l = layer + 1; l < kLayers; ++l)
        if (l >= 0 && (players[player].layers[l].claimA & (1u << b))) return false;
    return true;
}

bool vyControllerManagerGC::PlayerButtonHeld(int32_t player, int32_t b, int32_t layer) const {
    return IsButtonFree(player, b, layer) && PadsHeldMask(b, GetPlayerPortMask(player)) != 0;
}

bool vyControllerManagerGC::PlayerButtonPressed(int32_t player, int32_t b, int32_t layer) const {
    return IsButtonFree(player, b, layer) && PadsPressedMask(b, GetPlayerPortMask(player)) != 0;
}

bool vyControllerManagerGC::IsResetCombo(int32_t player) {
    // Start must be newly pressed while the other two are held, so keeping all three down does not
    // repeat the reset. Asking at layer 0 lets a claim in any higher layer suppress it.
    return PlayerButtonHeld(player, kFwBtnCancel, 0) && PlayerButtonHeld(player, kFwBtnX, 0) &&
           PlayerButtonPressed(player, kFwBtnStart, 0);
}

void vyControllerManagerGC::CheckEvents(const vyControllerGC& device) {
    if (onReset != nullptr) {
        for (int32_t p = 0; p < kFrameworkPorts; ++p)
            if (IsResetCombo(p)) onReset(p, GetPortOwner(p));
    }
    if (onDisconnect != nullptr) {
        for (int32_t n = 0; n < kFrameworkPorts; ++n)
            if (!device.PortConnected(n)) onDisconnect(n, GetPortOwner(n));
    }
}

// --- framework hooks ---------------------------------------------------------------------------------

void PadsInit() {
    // Makes a repeated start release the earlier pair first.
    PadsShutdown();
    g_device = new (std::nothrow) vyControllerGC();
    // If this allocation fails there is no manager either, and the frame step and port query below
    // do nothing or return false.
    if (g_device == nullptr) return;
    g_device->Init();
    g_manager = new (std::nothrow) vyControllerManagerGC();
    if (g_manager != nullptr) g_manager->Reset();
}

void PadsFrame() {
    if (g_device == nullptr) return;
    g_device->Frame();
    if (g_manager != nullptr) g_manager->CheckEvents(*g_device);
}

void PadsShutdown() {
    delete g_device;
    // Clearing the pointers lets shutdown run twice and makes the getters return null afterwards.
    g_device = nullptr;
    delete g_manager;
    g_manager = nullptr;
}

bool PadDevicePortConnected(int32_t port) {
    return g_device != nullptr && g_device->PortConnected(port);
}

vyControllerGC* GetPadDevice() {
    return g_device;
}

vyControllerManagerGC* GetPadManager() {
    return g_manager;
}
