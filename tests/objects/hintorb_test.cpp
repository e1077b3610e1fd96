// The light ball, its sparks and bursts, and the hint orb that rises near player 1, plays its hint when
// touched, circles until the message ends, leaves and comes back.
#include "objects/hintorb.h"
#include "objects/sparkle.h"

#include "Advertise/hints.h"
#include "Advertise/msgwindow.h"
#include "coopthread.h"
#include "event/event.h"
#include "objectfixture.h"
#include "orv/AppMain.h"

#include <gtest/gtest.h>

namespace {

constexpr StageHintPage kPages[] = {{"look", 20}, {nullptr, 0}};
constexpr HintEntry kEntries[] = {{nullptr, kPages}};
constexpr HintTable kTable = {kEntries, 1};
// Long enough that a message ending early in the follow-sparkle test can only have been stopped.
constexpr StageHintPage kLongPages[] = {{"a long one", 2000}, {nullptr, 0}};

// A cutscene that only plays for 40 frames, in an event slot nothing else uses.
constexpr int32_t kCutscene = 501;
// Called for every phase of the event, but it acts only in the play phase: it registers the play
// thread and then waits, which keeps the cutscene playing for 40 frames.
void CutsceneMain(int32_t phase) {
    if (phase != kEventPhasePlay) return;
    EV_SetPlayThread();
    EV_Wait(40);
}
// The null pair ends the list, so this event has no textures to load.
constexpr EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};
const EventHeader kCutsceneHeader = {CutsceneMain, kNoLists};

class HintOrbTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        CoopThreadInit();
        GetScreenSettings().language = 1;
        SetStageHintFallback(nullptr);
        MSGC_Display(nullptr);
        MSGC_ResetCloseQueue();
    }
    void TearDown() override {
        CoopThreadDeleteAll();
        SetStageHintFallback(nullptr);
        MSGC_Display(nullptr);
        MSGC_ResetCloseQueue();
        ObjectTest::TearDown();
    }
    // The message is shown and the threads run before the tasks, so a task sees the message state
    // of the same frame.
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            MSGC_Display(nullptr);
            CoopThreadSwitch();
            Step();
        }
    }
};

TEST_F(HintOrbTest, ABallShedsASparkAStepOnlyWhenBrightAndBigEnough) {
    Task* owner = CreateTask(kTaskFlagTaskWork, 3, RunChildTasks);
    Task* ball = nullptr;
    const VECTOR anchor{0.0f, 10.0f, 0.0f};
    // The ball is given the address of the variable that points to it, so that its destructor can
    // set it to null.
    ball = CreateSparkleTask(owner, &ball, &anchor);
    ASSERT_NE(ball, nullptr);
    struct Case {
        float size, alpha;
        // The limits lie between these pairs: alpha 0.05 gives no spark and 0.06 gives one, while
        // a size of 0.25 gives none even at full alpha.
        int sparks;
    } cases[] = {{4.0f, 0.0f, 0}, {4.0f, 0.05f, 0}, {0.25f, 1.0f, 0}, {4.0f, 0.06f, 1}, {4.0f, 1.0f, 1}};
    for (const Case& c : cases) {
        SetSparkleParams(ball, c.size, c.alpha);
        // Sparks of earlier cases are still alive, so each case compares with the count just
        // before its own run.
        const int before = CountTasksWithExec(SparkleTrailExec);
        RunChildTasks(owner);
        EXPECT_EQ(CountTasksWithExec(SparkleTrailExec) - before, c.sparks) << c.size << " " << c.alpha;
    }
    EXPECT_EQ(SetSparkleParams(nullptr, 1.0f, 1.0f), nullptr);
    // A spark lives at most 60 steps; a burst 19.
    CreateSparkleBurst(ball);
    // Freeing the owner takes the ball, its child, with it. The sparks and the burst are separate
    // tasks and live on, so the loop below can time them.
    FreeTask(owner);
    EXPECT_EQ(ball, nullptr) << "the ball's destructor cleared its owner's slot";
    int steps = 0;
    while (CountTasksWithExec(SparkleTrailExec) + CountTasksWithExec(SparkleBurstExec) > 0 && steps < 100) {
        TaskExecAll();
        ++steps;
        if (steps == 19) {
            EXPECT_EQ(CountTasksWithExec(SparkleBurstExec), 0);
        }
    }
    EXPECT_LE(steps, 60);
    EXPECT_EQ(CountTasksWithExec(SparkleBurstExec), 0);
}

TEST_F(HintOrbTest, DuringACutsceneABallRunsAtTwiceThePaceAndItsSparksLiveHalfAsLong) {
    EventTable[kCutscene] = &kCutsceneHeader;
    EV_ResetSeen();
    EV_Load(kCutscene);
    EV_Start();
    // The event starts in its own thread, so one thread switch and one task run are needed before
    // it counts as playing.
    CoopThreadSwitch();
    TaskExecAll();
    ASSERT_EQ(EV_IsPlaying(), 1);
    Task* owner = CreateTask(kTaskFlagTaskWork, 3, RunChildTasks);
    Task* ball = nullptr;
    const VECTOR anchor{0.0f, 10.0f, 0.0f};
    ball = CreateSparkleTask(owner, &ball, &anchor);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(GetSparklePace(), 2);
    SetSparkleParams(ball, 4.0f, 1.0f);
    RunChildTasks(owner);
    ASSERT_GT(CountTasksWithExec(SparkleTrailExec), 0);
    // With alpha at 0 no new sparks appear, so the loop measures only those already shed. It must
    // take 21 to 30 steps, less than the cutscene's 40 frames, so the double pace holds to the
    // end.
    SetSparkleParams(ball, 4.0f, 0.0f); // no more sparks
    int steps = 0;
    while (CountTasksWithExec(SparkleTrailExec) > 0 && steps < 100) {
        CoopThreadSwitch();
        TaskExecAll();
        ++steps;
    }
    EXPECT_EQ(GetSparklePace(), 2) << "the cutscene still plays";
    EXPECT_LE(steps, 30) << "a spark's life is 60 / 2 steps";
    EXPECT_GT(steps, 20);
    FreeTask(owner);
    // The event has to finish before its table slot is cleared, because the slot points to the
    // header it is running from.
    for (int i = 0; i < 400 && EV_IsActive() != 0; ++i) {
        CoopThreadSwitch();
        TaskExecAll();
    }
    EXPECT_EQ(EV_IsActive(), 0);
    EventTable[kCutscene] = nullptr;
}

