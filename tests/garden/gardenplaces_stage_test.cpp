// The three garden places in the running game: the city garden's ground, machine, camera and exits, the
// fortress garden's fall point and exit transporter, the jungle garden's way out, and a creature coming
// back out of the going-out machine.
#include "garden/garden.h"
#include "garden/gardencamera.h"
#include "garden/gardenfixtures.h"
#include "garden/gardenplaces.h"
#include "garden/gardenstage.h"
#include "garden/hintorb.h"
#include "garden/linkmanager.h"
#include "garden/odekakemachine.h"
#include "garden/placestate.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "modedispatch.h"
#include "objects/specialdraw.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

bool Shows(const Stage& stage, const std::string& field) {
    return stage.Last().text.find(field) != std::string::npos;
}

bool WaitFor(Stage& stage, const std::string& field, int32_t frames) {
    for (int32_t i = 0; i < frames && !Shows(stage, field); ++i)
        stage.Step(1);
    return Shows(stage, field);
}

bool WaitForLevel(Stage& stage, int32_t level, int32_t act, int32_t frames) {
    for (int32_t i = 0; i < frames && !(stage.Last().level == level && stage.Last().act == act); ++i)
        stage.Step(1);
    return stage.Last().level == level && stage.Last().act == act;
}

TEST(GardenPlacesStage, TheCityGardenStandsFallsBackAndLeavesForTheCity) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(WaitFor(stage, "garden=4,8,1", 300)) << stage.Last().text;
    stage.Step(120);
    // Standing on the lawn at the first entry point, not falling.
    EXPECT_NEAR(stage.Last().pos[0], 0.0f, 0.01f);
    EXPECT_NEAR(stage.Last().pos[1], 0.0f, 0.01f) << stage.Last().text;
    EXPECT_NEAR(stage.Last().pos[2], 120.0f, 0.01f);
    const PomiPlaceState& s = GetPomiPlaceState();
    ASSERT_NE(s.machineTask, nullptr);
    EXPECT_EQ(s.machineBusy, 0);
    ASSERT_NE(s.cameraTargetTask, nullptr);
    EXPECT_NE(GetPomiStageWork().hintMessages, nullptr);
    const QuadStripHeader& water = GetQuadStripTable().header[0];
    EXPECT_FLOAT_EQ(water.origin.x, -260.0f);
    EXPECT_FLOAT_EQ(water.origin.y, 0.6f);
    EXPECT_EQ(water.count, 10);
    // The camera keeps its distance.
    const GardenCameraWork* c = al_getcamerawork(s.cameraTargetTask);
    ASSERT_NE(c, nullptr);
    EXPECT_GE(std::hypot(c->eye.x - 0.0f, c->eye.z - 120.0f), kGardenCameraMinDistance - 0.01f);
    // Below y -16 the player is put at the origin.
    SetPlayerPosition(0, 30.0f, -17.0f, 30.0f);
    stage.Step(2);
    EXPECT_NEAR(stage.Last().pos[0], 0.0f, 0.5f) << stage.Last().text;
    EXPECT_NEAR(stage.Last().pos[2], 0.0f, 0.5f);
    // North at x -40 leaves for the city hub field, act 4; repeating it while it pends changes nothing.
    SetPlayerPosition(0, -40.0f, 0.0f, 161.0f);
    stage.Step(1);
    EXPECT_EQ(al_getnextstage(), kGardenStageLeave);
    SetPlayerPosition(0, -41.0f, 0.0f, 161.0f);
    stage.Step(1);
    EXPECT_EQ(al_getnextstage(), kGardenStageLeave);
    EXPECT_TRUE(WaitForLevel(stage, 26, 4, 400)) << stage.Last().text;
}

