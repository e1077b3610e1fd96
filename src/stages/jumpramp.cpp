/*
 * Runs three moving course objects: a ramp that launches players, a stone that tilts and bobs
 * under player 0, and a stamper that slams down and rises again. Ramp and stone each own a dynamic
 * land node, kept in user0, which has to be given the object's pose for the ground to match the
 * model. The stamper uses collision boxes instead and keeps its home height in user0. Each exec
 * sets up on its first frame and returns, then moves and draws on later frames. The work's general
 * fields mean different things for each object, so helpers for one must not be used on another.
 */
#include "stages/jumpramp.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/landtable.h"
#include "collision/objphysics.h"
#include "content/tolviskcourseart.h"
#include "fields/landdestructors.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/topplerocks.h"
#include "task.h"
#include "vibration.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr uint32_t kCollisionKind = 4;
constexpr uint32_t kLandNodeFlags = 16;
constexpr int32_t kFullCircle = 0x10000;
constexpr int32_t kHalfTurn = 0x8000;

int32_t Degrees(int32_t d) {
    return d * kFullCircle / 360;
}
// Keeps fractions of a degree, which the bob phase needs as it grows by 1.7: 1.7 degrees gives
// 309, where the whole-number version would see 1 degree and give 182.
int32_t DegreesF(float d) {
    return static_cast<int32_t>(d * static_cast<float>(kFullCircle) / 360.0f);
}

// Valid for the ramp and the stone only. A stamper holds a float in the same user0.
OBJECT* LandOf(const TaskWork* w) {
    return static_cast<OBJECT*>(w->user0.p);
}

// Takes a node and points it at the tree's model, child and sibling, which stay shared with the
// tree. The pose comes from the work, so that must be set first. When no node is to be had it
// returns null and leaves user0 alone. The caller still has to register the node with
// AddDynamicLand.
OBJECT* TakeLand(Task* task, const OBJECT* tree, uint32_t nodeFlags) {
    TaskWork* w = task->work;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return nullptr;
    node->flags = nodeFlags;
    node->model = tree->model;
    node->child = tree->child;
    node->sibling = tree->sibling;
    node->scl = {1.0f, 1.0f, 1.0f};
    node->ang = w->angle;
    node->pos = w->position;
    w->user0.p = node;
    return node;
}

// Copies the object's pose into its land node. Call it after a move or turn, or the ground stays
// where the object was.
void FollowLand(const TaskWork* w) {
    OBJECT* node = LandOf(w);
    if (node == nullptr) return;
    node->pos = w->position;
    node->ang = w->angle;
}

// Draws relative to the matrix in force, so the offset and angle are local to the parent already
// set up there.
void DrawAt(MODEL* model, const VECTOR& offset, const ANGLE3& angle) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, offset.x, offset.y, offset.z);
    hxRotateZ(nullptr, angle.z);
    hxRotateY(nullptr, angle.y);
    hxRotateX(nullptr, angle.x);
    DrawModelClip(model, 1.0f);
    hxPopMatrix1();
}

// The ramp ----------------------------------------------------------------------------------------

constexpr int32_t kRampSound = 738;
constexpr int32_t kRampVibration = 4;
constexpr float kRampLift = 4.0f;
constexpr float kRampNear = 16.0f;
constexpr int32_t kRollerStep = 5; // degrees a frame
constexpr int32_t kPlayersTouching = 2;

// A ramp's work: the launched player in userByte, the cool-down in subMode, the roller's spin (degrees)
// in userWord, the land record in user0 and the ramp's tree in user1.
const CollisionShape kRampShape{0,    ShapeBox, 0x70,  0,    0,        {0.0f, 6.0f, 0.0f},
                                8.0f, 6.0f,     15.0f, 0.0f, {0, 0, 0}};

const OBJECT* RampTree(const TaskWork* w) {
    return static_cast<const OBJECT*>(w->user1.p);
}

// Falls back to 0 without a tree or model, which leaves just kRampNear as the activation distance.
float RampRadius(const TaskWork* w) {
    const OBJECT* tree = RampTree(w);
    return tree != nullptr && tree->model != nullptr ? tree->model->radius : 0.0f;
}

// The player (0 or 1) that is the partner of a contact this pass, or -1.
int32_t TouchingPlayer(const CollisionInfo* info) {
    // Players are recognised by comparing work pointers. If both touch in the same pass, player 0
    // wins. The loop is bounded by the slot count as well as hitCount, so it stays inside the hits
    // array.
    for (int32_t n = 0; n < kPlayersTouching; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        for (int32_t i = 0; i < info->hitCount && i < kCollisionHitSlots; ++i)
            if (info->hits[i].partner == p) return n;
    }
    return -1;
}

