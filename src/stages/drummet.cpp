/*
 * Two tasks run the stage, and each watches the act number by itself. DrummetLevelTask sets up the
 * act on its first run and later changes lights, music and looped sound when the act differs from
 * DrummetLastAct. DrummetBgTask remembers the act in its own work, renews view, fog and clip
 * distances when it changes, and runs its children between saved and restored control flags. Act 2
 * also starts the gacha manager and, for two of the characters, a timed voice task that frees
 * itself.
 */
#include "stages/drummet.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/landtable.h"
#include "content/drummet.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "music.h"
#include "objects/switches.h"
#include "render/stagelights.h"
#include "soundqueue.h"
#include "stageload.h"
#include "task.h"
#include "taskmode.h"

uint8_t DrummetCurrentAct = 0;
uint8_t DrummetLastAct = 0;
int32_t DrummetTriggers[kDrummetTriggerCount] = {};
int32_t DrummetDoorColour = 0;
// Set when Torvo's voice task first starts. Nothing here clears it, so while it stays set a later
// voice task frees itself without a line.
int32_t DrummetTorvoVoicesDone = 0;
// Points into the level's own texture list and owns nothing, so it has to be built again when that
// list is replaced.
TEXLIST DrummetAnimTexList = {};

namespace {

constexpr int32_t kLoopPriority = 8;
constexpr int32_t kChildLevel = 3;
constexpr int32_t kViewAngle = 0x2AAA; // 60 degrees
constexpr uint32_t kBgControlClear = 0x40;
constexpr int32_t kDetailLevels = 3;
// The far distances are negative, so subtracting this pushes the plane further out: act 0's -3000
// becomes -4000.
constexpr float kFarLandMargin = 1000.0f;
constexpr uint32_t kAllLandGroups = 0xFFFFFFFFu;
constexpr int32_t kLastViewAct = 5;

// Background work: mode 0 first run, 1 running; the act last seen in userByte.
enum : uint8_t { kBgFirstRun = 0, kBgRunning = 1 };

struct DrawRow {
    float clipNear, clipFar;
};
struct ActRows {
    LevelFogRecord fog;
    DrawRow land[kDetailLevels];
    DrawRow farLand;
};
// One row per act, with the land entries indexed by detail level. In act 2 the far distance
// shrinks from 6000 to 1200 as the level rises, while act 1 keeps 1750 throughout.
constexpr ActRows kActRows[kDrummetActs] = {
    {{1.0f, 2400.0f, 0xFF323637u, 1},
     {{-1.0f, -3000.0f}, {-1.0f, -1800.0f}, {-1.0f, -1100.0f}},
     {-1.0f, -3000.0f}},
    {{1.0f, 2234.0f, 0xFF070B0Au, 0},
     {{-1.0f, -1750.0f}, {-1.0f, -1750.0f}, {-1.0f, -1750.0f}},
     {-1.0f, -2000.0f}},
    {{-10.0f, 1673.0f, 0xFF000000u, 1},
     {{-1.0f, -6000.0f}, {-1.0f, -1800.0f}, {-1.0f, -1200.0f}},
     {-1.0f, -7000.0f}},
};
constexpr VECTOR kSkyScale{1.0f, 1.0f, 1.0f};

// The voice tasks' frames before each line.
constexpr int32_t kQ408Waits[] = {180, 240, 240};
constexpr int32_t kTorvoWaits[] = {120, 420, 420};

int32_t Act() {
    return GetGameState().act;
}

// Besides starting the sound it resets the switch states and rebuilds DrummetAnimTexList, so it
// belongs to entering an act.
void StartSound(int32_t track, int32_t loop) {
    CreateBGMTask();
    SwitchBGM(track);
    ResetSwitchStates();
    SetDrummetAnimTexList();
    PlaySEHeld(loop, nullptr, kLoopPriority, 0);
}

// Reloads the lights and sound of an act the master changed to within the stage.
void ActChanged(int32_t act) {
    // Other act numbers keep the current lights and sound. Unlike SetUpDrummetAct, a change back
    // to act 0 does not clear the triggers, pick a door colour or wait for a cutscene.
    if (act < 0 || act >= kDrummetActs) return;
    SetStageLights();
    if (act == 0)
        StartDrummetAct0Sound();
    else if (act == 1)
        StartDrummetAct1Sound();
    else
        SetUpDrummetAct2();
}

// A voice task's step: value counts the lines played, userWord the frames to the next.
void VoiceStep(Task* task, const int32_t* waits, const int32_t* clips, int32_t lines) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        w->value = 0;
        w->userWord = static_cast<int16_t>(waits[0]);
    }
    // The set-up run counts as the first frame, so a wait of 120 ends on the 120th run. Waits of
    // 120, 420 and 420 play the lines on runs 120, 540 and 960.
    if (--w->userWord > 0) return;
    const int32_t n = static_cast<int32_t>(w->value);
    if (n >= lines) {
        FreeTask(task);
        return;
    }
    PlayVoice(clips[n]);
    w->value = static_cast<uint32_t>(n + 1);
    // The next wait is read only while a line is left, which keeps the index inside the table.
    w->userWord = static_cast<int16_t>(n + 1 < lines ? waits[n + 1] : 1);
    if (n + 1 >= lines) FreeTask(task);
}

} // namespace

