// Garden creatures growing up, eating and meeting the player in the running city garden (level 39) on the
// flat test land: a grown child evolves in its cocoon into the adult its axes give, a hungry child fetches
// and eats the fruit beside it, and a creature in front of the player fears it or begs for its fruit.
#include "collision/landtable.h"
#include "content/pomitestland.h"
#include "garden/gardendata.h"
#include "garden/gardenfile.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/items.h"
#include "garden/pomichoice.h"
#include "garden/pomieat.h"
#include "garden/pomihunger.h"
#include "garden/pomirecord.h"
#include "garden/pomisight.h"
#include "garden/pomitask.h"
#include "garden/pomiwishes.h"
#include "modedispatch.h"
#include "player/playercontrol.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Steps at most 300 times until the trace reports the started garden, and returns false if it does
// not. The test land is put in only after that, followed by two logic frames before a test places
// anything on it.
bool EnterTestGarden(Stage& stage) {
    for (int i = 0; i < 300 && stage.Last().text.find("garden=4,8,1") == std::string::npos; ++i)
        stage.Step(1);
    if (stage.Last().text.find("garden=4,8,1") == std::string::npos) return false;
    SetCurrentLandTable(PomiTestLand());
    stage.StepLogicFrames(2);
    return true;
}

// Field n (0 the count) of the trace's creature field "pomi=N,TYPE,ROUTINE,...".
std::string PomiField(const std::string& line, int n) {
    // Cuts out the text between " pomi=" and the next blank, then drops n leading fields. For "
    // pomi=1,2,al_bhvidle" field 1 is "2", field 2 is "al_bhvidle" and field 3 is empty. A line
    // without the creature field gives an empty string as well, so callers can't tell the two
    // cases apart.
    const size_t at = line.find(" pomi=");
    if (at == std::string::npos) return {};
    std::string f = line.substr(at + 6, line.find(' ', at + 1) - at - 6);
    for (int i = 0; i < n; ++i) {
        const size_t comma = f.find(',');
        if (comma == std::string::npos) return {};
        f = f.substr(comma + 1);
    }
    return f.substr(0, f.find(','));
}

// A child with low needs at the spot.
Task* Child(VECTOR at, int32_t heading) {
    // The needs from kParamSleepy to kParamThirsty, both included, are set to 0, so the need a
    // test raises afterwards is what drives the creature. Returns null if no creature could be
    // made.
    Task* child = CreatePomi(nullptr, 0, &at, heading);
    if (child == nullptr) return nullptr;
    for (int32_t p = kParamSleepy; p <= kParamThirsty; ++p)
        al_setparam(child, p, 0);
    return child;
}

// What one run showed, gathered from the trace. A value of -1 or an empty string means the event
// was not seen.
struct Evolution {
    int32_t firstDecision = -1; // frame offsets from the creature's making
    std::string firstRoutine;
    // Unlike firstDecision, this is counted from the first frame of al_bhvevolve, as is
    // routineEnded.
    int32_t typeChanged = -1;
    std::string newType;
    int32_t routineEnded = -1;
    uint32_t events = 0;
};

