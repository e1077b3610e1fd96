// The shared enemy record and its routines, as the other subsystems call them.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The enemy work record. Enemies and lock-on targets get theirs from InitEnemyWork, which hangs it in the
// first word of the task's MotionWork (GetEnemyWork finds it there). The item boxes keep a cleared one of
// their own from the game heap in their TaskWork's user1 word, which no lock-on reads.
struct EnemyWork {
    uint32_t status = 0;                     // EnemyTargetSpent and the enemies' own bits
    Task* lockOnMarker = nullptr;            // the lock-on marker linked to this target, or null
    void (*keptDestructor)(Task*) = nullptr; // the destructor a lock-on hook replaced
};

enum : uint32_t {
    EnemyTargetSpent = 0x1000, // the target has been hit or has gone off
};

// Gives the task a cleared enemy work in its MotionWork's first word; null (nothing changed) without a
// MotionWork or when the game heap is full.
EnemyWork* InitEnemyWork(Task* task);
// The task's enemy work (its MotionWork's first word), or null.
EnemyWork* GetEnemyWork(const Task* task);
// The object link word of the task's TaskWork (user1), or null.
Task* GetObjectLinkPtr(const Task* task);

// Detaches the lock-on marker from a target task: the marker goes, its record forgets the target, and
// the record's shot is marked hit when the marker was marked hit and the shooter has the beam upgrade;
// nothing when the target has none.
void ReleaseLockOnMarker(Task* task);
// Marks the target's marker hit, then ReleaseLockOnMarker.
void ReleaseLockOnMarkerHit(Task* task);

// The lock-on marker (level 5, TaskWork and a fourth work record whose first word is its LockRecord):
// follows its target, enters the current weapon's marker list every frame, draws the weapon's two wire
// cubes, and ends once its record has no target. Its destructor releases the record's shot (a marker hit:
// the shot flies on; else the shot loses its target) and clears the weapon's last marker when it was it.
void LockOnMarkerExec(Task* task);

// The expanding-sphere explosion where a shot ends after a hit (level 2, TaskWork only).
void ShotExplosionExec(Task* task);

// The pursuing robot's start record.
struct PursuerStartRecord {
    int32_t kind = 0; // 0, 1 or 2
    VECTOR point = {};
    VECTOR point2 = {};
};
// The pursuing robot (level 3), only while the current character is 5 and player 0 exists; null
// otherwise or when no task is free. Its stop bit is bit 0 of its TaskWork userByte.
Task* SpawnPursuerRobotTask(const PursuerStartRecord* record);
