/*
 * Walks a crowd along a street path. A group task reads the path file, creates a child task for
 * each table row and keeps the walkers in a list sorted by s, their distance along the path; the
 * crowd and lane checks rely on that order. A walker has both a ground position and s, and its
 * speed is chosen so that the two reach the next point together. WalkerAvoidPlayer, installed as
 * the preStep, handles neighbours and player 1, and WalkerWalkMotion advances the walker. An event
 * pauses the group, which is then populated afresh.
 */
#include "fields/city/citywalkers.h"

#include "collision/collision.h"
#include "data/fieldtables.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "fields/city/citypeople.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/trig.h"
#include "player/player.h"
#include "player/playerwork.h"
#include "stageload.h"
#include "sysroutines.h"
#include "task.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kGroupLevel = 3;
constexpr uint32_t kWalkerCollisionKind = 5;
constexpr uint32_t kPathBufferAlign = 2048;
constexpr float kStepFactor = 0.5f;
constexpr float kWalkFactor = 1.9f;
constexpr float kLaneStep = 0.2f;
constexpr float kAngleScale = 65536.0f / 6.283184f;
constexpr int32_t kTurnLimit = 2730;
constexpr float kCrowdGap = 10.0f, kCrowdMargin = 5.0f;
constexpr int32_t kCrowdCount = 4;
const WalkerStyle kCityStyle = {&CityPeopleVariant(), kWalkFactor, kTurnLimit, kCrowdGap,
                                kCrowdMargin,         kCrowdCount, false,      false};
// Far enough below the real lanes that the gap test in WalkerKeepLane fails when nobody is ahead.
constexpr int32_t kNoNeighbourLane = -5;
constexpr float kStopWithin = 10.0f, kWalkBeyond = 20.0f;
constexpr float kStopBlendRate = 1.0f / 30.0f;
constexpr float kMinAimDistance = 1.0f; // a target under the walker's feet is taken as 1 away

constexpr WalkerRow W(int m, int o) {
    return WalkerRow{static_cast<uint8_t>(m), 0, static_cast<uint8_t>(o), 0};
}
constexpr WalkerRow kArea0[] = {W(19, 0), W(0, 1),   W(19, 5),  W(0, 6),   W(19, 10),
                                W(0, 11), W(7, 16),  W(19, 17), W(0, 18),  W(0, 22),
                                W(7, 23), W(19, 26), W(0, 27),  W(19, 30), W(16, 35)};
constexpr WalkerRow kArea1[] = {W(19, 2), W(19, 7), W(19, 12), W(0, 13), W(19, 19), W(19, 31)};
constexpr WalkerRow kArea3[] = {W(9, 3),   W(14, 4), W(9, 8),   W(14, 9),  W(9, 14),
                                W(14, 15), W(9, 20), W(14, 21), W(7, 24),  W(14, 25),
                                W(7, 28),  W(9, 29), W(9, 32),  W(14, 33), W(24, 34)};
// The walker count must not exceed the number of rows, since WalkerGroupCreate reads one row per
// walker. The third entry serves area 3, not area 2.
constexpr WalkerTable kTables[] = {
    {"qm_path_o.bin", 59, 15, kArea0}, {"qm_path_c.bin", 31, 6, kArea1}, {"qm_path_s.bin", 66, 15, kArea3}};

WalkerState* Walker(const Task* task) {
    const PeopleState* st = GetPeopleState(task);
    return st != nullptr ? st->walker : nullptr;
}

float K(const Task* task) {
    const PeopleState* st = GetPeopleState(task);
    return st->kind->walkSpeed * st->walker->group->style->walkFactor;
}

// An index outside the path gives the nearest end point, so callers may pass a neighbour's index
// unchecked.
const StreetPoint& Point(const WalkerState* ws, int32_t i) {
    const int32_t last = static_cast<int32_t>(ws->group->count) - 1;
    return ws->group->points[i < 0 ? 0 : i > last ? last : i];
}

