// Brudo off the ground: the glide with its wall sweep and turn-back, the wall grab, climb, climb over and
// wall jump, and the two path holds (hanging hand over hand, climbing an upright path).
#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/brudostate.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/landcollision.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/brudoeffects.h"
#include "player/objectcontact.h"
#include "player/pathmotion.h"
#include "player/player.h"
#include "player/playeraccel.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kAttackMask = 0;
// Turns radians into angle units of 65536 per circle.
constexpr float kTurnScale = 65536.0f / 6.283184f;
constexpr uint32_t kWaterBits = 0x400002;
constexpr uint32_t kGlideWallBits = 0x8201000;
// Contacts whose normal y lies between -0.71 and 0.71 count as walls in the glide sweep; beyond
// that they are floor or ceiling.
constexpr float kSteepNormal = 0.71f;
constexpr float kLedgeNormal = 0.86f;
constexpr uint8_t kGlideLiftBumps = 10;
constexpr float kGlideLift = 5.0f;
constexpr uint8_t kGlideBumpCost = 20;
// An eighth of a circle; BrudoTurnAlongWall treats hits this close to head-on differently from
// glancing ones.
constexpr int32_t kMirrorLimit = 8192;
constexpr float kGripProbe = 4.0f;
constexpr int16_t kGripFrames = 6;
constexpr float kWallJumpScale = 0.5325f;
constexpr float kWallJumpPush = 5.0f;
constexpr float kBallSpeed = 2.0f;
constexpr float kStandOff = 0.3f;
constexpr float kClimbOverAlong = 0.01f;
constexpr float kClimbOverRise = 0.028f;
constexpr float kDirtRise = 4.0f;
constexpr float kPathDrive = 0.375f;
// 0x4000 is a quarter circle. An absolute angle difference below it means the front half, so one
// comparison splits forward from backward.
constexpr int32_t kHalfTurn = 0x4000;
constexpr int32_t kScreenUp = 0xC000;
constexpr int32_t kPoleSoundWindow = 31;

enum : uint16_t {
    kAnimFall = 19,
    kAnimBall = 14,
    kAnimClimbOver = 50,
    kAnimGrab = 52,
    kAnimGlideLanding = 53,
    kAnimClimbUp = 46,
    kAnimClimbLeft = 47,
    kAnimClimbRight = 48,
    kAnimClimbStill = 49,
    kAnimHangRestA = 102,
    kAnimHangRestB = 103,
    kAnimHangMove = 101,
};

enum : int32_t {
    kSoundGlide = 791,
    kSoundGlideWind = 780,
    kSoundWallJump = 17,
    kSoundClimbStep = 789,
    kSoundPoleStep = 1271,
};

// Consecutive frames of steep contact in the glide sweep.
uint8_t BrudoGlideBump = 0;

using actionkit::Clear;

using actionkit::Act;

// Sounds are for player 0 only.
void Sound(TaskWork* work, int32_t id) {
    if (PlayerNumberOf(work) == 0) PlaySE(id, work, 1, 0);
}

// The mask keeps the pad index between 0 and 7.
bool AttackPressed(const TaskWork* work) {
    return (PlayerPads[PlayerNumberOf(work) & 7].pressed & PadButtonMasks[kAttackMask]) != 0;
}

bool Stick(TaskWork* work, int32_t* angle = nullptr) {
    return GetPlayerAnalog(work, angle, nullptr) != 0;
}

VECTOR BodyCentre(const TaskWork* work) {
    const CollisionInfo* info = work->collision;
    return info != nullptr && info->shapeCount > 0 ? info->shapes[0].offset : work->position;
}

VECTOR Up(const TaskWork* work) {
    VECTOR v{0.0f, 1.0f, 0.0f};
    LocalToWorldVector(work, &v);
    return v;
}

// Angle 0 points along +x and grows towards +z, matching the cosine for x and sine for z used
// elsewhere. The result may be negative, so callers mask it to 16 bits.
int32_t Heading(float z, float x) {
    return static_cast<int32_t>(std::atan2(z, x) * kTurnScale);
}

// A sweep of the body's own: radius, centre, the player's tilt and a motion.
LandSphereQuery Sweep(const TaskWork* work, float radius, VECTOR centre, VECTOR motion) {
    LandSphereQuery q{};
    q.radius = radius;
    q.centre = centre;
    q.motion = motion;
    // Taken from his tilt, so on a wall the up direction is the wall's and not the world's.
    q.up = Up(work);
    q.angX = work->angle.x;
    q.angZ = work->angle.z;
    return q;
}

