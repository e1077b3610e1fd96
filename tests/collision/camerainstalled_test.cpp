// Cameras that objects install: the path camera's end modes, the orbit of an object, the fixed slots of
// row 62 and the simple installed functions, run through the camera task's exec pass.
#include "camerafixture.h"

#include "collision/camerainstalled.h"
#include "lib3d/cameraview.h"
#include "objects/pathsample.h"
#include "pad.h"

#include <array>
#include <cmath>

namespace {

constexpr float kNear = 1e-3f;

// A straight path of six points in player 1's frame, 5 apart, at height 10.
struct TestPath {
    std::array<PathPoint, 6> points{};
    PathRecord record{};
    TestPath() {
        for (size_t i = 0; i < points.size(); ++i)
            points[i] = {0, 0, i + 1 < points.size() ? 5.0f : 0.0f, {0.0f, 10.0f, 20.0f + 5.0f * i}};
        record = {0, 0, static_cast<uint16_t>(points.size()), 25.0f, points.data(), nullptr};
    }
};

void ExpectNear(const VECTOR& a, const VECTOR& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, kNear) << what;
    EXPECT_NEAR(a.y, b.y, kNear) << what;
    EXPECT_NEAR(a.z, b.z, kNear) << what;
}

class InstalledCameraTest : public CameraTest {
  protected:
    void SetUp() override {
        CameraTest::SetUp();
        // Facing 0x8000: the path's points are turned by 0, so they stand as written.
        Player()->angle.y = 0x8000;
        Start({CamArea{4}});
        Settle();
    }
    void TearDown() override {
        EnableControl();
        CameraTest::TearDown();
    }
    TestPath path_;
};

TEST_F(InstalledCameraTest, ThePathCameraEndsOrHoldsByItsEndMode) {
    struct Case {
        int32_t endMode, limit, frames;
        bool pushed;
        int point; // the point the camera stands at while pushed
    } cases[] = {
        // Step n stands at the sum of the lengths of points 1 to n: the last step (5) is at 20, point 4.
        {kCameraPathHoldAtEnd, 0, 20, true, 4}, // held at the last step until restored
        {kCameraPathEndAtEnd, 0, 5, true, 4},
        {kCameraPathEndAtEnd, 0, 6, false, -1},
        {kCameraPathTimed, 3, 3, true, 3},
        {kCameraPathTimed, 3, 4, false, -1}, // ends mid-path
        {5, 0, 1, false, -1},                // ends at once
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CameraStartPath(&path_.record, c.endMode, c.limit), 0);
        Step(c.frames);
        EXPECT_EQ(CameraIsPushed() != 0, c.pushed) << "end mode " << c.endMode << ", " << c.frames;
        if (c.pushed) {
            ExpectNear(Cam()->position, path_.points[c.point].position, "camera on its point");
            CameraEndPath();
        }
        EXPECT_FALSE(CameraIsPushed());
        EXPECT_EQ(CameraGetModeIndex(), 4);
    }
}

TEST_F(InstalledCameraTest, ThePathCameraLooksAtThePlayersEyes) {
    CameraStartPath(&path_.record, kCameraPathHoldAtEnd, 0);
    Step();
    ExpectNear(Cam()->position, path_.points[1].position, "first frame on point 1");
    const VECTOR& p = Cam()->position;
    // Player 1 stands at the origin with no look height: the camera looks down at it.
    EXPECT_EQ(Cam()->angle.x, CameraAtan2(-p.y, std::sqrt(p.x * p.x + p.z * p.z)));
    CameraRestore();
}

TEST_F(InstalledCameraTest, TheOrbitClosesInThenTurnsAQuarterAndGivesControlBack) {
    Task* object = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
    object->work->position = {100.0f, 0.0f, 0.0f};
    constexpr float kHeight = 5.0f, kDistance = 20.0f;
    constexpr int32_t kTurnFrames = 128;
    CameraSetOrbit(object->work, kHeight, kDistance, kTurnFrames);
    CameraSetMode(52, 0);
    EXPECT_EQ(IsControlEnabled(), 0);
    const VECTOR centre{100.0f, kHeight, 0.0f};
    float distance = 4 * kDistance;
    int closing = 0;
    while (distance > kDistance) {
        Step();
        distance += (kDistance - 4 * kDistance) / 60.0f;
        ASSERT_NEAR(CameraDistance(Cam()->position, centre), distance, 1e-3f) << "frame " << closing;
        ASSERT_LT(++closing, 100);
    }
    EXPECT_EQ(closing, 60);
    int turning = 0;
    while (IsControlEnabled() == 0) {
        Step();
        ASSERT_LT(++turning, 1000);
    }
    EXPECT_EQ(turning, kTurnFrames);
    EXPECT_EQ(CameraOrbitDone(), 1);
    EXPECT_EQ(Cam()->angle.y, 0xA000 + 0x4000);
    const VECTOR held = Cam()->position;
    Step(10);
    ExpectNear(Cam()->position, held, "holds after the quarter turn");
}

