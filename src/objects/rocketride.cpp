/*
 * Carries a player on a rocket from the launcher to the release. CreateRocketRide fills the work
 * records, and from then on the task's exec pointer is the real state: RocketRideExec lifts the
 * rocket and waits for a grab, RocketRideGripExec brings hand and grip together,
 * RocketRideLaunchExec plays the grip animation, RocketRideFlightExec flies, and an after-release
 * exec fades the rocket out. The mode byte is kept in step with it. The grip point ties the stages
 * together: it is where the rider's hand or hang offset is placed. Some record words change
 * meaning between stages, so the order of the stages matters.
 */
#include "objects/rocketride.h"

#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/effectsprites.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "objects/gameutil.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

namespace {

constexpr int32_t kRideLevel = 3;
constexpr uint16_t kRideFlags = kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint32_t kRideKind = 4;
constexpr CollisionShape kRideShape = {0,    ShapeCapsule, 0x77, 0xE0, ShapeRotateYZX, {2.0f, 0.0f, 0.0f},
                                       3.5f, 3.5f,         0.0f, 0.0f, {0, 0, 0xC000}};
constexpr int32_t kGripNode = 3;
constexpr float kGripRise = 8.0f;
constexpr float kGrabHeight = 2.0f;
// This is 5.5 squared; the test compares squared lengths and needs no root.
constexpr float kGrabReachSq = 30.25f;
constexpr float kMoveInSteps = 8.0f;
// Fewer than the eight steps the gap is divided into, so the last part is covered by the exact
// placement at the end of RocketRideMovePlayer.
constexpr float kMoveInCount = 6.0f;
constexpr float kGripFrameStep = 0.2f;
// The step is added while the speed is below the top, so the speed settles a little above it: 13
// steps give 11.7, the 14th gives 12.6.
constexpr float kThrustStep = 0.9f, kThrustTop = 12.0f;
constexpr int16_t kHorizontalHoldFrames = 9;
constexpr int16_t kUprightHoldFrames = 14;
constexpr float kUprightTopRise = 300.0f;
constexpr int16_t kHorizontalFadeFrames = 59, kHorizontalSteadyFrames = 31;
constexpr int16_t kUprightFadeFrames = 29;
constexpr int16_t kBlinkEvery = 4;
constexpr float kViewRadius = 30.0f;
constexpr float kFlameFrames = 3.0f;
constexpr int32_t kFlameAttributes = 48;
constexpr float kFlameBack = -8.0f, kFlameSide = 2.4f, kFlameSpan = 4.8f;
constexpr float kSmokeBehind = 3.0f, kSmokeSize = 0.8f;
constexpr int32_t kFireSpriteType = 1;
constexpr int32_t kTakeOffSound = 745;
constexpr int32_t kSoundVolume = 0;
constexpr int32_t kRocketCamera = 2;
constexpr int32_t kGrabAction = 20, kHangHorizontal = 21, kHangUpright = 22, kLetGo = 24;
constexpr uint32_t kJumpMaskRow = 0;
constexpr uint32_t kSecondReleaseButton = 0x4;
constexpr int32_t kPlayers = 2;
constexpr int32_t kCharacters = 8;

// Per-character offsets in the player's frame: the hand that grabs and the hang below each rocket.
struct RiderOffsets {
    VECTOR hand, hangHorizontal, hangUpright;
};
constexpr RiderOffsets kCommonRider = {{2.8f, 5.0f, 0.0f}, {-1.3f, 9.0f, 0.0f}, {0.5f, 9.0f, 0.0f}};
constexpr RiderOffsets kRiderOffsets[kCharacters] = {
    kCommonRider,
    kCommonRider,
    {{2.2f, 4.4f, 0.0f}, {-0.2f, 7.5f, 0.0f}, {0.3f, 7.2f, 0.0f}},
    {{3.8f, 5.4f, 0.0f}, {-0.8f, 10.0f, 0.0f}, {0.4f, 10.2f, 0.0f}},
    kCommonRider,
    kCommonRider,
    kCommonRider,
    kCommonRider,
};

// Borrowed pointers to the TaskWork of the horizontal rides; each ride's destructor takes its own
// entry out.
TaskWork* RocketSlots[kRocketSlotCount] = {};

// The ride's private record lies in its MotionWork: the launcher's TaskWork (userWord), the velocity
// (speed), the grip point (words 0 to 2), the launcher-to-target distance (3), the move-in counter (4),
// the lift frames / the grip animation's end frame (5), the launcher task (6) and the thrust speed (7).
// The third work record keeps the start position; the fourth the flame switch, the flame frame and the
// ride's animation frame. TaskWork: the action in user0, the rider in user1, the timer in userWord.
struct Ride {
    Task* task;
    TaskWork* w;
    MotionWork* m;
};

Ride Of(Task* task) {
    return Ride{task, task->work, task->motionWork};
}
ACTION* ActionOf(const TaskWork* w) {
    return static_cast<ACTION*>(w->user0.p);
}
TaskWork* LauncherWork(const MotionWork* m) {
    return static_cast<TaskWork*>(m->userWord.p);
}
Task* LauncherTask(const MotionWork* m) {
    return static_cast<Task*>(m->words[6].p);
}
// Task and work are stored together, because LauncherMatches compares the saved work with the one
// the task has now.
void SetLauncher(MotionWork* m, Task* launcher) {
    m->words[6].p = launcher;
    m->userWord.p = launcher != nullptr ? launcher->work : nullptr;
}
VECTOR Grip(const MotionWork* m) {
    return VECTOR{m->words[0].f, m->words[1].f, m->words[2].f};
}
void SetGrip(MotionWork* m, VECTOR g) {
    m->words[0].f = g.x;
    m->words[1].f = g.y;
    m->words[2].f = g.z;
}
float& DistanceSq(MotionWork* m) {
    return m->words[3].f;
}
float& MoveIn(MotionWork* m) {
    return m->words[4].f;
}
// Counts the lift frames down while rising, then is overwritten with the last animation frame when
// the rider takes hold. The two uses must not overlap.
float& SecondCounter(MotionWork* m) {
    return m->words[5].f;
}
float& Thrust(MotionWork* m) {
    return m->words[7].f;
}
VECTOR StartPosition(const Task* task) {
    const TaskWord* s = task->work3->block[0].words;
    return VECTOR{s[0].f, s[1].f, s[2].f};
}
void SetStartPosition(Task* task, VECTOR p) {
    TaskWord* s = task->work3->block[0].words;
    s[0].f = p.x;
    s[1].f = p.y;
    s[2].f = p.z;
}
int32_t& FlamesOn(Task* task) {
    return task->work4->words[0].i;
}
float& FlameFrame(Task* task) {
    return task->work4->words[1].f;
}
float& RideFrame(Task* task) {
    return task->work4->words[2].f;
}

VECTOR Add(VECTOR a, VECTOR b) {
    return VECTOR{a.x + b.x, a.y + b.y, a.z + b.z};
}
VECTOR Sub(VECTOR a, VECTOR b) {
    return VECTOR{a.x - b.x, a.y - b.y, a.z - b.z};
}

// v turned by the Y angle, then the Z angle (the rocket's own frame to the world).
VECTOR TurnYZ(int32_t y, int32_t z, VECTOR v) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateY(&m, y);
    hxRotateZ(&m, z);
    VECTOR out;
    hxTransformVector(&m, &v, &out);
    return out;
}

