// Grauvik's actor: creation on the player core, the forced-action freeze, hits and the cutscene's move
// commands, driven through his exec and his action check.
#include "characters/grauvik.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "data/chartables.h"
#include "gameheap.h"
#include "gamestate.h"
#include "pad.h"
#include "player/animctrl.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The actor is player 1, so his records are in slot 1 and slot 0 stays empty. Most tests set
// flags, mode and speed by hand and call only the action check; two results depend on the whole
// exec and use GrauvikExec.
class Grauvik : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        // A zero magnitude means that no stick is held, which the run needs in order to stop in
        // the state table below.
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
        PadButtonMasks[1] = 0x4;
        task_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, GrauvikExec);
        // The player number must be stored before the first exec, which creates him in the slot it
        // names.
        task_->work->value = 1; // player 1
        GrauvikExec(task_);     // creation
        work_ = task_->work;
        motion_ = task_->motionWork;
        player_ = PlayerWorks[1];
        // A fatal failure in SetUp makes the test framework skip the test body, so no test works
        // with a null player.
        ASSERT_NE(player_, nullptr);
        PlayerCalcNodeMatrices(work_, motion_, player_);
    }

    // The check runs without the rest of the frame, so the flags and speeds set by a test are
    // exactly what it sees.
    void Check() { GrauvikCheckAction(work_, motion_, player_); }

    Task* task_ = nullptr;
    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
};

TEST_F(Grauvik, CreationStandsAsCharacterOneWithOneBodyShape) {
    EXPECT_EQ(CharacterIdOf(work_), 1);
    EXPECT_EQ(work_->mode, kGrauvikActStand);
    EXPECT_EQ(task_->destructor, GrauvikDestroy);
    EXPECT_EQ(task_->display, nullptr);
    EXPECT_FLOAT_EQ(player_->params.jumpSpeed, 1.66f);
    EXPECT_FLOAT_EQ(player_->params.jumpHoldAccel, 0.076f);
    ASSERT_NE(work_->collision, nullptr);
    ASSERT_EQ(work_->collision->shapeCount, 1);
    const CollisionShape& s = work_->collision->shapes[0];
    EXPECT_EQ(s.form, ShapeBody);
    EXPECT_EQ(s.flags, 0x420u);
    // The size of the shape is taken from the player's parameters, so the two have to stay equal
    // if the radius is changed.
    EXPECT_FLOAT_EQ(s.a, player_->params.radius);
    const CharAnimEntry* table = player_->anim.table;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table[9].mode, kAnimLoopSpeedB);
    // Entry 22 leads on to 23, and 23 uses the same action as 0, so the chain ends in the standing
    // pose.
    EXPECT_EQ(table[22].next, 23);
    EXPECT_EQ(table[0].action, table[23].action);
    EXPECT_NE(table[4].action, table[6].action);
    // The whole table is checked because an entry without an action, or with another node count,
    // would otherwise show up only when that animation is played.
    for (int i = 0; i < kGrauvikAnimCount; ++i) {
        ASSERT_NE(table[i].action, nullptr) << i;
        EXPECT_EQ(table[i].nodeCount, 24) << i;
    }
    ASSERT_NE(player_->anim.joinList, nullptr);
    EXPECT_EQ(player_->anim.joinList[0].mode, kJoinMidpoint);
}

// Each state with what would move it on; a pending request keeps every one of them for the frame.
TEST_F(Grauvik, APendingForcedActionFreezesTheChecksAndKeepsTheState) {
    struct Case {
        uint8_t state;
        uint16_t anim;
        float speed;
    };
    // Each row holds the animation and the speed that make its state leave when nothing is
    // pending.
    const Case cases[] = {
        {kGrauvikActStand, 0, 1.0f},  // speed: would run
        {kGrauvikActRun, 4, 0.0f},    // no stick, no speed: would stop
        {kGrauvikActSkid, 0, 0.0f},   // skid animation over: would stand
        {kGrauvikActStop, 0, 0.5f},   // not negative: would run
        {kGrauvikActRecoil, 0, 0.0f}, // on the ground: would run on or stop
        {kGrauvikActHeld, 0, 0.0f},   // only the forced check
    };
    for (const Case& c : cases) {
        // The pass without a request is the control: it shows that the same setup does move the
        // state on, so the pass with one proves the freeze and not a setup that has no effect.
        for (const bool pending : {true, false}) {
            // Everything is written again for each pass, since the check before may have changed
            // the state and the flags.
            work_->mode = c.state;
            work_->flags = kTaskWorkOnGround | (pending ? kTaskWorkRequestPending : 0);
            work_->subMode = 9; // any request code
            // The previous flags match the current ones on the ground bit, so the check sees
            // neither a landing nor a step off the ground.
            player_->prevTaskFlags = kTaskWorkOnGround;
            player_->anim.reqAnim = c.anim;
            player_->localSpeed = {c.speed, 0.0f, 0.0f};
            Check();
            // The held state is the exception and stays in both passes, because only a forced
            // action can end it.
            if (pending || c.state == kGrauvikActHeld)
                EXPECT_EQ(work_->mode, c.state) << int(c.state) << (pending ? " pending" : "");
            else
                EXPECT_NE(work_->mode, c.state) << int(c.state);
        }
    }
}

