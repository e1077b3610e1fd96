// The screens that run inside the pause from the list's options item: the options screen (camera
// setting, controls picture, settings, credits, back), the controls picture of the device used last, the
// settings screen with the vibration and message-display dialogs, the credits roll, and the camera
// dialog the options screen opens.
//
// PauseStep calls PauseMenu(0) and PauseCameraOptionDialog(0) first on every paused frame; while one of
// them answers 1 the frame is theirs. The credits' end timing reads the credits clock (a screen, not game
// logic). Game thread only.
#pragma once
#include <cstdint>

enum : int32_t { PauseMenuRun = 0, PauseMenuClose = 2, PauseMenuOpen = 5 };
enum : int32_t { CameraDialogRun = 0, CameraDialogOpen = 1, CameraDialogClose = 2 };

// Mode 0: 0 while closed, else one frame of the current screen and 1. Mode 2 closes (0). Mode 5 opens
// the options screen on its first item when closed (0).
int32_t PauseMenu(int32_t mode);
// Mode 1 opens with the current camera setting; mode 2 closes; mode 0 runs one frame while open (1),
// else 0.
int32_t PauseCameraOptionDialog(int32_t mode);
