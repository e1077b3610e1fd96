/*
 * Raises the water of a round tank and moves everything that depends on its levels. A switch
 * starts the lower drain, which empties its own pool, spawns a whirlpool and lifts waterLevel
 * until the lower part counts as full; pulling the plug then sets the flag that breaks the grate
 * and starts the drain fall. The tasks meet mainly in CobbrithState, whose levels, waterState and
 * flags they read each tick. Set-up routines place the task, install its exec and call it once, so
 * set-up and first update share a tick. Parents run their own children through RunChildTasks.
 */
#include "stages/cobbrithtank.h"

#include "characters/fishing.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/cobbrith.h"
#include "content/cobbrithtankart.h"
#include "fields/landdestructors.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/puffs.h"
#include "objects/switches.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithisland.h"
#include "stages/levelstate.h"
#include "stages/pier.h"
#include "stages/topplerocks.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kTaskLevel = 3;
constexpr uint16_t kWork = kTaskFlagTaskWork;
constexpr uint16_t kMotion = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr uint16_t kIslandFlags = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint32_t kWaterLandAttr = 0x28000002u;
constexpr float kSortBias = -17952.0f;
constexpr int32_t kDrainSwitch = 0;
constexpr int32_t kWaterSound = 315, kPlugCaughtSound = 318, kPlugPulledSound = 314;
constexpr int32_t kWaterTicks = 3, kRingTicks = 9;

constexpr float kTankX = 750.0f, kTankZ = -650.0f;
constexpr VECTOR kIslandAt{865.0f, -75.0f, -650.0f};
constexpr float kTankRadius = 250.0f;

constexpr VECTOR kLowerDrainAt{750.0f, 0.0f, -650.0f};
// The drain counts down from 75 by 0.15 a tick, so it needs about 67 ticks to reach the pool's 65
// and about 434 more to reach 0. At kDrainLift it climbs back those 75 units in about 125 ticks.
constexpr float kLowerStart = 75.0f, kLowerPoolFull = 65.0f, kLowerStep = 0.15f;
constexpr float kLowerRise = 0.1613077f, kLowerDone = -10.1f, kDrainLift = 0.6f;
constexpr int32_t kLowerWait = 60;

constexpr float kWhirlGrow = 0.1f, kWhirlShrinkY = 0.002f, kWhirlShrinkZ = 0.02f, kWhirlFadeStep = 0.002f;
constexpr float kWhirlFadeGrowth = 0.001f, kWhirlFadeAlpha = 0.02f, kWhirlFadeZ = 0.01f, kWhirlAlpha = -0.5f;
constexpr int32_t kWhirlTurn = 0x2000, kWhirlScrollA = 24, kWhirlScrollB = 36, kScrollWrap = 512;
constexpr float kWhirlReach = 193.0f, kWhirlPuffRadius = 175.0f, kWhirlPuffRise = 0.8f,
                kWhirlPuffScale = 3.0f;
// A full turn is 0x10000, so a heading between 1820 and 14563 lies about 10 to 80 degrees into a
// quarter, centred on the diagonal where the whirlpool's falls stand.
constexpr float kWhirlPuffArc = 12743.0f, kWhirlPuffStart = 1820.0f;

constexpr VECTOR kDrainedAt{750.0f, 0.0f, -1025.0f};
constexpr float kDrainedRadius = 135.0f, kDrainedDepth = 49.0f, kPlayerReach = 80.0f;

constexpr float kFloatHalfX = 20.0f, kFloatHalfY = 15.0f, kFloatHalfZ = 1.0f, kFloatCentreY = 10.5f;
constexpr float kFloatRadius = 50.0f;
constexpr uint32_t kFloatKind = 4;
struct FloatPlace {
    VECTOR at;
    float top;
};
// Each entry is the rest position and the height where the float stops. The first ends at -11.5,
// below kLowerDone (-10.1), so the lower drain alone carries it to its top; the second rests at
// 14.5 and needs a higher level.
constexpr FloatPlace kFloats[2] = {{{750.0f, -35.5f, -851.0f}, -11.5f}, {{750.0f, 14.5f, -456.0f}, 44.5f}};

constexpr VECTOR kPlugAt{750.0f, 75.5f, -650.0f};
// Distance and speed limits are squared: the lure is near within 40 units of the hook point,
// caught within 8, and counts as still below a speed of about 0.187.
constexpr float kPlugHookY = 82.5f, kLureNearSq = 1600.0f, kLureCatchSq = 64.0f, kLureStillSq = 0.035f;
constexpr float kLureHeldY = 70.0f, kPlugDrop = -10.5f, kPlugFade = 0.005f;
constexpr int32_t kPlugSpinX = 1000, kPlugSpinY = 2000;
constexpr uint16_t kLureHeld = FISH_HOOKED | FISH_DRAGS_LURE;
constexpr uint32_t kPlugAttrOn = 0x100000u;

constexpr VECTOR kGrateAt{750.0f, 65.0f, -650.0f};
constexpr int32_t kGrateLife = 400;
constexpr float kPieceFall = 0.1f, kPieceSpinY = 1800.0f, kPieceSpinX = 3000.0f;

constexpr float kUpperPoolRadius = 180.0f, kSidePoolTop = 124.4f, kSidePoolBase = 90.5f;
// The height is the middle of the side pool's base and top, (90.5 + 124.4) / 2 = 107.45, the same
// sum SidePoolExec makes for lower levels. A change to either bound has to be carried over here.
constexpr VECTOR kSidePoolAt{750.0f, 107.45f, -910.0f};
constexpr float kPoolFade = 0.02f;

constexpr VECTOR kFallAt{750.0f, 82.5f, -650.0f};
// kFallPerLevel is 1/87, so the running fall loses its whole length over 87 units of water.
constexpr float kFallGrow = 0.2f, kFallFull = 8.0f, kFallLowest = 2.0f, kFallPerLevel = 0.011494253f;
constexpr int32_t kFallScroll = 30, kRingDelay = 40;
// The foam starts at 82.5 - 80.5 = 2, which is kFallLowest, the level from which it follows the
// water. The three values belong together, or the foam would jump when the water reaches it.
constexpr float kRingDrop = 2.0f, kFoamDrop = 80.5f;
constexpr float kRingAlpha = -0.2f, kRingTall = 7.0f, kRingFade = 0.01f, kRingStretch = 0.1f;
constexpr float kFoamSize = 1.2f, kFoamJitter = 0.3f;

struct LedgePlace {
    VECTOR at; // the cylinder test's point
    float land;
    float radius, height;
};
// The land height is kept apart from the test point: the first ledge is tested around -22.25 but
// its land lies at -4.5.
constexpr LedgePlace kLedges[3] = {{{750.0f, -22.25f, -910.5f}, -4.5f, 150.0f, 50.0f},
                                   {{750.0f, 27.5f, -390.5f}, 45.0f, 150.0f, 50.0f},
                                   {{750.0f, 31.0f, -273.0f}, 52.0f, 110.0f, 31.0f}};
constexpr int32_t kDrawnLedge = 2;

