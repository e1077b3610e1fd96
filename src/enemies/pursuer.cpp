// The pursuing robot: spawning, its own movement and land collision, the chase, look-around and catch
// modes, the knock-back by hits, the camera fade and the display.
#include "enemies/pursuer.h"

#include "angleutil.h"
#include "characters/lirra.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/landcollision.h"
#include "collision/landprobe.h"
#include "collision/shadow.h"
#include "content/modules.h"
#include "content/pursuerart.h"
#include "data/chartables.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/trig.h"
#include "objects/puffs.h"
#include "objects/spriteeffects.h"
#include "player/animctrl.h"
#include "player/charext.h"
#include "player/lirrasupport.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "stages/mirror.h"
#include "task.h"
#include "taskmode.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

// The one robot's state outside its task: animation controller, frustration, damage, capture and
// sight flags, and inputs that hold for one frame. The functions here all work on this object, so
// two robots at once would overwrite each other. It outlives the task, so SetUpPursuerRobot and
// ResetPursuerRobotState must bring back the starting values.
PursuerRobotState State;

constexpr int32_t kRobotLevel = 3;
constexpr int32_t kProbeLevel = 6;
constexpr uint32_t kRobotKind = 3;
constexpr uint32_t kProbeKind = 4;
constexpr int32_t kMirrorLevel = 3;
constexpr int32_t kMirrorAct = 2;

constexpr float kRemoveDistSq = 160000.0f; // 400
constexpr float kHeadRaise = 5.0f;
constexpr float kBodyRadius = 12.0f;
constexpr float kStill = 0.01f;
constexpr float kGravityStep = 0.1f, kFallLimit = -3.0f;
constexpr float kBounceRaise = 3.0f, kBounceSpeed = 1.0f, kLandDamping = -0.5f;
constexpr float kSettled = 0.1f;
constexpr float kRunInSpeed = 3.0f, kRunInBrake = 0.5f;
constexpr float kChaseAccel = 0.04f, kChaseTop = 1.25f, kChaseBrake = 0.1f;
// Squared limits for the distance to the player's head: 10000 is 100, 22500 is 150 and 400 is 20.
// kCatchRange is a plain distance, since PursuerRobotCanCatch needs the length anyway.
constexpr float kTurnDistSq = 10000.0f;
constexpr float kSlamDistSq = 22500.0f;
constexpr float kLedgeHeight = 20.0f;
constexpr float kCloseDistSq = 400.0f;
constexpr float kFrustrationStep = 0.125f;
constexpr float kJumpForward = 1.0f, kJumpUp = 4.0f;
constexpr float kRayWalkDistSq = 1600.0f; // 40
constexpr float kRaySnapSpeed = 0.625f;
constexpr float kHoldDistSq = 40000.0f; // 200
constexpr float kLeaveRise = 0.2f, kLeaveTop = 4.0f;
constexpr float kKnockFriction = 0.9f, kKnockSoundSpeed = 0.5f;
constexpr float kDamageStep = 0.2f;
constexpr float kFadedAlpha = 0.15f, kFadeStep = 0.05f;
constexpr float kCameraNear = 10.0f;
constexpr float kSparkChance = 0.05f;
constexpr float kShadowScale = 1.8f;
constexpr float kCatchRange = 150.0f;
// Allowed to each side of the heading: 18205 of 65536 units is 100 degrees, so the robot also sees
// slightly behind its shoulders.
constexpr int32_t kSightCone = 18205; // 100 degrees
constexpr int32_t kBehind = 0x3FFF;
constexpr int32_t kTurnStep = 1024;
constexpr int32_t kBodyTurnStep = 2048;
constexpr int32_t kHeldNodeAngle = 0x8000;
constexpr int32_t kLookTimer = 30, kChaseTimer = 120, kLeaveTimer = 60, kRayTimer = 120;
constexpr int32_t kWindUpTimer = 180, kFlyTimer = 60, kRayCutTimer = 60, kRayUndoTimer = 14;
constexpr int32_t kRumble = 0;
constexpr int32_t kLirraStateLetGo = 1;
constexpr int32_t kClassHurt = 3, kClassBalancing = 6;
constexpr int32_t kLighting = 6;
constexpr uint32_t kTranslucent = 0x100000;
constexpr int32_t kOpaqueControl = 16;

// Motions of the table.
enum : uint16_t {
    kMotionKnockAway = 0,
    kMotionGetUpAway = 1,
    kMotionKnockFacing = 2,
    kMotionGetUpFacing = 3,
    kMotionRaiseArm = 4,
    MotionWalk = 5,
    kMotionCaught = 9,
    kMotionHandLaunch = 11,
    kMotionRayPose = 12,
    kMotionRayUndo = 13,
    kMotionLookStart = 14,
    kMotionLooking = 15,
    kMotionLookBack = 16,
    kMotionCrouch = 17,
    kMotionSlam = 18,
    kMotionFlyOff = 19,
    MotionStand = 20,
};

// Sounds.
enum : int32_t {
    kSoundLookAround = 804,
    kSoundHandLaunch = 807,
    kSoundHandHeld = 805,
    kSoundLand = 806,
    kSoundKnockSlide = 808,
    kSoundHit = 811,
    kSoundJump = 815,
    kSoundTurn = 816,
    kSoundRay = 817,
    kSoundGetUp = 819,
    kSoundArm = 803,
    kSoundSlam = 749,
    kSoundRunInStop = 1294,
};

// Nodes of the robot's model that it drives.
constexpr int32_t kUpperBodyNode = 1;
constexpr int32_t kHeldNode = 6;
constexpr int32_t kArmNodes[4] = {26, 27, 28, 29};
constexpr uint32_t kNodeHidden = 8;

// The order matters: HandShapeOff disables index 1, and the body stays at index 0.
const CollisionShape kRobotShapes[2] = {
    {0, ShapeCapsule, 0x37, 0x20, 0x8400, {0, 0, 0}, 8.0f, 10.0f, 0, 0, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0x2D, 0x430, {0, 0, 0}, 4.0f, 0, 0, 0, {0, 0, 0}},
};
const CollisionShape kProbeShape = {0, ShapeSphere, 0x10, 0x0C, 0, {0, 0, 0}, 5.0f, 0, 0, 0, {0, 0, 0}};
constexpr float kProbeStep = 5.0f, kProbeReach = 150.0f, kProbeRadius = 5.0f;

