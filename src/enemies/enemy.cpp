/*
 * Gives enemies a work record and the steps they share: land collision, searching and turning to a
 * player, hits, breaking apart and the lock-on marker. InitEnemyWork comes first, since the
 * movement and hit steps take its EnemyWork. One land probe is stored in that record, and the
 * ceiling, ground and wall checks then correct position and speed from it. The angle calls leave
 * wantedAngle in the record for the turn that follows. A marker and its target point at each
 * other, so whichever goes first has to undo the link.
 */
#include "enemies/enemy.h"

#include "Advertise/gamestatus.h"
#include "Advertise/hud.h"
#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/hitquery.h"
#include "collision/shadow.h"
#include "fenwold/debugtext.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/effects.h"
#include "objects/itembox.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/q408shots.h"
#include "player/q408weapon.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "vibration.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <new>

namespace {

// Defaults of a new record.
constexpr uint16_t kInitialFlags = EnemyCanBounce | EnemyLedgeFree;
constexpr VECTOR kProbeOffset = {0.0f, 5.0f, 0.0f};
constexpr float kHeadHeight = 10.0f;
constexpr float kWallRadius = 15.0f;
constexpr float kFootOffset = -1.0f;
constexpr float kStepDown = 50.0f;
constexpr float kWallRestitution = 0.7f;
constexpr float kGroundBounce = 0.9f;
constexpr float kLandingFriction = 0.8f;
constexpr float kFamilyFloat = 0.1f;
// A full turn is 65536, so this turns an enemy about 5.6 degrees at a wall; the 256 of kTurnStep
// is about 1.4 degrees a call.
constexpr int32_t kWallTurn = 1024;
constexpr int32_t kTurnStep = 256;
// About 80 degrees to either side of the heading: 80 * 65536 / 360 = 14563.
constexpr int32_t kViewHalfAngle = 14563;
// Search ranges are squared, to be compared with DistSq without a root: 22500 is 150 units and the
// 1225 below is 35. A record that overrides them needs squared values too.
constexpr float kSearchRange = 22500.0f;
constexpr float kNearRange = 1225.0f;

// Land probe sides.
enum : int32_t {
    // These values index probe.side. EnemyCheckWalls also reads the lowest bit as the direction,
    // so the minus sides must stay even and the plus sides odd.
    kSideMinusX = 0,
    kSidePlusX = 1,
    kSideGround = 2,
    kSideCeiling = 3,
    kSideMinusZ = 4,
    kSidePlusZ = 5
};

// Correcting a share of the overlap eases a body out over several frames instead of snapping it:
// with nothing else moving it, an overlap of 10 shrinks to 7, then to 4.9.
constexpr float kSettle = 0.3f;      // share of an overlap with the ground or ceiling corrected a frame
constexpr float kWallPush = 0.35f;   // share of a wall overlap corrected a frame
constexpr float kLedgeBack = 0.4f;   // share of the speed stepped back at a ledge
constexpr float kFacingWall = -0.5f; // a wall's normal faces the probe beyond this
constexpr int32_t kTiltStep = 128;   // slope tilt per frame
constexpr float kShadowLift = 0.2f;  // the shadow above the ground
constexpr float kShadowAlpha = -0.05f;
constexpr float kShadowShrink = 0.03f;
constexpr float kDrag = 0.03f;

constexpr float kSpringDamping = -0.2f;
constexpr float kSpringStiffness = 0.32f;
constexpr float kSquashMin = 0.3f;
constexpr float kSquashMax = 1.7f;
constexpr float kHitSquash = 0.35f;
constexpr float kKnockUpSpeed = 0.7f;
constexpr int32_t kHitBonus = 10;
constexpr float kBounceSpeed = 2.0f;
constexpr int32_t kShortestRumble = 1;

constexpr float kScreenWidth = 640.0f;
constexpr float kScreenHeight = 400.0f;

constexpr float kAngleScale = 65536.0f / 6.283184f;
constexpr int32_t kQuarterTurn = 0x4000;

// A point near a player, in the camera's frame.
constexpr VECTOR kNearPlayerOffsets[4] = {
    {40.0f, 0.0f, -20.0f}, {20.0f, 0.0f, -40.0f}, {-20.0f, 0.0f, -40.0f}, {-40.0f, 0.0f, -20.0f}};

// The result runs from 0 to just under 1 as long as host::rand() gives 0 to 32767. Callers
// subtract 0.5 where they need both signs.
float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

int32_t DegreesToAngle(float degrees) {
    return static_cast<int32_t>(degrees * 65536.0f / 360.0f);
}

float DistSq(const VECTOR& a, const VECTOR& b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}

// The heading from one point toward another.
int32_t DirectionTo(const VECTOR& from, const VECTOR& to) {
    // The quarter turn makes heading 0 point along +X: a target straight along +X gives 16384 -
    // 16384 = 0, one along +Z gives 0 - 16384 = -16384. The result may be negative, so compare
    // headings through DiffAngleAbs.
    return static_cast<int32_t>(std::atan2(to.x - from.x, to.z - from.z) * kAngleScale) - kQuarterTurn;
}

// The wanted angle toward the point and its difference from the heading.
int32_t AngleDiffTo(const TaskWork* work, EnemyWork* ew, const VECTOR& point) {
    // Kept in the record because Turn reads it afterwards; asking for an angle difference
    // therefore also changes where the next turn goes.
    ew->wantedAngle = DirectionTo(work->position, point);
    return DiffAngleAbs(ew->wantedAngle, work->angle.y);
}

// The callers compute diff as the argument, which sets wantedAngle before this body runs. The
// value returned is thus the difference before this frame's step, not what is left after it.
int32_t Turn(TaskWork* work, const EnemyWork* ew, int32_t diff) {
    work->angle.y = AdjustAngle(work->angle.y, ew->wantedAngle, ew->turnStep);
    return diff;
}

// The line is the caller's, so the debug text shows which query found no player. An index outside
// 0 to 1 is treated like an empty slot.
const TaskWork* PlayerOf(int32_t n, int line) {
    const TaskWork* p = (n >= 0 && n < 2) ? PlayerTaskWorks[n] : nullptr;
    if (p == nullptr) DebugPrintf("%s %d:playertwp=0\n", __FILE__, line);
    return p;
}

void RotateIf(MATRIX* (*rotate)(MATRIX*, int32_t), int32_t angle) {
    // Only the low 16 bits turn anything: 0x10000 is a whole turn and is skipped just like 0.
    if (angle & 0xFFFF) rotate(nullptr, angle);
}

void DrawShadowOf(const TaskWork* work, const EnemyWork* ew) {
    if (!(ew->flags & EnemyShadow) || DrawsSkipped()) return;
    // Uses the result of the last EnemyProbeLand, so the probe must have run before the shadow can
    // be placed on the ground.
    const LandProbeHit& g = ew->probe.side[kSideGround];
    if (!g.hit) return;
    const float foot = ew->probe.point.y + ew->footOffset;
    // The shadow shrinks with height above the ground: at 100 units the divisor is 100 * 0.03 + 1
    // = 4, a quarter of the full size. The depth scale below does not shrink.
    const float s = ew->shadowSize / (std::fabs(foot - g.coordinate) * kShadowShrink + 1.0f);
    const float depth = ew->shadowSize * ew->shadowDepth;
    SetCommonTexList();
    SetMaterialARGB(kShadowAlpha, 0.0f, 0.0f, 0.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, work->position.x, g.coordinate + kShadowLift, work->position.z);
    RotateIf(hxRotateZ, g.angleZ);
    RotateIf(hxRotateX, g.angleX);
    RotateIf(hxRotateY, work->angle.y);
    hxScale(nullptr, s, s, depth);
    // The clip radius takes the larger scale, because depth can exceed s once the enemy is high
    // up.
    LateDrawModelClip(DropShadowObject.model, 0, s > depth ? s : depth);
    hxPopMatrix1();
    ResetMaterialColor();
}

} // namespace

