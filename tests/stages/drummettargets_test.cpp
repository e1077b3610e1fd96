// Level 10's target range in act 0: a stand's figure is a target only once the stand rises and a broken
// stand comes back open and empty, the rolling board's figure breaks in three hits and its destruction
// clears the stage 30 frames into the countdown (held while a mission's clear runs), a burst shows its 8
// "pom" frames over 20 steps, and a figure choice outside 1..3 picks one of the three.
#include "Advertise/mission.h"
#include "Advertise/missionlayout.h"
#include "Advertise/savedata.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/drummet.h"
#include "content/effectsprites.h"
#include "enemies/enemy.h"
#include "gameheap.h"
#include "objects/spritepool.h"
#include "objects/timebonus.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummettargets.h"
#include "sysroutines.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kDrummettargetsWait = 220;

std::vector<Task*> FindTasks(TaskFunc exec) {
    std::vector<Task*> out;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) out.push_back(t);
    return out;
}

bool IsNearTarget(const Task* figure) {
    int32_t count = 0;
    const NearTarget* list = GetNearTargets(0, false, &count);
    for (int32_t i = 0; i < count; ++i)
        if (list[i].partner == figure->work) return true;
    return false;
}

// A hit by player 1 as the collision pass leaves it, read by the figure at its next step.
void HitByPlayer(Task* figure) {
    TaskWork* w = figure->work;
    ASSERT_NE(w->collision, nullptr);
    w->flags |= CollisionWorkDamaged;
    w->collision->hitCount = 1;
    w->collision->hits[0] = CollisionHit{0, 0, 0, PlayerTaskWorks[0]};
}

TEST(DrummetTargets, AFigureChoiceOutside1To3PicksOneOfTheThree) {
    EXPECT_EQ(PopUpTargetFigure(1.0f), 0);
    EXPECT_EQ(PopUpTargetFigure(2.5f), 1);
    EXPECT_EQ(PopUpTargetFigure(3.99f), 2);
    for (float outside : {0.0f, 0.99f, 4.0f, -2.0f, 100.0f}) {
        const int32_t f = PopUpTargetFigure(outside);
        EXPECT_GE(f, 0) << outside;
        EXPECT_LT(f, 3) << outside;
    }
}

TEST(DrummetTargets, AStandsFigureIsATargetOnlyOnceTheStandRises) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummettargetsWait);
    Task* stand = nullptr;
    for (Task* t : FindTasks(PopUpTargetExec))
        if (t->work->scale.x == 60.0f && t->work->id == 1) stand = t;
    ASSERT_NE(stand, nullptr) << "the stand of character 3's figure";
    Task* figure = GetTargetFigure(stand);
    ASSERT_NE(figure, nullptr);
    // 80 from the stand: outside its opening range, inside the lock-on reach.
    const VECTOR at = stand->work->position;
    SetPlayerPosition(0, at.x, at.y + 2.0f, at.z + 80.0f);
    stage.StepLogicFrames(5);
    EXPECT_EQ(stand->work->mode, kTargetStandClosed);
    EXPECT_FALSE(IsNearTarget(figure));
    SetPlayerPosition(0, at.x, at.y + 2.0f, at.z + 50.0f);
    bool targetBeforeRising = false;
    for (int i = 0; i < 30 && stand->work->mode != kTargetStandUp; ++i) {
        stage.StepLogicFrames(1);
        if (stand->work->mode < kTargetStandRising) targetBeforeRising |= IsNearTarget(figure);
    }
    EXPECT_FALSE(targetBeforeRising);
    ASSERT_EQ(stand->work->mode, kTargetStandUp);
    EXPECT_FLOAT_EQ(stand->work->user0.f, kStandRiseTop);
    EXPECT_TRUE(IsNearTarget(figure));
    // One hit breaks it; the stand stays empty for the act.
    HitByPlayer(figure);
    stage.StepLogicFrames(1);
    EXPECT_EQ(stand->work->mode, kTargetStandEmpty);
    EXPECT_NE(figure->exec, FigureExec);
}

