// The hub fields' scene changes walked to from each area's start (Torvo, steered through the camera the
// way a player steers): straight at the volume, or up the ramp to the raised ground it stands on; each
// takes him to the place its placement names.
#include "gamestate.h"
#include "lib3d/types.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kIntroFrames = 250;
constexpr int kLegFrames = 2400;
constexpr int kLastLegFrames = 300; // on at the volume until the level change is under way
constexpr float kReached = 12.0f;

TEST(FieldDoors, EachSceneChangeLeadsWhereItsPlacementSays) {
    struct Case {
        int level, act;
        std::vector<VECTOR> way; // the points walked to in turn, the volume last
        int toLevel, toAct;
    };
    const Case cases[] = {
        {26, 0, {{164.0f, 0.0f, 171.0f}}, 26, 3},
        {26, 1, {{-300.0f, 0.0f, 1200.0f}}, 26, 0},
        {26, 2, {{397.0f, -55.0f, 1100.0f}}, 26, 1},
        {26, 3, {{200.0f, 0.0f, 1300.0f}}, 26, 4},
        {26, 3, {{-150.0f, 0.0f, 1400.0f}}, 1, 0},
        {26, 4, {{-500.0f, 0.0f, 1800.0f}}, 26, 5},
        {26, 5, {{700.0f, 50.0f, 1650.0f}}, 26, 2},
        // The deck's raised volumes, by the ramps from the ground below them.
        {29, 0, {{-55.0f, 570.0f, 1576.0f}, {-55.0f, 733.0f, 1169.0f}, {0.0f, 733.0f, 1120.0f}}, 29, 4},
        {29, 1, {{0.0f, 569.0f, 970.0f}, {0.0f, 748.0f, 522.0f}, {0.0f, 748.0f, 305.0f}}, 6, 0},
        // (South of the door of kind 2 east of entrance 0, shut while the elevator panel is in state 0.)
        {29,
         5,
         {{40.0f, 10.0f, 0.0f}, {612.0f, -66.0f, 4.0f}, {422.0f, 10.0f, 4.0f}, {302.0f, 10.0f, -85.0f}},
         6,
         0},
        {32, 1, {{-60.0f, 0.0f, -60.0f}}, 32, 2},
        {33, 0, {{-40.0f, 213.0f, 1169.0f}}, 33, 1}, // the cave by entrance 0
        {33, 1, {{45.0f, 7.0f, -11.0f}}, 33, 2},
        {33, 1, {{-1267.0f, -401.0f, -878.0f}, {-1267.0f, 27.0f, 192.0f}, {-1237.0f, 27.0f, 312.0f}}, 33, 0},
        {34, 0, {{-42.4f, 10.0f, 1357.6f}}, 34, 1},
        {34, 1, {{0.0f, -71.0f, 700.0f}}, 34, 0}, // past the villagers by the shore
    };
    for (const Case& c : cases) {
        Stage stage(StageSetup{.level = c.level, .act = c.act, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kIntroFrames);
        bool left = false;
        const auto gone = [&] { return GetGameState().level != c.level || GetGameState().act != c.act; };
        for (const VECTOR& to : c.way) {
            stageharness::SteerUntil(stage, to, kLegFrames, [&] {
                const TaskWork* p = PlayerTaskWorks[0];
                left = gone();
                return left ||
                       (p != nullptr && std::hypot(p->position.x - to.x, p->position.z - to.z) < kReached);
            });
            if (left) break;
        }
        for (int i = 0; i < kLastLegFrames && !left; ++i) {
            stageharness::SteerFrame(stage, c.way.back());
            left = gone();
        }
        ASSERT_TRUE(left) << c.level << "." << c.act << " never left: " << stage.Last().text;
        EXPECT_EQ(GetGameState().level, c.toLevel) << c.level << "." << c.act;
        EXPECT_EQ(GetGameState().act, c.toAct) << c.level << "." << c.act;
    }
}

} // namespace
