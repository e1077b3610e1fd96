/*
 * Steps the two queues of a character's extension, drawn motions and movement paths, one call at a
 * time and checks where each call leaves them. DrawCharScriptedAction advances actionFrame and
 * UpdateScriptedMove advances pathPos; both use the current value first and step it afterwards, so
 * a finished node has already left its queue when the call returns. CharExt prepares a task with
 * an extension, and ScriptedMove adds cleared ground flags so that heights come from the path
 * alone. The last test drives both queues through an event actor's own exec.
 */
#include "player/charext.h"

#include "collision/collision.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "player/playertables.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CharExt : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        SetPendingLogicSteps(0);
        // No exec is given because the tests call the draw and move functions on the work
        // directly.
        task = CreateTask(kTaskFlagTaskWork, 3, nullptr);
        ASSERT_EQ(AllocCharExtWork(task->work), 1);
        ext = task->work->extension;
        motionA.frameCount = 10;
        motionB.frameCount = 10;
    }

    // Draws the head once per call and returns the frames seen before each draw.
    std::vector<float> Play(int32_t frames) {
        // Each entry is the frame before its draw, so the last one lags behind ext->actionFrame by
        // one step.
        std::vector<float> seen;
        for (int32_t i = 0; i < frames; ++i) {
            seen.push_back(ext->actionFrame);
            DrawCharScriptedAction(task->work);
        }
        return seen;
    }

    Task* task = nullptr;
    CharExtWork* ext = nullptr;
    OBJECT object{};
    // The queue calls take the addresses of these motions, so they are members and live as long as
    // the test does.
    MOTION motionA{}, motionB{};
};

TEST_F(CharExt, AllocationIsOnceWithBothGroundFlagsAndFreeEmptiesTheSlot) {
    EXPECT_EQ(ext->groundFlags, 3);
    EXPECT_EQ(AllocCharExtWork(task->work), 1);
    EXPECT_EQ(task->work->extension, ext);
    // One node goes into each queue so that the free has both to release. The second free then
    // covers a work whose extension is already null.
    CharExtQueueMotion(task->work, &object, &motionA, nullptr, 1.0f, 0, 0);
    const ScriptMovePath path{0, nullptr};
    CharExtQueuePath(task->work, &path, 1.0f, 0);
    CharExtFree(task->work);
    EXPECT_EQ(task->work->extension, nullptr);
    CharExtFree(task->work);
    TaskWork bare{};
    EXPECT_EQ(CharExtQueueMotion(&bare, &object, &motionA, nullptr, 1.0f, 0, 0), nullptr);
}

TEST_F(CharExt, OneShotMovesOnAtItsLastFrameAndALoopWrapsAlone) {
    ScriptActionNode* once = CharExtQueueMotion(task->work, &object, &motionA, nullptr, 1.0f, 0, 0);
    // Nine draws use frames 0 to 8. The ninth then steps to 9, which is frameCount - 1, so the
    // one-shot ends and its node moves to actionPrev.
    const std::vector<float> seen = Play(9);
    EXPECT_EQ(seen.back(), 8.0f);
    EXPECT_EQ(ext->actionQueue, nullptr); // moved on when the frame reached 9
    EXPECT_EQ(ext->actionPrev, once);
    EXPECT_EQ(ext->actionFrame, 0.0f);

    CharExtQueueMotion(task->work, &object, &motionB, nullptr, 1.0f, ScriptActionLoop, 0);
    // A loop wraps at the full frameCount of 10, not at 9 like a one-shot, so 25 steps leave 25 -
    // 20 = 5.
    Play(25);
    EXPECT_NE(ext->actionQueue, nullptr);
    EXPECT_EQ(ext->actionFrame, 5.0f); // 25 frames wrap at 10
}

TEST_F(CharExt, LinkFramesBlendFromThePreviousActionAndZeroCuts) {
    CharExtQueueMotion(task->work, &object, &motionA, nullptr, 1.0f, 0, 0);
    Play(9);
    ScriptActionNode* next = CharExtQueueMotion(task->work, &object, &motionB, nullptr, 1.0f, 0, 4);
    // The link's ratio is (frame + 1) / (linkFrames + 1): 0.2, 0.4, 0.6, 0.8.
    EXPECT_EQ(Play(4), (std::vector<float>{0, 1, 2, 3}));
    // During a link actionFrame counts link frames, not motion frames. After the fourth, the
    // previous action is dropped and the count returns to 0 for the new motion.
    EXPECT_EQ(ext->actionPrev, nullptr);
    EXPECT_EQ(ext->actionFrame, 0.0f);
    EXPECT_EQ(Play(2), (std::vector<float>{0, 1})); // the new action from its frame 0
    EXPECT_EQ(ext->actionQueue, next);

    // Without link frames the next action plays at once although a previous one is kept.
    Play(7);
    // Two draws and then seven bring the frame to 9, which ends motionB and keeps it as the
    // previous action.
    ASSERT_NE(ext->actionPrev, nullptr);
    CharExtQueueMotion(task->work, &object, &motionA, nullptr, 2.0f, 0, 0);
    EXPECT_EQ(Play(2), (std::vector<float>{0, 2}));
    // Only a link releases the previous action here, so a cut leaves it in place until the actions
    // are cleared.
    EXPECT_NE(ext->actionPrev, nullptr);

    CharExtClearActions(task->work);
    EXPECT_EQ(ext->actionQueue, nullptr);
    EXPECT_EQ(ext->actionPrev, nullptr);
}

