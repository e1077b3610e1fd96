// A garden creature's taking, eating, swimming, moods, hunger, courtship and cocoons, routine by routine.
#include "gardenfixture.h"

#include "content/pomimodels.h"
#include "garden/eggs.h"
#include "garden/gardenmove.h"
#include "garden/genes.h"
#include "garden/items.h"
#include "garden/pomibody.h"
#include "garden/pomichoice.h"
#include "garden/pomicocoon.h"
#include "garden/pomicourt.h"
#include "garden/pomieat.h"
#include "garden/pomifeel.h"
#include "garden/pomihunger.h"
#include "garden/pomimodel.h"
#include "garden/pomimotion.h"
#include "garden/pomireact.h"
#include "garden/pomirecord.h"
#include "garden/pomiswim.h"
#include "garden/pomitake.h"
#include "garden/pomitask.h"
#include "garden/pomiwishes.h"
#include "garden/texgroups.h"
#include "soundqueue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Every test starts with one creature at the origin whose params are zero, and drives its routines
// by direct calls. The tests can therefore count calls as frames and see what a single call
// changed.
class PomiLife : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        al_resetslots();
        al_newgardendata();
        task_ = MakeCreature(VECTOR{0.0f, 0.0f, 0.0f});
        // GoogleTest skips the test body after a fatal failure in SetUp, so the tests use task_
        // and move_ without checking them again.
        ASSERT_NE(task_, nullptr);
        record_ = al_getrecord(task_);
        work_ = al_getpomiwork(task_);
        move_ = al_getmovework(task_);
        ASSERT_NE(move_, nullptr);
    }
    static Task* MakeCreature(VECTOR at) {
        Task* t = CreatePomi(nullptr, 0, &at, 0);
        if (t == nullptr) return nullptr;
        // The range includes both ends and relies on these params having consecutive numbers.
        // Zeroing them means a param has a value only where a test sets one. Returns null if
        // creation failed, which a caller must check.
        for (int32_t p = kParamSleepy; p <= kParamThirsty; ++p)
            al_setparam(t, p, 0);
        return t;
    }
    void EnterGarden() {
        al_setnextstage(kGardenStageQM);
        al_commitstage();
        al_buildareagrids();
    }
    // Writes 0 to the need tick, where its counterpart writes 1. The eating tests hold it at 1
    // while they bring the creature to a mode, and one then puts 0 just before the call whose
    // hunger change it checks.
    void OpenTickGate() { PomiPutU16(record_, kPomiNeedTick, 0); }
    void CloseTickGate() { PomiPutU16(record_, kPomiNeedTick, 1); }
    // Runs routine r (with the motion) until it returns something other than kBhvContinue or n frames pass;
    // returns the result and the frames run.
    std::pair<int32_t, int32_t> RunRoutine(PomiRoutine r, int32_t n) {
        // Counting from 1 makes the returned number include the ending call: a routine that ends
        // at once gives 1.
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t result = r(task_);
            // The motion also advances on the ending frame, because the result is tested only
            // afterwards.
            al_motionupdate(task_);
            if (result != kBhvContinue) return {result, i};
        }
        // Reaching the limit is told apart by kBhvContinue, not by the count, since a routine may
        // also end on call n.
        return {kBhvContinue, n};
    }
    bool SoundQueued(int32_t id) {
        // Looks at every entry, so a request queued anywhere earlier in the test also counts, not
        // just one from the last call.
        for (int32_t e = 0; e < kSoundQueueSize; ++e)
            if (GetSoundRequest(e).id == id) return true;
        return false;
    }
    Task* task_ = nullptr;
    PomiRecord* record_ = nullptr;
    PomiWork* work_ = nullptr;
    GardenMoveWork* move_ = nullptr;
};

// ---- Taking -------------------------------------------------------------------------------------------

