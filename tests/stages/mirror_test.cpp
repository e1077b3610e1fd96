// The mirror hall's reflections: the plane table, who can be seen in a plane, how often an object between
// two facing mirrors is drawn, the reflection being a real mirror image, and the reflection tasks drawing
// only on level 3 act 2 while planes are loaded.
#include "stages/mirror.h"

#include "../objects/objectfixture.h"
#include "content/pompell.h"
#include "lib3d/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<VECTOR> Drawn; // where each display call put the object's origin

void CountingDisplay(Task* task) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, task->work->position.x, task->work->position.y, task->work->position.z);
    VECTOR origin{0.0f, 0.0f, 0.0f}, at{};
    hxTransformPoint(nullptr, &origin, &at);
    Drawn.push_back(at);
    hxPopMatrix1();
}

class Mirror : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ClearMirrorPlanes();
        ASSERT_EQ(AddMirrorPlanes(kPompellMirrorPlanes, GetPompellMirrorTable()), 1);
        Drawn.clear();
        hxPushCurrentMatrix();
        hxUnitMatrix(nullptr);
    }
    void TearDown() override {
        hxPopMatrix1();
        ClearMirrorPlanes();
        ObjectTest::TearDown();
    }
    Task* Object(VECTOR at) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, nullptr);
        t->work->position = at;
        t->display = CountingDisplay;
        return t;
    }
};

TEST_F(Mirror, WhoIsSeenInPlaneZero) {
    struct Case {
        VECTOR at;
        int32_t seen;
    };
    // Plane 0 stands at x = -80 facing -x, from z -485 to 430 and y -115 to 285.
    const Case kCases[] = {
        {{-280.0f, 0.0f, 0.0f}, 1},   {{-280.5f, 0.0f, 0.0f}, 0},       {{-80.0f, 0.0f, 0.0f}, 0},
        {{-70.0f, 0.0f, 0.0f}, 0},    {{-100.0f, 0.0f, 430.0f}, 1},     {{-100.0f, 0.0f, 431.0f}, 0},
        {{-100.0f, 286.0f, 0.0f}, 0}, {{-100.0f, -115.0f, -485.0f}, 1},
    };
    for (const Case& c : kCases) {
        Task* t = Object(c.at);
        PLANE p{};
        EXPECT_EQ(IsInMirrorView(t->work, &p, 0), c.seen) << c.at.x << ", " << c.at.y << ", " << c.at.z;
        EXPECT_FLOAT_EQ(p.point.x, -80.0f);
        EXPECT_FLOAT_EQ(p.normal.x, -1.0f);
    }
    PLANE p{};
    EXPECT_EQ(IsInMirrorView(Object({-100.0f, 0.0f, 0.0f})->work, &p, kPompellMirrorPlanes), 0);
}

TEST_F(Mirror, AnObjectBetweenTheFacingMirrorsIsDrawnSevenTimes) {
    Task* t = Object({500.0f, 10.0f, -100.0f});
    CountingDisplay(t); // the object itself
    EXPECT_EQ(DrawMirrorReflections(t), 2) << "seen in mirrors 1 and 2";
    ASSERT_EQ(Drawn.size(), 7u);
    // The images lie along z where the corridor's mirrors put them: -49 and -149 in mirrors 1 and 2, 0
    // and -200 the images of those in the other mirror, 51 and -249 once more.
    std::vector<float> zs;
    for (const VECTOR& v : Drawn) {
        EXPECT_NEAR(v.x, 500.0f, 0.01f);
        EXPECT_NEAR(v.y, 10.0f, 0.01f);
        zs.push_back(v.z);
    }
    EXPECT_NEAR(zs[1], -49.0f, 0.01f) << "first in mirror 1";
    std::sort(zs.begin(), zs.end());
    const float kImages[7] = {-249.0f, -200.0f, -149.0f, -100.0f, -49.0f, 0.0f, 51.0f};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(zs[i], kImages[i], 0.01f) << i;
    EXPECT_EQ(hxMatrixDepth(), depth_ + 1) << "every draw pops what it pushed";
}

TEST_F(Mirror, FarObjectsAndAFullTable) {
    EXPECT_EQ(DrawMirrorReflections(Object({500.0f, 10.0f, 76.0f})), 0) << "200.5 in front of mirror 2";
    EXPECT_TRUE(Drawn.empty());
    const MirrorPlane extra{{0, 0, 0}, {10, 10, 0}, {0, 0, 1}, 0};
    EXPECT_EQ(AddMirrorPlanes(1, &extra), 0);
    EXPECT_EQ(GetMirrorPlaneCount(), kPompellMirrorPlanes);
    EXPECT_EQ(ClearMirrorPlanes(), 1);
    EXPECT_EQ(AddMirrorPlanes(1, &extra), 1);
    EXPECT_EQ(GetMirrorPlaneCount(), 1);
}

TEST_F(Mirror, ReflectionTasksDrawOnlyInTheHallWhilePlanesAreLoaded) {
    Task* t = Object({500.0f, 10.0f, -100.0f});
    Task* child = CreateMirrorReflection(t);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent, t);
    auto run = [&] {
        Drawn.clear();
        child->exec(child);
        return Drawn.size();
    };
    run(); // set-up
    EXPECT_NE(child->display, nullptr);
    GetGameState().level = 1;
    GetGameState().act = 2;
    EXPECT_EQ(run(), 0u) << "level 1";
    GetGameState().level = 3;
    GetGameState().act = 1;
    EXPECT_EQ(run(), 0u) << "act 1";
    GetGameState().act = 2;
    EXPECT_EQ(run(), 6u);
    ClearMirrorPlanes();
    EXPECT_EQ(run(), 0u) << "the table was emptied";
}

TEST_F(Mirror, PlayerOnesReflectionFollowsThePlayer) {
    TaskWork* player = MakePlayer(0, 5, {-200.0f, 0.0f, 0.0f});
    PlayerTasks[0]->display = CountingDisplay;
    Task* r = CreatePlayerMirrorReflection();
    ASSERT_NE(r, nullptr);
    GetGameState().level = 3;
    GetGameState().act = 2;
    Step(2);
    ASSERT_EQ(Drawn.size(), 1u) << "in mirror 0";
    EXPECT_NEAR(Drawn[0].x, 40.0f, 0.01f);
    player->position.x = -300.0f;
    Drawn.clear();
    Step(1);
    EXPECT_TRUE(Drawn.empty()) << "220 from the mirror";
}

} // namespace