// Lane 0 lies on the b side, and higher lanes move toward the a side. With xb = 0 and xa = 50,
// lane 2 gives x = 20.
void LanePoint(const StreetPoint& p, int32_t lane, float* x, float* z) {
    const float f = kLaneStep * static_cast<float>(lane);
    *x = p.xb + (p.xa - p.xb) * f;
    *z = p.zb + (p.za - p.zb) * f;
}

// A full turn is 65536 units and heading 0 points toward negative x, which matches the signs
// WalkerTurnAndStep uses when it moves.
int32_t HeadingOf(float dx, float dz) {
    return static_cast<int32_t>(std::atan2(dz, -dx) * kAngleScale);
}

float TargetDistance(const TaskWork* w, const WalkerState* ws) {
    const float dx = ws->tx - w->position.x, dz = ws->tz - w->position.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    return d < kMinAimDistance ? kMinAimDistance : d;
}

float LastDistance(const WalkerState* ws) {
    return static_cast<float>(ws->group->points[ws->group->count - 1].distance);
}

Task* Ahead(const WalkerState* ws) {
    return ws->direction > 0 ? ws->next : ws->prev;
}

// Swaps the walker with the one after it in the list.
void SwapWithNext(WalkerGroup* g, Task* a) {
    // The walker must have a successor. Both outer neighbours are read first, because the links
    // they come from are overwritten below.
    WalkerState* wa = Walker(a);
    Task* b = wa->next;
    WalkerState* wb = Walker(b);
    Task* before = wa->prev;
    Task* after = wb->next;
    if (before != nullptr)
        Walker(before)->next = b;
    else
        g->first = b;
    if (after != nullptr)
        Walker(after)->prev = a;
    else
        g->last = a;
    wb->prev = before;
    wb->next = a;
    wa->prev = b;
    wa->next = after;
}

bool ReadPath(const WalkerTable& t, WalkerGroup* g) {
    const uint32_t size = GetSystemFileSize(t.file);
    if (size < static_cast<uint32_t>(t.points) * kStreetPointBytes) {
        // A file that is there but cannot be opened has been named by the file layer.
        if (size != 0 || !SystemFileRefusalSaid(t.file))
            DebugPrintf("WalkerGroupLoad: %s missing or shorter than %d points\n", t.file,
                        static_cast<int>(t.points));
        return false;
    }
    const uint32_t capacity = (size + kPathBufferAlign - 1) / kPathBufferAlign * kPathBufferAlign;
    auto* raw = static_cast<uint8_t*>(GameMalloc(capacity));
    g->points = static_cast<StreetPoint*>(GameCalloc(static_cast<size_t>(t.points), sizeof(StreetPoint)));
    uint32_t read = 0;
    const bool ok = raw != nullptr && g->points != nullptr &&
                    ReadSystemFile(t.file, raw, capacity, &read) == 0 &&
                    ParseStreetPath(raw, read, t.points, g->points);
    // A failed allocation is kept out of this message, since the file is not at fault then. The
    // raw buffer is freed either way, while the points stay with the group for its destructor.
    if (!ok && raw != nullptr && g->points != nullptr)
        DebugPrintf("WalkerGroupLoad: %s is cut short or holds a point off the path's range\n", t.file);
    GameFree(raw);
    return ok;
}

} // namespace

// Checks every point before writing the first, so a refused file leaves out untouched. Dividing
// the size, rather than multiplying the count, keeps a large count from overflowing the test.
bool ParseStreetPath(const uint8_t* bytes, size_t size, int32_t count, StreetPoint* out) {
    if (bytes == nullptr || out == nullptr || count < 0 ||
        size / kStreetPointBytes < static_cast<size_t>(count))
        return false;
    // Builds the word from its lowest byte up, so neither the host's byte order nor alignment
    // matters: bytes 1, 2, 0, 0 give 513.
    auto word = [](const uint8_t* p) {
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
               static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    };
    auto real = [&](const uint8_t* p) { return std::bit_cast<float>(word(p)); };
    auto pointAt = [&](int32_t i) {
        const uint8_t* p = bytes + static_cast<size_t>(i) * kStreetPointBytes;
        return StreetPoint{static_cast<int32_t>(word(p)), real(p + 4), real(p + 8), real(p + 12),
                           real(p + 16)};
    };
    for (int32_t i = 0; i < count; ++i) {
        const StreetPoint p = pointAt(i);
        if (p.distance < 0 || p.distance > kStreetPathMaxDistance || !std::isfinite(p.xa) ||
            !std::isfinite(p.za) || !std::isfinite(p.xb) || !std::isfinite(p.zb))
            return false;
    }
    for (int32_t i = 0; i < count; ++i)
        out[i] = pointAt(i);
    return true;
}

