/*
 * Runs the lake of the battle as separate game tasks: the rippling surface and its collision land,
 * the light on the lake floor, the deadly floor itself, the leaf platforms with their reeds, and
 * short-lived waves, wakes and spray. The shared record Nyru4Lake ties them together with task
 * pointers, two fade levels and effect counts. When the boss strikes a floating leaf, the leaf
 * tilts and starts a wave and a ripple; the ripple moves the surface points, and the reeds read
 * those offsets back. Player 1 sinks with the surface while he stands on it, and the floor's exec
 * ends the attempt once he is below height 0. The art must be loaded before the create calls,
 * which read its models at once.
 */
#include "bosses/nyru4lake.h"

#include "Advertise/bitmaptext.h"
#include "bosses/bossstate.h"
#include "bosses/nyru4.h"
#include "bosses/nyru4boss.h"
#include "characters/brudo.h"
#include "characters/kipo.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "content/nyru4art.h"
#include "content/nyruart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/gameutil.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"
#include "vibration.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// In the two fade levels -1 means hidden and 0 fully shown. The water pointer and the platform
// slots may be null, so readers check them first.
Nyru4LakeState Nyru4Lake = {};

// The x and z of each leaf's centre. The row index is the leaf's number: it also picks the leaf
// model, the slot in Nyru4Lake.platforms and the value of lastPlatform.
const float kNyru4PlatformPlaces[kNyru4Platforms][2] = {
    {-37.48f, -110.09f}, {0.27f, -190.32f},  {89.76f, -160.02f},  {-140.23f, 70.76f}, {169.84f, -84.56f},
    {169.79f, 19.56f},   {129.81f, 100.23f}, {-139.41f, -30.35f}, {30.75f, 68.3f},    {29.93f, 180.1f},
    {-71.18f, 140.64f},  {-135.41f, 136.0f}, {68.93f, -61.77f},
};

namespace {

constexpr int32_t kEffectLevel = 3, kSprayLevel = 5;
constexpr uint32_t kSurfaceLand = 0x68000000u, kSurfaceCopyLand = 0x08400000u, kFloorLand = 0x20200001u;
constexpr float kCopyRaise = 0.1f;
constexpr float kRippleReach = 50.0f, kRippleGain = 0.025f, kSpeedKeep = 0.99f, kOffsetPull = 0.005f;
constexpr float kRippleGrow = 0.9f, kRippleFade = 0.005f;
constexpr float kSinkStep = 0.04f, kShakeBelow = 11.0f, kStandReach = 2.0f;
constexpr float kWaterBias = -17952.0f;
constexpr int32_t kBlendSource = 8, kBlendDest = 10, kBlendRestore = 6, kBlendAdd = 10;
constexpr float kSurfaceColour[3] = {1.0f, 0.474f, 0.0f};

// Fade.
constexpr int32_t kFadeFirst = 15, kFadeFrames = 31;
// The two rates swap after 15 of the 31 frames. The fast-then-slow level gains 15 * 0.046667 + 16
// * 0.02 = 1.02 and the slow-then-fast one loses 15 * 0.02 + 16 * 0.046667 = 1.047, so both cover
// the full span of 1.
constexpr float kFadeSlow = 0.02f, kFadeFast = 0.046666667f;

// Platforms.
constexpr int32_t kPlatformKind = 5;
constexpr CollisionShape kPlatformShape{0,         ShapeCylinder, 0x77, 0,    0,        {0.0f, -25.3f, 0.0f},
                                        30.79986f, 30.0f,         0.0f, 0.0f, {0, 0, 0}};
constexpr float kPlatformBroad = 40.0f;
// The touch timer takes two values: this one while nobody is on the leaf, and 0 while player 1
// touches it.
constexpr int16_t kTouchIdle = 6;
constexpr int32_t kTiltFrames = 180, kSinkFrames = 180;
// Upper bounds of the starting tilt speed in angle units per frame: 1820 is about 10 degrees, 364
// about 2.
constexpr float kBumpTilt = 1820.0f, kTouchTilt = 364.0f;
constexpr float kTiltKeep = 0.95f, kTiltPull = 0.01f;
// A full sink takes the leaf 180 * 0.55 = 99 units down; rising 99 units at 0.32 a frame takes 310
// frames.
constexpr float kRiseStep = 0.32f, kSinkSpeed = 0.55f;
constexpr int32_t kBumpSound = 370, kTouchSound = 371;
constexpr VECTOR kBounce{-1.2f, 1.2f, 0.0f};
constexpr uint16_t kContactBits = 0x38;

// Reeds.
constexpr float kReedNear = 40.79986f, kReedSpread = 10.0f;
constexpr float kReedStep = 0.5f;
constexpr int32_t kReedTries = 64;

// Waves.
constexpr int32_t kWaveKind = 3;
constexpr CollisionShape kWaveShape{0,    ShapeCylinder, 0x70, 0x80, 0x400,    {0.0f, 0.0f, 0.0f},
                                    9.0f, 0.0f,          0.0f, 0.0f, {0, 0, 0}};
constexpr float kRingRate = 0.1f, kColumnHeight = 40.0f;
constexpr int32_t kWaveSound = 375, kWaveSoundLife = 30;
constexpr VECTOR kRingWaveRates{0.1f, 0.0f, 3.0f};
constexpr float kRingWaveStart = 1.0f;
constexpr int32_t kKnockDownAction = 24;
enum : uint8_t { kRingIdle = 0, kRingGrow = 1, kRingShrink = 2, RingDone = 3 };

// Wakes.
constexpr float kWakeGrow = 0.05f, kWakeEnd = 10.0f;
constexpr uint32_t kWakeControl = 0x14, kWakeForced = 0x2000000u;

// Spray.
constexpr float kSprayEnd = 7.0f, kSprayScale = 5.0f;
constexpr int32_t kSpriteAttr = 34, kSpriteFlags = 4;
constexpr float kGlowAlpha = 0.75f, kSprayShade = 0.25f;
constexpr int32_t kSparkleImage = 25;

// For rand values from 0 to 32767 the result runs from 0 to just under 1, so a product with a
// range never reaches the range itself.
float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}
// A whole turn is 65536 units; a rand value of 16384, for example, gives 32768, half a turn.
int32_t RandomAngle() {
    return static_cast<int32_t>(Random() * 65536.0f);
}