void ClearDrummetTriggers() {
    for (int32_t& t : DrummetTriggers)
        t = 0;
}

int32_t GetDrummetTrigger(int32_t n) {
    // A number outside the table reads as 0, the same as a trigger that is not set;
    // SetDrummetTrigger ignores such a number.
    return n >= 0 && n < kDrummetTriggerCount ? DrummetTriggers[n] : 0;
}

void SetDrummetTrigger(int32_t n) {
    if (n >= 0 && n < kDrummetTriggerCount) DrummetTriggers[n] = 1;
}

void PickDrummetDoorColour() {
    // The product must come before the integer division, or a rand() below 32768 would always give
    // 0. With 4 colours, say, 20000 gives 80000 / 32768 = 2.
    DrummetDoorColour = kDrummetDoorColours * host::rand() / 32768;
}

void SetDrummetAnimTexList() {
    TEXLIST* level = GetDrummetArt().objectTexList;
    // Emptied first, so a level list that is missing or too short leaves an empty list and not the
    // pointers from before.
    DrummetAnimTexList = TEXLIST{};
    if (level == nullptr || level->textures == nullptr ||
        level->nbTexture < kDrummetAnimFirst + kDrummetAnimCount)
        return;
    DrummetAnimTexList.textures = level->textures + kDrummetAnimFirst;
    DrummetAnimTexList.nbTexture = kDrummetAnimCount;
}

void StartDrummetAct0Sound() {
    StartSound(kDrummetMusicAct0, kDrummetLoopAct0);
}

void StartDrummetAct1Sound() {
    StartSound(kDrummetMusicAct1, kDrummetLoopAct1);
}

void SetUpDrummetAct2() {
    // This runs at set-up and also on a change into act 2, so each entry makes a new manager task.
    CreateTask(kTaskFlagTaskWork, kChildLevel, GachaManagerExec);
    CreateBGMTask();
    // Act 2 shares act 0's track but starts no held loop, so StartSound does not fit here.
    SwitchBGM(kDrummetMusicAct0);
    ResetSwitchStates();
    SetDrummetAnimTexList();
    LandGroupMask = kAllLandGroups;
    const int32_t character = GetCurrentCharacter();
    if (character == kCharacterQ408) CreateTask(kTaskFlagTaskWork, kChildLevel, DrummetQ408Voices);
    if (character == kCharacterTorvo) CreateTask(kTaskFlagTaskWork, kChildLevel, DrummetTorvoVoices);
}

void SetUpDrummetAct(Task* task) {
    TaskWork* w = task->work;
    CameraSuspendFree();
    const int32_t act = Act();
    // Both are set, so the first running step sees no change and does not start the act's sound a
    // second time.
    DrummetLastAct = DrummetCurrentAct = static_cast<uint8_t>(act);
    switch (act) {
    case 0:
        ClearDrummetTriggers();
        // For Lirra the sound waits until the event has ended. The door colour is picked for her
        // alone; for others it keeps its value.
        if (GetCurrentCharacter() == kCharacterLirra) {
            PickDrummetDoorColour();
            w->mode = kDrummetWaitCutscene;
        } else {
            StartDrummetAct0Sound();
            w->mode = kDrummetRunning;
        }
        break;
    case 1:
        StartDrummetAct1Sound();
        w->mode = kDrummetRunning;
        break;
    case 2:
        SetUpDrummetAct2();
        w->mode = kDrummetRunning;
        break;
    default:
        w->mode = kDrummetRunning;
        ResetSwitchStates();
        break;
    }
}

