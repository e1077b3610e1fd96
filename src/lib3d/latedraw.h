// The deferred draw queue and its per-frame arena.
#pragma once

// Frees the previous arena and makes a new one; resets the preset distances and the frame's draw state.
void ResetLateDrawArena();

// Empties the arena and the queue for the next frame.
void ResetDrawStateForFrame();

// Draws the queued entries sorted by depth.
void FlushLateDraw();

// Blacks out the frame.
void BlackOutFrame();

struct OBJECT;
// Draws a fixed model tree at once with the current matrix.
void DrawFixedObject(const OBJECT* object);
// Queues a model tree with the current matrix for the depth-sorted late draw, with a depth bias.
void LateDrawObject(const OBJECT* object, float depthBias);