TaskWork* Player1() {
    return PlayerTaskWorks[0];
}

// The lake surface ----------------------------------------------------------------------------------------

struct RippleSource {
    // An amplitude above 0 marks the slot as in use; the radius is how far the ring has spread
    // from the point.
    float x, y, z, radius, amplitude;
};

// The speed, offset, rest and points arrays run in parallel, with pointCount entries each. The
// record owns them, the model copy and both land nodes; FreeWaterRecord gives all of them back.
struct WaterRecord {
    OBJECT* land[2];
    RippleSource sources[kNyru4RippleSources];
    float colour[4];
    float* speed;
    float* offset;
    float* rest;
    MODEL* model;   // the battle's copy of the surface model
    VECTOR* points; // its vertex array
    uint32_t pointCount;
};

// Accepts a null task, so callers can pass Nyru4Lake.water as it stands and test just the result.
WaterRecord* Water(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<WaterRecord*>(task->work->user0.p)
                                                    : nullptr;
}

void FreeWaterRecord(Task* task, WaterRecord* r) {
    if (r == nullptr) return;
    for (OBJECT* node : r->land) {
        if (node == nullptr) continue;
        // The land is taken out of the collision list before its node is freed, and the node lets
        // go of the shared model, which is freed once, further down.
        RemoveDynamicLand(task, node);
        node->model = nullptr;
        FreeDynamicLand(node);
    }
    GameFree(r->speed);
    GameFree(r->offset);
    GameFree(r->rest);
    GameFree(r->points);
    GameFree(r->model);
    GameFree(r);
}

void Nyru4WaterDestroy(Task* task) {
    FreeWaterRecord(task, Water(task));
    task->work->user0.p = nullptr;
    // Clearing the shared pointer lets the reeds, Nyru4AddRipple and Nyru4SurfaceHeight fall back
    // to a lake without a surface.
    if (Nyru4Lake.water == task) Nyru4Lake.water = nullptr;
}

// Treats each surface point as a damped spring: active ripples add to its speed, the speed loses
// one percent, a pull towards rest is taken off, and the offset follows the speed. Offsets are
// kept apart from the rest heights, so the points do not drift away from the model's shape.
void Nyru4WaterRippleStep(WaterRecord* r) {
    for (uint32_t v = 0; v < r->pointCount; ++v) {
        VECTOR& p = r->points[v];
        for (const RippleSource& s : r->sources) {
            if (s.amplitude <= 0.0f) continue;
            const float dx = p.x - s.x, dz = p.z - s.z;
            // The distance between the point and the ring, inside or outside it. With radius 30, a
            // point 55 away has e = 25 and gains 25 / 50 * 0.025 = 0.0125 at amplitude 1; points
            // 50 or more from the ring are left alone.
            const float e = std::fabs(std::sqrt(dx * dx + dz * dz) - s.radius);
            if (e < kRippleReach) r->speed[v] += e / kRippleReach * kRippleGain * s.amplitude;
        }
        r->speed[v] *= kSpeedKeep;
        r->speed[v] -= r->offset[v] * kOffsetPull;
        r->offset[v] += r->speed[v];
        p.y = r->rest[v] + r->offset[v];
    }
}

// A ripple starts at amplitude 1 and loses 0.005 a step, so it lasts about 200 steps and spreads
// to a radius of about 180. Once the amplitude is no longer above 0, Nyru4AddRipple can reuse the
// slot.
void Nyru4AgeRipples(WaterRecord* r) {
    for (RippleSource& s : r->sources) {
        if (s.amplitude <= 0.0f) continue;
        s.radius += kRippleGrow;
        s.amplitude -= kRippleFade;
    }
}

// The surface point nearest to (x, z) on the grid of the lake model.
uint32_t NearestGridPoint(float x, float z) {
    // The lake spans from -kNyru4LakeHalf to +kNyru4LakeHalf on both axes. The clamps below give a
    // place outside it the nearest edge point, so the index stays inside the grid.
    const float step = 2.0f * kNyru4LakeHalf;
    const int32_t c = std::clamp(
        static_cast<int32_t>(std::lround((x + kNyru4LakeHalf) / step * float(kNyru4LakeColumns - 1))), 0,
        kNyru4LakeColumns - 1);
    const int32_t row =
        std::clamp(static_cast<int32_t>(std::lround((z + kNyru4LakeHalf) / step * float(kNyru4LakeRows - 1))),
                   0, kNyru4LakeRows - 1);
    // Relies on the model storing its points row by row, with x running along a row and z from row
    // to row. StandsOnWater still checks the result against pointCount.
    return static_cast<uint32_t>(row * kNyru4LakeColumns + c);
}

// Player 1 stands on the water: his record names the surface's land as the land he stands on, and he is
// at the surface there (the record keeps the last land touched while he stands on a leaf above it).
bool StandsOnWater(const TaskWork* w, const WaterRecord* r, const TaskWork* p, const PlayerWork* pw) {
    if (p == nullptr || pw == nullptr || pw->contactEntry == nullptr) return false;
    if (pw->contactEntry != r->land[0] && pw->contactEntry != r->land[1]) return false;
    const uint32_t v = NearestGridPoint(p->position.x, p->position.z);
    if (v >= r->pointCount) return false;
    // Compares him with the rippled height at his place, not the flat level; the tolerance of 2
    // absorbs the movement of the water under him.
    return std::fabs(p->position.y - (w->position.y + r->points[v].y)) <= kStandReach;
}

