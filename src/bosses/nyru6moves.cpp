/*
 * Runs the sixth form's movement as small state machines whose current step is the boss work's
 * subMode, with the modes' functions meant to be called once a frame. Steps that depend on
 * animation put a number in body->motion.requested and wait for body->motion.current to show it. A
 * finished state asks for the next mode through Nyru6Request, either the walk or
 * BossState.followUpMode. The leap and the zigzag both count in the work's userByte, while blob
 * progress and the step counter live in Nyru6Battle. The shock ring is a task of its own that
 * takes only its starting place from the boss.
 */
#include "bosses/nyru6moves.h"

#include "bosses/bossstate.h"
#include "bosses/nyru6.h"
#include "bosses/nyru6bombs.h"
#include "bosses/nyrueffects.h"
#include "bosses/nyrumelt.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/nyru6art.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "orv/AppMain.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kFormRow = 3;
constexpr int32_t kShapeDelay = 60;
constexpr int32_t kStepSound = 342, kStepEvery = 30;
constexpr int32_t kLeapSound = 384, kLandSound = 389;
constexpr int32_t kIdle = 0, kWalk = 2, kCrouch = 6, kTakeOff = 7, kLanding = 10, kDash = 37;
// Share of the distance to player 1 that a leap covers: from 100 units away the boss comes down
// about 25 units short of where the player stood at take-off.
constexpr float kLeapReach = 0.75f;
// Steps of 166.66667 reach 10000 after about 60 frames, which is the length of a sink or a rise.
constexpr float kSinkStep = 166.66667f, kSinkEnd = 10000.0f;
constexpr int32_t kSinkSound = 396, kRiseSound = 388, kBlobSound = 341;
constexpr int32_t kDashes = 4, kDashTurn = 0x2000;
// The arrival distance of 10 is far more than the 0.8 moved per frame, so a dash cannot step over
// its target. The remaining 140 of the 150 units take about 175 frames.
constexpr float kDashReach = 150.0f, kDashSpeed = 0.8f, kDashLimit = 180.0f, kDashArrive = 10.0f;
constexpr float kBackOffSpeed = 0.8f, kBackOffLimit = 150.0f;
constexpr float kRingStep = 5.5416665f, kRingBehind = 15.0f, kRingHeight = 752.0f;
constexpr int32_t kRingFrames = 72, kRingSound = 390, kRingSegments = 12, kRingTurn = 5461;
constexpr int32_t kRingImageA = 18, kRingImageB = 19;
constexpr float kRingBroad = 1000.0f;
constexpr float kSegmentScale = 0.2f;

// The sphere is as large as one frame's growth of the ring, so its places in successive frames
// overlap and the ring front leaves no gap as it passes a standing player. The offset is a world
// position, rewritten every frame by Nyru6ShockRingExec.
const CollisionShape kRingShape{
    0,    ShapeSphere, 0x77, 0x2F,     ShapeDamageable | ShapeWorldOffset, {0.0f, 0.0f, 0.0f}, kRingStep,
    0.0f, 0.0f,        0.0f, {0, 0, 0}};

// Height is ignored, so a leap does not count as leaving the arena. The centre is x 0, z -385 from
// row 3: a boss at x 0, z -257 is 128 units away.
float HorizontalFromCentre(const TaskWork* w) {
    const float* c = NyruFormTable[kFormRow].second;
    const float dx = w->position.x - c[0], dz = w->position.z - c[2];
    return std::sqrt(dx * dx + dz * dz);
}

// Valid only for a body that lies at the very start of a Nyru6Body, since the pointer is merely
// reinterpreted.
Nyru6Body* Record(NyruBody* body) {
    return reinterpret_cast<Nyru6Body*>(body);
}

// Both numbers must be idle, because a request that is still pending, such as the landing just
// asked for, means the animation is not over yet.
bool MotionIsIdle(const NyruBody* body) {
    return body->motion.current == kIdle && body->motion.requested == kIdle;
}

// Gravity is taken off before the move. From a speed of 2.0 the boss climbs for 73 frames to about
// 72.5 units, and the 146th step brings it back to its take-off height, which is why the
// horizontal speeds are distances divided by 146.
void Fly(TaskWork* w, MotionWork* m) {
    m->speed.y -= kNyru6Gravity;
    w->position.x += m->speed.x;
    w->position.y += m->speed.y;
    w->position.z += m->speed.z;
}

