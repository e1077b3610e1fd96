/*
 * Runs pools of sequence-driven sprite particles and draws two camera-facing markers, the glint
 * and the blinking marker. A pool keeps its particles in a fixed array and tracks them by index in
 * two lists, so adding and removing move no particle data. Each exec steps the live particles,
 * drops the finished ones and draws the rest. Both markers write the shared GlintSprite before
 * drawing, so its size and position hold only for the draw in progress.
 */
#include "lib3d/particles.h"

#include <cmath>

#include "gamedraw.h"
#include "gameheap.h"
#include "lib3d/cameraview.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "task.h"

namespace {

// The glint's data words.
uint32_t g_glintStep = 1092;
// Splits the phase into stages of 4096, four to a cycle of 16384. At 1092 a frame a stage lasts
// three or four frames and a cycle about fifteen.
uint32_t g_glintDivisor = 4096;
// Multiplied by view depth, this cancels the shrinking of perspective, so a marker keeps about the
// same size on screen: the scale is 1 at depth 100 and 2 at depth 200.
float g_glintSizeFactor = 0.01f;
// The dynamite marker: drawn between 1 and 500 units from the camera, lifted above its parent, blinking
// on bit 3 of its frame counter.
constexpr float kMarkerNear = 1.0f, kMarkerFar = 500.0f, kMarkerLift = 13.75f;
constexpr uint32_t kMarkerBlinkBit = 0x8;

// Steps one particle; true when it has finished.
bool StepSpriteParticle(SpriteSeqPool* pool, SpriteParticle* p) {
    // The particle moves before its cursor steps, so it has made its last move by the time the
    // sequence reports its end with -1.
    MoveSeqMotion(&p->motion, &pool->forces);
    return StepKeySequence(&p->cursor, pool->keys) == -1;
}

// A custom step replaces both the motion and the key stepping, and is called without a null test,
// so the custom exec belongs only to pools created with a step.
void StepPool(Task* task, bool custom) {
    SpriteSeqPool* pool = GetSpriteSeqPool(task);
    int32_t i = 0;
    while (i < pool->used) {
        SpriteParticle* p = &pool->particles[pool->usedList[i]];
        const bool finished =
            custom ? pool->step(p, &pool->forces, pool->keys) == 0 : StepSpriteParticle(pool, p);
        if (finished)
            RemoveSpriteParticle(task, i); // the same position holds another particle now
        else
            ++i;
    }
    DisplaySpriteSeqPool(task);
}

} // namespace

SpriteRecord GlintSprite = {};

Task* CreateSpriteSeqPool(int32_t capacity, const SeqForces* forces, const SpriteKey* keys,
                          SpriteParticleStep step) {
    // Indices and counts are stored as int16_t, which limits a pool to 32767 particles.
    if (capacity <= 0 || capacity > 0x7FFF) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, 4, step ? ExecSpriteSeqPoolCustom : ExecSpriteSeqPool);
    if (!task) return nullptr;
    // Zeroed memory makes array pointers that are not yet filled read as null if creation stops
    // halfway.
    auto* pool = static_cast<SpriteSeqPool*>(GameCalloc(1, sizeof(SpriteSeqPool)));
    if (!pool) {
        FreeTask(task);
        return nullptr;
    }
    // The pool record sits in the fourth work slot; the task's destructor frees its arrays.
    task->work4 = reinterpret_cast<TaskWork4*>(pool);
    // Attached before the arrays are allocated, so the task already has its cleanup routine when a
    // failed allocation frees it.
    task->destructor = FreeSpriteSeqPool;
    pool->freeList = static_cast<int16_t*>(GameMalloc(sizeof(int16_t) * capacity));
    pool->usedList = static_cast<int16_t*>(GameMalloc(sizeof(int16_t) * capacity));
    pool->particles = static_cast<SpriteParticle*>(GameMalloc(sizeof(SpriteParticle) * capacity));
    if (!pool->freeList || !pool->usedList || !pool->particles) {
        FreeTask(task);
        return nullptr;
    }
    // Every index starts out free and in order, so the first particle added takes slot 0.
    for (int32_t i = 0; i < capacity; ++i)
        pool->freeList[i] = static_cast<int16_t>(i);
    pool->used = 0;
    pool->capacity = static_cast<int16_t>(capacity);
    pool->step = step;
    // The forces are copied, but the keys are kept by pointer and must outlive the pool.
    pool->forces = *forces;
    pool->keys = keys;
    task->display = DisplaySpriteSeqPool;
    return task;
}

SpriteSeqPool* GetSpriteSeqPool(Task* task) {
    return reinterpret_cast<SpriteSeqPool*>(task->work4);
}

intptr_t AddSpriteSeqParticle(Task* task, const VECTOR* position, const VECTOR* velocity, float startTime,
                              float size) {
    SpriteSeqPool* pool = GetSpriteSeqPool(task);
    if (pool->used >= pool->capacity) return pool->used;
    // Live indices fill positions 0 to used - 1 of the used list, and free ones fill positions
    // used to capacity - 1 of the free list, so one counter serves both.
    const int16_t index = pool->freeList[pool->used];
    pool->usedList[pool->used] = index;
    SpriteParticle* p = &pool->particles[index];
    InitSeqMotion(&p->motion, position, velocity);
    // Written after the motion is initialised, so that the initialisation cannot overwrite the
    // size.
    p->motion.value = size;
    ResetSeqCursor(&p->cursor);
    SeekKeySequence(&p->cursor, pool->keys, startTime);
    ++pool->used;
    return reinterpret_cast<intptr_t>(pool);
}

