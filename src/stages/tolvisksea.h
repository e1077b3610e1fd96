// The sea overlay of level 1: two translucent strips of quads (the shared quad-strip table) that sway and
// cycle their textures, set per act; the sea task of acts 1 and 2 that follows player 0 and queues the
// strips' late draws; and the thin entry points to act 0's ripple task. Game thread only; the sway
// follows the main loop's frame counter, nothing reads the clock and nothing draws random numbers.
#pragma once
#include <cstdint>

struct QuadStripHeader;
struct Task;

// Sets the strips of the current act (act 0 strip 0 only, acts 1 and 2 both) and rebuilds their nodes;
// each strip's texture sequence starts over. Called by the act set-up.
void InitSeaStrips();

// Kind 2 (act 1) or 3 (act 2): creates the sea task into the level work block's sea task field, its mode
// the kind; any other kind creates nothing. Returns the task or null. DestroySeaTask destroys the task
// held there (nothing when there is none).
Task* CreateSeaTask(int32_t kind);
void DestroySeaTask();

// The sea task's first execs and per-frame routines of acts 1 and 2.
void InitSeaTaskAct1(Task* task);
void InitSeaTaskAct2(Task* task);
void SeaTaskExecAct1(Task* task);
void SeaTaskExecAct2(Task* task);
void DrawSeaAct1(Task* task);
void DrawSeaAct2(Task* task);

// The late-draw routine of one strip (the argument is its QuadStripHeader): only on level 1. Steps the
// strip's texture sequence unless the stage is paused, then draws the strip's copies twice, the cycled
// texture and the strip's second layer, swayed by the frame counter.
void DrawSeaStrip(void* header);

// Act 0's ripples: adds a ripple to the ripple task (returns 1, or 0 without the task), and the sea
// height at (x, z) (0 without the task).
int32_t AddSeaRipple(float x, float z, float radius, float width, float amplitude);
float GetSeaRippleHeight(float x, float z);
