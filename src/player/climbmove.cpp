/*
 * Moves a climbing body by one step; on land it tests where the step would lead instead of simply
 * adding the speed to the position. Land is gathered once around the target point, and the query
 * sphere is then placed at different centres and tested against that one list: for obstacles, for
 * a floor below, for a wall to hold, and last for a floor above. Each stage can end the call, so
 * their order decides which finding wins. The ground flags are cleared before the land tests and
 * set again only when a wall is held, so an early return leaves the body without ground.
 */
#include "player/climbmove.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/hitquery.h"
#include "collision/landcollision.h"
#include "lib3d/matrix.h"
#include "player/landstep.h"
#include "player/landvec.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>

using namespace landvec;

namespace {

constexpr float kClimbRadiusScale = 0.75f;
constexpr float kCeilingY = -0.86f;  // a contact facing further down is an overhang
constexpr float FloorY = 0.86f;      // one facing further up is a floor
constexpr float kWallTopY = 0.71f;   // wall contacts face less up than this
// For unit vectors this is about the cosine of 75 degrees: a wall normal tilted further than that
// from the body's up axis is refused.
constexpr float kFacingDot = 0.259f; // a wall must face the body at least this much
constexpr float kOverhangPush = 0.5f;
constexpr float kWallOffset = 0.3f;
constexpr float kHoldDistance = 0.3f; // a climber closer than this to its hold stays in place
constexpr float kVerticalSpeed = 0.01f;
constexpr uint32_t kNoClimb = LandSlideWall | LandNoGrip;

// The object contact of the movement step: the player pushes into a pushing shape.
bool ObjectPush(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    constexpr uint16_t both = CollisionPushed | CollisionSide;
    if (info == nullptr || (info->flags & both) != both || (work->flags & CollisionWorkDamaged)) return false;
    const CollisionInfo* p = info->lastPartner;
    const int16_t j = info->lastPartnerShape;
    // The partner's shape index is checked against its own array before use, and a shape whose low
    // three push bits are all zero does not count.
    return p != nullptr && p->shapes != nullptr && j >= 0 && j < p->shapeCount &&
           (p->shapes[j].push & 7) != 0;
}

// Sweeps every entry of the land collision list from the query's centre and reports the first contact
// that faces up as a floor: the query's normal := (up x, its y, up z).
bool ReportFloor(LandSphereQuery* q, const VECTOR& up) {
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        if (!CollideSphereLandObject(q, LandCollisionList.entries[i].object)) continue;
        for (int32_t k = 0; k < q->contactCount; ++k) {
            const float y = q->contacts[k].normal.y;
            if (y >= FloorY) {
                q->normal = {up.x, y, up.z};
                return true;
            }
        }
    }
    return false;
}

} // namespace