// Sends the player recorded in userByte off along the ramp's yaw plus a half turn, with scale x as
// forward speed and a fixed lift of 4. It runs for one frame, since it ends by switching to the
// cool-down.
void Launch(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = w->userByte;
    PlaySE(kRampSound, nullptr, 0, 0);
    const VECTOR speed{w->scale.x, kRampLift, 0.0f};
    const ANGLE3 angles{w->angle.x, w->angle.y + kHalfTurn, w->angle.z};
    SetPlayerSpeedAndAngle(n, &speed, &angles, RampLockFrames(w->scale.y));
    StartVibration(n, kRampVibration);
    // The land goes inactive here and the exec's cool-down branch clears the flag again each
    // frame, until running mode decides it by distance.
    w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    w->subMode = kRampCoolDown;
    w->mode = RampCoolDown;
}

// The stone -----------------------------------------------------------------------------------------

constexpr uint32_t kStoneLandFlags = 0x48000000u | kLandSolid;
constexpr float kStoneReachSq = 529.0f; // 23
constexpr float kStoneReach = 23.0f;
constexpr int32_t kStoneSlope = 9102; // 50 degrees
constexpr int32_t kContactSteps = 200;
constexpr int32_t kTiltDivisor = 12;
constexpr int32_t kTiltStep = 15;
constexpr float kBobStep = 1.7f, kBobDecay = 0.08f;
constexpr float kStoneNear = 20.0f, kStoneShown = 20.0f;

// The fourth record: bob phase (degrees), amplitude, its decay and the home height.
float& BobPhase(Task* t) {
    // These four accessors read the fourth record without a test. RockingStoneExec returns early
    // when that record is null, before any of them is used.
    return t->work4->words[0].f;
}
float& BobAmplitude(Task* t) {
    return t->work4->words[1].f;
}
float& BobDecay(Task* t) {
    return t->work4->words[2].f;
}
float& StoneHome(Task* t) {
    return t->work4->words[3].f;
}

int32_t Atan2Angle(float y, float x) {
    return ToAngle16(std::atan2(y, x));
}

// The stamper --------------------------------------------------------------------------------------

constexpr int32_t kSlamEnd = 90, kCycleEnd = 360;
constexpr int32_t kSlamStep = 2, kRiseStep = 1;
constexpr int32_t kStamperSound = 45, kStamperSoundFrames = 120;
constexpr float kSmokeSize = 2.4f;
constexpr VECTOR kStill{0.0f, 0.0f, 0.0f};
constexpr int32_t kSmokeSpacing = 3, kSmokeReach = 24;
constexpr float kStamperShown = 25.0f;
constexpr float kColumnBase = 46.0f, kColumnScale = 0.0325f, kColumnRest = 0.82f, kColumnLift = 0.05f;

// A stamper's work: the cycle angle in userWord, the wait flag in userByte, the wait counter in subMode,
// the home height in user0, the drop in scale y and the first-stop marker in scale z.
const CollisionShape kHeadShape{0,     ShapeBox, 0x77,  0,    0,        {0.0f, 3.0f, 0.0f},
                                10.0f, 3.0f,     10.0f, 0.0f, {0, 0, 0}};
// Two boxes mirrored at 12 to either side of the centre, registered by the child task.
const CollisionShape kFrameShapes[2] = {
    {0, ShapeBox, 0x77, 0, 0, {12.0f, -10.0f, 0.0f}, 2.0f, 30.0f, 2.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0, 0, {-12.0f, -10.0f, 0.0f}, 2.0f, 30.0f, 2.0f, 0.0f, {0, 0, 0}},
};

float& StamperHome(TaskWork* w) {
    return w->user0.f;
}

} // namespace

// Rounds up, so part of a frame counts as a whole one: 2.0 gives 2 and 2.1 gives 3.
int32_t RampLockFrames(float scaleY) {
    return static_cast<int32_t>(std::ceil(scaleY));
}

// Returns 0 when the land, its model or a free node is missing, and the exec then removes the
// ramp. On success the tree is kept in user1 for drawing and for the radius.
int32_t AddRampLand(Task* task, const OBJECT* land) {
    if (land == nullptr || land->model == nullptr) return 0;
    OBJECT* node = TakeLand(task, land, 0);
    if (node == nullptr) return 0;
    task->work->user1.p = const_cast<OBJECT*>(land);
    const float r = land->model->radius;
    // The flags follow the model's radius, tested from large to small with strict comparisons. A
    // radius of 15 fails the first test and passes the second, giving 0x20000001; exactly 20 gives
    // the same, and 3 or less keeps this default.
    uint32_t flags = 0x60000001u;
    if (r > 20.0f)
        flags = 0x00000001u;
    else if (r > 10.0f)
        flags = 0x20000001u;
    else if (r > 3.0f)
        flags = 0x40000001u;
    AddDynamicLand(flags, task, node);
    CreateCollision(task, &kRampShape, 1, kCollisionKind);
    return 1;
}

