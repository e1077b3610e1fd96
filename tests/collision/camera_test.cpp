// The camera task: setting levels and save slots, the hold of an object, the quiet frames of the adjust,
// the position ring, the area rules, the free camera and the follow camera, run through the exec pass.
#include "camerafixture.h"

#include "angleutil.h"
#include "collision/cameraareas.h"
#include "player/player.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Distance in the ground plane; height is left out.
float Horizontal(const VECTOR& a, const VECTOR& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
}

TEST_F(CameraTest, ASecondPushReplacesTheFirstAndOneRestoreReturns) {
    Start({CamArea{4}});
    Settle();
    CameraSetMode(16, 3);
    // The second push replaces the mode but keeps what the first one saved. A single restore
    // therefore goes straight back to level 0 and row 4, not to row 16.
    CameraSetMode(42, 1);
    EXPECT_EQ(Camera.setting.level, 2);
    EXPECT_EQ(CameraGetModeIndex(), 42);
    CameraRestore();
    EXPECT_EQ(Camera.setting.level, 0);
    EXPECT_EQ(Camera.setting.area, 0);
    EXPECT_EQ(CameraGetModeIndex(), 4);
    CameraRestore(); // not pushed: nothing changes
    EXPECT_EQ(CameraGetModeIndex(), 4);
}

TEST_F(CameraTest, TheStartAreaIsEnteredWhenTheCameraIsFirstPlaced) {
    Start({CamArea{4}, Sphere(17, {1000, 0, 0}, 50.0f), Sphere(18, {-1000, 0, 0}, 50.0f)});
    // Both spheres lie 1000 units from the origin, so area 2 is reached through the start area and
    // not through the player's position.
    CameraSetStartArea(2);
    Step(2);
    EXPECT_EQ(Camera.setting.area, 2);
    EXPECT_EQ(CameraGetModeIndex(), 18);
    EXPECT_EQ(Camera.startArea, -1) << "once only";
}

TEST_F(CameraTest, PushesAreRefusedAboveTheirLevel) {
    Start({CamArea{4}, Sphere(17, {0, 0, 0}, 50.0f)});
    Step(3);
    ASSERT_EQ(Camera.setting.level, 1); // the player stands in the level-1 sphere
    CameraSetMode(16, 0);
    // The push must remember the level it came from, 1 here, or the restore would drop to the base
    // level while the player is still in the sphere.
    EXPECT_EQ(Camera.slots[2].previousLevel, 1);
    CameraRestore();
    EXPECT_EQ(Camera.setting.level, 1);
    EXPECT_EQ(Camera.setting.area, 1);

    struct Case {
        int8_t level;
        bool pushTaken, lockedTaken;
    } cases[] = {{3, false, true}, {4, false, true}, {5, false, false}};
    for (const Case& c : cases) {
        Camera.setting.level = c.level;
        // The row is put back to 4 before each call, so a refused call shows as an unchanged row.
        // Level 3 refuses the plain push but takes the locked one, and level 5 refuses both.
        Camera.setting.modeRow = 4;
        CameraSetMode(16, 0);
        EXPECT_EQ(CameraGetModeIndex() == 16, c.pushTaken) << "level " << int{c.level};
        Camera.setting.modeRow = 4;
        CameraSetModeLocked(18, 0);
        EXPECT_EQ(CameraGetModeIndex() == 18, c.lockedTaken) << "level " << int{c.level};
    }
}

TEST_F(CameraTest, AnObjectThatStopsHoldingIsRestoredOnTheSecondFrame) {
    Start({CamArea{4}});
    Settle();
    for (int i = 0; i < 3; ++i) {
        Step();
        // The first call of a frame renews the hold and returns 0; a repeat in the same frame
        // returns 1.
        EXPECT_EQ(CameraHoldForObject(nullptr, 0.0f), 0);
        EXPECT_EQ(CameraHoldForObject(nullptr, 0.0f), 1); // renewed already this frame
    }
    Step();
    // The last call was made after the camera's exec of its frame; the next exec still holds.
    EXPECT_TRUE(CameraIsPushed());
    Step();
    EXPECT_FALSE(CameraIsPushed());
    EXPECT_EQ(CameraGetModeIndex(), 4);
}

