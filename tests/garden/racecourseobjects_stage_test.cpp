// The course objects in a running race (level 42 in the stage harness): on course 4 the racers that reach
// their lane's box before turning to the course path open it and catch what pops out, and no racer takes
// another lane's box; on course 1 the toys are dealt and racers take their lane's toy; the sky is up and
// the race's queries answer for the race.
#include "garden/gardenprompt.h"
#include "garden/gardenstage.h"
#include "garden/raceboxes.h"
#include "garden/racequeries.h"
#include "garden/racer.h"
#include "garden/racerbehave.h"
#include "garden/racesky.h"
#include "garden/racetoyobjects.h"
#include "garden/racetoys.h"
#include "garden/racework.h"
#include "modedispatch.h"
#include "setmanager.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

bool EnterRace(Stage& stage, int32_t course) {
    for (int i = 0; i < 400 && al_getracework() == nullptr; ++i) {
        al_setracecourse(course);
        stage.Step(1);
    }
    return al_getracework() != nullptr && al_getracecourse() == course;
}

// Calls `visit` for every course object and every object of the course's layout.
template <typename Visit> void EachObject(Visit&& visit) {
    if (Task* parent = al_racegetobjects())
        for (Task* t = parent->child; t != nullptr; t = t->next)
            visit(t);
    const SetStatusTable& table = GetSetStatusTable();
    for (int i = 0; i < table.count; ++i)
        if (table.entries[i].task != nullptr) visit(table.entries[i].task);
}

