// The front end's screens inside stage play (the fades, game over and title card have their own modules):
// the results, the demo playback and the menu mode's stage words.
#pragma once
#include "Advertise/frontend.h"
#include "Advertise/pausemenu.h"
#include "Advertise/screenfade.h"
#include "Advertise/titlecard.h"

#include <cstdint>

// The result screen task (created at a stage clear).
void CreateResultTask();

// The menu mode's words: the special start of level 8 (1 while the stage was chosen from the sub-game
// trial list, which starts the level-8 descent in its last act), the last cleared level (-1 before any
// clear; kept for the menus by the stage exit).
int32_t MenuSpecialStartFlag();
void SetLastClearedLevel(int32_t level);
int32_t LastClearedLevel();

// Demo playback and recording.
void CreateDemoPlaybackTask();
void LoadPressStartTexList();
void CreatePressStartTask();
// The stage start's replay flags (replay mode 1 recording, 2 replaying): replaying plays the stage's
// recording on port 0 (see demoplayback.h), recording leaves port 0 to the player.
void SetReplayFlags(int32_t replayMode);