// The record ------------------------------------------------------------------------------------------

EnemyWork* InitEnemyWork(Task* task) {
    if (task == nullptr) return nullptr;
    void* memory = GameCalloc(1, sizeof(EnemyWork));
    // The task is already destroyed when this returns null, so the caller must stop at once and
    // not touch the task again.
    if (memory == nullptr) {
        DestroyTask(task);
        return nullptr;
    }
    auto* ew = new (memory) EnemyWork{};
    // The slot holds one record: a MotionWork made with the task gives way to it.
    GameFree(task->motionWork);
    task->enemyWork = ew;
    // GetEnemyWork trusts this kind before handing out the pointer, so it has to be set together
    // with the record.
    task->secondWorkKind = kSecondWorkEnemy;
    ew->flags = kInitialFlags;
    // Home is taken from the current position, so place the task before calling this, or call
    // EnemySetHomePosition afterwards.
    if (task->work != nullptr) ew->home = task->work->position;
    ew->probeOffset = kProbeOffset;
    ew->headHeight = kHeadHeight;
    ew->wallRadius = kWallRadius;
    ew->footOffset = kFootOffset;
    ew->stepDown = kStepDown;
    ew->wallRestitution = kWallRestitution;
    ew->groundBounce = kGroundBounce;
    ew->landingFriction = kLandingFriction;
    ew->familyFloat = kFamilyFloat;
    ew->wallTurn = kWallTurn;
    ew->turnStep = kTurnStep;
    ew->viewHalfAngle = kViewHalfAngle;
    ew->searchRange = kSearchRange;
    ew->nearRange = kNearRange;
    return ew;
}

EnemyWork* GetEnemyWork(const Task* task) {
    if (task == nullptr || task->secondWorkKind != kSecondWorkEnemy) return nullptr;
    return task->enemyWork;
}

Task* GetObjectLinkPtr(const Task* task) {
    if (task == nullptr || task->work == nullptr) return nullptr;
    return static_cast<Task*>(task->work->user1.p);
}

void EnemySetHomePosition(const TaskWork* work, EnemyWork* ew) {
    ew->home = work->position;
}

// Call this before moving the enemy: EnemyCheckGround returns to the saved position when a ledge
// keeper steps over a drop, and a stale one would throw it back further.
void EnemySaveLastPosition(const TaskWork* work, EnemyWork* ew) {
    ew->lastPosition = work->position;
}

void EnemyRestoreLastPosition(TaskWork* work, const EnemyWork* ew) {
    work->position = ew->lastPosition;
}

// Land collision --------------------------------------------------------------------------------------

void EnemyProbeLand(TaskWork* work, EnemyWork* ew) {
    VECTOR offset = ew->probeOffset;
    // The offset turns with the body, so a tilted enemy probes from the same spot on itself. With
    // no angle set, the plain offset is already right and the matrix work is skipped.
    if ((work->angle.x | work->angle.y | work->angle.z) & 0xFFFF) {
        hxPushCurrentMatrix();
        hxUnitMatrix(nullptr);
        RotateIf(hxRotateY, work->angle.y);
        RotateIf(hxRotateX, work->angle.x);
        RotateIf(hxRotateZ, work->angle.z);
        hxTransformVector(nullptr, &ew->probeOffset, &offset);
        hxPopMatrix1();
    }
    ew->probe.point = {work->position.x + offset.x, work->position.y + offset.y, work->position.z + offset.z};
    if (!(ew->flags & EnemyProbeEx)) {
        ProbeLandAround(&ew->probe);
        return;
    }
    // The flag reflects the latest extended probe only, so it is cleared on a miss as well as set
    // on a hit.
    if (ProbeLandAroundEx(&ew->probe))
        ew->flags |= EnemyProbeExLand;
    else
        ew->flags &= static_cast<uint16_t>(~EnemyProbeExLand);
}