// The robot's alpha: the word after the timer.
float& Alpha(TaskWork* w) {
    return w->user1.f;
}
// The timer.
int32_t& Timer(TaskWork* w) {
    return w->user0.i;
}
// Speeds in the scale floats.
float& Forward(TaskWork* w) {
    return w->scale.x;
}
// Vertical speed, up positive. The three scale floats hold speeds, so they must not be used as a
// drawing size.
float& Rise(TaskWork* w) {
    return w->scale.y;
}
float& Sideways(TaskWork* w) {
    return w->scale.z;
}

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

const TaskWork* Player() {
    return PlayerTaskWorks[0];
}

// The point chase, sight and distance tests aim at, 5 above the player's position. It is the
// origin when there is no player, so callers that care test for the player first.
VECTOR PlayerHead() {
    const TaskWork* p = Player();
    return p != nullptr ? VECTOR{p->position.x, p->position.y + kHeadRaise, p->position.z} : VECTOR{};
}

// The heading (forward is (-cos, 0, sin)) that looks from a to b.
int32_t HeadingTo(const VECTOR& a, const VECTOR& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    // Two points above each other have no heading. Without this test atan2 would get a negative
    // zero and return half a turn. For comparison, a target straight along negative x gives 0, the
    // robot's forward direction at angle 0.
    if (dx == 0.0f && dz == 0.0f) return 0;
    return ToAngle16(std::atan2(dz, -dx));
}

float HorizontalDistance(const VECTOR& a, const VECTOR& b) {
    return std::hypot(b.x - a.x, b.z - a.z);
}

// Needs a player, as PlayerAbove does. PursuerRobotExec checks for one before it runs any mode.
bool PlayerBehind(const TaskWork* w) {
    return DiffAngleAbs(w->angle.y, HeadingTo(w->position, Player()->position)) > kBehind;
}

bool PlayerAbove(const TaskWork* w) {
    return Player()->position.y - w->position.y > kLedgeHeight;
}

int32_t NodeCount(const ACTION* action) {
    OBJECT* nodes[kNodeMatrixCapacity];
    return action != nullptr ? CollectObjectNodes(action->object, nodes) : 0;
}

// Built once, on the first call, so the art has to be loaded by then and later changes to it are
// not picked up. Rows are in the order of the motion numbers; the second column names the motion
// that follows, such as 17 to 18 to 20 for crouch, slam and stand. The mode steps wait for these
// follow-ups to appear in reqAnim.
const CharAnimEntry* MotionTable() {
    static CharAnimEntry table[kPursuerMotionCount];
    static bool built = false;
    if (!built) {
        struct Row {
            int8_t mode;
            uint16_t next;
            float speed;
        };
        constexpr Row kRows[kPursuerMotionCount] = {
            {11, 1, 1.0f}, {11, 20, 1.0f}, {11, 3, 1.0f}, {11, 20, 1.0f}, {4, 20, 0.8f},  {3, 5, 1.0f},
            {3, 6, 1.0f},  {3, 7, 1.0f},   {3, 8, 1.0f},  {4, 10, 1.5f},  {4, 11, 1.0f},  {5, 20, 1.0f},
            {5, 13, 1.0f}, {12, 20, 1.0f}, {4, 15, 1.0f}, {3, 15, 0.6f},  {12, 20, 1.0f}, {4, 18, 0.7f},
            {4, 20, 1.0f}, {3, 19, 1.0f},  {3, 20, 1.0f},
        };
        const PursuerArt* art = GetPursuerArt();
        for (int32_t i = 0; i < kPursuerMotionCount; ++i) {
            ACTION* a = art->motions[i];
            table[i] = {a,
                        static_cast<uint8_t>(std::min(NodeCount(a), 255)),
                        kRows[i].mode,
                        kRows[i].next,
                        1.0f,
                        kRows[i].speed};
        }
        built = true;
    }
    return table;
}

// Finds a node by its place in the walk over the body model, or null when the model has fewer. The
// node belongs to the art, not to the task, so an angle or flag set through it stays until
// something resets it.
OBJECT* Node(int32_t n) {
    OBJECT* nodes[kNodeMatrixCapacity];
    const int32_t count = CollectObjectNodes(GetPursuerArt()->body, nodes);
    return n < count ? nodes[n] : nullptr;
}

void SetArmShown(bool shown) {
    // Changes only the hidden bit and keeps the nodes' other flags.
    for (const int32_t n : kArmNodes)
        if (OBJECT* o = Node(n)) o->flags = shown ? o->flags & ~kNodeHidden : o->flags | kNodeHidden;
}

void ResetDrivenNodes() {
    if (OBJECT* o = Node(kUpperBodyNode)) o->ang.y = 0;
    if (OBJECT* o = Node(kHeldNode)) o->ang.y = kHeldNodeAngle;
}

void HandShapeOff(TaskWork* w) {
    if (w != nullptr && w->collision != nullptr && w->collision->shapeCount > 1) DisableCollisionShape(w, 1);
}

void Request(uint16_t motion) {
    State.anim.reqAnim = motion;
}

float FrameCountOf(uint16_t motion) {
    const ACTION* a = MotionTable()[motion].action;
    return a != nullptr && a->motion != nullptr ? static_cast<float>(a->motion->frameCount) : 0.0f;
}

void SoundAt(int32_t id, Task* task) {
    const VECTOR& p = task->work->position;
    PlaySE3D(id, task, 1, 0, p.x, p.y, p.z);
}

void Smoke(const VECTOR& at) {
    const float r = Random();
    const VECTOR v{0.5f - Random(), -0.5f * r, 0.5f - Random()};
    CreateSmoke(&at, &v, 1.0f);
}

// Gravity, movement and land correction in this order: the correction comes last, so a step ends
// outside the walls and with ground and wall flags that fit the new position.
void Move(TaskWork* w) {
    PursuerRobotGravity(w);
    PursuerRobotMove(w);
    PursuerRobotLandCollision(w);
}

// Accelerates toward player 0 beyond 40, brakes within it: the walk of the ray modes.
void RayWalk(TaskWork* w) {
    if (PursuerRobotPlayerDistSq(&w->position) > kRayWalkDistSq) {
        Forward(w) += kChaseAccel;
        // Gathers speed slowly and then jumps to full: from rest, 16 steps of 0.04 reach 0.64,
        // which passes 0.625 and becomes 1.25.
        if (Forward(w) > kRaySnapSpeed) Forward(w) = kChaseTop;
    } else {
        Forward(w) = std::max(Forward(w) - kChaseBrake, 0.0f);
    }
}

// Starts each round from the ground: a player more than 90 degrees off the heading makes the robot
// look around first, otherwise it chases at once.
void Decide(TaskWork* w) {
    if (PlayerBehind(w)) {
        Timer(w) = kLookTimer;
        Request(kMotionLookStart);
        w->mode = kPursuerLookAround;
    } else {
        Timer(w) = kChaseTimer;
        Request(MotionWalk);
        w->mode = kPursuerChase;
    }
}

