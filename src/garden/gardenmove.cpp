/*
 * Moves free objects in two steps that share one GardenMoveWork: al_moveobject turns acceleration
 * and gravity into velocity and position, and al_objectphysics probes the land around the new
 * position and corrects both. The contact flags left by the physics step are what al_moveobject
 * reads on its next call to decide whether the object may come to rest. Once kMoveResting is set
 * the physics step does nothing until al_moveobject clears it. The remaining functions set single
 * fields of the record or turn the object toward its target or a player. Speeds are per call, not
 * per second.
 */
#include "garden/gardenmove.h"

#include "angleutil.h"
#include "collision/hitquery.h"
#include "collision/landcollision.h"
#include "collision/landprobe.h"
#include "collision/shadow.h"
#include "gameheap.h"
#include "lib3d/geometry.h"
#include "player/playercontrol.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kMoveModeStart = 256;
constexpr float kRestSpeed = 0.01f;
constexpr float kListRadius = 1.0f;
constexpr float kProbeStart = 1000000.0f;
// For a normal of length 1 this is a slope of about 39 degrees; steeper ground reflects a bouncing
// object along its normal.
constexpr float kFlatGround = 0.78f;
constexpr float kFacing = 0.2f;
constexpr float kBehindReach = 8.0f;
constexpr float kPushShare = 0.95f;
// The heading must point into the wall by about 4 degrees or more, so an object sliding along a
// wall does not count as blocked.
constexpr float kHeadingBlock = -0.0707f;
constexpr float kAngleScale = 65536.0f / 6.283184f;