// Makes a fully grown child with the given alignment, lets the garden run, and reads the outcome
// from the trace afterwards. If the stage or the creature can't be had, the untouched result comes
// back and the caller's checks on it fail.
Evolution Evolve(float alignment) {
    Evolution e;
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    if (!stage.Ready() || !EnterTestGarden(stage)) return e;
    Task* child = Child(VECTOR{5.0f, 2.0f, 5.0f}, 0);
    if (child == nullptr) return e;
    PomiRecord* r = al_getrecord(child);
    PomiPutF32(r, kPomiGrowth, 1.0f);
    PomiPutF32(r, kPomiRunPower, 0.7f);
    PomiPutF32(r, kPomiSwimFly, 0.2f);
    PomiPutF32(r, kPomiAlignment, alignment);
    // Cleared so that the bits read at the end were set during this run.
    GardenPutU32(al_getgardendata()->bytes, kGardenEventBits, 0);
    // Trace entries before this index belong to the start of the garden; offsets are counted from
    // here.
    const size_t first = stage.Trace().size();
    // The test expects the evolving routine to last more than 3900 frames, so 4200 leaves fewer
    // than 300 for the first decision and the end of the routine. Longer phases would need a
    // longer run.
    stage.StepLogicFrames(4200);
    int32_t evolveFrom = -1;
    for (size_t i = first; i < stage.Trace().size(); ++i) {
        const std::string& t = stage.Trace()[i].text;
        const int32_t f = static_cast<int32_t>(i - first);
        const std::string routine = PomiField(t, 2);
        if (e.firstDecision < 0 && routine != "al_bhvidle") {
            e.firstDecision = f;
            e.firstRoutine = routine;
        }
        // The start of the routine is looked for before the two checks below, because both
        // subtract it.
        if (evolveFrom < 0 && routine == "al_bhvevolve") evolveFrom = f;
        // A child's type appears as "2" in the trace, so the first other value is the adult type.
        if (e.typeChanged < 0 && PomiField(t, 1) != "2") {
            e.typeChanged = f - evolveFrom;
            e.newType = PomiField(t, 1);
        }
        if (evolveFrom >= 0 && e.routineEnded < 0 && routine != "al_bhvevolve")
            e.routineEnded = f - evolveFrom;
    }
    e.events = GardenGetU32(al_getgardendata()->bytes, kGardenEventBits);
    return e;
}

// The two runs differ in alignment alone: 0 gives type 17 and leaves event bit 16 clear, 0.5 gives
// type 18 and sets it.
TEST(PomiLifeStage, AGrownChildEvolvesInItsCocoonIntoThePowerTypeItsAxesGive) {
    const Evolution neutral = Evolve(0.0f);
    EXPECT_EQ(neutral.firstRoutine, "al_bhvevolve") << "at its first decision";
    EXPECT_EQ(neutral.newType, "17");
    // Together with the next check this allows frames 2001 to 2004 after the routine began.
    EXPECT_GT(neutral.typeChanged, 200 + 1800);
    EXPECT_LT(neutral.typeChanged, 200 + 1800 + 5);
    // The sum is 3900. A routine that did not end within the run leaves -1 here and fails too.
    EXPECT_GT(neutral.routineEnded, 200 + 1800 + 900 + 900 + 100);
    EXPECT_EQ(neutral.events & 16u, 0u);

    const Evolution hero = Evolve(0.5f);
    EXPECT_EQ(hero.newType, "18");
    EXPECT_EQ(hero.events & 16u, 16u);
}

// Hunger is the one need raised, and the fruit lies 7 units from the child along z. The routines
// are then followed in two ways: live, for the fruit in its hands, and through the trace, for the
// steps on the way.
TEST(PomiLifeStage, AHungryChildFetchesTheFruitBesideItAndEatsIt) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterTestGarden(stage)) << stage.Last().text;
    Task* child = Child(VECTOR{5.0f, 2.0f, 5.0f}, 0);
    ASSERT_NE(child, nullptr);
    al_setparam(child, kParamHunger, 9000);
    al_settimer(child, 14, 100000); // no searching: the fruit in sight is what it wants
    const VECTOR at{5.0f, 2.0f, 12.0f};
    Task* fruit = al_createfruit(0, &at, 0, nullptr, nullptr);
    ASSERT_NE(fruit, nullptr);
    const size_t first = stage.Trace().size();
    bool heldWhileEating = false;
    for (int32_t i = 0; i < 1500; ++i) {
        stage.StepLogicFrames(1);
        // Both conditions must hold in the same frame; eating with another partner, or holding the
        // fruit without eating, doesn't count.
        if (al_getbehavior(child) == al_bhveat && al_getpartner(child) == fruit) heldWhileEating = true;
    }
    // Repeats in a row are folded into one entry, so 1500 frames shrink to a short list of routine
    // changes that can also serve as the failure message.
    std::vector<std::string> seen;
    for (size_t i = first; i < stage.Trace().size(); ++i) {
        const std::string r = PomiField(stage.Trace()[i].text, 2);
        if (!r.empty() && (seen.empty() || seen.back() != r)) seen.push_back(r);
    }
    std::string all;
    for (const std::string& r : seen)
        all += r + " ";
    EXPECT_NE(all.find("al_bhvfetchfruit"), std::string::npos) << all;
    // Either way of getting the fruit into its hands is accepted. The searches look for a name
    // anywhere in the list, so the order of the routines is not checked.
    EXPECT_TRUE(all.find("al_bhvpickup") != std::string::npos ||
                all.find("al_bhvtakefruit") != std::string::npos)
        << all;
    EXPECT_NE(all.find("al_bhveat"), std::string::npos) << all;
    EXPECT_TRUE(heldWhileEating) << "the fruit is in its hands while it eats";
}