void StepFall(Task* task) {
    TaskWork* w = task->work;
    Move(w);
    if (!(w->flags & PursuerOnGround)) return;
    // Land collision has already turned the fall speed into the bounce. Resting, a speed of 0
    // becomes -0.1 by gravity and 0.05 after the bounce, which counts as settled. A landing at -3
    // comes back as 1.5, so it sounds and the robot goes on bouncing.
    if (std::fabs(Rise(w)) < kSettled) {
        Decide(w);
    } else {
        SoundAt(kSoundLand, task);
        StartVibration(0, kRumble);
    }
}

void StepLookAround(Task* task) {
    TaskWork* w = task->work;
    if (State.anim.reqAnim == kMotionLooking) {
        // True only on the first step of the looking motion, since the timer starts counting
        // below. Clearing sightConfirmed here means that the next catch needs a new probe to reach
        // the player.
        if (Timer(w) == kLookTimer) {
            State.sightConfirmed = 0;
            const VECTOR at{w->position.x, w->position.y + 15.0f, w->position.z};
            CreateSearchIcon(&at);
            SoundAt(kSoundLookAround, task);
        }
        if (--Timer(w) <= 0) {
            // With frustration above 0.9, half of the looks go in a random direction. Otherwise
            // the robot aims at the player with an error of up to 45 degrees to either side.
            // angle.x holds the wanted turn relative to the body and angle.z the turn made so far.
            if (State.frustration > 0.9f && Random() < 0.5f) {
                w->angle.x = static_cast<int32_t>(Random() * 65536.0f);
            } else {
                const int32_t toPlayer = HeadingTo(w->position, Player()->position);
                w->angle.x =
                    DiffAngle(w->angle.y, toPlayer) + static_cast<int32_t>((Random() - 0.5f) * 0x4000);
            }
            w->angle.z = 0;
            // Starts at the last frame because this motion is played backwards, one frame per
            // step, until StepPursuerRobotMotionFrame reports its start.
            SetPursuerRobotMotionFrame(kMotionLookBack, FrameCountOf(kMotionLookBack) - 1.0f);
        }
    } else if (State.anim.reqAnim == kMotionLookBack) {
        if (StepPursuerRobotMotionFrame(-1.0f) != 0) {
            SoundAt(kSoundTurn, task);
            w->mode = kPursuerTurnUpper;
        }
    }
}

void SetUpperBody(int32_t angle) {
    if (OBJECT* o = Node(kUpperBodyNode)) o->ang.y = angle;
}

// Only the upper body turns while the legs stand. At 2048 units a step, half a turn takes 16
// steps.
void StepTurnUpper(Task* task) {
    TaskWork* w = task->work;
    w->angle.z = AdjustAngle(w->angle.z, w->angle.x, kBodyTurnStep);
    SetUpperBody(w->angle.z);
    if (DiffAngleAbs(w->angle.z, w->angle.x) <= kBodyTurnStep - 1) {
        SoundAt(kSoundTurn, task);
        w->mode = kPursuerTurnBody;
    }
}

void StepTurnBody(TaskWork* w) {
    const int32_t before = w->angle.z;
    w->angle.z = AdjustAngle(w->angle.z, 0, kBodyTurnStep);
    // What the upper body unwinds is added to the heading, so the upper body keeps facing the same
    // way while the legs turn under it. With angle.z at 8192 the first step leaves 6144 and turns
    // the heading by 2048.
    w->angle.y += DiffAngle(w->angle.z, before);
    SetUpperBody(w->angle.z);
    if (DiffAngleAbs(w->angle.z, 0) <= kBodyTurnStep - 1) {
        Timer(w) = kChaseTimer + static_cast<int32_t>(Random() * 60.0f);
        Request(MotionWalk);
        w->mode = kPursuerChase;
    }
}

void StepChase(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = Player();
    const float d = PursuerRobotPlayerDistSq(&w->position);
    --Timer(w);
    const int32_t toPlayer = HeadingTo(w->position, p->position);
    // Ends the run early when going on is pointless: the player is more than 20 higher, a wall is
    // in the way within 100, or the player's state byte is set while the player is close and in
    // front.
    if (PlayerAbove(w) || ((w->flags & PursuerWall) && d < kTurnDistSq) ||
        (GetLirraStateByte(0) != 0 && d < kCloseDistSq && DiffAngleAbs(w->angle.y, toPlayer) < 0x4000))
        Timer(w) = 0;
    if (Timer(w) > 0) {
        Forward(w) = std::min(Forward(w) + kChaseAccel, kChaseTop);
        // Steers only beyond 100. Closer in, the robot keeps its heading, so the player can step
        // aside.
        if (d > kTurnDistSq) w->angle.y = AdjustAngle(w->angle.y, toPlayer, kTurnStep);
    } else {
        Forward(w) -= kChaseBrake;
        if (Forward(w) < 0.0f) {
            Forward(w) = 0.0f;
            // Each chase that runs out adds 0.125, which is also the slam chance within 150. The
            // first failed chase gives 12.5 percent and the eighth certainty; a slam then halves
            // the value. Braking from 1.25 takes 13 steps before this point is reached.
            State.frustration = std::min(State.frustration + kFrustrationStep, 1.0f);
            if (d < kSlamDistSq && Random() < State.frustration) {
                State.frustration *= 0.5f;
                Request(kMotionCrouch);
                w->mode = kPursuerSlam;
            } else if (!PlayerAbove(w)) {
                w->mode = kPursuerFall;
            } else {
                // The player is on a ledge: jump instead of deciding anew. Move below already
                // applies gravity, so the first step rises by 3.9. Landing leads back to Decide
                // through the fall mode.
                Forward(w) = kJumpForward;
                Rise(w) = kJumpUp;
                w->mode = kPursuerFall;
                SoundAt(kSoundJump, task);
                for (int32_t i = 0; i < 5; ++i)
                    Smoke(w->position);
            }
        }
    }
    Move(w);
    // Tested last, so a catch replaces a slam, jump or fall chosen earlier in the same step, both
    // the mode and the requested motion.
    if (PursuerRobotCanCatch(task) == 1) {
        CreateAlertIcon(w);
        SoundAt(kSoundLookAround, task);
        State.frustration = 0.0f;
        Request(kMotionRaiseArm);
        w->mode = kPursuerRaiseArm;
    }
}