float Dot(const VECTOR& a, const VECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
float Axis(const VECTOR& v, int32_t axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Unlike al_angleto the result is not masked, so headings toward -x come out negative.
int32_t HeadingTo(const VECTOR& from, const VECTOR& to) {
    return static_cast<int32_t>(std::atan2(to.x - from.x, to.z - from.z) * kAngleScale);
}

void ResetProbe(GardenMoveWork* m) {
    for (int32_t d = 0; d < kProbeDirections; ++d) {
        m->probe[d] = m->probeInit[d];
        // Keep takes the first crossing unconditionally only while hit is 0. The coordinate starts
        // far out on the direction's own side, so a direction without a crossing reads as very
        // distant.
        m->probe[d].hit = 0;
        m->probe[d].coordinate = (d % 2 == 0) ? -kProbeStart : kProbeStart;
    }
}

// Keeps the crossing nearest to the probe centre along the direction's axis.
void Keep(LandProbe* p, const LandProbeHit& h, uint32_t entryFlags, float centre) {
    // With the centre at 10, a crossing at 9 replaces one at 4. On a tie the earlier one stays.
    if (p->hit != 0 && std::fabs(h.coordinate - centre) >= std::fabs(p->coordinate - centre)) return;
    p->hit = h.hit;
    p->polygon = entryFlags;
    p->slopeX = h.angleX;
    p->slopeZ = h.angleZ;
    p->coordinate = h.coordinate;
    p->normal = h.normal;
}

// The largest absolute scale keeps the radius test wide enough for uneven or mirrored objects.
float LargestScale(const OBJECT* o) {
    return std::max({std::fabs(o->scl.x), std::fabs(o->scl.y), std::fabs(o->scl.z)});
}

// Fills probe, probePos and waterLevel for Ground and Walls, which read nothing else about the
// land. Results of the previous call are wiped first, including the water flag.
void Probe(GardenMoveWork* m, const VECTOR& pos) {
    m->flags &= static_cast<uint16_t>(~kMoveInWater);
    m->probePos = VECTOR{pos.x, pos.y + m->probeHeight, pos.z};
    ResetProbe(m);
    m->waterLevel = kNoWater;
    MakeLandCollisionList(m->probePos.x, m->probePos.y, m->probePos.z, kListRadius);
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        OBJECT* o = e.object;
        if (o == nullptr) continue;
        // An entry with a task is skipped when the probe point is farther from the object than its
        // scaled radius: radius 5 at scale (1, 2, 1) reaches 10. Entries without a task go
        // straight to the probe.
        if (e.task != nullptr) {
            const float reach = o->model != nullptr ? o->model->radius * LargestScale(o) : 0.0f;
            const VECTOR d{o->pos.x - m->probePos.x, o->pos.y - m->probePos.y, o->pos.z - m->probePos.z};
            if (std::sqrt(Dot(d, d)) > reach) continue;
        }
        LandSixQuery q{};
        q.point = m->probePos;
        if (ProbeLandObject6Dir(&q, o) == 0) continue;
        const bool water = (e.flags & kLandWaterFlags) != 0;
        for (int32_t d = 0; d < kProbeDirections; ++d) {
            const LandProbeHit& h = q.side[d];
            if (h.hit == 0) continue;
            if (water && d == kProbePlusX) continue;
            // Water above or below the centre becomes a level instead of ground or ceiling, so
            // objects sink through its surface. The flag is set in both cases; only comparing
            // waterLevel with a height tells whether a point is submerged. With several surfaces
            // the last one found stays.
            if (water && (d == kProbeGround || d == kProbeCeiling)) {
                m->waterLevel = h.coordinate;
                m->flags |= kMoveInWater;
                continue;
            }
            // Directions come in pairs per axis, so d / 2 gives 0 for x, 1 for y and 2 for z.
            Keep(&m->probe[d], h, e.flags, Axis(m->probePos, d / 2));
        }
    }
}

void Ground(GardenMoveWork* m, TaskWork* w) {
    m->flags &= static_cast<uint16_t>(~kMoveOnGround);
    const LandProbe& g = m->probe[kProbeGround];
    if (g.hit == 0) return;
    // With the defaults, probeHeight 3 and bottomOffset -3 cancel and the bottom is the position
    // itself.
    const float bottom = w->position.y + m->probeHeight + m->bottomOffset;
    const VECTOR& n = g.normal;
    // Ground counts only once the bottom has sunk below it; a bottom exactly level with it is no
    // contact. A surface whose normal points down is ignored.
    if (!(g.coordinate > bottom) || n.y < 0.0f) return;
    w->position.y += g.coordinate - bottom;
    VECTOR& v = m->velocity;
    if ((m->flags & kMoveBounce) != 0 && n.y <= kFlatGround) {
        // For a unit normal the speed along it is multiplied by 1 - 2 * groundBounce. At 0.5 it
        // would vanish; the default 0.9 gives -0.8, so an object hitting at 2.0 leaves at 1.6.
        const float k = -2.0f * m->groundBounce * Dot(v, n);
        v.x += n.x * k;
        v.y += n.y * k;
        v.z += n.z * k;
    } else {
        v.y *= 1.0f - 2.0f * m->groundBounce;
    }
    // Tested before the flag is cleared below, so a bouncing contact keeps its full sideways
    // speed. Otherwise the default 0.8 brings a sideways speed of 0.1 under the rest limit of 0.01
    // after eleven contacts.
    if ((m->flags & kMoveBounce) == 0) {
        v.x *= m->groundFriction;
        v.z *= m->groundFriction;
    }
    // kMoveBounce lasts for one ground contact and has to be set again for the next.
    m->flags = static_cast<uint16_t>((m->flags & ~kMoveBounce) | kMoveOnGround);
    w->flags |= kTaskWorkOnGround;
}

void Walls(GardenMoveWork* m, TaskWork* w) {
    m->flags &= static_cast<uint16_t>(~(kMoveAtWall | kMoveWallAhead));
    constexpr int32_t kSides[4] = {kProbeMinusX, kProbePlusX, kProbeMinusZ, kProbePlusZ};
    const float h = static_cast<float>(w->angle.y & 0xFFFF) * (6.283184f / 65536.0f);
    const VECTOR facing{std::sin(h), 0.0f, std::cos(h)};
    // All four sides are measured from the same probePos, which neither the ground lift nor an
    // earlier side's push updates, so the pushes of several walls add up.
    for (int32_t side : kSides) {
        const LandProbe& p = m->probe[side];
        if (p.hit == 0) continue;
        const float sign = side % 2 == 0 ? -1.0f : 1.0f;
        const VECTOR d = side < kProbeMinusZ ? VECTOR{sign, 0.0f, 0.0f} : VECTOR{0.0f, 0.0f, sign};
        const VECTOR& n = p.normal;
        VECTOR wallPoint = m->probePos;
        if (side < kProbeMinusZ)
            wallPoint.x = p.coordinate;
        else
            wallPoint.z = p.coordinate;
        const float c = Dot(d, n);
        const PLANE plane{wallPoint, n};
        float push = 0.0f;
        // The wall faces the probe centre, so the object is pushed out until its side radius
        // clears the plane. At radius 2.2 and distance 1.2 the push is 1.0, of which 0.95 is
        // applied.
        if (c < -kFacing) {
            push = m->sideRadius - hxDistancePointPlane(&m->probePos, &plane, nullptr);
            if (push <= 0.0f) continue;
        } else if (c > kFacing) {
            // The wall's normal points away, so the centre is taken to be behind it and the push
            // covers the distance plus the radius: 1.0 gives 3.2. From 8 up the wall is left
            // alone, which stops far surfaces from pulling the object through them.
            push = hxDistancePointPlane(&m->probePos, &plane, nullptr) + m->sideRadius;
            if (!(push < kBehindReach)) continue;
        } else {
            // The surface lies almost along the probe axis and gives no usable push direction.
            continue;
        }
        w->position.x += n.x * kPushShare * push;
        w->position.z += n.z * kPushShare * push;
        m->flags |= kMoveAtWall;
        // wallPlane holds a point and a normal, and is current only while kMoveWallAhead is set.
        // If several walls qualify, the last side wins.
        if (Dot(n, facing) < kHeadingBlock) {
            m->wallPlane[0] = wallPoint.x;
            m->wallPlane[1] = wallPoint.y;
            m->wallPlane[2] = wallPoint.z;
            m->wallPlane[3] = n.x;
            m->wallPlane[4] = n.y;
            m->wallPlane[5] = n.z;
            m->flags |= kMoveWallAhead;
        }
        VECTOR& v = m->velocity;
        // Only motion into the wall is reflected; reflecting an object already leaving would send
        // it back in. With the default 0.8 a speed of 1.0 into the wall becomes 0.6 out of it.
        if (Dot(v, n) < 0.0f) {
            const float len = std::sqrt(Dot(n, n));
            const VECTOR u = len > 0.0f ? VECTOR{n.x / len, n.y / len, n.z / len} : VECTOR{1.0f, 0.0f, 0.0f};
            const float k = -2.0f * m->wallBounce * Dot(v, u);
            v.x += u.x * k;
            v.y += u.y * k;
            v.z += u.z * k;
        }
    }
}

const TaskWork* PlayerHead(int32_t n) {
    const Task* p = GetPlayerTask(n);
    return p != nullptr ? p->work : nullptr;
}

} // namespace

