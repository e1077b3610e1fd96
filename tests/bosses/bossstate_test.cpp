// The shared boss state: the mode-request rule, the script calls that drive the tracked boss, the vector
// blend, the rules every battle keeps alike and the trace's boss field.
#include "bosses/bossevents.h"
#include "bosses/bossstate.h"
#include "bosses/nyrubody.h"

#include "Advertise/bitmaptext.h"
#include "gameheap.h"
#include "lib3d/action.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A field that still reads this after a call was not written. The value differs from the modes and
// follow-ups these tests use, whereas 0 could pass for a real one.
constexpr uint8_t kUntouched = 0xEE;

// Exercises the shared state without a running task: boss_ is a bare work record that nothing
// steps, so a request stays in BossState where the test can read it and is not applied to
// boss_.mode.
class BossStateTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    // BossState is global and holds the address of boss_, which dies with the fixture.
    void TearDown() override { ResetBossState(); }

    // No request pending, a boss tracked.
    void Reset() {
        // The reset has to come first, because the tracked boss and the three marker values are
        // laid over the state it leaves.
        ResetBossState();
        boss_ = TaskWork{};
        BossState.trackedBoss = &boss_;
        BossState.requestedMode = kUntouched;
        BossState.previousMode = kUntouched;
        BossState.followUpMode = kUntouched;
    }

    TaskWork boss_{};
};

TEST_F(BossStateTest, ARequestForTheCurrentModeChangesNothing) {
    boss_.mode = 5;
    BossRequestMode(5);
    EXPECT_EQ(BossState.requestedMode, kUntouched);
    EXPECT_EQ(BossState.previousMode, kUntouched);
    // From mode 5 a request for 7 records both ends of the change: requested 7, previous 5.
    BossRequestMode(7);
    EXPECT_EQ(BossState.requestedMode, 7);
    EXPECT_EQ(BossState.previousMode, 5);
    EXPECT_EQ(boss_.mode, 5) << "the boss task applies the request itself";
}

TEST_F(BossStateTest, TheFixedModeCallsRequestByTheRuleAndAlwaysWriteTheirFollowUp) {
    struct Case {
        void (*call)();
        uint8_t mode;
        uint8_t followUp; // kUntouched: the call writes none
    };
    // The first row traced: from mode 2, EventBossSetMode8Act19 leaves requested 8, previous 2 and
    // follow-up 19. Called when the boss is already in mode 8, it leaves both mode fields alone
    // and still writes 19.
    const Case cases[] = {
        {EventBossSetMode8Act19, 8, 19},      {EventBossSetMode8Act18, 8, 18},
        {EventBossSetMode9Act18, 9, 18},      {EventBossSetMode9Act17, 9, 17},
        {EventBossSetMode13, 13, kUntouched},
    };
    for (const Case& c : cases) {
        Reset();
        boss_.mode = 2;
        c.call();
        EXPECT_EQ(BossState.requestedMode, c.mode);
        EXPECT_EQ(BossState.previousMode, 2);
        EXPECT_EQ(BossState.followUpMode, c.followUp);
        // Already in that mode: no request, but the follow-up is written all the same.
        Reset();
        boss_.mode = c.mode;
        c.call();
        EXPECT_EQ(BossState.requestedMode, kUntouched) << int(c.mode);
        EXPECT_EQ(BossState.previousMode, kUntouched) << int(c.mode);
        EXPECT_EQ(BossState.followUpMode, c.followUp) << int(c.mode);
    }
}

TEST_F(BossStateTest, ModeSixteenStoresItsValueOnlyWhenItRequests) {
    boss_.mode = 4;
    EventBossSetMode16(2.5f);
    float stored = 0.0f;
    // The field keeps the float's bit pattern, so the bytes are copied back into a float;
    // converting the field's value would give another number.
    std::memcpy(&stored, &boss_.value, sizeof stored);
    EXPECT_EQ(stored, 2.5f);
    EXPECT_EQ(BossState.requestedMode, 16);
    // No boss task runs here to apply the request, so the test enters the mode by hand before
    // asking for it again.
    boss_.mode = 16;
    EventBossSetMode16(7.0f);
    std::memcpy(&stored, &boss_.value, sizeof stored);
    EXPECT_EQ(stored, 2.5f) << "no request, no value";
}

