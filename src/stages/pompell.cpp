/*
 * Runs the level through a master task, a background task and a texture task. The master is a
 * state machine on its work mode: it sets up the current act once, then watches player 1's
 * distance to a trigger point and moves the mode, and where needed the act. The background task
 * takes no call from the master; it compares the game state's act with its own mode and reloads
 * StageViewSettings, which the sky drawing then reads. Fog and land groups follow the master's
 * mode instead, because act 1 has two modes with different needs.
 */
#include "stages/pompell.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/landcollision.h"
#include "collision/landtable.h"
#include "content/pompell.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "music.h"
#include "objects/cartride.h"
#include "player/kipopartner.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "stages/mirror.h"
#include "stages/tolvisk.h"
#include "task.h"

namespace {

constexpr float kRideGatherRange = 2000.0f;
constexpr int32_t kAmbiencePriority = 8;
constexpr int16_t kMusicDelay = 10, kMusicDelayAfterRide = 1;
constexpr int32_t kBarrelFuseLoop = 959;
constexpr float kEntryStartRadius = 100.0f;
constexpr float kTriggerRadius = 50.0f;
constexpr float kHallExitRadius = 36.06f;

// The texture animation task: level 1, TaskWork and the fourth work record the animation steps.
constexpr uint16_t kAnimTaskFlags = kTaskFlagTaskWork | kTaskFlagWork4;
constexpr int32_t kAnimTaskLevel = 1;
enum : uint8_t { kAnimStart = 0, kAnimRunning = 1 };

// Act 0's lamps blink with bit 3 of the frame counter (every 8 frames).
constexpr uint32_t kBlinkBit = 3;
// Each is the first of a pair: the blink bit is added to it, so the lamps show 23 or 24 and 21 or
// 22.
constexpr uint32_t kBlinkTextureA = 23, kBlinkTextureB = 21;
constexpr uint32_t kGlowAttribute = 0x100000;

// The background task's modes: three per act (set-up, running, leaving).
enum : uint8_t { kBgSetup = 0, kBgRunning = 1, kBgLeaving = 2, kBgModesPerAct = 3 };
constexpr uint8_t kBgLastMode = 8;
constexpr uint32_t kCtrlClear = 0x40;

// The land draw groups.
constexpr uint32_t kAllGroups = 15;

// Both distances are negative, so a far plane is moved further away by subtracting.
struct ClipPair {
    float nearClip, farClip;
};
constexpr float kSkyFarMargin = 1000.0f;
constexpr ClipPair kSkyClip[kPompellActs] = {{-1.0f, -7100.0f}, {-1.0f, -12000.0f}, {-1.0f, -6000.0f}};
// Rows are acts, columns the value of Detail(). A higher level sees less far, except in act 1,
// where the three are equal.
constexpr ClipPair kStageClip[kPompellActs][3] = {
    {{-1.0f, -7000.0f}, {-1.0f, -3000.0f}, {-1.0f, -1000.0f}},
    {{-1.0f, -2600.0f}, {-1.0f, -2600.0f}, {-1.0f, -2600.0f}},
    {{-1.0f, -1050.0f}, {-1.0f, -800.0f}, {-1.0f, -400.0f}},
};
constexpr VECTOR kSkyScale[kPompellActs] = {{1.04f, 1.04f, 1.04f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}};

// The fog of master modes 1 to 4 by detail level.
constexpr LevelFogRecord kFog[4][3] = {
    {{-4.0f, -7000.0f, 0xFF060606u, 1}, {-4.0f, -3000.0f, 0xFF060606u, 1}, {-4.0f, -2110.0f, 0xFF060606u, 1}},
    {{-254.0f, -5675.0f, 0xFFA1A13Cu, 1},
     {-1070.0f, -4000.0f, 0xFFA1A13Cu, 1},
     {-4.0f, -4000.0f, 0xFFA1A13Cu, 1}},
    {{-1070.0f, -4230.0f, 0xFF381818u, 1},
     {-1070.0f, -4230.0f, 0xFF381818u, 1},
     {-500.0f, -1500.0f, 0xFF381818u, 1}},
    {{-100.0f, -2000.0f, 0xFF672F5Fu, 1},
     {-100.0f, -800.0f, 0xFF000000u, 1},
     {-100.0f, -400.0f, 0xFF000000u, 1}},
};

// The one reflection task of player 1 (the hall may be entered more than once).
Task* g_playerReflection = nullptr;

// Clamps ClipLevel to 0-2 because the result indexes the three columns of the clip and fog tables;
// -1 gives 0 and 5 gives 2.
int32_t Detail() {
    return ClipLevel < 0 ? 0 : ClipLevel > 2 ? 2 : ClipLevel;
}

// An act outside the tables counts as act 0, so the result can index the per-act arrays directly.
int32_t CurrentAct() {
    const int32_t act = GetGameState().act;
    return act >= 0 && act < kPompellActs ? act : 0;
}

// Height counts as well as ground distance, and a distance equal to the radius is still outside.
// Without a player the answer is false, so no trigger fires.
bool Within(const TaskWork* player, const VECTOR& point, float radius) {
    if (player == nullptr) return false;
    const float dx = player->position.x - point.x, dy = player->position.y - point.y,
                dz = player->position.z - point.z;
    return hxSignedSqrt(dx * dx + dy * dy + dz * dz) < radius;
}

// The act change of the three triggers, always in this order.
void ChangeActBy(int32_t n) {
    // The old music task is freed first, and the callers start the new act's music only after this
    // function returns. The argument is a step, not an act number: 1 goes on, -1 goes back.
    FreeBGMTask();
    ChangeLandTableAct(n);
    AdvanceSetLayoutAct(n);
    CameraChangeAct(n);
    ChangeAct(n);
}

void CreateTextureAnimTask() {
    CreateTask(kAnimTaskFlags, kAnimTaskLevel, PompellTextureAnimExec);
}

void EnterMirrorHall() {
    // Emptying the table first keeps a second visit from adding the same planes twice.
    ClearMirrorPlanes();
    AddMirrorPlanes(kPompellMirrorPlanes, GetPompellMirrorTable());
    // Leaving the hall clears the planes but not this pointer, so on re-entry the old reflection
    // may still be running. A new one is made only if there was none or the old task is dead.
    if (g_playerReflection == nullptr || IsTaskLive(g_playerReflection) == 0) {
        KeepTaskPointer(&g_playerReflection);
        g_playerReflection = CreatePlayerMirrorReflection();
    }
}

void SetMaterialTexture(MATERIAL* m, uint32_t texture) {
    // Replaces the low 16 bits and keeps the high ones: 0x00050017 with texture 24 becomes
    // 0x00050018. The number must fit in 16 bits, as it is not masked.
    if (m != nullptr) m->texture = (m->texture & 0xFFFF0000u) | texture;
}

// Installed as the master's destructor, so the wide range set for the cart ride does not outlast a
// master that is destroyed during the ride.
void ReleasePompellMaster(Task*) {
    ResetLandGatherRange();
}

// The sky is drawn around the camera, so the player never gets nearer to it. Fog is off meanwhile,
// since the sky reaches past the fog's far end: in act 0 its clip goes to -8100 and the fog ends
// at -7000 or nearer. Needs a camera task and filled StageViewSettings.
void DrawSky() {
    const VECTOR& s = StageViewSettings.skyScale;
    const VECTOR& at = CameraTaskWork->position;
    SuspendFog();
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
    SetTexList(GetPompellSkyTexList());
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    hxScale(nullptr, s.x, s.y, s.z);
    DrawObjectClip(GetPompellSkyObject(), GetMaxScale(s.x, s.y, s.z));
    hxPopMatrix1();
    // The stage's own clip must come back before anything else is drawn, or the land would use the
    // sky's far plane.
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
    RestoreFog();
}

} // namespace

