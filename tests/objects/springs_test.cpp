// Springs: the throw of each kind, when an upright spring can trigger and re-arms, its wobble, the
// no-input time of spring B, and the side spring's pause after a throw.
#include "objectfixture.h"
#include "objects/springs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int32_t kSoundSpring = 9;

class Springs : public ObjectTest {
  protected:
    // Steps with player 0 kept at `at`; the steps after which the spring was in its launch mode.
    static std::vector<int32_t> LaunchSteps(Task* spring, TaskWork* player, VECTOR at, int32_t steps) {
        std::vector<int32_t> launches;
        for (int32_t step = 1; step <= steps; ++step) {
            player->position = at;
            Step();
            if (spring->work->mode == 2) launches.push_back(step);
        }
        return launches;
    }
};

TEST_F(Springs, UpspringThrowsAlongItsAxisFromFiveAbove) {
    struct Case {
        ANGLE3 angles;
        float up; // the throw's upward component; its length is 5 either way
    };
    const Case cases[] = {{{0, 0, 0}, 5.0f}, {{0x4000, 0, 0}, 0.0f}};
    for (const Case& c : cases) {
        SetUp();
        TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
        Task* spring = Spawn(ObjectSpring, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, c.angles);
        const std::vector<int32_t> launches = LaunchSteps(spring, p, {0.0f, 2.0f, 0.0f}, 13);
        ASSERT_EQ(launches.size(), 1u);
        ResetSoundQueue();
        TaskExecAll(); // the launch
        const VECTOR& v = PlayerMotionWorks[0]->speed;
        EXPECT_NEAR(v.y, c.up, 1e-4f);
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 5.0f, 1e-4f);
        EXPECT_TRUE(SoundQueued(kSoundSpring));
        TearDown();
    }
}

TEST_F(Springs, AGroundedRunnerIsSnappedToTheLaunchPoint) {
    TaskWork* p = MakePlayer(0, 0, {3.0f, 0.0f, 0.0f});
    Task* spring = Spawn(ObjectSpring, {0.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f});
    LaunchSteps(spring, p, {3.0f, 0.0f, 0.0f}, 13);
    ASSERT_EQ(spring->work->mode, 2);
    p->flags |= kTaskWorkOnGround;
    PlayerWorks[0]->localSpeed.x = 1.0f;
    TaskExecAll();
    EXPECT_EQ(p->position.x, 0.0f);
    EXPECT_EQ(p->position.y, 7.0f);
    EXPECT_NEAR(PlayerMotionWorks[0]->speed.y, 7.0f, 1e-4f);
}

TEST_F(Springs, UprightSpringsTriggerAndReArm) {
    struct Case {
        TaskFunc spring;
        std::vector<int32_t> launches;
    };
    // "O SPRING" is not entered for its first 10 ready frames and again for 10 after a throw; spring B
    // can be hit on its first ready frame and re-arms 6 frames after a throw.
    const Case cases[] = {{ObjectSpring, {13, 26, 39}}, {ObjectSpringB, {3, 11, 19, 27, 35}}};
    for (const Case& c : cases) {
        SetUp();
        TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
        Task* spring = Spawn(c.spring, {0.0f, 0.0f, 0.0f});
        EXPECT_EQ(LaunchSteps(spring, p, {0.0f, 2.0f, 0.0f}, 40), c.launches);
        TearDown();
    }
}

TEST_F(Springs, AfterAThrowTheSpringWobblesThenRests) {
    struct Case {
        TaskFunc spring;
        int32_t wobbleFrames;
    };
    for (const Case& c : {Case{ObjectSpring, 45}, Case{ObjectSpringB, 54}}) {
        SetUp();
        TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
        Task* spring = Spawn(c.spring, {0.0f, 0.0f, 0.0f});
        for (int32_t i = 0; i < 20 && spring->work->mode != 2; ++i)
            LaunchSteps(spring, p, {0.0f, 2.0f, 0.0f}, 1);
        ASSERT_EQ(spring->work->mode, 2);
        TaskExecAll(); // the launch
        p->position = {0.0f, 0.0f, 60.0f};
        int32_t frames = 0;
        // The wobble speed leaves 0 at the throw and is 0 again once the spring rests.
        while (spring->work->value != 0 && frames < 200) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.wobbleFrames) << (c.spring == ObjectSpring ? "O SPRING" : "O SPRING B");
        Step();
        EXPECT_EQ(spring->work->user0.f, 0.0f) << "at rest the spring is not compressed";
        TearDown();
    }
}

TEST_F(Springs, SpringBTakesTheStickForItsWholeFrames) {
    struct Case {
        float frames;
        int16_t noInput;
    };
    for (const Case& c : {Case{45.9f, 45}, Case{-3.0f, 0}, Case{0.0f, 0}}) {
        SetUp();
        TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
        Task* spring = Spawn(ObjectSpringB, {0.0f, 0.0f, 0.0f}, {c.frames, 0.0f, 0.0f});
        LaunchSteps(spring, p, {0.0f, 2.0f, 0.0f}, 3);
        ASSERT_EQ(spring->work->mode, 2);
        TaskExecAll();
        EXPECT_EQ(PlayerWorks[0]->noInputTimer, c.noInput) << c.frames;
        EXPECT_EQ(p->position.y, 4.0f) << "put at 0.8 of the launch height";
        EXPECT_NEAR(PlayerMotionWorks[0]->speed.y, 5.0f, 1e-4f);
        TearDown();
    }
}

TEST_F(Springs, SideSpringThrowsOutOfItsFaceAndRestsFor121Frames) {
    TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    Task* spring = Spawn(InitSpringH, {0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f});
    Step();
    EXPECT_EQ(GetCollisionShape(spring->work, 0)->b, 40.0f);
    EXPECT_EQ(spring->work->collision->radius, 56.0f);
    // A player running into the face from the front (+z) is thrown out of it.
    const VECTOR front{3.0f, 5.0f, 10.0f};
    int32_t thrown = 0, firstThrow = -1, secondThrow = -1;
    for (int32_t step = 1; step <= 200; ++step) {
        p->position = front;
        const uint8_t before = spring->work->mode;
        Step();
        if (before == 0 && spring->work->mode == 1) {
            ++thrown;
            if (firstThrow < 0)
                firstThrow = step;
            else if (secondThrow < 0)
                secondThrow = step;
        }
        if (step == firstThrow) {
            EXPECT_NEAR(p->position.x, 3.0f, 1e-4f) << "kept on its line across the spring";
            EXPECT_NEAR(p->position.z, 8.0f, 1e-4f) << "8 out in front";
            const VECTOR& v = PlayerMotionWorks[0]->speed;
            EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 6.0f, 1e-3f);
        }
    }
    ASSERT_GE(firstThrow, 1);
    ASSERT_GE(secondThrow, 1);
    EXPECT_EQ(secondThrow - firstThrow, 121) << "no contact while it wobbles";
}

} // namespace
