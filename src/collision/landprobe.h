// Probes of one land object: the ground under a point, the nearest surfaces below and above it, and the
// nearest surface along each axis. Callers first build the land collision list around the point
// (MakeLandCollisionList) and then probe the listed objects one by one, keeping what they need.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// One probe result: the hit word (0 or 1), the land flags, the slope angles of the unit normal
// (16-bit units), the coordinate of the hit along the probe axis and the unit normal.
struct LandProbeHit {
    uint32_t hit;
    uint32_t flags;
    int32_t angleX;
    int32_t angleZ;
    float coordinate;
    VECTOR normal;
};

struct LandGroundQuery {
    VECTOR point;
    LandProbeHit ground;
};

struct LandVerticalQuery {
    VECTOR point;
    LandProbeHit below;
    LandProbeHit above;
};

// Results in the order -x, +x, -y, +y, -z, +z.
struct LandSixQuery {
    VECTOR point;
    LandProbeHit side[6];
};

// The surface under or over the point nearest to its height. 1 when found, else 0.
int32_t GetLandObjectGround(LandGroundQuery* query, OBJECT* object);

// The nearest surface below the point and the nearest above it (within 220 units). 1 when either was
// found, else 0.
int32_t ProbeLandObjectVertical(LandVerticalQuery* query, OBJECT* object);

// The nearest surface on each side of the point along each axis (within 220 units). 1 when any.
int32_t ProbeLandObject6Dir(LandSixQuery* query, OBJECT* object);

// As ProbeLandObjectVertical on the polygons of the object's root model, without the land cache.
int32_t ProbeLandModelVertical(LandVerticalQuery* query, OBJECT* object);

struct LandSphereQuery;

// The land that answers the land queries (these probes, MakeLandCollisionList, GatherLandPolygons and
// CollideSphereLandObject) while no land table module answers them: a table of query functions that a
// caller installs, as the test suites install a land of their own. With no table, or for a query the
// table leaves null, there is no land anywhere: the land collision list is empty and every query
// answers 0.
struct LandQueries {
    void (*makeList)(float x, float y, float z, float radius);
    int32_t (*gatherPolygons)(LandSphereQuery* query);
    int32_t (*collideSphere)(LandSphereQuery* query, OBJECT* object);
    int32_t (*objectGround)(LandGroundQuery* query, OBJECT* object);
    int32_t (*objectVertical)(LandVerticalQuery* query, OBJECT* object);
    int32_t (*object6Dir)(LandSixQuery* query, OBJECT* object);
    int32_t (*modelVertical)(LandVerticalQuery* query, OBJECT* object);
};

// Installs the table (kept by pointer, so it must outlive its use); null removes it.
void SetLandQueries(const LandQueries* queries);