TEST(GardenPlacesStage, TheCityGardensNorthWestLeadsToTheMarketAndItsSouthToTheStadium) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(WaitFor(stage, "garden=4,8,1", 300)) << stage.Last().text;
    stage.Step(10);
    SetPlayerPosition(0, -41.0f, 0.0f, 161.0f);
    stage.Step(1);
    EXPECT_EQ(al_getnextstage(), kGardenStageMarket);
    ASSERT_TRUE(WaitFor(stage, "garden=7,8,1", 300)) << stage.Last().text;
    // Back in the city garden, south of z -160 asks for the stadium entrance.
    EXPECT_EQ(al_requeststage(kGardenStageQM), kGardenStageMarket);
    ASSERT_TRUE(WaitFor(stage, "garden=4,8,1", 300)) << stage.Last().text;
    stage.Step(10);
    SetPlayerPosition(0, 0.0f, 0.0f, -161.0f);
    stage.Step(1);
    EXPECT_EQ(al_getnextstage(), kGardenStageEntrance);
}

TEST(GardenPlacesStage, TheEyeSpringsSlowlyWhilePushedAgainstTheWallBesideTheCityDoor) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(WaitFor(stage, "garden=4,8,1", 300)) << stage.Last().text;
    Task* target = GetPomiPlaceState().cameraTargetTask;
    ASSERT_NE(target, nullptr);
    GardenCameraWork* c = al_getcamerawork(target);
    ASSERT_NE(c, nullptr);
    // The player east of the city-side door, the eye north of it: the goal lies beyond the wall at z 159.
    for (int32_t i = 0; i < 5; ++i) {
        SetPlayerPosition(0, 100.0f, 0.0f, 140.0f);
        stage.Step(1);
    }
    target->work->position = VECTOR{100.0f, 5.0f, 150.0f};
    c->goal = VECTOR{100.0f, 5.0f, 170.0f};
    c->settled = 0;
    int32_t atWall = 0;
    float furthest = 0.0f;
    for (int32_t i = 0; i < 60; ++i) {
        SetPlayerPosition(0, 100.0f, 0.0f, 140.0f);
        stage.Step(1);
        if (std::fabs(c->spring - 0.02f) < 1e-6f) ++atWall;
        furthest = std::fmax(furthest, target->work->position.z);
    }
    EXPECT_GT(atWall, 30);
    EXPECT_LT(furthest, 159.0f);
    // Back in the open the spring grows again to its maximum.
    SetPlayerPosition(0, 100.0f, 0.0f, 60.0f);
    stage.Step(40);
    EXPECT_FLOAT_EQ(c->spring, kGardenCameraSpringMax);
}

TEST(GardenPlacesStage, TalkingToTheOrbOpensTheBookAndTheExitRowClosesIt) {
    // Wait, talk (0x400) on frame 61, then cancel twice: the first jumps to the exit row, the second
    // closes the book.
    Stage stage(
        StageSetup{.level = 39, .mode = kTopModeField, .pads = "60 0\n1 400\n120 0\n1 2\n30 0\n1 2\n60 0\n"});
    ASSERT_TRUE(stage.Ready());
    // In front of the orb at (-40, 20, -40), which faces heading 30720.
    const auto hold = [&stage](uint32_t frame) {
        while (stage.Last().frame < frame) {
            SetPlayerPosition(0, -49.8f, 0.0f, -38.05f);
            stage.Step(1);
        }
    };
    hold(60);
    ASSERT_TRUE(Shows(stage, "garden=4,")) << stage.Last().text;
    Task* orb = al_gethintorb();
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->work->mode, kOrbNear);
    stage.Step(1);
    for (int32_t i = 0; i < 100 && orb->work->mode != kOrbReading; ++i)
        stage.Step(1);
    ASSERT_EQ(orb->work->mode, kOrbReading);
    Task* book = al_getorbwork(orb)->book;
    ASSERT_NE(book, nullptr);
    stage.Step(10);
    EXPECT_EQ(al_gethintbookview(book).state, kBookList);
    EXPECT_EQ(al_gethintbookview(book).listShown, 1);
    EXPECT_EQ(IsPlayerControlEnabled(0), 0);
    // The stage clock stands while the book is open.
    const int32_t seconds = stage.Last().minutes * 60 + stage.Last().seconds;
    while (stage.Last().frame < 182)
        stage.Step(1);
    EXPECT_EQ(stage.Last().minutes * 60 + stage.Last().seconds, seconds);
    EXPECT_EQ(al_gethintbookview(book).row, kBookRows - 1);
    EXPECT_EQ(al_gethintbookview(book).scroll, kBookScrollMax);
    while (stage.Last().frame < 220)
        stage.Step(1);
    // Closed: the book is gone, the orb wakes again for the player still before it, the player moves.
    EXPECT_EQ(al_getorbwork(orb)->book, nullptr);
    EXPECT_EQ(orb->work->mode, kOrbNear);
    EXPECT_EQ(IsPlayerControlEnabled(0), 1);
    stage.Step(120);
    EXPECT_GT(stage.Last().minutes * 60 + stage.Last().seconds, seconds);
}

