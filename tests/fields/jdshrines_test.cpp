// The jungle field's shrines played headless through the stage harness: the hidden gate's lamp puzzle,
// the block wall falling for Brudo, the statue, the great gem's look and the small gems' colours.
#include "collision/collision.h"
#include "fields/jungle/jdshrines.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kJdshrinesIntroFrames = 230;
constexpr uint8_t kSetFlags = kTaskFlagTaskWork | kTaskFlagWork3;

Task* Place(TaskFunc load, VECTOR at, int32_t angleX, int32_t angleY, float param0) {
    Task* t = CreateTask(kSetFlags, 3, load);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    t->work->angle = {angleX, angleY, 0};
    t->work->scale = {param0, 0.0f, 0.0f};
    return t;
}

VECTOR Beside(float dx, float dz) {
    const VECTOR p = PlayerTaskWorks[0]->position;
    return {p.x + dx, p.y, p.z + dz};
}

std::vector<int> Lamps() {
    const uint8_t* l = JDLampRow();
    return std::vector<int>(l, l + kJDLamps);
}

// A contact of player 1 with shape k of the object, as the collision pass leaves it for the next exec.
void Touch(Task* object, int32_t k) {
    CollisionInfo* c = object->work->collision;
    c->flags |= CollisionHitNow;
    c->lastOwnShape = static_cast<int16_t>(k);
    c->lastPartnerShape = 0;
    c->lastPartner = PlayerTaskWorks[0]->collision;
}

enum : uint8_t { Opening = 0, Open = 1, Closing = 2, Shut = 3 };

