/*
 * Runs the boss task frame by frame: one step of the current mode, then any requested mode change,
 * the walk, the motion controller, the body points, the collision shapes and the drawing. The
 * modes share one record, reached through GetBremmockWork, and a requested mode has its first step
 * on the next frame. The walk is a state machine beside the modes, which Decide and the stomp exit
 * start by setting a target and a state. Body points come from the pose late in the frame, so the
 * mode step and the walk read those of the frame before.
 */
#include "bosses/bremmockboss.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/gamestatus.h"
#include "bosses/bossstate.h"
#include "bosses/bremmock.h"
#include "bosses/bremmockattacks.h"
#include "bosses/bremmockcamera.h"
#include "bosses/bremmockflash.h"
#include "bosses/bremmocklegs.h"
#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/bremmockart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "stageload.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kBossKind = 3;
constexpr float kBroadRadius = 150.0f;
constexpr VECTOR kStartPosition{-430.0f, -1.36f, 1380.0f};
constexpr float kStartWalkSpeed = 0.7f;
constexpr int32_t kStartMortarPitch = -4551;
constexpr float kOrbitHeight = 20.0f, kOrbitDistance = 90.0f;
constexpr int32_t kOrbitFrames = 180;
constexpr int32_t kOrbitCamera = 52;
constexpr int32_t kGaugeUnits = 5;
constexpr float kTurretEase = 0.06f;
constexpr float kNearPlayer = 80.0f;
constexpr int32_t kDecideFrames = 60;
constexpr float kStompReach = 4.0f, kFlameReach = 200.0f;
constexpr float kWalkApart = 100.0f, kWalkStep = 100.0f;
// A walk toward low z ends once body point 0 passes 1000, one toward high z once it passes 1400.
// The middle, 1200, decides which end a bomb walk heads for.
constexpr float kWalkZ0 = 1000.0f, kWalkZ1 = 1400.0f, kYardMiddleZ = 1200.0f;
constexpr float kWalkDone = 60.0f;
// Random walk targets take an x from -480 up to -400, the same two values between which the swing
// of the bomb walk switches.
constexpr float kTargetX0 = -480.0f, kTargetSpread = 80.0f;
constexpr float kSwingZ = 50.0f, kSwingMiddle = -440.0f, kSwingHalf = 40.0f;
constexpr float kTurnRate = 0.01f;
// Frames of the walk motion, not game frames: passing one sets off the step sound, the vibration
// and the camera shake.
constexpr float kFootfallA = 12.0f, kFootfallB = 37.0f;
constexpr uint32_t kWalkButton = 0x200;
constexpr int32_t kStepSound = 471, kStampSound = 472, kSinkSound = 470, kRiseSound = 479, kHitSound = 480;
constexpr int32_t kLiftWait = 6, kGlowTimeout = 234, kCockpitWait = 180;
constexpr float kFootBlast = 0.25f, kHitBlast = 0.5f, kDefeatBlast = 0.5f, kDefeatSpread = 25.0f;
constexpr float kDefeatChance = 0.1f;
constexpr int32_t kDefeatVolume = -20;
constexpr VECTOR kHitPush{0.0f, 0.5f, 0.0f};
constexpr float kLowerLegLift = 13.6f, kShinLift = 6.6f, kArmMargin = 5.0f;
constexpr uint8_t kAttack3 = 3;
constexpr int32_t kFollowPriority = 0, kFollowVolume = 64, kFollowFrames = 120;
// Drawing.
constexpr VECTOR kMortarMount{-21.9f, 24.67f, -24.4f}, kFlamerMount{21.9f, 24.67f, -24.4f};
constexpr VECTOR kCockpitMount{0.0f, 6.59f, 12.2f};
constexpr float kShadowHeight = -1.36f, kShadowSize = 1.7f;
constexpr int32_t kSortedFlag = 1;
constexpr int32_t kLitBoss = 6;

// The twenty body points: node (or the turret), offset.
struct PointRow {
    // Read only for rows that don't hang from the turret; turret rows carry 0 here and are placed
    // from point 0 instead.
    uint8_t node;
    VECTOR offset;
    bool turret;
};
// The row number is also the index of the shape in kShapes and of the point in the record, so both
// tables must keep the same order. The four legs stand in leg order within each group, since the
// code adds the leg number to the group's first index. Row 0 must not be a turret row, as the
// turret rows are placed from it.
constexpr PointRow kPointRows[kBremmockPoints] = {
    {0, {0.0f, -4.0f, 0.0f}, false},    {0, {0.0f, 0.0f, 15.0f}, true},     {7, {-12.0f, -4.5f, 0.0f}, false},
    {15, {12.0f, -4.5f, 0.0f}, false},  {23, {-12.0f, -4.5f, 0.0f}, false}, {31, {12.0f, -4.5f, 0.0f}, false},
    {8, {0.0f, -2.0f, 0.0f}, false},    {16, {0.0f, -2.0f, 0.0f}, false},   {24, {0.0f, -2.0f, 0.0f}, false},
    {32, {0.0f, -2.0f, 0.0f}, false},   {8, {0.0f, -9.0f, 15.0f}, false},   {16, {0.0f, -9.0f, 15.0f}, false},
    {24, {0.0f, -9.0f, -15.0f}, false}, {32, {0.0f, -9.0f, -15.0f}, false}, {6, {0.0f, 0.0f, 0.0f}, false},
    {14, {0.0f, 0.0f, 0.0f}, false},    {22, {0.0f, 0.0f, 0.0f}, false},    {30, {0.0f, 0.0f, 0.0f}, false},
    {0, {20.0f, 18.0f, -15.0f}, true},  {0, {-20.0f, 18.0f, -15.0f}, true},
};

