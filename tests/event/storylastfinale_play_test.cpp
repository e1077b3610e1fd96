// The final battle's scenes on level 19 played headless as Torvo in story play: entering act 0 starts the
// arrival (0x0FD) and, at its end, the gathering (0x0FF); the boss is released exactly once, by the
// gathering's end, and the battle then begins; played through or skipped at each scene's first waits.
// The ending (0x0FE) clears only the final-form bit and leaves Torvo where play resumes.
#include "bosses/bossstate.h"
#include "event/event.h"
#include "gamestate.h"
#include "pad.h"
#include "player/player.h"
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

constexpr int32_t kFinalLevel = 19;
constexpr int32_t kTorvo = 0;
constexpr int32_t kStorylastfinalePlayStoryPlay = 4;
constexpr int32_t kStorylastfinalePlayLimit = 14000;
constexpr int32_t kStorylastfinalePlayAfterEnd = 12;

// Start tapped every 40 frames from the grace on (the skip is seen at the first wait it meets).
std::string Taps(int32_t from, int32_t count) {
    std::string pads = std::to_string(from) + " 0\n";
    for (int32_t i = 0; i < count; ++i)
        pads += "4 8\n36 0\n";
    return pads;
}

struct ChainRun {
    int32_t releases = 0;
    bool releasedByGathering = true;
    bool arrivalEndedInPlace = false;
    bool bothSeen = false;
    bool battleBegan = false;
    int32_t frames = 0;
};

ChainRun PlayChain(bool skip) {
    ChainRun r;
    StageSetup setup{
        .level = kFinalLevel, .act = 0, .character = kTorvo, .mode = kStorylastfinalePlayStoryPlay};
    if (skip) setup.pads = Taps(120, 300);
    Stage stage(setup);
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return r;
    EV_ResetSeen();
    uint8_t released = BossState.releaseFlag;
    bool arrivalActive = false;
    int32_t firstMode = -1;
    for (; r.frames < kStorylastfinalePlayLimit; ++r.frames) {
        DisablePause(); // the taps between and after the scenes must not pause the game
        stage.Step(1);
        const bool gathering = EV_CheckSeen(0x0FF) != 0;
        if (BossState.releaseFlag != 0 && released == 0) {
            ++r.releases;
            if (!gathering) r.releasedByGathering = false;
        }
        released = BossState.releaseFlag;
        // The arrival's last frame: player 1 where the gathering begins.
        if (EV_CheckSeen(0x0FD) != 0 && !gathering) {
            arrivalActive = true;
            if (EV_IsActive() == 0 && PlayerTaskWorks[0] != nullptr) {
                const VECTOR at = PlayerTaskWorks[0]->position;
                r.arrivalEndedInPlace = std::fabs(at.x - 806.63f) < 0.5f && std::fabs(at.z + 251.4f) < 0.5f;
                EXPECT_EQ(BossState.releaseFlag, 0) << "the arrival never releases the boss";
            }
        }
        if (stage.Last().boss && firstMode < 0) firstMode = stage.Last().bossMode;
        if (gathering && EV_IsActive() == 0 && stage.Last().boss && stage.Last().bossMode != firstMode) {
            r.battleBegan = true;
            break;
        }
    }
    r.bothSeen = arrivalActive && EV_CheckSeen(0x0FF) != 0;
    for (int32_t i = 0; i < kStorylastfinalePlayAfterEnd; ++i) {
        DisablePause();
        stage.Step(1);
    }
    return r;
}

TEST(LastStoryFinale, TheArrivalAndTheGatheringReleaseTheBossOnceAndTheBattleBegins) {
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipped" : "played");
        const ChainRun r = PlayChain(skip);
        EXPECT_TRUE(r.bothSeen);
        EXPECT_EQ(r.releases, 1);
        EXPECT_TRUE(r.releasedByGathering);
        EXPECT_TRUE(r.arrivalEndedInPlace);
        EXPECT_TRUE(r.battleBegan) << "the boss left its first mode";
        EXPECT_LT(r.frames, kStorylastfinalePlayLimit);
    }
}

TEST(LastStoryFinale, TheEndingClearsOnlyTheFinalFormBitAndLeavesTorvoWherePlayResumes) {
    constexpr uint16_t kFinalForm = 0x8000, kOthers = 0x0013;
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played");
        StageSetup setup{.level = kFinalLevel, .act = 0, .character = kTorvo};
        if (skip) setup.pads = Taps(250 + 100, 10);
        Stage stage(setup);
        ASSERT_TRUE(stage.Ready());
        stage.Step(250);
        PlayerWork* pw = GetPlayerWork(0);
        ASSERT_NE(pw, nullptr);
        pw->upgrades = kFinalForm | kOthers;
        EV_ResetSeen();
        EV_Load(0x0FE);
        EV_Start();
        int32_t frames = 0;
        while (frames < kStorylastfinalePlayLimit && (frames == 0 || EV_IsActive() != 0)) {
            DisablePause();
            stage.Step(1);
            ++frames;
        }
        ASSERT_LT(frames, kStorylastfinalePlayLimit);
        if (skip) {
            EXPECT_LT(frames, 300) << "the skip cut it short";
        } else {
            EXPECT_GT(frames, 2000) << "it played its beats";
        }
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        EXPECT_EQ(GetPlayerWork(0)->upgrades, kOthers);
        EXPECT_NEAR(PlayerTaskWorks[0]->position.x, 764.99f, 0.5f);
        EXPECT_NEAR(PlayerTaskWorks[0]->position.y, 100.0f, 2.0f);
        EXPECT_NEAR(PlayerTaskWorks[0]->position.z, -814.88f, 0.5f);
        for (int32_t i = 0; i < kStorylastfinalePlayAfterEnd; ++i) {
            DisablePause();
            stage.Step(1);
        }
    }
}

} // namespace
