// Rail camera tags: the table built on the frame of entering the box and the camera engaging from the
// next, the limit on live tables per level copy, the travel sense taken from the camera's heading, the
// act change that deletes an engaged tag without giving the camera back, and a heap without room.
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "gameheap.h"
#include "objectfixture.h"
#include "objects/pathsample.h"
#include "objects/railcamera.h"
#include "stagemode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 16 points 30 apart along +x.
struct Rail {
    PathPoint points[16];
    PathRecord record;
    Rail() {
        for (int i = 0; i < 16; ++i)
            points[i] = {0, 0, i < 15 ? 30.0f : 0.0f, {30.0f * float(i), 0.0f, 0.0f}};
        record = PathRecord{PathOpen, 0, 16, 450.0f, points, nullptr};
    }
};
const Rail TheRail;

class RailCamera : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ResetRailCameraTables();
        CameraResetSetting();
        camera_ = TaskWork{};
        camera_.position = {200.0f, 30.0f, 60.0f};
        CameraTaskWork = &camera_;
        player_ = MakePlayer(0, 0, {210.0f, 0.0f, 5.0f});
    }
    void TearDown() override {
        ResetRailCameraTables();
        ObjectTest::TearDown();
    }
    // A tag as the path-tag manager starts it (level 0, act 0), its first frame run.
    static Task* Tag(TaskFunc routine, bool step = true) {
        Task* t = CreateTask(kTaskFlagTaskWork, 2, routine);
        t->work->user0.p = const_cast<PathRecord*>(&TheRail.record);
        t->work->value = 0;
        if (step) Step();
        return t;
    }
    // Steps until the level copy has a table (at most 40 frames); the frames taken.
    static int StepUntilTable(int32_t level) {
        for (int i = 1; i <= 40; ++i) {
            Step();
            if (GetRailCameraLiveTables(level) > 0) return i;
        }
        return -1;
    }
    TaskWork camera_{};
    TaskWork* player_ = nullptr;
};

TEST_F(RailCamera, TheTableComesFirstAndTheCameraEngagesFromTheNextFrame) {
    Tag(SplineCameraTag1A);
    ASSERT_EQ(StepUntilTable(1), 22) << "the counter passes 20 first";
    EXPECT_EQ(CameraIsPushed(), 0) << "only the table on the frame of entering the box";
    Step();
    EXPECT_NE(CameraIsPushed(), 0);
    // The camera rides ahead of the player along the rail (45 ahead, lifted by the player's offset) and
    // looks back at it.
    for (int i = 0; i < 10; ++i) {
        CameraFuncSavedPose(nullptr);
        Step();
    }
    EXPECT_NE(CameraSavedPose.position.x, camera_.position.x);
    // Leaving the range box lets go of the camera, then of the table.
    player_->position = {1000.0f, 0.0f, 0.0f};
    Step();
    EXPECT_EQ(CameraIsPushed(), 0);
    for (int i = 0; i < 25; ++i)
        Step();
    EXPECT_EQ(GetRailCameraLiveTables(1), 0);
}

TEST_F(RailCamera, AtTheEndsOfTheRailTheCameraDoesNotEngage) {
    player_->position = {450.0f, 0.0f, 0.0f}; // past the last kept samples
    Tag(SplineCameraTag1A);
    ASSERT_GT(StepUntilTable(1), 0);
    Step(5);
    EXPECT_EQ(CameraIsPushed(), 0);
    player_->position = {200.0f, 0.0f, 60.0f}; // beside the rail but beyond the engage distance
    Step(5);
    EXPECT_EQ(CameraIsPushed(), 0);
}

TEST_F(RailCamera, EachLevelCopyKeepsItsOwnLimitOfLiveTables) {
    const struct {
        TaskFunc routine;
        int32_t level;
        int32_t limit;
    } cases[] = {{SplineCameraTag1A, 1, 3}, {SplineCameraTag4B, 4, 3}, {SplineCameraTag9, 9, 6}};
    for (const auto& c : cases) {
        SetUp();
        for (int i = 0; i < c.limit + 2; ++i)
            Tag(c.routine, false); // all in step: they build on the same frame, before one engages
        Step(40);
        EXPECT_EQ(GetRailCameraLiveTables(c.level), c.limit) << c.level;
        EXPECT_EQ(GetRailCameraLiveTables(c.level == 1 ? 4 : 1), 0) << c.level;
        StageStartInit(); // the pool's re-initialisation runs no destructor: the stage start forgets them
        EXPECT_EQ(GetRailCameraLiveTables(c.level), 0) << c.level;
        TearDown();
    }
}

TEST_F(RailCamera, TheCameraHeadingChoosesTheTravelSense) {
    // Record 7 takes the sense from the camera's heading: half a turn apart, the camera is placed on
    // opposite sides of the player along the rail.
    float side[2] = {};
    for (int k = 0; k < 2; ++k) {
        SetUp();
        camera_.position = player_->position;
        camera_.angle.y = k == 0 ? 0x4000 : -0x4000;
        Tag(SplineCameraTag7);
        ASSERT_GT(StepUntilTable(7), 0);
        Step();
        ASSERT_NE(CameraIsPushed(), 0);
        for (int i = 0; i < 20; ++i) {
            CameraFuncSavedPose(nullptr);
            camera_.position = CameraSavedPose.position;
            Step();
        }
        side[k] = CameraSavedPose.position.x - player_->position.x;
        TearDown();
    }
    EXPECT_GT(side[0] * side[1] * -1.0f, 0.0f) << side[0] << " " << side[1];
    EXPECT_GT(std::abs(side[0]), 20.0f);
}

TEST_F(RailCamera, AnActChangeDeletesAnEngagedTagWithoutGivingTheCameraBack) {
    Task* t = Tag(SplineCameraTag1A);
    ASSERT_GT(StepUntilTable(1), 0);
    Step();
    ASSERT_NE(CameraIsPushed(), 0);
    GetGameState().act = 1;
    Step(2);
    EXPECT_FALSE(IsTaskLive(t));
    EXPECT_NE(CameraIsPushed(), 0);
    EXPECT_EQ(GetRailCameraLiveTables(1), 0) << "its destructor counted its table off";
}

TEST_F(RailCamera, WithoutRoomOnTheHeapATagCountsNothingAndTriesAgain) {
    Tag(SplineCameraTag1A);
    std::vector<void*> taken;
    for (size_t size = size_t(1) << 20; size >= 16; size /= 2)
        while (void* p = GameMalloc(size))
            taken.push_back(p);
    Step(30);
    EXPECT_EQ(GetRailCameraLiveTables(1), 0);
    EXPECT_EQ(CameraIsPushed(), 0);
    for (void* p : taken)
        GameFree(p);
    Step();
    EXPECT_EQ(GetRailCameraLiveTables(1), 1);
    // A tag that gets no work record at all deletes itself.
    Task* none = CreateTask(kTaskFlagTaskWork, 2, SplineCameraTag1A);
    ASSERT_NE(none, nullptr);
    none->work->user0.p = const_cast<PathRecord*>(&TheRail.record);
    for (size_t size = size_t(1) << 20; size >= 16; size /= 2)
        while (void* p = GameMalloc(size))
            taken.push_back(p);
    Step(2);
    EXPECT_FALSE(IsTaskLive(none));
}

} // namespace