// Once its figure is broken, the stand the layout makes again after player 1 went away and came back
// starts open and empty, with nothing left to hit.
TEST(DrummetTargets, AStandWhoseFigureWasBrokenRespawnsOpenAndEmpty) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummettargetsWait);
    Task* stand = nullptr;
    for (Task* t : FindTasks(PopUpTargetExec))
        if (t->work->scale.x == 60.0f && t->work->id == 1) stand = t;
    ASSERT_NE(stand, nullptr);
    const SetStatus* status = stand->setStatus;
    ASSERT_NE(status, nullptr);
    const VECTOR at = stand->work->position;
    SetPlayerPosition(0, at.x, at.y + 2.0f, at.z + 50.0f);
    for (int i = 0; i < 30 && stand->work->mode != kTargetStandUp; ++i)
        stage.StepLogicFrames(1);
    ASSERT_EQ(stand->work->mode, kTargetStandUp);
    HitByPlayer(GetTargetFigure(stand));
    stage.StepLogicFrames(1);
    ASSERT_EQ(stand->work->mode, kTargetStandEmpty);
    // Far off, the stand is let go; back, the layout makes it again from the same entry.
    const auto standOf = [&]() -> Task* {
        for (Task* t : FindTasks(PopUpTargetExec))
            if (t->setStatus == status) return t;
        return nullptr;
    };
    for (int i = 0; i < 60; ++i) {
        SetPlayerPosition(0, at.x + 1500.0f, at.y + 2.0f, at.z + 1500.0f);
        stage.StepLogicFrames(1);
    }
    ASSERT_EQ(standOf(), nullptr) << "out of range, the stand is gone";
    Task* again = nullptr;
    for (int i = 0; i < 60 && again == nullptr; ++i) {
        SetPlayerPosition(0, at.x, at.y + 2.0f, at.z + 150.0f);
        stage.StepLogicFrames(1);
        again = standOf();
    }
    ASSERT_NE(again, nullptr);
    stage.StepLogicFrames(1);
    EXPECT_EQ(again->work->mode, kTargetStandEmpty);
    EXPECT_FLOAT_EQ(again->work->user0.f, kStandRiseTop);
    EXPECT_FLOAT_EQ(again->work->user1.f, kStandLidOpen);
    EXPECT_EQ(GetTargetFigure(again), nullptr);
}

TEST(DrummetTargets, TheBoardsFigureBreaksInThreeHitsAndTheStageClears30FramesLater) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummettargetsWait);
    const std::vector<Task*> rolling = FindTasks(RollingTargetExec);
    ASSERT_EQ(rolling.size(), 1u);
    Task* target = rolling[0];
    Task* board = target->child;
    ASSERT_NE(board, nullptr);
    Task* figure = GetTargetFigure(board);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(GetFigureHits(figure), 3);
    for (int hits = 2; hits >= 1; --hits) {
        HitByPlayer(figure);
        stage.StepLogicFrames(1);
        EXPECT_EQ(GetFigureHits(figure), hits);
        EXPECT_EQ(board->work->mode, kBoardLive);
    }
    HitByPlayer(figure);
    stage.StepLogicFrames(1);
    EXPECT_EQ(board->work->mode, kBoardDestroyed);
    int frames = 0;
    while (target->exec != TargetClearCountdown && frames < 5) {
        stage.StepLogicFrames(1);
        ++frames;
    }
    ASSERT_EQ(target->exec, TargetClearCountdown);
    int countdown = 0;
    while (IsPlayerControlEnabled(0) != 0 && countdown < 100) {
        stage.StepLogicFrames(1);
        ++countdown;
    }
    EXPECT_EQ(countdown, kTargetClearFrames) << "the clear begins on the countdown's 30th frame";
}

// A lock-on marker over the figure, as the lock-on weapon leaves it (the figure has no enemy record of its
// own).
void AttachMarker(Task* figure, Task* marker) {
    if (figure->secondWorkKind != kSecondWorkEnemy) {
        figure->enemyWork = new (GameCalloc(1, sizeof(EnemyWork))) EnemyWork{};
        figure->secondWorkKind = kSecondWorkEnemy;
    }
    figure->enemyWork->lockOnMarker = marker;
}

TEST(DrummetTargets, AFigureBrokenUnderALockOnMarkerCreditsTheTimeBonusCounter) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummettargetsWait);
    const std::vector<Task*> rolling = FindTasks(RollingTargetExec);
    ASSERT_EQ(rolling.size(), 1u);
    Task* figure = GetTargetFigure(rolling[0]->child);
    ASSERT_NE(figure, nullptr);
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_TRUE(FindTasks(TimeBonusCounterExec).empty()) << "a knock-off credits nothing, hit " << hit;
        AttachMarker(figure, CreateTask(kTaskFlagTaskWork, 2, [](Task*) {}));
        HitByPlayer(figure);
        stage.StepLogicFrames(1);
        EXPECT_EQ(figure->enemyWork->lockOnMarker, nullptr) << "each hit releases the marker";
    }
    EXPECT_EQ(FindTasks(TimeBonusCounterExec).size(), 1u);
    EXPECT_EQ(GetTimeBonusLiveCount(), 1);
}