const WalkerTable* QMWalkerTable(int32_t area) {
    switch (area) {
    case 0:
        return &kTables[0];
    case 1:
        return &kTables[1];
    case 3:
        return &kTables[2];
    default:
        return nullptr;
    }
}

WalkerGroup* GetWalkerGroup(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<WalkerGroup*>(task->work4->words[0].p)
                                                     : nullptr;
}

const WalkerStyle& CityWalkerStyle() {
    return kCityStyle;
}

Task* WalkerGroupLoad(int32_t area) {
    return WalkerGroupLoadWith(QMWalkerTable(area), kCityStyle, area);
}

Task* WalkerGroupLoadWith(const WalkerTable* t, const WalkerStyle& style, int32_t area) {
    if (t == nullptr) return nullptr;
    auto* g = static_cast<WalkerGroup*>(GameCalloc(1, sizeof(WalkerGroup)));
    Task* task = g != nullptr ? CreateTask(kTaskFlagWork4, kGroupLevel, WalkerGroupRun) : nullptr;
    if (task == nullptr) {
        GameFree(g);
        return nullptr;
    }
    // The group and its destructor are attached before the file is read, so that freeing the task
    // after a failed read can release the group and its points too. Up to here g has no owner and
    // is freed by hand.
    task->work4->words[0].p = g;
    task->destructor = WalkerGroupDestructor;
    g->table = t;
    g->style = &style;
    g->count = static_cast<uint32_t>(t->points);
    g->area = area;
    g->toCreate = t->walkers;
    if (!ReadPath(*t, g)) {
        FreeTask(task);
        return nullptr;
    }
    WalkerGroupCreate(task);
    return task;
}

// Splits the path into equal slots and draws a random place in each. With a last distance of 3000
// and 15 walkers a slot is 200 long, so n = 3 and c = 0.25 give s = 2.25 * 200 = 450. If a walker
// cannot be created or set up, its slot stays empty and the loop goes on.
void WalkerGroupCreate(Task* manager) {
    WalkerGroup* g = GetWalkerGroup(manager);
    const WalkerTable* t = g->table;
    const int32_t last = g->points[g->count - 1].distance;
    const int32_t spacing = last / t->walkers;
    const auto placed = static_cast<uint8_t>(g->style->people->placedCount());
    for (int32_t n = t->walkers; n >= 1; --n) {
        const float c = static_cast<float>(host::rand()) / 32768.0f;
        Task* child = CreateChildTask(kTaskFlagTaskWork, PeopleExec, manager);
        if (child == nullptr) continue;
        const WalkerRow& row = t->rows[n - 1];
        const auto s = static_cast<int16_t>((c + static_cast<float>(n - 1)) * static_cast<float>(spacing));
        const int32_t lane = host::rand() % kWalkerLanes;
        const int32_t message = static_cast<uint8_t>(row.message + placed);
        // An alternating style sends odd and even rows opposite ways. Otherwise walkers in the
        // first half go forward and the rest go back, so they start out toward the middle.
        const int32_t direction = g->style->alternate                   ? ((n - 1) & 1 ? 1 : -1)
                                  : s < static_cast<float>(last) * 0.5f ? 1
                                                                        : -1;
        if (WalkerSetup(child, g, row.model, message, direction, lane, s) == 0) continue;
        WalkerInsertSorted(g, child);
        ++g->live;
    }
}