void Nyru4DrawWater(Task* task);

void Nyru4WaterExec(Task* task) {
    TaskWork* w = task->work;
    WaterRecord* r = Water(task);
    w->flags |= kTaskWorkLandActive;
    if (r == nullptr) return;
    // The points stay still for Brudo and while drawing is skipped; the sinking below goes on in
    // both cases.
    if (!DrawsSkipped() && GetCurrentCharacter() != kCharacterBrudo) {
        Nyru4WaterRippleStep(r);
        Nyru4AgeRipples(r);
    }
    const TaskWork* p = Player1();
    const PlayerWork* pw = PlayerWorks[0];
    // The surface returns to rest in a single step as soon as player 1 leaves it, or once the boss
    // gauge is empty, so he is not drawn under after the win.
    if (!StandsOnWater(w, r, p, pw) || GetBossGauge().value <= 0.0f) {
        w->position.y = kNyru4SurfaceRest;
    } else {
        // At 0.04 a frame the surface drops 1 unit in 25 frames; the land nodes moved below take
        // it down with them.
        w->position.y -= kSinkStep;
        if (p->position.y <= kShakeBelow) StartVibration(0, 1);
    }
    for (int32_t i = 0; i < 2; ++i)
        if (r->land[i] != nullptr)
            r->land[i]->pos =
                VECTOR{w->position.x, w->position.y + (i == 0 ? 0.0f : kCopyRaise), w->position.z};
    Nyru4DrawWater(task);
}

void Nyru4DrawWater(Task* task) {
    WaterRecord* r = Water(task);
    // A level of -1 or lower hides the surface altogether, so the draw is left out.
    if (r == nullptr || DrawsSkipped() || Nyru4Lake.surfaceLevel <= -1.0f || r->land[0] == nullptr) return;
    // The level goes in as the first colour component, so the running fade shows at the next draw.
    r->colour[0] = Nyru4Lake.surfaceLevel;
    SetMaterialARGB(r->colour[0], r->colour[1], r->colour[2], r->colour[3]);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
    SetTexList(GetNyru4Art()->levelList);
    hxPushCurrentMatrix();
    DrawState& ds = GetDrawState();
    // The bias must go back to 0 after the draw, or it would shift the sorting of whatever is
    // drawn next.
    if (presetBiasOn != 0) ds.sortBias = kWaterBias;
    DrawObjectPolySortedClip(r->land[0], 0, 1.0f);
    ds.sortBias = 0.0f;
    hxPopMatrix1();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendRestore);
    ResetMaterialColor();
}

// Builds the record, its arrays, the model copy and the two land records; false when any part failed
// (what was taken is given back).
bool Nyru4CreateWaterLand(Task* task) {
    const OBJECT* lake = GetNyru4Art()->lake;
    const MODEL* base = lake->model;
    auto* r = static_cast<WaterRecord*>(GameCalloc(1, sizeof(WaterRecord)));
    if (r == nullptr) return false;
    const uint32_t n = base->pointCount;
    r->pointCount = n;
    r->speed = static_cast<float*>(GameCalloc(n, sizeof(float)));
    r->offset = static_cast<float*>(GameCalloc(n, sizeof(float)));
    r->rest = static_cast<float*>(GameCalloc(n, sizeof(float)));
    r->model = static_cast<MODEL*>(GameCalloc(1, sizeof(MODEL)));
    r->points = static_cast<VECTOR*>(GameCalloc(n, sizeof(VECTOR)));
    r->land[0] = AllocDynamicLand();
    // The second node is requested after the first was granted, so testing land[1] below covers
    // both.
    r->land[1] = r->land[0] != nullptr ? AllocDynamicLand() : nullptr;
    if (r->speed == nullptr || r->offset == nullptr || r->rest == nullptr || r->model == nullptr ||
        r->points == nullptr || r->land[1] == nullptr) {
        // These nodes were never added as land, so they are freed directly and cleared here;
        // FreeWaterRecord would otherwise try to remove them from the collision list.
        for (OBJECT* node : r->land)
            if (node != nullptr) FreeDynamicLand(node);
        r->land[0] = r->land[1] = nullptr;
        FreeWaterRecord(task, r);
        return false;
    }
    *r->model = *base;
    // The struct copy still points at the art's vertices. Giving the copy its own array keeps the
    // ripples out of the loaded model, while its other pointers go on sharing the art's data.
    std::memcpy(r->points, base->points, sizeof(VECTOR) * n);
    r->model->points = r->points;
    for (uint32_t v = 0; v < n; ++v)
        r->rest[v] = r->points[v].y;
    r->colour[0] = Nyru4Lake.surfaceLevel;
    std::copy(kSurfaceColour, kSurfaceColour + 3, r->colour + 1);
    const VECTOR at = task->work->position;
    for (int32_t i = 0; i < 2; ++i) {
        OBJECT* node = r->land[i];
        node->flags = lake->flags;
        node->model = r->model;
        node->scl = VECTOR{1.0f, 1.0f, 1.0f};
        node->pos = VECTOR{at.x, at.y + (i == 0 ? 0.0f : kCopyRaise), at.z};
    }
    // The record is handed to the task once nothing more can fail, so a failed build leaves no
    // pointer to freed memory behind.
    task->work->user0.p = r;
    AddDynamicLand(kSurfaceLand, task, r->land[0]);
    AddDynamicLand(kSurfaceCopyLand, task, r->land[1]);
    task->work->flags |= kTaskWorkLandActive;
    return true;
}

