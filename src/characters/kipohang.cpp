// Kipo on paths and poles: hanging hand over hand, sliding, holding and circling a pole, and the course
// roll, with their transitions.
#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/kipostate.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/pathmotion.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int kActionMask = 0;
constexpr float kHangSpeed = 0.375f;
constexpr float kNoMotionPoleRadius = 30.0f;
// Turn step for a pole of radius zero or without a motion record; it keeps KipoPoleTurnStep from
// dividing by zero.
constexpr int32_t kFlatPoleTurn = 256;
constexpr float kPoleTurnScale = 10.47197f;
// Compared with stick x times 256, so in whole stick units the limit is 12: 13 gives 3328 and
// starts a turn, while 12 gives exactly 3072 and does not.
constexpr int32_t kStickTurn = 0xC00;
constexpr int32_t kSlideSound = 1248;
constexpr int32_t kLandSound = 33;
constexpr int32_t kPathWord = 3; // the MotionWork float of the path flag and of a pole's radius

using actionkit::Act;
using actionkit::Clear;
using actionkit::Grounded;
using actionkit::RestoreAngles;

using actionkit::Pad;
bool ActionPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kActionMask]) != 0;
}
int32_t RawStickX(const TaskWork* work) {
    return Pad(work).stickX * 256;
}
bool Attached(const TaskWork* work) {
    return (work->flags & kTaskWorkAttached) != 0;
}
bool PathMoving(const MotionWork* motion) {
    return motion->words[kPathWord].f != 0.0f;
}

// Writes the mode directly and requests no animation. A caller that needs a resting pose must set
// reqAnim itself afterwards.
void Stop(TaskWork* work, PlayerWork* player, uint8_t action) {
    work->mode = action;
    player->localSpeed.x = 0.0f;
}

void DropToFall(TaskWork* w, PlayerWork* p) {
    Act(w, p, kKipoActFall, 19);
    Clear(w, kTaskWorkAttached);
}

// R, then J (clearing the attachment when it jumps); true when either took over.
bool RequestOrJump(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // A pending request wins over the jump, and in that case the attachment flag is left as it is.
    // Only the jump branch clears it here.
    if (KipoCheckRequest(w, m, p)) return true;
    if (KipoCheckJump(w, m, p)) {
        Clear(w, kTaskWorkAttached);
        return true;
    }
    return false;
}

void PathHangActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RequestOrJump(w, m, p)) return;
    if (!Attached(w)) {
        DropToFall(w, p);
        return;
    }
    // While moving, the stick is not read here. KipoPathHangStep brings the move back to the hang,
    // and only at a resting frame unless the path stops, so this branch has just the drop to
    // handle.
    if (w->mode == kKipoActPathHangMove) {
        if (ActionPressed(w)) DropToFall(w, p);
        return;
    }
    int32_t angle = 0;
    if (GetPlayerAnalog(w, &angle, nullptr)) {
        // A stick direction more than a quarter turn (0x3FFF) from the heading moves him
        // backwards. A difference of 0x5000 gives -0.375, and one of 0x2000 gives 0.375.
        p->localSpeed.x = DiffAngleAbs(angle, w->angle.y) > 0x3FFF ? -kHangSpeed : kHangSpeed;
        // Pose 92 belongs to frame 0 of the move cycle and pose 91 to frame 32, so the move starts
        // from the pose he hangs in. This must read reqAnim before Act requests animation 90, or
        // the start would come out as 32 every time.
        p->anim.loopStartFrame = p->anim.reqAnim == 92 ? 0.0f : 32.0f;
        Act(w, p, kKipoActPathHangMove, 90);
    } else if (ActionPressed(w)) {
        DropToFall(w, p);
    }
}

void PathSlideActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RequestOrJump(w, m, p)) return;
    if (!Attached(w)) {
        Act(w, p, kKipoActFall, 19);
        ResetPlayerVelocity(m, p);
        Clear(w, kTaskWorkAttached);
        return;
    }
    int32_t angle = 0;
    if (w->mode == kKipoActPathSlide && GetPlayerAnalog(w, &angle, nullptr)) {
        const int32_t camera = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
        // Here the direction is judged against the camera and not against Kipo's heading. With the
        // camera at 0, a stick angle of 0xC000 slides forwards and 0x4000, half a turn away,
        // slides backwards. The mode is not changed here.
        p->localSpeed.x = DiffAngleAbs(angle, 0xC000 - camera) > 0x3FFF ? -kHangSpeed : kHangSpeed;
    }
}

