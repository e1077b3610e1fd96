// The flying fortress outside played headless through the stage harness: the deck's shape flag on act
// entry, the bridge switch while down and while flying, the transformation sequence and where it hands
// over, the hint talkers of act 2, the pause map's kinds and the ambient sounds.
#include "Advertise/hints.h"
#include "collision/landtable.h"
#include "fields/fieldentry.h"
#include "fields/fieldmap.h"
#include "fields/fortress/fkfield.h"
#include "fields/fortress/fktalkers.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "modedispatch.h"
#include "objects/switches.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

constexpr int32_t kTorvoDeck = 145, kTorvoDown = 147, kBrudoDeck = 268;

const TraceFrame* FirstIn(const std::vector<TraceFrame>& trace, int32_t act, size_t from = 0) {
    for (size_t i = from; i < trace.size(); ++i)
        if (trace[i].player && trace[i].level == 29 && trace[i].act == act) return &trace[i];
    return nullptr;
}

// Steps until the trace shows player 1 in the act; null when it never does within `frames`.
const TraceFrame* StepUntilAct(Stage& stage, int32_t act, int32_t frames) {
    const size_t from = stage.Trace().size();
    for (int32_t i = 0; i < frames; i += 10) {
        stage.Step(10);
        if (const TraceFrame* f = FirstIn(stage.Trace(), act, from)) return f;
    }
    return nullptr;
}

bool SoundQueued(int32_t id) {
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        if (GetSoundRequest(i).id == id && GetSoundRequest(i).framesLeft != 0) return true;
    return false;
}

TEST(FortressFieldPlay, ActZeroClearsTheDeckFlagAndActsOneAndTwoSetIt) {
    struct Case {
        int32_t act;
        int32_t before, after;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{1, 0, 1}, Case{2, 0, 1}}) {
        SetEntrance(0);
        Stage stage(StageSetup{.level = 29, .act = c.act, .character = 0});
        ASSERT_TRUE(stage.Ready());
        if (c.before != 0) SetEventFlag(kTorvoDeck);
        stage.Step(200);
        ASSERT_NE(FirstIn(stage.Trace(), c.act), nullptr) << stage.Last().text;
        EXPECT_EQ(GetEventFlag(kTorvoDeck), c.after) << "act " << c.act;
        EXPECT_EQ(FKGetStoryFlag(FKStoryFlag::kTransformedDeck), c.after);
        EXPECT_TRUE(SoundQueued(1080)) << "the flying deck's ambient sound";
    }
}

TEST(FortressFieldPlay, TheBridgeSwitchTogglesTheFlagAtOnceWhenDown) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = 29, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    SetEventFlag(kTorvoDown);
    stage.Step(200);
    ASSERT_EQ(FKFieldIsDown(), 1);
    ASSERT_EQ(GetEventFlag(kTorvoDeck), 0);
    SetSwitchState(0, 1);
    stage.Step(1);
    EXPECT_EQ(GetEventFlag(kTorvoDeck), 1) << "toggled on the rising edge";
    stage.Step(5);
    EXPECT_EQ(GetEventFlag(kTorvoDeck), 1) << "only on the edge";
    SetSwitchState(0, 0);
    stage.Step(1);
    SetSwitchState(0, 1);
    stage.Step(1);
    EXPECT_EQ(GetEventFlag(kTorvoDeck), 0) << "a second press toggles back";
    stage.Step(30);
    EXPECT_EQ(stage.Last().act, 3) << "no level change while down";
    EXPECT_TRUE(SoundQueued(1082));
    // The pause map: kinds 0 to 5 have one, kind 6 (the sequence) none.
    EXPECT_EQ(FKFieldMapLoad(6), 0);
    EXPECT_EQ(FKFieldMapLoad(3), 1);
    FKFieldMapFree(3);
}

