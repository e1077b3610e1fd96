/*
 * Hands out sprite records from one fixed stock and runs, recycles and draws them pool by pool.
 * Taking a record moves it from the free list to the head of its pool's list; ending it only
 * clears its exec, and the next run pass moves it back. The free list, the pool list and both
 * counts live in one shared state, so each function that relinks something must update the
 * matching count. InitSpriteTaskPool has to come before the pools are created, and descriptor
 * handles are cleared whenever the pools go.
 */
#include "objects/spritepool.h"

#include "content/effectsprites.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "render/draw3d.h"
#include "render/shaderconst.h"

namespace {

// Sprite draw attributes: rotate by the angle, tint with the material colour, world-position billboard,
// the alternate filter state.
constexpr int32_t kSpriteAttributes = 0x33;
// Combined with each record's own queue flags when drawing, so a spawner can add flags but not
// remove this one.
constexpr uint8_t kSpriteQueueFlag = 0x4;
constexpr int32_t kBlendSourceAlpha = 8;
constexpr int32_t kBlendInverseSourceAlpha = 6;

struct PoolState {
    SpriteTask* tasks = nullptr;
    uint32_t capacity = 0;
    SpriteTask* freeList = nullptr;
    uint32_t freeCount = 0;
    SpritePool* pools = nullptr;
    uint32_t poolCount = 0;
    float depthBias = 0.0f;
    SpriteRecord record = {};
};

PoolState State;
SpriteTask g_stageSpriteTasks[kStageSpriteTasks];

// Takes every record, whatever list it was in, so the caller must also drop the pool list or
// records would be in two lists at once. With a capacity of 3 the chain is 0, 1, 2, null.
void LinkSpriteTaskFreeList() {
    for (uint32_t i = 0; i < State.capacity; ++i)
        State.tasks[i].next = i + 1 < State.capacity ? &State.tasks[i + 1] : nullptr;
    State.freeList = State.capacity > 0 ? State.tasks : nullptr;
    State.freeCount = State.capacity;
}

// Overwrites the record's link, so it must already be unlinked and its successor saved.
void PushFree(SpriteTask* task) {
    task->next = State.freeList;
    State.freeList = task;
    ++State.freeCount;
}

// Runs the pool's live records and recycles its ended ones. The successor is read before the exec runs,
// so an exec may end its own record (never unlink one).
void RunPool(SpritePool* pool) {
    // Stays null until an exec has run in this pool. Until then nothing can have been spawned in
    // front, so an ended record met with it null is still the head.
    SpriteTask* previous = nullptr;
    SpriteTask* task = pool->tasks;
    while (task != nullptr) {
        SpriteTask* next = task->next;
        if (task->exec != nullptr) {
            // A sprite spawned into this pool from here goes to the head, behind the walk, and
            // first runs on the next pass.
            task->exec(task, pool);
            // Holds even if the exec just ended the record, since it stays linked until the next
            // pass.
            previous = task;
        } else {
            if (previous != nullptr)
                previous->next = next;
            else
                pool->tasks = next;
            --pool->taskCount;
            PushFree(task);
        }
        task = next;
    }
}

} // namespace

void InitSpriteTaskPool(SpriteTask* tasks, uint32_t capacity) {
    AddGameHeapResetHook(ForgetSpritePools); // the pools live in the heap
    State.tasks = tasks;
    // A null array counts as empty, so every later spawn returns null.
    State.capacity = tasks != nullptr ? capacity : 0;
    LinkSpriteTaskFreeList();
    State.pools = nullptr;
    State.poolCount = 0;
    State.depthBias = 0.0f;
}

SpritePool* CreateSpritePool(const SpriteTypeDef* type, uint32_t extra) {
    if (type == nullptr) return nullptr;
    AddGameHeapResetHook(ForgetSpritePools);
    // The cleared memory supplies the empty task list, zero count and zero flags that are not set
    // below.
    auto* pool = static_cast<SpritePool*>(GameCalloc(1, sizeof(SpritePool) + extra));
    if (pool == nullptr) return nullptr;
    pool->type = type;
    // The user data starts directly after the pool record in the same block and is freed with it.
    if (extra > 0) pool->userData = pool + 1;
    pool->next = State.pools;
    State.pools = pool;
    ++State.poolCount;
    return pool;
}

void ReleaseSpritePool(SpritePool* pool) {
    if (pool != nullptr) pool->flags |= kSpritePoolReleaseWhenEmpty;
}

SpriteTask* CreateSpriteTask(SpritePool* pool, SpriteExec exec) {
    if (pool == nullptr || State.freeList == nullptr) return nullptr;
    SpriteTask* task = State.freeList;
    // The free list must advance before the record's link is overwritten for the pool.
    State.freeList = task->next;
    --State.freeCount;
    task->next = pool->tasks;
    pool->tasks = task;
    ++pool->taskCount;
    task->exec = exec;
    task->depthBias = State.depthBias;
    task->queueFlags = 0;
    return task;
}

void FreeSpriteTask(SpriteTask* task) {
    if (task != nullptr) task->exec = nullptr;
}

void SetSpriteDepthBias(float bias) {
    State.depthBias = bias;
}

void RunSpriteTasks() {
    SpritePool* previous = nullptr;
    SpritePool* pool = State.pools;
    while (pool != nullptr) {
        SpritePool* next = pool->next;
        // Tested before the pool runs, so release takes a few passes: the last sprite ends in one,
        // is recycled in the next, and the pool is freed in the one after.
        if ((pool->flags & kSpritePoolReleaseWhenEmpty) != 0 && pool->tasks == nullptr) {
            if (previous != nullptr)
                previous->next = next;
            else
                State.pools = next;
            --State.poolCount;
            GameFree(pool);
        } else {
            RunPool(pool);
            previous = pool;
        }
        pool = next;
    }
    // Skipping the draw does not skip the updates above, so sprites keep their timing.
    if (!DrawsSkipped()) DrawSpriteTasks();
}

