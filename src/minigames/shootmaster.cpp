/*
 * Drives both acts as per-frame state machines whose clock is ShootState.pathFrame, the index into
 * the flown path. The first call of an act runs StartAct, which fills ShootState and creates the
 * sky, wave, display and fortress tasks; later calls advance the path, fire events at exact frames
 * and change mode. Act 1 ends in a timed scene, while act 2 passes through a transfer scene and a
 * second flight to the fortress battle. Other tasks report back through ShootState: hitPoints
 * tells of a lost plane and fortressPhase of the battle's end.
 */
#include "minigames/shootmaster.h"

#include "Advertise/stageui.h"
#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "content/shootart.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "minigames/shootcamera.h"
#include "minigames/shootfortress.h"
#include "minigames/shoothud.h"
#include "minigames/shootsky.h"
#include "minigames/shootstate.h"
#include "minigames/shootwaves.h"
#include "music.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/playertables.h"
#include "stageload.h"
#include "task.h"

namespace {

constexpr int32_t kAct1Level = 36;
constexpr int32_t kWideView = 18204;   // 100 degrees
constexpr int32_t kNormalView = 12743; // 70 degrees
constexpr int32_t kMusic = 78;
constexpr int32_t kSceneLevel = 1;
constexpr int32_t kSeaLevel = 2, kCloudLevel = 5, kHudLevel = 6, kFortressLevel = 5, kWaveLevel = 3;
constexpr int32_t kFortressOrbitMode = 52;

// Act 1's events.
constexpr int32_t kOrbitFrame = 8440, kOrbitVoice = 491;
constexpr int32_t kLateVoice = 492, kLateVoiceJapanese = 8500, kLateVoiceOther = 8520;
constexpr int32_t kEndingLead = 100, kEndingFrames = 900, kEndingVoice = 187;
constexpr int32_t kLostRunOut = 5499;
constexpr float kOrbitHeight = 5.0f, kOrbitDistance = 30.0f;
constexpr int32_t kOrbitHalfTurn = 240;
// Act 2's events.
struct TimedVoice {
    int32_t frame, voice;
};
constexpr TimedVoice kAct2Voices[] = {{5000, 765}, {5190, 766}, {5300, 767}, {5480, 2025}};
constexpr int32_t kTransferFrame = 5500, kTransferFrames = 700;
constexpr int32_t kHoverLead = 5, kHoverFrame = 15;
constexpr float kFortressOrbitHeight = 5.0f, kFortressOrbitDistance = 50.0f;
constexpr int32_t kFortressOrbitFrames = 240;

constexpr int32_t kAct1Colours[3] = {0x002010, 0x103042, 0x304486};

// The master's destructor: the fog goes, and the game's record with it, so that nothing of this game is
// read before the next one starts.
void SuspendFogDestructor(Task*) {
    SuspendFog();
    ResetShootState();
}

void StartAct(Task* task, int32_t act) {
    // The reset has to come first, because everything below writes its settings into ShootState
    // and would be lost by a later one.
    ResetShootState();
    ShootState.fortressPhase = 0;
    task->destructor = SuspendFogDestructor;
    ShootSetFogAndClip(act);
    CameraSetViewAngle(kWideView);
    CreateBGMTask();
    SwitchBGM(kMusic);
    ShootState.pathFrame = 0;
    if (act == 0)
        SetBackgroundColor(kAct1Colours[0], kAct1Colours[1], kAct1Colours[2]);
    else
        SetBackgroundColor(0, 0, 0);
    ShootState.path = GetShootActPath(act);
    // Path and length belong together: the masters measure their end events from pathLength, so
    // changing one without the other would move those events.
    ShootState.pathLength = act == 0 ? kShootAct1PathLength : kShootAct2PathLength;
    ShootState.skyVariant = act;
    ShootState.modelSet = act;
    ShootSetCameraSpan(0);
    CameraSetAreaMode(kShootPathCameraMode, 0);
    ShootSpawnWaves();
    CreateTask(kTaskFlagTaskWork, kSeaLevel, ShootSkyExec);
    CreateTask(kTaskFlagTaskWork, kCloudLevel, ShootCloudSpawnerExec);
    CreateTask(kTaskFlagTaskWork, kHudLevel, ShootHudExec);
    CreateTask(kTaskFlagTaskWork, kFortressLevel, ShootFortressExec);
    // Leaves the start mode, so the setup runs once per act.
    task->work->mode = kShootMasterFlight;
}

void ShowResults() {
    CreateResultTask();
}

void Act1(Task* task) {
    TaskWork* w = task->work;
    ShootStateRecord& s = ShootState;
    switch (w->mode) {
    case kShootMasterStart:
        StartAct(task, 0);
        break;
    case kShootMasterFlight: {
        // Events are tested before pathFrame is raised, and by equality, so each fires on one
        // frame only. Code that skips pathFrame past a value also skips its event.
        if (s.pathFrame == kOrbitFrame) {
            ShootStartOrbitCamera(PlayerTaskWorks[0], kOrbitHeight, kOrbitDistance, kOrbitHalfTurn);
            CameraSetAreaMode(kShootOrbitCameraMode, 0);
            PlayVoice(kOrbitVoice);
        }
        const bool japanese = GetScreenSettings().language == 0;
        if (s.pathFrame == (japanese ? kLateVoiceJapanese : kLateVoiceOther)) PlayVoice(kLateVoice);
        // Reached with 100 path points left. This test comes before the hit point test, so a plane
        // that loses its last point on this very frame still gets the ending.
        if (++s.pathFrame == s.pathLength - kEndingLead) {
            CreateTask(kTaskFlagTaskWork, kSceneLevel, ShootEndingSceneAct1);
            w->userWord = kEndingFrames;
            DisablePause();
            PlayVoice(kEndingVoice);
            w->mode = kShootMasterEndingScene;
        } else if (s.hitPoints <= 0.0f) {
            w->mode = kShootMasterPlaneLost;
        }
        break;
    }
    case kShootMasterEndingScene:
        DisablePause();
        // Counts down the 900 frames set on entry; the master leaves pathFrame alone meanwhile.
        if (--w->userWord <= 0) {
            ShowResults();
            w->mode = kShootMasterResults;
        }
        break;
    case kShootMasterResults:
        DisablePause();
        break;
    case kShootMasterPlaneLost:
        // The path clock keeps running after the loss: a plane lost at frame 3000 gives 2500 more
        // frames before the stop, one lost after 5499 stops on the next call.
        if (++s.pathFrame > kLostRunOut) w->mode = kShootMasterStopped;
        break;
    default:
        break;
    }
}

void Act2(Task* task) {
    TaskWork* w = task->work;
    ShootStateRecord& s = ShootState;
    switch (w->mode) {
    case kShootMasterStart:
        StartAct(task, 1);
        break;
    case kShootMasterFlight:
        for (const TimedVoice& v : kAct2Voices)
            if (s.pathFrame == v.frame) PlayVoice(v.voice);
        if (++s.pathFrame == kTransferFrame) {
            CreateTask(kTaskFlagTaskWork, kSceneLevel, ShootTransferScene);
            w->userWord = kTransferFrames;
            w->mode = kShootMasterTransferScene;
        } else if (s.hitPoints <= 0.0f) {
            // Unlike act 1, there is no run-out: the master stops at once and pathFrame stays
            // where it is.
            w->mode = kShootMasterStopped;
        }
        break;
    case kShootMasterTransferScene:
        DisablePause();
        if (--w->userWord <= 0) w->mode = kShootMasterResume;
        break;
    // One frame that sets view, camera span and path position for the flight after the scene, with
    // model set 2. pathFrame is put back to the transfer frame, so the second flight's first step
    // goes to 5501. Pausing, held off during the scene, is allowed again.
    case kShootMasterResume:
        CameraSetViewAngle(kWideView);
        ShootSetCameraSpan(1);
        s.pathFrame = kTransferFrame;
        s.modelSet = 2;
        EnablePause();
        w->mode = kShootMasterSecondFlight;
        break;
    case kShootMasterSecondFlight:
        CameraSetViewAngle(kWideView);
        // Five points before the end, path, length and frame are swapped together, since the old
        // index would not suit the hover path. Setting fortressPhase to 1 in the same step hands
        // control to the fortress.
        if (++s.pathFrame == s.pathLength - kHoverLead) {
            w->mode = kShootMasterFortress;
            s.path = GetShootHoverPath();
            s.pathLength = kShootHoverPathLength;
            s.pathFrame = kHoverFrame;
            s.fortressPhase = 1;
            ShootSetCameraSpan(0);
        } else if (s.hitPoints <= 0.0f) {
            w->mode = kShootMasterStopped;
        }
        break;
    case kShootMasterFortress:
        CameraSetViewAngle(kNormalView);
        // The master neither advances the path nor looks at hitPoints here; only the fortress's -1
        // ends this mode. Leaving it at once keeps the results from being created twice.
        if (s.fortressPhase == -1) {
            ShowResults();
            CameraSetOrbit(PlayerTaskWorks[0], kFortressOrbitHeight, kFortressOrbitDistance,
                           kFortressOrbitFrames);
            CameraSetAreaMode(kFortressOrbitMode, 0);
            w->mode = kShootMasterResults;
        }
        break;
    case kShootMasterResults:
        DisablePause();
        break;
    default:
        break;
    }
}

} // namespace

