/*
 * InputSystem is a thin front that forwards to DirectInputSystem, which owns the devices. Init
 * starts the host input services and creates the keyboard, the mouse and the pads in that order,
 * giving each device its position in the common list. Update first rebuilds everything if
 * DevicesChangedFlag is raised and then updates the current devices. Lookups that find nothing
 * answer shared null objects, so callers can use the result without a null test.
 */
#include "orv/InputSystem.h"

#include <cstddef>
#include <vector>

uint8_t DevicesChangedFlag = 0;

// The implementation behind the handle: owns every device it lists.
class DirectInputSystem {
  public:
    void Init(void* instance, void* window);
    void Shutdown();
    void Update();
    MouseBase* GetMouse() { return mouse_; }
    KeyboardBase* GetKeyboard() { return keyboard_; }
    PadDevice* GetPad(int32_t n);
    InputDevice* GetDevice(int32_t n);
    void HandleMessage(uint32_t message, uint64_t wParam, int64_t lParam);
    int32_t CountConnectedPads();
    // Releases the input services for good (process shutdown).
    void Release();

  private:
    void AddDirectInputPad(int joystick);

    host::InputBackend* backend_ = nullptr; // null when the services could not be brought up
    // Kept so that Update can call Init again with the same arguments when devices change.
    void* instance_ = nullptr;
    void* window_ = nullptr;
    MouseDevice* mouse_ = nullptr;
    KeyboardDevice* keyboard_ = nullptr;
    std::vector<PadDevice*> pads_;
    // Holds the same pointers as keyboard_, mouse_ and pads_, in list index order. Deletion goes
    // through those three, never through this list, or a device would be deleted twice.
    std::vector<InputDevice*> all_;
};

void DirectInputSystem::Init(void* instance, void* window) {
    instance_ = instance;
    window_ = window;
    host::InputBackend& backend = host::Input();
    backend_ = backend.Start() ? &backend : nullptr;
    if (backend_ == nullptr) return;

    // Each device is given the list size before its own push_back, which is the position it then
    // takes: 0 here, 1 for the mouse. Creation and push_back must stay paired or the indexes
    // drift.
    keyboard_ = new KeyboardDevice(static_cast<uint32_t>(all_.size()), backend_);
    all_.push_back(keyboard_);
    keyboard_->Open();
    mouse_ = new MouseDevice(static_cast<uint32_t>(all_.size()), backend_);
    all_.push_back(mouse_);
    mouse_->Open();

    // Controllers that are XInput-class pads are left to the user-index pass below, so none is listed twice.
    int count = backend_->CountJoysticks();
    for (int index = 0; index < count; ++index) {
        if (backend_->IsGamepadDevice(index)) continue;
        // A joystick that fails to open gives a negative handle and takes no list index.
        int joystick = backend_->OpenJoystick(index);
        if (joystick >= 0) AddDirectInputPad(joystick);
    }
    for (uint32_t user = 0; user < 4; ++user) {
        // Absent users leave no gap: if only user 2 is present and no generic pad was found, that
        // pad is entry 0 of pads_ and entry 2 of all_.
        if (!backend_->GamepadPresent(static_cast<int>(user))) continue;
        auto* pad = new XInputPad(static_cast<uint32_t>(all_.size()), user, backend_);
        pad->Open();
        pads_.push_back(pad);
        all_.push_back(pad);
    }
}

void DirectInputSystem::AddDirectInputPad(int joystick) {
    auto* pad = new DirectInputPad(static_cast<uint32_t>(all_.size()), joystick, backend_);
    pad->Open();
    pads_.push_back(pad);
    all_.push_back(pad);
}

// Leaves backend_ alone, so that Update can follow with Init; Release is the step that stops the
// services.
void DirectInputSystem::Shutdown() {
    if (mouse_ != nullptr) {
        mouse_->Close();
        delete mouse_;
        mouse_ = nullptr;
    }
    if (keyboard_ != nullptr) {
        keyboard_->Close();
        delete keyboard_;
        keyboard_ = nullptr;
    }
    for (PadDevice* pad : pads_) {
        pad->Close();
        delete pad;
    }
    pads_.clear();
    // By now these pointers refer to deleted devices, keyboard and mouse included.
    all_.clear();
}