TEST_F(CharExt, NothingAdvancesWhileLogicStepsArePending) {
    CharExtQueueMotion(task->work, &object, &motionA, nullptr, 1.0f, 0, 0);
    SetPendingLogicSteps(1);
    Play(3);
    EXPECT_EQ(ext->actionFrame, 0.0f);
    // The pending count is not part of the fixture, so it is put back for tests that don't reset
    // it themselves.
    SetPendingLogicSteps(0);
}

class ScriptedMove : public CharExt {
  protected:
    void SetUp() override {
        // The base has to run first, since it creates the extension whose flags are cleared next.
        CharExt::SetUp();
        ext->groundFlags = 0;
    }
    static ScriptMovePoint Point(float x, float y, float z, int8_t ay = 0) {
        ScriptMovePoint p{};
        p.angleY = ay;
        p.x = x;
        p.y = y;
        p.z = z;
        return p;
    }
};

TEST_F(ScriptedMove, OneShotPathInterpolatesAndEndsAtItsLastPoint) {
    const ScriptMovePoint points[] = {Point(0, 0, 0), Point(10, 0, 0), Point(10, 0, 10)};
    const ScriptMovePath path{3, points};
    CharExtQueuePath(task->work, &path, 0.5f, 0);
    // The calls write positions 0, 0.5, 1 and 1.5 along the path. The fourth then steps to 2 and
    // ends it, so the last point itself is never written.
    const float xs[] = {0, 5, 10, 10};
    const float zs[] = {0, 0, 0, 5};
    for (int i = 0; i < 4; ++i) {
        UpdateScriptedMove(task->work);
        EXPECT_FLOAT_EQ(task->work->position.x, xs[i]) << i;
        EXPECT_FLOAT_EQ(task->work->position.z, zs[i]) << i;
    }
    EXPECT_EQ(ext->pathQueue, nullptr); // pos reached 2 = n - 1
    EXPECT_EQ(ext->pathPos, 0.0f);
}

TEST_F(ScriptedMove, LoopClosesThroughPointZeroAndEndsAtTheCountWhenSomethingFollows) {
    const ScriptMovePoint points[] = {Point(0, 0, 0), Point(10, 0, 0)};
    const ScriptMovePath path{2, points};
    CharExtQueuePath(task->work, &path, 0.5f, ScriptPathLoop);
    for (int i = 0; i < 3; ++i)
        UpdateScriptedMove(task->work);
    EXPECT_FLOAT_EQ(task->work->position.x, 10.0f);
    UpdateScriptedMove(task->work); // pos 1.5: halfway back along the closing segment
    EXPECT_FLOAT_EQ(task->work->position.x, 5.0f);
    // A loop of two points has length 2, counting the segment back to point 0. Position 1.5 + 0.5
    // reaches it and wraps, as nothing is queued behind.
    EXPECT_FLOAT_EQ(ext->pathPos, 0.0f);
    EXPECT_NE(ext->pathQueue, nullptr);

    CharExtQueuePath(task->work, &path, 1.0f, 0);
    UpdateScriptedMove(task->work);
    UpdateScriptedMove(task->work);
    UpdateScriptedMove(task->work);
    UpdateScriptedMove(task->work); // pos 2 = n with a node behind: the loop ends
    EXPECT_EQ(ext->pathQueue->path, &path);
    // Both nodes share one path, so the flags tell them apart: 0 belongs to the follower, which
    // shows that the loop has left the queue.
    EXPECT_EQ(ext->pathQueue->flags, 0u);
}

