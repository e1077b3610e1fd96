// The fortress inside's mole machine played headless through the stage harness, as character 5 in act 5:
// the start at the machine, the prize thresholds and what each prize writes, a kind-2 hit, moles that
// cannot score, the last frames of the clock and the board's high-score holder.
#include "Advertise/savedata.h"
#include "collision/collision.h"
#include "content/fortressinside.h"
#include "fields/fortress/fimogura.h"
#include "gamestate.h"
#include "leveltables.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kLevel = 32, kMoleAct = 5, kLirra = 5;
// Event flags can outlast a single game, so the tests set or clear these around each run.
// kFlagSecondOpen decides which prize is on offer, and the other two record that prize as won.
constexpr int32_t kFlagSecondOpen = 333, kFlagFirst = 338, kFlagSecond = 350;

// Finds the machine by its exec function among the tasks of level 3. It gives null when the act
// has not spawned one, which Ready turns into a failed start.
Task* Machine() {
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->exec == ObjectMogura) return t;
    return nullptr;
}

// A stage in act 5 as character 5 with the machine idle; the pad script presses A at frame `press`.
struct MoleStage {
    explicit MoleStage(const std::string& pads = {})
        : stage(StageSetup{.level = kLevel, .act = kMoleAct, .character = kLirra, .pads = pads}) {}
    // Steps 250 frames first so that the act can spawn the machine and player 1. The machine is
    // checked before MoguraGameOf is called on it, and Game and Play may be used only after this
    // has returned true.
    bool Ready() {
        if (!stage.Ready()) return false;
        stage.Step(250);
        machine = Machine();
        return machine != nullptr && MoguraGameOf(machine) != nullptr && PlayerTaskWorks[0] != nullptr;
    }
    MoguraGame& Game() { return *MoguraGameOf(machine); }
    // Straight into play with the clock and score given.
    void Play(int32_t time, int32_t score) {
        // Skips the countdown and leaves the moles as they are, so a test that needs a certain
        // mole state sets it after this call.
        machine->work->mode = kMoguraPlay;
        Game().time = time;
        Game().score = score;
    }
    Stage stage;
    Task* machine = nullptr;
};

TEST(FortressMoles, ActionButtonAtTheMachineStartsTheCountdownAndPlayElevenFramesLater) {
    SetEntrance(0);
    MoleStage s("260 0\n1 4\n");
    ASSERT_TRUE(s.Ready());
    // The player must already stand at the machine when the scripted press arrives. The loop below
    // gives up after 40 frames, so a press that starts nothing fails the assertion instead of
    // hanging the test.
    PlayerTaskWorks[0]->position = {kInsideMoleX, kInsideMoleY, kInsideMoleZ + 44.0f};
    int32_t frames = 0;
    while (s.machine->work->mode == kMoguraIdle && frames < 40) {
        s.stage.StepLogicFrames(1);
        ++frames;
    }
    ASSERT_EQ(s.machine->work->mode, kMoguraCountdown);
    EXPECT_EQ(s.Game().time, kMoguraGameFrames);
    s.stage.StepLogicFrames(10);
    EXPECT_EQ(s.machine->work->mode, kMoguraCountdown);
    s.stage.StepLogicFrames(1);
    EXPECT_EQ(s.machine->work->mode, kMoguraPlay);
    EXPECT_EQ(GetMoguraHitRecord(2).points, -200);
}

TEST(FortressMoles, ThePrizeNeedsTwoThousandFirstAndThreeThousandOnceTheSecondIsOpen) {
    struct Case {
        bool secondOpen;
        int32_t score;
        bool first, second;
        uint16_t upgrades;
    };
    // Each threshold is tried at its value and one point below. With the second prize open, 2999
    // wins nothing, yet it still counts as a clear and gets the congratulations, because those two
    // depend on 2000 alone.
    const Case cases[] = {{false, 2000, true, false, 0x100},
                          {false, 1999, false, false, 0},
                          {true, 3000, false, true, 0x80},
                          {true, 2999, false, false, 0}};
    for (const Case& c : cases) {
        SetEntrance(0);
        MoleStage s;
        ASSERT_TRUE(s.Ready());
        if (c.secondOpen) SetEventFlag(kFlagSecondOpen);
        ClearEventFlag(kFlagFirst);
        ClearEventFlag(kFlagSecond);
        PlayerWorks[0]->upgrades = 0;
        const uint8_t progress = GetStoryProgress().clearCounts[kLirra][kLevel];
        // With the clock at -101 the very next frame ends the game, so the results can be tested
        // without playing the time down.
        s.Play(-101, c.score);
        s.stage.StepLogicFrames(1);
        ASSERT_EQ(s.machine->work->mode, kMoguraResults);
        EXPECT_EQ(s.Game().endMessage, MoguraNoMessage);
        s.stage.StepLogicFrames(2);
        EXPECT_EQ(s.Game().endMessage, c.score >= 2000 ? MoguraCongratulations : MoguraGameOver) << c.score;
        // The upgrade bits are read and taken back each frame: this test leaves her display's drawing of
        // the upgrades alone.
        uint16_t upgrades = 0;
        for (int32_t f = 0; f < 1300 && s.machine->work->mode == kMoguraResults; ++f) {
            s.stage.StepLogicFrames(1);
            // The mask 0x180 covers both prizes' bits, 0x100 and 0x80. Collecting them with OR
            // keeps a bit that was up for just one frame, and would also show a second prize given
            // by mistake.
            upgrades = static_cast<uint16_t>(upgrades | (PlayerWorks[0]->upgrades & 0x180));
            PlayerWorks[0]->upgrades = 0;
        }
        EXPECT_EQ(s.machine->work->mode, kMoguraIdle);
        EXPECT_EQ(GetEventFlag(kFlagFirst) != 0, c.first) << c.score;
        EXPECT_EQ(GetEventFlag(kFlagSecond) != 0, c.second) << c.score;
        EXPECT_EQ(upgrades, c.upgrades) << c.score;
        EXPECT_EQ(GetStoryProgress().clearCounts[kLirra][kLevel], progress + (c.score >= 2000 ? 1 : 0));
        EXPECT_GE(GetSaveData().hammerGame[0], c.score);
        if (c.secondOpen) ClearEventFlag(kFlagSecondOpen);
    }
}