// Modes.
enum : uint8_t {
    // The order matters: LowerDrainExec runs its children for all modes up to kLowerWaiting, so a
    // new mode's place decides whether the pool and whirlpool still move in it.
    kLowerIdle,
    kLowerOpening,
    kLowerEmptying,
    kLowerFilling,
    kLowerWaiting,
    kLowerRising,
    LowerDone
};
// The whirlpool rides on the pool level in all modes up to kWhirlFlowing, so these must stay in
// this order.
enum : uint8_t { kWhirlGrowing, kWhirlNarrowing, kWhirlFlowing, kWhirlFading, kWhirlGone };
enum : uint8_t { kPoolWaiting, kPoolFollowing, kPoolFading, kPoolGone };
enum : uint8_t { kDrainedWaiting, kDrainedFollowing, kDrainedFull };
enum : uint8_t { kFloatStill, kFloatWaiting, kFloatRising, kFloatTop };
enum : uint8_t { kPlugScenery, kPlugWaiting, kPlugHeld = 3, kPlugSpinning, kPlugGone };
enum : uint8_t { kGrateWhole, kGrateBroken };
// The tank surface's modes (waiting for the drain, then with its ledges) and a grate piece's one mode.
enum : uint8_t { kSurfaceWaiting = 0, kSurfaceLedged = 1 };
enum : uint8_t { kGratePieceFlying = 2 };
enum : uint8_t { kFallWaiting, kFallGrowing, kFallRunning, kFallEnded = 6 };
enum : uint8_t { RingDelay, kRingGrowing = 4, kRingFading };

float Rand01() {
    return StageRandomUnit();
}

// Word use of the keyed tasks: value the level/act key at creation.
bool KeyChanged(const TaskWork* w) {
    // The key is stored unsigned and read back signed, so a negative key still matches itself. It
    // has to fit in 16 signed bits, or the task would see a change at once and destroy itself.
    return static_cast<int16_t>(w->value) != CobbrithLevelActKey();
}
void TakeKey(TaskWork* w) {
    w->value = static_cast<uint16_t>(CobbrithLevelActKey());
}

void SetLandActive(TaskWork* w, bool on) {
    if (on)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

// Rewrites the land flag in both directions, so the land turns off again on the first call after
// the player leaves. A task that stops calling this keeps its last answer.
void CylinderTest(TaskWork* w, float x, float y, float z, float radius, float height) {
    const VECTOR at{x, y, z};
    SetLandActive(w, IsPlayerInCylinder(&at, radius, height) != 0);
}

// A water-surface land record from the model at (x, y, z), kept in user0.
void TakeLand(Task* task, const OBJECT* model, float y) {
    TaskWork* w = task->work;
    // The task's x and z must be set before this call, as they are copied into the record. Without
    // a model or a free record user0 is left as it was, and SetLandY then relies on it being null.
    OBJECT* land = model != nullptr ? AllocDynamicLand() : nullptr;
    if (land == nullptr) return;
    land->flags = model->flags;
    land->model = model->model;
    land->pos = {w->position.x, y, w->position.z};
    land->ang = {0, 0, 0};
    land->scl = {1.0f, 1.0f, 1.0f};
    w->user0.p = land;
    AddDynamicLand(kWaterLandAttr, task, land);
}

void SetLandY(TaskWork* w, float y) {
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) land->pos.y = y;
}

// The texture frame: userByte counts the ticks, userWord holds the frame.
void AnimateTexture(TaskWork* w, const OBJECT* model, int32_t ticks, int32_t frames) {
    // The count goes up before the test, so with 3 ticks the frame changes on every third call.
    if (++w->userByte >= ticks) {
        w->userByte = 0;
        w->userWord = static_cast<int16_t>((w->userWord + 1) % frames);
    }
    if (model == nullptr || model->model == nullptr || model->model->materialCount == 0) return;
    // Only the low 16 bits take the frame; the upper half of the word is kept. The write lands in
    // the shared model, so tasks that share one, such as the two rings, must set their frame just
    // before they draw.
    uint32_t& t = model->model->materials[0].texture;
    t = (t & 0xFFFF0000u) | static_cast<uint32_t>(w->userWord);
}

// Leaves a matrix pushed: every caller has to end with hxPopMatrix1 after its draw.
void PlaceAt(const VECTOR& at) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
}

// The bias stays in the shared draw state until it is set again, so callers put it back to 0 after
// their draw, or later objects would be sorted with it.
void SetBias(float bias) {
    GetDrawState().sortBias = bias;
}

// Texture scroll: the v of the first `count` corners of a mesh := the copied v + offset.
struct ScrollCopy {
    // Sized by kUpperFallA for all the copies; CopyScroll cuts longer requests to this length.
    int16_t v[kUpperFallA];
    int32_t count = 0;
};
ScrollCopy gWhirlCopies[2], gFallCopies[3];

// The corner count is cleared before the early return, so a caller never sees a stale count along
// with null. A set has four corners for each one it counts.
MESHSET_UV* MeshUVs(const OBJECT* object, int32_t mesh, int32_t* corners) {
    *corners = 0;
    if (object == nullptr || object->model == nullptr || mesh >= object->model->meshsetCount) return nullptr;
    const MESHSET& set = object->model->meshsets[mesh];
    *corners = set.count * 4;
    return set.uvs;
}

void CopyScroll(ScrollCopy* copy, const OBJECT* object, int32_t mesh, int32_t points) {
    // The first copy is kept for good. Once ApplyScroll has written to the mesh its values are
    // already shifted, and copying them again when the task is next created would take a scrolled
    // state as the base.
    if (copy->count != 0) return;
    int32_t corners = 0;
    const MESHSET_UV* uvs = MeshUVs(object, mesh, &corners);
    if (uvs == nullptr) return;
    // The smallest of the request, the mesh's corners and the array length wins, so neither side
    // is overrun. If the mesh was not there, count stays 0 and the next creation tries again.
    copy->count = std::min({points, corners, static_cast<int32_t>(sizeof copy->v / sizeof copy->v[0])});
    for (int32_t i = 0; i < copy->count; ++i)
        copy->v[i] = uvs[i].v;
}

// Writes base plus offset instead of adding to the mesh's current value, so repeated ticks neither
// drift nor overflow. With an empty copy it does nothing.
void ApplyScroll(const ScrollCopy& copy, const OBJECT* object, int32_t mesh, int32_t offset) {
    int32_t corners = 0;
    MESHSET_UV* uvs = MeshUVs(object, mesh, &corners);
    if (uvs == nullptr) return;
    for (int32_t i = 0; i < copy.count && i < corners; ++i)
        uvs[i].v = static_cast<int16_t>(copy.v[i] + offset);
}

// The remainder keeps its sign, so the offset stays between -511 and 0: with a step of 24 it runs
// 0, -24 and so on to -504, then -528 wraps to -16.
int32_t Scrolled(int32_t offset, int32_t step) {
    return (offset - step) % kScrollWrap;
}

// The tank surface --------------------------------------------------------------------------------------

void LedgeExec(Task* task);

void LedgeDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithTankArt& art = GetCobbrithTankArt();
    const OBJECT* ledge = art.ledges[kDrawnLedge];
    if (DrawsSkipped() || ledge == nullptr) return;
    // The ledge has no frame counter of its own and borrows the tank surface's current texture, so
    // both patches of water animate together.
    if (ledge->model != nullptr && art.tankSurface->model != nullptr && ledge->model->materialCount != 0)
        ledge->model->materials[0].texture = art.tankSurface->model->materials[0].texture;
    SetTexList(art.waterTexList);
    PlaceAt({w->position.x, kLedges[kDrawnLedge].land, w->position.z});
    SetBias(kSortBias);
    LateDrawObjectClip(ledge, 0, 1.0f);
    SetBias(0.0f);
    hxPopMatrix1();
}

void LedgeInit(Task* task) {
    TaskWork* w = task->work;
    // The id is limited to the last entry, so a larger one cannot read past the table.
    const int32_t n = std::min<int32_t>(w->id, 2);
    w->position = kLedges[n].at;
    TakeLand(task, GetCobbrithTankArt().ledges[n], kLedges[n].land);
    SetLandActive(w, false);
    task->exec = LedgeExec;
    task->destructor = FreeObjectLand;
    // Only the third ledge is drawn; the other two are land alone, and LedgeExec skips the draw
    // for them because display stays null.
    if (n == kDrawnLedge) task->display = LedgeDisplay;
    LedgeExec(task);
}

void LedgeExec(Task* task) {
    TaskWork* w = task->work;
    const LedgePlace& p = kLedges[std::min<int32_t>(w->id, 2)];
    CylinderTest(w, p.at.x, p.at.y, p.at.z, p.radius, p.height);
    if (task->display != nullptr) task->display(task);
}

void MakeLedge(Task* tank, uint8_t n) {
    // The id is written after creation and read in LedgeInit, so this counts on the routine
    // running on the child's first turn and not inside CreateChildTask.
    if (Task* ledge = CreateChildTask(kWork, LedgeInit, tank)) ledge->work->id = n;
}

void TankSurfaceExec(Task* task);

void TankSurfaceDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithTankArt& art = GetCobbrithTankArt();
    if (DrawsSkipped() || CobbrithState.waterLevel == kCobbrithWaterStart) return;
    SetTexList(art.waterTexList);
    PlaceAt(w->position);
    SetBias(kSortBias);
    DrawObjectMeshSortedClip(art.tankSurface, 0, 1.0f);
    SetBias(0.0f);
    hxPopMatrix1();
}

void TankSurfaceExec(Task* task) {
    TaskWork* w = task->work;
    CobbrithStateBlock& s = CobbrithState;
    if (KeyChanged(w)) {
        DestroyTask(task);
        return;
    }
    // Before the water has moved there is no surface to stand on or draw, so only the children
    // run. The comparison is exact and holds as long as the level still has its starting value.
    if (s.waterLevel == kCobbrithWaterStart) {
        RunChildTasks(task);
        return;
    }
    // The test point lies halfway between the starting level and the surface, raised by 10, and
    // the height is half the depth plus 20, so the volume grows with the water. It uses the
    // position from the tick before, as the new level is taken further down.
    const float y = w->position.y, half = (y - kCobbrithWaterStart) / 2.0f;
    CylinderTest(w, w->position.x, y - half + 10.0f, w->position.z, kTankRadius, half + 20.0f);
    // Rest heights are only ever raised, and before the children run, so the island already uses
    // this tick's level and does not sink if the water drops.
    for (Task* c = task->child; c != nullptr; c = c->next)
        if (IsIslandTask(c) && s.waterLevel > GetIslandRestHeight(c)) SetIslandRestHeight(c, s.waterLevel);
    // Leaving the waiting mode here is what keeps the two upper ledges from being made again on
    // each later tick.
    if (w->mode == kSurfaceWaiting && s.waterState == CobbrithWaterDrained) {
        w->mode = kSurfaceLedged;
        MakeLedge(task, 1);
        MakeLedge(task, 2);
    }
    RunChildTasks(task);
    AnimateTexture(w, GetCobbrithTankArt().tankSurface, kWaterTicks, kTankWaterFrames);
    w->position.y = s.waterLevel;
    SetLandY(w, s.waterLevel);
    TankSurfaceDisplay(task);
}

// The lower drain, its pool surface and the whirlpool -----------------------------------------------------

void LowerPoolExec(Task* task);

void LowerPoolDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithTankArt& art = GetCobbrithTankArt();
    if (DrawsSkipped() || w->mode == kPoolGone) return;
    SetMaterialARGB(w->user1.f, 0.0f, 0.0f, 0.0f);
    SetTexList(art.waterTexList);
    PlaceAt(w->position);
    SetBias(kSortBias);
    LateDrawObjectClip(art.lowerPoolSurface, 0, 1.0f);
    SetBias(0.0f);
    hxPopMatrix1();
    ResetMaterialColor();
}

void LowerPoolInit(Task* task) {
    TaskWork* w = task->work;
    w->user1.f = 0.0f;
    w->mode = kPoolWaiting;
    w->position = {kTankX, CobbrithState.lowerPoolLevel, kTankZ};
    // Flattens the points of the shared model to height 0, leaving the level to the task's
    // position. Doing it again on a later creation changes nothing.
    if (const OBJECT* o = GetCobbrithTankArt().lowerPoolSurface; o != nullptr && o->model != nullptr)
        for (uint32_t i = 0; i < o->model->pointCount; ++i)
            o->model->points[i].y = 0.0f;
    task->exec = LowerPoolExec;
    task->display = LowerPoolDisplay;
    LowerPoolExec(task);
}

// The shared steps of the pool surfaces: mode 0 waits for the level to move, 1 follows it until it stops,
// 2 fades out, 3 is gone. True while the level is followed (the caller moves its land).
bool FollowLevel(TaskWork* w, float level) {
    switch (w->mode) {
    case kPoolWaiting:
        // An exact comparison is enough because position.y is always a plain copy of the level.
        if (level != w->position.y) {
            w->position.y = level;
            w->mode = kPoolFollowing;
            return true;
        }
        break;
    case kPoolFollowing:
        // One tick without movement ends the following for good, since no later mode goes back.
        // Code that moves a level has to change it on every tick until it is done, or the surface
        // fades early.
        if (level == w->position.y) {
            w->mode = kPoolFading;
        } else {
            w->position.y = level;
            return true;
        }
        break;
    case kPoolFading:
        // The alpha runs from 0 to -1 in steps of 0.02, about 50 ticks, and is then pinned at -1.
        w->user1.f -= kPoolFade;
        if (w->user1.f <= -1.0f) {
            w->user1.f = -1.0f;
            w->mode = kPoolGone;
        }
        break;
    default:
        break;
    }
    return false;
}

void LowerPoolExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kPoolGone) return;
    // The result is not needed here: this surface has no land to move, unlike the upper pool.
    FollowLevel(w, CobbrithState.lowerPoolLevel);
    AnimateTexture(w, GetCobbrithTankArt().lowerPoolSurface, kWaterTicks, kTankWaterFrames);
    LowerPoolDisplay(task);
}