TEST(GardenPlacesStage, TheFortressGardenCatchesAFallAndItsExitTransporterLeaves) {
    Stage stage(StageSetup{.level = 40, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(WaitFor(stage, "garden=5,8,1", 300)) << stage.Last().text;
    stage.Step(30);
    EXPECT_NEAR(stage.Last().pos[1], 4.5f, 0.6f) << "on the raised ground by the exit: " << stage.Last().text;
    SetPlayerPosition(0, 0.0f, -21.0f, 0.0f);
    stage.Step(2);
    EXPECT_NEAR(stage.Last().pos[0], 80.0f, 0.5f) << stage.Last().text;
    EXPECT_NEAR(stage.Last().pos[2], -190.0f, 0.5f);
    SetPlayerPosition(0, -288.0f, 4.53f, -99.0f);
    EXPECT_TRUE(WaitForLevel(stage, 32, 5, 400)) << stage.Last().text;
}

TEST(GardenPlacesStage, TheJungleGardensWayOutLeadsToTheJungleField) {
    Stage stage(StageSetup{.level = 41, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(WaitFor(stage, "garden=6,8,1", 300)) << stage.Last().text;
    stage.Step(30);
    EXPECT_NEAR(stage.Last().pos[1], 15.3f, 0.6f)
        << "on the raised ground by the machine: " << stage.Last().text;
    EXPECT_NE(GetPomiStageWork().jungleLand, nullptr);
    SetPlayerPosition(0, 9.0f, 0.0f, -151.0f);
    EXPECT_TRUE(WaitForLevel(stage, 33, 0, 400)) << stage.Last().text;
}

TEST(GardenPlacesStage, ACreatureInTheLinkManagerComesOutBesideTheMachine) {
    static PomiRecord record{};
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(WaitFor(stage, "garden=4,8", 300)) << stage.Last().text;
    // Handed over before the machine's first step.
    record = PomiRecord{};
    HandheldLinkManagerSetPomiRecord(record.bytes);
    for (int32_t i = 0; i < 10 && GetPomiPlaceState().machineTask == nullptr; ++i)
        stage.Step(1);
    Task* machine = GetPomiPlaceState().machineTask;
    ASSERT_NE(machine, nullptr);
    stage.Step(3);
    EXPECT_EQ(GetPomiPlaceState().machineBusy, 1);
    EXPECT_EQ(machine->work->mode, kMachineReturning);
    // The hatch opens by 0.024 a frame; 31 frames after it is open the creature comes out.
    stage.Step(80);
    EXPECT_EQ(HandheldLinkManagerHasPomiRecord(), 0);
    Task* out = nullptr;
    for (int32_t n = 0; n < 64 && out == nullptr; ++n) {
        Task* t = al_getobject(0, n);
        if (t != nullptr && al_getpomiwork(t) != nullptr && al_getpomiwork(t)->record == &record) out = t;
    }
    ASSERT_NE(out, nullptr);
    const VECTOR& m = machine->work->position;
    EXPECT_LT(std::hypot(out->work->position.x - m.x, out->work->position.z - m.z), 20.0f);
    EXPECT_EQ(al_getstage(), kGardenStageQM);
    stage.Step(130);
    EXPECT_EQ(GetPomiPlaceState().machineBusy, 0);
    EXPECT_EQ(al_getstage(), kGardenStageQM);
}

} // namespace
