/*
 * Runs a homing missile as a task, from launch through steering, collision tests and drawing to
 * its explosion. The launch routine takes the launch point and direction from the shared battle
 * block, and the creator builds the task and counts it there. Each frame the exec routine ages the
 * missile, tests whether it must explode, and only then steers, moves, smokes, registers its
 * collision and draws. The count in the battle block rises at creation and falls in the
 * destructor, and a negative count makes a live missile explode on its next frame.
 */
#include "bosses/q407missile.h"

#include "angleutil.h"
#include "bosses/q407.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/rivalrobotart.h"
#include "enemies/enemy.h"
#include "enemies/rivalrobot.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>

namespace {

constexpr uint32_t kMissileKind = 3;
constexpr uint16_t kShotKind = 1; // a player's attack
constexpr int32_t kLife = 420;
constexpr float kMissileNoGround = -9999.0f;
// Largest yaw change in one frame, 910 / 65536 of a turn or about 5 degrees. A quarter turn of
// 16384 units therefore takes 19 frames if the bearing holds still.
constexpr int32_t kTurn = 910;
constexpr float kThrust = -0.4f;
constexpr float kTopSpeed = 1.0f;
constexpr int32_t kBlinkFrom = 24, kBlinkAlways = 5;
constexpr float kProbeRadius = 2.0f;
constexpr float kExplosionSize = 0.5f;
constexpr float kShadowSize = 1.0f;
constexpr float kExhaustBehind = 2.0f;
constexpr int32_t kQuarterTurn = 0x4000;
constexpr uint32_t kBlinkControlFlags = 20;
constexpr uint32_t kBlinkAttrOff = 0x200000, kBlinkAttrOn = 0x2000000;
constexpr int32_t kLaunchSound = 153, kFlightSound = 154, kExplodeSound = 158;
constexpr int32_t kFlightSoundFrames = 4;

// Words 0-2 of the fourth work record: the velocity (word 1 the upward speed FollowPlayerHeight
// steers); word 3: the frames left. The rest of the record follows.
enum : int { kVelocityX = 0, kVelocityY = 1, kVelocityZ = 2, kLifeWord = 3 };
// Zero-filled at creation, so velocity, blink and the destroyed mark start at 0.
struct Q407Missile {
    TaskWork4 head;
    int32_t destroyed; // set once by the destructor
    int32_t blink;
    float groundHeight;
    const CollisionInfo* owner; // a contact with it is ignored
};
// The task stores only a pointer to the head, and Missile() casts it back to the whole record;
// that works only while the head is the first member.
static_assert(std::is_standard_layout_v<Q407Missile> && offsetof(Q407Missile, head) == 0);

const CollisionShape kShape = {0,    ShapeSphere, 0x70,  0xEA, 0x800400, {0.0f, 0.0f, 0.0f},
                               2.5f, 4.0f,        0.65f, 0.0f, {0, 0, 0}};
// The puffs keep a pointer to their record and read its rates while they live: the record is the
// module's own, each puff writing its position into it.
SpriteEffectParams g_exhaust = {0.7f, 0.03f, 0.19f, 0.05f, 0.025f, {}, {}, 1.0f, 0.56f, 0.56f, 0.7f};

// The exec pointer serves as the type check before the cast. FreeTask is accepted as well, so a
// missile task whose exec is FreeTask still yields its record.
Q407Missile* Missile(const Task* task) {
    if (task == nullptr || task->work == nullptr || task->work4 == nullptr ||
        (task->exec != Q407MissileExec && task->exec != FreeTask))
        return nullptr;
    return reinterpret_cast<Q407Missile*>(task->work4);
}

VECTOR Velocity(const Q407Missile* m) {
    return VECTOR{m->head.words[kVelocityX].f, m->head.words[kVelocityY].f, m->head.words[kVelocityZ].f};
}
void SetVelocity(Q407Missile* m, const VECTOR& v) {
    m->head.words[kVelocityX].f = v.x;
    m->head.words[kVelocityY].f = v.y;
    m->head.words[kVelocityZ].f = v.z;
}
int32_t& Life(Q407Missile* m) {
    return m->head.words[kLifeWord].i;
}

int32_t AngleOf(float y, float x) {
    return hxRadiansToAngle(std::atan2(y, x));
}

void Q407MissileDisplay(Task* task);

void Q407MissileDestroy(Task* task) {
    Q407Missile* m = task->work4 != nullptr ? reinterpret_cast<Q407Missile*>(task->work4) : nullptr;
    if (m == nullptr || m->destroyed != 0) return;
    m->destroyed = 1;
    // The test keeps the -1 of a defeated boss intact: missiles that blow up after the defeat must
    // not push the count further down, and a count already reset to 0 must not turn negative.
    if (Q407BattleBlock.missileCount > 0) --Q407BattleBlock.missileCount;
}

void Q407MissileExplode(Task* task) {
    const VECTOR& p = task->work->position;
    CreateExplosionSprite(&p, kExplosionSize);
    DestroyTask(task);
    PlaySE3D(kExplodeSound, nullptr, 0, 0, p.x, p.y, p.z);
}

// True when the missile exploded.
bool Q407MissileCheck(Task* task) {
    TaskWork* w = task->work;
    const Q407Missile* m = Missile(task);
    const EnemyWork* ew = GetEnemyWork(task);
    const Task* marker = ew != nullptr ? ew->lockOnMarker : nullptr;
    bool explode = false;
    if (Q407BattleBlock.missileCount < 0) {
        ReleaseLockOnMarker(task);
        explode = true;
    } else if ((w->flags & CollisionWorkDamaged) != 0 && marker != nullptr) {
        ReleaseLockOnMarker(task);
        explode = true;
    } else {
        VECTOR push{};
        explode = ProbeLandSides(&w->position, kProbeRadius, nullptr, &push) != 0;
    }
    const CollisionInfo* c = w->collision;
    if (!explode && c != nullptr && (c->flags & CollisionHitNow)) {
        for (const CollisionHit& h : c->hits) {
            if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr) continue;
            const CollisionInfo* partner = h.partner->collision;
            if (partner == nullptr || partner == m->owner) continue;
            // Anything that is not a player's attack sets the missile off on contact. A player's
            // attack does so only if its owner's object link is this missile's own lock-on marker,
            // so a shot linked to another target passes without effect.
            if (partner->kind != kShotKind ||
                (partner->owner != nullptr && GetObjectLinkPtr(partner->owner) != nullptr &&
                 GetObjectLinkPtr(partner->owner) == marker)) {
                explode = true;
                break;
            }
        }
    }
    if (!explode && Life(const_cast<Q407Missile*>(m)) <= 0) explode = true;
    if (explode) Q407MissileExplode(task);
    return explode;
}