// The whirlpool's MotionWork words.
enum : int { kWhirlRemembered = 0, kWhirlOffsetA = 1, kWhirlOffsetB = 2, WhirlFadeStep = 3 };

void WhirlpoolExec(Task* task);

void WhirlpoolDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithTankArt& art = GetCobbrithTankArt();
    if (DrawsSkipped() || w->mode == kWhirlGone) return;
    // Until the fade begins the alpha is a constant; user1 only carries a value from the switch to
    // kWhirlFading onwards.
    SetMaterialARGB(w->mode == kWhirlFading ? w->user1.f : kWhirlAlpha, 0.0f, 0.0f, 0.0f);
    SetTexList(art.waterTexList);
    PlaceAt(w->position);
    hxRotateY(nullptr, w->angle.y);
    // The clip test gets the largest of the three scales, so a fall stretched along one axis is
    // not dropped while part of it is in view.
    const float clip = std::max({w->scale.x, w->scale.y, w->scale.z});
    // Four falls a quarter turn apart, on top of the task's own eighth of a turn, which puts them
    // on the diagonals. The scale comes after the move outwards, so each fall changes size in
    // place and stays 193 from the centre.
    for (int32_t k = 0; k < 4; ++k) {
        hxPushCurrentMatrix();
        hxRotateY(nullptr, k * 0x4000);
        hxTranslate(nullptr, 0.0f, 0.0f, -kWhirlReach);
        hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
        LateDrawObjectClip(art.whirlFalls, 1, clip);
        hxPopMatrix1();
    }
    hxPopMatrix1();
    ResetMaterialColor();
}

void WhirlpoolInit(Task* task) {
    TaskWork* w = task->work;
    w->scale = {1.0f, 0.0f, 1.0f};
    w->user1.f = 0.0f;
    w->angle = {0, kWhirlTurn, 0};
    w->position = {kTankX, CobbrithState.lowerPoolLevel, kTankZ};
    w->mode = kWhirlGrowing;
    const OBJECT* falls = GetCobbrithTankArt().whirlFalls;
    CopyScroll(&gWhirlCopies[0], falls, 0, kWhirlMeshA);
    CopyScroll(&gWhirlCopies[1], falls, 1, kWhirlMeshB);
    task->exec = WhirlpoolExec;
    task->display = WhirlpoolDisplay;
    WhirlpoolExec(task);
}

// Four random headings, each mirrored into all four quarters, give 16 puffs a call. They rise from
// the tank's waterLevel, not from the draining pool.
void WhirlPuffs() {
    const VECTOR rise{0.0f, kWhirlPuffRise, 0.0f};
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t h = static_cast<int32_t>(Rand01() * kWhirlPuffArc + kWhirlPuffStart);
        const float s = -kWhirlPuffRadius * hxSin(h), c = -kWhirlPuffRadius * hxCos(h);
        for (const float sx : {s, -s})
            for (const float cz : {c, -c}) {
                const VECTOR at{kTankX + sx, CobbrithState.waterLevel, kTankZ + cz};
                CreatePuff(&at, &rise, kWhirlPuffScale);
            }
    }
}

void WhirlpoolExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    CobbrithStateBlock& s = CobbrithState;
    if (w->mode == kWhirlGone) return;
    // While the whirlpool fades it stays at the height where the pool stopped.
    if (w->mode <= kWhirlFlowing) w->position.y = s.lowerPoolLevel;
    switch (w->mode) {
    case kWhirlGrowing:
        w->scale.y += kWhirlGrow;
        w->scale.z += kWhirlGrow;
        // About ten ticks take the height from 0 to 1 and the depth from 1 to 2. The flag set here
        // is what lets LowerDrainExec begin to raise the tank's water.
        if (w->scale.y >= 1.0f) {
            w->scale.y = 1.0f;
            w->mode = kWhirlNarrowing;
            s.lowerFlowFlags |= 1u;
        }
        break;
    case kWhirlNarrowing:
        w->scale.y -= kWhirlShrinkY;
        w->scale.z -= kWhirlShrinkZ;
        // The depth goes from 2 back to 1 in about 50 ticks. The level is remembered here so that
        // the next mode has something to compare with on its first tick.
        if (w->scale.z <= 1.0f) {
            w->scale.z = 1.0f;
            w->mode = kWhirlFlowing;
            m->words[kWhirlRemembered].f = s.lowerPoolLevel;
        }
        break;
    case kWhirlFlowing:
        w->scale.y -= kWhirlShrinkY;
        // LowerDrainExec changes the level before it runs its children, so an equal value means
        // the pool has stopped draining. By then the slow shrink has brought the height down to
        // about 0.15.
        if (s.lowerPoolLevel == m->words[kWhirlRemembered].f) {
            w->mode = kWhirlFading;
            m->words[WhirlFadeStep].f = kWhirlFadeStep;
            w->user1.f = kWhirlAlpha;
        } else {
            m->words[kWhirlRemembered].f = s.lowerPoolLevel;
        }
        break;
    case kWhirlFading:
        // The step itself grows by 0.001 a tick (0.002, 0.003, 0.004), so the falls narrow ever
        // faster and are gone after about 44 ticks.
        w->scale.x -= m->words[WhirlFadeStep].f;
        m->words[WhirlFadeStep].f += kWhirlFadeGrowth;
        w->user1.f -= kWhirlFadeAlpha;
        w->scale.z -= kWhirlFadeZ;
        w->scale.y -= kWhirlShrinkY;
        if (w->scale.x <= 0.0f) {
            w->scale.x = 0.0f;
            w->mode = kWhirlGone;
            // The flow flag drops only when the falls have vanished. The rise does not depend on
            // it by then, as kLowerFilling lifts the water without testing it.
            s.lowerFlowFlags &= ~1u;
            return;
        }
        break;
    default:
        break;
    }
    if (w->mode == kWhirlNarrowing || w->mode == kWhirlFlowing) {
        PlaySETimed(kWaterSound, task, 1, 0, 2);
        WhirlPuffs();
    }
    const OBJECT* falls = GetCobbrithTankArt().whirlFalls;
    m->words[kWhirlOffsetA].i = Scrolled(m->words[kWhirlOffsetA].i, kWhirlScrollA);
    m->words[kWhirlOffsetB].i = Scrolled(m->words[kWhirlOffsetB].i, kWhirlScrollB);
    ApplyScroll(gWhirlCopies[0], falls, 0, m->words[kWhirlOffsetA].i);
    ApplyScroll(gWhirlCopies[1], falls, 1, m->words[kWhirlOffsetB].i);
    WhirlpoolDisplay(task);
}

// The lower drain: own level in scale.x, the wait in user1.

void LowerDrainExec(Task* task);

void LowerDrainDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    // The drain is sunk to about -75 in these two modes, so it is left out until it starts to
    // climb back.
    if (w->mode == kLowerFilling || w->mode == kLowerWaiting) return;
    SetLevelTexList();
    PlaceAt(w->position);
    SetBias(kSortBias);
    LateDrawObjectClip(GetCobbrithTankArt().drain, 0, 1.0f);
    SetBias(0.0f);
    hxPopMatrix1();
}

