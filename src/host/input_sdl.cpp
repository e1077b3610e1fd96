// The SDL2 input back end: keyboard and mouse state, joysticks for the generic pads, game controllers
// (SDL's controller database as shipped) for the XInput-class pads.
#include "host/input.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

namespace host {
namespace {

// Long enough to outlast any request; the controllers stop the motors themselves.
constexpr Uint32 kRumbleMs = 0xFFFFFFFFu;

// The 16-bit range has no +32768, so negating -32768 and casting would wrap back to -32768 and
// turn one full deflection into the opposite one. That single value becomes 32767; every other
// value is simply negated, so the result is never -32768.
int16_t NegateAxis(Sint16 v) {
    return static_cast<int16_t>(v == -32768 ? 32767 : -v);
}

// Angles run clockwise from up in hundredths of a degree, so right is 9000 and left-down 22500.
// The centred position and any combination SDL does not name fall through to kHatCentred.
uint32_t HatToHundredths(Uint8 hat) {
    switch (hat) {
    case SDL_HAT_UP:
        return 0;
    case SDL_HAT_RIGHTUP:
        return 4500;
    case SDL_HAT_RIGHT:
        return 9000;
    case SDL_HAT_RIGHTDOWN:
        return 13500;
    case SDL_HAT_DOWN:
        return 18000;
    case SDL_HAT_LEFTDOWN:
        return 22500;
    case SDL_HAT_LEFT:
        return 27000;
    case SDL_HAT_LEFTUP:
        return 31500;
    default:
        return kHatCentred;
    }
}

// Joystick handles are indexes into joysticks_ and gamepad users are indexes into gamepads_. The
// two tables are opened and closed separately, so a handle from one means nothing in the other.
class SdlInput final : public InputBackend {
  public:
    // May be called again while running: the set-up happens once, but each call refreshes the
    // devices and reassigns the pads. This is the only caller of AssignGamepads, so a newly
    // plugged pad gets its user slot here.
    bool Start() override {
        if (!started_) {
            // The second attempt leaves out haptics, so a system without haptic support still gets
            // its sticks and pads. Only when both attempts fail does the start fail.
            if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0 &&
                SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0)
                return false;
            // SDL keeps this pointer, so the object must stay at its address until Stop removes
            // the watch with the same function and pointer.
            SDL_AddEventWatch(&SdlInput::WatchEvent, this);
            started_ = true;
        }
        // The updates come before the assignment so that its attachment checks and device list
        // reflect what is plugged in now.
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        AssignGamepads();
        return true;
    }

    // Closed entries become null but joysticks_ keeps its length, so old handles read as closed
    // until OpenJoystick reuses their slots. A second call finds nothing left to close.
    void Stop() override {
        for (SDL_Joystick*& j : joysticks_)
            if (j != nullptr) {
                SDL_JoystickClose(j);
                j = nullptr;
            }
        for (SDL_GameController*& c : gamepads_)
            if (c != nullptr) {
                SDL_GameControllerClose(c);
                c = nullptr;
            }
        if (started_) SDL_DelEventWatch(&SdlInput::WatchEvent, this);
        started_ = false;
    }

    bool ReadKeyboard(uint8_t keys[256]) override {
        std::memset(keys, 0, 256);
        // Without focus every key reads as released and the read still succeeds, so a key held
        // while switching away does not stay down.
        if (!HasFocus()) return true;
        int count = 0;
        const Uint8* state = SDL_GetKeyboardState(&count);
        for (int code = 0; code < 256; ++code) {
            // The output is indexed by DirectInput code and SDL's state by scancode, hence the
            // translation. Zero is SDL's unknown scancode, and the count check keeps the lookup
            // inside SDL's array.
            int sc = ScancodeForDirectInputCode(code);
            if (sc > 0 && sc < count && state[sc] != 0) keys[code] = 0x80;
        }
        return true;
    }

    // SDL scancodes follow the USB keyboard usage numbers, so the index needs no translation here,
    // and a held key is 1 rather than 0x80. The eight modifiers have consecutive scancodes from
    // left Control: right Shift is the sixth, so it sets bit 5, 0x20.
    void ReadUsbKeyboard(uint8_t held[256], uint8_t* modifiers) override {
        std::memset(held, 0, 256);
        *modifiers = 0;
        if (!HasFocus()) return;
        int count = 0;
        const Uint8* state = SDL_GetKeyboardState(&count);
        for (int code = 0; code < 256 && code < count; ++code)
            held[code] = state[code] != 0 ? 1 : 0;
        // The modifier byte follows the USB report: Control, Shift, Alt, GUI for the left side, then the
        // right.
        for (int bit = 0; bit < 8; ++bit)
            if (SDL_SCANCODE_LCTRL + bit < count && state[SDL_SCANCODE_LCTRL + bit] != 0)
                *modifiers = static_cast<uint8_t>(*modifiers | (1u << bit));
    }