void Q407MissileExhaust(const TaskWork* w) {
    // The yaw is the bearing from the player to the missile, so local +X points away from the
    // player and a positive offset puts the smoke on the trailing side.
    VECTOR back{kExhaustBehind, 0.0f, 0.0f};
    hxPushCurrentMatrix();
    hxUnitMatrix(nullptr);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    hxTransformVector(nullptr, &back, &back);
    hxPopMatrix1();
    g_exhaust.position = VECTOR{w->position.x + back.x, w->position.y + back.y, w->position.z + back.z};
    CreateSmokeAdditiveEx(&g_exhaust);
}

void Q407MissileDisplay(Task* task) {
    TaskWork* w = task->work;
    Q407Missile* m = Missile(task);
    if (m == nullptr) return;
    // Done before the skip test, so the ground height is refreshed even on frames that draw
    // nothing.
    m->groundHeight = DrawShadow(w, kShadowSize);
    if (DrawsSkipped()) return;
    const OBJECT* model = GetRivalRobotArt()->missile;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (const int32_t yaw = w->angle.y - kQuarterTurn) hxRotateY(nullptr, yaw);
    if (const int32_t pitch = w->angle.x + kQuarterTurn) hxRotateX(nullptr, pitch);
    if (m->blink) {
        SaveControlFlags();
        SaveMaterialAttr();
        EnableControlFlags(kBlinkControlFlags);
        SetMaterialARGB(0.0f, 1.0f, 1.0f, 1.0f);
        DisableMaterialAttr(kBlinkAttrOff, kBlinkAttrOff);
        EnableMaterialAttr(kBlinkAttrOn, kBlinkAttrOn);
        DrawObjectSorted(model, 0);
        ResetMaterialColor();
        RestoreMaterialAttr();
        RestoreControlFlags();
    } else {
        DrawObjectSorted(model, 0);
    }
    hxPopMatrix1();
}

} // namespace