// The water light: the lake floor under the current water-light image, faded by the water-light level.
void Nyru4DrawWaterLight(Task*) {
    if (DrawsSkipped() || Nyru4Lake.lightLevel <= -1.0f) return;
    const Nyru4Art* art = GetNyru4Art();
    SetMaterialARGB(Nyru4Lake.lightLevel, 1.0f, 1.0f, 1.0f);
    SetTexList(art->waterLight);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, kNyru4FloorHeight, 0.0f);
    DrawObject(art->floor);
    hxPopMatrix1();
    ResetMaterialColor();
}

void Nyru4WaterLightExec(Task* task) {
    if (DrawsSkipped()) return;
    const Nyru4Art* art = GetNyru4Art();
    TaskWork* w = task->work;
    // Moves on one image for each drawn frame and wraps to 0 after the last. Slot 0 of the drawing
    // list is replaced, so the floor object needs no change to show the next image.
    w->user1.i = (w->user1.i + 1) % kNyru4WaterLightImages;
    art->waterLight->textures[0] = art->waterLightImages->textures[w->user1.i];
    Nyru4DrawWaterLight(task);
}

// The fade.
void Nyru4WaterFadeExec(Task* task) {
    // userByte holds the direction given to Nyru4StartWaterFade: 1 brings up the surface and takes
    // away the light, 0 does the reverse. user1.i counts the frames.
    TaskWork* w = task->work;
    const bool shown = w->userByte != 0;
    const int32_t frame = w->user1.i++;
    // The layer coming in moves fast first and the outgoing one slowly, so the two overlap in the
    // middle of the fade instead of leaving the lake bare.
    const float first = frame < kFadeFirst ? kFadeSlow : kFadeFast;
    const float second = frame < kFadeFirst ? kFadeFast : kFadeSlow;
    float& toward = shown ? Nyru4Lake.surfaceLevel : Nyru4Lake.lightLevel;
    float& away = shown ? Nyru4Lake.lightLevel : Nyru4Lake.surfaceLevel;
    away -= first;
    toward += second;
    if (frame + 1 < kFadeFrames) return;
    // The steps overshoot a little (1.02 and 1.047 in place of 1), so the levels are set to their
    // exact ends; the -1 is also what the draw functions test for.
    Nyru4Lake.lightLevel = shown ? -1.0f : 0.0f;
    Nyru4Lake.surfaceLevel = shown ? 0.0f : -1.0f;
    DestroyTask(task);
}

// The floor ------------------------------------------------------------------------------------------------

void Nyru4FloorDestroy(Task* task) {
    auto* node = static_cast<OBJECT*>(task->work->user0.p);
    if (node == nullptr) return;
    RemoveDynamicLand(task, node);
    node->model = nullptr;
    FreeDynamicLand(node);
    task->work->user0.p = nullptr;
}

void Nyru4FloorExec(Task* task) {
    task->work->flags |= kTaskWorkLandActive;
    const TaskWork* p = Player1();
    // One death call per attempt: the music stops with it, once, and the level's master takes over the
    // end of the level.
    if (p != nullptr && p->position.y < 0.0f && BossKillPlayerOnce(0)) {
        FreeBGMTask();
        Nyru4EndLevel();
    }
}

// Platforms ---------------------------------------------------------------------------------------------

struct PlatformRecord {
    // Angle units per frame, indexed like the angles: 0 for x and 2 for z.
    float tiltSpeed[3];
    int16_t touchTimer;
    int16_t tiltTimer;
    // Frames left of the sink; it is loaded with 180 on a boss hit and counted down in the sink
    // mode.
    int16_t sinkTimer;
    uint8_t number;
};

PlatformRecord* Platform(const Task* task) {
    return static_cast<PlatformRecord*>(task->work->user0.p);
}

// Gives the leaf a random push about x and z and restarts the 180-frame swing, even if an earlier
// one is still running.
void StartTilt(PlatformRecord* r, float range) {
    r->tiltSpeed[0] = Random() * range;
    r->tiltSpeed[2] = Random() * range;
    r->tiltTimer = kTiltFrames;
}

