// Event 509 played headless in the test level's act 2, started as its "TEST EVENT" starts it: Oanu walks
// and turns, the props and effects come and go, two runs give the same frames, and the live task count
// comes back to where it was once control is handed back.
#include "content/testlevel.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventparticles.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kPlayFrames = 250; // the title card and the fade from black
constexpr int kOanueventPlayLimit = 900;
constexpr int32_t kOanuSlot = 3;
constexpr int32_t kOanuId = 4;

struct PlayRun {
    std::string trace;
    int before = 0, most = 0, after = 0, frames = 0;
    bool oanu = false, ring = false;
    float walked = 0.0f;
};

PlayRun PlayOnce() {
    PlayRun run;
    Stage stage(StageSetup{.level = kTestLevel, .act = 2});
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return run;
    stage.Step(kPlayFrames);
    run.before = run.most = stage.Last().tasks;
    EV_Load(kTestOanuEventNumber);
    EV_Start();
    float startX = 0.0f;
    bool seen = false;
    while (run.frames < kOanueventPlayLimit && (run.frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++run.frames;
        run.most = std::max(run.most, stage.Last().tasks);
        if (const TaskWork* w = PlayerTaskWorks[kOanuSlot];
            w != nullptr && PlayerWorks[kOanuSlot] != nullptr) {
            run.oanu = run.oanu || CharacterIdOf(w) == kOanuId;
            if (!seen) startX = w->position.x;
            seen = true;
            run.walked = std::max(run.walked, w->position.x - startX);
        }
        run.ring = run.ring || EV_GetSmokeRing() != nullptr;
    }
    stage.Step(5);
    run.after = stage.Last().tasks;
    run.trace = stage.TraceText();
    return run;
}

TEST(OanuEventPlay, SheWalksThePropsComeAndGoAndTwoRunsGiveTheSameFrames) {
    const PlayRun first = PlayOnce();
    ASSERT_LT(first.frames, kOanueventPlayLimit) << "the event never ended";
    EXPECT_TRUE(first.oanu) << "character 4 was built in her slot";
    EXPECT_GT(first.walked, 30.0f) << "she walked her path";
    EXPECT_TRUE(first.ring);
    // Her task, head, mouth and support tasks, beam, ring, emitter, spawner, robot and machine.
    EXPECT_GE(first.most, first.before + 10);
    EXPECT_EQ(first.after, first.before) << "every task of the scene is gone after the hand-back";
    EXPECT_EQ(PlayerTasks[kOanuSlot], nullptr);
    EXPECT_EQ(EV_GetSmokeRing(), nullptr);

    const PlayRun second = PlayOnce();
    EXPECT_EQ(second.trace, first.trace) << "the same start gives the same frames";
}

} // namespace