TEST(FortressMoles, AKindTwoHitTakesTwoHundredButNeverBelowZeroAndFlashesTheBoardOnce) {
    SetEntrance(0);
    MoleStage s;
    ASSERT_TRUE(s.Ready());
    // Taking 200 from 150 would give -50, so the 0 expected below shows the floor at work.
    s.Play(kMoguraGameFrames, 150);
    MoguraMole& m = s.Game().moles[3];
    m.state = MoleUp;
    m.timer = 50;
    m.kind = 2;
    m.points = -200;
    ASSERT_NE(m.hit, nullptr);
    // The record is fetched by kind and not from this game, so the test compares with the count
    // before the hit rather than with zero.
    const int32_t hits = GetMoguraHitRecord(2).hits;
    m.hit->work->flags |= CollisionWorkDamaged;
    s.stage.StepLogicFrames(1);
    EXPECT_EQ(s.Game().score, 0);
    EXPECT_EQ(m.state, MoleHit);
    EXPECT_EQ(GetMoguraHitRecord(2).hits, hits + 1);
    s.stage.StepLogicFrames(1);
    EXPECT_EQ(s.Game().colour, 0xC0FF0000u);
    s.stage.StepLogicFrames(1);
    EXPECT_NE(s.Game().colour, 0xC0FF0000u);
}

TEST(FortressMoles, AMoleAlreadyHitOrHiddenDoesNotScore) {
    SetEntrance(0);
    MoleStage s;
    ASSERT_TRUE(s.Ready());
    for (const int32_t state : {MoleHit, MoleHidden}) {
        s.Play(kMoguraGameFrames, 1000);
        MoguraMole& m = s.Game().moles[0];
        m.state = state;
        m.timer = 400;
        m.kind = 0;
        m.points = 500;
        m.shapeFrame = 0.0f;
        m.hit->work->flags |= CollisionWorkDamaged;
        s.stage.StepLogicFrames(1);
        EXPECT_EQ(s.Game().score, 1000) << state;
    }
    // A mole up scores once per rise.
    s.Play(kMoguraGameFrames, 1000);
    MoguraMole& m = s.Game().moles[1];
    m.state = MoleUp;
    m.timer = 50;
    m.kind = 1;
    m.points = 100;
    m.hit->work->flags |= CollisionWorkDamaged;
    s.stage.StepLogicFrames(1);
    // The flag is raised again, but the first hit has already taken the mole out of MoleUp. Only
    // one award may count: 1000 + 100 = 1100, where a second would give 1200.
    m.hit->work->flags |= CollisionWorkDamaged;
    s.stage.StepLogicFrames(1);
    EXPECT_EQ(s.Game().score, 1100);
}

TEST(FortressMoles, AfterTimeZeroNoHiddenMoleRisesButAMoleUpFinishes) {
    SetEntrance(0);
    MoleStage s;
    ASSERT_TRUE(s.Ready());
    s.Play(0, 0);
    for (MoguraMole& m : s.Game().moles) {
        m.state = MoleHidden;
        m.timer = 5;
    }
    MoguraMole& up = s.Game().moles[2];
    up.state = MoleUp;
    up.timer = 3;
    up.height = 10.0f;
    // Ninety frames outlast the timers of 5 and 3 set above but still leave the game in play, so
    // the moles end up hidden because of the stopped clock and not because the results began.
    s.stage.StepLogicFrames(90);
    ASSERT_EQ(s.machine->work->mode, kMoguraPlay);
    for (int32_t k = 0; k < kMoguraHoles; ++k)
        EXPECT_EQ(s.Game().moles[k].state, MoleHidden) << k;
}

TEST(FortressMoles, BeatingTheHighScoreHandsTheBoardToLirra) {
    SetEntrance(0);
    MoleStage s;
    ASSERT_TRUE(s.Ready());
    // An earlier game may have raised the high score, so the test works from the current value,
    // and it checks the default holder's name only while the default score still stands.
    const int32_t before = GetMoguraHighScore();
    if (before == kMoguraDefaultHighScore) {
        EXPECT_STREQ(GetMoguraHolderName(), "DOCTOR GRAUVIK");
    }
    SetEventFlag(kFlagFirst); // the prize is already won: this game only beats the score
    s.Play(-101, before + 500);
    for (int32_t f = 0; f < 1300 && s.machine->work->mode != kMoguraIdle; ++f)
        s.stage.StepLogicFrames(1);
    EXPECT_EQ(GetMoguraHighScore(), before + 500);
    EXPECT_STREQ(GetMoguraHolderName(), "LIRRA");
    EXPECT_EQ(GetSaveData().hammerGame[0], before + 500);
    ClearEventFlag(kFlagFirst);
}

} // namespace
