// Rocket launchers and the ride: aiming, the slot table, who can grab the grip, the delay before a jump
// lets go, the ride's own end of the run, the switch launcher's rearming and the launcher going away.
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "content/releaserocketart.h"
#include "host/random.h"
#include "objectfixture.h"
#include "objects/rocketlauncher.h"
#include "objects/rocketride.h"
#include "objects/switches.h"
#include "pad.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The launcher carries no MotionWork, and RideOf relies on that to tell a ride from its launcher.
constexpr uint16_t kLauncherWork = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
// Values of the player's subMode while it takes the grip and once it has been let go.
constexpr int32_t kGrabAction = 20, kLetGo = 24;
constexpr int32_t kMoveInFrames = 5, kGripFrames = 10;
constexpr int32_t kSwitch = 5;

// Follows a rocket from its launcher's opening through the rise, the wait, the grab and the flight
// to the release. A launcher spawned at the origin makes a ride, which takes a slot in a shared
// table; WaitingRide steps until that ride hangs ready, StandAtGrip puts player 0's hand on it,
// and Fly chains these up to take-off. Frame counts in the tests start from the step on which Fly
// returns.
class Rockets : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // The slots, the switches and the pad are globals that outlast a test. Several tests call
        // SetUp again for each case, so everything they change has to be put back here.
        ClearRocketSlots();
        ResetSwitchStates();
        PlayerPads[0] = PadRecord{};
        player_ = MakePlayer(0, 0, {0.0f, 0.0f, 100.0f});
    }
    void TearDown() override {
        PlayerPads[0] = PadRecord{};
        ObjectTest::TearDown();
    }
    static Task* Launcher(TaskFunc exec, VECTOR target, int16_t switchNumber = 0) {
        // The target travels in the params and the switch number in the first angle. With the
        // launcher at the origin, the target is also the direction to aim in.
        return Spawn(exec, {0.0f, 0.0f, 0.0f}, target, {switchNumber, 0, 0}, kLauncherWork);
    }
    // The launcher's ride (the level-3 task with a MotionWork that is not a player).
    static Task* RideOf(const Task* launcher) {
        // Returns the first match, so it is meant for tests with one ride at a time. Passing null
        // excludes nothing and finds any ride left.
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t != launcher && t->motionWork != nullptr && t->work4 != nullptr) return t;
        return nullptr;
    }
    // Steps until the ride hangs waiting for a rider; returns it.
    static Task* WaitingRide(const Task* launcher) {
        // Looks before it steps, so a ride that is already waiting costs no frame. The limit ends
        // the loop if no ride ever gets there.
        for (int32_t i = 0; i < 200; ++i) {
            Task* ride = RideOf(launcher);
            if (ride != nullptr && ride->work->mode == kRocketWaiting) return ride;
            Step();
        }
        return nullptr;
    }
    static VECTOR GripOf(const Task* ride, float frame) {
        VECTOR g;
        // The grip moves with the animation, so its offset depends on the frame, and upright and
        // horizontal rides use different actions. Adding the ride's position gives the point in
        // the world.
        RocketGripPoint(ride->work, GetRocketAction((ride->work->userByte & RocketUpright) != 0), frame, &g);
        return VECTOR{ride->work->position.x + g.x, ride->work->position.y + g.y,
                      ride->work->position.z + g.z};
    }
    // Player 0 on the ground with its hand (2.8 ahead, 5 up at angle 0) at the grip moved by delta.
    void StandAtGrip(VECTOR grip, VECTOR delta, bool grounded = true) {
        // Works back from hand to feet: for a grip 8 up, the player stands at 3. The delta then
        // shifts the hand off the grip by the same amount.
        player_->position = {grip.x - 2.8f + delta.x, grip.y - 5.0f + delta.y, grip.z + delta.z};
        player_->angle = {0, 0, 0};
        if (grounded)
            player_->flags |= kTaskWorkOnGround;
        else
            player_->flags &= static_cast<uint16_t>(~kTaskWorkGroundMask);
    }
    // Grabs the waiting ride and steps to its take-off.
    Task* Fly(const Task* launcher, float frame) {
        Task* ride = WaitingRide(launcher);
        // A helper that returns a value can't use ASSERT, so a missing ride is reported here and
        // callers check for null themselves.
        EXPECT_NE(ride, nullptr);
        if (ride == nullptr) return nullptr;
        StandAtGrip(GripOf(ride, frame), {0.0f, 0.0f, 0.0f});
        Step();
        EXPECT_EQ(ride->work->mode, kRocketMovingIn);
        Step(kMoveInFrames + 1); // five moves, then the grip animation starts
        EXPECT_EQ(ride->work->mode, kRocketGripping);
        // Stops on the first frame that is no longer gripping, so no flight frame is used up
        // unnoticed.
        for (int32_t i = 0; i < kGripFrames + 1 && ride->work->mode == kRocketGripping; ++i)
            Step();
        EXPECT_EQ(ride->work->mode, kRocketFlying);
        return ride;
    }
    static void PressJump() {
        // Cleared again by hand, so the press lasts one step and later steps don't see another.
        PlayerPads[0].pressed = 0x2;
        Step();
        PlayerPads[0].pressed = 0;
    }
    TaskWork* player_ = nullptr;
};

