/*
 * Runs a chain of eleven child tasks behind an unseen leader. Each frame the parent moves the
 * leader round its circle, pulls the other segments along front to back, updates the flame and
 * roll timer, and only then runs the children, so they act on places and orders set in the same
 * frame. A struck segment reports back through a flag and its index in the parent's work, which
 * the parent reads on its next frame and turns into staggered death delays. Exploded segments
 * count themselves in the parent's sub-mode, and that count ends the serpent.
 */
#include "enemies/serpent.h"

#include "characters/hunt.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/enemyfamilyart.h"
#include "enemies/enemy.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr uint32_t kSegmentKind = 2;
constexpr float kRadiusMin = 60.0f, kRadiusMax = 150.0f;
constexpr float kCircleStep = 252.0f; // degrees x units per frame: about 0.7 units along the circle
constexpr float kTwoPi = 6.2831853f;
constexpr float kBobHeight = 17.0f;
constexpr float kBobStep = 2.0f; // degrees
constexpr float kSetUpWave = 12.0f;
constexpr int32_t kRollFollow = 4096;
constexpr int32_t kRollStep = 152;
constexpr int32_t kFlameFrames = 17;
constexpr int32_t kFlameDelay = 6;
constexpr int32_t kChainDelay = 3;
constexpr int32_t kRollChancePercent = 15;
constexpr int32_t kSoundFlame = 870;
constexpr int32_t kSoundSegment = 3;
constexpr int32_t kAnimalSegment = 5;
constexpr int32_t kLightingEnemy = 6;
constexpr float kVisibleRadius = 20.0f;

// The serpent's fields: mode, subMode the exploded count, angle.y the circle angle, angle.z the hunt
// piece, scale x, y, z the flame timer, the flame interval and the circle radius. EnemyWork: home,
// motionFrame the bob phase in degrees, familyBytes[0] the segment that was hit, itemIndex the piece.
// A segment's fields: mode, subMode its index, userByte its counter, userWord its delay, user0 the flame
// flag, user1 the roll flag, value the flame frames; angle x, y, z its roll, heading and pitch; scale.z
// the circle radius.

struct SegmentRow {
    // Distance kept behind the segment in front, not from the head. Set-up adds these up to lay
    // the body out, giving 0, 1, 6, 12, 23 and so on up to 90.3.
    float spacing;
    int32_t shapes;
    CollisionShape shape[2];
};

constexpr CollisionShape Ball(float x, float y, float z, float r) {
    return {0, ShapeSphere, 0x01, 0x21, 0x600, {x, y, z}, r, 0, 0, 0, {0, 0, 0}};
}

// Indexed by segment number, so the order must match SegmentModel. Row 0 has no shapes, which is
// why the leader gets no collision, and its zero spacing is harmless because the leader follows
// nothing.
const SegmentRow kRows[kSerpentSegments] = {
    {0.0f, 0, {}},
    {1.0f, 1, {Ball(11.5f, -3.0f, 0.0f, 5.5f)}},
    {5.0f, 2, {Ball(7.0f, -1.0f, -4.0f, 5.0f), Ball(7.0f, -1.0f, 4.0f, 5.0f)}},
    {6.0f, 2, {Ball(4.0f, 0.0f, -5.5f, 7.0f), Ball(4.0f, 0.0f, 5.5f, 7.0f)}},
    {11.0f, 2, {Ball(4.0f, 0.0f, -5.5f, 7.0f), Ball(4.0f, 0.0f, 5.5f, 7.0f)}},
    {11.0f, 2, {Ball(4.0f, 0.0f, -5.5f, 7.0f), Ball(4.0f, 0.0f, 5.5f, 7.0f)}},
    {11.0f, 2, {Ball(4.0f, 0.0f, -5.5f, 7.0f), Ball(4.0f, 0.0f, 5.5f, 7.0f)}},
    {11.0f, 2, {Ball(4.0f, 0.0f, -5.5f, 7.0f), Ball(4.0f, 0.0f, 5.5f, 7.0f)}},
    {11.0f, 2, {Ball(4.0f, 0.0f, -5.5f, 7.0f), Ball(4.0f, 0.0f, 5.5f, 7.0f)}},
    {15.5f, 2, {Ball(7.0f, -1.0f, -4.0f, 5.0f), Ball(7.0f, -1.0f, 4.0f, 5.0f)}},
    {7.8f, 1, {Ball(4.0f, 0.0f, 0.0f, 6.0f)}},
};

