// The player's movement through the level geometry for one frame. The body is a sphere of half the
// character's height swept along the world velocity against the land near it; each touched surface is
// ground (the player lands, snaps to it and tilts onto it) or a wall or ceiling (the sphere stops at the
// contact and slides along it). Moving land carries the player; a slow walk off a ledge is held back.
//
// Called from the movement step (objectcontact.h) of every character action. Game thread only; the
// result depends on the player's records and the land alone (no clock, no addresses).
#pragma once

#include <cstdint>

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Results of the land movements.
enum : int32_t {
    LandMoveNothing = 0,
    LandMoveTouched = 1,   // touched a wall or ceiling (slid along it)
    LandMoveHardBump = 2,  // stopped by a wall at dash speed or faster
    LandMoveDeflected = -1 // turned along a wall after landing
};

// One frame of land movement: moves the TaskWork position, sets the ground bit 0x0001 of its flags on
// landing, and may change the angles, the velocity and the player's ground fields. A step that finds no
// usable land moves the player freely by its velocity.
int32_t PlayerMoveOnLand(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The same on the two pinball tables (level 9, acts 2 and 3): no surface following, walls deflect without
// head-on stops, a landing always sets the ground bit, and a landing correction longer than 4.1 units is
// applied in steps of 4.1 (at most 16 restarts of the pass).
int32_t PlayerMoveOnLandPinball(TaskWork* work, MotionWork* motion, PlayerWork* player);