void UpdateRampLand(Task* task) {
    TaskWork* w = task->work;
    FollowLand(w);
    // Any nonzero answer counts here, so the land is active while some player is within the
    // model's radius plus 16.
    if (IsPlayerInSphere(&w->position, RampRadius(w) + kRampNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    CollisionInfo* info = w->collision;
    if (info == nullptr || (info->flags & CollisionHitNow) == 0) return;
    // Cleared as soon as it is read, so one contact is handled once, even when its partner turns
    // out not to be a player.
    info->flags &= static_cast<uint16_t>(~CollisionHitNow);
    const int32_t n = TouchingPlayer(info);
    if (n < 0) return;
    w->userByte = static_cast<uint8_t>(n);
    // Takes effect on the next frame, when the exec calls Launch with the player number stored
    // just above.
    w->mode = kRampLaunching;
}

void JumpRampExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kMoverSetUp:
        task->destructor = FreeObjectLandNoCheck;
        task->display = DrawJumpRamp;
        if (AddRampLand(task, GetRampLand()) == 0) {
            // No land record to be had: the ramp is left out.
            task->display = nullptr;
            DestroyTask(task);
            return;
        }
        w->mode = kMoverRunning;
        return;
    case kMoverRunning:
        // Last pass's contact is read first; only then is the collision registered for the next
        // pass and the old hits cleared. Launching and cool-down modes do not register it, so the
        // ramp offers no new contact meanwhile.
        UpdateRampLand(task);
        if (w->collision != nullptr) RegisterCollision(w);
        ClearObjectHitFlags(w, nullptr);
        break;
    case kRampLaunching:
        Launch(task);
        break;
    default:
        // Counting down and leaving take separate frames: from a count of 3, three frames bring it
        // to 0 and a fourth returns to running mode.
        if (w->subMode == 0)
            w->mode = kMoverRunning;
        else
            --w->subMode;
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
        break;
    }
    DrawJumpRamp(task);
}

void DrawJumpRamp(Task* task) {
    TaskWork* w = task->work;
    if (!DrawsSkipped()) {
        const OBJECT* tree = RampTree(w);
        SetLevelTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxRotateZ(nullptr, w->angle.z);
        hxRotateY(nullptr, w->angle.y);
        hxRotateX(nullptr, w->angle.x);
        if (tree != nullptr) DrawModelClip(tree->model, 1.0f);
        const RampPart& side = GetRampSide();
        DrawAt(side.model, side.offset, side.angle);
        const RampPart& roller = GetRampRoller();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, roller.offset.x, roller.offset.y, roller.offset.z);
        hxRotateZ(nullptr, roller.angle.z);
        hxRotateY(nullptr, roller.angle.y);
        hxRotateX(nullptr, roller.angle.x);
        // The spin is the last rotation applied, so the roller turns about its own X axis after
        // being placed on the ramp.
        hxRotateX(nullptr, -Degrees(w->userWord));
        DrawModelClip(roller.model, 1.0f);
        hxPopMatrix1();
        hxPopMatrix1();
    }
    // Outside the skip test, so the roller turns on even when nothing is drawn, but not during a
    // pause. At 5 degrees a call a full turn takes 72 calls, and the remainder keeps the value
    // below 360.
    if (IsGamePaused() == 0) w->userWord = static_cast<int16_t>((w->userWord + kRollerStep) % 360);
}

int32_t AddStoneLand(Task* task) {
    OBJECT* node = TakeLand(task, GetStoneLand(), kLandNodeFlags);
    if (node == nullptr) return 0;
    AddDynamicLand(kStoneLandFlags, task, node);
    return 1;
}

// A test of nearness, not of contact: player 0 must be within 23 horizontally and within sin(50
// degrees) x 23, about 17.6, in height, above or below.
bool IsPlayerOnStone(const TaskWork* work) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || work == nullptr) return false;
    const float dx = p->position.x - work->position.x, dz = p->position.z - work->position.z;
    if (dx * dx + dz * dz >= kStoneReachSq) return false;
    return std::fabs(p->position.y - work->position.y) < hxSin(kStoneSlope) * kStoneReach;
}

