// The task system: every game object is a Task, a pool record with an exec routine run once per logic
// frame, an optional display routine and destructor, up to four work records and an owner context.
//
// Lists and order: a task is created at a level 0 to 8. Levels 0 to 6 go to lists 0 to 6, level 8 to
// list 7, and level 7 to no list (a child task, linked into its parent's chain by its creator). Both
// passes run list 7 first, then lists 0 to 6; new tasks go to the head of their list. Children are never
// visited by the exec pass: a parent runs them with RunChildTasks from its own exec.
//
// Lifetime: the pool lives in the game heap. TaskPoolInit, always right after GameHeapInit at every game
// reset, discards every task at once without running destructors. Between resets FreeTask and the kill
// passes free at once; DestroyTask defers the free to the task's next exec turn.
//
// Determinism: order depends only on creation order and list positions. Only the game thread (and the
// cooperative script threads switched inside it) touches the task system.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct CollisionInfo; // collision record of a task's TaskWork
struct CharExtWork;   // character extension record of a task's TaskWork
struct PlayerWork;    // per-player record
struct SetStatus;     // runtime status of the placement entry that spawned a task
struct EnemyWork;     // the enemies' record (enemies/enemy.h)

// An exec, display or destructor routine.
using TaskFunc = void (*)(Task*);

// A work word whose meaning each task defines.
union TaskWord {
    std::int32_t i;
    std::uint32_t u;
    float f;
    void* p;
};

// Creation flags: the work records CreateTask allocates.
enum : std::uint16_t {
    kTaskFlagMotionWork = 0x1,
    kTaskFlagTaskWork = 0x2,
    kTaskFlagWork3 = 0x4,
    kTaskFlagWork4 = 0x8,
};

// TaskWork flag bits shared between subsystems.
enum : std::uint16_t {
    kTaskWorkOnGround = 0x0001,
    kTaskWorkContact1 = 0x0008, // the three contact bits are cleared every frame after collision registration
    kTaskWorkContact2 = 0x0010,
    kTaskWorkContact3 = 0x0020,
    kTaskWorkOutsideControl = 0x1000, // a forced action: loose-object physics is suspended
};

// TaskWork flag bits of player tasks.
enum : std::uint16_t {
    kTaskWorkOnObject = 0x0002,       // standing on an object
    kTaskWorkRolled = 0x0100,         // rolled into a ball
    kTaskWorkRequestPending = 0x1000, // a request waits in subMode; dropped at the end of the frame
    kTaskWorkAttached = 0x2000,       // attached to the object or path given in user1
    kTaskWorkControlOff = 0x4000,     // under automatic control: the pad is ignored
};
// On land ground or on an object.
inline constexpr std::uint16_t kTaskWorkGroundMask = 0x0003;

// The main work record (creation flag 2).
struct TaskWork {
    std::uint8_t mode;    // the task's own state machine (a player's current action); 0 at creation
    std::uint8_t subMode; // second state byte (a player's pending request code)
    std::uint8_t id;      // identity byte; players keep their role here
    std::uint8_t userByte;
    std::uint16_t flags;   // TaskWork* bits above, the rest the task's own
    std::int16_t userWord; // players: the invulnerability countdown
    std::uint32_t value;   // set objects: the object list value; players: player number, character id << 8
    TaskWord user0;        // objects keep a model pointer or a dynamic land entry here
    TaskWord user1;        // players keep the parameter of a request here
    ANGLE3 angle;
    VECTOR position;
    VECTOR scale;             // set objects: the placement entry's three parameters
    CollisionInfo* collision; // released together with the record
    CharExtWork* extension;   // released together with the record
};

// The second work record (creation flag 1).
struct MotionWork {
    union {
        PlayerWork* playerWork; // player tasks
        TaskWord userWord;      // free for other tasks
    };
    VECTOR speed;
    VECTOR push;       // added to the frame's move; cleared after the collision pass by the object's own code
    TaskWord words[8]; // players: MotionWord* indices below
    float weight;      // loose objects: per-frame downward acceleration; players: the ground-friction scale
};

