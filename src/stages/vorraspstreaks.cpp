/*
 * Moves and draws the wind streaks held in one fixed table, steering them round the obstacles held
 * in another. An emitter's exec claims a free streak and stacks its points at its own place with
 * rising delays; each update ages the live streaks, speeds their points up along x and pushes them
 * aside near obstacles, and each draw joins the points with a line. Obstacle slots are found by
 * owner. ResetWindStreaks must run before the first update, because a zeroed table reads as live
 * streaks and as cylinders along y.
 */
#include "stages/vorraspstreaks.h"

#include "lib3d/drawstate.h"
#include "render/draw3d.h"
#include "setmanager.h"
#include "stages/levelstate.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr float kStartSpeed = 3.0f, kSpeedUp = 0.2f, kTopSpeed = 6.0f, kSideDamp = 0.9f;
constexpr float kSideKick = 1.2f, kSideScale = 0.02f, kBrake = -0.6f;
constexpr int32_t kPointGap = 10;
constexpr float kFirstTimer = 30.0f, kTimerBase = 240.0f, kTimerSpread = 30.0f;
constexpr float kRadiusMargin = 10.0f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int32_t kLineAttr = 2;

WindStreak g_streaks[kWindStreaks];
StreakObstacle g_obstacles[kStreakObstacles];

// The owner's own slot wins even when a free one comes earlier, since the search only remembers
// the first free slot and goes on. The caller tells the two cases apart by the kind; null means
// that no slot is left.
StreakObstacle* SlotOf(const Task* owner) {
    StreakObstacle* free = nullptr;
    for (StreakObstacle& o : g_obstacles) {
        if (o.kind != StreakFree && o.owner == owner) return &o;
        if (free == nullptr && o.kind == StreakFree) free = &o;
    }
    return free;
}

// Squared radius of a ball round the whole obstacle, for a cheap first test. A cylinder of radius
// 3 and half length 4 gives 9 + 16 = 25, the distance 5 from its centre to its rim.
float BoundSq(int32_t kind, float radius, float half) {
    return kind == StreakSphere ? radius * radius : radius * radius + half * half;
}

// The sideways push on one axis (d its offset, v its velocity) and the braking along x.
void Deflect(float d, float radius, float* v) {
    // The push is strongest at the axis and weakest at the edge, always outward: with radius 10,
    // an offset of 0 adds 0.24 and an offset of 10 adds 0.04.
    const float s = d >= 0.0f ? kSideKick : -kSideKick;
    *v += (s - d / radius) * kSideScale * radius;
}

void StepPoint(StreakPoint& p) {
    if (p.delay > 0) {
        --p.delay;
        return;
    }
    // From 3 the speed gains 0.2 a step and reaches the cap of 6 after 15 steps. The cap comes
    // before the obstacles, so their braking acts on the capped speed.
    p.velocity.x = std::fmin(p.velocity.x + kSpeedUp, kTopSpeed);
    p.velocity.y *= kSideDamp;
    p.velocity.z *= kSideDamp;
    for (const StreakObstacle& o : g_obstacles) {
        if (o.kind == StreakFree) continue;
        const VECTOR d{p.position.x - o.position.x, p.position.y - o.position.y, p.position.z - o.position.z};
        if (!(d.x * d.x + d.y * d.y + d.z * d.z < o.boundSq)) continue;
        const float r2 = o.radius * o.radius;
        switch (o.kind) {
        case StreakCylinderY:
            // Only the upstream half (negative d.x) deflects. There the brake term is positive: at
            // d.x = -5 and radius 10 the x speed loses 0.3 of itself.
            if (d.x < 0.0f && std::fabs(d.y) < o.halfLength && d.z * d.z + d.x * d.x < r2) {
                Deflect(d.z, o.radius, &p.velocity.z);
                p.velocity.x -= (kBrake * d.x / o.radius) * p.velocity.x;
            }
            break;
        case StreakCylinderZ:
            if (d.x < 0.0f && std::fabs(d.z) < o.halfLength && d.y * d.y + d.x * d.x < r2) {
                Deflect(d.y, o.radius, &p.velocity.y);
                p.velocity.x -= (kBrake * d.x / o.radius) * p.velocity.x;
            }
            break;
        case StreakSphere:
            // The bounding test above is already the exact test for a sphere, so no second one is
            // needed.
            Deflect(d.y, o.radius, &p.velocity.y);
            Deflect(d.z, o.radius, &p.velocity.z);
            p.velocity.x -= (kBrake * d.x / o.radius) * p.velocity.x;
            break;
        default:
            break;
        }
    }
    p.position.x += p.velocity.x;
    p.position.y += p.velocity.y;
    p.position.z += p.velocity.z;
}

} // namespace

