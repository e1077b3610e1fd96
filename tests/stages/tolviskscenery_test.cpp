// Level 1's palms played through the stage harness: the act's layout brings them up beside the beach with
// their trunk shapes, and each design stands and draws once player 0 comes within its distance.
#include "stages/tolviskscenery.h"

#include "collision/collision.h"
#include "content/tolvisk.h"
#include "player/playercontrol.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220; // the title card and the fade

Task* FindTask(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

TEST(TolviskScenery, EachPalmDesignStandsWithItsTrunkShapeBesideTheBeach) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    struct Case {
        TaskFunc exec;
        int32_t design;
        float along; // where the layout places it
    };
    const Case kCases[] = {{PalmExec0, 0, 100.0f},
                           {PalmExec1, 1, 350.0f},
                           {PalmExec2, 2, 650.0f},
                           {PalmOneModelExec, 3, 800.0f}};
    for (const Case& c : kCases) {
        // Player 0 comes along the run to the palm, which the layout then spawns.
        const VECTOR at = TolviskCoursePoint(0, c.along, 0.0f, 0.0f);
        SetPlayerPosition(0, at.x, at.y, at.z);
        stage.Step(10);
        Task* palm = FindTask(c.exec);
        ASSERT_NE(palm, nullptr) << "design " << c.design;
        const TaskWork* w = palm->work;
        EXPECT_EQ(w->mode, 1) << "design " << c.design;
        ASSERT_NE(w->collision, nullptr);
        EXPECT_EQ(w->collision->kind, 4);
        EXPECT_EQ(w->collision->shapeCount, 1);
        EXPECT_NE(palm->display, nullptr) << "it draws while logic is frozen";
        EXPECT_NEAR(w->position.y, at.y, 0.01f) << "on the sand";
    }
}

} // namespace
