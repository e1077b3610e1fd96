// Temporary bodies until the front end is built: its screens run and never report a result.
#include "Advertise/frontend.h"
#include "Advertise/savedata.h"
#include "stagemode.h"

void ResetMenuScreenState() {}
void ClearMenuEntryState(bool) {}
void RestorePatchedStageData() {}
void ClearMissionResults() {}
void RememberActiveController(int32_t) {}
// No result screen reads the time-slot counter yet.
void SetResultTimeSlotCounter(int32_t) {}

#include "Advertise/dialog.h"
#include "Advertise/hud.h"
#include "Advertise/stageui.h"

int32_t MenuSpecialStartFlag() {
    return 0;
}
void SetLastClearedLevel(int32_t) {}
void SetReplayFlags(int32_t) {}

void GameOverCheck() {}
