/*
 * Moves a player for one frame through the nearby land polygons, handling landing, wall hits,
 * sliding and riding on moving objects. A first pass over the usable entries chooses a test order
 * and may cut the speed; a second sweeps the sphere through them in that order and sends a contact
 * down either the ground path or the wall path. Both paths pass their outcome on through the
 * shared LandSphereQuery, so later steps depend on what earlier ones left there. The free
 * functions at the end hold the rules for probe depth, tilt, riding and surface physics.
 */
#include "player/landmove.h"

#include "angleutil.h"
#include "collision/gravity.h"
#include "collision/landcollision.h"
#include "event/event.h"
#include "gamestate.h"
#include "player/landstep.h"
#include "player/landvec.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <algorithm>
#include <cmath>

using namespace landvec;

namespace {

// Angles are 16-bit units with 0x10000 for a full turn, so 0x2C00 is about 61.9 degrees, 0x1000 is
// 22.5, 0x4000 is 90 and 0x6000 is 135.
constexpr int32_t kSteepTilt = 0x2C00;      // beyond it a contact is steep (probed at the feet)
constexpr int32_t kHeadOnAngle = 0x1000;    // a wall within it of the move is hit head-on
constexpr int32_t kSlideAngle = 0x4000;     // walls beyond it of the move are not slid along
constexpr int32_t kBrudoGripAngle = 0x3400; // Brudo airborne grips walls within it
constexpr int32_t kHeadingFlip = 0x6000;    // a slide turning the heading further flips it
constexpr float kHeadOnCos = 0.98901594f;   // cos of 1536 units: a contact straight ahead
// Compared with the unnormalised motion, so it is a distance and not a cosine: at a dot of -0.25 a
// motion of 20 presses -5 and counts, while a motion of 10 presses -2.5 and does not.
constexpr float kDeepPress = -4.5f;         // a motion pressing this far into a wall hits it
constexpr float kHardHitSpeed = 15.0f;      // any wall hit on the ground at this speed stops
constexpr float kStickSpeed = 1.85f;        // below it a landing on a steep face does not hold
constexpr float kStickUpDot = -0.34f;       // gravity . up below it holds at any speed
constexpr float kPushOffDistance = 3.0f;
constexpr float kPushOffSpeed = 2.0f;
constexpr float kSnapDistance = 1.0f; // a still player closer than this to its snap keeps its place
constexpr float kMoveEpsilon = 0.0001f;
constexpr float kOkBackDot = -0.2f;     // a second ground behind the first one by more is refused
constexpr float kAheadDot = -0.4f;      // ground behind the forward axis by more is refused
constexpr float kSteepSpeedDot = 0.52f; // at jog speed, ground facing the velocity more is a wall
constexpr float kSlideAxisMin = 0.15f;
constexpr float SlideMin = 0.2f;
constexpr float kLedgeStick = 0.9f;
constexpr float kLedgeUpDot = 0.7f;
constexpr float ProbeRadius = 4.1f;
constexpr float kProbeRadiusFast = 5.1f;
constexpr float kDunmoProbeExtra = 0.3f;
constexpr int32_t kDunmoNoLandAction = 48;
constexpr int32_t kLoadProbePlayer = 5;

// World-space offsets from the player's position to the sphere centre. probeOffset is lower by the
// probe depth: with height 10 and depth 3 the centre sits 2 above the position and the radius of 5
// reaches 3 below it.
struct Frames {
    VECTOR centreOffset;
    VECTOR probeOffset;
};

// Into the world by the player's frame, or by the surface frame of the normal and the heading.
void ToWorld(const TaskWork* work, bool surface, const VECTOR& normal, VECTOR* v) {
    if (surface)
        SurfaceToWorldVector(&normal, v, work->angle.y);
    else
        LocalToWorldVector(work, v);
}

// Also overwrites up, angX and angZ in the query, so a call changes what later tilt tests compare
// against.
Frames BuildFrames(const TaskWork* work, const MotionWork* motion, const PlayerWork* player,
                   LandSphereQuery* q, bool surface, const VECTOR& normal) {
    Frames f{};
    BuildLandFrames(work, motion, player, q, surface, normal, &f.centreOffset, &f.probeOffset);
    return f;
}

// Sign convention for the whole file: negative means the vector points against gravity, so of two
// normals the one with the smaller value is the more upright.
float GravityDot(const VECTOR& v) {
    return Dot(GravityVector, v);
}

int32_t AngleOf(const VECTOR& a, const VECTOR& b) {
    return GetAngleBetweenVectors(&a, &b, nullptr);
}

bool StartedOnGround(uint16_t flags) {
    return (flags & kTaskWorkGroundMask) != 0;
}

// The direction of the line where two planes with these normals meet; null when they are parallel.
VECTOR PlaneLine(const VECTOR& a, const VECTOR& b) {
    return Unit(Cross(a, b));
}

// Keeps a slide from leaving the player facing backwards. With wanted 0 and a heading of 0x7000
// the difference exceeds 0x6000, so the heading becomes 0xF000, 22.5 degrees from wanted instead
// of 157.5. The wanted heading is then overwritten even without a flip, so the steering does not
// pull back into the wall.
void FlipHeadingTowardWanted(TaskWork* work, MotionWork* motion) {
    int32_t& wanted = motion->words[kMotionWordWantedHeading].i;
    if (DiffAngleAbs(work->angle.y, wanted) > kHeadingFlip) work->angle.y += 0x8000;
    wanted = work->angle.y;
}

// Holds the state of one move. The methods share one query through s_.q, which belongs to the
// player, and read or replace its contact, motion and slideRemain in place.
class LandMover {
  public:
    LandMover(TaskWork* work, MotionWork* motion, PlayerWork* player) {
        s_.work = work;
        s_.motion = motion;
        s_.player = player;
        s_.q = player->groundInfo;
    }

