// A bored garden creature's play: the boredom scores, the starters and the joining wishes, drawings,
// toys, instruments and imitations. Signals touch a creature through a hit written into its record.
#include "gardenfixture.h"

#include "collision/collision.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/pomiart.h"
#include "garden/pomichoice.h"
#include "garden/pomidance.h"
#include "garden/pomiidle.h"
#include "garden/pomimimic.h"
#include "garden/pomimotion.h"
#include "garden/pomimusic.h"
#include "garden/pomiplay.h"
#include "garden/pomirecord.h"
#include "garden/pomisight.h"
#include "garden/pomisong.h"
#include "garden/pomitask.h"
#include "garden/pomitoyplay.h"
#include "garden/pomitoys.h"
#include "garden/pomiwalk.h"
#include "garden/pomiwishes.h"
#include "soundqueue.h"

#include <cmath>
#include <vector>

namespace {

// Makes single play decisions of a bored child without running the garden. A test sets the child's
// boredom and skills, plants a signal hit or an object in sight, calls a wish or a starter, and
// reads back the behavior, the queue and the parameters. Wishes share a best score through a
// pointer, so a test resets it before it expects a new win. Where time matters, the test steps the
// frames itself, through Run for the child or through a task's own exec.
class PomiPlay : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        al_resetslots();
        al_newgardendata();
        task_ = NewChild();
        ASSERT_NE(task_, nullptr);
        work_ = al_getpomiwork(task_);
    }
    // A child with its needs low that knows nothing and has met no animal.
    static Task* NewChild() {
        Task* t = CreatePomi(nullptr, 0, nullptr, 0);
        if (t == nullptr) return nullptr;
        // The loop needs the parameter ids from kParamSleepy to kParamThirsty to be contiguous; an
        // id added between them is zeroed too.
        for (int32_t p = kParamSleepy; p <= kParamThirsty; ++p)
            al_setparam(t, p, 0);
        PomiRecord* r = al_getrecord(t);
        for (uint32_t at : {kPomiKnowArts, kPomiKnowDances, kPomiKnowSongs, kPomiKnowInstruments})
            PomiPutU8(r, at, 0);
        PomiPutU16(r, kPomiKnowToys, 0);
        PomiPutU32(r, kPomiAnimalsMetZr, 0);
        PomiPutU32(r, kPomiAnimalsMetYzo, 0);
        // Six peer rows of 6 bytes each; the first byte is the liking that the portrait test sets
        // again.
        for (int32_t slot = 0; slot < 6; ++slot)
            PomiPutU8(r, kPomiPeerRows + 6 * slot, 0);
        return t;
    }
    // The signal's sphere touches the task (its only hit).
    static void Touch(Task* t, Task* signal) {
        CollisionInfo* c = t->work->collision;
        // A fatal assertion in a helper returns from the helper alone, so the calling test goes on
        // after a failure here.
        ASSERT_NE(c, nullptr);
        // Old hits are freed first, so the signal passed last is the one the creature feels. A
        // null signal leaves it touched by nothing.
        for (CollisionHit& h : c->hits)
            h = CollisionHit{0, kCollisionFreeEntry, 0, nullptr};
        if (signal != nullptr) c->hits[0] = CollisionHit{1, 0, 0, signal->work};
    }
    static Task* FreeSignal(int32_t kind) {
        const VECTOR at{0.0f, 0.0f, 8.0f};
        // No creature owns this signal, unlike the one in the dance test, where the joiner takes
        // up its owner's dance.
        return al_createsignalplain(kind, &at, 20.0f, 100);
    }
    void Run(int32_t n) {
        // The behavior runs before the motion advances, so a routine sees the motion frame left by
        // the previous pass. Hits and sight are not renewed here; a test plants them with Touch or
        // calls al_updatesight.
        for (int32_t i = 0; i < n; ++i) {
            al_runbehavior(task_);
            al_motionupdate(task_);
        }
    }
    // The offset counts from the queue's current index, so a test can check routines that have not
    // started yet.
    PomiRoutine Queued(int32_t i) const { return work_->queue[work_->queueIndex + i]; }
    Task* task_ = nullptr;
    PomiWork* work_ = nullptr;
};

