// The hub fields' scene changes walked to from each area's start (Torvo, steered through the camera the
// way a player steers): straight at the volume, or up the ramp to the raised ground it stands on; each
// takes him to the place its placement names. And three of the city's plain doors (the park's two sliding
// doors and area 2's swing door), walked through: each opens for him and lets him by (he ends past its
// plane), and he stays in the area.
#include "bossharness.h"
#include "fields/city/cityshopdoors.h"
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
constexpr float kBeyondDoor = 8.0f; // past a door's plane by this much, he has gone through it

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

// The task of the door with the exec nearest the point, or null.
Task* DoorNear(void (*exec)(Task*), const VECTOR& at) {
    Task* best = nullptr;
    float bestD = 1e9f;
    for (int level = 0; level < 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next) {
            if (t->exec != exec || t->work == nullptr) continue;
            const float d = std::hypot(t->work->position.x - at.x, t->work->position.z - at.z);
            if (d < bestD) bestD = d, best = t;
        }
    return best;
}

TEST(FieldDoors, TheParksSlidingDoorsAndTheSwingDoorOpenForHimAndLetHimThrough) {
    struct Case {
        int area;
        void (*exec)(Task*);
        VECTOR door, across; // the door's place, and the way through it
        uint8_t shut;        // its mode while shut
    };
    const Case cases[] = {
        {3, SlidingDoorExec, {0.0f, 0.0f, 1100.0f}, {0.0f, 0.0f, 1.0f}, kSlideClosed},
        {3, SlidingDoorExec, {60.0f, 0.0f, 1150.0f}, {0.0f, 0.0f, 1.0f}, kSlideClosed},
        // The swing door of area 2, opened by his touch; its leaf stands across the x axis.
        {2, SwingDoorExec, {450.0f, -55.0f, 994.0f}, {1.0f, 0.0f, 0.0f}, kSwingClosed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "area " << c.area << " across " << c.across.x << "," << c.across.z);
        Stage stage(StageSetup{.level = 26, .act = c.area, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kIntroFrames);
        Task* door = DoorNear(c.exec, c.door);
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->work->mode, c.shut) << door->work->position.x << "," << door->work->position.z;
        const VECTOR from{c.door.x - 30.0f * c.across.x, c.door.y + 2.0f, c.door.z - 30.0f * c.across.z};
        const VECTOR to{c.door.x + 30.0f * c.across.x, c.door.y, c.door.z + 30.0f * c.across.z};
        ASSERT_TRUE(bossharness::PlacePlayer1(from));
        stage.Step(10);
        bool opened = false;
        const bool through = stageharness::SteerUntil(stage, to, 400, [&] {
            opened = opened || door->work->mode != c.shut;
            const TaskWork* p = PlayerTaskWorks[0];
            return p != nullptr &&
                   (p->position.x - c.door.x) * c.across.x + (p->position.z - c.door.z) * c.across.z >
                       kBeyondDoor;
        });
        EXPECT_TRUE(opened) << stage.Last().text;
        EXPECT_TRUE(through) << stage.Last().text << " door mode " << int(door->work->mode) << " at "
                             << door->work->position.x << "," << door->work->position.z << " rot "
                             << door->work->angle.y;
        EXPECT_EQ(GetGameState().level, 26);
        EXPECT_EQ(GetGameState().act, c.area);
    }
}

} // namespace
