/*
 * Turns keyboard, mouse and console pad input into the records the game reads, in two stages that
 * share one input block. ReadKeyboardToPads comes first: it updates the drag stick and the key
 * table, then sums the sources of each port into its record and derives the button edges from the
 * previous build. UpdatePadInput follows: it copies ports 0 and 1 to the player records and
 * derives the stick directions and menu words from the ports. It finds the ports through pointers
 * that ResetPadRecords must have set. The control switches mask only what is handed out, so the
 * block keeps tracking the devices while control is off.
 */
#include "pad.h"

#include "fenwold/sysrecords.h"
#include "gameview.h"
#include "host/automation_pads.h"
#include "host/input.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "mainloop.h"
#include "orv/GameWindow.h"
#include "render/RenderStates.h"
#include "stagemode.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

PadRecord PortPads[4] = {};
// Null until ResetPadRecords runs; the code below treats a null port as having no input.
PadRecord* PortPadPointers[4] = {};
PadRecord PlayerPads[8] = {};
uint32_t PublishedMenuHeld[4] = {};
uint32_t PublishedMenuPressed[4] = {};
uint32_t PublishedPadAngle[8] = {};
float PublishedPadMagnitude[8] = {};
uint32_t PadButtonMasks[7] = {0x402, 0x4, 0xC, 0x2, 0x402, 0x200, 0x200};
int16_t PauseAllowed = 1;

