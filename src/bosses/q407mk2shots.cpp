/*
 * Runs the boss battle's homing shots, its thrown bomb and the growing blast, each as a task with
 * its own heap record. A creator gets its task from MakeTask, fills the record, then sets the
 * display and destructor; the exec function steps the record's stage or counter on each call and
 * draws the result. A bomb stays at a followed point until Q407Mk2ThrowBomb gives it a velocity
 * and launches it, and on reaching the deck BombBurst turns it into a blast or, rarely, into
 * rings. Shots share one counter in Q407Mk2BattleBlock, where a negative value orders them to
 * explode.
 */
#include "bosses/q407mk2shots.h"

#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "bosses/bossbundle.h"
#include "bosses/bremmockflash.h"
#include "bosses/kessik.h"
#include "bosses/q407mk2.h"
#include "bosses/q407mk2boss.h"
#include "bosses/q407mk2effects.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "enemies/enemy.h"
#include "enemies/rivalrobot.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/spriteseq.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "objects/specialdraw.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/draw3d.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr VECTOR kDeckCentre{0.0f, 752.09f, -385.89f};
// The radius is kept squared so that the deck test needs no square root; it is about 231.9.
constexpr float kDeckTop = 752.09f, kDeckRadiusSq = 53786.887f;
constexpr float kTwoPi = 6.283184f;
constexpr float kAngleUnits = 65536.0f;

constexpr int32_t kShotLevel = 3, kBombLevel = 4, kBlastLevel = 6;
constexpr int32_t kRiseFrames = 50;
// Keeping 90% of the velocity each frame limits the whole launch drift to about ten times the
// launch velocity: a speed of 3 carries a shot some 30 units.
constexpr float kShotKeep = 0.9f;
constexpr float kChargeStep = 0.5f, kChargeTop = 9.0f;
constexpr int32_t kSpinTop = 1456;
constexpr float kSpinEase = 0.06f;
// About 5 degrees, in 65536ths of a turn. A shot facing directly away from its target needs 37
// frames to come round.
constexpr int32_t kHomeTurn = 910;
constexpr float kHomeThrust = 0.2f, kHomeTop = 2.0f;
constexpr int32_t kBlinkSolid = 5, kBlinkFlicker = 24;
constexpr float kShotExplosion = 0.5f;
constexpr int32_t kShotLoop = 511, kShotBurst = 515, kBombLoop = 517, kBlastSound = 517;
constexpr int32_t kLoopFrames = 4, kBombLoopFrames = 45;
constexpr float kHeightDeadZone = 0.1f, kHeightSettle = 0.7f, kHeightEase = 0.003f;
constexpr float kGroundUnknown = -9999.0f;

constexpr float kBombGrow = 1.08f, kBombStart = 0.1f, kBombLaunchScale = 0.5f;
// A third of a turn per frame, so the sine added to the ball's size runs through about 0, 0.87 and
// -0.87 and repeats every three frames.
constexpr int32_t kBombSpin = 21845;
constexpr int32_t kBombFlight = 120;
constexpr float kBombFade = 0.8f, kBombGone = 0.01f;
constexpr float kBombSpeed = 10.0f;
constexpr float kBombPartsStart = -15.0f;
constexpr float kRingChance = 0.1f;
constexpr uint32_t kRingButtons = 0x402;
constexpr int32_t kRingCount = 40;

// The first three are values of the blast's counter, not lengths to be added up: the spread ends
// at 80 while the rays run on to 180, where the fade begins. Only kFadeFrames is a length.
constexpr int32_t kGrowthEnd = 180, kExpansionEnd = 80, kFadeStart = 180, kFadeFrames = 40;
constexpr float kRayExtra = 60.0f, kCollisionExtra = 40.0f;
constexpr float kBlastAlpha = 0.4f, kRadiusKeep = 0.95f, kLateShrink = 0.995f;
constexpr int32_t kRaySway = 91;
constexpr float kAroundSize = 0.5f;
constexpr float kDomeRadius = 63.0f;
constexpr uint32_t kBlastControlFlags = 20;

const CollisionShape kShotShape = {0,    ShapeSphere, 0x02,  0xEA, 0x800400, {0.0f, 0.0f, 0.0f},
                                   5.0f, 0.0f,        0.65f, 0.0f, {0, 0, 0}};