    int32_t Run();

  private:
    int32_t PlayerProbeStep(const LandListEntry& e);
    int32_t PlayerHitWall(int32_t result, uint32_t flags);
    void PlayerWallSlide(VECTOR d);
    int32_t PlayerWallBump(uint32_t flags);
    int32_t ClampMotionToWall(uint32_t flags);
    bool IsGround(const LandListEntry& e, bool ok, bool ahead, int32_t tilt, bool probed);
    void LandingAngles(uint32_t flags);
    void PlayerPushOffSurface();
    int32_t FreeMove(int32_t result);

    LandStep s_;
    Frames f_ = {};
};

// Used when no entry is usable: the whole speed is applied, and both remembered contacts are
// dropped so that the next move's entry order does not depend on stale ones.
int32_t LandMover::FreeMove(int32_t result) {
    TaskWork* work = s_.work;
    work->position = Add(work->position, s_.motion->speed);
    PlayerSetSurfacePhysics(work, s_.motion, s_.player, 0);
    s_.player->groundEntry = nullptr;
    s_.player->contactEntry = nullptr;
    return result;
}

int32_t LandMover::Run() {
    TaskWork* work = s_.work;
    MotionWork* motion = s_.motion;
    PlayerWork* player = s_.player;
    LandSphereQuery* q = s_.q;
    int32_t result = LandMoveNothing;
    s_.follow = false;
    // The order of these three lines matters. The flags of the previous move are saved before
    // being replaced, and from here on player->prevTaskFlags means the flags at the start of this
    // move, which is how the probe depth and tilt functions read it.
    s_.prevStartFlags = player->prevTaskFlags;
    s_.startFlags = work->flags;
    player->prevTaskFlags = work->flags;
    s_.onGround = StartedOnGround(s_.startFlags);
    // Cleared here and set again in the second pass when a ground holds, so while that loop runs
    // the bit means that an earlier entry of this same move was ground.
    work->flags &= static_cast<uint16_t>(~kTaskWorkOnGround);

    f_ = BuildFrames(work, motion, player, q, (player->prevSurfaceFlags & LandFollow) != 0,
                     player->groundNormal);
    s_.centreOffset = f_.centreOffset;
    q->centre = Add(work->position, f_.probeOffset);
    q->radius = player->params.height * 0.5f;
    q->motion = motion->speed;
    s_.startPos = work->position;
    GatherLandPolygons(q);

    // First pass: which entries count, and the one whose clamp shortened the motion last goes first.
    const int32_t character = CharacterIdOf(work);
    static LandListEntry usable[1024];
    static LandListEntry ordered[1024];
    int32_t count = 0, first = -1;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if (!IsUsableLandEntry(e, character)) continue;
        if (CollideSphereLandObject(q, e.object)) {
            // On the ground walls limit the move and in the air floors do, because those are the
            // contacts that can end the motion early in each case.
            const int32_t clamped =
                s_.onGround ? ClampMotionToWall(e.flags) : ClampMotionToFloor(player, q, e.flags);
            if (clamped == 1) first = count;
        }
        usable[count++] = e;
        // Set by the mere presence of a usable entry with this flag, touched or not; it switches
        // the frames and probes below to the surface-based variants.
        if (e.flags & LandFollow) s_.follow = true;
    }
    if (count == 0) return FreeMove(result);
    if (EV_IsPlaying()) s_.follow = false;

    // Reads groundEntry from the previous move, so it has to come before the line that clears it.
    const int32_t n =
        OrderLandEntries(usable, count, first, player->groundEntry != nullptr, player->contactEntry, ordered);
    q->centre = Add(work->position, f_.probeOffset);
    // Goes back to the full speed vector. The shortened q->motion of the first pass is dropped;
    // what survives is the entry order, the follow flag and any cut ClampMotionToWall made to
    // motion->speed.
    q->motion = motion->speed;
    player->groundEntry = nullptr;

