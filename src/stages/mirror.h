// The mirror hall of level 3 act 2. Mirrors are not rendered to textures: an object that should show in
// them owns a reflection task that draws it again through its own display routine under the reflection
// in each mirror plane it can be seen in (and twice more between two facing mirrors). The planes are a
// small table the stage control fills when the hall begins and empties when it ends. Game thread only;
// no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

// One mirror: the plane passes through corner A; A and B are opposite corners of the mirror's
// rectangle (an axis-aligned box test); the normal points to the side it can be seen from; the pair
// offset is the index distance to the facing mirror (0 without one). The level data's table has the
// same layout.
struct MirrorPlane {
    VECTOR cornerA;
    VECTOR cornerB;
    VECTOR normal;
    int32_t pairOffset;
};
inline constexpr int32_t kMirrorPlaneMax = 5;
// An object farther than this from a plane is not seen in it.
inline constexpr float kMirrorViewDistance = 200.0f;

// Empties the table; returns 1.
int32_t ClearMirrorPlanes();
// Appends n planes copied from source; when the table would hold more than five, adds nothing and
// returns 0, else 1.
int32_t AddMirrorPlanes(int32_t n, const MirrorPlane* source);
// The number of planes in the table.
int32_t GetMirrorPlaneCount();

// Copies plane i's point (corner A) and normal to out and returns 1 when the object at the work's
// position can be seen in it: within 200 of the plane, in front of it, and with its foot point inside
// the mirror's rectangle; else 0 (also for an index outside the table).
int32_t IsInMirrorView(const TaskWork* work, PLANE* out, int32_t i);

// Draws the task's reflections through its display routine (each under a pushed matrix): once per
// plane it is seen in, and for a plane whose facing mirror also sees it twice more (reflected in the
// partner then the plane, and in the plane, the partner and the plane). Returns the number of planes it
// was seen in (first order only); 0 at once in edit mode, with an empty table or without a display.
int32_t DrawMirrorReflections(Task* task);

// Gives the object a child reflection task (fourth work record, state 0) that, on level 3 act 2 only,
// draws the object's reflections every frame (elsewhere it does nothing). Returns the child, or null
// when no task is free.
Task* CreateMirrorReflection(Task* task);
// The same for player 1: a free-standing task at level 1 that draws player 1's reflections. Returns it,
// or null.
Task* CreatePlayerMirrorReflection();

// The two reflection tasks' execs: state 0 installs the display and the destructor, then state 1 draws
// the reflections on level 3 act 2. Nothing in edit mode.
void MirrorReflectionExec(Task* task);
void PlayerMirrorReflectionExec(Task* task);
