// The police hover robot: the chase range, the hit and the way back to the alert.
#include "enemies/police.h"

#include "../objects/objectfixture.h"
#include "enemies/enemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Places one robot at a fixed home and steers it by moving player 0, checking the mode and target
// it picks after each Step. Moving the player near wakes it, and moving the player far off lets it
// give up and fly home. The tests that need a chase first step until the mode changes, with a cap
// on the frames, and assert the mode before going on.
constexpr VECTOR kHome = {-200.0f, 0.0f, 100.0f};

class Police : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Floor(0.0f);
        // 450 from home along z.
        player_ = MakePlayer(0, 0, {-200.0f, 0.0f, -350.0f}); // out of its notice
    }
    Task* Place() {
        Task* t = Spawn(PoliceLoad, kHome); // chase range 0
        Step();
        EXPECT_EQ(t->exec, PoliceExec);
        return t;
    }
    // Measured on the ground plane, so the hovering does not count.
    static float HomeDistance(const Task* t) {
        return std::hypot(t->work->position.x - kHome.x, t->work->position.z - kHome.z);
    }
    TaskWork* player_ = nullptr;
};

TEST_F(Police, WithChaseRange0ItChasesOnlyWithin300OfHomeThenFliesBack) {
    Task* t = Place();
    Step(60);
    EXPECT_EQ(t->work->mode, kPoliceModeIdle);
    EXPECT_NEAR(t->work->position.y, 0.0f, 12.0f) << "it hovers over the road";
    // Player 0 keeps 120 ahead of it along +x.
    bool chased = false, turned = false;
    float farthest = 0.0f;
    for (int frames = 0; frames < 400; ++frames) {
        player_->position = {t->work->position.x + 120.0f, 0.0f, kHome.z};
        // Taken before the Step, because the target checked afterwards was chosen from where the
        // robot stood then.
        const float before = HomeDistance(t);
        Step();
        const EnemyWork* ew = GetEnemyWork(t);
        chased = chased || t->work->mode == kPoliceModeChase;
        farthest = std::max(farthest, before);
        if (t->work->mode != kPoliceModeChase) continue;
        // Distances from 290 up to 300 are left unchecked, so only clear cases on the near side
        // are judged.
        if (before >= 300.0f) {
            turned = true;
            EXPECT_EQ(ew->target.x, kHome.x) << "beyond 300 it makes for home";
            EXPECT_EQ(ew->target.z, kHome.z);
        } else if (before < 290.0f) {
            EXPECT_EQ(ew->target.x, player_->position.x) << "within range it chases";
        }
    }
    EXPECT_TRUE(chased);
    EXPECT_TRUE(turned);
    EXPECT_GT(farthest, 300.0f);
    player_->position = {-200.0f, 0.0f, -350.0f};
    Step(400);
    EXPECT_EQ(t->work->mode, kPoliceModeIdle);
    EXPECT_LT(HomeDistance(t), 30.0f) << "back home";
}

TEST_F(Police, HitWhileChasingItDrifts12FramesThenExplodes) {
    Task* t = Place();
    player_->position = {kHome.x + 150.0f, 0.0f, kHome.z};
    for (int i = 0; i < 200 && t->work->mode != kPoliceModeChase; ++i)
        Step();
    ASSERT_EQ(t->work->mode, kPoliceModeChase);
    Step(20);
    // The player leaves before the hit, so the drift and the explosion are seen without it nearby.
    player_->position = {-200.0f, 0.0f, -350.0f};
    // The hit is made by setting the flag by hand; no attacking shape is needed.
    t->work->flags |= CollisionWorkDamaged;
    const VECTOR at = t->work->position;
    Step(); // the hit
    int hit = 0;
    // The mode is already kPoliceModeHit on entry and each pass counts a frame before stepping, so
    // 12 passes mean 12 frames in that mode. The cap of 40 ends the loop if the mode never
    // changes.
    while (t->work->mode == kPoliceModeHit && hit < 40) {
        ++hit;
        Step();
    }
    EXPECT_EQ(hit, 12) << "twelve frames of drifting";
    EXPECT_EQ(t->work->mode, kPoliceModeDestroyed);
    EXPECT_GT(std::hypot(t->work->position.x - at.x, t->work->position.z - at.z), 1.0f) << "it drifted on";
    Step();
    EXPECT_EQ(CountTasksWithExec(PoliceExec), 0) << "exploded and gone";
}

TEST_F(Police, ReturningItSeesThePlayerWithin200AndGoesStraightToTheAlert) {
    Task* t = Place();
    player_->position = {kHome.x + 150.0f, 0.0f, kHome.z};
    for (int i = 0; i < 200 && t->work->mode != kPoliceModeChase; ++i)
        Step();
    ASSERT_EQ(t->work->mode, kPoliceModeChase);
    player_->position = {-200.0f, 0.0f, -350.0f};
    for (int i = 0; i < 400 && t->work->mode != kPoliceModeReturn; ++i)
        Step();
    ASSERT_EQ(t->work->mode, kPoliceModeReturn);
    // Placed from the robot's present position, not from home: 150 is inside the 200 at which it
    // sees the player. A single Step must then be enough, with no idle mode in between.
    player_->position = {t->work->position.x + 150.0f, 0.0f, t->work->position.z};
    Step();
    EXPECT_EQ(t->work->mode, kPoliceModeAlert);
}

} // namespace
