// Q408's last cutscenes played headless through the story start the fortress's and the jungle's
// scenarios make: each runs to its end (or is skipped part-way), leaves Q408 where play resumes and
// takes its actors, pictures and helpers away; the deck scenes leave the deck's commands as the deck's
// objects expect them; his ending leaves the controls off.
#include "event/event.h"
#include "event/scripts/ev00C2.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "music.h"
#include "objects/storysequence.h"
#include "pad.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kQ408endPlayQ408 = 6;
constexpr int32_t kQ408endPlayJungle = 33, kQ408endFortressOut = 29, kQ408endFortressInside = 32;
constexpr int kSettle = 250; // the title card and the fade from black
constexpr int kLimit = 5000;

struct Q408endSceneRun {
    int frames = 0;
    bool started = false, ended = false;
    VECTOR player = {};
    int32_t angleY = 0;
    int32_t control = -1;
    int before = 0, after = 0;
};

// Start tapped from `at` frames into the scene on (past its 60 frames of grace).
std::string Q408endSkipPads(int at) {
    std::string pads = std::to_string(kSettle + at) + " 0\n";
    for (int i = 0; i < 20; ++i)
        pads += "1 8\n1 0\n";
    return pads;
}

// Starts the scene as the field's story step does and runs it to its end; `each` sees every frame.
template <typename F> Q408endSceneRun Play(Stage& stage, int32_t event, F each) {
    Q408endSceneRun run;
    run.before = stage.Last().tasks;
    StartStoryEvent(event);
    for (; run.frames < kLimit; ++run.frames) {
        stage.Step(1);
        if (EV_IsActive() != 0 && EV_CurrentEvent() == event) run.started = true;
        each();
        if (run.started && EV_IsActive() == 0) break;
    }
    run.ended = run.started && EV_IsActive() == 0;
    if (const TaskWork* w = PlayerTaskWorks[0]) {
        run.player = w->position;
        run.angleY = w->angle.y;
    }
    run.control = IsControlEnabled();
    stage.Step(20);
    run.after = stage.Last().tasks;
    return run;
}

Q408endSceneRun Play(Stage& stage, int32_t event) {
    return Play(stage, event, [] {});
}

void ExpectAt(const Q408endSceneRun& run, float x, float y, float z, int32_t scriptY) {
    EXPECT_NEAR(run.player.x, x, 0.5f);
    EXPECT_NEAR(run.player.y, y, 3.0f);
    EXPECT_NEAR(run.player.z, z, 0.5f);
    EXPECT_EQ(run.angleY & 0xFFFF, (0x4000 - scriptY) & 0xFFFF) << "the script's angle, stored as 0x4000 - y";
}

struct Q408endCase {
    const char* name;
    int32_t level, act, event;
    int fixedFrames; // the sum of the fixed waits
    bool resumes;
    VECTOR resume;
    int32_t resumeY;
};

// (Lirra and the fall, 0x0C2 on the deck, is played to its end, with the same checks, by the test of
// Kipo's flight below.)
constexpr int kFallFixedFrames = 2900;

const Q408endCase kCases[] = {
    {"GrauvikOverTheShip", kQ408endFortressInside, 1, 0x0C0, 356, true, {20.5f, 1.0f, -53.0f}, 0x4000},
    {"OrdersOnTheDeck", kQ408endFortressOut, 2, 0x0C1, 700, true, {0.0f, 1525.0f, 3415.0f}, 0x8000},
    {"FallIntoTheJungle", kQ408endPlayJungle, 0, 0x0C3, 1105, true, {-88.0f, 60.0f, 894.8f}, 41216},
    {"TwoOfTheSeries", kQ408endPlayJungle, 1, 0x0C5, 740, true, {-1924.08f, -353.19f, 1647.25f}, 22653},
};

struct Q408EndEvent : ::testing::TestWithParam<Q408endCase> {};

TEST_P(Q408EndEvent, PlaysToItsEndAndLeavesNothingBehind) {
    const Q408endCase c = GetParam();
    EXPECT_TRUE(stageharness::RunInChildProcess([c] {
        Stage stage(StageSetup{.level = c.level, .act = c.act, .character = kQ408endPlayQ408, .mode = 5});
        if (!stage.Ready()) return false;
        stage.Step(kSettle);
        const Q408endSceneRun run = Play(stage, c.event);
        EXPECT_TRUE(run.ended) << run.frames;
        EXPECT_GE(run.frames, c.fixedFrames);
        if (c.resumes) ExpectAt(run, c.resume.x, c.resume.y, c.resume.z, c.resumeY);
        EXPECT_EQ(run.control, 1);
        for (int32_t slot : {2, 3, 4, 5})
            EXPECT_EQ(PlayerTasks[slot], nullptr) << "character " << slot << " is gone";
        return !::testing::Test::HasFailure();
    }));
}

