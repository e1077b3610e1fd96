// The sprite pool in play: the stage start sets up the stock and the common pools, and the game's logic
// step runs a sprite spawned during play through to its end.
#include "content/testlevel.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "stageharness.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// The title card and the fade from black come before play.
constexpr int kFramesToPlay = 200;

TEST(SpriteStage, TheLogicStepRunsASpriteSpawnedInPlayToItsEnd) {
    Stage stage(StageSetup{.level = kTestLevel});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kFramesToPlay);
    EXPECT_EQ(GetSpritePoolCount(), 12u);
    const uint32_t free = GetFreeSpriteTaskCount();
    const VECTOR at{0, 20, 60}, up{0, 0.2f, 0};
    SpriteTask* smoke = CreateSmoke(&at, &up, 2.0f);
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(GetFreeSpriteTaskCount(), free - 1);
    stage.Step(5);
    EXPECT_GT(smoke->position.y, at.y);
    stage.Step(120);
    EXPECT_EQ(smoke->exec, nullptr);
    EXPECT_EQ(GetFreeSpriteTaskCount(), free);
}

} // namespace
