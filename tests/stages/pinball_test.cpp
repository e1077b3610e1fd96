// The first table's flippers, camera and kickers through the stage harness: each object is made the way
// the object list makes it and run by its own exec, with the ball's contacts given as the collision pass
// leaves them.
#include "collision/collision.h"
#include "content/lumbrio.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "stages/lumbrio.h"
#include "stages/lumbrioshared.h"
#include "stages/pinballflippers.h"
#include "stages/pinballkickers.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kPinballWait = 220; // the title card and the fade
// Far from the layout's own objects and the ball's start.
constexpr VECTOR kPinballAside{137.0f, 25.0f, 60.0f};

class Pinball : public ::testing::Test {
  protected:
    // Makes a new stage for each test and lets it run until play has begun. The pads are shared
    // between tests, so a button or trigger left down is released here as well as in TearDown.
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kLumbrioLevel, .act = 2, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kPinballWait);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        Release();
    }
    void TearDown() override { Release(); }

    static void Release() {
        PlayerPads[0].held = 0;
        PlayerPads[0].shoulderLevel1 = PlayerPads[0].shoulderLevel2 = 0;
    }

    // An object as the list spawns it: the loader as the first exec, the placement in the work.
    static Task* Make(TaskFunc loader, VECTOR at, VECTOR parameters = {}, int32_t angleY = 0,
                      uint16_t flags = kTaskFlagTaskWork) {
        Task* t = CreateTask(flags, 3, loader);
        // An EXPECT is used because the fatal ASSERT macros return without a value and so cannot
        // stand in a function that returns a task.
        EXPECT_NE(t, nullptr);
        t->work->position = at;
        t->work->scale = parameters;
        t->work->angle.y = angleY;
        // The loader runs through exec once and puts the object's own exec in its place, so later
        // calls through t->exec run the object itself.
        t->exec(t);
        return t;
    }

    // One frame of the object, with or without the ball touching it in the pass before.
    static void Run(Task* t, bool touched) {
        // A touch sets the hit flag and enters the ball as the single hit. Without a touch nothing
        // is written, so the contact data stays as the object's last run left it. An object
        // without collision data is simply run.
        CollisionInfo* c = t->work->collision;
        if (touched && c != nullptr) {
            c->flags |= CollisionHitNow;
            c->hitCount = 1;
            c->hits[0] = CollisionHit{0, 0, 0, PlayerTaskWorks[0]};
        }
        t->exec(t);
    }

    // The ball at a place, as it was there a frame ago too.
    static void PlaceBall(VECTOR at) {
        // The earlier position is set to the same place, so the jump from the ball's former place
        // is not taken for movement.
        SetPlayerPosition(0, at.x, at.y, at.z);
        SetPlayerHistory(0, 1, &at, nullptr);
    }

    // A request counts only while it has frames left; a used-up slot may still hold the old id.
    static bool Queued(int32_t id) {
        for (int n = 0; n < kSoundQueueSize; ++n)
            if (GetSoundRequest(n).id == id && GetSoundRequest(n).framesLeft != 0) return true;
        return false;
    }

    // The ring count of the payout a kick started (0 without one); earlier payouts are ended first.
    static int PayoutOfKick(Task* kicker) {
        for (Task* t = FirstTaskOfLevel(3); t != nullptr;) {
            // The next link is read before the task is freed, since a freed task can no longer be
            // followed.
            Task* next = t->next;
            if (t->exec == RingPayoutExec) FreeTask(t);
            t = next;
        }
        // The frame without contact ends the touch. A long contact kicks just once, so without
        // this frame the next call would be taken as the same touch and pay nothing.
        Run(kicker, true);
        Run(kicker, false);
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == RingPayoutExec) return t->work->userByte;
        return 0;
    }

    std::unique_ptr<Stage> stage_;
};

