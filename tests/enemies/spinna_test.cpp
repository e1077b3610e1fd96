// The hover drones: drone A's hover height over player 0 within its home's reach, drone B's sweep in step
// with the play time, and drone C's spark cycle that harms only from its second period.
#include "enemies/spinna.h"

#include "../objects/objectfixture.h"
#include "enemies/enemy.h"
#include "lib3d/trig.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class Spinna : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Floor(0.0f);
        GetGameState().playTime = 0;
    }
    // One frame as the main loop counts it: the play time, then the logic.
    static void Frame(int32_t n = 1) {
        for (int32_t i = 0; i < n; ++i) {
            AddPlayTime(1);
            Step();
        }
    }
};

TEST_F(Spinna, DroneAHovers6AbovePlayer0ButNeverMoreThan20FromItsHomeHeight) {
    struct Case {
        float playerY, hover;
    };
    for (const Case c : {Case{10.0f, 16.0f}, Case{40.0f, 40.0f}, Case{-30.0f, 0.0f}}) {
        MakePlayer(0, 0, {0.0f, c.playerY, 300.0f});
        Task* t = Spawn(SpinnaAExec, {30.0f, 20.0f, 0.0f}, {1000.0f, 0.0f, 0.0f});
        Frame(200);
        ASSERT_EQ(t->work->mode, SpinnaActive);
        const EnemyWork* ew = GetEnemyWork(t);
        EXPECT_NEAR(ew->familyFloat, c.hover, 1e-3f) << c.playerY;
        EXPECT_NEAR(t->work->position.y, c.hover, 1.61f) << "bobbing 1.6 about the hover height";
        FreeTask(t);
        FreeTask(PlayerTasks[0]);
        ClearPlayerTables();
    }
}

TEST_F(Spinna, DroneBSweeps50AlongXOnceEvery1024FramesInStepWithThePlayTime) {
    MakePlayer(0, 0, {0.0f, 0.0f, 300.0f});
    Frame(100); // the play time runs before the drones appear
    const ANGLE3 angles{0, 0, 0x4000};
    Task* a = Spawn(SpinnaBExec, {0.0f, 20.0f, 0.0f}, {50.0f, 0.0f, 0.0f}, angles);
    Frame(37);
    Task* b = Spawn(SpinnaBExec, {0.0f, 20.0f, 100.0f}, {50.0f, 0.0f, 0.0f}, angles);
    Frame(1);
    float low = 1e9f, high = -1e9f;
    for (int32_t i = 0; i < 1024; ++i) {
        Frame();
        const float x = a->work->position.x;
        low = std::fmin(low, x);
        high = std::fmax(high, x);
        ASSERT_FLOAT_EQ(x, 50.0f * hxSin(static_cast<int32_t>(GetPlayFrames() * 64u))) << i;
        ASSERT_FLOAT_EQ(b->work->position.x, x) << "two drones of the same angles move together";
        ASSERT_FLOAT_EQ(a->work->position.y, 20.0f);
        ASSERT_FLOAT_EQ(a->work->position.z, 0.0f);
    }
    EXPECT_NEAR(low, -50.0f, 1e-3f);
    EXPECT_NEAR(high, 50.0f, 1e-3f);
}

TEST_F(Spinna, DroneCSparks121FramesRests181AndHarmsOnlyFromItsSecondSparking) {
    MakePlayer(0, 0, {0.0f, 0.0f, 300.0f});
    Task* t = Spawn(SpinnaCExec, {0.0f, 20.0f, 0.0f}, {50.0f, 0.0f, 0.0f}, {0, 0, 0x4000});
    Frame(); // the set-up frame
    ASSERT_EQ(t->work->mode, SpinnaActive);
    auto fieldOn = [&] { return !(GetCollisionShape(t->work, SpinnaShapeField)->flags & ShapeDisabled); };
    int32_t sparking = 0;
    while (t->work->subMode == SpinnaSparking && sparking < 400) {
        EXPECT_FALSE(fieldOn()) << "the first sparking does no harm, frame " << sparking;
        Frame();
        ++sparking;
    }
    // The first period also counts the frame after the set-up, whose counter starts at 0.
    EXPECT_GE(sparking, 121);
    EXPECT_LE(sparking, 122);
    int32_t quiet = 0;
    while (t->work->subMode == SpinnaQuiet && quiet < 400) {
        EXPECT_FALSE(fieldOn());
        Frame();
        ++quiet;
    }
    EXPECT_EQ(quiet, 181);
    int32_t second = 0;
    while (t->work->subMode == SpinnaSparking && second < 400) {
        EXPECT_TRUE(fieldOn()) << "the second sparking harms, frame " << second;
        Frame();
        ++second;
    }
    EXPECT_EQ(second, 121);
}

TEST_F(Spinna, AHitDroneExplodesAndIsGoneForTheAct) {
    MakePlayer(0, 0, {0.0f, 0.0f, 300.0f});
    Task* t = Spawn(SpinnaBExec, {0.0f, 20.0f, 0.0f}, {50.0f, 0.0f, 0.0f}, {0, 0, 0x4000});
    Frame();
    t->work->flags |= CollisionWorkDamaged;
    t->exec(t);
    EXPECT_EQ(t->work->mode, SpinnaDestroyed);
    t->exec(t);
    EXPECT_EQ(t->exec, FreeTask) << "removed for the act after its explosion";
}

} // namespace