// The drain's own level (scale.x) and its height sink side by side, and the level is published as
// lowerPoolLevel only from 65 downwards. State is updated first, then the drain is drawn, then the
// children run, so pool and whirlpool see this tick's values.
void LowerDrainExec(Task* task) {
    TaskWork* w = task->work;
    CobbrithStateBlock& s = CobbrithState;
    if (KeyChanged(w)) {
        DestroyTask(task);
        return;
    }
    switch (w->mode) {
    case kLowerIdle:
        if (GetSwitchState(kDrainSwitch) != 0) {
            w->mode = kLowerOpening;
            s.waterState = CobbrithWaterLowering;
        }
        break;
    case kLowerOpening:
        w->scale.x -= kLowerStep;
        w->position.y -= kLowerStep;
        // The first published level is just under 65, which differs from the pool surface's
        // starting height and so sets it moving.
        if (w->scale.x <= kLowerPoolFull) {
            CreateChildTask(kMotion, WhirlpoolInit, task);
            s.lowerPoolLevel = w->scale.x;
            w->mode = kLowerEmptying;
        }
        break;
    case kLowerEmptying:
        w->scale.x -= kLowerStep;
        w->position.y -= kLowerStep;
        s.lowerPoolLevel = w->scale.x;
        if ((s.lowerFlowFlags & 1u) != 0) s.waterLevel += kLowerRise;
        // lowerPoolLevel is not written after this, and that standstill is the signal on which
        // both the pool surface and the whirlpool begin to fade.
        if (w->scale.x <= 0.0f) w->mode = kLowerFilling;
        break;
    case kLowerFilling:
        s.waterLevel += kLowerRise;
        if (s.waterLevel >= kLowerDone) {
            w->user1.i = kLowerWait;
            w->mode = kLowerWaiting;
            // This state is what the drained surface, the grate and the waiting plug test for, so
            // it must not be set before the water has reached kLowerDone.
            s.waterState = CobbrithWaterLowerFull;
            FishingWork.level12Enable = 1;
        }
        break;
    case kLowerWaiting:
        if (--w->user1.i <= 0) {
            // The children go only after the 60 tick wait. Their fades take about 50 and 44 ticks
            // and started earlier, so nothing visible is cut off.
            FreeChildTasks(task);
            w->mode = kLowerRising;
        }
        break;
    case kLowerRising:
        w->position.y += kDrainLift;
        if (w->position.y >= 0.0f) {
            w->position.y = 0.0f;
            w->mode = LowerDone;
        }
        break;
    default:
        break;
    }
    LowerDrainDisplay(task);
    // Checked after the switch, so on the tick that frees the children they are no longer run.
    if (w->mode <= kLowerWaiting) RunChildTasks(task);
}

// The drained tank's surface: the cylinder's base in scale.x, its height in scale.y ---------------------

void DrainedSurfaceExec(Task* task);

void DrainedSurfaceDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithTankArt& art = GetCobbrithTankArt();
    if (DrawsSkipped()) return;
    SetTexList(art.waterTexList);
    PlaceAt(w->position);
    DrawObjectSortedClip(art.drainedTankSurface, 1, 1.0f);
    hxPopMatrix1();
}

void DrainedSurfaceExec(Task* task) {
    TaskWork* w = task->work;
    CobbrithStateBlock& s = CobbrithState;
    if (KeyChanged(w)) {
        DestroyTask(task);
        return;
    }
    switch (w->mode) {
    case kDrainedWaiting:
        // Until the lower part is full the land stays off, as no cylinder test is made in this
        // mode.
        if (s.waterState == CobbrithWaterLowerFull) {
            w->position.y = s.upperPoolLevel;
            SetLandY(w, w->position.y);
            w->mode = kDrainedFollowing;
        }
        break;
    case kDrainedFollowing:
        if (s.waterState == CobbrithWaterDrained) {
            w->position.y = s.waterLevel;
            SetLandY(w, w->position.y);
            // Stored once because the surface no longer moves. For a water level of 51, e is 50,
            // so the height becomes 70 and the test point 51 - 50 + 10 = 11.
            const float e = (w->position.y + kDrainedDepth) / 2.0f;
            w->scale.y = e + 20.0f;
            w->scale.x = w->position.y - e + 10.0f;
            task->display = DrainedSurfaceDisplay;
            w->mode = kDrainedFull;
        } else {
            const TaskWork* p = PlayerTaskWorks[0];
            // The land is never placed more than 80 above player 0: with the pool at 100 and the
            // player at 5 it lies at 85. Without a player the pool level is used alone.
            const float g =
                p != nullptr ? std::min(s.upperPoolLevel, p->position.y + kPlayerReach) : s.upperPoolLevel;
            SetLandY(w, g);
            const float e = (g + kDrainedDepth) / 2.0f;
            CylinderTest(w, w->position.x, g - e + 10.0f, w->position.z, kDrainedRadius, e + 20.0f);
        }
        break;
    case kDrainedFull:
        CylinderTest(w, w->position.x, w->scale.x, w->position.z, kDrainedRadius, w->scale.y);
        AnimateTexture(w, GetCobbrithTankArt().drainedTankSurface, kWaterTicks, kTankWaterFrames);
        DrainedSurfaceDisplay(task);
        break;
    default:
        break;
    }
}

// The floats: the top in scale.y --------------------------------------------------------------------------

void TankFloatExec(Task* task);

void TankFloatDisplay(Task* task) {
    if (DrawsSkipped()) return;
    SetLevelTexList();
    PlaceAt(task->work->position);
    DrawObjectClip(GetCobbrithTankArt().tankFloat, 1.0f);
    hxPopMatrix1();
}

void TankFloatInit(Task* task) {
    TaskWork* w = task->work;
    // The floats only rise for this character; for the others the mode has no case in
    // TankFloatExec and the float stays where it was placed.
    w->mode = GetPlayerCharacter(0) == kCharacterDunmo ? kFloatWaiting : kFloatStill;
    TakeKey(w);
    const CollisionShape box{
        0,           ShapeBox,    0x77,        0,    0,        {0.0f, kFloatCentreY, 0.0f},
        kFloatHalfX, kFloatHalfY, kFloatHalfZ, 0.0f, {0, 0, 0}};
    // The radius is set only when the collision could be made, since w->collision is used for it.
    if (CreateCollision(task, &box, 1, kFloatKind) != 0) SetCollisionRadius(w->collision, kFloatRadius);
    task->exec = TankFloatExec;
    task->display = TankFloatDisplay;
    TankFloatExec(task);
}

void TankFloatExec(Task* task) {
    TaskWork* w = task->work;
    const float water = CobbrithState.waterLevel;
    switch (w->mode) {
    case kFloatWaiting:
        // The float snaps to the water as soon as it is reached. It never goes beyond its top for
        // long: a level past the top is cut back on the next tick.
        if (water >= w->position.y) {
            w->position.y = water;
            w->mode = kFloatRising;
        }
        break;
    case kFloatRising:
        if (water >= w->scale.y) {
            w->position.y = w->scale.y;
            w->mode = kFloatTop;
        } else {
            w->position.y = water;
        }
        break;
    default:
        break;
    }
    RegisterCollision(w);
    TankFloatDisplay(task);
}