TEST_F(PomiLife, AnAbsorbedAnimalMovesTheAxesByTypeAndKind) {
    struct Case {
        uint8_t type;
        int32_t kind;
        float swimFly, runPower;
    };
    // The child type moves twice as far as the others: kind 4 gives it 0.1 but gives type 5 only
    // 0.05. Kinds 4 and 1 push the swim/fly axis up and down, and kinds 10 and 7 do the same for
    // run/power.
    const Case cases[] = {
        {kPomiTypeChild, 4, 0.1f, 0.0f},  {5, 4, 0.05f, 0.0f},  {5, 1, -0.05f, 0.0f},
        {kPomiTypeChild, 7, 0.0f, -0.1f}, {9, 10, 0.0f, 0.05f},
    };
    for (const Case& c : cases) {
        PomiPutU8(record_, kPomiType, c.type);
        // Both axes start from zero in each case, so the value read back is the step itself and
        // the untouched axis must still read 0.
        PomiPutF32(record_, kPomiSwimFly, 0.0f);
        PomiPutF32(record_, kPomiRunPower, 0.0f);
        al_absorbaxes(task_, c.kind);
        EXPECT_NEAR(PomiGetF32(record_, kPomiSwimFly), c.swimFly, 1e-6f) << int(c.type) << " " << c.kind;
        EXPECT_NEAR(PomiGetF32(record_, kPomiRunPower), c.runPower, 1e-6f) << int(c.type) << " " << c.kind;
    }
    PomiPutU8(record_, kPomiType, 5);
    PomiPutF32(record_, kPomiSwimFly, 0.0f);
    PomiPutF32(record_, kPomiRunPower, 0.0f);
    al_absorbaxes(task_, 13);
    // Adding the absolute values makes the check independent of which axis was picked and of the
    // sign: a step of -0.05 on one axis and 0 on the other still gives 0.05.
    const float moved =
        std::fabs(PomiGetF32(record_, kPomiSwimFly)) + std::fabs(PomiGetF32(record_, kPomiRunPower));
    EXPECT_NEAR(moved, 0.05f, 1e-6f) << "kinds 12..14 move one axis either way";
}

TEST_F(PomiLife, AnAnimalWithoutABodyPartStillTakesTheCreaturesAwayAFifthOfTheTime) {
    // Slot 4 is the legs (adult column 7): the seal has none as built; animal 3 has them, and the test
    // takes them away for its run.
    constexpr int32_t kLegColumn = 7;
    struct Case {
        int32_t kind;
        bool removeLegs;
    };
    const Case cases[] = {{0, false}, {3, true}};
    // The test writes to the shared model tables through this pointer, so a changed entry would be
    // seen by whatever else reads them until it is put back.
    auto* tables = const_cast<PomiModelTables*>(GetPomiModelTables());
    for (const Case& c : cases) {
        OBJECT* const legs = tables->partAdult[c.kind][kLegColumn];
        if (c.removeLegs) {
            ASSERT_EQ(al_partmodelzr(c.kind, 4), 1);
            tables->partAdult[c.kind][kLegColumn] = nullptr;
        }
        // Both preconditions matter: slot 4 must be missing for the clearing to be possible, and
        // slot 0 must be present for the half-the-time count.
        ASSERT_EQ(al_partmodelzr(c.kind, 4), 0) << c.kind;
        ASSERT_EQ(al_partmodelzr(c.kind, 0), 1) << c.kind;
        PomiPutU8(record_, kPomiType, 5);
        int32_t cleared = 0, taken = 0;
        constexpr int32_t kTrials = 2000;
        for (int32_t i = 0; i < kTrials; ++i) {
            // The creature is reset before each trial, since an absorption may change it for good.
            // Body 3 is not the cleared value 0, and part 7 is neither of the kinds tried (0 and
            // 3), so each change shows.
            PomiPutU8(record_, kPomiBody, 3);
            PomiPutU8(record_, kPomiPartZr + 4, 7);
            PomiPutU8(record_, kPomiPartZr + 0, 7);
            al_absorbparts(task_, c.kind);
            if (PomiGetU8(record_, kPomiBody) == 0) {
                ++cleared;
                EXPECT_EQ(PomiGetU8(record_, kPomiPartZr + 4), kNoPartVariant);
            }
            if (PomiGetU8(record_, kPomiPartZr + 0) == c.kind) ++taken;
        }
        // Runs for both cases; for the animal that had no legs it writes back the same pointer.
        tables->partAdult[c.kind][kLegColumn] = legs;
        // A fifth of 2000 trials is 400 and the bounds are 300 and 500. The standard deviation is
        // about 18, so chance alone hardly ever crosses them. For the half below, 1000 is expected
        // within 900 to 1100, with a deviation of about 22.
        EXPECT_GT(cleared, kTrials * 15 / 100) << c.kind;
        EXPECT_LT(cleared, kTrials * 25 / 100) << c.kind;
        EXPECT_GT(taken, kTrials * 45 / 100) << c.kind << ": a part the animal has is taken half the time";
        EXPECT_LT(taken, kTrials * 55 / 100) << c.kind;
    }
}

