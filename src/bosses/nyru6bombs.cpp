/*
 * Supplies the bombs of this fight and runs each one from its release to its end. A dropper that
 * chases player 1 and a ring turning around the boss both start bombs through Nyru6BombLoad, and
 * both keep their state in Nyru6Bombs. An unstruck bomb falls, walks, wakes when player 1 is near,
 * burns a fuse that spreads frost, then walks on or rises away. A strike swaps its exec to
 * Nyru6ThrownBombExec, after which physics moves it and it can burst near the boss or freeze it at
 * the mouth. Bombs run as children of their source, so the source must set its spots before it
 * runs them.
 */
#include "bosses/nyru6bombs.h"

#include "Advertise/gamestatus.h"
#include "bosses/bossstate.h"
#include "bosses/nyru6.h"
#include "bosses/nyru6attacks.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/landtable.h"
#include "collision/objphysics.h"
#include "collision/shadow.h"
#include "content/nyru6art.h"
#include "editmode.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/spriteeffects.h"
#include "orv/AppMain.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>

// Shared by the dropper, the ring and the bombs. The count covers bombs from both sources, so ring
// bombs use up room under the dropper's limit although the ring itself does not test it.
Nyru6BombSupply Nyru6Bombs = {};

namespace {

constexpr int32_t kFormRow = 3;
constexpr int32_t kDropVoice = 173;
constexpr float kDropperTop = 844.0f, kDropperLow = 774.0f;
constexpr float kDropperDescend = 1.5f, kDropperSpeed = 1.5f, kDropperClimb = 2.0f;
// Angles run 65536 to a full turn, so 0x222 (546) lets the dropper turn about 3 degrees a frame.
constexpr int32_t kDropperTurn = 0x222;
constexpr float kDropperNear = 30.0f, kDropperAbove = 20.0f, kDropperBossNear = 50.0f;
constexpr int32_t kDropEvery = 120, kChaseAim = 16, kAwayFrames = 180;
// The spacing of 0x2AAA (10922) is 60 degrees between neighbouring slots. At 24 units a frame the
// ring needs about 2731 frames for one full turn.
constexpr int32_t kRingTurn = 24, kRingSpacing = 0x2AAA;
constexpr float kRingRadius = 125.0f, kRingDropHeight = 1244.0f;
// The start speed is upward: losing 0.2 a frame from 3.0, a new bomb climbs 24 units over 15
// frames before it comes down to the deck height of 752.
constexpr float kBombFallStart = 3.0f, kBombGravity = 0.2f, kBombDeck = 752.0f, kBombRaised = 769.0f;
constexpr float kBombRise = 0.2f, kBombLeave = 0.8f, kBombGone = 1244.0f, kBombLost = 600.0f;
constexpr float kWakeOutside = 90.0f, kWakeNear = 30.0f;
constexpr int32_t kFuseFrames = 90, kFuseSound = 397, kFuseEarly = 50;
// Compared with a squared distance to save the root: 12 means a reach of about 3.46 units.
// kIceFloorReachSq works the same way, 20 being about 4.47.
constexpr float kFuseReachSq = 12.0f, kFuseAbove = 7.5f;
constexpr int32_t kLaunchAction = 38;
constexpr int32_t kStrikeSound = 25, kExplodeSound = 400, kPhysicsType = 4;
constexpr uint32_t kBombKind = 3, kThrownKind = 5;
constexpr float kStrikeSpeed = 0.3f;
constexpr float kArenaKeep = 225.0f, kBossNear = 30.0f, kMouthNear = 25.0f;
constexpr int32_t kSparkFrames = 60;
constexpr float kSparkSpread = 8.0f, kSparkScale = 0.7f;
constexpr float kFrostStep = 1.7777778f, kFrostFade = 0.0125f, kFrostMax = 0.75f;
constexpr int32_t kFrostHold = 600, kFrostSound = 398;
constexpr int32_t kIceFloorLife = 600;
constexpr float kIceFloorReachSq = 20.0f;
constexpr float kLiftSpeed = 3.0f;
constexpr uint16_t kPlayerDead = 0x4000;
constexpr uint32_t kPlayerLifted = 0x10000;
constexpr uint16_t kOnGround = 0x1, kHeld = 0x1000, kHoldingObject = 0x800;
constexpr float kBombDrawLift = 3.75f, kBombScale = 1.5f, kBombShadow = 0.7f, kDropperShadow = 1.2f;
constexpr float kGlowAlpha = 0.15f;
constexpr int32_t kGlowImage = 15;
// Indices into the bomb's animations. By kNextAnimation, kWake (1) runs once into kLit (2), which
// loops, kCalmDown (3) leads back to 0, and kStruck (5) loops.
constexpr int32_t kCalmDown = 3, kWake = 1, kLit = 2, kStruck = 5;
constexpr int32_t kModeWait = kNyru6ModeWait;

// Shapes: the two struck shapes (a push cylinder and a small harming one), then the target sphere.
constexpr CollisionShape kBombShapes[3] = {
    {0, ShapeCylinder, 0x70, 0x00, 0x2400, {0.0f, 3.5f, 0.0f}, 20.0f, 5.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x27, 0xE0, 0x2400, {0.0f, 2.0f, 0.0f}, 0.3f, 3.5f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0x20, ShapeDamageable, {0.0f, 0.0f, 0.0f}, 9.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};

// Next entries and loop flags of the six animations.
constexpr int16_t kNextAnimation[kNyru6BombActions] = {0, 2, 2, 0, 4, 5};

// The puff record every fuse puff shares; each sprite copies its position and velocity.
SpriteEffectParams g_puff{1.5f, 0.1f, 0.1f, 0.05f, -0.05f, {}, {}, 0.45f, 0.85f, 0.85f, 0.85f};

SpriteAnimEntry g_frostFrame[1] = {{64, 64, 32, 32, 0, 0, 255, 255, 2}};
// Both sprite records start without a texture list; the display functions must set it before they
// draw.
SpriteRecord g_frost{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, nullptr, g_frostFrame};
SpriteAnimEntry g_glowFrames[kGlowImage + 1] = {};
SpriteRecord g_glow{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, nullptr, g_glowFrames};

// Points at three floats, x, y and z, of the form's table row.
const float* ArenaCentre() {
    return NyruFormTable[kFormRow].second;
}

// Ignores height, so a dropper high above its target can still count as near.
float Horizontal(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

float Distance3(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// False for every mode while no boss is tracked, so callers need no null test of their own.
bool BossInMode(uint8_t m) {
    return BossState.trackedBoss != nullptr && BossState.trackedBoss->mode == m;
}

Nyru6BombRecord* Record(const Task* task) {
    return GetNyru6BombRecord(task);
}

// The two sets exclude each other: an unstruck bomb offers just the damageable sphere, a struck
// one the push cylinder and the small harming one.
void SetShapes(TaskWork* w, bool struck) {
    if (struck) {
        EnableCollisionShape(w, 0);
        EnableCollisionShape(w, 1);
        DisableCollisionShape(w, 2);
    } else {
        DisableCollisionShape(w, 0);
        DisableCollisionShape(w, 1);
        EnableCollisionShape(w, 2);
    }
}

void Animate(Nyru6BombRecord* r) {
    if (r->animationMode != 0) return;
    const ACTION* a = GetNyru6Art()->bombActions[std::clamp<int32_t>(r->current, 0, kNyru6BombActions - 1)];
    r->frame += 1.0f;
    // The switch comes at frameCount - 1: a motion of 30 frames moves on when the frame reaches
    // 29. Without a motion the limit is 1, so the chain still advances instead of sticking.
    const float last = a != nullptr && a->motion != nullptr ? float(a->motion->frameCount) - 1.0f : 1.0f;
    if (r->frame < last) return;
    r->current = r->next;
    r->frame = 0.0f;
    r->next = kNextAnimation[std::clamp<int32_t>(r->current, 0, kNyru6BombActions - 1)];
}

// Destroys the bomb's task, so the caller must return at once and not touch the work again.
void Explode(Task* task) {
    CreateExplosionSprite(&task->work->position, 0.35f);
    PlaySE(kExplodeSound, nullptr, 0, 127);
    DestroyTask(task);
}

// Freezes the boss with the bomb at its mouth.
void FeedMouth(TaskWork* w) {
    BossRequestMode(kNyru6ModeFrozen);
    w->position =
        VECTOR{NyruBodyPoints[0].position[0], NyruBodyPoints[0].position[1], NyruBodyPoints[0].position[2]};
    // The burst comes on the bomb's next run, when its mode switch sees this value; the rest of
    // the current run still goes on with the bomb at the mouth.
    w->mode = kNyru6BombExplode;
}

// Drops on the 121st call, since the count must exceed 120. The chase and away modes share the
// count, and it restarts even when Nyru6DropBomb refuses.
void DropCounter(TaskWork* w) {
    if (++w->user1.i > kDropEvery) {
        w->user1.i = 0;
        Nyru6DropBomb();
    }
}

} // namespace

// The exec test matters because user0 holds the record just for tasks in these two states. A spark
// task uses the same field as a frame counter, and a bomb still in its loader has no record yet.
Nyru6BombRecord* GetNyru6BombRecord(const Task* task) {
    if (task == nullptr || task->work == nullptr) return nullptr;
    if (task->exec != Nyru6BombExec && task->exec != Nyru6ThrownBombExec) return nullptr;
    return static_cast<Nyru6BombRecord*>(task->work->user0.p);
}

// The dropper ------------------------------------------------------------------------------------------

void Nyru6DropperLoad(Task* task) {
    TaskWork* w = task->work;
    task->exec = Nyru6DropperExec;
    task->display = Nyru6DropperDisplay;
    w->position = VECTOR{ArenaCentre()[0], kDropperTop, ArenaCentre()[2]};
    Nyru6Bombs.dropper = task;
    // Runs one step at once, so the dropper is moved and drawn in the frame it is loaded.
    Nyru6DropperExec(task);
}

void Nyru6DropperExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // Returning here also skips RunChildTasks, so the dropper's bombs stand still along with it.
    if (IsEditMode() != 0 || BossInMode(kModeWait) || m == nullptr) return;
    const TaskWork* p = Nyru6Player1();
    const TaskWork* boss = BossState.trackedBoss;
    // The exact bearing sets the chase velocity, while angle.y follows it at a limited rate and
    // steers the away flight.
    const int32_t toPlayer = NyruAngleToPlayer(w, 0);
    w->angle.y = AdjustAngle(w->angle.y, toPlayer, kDropperTurn);
    switch (w->mode) {
    case kNyru6DropperDescend:
        w->position.y -= kDropperDescend;
        if (w->position.y <= kDropperLow) {
            w->position.y = kDropperLow;
            w->mode = kNyru6DropperAim;
        }
        break;
    case kNyru6DropperAim:
        m->speed = VECTOR{hxCos(toPlayer) * kDropperSpeed, 0.0f, hxSin(toPlayer) * kDropperSpeed};
        // Frames until the next aim. A random value of 0.5 gives 90, and the chase aims again once
        // the count is down to 16, so that leg lasts 74 frames.
        w->userWord = static_cast<int16_t>((Nyru6Random() + 1.0f) * 60.0f);
        Nyru6Bombs.dropFlag = 0;
        w->mode = kNyru6DropperChase;
        break;
    // The horizontal velocity stays as the last aim set it, so the dropper can overshoot player 1
    // until it aims again.
    case kNyru6DropperChase: {
        m->speed.y = 0.0f;
        if (p != nullptr) {
            const float h = Horizontal(p->position, w->position);
            // Close in, it rises if it is less than 20 above player 1 and otherwise keeps its
            // height; farther out it sinks. The clamp below holds both between 774 and 844.
            if (h <= kDropperNear && w->position.y - p->position.y < kDropperAbove) m->speed.y = 3.0f;
            if (h > kDropperNear) m->speed.y = -2.0f;
        }
        w->position.x += m->speed.x;
        w->position.y = std::clamp(w->position.y + m->speed.y, kDropperLow, kDropperTop);
        w->position.z += m->speed.z;
        // Tested before the timer, so a near or busy boss sends the dropper up even in a frame
        // when a new aim is due.
        if ((boss != nullptr && Horizontal(boss->position, w->position) < kDropperBossNear) ||
            Nyru6BossBusy()) {
            w->mode = kNyru6DropperClimb;
        } else if (--w->userWord <= kChaseAim) {
            w->mode = kNyru6DropperAim;
        } else {
            DropCounter(w);
        }
        break;
    }
    case kNyru6DropperClimb:
        w->position.y += kDropperClimb;
        if (w->position.y >= kDropperTop) {
            Nyru6Bombs.awayCounter = 0;
            w->mode = kNyru6DropperAway;
        }
        break;
    // Circles at the top after player 1 and goes on dropping bombs unless the boss is busy.
    case kNyru6DropperAway:
        ++Nyru6Bombs.awayCounter;
        w->position.x += hxCos(w->angle.y) * kDropperSpeed;
        w->position.z += hxSin(w->angle.y) * kDropperSpeed;
        if (!Nyru6BossBusy()) DropCounter(w);
        // Both conditions are needed: after 180 frames it still stays up while the boss is within
        // 50, or it would sink onto it.
        if ((boss == nullptr || Horizontal(boss->position, w->position) > kDropperBossNear) &&
            Nyru6Bombs.awayCounter > kAwayFrames)
            w->mode = kNyru6DropperDescend;
        break;
    default:
        break;
    }
    // Drawing and children come after the move, so a bomb released this frame starts from the
    // dropper's new position.
    Nyru6DropperDisplay(task);
    RunChildTasks(task);
    DrawShadow(w, kDropperShadow);
}

void Nyru6DropperDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Nyru6Art* art = GetNyru6Art();
    SetTexList(art->dropperList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, 0x4000 - w->angle.y);
    DrawObjectClip(art->dropper, 1.0f);
    DrawObjectPolySortedClip(art->dropperParts, 1, 1.0f);
    hxPopMatrix1();
}

void Nyru6DropBomb() {
    // A refusal is silent and nothing is queued; the dropper's next try comes after another full
    // count.
    if (GetCurrentCharacter() != kCharacterTorvo || BossInMode(kModeWait) ||
        Nyru6Bombs.count >= kNyru6MaxBombs)
        return;
    Task* dropper = Nyru6Bombs.dropper;
    if (dropper == nullptr) return;
    Task* bomb = CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, Nyru6BombLoad, dropper);
    if (bomb == nullptr) return;
    // The loader runs later as the task's exec, so position and subMode can still be filled in
    // here and the loader finds them set.
    bomb->work->position = dropper->work->position;
    bomb->work->subMode = kNyru6FreeBomb;
    Nyru6Bombs.dropFlag = 1;
    if (Nyru6Battle.hintShowing == 0) PlayVoice(kDropVoice);
}

