/*
 * Spawns short-lived visual effects and advances them step by step. A spawner looks up the pool of
 * its sprite type, takes a record from it, fills in placement, colour and starting frame, and may
 * leave a parameter record or a spin step in the first owner slot for the update routine to read
 * on later passes. The routine animates the record until its frames or its alpha run out, then
 * ends it. The flash is different: it is a task that keeps its progress in its own work and draws
 * the sparkle's frames itself, so it takes no sprite record.
 */
#include "objects/spriteeffects.h"

#include "content/effectsprites.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "render/draw3d.h"
#include "task.h"

#include <algorithm>

namespace {

// Pool order of the common types the spawners use.
enum : int32_t {
    // The same number picks a pool through GetCommonSpritePoolDesc and a type through
    // GetCommonSpriteType, which is how the flash borrows the sparkle's frames.
    kTypeFire = 1,
    kTypeSmoke = 2,
    kTypeSmokeAdditive = 3,
    kTypeExplosion = 5,
    kTypeGlow = 6,
    kTypeSparkle = 7,
    kTypeSpark = 8,
    kTypeImpact = 12,
};

// Turns a caller's size into a sprite scale: a size of 2 gives 0.3. The smoke and fire routines
// multiply growth by it too, so size and growth stay in the same units.
constexpr float kSizeFactor = 0.15f;
constexpr float kExplosionSizeFactor = 0.5f;
constexpr int16_t kFireEnd = 10;
constexpr int16_t kEightFrames = 8;
// From this frame position on, smoke plays twice as fast, or three times as fast in the rising
// variant.
constexpr float kSmokeFastFrom = 6.0f;
constexpr float kExplosionFastFrom = 15.0f;
constexpr float kSparkleFrameStep = 0.01f;
constexpr float kSparkleShrink = 0.98333335f;
constexpr float kFlashScaleFactor = 0.1f;
constexpr int32_t kFlashTaskLevel = 3;
constexpr int32_t kFlashAttributes = 0x30;
constexpr int32_t kFlashQueueFlags = 4;
constexpr int32_t kFlashSequence[] = {0, 1, 2, 3, 2, 1, 0};
// Must equal the number of entries in kFlashSequence, since it is the bound tested before that
// array is read.
constexpr int32_t kFlashSteps = 7;

// The result stays below 1 as long as host::rand stays below 32768. The generator is shared, so
// adding or removing a draw shifts the values later callers get.
float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// A full turn is 65536 units: a draw of 0.25 gives 16384, a quarter turn.
int32_t RandomAngle() {
    return static_cast<int32_t>(Random01() * 65536.0f);
}

// 100 to 260 degrees.
int32_t FireAngle() {
    // The degrees are turned into 16-bit units last: a draw of 0.5 gives 180 degrees, or 32768.
    return static_cast<int32_t>((Random01() * 160.0f + 100.0f) * 65536.0f / 360.0f);
}

// 22.5 to 45 degrees.
int32_t SparkAngle() {
    // 8192 units are 45 degrees and 4096 are 22.5, so a draw of 0.5 gives 6144, or 33.75 degrees.
    return 8192 - static_cast<int32_t>(Random01() * 4096.0f);
}

// The handle is looked up at each spawn because it is cleared whenever the pools go. A null result
// is passed on to CreateSpriteTask, which then returns null and makes the spawner give up.
SpritePool* PoolOf(int32_t order) {
    const SpritePoolDesc* desc = GetCommonSpritePoolDesc(order);
    return desc != nullptr ? desc->handle : nullptr;
}

// Valid only for records whose spawner stored a pointer in the first owner slot. The sparkle keeps
// an integer in the same union, so its routine must not call this.
const SpriteEffectParams* ParamsOf(const SpriteTask* task) {
    return static_cast<const SpriteEffectParams*>(task->owner[0].p);
}

void SetColour(SpriteTask* task, const SpriteEffectParams& p) {
    task->alpha = p.alpha;
    task->red = p.red;
    task->green = p.green;
    task->blue = p.blue;
}

// A puff's colour kept to 0..1: scripts shape the records they hand in.
void ClampColour(SpriteTask* task) {
    for (float* c : {&task->alpha, &task->red, &task->green, &task->blue})
        *c = std::clamp(*c, 0.0f, 1.0f);
}

void SetWhite(SpriteTask* task) {
    task->alpha = task->red = task->green = task->blue = 1.0f;
}

// A count of 0 for a missing pool or type makes FrameEnded end the sprite on its next step.
int16_t FrameCountOf(const SpritePool* pool) {
    return pool != nullptr && pool->type != nullptr ? static_cast<int16_t>(pool->type->frameCount & 0xFFFF)
                                                    : 0;
}

// The start of every routine: the frame from the frame position; true (and the sprite ended on its last
// frame) once it reaches the end.
bool FrameEnded(SpriteTask* task, int16_t end) {
    // The cast drops the fraction, so position 5.99 still shows frame 5.
    task->frame = static_cast<int16_t>(static_cast<int32_t>(task->framePosition));
    if (task->frame < end) return false;
    task->frame = static_cast<int16_t>(end - 1);
    FreeSpriteTask(task);
    return true;
}

void Move(SpriteTask* task) {
    task->position.x += task->velocity.x;
    task->position.y += task->velocity.y;
    task->position.z += task->velocity.z;
}

// Velocity damped by the drag on every axis, the lift added upwards.
void DragLiftStep(SpriteTask* task, const SpriteEffectParams& p) {
    // With a constant lift the upward speed settles at lift / drag; the smoke defaults give 0.025
    // / 0.06, about 0.42 per step.
    task->velocity.x += -task->velocity.x * p.drag;
    task->velocity.z += -task->velocity.z * p.drag;
    task->velocity.y += -task->velocity.y * p.drag + p.lift;
}

// Velocity times 1 - drag, the lift added upwards.
void DampLiftStep(SpriteTask* task, const SpriteEffectParams& p) {
    // Algebraically the same step as DragLiftStep, but rounded differently, so swapping the two
    // can change results in the last bits.
    const float f = 1.0f - p.drag;
    task->velocity.x *= f;
    task->velocity.z *= f;
    task->velocity.y = task->velocity.y * f + p.lift;
}

// A record of the pool placed from the parameter record.
// The parameters of every sprite spawned from a caller's record, one copy per stock record: the sprite's
// routine reads its rates for as long as it lives, and callers often pass a record of their own stack.
SpriteEffectParams g_spawnedParams[kStageSpriteTasks];

// Fills only what the parameter record supplies. Frame position and angle still hold the values of
// the record's previous use, so each caller must set them after this returns.
SpriteTask* FromParams(int32_t order, SpriteExec exec, const SpriteEffectParams* p, float scaleFactor) {
    SpriteTask* task = CreateSpriteTask(PoolOf(order), exec);
    if (task == nullptr) return nullptr;
    task->position = p->position;
    task->velocity = p->velocity;
    task->scale = p->scale * scaleFactor;
    SetColour(task, *p);
    const int32_t index = SpriteTaskIndex(task);
    // The slot belongs to the stock record, so it is overwritten only when that same record is
    // taken again, by which time the earlier sprite is gone.
    if (index >= 0 && index < static_cast<int32_t>(kStageSpriteTasks)) {
        g_spawnedParams[index] = *p;
        task->owner[0].p = &g_spawnedParams[index];
    } else {
        task->owner[0].p = const_cast<SpriteEffectParams*>(p); // a stock of its own: the caller's record
    }
    return task;
}

void FlashEffectDisplay(Task* task);

void FlashEffectExec(Task* task) {
    TaskWork* w = task->work;
    w->user1.f += w->user0.f;
    if (static_cast<int32_t>(w->user1.f) >= kFlashSteps) {
        DestroyTask(task);
        // The work must not be touched after the task is destroyed, so the display call below is
        // skipped.
        return;
    }
    FlashEffectDisplay(task);
}

void FlashEffectDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t step = static_cast<int32_t>(w->user1.f);
    // The display is also registered on the task and can be entered without the exec, so it tests
    // the end itself before indexing the sequence.
    if (step >= kFlashSteps) {
        DestroyTask(task);
        return;
    }
    const SpriteTypeDef* sparkle = GetCommonSpriteType(kTypeSparkle);
    SpriteRecord record = {w->position, w->scale.x, w->scale.x, 0, sparkle->texList, sparkle->frames};
    // Source alpha with destination one makes the flash additive. The usual 8 and 6 pair is put
    // back afterwards so that later draws blend normally.
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    LateDrawSprite3D(&record, kFlashSequence[step], kFlashAttributes, kFlashQueueFlags);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

} // namespace