// Returns 1 on success. On 0 the task has already been freed, so the caller must not touch it; ws
// is freed by hand there because it is not yet attached to the people state.
int32_t WalkerSetup(Task* task, WalkerGroup* group, int32_t model, int32_t message, int32_t direction,
                    int32_t lane, float s) {
    auto* ws = static_cast<WalkerState*>(GameCalloc(1, sizeof(WalkerState)));
    TaskWork* w = task->work;
    if (ws != nullptr) {
        w->angle.x = model;
        w->scale.z = static_cast<float>(message);
    }
    const PeopleVariant& people = *group->style->people;
    if (ws == nullptr || PeopleSetupFor(task, people, people.walk) == 0) {
        GameFree(ws);
        FreeTask(task);
        return 0;
    }
    PeopleState* st = GetPeopleState(task);
    st->walker = ws;
    ws->group = group;
    ws->direction = static_cast<int8_t>(direction);
    ws->lane = static_cast<int8_t>(lane);
    ws->s = s;
    ws->step = kStepFactor;
    // The order matters: WalkerLocate puts the walker on the ground and returns the next point,
    // and the aim then measures from that position, in the lane set above.
    ws->segment = static_cast<int16_t>(WalkerLocate(task, false, direction, lane, s));
    WalkerAimAtPoint(task, ws->segment, s, K(task));
    st->preStep = WalkerAvoidPlayer;
    CollisionShape shapes[2] = {st->kind->shape, st->kind->shape};
    shapes[1].form = ShapeCylinder;
    shapes[1].push = 0x14;
    shapes[1].damage = 0xE0;
    shapes[1].flags = 0xA000;
    shapes[1].offset = VECTOR{0.0f, 0.0f, 0.0f};
    shapes[1].a = st->kind->shape.a;
    shapes[1].b = 0.5f;
    CreateCollision(task, shapes, 2, kWalkerCollisionKind);
    w->position.y = 0.0f;
    task->destructor = WalkerDestructor;
    return 1;
}

void RunWalkerGroup(Task* task, void (*paused)(Task*)) {
    if (EV_IsPlaying() != 0) {
        task->exec = paused;
        return;
    }
    RunChildTasks(task);
}

// While an event plays, the walkers run only if the story flag allows it. Afterwards they are
// freed and created again, so the city's walkers get new random places and lanes instead of
// resuming. The old ones must go first, or the list would hold both sets.
void PauseWalkerGroup(Task* task, void (*create)(Task*), void (*run)(Task*)) {
    if (EV_IsPlaying() != 0) {
        if (GetEventFlag(kStoryFlagPeopleMove) != 0) RunChildTasks(task);
        return;
    }
    FreeChildTasks(task);
    create(task);
    task->exec = run;
}

void WalkerGroupRun(Task* task) {
    RunWalkerGroup(task, WalkerGroupPaused);
}

void WalkerGroupPaused(Task* task) {
    PauseWalkerGroup(task, WalkerGroupCreate, WalkerGroupRun);
}

void WalkerGroupDestructor(Task* task) {
    // The walkers unlink themselves from the group, so they go before it.
    FreeChildTasks(task);
    WalkerGroup* g = GetWalkerGroup(task);
    if (g != nullptr) GameFree(g->points);
    GameFree(g);
    if (task->work4 != nullptr) task->work4->words[0].p = nullptr;
}

