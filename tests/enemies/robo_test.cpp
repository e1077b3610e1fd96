// The hovering robot and its drone: noticing a player, the drone giving up, the ram and the drone going
// with its robot.
#include "enemies/robo.h"

#include "../objects/objectfixture.h"
#include "enemies/enemy.h"
#include "pad.h"
#include "player/playerinput.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every live task running the routine, children included.
int CountLive(TaskFunc exec) {
    int n = 0;
    // A lambda can't name itself, so it receives itself as an argument. The loop goes through
    // siblings and the recursion through children, which is how the drones hanging under their
    // robots are found.
    auto walk = [&](auto&& self, Task* t) -> void {
        for (; t != nullptr; t = t->next) {
            if (t->exec == exec) ++n;
            self(self, t->child);
        }
    };
    for (int level : {0, 1, 2, 3, 4, 5, 6, 8})
        walk(walk, FirstTaskOfLevel(level));
    return n;
}

// The player starts about 282 from where Place puts the robot, well outside the 150 at which a
// noise wakes it. Each test then brings him near when it needs him.
class Robo : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Floor(0.0f);
        player_ = MakePlayer(0, 0, {0.0f, 0.0f, 380.0f});
        players_[0].params = PhysicsParamsTable[0];
    }
    void TearDown() override {
        // The pads are global, so a button still held when a test ends early would carry over into
        // the next one.
        PlayerPads[0] = PadRecord{};
        ObjectTest::TearDown();
    }
    // A robot facing +x (where the floor's probes answer all round): dozing (param x >= 0) or patrolling.
    Task* Place(bool dozing) {
        Task* t = Spawn(RoboLoad, {30.0f, 0.0f, 100.0f}, {dozing ? 1.0f : -1.0f, 0.0f, 0.0f});
        Step();
        EXPECT_EQ(t->exec, RoboExec);
        return t;
    }
    static Task* Drone(Task* robot) {
        // The drone hangs in its robot's child list, so a scan of the level's own list wouldn't
        // meet it.
        for (Task* c = robot->child; c != nullptr; c = c->next)
            if (c->exec == RoboDroneExec) return c;
        return nullptr;
    }
    TaskWork* player_ = nullptr;
};

