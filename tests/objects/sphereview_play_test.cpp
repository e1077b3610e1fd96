// The sphere view test under the camera the game builds: act 2 of the test level, played headless. The
// rings ahead of player 0 pass the test and reach the draw back end; spheres placed in the camera's own
// frame (in front, behind, beside, around it) get the answers a player would expect.
#include "content/objectmodels.h"
#include "content/testlevel.h"
#include "fenwold/display.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/types.h"
#include "mainloop.h"
#include "player/playertables.h"
#include "render/drawbackend.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kSphereviewPlayWait = 220;
constexpr int kCourseAct = 2;

// Counts the draws of the models of one model tree.
class ModelCounter final : public DrawBackEnd {
  public:
    explicit ModelCounter(const OBJECT* tree) { Collect(tree); }
    void Submit(const DrawCall& c) override {
        if (c.op == DrawOp::Model && models_.count(c.object) != 0) ++count_;
    }
    int Take() { return std::exchange(count_, 0); }

  private:
    void Collect(const OBJECT* node) {
        for (; node != nullptr; node = node->sibling) {
            if (node->model != nullptr) models_.insert(node->model);
            Collect(node->child);
        }
    }
    std::set<const void*> models_;
    int count_ = 0;
};

// One frame of one logic step, so the frame draws.
void Step1(Stage& stage) {
    GetFrameEndState().logicFramesDue = 0;
    stage.Step(1);
}

VECTOR ViewPoint(const VECTOR& world) {
    VECTOR v;
    hxTransformPoint(hxGetSavedView(), &world, &v);
    return v;
}

TEST(SphereViewPlay, WhatIsAheadOfTheCameraPassesAndDraws) {
    Stage stage(StageSetup{.level = kTestLevel, .act = kCourseAct});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kSphereviewPlayWait);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    const OBJECT* ring = GetSetObjectModel(SetObjectModel::kRing);
    ASSERT_NE(ring, nullptr);
    ModelCounter counter(ring);
    DrawBackEnd* previous = SetDrawBackEnd(&counter);
    int drawn = 0;
    for (int i = 0; i < 5; ++i) {
        Step1(stage);
        drawn += counter.Take();
    }
    SetDrawBackEnd(previous);
    EXPECT_GT(drawn, 0) << "the rings ahead of player 0 reach the back end";

    // The camera follows player 0 from behind: it lies ahead, deeper than its own size, and passes.
    ASSERT_NE(hxGetSavedView(), nullptr);
    ASSERT_FALSE(DrawsSkipped());
    const VECTOR player = PlayerTaskWorks[0]->position;
    EXPECT_GT(ViewPoint(player).z, 20.0f);
    EXPECT_EQ(IsSphereVisible(&player, 10.0f), 1);

    // Spheres placed in the camera's frame, carried back to the world by the inverse of its view.
    MATRIX toWorld = *hxGetSavedView();
    ASSERT_NE(hxInvertMatrix(&toWorld), 0);
    struct Case {
        const char* what;
        VECTOR view;
        float radius;
        int32_t visible;
    };
    const Case cases[] = {
        {"in front", {0, 0, 100}, 10.0f, 1},
        {"behind", {0, 0, -100}, 10.0f, 0},
        {"far beside", {5000, 0, 100}, 10.0f, 0},
        {"around the camera", {0, 0, 0}, 10.0f, 1},
    };
    for (const Case& c : cases) {
        VECTOR world;
        hxTransformPoint(&toWorld, &c.view, &world);
        EXPECT_EQ(IsSphereVisible(&world, c.radius), c.visible) << c.what;
    }
}

} // namespace
