// A garden creature's choices, walking, reactions to being held and thrown, its skill panel and the
// garden's race state.
#include "gardenfixture.h"

#include "garden/gardenmove.h"
#include "garden/gardenprompt.h"
#include "garden/genes.h"
#include "garden/pomichoice.h"
#include "garden/pomidance.h"
#include "garden/pomiheld.h"
#include "garden/pomiidle.h"
#include "garden/pomimotion.h"
#include "garden/pomireact.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/pomiwalk.h"
#include "garden/skillpanel.h"
#include "pad.h"

#include <cstring>

namespace {

// Steps one creature's routines by hand and checks the routine, queue entry, timer or score that
// comes out. SetUp makes the creature on fresh garden data with its needs at zero, so a test
// raises just what it studies. record_, work_ and move_ point into data reached through task_, so
// what a test writes there is what the next al_ call reads. Most tests set a routine or a status
// bit, step frames through Run and then read the current routine. Those about being held or about
// the panel enter the garden first.
class PomiBehave : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        // Emptied before the creature is made, so this one is the first of the eight that the full
        // garden test counts up to.
        al_resetslots();
        al_newgardendata();
        task_ = CreatePomi(nullptr, 0, nullptr, 0);
        ASSERT_NE(task_, nullptr);
        record_ = al_getrecord(task_);
        work_ = al_getpomiwork(task_);
        move_ = al_getmovework(task_);
        ASSERT_NE(move_, nullptr);
        // Both ends are included, so a need starts at zero when its number lies from kParamSleepy
        // up to kParamThirsty.
        for (int32_t p = kParamSleepy; p <= kParamThirsty; ++p)
            al_setparam(task_, p, 0);
        EnableControl();
    }
    void EnterGarden() {
        al_setnextstage(kGardenStageQM);
        al_commitstage();
    }
    // Runs the creature's behaviour for n frames.
    void Run(int32_t n) {
        // The routine runs before its motion advances, so it reads the motion state left by the
        // frame before. The frame counts expected below are counts of these pairs.
        for (int32_t i = 0; i < n; ++i) {
            al_runbehavior(task_);
            al_motionupdate(task_);
        }
    }
    void SetLike(int32_t like) {
        // The like is a signed byte kept in an unsigned one: -60 is stored as 196. Values outside
        // -128 to 127 would wrap.
        PomiPutU8(record_, kPomiPeerRows, static_cast<uint8_t>(static_cast<int8_t>(like)));
    }
    Task* task_ = nullptr;
    PomiRecord* record_ = nullptr;
    PomiWork* work_ = nullptr;
    GardenMoveWork* move_ = nullptr;
};

TEST_F(PomiBehave, NoWishWandersAndSleepinessSetsItsTimerWhateverItScores) {
    al_choosebehavior(task_);
    EXPECT_EQ(al_getbehavior(task_), al_bhvwander);

    al_setparam(task_, kParamSleepy, 9500);
    // The score to beat is passed by pointer. A wish that beats it writes its own score there and
    // sets its routine; a wish that loses leaves both alone.
    float best = 0.2f;
    // Replaces the wander chosen above, so that an untouched routine can be told from a newly
    // chosen one.
    al_setbehavior(task_, al_bhvidle);
    al_wantsleep(task_, &best);
    EXPECT_FLOAT_EQ(best, 0.2f) << "sleepiness from 9000 on scores nothing";
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle);
    EXPECT_GE(al_gettimer(task_, 15), 600);
}