// Finds the first point at or beyond s, puts the walker or its target between that point and the
// one before, and returns the index of the point to walk to next. Distances must rise along the
// path. Near either end it uses point 1 or count - 2 instead of interpolating.
int32_t WalkerLocate(Task* task, bool toTarget, int32_t direction, int32_t lane, float s) {
    const WalkerState* ws = Walker(task);
    const int32_t count = static_cast<int32_t>(ws->group->count);
    int32_t i = 0;
    while (i < count && static_cast<float>(Point(ws, i).distance) < s)
        ++i;
    if (i <= 1) {
        WalkerPlaceAtPoint(task, toTarget, 1, direction, lane);
        return 1 + direction;
    }
    if (i >= count - 1) {
        WalkerPlaceAtPoint(task, toTarget, count - 2, direction, lane);
        return count - 2 + direction;
    }
    const StreetPoint& pi = Point(ws, i);
    const StreetPoint& pp = Point(ws, i - 1);
    if (s == static_cast<float>(pi.distance)) {
        WalkerPlaceAtPoint(task, toTarget, i, direction, lane);
        return i + direction;
    }
    // The loop has shown that the previous point lies below s and this one does not, so the
    // divisor cannot be zero. With points at 80 and 100 and s = 85, t = -15 / -20 = 0.75, three
    // quarters of the way back from the point at 100.
    const float t = (s - static_cast<float>(pi.distance)) / static_cast<float>(pp.distance - pi.distance);
    float xi = 0, zi = 0, xp = 0, zp = 0;
    LanePoint(pi, lane, &xi, &zi);
    LanePoint(pp, lane, &xp, &zp);
    const float x = xi + (xp - xi) * t, z = zi + (zp - zi) * t;
    TaskWork* w = task->work;
    if (toTarget) {
        Walker(task)->tx = x;
        Walker(task)->tz = z;
    } else {
        w->position.x = x;
        w->position.z = z;
        w->angle.y = HeadingOf(xp - xi, zp - zi) * direction;
    }
    return direction > 0 ? i : i - 1;
}

void WalkerPlaceAtPoint(Task* task, bool toTarget, int32_t point, int32_t direction, int32_t lane) {
    WalkerState* ws = Walker(task);
    float x = 0, z = 0;
    LanePoint(Point(ws, point), lane, &x, &z);
    if (toTarget) {
        ws->tx = x;
        ws->tz = z;
        return;
    }
    float nx = 0, nz = 0;
    LanePoint(Point(ws, point + direction), lane, &nx, &nz);
    TaskWork* w = task->work;
    w->position.x = x;
    w->position.z = z;
    w->angle.y = HeadingOf(nx - x, nz - z);
}

// Sets how fast s changes so that s and the walker arrive together. With 20 left along the path,
// 25 on the ground and k = 2, the speed is 1.6 and both need the same time. Walking back makes it
// negative, so s falls.
void WalkerAimAtPoint(Task* task, int32_t point, float s, float k) {
    WalkerState* ws = Walker(task);
    const StreetPoint& p = Point(ws, point);
    LanePoint(p, ws->lane, &ws->tx, &ws->tz);
    ws->speed = (static_cast<float>(p.distance) - s) * k / TargetDistance(task->work, ws);
}

// Sends the walker to the spot at s in its current lane before it goes on along the path. The
// segment already names the point beyond, and WalkerKeepLane aims there once s has passed reaimAt.
void WalkerRetarget(Task* task, float s) {
    WalkerState* ws = Walker(task);
    ws->segment = static_cast<int16_t>(WalkerLocate(task, true, ws->direction, ws->lane, s));
    ws->reaim = 1;
    ws->reaimAt = s;
    ws->speed = (s - ws->s) * K(task) / TargetDistance(task->work, ws);
}

// The limits are squared because w->scale.y is a squared distance. They differ so that a walker at
// the edge does not flicker between standing and walking: with a radius of 5 it stops under 15 and
// walks again only beyond 25. Returns 1 when the motion stays and 0 when a blend to another
// begins.
int32_t StopForPlayer1(TaskWork* w, PeopleState* st, int32_t walk, int32_t (*idle)(const PeopleState*)) {
    const PlayerWork* pw = GetPlayerWork(0);
    const float r = pw != nullptr ? pw->params.radius : 0.0f;
    int32_t next = st->next;
    if (st->next == walk) {
        if (w->scale.y < (r + kStopWithin) * (r + kStopWithin)) next = idle(st);
    } else if (w->scale.y > (r + kWalkBeyond) * (r + kWalkBeyond)) {
        next = walk;
    }
    if (next == st->next) return 1;
    st->next = next;
    st->blendRate = kStopBlendRate;
    st->blendStart = w->user1.f;
    w->user1.f = 0.0f;
    return 0;
}

int32_t WalkerAvoidPlayer(Task* task) {
    TaskWork* w = task->work;
    PeopleState* st = GetPeopleState(task);
    const int32_t walk = st->variant->walk;
    // Talking and flinching walkers are left alone, as are those whose squared distance in scale.y
    // exceeds scale.x, so lane keeping runs only near the player.
    if (PeopleIsTalk(st, st->next) || st->next == st->variant->flinch) return 0;
    if (w->scale.x < w->scale.y) return 0;
    WalkerKeepLane(task);
    return StopForPlayer1(w, st, walk, PeopleRandomIdle);
}

