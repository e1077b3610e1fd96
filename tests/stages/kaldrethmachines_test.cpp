// Level 5's machinery and moving land through the stage harness: the scaled pipe and the beacon, the
// fan's speed steps, bob and carry, the breaking steps' spread and their missing records, the rocket
// swatter's harm window, the swinging plank's period, the blast rocks and the falling span by character,
// and player 0 carried down by the steps and round by the fan from debug entry 13.
#include "Advertise/debugselect.h"
#include "collision/collision.h"
#include "collision/scenery.h"
#include "content/kaldreth.h"
#include "content/kaldrethmachineart.h"
#include "gameheap.h"
#include "lib3d/types.h"
#include "mainloop.h"
#include "objects/dynamite.h"
#include "objects/pathsample.h"
#include "objects/pathtags.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/kaldrethbars.h"
#include "stages/kaldrethmachines.h"
#include "stages/kaldrethobjects.h"
#include "stages/kaldrethpulleys.h"
#include "stages/kaldrethrocks.h"
#include "stages/kaldrethsteps.h"
#include "stages/kaldrethswatter.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Each test first runs a stage this many frames, then picks tasks out of the live task lists,
// changes their words or moves player 0, steps on and reads the outcome from those same tasks.
// Found pointers belong to the running stage, so they are good only while that stage lives.
constexpr int kKaldrethmachinesWait = 220; // the title card and the fade

// Depth first: a task is handed to f before its children, and those before its next sibling. The
// links are read after f returns, so f must not free or relink the task it gets. A null start
// visits nothing.
void VisitKaldrethmachines(Task* t, const std::function<void(Task*)>& f) {
    for (; t != nullptr; t = t->next) {
        f(t);
        VisitKaldrethmachines(t->child, f);
    }
}

// The result runs by level, then in walk order, with a parent ahead of its children. Tests that
// take the first match rely on that order, or sort the result themselves.
std::vector<Task*> TasksWhere(const std::function<bool(const Task*)>& match) {
    std::vector<Task*> out;
    for (int level = 0; level <= 8; ++level)
        VisitKaldrethmachines(FirstTaskOfLevel(level), [&](Task* t) {
            if (match(t)) out.push_back(t);
        });
    return out;
}

// The first match in walk order wins when several tasks share a display function. Null means no
// match, which callers assert on before they go on.
Task* ByDisplay(TaskFunc display) {
    const auto found = TasksWhere([&](const Task* t) { return t->display == display; });
    return found.empty() ? nullptr : found.front();
}

// Compares x and z as exact floats, so it finds a task only while it still stands where it was
// placed; y is ignored. Children and tasks without a setStatus are passed over, which leaves out a
// task made by hand at the same spot.
Task* AtPosition(const VECTOR& at) {
    const auto found = TasksWhere([&](const Task* t) {
        return t->work != nullptr && t->parent == nullptr && t->work->position.x == at.x &&
               t->work->position.z == at.z && t->setStatus != nullptr;
    });
    return found.empty() ? nullptr : found.front();
}

// Clearing logicFramesDue first makes the harness frame run one logic step. Tests that count
// frames to the exact number need this, since a second step in one frame would shift their
// figures.
void Step1Kaldrethmachines(Stage& stage) {
    GetFrameEndState().logicFramesDue = 0;
    stage.Step(1);
}

// Readiness is checked with EXPECT because gtest's ASSERT macros can only be used in functions
// that return void. A stage that is not ready is thus recorded as a failure and still stepped and
// returned.
std::unique_ptr<Stage> Enter(int act, int character) {
    auto stage =
        std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = act, .character = character});
    EXPECT_TRUE(stage->Ready());
    stage->Step(kKaldrethmachinesWait);
    return stage;
}

// Radians in the x-z plane, from -pi to pi, with 0 along +x. The value jumps at +x's opposite
// side, so a difference of two results has to be wrapped by the caller.
float AngleAbout(const VECTOR& hub, const VECTOR& p) {
    return std::atan2(p.z - hub.z, p.x - hub.x);
}