// The drain plug: alpha in user1.f, the X spin in scale.x ------------------------------------------------

void PlugDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetLevelTexList();
    PlaceAt(kPlugAt);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    // Both masks are read first and written back after the draw, so the extra attribute bit does
    // not reach the models drawn next.
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    hxSetMaterialAttrMask(andMask, orMask | kPlugAttrOn);
    SetMaterialARGB(w->user1.f, 0.0f, 0.0f, 0.0f);
    // The drop comes after the turns, so the model swings round a pivot 10.5 above it instead of
    // spinning about its own origin.
    hxTranslate(nullptr, 0.0f, kPlugDrop, 0.0f);
    DrawObjectClip(GetCobbrithTankArt().plug, 1.0f);
    ResetMaterialColor();
    hxSetMaterialAttrMask(andMask, orMask);
    hxPopMatrix1();
}

// Let go of the lure when the plug holding it goes.
void PlugDestruct(Task* task) {
    // If something else has become the target, its hold on the lure is left alone. The flags are
    // cleared only when this plug was the one holding, as they would otherwise outlive it.
    if (FishingLureTarget != task) return;
    FishingLureTarget = nullptr;
    if (task->work != nullptr && task->work->mode == kPlugHeld)
        FishingWork.fishingFlags &= static_cast<uint16_t>(~kLureHeld);
}

void PlugFishingExec(Task* task) {
    TaskWork* w = task->work;
    Task* lure = FishingWork.lure;
    // Without a lure task no mode moves on, and the plug is just drawn as it stands.
    if (lure != nullptr && lure->work != nullptr) {
        const VECTOR l = lure->work->position;
        switch (w->mode) {
        case kPlugWaiting: {
            // Once the drain is open there is nothing left to hook, so a plug still waiting
            // removes itself.
            if ((CobbrithState.drainFlags & kCobbrithDrainPulled) != 0 &&
                CobbrithState.waterState == CobbrithWaterLowerFull) {
                DestroyTask(task);
                return;
            }
            // Measured to the hook point at 82.5, which is 7 above the plug's own position.
            const float dx = l.x - w->position.x, dy = l.y - kPlugHookY, dz = l.z - w->position.z;
            const float d2 = dx * dx + dy * dy + dz * dz;
            if (d2 >= kLureNearSq) {
                // Only the plug's own claim is dropped, so a target set by another task survives.
                if (FishingLureTarget == task) FishingLureTarget = nullptr;
            } else {
                if (FishingLureTarget == nullptr) FishingLureTarget = task;
                // A lure without motion work counts as standing still and can be caught.
                const VECTOR v = lure->motionWork != nullptr ? lure->motionWork->speed : VECTOR{};
                if (d2 < kLureCatchSq && v.x * v.x + v.y * v.y + v.z * v.z < kLureStillSq) {
                    w->mode = kPlugHeld;
                    FishingWork.fishingFlags |= kLureHeld;
                    lure->work->position = {w->position.x, kLureHeldY, w->position.z};
                    PlaySE(kPlugCaughtSound, task, 1, 0);
                }
            }
            break;
        }
        case kPlugHeld:
            // The pull sets the shared flag that the grate and the fall wait for, then frees the
            // lure and the target at once, so PlugDestruct has nothing to undo later.
            if ((FishingWork.fishingFlags & PULL_STANCE) != 0) {
                CobbrithState.drainFlags |= kCobbrithDrainPulled;
                FishingWork.fishingFlags &= static_cast<uint16_t>(~kLureHeld);
                if (FishingLureTarget == task) FishingLureTarget = nullptr;
                // Turns the plug towards the lure, so it flies off from the side of the pull. The
                // arguments are x before z because heading 0 points along z.
                w->angle.y = hxRadiansToAngle(std::atan2(l.x - w->position.x, l.z - w->position.z));
                w->mode = kPlugSpinning;
                PlaySE(kPlugPulledSound, task, 1, 0);
            }
            break;
        case kPlugSpinning:
            w->angle.x = (w->angle.x + kPlugSpinX) & 0xFFFF;
            w->angle.y = (w->angle.y + kPlugSpinY) & 0xFFFF;
            // The fade takes about 200 ticks at 0.005 each while both angles keep turning.
            w->user1.f -= kPlugFade;
            if (w->user1.f < -1.0f) {
                w->user1.f = -1.0f;
                w->mode = kPlugGone;
            }
            break;
        default:
            break;
        }
    }
    PlugDisplay(task);
}

void PlugSceneryExec(Task* task) {
    PlugDisplay(task);
}

// The grate and its pieces: the counter in user1, a piece's node in user0 ---------------------------------

void GratePieceExec(Task* task);

void GratePieceDisplay(Task* task) {
    const TaskWork* w = task->work;
    const auto* node = static_cast<const OBJECT*>(w->user0.p);
    if (DrawsSkipped() || node == nullptr) return;
    SetLevelTexList();
    PlaceAt(w->position);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    // Draws the node's model alone: the node's offset is already part of the piece's position and
    // would otherwise count twice.
    DrawModelClip(node->model, 1.0f);
    hxPopMatrix1();
}

void GratePieceInit(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    w->user1.f = 0.0f;
    w->mode = kGratePieceFlying;
    m->speed = {0.0f, 0.0f, 0.0f};
    // Subtracting a half lets a piece turn either way: up to 900 units a tick about Y and 1500
    // about X, roughly 5 and 8 degrees. The speeds are drawn once and kept.
    m->words[0].i = static_cast<int32_t>((Rand01() - 0.5f) * kPieceSpinY);
    m->words[1].i = static_cast<int32_t>((Rand01() - 0.5f) * kPieceSpinX);
    task->exec = GratePieceExec;
    task->display = GratePieceDisplay;
    GratePieceExec(task);
}

void GratePieceExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    w->angle.y = (w->angle.y + m->words[0].i) & 0xFFFF;
    w->angle.x = (w->angle.x + m->words[1].i) & 0xFFFF;
    // Drawn before it moves, so the first frame shows the piece exactly where it sat in the grate.
    // The fall is then 0, 0.1, 0.2 and so on per tick.
    GratePieceDisplay(task);
    w->position.x += m->speed.x;
    w->position.y += m->speed.y;
    w->position.z += m->speed.z;
    m->speed.y -= kPieceFall;
}

void GrateExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kGrateWhole) {
        // Both conditions are needed: a pull alone does not break the grate until the lower part
        // is full.
        if ((CobbrithState.drainFlags & kCobbrithDrainPulled) != 0 &&
            CobbrithState.waterState == CobbrithWaterLowerFull) {
            // Makes one piece per node in the sibling chain. A piece that cannot be created is
            // just left out.
            for (const OBJECT* n = GetCobbrithTankArt().brokenGrate; n != nullptr; n = n->sibling)
                if (Task* piece = CreateChildTask(kMotion, GratePieceInit, task)) {
                    piece->work->user0.p = const_cast<OBJECT*>(n);
                    piece->work->position = {w->position.x + n->pos.x, w->position.y + n->pos.y,
                                             w->position.z + n->pos.z};
                }
            w->user1.i = kGrateLife;
            w->mode = kGrateBroken;
            task->display = nullptr;
        } else if (!DrawsSkipped()) {
            SetLevelTexList();
            PlaceAt(w->position);
            DrawObjectClip(GetCobbrithTankArt().grate, 1.0f);
            hxPopMatrix1();
        }
        return;
    }
    // The parent owns the pieces' lifetime: they have no end of their own and fall for about 400
    // ticks, until the grate task is destroyed.
    if (--w->user1.i <= 0) {
        DestroyTask(task);
        return;
    }
    RunChildTasks(task);
}

