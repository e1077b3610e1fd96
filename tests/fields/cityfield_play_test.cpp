// The city field played headless through the stage harness: entering area 0, walking into its
// scene-change volume and arriving at area 3's pier.
#include "fields/city/cityfield.h"
#include "fields/city/cityhints.h"
#include "fields/city/cityscenery.h"
#include "fields/fieldentry.h"
#include "fields/fieldmap.h"
#include "music.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

const TraceFrame* FirstWithPlayer(const std::vector<TraceFrame>& trace, int32_t act) {
    for (const TraceFrame& f : trace)
        if (f.player && f.level == 26 && f.act == act) return &f;
    return nullptr;
}

TEST(CityFieldPlay, AreaZerosVolumeLeadsToTheAreaThreePier) {
    // The title card and the fade, then the stick held forward.
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0, .pads = "220 0\n160 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    const TraceFrame* start = FirstWithPlayer(stage.Trace(), 0);
    ASSERT_NE(start, nullptr);
    EXPECT_NEAR(start->pos[0], 270.0f, 0.01f) << start->text;
    EXPECT_NEAR(start->pos[1], 4.0f, 1.0f) << start->text;
    EXPECT_NEAR(start->pos[2], 277.0f, 0.01f) << start->text;
    EXPECT_NEAR(stage.Last().pos[1], 4.0f, 0.5f) << "standing on the land: " << stage.Last().text;
    EXPECT_EQ(GetRequestedBGM(), kQMMusic) << "the city's music";
    const TraceFrame* pier = nullptr;
    for (int i = 0; i < 900 && pier == nullptr; i += 30) {
        stage.Step(30);
        pier = FirstWithPlayer(stage.Trace(), 3);
    }
    ASSERT_NE(pier, nullptr) << stage.Last().text;
    EXPECT_NEAR(pier->pos[0], 587.0f, 0.01f) << pier->text;
    EXPECT_NEAR(pier->pos[1], 50.0f, 1.0f) << pier->text;
    EXPECT_NEAR(pier->pos[2], 1772.0f, 0.01f) << pier->text;
    stage.Step(20);
    EXPECT_NEAR(stage.Last().pos[1], 50.0f, 1.0f) << "standing on the pier: " << stage.Last().text;
    EXPECT_EQ(QMHintActorCount(), kQMMaxHintActors) << "the first three of six applicable hints";
    // The pier's test event: its start frees the hint actors, its hand-back makes them again.
    bool freed = false, madeAgain = false;
    for (int i = 0; i < 3000 && !madeAgain; ++i) {
        stage.Step(1);
        if (!freed && QMHintActorCount() == 0) freed = true;
        if (freed && QMHintActorCount() == kQMMaxHintActors) madeAgain = true;
    }
    EXPECT_TRUE(freed);
    EXPECT_TRUE(madeAgain);
    EXPECT_EQ(stage.Last().act, 3);
}

TEST(CityFieldPlay, LevelsTwentySevenAndTwentyEightGetNoCutsceneHooks) {
    Stage stage(StageSetup{.level = 27, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    ASSERT_EQ(QMHintActorCount(), kQMMaxHintActors);
    RunFieldEventHook(27, 0);
    RunFieldEventHook(28, 0);
    stage.Step(2);
    EXPECT_EQ(QMHintActorCount(), kQMMaxHintActors);
    RunFieldEventHook(26, 0);
    stage.Step(2);
    EXPECT_EQ(QMHintActorCount(), 0);
    // The pause map: the six areas have one, the areas past them none.
    EXPECT_EQ(QMFieldMapLoad(6), 0);
    EXPECT_EQ(QMFieldMapLoad(3), 1);
    QMFieldMapFree(3);
}

TEST(CityFieldPlay, AreaFivesPanelsTakeTurnsEverySeventyFrames) {
    Stage stage(StageSetup{.level = 26, .act = 5, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    Task* panels = nullptr;
    for (int level = 0; level <= 8 && panels == nullptr; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == QMArea5PanelsExec) panels = t;
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(CountTasksWithExec(QMArea5PanelsExec), 1);
    const int32_t state = QMArea5PanelState(panels);
    int32_t flips = 0;
    for (int i = 0; i < 140; ++i) {
        stage.Step(1);
        flips += QMArea5PanelState(panels) != (flips % 2 == 0 ? state : 1 - state) ? 1 : 0;
    }
    EXPECT_EQ(flips, 2) << "two turns of 70 frames";
}

} // namespace
