/*
 * Moves an enemy over water in timed strokes, each call running a fixed chain: look for players,
 * steer, push, move, check the water, animate, draw and test for hits. The steps share the task's
 * TaskWork, which holds mode, timer, flags and scale spring, and its EnemyWork, which holds speed,
 * motion and ranges. Strokes lead to wandering, chasing or a look around; a hit leads to a short
 * reaction and then the burst. The loader must have saved a first position, because the water
 * check falls back to the one stored at the end of the previous call.
 */
#include "enemies/strider.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/shadow.h"
#include "content/enemyart.h"
#include "enemies/enemy.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kSpringDamping = 0.12f;
constexpr float kSpringStiffness = 0.32f;

// These three are squared distances: 700 units for removal, 200 for the search and 30 for noticing
// a player in any direction.
constexpr float kRangeOutSq = 490000.0f;
constexpr float kSearchRange = 40000.0f;
constexpr float kNearRange = 900.0f;
constexpr float kProbeHeight = 10.0f;
constexpr float kHeadHeight = 10.0f;
constexpr float kWallRadius = 15.0f;
constexpr float kFootOffset = -10.0f;
// Angles count 65536 to a turn, so this is 80 degrees to each side; kTurnAside is 60 degrees.
constexpr int32_t kNarrowView = 14563;
constexpr int32_t kAllRound = 0x8000;
constexpr int32_t kTurnAside = 10922;
constexpr int32_t kWanderTurnAt = 70, kWanderTurnStep = 96;
constexpr int32_t kChaseTurnAt = 15, kChaseTurnStep = 512;
constexpr float kWanderPush = 0.3f, kChasePush = 0.35f;
constexpr int32_t kWanderStrokeEnd = 151, kChaseStrokeEnd = 36;
constexpr float kStrokeFrom = 7.0f, kStrokeTo = 14.0f;
constexpr float kWaterDrag = 0.04f;
constexpr float kStill = 0.01f;
constexpr float kWanderRate = 0.7f, kChaseRate = 1.2f, kLookRate = 0.8f;
constexpr int32_t kHitFrames = 15;
constexpr float kHitSpring = 0.35f;
constexpr float kBounceUp = 2.0f;
constexpr float kVisibleRadius = 20.0f;
constexpr int32_t kLightingEnemy = 6;
constexpr uint32_t kStriderKind = 3;

// TaskWork flags of the strider.
enum : uint16_t {
    kStriderRestart = 0x0100,
    kStriderSees = 0x0400,
    kStriderLeft = 0x0800,
    kStriderOffWater = 0x1000,
    kStriderHeadHome = 0x0200, // with StriderOffWater: the turn heads home
};

// TaskWork: userByte the wander cycles before a look, id the cycles done; userWord the stroke timer.
float RandomUnit() {
    // Generator values of 0 to 32767 give 0 up to just under 1, so 2 + int(r x 4) yields 2 to 5.
    return static_cast<float>(host::rand()) / 32768.0f;
}

ACTION* MotionOf(uint8_t mode) {
    const StriderArt* a = GetStriderArt();
    return mode == kStriderLook ? a->look : mode == kStriderChase ? a->chase : a->wander;
}

// The fallback of 1 keeps Animate's upper limit at 0.9 rather than below zero when there is no
// motion.
float Length(const ACTION* action) {
    return action != nullptr && action->motion != nullptr ? static_cast<float>(action->motion->frameCount)
                                                          : 1.0f;
}

void Search(TaskWork* w, const EnemyWork* ew) {
    // Sight is decided afresh on each call; one seen player is enough to set the flag again.
    w->flags &= static_cast<uint16_t>(~kStriderSees);
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                    dz = p->position.z - w->position.z;
        const float d = dx * dx + dy * dy + dz * dz;
        if (d >= ew->searchRange) continue;
        // The quarter turn matches the heading used by Stroke, where angle 0 pushes along +x: a
        // player straight along +x gives 0x4000 - 0x4000 = 0.
        const int32_t dir = static_cast<int32_t>(std::atan2(dx, dz) * 65536.0f / 6.283184f) - 0x4000;
        if (DiffAngleAbs(w->angle.y, dir) < ew->viewHalfAngle || d < ew->nearRange) w->flags |= kStriderSees;
        // The cast wraps the difference to the short way round. Heading 0xF000 and direction
        // 0x1000 give -0x2000, so the left flag is set and the chase turn adds to the angle. The
        // flag follows the last player in range, seen or not.
        if (static_cast<int16_t>(w->angle.y - dir) < 0)
            w->flags |= kStriderLeft;
        else
            w->flags &= static_cast<uint16_t>(~kStriderLeft);
    }
}