    // Either side of the keyboard counts, as each SDL mask joins the left and right key. Unlike
    // the two keyboard reads, this one does not check the focus.
    void ReadModifiers(bool* control, bool* shift, bool* alt) override {
        SDL_Keymod mod = SDL_GetModState();
        *control = (mod & KMOD_CTRL) != 0;
        *shift = (mod & KMOD_SHIFT) != 0;
        *alt = (mod & KMOD_ALT) != 0;
    }

    bool ReadMouse(MouseState* out) override {
        *out = MouseState{};
        int dx = 0, dy = 0;
        // SDL returns the movement since the previous call and resets it, so two readers would
        // split the motion between them. Calling it before the focus check keeps movement from
        // piling up while unfocused.
        Uint32 buttons = SDL_GetRelativeMouseState(&dx, &dy);
        out->x = dx;
        out->y = dy;
        // WatchEvent adds up the wheel steps between reads; taking the sum and clearing it makes
        // this a change per read, like x and y.
        out->wheel = wheel_;
        wheel_ = 0;
        if (!HasFocus()) return true;
        // The output order is left, right, middle, X1, while SDL numbers the middle button second,
        // so each mask is tested by name.
        out->buttons[0] = (buttons & SDL_BUTTON_LMASK) != 0 ? 0x80 : 0;
        out->buttons[1] = (buttons & SDL_BUTTON_RMASK) != 0 ? 0x80 : 0;
        out->buttons[2] = (buttons & SDL_BUTTON_MMASK) != 0 ? 0x80 : 0;
        out->buttons[3] = (buttons & SDL_BUTTON_X1MASK) != 0 ? 0x80 : 0;
        return true;
    }

    bool ReadCursor(int* x, int* y, int* width, int* height) override {
        SDL_Window* window = SDL_GetMouseFocus();
        // The window under the pointer is preferred, then the one with the keyboard. With neither,
        // the outputs are left untouched.
        if (window == nullptr) window = SDL_GetKeyboardFocus();
        if (window == nullptr) return false;
        SDL_GetMouseState(x, y);
        SDL_GetWindowSize(window, width, height);
        return true;
    }

    // SDL reports an error as a negative count, which is turned into zero devices.
    int CountJoysticks() override { return started_ ? std::max(0, SDL_NumJoysticks()) : 0; }

    // Takes a device index as OpenJoystick does, not a handle; indexes can shift as devices come
    // and go.
    bool IsGamepadDevice(int index) override { return SDL_IsGameController(index) == SDL_TRUE; }

    int OpenJoystick(int index) override {
        SDL_Joystick* j = SDL_JoystickOpen(index);
        if (j == nullptr) return -1;
        // The lowest closed slot is reused before the table grows: with 0, 1 and 2 open, closing 1
        // makes the next open return 1.
        for (size_t h = 0; h < joysticks_.size(); ++h)
            if (joysticks_[h] == nullptr) {
                joysticks_[h] = j;
                return static_cast<int>(h);
            }
        joysticks_.push_back(j);
        return static_cast<int>(joysticks_.size() - 1);
    }

    void CloseJoystick(int handle) override {
        SDL_Joystick* j = Joystick(handle);
        if (j == nullptr) return;
        SDL_JoystickClose(j);
        // The entry is cleared, not erased, because erasing would shift every later handle onto
        // another device.
        joysticks_[static_cast<size_t>(handle)] = nullptr;
    }

    bool ReadJoystick(int handle, JoystickState* out) override {
        SDL_Joystick* j = Joystick(handle);
        if (j == nullptr || SDL_JoystickGetAttached(j) != SDL_TRUE) return false;
        std::memset(out, 0, sizeof *out);
        // The table fixes which SDL axis feeds which field: axes 0 to 5 fill x to rz, 6 and 7 the
        // sliders. Adding 32768 moves -32768..32767 to 0..65535, and an axis the device lacks
        // rests at the centre, 32768.
        int32_t* axes[8] = {&out->x,  &out->y,  &out->z,         &out->rx,
                            &out->ry, &out->rz, &out->slider[0], &out->slider[1]};
        int axisCount = SDL_JoystickNumAxes(j);
        for (int a = 0; a < 8; ++a)
            *axes[a] = a < axisCount ? SDL_JoystickGetAxis(j, a) + 32768 : 32768;
        int hatCount = SDL_JoystickNumHats(j);
        for (int h = 0; h < 4; ++h)
            out->hat[h] = h < hatCount ? HatToHundredths(SDL_JoystickGetHat(j, h)) : kHatCentred;
        // Buttons past the 32nd are ignored; those the device lacks stay zero from the memset.
        int buttonCount = std::min(SDL_JoystickNumButtons(j), 32);
        for (int b = 0; b < buttonCount; ++b)
            out->button[b] = SDL_JoystickGetButton(j, b) != 0 ? 0x80 : 0;
        return true;
    }

