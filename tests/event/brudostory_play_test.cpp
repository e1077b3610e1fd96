// Brudo's story cutscenes played headless where his story plays them, started through the game's own
// calls (the fields' story start, the stage-clear table): each runs to its end, hands the field back with
// Brudo where play resumes and leaves none of its tasks behind; a skip still cleans up.
#include "bosses/nyrubody.h"
#include "event/event.h"
#include "event/eventclouds.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "stageclear.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kSettleFrames = 250; // the title card and the fade from black
constexpr int kLimit = 4000;
constexpr int32_t kBrudo = 3;
constexpr int32_t kSceneByte = 37;
constexpr int32_t kStoryPlay = 4; // the top-level mode of stage play in the story

struct EventRun {
    int frames = 0;
    int before = 0, after = 0;
    bool sawState3 = false, sawState1 = false, sawCreature = false;
    int32_t event = -1;
    VECTOR end = {};
    uint8_t sceneByte = 0xFF;
};

// Story: the field's story start; Direct: the engine's load and start, as the story start makes them once
// its fade-out has run; AfterClear: the stage-clear table's start.
enum class Starter { Story, Direct, AfterClear };

EventRun PlayEvent(const StageSetup& setup, int32_t event, Starter starter) {
    EventRun run;
    Stage stage(setup);
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return run;
    stage.Step(kSettleFrames);
    // An opening of the level's own (the battle's) plays to its end first.
    for (int i = 0; i < kLimit && EV_IsActive() != 0; ++i)
        stage.Step(1);
    run.before = stage.Last().tasks;
    if (starter == Starter::Story) {
        StartStoryEvent(event);
    } else if (starter == Starter::Direct) {
        EV_Load(event);
        EV_Start();
    } else {
        EXPECT_EQ(StartAfterClearEvent(), 1);
    }
    while (run.frames < kLimit && (run.frames < 40 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++run.frames;
        if (EV_IsActive() != 0 && run.event < 0) run.event = EV_CurrentEvent();
        const uint8_t b = GetStoryProgress().eventFlags[kSceneByte];
        run.sawState3 = run.sawState3 || b == 3;
        run.sawState1 = run.sawState1 || b == 1;
        run.sawCreature = run.sawCreature || EV_GetNyru() != nullptr;
    }
    if (PlayerTaskWorks[0] != nullptr) run.end = PlayerTaskWorks[0]->position;
    stage.Step(20);
    run.after = stage.Last().tasks;
    run.sceneByte = GetStoryProgress().eventFlags[kSceneByte];
    EXPECT_EQ(EV_CheckSeen(event), 1);
    return run;
}

// Where play resumes, on the frame the event ends (our fields' land, a floor at the act's entrance height,
// may already have stood him on its floor).
void ExpectAt(const VECTOR& at, float x, float y, float z) {
    EXPECT_NEAR(at.x, x, 0.5f);
    EXPECT_NEAR(at.y, y, 10.0f);
    EXPECT_NEAR(at.z, z, 0.5f);
}

TEST(BrudoIslandPlay, TheGemBurstsTheCreatureEscapesAndTheFieldIsHandedBack) {
    const EventRun run =
        PlayEvent(StageSetup{.level = 33, .act = 1, .character = kBrudo}, 0x080, Starter::Story);
    ASSERT_LT(run.frames, kLimit) << "the event never ended";
    EXPECT_GT(run.frames, 2070) << "its fixed waits alone are about 2070 frames";
    EXPECT_TRUE(run.sawState3) << "the scenery is told the scene has begun";
    EXPECT_TRUE(run.sawState1) << "and that the creature has emerged";
    EXPECT_TRUE(run.sawCreature);
    EXPECT_EQ(run.sceneByte, 0);
    ExpectAt(run.end, -3.1f, -157.0f, 2235.637f);
    EXPECT_EQ(EV_GetNyru(), nullptr);
    EXPECT_EQ(EV_GetClouds(), nullptr);
    // Brudo's trip to the island takes the field's objects near his start out of range as well.
    EXPECT_LE(run.after, run.before) << "none of the scene's tasks is left";
}

TEST(BrudoIslandPlay, ASkipBeforeTheCreatureShowsStillCleansUpAndPutsBrudoWherePlayResumes) {
    // Start is tapped from 100 frames into the event on: past the 60 frames of grace, long before the
    // creature (a press during a subtitle's own fade is not a skip, so it is tapped a few times).
    std::string pads = std::to_string(kSettleFrames + 100) + " 0\n";
    for (int i = 0; i < 20; ++i)
        pads += "1 8\n1 0\n";
    const EventRun run = PlayEvent(StageSetup{.level = 33, .act = 1, .character = kBrudo, .pads = pads},
                                   0x080, Starter::Story);
    ASSERT_LT(run.frames, 400) << "the skip ended the event";
    EXPECT_FALSE(run.sawCreature);
    EXPECT_EQ(run.sceneByte, 0);
    ExpectAt(run.end, -3.1f, -157.0f, 2235.637f);
    EXPECT_EQ(EV_GetClouds(), nullptr);
    EXPECT_LE(run.after, run.before);
}

// The scene is not in the level-entry table yet: the creature's timed play scripts run from the battle's
// first frame. It is started here as the entry start would start it.
TEST(BrudoIslandPlay, TheFirstCreatureBattlesOpeningMeetsGrauvikAndLeavesControlToTheEntryCode) {
    Stage stage(StageSetup{.level = 16, .act = 0, .character = kBrudo, .mode = kStoryPlay});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kSettleFrames);
    EV_Load(0x087);
    EV_Start();
    int frames = 0;
    bool started = false, grauvik = false, tracked = false;
    while (frames < kLimit && (!started || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        started = started || (EV_IsActive() != 0 && EV_CurrentEvent() == 0x087);
        grauvik = grauvik || PlayerTasks[2] != nullptr;
        tracked = tracked || EV_GetTrackedMover(2) != nullptr;
    }
    ASSERT_TRUE(started);
    ASSERT_LT(frames, kLimit) << "the event never ended";
    EXPECT_GT(frames, 1550);
    EXPECT_TRUE(grauvik);
    EXPECT_TRUE(tracked);
    stage.Step(5);
    EXPECT_EQ(PlayerTasks[2], nullptr);
    EXPECT_EQ(EV_GetTrackedMover(2), nullptr);
    EXPECT_EQ(EV_CheckSeen(0x087), 1);
}

struct Case {
    const char* name;
    int32_t level, act, event;
    Starter starter;
    int32_t fixedFrames; // the sum of the fixed waits, which the voice waits lengthen
    bool resumes;
    VECTOR resume;
};

// One case per event: where it plays, how the game starts it, how long its fixed waits are and where play
// resumes after it.
const Case kCases[] = {
    {"ResolveInQuembry", 26, 3, 0x082, Starter::Story, 465, true, {63.29f, 0.05f, 1495.52f}},
    {"GemPieceAfterLumbrio", 9, 0, 0x083, Starter::AfterClear, 281, false, {}},
    {"WakingInThePast", 34, 0, 0x084, Starter::Story, 450, false, {}},
    {"OanuAndTheChief", 34, 0, 0x085, Starter::Direct, 320, false, {}},
    {"BackInQuembry", 26, 1, 0x086, Starter::Story, 425, true, {-564.26f, -2.5f, 957.18f}},
    {"TheCreatureEscapesAfterTheBattle", 16, 0, 0x088, Starter::AfterClear, 1210, false, {}},
    {"ArrivalInJundrel", 33, 0, 0x089, Starter::Story, 323, true, {113.78f, 3.14f, 716.32f}},
    {"SquaringOffWithTorvo", 33, 0, 0x08A, Starter::Direct, 780, true, {28.0f, 80.0f, 220.0f}},
    {"TheClashLosesTwoGems", 33, 0, 0x08B, Starter::Story, 2235, false, {}},
    {"SeeingTorvoAndKipoOff", 33, 0, 0x08C, Starter::Story, 1200, true, {121.87f, 72.55f, 319.65f}},
    {"GemPieceAfterTeshvan", 7, 1, 0x08D, Starter::AfterClear, 271, false, {}},
    {"FlashBackToThePast", 34, 1, 0x08E, Starter::Story, 259, false, {}},
    {"OanuBeforeThePomi", 34, 1, 0x08F, Starter::Direct, 1330, false, {}},
};

struct BrudoStoryEvent : ::testing::TestWithParam<Case> {};

TEST_P(BrudoStoryEvent, PlaysWhereTheStoryStartsItAndLeavesNothingBehind) {
    const Case& c = GetParam();
    const EventRun run =
        PlayEvent(StageSetup{.level = c.level, .act = c.act, .character = kBrudo, .mode = kStoryPlay},
                  c.event, c.starter);
    ASSERT_LT(run.frames, kLimit) << "the event never ended";
    EXPECT_EQ(run.event, c.event);
    EXPECT_GE(run.frames, c.fixedFrames);
    if (c.resumes) ExpectAt(run.end, c.resume.x, c.resume.y, c.resume.z);
    EXPECT_EQ(PlayerTasks[2], nullptr) << "created characters are deleted";
    EXPECT_EQ(PlayerTasks[3], nullptr);
    EXPECT_EQ(PlayerTasks[6], nullptr);
    EXPECT_EQ(GetNyruBodyActor(), nullptr) << "the creature's body goes with its helper task";
    // A move to where play resumes brings other field objects into range; a stage clear follows the
    // stage-end events with its results.
    if (!c.resumes && c.starter != Starter::AfterClear) {
        EXPECT_LE(run.after, run.before) << "none of the scene's tasks (actors, flashes, the Pomi) is left";
    }
}

INSTANTIATE_TEST_SUITE_P(Events, BrudoStoryEvent, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