void Turn(TaskWork* w, EnemyWork* ew) {
    if (w->flags & (kStriderOffWater | kStriderHeadHome)) {
        EnemyTurnToHome(w, ew);
        return;
    }
    // The timer equals the turn point once a stroke, so one new heading is chosen each time and
    // kept in wantedAngle. A chase does not aim at the player; it swings 60 degrees toward the
    // player's side. At 512 a call that needs 22 calls, so it finishes in the following stroke.
    if (w->mode == kStriderWander && w->userWord == kWanderTurnAt) {
        ew->wantedAngle = w->angle.y + kTurnAside;
        ew->turnStep = kWanderTurnStep;
    } else if (w->mode == kStriderChase && w->userWord == kChaseTurnAt) {
        ew->wantedAngle = w->angle.y + ((w->flags & kStriderLeft) ? kTurnAside : -kTurnAside);
        ew->turnStep = kChaseTurnStep;
    }
    w->angle.y = AdjustAngle(w->angle.y, ew->wantedAngle, ew->turnStep);
}

void Stroke(TaskWork* w, EnemyWork* ew) {
    const bool chase = w->mode == kStriderChase;
    const float push = chase ? kChasePush : kWanderPush;
    // Push comes only from the middle of the motion. At the chase rate of 1.2, frames 7.2 to 13.2
    // qualify, six pushes a stroke if the motion runs past frame 14.
    if (ew->motionFrame > kStrokeFrom && ew->motionFrame < kStrokeTo) {
        ew->accel.x = push * hxCos(w->angle.y);
        ew->accel.z = -push * hxSin(w->angle.y);
    }
    ++w->userWord;
    // A wander stroke lasts 152 calls and a chase stroke 36, both counted from timer 0.
    const bool ended = chase ? w->userWord >= kChaseStrokeEnd : w->userWord > kWanderStrokeEnd;
    if (!ended) return;
    w->userWord = 0;
    w->flags |= kStriderRestart;
    if (w->flags & kStriderSees) {
        w->mode = kStriderChase;
    } else {
        // The count is compared before it is raised: with userByte 2 the look starts at the end of
        // the fourth unseeing stroke. Chase strokes that end without sight count too.
        const bool exceeded = w->id > w->userByte;
        ++w->id;
        if (exceeded) {
            w->userByte = static_cast<uint8_t>(2 + static_cast<int32_t>(RandomUnit() * 4.0f));
            w->mode = kStriderLook;
            w->id = 0;
        } else if (chase) {
            w->mode = kStriderWander;
        }
    }
    ew->motionFrame = 0.0f;
}

void Move(TaskWork* w, EnemyWork* ew) {
    // Only x and z are moved, so the height is left to the water check.
    float* speed[2] = {&ew->speed.x, &ew->speed.z};
    float* accel[2] = {&ew->accel.x, &ew->accel.z};
    float* pos[2] = {&w->position.x, &w->position.z};
    for (int32_t i = 0; i < 2; ++i) {
        *accel[i] -= kWaterDrag * *speed[i];
        // Tiny speeds are zeroed before the acceleration is added, so a push can still start from
        // rest. The acceleration is then cleared, which limits each push to one call; without one,
        // speed 1 drops to 0.96.
        if (std::fabs(*speed[i]) < kStill) *speed[i] = 0.0f;
        *speed[i] += *accel[i];
        *pos[i] += *speed[i];
        *accel[i] = 0.0f;
    }
}

void Water(TaskWork* w, EnemyWork* ew) {
    EnemyLandCollision(w, ew);
    if (ew->flags & EnemyProbeExLand) {
        w->flags &= static_cast<uint16_t>(~kStriderOffWater);
        return;
    }
    // Without water the strider goes back to where the last call ended and its speed is reversed.
    // The flag makes Turn steer home until a later query finds water again.
    EnemyRestoreLastPosition(w, ew);
    ew->speed.x = -ew->speed.x;
    ew->speed.z = -ew->speed.z;
    w->angle.x = 0;
    w->angle.z = 0;
    w->flags |= kStriderOffWater;
}

void Animate(TaskWork* w, EnemyWork* ew) {
    const float length = Length(ew->motion);
    if (w->mode == kStriderLook) {
        ew->motionFrame += kLookRate;
        if (ew->motionFrame >= length) {
            ew->motionFrame = 0.0f;
            w->mode = (ew->flags & EnemyCanBounce) ? kStriderChase : kStriderWander;
        }
        return;
    }
    if (w->flags & kStriderRestart) {
        ew->motionFrame = 0.0f;
        w->flags &= static_cast<uint16_t>(~kStriderRestart);
    }
    ew->motionFrame += w->mode == kStriderChase ? kChaseRate : kWanderRate;
    // The stroke timer usually decides when a motion starts over, so the last pose is held until
    // then.
    if (ew->motionFrame > length - 0.1f) ew->motionFrame = length - 0.1f;
}

// The exec passes true and the display routine false, so the spring stands still while logic is
// frozen. It also pauses out of view, since the early return comes before it.
void Draw(Task* task, bool spring) {
    TaskWork* w = task->work;
    const EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr || DrawsSkipped() || !IsSphereVisible(&w->position, kVisibleRadius)) return;
    if (spring) UpdateScaleSpring(w);
    SetupLighting(kLightingEnemy);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (const int32_t a = w->angle.y + 0x4000; a & 0xFFFF) hxRotateY(nullptr, a);
    // Scale x serves for z as well, because scale z holds the spring's speed.
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.x);
    if (ew->motion != nullptr) DrawAction(ew->motion, ew->motionFrame);
    hxPopMatrix1();
    SetupLighting(0);
}

