// A test-level object that plays the animated built-in content: a toy that drops and rests on the land
// with loose-object physics, casts a drop shadow, plays its two-node tree through an action controller
// (linking between a slow loop and a quick once-through, morphed by the shape motion), puffs sprite
// particles, glints, drifts in a light wind and adds an item icon to the row at every change of action.
#pragma once

struct Task;

// The object's load routine, named "TEST TOY" in the test level's object list.
void AnimToyLoad(Task* task);
