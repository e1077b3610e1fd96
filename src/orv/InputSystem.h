// The input device system: finds the keyboard, the mouse and every pad, keeps them in lists, updates
// them once per system tick and rebuilds them all when devices came or went.
//
// The list of all devices is ordered keyboard (0), mouse (1), then the generic pads in enumeration
// order, then the XInput-class pads by user index; a device's list index is its position there. The
// controllers (ControllerManager.h) refer to devices only by that index and fetch them anew on every
// call, so a rebuild never leaves them holding a stale device. Game thread only.
#pragma once

#include "orv/InputDevice.h"

#include <cstdint>

class DirectInputSystem;

// Raised by the window procedure when a device arrived or left; read and cleared by InputSystem::Update.
extern uint8_t DevicesChangedFlag;

class InputSystem {
  public:
    // Creates the system empty; devices are found by Init.
    InputSystem();
    // Frees the implementation; Shutdown must have run before.
    virtual ~InputSystem();

    // Brings input up and lists every device. Without input services nothing is listed and every
    // accessor answers a fallback object. Called by ControllerManager::Init.
    virtual void Init(void* instance, void* window);
    // Closes and deletes every device and releases the input services. Called by ControllerManager::Shutdown.
    virtual void Shutdown();
    // Rebuilds the lists when DevicesChangedFlag is set, then updates mouse, keyboard and every pad.
    // Called by ControllerManager::Poll once per system tick.
    virtual void Update();
    // The mouse / keyboard, or the fallback object when there is none or `fallback` is true.
    virtual MouseBase* GetMouse(bool fallback);
    virtual KeyboardBase* GetKeyboard(bool fallback);
    // Entry n of the pad list, or NullPad.
    virtual PadDevice* GetPad(int32_t n);
    // Entry n of the list of all devices, or NullDevice.
    virtual InputDevice* GetDevice(int32_t n);
    // Hands key messages (0x100 down, 0x101 up) to the keyboard's event queue; nothing without a keyboard.
    virtual void HandleMessage(void* window, uint32_t message, uint64_t wParam, int64_t lParam);
    virtual bool IsMouseConnected();
    virtual bool IsKeyboardConnected();
    // How many entries of the pad list are connected.
    virtual int32_t CountConnectedPads();
    virtual bool IsMouseConnected(bool fallback);
    virtual bool IsKeyboardConnected(bool fallback);
    virtual bool IsPadConnected(int32_t n);

  private:
    DirectInputSystem* impl_;
};
