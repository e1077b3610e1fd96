// Temporary bodies until the front end is built: its screens run and never report a result.
#include "Advertise/frontend.h"
#include "Advertise/savedata.h"
#include "stagemode.h"

void ResetMenuScreenState() {}
void ClearMenuEntryState(bool) {}
void RestorePatchedStageData() {}
void AttractInputRelease() {}
void ClearMissionResults() {}
void RememberActiveController(int32_t) {}
// No result screen reads the time-slot counter yet.
void SetResultTimeSlotCounter(int32_t) {}

// No emblem is won until the front end exists.
EmblemScreen EmblemScreenState = {};
uint8_t MusicOverlapSwitch = 0;
uint8_t SubGameTrialFlag = 0;

#include "Advertise/dialog.h"
#include "Advertise/hud.h"
#include "Advertise/stageui.h"

int32_t MenuSpecialStartFlag() {
    return 0;
}
void SetLastClearedLevel(int32_t) {}
void SetReplayFlags(int32_t) {}

void GameOverCheck() {}

uint8_t CharacterOptionBytes[6] = {};
uint8_t CurrentOptionByte = 0;
uint8_t ContinueCharacter = 0;

#include "Advertise/fightresult.h"

// Until the front end's game-status block holds it, the fight result is a word of its own.
namespace {
int32_t g_rivalFightResult = 0;
}
void SetRivalFightResult(int32_t result) {
    g_rivalFightResult = result;
}
int32_t GetRivalFightResult() {
    return g_rivalFightResult;
}

#include "Advertise/fishingservices.h"
#include "characters/creatures.h"
#include "characters/fishing.h"
#include "task.h"
#include "vibration.h"

// Until the stage display has its show bytes, every element shows.
StageDisplayShowBytes StageDisplayShow = {};

void VibrateBySizeClass(Task* creature) {
    const float size =
        creature != nullptr && creature->work3 != nullptr ? CreatureWorkOf(creature).sizeClass : 2.0f;
    StartVibration(0, size <= 0.0f ? 2 : size <= 1.0f ? 4 : 6);
}

void CountFightFrames() {
    FishingWork.fightFrames += (FishingWork.fishingFlags & PULL_STANCE) ? 2 : 1;
}