// The rider's player number, or -1 when the rider is no player task (any more).
int32_t RiderNumber(const TaskWork* w) {
    const auto* rider = static_cast<const Task*>(w->user1.p);
    if (rider == nullptr) return -1;
    // The saved pointer is only compared until it matches a current player task, so a rider that
    // has gone is not read through it.
    for (int32_t n = 0; n < kPlayers; ++n)
        if (PlayerTasks[n] == rider && rider->work != nullptr) return n;
    return -1;
}

const RiderOffsets& OffsetsOf(const TaskWork* player) {
    // The character number is the second byte of value: 0x0305 gives row 3. Numbers past the table
    // use row 0.
    const auto c = static_cast<int32_t>((player->value >> 8) & 0xFF);
    return kRiderOffsets[c >= 0 && c < kCharacters ? c : 0];
}

// The hand offset is in the player's own frame, so it is turned to the world before the position
// is added.
VECTOR HandPoint(const TaskWork* player) {
    VECTOR hand = OffsetsOf(player).hand;
    LocalToWorldVector(player, &hand);
    return Add(hand, player->position);
}

bool LauncherMatches(Ride r) {
    const Task* launcher = LauncherTask(r.m);
    return launcher != nullptr && launcher->work != nullptr && launcher->work == LauncherWork(r.m);
}