    const OBJECT* landed = nullptr;
    for (int32_t i = 0; i < n; ++i) {
        const LandListEntry& e = ordered[i];
        if (!CollideSphereLandObject(q, e.object)) continue;

        bool ok = true;
        // A second ground in the same move is checked against the place the first one gave. If
        // taking it would shift the player back against its normal, or by more than the body
        // height, it is refused as ground.
        if ((work->flags & kTaskWorkOnGround) && e.object != landed) {
            const VECTOR v =
                s_.follow ? Sub(Add(q->contactPoint, q->slideRemain), work->position)
                          : Sub(Sub(Add(q->hitCentre, q->slideRemain), f_.centreOffset), work->position);
            if (!IsNull(v) && (Dot(Unit(v), q->normal) < kOkBackDot || Length(v) > player->params.height))
                ok = false;
        }
        bool ahead = true;
        // Ground well behind the direction of travel is refused, with local x as forward and its
        // sign taken from the speed. In follow mode height is ignored, and a forward axis that is
        // exactly vertical skips the test because it has no level direction to compare.
        if ((work->flags & kTaskWorkGroundMask) && !(work->flags & kTaskWorkAttached)) {
            VECTOR w = Sub(Add(q->contactPoint, q->slideRemain), q->centre);
            if (s_.follow) w.y = 0.0f;
            w = Unit(w);
            VECTOR fwd{player->localSpeed.x < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f};
            LocalToWorldVector(work, &fwd);
            if (!(s_.follow && (fwd.y == 1.0f || fwd.y == -1.0f))) {
                fwd = Unit(fwd);
                if (Dot(w, fwd) < kAheadDot) ahead = false;
            }
        }
        int32_t tilt = AngleOf(q->up, q->normal);
        bool probed = false;
        if (tilt > kSteepTilt) {
            // The return value is not needed: on failure the query is restored, so the tilt read
            // next is the old one, and on success it is that of the face found under the feet. The
            // probed flag then stops IsGround from probing a second time.
            PlayerProbeStep(e);
            tilt = AngleOf(q->up, q->normal);
            probed = true;
        }
        if (!IsGround(e, ok, ahead, tilt, probed)) {
            result = PlayerHitWall(result, e.flags);
            continue;
        }

        landed = e.object;
        const int32_t r = PlayerWallBump(e.flags);
        // A bump found while standing replaces an earlier outcome only when it is a hard one;
        // otherwise the earlier outcome stays.
        if (r != 0 && (result == 0 || r == LandMoveHardBump)) result = r;
        LandingAngles(e.flags);
        const bool surface = (e.flags & LandFollow) != 0;
        // Must follow LandingAngles, since the new frame is built from the angles it set. The
        // rebuild also resets q->angX and q->angZ to the player's actual angles, so the motion
        // words below store those; after a bump they store the angles LandingAngles derived from
        // the face.
        if (result == 0) {
            f_ = BuildFrames(work, motion, player, q, surface, q->normal);
            s_.centreOffset = f_.centreOffset;
        }
        motion->words[kMotionWordAngleX].i = q->angX;
        motion->words[kMotionWordAngleZ].i = q->angZ;
        player->groundNormal = q->normal;

        // Needs the length of q->motion, so it must run before that is zeroed. The slide keeps its
        // direction but takes the full length of the move.
        if (surface && !IsNull(q->slideRemain))
            q->slideRemain = Scale(Unit(q->slideRemain), Length(q->motion));
        q->motion = {0.0f, 0.0f, 0.0f};
        q->centre = Add(q->hitCentre, q->slideRemain);
        // Drops the slid centre along up onto the level of the contact, then raises it by half the
        // height. With up (0,1,0), height 10 and a contact plane point at y 2, a centre at any
        // height lands on y 2 and then goes to y 7, so the position derived from it below is y 2.
        q->centre = Add(ProjectOntoPlane(q->centre, q->contacts[q->nearestContact].planePoint, q->up),
                        f_.centreOffset);

        if (e.task != nullptr) {
            // Has to be set before the ride call, which finds the moving object's record through
            // groundEntry.
            player->groundEntry = e.task;
            PlayerRideLandObject(work, player, q, f_.centreOffset);
        } else {
            player->groundEntry = nullptr;
        }

        const VECTOR newPos = Sub(q->centre, f_.centreOffset);
        const float d = Length(Sub(newPos, work->position));
        const bool pushed = PlayerPushedOutFlag != 0;
        // A player standing still on fixed land is not moved by a snap of 1 unit or less, which
        // would otherwise show as jitter. Speed, a moving object or a push-out lifts that
        // restriction.
        if (e.task != nullptr || player->localSpeed.x != 0.0f || player->localSpeed.z != 0.0f ||
            d > kSnapDistance || pushed) {
            if (d > kMoveEpsilon || pushed) work->position = newPos;
        }

        // A face holds if the player is fast enough, if the player's up axis is within about 70
        // degrees of straight against gravity (for unit vectors), or if the land is to be
        // followed. Otherwise the ground flag stays as it was, and a player moving forward is
        // pushed off the face.
        if (std::fabs(player->localSpeed.x) >= kStickSpeed || GravityDot(q->up) < kStickUpDot || surface) {
            work->flags |= kTaskWorkOnGround;
            PlayerSetSurfacePhysics(work, motion, player, e.flags);
        } else {
            PlayerSetSurfacePhysics(work, motion, player, 0);
            if (player->localSpeed.x > 0.0f) PlayerPushOffSurface();
        }
    }

    if (landed != nullptr) {
        // Remembered so that the next move tests this object last among its entries.
        player->contactEntry = const_cast<OBJECT*>(landed);
        // Ground zeroed q->motion, so this adds something only when a wall hit after the last
        // landing left a slide remainder.
        work->position = Add(work->position, q->motion);
        return result;
    }
    // Reached when nothing served as ground. It judges by the flags from the start of the move,
    // because the current ground flag was cleared at the top.
    if (PlayerHoldsLedge(work, player, s_.startFlags, true)) {
        work->position = Sub(work->position, Scale(motion->speed, 0.5f));
        motion->speed = {0.0f, 0.0f, 0.0f};
        PlayerSetSurfacePhysics(work, motion, player, 0);
        return result;
    }
    // Adds the full motion if nothing was hit, or what the last wall hit left of it, since
    // PlayerHitWall has already moved the position up to the wall.
    work->position = Add(work->position, q->motion);
    PlayerSetSurfacePhysics(work, motion, player, 0);
    return result;
}

// Decides between the ground path and the wall path, cheap refusals first because the probe
// changes the query. Once the probe has passed, a later refusal hands PlayerHitWall the probe's
// contact and not that of the body sphere.
bool LandMover::IsGround(const LandListEntry& e, bool ok, bool ahead, int32_t tilt, bool probed) {
    const TaskWork* work = s_.work;
    const PlayerWork* player = s_.player;
    const LandSphereQuery* q = s_.q;
    const uint32_t flags = e.flags;
    if (work->flags & kTaskWorkOnObject) return false;
    if (flags & (LandSlideWall | LandNotGround)) return false;
    const bool flat = tilt <= kSteepTilt && ok && ahead;
    // A face more upright than the player's current up axis qualifies even when it lies behind or
    // too far off.
    const bool upward = GravityDot(q->normal) < GravityDot(q->up);
    const bool follow = (flags & LandFollow) && ok && ahead;
    if (!(flat || upward || follow)) return false;
    // Ground at the start of the previous move but not of this one means the player has just left
    // it; landing is refused for this one move so that a take-off is not caught again at once.
    if (StartedOnGround(s_.prevStartFlags) && !s_.onGround) return false;
    if (!(GravityDot(q->normal) <= 0.0f || s_.onGround)) return false;
    if (!probed && PlayerProbeStep(e) != 1) return false;
    if (CharacterIdOf(work) == kCharDunmo && work->mode == kDunmoNoLandAction) return false;
    const float speed = Length(s_.motion->speed);
    // From jog speed up, land that falls away too steeply is not ground. Moving level along x, a
    // 30 degree drop has a normal with x 0.5 and passes, while a 35 degree drop has 0.57 and is
    // refused. Follow land is exempt.
    if (!(speed < player->params.jogSpeed || (flags & LandFollow) ||
          Dot(Unit(s_.motion->speed), q->normal) <= kSteepSpeedDot))
        return false;
    return player->localSpeed.y <= 0.0f || !s_.onGround;
}

