// The scenes aboard the flying fortress played headless in the fortress field of their story, through
// the story's own start call: each once to its end with English voices and once skipped after the skip
// grace. Both hand the pads and the game camera back with no partner left and the task count where it
// was; the played run shows the event's English lips.
#include "event/event.h"
#include "gamestate.h"
#include "music.h"
#include "objects/storysequence.h"
#include "pad.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kOut = 29, kHall = 32;
constexpr int32_t kStoryfortressPlayStoryPlay = 4;
constexpr int32_t kStoryfortressPlaySettle = 200;
constexpr int32_t kStoryfortressPlayLimit = 2400;
constexpr int32_t kSkipAt = 100; // frames into the event: past the 60-frame grace
// The engine's own hand-back tasks (music, the picture hold) are gone by then; a stage left earlier would
// keep the picture held into the next one.
constexpr int32_t kAfterEnd = 12;
constexpr int32_t kHeadingBase = 0x4000;
constexpr int32_t kEnglishVoices = 1;

struct Scene {
    int32_t event, level, act, character;
    int32_t mouthSlot = -1;             // the slot whose first lips are checked, -1 none
    const char* firstMouthEn = nullptr; // its first lips with English voices
    bool placed = false;                // ends with player 1 at `at`
    VECTOR at = {};
    int32_t angleY = -1; // and with this heading
};

const Scene kScenes[] = {
    {0x100, kOut, 0, 0, 0, "ICE"},
    {0x101, kOut, 0, 0},
    {0x102, kOut, 1, 0, 0, "Ua0eei"},
    {0x103, kOut, 1, 0},
    {0x104, kHall, 1, 0},
    {0x106, kOut, 2, 0, 0, "Eeuea0iioeie", true, {137.95f, 1519.77f, 2887.85f}},
    {0x107, kOut, 3, 0},
    {0x110, kOut, 0, 2, 2, "IC"},
    {0x111, kOut, 0, 2},
    {0x112, kOut, 1, 2, 0, "Ua0eei"},
    {0x113, kOut, 1, 2},
    {0x114, kHall, 1, 2, 2, "Iaaeaoo"},
    {0x120, kOut, 0, 3, 0, "Oa0Eiuuoe"},
    {0x121, kOut, 2, 3},
    {0x122, kOut, 5, 3},
    {0x130, kHall, 2, 5},
    {0x131, kHall, 2, 5},
    {0x140, kHall, 1, 6},
    {0x141, kOut, 0, 6},
    {0x142, kOut, 0, 6, -1, nullptr, true, {-2.2f, 733.5f, 1050.6f}, 32768},
    {0x150, kHall, 1, 7},
};

const char* MouthOf(int32_t slot) {
    const Task* t = EV_GetCharacter(slot);
    return t != nullptr && t->work != nullptr && t->work->extension != nullptr ? t->work->extension->mouthText
                                                                               : nullptr;
}

struct StoryfortressSceneRun {
    int32_t frames = 0;
    int32_t tasksBefore = 0, tasksAfter = 0;
    std::string firstMouth;
    VECTOR at = {}; // player 1 on the event's last frame
    int32_t angleY = 0;
    std::string log;
    bool started = false;
};

StoryfortressSceneRun PlayScene(const Scene& s, bool skip) {
    StoryfortressSceneRun r;
    StageSetup setup{
        .level = s.level, .act = s.act, .character = s.character, .mode = kStoryfortressPlayStoryPlay};
    // Start tapped over 80 frames: a press on a frame the scene spends fading a subtitle is not seen.
    if (skip) {
        setup.pads = std::to_string(kStoryfortressPlaySettle + kSkipAt) + " 0\n";
        for (int32_t i = 0; i < 10; ++i)
            setup.pads += "4 8\n4 0\n";
    }
    Stage stage(setup);
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return r;
    SetVoiceLanguage(kEnglishVoices);
    stage.Step(kStoryfortressPlaySettle);
    EXPECT_EQ(EV_IsActive(), 0) << "no scene of the field's own runs";
    r.tasksBefore = stage.Last().tasks;
    EV_ResetSeen();
    testing::internal::CaptureStderr();
    StartStoryEvent(s.event);
    while (r.frames < kStoryfortressPlayLimit && (r.frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++r.frames;
        r.started = r.started || EV_IsActive() != 0;
        if (EV_IsActive() != 0 && PlayerTaskWorks[0] != nullptr) {
            r.at = PlayerTaskWorks[0]->position;
            r.angleY = (kHeadingBase - PlayerTaskWorks[0]->angle.y) & 0xFFFF;
        }
        if (s.mouthSlot >= 0 && r.firstMouth.empty())
            if (const char* m = MouthOf(s.mouthSlot)) r.firstMouth = m;
    }
    r.log = testing::internal::GetCapturedStderr();
    // The taps that come after the skip must not pause the game.
    for (int32_t i = 0; i < kAfterEnd; ++i) {
        DisablePause();
        stage.Step(1);
    }
    r.tasksAfter = stage.Last().tasks;
    SetVoiceLanguage(0);
    return r;
}

struct FortressScenes : ::testing::TestWithParam<Scene> {};

TEST_P(FortressScenes, PlayedOrSkippedTheSceneHandsBackWithNothingLeft) {
    const Scene& s = GetParam();
    char module[24];
    std::snprintf(module, sizeof module, "EV_Load: ev%04X.rel", static_cast<unsigned>(s.event));
    int32_t played = 0;
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played");
        const StoryfortressSceneRun r = PlayScene(s, skip);
        ASSERT_TRUE(r.started);
        ASSERT_LT(r.frames, kStoryfortressPlayLimit) << "the scene never ended";
        EXPECT_NE(r.log.find(module), std::string::npos) << r.log;
        if (!skip) {
            played = r.frames;
            EXPECT_GT(r.frames, 30) << "it played its beats";
        } else if (played > kSkipAt + 160) {
            EXPECT_LT(r.frames, kSkipAt + 100) << "the skip cut it short";
        }
        if (s.event != 0x103) {
            EXPECT_NE(IsControlEnabled(), 0) << "the pads are back";
        }
        EXPECT_EQ(EV_CameraOwner(), nullptr) << "the game camera is back";
        EXPECT_EQ(EV_GetCharacter(2), nullptr) << "no partner left";
        // The field's land has no floor where these scenes leave player 1: he falls once play resumes.
        if (s.placed) {
            EXPECT_NEAR(r.at.x, s.at.x, 0.5f);
            EXPECT_NEAR(r.at.y, s.at.y, 2.0f);
            EXPECT_NEAR(r.at.z, s.at.z, 0.5f);
            if (s.angleY >= 0) {
                EXPECT_NEAR(r.angleY, s.angleY, 0x100);
            }
        } else {
            EXPECT_EQ(r.tasksAfter, r.tasksBefore) << "the scene's tasks are all gone";
        }
        // The lips read their string as they go: the first one seen is the end of the event's string.
        if (!skip && s.firstMouthEn != nullptr) {
            EXPECT_FALSE(r.firstMouth.empty());
            EXPECT_TRUE(std::string(s.firstMouthEn).ends_with(r.firstMouth)) << r.firstMouth;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, FortressScenes, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "ev%04X", info.param.event);
                             return std::string(name);
                         });

