// The pursuing robot as a cutscene actor: moved by the character extension record's orders, and able to
// catch a point with the same wind-up, rocket hand and chain as in play. It never chases or takes hits.
#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/modules.h"
#include "content/pursuerart.h"
#include "enemies/pursuer.h"
#include "lib3d/trig.h"
#include "player/animctrl.h"
#include "player/charext.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// Given to CreateCollision as the kind of this actor's collision record.
constexpr uint32_t kScriptedKind = 2;
constexpr int32_t kTurnStep = 1024;
constexpr int32_t kLookStep = 2048;
constexpr float kWalkAccel = 0.04f, kWalkTop = 1.25f;
constexpr float kGlideBrake = 0.1f, kGlideAccel = 0.04f;
constexpr float kSettled = 0.1f;
constexpr int32_t kCaptureTimer = 180, kFlyTimer = 60;
constexpr uint8_t kSlotMask = 7;

// Motions the capture plays.
constexpr uint16_t kMotionCaught = 9, kMotionHandLaunch = 11, kMotionStand = 20;

// The extension record's look and automatic-control orders, as the cutscene engine gives them.
enum : uint8_t { kTurnNone = 0, kTurnToAngle = 1, kTurnToPoint = 2, kTurnToTask = 3 };
enum : uint8_t { kActWalk = 2, kActGlide = 3, kActHold = 4, kActLook = 5, kActLookRelative = 6 };

// The scripted-look step: the work's id byte.
enum : uint8_t { kLookStart = 0, kLookTurnUpper = 1, kLookTurnBody = 2, kLookDone = 3 };

// The order is fixed: shape 0 is the body, shape 1 the flying hand. LaunchRobotHand, MoveHand and
// RobotHandReturn address the hand by index 1.
const CollisionShape kShapes[2] = {
    {0, ShapeCapsule, 0x37, 0x20, 0x8400, {0, 0, 0}, 8.0f, 10.0f, 0, 0, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0x2D, 0x430, {0, 0, 0}, 4.0f, 0, 0, 0, {0, 0, 0}},
};

PursuerRobotState& S() {
    return GetPursuerRobotState();
}

int32_t Slot(const TaskWork* w) {
    return static_cast<int32_t>(w->value & kSlotMask);
}

// The same word that RobotHandReturn counts down, so the value stored here before the return is
// also the hand's time limit for getting home.
int32_t& Timer(TaskWork* w) {
    return w->user0.i;
}

float& Forward(TaskWork* w) {
    return w->scale.x;
}

// Heading 0 points along -x. Two points with the same x and z have no direction and give 0, so a
// caller standing on its goal would be turned toward heading 0.
int32_t HeadingTo(const VECTOR& a, const VECTOR& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    if (dx == 0.0f && dz == 0.0f) return 0;
    return ToAngle16(std::atan2(dz, -dx));
}

void Move(TaskWork* w) {
    PursuerRobotGravity(w);
    PursuerRobotMove(w);
    PursuerRobotLandCollision(w);
}

void SetUpperBody(int32_t angle) {
    OBJECT* nodes[kNodeMatrixCapacity];
    if (CollectObjectNodes(GetPursuerArt()->body, nodes) > 1) nodes[1]->ang.y = angle;
}

// The body model is shared art that the look, the ray and the hand all change in place. Called at
// the start and from the destructor, so that no twist or hidden arm carries over to the next user
// of the model.
void ResetNodes() {
    OBJECT* nodes[kNodeMatrixCapacity];
    const int32_t count = CollectObjectNodes(GetPursuerArt()->body, nodes);
    if (count > 6) {
        nodes[1]->ang.y = 0;
        nodes[6]->ang.y = 0x8000;
    }
    for (int32_t n = 26; n <= 29 && n < count; ++n)
        nodes[n]->flags &= ~8u;
}

void Walk(TaskWork* w, const CharExtWork* ext) {
    const VECTOR at{ext->autoParam.f[0], ext->autoParam.f[1], ext->autoParam.f[2]};
    const float length = std::hypot(at.x - w->position.x, at.z - w->position.z);
    // The arrival distance grows with the speed, 1.625 units at the top speed of 1.25, so the
    // robot stops short instead of stepping over the point and turning back.
    if (length < std::fabs(Forward(w)) * 0.5f + 1.0f) {
        Forward(w) = 0.0f;
        return;
    }
    w->angle.y = AdjustAngle(w->angle.y, HeadingTo(w->position, at), kTurnStep);
    if (ext->autoSpeed != 0.0f || ext->autoAccel != 0.0f)
        Forward(w) = (ext->autoSpeed != 0.0f ? ext->autoSpeed : Forward(w)) + ext->autoAccel;
    else
        Forward(w) = std::min(Forward(w) + kWalkAccel, kWalkTop);
    Move(w);
}

