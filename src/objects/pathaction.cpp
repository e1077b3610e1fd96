/*
 * Watches the two player slots against the start of a path and hands a player over to the path
 * run. StartPathAction has to run first: it swaps the parameter block in user1 for a heap record,
 * which PathActionExec then reads and PathActionDestroy frees. In a run a present player is either
 * riding, waiting out the re-arm time, or being tested, first against the box and then against the
 * reach. The riding bits and wait counters in the record carry that state from frame to frame.
 */
#include "objects/pathaction.h"

#include "angleutil.h"
#include "gameheap.h"
#include "gamestate.h"
#include "objects/pathsample.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kPlayers = 2;
constexpr int32_t kHeadingBase = 0x4000; // the control interface's y angle a turns the player to 0x4000 - a

PathActionRecord* RecordOf(const Task* task) {
    return static_cast<PathActionRecord*>(task->work->user1.p);
}

const PathRecord* PathOf(const Task* task) {
    return static_cast<const PathRecord*>(task->work->user0.p);
}

// Level in the second byte and act in the lowest: level 0x1A, act 2 gives 0x1A02.
uint32_t CurrentKey() {
    const GameStateWords& g = GetGameState();
    return static_cast<uint32_t>((g.level & 0xFF) << 8 | (g.act & 0xFF));
}

float DistanceSq(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

bool Inside(const PathActionRecord& r, const VECTOR& p, float margin) {
    return p.x >= r.boxMin.x - margin && p.x <= r.boxMax.x + margin && p.y >= r.boxMin.y - margin &&
           p.y <= r.boxMax.y + margin && p.z >= r.boxMin.z - margin && p.z <= r.boxMax.z + margin;
}

// Turns player n along the path's first segment (its tilt kept). The path run steps the distance by the
// forward speed in the direction the player wants to go; handed over at distance 0 while facing against
// the path, it would step off the start, lose the path at once and fall.
void TurnAlongPath(int32_t n, const TaskWork* p, const PathRecord* path) {
    PathSample s{};
    s.distance = 0.0f;
    if (GetPathPointAtDistance(path, &s) == 0) return;
    // A vertical or zero first segment has no heading, so the player keeps the one it has.
    if (s.direction.x == 0.0f && s.direction.z == 0.0f) return;
    // A segment along +z gives heading 0x4000 and y angle 0; one along +x gives heading 0 and y
    // angle 0x4000.
    const int32_t heading = ToAngle16(std::atan2(s.direction.z, s.direction.x)) & 0xFFFF;
    SetPlayerAngle(n, p->angle.x, kHeadingBase - heading, p->angle.z);
}

} // namespace

bool PathActionBox(const PathRecord* path, int32_t first, const VECTOR& offset, int32_t tail, VECTOR* min,
                   VECTOR* max) {
    *min = VECTOR{1.0f, 1.0f, 1.0f};
    *max = VECTOR{-1.0f, -1.0f, -1.0f};
    if (path == nullptr || path->points == nullptr) return false;
    const int32_t begin = std::max(first, 0);
    const int32_t end = static_cast<int32_t>(path->count) - std::max(tail, 0);
    if (begin >= end) return false;
    for (int32_t i = begin; i < end; ++i) {
        const VECTOR& q = path->points[i].position;
        const VECTOR p{q.x - offset.x, q.y - offset.y, q.z - offset.z};
        // The first point seeds both corners, so the starting values 1 and -1 don't enter a real
        // box.
        if (i == begin) {
            *min = *max = p;
            continue;
        }
        min->x = std::min(min->x, p.x);
        min->y = std::min(min->y, p.y);
        min->z = std::min(min->z, p.z);
        max->x = std::max(max->x, p.x);
        max->y = std::max(max->y, p.y);
        max->z = std::max(max->z, p.z);
    }
    return true;
}

void StartPathAction(Task* task) {
    TaskWork* w = task->work;
    w->userWord = 0;
    w->userByte = 0;
    const auto* params = static_cast<const PathActionParams*>(w->user1.p);
    const PathRecord* path = PathOf(task);
    auto* record = params != nullptr && path != nullptr && path->count > 0
                       ? static_cast<PathActionRecord*>(GameMalloc(sizeof(PathActionRecord)))
                       : nullptr;
    if (record == nullptr) {
        // The destructor isn't installed on this way out, and user1 lets go of the parameter
        // block, which this task doesn't own.
        w->user1.p = nullptr;
        task->exec = FreeTask;
        return;
    }
    record->params = params;
    record->riding = 0;
    // Counting from 0 means that a fresh object also waits out the re-arm time before its first
    // catch.
    record->wait[0] = record->wait[1] = 0;
    PathActionBox(path, params->first, w->position, params->tail, &record->boxMin, &record->boxMax);
    w->user1.p = record;
    task->exec = PathActionExec;
    task->destructor = PathActionDestroy;
}

void PathActionExec(Task* task) {
    TaskWork* w = task->work;
    PathActionRecord* r = RecordOf(task);
    const PathRecord* path = PathOf(task);
    if (w->value != CurrentKey() || r == nullptr || path == nullptr) {
        DestroyTask(task);
        return;
    }
    const PathActionParams& params = *r->params;
    const float reachSq = params.reach * params.reach;
    for (int32_t n = 0; n < kPlayers; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        const uint32_t bit = 1u << n;
        if ((r->riding & bit) != 0) {
            // A cleared attached flag means the player is off the path, and the wait restarts at
            // 0. A handover that didn't attach the player ends up here too, so it is tried again
            // after the wait.
            if ((p->flags & kTaskWorkAttached) == 0) {
                r->riding &= ~bit;
                r->wait[n] = 0;
            }
            continue;
        }
        // With rearm 60, sixty runs only count and the sixty-first tests the player.
        if (r->wait[n] < params.rearm) {
            ++r->wait[n];
            continue;
        }
        const VECTOR local{p->position.x - w->position.x, p->position.y - w->position.y,
                           p->position.z - w->position.z};
        if (!Inside(*r, local, params.margin)) continue;
        if (DistanceSq(p->position, path->points[0].position) >= reachSq) continue;
        TurnAlongPath(n, p, path);
        ForcePlayerAction1(n, path);
        r->riding |= bit;
    }
}

void PathActionDestroy(Task* task) {
    GameFree(task->work->user1.p);
    task->work->user1.p = nullptr;
}
