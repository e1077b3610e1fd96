// The city's path guide: the curve through the control points, and in area 3 (through the stage
// harness) a guide started beside player 1 that shoots at once, flies its light and stays alone.
#include "fields/city/citypathguide.h"
#include "lib3d/types.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

TEST(CityPathGuide, TheCurveStartsAndEndsOnItsControlPoints) {
    const VECTOR points[] = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 50, 100}};
    std::vector<VECTOR> out((4 + 3) * 20);
    const int32_t n = BuildPathGuideCurve(points, 4, out.data(), static_cast<int32_t>(out.size()));
    EXPECT_EQ(n, 100) << "20 records for each of the five segments";
    EXPECT_NEAR(out[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(out[n - 1].x, 0.0f, 0.5f);
    EXPECT_NEAR(out[n - 1].y, 50.0f, 0.5f);
    EXPECT_NEAR(out[n - 1].z, 100.0f, 0.5f);
    EXPECT_EQ(BuildPathGuideCurve(points, 4, out.data(), 30), 30) << "never past the buffer";
}

TEST(CityPathGuidePlay, AGuideBesideThePlayerShootsAtOnceAndASecondStartDoesNothing) {
    Stage stage(StageSetup{.level = 26, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    ASSERT_FALSE(PathGuideRunning());
    StartPathGuide(4); // starts at (62, 10, 1454), by area 3's first entrance
    StartPathGuide(0);
    stage.Step(1);
    EXPECT_EQ(PathGuideMode(), 1);
    stage.Step(1);
    EXPECT_EQ(PathGuideMode(), 2) << "the camera shot on the second frame";
    ASSERT_NE(PathGuideLight(), nullptr);
    const VECTOR from = PathGuideLight()->work->position;
    stage.Step(120);
    EXPECT_EQ(PathGuideMode(), 3);
    ASSERT_NE(PathGuideLight(), nullptr);
    const VECTOR& at = PathGuideLight()->work->position;
    EXPECT_GT(std::hypot(at.x - from.x, at.z - from.z), 100.0f) << "the light flies on";
    StartPathGuide(1);
    EXPECT_EQ(PathGuideMode(), 3) << "one guide per act, even an idle one";
    for (int i = 0; i < 2000 && PathGuideLight() != nullptr; ++i)
        stage.Step(1);
    EXPECT_EQ(PathGuideLight(), nullptr) << "the light vanishes at the curve's end";
    EXPECT_TRUE(PathGuideRunning());
}

} // namespace