const CollisionShape kBombShape = {0,     ShapeSphere, 0x01,  0xEE, 0x420,    {0.0f, 0.0f, 0.0f},
                                   10.0f, 0.0f,        0.65f, 0.0f, {0, 0, 0}};
// Starts without a size; Q407Mk2BlastExec writes the current radius into the task's shape every
// frame.
const CollisionShape kBlastShape = {0,    ShapeSphere, 0x70,  0x2F, 0x400,    {0.0f, 0.0f, 0.0f},
                                    0.0f, 0.0f,        0.65f, 0.0f, {0, 0, 0}};
constexpr uint32_t kCollisionKind = 3;

// The shots' exhaust puffs read this record while they live.
SpriteEffectParams g_exhaust = {0.7f, 0.03f, 0.19f, 0.05f, 0.025f, {}, {}, 1.0f, 0.56f, 0.56f, 0.7f};
constexpr float kExhaustBack = 2.0f;

// The stage runs from 0 (drifting) through 1 (charging) to 2 (homing). Age counts only in stage 0
// and life only in stage 2, so the launch takes nothing off the homing time. Charge is also the
// frame at which the model's motion is drawn.
struct Shot {
    VECTOR velocity;
    int32_t spinRate, age, life, destroyed, blink;
    float ground, charge;
    int32_t stage;
};

constexpr float kTrailHalfWidth = 4.0f;
// The bomb draws after the frame's scene, in the overlay bucket.
constexpr float kBombDepth = 22048.0f;
constexpr int32_t kBombLateFlags = 1;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendNormal = 6;

// Follow is the ball at the hands and flight the thrown one; both are needed after the throw
// because the trail spans them. Followed is a borrowed pointer read each frame up to the launch,
// so the point behind it must stay valid that long. Alpha is not a drawing colour: it sets the
// trail's width and decides when the bomb is finished.
struct Bomb {
    int32_t state;
    SpriteSeqMotion motion;
    SpriteSeqCursor cursor;
    const VECTOR* followed;
    VECTOR follow, flight, velocity;
    float scale, alpha, blastSize;
    int32_t spin, age;
    bool fading;
};

// The radius is the sphere's present reach, while size is the reach asked for by the thrower, from
// which ray length and spreading speed are worked out.
struct Blast {
    int32_t counter;
    VECTOR point;
    int32_t rayStep, rayPhase;
    float rayLength, radius, radiusSpeed, alpha, size;
    bool harmful;
};

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Yields null for a missing task, work or record. The type is not checked, so a caller holding a
// task of unknown kind has to compare its exec before using the result.
template <typename T> T* Record(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<T*>(task->work->user0.p) : nullptr;
}

// Clearing the pointer makes a second call harmless. The memory is released without running a C++
// destructor, so the record types must remain plain data.
void FreeRecord(Task* task) {
    if (task->work != nullptr && task->work->user0.p != nullptr) {
        GameFree(task->work->user0.p);
        task->work->user0.p = nullptr;
    }
}

