/*
 * Runs level 2's bridges: one that just hangs, two that collapse when a player reaches a trigger
 * sphere, and one that is shot down through a target. The init routines pick a plank table before
 * handing the task to the segmented-land code, and the breakable bridges then put their own exec
 * in place of the one it installed. From there subMode is the stage: whole, breaking, loose, then
 * falling, where it doubles as the frame counter until the bridge is deleted. A whole bridge uses
 * the A display and near radius, a broken one the B pair.
 */
#include "stages/thimbraybridges.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/shadow.h"
#include "content/bridgeart.h"
#include "enemies/enemy.h"
#include "enemies/hangingbridge.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/explosions.h"
#include "objects/spriteeffects.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/thimbraywhirlwind.h"
#include "task.h"

namespace {

enum : int32_t { kFirstPlankTable = 0, kSecondPlankTable = 1, kFallingPlankTable = 2 };
enum : uint8_t { kStageWhole = 0, kStageBreaking = 1, kStageLoose = 2, kStageFalling = 3 };

constexpr uint32_t kBridgeKind = 4;
constexpr float kBroadRadius = 500.0f;
constexpr int32_t kTriggerShape = 0;
constexpr uint16_t kPlayerKind = 0;
constexpr int32_t kBreakSound = 64;
constexpr int32_t kTurnPerFrame = 15;
constexpr float kDropPerFrame = 2.0f;
constexpr uint8_t kRideEndsStage = 31;
constexpr uint8_t kLastStage = 100;
constexpr int16_t kWaveTop = 200;
constexpr int32_t kCollapseDelay = 2;
constexpr int32_t kCollapseFirst = 40;
constexpr float kCollapseSpread = 0.025f;
constexpr float kSmokeSize = 4.5f;
constexpr VECTOR kSmokeOffset = {-20.0f, 5.0f, 0.0f};
constexpr VECTOR kSmokeDrift = {-2.0f, 0.0f, -0.5f};
constexpr float kDegToAngle = 65536.0f / 360.0f;

// The trigger sphere 100 along the deck and, on the long bridge, the two slopes of its far end.
const CollisionShape kTrigger = {0,  ShapeSphere, 0x70, 0x20, ShapeDamageable, {100, -20, 0},
                                 20, 0,           0,    0,    {0, 0, 0}};
// The trigger must stay first, since TriggerTouched compares against shape index 0.
const CollisionShape kLongBridgeShapes[3] = {
    kTrigger,
    {0, ShapeSlope, 0x77, 0, 0, {230, -48, 0}, 60, 5, 15, 0, {0, 0, -0x280}},
    {0, ShapeSlope, 0x77, 0, 0, {150, -38.5f, 0}, 35, 5, 15, 0, {0, 0, -0x780}},
};

// The target of "O Q408BR": a sphere that character 6's shots reach, below the deck's middle. Like the
// trigger spheres it cannot be pushed, so that a player touching it leaves the bridge where it is.
constexpr uint32_t kTargetKind = 2;
const CollisionShape kTarget = {0, ShapeSphere, 0x70, 0x21, ShapeDamageable, {100, -20, 0},
                                5, 0,           0,    0,    {0, 0, 0}};
constexpr VECTOR kTargetPoint = {100.0f, -20.0f, 0.0f};
constexpr VECTOR kTargetFoot = {100.0f, -30.0f, 0.0f};
constexpr float kTargetGroundProbe = 10.0f;
constexpr float kTargetBlastScale = 1.4f;
constexpr float kPieceDirection = 0.7f;
constexpr VECTOR kBreakPoints[2] = {{0.0f, 0.0f, 0.0f}, {70.0f, 0.0f, 0.0f}};

void UsePlankTable(Task* task, int32_t table) {
    task->work->user1.p = const_cast<BridgeDesc*>(GetThimbrayBridgeDesc(table));
}

float RandomUnit() {
    // From 0 up to but not including 1.
    return static_cast<float>(host::rand()) / 32768.0f;
}

void InitBreaking(Task* task, int32_t table, const CollisionShape* shapes, int32_t count) {
    UsePlankTable(task, table);
    if (CreateCollision(task, shapes, count, kBridgeKind) == 0) {
        DestroyTask(task);
        return;
    }
    task->work->collision->radius = kBroadRadius;
    InitSegmentedLandObject(task);
    // The installed exec is the sign of success, so it is tested before BreakingBridgeExec
    // replaces it.
    if (task->exec != SegmentedLandObjectExec) return; // refused and deleted
    task->work->subMode = kStageWhole;
    task->work->angle.z = 0;
    task->exec = BreakingBridgeExec;
}

// A player touched the trigger sphere in the last collision pass.
bool TriggerTouched(const CollisionInfo* c) {
    // Shape 0 is the trigger, so a player on one of the long bridge's slopes does not count; nor
    // do partners of another kind or free hit slots.
    if ((c->flags & CollisionHitNow) == 0) return false;
    for (int32_t i = 0; i < kCollisionHitSlots; ++i) {
        const CollisionHit& h = c->hits[i];
        if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr || h.partner->collision == nullptr)
            continue;
        if (h.ownShape == kTriggerShape && h.partner->collision->kind == kPlayerKind) return true;
    }
    return false;
}

