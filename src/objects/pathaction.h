// The path-action object: one copy serves every stage, each with its own parameter block. A stage's path
// tag puts its block in user1 and runs StartPathAction; the object watches a box round the path's points,
// hands a player who comes within reach of the path's first point to its character's path run (which
// starts at distance 0), turned along the path's first segment so that the run carries it forwards, and
// does not take a player who has left the path again until the re-arm time has passed. The object ends
// when the level or act changes. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct PathRecord;

// A stage's path-action parameter block (linked data, shared by every path of the stage).
struct PathActionParams {
    int32_t first;  // first path point the box holds
    int32_t tail;   // points at the path's end the box leaves out
    float margin;   // the box grows by this on every side
    float reach;    // a player nearer than this to the path's first point is taken
    uint16_t rearm; // frames a player who left the path waits before it can be taken again
};

// The path-action record (game heap, held in the object's user1): the parameter block, the box relative
// to the object and, cleared at the start, the players on the path and their re-arm counters.
struct PathActionRecord {
    const PathActionParams* params;
    VECTOR boxMin;
    VECTOR boxMax;
    uint32_t riding; // bit n: player n was handed over and is still on the path
    uint32_t wait[2];
};

// The box of points first .. count - 1 - tail of the path, less `offset`. Returns false, and leaves
// min above max so that nothing lies inside, for a null path or when no point is left in the range.
bool PathActionBox(const PathRecord* path, int32_t first, const VECTOR& offset, int32_t tail, VECTOR* min,
                   VECTOR* max);

// Runs on a path task (the path manager leaves the path in user0 and the level/act key in value) whose
// user1 holds the stage's parameter block: userWord and userByte := 0; the record from the game heap (its
// last three words cleared) with that block; the box relative to the task; exec and destructor installed.
// Without a path, a parameter block or heap room the task is deleted and nothing is watched.
void StartPathAction(Task* task);
void PathActionExec(Task* task);
// Frees the record.
void PathActionDestroy(Task* task);