// A task with a collision record and a cleared record of T; null (nothing left) on any failure.
template <typename T> Task* MakeTask(int32_t level, TaskFunc exec, const CollisionShape& shape) {
    Task* task = CreateTask(kTaskFlagTaskWork, level, exec);
    if (task == nullptr) return nullptr;
    auto* record = static_cast<T*>(GameCalloc(1, sizeof(T)));
    if (record == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    task->work->user0.p = record;
    // The creators set the destructor only after this function succeeds, so a failure here has to
    // free the record by hand, before the task that points to it.
    if (CreateCollision(task, &shape, 1, kCollisionKind) == 0 || InitEnemyWork(task) == nullptr) {
        if (task->work != nullptr) FreeRecord(task);
        FreeTask(task);
        return nullptr;
    }
    return task;
}

// A contact of this pass with a partner of collision kind 0 (a player).
bool TouchedPlayer(const TaskWork* w) {
    const CollisionInfo* c = w->collision;
    if (c == nullptr) return false;
    // Bounded by the slot count as well as by hitCount, so the loop cannot read past the stored
    // contacts whatever the count says.
    for (int32_t i = 0; i < kCollisionHitSlots && i < c->hitCount; ++i) {
        const CollisionHit& h = c->hits[i];
        if (h.partnerShape != kCollisionFreeEntry && h.partner != nullptr &&
            h.partner->collision != nullptr && h.partner->collision->kind == 0)
            return true;
    }
    return false;
}

// Shots -------------------------------------------------------------------------------------------------

void ShotDestroy(Task* task) {
    Shot* s = Record<Shot>(task);
    if (s != nullptr && s->destroyed == 0) {
        s->destroyed = 1;
        // A negative count is left alone. With three shots alive and the count set to -1, the
        // first to explode must not disturb the order for the other two.
        if (Q407Mk2BattleBlock.shotCount > 0) --Q407Mk2BattleBlock.shotCount;
    }
    FreeRecord(task);
}

void ShotExplode(Task* task) {
    // A reference into the task's work, so the sound and the sprite have to come before
    // DestroyTask.
    const VECTOR& p = task->work->position;
    PlaySE3D(kShotBurst, nullptr, 0, 0, p.x, p.y, p.z);
    CreateExplosionSprite(&p, kShotExplosion);
    DestroyTask(task);
}

// Returns true when the shot has been destroyed; the caller must then leave without touching the
// record. Damage counts only while a lock-on marker is attached, and that marker is released
// before the task goes.
bool ShotCheck(Task* task, Shot* s) {
    const EnemyWork* ew = GetEnemyWork(task);
    const bool marked = ew != nullptr && ew->lockOnMarker != nullptr;
    if (Q407Mk2BattleBlock.shotCount < 0 || (marked && (task->work->flags & CollisionWorkDamaged) != 0) ||
        TouchedPlayer(task->work) || s->life <= 0) {
        if (marked) ReleaseLockOnMarker(task);
        ShotExplode(task);
        return true;
    }
    return false;
}

// Closes 6% of the gap to the top rate each frame: from rest the first step is 87. The cast drops
// fractions, so the rate settles at 1440, where 6% of the remaining 16 is less than one unit.
void Spin(TaskWork* w, Shot* s) {
    s->spinRate = static_cast<int32_t>(static_cast<float>(kSpinTop - s->spinRate) * kSpinEase +
                                       static_cast<float>(s->spinRate));
    w->angle.z += s->spinRate;
}

// Moves by the present velocity and damps it afterwards, so the first step has the full launch
// speed; a keep of 1 leaves the velocity unchanged.
void Advance(TaskWork* w, Shot* s, float keep) {
    w->position.x += s->velocity.x;
    w->position.y += s->velocity.y;
    w->position.z += s->velocity.z;
    s->velocity.x *= keep, s->velocity.y *= keep, s->velocity.z *= keep;
}

// Eases the vertical speed toward the height gap to the first player's centre. A gap of 50 from
// rest gives 0.15 in the first frame, and the speed never leaves -1 to 1. Within 0.1 of the target
// the speed is damped instead, which stops the shot bobbing about that height.
void FollowHeight(const TaskWork* w, Shot* s) {
    const TaskWork* p = PlayerTaskWorks[0];
    const PlayerWork* physics = PlayerWorks[0];
    if (p == nullptr || physics == nullptr) return;
    const float d = p->position.y + physics->params.centreHeight - w->position.y;
    float& v = s->velocity.y;
    if (std::fabs(d) < kHeightDeadZone) {
        v *= kHeightSettle;
    } else {
        v += (d - v) * kHeightEase;
        // A speed beyond the gap would overshoot, so it is cut to the gap itself.
        if ((d > 0.0f && v > d) || (d < 0.0f && v < d)) v = d;
    }
    v = std::clamp(v, -1.0f, 1.0f);
}

void ShotDisplay(Task* task) {
    Shot* s = Record<Shot>(task);
    if (s == nullptr) return;
    TaskWork* w = task->work;
    // Done before the tests below, so the ground height is refreshed even in frames whose model is
    // not drawn.
    s->ground = DrawShadow(w, 1.0f);
    OBJECT* model = BossBundleObject(kQ407Mk2ExtrasAt + kQ407Mk2ShotExtra * kQ407Mk2ObjectBytes);
    MOTION* motion = BossBundleMotion(kQ407Mk2ShotMotionAt);
    if (DrawsSkipped() || model == nullptr || motion == nullptr) return;
    ACTION action{model, motion};
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The model's yaw is a quarter turn off the heading. Yaw, pitch and roll are applied in that
    // order, so the spin turns about the shot's own axis; zero angles are skipped.
    if (w->angle.y != -0x4000) hxRotateY(nullptr, w->angle.y + 0x4000);
    if (w->angle.x) hxRotateX(nullptr, w->angle.x);
    if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
    if (s->blink) SetMaterialARGB(0.0f, 1.0f, 1.0f, 1.0f);
    DrawAction(&action, s->charge);
    if (s->blink) ResetMaterialColor();
    hxPopMatrix1();
}

void ShotFinish(Task* task) {
    // Registered after the exec has moved the shot, so the collision pass gets this frame's
    // position.
    RegisterCollision(task->work);
    ShotDisplay(task);
}

// Bombs ---------------------------------------------------------------------------------------------------

void BombDestroy(Task* task) {
    FreeRecord(task);
}

void BombBurst(const VECTOR& point, float size) {
    const bool holding = (PlayerPads[0].held & kRingButtons) != 0;
    // The generator is asked only when the player has no rings, and before the buttons count, so
    // reordering these tests would change the sequence of random numbers. Either button bit is
    // enough, and the chance is one in ten.
    if (GetRings() <= 0 && RandomUnit() < kRingChance && holding) {
        ScatterRingsAt(point.x, point.y, point.z, kRingCount);
        PlaySE3D(0, nullptr, 0, 0, point.x, point.y, point.z);
        return;
    }
    CreateQ407Mk2Blast(point, size);
    PlaySE3D(kBlastSound, nullptr, 0, 0, point.x, point.y, point.z);
}

// A band from the hands (follow) to the bomb (flight), w to either side across the horizontal.
void DrawBombTrail(const Bomb* b, float w) {
    const BeamVertexDesc* part = Q407Mk2TrailPart();
    const VECTOR& p1 = b->follow;
    const VECTOR& p2 = b->flight;
    // The heading in the horizontal plane gives the sideways offset. A trail along +x has angle 0,
    // so the offset is (0, w) and the corners lie w to either side in z.
    const float a = std::atan2(p2.z - p1.z, p2.x - p1.x);
    const float ox = -w * std::sin(a), oz = w * std::cos(a);
    const PreparedVertex3D quad[4] = {
        {p1.x - ox, p1.y, p1.z - oz, part->uv[0][0], part->uv[0][1], part->colour[0]},
        {p1.x + ox, p1.y, p1.z + oz, part->uv[1][0], part->uv[1][1], part->colour[0]},
        {p2.x - ox, p2.y, p2.z - oz, part->uv[2][0], part->uv[2][1], part->colour[1]},
        {p2.x + ox, p2.y, p2.z + oz, part->uv[3][0], part->uv[3][1], part->colour[1]},
    };
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    hxSetTextureByGlobalIndex(static_cast<int32_t>(part->texture));
    DrawPreparedPolygon3D(quad, 4, 1);
    // The additive destination mode must not leak into whatever is drawn next.
    SetBlendMode(1, kBlendNormal);
}

// Runs at the queue's flush with the matrix of the frame that queued it; a bomb freed since draws
// nothing.
void BombDraw(void* argument) {
    auto* task = static_cast<Task*>(argument);
    if (task == nullptr || task->exec != Q407Mk2BombExec) return;
    Bomb* b = Record<Bomb>(task);
    if (b == nullptr) return;
    const SpriteKey* parts = Q407Mk2BombParts();
    // The pulse of 0.05 applies to the ball at the hands; the thrown ball is drawn at scale 1.
    const float k = b->scale + 0.05f * hxSin(b->spin);
    if (b->state == Q407Mk2BombCharging) {
        b->motion.scale = k;
        DrawSpriteSeqFrame(&b->follow, &b->motion, &b->cursor, parts);
        return;
    }
    // Relies on the state values being ordered, with launched and later states above idle and
    // charging. An idle bomb therefore draws nothing.
    if (b->state < Q407Mk2BombLaunched) return;
    b->motion.scale = 1.0f;
    DrawSpriteSeqFrame(&b->flight, &b->motion, &b->cursor, parts);
    // Once thrown, the ball at the hands and a trail from them to the bomb, narrowing as it fades.
    if (b->alpha >= kBombGone) {
        b->motion.scale = k;
        DrawSpriteSeqFrame(&b->follow, &b->motion, &b->cursor, parts);
        DrawBombTrail(b, b->alpha * kTrailHalfWidth);
    }
}

void BombDisplay(Task* task) {
    LateDrawCallback(BombDraw, task, kBombDepth, kBombLateFlags);
}

// Blasts -------------------------------------------------------------------------------------------------

void BlastDestroy(Task* task) {
    FreeRecord(task);
}

void BlastDisplay(Task* task) {
    const Blast* b = Record<Blast>(task);
    OBJECT* dome = BossBundleObject(kQ407Mk2RecordsAt);
    if (b == nullptr || dome == nullptr || DrawsSkipped()) return;
    SaveControlFlags();
    EnableControlFlags(kBlastControlFlags);
    SetMaterialARGB(1.0f, b->alpha, b->alpha, b->alpha);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, b->point.x, b->point.y, b->point.z);
    // A blast radius of 63 draws the model at its own size, and 126 doubles it.
    const float k = b->radius / kDomeRadius;
    hxScale(nullptr, k, k, k);
    LateDrawObject(dome, kLatePlain);
    // The second draw is mirrored in height, which closes the dome into a sphere around the point.
    hxScale(nullptr, 1.0f, -1.0f, 1.0f);
    LateDrawObject(dome, kLatePlain);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreControlFlags();
}

} // namespace

