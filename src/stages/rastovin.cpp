/*
 * Steps a three-act level through its events with a control task, and draws each act's sky with a
 * separate background task. A master task creates the control task; the two hold pointers to each
 * other in user0 and each clears the other's when it ends. The control task's mode follows the
 * player's position from the road through the building run and the fall to the streets, changing
 * act on the way. The background task watches the act number by itself and loads, draws and
 * releases the texture lists. Fog, clip distances and sky scale come from tables indexed by act.
 */
#include "stages/rastovin.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/landtable.h"
#include "content/rastovin.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/gameshared.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kControlTaskLevel = 0;
constexpr int32_t kWindClass = 3;

// Music and the held ambient loops.
constexpr int32_t kMusicRoad = 48, kMusicRun = 49, kMusicStreets = 50;
constexpr int32_t kMusicDelay = 10, kRunMusicDelay = 5;
constexpr int32_t kAmbienceHigh = 963, kAmbienceStreets = 961, kAmbiencePriority = 8;

// Act 0: the change point's reach and the view angle's rule.
constexpr float kChangeRadius = 60.0f;
constexpr float kSlowSpeed = 1.38f, kFastSpeed = 6.9f, kSpeedSpan = 148.62f;
constexpr int32_t kViewAngleRest = 12743, kViewAngleWiden = 3640, kViewAngleStep = 512;

// Act 1: the run's heights and the walk on at the tower's foot.
constexpr float kRunStartX = 0.0f;
constexpr float kAutoMoveX = 20.0f, kAutoMoveZ = 0.0f;
// These are passed from top to bottom during the run, so their falling order matters: the music
// starts at 25, automatic control ends at -130 and the run ends at -150.
constexpr float kRunMusicHeight = 25.0f, kRunReleaseHeight = -130.0f, kRunEndHeight = -150.0f;
constexpr float kFallEndHeight = -18800.0f;
constexpr float kLandedX = 230.0f, kAct2X = 280.0f;
constexpr float kPushX = 1.4f, kPushY = -2.0f;
constexpr int32_t kActionRun = 43, kActionRelease = 24;

// The background: three modes per act; below this height act 1 draws no sky or city.
enum : uint8_t { kBgSetup = 0, kBgRunning = 1, kBgLeaving = 2, kBgModesPerAct = 3 };
// Background modes are the act times three plus the phase: 4 is act 1 running, and 8, the last, is
// act 2 leaving.
constexpr uint8_t kBgLastMode = 8;
constexpr uint32_t kCtrlSet = 0x2, kCtrlClear = 0x40;
constexpr float kCityHideHeight = -10400.0f;
constexpr float kCityDepth = -10000.0f, kCityParallax = 0.2f;
constexpr int32_t kAct2TopColour = 0x001040, kAct2MidColour = 0x401074, kAct2LowColour = 0x807474;

// The draw rows per act and detail level.
struct ClipPair {
    float nearClip, farClip;
};
constexpr float kSkyFarMargin = 1000.0f;
// Indexed by act, then by detail level. Only act 0's lowest detail differs within its row, with
// the fog ending at 3000 instead of 3302.
constexpr LevelFogRecord kFog[kRastovinActs][3] = {
    {{249.0f, 3302.0f, 0xFF111111u, 1}, {249.0f, 3302.0f, 0xFF111111u, 1}, {249.0f, 3000.0f, 0xFF111111u, 1}},
    {{227.0f, 6008.0f, 0xFF171A1Cu, 1}, {227.0f, 6008.0f, 0xFF171A1Cu, 1}, {227.0f, 6008.0f, 0xFF171A1Cu, 1}},
    {{200.0f, 2149.0f, 0xFF8D97B4u, 1}, {200.0f, 2149.0f, 0xFF8D97B4u, 1}, {200.0f, 2149.0f, 0xFF8D97B4u, 1}},
};
constexpr ClipPair kSkyClip[kRastovinActs] = {{-1.0f, -65535.0f}, {-1.0f, -65535.0f}, {-1.0f, -2700.0f}};
constexpr ClipPair kStageClip[kRastovinActs][3] = {
    {{-1.0f, -6400.0f}, {-1.0f, -2500.0f}, {-1.0f, -1000.0f}},
    {{-1.0f, -8000.0f}, {-1.0f, -4000.0f}, {-1.0f, -2000.0f}},
    {{-1.0f, -2550.0f}, {-1.0f, -2000.0f}, {-1.0f, -1000.0f}},
};
constexpr VECTOR kSkyScale[kRastovinActs] = {
    {8.51027f, 8.51027f, 8.51027f}, {1.0f, 1.0f, 1.0f}, {1.22f, 1.22f, 1.22f}};

