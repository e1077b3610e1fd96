/*
 * Checks how moving objects fall, slide, land and meet walls, one physics step per call. The
 * fixture supplies a new heap and task pool, an empty collision land and one task whose work and
 * motion records the tests fill by hand. Tests that step the physics first choose an object type
 * with InitMoveObject, and any floor or wall is added and built before that. Expected positions
 * follow from the speed as it stands after the step's own change.
 */
#include <gtest/gtest.h>

#include "collision/objphysics.h"
#include "gameheap.h"
#include "lib3d/matrix.h"
#include "realland.h"
#include "task.h"

namespace {

struct Physics : testing::Test {
    Task* task = nullptr;
    void SetUp() override {
        static MATRIX stack[16];
        // The stack is static because it is handed over by address and the test body runs after
        // SetUp has returned.
        hxInitMatrixStack(stack, 16, 0);
        GameHeapInit();
        TaskPoolInit();
        realland::Clear();
        task = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, nullptr);
        ASSERT_NE(task, nullptr);
    }
    void TearDown() override { realland::Clear(); }
    TaskWork& W() { return *task->work; }
    MotionWork& M() { return *task->motionWork; }
};

TEST_F(Physics, InitMoveObjectSetsTheTypeRow) {
    struct Row {
        int32_t type;
        float weight, value;
        uint16_t flags;
    };
    const Row rows[] = {{4, 0.02f, 5.0f, 0x0240},
                        {5, 0.1f, 20.0f, 0x0640},
                        {6, 0.2f, 30.0f, 0x0640},
                        {7, 1.0f, 5.0f, 0x0840}};
    for (const Row& r : rows) {
        // Bit 0 is set beforehand to show that the type's flags are added to those already there:
        // type 4 ends with 0x0240 | 0x1 = 0x0241.
        W().flags = 0x1;
        ASSERT_EQ(InitMoveObject(&W(), &M(), r.type), 1);
        EXPECT_EQ(M().weight, r.weight);
        EXPECT_EQ(M().words[6].f, r.value);
        EXPECT_EQ(W().flags, r.flags | 0x1);
        EXPECT_EQ(W().id, r.type);
    }
    // Types 3 and 8 lie just outside the accepted range of 4 to 7. They return 0 and leave both
    // cleared records as they were.
    for (int32_t type : {3, 8}) {
        W() = TaskWork{};
        M() = MotionWork{};
        EXPECT_EQ(InitMoveObject(&W(), &M(), type), 0);
        EXPECT_EQ(W().flags, 0);
        EXPECT_EQ(W().id, 0);
        EXPECT_EQ(M().weight, 0.0f);
    }
    EXPECT_EQ(InitMoveObject(&W(), nullptr, 7), 0);
}

TEST_F(Physics, HeavyObjectFallsToTheCappedSpeed) {
    InitMoveObject(&W(), &M(), 7);
    W().position = {0.0f, 100.0f, 0.0f};
    // A weight of 1 takes 1 off the speed per step until it holds at -6. The new speed moves the
    // object in the same step, so y runs 99, 97, 94, 90, 85, 79, 73, 67.
    const float speeds[] = {-1, -2, -3, -4, -5, -6, -6, -6};
    float y = 100.0f;
    for (float s : speeds) {
        UpdateObjectPhysics(task);
        y += s;
        EXPECT_EQ(M().speed.y, s);
        EXPECT_EQ(W().position.y, y);
        EXPECT_EQ(W().flags & kTaskWorkOnGround, 0);
    }
}

TEST_F(Physics, GroundFrictionStopsTheObject) {
    realland::AddFloor(0.0f);
    realland::Build();
    InitMoveObject(&W(), &M(), 4);
    W().flags |= kTaskWorkOnGround;
    // The two axes take different branches: 15 is above the stopping limit and keeps a tenth, 1.5,
    // while 10 stops at once. The second step then finds 1.5 under the limit and stops that too.
    M().speed.x = 15.0f;
    M().speed.z = 10.0f;
    UpdateObjectPhysics(task);
    EXPECT_EQ(M().speed.x, 1.5f);
    EXPECT_EQ(M().speed.z, 0.0f); // at most 10 stops in one frame
    EXPECT_EQ(W().position.x, 1.5f);
    EXPECT_EQ(W().position.y, 0.0f);
    EXPECT_NE(W().flags & kTaskWorkOnGround, 0);
    UpdateObjectPhysics(task);
    EXPECT_EQ(M().speed.x, 0.0f);
    EXPECT_NE(W().flags & kTaskWorkOnGround, 0);
}

