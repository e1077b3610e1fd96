// The collision pass in the running game: act 0 of the test level places the ball inside the block, and
// the first pass both take part in pushes the ball out and leaves the contact in the block's record.
#include "collision/collision.h"
#include "collision/hitquery.h"
#include "content/collisiontoys.h"
#include "content/testlevel.h"
#include "setmanager.h"
#include "stageharness.h"
#include "stageload.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr uint16_t kCollisionstageTypeMask = 0x0FFF;

int32_t ObjectType(const char* name) {
    const ObjectList* list = GetTestObjectList();
    for (int32_t i = 0; i < list->count; ++i)
        if (std::strcmp(list->entries[i].name, name) == 0) return i;
    return -1;
}

// The act's first placement of the type, or null.
const SetStatus* Placement(int32_t type) {
    const SetStatusTable& t = GetSetStatusTable();
    for (int32_t i = 0; i < t.count; ++i) {
        const SetStatus& s = t.entries[i];
        if (s.entry != nullptr && (s.entry->typeAndClip & kCollisionstageTypeMask) == type) return &s;
    }
    return nullptr;
}

// The live task spawned from it, or null.
Task* SpawnedTask(int32_t type) {
    const SetStatus* s = Placement(type);
    return s != nullptr ? s->task : nullptr;
}

// Where the act's layout places the type.
VECTOR PlacedAt(int32_t type) {
    const SetStatus* s = Placement(type);
    return s != nullptr ? s->entry->position : VECTOR{0.0f, 0.0f, 0.0f};
}

bool HasRecord(const Task* t) {
    return t != nullptr && t->work != nullptr && t->work->collision != nullptr;
}

// How far the ball's sphere reaches into the block's box, measured outside the box (negative: its centre
// is inside the box's footprint).
float CentreOutsideBox(const VECTOR& block, const VECTOR& ball) {
    const float dx = std::fabs(ball.x - block.x) - kTestBlockHalf.x;
    const float dz = std::fabs(ball.z - block.z) - kTestBlockHalf.z;
    return std::max(dx, dz);
}

TEST(CollisionStage, TheBlockPushesTheBallOutAndNamesIt) {
    const int32_t blockType = ObjectType("TEST BLOCK");
    const int32_t ballType = ObjectType("TEST BALL");
    ASSERT_GE(blockType, 0);
    ASSERT_GE(ballType, 0);
    stageharness::Stage stage(
        stageharness::StageSetup{.level = kTestLevel, .act = 0, .character = 0, .pads = ""});
    ASSERT_TRUE(stage.Ready());
    // The step that spawns the two runs their load routines; the next one the ball's first physics frame,
    // the block's registration, and then the pass.
    Task* block = nullptr;
    Task* ball = nullptr;
    for (int i = 0; i < 300 && !(HasRecord(block) && HasRecord(ball)); ++i) {
        stage.Step(1);
        block = SpawnedTask(blockType);
        ball = SpawnedTask(ballType);
    }
    ASSERT_TRUE(HasRecord(block));
    ASSERT_TRUE(HasRecord(ball));
    stage.Step(1);
    EXPECT_EQ(GetCollisionKind(block->work), 4);
    EXPECT_EQ(GetCollisionKind(ball->work), 5);
    EXPECT_EQ(block->work->collision->shapes[0].push, 0x77);
    EXPECT_EQ(ball->work->collision->shapes[0].form, ShapeSphere);
    EXPECT_EQ(ball->work->collision->shapes[0].a, kTestBallRadius);
    // Placed overlapping: the ball's centre stands inside the block's footprint.
    ASSERT_LT(CentreOutsideBox(PlacedAt(blockType), PlacedAt(ballType)), 0.0f);

    EXPECT_GE(CentreOutsideBox(block->work->position, ball->work->position), kTestBallRadius - 0.01f);
    EXPECT_EQ(GetHitWorkKind4or5(block->work), ball->work);
    EXPECT_EQ(block->work->position.x, PlacedAt(blockType).x);
    EXPECT_EQ(block->work->position.z, PlacedAt(blockType).z);

    // Resting against the block, the ball stays out of it.
    stage.Step(30);
    EXPECT_GE(CentreOutsideBox(block->work->position, ball->work->position), kTestBallRadius - 0.01f);
    EXPECT_NEAR(ball->work->position.y, 0.0f, 0.2f);
}

} // namespace