TEST_F(BossStateTest, TheCallsDoNothingWithoutATrackedBoss) {
    // Reset() tracked boss_, so the pointer has to be taken away again. The marker values are
    // still in place and show that neither a request nor a follow-up was written.
    BossState.trackedBoss = nullptr;
    EventBossSetMode9Act17();
    EventBossSetMode16(1.0f);
    BossRequestMode(3);
    EventNyruMotion13(1.0f);
    EventNyruSetValue(1.0f);
    EXPECT_EQ(BossState.requestedMode, kUntouched);
    EXPECT_EQ(BossState.followUpMode, kUntouched);
}

TEST_F(BossStateTest, TheCutsceneLandingUnholdsTheBodyAndSetsTheRowsSpeed) {
    NyruBody body{};
    BossState.body = &body;
    // Two bits are set and the call may clear just the second: 0x03 becomes 0x01. Starting from
    // 0x02 alone would not show that the other bit survives.
    MotionEventFlags = 0x03;
    // The motion list is a global table that the call overwrites. The row's speed is kept here and
    // put back below, so that later tests find the list unchanged.
    const float speed = Nyru2MotionList[kNyru2CutsceneLanding].playSpeed;
    EventNyruMotion13(0.25f);
    EXPECT_EQ(body.motion.requested, 13);
    EXPECT_EQ(BossState.motionFlags, 0x01) << "the hold bit of the shared motion flags";
    EXPECT_EQ(MotionEventFlags, 0x01) << "the block's flags are lib3d's own";
    EXPECT_EQ(Nyru2MotionList[kNyru2CutsceneLanding].playSpeed, 0.25f);
    Nyru2MotionList[kNyru2CutsceneLanding].playSpeed = speed;
    MotionEventFlags = 0;
}

TEST_F(BossStateTest, TheBodyValueGoesIntoItsMotionController) {
    NyruBody body{};
    body.motion.requested = 4;
    BossState.body = &body;
    EventNyruSetValue(0.75f);
    EXPECT_EQ(body.motion.manual, 0.75f);
    EXPECT_EQ(body.motion.requested, 4) << "no motion request";
    // Without a body the call must return without writing: the controller keeps 0.75 and does not
    // take 2.0.
    BossState.body = nullptr;
    EventNyruSetValue(2.0f);
    EXPECT_EQ(body.motion.manual, 0.75f);
}

TEST(LerpVector, GivesAAtZeroBAtOneAndTheMidpointAtAHalf) {
    const VECTOR record[2] = {{2.0f, -4.0f, 10.0f}, {6.0f, 8.0f, -30.0f}};
    struct Case {
        float t;
        VECTOR expected;
    };
    // The midpoint by axis: (2 + 6) / 2 = 4, (-4 + 8) / 2 = 2, (10 - 30) / 2 = -10. These values
    // are exact in a float, so the checks compare for equality.
    const Case cases[] = {{0.0f, record[0]}, {1.0f, record[1]}, {0.5f, {4.0f, 2.0f, -10.0f}}};
    for (const Case& c : cases) {
        VECTOR out{};
        LerpVector(record, &out, nullptr, c.t);
        EXPECT_EQ(out.x, c.expected.x) << c.t;
        EXPECT_EQ(out.y, c.expected.y) << c.t;
        EXPECT_EQ(out.z, c.expected.z) << c.t;
    }
}

TEST(BossRules, HintRowsCoverSixLanguagesWithItalianFallingBackToEnglish) {
    // Pairs of language and expected row. 0 to 4 map to themselves; 5 and the out-of-range values
    // 6 and -1 all land on row 1, so the result can index a hint table directly.
    const int32_t expected[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {6, 1}, {-1, 1}};
    for (const auto& e : expected)
        EXPECT_EQ(BossHintLanguageRow(e[0]), e[1]) << "language " << e[0];
}

