// The last story's scene in the jungle's clearing (0x0F3) played headless as Torvo in jungle field act 1:
// played through and skipped before and after the creature's body comes. The lock state is 3 once the
// actors are placed; Torvo is kept out of the shots where play leaves him; skipped before the body came
// neither pulse task nor body was ever made, after it both go.
#include "bosses/nyrubody.h"
#include "event/event.h"
#include "event/scripts/laststory.h"
#include "fields/fieldlock.h"
#include "gamestate.h"
#include "objects/storysequence.h"
#include "pad.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kStorylastjunglePlayJungle = 33;
constexpr int32_t kStorylastjunglePlaySettle = 200;
constexpr int32_t kStorylastjunglePlayLimit = 6000;
constexpr int32_t kStorylastjunglePlayAfterEnd = 12;

struct ClearingRun {
    int32_t frames = 0;
    bool pulseSeen = false;
    int32_t pulseFrame = 0; // the first frame with the pulse task
    bool leftovers = true;
    uint8_t lockState = 0;
    VECTOR lastAt = {};
};

ClearingRun PlayClearing(int32_t skipAt) {
    ClearingRun r;
    StageSetup setup{.level = kStorylastjunglePlayJungle, .act = 1, .character = 0, .mode = 4};
    if (skipAt > 0) {
        setup.pads = std::to_string(kStorylastjunglePlaySettle + skipAt) + " 0\n";
        for (int32_t i = 0; i < 10; ++i)
            setup.pads += "4 8\n4 0\n";
    }
    Stage stage(setup);
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return r;
    stage.Step(kStorylastjunglePlaySettle);
    FieldLockState = 0;
    EV_ResetSeen();
    StartStoryEvent(0x0F3);
    while (r.frames < kStorylastjunglePlayLimit && (r.frames == 0 || EV_IsActive() != 0)) {
        DisablePause();
        stage.Step(1);
        ++r.frames;
        if (!r.pulseSeen && NyruPulseTaskA() != nullptr) r.pulseFrame = r.frames;
        r.pulseSeen = r.pulseSeen || NyruPulseTaskA() != nullptr;
        if (EV_IsActive() != 0 && PlayerTaskWorks[0] != nullptr) r.lastAt = PlayerTaskWorks[0]->position;
    }
    r.lockState = FieldLockState;
    for (int32_t i = 0; i < kStorylastjunglePlayAfterEnd; ++i) {
        DisablePause();
        stage.Step(1);
    }
    r.leftovers = NyruPulseTaskA() != nullptr || GetNyruBodyActor() != nullptr ||
                  CountTasksWithExec(NyruPulseExecA) != 0 || EV_GetCharacter(2) != nullptr ||
                  EV_GetCharacter(5) != nullptr;
    return r;
}

TEST(LastStoryJungle, TheClearingSetsTheLockStateAndLeavesNoBodyPlayedOrSkipped) {
    const ClearingRun played = PlayClearing(0);
    const ClearingRun early = PlayClearing(150); // after the lock state's write, before the body
    ASSERT_LT(played.frames, kStorylastjunglePlayLimit);
    EXPECT_GT(played.frames, 1500) << "it played its steps";
    const ClearingRun late = PlayClearing(played.pulseFrame + 30); // after the body came
    EXPECT_TRUE(played.pulseSeen);
    EXPECT_FALSE(early.pulseSeen) << "skipped before step 25";
    EXPECT_TRUE(late.pulseSeen) << "skipped after step 25";
    for (const ClearingRun* r : {&played, &early, &late}) {
        EXPECT_EQ(r->lockState, 3);
        EXPECT_FALSE(r->leftovers);
        EXPECT_NEAR(r->lastAt.x, 151.09f, 0.5f);
        EXPECT_NEAR(r->lastAt.z, 2154.86f, 0.5f);
    }
}

} // namespace
