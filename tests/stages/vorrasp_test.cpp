// Level 6's control: the draw rows per act and detail level, act 2's roll and the tilt clamps, the fall
// past the floor's end, the cloud-wave field's surface, and the music of the act set-ups.
#include "stages/vorrasp.h"

#include "collision/gravity.h"
#include "content/vorrasp.h"
#include "gamestate.h"
#include "lib3d/levelfog.h"
#include "music.h"
#include "player/playertables.h"
#include "player/supporttasks.h"
#include "stageharness.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "stages/vorraspcollapse.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Stage tests step these frames before they read the level task, the music or the cloud values.
// The tests that call the control functions directly need no stage and do not wait.
constexpr int kVorraspWait = 220; // the title card and the fade

// Counts over the lists of levels 0 to 8. The fall test compares two such counts, so tasks already
// running do not matter.
int CountWithExec(TaskFunc exec) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            n += t->exec == exec ? 1 : 0;
    return n;
}

// No stage is needed: the act and the clip level are the inputs, and the fog and view settings are
// the results.
TEST(VorraspControl, TheDrawRowsFollowActAndClipLevel) {
    struct Case {
        int16_t act;
        int32_t clip;
        float fogNear, fogFar, clipFar, backgroundFar, scaleY;
        uint32_t colour;
    };
    // The clip level changes the far fog and the near scene's far clip but not the background. In
    // act 0, going from 2 to 0 moves them from 5000 to 6000 and from -1600 to -2900, while -41000
    // stays.
    const Case kCases[] = {
        {0, 2, 1.0f, 5000.0f, -1600.0f, -41000.0f, 1.0f, 0xFFCEECFFu},
        {0, 0, 1.0f, 6000.0f, -2900.0f, -41000.0f, 1.0f, 0xFFCEECFFu},
        {1, 1, -1000.0f, -5000.0f, -2600.0f, -41000.0f, 1.0f, 0xFFA0B6EEu},
        {2, 0, 200.0f, 9000.0f, -2400.0f, -39812.0f, 3.4699979f, 0xFF96F2EBu},
        {2, 2, 200.0f, 5000.0f, -2000.0f, -39812.0f, 3.4699979f, 0xFF96F2EBu},
    };
    // Both values are global and outlive the test, so they are kept here and put back at the end.
    const int32_t savedClip = ClipLevel;
    const int16_t savedAct = GetGameState().act;
    for (const Case& c : kCases) {
        GetGameState().act = c.act;
        ClipLevel = c.clip;
        VorraspLoadDrawSettings();
        EXPECT_FLOAT_EQ(LevelFog.nearZ, c.fogNear) << c.act << " " << c.clip;
        EXPECT_FLOAT_EQ(LevelFog.farZ, c.fogFar) << c.act << " " << c.clip;
        EXPECT_EQ(LevelFog.colour, c.colour) << c.act;
        EXPECT_FLOAT_EQ(StageViewSettings.clipFar, c.clipFar) << c.act << " " << c.clip;
        EXPECT_FLOAT_EQ(StageViewSettings.skyClipFar, c.backgroundFar) << c.act;
        EXPECT_FLOAT_EQ(StageViewSettings.skyScale.y, c.scaleY) << c.act;
    }
    ClipLevel = savedClip;
    GetGameState().act = savedAct;
}

TEST(VorraspControl, TheRollMachineMovesOnPlayerZerosX) {
    struct Case {
        uint32_t state;
        float x;
        int32_t tiltX, tiltZ;
        uint32_t next;
        int32_t nextX, nextZ;
    };
    // tiltX moves by 16 a frame and tiltZ by 64. A frame turns by the state it began with, even
    // when it leaves that state, so the second row still gives -16 while moving on to state 1.
    const Case kCases[] = {
        {0, -600.0f, 0, 0, 0, -16, 0},         // stays, rolls toward -3641
        {0, -400.0f, 0, 0, 1, -16, 0},         // leaves past -500; the turn is the held state's
        {1, -300.0f, 100, 0, 1, 116, 0},       // rolls toward 3640
        {1, -300.0f, 3640, 0, 2, 3640, 0},     // reached: back the other way
        {1, -100.0f, 3640, 0, 2, 3640, 0},     // both hold: the last test wins
        {1, -100.0f, 0, 0, 3, 16, 0},          // past -200
        {2, -300.0f, -3641, 0, 1, -3641, 0},   // reached the other side
        {3, 226.0f, 0, 0, 4, 0, 0},            // past 225: the tip begins next frame
        {4, 300.0f, 0, -100, 4, 0, -164},      // tips by 64 toward -16202
        {4, -501.0f, 0, -16202, 3, 0, -16202}, // back toward the middle
        {7, 0.0f, 123, 456, 0, 123, 456},      // an unknown state: back to 0, tilts kept
    };
    for (const Case& c : kCases) {
        // State and tilts are set by hand for each row, so the rows do not follow from one
        // another.
        VorraspState.rollState = c.state;
        VorraspState.tiltX = c.tiltX;
        VorraspState.tiltZ = c.tiltZ;
        VorraspRollStep(c.x);
        EXPECT_EQ(VorraspState.rollState, c.next) << c.state << " at " << c.x;
        // The turns give 16-bit angles.
        EXPECT_EQ(static_cast<int16_t>(VorraspState.tiltX), c.nextX) << c.state << " at " << c.x;
        EXPECT_EQ(static_cast<int16_t>(VorraspState.tiltZ), c.nextZ) << c.state << " at " << c.x;
    }
}

