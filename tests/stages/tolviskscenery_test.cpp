// Level 1's palms played through the stage harness: the act's layout brings them up beside the beach with
// their trunk shapes, and each design stands and draws once player 0 comes within its distance.
#include "stages/tolviskscenery.h"

#include "collision/collision.h"
#include "collision/dynamicland.h"
#include "collision/scenery.h"
#include "content/tolvisk.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Each test here that runs a stage steps these frames first, before it moves player 0 or looks for
// tasks, so what it reads belongs to the running act and not to its opening.
constexpr int kTolvisksceneryWait = 220; // the title card and the fade

// Walks the task lists of levels 0 to 8 in order and returns the first task that runs the routine,
// or null. The routine is the only test, so it cannot tell two objects of one kind apart;
// FindTaskNear adds the position for that.
Task* FindTaskTolviskscenery(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// One stage serves all four designs: player 0 is carried forward from palm to palm, in the order
// of the table.
TEST(TolviskScenery, EachPalmDesignStandsWithItsTrunkShapeBesideTheBeach) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTolvisksceneryWait);
    struct Case {
        TaskFunc exec;
        int32_t design;
        float along; // where the layout places it
    };
    // Each design has a routine of its own, so the routine alone picks the palm out. The design
    // number only labels failures.
    const Case kCases[] = {{PalmExec0, 0, 100.0f},
                           {PalmExec1, 1, 350.0f},
                           {PalmExec2, 2, 650.0f},
                           {PalmOneModelExec, 3, 800.0f}};
    for (const Case& c : kCases) {
        // Player 0 comes along the run to the palm, which the layout then spawns.
        const VECTOR at = TolviskCoursePoint(0, c.along, 0.0f, 0.0f);
        // Player 0 is put on the palm's own point, and the ten frames leave the layout time to
        // spawn it and the task time to run.
        SetPlayerPosition(0, at.x, at.y, at.z);
        stage.Step(10);
        Task* palm = FindTaskTolviskscenery(c.exec);
        ASSERT_NE(palm, nullptr) << "design " << c.design;
        const TaskWork* w = palm->work;
        EXPECT_EQ(w->mode, 1) << "design " << c.design;
        // This has to stop the test on failure, because the next two checks read through the
        // pointer.
        ASSERT_NE(w->collision, nullptr);
        EXPECT_EQ(w->collision->kind, 4);
        EXPECT_EQ(w->collision->shapeCount, 1);
        EXPECT_NE(palm->display, nullptr) << "it draws while logic is frozen";
        EXPECT_NEAR(w->position.y, at.y, 0.01f) << "on the sand";
    }
}

// The task nearest the point among those running `exec`, or null.
Task* FindTaskNear(TaskFunc exec, const VECTOR& at, float within) {
    // The limit is seeded as the best squared distance so far, so one comparison handles both the
    // radius and the nearest task. Within 1, a task 1 away in x is taken (1 <= 1), and one 0.5
    // away then replaces it with 0.25. Height is ignored, and of two equally near tasks the later
    // one wins.
    Task* best = nullptr;
    float bestSq = within * within;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next) {
            // The work pointer is tested before the position is read through it, as a task can
            // exist without one.
            if (t->exec != exec || t->work == nullptr) continue;
            const float dx = t->work->position.x - at.x, dz = t->work->position.z - at.z;
            if (dx * dx + dz * dz <= bestSq) {
                bestSq = dx * dx + dz * dz;
                best = t;
            }
        }
    return best;
}

