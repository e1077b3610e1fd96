// The event particle effects: the spinning sprite, the sparkle cluster, the smoke emitter and ring and
// the drifting sparkle spawner.
#include "event/eventparticles.h"

#include "content/effectsprites.h"
#include "event/eventoanu.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "render/draw3d.h"
#include "task.h"
#include "taskhandle.h"
#include "taskmode.h"

#include <bit>
#include <cmath>

// Works by comparing the floor of the frame position with the type's cell count: with 8 cells,
// 7.99 gives cell 7 and false, while 8.0 sets cell 7 again, frees the task and gives true. A null
// pool or type counts as zero cells, so a sprite at position 0 is freed at once. After true the
// caller must return without touching the task.
bool SpriteShownOut(SpriteTask* task, const SpritePool* pool) {
    const int16_t cells =
        pool != nullptr && pool->type != nullptr ? static_cast<int16_t>(pool->type->frameCount & 0xFFFF) : 0;
    task->frame = static_cast<int16_t>(std::floor(task->framePosition));
    if (task->frame < cells) return false;
    task->frame = static_cast<int16_t>(cells - 1);
    FreeSpriteTask(task);
    return true;
}

namespace {

// Pool order of the common types used here.
constexpr int32_t kSparkleType = 7;
constexpr int32_t kClusterCellsType = 8; // the eight cells the cluster's members flash through

// The result is 0 up to but not including 1 as long as host::rand stays within 0 to 32767; the
// index and range arithmetic below relies on that.
float Rand01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Spinning sprite ------------------------------------------------------------------------------------------

constexpr float kSpinRange = 910.0f;
constexpr float kSpinHalf = 455.0f;
// A cell lasts about 100 steps, so this step together with the type's cell count sets the sprite's
// lifetime.
constexpr float kSpinFrameStep = 0.01f;
constexpr float kSpread = 1.02f;
constexpr float kRiseSlow = 0.98f;

// Uses what EV_CreateSpinSprite left in the owner words: word 0 is the turn per step as an
// integer, word 1 holds the bits of the float scale factor. The shown-out test must come first
// because it may free the task. Velocity changes before it is added, so even the first move is
// already scaled by 1.02 sideways and 0.98 vertically.
void SpinSpriteExec(SpriteTask* task, SpritePool* pool) {
    if (SpriteShownOut(task, pool)) return;
    task->angle += task->owner[0].i;
    task->framePosition += kSpinFrameStep;
    task->velocity.x *= kSpread;
    task->velocity.z *= kSpread;
    task->velocity.y *= kRiseSlow;
    task->position = {task->position.x + task->velocity.x, task->position.y + task->velocity.y,
                      task->position.z + task->velocity.z};
    task->scale *= std::bit_cast<float>(task->owner[1].i);
}

// Effect cluster
// ----------------------------------------------------------------------------------------------

constexpr int32_t kClusterLevel = 1;
constexpr float kMemberSpread = 5.0f;
constexpr float kMemberHalfSpread = 2.5f;
constexpr float kMemberLift = 8.0f;
constexpr float kFirstWait = 120.0f;
constexpr float kNextWaitRange = 80.0f;
constexpr float kNextWaitMin = 60.0f;
// Bits 0 and 3 must both be set in the flash counter, which happens at 9, 11, 13, 15, then 25, 27,
// 29, 31 and so on: four flashes on alternate steps, then a longer gap.
constexpr uint8_t kFlashBits = 0x09;
constexpr int32_t kLastCell = 7;
constexpr float kMemberSizeRange = 0.12f;
constexpr float kMemberSizeMin = 0.05f;
constexpr float kMemberDepthOffset = -15.0f;
constexpr int32_t kMemberSpriteFlags = 0x33;
constexpr int32_t kBlendSourceAlpha = 8;
constexpr int32_t kBlendOne = 10;
constexpr int32_t kBlendInverseSourceAlpha = 6;

enum : uint8_t { kMemberWaiting = 0, kMemberFlashing = 1, kMemberDone = 2 };

TaskHandle g_cluster;
TaskHandle g_ring;

// A member's work: mode, the flash counter (userByte), the cell index (subMode), the wait (userWord).
void DrawMember(const TaskWork* w) {
    const SpriteTypeDef* type = GetCommonSpriteType(kClusterCellsType);
    if (type == nullptr || DrawsSkipped()) return;
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    // Source alpha with one adds the sprite's light to the picture. The usual source alpha and
    // inverse source alpha pair is put back after the draw, as is the zero depth offset, so that
    // later draws do not inherit these settings.
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendOne);
    static SpriteRecord record{};
    // A new size from 0.05 to just under 0.17 is drawn for every flash, which makes the sparkle
    // flicker in size as well as in cell.
    const float size = Rand01() * kMemberSizeRange + kMemberSizeMin;
    record = SpriteRecord{w->position, size, size, 0, type->texList, type->frames};
    SetSpriteDepthOffset(kMemberDepthOffset);
    LateDrawSprite3DOffset(&record, w->subMode, kMemberSpriteFlags);
    SetSpriteDepthOffset(0.0f);
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverseSourceAlpha);
    SetMaterialARGB(0.0f, 0.0f, 0.0f, 0.0f);
}

