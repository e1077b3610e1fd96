// The results of a race whose second place is the player's creature (level 42 in the stage harness): the
// celebration's class is 1, the crackers by the podium fire, and their confetti pieces are drawn, up to a
// full store of 1024 pieces in one frame; the jewel prize is drawn too.
#include "content/racecelebration.h"
#include "garden/gardenprompt.h"
#include "garden/raceannounce.h"
#include "garden/racedisplay.h"
#include "garden/racerank.h"
#include "garden/racework.h"
#include "lib3d/types.h"
#include "modedispatch.h"
#include "render/drawbackend.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kPlayersKind = 0;
constexpr int32_t kGeneratedKind = 4;
constexpr int32_t kFullStore = 1024;
constexpr VECTOR kAbovePodium = {-70.0f, 30.0f, 366.0f};

// Counts the draws of the given models.
class ModelCounter final : public DrawBackEnd {
  public:
    explicit ModelCounter(std::set<const void*> models) : models_(std::move(models)) {}
    void Submit(const DrawCall& c) override {
        if (c.op == DrawOp::Model && models_.count(c.object) != 0) ++count_;
    }
    int32_t Take() { return std::exchange(count_, 0); }

  private:
    std::set<const void*> models_;
    int32_t count_ = 0;
};

std::set<const void*> ConfettiModels() {
    std::set<const void*> models;
    for (int32_t i = 0; i < 5; ++i)
        models.insert(RaceConfettiObject(i)->model);
    return models;
}

bool EnterRace(Stage& stage, int32_t course) {
    for (int i = 0; i < 400 && al_getracework() == nullptr; ++i) {
        al_setracecourse(course);
        stage.Step(1);
    }
    return al_getracework() != nullptr && al_getracecourse() == course;
}

TEST(RaceCelebration, ThePlayersCreatureSecondFiresTheCrackersAndEveryConfettiPieceIsDrawn) {
    al_setracemode(0);
    Stage stage(StageSetup{.level = 42, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterRace(stage, 0));
    for (int i = 0; i < 1000 && al_getracework() != nullptr && al_getracework()->phase != kRacePhaseRace; ++i)
        stage.StepLogicFrames(1);
    PomiRaceWork* w = al_getracework();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->phase, kRacePhaseRace);
    w->phaseFrames = kRaceFramesMax - 10; // the race's time runs out
    for (int i = 0; i < 100 && w->phase == kRacePhaseRace; ++i)
        stage.StepLogicFrames(1);
    ASSERT_EQ(w->phase, kRacePhaseFinish);
    // Of the eight racers only the runner-up is the player's.
    for (int32_t lane = 0; lane < kRaceLanes; ++lane)
        w->lanes[lane].kind = lane == w->board.order[1] ? kPlayersKind : kGeneratedKind;
    for (int i = 0; i < 300 && w->phase < kRacePhaseResults; ++i)
        stage.StepLogicFrames(1);
    ASSERT_EQ(w->phase, kRacePhaseResults);
    EXPECT_EQ(al_raceiscelebrating(), 1);
    EXPECT_EQ(al_racegetresultclass(), kPodiumPlaced);

    ModelCounter counter(ConfettiModels());
    DrawBackEnd* previous = SetDrawBackEnd(&counter);
    int32_t most = 0, drawnWithMost = 0;
    for (int32_t f = 0; f < 150; ++f) { // each cracker fires within its first 60 frames
        stage.StepLogicFrames(1);
        const int32_t drawn = counter.Take();
        if (al_raceconfetticount() > most) {
            most = al_raceconfetticount();
            drawnWithMost = drawn;
        }
    }
    EXPECT_GE(most, 15) << "a cracker's burst is 15 pieces";
    EXPECT_GE(drawnWithMost, most * 9 / 10) << "the pieces are drawn (a few may be out of view)";

    // A full store in one frame: the late-draw arena holds every piece with the stadium around it.
    testing::internal::CaptureStderr();
    for (int32_t i = al_raceconfetticount(); i < kFullStore; ++i) {
        const VECTOR v = {0.01f * static_cast<float>(i % 17) - 0.08f, 0.3f,
                          0.01f * static_cast<float>(i % 13)};
        al_raceaddconfetti(&kAbovePodium, &v);
    }
    ASSERT_EQ(al_raceconfetticount(), kFullStore);
    counter.Take();
    stage.StepLogicFrames(1);
    const int32_t full = counter.Take();
    const std::string err = testing::internal::GetCapturedStderr();
    SetDrawBackEnd(previous);
    EXPECT_EQ(err.find("not enough memory"), std::string::npos);
    EXPECT_GE(full, al_raceconfetticount() * 9 / 10) << "of " << al_raceconfetticount();

    // The jewel prize of a jewel-race win turns over the podium.
    ModelCounter jewel({RaceJewelObject(0)->model});
    SetDrawBackEnd(&jewel);
    al_raceshowprize(0);
    stage.StepLogicFrames(2);
    SetDrawBackEnd(previous);
    EXPECT_GT(jewel.Take(), 0) << "the prize is drawn";
}

} // namespace