// The bomb ring ----------------------------------------------------------------------------------------

void Nyru6BombRingExec(Task* task) {
    TaskWork* w = task->work;
    Nyru6BombSupply& s = Nyru6Bombs;
    if (w->mode == kNyru6RingSetUp) {
        // Clears the pointers before the first fill, since a stale one would keep a slot from
        // getting a bomb.
        std::fill(s.slots, s.slots + kNyru6RingSlots, nullptr);
        s.ring = task;
        w->position.y = 0.0f;
        w->mode = kNyru6RingTurning;
    }
    s.ringAngle += kRingTurn;
    const TaskWork* boss = BossState.trackedBoss;
    // Without a boss the ring turns about the arena centre.
    const VECTOR centre = boss != nullptr ? boss->position : VECTOR{ArenaCentre()[0], 0.0f, ArenaCentre()[2]};
    for (int32_t k = 0; k < kNyru6RingSlots; ++k) {
        const int32_t a = s.ringAngle + k * kRingSpacing;
        // Worked out for full slots too, because walking ring bombs read their spot each frame.
        // RunChildTasks below comes after the loop so that they see this frame's values.
        s.spots[k] = VECTOR{centre.x + hxCos(a) * kRingRadius, 0.0f, centre.z + hxSin(a) * kRingRadius};
        if (s.slots[k] != nullptr || Nyru6BossBusy()) continue;
        Task* bomb = CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, Nyru6BombLoad, task);
        if (bomb == nullptr) continue;
        // For a ring bomb subMode is its slot number; the bomb uses it to find its spot and later
        // to free the slot.
        bomb->work->subMode = static_cast<uint8_t>(k);
        bomb->work->position = VECTOR{s.spots[k].x, kRingDropHeight, s.spots[k].z};
        s.slots[k] = bomb;
    }
    RunChildTasks(task);
}

