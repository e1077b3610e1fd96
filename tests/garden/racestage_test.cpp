// The race on level 42 in the stage harness, on each of the five courses: the phases only move on,
// every racer is in one of the behaviour's modes, and nobody stands below -0.25 outside water.
#include "garden/gardenprompt.h"
#include "garden/gardenstage.h"
#include "garden/raceentrytable.h"
#include "garden/racerbehave.h"
#include "garden/racework.h"
#include "modedispatch.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kFrames = 3000;
int32_t g_handsFound = 0;
constexpr int32_t kGoalCheckFrame = 1700;
float g_laneZeroZ[5] = {};

bool KnownMode(int32_t mode) {
    return mode >= 0 && mode < kRacerModes && mode != 18;
}

// Enters level 42 with the course set once the garden has read its race state; false when no race began.
bool EnterRace(Stage& stage, int32_t course) {
    for (int i = 0; i < 400 && al_getracework() == nullptr; ++i) {
        al_setracecourse(course);
        stage.Step(1);
    }
    return al_getracework() != nullptr && al_getracecourse() == course;
}

std::string RunCourse(int32_t course, bool check) {
    Stage stage(StageSetup{.level = 42, .mode = kTopModeField});
    EXPECT_TRUE(stage.Ready());
    EXPECT_TRUE(EnterRace(stage, course)) << stage.Last().text;
    const size_t first = stage.Trace().size();
    int32_t lastPhase = -1;
    for (int32_t f = 0; f < kFrames; ++f) {
        stage.Step(1);
        const PomiRaceWork* w = al_getracework();
        if (w == nullptr) break;
        if (!check) continue;
        EXPECT_GE(w->phase, lastPhase) << course << " frame " << f;
        if (w->phase == kRacePhaseRace && w->phaseFrames <= kGoalCheckFrame) {
            if (const TaskWork* t0 = al_racergetwork(&w->racers[0])) g_laneZeroZ[course] = t0->position.z;
        }
        lastPhase = w->phase;
        for (const PomiRacer& r : w->racers) {
            const TaskWork* t = al_racergetwork(&r);
            const PomiRacerBody* b = al_racergetbody(&r);
            if (t == nullptr || b == nullptr) continue;
            EXPECT_TRUE(KnownMode(t->mode)) << course << " lane " << int(r.lane) << " mode " << int(t->mode);
            const bool water = (b->probe.flags & (kProbeSubmerged | kProbeOnWater)) != 0;
            if (!water) {
                EXPECT_GE(t->position.y, -0.25f) << course << " lane " << int(r.lane);
            }
        }
    }
    // The creature's hand (node 7) is where a carried toy goes: close to the creature.
    if (check && al_getracework() != nullptr) {
        const PomiRacer& r = al_getracework()->racers[0];
        VECTOR hand{};
        if (al_racerpartposition(&hand, al_racergetwork(&r), al_racergetbody(&r), 7) != 0) {
            EXPECT_LT(hand.x * hand.x + hand.y * hand.y + hand.z * hand.z, 100.0f) << course;
            ++g_handsFound;
        }
    }
    std::string text;
    for (size_t i = first; i < stage.Trace().size(); ++i)
        text += stage.Trace()[i].text + '\n';
    return text;
}

// The trace of a checked run of course 4 (its checks only read the race), kept for the test of two runs
// so that it plays the course once more rather than twice; empty when that test runs alone.
std::string g_courseFourTrace;

TEST(RaceStage, EveryCourseRunsForwardWithKnownModesAboveTheFloor) {
    for (int32_t course = 0; course < 5; ++course) {
        const std::string trace = RunCourse(course, true);
        if (course == 4) g_courseFourTrace = trace;
    }
    EXPECT_GT(g_handsFound, 0) << "the creatures in view are posed";
    // Courses 0 and 4 first send each racer straight down its lane to its goal (lane 0 at z -3.7): on
    // course 0 it turns to the path once past progress 216, on course 4 only on arrival or after 1800 frames.
    EXPECT_GT(std::fabs(g_laneZeroZ[0] + 3.7f), 1.0f);
    EXPECT_LT(std::fabs(g_laneZeroZ[4] + 3.7f), 0.5f);
}