TEST_F(PomiBehave, TheCocoonBeatsAnyJitteredWishAndAnEqualScoreDoesNotWin) {
    // Growth 1.3 is past the limit. The call scores 1.0, which beats the 0.99 already there, and
    // cuts the stored growth back to 1.0.
    PomiPutF32(record_, kPomiGrowth, 1.3f);
    float best = 0.99f;
    al_wantcocoon(task_, &best);
    EXPECT_FLOAT_EQ(best, 1.0f);
    EXPECT_FLOAT_EQ(PomiGetF32(record_, kPomiGrowth), 1.0f);
    EXPECT_STREQ(al_routinename(al_getbehavior(task_)), "al_bhvevolve");

    al_setbehavior(task_, al_bhvidle);
    al_setparam(task_, kParamSleepDepth, 600);
    // The jitter draws from this generator, so the same seed goes in before each call. The score
    // worked out here then equals the one al_wantdeepsleep gets, which an exact tie needs.
    host::srand(7);
    const float score = al_jitterscore(al_scoreabove(600, 500) * 0.5f + 0.5f);
    host::srand(7);
    best = score;
    al_wantdeepsleep(task_, &best);
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle);
    host::srand(7);
    // Only 0.0001 below the same score, and now the wish wins: the comparison is strictly greater.
    best = score - 0.0001f;
    al_wantdeepsleep(task_, &best);
    EXPECT_EQ(al_getbehavior(task_), al_bhvliedown);
}

TEST_F(PomiBehave, AFullGardenClearsTheWishToMate) {
    PomiPutU8(record_, kPomiType, kPomiTypeFirstAdult);
    // Seven more beside the one from SetUp make eight, a full garden.
    for (int i = 0; i < 7; ++i)
        ASSERT_NE(CreatePomi(nullptr, 0, nullptr, 0), nullptr);
    al_setparam(task_, kParamBreed, 10000);
    float best = 0.2f;
    al_wantmatesearch(task_, &best);
    EXPECT_EQ(al_getparam(task_, kParamBreed), 0);
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle);
    EXPECT_FLOAT_EQ(best, 0.2f);
}

TEST_F(PomiBehave, OnlyAKnownDanceStartsAndItsSignalEndsWithItsLifetime) {
    PomiPutU8(record_, kPomiKnowDances, 0);
    EXPECT_EQ(al_startdance(task_), 0);
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle);
    // Dances count from zero, so number 2 is al_bhvdance3. Setting it also makes it known, and the
    // start that was refused above now succeeds.
    al_setdance(task_, 2);
    EXPECT_EQ(al_startdance(task_), 1);
    EXPECT_EQ(al_getbehavior(task_), al_bhvdance3);
    Task* signal = work_->effectTask;
    ASSERT_NE(signal, nullptr);
    // A life of 2 takes three steps: two use it up and the third frees the task. The local pointer
    // can be called that third time because the free is deferred, and the creature's own pointer
    // must be null afterwards.
    al_setsignallife(signal, 2);
    signal->exec(signal);
    signal->exec(signal);
    signal->exec(signal); // the deferred free
    EXPECT_EQ(work_->effectTask, nullptr);
}

TEST_F(PomiBehave, PostureRoutinesEndAtOnceWhenNothingChangesAndAWornOutRestEndsAfterOneMotion) {
    al_setmotionnow(task_, 0); // standing
    al_setbehavior(task_, al_bhvgetup);
    EXPECT_EQ(al_bhvgetup(task_), kBhvNext);
    al_setmotionnow(task_, 62); // seated
    al_setbehavior(task_, al_bhvgetdown);
    EXPECT_EQ(al_bhvgetdown(task_), kBhvNext);
    al_setbehavior(task_, al_bhvidle);
    al_bhvidle(task_);
    EXPECT_EQ(al_getposture(task_), 1) << "a seated creature idles seated";

    al_setparam(task_, kParamTire, 99);
    al_setbehavior(task_, al_bhvrest);
    Run(1);
    // Read after the first frame, once the routine has set its timer. If it holds 80, the rest
    // ends on the 81st further frame; a second motion would add its whole length.
    const int32_t left = work_->bhv.timer;
    int frames = 0;
    while (al_getbehavior(task_) == al_bhvrest && frames < 1000) {
        Run(1);
        ++frames;
    }
    EXPECT_EQ(frames, left + 1) << "no second rest motion";
}