// A creature 5 units in front of player 1, facing it, on the test land.
Task* FacingThePlayer() {
    // The player is moved first and the creature is placed from the position read back, 5 units
    // further along z. The heading 0x8000 turns it back toward the player.
    Task* player = GetPlayerTask(0);
    if (player == nullptr) return nullptr;
    SetPlayerPosition(0, 0.0f, 0.0f, -10.0f);
    const VECTOR& p = player->work->position;
    return Child(VECTOR{p.x, p.y, p.z + 5.0f}, 0x8000);
}

// The first half calls the sight and fear routines directly, with no frames in between, to test
// the exact limit. The second half lets a new, hungry creature run freely near a fruit the player
// holds.
TEST(PomiLifeStage, FearOfTheSeenCharacterCountsFromAbove75AndPlayerFoodIsBeggedForNotEaten) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterTestGarden(stage)) << stage.Last().text;
    Task* t = FacingThePlayer();
    ASSERT_NE(t, nullptr);
    // Sight is refreshed by hand because no frame has run since the creature was made, and the
    // fear checks need a seen player.
    al_updatesight(t);
    ASSERT_NE(al_getseenplayer(t), nullptr);
    al_setparam(t, kParamFear, 150);
    ASSERT_EQ(al_getcharacterslot(), 0);
    PomiPutU8(al_getrecord(t), kPomiPeerRows + 1, 75);
    // Reading the value back confirms that the byte written above is the one this character's fear
    // comes from.
    ASSERT_EQ(al_getfear(t), 75);
    float best = 0.0f;
    al_wantfear(t, &best);
    EXPECT_EQ(best, 0.0f) << "fear of the character at 75 scores nothing";
    PomiPutU8(al_getrecord(t), kPomiPeerRows + 1, 76);
    // best is still 0 from the call at 75, so a higher value now is due to the single step to 76.
    al_wantfear(t, &best);
    EXPECT_GT(best, 0.0f);
    EXPECT_STREQ(al_routinename(al_getbehavior(t)), "al_bhvcower");
    al_killpomi(t);
    stage.StepLogicFrames(2);

    t = FacingThePlayer();
    ASSERT_NE(t, nullptr);
    Task* player = GetPlayerTask(0);
    // A reference, not a copy: the fruit's place and the distances below follow the player if it
    // moves.
    const VECTOR& p = player->work->position;
    const VECTOR at{p.x, p.y + 1.0f, p.z + 1.0f};
    Task* fruit = al_createfruit(0, &at, 0, nullptr, nullptr);
    ASSERT_NE(fruit, nullptr);
    // At 18 units the squared distance is 324, well beyond the 110 checked at the end, so the
    // creature has to walk up before it begs.
    t->work->position.z = p.z + 18.0f;
    al_setparam(t, kParamHunger, 9000);
    al_settimer(t, 14, 100000);
    int32_t begged = 0;
    float nearest2 = 1e9f;
    for (int32_t i = 0; i < 600; ++i) {
        // The flag and the position are renewed before each step, so the fruit stays in the
        // player's hands whatever the last frame did to it.
        fruit->work->flags |= 0x1000; // in the player's hands
        fruit->work->position = VECTOR{p.x, p.y + 1.0f, p.z + 1.0f};
        stage.StepLogicFrames(1);
        const PomiRoutine r = al_getbehavior(t);
        if (r == al_bhvbegwalk || r == al_bhvbeg) ++begged;
        // The distance is taken only while it begs, not while it walks up. It is kept squared, so
        // the limit of 110 means about 10.5 units; with no begging at all it stays at 1e9 and the
        // check fails.
        if (r == al_bhvbeg) {
            const float dz = t->work->position.z - p.z, dx = t->work->position.x - p.x;
            nearest2 = std::min(nearest2, dx * dx + dz * dz);
        }
        ASSERT_NE(r, al_bhveat) << "frame " << i;
    }
    EXPECT_GT(begged, 0);
    EXPECT_LT(nearest2, 110.0f) << "it begs from within about 10 units";
    // No bite is missing, which backs up the per-frame check that it did not eat.
    EXPECT_EQ(al_getfruitbites(fruit), kFruitBites);
}