// Race frames one by one: the line-up shows lane 0 for 47 frames and every other lane for 48, the start
// comes 383 frames after the line-up began, and the racers answer the line-up and the start.
TEST(RaceStage, TheLineUpShowsEveryLaneInTurnAndTheStartFollowsOnTime) {
    Stage stage(StageSetup{.level = 42, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterRace(stage, 1));
    std::vector<int32_t> focusAt; // the line-up frame at which each lane from 1 on is focused
    int32_t lineUp = -1, start = -1, frame = 0, lastFocus = 0;
    bool linedUp = false;
    for (int32_t i = 0; i < 2000 && start < 0; ++i) {
        stage.StepLogicFrames(1);
        const PomiRaceWork* w = al_getracework();
        ASSERT_NE(w, nullptr);
        ++frame;
        if (w->phase == kRacePhaseLineUp && lineUp < 0) {
            lineUp = frame;
            for (const PomiRacer& r : w->racers) {
                EXPECT_EQ(r.state, kRacerInLine);
                linedUp = true;
            }
        }
        if (w->phase == kRacePhaseLineUp && w->focusedLane != lastFocus) {
            focusAt.push_back(frame - lineUp);
            lastFocus = w->focusedLane;
        }
        if (w->phase == kRacePhaseRace) {
            start = frame;
            for (const PomiRacer& r : w->racers)
                EXPECT_EQ(r.state, kRacerRunning);
        }
    }
    EXPECT_TRUE(linedUp);
    const std::vector<int32_t> want = {47, 95, 143, 191, 239, 287, 335};
    EXPECT_EQ(focusAt, want);
    EXPECT_EQ(start - lineUp, 383);
}

// The marked racer (the special opponent's entry) waits at the start for the leader's head start on
// course 1; on course 0 it starts with the others.
TEST(RaceStage, TheMarkedRacerWaitsForTheLeadersHeadStartExceptOnCourseZero) {
    for (int32_t course : {1, 0}) {
        al_clearraceentries();
        al_getraceentry(0)->flags = kRaceEntrySpecial;
        Stage stage(StageSetup{.level = 42, .mode = kTopModeField});
        ASSERT_TRUE(stage.Ready());
        ASSERT_TRUE(EnterRace(stage, course));
        const PomiRaceWork* w = al_getracework();
        ASSERT_NE(w, nullptr);
        EXPECT_NE(w->racers[0].flags & kRacerMarked, 0);
        EXPECT_EQ(w->racers[1].flags & kRacerMarked, 0);
        stage.StepLogicFrames(383 + 300);
        w = al_getracework();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->phase, kRacePhaseRace);
        EXPECT_LT(w->racers[0].progress, al_raceheadstart(1));
        const TaskWork* marked = al_racergetwork(&w->racers[0]);
        const TaskWork* other = al_racergetwork(&w->racers[1]);
        ASSERT_NE(marked, nullptr);
        ASSERT_NE(other, nullptr);
        EXPECT_NE(other->mode, kRacerWaitStart) << course;
        if (course == 1)
            EXPECT_EQ(marked->mode, kRacerWaitStart);
        else
            EXPECT_NE(marked->mode, kRacerWaitStart);
    }
    al_clearraceentries();
}

// A race nobody finishes: ten minutes into it (the clock moved on here) it goes through the finish and
// the results, frees its racers and sends the garden back to the entrance.
TEST(RaceStage, ARaceWithoutAFinisherEndsOnTimeAndGoesBackToTheEntrance) {
    Stage stage(StageSetup{.level = 42, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterRace(stage, 0));
    for (int i = 0; i < 1000 && al_getracework() != nullptr && al_getracework()->phase != kRacePhaseRace; ++i)
        stage.StepLogicFrames(1);
    PomiRaceWork* w = al_getracework();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->phase, kRacePhaseRace);
    w->phaseFrames = kRaceFramesMax - 10;
    int32_t lastPhase = w->phase, frames = 0;
    for (; frames < 2000 && al_getracework() != nullptr; ++frames) {
        stage.StepLogicFrames(1);
        if (const PomiRaceWork* now = al_getracework()) {
            EXPECT_GE(now->phase, lastPhase);
            lastPhase = now->phase;
        }
    }
    EXPECT_EQ(al_getracework(), nullptr) << "the race work is gone with its stage";
    EXPECT_GE(lastPhase, kRacePhaseNotices);
    EXPECT_GT(frames, 10 + 169 + 541);
    for (int i = 0; i < 120 && al_getstage() != kGardenStageEntrance; ++i)
        stage.Step(1);
    EXPECT_EQ(al_getstage(), kGardenStageEntrance) << stage.Last().text;
}

TEST(RaceStage, TwoRunsOfOneCourseGiveTheSameTrace) {
    const std::string a = g_courseFourTrace.empty() ? RunCourse(4, false) : g_courseFourTrace;
    const std::string b = RunCourse(4, false);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

} // namespace