// The bomb ---------------------------------------------------------------------------------------------

void Nyru6BombLoad(Task* task) {
    TaskWork* w = task->work;
    auto* r = static_cast<Nyru6BombRecord*>(GameCalloc(1, sizeof(Nyru6BombRecord)));
    if (r == nullptr) {
        // No heap for the record: the bomb is left out (a ring slot is freed again for a later one).
        if (w->subMode < kNyru6RingSlots && Nyru6Bombs.slots[w->subMode] == task)
            Nyru6Bombs.slots[w->subMode] = nullptr;
        // The destructor is not set yet and the count not raised, so this path must free the slot
        // by hand and leaves the count alone.
        DestroyTask(task);
        return;
    }
    CreateCollision(task, kBombShapes, 3, kBombKind);
    w->user0.p = r;
    task->exec = Nyru6BombExec;
    task->display = Nyru6BombDisplay;
    task->destructor = Nyru6BombDestroy;
    SetShapes(w, false);
    if (task->motionWork != nullptr) task->motionWork->speed.y = kBombFallStart;
    // Raised only once the destructor is in place, so that each counted bomb is also counted down.
    ++Nyru6Bombs.count;
}

void Nyru6BombExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    Nyru6BombRecord* r = Record(task);
    if (r == nullptr || m == nullptr) return;
    TaskWork* p = Nyru6Player1();
    const bool ringBomb = w->subMode < kNyru6RingSlots;
    if (w->collision != nullptr) {
        // The near-target flag is renewed each frame and dropped while player 1 already holds
        // something.
        if (p != nullptr && (p->flags & kHoldingObject) == 0)
            w->collision->flags |= CollisionNearTarget;
        else
            w->collision->flags = static_cast<uint16_t>(w->collision->flags & ~CollisionNearTarget);
    }
    // Struck: it flies off along the player's run.
    if (w->mode <= kNyru6BombLeave && (w->flags & CollisionWorkDamaged) != 0) {
        // Cleared first so that one hit is handled once.
        w->flags = static_cast<uint16_t>(w->flags & ~CollisionWorkDamaged);
        const MotionWork* pm = PlayerMotionWorks[0];
        // Takes 0.3 of player 1's horizontal speed: a run of 5 along x sends the bomb off at 1.5.
        // A player standing still gives it no push.
        m->speed = pm != nullptr ? VECTOR{pm->speed.x * kStrikeSpeed, 0.0f, pm->speed.z * kStrikeSpeed}
                                 : VECTOR{0.0f, 0.0f, 0.0f};
        InitMoveObject(w, m, kPhysicsType);
        if (w->collision != nullptr) {
            w->collision->kind = kThrownKind;
            w->collision->flags = static_cast<uint16_t>(w->collision->flags & ~CollisionNearTarget);
        }
        // Queued, not forced: the struck animation starts when the current one has played out.
        r->next = kStruck;
        w->mode = kNyru6BombFlying;
        // From the next run on the other exec has the bomb. GetNyru6BombRecord accepts both, so
        // the record, the slot number and the destructor carry over.
        task->exec = Nyru6ThrownBombExec;
        SetShapes(w, true);
        CreateChildTask(kTaskFlagTaskWork, Nyru6BombSparksExec, task);
        SetPlayerVelocity(0, 0.0f, 2.0f, 0.0f);
        StartVibration(0, 0);
        PlaySE(kStrikeSound, nullptr, 1, 0);
        return;
    }
    if (IsEditMode() != 0) {
        DestroyTask(task);
        return;
    }
    const float* c = ArenaCentre();
    const VECTOR centre{c[0], c[1], c[2]};
    switch (w->mode) {
    case kNyru6BombFalling:
        w->position.y += m->speed.y;
        // Gravity acts after the move, so the first step uses the full start speed.
        m->speed.y -= kBombGravity;
        if (w->position.y <= kBombDeck) {
            w->position.y = kBombDeck;
            m->speed.y = 0.0f;
            w->mode = kNyru6BombNewWalk;
        }
        RegisterCollision(w);
        break;
    case kNyru6BombNewWalk: {
        // Turns the heading aside from player 1. A random value of 0.5 gives -15 degrees, which
        // becomes 2730 units, and the bomb walks 15 degrees off the direct line.
        const int32_t turn = static_cast<int32_t>((Nyru6Random() * 10.0f - 20.0f) * 65536.0f / -360.0f);
        w->angle.y = NyruAngleToPlayer(w, 0) - turn;
        const float speed = (Nyru6Random() * 0.6f + 1.0f) * 0.8f;
        m->speed = VECTOR{hxCos(w->angle.y) * speed, 0.0f, hxSin(w->angle.y) * speed};
        r->timer = static_cast<int16_t>(Nyru6Random() * 120.0f + 60.0f);
        w->mode = kNyru6BombWalk;
        break;
    }
    case kNyru6BombWalk:
        // A ring bomb is pinned to its turning spot and ignores its own speed and timer; a free
        // bomb walks straight until the timer sends it to pick a new heading.
        if (ringBomb) {
            w->position.x = Nyru6Bombs.spots[w->subMode].x;
            w->position.z = Nyru6Bombs.spots[w->subMode].z;
        } else {
            w->position.x += m->speed.x;
            w->position.z += m->speed.z;
            if (--r->timer <= 0) w->mode = kNyru6BombNewWalk;
        }
        if (Nyru6BossBusy()) {
            // The wait mode counts this timer up from zero, so the walk's leftover must go. After
            // more than 180 frames there, the bomb leaves.
            r->timer = 0;
            w->mode = kNyru6BombWait;
            break;
        }
        // Wakes a bomb on the deck, more than 90 from the arena centre and within 30 of player 1.
        // Height is left out of both distances.
        if (w->position.y <= kBombDeck && Horizontal(w->position, centre) > kWakeOutside && p != nullptr &&
            Horizontal(p->position, w->position) <= kWakeNear) {
            r->next = kWake;
            w->mode = kNyru6BombWaking;
        }
        RegisterCollision(w);
        break;
    case kNyru6BombWaking:
        if (w->position.y < kBombRaised) {
            // From 752 to 769 at 0.2 a frame is about 85 frames. The fuse then also waits for the
            // lit animation, so whichever ends later sets the start.
            w->position.y += kBombRise;
        } else if (r->current == kLit) {
            r->fuse = kFuseFrames;
            r->frost = 0;
            w->mode = kNyru6BombFuse;
            // A task of its own, not a child of the bomb, because the slippery patch lasts 600
            // frames and the fuse about 90.
            if (Task* ice = CreateTask(kTaskFlagTaskWork, 0, Nyru6IceFloorExec))
                ice->work->position = w->position;
        }
        RegisterCollision(w);
        break;
    case kNyru6BombFuse: {
        PlaySE3DTimed(kFuseSound, w, 1, 0, 6, w->position.x, w->position.y, w->position.z);
        // Every fourth frame, from 88 down to 0, gives 23 puffs. The frost number rises with each,
        // so the patches spread outward from the bomb.
        if (r->fuse % 4 == 0) {
            Nyru6BombPuff(w);
            Nyru6CreateFrost(&w->position.x, r->frost);
            ++r->frost;
        }
        // The first 41 frames of the fuse are harmless, as 90 down to 50 fail this test. Player 1
        // must also be less than 7.5 above the bomb's position, so a high jump clears it.
        if (p != nullptr && r->fuse < kFuseEarly && p->position.y < w->position.y + kFuseAbove) {
            const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
            if (dx * dx + dz * dz <= kFuseReachSq) {
                ForcePlayerAction(0, kLaunchAction);
                r->current = kCalmDown;
                r->timer = 0;
                w->mode = kNyru6BombWait;
                break;
            }
        }
        // Tested before it is lowered, so the fuse runs 91 frames. A free bomb then walks on at
        // its raised height, where the walk's deck test keeps it from waking again.
        if (r->fuse-- <= 0) {
            r->current = kCalmDown;
            w->mode = ringBomb ? kNyru6BombLeave : kNyru6BombNewWalk;
        }
        RegisterCollision(w);
        break;
    }
    case kNyru6BombWait:
        if (++r->timer > kAwayFrames) w->mode = kNyru6BombLeave;
        break;
    case kNyru6BombLeave:
        w->position.y += kBombLeave;
        // From 769 the climb to 1244 takes about 594 frames. Destroying the bomb also frees a ring
        // slot for a replacement.
        if (w->position.y >= kBombGone) {
            DestroyTask(task);
            return;
        }
        break;
    default:
        break;
    }
    Animate(r);
    // Catches a bomb that has sunk far below the deck; the task is gone afterwards, so nothing
    // more may run.
    if (w->position.y <= kBombLost) {
        DestroyTask(task);
        return;
    }
    Nyru6BombDisplay(task);
    DrawShadow(w, kBombShadow);
    RunChildTasks(task);
}