    bool JoystickHasRumble(int handle) override {
        SDL_Joystick* j = Joystick(handle);
        return j != nullptr && SDL_JoystickHasRumble(j) == SDL_TRUE;
    }

    // A new call replaces the running effect, so zero for both strengths stops the motors.
    bool RumbleJoystick(int handle, uint16_t left, uint16_t right) override {
        SDL_Joystick* j = Joystick(handle);
        return j != nullptr && SDL_JoystickRumble(j, left, right, kRumbleMs) == 0;
    }

    void JoystickGuids(int handle, InputGuidBytes* product, InputGuidBytes* instance) override {
        // A handle that is not open leaves both identifiers filled with 0xFF.
        std::memset(product->bytes, 0xFF, 16);
        std::memset(instance->bytes, 0xFF, 16);
        SDL_Joystick* j = Joystick(handle);
        if (j == nullptr) return;
        // Product: {PIDVID-0000-0000-0000-504944564944}, the form the pad settings are keyed by.
        uint32_t pidvid = (uint32_t{SDL_JoystickGetProduct(j)} << 16) | SDL_JoystickGetVendor(j);
        // The first field is stored low byte first, as a GUID lies in memory: vendor 0x1234 and
        // product 0xABCD give 0xABCD1234, stored as 34 12 CD AB.
        const uint8_t bytes[16] = {static_cast<uint8_t>(pidvid),
                                   static_cast<uint8_t>(pidvid >> 8),
                                   static_cast<uint8_t>(pidvid >> 16),
                                   static_cast<uint8_t>(pidvid >> 24),
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   'P',
                                   'I',
                                   'D',
                                   'V',
                                   'I',
                                   'D'};
        std::memcpy(product->bytes, bytes, 16);
        // Instance: SDL's device GUID with the instance id folded into the first field.
        SDL_JoystickGUID guid = SDL_JoystickGetGUID(j);
        std::memcpy(instance->bytes, guid.data, 16);
        // Two pads of the same model can share a device GUID, so the instance id tells them apart.
        // SDL gives a new id on each connection, so the result can differ after replugging.
        uint32_t id = static_cast<uint32_t>(SDL_JoystickInstanceID(j));
        for (int i = 0; i < 4; ++i)
            instance->bytes[i] = static_cast<uint8_t>(instance->bytes[i] ^ (id >> (8 * i)));
    }

    bool GamepadPresent(int user) override {
        SDL_GameController* c = Gamepad(user);
        return c != nullptr && SDL_GameControllerGetAttached(c) == SDL_TRUE;
    }