// Undoes what the grab did to the player: RocketRideMovePlayer switched the collision shapes off,
// and they come back here.
void LetGo(int32_t rider) {
    ForcePlayerAction(rider, kLetGo);
    if (rider >= 0) EnableCollisionShapes(PlayerTaskWorks[rider]);
}

// Drawing -----------------------------------------------------------------------------------------------

void DrawRocketFlames(Task* task) {
    // The flame frame runs 0, 1, 2 and round again. It stands still in a pause although the rocket
    // is still drawn.
    if (IsGamePaused() == 0) {
        FlameFrame(task) += 1.0f;
        if (FlameFrame(task) >= kFlameFrames) FlameFrame(task) = 0.0f;
    }
    if (FlamesOn(task) == 0 || DrawsSkipped()) return;
    const SpriteTypeDef* fire = GetCommonSpriteType(kFireSpriteType);
    if (fire == nullptr) return;
    const TaskWork* w = task->work;
    SpriteRecord flame = {{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, fire->texList, fire->frames};
    const auto frame = static_cast<int32_t>(FlameFrame(task));
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, w->angle.z);
    // The moves add up in the current matrix, so the four flames form a square behind the rocket:
    // (y, z) = (2.4, -2.4), (2.4, 2.4), (-2.4, 2.4), (-2.4, -2.4).
    hxTranslate(nullptr, kFlameBack, kFlameSide, -kFlameSide);
    DrawSprite3D(&flame, frame, kFlameAttributes);
    hxTranslate(nullptr, 0.0f, 0.0f, kFlameSpan);
    DrawSprite3D(&flame, frame, kFlameAttributes);
    hxTranslate(nullptr, 0.0f, -kFlameSpan, 0.0f);
    DrawSprite3D(&flame, frame, kFlameAttributes);
    hxTranslate(nullptr, 0.0f, 0.0f, -kFlameSpan);
    DrawSprite3D(&flame, frame, kFlameAttributes);
    hxPopMatrix1();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void RocketRideDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kViewRadius)) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, w->angle.z);
    DrawAction(ActionOf(w), RideFrame(task));
    hxPopMatrix1();
    DrawRocketFlames(task);
}

void EmitRocketSmoke(Ride r) {
    if (FlamesOn(r.task) == 0 || DrawsSkipped()) return;
    // The smoke starts further back the faster the rocket is: at speed 5 it appears 5 + 3 = 8
    // units behind the position.
    const float speed = Thrust(r.m);
    const VECTOR point =
        Add(r.w->position, TurnYZ(r.w->angle.y, r.w->angle.z, {-(speed + kSmokeBehind), 0, 0}));
    const VECTOR velocity = TurnYZ(r.w->angle.y, r.w->angle.z, {speed, 0.0f, 0.0f});
    CreateRocketSmoke(&point, &velocity, kSmokeSize);
}

// The flight ------------------------------------------------------------------------------------------

void RocketMoveAndCarry(Ride r) {
    if (Thrust(r.m) < kThrustTop) Thrust(r.m) += kThrustStep;
    // The rocket's forward direction is its local X axis, so the yaw and pitch alone steer it.
    r.w->position = Add(r.w->position, TurnYZ(r.w->angle.y, r.w->angle.z, {Thrust(r.m), 0.0f, 0.0f}));
    // The after-release execs call this too; by then the mode has changed, so the rocket flies on
    // without pulling the player along.
    if (r.w->mode != kRocketFlying) return;
    const int32_t n = RiderNumber(r.w);
    if (n < 0) return;
    TaskWork* rider = PlayerTaskWorks[n];
    // A rider who already has a let-go request waiting is left where he is; placing him would drag
    // him back to the rocket.
    if (rider->subMode == kLetGo && (rider->flags & kTaskWorkRequestPending) != 0) return;
    VECTOR grip;
    RocketGripPoint(r.w, ActionOf(r.w), RideFrame(r.task), &grip);
    grip = Add(grip, r.w->position);
    const RiderOffsets& o = OffsetsOf(rider);
    VECTOR hang = (r.w->userByte & RocketUpright) != 0 ? o.hangUpright : o.hangHorizontal;
    LocalToWorldVector(rider, &hang);
    // The player is placed so that his hang point, not his origin, lies on the grip: the turned
    // offset is subtracted.
    SetPlayerPosition(n, grip.x - hang.x, grip.y - hang.y, grip.z - hang.z);
}