// Two adults side by side: one whose breeding need is full calls, the other hears it and comes.
TEST(PomiLifeStage, ACallerAndItsSuitorPairDanceAndLayAnEgg) {
    // Both are made as children and then given type 5 in their records, with two frames run before
    // their needs and routines are set.
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterTestGarden(stage)) << stage.Last().text;
    Task* caller = Child(VECTOR{0.0f, 2.0f, 0.0f}, 0);
    Task* suitor = Child(VECTOR{8.0f, 2.0f, 0.0f}, 0xC000);
    ASSERT_NE(caller, nullptr);
    ASSERT_NE(suitor, nullptr);
    PomiPutU8(al_getrecord(caller), kPomiType, 5);
    PomiPutU8(al_getrecord(suitor), kPomiType, 5);
    stage.StepLogicFrames(2);
    al_setparam(caller, kParamBreed, 10000);
    al_setparam(suitor, kParamBreed, 8000);
    al_setbehavior(caller, al_bhvcourted);
    // Counted beforehand, so the loop can stop at the first new egg and the checks compare against
    // this number.
    const int32_t eggs = al_getobjectcount(1);
    bool courted = false, paired = false;
    for (int32_t i = 0; i < 2400 && al_getobjectcount(1) == eggs; ++i) {
        // The suitor sets out 20 frames after the caller began, so there is a caller to go to.
        if (i == 20) al_setbehavior(suitor, al_bhvcourt);

        stage.StepLogicFrames(1);
        courted = courted || al_getbehavior(suitor) == al_bhvcourt;
        // The pairing must be mutual within one frame. Both flags stay set once seen, since the
        // pair may have moved on by the time the egg appears.
        paired = paired || (al_getpartner(suitor) == caller && al_getpartner(caller) == suitor);
    }
    EXPECT_TRUE(courted);
    EXPECT_TRUE(paired) << "the suitor touched the caller";
    EXPECT_EQ(al_getobjectcount(1), eggs + 1) << "an egg in front of the suitor";
    // Laying the egg uses up the caller's need, which started at 10000.
    EXPECT_EQ(al_getparam(caller, kParamBreed) < 100, true);
}