TEST_F(PomiPlay, BoredomScoresAboveItsThresholdRaisedBelow7000) {
    al_setparam(task_, kParamTedious, 2000);
    EXPECT_EQ(al_boredscore(task_, kPlayThreshold), 0.0f);
    // The threshold is compared with the plain value. If 1500 were raised first, as 5000 is below,
    // it would pass.
    al_setparam(task_, kParamTedious, 1500);
    EXPECT_EQ(al_boredscore(task_, kPlayThreshold), 0.0f);
    EXPECT_GT(al_boredscore(task_, kPlayThreshold / 2), 0.0f) << "music joins from 1000";
    al_setparam(task_, kParamTedious, 5000);
    // Both calls start from the same seed, so the jitter draws the same number. The score before
    // jitter is 0.99 * (8000 - 2000) / (10000 - 2000) = 0.7425.
    host::srand(11);
    const float expected = al_jitterscore(0.99f * 6000.0f / 8000.0f);
    host::srand(11);
    EXPECT_FLOAT_EQ(al_boredscore(task_, kPlayThreshold), expected) << "5000 scores as 8000";
}

TEST_F(PomiPlay, ALittleBoredCreatureNeverJoinsADanceOrASongButMayJoinMusic) {
    Task* dance = FreeSignal(kSignalDance);
    Task* song = FreeSignal(kSignalSong);
    // All three values are at or below the threshold of 2000, so no roll may let the creature
    // join; the 50 rounds cover the random part.
    for (int32_t tedious : {0, 1500, 2000}) {
        al_setparam(task_, kParamTedious, tedious);
        for (int i = 0; i < 50; ++i) {
            float best = 0.0f;
            Touch(task_, dance);
            al_wantjoindance(task_, &best);
            Touch(task_, song);
            al_wantjoinsong(task_, &best);
            EXPECT_EQ(best, 0.0f);
            EXPECT_EQ(al_getbehavior(task_), al_bhvidle);
        }
    }
    // 1500 lies below the play threshold but above the 1000 that music asks for, so the same child
    // now joins.
    al_setparam(task_, kParamTedious, 1500);
    Task* music = FreeSignal(kSignalMusic);
    Touch(task_, music);
    float best = 0.0f;
    al_wantjoinmusic(task_, &best);
    EXPECT_FLOAT_EQ(best, 0.99f);
    EXPECT_EQ(al_getbehavior(task_), al_bhvturntotarget);
    EXPECT_EQ(Queued(2), al_bhvlistenmusic) << "knowing no instrument it listens";
}

TEST_F(PomiPlay, TheSongIsTheNumberOfSongsKnownAndANearSongBlocksIt) {
    struct Case {
        std::vector<int32_t> songs;
        PomiRoutine sung;
    };
    // Only the count matters, not which songs: {1, 4} gives the second song and {4} the first.
    const Case cases[] = {
        {{1, 4}, al_bhvsong2}, {{0, 1, 2, 3, 4}, al_bhvsong5}, {{4}, al_bhvsong1}, {{0, 2, 4}, al_bhvsong3}};
    for (const Case& c : cases) {
        PomiPutU8(al_getrecord(task_), kPomiKnowSongs, 0);
        for (int32_t s : c.songs)
            al_setsong(task_, s);
        // The starter refuses while a song signal touches the child, so the hits are emptied
        // before each try.
        Touch(task_, nullptr);
        EXPECT_EQ(al_startsong(task_), 1);
        EXPECT_EQ(al_getbehavior(task_), c.sung);
        EXPECT_NE(work_->effectTask, nullptr) << "its song signal";
    }
    al_setbehavior(task_, al_bhvidle);
    Touch(task_, FreeSignal(kSignalSong));
    EXPECT_EQ(al_startsong(task_), 0);
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle);
}

TEST_F(PomiPlay, AParrotMetGivesTheParrotSongsAndADarkOneIsHatedByTheBored) {
    EXPECT_EQ(al_startsong(task_), 0) << "no song and no parrot";
    // Bit 5 of this list is the parrot. With no song of its own the child can now sing, and its
    // alignment picks the version: ordinary at 0, dark at -0.6.
    al_setanimalzr(task_, 5);
    PomiPutF32(al_getrecord(task_), kPomiAlignment, 0.0f);
    EXPECT_EQ(al_startsong(task_), 1);
    EXPECT_EQ(al_getbehavior(task_), al_bhvparrotsong);
    PomiPutF32(al_getrecord(task_), kPomiAlignment, -0.6f);
    EXPECT_EQ(al_startsong(task_), 1);
    EXPECT_EQ(al_getbehavior(task_), al_bhvdarkparrotsong);

    Task* listener = NewChild();
    ASSERT_NE(listener, nullptr);
    // The signal comes from the dark song started last; after the earlier start it would belong to
    // the ordinary parrot song.
    Touch(listener, work_->effectTask);
    al_setparam(listener, kParamTedious, 2000);
    float best = 0.0f;
    al_wantdarksong(listener, &best);
    EXPECT_EQ(best, 0.0f) << "only the bored mind it";
    // The limit is exclusive: 2000 gives no score, 2001 does.
    al_setparam(listener, kParamTedious, 2001);
    int32_t hated = 0;
    for (int i = 0; i < 100; ++i) {
        // Score and behavior are both reset, or one win would block or repeat itself in the
        // following rounds. About 70 of 100 rounds should end in hate; 55 to 85 pass.
        best = 0.0f;
        al_setbehavior(listener, al_bhvidle);
        al_wantdarksong(listener, &best);
        hated += al_getbehavior(listener) == al_bhvhatesong ? 1 : 0;
    }
    EXPECT_NEAR(hated, 70, 15);
}