TEST(BossRules, TheDebugHooksAreOffByDefault) {
    EXPECT_FALSE(BossDebugHooksEnabled());
    SetBossDebugHooks(true);
    EXPECT_TRUE(BossDebugHooksEnabled());
    // The switch is global and has to go back to its default for the tests that follow.
    SetBossDebugHooks(false);
}

// For rules that create real tasks: heap and task pool are set up anew before each test, and the
// tasks are killed before the boss state is reset.
class BossTasks : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetBossState();
    }
    void TearDown() override {
        TaskKillAll();
        ResetBossState();
    }
};

TEST_F(BossTasks, OneDeathCallPerAttempt) {
    // The call's effect is measured as a difference in live tasks, so the test does not depend on
    // how many exist beforehand.
    const int before = CountLiveTasks();
    EXPECT_TRUE(BossKillPlayerOnce(0));
    const int afterFirst = CountLiveTasks();
    EXPECT_EQ(afterFirst, before + 1) << "the stage-end countdown";
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_FALSE(BossKillPlayerOnce(0));
    EXPECT_EQ(CountLiveTasks(), afterFirst) << "no further countdown";
    ResetBossState(); // the next attempt
    EXPECT_TRUE(BossKillPlayerOnce(0));
}

TEST_F(BossTasks, AnItalianHintSpeaksTheEnglishRecord) {
    static const char kEnglish[] = "english";
    // Only English has a text: Italian (5) and out-of-range languages show it, French shows nothing.
    const BossHint hints[kBossTextLanguages] = {{nullptr, 1}, {kEnglish, 2}, {nullptr, 3},
                                                {nullptr, 4}, {nullptr, 5},  {nullptr, 6}};
    // French has a row of its own whose text is null, so nothing is shown; a null text does not
    // fall back to English. Languages 5 and 9 both resolve to row 1.
    EXPECT_EQ(ShowBossHint(hints, 2), nullptr);
    EXPECT_NE(ShowBossHint(hints, 5), nullptr);
    EXPECT_NE(ShowBossHint(hints, 9), nullptr);
    EXPECT_EQ(ShowBossHint(nullptr, 1), nullptr);
}

TEST_F(BossTasks, TheTraceFieldShowsTheRegisteredBossOnBossLevelsOnly) {
    EXPECT_EQ(FormatBossTraceField(20), "boss=-");
    Task* boss = CreateTask(kTaskFlagTaskWork, 2, [](Task*) {});
    ASSERT_NE(boss, nullptr);
    boss->work->mode = 3;
    boss->work->subMode = 1;
    const int32_t word = 42;
    // The word is handed over by address, so the variable has to outlive the registration. The
    // field then reads mode, sub-mode, gauge value and word: 3, 1, 2.5 and 42.
    RegisterBossTrace(boss, &word);
    GetBossGauge().value = 2.5f;
    EXPECT_EQ(FormatBossTraceField(20), "boss=3,1,2.5,42");
    EXPECT_EQ(FormatBossTraceField(15), "boss=3,1,2.5,42");
    EXPECT_EQ(FormatBossTraceField(25), "boss=3,1,2.5,42");
    // Levels 15 and 25 are the inclusive ends of the range; one step outside either end the
    // registered boss is not shown.
    EXPECT_EQ(FormatBossTraceField(14), "boss=-");
    EXPECT_EQ(FormatBossTraceField(26), "boss=-");
    // A battle may register without a word, and the field then prints 0 in its place.
    RegisterBossTrace(boss, nullptr);
    EXPECT_EQ(FormatBossTraceField(20), "boss=3,1,2.5,0");
    TaskKillAll();
    EXPECT_EQ(FormatBossTraceField(20), "boss=-") << "the registration lapses with the task";
    GetBossGauge().value = 0.0f;
}

} // namespace