// Derives target angles from the face into q->angX and q->angZ and lets PlayerTiltToGround apply
// them. A player standing still who was already grounded keeps the present tilt unless the new
// face is more upright.
void LandMover::LandingAngles(uint32_t flags) {
    TaskWork* work = s_.work;
    LandSphereQuery* q = s_.q;
    const VECTOR& n = q->normal;
    const VECTOR& v = s_.motion->speed;
    const bool still = v.x == 0.0f && v.z == 0.0f;
    const bool upFacing = GravityDot(q->up) > GravityDot(n);
    if (flags & LandFollow) {
        // On follow land the surface frame supplies the tilt from the normal, so tilt in the
        // angles as well would count twice.
        work->angle.x = 0;
        work->angle.z = 0;
        return;
    }
    if ((flags & LandOwnAngles) || (s_.startFlags & kTaskWorkAttached)) {
        DirectionToAngles(n.x, n.y, n.z, &q->angX, &q->angZ);
        if (!(still && (s_.startFlags & kTaskWorkOnGround) && !upFacing))
            PlayerTiltToGround(work, s_.player, q);
        return;
    }
    // The clamp keeps a component rounded just past 1 from giving asin a NaN. For the normal (0.5,
    // 0.866, 0) this gives x 0 and ax 5461, so the target is angX 0 and angZ -5461.
    const int32_t x = ToAngle16(std::asin(std::fmax(-1.0f, std::fmin(1.0f, n.z))));
    const int32_t ax = ToAngle16(std::asin(std::fmax(-1.0f, std::fmin(1.0f, n.x))));
    q->angX = x;
    q->angZ = n.y >= 0.0f ? -ax : ax + 0x8000;
    if (!still || !(s_.startFlags & kTaskWorkOnGround) || upFacing) {
        const int32_t w = -ax;
        if (n.y < 0.0f) {
            // A face pointing down can be reached by turning half over about x or about z. The two
            // candidates are compared with the current angles and the one needing less change is
            // taken, which avoids a sudden roll.
            if (DiffAngleAbs(work->angle.x, 0x8000 - x) < DiffAngleAbs(work->angle.z, 0x8000 - w)) {
                q->angX = 0x8000 - x;
                q->angZ = w;
            } else {
                q->angX = x;
                q->angZ = 0x8000 - w;
            }
        } else {
            q->angX = x;
            q->angZ = w;
        }
        PlayerTiltToGround(work, s_.player, q);
    }
}

void LandMover::PlayerPushOffSurface() {
    const VECTOR& n = s_.q->faceNormal;
    s_.work->position = Add(s_.work->position, Scale(n, kPushOffDistance));
    // Just the level components are changed, so vertical speed stays with gravity; the position
    // shift above clears the face at once.
    s_.motion->speed.x += n.x * kPushOffSpeed;
    s_.motion->speed.z += n.z * kPushOffSpeed;
}

// Sweeps a small sphere at the feet to confirm a ground. On 1 the query keeps the new contact,
// with the radius and motion of the body sphere put back; on 0 the query is fully restored, so
// callers can go on with the first contact.
int32_t LandMover::PlayerProbeStep(const LandListEntry& e) {
    TaskWork* work = s_.work;
    const PlayerWork* player = s_.player;
    LandSphereQuery* q = s_.q;
    const PhysicsParams& p = player->params;
    const LandSphereQuery saved = *q;
    VECTOR probe{0.0f, 4.0f, 0.0f}, centre{0.0f, q->radius, 0.0f};
    if (PlayerNumberOf(work) == kLoadProbePlayer && s_.follow) {
        probe = {0.0f, 5.2f, 0.0f};
        centre = {0.0f, 4.0f, 0.0f};
    }
    CalcGroundProbeDepth(s_.motion, player, q, &probe);
    const bool surface = s_.follow && !(work->flags & kTaskWorkAttached);
    ToWorld(work, surface, q->normal, &probe);
    ToWorld(work, surface, q->normal, &centre);
    // Outside follow mode the probe starts from the feet as they would be at the moment of
    // contact: the position plus the sphere's travel from its start to the hit. In follow mode it
    // starts from the hit sphere instead.
    if (!surface) {
        q->centre = CharacterIdOf(work) == kCharDunmo
                        ? Add(q->contactPoint, probe)
                        : Add(Add(Sub(q->hitCentre, q->centre), work->position), probe);
    } else if (e.flags & LandFollow) {
        q->centre = Add(Sub(Add(q->slideRemain, q->hitCentre), centre), probe);
        q->motion = {0.0f, 0.0f, 0.0f};
    } else {
        q->centre = Add(Sub(q->hitCentre, centre), probe);
        if (AngleOf(q->up, q->normal) > kSteepTilt - 1 && Length(q->slideRemain) >= 1.0f)
            q->motion = Scale(Unit(q->slideRemain), Length(q->motion));
    }
    // The radius grows with speed so that fast players do not lose contact. With walk 2 and rush
    // 6, a speed of 4 gives 4.1 + 2 / 4 = 4.6. The inequality test prevents a division by zero
    // when both speeds are equal.
    float radius = ProbeRadius;
    if (player->localSpeed.x >= p.rushSpeed || (player->prevSurfaceFlags & LandFollow) ||
        (player->localSpeed.y <= 0.0f && (e.flags & LandFollow)))
        radius = kProbeRadiusFast;
    else if (player->localSpeed.x >= p.walkSpeed && p.rushSpeed != p.walkSpeed)
        radius = ProbeRadius + (player->localSpeed.x - p.walkSpeed) / (p.rushSpeed - p.walkSpeed);
    if (CharacterIdOf(work) == kCharDunmo) radius += kDunmoProbeExtra;
    q->radius = radius;

    if (!CollideSphereLandObject(q, e.object)) {
        *q = saved;
        return 0;
    }
    // A face that is still steep and no more upright than the player is not ground, unless it is
    // follow land.
    if (AngleOf(q->up, q->normal) > kSteepTilt && GravityDot(q->normal) >= GravityDot(q->up) &&
        !(e.flags & LandFollow)) {
        *q = saved;
        return 0;
    }
    // A face turned along gravity, such as a ceiling, is accepted just for a player who began this
    // move on the ground.
    if (GravityDot(q->normal) <= 0.0f || StartedOnGround(player->prevTaskFlags)) {
        q->radius = saved.radius;
        q->motion = saved.motion;
        return 1;
    }
    *q = saved;
    return 0;
}