TEST_F(PomiPlay, AKnownDanceIsJoinedAndAnUnknownOneWatched) {
    Task* dancer = NewChild();
    ASSERT_NE(dancer, nullptr);
    al_setbehavior(dancer, al_bhvdance2);
    const VECTOR at{0.0f, 0.0f, 8.0f};
    Task* signal = al_createsignal(dancer, kSignalDance, &at, 20.0f, 100);
    al_setparam(task_, kParamTedious, 10000);
    al_setparam(task_, kParamLonely, 5000);
    al_setparam(dancer, kParamLonely, 5000);
    // Dance bits count from 0, so bit 1 is the second dance, which the dancer is doing.
    al_setdance(task_, 1);
    Touch(task_, signal);
    float best = 0.0f;
    al_wantjoindance(task_, &best);
    EXPECT_FLOAT_EQ(best, 0.99f);
    EXPECT_EQ(al_getbehavior(task_), al_bhvturntotarget);
    EXPECT_EQ(Queued(1), al_bhvdance2);
    // Joining takes 4000 from the joiner's boredom and 4000 from its loneliness, but 3000 from the
    // dancer's loneliness: 5000 - 3000 = 2000.
    EXPECT_EQ(al_getparam(task_, kParamTedious), 6000);
    EXPECT_EQ(al_getparam(task_, kParamLonely), 1000);
    EXPECT_EQ(al_getparam(dancer, kParamLonely), 2000);

    // The hit from the first half is still planted, so forgetting the dance is the change that
    // matters. The child now gets down and watches, and watching costs no boredom.
    al_cleardance(task_, 1);
    al_setbehavior(task_, al_bhvidle);
    al_setparam(task_, kParamTedious, 10000);
    best = 0.0f;
    al_wantjoindance(task_, &best);
    EXPECT_EQ(Queued(1), al_bhvgetdown);
    EXPECT_TRUE(Queued(2) == al_bhvwatchdance1 || Queued(2) == al_bhvwatchdance2);
    EXPECT_EQ(al_getparam(task_, kParamTedious), 10000);
}

TEST_F(PomiPlay, APlayThatStartsTakesBoredomAndOneThatDoesNotChangesNothing) {
    al_setparam(task_, kParamTedious, 10000);
    for (int i = 0; i < 20; ++i) {
        // Starting at 0.2 rather than 0 shows that a wish with nothing to start leaves an earlier
        // score alone.
        float best = 0.2f;
        al_wantplay(task_, &best);
        EXPECT_FLOAT_EQ(best, 0.2f) << "it knows no play";
    }
    EXPECT_EQ(al_getparam(task_, kParamTedious), 10000);
    al_settoy(task_, 5);
    float best = 0.0f;
    // A try may fail by chance, so it repeats until one succeeds. The loop stops at the first
    // success, so boredom is charged once: 10000 - 5000 = 5000.
    for (int i = 0; i < 100 && best == 0.0f; ++i)
        al_wantplay(task_, &best);
    EXPECT_FLOAT_EQ(best, 0.99f);
    EXPECT_EQ(al_getbehavior(task_), al_bhvhouki);
    EXPECT_EQ(al_getparam(task_, kParamTedious), 5000);
}

