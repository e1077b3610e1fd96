#include "stages/pompellplatforms.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "content/pompellart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/gameutil.h"
#include "player/charservices.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kPlatformKind = 4;
constexpr uint8_t kPush = 112;
constexpr uint8_t kDamage = 0xE0;
constexpr uint16_t kNearFlag = kTaskWorkLandActive;
constexpr float kJumpTargetRadius = 10.0f;
enum : uint8_t { kPlatformSetup = 0, kPlatformRunning = 1 };

// The motion record's words in each player's block of the third work record.
enum : int32_t { kMotionCallback = 0, kMotionTurnX = 1, kMotionTurnY = 2, kMotionTurnZ = 3, kMotionMove = 4 };

struct PlatformKind {
    int32_t art;
    uint32_t landFlags;
    bool hasShape;
    CollisionShape shape;
    float radius;
    float nearDistance;
    float rangeOut; // 0: the default test
};
// Rows are picked by the art constants, so their order must follow the values of those constants.
// The near distance is a plain distance that UpdatePlatformNear squares. The last row has no
// shape, so that platform has no collision and can never report a rider.
const PlatformKind kKinds[4] = {
    {PompellRoof, 0x38000000u, true,
     CollisionShape{
         0, ShapeCylinder, kPush, kDamage, 0x2000, {0.0f, 76.5f, 0.0f}, 50.0f, 76.5f, 0.0f, 0.0f, {0, 0, 0}},
     186.6f, 186.6f, 1020100.0f},
    {PompellFloat, 0x58000000u, true,
     CollisionShape{
         0, ShapeSphere, kPush, kDamage, 0x382000, {0.0f, 0.0f, 0.0f}, 20.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
     20.0f, 40.0f, 0.0f},
    {PompellFlyer, 0x48000000u, true,
     CollisionShape{
         0, ShapeSphere, kPush, kDamage, 0x382000, {0.0f, 0.0f, 0.0f}, 30.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
     30.0f, 40.0f, 0.0f},
    {PompellFoothold, 0x40000000u, false, CollisionShape{}, 0.0f, 54.77f, 1020100.0f},
};

// Float tilts: 10 degrees either way, returning by one degree a frame.
constexpr int32_t kTiltLimit = 1820, kTiltLimitLow = 63715, kTiltReturn = 182;
// Flyer: the sink and rise per frame, the depth beyond its first parameter.
constexpr float kSink = 0.2f, kRise = 0.1f, kDepthBase = 3.0f;

// A true result means the exec must return at once without touching the work again.
bool RangedOut(Task* task, const PlatformKind& k) {
    return k.rangeOut > 0.0f ? CheckRangeOutDist(task, k.rangeOut) != 0 : CheckRangeOut(task) != 0;
}

// Set-up shared by the four: the tree's land node, the collision, the destructor.
bool Setup(Task* task, const PlatformKind& k) {
    TaskWork* w = task->work;
    // Set before the land node is made, so that there is no moment at which a node exists without
    // the function that frees it.
    task->destructor = FreePlatformLand;
    if (k.hasShape && CreateCollision(task, &k.shape, 1, kPlatformKind) != 0)
        SetCollisionRadius(w->collision, k.radius);
    // Without a land node the platform is of no use: the set object is deleted and the caller must
    // return. The mode changes only after success.
    if (AttachPlatformLand(task, GetPompellPlatform(k.art), k.landFlags) == 0) {
        DeleteSetObject(task);
        return false;
    }
    w->mode = kPlatformRunning;
    return true;
}

void DrawTree(const TaskWork* w, int32_t art, bool yOnly) {
    if (DrawsSkipped()) return;
    const OBJECT* tree = GetPompellPlatform(art);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (!yOnly && w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (!yOnly && w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModelClip(tree->model, 1.0f);
    hxPopMatrix1();
}

int32_t Degrees(float d) {
    return static_cast<int32_t>(d * 65536.0f / 360.0f);
}

// Keeps a tilt within the limits on a 16-bit circle, where small negative tilts are large numbers.
// 1842 becomes 1820; -32 reads as 65504 and stays; 63712 lies past the negative limit and becomes
// 63715.
int32_t Tilt16(int32_t v) {
    v &= 0xFFFF;
    if (v > kTiltLimit && v < 0x8000) return kTiltLimit;
    if (v > 0x8000 && v < kTiltLimitLow) return kTiltLimitLow;
    return v;
}

// The raft's tilt step for an offset of the rider from its centre (the sign is the x tilt's; the z
// tilt takes it reversed), or 0 with `home` set when it returns toward level.
int32_t TiltStep(float o, bool* home) {
    *home = false;
    if (o > -20.0f && o < -10.0f) return 32;
    if (o < -5.0f) return 16;
    // Within 5 units of the centre the rider causes no tilt and the raft levels itself instead.
    if (o < 5.0f) {
        *home = true;
        return 0;
    }
    if (o < 10.0f) return -16;
    if (o < 20.0f) return -32;
    return 0;
}

// Example: a rider 12 units toward +x gives step -32, so the z tilt goes 0, -32, -64 and meets its
// limit in the 57th frame. For the x tilt the sign is -1 and the same offset along z tilts by +32.
int32_t ApplyTilt(int32_t tilt, float offset, int32_t sign) {
    bool home = false;
    const int32_t step = TiltStep(offset, &home);
    return home ? AdjustAngle(tilt, 0, 16) : tilt + sign * step;
}

} // namespace

// The node borrows the tree's model, child and sibling pointers and owns only its pose, so the
// tree must outlive it. Returns 0 with nothing kept when either the node or the tree is missing.
int32_t AttachPlatformLand(Task* task, const OBJECT* tree, uint32_t landFlags) {
    OBJECT* land = AllocDynamicLand();
    if (land == nullptr || tree == nullptr) {
        if (land != nullptr) FreeDynamicLand(land);
        return 0;
    }
    land->flags = tree->flags & ~3u;
    land->model = tree->model;
    land->child = tree->child;
    land->sibling = tree->sibling;
    land->scl = {1.0f, 1.0f, 1.0f};
    // Order matters: RefreshPlatformLand finds the node through user0, and the node should have
    // its pose before it joins the land list.
    task->work->user0.p = land;
    RefreshPlatformLand(task);
    AddDynamicLand(landFlags, task, land);
    return 1;
}

// To be called after the task moves; until then the node keeps its old place and the ground under
// the player does not follow.
void RefreshPlatformLand(Task* task) {
    auto* land = static_cast<OBJECT*>(task->work->user0.p);
    if (land == nullptr) return;
    land->pos = task->work->position;
    land->ang = task->work->angle;
}

void FreePlatformLand(Task* task) {
    auto* land = static_cast<OBJECT*>(task->work->user0.p);
    if (land == nullptr) return;
    // Taken off the list before it is freed, so the list never holds a freed node. Clearing user0
    // makes a second call do nothing.
    RemoveDynamicLand(task, land);
    FreeDynamicLand(land);
    task->work->user0.p = nullptr;
}

// Gives the index of the player who touches the platform and is on the ground, or -1. One rider at
// most is reported, even if both players are aboard.
int32_t PlatformRider(Task* task) {
    TaskWork* w = task->work;
    if (w->collision == nullptr) return -1;
    const TaskWork* p = GetHitPlayerWork(w);
    if (p == nullptr || (p->flags & kTaskWorkGroundMask) == 0) return -1;
    for (int32_t n = 0; n < 2; ++n)
        if (PlayerTaskWorks[n] == p) return n;
    return -1;
}

void UpdatePlatformNear(Task* task, const VECTOR& point, float distance) {
    TaskWork* w = task->work;
    if (GetPlayersInRangeMask(&point, distance * distance) != 0)
        w->flags |= kNearFlag;
    else
        w->flags &= static_cast<uint16_t>(~kNearFlag);
}

// Writes how far player n is to be turned and moved with the platform. An index outside 0 and 1,
// such as the -1 for no rider, is ignored.
void SetPlatformMotion(Task* task, int32_t n, int32_t angleY, const VECTOR& displacement) {
    if (task->work3 == nullptr || n < 0 || n > 1) return;
    TaskWord* r = task->work3->block[n].words;
    r[kMotionCallback].p = nullptr;
    r[kMotionTurnX].i = 0;
    r[kMotionTurnY].i = angleY;
    r[kMotionTurnZ].i = 0;
    r[kMotionMove].f = displacement.x;
    r[kMotionMove + 1].f = displacement.y;
    r[kMotionMove + 2].f = displacement.z;
}

void RoofExec(Task* task) {
    const PlatformKind& k = kKinds[PompellRoof];
    if (RangedOut(task, k)) return;
    TaskWork* w = task->work;
    if (w->mode == kPlatformSetup && !Setup(task, k)) return;
    // Done before the turn below, so the land node holds the angle from the end of the last frame.
    RefreshPlatformLand(task);
    UpdatePlatformNear(task, w->position, k.nearDistance);
    // Scale x is the turn in degrees per frame: 1 gives 182 units, the fraction being cut off.
    const int32_t d = Degrees(w->scale.x);
    w->angle.y = (w->angle.y + d) & 0xFFFF;
    const int32_t n = PlatformRider(task);
    if (n >= 0) {
        const TaskWork* p = PlayerTaskWorks[n];
        const float ox = p->position.x - w->position.x, oz = p->position.z - w->position.z;
        const float s = hxSin(d), c = hxCos(d);
        // The rider's move is his offset from the centre less that offset turned by d. At one
        // degree a frame and 100 units out on +x it is about (0.015, 0, -1.745), so he keeps his
        // place on the roof.
        const float tx = ox * c - oz * s, tz = ox * s + oz * c;
        SetPlatformMotion(task, n, -d, {ox - tx, 0.0f, oz - tz});
    }
    RegisterCollision(w);
    DrawTree(w, k.art, true);
}

void FloatExec(Task* task) {
    const PlatformKind& k = kKinds[PompellFloat];
    if (RangedOut(task, k)) return;
    TaskWork* w = task->work;
    if (w->mode == kPlatformSetup && !Setup(task, k)) return;
    // The rider is read from the collision hits, so this must come before ClearCollisionHits
    // further down.
    const int32_t n = PlatformRider(task);
    if (n >= 0) {
        const TaskWork* p = PlayerTaskWorks[n];
        w->angle.z = Tilt16(ApplyTilt(w->angle.z, p->position.x - w->position.x, 1));
        w->angle.x = Tilt16(ApplyTilt(w->angle.x, p->position.z - w->position.z, -1));
    } else {
        w->angle.z = AdjustAngle(w->angle.z, 0, kTiltReturn);
        w->angle.x = AdjustAngle(w->angle.x, 0, kTiltReturn);
    }
    RefreshPlatformLand(task);
    UpdatePlatformNear(task, w->position, k.nearDistance);
    RegisterCollision(w);
    ClearCollisionHits(w);
    DrawTree(w, k.art, false);
    AddPlayerJumpTarget(w->position.x, w->position.y, w->position.z, kJumpTargetRadius);
}

void FlyerExec(Task* task) {
    const PlatformKind& k = kKinds[PompellFlyer];
    if (RangedOut(task, k)) return;
    TaskWork* w = task->work;
    // The rest height and the depth it may sink to, kept in the work's spare words.
    float& rest = w->user1.f;
    if (w->mode == kPlatformSetup) {
        if (!Setup(task, k)) return;
        rest = w->position.y;
        // Scale x 7 gives a depth of 10, reached after about 50 frames of sinking.
        w->scale.y = w->scale.x + kDepthBase;
    }
    const float depth = w->scale.y;
    const int32_t n = PlatformRider(task);
    if (n >= 0) {
        // The rider gets the same step down as the platform, in the same frame, so the two do not
        // part.
        if (rest - w->position.y < depth) {
            w->position.y -= kSink;
            SetPlatformMotion(task, n, 0, {0.0f, -kSink, 0.0f});
        }
    } else {
        // Rises at half the sinking speed; the minimum stops it exactly at the rest height instead
        // of a fraction above.
        if (w->position.y < rest) w->position.y = std::fmin(w->position.y + kRise, rest);
        // With nobody aboard both records are zeroed, or the last step down would stay in them.
        for (int32_t p = 0; p < 2; ++p)
            SetPlatformMotion(task, p, 0, {0.0f, 0.0f, 0.0f});
    }
    RefreshPlatformLand(task);
    UpdatePlatformNear(task, w->position, k.nearDistance);
    RegisterCollision(w);
    ClearCollisionHits(w);
    DrawTree(w, k.art, false);
    AddPlayerJumpTarget(w->position.x, w->position.y, w->position.z, kJumpTargetRadius);
}

void FootholdExec(Task* task) {
    const PlatformKind& k = kKinds[PompellFoothold];
    if (RangedOut(task, k)) return;
    TaskWork* w = task->work;
    if (w->mode == kPlatformSetup && !Setup(task, k)) return;
    // This kind never moves itself, but the refresh still passes on any change made to its
    // position or angle from elsewhere.
    RefreshPlatformLand(task);
    UpdatePlatformNear(task, w->position, k.nearDistance);
    DrawTree(w, k.art, false);
}