void Nyru4DrawPlatform(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const PlatformRecord* r = Platform(task);
    ResetMaterialColor();
    SetTexList(GetNyru4Art()->levelList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    DrawState& ds = GetDrawState();
    // A swinging leaf gets the same bias as the water surface; a still one is sorted without it.
    if (presetBiasOn != 0 && r->tiltTimer > 0) ds.sortBias = kWaterBias;
    DrawObjectMeshSortedClip(GetNyru4Art()->leaves[r->number], 1, 1.0f);
    ds.sortBias = 0.0f;
    hxPopMatrix1();
}

// A leaf floats, sinks for 180 frames after a boss hit, rises again and floats. The boss test
// comes before the player test, and the mode is read again in between, so a leaf that was just hit
// takes its first sink step in the same frame and ignores the player.
void Nyru4PlatformExec(Task* task) {
    TaskWork* w = task->work;
    PlatformRecord* r = Platform(task);
    if (r == nullptr) return;
    if (w->mode == Nyru4LeafStart) {
        r->touchTimer = kTouchIdle;
        w->angle.y = RandomAngle();
        w->mode = Nyru4LeafFloat;
    }
    if (w->mode == Nyru4LeafFloat || w->mode == Nyru4LeafRise) {
        const TaskWork* boss = BossState.trackedBoss;
        // Walks the kind 3 hits of this frame until the tracked boss turns up; other objects of
        // that kind do not sink the leaf.
        for (TaskWork* other = GetHitWorkKind3(w); other != nullptr; other = GetHitWorkKind3(w)) {
            if (other != boss) continue;
            // A leaf hit while still rising goes down again without the wave, tilt, ripple or
            // sound.
            if (w->mode == Nyru4LeafFloat) {
                Nyru4SpawnWave(w->position, nullptr);
                StartTilt(r, kBumpTilt);
                Nyru4AddRipple(w->position);
                PlaySE(kBumpSound, nullptr, 1, 0);
                // The timer still holds last frame's contact here, so 0 means player 1 was on the
                // leaf when the boss struck, and he is thrown off.
                if (r->touchTimer == 0) {
                    Nyru4BouncePlayer1();
                    StartVibration(0, 1);
                }
            }
            r->sinkTimer = kSinkFrames;
            w->mode = Nyru4LeafSink;
            break;
        }
    }
    if (w->mode == Nyru4LeafFloat || w->mode == Nyru4LeafRise) {
        if ((w->flags & kContactBits) == 0) r->touchTimer = kTouchIdle;
        if (GetHitPlayerTask(w) != nullptr) {
            Nyru4Lake.lastPlatform = r->number;
            // True on the first frame of a contact. The timer is 0 from then on, so the velocity
            // reset, tilt and sound do not repeat until he has left the leaf.
            if (r->touchTimer == kTouchIdle) {
                if (PlayerMotionWorks[0] != nullptr && PlayerWorks[0] != nullptr)
                    ResetPlayerVelocity(PlayerMotionWorks[0], PlayerWorks[0]);
                StartTilt(r, kTouchTilt);
                PlaySE(kTouchSound, nullptr, 1, 0);
            }
            r->touchTimer = 0;
        }
        // Runs for a floating leaf too; the clamp below brings it straight back to its resting
        // height.
        w->position.y += kRiseStep;
        if (w->position.y > kNyru4PlatformHeight) {
            w->position.y = kNyru4PlatformHeight;
            if (w->mode == Nyru4LeafRise) {
                PlaySE(kTouchSound, nullptr, 1, 0);
                w->mode = Nyru4LeafFloat;
            }
        }
    } else if (w->mode == Nyru4LeafSink) {
        --r->sinkTimer;
        w->position.y -= kSinkSpeed;
        // The 180th step brings the timer to 0 and switches to rising, which begins in the next
        // frame.
        if (r->sinkTimer < 1) {
            r->touchTimer = kTouchIdle;
            w->mode = Nyru4LeafRise;
        }
    }
    if (r->tiltTimer > 0) {
        // A damped spring towards level. The int16_t cast makes the angle signed: 0xFF9C counts as
        // -100 and adds 1 to the speed, where 65436 would take off 654.
        r->tiltSpeed[0] =
            r->tiltSpeed[0] * kTiltKeep - static_cast<float>(static_cast<int16_t>(w->angle.x)) * kTiltPull;
        r->tiltSpeed[2] =
            r->tiltSpeed[2] * kTiltKeep - static_cast<float>(static_cast<int16_t>(w->angle.z)) * kTiltPull;
        w->angle.x += static_cast<int32_t>(r->tiltSpeed[0]);
        w->angle.z += static_cast<int32_t>(r->tiltSpeed[2]);
        // Speeds below one unit are cut to 0 when added, so the swing may stop slightly askew; the
        // end of the timer therefore sets the leaf exactly level.
        if (--r->tiltTimer <= 0) {
            r->tiltSpeed[0] = r->tiltSpeed[2] = 0.0f;
            w->angle.x = w->angle.z = 0;
        }
    }
    RegisterCollision(w);
    Nyru4DrawPlatform(task);
}

void Nyru4PlatformDestroy(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
    // Clears the leaf's slot so that no user of the shared table follows a freed task.
    for (Task*& t : Nyru4Lake.platforms)
        if (t == task) t = nullptr;
}

// Reeds ----------------------------------------------------------------------------------------------------

bool NearAPlatform(float x, float z) {
    for (const auto& p : kNyru4PlatformPlaces) {
        const float dx = x - p[0], dz = z - p[1];
        // Compares squares, which saves a square root for each leaf.
        if (dx * dx + dz * dz < kReedNear * kReedNear) return true;
    }
    return false;
}

// Searches all points of the loaded lake model once, when a reed is placed. The index also fits
// the water record's arrays, which are copied from that model in the same order. With equal
// distances the lowest index wins, and an empty model gives 0.
int32_t Nyru4NearestWaterPoint(float x, float z) {
    const MODEL* m = GetNyru4Art()->lake->model;
    int32_t best = 0;
    float bestD = 0.0f;
    for (uint32_t v = 0; v < m->pointCount; ++v) {
        const float dx = m->points[v].x - x, dz = m->points[v].z - z;
        const float d = dx * dx + dz * dz;
        if (v == 0 || d < bestD) {
            best = static_cast<int32_t>(v);
            bestD = d;
        }
    }
    return best;
}

// Tries random places 40.8 to 50.8 units from the leaf's centre and takes the first that is clear
// of all leaves. After 64 failures the last place tried stays, so a crowded spot still gets its
// reed.
void Nyru4PlaceReed(TaskWork* w, int32_t platform) {
    const float* p = kNyru4PlatformPlaces[platform];
    for (int32_t i = 0; i < kReedTries; ++i) {
        const int32_t a = RandomAngle();
        const float d = kReedNear + Random() * kReedSpread;
        w->position = VECTOR{p[0] + hxCos(a) * d, kNyru4Surface, p[1] + hxSin(a) * d};
        if (!NearAPlatform(w->position.x, w->position.z)) break;
    }
    w->user1.i = Nyru4NearestWaterPoint(w->position.x, w->position.z);
    w->angle.y = RandomAngle();
}

// The length of the reed's loop in frames; without a motion it is 1, which keeps the wrap in the
// exec working.
float ReedFrames() {
    const ACTION* a = GetNyru4Art()->reed;
    return a->motion != nullptr ? static_cast<float>(a->motion->frameCount) : 1.0f;
}

void Nyru4DrawReed(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(GetNyru4Art()->levelList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawActionMeshSortedEx(GetNyru4Art()->reed, w->scale.x, 1, 0);
    hxPopMatrix1();
}

void Nyru4ReedExec(Task* task) {
    TaskWork* w = task->work;
    const float frames = ReedFrames();
    w->scale.x += kReedStep;
    // scale.x serves as the motion frame. Subtracting the length instead of setting 0 keeps the
    // fraction, so the loop does not stutter.
    if (w->scale.x >= frames) w->scale.x -= frames;
    float offset = 0.0f;
    // A reed bobs with the ripple offset of its point. Without a surface, or with an index out of
    // range, the offset stays 0 and the reed rests at kNyru4Surface.
    if (const WaterRecord* r = Water(Nyru4Lake.water);
        r != nullptr && w->user1.i >= 0 && static_cast<uint32_t>(w->user1.i) < r->pointCount)
        offset = r->offset[w->user1.i];
    w->position.y = offset + kNyru4Surface;
    Nyru4DrawReed(task);
}

void Nyru4CreateReed(int32_t platform) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, Nyru4ReedExec);
    if (t == nullptr) return;
    Nyru4PlaceReed(t->work, platform);
    t->work->scale.x = std::max(ReedFrames() - 1.0f, 0.0f);
}

