// Level 12's cabin land: the turntable's truncated rate, its turn and the rider's displacement and
// facing, the console's land and its looping frame.
#include "stages/cobbrithcabin.h"

#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "content/cobbrithcabinart.h"
#include "fields/landdestructors.h"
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

constexpr int kCobbrithcabinWait = 220; // the title card and the fade

// Searches task levels 0 to 8 for a task running exec. To prove that the act's layout placed one,
// call it before the test creates its own.
bool SpawnedCobbrithcabin(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return true;
    return false;
}

TEST(CobbrithCabin, TheTurntableRateTruncatesTowardZero) {
    const struct {
        float speed;
        // Truncation differs from rounding down on negative speeds: -300.2 gives -300, not -301,
        // and -0.9 gives 0.
        int32_t rate;
    } kCases[] = {{0.5f, 0}, {-0.9f, 0}, {256.7f, 256}, {-300.2f, -300}};
    for (const auto& c : kCases)
        EXPECT_EQ(KaitendaiRate(c.speed), c.rate) << c.speed;
}

TEST(CobbrithCabin, TheTurntableTurnsAboutYAndTurnsItsRiderWithIt) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithcabinWait);
    EXPECT_TRUE(SpawnedCobbrithcabin(KaitendaiExec)) << "the act's layout places one";
    EXPECT_TRUE(SpawnedCobbrithcabin(ComputerExec));
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    // Places a turntable 30 units to the player's +x side, so the rider's offset from its centre
    // starts at -30 in x and 0 in z. The speed travels in scale.x, and the work3 block receives
    // what the table does to its riders.
    auto make = [p](float speed) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, KaitendaiExec);
        t->work->position = {p->position.x + 30.0f, p->position.y, p->position.z};
        t->work->angle = {0x1000, 0x2000, 0x3000}; // placed turned: it still starts at 0
        t->work->scale = {speed, 0.0f, 0.0f};
        return t;
    };
    // Counted before either table has run: a table adds its land on its first frame, not when the
    // task is created.
    const int lands = GetDynamicLandCount();
    Task* still = make(0.5f);
    Task* table = make(1024.0f);
    // The first frame only sets up and does not turn, which is why the angle below is still 0 and
    // five more frames give exactly 5 * 1024.
    stage.StepLogicFrames(1); // the set-up
    EXPECT_EQ(GetDynamicLandCount(), lands + 2);
    EXPECT_EQ(table->work->angle.x, 0);
    EXPECT_EQ(table->work->angle.y, 0);
    EXPECT_EQ(table->work->angle.z, 0);
    EXPECT_EQ(table->destructor, ReleaseWorkDynamicLand16);
    stage.StepLogicFrames(5);
    EXPECT_EQ(still->work->angle.y, 0);
    // A rate of 0 must leave the words of every rider block at zero, not just those of player 0.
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
    // Block 0 belongs to player 0. Word 2 is the change of facing, and words 4 to 6 are the
    // displacement in x, y and z for one frame, not the sum of the five.
    const TaskWork3Block& b = table->work3->block[0];
    EXPECT_EQ(b.words[2].i, -1024);
    // A full turn is 65536 units, so 1024 is 5.625 degrees. An offset of -30 in x and 0 in z would
    // give about 0.14 in x and 2.94 in z.
    EXPECT_NEAR(b.words[4].f, dx * hxCos(1024) + dz * hxSin(1024) - dx, 1e-4f);
    EXPECT_NEAR(b.words[6].f, -dx * hxSin(1024) + dz * hxCos(1024) - dz, 1e-4f);
    EXPECT_FLOAT_EQ(b.words[5].f, 0.0f);
    // Freeing runs the destructor checked above, which must give back one land for each table or
    // the count stays high.
    FreeTask(table);
    FreeTask(still);
    EXPECT_EQ(GetDynamicLandCount(), lands);
}

TEST(CobbrithCabin, TheConsoleIsFixedLandWhoseFrameLoops) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithcabinWait);
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    Task* console = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, ComputerExec);
    console->work->position = {p->position.x + 100.0f, p->position.y, p->position.z};
    // Three different angles, so an angle that is dropped or swapped on its way to the land shows
    // up.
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
    // The set-up frame leaves the counter at 0 and each later frame adds 1. With 30 frames, 29
    // steps reach 29 and the next wraps to 0, so the counter never equals the frame count.
    stage.StepLogicFrames(frames - 1);
    EXPECT_FLOAT_EQ(console->work->user1.f, static_cast<float>(frames - 1));
    stage.StepLogicFrames(1);
    EXPECT_FLOAT_EQ(console->work->user1.f, 0.0f);
    // A copy, because land points at the live object and would otherwise be compared with itself.
    const VECTOR at = land->pos;
    stage.StepLogicFrames(3);
    EXPECT_FLOAT_EQ(land->pos.x, at.x) << "never moved";
    FreeTask(console);
    EXPECT_EQ(GetDynamicLandCount(), lands);
}

} // namespace

