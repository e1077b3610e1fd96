// Lirra's city cutscenes played headless in the city: the story's own scene starts the bird's crash and
// plays it to its end, and each scene skipped part-way leaves the city as its end phase must (where Lirra
// stands, the city's shared bytes, the cast gone, control back).
#include "event/event.h"
#include "gamestate.h"
#include "objects/storysequence.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kCity = 26;
constexpr int32_t kLirracityPlayLirra = 5;
constexpr int kLirracityPlaySettle = 250; // the title card and the fade from black
constexpr int kLirracityPlayLimit = 4000;
constexpr int32_t kLiftInServiceFlag = 324;
constexpr int32_t kAmbientByte = 1, kElevatorByte = 2, kHintByte = 483;

struct LirracitySceneRun {
    int frames = 0;
    bool started = false, ended = false;
    VECTOR lirra = {};
    VECTOR settled = {}; // ten frames later
    uint8_t ambient = 0, elevator = 0, hint = 0;
    bool castGone = true;
    int before = 0, after = 0;
};

bool Near(const VECTOR& a, const VECTOR& b) {
    // The player's own first frame may settle her onto the ground.
    return std::fabs(a.x - b.x) < 0.1f && std::fabs(a.y - b.y) < 1.0f && std::fabs(a.z - b.z) < 0.1f;
}

// Waits for the event (started by the story or by the call) to start and end; `pads` may press the skip.
LirracitySceneRun LirracityFinish(Stage& stage, int32_t event) {
    LirracitySceneRun run;
    for (; run.frames < kLirracityPlayLimit; ++run.frames) {
        stage.Step(1);
        if (EV_CheckSeen(event) != 0) run.started = true;
        if (run.started && EV_IsActive() == 0) break;
    }
    run.ended = run.started && EV_IsActive() == 0;
    // Where the end phase put her, as play takes over.
    if (const TaskWork* w = PlayerTaskWorks[0]) run.lirra = w->position;
    stage.Step(10);
    if (const TaskWork* w = PlayerTaskWorks[0]) run.settled = w->position;
    const uint8_t* bytes = GetStoryProgress().eventFlags;
    run.ambient = bytes[kAmbientByte];
    run.elevator = bytes[kElevatorByte];
    run.hint = bytes[kHintByte];
    for (int32_t slot : {2, 3, 6})
        run.castGone = run.castGone && PlayerTasks[slot] == nullptr;
    run.after = stage.Last().tasks;
    return run;
}

// The skip: Start pressed once the skip grace has passed, `at` frames after the call.
std::string SkipPads(int at) {
    return std::to_string(kLirracityPlaySettle + at) + " 0\n4 8\n";
}

void CrashScene() {
    // Play in the hub field (mode 5), where the story's scenes run.
    Stage stage(StageSetup{.level = kCity, .act = 0, .character = kLirracityPlayLirra, .mode = 5});
    ASSERT_TRUE(stage.Ready());
    SetStoryMode();
    StartStory(kLirracityPlayLirra);
    StoryRecord& r = *GetStoryProgress().current;
    r.step = 1;  // "TORVO - POMPELL"
    r.scene = 2; // its scene that starts event 0x061
    r.pendingDestination = -1;
    PrepareStoryScene();
    const LirracitySceneRun run = LirracityFinish(stage, 0x061);
    ASSERT_TRUE(run.started) << "the scene started the event";
    ASSERT_TRUE(run.ended) << "the event never ended";
    EXPECT_GT(run.frames, 1800) << "it ran its beats rather than stopping early";
    EXPECT_TRUE(Near(run.lirra, VECTOR{130.0f, 0.5f, 768.0f})) << run.lirra.x << " " << run.lirra.z;
    EXPECT_NEAR(run.settled.y, 0.5f, 1.0f) << "she stands where play resumes";
    EXPECT_EQ(run.ambient, 1) << "the city's ambient sound is on again";
    EXPECT_TRUE(run.castGone) << "the robot is gone";
    EXPECT_NE(GetStoryProgress().current->scene, 2) << "the story went on past the event";
    ClearStoryMode();
}

void SkippedScenes() {
    struct Case {
        int32_t event, act;
        bool placed;
        VECTOR at;
        uint8_t elevator;
        bool lookout; // started by the story's scene once player 1 stands beyond the lookout
    };
    const Case cases[] = {
        {0x060, 0, false, {}, 0, false},
        {0x061, 0, true, {130.0f, 0.5f, 768.0f}, 0, false},
        // Skipped before Lirra steps onto the elevator, the car is sent running all the same.
        {0x063, 3, true, {547.5f, 50.5f, 1771.6f}, 3, true},
        {0x064, 3, false, {}, 0, false},
        {0x062, 1, true, {-537.54f, 0.0f, 1127.25f}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        Stage stage(StageSetup{.level = kCity,
                               .act = c.act,
                               .character = kLirracityPlayLirra,
                               .mode = 5,
                               .pads = SkipPads(200)});
        ASSERT_TRUE(stage.Ready());
        GetStoryProgress().eventFlags[kHintByte] = 7;
        // The elevator runs for Lirra once the story is past the lookout (the stage loads in the first step).
        SetEventFlag(kLiftInServiceFlag);
        stage.Step(kLirracityPlaySettle);
        const int before = stage.Last().tasks;
        if (c.lookout) {
            SetStoryMode();
            StartStory(kLirracityPlayLirra);
            StoryRecord& r = *GetStoryProgress().current;
            r.step = 1;  // "TORVO - POMPELL"
            r.scene = 5; // its scene at the lookout
            r.pendingDestination = -1;
            PrepareStoryScene();
            PlayerTaskWorks[0]->position = VECTOR{330.0f, PlayerTaskWorks[0]->position.y, 1540.0f};
        } else {
            StartStoryEvent(c.event);
        }
        const LirracitySceneRun run = LirracityFinish(stage, c.event);
        ASSERT_TRUE(run.ended) << run.started << " " << run.frames;
        EXPECT_LT(run.frames, 600) << "the skip cut the scene short";
        if (c.placed) {
            EXPECT_TRUE(Near(run.lirra, c.at)) << run.lirra.x << " " << run.lirra.y << " " << run.lirra.z;
            // (After the lookout's scene the story goes on to the amusement park at once.)
            if (!c.lookout) {
                EXPECT_NEAR(run.settled.y, c.at.y, 1.0f) << "she stands where play resumes";
            }
        }
        EXPECT_EQ(run.elevator, c.elevator);
        EXPECT_EQ(run.hint, 7) << "the hint objects' flag is back where it was";
        if (c.event == 0x061) {
            EXPECT_EQ(run.ambient, 1);
        }
        EXPECT_TRUE(run.castGone);
        // Placed far off, she leaves some of the set objects out of range as well.
        EXPECT_LE(run.after, before) << "every task of the scene is gone";
        ClearStoryMode();
    }
}

// Each in a process of its own: what a played event leaves in the engine (its banks, the skip's cancel
// word) would change the frames of the suites that follow.
TEST(LirraCityPlay, TheStorySceneStartsTheBirdsCrashAndItPlaysToItsEnd) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        CrashScene();
        return !::testing::Test::HasFailure();
    }));
}

TEST(LirraCityPlay, EachSceneSkippedPartWayLeavesTheCityAsItsEndPhaseMust) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        SkippedScenes();
        return !::testing::Test::HasFailure();
    }));
}

} // namespace
