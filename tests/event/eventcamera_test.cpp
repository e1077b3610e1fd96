// The event camera as the camera task runs it: eased moves and turns, the orbit, the track and the
// field of view.
#include "collision/camera.h"
#include "scriptrun.h"

#include <cmath>

using namespace scriptrun;

namespace {

// Runs scripted camera calls against a live camera task and reads the outcome from the shared
// CameraTaskWork. A test hands its script body to Play and then steps it with StepUntilDone;
// EV_Wait inside the body lets the camera run that many frames before the next check. The camera
// work must exist and be placed before a body starts, which is why SetUp runs the task list twice.
struct EventCamera : Script {
    void SetUp() override {
        Script::SetUp();
        CreateCameraTask();
        TaskExecAll(); // publishes its work
        TaskExecAll(); // places it
        ASSERT_NE(CameraTaskWork, nullptr);
    }
    static VECTOR Position() { return CameraTaskWork->position; }
};

TEST_F(EventCamera, ACosineMoveIsHalfwayAtItsMiddleFrameAndAZeroFrameMoveShowsAtOnce) {
    Play([&] {
        EV_CameraStart();
        EV_CameraMove(0, 0, 10.0f, 20.0f, 30.0f);
        EXPECT_EQ(Position().x, 10.0f) << "0 frames: moved in the call";
        EXPECT_EQ(Position().z, 30.0f);
        // Runs from x 10 to x 110 in 30 frames: 60 after 15, still short of the goal after 29, and
        // exactly on it after the 30th.
        EV_CameraMove(1, 30, 110.0f, 20.0f, 30.0f);
        EV_Wait(15);
        EXPECT_NEAR(Position().x, 60.0f, 0.01f);
        EV_Wait(14);
        EXPECT_LT(Position().x, 110.0f);
        EV_Wait(1);
        EXPECT_EQ(Position().x, 110.0f);
        EV_CameraEnd();
    });
    StepUntilDone();
    // The expectations above run inside the script, so a body stuck in a wait would skip them
    // unnoticed without this check.
    EXPECT_TRUE(g_done);
    EXPECT_EQ(EV_CameraOwner(), nullptr);
}

TEST_F(EventCamera, TurnsGoTheShortWayAndOrbitAnglesDoNotWrap) {
    Play([&] {
        EV_CameraStart();
        EV_CameraTurn(0, 0, 0, 0xF000, 0);
        // From 0xF000 to 0x1000 is 0x2000 forward through 0 but 0xE000 back through 0x8000, so the
        // middle of the two frames tells the directions apart. The masks below drop whole turns
        // from the stored angle.
        EV_CameraTurn(0, 2, 0, 0x1000, 0);
        EV_Wait(1);
        EXPECT_EQ(CameraTaskWork->angle.y & 0xFFFF, 0) << "through 0, not through 0x8000";
        EV_Wait(1);
        EXPECT_EQ(CameraTaskWork->angle.y & 0xFFFF, 0x1000);

        TaskHandle slot;
        EV_CreateObject(&slot, 0.0f, 0.0f, 0.0f, 0, 0, 0);
        // The end angle 0x18000 must stay unreduced: taken as 0x8000, the first of the four frames
        // would stand at 0x2000 instead of 0x6000.
        EV_CameraOrbit(0, 4, EV_ObjectOf(&slot), 5.0f, 0, 0, 0, 100.0f, 0, 0x18000, 0, 100.0f);
        EV_Wait(1);
        // A quarter of one and a half turns: 0x6000.
        VECTOR expected{0.0f, 0.0f, 100.0f};
        CameraTurn(&expected, "ZXY", 0, 0, 0x6000);
        EXPECT_NEAR(Position().x, expected.x, 0.01f);
        EXPECT_NEAR(Position().z, expected.z, 0.01f);
        EXPECT_NEAR(Position().y, 5.0f, 0.01f) << "the height above the entity";
        EV_Wait(3);
        EXPECT_NEAR(Position().z, -100.0f, 0.01f) << "ends half a turn round";
        EV_CameraFollowOff();
        EV_FreeObject(&slot);
        EV_CameraEnd();
    });
    StepUntilDone();
    EXPECT_TRUE(g_done);
}

TEST_F(EventCamera, ATrackStopsOnItsLastGoalAndTheFieldOfViewEases) {
    static EventCameraTrackEntry entries[10] = {};
    for (int32_t i = 0; i < 10; ++i)
        entries[i] = {0, 0, 0, 0, 10.0f * static_cast<float>(i), 0.0f, 0.0f};
    static const EventCameraTrack track{0, 10.0f, entries};
    Play([&] {
        EV_CameraStart();
        EV_CameraPlayTrack(&track, 0.5f);
        // At half an entry a frame, starting on entry 0, 18 frames give 17 advances: 8.5, or x 85.
        // The next advance would reach entry 9, the last, so the track stays here.
        EV_Wait(18);
        EXPECT_NEAR(Position().x, 85.0f, 0.01f) << "halfway between entries 8 and 9";
        EV_Wait(10);
        EXPECT_NEAR(Position().x, 85.0f, 0.01f) << "and stays there";

        EV_CameraPerspective(0, 0, 0x2000);
        EXPECT_EQ(CameraGetViewAngle(), 0x2000) << "0 frames: applied in the call";
        EV_CameraPerspective(0, 1, 0x3000);
        EXPECT_EQ(CameraGetViewAngle(), 0x2000);
        EV_Wait(1);
        EXPECT_EQ(CameraGetViewAngle(), 0x3000) << "1 frame: on the next camera frame";
        EV_CameraEnd();
    });
    StepUntilDone();
    EXPECT_TRUE(g_done);
}

TEST_F(EventCamera, AnAimKeepsTrackingAWalkingEntityAfterItsTurn) {
    Play([&] {
        EV_CameraStart();
        EV_CameraMove(0, 0, 0.0f, 0.0f, 0.0f);
        TaskHandle slot;
        TaskWork* w = EV_CreateObject(&slot, 0.0f, 0.0f, -50.0f, 0, 0, 0);
        EV_CameraAimEntity(0, 20, EV_ObjectOf(&slot), 0.0f, 0.0f, 0.0f, 0);
        EV_Wait(20);
        const int32_t first = CameraTaskWork->angle.y;
        // The 20-frame turn is over by now, so a new angle can come only from the aim still
        // following the entity.
        w->position.x = 50.0f;
        EV_Wait(1);
        EXPECT_EQ(CameraTaskWork->angle.y, CameraAtan2(-50.0f, 50.0f));
        EXPECT_NE(CameraTaskWork->angle.y, first);
        EV_FreeObject(&slot);
        EV_Wait(1);
        EXPECT_EQ(CameraTaskWork->angle.y, CameraAtan2(-50.0f, 50.0f)) << "a dead entity leaves the goal";
        EV_CameraEnd();
    });
    StepUntilDone();
    EXPECT_TRUE(g_done);
}

} // namespace