TEST_F(PomiPlay, AToyInSightIsPlayedOnlyOnceItsCoolDownIsOver) {
    const VECTOR at{0.0f, 0.0f, 6.0f};
    Task* toy = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 2, EmptyFunction);
    ASSERT_NE(toy, nullptr);
    toy->work->position = at;
    ASSERT_NE(al_enterslot(6, toy, 8, nullptr), 0);
    al_setparam(task_, kParamTedious, 10000);
    // Boredom is at its highest and the toy is in view, so the running timer is what holds the
    // child back.
    al_settimer(task_, kToyTimer, 100);
    for (int i = 0; i < 20; ++i) {
        al_updatesight(task_);
        float best = 0.0f;
        al_wanttoy(task_, &best);
        EXPECT_EQ(best, 0.0f);
        EXPECT_EQ(al_getbehavior(task_), al_bhvidle);
    }
    al_settimer(task_, kToyTimer, 0);
    // The wish works from the stored sight lists, so sight is updated before it is called.
    al_updatesight(task_);
    ASSERT_EQ(al_getnearestobject6task(task_), toy);
    float best = 0.0f;
    al_wanttoy(task_, &best);
    EXPECT_GT(best, 0.0f);
    EXPECT_EQ(al_getbehavior(task_), al_bhvtoykind8);
    EXPECT_EQ(al_getparam(task_, kParamTedious), 5000);
}

TEST_F(PomiPlay, ToyPlaysNeedTheirPlayObjectAndARideEndsWhenItsToyGoes) {
    const VECTOR at{0.0f, 0.0f, 6.0f};
    Task* toy = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 2, EmptyFunction);
    ASSERT_NE(toy, nullptr);
    toy->work->position = at;
    ASSERT_NE(al_enterslot(6, toy, 2, nullptr), 0);
    al_updatesight(task_);
    ASSERT_EQ(al_getnearestobject6task(task_), toy);
    // The toy is in sight, so the missing play object is what sends both routines back to idle
    // after one frame.
    for (PomiRoutine play : {al_bhvtoykind2, al_bhvtoykind3}) {
        al_setbehavior(task_, play);
        Run(1);
        EXPECT_EQ(al_getbehavior(task_), al_bhvidle) << "no play object in the garden";
    }

    al_pair(task_, toy);
    ASSERT_EQ(al_getpartner(task_), toy);
    al_setbehavior(task_, al_bhvmounttoy);
    Run(1);
    EXPECT_EQ(al_getbehavior(task_), al_bhvmounttoy);
    // The ride checks its partner each frame: one frame after the pair is broken the child is
    // idle.
    al_unpair(task_);
    Run(1);
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle) << "the toy is gone";
}

TEST_F(PomiPlay, APlayObjectDrawsTheBoredToAPointBehindIt) {
    Task* object = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 2, EmptyFunction);
    ASSERT_NE(object, nullptr);
    object->work->position = VECTOR{10.0f, 0.0f, 10.0f};
    object->work->angle.y = 0;
    const VECTOR at{10.0f, 0.0f, 4.0f};
    // The object faces +z from z 10, so this shape at z 4 lies 6 behind it.
    Task* shape = al_createsignalplain(kPlayObjectKey0, &at, 20.0f, 0);
    al_setparam(task_, kParamTedious, 9000);
    float best = 0.0f;
    Touch(task_, shape);
    al_wantplayobject0(task_, &best);
    EXPECT_FLOAT_EQ(best, 0.99f) << "the score won even without the object";
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle);

    // The wish looks up the registered object to find a place to go. Without one, it took the best
    // score but changed no behavior.
    al_setplayobject(0, object);
    for (int i = 0; i < 20; ++i) {
        VECTOR p{};
        ASSERT_TRUE(al_pointnearobject0(&p));
        const float dx = p.x - 10.0f, dz = p.z - 10.0f;
        const float d = std::sqrt(dx * dx + dz * dz);
        EXPECT_GE(d, 10.0f);
        EXPECT_LE(d, 13.0f);
        // The back is -z. One degree of slack is allowed: at distance 10, dz must be below about
        // -7.55.
        EXPECT_LT(dz, -d * std::cos(41.0f * 3.14159265f / 180.0f)) << "within 40 degrees of its back";
    }
    EXPECT_FALSE(al_pointnearobject1(nullptr));
    best = 0.0f;
    al_wantplayobject0(task_, &best);
    EXPECT_EQ(al_getbehavior(task_), al_bhvgetup);
    // The child gets up first and the stay comes four places later in the queue.
    EXPECT_EQ(Queued(4), al_bhvstayatobject0);
    // The registration is global and would outlive this test's task, so it is removed here.
    al_setplayobject(0, nullptr);
}

