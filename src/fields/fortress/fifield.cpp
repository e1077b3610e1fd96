/*
 * Runs the fortress inside as two independent tasks that each keep a copy of the act number and
 * rebuild when it differs from the game state. The master task settles the player, starts the
 * music and creates the act's scenery tasks, held in a slot table that is emptied before the next
 * act is set up. The background task loads the act's fog and clip distances and reapplies the clip
 * while the act lasts. The scenery tasks animate values in their own work, which their display
 * functions then read.
 */
#include "fields/fortress/fifield.h"

#include "collision/camerastate.h"
#include "collision/dynamicland.h"
#include "fields/fortress/fidata.h"
#include "fields/fortress/fihints.h"
#include "fields/jungle/jdfield.h"
#include "fields/landdestructors.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "stageload.h"
#include "task.h"
#include "taskmode.h"
#include "vy/vy_primitives.h"

#include <cmath>
#include <iterator>

namespace {

constexpr int32_t kCameraStartArea = 4;
constexpr int32_t kSettleAction = 24;
constexpr int32_t kFieldMusic = 31;
constexpr int16_t kMusicDelay = 10;
constexpr int32_t kMusicTaskLevel = 0;
constexpr int32_t kSceneTaskLevel = 3;
constexpr int32_t kDetailRows = 3;
constexpr float kNear = -1.0f;
constexpr float kBackdropFarMargin = 1000.0f;

// Per act: the fog record (the same for every detail row), the backdrop's far clip and the view's far
// clip by detail row. Every near clip is -1 and every backdrop scale 1.
struct FogRow {
    LevelFogRecord fog;
    float backdropFar;
    float viewFar[kDetailRows];
};
constexpr FogRow kFog[kFIActs] = {
    {{224.0f, 944.0f, 0xFF565664u, 1}, -1000.0f, {-1000.0f, -400.0f, -300.0f}},
    {{115.0f, 4000.0f, 0xFFA8C9A8u, 1}, -1200.0f, {-1200.0f, -1000.0f, -800.0f}},
    {{151.0f, 1086.0f, 0xFFC8C873u, 1}, -1200.0f, {-1200.0f, -400.0f, -200.0f}},
    {{139.0f, 1216.0f, 0xFF94A768u, 1}, -1200.0f, {-1200.0f, -600.0f, -400.0f}},
    {{134.0f, 2307.0f, 0xFF6A2522u, 1}, -1200.0f, {-700.0f, -400.0f, -300.0f}},
    {{707.0f, 1724.0f, 0xFFD4E88Bu, 1}, -1000.0f, {-1000.0f, -400.0f, -200.0f}},
};

// Hall lights: a pulse of 64 frames, drawn additive as late sprites at 34 points of the hall.
constexpr float kLightScale = 0.5f;
constexpr int32_t kLightPhaseStep = 1024;
constexpr float kLightAlphaBase = 0.6f, kLightAlphaSwing = 0.4f;
constexpr float kLightDepthOffset = -20.0f;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendInverse = 6;
constexpr int32_t kLightSpriteFlags = 50;
constexpr int32_t kLightTexList = 12;
constexpr VECTOR kHallLights[] = {
    {50, 107, -451},  {75, 143, -430},  {126, 143, -430}, {-125, 143, -430}, {-75, 143, -430},
    {-116, 88, -340}, {-116, 88, -260}, {-116, 88, -180}, {116, 88, -180},   {116, 88, -260},
    {116, 88, -340},  {-143, 13, -100}, {-143, 13, -20},  {-143, 13, 60},    {-143, 13, 140},
    {143, 13, 140},   {143, 13, 60},    {143, 13, -20},   {143, 13, -100},   {143, 13, -180},
    {143, 13, -260},  {143, 13, -340},  {-143, 13, -180}, {-143, 13, -260},  {-143, 13, -340},
    {-19, 49, -311},  {19, 49, -311},   {19, 49, -349},   {-19, 49, -349},   {40, 68, 236},
    {-40, 68, 236},   {-110, 68, 240},  {110, 68, 240},   {-50, 107, -451},
};
SpriteAnimEntry g_lightFrame = {16, 16, 8, 8, 0, 0, 255, 255, 0};

// The reservoir.
constexpr int32_t kSurfaceObject = 35;
constexpr uint32_t kSurfaceLandFlags = 3;
constexpr float kSurfaceReach = 20.0f;
constexpr int32_t kWaterFrames = 14;
constexpr int32_t kWaterTexList = 14;

// The slots' addresses are handed to KeepTaskPointer a single time, guarded by g_kept, so the
// table has to stay one static object that never moves.
struct FieldState {
    Task* scene[kFISceneSlots];
};
FieldState g_field{};
bool g_kept = false;

int32_t CurrentAct() {
    return GetGameState().act & 0xFF;
}

// Clamps the detail setting to a valid column of viewFar: -1 gives 0, 1 stays 1 and 5 gives 2.
int32_t DetailRow() {
    return ClipLevel < 0 ? 0 : ClipLevel >= kDetailRows ? kDetailRows - 1 : ClipLevel;
}

void KeepSlots() {
    if (g_kept) return;
    for (Task*& slot : g_field.scene)
        KeepTaskPointer(&slot);
    g_kept = true;
}

// Overwrites the slot without freeing its old task, so the slots must have been emptied first. A
// null from a failed creation may be stored; n must be 0 to 7.
void SetSceneTask(int32_t n, Task* task) {
    KeepSlots();
    g_field.scene[n] = task;
}

void FreeSceneTasks() {
    for (Task*& slot : g_field.scene) {
        if (slot == nullptr) continue;
        // The slot is cleared before the task is freed, so that code run by FreeTask cannot find a
        // pointer to a dying task here.
        Task* t = slot;
        slot = nullptr;
        FreeTask(t);
    }
}

void MasterDestructor(Task*) {
    FreeSceneTasks();
    SuspendFog();
}

// The music task is not put in a scene slot, so FreeSceneTasks leaves it alone at an act change.
// If it cannot be created, the act goes on without it.
void StartMusic() {
    Task* music = CreateTask(kTaskFlagTaskWork, kMusicTaskLevel, FieldMusicDelayExec);
    if (music == nullptr) return;
    music->work->user0.i = kFieldMusic;
    music->work->userWord = kMusicDelay;
}

// Background work: mode, userByte the act, scale.x and scale.y the view clip applied at the act set-up.
void BackgroundSetup(Task* task) {
    TaskWork* w = task->work;
    w->userByte = static_cast<uint8_t>(CurrentAct());
    SetBackgroundColor(0, 0, 0);
    // This has to come before the clip is copied, since it writes the values read below. Because
    // the draw mode uses the copy, a new detail setting reaches the clip at the next act set-up.
    FKInsideSetFogEntry();
    w->scale.x = StageViewSettings.clipNear;
    w->scale.y = StageViewSettings.clipFar;
    SetNearFarClip(w->scale.x, w->scale.y);
}

// Hall-light work: user0 the phase, user1 the alpha.
void HallLightDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SpriteRecord sprite{{0, 0, 0}, kLightScale, kLightScale, 0, FITexList(kLightTexList), &g_lightFrame};
    // Fog comes off because it would tint the additive sprites with its colour. The early return
    // sits before this call, so each suspend meets its restore.
    SuspendFog();
    SetSpriteDepthOffset(kLightDepthOffset);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    SetMaterialARGB(w->user1.f, 1.0f, 1.0f, 1.0f);
    for (const VECTOR& p : kHallLights) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, p.x, p.y, p.z);
        LateDrawSprite3DOffset(&sprite, 0, kLightSpriteFlags);
        hxPopMatrix1();
    }
    ResetMaterialColor();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendInverse);
    RestoreFog();
}

