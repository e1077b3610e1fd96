// Ray tests against the land: the nearest front-facing (or double-sided) triangle along a bounded ray
// near its origin, and the first land object a segment crosses. Read the triangle cache; no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct LandRayQuery {
    float length; // input; 400 when below 0.01 or above 400
    VECTOR origin;
    VECTOR direction; // unit
    float distance;
    VECTOR point;
    uint32_t hit;
    uint32_t flags;
    int32_t angleX;
    int32_t angleZ;
    VECTOR normal; // unit
};

struct LandSegmentQuery {
    VECTOR start;
    VECTOR segment; // the end is start + segment
    VECTOR point;
    VECTOR normal; // the hit triangle's edge cross product, not normalised
    int32_t angleX;
    int32_t angleZ;
    uint32_t flags;
    float t; // 0..1 along the segment
};

// 1 when the ray hit land within its length (nearest hit recorded), else 0.
int32_t RayCastLand(LandRayQuery* query);
// The land object the segment crosses: the hint first, then the objects gathered within 5 of the start
// in list order; null when none.
OBJECT* CastRayOnLand(LandSegmentQuery* query, OBJECT* hint);
// The object when the segment crosses one of its cached front faces (nearest crossing recorded).
OBJECT* RayHitLandObject(LandSegmentQuery* query, OBJECT* object, uint32_t flags);
// outZ := -atan2(v.x, v.y), outX := atan2(v.z, |v.xy|), 16-bit units truncated.
void VectorToAnglesZX(const VECTOR* v, int32_t* angleZ, int32_t* angleX);
