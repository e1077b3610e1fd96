/*
 * Keeps the device-resetting and windowed flags in the shared display state, storing each as 1 or
 * 0.
 */
#include "vy/vy_direct3d_platform.h"

#include "orv/GameWindow.h"

void SetDeviceResettingFlag(bool resetting) {
    GetDisplayState().deviceResetting = resetting ? 1 : 0;
}
bool IsDeviceResetting() {
    return GetDisplayState().deviceResetting != 0;
}
void SetWindowedFlag(bool windowed) {
    GetDisplayState().windowed = windowed ? 1 : 0;
}