// Waves ----------------------------------------------------------------------------------------------------

struct Ring {
    // scale is the column's height as a fraction from 0 to 1, and rate its change per frame.
    float scale, rate;
    uint8_t state;
};
struct WaveRecord {
    VECTOR velocity;
    Ring rings[2];
};

WaveRecord* Wave(const Task* task) {
    return static_cast<WaveRecord*>(task->work->user0.p);
}

void Nyru4WaveDestroy(Task* task) {
    // The sound was started to follow this work, so it is stopped before the work goes away.
    StopObjectSE(task->work);
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

void Nyru4WaveHitPlayer(TaskWork* w) {
    // A wave passes harmlessly under a player who is not airborne. As Nyru4IsPlayerAirborne knows
    // just Kipo and Brudo, the knock-down branch below is reached by Brudo alone.
    if (GetHitPlayerTask(w) == nullptr || Nyru4IsPlayerAirborne() == 0) return;
    TaskWork* p = Player1();
    if (p == nullptr) return;
    if (GetCurrentCharacter() == kCharacterKipo)
        KipoStateOf(p).state2 |= kKipoState2FlightCancelled;
    else
        ForcePlayerAction(0, kKnockDownAction);
    StartVibration(0, 1);
}

void Nyru4DrawWave(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const WaveRecord* r = Wave(task);
    SetTexList(GetNyru4Art()->columnList);
    for (int32_t i = 0; i < 2; ++i) {
        const Ring& ring = r->rings[i];
        if (ring.scale <= 0.0f) continue;
        // The shade is -0.5 while the column grows and falls to -1 as it shrinks; at scale 0.5 it
        // is -0.5 - 0.5 * 0.5 = -0.75.
        const float c = ring.state <= kRingGrow ? -0.5f : -0.5f - (1.0f - ring.scale) * 0.5f;
        SetMaterialARGB(0.0f, c, c, c);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxScale(nullptr, 1.0f, ring.scale, 1.0f);
        LateDrawObject(GetNyru4Art()->columns[i], kSpriteFlags);
        hxPopMatrix1();
    }
    ResetMaterialColor();
}

// A ring's step; true when it has just started shrinking.
bool StepRing(Ring& ring, const VECTOR& at) {
    // A ring grows by 0.1 a frame for about 10 frames, then shrinks at half that rate for about
    // 20. At the bottom it leaves a ring wave effect and stays done.
    if (ring.state == kRingGrow) {
        ring.scale += ring.rate;
        if (ring.scale >= 1.0f) {
            ring.state = kRingShrink;
            ring.rate *= 0.5f;
            ring.scale = 1.0f;
            return true;
        }
    } else if (ring.state == kRingShrink) {
        ring.scale -= ring.rate;
        if (ring.scale <= 0.0f) {
            ring.scale = 0.0f;
            ring.state = RingDone;
            CreateRingWaveEffect(&at, &kRingWaveRates, kRingWaveStart);
        }
    }
    return false;
}

void Nyru4WaveExec(Task* task) {
    TaskWork* w = task->work;
    WaveRecord* r = Wave(task);
    if (r == nullptr) return;
    if (w->mode == kTaskSetUp) {
        r->rings[0] = Ring{0.0f, kRingRate, kRingGrow};
        r->rings[1] = Ring{0.0f, kRingRate, kRingIdle};
        PlaySEFollowTimed(kWaveSound, w, 1, 0, kWaveSoundLife, w);
        StartVibration(0, 1);
        w->mode = kTaskRunning;
    }
    w->position.x += r->velocity.x;
    w->position.y += r->velocity.y;
    w->position.z += r->velocity.z;
    // The first ring's turning point starts the second, which takes its first step on the next
    // line; the two columns therefore overlap.
    if (StepRing(r->rings[0], w->position)) r->rings[1] = Ring{0.0f, kRingRate, kRingGrow};
    StepRing(r->rings[1], w->position);
    if (r->rings[0].state == RingDone && r->rings[1].state == RingDone) {
        // The count is lowered here, not in the destructor; a wave ended in another way keeps its
        // place until Nyru4ClearEffectCounts.
        if (Nyru4Lake.waves > 0) --Nyru4Lake.waves;
        FreeTask(task);
        return;
    }
    if (CollisionInfo* info = w->collision; info != nullptr && info->shapeCount > 0) {
        // The hit cylinder follows the first ring alone: at scale 0.5 both its b value and its
        // vertical offset are 20. Once that ring has gone both are 0, even while the second column
        // still stands.
        info->shapes[0].b = r->rings[0].scale * kColumnHeight;
        info->shapes[0].offset.y = r->rings[0].scale * kColumnHeight;
    }
    Nyru4WaveHitPlayer(w);
    RegisterCollision(w);
    Nyru4DrawWave(task);
}

// Wakes ----------------------------------------------------------------------------------------------------

void Nyru4DrawWake(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const float s = w->scale.x;
    // The flags and masks are global drawing state, so they are saved here and put back at the
    // end.
    const uint32_t control = hxGetControlFlags();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    SetTexList(GetNyru4Art()->rippleList);
    hxSetControlFlags(control | kWakeControl);
    hxSetMaterialAttrMask(andMask | kWakeForced, orMask | kWakeForced);
    // Falls in a straight line from 1 at size 0 through 0 at size 5 to -1 at size 10, where the
    // wake ends.
    const float c = 1.0f - 2.0f * (s / kWakeEnd);
    SetMaterialARGB(0.0f, c, c, c);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, 0xC000 - w->angle.y);
    hxScale(nullptr, s, s, s);
    LateDrawObjectClip(GetNyru4Art()->wake, 0, 1.0f);
    hxPopMatrix1();
    ResetMaterialColor();
    hxSetControlFlags(control);
    hxSetMaterialAttrMask(andMask, orMask);
}