TEST_F(Robo, ADozingRobotWakesOnANoiseWithin150) {
    struct Case {
        float distance, speed;
        bool jump, wakes;
    };
    // The first and third cases differ only in the jump, which shows that the button press alone
    // is noise enough. The last makes the same jump at 160 and has to leave the robot asleep.
    for (const Case c : {Case{100.0f, 0.4f, false, false}, Case{100.0f, 3.0f, false, true},
                         Case{100.0f, 0.4f, true, true}, Case{160.0f, 0.4f, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.distance << " " << c.speed << " " << c.jump);
        Task* t = Place(true);
        player_->position = {30.0f + c.distance, 0.0f, 100.0f};
        players_[0].localSpeed = {c.speed, 0.0f, 0.0f};
        Step(100);
        if (c.jump) {
            EXPECT_EQ(t->work->mode, kRoboDoze) << "walking slowly it sleeps on";
            // The button counts as pressed for exactly one step. The check just before proves that
            // the slow walk hadn't already woken the robot.
            PlayerPads[0].pressed = kPadJumpButton;
            Step();
            PlayerPads[0].pressed = 0;
        }
        EXPECT_EQ(t->work->mode != kRoboDoze, c.wakes);
        FreeTask(t);
        // The player goes back out of range before the next robot is placed, so that its first
        // frame can't already notice him.
        player_->position = {0.0f, 0.0f, 380.0f};
    }
}

TEST_F(Robo, ItHoversOverTheGroundItWasPlacedOn) {
    Task* t = Place(true);
    // The robot was placed at y 0, on the floor itself, so a height between 15 and 30 after 600
    // frames comes from its own hovering.
    Step(600);
    EXPECT_EQ(t->work->mode, kRoboDoze);
    EXPECT_GT(t->work->position.y, 15.0f);
    EXPECT_LT(t->work->position.y, 30.0f) << "it neither falls nor drifts away";
}

TEST_F(Robo, ADroneThatTouchesNobodyGivesUpAfter300FramesAndDocksAgain) {
    Task* t = Place(false);
    player_->position = {130.0f, 25.0f, 100.0f}; // ahead, along its heading
    int frames = 0;
    while (t->work->mode != kRoboWaitDrone && frames++ < 200)
        Step();
    ASSERT_EQ(t->work->mode, kRoboWaitDrone) << "it saw the player ahead";
    EXPECT_FALSE(t->work->flags & RoboDroneDocked) << "the drone launches";
    // The launch needed the player in view. He is now lifted to y 120 so that the drone can't
    // touch him and its hunt has to run out.
    player_->position = {130.0f, 120.0f, 100.0f}; // out of the drone's reach
    Task* drone = Drone(t);
    ASSERT_NE(drone, nullptr);
    int hunting = 0;
    for (int i = 0; i < 600 && drone->work->mode != kDroneSpin; ++i) {
        Step();
        // The mode is read after each step, so the step that ends the hunt isn't counted and the
        // total is the hunt's full 300 frames.
        if (drone->work->mode == kDroneHunt) ++hunting;
    }
    EXPECT_EQ(drone->work->mode, kDroneSpin);
    EXPECT_EQ(hunting, 300);
    EXPECT_FALSE(drone->work->flags & kDroneCaught);
    EXPECT_TRUE(t->work->flags & RoboDroneDone);
    // The drone raises the done flag in the step in which it starts to spin, and the robot answers
    // it one step later.
    Step();
    EXPECT_EQ(t->work->mode, kRoboShake) << "the robot goes to fetch it";
    bool fetched = false;
    for (int i = 0; i < 3000 && !(t->work->flags & RoboDroneDocked); ++i) {
        Step();
        fetched = fetched || t->work->mode == kRoboFetch;
    }
    EXPECT_TRUE(fetched);
    EXPECT_TRUE(t->work->flags & RoboDroneDocked) << "the drone docked again";
    EXPECT_EQ(drone->work->mode, kDroneDocked);
    // The robot needs one more step after docking to return to its normal mode and clear the done
    // flag, which makes it ready for another launch.
    Step();
    EXPECT_TRUE(t->work->mode == kRoboDoze || t->work->mode == kRoboPatrol);
    EXPECT_FALSE(t->work->flags & RoboDroneDone);
}

TEST_F(Robo, APlayerWithin60OfTheWaitingRobotIsRammedAndTheRamEndsInWaiting) {
    Task* t = Place(false);
    player_->position = {130.0f, 25.0f, 100.0f};
    for (int i = 0; i < 200 && t->work->mode != kRoboWaitDrone; ++i)
        Step();
    ASSERT_EQ(t->work->mode, kRoboWaitDrone);
    // The player is put 20 away, inside the 60 that sets off the ram.
    player_->position = {t->work->position.x + 20.0f, t->work->position.y, t->work->position.z};
    Step();
    EXPECT_EQ(t->work->mode, kRoboRam);
    bool shapeOn = false, knocked = false;
    for (int i = 0; i < 120 && t->work->mode == kRoboRam; ++i) {
        shapeOn = shapeOn || !(t->work->collision->shapes[1].flags & ShapeDisabled);
        // A timer of exactly 60 marks the moment of the throw. The knocked flag keeps this block
        // from running twice.
        if (players_[0].noInputTimer == 60 && !knocked) {
            knocked = true;
            EXPECT_NEAR(players_[0].localSpeed.x, 3.5f, 1e-5f);
            EXPECT_NEAR(players_[0].localSpeed.y, 1.8f, 1e-5f);
            // The player is moved 200 away, past the ram distance; left close by, he would set off
            // another ram and the robot wouldn't be found waiting.
            player_->position = {t->work->position.x + 200.0f, t->work->position.y, t->work->position.z};
        }
        Step();
    }
    EXPECT_TRUE(shapeOn) << "the ram shape was on";
    EXPECT_TRUE(knocked) << "the ram threw the player back";
    EXPECT_EQ(t->work->mode, kRoboWaitDrone) << "back to waiting";
    EXPECT_TRUE(t->work->collision->shapes[1].flags & ShapeDisabled);
    EXPECT_FALSE(t->work->flags & (RoboRamming | RoboBlending));
}

TEST_F(Robo, KillingTheRobotRemovesItsDrone) {
    Task* t = Place(false);
    player_->position = {130.0f, 25.0f, 100.0f};
    for (int i = 0; i < 200 && t->work->mode != kRoboWaitDrone; ++i)
        Step();
    // These steps give the drone time to get clear of its dock, so that the robot dies while the
    // drone is really out.
    Step(30);
    ASSERT_NE(Drone(t), nullptr);
    EXPECT_NE(Drone(t)->work->mode, kDroneDocked) << "the drone is out";
    player_->position = {0.0f, 0.0f, 380.0f};
    ASSERT_EQ(CountLive(RoboDroneExec), 1);
    // The damage bit is set by hand, as if an attack had landed.
    t->work->flags |= CollisionWorkDamaged;
    Step(3);
    EXPECT_EQ(CountLive(RoboExec), 0);
    // The count covers the top lists as well as the children, so a drone that had outlived its
    // robot would be found in either place.
    EXPECT_EQ(CountLive(RoboDroneExec), 0) << "the drone went with it";
    EXPECT_EQ(CountLive(BeamRingExec) + CountLive(BeamRingSmallExec), 0);
}

} // namespace
