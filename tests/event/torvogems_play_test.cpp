// Torvo's story cutscenes with Kipo and the gems played headless through the game's own start: Kipo's
// meeting at the wreck (StartStoryEvent in the city's area 4), frame by frame to its hand-back, with where
// it leaves Torvo and that Kipo and the gem are gone.
#include "event/event.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kSettle = 250;
constexpr int kLimit = 3000;

TEST(TorvoGemsPlay, KiposMeetingRunsToItsEndAndLeavesTorvoAtTheWreck) {
    Stage stage(StageSetup{.level = 26, .act = 4, .character = 0, .entrance = 1});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kSettle);
    const int before = stage.Last().tasks;
    StartStoryEvent(0x006);
    int frames = 0;
    bool kipo = false;
    VECTOR handBack{};
    int32_t handBackAngle = 0;
    bool handedBack = false;
    while (frames < kLimit && (frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        kipo = kipo || EV_GetCharacter(3) != nullptr;
    }
    if (PlayerTaskWorks[0] != nullptr) {
        handedBack = true;
        handBack = PlayerTaskWorks[0]->position;
        handBackAngle = PlayerTaskWorks[0]->angle.y;
    }
    ASSERT_LT(frames, kLimit) << "the event never ended";
    EXPECT_GT(frames, 1040) << "the beats' waits";
    EXPECT_TRUE(kipo) << "Kipo stood in slot 3";
    stage.Step(60);
    EXPECT_EQ(EV_GetCharacter(3), nullptr);
    EXPECT_LE(stage.Last().tasks, before) << "Kipo, the gem and the fade are gone";
    EXPECT_EQ(EV_CheckSeen(0x006), 1);
    ASSERT_TRUE(handedBack);
    EXPECT_NEAR(handBack.x, -450.67f, 0.5f);
    EXPECT_NEAR(handBack.z, 1901.05f, 0.5f);
    EXPECT_EQ(static_cast<uint16_t>(handBackAngle), static_cast<uint16_t>(0x4000 - 0x9800));
}

} // namespace
