// Level 1's gulls: the flap after a new target and its floor, the flying speed near and away from
// player 0, and the turn limit.
#include "stages/gulls.h"

#include "../objects/objectfixture.h"
#include "angleutil.h"
#include "stages/thimbraybirds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr uint16_t kGullFlags = kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork4;

// The reference point where the gull is, so its flight point stays far ahead of it.
void KeepReference(Task* g) {
    g->work4->words[0].f = g->work->position.x;
    g->work4->words[1].f = g->work->position.y;
    g->work4->words[2].f = g->work->position.z;
}

class Gulls : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        MakePlayer(0, 0, {0, 100.0f, 200.0f});
    }
};

TEST_F(Gulls, TheFlapStartsAt2AndSettlesAtItsFloorWithin150Frames) {
    for (TaskFunc exec : {GullExec, FlapGullExec}) {
        TaskKillAll();
        MakePlayer(0, 0, {0, 100.0f, 200.0f});
        Task* g = Spawn(exec, {0, 100, 0}, {0, 40.0f, 0}, {0, 0, 0}, kGullFlags);
        Step();
        ASSERT_EQ(g->work->mode, GullFlying);
        EXPECT_FLOAT_EQ(FlightFlap(g), kFlightFlapStart);
        // A flight point far off from where the gull is: no new target resets the flap.
        FlightPoint(g) = {1e5f, 100.0f, 0.0f};
        KeepReference(g);
        Step(150);
        EXPECT_NEAR(FlightFlap(g), kGullFlapFloor, 1e-4f);
        Step(2);
        EXPECT_EQ(FlightFlap(g), kGullFlapFloor) << "held at the floor";
    }
}

TEST_F(Gulls, TheGullFlies03AFrameAnd066NearPlayerZeroAndTurnsAtMost182) {
    Task* g = Spawn(GullExec, {0, 100, 0}, {0, 40.0f, 0}, {0, 0, 0}, kGullFlags);
    Step(200);
    const struct {
        VECTOR player;
        float speed;
    } cases[] = {{{0, 100, 200}, 0.3f}, {{0, 0, 0}, 0.66f}};
    for (const auto& c : cases) {
        for (int i = 0; i < 20; ++i) {
            if (c.player.z == 0.0f) PlayerTaskWorks[0]->position = g->work->position;
            const VECTOR before = g->work->position;
            const int32_t yaw = g->work->angle.y;
            // The flight point far ahead so the gull moves its whole speed.
            FlightPoint(g) = {before.x + 500.0f, before.y, before.z};
            KeepReference(g);
            Step();
            const VECTOR& after = g->work->position;
            const float moved = std::sqrt((after.x - before.x) * (after.x - before.x) +
                                          (after.y - before.y) * (after.y - before.y) +
                                          (after.z - before.z) * (after.z - before.z));
            EXPECT_NEAR(moved, c.speed, 1e-3f);
            EXPECT_LE(DiffAngleAbs(yaw, g->work->angle.y), kGullTurnStep);
        }
        if (c.player.z != 0.0f) PlayerTaskWorks[0]->position = c.player;
    }
}

} // namespace