// Words of a player's MotionWork.
enum : int {
    kMotionWordAngleX = 0,
    kMotionWordWantedHeading = 1, // the heading the running control steers to
    kMotionWordAngleZ = 2,
    kMotionWordDrive = 6,  // the stick drive of the frame
    kMotionWordExcess = 7, // what a drive beyond the friction limit would have added this frame
};

// The third work record (creation flag 4): two blocks of seven words.
struct TaskWork3Block {
    TaskWord words[7];
};
struct TaskWork3 {
    TaskWork3Block block[2];
};

// The fourth work record (creation flag 8).
struct TaskWork4 {
    TaskWord words[4];
};

struct Task {
    Task* next;           // next task of the same chain (level list or sibling chain), null at the end
    Task* prev;           // previous task of the same chain, null for the first
    Task* parent;         // the task whose child chain holds this one; null in a level list
    Task* child;          // first task of this task's child chain
    TaskFunc exec;        // never null for a live task (EmptyFunction stands in)
    TaskFunc display;     // or null
    TaskFunc destructor;  // or null; run once when the task is freed
    SetStatus* setStatus; // the placement status entry that spawned the task, or null
    TaskWork* work;
    union { // the second work slot; secondWorkKind says which it holds
        MotionWork* motionWork;
        EnemyWork* enemyWork;
    };
    TaskWork3* work3;
    TaskWork4* work4;
    void* owner; // owner context, compared by identity (a script thread's CoopThreadOwnerKey, or inherited)
    std::uint8_t secondWorkKind; // SecondWork* below
};

// What a task's second work slot holds. A MotionWork (or a record of the task's own in its place) is the
// default; InitEnemyWork tags the slot when it puts an EnemyWork there.
enum : std::uint8_t {
    kSecondWorkMotion = 0,
    kSecondWorkEnemy = 1,
};

// One row of a child table in the linked game data; a row with a null exec ends the table.
struct ChildTaskEntry {
    TaskFunc exec;
    std::uint16_t taskFlags; // creation flags
    std::uint16_t workFlags; // copied into the child's TaskWork flags
    ANGLE3 angle;            // added to the parent's angles
    VECTOR position;         // offset from the parent, turned by the parent's angles
    std::uint32_t value;     // copied into the child's TaskWork value
};

inline constexpr int kTaskPoolSize = 4096;

// The routine that does nothing: the exec of a task created without one.
void EmptyFunction(Task* task);

// Resets every kept task and work pointer (KeepTaskPointer, KeepTaskWorkPointer), takes the 4096 records from
// the game heap, empties the eight lists and the running owner, and chains every record into the free list.
// Returns the first record, or null (with an empty free list) when the heap cannot supply the block. Called
// right after GameHeapInit.
Task* TaskPoolInit();

// Marks a module's task pointer (a global that holds a task across frames) to be set to null by every
// TaskPoolInit, so that no pointer outlives the pool it points into. Modules call it where they store
// the pointer; calling it again for the same slot does nothing.
void KeepTaskPointer(Task** slot);
// The same for a published pointer to a task's work record.
void KeepTaskWorkPointer(TaskWork** slot);

// Takes a free record for the level (0..8) and links it at the head of its list (none for level 7). Exec
// null means EmptyFunction; every other field is null. Null when the pool is empty or the level is out of
// range; nothing is taken then.
Task* TaskAlloc(int level, TaskFunc exec);

// TaskAlloc plus the work records named by flags, each cleared to 0. The owner is the running owner
// inside an exec, else the current script thread's owner key (the main context's when none runs). Null when
// the pool, the level or a work record fails; the record and any work already taken are given back.
// The creation routine of every subsystem.
Task* CreateTask(std::uint16_t flags, int level, TaskFunc exec);

// A level-7 task linked at the head of parent's child chain, with the parent's position and angles when
// both have a TaskWork, and the parent's owner. Null on failure.
Task* CreateChildTask(std::uint16_t flags, TaskFunc exec, Task* parent);

// Creates one child per row of table (until a null exec), in table order, placed relative to the parent's
// TaskWork, and puts them in front of the parent's children. The children's owner is the running owner,
// not the parent's. Returns the first new child, or null when none was made (the parent's children are
// then unchanged). Uses the matrix stack and leaves it as it was.
Task* CreateChildTasksFromTable(const ChildTaskEntry* table, Task* parent);