// VorraspApplyTilt works on the tilts in place and then sets the gravity from them.
TEST(VorraspControl, TheTiltsAreClampedAsSixteenBitAnglesAndSetTheGravity) {
    struct Case {
        int32_t x, z, clampedX, clampedZ;
    };
    // Inputs are read as signed 16-bit angles before clamping. 0xE39 is 3641 and drops to 3640;
    // 0xF1C6 is -3642 and rises to -3641; 0xC0B5 is -16203 and rises to -16202. The negative limit
    // lies one further out than the positive one on both axes.
    const Case kCases[] = {
        {0xE38, 0, 0xE38, 0},   {0xE39, 0, 3640, 0},    {0x7FFF, 0, 3640, 0},   {0x8001, 0, -3641, 0},
        {0xF1C6, 0, -3641, 0},  {-100, 0, -100, 0},     {0, 0x3F49, 0, 0x3F49}, {0, 0x3F4A, 0, 16201},
        {0, 0xC0B5, 0, -16202}, {0, -16202, 0, -16202},
    };
    for (const Case& c : kCases) {
        VorraspState.tiltX = c.x;
        VorraspState.tiltZ = c.z;
        VorraspApplyTilt();
        EXPECT_EQ(VorraspState.tiltX, c.clampedX) << std::hex << c.x;
        EXPECT_EQ(VorraspState.tiltZ, c.clampedZ) << std::hex << c.z;
    }
    // 3640 of the 65536 units in a turn is just under 20 degrees, and the sine of that is 0.342.
    VorraspState.tiltX = 3640;
    VorraspState.tiltZ = 0;
    VorraspApplyTilt();
    EXPECT_NEAR(GravityVector.z, -0.342f, 0.002f) << "rolled by 20 degrees";
    // Gravity is shared as well, so a tilt left here would carry over into later tests.
    ResetGravity();
}

TEST(VorraspControl, CloudSurfaceOfWavesAndBumps) {
    // Waves and bumps are shared state, so both are emptied first and only what this test adds can
    // raise the surface.
    for (CloudWave& w : VorraspState.waves)
        w = CloudWave{};
    for (CloudBump& b : VorraspState.bumps)
        b = CloudBump{};
    EXPECT_FLOAT_EQ(GetCloudSurfaceHeight(0.0f, 0.0f), 0.0f) << "no wave or bump";
    // Every wave over the point, each up to twice 40 high: the sum is capped.
    for (CloudWave& w : VorraspState.waves)
        w = CloudWave{100, 1900.0f, 15.0f, 200.0f, 40.0f};
    EXPECT_FLOAT_EQ(GetCloudSurfaceHeight(0.0f, 0.0f), kCloudSurfaceMax);
    // The waves have to go before the bump is tested, because a sum already at its cap would hide
    // it.
    for (CloudWave& w : VorraspState.waves)
        w = CloudWave{};
    // A puff's bump raises the surface 2000 to its -x side, not under it.
    Task puff{};
    TaskWork work{};
    puff.work = &work;
    work.position = {500.0f, 0.0f, 40.0f};
    SetCloudBump(&puff);
    // The bump stands at 500 - 2000 = -1500 on the puff's own z of 40.
    EXPECT_FLOAT_EQ(GetCloudSurfaceHeight(-1500.0f, 40.0f), 75.0f);
    EXPECT_FLOAT_EQ(GetCloudSurfaceHeight(500.0f, 40.0f), 0.0f);
    ClearCloudBump(&puff);
    EXPECT_FLOAT_EQ(GetCloudSurfaceHeight(-1500.0f, 40.0f), 0.0f);
}