void EnemyCheckCeiling(TaskWork* work, EnemyWork* ew) {
    ew->flags &= static_cast<uint16_t>(~EnemyCeiling);
    const float top = ew->probe.point.y + ew->headHeight;
    const float ceiling = ew->probe.side[kSideCeiling].coordinate;
    // With the probe at 20, a head height of 10 and a ceiling at 28, the top is 30 and the overlap
    // 2, so the body moves down 0.6 this frame.
    if (ceiling >= top) return;
    ew->speed.y = 0.0f;
    work->position.y -= kSettle * (top - ceiling);
    ew->flags |= EnemyCeiling;
}

void EnemyCheckGround(TaskWork* work, EnemyWork* ew) {
    const LandProbeHit& g = ew->probe.side[kSideGround];
    const float foot = ew->probe.point.y + ew->footOffset;
    // Ground counts for a ledge keeper while it lies no deeper than stepDown under the foot: with
    // the foot at 100 and a step of 50, ground at 60 will do and ground at 40 is a drop.
    const bool ground = g.hit != 0 && g.coordinate >= foot - ew->stepDown;
    // EnemyLedgeFree suspends the ledge rule. A new record starts with it, so an enemy placed in
    // the air can fall to its first landing, which clears the flag and puts the rule into force.
    if (!(ew->flags & EnemyKeepLedge) || (ew->flags & EnemyLedgeFree) || ground) {
        ew->flags &= static_cast<uint16_t>(~EnemyOnGround);
        if (g.coordinate > foot) {
            // Landing at -2 leaves 1.8 upward, and the sideways speed drops to 0.8 of itself on
            // each frame the foot is below the ground.
            ew->speed.y = -ew->groundBounce * ew->speed.y;
            ew->speed.x *= ew->landingFriction;
            ew->speed.z *= ew->landingFriction;
            work->position.y += kSettle * (g.coordinate - foot);
            if (ew->flags & EnemyTiltToSlope) {
                work->angle.x = AdjustAngle(work->angle.x, g.angleX, kTiltStep);
                work->angle.z = AdjustAngle(work->angle.z, g.angleZ, kTiltStep);
            }
            ew->flags = static_cast<uint16_t>((ew->flags & ~EnemyLedgeFree) | EnemyOnGround);
        }
    } else {
        // A ledge keeper over a deeper drop (or over nothing) steps back and stops.
        EnemyRestoreLastPosition(work, ew);
        // Setting EnemyLedgeFree sends the next frame through the ordinary branch, so the enemy is
        // not held at the saved position; touching ground clears it again.
        ew->flags |= EnemyOnGround | EnemyLedgeFree;
        // Must come before the speed is cleared below, since the extra step back is taken against
        // the speed that led over the edge.
        work->position.x -= kLedgeBack * ew->speed.x;
        work->position.z -= kLedgeBack * ew->speed.z;
        ew->speed = {0.0f, 0.0f, 0.0f};
    }
    // The shadow is drawn from here in running frames, after the ground correction but before the
    // walls push the body; DrawEnemyShadow covers the paused ones.
    DrawShadowOf(work, ew);
}

void EnemyCheckWalls(TaskWork* work, EnemyWork* ew) {
    ew->flags &= static_cast<uint16_t>(~EnemyWall);
    static constexpr int32_t kSides[4] = {kSideMinusX, kSidePlusX, kSideMinusZ, kSidePlusZ};
    const VECTOR& p = ew->probe.point;
    for (int32_t side : kSides) {
        const LandProbeHit& h = ew->probe.side[side];
        if (!h.hit) continue;
        const bool alongX = side == kSideMinusX || side == kSidePlusX;
        const float sign = (side & 1) ? 1.0f : -1.0f; // the probe's direction on its axis
        const float facing = (alongX ? h.normal.x : h.normal.z) * sign;
        // A wall stopping the +X probe has a normal near -X, so facing is near -1 and it counts. A
        // floor or gentle slope has a small sideways normal, gives a value near 0 and is left to
        // the ground check.
        if (facing >= kFacingWall) continue;
        const VECTOR& n = h.normal;
        // Distance from the wall along its normal: probe at x 0, wall at x 10, normal -1 gives -1
        // * (0 - 10) = 10. With a radius of 15 the overlap is 5, and the body is pushed 5 * 0.35 =
        // 1.75 back.
        const float d = alongX ? n.x * (p.x - h.coordinate) : n.z * (p.z - h.coordinate);
        const float overlap = ew->wallRadius - d;
        if (overlap <= 0.0f) continue;
        work->position.x += n.x * overlap * kWallPush;
        work->position.z += n.z * overlap * kWallPush;
        ew->flags |= EnemyWall;
        VECTOR& s = ew->speed;
        // Already moving along or away from the wall: the push and the flag stand, but reflecting
        // now would send the enemy back into it.
        if (s.x * n.x + s.y * n.y + s.z * n.z >= 0.0f) continue;
        const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        const VECTOR u = len > 0.0f ? VECTOR{n.x / len, n.y / len, n.z / len} : VECTOR{1.0f, 0.0f, 0.0f};
        // Twice the speed into the wall, scaled by the restitution. Running at +X speed 2 into a
        // normal of -1 gives k = 2.8 and a new speed of -0.8, so at 0.7 the rebound keeps 0.4 of
        // the speed.
        const float k = -2.0f * (s.x * u.x + s.y * u.y + s.z * u.z) * ew->wallRestitution;
        s = {s.x + u.x * k, s.y + u.y * k, s.z + u.z * k};
        // The sign tells which way the enemy slides along the wall and so which way the body
        // turns. The part of the speed along the normal cancels out, so using the reflected speed
        // makes no difference.
        const float crossY = u.z * s.x - u.x * s.z;
        work->angle.y += crossY > 0.0f ? -ew->wallTurn : ew->wallTurn;
    }
}

void EnemyLandCollision(TaskWork* work, EnemyWork* ew) {
    // The three checks read the stored probe and do not probe again, so this has to run first and
    // after the frame's movement.
    EnemyProbeLand(work, ew);
    EnemyCheckCeiling(work, ew);
    EnemyCheckGround(work, ew);
    EnemyCheckWalls(work, ew);
}