// Values follow the field order of SpriteEffectParams: scale, growth, frame speed, drag, lift,
// position, velocity, then alpha, red, green and blue. The spawners using these records take the
// start scale from their own argument, not from here.
const SpriteEffectParams SmokeDefaults = {1.0f, 0.038f, 0.19f, 0.06f, 0.025f, {}, {}, 1.0f, 1.0f, 1.0f, 1.0f};
const SpriteEffectParams FireDefaults = {1.0f, 0.038f, 0.19f, 0.065f, 0.025f, {}, {}, 1.0f, 1.0f, 1.0f, 1.0f};
const SpriteEffectParams SparkDefaults = {1.0f, 0.038f, 0.19f, 0.0f, 0.0f, {}, {}, 1.0f, 1.0f, 1.0f, 1.0f};
const SpriteEffectParams ExplosionSpriteDefaults = {1.0f, 0.0f, 0.4f, 0.0f, 0.0f, {},
                                                    {},   1.0f, 1.0f, 1.0f, 1.0f};

void CreateSparkle(const VECTOR* position, const VECTOR* velocity, float scale, int32_t spinRange) {
    SpriteTask* task = CreateSpriteTask(PoolOf(kTypeSparkle), SparkleSpriteExec);
    if (task == nullptr) return;
    task->position = *position;
    task->velocity = *velocity;
    task->scale = scale;
    task->framePosition = 0.0f;
    task->angle = RandomAngle();
    SetWhite(task);
    // Picks a constant turn per step centred on zero: a range of 512 gives -256 for a draw of 0
    // and just under 256 for a draw near 1.
    task->owner[0].i =
        static_cast<int32_t>(Random01() * static_cast<float>(spinRange) - static_cast<float>(spinRange / 2));
}

