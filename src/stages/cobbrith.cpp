/*
 * Runs the acts of one level. A master task sets up each act's music, switches and tasks, while a
 * background task applies the clip, fog and view. Controller tasks drain the tank in act 0 and run
 * the lift ride in acts 2 and 4. They cooperate through CobbrithState: one raises a flag or level
 * there and another reads it. The controllers keep a level/act key and destroy themselves once it
 * no longer matches. CobbrithLoadHook must come before the tasks of a fresh load, because it
 * clears the remembered progress and the loaded-rows mark.
 */
#include "stages/cobbrith.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/dynamicland.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "music.h"
#include "objects/dynamite.h"
#include "objects/switches.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stages/cobbrithcargo.h"
#include "stages/cobbrithtank.h"
#include "stages/topplerocks.h"
#include "task.h"
#include "taskmode.h"

// Its fields are reset at different moments: the remembered progress by the load hook, the tank's
// levels by the act 0 setup, the box slots by the act 1 setup and the cargo flags by
// CargoStartSetup.
CobbrithStateBlock CobbrithState = {};

namespace {

constexpr int32_t kActEventSwitch = 20;
constexpr int32_t kActEvent = 217;
constexpr int32_t kDrainSwitch = 0;
constexpr int32_t kTaskLevel = 3;
constexpr uint16_t kWorkFlags = kTaskFlagTaskWork;
constexpr uint16_t kPlugFlags = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr uint16_t kPoolFlags = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr int32_t kViewAngle = 12743; // 70 degrees
constexpr uint32_t kBgControlBit = 0x40;
constexpr int32_t kDrawActs = 3;
constexpr float kBackgroundFarMargin = 1000.0f;
// The later acts have no rows and keep the view of the act played before them. Entered first (the
// debug select, or straight from another level), they take the rows of act 1, whose way leads to act 3.
constexpr int32_t kLaterActsRowsAct = 1;
constexpr int32_t kLastViewAct = 5;

// The drain.
constexpr VECTOR kDrainAt{750.0f, 65.0f, -650.0f};
// Both are amounts per frame: over 100 frames the upper pool falls by 15 while the lower water
// rises by about 12.85.
constexpr float kPoolFall = 0.15f;
constexpr float kWaterRise = 0.12848276f;

// The cargo-start controller.
constexpr int32_t kRumbleSound = 325, kRumblePriority = 1, kRumbleFrames = 2;
constexpr int32_t kRumbleFrameCount = 120, kRideFrames = 170, kParkFrames = 165;
constexpr VECTOR kParkedAt{-70.0f, 10007.0f, 3250.0f};

struct ClipPair {
    float nearClip, farClip;
};
constexpr LevelFogRecord kFog[kDrawActs] = {
    {1.0f, 2700.0f, 0xFF32837Fu, 1}, {1.0f, 1700.0f, 0xFF2020FFu, 0}, {1.0f, 1700.0f, 0xFF2020FFu, 0}};
// Indexed by act, then by the clamped ClipLevel. A higher level draws less far: act 1 goes from
// -2000 through -1500 to -1100.
constexpr ClipPair kClip[kDrawActs][3] = {
    {{-1.0f, -1500.0f}, {-1.0f, -1250.0f}, {-1.0f, -1100.0f}},
    {{-1.0f, -2000.0f}, {-1.0f, -1500.0f}, {-1.0f, -1100.0f}},
    {{-1.0f, -1350.0f}, {-1.0f, -1250.0f}, {-1.0f, -1100.0f}},
};
constexpr ClipPair kBackgroundClip[kDrawActs] = {{-1.0f, -3000.0f}, {-1.0f, -3000.0f}, {-1.0f, -2300.0f}};
constexpr VECTOR kBackgroundScale{1.0f, 1.0f, 1.0f};

// Whether an act's rows have been copied since the level's data was loaded.
bool g_rowsLoaded = false;

int32_t CurrentAct() {
    return GetGameState().act;
}

// The act must be 0 to 2, as it indexes three-row tables unchecked; callers test it or pass a
// constant.
void LoadActRows(int32_t act) {
    // Out-of-range settings use the nearest pair, so -2 reads the first and 5 the third.
    const int32_t clip = ClipLevel < 0 ? 0 : ClipLevel > 2 ? 2 : ClipLevel;
    LevelFog = kFog[act];
    StageViewSettings.clipNear = kClip[act][clip].nearClip;
    StageViewSettings.clipFar = kClip[act][clip].farClip;
    StageViewSettings.skyClipNear = kBackgroundClip[act].nearClip;
    // Distances are negative, so subtracting the margin moves the far plane outward: act 0 gets
    // -3000 - 1000 = -4000.
    StageViewSettings.skyClipFar = kBackgroundClip[act].farClip - kBackgroundFarMargin;
    StageViewSettings.skyScale = kBackgroundScale;
    g_rowsLoaded = true;
}

// The controllers' TaskWork: the level/act key in userWord, the counter in user1.

bool KeyChanged(const TaskWork* w) {
    return w->userWord != CobbrithLevelActKey();
}

// Act 4 shares the setup of act 2, cargo controller included; acts without a case create nothing.
void SetupByAct(int32_t act) {
    switch (act) {
    case 0:
        CobbrithSetupAct0();
        break;
    case 1:
        CobbrithSetupAct1();
        break;
    case 2:
    case 4:
        CobbrithSetupAct2();
        break;
    case 3:
        CobbrithSetupAct3();
        break;
    default:
        break;
    }
}

// Does the setup once per change of act, since the new act is stored as the previous one before
// the setup runs.
void ActChangeTest() {
    CobbrithStateBlock& s = CobbrithState;
    s.currentAct = static_cast<uint8_t>(CurrentAct());
    if (s.currentAct == s.previousAct) return;
    s.previousAct = s.currentAct;
    SetStageLights();
    SetupByAct(s.currentAct);
}

void StartMusic(int32_t track) {
    CreateBGMTask();
    SwitchBGM(track);
}

// Puts back what the track mode of CobbrithLevelTask remembered. It has to follow
// ResetSwitchStates, which would otherwise wipe the switch again.
void ReapplyDunmoProgress() {
    const CobbrithStateBlock& s = CobbrithState;
    if (s.rememberedSwitch0 != 0) SetSwitchState(kDrainSwitch, 1);
    if (s.rememberedDrain != 0) CobbrithState.drainFlags |= kCobbrithDrainPulled;
}

void Rumble(Task* task) {
    PlaySETimed(kRumbleSound, task, kRumblePriority, 0, kRumbleFrames);
}

void ApplyActView() {
    CobbrithSetView();
    CobbrithLoadDrawSettings();
    RestoreFog();
}

void CreateHoldTasks() {
    // The strip takes only its height from the hold point; x and z stay 0. If the task can't be
    // created, the floors and the line are still made.
    if (Task* strip = CreateTask(kWorkFlags, kTaskLevel, CargoHoldStripInit))
        strip->work->position = {0.0f, kCargoHoldPoint.y, 0.0f};
    CreateCargoHoldFloors();
    CreateTask(kWorkFlags, kTaskLevel, CargoLineInit);
}

} // namespace

