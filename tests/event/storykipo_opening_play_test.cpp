// Kipo's first three cutscenes played headless through the game's own starts: the test flight as his
// story's first step starts it in the city's area 3, the crash site by its number, and the purple gem as
// the first step starts it in area 4 once level 1 is cleared; each frame by frame to its hand-back, with
// what it leaves behind; and a skip of the gem scene part-way.
#include "event/event.h"
#include "event/eventclouds.h"
#include "event/eventparticles.h"
#include "event/scripts/ev0030.h"
#include "event/scripts/ev0031.h"
#include "event/scripts/ev0032.h"
#include "gamestate.h"
#include "leveltables.h"
#include "modedispatch.h"
#include "objects/storysequence.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kStorykipoOpeningPlaySettle = 250; // the title card and the fade from black
constexpr int kStorykipoOpeningPlayLimit = 3000;
constexpr int32_t kKipo = 2;
constexpr int32_t kTorvoSlot = 2;

struct Played {
    int frames = 0, before = 0, most = 0, after = 0;
};

// The story state the scenes leave is put back for the suites that run after these.
struct KipoOpeningPlay : ::testing::Test {
    void TearDown() override {
        ClearStoryMode();
        ResetStoryProgress();
        EV_ResetSeen();
        SetCurrentCharacter(0);
    }
};

