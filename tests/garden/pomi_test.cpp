// A garden creature's record, its behaviour queue and its genes.
#include "gardenfixture.h"

#include "garden/genes.h"
#include "garden/pomichoice.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"

#include <cstring>
#include <vector>

namespace {

class Pomi : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        // Slots and garden data are cleared before the creature is made, so it is the only entry
        // of object kind 0 when a test begins.
        al_resetslots();
        al_newgardendata();
        task_ = CreatePomi(nullptr, 0, nullptr, 0);
        ASSERT_NE(task_, nullptr);
        record_ = al_getrecord(task_);
        ASSERT_NE(record_, nullptr);
    }
    Task* task_ = nullptr;
    // Points to the record the creature itself owns, so it is not to be used once the task is
    // freed.
    PomiRecord* record_ = nullptr;
};

TEST_F(Pomi, ParametersClampToTheirRanges) {
    struct Case {
        int32_t index, start, delta, stored;
    };
    // Each step would overshoot its range: 190 + 20 = 210 is held at 200, 50 - 100 at 0, -95 - 10
    // at -100 and 9990 + 50 at 10000.
    for (const Case& c : {Case{kParamAnger, 190, 20, 200}, Case{kParamHunger, 50, -100, 0},
                          Case{kParamCalm, -95, -10, -100}, Case{kParamTire, 9990, 50, 10000}}) {
        al_setparam(task_, c.index, c.start);
        // The return value is the clamped one that was stored, not the raw sum.
        EXPECT_EQ(al_addparam(task_, c.index, c.delta), c.stored) << c.index;
        EXPECT_EQ(al_getparam(task_, c.index), c.stored) << c.index;
    }
    // This parameter is kept as one signed byte, so -100 is stored as 256 - 100 = 156, or 0x9C.
    EXPECT_EQ(PomiGetU8(record_, 311 + kParamCalm), 0x9C);
    EXPECT_EQ(al_getparam(task_, 32), -1);
    // A snapshot of the used bytes shows that a write to an index out of range changes nothing
    // anywhere in the record.
    std::vector<uint8_t> before(record_->bytes, record_->bytes + kPomiRecordUsed);
    al_setparam(task_, 40, 7);
    EXPECT_EQ(std::memcmp(before.data(), record_->bytes, kPomiRecordUsed), 0);
    al_settoy(task_, 11);
    EXPECT_EQ(PomiGetU16(record_, kPomiKnowToys), 1u << 11);
    // Known arts fit in one byte, so art 9 has no bit there and must leave the mask at 0.
    al_setart(task_, 9);
    EXPECT_EQ(PomiGetU8(record_, kPomiKnowArts), 0);
}

TEST_F(Pomi, SkillsLifeAndLikeKeepTheirLimits) {
    // Skill points are 16-bit values two bytes apart. 3990 is 10 short of the limit, so the growth
    // has to stop at 4000.
    PomiPutU16(record_, kPomiSkillPoints + 2 * 3, 3990);
    al_growskill(record_, 3);
    EXPECT_EQ(PomiGetU16(record_, kPomiSkillPoints + 2 * 3), 4000);
    al_addlifemax(task_, -30000);
    EXPECT_EQ(PomiGetS16(record_, kPomiLifeMax), 0);
    // Life may not exceed its maximum, so it falls to 0 along with it.
    EXPECT_EQ(PomiGetS16(record_, kPomiLife), 0);
    const uint32_t row = kPomiPeerRows; // character slot 0
    PomiPutU8(record_, row + 1, 150);
    al_addlike(task_, 0);
    al_addlike(task_, -5);
    // The byte after the like value keeps its 150: neither a change of 0 nor a negative one may
    // touch it.
    EXPECT_EQ(PomiGetU8(record_, row + 1), 150);
    EXPECT_EQ(static_cast<int8_t>(PomiGetU8(record_, row)), -5);
    EXPECT_EQ(PomiGetU8(record_, kPomiPeerRowsYzo), PomiGetU8(record_, row)); // mirrored for slot 0
    // The gate opens for the first call and is shut for the one right after it.
    EXPECT_EQ(al_needtickgate(task_), 1);
    EXPECT_EQ(al_needtickgate(task_), 0);
}

// Routines that log their calls.
std::vector<int> g_calls;
// What RoutineC returns. It outlives a test, so each test that runs RoutineC sets it first.
int32_t g_result = kBhvNext;
int32_t RoutineA(Task*) {
    g_calls.push_back(1);
    return kBhvNext;
}
int32_t RoutineB(Task*) {
    g_calls.push_back(2);
    return kBhvNext;
}
int32_t RoutineC(Task*) {
    g_calls.push_back(3);
    return g_result;
}