void StepRunIn(Task* task) {
    TaskWork* w = task->work;
    // The timer counts the frames at full speed.
    if (Timer(w)-- > 0) {
        Forward(w) = kRunInSpeed;
    } else {
        // Sheds 0.5 per step from 3, so the robot still rolls 7.5 past the end of the timed run
        // before it stops.
        Forward(w) -= kRunInBrake;
        if (Forward(w) < 0.0f) {
            Forward(w) = 0.0f;
            SoundAt(kSoundRunInStop, task);
            w->mode = kPursuerFall;
        }
    }
    // No gravity and no land test during the run in. The robot keeps its spawn height and passes
    // through obstacles until the fall mode takes over.
    PursuerRobotMove(w);
}

// Lasts until the get-up motion has led back to standing. Speed is lost only on the ground, by a
// tenth per step, so a knocked robot keeps its full horizontal speed in the air.
void StepKnocked(Task* task) {
    TaskWork* w = task->work;
    const uint16_t m = State.anim.reqAnim;
    if (m == MotionStand) {
        w->mode = kPursuerFall;
        return;
    }
    Move(w);
    if (!(w->flags & PursuerOnGround)) return;
    Forward(w) *= kKnockFriction;
    Sideways(w) *= kKnockFriction;
    if (m == kMotionKnockAway || m == kMotionKnockFacing) {
        const VECTOR at{w->position.x + (Random() - 0.5f) * 16.0f, w->position.y - 8.0f,
                        w->position.z + (Random() - 0.5f) * 16.0f};
        Smoke(at);
    }
    if ((m == kMotionGetUpAway || m == kMotionGetUpFacing) && State.anim.frame < 1.0f)
        SoundAt(kSoundGetUp, task);
    const float speed = std::sqrt(Forward(w) * Forward(w) + Rise(w) * Rise(w) + Sideways(w) * Sideways(w));
    if (speed > kKnockSoundSpeed) {
        SoundAt(kSoundKnockSlide, task);
        StartVibration(0, kRumble);
    }
}

void StepSlam(Task* task) {
    TaskWork* w = task->work;
    if (State.anim.reqAnim == MotionStand) {
        w->mode = kPursuerFall;
        return;
    }
    // A window one frame wide, so the wave comes once as the slam motion passes frame 8. Testing
    // curAnim makes sure that the frame belongs to the slam and not to the crouch before it.
    if (State.anim.curAnim == kMotionSlam && State.anim.frame >= 8.0f && State.anim.frame < 9.0f) {
        // 15 ahead of the robot and 12 down, which is floor level, since the body centre rests
        // kBodyRadius above the ground.
        const VECTOR at{w->position.x - 15.0f * hxCos(w->angle.y), w->position.y - 12.0f,
                        w->position.z + 15.0f * hxSin(w->angle.y)};
        CreateSlamWave(&at);
        SoundAt(kSoundLand, task);
        SoundAt(kSoundSlam, task);
    }
}

void StepLeave(Task* task) {
    TaskWork* w = task->work;
    State.caught = 0;
    // Climbs without gravity or land test, so ceilings don't stop it. From rest the speed reaches
    // 4 after 20 steps, and the 60 steps of the timer lift the robot by about 202.
    Rise(w) = std::min(Rise(w) + kLeaveRise, kLeaveTop);
    PursuerRobotMove(w);
    Smoke(w->position);
    if (--Timer(w) == 0) {
        StopOwnerSE(task);
        DestroyPursuerRobot();
    }
}

void StepRaiseArm(Task* task) {
    TaskWork* w = task->work;
    // The raise-arm motion has run out into standing: stop and start the ray pose with 120 steps
    // of ray time.
    if (State.anim.reqAnim == MotionStand) {
        Forward(w) = 0.0f;
        Timer(w) = kRayTimer;
        Request(kMotionRayPose);
        w->mode = kPursuerRay;
        return;
    }
    RayWalk(w);
    const float f = State.anim.frame;
    if (f < 30.0f && static_cast<int32_t>(f) % 8 == 0) SoundAt(kSoundArm, task);
    Move(w);
}

// Three phases told apart by the requested motion: the pose with the ray on, the pose undone
// backwards, and then the outcome. Once the ray holds the player, the remaining time is cut to 60
// steps, and the minimum keeps later steps from lengthening it.
void StepRay(Task* task) {
    TaskWork* w = task->work;
    AnimCtrl& a = State.anim;
    if (a.reqAnim == kMotionRayPose) {
        if (a.frame <= 1.0f) ResetCaptureRay();
        if (a.frame >= 19.0f) {
            if (--Timer(w) == 0) {
                Timer(w) = kRayUndoTimer;
                a.frame = static_cast<float>(kRayUndoTimer);
                State.ownerFrame = a.frame;
                // The four motion numbers are set together with the mode and frame, so the
                // controller is on the undo motion at once and doesn't blend into it or start it
                // at frame 0.
                a.reqAnim = a.curAnim = a.prevAnim = a.nextAnim = kMotionRayUndo;
                a.mode = MotionTable()[kMotionRayUndo].mode;
            } else {
                UpdateCaptureRay(task);
                if (State.caught) Timer(w) = std::min(Timer(w), kRayCutTimer);
                const VECTOR& p = w->position;
                PlaySE3DTimed(kSoundRay, task, 1, 0, 4, p.x, p.y, p.z);
            }
        }
    } else if (a.reqAnim == kMotionRayUndo) {
        if (--Timer(w) > 1) {
            // The timer doubles as the frame number, so the motion runs backwards from here: 13,
            // 12 and so on down to 2, and then standing is requested.
            a.frame = static_cast<float>(Timer(w));
            State.ownerFrame = a.frame;
        } else {
            Request(MotionStand);
        }
    } else if (State.caught) {
        Timer(w) = kWindUpTimer;
        Request(kMotionCaught);
        w->mode = kPursuerWindUp;
        State.captureState = CaptureCaught;
    } else {
        w->mode = kPursuerFall;
    }
    RayWalk(w);
    Move(w);
    // Runs after the outcome above and can overrule it: a player beyond 150, too high up or let go
    // is lost even if the wind-up was just chosen.
    if (PursuerRobotPlayerDistSq(&w->position) > kSlamDistSq || PlayerAbove(w) ||
        GetLirraStateByte(0) == kLirraStateLetGo) {
        State.caught = 0;
        w->mode = kPursuerFall;
    }
}

