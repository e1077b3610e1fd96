// Torvo's story from Kipo's workshop to the flying ship's deck played headless where the story plays it
// (the fields' story start, the stage-clear table), each scene through to its hand-back and once more
// skipped 90 waited frames in: the engine loads the scene's module, play resumes where the scene puts
// Torvo, and none of its tasks and none of the state it holds while it plays is left; and the rules of the
// shared biplane trees and of the state the scenes write.
#include "content/torvoflightart.h"
#include "event/event.h"
#include "event/eventhovercraft.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/scripts/ev000D.h"
#include "event/scripts/ev0017.h"
#include "event/scripts/ev0056.h"
#include "event/scripts/lirrascript.h"
#include "fields/fortress/fkfield.h"
#include "fields/jungle/jdfield.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "objects/storysequence.h"
#include "orv/DataModule.h"
#include "player/playertables.h"
#include "stageclear.h"
#include "stageharness.h"
#include "stageload.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kTorvoflightSettle = 250; // the title card and the fade from black
constexpr int kTorvoflightLimit = 3500;
constexpr int32_t kTorvoflightStoryPlay = 4;
constexpr int kSkipAfter = 90;
constexpr float kNudge = 3.0f;
constexpr int kStand = 60; // frames where the scene starts before it is started // frames of the scene before
                           // the Start button is tapped

// Story: the field's story start; Direct: the engine's load and start, as the story start makes them once
// its fade-out has run (the scenes whose start fades out first); AfterClear: the stage-clear table's start.
enum class Starter { Story, Direct, AfterClear };

struct Case {
    const char* name;
    int32_t level, act, entrance, event;
    Starter starter;
    int32_t fixedFrames; // the sum of the scene's fixed waits
    bool resumes;
    VECTOR resume;
    int32_t resumeAngle; // the script Y angle play resumes with (-1: none set)
    int32_t character = 0;
    bool landAtResume = true; // false where the field has no ground under the resume point yet
};

struct TorvoflightSceneRun {
    int frames = 0;
    int before = 0, after = 0;
    bool loaded = false;
    VECTOR end = {};
    int32_t angle = 0;
};

// What a play does besides starting the scene: `tapFrom` > 0 taps Start from that many frames after the
// start on; `before` runs just before the start, `watch` after every frame of the scene (with the frames
// since the start) and `atEnd` on the hand-back's frame.
struct PlayHooks {
    int tapFrom = 0;
    std::function<void()> before = [] {};
    std::function<void(int)> watch = [](int) {};
    std::function<void()> atEnd = [] {};
};

TorvoflightSceneRun Play(const Case& c, const PlayHooks& hooks = {}) {
    TorvoflightSceneRun run;
    std::string pads;
    if (hooks.tapFrom > 0) {
        pads = std::to_string(kTorvoflightSettle + kStand + hooks.tapFrom) + " 0\n";
        for (int i = 0; i < 40; ++i)
            pads += "1 8\n1 0\n";
    }
    Stage stage(StageSetup{.level = c.level,
                           .act = c.act,
                           .character = c.character,
                           .entrance = c.entrance,
                           .mode = kTorvoflightStoryPlay,
                           .pads = pads});
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return run;
    stage.Step(kTorvoflightSettle);
    // The story starts the scene with the player where it hands him back: the field's objects around
    // there are out first.
    if (c.resumes && PlayerTaskWorks[0] != nullptr) PlayerTaskWorks[0]->position = c.resume;
    stage.Step(kStand);
    run.before = stage.Last().tasks;
    hooks.before();
    testing::internal::CaptureStderr();
    if (c.starter == Starter::Story) {
        StartStoryEvent(c.event);
    } else if (c.starter == Starter::Direct) {
        EV_Load(c.event);
        EV_Start();
    } else {
        EXPECT_EQ(StartAfterClearEvent(), 1);
    }
    bool started = false;
    while (run.frames < kTorvoflightLimit && (!started || EV_IsActive() != 0)) {
        stage.Step(1);
        ++run.frames;
        started = started || (EV_IsActive() != 0 && EV_CurrentEvent() == c.event);
        if (started) hooks.watch(run.frames);
    }
    char module[32];
    std::snprintf(module, sizeof module, "EV_Load: ev%04X.rel", static_cast<unsigned>(c.event));
    run.loaded = testing::internal::GetCapturedStderr().find(module) != std::string::npos;
    const stageharness::TraceFrame& handBack = stage.Last();
    run.end = {handBack.pos[0], handBack.pos[1], handBack.pos[2]};
    if (PlayerTaskWorks[0] != nullptr) run.angle = PlayerTaskWorks[0]->angle.y;
    hooks.atEnd();
    stage.Step(20);
    run.after = stage.Last().tasks;
    return run;
}