// Packs level and act into one number, so level 7, act 2 gives 7 * 256 + 2 = 1794. A task that
// stored it notices a change of either with one comparison.
int16_t CobbrithLevelActKey() {
    const auto& gs = GetGameState();
    return static_cast<int16_t>(gs.level * 256 + gs.act);
}

void CobbrithLoadHook() {
    CobbrithState.rememberedSwitch0 = 0;
    CobbrithState.rememberedDrain = 0;
    g_rowsLoaded = false;
}

// Acts without rows return early, which leaves the previous view settings in force.
void CobbrithLoadDrawSettings() {
    const int32_t act = CurrentAct();
    if (act < 0 || act >= kDrawActs) return;
    LoadActRows(act);
}

void CobbrithSetView() {
    CameraSetViewAngle(kViewAngle);
    SetBackgroundColor(0, 0, 0);
}

void CobbrithSetupAct0() {
    StartMusic(kCobbrithMusicTank);
    CobbrithTankSetup();
    ResetDynamiteList();
    ResetSwitchStates();
    if (GetCurrentCharacter() == kCharacterDunmo) ReapplyDunmoProgress();
}

void CobbrithSetupAct1() {
    StartMusic(kCobbrithMusicHold);
    ResetDynamiteList();
    ClearBoxSlots();
    ResetSwitchStates();
}

