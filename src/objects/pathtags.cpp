/*
 * Runs the tags that watch a path and either catch a player for it or hand the camera to it. The
 * catch tags go through CatchTag, which sets up the box and counters in its first run and then
 * tests the players; the camera tags go through PathCameraTagSetup, which replaces the exec with
 * PathCameraTagExec. Both kinds keep a caught bit and a 16-bit counter for each player in the
 * task, test the cheap box before the path's points, and destroy the task once the level or act no
 * longer matches its key.
 */
#include "objects/pathtags.h"

#include "collision/camera.h"
#include "collision/camerapath.h"
#include "collision/camerastate.h"
#include "gamestate.h"
#include "objects/pathsample.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "task.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// A tag's words: mode in mode, the camera variant in subMode, the caught bits in userByte, the two
// players' re-arm counters in user1 (player 1 low, player 2 high), the path in user0, the level/act key in
// value, the angles a move tag gives in angle, and its box in position (min) and scale (max).
enum : uint8_t { kTagFirstFrame = 0, kTagRunning = 1 };

constexpr int32_t kTagPlayers = 2;
constexpr int32_t kCatchMoveCharacter = kCharacterDunmo;
constexpr float kMoveExtraMargin = 5.0f;
constexpr int32_t kCameraRearm = 60;
constexpr float kCameraBoxMargin = 50.0f;
constexpr float kCameraNear = 50.0f;
constexpr float kCameraStay = 90.0f;
constexpr int32_t kCameraSettle = 3;

enum class Catch { kNearest, kPoint, kMove };

struct CatchRule {
    float margin;
    float radius;
    bool lastPoint; // the last point may be touched
    int32_t rearm;
};

CatchRule RuleOf(Catch kind) {
    const bool seven = GetGameState().character == kCatchMoveCharacter;
    switch (kind) {
    case Catch::kNearest:
        return {40.0f, 40.0f, false, 60};
    case Catch::kPoint:
        return {10.0f, 10.0f, true, 30};
    case Catch::kMove:
        // Character 7 gets twice the radius. The box would cut that off at 5, so CatchTag widens x
        // and z by another 5, while y stays at 5.
        return {5.0f, seven ? 10.0f : 5.0f, true, 60};
    }
    return {0.0f, 0.0f, false, 0};
}

const PathRecord* PathOf(const Task* task) {
    return static_cast<const PathRecord*>(task->work->user0.p);
}

uint32_t CurrentKey() {
    const GameStateWords& gs = GetGameState();
    return static_cast<uint32_t>((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
}

// The tag outlived its act.
bool KeyChanged(Task* task) {
    // A true result means the task is already destroyed, so callers return without touching it
    // again.
    if ((task->work->value & 0xFFFF) == CurrentKey()) return false;
    DestroyTask(task);
    return true;
}

int32_t Counter(const TaskWork* w, int32_t n) {
    return static_cast<int32_t>(w->user1.u >> (16 * n) & 0xFFFF);
}
void SetCounter(TaskWork* w, int32_t n, int32_t v) {
    const uint32_t shift = 16 * static_cast<uint32_t>(n);
    // The other player's half stays as it was: 60 for both is 0x003C003C, and setting n = 1 to 0
    // leaves 0x0000003C.
    w->user1.u = (w->user1.u & ~(0xFFFFu << shift)) | (static_cast<uint32_t>(v) & 0xFFFF) << shift;
}

bool Caught(const TaskWork* w, int32_t n) {
    return (w->userByte >> n & 1) != 0;
}
void SetCaught(TaskWork* w, int32_t n, bool on) {
    if (on)
        w->userByte = static_cast<uint8_t>(w->userByte | 1 << n);
    else
        w->userByte = static_cast<uint8_t>(w->userByte & ~(1 << n));
}

// The smallest box holding points from .. to (inclusive), grown by the margins.
void SetBox(TaskWork* w, const PathRecord* path, int32_t from, int32_t to, float margin, float extraXZ) {
    // With no point in the range the box stays inside out, min above max, and InBox finds nothing
    // in it.
    VECTOR lo{FLT_MAX, FLT_MAX, FLT_MAX}, hi{-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (int32_t i = from; i <= to && i < path->count; ++i) {
        const VECTOR& p = path->points[i].position;
        lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), std::fmin(lo.z, p.z)};
        hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), std::fmax(hi.z, p.z)};
    }
    w->position = {lo.x - margin - extraXZ, lo.y - margin, lo.z - margin - extraXZ};
    w->scale = {hi.x + margin + extraXZ, hi.y + margin, hi.z + margin + extraXZ};
}

