// The level geometry in the running game: act 0 of the test level, played headless. The dropped toy comes
// to rest on the act's land table; the ground under "TEST LIFT" follows the lift while a player stands by
// it; the statue and the slab stand as scenery, the slab as land.
#include "collision/dynamicland.h"
#include "collision/scenery.h"
#include "collision/shadow.h"
#include "content/testlevel.h"
#include "content/testscenery.h"
#include "player/player.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "stageharness.h"
#include "stageload.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kPlayState = 15;
constexpr uint16_t kTypeMask = 0x0FFF;

int32_t ObjectType(const char* name) {
    const ObjectList* list = GetTestObjectList();
    for (int32_t i = 0; i < list->count; ++i)
        if (std::strcmp(list->entries[i].name, name) == 0) return i;
    return -1;
}

// The live task spawned from the act's first placement of the named type, or null.
Task* Spawned(const char* name) {
    const int32_t type = ObjectType(name);
    const SetStatusTable& t = GetSetStatusTable();
    for (int32_t i = 0; i < t.count; ++i) {
        const SetStatus& s = t.entries[i];
        if (s.entry != nullptr && (s.entry->typeAndClip & kTypeMask) == type) return s.task;
    }
    return nullptr;
}

// Puts player 1 at the point, standing, with its history there too (no sweep from where it was).
void PlacePlayer(VECTOR at) {
    TaskWork* player = PlayerTaskWorks[0];
    player->position = at;
    FillPlayerHistory(0, &player->position, &player->angle);
}

TEST(LandStage, TheToyRestsTheLiftCarriesTheGroundAndTheSceneryStands) {
    stageharness::Stage stage(
        stageharness::StageSetup{.level = kTestLevel, .act = 0, .character = 0, .pads = ""});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 300 && (stage.Last().state != kPlayState || Spawned("TEST LIFT") == nullptr); ++i)
        stage.Step(1);
    ASSERT_EQ(stage.Last().state, kPlayState);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    Task* lift = Spawned("TEST LIFT");
    Task* toy = Spawned("TEST TOY");
    Task* statue = Spawned("TEST STATUE");
    Task* slab = Spawned("TEST SLAB");
    ASSERT_NE(lift, nullptr);
    ASSERT_NE(toy, nullptr);
    ASSERT_NE(statue, nullptr);
    ASSERT_NE(slab, nullptr);

    // Beside the lift (35 from its centre, within its radius + 16), the lift is land and the ground
    // under it is its top, step by step, as it rises.
    const VECTOR base = lift->work->position;
    PlacePlayer({base.x, base.y, base.z + 35.0f});
    float lowest = lift->work->position.y, highest = lowest;
    for (int step = 1; step <= 120; ++step) {
        stage.Step(1);
        const VECTOR top = lift->work->position;
        ASSERT_NE(lift->work->flags & kTaskWorkLandActive, 0) << "step " << step;
        const float ground = GetGroundHeight(top.x, top.y + 10.0f, top.z, nullptr);
        ASSERT_NEAR(ground, top.y, 1e-3f) << "step " << step;
        lowest = std::fmin(lowest, top.y);
        highest = std::fmax(highest, top.y);
    }
    EXPECT_GT(highest - lowest, 5.0f) << "the lift moved";

    // The toy, dropped 30 above its place, lies on the floor and stays there.
    EXPECT_NEAR(toy->work->position.y, 0.0f, 0.5f);
    const float rest = toy->work->position.y;
    stage.Step(10);
    EXPECT_NEAR(toy->work->position.y, rest, 0.01f);

    // Far from every player the lift is no land; the ground under it is the floor.
    PlacePlayer({base.x + 300.0f, base.y, base.z});
    stage.Step(2);
    EXPECT_EQ(lift->work->flags & kTaskWorkLandActive, 0);
    const VECTOR top = lift->work->position;
    EXPECT_NEAR(GetGroundHeight(top.x, top.y + 10.0f, top.z, nullptr), 0.0f, 1e-3f);

    // The statue draws as plain scenery; the slab is land scenery whose top a player beside it finds.
    EXPECT_EQ(statue->exec, DrawSceneryObject);
    EXPECT_TRUE(slab->exec == LandSceneryExec || slab->exec == LandSceneryExecSorted);
    ASSERT_NE(slab->work->user0.p, nullptr) << "a dynamic land node";
    const VECTOR at = slab->work->position;
    PlacePlayer({at.x, at.y, at.z + 30.0f});
    stage.Step(2);
    EXPECT_NE(slab->work->flags & kTaskWorkLandActive, 0);
    EXPECT_NEAR(GetGroundHeight(at.x, at.y + 10.0f, at.z, nullptr), at.y + kTestSlabHalf.y, 1e-3f);
}

} // namespace