TEST_F(PomiLife, ANewHeadDecorationIsWornOnlyByAKnowingCreatureWithABareHead) {
    EXPECT_EQ(al_hatchoice(task_), al_bhvdiscardhat) << "no animal known";
    al_setanimalzr(task_, 13);
    EXPECT_EQ(al_hatchoice(task_), al_bhvwearhat);
    PomiPutU8(record_, kPomiHead, 4);
    EXPECT_EQ(al_hatchoice(task_), al_bhvdiscardhat) << "already wearing one";
    PomiPutU8(record_, kPomiHead, 0);
    // Animal 13 is forgotten and 16 is set through the other function, which shows that either one
    // alone is enough once the head is bare again.
    al_clearanimalzr(task_, 13);
    al_setanimalyzo(task_, 16);
    EXPECT_EQ(al_hatchoice(task_), al_bhvwearhat);
}

TEST_F(PomiLife, PickingUpGivesUpAfter1800Frames) {
    al_setbehavior(task_, al_bhvpickup);
    // The limit lies above 1800 so that a routine that never gave up would show as kBhvContinue
    // after 2000 frames. The count includes the ending call, so it is call 1800 that returns
    // kBhvIdle.
    const auto [result, frames] = RunRoutine(al_bhvpickup, 2000);
    EXPECT_EQ(result, kBhvIdle);
    EXPECT_EQ(frames, 1800);
}

// ---- Eating -------------------------------------------------------------------------------------------

class PomiEat : public PomiLife {
  protected:
    // The creature holds the fruit before the eating routine is set. If no fruit could be made the
    // routine is set all the same and null is returned, so callers assert on the result.
    Task* GiveFruit(int32_t item) {
        const VECTOR at{0.0f, 3.0f, 1.0f};
        Task* fruit = al_createfruit(item, &at, 0, nullptr, nullptr);
        if (fruit != nullptr) al_holdpartner(task_, fruit);
        al_setbehavior(task_, al_bhveat);
        return fruit;
    }
    // Runs the routine until its mode is m (or n frames); keeps the fruit held as its holder does.
    bool RunToMode(uint16_t m, int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            // The mode is tested before each call, so the function returns with mode m entered but
            // not yet run. The caller's next al_bhveat is then the first frame of that mode.
            if (work_->bhv.mode == m) return true;
            if (al_bhveat(task_) != kBhvContinue) {
                // ASSERT macros need a function that returns void, so an early end is recorded
                // with ADD_FAILURE and reported to the caller as false.
                ADD_FAILURE() << "ended in mode " << work_->bhv.mode << " at frame " << i;
                return false;
            }
            al_motionupdate(task_);
        }
        return work_->bhv.mode == m;
    }
};

TEST_F(PomiEat, ADarkCreatureSpitsOutItemFiveAfterLookingAndIsLessHappy) {
    PomiPutU8(record_, kPomiType, 7);
    PomiPutS16(record_, kPomiHappiness, 50);
    ASSERT_NE(GiveFruit(5), nullptr);
    ASSERT_TRUE(RunToMode(10, 2000)) << "mode " << work_->bhv.mode;
    // The loss is exactly one point although the run lasts many frames, so it is charged once. It
    // and the sound must both be there by the time mode 10 is set.
    EXPECT_EQ(PomiGetS16(record_, kPomiHappiness), 49);
    EXPECT_TRUE(SoundQueued(935));
}

TEST_F(PomiEat, AFullCreatureAfterOneBiteSpitsTheRestOut) {
    al_setparam(task_, kParamGlutton, -10);
    al_setparam(task_, kParamCuriosity, -5);
    al_setparam(task_, kParamHunger, 2000);
    CloseTickGate();
    ASSERT_NE(GiveFruit(0), nullptr);
    ASSERT_TRUE(RunToMode(6, 2000)) << "no look: straight to biting";
    // The gate is opened for a single call: in that one frame hunger must drop from 2000 to 0 and
    // the mode must pass from 6 to 9.
    OpenTickGate();
    ASSERT_EQ(al_bhveat(task_), kBhvContinue);
    EXPECT_EQ(al_getparam(task_, kParamHunger), 0);
    EXPECT_EQ(work_->bhv.mode, 9);
    EXPECT_EQ(al_getbhvvalue(task_), 2) << "small bites";
}