TEST_F(Pomi, QueuedRoutinesRunInOrderThenIdle) {
    g_calls.clear();
    g_result = kBhvNext;
    al_setbehavior(task_, RoutineA);
    al_queuebehavior(task_, RoutineB);
    al_queuebehavior(task_, RoutineC);
    // Each call runs one routine, and kBhvNext moves the queue on. After the third the queue is
    // empty, so idle becomes current without having run.
    for (int i = 0; i < 3; ++i)
        al_runbehavior(task_);
    EXPECT_EQ(g_calls, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle);
}

TEST_F(Pomi, AFrameLimitEndsARoutineAndAHeldCreatureKeepsIt) {
    g_calls.clear();
    g_result = kBhvContinue;
    // With a limit of 5 the routine survives four calls and is ended by the fifth, although it
    // still returns kBhvContinue.
    al_setbehaviorparam(task_, RoutineC, 5);
    for (int i = 0; i < 4; ++i)
        al_runbehavior(task_);
    EXPECT_EQ(al_getbehavior(task_), RoutineC);
    al_runbehavior(task_);
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle);

    // kBhvChoose would normally end the routine; the held flag must keep it current, with its
    // timer and frame count standing still.
    g_result = kBhvChoose;
    al_setbehavior(task_, RoutineC);
    al_settimer(task_, 0, 10);
    al_getpomiwork(task_)->flags |= kPomiHeld;
    al_runbehavior(task_);
    al_runbehavior(task_);
    EXPECT_EQ(al_getbehavior(task_), RoutineC);
    EXPECT_EQ(al_gettimer(task_, 0), 10);
    EXPECT_EQ(al_getpomiwork(task_)->bhv.frames, 0);
}

