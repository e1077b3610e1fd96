// The launch lift and its flying robot: the lift's launch, the knock-back of a touching player, the dive
// that never lines up and the pods' blast.
#include "enemies/aclift.h"

#include "../objects/objectfixture.h"
#include "enemies/enemy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Steps a lift task frame by frame and finds its robot among the lift's children and the pods
// among the robot's children, telling them apart by exec function. Place runs the load step, after
// which the task must be running AcLiftExec; the robot is looked up after at least one more step.
// Two tests let the lift open and raise the robot by itself. The two dive tests use EnterDive to
// overwrite the robot's mode and counter, then set its height and the player's place.
constexpr VECTOR kLiftAt = {0.0f, 0.0f, 100.0f};

class AcLift : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Floor(0.0f);
        player_ = MakePlayer(0, 0, {kLiftAt.x + 200.0f, 0.0f, kLiftAt.z}); // within 1000
    }
    Task* Place() {
        Task* t = Spawn(AcLiftLoad, kLiftAt, {0.0f, 0.0f, 1.0f}); // a right loop
        Step();
        EXPECT_EQ(t->exec, AcLiftExec);
        return t;
    }
    static Task* Robot(Task* lift) {
        for (Task* c = lift->child; c != nullptr; c = c->next)
            if (c->exec == AcRobotExec) return c;
        return nullptr;
    }
    // Counts by mode as well as by exec, so a pod that is freed or changes mode drops out of the
    // count. The tests use this to see that nothing was fired and when a burst has ended.
    static int Pods(Task* robot, uint8_t mode) {
        int n = 0;
        for (Task* c = robot->child; c != nullptr; c = c->next)
            if (c->exec == AcPodExec && c->work->mode == mode) ++n;
        return n;
    }
    // The last frame of a right loop: the next step dives (the pods, set up on the robot's first step,
    // wait for it).
    static void EnterDive(Task* robot) {
        Step();
        robot->work->mode = kAcRobotLoopRightMode;
        robot->work->userWord = 252;
    }
    TaskWork* player_ = nullptr;
};

TEST_F(AcLift, ItOpensRaisesTheRobotAndLaunchesIt) {
    Task* lift = Place();
    Step();
    Task* robot = Robot(lift);
    ASSERT_NE(robot, nullptr) << "a robot is aboard";
    EXPECT_EQ(lift->work->mode, kAcLiftOpenMode);
    int frames = 0;
    // The limit of 400 frames ends the loop if the robot never lifts off, and the mode check after
    // it then fails.
    while (robot->work->mode == kAcRobotRideMode && frames++ < 400)
        Step();
    EXPECT_EQ(robot->work->mode, kAcRobotLiftOffMode);
    EXPECT_EQ(lift->work->mode, kAcLiftLaunchMode);
    EXPECT_NEAR(robot->work->position.y, kLiftAt.y + 19.0f, 0.5f) << "on the raised platform";
    for (int i = 0; i < 400 && lift->work->mode != kAcLiftWaitMode; ++i)
        Step();
    EXPECT_EQ(lift->work->mode, kAcLiftWaitMode) << "lowered and closed";
    EXPECT_EQ(Robot(lift), robot) << "no second robot while the first flies";
}

TEST_F(AcLift, APlayerTouchingTheRidingRobotIsThrownBack) {
    Task* lift = Place();
    Step(150); // the doors open, the platform rises
    Task* robot = Robot(lift);
    ASSERT_NE(robot, nullptr);
    ASSERT_EQ(robot->work->mode, kAcRobotRideMode);
    player_->position = {robot->work->position.x + 14.0f, robot->work->position.y,
                         robot->work->position.z + 3.0f};
    bool knocked = false;
    // The contact may take more than one frame to be answered. The loop stops on the frame where
    // the timer reads 60, so the speeds below are read right after the throw.
    for (int i = 0; i < 3 && !knocked; ++i) {
        Step();
        knocked = players_[0].noInputTimer == 60;
    }
    ASSERT_TRUE(knocked) << "60 frames without control";
    EXPECT_NEAR(players_[0].localSpeed.x, 3.5f, 1e-5f);
    EXPECT_NEAR(players_[0].localSpeed.y, 1.8f, 1e-5f);
    const VECTOR& v = PlayerMotionWorks[0]->speed;
    // Dot product of the player's horizontal speed with the line from robot to player. With the
    // offset of 14 and 3, a speed of 2 along x would give 28; a positive result means the throw
    // leads away.
    const float away = v.x * (player_->position.x - robot->work->position.x) +
                       v.z * (player_->position.z - robot->work->position.z);
    EXPECT_GT(away, 0.0f) << "thrown away from the robot";
    EXPECT_GT(v.y, 0.0f);
    EXPECT_EQ(robot->work->mode, kAcRobotRideMode) << "the touch did not hurt the robot";
}