TEST_F(PomiPlay, TheHundredAndFirstDrawingIsNeverStarted) {
    al_settoy(task_, 8);
    const VECTOR at{0.0f, 0.0f, 0.0f};
    const int32_t before = al_getdrawingcount();
    std::vector<Task*> drawings;
    // Fills up from whatever count is present, so the test does not depend on starting at zero.
    while (al_getdrawingcount() < kDrawingsMax)
        drawings.push_back(al_createdrawing(&at, 6, 0));
    EXPECT_EQ(al_startart(task_), 0);
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle);
    EXPECT_EQ(al_createdrawing(&at, 6, 0), nullptr) << "nor made by anything else";
    // Freeing one drawing lowers the count at once, and that single place is enough for art to
    // start.
    FreeTask(drawings.back());
    EXPECT_EQ(al_getdrawingcount(), kDrawingsMax - 1);
    EXPECT_EQ(al_startart(task_), 1);
    EXPECT_EQ(al_getbehavior(task_), al_bhvdraw);
    for (Task* d : drawings)
        if (d != drawings.back()) FreeTask(d);
    EXPECT_EQ(al_getdrawingcount(), before);
}

TEST_F(PomiPlay, ADrawingGrowsOpaqueWhileItsPainterDrawsAndStaysFaintWhenLeft) {
    const VECTOR at{0.0f, 0.0f, 0.0f};
    Task* signal = FreeSignal(kSignalDrawing);
    Task* full = al_createdrawing(&at, 3, 0);
    Task* left = al_createdrawing(&at, 3, 0);
    ASSERT_NE(full, nullptr);
    ASSERT_NE(left, nullptr);
    for (int frame = 0; frame < 1800; ++frame) {
        if (frame == 1740) {
            EXPECT_EQ(al_getdrawingstage(full), 2);
        }
        full->exec(full);
        left->exec(left);
        if (frame == 1740) {
            EXPECT_EQ(al_getdrawingstage(full), 3) << "full at its 1740th frame";
        }
        // The touch comes after exec and counts in the next pass. At index 1740 the drawing has
        // therefore run 1740 times with a hit, one pass later than the plain exec count suggests.
        Touch(full, signal);
        Touch(left, frame < 600 ? signal : nullptr);
    }
    EXPECT_EQ(al_getdrawingstage(full), 3);
    EXPECT_EQ(al_getdrawingstage(left), 1) << "left after 600 frames it stays faint";
    EXPECT_EQ(al_getdrawingcode(full), 3);
}

TEST_F(PomiPlay, APortraitIsOfTheBestLikedAndLowLikesGiveTheTypePicture) {
    PomiRecord* r = al_getrecord(task_);
    // Peers 1 and 4 tie at 70 and share the portraits, while peer 2 at 30 must never be drawn. The
    // code is the peer's row number, and 6 is the type picture.
    PomiPutU8(r, kPomiPeerRows + 6 * 1, 70);
    PomiPutU8(r, kPomiPeerRows + 6 * 4, 70);
    PomiPutU8(r, kPomiPeerRows + 6 * 2, 30);
    int32_t portraits = 0;
    for (int i = 0; i < 1000; ++i) {
        const int32_t code = al_chooseartpicture(task_);
        ASSERT_TRUE(code == 1 || code == 4 || code == 6) << code;
        portraits += code != 6 ? 1 : 0;
    }
    // About four in five pictures are portraits while someone is liked well enough; 750 to 850 of
    // 1000 pass.
    EXPECT_NEAR(portraits, 800, 50);
    PomiPutU8(r, kPomiPeerRows + 6 * 1, 49);
    PomiPutU8(r, kPomiPeerRows + 6 * 4, 49);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(al_chooseartpicture(task_), 6) << "a child's type picture";
}

TEST_F(PomiPlay, BubblesComeOnlyAfterTheFirst61FramesOfEachCycleAndSlowAndVanish) {
    al_setbehavior(task_, al_bhvsyabon);
    const int32_t before = al_getbubblecount();
    // None may appear in this opening stretch. After it bubbles come by chance, so the next 200
    // frames need to show at least one.
    Run(62);
    EXPECT_EQ(al_getbubblecount(), before);
    Run(200);
    EXPECT_GT(al_getbubblecount(), before) << "some of the 10th frames blow one";

    const VECTOR start{0.0f, 50.0f, 0.0f};
    const VECTOR fast{1.0f, 0.0f, 0.0f};
    Task* bubble = al_createbubble(&start, &fast);
    ASSERT_NE(bubble, nullptr);
    for (int i = 0; i < 1799; ++i)
        bubble->exec(bubble);
    const GardenMoveWork* m = al_getmovework(bubble);
    const float speed = std::sqrt(m->velocity.x * m->velocity.x + m->velocity.y * m->velocity.y);
    // Drag has brought the speed from 1.0 down to between 0.045 and 0.05 by now. The 1800th call
    // then ends the bubble, and its age reads -1.
    EXPECT_LE(speed, 0.05f);
    EXPECT_GT(speed, 0.045f);
    EXPECT_EQ(al_getbubbleage(bubble), 1799);
    bubble->exec(bubble);
    EXPECT_EQ(al_getbubbleage(bubble), -1) << "gone at 1800 frames";
}