namespace {

constexpr uint32_t kSupportedButtons = 0x3F07FE;
// Radians to 16-bit angle units, with the game's constant.
constexpr double kAngleUnits = 65536.0 / 6.283184;

void (*g_demoPadHook)() = nullptr; // plays a recorded demo into port 0 (registered by the demo player)

// For a key the three bytes are 0 or 1; for the modifiers each is a mask with one bit per modifier
// key.
struct KeyState {
    uint8_t held;
    uint8_t previous;
    uint8_t pressed;
};

// The input block.
struct InputBlock {
    // The menu words before the control switch is applied; the Published arrays hold the masked
    // copies.
    uint32_t menuHeld[4];
    uint32_t menuPressed[4];
    uint32_t repeatCounter[4];
    uint32_t padAngle[8];
    float padMagnitude[8];
    KeyState keys[256];
    KeyState modifiers;
    uint8_t savedPressed[256];
    uint8_t savedModifierPressed;
    uint8_t controlEnabled = 1;
    uint8_t playerControlEnabled[2] = {1, 1};
    // Port builds left until control comes back; 0 means that no countdown runs.
    int32_t enableCountdown;
    uint8_t statusByte;
    // Keyboard direction hold.
    int32_t holdAngle;
    int32_t holdX, holdY;
    int32_t holdCountdown;
    // Mouse-drag stick.
    int32_t mouseX, mouseY;
    int32_t mouseStrength;
    int32_t mouseVectorX, mouseVectorY;
    bool mouseHold; // the front end keeps the drag stick while the console button is up
    // Shoulder latch from the console mouse flags.
    uint32_t latchBit;
    int32_t latchCounter;
};

// What the pads read of the console mouse.
struct ConsoleMouse {
    // 0x4 is the button that drags the stick; 0x10000 and 0x20000 feed the shoulder latch and have
    // the same values as the shoulder bits of a pad record.
    uint32_t flags;
    int16_t motionX;
    int16_t motionY;
};

InputBlock g;

void ClearMouseStick() {
    g.mouseX = g.mouseY = 0;
    g.mouseStrength = 0;
    g.mouseVectorX = g.mouseVectorY = 0;
}

// Cutting a player off is not reported as buttons going up: released stays 0, and the last held
// word survives only in previousHeld, for one call.
void MakeNeutral(PadRecord& r) {
    r.previousHeld = r.held;
    r.held = 0;
    r.heldComplement = 0xFFFFFFFFu;
    r.pressed = 0;
    r.released = 0;
    r.shoulderLevel1 = r.shoulderLevel2 = 0;
    r.stickX = r.stickY = r.stick2X = r.stick2Y = 0;
}

// The result runs from -32768 to 32768, truncated towards zero: Angle(1, 0) is a quarter turn,
// 16384. Callers that need an unsigned 16-bit angle mask it themselves.
int32_t Angle(double y, double x) {
    return static_cast<int32_t>(std::atan2(y, x) * kAngleUnits);
}

// Console sticks are rescaled in place: +-60 already counts as full deflection.
int16_t Rescale(int16_t s) {
    // Between the limits the value grows by 128/60, so 30 becomes 64 and 59 becomes 125.
    if (s <= -60) return -128;
    if (s >= 60) return 127;
    return static_cast<int16_t>(s * 128 / 60);
}

void UpdateKeyStates(const uint8_t codes[6], uint8_t modifiers) {
    // The old state must be saved before held is cleared, because both key sources below only ever
    // set held. A key reported by both still counts as one press.
    for (KeyState& k : g.keys) {
        k.previous = k.held;
        k.held = 0;
    }
    for (int i = 0; i < 6; ++i)
        g.keys[codes[i]].held = 1; // code 0 (no key) therefore always reads held
    // The desktop keyboard by usage code, so the games' own key checks see real keys.
    uint8_t usb[256];
    uint8_t usbModifiers = 0;
    host::Input().ReadUsbKeyboard(usb, &usbModifiers);
    for (int code = 0; code < 256; ++code)
        if (usb[code] != 0) g.keys[code].held = 1;
    for (KeyState& k : g.keys)
        k.pressed = k.held && !k.previous ? 1 : 0;
    g.modifiers.previous = g.modifiers.held;
    g.modifiers.held = static_cast<uint8_t>(modifiers | usbModifiers);
    g.modifiers.pressed = static_cast<uint8_t>(g.modifiers.held & ~g.modifiers.previous);
}

void UpdateMouseStick(const ConsoleMouse& mouse) {
    if ((mouse.flags & 0x4) == 0) {
        if (!g.mouseHold) ClearMouseStick();
        return;
    }
    // The drag accumulates over builds while the button is down. The limit of 200 per axis keeps
    // it bounded, so dragging back takes effect without first undoing a long overshoot.
    g.mouseX = std::clamp(g.mouseX + mouse.motionX, -200, 200);
    g.mouseY = std::clamp(g.mouseY + mouse.motionY, -200, 200);
    int32_t d = g.mouseX * g.mouseX + g.mouseY * g.mouseY;
    // A drag of up to 25 units (25 x 25 = 625) is a dead zone. The old vector stays in place
    // there, so readers must test the strength before they use it.
    if (d < 626) {
        g.mouseStrength = 0;
        return;
    }
    int32_t angle = Angle(g.mouseX, g.mouseY);
    // Strength grows with the square of the distance: 100 units give 10000 / 361 = 27, and 200
    // along one axis give 110. Only a drag near a corner passes 120 and snaps to the full 127.
    g.mouseStrength = std::max(d / 361, 1);
    if (g.mouseStrength > 120) g.mouseStrength = 127;
    // (0, 1.2 x strength) turned by the angle; the stick then points the way the mouse was dragged.
    double len = 1.2 * g.mouseStrength, a = angle / kAngleUnits;
    // Dragging 100 units to the right gives strength 27, length 32.4 and angle 16384, hence the
    // vector (-32, 0). ReadKeyboardToPads negates X again, so the stick reads 32, to the right.
    g.mouseVectorX = static_cast<int32_t>(-len * std::sin(a));
    g.mouseVectorY = static_cast<int32_t>(len * std::cos(a));
}

// Port 0's keyboard report: buttons, keypad and cursor directions, the second stick, the direction hold.
void FoldKeyboardReport(const uint8_t codes[6], uint32_t* flags, int32_t* x, int32_t* y, int32_t* x2,
                        int32_t* y2) {
    static constexpr struct {
        uint8_t code;
        uint32_t bit;
    } kButtons[] = {{0x16, 0x4},   {0x07, 0x2},     {0x28, 0x8},    {0x04, 0x400},
                    {0x1A, 0x200}, {0x14, 0x20000}, {0x08, 0x10000}};
    // Each key adds its offset, so opposite keys cancel out and two keys for the same direction
    // reach 254; the caller clamps the sum.
    for (int i = 0; i < 6; ++i) {
        uint8_t c = codes[i];
        for (const auto& b : kButtons)
            if (c == b.code) *flags |= b.bit;
        if (c >= 0x59 && c <= 0x61) {
            // The nine codes form a 3 x 3 grid from the bottom row up: 0x59 (k = 0) adds (-127,
            // 127), down and left, 0x5D (k = 4) adds nothing and 0x61 (k = 8) adds (127, -127).
            int k = c - 0x59;
            static constexpr int kColumn[3] = {-127, 0, 127};
            static constexpr int kRow[3] = {127, 0, -127};
            *x += kColumn[k % 3];
            *y += kRow[k / 3];
        }
        if (c == 0x4F) *x += 127;
        if (c == 0x50) *x -= 127;
        if (c == 0x51) *y += 127;
        if (c == 0x52) *y -= 127;
        if (c == 0x0C) *y2 += 127;
        if (c == 0x0E) *y2 -= 127;
        if (c == 0x0D) *x2 -= 127;
        if (c == 0x0F) *x2 += 127;
    }
    int32_t angle = Angle(*y, *x);
    if ((*x != 0 || *y != 0) && (g.holdX != 0 || g.holdY != 0)) {
        if (g.holdCountdown > 0) {
            --g.holdCountdown;
            *x = g.holdX;
            *y = g.holdY;
        }
        // The averaging step needs player 0's speed against the character's hold threshold (player core).
    } else {
        g.holdCountdown = 0;
    }
    g.holdAngle = angle;
    g.holdX = *x;
    g.holdY = *y;
}

void UpdatePadAnalog() {
    for (int p = 0; p < 8; ++p) {
        uint32_t angle = 0;
        float strength = 0.0f;
        const PadRecord* r = p < 2 ? PortPadPointers[p] : nullptr;
        if (r != nullptr) {
            int32_t a = r->stickX * 256, b = r->stickY * 256;
            // The dead zone is 12 stick steps (12 x 256 = 3072) on each axis. One axis outside it
            // is enough for a direction, and the other then counts as 0 if it is still inside.
            if (std::abs(a) > 3072 || std::abs(b) > 3072) {
                auto toward0 = [](int32_t v) {
                    return std::abs(v) <= 3072 ? 0 : v > 0 ? v - 3072 : v + 3072;
                };
                int32_t gx = toward0(a), hy = toward0(b);
                int32_t turn = Angle(hy, gx) - (CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0);
                // The mask wraps negative turns into 0..65535: -16384 becomes 49152.
                angle = static_cast<uint32_t>(turn) & 0xFFFFu;
                // Full deflection on one axis leaves 127 x 256 - 3072 = 29440, just under 1 after
                // the division. The cube makes small movements finer: stick 64 leaves 13312, a
                // ratio of 0.45 and a strength of about 0.09. Diagonals can exceed 1 and are
                // capped.
                double s = std::sqrt(static_cast<double>(gx) * gx + static_cast<double>(hy) * hy) / 29441.0;
                strength = static_cast<float>(std::min(s * s * s, 1.0));
            }
        }
        g.padAngle[p] = angle;
        g.padMagnitude[p] = strength;
        // The test p < 2 must come first, since playerControlEnabled has only two entries.
        bool on = p < 2 && g.controlEnabled == 1 && g.playerControlEnabled[p] == 1;
        PublishedPadAngle[p] = on ? angle : 0;
        PublishedPadMagnitude[p] = on ? strength : 0.0f;
    }
}

void UpdateMenuButtons() {
    bool swapped = ControllerManager::GetInstance()->GetConfirmButton() == 6;
    for (int i = 0; i < 4; ++i) {
        const PadRecord* r = PortPadPointers[i];
        if (r == nullptr) continue;
        uint32_t d = 0;
        if (r->stickY > 78) d |= 0x20;
        if (r->stickY < -78) d |= 0x10;
        if (r->stickX > 78) d |= 0x80;
        if (r->stickX < -78) d |= 0x40;
        // menuHeld still holds the previous call's word here, d-pad bits included, so pushing the
        // stick in a direction already held on the d-pad is no new press.
        uint32_t pressed = d & ~g.menuHeld[i];
        uint32_t held = d | r->held;
        pressed |= r->pressed;
        if (swapped) {
            // Confirm and cancel change places: A reads as B and B as A.
            auto swap = [](uint32_t word, uint32_t source) {
                // Both bits are cleared before either is set from the untouched source word, so A
                // and B held together stay both set. START and X keep their places.
                word &= ~0x6u;
                if (source & 0x4) word |= 0x2;
                if (source & 0x2) word |= 0x4;
                return word;
            };
            held = swap(held, r->held);
            pressed = swap(pressed, r->pressed);
        }
        // Direction auto-repeat: again on the 31st frame counted from the press, then every 6 frames.
        if (pressed & 0xF0) {
            g.repeatCounter[i] = 0;
        } else if (held & 0xF0) {
            // The press sets the counter to 0 and the 30th call after it reaches 30, fires and
            // drops back to 24, so six more calls reach 30 again. A new direction pressed
            // meanwhile restarts the long wait.
            if (++g.repeatCounter[i] >= 30) {
                g.repeatCounter[i] -= 6;
                pressed |= held & 0xF0;
            }
        } else {
            g.repeatCounter[i] = 0;
        }
        g.menuHeld[i] = held;
        g.menuPressed[i] = pressed;
        PublishedMenuHeld[i] = g.controlEnabled == 1 ? held : 0;
        PublishedMenuPressed[i] = g.controlEnabled == 1 ? pressed : 0;
    }
}

} // namespace