// Cycles through waiting, flashing and done. Starting from counter 0, the cells 0 to 7 are drawn
// at counts 9, 11, 13, 15, 25, 27, 29 and 31; the next match, 41, draws nothing and ends the
// round. The counter is not reset, so the next round goes on from 41 and its first flash comes at
// 43.
void ClusterMemberExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kMemberWaiting:
        // The decrement comes before the test, so a wait of 0 and a wait of 1 both end on the
        // first step.
        if (--w->userWord <= 0) w->mode = kMemberFlashing;
        break;
    case kMemberFlashing:
        ++w->userByte;
        if ((w->userByte & kFlashBits) != kFlashBits) break;
        if (w->subMode <= kLastCell) {
            DrawMember(w);
            ++w->subMode;
        } else {
            // The cell index is 8 here, and masking it with 7 brings it back to 0 for the next
            // round.
            w->subMode = static_cast<uint8_t>(w->subMode & kLastCell);
            w->mode = kMemberDone;
        }
        break;
    default:
        w->mode = kMemberWaiting;
        // Later waits are 60 to 139 steps, while the first one, drawn in ClusterExec, is 0 to 119,
        // so the members start out of step with each other.
        w->userWord = static_cast<int16_t>(Rand01() * kNextWaitRange + kNextWaitMin);
        break;
    }
}

// The members are made on the first run rather than at creation, so the position and count must be
// in the work before then. They lie within 2.5 units of the centre in x and z and 8 to 13 units
// above it. If a child cannot be made, the cluster carries on with those it has.
void ClusterExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        for (uint32_t i = 0; i < w->value; ++i) {
            Task* member = CreateChildTask(kTaskFlagTaskWork, ClusterMemberExec, task);
            if (member == nullptr) break;
            TaskWork* m = member->work;
            const float dx = Rand01() * kMemberSpread - kMemberHalfSpread;
            const float dy = Rand01() * kMemberSpread + kMemberLift;
            const float dz = Rand01() * kMemberSpread - kMemberHalfSpread;
            m->position = {w->position.x + dx, w->position.y + dy, w->position.z + dz};
            m->mode = kMemberWaiting;
            m->userWord = static_cast<int16_t>(Rand01() * kFirstWait);
            m->userByte = 0;
            m->subMode = 0;
        }
    }
    // Runs the members from the parent's step, including the step in which they were made.
    RunChildTasks(task);
}

// Smoke emitter -------------------------------------------------------------------------------------------

constexpr int32_t kEmitterLevel = 5;
constexpr SpriteEffectParams kEmitterDefaults = {1.0f, 0.038f, 0.19f, 0.06f, 0.025f, {},
                                                 {},   1.0f,   1.0f,  1.0f,  1.0f};

SpriteEffectParams* EmitterRecord(Task* task) {
    return static_cast<SpriteEffectParams*>(task->work->user0.p);
}

// A puff is made only on the step where the countdown goes from 1 to 0, and then the interval is
// loaded. With countdown 1 and interval 4, puffs come on steps 1, 5 and 9. With interval 0 there
// is a single puff, since the countdown then runs below zero; setting the interval alone does not
// start it again.
void SmokeEmitterExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t before = w->angle.x--;
    if (before != 1) return;
    w->angle.x = w->angle.y;
    static SpriteEffectParams shared;
    // Works on a copy, so the task's position can be filled in without changing the record the
    // script shapes. A position written into that record is therefore overridden.
    shared = *EmitterRecord(task);
    shared.position = w->position;
    CreateSmokeEx(&shared);
}

