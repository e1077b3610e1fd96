// One racer task on its own, stepped frame by frame: the tumble chance by place, the swimmer's struggle by
// its swim stat, a child that never jogs or pushes, and the land rules (water at level 0 below -0.25, the
// wall margins, no drop toward a wall); the marked racer's wait for the leader's head start.
#include "collision/landcache.h"
#include "collision/landcollision.h"
#include "collision/landtable.h"
#include "content/racestadium.h"
#include "garden/gardenprompt.h"
#include "garden/racerbehave.h"
#include "garden/racerterrain.h"
#include "garden/racework.h"
#include "task.h"

#include "gardenfixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Racer : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        ResetLandState();
        InitLandPolyCache();
        LevelLandTables[0] = land_;
        SelectLandTable();
        al_setnextstage(kGardenStageRace);
        al_commitstage();
    }
    // A racer at `at` with the entry, linked and past its set-up.
    Task* Make(const VECTOR& at) {
        Task* task = al_racecreateracertask(al_racerloader, &entry_);
        if (task == nullptr) return nullptr;
        task->work->position = at;
        al_racerattach(&racer_, 0);
        task->work->user0.p = &racer_;
        task->exec(task);
        return task;
    }
    void Frame(Task* task) {
        ForceLandListRebuild();
        UpdateLandLists();
        task->exec(task);
    }
    // Puts the racer into mode `mode` past its entry, `frames` frames into it.
    static void Into(Task* task, int32_t mode, uint16_t frames) {
        task->work->mode = static_cast<uint8_t>(mode);
        task->work->subMode = 1;
        al_racerbodyof(task)->frameTimer = frames;
    }
    LANDTABLE* land_ = RaceStadiumLand();
    PomiRaceEntry entry_{};
    PomiRacer racer_{};
};

constexpr VECTOR kOnField{100.0f, 61.5f, -39.0f};
constexpr VECTOR kOffLand{1000.0f, -1.0f, 1000.0f};

TEST_F(Racer, TheRunningLeaderTumblesFifteenTimesInAThousandAndTheLastOnce) {
    entry_.raceClass = 1;
    Task* task = Make(kOnField);
    ASSERT_NE(task, nullptr);
    for (int32_t place : {0, 7}) {
        racer_.place = static_cast<uint8_t>(place);
        int32_t tumbles = 0;
        constexpr int32_t kTrials = 20000;
        for (int32_t i = 0; i < kTrials; ++i) {
            task->work->position = kOnField;
            Into(task, kRacerRun, 400);
            Frame(task);
            if (task->work->mode == kRacerTumble) ++tumbles;
        }
        const double want = kTrials * (15.0 - 2.0 * place) / 1000.0;
        EXPECT_NEAR(tumbles, want, 4.0 * std::sqrt(want) + 2.0) << place;
    }
}

TEST_F(Racer, ASwimmerWithoutSkillStrugglesOnceInThreeHundredAndAGoodOneNever) {
    for (uint16_t swim : {uint16_t{0}, uint16_t{5000}}) {
        entry_.raceClass = 1;
        entry_.swim = swim;
        Task* task = Make(kOffLand);
        ASSERT_NE(task, nullptr);
        int32_t struggles = 0;
        constexpr int32_t kTrials = 30000;
        for (int32_t i = 0; i < kTrials; ++i) {
            task->work->position = VECTOR{1000.0f, -1.0f, 1000.0f};
            Into(task, kRacerSwim, 10);
            task->exec(task); // no land out there: nothing to gather
            if (task->work->mode == kRacerStruggle) ++struggles;
        }
        if (swim == 0)
            EXPECT_NEAR(struggles, kTrials / 300.0, 4.0 * std::sqrt(kTrials / 300.0));
        else
            EXPECT_EQ(struggles, 0);
        FreeTask(task);
    }
}

TEST_F(Racer, BelowTheFloorOutsideWaterIsWaterAtLevelZero) {
    Task* task = Make(kOffLand);
    ASSERT_NE(task, nullptr);
    Frame(task);
    EXPECT_FLOAT_EQ(task->work->position.y, -0.25f);
    const PomiRacerBody* body = al_racerbodyof(task);
    EXPECT_NE(body->probe.flags & kProbeSubmerged, 0);
    EXPECT_FLOAT_EQ(al_racerwaterlevel(body), 0.0f);
}

