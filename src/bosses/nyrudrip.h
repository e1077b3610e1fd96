// Water running down the water creature's body: drop sprites emitted at a rate that swells and ebbs
// (one cycle every 360 frames), each running down a short path of points fixed to one moving part of
// the body, wobbling sideways and fading at the path's end. The battle describes the parts and paths in
// a drip description (content/nyruart.h); its boss task emits every frame and its display computes the
// parts' matrices with the body's pose as the current matrix.
//
// Random numbers come from the game generator (host::rand); nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "content/nyruart.h"
#include "lib3d/types.h"

struct NyruBody;
struct SpriteRecord;
struct Task;
struct TaskWork;

inline constexpr int32_t kNyruDripHiddenParts = 64;

struct NyruDripState {
    TaskWork* owner;
    NyruBody* body;
    float scale;
    int32_t partCount;
    int32_t pathCount;
    const NyruDripPath* paths;
    const NyruDripPart* parts;
    MATRIX* partMatrices; // one per part (game heap)
    uint8_t hidden[kNyruDripHiddenParts];
    float baseRate;
    float boost;
    int32_t phase[2];
};
extern NyruDripState NyruDrips;

// One drip task's record.
struct NyruDrip {
    uint8_t state; // 0 first frame, 1 appearing, 2 running, 3 fading
    uint8_t unused;
    int8_t path;
    int8_t counter;
    float sizeFactor;
    float grow;
    float amplitude;
    int32_t wobbleAngle;
    int32_t wobbleStep;
    const float (*points)[3];
    float t;
    float speed;
    float end;
};

// Fills the state from the description, allocates the part matrices (none when that fails: the drips
// then draw nowhere), shows every part, base rate 6, no boost.
void NyruDripInit(TaskWork* work, NyruBody* body, const NyruDripDesc* desc);
// Frees the part matrices (the boss's destructor).
void NyruDripRelease();
// The rate boost (the cutscenes' event objects set it).
void NyruSetDripBoost(float boost);
// This frame's drips (the first phase counter); returns how many were emitted.
int32_t NyruDripEmit();
// The part matrices from the current matrix (the body's pose).
void NyruDrawDripParts();
// NyruDripEmit on the second phase counter, then the part matrices.
void NyruDripEmitAndDrawParts();
// The drips of a frame at a phase with a random value r in [0, 1) and a fresh one for a negative count.
int32_t NyruDripCount(int32_t phase, float r, float fresh);
// The path parameter a drip ends at, for a path of n points.
float NyruDripEnd(int32_t pointCount);
// The quadratic blend of a path's points at parameter t (indices kept within the path).
VECTOR NyruDripPathPoint(const float (*points)[3], int32_t count, float t);
void NyruDripExec(Task* task);