// Returns null on failure. The destructor is set and the count raised only after every allocation
// has succeeded, so a half-built missile never touches the count.
Task* CreateQ407Missile(const VECTOR& point, const VECTOR& direction, const CollisionInfo* owner) {
    Task* task = CreateTask(kTaskFlagTaskWork, 3, Q407MissileExec);
    if (task == nullptr) return nullptr;
    if (CreateCollision(task, &kShape, 1, kMissileKind) == 0) {
        FreeTask(task);
        return nullptr;
    }
    if (InitEnemyWork(task) == nullptr) return nullptr; // the task is gone
    auto* m = static_cast<Q407Missile*>(GameCalloc(1, sizeof(Q407Missile)));
    if (m == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    task->work4 = &m->head; // freed with the task
    Life(m) = kLife;
    m->groundHeight = kMissileNoGround;
    m->owner = owner;
    TaskWork* w = task->work;
    w->position = point;
    w->angle.y = static_cast<int32_t>(std::atan2(direction.z, direction.x) * 65536.0f / -6.283184f);
    task->display = Q407MissileDisplay;
    task->destructor = Q407MissileDestroy;
    ++Q407BattleBlock.missileCount;
    return task;
}

void Q407FireMissile(int32_t launcher) {
    const Q407Work* r = Q407BattleBlock.boss;
    if (r == nullptr || launcher < 0 || launcher > 1) return;
    const TaskWork* boss = Q407BattleBlock.bossWork;
    // The boss's own collision is passed as owner so that the missile does not explode against the
    // boss that launches it.
    CreateQ407Missile(r->launcherPoints[launcher], r->launcherDirections[launcher],
                      boss != nullptr ? boss->collision : nullptr);
    const VECTOR& p = r->launcherPoints[launcher];
    PlaySE3D(kLaunchSound, nullptr, 0, 0, p.x, p.y, p.z);
}

void Q407MissileExec(Task* task) {
    TaskWork* w = task->work;
    Q407Missile* m = Missile(task);
    if (m == nullptr) return;
    // Ageing comes before the check, so a life of 420 gives 419 frames of flight, and the missile
    // explodes on the 420th run at the latest.
    --Life(m);
    if (Q407MissileCheck(task)) return; // gone with this frame
    // Without player 1 the yaw stays as it is and the missile flies on along it.
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        const int32_t wanted = static_cast<int32_t>(
            std::atan2(w->position.z - p->position.z, w->position.x - p->position.x) * 65536.0f / -6.283184f);
        w->angle.y = (w->angle.y + std::clamp(DiffAngle(w->angle.y, wanted), -kTurn, kTurn)) & 0xFFFF;
    }
    // This changes the upward speed inside the record, so it must run before the velocity is
    // copied out; otherwise the write-back below would overwrite its result.
    FollowPlayerHeight(task);
    VECTOR v = Velocity(m);
    AddForwardVelocity(&v, w->angle.y, -kThrust);
    // The limit covers all three axes together, so a fast climb leaves less speed for the
    // horizontal chase.
    ClampVectorLength(&v, kTopSpeed);
    SetVelocity(m, v);
    // Pitch is measured from straight up: 0 when climbing vertically, 0x4000 in level flight,
    // 0x8000 when diving vertically.
    w->angle.x = AngleOf(std::sqrt(v.x * v.x + v.z * v.z), v.y);
    w->position.x += v.x, w->position.y += v.y, w->position.z += v.z;
    // From 23 frames left the highlight changes every two frames: 23 and 22 give 1, 21 and 20 give
    // 0. From 4 frames left it stays on.
    if (Life(m) < kBlinkAlways)
        m->blink = 1;
    else if (Life(m) < kBlinkFrom)
        m->blink = (Life(m) >> 1) & 1;
    Q407MissileExhaust(w);
    RegisterCollision(w);
    PlaySE3DTimed(kFlightSound, task, 0, 0, kFlightSoundFrames, w->position.x, w->position.y, w->position.z);
    Q407MissileDisplay(task);
}

// Requires the exec routine itself, unlike Missile(), so a task already switched to FreeTask gives
// -1, as does null or another kind of task.
int32_t GetQ407MissileLife(const Task* task) {
    Q407Missile* m = task != nullptr && task->exec == Q407MissileExec ? Missile(task) : nullptr;
    return m != nullptr ? Life(m) : -1;
}