// The placed scale is an addition to 1, not a factor: 1 along x gives 3 * (1 + 1) = 6 for the
// radius, while the height and the centre's offset, with nothing added, keep their 18.
TEST(KaldrethMachines, APipeScaledByOneAlongXDoublesItsCollisionAlongXOnly) {
    auto stage = Enter(0, 0);
    const auto pipes = TasksWhere([](const Task* t) {
        // exec is tested before user0 because that word means different things in different tasks:
        // a pointer here, a count in the beacon, a float in the swatter.
        return t->exec == ScaledSceneryHitExec && t->work->user0.p == GetKaldrethMachineArt().pipeI;
    });
    ASSERT_EQ(pipes.size(), 1u);
    const CollisionShape* s = GetCollisionShape(pipes[0]->work, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->a, 6.0f) << "radius 3 doubled";
    EXPECT_FLOAT_EQ(s->b, 18.0f);
    EXPECT_FLOAT_EQ(s->offset.x, 0.0f);
    EXPECT_FLOAT_EQ(s->offset.y, 18.0f);
}

TEST(KaldrethMachines, TheBeaconTurnsOnceEveryThirtyFrames) {
    auto stage = Enter(0, 0);
    Task* beacon = ByDisplay(BeaconDisplay);
    ASSERT_NE(beacon, nullptr);
    const uint32_t before = beacon->work->user0.u;
    for (int i = 0; i < 30; ++i)
        Step1Kaldrethmachines(*stage);
    // 360 in 30 steps is 12 a step. The mask keeps the difference right if the count wraps at 16
    // bits in between: from 65500 to 324 still gives 360.
    EXPECT_EQ((beacon->work->user0.u - before) & 0xFFFF, 360u);
}

// The placed value is rounded down to a multiple of 20, not toward zero: 39 gives 20 and 19 gives
// 0, but -5 gives -20. A negative value however small therefore turns the fan backwards.
TEST(KaldrethMachines, FanSpeedStepsByTwenty) {
    const struct {
        float placed;
        int16_t speed;
    } cases[] = {{39.0f, 20}, {40.0f, 40}, {-5.0f, -20}, {0.0f, 0}, {19.0f, 0}, {-20.0f, -20}};
    for (const auto& c : cases)
        EXPECT_EQ(PropellerFanSpeed(c.placed), c.speed) << c.placed;
}

// Gives each test a newly entered act 0 with its fan found and known to run at 40. A fatal failure
// in SetUp keeps gtest from running the test body, so the tests use fan_ without checking it
// again.
class KaldrethFan : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = Enter(0, 0);
        fan_ = ByDisplay(DrawPropeller);
        ASSERT_NE(fan_, nullptr);
        ASSERT_EQ(GetPropellerFanSpeed(fan_), 40);
    }
    std::unique_ptr<Stage> stage_;
    Task* fan_ = nullptr;
};

TEST_F(KaldrethFan, ASlowFanStandsStillButBobs) {
    // Overwrites the speed word of the running fan with what a placed 19 would give, which is 0.
    // The bob does not depend on this word, so the height must still change below.
    fan_->work4->words[0].i = PropellerFanSpeed(19.0f);
    const uint32_t angle = fan_->work->user1.u;
    float low = 1e9f, high = -1e9f;
    // 64 steps are enough to pass both the top and the bottom of the bob, so high - low measures
    // the full travel: 1.2 up plus 1.2 down is 2.4.
    for (int i = 0; i < 64; ++i) {
        Step1Kaldrethmachines(*stage_);
        low = std::fmin(low, fan_->work->position.y);
        high = std::fmax(high, fan_->work->position.y);
    }
    EXPECT_EQ(fan_->work->user1.u, angle);
    EXPECT_NEAR(high - low, 2.4f, 0.1f) << "Y SWING 1.2 each way";
}