TEST_F(Pinball, AStrokeFromRestClimbsInFallingStepsAndSoundsOnce) {
    Task* left = Make(LoadFlipperL, kPinballAside);
    PlayerPads[0].held = 0x4;
    const int32_t kSteps[] = {3072, 3072, 2048, 2048, 1024, 1024};
    int32_t swing = 0;
    int sounds = 0;
    for (int frame = 1; frame <= 7; ++frame) {
        // Emptied every frame, so a stroke sound still waiting from an earlier frame is not
        // counted again.
        ResetSoundQueue();
        left->exec(left);
        sounds += Queued(kFlipperStrokeSound);
        if (frame <= 6) {
            // The six steps add up to 12288 with the raised flag still clear. The seventh frame
            // would go past the top, is held at kFlipperTop and sets the flag.
            swing += kSteps[frame - 1];
            EXPECT_EQ(FlipperSwing(left), swing) << frame;
            EXPECT_EQ(left->work->flags & FlipperRaised, 0) << frame;
        }
    }
    EXPECT_EQ(FlipperSwing(left), kFlipperTop);
    EXPECT_NE(left->work->flags & FlipperRaised, 0) << "the seventh frame overshoots and clamps";
    EXPECT_EQ(sounds, 1);
    // Falling from the top starts with the smallest step; going up again before rest is silent.
    Release();
    left->exec(left);
    // The fall begins with 256. The flipper is therefore off its top but far from rest when the
    // button goes down again, which is the case that must stay silent.
    EXPECT_EQ(FlipperSwing(left), kFlipperTop - 256);
    PlayerPads[0].held = 0x4;
    ResetSoundQueue();
    left->exec(left);
    EXPECT_FALSE(Queued(kFlipperStrokeSound));
}

TEST_F(Pinball, EachTriggerRaisesItsOwnSideAndButton4Both) {
    struct Case {
        uint16_t leftTrigger, rightTrigger;
        uint32_t held;
        bool leftUp, rightUp;
        uint8_t bits;
    };
    // A trigger counts from 129 on; 128 is still up. The button in the last row raises both
    // flippers yet sets no trigger bit, since the bits report the triggers alone.
    const Case kCases[] = {
        {129, 0, 0, true, false, PinballTriggerLeft},
        {0, 255, 0, false, true, PinballTriggerRight},
        {128, 128, 0, false, false, 0},
        {0, 0, 0x4, true, true, 0},
    };
    for (const Case& c : kCases) {
        Task* left = Make(LoadFlipperLx, kPinballAside);
        Task* right = Make(LoadFlipperRx, {kPinballAside.x + 60.0f, kPinballAside.y, kPinballAside.z});
        PlayerPads[0].shoulderLevel1 = c.leftTrigger;
        PlayerPads[0].shoulderLevel2 = c.rightTrigger;
        PlayerPads[0].held = c.held;
        left->exec(left);
        right->exec(right);
        // The right flipper swings the other way, so its first step of 3072 is negative.
        EXPECT_EQ(FlipperSwing(left), c.leftUp ? 3072 : 0) << c.leftTrigger;
        EXPECT_EQ(FlipperSwing(right), c.rightUp ? -3072 : 0) << c.rightTrigger;
        // Forgets what was held, so the first read sees a new press. The second read finds the
        // same triggers still down and reports them as held only.
        PinballTriggerHeld = 0;
        PinballReadTriggers();
        EXPECT_EQ(PinballTriggerPressed, c.bits);
        PinballReadTriggers();
        EXPECT_EQ(PinballTriggerHeld, c.bits);
        EXPECT_EQ(PinballTriggerPressed, 0) << "pressed only on the first read";
        FreeTask(left);
        FreeTask(right);
        Release();
    }
}