// How many frames after the scene's end the pads stay neutral.
int32_t NeutralFramesAfter(int32_t event, int32_t character) {
    Stage stage(
        StageSetup{.level = kOut, .act = 1, .character = character, .mode = kStoryfortressPlayStoryPlay});
    EXPECT_TRUE(stage.Ready());
    stage.Step(kStoryfortressPlaySettle);
    EV_ResetSeen();
    StartStoryEvent(event);
    for (int32_t f = 0; f < kStoryfortressPlayLimit && (f == 0 || EV_IsActive() != 0); ++f)
        stage.Step(1);
    int32_t neutral = 0;
    while (neutral < 100 && IsControlEnabled() == 0) {
        stage.StepLogicFrames(1);
        ++neutral;
    }
    stage.Step(kAfterEnd);
    return neutral;
}

TEST(FortressScenesControl, AfterTheWayToVorraspTorvosPadsWaitHalfASecondKiposRespondAtOnce) {
    // Counted from the engine's hand-back, a few frames after the scene's end started the count.
    EXPECT_NEAR(NeutralFramesAfter(0x103, 0), 28, 3);
    EXPECT_LE(NeutralFramesAfter(0x113, 2), 1);
}

// The dares take the camera 4 frames after they start: a skip before that still hands everything back.
TEST(FortressScenesControl, TheDaresSkippedInTheirFirstFourFramesHandBack) {
    for (const auto& [event, character] : {std::pair{0x102, 0}, std::pair{0x112, 2}}) {
        SCOPED_TRACE(event);
        Stage stage(
            StageSetup{.level = kOut, .act = 1, .character = character, .mode = kStoryfortressPlayStoryPlay});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kStoryfortressPlaySettle);
        EV_ResetSeen();
        StartStoryEvent(event);
        stage.StepLogicFrames(2);
        ASSERT_NE(EV_IsPlaying(), 0);
        EXPECT_EQ(EV_CameraOwner(), nullptr) << "not taken yet";
        EV_Cansel();
        int32_t frames = 0;
        while (frames < 200 && EV_IsActive() != 0) {
            stage.Step(1);
            ++frames;
        }
        ASSERT_EQ(EV_IsActive(), 0);
        stage.Step(kAfterEnd);
        EXPECT_NE(IsControlEnabled(), 0);
        EXPECT_EQ(EV_CameraOwner(), nullptr);
        EXPECT_EQ(EV_GetCharacter(2), nullptr);
    }
}

// The first line's lips follow the voice language: Torvo's long Japanese string, or his short English one.
TEST(FortressScenesControl, TheArrivalsFirstLipsFollowTheVoiceLanguage) {
    struct Case {
        int32_t event, character, slot, voices;
        const char* mouth;
    };
    const Case cases[] = {{0x100, 0, 0, 0, "ICCCDDEEEEEEDDDDCCCDDD"},
                          {0x100, 0, 0, 1, "ICE"},
                          {0x110, 2, 2, 0, "ICCCDDEEEEEEDDDDCCCDDD"}};
    for (const Case& c : cases) {
        Stage stage(StageSetup{
            .level = kOut, .act = 0, .character = c.character, .mode = kStoryfortressPlayStoryPlay});
        ASSERT_TRUE(stage.Ready());
        SetVoiceLanguage(c.voices);
        stage.Step(kStoryfortressPlaySettle);
        EV_ResetSeen();
        StartStoryEvent(c.event);
        const char* first = nullptr;
        for (int32_t f = 0; f < 100 && first == nullptr; ++f) {
            stage.Step(1);
            first = MouthOf(c.slot);
        }
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(std::string(c.mouth).ends_with(first)) << first;
        // The rest of the scene is not needed: it ends here, so no event outlives the stage.
        EV_Cansel();
        for (int32_t f = 0; f < 200 && EV_IsActive() != 0; ++f)
            stage.Step(1);
        ASSERT_EQ(EV_IsActive(), 0);
        stage.Step(kAfterEnd);
    }
    SetVoiceLanguage(0);
}

} // namespace