TEST_F(KaldrethFan, APlayerOverTheHubGetsNoCarry) {
    const VECTOR hub = fan_->work->position;
    for (int i = 0; i < 3; ++i) {
        // Set again before each step, or the player's own movement in the step before would take
        // it off the spot being tested.
        PlayerTaskWorks[0]->position = {hub.x + 0.5f, hub.y + 6.0f, hub.z};
        Step1Kaldrethmachines(*stage_);
    }
    // The pointer stays in use for the second half, so the same words are seen first cleared and
    // then filled.
    const TaskWord* carry = fan_->work3->block[0].words;
    // Reading each word as an integer checks all its bits, so the float words must be exactly +0
    // as well.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(carry[k].i, 0) << k;
    for (int i = 0; i < 3; ++i) {
        // Now 50 out from the hub instead of half a unit. The carry's third word then holds the
        // fan's speed of 40, and its last word is a movement that depends on standing off the
        // centre.
        PlayerTaskWorks[0]->position = {hub.x + 50.0f, hub.y + 6.0f, hub.z};
        Step1Kaldrethmachines(*stage_);
    }
    EXPECT_EQ(carry[2].i, 40) << "the deck's turn";
    EXPECT_NE(carry[6].f, 0.0f) << "carried round";
}

// Sorts the two step assemblies so that index 0 is always the one with the greater z, whatever
// order the task walk found them in. Tests break blocks in assembly 0 and use assembly 1 as the
// one that must stay untouched.
class KaldrethSteps : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = Enter(0, 0);
        assemblies_ = TasksWhere([](const Task* t) { return t->exec == StepAssemblyExec; });
        ASSERT_EQ(assemblies_.size(), 2u);
        // The first-made assembly is the one at the row's start.
        if (assemblies_[0]->work->position.z < assemblies_[1]->work->position.z)
            std::swap(assemblies_[0], assemblies_[1]);
    }
    // Copies the block list, so a test can index it freely. Blocks lie row by row, kStepColumns to
    // a row: with 12 blocks and 4 columns, index 5 is the second block of the second row.
    std::vector<Task*> Blocks(int a) {
        int32_t n = 0;
        Task* const* list = GetStepBlocks(assemblies_[static_cast<size_t>(a)], &n);
        return std::vector<Task*>(list, list + n);
    }
    std::unique_ptr<Stage> stage_;
    std::vector<Task*> assemblies_;
};

TEST_F(KaldrethSteps, TheFirstRowFliesForwardAndTheLastRowOfASmallAssemblyBack) {
    // Row 0 gets code 3 even when it is the only row and so also the last; the rule for the first
    // row comes before the one for the last.
    for (int32_t rows = 1; rows <= 3; ++rows)
        EXPECT_EQ(StepRowCode(0, rows), 3) << rows;
    EXPECT_EQ(StepRowCode(2, 3), -3);
    EXPECT_EQ(StepRowCode(1, 2), -3);
    EXPECT_EQ(StepRowCode(4, 5), 0) << "-3 only in the first group";
    const auto blocks = Blocks(0);
    ASSERT_EQ(blocks.size(), 12u);
    for (int j = 0; j < kStepColumns; ++j) {
        // The velocity is read right after the break, before any step has run, so it is the
        // starting speed. Row 0 flies toward +z, and its columns part: 2 and 3 go toward +x, 0 and
        // 1 do not.
        BreakStepBlock(blocks[static_cast<size_t>(j)]);
        const auto* m = static_cast<const StepBlockMotion*>(blocks[static_cast<size_t>(j)]->work->user0.p);
        EXPECT_GT(m->velocity.z, 0.0f) << j;
        EXPECT_EQ(m->velocity.x > 0.0f, j >= 2) << j;
    }
}

