// The rows that objects aim through the camera point record or an object line, run through the camera
// task's exec pass: behind the player toward point B (26, 27), between the player and an object on its
// line (56), the orbit of the parameter point (66) and the view of two points (67).
#include "camerafixture.h"

#include "collision/cameraspecial.h"

#include <cmath>

namespace {

constexpr float kNear = 1e-3f;

void ExpectAt(const VECTOR& got, const VECTOR& want, float tolerance = kNear) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

float Horizontal(const VECTOR& a, const VECTOR& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class CameraPointTest : public CameraTest {
  protected:
    void SetUp() override {
        CameraTest::SetUp();
        CameraPoint = CameraPointRecord{};
        CameraSetObjectLine(nullptr, nullptr);
    }
    void TearDown() override {
        CameraSetObjectLine(nullptr, nullptr);
        CameraRestore();
        CameraTest::TearDown();
    }
    // A pushed row takes its parameters from the object parameter record: the orbit's point, the height
    // above the player in the position's y and the radius.
    void StartWithParams(VECTOR target, VECTOR position, float value) {
        Start({CamArea{4}});
        Settle();
        Camera.objectParam = CameraParam{};
        Camera.objectParam.target = target;
        Camera.objectParam.position = position;
        Camera.objectParam.value = value;
    }
};

TEST_F(CameraPointTest, Rows26And27StandBehindThePlayerAsSeenFromPointB) {
    Start({CamArea{4}});
    Settle();
    StepTo({10.0f, 0.0f, 0.0f});
    CameraPoint.b = {10.0f, 20.0f, -100.0f};
    for (int32_t row : {26, 27}) {
        SCOPED_TRACE(row);
        CameraSetMode(row, 0);
        Step();
        ExpectAt(CamWork.target, CameraPoint.b);
        ExpectAt(CamWork.position, {10.0f, 20.0f, 50.0f});
        EXPECT_EQ(CamWork.angle.z, 0);
        CameraRestore();
    }
}

TEST_F(CameraPointTest, Row56StandsOnTheObjectsLineAtTheClampedDistance) {
    Start({CamArea{4}});
    Settle();
    Task* object = CreateTask(kTaskFlagTaskWork, 1, EmptyFunction);
    // The line runs along x through z = 300; the target is the midpoint of the player and the object.
    const PLANE line{{0.0f, 0.0f, 300.0f}, {1.0f, 0.0f, 0.0f}};
    struct Case {
        float objectX;
        float playerY;
        VECTOR camera;
    } cases[] = {
        {200.0f, 0.0f, {100.0f, 14.0f, 200.0f}},  // 200 apart: the camera 200 from the target, raised to 14
        {50.0f, 0.0f, {25.0f, 14.0f, 100.0f}},    // nearer than 100: 100
        {1000.0f, 0.0f, {500.0f, 14.0f, 350.0f}}, // farther than 350: 350, past the line's foot
        {200.0f, 30.0f, {100.0f, 44.0f, 201.9852f}}, // 202.2 apart, at least 14 above the player
    };
    CameraSetObjectLine(object->work, &line);
    CameraSetMode(56, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectX);
        object->work->position = {c.objectX, 0.0f, 0.0f};
        StepTo({0.0f, c.playerY, 0.0f});
        ExpectAt(CamWork.target, {c.objectX / 2.0f, c.playerY / 2.0f, 0.0f});
        ExpectAt(CamWork.position, c.camera, 0.01f);
    }
}

TEST_F(CameraPointTest, Row56WithoutItsObjectHoldsThePoseAndDropsItAtAPoolReset) {
    Start({CamArea{4}});
    Settle();
    CameraSetMode(56, 0);
    const VECTOR before = Cam()->position;
    Step(5);
    ExpectAt(Cam()->position, before);

    Task* object = CreateTask(kTaskFlagTaskWork, 1, EmptyFunction);
    object->work->position = {200.0f, 0.0f, 0.0f};
    const PLANE line{{0.0f, 0.0f, 300.0f}, {1.0f, 0.0f, 0.0f}};
    CameraSetObjectLine(object->work, &line);
    // A new stage: the object's work goes with the pool, and the row must not read it.
    CameraTaskWork = nullptr;
    ActCamLayouts[0] = nullptr;
    FreeCamFile(file_);
    file_ = nullptr;
    CameraTest::SetUp();
    Start({CamArea{4}});
    Settle();
    CameraSetMode(56, 0);
    const VECTOR held = Cam()->position;
    Step(3);
    ExpectAt(Cam()->position, held);
}

TEST_F(CameraPointTest, Row66CirclesItsPointAndTurnsWithTheTriggers) {
    const VECTOR centre{0.0f, 0.0f, 0.0f};
    StartWithParams(centre, {0.0f, 25.0f, 0.0f}, 100.0f);
    StepTo({-30.0f, 5.0f, 0.0f});
    CameraSetMode(66, 0);
    // Without the triggers the yaw swings at most 255 a frame until the point lies between the camera
    // and the player.
    for (int i = 0; i < 200; ++i) {
        Step();
        ASSERT_NEAR(Horizontal(CamWork.position, centre), 100.0f, 0.01f) << "frame " << i;
        ASSERT_FLOAT_EQ(CamWork.position.y, 30.0f);
        ExpectAt(CamWork.target, centre);
    }
    ExpectAt(CamWork.position, {100.0f, 30.0f, 0.0f}, 1.0f);

    auto yawOf = [&] { return CameraAtan2(CamWork.position.x - centre.x, CamWork.position.z - centre.z); };
    int32_t yaw = yawOf();
    PlayerPads[0].shoulderLevel2 = 200; // right trigger
    Step();
    EXPECT_NEAR(static_cast<int16_t>(yawOf() - yaw), -255, 2);
    yaw = yawOf();
    PlayerPads[0].shoulderLevel2 = 0;
    PlayerPads[0].shoulderLevel1 = 200; // left trigger
    Step();
    EXPECT_NEAR(static_cast<int16_t>(yawOf() - yaw), 255, 2);
    PlayerPads[0].shoulderLevel1 = 0;
}

TEST_F(CameraPointTest, Row66WithoutAPlayerRestoresThePushedSetting) {
    StartWithParams({0.0f, 0.0f, 0.0f}, {0.0f, 25.0f, 0.0f}, 100.0f);
    CameraSetMode(66, 0);
    Step();
    EXPECT_EQ(CameraGetModeIndex(), 66);
    PlayerTaskWorks[0] = nullptr;
    Step();
    EXPECT_NE(CameraGetModeIndex(), 66);
    EXPECT_EQ(CameraIsPushed(), 0);
    PlayerTaskWorks[0] = Player();
}

TEST_F(CameraPointTest, Row67ViewsTwoPointsFromTwiceTheirDistance) {
    Start({CamArea{4}});
    Settle();
    CameraPoint.a = {0.0f, 0.0f, 0.0f};
    CameraPoint.b = {30.0f, 0.0f, 0.0f};
    CameraSetMode(67, 0);
    const VECTOR mid{15.0f, 0.0f, 0.0f};
    const VECTOR from = Cam()->position;
    Step();
    ExpectAt(CamWork.target, mid);
    EXPECT_NEAR(CameraDistance(CamWork.position, mid), 60.0f, kNear);
    // Along the camera's own direction from the midpoint.
    const VECTOR want{from.x - mid.x, from.y - mid.y, from.z - mid.z};
    const float l = std::sqrt(want.x * want.x + want.y * want.y + want.z * want.z);
    ExpectAt(CamWork.position,
             {mid.x + want.x / l * 60.0f, mid.y + want.y / l * 60.0f, mid.z + want.z / l * 60.0f}, 0.01f);
}

} // namespace
