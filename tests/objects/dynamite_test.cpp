// Dynamite: what sets a charge off, its explosion and the answer by ID, and the list's limit.
#include "enemies/enemy.h"
#include "objectfixture.h"
#include "objects/dynamite.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int32_t kExplosionFrames = 30;

class Dynamite : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ResetDynamiteList();
        attacker_ = MakePlayer(0, 0, {0.0f, 0.0f, 500.0f});
        GetCollisionShape(attacker_, 0)->damage = 0xE3;
    }
    static Task* Charge(float id, VECTOR at) {
        Task* t =
            Spawn(InitDynamite, at, {id, 0.0f, 0.0f}, {0, 0, 0}, kTaskFlagTaskWork | kTaskFlagMotionWork);
        Step(); // the loader's frame
        return t;
    }
    // The attacking player touches the charge for one step and steps away; the charge reads the hit on
    // its next step.
    void Hit(const Task* charge) {
        attacker_->position = charge->work->position;
        Step();
        attacker_->position = {0.0f, 0.0f, 500.0f};
        Step();
    }
    TaskWork* attacker_ = nullptr;
};

TEST_F(Dynamite, AnAttackSetsItOffAndItBurnsOutIn30Frames) {
    Task* charge = Charge(1.0f, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(charge->child, nullptr) << "the marker";
    ASSERT_NE(GetEnemyWork(charge), nullptr);
    Step(5);
    EXPECT_EQ(charge->work->mode, kDynamiteArmed) << "no attack, no change";
    Hit(charge);
    EXPECT_EQ(charge->work->mode, kDynamiteExploding);
    EXPECT_NE(charge->work->flags & kDynamiteGoneOff, 0);
    EXPECT_NE(GetEnemyWork(charge)->flags & EnemyFlagHit, 0);
    EXPECT_EQ(charge->child, nullptr) << "the marker goes";
    Step(kExplosionFrames - 1);
    EXPECT_EQ(charge->work->mode, kDynamiteExploding);
    Step();
    EXPECT_EQ(charge->work->mode, kDynamiteSpent);
    Step(100);
    EXPECT_EQ(charge->work->mode, kDynamiteSpent) << "it stays until the stage ends";
}

TEST_F(Dynamite, AnIdAnswersOnlyOnceEveryChargeOfItHasGoneOff) {
    Task* a = Charge(3.0f, {0.0f, 0.0f, 0.0f});
    Task* b = Charge(3.9f, {100.0f, 0.0f, 0.0f}); // truncated to 3
    Task* other = Charge(4.0f, {-100.0f, 0.0f, 0.0f});
    EXPECT_EQ(CheckDynamiteExploded(7), 0) << "no charge has it";
    EXPECT_EQ(CheckDynamiteExploded(3), 0);
    Hit(a);
    EXPECT_EQ(CheckDynamiteExploded(3), 0);
    Hit(b);
    EXPECT_EQ(CheckDynamiteExploded(3), 1);
    EXPECT_EQ(CheckDynamiteExploded(4), 0);
    Hit(other);
    EXPECT_EQ(CheckDynamiteExploded(4), 1);
    ResetDynamiteList();
    EXPECT_EQ(CheckDynamiteExploded(3), 0) << "an emptied list knows no charge";
}

TEST_F(Dynamite, AChargeBeyondTheListExplodesButIsNotCounted) {
    std::vector<Task*> charges;
    for (int32_t i = 0; i < kDynamiteListSize; ++i)
        charges.push_back(Charge(1.0f, {-300.0f + 8.0f * static_cast<float>(i % 70), 0.0f, -300.0f}));
    Task* extra = Charge(2.0f, {0.0f, 0.0f, 200.0f});
    Hit(extra);
    EXPECT_EQ(extra->work->mode, kDynamiteExploding);
    EXPECT_EQ(CheckDynamiteExploded(2), 0);
    // A freed charge leaves the list: the others of its ID decide.
    FreeTask(charges[0]);
    EXPECT_EQ(CheckDynamiteExploded(1), 0);
}

} // namespace
