// The sprite-task pool: short-lived particles (smoke, fire, sparkles, sparks, flashes) that are not full
// tasks but small records from one fixed stock of 512 per stage, grouped in pools by sprite type (texture
// list, frame table, blend modes). Each live record has one update routine; once per logic step, after
// the collision pass, RunSpriteTasks runs every live record and then draws them all as camera-facing
// sprites. A record whose routine ended (FreeSpriteTask) goes back to the stock on the next pass.
//
// Invariants: a record is in exactly one list (a pool's or the free list); the counts follow every link.
// No allocation per particle: pool records come from the game heap, sprite records from the fixed array.
// Game thread only; nothing here reads the clock.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct SpriteAnimEntry;
struct SpritePool;
struct SpriteTask;

// A sprite type: texture list, frame table, frame count (the low 16 bits are read, signed) and the
// source and destination blend modes (SetBlendMode codes: 8 source alpha, 6 inverse source alpha, 10 one).
struct SpriteTypeDef {
    TEXLIST* texList = nullptr;
    SpriteAnimEntry* frames = nullptr;
    int32_t frameCount = 0;
    uint32_t blendSource = 8;
    uint32_t blendDest = 6;
};

// A pool request at stage start: the type, bytes of user data, an init callback (or null) and the pool
// made for it. Spawners find their pool through `handle`; a null handle makes them do nothing.
struct SpritePoolDesc {
    const SpriteTypeDef* type = nullptr;
    uint32_t extraBytes = 0;
    void (*init)(SpritePool* pool) = nullptr;
    SpritePool* handle = nullptr;
};

// Update routine of a record: exec(task, pool); null means ended.
using SpriteExec = void (*)(SpriteTask* task, SpritePool* pool);

// Pool flag: freed by the next run pass that finds it without tasks.
inline constexpr uint32_t kSpritePoolReleaseWhenEmpty = 0x2;

// A pool (game heap, cleared at creation, followed by its user data).
struct SpritePool {
    SpritePool* next = nullptr;  // pool list, newest first
    SpriteTask* tasks = nullptr; // the pool's records, newest first
    uint32_t taskCount = 0;
    const SpriteTypeDef* type = nullptr;
    uint32_t flags = 0;
    void* userData = nullptr; // the bytes after the record, null without any
};

// One sprite record.
struct SpriteTask {
    SpriteTask* next = nullptr; // in a pool's list or in the free list
    SpriteExec exec = nullptr;
    uint8_t ownerByte = 0; // free state byte for the exec
    uint8_t spare = 0;
    int16_t frame = 0; // the frame drawn, set by the exec
    int32_t angle = 0; // on-screen rotation, 16-bit units
    float framePosition = 0.0f;
    float scale = 0.0f;
    VECTOR position = {};
    VECTOR velocity = {};
    float alpha = 0.0f, red = 0.0f, green = 0.0f, blue = 0.0f; // material colour, each 0..1
    float depthBias = 0.0f;                                    // sort bias while this sprite is drawn
    union {
        void* p;
        int32_t i;
    } owner[2] = {}; // spawners keep a parameter record, a spin step or an age here
    uint8_t queueFlags = 0;
};

// The stock of records of a stage.
inline constexpr uint32_t kStageSpriteTasks = 512;

// Records the array and its capacity, links every record into the free list in array order, empties
// the pool list and sets the depth bias to 0. The stage start calls it (through CreateSpritePools).
void InitSpriteTaskPool(SpriteTask* tasks, uint32_t capacity);

// A pool of the type with `extra` bytes of user data from the game heap, at the head of the pool list;
// null when the type is null or the heap is short.
SpritePool* CreateSpritePool(const SpriteTypeDef* type, uint32_t extra);

// Flags the pool to be freed by the first run pass that finds it empty; its records run to their end.
// Objects that made a pool of their own call it from their destructor.
void ReleaseSpritePool(SpritePool* pool);

// The free-list head linked into the pool with the exec and the current depth bias (queue flags 0, every
// other field as the record held it); null when the pool is null or no record is free. Every spawner
// calls it and gives up silently on null.
SpriteTask* CreateSpriteTask(SpritePool* pool, SpriteExec exec);

// Ends the record (exec := null); it stays linked until the next run pass. Execs end themselves so.
void FreeSpriteTask(SpriteTask* task);

// The record's place in the stock InitSpriteTaskPool recorded (0 .. capacity - 1); -1 for a record that is
// not one of the stock's. Spawners keep per-record data of their own by it.
int32_t SpriteTaskIndex(const SpriteTask* task);

// The bias later CreateSpriteTask calls copy into their records; callers set it back to 0.
void SetSpriteDepthBias(float bias);

// The per-logic-step pass: frees released empty pools, runs every live record, recycles the ended ones
// and, unless draws are skipped this step, draws. The logic step calls it after the collision pass.
void RunSpriteTasks();

// Queues every live record as a sprite and returns the number queued. Also called on its own while
// logic is frozen (pause, the stage mode's held frames) so sprites stay on screen.
int32_t DrawSpriteTasks();

// Every record back to the free list and every pool record back to the game heap (stage release).
void ReleaseAllSpritePools();

// Every pool's records spliced back onto the free list; the pools stay and stay usable (event start
// and skip, the act's restart).
void KillAllSpriteTasks();

// Creates the pools of the common descriptor list, then those of the current level's list.
void CreateStageSpritePools();

// One pool per descriptor of the null-ended list, in order: the handle takes the pool and the init
// callback (when set) is called with it.
void CreateSpritePoolsFromList(SpritePoolDesc* const* list);

// The stage's set-up and release: InitSpriteTaskPool on the stage's 512 records and
// CreateStageSpritePools; ReleaseAllSpritePools; KillAllSpriteTasks.
void CreateSpritePools();
void ReleaseSpritePools();
void ResetSpriteTasks();

// Every record back to the free list and the pool list emptied without freeing anything: the game heap
// calls it when it is re-initialised, since the pools went with it.
void ForgetSpritePools();

// The pool state: records free, pools listed, the newest pool (the list head) or null.
uint32_t GetFreeSpriteTaskCount();
uint32_t GetSpritePoolCount();
SpritePool* GetFirstSpritePool();
