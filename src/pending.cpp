// Temporary bodies for game-core calls whose modules are not built yet.
#include "gamedraw.h"

void ResetMaterialColor() {}

#include "gamestate.h"
#include "leveltables.h"
#include "stageload.h"
#include "stagemode.h"
#include "sysroutines.h"

int32_t GetCurrentCharacter() { return 0; }
int16_t CurrentLevel = 0;
uint8_t AlternateFormFlag = 0;
void SetCurrentCharacter(int32_t) {}
void SetStoryMode(int32_t) {}
void StartStory(int32_t) {}
void GetStoryEntryPosition(int32_t) {}
void SetTimeOfDay(int32_t) {}
int32_t GetEventFlag(int32_t) { return 0; }
void AddPlayTime(int32_t) {}
void ResetProgressWords() {}

void ResetGameState() {}
int32_t StageStateReset() { return 0; }
void SetEntrance(int32_t) {}
void SetLevelAct(int32_t, int32_t) {}
int32_t GetLevelClass() { return 0; }
int32_t IsGardenLevel() { return 0; }

int32_t StageModeStep() { return 0; }
int32_t FieldModeStep() { return 0; }
int32_t MissionModeStep() { return 0; }
int32_t GetInStageState() { return 0; }

void LoadCharacterMotions(int32_t) {}
void ClearLevelChangeByte() {}
void FreeStageFileBuffer() {}
void FreeLoadedFileBuffers() {}

void RunPendingRelease(int32_t) {}



#include "setmanager.h"

void SetModelDetailLevel(int32_t) {}