void Glide(TaskWork* w, const CharExtWork* ext) {
    const VECTOR at{ext->autoParam.f[0], ext->autoParam.f[1], ext->autoParam.f[2]};
    const float length = std::hypot(at.x - w->position.x, at.z - w->position.z);
    if (length < 0.01f) return;
    w->angle.y = AdjustAngle(w->angle.y, HeadingTo(w->position, at), kTurnStep);
    // The speed aims to equal the distance left, but may change by no more than -0.1 or +0.04 a
    // frame. At speed 1 with 30 units to go it becomes 1.04, with 0.5 to go 0.9. There is no top
    // speed here.
    Forward(w) = std::clamp(length, Forward(w) - kGlideBrake, Forward(w) + kGlideAccel);
    Move(w);
}

void Look(TaskWork* w, const CharExtWork* ext) {
    switch (w->id) {
    case kLookStart:
        // kActLook gives the twist of the upper body directly; the other order gives a heading,
        // turned here into a twist relative to the body.
        w->angle.x =
            ext->autoMode == kActLook ? ext->autoParam.i[1] : DiffAngle(w->angle.y, ext->autoParam.i[1]);
        w->id = kLookTurnUpper;
        break;
    case kLookTurnUpper:
        w->angle.z = AdjustAngle(w->angle.z, w->angle.x, kLookStep);
        SetUpperBody(w->angle.z);
        if (w->angle.z == w->angle.x) w->id = kLookTurnBody;
        break;
    case kLookTurnBody: {
        const int32_t before = w->angle.z;
        w->angle.z = AdjustAngle(w->angle.z, 0, kLookStep);
        // What the upper body gives back is added to the body's heading in the same frame, so the
        // upper body keeps facing its goal while the rest turns under it. A twist of 12288 unwinds
        // in six frames of 2048.
        w->angle.y += DiffAngle(w->angle.z, before);
        SetUpperBody(w->angle.z);
        if (w->angle.z == 0) w->id = kLookDone;
        break;
    }
    default:
        break;
    }
}

// The three orders are independent and can all act in one frame: queued path first, then the look,
// then the automatic control. Where more than one turns the robot, each continues from the angle
// the one before it left.
void Scripted(Task* task) {
    TaskWork* w = task->work;
    CharExtWork* ext = w->extension;
    if (ext->pathQueue != nullptr) UpdateScriptedMove(w);
    switch (ext->lookMode) {
    case kTurnToAngle:
        w->angle.y = AdjustAngle(w->angle.y, ext->lookAngles.y, kTurnStep);
        break;
    case kTurnToPoint:
        w->angle.y = AdjustAngle(w->angle.y, HeadingTo(w->position, ext->lookPoint), kTurnStep);
        break;
    case kTurnToTask:
        if (ext->lookTarget != nullptr && ext->lookTarget->work != nullptr)
            w->angle.y =
                AdjustAngle(w->angle.y, HeadingTo(w->position, ext->lookTarget->work->position), kTurnStep);
        break;
    default:
        break;
    }
    switch (ext->autoMode) {
    case kActWalk:
        Walk(w, ext);
        break;
    case kActGlide:
        Glide(w, ext);
        break;
    case kActLook:
    case kActLookRelative:
        Look(w, ext);
        break;
    default:
        break;
    }
}

void Show(Task* task) {
    task->work->user1.f = 1.0f;
    DrawPursuerRobot(task);
}

} // namespace

void InitPursuerRobot(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kShapes, 2, kScriptedKind);
    AllocCharExtWork(w);
    PlayerInit(Slot(w), task);
    LoadPvm("KLONKET", GetLinkedTexList("KLONKET"));
    w->scale = {};
    PursuerRobotState& s = S();
    s.damage = 0.0f;
    // A controller left from an earlier stage points into a heap that was reset since.
    s.anim.link = nullptr;
    ResetPursuerRobotState(task);
    ResetNodes();
    s.sightProbeAlive = 0;
    s.sightConfirmed = 0;
    // The hand's sphere stays off until LaunchRobotHand enables it. The check covers a collision
    // record that could not be made.
    if (w->collision != nullptr) DisableCollisionShape(w, 1);
    s.frustration = 0.0f;
    Timer(w) = kCaptureTimer;
    w->mode = kPursuerFall;
    ResetCaptureRay();
    s.scriptedCapture = 0;
    task->destructor = ScriptedRobotDestructor;
    task->display = nullptr; // drawn by its exec
    task->exec = ScriptedRobotExec;
}

// The request runs 0 for none, 1 for asked and 2 for taken up by ScriptedRobotExec. Any value but
// 0 refuses a new point, so a running capture can't have its point swapped.
int32_t RequestScriptedRobotCapture(const VECTOR* point) {
    PursuerRobotState& s = S();
    if (point == nullptr || s.scriptedCapture != 0) return 0;
    s.scriptedCapture = 1;
    s.scriptedCapturePoint = *point;
    return 1;
}