// Reservoir work: mode, user0 the land node, user1 the water frame, userWord the frame counter.
void ReservoirDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    OBJECT* surface = FIObject(kSurfaceObject);
    if (surface == nullptr) return;
    if (surface->model != nullptr && surface->model->materials != nullptr &&
        surface->model->materialCount > 0) {
        uint32_t& texture = surface->model->materials[0].texture;
        // Only the low 16 bits are replaced by the water frame and the upper half is kept: with
        // frame 5, 0x12340002 becomes 0x12340005. The model itself is changed, so it keeps the
        // last frame drawn.
        texture = (texture & 0xFFFF0000u) | static_cast<uint32_t>(w->user1.i);
    }
    SetTexList(FITexList(kWaterTexList));
    SetMaterialARGB(-0.3f, 0.0f, 0.0f, 0.0f);
    // The surface node carries its own position.
    DrawObjectClip(surface, 1.0f);
    ResetMaterialColor();
}

} // namespace

// An act change takes three calls: the first notices it, the second frees the old scenery and the
// third builds the new act. Old and new scenery therefore never share the slots.
void FKInsideMasterExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case FIMasterStart:
        KeepSlots();
        for (Task*& slot : g_field.scene)
            slot = nullptr;
        w->userByte = static_cast<uint8_t>(CurrentAct());
        task->destructor = MasterDestructor;
        CameraSetStartArea(kCameraStartArea);
        FKInsideHintSetup();
        w->mode = FIMasterActSetup;
        break;
    case FIMasterActSetup:
        FKInsideSetupAct(task);
        w->mode = FIMasterRunning;
        break;
    case FIMasterRunning:
        if (CurrentAct() != w->userByte) w->mode = FIMasterActChanged;
        break;
    case FIMasterActChanged:
        FreeSceneTasks();
        w->mode = FIMasterActSetup;
        break;
    default:
        w->mode = FIMasterStart;
        break;
    }
}

