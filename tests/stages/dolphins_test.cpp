// Level 1's dolphins and their switch: the group and count a touch writes, who leaps, the leap's end and
// its drops, and the leap sound that outlives the dolphin.
#include "stages/dolphins.h"

#include "../objects/objectfixture.h"
#include "setmanager.h"
#include "stages/tolvisk.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr uint16_t kDolphinFlags = kTaskFlagTaskWork | kTaskFlagWork4;

class Dolphins : public ObjectTest {
  protected:
    // TolviskWork is a global that the switch writes and the dolphins read, so it is cleared on
    // both sides of each test; a count left over would release the next test's dolphins. The
    // player starts at z 300, away from the switch at the origin, until a test moves him.
    void SetUp() override {
        ObjectTest::SetUp();
        TolviskWork = TolviskLevelWork{};
        MakePlayer(0, 0, {0, 0, 300.0f});
    }
    void TearDown() override {
        TolviskWork = TolviskLevelWork{};
        ObjectTest::TearDown();
    }
    // The spawn's second vector carries number and group as floats in x and y.
    static Task* Dolphin(float number, float group, VECTOR at = {0, -1.5f, 0}) {
        return Spawn(DolphinExec, at, {number, group, 1.0f}, {0, 0x4000, 0}, kDolphinFlags);
    }
    static int32_t Drops() { return CountTasksWithExec(WaterDropExec); }
};

TEST_F(Dolphins, ATouchedSwitchWritesItsGroupAndCount) {
    // Group comes from 3.0, count from 2.9 cut to 2, and the radius from 1.0.
    Task* sw = Spawn(DolphinSwitchExec, {0, 0, 0}, {1.0f, 3.0f, 2.9f});
    Step();
    ASSERT_NE(sw->work->collision, nullptr);
    EXPECT_EQ(sw->work->collision->kind, 4u);
    Step();
    EXPECT_FLOAT_EQ(sw->work->collision->shapes[0].a, 28.0f) << "(1 + 1) x 14";
    EXPECT_EQ(TolviskWork.dolphinCount, 0.0f) << "untouched";
    PlayerTaskWorks[0]->position = {0, 0, 0};
    Step(3);
    EXPECT_EQ(TolviskWork.dolphinGroup, 3);
    EXPECT_EQ(TolviskWork.dolphinCount, 2.0f) << "truncated";
}

TEST_F(Dolphins, ACountOfThreeReleasesNumbersZeroToTwoOfItsGroup) {
    // A dolphin leaps when its group matches and its number is below the count: with 3, numbers 0
    // to 2 go, while 3 fails the count and the last one, number 0, fails the group.
    Task* d[5] = {Dolphin(0, 1), Dolphin(1, 1), Dolphin(2, 1), Dolphin(3, 1), Dolphin(0, 2)};
    Step(2);
    for (Task* t : d)
        EXPECT_EQ(t->work->mode, kDolphinWaiting);
    TolviskWork.dolphinGroup = 1;
    TolviskWork.dolphinCount = 3.0f;
    Step();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(d[i]->work->mode, kDolphinLeaping) << i;
    EXPECT_EQ(d[3]->work->mode, kDolphinWaiting) << "number 3 keeps waiting";
    EXPECT_EQ(d[4]->work->mode, kDolphinWaiting) << "another group";
    EXPECT_TRUE(SoundQueued(48));
}

TEST_F(Dolphins, TheLeapEndsBackInTheWaterAndTheDolphinIsGoneWhileItsSoundPlaysOn) {
    Task* d = Dolphin(0, 1);
    Step();
    TolviskWork.dolphinGroup = 1;
    TolviskWork.dolphinCount = 1.0f;
    float top = -1.5f;
    int frames = 0;
    for (; frames < 400 && CountTasksWithExec(DolphinExec) > 0; ++frames) {
        Step();
        UpdateSoundQueue();
        // The task's record is freed when the leap ends, so d may be read only while a dolphin is
        // still counted.
        if (CountTasksWithExec(DolphinExec) > 0) top = std::max(top, d->work->position.y);
    }
    EXPECT_EQ(CountTasksWithExec(DolphinExec), 0) << "deleted from the layout";
    EXPECT_GT(top, 20.0f) << "an arc out of the water";
    EXPECT_LT(frames, 120);
    EXPECT_GT(Drops(), 0);
    // The leap sound (120 frames) follows a freed record now: the sanitizer run shows it is not read.
    for (int i = 0; i < 30; ++i) {
        Step();
        UpdateSoundQueue();
    }
}

TEST_F(Dolphins, DropsLiveExactly61Frames) {
    Spawn(WaterDropExec, {0, 0, 0}, {1.5f, 0, 0}, {0, 0, 0});
    Step(); // set up
    int frames = 0;
    // The frame on which the drop ends itself is counted too: alive after 61 steps, gone after the
    // 62nd.
    while (CountTasksWithExec(WaterDropExec) > 0 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 62) << "61 flying frames, then it ends itself";
}

} // namespace
