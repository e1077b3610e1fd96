// Level 10's capsule robots: a blast starts a near robot's fuse and throws one a little farther, the
// manager ranks the robots by distance and empties its lists even with none, and a robot wall holds a
// robot walking into it but not one walking away.
#include "angleutil.h"
#include "content/drummet.h"
#include "content/effectsprites.h"
#include "objects/spritepool.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "spritecounter.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetdebris.h"
#include "stages/drummetgacha.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const SpriteAnimEntry* FramesOf(int32_t type) {
    return GetLevelSpritePoolList(kDrummetLevel)[type]->type->frames;
}

using stageharness::Stage;
using stageharness::StageSetup;

VECTOR Floor(float dx, float dz) {
    return {kDrummetLiftAct2.x + dx, kDrummetAct2Floor, kDrummetLiftAct2.z + dz};
}

class Gacha : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(stage_.Ready());
        stage_.Step(220);
        // Player 1 well away from the robots, on the hall's floor.
        Hold();
        parent_ = CreateTask(kTaskFlagTaskWork, 3, [](Task* t) { RunChildTasks(t); });
        ASSERT_NE(parent_, nullptr);
    }
    void TearDown() override {
        if (parent_ != nullptr) FreeTask(parent_);
    }
    static void Hold() {
        const VECTOR p = Floor(-300.0f, 100.0f);
        SetPlayerPosition(0, p.x, p.y, p.z);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            Hold();
            stage_.StepLogicFrames(1);
        }
    }
    Task* Robot(VECTOR at, int32_t type = kGachaDrop, VECTOR velocity = {}) {
        GachaSpawnRecord r{type, at, velocity, 0, kDrummetAct2Floor};
        return SpawnGachaRobot(parent_, &r);
    }
    Stage stage_{StageSetup{.level = kDrummetLevel, .act = 2, .character = 0}};
    Task* parent_ = nullptr;
};

TEST_F(Gacha, ABlastStartsTheFuseWithin20AndThrowsARobotBetween20And30) {
    const struct {
        float away;
        uint8_t mode;
    } cases[] = {{15.0f, kGachaFuse}, {25.0f, kGachaTumble}};
    for (const auto& c : cases) {
        // The blast of a robot that is gone at once, so that nothing but the dome touches the other.
        Task* blast = Robot(Floor(-60.0f, -60.0f));
        ASSERT_NE(blast, nullptr);
        GachaRobotExplode(blast);
        FreeTask(blast);
        Task* near = Robot(Floor(-60.0f + c.away, -60.0f));
        uint8_t seen = 0;
        for (int i = 0; i < 20 && seen == 0; ++i) {
            Steps(1);
            if (near->work->mode == kGachaFuse || near->work->mode == kGachaTumble) seen = near->work->mode;
        }
        EXPECT_EQ(seen, c.mode) << c.away;
        FreeChildTasks(parent_);
        Steps(70); // the dome gone
    }
}

TEST_F(Gacha, TheManagerRanksByDistanceAndEmptiesItsListsEvenWithNoRobot) {
    Steps(2);
    EXPECT_EQ(GetGachaRobotCount(), 0);
    EXPECT_EQ(GetGachaWallCount(), 0);
    const VECTOR p = Floor(-300.0f, 100.0f);
    Task* far = Robot({p.x + 150.0f, p.y, p.z});
    Task* nearest = Robot({p.x + 60.0f, p.y, p.z});
    Task* middle = Robot({p.x, p.y, p.z + 100.0f});
    Steps(3);
    EXPECT_EQ(GetGachaRank(nearest).rank, 0);
    EXPECT_EQ(GetGachaRank(middle).rank, 1);
    EXPECT_EQ(GetGachaRank(far).rank, 2);
    EXPECT_NEAR(GetGachaRank(nearest).distance, 60.0f, 3.0f);
    EXPECT_EQ(GetGachaRobotCount(), 0) << "emptied after use";
}