const OBJECT* SegmentModel(int32_t index) {
    const SerpentArt* art = GetSerpentArt();
    if (index == 0) return nullptr;
    if (index == 1) return art->head;
    if (index == 2 || index == 9) return art->joint;
    if (index == 10) return art->tail;
    return art->body;
}

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

int32_t DegreesToAngle(float degrees) {
    return static_cast<int32_t>(degrees * 65536.0f / 360.0f);
}

int32_t SegmentIndex(const TaskWork* w) {
    return w->subMode;
}

// The segments by index (the child chain holds the newest first); returns how many there are, all of
// them from 0 on (none is freed before the serpent).
int32_t Segments(Task* serpent, Task** out) {
    // The caller must pass an array of null pointers, since a filled slot is taken for a duplicate
    // and skipped. A child without work is given the out-of-range index 11 and skipped too. The
    // result is eleven or 0, so callers never walk a chain with a gap.
    int32_t n = 0;
    for (Task* c = serpent->child; c != nullptr; c = c->next) {
        const int32_t index = c->work != nullptr ? c->work->subMode : kSerpentSegments;
        if (index >= kSerpentSegments || out[index] != nullptr) continue;
        out[index] = c;
        ++n;
    }
    return out[0] != nullptr && n == kSerpentSegments ? n : 0;
}

void FlyingSerpentSetUp(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = InitEnemyWork(task);
    // The mode is left at set-up here, so a later exec tries again.
    if (ew == nullptr) return;
    w->mode = SerpentFlying;
    w->subMode = 0;
    w->scale.x = 0.0f;
    w->scale.y = 90.0f + std::trunc(RandomUnit() * 200.0f);
    ew->motionFrame = RandomUnit() * 180.0f;
    EnemySetHomePosition(w, ew);
    // The clamp also keeps the radius away from zero, by which MoveSerpentLeader divides.
    w->scale.z = std::fmax(kRadiusMin, std::fmin(kRadiusMax, w->scale.z));
    ew->itemIndex = static_cast<int16_t>(w->angle.z);
    float along = 0.0f;
    for (int32_t i = 0; i < kSerpentSegments; ++i) {
        along += kRows[i].spacing;
        Task* s = CreateChildTask(kTaskFlagTaskWork, SerpentSegmentExec, task);
        if (s == nullptr) continue;
        TaskWork* sw = s->work;
        sw->subMode = static_cast<uint8_t>(i);
        // The body is laid out in a line from home, opposite to the heading direction, with a
        // height wave of 45 degrees a segment. This is only a start: the children first run on the
        // next exec, after MoveSerpent has already drawn them up to their proper spacing.
        sw->position = {ew->home.x - hxCos(w->angle.y) * along,
                        ew->home.y + hxSin(DegreesToAngle(static_cast<float>(i) * 45.0f)) * kSetUpWave,
                        ew->home.z - hxSin(w->angle.y) * along};
        // Equal roll angles matter, because FollowSerpentSegment compares neighbours and would
        // read a difference as a roll coming down the body.
        sw->angle = w->angle;
        sw->userByte = 0;
        sw->userWord = 0;
        sw->scale.z = w->scale.z;
    }
    HuntPieceSetPos(w->angle.z, &w->position);
    task->destructor = nullptr;
}