// Handles a contact that is not ground. It picks between slide, stop and grip by the angle between
// the reversed move and the wall normal: 0 is dead ahead, and beyond 90 degrees the move leads
// away from the wall.
int32_t LandMover::PlayerHitWall(int32_t result, uint32_t flags) {
    TaskWork* work = s_.work;
    PlayerWork* player = s_.player;
    LandSphereQuery* q = s_.q;
    player->pushOut = q->normal;
    if (work->flags & kTaskWorkOnGround) {
        // With ground already found in this move, the direction comes from how far the position
        // has shifted so far, which includes the ground snap; in the air it comes from the speed.
        VECTOR d = Sub(s_.startPos, work->position);
        if (!IsNull(d)) {
            d = Unit(d);
            const int32_t a = AngleOf(d, q->normal);
            if (flags & LandSlideWall) {
                if (a > kSlideAngle) return result;
                PlayerWallSlide(d);
                result = LandMoveTouched;
            } else if (player->localSpeed.x >= kHardHitSpeed) {
                q->slideRemain = {0.0f, 0.0f, 0.0f};
                player->localSpeed = {0.0f, 0.0f, 0.0f};
                result = LandMoveHardBump;
            } else if (a <= kHeadOnAngle) {
                if (player->localSpeed.x >= player->params.dashSpeed) {
                    result = LandMoveHardBump;
                } else {
                    PlayerWallSlide(d);
                    result = LandMoveTouched;
                }
            } else if (a <= kSlideAngle) {
                PlayerWallSlide(d);
                result = LandMoveTouched;
            }
        }
    } else {
        VECTOR d = Neg(s_.motion->speed);
        if (PlayerPushedOutFlag != 0) {
            // After a push-out the speed may not tell which way the wall was met, so the player's
            // own backward axis is used.
            d = {-1.0f, 0.0f, 0.0f};
            LocalToWorldVector(work, &d);
        }
        if (!IsNull(d)) {
            d = Unit(d);
            const int32_t a = AngleOf(d, q->normal);
            if (flags & LandSlideWall) {
                if (a > kSlideAngle) return result;
                PlayerWallSlide(d);
                result = LandMoveTouched;
            } else if (CharacterIdOf(work) != kCharBrudo || a > kBrudoGripAngle || (flags & LandNoGrip)) {
                // Other characters, a wide angle or a no-grip wall lead to a slide without
                // changing the result. Brudo within the grip angle keeps the contact unslid and
                // reports a touch.
                if (a > kSlideAngle - 1) return result;
                PlayerWallSlide(d);
            } else {
                result = LandMoveTouched;
            }
        }
    }
    // The rest of the loop continues from the hit point with just the slide remainder as motion,
    // so later entries are tested along the deflected path.
    q->centre = q->hitCentre;
    work->position = Sub(q->hitCentre, s_.centreOffset);
    q->motion = q->slideRemain;
    return result;
}

// Turns the remaining motion along the wall; d points back against the move. For d (-0.8, 0, -0.6)
// and normal (-1, 0, 0) the axis is (0, 1, 0) and the wall line (0, 0, -1); its dot with d is 0.6,
// so it is flipped to (0, 0, 1) and the slide continues forward.
void LandMover::PlayerWallSlide(VECTOR d) {
    TaskWork* work = s_.work;
    PlayerWork* player = s_.player;
    LandSphereQuery* q = s_.q;
    if (!s_.onGround && Length(player->localSpeed) <= player->params.walkSpeed) return;
    VECTOR axis = Cross(d, q->normal);
    if (IsNull(axis)) return;
    // Close to head-on the cross product is too short to give a steady axis, so up replaces it and
    // the slide stays across the wall.
    axis = Length(axis) < kSlideAxisMin ? q->up : Unit(axis);
    VECTOR dir = PlaneLine(q->normal, axis);
    if (IsNull(dir)) return;
    if (Dot(dir, d) > 0.0f) dir = Neg(dir);
    q->slideRemain = Scale(dir, s_.onGround ? Length(q->motion) : Length(q->slideRemain));
    if (player->prevSurfaceFlags & LandWallNoStop) s_.motion->speed = Scale(dir, Length(s_.motion->speed));
    // Very short vectors have no reliable direction, so below this length the heading is not
    // turned by the slide angle.
    if (Length(q->motion) > SlideMin && Length(q->slideRemain) > SlideMin) {
        const VECTOR a = Unit(q->motion), b = Unit(q->slideRemain);
        work->angle.y -= GetAngleBetweenVectors(&a, &b, &q->up);
    }
    FlipHeadingTowardWanted(work, s_.motion);
}

