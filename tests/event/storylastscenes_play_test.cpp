// The last story's other field scenes played headless as Torvo in story play where the story plays them,
// each once to its end and once skipped after the grace: both hand the pads and the game camera back with
// no cast member left; the scenes that move Torvo for their shots leave him where play resumes. The
// wreck's blast takes part of the wreck away for the rest of the run; the meeting by the path waits a
// second before it takes the camera unless Torvo stands still.
#include "content/dunmoeventart.h"
#include "event/event.h"
#include "event/eventcamera.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "music.h"
#include "objects/storysequence.h"
#include "pad.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kJungle = 33, kPast = 34;
constexpr int32_t kStorylastscenesPlayStoryPlay = 4, kFromMenus = 9;
constexpr int32_t kStorylastscenesPlaySettle = 200;
constexpr int32_t kSkipAt = 100;
constexpr int32_t kStorylastscenesPlayLimit = 6000;
constexpr int32_t kAfterEnd = 12;

struct Scene {
    int32_t event, level, act;
    bool placed = false; // ends with Torvo at `at`
    VECTOR at = {};
};

const Scene kScenes[] = {
    {0x0F0, kJungle, 2},
    {0x0F2, kJungle, 2},
    {0x0F4, kJungle, 0},
    {0x0F5, kJungle, 1},
    {0x0F6, kPast, 2, true, {15.1f, -43.46f, 1447.05f}},
    {0x0F7, kPast, 2},
    {0x0F8, kPast, 2},
    {0x0F9, kJungle, 1, true, {-47.2327f, -263.3f, 2626.66f}},
    {0x0FA, kJungle, 2, true, {1177.59f, 97.737f, -968.79f}},
    {0x0FB, kPast, 2, true, {-18.74f, -4.9f, 437.0f}},
};

struct LastScenesSceneRun {
    int32_t frames = 0;
    int32_t cameraTakenAt = -1;
    VECTOR at = {};
    bool castLeft = true;
};

LastScenesSceneRun PlayScene(const Scene& s, bool skip) {
    LastScenesSceneRun r;
    StageSetup setup{.level = s.level, .act = s.act, .character = 0, .mode = kStorylastscenesPlayStoryPlay};
    if (skip) {
        setup.pads = std::to_string(kStorylastscenesPlaySettle + kSkipAt) + " 0\n";
        for (int32_t i = 0; i < 10; ++i)
            setup.pads += "4 8\n4 0\n";
    }
    Stage stage(setup);
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return r;
    stage.Step(kStorylastscenesPlaySettle);
    EV_ResetSeen();
    // The scenes the story fades to black for start from the story's frame handler: loaded and started
    // here as it does.
    if (s.event == 0x0F8 || s.event == 0x0FA) {
        EV_Load(s.event);
        EV_Start();
    } else {
        StartStoryEvent(s.event);
    }
    while (r.frames < kStorylastscenesPlayLimit && (r.frames == 0 || EV_IsActive() != 0)) {
        DisablePause(); // the taps after the skip must not pause the game
        stage.Step(1);
        ++r.frames;
        if (r.cameraTakenAt < 0 && EV_CameraOwner() != nullptr) r.cameraTakenAt = r.frames;
        if (EV_IsActive() != 0 && PlayerTaskWorks[0] != nullptr) r.at = PlayerTaskWorks[0]->position;
    }
    for (int32_t i = 0; i < kAfterEnd; ++i) {
        DisablePause();
        stage.Step(1);
    }
    r.castLeft = false;
    for (int32_t slot = 2; slot <= 7; ++slot)
        r.castLeft = r.castLeft || EV_GetCharacter(slot) != nullptr;
    EXPECT_NE(IsControlEnabled(), 0) << "the pads are back";
    EXPECT_EQ(EV_CameraOwner(), nullptr) << "the game camera is back";
    return r;
}

struct LastStoryScenes : ::testing::TestWithParam<Scene> {};

