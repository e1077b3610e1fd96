// The collection framework's button tests and its pad-device layer.
//
// The menus and the handheld pause menu test the game's own menu pad words (pad.h) through PadHeld and
// PadPressed, by a framework button number 0-17 that FrameworkButtonBits turns into a pad bit. Beside
// them the framework keeps a device object (edge, hold and repeat state for 40 buttons on 8 ports) and a
// port manager (ports to players, layered button claims, reset and disconnect callbacks). No device feeds
// the device object in this system, so every port reads as disconnected and the callbacks stay unset.
//
// Determinism: everything here follows the pad words and the frame steps; nothing reads a clock.
// Game thread only.
#pragma once
#include <cstdint>

// Framework button numbers.
enum : int32_t {
    kFwBtnStart = 1,
    kFwBtnConfirm = 3,
    kFwBtnCancel = 4,
    kFwBtnRS = 5,
    kFwBtnLS = 7,
    kFwBtnX = 9,
    kFwBtnY = 10,
    kFwBtnBack = 11,
    kFwBtnUp = 14,
    kFwBtnRight = 15,
    kFwBtnDown = 16,
    kFwBtnLeft = 17,
};
constexpr int32_t kFrameworkButtonCount = 18;
constexpr int32_t kFrameworkPorts = 8;
constexpr int32_t kPadDeviceButtons = 40;

// Button number -> bit of the game pad words.
extern const uint32_t FrameworkButtonBits[kFrameworkButtonCount];

// Held / newly pressed (with the direction repeat) test of pad `pad` (0 the first pad) for button b.
// False for a button number outside 0-17 or a pad that has no pad words.
bool PadHeld(int32_t pad, int32_t b);
bool PadPressed(int32_t pad, int32_t b);
// Bit i set for each port i (0-7) in `portMask` on which PadHeld(i, b) / PadPressed(i, b) holds.
uint32_t PadsHeldMask(int32_t b, uint32_t portMask);
uint32_t PadsPressedMask(int32_t b, uint32_t portMask);

// One device button's state.
struct PadButtonState {
    uint8_t pressed;  // went down this frame
    uint8_t released; // went up this frame
    uint8_t repeat;   // repeat pulse this frame
    uint32_t heldFrames;
    uint32_t repeatCounter;
};

// One frame of a device button from its previous and current input byte: edges, held frames (saturating),
// and the repeat pulse on the first frame, `delay` frames later and then every period - delay frames.
void StepPadButton(PadButtonState& state, uint8_t before, uint8_t now, uint32_t delay, uint32_t period);

// The device interface.
class vyController {
  public:
    virtual ~vyController() = default;
    virtual bool IsPortValid(int32_t port) = 0;
    virtual bool GetPortInfo(int32_t port, uint32_t (&pair)[2]) = 0;
    virtual bool Begin() = 0;
    virtual bool Poll() = 0;
};

// The device object: per-port input records, the previous frame's copy and the button states.
class vyControllerGC final : public vyController {
  public:
    struct PortRecord {
        uint32_t info[2];
        uint8_t connected;
        uint8_t present;
        uint8_t buttons[kPadDeviceButtons];
    };
    struct DeviceBlock {
        uint32_t connection;
        PortRecord ports[kFrameworkPorts];
    };

    bool IsPortValid(int32_t port) override;
    bool GetPortInfo(int32_t port, uint32_t (&pair)[2]) override;
    bool Begin() override;
    bool Poll() override;

    // Repeat 10/15, records cleared, one poll, button states cleared, info pairs read for connected ports.
    void Init();
    // One frame: previous := current, inputs cleared, poll, button states, info pairs on (dis)connection.
    void Frame();
    bool PortConnected(int32_t port) const;
    // The state of button b on a port (both in range).
    const PadButtonState& Button(int32_t port, int32_t b) const { return states[port][b]; }
    bool DeviceAppeared() const { return events[0] != 0; }

    // The records are open so that a device (or a test) can write what it reads.
    DeviceBlock current{};
    DeviceBlock previous{};

  private:
    void UpdateButtons();

    uint8_t firstFrame = 0;
    uint32_t events[3] = {};
    PadButtonState states[kFrameworkPorts][kPadDeviceButtons] = {};
    uint32_t repeatDelay = 10;
    uint32_t repeatPeriod = 15;
};

class vyControllerManager : public vyController {
  public:
    virtual bool IsResetCombo(int32_t player) = 0;
};

// The port manager: which player owns which port, and each player's layered button claims.
class vyControllerManagerGC final : public vyControllerManager {
  public:
    using ResetCallback = void (*)(int32_t player, int32_t port);
    using DisconnectCallback = void (*)(int32_t port, int32_t owner);
    static constexpr int32_t kAll = -2;
    static constexpr int32_t kLayers = 8;

    bool IsPortValid(int32_t) override { return false; }
    bool GetPortInfo(int32_t, uint32_t (&)[2]) override { return false; }
    bool Begin() override { return false; }
    bool Poll() override { return false; }
    bool IsResetCombo(int32_t player) override;

    void Reset();
    int32_t GetPortOwner(int32_t port) const;
    uint32_t GetPlayerPortMask(int32_t player) const;
    void UnassignPort(int32_t player, int32_t port);
    bool FreePort(int32_t port);
    bool IsButtonFree(int32_t player, int32_t b, int32_t layer) const;
    bool PlayerButtonHeld(int32_t player, int32_t b, int32_t layer) const;
    bool PlayerButtonPressed(int32_t player, int32_t b, int32_t layer) const;
    // The reset combination and disconnection checks of one frame.
    void CheckEvents(const vyControllerGC& device);

    struct Layer {
        uint32_t claimA;
        uint32_t claimB;
    };
    struct Player {
        int32_t portCount;
        uint32_t portMask;
        Layer layers[kLayers];
    };
    int32_t portOwner[kFrameworkPorts] = {};
    Player players[kFrameworkPorts] = {};
    ResetCallback onReset = nullptr;
    DisconnectCallback onDisconnect = nullptr;
};

// Framework start: creates and initialises the device object, then the manager (reset). Every frame
// after drawing: the device's frame step, then the manager's checks. Stop: destroys both.
void PadsInit();
void PadsFrame();
void PadsShutdown();
// The port's connected byte (false without a device object).
bool PadDevicePortConnected(int32_t port);
// The live objects (null outside a framework run).
vyControllerGC* GetPadDevice();
vyControllerManagerGC* GetPadManager();