// The offset starts at zero and is overwritten with a world position by BremmockCalcPoints each
// frame before the shapes are registered, which is why the shape carries the world-offset flag.
constexpr CollisionShape Sphere(float r, uint8_t damage) {
    return CollisionShape{
        0,    ShapeSphere, 0x77, damage,   ShapeDamageable | ShapeWorldOffset, {0.0f, 0.0f, 0.0f}, r,
        0.0f, 0.0f,        0.0f, {0, 0, 0}};
}
// Starting damage bytes. SetAttack and SetDefence later replace just their own bits and leave the
// others as set here.
constexpr uint8_t kGuarded = 0x2C, kOpen = 0x20;
const CollisionShape kShapes[kBremmockPoints] = {
    Sphere(20.0f, kGuarded), Sphere(20.0f, kOpen),    Sphere(10.0f, kOpen),    Sphere(10.0f, kOpen),
    Sphere(10.0f, kOpen),    Sphere(10.0f, kOpen),    Sphere(15.0f, kGuarded), Sphere(15.0f, kGuarded),
    Sphere(15.0f, kGuarded), Sphere(15.0f, kGuarded), Sphere(10.0f, kGuarded), Sphere(10.0f, kGuarded),
    Sphere(10.0f, kGuarded), Sphere(10.0f, kGuarded), Sphere(18.0f, kGuarded), Sphere(18.0f, kGuarded),
    Sphere(18.0f, kGuarded), Sphere(18.0f, kGuarded), Sphere(23.0f, kOpen),    Sphere(23.0f, kOpen),
};

const VECTOR kNoPoint{0.0f, 0.0f, 0.0f};

struct BattleBlock {
    Task* boss;
};
// Lets functions that get no task, such as BremmockPoint and BremmockMuzzle, find the boss. Set on
// creation and cleared by the destructor.
BattleBlock g_battle = {};

// Filled on the first call and kept for good, with the art's motion pointers copied in, so the art
// has to be loaded before the first boss is set up.
ActionEntry* ActionTable() {
    static ActionEntry table[kBremmockMotions] = {};
    static bool made = false;
    if (!made) {
        struct Row {
            uint8_t play, next;
            float link, speed;
        };
        // One row per motion, in the order of the motion numbers. The second value is the motion
        // to follow: rows 1 and 2 name themselves, the others go back to motion 0.
        constexpr Row kRows[kBremmockMotions] = {
            {12, 0, 1.0f, 0.0f}, {12, 1, 0.1f, 0.0f}, {12, 2, 0.1f, 0.0f}, {12, 0, 1.0f, 0.1f},
            {4, 0, 1.0f, 0.1f},  {12, 0, 1.0f, 0.0f}, {15, 0, 1.0f, 0.3f}, {4, 0, 1.0f, 0.3f},
            {15, 0, 1.0f, 0.3f}, {4, 0, 1.0f, 0.3f}};
        const BremmockArt* art = GetBremmockArt();
        for (int32_t i = 0; i < kBremmockMotions; ++i)
            table[i] = ActionEntry{art->motions[i],
                                   static_cast<uint8_t>(kBremmockArtNodes),
                                   kRows[i].play,
                                   kRows[i].next,
                                   0,
                                   kRows[i].link,
                                   kRows[i].speed};
        made = true;
    }
    return table;
}

// Callers count on a result from 0 to just below 1, which holds while the generator gives 0 to
// 32767. The leg picks multiply it by 4 and use it as an index, so a result of 1 would reach past
// the four legs.
float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

TaskWork* Player() {
    return PlayerTaskWorks[0];
}

// A full turn is 65536 units, so half of pi becomes about 16384 (0x4000). The cast cuts toward
// zero.
int32_t ToAngle(float radians) {
    return static_cast<int32_t>(radians * 65536.0f / 6.283184f);
}

// Brings an angle into -0x8000 to 0x7FFF, so that a difference of two angles is the shorter way
// round: 0xC000 becomes -0x4000, a quarter turn back instead of three quarters forward.
int32_t Wrap(int32_t a) {
    a &= 0xFFFF;
    return a > 0x7FFF ? a - 0x10000 : a;
}

