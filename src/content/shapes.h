// "TEST SHAPES": a test-level object that shows both model kinds side by side. A chunk model (coloured,
// lit, lit-coloured and weighted vertices; every material chunk with colours; plain, textured and finely
// textured strips, one of them remembered by a cache chunk and drawn by its replay) and a basic model
// with one polygon set of each kind (triangles, quads, n-sided polygons, which are never drawn, strips).
#pragma once

struct Task;
struct OBJECT;

// The object's load routine, named "TEST SHAPES" in the test level's object list.
void TestShapesLoad(Task* task);

// The two model trees (linked content: built once, never freed).
OBJECT* GetTestShapesChunkTree();
OBJECT* GetTestShapesBasicTree();