// The slot is reinterpreted without a check, so call this only on tasks whose motion work came
// from al_allocmovework.
GardenMoveWork* al_getmovework(const Task* task) {
    return task != nullptr ? reinterpret_cast<GardenMoveWork*>(task->motionWork) : nullptr;
}

GardenMoveWork* al_allocmovework(Task* task) {
    if (task == nullptr) return nullptr;
    // Allocated before the earlier record is freed, so a failure leaves the task as it was. Fields
    // not set below stay zero: the object has no gravity and may not rest until the caller says
    // so.
    auto* m = static_cast<GardenMoveWork*>(GameCalloc(1, sizeof(GardenMoveWork)));
    if (m == nullptr) return nullptr;
    m->mode = kMoveModeStart;
    m->probeHeight = 3.0f;
    m->size = 3.0f;
    m->sideRadius = 2.2f;
    m->bottomOffset = -3.0f;
    m->reach = 40.0f;
    m->wallBounce = 0.8f;
    m->groundBounce = 0.9f;
    m->spare = 0.2f;
    m->groundFriction = 0.8f;
    m->waterLevel = kNoWater;
    if (task->motionWork != nullptr) GameFree(task->motionWork);
    task->motionWork = reinterpret_cast<MotionWork*>(m);
    task->secondWorkKind = kSecondWorkMotion;
    return m;
}

void al_moveobject(Task* task) {
    GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr || task->work == nullptr) return;
    TaskWork* w = task->work;
    // A resting object takes no gravity: it would wake it every frame, and the ground holds it anyway.
    const bool resting = (m->flags & (kMoveMayRest | kMoveResting)) == (kMoveMayRest | kMoveResting);
    if (!resting) m->accel.y += m->gravity;
    m->velocity.x += m->accel.x;
    m->velocity.y += m->accel.y;
    m->velocity.z += m->accel.z;
    // Acceleration lasts for one call; a lasting push must be added again each time.
    m->accel = VECTOR{0.0f, 0.0f, 0.0f};
    if ((m->flags & kMoveMayRest) != 0) {
        if (resting) {
            // A resting object wakes when something pushes it or its speed passes kRestSpeed, so
            // giving it a velocity is enough to start it.
            if (IsCollisionPushed(w) == 0 && !(std::sqrt(Dot(m->velocity, m->velocity)) > kRestSpeed)) return;
            m->flags &= static_cast<uint16_t>(~kMoveResting);
            // Makes up for the gravity left out above while the object still counted as resting.
            m->velocity.y += m->gravity;
        } else if ((m->flags & kMoveOnGround) != 0 && (m->flags & kMoveAtWall) == 0) {
            // Only the sideways speed is tested, because ground contact and gravity keep changing
            // the vertical one. Returning before the move leaves the object where the last contact
            // put it.
            const float h = std::sqrt(m->velocity.x * m->velocity.x + m->velocity.z * m->velocity.z);
            if (h < kRestSpeed) {
                m->velocity = VECTOR{0.0f, 0.0f, 0.0f};
                m->flags |= kMoveResting;
                return;
            }
        }
    }
    w->position.x += m->velocity.x;
    w->position.y += m->velocity.y;
    w->position.z += m->velocity.z;
}

