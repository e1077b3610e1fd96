// Mission play on the test level, headless, in top-level mode 10: player 0 starts on mission 1's card,
// which starts the mission with its banner and text; once the text is closed, holding the stick forward
// gives player 0 back to the stick while the mission's targets are out.
#include "Advertise/mission.h"
#include "Advertise/missionlayout.h"
#include "Advertise/savedata.h"
#include "content/testlevel.h"
#include "setmanager.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kMissionMode = 10;
constexpr int32_t kMissionplayPlayState = 15;

TEST(MissionPlay, TheStartCardStartsMissionOneAndPlayGoesOnAfterItsText) {
    std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
    // Wait on the card through the banner and the text's hold, close it, then run.
    Stage stage(StageSetup{
        .level = kTestLevel, .act = 0, .mode = kMissionMode, .pads = "420 0\n4 4\n30 0\n600 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    bool started = false, textShown = false;
    for (int32_t i = 0; i < 420; ++i) {
        stage.Step(1);
        if (MissionProgressBytes[0] == (kMissionRunning | kMissionCardFound)) started = true;
        if (GetMissionTextState() == MissionTextHold) textShown = true;
    }
    ASSERT_TRUE(started) << stage.Last().text;
    ASSERT_TRUE(textShown) << stage.Last().text;
    EXPECT_EQ(stage.Last().mode, kMissionMode);
    EXPECT_GT(GetMissionSetCount(), 0);

    // Held until the text is closed: then the stick moves player 0 again, the card is gone and the
    // mission's balloons are out.
    const float heldX = stage.Last().pos[0], heldZ = stage.Last().pos[2];
    stage.Step(40);
    EXPECT_EQ(GetMissionTextState(), MissionTextClosed);
    stage.Step(120);
    const float moved = (stage.Last().pos[0] - heldX) * (stage.Last().pos[0] - heldX) +
                        (stage.Last().pos[2] - heldZ) * (stage.Last().pos[2] - heldZ);
    EXPECT_GT(moved, 100.0f) << stage.Last().text;
    EXPECT_EQ(stage.Last().state, kMissionplayPlayState);
    int32_t live = 0;
    for (int32_t i = 0; i < GetMissionSetCount(); ++i)
        if (GetMissionSetStatus(i)->task != nullptr) ++live;
    EXPECT_GE(live, 3) << "the balloons and the goal spawn anywhere while mission 1 runs";
    EXPECT_EQ(GetMissionSetStatus(0)->task, nullptr) << "the card is gone";
    EXPECT_EQ(MissionProgressBytes[0], kMissionRunning | kMissionCardFound);
}

} // namespace