void PompellMasterExec(Task* task) {
    // A check that changes the mode takes effect on the next run, so on the trigger frame the
    // camera permission is still that of the old mode.
    switch (task->work->mode) {
    case kPompellSetup:
        CameraAllowFree(1);
        PompellActSetup(task);
        task->destructor = ReleasePompellMaster;
        break;
    case kPompellCartRide:
        CameraAllowFree(0);
        PompellCartRideCheck(task);
        break;
    case kPompellParkEntry:
        CameraAllowFree(0);
        PompellParkEntryCheck(task);
        break;
    case kPompellPark:
        CameraAllowFree(1);
        PompellParkCheck(task);
        break;
    case kPompellMirrorHall:
        CameraAllowFree(0);
        PompellMirrorHallCheck(task);
        break;
    case kPompellIdle:
        ResetLandGatherRange();
        break;
    default:
        break;
    }
}

void PompellActSetup(Task* task) {
    TaskWork* w = task->work;
    const GameStateWords& gs = GetGameState();
    CameraSuspendFree();
    // Runs once per master task, since no check returns to the set-up mode. The act changes during
    // play must therefore repeat the parts of this set-up that they need.
    switch (gs.act) {
    case 0:
        w->mode = kPompellCartRide;
        InitCartRide();
        SetLandGatherRange(kRideGatherRange);
        StartDelayedBGM(kPompellMusicRide, kMusicDelay);
        PlaySEHeld(kPompellRideAmbience, nullptr, kAmbiencePriority, 0);
        break;
    case 1:
        // Characters other than 0, 5 and 7 do not play the park; they get the park proper too.
        w->mode = kPompellPark;
        if (gs.character == kCharacterTorvo) {
            // Only a start close to the platform plays the entry; a start elsewhere in the act
            // goes straight to the park.
            if (Within(PlayerTaskWorks[0], kPompellEntryStart, kEntryStartRadius)) {
                w->mode = kPompellParkEntry;
                SuspendRivalRace();
            } else {
                ResumeRivalRace();
            }
        }
        CreateTextureAnimTask();
        StartDelayedBGM(kPompellMusicPark, kMusicDelay);
        break;
    case 2:
        w->mode = kPompellMirrorHall;
        EnterMirrorHall();
        StartDelayedBGM(kPompellMusicHall, kMusicDelay);
        break;
    default:
        w->mode = kPompellIdle;
        break;
    }
    // Comes last because the switch has just chosen the mode. The idle mode has no fog row and is
    // ignored by the callee.
    SetPompellFogEntry(w->mode);
}

