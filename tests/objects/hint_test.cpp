// The hint object: lit only for player 0 in front of it, its light's fade reversing where it is, and the
// talk that shows its hint, holds the clock and gives control back when the message ends.
#include "objects/hint.h"

#include "Advertise/gamestatus.h"
#include "Advertise/hints.h"
#include "Advertise/msgwindow.h"
#include "coopthread.h"
#include "objectfixture.h"
#include "objects/talkpoints.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/player.h"

#include <gtest/gtest.h>

namespace {

// A page is a text with its frames on show, and the null text ends the list. The table has a
// single entry, so only hint 0 exists.
constexpr StageHintPage kPages[] = {{"a hint", 30}, {nullptr, 0}};
constexpr HintEntry kEntries[] = {{nullptr, kPages}};
constexpr HintTable kTable = {kEntries, 1};

class HintTest : public ObjectTest {
  protected:
    // The hint table, the message and the control flags are global and outlive a test, so they are
    // set here and cleared again in TearDown. The player starts 100 away, out of the hint's reach,
    // and is marked as standing on the ground by hand.
    void SetUp() override {
        ObjectTest::SetUp();
        CoopThreadInit();
        GetScreenSettings().language = 1;
        SetStageHintFallback(&kTable);
        MSGC_Display(nullptr);
        MSGC_ResetCloseQueue();
        EnablePlayerControl(255);
        Floor(0.0f);
        manager_ = CreateTalkPointManager();
        player_ = MakePlayer(0, 0, {-100, 0, 0});
        player_->flags |= kTaskWorkOnGround;
    }
    void TearDown() override {
        CoopThreadDeleteAll();
        SetStageHintFallback(nullptr);
        MSGC_Display(nullptr);
        MSGC_ResetCloseQueue();
        EnablePlayerControl(255);
        ObjectTest::TearDown();
    }
    // One frame shows the message, runs the cooperative threads, and only then the tasks. The
    // tests move the player by writing its position, so that position is copied into the newest
    // history entry before the step.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            MSGC_Display(nullptr);
            CoopThreadSwitch();
            const ANGLE3 a{};
            SetPlayerHistory(0, 0, &player_->position, &a);
            Step();
        }
    }
    // The hint's lamp level (0 dark, 1 lit), or -1 before its light exists.
    static float Lamp(const Task* hint) {
        // The light is a child task made on demand and found by its exec function; its x scale is
        // the level.
        for (const Task* c = hint->child; c != nullptr; c = c->next)
            if (c->exec == HintLightExec) return c->work->scale.x;
        return -1.0f;
    }
    // A hint at the origin facing home angle 0: its front is toward -x.
    static Task* Place() {
        // The first run loads the hint and hands the task over to HintExec, or removes it if no
        // hint applies.
        Task* t = Spawn(ObjectHint, {0, 10, 0}, {0, 0, 0});
        TaskExecAll(); // the load
        return t;
    }
    Task* manager_ = nullptr;
    TaskWork* player_ = nullptr;
};

TEST_F(HintTest, WithoutAnApplicableHintItRemovesItselfAtLoad) {
    SetStageHintFallback(nullptr);
    Spawn(ObjectHint, {0, 10, 0});
    TaskExecAll();
    EXPECT_EQ(CountTasksWithExec(HintExec), 0);
    EXPECT_EQ(CountTasksWithExec(ObjectHint), 0);
}

TEST_F(HintTest, PassedFromBehindItNeverLights) {
    Task* hint = Place();
    ASSERT_EQ(hint->exec, HintExec);
    // The player passes at x = 8 in steps of 2, so the hint is tried at 21 places and not just
    // directly behind it.
    for (float z = -20.0f; z <= 20.0f; z += 2.0f) {
        player_->position = {8.0f, 0.0f, z}; // behind, outside the +-30 degree front
        Frame();
        EXPECT_EQ(hint->work->mode, 0) << z;
    }
    // A negative result means that the light task was never created, which is stricter than a
    // light at level 0.
    EXPECT_LT(Lamp(hint), 0.0f) << "no light was ever asked for";
    player_->position = {-8.0f, 0.0f, 2.0f}; // in front
    Frame();
    EXPECT_EQ(hint->work->mode, 1);
    EXPECT_GT(Lamp(hint), 0.0f);
}

TEST_F(HintTest, LeavingReversesTheLightsFadeFromWhereItIs) {
    Task* hint = Place();
    player_->position = {-8.0f, 0.0f, 0.0f};
    Frame(3);
    // The light changes by 1/6 a frame: three frames reach 0.5, one frame away gives 0.333, and
    // two more reach 0. A fade restarted from full would show 0.833 after that first frame.
    const float lit = Lamp(hint);
    EXPECT_NEAR(lit, 0.5f, 1e-4f) << "three of the six fade frames";
    player_->position = {-100.0f, 0.0f, 0.0f};
    Frame();
    EXPECT_EQ(hint->work->mode, 4) << "turning home";
    EXPECT_NEAR(Lamp(hint), lit - 1.0f / 6.0f, 1e-4f) << "down from where it was";
    Frame(2);
    EXPECT_NEAR(Lamp(hint), 0.0f, 1e-4f) << "dark after the three frames it had come up";
}

TEST_F(HintTest, TalkingShowsTheHintAndTheEndGivesControlBack) {
    Task* hint = Place();
    player_->position = {-8.0f, 0.0f, 0.0f};
    Frame();
    ASSERT_EQ(hint->work->mode, 1);
    // The button is down for one run of the manager only. Clearing it straight away keeps the
    // frames below from seeing a second press.
    PlayerPads[0].pressed = 0x2;
    TalkPointManagerExec(manager_);
    PlayerPads[0].pressed = 0;
    EXPECT_EQ(IsPlayerControlEnabled(0), 0);
    int frames = 0;
    // The hint turns to the player before it speaks, so the message does not start at once; 60
    // frames is only a limit.
    while (!IsMessageRunning() && frames < 60) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(IsMessageRunning()) << "the hint is shown once it faces the player";
    EXPECT_EQ(hint->work->mode, 3);
    // The clock is ticked by hand between two readings, so an unchanged frame count means that it
    // is being held, not that nobody advanced it.
    int32_t m0 = 0, s0 = 0, f0 = 0, m1 = 0, s1 = 0, f1 = 0;
    GetTimeFull(&m0, &s0, &f0);
    TickStageClock();
    GetTimeFull(&m1, &s1, &f1);
    EXPECT_EQ(f0, f1) << "the clock stands during the hint";
    frames = 0;
    // The page lasts 30 frames, so 600 is a wide limit for the talk to leave mode 3 by itself.
    while (hint->work->mode == 3 && frames < 600) {
        Frame();
        ++frames;
    }
    EXPECT_NE(hint->work->mode, 3);
    EXPECT_EQ(IsPlayerControlEnabled(0), 1);
    EXPECT_EQ(IsPlayerControlEnabled(1), 1);
    EXPECT_EQ(hint->work->mode, 1) << "the player still in front: lit again at once";
}

} // namespace