// Every other scenery kind of the layout comes up as player 0 nears it, with the routines its kind runs
// on and the collision it has; the land pieces are dynamic land entries.
TEST(TolviskScenery, EachSceneryKindStandsWithItsRoutinesWherePlayerZeroComes) {
    struct Case {
        const char* name;
        float along, across;
        TaskFunc exec;
        int32_t shapes; // -1: no collision record
        bool land;
    };
    // O FENA and O FENC run the same routine, as do other pieces of the layout perhaps, so these
    // rows are told apart by where they stand.
    const Case kCases[] = {
        {"O KASA", 40.0f, -90.0f, KasaExec, 2, false},
        {"O BED", 70.0f, -70.0f, BedExec, 2, false},
        {"O FENA", 200.0f, 140.0f, SceneryHitMinExec, 1, false},
        {"O FENC", 320.0f, 140.0f, SceneryHitMinExec, 1, false},
        {"O GRASA", 420.0f, -135.0f, DrawSceneryObject, -1, false},
        {"O GRASB", 450.0f, -135.0f, DrawScaledSceneryObject, -1, false},
        {"O MKUSA", 630.0f, -135.0f, MkusaExec, -1, false},
        {"O BKUSA", 680.0f, -135.0f, BkusaExec, -1, false},
        {"O SEKITYU", 300.0f, -200.0f, SceneryHitExec, 1, false},
        {"O BFLOOT", 450.0f, 200.0f, LandSceneryExec, -1, true},
        {"O BUNGA", 550.0f, 200.0f, LandSceneryExecSorted, -1, true},
        {"O K2", 500.0f, 0.0f, K2Exec, -1, false},
    };
    // The same table holds for each act. Only the course differs, which is why the points are
    // worked out per act and a fresh stage is started.
    for (int32_t act = 0; act < kTolviskActs; ++act) {
        Stage stage(StageSetup{.level = kTolviskLevel, .act = static_cast<int16_t>(act)});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kTolvisksceneryWait);
        for (const Case& c : kCases) {
            const VECTOR at = TolviskCoursePoint(act, c.along, c.across, 0.0f);
            // Player 0 stops beside the course line at 100 across, on the object's side, instead
            // of inside the object. For O SEKITYU at -200 that is -100; O K2 at 0 also takes the
            // -100 side.
            const VECTOR near = TolviskCoursePoint(act, c.along, c.across > 0.0f ? 100.0f : -100.0f, 0.0f);
            SetPlayerPosition(0, near.x, near.y, near.z);
            stage.Step(10);
            // A radius of 1 accepts only an object standing on its own layout point, not a
            // neighbour with the same routine.
            Task* t = FindTaskNear(c.exec, at, 1.0f);
            ASSERT_NE(t, nullptr) << c.name << " in act " << act;
            // Land pieces the land-scenery chain draws have no display of their own.
            if (!c.land) {
                EXPECT_NE(t->display, nullptr) << c.name << " draws while logic is frozen";
            }
            if (c.shapes < 0) {
                EXPECT_EQ(t->work->collision, nullptr) << c.name;
            } else {
                ASSERT_NE(t->work->collision, nullptr) << c.name;
                EXPECT_EQ(t->work->collision->shapeCount, c.shapes) << c.name;
                EXPECT_EQ(t->work->collision->kind, 4) << c.name;
            }
            if (c.land) {
                // A land piece keeps its object node in user0. The node is looked up by pointer
                // among the dynamic land entries, so an equal-looking piece elsewhere does not
                // satisfy the check.
                const auto* node = static_cast<const OBJECT*>(t->work->user0.p);
                ASSERT_NE(node, nullptr) << c.name;
                bool listed = false;
                for (int32_t i = 0; i < GetDynamicLandCount(); ++i)
                    listed = listed || GetDynamicLandEntries()[i].object == node;
                EXPECT_TRUE(listed) << c.name << " is land";
            }
        }
    }
}

TEST(TolviskScenery, AStoneTerraceOnTheRockEdgeIsStoodOn) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTolvisksceneryWait);
    // This is the point of the O BUNGA row above, whose routine is the one searched for below.
    const VECTOR at = TolviskCoursePoint(0, 550.0f, 200.0f, 0.0f);
    // Player 0 starts 40 above the point and has 60 frames to come down. Ending more than 10 above
    // it means that something higher than the point itself holds the player up.
    SetPlayerPosition(0, at.x, at.y + 40.0f, at.z);
    stage.Step(60);
    Task* terrace = FindTaskNear(LandSceneryExecSorted, at, 1.0f);
    ASSERT_NE(terrace, nullptr);
    EXPECT_GT(stage.Last().pos[1], at.y + 10.0f)
        << "on top of it, not on the rock below: " << stage.Last().text;
    EXPECT_NE(terrace->work->flags & kTaskWorkLandActive, 0) << "player 0 is near";
}

