/*
 * Moves and draws the level's water and turns a step on a pad into a new water height. The pool
 * task keeps its level, target and wave in its scale and runs its pad children in the middle of
 * its own step: a stepped-on pad writes the target and a flag back into the pool, which then eases
 * the level and moves the land. The waterfall scrolls a private copy of its model. The tap scrolls
 * the shared art in place, so its counter and that model must change together. The exec routines
 * draw through the same functions that are set as display.
 */
#include "stages/teshvanwater.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "content/teshvan.h"
#include "fields/landdestructors.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/player.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

// Takes the new target as soon as a pad is stepped on, not the height the surface has eased to so
// far.
float TeshvanWaterLevel = 0.0f;

namespace {

constexpr uint32_t kObjectKind = 4;
constexpr uint32_t kSurfaceLand = 0x8000002u;
constexpr VECTOR kPads[kTeshvanPoolPads] = {
    {5343.0f, -2610.0f, 1052.0f}, {5220.0f, -2545.0f, 1477.0f}, {5308.0f, -2479.0f, 1084.0f}};
constexpr CollisionShape kPadShape{0,     ShapeCylinder, 0x77, 0,    0,        {0.0f, 4.0f, 0.0f},
                                   15.0f, 3.5f,          0.0f, 0.0f, {0, 0, 0}};
constexpr VECTOR kPoolNear{5597.0f, -2639.0f, 1348.0f};
constexpr float kPoolNearReach = 500.0f;
constexpr float kPadReach = 11.0f, kPadBelow = 5.0f;
constexpr int32_t kPadSound = 200;
constexpr uint16_t kPadTouched = 0x200;
constexpr float kWaveLow = -2.0f, kWaveStep = 0.1f, kWaveTop = 2.8f, kWaveHeld = 2.9f;
constexpr float kLevelStep = 1.0f;
constexpr float kWaterBias = -17952.0f;
// The surface's wave: each point rises and falls by the wave term, a wave running across the pool.
constexpr float kWaveLength = 200.0f, kWavePeriod = 60.0f;
constexpr int32_t kTapStep = 30, kTapMask = 0x1FF;
constexpr CollisionShape kTapShape{0,     ShapeSphere, 0x77, 0,    0,        {0.0f, 0.0f, -15.0f},
                                   16.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

int32_t g_tapCounter = 0;

// The waterfall: its scroll step is the level's byte (10) plus 8.
constexpr int32_t kWaterfallStepByte = 10, kWaterfallStepExtra = 8;
constexpr float kWaterfallRangeSq = 1440000.0f;

int32_t CornerCount(const MESHSET& set) {
    return (set.typeMat & kMeshKindMask) == kMeshQuads ? set.count * 4 : set.count * 3;
}

// A copy of the model whose texture points the waterfall shifts: the model record, its polygon sets and
// their texture points in one heap block (null when the heap is full: the model is then drawn unshifted).
MODEL* CopyForScroll(const MODEL* base) {
    size_t corners = 0;
    for (uint16_t m = 0; m < base->meshsetCount; ++m)
        corners += base->meshsets[m].uvs != nullptr ? static_cast<size_t>(CornerCount(base->meshsets[m])) : 0;
    // One block holds the model record, then the sets, then the texture points, so a single free
    // releases it. The other pointers copied with the record still refer to the base model's data.
    const size_t bytes = sizeof(MODEL) + sizeof(MESHSET) * base->meshsetCount + sizeof(MESHSET_UV) * corners;
    auto* block = static_cast<uint8_t*>(GameCalloc(1, bytes));
    if (block == nullptr) return nullptr;
    auto* copy = reinterpret_cast<MODEL*>(block);
    auto* sets = reinterpret_cast<MESHSET*>(block + sizeof(MODEL));
    auto* uvs = reinterpret_cast<MESHSET_UV*>(block + sizeof(MODEL) + sizeof(MESHSET) * base->meshsetCount);
    *copy = *base;
    copy->meshsets = sets;
    for (uint16_t m = 0; m < base->meshsetCount; ++m) {
        sets[m] = base->meshsets[m];
        sets[m].buffer = nullptr;
        if (base->meshsets[m].uvs == nullptr) continue;
        const int32_t n = CornerCount(base->meshsets[m]);
        for (int32_t c = 0; c < n; ++c)
            uvs[c] = base->meshsets[m].uvs[c];
        sets[m].uvs = uvs;
        uvs += n;
    }
    return copy;
}

// The shift is taken from the base model's coordinates each time, not from the last result, so it
// never drifts and a second draw at the same counter looks the same.
void WaterfallDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const MODEL* base = GetTeshvanArt().waterfall;
    auto* copy = static_cast<MODEL*>(w->user0.p);
    if (copy != nullptr) {
        const int32_t shift = TeshvanWaterfallShift(w->user1.u);
        for (uint16_t m = 0; m < base->meshsetCount; ++m) {
            if (base->meshsets[m].uvs == nullptr) continue;
            const int32_t n = CornerCount(base->meshsets[m]);
            for (int32_t c = 0; c < n; ++c)
                copy->meshsets[m].uvs[c].v = static_cast<int16_t>(base->meshsets[m].uvs[c].v - shift);
        }
    }
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    const VECTOR size{1.0f + w->scale.x, 1.0f + w->scale.y, 1.0f + w->scale.z};
    hxScaleV(nullptr, &size);
    if (copy != nullptr)
        LateDrawModel(copy, 0);
    else
        DrawModel(GetTeshvanArt().waterfall);
    hxPopMatrix1();
}

void WaterfallRelease(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

void WaterfallExec(Task* task) {
    if (CheckRangeOutDist(task, kWaterfallRangeSq) != 0) return;
    WaterfallDisplay(task);
    ++task->work->user1.u;
}

void PadDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    DrawModelSorted(GetTeshvanArt().poolPad, 0);
    hxPopMatrix1();
}

void PoolDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    DrawState& ds = GetDrawState();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, kTeshvanPool.x, w->scale.x, kTeshvanPool.z);
    ds.sortBias = kWaterBias;
    MODEL* water = TeshvanPoolWave(GetTeshvanArt().poolWater, w->scale.z, GetGameState().playTime);
    LateDrawModel(water != nullptr ? water : GetTeshvanArt().poolWater, 0);
    ds.sortBias = 0.0f;
    hxPopMatrix1();
}