TEST_F(Pinball, AStillFlipperKeepsTheNormalPartAndDampsAFastSlide) {
    Task* left = Make(LoadFlipperL, kPinballAside);
    // The resting left blade runs along (cos, 0, -sin) of its rest angle; its normal lies across it.
    const float a = -7008.0f * 6.283185f / 65536.0f;
    // A full turn is 65536, so -7008 is about -38.5 degrees. That gives roughly (0.78, 0, 0.62)
    // along the blade and (-0.62, 0, 0.78) across it, two unit vectors at right angles.
    const VECTOR along{std::cos(a), 0.0f, -std::sin(a)}, across{std::sin(a), 0.0f, std::cos(a)};
    // The ball lies 15 along the blade and 4 off it on the up-table side, the negative side of
    // across.
    PlaceBall({kPinballAside.x + 15.0f * along.x - 4.0f * across.x, kPinballAside.y,
               kPinballAside.z + 15.0f * along.z - 4.0f * across.z});
    struct Case {
        float slide;
        float slideAfter;
    };
    // A slide of 2.0 comes out as 1.62, while 0.8 is slow enough to stay as it is. The 0.5 across
    // the blade is kept in both cases.
    for (const Case& c : {Case{2.0f, 1.62f}, Case{0.8f, 0.8f}}) {
        SetPlayerVelocity(0, c.slide * along.x + 0.5f * across.x, 0.0f, c.slide * along.z + 0.5f * across.z);
        Run(left, true);
        const VECTOR v = PlayerMotionWorks[0]->speed;
        // The products with along and across take the speed apart into its slide and its normal
        // part, so each can be checked alone.
        EXPECT_NEAR(v.x * along.x + v.z * along.z, c.slideAfter, 1e-3f) << c.slide;
        EXPECT_NEAR(v.x * across.x + v.z * across.z, 0.5f, 1e-3f) << c.slide;
    }
}

TEST_F(Pinball, ARisingFlipperThrowsTheBallOffTheFaceItTouches) {
    const float a = -7008.0f * 6.283185f / 65536.0f;
    const VECTOR along{std::cos(a), 0.0f, -std::sin(a)}, across{std::sin(a), 0.0f, std::cos(a)};
    // across points down the table: a ball on the up-table face goes up; one more than the side line's
    // 15 degrees under the blade goes down.
    struct Case {
        float at, side;
    };
    // The second ball is 10 along and 6 under the blade, about 31 degrees from it and so well past
    // the 15 of the side line.
    for (const Case& c : {Case{20.0f, -4.0f}, Case{10.0f, 6.0f}}) {
        const float side = c.side;
        // A new flipper for each ball, so that the stroke starts from rest both times.
        Task* left = Make(LoadFlipperL, kPinballAside);
        PlaceBall({kPinballAside.x + c.at * along.x + side * across.x, kPinballAside.y,
                   kPinballAside.z + c.at * along.z + side * across.z});
        SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
        PlayerPads[0].held = 0x4;
        Run(left, true);
        const VECTOR v = PlayerMotionWorks[0]->speed;
        // Multiplying by side makes the result positive whenever the ball leaves on the side it
        // touched. More than 5 means a speed across the blade above 1.25 for the side of 4 and
        // above 0.83 for that of 6.
        EXPECT_GT((v.x * across.x + v.z * across.z) * side, 5.0f) << side;
        FreeTask(left);
        Release();
    }
}

TEST_F(Pinball, KicksNeverPass8AndEveryTwentiethPaysMore) {
    Task* sling = Make(LoadSlingL, kPinballAside, {0.0f, 100.0f, 50.0f});
    Task* bumper =
        Make(LoadBumper1, {kPinballAside.x + 60.0f, kPinballAside.y, kPinballAside.z}, {0.0f, 100.0f, 50.0f});
    std::vector<int> big;
    for (int kick = 1; kick <= 60; ++kick) {
        // The ball arrives at 30 and the kicker's own strength is 50, both far over the limit, so
        // the check of 8 holds the cap against either of them.
        SetPlayerVelocity(0, 30.0f, 0.0f, 0.0f);
        const int paid = PayoutOfKick(sling);
        EXPECT_LE(GetBallForwardSpeed(), 8.0f) << kick;
        // Kick number and payout are packed into one value: 2011 is the 20th kick paying 11, then
        // the 40th pays 21 and the 60th 31. Every other kick has to pay 1 or it would show up in
        // the list.
        if (paid != 1) big.push_back(kick * 100 + paid);
    }
    EXPECT_EQ(big, (std::vector<int>{2011, 4021, 6031}));
    SetPlayerVelocity(0, 30.0f, 0.0f, 0.0f);
    EXPECT_EQ(PayoutOfKick(bumper), 1);
    EXPECT_LE(GetBallForwardSpeed(), 8.0f);
}

