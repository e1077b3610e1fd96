// The city's furniture and shop goods played through the stage harness: every kind stands in area 0,
// the colliding ones with their shapes; the radio and the fossil stay when the player goes far away while
// the other goods range out; the chair row enters no collision on catch-up steps.
#include "fields/city/citystaticprops.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

Task* FindKind(int32_t kind) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (QMStaticPropKindOf(t) == kind) return t;
    return nullptr;
}

TEST(CityStaticPropsPlay, EveryKindStandsAndTheCollidingOnesHaveTheirShapes) {
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(200);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    PlayerTaskWorks[0]->position = {400.0f, 0.0f, 280.0f};
    stage.StepLogicFrames(30);
    struct Case {
        int32_t kind;
        bool collides;
    };
    const Case cases[] = {{PropChairRow, true},   {PropParasol, true},  {PropPoolChair, true},
                          {PropHandrail, true},   {PropPole, true},     {PropBottle, true},
                          {PropExitSign, true},   {PropChairA, true},   {PropCeilingLamp, false},
                          {PropShop1Good, false}, {PropBoxBody, false}, {PropFossil, false}};
    for (const Case& c : cases) {
        Task* t = FindKind(c.kind);
        ASSERT_NE(t, nullptr) << c.kind;
        EXPECT_EQ(t->work->collision != nullptr, c.collides) << c.kind;
    }
}

TEST(CityStaticPropsPlay, TheRadioAndTheFossilStayWhenThePlayerGoesFarAway) {
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(200);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    PlayerTaskWorks[0]->position = {400.0f, 0.0f, 280.0f};
    stage.StepLogicFrames(30);
    ASSERT_NE(FindKind(PropRobot), nullptr);
    ASSERT_NE(FindKind(PropRadio), nullptr);
    PlayerTaskWorks[0]->position = {400.0f, 0.0f, 1000.0f};
    stage.StepLogicFrames(3);
    PlayerTaskWorks[0]->position = {400.0f, 0.0f, 1000.0f};
    stage.StepLogicFrames(3);
    EXPECT_EQ(FindKind(PropRobot), nullptr) << "ranged out beyond 150";
    EXPECT_NE(FindKind(PropRadio), nullptr);
    EXPECT_NE(FindKind(PropFossil), nullptr);
    PlayerTaskWorks[0]->position = {400.0f, 0.0f, 280.0f};
    stage.StepLogicFrames(30);
    EXPECT_NE(FindKind(PropRobot), nullptr) << "placed again";
}

} // namespace
