// Drawing the creature's body from its posed model tree with the face, the animal parts, the head
// decoration, the costume, the medal and the two overlays held at the hands; the ground blob; an object
// held between the hands. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Places the partner object at the hands; 1 when there is one.
int32_t al_holdobject(Task* task);
// Pairs with the object and holds it in both hands; al_holdobject's result.
int32_t al_holdpartner(Task* task, Task* object);
// Run by a held object each frame: while its entry is busy and a creature partner holds it, it moves 30 %
// of the way to the held point and clears the busy bit (the holder sets it again); 1 then, else 0.
int32_t al_followholder(Task* task);

// The garden's ground marks (x, z, size), kept by the garden-wide mark task, which registers its list
// (null: none, and marks are dropped). A full list ignores further marks.
inline constexpr int32_t kGroundMarks = 64;
struct GroundMarks {
    int32_t count;
    float mark[kGroundMarks][3];
};
void al_setgroundmarks(GroundMarks* list);
void al_addgroundmark(const VECTOR* position, float size);
void al_drawblob(Task* task, float size, float stretch, float alpha);
void al_drawblobat(const VECTOR* position, const ANGLE3* angles, float size, float stretch, float alpha);
void al_drawbody(Task* task);
// A fixed model with its texture list at the creature's place, turned by its angles and posed by its
// body motion control (body forms 1 and 2).
void al_drawwithmotion(Task* task, OBJECT* object, TEXLIST* texlist);
// The creature task's display: palette, in-view test, body by its form, icon.
void al_drawdisplay(Task* task);
