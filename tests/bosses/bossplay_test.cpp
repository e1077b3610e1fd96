// The boss levels headless: every entry of the debug select's boss rows loads its level and plays on
// (without a battle, the trace's boss field reading "-", where none is built yet); and the shared boss
// routines draw nothing while logic steps of the display frame are still pending.
#include "bossharness.h"
#include "stageharness.h"

#include "Advertise/debugselect.h"
#include "bosses/ambientfield.h"
#include "bosses/bossstate.h"
#include "bosses/kessik.h"
#include "bosses/okkavanarena.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/objectmodels.h"
#include "event/event.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "modedispatch.h"
#include "objects/spritepool.h"
#include "render/draw3d.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t kFirstBossEntry = 37;
constexpr int32_t kLastBossEntry = 48;
constexpr int32_t kBossplayColumn = 28; // entries per column of the select
constexpr int32_t kPlayFrames = 120;
constexpr int32_t kPlayMode = 4;
constexpr int32_t kPlayState = 15;

// The boss levels whose battle is built (their boss registers with the trace from its first frame).
bool HasBattle(int32_t level) {
    return level >= 15 && level <= 25;
}

// From the select's first entry: one column to the right, then down to the entry; decide; then nothing.
std::string PadsTo(int32_t entry) {
    std::string pads = "80 0\n";
    for (int32_t i = 0; i < entry / kBossplayColumn; ++i)
        pads += "1 80\n10 0\n";
    for (int32_t i = 0; i < entry % kBossplayColumn; ++i)
        pads += "1 20\n10 0\n";
    return pads + "1 8\n";
}

TEST(BossLevels, EveryBossEntryOfTheDebugSelectLoadsAndPlaysWithoutItsBattle) {
    for (int32_t entry = kFirstBossEntry; entry <= kLastBossEntry; ++entry) {
        const DebugStageEntry& chosen = GetDebugStageEntry(entry);
        ASSERT_GE(chosen.level, 15);
        ASSERT_LE(chosen.level, 25);
        stageharness::Stage stage(
            {.level = 0, .character = 0, .mode = kTopModeStageSelect, .pads = PadsTo(entry)});
        ASSERT_TRUE(stage.Ready());
        DebugStageSelectInit(); // what the start mode of the debug select does
        // The final machine's arena plays its opening scene first when it has not been seen; the battles
        // themselves are checked here.
        EventSeenFlags[kOkkavanOpeningEvent] = 1;
        // Through the select and the level's loading into play.
        int32_t frames = 0;
        while (!(stage.Last().mode == kPlayMode && stage.Last().state == kPlayState) && frames < 2000) {
            stage.Step(10);
            frames += 10;
        }
        ASSERT_EQ(stage.Last().mode, kPlayMode) << "entry " << entry << " never reached play";
        const size_t playFrom = stage.Trace().size();
        stage.Step(kPlayFrames);
        ASSERT_GE(stage.Trace().size(), playFrom + kPlayFrames);
        for (size_t i = playFrom; i < stage.Trace().size(); ++i) {
            const stageharness::TraceFrame& t = stage.Trace()[i];
            ASSERT_EQ(t.mode, kPlayMode) << "entry " << entry << ": " << t.text;
            ASSERT_EQ(t.level, chosen.level) << t.text;
            ASSERT_EQ(t.act, chosen.act) << t.text;
            ASSERT_EQ(t.character, 0) << "Torvo: " << t.text;
            ASSERT_TRUE(t.player) << t.text;
            if (HasBattle(chosen.level)) {
                ASSERT_TRUE(t.boss) << "the battle registers its boss: " << t.text;
                continue;
            }
            ASSERT_FALSE(t.boss) << "no battle registers a boss yet: " << t.text;
            ASSERT_NE(t.text.find(" boss=-"), std::string::npos) << t.text;
        }
        // The final battle's arrival scene plays first: Torvo stands on its floor on the road, where the
        // gathering after it begins.
        if (chosen.level == 19) {
            EXPECT_NEAR(stage.Last().pos[0], 806.63f, 0.5f) << "entry " << entry;
            EXPECT_NEAR(stage.Last().pos[1], 150.0f, 3.0f) << "entry " << entry;
            EXPECT_NEAR(stage.Last().pos[2], -251.4f, 0.5f) << "entry " << entry;
        } else
            EXPECT_NEAR(stage.Last().pos[1], stage.Trace()[playFrom].pos[1], 1.0f) << "entry " << entry;
    }
}

// A task that runs two ambient fields (follow, update, draw) and an explosion around a point in every
// logic step, as a battle's effects would.
struct EffectRun {
    AmbientParticle particles[2][kAmbientFieldParticles];
    AmbientField fields[2];
    int32_t steps = 0;
    int32_t explosions = 0;
    VECTOR point = {10.0f, 20.0f, 30.0f};
    SpriteTask* last = nullptr;
};
EffectRun g_run;

void EffectExec(Task*) {
    ++g_run.steps;
    for (AmbientField& f : g_run.fields) {
        f.origin.z += 5.0f;
        AmbientFieldFollowCamera(&f);
        AmbientFieldUpdate(&f);
        AmbientFieldDraw(&f);
    }
    g_run.last = CreateExplosionAround(&g_run.point, 0.0f, 0.5f);
    if (g_run.last != nullptr) ++g_run.explosions;
}

