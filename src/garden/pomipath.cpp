/*
 * Settles a moved creature's height and notes the water level for its movement. al_creatureground
 * picks the method by moveMode: the general land physics, a sampled height profile, or
 * al_pathfollow, which keeps to a strip between two rails. The follower remembers its place in the
 * creature's pathPos, searches for the segment from there, lands the creature on one of the
 * segment's two triangles and may set the next target. The profile and the course number are
 * shared, so a change reaches every creature that uses them.
 */
#include "garden/pomipath.h"

#include "content/pomicourses.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/pomitask.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kWaterQM = -0.6f;
constexpr float kWaterOther = -0.0f;
constexpr float kNoGardenWater = -10000.0f;
// Clears the bits 0x5F00 of the move flags before each ground test and keeps the rest.
constexpr uint16_t kKeptFlags = 0xA0FF;
constexpr uint16_t kLandKeep = 0xFBFB;
constexpr float kProfileHalf = 200.0f;
constexpr float kProfileBottom = -100.0f;
constexpr float kProfileStep = 0.04f;
constexpr float kSteepY = 0.6f;

// Borrowed from the caller and not copied, so the samples must stay alive while they are in use.
const uint16_t* g_profile = nullptr;
int32_t g_profileCount = 0;
int32_t g_coursePath = 0;

float Sample(int32_t i) {
    // Having no profile, or an index past either end, reads as -100, the same as a raw 0. A raw
    // 2500 gives 0, and the top two bits of a sample are ignored.
    if (g_profile == nullptr || i < 0 || i >= g_profileCount) return kProfileBottom;
    return static_cast<float>(g_profile[i] & 0x3FFF) * kProfileStep + kProfileBottom;
}

VECTOR P(const CoursePoint& c) {
    return VECTOR{c.x, c.y, c.z};
}
// The y component of (a - o) x (b - o'), that is the sign of the turn in the XZ plane.
float Turn(const VECTOR& pos, const VECTOR& from, const VECTOR& to) {
    // Zero on the line and negative on the +x side of a line running towards +z: from (0, 0) to
    // (0, 1), a point at x = 1 gives -1.
    const float ax = pos.x - from.x, az = pos.z - from.z;
    const float bx = to.x - from.x, bz = to.z - from.z;
    return az * bx - ax * bz;
}
VECTOR Cross(const VECTOR& a, const VECTOR& b) {
    return VECTOR{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return VECTOR{a.x - b.x, a.y - b.y, a.z - b.z};
}
VECTOR Unit(const VECTOR& v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0.0f ? VECTOR{v.x / l, v.y / l, v.z / l} : v;
}
// Moves x and z onto the nearest point of the line a..b.
void ClampTo(VECTOR* pos, const VECTOR& a, const VECTOR& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float len2 = dx * dx + dz * dz;
    if (len2 <= 0.0f) return;
    // Limited to the ends of the segment: with a = (0, 0), b = (10, 0) and a point at (12, 3), t
    // is 1.2, cut to 1, and the point moves to (10, 0). The height is left alone.
    const float t = std::clamp(((pos->x - a.x) * dx + (pos->z - a.z) * dz) / len2, 0.0f, 1.0f);
    pos->x = a.x + dx * t;
    pos->z = a.z + dz * t;
}
float LineDist(const VECTOR& p, const VECTOR& a, const VECTOR& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float len = std::sqrt(dx * dx + dz * dz);
    // When a and b coincide there is no line to measure to, so the distance to the point a is
    // used.
    if (len <= 0.0f) return std::sqrt((p.x - a.x) * (p.x - a.x) + (p.z - a.z) * (p.z - a.z));
    return std::fabs((p.x - a.x) * dz - (p.z - a.z) * dx) / len;
}
bool InTriangle(const VECTOR& p, const VECTOR& a, const VECTOR& b, const VECTOR& c) {
    const float t0 = Turn(p, a, b), t1 = Turn(p, b, c), t2 = Turn(p, c, a);
    // Either winding is accepted and an edge counts as inside.
    return (t0 >= 0.0f && t1 >= 0.0f && t2 >= 0.0f) || (t0 <= 0.0f && t1 <= 0.0f && t2 <= 0.0f);
}

// Lands the creature on the triangle's plane (point a, normal n) when it lies inside and the ground is
// above it.
void LandOnTriangle(PomiWork* w, GardenMoveWork* m, const VECTOR& a, const VECTOR& b, const VECTOR& c,
                    const VECTOR& rawNormal, float bounce) {
    VECTOR& pos = w->head.position;
    if (!InTriangle(pos, a, b, c)) return;
    VECTOR n = Unit(rawNormal);
    // Turned upwards, so the caller's corner order does not matter and n.y can be compared with
    // kSteepY.
    if (n.y < 0.0f) n = VECTOR{-n.x, -n.y, -n.z};
    // Stored for whichever triangle the creature is over, even when the tests below leave its
    // height alone.
    w->pathPlane[0] = a.x;
    w->pathPlane[1] = a.y;
    w->pathPlane[2] = a.z;
    w->pathPlane[3] = n.x;
    w->pathPlane[4] = n.y;
    w->pathPlane[5] = n.z;
    if ((w->flags & kPathClampToRails) == 0 || m == nullptr || n.y == 0.0f) return;
    // Height of the plane at the creature's x and z. With a at the origin and n = (0.6, 0.8, 0), x
    // = 4 gives -3. A zero n.y was turned away above because it is the divisor.
    const float ground = a.y - (n.x * (pos.x - a.x) + n.z * (pos.z - a.z)) / n.y;
    if (!(ground > pos.y)) return;
    const bool bounceMode = (m->flags & kMoveBounce) != 0;
    if (!bounceMode) {
        m->velocity.x *= m->groundFriction;
        m->velocity.y *= m->groundFriction;
        m->velocity.z *= m->groundFriction;
    }
    m->flags = static_cast<uint16_t>((m->flags & kLandKeep) | kMoveOnGround);
    // bounce is negative, so a fall turns into a rise: -2 with -0.5 becomes 1.
    if (m->velocity.y < 0.0f) m->velocity.y *= bounce;
    pos.y = ground;
    // Below 0.6 the slope is steeper than about 53 degrees. Steep replaces on-ground, so this has
    // to follow the line that sets on-ground.
    if (n.y < kSteepY) m->flags = static_cast<uint16_t>((m->flags & ~kMoveOnGround) | kMoveSteep);
}

void SetWater(GardenMoveWork* m) {
    if (m != nullptr) m->waterLevel = al_waterlevel();
}

} // namespace