TEST(VorraspControl, AThirtyThirdBumpIsNotEntered) {
    for (CloudBump& b : VorraspState.bumps)
        b = CloudBump{};
    // One puff more than there are bump slots, so the last one finds none free.
    Task puffs[kCloudBumps + 1] = {};
    TaskWork works[kCloudBumps + 1] = {};
    for (int i = 0; i <= kCloudBumps; ++i) {
        puffs[i].work = &works[i];
        // The puffs stand 400 apart, far enough for each bump to be measured without its neighbour
        // adding to it.
        works[i].position = {float(i) * 400.0f, 0.0f, 0.0f};
        SetCloudBump(&puffs[i]);
    }
    // This is where the last puff's bump would stand. Zero shows that it was dropped, and the next
    // check shows that it did not push out the first one.
    EXPECT_FLOAT_EQ(GetCloudSurfaceHeight(float(kCloudBumps) * 400.0f - 2000.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(GetCloudSurfaceHeight(-2000.0f, 0.0f), 75.0f);
    // The puffs are locals, so their bumps are cleared before the test ends. The loop includes the
    // one that was never entered.
    for (Task& p : puffs)
        ClearCloudBump(&p);
}

TEST(VorraspStage, Act0SetsUpItsMusicAmbienceAndWavesAndTheDeckMoves) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspWait);
    Task* master = GetGameState().levelTask;
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->exec, VorraspLevelTask);
    EXPECT_EQ(VorraspState.master, master);
    EXPECT_EQ(GetRequestedBGM(), kVorraspMusicDeck);
    // The waves are counted among the level task's children, where an act's own tasks hang and are
    // freed with it.
    int waves = 0;
    for (Task* c = master->child; c != nullptr; c = c->next)
        waves += c->exec == CloudWaveTask ? 1 : 0;
    EXPECT_EQ(waves, 1);
    // The pitch rocks within +-384 and the cloud layer bobs over its base.
    EXPECT_LE(std::abs(VorraspState.tiltZ), kVorraspPitchSwing);
    EXPECT_GT(VorraspState.cloudBase.y, 600.0f);
    EXPECT_GT(VorraspState.puffCount, 0);
    EXPECT_LE(VorraspState.puffCount, kCloudPuffsMax);
}

TEST(VorraspStage, Act2PastTheFloorsEndFallsToDefeatOnce) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspWait);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    EXPECT_EQ(GetRequestedBGM(), kVorraspMusicHull);
    EXPECT_EQ(VorraspState.fellFlag, 0);
    // The stage is not stepped from here on, so the count can change only through the direct calls
    // below.
    const int before = CountWithExec(StageEndCountdownExec);
    // The floor ends toward -x, and 100 further on is past it.
    PlayerTaskWorks[0]->position = {kVorraspFallX - 100.0f, -300.0f, 0.0f};
    VorraspShipMotion(2);
    EXPECT_EQ(VorraspState.fellFlag, 1);
    EXPECT_EQ(CountWithExec(StageEndCountdownExec), before + 1);
    // The flag set by the first call stops this one from starting a second countdown, though the
    // player is still past the end.
    VorraspShipMotion(2);
    EXPECT_EQ(CountWithExec(StageEndCountdownExec), before + 1) << "called once";
}

TEST(VorraspStage, AnActSetUpFreesThePreviousActsChildren) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspWait);
    Task* master = GetGameState().levelTask;
    ASSERT_NE(master, nullptr);
    // Counts only the level task's direct children, so tasks of the same routine elsewhere are
    // left out.
    auto children = [master](TaskFunc exec) {
        int n = 0;
        for (Task* c = master->child; c != nullptr; c = c->next)
            n += c->exec == exec ? 1 : 0;
        return n;
    };
    EXPECT_EQ(children(DeckCollapseTask), 1);
    // VorraspSetupAct gets only the task; the act it sets up is taken from the game state, so that
    // has to be changed first.
    GetGameState().act = 2;
    VorraspSetupAct(master);
    EXPECT_EQ(children(DeckCollapseTask), 0) << "act 1's collapse and its pieces went";
    GetGameState().act = 0;
    VorraspSetupAct(master);
    EXPECT_EQ(children(CloudWaveTask), 1);
    // The stage was started as act 1 and gets that number back before it is torn down.
    GetGameState().act = 1;
}

TEST(VorraspStage, TheSameRunTwiceGivesTheSameDeck) {
    // The values are copied out, as the stage they come from is gone when the two runs are
    // compared.
    struct Snapshot {
        std::string trace;
        int32_t tiltZ, puffs;
        float cloudY, waveSum;
    };
    // The stage lives only inside this call, so the first run has ended before the second one
    // begins. Both get the same pad script.
    auto run = [] {
        Stage stage(
            StageSetup{.level = kVorraspLevel, .act = 0, .character = 0, .pads = "250 0\n200 0 0 -128\n"});
        EXPECT_TRUE(stage.Ready());
        stage.Step(450);
        // All waves are folded into one number. The same additions in the same order give the same
        // float, so the sums can be compared exactly.
        float waves = 0.0f;
        for (const CloudWave& w : VorraspState.waves)
            waves += w.position + w.height + w.width;
        return Snapshot{stage.TraceText(), VorraspState.tiltZ, VorraspState.puffCount,
                        VorraspState.cloudBase.y, waves};
    };
    const Snapshot a = run(), b = run();
    // The traces are long, and comparing them as a condition keeps a failure from printing both in
    // full.
    EXPECT_TRUE(a.trace == b.trace);
    EXPECT_EQ(a.tiltZ, b.tiltZ);
    EXPECT_EQ(a.puffs, b.puffs);
    EXPECT_EQ(a.cloudY, b.cloudY);
    EXPECT_EQ(a.waveSum, b.waveSum);
}

TEST(VorraspStage, TheActMusicStartsForEveryCharacter) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 1, .character = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspWait);
    // This makes sure that the stage really runs with character 2 before its music is checked.
    EXPECT_EQ(GetGameState().character, 2);
    EXPECT_EQ(GetRequestedBGM(), kVorraspMusicDeck);
}

} // namespace
