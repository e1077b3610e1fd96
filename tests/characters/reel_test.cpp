// Reeling, the line tension, the fishing line and the fishing display's self-ending tasks, driven through
// the calls the lure's water step and display make, with player 0 a Dunmo whose lure lies in the water.
#include "characters/catchrecords.h"
#include "characters/creatures.h"
#include "characters/dunmo.h"
#include "characters/fishing.h"
#include "characters/fishingline.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "modedispatch.h"
#include "pad.h"
#include "player/animctrl.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "realland.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Drives the fishing code from a fixed start: a lure in the water, 100 of line length and 90 paid
// out, which makes the line taut. Reeling, tension and line length share the global FishingWork
// record, so a test writes the fields it needs there, calls one function and reads the record or
// the lure's speed back. The visible line is tested on local FishingLine objects, and the banner
// and impact tasks are stepped by hand until they ask to be freed.
constexpr int32_t kSoundWarning = 855;

// Lure and hooked fish are reached through FishingWork, which SetUp clears before the Dunmo is
// created. Creating the Dunmo then fills in the lure, so that order cannot be swapped.
class Reel : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        ResetSoundQueue();
        realland::Clear();
        Camera = CameraState{};
        CameraTaskWork = nullptr;
        SetPendingLogicSteps(0);
        GetGameState() = GameStateWords{};
        GetGameState().character = 7;
        GetGameState().level = 1;
        ModeWord = kTopModeTitle;
        FishingWork = FishingWorkRecord{};
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        DunmoFishingSetup();
        dunmo_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, DunmoMain);
        DunmoMain(dunmo_);
        PlayerCalcNodeMatrices(dunmo_->work, dunmo_->motionWork, PlayerWorks[0]);
        dunmo_->work->mode = kDunmoActRodWait;
        lure_ = FishingWork.lure;
        ASSERT_NE(lure_, nullptr);
        // The first LureExec call comes before mode and position are written, so nothing it sets
        // up can overwrite them. The line values then make the line taut: 90 out is less than the
        // length of 100.
        LureExec(lure_);
        lure_->work->mode = kLureFishing;
        lure_->work->position = {100.0f, -5.0f, 0.0f};
        FishingWork.lineLength = 100.0f;
        FishingWork.linePaidOut = 90.0f;
    }

    // Pending steps and ground are globals that would otherwise carry over into whatever test runs
    // next.
    void TearDown() override {
        SetPendingLogicSteps(0);
        realland::Clear();
    }

    // A hooked creature of `weight` swimming at `speed` along its heading.
    Task* Hook(float weight, const VECTOR& speed = {0.0f, 0.0f, 0.0f}) {
        Task* fish = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 3, EmptyFunction);
        fish->motionWork->weight = weight;
        fish->motionWork->speed = speed;
        FishingWork.fish = fish;
        FishingWork.fishingFlags |= FISH_HOOKED;
        return fish;
    }

    // Leaves out the vertical part: the rod tip is above the lure, so the pull may also have a y
    // component that the expected speeds do not include.
    float HorizontalSpeed() const {
        const VECTOR& v = lure_->motionWork->speed;
        return std::hypot(v.x, v.z);
    }

    Task* dunmo_ = nullptr;
    Task* lure_ = nullptr;
};

// Each reel call sets the speed afresh and does not add to it: 0.08 without a fish, then 0.04 with
// one of 5000. The fast reel gives 0.1 with the same fish.
TEST_F(Reel, AFishOf5000HalvesTheReelSpeed) {
    const VECTOR tip{0.0f, 10.0f, 0.0f};
    ReelSlow(lure_, &tip);
    const float free = HorizontalSpeed();
    EXPECT_FLOAT_EQ(free, 0.08f);
    Hook(5000.0f);
    ReelSlow(lure_, &tip);
    EXPECT_FLOAT_EQ(HorizontalSpeed(), free * 0.5f);
    ReelFast(lure_, &tip);
    EXPECT_FLOAT_EQ(HorizontalSpeed(), 0.1f);
}