int32_t al_objectphysics(Task* task) {
    GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr || task->work == nullptr || (m->flags & kMoveResting) != 0) return 0;
    TaskWork* w = task->work;
    // Cleared after the resting check, so a resting object keeps its on-ground flags.
    w->flags &= static_cast<uint16_t>(~kTaskWorkOnGround);
    m->contact = 0;
    Probe(m, w->position);
    Ground(m, w);
    Walls(m, w);
    return 0;
}

void al_setvelocity(Task* task, const VECTOR* v) {
    if (GardenMoveWork* m = al_getmovework(task); m != nullptr && v != nullptr) m->velocity = *v;
}
void al_clearvelocity(Task* task) {
    if (GardenMoveWork* m = al_getmovework(task)) m->velocity = VECTOR{0.0f, 0.0f, 0.0f};
}
void al_clearaccel(Task* task) {
    if (GardenMoveWork* m = al_getmovework(task)) m->accel = VECTOR{0.0f, 0.0f, 0.0f};
}
// A resting object does not feel a new gravity until something else wakes it.
void al_setgravity(Task* task, float g) {
    if (GardenMoveWork* m = al_getmovework(task)) m->gravity = g;
}
void al_savepos(Task* task) {
    if (GardenMoveWork* m = al_getmovework(task); m != nullptr && task->work != nullptr)
        m->prevPos = task->work->position;
}
void al_settarget(Task* task, const VECTOR* pos) {
    if (GardenMoveWork* m = al_getmovework(task); m != nullptr && pos != nullptr) m->target = *pos;
}
float al_gettargetdist2(const Task* task) {
    const GardenMoveWork* m = al_getmovework(task);
    // Without a record the distance is 0, the same as having arrived, so callers that act on
    // arrival should check the record first.
    if (m == nullptr || task->work == nullptr) return 0.0f;
    const VECTOR& p = task->work->position;
    const VECTOR d{m->target.x - p.x, m->target.y - p.y, m->target.z - p.z};
    return Dot(d, d);
}
float al_gettargetdist(const Task* task) {
    return std::sqrt(al_gettargetdist2(task));
}
int32_t al_gettargetangle(const Task* task) {
    const GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr || task->work == nullptr) return 0;
    return HeadingTo(task->work->position, m->target);
}
// Returns the angle still left, or 0 both when facing the target and when there is no record.
// targetAngle is shared with al_turntoplayer, so it holds the result of whichever ran last.
int32_t al_turntotarget(Task* task, int32_t step) {
    GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr || task->work == nullptr) return 0;
    m->targetAngle = al_gettargetangle(task);
    task->work->angle.y = AdjustAngle(task->work->angle.y, m->targetAngle, step);
    return DiffAngleAbs(m->targetAngle, task->work->angle.y);
}
// Needs only a position, not a motion record; a missing player gives 0, which reads as standing on
// the player.
float al_getplayerdist2(const Task* task, int32_t n) {
    const TaskWork* p = PlayerHead(n);
    if (p == nullptr || task == nullptr || task->work == nullptr) return 0.0f;
    const VECTOR& a = task->work->position;
    const VECTOR d{p->position.x - a.x, p->position.y - a.y, p->position.z - a.z};
    return Dot(d, d);
}
int32_t al_getplayerangle(const Task* task, int32_t n) {
    const TaskWork* p = PlayerHead(n);
    if (p == nullptr || task == nullptr || task->work == nullptr) return 0;
    return HeadingTo(task->work->position, p->position);
}
int32_t al_turntoplayer(Task* task, int32_t step, int32_t n) {
    GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr || task->work == nullptr || PlayerHead(n) == nullptr) return 0;
    m->targetAngle = al_getplayerangle(task, n);
    task->work->angle.y = AdjustAngle(task->work->angle.y, m->targetAngle, step);
    return DiffAngleAbs(m->targetAngle, task->work->angle.y);
}
