// Level 3's stage control: the act set-up by character and place, the act changes at the ride's end, the
// hall's door and the hall's exit, the fog and clip tables, the land draw groups and the trees' texture
// cycle, played through the stage harness where the game's own calls matter.
#include "stages/pompell.h"

#include "collision/camera.h"
#include "collision/landtable.h"
#include "content/pompell.h"
#include "content/pompelllayout.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/levelfog.h"
#include "player/kipopartner.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "stageharness.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "stages/mirror.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Drives the level's master task by moving the player or the camera straight to a chosen point and
// reading the game's globals back, instead of steering there. The tests that need a running level
// build a Stage, wait 220 frames, place the player at a trigger point and step, so the master's
// own checks see the position and change mode or act. The draw table test calls the setters with
// no Stage, and the layout test reads written files back as bytes. Act, detail level and camera
// are shared globals, so the tests that overwrite them directly put the old values back.
constexpr int kPompellWait = 220; // the title card and the fade

Task* Master() {
    return GetGameState().levelTask;
}

// Walks the task lists of levels 0 to 8 and identifies a task by its exec function. The null
// result matters as much as a hit: the hall test uses it to show that a task has gone.
Task* FindTaskPompell(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// Reads the pending track from the mode of the delayed music task. With no such task the result is
// -1, so a change of music has to be read soon after it is requested.
int32_t DelayedMusic() {
    const Task* t = FindTaskPompell(DelayedBGMExec);
    return t != nullptr ? t->work->mode : -1;
}

// Only the position changes here; the stage reacts at the next step or at a direct call of its
// check.
void PlacePompell(const VECTOR& p) {
    SetPlayerPosition(0, p.x, p.y, p.z);
}

TEST(PompellStage, Act1ByCharacter0GivesTheEntryOnlyAtTheEntryPlatform) {
    {
        // Each Stage has its own block, so the first is destroyed before the second sets the same
        // globals up again.
        Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kPompellWait);
        ASSERT_NE(Master(), nullptr);
        ASSERT_EQ(Master()->exec, PompellMasterExec);
        EXPECT_EQ(Master()->work->mode, kPompellParkEntry) << "started at the platform";
        EXPECT_EQ(IsRivalRaceSuspended(), 1);
        EXPECT_FLOAT_EQ(LevelFog.farZ, ClipLevel == 0 ? -5675.0f : -4000.0f);
    }
    {
        Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kPompellWait);
        // Set up again away from the platform: the park proper, with the race resumed.
        PlacePompell({0.0f, 0.0f, -600.0f});
        // Suspending the race first makes the later 0 meaningful: it can only come from the set-up
        // resuming it.
        SuspendRivalRace();
        // Returning the master to its set-up mode makes the next frame choose again by the
        // player's position, so the player has to be moved before this.
        Master()->work->mode = kPompellSetup;
        stage.Step(1);
        EXPECT_EQ(Master()->work->mode, kPompellPark);
        EXPECT_EQ(IsRivalRaceSuspended(), 0);
    }
}

TEST(PompellStage, TheEntryEndsAtItsPointAndOnlyCharacter5EntersTheHall) {
    Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kPompellWait);
    ASSERT_EQ(Master()->work->mode, kPompellParkEntry);
    PlacePompell({kPompellEntryEnd.x, kPompellEntryEnd.y, kPompellEntryEnd.z + 50.0f});
    // Called directly so that no frame runs in between and moves the player off the exact distance
    // of 50.
    PompellParkEntryCheck(Master());
    EXPECT_EQ(Master()->work->mode, kPompellParkEntry) << "50 away is not closer than 50";
    PlacePompell(kPompellEntryEnd);
    stage.Step(1);
    EXPECT_EQ(Master()->work->mode, kPompellPark);
    EXPECT_EQ(IsRivalRaceSuspended(), 0);
    // Character 0 at the hall's door stays in the park.
    PlacePompell(kPompellHallDoor);
    stage.Step(3);
    EXPECT_EQ(GetGameState().act, 1);
    EXPECT_EQ(Master()->work->mode, kPompellPark);
}

