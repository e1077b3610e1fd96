/*
 * Runs the objects that throw the ball. A loader gives its task an exec function and, in most
 * cases, a contact shape; the exec asks the contact helpers about the ball, answers with a kick or
 * push, then draws what it has to draw and registers the shape again. The post, the stoppers,
 * their sensors and the plunger also share bits in PinballState.flags, so one object's contact can
 * change what another does next.
 */
#include "stages/pinballkickers.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/pinball.h"
#include "event/event.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbrio.h"
#include "stages/lumbrioshared.h"
#include "stages/pinballcontact.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint16_t kCollisionKind = 4;
constexpr uint16_t kRightSide = 0x200; // slings
constexpr uint16_t kBumperLifting = 0x200;
constexpr int32_t kSortedFlags = 4;
constexpr float kTurnRadians = 6.283184f;
constexpr int32_t kVibration = 4;
constexpr int32_t kSlingSound = 9, kBumperSound = 245, kStartShotSound = 248, kStopperSound = 9;
// 65536 units make a turn, so the kick goes about 127 degrees from the sling's own angle and the
// box is turned about 71.
constexpr int32_t kSlingTurn = 0x5A7D, kSlingBoxTurn = 0x327D;
constexpr uint8_t kFlashFrames = 2;
constexpr int32_t kKicksPerLevel = 20;
constexpr uint32_t kSlingLandFlags = 0x40000001u;
constexpr int32_t kUpTable = 0x8000;
constexpr float kBumper2Lift = 2.0f;
constexpr float kBumper2Nudge = 0.05f;
constexpr int32_t kStickDead = 3072;
constexpr float kBumper2Z[2] = {-80.0f, -36.5f};
constexpr float kPostStep = 0.5f, kPostDown = -4.5f;
constexpr float kStopperKick = 5.0f;
constexpr int32_t kStopperRings = 8;
// About -25.5 degrees. The flap rises in 19 steps: 18 of them bring -0x1222 to -0x22, and the
// clamp cuts the last one at 0.
constexpr int32_t kFlapDown = -0x1222, kFlapStep = 0x100;
constexpr float kSensorBehind = 40.0f;
constexpr uint8_t kTableView = 0x80;
enum : uint8_t { kStopperLeft = 1, kStopperRight = 2 };

const CollisionShape kSlingBox{
    0, ShapeBox, 0x70, 0, 0, {6.5f, 10.0f, -7.0f}, 24.0f, 10.0f, 0.5f, 0.0f, {0, -kSlingBoxTurn, 0}};