TEST_F(KaldrethSteps, OneBreakBringsDownItsAssemblyNeighbourByNeighbourButNotTheOther) {
    const auto blocks = Blocks(0);
    std::vector<int> fellAt(blocks.size(), -1);
    BreakStepBlock(blocks[0]);
    for (int frame = 0; frame < 120; ++frame) {
        // Sampled before the step, so an entry is the number of steps run since the break. Block 0
        // falls within BreakStepBlock itself and gets 0; -1 stays for a block that has not fallen.
        for (size_t i = 0; i < blocks.size(); ++i)
            if (fellAt[i] < 0 && blocks[i]->work->subMode == kStepBlockFalling) fellAt[i] = frame;
        Step1Kaldrethmachines(*stage_);
    }
    // The broken block's neighbours follow once it has fallen for more than 8 frames (the check comes
    // before the blocks' own step, so 10 frames after the first); from then on each 9 after the last.
    EXPECT_EQ(fellAt[0], 0);
    EXPECT_EQ(fellAt[1], 10) << "right neighbour";
    EXPECT_EQ(fellAt[4], 10) << "next row";
    EXPECT_EQ(fellAt[5] - fellAt[1], 9);
    EXPECT_EQ(fellAt[2] - fellAt[1], 9);
    // Block 11 is row 2, column 3, and block 1 is row 0, column 1: two columns and two rows apart
    // make four hops of 9 steps. Block 11 thus goes at step 10 + 36 = 46, well inside the 120 run.
    EXPECT_EQ(fellAt[11] - fellAt[1], 4 * 9) << "two more across, two down";
    for (size_t i = 0; i < blocks.size(); ++i)
        EXPECT_GE(fellAt[i], 0) << i;
    for (Task* b : Blocks(1))
        EXPECT_EQ(b->work->subMode, kStepBlockIntact);
}

TEST_F(KaldrethSteps, ABlockWithoutItsMotionRecordNeitherMovesNorDraws) {
    Task* b = Blocks(0)[5];
    // The record is freed and its pointer cleared together, so the block finds it missing instead
    // of reading freed memory.
    GameFree(b->work->user0.p);
    b->work->user0.p = nullptr;
    const VECTOR at = b->work->position;
    // Breaks the left neighbour in the same row. The spread reaches block 5 after about 10 steps,
    // so 30 leave time for it to be told to fall and to give up for want of its record.
    BreakStepBlock(Blocks(0)[4]);
    for (int i = 0; i < 30; ++i)
        Step1Kaldrethmachines(*stage_);
    EXPECT_EQ(b->work->mode, kStepBlockGone);
    EXPECT_EQ(b->display, nullptr);
    // The height is compared exactly with the copy taken before the break: the block must not have
    // dropped even one step before it went.
    EXPECT_EQ(b->work->position.y, at.y);
}

TEST(KaldrethStepsDeterminism, TheCollapsePlaysTheSameTwice) {
    // The stage is local to the lambda and is destroyed when it returns, so the second run starts
    // from a newly built stage. Whatever survived from the first would show up as a difference.
    auto run = [] {
        auto stage = Enter(0, 0);
        const auto assemblies = TasksWhere([](const Task* t) { return t->exec == StepAssemblyExec; });
        EXPECT_EQ(assemblies.size(), 2u);
        std::vector<float> state;
        // Leaving early gives an empty state. Two empty states would compare equal, which is why
        // first.empty() is checked before the comparison.
        if (assemblies.empty()) return state;
        int32_t n = 0;
        Task* const* blocks = GetStepBlocks(assemblies[0], &n);
        BreakStepBlock(blocks[0]);
        for (int i = 0; i < 120; ++i) {
            Step1Kaldrethmachines(*stage);
            for (int32_t k = 0; k < n; ++k)
                state.insert(state.end(), {blocks[k]->work->position.x, blocks[k]->work->position.y,
                                           blocks[k]->work->position.z});
        }
        return state;
    };
    const auto first = run();
    EXPECT_FALSE(first.empty());
    // Exact float equality on purpose: the collapse has to repeat bit for bit, not just closely.
    EXPECT_EQ(first, run());
}