TEST_F(Pinball, ABumperThrowsTheBallAwayFromItself) {
    Task* bumper = Make(LoadBumper1, kPinballAside, {0.0f, 0.0f, 3.0f});
    struct Case {
        float dx, dz;
    };
    // The ball is placed to the side, below and on a diagonal, so the throw must come from where
    // the ball is and not from a fixed heading.
    for (const Case& c : {Case{10.0f, 0.0f}, Case{0.0f, 10.0f}, Case{-7.0f, -7.0f}}) {
        PlaceBall({kPinballAside.x + c.dx, kPinballAside.y, kPinballAside.z + c.dz});
        SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
        Run(bumper, true);
        Run(bumper, false);
        const VECTOR v = PlayerMotionWorks[0]->speed;
        const float l = std::hypot(c.dx, c.dz);
        // The part of the speed that points from the bumper to the ball must equal the strength of
        // 3 given in the scale's z, for the diagonal case too, whose offset is about 9.9 long.
        EXPECT_NEAR((v.x * c.dx + v.z * c.dz) / l, 3.0f, 1e-2f) << c.dx << "," << c.dz;
    }
}

TEST_F(Pinball, ALongContactKicksOnceExceptOnThePlunger) {
    Task* sling = Make(LoadSlingR, kPinballAside, {0.0f, 0.0f, 2.0f});
    Task* shot =
        Make(LoadStartShot, {kPinballAside.x + 60.0f, kPinballAside.y, kPinballAside.z}, {0.0f, 0.0f, 4.0f});
    int slingKicks = 0, shotKicks = 0;
    // The speed is zeroed before each run, so what is measured belongs to that frame's kick. The
    // sling has to stay quiet after its first frame of contact, while the plunger kicks at 4 on
    // all five.
    for (int frame = 0; frame < 5; ++frame) {
        SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
        Run(sling, true);
        slingKicks += GetBallForwardSpeed() > 1.0f;
        SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
        // Set again before each run, because every kick of the plunger takes the shooter lane bit
        // away.
        PinballState.flags |= PinballShooterLane;
        Run(shot, true);
        shotKicks += GetBallForwardSpeed() == 4.0f;
        EXPECT_EQ(PinballState.flags & PinballShooterLane, 0u);
    }
    EXPECT_EQ(slingKicks, 1);
    EXPECT_EQ(shotKicks, 5);
    // The plunger throws up the table (-z).
    EXPECT_LT(PlayerMotionWorks[0]->speed.z, -3.9f);
}

TEST_F(Pinball, AStopperKicksOnlyWhileArmedAndItsSensorTogglesTheLane) {
    Task* stopper = Make(LoadStopperL, kPinballAside);
    ASSERT_NE(stopper->child, nullptr);
    // The loader makes the sensor as the stopper's child, 40 further up the table, and it is run
    // by hand here like the stopper.
    Task* sensor = stopper->child;
    EXPECT_FLOAT_EQ(sensor->work->position.z, kPinballAside.z - 40.0f);
    SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
    for (int frame = 0; frame < 3; ++frame)
        Run(stopper, true);
    EXPECT_EQ(GetBallForwardSpeed(), 0.0f) << "unarmed: no kick";
    // Ends the unarmed contact, so that the touch after arming counts as a new one.
    Run(stopper, false);
    PinballState.flags |= PinballLeftStopperArmed;
    // An armed kick pays 8 rings, throws the ball at 5 and clears the armed bit, so the stopper
    // has to be armed anew for another.
    EXPECT_EQ(PayoutOfKick(stopper), 8);
    EXPECT_FLOAT_EQ(GetBallForwardSpeed(), 5.0f);
    EXPECT_EQ(PinballState.flags & PinballLeftStopperArmed, 0u) << "the kick disarms it";
    // The sensor: the first pass sets the lane bit, the second clears it and returns the table view.
    PinballState.flags &= ~PinballShooterLane;
    // Starts from another preset, so that the return to the table view can be seen.
    PinballState.cameraPreset = 3;
    Run(sensor, true);
    // One pass is a touched frame followed by an untouched one. Only after the contact has ended
    // does the next touch toggle the lane bit back.
    Run(sensor, false);
    EXPECT_NE(PinballState.flags & PinballShooterLane, 0u);
    Run(sensor, true);
    EXPECT_EQ(PinballState.flags & PinballShooterLane, 0u);
    EXPECT_EQ(PinballState.cameraPreset, kPinballTableView);
}

