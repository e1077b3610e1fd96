/*
 * Sets up a placed monkey bar as one of four variants, giving it a collision capsule, a path along
 * its length and a child task that catches the player on that path. The first run within range
 * builds all this and then hands the task over to MonkeyBarRun, which runs the child, registers
 * the collision and draws. The bar owns the path block, and the child borrows it through user0.
 */
#include "stages/kaldrethbars.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/kaldreth.h"
#include "content/kaldrethmachineart.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/pathsample.h"
#include "objects/pathtags.h"
#include "objects/placedobject.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/kaldrethobjects.h"
#include "task.h"
#include "taskmode.h"

#include <new>

namespace {

struct BarVariant {
    int32_t points;
    float startX, startZ;
    CollisionShape shape;
};

constexpr uint8_t kBarPush = 112;
constexpr int32_t kAboutX = 0x4000;
// Variants 0 and 1 have equal numbers, so they differ just in the model entry drawn.
const BarVariant kVariants[kMonkeyBarVariants] = {
    {17,
     0.0f,
     -3.0f,
     {0, ShapeCapsule, kBarPush, 0, 0, {0.0f, 0.0f, -51.0f}, 5.0f, 51.0f, 0.0f, 0.0f, {kAboutX, 0, 0}}},
    {17,
     0.0f,
     -3.0f,
     {0, ShapeCapsule, kBarPush, 0, 0, {0.0f, 0.0f, -51.0f}, 5.0f, 51.0f, 0.0f, 0.0f, {kAboutX, 0, 0}}},
    {2,
     -10.0f,
     3.0f,
     {0, ShapeCapsule, kBarPush, 0, 0, {-10.0f, 0.0f, 0.0f}, 5.0f, 6.0f, 0.0f, 0.0f, {kAboutX, 0, 0}}},
    {5,
     -10.0f,
     12.0f,
     {0, ShapeCapsule, kBarPush, 0, 0, {-10.0f, 0.0f, 0.0f}, 5.0f, 15.0f, 0.0f, 0.0f, {kAboutX, 0, 0}}},
};
constexpr uint32_t kHitKind = 4;
constexpr uint8_t kTagTaskFlags = kTaskFlagTaskWork;
constexpr float kDrawRadius = 200.0f;

// Level in the high byte, act in the low: level 5 act 1 gives 0x0501.
uint32_t LevelActKey() {
    const GameStateWords& gs = GetGameState();
    return static_cast<uint32_t>((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
}

// The path block: the header followed by its points.
PathRecord* BuildPath(const TaskWork* w, int32_t count) {
    // Header and points share one block, so a single free releases both. The header points into
    // its own block, which therefore can't be moved by a plain copy.
    void* block = GameCalloc(1, sizeof(PathRecord) + sizeof(PathPoint) * static_cast<size_t>(count));
    if (block == nullptr) return nullptr;
    auto* header = static_cast<PathRecord*>(block);
    auto* points = reinterpret_cast<PathPoint*>(header + 1);
    const BarVariant& v = kVariants[w->userByte];
    MATRIX m;
    hxUnitMatrix(&m);
    // Z, then X, then Y, the order DrawMonkeyBar turns the model in, so the points lie along the
    // drawn bar.
    if (w->angle.z != 0) hxRotateZ(&m, w->angle.z);
    if (w->angle.x != 0) hxRotateX(&m, w->angle.x);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    for (int32_t i = 0; i < count; ++i) {
        const VECTOR local{v.startX, 0.0f, v.startZ - kMonkeyBarStep * float(i)};
        VECTOR p{};
        hxTransformVector(&m, &local, &p);
        points[i].angleX = static_cast<int16_t>(w->angle.x);
        points[i].angleZ = static_cast<int16_t>(w->angle.z);
        points[i].length = kMonkeyBarStep;
        points[i].position = {p.x + w->position.x, p.y + w->position.y, p.z + w->position.z};
    }
    header->mode = PathOpen;
    header->count = static_cast<uint16_t>(count);
    // Counts the gaps and not the points: 17 points make 16 steps.
    header->total = float(count - 1) * kMonkeyBarStep;
    header->points = points;
    header->routine = PathTagCatchPlayer;
    return header;
}

// The catching child holds a pointer to the path, so it is freed before the block.
void FreeMonkeyBarPath(Task* task) {
    FreeChildTasks(task);
    if (task->work->user0.p != nullptr) GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// Out of range it returns at once, without touching the task's work again.
void MonkeyBarRun(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    RunChildTasks(task);
    if (task->work->collision != nullptr) RegisterCollision(task->work);
    DrawMonkeyBar(task);
}

} // namespace

int32_t MonkeyBarPointCount(int32_t variant) {
    return variant >= 0 && variant < kMonkeyBarVariants ? kVariants[variant].points : 0;
}

const PathRecord* GetMonkeyBarPath(const Task* bar) {
    return bar != nullptr && bar->work != nullptr ? static_cast<const PathRecord*>(bar->work->user0.p)
                                                  : nullptr;
}

void MonkeyBarExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // The comparison is unsigned, so a value with its top bit set is refused as well. It must come
    // before the table is indexed.
    if (w->value >= static_cast<uint32_t>(kMonkeyBarVariants)) {
        DeleteSetObject(task); // a list row naming no variant
        return;
    }
    // BuildPath and the draw both read the variant from userByte, so it is set before either runs.
    w->userByte = static_cast<uint8_t>(w->value);
    const BarVariant& v = kVariants[w->userByte];
    CreateCollision(task, &v.shape, 1, kHitKind);
    PathRecord* path = BuildPath(w, v.points);
    if (path == nullptr) {
        DeleteSetObject(task);
        return;
    }
    w->user0.p = path;
    // Installed once there is a path to free; the failures above leave before it.
    task->destructor = FreeMonkeyBarPath;
    // If no child can be made, the bar still stands and draws but has no task to catch the player.
    if (Task* tag = CreateChildTask(kTagTaskFlags, PathTagCatchPlayer, task)) {
        tag->work->user0.p = path;
        tag->work->value = LevelActKey();
    }
    task->display = DrawMonkeyBar;
    task->exec = MonkeyBarRun;
    w->mode = kTaskRunning;
}

void DrawMonkeyBar(Task* task) {
    const TaskWork* w = task->work;
    // The visibility sphere is centred on the bar's position, and its radius of 200 reaches past
    // both ends of the longest path variant's capsule.
    if (DrawsSkipped() || IsSphereVisible(&w->position, kDrawRadius) == 0) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    DrawModelClip(GetKaldrethMachineArt().bars[w->userByte % kMonkeyBarVariants], 1.0f);
    hxPopMatrix1();
}