TEST_F(PomiPlay, ASecondBookDeletesTheFirstAtOnce) {
    Task* first = al_createbook(task_);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(al_getbookstate(first), kBookOpening);
    Task* second = al_createbook(task_);
    ASSERT_NE(second, nullptr);
    // A creature keeps one book: the first reads -1, meaning gone, and auxTask must already point
    // to the second.
    EXPECT_EQ(al_getbookstate(first), -1);
    EXPECT_EQ(work_->auxTask, second);
}

TEST_F(PomiPlay, CastanetsClickTwiceIn362AndOnceIn361AndADrummerStopsWithItsBand) {
    Task* band = FreeSignal(kSignalMusic);
    al_setinstrument(task_, 1);
    al_setbehavior(task_, al_bhvcastanets);
    Touch(task_, band);
    Run(1);
    for (int32_t motion : {362, 361}) {
        al_setmotionnow(task_, motion);
        // The tally is cleared so that clicks of the first motion do not carry over into the
        // second.
        work_->bhv.tally = 0;
        work_->bhv.timer = 1000;
        std::vector<int32_t> clicks;
        ResetSoundQueue();
        for (int32_t frame = 1; frame <= 90; ++frame) {
            Touch(task_, band);
            Run(1);
            // The queue is read before it is updated, so a click is noted in the frame that asked
            // for it.
            if (IsSEActive(613, nullptr) != 0) clicks.push_back(frame);
            UpdateSoundQueue();
        }
        const std::vector<int32_t> expected =
            motion == 362 ? std::vector<int32_t>{30, 60} : std::vector<int32_t>{30};
        EXPECT_EQ(clicks, expected) << motion;
    }

    al_setbehavior(task_, al_bhvdrum);
    Touch(task_, band);
    Run(40);
    EXPECT_EQ(al_getbehavior(task_), al_bhvdrum);
    // One touch lasted all 40 frames of drumming, so it is taking the hit away that stops the
    // drummer, on the very next frame.
    Touch(task_, nullptr);
    Run(1);
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle) << "the band's signal is gone";
}

TEST_F(PomiPlay, ImitationsNeedAMetAnimalOfTheChosenListWithAnImitation) {
    // None of these four animals has an imitation, so meeting them is not enough to start one.
    for (int32_t bit : {5, 2, 6, 13})
        al_setanimalzr(task_, bit);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(al_startmimic(task_), 0);
    al_setanimalzr(task_, 0);
    for (uint32_t seed = 1; seed < 20; ++seed) {
        host::srand(seed);
        // Reads ahead the draw that picks the list: below 0.5 it is the Yzo list, which is empty
        // and gives 0. The second srand rewinds the sequence so that al_startmimic makes the same
        // draw.
        const bool yzo = al_random() < 0.5f;
        host::srand(seed);
        EXPECT_EQ(al_startmimic(task_), yzo ? 0 : 1) << seed;
        if (!yzo) {
            // The four animals without an imitation are still marked as met, yet the slide of bit
            // 0 is chosen for each such seed, so the choice skips them.
            EXPECT_EQ(al_getbehavior(task_), al_bhvmimicslide);
        }
    }
}

TEST_F(PomiPlay, TheStinkLeavesASignalThatLivesSixtyFrames) {
    al_setbehavior(task_, al_bhvmimicstink);
    // The signal appears partway through the routine; the cap of 400 frames keeps a failure from
    // looping for ever.
    for (int i = 0; i < 400 && work_->effectTask == nullptr; ++i)
        Run(1);
    Task* stink = work_->effectTask;
    ASSERT_NE(stink, nullptr);
    for (int i = 0; i < 59; ++i)
        stink->exec(stink);
    EXPECT_NE(stink->exec, FreeTask);
    // The 60th call does not free the task on the spot but makes FreeTask its next exec, so the
    // task can still be read here.
    stink->exec(stink);
    EXPECT_EQ(stink->exec, FreeTask) << "gone at its 60th frame";
}

} // namespace
