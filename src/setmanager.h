// The object layout manager: every placed object of a level is spawned from the current act's object
// layout by one task, the SetManager, through the level's ObjectList, and removes itself again when no
// player is near. One SetStatus entry per layout entry keeps what happened to the object while the act
// lasts (destroyed, collected, switched).
//
// Range tests compare squared distances. The manager runs in the level-8 list, ahead of the objects.
// Determinism: order is the layout's order; no clock. Game thread only.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;

// The steps of the set manager's act change (its sub-mode), one a frame: bind the act's list and layout and
// mark the tasks to free, let them free themselves, compact the status table, then build it again.
enum SetManagerActChangeStep : uint8_t {
    kActChangeBind = 0,
    kActChangeFree = 1,
    kActChangeCompact = 2,
    kActChangeBuild = 3,
};
struct TaskWork;
struct SetEntry;
struct SetFile;

// One object type of a level's object list.
struct ObjectListEntry {
    uint8_t taskFlags;     // work records for CreateTask (bit 1: TaskWork, which receives the placement)
    uint8_t taskLevel;     // task list 0-8
    int16_t spawnFlags;    // ObjectSpawn* bits
    float distanceSq;      // spawn distance with kObjectSpawnOwnDistance
    uint32_t value;        // copied into the spawned object's TaskWork value
    void (*loader)(Task*); // the object's exec at creation
    const char* name;      // short upper-case key ("RING", "O SWITCH")
};

enum : int16_t {
    kObjectSpawnOwnDistance = 0x1, // use the entry's own squared distance
    kObjectSpawnAnywhere = 0x2,    // no distance test, never ranges out
    kObjectSpawnFirstPass = 0x4,   // no distance test on the first pass after the manager starts
};

struct ObjectList {
    int16_t count;
    const ObjectListEntry* entries;
};

// SetStatus flag bits.
enum : int16_t {
    kSetStatusSpawned = 0x0001, // a live task exists for the entry; FreeTask clears it with the task pointer
    kSetStatusSavedState = 0x0002,
    kSetStatusDone = 0x0004,
    kSetStatusNoRangeOut = 0x0008,
    kSetStatusPersist = 0x0010,
    kSetStatusKeep = 0x4000,
    kSetStatusCanSpawn = static_cast<int16_t>(0x8000),
};

// What an object leaves for its next spawn (kSetStatusSavedState), from the game heap.
struct SavedObjectState {
    int32_t angX, angY, angZ;
    VECTOR position;
    VECTOR scale;
};

// Runtime status of one placement entry.
struct SetStatus {
    uint8_t spawnCount;
    uint8_t id;
    int16_t flags;
    Task* task;            // the live task, or null
    const SetEntry* entry; // the placement entry inside the act's layout
    union {
        float despawnDistanceSq; // once spawned
        SavedObjectState* saved; // while kSetStatusSavedState is set
    } slot;
};

inline constexpr int kSetStatusCapacity = 1023;

struct SetStatusTable {
    SetStatus entries[kSetStatusCapacity];
    int16_t count;
};

// Item boxes broken in level 29 act 5, per character; a box writes kSetStatusDone into its word.
extern int16_t ItemBoxMemory[8][7];

// The status table (tests and the objects that walk it read it).
SetStatusTable& GetSetStatusTable();

// Creates the manager task (level 8, a TaskWork, exec SetManagerExec). Null when the pool is full.
// Called by StageLoad and the full restart.
Task* CreateSetManager();
void SetManagerExec(Task* task);

// Appends one entry per layout entry of the bound layout (at most 1023 in all).
void BuildSetStatusTable();
// Restart reset: every entry without kSetStatusPersist gets flags = can-spawn and id 0. Nothing when no
// layout is bound. Called at every stage start through InitDynamicLand.
void ResetStatusTable();
// Adds n to the manager's act and requests the rebuild, while the stage mode allows act changes.
void AdvanceSetLayoutAct(int32_t n);
// Makes `layout` (the caller's) the layout of the manager's current act and requests the rebuild.
void ReplaceActSetLayout(SetFile* layout);
// While on, the one-player spawn pass measures from the camera on every level (as it always does on
// level 42): the race, which keeps player 1 at the start, turns it on while it runs.
void SetSpawnFromCamera(int32_t on);
// The fishing lure's query: true while the lure lies cast, when the one-player pass of Dunmo's stages
// measures from the camera too. The fishing module installs it when it first casts; until then the
// answer is false.
using LureCastQuery = bool (*)();
void SetLureCastQuery(LureCastQuery query);
// Forgets the bound layout (the layout files are being released).
void SetManagerUnbindLayout();
// One spawn pass over the table (the manager's run mode).
void SpawnSetObjects();
// Creates the object of a status entry as `type` gives it and places it from its saved state (freeing
// that) or else from its layout entry; counts the spawn and links task and entry. Null when the pool is
// full (nothing changed then). The caller sets the despawn distance and the entry's task pointer.
Task* SpawnSetStatusObject(SetStatus& s, const ObjectListEntry& type);
void ProcessStatusTable1P();
void ProcessStatusTable2P();

// Status operations on the object's task; the first six need a task with a status entry.
Task* SetObjectStatusDone(Task* task);
int32_t IsObjectStatusDone(Task* task);
Task* SetObjectStatusPersist(Task* task);
void SetObjectStatusKeep(Task* task);
void DisableObjectRespawn(Task* task);
void DeleteSetObject(Task* task);
void SetSetStatusId(Task* task, int32_t id);
int32_t GetSetStatusId(Task* task);

// The model detail level of placed objects: sets ClipLevel (0 at start-up).
void SetModelDetailLevel(int32_t level);

// Range-out tests, called at the start of a placed object's exec: 1 when the object was set to free
// itself (exec := FreeTask) because neither camera nor players are within the squared distance.
int32_t CheckRangeOutDist(Task* task, float distanceSq);
int32_t CheckRangeOut(Task* task);
int32_t CheckRangeOutMin(Task* task);
// 1 when the task is farther than the squared distance from the camera (which must exist); deletes nothing.
int32_t IsFarFromCamera(Task* task, float distanceSq);
int32_t CheckRangeOutCamera(Task* task);