TEST_P(LastStoryScenes, PlayedOrSkippedTheSceneHandsBackWithNoCastLeft) {
    const Scene& s = GetParam();
    int32_t played = 0;
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played");
        const LastScenesSceneRun r = PlayScene(s, skip);
        ASSERT_LT(r.frames, kStorylastscenesPlayLimit) << "the scene never ended";
        if (!skip) {
            played = r.frames;
            EXPECT_GT(r.frames, kSkipAt) << "it played its beats";
        } else {
            EXPECT_LT(r.frames, played) << "the skip cut it short";
        }
        EXPECT_FALSE(r.castLeft);
        if (s.placed) {
            EXPECT_NEAR(r.at.x, s.at.x, 0.5f);
            EXPECT_NEAR(r.at.z, s.at.z, 0.5f);
        }
        if (s.event == 0x0FA) {
            EXPECT_EQ(GetCrashedPlaneObject()->child->sibling, nullptr) << "the wreck's parts stay cut";
        }
        if (s.event == 0x0FB) {
            EXPECT_GE(r.cameraTakenAt, 60) << "the game camera ran on for the first second";
        }
    }
}

// The scenes whose voice clips differ in length between the two recordings hold a mouth string for each:
// with Japanese voices the Japanese one runs, with English voices the English one. The meeting by the
// path, started while Torvo stands (main mode 2), takes the camera at once.
struct VoicedLine {
    int32_t event, level, act, mode;
    const char* mouth[2]; // by voice language
};
const VoicedLine kVoicedLines[] = {
    {0x0F4, kJungle, 0, kStorylastscenesPlayStoryPlay, {"Aaaiaa0oioiaia", "Iaaiooiaoo0eeiee"}},
    {0x0F5, kJungle, 1, kStorylastscenesPlayStoryPlay, {"Oaeaia", "Ooiiu"}},
    {0x0FB, kPast, 2, kStorylastscenesPlayStoryPlay, {"Uieiee", "Ooiee"}},
    // Level 19 entered from the menus, where its entry scenes do not start by themselves.
    {0x0FD, 19, 0, kFromMenus, {"Aaa0ooiaia", "Aiiiiai"}},
    {0x0FE, 19, 0, kFromMenus, {"Aaa0aaiu", "Oeaa0ai"}},
};

TEST(LastStoryScenesVoices, TheMouthStringsFollowTheVoiceLanguage) {
    constexpr int32_t kStanding = 2;
    const int32_t savedVoices = GetVoiceLanguage();
    for (const VoicedLine& v : kVoicedLines) {
        for (const int32_t voices : {0, 1}) {
            SCOPED_TRACE(std::to_string(v.event) + " voices " + std::to_string(voices));
            SetVoiceLanguage(voices);
            Stage stage(StageSetup{.level = v.level, .act = v.act, .character = 0, .mode = v.mode});
            ASSERT_TRUE(stage.Ready());
            stage.Step(kStorylastscenesPlaySettle);
            EV_ResetSeen();
            const bool standing = v.event == 0x0FB && voices == 1;
            if (standing) PlayerTaskWorks[0]->mode = kStanding;
            EV_Load(v.event);
            EV_Start();
            std::set<std::string> started;
            const char* last[8] = {};
            int32_t frames = 0, cameraAt = -1;
            while (frames < kStorylastscenesPlayLimit && (frames == 0 || EV_IsActive() != 0)) {
                DisablePause();
                stage.Step(1);
                ++frames;
                if (cameraAt < 0 && EV_CameraOwner() != nullptr) cameraAt = frames;
                for (int32_t slot = 0; slot < 8; ++slot) {
                    const TaskWork* w = PlayerTaskWorks[slot];
                    const char* text =
                        w != nullptr && w->extension != nullptr ? w->extension->mouthText : nullptr;
                    // The mouth reads a string's first letter in the frame it is set: each string is
                    // kept from its second letter, and one read on by a letter is the same string.
                    if (text != nullptr && text != last[slot] &&
                        (last[slot] == nullptr || text != last[slot] + 1))
                        started.insert(text);
                    last[slot] = text;
                }
            }
            ASSERT_LT(frames, kStorylastscenesPlayLimit);
            EXPECT_EQ(started.count(v.mouth[voices] + 1), 1u) << v.mouth[voices];
            EXPECT_EQ(started.count(v.mouth[1 - voices] + 1), 0u) << v.mouth[1 - voices];
            if (standing) {
                EXPECT_LT(cameraAt, 10) << "no first second's wait";
            }
            for (int32_t i = 0; i < kAfterEnd; ++i) {
                DisablePause();
                stage.Step(1);
            }
        }
    }
    SetVoiceLanguage(savedVoices);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LastStoryScenes, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "ev%04X", info.param.event);
                             return std::string(name);
                         });

} // namespace