// The upper pool and its side pool: alpha in user1.f; the side pool's cylinder height in scale.y -------

void SidePoolExec(Task* task) {
    TaskWork* w = task->work;
    const float a = CobbrithState.upperPoolLevel;
    // Above the side pool's top the values from set-up stay in force. Below it, a level of 110.5
    // gives a test point at 100.5, the land at 110.5 and a height of 30.
    if (a < kSidePoolTop) {
        w->position.y = (a + kSidePoolBase) / 2.0f;
        SetLandY(w, a);
        w->scale.y = a - kSidePoolBase + 10.0f;
    }
    CylinderTest(w, w->position.x, w->position.y, w->position.z, kUpperPoolRadius, w->scale.y);
}

void SidePoolInit(Task* task) {
    TaskWork* w = task->work;
    w->position = kSidePoolAt;
    w->scale.y = kSidePoolTop - kSidePoolBase + 10.0f;
    TakeLand(task, GetCobbrithTankArt().sidePool, kSidePoolTop);
    SetLandActive(w, false);
    task->exec = SidePoolExec;
    task->destructor = FreeObjectLand;
    SidePoolExec(task);
}

void UpperPoolExec(Task* task);

void UpperPoolDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithTankArt& art = GetCobbrithTankArt();
    if (DrawsSkipped()) return;
    SetMaterialARGB(w->user1.f, 0.0f, 0.0f, 0.0f);
    SetTexList(art.waterTexList);
    PlaceAt(w->position);
    SetBias(kSortBias);
    LateDrawObjectClip(art.upperPoolSurface, 1, 0.0f);
    SetBias(0.0f);
    hxPopMatrix1();
    ResetMaterialColor();
}

void UpperPoolExec(Task* task) {
    TaskWork* w = task->work;
    // When the surface has faded out the side pool goes with it. The child test keeps the call
    // from being repeated every tick.
    if (w->mode == kPoolGone) {
        if (task->child != nullptr) FreeChildTasks(task);
    } else if (FollowLevel(w, CobbrithState.upperPoolLevel)) {
        SetLandY(w, w->position.y);
    }
    // The same sum as for the tank surface, measured from the empty pool's level: the volume
    // shrinks as the pool drains.
    const float y = w->position.y, half = (y - kCobbrithUpperPoolEmpty) / 2.0f;
    CylinderTest(w, w->position.x, y - half + 10.0f, w->position.z, kUpperPoolRadius, half + 20.0f);
    AnimateTexture(w, GetCobbrithTankArt().upperPoolSurface, kWaterTicks, kTankWaterFrames);
    RunChildTasks(task);
    UpperPoolDisplay(task);
}

// The drain fall, its rings and its foam: the scale in scale.y, the remembered level in user1.f, the
// scroll offsets in angle.x and angle.z (the fall is never turned) --------------------------------------

void FallRingExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    switch (w->mode) {
    case RingDelay:
        // The delay is counted down only before the first cycle and nothing is drawn meanwhile. It
        // stays at 0 afterwards, so later cycles start straight away.
        if (m->words[0].i > 0) {
            --m->words[0].i;
            return;
        }
        w->user1.f = kRingAlpha;
        w->scale.y = 0.0f;
        w->mode = kRingGrowing;
        break;
    case kRingGrowing:
        w->scale.y += 1.0f;
        if (w->scale.y >= kRingTall) w->mode = kRingFading;
        break;
    case kRingFading:
        // From -0.2 to -1 in steps of 0.01 takes about 80 ticks, after 7 of growing. The second
        // ring's delay of 40 therefore keeps it near the middle of the first one's cycle.
        w->user1.f -= kRingFade;
        w->scale.y += kRingStretch;
        if (w->user1.f <= -1.0f) w->mode = RingDelay;
        break;
    default:
        break;
    }
    const OBJECT* ring = GetCobbrithTankArt().ring;
    AnimateTexture(w, ring, kRingTicks, kTankFallFrames);
    if (DrawsSkipped()) return;
    SetTexList(GetCobbrithTankArt().waterTexList);
    PlaceAt(w->position);
    hxScale(nullptr, 1.0f, w->scale.y, 1.0f);
    SetMaterialARGB(w->user1.f, 0.0f, 0.0f, 0.0f);
    DrawObjectClip(ring, std::max(1.2f, w->scale.y));
    ResetMaterialColor();
    hxPopMatrix1();
}

void FallFoamExec(Task* task) {
    TaskWork* w = task->work;
    // A new width between 1.05 and 1.35 and a new heading each tick make the foam flicker; only
    // the height keeps a constant scale.
    const float s = kFoamSize + (Rand01() - 0.5f) * kFoamJitter;
    w->scale.x = w->scale.z = s;
    w->angle.y = static_cast<int32_t>(Rand01() * 65536.0f);
    // Below this level the foam stays at the height it was created with.
    if (CobbrithState.waterLevel >= kFallLowest) w->position.y = CobbrithState.waterLevel;
    const OBJECT* foam = GetCobbrithTankArt().foam;
    AnimateTexture(w, foam, kWaterTicks, kTankFallFrames);
    if (DrawsSkipped()) return;
    SetTexList(GetCobbrithTankArt().waterTexList);
    PlaceAt(w->position);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, s, kFoamSize, s);
    DrawObjectClip(foam, std::max(kFoamSize, s));
    hxPopMatrix1();
}

void DrainFallDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithTankArt& art = GetCobbrithTankArt();
    if (DrawsSkipped()) return;
    SetTexList(art.waterTexList);
    PlaceAt(w->position);
    hxScale(nullptr, 1.0f, w->scale.y, 1.0f);
    DrawObjectClip(w->mode == kFallRunning ? art.lowerFall : art.upperFall, std::max(1.0f, w->scale.y));
    hxPopMatrix1();
}

