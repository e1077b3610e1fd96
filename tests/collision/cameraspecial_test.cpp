// The special camera rows and the flight and rail cameras, run through the camera task's exec pass: the
// flight cameras' hand-over on landing, the rail camera's restart on a new path, the recorded path
// player, the replay approach, the look-around and first-person limits, the preset camera's states and
// the boss camera's placement.
#include "camerafixture.h"

#include "bosses/bossstate.h"
#include "collision/camerainstalled.h"
#include "collision/cameraspecial.h"
#include "content/camerapaths.h"
#include "objects/pathsample.h"
#include "soundqueue.h"

#include <array>
#include <cmath>

namespace {

// Ten points along z, 10 apart, from z0.
struct LinePath {
    std::array<PathPoint, 10> points{};
    PathRecord record{};
    explicit LinePath(float z0) {
        // The third member is the length to the next point, so the last point, with no successor,
        // gets 0. With z0 = 40 the points run from z 40 to z 130.
        for (size_t i = 0; i < points.size(); ++i)
            points[i] = {0, 0, i + 1 < points.size() ? 10.0f : 0.0f, {0.0f, 0.0f, z0 + 10.0f * i}};
        // The total length, 90, is nine stretches of 10 and has to change with the point count or
        // spacing. The record points into this object's own array, so a copied LinePath would
        // still refer to the array of the one it was copied from.
        record = {0, 0, static_cast<uint16_t>(points.size()), 90.0f, points.data(), nullptr};
    }
};

// Each test starts from a follow camera that has settled in a single area, so any pushed level or
// pose it then sees comes from its own calls.
class SpecialCameraTest : public CameraTest {
  protected:
    // The base set-up has to run first, because Start and Settle run the camera on it. The sound
    // queue and CameraPoint are globals, cleared so that a sound or an angle left by an earlier
    // test cannot meet a check here.
    void SetUp() override {
        CameraTest::SetUp();
        ResetSoundQueue();
        CameraPoint = CameraPointRecord{};
        Start({CamArea{4}});
        Settle();
    }
    // BossState outlives the test and would keep pointing at the work of a task created in it. The
    // two restores take back levels that a test leaves pushed, as the preset camera's test does,
    // before the base class tears down.
    void TearDown() override {
        BossState.trackedBoss = nullptr;
        CameraRestoreLocked();
        CameraRestore();
        CameraTest::TearDown();
    }
};

TEST_F(SpecialCameraTest, AFlightCameraHandsOverToTheNearFollowWhenThePlayerLands) {
    // Only the ground flag separates flight from landing here. It stays off for the five path
    // frames and is then set alone, so the hand-over can have no other cause.
    Player()->flags = 0; // in the air
    Player()->angle.y = 0x8000;
    CameraSetFunc(CameraFuncFlightA, 0, kCameraPoseLookAt);
    const PathRecord* path = GetFlightCameraPath(0);
    ASSERT_NE(path, nullptr);
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        // Frame n stands at the sum of the lengths of points 1 to n; on this even path that is within a
        // hundredth of point n.
        EXPECT_LT(CameraDistance(Cam()->position, path->points[frame].position), 1e-2f) << frame;
    }
    Player()->flags = kTaskWorkOnGround;
    Step();
    EXPECT_TRUE(CameraIsPushed());
    EXPECT_EQ(Camera.setting.mode, CamModeNearFollow);
    // Restored first, then pushed again: the pushed level saved the setting from before the flight.
    EXPECT_EQ(Camera.slots[2].modeRow, 4);
}