TEST_F(Rockets, DirectionsGiveYawAndPitch) {
    struct Case {
        VECTOR v;
        int32_t yaw, pitch;
    };
    // A quarter turn is 0x4000, so 45 degrees up gives a pitch of 0x2000. Yaw is positive towards
    // -z. Straight down has no heading, and yaw is then 0.
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, 0, 0},      {{0.0f, 0.0f, -1.0f}, 0x4000, 0},  {{0.0f, 0.0f, 1.0f}, -0x4000, 0},
        {{1.0f, 1.0f, 0.0f}, 0, 0x2000}, {{0.0f, -1.0f, 0.0f}, 0, -0x4000},
    };
    for (const Case& c : cases) {
        // Most expected angles are 0, so the starting values are something else, to show that both
        // outputs are written.
        int32_t yaw = 99, pitch = 99;
        VectorToYawPitch(&c.v, &yaw, &pitch);
        EXPECT_NEAR(yaw, c.yaw, 1) << c.v.x << " " << c.v.y << " " << c.v.z;
        EXPECT_NEAR(pitch, c.pitch, 1) << c.v.x << " " << c.v.y << " " << c.v.z;
    }
}

TEST_F(Rockets, TheSlotTableHoldsTenRides) {
    // One more than the table holds, to try the full case. Slots are given out from the lowest,
    // and the ride's subMode keeps its slot number.
    TaskWork rides[kRocketSlotCount + 1] = {};
    for (int32_t i = 0; i < kRocketSlotCount; ++i) {
        EXPECT_EQ(RegisterRocketSlot(&rides[i]), 1);
        EXPECT_EQ(rides[i].subMode, i);
    }
    rides[kRocketSlotCount].subMode = 77;
    EXPECT_EQ(RegisterRocketSlot(&rides[kRocketSlotCount]), 0);
    EXPECT_EQ(rides[kRocketSlotCount].subMode, 77) << "a ride without a slot keeps its byte";
    // The rides are locals, so the table must let go of them before the test returns.
    ClearRocketSlots();
    for (int32_t i = 0; i < kRocketSlotCount; ++i)
        EXPECT_EQ(GetRocketSlot(i), nullptr);
}

TEST_F(Rockets, APlainLauncherAimsLaunchesAtOnceAndEntersItsRide) {
    Task* launcher = Launcher(RocketLauncherHExec, {0.0f, 100.0f, -100.0f});
    // One step does it all: with no switch to wait for, the launcher aims, starts to open, queues
    // its sound and makes the ride.
    Step();
    EXPECT_EQ(launcher->work->mode, kLauncherOpening);
    EXPECT_EQ(launcher->work->angle.y, 0x4000) << "towards -z";
    EXPECT_TRUE(SoundQueued(744));
    Task* ride = RideOf(launcher);
    ASSERT_NE(ride, nullptr);
    EXPECT_EQ(GetRocketSlot(0), ride->work);
    EXPECT_EQ(ride->work->angle.y, 0x4000);
    // The target is 100 up and 100 away, which is 45 degrees.
    EXPECT_NEAR(ride->work->angle.z, 0x2000, 1) << "pitched up at the target";
    ASSERT_EQ(WaitingRide(launcher), ride);
    EXPECT_NEAR(GripOf(ride, 0.0f).y, 8.0f, 1e-3f) << "the grip ends 8 above the launcher";
    FreeTask(ride);
    EXPECT_EQ(GetRocketSlot(0), nullptr) << "the ride leaves its slot";
}

