// The pieces that the player's land movements share: the ordinary land movement (landmove.cpp), its
// pinball-table variant, the wall climb and the slide course. Each movement sweeps the player's ground
// record (its PlayerWork's LandSphereQuery) through the land collision list of one GatherLandPolygons
// and calls these for the probe depth, the floor clamp of an airborne step, the tilt onto the ground,
// moving land and the surface physics. Game thread only; no clock, no addresses in the results.
#pragma once

#include "collision/landcollision.h"
#include "gamestate.h"
#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;
struct TaskWork3Block;

// Land flags the land movements act on.
enum : uint32_t {
    LandWater = 0x400002,      // ignored by every character but Q408
    LandNoStopFriction = 0x4,  // friction scale 0.1
    LandSlippery = 0x8,        // friction scale 0.15
    LandSoft = 0x10,           // friction scale 0.5
    LandNotGround = 0x40,      // never ground
    LandRough = 0x80,          // friction scale 1.5
    LandNoGrip = 0x1000,       // Brudo does not grip it
    LandFollow = 0x4000,       // ground of any slope, followed by the player's frame
    LandWallRun = 0x20000,     // landing tilt by the normal's own angles
    LandSlideWall = 0x200000,  // never ground (pinball act 3: floors flat within 0.99)
    LandWallNoStop = 0x800000, // a wall hit on the ground neither stops nor limits the velocity
    LandOwnAngles = 0x2001C,   // landing tilt by DirectionToAngles
    LandFrictionMask = 0x1C,   // the surfaces that keep the ledge hold off
};

// Characters that the land movements single out.
inline constexpr int32_t kCharBrudo = kCharacterBrudo;
inline constexpr int32_t kCharQ408 = kCharacterQ408;
inline constexpr int32_t kCharDunmo = kCharacterDunmo;

// The step of one land movement of one player.
struct LandStep {
    TaskWork* work = nullptr;
    MotionWork* motion = nullptr;
    PlayerWork* player = nullptr;
    LandSphereQuery* q = nullptr;
    uint16_t startFlags = 0;     // the TaskWork flags as the step began
    uint16_t prevStartFlags = 0; // those of the step before
    VECTOR centreOffset = {};    // from the position to the body sphere's centre, in the world
    VECTOR probeOffset = {};     // from the position to the swept sphere's centre, in the world
    VECTOR startPos = {};
    bool follow = false;   // some usable entry is surface-following ground
    bool onGround = false; // the step started on land or on an object (startFlags bit 0 or 1)
};

// The moving-land record of a land object's owner task for a player number (0, else 1), or null when
// the task has no third work record. Words: callback, angle change x, y, z, displacement x, y, z.
TaskWork3Block* MovingLandRecord(Task* owner, int32_t playerNumber);

// 1 when the land movement takes the entry: not water (unless the character is Q408), and land-table
// land or moving land whose owner is active (TaskWork flag 0x100).
bool IsUsableLandEntry(const LandListEntry& entry, int32_t character);

// Sets the query's up axis, angX and angZ (the TaskWork's) and the two offsets of a step: (0, height / 2,
// 0) and the same lowered by the probe depth, all turned into the world by the player's frame, or by the
// surface frame of the normal and the heading when surface is set.
void BuildLandFrames(const TaskWork* work, const MotionWork* motion, const PlayerWork* player,
                     LandSphereQuery* q, bool surface, const VECTOR& normal, VECTOR* centreOffset,
                     VECTOR* probeOffset);

// The point of the plane (point, normal) nearest to p.
VECTOR ProjectOntoPlane(const VECTOR& p, const VECTOR& point, const VECTOR& normal);

// Lowers v (the probe offset, x and z cleared) by the ground-probe depth of the player's state.
void CalcGroundProbeDepth(const MotionWork* motion, const PlayerWork* player, const LandSphereQuery* q,
                          VECTOR* v);

// The nearest floor-like contact of the latest sweep shortens the motion to its distance; 1 when it did.
int32_t ClampMotionToFloor(const PlayerWork* player, LandSphereQuery* q, uint32_t entryFlags);

// Floor-like: within 0x2C00 of up, or facing up more than the body does.
bool IsFloorLikeNormal(const LandSphereQuery* q, const VECTOR& normal);

// Turns the body's x and z angles toward the query's angX, angZ (at once on a landing, else at a rate
// set by the speed).
void PlayerTiltToGround(TaskWork* work, PlayerWork* player, LandSphereQuery* q);

// Carries the query's centre (and the player's angles) with the moving land the player stands on.
void PlayerRideLandObject(TaskWork* work, PlayerWork* player, LandSphereQuery* q, const VECTOR& centreOffset);

// surfaceFlags |= flags; gravity, dragY and runAccel from the character's row by the water the player is
// in; the MotionWork's ground-friction scale by the flags.
void PlayerSetSurfacePhysics(TaskWork* work, MotionWork* motion, PlayerWork* player, uint32_t flags);

// The usable entries of the land collision list in the second pass's order: the first entry, the
// others forwards (standing on moving land) or backwards, the land stood on last. Returns the count.
int32_t OrderLandEntries(const LandListEntry* usable, int32_t count, int32_t first, bool forwards,
                         const OBJECT* last, LandListEntry* out);

// The ledge hold of a step that found no ground: true when the player walks slowly off a near-level
// edge (then the caller takes half a frame back and stops it).
bool PlayerHoldsLedge(TaskWork* work, const PlayerWork* player, uint16_t startFlags, bool checkSurface);
