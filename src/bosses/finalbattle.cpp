/*
 * Runs a boss battle in three arenas and two phases, from the opening scenes to the stage clear.
 * Nyru7Master waits until the scenes fall quiet, frees their boss and starts Nyru7Director, a
 * state machine that owns the fighting boss, the fades and the change between camera shots and
 * play. Arena, phase, fade and other shared state live in Nyru7BattleBlock, read through B(). The
 * water floor and the background are tasks of their own that follow the player and the camera. A
 * hit that does not end the battle moves it to the next arena.
 */
#include "bosses/finalbattle.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/gamestatus.h"
#include "Advertise/hints.h"
#include "angleutil.h"
#include "bosses/bossstate.h"
#include "bosses/finalbattlepaths.h"
#include "bosses/finalboss.h"
#include "bosses/nyruservices.h"
#include "collision/camera.h"
#include "collision/cameraspecial.h"
#include "collision/camerastate.h"
#include "collision/dynamicland.h"
#include "collision/landtable.h"
#include "content/finalbattleart.h"
#include "editmode.h"
#include "event/event.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "music.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "render/draw3d.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "stageload.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

Nyru7Block Nyru7BattleBlock = {};

namespace {

// Level set-up ------------------------------------------------------------------------------------------

struct DrawRow {
    LevelFogRecord fog;
    float clipNear, clipFar;
    float backNear, backFar; // the far value as stored; kBackFarMargin comes off when applied
};
constexpr DrawRow kDrawRows[2] = {
    {{-1000.0f, 9000.0f, 0xFF708E7Cu, 1}, -1.0f, -5500.0f, -1.0f, -5600.0f},
    {{-1500.0f, 6000.0f, 0xFF3A4D46u, 1}, -1.0f, -5500.0f, -1.0f, -10000.0f},
};
// Taken off the stored far values, so -5600 is applied as -6600 and -10000 as -11000.
constexpr float kBackFarMargin = 1000.0f;
constexpr int32_t kBackgroundColours[2] = {0x46787E, 0x000000};

constexpr int32_t kOpeningFrames = 1;
constexpr int32_t kWaterSound = 1053, kWaterSoundPriority = 8;
constexpr int32_t kDrawPresetBattle = 7;
constexpr int32_t kMusicPhase1 = 22, kMusicPhase2 = 23;
constexpr int16_t kMusicDelay = 60;
constexpr int32_t kTransformAction = PREQ_TRANSFORM;
constexpr int32_t kFormEndAction = 47;
constexpr int32_t kTransformFrame = 2;

// The water floor.
constexpr int32_t kFloorQuietFrames = 600;
constexpr int32_t kFloorTestEvery = 60;
constexpr float kFloorSinkStep = 0.1f, kFloorDeathDepth = -10.0f;
constexpr float kFloorNear = 80.0f;
constexpr uint16_t kFloorNearFlag = 0x100;
// The floor's surface: solid (players stand on it), and the entry's own flags.
constexpr uint32_t kFloorSurface = 0x28000000u | kLandSolid;

// The background.
constexpr int32_t kBgSteps = 3;
// 256 steps of 256 make a full circle, so one rise and fall of the surface lasts 256 frames.
constexpr int32_t kBobStep = 256;
constexpr float kBobHeight = 5.0f;
constexpr int32_t kSeaFrameFirst = 98, kSeaFrameLast = 111;
constexpr float kSurfaceBias = -37952.0f;
constexpr uint32_t kBgControlOn = 2, kBgControlOff = 64, kSurfaceControlOff = 52;
constexpr uint32_t kTextureNumberMask = 0xFFFF;

// The director --------------------------------------------------------------------------------------------

constexpr int32_t kViewAngle = 18204;
constexpr float kTitleX = -1.0f, kTitleY = 240.0f;
constexpr int32_t kTitleDelay = 120;
constexpr int32_t kRoarFrame = 120, kIntroRoarFrame = 480;
constexpr int32_t kCameraTimeout = 900;
constexpr int32_t kFightCamera = 54, kFightCameraAdjust = 20;
constexpr int32_t kHoldFrames = 11;
constexpr int32_t kStartRings = 50;
constexpr float kFlySpeed = 15.0f, kFlyReach = 50.0f;
constexpr int32_t kHeadHitAction = 24;
constexpr float kSlowDropHeight = 20.0f;
constexpr float kHitDamage = 2.0f;
constexpr int16_t kFadeFrames = 120;
constexpr int32_t kPhase2Wait = 180;
constexpr VECTOR kTargetOffset{0.0f, 400.0f, 0.0f};
constexpr VECTOR kCameraOffset{0.0f, 15.0f, 30.0f};
constexpr float kFollowVectors[3] = {30.0f, 20.0f, 0.0f};
constexpr float kFadeDepth = 22047.9f;
constexpr float kScreenW = 640.0f, kScreenH = 480.0f;
constexpr int32_t kLateFlags = 0;
// Debug-select pad combinations (off unless the battles' debug hooks are switched on).
constexpr uint32_t kComboHeld = 0x400, kComboAuto = 0x200, kComboPhase = 0x2;

constexpr int32_t kFacingWindow = 5461; // 30 degrees
constexpr int16_t kDecideEveryPhase1 = 60, kDecideEveryPhase2 = 0;
constexpr float kNearRange = 3000.0f, kFarRange = 4000.0f;
constexpr float kDrainEvery = 60.0f;
constexpr float kLeash = 900.0f;

constexpr int32_t kHintVoice = 1968;
constexpr int32_t kHintCountdown = 720;
constexpr int32_t kHintAfter = 60;
constexpr uint32_t kHintFrames = 300;

constexpr VECTOR kBossPositions[kNyru7ArenaCount] = {
    {94.5f, 0.0f, -9194.3f}, {4714.1f, 0.0f, -3487.9f}, {49.1f, 0.0f, 0.9f}};
constexpr int32_t kBossAngles[kNyru7ArenaCount] = {0x4000, 0xC000, 0};
constexpr VECTOR kPlayerStarts[kNyru7ArenaCount] = {
    {-16.0f, 444.0f, -667.0f}, {837.0f, 444.0f, -8733.0f}, {4786.0f, 437.0f, -3427.0f}};

// The hint: run up the spiral path beside the creature to strike its head. Six text languages, the
// sixth repeating the second.
const StageHintPage kHintJapanese[] = {{"Rasen no michi wo kakeagatte, atama ni tobikome!", kHintFrames},
                                       {nullptr, 0}};
const StageHintPage kHintEnglish[] = {
    {"Race up the spiral road beside it and leap into its head!", kHintFrames}, {nullptr, 0}};
const StageHintPage kHintFrench[] = {{"Monte la route en spirale et saute dans sa tete !", kHintFrames},
                                     {nullptr, 0}};
const StageHintPage kHintSpanish[] = {{"Sube por la rampa en espiral y salta a su cabeza.", kHintFrames},
                                      {nullptr, 0}};
const StageHintPage kHintGerman[] = {
    {"Renn die Spiralstrasse hinauf und spring ihm an den Kopf!", kHintFrames}, {nullptr, 0}};
const BossHint kHints[kBossTextLanguages] = {{kHintJapanese, kHintVoice}, {kHintEnglish, kHintVoice},
                                             {kHintFrench, kHintVoice},   {kHintSpanish, kHintVoice},
                                             {kHintGerman, kHintVoice},   {kHintEnglish, kHintVoice}};

Nyru7Block& B() {
    return Nyru7BattleBlock;
}

TaskWork* Player() {
    return PlayerTaskWorks[0];
}

bool InBattleAct() {
    const GameStateWords& gs = GetGameState();
    return gs.level == kNyru7Level && gs.act == 0;
}

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Angle on the ground plane with 65536 to a circle, 0 along +x and 0x4000 along +z. The result
// lies between -32768 and 32768, so compare it by angle difference, not by plain value.
int32_t Bearing(float x0, float z0, float x1, float z1) {
    return static_cast<int32_t>(std::atan2(z1 - z0, x1 - x0) * 65536.0f / 6.283184f);
}

// The track travels in the mode byte, so its number must stay below 256. With no free task the
// battle goes on without music.
void StartMusic(int32_t track) {
    if (Task* music = CreateTask(kTaskFlagTaskWork, 0, NyruDelayedMusicExec)) {
        music->work->mode = static_cast<uint8_t>(track);
        music->work->userWord = kMusicDelay;
    }
}

void ClampPlayerHeight() {
    if (TaskWork* p = Player()) p->position.y = std::max(p->position.y, 0.0f);
}

// Master ---------------------------------------------------------------------------------------------------

void TransformExec(Task* task) {
    // Acts on its second run and then frees itself, so the forced action comes a little after the
    // battle's start.
    if (++task->work->user0.i < kTransformFrame) return;
    ForcePlayerAction(0, kTransformAction);
    FreeTask(task);
}

// Act 0 alone leaves the set-up mode. In another act the mode stays as it is, so the draw settings
// and the preset are applied again on each run.
void MasterSetUpStep(Task* task) {
    Nyru7ApplyDrawSettings();
    if (GetGameState().act == 0) {
        B().phase = 0;
        B().floorKilled = 0;
        B().floor = CreateTask(kTaskFlagTaskWork, 0, Nyru7WaterFloorExec);
        KeepTaskPointer(&B().floor);
        PlaySEHeld(kWaterSound, nullptr, kWaterSoundPriority, 0);
        NyruBossFlagsInit();
        // This boss serves the opening scenes. Nyru7Master frees it with its other children before
        // the director makes the one that is fought.
        if (Task* body = CreateChildTask(kTaskFlagTaskWork, Nyru7BodyExec, task)) {
            Nyru7PlaceBossAt(body, 0);
            RegisterBossTrace(body, &B().directorState);
        }
        task->work->mode = kNyru7MasterOpening;
    }
    SetDrawPreset(kDrawPresetBattle);
    // A retry keeps the marks, so a hint already seen is not shown again; a first attempt clears
    // them.
    if (GetRetryCount() == 0) std::fill(std::begin(B().hintShown), std::end(B().hintShown), 0);
}

} // namespace

