// Player 1 lifts a garden creature in the running city garden (level 39) on the flat test land: the grab
// pressed beside a child takes it up, the child's held routine runs and its skill panel opens; the next
// press puts it down and it lands on the ground again.
#include "collision/landtable.h"
#include "content/pomitestland.h"
#include "garden/gardenprompt.h"
#include "garden/pomiheld.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/skillpanel.h"
#include "modedispatch.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerwork.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// The grab (0x400 with 0x2, the players' lift mask) pressed at frame 400 and again at frame 700.
constexpr uint32_t kLiftPress = 400;
constexpr uint32_t kPutDownPress = 700;
const std::string kPads = "399 0\n4 400\n296 0\n4 400\n";

// The routine name of the trace's creature field.
std::string Routine(const std::string& line) {
    const size_t at = line.find(" pomi=");
    if (at == std::string::npos) return {};
    std::string f = line.substr(at + 1, line.find(' ', at + 1) - at - 1);
    for (int i = 0; i < 2; ++i) {
        const size_t comma = f.find(',');
        if (comma == std::string::npos) return {};
        f = f.substr(comma + 1);
    }
    return f.substr(0, f.find(','));
}

void StepTo(Stage& stage, uint32_t frame) {
    while (stage.Last().frame + 1 < frame)
        stage.StepLogicFrames(1);
}

TEST(PomiPickUpStage, TheGrabBesideAChildLiftsItOpensItsPanelAndPutsItDownAgain) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField, .pads = kPads});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 300 && stage.Last().text.find("garden=4,8,1") == std::string::npos; ++i)
        stage.Step(1);
    ASSERT_NE(stage.Last().text.find("garden=4,8,1"), std::string::npos) << stage.Last().text;
    SetCurrentLandTable(PomiTestLand());
    ASSERT_LT(stage.Last().frame + 40, kLiftPress);
    StepTo(stage, kLiftPress - 30);
    Task* player = GetPlayerTask(0);
    ASSERT_NE(player, nullptr);
    // A content child 4 in front of the player (its heading 0 looks along +x), level with it.
    player->work->angle.y = 0;
    const VECTOR at{player->work->position.x + 4.0f, player->work->position.y, player->work->position.z};
    Task* child = CreatePomi(nullptr, 0, &at, 0x8000);
    ASSERT_NE(child, nullptr);
    for (int32_t p = kParamSleepy; p <= kParamThirsty; ++p)
        al_setparam(child, p, 0);

    StepTo(stage, kLiftPress - 1);
    EXPECT_EQ(al_getplayeraction(), 1) << "the prompt offers to pick it up";

    StepTo(stage, kLiftPress + 40);
    EXPECT_EQ(al_getplayeraction(), 2) << "standing holding it: " << int(player->work->mode);
    ASSERT_NE(GetPlayerWork(0), nullptr);
    EXPECT_EQ(GetPlayerWork(0)->heldObject, child) << stage.Last().text;
    const std::string held = Routine(stage.Last().text);
    EXPECT_EQ(held.rfind("al_bhvheld", 0), 0u) << stage.Last().text;
    ASSERT_NE(al_getstatuspanel(), nullptr) << "the child's panel is open";
    EXPECT_EQ(al_getpanelrecord(al_getstatuspanel())->creature, child);

    StepTo(stage, kPutDownPress + 120);
    EXPECT_EQ(GetPlayerWork(0)->heldObject, nullptr) << stage.Last().text;
    EXPECT_EQ(Routine(stage.Last().text).rfind("al_bhvheld", 0), std::string::npos) << stage.Last().text;
    EXPECT_NEAR(child->work->position.y, player->work->position.y, 1.0f) << "the child is back on the ground";

    // Looking at a point (someone to talk to) gives the fourth prompt.
    child->work->position.z += 30.0f;
    stage.StepLogicFrames(2);
    EXPECT_EQ(al_getplayeraction(), 0);
    const VECTOR point{player->work->position.x, player->work->position.y + 5.0f,
                       player->work->position.z + 10.0f};
    SetPlayerLookAtPoint(0, &point);
    EXPECT_EQ(al_getplayeraction(), 4);
}

} // namespace
