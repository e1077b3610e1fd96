// Character 5 on the test level's course act, played headless through the stage harness: she walks
// back along the diagonal behind the start until the five-ring item box stops her, and a standing
// hammer swing breaks it for its five rings; a standing swing runs its wind-up, strike and recovery and
// leaves her standing.
#include "characters/lirrastate.h"
#include "content/testlevel.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kLirraCoursePlayLirra = 5;
constexpr int kLirraCoursePlayCourseAct = 2;
// Play starts after the title card and the fade; the script waits that long first.
constexpr int kLirraCoursePlayWait = 70;
// The stick held down walks her back toward the camera, along the diagonal of the item boxes; she
// reaches the first box and stands against it well within this.
constexpr int kLirraCoursePlayWalk = 70;
constexpr int kSettle = 40;
constexpr int kSwing = 10;
constexpr int kLirraCoursePlayAfter = 80;

TEST(LirraCourse, AStandingSwingAtTheFiveRingBoxGivesFiveRings) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .act = kLirraCoursePlayCourseAct,
                           .character = kLirraCoursePlayLirra,
                           .pads = std::to_string(kLirraCoursePlayWait) + " 0\n" +
                                   std::to_string(kLirraCoursePlayWalk) + " 0 0 127\n" +
                                   std::to_string(kSettle) + " 0\n" + std::to_string(kSwing) + " 2\n" +
                                   std::to_string(kLirraCoursePlayAfter) + " 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLirraCoursePlayWait + kLirraCoursePlayWalk + kSettle + kSwing + kLirraCoursePlayAfter);
    const auto& trace = stage.Trace();
    const auto& standing = trace[kLirraCoursePlayWait + kLirraCoursePlayWalk + kSettle - 1];
    ASSERT_TRUE(standing.player) << standing.text;
    EXPECT_EQ(standing.character, kLirraCoursePlayLirra);
    EXPECT_GT(standing.pos[0], 15.0f) << "at the box: " << standing.text;
    EXPECT_EQ(standing.rings, 0) << standing.text;
    EXPECT_EQ(stage.Last().rings, standing.rings + 5) << stage.Last().text;
}

TEST(LirraCourse, AStandingSwingEndsStanding) {
    constexpr int kPress = 2;
    constexpr int kLimit = 240;
    Stage stage(StageSetup{.level = kTestLevel,
                           .act = kLirraCoursePlayCourseAct,
                           .character = kLirraCoursePlayLirra,
                           .pads = std::to_string(kLirraCoursePlayWait) + " 0\n" + std::to_string(kPress) +
                                   " 2\n" + std::to_string(kLimit) + " 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLirraCoursePlayWait);
    ASSERT_NE(PlayerTaskWorks[0], nullptr) << stage.Last().text;
    ASSERT_NE(PlayerWorks[0], nullptr);
    std::vector<uint16_t> chain; // the requested animations while swinging; 0 is the chain's end
    int ended = -1;
    for (int i = 0; i < kPress + kLimit && ended < 0; ++i) {
        stage.Step(1);
        const uint8_t mode = PlayerTaskWorks[0]->mode;
        const uint16_t anim = PlayerWorks[0]->anim.reqAnim;
        if (mode == kLirraActSwing && (chain.empty() || chain.back() != anim)) chain.push_back(anim);
        if (!chain.empty() && mode == kLirraActStand) ended = i;
    }
    EXPECT_EQ(chain, (std::vector<uint16_t>{85, 86, 87, 0}));
    EXPECT_GE(ended, 0) << "still swinging: " << stage.Last().text;
}

} // namespace