bool ReleasePressed(const TaskWork* w) {
    if ((w->userByte & RocketReleaseAllowed) == 0) return false;
    return (PlayerPads[0].pressed & (PadButtonMasks[kJumpMaskRow] | kSecondReleaseButton)) != 0;
}

void RocketAfterReleaseHorizontal(Task* task);
void RocketAfterReleaseUpright(Task* task);
void RocketWaitLanding(Task* task);

void RocketFlightHorizontal(Ride r) {
    // Release opens on the tenth flight frame, so a button still pressed from the grab does not
    // drop the rider at once.
    if (++r.w->userWord > kHorizontalHoldFrames) r.w->userByte |= RocketReleaseAllowed;
    const VECTOR d = Sub(r.w->position, StartPosition(r.task));
    // Both sides are squared horizontal distances. With the target 30 and 40 units away the limit
    // is 2500, and the rider is dropped once the rocket is more than 50 units from its start, with
    // or without a button.
    const bool past = d.x * d.x + d.z * d.z > DistanceSq(r.m);
    if (!ReleasePressed(r.w) && !past) return;
    r.task->exec = RocketAfterReleaseHorizontal;
    r.w->mode = kRocketReleased;
    r.w->userWord = 0;
    LetGo(RiderNumber(r.w));
}

void RocketFlightUpright(Ride r) {
    const int32_t n = RiderNumber(r.w);
    if (++r.w->userWord > kUprightHoldFrames) {
        r.w->userByte |= RocketReleaseAllowed;
        // The equality makes this happen once, on the 15th frame, although the counter goes on.
        // Only player 0 moves the camera.
        if (r.w->userWord == kUprightHoldFrames + 1 && n == 0) {
            Camera.objectParam.target = r.w->scale;
            CameraSetFunc(CameraFuncBehindToPoint, 0, kRocketCamera);
        }
    }
    // Without a button the flight ends once the rocket is more than 300 units above the target
    // height.
    if (!ReleasePressed(r.w) && r.w->position.y <= r.w->scale.y + kUprightTopRise) return;
    r.task->exec = RocketAfterReleaseUpright;
    r.w->mode = kRocketReleased;
    r.w->userWord = 0;
    if (n >= 0) ForcePlayerAction(n, kLetGo);
    // For kCharacterTorvo at or above the target height the rocket camera is kept here;
    // RocketWaitLanding gives it back later.
    if (n == 0 && (GetCurrentCharacter() != kCharacterTorvo || r.w->scale.y > PlayerTaskWorks[0]->position.y))
        CameraRestore();
    if (n >= 0) EnableCollisionShapes(PlayerTaskWorks[n]);
}

void RocketRideFlightExec(Task* task) {
    const Ride r = Of(task);
    // The abort is tested first, so the rocket is neither moved nor drawn again, and the rider is
    // freed before the task goes.
    if ((r.w->userByte & RocketAbort) != 0) {
        task->exec = DestroyTaskExec;
        r.w->mode = kRocketAborted;
        LetGo(RiderNumber(r.w));
        return;
    }
    if ((r.w->userByte & RocketUpright) != 0)
        RocketFlightUpright(r);
    else
        RocketFlightHorizontal(r);
    RocketRideDisplay(task);
    // Smoke comes before the move, so it uses the position and speed the rocket was just drawn
    // with.
    EmitRocketSmoke(r);
    RocketMoveAndCarry(r);
}

void RocketAfterReleaseHorizontal(Task* task) {
    const Ride r = Of(task);
    if (++r.w->userWord > kHorizontalFadeFrames) {
        task->exec = DestroyTaskExec;
        r.w->mode = kRocketEnding;
    }
    // Steady for 30 frames, then skipped on every fourth: 32, 36 and so on up to 60. On a skipped
    // frame the rocket does not move either.
    if (r.w->userWord < kHorizontalSteadyFrames || r.w->userWord % kBlinkEvery != 0) {
        RocketRideDisplay(task);
        RocketMoveAndCarry(r);
    }
}

