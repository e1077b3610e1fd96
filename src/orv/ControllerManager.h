// Controllers and the controller manager: eight controller objects over the device list, folded once
// per system tick into the console-style pad record of port 0; the active controller chosen on the
// title screens; the confirm/cancel codes; the device that gave input last; and the console-style port
// vibration service on top of the active controller.
//
// Controller i stands for device i of the device system's list (0 keyboard, 1 mouse, 2 to 7 pads) and
// answers by button number 0..10 (START, UP, DOWN, LEFT, RIGHT, A, B, X, Y, LS, RS). Game thread only.
// The vibration time-outs run on the host input clock (host::Input().ElapsedMs / LocalSeconds); nothing
// the game logic reads depends on them.
#pragma once

#include "orv/ConfigManager.h"
#include "orv/InputSystem.h"

#include <cstdint>

// The console-style pad record of a port. Poll writes held, heldComplement, pressed, released, the
// shoulder levels and the first stick; the game-side pads (pad.h) build their records in the same shape.
// Button bits: 0x2 B, 0x4 A, 0x8 START, 0x10 up, 0x20 down, 0x40 left, 0x80 right, 0x100 Back/Select,
// 0x200 Y, 0x400 X, 0x10000 and 0x20000 the shoulders.
struct PadRecord {
    uint32_t reserved0;
    uint32_t supportedButtons;
    uint32_t held;
    uint32_t heldComplement;
    uint32_t pressed;
    uint32_t released;
    uint16_t shoulderLevel1;
    uint16_t shoulderLevel2;
    int16_t stickX; // -128..127, right positive
    int16_t stickY; // -128..127, down positive
    int16_t stick2X;
    int16_t stick2Y;
    uint32_t reserved1[2];
    uint32_t previousHeld;
    void* extra; // the port's extra record
};

// Device button code and pad bit number of each button number; the controllers read the codes. The
// main sequence's settings step writes the codes again (with the same values).
struct PadButtonCode {
    int32_t code;
    int32_t bit;
};
extern PadButtonCode PadButtonCodeTable[11];

// The DeviceGuid of the device that gave input last (KeyboardGuid at start); the button prompts read it.
extern DeviceGuid LastInputDeviceGuid;
// Set to 1 to have Poll inject START on the next tick and again three ticks later.
extern uint8_t StartRequestFlag;

class ControllerManager;
struct KeyboardRecord;

// One controller: device `deviceIndex` of the device list, fetched anew on every call.
class ORVController {
  public:
    ORVController(InputSystem* input, int32_t deviceIndex);
    virtual ~ORVController() = default;
    // Ends a vibration whose time is up; runs every tick from Poll.
    virtual void Update();
    virtual bool WasPressed(int button);
    virtual bool IsButtonDown(int button);
    // The analog value 0..1 of a button on a pad, 0 on any other device.
    virtual float GetAxis(int button);
    // Starts a vibration that stops after 1000 ms; false on no pad, or when `left` equals the strength
    // already running (the request is then ignored and its time-out not renewed).
    virtual bool Vibrate(int32_t left, int32_t right);
    // Stops an untimed vibration; false on no pad or while a timed vibration runs.
    virtual bool StopVibration();
    // Starts a vibration that stops after `milliseconds`; false on no pad.
    virtual bool VibrateTimed(int32_t left, int32_t right, double milliseconds);
    virtual bool IsConnected();
    // The pad's mapping DeviceGuid; KeyboardGuid for the keyboard; NoDeviceGuid otherwise.
    virtual DeviceGuid GetProductGuid();
    // The pad's own DeviceGuid; NoDeviceGuid otherwise.
    virtual DeviceGuid GetInstanceGuid();
    // The pad's Back/Select button (bit 0x100 of the pad record); false on other devices.
    virtual bool IsSelectDown();

  private:
    InputSystem* input_;
    int32_t deviceIndex_;
    uint8_t timed_ = 0;
    double duration_ = 0.0;
    double start_ = 0.0;
    int32_t strength_ = 0;
};

