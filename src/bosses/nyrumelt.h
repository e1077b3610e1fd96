// The water creature's melt: its vertices sink toward its base and spread sideways, driven by one
// amount from 0 (solid) to 1 (molten). The deformation works in place on the vertex arrays of the body's
// model tree, in the body's motion-posed space (the nodes posed by the body's current motion with no
// placement), so every node's vertices are captured first and put back afterwards.
//
// The sideways push takes x from the sine and z from the cosine of a vertex's bearing atan2(z, x): the
// vertex's direction mirrored about x = z, so the quarters between +x and +z and between -x and -z are
// pushed outward and the other two inward. Nothing here reads the clock or the random generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

inline constexpr int32_t kNyruDeformNodes = 120;
inline constexpr int32_t kNyruListTreeMax = 32;

struct NyruDeformVertex {
    int32_t bearing;   // atan2(z, x) of the posed vertex
    int32_t elevation; // atan2(y, x); kept, not read
    float posed[3];
};

struct NyruDeformNode {
    int16_t depth;
    OBJECT* node;
    VECTOR* saved;
    NyruDeformVertex* vertices;
};

// Modes.
enum : uint8_t {
    kNyruDeformCapture = 0,
    kNyruDeformRun = 1,
    kNyruDeformRestore = 4,
    kNyruDeformIdle = 5,
    kNyruDeformFree = 6
};

struct NyruDeform {
    uint8_t mode;
    int16_t nodeCount;
    float amount; // 0 to 1
    NyruDeformNode* nodes;
};

// Builds the record for the tree and captures it; left idle. Null when the heap is out of room (the body
// then simply does not melt).
NyruDeform* NyruBodyDeformCreate(OBJECT* root);
// Runs the record's mode: 1 deforms by the amount (call once a frame, after the body's motion of the
// frame is set), 4 puts the vertices back. Nothing for null.
void NyruBodyDeform(NyruDeform* d);
// Frees the record (the model is not put back: restore first).
void NyruBodyDeformFree(NyruDeform* d);
// Every node of the tree depth first into out, then a null entry; returns the count (at most `max`
// nodes, and no more than kNyruListTreeMax pending on the walk).
int32_t NyruListModelTree(OBJECT* root, OBJECT** out, int32_t max);
