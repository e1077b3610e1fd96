// Level 8's ice bars through the stage harness: the block count is clamped to 1..50, the bridge grows one
// block every two frames after an 8-frame lead while the switch is on and goes at once when it is turned
// off, a touched block brings its neighbours down 130 frames later, an untouched one crumbles 900 frames
// after it was built, and when every block is gone the bar turns its switch off. The chip pool never holds
// more than 300.
#include "stages/yorrelicebars.h"

#include "content/yorrel.h"
#include "gameheap.h"
#include "objects/switches.h"
#include "player/playercontrol.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Drives ice bars made by hand in act 1, one logic frame at a time, and reads back their block
// slots, child tasks and timers. The fixture boots the stage, waits out the opening and parks
// player 0 away from the bar. Frames keeps the player there, so in those frames a block can start
// to crumble by age or through a neighbour but not by touch; the touch test moves the player
// itself. A bar spends its first frame setting itself up, which the frame counts in the tests
// allow for.
constexpr int kYorrelicebarsWait = 220; // the title card and the fade
constexpr VECTOR kBarAt{-150.0f, 0.0f, 60.0f};
constexpr VECTOR kAway{0.0f, 0.0f, -60.0f};

// The placement fields double as parameters: scale.x carries the block count, not yet clamped, and
// value the switch number. They must be written before the next frame runs IceBarLoad.
Task* MakeBar(float count, uint32_t switchNumber) {
    Task* bar = CreateTask(kTaskFlagTaskWork, 3, IceBarLoad);
    if (bar == nullptr) return nullptr;
    bar->work->position = kBarAt;
    bar->work->angle.y = 0x8000; // along -x, away from the landing
    bar->work->scale.x = count;
    bar->work->value = switchNumber;
    return bar;
}

int Built(const Task* bar) {
    int n = 0;
    for (int i = 0; i < IceBarBlockCount(bar); ++i)
        n += IceBarBlock(bar, i) != nullptr ? 1 : 0;
    return n;
}

// Counts tasks, not slots: a block dropped from its slot but never freed would show here and not
// in Built.
int Children(const Task* bar) {
    int n = 0;
    for (const Task* c = bar->child; c != nullptr; c = c->next)
        ++n;
    return n;
}

// An empty slot reads as not crumbling, so a loop that waits on this needs its own frame limit.
bool Crumbling(const Task* block) {
    return block != nullptr && block->work->mode == kIceBarBlockStanding && block->work->userByte != 0;
}

class YorrelIceBars : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kYorrelLevel, .act = 1, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kYorrelicebarsWait);
        SetPlayerPosition(0, kAway.x, kAway.y, kAway.z);
    }
    // Player 0 is put back before each step, so that it cannot drift or fall onto a block during
    // runs of several hundred frames.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            SetPlayerPosition(0, kAway.x, kAway.y, kAway.z);
            stage_->StepLogicFrames(1);
        }
    }
    std::unique_ptr<Stage> stage_;
};

TEST_F(YorrelIceBars, TheBlockCountIsClampedTo1Through50) {
    // The fraction is cut, not rounded: 7.9 gives 7, and 0.9 would give 0 but is raised to 1.
    const struct {
        float parameter;
        int blocks;
    } cases[] = {{-3.0f, 1}, {0.0f, 1}, {0.9f, 1}, {7.9f, 7}, {50.0f, 50}, {80.0f, 50}};
    for (const auto& c : cases) {
        Task* bar = MakeBar(c.parameter, 0);
        ASSERT_NE(bar, nullptr);
        Frames(1);
        EXPECT_EQ(IceBarBlockCount(bar), c.blocks) << c.parameter;
        FreeTask(bar);
    }
}