// The idle moves that wait for their motion to hold its last frame, and the wake-up at the end of sleep,
// end within a few seconds.
TEST_F(PomiBehave, HeldIdleMovesAndTheEndOfSleepCome) {
    struct Case {
        PomiRoutine routine;
        int32_t mode;
    };
    for (const Case c : {Case{al_bhvidlemove1, 0}, Case{al_bhvidlemove4, 0}, Case{al_bhvsleep, 15}}) {
        SCOPED_TRACE(al_routinename(c.routine));
        al_setbehavior(task_, c.routine);
        // One frame lets the routine do its own set-up before its mode is overwritten.
        Run(1);
        // A case mode of 0 keeps the mode the routine chose. Sleep alone is moved on to mode 15,
        // so the test need not wait through the whole sleep.
        work_->bhv.mode = c.mode != 0 ? c.mode : work_->bhv.mode;
        int32_t frames = 0;
        while (al_getbehavior(task_) == c.routine && frames < 1200) {
            Run(1);
            ++frames;
        }
        EXPECT_LT(frames, 1200);
    }
}

TEST_F(PomiBehave, TheRunSkillPicksTheGait) {
    struct Case {
        int32_t points;
        PomiRoutine first, gait;
    };
    // The pairs 49 and 50, 666 and 667, 1333 and 1334 sit on either side of a change of gait. Only
    // the crawl gets down first.
    for (const Case& c : {Case{49, al_bhvgetdown, al_bhvcrawl}, Case{50, al_bhvgetup, al_bhvwalk},
                          Case{666, al_bhvgetup, al_bhvwalk}, Case{667, al_bhvgetup, al_bhvtrot},
                          Case{1333, al_bhvgetup, al_bhvtrot}, Case{1334, al_bhvgetup, al_bhvrun}}) {
        // Points are 16-bit values, so 4 bytes in is the third of them.
        PomiPutU16(record_, kPomiSkillPoints + 4, static_cast<uint16_t>(c.points));
        al_startwalk(task_);
        EXPECT_EQ(al_getbehavior(task_), c.first) << c.points;
        // The posture change is the current routine and the gait waits one place behind it in the
        // queue.
        EXPECT_EQ(work_->queue[work_->queueIndex + 1], c.gait) << c.points;
    }
}

TEST_F(PomiBehave, AWalkArrivesWithinSixUnitsAndASteepSlopeHops) {
    al_setbehavior(task_, al_bhvwalk);
    // Seen from the origin the flat distance is 5, within six units. The next target, 3 and 6, is
    // about 6.7 away and the walk goes on.
    move_->target = VECTOR{3.0f, 100.0f, 4.0f};
    EXPECT_EQ(al_walkstep(task_), kBhvNext) << "the height does not count";
    move_->target = VECTOR{3.0f, 0.0f, 6.0f};
    EXPECT_EQ(al_walkstep(task_), kBhvContinue);

    move_->target = VECTOR{30.0f, 0.0f, 30.0f};
    move_->flags |= kMoveOnGround;
    // A unit normal leaning about 53 degrees from upright. The far target keeps arrival from
    // ending the step first.
    move_->probe[kProbeGround].normal = VECTOR{0.0f, 0.6f, 0.8f};
    al_walkstep(task_);
    EXPECT_EQ(al_getbehavior(task_), al_bhvhop);
    EXPECT_GT(move_->velocity.y, 0.5f);
}

TEST_F(PomiBehave, AStumbleHandsBackToTheWalkItInterrupted) {
    al_setbehavior(task_, al_bhvwalk);
    al_queuebehavior(task_, al_bhvrest);
    // The interruption is laid out by hand: the walk is remembered as the previous routine and the
    // stumble takes over its queue entry, with the rest still behind it.
    work_->prevBehavior = al_bhvwalk;
    work_->queue[work_->queueIndex] = al_bhvstumble;
    for (int i = 0; i < 600 && al_getbehavior(task_) == al_bhvstumble; ++i) {
        // Called directly with its result dropped, so the return to the walk must come from the
        // stumble itself and not from the queue moving on.
        al_bhvstumble(task_);
        al_motionupdate(task_);
    }
    EXPECT_EQ(al_getbehavior(task_), al_bhvwalk);
    EXPECT_EQ(work_->queue[work_->queueIndex + 1], al_bhvrest);
}

