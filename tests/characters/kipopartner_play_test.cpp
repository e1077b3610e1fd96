// Kipo follows Torvo as the partner on the test level once the partner is unlocked (story flag 72),
// played headless through the stage harness: Torvo runs under the stick and Kipo, played by the partner
// controller, runs after him.
#include "content/testlevel.h"
#include "gamestate.h"
#include "player/kipopartner.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kKipopartnerPlayWait = 220; // the title card and the fade
constexpr int kRun = 120;

TEST(KipoPartnerPlay, KipoRunsAfterTorvo) {
    const std::string pads =
        std::to_string(kKipopartnerPlayWait) + " 0\n" + std::to_string(kRun) + " 0 127 0\n60 0\n";
    Stage stage(StageSetup{.level = kTestLevel, .act = 2, .character = 0, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    SetEventFlag(72);
    stage.Step(kKipopartnerPlayWait);
    ASSERT_NE(GetKipoPartnerTask(), nullptr);
    ASSERT_NE(PlayerTaskWorks[1], nullptr);
    EXPECT_EQ(CharacterIdOf(PlayerTaskWorks[1]), 2);
    const VECTOR kipoStart = PlayerTaskWorks[1]->position;
    stage.Step(kRun + 60);
    const VECTOR& torvo = PlayerTaskWorks[0]->position;
    const VECTOR& kipo = PlayerTaskWorks[1]->position;
    EXPECT_GT(torvo.x - stage.Trace()[kKipopartnerPlayWait - 1].pos[0], 60.0f) << stage.Last().text;
    EXPECT_GT(std::fabs(kipo.x - kipoStart.x) + std::fabs(kipo.z - kipoStart.z), 40.0f) << "Kipo moved";
    EXPECT_LT(PointDistance(&torvo, &kipo), 50.0f) << "and caught up";
    EXPECT_EQ(GetKipoPartnerTask()->work->mode, kPartnerFollow);
}

} // namespace