// While flying the switch starts the sequence; 400 frames later the next act comes.
TEST(FortressFieldPlay, TheSequenceHandsOverByTheActBeforeItAndTheCharacter) {
    struct Case {
        int32_t character, from, to;
        int32_t deckFlag;
    };
    for (const Case& c : {Case{0, 3, 3, kTorvoDeck}, Case{3, 0, 2, kBrudoDeck}, Case{0, 0, 1, kTorvoDeck}}) {
        SetEntrance(0);
        // Entered as the story enters a field, so an act change keeps the act it came from.
        Stage stage(StageSetup{.level = 29, .act = c.from, .character = c.character, .mode = kTopModeField});
        ASSERT_TRUE(stage.Ready());
        stage.Step(200);
        ASSERT_NE(FirstIn(stage.Trace(), c.from), nullptr) << stage.Last().text;
        const int32_t deckBefore = GetEventFlag(c.deckFlag);
        if (c.from == kFKBridgeAct) {
            SetSwitchState(0, 1);
            stage.Step(1);
            EXPECT_EQ(GetNextLevelAct(), 29 << 8 | kFKSequenceAct) << "the switch asks for the sequence";
        } else {
            GoToLevelAct(29, kFKSequenceAct);
        }
        const TraceFrame* sequence = StepUntilAct(stage, kFKSequenceAct, 400);
        ASSERT_NE(sequence, nullptr) << stage.Last().text;
        // The sequence's own set-up frame starts its 400 frames.
        int32_t frames = 0;
        while (GetNextLevelAct() != (29 << 8 | c.to) && frames < 500) {
            stage.Step(1);
            ++frames;
        }
        EXPECT_EQ(GetNextLevelAct(), 29 << 8 | c.to) << "character " << c.character << " from " << c.from;
        EXPECT_GE(frames, 390);
        EXPECT_LE(frames, 402);
        EXPECT_EQ(FKSequenceTimer(), 0);
        EXPECT_GT(FKSequenceDeckFrame(), 0.0f);
        if (c.from == kFKBridgeAct) {
            EXPECT_EQ(GetEntrance(0), 0);
        }
        EXPECT_NE(GetEventFlag(c.deckFlag), deckBefore) << "the sequence toggles the deck flag";
        const TraceFrame* after = StepUntilAct(stage, c.to, 200);
        ASSERT_NE(after, nullptr) << stage.Last().text;
    }
}

// Act 4's exit: player 1 on the landing at (-80, 90, 0) is sent to the bridge's entrance 1.
TEST(FortressFieldPlay, ReachingActFoursLandingLeadsToTheBridgesEntranceOne) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = 29, .act = 4, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    const TraceFrame* start = FirstIn(stage.Trace(), 4);
    ASSERT_NE(start, nullptr) << stage.Last().text;
    EXPECT_NEAR(start->pos[0], -39.0f, 0.01f);
    EXPECT_NEAR(start->pos[2], -50.0f, 0.01f);
    stage.Step(30);
    EXPECT_NEAR(stage.Last().pos[1], 0.0f, 0.5f) << "standing on the floor, away from the landing";
    EXPECT_EQ(stage.Last().act, 4);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    // Walked: across the floor to the ramp's foot, up the ramp and along the platform to the landing.
    const VECTOR foot{195.8f, 0.0f, -190.9f}, top{-23.4f, 90.0f, 28.3f}, landing{-80.0f, 90.0f, 0.0f};
    const auto near = [](const VECTOR& to, float within) {
        return [to, within] {
            const TaskWork* p = PlayerTaskWorks[0];
            return p != nullptr && std::hypot(p->position.x - to.x, p->position.z - to.z) < within;
        };
    };
    ASSERT_TRUE(stageharness::SteerUntil(stage, foot, 900, near(foot, 12.0f))) << stage.Last().text;
    ASSERT_TRUE(stageharness::SteerUntil(stage, top, 900, near(top, 12.0f))) << stage.Last().text;
    EXPECT_NEAR(PlayerTaskWorks[0]->position.y, 90.0f, 2.0f) << "up on the platform";
    const size_t before = stage.Trace().size();
    stageharness::SteerUntil(stage, landing, 600,
                             [&] { return FirstIn(stage.Trace(), kFKBridgeAct, before); });
    const TraceFrame* bridge = FirstIn(stage.Trace(), kFKBridgeAct, before);
    if (bridge == nullptr) bridge = StepUntilAct(stage, kFKBridgeAct, 300);
    ASSERT_NE(bridge, nullptr) << stage.Last().text;
    EXPECT_NEAR(bridge->pos[0], -67.0f, 0.01f) << bridge->text;
    EXPECT_NEAR(bridge->pos[1], 98.0f, 1.0f) << bridge->text;
    EXPECT_NEAR(bridge->pos[2], 0.0f, 0.01f) << bridge->text;
}

