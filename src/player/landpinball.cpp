// The land movement of the pinball tables: the ordinary structure without surface following, walls that
// deflect instead of stopping, and landing corrections split into steps of 4.1 units.
#include "angleutil.h"
#include "collision/gravity.h"
#include "collision/landcollision.h"
#include "gamestate.h"
#include "player/landmove.h"
#include "player/landstep.h"
#include "player/landvec.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>

using namespace landvec;

namespace {

// Angles run 65536 to a turn, so 0x2C00 is about 61.9 degrees.
constexpr int32_t kSteepTilt = 0x2C00;
constexpr int32_t kWallTilt = 0x7000; // contacts steeper than this (ceilings) are no walls here
// One unit short of a quarter turn. A normal further than this from the reversed travel direction
// belongs to a surface the player moves along or away from.
constexpr int32_t kSlideAngle = 0x3FFF;
constexpr int32_t kHeadingFlip = 0x6000;
// The cosine of about 8.5 degrees: motion within that cone around the reversed wall normal counts
// as head-on.
constexpr float kHeadOnCos = 0.98901594f;
constexpr float kDeepPress = -4.5f;
constexpr float kCorrectionStep = 4.1f;
// A correction restarts the pass; an embedded sphere could otherwise restart it for ever.
constexpr int32_t kMaxRestarts = 16;
constexpr float kFlatFloorY = 0.99f;
constexpr int16_t kFlatFloorAct = 3;
constexpr float kGrazeMin = 0.4f;
constexpr float kGrazeSpeed = 0.6f;
constexpr float kGrazeKeep = 0.96f;
constexpr float kSnapDistance = 1.0f;
constexpr float kMoveEpsilon = 0.0001f;

// Negative for a direction that points against gravity, positive for one that points along it.
float GravityDot(const VECTOR& v) {
    return Dot(GravityVector, v);
}

int32_t AngleOf(const VECTOR& a, const VECTOR& b) {
    return GetAngleBetweenVectors(&a, &b, nullptr);
}

// Holds the state of one call. The query is borrowed from the player's record, and the collision
// calls leave their contact, normal and remaining motion in it, so each helper reads the results
// of the latest sweep and must run before the next one.
class PinballMover {
  public:
    PinballMover(TaskWork* work, MotionWork* motion, PlayerWork* player)
        : work_(work), motion_(motion), player_(player), q_(player->groundInfo) {}

    int32_t Run();

  private:
    bool IsGround(const LandListEntry& e) const;
    int32_t PinballHitWall(int32_t result, uint32_t flags);
    void PinballWallSlide(const VECTOR& d);
    int32_t PinballWallBump();
    int32_t PinballClampMotionToWall();

    TaskWork* work_;
    MotionWork* motion_;
    PlayerWork* player_;
    LandSphereQuery* q_;
    // The flags before Run clears the ground bit; work_->flags then tells only what this frame has
    // found.
    uint16_t start_ = 0;
    uint16_t prevStart_ = 0;
    bool onGround_ = false;
    VECTOR centreOffset_ = {};
    VECTOR probeOffset_ = {};
    // Kept so that a wall hit after a landing can take its direction from the way the player
    // really moved this frame.
    VECTOR startPos_ = {};
};

// Works in two passes over the gathered land. The first filters the entries and finds the one to
// handle first; the second sweeps the sphere again and resolves each touch as ground or wall,
// every contact leaving its shortened motion to the next entry.
int32_t PinballMover::Run() {
    int32_t result = LandMoveNothing;
    // Must be read before the field is overwritten below, since IsGround compares the last two
    // steps.
    prevStart_ = player_->prevTaskFlags;
    start_ = work_->flags;
    player_->prevTaskFlags = work_->flags;
    onGround_ = (start_ & kTaskWorkGroundMask) != 0;
    // Cleared so that only a landing in this frame sets it again; PinballHitWall reads it to learn
    // whether an earlier entry of the pass was ground.
    work_->flags &= static_cast<uint16_t>(~kTaskWorkOnGround);

    BuildLandFrames(work_, motion_, player_, q_, false, player_->groundNormal, &centreOffset_, &probeOffset_);
    q_->centre = Add(work_->position, probeOffset_);
    q_->radius = player_->params.height * 0.5f;
    q_->motion = motion_->speed;
    startPos_ = work_->position;
    GatherLandPolygons(q_);

    const int32_t character = CharacterIdOf(work_);
    static LandListEntry usable[1024];
    static LandListEntry ordered[1024];
    int32_t count = 0, first = -1;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if (!IsUsableLandEntry(e, character)) continue;
        if (CollideSphereLandObject(q_, e.object)) {
            const int32_t clamped =
                onGround_ ? PinballClampMotionToWall() : ClampMotionToFloor(player_, q_, e.flags);
            // count is the index this entry is about to receive, so the latest entry that
            // shortened the motion becomes the first one of the second pass.
            if (clamped == 1) first = count;
        }
        usable[count++] = e;
    }
    if (count == 0) {
        work_->position = Add(work_->position, motion_->speed);
        PlayerSetSurfacePhysics(work_, motion_, player_, 0);
        player_->groundEntry = nullptr;
        player_->contactEntry = nullptr;
        return result;
    }