int32_t PursuerRobotSetTarget(const VECTOR* point) {
    return RequestScriptedRobotCapture(point);
}

void ScriptedRobotDestructor(Task* task) {
    ResetNodes();
    if (S().anim.link != nullptr) {
        // The mode is set to ended before one last update, so the controller sees the end while
        // the player slot still exists; PlayerFree comes after.
        S().anim.mode = kAnimModeEnded;
        PlayerMotionUpdate(&S().anim);
    }
    PlayerFree(Slot(task->work));
}

void ScriptedRobotExec(Task* task) {
    TaskWork* w = task->work;
    CharExtWork* ext = w->extension;
    if (ext == nullptr) {
        DestroyTask(task);
        return;
    }
    if (S().scriptedCapture == 1) {
        task->exec = ScriptedRobotCaptureStart;
        S().scriptedCapture = 2;
        return;
    }
    if (ext->pathQueue != nullptr) {
        // A queued path outranks the look order, and that outranks the automatic one, in choosing
        // the mode. With no order the mode goes back to falling each frame, which keeps gravity
        // and the ground test working on an idle robot.
        w->mode = kPursuerScripted;
    } else if (ext->lookMode != kTurnNone) {
        w->mode = ext->lookMode <= kTurnToTask ? kPursuerScripted : kPursuerFall;
    } else {
        const bool acting = ext->autoMode >= kActWalk && ext->autoMode <= kActLookRelative;
        w->mode = acting ? kPursuerScripted : kPursuerFall;
        // Look has its own progress in id and stays at done while the order stands. Only a frame
        // without a look order rewinds it, so the same order isn't carried out twice.
        if (ext->autoMode != kActLook && ext->autoMode != kActLookRelative) w->id = kLookStart;
    }
    if (w->mode == kPursuerStand) {
        w->scale = {};
    } else if (w->mode == kPursuerFall) {
        Move(w);
        if ((w->flags & PursuerOnGround) && std::fabs(w->scale.y) < kSettled) w->mode = kPursuerStand;
    } else {
        Scripted(task);
    }
    RegisterCollision(w);
    PlayerMotionUpdate(&S().anim);
    Show(task);
}

void ScriptedRobotCaptureStart(Task* task) {
    TaskWork* w = task->work;
    PursuerRobotState& s = S();
    // The catch is declared by hand, since no ray runs here. Both the cage and the wind-up test
    // read this flag: with it clear, the cage would go straight to its countdown and the hand
    // would never launch.
    s.caught = 1;
    s.target = s.scriptedCapturePoint;
    if (Task* cage = CreateTask(kTaskFlagTaskWork, 6, CaptureBubbleExec)) cage->work->position = s.target;
    Timer(w) = kCaptureTimer;
    s.anim.reqAnim = kMotionCaught;
    w->mode = kPursuerWindUp;
    PlayerMotionUpdate(&s.anim);
    Show(task);
    task->exec = ScriptedRobotCaptureExec;
}

void ScriptedRobotCaptureExec(Task* task) {
    TaskWork* w = task->work;
    PursuerRobotState& s = S();
    // Clearing caught also lets the cage go, as it begins its countdown on seeing the flag drop.
    // The timer is reloaded because the return counts the same word down.
    const auto toReturn = [&] {
        s.caught = 0;
        Timer(w) = kCaptureTimer;
        w->mode = kPursuerHandReturn;
    };
    switch (w->mode) {
    case kPursuerWindUp:
        // The hand leaves at frame 16 of the launch motion. The capture start requests only
        // kMotionCaught; this code waits for the launch motion and doesn't request it.
        if (s.anim.reqAnim == kMotionHandLaunch && s.anim.frame >= 16.0f && s.caught &&
            LaunchRobotHand(task) == 0) {
            Timer(w) = kFlyTimer;
            w->mode = kPursuerHandFly;
        }
        break;
    case kPursuerHandFly:
        // Loaded with 60, the timer allows 59 flying frames. Any result other than flying, whether
        // reached, passed or too far, brings the hand back in the same way.
        if (--Timer(w) > 0) {
            if (RobotHandFly(task) != CaptureFlying) toReturn();
        } else {
            toReturn();
        }
        break;
    case kPursuerHandReturn:
        if (RobotHandReturn(task) == CaptureHome) {
            // Back to falling, so the normal exec settles the robot on the ground again before it
            // stands.
            w->mode = kPursuerFall;
            s.anim.reqAnim = kMotionStand;
            task->exec = ScriptedRobotExec;
        }
        break;
    default:
        break;
    }
    PlayerMotionUpdate(&s.anim);
    Show(task);
}