void PoolExec(Task* task) {
    TaskWork* w = task->work;
    if (IsPlayerInSphere(&kPoolNear, kPoolNearReach) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    PoolDisplay(task);
    // Cleared just before the pads run, so that after RunChildTasks the flag means a pad was
    // touched in this frame.
    w->flags &= static_cast<uint16_t>(~kPadTouched);
    RunChildTasks(task);
    float& level = w->scale.x;
    float& target = w->scale.y;
    float& wave = w->scale.z;
    // While player 0 stays on a pad the wave is held at -2 each frame; it starts to grow once the
    // pad is left.
    if ((w->flags & kPadTouched) != 0) {
        wave = kWaveLow;
        TeshvanWaterLevel = target;
    } else if (wave < kWaveTop) {
        wave += kWaveStep;
    } else {
        wave = kWaveHeld;
    }
    // The clamp ends the last step exactly at the target. From -2615 (first pad) to -2550 (second
    // pad) takes 65 frames.
    if (level < target)
        level = std::fmin(level + kLevelStep, target);
    else if (level > target)
        level = std::fmax(level - kLevelStep, target);
    // The pool still draws without a land node. With one, the land follows the camera sideways and
    // takes the level as its height, or lies at the pool's own place when there is no camera.
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        const VECTOR under = CameraTaskWork != nullptr ? CameraTaskWork->position : kTeshvanPool;
        node->pos = {under.x, level, under.z};
    }
}

void TapDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const TeshvanArt& art = GetTeshvanArt();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateXYZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    DrawModel(art.tap);
    DrawModelSorted(art.tapWater, 0);
    hxPopMatrix1();
}

void TapExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    const int32_t before = g_tapCounter;
    g_tapCounter = TeshvanTapScroll(g_tapCounter);
    MODEL* water = GetTeshvanArt().tapWater;
    for (uint16_t m = 0; m < water->meshsetCount; ++m) {
        MESHSET& set = water->meshsets[m];
        if (set.uvs == nullptr) continue;
        const int32_t corners = (set.typeMat & kMeshKindMask) == kMeshQuads ? set.count * 4 : set.count * 3;
        // Adding the change in the counter keeps each u at its starting value plus the counter.
        // When the counter wraps from 510 to 28 the change is -482, so the coordinates do not run
        // away over time.
        for (int32_t c = 0; c < corners; ++c)
            set.uvs[c].u = static_cast<int16_t>(set.uvs[c].u + (g_tapCounter - before));
    }
    TapDisplay(task);
    RegisterCollision(task->work);
}

} // namespace