void Vibrate(const TaskWork* work) {
    StartVibration(PlayerNumberOf(work), 0);
}

bool PathMoving(const MotionWork* motion) {
    return motion->words[kMotionWordDrive].f != 0.0f;
}

// Leaves the animation alone; a caller that needs a rest pose sets it afterwards.
void Stop(TaskWork* work, PlayerWork* player, uint8_t action) {
    work->mode = action;
    player->localSpeed.x = 0.0f;
}

void DropToFall(TaskWork* work, PlayerWork* player) {
    Act(work, player, kBrudoActFall, kAnimFall);
    Clear(work, kTaskWorkAttached);
}

// R, then the jump (which lets go of the path).
bool RequestOrJump(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (BrudoCheckRequest(w, m, p)) return true;
    if (BrudoCheckJump(w, m, p)) {
        Clear(w, kTaskWorkAttached);
        return true;
    }
    return false;
}

// Standing or a floor reached below: away from the wall by 0.3 heights, standing.
void StandOffWall(TaskWork* w, MotionWork* m, PlayerWork* p) {
    p->localSpeed = {0.0f, 0.0f, 0.0f};
    m->speed = {0.0f, 0.0f, 0.0f};
    // Without ground information the normal points straight up, so x and z don't move. With a
    // height of 10 and a level normal he is moved 3 units.
    const VECTOR n = p->groundInfo != nullptr ? p->groundInfo->normal : VECTOR{0.0f, 1.0f, 0.0f};
    const float off = p->params.height * kStandOff;
    w->position.x += off * n.x;
    w->position.z += off * n.z;
    BrudoToStand(w, m, p);
}

void ClimbOver(TaskWork* w, MotionWork* m, PlayerWork* p) {
    // His own down direction on the wall supplies the sideways part that carries him over the
    // edge. At a height of 10 he rises by 0.28 and moves by at most 0.1 sideways.
    VECTOR u{0.0f, -1.0f, 0.0f};
    LocalToWorldVector(w, &u);
    const float h = p->params.height;
    m->speed = {u.x * kClimbOverAlong * h, h * kClimbOverRise, u.z * kClimbOverAlong * h};
    Act(w, p, kBrudoActClimbOver, kAnimClimbOver);
}

// The start is included and the end is not.
bool InFrames(float f, float from, float span) {
    return f >= from && f < from + span;
}

// The order of tests sets the priority: a request, a floor, the top edge, a jump, loss of grip,
// and last the animation. Each of the first five returns when it takes effect.
void WallClimbActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (BrudoCheckRequest(w, m, p)) return;
    if (w->flags & (static_cast<uint16_t>(kTaskWorkOnObject) | CollisionWorkStanding)) {
        StandOffWall(w, m, p);
        return;
    }
    const float ny = p->groundInfo != nullptr ? p->groundInfo->normal.y : 0.0f;
    if (ny >= kLedgeNormal) {
        // At a flat enough surface, moving down means he has reached a floor, and anything else
        // means the top edge.
        if (m->speed.y < 0.0f)
            StandOffWall(w, m, p);
        else
            ClimbOver(w, m, p);
        return;
    }
    if (BrudoCheckWallJump(w, p)) return;
    int16_t& grip = BrudoScratchOf(p).grip;
    if (BrudoCheckWallGrip(w, m, p)) {
        // Each hit refills the grip to 6, so a short gap in the wall doesn't drop him: after a
        // refill he falls on the sixth miss in a row.
        grip = kGripFrames;
    } else if (--grip < 1) {
        Act(w, p, kBrudoActFall, kAnimFall);
        return;
    }
    const uint16_t req = p->anim.reqAnim;
    const float f = p->anim.frame;
    // Two steps per climbing cycle, near frames 0 and 16. The window is 1.5 frames wide, so the
    // animation need not land on an exact frame.
    if ((req == kAnimClimbUp || req == kAnimClimbLeft || req == kAnimClimbRight) &&
        (InFrames(f, 0.0f, 1.5f) || InFrames(f, 16.0f, 1.5f))) {
        const VECTOR at{w->position.x, w->position.y + kDirtRise, w->position.z};
        const VECTOR still{0.0f, 0.0f, 0.0f};
        CreateBrudoDirtChips(&at, &still);
        Sound(w, kSoundClimbStep);
    }
    // Comes last so that the step test above still sees the animation that has been playing.
    BrudoClimbAnim(w, p);
}

void PathHangActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RequestOrJump(w, m, p)) return;
    if (!(w->flags & kTaskWorkAttached)) {
        Act(w, p, kBrudoActFall, kAnimFall);
        return;
    }
    // While he moves, only the attack press is read here. BrudoHangStep decides when the movement
    // stops.
    if (w->mode == kBrudoActPathHangMove) {
        if (AttackPressed(w)) DropToFall(w, p);
        return;
    }
    int32_t s = 0;
    if (Stick(w, &s)) {
        // With a heading of 0, a stick angle of 0x3000 drives him forward and 0x5000 backward.
        p->localSpeed.x = DiffAngleAbs(w->angle.y, s) < kHalfTurn ? kPathDrive : -kPathDrive;
        // The move continues from the pose he hangs in: BrudoHangStep rests with animation 103 at
        // frame 0 and with 102 at frame 32.
        p->anim.loopStartFrame = p->anim.reqAnim == kAnimHangRestB ? 0.0f : 32.0f;
        Act(w, p, kBrudoActPathHangMove, kAnimHangMove);
    } else if (AttackPressed(w)) {
        DropToFall(w, p);
    }
}

// Sets the climbing direction only; with the stick released the speed stays, and BrudoPoleStep
// stops him at a fitting pose.
void PathClimbActions(TaskWork* w, MotionWork* m, PlayerWork* p) {
    if (RequestOrJump(w, m, p)) return;
    if (!(w->flags & kTaskWorkAttached)) {
        Act(w, p, kBrudoActFall, kAnimFall);
        ResetPlayerVelocity(m, p);
        Clear(w, kTaskWorkAttached);
        return;
    }
    int32_t s = 0;
    if (w->mode == kBrudoActPathClimb && Stick(w, &s)) {
        const int32_t camera = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
        // Up on the screen, corrected for the camera, means up the path. With the camera at 0, a
        // stick angle of 0xC000 gives 0.375 and 0x4000 gives -0.375.
        p->localSpeed.x = DiffAngleAbs(kScreenUp - camera, s) < kHalfTurn ? kPathDrive : -kPathDrive;
    }
}

} // namespace

// Slow starts are raised to jogging speed and faster ones are kept. The grip field is cleared
// because the glide is drawn with it as the bank.
void BrudoStartGlide(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (player->localSpeed.x < player->params.jogSpeed) player->localSpeed.x = player->params.jogSpeed;
    player->localSpeed.y = 0.0f;
    BrudoScratchOf(player).grip = 0;
    Sound(work, kSoundGlide);
}

// Sets the speed, asks BrudoAirWallCheck what lies ahead, then moves or changes action by its
// answer. The speed must come first because the sweep uses it.
void BrudoGlideStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerLevelOut(work, motion, player);
    // Rising uses the plain air acceleration, falling the hover and the ramped velocity.
    if (motion->speed.y > 0.0f) {
        PlayerAccelAir(work, motion, player);
        PlayerUpdateVelocity(work, motion, player);
    } else {
        PlayerAccelHover(work, motion, player);
        PlayerUpdateVelocityRamp(work, motion, player);
    }
    switch (BrudoAirWallCheck(work, motion, player)) {
    case 1: {
        // The check may have turned or moved him, so the local speed is worked out again from the
        // result.
        UpdatePlayerLocalSpeed(work, motion, player);
        Vibrate(work);
        uint8_t& bumps = BrudoScratchOf(player).glideBumps;
        bumps = static_cast<uint8_t>(bumps + kGlideBumpCost);
        break;
    }
    case 2:
        BrudoStartClimb(work, motion, player);
        Vibrate(work);
        break;
    case 3:
        Clear(work, kBrudoFlagAttacking | kTaskWorkRolled);
        Act(work, player, kBrudoActSkid, kAnimGlideLanding);
        break;
    default:
        // On 0 the check has not moved him, so the move step is done here. For 2 it has already
        // run that step itself.
        PlayerMoveStep(work, motion, player);
        UpdatePlayerLocalSpeed(work, motion, player);
        break;
    }
}

void BrudoGlideTurnStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerLevelOut(work, motion, player);
    // One single shift of heading, when the counter stands at exactly 30.
    if (BrudoCounterA(work) == 30) work->angle.y = (work->angle.y + 1024) & 0xFFFF;
    if (motion->speed.y > 0.0f)
        PlayerUpdateVelocity(work, motion, player);
    else
        PlayerUpdateVelocityRamp(work, motion, player);
    PlayerMoveStep(work, motion, player);
    UpdatePlayerLocalSpeed(work, motion, player);
}

// Returns 0 for a free path, 1 after touching land without a grab, 2 for a wall he can climb and 3
// for land with the water bits. It may change his heading and position on the way.
int32_t BrudoAirWallCheck(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // While an object is pushing him, the land is not checked at all.
    if (work->collision != nullptr && (work->collision->flags & CollisionPushed)) {
        BrudoGlideBump = 0;
        return 0;
    }
    const float radius = player->params.height * 0.5f;
    VECTOR centre = BodyCentre(work);
    // The sphere sits one radius ahead of the body centre, so land in front is met before he
    // reaches it.
    centre.x += hxCos(work->angle.y) * radius;
    centre.z += hxSin(work->angle.y) * radius;
    LandSphereQuery q = Sweep(work, radius, centre, motion->speed);
    GatherLandPolygons(&q);
    const int32_t count = LandCollisionList.count;
    for (int32_t i = 0; i < count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        // Water has a pass of its own over the whole list, so it wins even when a wall stands
        // earlier in it.
        if ((e.flags & kWaterBits) && CollideSphereLandObject(&q, e.object) == 1) {
            BrudoGlideBump = 0;
            return 3;
        }
    }
    bool hit = false;
    for (int32_t i = 0; i < count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if ((e.flags & kWaterBits) || CollideSphereLandObject(&q, e.object) != 1) continue;
        hit = true;
        // Land with these bits can't be grabbed: he is turned at once, whatever the slope.
        if (e.flags & kGlideWallBits) {
            BrudoTurnAlongWall(work, motion, player, &q.normal);
            BrudoGlideBump = 0;
            return 1;
        }
        for (int32_t k = 0; k < q.contactCount && k < kLandContactCapacity; ++k) {
            const LandContact& c = q.contacts[k];
            // Skips wall-like contacts: a normal y of 0.3 is passed over, 0.8 turns him and -0.9
            // shifts him.
            if (c.normal.y > -kSteepNormal && c.normal.y < kSteepNormal) continue;
            if (c.normal.y >= 0.0f) {
                BrudoTurnAlongWall(work, motion, player, &c.normal);
            } else {
                const VECTOR body = BodyCentre(work);
                // Moves him by the offset that brings his body centre to the contact's position.
                work->position.x += c.contactPos.x - body.x;
                work->position.y += c.contactPos.y - body.y;
                work->position.z += c.contactPos.z - body.z;
            }
            // The eleventh bump in a row raises him by 5 units, which frees him from land he would
            // otherwise keep touching.
            if (++BrudoGlideBump > kGlideLiftBumps) {
                BrudoGlideBump = 0;
                work->position.y += kGlideLift;
            }
            return 1;
        }
    }
    BrudoGlideBump = 0;
    if (!hit) return 0;
    // Only wall-like contacts are left here. The move step decides: a nonzero result means a
    // climb.
    return PlayerMoveStep(work, motion, player) != 0 ? 2 : 1;
}

// Sets a new heading after a hit. Near head-on, it is the normal's heading plus the difference;
// otherwise a quarter circle to one side, along the wall. Gliding at 0x8000 into a wall facing +x
// turns him to 0.
void BrudoTurnAlongWall(TaskWork* work, MotionWork* motion, PlayerWork* player, const VECTOR* normal) {
    const int32_t a = Heading(normal->z, normal->x);
    const int32_t d = DiffAngle(work->angle.y + 0x8000, a);
    if (DiffAngleAbs(work->angle.y + 0x8000, a) < kMirrorLimit + 1)
        work->angle.y = (d + a) & 0xFFFF;
    else
        work->angle.y = (d < 1 ? a - 0x4000 : a + 0x4000) & 0xFFFF;
    // The wanted heading must follow, or steering would still aim for the old direction. Clearing
    // grip levels the bank.
    motion->words[kMotionWordWantedHeading].i = work->angle.y;
    BrudoScratchOf(player).grip = 0;
    // Starts as the current position, so a history that supplies nothing gives a step of zero.
    VECTOR last = work->position;
    GetPlayerHistory(PlayerNumberOf(work), 1, &last, nullptr);
    work->position.x += work->position.x - last.x + normal->x;
    work->position.z += work->position.z - last.z + normal->z;
}