// Fog is suspended and blend modes are changed for the whole batch, then put back at the end.
// Blending is set once per pool, colour and sort bias once per sprite.
int32_t DrawSpriteTasks() {
    int32_t drawn = 0;
    SuspendFog();
    SetShaderFlag18(false);
    DrawState& ds = GetDrawState();
    for (SpritePool* pool = State.pools; pool != nullptr; pool = pool->next) {
        // Can be read without a test because CreateSpritePool refuses a null type.
        const SpriteTypeDef* type = pool->type;
        State.record.texList = type->texList;
        State.record.anim = type->frames;
        SetBlendMode(0, static_cast<int32_t>(type->blendSource));
        SetBlendMode(1, static_cast<int32_t>(type->blendDest));
        for (SpriteTask* task = pool->tasks; task != nullptr; task = task->next) {
            // Sprites that ended in this pass are still linked here and must not be drawn.
            if (task->exec == nullptr) continue;
            const float colour[4] = {task->alpha, task->red, task->green, task->blue};
            SetMaterialColor(colour);
            State.record.pos = task->position;
            State.record.sx = State.record.sy = task->scale;
            State.record.ang = task->angle;
            ds.sortBias = task->depthBias;
            LateDrawSprite3D(&State.record, task->frame, kSpriteAttributes,
                             task->queueFlags | kSpriteQueueFlag);
            // Cleared after each sprite so the bias does not leak into later draws.
            ds.sortBias = 0.0f;
            ++drawn;
        }
    }
    ResetMaterialColor();
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverseSourceAlpha);
    RestoreFog();
    return drawn;
}

namespace {

// Bounds the loop that clears level handles; a level numbered 43 or higher would keep its old
// ones.
constexpr int32_t kLevelsWithPools = 43; // levels 0 to 42

// The descriptors' pool handles go with the pools: a handle kept past its heap would have later spawns
// write into blocks that belong to others.
void ForgetPoolHandles(SpritePoolDesc* const* list) {
    if (list == nullptr) return;
    for (; *list != nullptr; ++list)
        (*list)->handle = nullptr;
}

void ForgetAllPoolHandles() {
    ForgetPoolHandles(GetCommonSpritePoolList());
    for (int32_t level = 0; level < kLevelsWithPools; ++level)
        ForgetPoolHandles(GetLevelSpritePoolList(level));
}

} // namespace

void ReleaseAllSpritePools() {
    // Relinking the whole stock at once makes it unnecessary to walk each pool's records before
    // its block is freed.
    LinkSpriteTaskFreeList();
    SpritePool* pool = State.pools;
    while (pool != nullptr) {
        SpritePool* next = pool->next;
        GameFree(pool);
        pool = next;
    }
    State.pools = nullptr;
    State.poolCount = 0;
    ForgetAllPoolHandles();
}

// Splices each pool's whole chain in front of the free list: with 500 free and a pool of 3, the
// count becomes 503. Must not be called from an exec, because RunPool would carry on along a chain
// that is now free.
void KillAllSpriteTasks() {
    for (SpritePool* pool = State.pools; pool != nullptr; pool = pool->next) {
        if (pool->tasks == nullptr) continue;
        SpriteTask* last = pool->tasks;
        while (last->next != nullptr)
            last = last->next;
        last->next = State.freeList;
        State.freeList = pool->tasks;
        State.freeCount += pool->taskCount;
        pool->tasks = nullptr;
        pool->taskCount = 0;
    }
}

void CreateSpritePoolsFromList(SpritePoolDesc* const* list) {
    if (list == nullptr) return;
    for (; *list != nullptr; ++list) {
        SpritePoolDesc* desc = *list;
        SpritePool* pool = CreateSpritePool(desc->type, desc->extraBytes);
        // Stored before the init callback runs, so the callback can already spawn through the
        // handle.
        desc->handle = pool;
        if (desc->init != nullptr) desc->init(pool);
    }
}

// The level must already be set in the game state. Since new pools go to the head of the list, the
// level's pools are run and drawn before the common ones.
void CreateStageSpritePools() {
    CreateSpritePoolsFromList(GetCommonSpritePoolList());
    CreateSpritePoolsFromList(GetLevelSpritePoolList(GetGameState().level));
}

void CreateSpritePools() {
    InitSpriteTaskPool(g_stageSpriteTasks, kStageSpriteTasks);
    CreateStageSpritePools();
}

void ReleaseSpritePools() {
    ReleaseAllSpritePools();
}

void ResetSpriteTasks() {
    KillAllSpriteTasks();
}

// Must not read or free any pool, as their memory is already gone; it only resets the stock, the
// list and the handles.
void ForgetSpritePools() {
    LinkSpriteTaskFreeList();
    State.pools = nullptr;
    State.poolCount = 0;
    ForgetAllPoolHandles();
}

int32_t SpriteTaskIndex(const SpriteTask* task) {
    // The upper bound is exclusive: with 512 records the last valid index is 511.
    if (task == nullptr || State.tasks == nullptr || task < State.tasks ||
        task >= State.tasks + State.capacity)
        return -1;
    return static_cast<int32_t>(task - State.tasks);
}

uint32_t GetFreeSpriteTaskCount() {
    return State.freeCount;
}

uint32_t GetSpritePoolCount() {
    return State.poolCount;
}

SpritePool* GetFirstSpritePool() {
    return State.pools;
}