SpriteTask* CreateSmoke(const VECTOR* position, const VECTOR* velocity, float size) {
    SpriteTask* task = CreateSpriteTask(PoolOf(kTypeSmoke), SmokeSpriteExec);
    if (task == nullptr) return nullptr;
    task->position = *position;
    task->velocity = *velocity;
    task->scale = size * kSizeFactor;
    // Starting anywhere in the first six frames keeps puffs spawned together from animating in
    // unison, and still leaves them in the slow part of the animation.
    task->framePosition = Random01() * 6.0f;
    task->angle = RandomAngle();
    SetWhite(task);
    // The owner slot is not const, hence the cast; the routines read it back through ParamsOf as
    // const, so the shared defaults are not written.
    task->owner[0].p = const_cast<SpriteEffectParams*>(&SmokeDefaults);
    return task;
}

// Same start as CreateSmoke, but motion, colour and rates come from the caller's record, and the
// colour is clamped after FromParams has copied it.
SpriteTask* CreateSmokeEx(const SpriteEffectParams* params) {
    SpriteTask* task = FromParams(kTypeSmoke, SmokeSpriteExec, params, kSizeFactor);
    if (task == nullptr) return nullptr;
    task->framePosition = Random01() * 6.0f;
    task->angle = RandomAngle();
    ClampColour(task);
    return task;
}

SpriteTask* CreateSmokeAdditiveEx(const SpriteEffectParams* params) {
    SpriteTask* task = FromParams(kTypeSmokeAdditive, SmokeSpriteExec, params, kSizeFactor);
    if (task == nullptr) return nullptr;
    task->framePosition = Random01() * 6.0f;
    task->angle = RandomAngle();
    ClampColour(task);
    return task;
}

