// Level 5's bats through the stage harness: waking only on tenth frames with player 0 near, a chasing bat
// turning back 100 or more from home, and two bats each keeping their own record.
#include "content/kaldreth.h"
#include "lib3d/types.h"
#include "mainloop.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/kaldrethbats.h"
#include "stages/kaldrethobjects.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kKaldrethbatsWait = 220; // the title card and the fade

// Goes depth first: a task, then its children, then its next sibling. The callback must not
// destroy the task it is given, because its child and next links are read afterwards.
void VisitKaldrethbats(Task* t, const std::function<void(Task*)>& f) {
    for (; t != nullptr; t = t->next) {
        f(t);
        VisitKaldrethbats(t->child, f);
    }
}

// Sorted by x, so index 0 is the bat with the smaller x whatever the order of the task lists. The
// tests rely on this when they expect the second bat's own home angle and its home 30 further
// along x.
std::vector<Task*> Bats() {
    std::vector<Task*> out;
    for (int level = 0; level <= 8; ++level)
        VisitKaldrethbats(FirstTaskOfLevel(level), [&](Task* t) {
            if (t->exec == BatExec) out.push_back(t);
        });
    std::sort(out.begin(), out.end(),
              [](const Task* a, const Task* b) { return a->work->position.x < b->work->position.x; });
    return out;
}

// The task pointers belong to the stage and are valid only while stage_ lives. The wait lets both
// bats be set up, so each has its record before a test begins.
class KaldrethBats : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kKaldrethbatsWait);
        bats_ = Bats();
        ASSERT_EQ(bats_.size(), 2u);
        for (Task* b : bats_)
            ASSERT_NE(GetBatRecord(b), nullptr);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
    }
    // Makes the bat's record current, as the bat does before it updates.
    BatRecord* Select(Task* bat) {
        // BatCheckWake and BatChase receive only the task work and find the record through this
        // global. Without the switch they would work on the bat that happened to update last.
        CurrentBatRecord = GetBatRecord(bat);
        return CurrentBatRecord;
    }
    std::unique_ptr<Stage> stage_;
    std::vector<Task*> bats_;
};

TEST_F(KaldrethBats, ABatWakesOnlyOnATenthFrameWithPlayerZeroWithinFifty) {
    Task* bat = bats_[0];
    TaskWork* w = bat->work;
    // Both conditions must hold: a counter divisible by ten and a distance strictly below 50. So
    // 20 at 49 wakes the bat, while 20 at 50 and 9 at 30 do not.
    const struct {
        uint32_t counter;
        float away;
        bool wakes;
    } cases[] = {
        {9, 30.0f, false}, {11, 30.0f, false}, {10, 30.0f, true}, {20, 49.0f, true}, {20, 50.0f, false}};
    const VECTOR saved = PlayerTaskWorks[0]->position;
    for (const auto& c : cases) {
        BatRecord* r = Select(bat);
        // Mode and position are set again for each case, since an earlier case may have left the
        // bat chasing.
        w->mode = kBatHanging;
        w->position = r->home;
        r->frameCounter = c.counter;
        PlayerTaskWorks[0]->position = {r->home.x + c.away, r->home.y, r->home.z};
        BatCheckWake(w);
        EXPECT_EQ(w->mode == kBatChasing, c.wakes) << c.counter << " at " << c.away;
        if (c.wakes) {
            EXPECT_FLOAT_EQ(r->motionSpeed, -0.8f);
            // The kind chosen on waking may be any of four, so only its range can be checked.
            EXPECT_GE(r->chaseKind, 0);
            EXPECT_LT(r->chaseKind, 4);
        }
    }
    PlayerTaskWorks[0]->position = saved;
}

TEST_F(KaldrethBats, AChasingBatHundredOrMoreFromHomeTurnsBackOnATenthFrame) {
    Task* bat = bats_[0];
    TaskWork* w = bat->work;
    // Again both conditions are needed: 10 at 150 turns back, but 9 at 150 waits for a tenth frame
    // and 10 at 50 is still close enough to go on.
    const struct {
        uint32_t counter;
        float fromHome;
        bool turns;
    } cases[] = {{10, 150.0f, true}, {10, 100.5f, true}, {9, 150.0f, false}, {10, 50.0f, false}};
    for (const auto& c : cases) {
        BatRecord* r = Select(bat);
        w->mode = kBatChasing;
        // Fixed to one kind, so the result does not hang on which one was chosen at waking.
        r->chaseKind = BatChasePlayer;
        r->frameCounter = c.counter;
        w->position = {r->home.x + c.fromHome, r->home.y, r->home.z};
        // Player 0 still further out, so the chase itself leads away from home.
        PlayerTaskWorks[0]->position = {r->home.x + c.fromHome + 300.0f, r->home.y, r->home.z};
        BatChase(w);
        EXPECT_EQ(w->mode == kBatReturning, c.turns) << c.counter << " at " << c.fromHome;
    }
}

TEST_F(KaldrethBats, TwoBatsKeepTheirOwnRecords) {
    BatRecord* a = GetBatRecord(bats_[0]);
    BatRecord* b = GetBatRecord(bats_[1]);
    ASSERT_NE(a, b);
    EXPECT_NE(a->home.x, b->home.x);
    EXPECT_EQ(b->homeAngle[1], 0x4000);
    // Sends only the first bat flying, toward a perch a little aside from and below its home,
    // while the second is left alone. A record shared between them would show as a wrong counter,
    // position or home.
    bats_[0]->work->mode = kBatReturning;
    a->perch = {a->home.x + 3.0f, a->home.y - 5.0f, a->home.z};
    a->flags = 0;
    const uint32_t countA = a->frameCounter, countB = b->frameCounter;
    for (int i = 0; i < 20; ++i) {
        // Keeps each step to one logic frame. The counters below must have risen by exactly 20,
        // and a catch-up frame would break that.
        GetFrameEndState().logicFramesDue = 0;
        stage_->Step(1);
        // Whichever bat updated last has left its record here, so after a step it must be one of
        // the two.
        EXPECT_TRUE(CurrentBatRecord == a || CurrentBatRecord == b);
    }
    EXPECT_EQ(a->frameCounter, countA + 20);
    EXPECT_EQ(b->frameCounter, countB + 20);
    EXPECT_FLOAT_EQ(a->current.x, bats_[0]->work->position.x);
    EXPECT_FLOAT_EQ(b->current.x, bats_[1]->work->position.x);
    // The flying bat moved; each home is still where its own bat was placed.
    EXPECT_NE(bats_[0]->work->position.y, a->home.y);
    EXPECT_EQ(a->homeAngle[1], 0);
    EXPECT_EQ(b->homeAngle[1], 0x4000);
    EXPECT_FLOAT_EQ(b->home.x - a->home.x, 30.0f);
}

// The stale record is static so that the global points at a real object for the whole test, even
// if the start of the stage did not clear it. The check accepts null or a bat's own record, just
// not the stale one.
TEST(KaldrethBatsStart, TheCurrentRecordIsClearedAtStageStart) {
    static BatRecord stale{};
    CurrentBatRecord = &stale;
    auto stage = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage->Ready());
    stage->Step(kKaldrethbatsWait);
    EXPECT_NE(CurrentBatRecord, &stale);
}

} // namespace