void EnemyRunLandCollision(TaskWork* work, EnemyWork* ew) {
    EnemyLandCollision(work, ew);
}

// Search, points and turning -----------------------------------------------------------------------------

int32_t EnemySearchPlayer(const TaskWork* work, const EnemyWork* ew) {
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        const float d = DistSq(p->position, work->position);
        if (d >= ew->searchRange) continue;
        const int32_t diff = DiffAngleAbs(DirectionTo(work->position, p->position), work->angle.y);
        // Within nearRange a player is noticed even from behind; farther out, up to searchRange,
        // it must also be inside the view angle.
        if (diff < ew->viewHalfAngle || d < ew->nearRange) return 1;
    }
    return 0;
}

float EnemyTargetDistSq(const TaskWork* work, const EnemyWork* ew) {
    return DistSq(work->position, ew->target);
}

float EnemyHomeDistSq(const TaskWork* work, const EnemyWork* ew) {
    return DistSq(work->position, ew->home);
}

float EnemyHomeDistance(const TaskWork* work, const EnemyWork* ew) {
    return std::sqrt(EnemyHomeDistSq(work, ew));
}

float EnemyPlayerDistSq(const TaskWork* work, int32_t n) {
    const TaskWork* p = PlayerOf(n, __LINE__);
    // A missing player gives 0, which a range test reads as being right on top of it. Check that
    // the player exists where that matters.
    return p != nullptr ? DistSq(work->position, p->position) : 0.0f;
}

int32_t EnemyTargetAngleDiff(const TaskWork* work, EnemyWork* ew) {
    return AngleDiffTo(work, ew, ew->target);
}

int32_t EnemyHomeAngleDiff(const TaskWork* work, EnemyWork* ew) {
    return AngleDiffTo(work, ew, ew->home);
}

int32_t EnemyPlayerAngleDiff(const TaskWork* work, EnemyWork* ew, int32_t n) {
    const TaskWork* p = PlayerOf(n, __LINE__);
    // Without a player wantedAngle keeps its earlier value, so EnemyTurnToPlayer then goes on
    // turning toward the last heading asked for and returns 0.
    return p != nullptr ? AngleDiffTo(work, ew, p->position) : 0;
}

int32_t EnemyTurnToTarget(TaskWork* work, EnemyWork* ew) {
    return Turn(work, ew, EnemyTargetAngleDiff(work, ew));
}

int32_t EnemyTurnToHome(TaskWork* work, EnemyWork* ew) {
    return Turn(work, ew, EnemyHomeAngleDiff(work, ew));
}

int32_t EnemyTurnToPlayer(TaskWork* work, EnemyWork* ew, int32_t n) {
    return Turn(work, ew, EnemyPlayerAngleDiff(work, ew, n));
}

void EnemySetTargetNearPlayer(const TaskWork*, EnemyWork* ew, int32_t n, int32_t index) {
    // The mask lets callers pass any counter: index 5 picks entry 1. The points lie around the
    // player as the camera sees it, so they are turned by the camera's heading below.
    const VECTOR& o = kNearPlayerOffsets[index & 3];
    const int32_t a = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
    VECTOR turned = o;
    hxPushCurrentMatrix();
    hxUnitMatrix(nullptr);
    RotateIf(hxRotateY, a);
    hxTransformVector(nullptr, &o, &turned);
    hxPopMatrix1();
    const TaskWork* p = PlayerOf(n, __LINE__);
    // Without a player the target is left as the bare offset, measured from the world's origin;
    // the line below replaces it when there is one.
    ew->target = turned;
    if (p == nullptr) return;
    ew->target = {p->position.x + turned.x, p->position.y + turned.y, p->position.z + turned.z};
}

int32_t IsEnemyOnScreen(const VECTOR* point) {
    VECTOR2 s = {};
    hxProjectScreen(nullptr, point, &s);
    // The projection gives the game area's pixels; the test reads the 640 x 480 layout.
    const float x = s.x / RenderScreenScaleX(), y = s.y / RenderScreenScaleY();
    // The edges count as inside. The lower limit is 400, so a point at row 420 of the layout is
    // already off screen.
    return x >= 0.0f && x <= kScreenWidth && y >= 0.0f && y <= kScreenHeight ? 1 : 0;
}

// Hits --------------------------------------------------------------------------------------------------

void EnemySquashSpring(TaskWork* work, EnemyWork* ew) {
    // A damped spring that pulls scale.y back to 1. After a hit at rest the speed goes 0.35 - 0.07
    // = 0.28, giving a height of 1.28 and a width of 0.72. Call it once a frame, or the wobble
    // runs at another pace.
    ew->squashSpeed += kSpringDamping * ew->squashSpeed - kSpringStiffness * (work->scale.y - 1.0f);
    float y = work->scale.y + ew->squashSpeed;
    // The limits are symmetric around 1, so the width 2 - y also stays within 0.3 to 1.7 and
    // cannot reach zero or flip the model.
    y = y < kSquashMin ? kSquashMin : (y > kSquashMax ? kSquashMax : y);
    work->scale.y = y;
    work->scale.x = 2.0f - y;
}

