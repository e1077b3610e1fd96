// Level 8's stage control and descent through the stage harness: act 0's fall-out and exit, the view
// angle by speed, the avalanche's chase rules and its stop, the trial rings, the goal gem's level-8 row
// the snow spray's lumps and Kipo's own board on the descent.
#include "stages/yorrel.h"

#include "Advertise/gamestatus.h"
#include "Advertise/menushape.h"
#include "characters/kipo.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/landtable.h"
#include "content/yorrel.h"
#include "gamestate.h"
#include "mainloop.h"
#include "music.h"
#include "objects/releasebox.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "stageharness.h"
#include "stagemode.h"
#include "stages/groundburst.h"
#include "stages/thimbray.h"
#include "stages/yorreldescent.h"
#include "stages/yorreleffects.h"
#include "stages/yorrelrings.h"
#include "stages/yorrelscenery.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kYorrelWait = 220; // the title card and the fade

// Walks the siblings in a loop and their children by recursion, so a task is tested before its
// children and those before its next sibling. An empty list gives null.
Task* FindIn(Task* t, TaskFunc exec) {
    for (; t != nullptr; t = t->next) {
        if (t->exec == exec) return t;
        if (Task* c = FindIn(t->child, exec)) return c;
    }
    return nullptr;
}

// Searches the levels in ascending order and returns the first match, children included. The
// pointer is good only as long as that task lives, so a test that expects a task to be freed
// searches again instead of reading an old pointer.
Task* FindTaskYorrel(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        if (Task* t = FindIn(FirstTaskOfLevel(level), exec)) return t;
    return nullptr;
}

// Unlike FindIn this does not stop at a match: the children of a matching task are counted as
// well.
int CountIn(Task* t, TaskFunc exec) {
    int n = 0;
    for (; t != nullptr; t = t->next)
        n += (t->exec == exec ? 1 : 0) + CountIn(t->child, exec);
    return n;
}

int CountTasksYorrel(TaskFunc exec) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        n += CountIn(FirstTaskOfLevel(level), exec);
    return n;
}

// Without a level task the result is 0xFF, so a comparison with an expected mode fails as a test
// instead of reading through null.
uint8_t MasterModeYorrel() {
    const Task* master = GetGameState().levelTask;
    return master != nullptr ? master->work->mode : 0xFF;
}

// One frame of one logic step.
void OneLogicStepYorrel(Stage& stage) {
    // Cleared before the step so that logic frames still owed do not run in this one too. The
    // checks on a change per step, such as 0.18 of avalanche speed, depend on exactly one.
    GetFrameEndState().logicFramesDue = 0;
    stage.Step(1);
}

void PlaceYorrel(const VECTOR& at) {
    SetPlayerPosition(0, at.x, at.y, at.z);
}