float Horizontal(const VECTOR& a, const VECTOR& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The model's turn about y runs against the stored heading and starts half a turn away. Matrices,
// aiming and drawing all go through this one conversion and must agree on it.
int32_t BodyTurn(const TaskWork* w) {
    return 0x8000 - w->angle.y;
}

// The body's action at its frame: the link while the controller blends.
const ACTION* PoseAction(const BremmockWork* r) {
    // During a blend the controller's link action is the pose on show; the current motion's own
    // action would put the points away from the drawn body.
    if (r->ctrl.mode == kCtrlLink && r->ctrl.link != nullptr) return r->ctrl.link;
    // A motion number beyond the table falls back to motion 0 instead of reading past its end.
    const uint16_t m = r->ctrl.current < kBremmockMotions ? r->ctrl.current : 0;
    return r->ctrl.actions[m].action;
}

void BodyMatrix(const TaskWork* w, MATRIX* m) {
    hxUnitMatrix(m);
    hxTranslate(m, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(m, w->angle.z);
    if (w->angle.x != 0) hxRotateX(m, w->angle.x);
    hxRotateY(m, BodyTurn(w));
}

// Places an offset in the turret's frame, whose origin is body point 0. That point must already be
// this frame's, or the turret's points trail the body.
VECTOR TurretPoint(const TaskWork* w, const BremmockWork* r, const VECTOR& offset) {
    MATRIX m{};
    hxUnitMatrix(&m);
    hxTranslate(&m, r->points[0].x, r->points[0].y, r->points[0].z);
    if (w->angle.z != 0) hxRotateZ(&m, w->angle.z);
    if (w->angle.x != 0) hxRotateX(&m, w->angle.x);
    hxRotateY(&m, BodyTurn(w) - r->turretYaw);
    VECTOR out{};
    hxTransformPoint(&m, &offset, &out);
    return out;
}

// Turns the pose into world positions and copies them into the collision shapes. It has to run
// after UpdateMotionCtrl has settled the frame and before the shapes are registered.
void BremmockCalcPoints(Task* task, BremmockWork* r) {
    TaskWork* w = task->work;
    MATRIX base{};
    BodyMatrix(w, &base);
    CalcMotionMatrices(&base, PoseAction(r), r->ctrl.frame, kBremmockArtNodes - 1, nullptr);
    for (int32_t i = 0; i < kBremmockPoints; ++i) {
        if (kPointRows[i].turret) continue;
        MATRIX node{};
        GetMotionNodeMatrix(kPointRows[i].node, &node);
        hxTransformPoint(&node, &kPointRows[i].offset, &r->points[i]);
    }
    // A second pass, because each turret point is worked out from points[0], which the first pass
    // has just written.
    for (int32_t i = 0; i < kBremmockPoints; ++i)
        if (kPointRows[i].turret) r->points[i] = TurretPoint(w, r, kPointRows[i].offset);
    // The boss may have no collision record, or one with fewer shapes; the points are still kept
    // for drawing and walking.
    if (CollisionInfo* info = w->collision)
        for (int32_t i = 0; i < kBremmockPoints && i < info->shapeCount; ++i)
            info->shapes[i].offset = r->points[i];
}

// Replaces the attack bits of one shape's damage byte and keeps the rest, the defence bits
// included. A shape that doesn't exist is passed over.
void SetAttack(TaskWork* w, int32_t shape, uint8_t level) {
    if (CollisionShape* s = GetCollisionShape(w, shape))
        s->damage = static_cast<uint8_t>((s->damage & ~ShapeAttackMask) | (level & ShapeAttackMask));
}
void SetDefence(TaskWork* w, int32_t shape, uint8_t level) {
    if (CollisionShape* s = GetCollisionShape(w, shape))
        s->damage = static_cast<uint8_t>((s->damage & ~(ShapeAttackMask << ShapeDefenceShift)) |
                                         ((level & ShapeAttackMask) << ShapeDefenceShift));
}
bool ShapeDamaged(TaskWork* w, int32_t shape) {
    const CollisionShape* s = GetCollisionShape(w, shape);
    return s != nullptr && (s->damage & ShapeDamagedNow) != 0;
}

// Lets a leg's spheres hurt only while they are well above player 1. With the player at y 0, a
// lower-leg sphere attacks above 18.6 (13.6 + 5) and a shin sphere above 11.6 (6.6 + 5). It reads
// the offsets written by BremmockCalcPoints, so it comes after that call.
void BremmockShapeHeights(TaskWork* w) {
    const TaskWork* p = Player();
    if (p == nullptr || w->collision == nullptr) return;
    const float top = p->position.y + kArmMargin;
    for (int32_t n = 0; n < kBremmockLegs; ++n) {
        const CollisionShape* lower = GetCollisionShape(w, BremmockSphereLowerLegs + n);
        const CollisionShape* shin = GetCollisionShape(w, BremmockSphereShins + n);
        if (lower != nullptr)
            SetAttack(w, BremmockSphereLowerLegs + n, lower->offset.y - kLowerLegLift > top ? kAttack3 : 0);
        if (shin != nullptr)
            SetAttack(w, BremmockSphereShins + n, shin->offset.y - kShinLift > top ? kAttack3 : 0);
    }
}

void BremmockAimTurret(TaskWork* w, BremmockWork* r) {
    r->turretYawTarget = BremmockBearingYaw(w, r->points[0]);
    r->turretYaw = BremmockEase(r->turretYaw, r->turretYawTarget, kTurretEase);
}

// Walking -------------------------------------------------------------------------------------------------

// Turns toward the target; 3 when it lies at greater or equal z, else 2.
uint8_t BremmockTurnToTarget(TaskWork* w, BremmockWork* r) {
    // The heading wanted is measured from the z axis on the target's side, so it stays within a
    // quarter turn of 0 and the boss walks toward low z without turning round. A target straight
    // along either z direction gives 0; one at equal distances toward +x and +z gives -0x2000.
    const int32_t b = -ToAngle(std::atan2(r->target.z - w->position.z, r->target.x - w->position.x));
    const bool high = r->target.z >= w->position.z;
    const int32_t wanted = high ? -b - 0x4000 : 0x4000 - b;
    // Turns by one hundredth of the remaining gap each call: a gap of 8192 gives 81 units. Gaps
    // below 100 are cut to 0, so the heading settles close to the wanted one, not exactly on it.
    w->angle.y =
        (w->angle.y + static_cast<int32_t>(kTurnRate * static_cast<float>(Wrap(wanted - w->angle.y)))) &
        0xFFFF;
    return high ? BremmockWalkHighZ : BremmockWalkLowZ;
}

// Takes up the ground the walk motion has covered. While the motion plays, the position stays put
// and only the body points travel; the height is left alone.
void MoveToPoint0(TaskWork* w, const BremmockWork* r) {
    w->position.x = r->points[0].x;
    w->position.z = r->points[0].z;
}

// Ends a walk: idle, the boss at point 0, the legs back to rest, motion 0.
void BremmockWalkStop(TaskWork* w, BremmockWork* r) {
    r->walkState = BremmockWalkIdle;
    MoveToPoint0(w, r);
    r->ctrl.frame = 0.0f;
    BremmockLegsRestPose();
    r->ctrl.requested = BremmockMotionStand;
}

// Makes the bomb walk weave: each time the position has moved more than 50 in z, the target's x
// changes over between -480 and -400. As the position moves only at the end of a walk cycle, the
// change comes at most once a cycle. The swing ends with the walk.
void BremmockWalkAlternate(TaskWork* w, BremmockWork* r) {
    if (r->walkSwing == 0) return;
    if (r->walkState == BremmockWalkIdle) {
        r->walkSwing = 0;
        return;
    }
    if (std::fabs(w->position.z - r->swingZ) > kSwingZ) {
        r->swingZ = w->position.z;
        r->target.x = r->target.x > kSwingMiddle ? kSwingMiddle - kSwingHalf : kSwingMiddle + kSwingHalf;
    }
}

void BremmockWalk(Task* task, BremmockWork* r) {
    TaskWork* w = task->work;
    BremmockWalkAlternate(w, r);
    switch (r->walkState) {
    case BremmockWalkIdle:
        // Built as the battle has it: a newly pressed Y sets the idle machine walking toward player 1.
        if (CheckPadPressed(0, kWalkButton) != 0) {
            if (const TaskWork* p = Player()) {
                r->target = p->position;
                r->walkState = BremmockWalkStart;
            }
        }
        break;
    // Speed and direction are fixed here for the whole walk. Later calls of BremmockTurnToTarget
    // still correct the heading, but their result is not used.
    case BremmockWalkStart: {
        r->walkSpeed = BremmockWalkSpeed(r->hitPoints);
        const uint8_t dir = BremmockTurnToTarget(w, r);
        r->ctrl.requested = dir == BremmockWalkLowZ ? BremmockMotionWalkLowZ : BremmockMotionWalkHighZ;
        r->walkState = dir;
        BremmockLegsWalkPose();
        BremmockLegGlowClockReset();
        break;
    }
    case BremmockWalkLowZ:
    case BremmockWalkHighZ: {
        // The walk holds its frame while a stomp is moving a leg, so both never move the legs at
        // once.
        if (BremmockLegsBusy()) break;
        const bool low = r->walkState == BremmockWalkLowZ;
        // The distance is taken from the position, which changes once a cycle, but the yard's ends
        // are tested against body point 0, which moves each frame. Just the end ahead counts, so a
        // boss outside the yard can walk back in.
        if (Horizontal(r->target, w->position) < kWalkDone || (low && r->points[0].z < kWalkZ0) ||
            (!low && r->points[0].z > kWalkZ1)) {
            BremmockWalkStop(w, r);
            break;
        }
        BremmockTurnToTarget(w, r);
        const float before = r->ctrl.frame;
        r->ctrl.frame += r->walkSpeed;
        // Tests for passing the frame, not for hitting it, because the speed is a fraction: at 1.1
        // a frame the motion goes from 11.0 to 12.1 and never stands on 12.
        for (float footfall : {kFootfallA, kFootfallB})
            if (before < footfall && r->ctrl.frame >= footfall) {
                PlaySE(kStepSound, nullptr, 0, 0);
                StartVibration(0, 1);
                BremmockCamShake(1);
            }
        const float last = static_cast<float>(kBremmockWalkFrames - 1);
        // The frame goes back to 0 and the position moves to point 0 in the same step. One without
        // the other would throw the body back or forward by a whole cycle.
        if (r->ctrl.frame >= last) {
            r->ctrl.frame = 0.0f;
            MoveToPoint0(w, r);
        }
        break;
    }
    default:
        break;
    }
}

// Decide --------------------------------------------------------------------------------------------------

void BremmockChooseAttack(TaskWork* w) {
    const float d = BremmockPlayerDistance(w);
    BremmockRequestMode(d < kStompReach   ? kBremmockModeStomp
                        : d < kFlameReach ? kBremmockModeFlame
                                          : kBremmockModeMortar);
}

// Aims at the player's z when that is at least 100 away, otherwise 100 toward the player, or away
// if that would leave the yard. With the boss at 1350 and the player at 1380, 1450 is past the
// end, so the target is 1250. Without a player no walk starts, and Decide goes back to its wait on
// the next frame.
void BremmockPickWalkTarget(TaskWork* w, BremmockWork* r) {
    const TaskWork* p = Player();
    if (p == nullptr) return;
    if (std::fabs(p->position.z - w->position.z) >= kWalkApart) {
        r->target = p->position;
    } else {
        r->target = w->position;
        const bool playerHigh = p->position.z >= w->position.z;
        const bool towardOk =
            playerHigh ? w->position.z + kWalkStep < kWalkZ1 : w->position.z - kWalkStep > kWalkZ0;
        const bool high = towardOk ? playerHigh : !playerHigh;
        r->target.z = w->position.z + (high ? kWalkStep : -kWalkStep);
    }
    r->walkState = BremmockWalkStart;
    // Overwrites the x copied from the player or the boss; just the z chosen above is kept.
    r->target.x = RandomUnit() * kTargetSpread + kTargetX0;
}

void BremmockDecide(Task* task, BremmockWork* r) {
    TaskWork* w = task->work;
    BremmockAimTurret(w, r);
    BremmockHintLegs(0);
    BremmockHintCockpit(0);
    switch (w->subMode) {
    case kBremmockDecideStart:
        // The wait step runs in this same frame and the test is for below zero, so the count of 60
        // ends on the 61st frame.
        w->user1.i = kDecideFrames;
        w->subMode = kBremmockDecideWait;
        [[fallthrough]];
    case kBremmockDecideWait:
        // A player within 80 brings on a stomp at once, whatever is left of the count, but not
        // during a walk or while a leg moves.
        if (BremmockPlayerDistance(w) < kNearPlayer && r->walkState == BremmockWalkIdle &&
            !BremmockLegsBusy()) {
            BremmockRequestMode(kBremmockModeStomp);
            break;
        }
        if (--w->user1.i < 0) {
            // At 3 hit points or fewer, walks and attacks take turns, the walk first. After a walk
            // the whole wait runs again before the attack.
            if (r->hitPoints <= 3.0f) {
                if (r->walkCounter == 0) {
                    r->walkCounter = 1;
                    w->subMode = kBremmockDecideWalkStart;
                } else {
                    r->walkCounter = 0;
                    w->subMode = kBremmockDecideAttack;
                }
            } else {
                w->subMode = kBremmockDecideAttack;
            }
        }
        break;
    case kBremmockDecideAttack:
        BremmockChooseAttack(w);
        break;
    case kBremmockDecideWalkStart:
        if (r->walkState != BremmockWalkIdle) break;
        BremmockPickWalkTarget(w, r);
        w->subMode = kBremmockDecideWalk;
        break;
    case kBremmockDecideWalk:
        if (r->walkState == BremmockWalkIdle) w->subMode = kBremmockDecideStart;
        break;
    default:
        break;
    }
}

// Stomps and the knock-down --------------------------------------------------------------------------------

void BremmockSelectLegs(BremmockWork* r) {
    r->stompCount = BremmockStompCount(r->hitPoints);
    std::fill(std::begin(r->legs), std::end(r->legs), BremmockLegNone);
    constexpr int32_t kPairBySide[4] = {0, 1, 2, 3};
    const int32_t side = BremmockCamGetSide() != 0 ? 1 : 0;
    r->legs[kPairBySide[side * 2 + (RandomUnit() < 0.5f ? 0 : 1)]] = BremmockLegSelected;
    int32_t marked = 1;
    // A leg already marked is drawn again. The loop ends because at most three of the four legs
    // are ever asked for.
    while (marked < r->stompCount) {
        const int32_t n = static_cast<int32_t>(RandomUnit() * 4.0f);
        if (r->legs[n] == BremmockLegSelected) continue;
        r->legs[n] = BremmockLegSelected;
        ++marked;
    }
}

// Only a leg that has already stomped and glows can be destroyed; hits on the other feet are
// ignored.
void BremmockCheckLegHits(TaskWork* w, BremmockWork* r) {
    for (int32_t n = 0; n < kBremmockLegs; ++n) {
        if (r->legs[n] != BremmockLegGlowing || !ShapeDamaged(w, BremmockSphereFeet + n)) continue;
        r->legs[n] = BremmockLegDestroyed;
        BremmockAlarmStart();
        CreateExplosionSprite(&r->points[BremmockSphereFeet + n], kFootBlast);
    }
}

bool BremmockNoLegTargets(const BremmockWork* r) {
    for (uint8_t s : r->legs)
        if (s == BremmockLegGlowing || s == BremmockLegSelected) return false;
    return true;
}

// Takes one hit point, never going below 0, and throws player 1 off. The push is 0.5 along the
// player's own up axis, turned into world space first. Returns true only on a frame with a hit.
bool BremmockCheckCockpitHit(TaskWork* w, BremmockWork* r) {
    if (!ShapeDamaged(w, BremmockSphereCockpit)) return false;
    r->hitPoints = std::max(0.0f, r->hitPoints - 1.0f);
    BremmockPlayVoice(BremmockVoiceCockpitHit);
    PlaySEFollow(kHitSound, nullptr, kFollowPriority, kFollowVolume, kFollowFrames, w);
    if (TaskWork* p = Player()) {
        CreateExplosionSprite(&p->position, kHitBlast);
        VECTOR v = kHitPush;
        LocalToWorldVector(p, &v);
        SetPlayerVelocity(0, v.x, v.y, v.z);
    }
    // Puts the defence back to 3 straight after the hit; the next knock-down lowers it to 0 again.
    SetDefence(w, BremmockSphereCockpit, 3);
    return true;
}

// The stomp mode's exit step (sub-mode kBremmockExitStep), run on the frame after the step that ends the
// mode: the legs cleared and the next mode by how the stomps went.
void StompExit(TaskWork* w, BremmockWork* r) {
    std::fill(std::begin(r->legs), std::end(r->legs), BremmockLegNone);
    if (r->hitFlag != 0) {
        if (r->hitPoints > 0.0f) {
            if (r->hitPoints == 1.0f) BremmockPlayVoice(BremmockVoiceLastPoint);
            BremmockRequestMode(kBremmockModeJump);
        } else {
            BremmockRequestMode(kBremmockModeDefeat);
        }
    } else if (r->knockedDown != 0) {
        BremmockRequestMode(kBremmockModeJump);
    } else if (r->walkSwing == 0) {
        // No knock-down: the boss walks to the far end of the yard dropping bombs, from z 1250 to
        // 1000 or from 1150 to 1400. If such a walk is still under way, the branch below goes back
        // to Decide instead.
        r->target = r->points[0];
        r->target.z = w->position.z >= kYardMiddleZ ? kWalkZ0 : kWalkZ1;
        r->walkSwing = 1;
        r->swingZ = w->position.z;
        if (r->walkState == BremmockWalkIdle) r->walkState = BremmockWalkStart;
        BremmockRequestMode(kBremmockModeBombs);
    } else {
        BremmockRequestMode(kBremmockModeDecide);
    }
}

// True on the last frame of this side's sink motion. The mode test keeps a blend, whose frame
// belongs to the link, from counting as the end.
bool SinkDone(const BremmockWork* r) {
    const uint16_t sink = static_cast<uint16_t>(BremmockMotionSink0 + 2 * r->side);
    if (r->ctrl.current != sink || r->ctrl.mode != kCtrlOnceHold) return false;
    const MOTION* m = r->ctrl.actions[sink].action->motion;
    return r->ctrl.frame >= static_cast<float>(m->frameCount) - 1.0f;
}

void BremmockStompMode(Task* task, BremmockWork* r) {
    TaskWork* w = task->work;
    // The hit check runs before the step, and only from the pick to the wait. Legs still to stomp
    // stay Selected, so the knock-down comes only after the last stomp, once each chosen leg has
    // been destroyed.
    if (w->subMode >= kBremmockStompPick && w->subMode <= kBremmockStompWait) {
        BremmockAimTurret(w, r);
        BremmockCheckLegHits(w, r);
        if (BremmockNoLegTargets(r)) w->subMode = kBremmockStompDown;
    }
    switch (w->subMode) {
    case kBremmockStompSelect:
        r->hitFlag = 0;
        r->knockedDown = 0;
        BremmockSelectLegs(r);
        w->subMode = kBremmockStompPick;
        [[fallthrough]];
    case kBremmockStompPick: {
        int32_t n = 0;
        // Draws until it finds a marked leg, so at least one must be left or the loop would not
        // end. The landing step comes back here only while stompCount is 1 or more, and that count
        // matches the marked legs left.
        do {
            n = static_cast<int32_t>(RandomUnit() * 4.0f);
        } while (r->legs[n] != BremmockLegSelected);
        r->pickedLeg = n;
        w->subMode = kBremmockStompLift;
        break;
    }
    case kBremmockStompLift:
        BremmockLegLift(r->pickedLeg);
        BremmockLegs.legs[r->pickedLeg].shownAsCopy = 1;
        BremmockLegVisibility();
        w->subMode = kBremmockStompLifted;
        break;
    case kBremmockStompLifted:
        if (BremmockLegs.framesLeft > 0) break;
        // Counted down to below zero, so the leg hangs for 7 frames.
        w->user1.i = kLiftWait;
        w->subMode = kBremmockStompHold;
        break;
    case kBremmockStompHold:
        if (--w->user1.i < 0) w->subMode = kBremmockStompLower;
        break;
    case kBremmockStompLower:
        BremmockPlayVoice(BremmockVoiceStamp);
        BremmockLegLower(r->pickedLeg);
        w->subMode = kBremmockStompLanded;
        break;
    case kBremmockStompLanded:
        if (BremmockLegs.framesLeft > 0) break;
        PlaySEFollow(kStampSound, nullptr, kFollowPriority, 0, kFollowFrames, w);
        BremmockCamShake(3);
        BremmockLegs.legs[r->pickedLeg].shownAsCopy = 0;
        BremmockShockCreate(r->pickedLeg);
        BremmockLegVisibility();
        --r->stompCount;
        // From here on the foot can be destroyed. The count went down just before, so after the
        // last stomp the mode waits for hits instead of picking again.
        r->legs[r->pickedLeg] = BremmockLegGlowing;
        if (r->stompCount < 1) {
            w->user1.i = kGlowTimeout;
            w->subMode = kBremmockStompWait;
        } else {
            w->subMode = kBremmockStompPick;
        }
        break;
    case kBremmockStompWait:
        // Time has run out with a glowing leg left. The legs are cleared and the exit step is set
        // together; staying in the wait step with cleared legs would count as a knock-down on the
        // next frame.
        if (--w->user1.i < 0) {
            std::fill(std::begin(r->legs), std::end(r->legs), BremmockLegNone);
            w->subMode = kBremmockExitStep;
        }
        break;
    case kBremmockStompDown:
        r->knockedDown = 1;
        // The boss sinks on the side of the leg that stomped last: legs 0 and 1 give side 0, legs
        // 2 and 3 side 1. The sink and rise motions alternate by side, hence the factor 2.
        r->side = r->pickedLeg <= 1 ? 0 : 1;
        r->ctrl.requested = static_cast<uint16_t>(BremmockMotionSink0 + 2 * r->side);
        // Opens the cockpit to hits; a hit or the rise closes it again.
        SetDefence(w, BremmockSphereCockpit, 0);
        PlaySE(kSinkSound, nullptr, 0, 0);
        BremmockPlayVoice(BremmockVoiceKnockDown);
        BremmockCountDown();
        w->subMode = kBremmockStompSinking;
        break;
    case kBremmockStompSinking: {
        BremmockCamFocusBoss();
        const TaskWork* p = Player();
        // The sinking body hurts only while it is still above the player, and not at all once the
        // sink is done.
        SetAttack(w, BremmockSphereBody, p != nullptr && r->points[0].y > p->position.y ? kAttack3 : 0);
        if (BremmockCheckCockpitHit(w, r)) r->hitFlag = 1;
        if (SinkDone(r)) {
            SetAttack(w, BremmockSphereBody, 0);
            PlaySE(kRiseSound, nullptr, 0, 0);
            // A hit during the sink leaves no open time, so the rise follows on the next frame.
            // Otherwise the cockpit stays open for the count of 180.
            w->user1.i = r->hitFlag != 0 ? 0 : kCockpitWait;
            // With no hit points left the boss skips the rise and stays down for the defeat.
            if (r->hitPoints > 0.0f)
                w->subMode = kBremmockStompOpen;
            else
                w->subMode = kBremmockExitStep;
        }
        break;
    }
    case kBremmockStompOpen:
        BremmockCamFocusBoss();
        if (--w->user1.i < 0) {
            w->subMode = kBremmockStompRise;
        } else if (BremmockCheckCockpitHit(w, r)) {
            r->hitFlag = 1;
            if (r->hitPoints <= 0.0f)
                w->subMode = kBremmockExitStep;
            else
                w->subMode = kBremmockStompRise;
        }
        break;
    case kBremmockStompRise:
        SetDefence(w, BremmockSphereCockpit, 3);
        r->ctrl.requested = static_cast<uint16_t>(BremmockMotionRise0 + 2 * r->side);
        PlaySE(kRiseSound, nullptr, 0, 0);
        w->subMode = kBremmockStompRising;
        break;
    case kBremmockStompRising:
        // The rise was requested one step earlier, so both values being the stand motion means the
        // rise is over, not that it has yet to start.
        if (r->ctrl.current == BremmockMotionStand && r->ctrl.requested == BremmockMotionStand)
            w->subMode = kBremmockExitStep;
        break;
    case kBremmockExitStep:
        StompExit(w, r);
        break;
    default:
        break;
    }
}

// Intro and defeat ---------------------------------------------------------------------------------------

void BremmockWaitStart(Task* task) {
    StopTimer();
    if (CameraOrbitDone() == 0) return;
    TaskWork* w = task->work;
    CreateBossGauge(0.0f, 0.0f, kGaugeUnits);
    BremmockCamInit(&w->position, &w->angle);
    BremmockRequestMode(kBremmockModeDecide);
    EnableControl();
    StartTimer();
}

void BremmockDefeat(Task* task) {
    TaskWork* w = task->work;
    switch (w->subMode) {
    case kBremmockDefeatStart:
        w->subMode = kBremmockDefeatAwaitLanding;
        break;
    case kBremmockDefeatAwaitLanding:
        // Waits until the player, thrown up by the last hit, is back at height 0 or below before
        // control and the timer stop.
        if (const TaskWork* p = Player(); p != nullptr && p->position.y <= 0.0f) {
            DisableControl();
            StopTimer();
            w->subMode = kBremmockDefeatStop;
        }
        break;
    case kBremmockDefeatStop:
        w->subMode = kBremmockDefeatClear;
        break;
    case kBremmockDefeatClear:
        BeginStageClear();
        // Moves on at once, so that the stage clear begins just once.
        w->subMode = kBremmockDefeatDone;
        break;
    default:
        break;
    }
    // Explosions go on through all the defeat steps, on about one frame in ten. Each axis is drawn
    // separately within 25 of the boss: a draw of 0.5 gives its own coordinate, 0 gives 25 less.
    if (RandomUnit() <= kDefeatChance) {
        const VECTOR at{w->position.x + RandomUnit() * 2.0f * kDefeatSpread - kDefeatSpread,
                        w->position.y + RandomUnit() * 2.0f * kDefeatSpread - kDefeatSpread,
                        w->position.z + RandomUnit() * 2.0f * kDefeatSpread - kDefeatSpread};
        CreateExplosionSprite(&at, kDefeatBlast);
        PlaySE(kHitSound, nullptr, 0, 0);
        SetSEVolume(nullptr, kDefeatVolume);
    }
}

void BremmockBossInit(Task* task) {
    TaskWork* w = task->work;
    auto* r = static_cast<BremmockWork*>(static_cast<void*>(InitMotionCtrl(w, sizeof(BremmockWork))));
    // Leaves the mode at set-up, which is what makes the exec function try again.
    if (r == nullptr) return;
    w->user0.p = r;
    // GetBremmockWork knows the boss by this destructor, so until it is set the record can't be
    // reached and the exec function does nothing more.
    task->destructor = BremmockBossDestroy;
    if (CreateCollision(task, kShapes, kBremmockPoints, kBossKind) != 0)
        SetCollisionRadius(w->collision, kBroadRadius);
    BremmockLegsInit();
    r->ctrl.actions = ActionTable();
    r->ctrl.requested = BremmockMotionStand;
    // The requested and the current mode are set alike, so the exec function sees no change to
    // carry out at the end of this frame.
    BossState.requestedMode = kBremmockModeIntro;
    w->mode = kBremmockModeIntro;
    BossState.trackedBoss = w;
    r->hitPoints = kBremmockStartHitPoints;
    // Must be set before the orbit point is made from it and before the first body points are
    // worked out.
    w->position = kStartPosition;
    r->walkSpeed = kStartWalkSpeed;
    r->mortarPitch = kStartMortarPitch;
    r->flamePitch = 0;
    r->pickedLeg = 0;
    if (Task* centre = BremmockOrbitPoint(&w->position))
        CameraSetOrbit(centre->work, kOrbitHeight, kOrbitDistance, kOrbitFrames);
    CameraSetMode(kOrbitCamera, 0);
    UpdateMotionCtrl(task, &r->ctrl);
    DisableControl();
    BremmockLegGlowInit();
    BremmockFireballToggleReset();
    BremmockAlarmReset();
    BremmockTanksCreate();
    StopTimer();
    RegisterBossTrace(task, &r->traceWord);
}

void BremmockDrawShadows(const BremmockWork* r) {
    const ANGLE3 flat{0, 0, 0};
    for (int32_t n = 0; n < kBremmockLegs; ++n) {
        const VECTOR at{r->points[BremmockSphereLowerLegs + n].x, kShadowHeight,
                        r->points[BremmockSphereLowerLegs + n].z};
        DrawShadowAt(&flat, &at, kShadowSize);
    }
}

void BremmockDrawSky() {
    const BremmockArt* art = GetBremmockArt();
    const TaskWork* cam = CameraTaskWork;
    if (cam == nullptr) return;
    // The sky has its own clip range, and it is drawn around the camera so that it never comes
    // nearer. The stage's range is put back at the end, since the boss is drawn next.
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
    SetTexList(art->skyList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, cam->position.x, cam->position.y, cam->position.z);
    DrawObject(art->sky);
    hxPopMatrix1();
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
}

} // namespace

// Shared steps ------------------------------------------------------------------------------------------

int32_t BremmockStompCount(float hitPoints) {
    // More than 3 hit points give one stomp, 2 to 3 give two and fewer than 2 give three.
    if (hitPoints > 3.0f) return 1;
    if (hitPoints >= 2.0f) return 2;
    return 3;
}

float BremmockWalkSpeed(float hitPoints) {
    if (hitPoints <= 1.0f) return 1.5f;
    if (hitPoints <= 3.0f) return 1.1f;
    return kStartWalkSpeed;
}

int32_t BremmockBearingYaw(const TaskWork* boss, const VECTOR& from) {
    const TaskWork* p = Player();
    if (p == nullptr || boss == nullptr) return 0;
    // Measured from +z toward +x. The result is relative to the body: with the body's turn at 0
    // and the player straight toward +x, it is -0x4000, and taking it from the turn again gives
    // the world bearing 0x4000.
    const int32_t world = ToAngle(std::atan2(p->position.x - from.x, p->position.z - from.z));
    return Wrap(BodyTurn(boss) - world);
}

// Like TurretPoint but without the body's tilt, and for a yaw the caller chooses. The boss
// argument gives only the heading; the origin is point 0 of the current boss. Without a boss the
// result is the world origin.
VECTOR BremmockMuzzle(const TaskWork* boss, const VECTOR& offset, int32_t yaw) {
    const BremmockWork* r = GetBremmockWork(g_battle.boss);
    if (r == nullptr || boss == nullptr) return kNoPoint;
    MATRIX m{};
    hxUnitMatrix(&m);
    hxTranslate(&m, r->points[0].x, r->points[0].y, r->points[0].z);
    hxRotateY(&m, BodyTurn(boss) - yaw);
    VECTOR out{};
    hxTransformPoint(&m, &offset, &out);
    return out;
}

float BremmockPlayerDistance(const TaskWork* boss) {
    const TaskWork* p = Player();
    // Far enough that no test for closeness succeeds when there is no player.
    if (p == nullptr || boss == nullptr) return 1.0e9f;
    return Horizontal(p->position, boss->position);
}

// Moves an angle by a share of the shorter way to its target. At the turret's 0.06, a gap of 16384
// gives a step of 983; gaps under 17 are cut to 0, so the turret stops just short.
int32_t BremmockEase(int32_t angle, int32_t target, float rate) {
    return Wrap(angle + static_cast<int32_t>(rate * static_cast<float>(Wrap(target - angle))));
}

void BremmockRequestMode(uint8_t m) {
    BossRequestMode(m);
}

// The boss task -----------------------------------------------------------------------------------------

Task* BremmockBossCreate() {
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, BremmockBossExec);
    if (task == nullptr) return nullptr;
    task->display = BremmockBossDisplay;
    g_battle.boss = task;
    KeepTaskPointer(&g_battle.boss);
    return task;
}