void MoveSerpentLeader(TaskWork* w, EnemyWork* ew, TaskWork* leader) {
    const float r = w->scale.z;
    // The step shrinks as the circle grows, which keeps the speed along the circle the same. A
    // radius of 60 gives 252 / 377 = 0.668 degrees, or 121 angle units; a radius of 150 gives 48
    // units.
    w->angle.y -= static_cast<int32_t>(kCircleStep / (r * kTwoPi) * 65536.0f / 360.0f);
    w->position.x = ew->home.x + hxCos(w->angle.y) * r;
    w->position.z = ew->home.z + hxSin(w->angle.y) * r;
    // At 2 degrees a frame one rise and fall takes 180 frames and stays within 17 units of the
    // home height.
    w->position.y = ew->home.y + hxSin(DegreesToAngle(ew->motionFrame)) * kBobHeight;
    ew->motionFrame += kBobStep;
    if (leader != nullptr) {
        leader->position = w->position;
        leader->angle.y = w->angle.y;
    }
}

void AimSerpentSegment(TaskWork* s, const VECTOR& d, float len) {
    // d points from the segment in front back to this one, and len must be its length and above
    // zero, or the asin has no valid argument. For d = (-1, 0, 0) the heading is 0 and the pitch
    // is -0x4000.
    s->angle.y = hxRadiansToAngle(std::atan2(d.z, -d.x));
    s->angle.z = hxRadiansToAngle(std::asin(d.y / len)) - 0x4000;
}

void FollowSerpentSegment(TaskWork* prev, TaskWork* s) {
    VECTOR d{s->position.x - prev->position.x, s->position.y - prev->position.y,
             s->position.z - prev->position.z};
    float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Two segments on the same spot give no direction, so a unit vector along -x stands in and
    // avoids a division by zero.
    if (len <= 0.0f) {
        d = {-1.0f, 0.0f, 0.0f};
        len = 1.0f;
    }
    AimSerpentSegment(s, d, len);
    const float spacing = kRows[SegmentIndex(s)].spacing;
    // The segment slides along the line to its old place until it is exactly its spacing behind.
    // It thus trails the path of the one in front instead of copying its motion.
    s->position = {prev->position.x + d.x / len * spacing, prev->position.y + d.y / len * spacing,
                   prev->position.z + d.z / len * spacing};
    if (prev->angle.x > s->angle.x + kRollFollow) s->user1.i = 1;
}

void MoveSerpent(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    Task* seg[kSerpentSegments] = {};
    const int32_t n = Segments(task, seg);
    // The leader must move first and the rest in rising index order, because each segment is
    // placed from the new position of the one before it. Segments that have exploded are still
    // moved, as they remain links for those behind.
    MoveSerpentLeader(w, ew, n > 0 ? seg[0]->work : nullptr);
    for (int32_t i = 1; i < n; ++i)
        FollowSerpentSegment(seg[i - 1]->work, seg[i]->work);
}

void SerpentFlameTimer(Task* task) {
    TaskWork* w = task->work;
    w->scale.x += 1.0f;
    if (w->scale.x <= w->scale.y) return;
    Task* seg[kSerpentSegments] = {};
    const int32_t n = Segments(task, seg);
    // A roll leaves the timer run out, so the draw is repeated on the next frame until a flame
    // wave comes up and restarts it. The roll is started on the unseen leader and spreads from
    // there.
    if (host::rand() % 100 < kRollChancePercent) {
        if (n > 0) seg[0]->work->user1.i = 1;
        return;
    }
    // Leader and tail give no flame. The delays grow by 6 frames a segment, from 0 for segment 1
    // to 48 for segment 9, so the wave runs from head to tail.
    for (int32_t i = 1; i < n && i < kSerpentSegments - 1; ++i) {
        TaskWork* s = seg[i]->work;
        s->userByte = 0;
        s->userWord = static_cast<int16_t>((i - 1) * kFlameDelay);
        s->user0.i = 1;
        s->value = 0;
    }
    w->scale.x = 0.0f;
    w->scale.y = 60.0f + std::trunc(RandomUnit() * 200.0f);
}