// Breaks the rolling board's figure with three hits and returns the rolling target once its countdown runs.
Task* BreakTheBoard(Stage& stage) {
    const std::vector<Task*> rolling = FindTasks(RollingTargetExec);
    if (rolling.size() != 1u || rolling[0]->child == nullptr) return nullptr;
    Task* target = rolling[0];
    Task* figure = GetTargetFigure(target->child);
    if (figure == nullptr) return nullptr;
    for (int hit = 0; hit < 3; ++hit) {
        HitByPlayer(figure);
        stage.StepLogicFrames(1);
    }
    for (int frames = 0; frames < 5 && target->exec != TargetClearCountdown; ++frames)
        stage.StepLogicFrames(1);
    return target->exec == TargetClearCountdown ? target : nullptr;
}

// In mission play, while a mission's clear runs the board's countdown holds and the stage does not clear.
TEST(DrummetTargets, WhileAMissionClearRunsTheBoardsCountdownHolds) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0, .mode = 10});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummettargetsWait);
    // A one-entry mission layout whose target clears at once (far off, linked to a stand-in task).
    std::vector<uint8_t> set(64, 0), prm(44, 0);
    set[0] = 1;
    const float far = 100000.0f;
    std::memcpy(&set[32 + 8], &far, 4);
    const uint8_t params[12] = {0, 1, 1, 0, 0, 1, 0, 0, 0xFF, 0xFF, 0, 0};
    std::memcpy(&prm[32], params, sizeof params);
    MissionProgressBytes[0] = kMissionRunning | kMissionCardFound;
    LoadMissionFileImages(set.data(), set.size(), prm.data(), prm.size());
    SetStatus* status = GetMissionSetStatus(0);
    ASSERT_NE(status, nullptr);
    Task* taken = CreateTask(kTaskFlagTaskWork, 3, EmptyFunction);
    ASSERT_NE(taken, nullptr);
    taken->setStatus = status;
    status->task = taken;
    status->flags = static_cast<int16_t>(status->flags | kSetStatusSpawned);
    TakeMissionTarget(taken);
    ASSERT_EQ(IsMissionClearing(), 1);
    Task* target = BreakTheBoard(stage);
    ASSERT_NE(target, nullptr);
    for (int i = 0; i < 2 * kTargetClearFrames && IsMissionClearing() != 0; ++i) {
        stage.StepLogicFrames(1);
        EXPECT_EQ(target->work->userWord, kTargetClearFrames);
    }
    EXPECT_EQ(IsMissionClearing(), 1) << "the clear holds on its text";
    EXPECT_NE(IsPlayerControlEnabled(0), 0) << "no stage clear began";
    std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
}

TEST(DrummetTargets, ABurstShowsItsEightFramesOverTwentyStepsAndEndsOnThe21st) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummettargetsWait);
    SpritePool* pool = GetLevelSpritePoolList(kDrummetLevel)[0]->handle;
    ASSERT_NE(pool, nullptr);
    // The level's burst type: the objects' textures "pom01" to "pom08", 32 x 32 centred at (16, 16).
    const SpriteTypeDef* type = pool->type;
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->frameCount, 8);
    EXPECT_EQ(type->texList, GetDrummetArt().objectTexList);
    for (int i = 0; i < 8; ++i) {
        const SpriteAnimEntry& f = type->frames[i];
        EXPECT_EQ(f.width, 32);
        EXPECT_EQ(f.height, 32);
        EXPECT_EQ(f.centreX, 16);
        EXPECT_EQ(f.centreY, 16);
        ASSERT_LT(uint32_t(f.texture), type->texList->nbTexture);
        const std::string name = static_cast<const char*>(type->texList->textures[f.texture].filename);
        EXPECT_EQ(name, "pom0" + std::to_string(i + 1));
    }
    const VECTOR at{0.0f, 0.0f, 0.0f};
    CreateTargetBurst(&at, 0.8f);
    ASSERT_EQ(pool->taskCount, 1u);
    SpriteTask* burst = pool->tasks;
    std::vector<int> shown;
    int steps = 0;
    // The step that ends it takes its update away; the pool lets the record go at its next pass.
    while (burst->exec != nullptr && steps < 40) {
        stage.StepLogicFrames(1);
        ++steps;
        if (burst->exec != nullptr) shown.push_back(burst->frame);
    }
    EXPECT_EQ(steps, kBurstSteps + 1);
    ASSERT_EQ(shown.size(), size_t(kBurstSteps));
    for (int k = 0; k < kBurstSteps; ++k)
        EXPECT_EQ(shown[size_t(k)], k * 2 / 5) << "step " << k + 1;
}

} // namespace
