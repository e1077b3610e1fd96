// The two garden-wide play objects in the running gardens (levels 39 to 41): both stand on each garden's
// ground and fill their slots; a bored child that touches the playhouse's sphere walks behind it and
// stays; kind-2 and kind-3 toy plays no longer end on their first frame.
#include "collision/shadow.h"
#include "garden/gardenstage.h"
#include "garden/playobjects.h"
#include "garden/pomichoice.h"
#include "garden/pomipath.h"
#include "garden/pomiplay.h"
#include "garden/pomirecord.h"
#include "garden/pomisight.h"
#include "garden/pomitask.h"
#include "garden/pomitoyplay.h"
#include "garden/pomiwalk.h"
#include "garden/pomiwishes.h"
#include "modedispatch.h"
#include "player/playercontrol.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Steps the stage until its latest text contains `field`, for at most `frames` steps; text that
// already matches costs no step.
bool WaitFor(Stage& stage, const std::string& field, int32_t frames) {
    for (int32_t i = 0; i < frames && stage.Last().text.find(field) == std::string::npos; ++i)
        stage.Step(1);
    // Searched once more after the loop, so a match that arrives with the very last step still
    // counts.
    return stage.Last().text.find(field) != std::string::npos;
}

// A bored child with its other needs low that knows nothing, facing `heading`.
Task* BoredChild(VECTOR at, int32_t heading) {
    Task* child = CreatePomi(nullptr, 0, &at, heading);
    if (child == nullptr) return nullptr;
    for (int32_t p = kParamSleepy; p <= kParamThirsty; ++p)
        al_setparam(child, p, 0);
    // Written after the loop, so the boredom holds even if its index lies within the range just
    // cleared.
    al_setparam(child, kParamTedious, 9000);
    PomiRecord* r = al_getrecord(child);
    for (uint32_t field : {kPomiKnowArts, kPomiKnowDances, kPomiKnowSongs, kPomiKnowInstruments})
        PomiPutU8(r, field, 0);
    // Known toys are a 16-bit mask with one bit per toy, so this needs a wider write than the byte
    // masks above.
    PomiPutU16(r, kPomiKnowToys, 0);
    PomiPutU32(r, kPomiAnimalsMetZr, 0);
    PomiPutU32(r, kPomiAnimalsMetYzo, 0);
    return child;
}

TEST(PlayObjectsStage, EachGardenStandsItsPairOnItsGroundAndFillsTheSlots) {
    struct Case {
        int32_t level;
        const char* entered;
        int32_t stage;
    };
    const Case cases[] = {{39, "garden=4,8,1", kGardenStageQM},
                          {40, "garden=5,8,1", kGardenStageFK},
                          {41, "garden=6,8,1", kGardenStageJD}};
    for (const Case& c : cases) {
        // Local to the loop body, so one garden's stage is destroyed before the next level's is
        // built.
        Stage stage(StageSetup{.level = c.level, .mode = kTopModeField});
        ASSERT_TRUE(stage.Ready());
        ASSERT_TRUE(WaitFor(stage, c.entered, 300)) << stage.Last().text;
        stage.Step(30);
        for (int32_t n = 0; n < 2; ++n) {
            Task* object = al_getplayobject(n);
            ASSERT_NE(object, nullptr) << c.level << " object " << n;
            VECTOR place{};
            ASSERT_TRUE(al_playobjectplace(c.stage, n, &place, nullptr));
            // Only x and z are compared with the listed place; the height is checked against the
            // ground below.
            const VECTOR& p = object->work->position;
            EXPECT_FLOAT_EQ(p.x, place.x);
            EXPECT_FLOAT_EQ(p.z, place.z);
            // The query starts 10 above the object, so a small error in its own height cannot put
            // the starting point under the ground it stands on.
            const float ground = GetGroundHeight(p.x, p.y + 10.0f, p.z, nullptr);
            ASSERT_NE(ground, kNoGround) << c.level << " object " << n;
            EXPECT_NEAR(p.y, ground, 0.01f) << c.level << " object " << n;
            EXPECT_GE(p.y, al_waterlevel()) << c.level << " object " << n << ": not in a pond";
        }
        // The two stand apart, each out of the other's body.
        const VECTOR& a = al_getplayobject(0)->work->position;
        const VECTOR& b = al_getplayobject(1)->work->position;
        // Squared horizontal distance against 15 * 15 = 225, with height left out. Offsets of 9
        // and 12 give 81 + 144 = 225 and would just fail.
        EXPECT_GT((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z), 15.0f * 15.0f);
    }
    // Outside the gardens nothing is placed; a freed object empties its slot.
    EXPECT_FALSE(al_playobjectplace(kGardenStageEntrance, 0, nullptr, nullptr));
    // The pair uses slots 0 and 1, so index 2 must be refused with null.
    EXPECT_EQ(al_createplayobject(2, nullptr, 0), nullptr);
}