// A leap's landing: true when the boss reached its floor this frame.
bool Landed(TaskWork* w, NyruBody* body) {
    const float floor = Record(body)->floorHeight;
    // Exactly at floor height counts as landed. The height is then set to the floor, so the
    // overshoot of the last step does not add up over several leaps.
    if (floor < w->position.y) return false;
    body->motion.requested = kLanding;
    w->position.y = floor;
    PlaySE(kLandSound, nullptr, 1, 0);
    StartVibration(0, 0);
    return true;
}

// Shared body of the sink and the rise.
void BlobState(TaskWork* w, NyruBody* body, bool rising) {
    Nyru6BattleBlock& b = Nyru6Battle;
    const float full = NyruFormTable[kFormRow].fullSize;
    // Sink and rise each keep their own progress, but both run it upward from 0 to 10000; only the
    // amount derived from it is reversed for the rise.
    float& progress = rising ? b.riseProgress : b.sinkProgress;
    PlaySETimed(kBlobSound, w, 1, 0, 6);
    switch (w->subMode) {
    case kNyru6BlobStart:
        if (const TaskWork* p = Nyru6Player1())
            w->angle.y = NyruBearing(w->position.x, w->position.z, p->position.x, p->position.z);
        progress = 0.0f;
        if (!rising) body->motion.requested = kIdle;
        if (b.deform != nullptr) b.deform->mode = kNyruDeformRun;
        w->subMode = kNyru6BlobWaitIdle;
        break;
    case kNyru6BlobWaitIdle:
        // The body may only be deformed from the idle pose, so nothing is shown or scaled until
        // the current motion is idle. The sink requests that pose itself; the rise relies on it
        // being under way already.
        if (body->motion.current != kIdle) break;
        body->bodyFlags |= kNyru6BodyHideDrips;
        body->displayFlags = Nyru6DisplayMelt | Nyru6DisplayBlob | Nyru6DisplayBody;
        if (b.deform != nullptr) b.deform->amount = 1.0f;
        // The blob starts at zero size and gets its real scale in the next step, so it does not
        // show for a frame at a stale size.
        std::fill(body->scale, body->scale + 3, 0.0f);
        Nyru6SetShapeRow(w, 4);
        w->subMode = kNyru6BlobRamp;
        break;
    case kNyru6BlobRamp: {
        PlaySETimed(rising ? kRiseSound : kSinkSound, w, 1, 0, 6);
        progress += kSinkStep;
        // The square root makes the change fast at first and slow at the end: a quarter of the
        // way, at progress 2500, the amount is already 0.5. The minimum keeps it from passing 1 on
        // the last step.
        const float root = std::sqrt(std::min(progress, kSinkEnd)) * 0.01f;
        // One amount drives the manual motion value, the deformation and the blob's height
        // together. It grows from 0 to 1 in a sink and falls from 1 to 0 in a rise, while the
        // blob's width stays full.
        body->motion.manual = rising ? 1.0f - root : root;
        if (b.deform != nullptr) b.deform->amount = body->motion.manual;
        body->scale[0] = full;
        body->scale[1] = full * body->motion.manual;
        body->scale[2] = full;
        if (progress >= kSinkEnd) {
            body->displayFlags = Nyru6DisplayBlob;
            // The next mode is requested here, before the exit step has run, so the clean-up below
            // depends on the state being called once more.
            Nyru6Request(w, BossState.followUpMode);
            w->subMode = kNyru6SubExit;
        }
        break;
    }
    case kNyru6SubExit:
        // Only the rise brings back the body and its drips. After a sink the blob alone stays
        // displayed and the drips stay hidden until a rise ends.
        if (rising) {
            if (b.deform != nullptr) b.deform->amount = 0.0f;
            body->bodyFlags = static_cast<uint16_t>(body->bodyFlags & ~kNyru6BodyHideDrips);
            body->displayFlags = Nyru6DisplayBody;
        }
        if (b.deform != nullptr) {
            b.deform->mode = kNyruDeformRestore;
            // Called directly so that the restore takes effect in this frame instead of waiting
            // for the next regular deform step.
            NyruBodyDeform(b.deform);
        }
        break;
    default:
        break;
    }
}

} // namespace