int32_t CurrentAct() {
    // An act outside the table falls back to 0, so the result can index the per-act rows.
    const int32_t act = GetGameState().act;
    return act >= 0 && act < kRastovinActs ? act : 0;
}

int32_t Detail() {
    return ClipLevel < 0 ? 0 : ClipLevel > 2 ? 2 : ClipLevel;
}

// In the master's work this is the control task, in the control's work the master; null means the
// other one is gone or not yet made.
Task* LinkedTask(Task* task) {
    return static_cast<Task*>(task->work->user0.p);
}

// The act change of both triggers, always in this order.
void ChangeToNextAct(TaskWork* player) {
    FreeBGMTask();
    StageChangeToNextAct(player);
}

void HoldAmbience(int32_t id) {
    PlaySEHeld(id, nullptr, kAmbiencePriority, 0);
}

void SkyClip() {
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
}
void StageClip() {
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
}

// Pushes a matrix at the camera scaled by the sky scale; the caller pops it.
void PushSkyMatrix() {
    // Reads the camera without a null test, so callers must check it first, as
    // RastovinBackgroundDisplay does. Scaling after the translation enlarges the sky about the
    // camera, so it keeps its distance wherever the camera goes.
    const VECTOR& at = CameraTaskWork->position;
    const VECTOR& s = StageViewSettings.skyScale;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    hxScale(nullptr, s.x, s.y, s.z);
}

void LoadSkyLists(int32_t first, int32_t second) {
    const RastovinSkyArt& art = GetRastovinSkyArt();
    static constexpr const char* kNames[4] = {"bg_rastovin", "bg_rastovin01", "bg_rastovin02",
                                              "bg_rastovin03"};
    // The same index picks the name and the list, so both must stay in step; a negative index
    // means there is nothing to load.
    if (first >= 0) LoadPvm(kNames[first], art.lists[first]);
    if (second >= 0) LoadPvm(kNames[second], art.lists[second]);
}

} // namespace

void RastovinMasterExec(Task* task) {
    TaskWork* w = task->work;
    // Tested on every run, so a control task that failed to be created, or that ended and cleared
    // the link, is made again.
    if (LinkedTask(task) == nullptr) {
        Task* control = CreateTask(kTaskFlagTaskWork, kControlTaskLevel, RastovinControlExec);
        if (control != nullptr) {
            control->work->user0.p = task;
            w->user0.p = control;
            task->destructor = RastovinMasterDestructor;
        }
    }
    if (GetGameState().act == 2 && w->mode != kRastovinMasterCarsLoaded) {
        // The mode doubles as a loaded mark: it keeps the car textures from being loaded again
        // each frame and tells the destructor that there is a list to release.
        w->mode = kRastovinMasterCarsLoaded;
        FreeBGMTask();
        LoadPvm("RASTOVIN_CAR", GetRastovinSkyArt().carList);
    }
}

void RastovinMasterDestructor(Task* task) {
    if (Task* control = LinkedTask(task)) {
        // Both links are cleared before the control task is freed, so its own destructor finds no
        // master and does not write into work that is being torn down.
        control->work->user0.p = nullptr;
        task->work->user0.p = nullptr;
        FreeTask(control);
    }
    if (task->work->mode == kRastovinMasterCarsLoaded) ReleaseTexList(GetRastovinSkyArt().carList);
}

void RastovinControlDestructor(Task* task) {
    if (Task* master = LinkedTask(task)) master->work->user0.p = nullptr;
}

void RastovinControlExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork* player = PlayerTaskWorks[0];
    switch (w->mode) {
    case kRastovinControlSetup:
        RastovinActSetup(task);
        break;
    case kRastovinControlAct0:
        SetRastovinViewAngle();
        RastovinAct0Check(task);
        break;
    case kRastovinControlRoof:
        CameraAllowFree(0);
        if (player != nullptr && player->position.x >= kRunStartX) {
            w->mode = kRastovinControlRun;
            DisablePlayerControl(0);
            // The frame counter for RastovinBuildingRun must start from 0 here, as the automatic
            // move is tied to an exact frame.
            w->userWord = 0;
        }
        break;
    case kRastovinControlRun:
        RastovinBuildingRun(task);
        break;
    case kRastovinControlFall:
        RastovinFallCheck(task);
        break;
    // Two separate points follow the landing: from x 230 the free camera is allowed, and from x
    // 280 act 2 begins.
    case kRastovinControlLanded:
        if (player != nullptr && player->position.x >= kLandedX) w->mode = kRastovinControlToStreet;
        break;
    case kRastovinControlToStreet:
        CameraAllowFree(1);
        RastovinAct2Check(task);
        break;
    case kRastovinControlAct2:
        SetRastovinLandGroups();
        break;
    default:
        break;
    }
}

void RastovinActSetup(Task* task) {
    TaskWork* w = task->work;
    CameraSuspendFree();
    task->destructor = RastovinControlDestructor;
    // The first mode is chosen from the current act, so starting directly in a later act skips the
    // earlier triggers. Act 1 starts no music here; the run does that further down.
    switch (GetGameState().act) {
    case 0:
        // Character 2's race vehicle keeps its textures through the holder the race's set-up makes.
        w->mode = kRastovinControlAct0;
        WindStart(kWindClass, nullptr);
        HoldAmbience(kAmbienceHigh);
        StartDelayedBGM(kMusicRoad, kMusicDelay);
        break;
    case 1:
        w->mode = kRastovinControlRoof;
        WindStart(kWindClass, nullptr);
        HoldAmbience(kAmbienceHigh);
        break;
    default:
        w->mode = kRastovinControlAct2;
        HoldAmbience(kAmbienceStreets);
        StartDelayedBGM(kMusicStreets, kMusicDelay);
        break;
    }
}

void RastovinAct0Check(Task* task) {
    TaskWork* player = PlayerTaskWorks[0];
    if (player == nullptr || GetCurrentCharacter() != kCharacterTorvo) return;
    const VECTOR& p = player->position;
    const VECTOR& c = kRastovinAct0Change;
    const float dx = p.x - c.x, dy = p.y - c.y, dz = p.z - c.z;
    // Written as a negated "closer than" so that a NaN distance also counts as not there.
    if (!(std::sqrt(dx * dx + dy * dy + dz * dz) < kChangeRadius)) return;
    // Goes straight to the roof mode without a new set-up, so what act 1's set-up would hold has
    // to be requested here: the ambience is held again after the change of act.
    task->work->mode = kRastovinControlRoof;
    ChangeToNextAct(player);
    HoldAmbience(kAmbienceHigh);
}

void RastovinBuildingRun(Task* task) {
    TaskWork* w = task->work;
    TaskWork* player = PlayerTaskWorks[0];
    // The frame is read before it is raised, so the first call sees 0. The counter stops at
    // INT16_MAX; wrapping round would bring it past the automatic move's frame a second time.
    const int32_t frame = w->userWord;
    if (w->userWord < INT16_MAX) ++w->userWord;
    if (player == nullptr) return;
    if (frame == kRastovinAutoMoveFrame && (player->flags & kTaskWorkGroundMask) != 0)
        SetPlayerAutoMove(0, kAutoMoveX, kAutoMoveZ);
    const float y = player->position.y;
    // The flag is needed because the player stays below this height for the rest of the run;
    // without it the music would restart every frame.
    if (y <= kRunMusicHeight && (w->flags & kRastovinRunMusicStarted) == 0) {
        w->flags |= kRastovinRunMusicStarted;
        StartDelayedBGM(kMusicRun, kRunMusicDelay);
    }
    // The lower height is tested first, since a player at or below -150 is also below -130 and
    // would otherwise never leave this mode.
    if (y <= kRunEndHeight) {
        ForcePlayerAction(0, kActionRun);
        EnablePlayerControl(0);
        w->mode = kRastovinControlFall;
    } else if (y <= kRunReleaseHeight) {
        EndPlayerAutoControl(0);
    }
}