// The frame of a broken bridge: posts and ropes, the deck's springs, the range-out test. True when the
// bridge ranged out.
bool RunLoose(Task* task) {
    // On true the caller has to return at once, without using the task again.
    DisplaySegmentedLandObjectB(task);
    UpdateSegmentedLandObject(task, BridgeNearRadiusB(task));
    return CheckRangeOutDist(task, kBridgeRangeSq) != 0;
}

void DrawBridgeTarget(const Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // The target is drawn standing on the ground below the bridge when some is found: a foot at y
    // 50 probes from 60, and ground at 47 puts it at 47. A height of -1000000 or less counts as no
    // ground, and the foot stays at its bridge point.
    VECTOR foot = BridgePoint(task, &kTargetFoot);
    ANGLE3 ground{};
    const float y = GetGroundHeight(foot.x, foot.y + kTargetGroundProbe, foot.z, &ground);
    if (y > -1000000.0f) foot.y = y;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&foot);
    if (ground.z) hxRotateZ(nullptr, ground.z);
    if (ground.x) hxRotateX(nullptr, ground.x);
    hxRotateY(nullptr, w->angle.y + 0x8000);
    DrawObject(GetThimbrayBridgeTarget());
    hxPopMatrix1();
}

// The frame of a shot-down bridge after the break: the flying pieces, the loose deck, no ride.
bool RunShotDown(Task* task) {
    RunChildTasks(task);
    if (RunLoose(task)) return true;
    // The land bit is cleared after RunLoose and again on each later frame, so the shot-down deck
    // carries nobody while it falls.
    task->work->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    return false;
}

} // namespace

void InitHangingBridge(Task* task) {
    UsePlankTable(task, kFirstPlankTable);
    InitSegmentedLandObject(task);
}

// The first table's planks and size on a deck that falls toward the trigger sphere at its far end.
void InitBreakingBridge(Task* task) {
    InitBreaking(task, kFallingPlankTable, &kTrigger, 1);
}

void InitBreakingBridge2(Task* task) {
    InitBreaking(task, kSecondPlankTable, kLongBridgeShapes, 3);
}

void InitTargetBridge(Task* task) {
    // EnemyCheckHit needs this record later; the trigger bridges do without it.
    if (InitEnemyWork(task) == nullptr) return; // the task is gone
    UsePlankTable(task, kFirstPlankTable);
    if (CreateCollision(task, &kTarget, 1, kTargetKind) == 0) {
        DestroyTask(task);
        return;
    }
    task->work->collision->radius = kBroadRadius;
    InitSegmentedLandObject(task);
    if (task->exec != SegmentedLandObjectExec) return; // refused and deleted
    task->work->subMode = kStageWhole;
    task->work->angle.z = 0;
    task->exec = TargetBridgeExec;
}

void TargetBridgeExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->subMode) {
    case kStageWhole:
        DisplaySegmentedLandObjectA(task);
        UpdateSegmentedLandObject(task, BridgeNearRadiusA(task));
        if (CheckRangeOutDist(task, kBridgeRangeSq)) return;
        // The hit frame ends here with neither target nor collision; the explosion follows on the
        // next frame.
        if (EnemyCheckHit(w, GetEnemyWork(task))) {
            w->subMode = kStageBreaking;
            task->display = DisplayBrokenBridge;
            return;
        }
        DrawBridgeTarget(task);
        RegisterCollision(w);
        return;
    case kStageBreaking: {
        const VECTOR at = BridgePoint(task, &kTargetPoint);
        CreateExplosion(at.x, at.y, at.z, kTargetBlastScale);
        // A copy with a moved position lets the target's pieces start at the target while the
        // bridge's own position stays put. It is taken before scale x and z are overwritten below,
        // so it keeps the old scale.
        TaskWork shown = *w;
        shown.position = at;
        BreakIntoPieces(&shown, GetThimbrayBridgeTargetParts(), nullptr);
        w->scale.x = kPieceDirection;
        w->scale.z = -kPieceDirection;
        for (const VECTOR& p : kBreakPoints) {
            const VECTOR point = BridgePoint(task, &p);
            BreakIntoFlyingPiecesAt(&point, 1, task);
        }
        // The deck's flying pieces were created as children just above, but they first run in the
        // loose stage, through RunShotDown.
        if (RunLoose(task)) return;
        w->subMode = kStageLoose;
        return;
    }
    case kStageLoose:
        if (RunShotDown(task)) return;
        w->subMode = kStageFalling;
        return;
    default:
        if (RunShotDown(task)) return;
        w->angle.y += kTurnPerFrame;
        w->position.y -= kDropPerFrame;
        if (++w->subMode > kLastStage) {
            // The flying pieces are children, so they are freed before the bridge goes.
            FreeChildTasks(task);
            DeleteSetObject(task);
        }
        return;
    }
}

void BreakingBridgeExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->subMode) {
    case kStageWhole: {
        DisplaySegmentedLandObjectA(task);
        UpdateSegmentedLandObject(task, BridgeNearRadiusA(task));
        if (CheckRangeOutDist(task, kBridgeRangeSq)) return;
        CollisionInfo* c = w->collision;
        if ((c->flags & CollisionHitNow) != 0) {
            const bool trigger = TriggerTouched(c);
            c->flags &= 0xFFFE;
            if (trigger) {
                w->subMode = kStageBreaking;
                task->display = DisplayBrokenBridge;
            }
        }
        RegisterCollision(w);
        return;
    }
    case kStageBreaking:
        // Runs once per bridge, as the stage moves on in the same call; a second run would throw
        // the planks again.
        CollapseBridgeWithSmoke(task);
        if (RunLoose(task)) return;
        PlaySE(kBreakSound, nullptr, 1, 0);
        w->subMode = kStageLoose;
        return;
    case kStageLoose:
        if (RunLoose(task)) return;
        w->subMode = kStageFalling;
        if (++w->angle.z > kWaveTop) w->angle.z = 0;
        return;
    // Stages 3 to 100 give 98 frames of falling, in which the bridge sinks 196 and turns 1470
    // angle units, about 8 degrees. The deck can still be ridden through stage 30, the first 28 of
    // those frames.
    default:
        if (RunLoose(task)) return;
        w->angle.y += kTurnPerFrame;
        w->position.y -= kDropPerFrame;
        if (w->subMode >= kRideEndsStage) w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
        if (++w->subMode > kLastStage) DeleteSetObject(task);
        return;
    }
}

void CollapseBridgeWithSmoke(Task* task) {
    int32_t n = 0;
    if (GetBridgeSegments(task, &n) == nullptr) return;
    // The two end segments are left out, so fewer than three segments give no pieces.
    for (int32_t c = 1; c < n - 1; ++c) {
        const int32_t off = c - kCollapseFirst;
        // The delay grows with the square of the distance from plank 40, so the collapse spreads
        // both ways from there: plank 40 waits 2, plank 60 waits 12 and plank 1 waits 40.
        const int32_t delay =
            static_cast<int32_t>(static_cast<float>(off * off) * kCollapseSpread) + kCollapseDelay;
        // The vertical part runs from -1.5 up to 0.5, so a plank can start upward or downward; the
        // spins stay within 7.5 and 2.5 degrees either way.
        const VECTOR velocity{-0.2f, RandomUnit() * 2.0f - 1.5f, -0.2f};
        const int32_t spinX = static_cast<int32_t>((RandomUnit() * 15.0f - 7.5f) * kDegToAngle);
        const int32_t spinY = static_cast<int32_t>((RandomUnit() * 5.0f - 2.5f) * kDegToAngle);
        CreateBridgePlankPiece(task, c, delay, &velocity, spinX, spinY);
        const VECTOR at = BridgePlankPoint(task, c);
        const VECTOR puff{at.x + kSmokeOffset.x, at.y + kSmokeOffset.y, at.z + kSmokeOffset.z};
        // The puffs for the whole deck are made in this one call, whatever a plank's delay.
        CreateSmoke(&puff, &kSmokeDrift, kSmokeSize);
    }
}

void DisplayBrokenBridge(Task* task) {
    DisplaySegmentedLandObjectB(task);
}

// 0 is whole, 1 breaking, 2 loose and 3 to 100 falling, so a caller can also read how far the fall
// has gone.
int32_t GetBridgeBreakStage(const Task* task) {
    return task->work->subMode;
}