void CobbrithSetupAct2() {
    StartMusic(kCobbrithMusicHold);
    ResetDynamiteList();
    ResetSwitchStates();
    CargoStartSetup();
}

void CobbrithSetupAct3() {
    StartMusic(kCobbrithMusicHold);
    ResetDynamiteList();
    ResetSwitchStates();
}

void CobbrithInitAct(Task* master) {
    CameraSuspendFree();
    const int32_t act = CurrentAct();
    // SetupByAct has no case from act 5 on, so the dynamite list is reset here instead.
    if (act >= 5)
        ResetDynamiteList();
    else
        SetupByAct(act);
    // This also ends the setup mode; CobbrithLevelTask may replace it with the switch wait
    // straight afterwards.
    master->work->mode = kCobbrithMasterRunning;
}

void CobbrithLevelTask(Task* task) {
    TaskWork* w = task->work;
    CobbrithStateBlock& s = CobbrithState;
    switch (w->mode) {
    case kCobbrithMasterSetup:
        CobbrithInitAct(task);
        // InitAct has already done this act's setup. Making both values equal lets the
        // ActChangeTest below return at once; otherwise music and tasks would be started twice.
        s.currentAct = s.previousAct = static_cast<uint8_t>(CurrentAct());
        if (CurrentAct() == 0 && GetCurrentCharacter() == kCharacterDunmo)
            w->mode = kCobbrithMasterWaitSwitch;
        ActChangeTest();
        break;
    case kCobbrithMasterRunning:
        ActChangeTest();
        break;
    case kCobbrithMasterWaitSwitch:
        // Progress from an earlier try skips the switch and the event. The drain flag is set again
        // here because TankDrainInit zeroes drainFlags when it runs, which can undo the setup's
        // own restore.
        if (s.rememberedSwitch0 != 0) {
            SetSwitchState(kDrainSwitch, 1);
            if (s.rememberedDrain != 0) s.drainFlags |= kCobbrithDrainPulled;
            w->mode = kCobbrithMasterTrack;
        } else if (GetSwitchState(kActEventSwitch) == 1) {
            // An event already seen isn't played again, but the mode still advances, and the next
            // mode moves on as soon as no event is playing.
            if (EV_CheckSeen(kActEvent) == 0) {
                EV_Load(kActEvent);
                EV_Start();
            }
            w->mode = kCobbrithMasterEvent;
        }
        break;
    case kCobbrithMasterEvent:
        if (EV_IsPlaying() != 0) break;
        // Switches only when another track is requested, so tank music already chosen isn't
        // started anew.
        if (GetRequestedBGM() != kCobbrithMusicTank) StartMusic(kCobbrithMusicTank);
        w->mode = kCobbrithMasterTrack;
        break;
    case kCobbrithMasterTrack:
        // Both marks latch: this mode sets them but never clears them, so they outlast the switch
        // and drain resets of a new act 0 setup. Any drain flag counts here, not just the pulled
        // one.
        if (GetSwitchState(kDrainSwitch) != 0) s.rememberedSwitch0 = 1;
        if (s.drainFlags != 0) s.rememberedDrain = 1;
        break;
    default:
        break;
    }
}

void CobbrithBgTask(Task* task) {
    TaskWork* w = task->work;
    // The control flags are saved first and restored at the end, so the disabled bit affects only
    // this task's work.
    SaveControlFlags();
    DisableControlFlags(kBgControlBit);
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
    const int32_t act = CurrentAct();
    if (w->mode == kTaskSetUp) {
        if (act >= 0 && act < kDrawActs)
            ApplyActView();
        else if (act >= kDrawActs && act <= kLastViewAct) {
            CobbrithSetView();
            // Without rows of this level the view would keep another level's clip, or none at all
            // (a near and far clip at one distance, which draws nothing).
            if (!g_rowsLoaded) {
                LoadActRows(kLaterActsRowsAct);
                RestoreFog();
            }
        }
        w->userByte = static_cast<uint8_t>(act);
        w->mode = kTaskRunning;
    } else if (w->mode == kTaskRunning) {
        // The stored act makes the view reload once per change. Moving on to act 3 or later only
        // updates the stored act and keeps the earlier view.
        if (act != w->userByte) {
            w->userByte = static_cast<uint8_t>(act);
            if (act >= 0 && act < kDrawActs) ApplyActView();
        }
    } else {
        DestroyTask(task);
    }
    RestoreControlFlags();
}