TEST_F(Gacha, AWallHoldsARobotWalkingIntoItButNotOneWalkingAway) {
    // A wall 20 wide along x at the floor; robots thrown along z across its line.
    Task* wall = CreateTask(kTaskFlagTaskWork, 3, GachaWallExec);
    ASSERT_NE(wall, nullptr);
    wall->work->position = Floor(-60.0f, -60.0f);
    wall->work->scale = {1.0f, 2.0f, 0.0f};
    const struct {
        float vz;
        bool held;
    } cases[] = {{-0.5f, true}, {0.5f, false}};
    for (const auto& c : cases) {
        const VECTOR at = Floor(-60.0f, -60.0f - 0.5f * c.vz);
        Task* robot = Robot(at, kGachaThrow, {0.0f, 0.0f, c.vz});
        Steps(1);
        const bool held = (robot->work->flags & 0x1000) != 0;
        EXPECT_EQ(held, c.held) << c.vz;
        if (c.held) {
            EXPECT_NEAR(robot->work->position.z, Floor(0.0f, -60.0f).z + 1.25f, 1e-3f);
        }
        FreeChildTasks(parent_);
    }
    FreeTask(wall);
}

TEST_F(Gacha, OnlyTheTwoNearestRobotsBeep) {
    // Three robots 20, 23 and 26 from player 1, each held facing it by a robot wall across its way.
    const VECTOR p = Floor(-300.0f, 100.0f);
    const float radii[3] = {20.0f, 23.0f, 26.0f};
    const float turns[3] = {-0.5f, 0.0f, 0.5f};
    Task* robots[3];
    Task* walls[3];
    for (int i = 0; i < 3; ++i) {
        const float sx = std::sin(turns[i]), cz = std::cos(turns[i]);
        walls[i] = CreateTask(kTaskFlagTaskWork, 3, GachaWallExec);
        ASSERT_NE(walls[i], nullptr);
        walls[i]->work->position = {p.x + (radii[i] - 1.25f) * sx, p.y, p.z + (radii[i] - 1.25f) * cz};
        walls[i]->work->angle.y = ToAngle16(turns[i]);
        walls[i]->work->scale = {1.0f, 2.0f, 0.0f};
        const VECTOR at{p.x + radii[i] * sx, p.y, p.z + radii[i] * cz};
        GachaSpawnRecord r{
            kGachaDrop, at, {}, -0x4000 + ToAngle16(std::atan2(p.x - at.x, p.z - at.z)), kDrummetAct2Floor};
        robots[i] = SpawnGachaRobot(parent_, &r);
        ASSERT_NE(robots[i], nullptr);
    }
    bool beeped[3] = {};
    for (int f = 0; f < 90; ++f) {
        Steps(1);
        for (int i = 0; i < 3; ++i)
            beeped[i] = beeped[i] || robots[i]->work->mode == kGachaBeep;
    }
    EXPECT_TRUE(beeped[0]);
    EXPECT_TRUE(beeped[1]);
    EXPECT_FALSE(beeped[2]) << "the third nearest keeps chasing";
    FreeChildTasks(parent_);
    for (Task* w : walls)
        FreeTask(w);
}

TEST_F(Gacha, ABeepingRobotShowsItsBlinkingWarningLight) {
    // One robot 20 from player 1, held facing it by a robot wall, beeps and shows the light meanwhile.
    const VECTOR p = Floor(-300.0f, 100.0f);
    Task* wall = CreateTask(kTaskFlagTaskWork, 3, GachaWallExec);
    ASSERT_NE(wall, nullptr);
    wall->work->position = {p.x, p.y, p.z + 18.75f};
    wall->work->scale = {1.0f, 2.0f, 0.0f};
    const VECTOR at{p.x, p.y, p.z + 20.0f};
    GachaSpawnRecord r{
        kGachaDrop, at, {}, -0x4000 + ToAngle16(std::atan2(p.x - at.x, p.z - at.z)), kDrummetAct2Floor};
    Task* robot = SpawnGachaRobot(parent_, &r);
    ASSERT_NE(robot, nullptr);
    int beeping = 0, lit = 0, litOtherwise = 0;
    SpriteCounter glints(FramesOf(kDrummetLightSprite));
    DrawBackEnd* previous = SetDrawBackEnd(&glints);
    for (int f = 0; f < 90; ++f) {
        Hold();
        stage_.Step(1);
        if (robot->work->mode == kGachaFuse) break;
        const bool beep = robot->work->mode == kGachaBeep;
        beeping += beep ? 1 : 0;
        (beep ? lit : litOtherwise) += glints.Take() > 0 ? 1 : 0;
    }
    SetDrawBackEnd(previous);
    EXPECT_GT(beeping, 10);
    EXPECT_EQ(lit, beeping) << "lit on every beeping frame";
    EXPECT_EQ(litOtherwise, 0);
    FreeChildTasks(parent_);
    FreeTask(wall);
}

} // namespace