TEST_F(InstalledCameraTest, InstalledFunctionsPlaceTheCamera) {
    const VECTOR point{0.0f, 7.5f, -100.0f};
    Camera.objectParam.target = point;
    CameraSetFunc(CameraFuncBehindToPoint, 0, kCameraPoseLookAt);
    Step();
    ExpectNear(Cam()->position, {0.0f, 7.5f, 50.0f}, "behind the player, away from the point");

    Camera.objectParam.position = {30.0f, 40.0f, 50.0f};
    CameraSetFunc(CameraFuncFixed, 0, kCameraPoseLookAt);
    Step();
    ExpectNear(Cam()->position, {30.0f, 40.0f, 50.0f}, "fixed");

    CameraSavedPose = {{1.0f, 2.0f, 3.0f}, {100, 200, 300}, 0};
    CameraSetFunc(CameraFuncSavedPose, 0, kCameraPoseNone);
    Step();
    ExpectNear(Cam()->position, {1.0f, 2.0f, 3.0f}, "saved pose");
    EXPECT_EQ(Cam()->angle.y, 200);
    EXPECT_EQ(CameraSavedPose.used, 1);

    // Without an attack target the look-at camera looks at the player point from where it stands.
    CameraSetFunc(CameraFuncLookAtTarget, 0, kCameraPoseNone);
    Step();
    ExpectNear(Cam()->position, {1.0f, 2.0f, 3.0f}, "look-at keeps the camera");
    EXPECT_EQ(Cam()->angle.y, CameraAtan2(1.0f, 3.0f));
    CameraRestore();
}

// The board camera follows 40 behind and 15 above the rider; going down a slope it rises by the slope's
// fall over those 40, so that it stays over the snow behind him.
TEST_F(InstalledCameraTest, TheBoardCameraRisesWithTheSlopeBehindTheRider) {
    struct Case {
        VECTOR speed;
        float above;
    };
    for (const Case& c : {Case{{3.0f, 0.0f, 4.0f}, 15.0f}, Case{{3.0f, -3.0f, 4.0f}, 15.0f + 24.0f},
                          Case{{0.3f, -9.0f, 0.4f}, 15.0f + 60.0f}, Case{{3.0f, 2.0f, 4.0f}, 15.0f}}) {
        SCOPED_TRACE(testing::Message() << "speed y " << c.speed.y);
        player_->motionWork->speed = c.speed;
        CameraSetFunc(CameraFuncSnowboard, 0, kCameraPoseLookAt);
        Step();
        EXPECT_NEAR(Cam()->position.y, Player()->position.y + c.above, kNear);
        CameraRestore();
    }
}

TEST_F(InstalledCameraTest, Row62StandsAtTheFixedSlots) {
    const VECTOR at{10.0f, 20.0f, 30.0f}, look{10.0f, 20.0f, 0.0f};
    CameraSetFixedSlots(&at, &look);
    CameraSetMode(62, 0);
    Step();
    ExpectNear(Cam()->position, at, "row 62");
    EXPECT_EQ(Cam()->angle.y, 0); // looking down -z
    EXPECT_EQ(Cam()->angle.x, 0);
}

TEST_F(CameraTest, AResetOfTheTaskPoolLeavesNoCameraBehind) {
    Start({CamArea{4}});
    Step(2);
    ASSERT_NE(CameraTaskWork, nullptr);
    // The drawing reads the live camera through the readers the camera installed.
    EXPECT_EQ(CameraAngleForDrawing(), &CameraTaskWork->angle);
    EXPECT_EQ(CameraViewForDrawing(), GetCurrentViewCamera());
    EXPECT_NE(CameraViewForDrawing(), nullptr);
    GameHeapInit();
    TaskPoolInit();
    EXPECT_EQ(CameraTaskWork, nullptr);
    EXPECT_EQ(GetCurrentViewCamera(), nullptr);
    EXPECT_EQ(CameraAngleForDrawing(), nullptr);
    EXPECT_EQ(CameraViewForDrawing(), nullptr);
}

} // namespace