TEST(YorrelStage, FallingBelowTheFieldEndsTheAttemptOnceUnlessUnderProgramControl) {
    for (bool programControl : {false, true}) {
        Stage stage(StageSetup{.level = kYorrelLevel, .act = 0, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kYorrelWait);
        ASSERT_EQ(MasterModeYorrel(), kYorrelField);
        // The player is put back at -500 before each of the 40 steps, so the condition for falling
        // out is met again and again. A countdown started on each of them would show as a count
        // above 1.
        for (int i = 0; i < 40; ++i) {
            PlaceYorrel({kYorrelStartAct0.x, -500.0f, kYorrelStartAct0.z});
            // Set again before each step, after the placing, so the step sees it whatever the one
            // before did to the flags.
            if (programControl) PlayerTaskWorks[0]->flags |= kTaskWorkControlOff;
            OneLogicStepYorrel(stage);
        }
        // One countdown to the attempt's end, started once.
        EXPECT_EQ(MasterModeYorrel(), programControl ? kYorrelField : kYorrelFellOut);
        EXPECT_EQ(CountTasksYorrel(StageEndCountdownExec), programControl ? 0 : 1);
    }
}

TEST(YorrelStage, TheFieldExitStartsAct1WithItsMusicAndTheJoinPieceButNotForCharacter7) {
    for (int32_t character : {0, 7}) {
        Stage stage(StageSetup{.level = kYorrelLevel, .act = 0, .character = character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kYorrelWait);
        // 20 units off on both axes is about 28 from the exit point, so he is taken by the exit's
        // reach and not by standing exactly on it.
        PlaceYorrel({kYorrelExitAct0.x + 20.0f, kYorrelExitAct0.y, kYorrelExitAct0.z + 20.0f});
        OneLogicStepYorrel(stage);
        EXPECT_EQ(GetGameState().act, 1) << character;
        EXPECT_EQ(MasterModeYorrel(), kYorrelCave);
        EXPECT_EQ(GetRequestedBGM(), 53);
        // Act, mode and music must have changed within the single step above; the join piece is
        // given two more steps to appear.
        stage.Step(2);
        EXPECT_EQ(CountTasksYorrel(JoinPieceExec), character == 7 ? 0 : 1) << character;
    }
}

TEST(YorrelStage, TheViewAngleFollowsTheSignedRootOfTheSpeed) {
    struct Case {
        float speed;
        int32_t angle;
    };
    // 1.955 is a quarter of 7.82, and the root of a quarter is a half: the angle gains half of the
    // full 5461, from 12743 to about 15473. Negative speeds narrow the view by the same root, and
    // 20 gives no more than 7.82 does.
    const Case cases[] = {{0.0f, 12743},   {7.82f, 18204},   {20.0f, 18204},
                          {1.955f, 15473}, {-1.955f, 10013}, {-7.82f, 7282}};
    for (const Case& c : cases)
        EXPECT_EQ(YorrelViewAngleForSpeed(c.speed), c.angle) << c.speed;
}

TEST(YorrelStage, TheLakeCavesLandGroupsGoByHeightAndX) {
    struct Case {
        float x, y;
        uint32_t mask;
    };
    // The cases sit on the edges. Height 200 still gets the lower masks and 201 the upper ones.
    // From height 0 to 200 the mask changes between x 1665.9 and 1666, but below 0 it already
    // changes between 1611 and 1612.
    const Case cases[] = {{0.0f, 201.0f, 98},  {1666.0f, 201.0f, 120}, {0.0f, 200.0f, 6},
                          {1666.0f, 0.0f, 24}, {1611.0f, -1.0f, 6},    {1612.0f, -1.0f, 28},
                          {1665.9f, 100.0f, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(YorrelLandGroupMask(c.x, c.y), c.mask) << c.x << " " << c.y;
    // In act 3 the ledge of the floor's group is solid, the other one not.
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelWait);
    EXPECT_EQ(LandGroupMask, 6u);
    const LANDTABLE* land = BuildYorrelLand(3);
    // Solid and non-solid entries are counted apart for both ledges. A zero alone would also come
    // from a group with no entries, so each zero is paired with a count that must be above zero.
    int nearSolid = 0, nearOff = 0, farSolid = 0, farOff = 0;
    for (int32_t i = 0; i < land->entryCount; ++i) {
        const LANDENTRY& e = land->entries[i];
        const bool solid = (e.attributes & kLandSolid) != 0;
        if (e.groupMask == kYorrelLedgeGroupNear) ++(solid ? nearSolid : nearOff);
        if (e.groupMask == kYorrelLedgeGroupFar) ++(solid ? farSolid : farOff);
    }
    EXPECT_GT(nearSolid, 0);
    EXPECT_EQ(nearOff, 0);
    EXPECT_EQ(farSolid, 0);
    EXPECT_GT(farOff, 0);
}

TEST(YorrelStage, OnTheBoardTheViewWidensAtMost512AFrameToItsWidest) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelWait);
    ASSERT_EQ(MasterModeYorrel(), kYorrelDescent);
    int32_t last = CameraGetViewAngle();
    for (int i = 0; i < 30; ++i) {
        // Position and speed are set anew before each step, so the ride cannot carry him off or
        // slow him. Speed 10 is past 7.82 and asks for the widest angle throughout. From 12743
        // that is 5461 away, 11 steps at 512, so 30 steps leave time to arrive.
        PlaceYorrel(kYorrelStartAct2);
        PlayerWorks[0]->localSpeed.x = 10.0f;
        OneLogicStepYorrel(stage);
        const int32_t now = CameraGetViewAngle();
        EXPECT_LE(std::abs(now - last), 512);
        last = now;
    }
    EXPECT_EQ(last, 18204);
}

TEST(YorrelStage, TheDescentPutsKipoOnHisOwnBoardWithTheBoardsValues) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 2, .character = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelWait);
    ASSERT_EQ(MasterModeYorrel(), kYorrelDescent);
    EXPECT_EQ(CountTasksYorrel(BoardObjectExec), 1) << "his board, not the other boarder's";
    const PlayerWork* p = PlayerWorks[0];
    const TaskWork* w = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    EXPECT_GE(w->mode, kKipoActBoardRide);
    EXPECT_LE(w->mode, kKipoActBoardCrash);
    EXPECT_FLOAT_EQ(p->params.height, 11.0f);
    EXPECT_FLOAT_EQ(p->params.centreHeight, 5.5f);
    EXPECT_FLOAT_EQ(p->params.jumpSpeed, 1.992f);
    // Riding, the board sits at his body centre, turned against his heading.
    stage.Step(2);
    const Task* board = FindTaskYorrel(BoardObjectExec);
    ASSERT_NE(board, nullptr);
    // The seat is compared only after the animation is known to be in the range 107 to 127, as the
    // board's place is checked here for riding alone.
    ASSERT_GE(p->anim.curAnim, 107);
    ASSERT_LE(p->anim.curAnim, 127);
    // The first collision shape's offset is compared directly with the board's world position, so
    // it is read here as a world point and not as relative to his feet.
    const VECTOR& seat = w->collision->shapes[0].offset;
    EXPECT_NEAR(board->work->position.x, seat.x, 1e-3f);
    EXPECT_NEAR(board->work->position.y, seat.y, 1e-3f);
    EXPECT_NEAR(board->work->position.z, seat.z, 1e-3f);
    // The board's angle falls as his heading rises: a heading of 0x2000 gives 0x6000.
    EXPECT_EQ(board->work->angle.y, static_cast<int32_t>(0x8000 - w->angle.y));
}