void CreateFire(const VECTOR* position, const VECTOR* velocity, float size) {
    SpriteTask* task = CreateSpriteTask(PoolOf(kTypeFire), FireSpriteExec);
    if (task == nullptr) return;
    task->position = *position;
    task->velocity = *velocity;
    task->scale = size * kSizeFactor;
    // A start between 0 and 5 varies the lifetime: at the default 0.19 per step, a puff starting
    // at 0 needs 53 steps to reach frame 10, one starting at 5 only 27.
    task->framePosition = Random01() * 5.0f;
    task->angle = FireAngle();
    SetColour(task, FireDefaults);
    task->owner[0].p = const_cast<SpriteEffectParams*>(&FireDefaults);
}

SpriteTask* CreateFireEx(const SpriteEffectParams* params) {
    SpriteTask* task = FromParams(kTypeFire, FireSpriteExec, params, kSizeFactor);
    if (task == nullptr) return nullptr;
    task->framePosition = Random01() * 5.0f;
    task->angle = FireAngle();
    return task;
}

// Velocity and owner slot are left as the record held them, which is fine because ImpactSpriteExec
// reads neither.
SpriteTask* CreateImpactSprite(const VECTOR* position, float size) {
    SpriteTask* task = CreateSpriteTask(PoolOf(kTypeImpact), ImpactSpriteExec);
    if (task == nullptr) return nullptr;
    task->position = *position;
    task->scale = size * kSizeFactor;
    task->framePosition = 0.0f;
    task->angle = 0;
    SetWhite(task);
    return task;
}

SpriteTask* CreateSparkSprite(const VECTOR* position, float scale) {
    SpriteTask* task = CreateSpriteTask(PoolOf(kTypeSpark), SparkSpriteExec);
    if (task == nullptr) return nullptr;
    task->position = *position;
    // Must be cleared: a reused record keeps its old velocity, and SparkSpriteExec moves the
    // sprite by it.
    task->velocity = {0.0f, 0.0f, 0.0f};
    task->scale = scale;
    task->framePosition = Random01() * 4.0f;
    task->angle = SparkAngle();
    SetWhite(task);
    task->owner[0].p = const_cast<SpriteEffectParams*>(&SparkDefaults);
    return task;
}

void CreateSparkSpriteEx(const SpriteEffectParams* params) {
    SpriteTask* task = FromParams(kTypeSpark, SparkSpriteExec, params, 1.0f);
    if (task == nullptr) return;
    task->framePosition = 0.0f;
    task->angle = SparkAngle();
}

SpriteTask* CreateGlowParticleEx(const SpriteEffectParams* params) {
    SpriteTask* task = FromParams(kTypeGlow, GlowParticleExec, params, kSizeFactor);
    if (task == nullptr) return nullptr;
    // GlowParticleExec does not touch the frame, so the one set here is shown for the sprite's
    // whole life.
    task->frame = 0;
    task->framePosition = 0.0f;
    task->angle = RandomAngle();
    return task;
}

SpriteTask* CreateExplosionSprite(const VECTOR* position, float size) {
    SpriteTask* task = CreateSpriteTask(PoolOf(kTypeExplosion), ExplosionSpriteExec);
    if (task == nullptr) return nullptr;
    task->position = *position;
    task->scale = size * kExplosionSizeFactor;
    task->framePosition = 0.0f;
    task->angle = 0;
    SetColour(task, ExplosionSpriteDefaults);
    task->owner[0].p = const_cast<SpriteEffectParams*>(&ExplosionSpriteDefaults);
    return task;
}

void CreateFlashEffect(const VECTOR* position, float scale, float frameSpeed) {
    Task* task = CreateTask(kTaskFlagTaskWork, kFlashTaskLevel, FlashEffectExec);
    if (task == nullptr) return;
    task->display = FlashEffectDisplay;
    task->destructor = EmptyFunction;
    TaskWork* w = task->work;
    w->position = *position;
    // Only the x scale is used; the display passes it as both width and height.
    w->scale.x = scale * kFlashScaleFactor;
    w->user0.f = frameSpeed;
    w->user1.f = 0.0f;
}