void WalkerKeepLane(Task* task) {
    WalkerState* ws = Walker(task);
    const WalkerStyle& style = *ws->group->style;
    // Walking has changed s since the last call, so the order is repaired before neighbours are
    // looked up.
    WalkerResort(task);
    if (ws->s > style.crowdMargin && ws->s < LastDistance(ws) - style.crowdMargin &&
        WalkerCountAhead(task, style.crowdGap) >= style.crowdCount) {
        ws->direction = static_cast<int8_t>(-ws->direction);
        WalkerRetarget(task, ws->s + static_cast<float>(ws->direction));
    }
    // Read after the possible turn above, because turning round changes which neighbour is ahead.
    const Task* ahead = Ahead(ws);
    const int32_t other = ahead != nullptr ? Walker(ahead)->lane : kNoNeighbourLane;
    const int32_t gap = other - ws->lane;
    // Lanes closer than two apart are pushed apart one step a call. Behind a walker who stays in
    // lane 1, one in lane 0 goes to 1, 2 and then 3, where the gap of -2 ends the move. Going up
    // only when the other lane is below 2 keeps the result from dropping under 0.
    if (gap > -2 && gap < 2) {
        ws->lane = static_cast<int8_t>(ws->lane + (other < 2 ? 1 : -1));
        WalkerRetarget(task, ws->s + static_cast<float>(ws->direction));
    }
    if (ws->reaim != 0 && (ws->reaimAt - ws->s) * static_cast<float>(ws->direction) < 0.0f) {
        WalkerAimAtPoint(task, ws->segment, ws->s, K(task));
        ws->reaim = 0;
    }
}

// The list is sorted, so the first walker at least gap away ends the count. On a closed path the
// search wraps: from s = 995 on a path of 1000, a walker at 3 is -992 + 1000 = 8 ahead. Meeting
// task again ends a full round.
int32_t WalkerCountAhead(Task* task, float gap) {
    const WalkerState* ws = Walker(task);
    const bool closed = ws->group->style->closed;
    const float last = LastDistance(ws);
    int32_t n = 0;
    const Task* t = Ahead(ws);
    if (t == nullptr && closed) t = ws->direction > 0 ? ws->group->first : ws->group->last;
    while (t != nullptr && t != task) {
        const WalkerState* other = Walker(t);
        float ahead = (other->s - ws->s) * static_cast<float>(ws->direction);
        if (closed && ahead < 0.0f) ahead += last; // beyond the wrap
        if (std::fabs(ahead) >= gap) break;
        ++n;
        t = ws->direction > 0 ? other->next : other->prev;
        if (t == nullptr && closed) t = ws->direction > 0 ? ws->group->first : ws->group->last;
    }
    return n;
}

// Goes in before the first walker with a larger s, so it lands behind those with an equal one; if
// there is none larger, it becomes the last.
void WalkerInsertSorted(WalkerGroup* group, Task* walker) {
    WalkerState* ws = Walker(walker);
    Task* at = group->first;
    while (at != nullptr && !(Walker(at)->s > ws->s))
        at = Walker(at)->next;
    ws->next = at;
    ws->prev = at != nullptr ? Walker(at)->prev : group->last;
    if (ws->prev != nullptr)
        Walker(ws->prev)->next = walker;
    else
        group->first = walker;
    if (at != nullptr)
        Walker(at)->prev = walker;
    else
        group->last = walker;
}

// Moves at most one place a call, so a large jump in s, such as the wrap on a closed path, needs
// WalkerUnlink and WalkerInsertSorted instead.
void WalkerResort(Task* task) {
    WalkerState* ws = Walker(task);
    if (ws->prev != nullptr && ws->s < Walker(ws->prev)->s)
        SwapWithNext(ws->group, ws->prev);
    else if (ws->next != nullptr && ws->s > Walker(ws->next)->s)
        SwapWithNext(ws->group, task);
}