void Nyru6WalkState(NyruBody* body, TaskWork* work, MotionWork*) {
    if (body == nullptr || work == nullptr) return;
    Nyru6BattleBlock& b = Nyru6Battle;
    if (body->frameCounter > kShapeDelay) Nyru6SetShapeRow(work, 1);
    switch (work->subMode) {
    case kNyru6WalkStart:
        body->displayFlags = Nyru6DisplayBody;
        body->motion.requested = kWalk;
        BossState.distanceTravelled = 0.0f;
        work->subMode = kNyru6WalkWaitMotion;
        // Continues in the same frame, so a walk motion that is already playing costs no waiting
        // frame.
        [[fallthrough]];
    case kNyru6WalkWaitMotion:
        // Cleared on each waiting frame, including the one in which the walk motion arrives, so
        // the bit is down when following begins.
        BossState.motionFlags = static_cast<uint8_t>(BossState.motionFlags & ~0x2);
        if (body->motion.current != kWalk) break;
        b.stepCounter = 0;
        work->subMode = kNyru6WalkFollow;
        break;
    case kNyru6WalkFollow: {
        const TaskWork* p = Nyru6Player1();
        // Without player 1 the boss stands still and the step counter is held as well.
        if (p == nullptr) break;
        body->target[0] = p->position.x;
        body->target[1] = p->position.y;
        body->target[2] = p->position.z;
        NyruBossMoveToward(work, 0, body);
        // The low eight bits are zero once in 256 frames, which sets the splash interval.
        if ((body->frameCounter & 0xFF) == 0) NyruSpawnSplash(work, 8, 1.0f, 0.5f);
        // The counter is raised before the comparison, so a limit of 30 gives a step sound every
        // 31 frames.
        if (++b.stepCounter > kStepEvery) {
            b.stepCounter = 0;
            PlaySE3D(kStepSound, nullptr, 0, 0, work->position.x, work->position.y, work->position.z);
        }
        break;
    }
    default:
        break;
    }
}

void Nyru6LeapState(Task* task, MotionWork* motion, NyruBody* body) {
    TaskWork* w = task->work;
    if (motion == nullptr || body == nullptr) return;
    switch (w->subMode) {
    case kNyru6LeapStart:
        Nyru6AttackCamera(-15.0f, 80.0f);
        // Number of leaps in this attack, one or two. The landed step counts it down, so nothing
        // else may use userByte until the attack is over.
        w->userByte = Nyru6Random() > 0.5f ? 1 : 2;
        w->subMode = kNyru6LeapCrouch;
        break;
    case kNyru6LeapCrouch:
        body->motion.requested = kCrouch;
        w->subMode = kNyru6LeapTakeOff;
        break;
    case kNyru6LeapTakeOff: {
        // The jump waits for the take-off motion to follow the crouch, so the boss does not leave
        // the ground while still crouching.
        if (body->motion.current != kTakeOff) break;
        const TaskWork* p = Nyru6Player1();
        // The aim is fixed here: moving during the flight lets the player escape, as later steps
        // only turn the boss. Without player 1 the aim is the boss's own place and the leap goes
        // straight up.
        const VECTOR aim = p != nullptr ? p->position : w->position;
        motion->speed = VECTOR{(aim.x - w->position.x) * kLeapReach / kNyru6LeapFrames, kNyru6LeapSpeed,
                               (aim.z - w->position.z) * kLeapReach / kNyru6LeapFrames};
        PlaySE(kLeapSound, nullptr, 1, 0);
        w->subMode = kNyru6LeapRising;
        break;
    }
    case kNyru6LeapRising:
        NyruBossTurnToPlayer(w, body);
        Fly(w, motion);
        if (motion->speed.y < 0.0f) w->subMode = kNyru6LeapFalling;
        break;
    case kNyru6LeapFalling:
        NyruBossTurnToPlayer(w, body);
        Fly(w, motion);
        // The floor is tested only on the way down. The ring must come after the landing test, as
        // it is placed from the boss's final position.
        if (!Landed(w, body)) break;
        Nyru6CreateShockRing(w);
        Nyru6Battle.landed = 1;
        w->subMode = kNyru6LeapLanded;
        break;
    case kNyru6LeapLanded:
        if (!MotionIsIdle(body)) break;
        // Two leaps return to the crouch once; the bomb is dropped only after the last landing.
        if (--w->userByte == 0) {
            w->subMode = kNyru6SubExit;
            Nyru6DropBomb();
        } else {
            w->subMode = kNyru6LeapCrouch;
        }
        break;
    case kNyru6SubExit:
        Nyru6BattleCamera();
        Nyru6Request(w, kNyru6ModeWalk);
        break;
    default:
        break;
    }
}