TEST_F(PomiEat, TakingTheFruitBackAngersAndSaddensAtOnce) {
    al_setparam(task_, kParamAnger, 150);
    al_setparam(task_, kParamSorrow, 0);
    al_setparam(task_, kParamGlutton, -10);
    al_setparam(task_, kParamCuriosity, -5);
    al_setparam(task_, kParamHunger, 3000);
    CloseTickGate();
    Task* fruit = GiveFruit(0);
    ASSERT_NE(fruit, nullptr);
    ASSERT_TRUE(RunToMode(6, 2000));
    // The signal goes out first and the pair is broken after it; the single call that follows must
    // both end the routine and change the two moods.
    al_sendsignal(fruit, kSignalTakenAway);
    al_unpair(fruit);
    EXPECT_EQ(al_bhveat(task_), kBhvNext);
    // Anger starts at 150 and sorrow at 0, yet both must read 200, so the two do not rise by the
    // same amount.
    EXPECT_EQ(al_getparam(task_, kParamAnger), 200);
    EXPECT_EQ(al_getparam(task_, kParamSorrow), 200);
}

TEST_F(PomiEat, DislikedItemsFollowTypeAndFirstTrait) {
    struct Case {
        uint8_t type, trait;
        int32_t item, dislikes;
    };
    // Items 5 and 6 depend on type: 7 dislikes 5, and 6 dislikes 6 but not 5. Items 7 to 9 depend
    // on the trait: 2 or 4 for item 7, 0 or 5 for item 8, 1 or 3 for item 9. The rows expecting 0
    // check that a wrong pairing is not refused.
    const Case cases[] = {{7, 0, 5, 1}, {6, 0, 5, 0}, {6, 0, 6, 1}, {5, 2, 7, 1}, {5, 4, 7, 1}, {5, 0, 8, 1},
                          {5, 5, 8, 1}, {5, 1, 9, 1}, {5, 3, 9, 1}, {5, 1, 7, 0}, {7, 0, 0, 0}};
    for (const Case& c : cases) {
        PomiPutU8(record_, kPomiType, c.type);
        PomiPutU8(record_, kPomiGeneTraits, c.trait);
        EXPECT_EQ(al_dislikesitem(task_, c.item), c.dislikes)
            << int(c.type) << " " << int(c.trait) << " " << c.item;
    }
}

// ---- Swimming ------------------------------------------------------------------------------------------

TEST_F(PomiLife, ACreatureSwimsInTheCityPondOnceBelowItsDepthAndOnlyOnce) {
    EnterGarden();
    // The depth limit lies between the two heights: at -2.5 there is no contact yet, at -2.7 there
    // is.
    task_->work->position.y = -2.5f;
    EXPECT_EQ(al_checkwater(task_), 0);
    task_->work->position.y = -2.7f;
    EXPECT_EQ(al_checkwater(task_), 1);
    EXPECT_EQ(al_getbehavior(task_), al_bhvswimchoose);
    // Another swimming routine is put in place so that a second contact would be noticed if it set
    // al_bhvswimchoose again. The check still returns 1; only the behaviour is left alone.
    al_setbehavior(task_, al_bhvswimpaddle);
    EXPECT_EQ(al_checkwater(task_), 1);
    EXPECT_EQ(al_getbehavior(task_), al_bhvswimpaddle) << "the first contact only";
    // The flag is added at the same depth, so the change from 1 to 0 can come only from it.
    task_->work->flags |= 0x1000;
    EXPECT_EQ(al_checkwater(task_), 0) << "held over the water";
}

TEST_F(PomiLife, TheSwimStyleFollowsTheSwimSkill) {
    EnterGarden();
    struct Case {
        uint16_t points;
        PomiRoutine style;
    };
    // Skill value = 3 x points.
    const Case cases[] = {{99, al_bhvswimpaddle}, {667, al_bhvswimcrawl}};
    for (const Case& c : cases) {
        PomiPutU16(record_, kPomiSkillPoints, c.points);
        al_setbehavior(task_, al_bhvswimchoose);
        al_bhvswimchoose(task_);
        EXPECT_EQ(al_getbehavior(task_), c.style) << c.points;
    }
    int32_t breast = 0, floatback = 0;
    PomiPutU16(record_, kPomiSkillPoints, 100);
    // The middle band picks at random between two styles. The sum of 200 shows that no third style
    // turns up, and the lower bound shows that floating is not rare.
    for (int32_t i = 0; i < 200; ++i) {
        al_setbehavior(task_, al_bhvswimchoose);
        al_bhvswimchoose(task_);
        breast += al_getbehavior(task_) == al_bhvswimbreast ? 1 : 0;
        floatback += al_getbehavior(task_) == al_bhvfloatback ? 1 : 0;
    }
    EXPECT_EQ(breast + floatback, 200) << "no otter met";
    EXPECT_GT(floatback, 15);
}

