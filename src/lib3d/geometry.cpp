/*
 * Answers distance, intersection and overlap questions with direct formulas built on dot and cross
 * products. The two intersection functions first ask the angle tests whether a unique answer
 * exists and fall back to a point-to-plane distance when it does not, which also keeps their
 * divisors away from zero.
 */
#include "lib3d/geometry.h"

#include <cmath>

#include "lib3d/matrix.h"
#include "lib3d/trig.h"

namespace {

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

VECTOR AddScaled(const VECTOR& a, float t, const VECTOR& d) {
    const VECTOR s{t * d.x, t * d.y, t * d.z};
    return {a.x + s.x, a.y + s.y, a.z + s.z};
}

// A zero-length normal makes this 0 / 0, a NaN, and both angle tests then answer false.
float Cosine(const PLANE* a, const PLANE* b) {
    const float dot = hxVectorDot(&a->normal, &b->normal);
    const float la = hxVectorLength(&a->normal);
    const float lb = hxVectorLength(&b->normal);
    const float lengths = lb * la;
    return dot / lengths;
}

float Det3(const VECTOR& r0, const VECTOR& r1, const VECTOR& r2) {
    const float a = r1.y * r2.z - r1.z * r2.y;
    const float b = r1.x * r2.z - r1.z * r2.x;
    const float c = r1.x * r2.y - r1.y * r2.x;
    return r0.x * a - r0.y * b + r0.z * c;
}

} // namespace

float hxDistancePointPlane(const VECTOR* p, const PLANE* plane, VECTOR* out) {
    const VECTOR& n = plane->normal;
    const float np = hxVectorDot(&n, p);
    const float n0 = hxVectorDot(&n, &plane->point);
    // With normal (0, 2, 0), the plane through the origin and p = (0, 3, 0), e is 6 and f is 4:
    // the foot lies 1.5 normals back, at y = 0, and the distance is 6 / 2 = 3.
    const float e = np - n0;
    const float f = hxVectorDot(&n, &n);
    if (out) {
        const float k = e / f;
        *out = AddScaled(*p, -k, n);
    }
    const float r = 1.0f / hxSignedSqrt(f);
    return std::fabs(e) * r;
}

float hxDistancePointLine(const VECTOR* p, const PLANE* line, VECTOR* out) {
    const VECTOR& d = line->normal;
    const VECTOR rel = Sub(*p, line->point);
    const float t = hxVectorDot(&rel, &d) / hxVectorDot(&d, &d);
    const VECTOR foot = AddScaled(line->point, t, d);
    // The foot is stored before p is read again, so out must not be the same vector as p.
    if (out) *out = foot;
    const VECTOR off = Sub(*p, foot);
    const float q = hxVectorLengthSq(&off);
    if (q < 0.025f) return 0.0f;
    return hxSignedSqrt(q);
}

float hxIntersectLinePlane(const PLANE* line, const PLANE* plane, VECTOR* out) {
    // A line at right angles to the plane's normal runs along the plane and has no single crossing
    // point.
    if (hxIsPerpendicular(line, plane)) return hxDistancePointPlane(&line->point, plane, out);
    if (!out) return 0.0f;
    const VECTOR& n = plane->normal;
    const float nl = hxVectorDot(&n, &line->point);
    const float np = hxVectorDot(&n, &plane->point);
    const float dn = hxVectorDot(&line->normal, &n);
    const float t = -(nl - np) / dn;
    *out = AddScaled(line->point, t, line->normal);
    return 0.0f;
}

float hxIntersectPlanes(const PLANE* a, const PLANE* b, PLANE* out) {
    if (hxIsParallel(a, b)) {
        if (out) *out = PLANE{};
        return hxDistancePointPlane(&a->point, b, nullptr);
    }
    if (!out) return 0.0f;
    VECTOR dir;
    hxVectorCross(&a->normal, &b->normal, &dir);
    // Solve na . X = na . Pa, nb . X = nb . Pb, dir . X = dir . Pb by Cramer's rule.
    const VECTOR& na = a->normal;
    const VECTOR& nb = b->normal;
    const VECTOR rhs{hxVectorDot(&na, &a->point), hxVectorDot(&nb, &b->point), hxVectorDot(&dir, &b->point)};
    // The determinant equals the squared length of dir, which is not near zero because nearly
    // parallel planes have already returned.
    const float r = 1.0f / Det3(na, nb, dir);
    // Each group of three replaces one column of the system with rhs: cx, dx and ex are the rows
    // with the x column replaced.
    const VECTOR cx{rhs.x, na.y, na.z}, cy{na.x, rhs.x, na.z}, cz{na.x, na.y, rhs.x};
    const VECTOR dx{rhs.y, nb.y, nb.z}, dy{nb.x, rhs.y, nb.z}, dz{nb.x, nb.y, rhs.y};
    const VECTOR ex{rhs.z, dir.y, dir.z}, ey{dir.x, rhs.z, dir.z}, ez{dir.x, dir.y, rhs.z};
    out->point = {Det3(cx, dx, ex) * r, Det3(cy, dy, ey) * r, Det3(cz, dz, ez) * r};
    out->normal = dir;
    return 0.0f;
}

bool hxIsPerpendicular(const PLANE* a, const PLANE* b) {
    return std::fabs(Cosine(a, b)) < 0.025f;
}

bool hxIsParallel(const PLANE* a, const PLANE* b) {
    // The absolute value makes opposite normals parallel too; 0.975 allows about 12.8 degrees
    // between them.
    return std::fabs(Cosine(a, b)) > 0.975f;
}

bool hxSpheresOverlap(const SPHERE* a, const SPHERE* b) {
    const VECTOR d{b->x - a->x, b->y - a->y, b->z - a->z};
    const float radii = a->r + b->r;
    return radii > hxVectorLength(&d);
}