// Runs a struck bomb: it flies until physics reports the ground, then lies there to be carried,
// inhaled or set off. The mode is decided before physics moves the bomb.
void Nyru6ThrownBombExec(Task* task) {
    TaskWork* w = task->work;
    Nyru6BombRecord* r = Record(task);
    if (r == nullptr) return;
    const TaskWork* p = Nyru6Player1();
    const TaskWork* boss = BossState.trackedBoss;
    if ((w->flags & kHeld) != 0 && p != nullptr) w->angle.y = 0x4000 - p->angle.y;
    switch (w->mode) {
    case kNyru6BombFlying:
        ++r->timer;
        if ((w->flags & kOnGround) != 0) {
            // Any value but zero stops Animate, so the bomb keeps its pose from the moment it
            // lands.
            r->animationMode = 1;
            r->timer = 0;
            w->mode = kNyru6BombLying;
            SetShapes(w, true);
        }
        break;
    case kNyru6BombLying:
        if (Nyru6InhaleCatch(w)) {
            FeedMouth(w);
            break;
        }
        // Held to the arena just while on the ground, so a carried or flying bomb is not snapped
        // back.
        if ((w->flags & kOnGround) != 0) Nyru6KeepInArena(w);
        if (Nyru6Battle.landed != 0 || (boss != nullptr && p != nullptr && boss->mode == kNyru6ModeWalk &&
                                        Distance3(p->position, boss->position) <= kBossNear))
            w->mode = kNyru6BombExplode;
        break;
    case kNyru6BombExplode:
        Explode(task);
        return;
    default:
        break;
    }
    Animate(r);
    // Nearness to the body sets the bomb off without freezing the boss. A boss already frozen is
    // left out, so a bomb can lie beside it.
    if (boss != nullptr && boss->mode != kNyru6ModeFrozen &&
        Distance3(w->position, boss->position) <= kBossNear)
        w->mode = kNyru6BombExplode;
    // A bomb in the air, neither lying nor held, freezes a walking boss within 25 of the mouth.
    // Coming after the body test, this still works when both distances fit, because the burst
    // waits for the next run.
    if (boss != nullptr && boss->mode == kNyru6ModeWalk && (w->flags & (kOnGround | kHeld)) == 0) {
        const VECTOR mouth{NyruBodyPoints[0].position[0], NyruBodyPoints[0].position[1],
                           NyruBodyPoints[0].position[2]};
        if (Distance3(w->position, mouth) <= kMouthNear) FeedMouth(w);
    }
    if (w->position.y <= kBombLost) {
        DestroyTask(task);
        return;
    }
    UpdateObjectPhysics(task);
    Nyru6BombDisplay(task);
    DrawShadow(w, kBombShadow);
    RunChildTasks(task);
}

