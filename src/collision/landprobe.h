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

// As ProbeLandModelVertical, skipping polygons whose first point lies beyond the reach of the size class
// in bits 29-30 of `flags` (220, 202, 101, 30.3).
int32_t ProbeLandModelInReach(LandVerticalQuery* query, OBJECT* object, uint32_t flags);

// Builds the land collision list around the point (radius) and probes every listed model within reach:
// below gets the smallest, above the largest per-object coordinate. 1 when any hit was kept.
int32_t ProbeLandModelsAround(LandVerticalQuery* query, float radius);