TEST_F(PomiBehave, AClimberGivesUpAtWallsAndWandersOnFlatGround) {
    al_setbehavior(task_, al_bhvclimb);
    int32_t frames = 0;
    int32_t result = kBhvContinue;
    while (result == kBhvContinue && frames < 300) {
        // Raised again before each call, so the climber meets a wall on every frame even if the
        // flag is cleared in between.
        move_->flags |= kMoveWallAhead;
        result = al_bhvclimb(task_);
        ++frames;
    }
    EXPECT_EQ(result, kBhvNext);
    EXPECT_EQ(frames, 241);

    al_setbehavior(task_, al_bhvclimb);
    move_->flags &= ~(kMoveWallAhead | kMoveAtWall);
    for (int i = 0; i < 10 && work_->bhv.mode != 2; ++i)
        al_bhvclimb(task_);
    ASSERT_EQ(work_->bhv.mode, 2);
    for (int i = 0; i < 3; ++i)
        al_bhvclimb(task_);
    ASSERT_EQ(al_getbehavior(task_), al_bhvclimb) << "three frames in are not enough";
    move_->flags |= kMoveOnGround;
    // This normal leans about 37 degrees, flatter than the one that made the walker hop. The
    // fourth call after mode 2 was reached turns the climb into wandering.
    move_->probe[kProbeGround].normal = VECTOR{0.0f, 0.8f, 0.6f};
    al_bhvclimb(task_);
    EXPECT_EQ(al_getbehavior(task_), al_bhvwander);
}

TEST_F(PomiBehave, ADislikedCarrierMakesItCryAndAHungryCryIsDropped) {
    EnterGarden();
    SetLike(-60);
    work_->head.flags |= kPomiStatusHeld;
    EXPECT_EQ(al_checkheld(task_), 1);
    EXPECT_EQ(al_getbehavior(task_), al_bhvheldstart);
    EXPECT_NE(al_getstatuspanel(), nullptr);
    Run(1);
    EXPECT_EQ(al_getbehavior(task_), al_bhvheldcry);
    al_setparam(task_, kParamHunger, 10000);
    // Hunger was raised after the cry began. The cry lasts through these 601 frames and ends on
    // the next, though the test never clears the held bit.
    Run(601);
    EXPECT_EQ(al_getbehavior(task_), al_bhvheldcry);
    Run(1);
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle);
    EXPECT_EQ(al_getstatuspanel(), nullptr);
}

TEST_F(PomiBehave, ADeepSleeperSleepsFourHundredFramesInTheArms) {
    EnterGarden();
    al_setparam(task_, kParamSleepDepth, 800);
    work_->head.flags |= kPomiStatusHeld;
    al_checkheld(task_);
    Run(1);
    ASSERT_EQ(al_getbehavior(task_), al_bhvheldsleep);
    int frames = 0;
    while (al_getbehavior(task_) == al_bhvheldsleep && frames < 1000) {
        Run(1);
        ++frames;
    }
    EXPECT_EQ(frames, 400);
}

TEST_F(PomiBehave, LetGoWithoutControlItHopsAndFreezes) {
    EnterGarden();
    work_->head.flags |= kPomiStatusHeld;
    al_checkheld(task_);
    Run(2);
    DisableControl();
    work_->head.flags &= ~kPomiStatusHeld;
    const float y = work_->head.position.y;
    Run(1);
    EXPECT_EQ(al_getbehavior(task_), al_bhvfreeze);
    // Run does not add velocity to position, so the height shows the lift of 2.0 alone while 0.87
    // waits in velocity.y.
    EXPECT_FLOAT_EQ(work_->head.position.y, y + 2.0f);
    EXPECT_FLOAT_EQ(move_->velocity.y, 0.87f);
    EnableControl();
}

TEST_F(PomiBehave, AThrownDecorationFallsAtAWallAndAKnockedCreatureIsNotKnockedAgain) {
    PomiPutU8(record_, kPomiHead, 5);
    al_setbehavior(task_, al_bhvthrown);
    Run(1);
    EXPECT_EQ(PomiGetU8(record_, kPomiHead), 5);
    move_->flags |= kMoveAtWall;
    Run(1);
    // The decoration survives the flight itself and is taken off once the wall flag is seen.
    EXPECT_EQ(PomiGetU8(record_, kPomiHead), 0);

    al_setbehavior(task_, al_bhvhitback);
    work_->head.flags |= kPomiStatusDamaged;
    EXPECT_EQ(al_checkhit(task_), 0);
    EXPECT_NE(work_->head.flags & kPomiStatusDamaged, 0) << "the damage waits for another routine";
}