TEST(RaceCourseObjects, OnCourseFourRacersOpenTheirOwnBoxesAndCatchWhatPopsOut) {
    Stage stage(StageSetup{.level = 42, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterRace(stage, 4));
    int32_t maxBoxState[8] = {}, sky = 0, toys = 0;
    std::set<int32_t> caughtLanes;
    int32_t strangers = 0;
    for (int32_t f = 0; f < 4200 && caughtLanes.empty(); ++f) {
        stage.Step(1);
        if (al_getracework() == nullptr) break;
        EachObject([&](Task* t) {
            RaceBoxState s{};
            if (al_raceboxstate(t, &s) == 1) {
                maxBoxState[s.lane] = std::max<int32_t>(maxBoxState[s.lane], s.state);
                if (s.racer != nullptr && al_racefindlane(s.racer) != s.lane) ++strangers;
            }
            if (al_racepoppedstate(t, &s) == 1 && s.state == 3) caughtLanes.insert(s.lane);
            RaceToyState toy{};
            if (al_racetoystate(t, &toy) == 1) ++toys;
        });
        sky = std::max(sky, al_raceskystate());
        if (f == 1000) {
            EXPECT_EQ(al_racenotactive(), 0);
            EXPECT_NE(al_racegetcamerakind(), 0);
            int32_t lane = -1, kind = -1;
            EXPECT_EQ(al_racegetfocuslane(&lane), 1);
            EXPECT_EQ(al_racegetlanekind(&kind, 0), 1);
            EXPECT_TRUE(kind == 0 || kind == 4);
            ASSERT_NE(al_getracerbyplace(0), nullptr);
            EXPECT_EQ(al_getracerinfo(0, 0), al_getracework()->board.order[0]);
            EXPECT_EQ(al_getracerinfo(0, 6), -1);
            EXPECT_EQ(al_getracerbyplace(8), nullptr);
        }
    }
    int32_t played = 0;
    for (int32_t lane = 0; lane < 8; ++lane)
        played += maxBoxState[lane] >= 3 ? 1 : 0;
    EXPECT_GE(played, 1) << "a box opened and played out";
    EXPECT_GE(caughtLanes.size(), 1u) << "what popped out was caught";
    EXPECT_EQ(strangers, 0) << "no racer takes another lane's box";
    // The sky's list loads in a fresh process; late in a long test process the texture table may be full.
    EXPECT_GE(sky, 1) << "the sky task is up";
    EXPECT_GT(toys, 0) << "course 4's layout has toys";
}

TEST(RaceCourseObjects, OnCourseOneTheDealtToysAreTakenByTheirLanesRacers) {
    Stage stage(StageSetup{.level = 42, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterRace(stage, 1));
    std::set<int32_t> dealt, taken;
    for (int32_t f = 0; f < 2500 && taken.empty(); ++f) {
        stage.Step(1);
        if (al_getracework() == nullptr) break;
        EachObject([&](Task* t) {
            RaceToyState s{};
            if (al_racetoystate(t, &s) != 1) return;
            if (s.lane < 8) dealt.insert(s.lane);
            if (s.state >= 2) {
                taken.insert(s.lane);
                EXPECT_NE(s.racer, nullptr);
            }
        });
    }
    EXPECT_FALSE(taken.empty()) << "a racer takes its toy";
    EXPECT_LE(dealt.size(), 5u) << "five toys for eight lanes";
}

// A popped thing reports to its racer when it comes to rest: a racer task answers and the thing waits to
// be touched (state 1); a task that is no racer refuses, and the thing stays lost (state 4), never caught.
TEST(RaceCourseObjects, APoppedThingWhoseRacerRefusesStaysLostAndIsNeverCaught) {
    Stage stage(StageSetup{.level = 42, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterRace(stage, 4));
    for (int i = 0; i < 10 && al_racegetobjects() == nullptr; ++i)
        stage.StepLogicFrames(1);
    ASSERT_NE(al_racegetobjects(), nullptr);
    const PomiRacerBody* body = al_racergetbody(al_getracerbyplace(7));
    ASSERT_NE(body, nullptr);
    Task* racer = body->task;
    ASSERT_NE(racer, nullptr);
    const int32_t racerLane = al_racefindlane(racer);
    const int32_t strangerLane = (racerLane + 4) & 7;
    Task* stranger = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
    ASSERT_NE(stranger, nullptr);
    // Dropped over the stadium's field, in front of the boxes, while the racers line up.
    const VECTOR over[2] = {{-60.0f, 70.0f, -3.0f - 10.0f * static_cast<float>(racerLane)},
                            {-60.0f, 70.0f, -3.0f - 10.0f * static_cast<float>(strangerLane)}};
    Task* answered = al_racepopthing(&over[0], 0, racerLane, racer);
    Task* lost = al_racepopthing(&over[1], 0, strangerLane, stranger);
    ASSERT_NE(answered, nullptr);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(al_racepopthing(&over[0], 0, 8, racer), nullptr);
    RaceBoxState a{}, l{};
    for (int32_t f = 0; f < 300; ++f) {
        stage.StepLogicFrames(1);
        ASSERT_EQ(al_racepoppedstate(answered, &a), 1);
        ASSERT_EQ(al_racepoppedstate(lost, &l), 1);
        if (a.state != 0 && l.state != 0) break;
    }
    EXPECT_EQ(a.state, 1) << "the racer answered its rest";
    EXPECT_EQ(l.state, 4) << "refused: lost";
    VECTOR rest{};
    ASSERT_EQ(al_getpoppedposition(&rest, strangerLane), 1);
    EXPECT_NEAR(rest.y, lost->work->position.y, 0.01f) << "its resting place is kept for its lane";
    EXPECT_GT(rest.y, 55.0f) << "it lies on the field";
    EXPECT_EQ(al_racepoppedcommand(lost, stranger, 3), 0) << "a lost thing is never caught";
    EXPECT_EQ(al_racepoppedcommand(lost, stranger, 4), 0);
    stage.StepLogicFrames(60);
    ASSERT_EQ(al_racepoppedstate(lost, &l), 1);
    EXPECT_EQ(l.state, 4);
    EXPECT_EQ(al_racepoppedcommand(lost, stranger, 0), 1) << "its taker may still let it go";
}

} // namespace