// Frees a live task at once: runs its destructor, frees its children, unlinks it, releases its work
// records and clears its placement status. Does nothing for a task that is not live.
void FreeTask(Task* task);

// Marks a live task to free itself on its next exec turn (exec := FreeTask) and returns 1; the task is
// still displayed until then. Returns 0 for a task that is not live.
int DestroyTask(Task* task);

// An exec that deletes its own task (DestroyTask).
void DestroyTaskExec(Task* task);

// As an exec: runs the children, and once none is left sets exec := FreeTask. Called otherwise: frees
// every child (only unlinks them when the task itself is not live).
void FreeChildTasks(Task* task);

// Runs every child's exec in chain order with the child's owner as running owner; the running owner is 0
// afterwards. A parent calls it from its own exec.
void RunChildTasks(Task* task);

// The exec pass over one level's list (level 8 is list 7; other levels have none), and over all of them:
// level 8 first, then 0 to 6. The main loop's modes call TaskExecAll once per logic step.
void TaskExecList(int level);
void TaskExecAll();

// The display pass: every display routine of a list and of its children depth first; TaskDisplayAll
// resets the material colour and runs level 8, then 0 to 6. Called in frames in which logic is frozen.
void TaskDisplayList(int level);
void TaskDisplayChildren(Task* task);
void TaskDisplayAll();

// Kill passes free at once. TaskKillList: one level's list (level 8 is list 7). TaskKillLevels: lists 0
// to 6, keeping level 8. TaskKillAll: every list. TaskKillByOwner: destroys (deferred) every task of the
// lists whose owner is the given one; children go with their parents.
void TaskKillList(int level);
void TaskKillLevels();
void TaskKillAll();
void TaskKillByOwner(void* owner);

// The eight list heads: empty them, copy them to the saved set, copy the saved set back. The pause menu
// runs a screen on empty lists this way while the paused game's tasks stay allocated.
void TaskClearLists();
void TaskSaveLists();
void TaskRestoreLists();

// The number of task records taken from the pool and not yet freed (the frame trace reports it).
int CountLiveTasks();

// Checks the links of every list, child chain and the free list: each next's prev is the task itself, a
// chain's first task has no prev, a child names its parent, records lie in the pool, no chain loops, and
// the records linked and free add up with the records taken. Null when all hold, otherwise what broke.
// The sanitizer build runs it after list surgery; tests call it after theirs.
const char* CheckTaskLinks();

// 1 when the task is in a list or in the child chain of a task that is; otherwise writes a debug line
// and returns 0.
int IsTaskLive(const Task* task);
// The task whose exec the pass (or a parent's RunChildTasks) is running now, or null outside any exec: a
// routine installed as both exec and destructor tells its two calls apart by it.
const Task* RunningExecTask();
// Number of tasks in the level lists (children not counted) whose exec is the routine.
int CountTasksWithExec(TaskFunc exec);
// The first task of a pass level's list (0 to 6, 8; the newest, as tasks are linked at the head), or null
// for an empty list or another level.
Task* FirstTaskOfLevel(int level);

// Work records from the game heap, cleared to 0, or null. AllocTaskWork serves TaskWork and MotionWork.
void* AllocTaskWork();
TaskWork3* AllocTaskWork3();
TaskWork4* AllocTaskWork4();

// Give a task's work record back and null its pointer. FreeTaskWork first releases the collision record
// and then the character extension when set, each with the routine its module registered.
void FreeTaskWork(Task* task);
// The routine that releases a record a subsystem hangs on a work record (collision, extension).
using TaskWorkRecordFree = void (*)(TaskWork* work);
// The collision module registers its release routine where it attaches a collision record, the
// character-extension module where it attaches an extension record.
void SetCollisionFreeHook(TaskWorkRecordFree hook);
void SetExtensionFreeHook(TaskWorkRecordFree hook);
void FreeMotionWork(Task* task);
void FreeTaskWork3(Task* task);
void FreeTaskWork4(Task* task);
