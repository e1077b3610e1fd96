// The grass tuft ("CMN KUSA"): character 2's attack or character 5's spinning hammer cuts it; it then
// throws seven leaves, sometimes drops rings or an item box, and stays cut for the rest of the act. The
// drop and the leaves use the game generator, never the clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Loader and exec (mode 0 set-up, 1 standing, 2 cut); needs the fourth work record (task flags 10).
void ObjectGrass(Task* task);
// The exec of a tuft that was cut earlier in the act: it only draws and range-tests.
void CutGrassExec(Task* task);
// The leaf exec (set-up, then the flight and fade) and the draws.
void GrassLeaf(Task* task);
void DrawGrass(Task* task);
void DrawGrassLeaf(Task* task);
// One draw of the drop table: 1 ring (15 %), 5 rings (5 %), 10 rings (3 %), an item box of item 4
// (1.5 %) or item 6 (0.5 %), else nothing, at the tuft. Returns the drop's number (0 nothing).
int32_t DropGrassItem(Task* task);
