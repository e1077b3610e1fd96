/*
 * Moves and draws a board that is either ridden or loose. SetUpBoardObject comes first, because
 * the frame, drawing and freeing code read the tree and the texture list it stores in the
 * TaskWork. RunBoardObject then copies the rider's place, angles and speed, or lets the object
 * physics move the board, and draws last so that the picture shows this frame's position. The
 * player's current animation, compared with the kind's riding range, picks the path.
 */
#include "player/boardobject.h"

#include "collision/collision.h"
#include "collision/objphysics.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageload.h"
#include "task.h"

namespace {

constexpr float kBoardGravity = 0.02f;
constexpr float kBoardRadius = 12.0f;
constexpr uint16_t kBoardResting = 0x0008; // placed on the ground by its stage: no fall until ridden
constexpr uint16_t kBoardGround = 0x0002;

int32_t PlayerOf(const Task* task) {
    return static_cast<int32_t>(task->work->value & 0xFF);
}

bool Riding(const PlayerWork* player, const BoardObjectKind& kind) {
    return player->anim.curAnim >= kind.firstRide && player->anim.curAnim <= kind.lastRide;
}

// The board's player, or null (with the board ended) once that player is gone.
PlayerWork* BoardPlayer(Task* task) {
    const int32_t n = PlayerOf(task);
    // The slot number comes from a byte and can exceed the tables, so it is checked before any of
    // the three is indexed.
    if (n < kPlayerSlotCount && PlayerTaskWorks[n] != nullptr && PlayerWorks[n] != nullptr &&
        PlayerMotionWorks[n] != nullptr)
        return PlayerWorks[n];
    DestroyTask(task);
    return nullptr;
}

} // namespace

void SetUpBoardObject(Task* task, const BoardObjectKind& kind, TEXLIST* list, void (*exec)(Task*),
                      void (*display)(Task*)) {
    TaskWork* work = task->work;
    // Both blocks are needed: the pointers go into the TaskWork and the gravity into the
    // MotionWork.
    if (work == nullptr || task->motionWork == nullptr) {
        DestroyTask(task);
        return;
    }
    work->user0.p = kind.tree != nullptr ? kind.tree() : nullptr;
    work->user1.p = list;
    task->motionWork->weight = kBoardGravity;
    if (list != nullptr) LoadTexList(list);
    task->exec = exec;
    task->display = display;
    task->destructor = BoardObjectFree;
}

void DrawBoardObject(Task* task, const BoardObjectKind& kind) {
    TaskWork* work = task->work;
    const int32_t n = PlayerOf(task);
    const PlayerWork* player = n < kPlayerSlotCount ? PlayerWorks[n] : nullptr;
    auto* object = static_cast<OBJECT*>(work->user0.p);
    if (player == nullptr || object == nullptr || !IsSphereVisible(&work->position, kBoardRadius)) return;
    if (auto* list = static_cast<TEXLIST*>(work->user1.p)) SetTexList(list);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &work->position);
    if (work->angle.z != 0) hxRotateZ(nullptr, work->angle.z);
    if (work->angle.x != 0) hxRotateX(nullptr, work->angle.x);
    if (work->angle.y != 0) hxRotateY(nullptr, work->angle.y);
    if (!Riding(player, kind)) {
        hxTranslate(nullptr, 0.0f, -kind.drop, 0.0f);
        if (object->model != nullptr) DrawModelTinted(object->model);
    } else {
        if (work->flags & kBoardGround) hxTranslate(nullptr, 0.0f, -kind.drop, 0.0f);
        MOTION* pose = kind.pose != nullptr ? kind.pose(player->anim.curAnim) : nullptr;
        if (pose != nullptr)
            DrawMotionTinted(object, pose, player->anim.frame);
        else
            DrawObjectTinted(object);
    }
    hxPopMatrix1();
}

void RunBoardObject(Task* task, const BoardObjectKind& kind) {
    const PlayerWork* player = BoardPlayer(task);
    if (player == nullptr) return;
    TaskWork* work = task->work;
    const int32_t n = PlayerOf(task);
    const TaskWork* rider = PlayerTaskWorks[n];
    if (Riding(player, kind)) {
        // The rider's first collision shape gives the body centre; a rider without shapes falls
        // back to its own position.
        work->position = rider->collision != nullptr && rider->collision->shapeCount > 0
                             ? rider->collision->shapes[0].offset
                             : rider->position;
        // The heading is mirrored about half a turn: a rider at 0x2000 gives the board 0x6000.
        work->angle = {rider->angle.x, static_cast<int32_t>(0x8000 - rider->angle.y), rider->angle.z};
        // Copied on each ridden frame, so a board that comes loose starts falling with the rider's
        // last speed.
        task->motionWork->speed = PlayerMotionWorks[n]->speed;
        // Nothing here sets this flag again, so after one ride the board falls whenever it is
        // loose.
        work->flags &= static_cast<uint16_t>(~kBoardResting);
    } else if ((work->flags & kBoardResting) == 0) {
        // The physics run at the height where a loose board is drawn. With a drop of 5 and y at 20
        // they work from 15, and the 5 is added back afterwards.
        work->position.y -= kind.drop;
        UpdateObjectPhysics(task);
        work->position.y += kind.drop;
    }
    DrawBoardObject(task, kind);
}

void BoardObjectFree(Task* task) {
    if (task->work == nullptr) return;
    if (auto* list = static_cast<TEXLIST*>(task->work->user1.p)) ReleaseTexList(list);
    // Cleared so that a second call releases nothing.
    task->work->user1.p = nullptr;
}