void FKInsideSetupAct(Task* master) {
    const int32_t act = CurrentAct();
    // Stored again here so that the running mode compares with the act really built, even if the
    // act moved on after the previous mode ran.
    master->work->userByte = static_cast<uint8_t>(act);
    ForcePlayerAction(0, kSettleAction);
    SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
    SetBackgroundColor(0, 0, 0);
    StartMusic();
    switch (act) {
    case 0:
    case 2:
        CameraAllowFree(0);
        break;
    case kFIHallAct:
        SetSceneTask(0, CreateTask(kTaskFlagTaskWork, kSceneTaskLevel, FKInsideHallLightExec));
        GetStoryProgress().eventFlags[kFIFlagMonorailCalled] = 0;
        break;
    case kFIReservoirAct:
        SetSceneTask(0, CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, kSceneTaskLevel, ObjectReservoir));
        CameraAllowFree(0);
        break;
    default:
        break;
    }
}

Task* FKInsideSceneTask(int32_t n) {
    return n >= 0 && n < kFISceneSlots ? g_field.scene[n] : nullptr;
}

void FKInsideSetFogEntry() {
    const int32_t act = CurrentAct();
    // Only the upper bound needs a test, because CurrentAct masks to 0-255. For a higher act the
    // settings already in force stay.
    if (act >= kFIActs) return;
    const FogRow& r = kFog[act];
    LevelFog = r.fog;
    StageViewSettings.skyClipNear = kNear;
    // Far clips are negative, so subtracting the margin moves the limit farther out. For act 4 at
    // ClipLevel 1 the backdrop's far clip is -1200 - 1000 = -2200, while the view's is -400.
    StageViewSettings.skyClipFar = r.backdropFar - kBackdropFarMargin;
    StageViewSettings.clipNear = kNear;
    StageViewSettings.clipFar = r.viewFar[DetailRow()];
    StageViewSettings.skyScale = {1.0f, 1.0f, 1.0f};
}

// The act-changed mode has no case of its own: it falls to default, which leads to the set-up on
// the following call. Until then the draw mode applies the stored clip again on every call.
void FKInsideBackgroundExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kFKInsideBgStart:
        w->userByte = static_cast<uint8_t>(CurrentAct());
        task->display = EmptyFunction;
        w->mode = kFKInsideBgSetUp;
        break;
    case kFKInsideBgSetUp:
        BackgroundSetup(task);
        w->mode = kFKInsideBgDraw;
        break;
    case kFKInsideBgDraw:
        if (CurrentAct() == w->userByte)
            SetNearFarClip(w->scale.x, w->scale.y);
        else
            w->mode = kFKInsideBgActChanged;
        break;
    default:
        w->mode = kFKInsideBgSetUp;
        break;
    }
}

void FKInsideHallLightExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        task->display = HallLightDisplay;
        w->user0.i = 0;
        w->mode = kTaskRunning;
    }
    // The set-up call runs on into this step, so the alpha is set from the first call. It swings
    // between 0.2 and 1.0: after 16 calls the phase is 16384, a quarter turn, and the alpha is 0.6
    // + 0.4 = 1.0.
    w->user0.i += kLightPhaseStep;
    w->user1.f = kLightAlphaBase + kLightAlphaSwing * hxSin(w->user0.i);
}

float FKInsideHallLightAlpha(const Task* task) {
    return task->work->user1.f;
}

void ObjectReservoir(Task* task) {
    if (CurrentAct() != kFIReservoirAct) return;
    TaskWork* w = task->work;
    if (w->mode == FIReservoirSetup) {
        if (OBJECT* surface = FIObject(kSurfaceObject)) {
            w->position = surface->pos;
            w->angle = {0, 0, 0};
            w->user0.p = AddScaledDynamicLand(surface, task, kSurfaceLandFlags);
        }
        task->destructor = FreeObjectLand;
        w->user1.i = 0;
        // The flag is read in the set-up mode alone, so a flag raised later takes effect when the
        // task is next set up.
        if (GetEventFlag(kFIFlagReservoirFull) != 0) {
            task->display = ReservoirDisplay;
            w->mode = FIReservoirFull;
        } else {
            w->mode = FIReservoirEmpty;
        }
        // The land test of the set-up frame.
    } else if (w->mode == FIReservoirFull) {
        // The frame moves on every second call, so the 14 frames loop in 28 calls.
        if ((++w->userWord & 1) == 0) w->user1.i = (w->user1.i + 1) % kWaterFrames;
    } else {
        return;
    }
    const TaskWork* player = PlayerTaskWorks[0];
    // Height alone decides, whatever the horizontal distance: with the surface at 100, a player at
    // 80 to 120 makes the land active. With no player it is inactive.
    if (player != nullptr && std::fabs(player->position.y - w->position.y) <= kSurfaceReach)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    if (w->mode == FIReservoirFull) ReservoirDisplay(task);
}

int32_t FKInsideReservoirFrame(const Task* task) {
    return task->work->user1.i;
}