TEST_F(HintOrbTest, WithoutItsHintTheOrbStaysHiddenEvenWithPlayerOneOnIt) {
    MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    Task* orb = Spawn(ObjectHintOrb, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f});
    // The table holds one hint and the orb asks for number 3. It must go on waiting in its first
    // function, without a ball, instead of reading past the table or deleting itself.
    SetStageHintFallback(&kTable); // hint 3 is past the table
    Frame(5);
    EXPECT_EQ(orb->exec, ObjectHintOrb);
    EXPECT_EQ(orb->child, nullptr);
}

TEST_F(HintOrbTest, TheOrbRisesPlaysItsHintCirclesLeavesAndComesBack) {
    SetStageHintFallback(&kTable);
    TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 341.0f});
    MakePlayer(1, 0, {0.0f, 0.0f, 10.0f}); // player 2 never brings it out
    Task* orb = Spawn(ObjectHintOrb, {0.0f, 0.0f, 0.0f});
    Frame(3);
    EXPECT_EQ(orb->child, nullptr);
    // Player 1 moves from 341 to 339, across a reach that lies between the two. Player 2 has stood
    // only 10 away all along without any effect.
    p->position.z = 339.0f;
    Frame();
    ASSERT_EQ(orb->exec, HintOrbExec);
    ASSERT_NE(orb->child, nullptr) << "the ball";
    Frame(60);
    EXPECT_EQ(orb->work->mode, 1) << "waiting";
    // The orb climbs a third of a unit a frame, so 59 frames of rising give about 19.67.
    EXPECT_NEAR(orb->work->position.y, 59.0f / 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(orb->work->scale.x, 4.0f);

    // The speed is set to something other than 0 so that the stop can be seen. The new position is
    // about 5 from the risen orb, close enough to touch it.
    PlayerMotionWorks[0]->speed = {1.0f, 0.0f, 1.0f};
    p->position = {0.0f, 19.0f, 5.0f};
    Frame();
    EXPECT_EQ(orb->work->mode, 2) << "circling";
    EXPECT_EQ(PlayerMotionWorks[0]->speed.x, 0.0f) << "player 1 stopped";
    EXPECT_TRUE(SoundQueued(6));
    int frames = 0;
    while (orb->work->mode == 2 && frames < 600) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(orb->work->mode, 3) << "the message ended";
    Frame(240);
    EXPECT_EQ(orb->work->mode, 4) << "hidden";
    EXPECT_EQ(orb->child, nullptr);
    // At 100 the player is near enough to bring the orb out again but too far away to touch it, so
    // it can be seen rising.
    p->position = {0.0f, 0.0f, 100.0f};
    Frame(300);
    EXPECT_EQ(orb->work->mode, 0) << "back, rising again";
    EXPECT_NE(orb->child, nullptr);
    EXPECT_NEAR(orb->work->position.y, 0.0f, 1.0f) << "from its spot";
    FreeTask(orb);
}

TEST_F(HintOrbTest, TheFollowSparkleShowsItsHintAndEndingItStopsTheMessage) {
    MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    Task* first = CreateFollowSparkle(kLongPages, -1);
    Task* second = CreateFollowSparkle(kLongPages, -1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(GetFollowSparkle(), second);
    // The first sparkle is no longer the current one, so freeing it must leave the pointer to the
    // second alone.
    FreeTask(first);
    EXPECT_EQ(GetFollowSparkle(), second);
    Frame(24);
    EXPECT_EQ(second->work->mode, 1) << "circling with its message";
    Frame(10);
    ASSERT_TRUE(IsMessageRunning());
    // Ending it while it circles stops the message first; the sparkle turns to leaving, mode 2,
    // only once the message is gone.
    EndFollowSparkle();
    int frames = 0;
    while (second->work->mode == 1 && frames < 600) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(second->work->mode, 2) << "leaving after the stopped message";
    EXPECT_LT(frames, 200) << "stopped long before its 2000 frames";
    // Leaving takes up to 241 frames, after which the task is gone and the current pointer is
    // null.
    Frame(241);
    EXPECT_EQ(GetFollowSparkle(), nullptr);

    // Sent away while still appearing it fades out.
    Task* third = CreateFollowSparkle(kPages, -1);
    Frame(3);
    // After 3 frames the sparkle has not reached mode 1 yet, so there is no circling to end and it
    // must be gone within 30 frames.
    EndFollowSparkle();
    Frame(30);
    EXPECT_EQ(GetFollowSparkle(), nullptr);
    (void)third;
}

} // namespace