TEST_F(PomiLife, AThirstlessSwimmerHeadsForLandAndAFarOneChoosesAgainOnFrame301) {
    EnterGarden();
    al_setparam(task_, kParamThirsty, 50);
    al_pickswimtarget(task_);
    EXPECT_EQ(al_getareacode(&move_->target), 1);

    al_setparam(task_, kParamThirsty, 5000);
    task_->work->position = VECTOR{0.0f, -3.0f, 0.0f};
    work_->bhv.spare0 = kWaterEntered | kWaterInside;
    al_setbehavior(task_, al_bhvswimbreast);
    const VECTOR far{500.0f, -3.0f, 500.0f};
    int32_t frame = 0;
    for (frame = 1; frame <= 400; ++frame) {
        // The target and the water flags are set again before each call, so the swim keeps a
        // distant goal and stays marked as in the water whatever the last call wrote. That leaves
        // the frame count to end it.
        al_settarget(task_, &far);
        work_->bhv.spare0 = kWaterEntered | kWaterInside;
        al_bhvswimbreast(task_);
        if (al_getbehavior(task_) != al_bhvswimbreast) break;
    }
    // The break skips the increment, so this is the number of the call that changed the routine;
    // without a change it would be 401.
    EXPECT_EQ(frame, 301);
    EXPECT_EQ(al_getbehavior(task_), al_bhvswimchoose);
}

// ---- Moods and hunger ----------------------------------------------------------------------------------

TEST_F(PomiLife, JoyPlaysOneCycleAtTwentyFiveAndNeverMoreThanTen) {
    struct Case {
        int32_t pleasure, cycles;
    };
    // The count is not simply one cycle per 25 pleasure: 200 / 25 would give 8, but 10 are
    // expected.
    for (const Case c : {Case{25, 1}, Case{200, 10}}) {
        al_setparam(task_, kParamPleasure, c.pleasure);
        al_setbehavior(task_, al_bhvjoy);
        int32_t cycles = 0;
        int32_t result = kBhvContinue;
        for (int32_t i = 0; i < 20000 && result == kBhvContinue; ++i) {
            // The mode is read before the call because the call may leave it. A cycle counts when
            // the routine was in mode 5 and then either ended or went back to mode 0.
            const bool ending = work_->bhv.mode == 5;
            result = al_bhvjoy(task_);
            al_motionupdate(task_);
            if (ending && (result != kBhvContinue || work_->bhv.mode == 0)) ++cycles;
        }
        EXPECT_EQ(result, kBhvNext);
        EXPECT_EQ(cycles, c.cycles) << c.pleasure;
    }
}

TEST_F(PomiLife, FearUnseenScoresByAggressionAndSorrowChoosesACry) {
    al_setparam(task_, kParamFear, 100);
    // The score to beat goes in and comes out through best. A routine that does not win leaves it
    // as it was, so it is still 0.2 for the second call.
    float best = 0.2f;
    al_wantfear(task_, &best);
    EXPECT_FLOAT_EQ(best, 0.2f) << "FEAR 100 is not above its threshold";
    al_setparam(task_, kParamFear, 150);
    al_setparam(task_, kParamAgressive, 0);
    al_wantfear(task_, &best);
    // Works out as 1 - 0.3 x 100 x 0.005 = 0.85, which beats 0.2, so the cowering routine is set
    // as well.
    EXPECT_FLOAT_EQ(best, 1.0f - 0.3f * 100.0f * 0.005f);
    EXPECT_EQ(al_getbehavior(task_), al_bhvcower);

    al_setparam(task_, kParamSorrow, 150);
    // Put back to 0.2, since otherwise sorrow would have to beat the 0.85 that fear left.
    best = 0.2f;
    al_wantsorrow(task_, &best);
    ASSERT_EQ(al_getbehavior(task_), al_bhvsorrow);
    // This routine only chooses: one call replaces it with one of the cries, which is why the
    // behaviour is read again afterwards.
    al_bhvsorrow(task_);
    const PomiRoutine cry = al_getbehavior(task_);
    EXPECT_TRUE(cry == al_bhvcry1 || cry == al_bhvcry2) << "SORROW 150 never cries plainly";
}

