// Level 12's cabin land: the turntable's truncated rate, its turn and the rider's displacement and
// facing, the console's land and its looping frame.
#include "stages/cobbrithcabin.h"

#include "collision/dynamicland.h"
#include "content/cobbrithcabinart.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithgears.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220; // the title card and the fade

bool Spawned(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return true;
    return false;
}

TEST(CobbrithCabin, TheTurntableRateTruncatesTowardZero) {
    const struct {
        float speed;
        int32_t rate;
    } kCases[] = {{0.5f, 0}, {-0.9f, 0}, {256.7f, 256}, {-300.2f, -300}};
    for (const auto& c : kCases)
        EXPECT_EQ(KaitendaiRate(c.speed), c.rate) << c.speed;
}

TEST(CobbrithCabin, TheTurntableTurnsAboutYAndTurnsItsRiderWithIt) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    EXPECT_TRUE(Spawned(KaitendaiExec)) << "the act's layout places one";
    EXPECT_TRUE(Spawned(ComputerExec));
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    auto make = [p](float speed) {
        Task* t = CreateTask(TaskFlagTaskWork | TaskFlagWork3, 3, KaitendaiExec);
        t->work->position = {p->position.x + 30.0f, p->position.y, p->position.z};
        t->work->angle = {0x1000, 0x2000, 0x3000}; // placed turned: it still starts at 0
        t->work->scale = {speed, 0.0f, 0.0f};
        return t;
    };
    const int lands = GetDynamicLandCount();
    Task* still = make(0.5f);
    Task* table = make(1024.0f);
    stage.StepLogicFrames(1); // the set-up
    EXPECT_EQ(GetDynamicLandCount(), lands + 2);
    EXPECT_EQ(table->work->angle.x, 0);
    EXPECT_EQ(table->work->angle.y, 0);
    EXPECT_EQ(table->work->angle.z, 0);
    EXPECT_EQ(table->destructor, ReleaseWorkDynamicLand16);
    stage.StepLogicFrames(5);
    EXPECT_EQ(still->work->angle.y, 0);
    for (const TaskWork3Block& b : still->work3->block) {
        EXPECT_EQ(b.words[2].i, 0) << "the rider is not turned";
        EXPECT_FLOAT_EQ(b.words[4].f, 0.0f) << "nor moved";
        EXPECT_FLOAT_EQ(b.words[6].f, 0.0f);
    }
    EXPECT_EQ(table->work->angle.y, 5 * 1024);
    const auto* land = static_cast<const OBJECT*>(table->work->user0.p);
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->ang.y, 5 * 1024);
    // The rider's offset d turned by the rate, less d; its facing turns the other way in angle units.
    const float dx = p->position.x - table->work->position.x, dz = p->position.z - table->work->position.z;
    const TaskWork3Block& b = table->work3->block[0];
    EXPECT_EQ(b.words[2].i, -1024);
    EXPECT_NEAR(b.words[4].f, dx * hxCos(1024) + dz * hxSin(1024) - dx, 1e-4f);
    EXPECT_NEAR(b.words[6].f, -dx * hxSin(1024) + dz * hxCos(1024) - dz, 1e-4f);
    EXPECT_FLOAT_EQ(b.words[5].f, 0.0f);
    FreeTask(table);
    FreeTask(still);
    EXPECT_EQ(GetDynamicLandCount(), lands);
}

TEST(CobbrithCabin, TheConsoleIsFixedLandWhoseFrameLoops) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    Task* console = CreateTask(TaskFlagTaskWork | TaskFlagWork3, 3, ComputerExec);
    console->work->position = {p->position.x + 100.0f, p->position.y, p->position.z};
    console->work->angle = {0x100, 0x4000, 0x200};
    const int lands = GetDynamicLandCount();
    stage.StepLogicFrames(1);
    EXPECT_EQ(GetDynamicLandCount(), lands + 1);
    const auto* land = static_cast<const OBJECT*>(console->work->user0.p);
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->ang.x, 0x100) << "the land keeps all three placed angles";
    EXPECT_EQ(land->ang.y, 0x4000);
    EXPECT_EQ(land->ang.z, 0x200);
    EXPECT_EQ(console->work->collision, nullptr) << "land only";
    const auto frames = static_cast<int>(GetCobbrithCabinArt().console->motion->frameCount);
    stage.StepLogicFrames(frames - 1);
    EXPECT_FLOAT_EQ(console->work->user1.f, static_cast<float>(frames - 1));
    stage.StepLogicFrames(1);
    EXPECT_FLOAT_EQ(console->work->user1.f, 0.0f);
    const VECTOR at = land->pos;
    stage.StepLogicFrames(3);
    EXPECT_FLOAT_EQ(land->pos.x, at.x) << "never moved";
    FreeTask(console);
    EXPECT_EQ(GetDynamicLandCount(), lands);
}

} // namespace