// Enters act 2 as character 0. SetUp insists on the swatter, so the fixture's other tests do not
// run without it either, though they look at other machines.
class KaldrethAct2 : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = Enter(2, 0);
        swatter_ = ByDisplay(DrawRocketSwatter);
        ASSERT_NE(swatter_, nullptr);
    }
    std::unique_ptr<Stage> stage_;
    Task* swatter_ = nullptr;
};

TEST_F(KaldrethAct2, TheSwatterHurtsOnlyBetween150And180Degrees) {
    int hurting = 0, rests = 0;
    uint8_t last = swatter_->work->mode;
    for (int i = 0; i < 800; ++i) {
        Step1Kaldrethmachines(*stage_);
        const TaskWork* w = swatter_->work;
        const CollisionShape* paddle = GetCollisionShape(swatter_->work, 0);
        const bool hurts = (paddle->damage & 0x03) != 0;
        // Both conditions count: the paddle passes the same angles on its way back, but in another
        // mode, and must then be harmless. At 170 degrees it hurts while swinging and not while
        // returning.
        const bool window = w->mode == kSwatterSwing && w->user0.f > kSwatterHurtFrom;
        EXPECT_EQ(hurts, window) << "frame " << i << " r " << w->user0.f;
        hurting += hurts ? 1 : 0;
        // Counts entries into rest, not frames spent there, so two mean that the swatter has gone
        // through a whole cycle and come to rest again.
        if (w->mode == kSwatterRest && last != kSwatterRest) ++rests;
        last = w->mode;
    }
    EXPECT_GT(hurting, 0);
    EXPECT_GE(rests, 2) << "the cycle repeats";
}

TEST_F(KaldrethAct2, BackRotSpeedZeroLeavesTheSwatterAt180Degrees) {
    // scale.y is the speed of the way back. With 0 the swatter still swings up and changes to the
    // return mode, but its angle never leaves the top, so it never rests.
    swatter_->work->scale.y = 0.0f;
    for (int i = 0; i < 600; ++i)
        Step1Kaldrethmachines(*stage_);
    EXPECT_EQ(swatter_->work->mode, kSwatterReturn);
    EXPECT_FLOAT_EQ(swatter_->work->user0.f, kSwatterTop);
}

TEST_F(KaldrethAct2, ThePlanksFullSwingTakesAbout137Frames) {
    Task* plank = ByDisplay(DrawSwingingPlank);
    ASSERT_NE(plank, nullptr);
    std::vector<int> tops;
    for (int i = 0; i < 400; ++i) {
        const uint8_t before = plank->work->mode;
        Step1Kaldrethmachines(*stage_);
        // The turn from rising to falling marks one end of the swing and comes once per full
        // period, so the gap between two such steps is the period. 400 steps hold at least two of
        // them.
        if (before == PlankSwingingUp && plank->work->mode == PlankSwingingDown) tops.push_back(i);
        EXPECT_LE(std::fabs(plank->work->user1.f), kPlankSwingLimit);
    }
    ASSERT_GE(tops.size(), 2u);
    EXPECT_NEAR(tops[1] - tops[0], 137, 1);
}

TEST_F(KaldrethAct2, ThePlaceholderRockNeverAppears) {
    const auto rocks = TasksWhere([](const Task* t) { return t->display == DrawRock; });
    EXPECT_EQ(rocks.size(), 1u);
    // The placeholder task has already removed itself during the frames that Enter runs, so
    // neither its exec nor a second rock is left to find.
    EXPECT_EQ(TasksWhere([](const Task* t) { return t->exec == RemovePlaceholder; }).size(), 0u);
    EXPECT_EQ(TasksWhere([](const Task* t) { return t->display == DrawPole; }).size(), 1u);
}

