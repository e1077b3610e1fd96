// Level 10's machinery in act 0: the fan's default turn, the shaft lift's ride with control cut (and its
// stay at or below its bottom), the drum's untinted draw and the ladder's rung path (rungs left out
// clamped to 0..47).
#include "content/drummet.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "objects/pathsample.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/drawbackend.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetmachines.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Runs act 0, finds each machine by its exec function and steps logic frames while watching its
// mode, angle or height. The lift tests put player 1 on the platform and follow the lift from
// waiting through descending to arrived, with control cut only while it descends. The drum test
// calls the display function directly with a recording back end in place of the real one. Each
// test builds its own stage and waits for the objects to be placed.
constexpr int kDrummetmachinesWait = 220;

Task* FindTaskDrummetmachines(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

TEST(DrummetMachines, TheRungsLeftOutAreClampedTo0Through47) {
    // The fraction is dropped, so 5.9 leaves out 5 rungs. The ladder below has 44 points with 5
    // left out, 49 in full at one point a rung, so the cap of 47 still leaves two points to form a
    // path.
    struct Case {
        float parameter;
        int rungs;
    };
    for (const Case& c :
         {Case{0.0f, 0}, Case{-3.0f, 0}, Case{5.9f, 5}, Case{47.0f, 47}, Case{49.0f, 47}, Case{1e9f, 47}})
        EXPECT_EQ(DrummetLadderRungsLeftOut(c.parameter), c.rungs) << c.parameter;
}

TEST(DrummetMachines, TheFanTurnsADegreeAFrameAndTheLadderHas44PointsFromHeight24) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetmachinesWait);
    Task* fan = FindTaskDrummetmachines(DrummetFanExec);
    ASSERT_NE(fan, nullptr);
    const int32_t before = fan->work->angle.y;
    stage.StepLogicFrames(1);
    EXPECT_EQ((fan->work->angle.y - before) & 0xFFFF, kFanDefaultTurn);
    // The ladder placed with parameter 2 = 5.
    Task* ladder = FindTaskDrummetmachines(DrummetLadderExec);
    ASSERT_NE(ladder, nullptr);
    const PathRecord* path = GetDrummetLadderPath(ladder);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->count, 44);
    // 44 points have 43 gaps between them, hence 43 steps in length.
    EXPECT_FLOAT_EQ(path->total, 43.0f * kLadderRungStep);
    EXPECT_FLOAT_EQ(path->points[0].position.y - ladder->work->position.y, 24.0f);
    EXPECT_FLOAT_EQ(path->points[43].position.y - ladder->work->position.y, 24.0f + 43.0f * kLadderRungStep);
    ASSERT_NE(ladder->child, nullptr) << "the path tag rides with the ladder";
    // The tag points at the ladder's own path record, not at a copy.
    EXPECT_EQ(ladder->child->work->user0.p, path);
}

TEST(DrummetMachines, TheShaftLiftCarriesPlayer1DownWithControlCut) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetmachinesWait);
    Task* lift = FindTaskDrummetmachines(DrummetShaftLiftExec);
    ASSERT_NE(lift, nullptr);
    TaskWork* w = lift->work;
    EXPECT_EQ(w->mode, kShaftLiftWaiting);
    EXPECT_EQ(w->angle.y, kShaftLiftTurn);
    SetPlayerPosition(0, w->position.x, w->position.y + 3.0f, w->position.z);
    // The player is set 3 above the platform and has to come down onto it before the lift starts.
    // The frame limits here and below make a stuck lift fail the checks instead of looping for
    // ever.
    for (int i = 0; i < 60 && w->mode == kShaftLiftWaiting; ++i)
        stage.StepLogicFrames(1);
    ASSERT_EQ(w->mode, kShaftLiftDescending);
    EXPECT_EQ(IsControlEnabled(), 0);
    for (int i = 0; i < 600 && w->mode == kShaftLiftDescending; ++i)
        stage.StepLogicFrames(1);
    EXPECT_EQ(w->mode, kShaftLiftArrived);
    // The lift may stop a little past its bottom, by less than 1, because it is not set back to
    // the exact height.
    EXPECT_LE(w->position.y, kShaftLiftBottom);
    EXPECT_GT(w->position.y, kShaftLiftBottom - 1.0f);
    EXPECT_EQ(IsControlEnabled(), 1);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.y, w->position.y, 3.0f) << "the rider came down with it";
}