void RocketAfterReleaseUpright(Task* task) {
    const Ride r = Of(task);
    // The task outlives its rocket: after 30 frames it stops displaying and stays on only to watch
    // the rider and restore the camera.
    if (++r.w->userWord > kUprightFadeFrames) {
        task->exec = RocketWaitLanding;
        task->display = nullptr;
        r.w->mode = kRocketEnding;
    }
    if (r.w->userWord % kBlinkEvery != 0) {
        RocketRideDisplay(task);
        RocketMoveAndCarry(r);
    }
}

// An upright rocket's rider is still in the air above the target: the rocket camera stays until it lands
// or drops below the target height.
void RocketWaitLanding(Task* task) {
    const TaskWork* w = task->work;
    const int32_t n = RiderNumber(w);
    const TaskWork* rider = n >= 0 ? PlayerTaskWorks[n] : nullptr;
    // A rider who is gone, has landed or is below the target ends the wait.
    if (rider != nullptr && (rider->flags & kTaskWorkGroundMask) == 0 && rider->position.y >= w->scale.y)
        return;
    if (n == 0) CameraRestore();
    DestroyTask(task);
}

// The grab ----------------------------------------------------------------------------------------------

void RocketRideLaunchExec(Task* task) {
    const Ride r = Of(task);
    RideFrame(task) += kGripFrameStep;
    if (RideFrame(task) < SecondCounter(r.m)) {
        VECTOR g;
        RocketGripPoint(r.w, ActionOf(r.w), RideFrame(task), &g);
        // The animation moves the grip node, so the rocket is shifted the other way each frame and
        // the point under the rider's hand stays still.
        r.w->position = Sub(Grip(r.m), g);
    } else {
        r.w->mode = kRocketFlying;
        task->exec = RocketRideFlightExec;
        const int32_t n = RiderNumber(r.w);
        if (n >= 0)
            ForcePlayerAction(n, (r.w->userByte & RocketUpright) != 0 ? kHangUpright : kHangHorizontal);
        // The launcher is checked again because the grip stages no longer watch it and it may have
        // gone meanwhile. The bit lets it close.
        if (LauncherMatches(r)) LauncherWork(r.m)->userByte |= RocketLauncherTookOff;
        r.w->userByte |= RocketLaunched;
        // The flight counts its hold time in this word from 0.
        r.w->userWord = 0;
        // A step of 0.2 can pass the last frame, so the frame is set back to exactly that one for
        // the whole flight.
        RideFrame(task) = SecondCounter(r.m);
        Thrust(r.m) = 0.0f;
        FlamesOn(task) = 1;
        PlaySE3D(kTakeOffSound, r.w, 1, kSoundVolume, r.w->position.x, r.w->position.y, r.w->position.z);
    }
    RocketRideDisplay(task);
}

// False when the rider has gone (the ride is then deleted).
bool RocketRideMovePlayer(Ride r) {
    const int32_t n = RiderNumber(r.w);
    if (n < 0) {
        DestroyTask(r.task);
        return false;
    }
    TaskWork* rider = PlayerTaskWorks[n];
    // The counter is lowered before the test, so a start of 6 gives five moves and the sixth call
    // ends the stage. With a gap of 4 units the step is 0.5: 2.5 are covered and the last 1.5 are
    // closed by the exact placement.
    MoveIn(r.m) -= 1.0f;
    if (MoveIn(r.m) > 0.0f) {
        // The work is shared: the player slides only horizontally while the rocket makes up the
        // height, which keeps him on the ground.
        SetPlayerPosition(n, rider->position.x + r.m->speed.x, rider->position.y,
                          rider->position.z + r.m->speed.z);
        r.w->position.y += r.m->speed.y;
        return true;
    }
    r.w->mode = kRocketGripping;
    r.task->exec = RocketRideLaunchExec;
    const ACTION* action = ActionOf(r.w);
    // From here on the word is the end frame: an 11-frame motion gives 10. Without a motion it is
    // 0 and the rocket takes off on the next frame.
    SecondCounter(r.m) = action != nullptr && action->motion != nullptr
                             ? static_cast<float>(action->motion->frameCount) - 1.0f
                             : 0.0f;
    const VECTOR hand = HandPoint(rider);
    VECTOR grip = Grip(r.m);
    r.w->position.y += hand.y - grip.y;
    // The grip takes the height of the hand, since RocketRideLaunchExec places the rocket from
    // this stored point.
    grip.y = hand.y;
    SetGrip(r.m, grip);
    VECTOR offset = OffsetsOf(rider).hand;
    LocalToWorldVector(rider, &offset);
    SetPlayerPosition(n, grip.x - offset.x, grip.y - offset.y, grip.z - offset.z);
    // Stays off through the whole flight, so each way of ending the ride with a rider must switch
    // the shapes on again.
    DisableAllCollisionShapes(rider);
    return true;
}