TEST(PompellStage, TheHallOpensForCharacter5AndClosesAtItsExit) {
    Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kPompellWait);
    ASSERT_EQ(Master()->work->mode, kPompellPark);
    EXPECT_EQ(FindTaskPompell(PompellTextureAnimExec) != nullptr, true);
    PlacePompell(kPompellHallDoor);
    stage.Step(1);
    EXPECT_EQ(GetGameState().act, 2);
    EXPECT_EQ(Master()->work->mode, kPompellMirrorHall);
    EXPECT_EQ(GetMirrorPlaneCount(), kPompellMirrorPlanes);
    EXPECT_EQ(DelayedMusic(), kPompellMusicHall);
    EXPECT_EQ(CountTasksWithExec(PlayerMirrorReflectionExec), 1);
    // The trees' task is looked for two frames after the act change, so it need not vanish in the
    // very frame that changes the act.
    stage.Step(2);
    EXPECT_EQ(FindTaskPompell(PompellTextureAnimExec), nullptr) << "the trees' task leaves with act 1";

    // Brackets the exit's reach to a tenth of a unit: at 36.1 the act stays 2, at 36.0 it returns
    // to 1.
    PlacePompell({kPompellHallExit.x, kPompellHallExit.y, kPompellHallExit.z + 36.1f});
    stage.Step(1);
    EXPECT_EQ(GetGameState().act, 2) << "36.1 from the exit";
    PlacePompell({kPompellHallExit.x, kPompellHallExit.y, kPompellHallExit.z + 36.0f});
    stage.Step(1);
    EXPECT_EQ(GetGameState().act, 1);
    EXPECT_EQ(Master()->work->mode, kPompellPark);
    EXPECT_EQ(GetMirrorPlaneCount(), 0) << "no reflections outside the hall";
    EXPECT_EQ(DelayedMusic(), kPompellMusicPark);

    // Back in: still one reflection task of player 1.
    PlacePompell(kPompellHallDoor);
    stage.Step(1);
    EXPECT_EQ(GetGameState().act, 2);
    EXPECT_EQ(CountTasksWithExec(PlayerMirrorReflectionExec), 1);
}

TEST(PompellStage, TheRideEndsAtItsPointIntoTheParkEntry) {
    Stage stage(StageSetup{.level = kPompellLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kPompellWait);
    ASSERT_EQ(Master()->work->mode, kPompellCartRide);
    // After the long wait the ride's music may still be pending or its task may be gone; any other
    // track fails.
    EXPECT_EQ(DelayedMusic() == kPompellMusicRide || DelayedMusic() == -1, true);
    PlacePompell(kPompellRideEnd);
    stage.Step(1);
    EXPECT_EQ(GetGameState().act, 1);
    EXPECT_EQ(Master()->work->mode, kPompellParkEntry);
    EXPECT_EQ(IsRivalRaceSuspended(), 1);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.z, kPompellEntryStart.z, 1.0f) << "at act 1's start";
    EXPECT_EQ(DelayedMusic(), kPompellMusicPark);
    EXPECT_NE(FindTaskPompell(PompellTextureAnimExec), nullptr);
    // Thirty more frames show that the new act holds and is not changed again from the entry's
    // start.
    stage.Step(30);
    EXPECT_EQ(stage.Last().act, 1);
}

TEST(PompellStage, TheDrawTablesFollowActModeAndDetail) {
    struct Case {
        int16_t act;
        int32_t mode;
        int32_t detail;
        float clipFar, skyFar, skyScale, fogNear, fogFar;
        uint32_t fogColour;
    };
    // A lower detail number sees farther: in act 0 the clip distance is -7000 at detail 0 but
    // -1000 at detail 2, while the sky's stays -8100. In act 2 at detail 2 clip and fog both end
    // at -400.
    const Case kCases[] = {
        {0, 1, 2, -1000.0f, -8100.0f, 1.04f, -4.0f, -2110.0f, 0xFF060606u},
        {0, 1, 0, -7000.0f, -8100.0f, 1.04f, -4.0f, -7000.0f, 0xFF060606u},
        {1, 2, 1, -2600.0f, -13000.0f, 1.0f, -1070.0f, -4000.0f, 0xFFA1A13Cu},
        {1, 3, 2, -2600.0f, -13000.0f, 1.0f, -500.0f, -1500.0f, 0xFF381818u},
        {2, 4, 0, -1050.0f, -7000.0f, 1.0f, -100.0f, -2000.0f, 0xFF672F5Fu},
        {2, 4, 2, -400.0f, -7000.0f, 1.0f, -100.0f, -400.0f, 0xFF000000u},
    };
    const int32_t savedClip = ClipLevel;
    const int16_t savedAct = GetGameState().act;
    for (const Case& c : kCases) {
        // Act and detail are inputs the setters take from globals, so both must be written before
        // the calls.
        GetGameState().act = c.act;
        ClipLevel = c.detail;
        SetPompellActDrawParams();
        SetPompellFogEntry(c.mode);
        EXPECT_FLOAT_EQ(StageViewSettings.clipFar, c.clipFar) << c.act << " " << c.detail;
        EXPECT_FLOAT_EQ(StageViewSettings.skyClipFar, c.skyFar) << c.act;
        EXPECT_FLOAT_EQ(StageViewSettings.skyScale.y, c.skyScale) << c.act;
        EXPECT_FLOAT_EQ(LevelFog.nearZ, c.fogNear) << c.mode << " " << c.detail;
        EXPECT_FLOAT_EQ(LevelFog.farZ, c.fogFar) << c.mode << " " << c.detail;
        EXPECT_EQ(LevelFog.colour, c.fogColour) << c.mode;
        EXPECT_EQ(LevelFog.enabled, 1u);
    }
    ClipLevel = savedClip;
    GetGameState().act = savedAct;
}