// The colours the drum's model is drawn in.
class DrumColours final : public DrawBackEnd {
  public:
    // Keeps only the draws of the drum's own model, so anything else submitted does not count
    // toward the single draw expected.
    void Submit(const DrawCall& c) override {
        if (c.op == DrawOp::Model && c.object == GetDrummetArt().drum->model)
            colours.push_back(
                {c.materialColor[0], c.materialColor[1], c.materialColor[2], c.materialColor[3]});
    }
    std::vector<std::vector<float>> colours;
};

// The drum is drawn in the default colour whatever tint the stage has on, and the tint is back after it.
TEST(DrummetMachines, TheDrumDrawsUntintedAndPutsTheTintBack) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetmachinesWait);
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    // The drum is made by hand near the player, so the test does not depend on where the stage
    // places one.
    Task* drum = CreateTask(kTaskFlagTaskWork, 3, DrummetLirraDrumExec);
    ASSERT_NE(drum, nullptr);
    drum->work->position = {p->position.x, p->position.y, p->position.z - 40.0f};
    // One logic frame lets the exec run, after which the display function must be set.
    stage.StepLogicFrames(1);
    ASSERT_NE(drum->display, nullptr);
    SetPendingLogicSteps(0);
    // Four different values, so a channel lost or swapped on the way back would show.
    SetMaterialARGB(0.5f, 0.25f, 0.75f, 1.0f);
    DrumColours drawn;
    DrawBackEnd* previous = SetDrawBackEnd(&drawn);
    drum->display(drum);
    // The real back end returns before any further check, because the recorder is a local and must
    // not stay installed when the test ends early.
    SetDrawBackEnd(previous);
    // The state is copied before the next line clears the tint, which would otherwise carry over
    // into later tests.
    const ARGBColor after = GetDrawState().materialColor;
    SetMaterialARGB(0.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_EQ(drawn.colours.size(), 1u);
    EXPECT_EQ(drawn.colours[0], (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(after.a, 0.5f);
    EXPECT_FLOAT_EQ(after.r, 0.25f);
    EXPECT_FLOAT_EQ(after.g, 0.75f);
    EXPECT_FLOAT_EQ(after.b, 1.0f);
    DestroyTask(drum);
}

// A lift set at or below its bottom does not move: stepped on, it takes control and hands it back on the
// next frame.
TEST(DrummetMachines, AShaftLiftAtOrBelowItsBottomHandsControlBackOnTheNextFrame) {
    for (const float y : {kShaftLiftBottom, kShaftLiftBottom - 40.0f}) {
        Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kDrummetmachinesWait);
        Task* lift = FindTaskDrummetmachines(DrummetShaftLiftExec);
        ASSERT_NE(lift, nullptr);
        TaskWork* w = lift->work;
        ASSERT_EQ(w->mode, kShaftLiftWaiting);
        // The second height is 40 below the bottom, where the lift must neither sink further nor
        // be pulled up to the bottom.
        w->position.y = y;
        stage.StepLogicFrames(1); // its land follows
        for (int i = 0; i < 60 && w->mode == kShaftLiftWaiting; ++i) {
            // The player is put back over the platform every frame until the lift notices it, as
            // the lift has been moved from its usual place.
            SetPlayerPosition(0, w->position.x, w->position.y + 3.0f, w->position.z);
            stage.StepLogicFrames(1);
        }
        ASSERT_EQ(w->mode, kShaftLiftDescending) << y;
        EXPECT_EQ(IsControlEnabled(), 0) << y;
        // The first frame cuts control and begins the descent; the height is already at or under
        // the bottom, so this second frame ends it and control returns.
        stage.StepLogicFrames(1);
        EXPECT_EQ(w->mode, kShaftLiftArrived) << y;
        EXPECT_EQ(IsControlEnabled(), 1) << y;
        EXPECT_FLOAT_EQ(w->position.y, y) << "it did not move";
    }
}

} // namespace
