// Level 5's mine lamps: the placed glow colour and light scale, the glow's size against the camera's
// heading, the flicker, and both lamps of act 0 spawned through the stage harness.
#include "content/kaldreth.h"
#include "content/kaldrethcaveart.h"
#include "lib3d/types.h"
#include "mainloop.h"
#include "stageharness.h"
#include "stages/kaldrethlamps.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kKaldrethlampsWait = 220; // the title card and the fade
constexpr int32_t kDegree = 0x10000 / 360;

void VisitKaldrethlamps(Task* t, const std::function<void(Task*)>& f) {
    for (; t != nullptr; t = t->next) {
        f(t);
        VisitKaldrethlamps(t->child, f);
    }
}

// The lamps on the start pad (the cave leg's stand east of it).
std::vector<Task*> Lamps() {
    std::vector<Task*> out;
    for (int level = 0; level <= 8; ++level)
        VisitKaldrethlamps(FirstTaskOfLevel(level), [&](Task* t) {
            if (t->display == DrawKaldrethLamp && t->work->position.x < kKaldrethCaveX0) out.push_back(t);
        });
    std::sort(out.begin(), out.end(),
              [](const Task* a, const Task* b) { return a->work->position.x < b->work->position.x; });
    return out;
}

TEST(KaldrethLamps, PlacedColourOfZeroGlowsOrangeAndAnyOtherStays) {
    const struct {
        VECTOR placed, glow;
    } cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.7f, 0.3f, 0.0f}},
        {{0.0f, 0.0f, 0.1f}, {0.0f, 0.0f, 0.1f}},
        {{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const VECTOR g = LampGlowColour(c.placed);
        EXPECT_FLOAT_EQ(g.x, c.glow.x) << c.placed.z;
        EXPECT_FLOAT_EQ(g.y, c.glow.y) << c.placed.z;
        EXPECT_FLOAT_EQ(g.z, c.glow.z) << c.placed.z;
    }
    EXPECT_FLOAT_EQ(LampGlowSize(0), 3.2f);
    EXPECT_FLOAT_EQ(LampGlowSize(20), 2.0f);
}

TEST(KaldrethLamps, TheGlowVanishesAtSixtyDegreesAndIsLargestFacingTheCamera) {
    const VECTOR lamp{100.0f, 50.0f, -40.0f};
    const float size = 3.2f;
    const int32_t heading = 30 * kDegree;
    // The camera 200 out from the lamp along its own heading: the two directions coincide.
    const auto cameraAt = [&](int32_t away) {
        const float a = float(away) * 6.2831853f / 65536.0f;
        return VECTOR{lamp.x + 200.0f * std::sin(a), lamp.y + 80.0f, lamp.z + 200.0f * std::cos(a)};
    };
    EXPECT_NEAR(LampGlowScale(lamp, cameraAt(heading), heading, size), 1.5f * size, 1e-3f);
    EXPECT_GT(LampGlowScale(lamp, cameraAt(heading + 55 * kDegree), heading, size), 0.0f);
    for (int32_t degrees : {61, 90, 180, -61}) {
        EXPECT_EQ(LampGlowScale(lamp, cameraAt(heading + degrees * kDegree), heading, size), 0.0f) << degrees;
    }
    EXPECT_EQ(LampGlowScale(lamp, cameraAt(heading + 0x10000 / 6 + 1), heading, size), 0.0f);
}

TEST(KaldrethLamps, TheFlickerStepsThroughThreeAlphas) {
    EXPECT_FLOAT_EQ(LampGlowAlpha(0), 0.5f);
    EXPECT_FLOAT_EQ(LampGlowAlpha(1), 0.45f);
    EXPECT_FLOAT_EQ(LampGlowAlpha(2), 0.4f);
}

TEST(KaldrethLamps, BothLampsOfActZeroSpawnWithTheirPlacedGlow) {
    auto stage = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage->Ready());
    stage->Step(kKaldrethlampsWait);
    const auto lamps = Lamps();
    ASSERT_EQ(lamps.size(), 2u);
    const TaskWork* orange = lamps[0]->work;
    EXPECT_EQ(orange->user0.p, GetKaldrethCaveArt().lamp1);
    EXPECT_FLOAT_EQ(orange->scale.x, 0.7f);
    EXPECT_FLOAT_EQ(orange->scale.y, 0.3f);
    EXPECT_FLOAT_EQ(orange->scale.z, 0.0f);
    EXPECT_FLOAT_EQ(orange->user1.f, 3.2f);
    EXPECT_NE(orange->collision, nullptr);
    const TaskWork* blue = lamps[1]->work;
    EXPECT_EQ(blue->user0.p, GetKaldrethCaveArt().lamp2);
    EXPECT_FLOAT_EQ(blue->scale.z, 1.0f);
    EXPECT_FLOAT_EQ(blue->user1.f, 2.0f);
    // The flicker step stays within its three values while the lamps run.
    for (int i = 0; i < 10; ++i) {
        GetFrameEndState().logicFramesDue = 0;
        stage->Step(1);
        EXPECT_GE(lamps[0]->work->userWord, 0);
        EXPECT_LE(lamps[0]->work->userWord, 2);
    }
}

} // namespace