// There is no lower height limit, so a bomb that moves 10 units in one frame and steps past the
// surface still counts as having hit it.
bool Q407Mk2OnDeck(const VECTOR& p) {
    const float dx = p.x - kDeckCentre.x, dz = p.z - kDeckCentre.z;
    return p.y <= kDeckTop && dx * dx + dz * dz <= kDeckRadiusSq;
}

// Returns null when MakeTask fails. The count goes up only once the shot exists, and ShotDestroy
// takes it down again, so the two must stay paired.
Task* CreateQ407Mk2Shot(const VECTOR& point, const VECTOR& velocity, int32_t facingYaw) {
    Task* task = MakeTask<Shot>(kShotLevel, Q407Mk2ShotExec, kShotShape);
    if (task == nullptr) return nullptr;
    Shot* s = Record<Shot>(task);
    *s = Shot{velocity, 0, 0, kQ407Mk2ShotLife, 0, 0, kGroundUnknown, 0.0f, 0};
    TaskWork* w = task->work;
    w->position = point;
    w->angle = ANGLE3{0, 0x8000 - facingYaw, 0};
    ++Q407Mk2BattleBlock.shotCount;
    task->display = ShotDisplay;
    task->destructor = ShotDestroy;
    return task;
}

void Q407Mk2ShotExec(Task* task) {
    Shot* s = Record<Shot>(task);
    // ShotCheck comes first because it may destroy the shot; a life that reached zero in the
    // previous frame also ends here, before any more movement.
    if (s == nullptr || ShotCheck(task, s)) return;
    TaskWork* w = task->work;
    // A reference, not a copy: the sounds and the exhaust below use the position after Advance has
    // moved it.
    const VECTOR& p = w->position;
    switch (s->stage) {
    case 0:
        // Moves on at the 51st frame.
        if (++s->age > kRiseFrames) s->stage = 1;
        Advance(w, s, kShotKeep);
        break;
    case 1:
        // Half a frame of motion at a time, so the top of 9 is reached after 18 frames.
        s->charge += kChargeStep;
        if (s->charge >= kChargeTop) {
            s->charge = kChargeTop;
            s->stage = 2;
        }
        Advance(w, s, kShotKeep);
        Spin(w, s);
        PlaySE3DTimed(kShotLoop, task, 0, 0, kLoopFrames, p.x, p.y, p.z);
        break;
    default: {
        --s->life;
        if (const TaskWork* player = PlayerTaskWorks[0]) {
            // The division by a negative turn matches the engine's angle direction. A player
            // straight along +z gives -16384, and the thrust below, with z taking minus the sine,
            // then pushes toward +z.
            const int32_t target = static_cast<int32_t>(
                std::atan2(player->position.z - p.z, player->position.x - p.x) * kAngleUnits / -kTwoPi);
            w->angle.y += std::clamp(DiffAngle(w->angle.y, target), -kHomeTurn, kHomeTurn);
        }
        FollowHeight(w, s);
        s->velocity.x += kHomeThrust * hxCos(w->angle.y);
        s->velocity.z -= kHomeThrust * hxSin(w->angle.y);
        // Thrust is added every frame, so without this limit the shot would keep gaining speed. It
        // covers the vertical part set by FollowHeight too.
        ClampVectorLength(&s->velocity, kHomeTop);
        const float across = std::sqrt(s->velocity.x * s->velocity.x + s->velocity.z * s->velocity.z);
        w->angle.x = static_cast<int32_t>(std::atan2(s->velocity.y, across) * kAngleUnits / -kTwoPi);
        Advance(w, s, 1.0f);
        Spin(w, s);
        // From 23 frames left the blink changes every two frames (23 and 22 on, 21 and 20 off),
        // and for the last frames, from 4 down, it stays on.
        s->blink = s->life < kBlinkSolid ? 1 : s->life < kBlinkFlicker ? (s->life >> 1) & 1 : 0;
        // The exhaust: one puff 2 behind the shot, turned by its pitch and then its yaw.
        const int32_t turn = w->angle.y + 0x4000;
        const float back = -kExhaustBack * hxCos(w->angle.x);
        g_exhaust.position = VECTOR{p.x + back * hxSin(turn), p.y + kExhaustBack * hxSin(w->angle.x),
                                    p.z + back * hxCos(turn)};
        CreateSmokeAdditiveEx(&g_exhaust);
        PlaySE3DTimed(kShotLoop, task, 0, 0, kLoopFrames, p.x, p.y, p.z);
        break;
    }
    }
    ShotFinish(task);
}