void PompellCartRideCheck(Task* task) {
    // The four lamps change in step: frame 20 gives 20 >> 3 = 2, bit 0, textures 23 and 21; frame
    // 27 gives 3, bit 1, textures 24 and 22.
    const uint32_t b = (GetMainLoopBlock().frameCounter >> kBlinkBit) & 1u;
    SetMaterialTexture(GetPompellBlinkMaterial(0), kBlinkTextureA + b);
    SetMaterialTexture(GetPompellBlinkMaterial(1), kBlinkTextureA + b);
    SetMaterialTexture(GetPompellBlinkMaterial(2), kBlinkTextureB + b);
    SetMaterialTexture(GetPompellBlinkMaterial(3), kBlinkTextureB + b);
    TaskWork* player = PlayerTaskWorks[0];
    if (!Within(player, kPompellRideEnd, kTriggerRadius)) return;
    // Arriving by cart leads to the entry without the character and distance tests of
    // PompellActSetup.
    task->work->mode = kPompellParkEntry;
    ChangeActBy(1);
    SetPlayerStartPosition(player);
    ResetLandGatherRange();
    SuspendRivalRace();
    // Must follow the act change, because the texture task deletes itself when it runs in an act
    // other than 1.
    CreateTextureAnimTask();
    StartDelayedBGM(kPompellMusicPark, kMusicDelayAfterRide);
    SetPompellFogEntry(kPompellParkEntry);
}

void PompellParkEntryCheck(Task* task) {
    // Runs before the trigger test, so the frame that ends the entry still uses the entry's group
    // rules.
    SetPompellLandGroups(task->work);
    if (!Within(PlayerTaskWorks[0], kPompellEntryEnd, kTriggerRadius)) return;
    task->work->mode = kPompellPark;
    ResumeRivalRace();
    SetPompellFogEntry(kPompellPark);
}

void PompellParkCheck(Task* task) {
    // The bit is set again on each run; OR makes the repeat harmless. A missing model or one
    // without materials is skipped.
    for (int32_t i = 0; i < 2; ++i)
        if (MODEL* m = GetPompellGlowModel(i); m != nullptr && m->materialCount > 0)
            m->materials[0].attrFlags |= kGlowAttribute;
    SetPompellLandGroups(task->work);
    if (GetGameState().character != kCharacterLirra) return;
    if (!Within(PlayerTaskWorks[0], kPompellHallDoor, kTriggerRadius)) return;
    task->work->mode = kPompellMirrorHall;
    ChangeActBy(1);
    SetPompellFogEntry(kPompellMirrorHall);
    EnterMirrorHall();
    StartDelayedBGM(kPompellMusicHall, kMusicDelay);
    // The loop is stopped by its number here so that it does not carry on into the hall.
    StopSE(kBarrelFuseLoop);
}

void PompellMirrorHallCheck(Task* task) {
    if (!Within(PlayerTaskWorks[0], kPompellHallExit, kHallExitRadius)) return;
    task->work->mode = kPompellPark;
    ChangeActBy(-1);
    ClearMirrorPlanes();
    SetPompellFogEntry(kPompellPark);
    StartDelayedBGM(kPompellMusicPark, kMusicDelay);
}

void PompellBackgroundInit(Task* task) {
    task->exec = PompellBackgroundExec;
    task->display = PompellBackgroundDisplay;
    task->destructor = EmptyFunction;
}