void Nyru7Master(Task* task) {
    TaskWork* w = task->work;
    CameraAllowFree(0);
    switch (w->mode) {
    case kNyru7MasterSetUp:
        LandGroupMask = 0xFFFFFFFFu;
        MasterSetUpStep(task);
        break;
    case kNyru7MasterRun:
        RunChildTasks(task);
        ClampPlayerHeight();
        break;
    case kNyru7MasterFight:
        break;
    case kNyru7MasterOpening:
    case kNyru7MasterOpeningEnd:
        LandGroupMask = 0xFFFFFFFFu;
        RunChildTasks(task);
        ClampPlayerHeight();
        // The opening scenes hold the boss until the last of them releases it; between two of them no
        // scene plays for a few frames, which must not start the fight.
        if (EV_IsPlaying() != 0 || (BossState.releaseFlag == 0 && HasUnseenEntryEvent() != 0)) {
            w->user0.i = 0;
        } else if (++w->user0.i > kOpeningFrames) {
            // The count must pass 1, so two quiet frames lead to the second opening mode and two
            // more start the battle: four in a row when no scene breaks in.
            w->user0.i = 0;
            if (w->mode == kNyru7MasterOpening) {
                w->mode = kNyru7MasterOpeningEnd;
            } else {
                // The children must go before Nyru7StartBattle, which adds a new child that has to
                // survive.
                FreeChildTasks(task);
                Nyru7StartBattle(task);
            }
        }
        break;
    case kNyru7MasterIdle:
        LandGroupMask = 0xFFFFFFFFu;
        break;
    // In other modes the music and the draw preset are shut down, again on each run.
    default:
        LandGroupMask = 0;
        FreeBGMTask();
        SetDrawPreset(0);
        break;
    }
}

