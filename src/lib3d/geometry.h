// Closed-form geometry tests on points, lines, planes and spheres. A PLANE is a point and a normal;
// the same record is a line (point and direction). Normals and directions need not be unit length:
// every test divides by their lengths itself. The tolerances (0.025 and 0.975 on cosines, 0.025 on a
// squared distance) are part of the behaviour.
#pragma once
#include "lib3d/types.h"

// Distance (never negative) from p to the plane; the foot point goes to out when given.
float hxDistancePointPlane(const VECTOR* p, const PLANE* plane, VECTOR* out);

// Distance from p to the line; 0 when the squared distance is below 0.025. The foot point goes to out
// when given.
float hxDistancePointLine(const VECTOR* p, const PLANE* line, VECTOR* out);

// A line running parallel to the plane: the distance of the line's point to the plane (foot point to
// out). Otherwise 0, with the intersection point in out when given.
float hxIntersectLinePlane(const PLANE* line, const PLANE* plane, VECTOR* out);

// Parallel planes: out cleared (when given) and the distance of a's point to b. Otherwise 0, with the
// line of intersection (a point and the direction na x nb) in out when given.
float hxIntersectPlanes(const PLANE* a, const PLANE* b, PLANE* out);

// True when the directions (or normals) of a and b are at right angles within |cos| < 0.025.
bool hxIsPerpendicular(const PLANE* a, const PLANE* b);

// True when the directions (or normals) of a and b are parallel within |cos| > 0.975.
bool hxIsParallel(const PLANE* a, const PLANE* b);

// True when the sum of the radii exceeds the distance of the centres (touching is not overlapping).
bool hxSpheresOverlap(const SPHERE* a, const SPHERE* b);