WindStreak* GetWindStreaks() {
    return g_streaks;
}

StreakObstacle* GetStreakObstacles() {
    return g_obstacles;
}

void ResetWindStreaks() {
    for (WindStreak& s : g_streaks)
        s.life = -1;
    for (StreakObstacle& o : g_obstacles) {
        o.kind = StreakFree;
        o.owner = nullptr;
    }
}

void UpdateWindStreaks() {
    for (WindStreak& s : g_streaks) {
        // Life 0 still counts as live; the slot is free again once the count drops to -1.
        if (s.life < 0) continue;
        --s.life;
        for (StreakPoint& p : s.points)
            StepPoint(p);
    }
}

void DrawWindStreaks() {
    if (DrawsSkipped()) return;
    for (WindStreak& s : g_streaks) {
        if (s.life < 0) continue;
        float points[kStreakPoints * 3];
        uint32_t colours[kStreakPoints];
        for (int32_t i = 0; i < kStreakPoints; ++i) {
            points[i * 3] = s.points[i].position.x;
            points[i * 3 + 1] = s.points[i].position.y;
            points[i * 3 + 2] = s.points[i].position.z;
            colours[i] = kWhite;
        }
        const PolygonRecord line{points, colours, nullptr, kStreakPoints};
        DrawLines3D(&line, 1, kLineAttr);
    }
}

void SetStreakObstacle(Task* owner, int32_t kind, const VECTOR& position, float radius) {
    StreakObstacle* o = SlotOf(owner);
    if (o == nullptr) return;
    *o = StreakObstacle{owner, kind, position, BoundSq(kind, radius, 0.0f), radius, 0.0f};
}

void TrailExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        w->user1.i = static_cast<int32_t>(kFirstTimer * StageRandomUnit());
        task->destructor = EmptyFunction;
    }
    if (CheckRangeOut(task) != 0) return;
    // A timer of 0 fires in this same call.
    if (--w->user1.i >= 0) return;
    // Drawn again before the search, so an emitter that finds no free streak waits a whole new
    // period.
    w->user1.i = static_cast<int32_t>(kTimerBase + kTimerSpread * StageRandomUnit());
    for (WindStreak& s : g_streaks) {
        if (s.life >= 0) continue;
        s.life = kStreakLife;
        // Delays of 0, 10, 20, 30 and 40 steps let the points leave one after another, which draws
        // the line out from a single spot.
        for (int32_t i = 0; i < kStreakPoints; ++i)
            s.points[i] = StreakPoint{i * kPointGap, w->position, {kStartSpeed, 0.0f, 0.0f}};
        break;
    }
}

void TColliExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        task->destructor = FreeTaskObstacles;
    }
    if (CheckRangeOut(task) != 0) return;
    StreakObstacle* o = SlotOf(task);
    if (o == nullptr) return;
    const bool fresh = o->kind == StreakFree;
    // A cylinder along y is entered anew on each call and so follows the task's work; the other
    // kinds keep the values of their first entry.
    if (!fresh && o->kind != StreakCylinderY) return;
    const int32_t kind = static_cast<int32_t>(w->scale.x);
    const float radius = w->scale.y + kRadiusMargin, half = w->scale.z;
    *o = StreakObstacle{task, kind, w->position, BoundSq(kind, radius, half), radius, half};
}

void FreeTaskObstacles(Task* task) {
    for (StreakObstacle& o : g_obstacles)
        if (o.owner == task) {
            o.kind = StreakFree;
            o.owner = nullptr;
        }
}