void Nyru7StartBattle(Task* master) {
    const Nyru7Art* art = GetNyru7Art();
    // The breath list is filled a second time in Nyru7EnterPhase2, and both places release what it
    // holds before they load into it.
    ReleaseTexList(art->breath);
    LoadPvm("NYRU7_0BREATH", art->breath);
    LoadPvm("NYRU7_0WEXP_PTCHG", art->waterExpPatch);
    LoadPvm("NYRU7_0WATEREXP", art->waterExp);
    LoadPvm("NYRU7_0DEAD_PTCHG", art->deadPatch);
    // This child runs only while the master runs its children, which is why the master must go to
    // its run mode below.
    CreateChildTask(kTaskFlagTaskWork, TransformExec, master);
    // A task of its own and not a child, so freeing the master's children does not take the
    // director with them.
    CreateTask(kTaskFlagTaskWork, 0, Nyru7Director);
    StartMusic(kMusicPhase1);
    B().battleOver = 0;
    master->work->mode = kNyru7MasterRun;
}

void Nyru7ApplyDrawSettings() {
    Nyru7SetDrawSettings(ClipLevel);
}

void Nyru7SetDrawSettings(int32_t n) {
    (void)std::clamp(n, 0, 2); // the three detail rows of an act are the same
    const DrawRow& row = kDrawRows[GetGameState().act == 1 ? 1 : 0];
    LevelFog = row.fog;
    StageViewSettings.clipNear = row.clipNear;
    StageViewSettings.clipFar = row.clipFar;
    StageViewSettings.skyClipNear = row.backNear;
    StageViewSettings.skyClipFar = row.backFar - kBackFarMargin;
    StageViewSettings.skyScale = VECTOR{1.0f, 1.0f, 1.0f};
}

// The director calls this while the screen is black, so the change of lights and breath textures
// is not seen.
void Nyru7EnterPhase2() {
    FreeBGMTask();
    SetStageLightsFor(kNyru7Level, 1);
    const Nyru7Art* art = GetNyru7Art();
    ReleaseTexList(art->breath);
    LoadPvm("NYRU7_0BREATH2ND", art->breath);
    StartMusic(kMusicPhase2);
}

void Nyru7RestoreLights() {
    FreeBGMTask();
    SetStageLightsFor(kNyru7Level, 0);
}

// Water floor --------------------------------------------------------------------------------------------

namespace {

void FloorDestructor(Task* task) {
    // The shared pointer is cleared only if it still names this task, so a newer floor keeps its
    // entry.
    if (B().floor == task) B().floor = nullptr;
    auto* land = static_cast<OBJECT*>(task->work->user1.p);
    if (land == nullptr) return;
    // The land must leave the collision's list before it is freed, or the list would still point
    // to a dead object.
    RemoveDynamicLand(task, land);
    FreeDynamicLand(land);
    task->work->user1.p = nullptr;
}

// Takes x and z from the player but keeps the floor's own height, so a sinking floor stays beneath
// them as it goes down. The land object must move with the task, since it is what players stand
// on.
void FloorFollowPlayer(TaskWork* w, const TaskWork* p) {
    w->position = VECTOR{p->position.x, w->position.y, p->position.z};
    if (auto* land = static_cast<OBJECT*>(w->user1.p)) land->pos = w->position;
    if (IsPlayerInSphere(&w->position, kFloorNear) != 0)
        w->flags |= kFloorNearFlag;
    else
        w->flags = static_cast<uint16_t>(w->flags & ~kFloorNearFlag);
}

} // namespace

Task* GetNyru7WaterFloor() {
    return B().floor;
}

