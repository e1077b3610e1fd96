// The creature's body posing: every node takes its place and rotation from the current motion, blended
// with the next one while the motion control cross-fades; the world positions of the marked nodes are
// kept as body points (hands, feet, head top, face, mouth, the bobbing point above the head); a node's hand
// object grows in or out. Also the rest pose of a freshly built body. Game thread only.
#pragma once
#include <cstdint>

#include "garden/pomibodywork.h"

struct Task;

// The interpolated position and angles of node n of a motion at a frame (false: the node has no keys of
// that kind, out untouched).
bool al_motionposition(const MOTION* motion, int32_t node, float frame, VECTOR* out);
bool al_motionrotation(const MOTION* motion, int32_t node, float frame, ANGLE3* out);

// One spring step of a soft node: A is how far its rest position moved since the last frame; the
// difference to the state counts at most 0.6 on each axis. Moves `position` and the state.
void al_jigglestep(VECTOR* state, VECTOR* position, const VECTOR& rest, const VECTOR& moved, float stiffness,
                   float pull, float damping);

void al_posebody(Task* task);
void al_restposematrices(Task* task);
void al_resetvertices(Task* task);
