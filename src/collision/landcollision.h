// Land collision queries: the land gathered near the players once per step, the land collision list
// each query builds from it, and the moving-sphere collision with the land. Uses no clock or addresses.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// One land object near a query: its attribute flags, its model tree and, for moving land, the owning
// task (null for land-table entries). The owner's third work record holds, per player number 0 and 1,
// the land's motion of this frame: {callback or null, angle change x, y, z, displacement x, y, z}.
struct LandListEntry {
    uint32_t flags;
    OBJECT* object;
    Task* task;
};

struct LandEntryList {
    LandListEntry entries[1024];
    int16_t count;
};

// The current land collision list, rewritten by every land query.
extern LandEntryList LandCollisionList;

inline constexpr int kLandContactCapacity = 16;

// One contact of the latest sweep.
struct LandContact {
    VECTOR normal;     // unit, facing the sphere
    VECTOR planePoint; // a point of the touched plane (under the sphere's start centre)
    VECTOR contactPos; // the sphere's centre where it rests against the plane
};

// A sphere moving through one step, and the nearest contact that CollideSphereLandObject fills in.
struct LandSphereQuery {
    float radius;
    VECTOR centre; // at the start of the step
    VECTOR motion; // of the step
    VECTOR up;     // the sweeping body's up direction in the world
    int16_t contactCount;
    int16_t nearestContact; // index into contacts
    int32_t angX;           // tilt angles of the facing normal (asin of z; minus atan2 of x over y)
    int32_t angZ;
    VECTOR faceNormal;   // the touched triangle's own unit normal
    VECTOR normal;       // the same turned towards the sphere
    VECTOR contactPoint; // a point on the touched plane
    VECTOR hitCentre;    // the centre moved out of the surface by the radius
    VECTOR slideRemain;  // the rest of the motion within the touched plane
    VECTOR normalRemain; // the rest of the motion along the normal
    LandContact contacts[kLandContactCapacity];
};

// Fills LandCollisionList with the gathered land objects whose bounds reach the sphere (x, y, z, radius):
// near dynamic land (last added first), then near table entries while land collision is on.
void MakeLandCollisionList(float x, float y, float z, float radius);

// The range around player 1 (or the camera) inside which land is gathered; 400 by default. Player 2
// always gathers within 40.
void SetLandGatherRange(float range);
void ResetLandGatherRange();
// Makes the next gathering take all land, whatever its distance.
void ForceLandListRebuild();
// 1 once when a rebuild was forced since the last call (the land update's choice of gathering).
bool TakeLandRebuildRequest();
// The two gatherings run by UpdateLandLists: land near the players' (or the camera's) position, or all.
void GatherNearLand();
void GatherAllLand();
// Empties the gathered land until the next gathering (a new land table was installed).
void ClearGatheredLand();
// The gathered-polygon and contact counts back to 0 (the cache's reset at stage start).
void ResetLandSweepCounts();

// Builds the land collision list for the sweep and gathers the land triangles along it; returns the
// number of triangles gathered (at most 128).
int32_t GatherLandPolygons(LandSphereQuery* query);

// Collides the sweep with one land object's gathered triangles; 1 and the chosen contact filled in on
// contact, else 0. Follows a GatherLandPolygons for the same query.
int32_t CollideSphereLandObject(LandSphereQuery* query, OBJECT* object);