const CollisionShape kBumperSphere{0,     ShapeSphere, 0x70, 0,    0,        {0.0f, 0.0f, 0.0f},
                                   15.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
const CollisionShape kBumper2Cylinder{0,     ShapeCylinder, 0x70, 0,    0,        {0.0f, 0.0f, 0.0f},
                                      15.0f, 3.0f,          0.0f, 0.0f, {0, 0, 0}};
const CollisionShape kPostCylinder{0,     ShapeCylinder, 0x77, 0,    0,        {0.0f, 4.0f, 0.0f},
                                   12.0f, 4.5f,          0.0f, 0.0f, {0, 0, 0}};
const CollisionShape kStopperBox{0,    ShapeBox, 0,    0,    0,        {0.0f, 2.5f, -10.0f},
                                 2.5f, 2.5f,     0.1f, 0.0f, {0, 0, 0}};
const CollisionShape kSensorBox{0, ShapeBox, 0, 0, 0, {0.0f, 2.5f, 0.0f}, 2.5f, 2.5f, 0.1f, 0.0f, {0, 0, 0}};
const CollisionShape kStartShotBox{0,    ShapeBox, 0x70, 0,    0,        {0.0f, 0.0f, 0.0f},
                                   8.0f, 5.0f,     5.0f, 0.0f, {0, 0, 0}};

// Work fields. Slings and "Bumper1": flash frames in userByte, hit counter in subMode, level in userWord;
// the sling's land entry in user0. The centre post: height offset in user1. Side stoppers: kind in
// userByte, flap angle in user1. The kicker: contact frames in user1.

// min(8, v + base + r x random): the slings' and bumpers' kick.
float KickSpeed(const TaskWork* w) {
    // With a ball speed of 3, scale.z 2, scale.y 4 and a random value of 0.5 the sum is 3 + 2 + 2
    // = 7.
    return ClampToEight(GetBallForwardSpeed() + w->scale.z + StageRandomUnit() * w->scale.y);
}

// The 20-kick schedule: every kick pays 1 ring, the 20th of a level pays level x 10 + 1 of the next.
void PayKick(TaskWork* w) {
    // subMode runs from 0 to 19 and returns to 0 on the 20th kick, which raises the level first.
    // From level 0 that kick pays 11, and the 40th pays 21.
    w->subMode = static_cast<uint8_t>(w->subMode + 1);
    int32_t reward = 1;
    if (w->subMode >= kKicksPerLevel) {
        w->userWord = static_cast<int16_t>(static_cast<uint16_t>(w->userWord) + 1);
        w->subMode = 0;
        // The reward is cut to a byte: level 25 gives 251, but level 26 makes 261 and pays 5.
        reward = static_cast<uint8_t>(static_cast<uint16_t>(w->userWord) * 10 + 1);
    }
    StartRingPayout(reward);
}

void Register(TaskWork* w) {
    if (w->collision != nullptr) RegisterCollision(w);
}

// Leaves a matrix pushed, which the caller must pop with hxPopMatrix1. The translation comes
// first, so the rotations turn the model about the object's own place.
void PushAt(const TaskWork* w) {
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
}

// The lit member while the flash runs (counting it down).
int32_t FlashPick(TaskWork* w) {
    // The count falls with each call, from the exec or the display callback alike. The execs set
    // it before they draw, so the contact frame is already lit.
    if (w->userByte == 0) return PinballUnlit;
    --w->userByte;
    return PinballLit;
}

// --- slings ---

void SlingDisplay(Task* task) {
    TaskWork* w = task->work;
    // Taken before the skip test, so the flash runs down even while draws are skipped.
    const int32_t lit = FlashPick(w);
    if (DrawsSkipped()) return;
    const int32_t side = (w->flags & kRightSide) != 0 ? PinballRight : PinballLeft;
    SetLumbrioTexList(kLumbrioTableList);
    PushAt(w);
    DrawModelSortedClip(GetPinballArt().slings[side][lit], kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void SlingExec(Task* task) {
    TaskWork* w = task->work;
    if (PinballNewContact(w)) {
        const int32_t turn = (w->flags & kRightSide) != 0 ? -kSlingTurn : kSlingTurn;
        PinballKick(KickSpeed(w), w->angle.y + turn);
        w->userByte = kFlashFrames;
        PlaySE(kSlingSound, task, 0, 0);
        StartVibration(0, kVibration);
        PayKick(w);
    }
    SlingDisplay(task);
    Register(w);
}

void LoadSling(Task* task, bool right) {
    TaskWork* w = task->work;
    const int32_t side = right ? PinballRight : PinballLeft;
    w->user0.p = AddScaledDynamicLand(GetPinballArt().slingLand[side], task, kSlingLandFlags);
    // A copy, because the constant holds the left box; the right one mirrors it, with x offset 6.5
    // becoming -6.5 and the yaw changing sign.
    CollisionShape box = kSlingBox;
    if (right) {
        box.offset.x = -box.offset.x;
        box.rot.y = kSlingBoxTurn;
        w->flags |= kRightSide;
    }
    CreateCollision(task, &box, 1, kCollisionKind);
    task->exec = SlingExec;
    task->display = SlingDisplay;
    task->destructor = FreeTaskDynamicLand;
}

// --- bumpers ---

void Bumper1Display(Task* task) {
    TaskWork* w = task->work;
    const int32_t lit = FlashPick(w);
    if (DrawsSkipped()) return;
    SetLumbrioTexList(kLumbrioTableList);
    PushAt(w);
    DrawModelSortedClip(GetPinballArt().bumpers[lit], kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void Bumper1Exec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* ball = PlayerTaskWorks[0];
    if (PinballNewContact(w) && ball != nullptr) {
        // The heading of the direction from the bumper to the ball.
        const float away = std::atan2(ball->position.z - w->position.z, ball->position.x - w->position.x);
        // atan2 measures from the x axis, while heading 0 points along +z, hence the subtraction
        // from a quarter turn. A ball on the +x side gives 0 and heading 0x4000; one on the -z
        // side gives minus a quarter turn and heading 0x8000, the same as kUpTable.
        PinballKick(KickSpeed(w), 0x4000 - static_cast<int32_t>(away * 65536.0f / kTurnRadians));
        w->userByte = kFlashFrames;
        PlaySE(kBumperSound, task, 0, 0);
        StartVibration(0, kVibration);
        PayKick(w);
    }
    Bumper1Display(task);
    Register(w);
}

void Bumper2ChildDisplay(Task* task) {
    if (DrawsSkipped()) return;
    SetLumbrioTexList(kLumbrioTableList);
    PushAt(task->work);
    DrawModelSortedClip(GetPinballArt().bumpers[PinballUnlit], kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void Bumper2ChildExec(Task* task) {
    TaskWork* w = task->work;
    const MotionWork* motion = PlayerMotionWorks[0];
    if (PinballNewContact(w) && motion != nullptr) {
        // The push is the wanted speed less the present one. With x speed 3 and y speed -1 it is
        // -3 and 3, to cancel the sideways motion and leave kBumper2Lift upward. This bumper pays
        // no rings.
        SetPlayerPush(0, -motion->speed.x, kBumper2Lift - motion->speed.y, 0.0f);
        if (task->parent != nullptr) task->parent->work->flags |= kBumperLifting;
        PlaySE(kBumperSound, task, 0, 0);
        StartVibration(0, kVibration);
    }
    Bumper2ChildDisplay(task);
    Register(w);
}

// Lets the stick steer the ball in the air after a lift, until it drops below the parent's height.
// Children run last, so a lift they start is steered from the next frame.
void Bumper2Exec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* ball = PlayerTaskWorks[0];
    if ((w->flags & kBumperLifting) != 0 && ball != nullptr) {
        if (ball->position.y < w->position.y) {
            w->flags &= static_cast<uint16_t>(~kBumperLifting);
        } else if ((ball->flags & kTaskWorkOnGround) == 0) {
            // The dead zone is 12 raw stick units: 12 gives exactly 3072 and no nudge, 13 gives
            // 3328 and one.
            const int32_t stick = PlayerPads[0].stickX * 256;
            if (stick < -kStickDead) SetPlayerPush(0, -kBumper2Nudge, 0.0f, 0.0f);
            if (stick > kStickDead) SetPlayerPush(0, kBumper2Nudge, 0.0f, 0.0f);
        }
    }
    RunChildTasks(task);
}

// --- the kicker that holds the ball ---

void EmergencyExec(Task* task) {
    TaskWork* w = task->work;
    if (!PinballBallTouches(w)) {
        w->user1.f = 0.0f;
    } else {
        w->user1.f += 1.0f;
        if (w->user1.f >= w->scale.z) {
            PinballKick(w->scale.y, w->angle.y);
            w->user1.f = 0.0f;
        }
    }
    Register(w);
}

// --- the centre post ---

void CentrePostDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const PinballArt& art = GetPinballArt();
    SetLumbrioTexList(kLumbrioTableList);
    PushAt(w);
    DrawModelSortedClip(
        art.postBase[(PinballState.flags & PinballPostRaised) != 0 ? PinballLit : PinballUnlit], kSortedFlags,
        1.0f);
    hxTranslate(nullptr, 0.0f, w->user1.f, 0.0f);
    DrawModelSortedClip(art.post, kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void CentrePostExec(Task* task) {
    TaskWork* w = task->work;
    if ((PinballState.flags & PinballPostRaised) != 0) {
        w->user1.f = std::min(w->user1.f + kPostStep, 0.0f);
        // The shape is on from the first rising frame, while on the way down it stays until the
        // post is fully lowered.
        EnableCollisionShape(w, 0);
    } else {
        w->user1.f = std::max(w->user1.f - kPostStep, kPostDown);
        if (w->user1.f <= kPostDown) DisableCollisionShape(w, 0);
    }
    CentrePostDisplay(task);
    Register(w);
}

// --- the side stoppers and their sensors ---

uint32_t ArmedBit(const TaskWork* w) {
    // Any kind but kStopperRight counts as left, so userByte must be set before this is called, as
    // LoadStopper does.
    return w->userByte == kStopperRight ? PinballRightStopperArmed : PinballLeftStopperArmed;
}

void StopperDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const PinballArt& art = GetPinballArt();
    const int32_t lit = (PinballState.flags & ArmedBit(w)) != 0 ? PinballLit : PinballUnlit;
    SetLumbrioTexList(kLumbrioTableList);
    PushAt(w);
    DrawModelSortedClip(art.stopperFrames[lit], kSortedFlags, 1.0f);
    // Moves the origin to the flap's hinge, so that the turn about x swings the flap alone; the
    // frame is already drawn.
    hxTranslate(nullptr, 0.0f, 0.0f, -10.0f);
    hxRotateX(nullptr, w->user1.i);
    DrawModelSortedClip(art.stopperFlaps[lit], kSortedFlags, 1.0f);
    hxPopMatrix1();
}

// An armed stopper answers one contact and disarms itself; an unarmed one ignores the ball. The
// flap eases up or down to match the bit.
void StopperExec(Task* task) {
    TaskWork* w = task->work;
    const uint32_t armed = ArmedBit(w);
    const bool contact = PinballNewContact(w);
    if ((PinballState.flags & armed) != 0) {
        if (contact) {
            PinballKick(kStopperKick, kUpTable);
            PlaySE(kStopperSound, task, 0, 0);
            StartRingPayout(kStopperRings);
            // Clears this side's bit only. The flap still takes its upward step this frame and
            // starts to fall in the next.
            PinballState.flags &= ~armed;
        }
        w->user1.i = std::min(w->user1.i + kFlapStep, 0);
    } else {
        w->user1.i = std::max(w->user1.i - kFlapStep, kFlapDown);
    }
    StopperDisplay(task);
    Register(w);
    RunChildTasks(task);
}

// Toggles the lane bit: one contact marks the shooter lane, the next clears it and returns the
// camera to the table view. Both stoppers' sensors work on the same bit.
void StopperSensorExec(Task* task) {
    TaskWork* w = task->work;
    if (PinballNewContact(w)) {
        if ((PinballState.flags & PinballShooterLane) != 0) {
            PinballState.flags &= ~PinballShooterLane;
            PinballState.cameraPreset = kTableView;
        } else {
            PinballState.flags |= PinballShooterLane;
        }
    }
    Register(w);
}

void LoadStopper(Task* task, uint8_t kind) {
    TaskWork* w = task->work;
    w->userByte = kind;
    w->user1.i = kFlapDown;
    PinballState.flags &= ~ArmedBit(w);
    CreateCollision(task, &kStopperBox, 1, kCollisionKind);
    // The sensor has no display function and is run by StopperExec. If it can't be created, the
    // stopper still works without it.
    if (Task* sensor = CreateChildTask(kTaskFlagTaskWork, StopperSensorExec, task)) {
        sensor->work->position.z -= kSensorBehind;
        CreateCollision(sensor, &kSensorBox, 1, kCollisionKind);
    }
    task->exec = StopperExec;
    task->display = StopperDisplay;
}

// --- the plunger ---

void StartShotExec(Task* task) {
    TaskWork* w = task->work;
    if (PinballBallTouches(w)) {
        PinballKick(StageRandomUnit() * w->scale.y + w->scale.z, kUpTable);
        PlaySE(kStartShotSound, task, 0, 0);
        StartVibration(0, kVibration);
        // With the bit cleared here, the next sensor contact sets it instead of ending the lane.
        PinballState.flags &= ~PinballShooterLane;
    }
    Register(w);
}

} // namespace

void LoadSlingL(Task* task) {
    LoadSling(task, false);
}
void LoadSlingR(Task* task) {
    LoadSling(task, true);
}

void LoadBumper1(Task* task) {
    CreateCollision(task, &kBumperSphere, 1, kCollisionKind);
    task->exec = Bumper1Exec;
    task->display = Bumper1Display;
}

// The parent has no shape or model of its own; it keeps the lift flag and runs the two bumpers.
void LoadBumper2(Task* task) {
    for (const float z : kBumper2Z) {
        Task* child = CreateChildTask(kTaskFlagTaskWork, Bumper2ChildExec, task);
        if (child == nullptr) continue;
        child->work->position.z = z;
        CreateCollision(child, &kBumper2Cylinder, 1, kCollisionKind);
        child->display = Bumper2ChildDisplay;
    }
    task->exec = Bumper2Exec;
}

// The task's scale carries settings here: x is the contact radius, y the throw speed and z the
// wait in frames.
void LoadEmergencyKicker(Task* task) {
    CollisionShape sphere = kBumperSphere;
    sphere.a = task->work->scale.x;
    CreateCollision(task, &sphere, 1, kCollisionKind);
    task->work->user1.f = 0.0f;
    task->exec = EmergencyExec;
}

// Starts with the bit, the height and the shape all in the lowered state. The shape must be
// created before it can be disabled.
void LoadCentrePost(Task* task) {
    PinballState.flags &= ~PinballPostRaised;
    task->work->user1.f = kPostDown;
    CreateCollision(task, &kPostCylinder, 1, kCollisionKind);
    DisableCollisionShape(task->work, 0);
    task->exec = CentrePostExec;
    task->display = CentrePostDisplay;
}

void LoadStopperL(Task* task) {
    LoadStopper(task, kStopperLeft);
}
void LoadStopperR(Task* task) {
    LoadStopper(task, kStopperRight);
}

void LoadStartShot(Task* task) {
    CreateCollision(task, &kStartShotBox, 1, kCollisionKind);
    task->exec = StartShotExec;
}