TEST_F(AcLift, ADiveThatNeverLinesUpTurnsAwayBelowHomePlus150AndFiresNothing) {
    Task* lift = Place();
    Step();
    Task* robot = Robot(lift);
    ASSERT_NE(robot, nullptr);
    EnemyWork* ew = GetEnemyWork(robot);
    EnterDive(robot);
    // Starts above the height of home plus 150 at which the dive must be broken off, so the robot
    // has to come down through it.
    robot->work->position.y = ew->home.y + 180.0f;
    lift->work->flags &= static_cast<uint16_t>(~0x100);
    int frames = 0;
    // The body must run before the mode is tested: EnterDive leaves the robot in the loop mode,
    // and only the first step here brings it into the dive.
    do {
        // Player 0 always behind it.
        const float h = static_cast<float>(robot->work->angle.y) * 6.2831853f / 65536.0f;
        // A full turn is 65536 and forward is (cos h, -sin h), so the signs here are the reverse
        // of that. At angle 0 the player stands at x - 150, at 0x4000 at z + 150. The place is
        // worked out anew before each step because the robot moves and turns.
        player_->position = {robot->work->position.x - 150.0f * std::cos(h), 0.0f,
                             robot->work->position.z + 150.0f * std::sin(h)};
        Step();
        if (frames == 0) {
            EXPECT_EQ(robot->work->mode, kAcRobotDiveMode);
        }
    } while (robot->work->mode == kAcRobotDiveMode && frames++ < 2000);
    ASSERT_EQ(robot->work->mode, kAcRobotRollAwayMode);
    EXPECT_LT(robot->work->position.y, ew->home.y + 150.0f);
    EXPECT_FALSE(robot->work->flags & AcRobotAttack);
    Step(60);
    EXPECT_EQ(Pods(robot, kAcPodFlyMode) + Pods(robot, kAcPodBurstMode), 0) << "no pod fired";
    // Both pods are still in their launch mode, which shows that they exist and were not merely
    // missing from the count above.
    EXPECT_EQ(Pods(robot, kAcPodLaunchMode), 2);
}

TEST_F(AcLift, APodsBlastGrowsToRadius50In45FramesAndThePodEndsAbout21FramesLater) {
    Task* lift = Place();
    Step();
    Task* robot = Robot(lift);
    ASSERT_NE(robot, nullptr);
    EnemyWork* ew = GetEnemyWork(robot);
    EnterDive(robot);
    robot->work->position.y = ew->home.y + 200.0f;
    // Angle 0 faces along +x, so a player 150 further along x is straight ahead.
    robot->work->angle.y = 0;
    player_->position = {robot->work->position.x + 150.0f, 0.0f, robot->work->position.z}; // ahead
    for (int i = 0; i < 60 && !(robot->work->flags & AcRobotAttack); ++i)
        Step();
    ASSERT_TRUE(robot->work->flags & AcRobotAttack) << "lined up, it fires";
    Task* pod = nullptr;
    for (int i = 0; i < 300 && pod == nullptr; ++i) {
        Step();
        for (Task* c = robot->child; c != nullptr; c = c->next)
            if (c->exec == AcPodExec && c->work->mode == kAcPodBurstMode) pod = c;
    }
    ASSERT_NE(pod, nullptr) << "a pod burst";
    int grow = 0;
    // The first float holds the blast's radius. Counting starts after the frame in which the burst
    // was first seen.
    while (GetEnemyWork(pod)->floats0[0] < 50.0f && grow < 100) {
        Step();
        ++grow;
    }
    EXPECT_EQ(grow, 45);
    EXPECT_EQ(pod->work->collision->shapes[1].a, 50.0f) << "the blast sphere grew with it";
    int fade = 0;
    // A burst pod passes through the gone mode before it ends, so both modes are counted. The pod
    // pointer is not used here, since the task may already be freed.
    while (Pods(robot, kAcPodBurstMode) + Pods(robot, kAcPodGoneMode) > 0 && fade < 100) {
        Step();
        ++fade;
    }
    EXPECT_GE(fade, 20);
    EXPECT_LE(fade, 23);
}

} // namespace