// Looks for a wall met while standing on ground, in the same contact list. It takes the nearest
// contact that is nearly dead ahead or pressed deeply, and acts only if the motion is long enough
// to reach it.
int32_t LandMover::PlayerWallBump(uint32_t flags) {
    TaskWork* work = s_.work;
    MotionWork* motion = s_.motion;
    PlayerWork* player = s_.player;
    LandSphereQuery* q = s_.q;
    const VECTOR v = Unit(q->motion);
    int32_t wall = -1;
    float nearest = 0.0f;
    for (int32_t i = 0; i < q->contactCount; ++i) {
        const LandContact& c = q->contacts[i];
        const float distance = Length(Sub(c.contactPos, q->centre));
        if (IsFloorLikeNormal(q, c.normal) || (flags & LandFollow)) continue;
        const float vn = Dot(v, c.normal);
        if (vn < 0.0f && (vn < -kHeadOnCos || Dot(q->motion, c.normal) < kDeepPress) &&
            (wall < 0 || distance < nearest)) {
            wall = i;
            nearest = distance;
        }
    }
    if (wall < 0 || Length(q->motion) <= nearest || (player->prevSurfaceFlags & LandFollow)) return 0;
    if (IsNull(q->slideRemain)) return 0;
    const LandContact& c = q->contacts[wall];
    q->slideRemain = Scale(Unit(q->slideRemain), nearest);
    player->pushOut = c.normal;
    const VECTOR r = Neg(motion->speed);
    if (IsNull(r)) return 0;
    const int32_t a = AngleOf(Unit(r), c.normal);
    if (a <= kHeadOnAngle) {
        if (player->localSpeed.x >= player->params.dashSpeed) {
            q->slideRemain = {0.0f, 0.0f, 0.0f};
            return LandMoveHardBump;
        }
        // A slower head-on hit leaves a fifth of walk speed: with a walk speed of 2 the motion
        // drops to 0.4, so the player leans on the wall without a hard bump.
        if (player->localSpeed.x > player->params.walkSpeed)
            motion->speed = Scale(Unit(motion->speed), player->params.walkSpeed * 0.2f);
        return LandMoveTouched;
    }
    VECTOR axis = Unit(Cross(q->slideRemain, c.normal));
    if (IsNull(axis)) axis = q->up;
    VECTOR dir = PlaneLine(c.normal, axis);
    // slideRemain points forward, so the flip test has the opposite sign to the one in
    // PlayerWallSlide, where d points back.
    if (Dot(dir, q->slideRemain) < 0.0f) dir = Neg(dir);
    motion->speed = Scale(dir, Length(motion->speed));
    q->slideRemain = motion->speed;
    work->angle.y = ToAngle16(std::atan2(dir.z, dir.x));
    FlipHeadingTowardWanted(work, motion);
    return LandMoveDeflected;
}

// Returns 1 when the nearest wall ahead shortened q->motion. The speed cuts happen inside the
// loop, so they can come from a wall that is not the nearest, and can occur even when 0 is
// returned.
int32_t LandMover::ClampMotionToWall(uint32_t flags) {
    MotionWork* motion = s_.motion;
    LandSphereQuery* q = s_.q;
    const float jog = s_.player->params.jogSpeed;
    const VECTOR v = Unit(q->motion);
    int32_t wall = -1;
    float nearest = 0.0f;
    for (int32_t i = 0; i < q->contactCount; ++i) {
        const LandContact& c = q->contacts[i];
        if (IsFloorLikeNormal(q, c.normal)) continue;
        const float vn = Dot(v, c.normal);
        if (!(vn < 0.0f)) continue;
        const float distance = Length(Sub(c.contactPos, q->centre));
        if (wall < 0 || distance < nearest) {
            wall = i;
            nearest = distance;
        }
        if (flags & LandWallNoStop) continue;
        // A wall almost dead ahead removes the speed; a deep press otherwise limits it to jog
        // speed. The length is read again after the zeroing, so a stopped player fails the test
        // below and is never divided by 0.
        if (vn < -kHeadOnCos) motion->speed = {0.0f, 0.0f, 0.0f};
        const float speed = Length(motion->speed);
        if (Dot(q->motion, c.normal) < kDeepPress && speed > jog)
            motion->speed = Scale(motion->speed, jog / speed);
    }
    if (wall < 0 || Length(q->motion) <= nearest) return 0;
    q->motion = Scale(v, nearest);
    return 1;
}

} // namespace

// Returns 0 without moving anything if an argument or the player's query is missing. Call it once
// per move: a second call would take this move's start flags for those of the previous one.
int32_t PlayerMoveOnLand(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work == nullptr || motion == nullptr || player == nullptr || player->groundInfo == nullptr) return 0;
    LandMover mover(work, motion, player);
    return mover.Run();
}

// Shared pieces ------------------------------------------------------------------------------------

void BuildLandFrames(const TaskWork* work, const MotionWork* motion, const PlayerWork* player,
                     LandSphereQuery* q, bool surface, const VECTOR& normal, VECTOR* centreOffset,
                     VECTOR* probeOffset) {
    // The probe depth is measured against the up axis already in the world.
    const float half = player->params.height * 0.5f;
    // up must be stored in the query before CalcGroundProbeDepth, which reads it from there. Both
    // offsets are built upright and then rotated, so the depth is taken along the player's own
    // axis.
    VECTOR up{0.0f, 1.0f, 0.0f};
    ToWorld(work, surface, normal, &up);
    q->up = up;
    *centreOffset = {0.0f, half, 0.0f};
    *probeOffset = {0.0f, half, 0.0f};
    CalcGroundProbeDepth(motion, player, q, probeOffset);
    ToWorld(work, surface, normal, centreOffset);
    ToWorld(work, surface, normal, probeOffset);
    q->angX = work->angle.x;
    q->angZ = work->angle.z;
}