float al_waterlevel() {
    switch (al_getstage()) {
    case kGardenStageQM:
        return kWaterQM;
    case kGardenStageFK:
    case kGardenStageJD:
        return kWaterOther;
    default:
        return kNoGardenWater;
    }
}

void al_groundcheck(Task* task) {
    GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr || (m->flags & kMoveResting) != 0) return;
    m->flags &= kKeptFlags;
    al_objectphysics(task);
    SetWater(m);
}

int32_t al_creatureground(Task* task) {
    GardenMoveWork* m = al_getmovework(task);
    PomiWork* w = al_getpomiwork(task);
    if (m == nullptr || w == nullptr || (m->flags & kMoveResting) != 0) return 0;
    m->flags &= kKeptFlags;
    switch (w->moveMode) {
    case kGroundByLand:
        al_objectphysics(task);
        break;
    case kGroundByProfile: {
        float out[3] = {};
        al_heightprofile(w->head.position.x, w->head.position.z, out);
        // The only case that returns 1. A creature above the profile is not moved, and the path
        // follower's own result is not passed on.
        if (w->head.position.y < out[1]) {
            w->head.flags |= kTaskWorkOnGround;
            m->flags |= kMoveOnGround;
            m->velocity.x *= m->groundFriction;
            m->velocity.z *= m->groundFriction;
            w->head.position.y = out[1];
            return 1;
        }
        break;
    }
    case kGroundByPath:
        if ((w->flags & kPathAlsoLand) != 0) al_objectphysics(task);
        al_pathfollow(task);
        break;
    default:
        break;
    }
    SetWater(m);
    return 0;
}

void al_setheightprofile(const uint16_t* samples, int32_t count) {
    g_profile = samples;
    g_profileCount = samples != nullptr ? count : 0;
}