void StepWindUp(Task* task) {
    TaskWork* w = task->work;
    if (State.caught && PursuerRobotPlayerDistSq(&w->position) > kHoldDistSq) State.caught = 0;
    // Waits until the chain of caught motions has led to the launch motion and its frame 16. A
    // catch lost earlier still plays up to this point before the robot returns to the fall mode.
    if (State.anim.reqAnim != kMotionHandLaunch || State.anim.frame < 16.0f) return;
    if (!State.caught) {
        w->mode = kPursuerFall;
        return;
    }
    if (LaunchRobotHand(task) == CaptureNoLaunch) {
        w->mode = kPursuerFall;
        return;
    }
    SoundAt(kSoundHandLaunch, task);
    Timer(w) = kFlyTimer;
    w->mode = kPursuerHandFly;
}

// Also drops the catch, whether the hand arrived, failed or ran out of time.
void ToReturn(Task* task) {
    State.caught = 0;
    Timer(task->work) = kWindUpTimer;
    task->work->mode = kPursuerHandReturn;
}

void StepHandFly(Task* task) {
    TaskWork* w = task->work;
    // The hand gets 59 steps of flight; on the 60th it is called back. If the player gets beyond
    // 200, this step only drops the catch, and the hand flies on from the next step.
    if (--Timer(w) > 0) {
        if (State.caught && PursuerRobotPlayerDistSq(&w->position) > kHoldDistSq) {
            State.caught = 0;
            return;
        }
        const int32_t r = RobotHandFly(task);
        if (r != CaptureFlying) {
            StopOwnerSE(task);
            PlaySEHeld(kSoundHandHeld, task, 1, 0);
            ToReturn(task);
        }
    } else {
        ToReturn(task);
    }
}

void StepHandReturn(Task* task) {
    // The robot stays in this mode, without moving, until the hand reports that it is home.
    if (RobotHandReturn(task) == CaptureHome) {
        StopOwnerSE(task);
        task->work->mode = kPursuerFall;
    }
}

void StepMode(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kPursuerAppear:
        // A spawn in this mode starts with timer 0, so the robot begins to drop on its first step.
        if (--Timer(w) <= 0) {
            Forward(w) = 0.0f;
            Sideways(w) = 0.0f;
            Rise(w) = -1.0f;
            w->mode = kPursuerFall;
        }
        break;
    case kPursuerFall:
        StepFall(task);
        break;
    case kPursuerLookAround:
        StepLookAround(task);
        break;
    case kPursuerTurnUpper:
        StepTurnUpper(task);
        break;
    case kPursuerTurnBody:
        StepTurnBody(w);
        break;
    case kPursuerChase:
        StepChase(task);
        break;
    case kPursuerRunIn:
        StepRunIn(task);
        break;
    case kPursuerKnockFront:
    case kPursuerKnockBack:
        StepKnocked(task);
        break;
    case kPursuerSlam:
        StepSlam(task);
        break;
    case kPursuerLeave:
        StepLeave(task);
        break;
    case kPursuerRaiseArm:
        StepRaiseArm(task);
        break;
    case kPursuerRay:
        StepRay(task);
        break;
    case kPursuerWindUp:
        StepWindUp(task);
        break;
    case kPursuerHandFly:
        StepHandFly(task);
        break;
    case kPursuerHandReturn:
        StepHandReturn(task);
        break;
    default:
        break;
    }
}

// Modes in which a hit has no effect: knocks already running, leaving, and the span from the catch
// to the hand's flight.
bool HitIgnored(uint8_t mode) {
    return mode == kPursuerKnockFront || mode == kPursuerKnockBack || mode == kPursuerLeave ||
           mode == kPursuerWindUp || mode == kPursuerHandFly;
}

// Damage is read before it is raised, so it counts the earlier hits. The first hit pushes with k =
// 1 and a knock speed of 0.5; the fifth, at damage 0.8, with k = 0.6 and 1.7. That hit brings
// damage to 1, and PursuerRobotExec then ignores further ones.
void TakeHit(Task* task) {
    TaskWork* w = task->work;
    StopOwnerSE(task);
    const float d = State.damage;
    // A hit can break off the ray or the hand's return, so the catch, the hand shape, the hidden
    // arm and the turned nodes are reset before the knock motion starts.
    ResetPursuerRobotModel(task);
    State.knockSpeed = (1.0f - d) * 0.5f + d * 2.0f;
    const float k = 1.0f - d * 0.5f;
    Rise(w) = k;
    const int32_t a = HeadingTo(w->position, Player()->position);
    // The push leads away from the player in both cases: hit from behind, the robot is turned to
    // face away and thrown forward; otherwise it faces the player and is thrown backwards.
    if (DiffAngleAbs(w->angle.y, a) > kBehind) {
        w->angle.y = a + 0x8000;
        Forward(w) += k;
        Request(kMotionKnockAway);
        w->mode = kPursuerKnockBack;
    } else {
        w->angle.y = a;
        Forward(w) -= k;
        Request(kMotionKnockFacing);
        w->mode = kPursuerKnockFront;
    }
    State.damage = std::min(State.damage + kDamageStep, 1.0f);
    SoundAt(kSoundHit, task);
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Fades the robot while it stands between the camera and player 0 on screen.
void CameraFade(TaskWork* w) {
    float wanted = 1.0f;
    const TaskWork* cam = CameraTaskWork;
    const TaskWork* p = Player();
    if (cam != nullptr && p != nullptr) {
        const VECTOR c = cam->position;
        const VECTOR target = p->collision != nullptr && p->collision->shapeCount > 0
                                  ? VECTOR{p->position.x + p->collision->shapes[0].offset.x,
                                           p->position.y + p->collision->shapes[0].offset.y,
                                           p->position.z + p->collision->shapes[0].offset.z}
                                  : p->position;
        const VECTOR toR{w->position.x - c.x, w->position.y + 2.0f - c.y, w->position.z - c.z};
        const VECTOR toP{target.x - c.x, target.y - c.y, target.z - c.z};
        const float dr = Length(toR), dp = Length(toP);
        if (dr < kCameraNear) {
            wanted = kFadedAlpha;
        } else if (dr < dp && dp > 0.0f) {
            // Screen distance of the two directions, in the projection's scale.
            const float s = hxGetProjectionScale();
            const VECTOR diff{toR.x / dr - toP.x / dp, toR.y / dr - toP.y / dp, toR.z / dr - toP.z / dp};
            // The scale s is on both sides, so the test compares the gap between the two
            // directions with 5 / dp + 10 / dr. With the robot at 50 and the player at 100 the
            // limit is 0.25, about 14 degrees.
            if (Length(diff) * s < s * 5.0f / dp + s * 10.0f / dr) wanted = kFadedAlpha;
        }
    }
    float& alpha = Alpha(w);
    // Moves by 0.05 per step and stops on the goal, so a full fade takes 17 steps.
    alpha = alpha < wanted ? std::min(alpha + kFadeStep, wanted) : std::max(alpha - kFadeStep, wanted);
}

void Sparks(const TaskWork* w) {
    if (Random() >= kSparkChance) return;
    const VECTOR at{w->position.x + (Random() - 0.5f) * 10.0f, w->position.y + 15.0f,
                    w->position.z + (Random() - 0.5f) * 10.0f};
    const VECTOR v{0.5f - Random(), 0.5f, 0.5f - Random()};
    CreatePuff(&at, &v, 0.005f);
}

bool InLandTestOffAct() {
    const GameStateWords& g = GetGameState();
    return g.level == kMirrorLevel && (g.act == 1 || g.act == 2);
}

// 1 when the last pass left a contact with a record of a kind from lo to hi.
bool TouchedKind(const TaskWork* w, uint16_t lo, uint16_t hi) {
    const CollisionInfo* c = w->collision;
    if (c == nullptr) return false;
    for (const CollisionHit& h : c->hits) {
        // Free entries and partners without collision are skipped, because the kind is read
        // through the partner's collision.
        if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr || h.partner->collision == nullptr)
            continue;
        const uint16_t k = h.partner->collision->kind;
        if (k >= lo && k <= hi) return true;
    }
    return false;
}

