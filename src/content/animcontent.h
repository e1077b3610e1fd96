// Built-in animated content: a two-node tree (a base and an arm, each a small pyramid), a 30-frame
// motion for it, a shape motion with two vertex keys that stretches the base, and a three-key sprite
// sequence (a puff that grows and fades). Linked data of the program: never freed; the models' point
// arrays are writable (shape and weld code writes them).
#pragma once

#include "lib3d/spriteseq.h"
#include "lib3d/types.h"

// The tree's root (the base); its child is the arm.
OBJECT* GetAnimDemoTree();

// 30 frames, position and angle keys (two lists per node). The base rises from (0, 0, 0) to (0, 10, 0)
// and turns about Y from 0 to 0x2000 between its keys at frames 0 and 29; the arm has no position keys
// and swings about X through 0, 0x1000 (frame 15) and back to 0 (frame 29).
MOTION* GetAnimDemoMotion();

// 30 frames, vertex keys only: the base's apex at y 4 (frame 0) and y 8 (frame 15); the arm has none.
MOTION* GetAnimDemoShapeMotion();

// The tree with its motion.
ACTION* GetAnimDemoAction();

// Keys at times 0, 10 and 20 (sprite 0, sizes 8, 16 and 4, alpha 1, 0.5 and 0), then the end.
const SpriteKey* GetAnimDemoSpriteKeys();