Task* GetBremmockBoss() {
    return g_battle.boss;
}

BremmockWork* GetBremmockWork(const Task* task) {
    // The destructor test turns away other tasks and a boss whose set-up hasn't succeeded, so
    // callers must be ready for null.
    if (task == nullptr || task->work == nullptr || task->destructor != BremmockBossDestroy) return nullptr;
    return static_cast<BremmockWork*>(task->work->user0.p);
}

const VECTOR* BremmockPoint(int32_t n) {
    const BremmockWork* r = GetBremmockWork(g_battle.boss);
    // A bad number or a missing boss gives the world origin, not null, so the result can be read
    // without a test.
    if (r == nullptr || n < 0 || n >= kBremmockPoints) return &kNoPoint;
    return &r->points[n];
}

void BremmockBossExec(Task* task) {
    TaskWork* w = task->work;
    // Kept from before the set-up, which changes the mode to the intro. The switch below then runs
    // no mode step on this frame, and the intro starts on the next.
    const bool setUp = w->mode == kBremmockModeSetUp;
    if (setUp) BremmockBossInit(task);
    BremmockWork* r = GetBremmockWork(task);
    if (r == nullptr) return; // without its record the boss tries again next frame
    switch (setUp ? static_cast<uint8_t>(kBremmockModeSetUp) : w->mode) {
    case kBremmockModeIntro:
        BremmockWaitStart(task);
        break;
    case kBremmockModeDecide:
        BremmockDecide(task, r);
        break;
    case kBremmockModeJump:
        BremmockJumpMode(task);
        break;
    case kBremmockModeMortar:
        BremmockMortarMode(task);
        break;
    case kBremmockModeFlame:
        BremmockFlameMode(task);
        break;
    case kBremmockModeBombs:
        BremmockBombsMode(task);
        break;
    case kBremmockModeStomp:
        BremmockStompMode(task, r);
        break;
    case kBremmockModeDefeat:
        BremmockDefeat(task);
        break;
    default:
        break;
    }
    // Carried out after the mode's step, so that step can finish its frame first. The sub-mode
    // must go back to the first step here, as the new mode would otherwise begin at the old one's
    // number.
    if (w->mode != BossState.requestedMode) {
        BossState.previousMode = w->mode;
        w->mode = BossState.requestedMode;
        w->subMode = kBremmockFirstStep;
    }
    BremmockWalk(task, r);
    UpdateMotionCtrl(task, &r->ctrl);
    JoinModelVertexes(task, &r->ctrl);
    // The order from here matters: the points need the new pose, the shape heights need the new
    // points, and registering comes after the attack bits are settled.
    BremmockCalcPoints(task, r);
    BremmockLegsStep(w);
    BremmockShapeHeights(w);
    RegisterCollision(w);
    BremmockAlarmUpdate();
    BremmockBossDisplay(task);
    BremmockLegGlow(w, r->legs);
    GetBossGauge().value = r->hitPoints;
    // One decimal digit per leg state, leg 0 first: states 1, 0, 2 and 0 read as 1020.
    r->traceWord = r->legs[0] * 1000 + r->legs[1] * 100 + r->legs[2] * 10 + r->legs[3];
}