void PompellBackgroundExec(Task* task) {
    const GameStateWords& gs = GetGameState();
    if (gs.level != kPompellLevel) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    // The mode holds both act and phase: mode / 3 is the act, mode % 3 the phase. On a change from
    // act 0 to 1, running mode 1 becomes 2 (leaving), and the display turns that into 0. On the
    // next run mode 0 is in set-up, so it becomes 1 x 3 = 3 and act 1 starts. No sky is drawn on
    // the leaving frame.
    if (w->mode <= kBgLastMode && w->mode / kBgModesPerAct != gs.act) {
        if (w->mode % kBgModesPerAct == kBgRunning)
            ++w->mode;
        else if (w->mode % kBgModesPerAct == kBgSetup)
            w->mode = static_cast<uint8_t>(gs.act * kBgModesPerAct);
    }
    PompellBackgroundDisplay(task);
}

void PompellBackgroundDisplay(Task* task) {
    // Without a camera the phase does not advance either, so the set-up waits until there is one.
    if (CameraTaskWork == nullptr) return;
    TaskWork* w = task->work;
    if (w->mode > kBgLastMode) {
        DestroyTask(task);
        return;
    }
    // The flags are saved after the early returns, so each path from here on reaches the restore
    // at the end.
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(saved & ~kCtrlClear);
    switch (w->mode % kBgModesPerAct) {
    case kBgSetup:
        SetBackgroundColor(0, 0, 0);
        // Must run before the fall-through, as DrawSky reads these values in the same frame.
        SetPompellActDrawParams();
        ++w->mode;
        [[fallthrough]];
    case kBgRunning:
        RunChildTasks(task);
        // Act 2 has no sky, so only the stage clip is set, which DrawSky otherwise does at its
        // end.
        if (w->mode / kBgModesPerAct == 2)
            SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
        else
            DrawSky();
        break;
    case kBgLeaving:
        w->mode = 0;
        break;
    default:
        break;
    }
    hxSetControlFlags(saved);
}

void SetPompellActDrawParams() {
    const int32_t act = CurrentAct();
    const ClipPair& stage = kStageClip[act][Detail()];
    StageViewSettings.skyClipNear = kSkyClip[act].nearClip;
    // The margin widens the far plane: in act 0, -7100 - 1000 = -8100.
    StageViewSettings.skyClipFar = kSkyClip[act].farClip - kSkyFarMargin;
    StageViewSettings.clipNear = stage.nearClip;
    StageViewSettings.clipFar = stage.farClip;
    StageViewSettings.skyScale = kSkyScale[act];
}

void SetPompellFogEntry(int32_t mode) {
    if (mode < kPompellCartRide || mode > kPompellMirrorHall) return;
    // Mode 1 is row 0, so mode 3 at detail 2 reads kFog[2][2], from -500 to -1500. RestoreFog must
    // come after the copy to apply the new values.
    LevelFog = kFog[mode - kPompellCartRide][Detail()];
    RestoreFog();
}

void SetPompellLandGroups(const TaskWork* master) {
    if (CameraTaskWork == nullptr) return;
    const VECTOR& c = CameraTaskWork->position;
    // Each bit is one land group, and groups out of the camera's reach are dropped. The plain
    // assignments come before the clearing steps, which would otherwise be undone. In the park at
    // z -600 and y 100: 15 becomes 13, then 13 & ~4 = 9. In the entry at z 1200: 14, then 14 & ~8
    // = 6.
    uint32_t mask = kAllGroups;
    if (master->mode == kPompellParkEntry) {
        if (c.z > 1000.0f) mask = 14;
        if (c.z < -200.0f) mask &= ~(2u | 4u);
    } else if (master->mode == kPompellPark) {
        if (c.z < -500.0f) mask = 13;
        if (c.y < 200.0f) mask &= ~4u;
    }
    if (c.z > 250.0f) mask &= ~8u;
    LandGroupMask = mask;
}

void PompellTextureAnimExec(Task* task) {
    const GameStateWords& gs = GetGameState();
    if (gs.level != kPompellLevel || gs.act != 1) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    // The first run only fills the work words that the animation reads and returns; stepping
    // starts on the next run.
    if (w->mode == kAnimStart) {
        const LandTextureAnim* rows = GetPompellTreeAnim();
        task->display = AnimatePompellTextures;
        task->destructor = EmptyFunction;
        w->user0.p = const_cast<LandTextureAnim*>(rows);
        TaskWord* words = task->work4->words;
        words[LandTexWordTexture].i = rows[0].firstTexture;
        words[LandTexWordRows].i = kPompellTreeRows;
        words[LandTexWordFrames].i = kPompellTreeFrames;
        words[LandTexWordCounter].i = 0;
        w->mode = kAnimRunning;
        return;
    }
    // Displays run only while logic stands still, so the running task steps the cycle itself.
    AnimatePompellTextures(task);
}

void AnimatePompellTextures(Task* task) {
    AnimateLandTextures(task);
}
