/*
 * Moves a character down a steep course whose running surface faces +x, and keeps it inside the
 * course's bounds. UpdatePlayerLocalSpeedConfined derives player->localSpeed from the world speed
 * and then clamps the position; PlayerMoveStepSlide reads that local speed to decide on landings
 * and to grade impacts. The move step sweeps one sphere through the gathered land objects,
 * carrying its centre and remaining motion in player->groundInfo from one contact to the next. The
 * ground flags are cleared and set again in each step that reaches the land test.
 */
#include "player/slidecourse.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/hitquery.h"
#include "collision/landcollision.h"
#include "player/landstep.h"
#include "player/landvec.h"
#include "player/playerframe.h"
#include "player/playerwork.h"
#include "task.h"

#include <algorithm>
#include <cmath>

using namespace landvec;

namespace {

constexpr float Drift = 0.001f;
// 0x2C00 is 61.875 degrees where 0x10000 is a full turn. The tests compare with GroundTilt + 1, so
// the limit itself still counts.
constexpr int32_t GroundTilt = 0x2C00; // contacts within it of +x are the running surface
constexpr int32_t TiltStep = 4096;
// A squared distance: corrections of 0.01 units or less are dropped, which keeps a resting
// character from jittering.
constexpr float kMoveEpsilonSq = 0.0001f;
constexpr float kProbeScale = 0.5f;

// The course's bounds by height: the upper chute, the narrowing funnel and the lower chute.
constexpr float kChuteTop = -18400.0f;
constexpr float kFunnelBottom = -18845.0f;
constexpr float kCourseBottom = -19000.0f;
constexpr float kChuteHalfWidth = 160.0f;
constexpr float kLowerHalfWidth = 110.0f;
constexpr float kFunnelHeight = 445.0f;
constexpr float kFunnelNarrowing = 50.0f;
constexpr float kFunnelShift = 140.0f;
constexpr float kChuteMinX = -20.0f;
constexpr float kLowerMinX = 115.0f;
constexpr float kCourseMaxX = 300.0f;

// True only when the contact was both a push and a side hit, the work is not damaged, and the
// partner's shape has one of its low three push bits set. The shape index is checked against the
// partner's count before it is used.
bool ObjectPush(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    constexpr uint16_t both = CollisionPushed | CollisionSide;
    if (info == nullptr || (info->flags & both) != both || (work->flags & CollisionWorkDamaged)) return false;
    const CollisionInfo* p = info->lastPartner;
    const int16_t j = info->lastPartnerShape;
    return p != nullptr && p->shapes != nullptr && j >= 0 && j < p->shapeCount &&
           (p->shapes[j].push & 7) != 0;
}

} // namespace

void UpdatePlayerLocalSpeedConfined(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    VECTOR v = motion->speed;
    WorldToLocalVector(work, &v);
    if (std::fabs(v.x) <= Drift) v.x = 0.0f;
    if (std::fabs(v.y) <= Drift) v.y = 0.0f;
    if (std::fabs(v.z) <= Drift) v.z = 0.0f;
    if (work->flags & kTaskWorkOnGround) v.y = 0.0f;
    player->localSpeed = v;

    VECTOR& p = work->position;
    if (p.y <= kCourseBottom) return;
    float half, minX;
    if (p.y > kChuteTop) {
        half = kChuteHalfWidth;
        minX = kChuteMinX;
    } else if (p.y > kFunnelBottom) {
        const float depth = kChuteTop - p.y;
        half = depth * kFunnelNarrowing / kFunnelHeight + kChuteHalfWidth;
        // The lower x bound slides with the depth below the chute's top: 222.5 units down it is
        // 222.5 * 140 / 445 - 20 = 50.
        minX = depth * kFunnelShift / kFunnelHeight + kChuteMinX;
    } else {
        half = kLowerHalfWidth;
        minX = kLowerMinX;
    }
    // Only the position is held back; the speed and the local speed stored above stay as they
    // were.
    p.z = std::clamp(p.z, -half, half);
    p.x = std::min(std::max(p.x, minX), kCourseMaxX);
}

