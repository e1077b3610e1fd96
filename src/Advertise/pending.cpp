// Temporary bodies for front-end calls whose module is not built yet.
#include "Advertise/savedata.h"

#include <cstring>

void InitSaveData() {
    SaveData& s = GetSaveData();
    std::memset(&s, 0, sizeof s);
    StampSaveCrc(s);
}

void PackSaveData() { StampSaveCrc(GetSaveData()); }

// Temporary bodies until the front end is built: its screens run and never report a result.
#include "Advertise/frontend.h"

void LogoModeInit() {}
int32_t LogoStep() { return 0; }
void ClearAttractState() {}
void TitleModeInit() {}
int32_t TitleModeStep() { return 0; }
void StageSelectScreenInit() {}
int32_t StageSelectScreenStep() { return 0; }
void MenuPrepare() {}
void ResetMenuScreenState() {}
void ReleaseLoadingPicture() {}
void ClearMenuEntryState(bool) {}
void RestorePatchedStageData() {}
void CreateMenuRootTask(int32_t) {}
void FreeMenuRootTask() {}
int32_t GetMenuRootResult() { return -2; }
int32_t PlayMovieSequence(int32_t) { return -1; }
void StartAttractDemo() {}
int32_t AttractDemoEnd() { return 0; }
void AttractInputRelease() {}
bool AttractAllowsMovie() { return true; }
int32_t StoryIntroductionInit() { return -1; }
int32_t StoryIntroductionStep() { return 0; }
void TutorialScreenInit() {}
int32_t TutorialScreenStep(int32_t) { return 0; }
uint8_t GetFrontEndModeByte() { return 0; }
void StoryEndScreenInit() {}
int32_t StoryEndScreenStep() { return 0; }
bool TakePauseReturn(int32_t*) { return false; }
void StartFadeFromCurrentColor() {}
void SetFadeColor(uint32_t) {}
void DrawFadeRect() {}
void ResetRingsAndTimes() {}
void UnpackSaveData() {}
void FileSelFreeBuffer() {}
void ClearMissionResults() {}
void ClearResultRecords() {}
void RememberActiveController(int32_t) {}
void ResetSprite2DState() {}
void Reset2DLayout() {}
void FrameDrawOpen() {}
void FrameDrawClose() {}
void DrawFrontEndOverlay() {}
void LoadMessageFonts() {}
void MSGC_Display(MessageWindow*) {}
void MSGC_ReleaseTextures() {}
void DrawMessageWindows() {}

// No demo plays and no emblem is won until the front end exists; the vibration option starts on.
int32_t DemoPlaybackActive = 0;
void DemoPadPlayback() {}
uint8_t VibrationEnabled = 1;
int32_t CountEmblems(const SaveData&) { return 0; }
int32_t TestSaveEmblemBit(const SaveData&, int32_t) { return 0; }
int32_t GetEmblemNumber(int32_t, int32_t, int32_t) { return 0; }
EmblemScreen EmblemScreenState = {};
uint8_t MusicOverlapSwitch = 0;
