#include "vy/vy_direct3d_platform.h"

namespace {
bool g_resetting = false;
bool g_windowed = true;
} // namespace

void SetDeviceResettingFlag(bool resetting) { g_resetting = resetting; }
bool IsDeviceResetting() { return g_resetting; }
void SetWindowedFlag(bool windowed) { g_windowed = windowed; }