TEST_F(Rockets, OnlyAGroundedPlayerWithItsHandAtTheGripGrabs) {
    struct Case {
        VECTOR delta;
        bool grounded, grabs;
    };
    // The hand may be up to about 2 above or below the grip and about 5.5 away along x; each limit
    // is tried from both sides. A player in the air can't grab even with its hand exactly on the
    // grip.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, true, true},  {{0.0f, 1.9f, 0.0f}, true, true},
        {{0.0f, -1.9f, 0.0f}, true, true}, {{5.4f, 0.0f, 0.0f}, true, true},
        {{0.0f, 2.1f, 0.0f}, true, false}, {{0.0f, -2.1f, 0.0f}, true, false},
        {{5.6f, 0.0f, 0.0f}, true, false}, {{0.0f, 0.0f, 0.0f}, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Task* launcher = Launcher(RocketLauncherHExec, {100.0f, 0.0f, 0.0f});
        Task* ride = WaitingRide(launcher);
        ASSERT_NE(ride, nullptr);
        StandAtGrip(GripOf(ride, 0.0f), c.delta, c.grounded);
        Step();
        EXPECT_EQ(ride->work->mode == kRocketMovingIn, c.grabs)
            << c.delta.x << " " << c.delta.y << " " << c.grounded;
        // The player goes into the grab action on the same step as the ride starts to move it in.
        EXPECT_EQ(player_->subMode == kGrabAction, c.grabs);
        TearDown();
    }
}

TEST_F(Rockets, AJumpLetsGoOnlyAfterTheFirstFramesOfTheFlight) {
    struct Case {
        TaskFunc exec;
        int32_t held; // flight frames in which a jump does nothing
    };
    for (const Case& c : {Case{RocketLauncherHExec, 10}, Case{RocketLauncherVExec, 15}}) {
        SetUp();
        Task* launcher = Launcher(c.exec, {1000.0f, 0.0f, 0.0f});
        // The upright grip is reached at animation frame 2, the horizontal one at frame 0.
        Task* ride = Fly(launcher, c.exec == RocketLauncherVExec ? 2.0f : 0.0f);
        ASSERT_NE(ride, nullptr);
        EXPECT_NE(launcher->work->mode, kLauncherOpening);
        // The take-off step inside Fly is the first held frame. For 10 held frames, 8 steps bring
        // the flight to frame 9, the first press falls on frame 10 and does nothing, and the
        // second, on frame 11, lets go.
        Step(c.held - 2);
        PressJump(); // the last held frame
        EXPECT_EQ(ride->work->mode, kRocketFlying) << c.held;
        // Read before the second press, while the player still hangs on the rocket.
        const float y = player_->position.y;
        PressJump();
        EXPECT_EQ(ride->work->mode, kRocketReleased) << c.held;
        EXPECT_EQ(player_->subMode, kLetGo);
        if (c.exec == RocketLauncherVExec) {
            EXPECT_GT(y, 8.0f) << "the rider was carried up";
        }
        TearDown();
    }
}