void Q407Mk2ResetShotCount() {
    Q407Mk2BattleBlock.shotCount = 0;
}

void Q407Mk2ExplodeShots() {
    // Only gives the order: each shot explodes in its own next ShotCheck. The value stays at -1
    // until the count is reset, since ShotDestroy lowers positive counts only.
    Q407Mk2BattleBlock.shotCount = -1;
}

// The point must not be null: it is copied at once for the starting positions and also kept as the
// pointer to follow.
Task* CreateQ407Mk2Bomb(const VECTOR* point) {
    Task* task = MakeTask<Bomb>(kBombLevel, Q407Mk2BombExec, kBombShape);
    if (task == nullptr) return nullptr;
    Bomb* b = Record<Bomb>(task);
    *b = Bomb{Q407Mk2BombIdle, {}, {}, point, *point, *point, {}, kBombStart, 1.0f, 0.0f, 0, 0, false};
    InitSeqMotion(&b->motion, point, nullptr);
    ResetSeqCursor(&b->cursor);
    SeekKeySequence(&b->cursor, Q407Mk2BombParts(), kBombPartsStart);
    task->work->position = *point;
    task->work->collision->radius = 80.0f;
    task->display = BombDisplay;
    task->destructor = BombDestroy;
    return task;
}

// Idle and charging bombs track the followed point, a launched one flies freely, and a fading one
// shrinks until it is destroyed. The key sequence advances in every state, so the sprite keeps
// animating throughout.
void Q407Mk2BombExec(Task* task) {
    Bomb* b = Record<Bomb>(task);
    if (b == nullptr) return;
    StepKeySequence(&b->cursor, Q407Mk2BombParts());
    switch (b->state) {
    case Q407Mk2BombCharging:
        if (b->followed != nullptr) b->follow = *b->followed;
        b->spin += kBombSpin;
        // Growing 8% a frame from 0.1, the ball is at full size after 30 frames.
        b->scale = std::min(1.0f, b->scale * kBombGrow);
        break;
    case Q407Mk2BombLaunched:
        // The last reading of the followed point. Flight starts there and follow stays there,
        // which fixes the near end of the trail at the place of the throw. Movement begins with
        // the next frame.
        if (b->followed != nullptr) b->follow = b->flight = *b->followed;
        b->scale = kBombLaunchScale;
        PlaySE3DTimed(kBombLoop, task, 0, 0, kBombLoopFrames, b->flight.x, b->flight.y, b->flight.z);
        b->state = Q407Mk2BombFlying;
        break;
    case Q407Mk2BombFlying:
        b->flight.x += b->velocity.x, b->flight.y += b->velocity.y, b->flight.z += b->velocity.z;
        // Tested before the age, so a bomb landing on its last frame still bursts. One that has
        // flown 120 frames without meeting the deck fades with no burst.
        if (Q407Mk2OnDeck(b->flight)) {
            BombBurst(b->flight, b->blastSize);
            b->fading = true;
            b->state = Q407Mk2BombFading;
        } else if (++b->age >= kBombFlight) {
            b->fading = true;
            b->state = Q407Mk2BombFading;
        }
        break;
    case Q407Mk2BombFading:
        // At 0.8 a frame, starting in the frame that ended the flight, alpha falls to 0.01 or less
        // after 21 steps.
        if (Q407Mk2OnDeck(b->follow) || b->alpha <= kBombGone) {
            DestroyTask(task);
            return;
        }
        break;
    default:
        if (b->followed != nullptr) b->follow = *b->followed;
        break;
    }
    if (b->fading) {
        b->scale *= kBombFade;
        b->alpha *= kBombFade;
    }
    task->work->position = b->state >= Q407Mk2BombLaunched ? b->flight : b->follow;
    BombDisplay(task);
}