void Nyru4WakeExec(Task* task) {
    TaskWork* w = task->work;
    w->scale.x += kWakeGrow;
    // At 0.05 a frame a wake lasts about 200 frames; its place in the count is given back before
    // the task is freed.
    if (w->scale.x >= kWakeEnd) {
        if (Nyru4Lake.wakes > 0) --Nyru4Lake.wakes;
        FreeTask(task);
        return;
    }
    Nyru4DrawWake(task);
}

// Spray ---------------------------------------------------------------------------------------------------

struct LakeSprites {
    // The sprite records below point into these arrays, which is why the whole set has static
    // storage.
    SpriteAnimEntry spray[8];
    SpriteAnimEntry sparkle[1];
    SpriteRecord spraySprite, sparkleSprite;
};
LakeSprites g_sprites = {};

void Nyru4DrawSpray(const TaskWork* w) {
    if (DrawsSkipped()) return;
    // Nyru4BeginGlow leaves its matrix pushed, so the scale applies to this sprite and is dropped
    // by Nyru4EndGlow.
    Nyru4BeginGlow(w, kSprayShade);
    hxScale(nullptr, kSprayScale, kSprayScale, kSprayScale);
    LateDrawSprite3D(&g_sprites.spraySprite, static_cast<int32_t>(w->scale.x), kSpriteAttr, kSpriteFlags);
    Nyru4EndGlow();
}

void Nyru4SprayExec(Task* task) {
    TaskWork* w = task->work;
    // Advances the animation by 0.5 to 1 image a frame, so sprays started together drift apart and
    // last roughly 7 to 14 frames. The test below keeps the drawn image number from 0 to 6.
    w->scale.x += 1.0f - Random() * 0.5f;
    if (w->scale.x >= kSprayEnd) {
        FreeTask(task);
        return;
    }
    Nyru4DrawSpray(w);
}

} // namespace

// Interfaces ------------------------------------------------------------------------------------------------

void Nyru4CreateWater() {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, Nyru4WaterExec);
    if (t != nullptr) {
        // The position is set before the land is built, as the land nodes are placed from it.
        t->work->position = VECTOR{0.0f, kNyru4SurfaceRest, 0.0f};
        if (Nyru4CreateWaterLand(t)) {
            t->display = Nyru4DrawWater;
            // The destructor is set after the build has succeeded; the failure path frees a task
            // that owns no record.
            t->destructor = Nyru4WaterDestroy;
            Nyru4Lake.water = t;
        } else {
            FreeTask(t);
        }
    }
    if (Task* light = CreateTask(kTaskFlagTaskWork, kEffectLevel, Nyru4WaterLightExec))
        light->display = Nyru4DrawWaterLight;
    // The lake starts with the surface hidden and the floor light shown, until Nyru4StartWaterFade
    // swaps them.
    Nyru4Lake.surfaceLevel = -1.0f;
    Nyru4Lake.lightLevel = 0.0f;
}

void Nyru4CreateFloor() {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, Nyru4FloorExec);
    if (t == nullptr) return;
    t->work->position = VECTOR{0.0f, kNyru4FloorHeight, 0.0f};
    if (OBJECT* node = AddScaledDynamicLand(GetNyru4Art()->floor, t, kFloorLand)) {
        t->work->user0.p = node;
        // Tied to the node: if no land could be made there is nothing to release, and the task
        // still watches for the fall.
        t->destructor = Nyru4FloorDestroy;
    }
    t->work->flags |= kTaskWorkLandActive;
}

void Nyru4CreatePlatforms() {
    Nyru4Lake.lastPlatform = kNyru4NoPlatform;
    for (int32_t i = 0; i < kNyru4Platforms; ++i) {
        // The slot is cleared first, so a leaf that cannot be made leaves null there and gets no
        // reed.
        Nyru4Lake.platforms[i] = nullptr;
        Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, Nyru4PlatformExec);
        if (t == nullptr) continue;
        auto* r = static_cast<PlatformRecord*>(GameCalloc(1, sizeof(PlatformRecord)));
        if (r == nullptr || CreateCollision(t, &kPlatformShape, 1, kPlatformKind) == 0) {
            // The task does not know the record yet and has no destructor, so the record is freed
            // here by hand.
            GameFree(r);
            FreeTask(t);
            continue;
        }
        r->number = static_cast<uint8_t>(i);
        t->work->user0.p = r;
        t->destructor = Nyru4PlatformDestroy;
        SetCollisionRadius(t->work->collision, kPlatformBroad);
        t->work->position =
            VECTOR{kNyru4PlatformPlaces[i][0], kNyru4PlatformHeight, kNyru4PlatformPlaces[i][1]};
        Nyru4Lake.platforms[i] = t;
        Nyru4CreateReed(i);
    }
}