// Turns a glide into a climb: he takes the tilt and contact point of the touched surface. Without
// ground information he keeps his place and tilt.
void BrudoStartClimb(TaskWork* work, MotionWork*, PlayerWork* player) {
    // BrudoClimbAnim shows the still pose unless this flag is set.
    work->flags |= kTaskWorkOnGround;
    player->localSpeed.x = 0.0f;
    player->localSpeed.z = 0.0f;
    if (const LandSphereQuery* g = player->groundInfo) {
        work->angle.x = g->angX;
        work->angle.z = g->angZ;
        work->position = g->contactPoint;
    }
    Clear(work, kBrudoFlagAttacking);
    Act(work, player, kBrudoActWallClimb, kAnimGrab);
    StopSE(kSoundGlideWind);
}

// Leaves the wall as a rolled jump and returns 1, or returns 0 without a jump press.
int32_t BrudoCheckWallJump(TaskWork* work, PlayerWork* player) {
    if (CheckPlayerJumpInput(work) == 0) return 0;
    work->mode = kBrudoActJump;
    // The same value is used forward and upward: a jump speed of 2 gives 1.065 for both.
    const float v = player->params.jumpSpeed * kWallJumpScale;
    player->localSpeed = {v, v, 0.0f};
    // Must be read before the angles are cleared, as it is the direction away from the wall and
    // supplies the new heading.
    const VECTOR u = Up(work);
    work->position = {work->position.x + kWallJumpPush * u.x, work->position.y + kWallJumpPush * u.y,
                      work->position.z + kWallJumpPush * u.z};
    work->angle.x = 0;
    work->angle.y = Heading(u.z, u.x) & 0xFFFF;
    work->angle.z = 0;
    // With the tilt gone, the 5 units are taken back along the new up direction, so he turns about
    // a point inside the body. On a wall facing +x he ends up 5 units out and 5 lower.
    const VECTOR n = Up(work);
    work->position = {work->position.x - kWallJumpPush * n.x, work->position.y - kWallJumpPush * n.y,
                      work->position.z - kWallJumpPush * n.z};
    player->anim.reqAnim = kAnimBall;
    player->chargeSpeed = kBallSpeed;
    work->flags |= kTaskWorkRolled | kBrudoFlagAttacking;
    player->jumpHoldCount = 0;
    Sound(work, kSoundWallJump);
    return 1;
}

// Reports whether land is within reach, trying a 3 by 3 grid of centres 4 units apart in x and z.
// Polygons are gathered once for the middle, and the first hit ends the search.
int32_t BrudoCheckWallGrip(TaskWork* work, MotionWork*, PlayerWork* player) {
    const VECTOR centre = BodyCentre(work);
    LandSphereQuery q = Sweep(work, player->params.height, centre, {0.0f, 0.0f, 0.0f});
    GatherLandPolygons(&q);
    for (float b = -kGripProbe; b <= kGripProbe; b += kGripProbe) {
        for (float a = -kGripProbe; a <= kGripProbe; a += kGripProbe) {
            q.centre = {centre.x + a, centre.y, centre.z + b};
            for (int32_t i = 0; i < LandCollisionList.count; ++i)
                if (CollideSphereLandObject(&q, LandCollisionList.entries[i].object) == 1) return 1;
        }
    }
    return 0;
}

// Picks the climbing animation from the larger of the two speeds. The grab and the climb over play
// on undisturbed.
void BrudoClimbAnim(TaskWork* work, PlayerWork* player) {
    const uint16_t req = player->anim.reqAnim;
    if (req == kAnimGrab || req == kAnimClimbOver) return;
    const float forward = player->localSpeed.x;
    const float side = player->localSpeed.z;
    if (!(work->flags & kTaskWorkOnGround) || (forward == 0.0f && side == 0.0f)) {
        player->anim.reqAnim = kAnimClimbStill;
    } else if (std::fabs(side) < std::fabs(forward)) {
        // Used for climbing down as well, since only the size of the forward speed is compared.
        // Equal speeds count as sideways.
        player->anim.reqAnim = kAnimClimbUp;
    } else if (side <= 0.0f) {
        // Handed over as a positive number for both sides; the direction lies in the animation
        // alone.
        player->chargeSpeed = -side;
        player->anim.reqAnim = kAnimClimbLeft;
    } else {
        player->chargeSpeed = side;
        player->anim.reqAnim = kAnimClimbRight;
    }
}