void SightProbeEnd(Task* task) {
    // Cleared before the task goes, so that PursuerRobotCanCatch can launch the next probe. Each
    // way a probe can end has to pass through here, or no later one would start.
    State.sightProbeAlive = 0;
    DestroyTask(task);
}

} // namespace

PursuerRobotState& GetPursuerRobotState() {
    return State;
}

// Creates the robot only for this character and with a player present. SetUpPursuerRobot is the
// task's first exec and leaves mode, timer, heading and speeds alone, so the values set here are
// the ones it starts with.
Task* SpawnPursuerRobotTask(const PursuerStartRecord* record) {
    if (record == nullptr || GetCurrentCharacter() != kCharacterLirra || Player() == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, kRobotLevel, SetUpPursuerRobot);
    if (task == nullptr) return nullptr;
    TaskWork* w = task->work;
    Alpha(w) = 1.0f;
    switch (record->kind) {
    case PursuerSpawnRunIn:
    case PursuerSpawnJumpIn: {
        w->position = {record->point.x, record->point.y + 5.0f, record->point.z};
        w->angle.y = HeadingTo(record->point, record->point2);
        // Steps for the distance at the run-in speed of 3: points 90 apart give 30 steps. The
        // jump-in starts in the fall mode and doesn't count this timer.
        Timer(w) = static_cast<int32_t>(HorizontalDistance(record->point, record->point2) / 3.0f);
        const bool jump = record->kind == PursuerSpawnJumpIn;
        Forward(w) = jump ? kJumpForward : 0.0f;
        Rise(w) = jump ? kJumpUp : 0.0f;
        Sideways(w) = 0.0f;
        w->mode = jump ? kPursuerFall : kPursuerRunIn;
        break;
    }
    default:
        w->position = record->point;
        w->angle.y = HeadingTo(record->point, Player()->position);
        Timer(w) = 0;
        w->mode = kPursuerAppear;
        break;
    }
    StartVibration(0, kRumble);
    State.rayLandTestOff = InLandTestOffAct() ? 1 : 0;
    return task;
}

// Holds for one frame: PursuerRobotExec clears it at the end of its step, so a caller that wants
// to prevent catches must call it each frame.
void SetPursuerRobotNoCatch() {
    State.noCatch = 1;
}

// Replaces an earlier push of the same frame; pushes are not added up. PursuerRobotMove adds it to
// the position, so it has no effect in modes that don't move, such as the slam.
void SetPursuerRobotPush(const VECTOR* v) {
    if (v != nullptr) State.push = *v;
}

void ClearPursuerRobotFrameInputs() {
    State.noCatch = 0;
    State.push = {};
    // The hide bit of this frame holds for the sight probe, which runs after the robot.
    State.playerHidden = 0;
    if (PlayerWorks[0] != nullptr && (PlayerWorks[0]->pursuerFlags & PursuerHidden) != 0) {
        State.playerHidden = 1;
        // The player's bit is taken over and cleared, so hiding has to be signalled anew for each
        // frame.
        PlayerWorks[0]->pursuerFlags &= static_cast<uint8_t>(~PursuerHidden);
    }
}

void SetUpPursuerRobot(Task* task) {
    if (CreateCollision(task, kRobotShapes, 2, kRobotKind) == 0) {
        DestroyPursuerRobot();
        return;
    }
    task->destructor = PursuerRobotDestructor;
    task->display = PursuerRobotDisplay;
    const GameStateWords& g = GetGameState();
    if (g.level == kMirrorLevel && g.act == kMirrorAct) CreateMirrorReflection(task);
    // Replaces this function as the exec, so the set-up runs once.
    task->exec = PursuerRobotExec;
    State.damage = 0.0f;
    // A controller left from an earlier stage points into a heap that was reset since.
    State.anim.link = nullptr;
    ResetPursuerRobotState(task);
    ResetCaptureRay();
}

void ResetPursuerRobotState(Task* task) {
    if (Player() == nullptr) return;
    AnimCtrl& a = State.anim;
    // The controller is reset as a whole, but its link is carried over: the destructor hands it
    // back, and losing the pointer here would leave it unreturned.
    ACTION* link = a.link;
    a = AnimCtrl{};
    a.link = link;
    a.table = MotionTable();
    a.reqAnim = a.curAnim = MotionStand;
    // The controller gets a pointer to knockSpeed, so the value TakeHit writes reaches it without
    // another call. This relies on State staying at one address.
    a.speedRefB = &State.knockSpeed;
    task->work->userByte = 0;
    task->work->angle.x = 0;
    task->work->angle.z = 0;
    ResetDrivenNodes();
    State.sightProbeAlive = 0;
    State.sightConfirmed = 0;
    HandShapeOff(task->work);
    State.frustration = 0.0f;
    ClearPursuerRobotFrameInputs();
}

void ResetPursuerRobotModel(Task* task) {
    TaskWork* w = task->work;
    w->userByte = 0;
    Alpha(w) = 1.0f;
    HandShapeOff(w);
    State.caught = 0;
    ResetDrivenNodes();
    SetArmShown(true);
}

void PursuerRobotDestructor(Task* task) {
    // The model nodes outlive the task, so a robot removed in mid-capture would otherwise leave
    // its arm hidden or its upper body turned for the next one.
    ResetPursuerRobotModel(task);
    // The controller's link goes back to the heap through the controller's own end mode.
    if (State.anim.link != nullptr) {
        State.anim.mode = kAnimModeEnded;
        PlayerMotionUpdate(&State.anim);
    }
}

