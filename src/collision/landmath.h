// Small geometry shared by the land queries: triangle normals, normalising, the point-in-triangle test
// in a projection and the slope angles of a unit normal (16-bit units, 65536 / 6.283184 per radian,
// truncated toward 0).
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// The unnormalised normal (b - a) x (c - a).
void GetTriangleNormal(const VECTOR* a, const VECTOR* b, const VECTOR* c, VECTOR* out);
// Normalise in place; a zero vector becomes (0, 0, 0) or (0, 1, 0).
void UnitOrZero(VECTOR* v);
void UnitOrUp(VECTOR* v);
// Distance from p to the segment a..b (0 when the foot of the perpendicular is within 0.025 squared of
// p); the nearest point goes to out when out is not null.
float DistancePointSegment(const VECTOR* p, const VECTOR* a, const VECTOR* b, VECTOR* out);
// out := a x b.
void CrossProduct(const VECTOR* a, const VECTOR* b, VECTOR* out);

// Angle X = asin(n.z) and angle Z = -atan2(n.x, n.y) of a unit normal.
void LandNormalAngles(const VECTOR& n, int32_t* angleX, int32_t* angleZ);

// The inside test of a point (pu, pw) against a triangle projected on two axes (points on an edge
// count as inside): the three edge values must have no pairwise product below 0.
bool InsideProjected(float pu, float pw, float au, float aw, float bu, float bw, float cu, float cw);