const Case kCases[] = {
    {"GrauviksShipLeavesTheJungle",
     33,
     0,
     0,
     0x00C,
     Starter::Story,
     1260,
     true,
     {73.0f, 72.02f, 232.51f},
     0xB000},
    {"TheBiplaneTakesOff", 33, 0, 0, 0x00D, Starter::Direct, 1865, false, {}, -1},
    {"IntoTheAmusementPark", 26, 3, 0, 0x013, Starter::Direct, 1140, false, {}, -1},
    {"LirraIsGone", 26, 3, 0, 0x014, Starter::Story, 300, true, {756.76f, 50.0f, 1769.88f}, 0xC345},
    {"TheRobotFliesOffWithLirra", 26, 1, 0, 0x015, Starter::Story, 430, true, {-428.4f, -2.5f, 1052.8f}, -1},
    {"TheBeamTakesLirraAway",
     33,
     0,
     0,
     0x016,
     Starter::Story,
     1640,
     true,
     {-239.58f, 65.2f, 921.74f},
     0xB366,
     0,
     false},
    {"GrauvikSummonsQ408OnTheDeck",
     29,
     2,
     0,
     0x01A,
     Starter::Story,
     1650,
     true,
     {0.0f, 1525.0f, 3415.0f},
     0x8000},
    {"TorvoSendsKipoAndLirraOff",
     29,
     2,
     0,
     0x01B,
     Starter::Story,
     1835,
     true,
     {-42.46f, 1525.69f, 3240.8f},
     0x8D17},
    {"KiposFarewellInTheCity",
     26,
     1,
     0,
     0x056,
     Starter::Story,
     282,
     true,
     {-527.3f, -2.0f, 944.7f},
     61952,
     2},
    {"KipoPicksTorvoUpOnTheVolcano",
     5,
     1,
     0,
     0x017,
     Starter::AfterClear,
     1225,
     true,
     {-451.6f, 1043.6f, 2985.9f},
     -1},
};

uint8_t StoryByte(int32_t n) {
    return GetStoryProgress().eventFlags[n];
}

// The checks of what a scene writes that ride on its played and skipped runs below (one run, several
// expectations): the hooks during the run (they only read) and `after` on its result. Scenes without
// checks of their own have none.
struct SceneChecks {
    PlayHooks hooks;
    std::function<void()> after = [] {};
};

// The park scene (0x013) holds the elevator low while it runs, and the pursuer robot goes with a skip.
SceneChecks ParkChecks(int tap, int32_t fixedFrames) {
    struct Seen {
        int held = 0;
        bool robot = false;
    };
    auto seen = std::make_shared<Seen>();
    SceneChecks k;
    k.hooks.watch = [seen](int) {
        seen->held += StoryByte(kElevatorRequestByte) == 2 ? 1 : 0;
        seen->robot = seen->robot || PlayerTasks[7] != nullptr;
    };
    k.hooks.atEnd = [] {
        EXPECT_EQ(StoryByte(kElevatorRequestByte), 0);
        EXPECT_EQ(PlayerTasks[7], nullptr) << "the pursuer robot is deleted";
    };
    k.after = [seen, tap, fixedFrames] {
        EXPECT_GE(seen->held, tap == 0 ? fixedFrames : kSkipAfter)
            << "byte 2 holds the car low while the scene plays";
        EXPECT_TRUE(seen->robot);
    };
    return k;
}

// The parting on the deck (0x01A) keeps the deck's commands and its flag, played or skipped.
SceneChecks DeckPartingChecks() {
    SceneChecks k;
    k.hooks.atEnd = [] {
        EXPECT_EQ(StoryByte(kFKFlagGateCommand), 1);
        EXPECT_EQ(StoryByte(kFKFlagLiftCommand), 2);
        EXPECT_EQ(GetEventFlag(144), 1);
        for (int32_t slot : {3, 4, 5})
            EXPECT_EQ(PlayerTasks[slot], nullptr) << slot;
        EXPECT_EQ(EV_GetHovercraft(), nullptr);
    };
    return k;
}

SceneChecks ChecksOf(const Case& c, int tap) {
    switch (c.event) {
    case 0x013:
        return ParkChecks(tap, c.fixedFrames);
    case 0x01A:
        return DeckPartingChecks();
    default:
        return {};
    }
}

struct TorvoFlightScene : ::testing::TestWithParam<Case> {};

