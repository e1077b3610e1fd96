// Frame transforms of the player core: vectors between the world and a player's own frame (x forward,
// y up, z sideways), or a surface frame while the player follows a surface, and the update that turns
// the world velocity back into the local speed after every move. The vector is changed in place.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// By the work's angles: about z, about x, then about y by minus the heading. Null work: unchanged.
void LocalToWorldVector(const TaskWork* work, VECTOR* v);
// The inverse of LocalToWorldVector. Null work: unchanged.
void WorldToLocalVector(const TaskWork* work, VECTOR* v);
// By the tilt of the surface normal (DirectionToAngles) and the heading, and its inverse.
void SurfaceToWorldVector(const VECTOR* normal, VECTOR* v, int32_t angleY);
void SurfaceToLocalVector(const VECTOR* normal, VECTOR* v, int32_t angleY);

// After every move: localSpeed from the world velocity (small drifts dropped), the angles reduced to 16
// bits and surfaceUpDot rewritten.
void UpdatePlayerLocalSpeed(TaskWork* work, MotionWork* motion, PlayerWork* player);
