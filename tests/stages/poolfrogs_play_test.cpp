// The frogs of the pools of levels 7 to 9 swim about while character 7 stands at the pool's edge: each
// is placed in its pool's water, clear of its surface and its bed, so the sweep that moves it meets
// nothing (headless, through the stage harness).
#include "characters/creatures.h"
#include "content/lumbrio.h"
#include "content/teshvan.h"
#include "content/yorrel.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kPoolfrogsPlayWait = 220; // the title card and the fade
constexpr int32_t kDunmo = 7;

Task* FindFrog() {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == FrogExec) return t;
    return nullptr;
}

struct PoolCase {
    const char* name;
    int32_t level, act;
    VECTOR standAt; // on the ground at the pool's edge, near the frog
};

const PoolCase kPools[] = {
    {"level 7's pool",
     kTeshvanLevel,
     0,
     {kTeshvanPool.x + 30.0f, kTeshvanPool.y + 10.0f, kTeshvanPool.z + 200.0f}},
    {"level 8's lake", kYorrelLevel, 3, kYorrelStartAct3},
    {"level 9's pool",
     9,
     1,
     {kLumbrioLowerStart.x + 200.0f, kLumbrioLowerStart.y + 10.0f, kLumbrioPoolZ1 + 60.0f}},
};

TEST(PoolFrogs, EachPoolsFrogSwimsAboutBesideCharacter7) {
    for (const PoolCase& c : kPools) {
        SCOPED_TRACE(c.name);
        Stage stage(StageSetup{.level = c.level, .act = c.act, .character = kDunmo});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kPoolfrogsPlayWait);
        SetPlayerPosition(0, c.standAt.x, c.standAt.y, c.standAt.z);
        stage.Step(60);
        Task* frog = FindFrog();
        ASSERT_NE(frog, nullptr) << stage.Last().text;
        const VECTOR from = frog->work->position;
        stage.Step(300);
        ASSERT_EQ(FindFrog(), frog) << stage.Last().text;
        EXPECT_GT(std::hypot(frog->work->position.x - from.x, frog->work->position.z - from.z), 5.0f)
            << "it swam from (" << from.x << ", " << from.y << ", " << from.z << ")";
    }
}

} // namespace