// Advances the hand-over-hand animation itself, 2 frames per call on a cycle from 0 to 62, and
// lets him stop at frames 0 and 32.
void BrudoHangStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerHangBelowPath(work, player);
    float& t = player->anim.frame;
    const float f = player->localSpeed.x;
    // He wants to move but the path gave no drive: he stops at once. Below frame 16 he takes the
    // rest pose of frame 0, from 16 on that of frame 32.
    if (f != 0.0f && !PathMoving(motion)) {
        Stop(work, player, kBrudoActPathHang);
        if (t > 0.0f && t < 32.0f)
            player->anim.reqAnim = t >= 16.0f ? kAnimHangRestA : kAnimHangRestB;
        else
            player->anim.reqAnim = t != 0.0f ? kAnimHangRestA : kAnimHangRestB;
        return;
    }
    uint16_t rest = 0;
    if (f > 0.0f) {
        if (t >= 0.0f && t < 32.0f) {
            t += 2.0f;
            if (t == 32.0f) rest = kAnimHangRestA;
        } else {
            t += 2.0f;
            // Wraps the cycle: 62 becomes 64 and goes back to 0.
            if (t >= 63.0f) t = 0.0f;
            if (t == 0.0f) rest = kAnimHangRestB;
        }
    } else if (f < 0.0f) {
        if (t > 0.0f && t <= 32.0f) {
            t -= 2.0f;
            if (t == 0.0f) rest = kAnimHangRestB;
        } else {
            t -= 2.0f;
            // Backwards, 0 becomes -2 and goes on at 62.
            if (t < 0.0f) t = 62.0f;
            if (t == 32.0f) rest = kAnimHangRestA;
        }
    } else {
        player->localSpeed.x = 0.0f;
        return;
    }
    // Between rest poses, or with the stick still held, the movement runs on; so letting go takes
    // effect at the next pose.
    if (rest == 0 || Stick(work)) return;
    Stop(work, player, kBrudoActPathHang);
    player->anim.reqAnim = rest;
}

// The upright counterpart of BrudoHangStep, on a cycle of 0 to 30 with stops at 16 and 30.
void BrudoPoleStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerHangBelowPath(work, player);
    float& t = player->anim.frame;
    const float f = player->localSpeed.x;
    if (f != 0.0f && !PathMoving(motion)) {
        // When the path gives no drive, the frame is frozen; he is stopped only if it stands on
        // one of the two poses.
        if (t == 16.0f || t == 30.0f) Stop(work, player, kBrudoActPathClimb);
        return;
    }
    // Step sounds are allowed in the first 31 of every 128 play frames, so a long climb isn't
    // noisy throughout.
    const bool step = (GetPlayFrames() & 0x7F) < static_cast<uint32_t>(kPoleSoundWindow);
    if (f > 0.0f) {
        if (t >= 0.0f && t < 16.0f) {
            t += 2.0f;
            if (t != 16.0f) return;
            if (!Stick(work))
                Stop(work, player, kBrudoActPathClimb);
            else if (step)
                Sound(work, kSoundPoleStep);
        } else {
            t += 2.0f;
            if (t >= 32.0f) t = 0.0f;
            // The second stop of the cycle has no step sound; going up, only frame 16 plays it.
            if (t == 30.0f && !Stick(work)) Stop(work, player, kBrudoActPathClimb);
        }
    } else if (f < 0.0f) {
        if (t > 16.0f && t <= 32.0f) {
            t -= 2.0f;
            if (t == 16.0f && !Stick(work)) Stop(work, player, kBrudoActPathClimb);
        } else {
            t -= 2.0f;
            // Climbing down wraps from 0 to 30, and here that frame carries the sound while 16 is
            // silent.
            if (t < 0.0f) t = 30.0f;
            if (t != 30.0f) return;
            if (!Stick(work))
                Stop(work, player, kBrudoActPathClimb);
            else if (step)
                Sound(work, kSoundPoleStep);
        }
    } else {
        player->localSpeed.x = 0.0f;
    }
}

void BrudoWallClimbActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    WallClimbActions(work, motion, player);
}

// Any mode other than the two hanging ones is handled as the upright climb.
void BrudoPathHoldActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work->mode == kBrudoActPathHang || work->mode == kBrudoActPathHangMove)
        PathHangActions(work, motion, player);
    else
        PathClimbActions(work, motion, player);
}