void ReadKeyboardToPads() {
    static const uint8_t kNoKeys[6] = {};
    bool active = GetDisplayState().windowActive != 0;
    KeyboardRecord* report = GetKeyboardReport(0);
    ConsoleMouse mouse{};
    if (active)
        if (const PointerRecord24* p = GetPointerRecord24(0))
            mouse = ConsoleMouse{p->flags, p->motionX, p->motionY};
    // With the window inactive the mouse record is all zero, which reads as the drag button being
    // up and lets the stick go unless SetMouseStickHold keeps it.
    UpdateMouseStick(mouse);
    if (report != nullptr && !active) { // every key reads released
        std::memset(report->keys, 0, sizeof report->keys);
        report->modifiers = 0;
    }
    const uint8_t* codes = report != nullptr ? report->keys : kNoKeys;
    UpdateKeyStates(codes, report != nullptr ? report->modifiers : 0);

    static constexpr int32_t kPortIds[4] = {0, 6, 12, 18};
    for (int i = 0; i < 4; ++i) {
        PadRecord& r = PortPads[i];
        r.stickX = r.stickY = r.stick2X = r.stick2Y = 0;
        uint32_t flags = 0;
        int32_t x = 0, y = 0, x2 = 0, y2 = 0;
        // A pad script (BRAKMOOR_PADS, the stage harness) stands in for port 0's keyboard and pads, and
        // one of port 1 (BRAKMOOR_PADS1) for that port's pad.
        const bool scripted = i < host::kScriptedPorts && host::PadScriptInstalled(i);
        if (scripted) {
            const host::PadScriptState script = host::CurrentPadScriptState(i);
            flags = script.buttons;
            x = script.stickX;
            y = script.stickY;
        } else if (i == 0) {
            FoldKeyboardReport(codes, &flags, &x, &y, &x2, &y2);
        }
        PadRecord* console = scripted ? nullptr : GetPortRecordByPeripheral(kPortIds[i]);
        if (PadRecord* c = console) {
            c->stickX = Rescale(c->stickX);
            c->stickY = Rescale(c->stickY);
            c->stick2X = Rescale(c->stick2X);
            c->stick2Y = Rescale(c->stick2Y);
            flags |= c->held;
            x += c->stickX;
            y += c->stickY;
            x2 += c->stick2X;
            y2 += c->stick2Y;
        }
        r.supportedButtons = kSupportedButtons;
        if (i == 0 && !scripted) {
            // Any keyboard or pad direction takes over from the drag stick and clears it, so the
            // drag has to start again from the centre.
            if (x != 0 || y != 0) {
                ClearMouseStick();
            } else if (g.mouseStrength > 0) {
                x = -g.mouseVectorX;
                y = g.mouseVectorY;
            }
            // One mouse flag holds its shoulder bit for 20 builds, this one included, and a
            // repeated flag starts the count again. When both flags are set, the later test wins
            // and 0x10000 is latched.
            if (mouse.flags & 0x20000) {
                g.latchBit = 0x20000;
                g.latchCounter = 20;
            }
            if (mouse.flags & 0x10000) {
                g.latchBit = 0x10000;
                g.latchCounter = 20;
            }
            if (g.latchCounter > 0) {
                flags |= g.latchBit;
                --g.latchCounter;
            } else {
                g.latchBit = 0;
            }
        }
        // Keyboard and pad were added together, so 127 + 127 is cut back to 127 here; the -128
        // that Rescale can return becomes -127.
        r.stickX = static_cast<int16_t>(std::clamp(x, -127, 127));
        r.stickY = static_cast<int16_t>(std::clamp(y, -127, 127));
        r.stick2X = static_cast<int16_t>(std::clamp(x2, -127, 127));
        r.stick2Y = static_cast<int16_t>(std::clamp(y2, -127, 127));
        r.shoulderLevel2 = (flags & 0x20000) != 0 ? 255 : 0;
        r.shoulderLevel1 = (flags & 0x10000) != 0 ? 255 : 0;
        // The old word must be saved before held is replaced, as both edges come from the pair:
        // going from 0x4 to 0x2 gives pressed 0x2 and released 0x4.
        r.previousHeld = r.held;
        r.held = flags;
        r.heldComplement = ~flags;
        r.pressed = r.held & ~r.previousHeld;
        r.released = r.previousHeld & ~r.held;
    }

    // Counted after the ports are built, so a countdown of 1 ends with the next build and the
    // following UpdatePadInput already sees control on.
    if (g.enableCountdown > 0 && --g.enableCountdown == 0) EnableControl();
    if (GetInStageState() == 15 && g_demoPadHook != nullptr) g_demoPadHook();
}