// Puts a bomb beyond 225 from the arena centre back onto that circle along its own bearing: one
// 300 out comes back to 225. Height is untouched.
void Nyru6KeepInArena(TaskWork* bomb) {
    if (bomb == nullptr) return;
    const float* c = ArenaCentre();
    const float dx = bomb->position.x - c[0], dz = bomb->position.z - c[2];
    if (dx * dx + dz * dz < kArenaKeep * kArenaKeep) return;
    const int32_t a = NyruBearing(c[0], c[2], bomb->position.x, bomb->position.z);
    bomb->position.x = c[0] + hxCos(a) * kArenaKeep;
    bomb->position.z = c[2] + hxSin(a) * kArenaKeep;
}

void Nyru6BombDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Nyru6BombRecord* r = Record(task);
    if (r == nullptr) return;
    const Nyru6Art* art = GetNyru6Art();
    SetTexList(art->bombList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + kBombDrawLift, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, kBombScale, kBombScale, kBombScale);
    DrawActionLate(art->bombActions[std::clamp<int32_t>(r->current, 0, kNyru6BombActions - 1)], r->frame, 1);
    hxPopMatrix1();
    // The glow belongs to unstruck bombs; a struck one is done here, before any draw state has
    // been changed.
    if (task->exec != Nyru6BombExec) return;
    for (int32_t i = 0; i <= kGlowImage; ++i)
        g_glowFrames[i] = SpriteAnimEntry{32, 32, 16, 16, 0, 0, 255, 255, int16_t(i)};
    g_glow.texList = art->effectList;
    SuspendFog();
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    SetMaterialARGB(kGlowAlpha, kGlowAlpha, kGlowAlpha, kGlowAlpha);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (const TaskWork* cam = CameraTaskWork) {
        // Takes on the camera's turn and tilt so the flat glow sprite faces the view; the offset
        // of 5 below is then measured along that turned axis.
        hxRotateY(nullptr, cam->angle.y);
        hxRotateX(nullptr, cam->angle.x);
    }
    hxTranslate(nullptr, 0.0f, kBombDrawLift, 5.0f);
    LateDrawSprite3D(&g_glow, kGlowImage, 50, 4);
    hxPopMatrix1();
    // Fog, blend modes and material colour are shared draw state, so they must be put back or
    // later draws would take on the glow's settings.
    RestoreFog();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    ResetMaterialColor();
}