// Same flight as the leap, but with a single jump, no shock ring and no change of camera.
void Nyru6ReturnState(Task* task, MotionWork* motion, NyruBody* body) {
    TaskWork* w = task->work;
    if (motion == nullptr || body == nullptr) return;
    const float* c = NyruFormTable[kFormRow].second;
    switch (w->subMode) {
    case kNyru6ReturnCrouch:
        body->motion.requested = kCrouch;
        w->subMode = kNyru6ReturnTakeOff;
        break;
    case kNyru6ReturnTakeOff:
        if (body->motion.current != kTakeOff) break;
        // The whole distance to the centre is divided over the flight, with no shortening: 73
        // units away gives 0.5 a frame, which arrives after 146 frames.
        motion->speed = VECTOR{(c[0] - w->position.x) / kNyru6LeapFrames, kNyru6LeapSpeed,
                               (c[2] - w->position.z) / kNyru6LeapFrames};
        PlaySE(kLeapSound, nullptr, 1, 0);
        w->subMode = kNyru6ReturnRising;
        break;
    case kNyru6ReturnRising:
        NyruBossTurnToPlayer(w, body);
        Fly(w, motion);
        if (motion->speed.y < 0.0f) w->subMode = kNyru6ReturnFalling;
        break;
    case kNyru6ReturnFalling:
        Fly(w, motion);
        if (Landed(w, body)) w->subMode = kNyru6ReturnLanded;
        break;
    case kNyru6ReturnLanded:
        if (!MotionIsIdle(body)) break;
        w->subMode = kNyru6SubExit;
        // Goes on to the mode stored before the return began, so followUpMode must be set by then.
        Nyru6Request(w, BossState.followUpMode);
        break;
    default:
        break;
    }
}

void Nyru6SinkState(TaskWork* work, NyruBody* body) {
    if (work != nullptr && body != nullptr) BlobState(work, body, false);
}

void Nyru6RiseState(TaskWork* work, NyruBody* body) {
    if (work != nullptr && body != nullptr) BlobState(work, body, true);
}

void Nyru6ZigzagState(Task* task, MotionWork* motion) {
    TaskWork* w = task->work;
    NyruBody* body = BossState.body;
    if (motion == nullptr || body == nullptr) return;
    switch (w->subMode) {
    case kNyru6ZigzagStart:
        w->userByte = kDashes;
        body->motion.requested = kDash;
        w->subMode = kNyru6ZigzagAim;
        [[fallthrough]];
    case kNyru6ZigzagAim: {
        const int32_t bearing = NyruAngleToPlayer(w, 0);
        // The dash count runs 4, 3, 2, 1, so its parity alternates the side: 45 degrees below the
        // bearing for even counts and 45 degrees above it for odd ones. The bearing is measured
        // anew for each dash, so the path still closes in on the player.
        const int32_t a = (w->userByte % 2) == 0 ? bearing - kDashTurn : bearing + kDashTurn;
        Nyru6Battle.zigzagAngle = a;
        body->target[0] = w->position.x + hxCos(a) * kDashReach;
        body->target[1] = w->position.y;
        body->target[2] = w->position.z + hxSin(a) * kDashReach;
        motion->speed = VECTOR{hxCos(a) * kDashSpeed, 0.0f, hxSin(a) * kDashSpeed};
        w->subMode = kNyru6ZigzagDash;
        break;
    }
    case kNyru6ZigzagDash: {
        // Only the facing follows the player; the dash keeps the direction worked out in the aim
        // step.
        NyruBossTurnToPlayer(w, body);
        w->position.x += motion->speed.x;
        w->position.z += motion->speed.z;
        // Leaving the circle of 180 units around the arena centre ends the whole attack, whatever
        // dashes are left.
        if (HorizontalFromCentre(w) > kDashLimit) {
            w->subMode = kNyru6SubExit;
            break;
        }
        const float dx = body->target[0] - w->position.x, dz = body->target[2] - w->position.z;
        if (std::sqrt(dx * dx + dz * dz) < kDashArrive) {
            --w->userByte;
            w->subMode = w->userByte == 0 ? kNyru6SubExit : uint8_t{kNyru6ZigzagAim};
        }
        break;
    }
    case kNyru6SubExit:
        Nyru6Request(w, kNyru6ModeWalk);
        break;
    default:
        break;
    }
}