void DrainFallExec(Task* task) {
    TaskWork* w = task->work;
    const CobbrithTankArt& art = GetCobbrithTankArt();
    const float water = CobbrithState.waterLevel;
    switch (w->mode) {
    case kFallWaiting:
        if ((CobbrithState.drainFlags & kCobbrithDrainPulled) != 0) {
            w->scale.y = 0.0f;
            w->mode = kFallGrowing;
            // Both rings run the same routine and differ only in their start. The delay is written
            // after creation and read on the child's first turn.
            for (const int32_t delay : {0, kRingDelay})
                if (Task* ring = CreateChildTask(kMotion, FallRingExec, task)) {
                    ring->work->position = {w->position.x, w->position.y - kRingDrop, w->position.z};
                    ring->motionWork->words[0].i = delay;
                }
        }
        break;
    case kFallGrowing:
        w->scale.y += kFallGrow;
        // The stretch reaches 8 after about 40 ticks. The scale then goes back to 1 because the
        // display changes from the upper model to the lower one in the running mode.
        if (w->scale.y >= kFallFull) {
            w->scale.y = 1.0f;
            w->mode = kFallRunning;
            if (Task* foam = CreateChildTask(kWork, FallFoamExec, task))
                foam->work->position = {w->position.x, w->position.y - kFoamDrop, w->position.z};
            w->user1.f = water;
        }
        w->angle.x = Scrolled(w->angle.x, kFallScroll);
        w->angle.z = Scrolled(w->angle.z, kFallScroll);
        ApplyScroll(gFallCopies[0], art.upperFall, 0, w->angle.x);
        ApplyScroll(gFallCopies[1], art.upperFall, 1, w->angle.z);
        PlaySETimed(kWaterSound, task, 1, 0, 2);
        break;
    case kFallRunning:
        // The fall gets shorter as the water climbs to meet it: at a level of 43.5 its scale is
        // 0.5. Below 2 it keeps its full length.
        if (water >= kFallLowest) w->scale.y = 1.0f - water * kFallPerLevel;
        // One tick with an unchanged level ends the fall, and the next tick destroys it through
        // the default case. The level therefore has to keep moving for as long as the fall should
        // run.
        if (water == w->user1.f) {
            w->mode = kFallEnded;
        } else {
            w->user1.f = water;
        }
        w->angle.x = Scrolled(w->angle.x, kFallScroll);
        ApplyScroll(gFallCopies[2], art.lowerFall, 0, w->angle.x);
        PlaySETimed(kWaterSound, task, 1, 0, 2);
        break;
    default:
        DestroyTask(task);
        return;
    }
    RunChildTasks(task);
    DrainFallDisplay(task);
}

} // namespace

void TankSurfaceInit(Task* task) {
    TaskWork* w = task->work;
    TakeKey(w);
    // The position has to come before TakeLand, which copies x and z from it.
    w->position = {kTankX, CobbrithState.waterLevel, kTankZ};
    TakeLand(task, GetCobbrithTankArt().tankSurface, w->position.y);
    SetLandActive(w, false);
    if (Task* island = CreateChildTask(kIslandFlags, IslandInitWater, task))
        island->work->position = kIslandAt;
    // The first ledge exists from the start; the other two follow when the tank is marked as
    // drained.
    MakeLedge(task, 0);
    task->exec = TankSurfaceExec;
    task->display = TankSurfaceDisplay;
    task->destructor = DynamicLandObjectDestructorB;
    TankSurfaceExec(task);
}

void LowerDrainInit(Task* task) {
    TaskWork* w = task->work;
    TakeKey(w);
    w->position = kLowerDrainAt;
    w->scale.x = kLowerStart;
    w->mode = kLowerIdle;
    // Set before the pool child is made, because LowerPoolInit takes its starting height from it;
    // a stale value would look like movement and start the fade.
    CobbrithState.lowerPoolLevel = kLowerPoolFull;
    // Clears a switch left on from before, which would otherwise open the drain on the first tick.
    SetSwitchState(kDrainSwitch, 0);
    CobbrithState.lowerFlowFlags = 0;
    CreateChildTask(kWork, LowerPoolInit, task);
    task->exec = LowerDrainExec;
    task->display = LowerDrainDisplay;
    task->destructor = FreeChildTasksStub;
    LowerDrainExec(task);
}

void DrainedTankSurfaceInit(Task* task) {
    TaskWork* w = task->work;
    TakeKey(w);
    w->position = {kDrainedAt.x, CobbrithState.upperPoolLevel, kDrainedAt.z};
    w->mode = kDrainedWaiting;
    TakeLand(task, GetCobbrithTankArt().drainedTankSurface, w->position.y);
    SetLandActive(w, false);
    task->exec = DrainedSurfaceExec;
    task->destructor = FreeObjectLand;
    DrainedSurfaceExec(task);
}

void CreateTankFloats() {
    for (const FloatPlace& f : kFloats)
        if (Task* t = CreateTask(kWork, kTaskLevel, TankFloatInit)) {
            // Position and top are filled in after creation, so they must be in place before
            // TankFloatInit has its first turn.
            t->work->position = f.at;
            t->work->scale.y = f.top;
        }
}

void DrainPlugInit(Task* task) {
    TaskWork* w = task->work;
    w->position = kPlugAt;
    w->angle = {0, 0, 0};
    w->user1.f = 0.0f;
    const bool fishing = GetPlayerCharacter(0) == kCharacterDunmo;
    w->mode = fishing ? kPlugWaiting : kPlugScenery;
    // The choice is made once, at creation. The scenery routine only draws, so for other
    // characters the plug can neither be caught nor pulled.
    task->exec = fishing ? PlugFishingExec : PlugSceneryExec;
    task->display = PlugDisplay;
    task->destructor = PlugDestruct;
    task->exec(task);
}

void DrainGrateInit(Task* task) {
    TaskWork* w = task->work;
    w->position = kGrateAt;
    w->mode = kGrateWhole;
    task->exec = GrateExec;
    task->destructor = FreeChildTasksStub;
    GrateExec(task);
}

void UpperPoolSurfaceInit(Task* task) {
    TaskWork* w = task->work;
    w->user1.f = 0.0f;
    w->mode = kPoolWaiting;
    w->position = {kTankX, CobbrithState.upperPoolLevel, kTankZ};
    TakeLand(task, GetCobbrithTankArt().upperPoolSurface, w->position.y);
    SetLandActive(w, true);
    CreateChildTask(kWork, SidePoolInit, task);
    task->exec = UpperPoolExec;
    task->display = UpperPoolDisplay;
    task->destructor = DynamicLandObjectDestructorB;
    UpperPoolExec(task);
}

void DrainFallInit(Task* task) {
    TaskWork* w = task->work;
    w->position = kFallAt;
    w->angle = {0, 0, 0};
    w->scale.y = 0.0f;
    w->mode = kFallWaiting;
    const CobbrithTankArt& art = GetCobbrithTankArt();
    // The bases have to be taken before the first ApplyScroll. With an empty copy the fall would
    // be drawn without scrolling.
    CopyScroll(&gFallCopies[0], art.upperFall, 0, kUpperFallA);
    CopyScroll(&gFallCopies[1], art.upperFall, 1, kUpperFallB);
    CopyScroll(&gFallCopies[2], art.lowerFall, 0, kLowerFall);
    task->exec = DrainFallExec;
    task->display = DrainFallDisplay;
    task->destructor = FreeChildTasksStub;
    DrainFallExec(task);
}

// Recognises a float by its running routine, so it answers false until TankFloatInit has installed
// it.
bool IsTankFloat(const Task* task) {
    return task != nullptr && task->exec == TankFloatExec;
}

// Accepts both variants, as the routine depends on the character. Like the float test it is false
// before set-up has run.
bool IsDrainPlug(const Task* task) {
    return task != nullptr && (task->exec == PlugFishingExec || task->exec == PlugSceneryExec);
}