TEST_P(TorvoFlightScene, PlaysWhereTheStoryStartsItAndHandsBackWhatItTook) {
    const Case& c = GetParam();
    for (const int tap : {0, kSkipAfter}) {
        SCOPED_TRACE(tap == 0 ? "played through" : "skipped");
        SceneChecks checks = ChecksOf(c, tap);
        checks.hooks.tapFrom = tap;
        const TorvoflightSceneRun run = Play(c, checks.hooks);
        ASSERT_LT(run.frames, kTorvoflightLimit) << "the scene never ended";
        EXPECT_TRUE(run.loaded) << "the engine loads the scene's module";
        if (tap == 0) {
            EXPECT_GE(run.frames, c.fixedFrames);
        } else {
            EXPECT_LT(run.frames, c.fixedFrames) << "the skip ended it";
        }
        if (c.resumes) {
            // The hand-back's frames may already have let the field's land or a placed object nudge him.
            EXPECT_NEAR(run.end.x, c.resume.x, kNudge);
            EXPECT_NEAR(run.end.z, c.resume.z, kNudge);
            if (c.resumeAngle >= 0) {
                EXPECT_EQ(static_cast<uint16_t>(run.angle), static_cast<uint16_t>(0x4000 - c.resumeAngle));
            }
        }
        EXPECT_EQ(PlayerTasks[2], nullptr) << "the cast is deleted";
        EXPECT_EQ(PlayerTasks[3], nullptr);
        EXPECT_EQ(EV_GetHovercraft(), nullptr);
        EXPECT_EQ(EV_GetModelSlot(0), nullptr);
        EXPECT_EQ(EV_CheckSeen(c.event), 1);
        // The stage clear that follows a scene of the clear table takes the stage's tasks away anyway; where
        // Torvo falls on after the hand-back other objects come into range.
        if (c.starter != Starter::AfterClear && c.landAtResume) {
            EXPECT_LE(run.after, run.before) << "none of the scene's tasks is left";
        }
        checks.after();
    }
}

const Case& CaseOf(int32_t event) {
    for (const Case& c : kCases)
        if (c.event == event) return c;
    return kCases[0];
}

// The first frame (counted from the start) of a full play at which `when` holds; -1 when it never does.
int FirstFrame(
    const Case& c, const std::function<bool()>& when, const std::function<void()>& before = [] {}) {
    int at = -1;
    Play(c, {.before = before, .watch = [&](int frame) {
                 if (at < 0 && when()) at = frame;
             }});
    return at;
}

OBJECT* ThirdChild(OBJECT* root) {
    return root->child->sibling->sibling;
}

TEST(TorvoFlightState, TheWorkshopFlagsClearAndThePlaneRiderShowsAgainWhereverTheSceneEnds) {
    const Case& c = CaseOf(0x00D);
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    const auto riderShown = [&] { return ThirdChild(art.ov1)->sibling == art.ov1RiderLink; };
    ASSERT_TRUE(riderShown());
    // The full play finds the frame the workshop lifts the biplane out at, for the last run's skip.
    int lifted = -1;
    for (const int tap : {0, kSkipAfter, -1}) {
        SCOPED_TRACE(tap);
        const int tapFrom = tap < 0 ? lifted + 10 : tap;
        bool hidden = false, opened = false;
        Play(c, {.tapFrom = tapFrom,
                 .watch =
                     [&](int frame) {
                         hidden = hidden || !riderShown();
                         opened = opened || StoryByte(kJDWorkshopFlagA) == 1;
                         if (tap == 0 && lifted < 0 && StoryByte(kJDWorkshopFlagB) == 1) lifted = frame;
                     },
                 .atEnd =
                     [&] {
                         EXPECT_EQ(StoryByte(kJDWorkshopFlagA), 0);
                         EXPECT_EQ(StoryByte(kJDWorkshopFlagB), 0);
                     }});
        EXPECT_TRUE(hidden) << "the rider was hidden while the plane rolled out";
        EXPECT_EQ(opened, tap != kSkipAfter) << "the workshop opens only in the scene's middle";
        EXPECT_TRUE(riderShown());
        if (tap == 0) {
            ASSERT_GT(lifted, 0) << "the workshop lifts the biplane out";
        }
    }
}