    const int32_t n = OrderLandEntries(usable, count, first, player_->groundEntry != nullptr,
                                       player_->contactEntry, ordered);
    // The first pass may have shortened the motion. The second starts again from the full
    // velocity, so the clamps influence only the order.
    q_->centre = Add(work_->position, probeOffset_);
    q_->motion = motion_->speed;
    // Cleared only now because the ordering above still needs last frame's value to choose its
    // direction.
    player_->groundEntry = nullptr;

    const OBJECT* landed = nullptr;
    int32_t restarts = 0;
    for (int32_t i = 0; i < n; ++i) {
        // A copy, not a reference: the swap at a restart overwrites ordered[i] before this entry
        // is stored at the end.
        const LandListEntry e = ordered[i];
        if (!CollideSphereLandObject(q_, e.object)) continue;
        if (!IsGround(e)) {
            result = PinballHitWall(result, e.flags);
            continue;
        }
        landed = e.object;
        // Runs before the landing is applied because it may replace slideRemain, which the
        // correction below uses.
        const int32_t r = PinballWallBump();
        if (r != 0 && (result == 0 || r == LandMoveHardBump)) result = r;
        const VECTOR& nrm = q_->normal;
        DirectionToAngles(nrm.x, nrm.y, nrm.z, &q_->angX, &q_->angZ);
        // A player without horizontal velocity who was already on the ground tilts only when the
        // new normal points more against gravity than the body's up axis.
        if (motion_->speed.x != 0.0f || motion_->speed.z != 0.0f || !(start_ & kTaskWorkOnGround) ||
            GravityDot(q_->up) > GravityDot(nrm))
            PlayerTiltToGround(work_, player_, q_);
        // The tilt changed the body's angles, so the up axis and both offsets are rebuilt. This
        // also resets angX and angZ to the TaskWork's angles, which the next lines store. After a
        // wall result the old frame stays.
        if (result == 0)
            BuildLandFrames(work_, motion_, player_, q_, false, nrm, &centreOffset_, &probeOffset_);
        motion_->words[kMotionWordAngleX].i = q_->angX;
        motion_->words[kMotionWordAngleZ].i = q_->angZ;
        player_->groundNormal = q_->normal;

        bool restart = false;
        const float correction = Length(q_->slideRemain);
        // With a correction of 10 and a motion of 12, this pass applies 4.1 and restarts with a
        // motion of 7.9 along the correction. Once the restarts are used up, the correction is
        // still cut to 4.1 and the rest is dropped.
        if (correction > kCorrectionStep && restarts < kMaxRestarts) {
            const VECTOR u = Unit(q_->slideRemain);
            // The lower bound of zero keeps a motion shorter than the step from turning backwards.
            q_->motion = Scale(u, std::fmax(0.0f, Length(q_->motion) - kCorrectionStep));
            q_->slideRemain = Scale(u, kCorrectionStep);
            restart = true;
        } else {
            if (correction > kCorrectionStep) q_->slideRemain = Scale(Unit(q_->slideRemain), kCorrectionStep);
            q_->motion = {0.0f, 0.0f, 0.0f};
        }
        q_->centre = Add(q_->hitCentre, q_->slideRemain);
        // Moves the centre along up onto the level of the contact, then raises it by the body
        // offset, so that subtracting the offset later puts the position itself at that level.
        q_->centre = Add(ProjectOntoPlane(q_->centre, q_->contacts[q_->nearestContact].planePoint, q_->up),
                         centreOffset_);
        if (e.task != nullptr) {
            player_->groundEntry = e.task;
            PlayerRideLandObject(work_, player_, q_, centreOffset_);
        } else {
            player_->groundEntry = nullptr;
        }
        const VECTOR newPos = Sub(q_->centre, centreOffset_);
        const float d = Length(Sub(newPos, work_->position));
        // On land without a task, a player with no horizontal local speed ignores corrections of
        // up to 1 unit and so does not creep while standing.
        if ((e.task != nullptr || player_->localSpeed.x != 0.0f || player_->localSpeed.z != 0.0f ||
             d > kSnapDistance) &&
            d > kMoveEpsilon)
            work_->position = newPos;
        work_->flags |= kTaskWorkOnGround;
        PlayerSetSurfacePhysics(work_, motion_, player_, e.flags);
        // The entry moves to the end so that the others meet the shortened motion first; i = -1
        // becomes 0 through the loop's increment.
        if (restart) {
            ++restarts;
            ordered[i] = ordered[n - 1];
            ordered[n - 1] = e;
            i = -1;
        }
    }

