// The test level's field emblem, played headless: player 0 put beside it in act 3 touches it, the emblem
// is won in the live save record, and the pick-up effect gives control back once it has shown the count
// and faded.
#include "Advertise/emblems.h"
#include "Advertise/frontend.h"
#include "Advertise/savedata.h"
#include "content/testlevel.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "stageharness.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kPlayState = 15;
constexpr int kEmblemAct = 3;
constexpr int32_t kTestEmblem = kFirstFieldEmblem; // ID 0 on a level outside the hub fields
constexpr float kActOrigin = 2000.0f * kEmblemAct;

bool StepToPlay(Stage& stage) {
    for (int i = 0; i < 600 && stage.Last().state != kPlayState; ++i)
        stage.Step(1);
    return stage.Last().state == kPlayState;
}

TEST(FieldEmblemPlay, TouchingTheEmblemWinsItAndThePickUpGivesControlBack) {
    Stage stage(StageSetup{.level = kTestLevel, .act = kEmblemAct});
    ASSERT_TRUE(stage.Ready());
    SaveData& save = GetSaveData();
    save.emblemBits[kTestEmblem / 8] &= static_cast<uint8_t>(~(1u << kTestEmblem % 8)); // not won yet
    ASSERT_TRUE(StepToPlay(stage)) << stage.Last().text;
    const int32_t before = CountEmblems(save);

    // Beside it, then on it: the touch wins the emblem within a few frames.
    SetPlayerPosition(0, kTestEmblemX + 30.0f, 0.0f, kTestEmblemZ + kActOrigin);
    stage.Step(30);
    EXPECT_EQ(TestSaveEmblemBit(save, kTestEmblem), 0) << "nothing is won from a distance";
    SetPlayerPosition(0, kTestEmblemX, 0.0f, kTestEmblemZ + kActOrigin);
    int won = -1;
    for (int i = 0; i < 30 && won < 0; ++i) {
        stage.Step(1);
        if (TestSaveEmblemBit(save, kTestEmblem) != 0) won = i;
    }
    ASSERT_GE(won, 0) << stage.Last().text;
    EXPECT_EQ(CountEmblems(save), before + 1);

    // The pick-up holds control while it shows the count (46 frames) and fades (50 frames).
    stage.Step(40);
    EXPECT_EQ(IsControlEnabled(), 0);
    int back = -1;
    for (int i = 0; i < 200 && back < 0; ++i) {
        stage.Step(1);
        if (IsControlEnabled() != 0) back = i;
    }
    EXPECT_GE(back, 0) << "control comes back after the fade";
}

} // namespace
