/*
 * Keeps a table of mirror planes and draws an object again through each plane that reflects it, by
 * running the object's own display under a mirrored matrix. Planes must be added before any image
 * can show. A reflection task sets itself up on its first working call, then redraws its target,
 * the parent object or player 1, from both its exec and its display.
 */
#include "stages/mirror.h"

#include "editmode.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr int32_t kMirrorLevel = 3;
constexpr int32_t kMirrorAct = 2;
constexpr int32_t kPlayerReflectionLevel = 1;
constexpr uint16_t kReflectionTaskFlags = kTaskFlagWork4;

// The reflection task's state, the first word of its fourth work record.
enum : int32_t { kReflectionSetup = 0, kReflectionRunning = 1 };

// Only the first g_planeCount entries are valid; clearing resets the count and leaves the old data
// in place.
MirrorPlane Planes[kMirrorPlaneMax];
int32_t g_planeCount = 0;

float Dot(const VECTOR& a, const VECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

bool Between(float v, float a, float b) {
    return v >= std::min(a, b) && v <= std::max(a, b);
}

bool InHall() {
    const GameStateWords& gs = GetGameState();
    return gs.level == kMirrorLevel && gs.act == kMirrorAct;
}

void ApplyPlane(const PLANE& p) {
    hxMirrorMatrix(nullptr, &p);
}

// The object's display runs once more per image, so anything it advances would advance several
// times a frame.
void DrawReflectedOnce(Task* task, const PLANE& a) {
    hxPushCurrentMatrix();
    ApplyPlane(a);
    task->display(task);
    hxPopMatrix1();
}

// The reflection task's own display: the object's reflections while logic is frozen too.
void DisplayParentReflections(Task* task) {
    if (task->work4->words[0].i == kReflectionRunning && InHall() && task->parent != nullptr)
        DrawMirrorReflections(task->parent);
}

void DisplayPlayerReflections(Task* task) {
    if (task->work4->words[0].i == kReflectionRunning && InHall() && PlayerTasks[0] != nullptr)
        DrawMirrorReflections(PlayerTasks[0]);
}

void RunReflection(Task* task, TaskFunc display, Task* target) {
    if (IsEditMode() != 0) return;
    TaskWord& state = task->work4->words[0];
    // The first call outside edit mode only installs the functions; drawing starts on the next.
    if (state.i == kReflectionSetup) {
        task->display = display;
        task->destructor = EmptyFunction;
        state.i = kReflectionRunning;
        return;
    }
    if (InHall() && target != nullptr) DrawMirrorReflections(target);
}

} // namespace

int32_t ClearMirrorPlanes() {
    g_planeCount = 0;
    return 1;
}

// Adds all n planes or none: a result of 0 leaves the table unchanged. The planes are copied, so
// the source need not outlive the call.
int32_t AddMirrorPlanes(int32_t n, const MirrorPlane* source) {
    if (n < 0 || source == nullptr || g_planeCount + n > kMirrorPlaneMax) return 0;
    std::copy(source, source + n, Planes + g_planeCount);
    g_planeCount += n;
    return 1;
}

int32_t GetMirrorPlaneCount() {
    return g_planeCount;
}

int32_t IsInMirrorView(const TaskWork* work, PLANE* out, int32_t i) {
    if (work == nullptr || i < 0 || i >= g_planeCount) return 0;
    const MirrorPlane& m = Planes[i];
    // Filled before the geometry tests, so out must not be null, and it may hold a plane even when
    // the result is 0.
    out->point = m.cornerA;
    out->normal = m.normal;
    const VECTOR& p = work->position;
    // The foot point of the object on the plane (the normal need not be of unit length).
    const float nn = Dot(m.normal, m.normal);
    if (nn <= 0.0f) return 0;
    const VECTOR rel{p.x - m.cornerA.x, p.y - m.cornerA.y, p.z - m.cornerA.z};
    // Dividing by the squared length allows for the normal's length: normal (0, 0, 2) through z =
    // 0 and an object at z = 5 give k = 10 / 4 = 2.5 and foot z = 5 - 2 * 2.5 = 0.
    const float k = Dot(rel, m.normal) / nn;
    const VECTOR foot{p.x - m.normal.x * k, p.y - m.normal.y * k, p.z - m.normal.z * k};
    const VECTOR toFoot{foot.x - p.x, foot.y - p.y, foot.z - p.z};
    if (hxSignedSqrt(Dot(toFoot, toFoot)) > kMirrorViewDistance) return 0;
    // Passes only on the side the normal points to; an object exactly on the plane is not seen.
    if (Dot(toFoot, m.normal) >= 0.0f) return 0;
    return Between(foot.x, m.cornerA.x, m.cornerB.x) && Between(foot.y, m.cornerA.y, m.cornerB.y) &&
                   Between(foot.z, m.cornerA.z, m.cornerB.z)
               ? 1
               : 0;
}

int32_t DrawMirrorReflections(Task* task) {
    if (IsEditMode() != 0 || g_planeCount == 0 || task == nullptr || task->display == nullptr) return 0;
    int32_t seen = 0;
    for (int32_t i = 0; i < g_planeCount; ++i) {
        PLANE plane{};
        if (IsInMirrorView(task->work, &plane, i) == 0) continue;
        DrawReflectedOnce(task, plane);
        ++seen;
        // Zero means no partner; other offsets count from i, and IsInMirrorView rejects an index
        // outside the table.
        const int32_t b = Planes[i].pairOffset;
        PLANE partner{};
        if (b == 0 || IsInMirrorView(task->work, &partner, i + b) == 0) continue;
        // Seen in the facing mirror as well: the image of the partner's image, and of this one's in it.
        hxPushCurrentMatrix();
        ApplyPlane(partner);
        ApplyPlane(plane);
        task->display(task);
        hxPopMatrix1();
        hxPushCurrentMatrix();
        ApplyPlane(plane);
        ApplyPlane(partner);
        ApplyPlane(plane);
        task->display(task);
        hxPopMatrix1();
    }
    // Counts mirrors, not draws: if planes 0 and 1 both see the object and only plane 0 names
    // plane 1 as partner, there are four draws and the result is 2.
    return seen;
}

Task* CreateMirrorReflection(Task* task) {
    if (task == nullptr) return nullptr;
    Task* child = CreateChildTask(kReflectionTaskFlags, MirrorReflectionExec, task);
    if (child != nullptr) child->work4->words[0].i = kReflectionSetup;
    return child;
}

// Not a child of the player's task: PlayerTasks[0] is read again on each call, so the reflection
// follows whatever task is there and draws nothing when it is null.
Task* CreatePlayerMirrorReflection() {
    Task* t = CreateTask(kReflectionTaskFlags, kPlayerReflectionLevel, PlayerMirrorReflectionExec);
    if (t != nullptr) t->work4->words[0].i = kReflectionSetup;
    return t;
}

void MirrorReflectionExec(Task* task) {
    RunReflection(task, DisplayParentReflections, task->parent);
}

void PlayerMirrorReflectionExec(Task* task) {
    RunReflection(task, DisplayPlayerReflections, PlayerTasks[0]);
}