TEST_F(Pomi, AQueuedRoutineNeverOverwritesAnUnfinishedOne) {
    g_calls.clear();
    g_result = kBhvNext;
    al_setbehavior(task_, RoutineA);
    al_queuebehavior(task_, RoutineB);
    al_runbehavior(task_); // A done, B current
    // B is current and has not run yet, so C must land behind it, not in its place.
    al_queuebehavior(task_, RoutineC);
    al_runbehavior(task_);
    al_runbehavior(task_);
    EXPECT_EQ(g_calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(Pomi, APendingChoiceIsTakenAndASetBehaviourKeepsLaterParams) {
    al_setbehavior(task_, RoutineA);
    al_queuebehaviorparam(task_, RoutineB, 7);
    g_result = kBhvChoose;
    al_setbehavior(task_, RoutineC);
    // Setting a behaviour clears the routines queued behind it but leaves their parameters: B is
    // gone from entry 1 while its 7 remains.
    EXPECT_EQ(al_getpomiwork(task_)->queueParam[1], 7);
    EXPECT_EQ(al_getpomiwork(task_)->queue[1], nullptr);
    al_setnextchoice(task_, 12);
    // RoutineC asks for a choice, so the pending 12 is taken and reset to 0; here it leads to
    // idle.
    al_runbehavior(task_);
    EXPECT_EQ(al_getbehavior(task_), al_bhvidle);
    EXPECT_EQ(al_getnextchoice(task_), 0);
}

TEST_F(Pomi, CreationFromNothingMakesAChildWithItsOwnRecord) {
    PomiWork* w = al_getpomiwork(task_);
    EXPECT_EQ(w->ownsRecord, 1);
    EXPECT_EQ(PomiGetU8(record_, kPomiType), kPomiTypeChild);
    EXPECT_EQ(PomiGenes(record_)[kGeneExpressed], 1);
    EXPECT_EQ(al_getobjectcount(0), 1);
    EXPECT_EQ(al_getobject(0, 0), task_);
    EXPECT_EQ(al_getobjectdata(task_), nullptr);
    int32_t pairs = 0;
    // Alleles lie in pairs, so a step of 2 reads the first of each of the eight skills.
    for (int i = 0; i < 8; ++i)
        pairs += PomiGenes(record_)[kGeneSkillAlleles + 2 * i];
    EXPECT_GT(pairs, 0) << "the genes were drawn";

    PomiRecord bad{};
    PomiPutU8(&bad, kPomiMarker, 255);
    EXPECT_EQ(CreatePomi(&bad, 0, nullptr, 0), nullptr);
    FreeTask(task_);
    // Freeing the one creature brings the count to 0, so the refused record left no entry behind.
    EXPECT_EQ(al_getobjectcount(0), 0);
}

// Seeds the generator so that the next draw lands in [lo, hi).
void SeedFirstDraw(float lo, float hi) {
    // Tries seeds from 1 upwards with no limit, so the range must be one that some seed's first
    // draw can reach.
    for (uint32_t s = 1;; ++s) {
        host::srand(s);
        const float r = al_random();
        if (r >= lo && r < hi) {
            // The trial draw used up the first value, so the same seed is set again to let the
            // caller receive it.
            host::srand(s);
            return;
        }
    }
}

TEST_F(Pomi, TheSpreadBranchHandsOutFourteenPoints) {
    for (int round = 0; round < 5; ++round) {
        // The five rounds cover neighbouring bands of the first draw, from 0.66 to 0.72 up to 0.90
        // to 0.96.
        SeedFirstDraw(0.66f + 0.06f * static_cast<float>(round), 0.72f + 0.06f * static_cast<float>(round));
        uint8_t g[kPomiGeneSize];
        al_randomgenes(g);
        int32_t sum = 0;
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(g[kGeneSkillAlleles + 2 * i], g[kGeneSkillAlleles + 2 * i + 1]);
            EXPECT_LE(g[kGeneSkillAlleles + 2 * i], 5);
            // Both alleles of a pair are equal, so only one of them counts towards the 14.
            sum += g[kGeneSkillAlleles + 2 * i];
        }
        EXPECT_EQ(sum, 14);
    }
}

TEST_F(Pomi, EggColourCodesExpressInRange) {
    struct Case {
        uint8_t code, tint, flag, overlay, env;
    };
    // Code 30 gives a tint with its flag and overlay, 60 gives only an environment map, and 69 and
    // 200 give none of these.
    for (const Case& c :
         {Case{30, 3, 1, 1, 0}, Case{60, 0, 0, 0, 7}, Case{69, 0, 0, 0, 0}, Case{200, 0, 0, 0, 0}}) {
        PomiRecord r{};
        uint8_t* g = PomiGenes(&r);
        al_randomgenes(g);
        // Set after the random draw, which would otherwise overwrite the code under test.
        g[kGeneEggColor] = c.code;
        al_expressgenes(g, &r);
        EXPECT_EQ(PomiGetU8(&r, kPomiTintColor), c.tint) << int(c.code);
        EXPECT_EQ(PomiGetU8(&r, kPomiTintFlag), c.flag) << int(c.code);
        EXPECT_EQ(PomiGetU8(&r, kPomiOverlay), c.overlay) << int(c.code);
        EXPECT_EQ(PomiGetU8(&r, kPomiEnvMap), c.env) << int(c.code);
        EXPECT_EQ(PomiGetU8(&r, kPomiEggColor), c.code);
        // Expressing moves the code into the record and clears the gene.
        EXPECT_EQ(g[kGeneEggColor], 0);
    }
}

TEST_F(Pomi, RebirthAndSkillGainsKeepTheirBounds) {
    PomiPutU16(record_, kPomiSkillPoints + 2 * 2, 7000);
    al_rebirth(PomiGenes(record_), record_);
    EXPECT_EQ(PomiGetU16(record_, kPomiSkillPoints + 2 * 2), 500);

    // Item row 24 gives STAMINA 40.
    PomiPutU8(record_, kPomiSkillProgress + 4, 90);
    PomiPutU8(record_, kPomiSkillLevel + 4, 7);
    // 90 + 40 = 130 passes 100, so the level rises from 7 to 8 and 30 stays as progress.
    al_gainskills(task_, 1, 24, 0);
    EXPECT_EQ(PomiGetU8(record_, kPomiSkillProgress + 4), 30);
    EXPECT_EQ(PomiGetU8(record_, kPomiSkillLevel + 4), 8);
    PomiPutU8(record_, kPomiSkillProgress + 4, 90);
    PomiPutU8(record_, kPomiSkillLevel + 4, 99);
    // At level 99 there is no further level, so progress stops at 99 instead of wrapping to 30.
    al_gainskills(task_, 1, 24, 0);
    EXPECT_EQ(PomiGetU8(record_, kPomiSkillProgress + 4), 99);
    EXPECT_EQ(PomiGetU8(record_, kPomiSkillLevel + 4), 99);
}

TEST_F(Pomi, TheLifeTickRunsOnlyWithGrowthOn) {
    PomiWork* w = al_getpomiwork(task_);
    w->flags &= ~kPomiGrowthRuns;
    std::vector<uint8_t> before(record_->bytes, record_->bytes + kPomiRecordUsed);
    al_lifetick(task_);
    EXPECT_EQ(std::memcmp(before.data(), record_->bytes, kPomiRecordUsed), 0);
    w->flags |= kPomiGrowthRuns;
    PomiPutU32(record_, kPomiTickCount, 120);
    // With the tick count preset to 120, this one call leaves the age at 1 and growth at 1/60.
    al_lifetick(task_);
    EXPECT_EQ(PomiGetU16(record_, kPomiAgeTicks), 1);
    EXPECT_FLOAT_EQ(PomiGetF32(record_, kPomiGrowth), 0.0166667f);
}

} // namespace
