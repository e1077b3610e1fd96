// The front end's screens inside stage play (the fades, game over and title card have their own modules):
// the pause menu's pages, the results, the demo playback and the menu mode's stage words.
#pragma once
#include "Advertise/frontend.h"
#include "Advertise/screenfade.h"
#include "Advertise/titlecard.h"

#include <cstdint>

// The pause menu: busy while a page or the camera option dialog is open; the map page reports 1 or 2
// when it closed; pages by selection; releasing every pause screen.
int32_t PauseMenuBusy();
int32_t CameraOptionDialogBusy();
int32_t PauseMapStep();
void OpenPausePage(int32_t selection);
void OpenCameraOptionDialog();
void ReleasePauseScreens();

// The result screen task (created at a stage clear).
void CreateResultTask();
// Stops the vibration of port 0.
void StopVibrationPort0();

// The menu mode's words: the special start of level 8, the last cleared level.
int32_t MenuSpecialStartFlag();
void SetLastClearedLevel(int32_t level);

// Demo playback and recording.
void CreateDemoPlaybackTask();
void LoadPressStartTexList();
void CreatePressStartTask();
void SetReplayFlags(int32_t replayMode);