// Each test starts from a fresh stage with the avalanche just gone over from waiting to chasing.
// The tests then set the distance before each step by moving the player, never the avalanche, and
// read how its speed answers.
class YorrelAvalanche : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kYorrelLevel, .act = 2, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kYorrelWait);
        // It has to be found by its waiting routine before the player is moved down, since the
        // same task then changes its exec to AvalancheExec. The pointer stays valid through that
        // change because the task is not replaced.
        avalanche_ = FindTaskYorrel(AvalancheWait);
        ASSERT_NE(avalanche_, nullptr);
        ASSERT_EQ(YorrelChaseFlag, 1) << "entered directly: the chase is allowed at once";
        // Below -700 the avalanche starts to chase.
        PlaceFrom(1000.0f);
        OneLogicStepYorrel(*stage_);
        ASSERT_EQ(avalanche_->exec, AvalancheExec);
    }
    // Player 0 d away from the avalanche, across its path.
    void PlaceFrom(float d) {
        // Only the height differs, so the distance is exactly d when the step begins, wherever the
        // avalanche has moved to since the last one.
        const VECTOR& a = avalanche_->work->position;
        PlaceYorrel({a.x, a.y - d, a.z});
    }
    // The chase speed is kept in the task's first user word, read as a float.
    float Speed() const { return avalanche_->work->user0.f; }
    void StepAt(float d) {
        PlaceFrom(d);
        OneLogicStepYorrel(*stage_);
    }
    std::unique_ptr<Stage> stage_;
    Task* avalanche_ = nullptr;
};

TEST_F(YorrelAvalanche, FarAwayItSpeedsUpWithoutLimitNearerItSlowsToTwoAndAHalf) {
    for (int i = 0; i < 100; ++i) {
        const float before = Speed();
        StepAt(400.0f);
        ASSERT_NEAR(Speed(), before + 0.18f, 1e-3f) << i;
    }
    // 100 steps of 0.18 add 18 to the speed the chase began with, so a cap anywhere below that
    // would show in the loop above.
    EXPECT_GT(Speed(), 18.0f);
    for (int i = 0; i < 100; ++i) {
        const float before = Speed();
        StepAt(250.0f);
        // The loss of 0.4 is checked only while the speed before the step is above 2.5. The last
        // such step may go below it, from 2.6 to 2.2 for example, but not to 2.1 or less, which is
        // why the speed must end between 2.0 and 2.5.
        if (before > 2.5f) {
            ASSERT_NEAR(Speed(), before - 0.4f, 1e-3f) << i;
        }
    }
    EXPECT_LE(Speed(), 2.5f);
    EXPECT_GT(Speed(), 2.0f);
}