TEST_F(PomiLife, TheSearchCoolDownIsShorterTheHungrierTheCreature) {
    // The starting values lie outside the possible range, so the first timer drawn replaces them.
    int32_t most = 0, least = 1 << 30;
    for (int32_t hunger : {10000, 0}) {
        al_setparam(task_, kParamHunger, hunger);
        for (int32_t i = 0; i < 200; ++i) {
            al_sethungertimer(task_);
            const int32_t t = al_gettimer(task_, 14);
            EXPECT_GE(t, 1200);
            EXPECT_LE(t, 12000);
            if (hunger == 10000) most = std::max(most, t);
            if (hunger == 0) least = std::min(least, t);
        }
    }
    // 1200 + 5400 = 6600 is the middle of the range 1200 to 12000. The starving creature's longest
    // wait must not pass it and the sated one's shortest must not fall below it, so the two ranges
    // can meet but not overlap.
    EXPECT_LE(most, 1200 + 5400);
    EXPECT_GE(least, 1200 + 5400);
}

TEST_F(PomiLife, AStarvingCreatureSearchesOrCriesWhenItsTimerIsFree) {
    al_setparam(task_, kParamHunger, 10000);
    int32_t searched = 0, cried = 0;
    for (int32_t i = 0; i < 100; ++i) {
        // Timer and behaviour are reset for each trial, so an earlier choice can neither block the
        // next one nor be counted twice.
        al_settimer(task_, 14, 0);
        al_setbehavior(task_, al_bhvidle);
        float best = 0.2f;
        al_wantfood(task_, &best);
        searched += al_getbehavior(task_) == al_bhvsearchfood ? 1 : 0;
        cried += al_getbehavior(task_) == al_bhvhungrycry ? 1 : 0;
    }
    // About 60 of the 100 trials should search or cry. With a deviation of about 5, a limit of 40
    // leaves ample room for chance.
    EXPECT_GT(searched + cried, 40) << "the search branch is taken 60 % of the time";
    EXPECT_GT(cried, 0);
    al_settimer(task_, 14, 500);
    al_setbehavior(task_, al_bhvidle);
    float best = 0.2f;
    al_wantfood(task_, &best);
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle) << "no food in sight, timer running";
}

// ---- Courtship -----------------------------------------------------------------------------------------

TEST_F(PomiLife, AnUnansweredCallEndsAfter9000FramesWithBreedClearedAt4500) {
    PomiPutU8(record_, kPomiType, 5);
    al_setparam(task_, kParamBreed, 10000);
    al_setbehavior(task_, al_bhvcourted);
    int32_t frame = 0;
    int32_t result = kBhvContinue;
    int32_t breedAt4000 = -1;
    // The call limit of 9100 leaves some frames beyond the expected 9004, so an overdue end shows
    // as kBhvContinue. The two samples, at 4000 and 4600, lie on either side of the clearing.
    for (frame = 1; frame <= 9100 && result == kBhvContinue; ++frame) {
        result = al_bhvcourted(task_);
        // The routine is called directly, so the creature's child tasks, among them the flower
        // ring, have to be run by hand.
        RunChildTasks(task_);
        if (frame == 4000) breedAt4000 = al_getparam(task_, kParamBreed);
        if (frame == 4600) {
            EXPECT_EQ(al_getparam(task_, kParamBreed), 0);
        }
    }
    EXPECT_EQ(breedAt4000, 10000);
    EXPECT_EQ(result, kBhvNext);
    // The loop adds one more after the last call, hence the minus one: 9004 calls in all.
    EXPECT_EQ(frame - 1, 2 + 9002) << "two set-up frames, then more than 9000";
    ASSERT_NE(task_->child, nullptr) << "the flower ring";
}