TEST_F(Racer, AChildNeverJogsOrPushesAndAGrownRacerDoes) {
    struct Case {
        uint8_t command;
        uint8_t grownMode;
    };
    for (const Case& c : {Case{kRacerCmdJog, kRacerJog}, Case{kRacerCmdPush, kRacerPush}})
        for (uint8_t raceClass : {uint8_t{0}, uint8_t{1}}) {
            entry_.raceClass = raceClass;
            Task* task = Make(kOnField);
            ASSERT_NE(task, nullptr);
            Into(task, kRacerRun, 100);
            racer_.command = c.command;
            Frame(task);
            EXPECT_EQ(task->work->mode, raceClass == 0 ? uint8_t{kRacerRun} : c.grownMode)
                << int(raceClass) << " command " << int(c.command);
            FreeTask(task);
        }
}

// The marked racer, told to go, stays at the start until the leader on the board has the course's head
// start (or none to speak of yet); on course 0 it goes at once.
TEST_F(Racer, TheMarkedRacerWaitsForTheLeadersHeadStartOnEachCourse) {
    entry_.raceClass = 1;
    PomiRaceWork* race = al_racecreate();
    ASSERT_NE(race, nullptr);
    constexpr int32_t kLeader = 5;
    race->board.order[0] = kLeader;
    struct Case {
        int32_t course;
        float leader;
        bool goes;
    };
    const Case cases[] = {
        {0, 100.0f, true},   {1, 669.0f, false}, {1, 670.0f, true},   {2, 1999.0f, false}, {2, 2000.0f, true},
        {3, 2549.0f, false}, {3, 2550.0f, true}, {4, 1299.0f, false}, {4, 1300.0f, true},  {3, 0.0f, true},
    };
    for (const Case& c : cases) {
        al_setracecourse(c.course);
        race->racers[kLeader].progress = c.leader;
        Task* task = Make(kOnField);
        ASSERT_NE(task, nullptr);
        racer_.flags |= kRacerMarked;
        task->work->mode = kRacerWaitStart;
        task->work->subMode = 2;
        al_racerbodyof(task)->frameTimer = 100;
        Frame(task);
        EXPECT_EQ(task->work->mode, c.goes ? kRacerRun : kRacerWaitStart) << c.course << " " << c.leader;
        FreeTask(task);
    }
    al_racefree(race);
    al_setracecourse(0);
}

// The climbing wall of the stadium stands at x -476 facing west, the road below it at 63.
TEST_F(Racer, WallMarginsAreThreeWhileClimbingAndOneAndAHalfOtherwise) {
    entry_.raceClass = 1;
    Task* task = Make(VECTOR{-478.5f, 63.0f, 138.0f});
    ASSERT_NE(task, nullptr);
    PomiRacerBody* body = al_racerbodyof(task);
    body->aim = VECTOR{-400.0f, 87.7f, 138.0f};
    struct Case {
        uint8_t mode;
        float x;
        bool pushed;
    };
    for (const Case& c : {Case{kRacerRun, -477.0f, true}, Case{kRacerRun, -478.0f, false},
                          Case{kRacerClimb, -478.5f, true}, Case{kRacerClimb, -479.5f, false}}) {
        task->work->mode = c.mode;
        task->work->position = VECTOR{c.x, 66.0f, 138.0f};
        body->previous = task->work->position;
        body->probeHeight = 3.0f;
        ForceLandListRebuild();
        UpdateLandLists();
        al_racerterrain(task->work, body);
        if (c.pushed) {
            EXPECT_FLOAT_EQ(task->work->position.x, -476.0f - 1.35f) << int(c.mode) << " " << c.x;
            EXPECT_NE(task->work->flags & kRacerWorkWallToAim, 0);
            EXPECT_EQ(task->work->flags & kRacerWorkDrop, 0) << "no drop toward a wall";
        } else {
            EXPECT_FLOAT_EQ(task->work->position.x, c.x) << int(c.mode);
        }
    }
}

} // namespace