void Nyru6BombDestroy(Task* task) {
    TaskWork* w = task->work;
    StopObjectSE(w);
    // The pointer is compared so that a slot now held by another bomb is not emptied. A free bomb
    // fails the range test first.
    if (w->subMode < kNyru6RingSlots && Nyru6Bombs.slots[w->subMode] == task)
        Nyru6Bombs.slots[w->subMode] = nullptr;
    Nyru6Bombs.count = static_cast<int16_t>(std::max(Nyru6Bombs.count - 1, 0));
    if (w->user0.p != nullptr) GameFree(w->user0.p);
    w->user0.p = nullptr;
}

// Throws one impact sprite a frame around the bomb for 60 frames, and ends early if the bomb is
// gone. On each axis the offset is 4 minus 8 times a random value, so 0.25 gives 2.
void Nyru6BombSparksExec(Task* task) {
    TaskWork* w = task->work;
    const Task* bomb = task->parent;
    if (++w->user0.i > kSparkFrames || bomb == nullptr || bomb->work == nullptr) {
        FreeTask(task);
        return;
    }
    const VECTOR& b = bomb->work->position;
    const VECTOR at{b.x + kSparkSpread * 0.5f - kSparkSpread * Nyru6Random(),
                    b.y + kSparkSpread * 0.5f - kSparkSpread * Nyru6Random(),
                    b.z + kSparkSpread * 0.5f - kSparkSpread * Nyru6Random()};
    CreateImpactSprite(&at, kSparkScale);
}