// Each switch toggles itself and its neighbours (the end ones one neighbour); a contact held over several
// frames toggles once, and the gate shape changes no lamp. From 0,1,0,0,1,0 the switches 1, 3 and 5
// leave 1,0,0,1,1,1: the gate stays shut.
TEST(JDShrines, HiddenGateLightsOutOpensWhenAllSixAreLit) {
    Stage stage(StageSetup{.level = 33, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    ClearEventFlag(160);
    ClearEventFlag(175);
    stage.StepLogicFrames(kJdshrinesIntroFrames);
    Task* gate = Place(JDHiddenGateLoad, Beside(0.0f, 200.0f), 0, 0, 0.0f);
    ASSERT_NE(gate, nullptr);
    stage.StepLogicFrames(1);
    ASSERT_NE(gate->work->collision, nullptr);
    EXPECT_EQ(Lamps(), (std::vector<int>{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(gate->work->mode, Shut);

    struct Step {
        int32_t shape;
        std::vector<int> lamps;
        uint8_t state;
    };
    const Step steps[] = {{1, {1, 0, 1, 0, 1, 0}, Shut},
                          {6, {1, 0, 1, 0, 1, 0}, Shut},
                          {3, {1, 0, 0, 1, 0, 0}, Shut},
                          {5, {1, 0, 0, 1, 1, 1}, Shut}};
    for (const Step& s : steps) {
        for (int held = 0; held < 3; ++held) { // held on: one toggle only
            Touch(gate, s.shape);
            stage.StepLogicFrames(1);
        }
        stage.StepLogicFrames(1);
        EXPECT_EQ(Lamps(), s.lamps) << "switch " << s.shape;
        EXPECT_EQ(gate->work->mode, s.state) << "switch " << s.shape;
    }
    FreeTask(gate);
    ClearEventFlag(160);
}

// Switches 1 to 4 light all six; with the story test holding the gate opens and flag 160 follows its
// state; a later touch that unlights lamps closes it, and with flag 175 set and 72 clear six lit lamps
// do not open it.
TEST(JDShrines, HiddenGateOpensOnlyWhenTheStoryAllows) {
    Stage stage(StageSetup{.level = 33, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    ClearEventFlag(160);
    ClearEventFlag(175);
    ClearEventFlag(72);
    stage.StepLogicFrames(kJdshrinesIntroFrames);
    for (bool allowed : {true, false}) {
        if (!allowed) SetEventFlag(175);
        Task* gate = Place(JDHiddenGateLoad, Beside(0.0f, 200.0f), 0, 0, 0.0f);
        ASSERT_NE(gate, nullptr);
        stage.StepLogicFrames(1);
        for (int32_t k : {1, 2, 3, 4}) {
            Touch(gate, k);
            stage.StepLogicFrames(2);
        }
        EXPECT_EQ(Lamps(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
        if (!allowed) {
            EXPECT_EQ(gate->work->mode, Shut);
            FreeTask(gate);
            break;
        }
        EXPECT_EQ(gate->work->mode, Opening);
        EXPECT_NE(GetEventFlag(160), 0) << "mirrored while opening";
        stage.StepLogicFrames(200);
        EXPECT_EQ(gate->work->mode, Open);
        Touch(gate, 0);
        stage.StepLogicFrames(1);
        EXPECT_EQ(gate->work->mode, Closing);
        EXPECT_EQ(GetEventFlag(160), 0);
        FreeTask(gate);
        stage.StepLogicFrames(1);
    }
    ClearEventFlag(160);
    ClearEventFlag(175);
}

// Brudo with both flags: 50 frames of cracking, then the pieces fall for 360 frames, and flag 279 comes
// on the 360th frame of the fall; with the condition already holding at load the wall is gone.
TEST(JDShrines, BlockWallCracksThenFallsAndSetsItsFlagOnTheLastFrame) {
    Stage stage(StageSetup{.level = 33, .act = 3, .character = 3});
    ASSERT_TRUE(stage.Ready());
    ClearEventFlag(279);
    ClearEventFlag(290);
    ClearEventFlag(294);
    stage.StepLogicFrames(kJdshrinesIntroFrames);
    Task* wall = Place(JDBlockEntryLoad, Beside(0.0f, 200.0f), 0, 0, 0.0f);
    ASSERT_NE(wall, nullptr);
    stage.StepLogicFrames(2);
    EXPECT_EQ(wall->work->mode, 0) << "standing";
    EXPECT_EQ(BlockEntryCanBreak(), 0);
    SetEventFlag(290);
    SetEventFlag(294);
    stage.StepLogicFrames(1);
    ASSERT_EQ(wall->work->mode, 1) << "cracking";
    stage.StepLogicFrames(49);
    EXPECT_EQ(wall->work->mode, 1);
    stage.StepLogicFrames(1);
    ASSERT_EQ(wall->work->mode, 2) << "falling after 50 frames";
    stage.StepLogicFrames(359);
    EXPECT_EQ(GetEventFlag(279), 0) << "not before the 360th frame";
    stage.StepLogicFrames(1);
    EXPECT_NE(GetEventFlag(279), 0);
    EXPECT_EQ(wall->work->mode, 3);
    FreeTask(wall);
    ClearEventFlag(279);
    Task* gone = Place(JDBlockEntryLoad, Beside(0.0f, 200.0f), 0, 0, 0.0f);
    stage.StepLogicFrames(1);
    EXPECT_EQ(gone->work->mode, 3);
    EXPECT_NE(GetEventFlag(279), 0);
    ClearEventFlag(294);
    stage.StepLogicFrames(1);
    EXPECT_EQ(gone->work->mode, 0) << "stands again when the condition drops";
    FreeTask(gone);
    ClearEventFlag(279);
    ClearEventFlag(290);
}

// Torvo with flag 156 finds the statue moved aside; the great gem shows look 2 for Q408 and writes the
// altar byte; the small gems clamp their colour to 6 and count themselves.
TEST(JDShrines, StatueGemLookAndSmallGemColours) {
    {
        Stage stage(StageSetup{.level = 33, .act = 3, .character = 0});
        ASSERT_TRUE(stage.Ready());
        SetEventFlag(156);
        stage.StepLogicFrames(kJdshrinesIntroFrames);
        Task* statue = Place(JDStatueLoad, Beside(0.0f, 200.0f), 0, 0, 0.0f);
        stage.StepLogicFrames(1);
        EXPECT_EQ(statue->work->mode, 3);
        EXPECT_FLOAT_EQ(statue->work->user1.f, 53.99f);
        FreeTask(statue);
        ClearEventFlag(156);
    }
    Stage stage(StageSetup{.level = 33, .act = 2, .character = 6});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(kJdshrinesIntroFrames);
    Task* gem = Place(JDMasterGemLoad, Beside(0.0f, 200.0f), 0, 0, 0.0f);
    stage.StepLogicFrames(2);
    EXPECT_EQ(GetStoryProgress().eventFlags[kJDAltarFlag], 2);
    EXPECT_EQ(gem->work->userByte, 2) << "look 2";
    FreeTask(gem);
    const int32_t before = JDSmallGemCount();
    const float params[] = {3.7f, 9.0f, -1.0f};
    const uint8_t colours[] = {3, 6, 6};
    std::vector<Task*> gems;
    for (float p : params)
        gems.push_back(Place(JDSmallGemLoad, Beside(p * 10.0f, 150.0f), 0, 0, p));
    stage.StepLogicFrames(1);
    EXPECT_EQ(JDSmallGemCount(), before + 3);
    for (size_t i = 0; i < gems.size(); ++i)
        EXPECT_EQ(gems[i]->work->id, colours[i]) << "param " << params[i];
    for (Task* t : gems)
        FreeTask(t);
    stage.StepLogicFrames(1);
    EXPECT_EQ(JDSmallGemCount(), before);
}

} // namespace
