// Level 3's traps and props: the barrel's fuse and blast, the pit's shake and its twin, the hall ring,
// the ride gate by approach or by riding, and the monitor's speaker.
#include "../objects/objectfixture.h"
#include "content/pompellgameart.h"
#include "lib3d/drawstate.h"
#include "render/drawbackend.h"
#include "stages/pompelltraps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Spawns a trap or prop as a task near player 0, steps whole frames and reads its mode, counters
// and angles back. The player is made before the object, because his distance, his ground flag or
// his mode sets the object going. Frame counts are pinned by stepping to the last frame before a
// change, checking that nothing has happened yet, and stepping once more. Where drawing matters, a
// counting back end replaces the current one for a single frame.
class PompellTraps : public ObjectTest {};

// Counts the draws of one model.
class ModelDraws final : public DrawBackEnd {
  public:
    explicit ModelDraws(const MODEL* model) : model_(model) {}
    // Matches by the model's address, so an equal copy elsewhere in memory would not count.
    void Submit(const DrawCall& c) override {
        if (c.op == DrawOp::Model && c.object == model_) ++count;
    }
    int32_t count = 0;

  private:
    const MODEL* model_;
};

TEST_F(PompellTraps, ABarrelOf59Point9BurnsFor659FramesAndItsBlastGrowsTo35) {
    TaskWork* p = MakePlayer(0, 0, {100.0f, 0.0f, 0.0f});
    Task* barrel =
        Spawn(BarrelExec, {0, 0, 0}, {59.9f, 0, 0}, {0, 0, 0}, kTaskFlagTaskWork | kTaskFlagMotionWork);
    Step(3);
    EXPECT_EQ(barrel->work->mode, kBarrelWaiting) << "100 away";
    p->position = {25.0f, 0.0f, 0.0f};
    Step();
    ASSERT_EQ(barrel->work->mode, kBarrelBurning);
    EXPECT_TRUE(SoundQueued(kFuseSound));
    // Out of reach again: the burning must run on its own count, not on the player staying near.
    p->position = {100.0f, 0.0f, 0.0f};
    Step(300);
    // Leaving the park for the mirror hall: the park's master stops the hiss; the fuse burns on.
    StopSE(kFuseSound);
    EXPECT_FALSE(SoundQueued(kFuseSound));
    // 300 + 359 = 659 frames since the one that lit the fuse, which itself does not count. The
    // next frame explodes.
    Step(359);
    EXPECT_EQ(barrel->work->mode, kBarrelBurning);
    EXPECT_EQ(GetBarrelBurnt(barrel), 659);
    Step();
    ASSERT_EQ(barrel->work->mode, kBarrelExploding);
    int32_t pieces = 0;
    for (Task* c = barrel->child; c != nullptr; c = c->next)
        if (c->exec == BarrelPieceExec) ++pieces;
    EXPECT_EQ(pieces, 5);
    EXPECT_FLOAT_EQ(GetBarrelBlastRadius(barrel), 5.0f);
    // The radius starts at 5 and gains 1 a frame, so 30 frames bring it to 35.
    Step(30);
    EXPECT_FLOAT_EQ(GetBarrelBlastRadius(barrel), 35.0f);
    Step(2);
    EXPECT_EQ(CountTasksWithExec(BarrelExec), 0) << "gone for the act";
}

TEST_F(PompellTraps, APitOfParameter0Shakes31FramesThenOpens) {
    TaskWork* p = MakePlayer(0, 0, {-22.5f, 4.0f, 0.0f});
    p->flags |= kTaskWorkOnGround;
    Task* pit = Spawn(PitExec, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kTaskFlagTaskWork | kTaskFlagWork3);
    int32_t frames = 0;
    // The frame on which the shaking starts is not pinned, only that it comes within a few steps;
    // the count of 31 begins from there.
    while (pit->work->mode != kPitShaking && frames++ < 5)
        Step();
    ASSERT_EQ(pit->work->mode, kPitShaking);
    p->position = {-22.5f, 4.0f, 200.0f};
    Step(30);
    EXPECT_EQ(pit->work->mode, kPitShaking);
    Step();
    EXPECT_EQ(pit->work->mode, kPitOpen);
    EXPECT_FLOAT_EQ(pit->work->position.y, 0.0f) << "back at rest";
    // 0x4000 is a quarter turn at 65536 units to the circle, reached within 64 frames of opening.
    Step(64);
    EXPECT_EQ(GetPitLidAngle(pit), 0x4000);
}