void RocketRideGripExec(Task* task) {
    if (RocketRideMovePlayer(Of(task))) RocketRideDisplay(task);
}

bool RocketTryGrab(Ride r, int32_t n) {
    Task* player = PlayerTasks[n];
    if (player == nullptr || player->work == nullptr || (r.w->userByte & RocketAbort) != 0) return false;
    const TaskWork* p = player->work;
    // Only a player standing on the ground can grab.
    if ((p->flags & kTaskWorkGroundMask) == 0) return false;
    const VECTOR hand = HandPoint(p);
    const VECTOR grip = Grip(r.m);
    const VECTOR d = Sub(hand, grip);
    // The height has its own tighter limit: a hand 3 units above the grip fails even though it is
    // within 5.5.
    if (d.y > kGrabHeight || d.y < -kGrabHeight || d.x * d.x + d.y * d.y + d.z * d.z > kGrabReachSq)
        return false;
    r.w->mode = kRocketMovingIn;
    r.task->exec = RocketRideGripExec;
    // Kept as the player's task, not his number; RiderNumber looks the number up again each time.
    r.w->user1.p = player;
    ForcePlayerAction(n, kGrabAction);
    // The player is turned along a horizontal direction. The quarter-turn pitch of an upright
    // rocket points its X axis up, so its Y axis is used instead.
    const VECTOR nose =
        TurnYZ(r.w->angle.y, r.w->angle.z,
               (r.w->userByte & RocketUpright) != 0 ? VECTOR{0.0f, 1.0f, 0.0f} : VECTOR{1.0f, 0.0f, 0.0f});
    SetPlayerAngleFromVector(n, nose.x, nose.y, nose.z);
    // X and Z point from the hand to the grip because they move the player; Y points from the grip
    // to the hand because it moves the rocket.
    r.m->speed = VECTOR{(grip.x - hand.x) / kMoveInSteps, (hand.y - grip.y) / kMoveInSteps,
                        (grip.z - hand.z) / kMoveInSteps};
    MoveIn(r.m) = kMoveInCount;
    return true;
}

void RocketRideDestruct(Task* task) {
    MotionWork* m = task->motionWork;
    if (m != nullptr) SetLauncher(m, nullptr);
    const uint8_t slot = task->work->subMode;
    // The entry is cleared only if it still holds this ride: after ClearRocketSlots the same index
    // may belong to another one.
    if (slot < kRocketSlotCount && RocketSlots[slot] == task->work) RocketSlots[slot] = nullptr;
}

void RocketRideSetup(Ride r) {
    r.w->mode = kRocketRising;
    r.task->display = RocketRideDisplay;
    r.task->destructor = RocketRideDestruct;
    // Taken before the lift and the grip move the rocket, so the flight distance is measured from
    // the launch position.
    SetStartPosition(r.task, r.w->position);
    CreateCollision(r.task, &kRideShape, 1, kRideKind);
}

// The lift speed is the rise over the lift frames: the rocket rises on each of them.
void RocketRideRise(Ride r) {
    if (SecondCounter(r.m) > 0.0f) {
        r.w->position.y += r.m->speed.y;
        SecondCounter(r.m) -= 1.0f;
    }
    // The last lift step goes straight on to waiting in the same frame. A lift of 0 frames does so
    // without moving.
    if (SecondCounter(r.m) > 0.0f) return;
    r.w->mode = kRocketWaiting;
    VECTOR g;
    RocketGripPoint(r.w, ActionOf(r.w), RideFrame(r.task), &g);
    // Stored in world space once the rocket has stopped; the grab test and the grip stages work
    // from this point.
    SetGrip(r.m, Add(r.w->position, g));
}

} // namespace