// The bottom of the pole's first collision shape; false without one.
bool PoleBottom(const Task* pole, float* bottom) {
    const TaskWork* pw = pole != nullptr ? pole->work : nullptr;
    if (pw == nullptr || pw->collision == nullptr || pw->collision->shapeCount < 1) return false;
    // Worked example: a pole at y 40 whose first shape has offset y 10 and b 30 ends at 20.
    const CollisionShape& s = pw->collision->shapes[0];
    *bottom = pw->position.y + s.offset.y - s.b;
    return true;
}

void PoleActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // The pole is let go as soon as a request or a jump takes over, so that KipoFollowPole and
    // KipoPoleTurnStep no longer find it through heldObject.
    if (KipoCheckRequest(w, m, p) || KipoCheckJump(w, m, p)) {
        p->heldObject = nullptr;
        return;
    }
    const int32_t x = RawStickX(w);
    switch (w->mode) {
    case kKipoActSwingHold:
        if (x < -kStickTurn)
            Act(w, p, kKipoActSwingLeft, 103);
        else if (x > kStickTurn)
            Act(w, p, kKipoActSwingRight, 104);
        break;
    case kKipoActSwingClimb: {
        if (p->heldObject == nullptr) {
            KipoToStand(w, p);
            break;
        }
        float bottom = 0.0f;
        if (!PoleBottom(p->heldObject, &bottom)) {
            w->mode = kKipoActStand;
            break;
        }
        // The climb action ends when Kipo's y is at or below the pole's lower end. He then holds
        // on there and does not drop off.
        if (w->position.y <= bottom) Act(w, p, kKipoActSwingHold, 106);
        break;
    }
    case kKipoActSwingLeft:
        // The release point lies below the start point, so a stick resting on the limit does not
        // flicker between turning and holding: a turn starts at 13 units, goes on at 12 and ends
        // at 11. The right turn below keeps the same band.
        if (x >= -(kStickTurn - 1)) Act(w, p, kKipoActSwingHold, 102);
        break;
    // KipoHangActions sends just the four swing modes here, so this case stands for the right
    // turn.
    default:
        if (x < kStickTurn) Act(w, p, kKipoActSwingHold, 102);
        break;
    }
}

void CourseRollActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (KipoCheckRequest(w, m, p)) return;
    if (w->mode == kKipoActCourseRoll) {
        // The mode is written after KipoCheckFall has returned true, so leaving the ground ends in
        // the airborne roll whatever mode that call chose.
        if (KipoCheckFall(w, m, p)) w->mode = kKipoActCourseRollAir;
        return;
    }
    if (!Grounded(w)) return;
    PlayPlayerSE(w, kLandSound, 1);
    w->mode = kKipoActCourseRoll;
    RestoreAngles(w, m);
}

} // namespace

// Walks the animation frame by 2 through a cycle of 64 frames, up for positive speed and down for
// negative. Frames 0 and 32 are the resting poses, with animations 92 and 91, and while the path
// moves he can stop only there.
void KipoPathHangStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerHangBelowPath(work, player);
    float& f = player->anim.frame;
    const float s = player->localSpeed.x;
    if (s == 0.0f) {
        player->localSpeed.x = 0.0f;
        return;
    }
    // When the path no longer moves him he stops at once, in mid cycle. In the first half the
    // nearer resting pose is taken: frame 20 gives 91 and frame 8 gives 92.
    if (!PathMoving(motion)) {
        if (f > 0.0f && f < 32.0f) {
            Stop(work, player, kKipoActPathHang);
            player->anim.reqAnim = f >= 16.0f && f <= 48.0f ? 91 : 92;
        } else {
            Stop(work, player, kKipoActPathHang);
            player->anim.reqAnim = f != 0.0f ? 91 : 92;
        }
        return;
    }
    uint16_t hold = 0;
    if (s > 0.0f) {
        if (f >= 0.0f && f < 32.0f) {
            f += 2.0f;
            if (f != 32.0f) return;
            hold = 91;
        } else {
            f += 2.0f;
            // The limit is 63 and not 64, so an odd frame wraps as well: 62 + 2 and 61 + 2 both
            // become 0, which the test for the resting frame needs.
            if (f >= 63.0f) f = 0.0f;
            if (f != 0.0f) return;
            hold = 92;
        }
    } else {
        if (f > 0.0f && f <= 32.0f) {
            f -= 2.0f;
            if (f != 0.0f) return;
            hold = 92;
        } else {
            f -= 2.0f;
            if (f < 0.0f) f = 62.0f;
            if (f != 32.0f) return;
            hold = 91;
        }
    }
    // Reached only on a resting frame. With the stick still pushed the cycle simply runs on;
    // otherwise he stops in the pose chosen above.
    if (GetPlayerAnalog(work, nullptr, nullptr)) return;
    Stop(work, player, kKipoActPathHang);
    player->anim.reqAnim = hold;
}

void KipoPathSlideStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerHangBelowPath(work, player);
    float& f = player->anim.frame;
    const float s = player->localSpeed.x;
    if (s == 0.0f) {
        player->localSpeed.x = 0.0f;
        return;
    }
    if (!PathMoving(motion)) {
        if (f == 16.0f || f == 30.0f) Stop(work, player, kKipoActPathSlide);
        return;
    }
    if (s > 0.0f) {
        if (f >= 0.0f && f < 16.0f) {
            f += 2.0f;
        } else {
            f += 2.0f;
            if (f >= 32.0f) f = 0.0f;
        }
    } else {
        if (f > 16.0f && f <= 32.0f) {
            f -= 2.0f;
        } else {
            f -= 2.0f;
            if (f < 0.0f) f = 30.0f;
        }
    }
    // The stick is read only at frames 16 and 30 of the 32-frame cycle, so letting go between them
    // lets the slide run on to the next of the two.
    if (f != 16.0f && f != 30.0f) return;
    if (!GetPlayerAnalog(work, nullptr, nullptr)) {
        Stop(work, player, kKipoActPathSlide);
        return;
    }
    const bool step = (s > 0.0f && f == 16.0f) || (s < 0.0f && f == 30.0f);
    // The sound is limited twice: to one frame of the cycle for each direction, and to the first
    // 31 of every 128 play frames. A count of 130 leaves 2 and plays; 200 leaves 72 and stays
    // silent.
    if (step && GetPlayFrames() % 128 < 31) PlaySE(kSlideSound, work, 1, 0);
}

void KipoFollowPole(TaskWork* work, PlayerWork* player) {
    const Task* pole = player->heldObject;
    const TaskWork* pw = pole != nullptr ? pole->work : nullptr;
    if (pw == nullptr) {
        work->mode = kKipoActStand;
        return;
    }
    const float r = pole->motionWork != nullptr ? pole->motionWork->words[kPathWord].f : kNoMotionPoleRadius;
    // Places Kipo one radius behind the pole along his own heading, so changing angle.y carries
    // him round it. At heading 0 and radius 30 he stands at the pole's x minus 30 with the same z.
    // His y is left alone.
    work->position.x = pw->position.x - hxCos(work->angle.y) * r;
    work->position.z = pw->position.z - hxSin(work->angle.y) * r;
}

int32_t KipoPoleTurnStep(PlayerWork* player) {
    const Task* pole = player->heldObject;
    const float r =
        pole != nullptr && pole->motionWork != nullptr ? pole->motionWork->words[kPathWord].f : 0.0f;
    // The wider the pole, the smaller the step: radius 30 gives 65536 / 314.16, cut to 208.
    const int32_t base = r == 0.0f ? kFlatPoleTurn : static_cast<int32_t>(65536.0f / (r * kPoleTurnScale));
    const float f = player->anim.frame;
    if (f <= 4.0f || f >= 28.0f) return 0;
    // The step ramps up over frames 4 to 14, holds until 18 and ramps down to 28. With a base of
    // 208, frames 9 and 23 both give 104. The result carries no direction, so left and right get
    // the same value.
    if (f <= 14.0f) return static_cast<int32_t>(static_cast<float>(base) * (f - 4.0f) / 10.0f);
    if (f < 18.0f) return base;
    return static_cast<int32_t>(static_cast<float>(base) * (28.0f - f) / 10.0f);
}

void KipoHangActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    switch (work->mode) {
    case kKipoActPathHang:
    case kKipoActPathHangMove:
        PathHangActions(work, motion, player);
        break;
    case kKipoActPathSlide:
    case kKipoActPathSlideMove:
        PathSlideActions(work, motion, player);
        break;
    case kKipoActSwingHold:
    case kKipoActSwingClimb:
    case kKipoActSwingLeft:
    case kKipoActSwingRight:
        PoleActions(work, motion, player);
        break;
    case kKipoActCourseRoll:
    case kKipoActCourseRollAir:
        CourseRollActions(work, motion, player);
        break;
    default:
        break;
    }
}