TEST(TorvoFlightState, TheFogWordComesBackAfterTheShipHasTakenIt) {
    const Case& c = CaseOf(0x016);
    constexpr int32_t kWord = 2;
    const auto setWord = [] { ClipLevel = kWord; };
    // The full play finds the frame the ship takes the word at, for the second run's skip.
    int taken = -1;
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? taken + 20 : 0);
        bool zero = false;
        Play(c, {.tapFrom = skip ? taken + 20 : 0,
                 .before = setWord,
                 .watch =
                     [&](int frame) {
                         zero = zero || ClipLevel == 0;
                         if (!skip && taken < 0 && ClipLevel == 0) taken = frame;
                     },
                 .atEnd = [&] { EXPECT_EQ(ClipLevel, kWord); }});
        EXPECT_TRUE(zero);
        if (!skip) {
            ASSERT_GT(taken, 0) << "the word is 0 while the ship flies off";
        }
    }
}

TEST(TorvoFlightState, TheVolcanoFadeStaysClearUntilItsStepChangesAndTheRiderShowsAfterASkip) {
    const Case& c = CaseOf(0x017);
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    const auto riderShown = [&] { return art.ov2->child->sibling->sibling == art.ov2Rider; };
    float most = 0.0f;
    int firstDark = -1, lastFrame = 0;
    Play(c, {.watch = [&](int frame) {
             const float alpha = EV_FadeAlpha(ev0017_GetFade());
             if (firstDark < 0 && alpha * 255.0f >= 1.0f) firstDark = frame;
             most = std::max(most, alpha);
             lastFrame = frame;
         }});
    ASSERT_GT(firstDark, 0);
    EXPECT_GT(firstDark, lastFrame - 150) << "clear until the last beat sets the step to 0.02";
    EXPECT_FLOAT_EQ(most, 1.0f) << "black 50 frames later";
    bool hidden = false;
    Play(c, {.tapFrom = kSkipAfter, .watch = [&](int) { hidden = hidden || !riderShown(); }});
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(riderShown());
}

TEST(TorvoFlightState, TorvosFigureIsWholeAgainWhenTheSceneIsSkippedWhileItShowsTheEventPart) {
    const Case& c = CaseOf(0x01B);
    const auto node6 = [] { return static_cast<OBJECT**>(BoundTables.TORVO_OBJECTS)[6]; };
    OBJECT* linked = nullptr;
    const int shown = FirstFrame(c, [&] {
        if (linked == nullptr && EV_IsActive() != 0 && node6()->sibling != GetTorvoEventPart())
            linked = node6()->sibling;
        return node6()->sibling == GetTorvoEventPart();
    });
    ASSERT_GT(shown, 0);
    bool skippedWhileShown = false;
    Play(c, {.tapFrom = shown + 2,
             .watch =
                 [&](int frame) {
                     if (frame == shown + 5) skippedWhileShown = node6()->sibling == GetTorvoEventPart();
                 },
             .atEnd = [&] { EXPECT_EQ(node6()->sibling, linked); }});
    EXPECT_TRUE(skippedWhileShown);
}

TEST(TorvoFlightState, KiposFarewellOpensWhiteAndClearsFromItsThirtyFirstFrame) {
    const Case& c = CaseOf(0x056);
    int first = -1;
    std::vector<float> alphas;
    Play(c, {.watch =
                 [&](int frame) {
                     if (Task* overlay = ev0056_GetOverlay()) {
                         if (first < 0) first = frame;
                         alphas.push_back(EV_FadeAlpha(overlay));
                     }
                 },
             .atEnd =
                 [] {
                     EXPECT_EQ(ev0056_GetOverlay(), nullptr);
                     EXPECT_EQ(PlayerTasks[2], nullptr);
                 }});
    ASSERT_GT(alphas.size(), 95u);
    for (size_t i = 0; i < 31; ++i)
        EXPECT_FLOAT_EQ(alphas[i], 1.0f) << i;
    EXPECT_NEAR(alphas[61], 0.5f, 0.04f) << "clearing at 1/60 a frame";
}

TEST(TorvoFlightState, ClearingTheVolcanosSecondActAsTorvoPlaysTheSceneOnceBeforeTheClear) {
    Stage stage(StageSetup{.level = 5, .act = 1, .character = 0, .mode = kTorvoflightStoryPlay});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvoflightSettle);
    RequestStageEnd(kStageEndClear);
    EXPECT_EQ(EV_IsActive(), 1) << "the clear starts the scene first";
    EXPECT_EQ(EV_CurrentEvent(), 0x017);
    int frames = 0;
    while (frames < kTorvoflightLimit && EV_IsActive() != 0) {
        stage.Step(1);
        ++frames;
    }
    ASSERT_LT(frames, kTorvoflightLimit);
    EXPECT_EQ(EV_CheckSeen(0x017), 1);
    EXPECT_EQ(StartAfterClearEvent(), 0) << "a second clear finds the scene seen and clears at once";
}

INSTANTIATE_TEST_SUITE_P(Events, TorvoFlightScene, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