void SerpentCheckHit(Task* task) {
    TaskWork* w = task->work;
    if (!(w->flags & kSerpentSegmentHit)) return;
    EnemyWork* ew = GetEnemyWork(task);
    const int32_t hit = ew->familyBytes[0];
    Task* seg[kSerpentSegments] = {};
    const int32_t n = Segments(task, seg);
    for (int32_t i = 0; i < n; ++i) {
        TaskWork* s = seg[i]->work;
        // The death delay reuses the flame's counter and delay, so this has to come after
        // SerpentFlameTimer, which may have set them in the same frame. For a hit on segment 5 the
        // delays are 0 for it, 3 for segments 4 and 6, and 15 for the leader and the tail.
        s->userByte = 0;
        s->userWord = static_cast<int16_t>(std::abs(SegmentIndex(s) - hit) * kChainDelay);
        s->mode = kSegmentDying;
    }
    w->flags &= static_cast<uint16_t>(~kSerpentSegmentHit);
    w->mode = SerpentExploding;
    DisableObjectRespawn(task);
}

// Segments -----------------------------------------------------------------------------------------------

void SerpentSegmentSetUp(Task* task) {
    TaskWork* w = task->work;
    const SegmentRow& row = kRows[SegmentIndex(w)];
    if (row.shapes > 0) CreateCollision(task, row.shape, row.shapes, kSegmentKind);
    w->user0.i = 0;
    w->user1.i = 0;
    w->value = 0;
    w->mode = kSegmentAlive;
}

// A point of the segment's frame (heading about Y, pitch about Z, roll about X) in the world.
VECTOR SegmentPoint(const TaskWork* w, VECTOR local, bool direction) {
    // Works on a pushed unit matrix so the caller's matrix is untouched. The rotations must keep
    // the order used in DrawSerpentSegment, or flames would leave the drawn body at the wrong
    // place. A direction skips the translation and is only turned.
    hxPushCurrentMatrix();
    hxUnitMatrix(nullptr);
    if (!direction) hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    VECTOR out{};
    hxTransformPoint(nullptr, &local, &out);
    hxPopMatrix1();
    return out;
}

void SerpentSegmentFlame(Task* task) {
    TaskWork* w = task->work;
    if (w->user0.i == 0) return;
    ++w->userByte;
    // A delay of 12 lets the first flame out on the 13th frame, and 17 frames of flame follow
    // before the flag is cleared.
    if (w->userByte <= w->userWord) return;
    static constexpr VECTOR kPoints[2] = {{4.0f, -5.0f, 12.0f}, {4.0f, -5.0f, -12.0f}};
    static constexpr VECTOR kSpeeds[2] = {{0.35f, 0.0f, 1.15f}, {0.35f, 0.0f, -1.15f}};
    for (int32_t k = 0; k < 2; ++k) {
        const VECTOR at = SegmentPoint(w, kPoints[k], false);
        const VECTOR v = SegmentPoint(w, kSpeeds[k], true);
        CreateFire(&at, &v, 1.0f);
    }
    // Only one segment of the wave plays the sound, so it isn't started once for each burning
    // segment.
    if (SegmentIndex(w) == kSoundSegment)
        PlaySE3D(kSoundFlame, task, 1, 0, w->position.x, w->position.y, w->position.z);
    if (++w->value >= static_cast<uint32_t>(kFlameFrames)) w->user0.i = 0;
}

void SerpentSegmentRoll(TaskWork* w) {
    if (w->user1.i == 0) return;
    w->angle.x += kRollStep;
    // From 0 the full turn is passed on the 432nd step (432 x 152 = 65664). Snapping back to 0
    // leaves neighbours level again for the next roll.
    if (w->angle.x > 0xFFFF) {
        w->angle.x = 0;
        w->user1.i = 0;
    }
}

void DrawSerpentSegment(const TaskWork* w) {
    const OBJECT* model = SegmentModel(SegmentIndex(w));
    // The leader has no model and leaves here, which is what makes it unseen.
    if (model == nullptr || DrawsSkipped() || !IsSphereVisible(&w->position, kVisibleRadius)) return;
    SetupLighting(kLightingEnemy);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxTranslate(nullptr, 8.0f, 0.0f, 0.0f);
    hxRotateY(nullptr, 0x8000);
    DrawObjectClip(model, 1.0f);
    hxPopMatrix1();
    SetupLighting(0);
}