TEST_F(YorrelIceBars, TheBridgeGrowsWhileTheSwitchIsOnAndGoesAtOnceWhenItIsTurnedOff) {
    Task* bar = MakeBar(6.0f, 1);
    ASSERT_NE(bar, nullptr);
    Frames(2);
    EXPECT_EQ(Built(bar), 0) << "idle until its switch turns on";
    SetSwitchState(1, 1);
    Frames(8); // the lead: timer 0 to 7
    EXPECT_EQ(Built(bar), 0);
    // Block i appears on frame 9 + 2i after the switch turns on: the first on frame 9, the third
    // on frame 13, the sixth on frame 19.
    Frames(1);
    EXPECT_EQ(Built(bar), 1);
    Frames(4);
    EXPECT_EQ(Built(bar), 3) << "one block every two frames";
    Frames(20);
    ASSERT_EQ(Built(bar), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(IceBarBlock(bar, i)->work->mode, kIceBarBlockStanding) << i;
    SetSwitchState(1, 0);
    Frames(1);
    EXPECT_EQ(Built(bar), 0);
    EXPECT_EQ(Children(bar), 0) << "every block task freed";
    EXPECT_EQ(bar->work->subMode, IceBarIdle);
    FreeTask(bar);
}

TEST_F(YorrelIceBars, ATouchedBlockBringsItsNeighboursDown130FramesLaterAndTheEmptyBarTurnsItsSwitchOff) {
    Task* bar = MakeBar(5.0f, 0);
    ASSERT_NE(bar, nullptr);
    SetSwitchState(0, 1);
    // One frame of set-up, eight of lead and nine for five blocks make 18; the rest lets them
    // reach the standing mode that Crumbling asks for.
    Frames(40);
    ASSERT_EQ(Built(bar), 5);
    Task* middle = IceBarBlock(bar, 2);
    const VECTOR at = middle->work->position;
    // Steps the stage directly, because Frames would pull the player off the block before each
    // step.
    for (int i = 0; i < 30 && !Crumbling(middle); ++i) {
        SetPlayerPosition(0, at.x, at.y + 1.0f, at.z);
        stage_->StepLogicFrames(1);
    }
    ASSERT_TRUE(Crumbling(middle)) << "the touch starts the crumbling";
    // The block's crumble timer may already have counted when the loop notices it. Adding it to
    // waited cancels that: a start at 1 leaves 131 frames to wait, a start at 2 leaves 130.
    const int16_t started = middle->work->userWord;
    int waited = 0;
    while (!Crumbling(IceBarBlock(bar, 1)) && waited < 300) {
        Frames(1);
        ++waited;
    }
    EXPECT_TRUE(Crumbling(IceBarBlock(bar, 3)));
    EXPECT_EQ(started + waited, 131 + 1) << "the neighbour follows once the timer is above 130";
    EXPECT_FALSE(Crumbling(IceBarBlock(bar, 0))) << "the next one out waits for its own neighbour";
    EXPECT_GT(IceBarLiveChips(bar), 0);
    // Time for the two outer blocks to follow some 130 frames later and fall. The bar is then
    // about 800 frames old at most, so the 900-frame age limit plays no part.
    Frames(600);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(IceBarBlock(bar, i), nullptr) << "all gone, the switch turned off, the blocks freed";
    EXPECT_EQ(GetSwitchState(0), 0);
    EXPECT_EQ(bar->work->subMode, IceBarIdle);
    FreeTask(bar);
}

TEST_F(YorrelIceBars, AnUntouchedBlockCrumbles900FramesAfterItWasBuiltAndTheChipsStayWithinThePool) {
    Task* bar = MakeBar(50.0f, 0);
    ASSERT_NE(bar, nullptr);
    SetSwitchState(0, 1);
    // The first block appears on the tenth frame, so its age counts from here and the 899 frames
    // below stop one short.
    Frames(10); // set up, then the lead
    Task* first = IceBarBlock(bar, 0);
    ASSERT_NE(first, nullptr);
    Frames(899);
    EXPECT_FALSE(Crumbling(first));
    Frames(1);
    EXPECT_TRUE(Crumbling(first)) << "900 frames after it was built";
    int most = 0;
    // The blocks were built two frames apart, so the fiftieth starts to crumble 98 frames after
    // the first, inside these 120.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        most = std::max(most, IceBarLiveChips(bar));
    }
    EXPECT_EQ(most, kIceBarChips) << "fifty crumbling blocks fill the pool; later chips are skipped";
    FreeTask(bar);
}

TEST_F(YorrelIceBars, ABlockWithoutItsRecordStaysInertUntilTheHeapHasRoom) {
    Task* bar = MakeBar(2.0f, 0);
    ASSERT_NE(bar, nullptr);
    Frames(1);
    // The switch is off and the bar builds nothing itself. This block is made before the heap is
    // filled, so that only its set-up runs short of room.
    Task* block = CreateChildTask(kTaskFlagTaskWork, IceBarBlockExec, bar);
    ASSERT_NE(block, nullptr);
    std::vector<void*> hog;
    // Halving the size from 1 MiB down to 8 bytes fills the gaps that larger requests no longer
    // fit, so even a small record finds no room.
    for (size_t size = 1 << 20; size >= 8; size /= 2)
        for (void* p = GameCalloc(1, size); p != nullptr; p = GameCalloc(1, size))
            hog.push_back(p);
    IceBlockSetup(block);
    EXPECT_EQ(block->work->mode, kIceBarBlockSetUp) << "inert without its record";
    EXPECT_EQ(block->work->collision, nullptr);
    EXPECT_EQ(block->display, nullptr);
    for (void* p : hog)
        GameFree(p);
    // A failed set-up leaves the mode as it was, so the same call on the same task can simply be
    // repeated.
    IceBlockSetup(block);
    EXPECT_EQ(block->work->mode, kIceBarBlockStanding);
    EXPECT_NE(block->work->collision, nullptr);
    FreeTask(bar);
}

} // namespace