void Nyru7WaterFloorExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = Player();
    // Leaving the act ends the floor in the same run, whatever state it was in.
    if (!InBattleAct()) w->mode = kNyru7FloorEnd;
    switch (w->mode) {
    case kNyru7FloorSetUp: {
        if (p != nullptr) w->position = VECTOR{p->position.x, 0.0f, p->position.z};
        const OBJECT* floor = GetNyru7Art()->floor;
        if (OBJECT* land = AllocDynamicLand()) {
            land->flags = floor->flags & ~3u;
            land->scl = VECTOR{1.0f, 1.0f, 1.0f};
            land->ang = ANGLE3{0, 0, 0};
            land->pos = w->position;
            land->model = floor->model;
            land->child = land->sibling = nullptr;
            // If no land object could be had, the floor runs on without a surface. The later code
            // tests the pointer before it uses it, and the sinking still counts.
            AddDynamicLand(kFloorSurface, task, land);
            w->user1.p = land;
        }
        task->destructor = FloorDestructor;
        w->user0.i = 0;
        w->mode = kNyru7FloorFollow;
        break;
    }
    case kNyru7FloorFollow:
        // A scene freezes the count as well as the floor.
        if (EV_IsPlaying() != 0) return;
        // The second counter starts at count 600 and must pass 60, so the first test falls on
        // count 660. Below 600 the state returns further down without moving the floor, which
        // stays where set-up put it.
        if (++w->user0.i >= kFloorQuietFrames && B().battleOver == 0) {
            // The final-form test, first after 61 frames, then every second frame.
            if (++w->value > static_cast<uint32_t>(kFloorTestEvery)) {
                const PlayerWork* pw = GetPlayerWork(0);
                // A player without the upgrade loses the floor for good: the sink state has no way
                // back to follow.
                if (pw == nullptr || (pw->upgrades & kUpgradeAlternateForm) == 0) w->mode = kNyru7FloorSink;
                w->value = kFloorTestEvery - 1;
            }
        }
        if (w->user0.i < kFloorQuietFrames) return;
        break;
    case kNyru7FloorSink:
        // From height 0 it takes about 100 runs of 0.1 to pass -10, where the player dies. The
        // guard flag is cleared by the master's set-up, not here, so a lasting floor does not kill
        // twice.
        if (B().battleOver == 0) {
            w->position.y -= kFloorSinkStep;
            // One death call per attempt, however long the floor stays below.
            if (w->position.y < kFloorDeathDepth && B().floorKilled == 0) {
                B().floorKilled = 1;
                KillPlayer(0);
            }
        }
        break;
    default:
        // The floor is a task of the master, not a placed object: it ends itself.
        DestroyTask(task);
        return;
    }
    if (p != nullptr) FloorFollowPlayer(w, p);
}

// Background ---------------------------------------------------------------------------------------------

namespace {

// The surface's animated frame is the texture number of its models' first material (every node's).
void SetSurfaceFrame(OBJECT* node, int32_t frame) {
    for (; node != nullptr; node = node->sibling) {
        MODEL* m = node->model;
        if (m != nullptr && m->materials != nullptr && m->materialCount > 0) {
            uint32_t& t = m->materials[0].texture;
            // The low 16 bits hold the texture number and the upper bits must survive: 0x20005
            // with frame 98 becomes 0x20062.
            t = (t & ~kTextureNumberMask) | static_cast<uint32_t>(frame);
        }
        SetSurfaceFrame(node->child, frame);
    }
}

// Draws the sea without fog and the moving surface with it, both centred on the camera in x and z
// so that the player cannot walk to their edge. Fog must be restored on the path without a camera
// too, or it would stay off for what is drawn next.
void BackgroundDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const Nyru7Art* art = GetNyru7Art();
    SuspendFog();
    SetLevelTexList();
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
    if (const TaskWork* cam = CameraTaskWork) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, cam->position.x, 0.0f, cam->position.z);
        DrawObject(art->sea);
        hxPopMatrix1();
        RestoreFog();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, cam->position.x, hxSin(task->work->user0.i) * kBobHeight, cam->position.z);
        const uint32_t control = hxGetControlFlags();
        hxSetControlFlags(control & ~kSurfaceControlOff);
        DrawState& ds = GetDrawState();
        const float saved = ds.sortBias;
        // The bias is meant for the surface alone, so the old value goes back straight after the
        // call.
        ds.sortBias = kSurfaceBias;
        LateDrawObject(art->surface, 0);
        ds.sortBias = saved;
        hxSetControlFlags(control);
        hxPopMatrix1();
    } else {
        RestoreFog();
    }
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
}

void BackgroundDestructor(Task*) {
    FreeBGMTask();
    SuspendFog();
    SetDrawPreset(0);
}

} // namespace

// The mode holds act x 3 plus a step: enter, run or leave. When the act goes from 0 to 1 while
// running, mode 1 becomes 2, the leave step sets 3, and the next run enters act 1 with its own
// colour and lights.
void Nyru7Background(Task* task) {
    TaskWork* w = task->work;
    const int32_t act = GetGameState().act;
    if (w->mode / kBgSteps != act) {
        if (w->mode % kBgSteps == kNyru7BgRun)
            w->mode = static_cast<uint8_t>(w->mode + 1);
        else if (w->mode % kBgSteps == kNyru7BgEnter)
            w->mode = static_cast<uint8_t>(act * kBgSteps);
    }
    if (GetGameState().level != kNyru7Level) {
        // This gives 13, the run step of act 4. On a return to the level in act 0 the acts differ,
        // so the mode goes through 14 back to 0 and the background is set up afresh.
        w->mode = static_cast<uint8_t>(4 * kBgSteps + kNyru7BgRun);
        return;
    }
    // The background runs with draw-control flag 2 on and 64 off.
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags((control | kBgControlOn) & ~kBgControlOff);
    switch (w->mode % kBgSteps) {
    case kNyru7BgEnter: {
        const int32_t c = kBackgroundColours[act == 1 ? 1 : 0];
        SetBackgroundColor(c, c, c);
        RestoreFog();
        SetStageLightsFor(kNyru7Level, act);
        task->display = BackgroundDisplay;
        task->destructor = BackgroundDestructor;
        // The run step raises the number before using it, so the first texture shown is 99; 98 is
        // first seen after the wrap from 111.
        w->user1.i = kSeaFrameFirst;
        w->mode = static_cast<uint8_t>(w->mode + 1);
        [[fallthrough]];
    }
    case kNyru7BgRun:
        w->user0.i = (w->user0.i + kBobStep) & 0xFFFF;
        if (++w->user1.i > kSeaFrameLast) w->user1.i = kSeaFrameFirst;
        SetSurfaceFrame(GetNyru7Art()->surface, w->user1.i);
        RunChildTasks(task);
        BackgroundDisplay(task);
        break;
    default:
        w->mode = static_cast<uint8_t>(act * kBgSteps);
        break;
    }
    hxSetControlFlags(control);
}