void SerpentSegmentCheckHit(Task* task) {
    TaskWork* w = task->work;
    if (!(w->flags & CollisionWorkDamaged)) return;
    Task* serpent = task->parent;
    if (serpent == nullptr || serpent->work == nullptr) return;
    const CollisionInfo* partner = w->collision != nullptr ? w->collision->lastPartner : nullptr;
    // Partners of kind 0 or 1 are bounced off as players. Any other partner, or none, still kills
    // the segment but skips the bounce.
    if (partner != nullptr && partner->kind <= 1) {
        if (EnemyWork* pew = GetEnemyWork(serpent)) pew->flags |= EnemyFlagHit;
        BouncePlayerOffEnemy(partner->owner != nullptr && partner->owner == PlayerTasks[0] ? 0 : 1);
        DisableObjectRespawn(serpent);
    }
    w->mode = kSegmentDying;
    serpent->work->flags |= kSerpentSegmentHit;
    // Passes the hit to the parent, which acts on its next exec, before this segment's dying step
    // can run with an old flame delay. If two segments are hit in one frame, the later one to run
    // decides where the chain starts.
    if (EnemyWork* pew = GetEnemyWork(serpent)) pew->familyBytes[0] = static_cast<uint8_t>(SegmentIndex(w));
}

void ExplodeSerpentSegment(Task* task) {
    TaskWork* w = task->work;
    const int32_t index = SegmentIndex(w);
    CreateExplosionAtWork(w, (index & 1) != 0 ? 0.4f : 1.2f);
    if (index == kAnimalSegment) SpawnRandomAnimal(0, w->position.x, w->position.y, w->position.z);
    // The leader explodes and counts as well, so the parent's count reaches eleven. The task
    // itself is kept, since the segments behind still follow it.
    if (task->parent != nullptr && task->parent->work != nullptr) ++task->parent->work->subMode;
    w->mode = kSegmentGone;
}

void SerpentSegmentDying(Task* task) {
    TaskWork* w = task->work;
    ++w->userByte;
    if (w->userByte <= w->userWord) {
        DrawSerpentSegment(w);
        return;
    }
    ExplodeSerpentSegment(task);
}

} // namespace

void FlyingSerpentExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == SerpentSetUp) {
        FlyingSerpentSetUp(task);
        return;
    }
    // Reached one exec after the count was found complete. The piece is collected at the leader's
    // last place, and the children are freed before the serpent itself is deleted.
    if (w->mode == SerpentDone) {
        HuntPieceCollect(w->angle.z, &w->position);
        FreeChildTasks(task);
        DeleteSetObject(task);
        return;
    }
    if (w->mode == SerpentFlying) {
        MoveSerpent(task);
        SerpentFlameTimer(task);
        SerpentCheckHit(task);
    } else if (w->mode == SerpentExploding) {
        MoveSerpent(task);
        if (w->subMode >= kSerpentSegments) w->mode = SerpentDone;
    }
    HuntPieceSetPos(w->angle.z, &w->position);
    if (CheckRangeOut(task)) return;
    // Must stay behind the mode step: the children use the positions, flame delays and death
    // orders written above.
    RunChildTasks(task);
}

void SerpentSegmentExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kSegmentSetUp:
        SerpentSegmentSetUp(task);
        [[fallthrough]];
    case kSegmentAlive:
        SerpentSegmentFlame(task);
        SerpentSegmentRoll(w);
        DrawSerpentSegment(w);
        // The leader never made a collision, so it neither checks for hits nor registers one.
        // Dying segments take the other case and can no longer be touched.
        if (SegmentIndex(w) != 0) {
            SerpentSegmentCheckHit(task);
            RegisterCollision(w);
        }
        break;
    case kSegmentDying:
        SerpentSegmentDying(task);
        break;
    default:
        break;
    }
}