void SetDemoPadHook(void (*hook)()) {
    g_demoPadHook = hook;
}

void UpdatePadInput() {
    // Entries 0 and 4 are rewritten on each call, so a change of level takes effect at once and a
    // value stored there by other code lasts only until the next call.
    PadButtonMasks[0] = IsGardenLevel() ? 0x2 : 0x402;
    PadButtonMasks[4] = 0x402;

    for (int p = 0; p < 8; ++p) {
        const PadRecord* source = p < 2 ? PortPadPointers[p] : nullptr;
        bool follows = g.controlEnabled == 1 && p < 2 && g.playerControlEnabled[p] == 1 && source != nullptr;
        if (follows)
            PlayerPads[p] = *source;
        else
            MakeNeutral(PlayerPads[p]);
    }
    UpdatePadAnalog();
    UpdateMenuButtons();
}

void ResetPadRecords() {
    // Held words restart at 0, so a button still down at the next build counts as newly pressed.
    for (int i = 0; i < 4; ++i) {
        PortPads[i] = PadRecord{};
        PortPadPointers[i] = &PortPads[i];
    }
    ClearMouseStick();
}

void ClearKeyboardState() {
    // A key that is still down at the next build reads as pressed again, because its previous
    // state is gone.
    std::memset(g.keys, 0, sizeof g.keys);
    g.modifiers = KeyState{};
    std::memset(g.savedPressed, 0, sizeof g.savedPressed);
    g.savedModifierPressed = 0;
    ClearMouseStick();
}