void DirectInputSystem::Release() {
    if (backend_ != nullptr) backend_->Stop();
    backend_ = nullptr;
}

void DirectInputSystem::Update() {
    // The rebuild comes before the updates, so that the new devices are updated in the same tick.
    // Several changes between two ticks cost one rebuild.
    if (DevicesChangedFlag != 0) {
        Shutdown();
        Init(instance_, window_);
        DevicesChangedFlag = 0;
    }
    if (mouse_ != nullptr) mouse_->Update();
    if (keyboard_ != nullptr) keyboard_->Update();
    for (PadDevice* pad : pads_)
        pad->Update();
}

PadDevice* DirectInputSystem::GetPad(int32_t n) {
    return n >= 0 && static_cast<std::size_t>(n) < pads_.size() ? pads_[static_cast<std::size_t>(n)]
                                                                : &NullPad;
}

InputDevice* DirectInputSystem::GetDevice(int32_t n) {
    return n >= 0 && static_cast<std::size_t>(n) < all_.size() ? all_[static_cast<std::size_t>(n)]
                                                               : &NullDevice;
}

void DirectInputSystem::HandleMessage(uint32_t message, uint64_t wParam, int64_t lParam) {
    if (keyboard_ == nullptr || (message != 0x100 && message != 0x101)) return;
    // Tested at full 64-bit width before the cast, since 0x100000041 would otherwise be cut to
    // 0x41 and pass for a key.
    if (wParam > 255) return;
    keyboard_->QueueKeyMessage(message, static_cast<uint32_t>(wParam), lParam);
}

int32_t DirectInputSystem::CountConnectedPads() {
    int32_t n = 0;
    for (PadDevice* pad : pads_)
        if (pad->IsConnected()) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------------

InputSystem::InputSystem() : impl_(new DirectInputSystem) {}

InputSystem::~InputSystem() {
    delete impl_;
}

void InputSystem::Init(void* instance, void* window) {
    impl_->Init(instance, window);
}

void InputSystem::Shutdown() {
    // Devices are closed first because they were created with the backend that Release stops.
    impl_->Shutdown();
    impl_->Release();
}

void InputSystem::Update() {
    impl_->Update();
}

MouseBase* InputSystem::GetMouse(bool fallback) {
    MouseBase* m = impl_->GetMouse();
    return fallback || m == nullptr ? &NullMouse : m;
}

KeyboardBase* InputSystem::GetKeyboard(bool fallback) {
    KeyboardBase* k = impl_->GetKeyboard();
    return fallback || k == nullptr ? &NullKeyboard : k;
}

PadDevice* InputSystem::GetPad(int32_t n) {
    return impl_->GetPad(n);
}
InputDevice* InputSystem::GetDevice(int32_t n) {
    return impl_->GetDevice(n);
}

void InputSystem::HandleMessage(void*, uint32_t message, uint64_t wParam, int64_t lParam) {
    impl_->HandleMessage(message, wParam, lParam);
}

bool InputSystem::IsMouseConnected() {
    // GetMouse replaces a missing mouse with NullMouse, so the call has an object even before
    // Init.
    return GetMouse(false)->IsConnected();
}
bool InputSystem::IsKeyboardConnected() {
    return GetKeyboard(false)->IsConnected();
}
int32_t InputSystem::CountConnectedPads() {
    return impl_->CountConnectedPads();
}
bool InputSystem::IsMouseConnected(bool fallback) {
    return GetMouse(fallback)->IsConnected();
}
bool InputSystem::IsKeyboardConnected(bool fallback) {
    return GetKeyboard(fallback)->IsConnected();
}
bool InputSystem::IsPadConnected(int32_t n) {
    return GetPad(n)->IsConnected();
}