// Director -----------------------------------------------------------------------------------------------

namespace {

TaskWork* BodyWork() {
    Task* body = GetNyru7BodyTask();
    return body != nullptr ? body->work : nullptr;
}

Nyru7Body* BodyRecord() {
    return GetNyru7Body(GetNyru7BodyTask());
}

uint8_t BodyMode() {
    const TaskWork* w = BodyWork();
    return w != nullptr ? w->mode : 0;
}

// The director's two s16 counters share its first work word in this order: the frame counter in the low
// half, the ring-drain counter in the high half.
int16_t Frames(const TaskWork* w) {
    return static_cast<int16_t>(w->user0.u & 0xFFFFu);
}
// Writes the low half alone. With a drain count of 2 and frame 5 the word is 0x00020005; a plain
// write to the whole word would wipe the drain count.
void SetFrames(TaskWork* w, int32_t v) {
    w->user0.u = (w->user0.u & 0xFFFF0000u) | (static_cast<uint32_t>(v) & 0xFFFFu);
}

void NextIndex() {
    B().arenaIndex = static_cast<int8_t>(B().arenaIndex + 1 > 2 ? 0 : B().arenaIndex + 1);
}

// The timer starts again in StartFight, but the controls come back only at the end of the hold
// state.
void TakeControl() {
    StopTimer();
    DisablePlayerControl(0);
}

void DrawFade(Task*) {
    const Nyru7Fade& f = B().fade;
    if (f.frames <= 0 || DrawsSkipped()) return;
    // Repeated float steps can end slightly outside the range, and a value above 255 would
    // overflow the alpha byte once shifted.
    const uint32_t a = static_cast<uint32_t>(std::clamp(f.alpha, 0.0f, 255.0f));
    const uint32_t g = f.grey;
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    LateDrawRect2D(0.0f, 0.0f, kScreenW * RenderScreenScaleX(), kScreenH * RenderScreenScaleY(), kFadeDepth,
                   a << 24 | g << 16 | g << 8 | g, kLateFlags);
}

void DirectorDestructor(Task*) {
    // Ending the director ends its boss too.
    if (Task* body = GetNyru7BodyTask()) DestroyTask(body);
    B().director = nullptr;
}

void HintExec(Task* task) {
    TaskWork* w = task->work;
    ++w->user0.i;
    if (w->user1.i != 0) --w->user1.i;
    // The hint needs a retry, more than 60 runs of this attempt, and no earlier showing. The mark
    // set below survives a retry, so the player sees it once.
    if (w->user1.i == 0 && GetRetryCount() >= 1 && w->user0.i > kHintAfter && B().hintShown[0] == 0) {
        B().hintShown[0] = 1;
        w->user1.i = kHintCountdown;
        ShowBossHint(kHints, GetScreenSettings().language);
    }
}

void DebugToggles() {
    if (!BossDebugHooksEnabled()) return;
    const uint32_t first = PortPads[0].held, second = PortPads[0].pressed;
    if ((first & kComboHeld) == 0) return;
    if ((second & kComboAuto) != 0) B().autoAttack = static_cast<uint8_t>(B().autoAttack ^ 1);
    if ((second & kComboPhase) != 0) {
        B().phase = static_cast<uint8_t>(B().phase ^ 1);
        FreeBGMTask();
        SetStageLightsFor(kNyru7Level, B().phase);
    }
}

// from is the state in which the wait for the camera began. The two intros create the boss gauge,
// once for each phase; a rise in a new arena goes on with the gauge already there.
void StartFight(TaskWork* w, uint8_t from) {
    Nyru7PlacePlayer();
    CameraRestoreLocked();
    CameraSetAreaMode(kFightCamera, kFightCameraAdjust);
    StartTimer();
    if (from == kNyru7DirIntro || from == kNyru7DirIntro2) {
        CreateBossGauge(0.0f, 0.0f, static_cast<int32_t>(kNyru7HitPoints));
    }
    SetFrames(w, 0);
    w->mode = kNyru7DirHold;
    GetFrameEndState().presentHold = 1;
}

// Counts the state's frames; states 4, 23 and 5 share the wait for the camera.
void WaitForCamera(TaskWork* w) {
    SetFrames(w, Frames(w) + 1);
    // The time limit starts the fight even if the camera does not report its end, so a stuck shot
    // cannot hold the battle for longer than 900 frames.
    if (B().camera.done != 0 || Frames(w) > kCameraTimeout) StartFight(w, w->userByte);
}

void DirectorStep(Task* task) {
    TaskWork* w = task->work;
    Nyru7Block& b = B();
    switch (w->mode) {
    case kNyru7DirSetUp:
        task->display = DrawFade;
        task->destructor = DirectorDestructor;
        b.director = task;
        KeepTaskPointer(&b.director);
        b.autoAttack = 1;
        b.bubblesOn = 1;
        b.battleOver = 0;
        b.ringsOut = 0;
        b.arenaIndex = 0;
        // The player is put at the start position before the boss is made and the camera begins to
        // move.
        if (TaskWork* p = Player()) SetPlayerStartPosition(p);
        LandGroupMask = 0xFFFFFFFFu;
        if (Task* body = CreateChildTask(kTaskFlagTaskWork, Nyru7BodyExec, task)) {
            RegisterBossTrace(body, &b.directorState);
            Nyru7PlaceBossAt(body, b.arenaIndex);
        }
        CameraSetTargetOffset(&kTargetOffset, &kCameraOffset);
        CameraSetFollowVectors(nullptr, nullptr, kFollowVectors);
        b.targetHeight = kTargetOffset.y;
        b.phase = 0;
        ResetRings();
        AddRings(kStartRings);
        ResetTimer();
        StopTimer();
        w->mode = kNyru7DirTitle;
        break;
    case kNyru7DirTitle:
        CreateBitmapText("Perfect Nyru", kTitleX, kTitleY, kTitleDelay);
        TakeControl();
        Nyru7CameraMoveTo(Nyru7IntroCamera());
        w->mode = kNyru7DirIntro;
        // WaitForCamera hands this on to StartFight. It is kept apart from the mode because the
        // rise state moves on to a shared waiting state before the fight begins.
        w->userByte = kNyru7DirIntro;
        SetFrames(w, 0);
        CreateChildTask(kTaskFlagTaskWork, HintExec, task);
        // Switches the leash off until the player has come close to the boss again.
        b.playerNear = 0;
        break;
    case kNyru7DirAppear:
        TakeControl();
        LandGroupMask = 0xFFFFFFFFu;
        Nyru7PlaceBoss();
        Nyru7CameraMoveTo(Nyru7AppearCamera(b.arenaIndex));
        w->mode = kNyru7DirRise;
        w->userByte = kNyru7DirRise;
        SetFrames(w, 0);
        b.playerNear = 0;
        break;
    case kNyru7DirRise:
        BossRequestMode(kNyru7ModeRise);
        w->mode = kNyru7DirWaitCamera;
        break;
    case kNyru7DirIntro:
        // The count is tested for an exact value before it goes up, so the roar is asked for once.
        if (Frames(w) == kRoarFrame) BossRequestMode(kNyru7ModeRoar);
        WaitForCamera(w);
        break;
    case kNyru7DirIntro2:
        if (Frames(w) == kIntroRoarFrame) BossRequestMode(kNyru7ModeRoar);
        WaitForCamera(w);
        break;
    case kNyru7DirWaitCamera:
        WaitForCamera(w);
        break;
    case kNyru7DirHold:
        SetFrames(w, Frames(w) + 1);
        // The picture is held through the first frame of this state, just after player and camera
        // have jumped, and let go on the second. Control returns on the eleventh.
        if (Frames(w) >= 2) GetFrameEndState().presentHold = 0;
        if (Frames(w) >= kHoldFrames) {
            EnablePlayerControl(0);
            EnablePause();
            w->mode = kNyru7DirFight;
        }
        break;
    case kNyru7DirFight:
        DebugToggles();
        if (b.autoAttack != 0) Nyru7ChooseAttack();
        Nyru7KeepPlayerNear();
        // A beaten boss no longer costs rings, so the player's form does not run out during the
        // end of a phase.
        if (const Nyru7Body* r = BodyRecord(); r != nullptr && r->body.hitPoints > 0.0f) Nyru7DrainRings();
        break;
    case kNyru7DirRide:
        b.playerNear = 0;
        StartVibration(0, 0);
        break;
    case kNyru7DirFly: {
        StartVibration(0, 0);
        TaskWork* p = Player();
        const Nyru7Body* r = BodyRecord();
        if (p == nullptr || r == nullptr) break;
        VECTOR d{r->head.x - p->position.x, r->head.y - p->position.y, r->head.z - p->position.z};
        const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (len > 0.0f) {
            // The step is no longer than the distance left, so the player cannot fly past the
            // head. From 60 away s is 15 / 60 = 0.25, which leaves 45.
            const float s = std::min(kFlySpeed, len) / len;
            p->position = VECTOR{p->position.x + d.x * s, p->position.y + d.y * s, p->position.z + d.z * s};
        }
        // len is the distance before the move. In the example above 60 is still too far; the next
        // run measures 45 and lands the hit if the head has not moved away.
        if (len < kFlyReach) {
            ForcePlayerAction(0, kHeadHitAction);
            w->mode = kNyru7DirHit;
        }
        break;
    }
    case kNyru7DirSlow:
        // This way leads to the next arena without costing the boss hit points: once the player
        // has dropped below 20 the boss sinks, and the sinking state waits until it is down.
        if (const TaskWork* p = Player(); p != nullptr && p->position.y < kSlowDropHeight) {
            Nyru7CameraMoveTo(Nyru7AppearCamera(b.arenaIndex));
            BossRequestMode(kNyru7ModeSink);
            TakeControl();
            w->mode = kNyru7DirSinking;
        }
        break;
    case kNyru7DirSinking:
        if (BodyMode() == kNyru7ModeSunk) {
            NextIndex();
            w->mode = kNyru7DirAppear;
        }
        break;
    case kNyru7DirHit:
        if (Nyru7Body* r = BodyRecord()) r->body.hitPoints -= kHitDamage;
        BossRequestMode(kNyru7ModeHit);
        Nyru7CameraMoveTo(Nyru7HitCameraA(b.arenaIndex));
        // Cleared on each hit, so the second hit camera cannot destroy tasks noted down for an
        // earlier one.
        std::fill(std::begin(b.endEffects), std::end(b.endEffects), nullptr);
        TakeControl();
        w->mode = kNyru7DirHitCameraA;
        break;
    case kNyru7DirHitCameraA:
        if (b.camera.done == 0) break;
        Nyru7CameraMoveTo(Nyru7HitCameraB(b.arenaIndex));
        BossRequestMode(kNyru7ModeHit);
        w->mode = kNyru7DirHitCameraB;
        // The effects are made only when phase 2 has been won. Otherwise the entries stay null and
        // the next state finds nothing to destroy.
        if (const Nyru7Body* r = BodyRecord(); r != nullptr && r->body.hitPoints <= 0.0f && b.phase != 0)
            Nyru7CreateEndEffects(task, b.endEffects);
        break;
    case kNyru7DirHitCameraB: {
        if (b.camera.done == 0) break;
        // Starts at 1: the first effect is left running, while the other two end with this shot.
        for (int32_t i = 1; i < 3; ++i)
            if (b.endEffects[i] != nullptr) {
                DestroyTask(b.endEffects[i]);
                b.endEffects[i] = nullptr;
            }
        const Nyru7Body* r = BodyRecord();
        // With hit points left the fight goes on in the next arena. With none, phase 1 fades to
        // black and leads to phase 2, while phase 2 fades to white and ends the battle. A missing
        // body counts as none left.
        if (r != nullptr && r->body.hitPoints > 0.0f) {
            BossRequestMode(kNyru7ModeRise);
            NextIndex();
            w->mode = kNyru7DirAppear;
        } else if (b.phase != 0) {
            w->mode = kNyru7DirWhite;
        } else {
            w->mode = kNyru7DirBlack;
            SetFrames(w, 0);
            Nyru7StartFade(0.0f, 255.0f, 0, kFadeFrames, 0);
        }
        break;
    }
    case kNyru7DirWhite:
        Nyru7StartFade(0.0f, 255.0f, 255, kFadeFrames, 0);
        w->mode = kNyru7DirRestore;
        break;
    case kNyru7DirRestore:
        // Waits for one frame left, not for none. The count falls before the fade is drawn and a
        // count of 0 draws nothing, so waiting longer would let the scene flash through; the next
        // fade has to start now.
        if (b.fade.frames > 1) break;
        // Lights and camera change while the white still covers the screen.
        Nyru7RestoreLights();
        CameraRestoreLocked();
        Nyru7StartFade(255.0f, 0.0f, 255, kFadeFrames, 0);
        w->mode = kNyru7DirClear;
        break;
    case kNyru7DirClear:
        if (b.fade.frames > 1) break;
        BeginStageClear();
        b.battleOver = 1;
        // The task is destroyed from within its own step, so nothing after this may use its work;
        // Nyru7Director tests for that when the step returns.
        DestroyTask(task);
        break;
    case kNyru7DirBlack:
        if (b.fade.frames > 1) break;
        b.phase = 1;
        // The arena, the boss and the player move while the screen is black, and the new index
        // must be set first because both placements and the camera read it.
        NextIndex();
        LandGroupMask = 0xFFFFFFFFu;
        Nyru7PlaceBoss();
        Nyru7PlacePlayer();
        Nyru7EnterPhase2();
        Nyru7CameraMoveTo(Nyru7AppearCamera(b.arenaIndex));
        b.camera.hold = 1;
        // From 255 to 255 the step is 0, so this keeps the screen black for the fade's length
        // while the new phase settles.
        Nyru7StartFade(255.0f, 255.0f, 0, kFadeFrames, 0);
        w->mode = kNyru7DirHoldBlack;
        break;
    case kNyru7DirHoldBlack:
        // The player is set back on the start point in each run of the two waiting states, so they
        // cannot fall or drift off before the fight.
        Nyru7PlacePlayer();
        if (b.fade.frames > 1) break;
        Nyru7StartFade(255.0f, 0.0f, 0, kFadeFrames, 0);
        w->mode = kNyru7DirPhase2Wait;
        SetFrames(w, 0);
        break;
    case kNyru7DirPhase2Wait:
        Nyru7PlacePlayer();
        // The wait reads the frame counter as a 32-bit word, so the ring-drain counter after it counts too.
        SetFrames(w, Frames(w) + 1);
        if (static_cast<int32_t>(w->user0.u) <= kPhase2Wait) break;
        // The hit points must be full before the fight resumes: at 0 the rings would not drain,
        // and the next hit would end phase 2 at once.
        if (Nyru7Body* r = BodyRecord()) r->body.hitPoints = kNyru7HitPoints;
        GetBossGauge().value = kNyru7HitPoints;
        CreateBossGauge(0.0f, 0.0f, static_cast<int32_t>(kNyru7HitPoints));
        BossRequestMode(kNyru7ModeRise);
        b.camera.hold = 0;
        TakeControl();
        w->mode = kNyru7DirIntro2;
        w->userByte = kNyru7DirIntro2;
        SetFrames(w, 0);
        b.playerNear = 0;
        break;
    default:
        break;
    }
}

} // namespace