int32_t PlayerClimbMove(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    LandSphereQuery* q = player->groundInfo;
    if (q == nullptr) return 0;
    VECTOR up{0.0f, 1.0f, 0.0f};
    LocalToWorldVector(work, &up);
    const float h = player->params.height;
    int32_t result = 0;

    // Carries the body along with moving ground first, so the sweeps start from the carried
    // position.
    if (const TaskWork3Block* r = MovingLandRecord(player->groundEntry, 0))
        work->position = Add(work->position, VECTOR{r->words[4].f, r->words[5].f, r->words[6].f});

    if (ObjectPush(work)) {
        VECTOR push{};
        CalcHitPushVector(work, &push);
        // Only a push against the motion stops it, and only horizontally, so speed.y survives. The
        // result is set even when the push does not oppose the motion.
        if (Dot(push, Unit(motion->speed)) < 0.0f) {
            motion->speed.x = 0.0f;
            motion->speed.z = 0.0f;
        }
        result = player->localSpeed.x >= player->params.jogSpeed ? 2 : 1;
    }

    constexpr uint16_t grounded = kTaskWorkGroundMask;
    // On an object the land tests are skipped: the horizontal speed is added directly and the
    // height stays as it is.
    if (work->flags & kTaskWorkOnObject) {
        work->flags &= static_cast<uint16_t>(~grounded);
        work->position.x += motion->speed.x;
        work->position.z += motion->speed.z;
        return result;
    }
    work->flags &= static_cast<uint16_t>(~grounded);
    q->radius = h * kClimbRadiusScale;
    q->up = up;
    q->angX = work->angle.x;
    q->angZ = work->angle.z;
    q->motion = motion->speed;
    const VECTOR ahead = Add(work->position, motion->speed);
    // Lifting the centre by one radius along up puts the sphere's underside at the target point:
    // with height 4 the radius is 3 and the centre lies 3 out.
    q->centre = Add(ahead, Scale(up, q->radius));
    GatherLandPolygons(q);

    // Overhangs and faces behind the body stop the move.
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if (!CollideSphereLandObject(q, e.object)) continue;
        if (e.flags & kNoClimb) return result;
        for (int32_t k = 0; k < q->contactCount; ++k) {
            const VECTOR& n = q->contacts[k].normal;
            // With up (1, 0, 0), a normal (0.1, 0, 0.995) gives a dot product of 0.1 and blocks,
            // while (0.8, 0.6, 0) gives 0.8 and passes. Floors are exempt here because the sweeps
            // below report them.
            if (n.y < kCeilingY || (n.y < FloorY && Dot(up, n) <= kFacingDot)) {
                if (!GetPlayerAnalog(work, nullptr, nullptr))
                    work->position = Add(work->position, Scale(n, kOverhangPush));
                return result;
            }
        }
    }

    if (motion->speed.y < -kVerticalSpeed) {
        // With up (1, 0, 0) and height 4 the centre moves 1 out from the wall and 2 down.
        q->centre = Add(ahead, Scale(VECTOR{0.25f * up.x, 0.25f * up.y - 0.5f, 0.25f * up.z}, h));
        if (ReportFloor(q, up)) return result;
    }

    q->centre = Add(ahead, Scale(up, kWallOffset));
    int32_t taken = -1;
    LandContact best{};
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if ((e.flags & kNoClimb) || !CollideSphereLandObject(q, e.object)) continue;
        for (int32_t k = 0; k < q->contactCount; ++k) {
            const LandContact& c = q->contacts[k];
            if (!(c.normal.y >= kCeilingY && c.normal.y < kWallTopY && Dot(up, c.normal) > kFacingDot))
                continue;
            // The first usable contact is taken. A later one replaces it if its plane point lies
            // level or further out along up; if the points coincide, the normal that differs more
            // from up wins, so the body turns onto the new face at a corner.
            bool take = taken < 0;
            if (!take) {
                const VECTOR d = Sub(c.planePoint, best.planePoint);
                if (Length(d) >= 0.0001f)
                    take = Dot(d, up) >= 0.0f;
                else
                    take = Dot(Sub(up, c.normal), Sub(up, c.normal)) >
                           Dot(Sub(up, best.normal), Sub(up, best.normal));
            }
            if (take) {
                taken = i;
                best = c;
            }
        }
    }

    if (taken < 0) {
        if (motion->speed.y > kVerticalSpeed) {
            // Mirrors the downward probe: 1 into the wall and 2 up for height 4. The outcome
            // travels only through the query's normal.
            q->centre = Add(ahead, Scale(VECTOR{-0.25f * up.x, 0.25f * up.y + 0.5f, -0.25f * up.z}, h));
            ReportFloor(q, up);
        }
        return result;
    }

    const LandListEntry& e = LandCollisionList.entries[taken];
    // The new up axis lies halfway between the old one and the wall normal, so a change of surface
    // is spread over several calls: up (1, 0, 0) and normal (0.6, 0, 0.8) give about (0.894, 0,
    // 0.447).
    VECTOR m = Unit(Add(up, best.normal));
    if (IsNull(m)) m = {1.0f, 0.0f, 0.0f};
    int32_t ax = 0, az = 0;
    DirectionToAngles(m.x, m.y, m.z, &ax, &az);
    MATRIX turn;
    hxUnitMatrix(&turn);
    if (az) hxRotateZ(&turn, az);
    if (ax) hxRotateX(&turn, ax);
    const VECTOR forwardAxis{1.0f, 0.0f, 0.0f};
    VECTOR f{};
    hxTransformVector(&turn, &forwardAxis, &f);
    VECTOR k{0.0f, 1.0f, 0.0f};
    // Finds the direction at right angles to m that climbs most steeply: m = (0.8, 0.6, 0) gives s
    // = 1.067 and k = (-0.6, 0.8, 0). When m is almost level, the division is avoided and k stays
    // straight up.
    if (m.y * m.y >= 0.0001f) {
        const float s = (m.x * m.x + m.z * m.z) / m.y;
        k = m.y > 0.0f ? VECTOR{-m.x, s, -m.z} : VECTOR{m.x, -s, m.z};
        k = Unit(k);
    }
    const VECTOR c = Cross(f, k);
    int32_t heading;
    if (Length(c) < 0.01f) {
        heading = Dot(f, k) > 0.0f ? 0 : 0x8000;
    } else {
        // The clamp keeps rounding from pushing the dot product outside the range of acos, which
        // would yield NaN.
        heading = ToAngle16(std::acos(std::fmax(-1.0f, std::fmin(1.0f, Dot(f, k)))));
        // Headings turn left-handed about the up axis (heading a faces (cos a, 0, sin a)), so the angle
        // from f to k about m is negative where f x k points along m.
        if (Dot(m, Unit(c)) > 0.0f) heading = -heading;
    }
    work->angle = {ax & 0xFFFF, heading & 0xFFFF, az & 0xFFFF};
    // These copies are stored before the moving land's rotation is added to work->angle below.
    motion->words[kMotionWordAngleX].i = ax;
    motion->words[kMotionWordAngleZ].i = az;

    VECTOR centre = best.planePoint;
    if (const TaskWork3Block* r = MovingLandRecord(e.task, 0)) {
        centre = Add(centre, VECTOR{r->words[4].f, r->words[5].f, r->words[6].f});
        work->angle.x = (work->angle.x + r->words[1].i) & 0xFFFF;
        work->angle.y = (work->angle.y + r->words[2].i) & 0xFFFF;
        work->angle.z = (work->angle.z + r->words[3].i) & 0xFFFF;
    }
    player->groundEntry = e.task;
    // A small step leaves the position untouched and drops the speed; a larger one moves the body
    // straight onto the wall's plane point and keeps the speed.
    if (Length(Sub(work->position, centre)) < kHoldDistance) {
        player->localSpeed = {0.0f, 0.0f, 0.0f};
        motion->speed = {0.0f, 0.0f, 0.0f};
    } else {
        work->position = centre;
    }
    q->motion = {0.0f, 0.0f, 0.0f};
    work->flags |= kTaskWorkOnGround;
    player->contactEntry = e.object;
    return result;
}