// ownerFrame is the robot's own copy of the frame. StepPursuerRobotMotionFrame counts on that copy
// and writes it back, so what the controller adds in between has no effect.
void SetPursuerRobotMotionFrame(int32_t motion, float frame) {
    State.anim.reqAnim = static_cast<uint16_t>(motion);
    State.anim.frame = frame;
    State.anim.loopStartFrame = frame;
    State.ownerFrame = frame;
}

int32_t StepPursuerRobotMotionFrame(float step) {
    State.ownerFrame += step;
    State.anim.frame = State.ownerFrame;
    // Reports the end one step early, so the frame doesn't leave the motion: with 20 frames and a
    // step of 1 it is true above 19, and backwards with a step of -1 below 1.
    if (step > 0.0f) return State.ownerFrame > FrameCountOf(State.anim.reqAnim) - step ? 1 : 0;
    if (step < 0.0f) return State.ownerFrame < -step ? 1 : 0;
    return 0;
}

float PursuerRobotPlayerDistSq(const VECTOR* p) {
    // A missing player counts as very far away, so range tests fail and PursuerRobotExec removes
    // the robot.
    if (Player() == nullptr || p == nullptr) return 1e30f;
    const VECTOR h = PlayerHead();
    return PointDistSq(p, &h);
}

// Lowers the rise speed by 0.1 per step and never below -3, so one step falls less than the body
// radius of 12.
void PursuerRobotGravity(TaskWork* work) {
    Rise(work) = std::max(Rise(work) - kGravityStep, kFallLimit);
}

void PursuerRobotMove(TaskWork* work) {
    // Speeds below 0.01 are set to zero, so friction, which only ever multiplies, ends in a real
    // stop.
    for (float* s : {&Forward(work), &Rise(work), &Sideways(work)})
        if (std::fabs(*s) < kStill) *s = 0.0f;
    work->position.x -= hxCos(work->angle.y) * Forward(work);
    work->position.z += hxSin(work->angle.y) * Forward(work);
    work->position.y += Rise(work);
    work->position.x += State.push.x;
    work->position.y += State.push.y;
    work->position.z += State.push.z;
}

// Merges the hits of the land objects around a point into the nearest one per direction. Sides go
// in pairs, minus then plus, for x, y and z. Returns 1 if anything lies within the radius.
int32_t ProbeLandForRobot(LandSixQuery* results, const VECTOR* point, float radius) {
    *results = LandSixQuery{};
    results->point = *point;
    MakeLandCollisionList(point->x, point->y, point->z, radius);
    const float axis[6] = {point->x, point->x, point->y, point->y, point->z, point->z};
    int32_t kept = 0;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if ((e.flags & (0x400000u | 0x2u)) != 0 || e.object == nullptr) continue;
        LandSixQuery q{};
        q.point = *point;
        if (ProbeLandObject6Dir(&q, e.object) == 0) continue;
        for (int32_t d = 0; d < 6; ++d) {
            const LandProbeHit& h = q.side[d];
            if (h.hit == 0 || std::fabs(h.coordinate - axis[d]) > radius) continue;
            LandProbeHit& best = results->side[d];
            const bool minus = d % 2 == 0;
            // Nearest means the highest coordinate on a minus side and the lowest on a plus side.
            // At height 20 with radius 12, floors at 9 and 10 both qualify and 10 wins, while one
            // at 5 is already dropped above.
            if (best.hit == 0 || (minus ? h.coordinate > best.coordinate : h.coordinate < best.coordinate)) {
                best = h;
                kept = 1;
            }
        }
    }
    return kept;
}

void PursuerRobotLandCollision(TaskWork* work) {
    LandSixQuery q;
    ProbeLandForRobot(&q, &work->position, kBodyRadius);
    VECTOR& p = work->position;
    work->flags &= static_cast<uint16_t>(~PursuerWall);
    const auto wall = [&](int32_t d, float& coord, float sign) {
        const LandProbeHit& h = q.side[d];
        // The distance is measured again, because an earlier call may have moved this coordinate
        // since the probe.
        if (h.hit == 0 || std::fabs(coord - h.coordinate) >= kBodyRadius) return;
        coord = h.coordinate + sign * kBodyRadius;
        work->flags |= PursuerWall;
    };
    wall(0, p.x, 1.0f);
    wall(1, p.x, -1.0f);
    wall(4, p.z, 1.0f);
    wall(5, p.z, -1.0f);
    work->flags &= static_cast<uint16_t>(~PursuerOnGround);
    const LandProbeHit& floor = q.side[2];
    if (floor.hit != 0 && p.y - floor.coordinate < kBodyRadius) {
        const float raised = floor.coordinate + kBodyRadius - p.y;
        p.y = floor.coordinate + kBodyRadius;
        work->flags |= PursuerOnGround;
        // A correction above 3 is more than one step of falling can cause, so the robot was lifted
        // by the floor and gets a fixed hop of 1. Otherwise half of the fall speed comes back
        // upwards.
        Rise(work) = raised > kBounceRaise ? kBounceSpeed : Rise(work) * kLandDamping;
    }
    const LandProbeHit& ceiling = q.side[3];
    // Handled after the floor, so under a low ceiling the ceiling decides the final height.
    if (ceiling.hit != 0 && ceiling.coordinate - p.y < kBodyRadius) {
        p.y = ceiling.coordinate - kBodyRadius;
        Rise(work) = 0.0f;
    }
}

int32_t PursuerRobotCanCatch(Task* task) {
    if (GetLirraStateByte(0) == kLirraStateLetGo || State.noCatch != 0) return 0;
    const TaskWork* w = task->work;
    const VECTOR h = PlayerHead();
    VECTOR v{h.x - w->position.x, h.y - w->position.y, h.z - w->position.z};
    float len = Length(v);
    // On top of the target there is no direction; any unit vector will do and avoids a division by
    // zero below.
    if (len == 0.0f) {
        v = {1.0f, 0.0f, 0.0f};
        len = 1.0f;
    }
    // One probe at a time, sent even when the range or angle test below fails. Its answer arrives
    // some steps later, so the return value rests on an earlier probe.
    if (State.sightProbeAlive == 0) {
        if (Task* probe = CreateTask(kTaskFlagTaskWork, kProbeLevel, SightProbeExec)) {
            probe->work->position = w->position;
            probe->work->scale = {v.x / len * kProbeStep, v.y / len * kProbeStep, v.z / len * kProbeStep};
            State.sightProbeAlive = 1;
        }
    }
    const int32_t cls = GetLirraActionClass(0);
    if (len > kCatchRange || cls == kClassBalancing) return 0;
    // A player in this class is caught within range without the sight or angle test.
    if (cls == kClassHurt) return 1;
    const int32_t dir = HeadingTo(w->position, h);
    return DiffAngleAbs(w->angle.y, dir) < kSightCone ? State.sightConfirmed : 0;
}