void Nyru7Director(Task* task) {
    CameraSetViewAngle(kViewAngle);
    DirectorStep(task);
    // DirectorStep may have destroyed this task, so its work must not be read before this test.
    if (!IsTaskLive(task) || task->exec != Nyru7Director) return;
    B().directorState = task->work->mode;
    // The children run after the step, so the boss acts in the same frame on what the director has
    // just decided.
    RunChildTasks(task);
    Nyru7Fade& f = B().fade;
    if (f.lockOut > 0) --f.lockOut;
    // The fade moves after the step, so one started in this run is already drawn a step further
    // on: from 0 to 255 in 120 frames, the first alpha is 2.125.
    if (f.frames > 0) {
        --f.frames;
        f.alpha += f.step;
        DrawFade(task);
    }
}

Task* GetNyru7Director() {
    return B().director;
}

VECTOR Nyru7BossPosition(int32_t index) {
    return kBossPositions[std::clamp(index, 0, kNyru7ArenaCount - 1)];
}
int32_t Nyru7BossAngle(int32_t index) {
    return kBossAngles[std::clamp(index, 0, kNyru7ArenaCount - 1)];
}
VECTOR Nyru7PlayerStart(int32_t index) {
    return kPlayerStarts[std::clamp(index, 0, kNyru7ArenaCount - 1)];
}