int32_t PlayerMoveStepSlide(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    LandSphereQuery* q = player->groundInfo;
    const PhysicsParams& params = player->params;
    int32_t result = 0;
    if (ObjectPush(work)) {
        VECTOR push{};
        CalcHitPushVector(work, &push);
        // A negative dot product means the character is moving against the push. Only then is the
        // horizontal speed stopped, so moving away from the object stays possible.
        if (Dot(push, Unit(motion->speed)) < 0.0f) {
            motion->speed.x = 0.0f;
            motion->speed.z = 0.0f;
        }
        result = player->localSpeed.x >= params.jogSpeed ? 2 : 1;
    }
    constexpr uint16_t grounded = kTaskWorkGroundMask;
    // On an object the land is not searched: only x and z advance, and height is left alone.
    if (work->flags & kTaskWorkOnObject) {
        work->flags &= static_cast<uint16_t>(~grounded);
        work->position.x += motion->speed.x;
        work->position.z += motion->speed.z;
        return result;
    }
    if (q == nullptr) return result;
    // Taken before the flags are cleared, because the landing test in the loop needs to know how
    // this step began.
    const uint16_t start = work->flags;
    const bool startedOnGround = (start & grounded) != 0;
    work->flags &= static_cast<uint16_t>(~grounded);

    VECTOR up{0.0f, 1.0f, 0.0f};
    LocalToWorldVector(work, &up);
    q->up = up;
    q->angX = work->angle.x;
    q->angZ = work->angle.z;
    const float half = params.height * 0.5f;
    VECTOR centreOffset{0.0f, half, 0.0f};
    // The probe starts below the body's centre by half of landProbeSize, so it can meet a surface
    // slightly under the feet. With height 10 and probe size 2 the offsets are 5 and 4. Positions
    // are later recovered with centreOffset, not this one.
    VECTOR probeOffset{0.0f, half - params.landProbeSize * kProbeScale, 0.0f};
    LocalToWorldVector(work, &centreOffset);
    LocalToWorldVector(work, &probeOffset);
    q->radius = half;
    q->centre = Add(work->position, probeOffset);
    q->motion = motion->speed;
    GatherLandPolygons(q);

    const VECTOR plusX{1.0f, 0.0f, 0.0f};
    bool ground = false;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if (!CollideSphereLandObject(q, e.object)) continue;
        const bool groundAngle = GetAngleBetweenVectors(&plusX, &q->normal, nullptr) < GroundTilt + 1;
        // A character that began on the ground and is now rising is not landed again, so a jump
        // can leave the surface; such a contact is skipped altogether.
        if (groundAngle && (player->localSpeed.y <= 0.0f || !startedOnGround)) {
            ground = true;
            const VECTOR& n = q->normal;
            if (motion->speed.x != 0.0f || motion->speed.z != 0.0f) {
                // The clamp keeps a normal component that rounding pushed past 1 from turning asin
                // into NaN.
                const int32_t x = ToAngle16(std::asin(std::clamp(n.z, -1.0f, 1.0f)));
                const int32_t w = -ToAngle16(std::asin(std::clamp(n.x, -1.0f, 1.0f)));
                if (n.y < 0.0f) {
                    // For a normal that points downward the half turn can go on either axis. The
                    // one nearer to the current angles takes it, so the body does not swing round
                    // the long way.
                    if (DiffAngleAbs(work->angle.x, 0x8000 - x) < DiffAngleAbs(work->angle.z, 0x8000 - w)) {
                        q->angX = 0x8000 - x;
                        q->angZ = w;
                    } else {
                        q->angX = x;
                        q->angZ = 0x8000 - w;
                    }
                }
            }
            work->angle.x = AdjustAngle(work->angle.x, q->angX, TiltStep);
            work->angle.z = AdjustAngle(work->angle.z, q->angZ, TiltStep);
            // The target angles are stored here, not the stepped ones now in work->angle.
            motion->words[kMotionWordAngleX].i = q->angX;
            motion->words[kMotionWordAngleZ].i = q->angZ;
            q->centre = Add(q->hitCentre, q->slideRemain);
            if (e.task != nullptr) {
                player->groundEntry = e.task;
                // Runs before newPos is worked out, so a change it makes to q->centre is carried
                // into the position.
                PlayerRideLandObject(work, player, q, centreOffset);
            }
            const VECTOR newPos = Sub(q->centre, centreOffset);
            const VECTOR d = Sub(newPos, work->position);
            if (Dot(d, d) > kMoveEpsilonSq) work->position = newPos;
            // The remaining slide is already in q->centre, so later entries are tested without
            // further motion.
            q->motion = {0.0f, 0.0f, 0.0f};
            work->flags |= kTaskWorkOnGround;
        } else if (!groundAngle) {
            const VECTOR d = Neg(motion->speed);
            // A zero speed has no direction to normalise. Otherwise the impact counts when the
            // reversed speed lies within GroundTilt of the wall's normal, so a glancing touch
            // leaves result unchanged.
            if (!IsNull(d)) {
                const VECTOR u = Unit(d);
                if (GetAngleBetweenVectors(&u, &q->normal, nullptr) < GroundTilt + 1)
                    result = player->localSpeed.x >= params.dashSpeed ? 2 : 1;
            }
            q->centre = q->hitCentre;
            work->position = Sub(q->hitCentre, centreOffset);
            q->motion = q->slideRemain;
        }
    }
    // After a ground contact the loop has already placed the character with its motion included,
    // and adding the speed would count it twice.
    if (!ground) work->position = Add(work->position, motion->speed);
    return result;
}