// Inside the box grown by `more` on every side, faces included.
bool InBox(const TaskWork* w, const VECTOR& p, float more) {
    return p.x >= w->position.x - more && p.x <= w->scale.x + more && p.y >= w->position.y - more &&
           p.y <= w->scale.y + more && p.z >= w->position.z - more && p.z <= w->scale.z + more;
}

void HandOver(Task* task, Catch kind, int32_t n, int32_t j) {
    const PathRecord* path = PathOf(task);
    const TaskWork* w = task->work;
    switch (kind) {
    case Catch::kNearest:
        SetPlayerOnPath(n, path);
        break;
    case Catch::kPoint:
        PlayerSetHeldBy(n, path, j);
        break;
    case Catch::kMove:
        PutPlayerOnPath(n, path, j, w->angle.x, w->angle.y, w->angle.z); // the player faces 0x4000 - y
        break;
    }
}

void CatchTag(Task* task, Catch kind) {
    TaskWork* w = task->work;
    const PathRecord* path = PathOf(task);
    if (path == nullptr || path->count == 0) return;
    const CatchRule rule = RuleOf(kind);
    if (w->mode == kTagFirstFrame) {
        w->userByte = 0;
        // Starting full lets a player be caught in the tag's second run, without a wait.
        SetCounter(w, 0, rule.rearm);
        SetCounter(w, 1, rule.rearm);
        const bool seven = kind == Catch::kMove && GetGameState().character == kCatchMoveCharacter;
        SetBox(w, path, 0, path->count - 1, rule.margin, seven ? kMoveExtraMargin : 0.0f);
        w->mode = kTagRunning;
        return;
    }
    if (KeyChanged(task)) return;
    const int32_t tested = rule.lastPoint ? path->count : path->count - 1;
    for (int32_t n = 0; n < kTagPlayers; ++n) {
        const TaskWork* player = PlayerTaskWorks[n];
        if (player == nullptr) continue;
        if (Caught(w, n)) {
            // The caught bit holds until the player detaches, so one touch makes one handover;
            // only then does the re-arm wait start from 0.
            if ((player->flags & kTaskWorkAttached) == 0) {
                SetCounter(w, n, 0);
                SetCaught(w, n, false);
            }
            continue;
        }
        const int32_t c = Counter(w, n) + 1;
        SetCounter(w, n, c);
        if (c < rule.rearm) continue;
        // Held at the limit, since a counter left running would pass 0xFFFF, wrap to 0 and start
        // the wait again.
        SetCounter(w, n, rule.rearm);
        if (!InBox(w, player->position, 0.0f)) continue;
        const float r2 = rule.radius * rule.radius;
        // The first point in path order within the radius wins, even if a later one is nearer.
        for (int32_t j = 0; j < tested; ++j) {
            if (DistanceSq(&player->position, &path->points[j].position) < r2) {
                HandOver(task, kind, n, j);
                SetCaught(w, n, true);
                break;
            }
        }
    }
}

// The points a camera tag looks at: first .. count - tail - 1.
int32_t LastCameraPoint(const PathRecord* path, const PathCameraParams* p) {
    return path->count - p->tail - 1;
}

void CameraTag(Task* task, int32_t variant) {
    task->work->subMode = static_cast<uint8_t>(variant);
    PathCameraTagSetup(task);
}

} // namespace

float DistanceSq(const VECTOR* a, const VECTOR* b) {
    const float dx = a->x - b->x, dy = a->y - b->y, dz = a->z - b->z;
    return dx * dx + dy * dy + dz * dz;
}

void PathTagCatchPlayerNearest(Task* task) {
    CatchTag(task, Catch::kNearest);
}
void PathTagCatchPlayer(Task* task) {
    CatchTag(task, Catch::kPoint);
}
void PathTagCatchPlayerMove(Task* task) {
    CatchTag(task, Catch::kMove);
}