// Travels in a straight line, 5 per step, and ends at the first thing it meets or when its count
// reaches 150. That happens on the 30th step, so it moves at most 29 times. user0 holds the
// distance as a float here, not a timer.
void SightProbeExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        if (CreateCollision(task, &kProbeShape, 1, kProbeKind) == 0) {
            SightProbeEnd(task);
            return;
        }
        w->user0.f = 0.0f;
        w->mode = kTaskRunning;
    }
    w->user0.f += kProbeStep;
    if (w->user0.f >= kProbeReach) {
        SightProbeEnd(task);
        return;
    }
    // Contacts come from the position registered on an earlier step, so they are read before the
    // probe moves on. Kind 0 is tested first and wins over a blocking kind touched at the same
    // time. A hidden player still ends the probe, but without confirming sight.
    if (TouchedKind(w, 0, 0)) {
        if (State.playerHidden == 0) State.sightConfirmed = 1;
        SightProbeEnd(task);
        return;
    }
    if (TouchedKind(w, 4, 7)) {
        SightProbeEnd(task);
        return;
    }
    LandSixQuery q;
    if (ProbeLandForRobot(&q, &w->position, kProbeRadius) != 0) {
        SightProbeEnd(task);
        return;
    }
    w->position.x += w->scale.x;
    w->position.y += w->scale.y;
    w->position.z += w->scale.z;
    RegisterCollision(w);
}

void PursuerRobotExec(Task* task) {
    TaskWork* w = task->work;
    if (Player() == nullptr || PursuerRobotPlayerDistSq(&w->position) > kRemoveDistSq) {
        StopOwnerSE(task);
        DestroyPursuerRobot();
        return;
    }
    // Bit 0 of userByte asks the robot to leave. The mode test keeps the timer from being set anew
    // on each step, which would stop the robot from ever going.
    if (w->mode != kPursuerLeave && (w->userByte & 1)) {
        Timer(w) = kLeaveTimer;
        Forward(w) = Rise(w) = Sideways(w) = 0.0f;
        Request(kMotionFlyOff);
        w->mode = kPursuerLeave;
    }
    // During an event the robot stands still, but being too far away or asked to leave was already
    // handled above.
    if (EV_IsPlaying()) return;
    const bool hit = (w->flags & PursuerHit) != 0;
    // Cleared even if the hit is then ignored, so it can't take effect later when the mode allows
    // hits again.
    w->flags &= static_cast<uint16_t>(~PursuerHit);
    if (hit && !HitIgnored(w->mode) && State.damage < 1.0f) TakeHit(task);
    StepMode(task);
    if (w->mode == kPursuerRaiseArm || w->mode == kPursuerRay)
        w->angle.y = AdjustAngle(w->angle.y, HeadingTo(w->position, Player()->position), kTurnStep);
    else if (w->mode == kPursuerWindUp || w->mode == kPursuerHandFly)
        w->angle.y = AdjustAngle(w->angle.y, HeadingTo(w->position, State.target), kTurnStep);
    CalcCollisionRadius(w);
    RegisterCollision(w);
    // Runs after the mode step, so a motion requested there reaches the controller in the same
    // step.
    PlayerMotionUpdate(&State.anim);
    CameraFade(w);
    if (w->mode != kPursuerKnockFront && w->mode != kPursuerKnockBack && State.damage == 1.0f) Sparks(w);
    if (task->child != nullptr) {
        const float alpha = Alpha(w);
        // Child tasks, such as the mirror reflection made at set-up, see the robot opaque; the
        // camera fade is put back for its own drawing.
        Alpha(w) = 1.0f;
        RunChildTasks(task);
        Alpha(w) = alpha;
    }
    // Last on purpose: the mode step above still needs this frame's push and no-catch flag.
    ClearPursuerRobotFrameInputs();
}

void PursuerRobotDisplay(Task* task) {
    if (EV_IsPlaying()) return;
    DrawPursuerRobot(task);
}

void DrawPursuerRobot(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const AnimCtrl& a = State.anim;
    // Walking and standing bob the body by one unit; the model's own height stays as it is built.
    float bob = 0.0f;
    if ((a.reqAnim == MotionWalk || a.reqAnim == MotionStand) && w->mode != kPursuerFall)
        bob = hxCos(static_cast<int32_t>((a.frame - 5.0f) / 16.0f * 65536.0f));
    if (TEXLIST* list = GetLinkedTexList("KLONKET")) SetTexList(list);
    SetupLighting(kLighting);
    // A scripted action takes over the drawing completely, without bob, fade or damage tint.
    if (w->extension != nullptr && w->extension->actionQueue != nullptr) {
        hxPushMatrix(nullptr);
        hxTranslateV(nullptr, &w->position);
        hxRotateY(nullptr, w->angle.y);
        DrawCharScriptedActionLit(w, kLighting);
        hxPopMatrix1();
    } else {
        const uint16_t m = a.mode == 2 ? a.curAnim : a.reqAnim;
        // A motion number outside the table is drawn as standing instead of reading past its end.
        ACTION* action = MotionTable()[m < kPursuerMotionCount ? m : uint16_t{MotionStand}].action;
        hxPushMatrix(nullptr);
        hxTranslate(nullptr, w->position.x, w->position.y + bob, w->position.z);
        hxRotateY(nullptr, w->angle.y);
        SaveControlFlags();
        const float alpha = Alpha(w);
        if (alpha < 1.0f) {
            const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
            // The masks are global drawing state, so the old ones are kept and put back after the
            // draw; otherwise later models would turn translucent too.
            hxSetMaterialAttrMask(andMask, orMask | kTranslucent);
            const float t = State.damage == 1.0f ? -0.4f : 0.0f;
            // The fade is passed as an offset from opaque: alpha 0.15 gives -0.85. At full damage
            // green and blue are lowered by 0.4, which leaves a red tint.
            SetMaterialARGB(alpha - 1.0f, 0.0f, t, t);
            DrawActionLate(action, a.frame, 1);
            hxSetMaterialAttrMask(andMask, orMask);
        } else {
            hxSetControlFlags(kOpaqueControl);
            SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
            DrawAction(action, a.frame);
        }
        ResetMaterialColor();
        RestoreControlFlags();
        hxPopMatrix1();
    }
    SetupLighting(0);
    DrawShadow(w, kShadowScale);
}