namespace {

// Makes stairs that slide along the direction of angleY. scale.x holds the range to either side
// and scale.y the start offset, which the running task then keeps up to date as its current
// offset. The task begins in KaidanInit, and its first frame hands over to KaidanExec.
Task* MakeStairs(VECTOR at, int32_t angleY, float range, float start) {
    Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 3, KaidanInit);
    t->work->position = at;
    t->work->angle = {0, angleY, 0};
    t->work->scale = {range, start, 0.0f};
    return t;
}

TEST(CobbrithCabin, TheStairsMoveOnlyAlongTheirLineAndStopExactlyAtTheirRange) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithcabinWait);
    EXPECT_TRUE(SpawnedCobbrithcabin(KaidanExec)) << "the act's layout places them";
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    const VECTOR at{p->position.x, p->position.y, p->position.z + 120.0f};
    struct Case {
        int32_t angleY;
        float start;
        VECTOR push;
        int frames;
        float offset, moved; // the offset after the frames, the distance moved along the line
        int32_t wheel;
    };
    // A push of 5 still moves the stairs only 2 a frame, and the wheel turns 5000 units for each
    // unit moved: three frames give 6 and 30000. From 9 only 1 is left before the range of 10, so
    // the wheel gets 5000. From -9 the second frame adds nothing, and the wheel's -5000 is kept in
    // 16 bits as 60536.
    const Case kCases[] = {
        {0, 0.0f, {0.0f, 0.0f, 5.0f}, 3, 6.0f, 6.0f, 3 * 10000},           // 2 a frame along +z
        {0, 9.0f, {0.0f, 0.0f, 5.0f}, 1, 10.0f, 1.0f, 5000},               // shortened to the range's end
        {0, -9.0f, {0.0f, 0.0f, -5.0f}, 2, -10.0f, -1.0f, -5000 & 0xFFFF}, // and at its other end
        {0, 0.0f, {5.0f, 0.0f, 0.0f}, 3, 0.0f, 0.0f, 0},                   // across the line: nothing
        {0x4000, 0.0f, {5.0f, 0.0f, 0.0f}, 1, 2.0f, 2.0f, 10000},          // facing +x, pushed along it
        {0, 25.0f, {0.0f, 0.0f, 0.0f}, 1, 10.0f, 0.0f, 0},                 // the start is clamped
    };
    for (const Case& c : kCases) {
        Task* stairs = MakeStairs(at, c.angleY, 10.0f, c.start);
        stage.StepLogicFrames(1); // the set-up
        ASSERT_EQ(stairs->exec, KaidanExec);
        EXPECT_EQ(stairs->destructor, FreeObjectLand);
        // Taken after the set-up, so the distance covers the pushed frames only; the clamped start
        // of 25 therefore counts as no movement.
        const VECTOR from = stairs->work->position;
        for (int f = 0; f < c.frames; ++f) {
            // Set again before every frame, since the stairs clear the push once they have used
            // it.
            stairs->motionWork->push = c.push;
            stage.StepLogicFrames(1);
        }
        const TaskWork* w = stairs->work;
        EXPECT_FLOAT_EQ(w->scale.y, c.offset) << c.start;
        // Projects the movement onto the stairs' facing: angle 0 measures along +z and 0x4000
        // along +x.
        const float moved =
            (w->position.x - from.x) * hxSin(c.angleY) + (w->position.z - from.z) * hxCos(c.angleY);
        EXPECT_NEAR(moved, c.moved, 1e-4f) << c.start;
        EXPECT_EQ(stairs->motionWork->words[kKaidanWheelWord].i, c.wheel) << c.start;
        EXPECT_FLOAT_EQ(stairs->motionWork->push.x, 0.0f) << "the push is used up";
        if (const auto* land = static_cast<const OBJECT*>(w->user0.p)) {
            EXPECT_FLOAT_EQ(land->pos.z, w->position.z + GetCobbrithCabinArt().stairsLand->pos.z)
                << "it follows";
        }
        FreeTask(stairs);
    }
}

TEST(CobbrithCabin, OnlyAPlayerOnTheStairsLevelMeetsThem) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithcabinWait);
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    // The stairs' box reaches 5 below and 15 above their origin: player 0 stands inside it in every case.
    const struct {
        // The two heights must differ by less than 1 either way: 0.9 still meets, while exactly
        // 1.0 and -1.0 do not.
        float below; // how far the stairs' origin lies below player 0
        bool met;
    } kCases[] = {{0.0f, true}, {0.9f, true}, {1.0f, false}, {-1.0f, false}};
    for (const auto& c : kCases) {
        Task* stairs =
            MakeStairs({p->position.x + 4.0f, p->position.y - c.below, p->position.z}, 0, 10.0f, 0.0f);
        stage.StepLogicFrames(1);
        stairs->work->position.y = p->position.y - c.below; // as placed, wherever the player stands
        // The first frame was the set-up; this one runs with the height just restored, and its
        // hits are read below.
        stage.StepLogicFrames(1);
        EXPECT_EQ(GetHitWorkByOwnShape(stairs->work, 0) != nullptr, c.met) << c.below;
        // Freed within the loop, so the stairs of one case cannot take part in the next.
        FreeTask(stairs);
    }
}

} // namespace