TEST_F(Reel, ASlackLineOnlySpinsTheReel) {
    const VECTOR tip{0.0f, 10.0f, 0.0f};
    // One more than the length of 100, so the line is slack. The speed is zeroed first, so a
    // horizontal speed of 0 afterwards shows that the reel gave the lure no pull, while the reel
    // still turned 1820 of 65536, about 10 degrees.
    FishingWork.linePaidOut = 101.0f;
    lure_->motionWork->speed = {0.0f, 0.0f, 0.0f};
    ReelSlow(lure_, &tip);
    EXPECT_EQ(FishingWork.reelAngle, 1820);
    EXPECT_FLOAT_EQ(HorizontalSpeed(), 0.0f) << "the lure drifts";
}

TEST_F(Reel, ThePressedReelButtonMarksTheFrameForTheCreatures) {
    const VECTOR tip{0.0f, 10.0f, 0.0f};
    // ReelSlow winds without a button, as the tests above do; the press is something extra that it
    // records in the flags.
    PlayerPads[0].held = PlayerPads[0].pressed = PadButtonMasks[1];
    ReelSlow(lure_, &tip);
    EXPECT_NE(FishingWork.fishingFlags & REEL_PRESSED, 0);
}

// Catch-up steps draw nothing but are logic frames like any other: the fight must not depend on them.
TEST_F(Reel, TheTensionStepsAtMostThreeOver255OnEveryLogicStepDrawnOrNot) {
    Hook(9000.0f);
    FishingWork.fishingFlags |= FISH_DRAGS_LURE;
    const VECTOR d{};
    UpdateLineTension(lure_, &d);
    // Tension starts at 0 and the target lies higher than two steps, so each call moves by the
    // full 3/255. The second call runs with a pending step, which marks it as undrawn, and must
    // still add its share.
    EXPECT_FLOAT_EQ(FishingWork.tension, 3.0f / 255.0f);
    SetPendingLogicSteps(1);
    UpdateLineTension(lure_, &d);
    EXPECT_FLOAT_EQ(FishingWork.tension, 6.0f / 255.0f);
}

TEST_F(Reel, TheLineLengthFollowsTheLureOnStepsThatDrawNothing) {
    SetPendingLogicSteps(1);
    LureExec(lure_);
    VECTOR point{};
    GetLureLinePoint(&point);
    const VECTOR& p = dunmo_->work->position;
    const float length = std::sqrt((point.x - p.x) * (point.x - p.x) + (point.y - p.y) * (point.y - p.y) +
                                   (point.z - p.z) * (point.z - p.z));
    // Guards the comparison below, which two lengths near 0 could also pass.
    EXPECT_GT(length, 50.0f);
    EXPECT_FLOAT_EQ(FishingWork.lineLength, length);
    EXPECT_FLOAT_EQ(FishingWork.linePaidOut, length);
}

TEST_F(Reel, AFishRunningAwayRaisesTheTargetByTwiceItsSpeed) {
    Task* fish = Hook(1000.0f, {0.0f, 0.0f, 0.3f});
    // Half a turn from the lure's heading, which is what makes the fish's speed count as running
    // away.
    fish->work->angle.y = (lure_->motionWork->words[LureWordHeading].i + 0x8000) & 0xFFFF;
    host::srand(3);
    const VECTOR d{};
    UpdateLineTension(lure_, &d);
    // Seeding again replays the random draw the update made, so its noise can be computed here.
    // This holds as long as that draw is the first one in UpdateLineTension. Without noise the
    // target is 0.1 + 2 * 0.3 = 0.7.
    host::srand(3);
    const float noise = static_cast<float>(host::rand()) / 32768.0f * 0.1f;
    EXPECT_NEAR(FishingWork.tensionTarget, 0.1f + 2.0f * 0.3f + noise, 1e-5f);
}

