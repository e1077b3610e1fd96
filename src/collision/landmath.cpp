/*
 * Vector helpers for the land queries that keep nothing between calls. GetTriangleNormal rests on
 * CrossProduct, and LandNormalAngles on ToUnits for turning radians into integer units.
 */
#include "collision/landmath.h"

#include <cmath>

#include "lib3d/geometry.h"

namespace {
constexpr float kAngleUnitsPerRadian = 65536.0f / 6.283184f;

// NaN is not equal to itself and gives 0, because converting it to an integer is undefined.
int32_t ToUnits(float radians) {
    const float u = radians * kAngleUnitsPerRadian;
    return u == u ? static_cast<int32_t>(u) : 0;
}
} // namespace

void GetTriangleNormal(const VECTOR* a, const VECTOR* b, const VECTOR* c, VECTOR* out) {
    const VECTOR e1{b->x - a->x, b->y - a->y, b->z - a->z};
    const VECTOR e2{c->x - a->x, c->y - a->y, c->z - a->z};
    CrossProduct(&e1, &e2, out);
}

// The result goes through a temporary, so out may be the same vector as a or b.
void CrossProduct(const VECTOR* a, const VECTOR* b, VECTOR* out) {
    const VECTOR r{a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z, a->x * b->y - a->y * b->x};
    *out = r;
}

void UnitOrZero(VECTOR* v) {
    const float len = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    if (len == 0.0f) {
        *v = {0.0f, 0.0f, 0.0f};
        return;
    }
    *v = {v->x / len, v->y / len, v->z / len};
}

void UnitOrUp(VECTOR* v) {
    const float len = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    if (len == 0.0f) {
        *v = {0.0f, 1.0f, 0.0f};
        return;
    }
    *v = {v->x / len, v->y / len, v->z / len};
}

float DistancePointSegment(const VECTOR* p, const VECTOR* a, const VECTOR* b, VECTOR* out) {
    const VECTOR ab{b->x - a->x, b->y - a->y, b->z - a->z};
    const VECTOR ap{p->x - a->x, p->y - a->y, p->z - a->z};
    const VECTOR bp{p->x - b->x, p->y - b->y, p->z - b->z};
    VECTOR nearest;
    // Past either end the nearest point is that end. For a = (0, 0, 0), b = (10, 0, 0) and p =
    // (13, 4, 0) the second product is 30, so b is taken and the distance is 5.
    if (ab.x * ap.x + ab.y * ap.y + ab.z * ap.z < 0.0f) {
        nearest = *a;
    } else if (ab.x * bp.x + ab.y * bp.y + ab.z * bp.z > 0.0f) {
        nearest = *b;
    } else {
        // The foot of the perpendicular; a point within 0.025 squared of the line counts as on it.
        const PLANE line{*a, ab};
        const float d = hxDistancePointLine(p, &line, &nearest);
        if (out) *out = nearest;
        return d;
    }
    if (out) *out = nearest;
    const float dx = p->x - nearest.x, dy = p->y - nearest.y, dz = p->z - nearest.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The clamp keeps a z rounded just past 1 from making asin return NaN, which ToUnits would turn
// into 0.
void LandNormalAngles(const VECTOR& n, int32_t* angleX, int32_t* angleZ) {
    *angleX = ToUnits(std::asin(std::fmax(-1.0f, std::fmin(1.0f, n.z))));
    *angleZ = -ToUnits(std::atan2(n.x, n.y));
}

bool InsideProjected(float pu, float pw, float au, float aw, float bu, float bw, float cu, float cw) {
    // Matching signs mean inside for either winding. With corners (0, 0), (4, 0), (0, 4), the
    // point (1, 1) gives -4, -8, -4; (5, 1) gives -4 and 8 and is outside.
    const float e0 = (bw - aw) * (pu - au) - (bu - au) * (pw - aw);
    const float e1 = (cw - bw) * (pu - bu) - (cu - bu) * (pw - bw);
    const float e2 = (aw - cw) * (pu - cu) - (au - cu) * (pw - cw);
    return e0 * e1 >= 0.0f && e1 * e2 >= 0.0f && e0 * e2 >= 0.0f;
}