// Moves p along the normal until it lies in the plane. For p (3, 7, 0), point (0, 2, 0) and normal
// (0, 2, 0) the normal becomes (0, 1, 0), the distance is 5 and the result is (3, 2, 0).
VECTOR ProjectOntoPlane(const VECTOR& p, const VECTOR& point, const VECTOR& normal) {
    const VECTOR n = Unit(normal);
    return Sub(p, Scale(n, Dot(Sub(p, point), n)));
}

TaskWork3Block* MovingLandRecord(Task* owner, int32_t playerNumber) {
    if (owner == nullptr || owner->work3 == nullptr) return nullptr;
    // Player 0 has the first record; all other player numbers share the second.
    return &owner->work3->block[playerNumber == 0 ? 0 : 1];
}

// Water counts as land for just one character. Land without a task or task work is always usable
// otherwise; land that has them needs the kTaskWorkRolled flag.
bool IsUsableLandEntry(const LandListEntry& e, int32_t character) {
    if ((e.flags & LandWater) && character != kCharQ408) return false;
    return e.task == nullptr || e.task->work == nullptr || (e.task->work->flags & kTaskWorkRolled);
}

// Lowers v->y by how far below the feet to look, and clears x and z. The first matching case wins,
// so special surfaces override speed and tilt. Too little depth loses the ground on slopes, too
// much pulls the player down.
void CalcGroundProbeDepth(const MotionWork* motion, const PlayerWork* player, const LandSphereQuery* q,
                          VECTOR* v) {
    const float P = player->params.landProbeSize;
    const uint32_t surface = player->prevSurfaceFlags;
    const uint16_t start = player->prevTaskFlags;
    const VECTOR& ls = player->localSpeed;
    const PhysicsParams& p = player->params;
    // With unit vectors u is 1 when upright, 0 on a vertical wall and -1 upside down.
    const float u = -GravityDot(q->up);
    v->x = 0.0f;
    v->z = 0.0f;
    float depth;
    if ((surface & LandFollow) && motion->speed.y <= 0.0f) {
        depth = P * 0.6f;
    } else if (surface & LandFollow) {
        depth = P * 0.2f;
    } else if (surface & LandWallRun) {
        depth = P;
    } else if (ls.y > 0.0f && (start & kTaskWorkAttached)) {
        depth = P;
    } else if (ls.y > 0.0f) {
        // A rising player who is not attached gets no extra reach, so the ground just left does
        // not catch the jump.
        depth = 0.0f;
    } else if (surface & LandSlippery) {
        depth = P * 0.3f;
    } else if (start & kTaskWorkAttached) {
        depth = u <= -0.6f ? P * 1.8f : (u <= 0.05f ? P * 1.65f : P * 1.4f);
    } else if ((ls.x >= p.rushSpeed && StartedOnGround(start)) || u <= -0.1f) {
        depth = P;
    } else if (u > -0.1f && u < 0.2f) {
        // On a near-vertical face the reach depends on the direction of travel: long when moving
        // roughly level across it, short when going up or down.
        const float vy = Unit(motion->speed).y;
        depth = vy > -0.25f && vy < 0.25f ? P * 1.5f : P * 0.3f;
    } else if (ls.x <= p.jogSpeed) {
        depth = P * 0.5f;
    } else if (StartedOnGround(start)) {
        // Between jog and rush speed the depth grows with speed: size 6, rush 8 and speed 6 give
        // 4.5.
        depth = p.rushSpeed != 0.0f ? P * ls.x / p.rushSpeed : P;
    } else {
        depth = P;
    }
    v->y -= depth;
}

// Walls are whatever fails this test, so the wall and floor clamps never both claim a contact.
bool IsFloorLikeNormal(const LandSphereQuery* q, const VECTOR& normal) {
    return AngleOf(q->up, normal) < kSteepTilt + 1 || GravityDot(normal) < GravityDot(q->up);
}

// Airborne counterpart of ClampMotionToWall. It shortens just q->motion and leaves the speed
// alone: a motion of 8 with the nearest floor contact at 3 becomes 3 and returns 1.
int32_t ClampMotionToFloor(const PlayerWork*, LandSphereQuery* q, uint32_t) {
    int32_t floor = -1;
    float nearest = 0.0f;
    for (int32_t i = 0; i < q->contactCount; ++i) {
        const LandContact& c = q->contacts[i];
        if (!IsFloorLikeNormal(q, c.normal)) continue;
        const float distance = Length(Sub(c.contactPos, q->centre));
        if (floor < 0 || distance < nearest) {
            floor = i;
            nearest = distance;
        }
    }
    if (floor < 0 || Length(q->motion) <= nearest) return 0;
    q->motion = Scale(Unit(q->motion), nearest);
    return 1;
}