TEST_F(YorrelAvalanche, CloseByItPushesThePlayerAtSevenAndAHalfAndDropsToOneAndAHalf) {
    // A single step is enough: at this distance the speed is set to 1.5 outright instead of
    // falling by 0.4 a step. The player's speed gets a tolerance of half a unit.
    StepAt(150.0f);
    EXPECT_FLOAT_EQ(Speed(), 1.5f);
    EXPECT_NEAR(PlayerWorks[0]->localSpeed.x, 7.5f, 0.5f);
}

TEST_F(YorrelAvalanche, ItStopsForGoodAtTheBottomAndTheWaveIsRestoredThereAndWhenFreed) {
    // The avalanche changes the heights of this model's points in place, and the model is reached
    // from outside the task. The 72 heights are therefore saved before the wave has been seen to
    // move and serve as the reference for both restorations.
    const MODEL* wave = GetYorrelArt().wave;
    std::vector<float> saved;
    for (int i = 0; i < 72; ++i)
        saved.push_back(wave->points[i].y);
    for (int i = 0; i < 8; ++i)
        StepAt(400.0f); // the wave moves
    // Shows that the wave really was deformed; otherwise the comparisons with the saved heights
    // below would pass even if nothing were restored.
    bool moved = false;
    for (int i = 0; i < 72; ++i)
        moved = moved || wave->points[i].y != saved[size_t(i)];
    EXPECT_TRUE(moved);
    // One unit under the stop height, so the next step finds it passed, sets the flag and puts the
    // avalanche back exactly on that height.
    avalanche_->work->position.y = kAvalancheStopHeight - 1.0f;
    StepAt(400.0f);
    EXPECT_NE(avalanche_->work->flags & kAvalancheStopped, 0);
    EXPECT_FLOAT_EQ(avalanche_->work->position.y, kAvalancheStopHeight);
    // Restored, then sunk by one frame: the points past the first 40 are the saved ones.
    for (int i = 40; i < 72; ++i)
        EXPECT_FLOAT_EQ(wave->points[i].y, saved[size_t(i)]) << i;
    // A copy, not a reference, because it is still used for placing the player when the avalanche
    // is about to be freed.
    const VECTOR stopped = avalanche_->work->position;
    for (int i = 0; i < 60; ++i)
        StepAt(400.0f);
    EXPECT_FLOAT_EQ(avalanche_->work->position.y, stopped.y);
    EXPECT_FLOAT_EQ(avalanche_->work->position.x, stopped.x);
    // 96 over 32 frames is 3 a frame. The 60 steps run well past that, so the value also shows
    // that the counting ends; going on, it would have reached 180.
    EXPECT_EQ(avalanche_->work->userWord, 96) << "32 frames of settling";
    // Player 0 far below: the avalanche frees itself and the wave is as it was.
    PlaceYorrel({stopped.x, kAvalancheFreeHeight - 100.0f, stopped.z});
    stage_->Step(3);
    // Looked up anew, since avalanche_ no longer points to a live task once it has freed itself.
    EXPECT_EQ(FindTaskYorrel(AvalancheExec), nullptr);
    for (int i = 0; i < 72; ++i)
        EXPECT_FLOAT_EQ(wave->points[i].y, saved[size_t(i)]) << i;
}