TEST_F(CameraTest, NoAdjustRunsInTheFirstSixtyFramesAfterPlacement) {
    Start({CamArea{4}});
    Step(2);
    // The adjust is requested early, but its own frame counter must stay at 0 until the camera's
    // frame count has passed 60.
    CameraSetAdjust(CameraAdjustBlend120);
    while (CameraGetFrameCount() <= 60) {
        EXPECT_EQ(Camera.adjustWork.frames, 0u) << CameraGetFrameCount();
        Step();
    }
    Step(3);
    EXPECT_GT(Camera.adjustWork.frames, 0u);
}

TEST_F(CameraTest, TheRingRecordsOnlyMovesOfMoreThanOne) {
    Start({CamArea{4}});
    Step(2);
    const int32_t index = Camera.ringIndex;
    // The five moves add up to 0.95, so even the distance from the last recorded position stays
    // under 1 and the index does not move. The step to 3 exceeds it and is recorded.
    for (int i = 1; i <= 5; ++i)
        StepTo({0.0f, 0.0f, 0.19f * static_cast<float>(i)});
    EXPECT_EQ(Camera.ringIndex, index);
    StepTo({0.0f, 0.0f, 3.0f});
    EXPECT_EQ(Camera.ringIndex, index + 1);
    EXPECT_FLOAT_EQ(CameraHistoryGet(1)->z, 3.0f);
}

// A gate across z = 0 at the origin: the player's positions one and two frames back decide.
TEST_F(CameraTest, AGateCountsOnlyWhenTheLastTwoPositionsLieOnDifferentSides) {
    CamArea gate{8, 1, 0, 1, {0, 0, 0}, 20.0f, 20.0f};
    struct Case {
        float older, newer;
        bool entered;
    } cases[] = {{-3.0f, -1.0f, false},
                 {1.0f, 3.0f, false},
                 {-1.0f, 1.0f, true},
                 {-2.0f, 0.0f, true},
                 {2.0f, -2.0f, true}};
    for (const Case& c : cases) {
        Player()->position = {0.0f, 0.0f, c.older};
        // The whole history is filled with the starting position; an older one from the case
        // before could look like a crossing of the gate.
        FillPlayerHistory(0, &Player()->position, &Player()->angle);
        Start({CamArea{4}, gate});
        Step(3);
        ASSERT_EQ(Camera.setting.area, 0);
        StepTo({0.0f, 0.0f, c.newer});
        StepTo({0.0f, 0.0f, c.newer}); // the test reads one and two frames back
        // A position exactly on the gate counts as crossed when coming from -2, so a player who
        // stops on the line has entered.
        EXPECT_EQ(Camera.setting.area == 1, c.entered) << c.older << " -> " << c.newer;
        // Each case starts with a file of its own, so the last one is freed here, and the pointer
        // is cleared to leave no freed address behind.
        FreeCamFile(file_);
        file_ = nullptr;
    }
}