uint8_t IsKeyPressed(int32_t code) {
    return code >= 0 && code < 256 ? g.keys[code].pressed : 0;
}
uint8_t GetKeyState(int32_t code) {
    return code >= 0 && code < 256 ? g.keys[code].held : 0;
}
uint8_t GetKeyModifiers() {
    return g.modifiers.held;
}

// Each port build recomputes the live pressed bytes, which is why presses are gathered in the
// saved copy. Held bytes are not touched, and any other mode changes nothing.
void MergeKeyPresses(int32_t mode) {
    for (int code = 0; code < 256; ++code) {
        if (mode == 0)
            g.savedPressed[code] = g.keys[code].pressed;
        else if (mode == 1)
            g.savedPressed[code] |= g.keys[code].pressed;
        else if (mode == 2)
            g.keys[code].pressed |= g.savedPressed[code];
    }
    if (mode == 0)
        g.savedModifierPressed = g.modifiers.pressed;
    else if (mode == 1)
        g.savedModifierPressed |= g.modifiers.pressed;
    else if (mode == 2)
        g.modifiers.pressed |= g.savedModifierPressed;
}

void EnableControl() {
    g.controlEnabled = 1;
}
// A countdown that is already running is not stopped and turns control back on when it ends.
void DisableControl() {
    g.controlEnabled = 0;
}
int32_t IsControlEnabled() {
    return g.controlEnabled;
}