// The number is stored in subMode, and the setup and the exec both look up the parameter block
// with it.
void PathCameraTag0(Task* task) {
    CameraTag(task, 0);
}
void PathCameraTag1(Task* task) {
    CameraTag(task, 1);
}
void PathCameraTag2(Task* task) {
    CameraTag(task, 2);
}
void PathCameraTag3(Task* task) {
    CameraTag(task, 3);
}
void PathCameraTag4(Task* task) {
    CameraTag(task, 4);
}
void PathCameraTag5(Task* task) {
    CameraTag(task, 5);
}
void PathCameraTag6(Task* task) {
    CameraTag(task, 6);
}
void PathCameraTag9(Task* task) {
    CameraTag(task, 9);
}

void PathCameraTagSetup(Task* task) {
    TaskWork* w = task->work;
    const PathRecord* path = PathOf(task);
    const PathCameraParams* p = GetPathCameraParams(w->subMode);
    // The exec isn't replaced yet, so the tag tries the setup again when it next runs.
    if (path == nullptr || p == nullptr) return;
    w->userByte = 0;
    SetCounter(w, 0, kCameraRearm);
    SetCounter(w, 1, kCameraRearm);
    SetBox(w, path, p->first, LastCameraPoint(path, p), kCameraBoxMargin, 0.0f);
    task->exec = PathCameraTagExec;
}

void PathCameraTagExec(Task* task) {
    if (KeyChanged(task)) return;
    TaskWork* w = task->work;
    const PathRecord* path = PathOf(task);
    PathCameraParams* p = GetPathCameraParams(w->subMode);
    if (path == nullptr || p == nullptr) return;
    const int32_t last = LastCameraPoint(path, p);
    for (int32_t n = 0; n < kTagPlayers; ++n) {
        const TaskWork* player = PlayerTaskWorks[n];
        if (player == nullptr) continue;
        const VECTOR& at = player->position;
        if (!Caught(w, n)) {
            const int32_t c = Counter(w, n) + 1;
            SetCounter(w, n, c);
            if (c < kCameraRearm) continue;
            // A camera that is already pushed is left alone; the player stays uncaught and is
            // tested again in a later run.
            if (CameraIsLevel3() != 0 || CameraIsPushed() != 0) continue;
            SetCounter(w, n, kCameraRearm);
            // The stored box already has this margin, so the test reaches 100 past the points; the
            // distance test below sets the real limit of 50.
            if (!InBox(w, at, kCameraBoxMargin)) continue;
            float best = 0.0f;
            for (int32_t i = p->first; i <= last; ++i) {
                const float d = DistanceSq(&at, &path->points[i].position);
                if (i == p->first || d < best) best = d;
            }
            // An empty range would leave best at 0 and look like a hit, so it is ruled out first.
            if (p->first > last || best > kCameraNear * kCameraNear) continue;
            // The block is looked up by variant alone, so the path has to go into it at each
            // takeover, before the camera function is installed.
            p->path = path;
            CamWork.pathParams = p;
            CameraSetFunc(CameraPathFollowFunc, 0, 0);
            // From here the counter no longer measures the re-arm time but counts settling runs,
            // up to 3.
            SetCounter(w, n, 0);
            SetCaught(w, n, true);
            continue;
        }
        // A camera no longer pushed, or a level 3 camera, ends the catch without CameraRestore,
        // and the re-arm wait starts over.
        if (CameraIsLevel3() != 0 || CameraIsPushed() == 0) {
            SetCounter(w, n, 0);
            SetCaught(w, n, false);
            return;
        }
        const int32_t s = CamWork.subState & PathCameraStatusMask;
        if (s == 0) {
            SetCounter(w, n, std::min(Counter(w, n) + 1, kCameraSettle));
            continue;
        }
        // A status seen before three clear runs have been counted is passed over, unless it is the
        // end, which may release the camera at once.
        if (Counter(w, n) < kCameraSettle && (s & PathCameraAtEnd) == 0) continue;
        if (InBox(w, at, kCameraStay)) {
            // The farthest watched point decides: a single point more than 90 away is enough to
            // release the camera, even inside the box.
            float farthest = 0.0f;
            for (int32_t i = p->first; i <= last; ++i)
                farthest = std::fmax(farthest, DistanceSq(&at, &path->points[i].position));
            if (farthest <= kCameraStay * kCameraStay) continue;
        }
        SetCounter(w, n, 0);
        SetCaught(w, n, false);
        CameraRestore();
    }
}
