#include "modedispatch.h"

#include "Advertise/frontend.h"
#include "collision/camera.h"
#include "fenwold/display.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "mainloop.h"
#include "music.h"
#include "orv/AppMain.h"
#include "orv/ControllerManager.h"
#include "pad.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/texture.h"
#include "sebank.h"
#include "stageload.h"
#include "stagemode.h"
#include "sysroutines.h"
#include "task.h"

#include <initializer_list>

int32_t ModeWord = 0;
uint8_t ModeArgument = 0;
uint8_t ReleasePending = 0;
uint8_t StoryEndPending = 0;
int32_t MovieWord = 0;
int32_t ModeResult = 0;

namespace {

// The level class of an action stage.
constexpr int32_t kLevelClassAction = 2;
// The story event flag that marks character 3's introduction movie as seen.
constexpr int32_t kEventFlagCharacter3Intro = 74;

void SetPresentHold(int32_t value) {
    GetFrameEndState().presentHold = value;
}

void ClearSaveRequest() {
    GetMainLoopBlock().saveRequest = 0;
}

bool SaveRunning() {
    return GetMainLoopBlock().saveState != 0;
}

void ToMenus(uint8_t argument) {
    ModeWord = 11;
    ModeArgument = argument;
}

void GoToMenus() {
    ReleaseAllTextures();
    ResetGameSystem();
    MenuPrepare();
    ToMenus(0);
}

void EnterStage() {
    LoadObjectTexLists(0);
    ModeWord = StageStateReset() == 1 ? 5 : 4;
}

void EnterMission() {
    SetEntrance(0);
    SetTimeOfDay(0);
    LoadObjectTexLists(0);
    SetCurrentCharacter(GetCurrentCharacter());
    StageStateReset();
    ResetRingsAndTimes();
    ModeWord = 10;
}

void StartStoryFor(int32_t character) {
    SetStoryMode();
    SetCurrentCharacter(character);
    StartStory(character);
    GetStoryEntryPosition();
}

void StartStoryFromSave() {
    StartFadeFromCurrentColor();
    SetPresentHold(1);
    const int32_t character = GetCurrentCharacter();
    UnpackSaveData();
    StartStoryFor(character);
    if (character == 2 || character == 5 || character == 6) {
        SetLevelAct(33, 0);
    } else {
        SetLevelAct(26, 3);
    }
}

void ContinueStory() {
    StartStoryFor(GetCurrentCharacter());
    SetPresentHold(1);
    LoadObjectTexLists(0);
}

// The saved mode of the pause menu's tutorial, when the pause-return flag was set (the flag is cleared).
bool ReturnToSavedMode() {
    int32_t saved = 0;
    if (!TakePauseReturn(&saved)) return false;
    ModeWord = saved;
    return true;
}

void ReleaseAndReset() {
    ReleaseAllTextures();
    ResetGameSystem();
}

// Mode 11 step 1: releases of the stage; false when the frame ends here (release-pending 1).
bool MenuEntryReleases() {
    if (ReleasePending != 2) {
        for (int32_t n : {4, 0, 5, 7, 6, 8, 9})
            RunPendingRelease(n);
        FreeStageFileBuffer();
        ReleaseObjectTexLists();
        ReleaseAllCharacterTexLists();
        ShutdownDraw();
        RestorePatchedStageData();
        if (ReleasePending == 1) {
            ReleasePending = 2;
            return false;
        }
    }
    return true;
}

// Mode 11; true when mode 12 runs in the same frame.
bool MenuEntry() {
    if (!MenuEntryReleases()) return false;
    MenuEnter(ModeArgument, ReleasePending);
    SetFrameInterval(1);
    ModeWord = 12;
    ClearLevelChangeByte();
    LoadStageSEBanks();
    if (ReleasePending == 2) {
        ReleasePending = 0;
        return false;
    }
    return true;
}

void MenuResult(int32_t result) {
    switch (result) {
    case 1:
        FreeGameSide();
        SetPresentHold(1);
        LoadObjectTexLists(0);
        StageStateReset();
        ModeWord = 9;
        break;
    case 100:
        FreeGameSide();
        StartFadeFromCurrentColor();
        SetPresentHold(1);
        LoadObjectTexLists(0);
        SetCurrentCharacter(GetCurrentCharacter());
        StageStateReset();
        ResetRingsAndTimes();
        ClearResultRecords();
        ModeWord = 9;
        break;
    case 101:
        FreeGameSide();
        ModeWord = 17;
        break;
    case 102:
        FreeGameSide();
        StartStoryFromSave();
        EnterMission();
        break;
    case 103:
        FreeGameSide();
        ModeWord = 21;
        break;
    case 104:
        ModeWord = 19;
        break;
    case 107:
        StartAttractDemo();
        EnterStage();
        break;
    case 109:
        FreeGameSide();
        ModeWord = 43;
        break;
    case -2:
        GoToMenus();
        break;
    case -1:
        FreeGameSide();
        ModeWord = 2;
        TitleModeInit();
        break;
    default:
        break;
    }
}

void StoryIntroductionDone() {
    ResetRingsAndTimes();
    UnpackSaveData();
    ContinueStory();
}

void TutorialEntry(int32_t next) {
    TutorialScreenInit();
    ModeWord = next;
}

// One pass over the mode table; modes that run the next mode in the same frame loop again.
void RunMode() {
    for (;;) {
        switch (ModeWord) {
        case 0:
            ResetGameState();
            ClearMissionResults();
            ModeWord = 24;
            return;
        case 24:
            LogoModeInit();
            ClearAttractState();
            ModeWord = 1;
            continue;
        case 1:
            ModeResult = LogoStep();
            if (ModeResult == 1) {
                SetFrameRateMode(1, 1);
                MenuPrepare();
                ToMenus(0);
            } else if (ModeResult == 3 && AttractAllowsMovie()) {
                SetFrameRateMode(1, 1);
                MovieWord = 0;
                ModeWord = 8;
            }
            return;
        case 8:
            ModeResult = PlayMovieSequence(MovieWord);
            if (ModeResult != 0) {
                ReleaseAndReset();
                MenuPrepare();
                ToMenus(0);
            } else {
                ReleaseAndReset();
                SetPresentHold(1);
                EnterStage();
            }
            return;
        case 2:
            SetPresentHold(0);
            ModeResult = TitleModeStep();
            UpdatePadInput();
            EnableControl();
            if (ModeResult == 1) {
                SetPresentHold(1);
                EnterStage();
            } else if (ModeResult == -1) {
                ModeWord = 3;
                StageSelectScreenInit();
            }
            return;
        case 3:
            UpdatePadInput();
            TaskExecAll();
            ModeResult = StageSelectScreenStep();
            if (ModeResult == 1) EnterStage();
            return;
        case 4:
            ModeResult = StageModeStep();
            if (ModeResult == -2) {
                ClearSaveRequest();
                GoToMenus();
            } else if (ModeResult == 1) {
                ModeWord = 5;
            } else if (ModeResult == -1) {
                ReleaseAndReset();
                AttractInputRelease();
                AttractDemoEnd();
                MenuPrepare();
                ToMenus(0);
            } else if (ModeResult == 10) {
                StoryEndPending = 1;
            }
            // The story end waits for a running save to finish.
            if (ModeWord == 4 && StoryEndPending != 0 && !SaveRunning()) {
                ReleaseAndReset();
                ModeWord = 21;
                StoryEndPending = 0;
            }
            return;
        case 5:
            ModeResult = FieldModeStep();
            if (ModeResult == -2) {
                ClearSaveRequest();
                GoToMenus();
            } else if (ModeResult == 2) {
                ModeWord = 4;
            } else if (ModeResult == -1) {
                ReleaseAndReset();
                AttractDemoEnd();
                MenuPrepare();
                ToMenus(0);
                RememberActiveController(ControllerManager::GetInstance()->GetActiveIndex());
            } else if (ModeResult == 10) {
                ReleaseAndReset();
                ModeWord = 21;
            }
            return;
        case 9:
            ModeResult = StageModeStep();
            if (ModeResult == -2) {
                ClearSaveRequest();
                ReleaseAndReset();
                EnablePlayerControl(2);
                MenuPrepare();
                ToMenus(0);
            } else if (ModeResult == 1 || ModeResult == -1) {
                EnablePlayerControl(2);
                ToMenus(2);
            }
            return;
        case 10:
            ModeResult = MissionModeStep();
            if (ModeResult == -2) {
                ClearSaveRequest();
                GoToMenus();
            } else if (ModeResult == -1) {
                ReleaseAndReset();
                ToMenus(1);
                EnablePlayerControl(2);
            }
            return;
        case 11:
            if (MenuEntry()) continue;
            return;
        case 12:
            ModeResult = MenuStep(ModeArgument);
            MenuResult(ModeResult);
            return;
        case 17:
            if (StoryIntroductionInit() == -1) {
                ModeWord = 5;
                ResetRingsAndTimes();
                UnpackSaveData();
                if (GetCurrentCharacter() == 3 && GetEventFlag(kEventFlagCharacter3Intro) == 0) {
                    PlayMovieSequence(5);
                }
                ContinueStory();
                return;
            }
            ModeWord = 18;
            continue;
        case 18:
            ModeResult = StoryIntroductionStep();
            if (ModeResult == 1) {
                StoryIntroductionDone();
                ModeWord = GetLevelClass() == kLevelClassAction ? 4 : 5;
            } else if (ModeResult == -1) {
                ToMenus(1);
            } else if (ModeResult == -2) {
                GoToMenus();
            }
            return;
        case 19:
            TutorialEntry(20);
            continue;
        case 20:
            ModeResult = TutorialScreenStep(2);
            if (ModeResult == 1) {
                if (GetFrontEndModeByte() == 2) {
                    StartStoryFromSave();
                    EnterMission();
                } else {
                    ModeWord = 17;
                }
            } else if (ModeResult == -1) {
                if (!ReturnToSavedMode()) ModeWord = 11;
                ModeArgument = 3;
            } else if (ModeResult == -2) {
                GoToMenus();
            }
            return;
        case 43:
            TutorialEntry(44);
            continue;
        case 44:
            ModeResult = TutorialScreenStep(1);
            if (ModeResult == 1) {
                if (GetFrontEndModeByte() != 2) {
                    if (!ReturnToSavedMode()) ModeWord = 17;
                } else {
                    StartStoryFromSave();
                    EnterMission();
                    ReturnToSavedMode();
                }
            } else if (ModeResult == -1) {
                if (!ReturnToSavedMode()) ModeWord = 11;
                ModeArgument = 1;
                ReleasePending = 1;
            } else if (ModeResult == -2) {
                ReturnToSavedMode();
                if (ModeWord == 44 || ModeWord == 20) GoToMenus();
            }
            return;
        case 21:
            StoryEndScreenInit();
            SetPresentHold(0);
            SetFrameRateMode(1, 1);
            SetFrameInterval(1);
            ModeWord = 22;
            continue;
        case 22:
            ModeResult = StoryEndScreenStep();
            if (ModeResult == -2) {
                SetFrameRateMode(1, 1);
                GoToMenus();
            } else if (ModeResult == -1) {
                SetFrameRateMode(1, 1);
                ToMenus(1);
            } else if (ModeResult == 1) {
                LogoModeInit();
                ModeWord = 1;
            }
            return;
        default:
            return;
        }
    }
}

} // namespace