void BremmockBossDisplay(Task* task) {
    const BremmockWork* r = GetBremmockWork(task);
    if (r == nullptr || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const BremmockArt* art = GetBremmockArt();
    BremmockDrawSky();
    SetTexList(art->bossList);
    SetupLighting(kLitBoss);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, BodyTurn(w));
    // The cast is there only because the drawing calls take a non-const action.
    ACTION* action = const_cast<ACTION*>(PoseAction(r));
    DrawActionSortedEx(action, r->ctrl.frame, kSortedFlag, 0);
    BremmockDrawLegs(w, action, r->ctrl.frame);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    // The turret and the parts on it are drawn from point 0 with the turret's own yaw, the same
    // origin and turn about y that TurretPoint uses.
    hxTranslate(nullptr, r->points[0].x, r->points[0].y, r->points[0].z);
    hxRotateY(nullptr, BodyTurn(w) - r->turretYaw);
    DrawObjectPolySortedClip(art->turret, kSortedFlag, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, kMortarMount.x, kMortarMount.y, kMortarMount.z);
    hxRotateX(nullptr, r->mortarPitch);
    DrawObject(art->mortar);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, kFlamerMount.x, kFlamerMount.y, kFlamerMount.z);
    hxRotateX(nullptr, r->flamePitch);
    DrawObject(art->flamer);
    hxPopMatrix1();
    SetupLighting(0);
    // Needs no matrix of its own: it is the last part drawn in the turret's frame, which is
    // dropped right after.
    hxTranslate(nullptr, kCockpitMount.x, kCockpitMount.y, kCockpitMount.z);
    DrawObject(art->cockpit);
    hxPopMatrix1();
    BremmockDrawShadows(r);
}

void BremmockBossDestroy(Task* task) {
    TaskWork* w = task->work;
    // The pointer may already belong to another boss task, which must not be cleared.
    if (g_battle.boss == task) g_battle.boss = nullptr;
    if (w == nullptr) return;
    StopObjectSE(w);
    auto* r = static_cast<BremmockWork*>(w->user0.p);
    if (r != nullptr) {
        // The controller lives inside the record, so it has to release what it holds before the
        // record is freed.
        r->ctrl.mode = kCtrlRelease;
        UpdateMotionCtrl(task, &r->ctrl);
        w->user0.p = nullptr;
        GameFree(r);
    }
    EndBossHint();
}