TEST_F(SpecialCameraTest, TheRailCameraRestartsWhenItsOwnerSwapsThePath) {
    // The first rail covers z 0 to 90, the second z 40 to 130. A player at z 85 is 5 short of the
    // first one's end but halfway along the second, 45 from either end, so the near-end bit must
    // change although the player stands still.
    const LinePath first(0.0f), second(40.0f);
    CameraRailRecord& rail = CameraRailRecords[1];
    rail.path = &first.record;
    StepTo({0.0f, 0.0f, 85.0f});
    CameraSetRailRecord(&rail);
    CameraSetFunc(CameraFuncRail, 0, kCameraPoseNone);
    Step(20);
    EXPECT_NE(CameraRailStatus() & CameraRailNearEnd, 0) << "the player stands by the first rail's end";
    // Neither the record nor the mode is set again. The camera itself has to notice that the path
    // pointer differs from the one it started on.
    rail.path = &second.record;
    Step();
    EXPECT_EQ(CameraRailStatus() & CameraRailNearEnd, 0) << "a new start on the second rail's middle";
    // The rail record is global while both paths are locals of this test, so the pointer must not
    // stay behind after they are gone.
    rail.path = nullptr;
}

TEST_F(SpecialCameraTest, RecordedPathsPlayOnlyWhereTheLevelHasThem) {
    CameraSetMode(CameraRowPathPlayer, 0);
    Step();
    EXPECT_FALSE(CameraIsPushed()) << "level 1 has no recorded path";

    GetGameState().level = 2;
    const CameraRecordedPathList* list = GetRecordedCameraPaths(2, 0);
    ASSERT_NE(list, nullptr);
    CameraSetMode(CameraRowPathPlayer, 0);
    Step(3);
    EXPECT_TRUE(CameraIsPushed());
    // The key number equals the steps taken since the mode was set: three steps, key 3.
    const CameraPathKey& key = list->paths[0].keys[3];
    EXPECT_LT(CameraDistance(Cam()->position, key.position), 1e-3f);
    // The cast drops everything above 16 bits, so angles that differ by whole turns compare equal:
    // 0x18000 and 0x8000 both become -32768.
    EXPECT_EQ(static_cast<int16_t>(Cam()->angle.y), key.angleY);
}

TEST_F(SpecialCameraTest, TheReplayRowsHandOverByRowNumber) {
    struct Case {
        // Rows 70 to 72 go to the row 65 below their own, while 69 goes to row 4 and is the one
        // that also brings an adjust number, 23.
        int32_t row, next, adjust;
    } cases[] = {{70, 5, 0}, {71, 6, 0}, {72, 7, 0}, {69, 4, 23}};
    for (const Case& c : cases) {
        CameraSetMode(c.row, 0);
        const VECTOR before = Cam()->position;
        Step();
        EXPECT_EQ(Cam()->position.x, before.x) << "row " << c.row << ": the first frame stands still";
        EXPECT_EQ(Cam()->position.z, before.z) << "row " << c.row;
        // The count starts at 1 because the still frame above belongs to the replay. The bound of
        // 200 makes a row that never hands over fail the checks below instead of looping for ever.
        int frames = 1;
        while (CameraGetModeIndex() == c.row && frames < 200) {
            Step();
            ++frames;
        }
        EXPECT_EQ(CameraGetModeIndex(), c.next) << "row " << c.row;
        EXPECT_EQ(CameraGetAdjust(), c.adjust) << "row " << c.row;
        EXPECT_LE(frames, 90) << "row " << c.row;
        // The mode is taken back and 30 frames pass before the next row, so that the cases do not
        // pile up on each other.
        CameraRestore();
        Step(30);
    }
}

TEST_F(SpecialCameraTest, TheReplayEndsAfterNinetyFramesWhenThePastLiesFarAway) {
    StepTo({0.0f, 0.0f, 2000.0f});
    // The history is filled while the player stands at z 2000, and the player then jumps to 0. The
    // approach cannot cover that distance in time, so the frame limit ends it, at exactly 90 and
    // not merely by then.
    CameraHistoryInit();
    StepTo({0.0f, 0.0f, 0.0f});
    CameraSetMode(70, 0);
    int frames = 0;
    while (CameraGetModeIndex() == 70 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 90);
    EXPECT_EQ(CameraGetModeIndex(), 5);
}

