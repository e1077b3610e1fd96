// The camera path tag and the path camera: the tag engages the path camera when player 1 comes near its
// path while the camera is free, waits while another setting holds the camera, and hands the camera back
// once the player is far from the path.
#include "camerafixture.h"

#include "collision/camerapath.h"
#include "collision/camerastate.h"
#include "objects/pathsample.h"
#include "objects/pathtags.h"

#include <array>

namespace {

// Twelve points 20 apart along z at x = 0, height 0.
struct StraightPath {
    std::array<PathPoint, 12> points{};
    PathRecord record{};
    StraightPath() {
        for (size_t i = 0; i < points.size(); ++i)
            points[i] = {0, 0, i + 1 < points.size() ? 20.0f : 0.0f, {0.0f, 0.0f, 20.0f * i}};
        record = {PathOpen, 0, static_cast<uint16_t>(points.size()), 220.0f, points.data(), nullptr};
    }
};

class PathCameraTest : public CameraTest {
  protected:
    void SetUp() override {
        CameraTest::SetUp();
        Start({CamArea{4}});
        Player()->position = {300.0f, 0.0f, 100.0f};
        Settle();
        tag_ = CreateTask(kTaskFlagTaskWork, 2, PathCameraTag2);
        tag_->work->user0.p = &run_.record;
        tag_->work->value = static_cast<uint32_t>(GetGameState().level << 8 | GetGameState().act);
    }
    void TearDown() override {
        CameraRestore();
        CameraTest::TearDown();
    }
    StraightPath run_;
    Task* tag_ = nullptr;
};

TEST_F(PathCameraTest, TheTagRidesThePathCameraWhileThePlayerIsNearThePath) {
    Step(70);
    EXPECT_FALSE(CameraIsPushed()); // far away
    StepTo({10.0f, 0.0f, 100.0f});
    Step();
    ASSERT_TRUE(CameraIsPushed());
    EXPECT_EQ(CamWork.pathParams, GetPathCameraParams(2));
    EXPECT_EQ(GetPathCameraParams(2)->path, &run_.record);
    // The camera stands on the path behind the player's nearest point, raised.
    Step(30);
    EXPECT_NEAR(Cam()->position.x, 0.0f, 0.5f);
    EXPECT_LT(Cam()->position.z, 100.0f);
    EXPECT_GT(Cam()->position.y, 5.0f);
    // Past the path's end and far from its points: the camera goes back.
    for (int i = 0; i < 40 && CameraIsPushed(); ++i)
        StepTo({10.0f, 0.0f, 600.0f});
    EXPECT_FALSE(CameraIsPushed());
}

TEST_F(PathCameraTest, TheTagWaitsWhileAnotherSettingHoldsTheCamera) {
    Step(70);
    CameraSetMode(4, 0); // an object holds the camera
    ASSERT_TRUE(CameraIsPushed());
    StepTo({10.0f, 0.0f, 100.0f});
    Step(10);
    EXPECT_EQ(CamWork.pathParams, nullptr);
    CameraRestore();
    Step(2); // no new 60-frame wait
    EXPECT_TRUE(CameraIsPushed());
    EXPECT_EQ(CamWork.pathParams, GetPathCameraParams(2));
}

} // namespace