int32_t EnemyCheckHit(TaskWork* work, EnemyWork* ew) {
    // An item explosion counts as a hit for the caller, but gives no squash, bonus or
    // EnemyFlagHit.
    if (!(work->flags & CollisionWorkDamaged)) return IsInItemExplosion(&work->position);
    ew->squashSpeed = kHitSquash;
    // Damage from neither a player nor this kind of work still reports a hit, but earns no bonus
    // and bounces nobody.
    if (GetHitPlayerTask(work) == nullptr && GetHitWorkKind1(work) == nullptr) return 1;
    ew->flags |= EnemyFlagHit;
    AddEnemyBonus(kHitBonus);
    const CollisionInfo* info = work->collision;
    const CollisionInfo* source = info != nullptr ? info->lastPartner : nullptr;
    // The shape index is checked against the partner's own count before use; with no usable shape
    // the hit is handled as an ordinary one that bounces the player.
    const CollisionShape* shape =
        source != nullptr && info->lastPartnerShape >= 0 && info->lastPartnerShape < source->shapeCount
            ? &source->shapes[info->lastPartnerShape]
            : nullptr;
    if (shape != nullptr && (shape->flags & ShapeKnocksUp)) {
        ew->speed.y = kKnockUpSpeed;
        ew->flags |= EnemyKnockedUp;
    } else {
        // Any source not owned by player 0, including no source at all, is put down to player 1.
        // BouncePlayerOffEnemy then does nothing unless that player exists and is rolling in the
        // air.
        BouncePlayerOffEnemy(source != nullptr && source->owner == PlayerTasks[0] ? 0 : 1);
        ew->flags &= static_cast<uint16_t>(~EnemyCanBounce);
    }
    return 1;
}

void BouncePlayerOffEnemy(int32_t n) {
    if (n < 0 || n > 1) return;
    const TaskWork* p = PlayerTaskWorks[n];
    // Only a rolling player who is off the ground bounces, so running into the enemy on foot does
    // not throw anyone upward.
    if (p == nullptr || !(p->flags & kTaskWorkRolled) || (p->flags & kTaskWorkGroundMask)) return;
    const int32_t c = CharacterIdOf(p);
    if (c != kCharacterTorvo && c != kCharacterKipo && c != kCharacterBrudo) return;
    SetPlayerVelocity(n, 0.0f, kBounceSpeed, 0.0f);
    StartVibration(n, kShortestRumble);
}

// Pieces and debris -----------------------------------------------------------------------------------

namespace {

constexpr int32_t kPieceLevel = 2;
constexpr int32_t kDebrisLevel = 3;
constexpr int32_t kPieceAgeEnd = 119;
constexpr int32_t kPieceCheckEvery = 9;
constexpr float kPieceGravity = 0.06f;
constexpr float kPieceBounce = -0.8f;
constexpr float kPieceGroundProbe = 4.0f;
constexpr float kPieceVisibleRadius = 10.0f;
constexpr int32_t kPieceSmokeEvery = 3;
constexpr float kPieceSmokeSize = 1.0f;
constexpr float kPieceSpinDegrees = 20.0f;
constexpr int32_t kDebrisFrames = 120;
constexpr float kDebrisGravity = 0.09f;
constexpr ANGLE3 kDebrisSpin = {512, 4096, 1792};
constexpr VECTOR kDebrisScale = {0.5f, 1.5f, 0.5f};
constexpr float kDebrisShrink = 0.6f;

// A piece's MotionWork: speed, the model, its list, two spins, the last ground height. Its TaskWork:
// userWord the age, userByte the check counter.
enum : int32_t { kPieceModel = 0, kPieceTexList = 1, kPieceSpin = 2, kPieceSpinZ = 3, kPieceGround = 4 };

void DrawPiece(Task* task) {
    const TaskWork* w = task->work;
    const MotionWork* m = task->motionWork;
    auto* model = static_cast<MODEL*>(m->words[kPieceModel].p);
    if (model == nullptr || DrawsSkipped() || !IsSphereVisible(&w->position, kPieceVisibleRadius)) return;
    if (auto* list = static_cast<TEXLIST*>(m->words[kPieceTexList].p))
        SetTexList(list);
    else
        SetCommonTexList(); // the built-in parts are drawn from the common list
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateIf(hxRotateZ, w->angle.z);
    RotateIf(hxRotateX, w->angle.x);
    RotateIf(hxRotateY, w->angle.y);
    // Moving the model's centre to the origin after the turns makes the piece spin about its own
    // middle and puts that middle at the task's position.
    hxTranslate(nullptr, -model->centre.x, -model->centre.y, -model->centre.z);
    DrawModel(model);
    hxPopMatrix1();
}

void PieceDestruct(Task* task) {
    // The model and list are borrowed, so they are dropped here without being freed. Whoever calls
    // BreakIntoPieces must keep them loaded until the pieces are gone.
    task->work->userWord = 0;
    task->motionWork->words[kPieceModel].p = nullptr;
    task->motionWork->words[kPieceTexList].p = nullptr;
}

void PieceExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // The age advances twice a frame, here and at the smoke test below. This test thus sees 0, 2,
    // 4 and so on, and the piece goes on its 61st run, when it reads 120.
    if (w->userWord++ > kPieceAgeEnd) {
        DestroyTask(task);
        return;
    }
    m->speed.y -= kPieceGravity;
    // The ground is looked up on every tenth run only, so a piece bounces on a height that may be
    // a few frames old.
    if (++w->userByte > kPieceCheckEvery) {
        w->userByte = 0;
        m->words[kPieceGround].f =
            GetGroundHeight(w->position.x, w->position.y + kPieceGroundProbe, w->position.z, nullptr);
    }
    // The test for falling keeps a piece that has just bounced, and is still within a unit of the
    // ground, from being turned back down on the next frame.
    if (m->speed.y < 0.0f && w->position.y - m->words[kPieceGround].f < 1.0f) m->speed.y *= kPieceBounce;
    w->position.x += m->speed.x;
    w->position.y += m->speed.y;
    w->position.z += m->speed.z;
    w->angle.x += m->words[kPieceSpin].i;
    w->angle.y += m->words[kPieceSpin].i;
    w->angle.z += m->words[kPieceSpinZ].i;
    DrawPiece(task);
    // The age is odd here, running 1, 3, 5, 7, 9, so the remainder is 0 on every third frame.
    if (w->userWord++ % kPieceSmokeEvery == 0) {
        const VECTOR still = {0.0f, 0.0f, 0.0f};
        CreateSmoke(&w->position, &still, kPieceSmokeSize);
    }
}