void Nyru7PlaceBossAt(Task* body, int32_t index) {
    if (body == nullptr || body->work == nullptr) return;
    body->work->position = Nyru7BossPosition(index);
    body->work->angle.y = Nyru7BossAngle(index);
    // Nyru7ChooseAttack measures the player's bearing from this stored angle, so the boss's front
    // stays fixed even if its body turns later.
    B().savedAngleY = body->work->angle.y;
}

void Nyru7PlaceBoss() {
    Nyru7PlaceBossAt(GetNyru7BodyTask(), B().arenaIndex);
}

void Nyru7PlacePlayer() {
    const VECTOR at = Nyru7PlayerStart(B().arenaIndex);
    SetPlayerPosition(0, at.x, at.y, at.z);
}

void Nyru7StartFade(float from, float to, uint8_t grey, int16_t frames, int16_t lockOut) {
    Nyru7Fade& f = B().fade;
    // A frame count of 0 must be refused here, as it is divided by below. While an earlier fade's
    // lock-out lasts, a new request is dropped, not queued.
    if (f.lockOut > 0 || frames <= 0) return;
    f.alpha = from;
    f.step = (to - from) / static_cast<float>(frames);
    f.frames = frames;
    f.lockOut = lockOut;
    f.grey = grey;
}

void Nyru7ChooseAttack() {
    TaskWork* boss = BodyWork();
    Nyru7Body* r = BodyRecord();
    const TaskWork* p = Player();
    if (boss == nullptr || r == nullptr || p == nullptr || boss->mode != kNyru7ModeIdle) return;
    if (IsEditMode() != 0) return;
    const int32_t toPlayer = Bearing(boss->position.x, boss->position.z, p->position.x, p->position.z);
    // Outside 30 degrees to either side of the stored front there is no attack, and since the
    // countdown comes after this test it stands still as well.
    if (DiffAngleAbs(toPlayer, B().savedAngleY) > kFacingWindow) return;
    const float dx = p->position.x - boss->position.x, dz = p->position.z - boss->position.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    if (--r->attackCountdown > 0) return;
    // Phase 1 decides on every 60th run that gets this far, phase 2 on each one.
    r->attackCountdown = B().phase == 0 ? kDecideEveryPhase1 : kDecideEveryPhase2;
    const float rnd = Random();
    uint8_t mode = kNyru7ModeSpears;
    // Nearer than 3000 the choice is the beam, but with under 4 hit points orbs in 6 cases of 10.
    // From 3000 to 4000 the beam gets 2 in 10, orbs and spears 4 each. From 4000 on it stays with
    // spears.
    if (d < kNearRange)
        mode = r->body.hitPoints >= 4.0f || rnd >= 0.6f ? kNyru7ModeBeam : kNyru7ModeOrbs;
    else if (d < kFarRange)
        mode = rnd >= 0.8f ? kNyru7ModeBeam : rnd >= 0.4f ? kNyru7ModeOrbs : kNyru7ModeSpears;
    BossRequestMode(mode);
}