// A suitor that reaches a caller already paired with another creature gives up.
TEST(PomiLifeStage, ASuitorWhoseCallerPairedElsewhereStopsOnTouchingIt) {
    // The caller waits 8 units from the suitor, with the other creature 12 units away on the far
    // side.
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterTestGarden(stage)) << stage.Last().text;
    Task* caller = Child(VECTOR{0.0f, 2.0f, 0.0f}, 0);
    Task* other = Child(VECTOR{-12.0f, 2.0f, 0.0f}, 0);
    Task* suitor = Child(VECTOR{8.0f, 2.0f, 0.0f}, 0xC000);
    ASSERT_TRUE(caller != nullptr && other != nullptr && suitor != nullptr);
    for (Task* t : {caller, other, suitor})
        PomiPutU8(al_getrecord(t), kPomiType, 5);
    stage.StepLogicFrames(2);
    al_setparam(suitor, kParamBreed, 8000);
    al_setbehavior(caller, al_bhvcourted);
    stage.StepLogicFrames(20);
    // The pairing is made after the caller has begun its routine and before the suitor starts, so
    // the suitor heads for a caller that is already taken.
    al_pair(caller, other);
    al_setbehavior(suitor, al_bhvcourt);
    const int32_t eggs = al_getobjectcount(1);
    // Holds both the outcome and the distance: negative while the suitor still courts, then the
    // horizontal distance at which it stopped, which also ends the loop.
    float gaveUpAt = -1.0f;
    for (int32_t i = 0; i < 1200 && gaveUpAt < 0.0f; ++i) {
        stage.StepLogicFrames(1);
        if (al_getbehavior(suitor) != al_bhvcourt) {
            const float dx = suitor->work->position.x - caller->work->position.x;
            const float dz = suitor->work->position.z - caller->work->position.z;
            gaveUpAt = std::sqrt(dx * dx + dz * dz);
        }
    }
    EXPECT_GE(gaveUpAt, 0.0f) << "the suitor stopped";
    // They start 8 units apart, so a stop below 6 shows that the suitor came closer first instead
    // of giving up at once.
    EXPECT_LT(gaveUpAt, 6.0f) << "on touching the caller";
    EXPECT_EQ(al_getpartner(caller), other);
    EXPECT_EQ(al_getobjectcount(1), eggs);
}

// A happy adult whose life has run out is reborn as an egg with its record; the creature goes.
TEST(PomiLifeStage, AHappyCreatureAtTheEndOfItsLifeIsRebornAsAnEgg) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterTestGarden(stage)) << stage.Last().text;
    // The test takes the record itself and passes it in, so it can still be read once the creature
    // is gone.
    uint8_t* slot = al_allocpomirecord();
    ASSERT_NE(slot, nullptr);
    auto* record = reinterpret_cast<PomiRecord*>(slot);
    PomiPutU8(record, kPomiType, kPomiTypeChild);
    const VECTOR at{5.0f, 2.0f, 5.0f};
    Task* t = CreatePomi(record, 0, &at, 0);
    ASSERT_NE(t, nullptr);
    // The type is raised to an adult's after the creature was made from a child's record.
    PomiPutU8(record, kPomiType, 5);
    for (int32_t p = kParamSleepy; p <= kParamThirsty; ++p)
        al_setparam(t, p, 0);
    // Happiness of 50 with no life left is the case under test; both are set last, just before the
    // frames run.
    PomiPutS16(record, kPomiHappiness, 50);
    PomiPutS16(record, kPomiLife, 0);
    const int32_t eggs = al_getobjectcount(1);
    bool ended = false;
    for (int32_t i = 0; i < 4600 && !ended; ++i) {
        stage.StepLogicFrames(1);
        // Ends as soon as no creature is left, so t must not be used after the loop.
        ended = al_getobjectcount(0) == 0;
    }
    EXPECT_TRUE(ended) << "the creature's task is gone";
    EXPECT_EQ(al_getobjectcount(1), eggs + 1) << "a rebirth egg";
    // Read through the record and not through the task, which no longer exists here.
    EXPECT_EQ(PomiGetU8(record, kPomiType), kPomiTypeEgg) << "the egg keeps the record";
    EXPECT_EQ(PomiGetU8(record, kPomiRebirths), 1);
}

} // namespace