void DrawDebris(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kPieceVisibleRadius)) return;
    const OBJECT* debris = GetCommonModel(CommonModel::kDebris);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateIf(hxRotateZ, w->angle.z);
    RotateIf(hxRotateX, w->angle.x);
    RotateIf(hxRotateY, w->angle.y);
    hxScale(nullptr, kDebrisScale.x, kDebrisScale.y, kDebrisScale.z);
    hxScale(nullptr, kDebrisShrink, kDebrisShrink, kDebrisShrink);
    DrawModel(debris->model);
    hxPopMatrix1();
}

void DebrisExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // Debris lives by time alone and has no ground test, so it falls through the floor; it moves
    // for 120 frames and goes on the next.
    if (w->userWord++ >= kDebrisFrames) {
        task->display = nullptr;
        DestroyTask(task);
        return;
    }
    m->speed.y -= kDebrisGravity;
    w->position.x += m->speed.x;
    w->position.y += m->speed.y;
    w->position.z += m->speed.z;
    w->angle.x += kDebrisSpin.x;
    w->angle.y += kDebrisSpin.y;
    w->angle.z += kDebrisSpin.z;
    DrawDebris(task);
}

} // namespace

int32_t BreakIntoPieces(const TaskWork* work, MODEL* const* models, TEXLIST* texList) {
    int32_t i = 0;
    // The model array must end with a null entry; a null array gives no pieces and returns 0.
    for (; models != nullptr && models[i] != nullptr; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kPieceLevel, PieceExec);
        if (t == nullptr) continue;
        TaskWork* w = t->work;
        MotionWork* m = t->motionWork;
        w->position = work->position;
        m->speed.x = (RandomUnit() - 0.5f) * 2.0f;
        m->speed.z = (RandomUnit() - 0.5f) * 2.0f;
        // Upward speed lies between 0.9 and 2.9 and the sideways parts between -1 and 1, so a
        // piece rises before it falls.
        m->speed.y = 2.0f * RandomUnit() + 0.9f;
        w->angle = work->angle;
        // Starting the counters apart spreads the ground lookups: piece 9 looks on its first
        // frame, piece 0 on its tenth. Until then its ground is kNoGround.
        w->userByte = static_cast<uint8_t>(i % 10);
        w->userWord = 0;
        m->words[kPieceModel].p = models[i];
        m->words[kPieceSpin].i = DegreesToAngle((0.5f - RandomUnit()) * kPieceSpinDegrees);
        m->words[kPieceSpinZ].i = DegreesToAngle((0.5f - RandomUnit()) * kPieceSpinDegrees);
        m->words[kPieceTexList].p = texList;
        m->words[kPieceGround].f = kNoGround;
        t->display = DrawPiece;
        t->destructor = PieceDestruct;
    }
    // This counts the models in the list, including those for which no task could be made.
    return i;
}

void ScatterDebris(const TaskWork* work, uint8_t count) {
    for (int32_t i = 0; i < count; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kDebrisLevel, DebrisExec);
        if (t == nullptr) continue;
        t->work->position = work->position;
        t->motionWork->speed.x = (RandomUnit() - 0.5f) * 3.0f;
        t->motionWork->speed.z = (RandomUnit() - 0.5f) * 3.0f;
        t->motionWork->speed.y = 3.0f * RandomUnit() + 0.1f;
        t->work->angle = work->angle;
        t->display = DrawDebris;
    }
}

void EnemyExplode(const TaskWork* work, EnemyWork*) {
    constexpr float kExplosionRise = 5.0f, kExplosionScale = 1.4f, kAnimalRise = 15.0f;
    constexpr uint8_t kDebrisCount = 8;
    const VECTOR& p = work->position;
    CreateExplosion(p.x, p.y + kExplosionRise, p.z, kExplosionScale);
    ScatterDebris(work, kDebrisCount);
    SpawnRandomAnimal(0, p.x, p.y + kAnimalRise, p.z);
}

void EnemyRemoveSetObject(Task* task) {
    DeleteSetObject(task);
}

void EnemyDestroyTask(Task* task) {
    DestroyTask(task);
}

void DrawEnemyShadow(const TaskWork* work, EnemyWork* ew) {
    // Only for paused frames: while the game runs, EnemyCheckGround has already drawn the shadow,
    // and drawing it here too would darken it twice.
    if (IsGamePaused()) DrawShadowOf(work, ew);
}

void EnemyMoveWithDrag(TaskWork* work, EnemyWork* ew) {
    // The drag stays in accel, so set accel anew before each call unless it is meant to build up.
    // From speed 2 and accel 0, accel becomes -0.06, the speed 1.94, and the body moves 1.94.
    ew->accel.x -= kDrag * ew->speed.x;
    ew->accel.y -= kDrag * ew->speed.y;
    ew->accel.z -= kDrag * ew->speed.z;
    ew->speed.x += ew->accel.x;
    ew->speed.y += ew->accel.y;
    ew->speed.z += ew->accel.z;
    work->position.x += ew->speed.x;
    work->position.y += ew->speed.y;
    work->position.z += ew->speed.z;
}

// The lock-on marker ------------------------------------------------------------------------------------