void ShootSetFogAndClip(int32_t act) {
    const ShootViewRow& row = GetShootViewRow(act, ClipLevel);
    LevelFog = row.fog;
    StageViewSettings.skyClipNear = row.skyNear;
    // The sky's far plane is set 1000 units nearer than the table gives; a row of 6000 would yield
    // 5000.
    StageViewSettings.skyClipFar = row.skyFar - 1000.0f;
    StageViewSettings.clipNear = row.clipNear;
    StageViewSettings.clipFar = row.clipFar;
    StageViewSettings.skyScale = row.skyScale;
    SetNearFarClip(row.clipNear, row.clipFar);
}

void ShootSpawnWaves() {
    // The table follows the game level, not the act passed to StartAct, so the two must agree:
    // level 36 with act 0.
    const ShootWaveEntry* table = GetShootWaveTable(GetGameState().level == kAct1Level ? 0 : 1);
    ShootState.waveTable = table;
    int32_t n = 0;
    // A row with null points ends the table.
    for (; table[n].points != nullptr && n < kShootMaxWaves; ++n) {
        Task* t =
            CreateTask(kTaskFlagTaskWork, kWaveLevel, table[n].kind == 2 ? ShootWaveEnemyB : ShootWaveEnemyA);
        ShootState.waveSlots[n] = {t, 0};
        // A wave whose task could not be made keeps its empty slot, so slot numbers still match
        // table rows.
        if (t == nullptr) continue;
        KeepTaskPointer(&ShootState.waveSlots[n].task);
        t->work->position = {0.0f, 0.0f, 0.0f};
        // Tells the wave task its row and slot number; being a byte, it can hold at most 255.
        t->work->userByte = static_cast<uint8_t>(n);
    }
    // An empty slot closes the list. With a full table it lands at index kShootMaxWaves, so the
    // array needs one entry beyond that count.
    ShootState.waveSlots[n] = {nullptr, 0};
}

void ShootMasterAct1(Task* task) {
    CameraAllowFree(0);
    Act1(task);
    // Copied after the step, so readers of ShootState see a mode change in the frame it happens.
    ShootState.mode = task->work->mode;
}

void ShootMasterAct2(Task* task) {
    CameraAllowFree(0);
    Act2(task);
    ShootState.mode = task->work->mode;
}