TEST_F(Grauvik, HitsOnlyRunTheInvulnerabilityCount) {
    // The hit comes as bit 0x0004, while 0x8000 marks the time in which he cannot be hurt.
    work_->flags = kTaskWorkOnGround | 0x0004 | 0x8000;
    player_->prevTaskFlags = kTaskWorkOnGround;
    // The count of 2 goes to 1 in the first check, while 0x8000 is still set. The two checks at
    // the end take it to 0 and show that it stops there instead of going below.
    work_->userWord = 2;
    player_->localSpeed = {0.0f, 0.0f, 0.0f};
    Check();
    EXPECT_EQ(work_->userWord, 1);
    EXPECT_FALSE(work_->flags & 0x0004) << "the hit is dropped";
    EXPECT_TRUE(work_->flags & 0x8000);
    EXPECT_EQ(work_->mode, kGrauvikActStand);
    EXPECT_FLOAT_EQ(player_->localSpeed.x, 0.0f) << "no knock-back";
    EXPECT_FLOAT_EQ(player_->localSpeed.y, 0.0f);
    Check();
    Check();
    EXPECT_EQ(work_->userWord, 0);
    EXPECT_FALSE(work_->flags & 0x8000);
    EXPECT_EQ(work_->mode, kGrauvikActStand);
}

TEST_F(Grauvik, ATurnCommandIsAppliedOnceAndTheChecksGoOn) {
    work_->flags = kTaskWorkOnGround;
    player_->prevTaskFlags = kTaskWorkOnGround;
    work_->angle.y = 0x7000;
    work_->extension->autoMode = kAutoTurnTo;
    // The wanted angle is 0x1000 and he faces 0x7000, so the turn is large enough to be seen in
    // one check.
    work_->extension->autoParam.i[1] = 0x1000;
    // The speed is there for the last part of the check: it takes the stand to a run in the same
    // call, so the turn did not use up the frame.
    player_->localSpeed = {1.0f, 0.0f, 0.0f};
    Check();
    const int32_t turned = work_->angle.y;
    EXPECT_NE(turned, 0x7000);
    EXPECT_EQ(work_->extension->autoMode, kAutoNone) << "the turn ends itself";
    EXPECT_EQ(work_->mode, kGrauvikActRun) << "the stand's checks went on";
    // Going back to the stand sends the second check down the same path, where only the ended
    // command can keep the angle from changing.
    work_->mode = kGrauvikActStand;
    Check();
    EXPECT_EQ(work_->angle.y, turned) << "not turned again";
}

TEST_F(Grauvik, AMoveCommandSwitchesThePadOffAndTheActorLeavesTheFlag) {
    work_->flags = kTaskWorkOnGround;
    player_->prevTaskFlags = kTaskWorkOnGround;
    work_->extension->autoMode = kAutoGoToPoint;
    Check();
    EXPECT_TRUE(work_->flags & kTaskWorkControlOff);
    // Ending the command by hand leaves the flag set, so whoever ends a move has to clear it as
    // well.
    work_->extension->autoMode = kAutoNone;
    Check();
    EXPECT_TRUE(work_->flags & kTaskWorkControlOff) << "the core and the cutscene engine clear it";
}

TEST_F(Grauvik, AScriptedMoveTakesStateFifteenUntilItEnds) {
    // The points and the path are static, so they remain valid however long the queue refers to
    // them.
    static const ScriptMovePoint points[2] = {{0, 0, 0, 0, 0.0f, 0.0f, 0.0f},
                                              {0, 0, 0, 0, 10.0f, 0.0f, 0.0f}};
    static const ScriptMovePath path{2, points};
    // The extra bits are set beforehand to show that taking up the scripted move drops them.
    work_->flags = kTaskWorkOnGround | 0x0500 | kTaskWorkAttached;
    ASSERT_NE(CharExtQueuePath(work_, &path, 1.0f, 0), nullptr);
    Check();
    EXPECT_EQ(work_->mode, kGrauvikActScripted);
    EXPECT_FALSE(work_->flags & (0x0500 | kTaskWorkAttached));
    // With the queue empty, the next check finds no path and returns him to the stand.
    CharExtClearPaths(work_);
    Check();
    EXPECT_EQ(work_->mode, kGrauvikActStand);
}

TEST_F(Grauvik, OnlyTheJumpClearsStandingOnAnObject) {
    // The standing bit from the collision side is what makes the exec set kTaskWorkOnObject.
    work_->flags = static_cast<uint16_t>(kTaskWorkOnGround) | static_cast<uint16_t>(CollisionWorkStanding);
    player_->prevTaskFlags = kTaskWorkOnGround;
    GrauvikExec(task_);
    EXPECT_TRUE(work_->flags & kTaskWorkOnObject);
    // Only the standing bit is taken away. The ground bit is put in again, so he does not count as
    // airborne, and the other flags are kept, among them the one under test.
    work_->flags = static_cast<uint16_t>((work_->flags | kTaskWorkOnGround) &
                                         ~static_cast<uint16_t>(CollisionWorkStanding));
    GrauvikExec(task_);
    EXPECT_TRUE(work_->flags & kTaskWorkOnObject) << "not cleared by the exec";
}

} // namespace