// The position must be below the used count; it is not checked. With used 3 and live indices 0, 1,
// 2, removing position 0 puts index 0 at free position 2 and moves index 2 to position 0. The next
// add then reuses index 0. Drawing order changes with the move.
void RemoveSpriteParticle(Task* task, int32_t i) {
    SpriteSeqPool* pool = GetSpriteSeqPool(task);
    --pool->used;
    pool->freeList[pool->used] = pool->usedList[i];
    pool->usedList[i] = pool->usedList[pool->used];
}

void ExecSpriteSeqPool(Task* task) {
    StepPool(task, false);
}

void ExecSpriteSeqPoolCustom(Task* task) {
    StepPool(task, true);
}

void DisplaySpriteSeqPool(Task* task) {
    const SpriteSeqPool* pool = GetSpriteSeqPool(task);
    for (int32_t i = 0; i < pool->used; ++i) {
        const SpriteParticle& p = pool->particles[pool->usedList[i]];
        DrawSpriteSeqFrame(&p.motion.position, &p.motion, &p.cursor, pool->keys);
    }
}

void FreeSpriteSeqPool(Task* task) {
    SpriteSeqPool* pool = GetSpriteSeqPool(task);
    if (!pool) return;
    GameFree(pool->freeList);
    GameFree(pool->usedList);
    GameFree(pool->particles);
    // Cleared pointers and a zero count leave a later step or display loop nothing to visit.
    pool->freeList = pool->usedList = nullptr;
    pool->particles = nullptr;
    pool->used = 0;
}

void InitGlintTask(Task* task) {
    task->exec = ExecGlint;
    task->display = DrawGlint;
}

void ExecGlint(Task* task) {
    // The phase advances before the draw decides whether to skip, so the animation keeps time
    // while nothing is shown.
    task->work->value += g_glintStep;
    DrawGlint(task);
}

void DrawGlint(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxPushCurrentMatrix();
    VECTOR view;
    // Depth is taken at the task's position, before the translation below changes the matrix.
    hxTransformPoint(nullptr, &w->position, &view);
    const float z = view.z;
    if (z > 1.0f && z < 500.0f) {
        const float s = z * g_glintSizeFactor;
        GlintSprite.sx = s;
        GlintSprite.sy = s;
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        const ANGLE3* live = CameraAngleForDrawing();
        const ANGLE3 camera = live != nullptr ? *live : ANGLE3{0, 0, 0};
        // Turning by the camera's yaw and then its pitch lays the sprite offset along the camera's
        // axes; the third angle is not applied.
        if (camera.y) hxRotateY(nullptr, camera.y);
        if (camera.x) hxRotateX(nullptr, camera.x);
        GlintSprite.pos = {0.0f, s * 13.75f, 10.0f};
        const uint32_t phase = w->value;
        // The third component jumps between 1 and 0 where the sine's magnitude crosses 0.5, so the
        // flash switches colour instead of fading.
        const float flash[4] = {1.0f, 1.0f,
                                std::fabs(hxSin(static_cast<int32_t>(phase))) < 0.5f ? 1.0f : 0.0f, 0.0f};
        SetMaterialColor(flash);
        DrawSprite3D(&GlintSprite, 0, 0x32);
        // Stage 0 draws no second sprite; stages 1 to 3 put it lower each time. A phase of 9000
        // gives stage 2, which lowers it from 13.75 to 6.25 times the scale.
        const uint32_t k = (phase / g_glintDivisor) % 4;
        if (k > 0) {
            GlintSprite.pos.y -= s * 3.75f * static_cast<float>(k);
            const float yellow[4] = {1.0f, 1.0f, 1.0f, 0.0f};
            SetMaterialColor(yellow);
            DrawSprite3D(&GlintSprite, 1, 0x32);
        }
        ResetMaterialColor();
    }
    // Outside the depth test, so the push above is matched on both paths.
    hxPopMatrix1();
}

// The marker blinks: shown for eight frames, hidden for eight.
void BlinkingMarkerExec(Task* task) {
    TaskWork* w = task->work;
    // Counted before the early returns, so the blink keeps its rhythm while drawing is skipped or
    // there is no parent.
    ++w->value;
    if (DrawsSkipped() || task->parent == nullptr || task->parent->work == nullptr) return;
    if ((w->value & kMarkerBlinkBit) != 0) return;
    // Read from the parent on each call, so the marker follows a moving parent without a position
    // of its own.
    const VECTOR& at = task->parent->work->position;
    hxPushCurrentMatrix();
    VECTOR view;
    hxTransformPoint(nullptr, &at, &view);
    if (view.z > kMarkerNear && view.z < kMarkerFar) {
        const float s = view.z * g_glintSizeFactor;
        GlintSprite.sx = s;
        GlintSprite.sy = s;
        hxTranslate(nullptr, at.x, at.y, at.z);
        const ANGLE3* live = CameraAngleForDrawing();
        const ANGLE3 camera = live != nullptr ? *live : ANGLE3{0, 0, 0};
        if (camera.y) hxRotateY(nullptr, camera.y);
        if (camera.x) hxRotateX(nullptr, camera.x);
        GlintSprite.pos = {0.0f, s * kMarkerLift, 0.0f};
        SetBlendMode(0, 8);
        SetBlendMode(1, 6);
        DrawSprite3D(&GlintSprite, 0, 0x32);
    }
    hxPopMatrix1();
}