// Called in the wander, chase and look modes only, so a strider already hit cannot be hit again.
// The timer is cleared for reuse by the hit mode.
void HitTest(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    if (!EnemyCheckHit(w, ew)) return;
    w->mode = kStriderHit;
    w->userWord = 0;
    w->scale.z = kHitSpring;
    const CollisionInfo* info = w->collision;
    if (info != nullptr && info->lastPartner != nullptr && info->lastPartner->kind == 0)
        SetPlayerVelocity(0, 0.0f, kBounceUp, 0.0f);
}

} // namespace

void UpdateScaleSpring(TaskWork* work) {
    float& s = work->scale.y;
    float& v = work->scale.z;
    // The new speed is applied at once: a kick of 0.35 at rest becomes 0.308, giving scale y 1.308
    // and x 0.692. The pull toward 1 then cuts the speed to about 0.172.
    v = v - kSpringDamping * v - kSpringStiffness * (s - 1.0f);
    s += v;
    work->scale.x = 2.0f - s;
}

void LoadWaterStrider(Task* task) {
    static const CollisionShape kShape = {
        0,     ShapeCylinder, 0x07, 0x21, ShapeDamageable, {0.0f, 4.0f, 0.0f},
        13.5f, 4.0f,          0.0f, 0.0f, {0, 0, 0}};
    CreateCollision(task, &kShape, 1, kStriderKind);
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return;
    TaskWork* w = task->work;
    w->mode = kStriderWander;
    w->userByte = static_cast<uint8_t>(2 + static_cast<int32_t>(RandomUnit() * 4.0f));
    // A random start of 0 to 149 keeps striders loaded together from stroking in step.
    w->userWord = static_cast<int16_t>(RandomUnit() * 150.0f);
    const float surface = GetNearestGroundHeight(w->position.x, w->position.y, w->position.z, nullptr);
    // Without ground the placed height stays. This comes before the home and last positions are
    // stored, so both lie on the surface.
    if (surface != kNoGround) w->position.y = surface;
    // Scale y 1 with speed 0 is the spring's rest state.
    w->scale = {1.0f, 1.0f, 0.0f};
    ew->searchRange = kSearchRange;
    ew->nearRange = kNearRange;
    ew->probeOffset = {0.0f, kProbeHeight, 0.0f};
    ew->headHeight = kHeadHeight;
    ew->wallRadius = kWallRadius;
    ew->footOffset = kFootOffset;
    ew->wallRestitution = ew->groundBounce = ew->landingFriction = ew->familyFloat = 1.0f;
    ew->motion = GetStriderArt()->wander;
    ew->motionFrame = 0.0f;
    ew->flags |= EnemyProbeEx;
    EnemySetHomePosition(w, ew);
    EnemySaveLastPosition(w, ew);
    task->destructor = nullptr;
    task->exec = WaterStriderExec;
    task->display = WaterStriderDisplay;
}

void WaterStriderExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeOutSq)) return;
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    switch (w->mode) {
    case kStriderWander:
    case kStriderChase:
        ew->motion = MotionOf(w->mode);
        // A wandering strider sees only 80 degrees to each side, while a chasing one keeps its
        // target all round.
        ew->viewHalfAngle = w->mode == kStriderWander ? kNarrowView : kAllRound;
        Search(w, ew);
        Turn(w, ew);
        Stroke(w, ew);
        Move(w, ew);
        Water(w, ew);
        Animate(w, ew);
        Draw(task, true);
        HitTest(task, ew);
        break;
    // Looking leaves out the turn, stroke and move, so the strider stays in place while its speed
    // is kept for the next stroke.
    case kStriderLook:
        ew->motion = MotionOf(w->mode);
        ew->viewHalfAngle = kAllRound;
        Search(w, ew);
        Water(w, ew);
        Animate(w, ew);
        Draw(task, true);
        HitTest(task, ew);
        break;
    case kStriderHit:
        Water(w, ew);
        Animate(w, ew);
        Draw(task, true);
        // The reaction lasts 16 calls, and the burst follows on the next one.
        if (++w->userWord > kHitFrames) w->mode = kStriderDestroyed;
        break;
    default: {
        // A reference into the work, so the effects must be made before the object is removed.
        const VECTOR& p = w->position;
        CreateExplosion(p.x, p.y + 5.0f, p.z, 1.4f);
        BreakIntoPieces(w, GetStriderArt()->parts, nullptr);
        ScatterDebris(w, 8);
        SpawnRandomAnimal(0, p.x, p.y + 15.0f, p.z);
        EnemyRemoveSetObject(task);
        return;
    }
    }
    // Reached only while the strider lives on: the position is stored for the next water check and
    // the shape is registered for hits. The burst returns earlier because its task is gone.
    EnemySaveLastPosition(w, ew);
    RegisterCollision(w);
}

void WaterStriderDisplay(Task* task) {
    Draw(task, false);
}