// A new positive count replaces a running one; a negative count is ignored.
void EnableControlAfter(int32_t frames) {
    if (frames > 0)
        g.enableCountdown = frames;
    else if (frames == 0)
        EnableControl();
}

void EnableControlDelayed(int32_t frames) {
    EnableControlAfter(frames);
}

void EnablePlayerControl(int32_t player) {
    if (player == 0 || player == 1)
        g.playerControlEnabled[player] = 1;
    else
        g.playerControlEnabled[0] = g.playerControlEnabled[1] = 1;
}

void DisablePlayerControl(int32_t player) {
    if (player == 0 || player == 1)
        g.playerControlEnabled[player] = 0;
    else
        g.playerControlEnabled[0] = g.playerControlEnabled[1] = 0;
}

// Unlike the two setters, which take any other number as both players, this returns 0 for it.
int32_t IsPlayerControlEnabled(int32_t player) {
    return player == 0 || player == 1 ? g.playerControlEnabled[player] : 0;
}

void EnablePause() {
    PauseAllowed = 1;
}
void DisablePause() {
    PauseAllowed = 0;
}

// Reads the unmasked menu word, so it still answers while control is off, with the confirm and
// cancel swap applied.
uint32_t IsDecidePressed() {
    return g.menuPressed[0] & (0x4 | 0x8);
}
uint32_t IsCancelPressed() {
    return g.menuPressed[0] & (0x2 | 0x400);
}

// Works on the raw port record: no swap, no stick directions, no auto-repeat and no control
// switch.
uint32_t CheckPadPressed(int32_t port, uint32_t mask) {
    if (port < 0 || port > 3 || PortPadPointers[port] == nullptr) return 0;
    return mask & PortPadPointers[port]->pressed;
}

void UpdateAltKeyFlags() {
    // Alt with key 59 first sets 0x4; while saveState is 0 the next call makes it 0x5, and the
    // byte then stays set until ClearStartupPadWord. With saveState nonzero, 0x4 follows the key
    // press on each call.
    if (g.statusByte != 0 && GetMainLoopBlock().saveState == 0) {
        g.statusByte |= 0x1;
        return;
    }
    if (IsKeyPressed(59) && (GetKeyModifiers() & 0x44) != 0)
        g.statusByte |= 0x4;
    else
        g.statusByte &= static_cast<uint8_t>(~0x4u);
}

void ClearStartupPadWord() {
    g.statusByte = 0;
}

void SetMouseStickHold(int32_t hold) {
    g.mouseHold = hold != 0;
}

void DrawMouseStick() {
    if (g.mouseStrength < 1) return;
    static constexpr float kShape[3][2] = {{-5.0f, -5.0f}, {0.0f, 10.0f}, {5.0f, -5.0f}};
    static constexpr uint32_t kColours[3] = {0xF00000F0u, 0x8000FF00u, 0xF00000F0u};
    // Strengths up to 32 draw the smallest triangle and 96 or more the largest, three times that
    // size.
    float scale = std::clamp(static_cast<float>(g.mouseStrength) / 32.0f, 1.0f, 3.0f);
    // The triangle's tip (0, 10) is turned onto the stick vector.
    double len = std::sqrt(static_cast<double>(g.mouseVectorX) * g.mouseVectorX +
                           static_cast<double>(g.mouseVectorY) * g.mouseVectorY);
    // The vector can be (0, 0) at strength 1, when both parts of a diagonal (about 0.85) truncate
    // to 0; the triangle is then drawn unturned instead of dividing by zero.
    float c = len > 0.0 ? static_cast<float>(g.mouseVectorY / len) : 1.0f;
    float sn = len > 0.0 ? static_cast<float>(-g.mouseVectorX / len) : 0.0f;
    VECTOR2 centre = hxGetScreenCentre();
    float points[3][2];
    for (int i = 0; i < 3; ++i) {
        float x = kShape[i][0] * scale, y = kShape[i][1] * scale;
        points[i][0] = centre.x + x * c - y * sn;
        points[i][1] = centre.y + x * sn + y * c;
    }
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    Polygon2DRecord record{&points[0][0], kColours, 3};
    RenderPolygon2D(&record, 1, -1.0f, 96);
}
