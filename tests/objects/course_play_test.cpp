// The object course of the test level's act 2, played headless: player 0 holds the stick forward from
// the start and meets the rings, the spring, the dash panel, the dash ring and the spike bed, as the
// trace shows.
#include "content/objectmodels.h"
#include "content/testlevel.h"
#include "lib3d/types.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

constexpr int kCoursePlayWait = 220;
constexpr int kCourseAct = 2;

float Speed(const TraceFrame& f) {
    return std::sqrt(f.speed[0] * f.speed[0] + f.speed[1] * f.speed[1] + f.speed[2] * f.speed[2]);
}

// The first frame from `from` on that satisfies the test, or -1.
template <class Test> int FirstFrame(const std::vector<TraceFrame>& trace, int from, Test test) {
    for (int i = from; i < static_cast<int>(trace.size()); ++i)
        if (test(trace[i])) return i;
    return -1;
}

TEST(CoursePlay, RingsSpringDashPanelAndDashRingAlongTheRun) {
    constexpr int kRun = 330;
    Stage stage(
        StageSetup{.level = kTestLevel,
                   .act = kCourseAct,
                   .pads = std::to_string(kCoursePlayWait) + " 0\n" + std::to_string(kRun) + " 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCoursePlayWait + kRun);
    const std::vector<TraceFrame>& trace = stage.Trace();
    ASSERT_TRUE(trace[kCoursePlayWait].player);
    EXPECT_EQ(trace[kCoursePlayWait].rings, 0);

    // The line of five rings: the count climbs one by one to 5 before the spring.
    const int spring =
        FirstFrame(trace, kCoursePlayWait, [](const TraceFrame& f) { return f.pos[1] > 1.0f; });
    ASSERT_GT(spring, 0) << "the spring throws player 0";
    int last = 0;
    for (int i = kCoursePlayWait; i < spring; ++i) {
        EXPECT_LE(trace[i].rings - last, 1) << trace[i].text;
        EXPECT_GE(trace[i].rings, last) << trace[i].text;
        last = trace[i].rings;
    }
    EXPECT_EQ(last, 5);

    // The spring lifts player 0 more than 30 within 20 frames.
    float top = 0.0f;
    for (int i = spring; i < spring + 20; ++i)
        top = std::fmax(top, trace[i].pos[1]);
    EXPECT_GT(top - trace[spring - 1].pos[1], 30.0f);

    // The dash panel: the frame after the touch the speed is the panel's 14.
    const int dash = FirstFrame(trace, spring, [](const TraceFrame& f) { return Speed(f) > 10.0f; });
    ASSERT_GT(dash, 0) << "the dash panel boosts player 0";
    EXPECT_NEAR(Speed(trace[dash]), 14.0f, 0.5f) << trace[dash].text;

    // The dash ring catches the runner and carries it along +z towards its target (600 ahead of it).
    const int caught = FirstFrame(trace, dash, [](const TraceFrame& f) { return f.pos[1] == 8.0f; });
    ASSERT_GT(caught, 0) << "caught at the ring's height";
    const int released = FirstFrame(trace, caught, [](const TraceFrame& f) { return f.pos[1] != 8.0f; });
    ASSERT_GT(released, caught);
    EXPECT_NEAR(trace[released - 1].pos[2], 4660.0f, 10.0f) << trace[released - 1].text;
    EXPECT_EQ(trace.back().rings, 5);
}

TEST(CoursePlay, TheJumpPanelsDigitAndFlashPicturesLoadWithTheObjectSet) {
    Stage stage(StageSetup{.level = kTestLevel, .act = kCourseAct, .pads = ""});
    ASSERT_TRUE(stage.Ready());
    stage.Step(2);
    for (int32_t digit = 1; digit <= 9; ++digit) {
        const TEXLIST* list = GetJumpDigitTexList(digit);
        ASSERT_NE(list, nullptr);
        EXPECT_NE(list->textures[0].texaddr, nullptr) << "digit " << digit;
    }
    for (int32_t frame = 0; frame <= 4; ++frame)
        EXPECT_NE(GetJumpFlashTexList(frame)->textures[0].texaddr, nullptr) << "flash " << frame;
}

TEST(CoursePlay, TheItemEffectsFramesLoadWithTheObjectSetEachWithItsOwnPicture) {
    Stage stage(StageSetup{.level = kTestLevel, .act = kCourseAct, .pads = ""});
    ASSERT_TRUE(stage.Ready());
    stage.Step(2);
    struct Case {
        const char* what;
        TEXLIST* (*list)(int32_t);
        int32_t frames;
    };
    const Case cases[] = {{"barrier", GetBarrierTexList, 15},
                          {"thunder spark", GetThunderSparkTexList, 3},
                          {"thunder quad", GetThunderQuadTexList, 8},
                          {"sparkle", GetSparkleTexList, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.list(-1), nullptr);
        EXPECT_EQ(c.list(c.frames), nullptr);
        const void* previous = nullptr;
        for (int32_t f = 0; f < c.frames; ++f) {
            const TEXLIST* list = c.list(f);
            ASSERT_NE(list, nullptr) << f;
            EXPECT_EQ(list->nbTexture, 1u);
            EXPECT_NE(list->textures[0].texaddr, nullptr) << f;
            EXPECT_NE(list->textures[0].texaddr, previous) << f;
            previous = list->textures[0].texaddr;
        }
    }
    ASSERT_NE(GetInvincibilityTexList(), nullptr);
    EXPECT_NE(GetInvincibilityTexList()->textures[0].texaddr, nullptr);
}

TEST(CoursePlay, TheRaisedSpikesScatterTheRingsAsDroppedRings) {
    constexpr int kRun = 500;
    Stage stage(
        StageSetup{.level = kTestLevel,
                   .act = kCourseAct,
                   .pads = std::to_string(kCoursePlayWait) + " 0\n" + std::to_string(kRun) + " 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCoursePlayWait + kRun);
    const std::vector<TraceFrame>& trace = stage.Trace();
    const int full = FirstFrame(trace, kCoursePlayWait, [](const TraceFrame& f) { return f.rings == 5; });
    ASSERT_GT(full, 0);
    const int hurt = FirstFrame(trace, full, [](const TraceFrame& f) { return f.rings == 0; });
    ASSERT_GT(hurt, 0) << "the spike bed hurts player 0";
    EXPECT_GT(trace[hurt].pos[2], 4600.0f) << "past the dash ring: " << trace[hurt].text;
    // Each ring lost comes back as a dropped ring, a task of its own, wherever it lands.
    EXPECT_GE(trace[hurt + 1].tasks - trace[hurt - 1].tasks, 5) << trace[hurt + 1].text;
}

} // namespace
