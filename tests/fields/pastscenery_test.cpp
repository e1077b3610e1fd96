// The past field's scenery props and the jungle's butterflies played headless through the stage harness.
#include "collision/camera.h"
#include "collision/collision.h"
#include "content/effectsprites.h"
#include "fields/fieldmap.h"
#include "fields/jungle/jdbutterfly.h"
#include "fields/past/pastfield.h"
#include "fields/past/pastscenery.h"
#include "gamestate.h"
#include "lib3d/levelfog.h"
#include "lib3d/types.h"
#include "objects/specialdraw.h"
#include "objects/spritepool.h"
#include "player/playertables.h"
#include "render/drawbackend.h"
#include "stageharness.h"
#include "stageload.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kIntroFrames = 230;

Task* Place(TaskFunc load, VECTOR at, float param0) {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, load);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    t->work->scale = {param0, 0.0f, 0.0f};
    return t;
}

VECTOR Beside(float dx, float dz) {
    const VECTOR p = PlayerTaskWorks[0]->position;
    return {p.x + dx, p.y, p.z + dz};
}

// Counts the frames the fern shakes while it is touched from `touchFrom` to `touchTo`.
int32_t ShakeFrames(Stage& stage, Task* fern, int32_t touchFrom, int32_t touchTo, int32_t frames) {
    int32_t shaking = 0;
    for (int32_t f = 0; f < frames; ++f) {
        if (f >= touchFrom && f < touchTo) fern->work->collision->flags |= CollisionHitNow;
        stage.StepLogicFrames(1);
        if (fern->work->mode == 2) ++shaking;
    }
    return shaking;
}

// A fern shakes 60 frames for the touch and 60 for its end when they are more than 60 apart, and once
// when they come within the first shake.
TEST(PastScenery, FernShakesOnceForEachEdgeOfATouch) {
    Stage stage(StageSetup{.level = kPastLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(kIntroFrames);
    Task* fern = Place(PastShidaLoad, Beside(0.0f, 300.0f), 0.0f);
    stage.StepLogicFrames(1);
    ASSERT_NE(fern->work->collision, nullptr);
    EXPECT_EQ(ShakeFrames(stage, fern, 0, 100, 250), 120) << "touched for 100 frames";
    EXPECT_EQ(ShakeFrames(stage, fern, 0, 20, 250), 60) << "touched for 20 frames";
    FreeTask(fern);
}

// A smoking spot at the camera gives a spark every frame; trees animate only in act 2.
TEST(PastScenery, SparksEveryFrameNearTheCameraTreesBurnOnlyInActTwo) {
    for (int32_t act : {0, 2}) {
        Stage stage(StageSetup{.level = kPastLevel, .act = act, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.StepLogicFrames(kIntroFrames);
        Task* tree = Place(PastTreeLoad, Beside(0.0f, 300.0f), 0.0f);
        stage.StepLogicFrames(3);
        EXPECT_EQ(tree->work->user1.f, act == 2 ? 1.0f : 0.0f) << "act " << act; // two frames after the load
        FreeTask(tree);
        if (act != 0) continue;
        Task* smoke = Place(PastSmokeLoad, CameraTaskWork->position, 0.0f);
        stage.StepLogicFrames(1);
        const SpritePool* sparks = GetCommonSpritePoolDesc(8)->handle;
        ASSERT_NE(sparks, nullptr);
        const uint32_t before = sparks->taskCount;
        for (int i = 0; i < 10; ++i) {
            smoke->work->position = CameraTaskWork->position;
            stage.StepLogicFrames(1);
        }
        EXPECT_EQ(sparks->taskCount, before + 10);
        FreeTask(smoke);
    }
}

// Counts the models drawn.
class ModelCount final : public DrawBackEnd {
  public:
    void Submit(const DrawCall& call) override {
        if (call.op == DrawOp::Model) ++models;
    }
    int32_t models = 0;
};

// A butterfly stays within 80 of its placement on x and z and within 12 of its bobbing height line, in
// the jungle and in the past, and draws with a loaded texture list in either.
TEST(PastScenery, ButterflyStaysInItsSquareAroundItsPlacement) {
    for (const int32_t level : {33, kPastLevel}) {
        Stage stage(StageSetup{.level = level, .act = 0, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.StepLogicFrames(kIntroFrames);
        const int32_t before = JDButterflyCount();
        const VECTOR home = Beside(0.0f, 100.0f);
        Task* b = Place(JDButterflyLoad, home, 7.0f);
        stage.StepLogicFrames(1);
        EXPECT_EQ(b->work->id, 3) << "kinds clamp to 3";
        EXPECT_EQ(JDButterflyCount(), before + 1);
        for (int i = 0; i < 2000; ++i) {
            stage.StepLogicFrames(1);
            const VECTOR p = b->work->position;
            ASSERT_LE(std::fabs(p.x - home.x), 80.0f) << "level " << level << " frame " << i;
            ASSERT_LE(std::fabs(p.z - home.z), 80.0f) << "level " << level << " frame " << i;
            ASSERT_LE(std::fabs(p.y - home.y), 12.0f + 3.2f) << "level " << level << " frame " << i;
        }
        ModelCount drawn;
        DrawBackEnd* previous = SetDrawBackEnd(&drawn);
        b->display(b);
        SetDrawBackEnd(previous);
        EXPECT_GT(drawn.models, 0) << "level " << level;
        FreeTask(b);
        EXPECT_EQ(JDButterflyCount(), before);
    }
}

// Each act takes its own fog and view clip (the night act the nearest); the backdrop clip is stored
// 3000 nearer than its table value. Acts 0 and 1 have a map, act 2 none. Every act lays out the sea's
// node strip (23 nodes, 40 copies).
TEST(PastScenery, ActsTakeTheirFogAndClipAndTheFirstTwoHaveAMap) {
    const float fogFar[kPastActs] = {-3500.0f, -3000.0f, -1800.0f};
    for (int32_t act = 0; act < kPastActs; ++act) {
        ClipLevel = 0;
        Stage stage(StageSetup{.level = kPastLevel, .act = act, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.StepLogicFrames(kIntroFrames);
        EXPECT_EQ(GetGameState().act & 0xFF, act);
        EXPECT_EQ(LevelFog.farZ, fogFar[act]) << "act " << act;
        EXPECT_EQ(StageViewSettings.skyClipFar, (act == 2 ? -8000.0f : -9000.0f) - 3000.0f) << "act " << act;
        EXPECT_EQ(PastFieldMapLoad(act), act < 2 ? 1 : 0) << "act " << act;
        const QuadStripHeader& sea = GetQuadStripTable().header[0];
        EXPECT_EQ(sea.count, 23);
        EXPECT_EQ(sea.userByte, 40);
        EXPECT_EQ(sea.origin.x, -2800.0f);
        PastFieldMapFree(act);
    }
}

} // namespace