    bool ReadGamepad(int user, GamepadState* out) override {
        SDL_GameController* c = Gamepad(user);
        if (c == nullptr || SDL_GameControllerGetAttached(c) != SDL_TRUE) return false;
        static constexpr struct {
            SDL_GameControllerButton button;
            uint16_t bit;
        } kButtons[] = {
            {SDL_CONTROLLER_BUTTON_DPAD_UP, kPadDpadUp},
            {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDpadDown},
            {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadDpadLeft},
            {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadDpadRight},
            {SDL_CONTROLLER_BUTTON_START, kPadStart},
            {SDL_CONTROLLER_BUTTON_BACK, kPadBack},
            {SDL_CONTROLLER_BUTTON_LEFTSTICK, kPadLeftThumb},
            {SDL_CONTROLLER_BUTTON_RIGHTSTICK, kPadRightThumb},
            {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kPadLeftShoulder},
            {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kPadRightShoulder},
            {SDL_CONTROLLER_BUTTON_A, kPadA},
            {SDL_CONTROLLER_BUTTON_B, kPadB},
            {SDL_CONTROLLER_BUTTON_X, kPadX},
            {SDL_CONTROLLER_BUTTON_Y, kPadY},
        };
        GamepadState s{};
        for (const auto& b : kButtons)
            if (SDL_GameControllerGetButton(c, b.button) != 0)
                s.buttons = static_cast<uint16_t>(s.buttons | b.bit);
        // Scales 0..32767 to 0..255, rounding down: 16384 gives 127. Negative readings are raised
        // to zero first, since they would wrap in the unsigned byte.
        auto trigger = [c](SDL_GameControllerAxis axis) {
            int v = std::max<int>(0, SDL_GameControllerGetAxis(c, axis));
            return static_cast<uint8_t>(v * 255 / 32767);
        };
        s.leftTrigger = trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        s.rightTrigger = trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
        // SDL's sticks grow downwards; XInput's grow upwards.
        s.leftX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
        s.leftY = NegateAxis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
        s.rightX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTX);
        s.rightY = NegateAxis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTY));
        // Indexing is in range because Gamepad returned a controller, which it does only for users
        // 0 to 3.
        GamepadState& last = lastPad_[user];
        // The packet number carries over and rises by one only when a button, trigger or stick
        // differs from the previous read, so an equal number means an unchanged state.
        s.packet = last.packet;
        if (s.buttons != last.buttons || s.leftTrigger != last.leftTrigger ||
            s.rightTrigger != last.rightTrigger || s.leftX != last.leftX || s.leftY != last.leftY ||
            s.rightX != last.rightX || s.rightY != last.rightY)
            ++s.packet;
        last = s;
        *out = s;
        return true;
    }

    bool RumbleGamepad(int user, uint16_t left, uint16_t right) override {
        SDL_GameController* c = Gamepad(user);
        return c != nullptr && SDL_GameControllerRumble(c, left, right, kRumbleMs) == 0;
    }

    double ElapsedMs() override {
        Uint64 now = SDL_GetPerformanceCounter();
        // The first call sets the origin and returns 0; zero in clockStart_ means not yet set.
        if (clockStart_ == 0) clockStart_ = now;
        return static_cast<double>(now - clockStart_) * 1000.0 /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

    int64_t LocalSeconds() override {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return static_cast<int64_t>(std::mktime(&local));
    }

  private:
    static int WatchEvent(void* self, SDL_Event* event) {
        if (event->type == SDL_MOUSEWHEEL) static_cast<SdlInput*>(self)->wheel_ += event->wheel.y;
        return 0;
    }

    static bool HasFocus() { return SDL_GetKeyboardFocus() != nullptr; }

    // Gives null for a handle out of range as well as for a closed one, so callers need a single
    // check.
    SDL_Joystick* Joystick(int handle) const {
        if (handle < 0 || static_cast<size_t>(handle) >= joysticks_.size()) return nullptr;
        return joysticks_[static_cast<size_t>(handle)];
    }

    SDL_GameController* Gamepad(int user) const { return user >= 0 && user < 4 ? gamepads_[user] : nullptr; }

    // Like XInput's user slots: a pad keeps its slot while attached; a new pad takes the lowest free one.
    void AssignGamepads() {
        // Detached pads are closed first so that their slots are free for new pads in the same
        // pass.
        for (SDL_GameController*& c : gamepads_)
            if (c != nullptr && SDL_GameControllerGetAttached(c) != SDL_TRUE) {
                SDL_GameControllerClose(c);
                c = nullptr;
            }
        int count = SDL_NumJoysticks();
        for (int index = 0; index < count; ++index) {
            if (SDL_IsGameController(index) != SDL_TRUE) continue;
            // Matching by instance id rather than by index keeps an already open pad from taking a
            // second slot.
            SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
            bool open = false;
            for (SDL_GameController* c : gamepads_)
                if (c != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id)
                    open = true;
            if (open) continue;
            auto slot = std::find(std::begin(gamepads_), std::end(gamepads_), nullptr);
            // With all four slots taken, further pads wait until one is freed and Start runs
            // again.
            if (slot == std::end(gamepads_)) break;
            *slot = SDL_GameControllerOpen(index);
            // The new pad must not inherit the state and packet number of the slot's previous one.
            // A failed open leaves the slot null and so still free for the next device.
            if (*slot != nullptr) lastPad_[slot - std::begin(gamepads_)] = GamepadState{};
        }
    }

    bool started_ = false;
    int32_t wheel_ = 0;
    Uint64 clockStart_ = 0;
    std::vector<SDL_Joystick*> joysticks_;
    SDL_GameController* gamepads_[4] = {};
    GamepadState lastPad_[4] = {};
};

SdlInput& SdlBackend() {
    static SdlInput backend;
    return backend;
}

// Not owned here; null selects the SDL back end.
InputBackend* g_installed = nullptr;

} // namespace

// The choice is made on every call, so a reference kept from earlier still names the previous back
// end after a switch.
InputBackend& Input() {
    return g_installed != nullptr ? *g_installed : SdlBackend();
}

// Only the pointer is stored: the caller keeps the object alive while it is installed, and starts
// or stops either back end itself. Passing null returns to SDL.
void SetInputBackend(InputBackend* backend) {
    g_installed = backend;
}

} // namespace host