void SmokeEmitterRelease(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// Smoke ring ------------------------------------------------------------------------------------------------

constexpr int32_t kRingLevel = 5;
constexpr uint8_t kRingEmitting = 1;
constexpr uint8_t kRingPeriod = 16;
constexpr int32_t kRingPuffs = 31;
constexpr int32_t kRingStep = 2048;
constexpr float kRingRadius = 10.0f;
constexpr float kRingPuffScale = 0.5f;

SpriteEffectParams g_ringPuff = {kRingPuffScale, 0.03f, 0.19f, 0.05f, 0.025f, {}, {}, 0.3f, 0.8f, 0.8f, 1.0f};

// The counter is tested before it is raised, and a burst leaves it at 1, so bursts are 16 steps
// apart; counting from 0, the first comes on step 17. Leaving mode 1 freezes the counter, and
// returning to it resumes the same count.
void SmokeRingExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode != kRingEmitting) return;
    if (w->userByte >= kRingPeriod) {
        w->userByte = 0;
        for (int32_t k = 0; k < kRingPuffs; ++k) {
            // Puff k stands k times 2048 angle units round the circle, 1/32 of a turn each; k = 8
            // gives 16384, a quarter turn.
            const int32_t a = k * kRingStep;
            const float x = w->position.x + kRingRadius * hxCos(a) + Rand01() * 6.0f - 3.0f;
            const float y = w->position.y + Rand01() * 4.0f - 2.0f;
            const float z = w->position.z + kRingRadius * hxSin(a) + Rand01() * 7.0f - 3.5f;
            // One record serves all the puffs, so position, scale and velocity are written anew
            // before each call while the other fields keep their initial values.
            g_ringPuff.position = {x, y, z};
            g_ringPuff.scale = kRingPuffScale;
            const float vx = Rand01() * 2.0f - 1.0f;
            const float vz = Rand01() * 2.0f - 1.0f;
            g_ringPuff.velocity = {vx, 0.0f, vz};
            CreateSmokeAdditiveEx(&g_ringPuff);
        }
    }
    ++w->userByte;
}

// Sparkle spawner ------------------------------------------------------------------------------------------

constexpr int32_t kSpawnerLevel = 3;
constexpr float kSparkleModels = 8.0f;
constexpr DriftParticleDesc kSparkleDesc = {
    0,    DriftParticleSmoke | DriftParticleBounce | DriftParticleShadow,
    5,    170,
    0,    0.5f,
    0.7f, {256, 336, 256}};

// The spawner's work: mode, the record (user0), the interval (user1), the countdown (userWord, 16 bits),
// the radius, speed range and size in the scale words.
void SpawnSparkle(TaskWork* w) {
    auto* desc = static_cast<DriftParticleDesc*>(w->user0.p);
    const float r = w->scale.x, v = w->scale.y;
    const float x = w->position.x + Rand01() * 2.0f * r - r;
    const float z = w->position.z + Rand01() * 2.0f * r - r;
    const VECTOR at{x, w->position.y, z};
    const float vx = Rand01() * 2.0f * v - v;
    const float vy = Rand01() * 2.0f * v - v;
    const float vz = Rand01() * 2.0f * v - v;
    const VECTOR velocity{vx, vy, vz};
    // The template assignment overwrites the whole record, so the spare field is carried across
    // it. The model is then drawn from 0 to 7.
    const uint16_t spare = desc->spare;
    *desc = kSparkleDesc;
    desc->spare = spare;
    desc->model = static_cast<uint8_t>(Rand01() * kSparkleModels);
    CreateDriftParticle(&at, &velocity, w->scale.z, desc);
}

// Goes through allocation, countdown, a switching step and the spawn, each in a separate step.
// With interval 3, step 1 allocates, steps 2 to 4 count down to 0, step 5 switches and step 6
// spawns; the next sparkle comes on step 11.
void SparkleSpawnerExec(Task* task) {
    TaskWork* w = task->work;
    if (w->user0.p == nullptr) {
        w->user0.p = GameCalloc(1, sizeof(DriftParticleDesc));
        if (w->user0.p == nullptr) {
            DestroyTask(task);
            return;
        }
        w->userWord = static_cast<int16_t>(w->user1.u & 0xFFFF);
        return;
    }
    if (w->mode == kTaskSetUp) {
        // Only equality with 0 is tested and the subtraction is done unsigned, so intervals above
        // 32767, which look negative in the signed word, still count down in full.
        if (w->userWord == 0)
            w->mode = kTaskRunning;
        else
            w->userWord = static_cast<int16_t>(static_cast<uint16_t>(w->userWord) - 1);
        return;
    }
    SpawnSparkle(w);
    w->userWord = static_cast<int16_t>(w->user1.u & 0xFFFF);
    w->mode = kTaskSetUp;
}

void SparkleSpawnerRelease(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

} // namespace