void RastovinFallCheck(Task* task) {
    TaskWork* player = PlayerTaskWorks[0];
    if (player == nullptr || !(player->position.y <= kFallEndHeight)) return;
    ForcePlayerAction(0, kActionRelease);
    const MotionWork* motion = PlayerMotionWorks[0];
    // Replaces the x and y speeds but passes the current z speed back in, so sideways drift
    // survives the push; without motion work it is 0.
    SetPlayerVelocity(0, kPushX, kPushY, motion != nullptr ? motion->speed.z : 0.0f);
    task->work->mode = kRastovinControlLanded;
    WindStop();
}

void RastovinAct2Check(Task* task) {
    TaskWork* player = PlayerTaskWorks[0];
    if (player == nullptr || !(player->position.x >= kAct2X)) return;
    task->work->mode = kRastovinControlAct2;
    ChangeToNextAct(player);
    HoldAmbience(kAmbienceStreets);
    // Has to follow ChangeToNextAct, which frees the music task and would take newly requested
    // music with it.
    StartDelayedBGM(kMusicStreets, kMusicDelay);
}

int32_t RastovinViewAngleTarget(float speed) {
    float f = 0.0f;
    if (speed >= kFastSpeed)
        f = 1.0f;
    else if (speed > kSlowSpeed)
        f = (speed - kSlowSpeed) / kSpeedSpan;
    // The square root makes the view widen quickly at first. Speeds up to 1.38 give 12743, 5.0
    // gives 13311, and 6.9 or more gives the full 16383.
    return kViewAngleRest + static_cast<int32_t>(static_cast<float>(kViewAngleWiden) * std::sqrt(f));
}

void SetRastovinViewAngle() {
    const PlayerWork* pw = PlayerWorks[0];
    const float speed = pw != nullptr ? pw->localSpeed.x : 0.0f;
    // The target is approached through AdjustAngle with a step of 512, not set outright, so a jump
    // in speed does not become a jump in the picture.
    CameraSetViewAngle(AdjustAngle(CameraGetViewAngle(), RastovinViewAngleTarget(speed), kViewAngleStep));
}

uint32_t RastovinLandGroupMask(float x, float z) {
    // The first match wins, and x is tested before z: x -700 with z -1200 gives 55, not 21. The
    // limits themselves belong to the next test, so x of exactly -600 is decided by z.
    if (x < -1500.0f) return 6;
    if (x < -600.0f) return 55;
    if (z < -1180.0f) return 21;
    if (z < -1000.0f) return 61;
    if (z < -570.0f) return 45;
    return 41;
}

void SetRastovinLandGroups() {
    // Without a camera the mask from the last call stays in force.
    if (CameraTaskWork == nullptr) return;
    LandGroupMask = RastovinLandGroupMask(CameraTaskWork->position.x, CameraTaskWork->position.z);
}

void SetRastovinActDrawParams() {
    const int32_t act = CurrentAct(), detail = Detail();
    LevelFog = kFog[act][detail];
    StageViewSettings.skyClipNear = kSkyClip[act].nearClip;
    // Clip distances are negative, so subtracting the margin moves the far plane outwards: act 2's
    // -2700 becomes -3700.
    StageViewSettings.skyClipFar = kSkyClip[act].farClip - kSkyFarMargin;
    StageViewSettings.clipNear = kStageClip[act][detail].nearClip;
    StageViewSettings.clipFar = kStageClip[act][detail].farClip;
    StageViewSettings.skyScale = kSkyScale[act];
}

void RastovinBackgroundInit(Task* task) {
    task->exec = RastovinBackgroundExec;
    task->display = RastovinBackgroundDisplay;
    task->destructor = RastovinBackgroundRelease;
}

void RastovinBackgroundExec(Task* task) {
    const GameStateWords& gs = GetGameState();
    if (gs.level != kRastovinLevel) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    // Changing act takes two frames. Going from act 0 to 1, running mode 1 becomes 2 and the
    // display releases the lists and returns to 0; on the next frame 0 still does not match act 1,
    // so the mode becomes 3 and the new lists are loaded.
    if (w->mode <= kBgLastMode && w->mode / kBgModesPerAct != gs.act) {
        if (w->mode % kBgModesPerAct == kBgRunning)
            ++w->mode;
        else if (w->mode % kBgModesPerAct == kBgSetup)
            w->mode = static_cast<uint8_t>(CurrentAct() * kBgModesPerAct);
    }
    RastovinBackgroundDisplay(task);
}

