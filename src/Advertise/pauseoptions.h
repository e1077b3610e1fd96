// The screens that run inside the pause from the list's options item: the options screen (camera
// setting, controls picture, settings, credits, back), the controls picture of the device used last, the
// settings screen with the vibration and message-display dialogs, the credits roll, and the camera
// dialog the options screen opens.
//
// PauseStep calls PauseMenu(0) and PauseCameraOptionDialog(0) first on every paused frame; while one of
// them answers 1 the frame is theirs. Input is port 0's newly pressed buttons. The credits' end timing
// reads the renderer's indicator clock (a screen, not game logic). Game thread only.
#pragma once
#include <cstdint>

class RenderTexture;

enum : int32_t { kPauseMenuRun = 0, kPauseMenuClose = 2, kPauseMenuOpen = 5 };
enum : int32_t { kCameraDialogRun = 0, kCameraDialogOpen = 1, kCameraDialogClose = 2 };

// Mode 0: 0 while closed, else one frame of the current screen and 1. Mode 2 closes (0). Mode 5 opens
// the options screen on its first item when closed (0).
int32_t PauseMenu(int32_t mode);
// Mode 1 opens with the current camera setting; mode 2 closes; mode 0 runs one frame while open (1),
// else 0.
int32_t PauseCameraOptionDialog(int32_t mode);
// Ends the credits roll: the credits music stops, its pictures go, and the options screen comes back on
// the credits item. Called from the roll itself (its end time or cancel).
void EndCreditsScreen();

// The screens of PauseMenu.
enum : int32_t {
    PauseScreenOptions = 0,
    PauseScreenControls = 1,
    PauseScreenSettings = 2,
    PauseScreenCredits = 3,
    PauseScreenVibration = 4,
    PauseScreenMessages = 5,
    PauseScreenCamera = 6,
};
// What the two routines hold, for tests.
struct PauseOptionsView {
    bool open = false;
    int32_t screen = 0;
    int32_t cursor = 0;
    bool cameraOpen = false;
    int32_t cameraValue = 0;
};
PauseOptionsView GetPauseOptionsView();

// The controls screen's pictures by the kind of device used last (null while not loaded or missing).
enum : int32_t {
    ControllerPicturePad = 0,
    ControllerPictureDirectInput = 1,
    ControllerPictureKeyboard = 2,
    ControllerPictureCount = 3,
};
RenderTexture* GetControllerPicture(int32_t slot);