void DrummetLevelTask(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kDrummetSetUp:
        SetUpDrummetAct(task);
        break;
    case kDrummetRunning:
        DrummetCurrentAct = static_cast<uint8_t>(Act());
        if (DrummetCurrentAct != DrummetLastAct) {
            DrummetLastAct = DrummetCurrentAct;
            ActChanged(DrummetCurrentAct);
        }
        break;
    case kDrummetWaitCutscene:
        // No act change is looked for during the wait. DrummetLastAct keeps its value from set-up,
        // so a change is caught on the first running step.
        if (EV_IsPlaying() != 0) break;
        StartDrummetAct0Sound();
        w->mode = kDrummetRunning;
        break;
    case kDrummetFogOff:
        SuspendFog();
        break;
    default:
        break;
    }
    // Children run in every mode, the cutscene wait included.
    RunChildTasks(task);
}

void SetDrummetView() {
    CameraSetViewAngle(kViewAngle);
    SetBackgroundColor(0, 0, 0);
}

void SetDrummetFogAndClip() {
    const int32_t act = Act();
    if (act < 0 || act >= kDrummetActs) return;
    // Held within 0 to 2 so that it can index the land rows: 5 picks row 2 and -1 picks row 0.
    const int32_t detail = ClipLevel < 0 ? 0 : ClipLevel >= kDetailLevels ? kDetailLevels - 1 : ClipLevel;
    const ActRows& rows = kActRows[act];
    LevelFog = rows.fog;
    StageViewSettings.skyClipNear = rows.farLand.clipNear;
    StageViewSettings.skyClipFar = rows.farLand.clipFar - kFarLandMargin;
    StageViewSettings.clipNear = rows.land[detail].clipNear;
    StageViewSettings.clipFar = rows.land[detail].clipFar;
    StageViewSettings.skyScale = kSkyScale;
}

void DrummetBgTask(Task* task) {
    TaskWork* w = task->work;
    // Leaves before the control flags are saved, so each save below still meets its restore.
    if (w->mode != kBgFirstRun && w->mode != kBgRunning) {
        DestroyTask(task);
        return;
    }
    SaveControlFlags();
    DisableControlFlags(kBgControlClear);
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
    const int32_t act = Act();
    // The first-run mode is tested as well because userByte could already equal the act, and the
    // view would then not be set.
    if (w->mode == kBgFirstRun || act != w->userByte) {
        if (act >= 0 && act < kDrummetActs) {
            SetDrummetView();
            SetDrummetFogAndClip();
            RestoreFog();
        } else if (act <= kLastViewAct) {
            // Acts 3 to 5 get the view angle and background colour but keep the fog and clip
            // settings. Higher acts keep everything.
            SetDrummetView();
        }
        w->userByte = static_cast<uint8_t>(act);
        w->mode = kBgRunning;
    }
    RunChildTasks(task);
    RestoreControlFlags();
}

void DrummetQ408Voices(Task* task) {
    // After the second line it waits 240 more frames, then ends.
    static constexpr int32_t kClips[] = {kDrummetQ408VoiceFirst, kDrummetQ408VoiceSecond, 0};
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        w->value = 0;
        w->userWord = static_cast<int16_t>(kQ408Waits[0]);
    }
    if (--w->userWord > 0) return;
    // Waits of 180, 240 and 240 play the lines on runs 180 and 420 and free the task on run 660.
    // Past the test below n is at most 1, so n + 1 stays inside the waits.
    const uint32_t n = w->value++;
    if (n >= 2) {
        FreeTask(task);
        return;
    }
    PlayVoice(kClips[n]);
    w->userWord = static_cast<int16_t>(kQ408Waits[n + 1]);
}

void DrummetTorvoVoices(Task* task) {
    static constexpr int32_t kClips[] = {kDrummetTorvoVoice, kDrummetTorvoVoice, kDrummetTorvoVoice};
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        if (DrummetTorvoVoicesDone != 0) {
            FreeTask(task);
            return;
        }
        // The mode stays at kTaskSetUp, so VoiceStep still does its own set-up on this same run.
        DrummetTorvoVoicesDone = 1;
    }
    VoiceStep(task, kTorvoWaits, kClips, 3);
}