int32_t FlashEffectFrame(const Task* flash) {
    const int32_t step = static_cast<int32_t>(flash->work->user1.f);
    return step >= 0 && step < kFlashSteps ? kFlashSequence[step] : -1;
}

// At 0.01 per step each frame lasts about 100 steps, while the scale falls to about 0.37 of its
// start after 60. The sideways speed grows and the vertical speed fades, so the path flattens out.
void SparkleSpriteExec(SpriteTask* task, SpritePool* pool) {
    if (FrameEnded(task, FrameCountOf(pool))) return;
    task->framePosition += kSparkleFrameStep;
    task->velocity.x *= 1.02f;
    task->velocity.z *= 1.02f;
    task->velocity.y *= 0.98f;
    Move(task);
    task->angle += task->owner[0].i;
    task->scale *= kSparkleShrink;
}

void SmokeSpriteExec(SpriteTask* task, SpritePool* pool) {
    if (FrameEnded(task, FrameCountOf(pool))) return;
    const SpriteEffectParams& p = *ParamsOf(task);
    task->framePosition += task->framePosition < kSmokeFastFrom ? p.frameSpeed : 2.0f * p.frameSpeed;
    DragLiftStep(task, p);
    Move(task);
    task->scale += p.growth * kSizeFactor;
}

void FireSpriteExec(SpriteTask* task, SpritePool*) {
    if (FrameEnded(task, kFireEnd)) return;
    const SpriteEffectParams& p = *ParamsOf(task);
    task->framePosition += p.frameSpeed;
    DragLiftStep(task, p);
    Move(task);
    task->scale += p.growth * kSizeFactor;
}

// Uses fixed rates and reads no parameter record, so a caller that fills in the sprite itself can
// leave the owner slot unset.
void RisingSmokeSpriteExec(SpriteTask* task, SpritePool* pool) {
    if (FrameEnded(task, FrameCountOf(pool))) return;
    task->framePosition += task->framePosition < kSmokeFastFrom ? 0.19f : 0.57f;
    task->scale += 0.0057f;
    task->position.y += 0.3f;
    task->position.z += 0.1f;
}

void ImpactSpriteExec(SpriteTask* task, SpritePool*) {
    if (FrameEnded(task, kEightFrames)) return;
    // One frame per step: frames 0 to 7 are shown on eight steps and the ninth ends the sprite.
    task->framePosition += 1.0f;
}

void SparkSpriteExec(SpriteTask* task, SpritePool*) {
    if (FrameEnded(task, kEightFrames)) return;
    const SpriteEffectParams& p = *ParamsOf(task);
    task->framePosition += p.frameSpeed;
    DampLiftStep(task, p);
    Move(task);
    task->scale += p.growth;
}

void GlowParticleExec(SpriteTask* task, SpritePool*) {
    const SpriteEffectParams& p = *ParamsOf(task);
    // The fade sets the lifetime here: from alpha 1 with a frame speed of 0.19 it loses 0.019 per
    // step and ends on step 53.
    task->alpha -= p.frameSpeed * 0.1f;
    if (task->alpha < 0.0f) {
        FreeSpriteTask(task);
        return;
    }
    DampLiftStep(task, p);
    Move(task);
    // Unlike in the other routines, a positive growth shrinks the sprite, by a share of its
    // current scale.
    task->scale -= task->scale * p.growth * kSizeFactor * 0.1f;
}

void ExplosionSpriteExec(SpriteTask* task, SpritePool* pool) {
    if (FrameEnded(task, FrameCountOf(pool))) return;
    const SpriteEffectParams& p = *ParamsOf(task);
    // The stock explosion advances 0.4 per step up to position 15 and 0.8 after it; it neither
    // moves nor grows.
    task->framePosition += task->framePosition < kExplosionFastFrom ? p.frameSpeed : 2.0f * p.frameSpeed;
}