TEST_F(Pinball, TheCentrePostStaysSolidUntilItIsFullyDown) {
    Task* post = Make(LoadCentrePost, kPinballAside);
    // A reference into the post's own collision data, so each check below sees the flags as the
    // latest run left them.
    const CollisionShape& shape = post->work->collision->shapes[0];
    EXPECT_NE(shape.flags & ShapeDisabled, 0u) << "it starts down";
    PinballState.flags |= PinballPostRaised;
    post->exec(post);
    EXPECT_EQ(shape.flags & ShapeDisabled, 0u) << "solid as soon as it rises";
    for (int frame = 0; frame < 10; ++frame)
        post->exec(post);
    PinballState.flags &= ~PinballPostRaised;
    // The shape stays enabled for eight frames of sinking and is disabled on the ninth, when the
    // post is down. Disabling it as soon as the raised bit is cleared would fail on frame 1.
    for (int frame = 1; frame <= 9; ++frame) {
        post->exec(post);
        EXPECT_EQ((shape.flags & ShapeDisabled) != 0, frame == 9) << frame;
    }
}

TEST_F(Pinball, TheKickerWithInterval0KicksEveryFrameOfContact) {
    // The scale gives the shape's size (8), the speed (5) and the interval (0). An angle of 0x4000
    // is a quarter turn, which makes +x the heading.
    Task* kicker = Make(LoadEmergencyKicker, kPinballAside, {8.0f, 5.0f, 0.0f}, 0x4000);
    EXPECT_FLOAT_EQ(kicker->work->collision->shapes[0].a, 8.0f);
    for (int frame = 0; frame < 3; ++frame) {
        // Stopped before each run, so a speed of 5 on every frame proves a new kick each time and
        // not the rest of the first one.
        SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
        Run(kicker, true);
        EXPECT_FLOAT_EQ(GetBallForwardSpeed(), 5.0f) << frame;
        EXPECT_NEAR(PlayerMotionWorks[0]->speed.x, 5.0f, 1e-3f) << "along its heading";
    }
}

TEST_F(Pinball, TheCameraLoadsItsPresetAndNeverLeavesTheEase) {
    Task* camera = Make(LoadTableCamera, {9.0f, -33.0f, 26.0f}, {9.0f, 120.0f, 204.0f}, 0,
                        kTaskFlagTaskWork | kTaskFlagWork3);
    EXPECT_EQ(PinballState.cameraPreset, kPinballTableView);
    // Bit 7 asks for the ease towards preset 4. It must still be set after 400 frames, so the
    // camera does not switch over by itself. Code that compares presets has to reckon with the
    // bit.
    PinballState.cameraPreset = 0x80 | 4;
    for (int frame = 0; frame < 400; ++frame)
        camera->exec(camera);
    EXPECT_EQ(PinballState.cameraPreset, 0x80 | 4) << "the ease keeps bit 7";
    // Without bit 7 the preset must stay unchanged as well, so the camera reads the field but does
    // not write an ease into it.
    PinballState.cameraPreset = kPinballTableView;
    for (int frame = 0; frame < 400; ++frame)
        camera->exec(camera);
    EXPECT_EQ(PinballState.cameraPreset, kPinballTableView);
}

} // namespace
