// The front end's screens inside stage play: fades, the title card, the game-over and continue screens,
// the pause menu's pages, the results, the demo playback and the menu mode's stage words.
#pragma once
#include "Advertise/frontend.h"

#include <cstdint>

// Screen fades (with StartFadeFromCurrentColor and SetFadeColor of the front end). UpdateScreenFade: 0 on
// each frame in which the fade from black runs, -1 while it holds its first frames or after it has ended.
// UpdateFadeToBlack: not 0 once the screen is black.
void StartFadeFromBlack();
int32_t UpdateScreenFade();
void StartFadeToBlack();
int32_t UpdateFadeToBlack();

// The stage title card: -1 when the stage has none; the update is not 0 once it has finished.
int32_t StartStageTitleCard(int32_t kind);
int32_t UpdateStageTitleCard(int32_t kind);

// The game-over screen (not 0 when done), its release, and the continue prompt of the given choice.
int32_t GameOverScreen(int32_t choice);
void FreeGameOver();
void DrawContinuePrompt(int32_t choice);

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