TEST_F(KaldrethAct2, EachBarHandsItsPathToACatchTagAndVariant2OffersTwoPointsSixLong) {
    const auto bars = TasksWhere([](const Task* t) { return t->display == DrawMonkeyBar; });
    ASSERT_EQ(bars.size(), 4u);
    for (const Task* bar : bars) {
        const PathRecord* path = GetMonkeyBarPath(bar);
        ASSERT_NE(path, nullptr);
        const int32_t variant = bar->work->userByte;
        EXPECT_EQ(path->count, MonkeyBarPointCount(variant)) << variant;
        // Neighbouring points are 6 apart, so the length is one segment less than the points: 2
        // points make 6, 4 would make 18.
        EXPECT_FLOAT_EQ(path->total, float(path->count - 1) * 6.0f);
        ASSERT_NE(bar->child, nullptr);
        EXPECT_EQ(bar->child->exec, PathTagCatchPlayer);
        // The tag holds the bar's own path record, not a copy, so the record must last as long as
        // the tag.
        EXPECT_EQ(bar->child->work->user0.p, path);
        if (variant != 2) continue;
        EXPECT_EQ(path->count, 2);
        EXPECT_FLOAT_EQ(path->total, 6.0f);
        const VECTOR& a = path->points[0].position;
        const VECTOR& b = path->points[1].position;
        EXPECT_FLOAT_EQ(a.x, bar->work->position.x - 10.0f);
        EXPECT_FLOAT_EQ(a.z, bar->work->position.z + 3.0f);
        // The two points lie at z + 3 and z - 3 of the bar, so the path is centred on the bar
        // along z.
        EXPECT_FLOAT_EQ(b.z, a.z - 6.0f);
    }
}

TEST_F(KaldrethAct2, ATouchStartsThePulleyAndTheThrowKeepsThePlayersFacing) {
    const auto pulleys = TasksWhere([](const Task* t) { return t->exec == CablePulleyExec; });
    ASSERT_EQ(pulleys.size(), 2u);
    Task* pulley = pulleys[0];
    ASSERT_EQ(pulley->work->mode, kPulleyWaiting);
    // The player is put 12 below the pulley until it takes hold, within 10 steps at most. Holding
    // stops as soon as the ride starts, since from then on the pulley places the player.
    for (int i = 0; i < 10 && pulley->work->mode == kPulleyWaiting; ++i) {
        const VECTOR& at = pulley->work->position;
        PlayerTaskWorks[0]->position = {at.x, at.y - 12.0f, at.z};
        Step1Kaldrethmachines(*stage_);
    }
    ASSERT_EQ(pulley->work->mode, kPulleyRiding);
    int32_t facing = 0;
    for (int i = 0; i < 400 && pulley->work->mode == kPulleyRiding; ++i) {
        // Taken before the step, so after the loop it holds the facing from just before the step
        // that ended the ride and threw the player.
        facing = PlayerTaskWorks[0]->angle.y;
        Step1Kaldrethmachines(*stage_);
        const VECTOR& p = PlayerTaskWorks[0]->position;
        // The step that ends the ride has already let go of the player, so the hanging distance is
        // checked only if the pulley is still riding.
        if (pulley->work->mode == kPulleyRiding) {
            EXPECT_NEAR(p.y, pulley->work->position.y - kPulleyHang, 0.01f) << "hanging below it";
        }
    }
    ASSERT_EQ(pulley->work->mode, kPulleyFinished);
    EXPECT_EQ(PlayerTaskWorks[0]->angle.y, facing);
    EXPECT_GE(pulley->work->user1.f, pulley->work->scale.z);
}

// Sets the charge of act 1's blast corner off as a player's attack does.
void SetOffCharge() {
    Task* charge = AtPosition(kKaldrethBlastCharge);
    // A fatal failure here leaves only this helper; the calling test carries on.
    ASSERT_NE(charge, nullptr);
    // Only raises the bit. The charge acts on it when it next runs, so callers step the stage
    // before they look for an effect.
    charge->work->flags |= CollisionWorkDamaged;
}

