// A bare game for the event actors' tests: heap, task pool and the stage's sprite pools, with draws on;
// Steps runs the exec pass as the logic step does.
#pragma once
#include "content/effectsprites.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "objects/spritepool.h"
#include "task.h"

#include <gtest/gtest.h>

namespace effectfixture {

struct Bare : ::testing::Test {
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        GetGameState() = GameStateWords{};
        host::srand(0);
        CreateSpritePools();
        SetPendingLogicSteps(0);
    }
    void TearDown() override { TaskPoolInit(); }
    static SpritePool* Pool(int32_t order) { return GetCommonSpritePoolDesc(order)->handle; }
    static void Steps(int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            TaskExecAll();
    }
};

} // namespace effectfixture