void al_heightprofile(float x, float z, float* out) {
    const float cx = std::clamp(x, -kProfileHalf, kProfileHalf) + kProfileHalf;
    const float cz = std::clamp(z, -kProfileHalf, kProfileHalf) + kProfileHalf;
    // The index is the sum of both whole parts, so grid points along a diagonal share a sample. x
    // = -199.5 and z = -200 give index 0 and fx 0.5, halfway between samples 0 and 1. The highest
    // index read is 802.
    const auto i = static_cast<int32_t>(std::floor(cx)) + static_cast<int32_t>(std::floor(cz));
    const float e = Sample(i), f = Sample(i + 1), g = Sample(i + 2);
    const float fx = cx - std::floor(cx), fz = cz - std::floor(cz);
    out[1] = (f * fx + e * (1.0f - fx)) * (1.0f - fz) + fz * (g * fx + f * (1.0f - fx));
}

int32_t al_pathfollow(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    GardenMoveWork* m = al_getmovework(task);
    const CoursePath* path = PomiCoursePath(g_coursePath);
    if (w == nullptr || path == nullptr) return 0;
    const auto count = static_cast<int32_t>(path->count);
    const CoursePoint* ra = path->railA;
    const CoursePoint* rb = path->railB;
    VECTOR& pos = w->head.position;
    const auto start = static_cast<int32_t>(std::floor(w->pathPos));
    // Starts one segment behind the last place, so a creature can fall back one segment per call,
    // while the search forward has no such limit. A pathPos of 3.7 starts it at 2.
    int32_t k = w->pathPos < 1.0f ? 0 : start - 1;
    // The segment k lies between cross lines k and k + 1; the last cross line starts none.
    for (; k + 1 < count; ++k)
        if (Turn(pos, P(ra[k + 1]), P(rb[k + 1])) > 0.0f) break;
    // Past the last cross line nothing is changed: pathPos and the target stay as they were.
    if (k + 1 >= count) return 0;
    const VECTOR a0 = P(ra[k]), a1 = P(ra[k + 1]), b0 = P(rb[k]), b1 = P(rb[k + 1]);
    const bool clamp = (w->flags & kPathClampToRails) != 0;
    // The rail clamp comes before the landing test, since a point outside both triangles would
    // find no ground. The quad is split from a0 to b1; the half at rail A rebounds with half the
    // falling speed, the half at rail B with a tenth.
    if (Turn(pos, a0, a1) < 0.0f && clamp) ClampTo(&pos, a0, a1);
    LandOnTriangle(w, m, a0, b1, a1, Cross(Sub(b1, a0), Sub(a1, a0)), -0.5f);
    if (Turn(pos, b0, b1) > 0.0f && clamp) ClampTo(&pos, b0, b1);
    LandOnTriangle(w, m, a0, b0, b1, Cross(Sub(a0, b1), Sub(b0, b1)), -0.1f);
    // Compared with the segment at the start of this call, so a call that ends where it began
    // clears the flag.
    if (k + 1 == start + 1)
        w->flags &= ~kPathOffSegment;
    else
        w->flags |= kPathOffSegment;
    const float da = LineDist(pos, a0, b0), db = LineDist(pos, a1, b1);
    // Share of the way between the cross lines: da 3 and db 1 give 0.75, so in segment 4 pathPos
    // becomes 4.75.
    float t = da + db > 0.0f ? da / (da + db) : 0.0f;
    if (t < 0.0f || t > 1.0f) t = t < 0.0f ? 0.0f : 1.0f;
    w->pathPos = static_cast<float>(k) + t;
    if ((w->flags & kPathAimAhead) != 0 && m != nullptr) {
        // Aims at the end of this segment or one cross line further, capped at the last one. A
        // pathLane of 0 is rail A, 1 is rail B.
        int32_t end = (w->flags & kPathAimSegmentEnd) != 0 ? k + 1 : k + 2;
        end = std::min(end, count - 1);
        const float lane = w->pathLane;
        m->target =
            VECTOR{(1.0f - lane) * ra[end].x + lane * rb[end].x, (1.0f - lane) * ra[end].y + lane * rb[end].y,
                   (1.0f - lane) * ra[end].z + lane * rb[end].z};
    }
    return 1;
}

void al_trianglenormal(const VECTOR* a, const VECTOR* b, const VECTOR* c, VECTOR* out) {
    *out = Cross(Sub(*b, *a), Sub(*c, *a));
}

// A number out of range is ignored and the old path stays in use.
void al_setcoursepath(int32_t n) {
    if (n >= 0 && n < kCoursePathCount) g_coursePath = n;
}
int32_t al_getcoursepath() {
    return g_coursePath;
}
