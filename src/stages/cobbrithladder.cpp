#include "stages/cobbrithladder.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/cobbrithtankart.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/pathsample.h"
#include "objects/pathtags.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr uint32_t kBoxKind = 4;
constexpr float kLadderRadius = 180.0f, kRungDepth = -3.2f;
constexpr int32_t kFirstRung = 3;
constexpr int32_t kTagFlags = kTaskFlagTaskWork;
constexpr int32_t kHalfTurn = 0x8000;

// Word use: user0 the point array, user1 the path record (both from the game heap).

void FreeWorkBuffers12And16(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr) return;
    GameFree(w->user0.p);
    GameFree(w->user1.p);
    w->user0.p = nullptr;
    w->user1.p = nullptr;
}

void HasigoDisplay(Task* task) {
    const TaskWork* w = task->work;
    const OBJECT* ladder = GetCobbrithTankArt().ladder;
    if (DrawsSkipped() || ladder == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (static_cast<int16_t>(w->angle.y) != -kHalfTurn) hxRotateY(nullptr, w->angle.y + kHalfTurn);
    DrawModelPolySortedClip(ladder->model, 1, 1.0f);
    hxPopMatrix1();
}

// A point of the ladder's own frame turned by its x and then its y angle and moved to its place.
VECTOR LadderPoint(const TaskWork* w, float y, float z) {
    const float cx = hxCos(w->angle.x), sx = hxSin(w->angle.x);
    const float y1 = y * cx - z * sx, z1 = y * sx + z * cx;
    const float cy = hxCos(w->angle.y), sy = hxSin(w->angle.y);
    return {w->position.x + z1 * sy, w->position.y + y1, w->position.z + z1 * cy};
}

void BuildPath(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = HasigoRungsLeftOut(w->scale.y);
    const int32_t count = kHasigoPoints - n;
    if (count <= 0) return; // every rung left out: no path to climb
    auto* points = static_cast<PathPoint*>(GameMalloc(sizeof(PathPoint) * size_t(count)));
    auto* path = points != nullptr ? static_cast<PathRecord*>(GameMalloc(sizeof(PathRecord))) : nullptr;
    if (path == nullptr) {
        GameFree(points);
        return;
    }
    for (int32_t i = 0; i < count; ++i)
        points[i] =
            PathPoint{static_cast<int16_t>(w->angle.x), static_cast<int16_t>(w->angle.z), kHasigoRungStep,
                      LadderPoint(w, float(n + kFirstRung + i) * kHasigoRungStep, kRungDepth)};
    *path = PathRecord{PathOpen,
                       0,
                       static_cast<uint16_t>(count),
                       float(count - 1) * kHasigoRungStep,
                       points,
                       PathTagCatchPlayerMove};
    w->user0.p = points;
    w->user1.p = path;
    Task* tag = CreateChildTask(kTagFlags, PathTagCatchPlayerMove, task);
    if (tag == nullptr) return;
    const GameStateWords& gs = GetGameState();
    tag->work->user0.p = path;
    tag->work->value = static_cast<uint32_t>((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
    tag->work->angle = w->angle;
}

} // namespace

int32_t HasigoRungsLeftOut(float parameter) {
    if (!(parameter > 0.0f)) return 0;
    return parameter >= float(kHasigoPoints) ? kHasigoPoints : static_cast<int32_t>(parameter);
}

const PathRecord* GetHasigoPath(const Task* task) {
    if (task == nullptr || task->work == nullptr || task->exec != HasigoExec) return nullptr;
    return static_cast<const PathRecord*>(task->work->user1.p);
}

void HasigoInit(Task* task) {
    TaskWork* w = task->work;
    const CollisionShape box{0,    ShapeBox, 0x77, 0,    0,        {0.0f, 50.0f, 0.0f},
                             8.0f, 50.0f,    1.0f, 0.0f, {0, 0, 0}};
    if (CreateCollision(task, &box, 1, kBoxKind) != 0) SetCollisionRadius(w->collision, kLadderRadius);
    w->user0.p = nullptr;
    w->user1.p = nullptr;
    task->destructor = FreeWorkBuffers12And16;
    BuildPath(task);
    task->display = HasigoDisplay;
    task->exec = HasigoExec;
    HasigoExec(task);
}

void HasigoExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    HasigoDisplay(task);
    RegisterCollision(task->work);
    RunChildTasks(task);
}