TEST_F(PomiLife, TheFlowerRingPlantsTenFlowersAndWithersWhenNoLongerWanted) {
    Task* ring = al_createflowerring(task_);
    ASSERT_NE(ring, nullptr);
    for (int32_t i = 0; i < 200; ++i) {
        // The wish is renewed before each ring frame. A single frame without it, below, is enough
        // to start the withering, so whoever wants the ring must keep asking.
        work_->ringWanted = 1;
        ring->exec(ring);
    }
    EXPECT_EQ(al_ringflowercount(ring), kRingFlowers);
    int32_t flowers = 0;
    // Counts the flower tasks themselves, so the ring's own counter is checked against what really
    // hangs under it.
    for (Task* f = ring->child; f != nullptr; f = f->next)
        ++flowers;
    EXPECT_EQ(flowers, kRingFlowers);
    ring->exec(ring); // not wanted: it withers
    int32_t frames = 0;
    for (; frames < 100 && ring->child != nullptr; ++frames)
        RunChildTasks(task_);
    EXPECT_GE(frames, 33);
    EXPECT_LE(frames, 36);
}

TEST_F(PomiLife, WithEveryRecordInUseTheSuitorDancesButLaysNoEgg) {
    Task* caller = MakeCreature(VECTOR{3.0f, 0.0f, 0.0f});
    ASSERT_NE(caller, nullptr);
    PomiPutU8(record_, kPomiType, 5);
    PomiPutU8(al_getrecord(caller), kPomiType, 5);
    // The full case comes first; the second pass then frees just slot 0, so the single egg can
    // come only from that slot. A type of 0 marks a record as free.
    for (int32_t fill : {1, 0}) {
        if (fill != 0) {
            for (int32_t i = 0; i < kPomiRecordCount; ++i)
                al_pomirecord(al_getgardendata(), i)[kPomiType] = 5;
        } else {
            al_pomirecord(al_getgardendata(), 0)[kPomiType] = 0;
        }
        // Taken anew in each pass, so the difference counts only the eggs laid in that pass.
        const int32_t eggs = al_getobjectcount(1);
        al_setbehavior(task_, al_bhvcourt);
        al_pair(task_, caller);
        // Written by hand to skip the approach, so that 25 frames are enough to reach the laying.
        work_->bhv.mode = 4; // the hop of the paired suitor
        for (int32_t i = 0; i < 25; ++i) {
            al_bhvcourt(task_);
            al_motionupdate(task_);
        }
        EXPECT_EQ(al_getobjectcount(1) - eggs, fill != 0 ? 0 : 1) << fill;
    }
    EXPECT_EQ(al_pomirecord(al_getgardendata(), 0)[kPomiType], 1) << "the egg took the free slot";
}

// ---- Cocoon --------------------------------------------------------------------------------------------

TEST_F(PomiLife, EvolutionFollowsTheAxesAlignmentAndAnimals) {
    struct Case {
        float run, swim, alignment;
        uint32_t animals;
        int16_t happiness;
        uint8_t rebirths;
        uint8_t type;
    };
    // An axis counts from 0.5 on: run 0.5 gives 17, while 0.49 on both axes gives 5. Alignment of
    // 0.5 or more adds 1 and of -0.5 or less adds 2, so 17 becomes 18 or 19. With the animals met
    // and happiness 90, one rebirth still gives 5, but two give 20, or 21 at alignment 0.6.
    const Case cases[] = {
        {0.7f, 0.2f, 0.0f, 0, 0, 0, 17},       {0.7f, 0.2f, 0.5f, 0, 0, 0, 18},
        {0.7f, 0.2f, -0.5f, 0, 0, 0, 19},      {0.5f, 0.0f, 0.0f, 0, 0, 0, 17},
        {0.49f, 0.49f, 0.0f, 0, 0, 0, 5},      {-0.7f, 0.2f, 0.0f, 0, 0, 0, 14},
        {-0.2f, 0.7f, 0.0f, 0, 0, 0, 11},      {0.2f, -0.7f, 0.0f, 0, 0, 0, 8},
        {0.0f, 0.0f, 0.0f, 0x7FFF, 90, 1, 5},  {0.0f, 0.0f, 0.0f, 0x7FFF, 90, 2, 20},
        {0.0f, 0.0f, 0.6f, 0x7FFF, 90, 2, 21},
    };
    for (const Case& c : cases) {
        PomiPutU8(record_, kPomiType, kPomiTypeChild);
        PomiPutF32(record_, kPomiRunPower, c.run);
        PomiPutF32(record_, kPomiSwimFly, c.swim);
        PomiPutF32(record_, kPomiAlignment, c.alignment);
        PomiPutU32(record_, kPomiAnimalsMetZr, c.animals);
        PomiPutS16(record_, kPomiHappiness, c.happiness);
        PomiPutU8(record_, kPomiRebirths, c.rebirths);
        // Cleared for each case so that the bits read afterwards come from this evolution alone.
        GardenPutU32(al_getgardendata()->bytes, kGardenEventBits, 0);
        EXPECT_EQ(al_decideevolution(task_), c.type) << c.run << " " << c.swim << " " << c.alignment;
        EXPECT_EQ(PomiGetU8(record_, kPomiType), c.type);
        // Both the returned type and the stored one are checked, and the run/power axis must be
        // back at zero once it has been used.
        EXPECT_EQ(PomiGetF32(record_, kPomiRunPower), 0.0f);
        const uint32_t events = GardenGetU32(al_getgardendata()->bytes, kGardenEventBits);
        EXPECT_EQ(events, c.alignment >= 0.5f ? 16u : c.alignment <= -0.5f ? 64u : 0u);
    }
}