TEST(YorrelRings, TheyExistOnlyInTrialPlayAndPassedInTimeCountUpTheCombo) {
    for (uint8_t trial : {0, 1}) {
        // Set before the stage is built, so that the whole start runs under the chosen kind of
        // play. It is a global that outlives the stage, hence the reset to 0 at the end of the
        // trial pass.
        TrialKindByte = trial;
        Stage stage(StageSetup{.level = kYorrelLevel, .act = 2, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kYorrelWait);
        PlaceYorrel(kYorrelChuteFoot);
        stage.Step(3);
        const int rings = CountTasksYorrel(RingExec);
        if (trial == 0) {
            EXPECT_EQ(rings, 0);
            continue;
        }
        ASSERT_GT(rings, 1);
        // Through each ring spawned, one after another within 180 frames.
        int32_t expected = GetGameStatus().score;
        for (int n = 1; n <= 2; ++n) {
            Task* ring = nullptr;
            for (int level = 0; level <= 8 && ring == nullptr; ++level)
                for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
                    if (t->exec == RingExec && (t->work->flags & 0x200) == 0) {
                        ring = t;
                        break;
                    }
            ASSERT_NE(ring, nullptr);
            const VECTOR at = ring->work->position;
            // Up to three tries, ending as soon as the ring reports the pass, so that the combo
            // timer has run as little as possible when it is checked.
            for (int i = 0; i < 3 && (ring->work->flags & 0x200) == 0; ++i) {
                PlaceYorrel({at.x, at.y + 10.0f, at.z});
                OneLogicStepYorrel(stage);
            }
            ASSERT_NE(ring->work->flags & 0x200, 0) << n;
            EXPECT_EQ(RingCombo, n);
            EXPECT_GE(RingComboTimer, kRingComboFrames - 1);
            // The second ring in a row is worth 20 after the first one's 10, so two rings bring
            // 30. The sum starts from the score read after the stage had settled.
            expected += 10 * n;
            EXPECT_EQ(GetGameStatus().score, expected);
        }
        TrialKindByte = 0;
    }
}

TEST(YorrelGem, ATakenGemNeverClearsAndBringsOneReleaseObject) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelWait);
    Task* gem = FindTaskYorrel(GoalGemExec);
    ASSERT_NE(gem, nullptr);
    ASSERT_EQ(gem->work->user1.i, 172) << "character 0's flag on level 8";
    // The flag is set before the player reaches the gem, so the touch meets a gem that counts as
    // taken already.
    SetEventFlag(172);
    PlaceYorrel(gem->work->position);
    stage.Step(3);
    EXPECT_EQ(gem->work->mode, kGoalGemDone);
    Task* release = GetReleaseObjectTask();
    ASSERT_NE(release, nullptr);
    EXPECT_NE(GetGameState().stageMode, kStageModeClear);
    const int tasks = CountLiveTasks();
    // The mode is forced back and the routine called directly, outside the stage's stepping. With
    // a release object already present the number of live tasks must not change, so a second one
    // would be noticed.
    gem->work->mode = kGoalGemTaken;
    GoalGemExec(gem);
    EXPECT_EQ(CountLiveTasks(), tasks);
    // Event flags are kept outside the stage, so this one is taken back for the tests that follow.
    ClearEventFlag(172);
}