TEST_F(Physics, FallingObjectLandsOnTheFloor) {
    realland::AddFloor(0.0f);
    realland::Build();
    InitMoveObject(&W(), &M(), 7);
    W().position = {0.0f, 10.0f, 0.0f};
    // The sweep moves by speed + push; a sweep ending within the radius of the floor lands.
    for (float y : {9.0f, 7.0f, 4.0f}) {
        UpdateObjectPhysics(task);
        EXPECT_EQ(W().position.y, y);
        EXPECT_EQ(W().flags & kTaskWorkOnGround, 0);
    }
    UpdateObjectPhysics(task);
    EXPECT_EQ(W().position.y, 0.0f);
    EXPECT_NE(W().flags & kTaskWorkOnGround, 0);
}

TEST_F(Physics, FloorOnlyObjectKeepsFallingAtAWall) {
    realland::AddWall(3.0f);
    realland::Build();
    InitMoveObject(&W(), &M(), 4);
    W().flags |= kObjFloorOnly;
    W().position = {0.0f, 50.0f, 0.0f};
    M().speed.x = 2.0f;
    UpdateObjectPhysics(task);
    EXPECT_EQ(W().flags & kTaskWorkOnGround, 0);
    // The sideways speed becomes 2 * 0.996 * 0.1 = 0.1992. Touching the wall does not count as
    // landing, so the ground bit stays clear and y still drops.
    EXPECT_FLOAT_EQ(M().speed.x, 2.0f * 0.996f * 0.1f);
    EXPECT_EQ(W().position.x, 0.5f); // pushed out of the wall by the radius
    EXPECT_LT(W().position.y, 50.0f);
}

TEST_F(Physics, OutsideControlSuspendsThePhysics) {
    InitMoveObject(&W(), &M(), 7);
    W().flags |= kTaskWorkOutsideControl | kTaskWorkOnGround | kTaskWorkContact1;
    W().position = {1.0f, 2.0f, 3.0f};
    M().speed = {4.0f, 5.0f, 6.0f};
    UpdateObjectPhysics(task);
    EXPECT_EQ(W().position.y, 2.0f);
    EXPECT_EQ(M().speed.x, 4.0f);
    // The ground bit is dropped even though position and speed stay frozen.
    EXPECT_EQ(W().flags & kTaskWorkOnGround, 0);
    EXPECT_NE(W().flags & kTaskWorkContact1, 0); // nothing registered, nothing cleared
    UpdateObjectPhysicsLarge(task);
    EXPECT_EQ(W().position.y, 2.0f);
    EXPECT_EQ(W().flags & kTaskWorkContact1, 0); // the large variant always clears
}

TEST_F(Physics, LargeVariantDragAndLanding) {
    realland::AddFloor(0.0f);
    realland::Build();
    InitMoveObject(&W(), &M(), 7);
    W().position = {0.0f, 40.0f, 0.0f};
    M().speed.x = 1.0f;
    UpdateObjectPhysicsLarge(task);
    EXPECT_EQ(M().speed.x, 0.98f);
    EXPECT_EQ(M().push.y, 0.0f); // the fall push stays local
    // One unit of fall shows in the position although push.y reads 0, so the position is the only
    // place to observe it.
    EXPECT_EQ(W().position.y, 39.0f);
    W().position.y = 0.5f;
    UpdateObjectPhysicsLarge(task);
    EXPECT_NE(W().flags & kTaskWorkOnGround, 0);
    EXPECT_EQ(W().position.y, 0.0f);
}

TEST_F(Physics, ClearHitFlagsWithAndWithoutMotion) {
    W().flags = 0xFFFF;
    M().push = {1.0f, 2.0f, 3.0f};
    ClearObjectHitFlags(&W(), nullptr);
    // 0xFFFF to 0xFFC7 clears just the three bits of 0x0038. Motion work may be null, in which
    // case the push is left alone.
    EXPECT_EQ(W().flags, 0xFFC7);
    EXPECT_EQ(M().push.y, 2.0f);
    ClearObjectHitFlags(&W(), &M());
    EXPECT_EQ(M().push.x, 0.0f);
    EXPECT_EQ(M().push.z, 0.0f);
}

TEST_F(Physics, RotateByTaskAnglesTurnsZThenXThenY) {
    W().angle = {0, 0x4000, 0};
    VECTOR v{1.0f, 0.0f, 0.0f};
    RotateByTaskAngles(&W(), &v);
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.z, -1.0f, 1e-6f);
    // The order matters here: turning about X first leaves the X axis in place, then Z carries it
    // to +Y. The opposite order would end on the Z axis.
    W().angle = {0x4000, 0, 0x4000};
    v = {1.0f, 0.0f, 0.0f};
    RotateByTaskAngles(&W(), &v); // the matrix turns about Z first, so a point turns about Z last
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
    EXPECT_NEAR(v.z, 0.0f, 1e-6f);
}

} // namespace