TEST(BossLevels, TheSharedRoutinesDrawNothingWhileLogicStepsArePending) {
    auto stage = bossharness::StartBossLevel(18, 0);
    ASSERT_TRUE(stage->Ready());
    stage->Step(30); // loaded and playing
    ASSERT_NE(CameraTaskWork, nullptr);
    g_run = EffectRun{};
    host::srand(5);
    for (int i = 0; i < 2; ++i) {
        g_run.fields[i] =
            AmbientField{{}, {}, {800.0f, 200.0f, 800.0f}, g_run.particles[i], kAmbientFieldParticles, 1.0f};
        AmbientFieldInit(&g_run.fields[i]);
    }
    AmbientFieldSprite.texList = GetRingSparkleTexList();
    Task* effects = CreateTask(kTaskFlagTaskWork, 3, EffectExec);
    ASSERT_NE(effects, nullptr);
    effects->work->mode = 2;
    effects->work->subMode = 7;
    RegisterBossTrace(effects, &g_run.steps); // as a battle registers its boss

    bossharness::PendingDrawRecorder recorder;
    bossharness::StepAtLogicSteps(*stage, 10, 6);
    EXPECT_EQ(g_run.steps, 60) << "six logic steps in each of ten frames";
    EXPECT_EQ(recorder.Count(), 0u) << "draws while steps were pending";
    EXPECT_GT(recorder.Total(), 0u) << "the last step of each frame draws";
    EXPECT_GT(recorder.Sprites3D(), 0u) << "the particles reach the screen";

    const size_t sprites = recorder.Sprites3D();
    bossharness::StepAtLogicSteps(*stage, 10, 1);
    EXPECT_EQ(g_run.steps, 70);
    EXPECT_GT(recorder.Sprites3D(), sprites);
    EXPECT_EQ(recorder.Count(), 0u);

    // The trace shows the registered task's mode, sub-mode and word on this boss level.
    const stageharness::TraceFrame& last = stage->Last();
    EXPECT_TRUE(last.boss) << last.text;
    EXPECT_EQ(last.bossMode, 2);
    EXPECT_EQ(last.bossSubMode, 7);
    EXPECT_EQ(last.bossWord, 70);
    EXPECT_NE(last.text.find(" boss=2,7,"), std::string::npos) << last.text;

    // With distance 0 the explosion lies exactly at the point.
    ASSERT_GT(g_run.explosions, 0);
    ASSERT_NE(g_run.last, nullptr);
    EXPECT_EQ(g_run.last->position.x, g_run.point.x);
    EXPECT_EQ(g_run.last->position.y, g_run.point.y);
    EXPECT_EQ(g_run.last->position.z, g_run.point.z);
    AmbientFieldSprite.texList = nullptr;
}

// A stand-in boss: counts the steps in which it saw the damage flag of its work, then clears it.
int32_t g_damagedSteps = 0;
void DamageWatchExec(Task* task) {
    if (task->work->flags & CollisionWorkDamaged) {
        ++g_damagedSteps;
        task->work->flags = static_cast<uint16_t>(task->work->flags & ~CollisionWorkDamaged);
    }
    RegisterCollision(task->work);
}

TEST(BossLevels, TheSupportPlacesPlayerOneAndMarksABossShapeDamaged) {
    auto stage = bossharness::StartBossLevel(20, 0);
    ASSERT_TRUE(stage->Ready());
    stage->Step(30);
    ASSERT_TRUE(stage->Last().player);
    ASSERT_TRUE(bossharness::PlacePlayer1({40.0f, 0.0f, -60.0f}));
    stage->Step(2);
    EXPECT_NEAR(stage->Last().pos[0], 40.0f, 1.0f);
    EXPECT_NEAR(stage->Last().pos[2], -60.0f, 1.0f);

    g_damagedSteps = 0;
    Task* boss = CreateTask(kTaskFlagTaskWork, 2, DamageWatchExec);
    ASSERT_NE(boss, nullptr);
    boss->work->position = {0.0f, 200.0f, 0.0f}; // out of everyone's reach
    CollisionShape shapes[2] = {};
    shapes[0].a = shapes[1].a = 6.0f;
    shapes[0].damage = shapes[1].damage = 0xE8;
    shapes[0].flags = shapes[1].flags = ShapeDamageable;
    ASSERT_EQ(CreateCollision(boss, shapes, 2, 3), 1);
    EXPECT_FALSE(bossharness::SetBossShapeDamaged(boss->work, 2)) << "no third shape";
    EXPECT_FALSE(bossharness::SetBossShapeDamaged(nullptr, 0));
    stage->Step(3);
    EXPECT_EQ(g_damagedSteps, 0);
    ASSERT_TRUE(bossharness::SetBossShapeDamaged(boss->work, 1));
    stage->Step(3);
    EXPECT_EQ(g_damagedSteps, 1) << "seen once, in the boss's next step";
}

} // namespace