void CobbrithTankSetup() {
    // Level and state are reset before the tasks that share them are created.
    CobbrithState.waterLevel = kCobbrithWaterStart;
    CobbrithState.waterState = CobbrithWaterIdle;
    CreateTask(kWorkFlags, kTaskLevel, TankSurfaceInit);
    CreateTask(kWorkFlags, kTaskLevel, LowerDrainInit);
    CreateTask(kWorkFlags, kTaskLevel, TankDrainInit);
    CreateTask(kWorkFlags, kTaskLevel, DrainedTankSurfaceInit);
    CreateTankFloats();
}

void TankDrainInit(Task* task) {
    TaskWork* w = task->work;
    w->mode = kTankDrainWaiting;
    w->position = kDrainAt;
    w->userWord = CobbrithLevelActKey();
    // Cleared before the plug is created, so a pull from an earlier run can't start this drain.
    CobbrithState.drainFlags = 0;
    CreateChildTask(kPlugFlags, DrainPlugInit, task);
    CreateChildTask(kWorkFlags, DrainGrateInit, task);
    CobbrithState.upperPoolLevel = kCobbrithUpperPoolFull;
    CreateChildTask(kPoolFlags, UpperPoolSurfaceInit, task);
    task->exec = TankDrainExec;
    task->destructor = FreeChildTasksStub;
}

void TankDrainExec(Task* task) {
    TaskWork* w = task->work;
    CobbrithStateBlock& s = CobbrithState;
    if (KeyChanged(w)) {
        // Returns before RunChildTasks, so the children don't run on behalf of an act that has
        // ended.
        DestroyTask(task);
        return;
    }
    switch (w->mode) {
    case kTankDrainWaiting:
        // Both conditions are needed: a plug pulled early waits until the lower water is full.
        // Leaving this mode at once means the fall is created a single time.
        if ((s.drainFlags & kCobbrithDrainPulled) != 0 && s.waterState == CobbrithWaterLowerFull) {
            w->mode = kTankDrainRunning;
            CreateChildTask(kWorkFlags, DrainFallInit, task);
        }
        break;
    case kTankDrainRunning:
        s.upperPoolLevel -= kPoolFall;
        // The level is clamped, since steps of 0.15 can overshoot the empty mark. The lower water
        // doesn't rise on this last frame, and the done mode then leaves both levels alone.
        if (s.upperPoolLevel <= kCobbrithUpperPoolEmpty) {
            s.upperPoolLevel = kCobbrithUpperPoolEmpty;
            s.waterState = CobbrithWaterDrained;
            w->mode = kTankDrainDone;
        } else {
            s.waterLevel += kWaterRise;
        }
        break;
    default:
        break;
    }
    // The children are run from here in every mode, so they go on after the draining is done.
    RunChildTasks(task);
}

void CargoStartSetup() {
    CobbrithState.cargoActive = 0;
    // A lift switch left on would start the rumble on the first armed frame, before the player had
    // touched it.
    SetSwitchState(kCargoLiftSwitch, 0);
    CobbrithState.cargoLiftStarted = 0;
    CreateTask(kWorkFlags, kTaskLevel, CargoStartInit);
}

void CargoStartInit(Task* task) {
    TaskWork* w = task->work;
    w->mode = kCargoStartArming;
    w->userWord = CobbrithLevelActKey();
    task->exec = CargoStartExec;
    // The same function serves as exec and destructor; the test at its top tells the two calls
    // apart.
    task->destructor = CargoStartExec;
}

