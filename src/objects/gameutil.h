// Gameplay utilities the objects, stages and bosses share: a weighted random pick, player range tests,
// sounds that fall off with the distance to the camera, a delayed music switch, tasks made from a
// task-info record, the per-level/act path tasks, two effect tasks, flight aiming and a few draws.
// Random picks use the game generator (host::rand), never the clock.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;
struct PathRecord; // a sampled path (objects/pathsample.h)
using TaskFunc = void (*)(Task*);

// A row of a weighted table {weight, value}; the table ends with a weight of 0.
struct WeightedRow {
    float weight;
    float value;
};

// Volume fall-off between two distances from the camera.
struct Falloff {
    int16_t nearVolume;
    int16_t farVolume;
    float nearDistance;
    float farDistance;
};

// How to make a task: second-work size, creation flags (bit 0 never passed on), and its routines.
struct TaskInfo {
    uint32_t workSize;
    uint32_t taskFlags;
    void (*init)(Task* task, void* arg);
    TaskFunc exec;
    TaskFunc display;
    TaskFunc destructor;
};

// A thrown or jumping object's flight.
struct Flight {
    VECTOR start;
    VECTOR target;
    float gravity;
    int32_t frames;
    VECTOR velocity;
};

// A path's length record (its second field is the length).
struct PathLength {
    uint32_t points;
    float length;
};

// A row of the level/act path table: key level * 256 + act (0xFFFF ends the table) and a null-ended
// list of path records.
struct LevelActPaths {
    uint32_t key;
    const PathRecord* const* paths;
};

// The value of the row the random number (rand() / 32768, 0 to just under 1) lands in; 0 past the end.
float PickWeightedRandom(const WeightedRow* table);
// Bit 0 player 1, bit 1 player 2: set when that player is within squared distance d of the point.
int32_t GetPlayersInRangeMask(const VECTOR* point, float d);
// 1 below level 15 (the hammer game and the action stages).
int32_t IsActionStage();

// Sounds with the camera fall-off (default {0, -127, 20, 600} for a null record).
void PlaySEWithFalloff(int32_t id, const VECTOR* position, const Falloff* falloff);
int32_t PlayObjectSE(int32_t id, const void* owner, const VECTOR* position, const Falloff* falloff);
void StopOwnerSESafe(const void* owner);
int32_t FalloffVolume(const VECTOR* position, const Falloff* falloff);

// The delayed music switch: null when one is already pending.
Task* SwitchBGMDelayed(int32_t id, int32_t frames);
void SwitchBGMNow(int32_t id);
void CancelDelayedBGM();
void SwitchBGMStub(int32_t id);

// Tasks from a task-info record; null when creation or the second work fails (the task is destroyed).
Task* CreateTaskFromInfo(int32_t level, const TaskInfo* info, void* arg);
Task* CreateChildTaskFromInfo(Task* parent, const TaskInfo* info, void* arg);
Task* SetupTaskFromInfo(Task* task, const TaskInfo* info, void* arg);

// The path-task manager of the stage start, and the path tasks of the current level and act.
Task* CreatePathTasks();
void SpawnLevelActPathTasks();

// The lens flare at a position; the expanding ring (rates: x growth per frame, y maximum radius).
Task* CreateLensFlareTask(const VECTOR* position);
// The lens flare's task information (its init takes the position), for callers that make it a child.
extern const TaskInfo kLensFlareInfo;
Task* CreateRingWaveEffect(const VECTOR* position, const VECTOR* rates, float startRadius);

// Flight: the velocity that reaches the target in the frame count; the count-down (0 while flying, then
// 1 when the target is within 2 units of the start, else 2).
void AimFlightAtPoint(Flight* flight);
int32_t FlightArrived(Flight* flight);
float WrapPathPosition(const PathLength* path, float position, float step);

// Dynamic land for a task's model: attached (null and bit 1 of the work's byte 3 when the pool is
// full), and kept in step with the task while a player is near.
OBJECT* AttachDynamicLand(Task* task, MODEL* model);
void SyncDynamicLand(TaskWork* work, OBJECT* land);
void EnableCollisionShapes(TaskWork* work);
void DisableAllCollisionShapes(TaskWork* work);
// Follows the platform the object stands on; 1 << the partner's player index when moved with it.
struct PlatformTrack {
    Task* partner;
    VECTOR last;
    VECTOR moved;
};
int32_t TrackStandingPlatform(TaskWork* work, PlatformTrack* record);
// The contact tracker of GetTouchingCharacterMask.
struct TouchTracker {
    VECTOR last = {};        // the partner shape's centre at the latest damaging contact
    VECTOR moved = {};       // its movement since the contact the frame before
    Task* partner = nullptr; // the partner's task, null without a contact
    int32_t shape = -1;      // the partner shape's index
};
// When the object took damage this frame from the same partner shape as the frame before: the shape's
// movement and the partner's task go into the tracker and the result is 1 << the partner's character id.
// On the first frame of such a contact the shape and its centre are remembered and the result is 0;
// without damage the tracker is cleared and the result is 0.
int32_t GetTouchingCharacterMask(TaskWork* work, TouchTracker* tracker);
int32_t SpawnRewardByType(TaskWork* work, int32_t type);

// Angles of a vector in 16-bit units; draws along a vector, and the range sphere.
void GetVectorAnglesXY(const VECTOR* v, int32_t* angleX, int32_t* angleY);
void DrawBeamAlongVector(const VECTOR* position, const VECTOR* v);
void DrawObjectAlongVector(const VECTOR* position, const VECTOR* v);
void DrawRangeSphere(const VECTOR* position, float r);

int32_t StartsWithJ(const char* s);
int32_t StartsWithQuote(const char* s);
void CreateMusicHandlesStub();