    if (landed != nullptr) {
        // The next frame's ordering receives this object as the land to handle last.
        player_->contactEntry = const_cast<OBJECT*>(landed);
        // Adds nothing after a plain landing, which nulled the motion; it matters when a later
        // wall left a slide or a restart found no further contact.
        work_->position = Add(work_->position, q_->motion);
        return result;
    }
    if (PlayerHoldsLedge(work_, player_, start_, false)) {
        // Steps back half a frame's velocity and drops the rest, keeping the player at the edge.
        work_->position = Sub(work_->position, Scale(motion_->speed, 0.5f));
        motion_->speed = {0.0f, 0.0f, 0.0f};
    } else {
        work_->position = Add(work_->position, q_->motion);
    }
    PlayerSetSurfacePhysics(work_, motion_, player_, 0);
    return result;
}

// Decides from the latest sweep's normal, so it must directly follow the collision call. A touch
// that fails any test is handled as a wall.
bool PinballMover::IsGround(const LandListEntry& e) const {
    if (work_->flags & kTaskWorkOnObject) return false;
    // On this act a nearly level surface counts as floor in spite of either flag tested below.
    const bool wallFloor =
        (e.flags & LandSlideWall) && GetGameState().act == kFlatFloorAct && q_->normal.y > kFlatFloorY;
    if ((e.flags & (LandSlideWall | LandNotGround)) && !wallFloor) return false;
    if (!(AngleOf(q_->up, q_->normal) < kSteepTilt + 1 || q_->normal.y > q_->up.y)) return false;
    // The first step after leaving the ground cannot land, so the surface just left does not catch
    // the player again.
    if ((prevStart_ & kTaskWorkGroundMask) && !onGround_) return false;
    if (!(GravityDot(q_->normal) <= 0.0f || onGround_)) return false;
    // A grounded player moving upwards in the body's frame is leaving the surface, not landing on
    // it.
    return player_->localSpeed.y <= 0.0f || !onGround_;
}

// Stops the sphere at the contact and passes on the slide as the new motion. The early returns
// leave centre, position and motion as they were, though pushOut is already set.
int32_t PinballMover::PinballHitWall(int32_t result, uint32_t flags) {
    player_->pushOut = q_->normal;
    if (work_->flags & kTaskWorkOnGround) {
        // Points back along the way moved so far in this frame; if the landing moved nothing, the
        // reversed velocity stands in.
        VECTOR d = Sub(startPos_, work_->position);
        if (IsNull(d)) d = Neg(motion_->speed);
        if (IsNull(d)) return result;
        d = Unit(d);
        if (AngleOf(d, q_->normal) > kSlideAngle) return result;
        PinballWallSlide(d);
        result = LandMoveTouched;
    } else {
        const VECTOR d = Neg(motion_->speed);
        if (!IsNull(d)) {
            if (AngleOf(Unit(d), q_->normal) > kSlideAngle) return result;
            PinballWallSlide(Unit(d));
            // In the air, only land with this flag reports the touch, although the slide happens
            // either way.
            if (flags & LandSlideWall) result = LandMoveTouched;
        }
    }
    q_->centre = q_->hitCentre;
    work_->position = Sub(q_->hitCentre, centreOffset_);
    q_->motion = q_->slideRemain;
    return result;
}