// Takes the first idle slot and starts a ring of radius 0 at full strength. When all slots are
// busy, or there is no surface, the ripple is dropped.
void Nyru4AddRipple(const VECTOR& point) {
    WaterRecord* r = Water(Nyru4Lake.water);
    if (r == nullptr) return;
    for (RippleSource& s : r->sources) {
        if (s.amplitude > 0.0f) continue;
        s = RippleSource{point.x, point.y, point.z, 0.0f, 1.0f};
        return;
    }
}

// Starts a wave at the surface height, whatever the point's y; a null velocity makes it stand
// still. Returns null when the limit is reached or something cannot be allocated, and the count
// rises on success alone.
Task* Nyru4SpawnWave(const VECTOR& point, const VECTOR* velocity) {
    if (Nyru4Lake.waves >= kNyru4MaxWaves) return nullptr;
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, Nyru4WaveExec);
    if (t == nullptr) return nullptr;
    auto* r = static_cast<WaveRecord*>(GameCalloc(1, sizeof(WaveRecord)));
    if (r == nullptr || CreateCollision(t, &kWaveShape, 1, kWaveKind) == 0) {
        GameFree(r);
        FreeTask(t);
        return nullptr;
    }
    r->velocity = velocity != nullptr ? *velocity : VECTOR{0.0f, 0.0f, 0.0f};
    t->work->user0.p = r;
    t->destructor = Nyru4WaveDestroy;
    t->work->position = VECTOR{point.x, kNyru4Surface, point.z};
    ++Nyru4Lake.waves;
    return t;
}

// heading is kept as the wake's y angle, and the draw turns the model by 0xC000 minus it.
Task* Nyru4SpawnWake(const VECTOR& point, int32_t heading) {
    if (Nyru4Lake.wakes >= kNyru4MaxWakes) return nullptr;
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, Nyru4WakeExec);
    if (t == nullptr) return nullptr;
    t->work->position = VECTOR{point.x, kNyru4Surface, point.z};
    t->work->angle.y = heading;
    t->work->scale.x = 0.0f;
    ++Nyru4Lake.wakes;
    return t;
}

void Nyru4SpawnSpray(const VECTOR& point) {
    Task* t = CreateTask(kTaskFlagTaskWork, kSprayLevel, Nyru4SprayExec);
    if (t == nullptr) return;
    t->work->position = point;
    t->work->scale.x = 0.0f;
}

void Nyru4StartWaterFade(int32_t shown) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, Nyru4WaterFadeExec);
    if (t == nullptr) return;
    t->work->userByte = shown != 0 ? 1 : 0;
}

int32_t Nyru4IsPlayerAirborne() {
    const TaskWork* p = Player1();
    if (p == nullptr) return 0;
    const int32_t c = GetCurrentCharacter();
    if (c == kCharacterKipo) return (KipoStateOf(p).state & kKipoStateFlying) != 0 ? 1 : 0;
    if (c == kCharacterBrudo) return GetBrudoActionClass(0) == 7 ? 1 : 0;
    return 0;
}

// Meant for when no waves or wakes are left running: the spawn functions compare these counts with
// their limits, so a stale count would block new effects.
void Nyru4ClearEffectCounts() {
    Nyru4Lake.waves = 0;
    Nyru4Lake.wakes = 0;
}

// Must run after both art sets are loaded, since the records copy their list pointers, and before
// the first spray is drawn.
void Nyru4InitSprites() {
    LakeSprites& s = g_sprites;
    for (int16_t i = 0; i < 8; ++i)
        s.spray[i] = SpriteAnimEntry{8, 8, 4, 4, 0, 0, 255, 255, i};
    s.sparkle[0] = SpriteAnimEntry{4, 4, 2, 2, 0, 0, 255, 255, kSparkleImage};
    s.spraySprite = SpriteRecord{{0, 0, 0}, 1, 1, 0, GetNyru4Art()->sprayList, s.spray};
    s.sparkleSprite = SpriteRecord{{0, 0, 0}, 1, 1, 0, GetNyruArt()->effects, s.sparkle};
}

SpriteRecord* Nyru4SparkleSprite() {
    return &g_sprites.sparkleSprite;
}

float Nyru4SurfaceHeight() {
    return Nyru4Lake.water != nullptr ? Nyru4Lake.water->work->position.y : kNyru4SurfaceRest;
}

// Opens an additive drawing block at the work's position, turned to the camera's yaw and pitch so
// that flat sprites face it. Each call needs a matching Nyru4EndGlow, which pops the matrix and
// restores the colour and blend modes.
void Nyru4BeginGlow(const TaskWork* w, float shade) {
    SetMaterialARGB(kGlowAlpha, shade, shade, shade);
    SetBlendMode(0, kBlendAdd);
    SetBlendMode(1, kBlendAdd);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (const TaskWork* cam = CameraTaskWork) {
        hxRotateY(nullptr, cam->angle.y);
        hxRotateX(nullptr, cam->angle.x);
    }
}

void Nyru4EndGlow() {
    hxPopMatrix1();
    ResetMaterialColor();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendRestore);
}

void Nyru4BouncePlayer1() {
    TaskWork* p = Player1();
    if (p == nullptr) return;
    // A copy is turned, because the constant is in the player's own axes: 1.2 up and 1.2 along his
    // negative x.
    VECTOR v = kBounce;
    LocalToWorldVector(p, &v);
    SetPlayerVelocity(0, v.x, v.y, v.z);
}
