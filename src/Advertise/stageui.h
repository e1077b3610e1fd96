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

// The menu mode's words: the special start of level 8, the last cleared level.
int32_t MenuSpecialStartFlag();
void SetLastClearedLevel(int32_t level);

// Demo playback and recording.
void CreateDemoPlaybackTask();
void LoadPressStartTexList();
void CreatePressStartTask();
void SetReplayFlags(int32_t replayMode);