void Q407Mk2SetBombState(Task* bomb, int32_t state) {
    // A non-null record proves that the task pointer is usable, so exec can be read after it. The
    // exec test ignores tasks that are not bombs, whose record has another layout.
    if (Bomb* b = Record<Bomb>(bomb); b != nullptr && bomb->exec == Q407Mk2BombExec) b->state = state;
}

int32_t Q407Mk2BombState(const Task* bomb) {
    const Bomb* b = bomb != nullptr && bomb->exec == Q407Mk2BombExec ? Record<Bomb>(bomb) : nullptr;
    return b != nullptr ? b->state : -1;
}

void Q407Mk2SetBombVelocity(Task* bomb, const VECTOR& direction, float size) {
    if (Bomb* b = Record<Bomb>(bomb); b != nullptr && bomb->exec == Q407Mk2BombExec) {
        // The direction is expected to have length 1; it is not normalised here, so a longer one
        // would give a faster bomb.
        b->velocity = VECTOR{kBombSpeed * direction.x, kBombSpeed * direction.y, kBombSpeed * direction.z};
        b->blastSize = size;
    }
}

// Does nothing without a held bomb or a first player. The velocity and the blast size are stored
// along with the launch, so they are in place when the bomb begins to fly.
void Q407Mk2ThrowBomb(Task* boss, float size) {
    const Q407Mk2Work* r = GetQ407Mk2Work(boss);
    const TaskWork* p = PlayerTaskWorks[0];
    if (r == nullptr || p == nullptr || r->heldBomb == nullptr) return;
    const VECTOR& from = r->bombPoint;
    const float dx = p->position.x - from.x, dz = p->position.z - from.z;
    const float h = std::sqrt(dx * dx + dz * dz);
    const int32_t yaw = boss->work->angle.y;
    // Across the ground the bomb follows the boss's facing, not the line to the player; the player
    // only sets the slope. With the player 30 away and 40 below, the direction is 0.6 across and
    // -0.8 in height, so the bomb moves 6 and 8 a frame and covers both in 5 frames.
    VECTOR d{-h * hxCos(yaw), p->position.y - from.y, -h * hxSin(yaw)};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A zero vector is left as it is rather than divided by its length.
    if (len > 0.0f) d = VECTOR{d.x / len, d.y / len, d.z / len};
    Q407Mk2SetBombVelocity(r->heldBomb, d, size);
    Q407Mk2SetBombState(r->heldBomb, Q407Mk2BombLaunched);
}