TEST_F(SpecialCameraTest, TheLookAroundPitchAndTheFirstPersonTurnStayWithinTheirLimits) {
    CameraSetModeLocked(CameraRowLookAround, 0);
    PlayerPads[0].stick2Y = 127;
    Step(60);
    EXPECT_EQ(CameraGetModeIndex(), CameraRowLookAround);
    EXPECT_EQ(Cam()->angle.x, 16201);
    PlayerPads[0].stick2Y = -127;
    // Twice the frames of the first push, since the pitch now crosses the whole range from 16201
    // to -16201.
    Step(120);
    EXPECT_EQ(Cam()->angle.x, -16201);
    // A stick left over would go on steering in the next mode, and the locked level needs its own
    // restore call.
    PlayerPads[0] = PadRecord{};
    CameraRestoreLocked();

    // The turn is limited to 0x2000 on either side of the point's angle, with half a turn added:
    // 0x7000 with the stick at 127 and 0xB000 at -127.
    CameraPoint.angles = {0, 0x1000, 0};
    CameraSetMode(65, 0);
    PlayerPads[0].stickX = 127;
    // The sound is checked after one frame, while the angle is still moving; the 40 frames that
    // follow take it to its limit.
    Step();
    EXPECT_EQ(IsSEActive(197, nullptr), 1) << "the turn sounds while it changes";
    Step(40);
    EXPECT_EQ(Cam()->angle.y, 0x1000 - 0x2000 + 0x8000);
    PlayerPads[0].stickX = -127;
    Step(80);
    EXPECT_EQ(Cam()->angle.y, 0x1000 + 0x2000 + 0x8000);
}

TEST_F(SpecialCameraTest, ThePresetCameraStepsDownFromStateZeroToStateOneOnTheNextFrame) {
    CameraSetMode(49, 0);
    Step();
    EXPECT_EQ(CamWork.state, 1);
    // A press lasts one frame. It is cleared again so that a bare Step() afterwards runs with no
    // button down.
    auto press = [this](uint32_t button) {
        PlayerPads[0].pressed = button;
        Step();
        PlayerPads[0].pressed = 0;
    };
    press(0x20);
    EXPECT_EQ(CamWork.state, 0);
    // Stepping down from 0 takes a further frame without a button before state 1 is reached, hence
    // the extra Step() here. From 1, two presses of 0x10 pass through 2 and wrap to 0.
    press(0x20);
    Step();
    EXPECT_EQ(CamWork.state, 1);
    press(0x10);
    press(0x10);
    EXPECT_EQ(CamWork.state, 0) << "2 steps up to 0";
}

TEST_F(SpecialCameraTest, TheBossCameraPlacesItselfOnlyWhileItsSubStateIsZero) {
    Task* boss = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
    boss->work->position = {0.0f, 0.0f, -100.0f};

    CamWork.subState = 0;
    CameraSetMode(50, 0);
    const VECTOR held = Cam()->position;
    Step();
    EXPECT_LT(CameraDistance(Cam()->position, held), 1e-4f) << "no boss: the pose holds";
    BossState.trackedBoss = boss->work;
    // Zero asks for a fresh placement, and the camera answers by setting 1. With the boss at z
    // -100 it stands at z 30, on the other side of the origin, 15 up.
    CamWork.subState = 0;
    Step();
    EXPECT_EQ(CamWork.subState, 1);
    EXPECT_NEAR(Cam()->position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(Cam()->position.y, 15.0f, 1e-4f);
    EXPECT_NEAR(Cam()->position.z, 30.0f, 1e-4f);
    // The player moves 3 along x each frame, more than the 2.5 the camera may follow on that axis,
    // so the limit is really reached. The small extra allows for rounding.
    for (int i = 0; i < 30; ++i) {
        const VECTOR before = Cam()->position;
        StepTo({i * 3.0f, 0.0f, 0.0f});
        EXPECT_LE(std::fabs(Cam()->position.x - before.x), 2.5f + 1e-4f) << i;
        EXPECT_LE(std::fabs(Cam()->position.y - before.y), 1.5f + 1e-4f) << i;
        EXPECT_LE(std::fabs(Cam()->position.z - before.z), 2.5f + 1e-4f) << i;
    }
    // Still 1, so the camera followed all the way without placing itself anew.
    EXPECT_EQ(CamWork.subState, 1);
}

} // namespace
