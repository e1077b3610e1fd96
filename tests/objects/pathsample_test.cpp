#include "objects/pathsample.h"

#include <gtest/gtest.h>

namespace {

const PathPoint Points[] = {
    {0x100, 0, 10, {0, 0, 0}}, {0x300, 0, 10, {10, 0, 0}}, {0x500, 0, 0, {10, 0, 10}}};
const PathData Open{PathOpen, 0, 3, 20.0f, Points, nullptr};

TEST(PathSample, AnOpenPathGivesItsEndsAndRefusesBeyondThem) {
    PathSample s{};
    s.distance = 0.0f;
    ASSERT_EQ(GetPathPointAtDistance(&Open, &s), 1);
    EXPECT_EQ(s.point.x, 0.0f);
    EXPECT_EQ(s.angleX, 0x100); // the half-way angle before the first point is its own
    EXPECT_EQ(s.direction.x, 1.0f);
    s.distance = 20.0f;
    ASSERT_EQ(GetPathPointAtDistance(&Open, &s), 1);
    EXPECT_EQ(s.point.z, 10.0f);
    for (float d : {-0.01f, 20.01f}) {
        PathSample outside{};
        outside.distance = d;
        outside.point = {1, 2, 3};
        EXPECT_EQ(GetPathPointAtDistance(&Open, &outside), 0);
        EXPECT_EQ(outside.point.y, 2.0f);
    }
    s.distance = 15.0f;
    GetPathPointAtDistance(&Open, &s);
    EXPECT_EQ(s.point.x, 10.0f);
    EXPECT_EQ(s.point.z, 5.0f);
    EXPECT_EQ(s.angleX, 0x300); // half-way from 0x200 to 0x400
    EXPECT_EQ(GetPathPointAtDistance(nullptr, &s), 0);
}

TEST(PathSample, ALoopWrapsAndTakesTheShortArcBetweenAngles) {
    const PathPoint loop[] = {{0x7F00, 0, 10, {0, 0, 0}}, {-0x7F00, 0, 10, {10, 0, 0}}};
    const PathData ring{PathLoop, 0, 2, 20.0f, loop, nullptr};
    PathSample s{};
    s.distance = 25.0f;
    ASSERT_EQ(GetPathPointAtDistance(&ring, &s), 1);
    EXPECT_EQ(s.distance, 5.0f);
    EXPECT_EQ(s.point.x, 5.0f);
    s.distance = -5.0f;
    GetPathPointAtDistance(&ring, &s);
    EXPECT_EQ(s.distance, 15.0f);
    EXPECT_EQ(s.point.x, 5.0f); // on the way back from the second point to the first
    s.distance = 0.0f;
    GetPathPointAtDistance(&ring, &s);
    EXPECT_EQ(s.angleX & 0xFFFF, 0x8000);
}

} // namespace