// The rooms' floor ends in a wall: walking at an edge stops there, on the floor.
TEST(FortressFieldPlay, WalkingIntoTheRoomsEdgeStopsAtItsWall) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = 29, .act = 4, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(230);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    const VECTOR beyond{-400.0f, 0.0f, -50.0f};
    stageharness::SteerUntil(stage, beyond, 400, [] { return false; });
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    EXPECT_GT(PlayerTaskWorks[0]->position.x, -240.0f) << stage.Last().text;
    EXPECT_LT(PlayerTaskWorks[0]->position.x, -200.0f) << "walked up to the wall: " << stage.Last().text;
    EXPECT_NEAR(PlayerTaskWorks[0]->position.y, 0.0f, 1.0f) << stage.Last().text;
    EXPECT_EQ(stage.Last().act, 4);
}

// The deck's and the inside's lands, and the city's, come with their textures loaded.
TEST(FortressFieldPlay, TheHubLandsHaveTheirTextures) {
    const int32_t cases[][2] = {{26, 0}, {29, 0}, {29, 4}, {32, 1}};
    for (const auto& c : cases) {
        SetEntrance(0);
        Stage stage(StageSetup{.level = c[0], .act = c[1], .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(200);
        const LANDTABLE* land = GetCurrentLandTable();
        ASSERT_NE(land, nullptr) << c[0] << "/" << c[1];
        EXPECT_EQ(TexListNotReady(land->texList), 0) << c[0] << "/" << c[1];
    }
}

// Hints 5, 7 and 8 never apply (a character condition no one meets), the others always.
constexpr int16_t kNobody[] = {kHintCharacter, 0, kHintEnd};
const StageHintPage kPages[] = {{"A hint.", 0}, {nullptr, 0}};
const HintEntry kSomeHints[12] = {{nullptr, kPages}, {nullptr, kPages}, {nullptr, kPages}, {nullptr, kPages},
                                  {nullptr, kPages}, {kNobody, kPages}, {nullptr, kPages}, {kNobody, kPages},
                                  {kNobody, kPages}, {nullptr, kPages}, {nullptr, kPages}, {nullptr, kPages}};
const HintTable kSomeHintTable = {kSomeHints, 12};

int32_t HintOf(const Task* t) {
    return t != nullptr ? static_cast<int8_t>(t->work->id) : -1;
}

TEST(FortressFieldPlay, ActTwoKeepsTheFirstThreeTalkersWhoseHintsApply) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = 29, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    EXPECT_EQ(FKTalkerCount(), kFKMaxTalkers);
    EXPECT_EQ(HintOf(FKTalker(0)), 5);
    EXPECT_EQ(HintOf(FKTalker(2)), 7);
    SetStageHintFallback(&kSomeHintTable);
    RunFieldEventHook(29, 1); // a cutscene hands control back
    ASSERT_EQ(FKTalkerCount(), kFKMaxTalkers);
    const int32_t hints[kFKMaxTalkers] = {6, 9, 10};
    for (int32_t i = 0; i < kFKMaxTalkers; ++i)
        EXPECT_EQ(HintOf(FKTalker(i)), hints[i]) << i;
    const int32_t live = CountTasksWithExec(FKFieldTalkerInit) + CountTasksWithExec(FKFieldTalkerExec) +
                         CountTasksWithExec(FKFieldTalkerTalkExec);
    EXPECT_EQ(live, kFKMaxTalkers) << "the start hook freed the old talkers first";
    RunFieldEventHook(29, 0); // a cutscene begins
    EXPECT_EQ(FKTalkerCount(), 0);
    stage.Step(2);
    EXPECT_EQ(CountTasksWithExec(FKFieldTalkerExec), 0);
}

} // namespace