namespace {

int16_t Drain(const TaskWork* w) {
    return static_cast<int16_t>(w->user0.u >> 16);
}
void SetDrain(TaskWork* w, int32_t v) {
    w->user0.u = (w->user0.u & 0xFFFFu) | (static_cast<uint32_t>(v) & 0xFFFFu) << 16;
}

} // namespace

void Nyru7DrainRings() {
    if (IsEditMode() != 0) return;
    Nyru7Block& b = B();
    if (GetRings() <= 0) {
        // The final form ends once when the rings run out, not on every frame after.
        if (b.ringsOut != 0) return;
        b.ringsOut = 1;
        ResetRings();
        ForcePlayerAction(0, kFormEndAction);
        return;
    }
    // Having rings again re-arms the single form end above.
    b.ringsOut = 0;
    if (TaskWork* d = b.director != nullptr ? b.director->work : nullptr) {
        SetDrain(d, Drain(d) + 1);
        // One ring goes for every 60 fight runs, so the 50 given at the start last 3000 runs if
        // none are gained or lost otherwise.
        if (Drain(d) >= static_cast<int16_t>(kDrainEvery)) {
            SetDrain(d, 0);
            AddRings(-1);
        }
    }
}

void Nyru7KeepPlayerNear() {
    const TaskWork* boss = BodyWork();
    TaskWork* p = Player();
    if (boss == nullptr || p == nullptr) return;
    const float dx = p->position.x - boss->position.x, dz = p->position.z - boss->position.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    // The leash takes hold only after the player has once been within 900 of the boss; until then
    // they may approach from far off without being pulled in.
    if (B().playerNear == 0) {
        if (d < kLeash) B().playerNear = 1;
        return;
    }
    if (d <= kLeash) return;
    // The direction is kept and only the distance is cut. At an offset of 600 and 800 the distance
    // is 1000, so the player goes back to 540 and 720. Height is left alone.
    const float a = std::atan2(dz, dx);
    p->position.x = boss->position.x + std::cos(a) * kLeash;
    p->position.z = boss->position.z + std::sin(a) * kLeash;
}