TEST_F(Rockets, TheRideLetsGoAtTheEndOfItsRun) {
    // Horizontal: once it is farther from its start than the launcher from the target (100).
    Task* launcher = Launcher(RocketLauncherHExec, {100.0f, 0.0f, 0.0f});
    Task* ride = Fly(launcher, 0.0f);
    ASSERT_NE(ride, nullptr);
    const float startX = ride->work->position.x;
    int32_t frames = 0;
    while (ride->work->mode == kRocketFlying && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(ride->work->mode, kRocketReleased);
    EXPECT_GT(ride->work->position.x - startX, 100.0f);
    EXPECT_LT(ride->work->position.x - startX, 126.0f) << "at most two moves past it";
    // Then it blinks away, gone 60 frames later; the launcher has closed and sent up the next rocket.
    Step(61);
    const Task* next = RideOf(launcher);
    ASSERT_NE(next, nullptr);
    // The next ride is either still coming up or already waiting; this relies on the modes before
    // kRocketWaiting having lower values.
    EXPECT_LE(next->work->mode, kRocketWaiting);
    EXPECT_EQ(launcher->work->mode, kLauncherOpening);
    // Upright: 300 above the target height.
    SetUp();
    launcher = Launcher(RocketLauncherVExec, {0.0f, 50.0f, 0.0f});
    ride = Fly(launcher, 2.0f);
    ASSERT_NE(ride, nullptr);
    frames = 0;
    while (ride->work->mode == kRocketFlying && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(ride->work->mode, kRocketReleased);
    // The target height of 50 plus 300 gives 350; the upper limit allows for the last moves past
    // it.
    EXPECT_GT(ride->work->position.y, 350.0f);
    EXPECT_LT(ride->work->position.y, 376.0f);
}

TEST_F(Rockets, TheRocketCameraStaysUntilTheRiderComesDownBelowTheTarget) {
    // The camera setting is global too, so a mode left by another test could hide when this ride
    // takes over.
    CameraResetSetting();
    Task* launcher = Launcher(RocketLauncherVExec, {0.0f, 50.0f, 0.0f});
    Task* ride = Fly(launcher, 2.0f);
    ASSERT_NE(ride, nullptr);
    // StandAtGrip left the ground flag set, and the test has to show a rider in the air.
    player_->flags &= static_cast<uint16_t>(~kTaskWorkGroundMask); // carried off the ground
    Step(14);
    EXPECT_NE(Camera.setting.mode, CameraFuncBehindToPoint);
    Step();
    EXPECT_EQ(Camera.setting.mode, CameraFuncBehindToPoint) << "from the 15th frame";
    EXPECT_EQ(Camera.objectParam.target.y, 50.0f);
    for (int32_t i = 0; i < 100 && ride->work->mode == kRocketFlying; ++i)
        Step();
    ASSERT_EQ(ride->work->mode, kRocketReleased);
    ASSERT_GT(player_->position.y, 50.0f);
    Step(40); // the rocket has blinked away; the rider, still above the target, keeps the camera
    EXPECT_EQ(ride->work->mode, kRocketEnding);
    EXPECT_EQ(Camera.setting.mode, CameraFuncBehindToPoint);
    // Just under the target's height of 50, which is what the camera has been waiting for.
    player_->position.y = 49.0f;
    Step();
    EXPECT_NE(Camera.setting.mode, CameraFuncBehindToPoint);
    // The task has been told to free itself on its next run, so its memory can still be read here.
    EXPECT_EQ(ride->exec, FreeTask) << "the ride ends with it";
}

TEST_F(Rockets, ASwitchLauncherWaitsForItsSwitchAndSetsItOffAfterClosing) {
    // The number passed is 0x15, yet switch 5 is the one that starts it: the 0x10 is not part of
    // the switch number. The launcher takes the value out of its angle, which reads 0 afterwards.
    Task* launcher = Launcher(RocketLauncherHSExec, {200.0f, 0.0f, 0.0f}, 0x10 | kSwitch);
    Step(5);
    EXPECT_EQ(launcher->work->mode, kLauncherReady);
    EXPECT_EQ(launcher->work->angle.x, 0);
    EXPECT_EQ(RideOf(launcher), nullptr);
    SetSwitchState(kSwitch, 1);
    Step();
    EXPECT_EQ(launcher->work->mode, kLauncherOpening);
    ASSERT_NE(Fly(launcher, 0.0f), nullptr);
    EXPECT_EQ(launcher->work->mode, kLauncherClosing);
    // The switch stays on all through the closing and goes off as the launcher becomes ready. Were
    // it still on then, the launcher would open again at once, as it did above.
    EXPECT_EQ(GetSwitchState(kSwitch), 1);
    for (int32_t i = 0; i < 100 && launcher->work->mode == kLauncherClosing; ++i)
        Step();
    EXPECT_EQ(launcher->work->mode, kLauncherReady);
    EXPECT_EQ(GetSwitchState(kSwitch), 0);
    EXPECT_EQ(GetRocketLauncherFrame(launcher), 0.0f);
}

TEST_F(Rockets, TheSameRideTwiceEndsInTheSameState) {
    struct Snapshot {
        VECTOR rider, rocket;
        int32_t mode;
    };
    auto run = [this]() {
        SetUp();
        // The same seed for both runs, so any random draws along the way come out alike.
        host::srand(7);
        Task* launcher = Launcher(RocketLauncherHExec, {150.0f, 30.0f, -40.0f});
        Task* ride = Fly(launcher, 0.0f);
        Snapshot s{};
        // Without a ride the snapshot is all zeros. Two such snapshots would compare equal, so the
        // check on the rider's x at the end makes sure a flight really took place.
        if (ride == nullptr) return s;
        Step(12);
        s = Snapshot{player_->position, ride->work->position, ride->work->mode};
        TearDown();
        return s;
    };
    const Snapshot a = run();
    const Snapshot b = run();
    // Compared byte for byte, not within a tolerance: the two runs must agree to the last bit.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    EXPECT_GT(a.rider.x, 10.0f) << "carried";
}

TEST_F(Rockets, TheRideEndsWithItsLauncher) {
    Task* launcher = Launcher(RocketLauncherHExec, {100.0f, 0.0f, 0.0f});
    ASSERT_NE(WaitingRide(launcher), nullptr);
    FreeTask(launcher);
    Step(2);
    // The launcher is already freed, so its pointer is not used for the search; null looks for any
    // ride at all.
    EXPECT_EQ(RideOf(nullptr), nullptr);
}

} // namespace