// Turns the heading, the wanted heading and the velocity along the wall. A slow airborne player
// keeps all three, and so does an exactly head-on hit, which has no direction to slide in.
void PinballMover::PinballWallSlide(const VECTOR& d) {
    if (!onGround_ && Length(player_->localSpeed) <= player_->params.walkSpeed) return;
    if (IsNull(Cross(d, q_->normal)) || IsNull(q_->slideRemain)) return;
    if (!IsNull(q_->motion)) {
        const VECTOR a = Unit(q_->motion), b = Unit(q_->slideRemain);
        work_->angle.y -= GetAngleBetweenVectors(&a, &b, &q_->up);
    }
    int32_t& wanted = motion_->words[kMotionWordWantedHeading].i;
    // A body facing more than 135 degrees from the wanted heading is turned by half a turn. For
    // example, 0x7000 against 0 becomes 0xF000, which is only 0x1000 away.
    if (DiffAngleAbs(work_->angle.y, wanted) > kHeadingFlip) work_->angle.y += 0x8000;
    wanted = work_->angle.y;
    // Slides shorter than 0.4 leave the velocity alone. Otherwise its length is kept and turned
    // along the slide, with a 4 percent loss above 0.6: a speed of 1.0 becomes 0.96.
    if (Length(q_->slideRemain) >= kGrazeMin) {
        float s = Length(motion_->speed);
        if (s > kGrazeSpeed) s *= kGrazeKeep;
        motion_->speed = Scale(Unit(q_->slideRemain), s);
    }
}

// On a landing, looks for a wall among the same sweep's contacts and turns the velocity along it.
// Returns 0 or LandMoveDeflected.
int32_t PinballMover::PinballWallBump() {
    const VECTOR v = Unit(q_->motion);
    int32_t wall = -1;
    float nearest = 0.0f;
    for (int32_t i = 0; i < q_->contactCount; ++i) {
        const LandContact& c = q_->contacts[i];
        const int32_t tilt = AngleOf(q_->up, c.normal);
        if (tilt < kSteepTilt + 1 || q_->up.y < c.normal.y || tilt >= kWallTilt) continue;
        const float vn = Dot(v, c.normal);
        const float distance = Length(Sub(c.contactPos, q_->centre));
        // A wall counts when it is met almost head-on or when the motion presses more than 4.5
        // units into it; the nearest such wall wins.
        if (vn < 0.0f && (vn < -kHeadOnCos || Dot(q_->motion, c.normal) < kDeepPress) &&
            (wall < 0 || distance < nearest)) {
            wall = i;
            nearest = distance;
        }
    }
    if (wall < 0 || Length(q_->motion) <= nearest || (player_->prevSurfaceFlags & LandFollow)) return 0;
    if (IsNull(q_->slideRemain)) return 0;
    const LandContact& c = q_->contacts[wall];
    // This sum stays in slideRemain even when the null velocity below makes the method return 0.
    q_->slideRemain = Add(q_->slideRemain, q_->normalRemain);
    player_->pushOut = c.normal;
    if (IsNull(motion_->speed)) return 0;
    // Finds the direction within the wall that follows the slide. With normal (0, 0, 1) and slide
    // (3, 0, -4), the axis is (0, -1, 0) and dir is (1, 0, 0), so a speed of 5 becomes (5, 0, 0).
    // A slide straight into the wall has no axis, so up is used.
    VECTOR axis = Unit(Cross(q_->slideRemain, c.normal));
    if (IsNull(axis)) axis = q_->up;
    VECTOR dir = Unit(Cross(c.normal, axis));
    if (Dot(dir, q_->slideRemain) < 0.0f) dir = Neg(dir);
    motion_->speed = Scale(dir, Length(motion_->speed));
    q_->slideRemain = motion_->speed;
    return LandMoveDeflected;
}

// Shortens a grounded player's motion to the nearest opposing wall. A motion of 6 with a wall at
// 2.5 becomes 2.5; a later entry at 4 then returns 0, so each success means a nearer wall than
// before.
int32_t PinballMover::PinballClampMotionToWall() {
    const VECTOR v = Unit(q_->motion);
    int32_t wall = -1;
    float nearest = 0.0f;
    for (int32_t i = 0; i < q_->contactCount; ++i) {
        const LandContact& c = q_->contacts[i];
        if (IsFloorLikeNormal(q_, c.normal) || AngleOf(q_->up, c.normal) >= kWallTilt) continue;
        if (!(Dot(v, c.normal) < 0.0f)) continue;
        const float distance = Length(Sub(c.contactPos, q_->centre));
        if (wall < 0 || distance < nearest) {
            wall = i;
            nearest = distance;
        }
    }
    if (wall < 0 || Length(q_->motion) <= nearest) return 0;
    q_->motion = Scale(v, nearest);
    return 1;
}

} // namespace

int32_t PlayerMoveOnLandPinball(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Must come before the mover is built, because its constructor reads through player.
    if (work == nullptr || motion == nullptr || player == nullptr || player->groundInfo == nullptr) return 0;
    PinballMover mover(work, motion, player);
    return mover.Run();
}
