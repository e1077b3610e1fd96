// Character 5 on the test level, played headless through the stage harness: her stand-in player comes
// up with her texture lists, her effect list and the pursuing robot's list loaded in full, so the
// draws with them are not skipped.
#include "content/modules.h"
#include "content/testlevel.h"
#include "lib3d/drawstate.h"
#include "render/texlist.h"
#include "stageharness.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

TEST(LirraPlay, HerListsAndThePursuersListLoadInFull) {
    Stage stage(StageSetup{.level = kTestLevel, .character = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    ASSERT_TRUE(stage.Last().player) << stage.Last().text;
    EXPECT_EQ(stage.Last().character, 5);
    EXPECT_EQ(TexListNotReady(GetCharacterTexList(5)), 0) << "her body list";
    const TEXLIST* effects = GetLinkedTexList("LIRRA_EFF");
    ASSERT_EQ(effects->nbTexture, 4u);
    EXPECT_EQ(TexListNotReady(effects), 0) << "her effect list";
    const TEXLIST* robot = GetLinkedTexList("KLONKET");
    ASSERT_EQ(robot->nbTexture, 29u);
    EXPECT_EQ(TexListNotReady(robot), 0) << "the pursuer's list";
}

} // namespace