TEST(TolviskScenery, TheTuftIsChosenByScaleZ) {
    const struct {
        float scaleZ;
        int32_t model;
    } kCases[] = {{0.0f, 0}, {0.5f, 1}, {5.0f, 1}, {5.5f, 2}, {9.0f, 2}};
    // The rows pin 5.0 as still belonging to model 1, while 5.5 already gives model 2. Zero has a
    // model to itself among the tested values.
    for (const auto& c : kCases)
        EXPECT_EQ(BkusaModel(c.scaleZ), c.model) << c.scaleZ;
}

// Counts on level 5 only, the level where fliers are looked for throughout this test. Callers use
// the difference from an earlier count, so fliers already present do not matter.
int CountFliers() {
    int n = 0;
    for (Task* t = FirstTaskOfLevel(5); t != nullptr; t = t->next)
        n += t->exec == FlierExec ? 1 : 0;
    return n;
}

// ReleaseFliers is called by hand and the stage is not stepped in between, so each call stands for
// one frame and fliers already out neither age nor leave the count.
TEST(TolviskScenery, TheShellLetsOutTwoFliersEvery11FramesOnlyToARunnerOnTheGround) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTolvisksceneryWait);
    TaskWork* player = PlayerTaskWorks[0];
    ASSERT_NE(player, nullptr);
    Task* shell = CreateTask(kTaskFlagTaskWork, 3, K2Exec);
    ASSERT_NE(shell, nullptr);
    // The shell stays 29 away in x at the player's height for all cases, which leaves speed and
    // ground contact as the only things that vary.
    shell->work->position = {player->position.x + 29.0f, player->position.y, player->position.z};
    const int before = CountFliers();
    struct Case {
        const char* what;
        float speed;
        bool ground;
    };
    // The flags are kept so that each case starts from the same bits and the player gets them back
    // afterwards.
    const uint16_t flags = player->flags;
    for (const Case& c : {Case{"walking", 0.69f, true}, Case{"airborne", 3.0f, false}}) {
        PlayerWorks[0]->localSpeed.x = c.speed;
        player->flags = c.ground ? flags | 1 : flags & ~kTaskWorkGroundMask;
        // 22 calls span two full waits of 11, so a release that was merely delayed would still
        // show.
        for (int i = 0; i < 22; ++i)
            ReleaseFliers(shell);
        EXPECT_EQ(CountFliers(), before) << c.what;
    }
    // Together with the walking case this brackets the limit: 0.69 releases nothing and 0.7 does.
    PlayerWorks[0]->localSpeed.x = 0.7f;
    player->flags = flags | 1;
    std::vector<int> counts;
    // Calls 0, 11 and 22 each release a pair, giving 2, 4 and 6. It takes 23 calls to reach index
    // 22.
    for (int i = 0; i < 23; ++i) {
        ReleaseFliers(shell);
        counts.push_back(CountFliers() - before);
    }
    EXPECT_EQ(counts[0], 2) << "at once";
    EXPECT_EQ(counts[10], 2);
    EXPECT_EQ(counts[11], 4) << "11 frames later";
    EXPECT_EQ(counts[22], 6);
    player->flags = flags;

    // A flier lives 600 frames and never sinks faster than 0.67 a frame, in either mode.
    Task* flier = nullptr;
    for (Task* t = FirstTaskOfLevel(5); t != nullptr && flier == nullptr; t = t->next)
        if (t->exec == FlierExec) flier = t;
    ASSERT_NE(flier, nullptr);
    const float rest = flier->work->user0.f;
    EXPECT_FLOAT_EQ(rest, shell->work->position.y + 10.0f);
    int frames = 0;
    bool alive = true;
    float slowest = 0.0f;
    // The cap of 700 ends the loop even if the flier never expires; the frame count then fails the
    // check below.
    while (alive && frames < 700) {
        FlierExec(flier);
        ++frames;
        // The call that ends the flier is counted before the loop breaks, so the total includes
        // it.
        alive = flier->exec == FlierExec; // else it frees itself on its next turn
        if (!alive) break;
        // Sinking speeds are negative, so the minimum keeps the fastest sink. Starting from 0
        // means that rising never alters it.
        slowest = std::fmin(slowest, flier->work->user1.f);
    }
    EXPECT_EQ(frames, kFlierLife);
    EXPECT_GE(slowest, kFlierFastestSink) << "rising or sinking";
}

} // namespace