void Nyru6BackOffState(Task* task, NyruBody* body) {
    TaskWork* w = task->work;
    if (body == nullptr) return;
    switch (w->subMode) {
    case kNyru6BackOffStart:
        body->motion.requested = kDash;
        w->subMode = kNyru6BackOffMove;
        break;
    case kNyru6BackOffMove:
        NyruBossTurnToPlayer(w, body);
        // The boss has just turned toward the player, so moving against its own heading takes it
        // away from the player while it keeps facing them.
        w->position.x -= hxCos(w->angle.y) * kBackOffSpeed;
        w->position.z -= hxSin(w->angle.y) * kBackOffSpeed;
        if (HorizontalFromCentre(w) > kBackOffLimit) w->subMode = kNyru6SubExit;
        break;
    case kNyru6SubExit:
        Nyru6Request(w, kNyru6ModeWalk);
        break;
    default:
        break;
    }
}

// The shock ring -----------------------------------------------------------------------------------------

Task* Nyru6CreateShockRing(TaskWork* boss) {
    if (boss == nullptr) return nullptr;
    Task* t = CreateTask(kTaskFlagTaskWork, 6, Nyru6ShockRingExec);
    if (t == nullptr) return nullptr;
    TaskWork* w = t->work;
    // The centre lies 15 units behind the boss along its heading, at a fixed height that does not
    // depend on where the boss landed.
    w->position = VECTOR{boss->position.x - kRingBehind * hxCos(boss->angle.y), kRingHeight,
                         boss->position.z - kRingBehind * hxSin(boss->angle.y)};
    w->scale = VECTOR{1.0f, kRingStep, 1.0f};
    // The hit sphere travels up to about 394 units from the ring's centre, so the collision gets a
    // wide radius of its own instead of one fitted to the small sphere. If no collision can be
    // made, the ring is still drawn but cannot hit.
    if (CreateCollision(t, &kRingShape, 1, 2) != 0 && w->collision != nullptr)
        SetCollisionRadius(w->collision, kRingBroad);
    t->display = Nyru6ShockRingDisplay;
    return t;
}

void Nyru6ShockRingExec(Task* task) {
    TaskWork* w = task->work;
    // Counting from 0, the ring grows 71 times and ends at a scale of about 394.5; the call that
    // reaches 72 removes it. The return is needed because the work must not be touched after that.
    if (++w->user0.i >= kRingFrames) {
        DestroyTask(task);
        return;
    }
    w->scale.x += kRingStep;
    w->scale.z += kRingStep;
    if (w->collision != nullptr && w->collision->shapeCount > 0) {
        VECTOR u{0.0f, 0.0f, 0.0f};
        if (const TaskWork* p = Nyru6Player1())
            u = VECTOR{p->position.x - w->position.x, 0.0f, p->position.z - w->position.z};
        NormalizeVector(&u);
        // The single sphere is put on the ring's edge in the player's direction, with scale.x read
        // as a radius in world units. It has to be placed before the collision is registered for
        // this frame.
        w->collision->shapes[0].offset =
            VECTOR{w->position.x + u.x * w->scale.x, w->position.y, w->position.z + u.z * w->scale.x};
    }
    RegisterCollision(w);
    PlaySE3DTimed(kRingSound, w, 1, 127, 2, w->position.x, w->position.y, w->position.z);
    Nyru6ShockRingDisplay(task);
}

void Nyru6ShockRingDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Nyru6Art* art = GetNyru6Art();
    // Bit 1 of the counter swaps the two images every two frames: counts 2 and 3 show B, 4 and 5
    // show A.
    const int32_t image = (w->user0.i & 2) != 0 ? kRingImageB : kRingImageA;
    if (MODEL* m = art->ringSegment->model; m != nullptr)
        for (uint16_t i = 0; i < m->materialCount; ++i)
            m->materials[i].texture = uint32_t(image);
    SetTexList(art->bossList);
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    // Turns the world radius into a model scale: at a radius of 100 the segments are drawn at
    // scale 20.
    const float s = w->scale.x * kSegmentScale;
    // Twelve turns of 5461 make 65532, only 4 units short of the full circle of 65536, so the
    // segments close into a ring.
    for (int32_t k = 0; k < kRingSegments; ++k) {
        hxPushCurrentMatrix();
        hxRotateY(nullptr, k * kRingTurn);
        hxScale(nullptr, s, w->scale.y, s);
        // The larger scale is passed for clipping. The height scale of about 5.5 is the larger one
        // until the radius passes about 27.7.
        DrawObjectPolySortedClip(art->ringSegment, 0, std::max(w->scale.y, s));
        hxPopMatrix1();
    }
    hxPopMatrix1();
    // The modes were changed for this ring alone, so they are set to 8 and 6 for whatever is drawn
    // next.
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}