// Matches the placed x and z exactly, so it has to be called before the rock is blasted and moves
// off.
Task* BlastRock(const VECTOR& at) {
    const auto found = TasksWhere([&](const Task* t) {
        return t->exec == BlastRockExec && t->work->position.x == at.x && t->work->position.z == at.z;
    });
    return found.empty() ? nullptr : found.front();
}

TEST(KaldrethBlast, OnlyCharacter6sDynamiteBlastsTheRockAwayFromTheCharge) {
    for (int character : {0, 6}) {
        auto stage = Enter(1, character);
        Task* rock = BlastRock(kKaldrethBlastRock);
        ASSERT_NE(rock, nullptr) << character;
        Task* unkeyed = BlastRock({kKaldrethStartAct1.x + 150.0f, 0.0f, kKaldrethStartAct1.z + 60.0f});
        ASSERT_NE(unkeyed, nullptr);
        SetOffCharge();
        float vz = 0.0f;
        for (int i = 0; i < 20; ++i) {
            Step1Kaldrethmachines(*stage);
            // The rock may end in flight, so it is checked to be live and still run by
            // BlastRockExec before its speed is read. vz keeps the last speed seen and stays 0 for
            // a rock that never flew.
            if (IsTaskLive(rock) != 0 && rock->exec == BlastRockExec && rock->work->mode == kBlastRockFlying)
                vz = rock->motionWork->speed.z;
        }
        // The charge goes off for both characters, so what differs is how the rock answers to it.
        EXPECT_EQ(CheckDynamiteExploded(kKaldrethBlastKey), 1);
        EXPECT_EQ(unkeyed->work->mode, kBlastRockStanding) << "no charge of its key";
        if (character == 6) {
            EXPECT_EQ(rock->work->mode, kBlastRockFlying);
            EXPECT_LT(vz, -3.0f) << "away from the charge, which stands 50 toward +z";
        } else {
            EXPECT_EQ(rock->work->mode, kBlastRockStanding);
        }
    }
}

TEST(KaldrethBlast, AChargeNotPlacedFromTheLayoutBlastsItsRockStraightUp) {
    auto stage = Enter(1, 6);
    Task* rock = BlastRock({kKaldrethStartAct1.x + 150.0f, 0.0f, kKaldrethStartAct1.z + 60.0f});
    ASSERT_NE(rock, nullptr);
    Task* charge = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, InitDynamite);
    ASSERT_NE(charge, nullptr);
    charge->work->position = {rock->work->position.x + 40.0f, rock->work->position.y, rock->work->position.z};
    // This rock stood still when kKaldrethBlastKey went off in the test above, so the charge gets
    // the next key up.
    charge->work->scale.x = float(kKaldrethBlastKey + 1);
    // One step lets InitDynamite run on the new charge before the hit is flagged.
    Step1Kaldrethmachines(*stage);
    charge->work->flags |= CollisionWorkDamaged;
    VECTOR first{};
    bool flying = false;
    for (int i = 0; i < 20 && !flying; ++i) {
        Step1Kaldrethmachines(*stage);
        flying = rock->work->mode == kBlastRockFlying;
        // Stops at the first flying step to catch the launch speed. The charge stands 40 toward
        // +x, so a push away from it would give a negative x; zero shows that its position played
        // no part.
        if (flying) first = rock->motionWork->speed;
    }
    ASSERT_TRUE(flying);
    EXPECT_FLOAT_EQ(first.x, 0.0f);
    EXPECT_FLOAT_EQ(first.z, 0.0f);
    EXPECT_GT(first.y, 5.0f);
}