void RocketRideExec(Task* task) {
    const Ride r = Of(task);
    const Task* launcher = LauncherTask(r.m);
    // Holds only until the grab: the later execs skip this test, so a rider keeps his rocket when
    // the launcher goes.
    if (!LauncherMatches(r) || (launcher->work->userByte & RocketLauncherGone) != 0) {
        DestroyTask(task);
        return;
    }
    switch (r.w->mode) {
    case kRocketSetUp:
        RocketRideSetup(r);
        break;
    case kRocketRising:
        RocketRideRise(r);
        break;
    case kRocketWaiting:
        // Player 0 has the first try, and player 1 is tested only if that fails, so one rocket
        // takes one rider.
        if (!RocketTryGrab(r, 0)) RocketTryGrab(r, 1);
        break;
    default:
        break;
    }
    // Only this exec registers the shape, so the ride drops out of the collision pass from the
    // frame after the grab.
    RegisterCollision(r.w);
    RocketRideDisplay(task);
}

Task* CreateRocketRide(Task* launcher, const RocketLaunch& launch) {
    Task* task = CreateTask(kRideFlags, kRideLevel, RocketRideExec);
    if (task == nullptr) return nullptr;
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    w->user0.p = launch.action;
    RideFrame(task) = launch.frame;
    w->position = launch.position;
    w->scale = launch.target;
    // The pitch goes into the Z angle, which is what TurnYZ and the display use to tilt the
    // rocket's X axis.
    w->angle = ANGLE3{0, launch.yaw, launch.pitch};
    w->userByte = launch.upright ? RocketUpright : 0;
    // Set before the registration below, which replaces it only if a slot is free.
    w->subMode = kRocketNoSlot;
    SetLauncher(m, launcher);
    SecondCounter(m) = launch.liftFrames;
    DistanceSq(m) = launch.distanceSq;
    VECTOR g;
    RocketGripPoint(w, launch.action, launch.frame, &g);
    // Chosen so that the grip, not the rocket's origin, ends 8 units above the start. With the
    // grip 2 below the origin and 200 lift frames the rise is 10, or 0.05 a frame.
    m->speed.y = launch.liftFrames > 0.0f ? (kGripRise - g.y) / launch.liftFrames : 0.0f;
    if (!launch.upright) RegisterRocketSlot(w);
    return task;
}

// The result is an offset from the ride's position, already turned to the world. It is zeroed
// first, so callers get a usable value without an action too.
void RocketGripPoint(const TaskWork* ride, const ACTION* action, float frame, VECTOR* out) {
    *out = VECTOR{0.0f, 0.0f, 0.0f};
    if (action == nullptr || action->object == nullptr) return;
    MATRIX identity, node;
    hxUnitMatrix(&identity);
    hxUnitMatrix(&node);
    CalcMotionMatrices(&identity, action, frame, kGripNode, &node);
    VECTOR local;
    hxGetTranslation(&node, &local);
    *out = TurnYZ(ride->angle.y, ride->angle.z, local);
}

// Forgets the rides without deleting them; they fly on and only lose their entry.
void ClearRocketSlots() {
    for (TaskWork*& slot : RocketSlots)
        slot = nullptr;
}

// Takes the lowest free entry: with 0 and 2 in use the ride gets 1. When the table is full it
// returns 0 and leaves subMode as it was.
int32_t RegisterRocketSlot(TaskWork* ride) {
    for (int32_t i = 0; i < kRocketSlotCount; ++i) {
        if (RocketSlots[i] != nullptr) continue;
        RocketSlots[i] = ride;
        ride->subMode = static_cast<uint8_t>(i);
        return 1;
    }
    return 0;
}

// Null for a number outside the table as well as for a free entry.
TaskWork* GetRocketSlot(int32_t n) {
    return n >= 0 && n < kRocketSlotCount ? RocketSlots[n] : nullptr;
}

SpriteTask* CreateRocketSmoke(const VECTOR* point, const VECTOR* velocity, float size) {
    return CreateSmoke(point, velocity, size);
}