template <class Watch> Played PlayToEnd(Stage& stage, Watch watch) {
    Played p;
    p.before = p.most = stage.Last().tasks;
    while (p.frames < kStorykipoOpeningPlayLimit && (p.frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++p.frames;
        p.most = std::max(p.most, stage.Last().tasks);
        watch();
    }
    stage.Step(3);
    p.after = stage.Last().tasks;
    return p;
}

// Kipo's story at its first step, scene n.
void KiposStoryAt(int16_t scene) {
    SetStoryMode();
    StartStory(kKipo);
    StoryRecord& r = *GetStoryProgress().current;
    r.step = 0;
    r.scene = scene;
    r.pendingDestination = -1;
    PrepareStoryScene();
}

// Steps until the story has started an event.
void StepUntilEvent(Stage& stage, int limit) {
    for (int i = 0; i < limit && EV_IsActive() == 0; ++i)
        stage.Step(1);
}

TEST_F(KipoOpeningPlay, TheStoryFliesTheTestFlightInAreaThreeAndTheSmokeThickensAsTheEngineFails) {
    Stage stage(StageSetup{.level = 26, .act = 3, .character = kKipo, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    stage.Step(1);
    KiposStoryAt(0);
    stage.Step(kStorykipoOpeningPlaySettle);
    StepUntilEvent(stage, 300);
    ASSERT_EQ(EV_IsActive(), 1) << "the story's first step starts the flight";
    ASSERT_EQ(EV_CurrentEvent(), 0x030);
    std::vector<int> intervals;
    bool clouds = false, high = false;
    const Played p = PlayToEnd(stage, [&] {
        if (Task* plane = ev0030_GetPlane()) high = high || plane->work->position.y > 900.0f;
        clouds = clouds || EV_GetClouds() != nullptr;
        if (Task* smoke = ev0030_GetSmoke())
            if (intervals.empty() || intervals.back() != smoke->work->angle.y)
                intervals.push_back(smoke->work->angle.y);
    });
    EXPECT_EQ(intervals, (std::vector<int>{0, 6, 3, 2, 1})) << "denser smoke as the engine fails";
    ASSERT_LT(p.frames, kStorykipoOpeningPlayLimit) << "the event never ended";
    EXPECT_GT(p.frames, 1212) << "the fixed waits";
    EXPECT_TRUE(high) << "the plane flew high over the city";
    EXPECT_TRUE(clouds);
    EXPECT_EQ(ev0030_GetPlane(), nullptr);
    EXPECT_EQ(EV_GetClouds(), nullptr);
    EXPECT_EQ(EV_CheckSeen(0x030), 1);
    EXPECT_LE(p.after, p.before + 1) << "the plane, sky, smoke, fade and sound slots are gone";
    for (int i = 0; i < 120 && GetGameState().nextLevel != 1; ++i)
        stage.Step(1);
    EXPECT_EQ(GetGameState().nextLevel, 1) << "after the flight the story sends Kipo to level 1 act 1";
    EXPECT_EQ(GetGameState().nextAct, 1);
}

TEST_F(KipoOpeningPlay, TheCrashSiteRunsItsFixedLengthAndLeavesNoWreckNorTorvo) {
    Stage stage(StageSetup{.level = 26, .act = 3, .character = kKipo, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kStorykipoOpeningPlaySettle);
    StartStoryEvent(0x031);
    bool wreck = false, torvo = false;
    const Played p = PlayToEnd(stage, [&] {
        wreck = wreck || ev0031_GetWreck() != nullptr;
        torvo = torvo || EV_GetCharacter(kTorvoSlot) != nullptr;
    });
    ASSERT_LT(p.frames, kStorykipoOpeningPlayLimit);
    EXPECT_GE(p.frames, 454);
    EXPECT_LT(p.frames, 454 + 60) << "no voices: its length is fixed";
    EXPECT_TRUE(wreck);
    EXPECT_TRUE(torvo);
    EXPECT_EQ(ev0031_GetWreck(), nullptr);
    EXPECT_EQ(EV_GetCharacter(kTorvoSlot), nullptr);
    stage.Step(30);
    EXPECT_LE(stage.Last().tasks, p.before + 1);
}

// The gem scene as the story starts it in area 4 once level 1 is cleared; a pad script may skip it.
struct GemRun {
    Played played;
    bool gemShown = false, torvo = false;
    VECTOR kipo{};
    int32_t heading = 0;
};

GemRun PlayGemScene(const std::string& pads) {
    GemRun run;
    Stage stage(StageSetup{
        .level = 26, .act = 4, .character = kKipo, .entrance = 1, .mode = kTopModeField, .pads = pads});
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return run;
    stage.Step(1);
    KiposStoryAt(2);
    GetStoryProgress().clearCounts[kKipo][1] = 1;
    stage.Step(kStorykipoOpeningPlaySettle);
    StepUntilEvent(stage, 300);
    EXPECT_EQ(EV_CurrentEvent(), 0x032) << "the first step's third scene starts the gem scene";
    run.played = PlayToEnd(stage, [&] {
        if (Task* gem = ev0032_GetGem())
            run.gemShown = run.gemShown ||
                           (gem->work->extension != nullptr && gem->work->extension->actionQueue != nullptr);
        run.torvo = run.torvo || EV_GetCharacter(kTorvoSlot) != nullptr;
    });
    if (PlayerTaskWorks[0] != nullptr) {
        run.kipo = PlayerTaskWorks[0]->position;
        run.heading = PlayerTaskWorks[0]->angle.y;
    }
    EXPECT_EQ(ev0032_GetGem(), nullptr);
    EXPECT_EQ(EV_GetCharacter(kTorvoSlot), nullptr);
    EXPECT_LE(run.played.after, run.played.before + 1);
    return run;
}

TEST_F(KipoOpeningPlay, TheStoryShowsThePurpleGemInAreaFourAndLeavesKipoWhereHeWalkedTo) {
    const GemRun run = PlayGemScene("");
    ASSERT_LT(run.played.frames, kStorykipoOpeningPlayLimit);
    EXPECT_GT(run.played.frames, 700);
    EXPECT_TRUE(run.gemShown) << "Kipo held up the gem";
    EXPECT_TRUE(run.torvo);
    EXPECT_NEAR(run.kipo.x, -416.5f, 0.5f);
    EXPECT_NEAR(run.kipo.z, 1848.12f, 0.5f);
    EXPECT_EQ(run.heading & 0xFFFF, (0x4000 - 25709) & 0xFFFF);
}

TEST_F(KipoOpeningPlay, ASkippedGemSceneStillLeavesKipoAtTheEndSpotWithNoTorvoOrGem) {
    // Start 200 frames into play: past the skip grace, while Torvo talks.
    const GemRun run = PlayGemScene(std::to_string(kStorykipoOpeningPlaySettle + 200) + " 0\n2 8\n");
    ASSERT_LT(run.played.frames, 600) << "the skip ended the event";
    EXPECT_NEAR(run.kipo.x, -416.5f, 0.5f);
    EXPECT_NEAR(run.kipo.z, 1848.12f, 0.5f);
    EXPECT_EQ(run.heading & 0xFFFF, (0x4000 - 25709) & 0xFFFF);
}

} // namespace