TEST_F(PompellTraps, APitDrawsItsTwinOnlyWithAPositiveThirdParameter) {
    MakePlayer(0, 0, {0.0f, 0.0f, 300.0f});
    // A ready texture list current (the common list is not loaded here); it stays current after the
    // test, so it lives for the process.
    static int texels[2] = {1, 2};
    static TEXNAME names[2] = {{const_cast<char*>("tex0"), 0, &texels[0]},
                               {const_cast<char*>("tex1"), 0, &texels[1]}};
    static TEXLIST list{names, 2};
    SetTexList(&list);
    for (const float third : {-1.0f, 0.0f, 1.0f}) {
        Task* pit = Spawn(PitExec, {0, 0, 0}, {0, 0, third}, {0, 0, 0}, kTaskFlagTaskWork | kTaskFlagWork3);
        Step();
        ModelDraws draws(GetPompellPitTree()->model);
        DrawBackEnd* previous = SetDrawBackEnd(&draws);
        Step();
        // The counter lives on the stack of this pass, so the previous back end must be current
        // again before it goes out of scope.
        SetDrawBackEnd(previous);
        EXPECT_EQ(draws.count, third > 0.0f ? 2 : 1) << third;
        FreeTask(pit);
    }
}

TEST_F(PompellTraps, TheHallRingCountsOnceAndGoes) {
    MakePlayer(0, 0, {0.0f, 0.0f, 6.0f});
    Task* ring = Spawn(MirrorHallRingExec, {0, 0, 0});
    Step(3);
    EXPECT_EQ(GetRings(), 1);
    EXPECT_EQ(ring->work->mode, kHallRingSparkle);
    Step(20); // the sparkle's 14 frames
    EXPECT_EQ(CountTasksWithExec(MirrorHallRingExec), 0);
    EXPECT_EQ(GetRings(), 1);
}

TEST_F(PompellTraps, TheRideGateOpensOnlyWhileThePlayerRides) {
    GetGameState().level = 3;
    GetGameState().act = 0;
    TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 20.0f});
    Task* gate = Spawn(ShutterExec, {0, 0, 0}, {-1.0f, 0, 0});
    Step(200);
    EXPECT_EQ(gate->work->mode, kShutterRideClosed) << "close by, on foot";
    p->mode = kRidingAction;
    // After the wait of 121, 40 frames hold 20 lifting frames of 0.5 each, which makes 10.
    Step(121 + 40);
    EXPECT_EQ(gate->work->mode, kShutterOpening);
    EXPECT_FLOAT_EQ(GetShutterLift(gate), 10.0f) << "0.5 on every second frame after 121";
    p->mode = 0;
    Step();
    EXPECT_EQ(gate->work->mode, kShutterClosing);
    Step(20);
    EXPECT_EQ(gate->work->mode, kShutterRideClosed);
    EXPECT_FLOAT_EQ(GetShutterLift(gate), 0.0f);

    // A second gate, 500 away from the first, with parameter 0: it opens by distance alone, the
    // player being on foot again.
    Task* near = Spawn(ShutterExec, {500, 0, 0}, {0.0f, 0, 0});
    p->position = {500.0f, 0.0f, 70.0f};
    Step(3);
    EXPECT_EQ(near->work->mode, kShutterOpening) << "within 80";
}

TEST_F(PompellTraps, AMonitorWithoutSwayKeepsItsSpeakerAngle) {
    MakePlayer(0, 0, {0.0f, 0.0f, 100.0f});
    Task* still = Spawn(MonitorExec, {0, 0, 0}, {2.0f, 0.0f, 5.0f});
    Task* swaying = Spawn(MonitorExec, {50, 0, 0}, {2.0f, 2.0f, 0.0f});
    int32_t lowest = 0, highest = 0;
    for (int32_t i = 0; i < 200; ++i) {
        Step();
        lowest = std::min(lowest, GetMonitorSpeakerAngle(swaying));
        highest = std::max(highest, GetMonitorSpeakerAngle(swaying));
    }
    EXPECT_EQ(GetMonitorSpeakerAngle(still), static_cast<int32_t>(5.0f * 65536.0f / 360.0f));
    // 10 degrees is about 1820 units, so the swaying speaker must pass 10 degrees on both sides.
    EXPECT_GT(highest, 1820);
    EXPECT_LT(lowest, -1820);
}

TEST_F(PompellTraps, OutOfRangeLayoutParametersAreKeptInBounds) {
    TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 20.0f});
    for (const float v : {1e9f, -1e9f, NAN}) {
        Task* barrel =
            Spawn(BarrelExec, {0, 0, 0}, {v, 0, 0}, {0, 0, 0}, kTaskFlagTaskWork | kTaskFlagMotionWork);
        Task* monitor = Spawn(MonitorExec, {40, 0, 0}, {v, v, v});
        Step(3);
        // NAN > 0 is false, so NAN is expected to behave like the huge negative value: the barrel
        // is already exploding after three frames.
        EXPECT_EQ(barrel->work->mode, v > 0.0f ? kBarrelBurning : kBarrelExploding) << v;
        EXPECT_EQ(GetMonitorSpeakerAngle(monitor), 0) << "no sway and no start angle from " << v;
        FreeTask(barrel);
        FreeTask(monitor);
        p->position = {0.0f, 0.0f, 20.0f};
    }
}

} // namespace