TEST_F(Reel, TheWarningRepeatsEvery120FramesFromTension08) {
    Hook(9000.0f);
    FishingWork.tension = 0.85f;
    FishingWork.reelPull = -0.05f; // keeps the target near 0.85
    const VECTOR d{};
    int restarts = 0;
    for (int i = 0; i < 240; ++i) {
        UpdateLineTension(lure_, &d);
        if (FishingWork.warnFrames == 120) ++restarts;
        // Put back after each update, because the update moves the tension and the warning depends
        // on it. The 240 steps cover two periods of 120, hence two restarts.
        FishingWork.tension = 0.85f;
    }
    EXPECT_EQ(restarts, 2);
    EXPECT_NE(IsSEActive(kSoundWarning, nullptr), 0);
}

TEST_F(Reel, FullTensionLetsTheFishGo) {
    Task* fish = Hook(1200.0f, {0.0f, 0.0f, 0.5f});
    fish->work->angle.y = (lure_->motionWork->words[LureWordHeading].i + 0x8000) & 0xFFFF;
    // One step of 3/255 from 0.999 would pass 1, so the exact 1.0 below also checks the upper
    // limit.
    FishingWork.tension = 0.999f;
    FishingWork.fishingFlags |= FISH_DRAGS_LURE;
    const VECTOR d{};
    UpdateLineTension(lure_, &d);
    EXPECT_FLOAT_EQ(FishingWork.tension, 1.0f);
    EXPECT_NE(FishingWork.fishingFlags & TENSION_MAXED, 0);
    // Level 6 can hold other tasks, so the result task is found by its exec function. It carries
    // the outcome in value and the fish's weight in user1.
    Task* result = FirstTaskOfLevel(6);
    while (result != nullptr && result->exec != CatchResultExec)
        result = result->next;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->exec, CatchResultExec);
    EXPECT_EQ(static_cast<int32_t>(result->work->value), kCatchGotAway);
    EXPECT_EQ(result->work->user1.i, 1200);
}

TEST_F(Reel, TheLineOutFollowsTheLengthWithinFive) {
    const VECTOR player{0.0f, 0.0f, 0.0f};
    const VECTOR point{30.0f, 0.0f, 40.0f};
    FishingWork.linePaidOut = 70.0f;
    // The distance is 50 (30, 40, 50). The line out is kept between the length and the length plus
    // 5, so 70 comes down to 55 and, further on, 10 goes up to 50.
    UpdateLineLength(&player, &point);
    EXPECT_FLOAT_EQ(FishingWork.lineLength, 50.0f);
    EXPECT_FLOAT_EQ(FishingWork.linePaidOut, 55.0f);
    FishingWork.linePaidOut = 10.0f;
    UpdateLineLength(&player, &point);
    EXPECT_FLOAT_EQ(FishingWork.linePaidOut, 50.0f);
}

// The line ---------------------------------------------------------------------------------------------

TEST_F(Reel, AfterTheCastTheLineSitsAtTheRodTipAndTautSpringsPullAtOnce) {
    FishingLine line{};
    const VECTOR tip{0.0f, 50.0f, 0.0f}, end{60.0f, 50.0f, 0.0f};
    InitFishingLine(&line, &tip, &end);
    for (const VECTOR& p : line.points)
        EXPECT_FLOAT_EQ(p.x, tip.x);
    // Slack: spacings of 0 pull nothing, so only gravity moves the inner points.
    UpdateFishingLine(&line, &tip, &end, 0);
    EXPECT_FLOAT_EQ(line.points[1].x, 0.0f);
    // One step of gravity, 0.05 damped by 0.9, lowers the point by 0.045.
    EXPECT_FLOAT_EQ(line.points[1].y, 50.0f - 0.05f * 0.9f);
    // Taut: the spacing of point 10 to the line point (about 60) pulls with 0.24.
    FishingLine taut{};
    InitFishingLine(&taut, &tip, &end);
    UpdateFishingLine(&taut, &tip, &end, 1);
    // Point 10 still sits at the tip, 60 away from the line's end, so one step moves it by 60 *
    // 0.24 * 0.9 = 12.96. Gravity does not touch x.
    EXPECT_NEAR(taut.points[10].x, 60.0f * 0.24f * 0.9f, 1e-4f);
}