// Fills the one shared puff record anew for each puff, with a small random sideways drift.
void Nyru6BombPuff(TaskWork* bomb) {
    if (bomb == nullptr) return;
    g_puff.position = bomb->position;
    g_puff.velocity = VECTOR{(Nyru6Random() - 0.5f) * 0.3f, -0.75f, (Nyru6Random() - 0.5f) * 0.3f};
    CreateSmokeEx(&g_puff);
}

// Frost ------------------------------------------------------------------------------------------------

Task* Nyru6CreateFrost(const float pos[3], int32_t counter) {
    Task* t = CreateTask(kTaskFlagTaskWork, 2, Nyru6FrostExec);
    if (t == nullptr) return nullptr;
    TaskWork* w = t->work;
    const int32_t a = static_cast<int32_t>(Nyru6Random() * 65536.0f);
    const float x = pos[0] + hxCos(a) * float(counter) * kFrostStep;
    const float z = pos[2] + hxSin(a) * float(counter) * kFrostStep;
    // The height is looked up from 10 below the given point, about 759 for a raised bomb, and the
    // patch is set one unit above the ground found.
    w->position = VECTOR{x, GetGroundHeight(x, pos[1] - 10.0f, z, nullptr) + 1.0f, z};
    // scale.x holds the patch's opacity, not its size, and starts at nothing.
    w->scale.x = 0.0f;
    t->display = Nyru6FrostDisplay;
    return t;
}