MODEL* TeshvanPoolWave(const MODEL* surface, float wave, uint32_t frame) {
    if (surface == nullptr || surface->points == nullptr) return nullptr;
    const size_t points = sizeof(VECTOR) * surface->pointCount;
    auto* copy = static_cast<MODEL*>(late_alloca(sizeof(MODEL) + points));
    if (copy == nullptr) return nullptr;
    auto* moved = reinterpret_cast<VECTOR*>(copy + 1);
    *copy = *surface;
    copy->points = moved;
    // The remainder is taken in integers before the division, so precision holds however long the
    // play time. Frame 15 of 60 gives a quarter turn.
    const float phase = 6.2831853f * float(frame % static_cast<uint32_t>(kWavePeriod)) / kWavePeriod;
    for (uint32_t i = 0; i < surface->pointCount; ++i) {
        const VECTOR& p = surface->points[i];
        // Only the height moves. At phase 0 a point with x + z = 50 is a quarter wave along and
        // rises by the full wave term; a negative term turns crests into troughs.
        moved[i] = {p.x, p.y + wave * std::sin(phase + 6.2831853f * (p.x + p.z) / kWaveLength), p.z};
    }
    return copy;
}

// After 15 frames 270 wraps to 14, and the pattern repeats every 128 frames. Overflow of the
// product causes no jump, because 256 divides the 32-bit range.
int32_t TeshvanWaterfallShift(uint32_t frames) {
    return static_cast<int32_t>((uint32_t(kWaterfallStepByte + kWaterfallStepExtra) * frames) % 256u);
}

void TeshvanWaterfallLoad(Task* task) {
    task->work->user0.p = CopyForScroll(GetTeshvanArt().waterfall);
    task->work->user1.u = 0;
    task->display = WaterfallDisplay;
    task->destructor = WaterfallRelease;
    task->exec = WaterfallExec;
}

int32_t TeshvanTapScroll(int32_t counter) {
    return (counter + kTapStep) & kTapMask;
}

void TeshvanPoolLoad(Task* task) {
    TaskWork* w = task->work;
    w->position = kTeshvanPool;
    w->scale = {kTeshvanPool.y, kTeshvanPool.y, 0.0f}; // level, target, wave
    TeshvanWaterLevel = kTeshvanPool.y;
    if (OBJECT* node = AddObjectDynamicLand(GetTeshvanArt().poolLand, task, kSurfaceLand)) {
        node->scl = {5.0f, 1.0f, 5.0f};
        w->user0.p = node;
    }
    // The pads are children of the pool, and PoolExec runs them through RunChildTasks. One that
    // cannot be made is skipped.
    for (const VECTOR& at : kPads) {
        Task* pad = CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, TeshvanPoolPadExec, task);
        if (pad == nullptr) continue;
        pad->work->position = at;
        CreateCollision(pad, &kPadShape, 1, kObjectKind);
        pad->display = PadDisplay;
    }
    task->display = PoolDisplay;
    task->destructor = FreeObjectLandAndChildren;
    task->exec = PoolExec;
}

void TeshvanPoolPadExec(Task* task) {
    TaskWork* w = task->work;
    Task* pool = task->parent;
    const TaskWork* p = PlayerTaskWorks[0];
    // A collision hit alone is not enough: player 0 must also be within 11 sideways. Offsets of 6
    // and 8 (distance 10) count, 8 and 8 (about 11.3) do not.
    if (IsCollisionHit(w) != 0 && p != nullptr &&
        std::hypot(p->position.x - w->position.x, p->position.z - w->position.z) < kPadReach) {
        ClearCollisionHits(w);
        // The byte remembers that the player is already on the pad, so the sound plays once per
        // visit and not every frame.
        if (w->userByte == 0) {
            PlaySE(kPadSound, nullptr, 0, 0);
            w->userByte = 1;
        }
        if (pool != nullptr) {
            pool->work->flags |= kPadTouched;
            pool->work->scale.y = w->position.y - kPadBelow;
        }
    } else {
        if (IsCollisionHit(w) != 0) ClearCollisionHits(w);
        w->userByte = 0;
    }
    PadDisplay(task);
    RegisterCollision(w);
}

void TeshvanTapLoad(Task* task) {
    CreateCollision(task, &kTapShape, 1, kObjectKind);
    task->display = TapDisplay;
    task->exec = TapExec;
}