void CargoStartExec(Task* task) {
    TaskWork* w = task->work;
    CobbrithStateBlock& s = CobbrithState;
    if (w == nullptr) return;
    // As the destructor (the task freed by DestroyTask, by its parent or by a pool reset) it only
    // disarms: the hold's tasks end with cargo active 0, and nothing new is made while tasks are freed.
    if (RunningExecTask() != task || task->exec != CargoStartExec) {
        s.cargoActive = 0;
        return;
    }
    if (KeyChanged(w)) {
        s.cargoActive = 0;
        DestroyTask(task);
    }
    switch (w->mode) {
    case kCargoStartArming:
        if (IsPlayerInSphere(&kCargoHoldPoint, kCargoArmRadius) != 0) {
            s.cargoActive = 1;
            w->mode = kCargoStartArmed;
            CreateHoldTasks();
        }
        break;
    case kCargoStartArmed:
        // Leaving the larger area ends the controller for good: arming again takes a new task from
        // CargoStartSetup.
        if (IsPlayerInSphere(&kCargoHoldPoint, kCargoDisarmRadius) == 0) {
            s.cargoActive = 0;
            DestroyTask(task);
        }
        if (GetSwitchState(kCargoLiftSwitch) != 0) {
            // Turning the switch off uses up the press, while cargoLiftStarted keeps the fact that
            // the ride began.
            SetSwitchState(kCargoLiftSwitch, 0);
            s.cargoLiftStarted = 1;
            w->user1.i = 0;
            w->mode = kCargoStartRumble;
        }
        // The hold's far end: player 0 stays short of the line's far stop. (Held on the height instead,
        // the player would be dropped out of the hold, 6500 below, on the frame after arriving.)
        if (TaskWork* p = PlayerTaskWorks[0]; p != nullptr && p->position.z > kCargoHoldEnd)
            p->position.z = kCargoHoldEnd;
        break;
    case kCargoStartRumble:
        ++w->user1.i;
        Rumble(task);
        // The count starts at 0 and is raised before the test, so the ride begins on the 121st
        // rumble frame.
        if (w->user1.i > kRumbleFrameCount) {
            w->user1.i = 0;
            w->mode = kCargoStartRide;
            if (IsControlEnabled() != 0) DisableControl();
            CreateTask(kWorkFlags, kTaskLevel, LiftRideFadeInit);
        }
        break;
    case kCargoStartRide:
        ++w->user1.i;
        Rumble(task);
        // Counts 1 to 165 only rumble, 166 to 170 hold the player at the parking point, and 171
        // gives control back and moves the player to the ride's end. The longer limit is tested
        // first, because 171 also exceeds the parking limit.
        if (w->user1.i > kRideFrames) {
            if (IsControlEnabled() == 0) EnableControl();
            SetPlayerPosition(0, kCargoRideEnd.x, kCargoRideEnd.y, kCargoRideEnd.z);
            s.cargoActive = 0;
            DestroyTask(task);
        } else if (w->user1.i > kParkFrames) {
            SetPlayerPosition(0, kParkedAt.x, kParkedAt.y, kParkedAt.z);
        }
        break;
    default:
        break;
    }
}

void ClearBoxSlots() {
    for (int32_t& slot : CobbrithState.boxSlots)
        slot = 0;
}

// Returns the slot's stored value, not a strict 0 or 1; an index out of range counts as empty.
int32_t IsBoxSlotFilled(int32_t n) {
    return n >= 0 && n < kCobbrithBoxSlots ? CobbrithState.boxSlots[n] : 0;
}

// Registers a collision object for the task at the task's position plus the node's offset: a task
// at x 750 and a node at x 10 give 760. The node's own angle and scale are ignored in favour of
// ang and 1. Returns null, with user0 unchanged, when the node is null or no land object can be
// had.
OBJECT* CobbrithEnterLand(Task* task, const OBJECT* node, uint32_t attr, ANGLE3 ang) {
    TaskWork* w = task->work;
    OBJECT* land = node != nullptr ? AllocDynamicLand() : nullptr;
    if (land == nullptr) return nullptr;
    land->flags = node->flags;
    land->model = node->model;
    land->pos = {w->position.x + node->pos.x, w->position.y + node->pos.y, w->position.z + node->pos.z};
    land->ang = ang;
    land->scl = {1.0f, 1.0f, 1.0f};
    // Overwrites the task's user0, so a caller can't keep another value there.
    w->user0.p = land;
    AddDynamicLand(attr, task, land);
    return land;
}