TEST_F(CameraTest, OfTwoOverlappingAreasTheHigherPriorityWinsOnlyOnEntry) {
    // A (priority 1) around x = -30 and B (priority 5) around x = 30 overlap around x = 0.
    const CamArea a = Sphere(17, {-30, 0, 0}, 40.0f, 1);
    // A spans x -70 to 10 and B spans -10 to 70, so both contain x 0 while -40 lies in A alone and
    // 40 in B alone.
    const CamArea b = Sphere(13, {30, 0, 0}, 40.0f, 5);
    Player()->position = {-40.0f, 0.0f, 0.0f};
    Start({CamArea{4}, a, b});
    Step(3);
    EXPECT_EQ(Camera.setting.area, 1);
    StepTo({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Camera.setting.area, 2) << "entering the higher priority takes over";
    FreeCamFile(file_);

    Player()->position = {40.0f, 0.0f, 0.0f};
    Start({CamArea{4}, a, b});
    Step(3);
    EXPECT_EQ(Camera.setting.area, 2);
    StepTo({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Camera.setting.area, 2) << "the lower priority does not";
}

TEST_F(CameraTest, LeavingWithBothPrioritiesHighUsesAdjustZero) {
    struct Case {
        int8_t priority;
        int32_t adjustAfter;
    } cases[] = {{10, 0}, {9, 3}};
    for (const Case& c : cases) {
        // The base area and the sphere share the priority and both ask for adjust 3. At 10 the
        // change back uses adjust 0, at 9 the requested 3 stays.
        CamArea base{4, c.priority, 3};
        Player()->position = {0.0f, 0.0f, 0.0f};
        Start({base, Sphere(17, {0, 0, 0}, 20.0f, c.priority, 3)});
        Step(3);
        ASSERT_EQ(Camera.setting.area, 1);
        StepTo({0.0f, 0.0f, 100.0f});
        EXPECT_EQ(Camera.setting.area, 0);
        EXPECT_EQ(CameraGetAdjust(), c.adjustAfter) << "priority " << int{c.priority};
        FreeCamFile(file_);
        file_ = nullptr;
    }
}

TEST_F(CameraTest, EntriesOutsideTheTablesAreInert) {
    CamArea badRow = Sphere(99, {0, 0, 0}, 50.0f, 5);
    CamArea badAdjust = Sphere(17, {0, 0, 0}, 50.0f, 5, 40);
    CamArea badShape = Sphere(17, {0, 0, 0}, 50.0f, 5);
    badShape.shape = 7;
    // The spheres contain the origin and have priority 5, so a usable one would win; each has one
    // value outside its table. The default area's row is bad as well, which leads to the default
    // mode row.
    Start({CamArea{-3}, badRow, badAdjust, badShape});
    Settle();
    EXPECT_EQ(Camera.setting.area, 0);
    EXPECT_EQ(CameraGetModeIndex(), kCameraDefaultModeRow) << "a bad default row follows";
    EXPECT_NE(Cam(), nullptr);
}

TEST_F(CameraTest, TheFollowCameraKeepsItsDistances) {
    Start({CamArea{4}});
    Settle();
    // Too far away, too close, almost straight overhead, and far to the side: one step must bring
    // each start back into the limits.
    const VECTOR starts[] = {{0, 5, 300}, {0, 2, 4}, {2, 40, 3}, {-200, 0, -10}};
    for (const VECTOR& s : starts) {
        CameraTaskWork->position = s;
        Step();
        const VECTOR& c = Cam()->position;
        const float d = CameraDistance(c, Player()->position);
        EXPECT_GE(d, 20.0f - 1e-3f) << s.x << " " << s.y << " " << s.z;
        EXPECT_LE(d, 90.0f + 1e-3f) << s.x << " " << s.y << " " << s.z;
        // The horizontal minimum of 30 is checked when the camera is above the player, where
        // distance alone would let it hang over the player's head.
        if (c.y > Player()->position.y) {
            EXPECT_GE(Horizontal(c, Player()->position), 30.0f - 1e-3f);
        }
    }
}

TEST_F(CameraTest, TheFreeCameraPitchStaysInItsBand) {
    Start({CamArea{4}});
    SetCameraOptionFlag(1);
    Step(2 + 61); // the free camera's start-up delay counts while the option is on
    struct Case {
        int16_t stickY;
    } cases[] = {{127}, {-128}};
    for (const Case& c : cases) {
        // Full deflection both ways for 200 frames pushes the pitch against each end of its band.
        PlayerPads[0].stick2Y = c.stickY;
        for (int i = 0; i < 200; ++i) {
            Step();
            ASSERT_TRUE(Camera.flags & CameraFlagFreeRan);
            // The free camera aims 10.5 units above the player's position, so angles are measured
            // from that point.
            const VECTOR look{Player()->position.x, Player()->position.y + 10.5f, Player()->position.z};
            const VECTOR& p = Cam()->position;
            const float h = Horizontal(p, look);
            const int32_t elevation = CameraAtan2(p.y - look.y, h);
            // The margin of 8 angle units takes up rounding in the conversion from position to
            // angle.
            ASSERT_GE(elevation, 0x201 - 8) << i;
            ASSERT_LE(elevation, 0x2fff + 8) << i;
        }
    }
}

TEST_F(CameraTest, TheFreeCameraNeverRunsOnRow75OrAnInstalledFunction) {
    Start({CamArea{4}});
    SetCameraOptionFlag(1);
    Step(2 + 61);
    EXPECT_TRUE(Camera.flags & CameraFlagFreeRan);
    CameraSetMode(CameraRowPathPlayer, 0);
    Step();
    EXPECT_FALSE(Camera.flags & CameraFlagFreeRan);
    // The pushed row goes first, so the next check fails only because of the installed function.
    CameraRestore();
    CameraSetFunc(CamModeEmpty, 0, kCameraPoseLookAt);
    Step();
    EXPECT_FALSE(Camera.flags & CameraFlagFreeRan);
}

TEST_F(CameraTest, ASuspendedFreeCameraStaysOffSixtyFramesAndRestartsFromThePose) {
    Start({CamArea{4}});
    SetCameraOptionFlag(1);
    Step(2 + 61 + 5);
    ASSERT_TRUE(Camera.flags & CameraFlagFreeRan);
    CameraSuspendFree();
    for (int i = 0; i < 60; ++i) {
        Step();
        EXPECT_FALSE(Camera.flags & CameraFlagFreeRan) << i;
    }
    const VECTOR look{Player()->position.x, Player()->position.y + 10.5f, Player()->position.z};
    // `c` refers to the live camera position. Yaw and pitch are taken before the next step and
    // keep the old direction, while the same expressions after the step read the new one.
    const VECTOR& c = Cam()->position;
    const int32_t yaw = CameraAtan2(c.x - look.x, c.z - look.z);
    const int32_t pitch = CameraAtan2(c.y - look.y, Horizontal(c, look));
    Step();
    EXPECT_TRUE(Camera.flags & CameraFlagFreeRan);
    // The restart keeps the direction on screen and walks out from there.
    EXPECT_LT(DiffAngleAbs(yaw, CameraAtan2(c.x - look.x, c.z - look.z)), 200);
    // The old pitch is clamped first, because the free camera holds its own pitch to this band and
    // cannot keep an angle outside it.
    EXPECT_LT(DiffAngleAbs(std::clamp(pitch, 0x201, 0x2fff), CameraAtan2(c.y - look.y, Horizontal(c, look))),
              200);
}

TEST_F(CameraTest, Adjust26SweepsByItselfForThirtyThousandFrames) {
    Start({CamArea{4}});
    Settle();
    EXPECT_EQ(CameraAdjustSkipsFollow(CameraAdjustHandOver), 1);
    EXPECT_EQ(CameraAdjustSkipsFollow(4), 0);
    CameraSetAdjust(CameraAdjustHandOver);
    Step();
    // The counter is set close to the end to skip the long wait. The next step reaches 30000 with
    // the adjust still on, and the one after it ends the blend.
    Camera.adjustWork.frames = 29999;
    Step();
    EXPECT_EQ(CameraGetAdjust(), CameraAdjustHandOver);
    Step();
    EXPECT_EQ(CameraGetAdjust(), CameraAdjustNone) << "the blend ended at 30000 frames";
}

TEST_F(CameraTest, WhenATimedBlendEndsTheNextFrameRunsAdjustZeroOr11OnRow76) {
    Start({CamArea{4}});
    Settle();
    CameraSetAdjust(6);
    // Enough steps for the blend to run out and for the following frame to choose its successor,
    // which depends on the current row.
    Step(62);
    EXPECT_EQ(CameraGetAdjust(), CameraAdjustNone);
    CameraForceMode(CameraRowShoulder);
    CameraSetAdjust(6);
    Step(62);
    EXPECT_EQ(CameraGetAdjust(), CameraAdjustShoulderBlend);
}

TEST_F(CameraTest, TheViewFollowsTheCameraTask) {
    Start({CamArea{4}});
    Settle();
    const ViewCamera* view = GetCurrentViewCamera();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->position.x, Cam()->position.x);
    EXPECT_FLOAT_EQ(view->position.z, Cam()->position.z);
    // The camera looks at the player: the view direction points from the camera toward it.
    const VECTOR to{Player()->position.x - view->position.x, 0.0f, Player()->position.z - view->position.z};
    // The product of the two directions is positive when they lie less than 90 degrees apart, so
    // this checks the side the camera faces and not an exact aim.
    EXPECT_GT(to.x * view->direction.x + to.z * view->direction.z, 0.0f);
    EXPECT_EQ(view->fov, kCameraViewAngleDefault);
}

TEST_F(CameraTest, Rows28To30HoldTheViewAngleAt70Degrees) {
    Start({CamArea{4}});
    Settle();
    CameraSetMode(28, 0);
    CameraSetViewAngle(5000);
    EXPECT_EQ(CameraGetViewAngle(), kCameraViewAngleDefault);
    CameraRestore();
    CameraSetViewAngle(5000);
    EXPECT_EQ(CameraGetViewAngle(), 5000);
    CameraSetMode(29, 3); // with an adjust the angle moves back by 18 a call
    CameraSetViewAngle(9000);
    // The requested 9000 is ignored on this row: the angle moves by 18 from 5000 toward the
    // default. The step below adds 18 more.
    EXPECT_EQ(CameraGetViewAngle(), 5018);
    Step();
    EXPECT_EQ(CameraGetViewAngle(), 5036) << "the row itself keeps pulling it";
}

TEST_F(CameraTest, ASettingWithoutAnAreaTakesItsParametersFromTheFileHeader) {
    // Header bytes 32 to 63 in an entry's layout: a, b, second point (the target), first point.
    uint8_t header[32] = {};
    const float target[3] = {0.0f, 5.0f, 0.0f}, position[3] = {40.0f, 25.0f, -60.0f};
    // The array stands for header bytes 32 to 63, so offset 4 is byte 36 and offset 16 is byte 48;
    // each point takes 12 bytes.
    std::memcpy(header + 4, target, sizeof target);
    std::memcpy(header + 16, position, sizeof position);
    Start({CamArea{4}, Sphere(16, {0, 0, 0}, 30.0f)}, header);
    Settle();
    ASSERT_EQ(Camera.setting.area, 1); // an area's setting takes its own parameters
    StepTo({200.0f, 0.0f, 0.0f});      // a base-level area is kept after the player left it
    // Forcing a mode drops the area, so the row can no longer use the sphere's parameters and
    // reads the header's.
    CameraForceMode(28);
    Step();
    EXPECT_EQ(Camera.setting.area, kCameraAreaNone);
    EXPECT_FLOAT_EQ(Cam()->position.x, 40.0f);
    EXPECT_FLOAT_EQ(Cam()->position.y, 25.0f);
    EXPECT_FLOAT_EQ(Cam()->position.z, -60.0f);
}

TEST_F(CameraTest, Row73WithoutItsPointerOrbitsPlayer1) {
    // Away from the origin, so an orbit round a zero target could not pass for one round the
    // player.
    Player()->position = {100.0f, 0.0f, 100.0f};
    Start({CamArea{4}});
    Settle();
    Camera.setting.level = 5;
    CameraForceMode(CameraRowFourthPad);
    // Set after the mode is forced, so that the forced row cannot overwrite it.
    Camera.setting.poseKind = kCameraPoseOrbit;
    Step(3);
    EXPECT_FLOAT_EQ(CamWork.target.x, Player()->position.x);
    EXPECT_FLOAT_EQ(CamWork.target.z, Player()->position.z);
    EXPECT_NEAR(CameraDistance(Cam()->position, Player()->position), CamWork.distance, 0.5f);
}

} // namespace
