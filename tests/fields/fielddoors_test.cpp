// The hub fields' scene changes walked to from each area's start (Torvo, straight at the volume through
// the camera, the way a player steers): each takes him to the area its placement names.
#include "gamestate.h"
#include "lib3d/types.h"
#include "stageharness.h"
#include "steer.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kIntroFrames = 250;
constexpr int kWalkFrames = 2400;

TEST(FieldDoors, EachSceneChangeLeadsWhereItsPlacementSays) {
    struct Case {
        int level, act;
        VECTOR volume;
        int toLevel, toAct;
    };
    const Case cases[] = {
        {26, 0, {164.0f, 0.0f, 171.0f}, 26, 3},    {26, 1, {-300.0f, 0.0f, 1200.0f}, 26, 0},
        {26, 2, {397.0f, -55.0f, 1100.0f}, 26, 1}, {26, 3, {200.0f, 0.0f, 1300.0f}, 26, 4},
        {26, 3, {-150.0f, 0.0f, 1400.0f}, 1, 0},   {26, 4, {-500.0f, 0.0f, 1800.0f}, 26, 5},
        {26, 5, {700.0f, 50.0f, 1650.0f}, 26, 2},  {32, 1, {-60.0f, 0.0f, -60.0f}, 32, 2},
        {33, 0, {-40.0f, 213.0f, 1169.0f}, 33, 1}, // the cave by entrance 0
        {33, 1, {45.0f, 7.0f, -11.0f}, 33, 2},     {34, 0, {-42.4f, 10.0f, 1357.6f}, 34, 1},
        {34, 1, {0.0f, -71.0f, 700.0f}, 34, 0}, // past the villagers by the shore
    };
    for (const Case& c : cases) {
        Stage stage(StageSetup{.level = c.level, .act = c.act, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kIntroFrames);
        const bool left = stageharness::SteerUntil(stage, c.volume, kWalkFrames, [&] {
            return GetGameState().level != c.level || GetGameState().act != c.act;
        });
        ASSERT_TRUE(left) << c.level << "." << c.act << " never left: " << stage.Last().text;
        EXPECT_EQ(GetGameState().level, c.toLevel) << c.level << "." << c.act;
        EXPECT_EQ(GetGameState().act, c.toAct) << c.level << "." << c.act;
    }
}

} // namespace