// Spin and scale factor travel to SpinSpriteExec in the owner words; the factor is stored bit for
// bit, because converting it to an integer would lose its fraction.
SpriteTask* EV_CreateSpinSprite(const VECTOR* position, const VECTOR* velocity, float scale, float factor) {
    const SpritePoolDesc* desc = GetCommonSpritePoolDesc(kSparkleType);
    if (position == nullptr || velocity == nullptr || desc == nullptr) return nullptr;
    SpriteTask* task = CreateSpriteTask(desc->handle, SpinSpriteExec);
    if (task == nullptr) return nullptr;
    task->position = *position;
    task->velocity = *velocity;
    task->scale = scale;
    task->framePosition = 0.0f;
    task->alpha = task->red = task->green = task->blue = 1.0f;
    task->angle = static_cast<int32_t>(Rand01() * 65536.0f);
    task->owner[0].i = static_cast<int32_t>(Rand01() * kSpinRange - kSpinHalf);
    task->owner[1].i = std::bit_cast<int32_t>(factor);
    return task;
}

Task* EV_CreateEffectCluster(float x, float y, float z, int32_t n) {
    Task* task = CreateTask(kTaskFlagTaskWork, kClusterLevel, ClusterExec);
    if (task == nullptr) return nullptr;
    task->work->position = {x, y, z};
    // Negative counts become 0 here, as a plain conversion to unsigned would ask for billions of
    // members.
    task->work->value = n > 0 ? static_cast<uint32_t>(n) : 0u;
    g_cluster = MakeTaskHandle(task);
    return task;
}

Task* EV_DeleteEffectCluster() {
    if (Task* task = TaskFromHandle(g_cluster)) DestroyTask(task);
    g_cluster = TaskHandle{};
    return nullptr;
}

Task* EV_GetEffectCluster() {
    return TaskFromHandle(g_cluster);
}

Task* EV_CreateSmokeEmitter() {
    Task* task = CreateTask(kTaskFlagTaskWork, kEmitterLevel, SmokeEmitterExec);
    if (task == nullptr) return nullptr;
    auto* record = static_cast<SpriteEffectParams*>(GameCalloc(1, sizeof(SpriteEffectParams)));
    if (record == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    *record = kEmitterDefaults;
    task->work->user0.p = record;
    // Set only once the record is in place; the failure path above frees the task before there is
    // anything for the destructor to release.
    task->destructor = SmokeEmitterRelease;
    return task;
}

SpriteEffectParams* EV_SmokeEmitterParams(Task* emitter) {
    // The exec pointer is what identifies an emitter, so a task whose routine is replaced is no
    // longer recognised.
    if (emitter == nullptr || emitter->exec != SmokeEmitterExec || emitter->work == nullptr) return nullptr;
    return EmitterRecord(emitter);
}

Task* EV_CreateSmokeRing(float x, float y, float z) {
    Task* task = CreateTask(kTaskFlagTaskWork, kRingLevel, SmokeRingExec);
    // The slot is written before the null test, so a failed creation also replaces the old handle,
    // unlike the cluster's slot, which a failure leaves as it was.
    g_ring = MakeTaskHandle(task);
    if (task == nullptr) return nullptr;
    task->work->position = {x, y, z};
    task->destructor = EmptyFunction;
    return task;
}

void EV_SmokeRingSetMode(int32_t mode) {
    // Only the low byte is kept, so 257 acts as mode 1.
    if (Task* task = TaskFromHandle(g_ring)) task->work->mode = static_cast<uint8_t>(mode);
}

Task* EV_DeleteSmokeRing() {
    if (Task* task = TaskFromHandle(g_ring)) DestroyTask(task);
    g_ring = TaskHandle{};
    return nullptr;
}

Task* EV_GetSmokeRing() {
    return TaskFromHandle(g_ring);
}

Task* EV_CreateSparkleSpawner(float x, float y, float z, float speedRange, float size, float radius,
                              int32_t interval) {
    Task* task = CreateTask(kTaskFlagTaskWork, kSpawnerLevel, SparkleSpawnerExec);
    if (task == nullptr) return nullptr;
    TaskWork* w = task->work;
    w->position = {x, y, z};
    // The order differs from the parameters: x is the radius, y the speed range and z the size, as
    // SpawnSparkle reads them. The drift record itself is allocated on the task's first run.
    w->scale = {radius, speedRange, size};
    w->user1.u = static_cast<uint32_t>(interval) & 0xFFFF;
    task->destructor = SparkleSpawnerRelease;
    return task;
}

Task* EV_CreateParticleEmitter(float x, float y, float z, float jitter, float size, float spread,
                               int32_t interval) {
    return EV_CreateSparkleSpawner(x, y, z, jitter, size, spread, interval);
}