TEST_F(ScriptedMove, KeepPositionOffsetsWhatFollows) {
    task->work->position = {100, 0, 0};
    const ScriptMovePoint points[] = {Point(0, 0, 0), Point(0, 0, 10)};
    const ScriptMovePath path{2, points};
    // The offset taken here outlasts its own path. The second path, without the flag, still starts
    // at x = 100, and only the third uses its points unshifted.
    CharExtQueuePath(task->work, &path, 1.0f, ScriptPathKeepPosition);
    CharExtQueuePath(task->work, &path, 1.0f, 0);
    CharExtQueuePath(task->work, &path, 1.0f, 0);
    UpdateScriptedMove(task->work); // relative to where it stood, then it ends at pos 1
    EXPECT_FLOAT_EQ(task->work->position.x, 100.0f);
    // At speed 1 a two-point path ends after a single call, so the second point's z of 10 is never
    // reached.
    EXPECT_FLOAT_EQ(task->work->position.z, 0.0f);
    UpdateScriptedMove(task->work); // the second path starts from the position reached
    EXPECT_FLOAT_EQ(task->work->position.x, 100.0f);
    UpdateScriptedMove(task->work); // after a path without the flag the recorded points as they are
    EXPECT_FLOAT_EQ(task->work->position.x, 0.0f);
}

TEST_F(ScriptedMove, EmptyPathEndsAtOnceAndOnePointPathMovesOn) {
    const ScriptMovePath empty{0, nullptr};
    const ScriptMovePoint points[] = {Point(3, 4, 5)};
    const ScriptMovePath single{1, points};
    CharExtQueuePath(task->work, &empty, 1.0f, 0);
    CharExtQueuePath(task->work, &single, 1.0f, 0);
    // One call handles one node: the empty path is dropped here, and the single point is applied
    // only by the next call.
    UpdateScriptedMove(task->work);
    EXPECT_EQ(ext->pathQueue->path, &single);
    UpdateScriptedMove(task->work);
    EXPECT_FLOAT_EQ(task->work->position.y, 4.0f);
    EXPECT_EQ(ext->pathQueue, nullptr);
}

TEST_F(ScriptedMove, AnglesTurnTheShortWayRound) {
    // A plain average of these signed bytes would be 0, facing the opposite way. The short way
    // from 0x7F00 to 0x8100 passes through 0x8000.
    const ScriptMovePoint points[] = {Point(0, 0, 0, 0x7F), Point(0, 0, 0, -0x7F)};
    const ScriptMovePath path{2, points};
    CharExtQueuePath(task->work, &path, 0.5f, ScriptPathLoop);
    UpdateScriptedMove(task->work);
    UpdateScriptedMove(task->work); // halfway: path angle 0x8000, not 0
    ANGLE3 expect{0, 0x8000, 0};
    PathAnglesToTaskAngles(&expect);
    // The mask compares modulo a full turn, so angles that differ by 0x10000 count as equal.
    EXPECT_EQ((task->work->angle.y - (0x8000 - expect.y)) & 0xFFFF, 0);
    // Checks the opposite heading as well, so the test can't pass through a conversion that maps
    // both to the same angle.
    ANGLE3 wrong{0, 0, 0};
    PathAnglesToTaskAngles(&wrong);
    EXPECT_NE((task->work->angle.y - (0x8000 - wrong.y)) & 0xFFFF, 0);
}

TEST_F(ScriptedMove, WithoutGroundBelowThePathHeightStays) {
    // Turns the ground flags back on after the fixture cleared them, so this path runs with the
    // ground lookup enabled and nothing below it.
    ext->groundFlags = 3;
    const ScriptMovePoint points[] = {Point(0, 7, 0), Point(0, 7, 0)};
    const ScriptMovePath path{2, points};
    CharExtQueuePath(task->work, &path, 0.5f, 0);
    UpdateScriptedMove(task->work);
    EXPECT_FLOAT_EQ(task->work->position.y, 7.0f);
}

TEST_F(CharExt, EventActorWithoutActionsIsNeitherDrawnNorMovedBeyondItsPath) {
    Task* actor = CreateEventObjectTask();
    ASSERT_NE(actor, nullptr);
    ASSERT_NE(actor->work->extension, nullptr);
    ASSERT_NE(actor->work->collision, nullptr);
    EXPECT_EQ(actor->work->collision->kind, 4);
    EXPECT_EQ(actor->work->collision->shapes[0].push, 0x71);
    // The actor has its own extension, separate from the fixture's, so its flags need clearing
    // here.
    actor->work->extension->groundFlags = 0;
    const ScriptMovePoint points[] = {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 4, 0, 0}};
    const ScriptMovePath path{2, points};
    CharExtQueuePath(actor->work, &path, 0.5f, 0);
    actor->exec(actor);
    actor->exec(actor);
    // At 0.5 per exec the second call writes the halfway point between x = 0 and x = 4, although
    // no action is queued.
    EXPECT_FLOAT_EQ(actor->work->position.x, 2.0f);
    CharExtQueueMotion(actor->work, &object, &motionA, nullptr, 1.0f, 0, 0);
    actor->exec(actor);
    EXPECT_EQ(actor->work->extension->actionFrame, 1.0f);
}

} // namespace