INSTANTIATE_TEST_SUITE_P(Events, Q408EndEvent, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Q408endCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Q408EndPlay, TheDeckOrdersSkippedLeaveTheGateShutTheLiftLowAndTheCrewFlagUp) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        Stage stage(StageSetup{.level = kQ408endFortressOut,
                               .act = 2,
                               .character = kQ408endPlayQ408,
                               .mode = 5,
                               .pads = Q408endSkipPads(150)});
        if (!stage.Ready()) return false;
        stage.Step(kSettle);
        uint8_t* bytes = GetStoryProgress().eventFlags;
        bytes[43] = bytes[44] = 0;
        bytes[391] = 0;
        const Q408endSceneRun run = Play(stage, 0x0C1);
        EXPECT_TRUE(run.ended);
        EXPECT_LT(run.frames, 700) << "the skip cut the scene short";
        EXPECT_EQ(bytes[43], 1) << "the gate shut";
        EXPECT_EQ(bytes[44], 2) << "the lift at its lower end";
        EXPECT_EQ(bytes[391], 1);
        ExpectAt(run, 0.0f, 1525.0f, 3415.0f, 0x8000);
        return !::testing::Test::HasFailure();
    }));
}

// The follower keeps the double at Kipo's height for its first two runs, then 5 above him; a skip once
// it runs takes it away with the double, the bird and the cast, and the lift's command stays.
TEST(Q408EndPlay, KiposFlightCarriesTheDoubleAndASkipTakesTheFollowerAway) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        int followFrame = -1;
        {
            Stage stage(
                StageSetup{.level = kQ408endFortressOut, .act = 2, .character = kQ408endPlayQ408, .mode = 5});
            if (!stage.Ready()) return false;
            stage.Step(kSettle);
            std::vector<float> heights;
            int frame = 0;
            const Q408endSceneRun run = Play(stage, 0x0C2, [&] {
                ++frame;
                Task* twin = ev00C2_Double();
                if (ev00C2_Follower() == nullptr || twin == nullptr || PlayerTaskWorks[3] == nullptr) return;
                if (followFrame < 0) followFrame = frame;
                if (heights.size() < 4)
                    heights.push_back(twin->work->position.y - PlayerTaskWorks[3]->position.y);
            });
            EXPECT_TRUE(run.ended) << run.frames;
            // The scene's own end, as for the others: its fixed waits played, the pads back, the cast gone.
            EXPECT_GE(run.frames, kFallFixedFrames);
            EXPECT_EQ(run.control, 1);
            for (int32_t slot : {2, 3, 4, 5})
                EXPECT_EQ(PlayerTasks[slot], nullptr) << "character " << slot << " is gone";
            EXPECT_EQ(ev00C2_Follower(), nullptr);
            EXPECT_EQ(ev00C2_Double(), nullptr);
            EXPECT_EQ(GetStoryProgress().eventFlags[44], 2);
            // Its first run may come in the frame it is made, before the first look.
            EXPECT_GE(heights.size(), 3u);
            if (heights.size() >= 3) {
                EXPECT_FLOAT_EQ(heights.front(), 0.0f);
                EXPECT_FLOAT_EQ(heights.back(), 5.0f);
            }
        }
        if (followFrame < 0) return false;
        Stage stage(StageSetup{.level = kQ408endFortressOut,
                               .act = 2,
                               .character = kQ408endPlayQ408,
                               .mode = 5,
                               .pads = Q408endSkipPads(followFrame + 30)});
        if (!stage.Ready()) return false;
        stage.Step(kSettle);
        GetStoryProgress().eventFlags[44] = 0;
        EV_ResetSeen();
        bool followed = false;
        const Q408endSceneRun run =
            Play(stage, 0x0C2, [&followed] { followed = followed || ev00C2_Follower() != nullptr; });
        EXPECT_TRUE(run.ended);
        EXPECT_TRUE(followed) << "skipped while the follower runs";
        EXPECT_EQ(ev00C2_Follower(), nullptr);
        EXPECT_EQ(ev00C2_Double(), nullptr);
        for (int32_t slot : {2, 3, 4})
            EXPECT_EQ(PlayerTasks[slot], nullptr);
        EXPECT_EQ(GetStoryProgress().eventFlags[44], 2);
        return !::testing::Test::HasFailure();
    }));
}