TEST_F(PomiBehave, ASecondPanelClosesTheFirstAndTwoLevelsShowTwoStarsAndOneJingle) {
    EnterGarden();
    Task* other = CreatePomi(nullptr, 0, nullptr, 0);
    al_showstatuspanel(task_);
    Task* first = al_getstatuspanel();
    al_showstatuspanel(other);
    ASSERT_NE(al_getstatuspanel(), first);
    EXPECT_EQ(al_getpanelrecord(first)->state, kPanelFadingOut);

    Task* panel = al_getstatuspanel();
    StatusPanel* p = al_getpanelrecord(panel);
    PomiRecord* r = al_getrecord(other);
    PomiPutU8(r, kPomiSkillLevel + 0, static_cast<uint8_t>(p->rows[0].level + 2));
    p->creature = nullptr; // kept on the screen
    int32_t stars = 0;
    int32_t jingles = 0;
    // The record is compared before p->state is read, so p is left alone once the panel no longer
    // has it.
    for (int i = 0; i < 2000 && al_getpanelrecord(panel) == p && p->state < kPanelFadingOut; ++i) {
        const int32_t hold = p->jingleHold;
        const int32_t level = p->rows[0].level;
        panel->exec(panel);
        if (p->rows[0].level != level) ++stars;
        // A rise of jingleHold across one step marks a jingle starting. The second level must not
        // raise it while the first hold still runs.
        if (p->jingleHold > hold) ++jingles;
    }
    EXPECT_EQ(stars, 2);
    EXPECT_EQ(jingles, 1) << "the second level comes within the jingle's 240 frames";
}

TEST_F(PomiBehave, AGardenFlagFadesThePromptOutIn22FramesAndClearingItBringsItBackIn13) {
    Task* prompt = al_createactionprompt();
    ASSERT_NE(prompt, nullptr);
    int frames = 0;
    while (al_getpromptalpha(prompt) < 255 && frames < 100) {
        prompt->exec(prompt);
        ++frames;
    }
    // Fits a rise of 20 a frame: twelve frames reach 240 and the thirteenth stops at 255.
    EXPECT_EQ(frames, 13);
    al_setgardenflag(0);
    // A fall of 12 a frame: 255 - 21 * 12 = 3. The next frame would pass zero and stops there.
    for (int i = 0; i < 21; ++i)
        prompt->exec(prompt);
    EXPECT_EQ(al_getpromptalpha(prompt), 3);
    prompt->exec(prompt);
    EXPECT_EQ(al_getpromptalpha(prompt), 0);
    al_cleargardenflag(0);
    for (int i = 0; i < 13; ++i)
        prompt->exec(prompt);
    EXPECT_EQ(al_getpromptalpha(prompt), 255);
}

TEST_F(PomiBehave, RaceStateKeepsItsBounds) {
    al_newgardendata();
    al_loadracestate();
    EXPECT_EQ(al_opencoursegroup(1), 2);
    al_clearcoursegroup(1);
    EXPECT_EQ(al_opencoursegroup(1), 3);
    // Best levels start at byte 3, one byte a course, so course 2 is byte 5. 0xFF reads as -1; a
    // level of 6 is refused and leaves it, while 0 is stored.
    al_getracestate()[3 + 2] = 0xFF;
    al_setbestlevel(2, 6);
    EXPECT_EQ(static_cast<int8_t>(al_getracestate()[5]), -1);
    al_setbestlevel(2, 0);
    EXPECT_EQ(al_getracestate()[5], 0);
    al_setracemode(1);
    al_resetracecounter();
    EXPECT_EQ(al_nextracecounter(), 1);
    // In mode 1 the counter stays at 1 however often it is advanced. Mode 2 then reads 2 without
    // another advance.
    EXPECT_EQ(al_nextracecounter(), 1);
    al_setracemode(2);
    EXPECT_EQ(al_getracecounter(), 2);
    EXPECT_EQ(al_cleargardenflag(0), ~1u);
}

} // namespace
