/*
 * Merges the keyboard and the connected pads into one pad record and sends vibration back to the
 * active controller. Poll refreshes the devices, lets the controllers end expired vibrations,
 * gathers button bits and stick sums, and compares them with the record's previous held bits to
 * find presses and releases. Controllers keep no device pointer, and an unusable controller index
 * leads to a shared fallback object instead of null. Port vibration runs beside this:
 * StartPortVibration fills a port record and VibrationTick carries it to the motors and back to
 * idle.
 */
#include "orv/ControllerManager.h"

#include "fenwold/sysrecords.h"
#include "host/automation_pads.h"
#include "host/input.h"
#include "lib3d/tickcallbacks.h"
#include "orv/ConfigManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The row is the button number, so the order must match kButtonBits. IsButtonDown reads the codes
// at run time: row 9 must hold 4 and row 10 must hold 5 for the shoulders to be read as analog.
PadButtonCode PadButtonCodeTable[11] = {{7, 1}, {32, 2}, {33, 3}, {34, 4}, {35, 5}, {0, 6},
                                        {1, 7}, {2, 8},  {3, 9},  {4, 10}, {5, 11}};

DeviceGuid LastInputDeviceGuid = KeyboardGuid;
uint8_t StartRequestFlag = 0;

namespace {

// Pad record bits of the button numbers 0..10.
constexpr uint32_t kButtonBits[11] = {0x8, 0x10, 0x20, 0x40, 0x80, 0x4, 0x2, 0x400, 0x200, 0x10000, 0x20000};
constexpr uint32_t kSelectBit = 0x100;

double NowMs() {
    return static_cast<double>(static_cast<int64_t>(host::Input().ElapsedMs()));
}

// The key a keyboard binding names: its index for a button binding, else none.
int KeyForButton(int button) {
    PadButtonBinding b = FindPadButton(KeyboardGuid, button);
    return b.type == 5 ? b.index : -1;
}

ORVControllerAll& SharedFallback() {
    static ORVControllerAll all;
    return all;
}

// The keyboard's 128 becomes 127 here, and summed sources are cut to the range: 128 from the
// keyboard plus 127 from a pad gives 255, stored as 127.
int16_t ClampStick(int v) {
    return static_cast<int16_t>(std::clamp(v, -128, 127));
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// ORVController

ORVController::ORVController(InputSystem* input, int32_t deviceIndex)
    : input_(input), deviceIndex_(deviceIndex) {}

namespace {
InputDevice* DeviceOf(InputSystem* input, int32_t index) {
    return input != nullptr ? input->GetDevice(index) : &NullDevice;
}
} // namespace

bool ORVController::WasPressed(int button) {
    InputDevice* d = DeviceOf(input_, deviceIndex_);
    if (d->IsPad()) return static_cast<PadDevice*>(d)->WasPressed(button);
    if (d->IsKeyboard()) return static_cast<KeyboardBase*>(d)->WasPressed(KeyForButton(button));
    return false;
}

bool ORVController::IsButtonDown(int button) {
    InputDevice* d = DeviceOf(input_, deviceIndex_);
    if (d->IsPad()) {
        auto* pad = static_cast<PadDevice*>(d);
        // The shoulder buttons and the codes of analog inputs count as down past half travel.
        bool analog = (button == 9 && PadButtonCodeTable[9].code == 4) ||
                      (button == 10 && PadButtonCodeTable[10].code == 5) ||
                      (button >= 0 && button < 11 &&
                       (PadButtonCodeTable[button].code == 36 || PadButtonCodeTable[button].code == 37));
        // Travel of exactly 0.5 does not count. At or below it the pad's digital state decides, so
        // a low axis value cannot hide a digital press.
        if (analog && pad->GetAxis(button) > 0.5f) return true;
        return pad->IsDown(button);
    }
    if (d->IsKeyboard() && button < 11) return static_cast<KeyboardBase*>(d)->IsDown(KeyForButton(button));
    return false;
}

float ORVController::GetAxis(int button) {
    InputDevice* d = DeviceOf(input_, deviceIndex_);
    return d->IsPad() ? static_cast<PadDevice*>(d)->GetAxis(button) : 0.0f;
}

bool ORVController::Vibrate(int32_t left, int32_t right) {
    InputDevice* d = DeviceOf(input_, deviceIndex_);
    // strength_ remembers the left value and starts at 0, so a first request with left 0 returns
    // false. An accepted request also replaces a timed vibration, because timed_ is cleared.
    if (!d->IsPad() || left == strength_) return false;
    timed_ = 0;
    duration_ = 1000.0;
    strength_ = left;
    start_ = NowMs();
    return static_cast<PadDevice*>(d)->Vibrate(left, right);
}

// There is no equal-strength test as in Vibrate, so repeating a request restarts its time.
// `milliseconds` must be above 0, because Update skips durations of 0 or less.
bool ORVController::VibrateTimed(int32_t left, int32_t right, double milliseconds) {
    InputDevice* d = DeviceOf(input_, deviceIndex_);
    if (!d->IsPad()) return false;
    duration_ = milliseconds;
    timed_ = 1;
    strength_ = left;
    start_ = NowMs();
    return static_cast<PadDevice*>(d)->Vibrate(left, right);
}

bool ORVController::StopVibration() {
    InputDevice* d = DeviceOf(input_, deviceIndex_);
    if (!d->IsPad() || timed_) return false;
    // The -1 makes Update skip this controller, and strength 0 lets Vibrate accept the same
    // strength again.
    duration_ = -1.0;
    strength_ = 0;
    return static_cast<PadDevice*>(d)->StopVibration();
}

void ORVController::Update() {
    // Started at 5000 with duration 1000, a vibration goes on at 5999 and ends on the first tick
    // at 6000 or later. Durations 0 (never started) and -1 (stopped) leave at the first test.
    if (!(duration_ > 0.0) || start_ + duration_ > NowMs()) return;
    InputDevice* d = DeviceOf(input_, deviceIndex_);
    if (d->IsPad()) static_cast<PadDevice*>(d)->StopVibration();
    // An untimed vibration keeps its duration and strength: it is stopped again on later ticks until a
    // stop or a different strength arrives, so a steady request rumbles for 1000 ms only.
    if (timed_) {
        strength_ = 0;
        duration_ = -1.0;
    }
}

bool ORVController::IsConnected() {
    return DeviceOf(input_, deviceIndex_)->IsConnected();
}

DeviceGuid ORVController::GetProductGuid() {
    InputDevice* d = DeviceOf(input_, deviceIndex_);
    if (d->IsPad()) {
        DeviceGuid g;
        static_cast<PadDevice*>(d)->GetProductGuid(&g);
        return g;
    }
    return d->IsKeyboard() ? KeyboardGuid : NoDeviceGuid;
}

DeviceGuid ORVController::GetInstanceGuid() {
    InputDevice* d = DeviceOf(input_, deviceIndex_);
    if (!d->IsPad()) return NoDeviceGuid;
    DeviceGuid g;
    static_cast<PadDevice*>(d)->GetInstanceGuid(&g);
    return g;
}

bool ORVController::IsSelectDown() {
    InputDevice* d = DeviceOf(input_, deviceIndex_);
    return d->IsPad() && static_cast<PadDevice*>(d)->IsSelectDown();
}

// GetController returns this same object for an empty slot; without the `c != this` test the call
// would recurse without end. IsButtonDown below needs the test for the same reason.
bool ORVControllerAll::WasPressed(int button) {
    ControllerManager* m = ControllerManager::GetInstance();
    for (int32_t i = 0; i < 8; ++i)
        if (ORVController* c = m->GetController(i); c != this && c->WasPressed(button)) return true;
    return false;
}

bool ORVControllerAll::IsButtonDown(int button) {
    ControllerManager* m = ControllerManager::GetInstance();
    for (int32_t i = 0; i < 8; ++i)
        if (ORVController* c = m->GetController(i); c != this && c->IsButtonDown(button)) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------
// ControllerManager

ControllerManager* ControllerManager::GetInstance() {
    // Lives until process exit, when its destructor releases the controllers and the device system.
    static ControllerManager manager;
    return &manager;
}

ControllerManager::ControllerManager() : input_(new InputSystem) {
    for (int32_t i = 0; i < 8; ++i)
        controllers_[i] = new ORVController(input_, i);
}

ControllerManager::~ControllerManager() {
    for (ORVController*& c : controllers_) {
        delete c;
        c = nullptr;
    }
    delete input_;
}

void ControllerManager::Init(void* instance, void* window) {
    input_->Init(instance, window);
    InitKeyboardRecords();
    InitPointerRecords();
}

void ControllerManager::Shutdown() {
    input_->Shutdown();
}

// The array stays the caller's and must outlive polling, since Poll writes through the stored
// pointer. Null makes Poll skip the record.
void ControllerManager::SetPadRecords(PadRecord* records, int32_t count) {
    padRecords_ = records;
    padCount_ = count;
}

void ControllerManager::SetKeyboardRecords(KeyboardRecord* records, int32_t count) {
    keyboardRecords_ = records;
    keyboardCount_ = count;
}

void ControllerManager::SetExtraRecords(void* a, void* b, void* c, int32_t count) {
    extraA_ = a;
    extraB_ = b;
    extraC_ = c;
    extraCount_ = count;
}

void ControllerManager::Poll() {
    input_->Update();
    for (ORVController* c : controllers_)
        c->Update();

    uint32_t held = 0;
    int stickX = 0, stickY = 0;

    KeyboardBase* keyboard = input_->GetKeyboard(false);
    // The registered keyboard records act as a switch: until they are set, keys do not reach the
    // pad record.
    if (keyboardRecords_ != nullptr && keyboard != nullptr) {
        for (int n = 0; n < 11; ++n) {
            if (!keyboard->IsDown(KeyForButton(n))) continue;
            LastInputDeviceGuid = KeyboardGuid;
            held |= kButtonBits[n];
        }
        // This must run while `held` contains keyboard bits alone; after the pad loop, a pad's
        // direction buttons would push the stick to full as well. Up wins over down, and right
        // over left, when both are held.
        if (held & 0x10)
            stickY = -128;
        else if (held & 0x20)
            stickY = 128;
        if (held & 0x80)
            stickX = 128;
        else if (held & 0x40)
            stickX = -128;
    }

    for (int32_t i = 0; i < 8; ++i) {
        ORVController* c = GetController(i);
        if (!c->IsConnected()) continue;
        DeviceGuid product = c->GetProductGuid();
        if (product == KeyboardGuid || product == NoDeviceGuid) continue;
        bool anyDown = false;
        for (int n = 0; n < 11; ++n)
            if (c->IsButtonDown(n)) {
                held |= kButtonBits[n];
                anyDown = true;
            }
        if (c->IsSelectDown()) {
            held |= kSelectBit;
            anyDown = true;
        }
        // The direction buttons double as half axes: 0.5 on RIGHT gives 63 after truncation and
        // adds 63 to stickX. Several pads add up, and ClampStick limits the total at the end.
        auto level = [c](int button) { return static_cast<int16_t>(c->GetAxis(button) * 127.0); };
        int16_t l = level(3), r = level(4), u = level(1), d = level(2);
        stickX = stickX - l + r;
        stickY = stickY - u + d;
        // An idle pad must not take over LastInputDeviceGuid. Among active devices the last one in
        // list order wins, with pads after the keyboard.
        if (l == 0 && r == 0 && u == 0 && d == 0 && !anyDown) continue;
        LastInputDeviceGuid = product;
    }

    // START injection: on the request tick and again three ticks later.
    if (StartRequestFlag == 1) {
        // Clearing the flag makes a request count once, even when no pad record is registered. The
        // countdown reads 2, 1 and 0 on the next three ticks and presses START at 0; a new request
        // in between sets it back to 3.
        StartRequestFlag = 0;
        held |= 0x8;
        startCountdown_ = 3;
    } else if (startCountdown_ > 0 && --startCountdown_ == 0) {
        held |= 0x8;
    }

    PadRecord* r = padRecords_;
    if (r == nullptr) return;
    // The last tick's bits must be saved before they are overwritten, since both edges need them.
    // With old 0x18 and held 0x28, pressed is 0x20 and released is 0x10.
    uint32_t old = r->held;
    r->held = held;
    r->stickX = ClampStick(stickX);
    r->stickY = ClampStick(stickY);
    r->stick2X = 0;
    r->stick2Y = 0;
    r->shoulderLevel2 = (held & 0x20000) != 0 ? 255 : 0;
    r->shoulderLevel1 = (held & 0x10000) != 0 ? 255 : 0;
    r->heldComplement = ~held;
    r->pressed = held & ~old;
    r->released = old & ~held;
}

int32_t ControllerManager::FindPressed(int button) {
    // A pad script stands in for port 0's devices: it answers as controller 0.
    if (host::PadScriptInstalled() && button >= 0 && button < 11 &&
        (host::PadScriptPressedButtons() & kButtonBits[button]) != 0)
        return 0;
    for (int32_t i = 0; i < 8; ++i)
        if (GetController(i)->WasPressed(button)) return i;
    return -1;
}

void ControllerManager::SetActiveIndex(int32_t index) {
    activeIndex_ = index;
}
int32_t ControllerManager::GetActiveIndex() const {
    return activeIndex_;
}

// While the index is -1 this is the fallback, whose vibration methods return false, so port
// requests move no motor yet.
ORVController* ControllerManager::GetActiveController() {
    return GetController(activeIndex_);
}

ORVController* ControllerManager::GetController(int32_t n) {
    if (n >= 0 && n < 8 && controllers_[n] != nullptr) return controllers_[n];
    return &SharedFallback();
}

int32_t ControllerManager::GetConfirmButton() const {
    return confirmCode_;
}
int32_t ControllerManager::GetCancelButton() const {
    return confirmCode_ == 5 ? 6 : 5;
}

// ---------------------------------------------------------------------------------------------------
// Port vibration

namespace {

struct PortVibrationRecord {
    uint32_t state; // 0 idle, 1 running, 2 running (time-out view), 3 stopping
    VibrationParams params;
    uint32_t endTime; // whole seconds of the local calendar clock
    uint32_t reserved;
    uint32_t ticks;
};

PortVibrationRecord g_ports[4] = {};
constexpr int32_t kPortIds[4] = {0, 6, 12, 18};

PortVibrationRecord& PortById(int32_t portId) {
    for (int i = 0; i < 4; ++i)
        if (kPortIds[i] == portId) return g_ports[i];
    return g_ports[0];
}

uint32_t NowSeconds() {
    return static_cast<uint32_t>(host::Input().LocalSeconds());
}

} // namespace

void InitPortVibration() {
    for (PortVibrationRecord& p : g_ports)
        p = PortVibrationRecord{};
    AddTickCallback(VibrationTick);
}

void EndPortVibration() {
    RemoveTickCallback(VibrationTick);
}

int32_t StartPortVibration(int32_t portId, const VibrationParams* params) {
    PortVibrationRecord& p = PortById(portId);
    if (params == nullptr) return 0;
    // A stopping port still counts as busy; VibrationTick has to return it to 0 before a new
    // request fits.
    if (p.state != 0) return -1;
    // Seconds are whole, so a 1-second request made late in second 10 gets endTime 11 and ends on
    // the first tick of second 11.
    p.endTime = NowSeconds() + ((params->flags & 1) != 0 ? 100u : 1u);
    p.state = 1;
    p.params = *params;
    p.ticks = 0;
    return 0;
}

int32_t pdVibMxStop(int32_t portId) {
    PortVibrationRecord& p = PortById(portId);
    // An idle port is accepted too: it goes to 3, and the next tick stops the motors and returns
    // it to 0.
    if (p.state >= 3) return -1;
    p.state = 3;
    return 0;
}

void SetPortMotors(int32_t portIndex, int32_t strength) {
    if (portIndex != 0) return;
    // Strength 10000 maps to 32767, and 4284 gives 14037 after truncation.
    int32_t s = static_cast<int32_t>(strength * 32767.0 / 10000.0);
    ControllerManager::GetInstance()->GetActiveController()->Vibrate(s, s);
}

void StopPortMotors(int32_t portIndex) {
    if (portIndex != 0) return;
    ControllerManager::GetInstance()->GetActiveController()->StopVibration();
}

void VibrationTick() {
    uint32_t now = NowSeconds();
    for (int32_t i = 0; i < 4; ++i) {
        PortVibrationRecord& p = g_ports[i];
        if ((p.state == 1 || p.state == 2) && p.endTime <= now) p.state = 3;
        if (p.state == 1) {
            // Power 3 gives 4284 and 7 gives 9996; from 8 on the cap of 10000 applies. The sign
            // has no effect, and widening first lets -128 become 128.
            int32_t strength = std::min(std::abs(static_cast<int32_t>(p.params.power)) * 1428, 10000);
            // This repeats on each tick while the request runs. The controller ignores an equal
            // strength, so the repeats do not renew its 1000 ms.
            SetPortMotors(i, strength);
            ++p.ticks;
        }
        if (p.state == 3) {
            StopPortMotors(i);
            p.state = 0;
        }
    }
}