// Lirra's lip patterns follow the voice language where the two recordings differ in length: each string
// she starts is a tail of the one for the voices playing (the mouth may have read a letter before a frame
// ends). Her first eight strings are read: a string set again at once over itself reads as one.
TEST(Q408EndPlay, LirrasLipsOnTheDeckFollowTheVoiceLanguage) {
    const std::vector<std::string> kLips[2] = {
        {"FFF", "ECDCDEDECD0", "CDC0", "DC", "CCCCDDA", "CCAAA", "CCDCA", "CCCA"},
        {"FFF", "ECDCDEDECD0", "CD0", "DC", "CCA", "CCAAA", "CCDCA", "CCCA"}};
    EXPECT_TRUE(stageharness::RunInChildProcess([&] {
        for (const int32_t voices : {0, 1}) {
            SetVoiceLanguage(voices);
            Stage stage(
                StageSetup{.level = kQ408endFortressOut, .act = 2, .character = kQ408endPlayQ408, .mode = 5});
            if (!stage.Ready()) return false;
            stage.Step(kSettle);
            const std::vector<std::string>& want = kLips[voices];
            std::vector<std::string> seen;
            const char* last = nullptr;
            StartStoryEvent(0x0C2);
            for (int frame = 0; frame < kLimit && seen.size() < want.size(); ++frame) {
                stage.Step(1);
                const TaskWork* lirra = PlayerTaskWorks[2];
                const char* text =
                    lirra != nullptr && lirra->extension != nullptr ? lirra->extension->mouthText : nullptr;
                if (text != nullptr && (last == nullptr || (text != last && text != last + 1)))
                    seen.emplace_back(text);
                last = text;
            }
            EXPECT_EQ(seen.size(), want.size()) << "voices " << voices;
            for (size_t i = 0; i < std::min(seen.size(), want.size()); ++i)
                EXPECT_TRUE(!seen[i].empty() && want[i].ends_with(seen[i]) &&
                            seen[i].size() + 1 >= want[i].size())
                    << "voices " << voices << ": string " << i << " '" << seen[i] << "', want '" << want[i]
                    << "'";
        }
        return !::testing::Test::HasFailure();
    }));
}

// The fall's recorded input stops with the skip: Q408 stays where play resumes.
TEST(Q408EndPlay, TheFallSkippedDuringTheFlashesLeavesQ408StandingWherePlayResumes) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        Stage stage(StageSetup{.level = kQ408endPlayJungle,
                               .act = 0,
                               .character = kQ408endPlayQ408,
                               .mode = 5,
                               .pads = Q408endSkipPads(400)});
        if (!stage.Ready()) return false;
        stage.Step(kSettle);
        const Q408endSceneRun run = Play(stage, 0x0C3);
        EXPECT_TRUE(run.ended);
        EXPECT_LT(run.frames, 700);
        ExpectAt(run, -88.0f, 60.0f, 894.8f, 41216);
        stage.Step(40); // 60 frames after the end, with the 20 of Play
        const VECTOR& p = PlayerTaskWorks[0]->position;
        EXPECT_NEAR(p.x, -88.0f, 0.5f) << "no recorded input drives him after the skip";
        EXPECT_NEAR(p.z, 894.8f, 0.5f);
        return !::testing::Test::HasFailure();
    }));
}

TEST(Q408EndPlay, TheEndingPlaysItsFixedWaitsAndLeavesTheControlsOff) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        Stage stage(
            StageSetup{.level = kQ408endFortressOut, .act = 0, .character = kQ408endPlayQ408, .mode = 5});
        if (!stage.Ready()) return false;
        stage.Step(kSettle);
        // The last beat holds the next five presents back (the picture stays black while the story ends).
        std::vector<int32_t> skips;
        const Q408endSceneRun run = Play(stage, 0x0C7, [&skips] {
            const Renderer* r = GetRenderer();
            skips.push_back(r != nullptr ? r->presentSkipCount : -1);
        });
        const auto held = std::find(skips.begin(), skips.end(), 5);
        EXPECT_NE(held, skips.end()) << "no present skip";
        EXPECT_GE(held - skips.begin(), 3514) << "set at the last beat";
        EXPECT_TRUE(run.ended);
        EXPECT_GE(run.frames, 3514);
        EXPECT_EQ(run.control, 0);
        EXPECT_EQ(IsControlEnabled(), 0);
        for (int32_t slot : {2, 3, 4})
            EXPECT_EQ(PlayerTasks[slot], nullptr);
        return !::testing::Test::HasFailure();
    }));
}

} // namespace