TEST_F(Reel, LinePointsStayTwoAboveSolidGround) {
    realland::AddFloor(0.0f);
    realland::Build();
    FishingLine line{};
    const VECTOR tip{0.0f, 1.0f, 0.0f}, end{5.0f, 1.0f, 0.0f};
    InitFishingLine(&line, &tip, &end);
    // Tip and end lie at height 1, below the resting height of 2, so a middle point at exactly 2
    // was lifted there by the ground rule. The first and last points follow tip and end and are
    // left out of the check.
    for (int i = 0; i < 20; ++i)
        UpdateFishingLine(&line, &tip, &end, 0);
    for (int i = 1; i < kFishingLinePoints - 1; ++i)
        EXPECT_GE(line.points[i].y, 0.0f) << i;
    EXPECT_FLOAT_EQ(line.points[5].y, 2.0f);
}

TEST_F(Reel, NearPointsAreDrawnBrightAndFarOnesFaint) {
    FishingLine line{};
    const VECTOR tip{0.0f, 0.0f, 0.0f};
    InitFishingLine(&line, &tip, &tip);
    line.points[11] = {200.0f, 0.0f, 0.0f};
    EXPECT_EQ(FishingLineAlpha(&line, 0), 128) << "no camera";
    TaskWork camera{};
    CameraTaskWork = &camera;
    EXPECT_EQ(FishingLineAlpha(&line, 0), 224);
    EXPECT_EQ(FishingLineAlpha(&line, 11), 64);
    // The global points at a local variable, so it is cleared before that variable goes out of
    // scope.
    CameraTaskWork = nullptr;
}

// The display's tasks ------------------------------------------------------------------------------------

TEST_F(Reel, TheBannerLives116Frames) {
    FishingWork.reelPull = 0.3f;
    ShowSlideInBanner();
    EXPECT_FLOAT_EQ(FishingWork.reelPull, 0.0f);
    Task* banner = FirstTaskOfLevel(6);
    while (banner != nullptr && banner->exec != SlideInBannerExec)
        banner = banner->next;
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(banner->exec, SlideInBannerExec);
    int frames = 0;
    // A task ends by putting FreeTask in its own exec. The loop stops before calling it, so the
    // banner can still be read, and the limit of 300 keeps a task that never ends from hanging the
    // test.
    while (banner->exec != FreeTask && frames < 300) {
        banner->exec(banner);
        ++frames;
    }
    EXPECT_EQ(frames, 116);
}

TEST_F(Reel, TheImpactShowsEightFramesThenFadesOut) {
    FishingWork.fishingFlags |= IMPACT_SHOWN;
    CreateLureImpact(lure_);
    Task* impact = FirstTaskOfLevel(2);
    while (impact != nullptr && impact->exec != LureImpactExec)
        impact = impact->next;
    ASSERT_NE(impact, nullptr);
    int frames = 0;
    while (impact->exec != FreeTask && frames < 500) {
        impact->exec(impact);
        ++frames;
        // The flag has to be down as soon as the fade (mode 2) is on the last picture, while the
        // task is still alive. Pictures run from 0 to 7, which makes eight, and user0 stays at 7
        // through the fade.
        if (impact->work->mode == 2 && impact->work->user0.i == 7) {
            EXPECT_EQ(FishingWork.fishingFlags & IMPACT_SHOWN, 0);
        }
    }
    EXPECT_EQ(impact->work->user0.i, 7);
    EXPECT_LT(frames, 500);
}

} // namespace