void Nyru6FrostExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kNyru6FrostGrow:
        PlaySE3DTimed(kFrostSound, w, 1, 0, 10, w->position.x, w->position.y, w->position.z);
        w->scale.x += kFrostFade;
        if (w->scale.x >= kFrostMax) {
            w->scale.x = kFrostMax;
            w->mode = kNyru6FrostHold;
        }
        break;
    case kNyru6FrostHold:
        if (++w->user0.i >= kFrostHold) w->mode = kNyru6FrostFade;
        break;
    // Fades at the growing rate and frees the task at zero, returning before the display call.
    // With the hold of 600 frames a patch lasts about 720.
    default:
        w->scale.x -= kFrostFade;
        if (w->scale.x <= 0.0f) {
            FreeTask(task);
            return;
        }
        break;
    }
    Nyru6FrostDisplay(task);
}

void Nyru6FrostDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    g_frost.texList = GetNyru6Art()->effectList;
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    SetMaterialARGB(w->scale.x, w->scale.x, w->scale.x, w->scale.x);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    // A quarter turn about x lays the upright sprite flat on the ground.
    hxRotateX(nullptr, 0x4000);
    LateDrawSprite3D(&g_frost, 0, 34, 4);
    hxPopMatrix1();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    ResetMaterialColor();
}

// An undrawn patch that makes the ground slippery for 600 frames. It acts on player 1 while he
// stands on the ground within about 4.47 units, height ignored.
void Nyru6IceFloorExec(Task* task) {
    TaskWork* w = task->work;
    if (++w->user0.i > kIceFloorLife) {
        FreeTask(task);
        return;
    }
    TaskWork* p = Nyru6Player1();
    PlayerWork* pw = GetPlayerWork(0);
    if (p == nullptr || pw == nullptr || (p->flags & kOnGround) == 0) return;
    const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
    // Replaces the player's surface flags as a whole instead of adding a bit.
    if (dx * dx + dz * dz <= kIceFloorReachSq) pw->surfaceFlags = SurfaceNoStopFriction;
}

// While player 1's surface carries the lift bit and he is not dead, sets his velocity each frame
// to 3 upward and nothing sideways.
void Nyru6LiftPlayerExec(Task*) {
    const TaskWork* p = Nyru6Player1();
    const PlayerWork* pw = GetPlayerWork(0);
    if (p == nullptr || pw == nullptr || (p->flags & kPlayerDead) != 0) return;
    if ((pw->surfaceFlags & kPlayerLifted) != 0) SetPlayerVelocity(0, 0.0f, kLiftSpeed, 0.0f);
}
