// Character 7's other story scenes played headless where the story starts them, each through the story's
// own start call: every one plays to its end and hands back the pads and the game camera, with none of
// the actors it made left behind.
#include "event/event.h"
#include "event/eventfrog.h"
#include "event/eventprops.h"
#include "event/eventspecialactors.h"
#include "gamestate.h"
#include "objects/storysequence.h"
#include "pad.h"
#include "player/charext.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kDunmostoryPlaySettle = 250;
constexpr int32_t kDunmostoryPlayLimit = 2400;

// The routines of the actors these scenes make (generic event actor, welded actor, glitter point), read
// off one made and freed at once.
std::set<TaskFunc> SceneActorExecs() {
    std::set<TaskFunc> execs;
    for (Task* t :
         {CreateEventObjectTask(), EV_CreateWeldActorD(), EV_CreateSparklePoint(0.0f, 0.0f, 0.0f)}) {
        if (t == nullptr) continue;
        execs.insert(t->exec);
        FreeTask(t);
    }
    return execs;
}

int32_t CountSceneActors(const std::set<TaskFunc>& execs) {
    int32_t n = 0;
    for (TaskFunc f : execs)
        n += CountTasksWithExec(f);
    return n;
}

struct Scene {
    int32_t event, level, act, minFrames;
    bool actors; // the scene makes one of the actors counted
    // The story fades to black first and starts the scene from its frame handler, which runs in story
    // play only: the check loads and starts it as that handler does.
    bool fadeFirst = false;
};

const Scene kScenes[] = {
    {0x0D0, 33, 2, 600, true},        // the Jundrel hub field, the opening
    {0x0D1, 26, 3, 250, false},       // the Quembry street
    {0x0D3, 33, 0, 250, true},        // the Jundrel hub field, character 2 with the frog
    {0x0D4, 1, 2, 300, true},         // after the Tolvisk stage, the robot takes the frog
    {0x0D8, 32, 1, 250, false},       // the fortress hall
    {0x0DC, 34, 1, 600, false, true}, // the past field, the tribe girl at the altar
    {0x0DA, 12, 0, 250, true},        // after the Cobbrith stage
    {0x0DB, 34, 1, 150, false},       // the past field
    {0x0DD, 32, 1, 150, true},        // the fortress, the escape
    {0x0DF, 18, 0, 300, false},       // after the lake battle, character 0 hands the frog back
    {0x0E0, 29, 0, 200, true, true},  // the fortress, the machine
    {0x0E2, 33, 2, 300, false},       // the Jundrel hub field, past the crashed plane
    {0x0E3, 26, 3, 300, true},        // the Quembry street, the close of the story
};
struct DunmoStoryPlay : ::testing::TestWithParam<Scene> {};

TEST_P(DunmoStoryPlay, TheScenePlaysToItsEndAndHandsBack) {
    const Scene& s = GetParam();
    {
        Stage stage(StageSetup{.level = s.level, .act = s.act, .character = 7});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kDunmostoryPlaySettle);
        if (EV_IsActive() != 0) { // a scene the field started on its own: let it finish first
            for (int32_t i = 0; i < kDunmostoryPlayLimit && EV_IsActive() != 0; ++i)
                stage.Step(1);
        }
        EV_ResetSeen();
        const std::set<TaskFunc> execs = SceneActorExecs();
        const int32_t before = CountSceneActors(execs);
        if (s.fadeFirst) {
            EV_Load(s.event);
            EV_Start();
        } else {
            StartStoryEvent(s.event);
        }
        int32_t frames = 0, most = before;
        bool started = false;
        // A scene that fades to black first starts some frames after the call.
        while (frames < kDunmostoryPlayLimit && (!started || EV_IsActive() != 0)) {
            stage.Step(1);
            ++frames;
            started = started || EV_IsActive() != 0;
            most = std::max(most, CountSceneActors(execs));
        }
        EXPECT_TRUE(started);
        EXPECT_LT(frames, kDunmostoryPlayLimit) << "the scene never ended";
        EXPECT_GT(frames, s.minFrames) << "the scene played through";
        stage.Step(3);
        EXPECT_NE(IsControlEnabled(), 0) << "the pads are back";
        EXPECT_EQ(EV_CameraOwner(), nullptr) << "the game camera is back";
        if (s.actors) {
            EXPECT_GT(most, before) << "the scene's actors were there";
        }
        EXPECT_EQ(CountSceneActors(execs), before) << "an actor of the scene was left behind";
        EXPECT_EQ(EV_GetCharacter(2), nullptr) << "no second character left";
        EXPECT_EQ(EV_GetCharacter(3), nullptr) << "no second character left";
        EXPECT_EQ(EV_GetFrog(), nullptr) << "no frog left";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, DunmoStoryPlay, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "ev%04X", info.param.event);
                             return std::string(name);
                         });

} // namespace