// The shared fallback controller: buttons answer for any of the manager's controllers; no analog
// values, no vibration, never connected.
class ORVControllerAll final : public ORVController {
  public:
    ORVControllerAll() : ORVController(nullptr, -1) {}
    void Update() override {}
    bool WasPressed(int button) override;
    bool IsButtonDown(int button) override;
    float GetAxis(int) override { return 0.0f; }
    bool Vibrate(int32_t, int32_t) override { return false; }
    bool StopVibration() override { return false; }
    bool VibrateTimed(int32_t, int32_t, double) override { return false; }
    bool IsConnected() override { return false; }
    bool IsSelectDown() override { return false; }
};

class ControllerManager {
  public:
    // The process-wide manager, created on first use.
    static ControllerManager* GetInstance();

    // Creates the device system (empty until Init) and the eight controllers; active index -1.
    ControllerManager();
    // Deletes the controllers and the device system.
    ~ControllerManager();

    // Lists the devices, then has the console keyboard and pointer records set up and registered.
    // Called once by the main sequence.
    void Init(void* instance, void* window);
    // Releases every device. Called by the main sequence's shutdown.
    void Shutdown();
    // Register the console port records (Poll writes only the first pad record).
    void SetPadRecords(PadRecord* records, int32_t count);
    void SetKeyboardRecords(KeyboardRecord* records, int32_t count);
    void SetExtraRecords(void* a, void* b, void* c, int32_t count);
    // Updates every device and controller and folds the keyboard and every connected pad into the
    // first pad record. Once per system tick, and from the logo screen's own loop.
    void Poll();
    // The first controller (0..7) whose `button` was pressed on this tick, else -1.
    int32_t FindPressed(int button);
    void SetActiveIndex(int32_t index);
    // -1 until a controller is chosen.
    int32_t GetActiveIndex() const;
    // The active controller, or the shared fallback before one is chosen.
    ORVController* GetActiveController();
    // Controller n for n 0..7, else the shared fallback.
    ORVController* GetController(int32_t n);
    // The confirm code 5 (6 when confirm and cancel are swapped) and the other one.
    int32_t GetConfirmButton() const;
    int32_t GetCancelButton() const;
    // The device system (the key-event pump hands it key messages).
    InputSystem* GetInputSystem() { return input_; }

  private:
    int32_t activeIndex_ = -1;
    ORVController* controllers_[8] = {};
    InputSystem* input_ = nullptr;
    PadRecord* padRecords_ = nullptr;
    int32_t padCount_ = 0;
    KeyboardRecord* keyboardRecords_ = nullptr;
    int32_t keyboardCount_ = 0;
    void* extraA_ = nullptr;
    void* extraB_ = nullptr;
    void* extraC_ = nullptr;
    int32_t extraCount_ = 0;
    int32_t confirmCode_ = 5;
    int32_t startCountdown_ = 0;
};

// --- console-style port vibration (ports 0, 6, 12, 18; only port 0 reaches a controller) ---

// A caller's vibration request: flags bit 0 = continuous (100 s instead of 1 s), power -128..127.
struct VibrationParams {
    uint8_t unused0;
    uint8_t flags;
    int8_t power;
    uint8_t unused[5];
};

// Puts every port record to idle and registers VibrationTick with the system tick (peripheral start-up).
void InitPortVibration();
// Removes VibrationTick from the system tick (peripheral shutdown).
void EndPortVibration();
// Starts a request on the port with id 0, 6, 12 or 18 (other ids use port 0): 0 when started or when
// `params` is null, -1 while the port is busy.
int32_t StartPortVibration(int32_t portId, const VibrationParams* params);
// Asks the port's request to stop at the next tick: 0, or -1 when it is already stopping.
int32_t pdVibMxStop(int32_t portId);
// Drives the active controller's motors (port index 0 only) at strength 0..10000.
void SetPortMotors(int32_t portIndex, int32_t strength);
void StopPortMotors(int32_t portIndex);
// The system-tick service: times out requests, drives and stops the motors.
void VibrationTick();