void PlayerTiltToGround(TaskWork* work, PlayerWork* player, LandSphereQuery* q) {
    const uint16_t start = player->prevTaskFlags;
    // The angles are taken over at once when the new face is more upright, when the player was in
    // the air or when attached; otherwise the tilt turns by limited steps.
    if (GravityDot(q->normal) < GravityDot(q->up) || !(start & kTaskWorkOnGround) ||
        (start & kTaskWorkAttached)) {
        work->angle.x = q->angX;
        work->angle.z = q->angZ;
        return;
    }
    VECTOR n = q->normal;
    WorldToLocalVector(work, &n);
    // Angle between the player's up axis and the normal, from 0 to 0x8000. It caps the step from
    // walk speed up: at jog speed an angle of 6000 gives a step of 5376, an angle of 3000 a step
    // of 3000.
    int32_t t = ToAngle16(std::atan2(std::sqrt(n.x * n.x + n.z * n.z), n.y)) & 0xFFFF;
    if (t > 0x8000) t = 0x10000 - t;
    const PhysicsParams& p = player->params;
    const float s = player->localSpeed.x;
    int32_t step;
    if ((work->flags & kTaskWorkAttached) || s >= p.rushSpeed)
        step = t;
    else if (s >= p.runSpeed)
        step = std::min(t, 8192);
    else if (s >= p.jogSpeed)
        step = std::min(t, 5376);
    else if (s < p.walkSpeed)
        step = 1024;
    else
        step = std::min(t, 4096);
    work->angle.x = AdjustAngle(work->angle.x, q->angX, step);
    work->angle.z = AdjustAngle(work->angle.z, q->angZ, step);
}

// Carries the player along with the object stood on. In the record, word 0 is an optional
// callback, words 1 to 3 are added to the angles and words 4 to 6 to the centre.
void PlayerRideLandObject(TaskWork* work, PlayerWork* player, LandSphereQuery* q,
                          const VECTOR& centreOffset) {
    TaskWork3Block* r = MovingLandRecord(player->groundEntry, PlayerNumberOf(work));
    if (r == nullptr) return;
    // A player at rest starts from the present position, dropping the snap, so just the object's
    // own movement shifts them.
    if (IsNull(player->localSpeed)) q->centre = Add(work->position, centreOffset);
    using Callback = void (*)(Task*, TaskWork*, TaskWork3Block*);
    if (auto callback = reinterpret_cast<Callback>(r->words[0].p)) {
        const VECTOR kept = work->position;
        // The callback sees the new centre as the player's position. The old value is put back
        // afterwards, so a position it writes is lost, while offsets it writes into the record are
        // still picked up below.
        work->position = q->centre;
        callback(PlayerTasks[PlayerNumberOf(work) & 7], work, r);
        work->position = kept;
    }
    q->centre = Add(q->centre, VECTOR{r->words[4].f, r->words[5].f, r->words[6].f});
    work->angle.x = (work->angle.x + r->words[1].i) & 0xFFFF;
    work->angle.y = (work->angle.y + r->words[2].i) & 0xFFFF;
    work->angle.z = (work->angle.z + r->words[3].i) & 0xFFFF;
}

// Recomputes gravity, drag and acceleration from the character's table row, not from the current
// params, so repeated calls in one move do not compound the water factors. Surface flags
// accumulate over the calls, whereas weight keeps the value of the last one.
void PlayerSetSurfacePhysics(TaskWork* work, MotionWork* motion, PlayerWork* player, uint32_t flags) {
    player->surfaceFlags |= flags;
    const int32_t character = CharacterIdOf(work);
    const PhysicsParams& row =
        PhysicsParamsTable[character >= 0 && character < kPlayerCharacterCount ? character : 0];
    const uint32_t water = player->ground.aboveFlags;
    if (water & WaterShallow) {
        player->params.gravity = row.gravity * (character == kCharacterLirra ? 0.5f : 0.45f);
        player->params.dragY = row.dragY * 1.5f;
        player->params.runAccel = row.runAccel * 0.65f;
    } else if (water & WaterDeep) {
        player->params.gravity = row.gravity * 0.6f;
        player->params.dragY = row.dragY * 2.0f;
        player->params.runAccel = row.runAccel * 0.45f;
    } else {
        player->params.gravity = row.gravity;
        player->params.dragY = row.dragY;
        player->params.runAccel = row.runAccel;
    }
    float scale = 1.0f;
    // The first match wins, so land that is both slippery and rough counts as slippery.
    if (flags & LandSlippery)
        scale = 0.15f;
    else if (flags & LandNoStopFriction)
        scale = 0.1f;
    else if (flags & LandSoft)
        scale = 0.5f;
    else if (flags & LandRough)
        scale = 1.5f;
    motion->weight = scale;
}

// Writes every usable entry exactly once, so out needs room for count entries. With count 4, first
// 2, forwards false and the last object at index 3, the order is 2, 1, 0, 3. If first is itself
// the last object, it stays in front.
int32_t OrderLandEntries(const LandListEntry* usable, int32_t count, int32_t first, bool forwards,
                         const OBJECT* last, LandListEntry* out) {
    int32_t n = 0;
    int32_t lastIndex = -1;
    if (first >= 0) out[n++] = usable[first];
    for (int32_t k = 0; k < count; ++k) {
        const int32_t i = forwards ? k : count - 1 - k;
        if (i == first) continue;
        if (last != nullptr && usable[i].object == last && lastIndex < 0) {
            lastIndex = i;
            continue;
        }
        out[n++] = usable[i];
    }
    if (lastIndex >= 0) out[n++] = usable[lastIndex];
    return n;
}

// Tells whether a player who has run out of ground should stop at the edge instead of going over.
// A stick pushed beyond 0.9, a running noInputTimer with input, upward speed or more than jog
// speed lets the player go.
bool PlayerHoldsLedge(TaskWork* work, const PlayerWork* player, uint16_t start, bool checkSurface) {
    if (!(start & kTaskWorkOnGround) || (start & kTaskWorkControlOff)) return false;
    float m = 0.0f;
    const bool input = GetPlayerAnalog(work, nullptr, &m) != 0;
    if (input && !(m <= kLedgeStick && player->noInputTimer == 0)) return false;
    if (player->localSpeed.y > 0.0f || player->localSpeed.x > player->params.jogSpeed) return false;
    if (checkSurface && (player->prevSurfaceFlags & LandFrictionMask)) return false;
    // For unit vectors this means standing within about 45 degrees of upright, so there is no
    // holding on steep faces.
    return player->surfaceUpDot > kLedgeUpDot;
}
