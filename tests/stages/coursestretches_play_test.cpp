// Stretches of the courses of levels 2 to 4 played headless through the stage harness, steered from point
// to point as a player steers: level 2's spur past the valley's bend over the long breaking bridge and
// the target bridge, level 3's pond (down its slope into the water, over the deep part's bed among its
// dwellers and back out), and level 4's tower run from the roof down the face to the street and the act
// change. Each run meets its stretch's objects live, takes rings on the way, loses no life and ends where the
// stretch ends.
#include "characters/creatures.h"
#include "characters/fish.h"
#include "content/pompell.h"
#include "content/rastovin.h"
#include "content/thimbray.h"
#include "enemies/bubbles.h"
#include "enemies/spinna.h"
#include "enemies/strider.h"
#include "enemies/urchin.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/thimbraybridges.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kCoursestretchesPlayWait = 220; // the title card and the fade
constexpr int kFramesPerPoint = 2500;         // the tower's fall takes about 1700
constexpr float kReach = 20.0f;

bool Live(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return true;
    return false;
}

// The break stage of the breaking bridge laid at x, or -1 when none is live there.
int32_t BridgeStageAt(TaskFunc exec, float x) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec && std::fabs(t->work->position.x - x) < 1.0f) return GetBridgeBreakStage(t);
    return -1;
}

float PlayerY() {
    return PlayerTaskWorks[0] != nullptr ? PlayerTaskWorks[0]->position.y : 0.0f;
}

struct Moment {
    const char* what;
    std::function<bool()> holds; // must hold on some frame of the run
};

struct Stretch {
    const char* name;
    int32_t level, act, character;
    bool setDown; // player 0 is set down at `from` after the title card (else: the act's start)
    VECTOR from;
    std::vector<VECTOR> way; // steered to in turn, each reached within kReach along the ground
    std::vector<Moment> moments;
    int32_t rings;  // at least this many taken
    int32_t endAct; // the act the run ends in (it ends as soon as the act changes)
    float endY;     // player 0's height at the end, when the act stays
};

const VECTOR kBend = kThimbrayValleyBend;
const float kBank = kThimbrayValleyBend.y - kThimbraySpurBankDrop;
const float kLongBridgeX = kThimbrayLongGapX - kThimbrayBridgeOverlap;
const float kPondMiddle = (kPompellPondX0 + kPompellPondX1) * 0.5f;

const Stretch kStretches[] = {
    {"level 2's spur",
     kThimbrayLevel,
     0,
     0,
     true,
     kBend,
     {{kThimbrayLongGapX - 60.0f, kBend.y, kBend.z},
      {kThimbrayTargetGapX - 60.0f, kBank, kBend.z},
      {kThimbraySpurEndX - 30.0f, kBank, kBend.z}},
     {{"the long bridge breaks under the run",
       [] {
           const float x = PlayerTaskWorks[0] != nullptr ? PlayerTaskWorks[0]->position.x : 0.0f;
           return x > kThimbrayLongGapX && BridgeStageAt(BreakingBridgeExec, kLongBridgeX) > 0;
       }},
      {"on its slopes below the deck, over the gap",
       [] {
           const float x = PlayerTaskWorks[0] != nullptr ? PlayerTaskWorks[0]->position.x : 0.0f;
           return x > kThimbrayLongGapX + 120.0f && x < kThimbrayLongGapX + 290.0f &&
                  PlayerY() < kBend.y - 10.0f && PlayerY() > kBank - 5.0f;
       }},
      {"over the target bridge's gap, on its deck, the target whole",
       [] {
           const float x = PlayerTaskWorks[0] != nullptr ? PlayerTaskWorks[0]->position.x : 0.0f;
           return x > kThimbrayTargetGapX + 10.0f && x < kThimbrayTargetGapX + 90.0f &&
                  PlayerY() > kBank - 20.0f &&
                  BridgeStageAt(TargetBridgeExec, kThimbrayTargetGapX - kThimbrayBridgeOverlap) == 0;
       }}},
     8,
     0,
     kBank},
    {"level 3's pond",
     kPompellLevel,
     1,
     7,
     false,
     {},
     {{-400.0f, 0.0f, -130.0f},
      {kPondMiddle, 0.0f, kPompellPondZ0 + 20.0f},
      {kPondMiddle, 0.0f, kPompellPondDeepFrom - 20.0f},
      {kPondMiddle, 0.0f, kPompellPondDeepFrom + 100.0f},
      {kPondMiddle, 0.0f, kPompellPondZ0 - 60.0f}},
     {{"on the bed of the deep part",
       [] {
           return PlayerTaskWorks[0] != nullptr &&
                  PlayerTaskWorks[0]->position.z > kPompellPondDeepFrom + 60.0f &&
                  PlayerY() < kPompellPondBed + 1.0f;
       }},
      {"the strider, the fishing spots and the frog",
       [] {
           return Live(WaterStriderExec) && Live(FishGeneratorExec) && Live(FishGeneratorExecB) &&
                  Live(FrogExec);
       }},
      {"the breathing bubble and the bubble field",
       [] { return Live(BreathingBubbleExec) && Live(BubbleFieldExec); }}},
     2,
     1,
     0.0f},
    {"level 4's tower run",
     kRastovinLevel,
     1,
     0,
     false,
     {},
     {{1000.0f, 0.0f, 0.0f}},
     {{"the roof's urchin", [] { return PlayerY() > 0.0f && Live(UniAExec); }},
      {"the street's urchins and drone",
       [] { return PlayerY() < kRastovinStreetHeight + 100.0f && Live(UniBExec) && Live(SpinnaBExec); }}},
     8,
     2,
     0.0f},
};

TEST(CourseStretchesPlay, EachStretchIsMetAndLeftAsAPlayerRunsIt) {
    for (const Stretch& s : kStretches) {
        SCOPED_TRACE(s.name);
        Stage stage(StageSetup{.level = s.level, .act = s.act, .character = s.character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kCoursestretchesPlayWait);
        ASSERT_EQ(stage.Last().act, s.act);
        if (s.setDown) {
            SetPlayerPosition(0, s.from.x, s.from.y, s.from.z);
            stage.Step(2);
        }
        const int32_t lives = stage.Last().lives;
        std::vector<bool> held(s.moments.size(), false);
        auto frameDone = [&] {
            for (size_t i = 0; i < s.moments.size(); ++i)
                held[i] = held[i] || s.moments[i].holds();
            return false;
        };
        for (const VECTOR& to : s.way) {
            const bool reached = stageharness::SteerUntil(stage, to, kFramesPerPoint, [&] {
                frameDone();
                const auto& f = stage.Last();
                return f.act != s.act || std::hypot(f.pos[0] - to.x, f.pos[2] - to.z) < kReach;
            });
            if (stage.Last().act != s.act) break;
            EXPECT_TRUE(reached) << "(" << to.x << ", " << to.z << "): " << stage.Last().text;
        }
        for (size_t i = 0; i < s.moments.size(); ++i)
            EXPECT_TRUE(held[i]) << s.moments[i].what << ": " << stage.Last().text;
        const auto& last = stage.Last();
        EXPECT_EQ(last.act, s.endAct) << last.text;
        EXPECT_EQ(last.lives, lives) << last.text;
        EXPECT_GE(last.rings, s.rings) << last.text;
        if (s.endAct == s.act) {
            EXPECT_NEAR(last.pos[1], s.endY, 3.0f) << last.text;
        }
    }
}

} // namespace