TEST(KaldrethBlast, TheSpanFallsForCharacter6OnlyThroughItsDynamite) {
    for (int character : {0, 6}) {
        auto stage = Enter(1, character);
        Task* span = ByDisplay(DrawFallingSpan);
        if (span == nullptr) span = nullptr;
        ASSERT_NE(span, nullptr);
        for (int i = 0; i < 20; ++i) {
            PlayerTaskWorks[0]->position = {kKaldrethSpan.x - 60.0f, kKaldrethSpan.y + 10.0f,
                                            kKaldrethSpan.z};
            Step1Kaldrethmachines(*stage);
        }
        // The player has been held over the span for 20 steps. That alone brings it down for
        // character 0, while for character 6 it must still wait for the charge.
        EXPECT_EQ(span->work->mode, character == 6 ? kSpanWaiting : kSpanFalling) << character;
        if (character != 6) continue;
        SetOffCharge();
        for (int i = 0; i < 3; ++i)
            Step1Kaldrethmachines(*stage);
        EXPECT_EQ(span->work->mode, kSpanFalling);
        for (int i = 0; i < 240; ++i)
            Step1Kaldrethmachines(*stage);
        EXPECT_EQ(span->work->mode, kSpanDown);
    }
}

// Debug entry 13 as Torvo: player 0 on the raised step row comes down with its blocks; on the fan's deck
// it is carried round the hub.
TEST(KaldrethMachinePlay, Entry13StepsLowerThePlayerAndTheFanCarriesItRound) {
    const DebugStageEntry& entry = GetDebugStageEntry(13);
    // The positions used below belong to this level's act 0, so the test stops if the debug entry
    // leads elsewhere.
    ASSERT_EQ(entry.level, kKaldrethLevel);
    ASSERT_EQ(entry.act, 0);
    Stage stage(StageSetup{.level = entry.level, .act = entry.act, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kKaldrethmachinesWait);
    const VECTOR& row = kKaldrethStepRow;
    // Over the middle of the second row, whose blocks stand level; held there a few frames so that the
    // body's sweep starts there.
    for (int i = 0; i < 3; ++i) {
        PlayerTaskWorks[0]->position = {row.x - 4.0f, row.y + 1.0f, row.z - 1.0f};
        stage.Step(1);
    }
    // Lets the player settle on the blocks and takes its height before they have sunk far. The
    // later drop is measured against this height.
    stage.Step(17);
    const float onRow = stage.Last().pos[1];
    EXPECT_NEAR(onRow, row.y, 8.0f) << "standing on the blocks: " << stage.Last().text;
    stage.Step(200);
    EXPECT_LT(stage.Last().pos[1], onRow - 30.0f) << "down with the blocks: " << stage.Last().text;
    EXPECT_NEAR(stage.Last().pos[1], kKaldrethStartAct0.y, 5.0f) << "on the pad below";

    const VECTOR& hub = kKaldrethFan;
    for (int i = 0; i < 3; ++i) {
        PlayerTaskWorks[0]->position = {hub.x + 50.0f, hub.y + 8.0f, hub.z};
        stage.Step(1);
    }
    stage.Step(10);
    const VECTOR start{stage.Last().pos[0], stage.Last().pos[1], stage.Last().pos[2]};
    EXPECT_GT(start.y, hub.y) << "on the deck: " << stage.Last().text;
    stage.Step(120);
    const VECTOR end{stage.Last().pos[0], stage.Last().pos[1], stage.Last().pos[2]};
    // remainder wraps the difference to between -pi and pi: from 3.1 to -3.1 reads as about +0.08,
    // not -6.2. Whole turns are lost, and either direction counts.
    const float turned = std::remainder(AngleAbout(hub, end) - AngleAbout(hub, start), 6.2831853f);
    EXPECT_GT(std::fabs(turned), 0.2f) << "carried round the hub: " << stage.Last().text;
    // Still about 50 from the hub, so the player went round with the deck and did not slide in or
    // out.
    EXPECT_NEAR(std::hypot(end.x - hub.x, end.z - hub.z), 50.0f, 8.0f);
    EXPECT_GT(end.y, hub.y) << "still on the deck";
}

} // namespace