TEST(PompellStage, TheLandGroupsFollowTheCamera) {
    struct Case {
        uint8_t mode;
        VECTOR camera;
        uint32_t mask;
    };
    // The masks are sums of group bits. In the park at z -600, raising the camera from 100 to 300
    // adds bit 4, turning 9 into 13; in the entry at height 500, moving from z 500 to 100 adds bit
    // 8, turning 7 into 15.
    const Case kCases[] = {
        {kPompellParkEntry, {0.0f, 900.0f, 1200.0f}, 6}, {kPompellParkEntry, {0.0f, 500.0f, 500.0f}, 7},
        {kPompellParkEntry, {0.0f, 500.0f, 100.0f}, 15}, {kPompellParkEntry, {0.0f, 200.0f, -300.0f}, 9},
        {kPompellPark, {0.0f, 100.0f, -600.0f}, 9},      {kPompellPark, {0.0f, 300.0f, -600.0f}, 13},
        {kPompellPark, {0.0f, 100.0f, 400.0f}, 3},       {kPompellMirrorHall, {0.0f, 0.0f, 300.0f}, 7},
    };
    Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kPompellWait);
    ASSERT_NE(CameraTaskWork, nullptr);
    const VECTOR saved = CameraTaskWork->position;
    // A zeroed local work with only its mode set is passed in, so the running master keeps its own
    // mode. No frame is stepped in the loop, so the camera stays where each case puts it.
    TaskWork master{};
    for (const Case& c : kCases) {
        master.mode = c.mode;
        CameraTaskWork->position = c.camera;
        SetPompellLandGroups(&master);
        EXPECT_EQ(LandGroupMask, c.mask) << int(c.mode) << " at " << c.camera.y << ", " << c.camera.z;
    }
    CameraTaskWork->position = saved;
}

TEST(PompellStage, TheTreesCycleTextures63To76OneAFrame) {
    Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kPompellWait);
    const LandTextureAnim* rows = GetPompellTreeAnim();
    auto texture = [&](int32_t row, int32_t m) {
        // The texture number is taken from the low 16 bits; the upper bits are masked off before
        // comparing.
        return rows[row].object->model->materials[m].texture & 0xFFFF;
    };
    uint32_t previous = texture(0, 0);
    bool wrapped = false;
    // The cycle has 14 textures, so 30 frames at one a frame pass the step from 76 to 63 at least
    // twice, whatever texture it starts on.
    for (int i = 0; i < 30; ++i) {
        stage.Step(1);
        const uint32_t now = texture(0, 0);
        EXPECT_GE(now, 63u);
        EXPECT_LE(now, 76u);
        EXPECT_EQ(texture(0, 2), now);
        EXPECT_EQ(texture(3, 0), now) << "every tree takes it";
        if (now == 63 && previous == 76) wrapped = true;
        previous = now;
    }
    EXPECT_TRUE(wrapped);
}

TEST(PompellStage, TheActLayoutsPlaceEveryBuiltObjectOfThePark) {
    const std::string folder = ::testing::TempDir() + "pompell_layouts";
    ASSERT_TRUE(WritePompellLayouts(folder));
    const ObjectList* list = GetPompellObjectList();
    ASSERT_EQ(list->count, kPompellListEntries);
    std::set<int32_t> placed;
    for (int32_t act = 0; act < kPompellActs; ++act) {
        char name[32];
        std::snprintf(name, sizeof name, "/set03%02dTO.bin", act);
        std::ifstream in(folder + name, std::ios::binary);
        const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_GE(b.size(), 32u) << name;
        // The row count is little-endian and built byte by byte, independent of the host's order.
        // The top byte is made unsigned first, since shifting a large one as int could overflow.
        const uint32_t rows = b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
        // A 32-byte header is followed by 32 bytes a row, so 3 rows make exactly 128 bytes; this
        // check keeps the row reads below in bounds.
        ASSERT_EQ(b.size(), 32u + 32u * rows) << name;
        for (uint32_t r = 0; r < rows; ++r) {
            const int32_t type = b[32 + 32 * r] | b[33 + 32 * r] << 8;
            // Has to stop the test before the type is used as an index into the list.
            ASSERT_LT(type, list->count);
            EXPECT_NE(list->entries[type].loader, nullptr) << "placed without a loader: " << type;
            // The set gathers types over all acts, so repeats collapse and an object needs a place
            // in just one act.
            placed.insert(type);
        }
    }
    // Every ride, door and platform of the park is placed in one of the acts.
    const char* const kParkObjects[] = {"O CATAPULT",    "O COASTER", "O DOOR",  "O DOOR B",
                                        "O DOUBLE DOOR", "O FLOAT",   "O FLYER", "O FOOTHOLD",
                                        "O GO ROUND",    "O PIRATES", "O ROOF",  "O DOOR MIRROR"};
    for (const char* object : kParkObjects) {
        bool found = false;
        for (int32_t type : placed)
            found = found || std::string(list->entries[type].name) == object;
        EXPECT_TRUE(found) << object;
    }
}

} // namespace