TEST(YorrelGem, ReachIsOnePlusTheFirstParameterTimes14AtTheGemItself) {
    struct Case {
        float p1;
        float offset;
        bool clears;
    };
    // The reach is measured to the player's body centre, 5.4 above its feet.
    const Case cases[] = {
        {0.0f, 10.0f, true}, {0.0f, 15.0f, false}, {1.0f, 25.0f, true}, {-1.0f, 0.0f, false}};
    // The reach is (1 + p1) x 14. For p1 0 it is 14: offset 10 with the 5.4 of height is about
    // 11.4 away and inside, offset 15 about 15.9 and outside. For p1 1 it is 28, and offset 25 is
    // about 25.6 away. For p1 -1 it is 0, which even the 5.4 at offset 0 exceeds.
    for (const Case& c : cases) {
        Stage stage(StageSetup{.level = kYorrelLevel, .act = 3, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kYorrelWait);
        Task* gem = FindTaskYorrel(GoalGemExec);
        ASSERT_NE(gem, nullptr);
        // The gem's first parameter is carried in its scale.x and is overwritten here after the
        // stage has started, so the steps below work with the new reach.
        gem->work->scale.x = c.p1;
        const VECTOR g = gem->work->position;
        for (int i = 0; i < 3; ++i) {
            PlaceYorrel({g.x + c.offset, g.y, g.z});
            OneLogicStepYorrel(stage);
        }
        EXPECT_EQ(gem->work->mode == kGoalGemDone, c.clears) << c.p1 << " " << c.offset;
    }
}

TEST(YorrelSpray, SeventeenLumpsOnlyOnTheGroundAboveForwardSpeedFourEachLiving180Frames) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelWait);
    struct Case {
        float speed;
        bool ground;
        int lumps;
    };
    // A speed of exactly 4 gives no lumps, so the limit itself is excluded; 4.5 in the air gives
    // none either, so both conditions are needed.
    const Case cases[] = {{4.0f, true, 0}, {4.5f, false, 0}, {4.5f, true, 17}};
    for (const Case& c : cases) {
        const int before = CountTasksYorrel(SnowLumpExec);
        PlayerWorks[0]->localSpeed.x = c.speed;
        // The ground bits are forced only around the direct call. The saved flags are put back
        // right after it, so the stage's later steps do not run with a made-up ground state.
        const uint16_t flags = PlayerTaskWorks[0]->flags;
        PlayerTaskWorks[0]->flags =
            c.ground ? uint16_t(flags | kTaskWorkOnGround) : uint16_t(flags & ~kTaskWorkGroundMask);
        CreatePlayerGroundBurst(0);
        PlayerTaskWorks[0]->flags = flags;
        EXPECT_EQ(CountTasksYorrel(SnowLumpExec) - before, c.lumps) << c.speed << c.ground;
    }
    // Held where they are (they would otherwise fall out of range first).
    for (int i = 0; i < 179; ++i) {
        // The speed is written again before each step, as one setting would not hold for all 179.
        // After those the 17 lumps must still be there, and three steps later all must be gone,
        // which brackets the life of 180.
        for (int level = 0; level <= 8; ++level)
            for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
                if (t->exec == SnowLumpExec) t->motionWork->speed = {0.0f, 0.04f, 0.0f};
        OneLogicStepYorrel(stage);
    }
    EXPECT_EQ(CountTasksYorrel(SnowLumpExec), 17);
    stage.Step(3);
    EXPECT_EQ(CountTasksYorrel(SnowLumpExec), 0);
}

} // namespace

namespace {

// The board stand keeps character 0 out of the space before its front only at its own height: put on the
// platform behind the stand's front he is taken to it; put lower, on the slope chute behind its back, he
// is left where he is.
TEST(YorrelStand, ItTakesCharacter0BeforeItsFrontOnlyAtItsHeight) {
    struct Case {
        VECTOR at;
        bool moved;
    };
    const float y = kYorrelStartAct2.y;
    const Case cases[] = {{{60.0f, y, -250.0f}, true}, {{-60.0f, 150.0f, -200.0f}, false}};
    for (const Case& c : cases) {
        Stage stage(StageSetup{.level = kYorrelLevel, .act = 2, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kYorrelWait);
        // Cleared before the stand is created, so that it begins with the board not yet marked as
        // taken on the level task.
        GetGameState().levelTask->work->flags &= static_cast<uint16_t>(~kYorrelBoardTakenFlag);
        Task* stand = CreateTask(kTaskFlagTaskWork, 3, SnowBoardLoad);
        ASSERT_NE(stand, nullptr);
        // Position and angle are set before the first step, in which SnowBoardLoad hands over to
        // SnowBoardExec. The player is placed only after that, so the one step that follows is run
        // by the working stand.
        stand->work->position = kYorrelBoardStand;
        stand->work->angle.y = kYorrelBoardStandAngle;
        OneLogicStepYorrel(stage);
        ASSERT_EQ(stand->exec, SnowBoardExec);
        PlaceYorrel(c.at);
        OneLogicStepYorrel(stage);
        const VECTOR& p = PlayerTaskWorks[0]->position;
        // Only the horizontal distance counts, and it must exceed 50, so falling or sliding a
        // little during the step is not mistaken for being taken to the front.
        EXPECT_EQ(std::hypot(p.x - c.at.x, p.z - c.at.z) > 50.0f, c.moved)
            << c.at.y << ": " << stage.Last().text;
    }
}

} // namespace
