// Character 5 on the test level's course act, played headless through the stage harness: a hiding object
// stands on the walk back from the start, where a stage's placement would put one; she walks into it,
// climbs in with the attack button and is hidden, and the jump button takes her out again, the object
// standing once more ahead of her.
#include "characters/lirra.h"
#include "content/testlevel.h"
#include "player/lirrasupport.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kLirraHidePlayLirra = 5;
constexpr int kCourseAct = 2;
// Play starts after the title card and the fade; the script waits that long first.
constexpr int kLirraHidePlayWait = 70;
// The stick held down walks her back toward the camera, along the diagonal (+1, 0, +1).
constexpr int kWalk = 40;
constexpr int kLirraHidePlayPress = 10;
// Climbing in plays its two animations, about 90 frames.
constexpr int kClimbIn = 150;
constexpr int kClimbOut = 60;
constexpr float kAhead = 12.0f;

// The live hiding objects (their list holds nothing else on this act) and the nearest to p.
int CountHidingObjects(const VECTOR& p, float* nearest) {
    int n = 0;
    *nearest = 1e9f;
    for (Task* t = FirstTaskOfLevel(6); t != nullptr; t = t->next) {
        if (t->exec != LirraCarryObjectExec || t->work == nullptr) continue;
        ++n;
        *nearest = std::fmin(*nearest, std::hypot(t->work->position.x - p.x, t->work->position.z - p.z));
    }
    return n;
}

TEST(LirraHide, SheClimbsIntoAHidingObjectAndOutLeavingItAheadOfHer) {
    const std::string walk = " 0 0 127\n";
    Stage stage(StageSetup{.level = kTestLevel,
                           .act = kCourseAct,
                           .character = kLirraHidePlayLirra,
                           .pads = std::to_string(kLirraHidePlayWait) + " 0\n" + std::to_string(kWalk) +
                                   walk + std::to_string(kLirraHidePlayPress) + " 2 0 127\n" +
                                   std::to_string(kClimbIn) + " 0\n" + std::to_string(kLirraHidePlayPress) +
                                   " 4\n" + std::to_string(kClimbOut) + " 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLirraHidePlayWait);
    ASSERT_NE(PlayerTaskWorks[0], nullptr) << stage.Last().text;
    const VECTOR start = PlayerTaskWorks[0]->position;
    const float d = kAhead / std::sqrt(2.0f);
    const VECTOR at{start.x + d, start.y, start.z + d};
    ASSERT_EQ(CreateLirraCarryObject(&at), 1);
    float nearest = 0.0f;

    stage.Step(kWalk + kLirraHidePlayPress + kClimbIn);
    EXPECT_EQ(GetLirraStateByte(0), 1) << "hidden: " << stage.Last().text;
    EXPECT_EQ(CountHidingObjects(at, &nearest), 0) << "she is inside it";

    stage.Step(kLirraHidePlayPress + kClimbOut);
    EXPECT_EQ(GetLirraStateByte(0), 0) << stage.Last().text;
    ASSERT_EQ(CountHidingObjects(at, &nearest), 1);
    const VECTOR& p = PlayerTaskWorks[0]->position;
    float fromHer = 0.0f;
    CountHidingObjects(p, &fromHer);
    EXPECT_NEAR(fromHer, 7.5f, 0.5f) << "ahead of her";
    EXPECT_LT(nearest, 4.0f) << "about where it stood";
}

} // namespace