int32_t MenuEnter(uint8_t argument, uint8_t releasePending) {
    (void)releasePending;
    SetRendererLoadingFlag(true);
    MenuReinit();
    CameraSetViewAngle(12743);
    SetNearFarClip(-1.0f, -65535.0f);
    hxSetViewFromCamera(&GetDefaultViewCamera());
    LoadObjectTexLists(0);
    LoadCharacterMotions(0);
    const bool known = argument == 1 || argument == 2 || argument == 3;
    ClearMenuEntryState(!known);
    CreateMenuRootTask(known ? argument : 0);
    SetRendererLoadingFlag(false);
    return 0;
}

void MenuReinit() {
    FreeBGMTask();
    ResetMenuScreenState();
    SetFrameRateMode(1, 1);
    SetFrameInterval(1);
    GameHeapInit();
    TaskPoolInit();
    SetBackgroundColor(0, 0, 0);
    SetFadeColor(0);
    ReleaseLoadingPicture();
    ReleaseAllCharacterTexLists();
    ShutdownDraw();
    SetLevelAct(0, 1);
    ResetRendererStartState();
    SetShaderFlag35(false);
}

int32_t GameStep() {
    UpdatePadInput();
    EnableControl();
    TaskExecAll();
    SuspendFog();
    TaskDisplayAll();
    SetPresentHold(0);
    return 0;
}

int32_t MenuStep(uint8_t argument) {
    (void)argument;
    SetDefaultDepthCompare(3);
    const int32_t stepResult = GameStep();
    if (stepResult != 0) return stepResult;
    return GetMenuRootResult();
}

int32_t FreeGameSide() {
    SetDefaultDepthCompare(1);
    ReleaseObjectTexLists();
    FreeMenuRootTask();
    TaskKillAll();
    return 0;
}

int32_t ModeDispatch() {
    RunMode();
    DrawFadeRect();
    AddPlayTime(GetFrameEndState().frameRateValue);
    return 0;
}