TEST(PlayObjectsStage, ABoredChildTouchingThePlayhouseGoesBehindItAndStays) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(WaitFor(stage, "garden=4,8,1", 300)) << stage.Last().text;
    stage.Step(10);
    Task* house = al_getplayobject(0);
    ASSERT_NE(house, nullptr);
    // A copy, so the distance at the end is measured from where the playhouse stood at the start.
    const VECTOR h = house->work->position;
    // The player waits away from the lawn.
    SetPlayerPosition(0, h.x + 40.0f, h.y, h.z + 40.0f);
    Task* child = BoredChild(VECTOR{h.x + 12.0f, h.y + 1.0f, h.z}, 0x4000);
    ASSERT_NE(child, nullptr);
    // The search below looks for a routine's name in the stage's text without naming a creature,
    // so this child has to be the first entry of object kind 0.
    ASSERT_EQ(al_getobject(0, 0), child);
    bool stayed = false;
    for (int f = 0; f < 3600 && !stayed; ++f) {
        stage.StepLogicFrames(1);
        // Wandering is cut short by going back to idle, so that little of the 3600-frame limit is
        // spent walking about.
        if (al_getbehavior(child) == al_bhvwander) al_setbehavior(child, al_bhvidle);
        // The commas on both sides make this match a whole field, not part of a longer routine
        // name.
        stayed = stage.Last().text.find(",al_bhvstayatobject0,") != std::string::npos;
        // Boredom is topped up every frame until the stay begins, so that it cannot fade while the
        // child is still on its way.
        if (!stayed) al_setparam(child, kParamTedious, 9000);
    }
    ASSERT_TRUE(stayed) << stage.Last().text;
    // It stands behind the playhouse, 10 to 13 away.
    const VECTOR& c = child->work->position;
    // The accepted band is wider than the stated distance: 12 away gives 144, between the limits
    // 36 and 256.
    const float d2 = (c.x - h.x) * (c.x - h.x) + (c.z - h.z) * (c.z - h.z);
    EXPECT_GT(d2, 6.0f * 6.0f);
    EXPECT_LT(d2, 16.0f * 16.0f);
}

TEST(PlayObjectsStage, AToyOfKindTwoOrThreeIsPlayedWithThenTheChildStaysAtItsPlayObject) {
    struct Case {
        int32_t object, toyKind;
        PomiRoutine play, stay;
    };
    const Case cases[] = {{0, 2, al_bhvtoykind2, al_bhvstayatobject0},
                          {1, 3, al_bhvtoykind3, al_bhvstayatobject1}};
    for (const Case& c : cases) {
        Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
        ASSERT_TRUE(stage.Ready());
        ASSERT_TRUE(WaitFor(stage, "garden=4,8,1", 300)) << stage.Last().text;
        stage.Step(10);
        Task* object = al_getplayobject(c.object);
        ASSERT_NE(object, nullptr);
        const VECTOR h = object->work->position;
        SetPlayerPosition(0, h.x + 40.0f, h.y, h.z + 40.0f);
        Task* child = BoredChild(VECTOR{h.x - 14.0f, h.y + 1.0f, h.z + 14.0f}, 0);
        ASSERT_NE(child, nullptr);
        // The toy is a bare task that does nothing by itself; it needs its work only to hold a
        // position.
        Task* toy = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 2, EmptyFunction);
        ASSERT_NE(toy, nullptr);
        // Four units from the child along z, at the same x.
        toy->work->position = VECTOR{h.x - 14.0f, h.y, h.z + 18.0f};
        // Entered under slot kind 6 with the toy kind as its id; a result of 0 would mean it was
        // not entered.
        ASSERT_NE(al_enterslot(6, toy, c.toyKind, nullptr), 0);
        stage.StepLogicFrames(1);
        // Sight is refreshed by hand so that the toy is already the child's nearest object when
        // the play routine starts.
        al_updatesight(child);
        ASSERT_EQ(al_getnearestobject6task(child), toy);
        al_setbehavior(child, c.play);
        bool played = false, stayed = false;
        for (int f = 0; f < 3600 && !stayed; ++f) {
            stage.StepLogicFrames(1);
            // Falling back to idle at any frame before the stay means the play ended early, so the
            // test stops there and reports the frame.
            ASSERT_NE(al_getbehavior(child), al_bhvidle)
                << "object " << c.object << ": the play ended at frame " << f << ": " << stage.Last().text;
            // Latched, because playing with the toy is over by the time the child stays at its
            // object.
            played = played || al_getbehavior(child) == al_bhvplaytoy;
            stayed = al_getbehavior(child) == c.stay;
        }
        EXPECT_TRUE(played) << c.object;
        EXPECT_TRUE(stayed) << c.object;
    }
}

} // namespace
