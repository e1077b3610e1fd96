// Oanu on the test level's floor, steered as the cutscenes steer her: the reset to standing, a queued
// path, a turn by a move command and a landing under automatic control.
#include "content/testlevel.h"
#include "event/event.h"
#include "event/eventoanu.h"
#include "player/charext.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Starts the test level, runs it past its opening and creates the character in slot 3 beside
// player 0. Each test then gives her a script command or a forced action, steps logic frames and
// reads her state from the task's mode and her requested animation from the player work. That work
// is there only once she has been stepped, so SetUp checks it before a test may use it. Commands
// take effect on a later step, which is why a step stands between a call and its check.
constexpr int32_t kSlot = 3;
constexpr int kSettle = 60;
constexpr int kPlayFrames = 250; // the title card and the fade from black
constexpr float kSide = 25.0f;
// A forced action that holds her in a pose, used to start a test from something other than
// standing.
constexpr int32_t kForcePose = 17;

struct Oanu : ::testing::Test {
    Stage stage{StageSetup{.level = kTestLevel, .act = 0}};
    Task* her = nullptr;

    void SetUp() override {
        ASSERT_TRUE(stage.Ready());
        stage.Step(kPlayFrames);
        const TaskWork* p0 = PlayerTaskWorks[0];
        ASSERT_NE(p0, nullptr);
        // She is created 2 units above the player's height and settles onto the floor in the
        // frames that follow.
        her = EV_CreateCharacter(kSlot, OanuExec, p0->position.x + kSide, p0->position.y + 2.0f,
                                 p0->position.z, 0, 0, 0);
        ASSERT_NE(her, nullptr);
        stage.StepLogicFrames(kSettle);
        ASSERT_NE(PlayerWorks[kSlot], nullptr) << "her first exec built her";
        ASSERT_EQ(CharacterIdOf(her->work), kOanuCharacterId);
        ASSERT_EQ(her->work->mode, kOanuActStand) << "she stands on the floor";
    }
    void TearDown() override {
        // Runs even when SetUp stopped at an assertion, since a fatal failure there skips only the
        // test body.
        EV_DeleteCharacter(kSlot);
        stage.StepLogicFrames(1);
    }
    uint8_t State() const { return her->work->mode; }
    // Reads the slot's player work without a null check, so it needs the frames stepped in SetUp.
    uint16_t Anim() const { return PlayerWorks[kSlot]->anim.reqAnim; }
};

TEST_F(Oanu, TheResetReturnsHerToStandingWithHerVelocityCleared) {
    ForcePlayerAction(kSlot, kForcePose);
    stage.StepLogicFrames(1);
    ASSERT_EQ(State(), kOanuActHeld);
    EXPECT_EQ(Anim(), OanuAnimPose);
    // Gives the reset something to clear; without it the zero speeds below would prove nothing.
    SetPlayerVelocity(kSlot, 0.8f, 0.0f, 0.3f);
    ASSERT_EQ(EV_ResetCharacter(kSlot), 1);
    stage.StepLogicFrames(1);
    EXPECT_EQ(State(), kOanuActStand);
    EXPECT_EQ(Anim(), OanuAnimStand);
    const MotionWork* m = PlayerMotionWorks[kSlot];
    EXPECT_EQ(m->speed.x, 0.0f);
    EXPECT_EQ(m->speed.z, 0.0f);
    // The speed along her own axes is kept apart from the motion speed, so it is checked as well.
    EXPECT_EQ(PlayerWorks[kSlot]->localSpeed.x, 0.0f);
}