// One cocoon frame (its picture is not drawn here).
void CocoonFrame(Task* c) {
    c->display = nullptr;
    c->exec(c);
}

TEST_F(PomiLife, ACocoonIsMadeOnceAndGrowsFillsOpensAndShrinks) {
    Task* c = al_createcocoon(task_, kCocoonEvolve);
    ASSERT_NE(c, nullptr);
    // A second cocoon is refused even when it is of another kind, as long as the first one exists.
    EXPECT_EQ(al_createcocoon(task_, kCocoonDeath), nullptr);
    CocoonView v{};
    // Forty frames must be enough to reach full size and go on to filling; the 1800 after that
    // must end in the closed state.
    for (int32_t i = 0; i < 40; ++i)
        CocoonFrame(c);
    ASSERT_TRUE(al_getcocoonview(c, &v));
    EXPECT_EQ(v.state, kCocoonFilling);
    EXPECT_FLOAT_EQ(v.size, 1.0f);
    for (int32_t i = 0; i < 1800; ++i)
        CocoonFrame(c);
    ASSERT_TRUE(al_getcocoonview(c, &v));
    EXPECT_EQ(v.state, kCocoonClosed);
    al_opencocoon(task_);
    int32_t opening = 0;
    // The view is fetched before its state is compared, so the state is that of the present frame,
    // and the loop also stops if there is no cocoon left to view.
    for (; opening < 1000 && al_getcocoonview(c, &v) && v.state != kCocoonShrinking; ++opening)
        CocoonFrame(c);
    EXPECT_EQ(v.state, kCocoonShrinking);
    EXPECT_NEAR(opening, 900, 2);
    // The pointer is read again from the creature on each pass, because it becomes null when the
    // cocoon is gone; the old c must not be run after that.
    for (int32_t i = 0; i < 20 && work_->cocoonTask != nullptr; ++i)
        CocoonFrame(work_->cocoonTask);
    EXPECT_EQ(work_->cocoonTask, nullptr) << "the cocoon shrank away";
}

TEST_F(PomiLife, AfterADeathTheWholeRecordSlotIsZero) {
    uint8_t* slot = al_pomirecord(al_getgardendata(), 3);
    // Filling the slot with a non-zero byte first means that a byte the clearing skips still holds
    // 0x5A and is found. Only type and happiness are then given chosen values.
    std::memset(slot, 0x5A, kPomiRecordSize);
    PomiPutU8(reinterpret_cast<PomiRecord*>(slot), kPomiType, 5);
    PomiPutS16(reinterpret_cast<PomiRecord*>(slot), kPomiHappiness, 0);
    // The creature is made on this very record, so its end must clear the slot inside the garden
    // data.
    Task* dying = CreatePomi(reinterpret_cast<PomiRecord*>(slot), 0, nullptr, 0);
    ASSERT_NE(dying, nullptr);
    al_setbehavior(dying, al_bhvendoflife);
    int32_t frames = 0;
    // The end is seen by the task's exec no longer being al_pomiexec. The limit of 5000 leaves
    // well over a thousand frames beyond the 3830 that must be passed.
    for (; frames < 5000 && dying->exec == al_pomiexec; ++frames) {
        al_bhvendoflife(dying);
        // Only the routine is called here, so the cocoon has to be advanced by hand once it
        // exists; the pointer is fetched each frame because it comes and goes during the run.
        if (Task* c = al_getpomiwork(dying)->cocoonTask) CocoonFrame(c);
    }
    EXPECT_GT(frames, 200 + 1800 + 900 + 930);
    for (size_t i = 0; i < kPomiRecordSize; ++i)
        ASSERT_EQ(slot[i], 0) << "byte " << i;
}

} // namespace