void RastovinBackgroundDisplay(Task* task) {
    // Without a camera nothing below runs, including loading and releasing; the mode simply waits.
    if (CameraTaskWork == nullptr) return;
    TaskWork* w = task->work;
    const RastovinSkyArt& art = GetRastovinSkyArt();
    // The saved flags are put back after the switch, so every case must end in break; a return
    // inside it would leak the sky's settings into later drawing.
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags((saved | kCtrlSet) & ~kCtrlClear);
    switch (w->mode) {
    case kBgAct0SetUp:
        SetBackgroundColor(0, 0, 0);
        LoadSkyLists(0, 1);
        SetRastovinActDrawParams();
        SuspendFog();
        w->mode = kBgAct0Draw;
        [[fallthrough]];
    case kBgAct0Draw:
        SuspendFog();
        SkyClip();
        PushSkyMatrix();
        SetTexList(art.lists[0]);
        DrawObject(art.sky);
        SetTexList(art.lists[1]);
        DrawObject(art.skyAct0);
        hxPopMatrix1();
        StageClip();
        RestoreFog();
        break;
    case kBgAct1SetUp:
        SetBackgroundColor(0, 0, 0);
        LoadSkyLists(0, 2);
        SetRastovinActDrawParams();
        RestoreFog();
        w->mode = kBgAct1Draw;
        break;
    case kBgAct1Draw: {
        RunChildTasks(task);
        SuspendFog();
        SkyClip();
        const TaskWork* player = PlayerTaskWorks[0];
        // Tests the player's height, not the camera's. Below it, or without a player, neither sky
        // nor city is drawn, but the child tasks have already run.
        if (player != nullptr && player->position.y > kCityHideHeight) {
            PushSkyMatrix();
            SetTexList(art.lists[0]);
            DrawObject(art.sky);
            // Moves the city on top of the sky's matrix, which is why the sky is drawn first. The
            // city follows a fifth of the fall: with the camera at 0 it lies 10000 below, at
            // -10000 only 8000, so it seems to come nearer slowly.
            hxTranslate(nullptr, 0.0f, kCityDepth - kCityParallax * CameraTaskWork->position.y, 0.0f);
            SetTexList(art.lists[2]);
            DrawObject(art.city);
            hxPopMatrix1();
        }
        StageClip();
        RestoreFog();
        break;
    }
    case kBgAct2SetUp:
        SetBackgroundColor(kAct2TopColour, kAct2MidColour, kAct2LowColour);
        SetRastovinActDrawParams();
        RestoreFog();
        LoadSkyLists(3, -1);
        w->mode = kBgAct2Draw;
        break;
    case kBgAct2Draw:
        SkyClip();
        SetTexList(art.lists[3]);
        SuspendFog();
        PushSkyMatrix();
        DrawObject(art.skyAct2);
        hxPopMatrix1();
        RestoreFog();
        StageClip();
        break;
    case kBgAct0Leave:
    case kBgAct1Leave:
    case kBgAct2Leave:
        // Must come before the mode is reset, because the release decides from the mode which
        // lists are loaded.
        RastovinBackgroundRelease(task);
        w->mode = kBgAct0SetUp;
        break;
    default:
        break;
    }
    hxSetControlFlags(saved);
}

void RastovinBackgroundRelease(Task* task) {
    // Set-up modes 0, 3 and 6 own no lists and release none. As this is also the task's
    // destructor, the reset to mode 0 after leaving an act keeps the same lists from being
    // released twice.
    const uint8_t mode = task->work->mode;
    const RastovinSkyArt& art = GetRastovinSkyArt();
    if (mode == 1 || mode == 2) {
        ReleaseTexList(art.lists[0]);
        ReleaseTexList(art.lists[1]);
    }
    if (mode == 4 || mode == 5) {
        ReleaseTexList(art.lists[0]);
        ReleaseTexList(art.lists[2]);
    }
    if (mode == 7 || mode == 8) ReleaseTexList(art.lists[3]);
    SuspendFog();
}

void PushRastovinObjectMatrix(const TaskWork* w) {
    SetTexList(GetRastovinObjectArt().list);
    // The matrix stays pushed on return, so each call needs a matching pop by the caller. Only the
    // position is applied; any turn is left to the caller.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
}