// Works out tilt and height from where player 0 is, then passes the pose to the land node. Without
// a player 0 the stone keeps its last pose and active flag.
void MoveRockingStone(Task* task) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    TaskWork* w = task->work;
    int32_t tx = 0, tz = 0;
    if (IsPlayerOnStone(w)) {
        // The count stops at 200, where 200 / 201 is 0, so the byte cannot wrap however long the
        // player stays.
        if (kContactSteps / (w->userByte + 1) != 0) ++w->userByte;
        w->userWord = static_cast<int16_t>(w->userWord + kContactSteps / (w->userByte + 1));
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y;
        const float dz = p->position.z - w->position.z;
        // The lean is measured from the vertical. With the player 10 across and 10 above it is 45
        // degrees, or 8192; a positive dx makes it negative, and dividing by 12 leaves -682.
        tx = Atan2Angle(std::fabs(dx), dy);
        if (dx > 0.0f) tx = -tx;
        tx /= kTiltDivisor;
        tz = Atan2Angle(std::fabs(dz), dy);
        if (dz <= 0.0f) tz = -tz;
        tz /= kTiltDivisor;
        // Bobbing needs a grounded player, while the tilt follows one who is merely near, for
        // example in a jump.
        if ((p->flags & kTaskWorkGroundMask) != 0) {
            BobPhase(task) += kBobStep;
            BobAmplitude(task) = std::fmax(BobAmplitude(task) - BobDecay(task), 0.0f);
            // The absolute value keeps the stone at or below its home height. As the amplitude
            // decays to 0 the dips shrink and it comes to rest at home.
            const float height =
                StoneHome(task) - std::fabs(hxSin(DegreesF(BobPhase(task))) * BobAmplitude(task));
            // The change in height must be stored before the position is overwritten; afterwards
            // the difference would be 0.
            if (task->motionWork != nullptr) task->motionWork->userWord.f = height - w->position.y;
            w->position.y = height;
        }
    } else {
        // Off the stone the bob is re-armed for the next visit. The stone climbs back by
        // kStoneRise a frame, capped at home, while the zero tilt targets bring it level.
        w->userByte = 0;
        w->userWord = 0;
        BobAmplitude(task) = kStoneBob;
        BobPhase(task) = 0.0f;
        BobDecay(task) = kBobDecay;
        w->position.y = std::fmin(w->position.y + kStoneRise, StoneHome(task));
    }
    // The targets are twice the values above, so the -682 example aims angle z at -1364. In steps
    // of 15 that takes 91 frames.
    w->angle.x = AdjustAngle(w->angle.x, 2 * tz, kTiltStep);
    w->angle.z = AdjustAngle(w->angle.z, 2 * tx, kTiltStep);
    FollowLand(w);
    const OBJECT* land = LandOf(w);
    const float radius = land != nullptr && land->model != nullptr ? land->model->radius : 0.0f;
    if (IsPlayerInSphere(&w->position, radius + kStoneNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void RockingStoneExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (task->work4 == nullptr) return;
    if (w->mode == kMoverSetUp) {
        task->destructor = FreeObjectLandNoCheck;
        task->display = DrawRockingStone;
        // The placed height is saved before any bob can change it, since later heights are
        // computed from it.
        StoneHome(task) = w->position.y;
        BobAmplitude(task) = kStoneBob;
        BobDecay(task) = kBobDecay;
        if (AddStoneLand(task) == 0) {
            // Without a land node the stone is removed, and its display is taken back first.
            task->display = nullptr;
            DestroyTask(task);
            return;
        }
        w->mode = kMoverRunning;
        return;
    }
    MoveRockingStone(task);
    DrawRockingStone(task);
}

void DrawRockingStone(Task* task) {
    const TaskWork* w = task->work;
    const OBJECT* land = GetStoneLand();
    if (DrawsSkipped() || IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, kStoneShown) == 0)
        return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    DrawModelClip(land->model, 1.0f);
    hxPopMatrix1();
}

// Child task of a stamper. It copies the parent's pose once, when the parent is still at its home
// height, so these boxes stay put while the parent's own box moves.
void StamperFrameCollision(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kMoverSetUp) {
        const TaskWork* parent = task->parent != nullptr ? task->parent->work : nullptr;
        if (parent != nullptr) {
            w->position = parent->position;
            w->angle = parent->angle;
        }
        CreateCollision(task, kFrameShapes, 2, kCollisionKind);
        w->mode = kMoverRunning;
    }
    if (w->collision != nullptr) RegisterCollision(w);
}