// The group's ends change only if they name this task, so a walker that was not inserted, or was
// already taken out, leaves the list as it is.
void WalkerUnlink(Task* task) {
    WalkerState* ws = Walker(task);
    if (ws == nullptr || ws->group == nullptr) return;
    WalkerGroup* g = ws->group;
    if (ws->prev != nullptr)
        Walker(ws->prev)->next = ws->next;
    else if (g->first == task)
        g->first = ws->next;
    if (ws->next != nullptr)
        Walker(ws->next)->prev = ws->prev;
    else if (g->last == task)
        g->last = ws->prev;
    ws->prev = ws->next = nullptr;
}

int32_t WalkerWalkMotion(Task* task) {
    if (DrawsSkipped()) return 1;
    TaskWork* w = task->work;
    PeopleState* st = GetPeopleState(task);
    WalkerState* ws = st->walker;
    const float k = K(task);
    const float at = static_cast<float>(Point(ws, ws->segment).distance);
    if (ws->direction > 0 ? at <= ws->s : at >= ws->s) {
        const int32_t next = ws->segment + ws->direction;
        const int32_t count = static_cast<int32_t>(ws->group->count);
        if ((next < 0 || next >= count) && ws->group->style->closed) {
            // The first and last points are one place: go on from the other end.
            const float last = LastDistance(ws);
            ws->s += ws->direction > 0 ? -last : last;
            // The end just reached is the same place as the other end, so the walker aims at the
            // point after it. Only s wraps; the ground position stays.
            const int32_t from = ws->direction > 0 ? 1 : count - 2;
            WalkerUnlink(task);
            WalkerInsertSorted(ws->group, task);
            WalkerAimAtPoint(task, from, ws->s, k);
            ws->segment = static_cast<int16_t>(from);
        } else if (next < 0 || next >= count) {
            // On an open path the walker turns round at the end and is sent 1 back along it,
            // without a step on this frame.
            ws->direction = static_cast<int8_t>(-ws->direction);
            WalkerRetarget(task, ws->s + static_cast<float>(ws->direction));
            return 1;
        } else {
            WalkerAimAtPoint(task, next, ws->s, k);
            ws->segment = static_cast<int16_t>(next);
        }
    }
    WalkerTurnAndStep(task, ws->step * k);
    const MotionSpeed& m = st->kind->motions[st->variant->walk];
    w->user1.f += m.speed * ws->step;
    if (m.motion == nullptr || w->user1.f > static_cast<float>(m.motion->frameCount) - 1.0f)
        w->user1.f = 0.0f;
    ws->s += ws->step * ws->speed;
    return w->scale.y <= w->scale.x ? 1 : 0;
}

void WalkerTurnAndStep(Task* task, float v) {
    TaskWork* w = task->work;
    const WalkerState* ws = Walker(task);
    const int32_t desired = HeadingOf(ws->tx - w->position.x, ws->tz - w->position.z);
    const int32_t limit = ws->group->style->turnLimit;
    // The 16-bit cast picks the shorter way round: from 30000 to -30000 the raw difference of
    // -60000 becomes 5536, which the city's limit cuts to 2730, about 15 degrees a call.
    int32_t diff = static_cast<int16_t>(static_cast<uint16_t>(desired - w->angle.y));
    if (diff > limit) diff = limit;
    if (diff < -limit) diff = -limit;
    w->angle.y = static_cast<int16_t>(static_cast<uint16_t>(w->angle.y + diff));
    w->position.x -= v * hxCos(w->angle.y);
    w->position.z += v * hxSin(w->angle.y);
}

void WalkerDestructor(Task* task) {
    WalkerState* ws = Walker(task);
    if (ws != nullptr) {
        // The walker leaves the list while its state still exists, since its neighbours are
        // relinked through it. PeopleRelease comes last because ws is reached through the people
        // state.
        WalkerUnlink(task);
        if (ws->group != nullptr) --ws->group->live;
        GameFree(ws);
        GetPeopleState(task)->walker = nullptr;
    }
    PeopleRelease(task);
}
