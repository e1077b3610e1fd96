// Bored garden creatures playing in the running city garden (level 39) on the flat test land: a child
// that knows one song sings and a bored child beside it turns to it and listens; a child that knows only
// the crayon draws a picture on the ground.
#include "collision/landtable.h"
#include "content/pomitestland.h"
#include "garden/gardenstage.h"
#include "garden/pomiart.h"
#include "garden/pomichoice.h"
#include "garden/pomirecord.h"
#include "garden/pomisong.h"
#include "garden/pomitask.h"
#include "garden/pomiwalk.h"
#include "modedispatch.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// A corner of the test land away from every creature the tests place and from their play signals.
constexpr VECTOR kPlayerCorner{30.0f, 0.0f, 30.0f};
// The garden holds the player at its entry point for its first few frames.
constexpr int32_t kEntryHoldFrames = 4;

bool EnterTestGarden(Stage& stage) {
    for (int i = 0; i < 300 && stage.Last().text.find("garden=4,8,1") == std::string::npos; ++i)
        stage.Step(1);
    if (stage.Last().text.find("garden=4,8,1") == std::string::npos) return false;
    // The player enters the city garden far off the small test land; left there it falls, and the
    // garden puts a fallen player back at the origin, amid the creatures, where its body shoves their
    // play signals away. It waits in a corner instead.
    SetCurrentLandTable(PomiTestLand());
    stage.StepLogicFrames(kEntryHoldFrames);
    if (PlayerTaskWorks[0] == nullptr) return false;
    SetPlayerPosition(0, kPlayerCorner.x, kPlayerCorner.y, kPlayerCorner.z);
    stage.StepLogicFrames(2);
    return true;
}

// The test land is small: a creature that chose to wander idles instead, stays and decides again.
void KeepHere(Task* t) {
    if (al_getbehavior(t) == al_bhvwander) al_setbehavior(t, al_bhvidle);
}

// A bored child with its other needs low that knows nothing.
Task* BoredChild(float x, float z, int32_t heading) {
    const VECTOR at{x, 2.0f, z};
    Task* child = CreatePomi(nullptr, 0, &at, heading);
    if (child == nullptr) return nullptr;
    for (int32_t p = kParamSleepy; p <= kParamThirsty; ++p)
        al_setparam(child, p, 0);
    al_setparam(child, kParamTedious, 9000);
    PomiRecord* r = al_getrecord(child);
    for (uint32_t at : {kPomiKnowArts, kPomiKnowDances, kPomiKnowSongs, kPomiKnowInstruments})
        PomiPutU8(r, at, 0);
    PomiPutU16(r, kPomiKnowToys, 0);
    PomiPutU32(r, kPomiAnimalsMetZr, 0);
    PomiPutU32(r, kPomiAnimalsMetYzo, 0);
    return child;
}

TEST(PomiPlayStage, ASingerIsHeardByABoredChildBesideIt) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterTestGarden(stage)) << stage.Last().text;
    Task* singer = BoredChild(0.0f, 0.0f, 0);
    ASSERT_NE(singer, nullptr);
    al_setsong(singer, 4);
    Task* listener = BoredChild(0.0f, 6.0f, 0x8000);
    ASSERT_NE(listener, nullptr);
    ASSERT_EQ(al_getobject(0, 0), singer);
    ASSERT_EQ(al_getobject(0, 1), listener);

    bool sang = false;
    bool listened = false;
    for (int f = 0; f < 3600 && !(sang && listened); ++f) {
        stage.StepLogicFrames(1);
        KeepHere(singer);
        KeepHere(listener);
        sang = sang || stage.Last().text.find(",al_bhvsong1,") != std::string::npos;
        // Keep the listener bored and awake while it waits for the song.
        if (!listened) al_setparam(listener, kParamTedious, 9000);
        listened = listened || al_getbehavior(al_getobject(0, 1)) == al_bhvlistensong;
    }
    EXPECT_TRUE(sang) << stage.Last().text;
    EXPECT_TRUE(listened);
}

TEST(PomiPlayStage, AChildThatKnowsOnlyTheCrayonDrawsOnTheGround) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterTestGarden(stage)) << stage.Last().text;
    Task* painter = BoredChild(-10.0f, -10.0f, 0);
    ASSERT_NE(painter, nullptr);
    al_settoy(painter, 8);
    const int32_t before = al_getdrawingcount();
    bool drew = false;
    for (int f = 0; f < 3600 && !drew; ++f) {
        stage.StepLogicFrames(1);
        KeepHere(painter);
        drew = al_getdrawingcount() > before;
        if (!drew) al_setparam(painter, kParamTedious, 9000);
    }
    EXPECT_TRUE(drew) << stage.Last().text;
}

} // namespace
