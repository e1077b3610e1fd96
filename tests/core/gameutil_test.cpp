/*
 * Covers small helpers for random picks, sound falloff, delayed music, task creation, flight paths
 * and text widths. The fixture supplies a camera task, since falloff is measured from the camera's
 * work, and cancels any delayed music switch so that the refusal test starts with none pending.
 */
#include "objects/gameutil.h"

#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "stagefixture.h"

namespace {

class GameUtilTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetStageWorld();
        CancelDelayedBGM();
        camera = CreateTask(kTaskFlagTaskWork, 1, nullptr);
        CameraTaskWork = camera->work;
    }
    // The work belongs to a pooled task, so the global must not keep pointing at it after the
    // test.
    void TearDown() override { CameraTaskWork = nullptr; }
    Task* camera = nullptr;
};

TEST_F(GameUtilTest, WeightedPickUsesTheFractionOfRand) {
    // The weights are summed row by row until the sum passes the draw divided by 32768; the row of
    // zeros ends the table and is the answer when no row is reached.
    const WeightedRow table[] = {{0.25f, 1.0f}, {0.25f, 2.0f}, {0.0f, 0.0f}};
    // Seeds and the first draw they give (out of 32768).
    struct Case {
        uint32_t seed;
        int draw;
        float picked;
    };
    const Case kCases[] = {
        {100, 365, 1.0f},     {12345, 7584, 1.0f}, // first quarter
        {2497, 8192, 2.0f},                        // exactly 0.25 belongs to the second row
        {4980, 16301, 2.0f},  {5006, 16386, 0.0f}, // just past one half: past the table
        {10000, 32694, 0.0f},
    };
    for (const Case& c : kCases) {
        host::srand(c.seed);
        EXPECT_EQ(host::rand(), c.draw) << c.seed;
        // Checking the draw used it up, so the seed is set again for the pick to see the same
        // number.
        host::srand(c.seed);
        EXPECT_EQ(PickWeightedRandom(table), c.picked) << c.seed;
    }
}

TEST_F(GameUtilTest, FalloffWithTheDefaultRecord) {
    struct Case {
        float distance;
        int32_t volume;
    };
    // The default record falls from 0 at 20 units to -127 at 600. At 310, halfway, the result is
    // -63.5, cut to -63.
    const Case kCases[] = {{0.0f, 0}, {20.0f, 0}, {310.0f, -63}, {600.0f, -127}, {5000.0f, -127}};
    for (const Case& c : kCases) {
        VECTOR at{0.0f, 0.0f, c.distance};
        EXPECT_EQ(FalloffVolume(&at, nullptr), c.volume) << c.distance;
    }
    // Here the distances stand in reverse order, yet the near end still gives 100, and -300 at the
    // far end is limited to -128.
    const Falloff swapped = {100, -300, 600.0f, 20.0f};
    VECTOR near{0.0f, 0.0f, 10.0f};
    EXPECT_EQ(FalloffVolume(&near, &swapped), 100);
    VECTOR far{0.0f, 0.0f, 700.0f};
    EXPECT_EQ(FalloffVolume(&far, &swapped), -128);
    CameraTaskWork = nullptr;
    EXPECT_EQ(FalloffVolume(&far, nullptr), 0);
}

TEST_F(GameUtilTest, SecondDelayedSwitchIsRefusedWhileOnePends) {
    Task* first = SwitchBGMDelayed(10, 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SwitchBGMDelayed(11, 2), nullptr);
    // A delay of 3 survives three runs; the fourth makes the switch.
    for (int i = 0; i < 3; ++i)
        TaskExecAll();
    EXPECT_NE(IsTaskLive(first), 0) << "still counting";
    TaskExecAll();
    Task* again = SwitchBGMDelayed(12, 0);
    EXPECT_NE(again, nullptr) << "the first one has switched and freed itself";
}

TEST_F(GameUtilTest, FailingSecondWorkDestroysTheTask) {
    // The huge size makes the second allocation fail after the task already exists, so the task
    // must be given back and null returned. With 16 bytes the same flags succeed.
    const TaskInfo info = {
        0x7FFFFFFF, kTaskFlagTaskWork | kTaskFlagMotionWork, nullptr, EmptyFunction, nullptr, nullptr};
    EXPECT_EQ(CreateTaskFromInfo(2, &info, nullptr), nullptr);
    const TaskInfo small = {16,     kTaskFlagTaskWork | kTaskFlagMotionWork, nullptr, EmptyFunction, nullptr,
                            nullptr};
    Task* t = CreateTaskFromInfo(2, &small, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->motionWork, nullptr);
}

TEST_F(GameUtilTest, FlightReachesItsTargetInTheFrameCount) {
    Flight f{{0.0f, 0.0f, 0.0f}, {30.0f, 10.0f, 40.0f}, 0.5f, 20, {}};
    // Over 20 frames this gives x 1.5, z 2 and y (10 + 100) / 20 = 5.5, where 100 is the drop
    // under gravity.
    AimFlightAtPoint(&f);
    const float n = 20.0f;
    EXPECT_NEAR(f.velocity.x * n, 30.0f, 1e-3f);
    EXPECT_NEAR(f.velocity.z * n, 40.0f, 1e-3f);
    // Under a pull of `gravity` per frame the height after n frames is vy n - g n^2 / 2.
    EXPECT_NEAR(f.velocity.y * n - 0.5f * n * n / 2.0f, 10.0f, 1e-3f);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(FlightArrived(&f), 0);
    // The answer 2 means the frames ran out; 1 means the target is near, which wins below even
    // with a count of 0.
    EXPECT_EQ(FlightArrived(&f), 2);
    Flight here{{1.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}, 0.0f, 0, {}};
    EXPECT_EQ(FlightArrived(&here), 1);
}

TEST(GameDraw, PropTextWidthsAndTheDefaultColour) {
    uint8_t widths[128] = {};
    widths['A'] = 6;
    widths['i'] = 2;
    PropFontSetFields(8.0f, 8.0f, 16.0f, 8.0f, nullptr, widths, ~0u, ~0u, ~0u, ~0u);
    // Each letter takes its width plus 1; the space has no width in the table and counts 4.
    EXPECT_EQ(GetPropTextWidth("Ai A"), 7 + 3 + 4 + 7);
    EXPECT_EQ(GetPropTextWidth(""), 0);
    SetMaterialARGB(1.0f, 0.5f, 0.25f, 0.0f);
    ResetMaterialColor();
    const float* c = hxGetMaterialColor();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c[i], 0.0f);
}

} // namespace