TEST_F(Oanu, EachForcedActionPutsHerInItsStateAndTheResetBringsHerBackFromAny) {
    struct Case {
        int32_t action;
        uint8_t state;
        uint16_t anim;
    };
    // State and animation are both needed to tell the cases apart: 3 and 4 share the jump
    // animation, while 9 and 17 share the held state.
    const Case cases[] = {
        {3, kOanuActLaunched, OanuAnimJump}, {4, kOanuActSprung, OanuAnimJump},
        {9, kOanuActHeld, OanuAnimStand},    {17, kOanuActHeld, OanuAnimPose},
        {50, kOanuActSlide, OanuAnimPose},
    };
    for (const Case& c : cases) {
        ForcePlayerAction(kSlot, c.action);
        stage.StepLogicFrames(1);
        EXPECT_EQ(State(), c.state) << "forced action " << c.action;
        EXPECT_EQ(Anim(), c.anim) << "forced action " << c.action;
        EV_ResetCharacter(kSlot);
        stage.StepLogicFrames(1);
        EXPECT_EQ(State(), kOanuActStand) << "back from forced action " << c.action;
        // Lets her come to rest so that the next action doesn't start from the remains of this
        // one.
        stage.StepLogicFrames(kSettle);
    }
}

TEST_F(Oanu, AQueuedPathTakesHerAtOnceWhateverSheDoesAndHerStandsAtItsEnd) {
    // Two points 10 units apart, walked at a quarter point a frame: 1 / 0.25 = 4 steps of 2.5
    // units. Static, as she is deleted only in TearDown.
    static const ScriptMovePoint walk[] = {{0, 0, 0, 0, 0.0f, 0.0f, 0.0f}, {0, 0, 0, 0, 10.0f, 0.0f, 0.0f}};
    static const ScriptMovePath path{2, walk};
    ForcePlayerAction(kSlot, kForcePose);
    stage.StepLogicFrames(1);
    ASSERT_EQ(State(), kOanuActHeld);
    EV_QueuePath(her, &path, 0.25f, ScriptPathKeepPosition);
    stage.StepLogicFrames(1);
    EXPECT_EQ(State(), kOanuActPath);
    // Taken after the path's first frame, which may already have moved her, so the check below
    // asks for more than 5 and not for the full 10.
    const float startX = her->work->position.x;
    stage.StepLogicFrames(5);
    EXPECT_EQ(her->work->extension->pathQueue, nullptr) << "four steps of a quarter point";
    EXPECT_EQ(State(), kOanuActStand);
    EXPECT_EQ(Anim(), OanuAnimStand);
    EXPECT_GT(her->work->position.x - startX, 5.0f);
}

TEST_F(Oanu, ATurnByCommandSetsHerHeadingAndClearsInTheSameFrame) {
    const int32_t before = her->work->angle.y;
    EV_TurnBy(her, 0, 0x2000, 0);
    stage.StepLogicFrames(1);
    EXPECT_EQ(her->work->extension->autoMode, kAutoNone) << "EV_WaitMove returns after one frame";
    // Both sides are cut to 16 bits so that a negative result compares as its wrapped angle: from
    // 0x7000 the sum is -0x1000, which is 0xF000. From 0 it is 0x6000.
    EXPECT_EQ(PlayerMotionWorks[kSlot]->words[kMotionWordWantedHeading].i & 0xFFFF,
              (0x2000 - before + 0x4000) & 0xFFFF);
}

TEST_F(Oanu, ALandingWithTheStickHeldWalksOnWithoutStopping) {
    // A copy, since her position changes as soon as she is lifted.
    const VECTOR p = her->work->position;
    EV_SetPosition(her, p.x, p.y + 15.0f, p.z);
    // Allows a few frames for her to notice that the floor is gone.
    for (int i = 0; i < 5 && State() != kOanuActFall; ++i)
        stage.StepLogicFrames(1);
    ASSERT_EQ(State(), kOanuActFall) << "off the ground she falls";
    // The move command holds her stick toward the point while she falls.
    EV_MoveToPoint(her, p.x + 200.0f, p.y, p.z);
    std::vector<uint8_t> states;
    // The loop stops at the first state that isn't the fall, so the last entry is the state she
    // landed in; a stop to stand would show there. It runs at least once, so the list is never
    // empty.
    for (int i = 0; i < 90 && State() == kOanuActFall; ++i) {
        stage.StepLogicFrames(1);
        states.push_back(State());
    }
    EXPECT_EQ(states.back(), kOanuActWalk) << "she landed walking";
    stage.StepLogicFrames(10);
    EXPECT_EQ(State(), kOanuActWalk) << "and walks on";
}

} // namespace