Task* CreateQ407Mk2Blast(const VECTOR& point, float size) {
    Task* task = MakeTask<Blast>(kBlastLevel, Q407Mk2BlastExec, kBlastShape);
    if (task == nullptr) return nullptr;
    Blast* b = Record<Blast>(task);
    *b = Blast{0, point, 32768 / kGrowthEnd, 0, 0.0f, 0.0f, 0.0f, kBlastAlpha, size, true};
    task->work->position = point;
    task->work->collision->radius = size + kCollisionExtra;
    task->display = BlastDisplay;
    task->destructor = BlastDestroy;
    return task;
}

// One counter drives everything: rays until 180, the sphere's spread and coasting, then the fade.
// Harm ends at the first player contact or at the fade, whichever comes first.
void Q407Mk2BlastExec(Task* task) {
    Blast* b = Record<Blast>(task);
    if (b == nullptr) return;
    TaskWork* w = task->work;
    if (++b->counter >= kQ407Mk2BlastLife) {
        DestroyTask(task);
        return;
    }
    if (b->counter < kGrowthEnd) {
        b->rayPhase += b->rayStep;
        // The step is 182, so the phase stays just under half a turn through frame 179: rays grow
        // from nothing, reach about size plus 60 near frame 90 and shrink back.
        b->rayLength = hxSin(b->rayPhase) * (b->size + kRayExtra);
        if (b->rayLength > 0.0f) Q407Mk2LightRaySwaying(b->point, b->rayLength, kRaySway);
        if (b->counter % 4 == 0) SpawnFlashExplosionSpriteAt(b->point, b->rayPhase);
    }
    // Growth: the sphere spreads over 80 frames, then coasts; after 180 it shrinks and fades.
    if (b->counter < kExpansionEnd) {
        // With a size of 80 the radius grows by 1 a frame to 79. Coasting at 0.95 then adds nearly
        // 20 more, so the sphere ends up almost a quarter larger than the size passed in.
        b->radiusSpeed = b->size / static_cast<float>(kExpansionEnd);
        b->radius += b->radiusSpeed;
    } else {
        b->radius += b->radiusSpeed;
        b->radiusSpeed *= kRadiusKeep;
    }
    // Keeps the harmful sphere equal to the drawn one as it grows.
    if (CollisionShape* s = GetCollisionShape(w, 0)) s->a = b->radius;
    if (b->counter > kFadeStart) {
        b->harmful = false;
        b->radius *= kLateShrink;
        // Falls in a straight line from 0.4: it is 0.2 at frame 200 and zero at frame 220.
        b->alpha = (1.0f - static_cast<float>(b->counter - kFadeStart) / static_cast<float>(kFadeFrames)) *
                   kBlastAlpha;
    } else if (b->counter % 4 == 0) {
        CreateExplosionAround(&b->point, b->radius, kAroundSize);
    }
    // The blast hurts once: its first contact with a player ends its harm.
    if (b->harmful && TouchedPlayer(w)) b->harmful = false;
    // The model belongs to the loaded boss data and is shared, so each link is tested before it is
    // written to.
    if (OBJECT* dome = BossBundleObject(kQ407Mk2RecordsAt); dome != nullptr && dome->model != nullptr &&
                                                            dome->model->materials != nullptr &&
                                                            dome->model->materialCount > 0) {
        uint32_t& t = dome->model->materials[0].texture;
        // Replaces the low 16 bits only and keeps the flags above them. The index changes every 4
        // frames and runs 0 to 6, a cycle of 28 frames.
        t = (t & ~0xFFFFu) | static_cast<uint32_t>((b->counter >> 2) % 7);
    }
    BlastDisplay(task);
    // Once harm has ended the blast is no longer registered, so it stays visible without taking
    // part in collisions.
    if (b->harmful) {
        w->position = b->point;
        RegisterCollision(w);
    }
}

int32_t Q407Mk2BlastFrames(const Task* blast) {
    // The exec comparison lets callers ask about a task that may not be a blast; such a task, a
    // null one or one without a record gives -1.
    const Blast* b = blast != nullptr && blast->exec == Q407Mk2BlastExec ? Record<Blast>(blast) : nullptr;
    return b != nullptr ? b->counter : -1;
}

bool Q407Mk2BlastHarmful(const Task* blast) {
    const Blast* b = blast != nullptr && blast->exec == Q407Mk2BlastExec ? Record<Blast>(blast) : nullptr;
    return b != nullptr && b->harmful;
}
