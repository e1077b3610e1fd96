// Brudo's story cutscenes played headless where his story plays them, started through the game's own
// calls (the fields' story start, the stage-clear table): each runs to its end, hands the field back with
// Brudo where play resumes and leaves none of its tasks behind; a skip still cleans up.
#include "bosses/nyrubody.h"
#include "event/event.h"
#include "event/eventclouds.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventshards.h"
#include "event/scripts/brudofortress.h"
#include "gamestate.h"
#include "objects/storysequence.h"
#include "pad.h"
#include "player/playertables.h"
#include "render/stagelights.h"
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
constexpr int kBrudostoryPlayLimit = 4000;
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
    bool sawShards = false;
    int lightFrames = 0;                  // frames light slot 2's override flags read 131
    float tallest = 0.0f;                 // the growing model's largest scale
    int growFrames = 0, shrinkFrames = 0; // frames it grew and shrank
    int32_t control = -1;                 // the control flag on the frame the event ended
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
    for (int i = 0; i < kBrudostoryPlayLimit && EV_IsActive() != 0; ++i)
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
    while (run.frames < kBrudostoryPlayLimit && (run.frames < 40 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++run.frames;
        if (EV_IsActive() != 0 && run.event < 0) run.event = EV_CurrentEvent();
        const uint8_t b = GetStoryProgress().eventFlags[kSceneByte];
        run.sawState3 = run.sawState3 || b == 3;
        run.sawState1 = run.sawState1 || b == 1;
        run.sawCreature = run.sawCreature || EV_GetNyru() != nullptr;
        run.sawShards = run.sawShards || EV_ShardPhase() >= 0;
        if (GetLightFlags(2) == 131) ++run.lightFrames;
        const GrowthView g = ev009A_GrowthView();
        run.tallest = std::max(run.tallest, g.scale);
        if (g.mode == 1) ++run.growFrames;
        if (g.mode == 2) ++run.shrinkFrames;
    }
    run.control = IsControlEnabled();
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
    ASSERT_LT(run.frames, kBrudostoryPlayLimit) << "the event never ended";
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

TEST(BrudoIslandPlay, EnteringTheFirstCreatureBattleMeetsGrauvikAndLeavesControlToTheEntryCode) {
    Stage stage(StageSetup{.level = 16, .act = 0, .character = kBrudo, .mode = kStoryPlay});
    ASSERT_TRUE(stage.Ready());
    int frames = 0;
    bool started = false, grauvik = false, tracked = false;
    while (frames < kBrudostoryPlayLimit && (!started || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        started = started || (EV_IsActive() != 0 && EV_CurrentEvent() == 0x087);
        grauvik = grauvik || PlayerTasks[2] != nullptr;
        tracked = tracked || EV_GetTrackedMover(2) != nullptr;
    }
    ASSERT_TRUE(started) << "the level-entry table starts it";
    ASSERT_LT(frames, kBrudostoryPlayLimit) << "the event never ended";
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
    {"WakingAtTheAltar", 33, 1, 0x091, Starter::Story, 2450, true, {-1530.0f, -401.1f, 2123.0f}},
    {"FollowingQ408", 33, 2, 0x092, Starter::Direct, 400, false, {}},
    {"OntoTheDeck", 29, 0, 0x094, Starter::Story, 340, true, {-147.0f, 733.5f, 1012.0f}},
    {"TheLastPieceAfterVorrasp", 6, 2, 0x095, Starter::AfterClear, 275, false, {}},
    {"ThePastAgain", 34, 2, 0x096, Starter::Story, 255, true, {-3.0f, -71.0f, 1266.0f}},
    {"OanuInTheBurntPast", 34, 2, 0x097, Starter::Direct, 300, false, {}},
    {"BackOnTheFortress", 29, 5, 0x098, Starter::Story, 325, false, {}},
    {"WhiteFlashesOnTheDeck", 29, 0, 0x09A, Starter::Story, 390, true, {-84.3f, 733.5f, 983.2f}},
    {"SixGemsAfterTheBattle", 29, 0, 0x09B, Starter::Story, 555, false, {}},
    {"TheGemMadeWhole", 33, 1, 0x09D, Starter::Story, 1690, false, {}},
    {"GrauvikWithAPieceInTheCity", 26, 4, 0x0A0, Starter::Story, 415, true, {-364.1f, 0.0f, 1658.0f}},
};

struct BrudoStoryEvent : ::testing::TestWithParam<Case> {};

TEST_P(BrudoStoryEvent, PlaysWhereTheStoryStartsItAndLeavesNothingBehind) {
    const Case& c = GetParam();
    const EventRun run =
        PlayEvent(StageSetup{.level = c.level, .act = c.act, .character = kBrudo, .mode = kStoryPlay},
                  c.event, c.starter);
    ASSERT_LT(run.frames, kBrudostoryPlayLimit) << "the event never ended";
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

// Start tapped from `at` frames into the event on (past the 60 frames of grace); a press during a
// subtitle's own fade is not a skip, so it is tapped a few times.
std::string SkipPads(int at) {
    std::string pads = std::to_string(kSettleFrames + at) + " 0\n";
    for (int i = 0; i < 20; ++i)
        pads += "1 8\n1 0\n";
    return pads;
}

StageSetup Field(int32_t level, int32_t act, std::string pads = {}) {
    return StageSetup{.level = level, .act = act, .character = kBrudo, .mode = kStoryPlay, .pads = pads};
}

TEST(BrudoGemPlay, TheAltarSceneSkippedAnywhereLeavesThePartlyRestoredGemAndNoShards) {
    for (int at : {100, 1000, 2200}) {
        const EventRun run = PlayEvent(Field(33, 1, SkipPads(at)), 0x091, Starter::Story);
        ASSERT_LT(run.frames, 2440) << "skipped at " << at;
        EXPECT_EQ(run.sceneByte, 2) << "skipped at " << at;
        ExpectAt(run.end, -1530.0f, -401.1f, 2123.0f);
        EXPECT_EQ(EV_ShardPhase(), -1) << "skipped at " << at;
        EXPECT_EQ(PlayerTasks[2], nullptr) << "Q408 is gone";
    }
}

TEST(BrudoGemPlay, TheWholeGemsByteIsWrittenOnlyAtTheRestoration) {
    struct Skip {
        int at;
        uint8_t byte;
    };
    for (const Skip& k : {Skip{200, 2}, Skip{1200, 3}}) {
        const EventRun run = PlayEvent(Field(33, 1, SkipPads(k.at)), 0x09D, Starter::Story);
        ASSERT_LT(run.frames, 1690) << "skipped at " << k.at;
        EXPECT_EQ(run.sceneByte, k.byte) << "skipped at " << k.at;
        EXPECT_EQ(EV_ShardPhase(), -1);
    }
}

TEST(BrudoGemPlay, TheEndingLeavesControlOffAndTheWholeGem) {
    const EventRun run = PlayEvent(Field(33, 1), 0x09F, Starter::Story);
    ASSERT_LT(run.frames, kBrudostoryPlayLimit);
    EXPECT_GE(run.frames, 585);
    EXPECT_EQ(run.sceneByte, 3);
    EXPECT_EQ(run.control, 0);
    EXPECT_EQ(IsControlEnabled(), 0) << "the story ends with the pad off";
}

TEST(BrudoGemPlay, ThePlaceholderShowsItsTextForNinetyFramesAndIgnoresStart) {
    std::string pads = std::to_string(kSettleFrames + 5) + " 0\n";
    for (int i = 0; i < 40; ++i)
        pads += "1 8\n1 0\n";
    const EventRun run = PlayEvent(Field(29, 0, pads), 0x09C, Starter::Direct);
    EXPECT_EQ(run.event, 0x09C);
    EXPECT_GE(run.frames, 90);
    EXPECT_LT(run.frames, 200) << "its text, the window's fades and the hand-back";
}

// Played through and skipped between the flashes and the end: the model grows from 1 to 8 over 80 frames
// and shrinks back over 80; the light holds slot 2 only while its task lives.
TEST(BrudoFortressPlay, TheDeckWalksLightAndGrowingModelComeAndGo) {
    const EventRun played = PlayEvent(Field(29, 0), 0x09A, Starter::Story);
    ASSERT_LT(played.frames, kBrudostoryPlayLimit);
    EXPECT_NEAR(played.tallest, 8.0f, 1e-4f);
    EXPECT_NEAR(played.growFrames, 80, 1);
    EXPECT_NEAR(played.shrinkFrames, 80, 1);
    EXPECT_GT(played.lightFrames, 100);
    EXPECT_EQ(GetLightFlags(2), 0u);
    EXPECT_EQ(GetLightSlot(2).flags & 1, 0) << "the slot is off";
    EXPECT_EQ(ev009A_GrowthView().mode, -1) << "the growing model is gone";
    ExpectAt(played.end, -84.3f, 733.5f, 983.2f);

    // Skipped while the light task lives (it goes 80 frames before the end).
    const EventRun skipped = PlayEvent(Field(29, 0, SkipPads(played.frames - 110)), 0x09A, Starter::Story);
    ASSERT_LT(skipped.frames, played.frames);
    EXPECT_GT(skipped.lightFrames, 0);
    EXPECT_EQ(GetLightFlags(2), 0u);
    EXPECT_EQ(GetLightSlot(2).flags & 1, 0) << "the slot is off";
    EXPECT_EQ(ev009A_GrowthView().mode, -1);
    ExpectAt(skipped.end, -84.3f, 733.5f, 983.2f);
}

TEST(BrudoFortressPlay, EnteringTheBattleOfLevel18PlaysTheMeetingAndPutsBrudoWherePlayResumes) {
    Stage stage(StageSetup{.level = 18, .act = 1, .character = kBrudo, .mode = kStoryPlay});
    ASSERT_TRUE(stage.Ready());
    int frames = 0;
    bool started = false, torvo = false, resumed = false;
    while (frames < kBrudostoryPlayLimit && (!started || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        started = started || (EV_IsActive() != 0 && EV_CurrentEvent() == 0x099);
        torvo = torvo || PlayerTasks[2] != nullptr;
        // The battle's start puts him at its own start once the scene has handed the stage back.
        if (const TaskWork* w = PlayerTaskWorks[0]; w != nullptr && started)
            resumed =
                resumed || (std::abs(w->position.x) < 0.05f && std::abs(w->position.y - 744.0f) < 0.05f &&
                            std::abs(w->position.z + 568.0f) < 0.05f);
    }
    ASSERT_TRUE(started) << "the level-entry table starts it";
    ASSERT_LT(frames, kBrudostoryPlayLimit) << "the event never ended";
    EXPECT_GT(frames, 1290);
    EXPECT_TRUE(torvo);
    EXPECT_TRUE(resumed) << "the end phase puts him where play resumes";
    stage.Step(5);
    EXPECT_EQ(PlayerTasks[2], nullptr);
    EXPECT_EQ(EV_GetTrackedMover(0), nullptr);
}

} // namespace