// Lays smoke along the stamper's local X axis at the lowest height it reaches. Distances 0 to 24
// in steps of 3 give nine pairs, one puff to each side; at a yaw of a quarter turn the row runs
// along Z.
void StamperSmoke(Task* task) {
    const TaskWork* w = task->work;
    const float s = hxSin(w->angle.y), c = hxCos(w->angle.y);
    const float y = StamperHome(task->work) - kStamperDrop;
    for (int32_t d = 0; d <= kSmokeReach; d += kSmokeSpacing) {
        // (d, 0, 0) turned about Y.
        const float px = static_cast<float>(d) * c, pz = -static_cast<float>(d) * s;
        const VECTOR a{w->position.x + px, y, w->position.z + pz};
        const VECTOR b{w->position.x - px, y, w->position.z - pz};
        CreateSmoke(&a, &kStill, kSmokeSize);
        CreateSmoke(&b, &kStill, kSmokeSize);
    }
}

// Steps the cycle angle, whose sine gives the drop. From 1 the angle grows by 2 a frame and
// reaches 91, the bottom, after 45 frames. It waits there, then grows by 1: the stamper is home
// again at 180 and rests there until the angle wraps.
void MoveStamper(Task* task) {
    TaskWork* w = task->work;
    int32_t c = w->userWord;
    if (c > 0 && c < kSlamEnd) {
        c += kSlamStep;
        // Resetting both here arms the wait at the bottom. They are not reset at the wrap, so the
        // next slam starts from the top without another wait.
        w->userByte = 0;
        w->subMode = 0;
    } else if (w->userByte == 0) {
        ++w->subMode;
        // True on the first frame of a wait at the bottom. Set-up puts 1 in scale z, so the wait
        // before the first slam makes no smoke or sound; the first rise step clears it.
        if (w->subMode == 1 && w->scale.z == 0.0f) {
            StamperSmoke(task);
            PlaySEFollow(kStamperSound, nullptr, 0, 0, kStamperSoundFrames, w);
        }
        if (w->subMode >= kStamperWait) w->userByte = 1;
    } else {
        w->scale.z = 0.0f;
        c += kRiseStep;
    }
    // The second half of the sine is negative and is cut to 0, which holds the stamper at home. At
    // 30 degrees it is half way down.
    w->scale.y = std::fmax(0.0f, hxSin(Degrees(c)) * kStamperDrop);
    if (c > kCycleEnd) c = 0;
    w->userWord = static_cast<int16_t>(c);
    // Computed from the saved home height each frame, so no error builds up over many cycles.
    w->position.y = StamperHome(w) - w->scale.y;
}

void StamperExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kMoverSetUp) {
        CreateChildTask(kTaskFlagTaskWork, StamperFrameCollision, task);
        CreateCollision(task, &kHeadShape, 1, kCollisionKind);
        task->destructor = FreeChildTasksStub;
        task->display = DrawStamper;
        StamperHome(w) = w->position.y;
        w->mode = kMoverRunning;
        // Marks the opening wait, so MoveStamper does not treat it as an impact.
        w->scale.z = 1.0f;
        w->userWord = 0;
        w->userByte = 0;
        w->subMode = 0;
        return;
    }
    // Moving comes before registering, so the box is registered with this frame's height. The
    // child runs last and registers the fixed boxes.
    MoveStamper(task);
    if (w->collision != nullptr) RegisterCollision(w);
    ClearObjectHitFlags(w, nullptr);
    DrawStamper(task);
    RunChildTasks(task);
}

void DrawStamper(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, kStamperShown) == 0)
        return;
    const float drop = w->scale.y;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawModelClip(GetStamperFrame(), 1.0f);
    const VECTOR head = GetStamperHeadOffset();
    hxPushCurrentMatrix();
    // The matrix already sits at home minus the drop. Adding the drop cancels that, so this model
    // stays at a fixed height while the one drawn above it moves.
    hxTranslate(nullptr, head.x, head.y + drop, head.z);
    DrawModelClip(GetStamperHead(), 1.0f);
    hxPopMatrix1();
    hxPopMatrix1();
    // The stretch along local Z grows with the drop: 0.82 at rest and 1.145 at a drop of 10.
    const float f = drop * kColumnScale + kColumnRest;
    const float home = w->user0.f;
    hxPushCurrentMatrix();
    // Placed from the home height, not the moving position, so it gets a matrix of its own. With
    // home at 100 and a drop of 10 its height is 64.05.
    hxTranslate(nullptr, w->position.x, home - kColumnBase + drop + kColumnLift, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, 1.0f, 1.0f, f);
    // The value passed is held at 1 or more, even while the model is drawn shorter than that.
    LateDrawModelClipBias(GetStamperColumn(), std::fmax(f, 1.0f));
    hxPopMatrix1();
}
