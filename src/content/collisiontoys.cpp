/*
 * Runs two simple collidable objects, a block and a ball. Each load routine builds its model on
 * first use, asks for a collision record and only then installs the frame and draw routines. In a
 * frame the block applies the push left in its motion work and registers its shape, while the ball
 * is handed to the loose-object physics; both then draw. The models are shared by all instances,
 * so position and angle come from the task's work.
 */
#include "content/collisiontoys.h"

#include "content/modelkit.h"
#include "content/registration.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

namespace {

// Loose-object physics type of the ball (weight 0.1).
constexpr int32_t kBallPhysicsType = 5;
constexpr uint32_t kBlockKind = 4;
// A pushable weight class a player may grip (the TaskWork flag of carriable objects).
constexpr uint8_t kBlockWeight = 5;
constexpr uint16_t kCarriable = 0x0040;
constexpr uint32_t kBallKind = 5;
constexpr uint32_t kBlockColour = 0xFF806040u;
constexpr uint32_t kBallColour = 0xFFD03030u;
// The ball is drawn as the cube inside its sphere.
constexpr float kBallDrawnHalf = kTestBallRadius * 0.7f;

const CollisionShape kBlockShape = {
    .attr = 0,
    .form = ShapeBox,
    .push = kTestBlockPush,
    .damage = 0,
    .flags = 0,
    .offset = {0.0f, kTestBlockHalf.y, 0.0f},
    .a = kTestBlockHalf.x,
    .b = kTestBlockHalf.y,
    .c = kTestBlockHalf.z,
    .d = 0.0f,
    .rot = {0, 0, 0},
};

const CollisionShape kBallShape = {
    .attr = 0,
    .form = ShapeSphere,
    .push = kTestBallPush,
    .damage = 0,
    .flags = 0,
    .offset = {0.0f, kTestBallRadius, 0.0f},
    .a = kTestBallRadius,
    .b = 0.0f,
    .c = 0.0f,
    .d = 0.0f,
    .rot = {0, 0, 0},
};

OBJECT* g_blockModel = nullptr;
OBJECT* g_ballModel = nullptr;

void DrawModelAt(const TaskWork* w, OBJECT* model, float lift) {
    hxPushCurrentMatrix();
    // The move comes before the turn, so the model spins about its own upright axis. The lift
    // equals the shape's offset, which keeps the drawn box centred on the collision shape.
    hxTranslate(nullptr, w->position.x, w->position.y + lift, w->position.z);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    SetLevelTexList();
    SetupLighting(2);
    DrawObject(model);
    hxPopMatrix1();
}

void BlockDraw(Task* task) {
    DrawModelAt(task->work, g_blockModel, kTestBlockHalf.y);
}

void BallDraw(Task* task) {
    DrawModelAt(task->work, g_ballModel, kTestBallRadius);
}

void BlockExec(Task* task) {
    if (CheckRangeOut(task)) return;
    // Gripped, pushed or pulled, it moves by the push the player gives it.
    if (MotionWork* m = task->motionWork) {
        task->work->position.x += m->push.x;
        task->work->position.z += m->push.z;
        // The push is used up here; left in place, it would be added again next frame.
        m->push = {0.0f, 0.0f, 0.0f};
    }
    // Registered after the move so that the shape is entered at the new position.
    RegisterCollision(task->work);
    BlockDraw(task);
}

void ToyBallExec(Task* task) {
    if (CheckRangeOut(task)) return;
    UpdateObjectPhysicsLarge(task);
    BallDraw(task);
}

} // namespace

void TestBlockLoad(Task* task) {
    if (g_blockModel == nullptr)
        g_blockModel = BuildBoxObject({0.0f, 0.0f, 0.0f}, kTestBlockHalf, kBlockColour);
    if (CreateCollision(task, &kBlockShape, 1, kBlockKind) == 0) {
        DestroyTask(task);
        return;
    }
    task->work->id = kBlockWeight;
    task->work->flags |= kCarriable;
    task->exec = BlockExec;
    task->display = BlockDraw;
}

void TestBallLoad(Task* task) {
    if (g_ballModel == nullptr)
        g_ballModel =
            BuildBoxObject({0.0f, 0.0f, 0.0f}, {kBallDrawnHalf, kBallDrawnHalf, kBallDrawnHalf}, kBallColour);
    // The physics setup is tried only once the record exists, and a zero from either call ends the
    // task before its routines are set.
    if (CreateCollision(task, &kBallShape, 1, kBallKind) == 0 ||
        InitMoveObject(task->work, task->motionWork, kBallPhysicsType) == 0) {
        DestroyTask(task);
        return;
    }
    task->exec = ToyBallExec;
    task->display = BallDraw;
}