namespace {

constexpr float kMarkerScaleStep = 0.015f;
constexpr float kMarkerScaleTop = 0.15f;
constexpr float kMarkerDefaultSize = 10.0f;
constexpr int32_t kMarkerSpin0 = 512;
constexpr int32_t kMarkerSpin1 = 768;
constexpr int32_t kMarkerLineFlags = 0x40;
constexpr int32_t kMarkerColours = 24;
constexpr int32_t kFadeColours = 16;
constexpr int32_t kColourFrames = 60;
constexpr int32_t kBlendSource = 8, kBlendAlpha = 6, kBlendAdd = 10;
constexpr uint16_t kMarkerFades = 0x0200; // the marker's work flag: fade out when released
constexpr int32_t kSignGlyph = 12;
constexpr int32_t kNumberAttr = 34;
constexpr float kGlyphSpacing = 8.0f;
constexpr VECTOR kNumberOffset = {0.0f, -5.0f, -10.0f};

// The marker's TaskWork: scale.x its growing scale, scale.y its target's size, userWord the fade timer.

uint32_t Colour(float r, float g, float b) {
    // Parts must lie within 0 to 1. The mask wraps instead of clamping, so 1.01 becomes 257 and
    // ends up as 1, almost black.
    auto byte = [](float v) { return static_cast<uint32_t>(static_cast<int32_t>(v * 255.0f) & 0xFF); };
    return 0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// Colours the weapon's two reticles: d runs from 0 to 1 as the sweep's or the fade's time runs out.
void TintReticles(Q408WeaponWork* weapon, float d, bool fading) {
    const int32_t count = fading ? kFadeColours : kMarkerColours;
    for (int32_t i = 0; i < 2; ++i) {
        LineModel& m = weapon->markerModels[i];
        if (m.colours == nullptr) continue;
        // Both uses go from hot to blue: the sweep is hot at d = 0 and the fade, whose d falls
        // from 1 to 0, at d = 1. Hot is red on the first reticle and yellow on the second. The
        // models belong to the weapon, so they are tinted again before each draw.
        const float hot = fading ? d : 1.0f - d;
        const float cold = fading ? 1.0f - d : d;
        const uint32_t c = Colour(hot, i == 1 ? hot : 0.0f, cold);
        for (int32_t v = 0; v < count && v < m.vertexCount; ++v)
            m.colours[v] = c;
    }
}

void DrawReticles(Task* task, float d, bool fading) {
    LockRecord* rec = GetLockRecord(task);
    Q408WeaponWork* weapon = rec != nullptr ? rec->weapon : nullptr;
    if (weapon == nullptr || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // The growing scale times the target's size: at the full 0.15, a target of size 10 gives 1.5.
    const float s = w->scale.x * w->scale.y;
    TintReticles(weapon, d, fading);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    for (int32_t i = 0; i < 2; ++i) {
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &w->position);
        RotateIf(hxRotateZ, i == 0 ? rec->spin[1] : -rec->spin[0]);
        RotateIf(hxRotateY, i == 0 ? rec->spin[0] : -rec->spin[1]);
        hxScale(nullptr, s, s, s);
        DrawLineModel(&weapon->markerModels[i], kMarkerLineFlags);
        hxPopMatrix1();
    }
    // Additive blending is undone here, as later draws would otherwise inherit it.
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAlpha);
}

void LockOnMarkerDisplay(Task* task) {
    const LockRecord* rec = GetLockRecord(task);
    const int32_t t = rec != nullptr && rec->weapon != nullptr ? rec->weapon->lockWindow : kColourFrames;
    // Windows longer than 60 frames stay fully hot until 60 are left: 90 gives d = 0, and 15 gives
    // d = 0.75.
    const int32_t clamped = t < kColourFrames ? t : kColourFrames;
    DrawReticles(task, static_cast<float>(kColourFrames - clamped) / kColourFrames, false);
}

void LockOnMarkerFadeDisplay(Task* task) {
    const int32_t t = task->work->userWord;
    DrawReticles(task, static_cast<float>(kColourFrames - t) / kColourFrames, true);
}

void LockOnMarkerFadeExec(Task* task) {
    LockRecord* rec = GetLockRecord(task);
    if (rec == nullptr || ++task->work->userWord >= kColourFrames) {
        DestroyTask(task);
        return;
    }
    rec->spin[0] += kMarkerSpin0;
    rec->spin[1] += kMarkerSpin1;
    LockOnMarkerFadeDisplay(task);
}

void LockOnNumberDisplay(Task* task) {
    if (DrawsSkipped() || HudDigitTexList == nullptr || HudDigitAnim == nullptr) return;
    int32_t glyphs[3] = {};
    const int32_t n = LockOnNumberGlyphs(static_cast<int32_t>(task->work->value), glyphs);
    const Task* marker = task->parent;
    if (marker == nullptr || marker->work == nullptr) return;
    const int32_t a = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
    SpriteRecord sprite{{0, 0, 0}, 1.0f, 1.0f, 0, HudDigitTexList, HudDigitAnim};
    SetTexList(HudDigitTexList);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    for (int32_t i = 0; i < n; ++i) {
        const float x = kNumberOffset.x + kGlyphSpacing * static_cast<float>(i);
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &marker->work->position);
        // Turning by the camera's heading before the offset keeps the digits in a row across the
        // view wherever the camera stands.
        RotateIf(hxRotateY, a);
        hxTranslate(nullptr, x, kNumberOffset.y, kNumberOffset.z);
        LateDrawSprite3D(&sprite, glyphs[i], kNumberAttr, kLatePlain);
        hxPopMatrix1();
    }
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAlpha);
    ResetMaterialColor();
}

// Drawn in logic frames by its exec, in frozen frames by the display pass.
void LockOnNumberExec(Task* task) {
    LockOnNumberDisplay(task);
}

void LockOnMarkerDestructor(Task* task) {
    LockRecord* rec = GetLockRecord(task);
    if (rec == nullptr) return;
    if (rec->shot != nullptr) {
        // A marker released by a hit lets its homing shot go. Otherwise the shot lives on, and its
        // pointer is cleared so that it does not lead to a marker that is gone.
        if (task->work->flags & kLockMarkedHit)
            ReleaseQ408HomingShot(rec->shot, nullptr);
        else if (rec->shot->work != nullptr)
            rec->shot->work->user1.p = nullptr;
    }
    // The link is cleared only if it still names this marker, so a newer one on the same target is
    // left alone. After ReleaseLockOnMarker the target is null and this step is skipped.
    if (EnemyWork* ew = GetEnemyWork(rec->target); ew != nullptr && ew->lockOnMarker == task)
        ew->lockOnMarker = nullptr;
    if (rec->weapon != nullptr && rec->weapon->lastMarker == task) {
        rec->weapon->lastMarker = nullptr;
        rec->weapon->lockInterval = 0;
    }
    // Cleared before the record is freed, so nothing that still reaches the task can follow the
    // pointer into freed memory.
    task->work4->words[0].p = nullptr;
    GameFree(rec);
}

const CollisionShape* FirstShape(const Task* target) {
    const CollisionInfo* info = target->work->collision;
    return info != nullptr && info->shapeCount > 0 ? &info->shapes[0] : nullptr;
}

// The marker's first frame: its size and number, and the target's link to it.
void StartMarker(Task* task, LockRecord* rec) {
    Task* target = rec->target;
    task->work->scale.x = 0.0f;
    const CollisionShape* shape = FirstShape(target);
    task->work->scale.y = shape != nullptr ? shape->a : kMarkerDefaultSize;
    if (target->motionWork == nullptr) {
        // A target without one gets a cleared record to hold its marker link.
        if (void* memory = GameCalloc(1, sizeof(EnemyWork))) {
            target->enemyWork = new (memory) EnemyWork{};
            target->secondWorkKind = kSecondWorkEnemy;
        }
    }
    // A target that carries a plain MotionWork gets null here and keeps no link back; the marker
    // follows it all the same, but ReleaseLockOnMarker cannot find it from that target.
    if (EnemyWork* ew = GetEnemyWork(target)) ew->lockOnMarker = task;
    if (shape == nullptr || !(shape->flags & ShapeLockUncounted)) {
        if (Task* child = CreateChildTask(kTaskFlagTaskWork, LockOnNumberExec, task)) {
            child->work->value = rec->lockNumber;
            child->display = LockOnNumberDisplay;
        }
    }
    task->display = LockOnMarkerDisplay;
}

} // namespace

int32_t LockOnNumberGlyphs(int32_t number, int32_t* glyphs) {
    int32_t n = 0;
    glyphs[n++] = kSignGlyph;
    // The array needs room for three entries. 7 gives the sign and 7, 25 gives the sign, 2 and 5;
    // hundreds are dropped, so 125 looks like 25.
    if (number > 9) glyphs[n++] = (number / 10) % 10;
    glyphs[n++] = number % 10;
    return n;
}

Task* GetWork4Value20(const Task* task) {
    // The exec identifies a marker, active or fading, before its fourth work is read as a lock
    // record; another task may keep something else there.
    if (task == nullptr || (task->exec != LockOnMarkerExec && task->exec != LockOnMarkerFadeExec))
        return nullptr;
    const LockRecord* rec = GetLockRecord(task);
    return rec != nullptr ? rec->shot : nullptr;
}

void LockOnMarkerExec(Task* task) {
    LockRecord* rec = GetLockRecord(task);
    // The destructor doubles as the mark of a first run. It is installed before the target is
    // checked, so that giving up early still cleans up the record.
    if (task->destructor != LockOnMarkerDestructor) {
        task->destructor = LockOnMarkerDestructor;
        if (rec == nullptr || rec->target == nullptr || rec->target->work == nullptr) {
            DestroyTask(task);
            return;
        }
        StartMarker(task, rec);
    }
    TaskWork* w = task->work;
    // Grows by 0.015 a frame and reaches full size after about ten.
    if (w->scale.x < kMarkerScaleTop) w->scale.x += kMarkerScaleStep;
    // The target is read through a plain pointer each frame, so an enemy must release its marker
    // before its own task is freed.
    if (rec == nullptr || rec->target == nullptr || rec->target->work == nullptr) {
        DestroyTask(task);
        return;
    }
    TaskWork* target = rec->target->work;
    if (const CollisionShape* shape = FirstShape(rec->target))
        GetShapeWorldCentre(target, shape, &w->position);
    else
        w->position = target->position;
    rec->spin[0] += kMarkerSpin0;
    rec->spin[1] += kMarkerSpin1;
    AppendQ408Marker(task);
    LockOnMarkerDisplay(task);
    // The number runs after the marker has moved, so it is drawn at this frame's position and not
    // the last one.
    RunChildTasks(task);
}

void ReleaseLockOnMarker(Task* task) {
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr || ew->lockOnMarker == nullptr || ew->lockOnMarker->work == nullptr) return;
    Task* marker = ew->lockOnMarker;
    ew->lockOnMarker = nullptr;
    LockRecord* rec = GetLockRecord(marker);
    if (rec != nullptr) {
        // Both directions of the link are cut before the marker is freed or fades, so its
        // destructor no longer reaches into a target that may be gone by then.
        rec->target = nullptr;
        const bool hit = (ew->flags & EnemyFlagHit) || (marker->work->flags & kLockMarkedHit);
        // With the beam upgrade the hit is handed on to the shot itself, because the marker that
        // recorded it is about to go.
        if ((rec->upgrades & kQ408UpgradeBeam) && rec->shot != nullptr && rec->shot->work != nullptr && hit)
            rec->shot->work->flags |= kLockMarkedHit;
    }
    if (marker->work->flags & kMarkerFades) {
        // A fading marker keeps its record, which the fade needs for the weapon's models and the
        // spin. Its timer restarts at 0 and the number child goes at once.
        marker->exec = LockOnMarkerFadeExec;
        marker->display = LockOnMarkerFadeDisplay;
        marker->work->userWord = 0;
        FreeChildTasks(marker);
    } else {
        FreeTask(marker);
    }
}

void ReleaseLockOnMarkerHit(Task* task) {
    const EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr || ew->lockOnMarker == nullptr || ew->lockOnMarker->work == nullptr) return;
    // Set before the release, which reads it to mark the shot; the marker's destructor reads it
    // too when choosing to let the homing shot go.
    ew->lockOnMarker->work->flags |= kLockMarkedHit;
    ReleaseLockOnMarker(task);
}

// Edit displays ----------------------------------------------------------------------------------------

int32_t ObjectEditPrintf(int32_t cell, const char* format, ...) {
    static char buffer[256];
    va_list args;
    va_start(args, format);
    // Text beyond 255 characters is cut, yet n is the full length it would have had. The buffer is
    // shared by all calls, so each one overwrites the last.
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    DebugPrintString(cell, buffer);
    return n;
}
