// The creature race: the speed caps, the race-state table, the texture scroll, the nearest-path search,
// the voice tables, the stadium's course data, and the race run from debug entry 78.
#include "collision/landtable.h"
#include "content/racestadium.h"
#include "gameheap.h"
#include "garden/garden.h"
#include "garden/gardenprompt.h"
#include "garden/gardenstage.h"
#include "garden/picker.h"
#include "garden/racerbehave.h"
#include "garden/racerterrain.h"
#include "garden/racework.h"
#include "objects/pathsample.h"
#include "orv/AppMain.h"
#include "task.h"

#include "programrun.h"
#include "replays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

namespace {

TEST(RaceSpeedCap, FormulaBelowTheFixedStatAndFixedAtOrAboveIt) {
    struct Case {
        int32_t stat;
        uint16_t flags;
        uint8_t mode;
        float progress;
        float want;
    };
    const Case cases[] = {
        {0, 0, kRacerRun, 0.0f, 0.25f},
        {5000, 0, kRacerRun, 0.0f, 0.375f},
        {9998, 0, kRacerRun, 0.0f, 0.49995f},
        {9999, 0, kRacerRun, 0.0f, 0.9f},
        {10001, 0, kRacerRun, 0.0f, 0.9f},
        {9999, 0, kRacerClimb, 0.0f, 0.75f},
        {9999, 0, kRacerRun, 1300.0f, 0.75f},
        {100, kRacerDashing, kRacerRun, 0.0f, 0.9f},
        {100, kRacerDashing, kRacerRun, 1250.0f, 0.75f},
    };
    for (const Case& c : cases) {
        TaskWork work{};
        work.mode = c.mode;
        PomiRacer racer{};
        racer.flags = c.flags;
        racer.progress = c.progress;
        racer.work = &work;
        EXPECT_NEAR(al_racerspeedcap(&racer, c.stat, 0.25f, 0.5f), c.want, 1e-5f) << c.stat;
        // The flag must be gone after one call, so a dash lifts the cap once and has to be set
        // again to go on.
        EXPECT_EQ(racer.flags & kRacerDashing, 0) << "the cap clears the dash";
    }
}

// A request such as line-up, go or finish lasts for one step: it posts its command and moves on.
// Held and on-podium stay where they are and post their command again at each step, and running
// posts none.
TEST(RacerState, RequestStatesTurnIntoTheirNextStateAndPostTheirCommand) {
    struct Case {
        uint8_t from, to, command;
    };
    const Case cases[] = {{kRacerLineUp, kRacerInLine, kRacerCmdLineUp},
                          {kRacerTooFar, kRacerHeld, kRacerCmdJog},
                          {kRacerHeld, kRacerHeld, kRacerCmdJog},
                          {kRacerGo, kRacerRunning, kRacerCmdRun},
                          {kRacerFinish, kRacerCelebrating, kRacerCmdFinish},
                          {kRacerResults, kRacerOnPodium, kRacerCmdPodium},
                          {kRacerOnPodium, kRacerOnPodium, kRacerCmdPodium},
                          {kRacerRunning, kRacerRunning, kRacerCmdNone}};
    for (const Case& c : cases) {
        // A lane without a creature changes state and runs nothing else (no guide, no emitter).
        PomiRacer racer{};
        racer.state = c.from;
        racer.progress = 123.0f;
        PomiRacePath path{};
        al_racerstep(&racer, &path, 0);
        EXPECT_EQ(racer.state, c.to) << int(c.from);
        EXPECT_EQ(racer.command, c.command) << int(c.from);
        EXPECT_EQ(racer.progress, 123.0f);
        // Progress and particles must be as they were before the step, which shows that only the
        // state table ran.
        EXPECT_EQ(racer.emitter.particles[0].age, 0);
    }
}

// The first pair is wrapped into 0 to 255 and the others get the same total shift: 2 - 6 = -4
// becomes 252, a shift of 250, so 50 turns into 300 and 255 into 505. Wrapping each pair alone
// would tear the strip's texture between neighbouring corners.
TEST(RaceScroll, TheFirstPairStaysWithinAByteAndTheOthersMoveWithIt) {
    MESHSET_UV pairs[3] = {{0, 2}, {100, 50}, {255, 255}};
    al_racescrolluv(pairs, 0, -6, 3);
    EXPECT_EQ(pairs[0].v, 252);
    EXPECT_EQ(pairs[1].v, 300);
    EXPECT_EQ(pairs[2].v, 505);
    // A hundred more steps cross the byte's lower end several times; the first pair must come back
    // into range at each crossing or the values would drift without bound.
    for (int i = 0; i < 100; ++i)
        al_racescrolluv(pairs, 0, -6, 3);
    EXPECT_GE(pairs[0].v, 0);
    EXPECT_LT(pairs[0].v, 256);
}

// The three scrolled coordinate arrays are those the stadium's last three land entries (its water strips)
// draw with, each frame as they stand: drawn, never prepared into buffers, never felt.
TEST(RaceScroll, TheStadiumsWaterStripsDrawTheScrolledCoordinates) {
    const LANDTABLE* land = RaceStadiumLand();
    ASSERT_NE(land, nullptr);
    const int32_t counts[3] = {72, 58, 46};
    for (int32_t n = 0; n < 3; ++n) {
        // The strips are found by position, counted from the end of the entry list, so entries
        // added to the stadium have to go before these three.
        const LANDENTRY& e = land->entries[land->entryCount - 3 + n];
        ASSERT_NE(e.object, nullptr);
        const MODEL* m = e.object->model;
        ASSERT_NE(m, nullptr);
        // This compares addresses, not values: the mesh has to point at the very array the scroll
        // writes to, as a copy would stand still on screen.
        EXPECT_EQ(m->meshsets[0].uvs, RaceScrollUVs(n)) << n;
        EXPECT_EQ(RaceScrollUVCount(n), counts[n]);
        EXPECT_EQ(m->pointCount, static_cast<uint32_t>(counts[n]));
        // The first index is the strip's length, and it equals the number of points and of
        // coordinate pairs, so one scroll call over the array reaches each corner.
        EXPECT_EQ(m->meshsets[0].indices[0], counts[n]) << "one strip through every corner";
        EXPECT_NE(e.attributes & kLandDrawn, 0u);
        EXPECT_NE(e.attributes & kLandNoBuffers, 0u);
        EXPECT_EQ(e.attributes & kLandCollidable, 0u);
    }
    EXPECT_EQ(RaceScrollUVs(3), nullptr);
}

// The record table's default holders: plain letters, or the font's two-byte codes for the Japanese text.
TEST(RaceRecords, DefaultHoldersFollowTheTextLanguage) {
    // The language is a setting shared by the whole process. It is saved here and put back at the
    // end, and the checks between are the kind that do not stop the test, so the restoring line is
    // reached.
    const int32_t language = GetScreenSettings().language;
    struct Case {
        int32_t language;
        const char* names[3];
    };
    const Case cases[] = {
        {1, {"TORVO", "KIPO", "BRUDO"}},
        {0, {"\x83\x67\x83\x8B\x83\x7B", "\x83\x4C\x83\x7C", "\x83\x75\x83\x8B\x83\x68"}},
    };
    for (const Case& c : cases) {
        GetScreenSettings().language = c.language;
        // An all-zero table has no marker, which makes the check fill in the defaults.
        PomiRaceRecordTable table{};
        al_racerecordscheck(&table);
        for (int32_t course = 0; course < 5; ++course)
            for (int32_t p = 0; p < 3; ++p) {
                // Names and times lie in one row of three places per course, so course 4, place 2
                // is index 14. The last part of the default time grows by one per place: 8, 9, 10.
                EXPECT_STREQ(table.names[course * 3 + p], c.names[p]) << c.language << " " << course;
                EXPECT_EQ(table.times[course * 3 + p][2], 8 + p);
            }
        // Six bytes take the five letters and their closing zero. The marker was written by the
        // first check, so the second must leave this name alone.
        std::memcpy(table.names[0], "CHAMP", 6);
        al_racerecordscheck(&table);
        EXPECT_STREQ(table.names[0], "CHAMP") << "kept while the marker stands";
    }
    GetScreenSettings().language = language;
}

// The longer courses share the main path and differ in where they start on it, so each start point
// is tested by its progress along that path.
TEST(RaceCourse, TheStadiumPathsMeetTheStartPointsAndTheCourseLengths) {
    const PathRecord* const* paths = RaceCoursePaths();
    const PathRecord* main = paths[kRaceMainPath];
    ASSERT_NE(main, nullptr);
    EXPECT_GE(main->total, 2780.0f);
    // Gives how far along the main path the nearest point to p lies; how far p is to the side of
    // the path does not show in the result.
    auto progressAt = [&](const VECTOR& p) {
        float d = 0.0f;
        FindNearestPathPoint(main, &p, nullptr, &d);
        return d;
    };
    for (int32_t lane = 0; lane < kRaceLanes; ++lane) {
        EXPECT_LT(progressAt(al_racestartpoint(1, lane)), 30.0f);
        EXPECT_LT(progressAt(al_racestartpoint(2, lane)), 2000.0f);
        EXPECT_LT(progressAt(al_racestartpoint(3, lane)), 2550.0f);
        // Course 3 has to start further along than course 2 in each lane, not just on average.
        EXPECT_GT(progressAt(al_racestartpoint(3, lane)), progressAt(al_racestartpoint(2, lane)));
    }
    // The race gathers the whole stadium every frame, and the gathering keeps at most 128 entries.
    const LANDTABLE* land = RaceStadiumLand();
    ASSERT_NE(land, nullptr);
    EXPECT_LE(land->entryCount, 128);
}

// The main path runs along x from 0 to -100 at z 0, and the side path beside it from -20 to -70 at
// z 5. Both test points lie at z 4, so the side path is always the nearer one, 1 away against 4,
// and a hit on the main path comes from a rule and not from distance.
TEST(RaceCourse, ASidePathNearItsEndGivesWayToTheMainPath) {
    // Each point holds the length to the next one, so the last holds 0 and the sum is the record's
    // total.
    const PathPoint mainPoints[2] = {{0, 0, 100.0f, {0.0f, 0.0f, 0.0f}}, {0, 0, 0.0f, {-100.0f, 0.0f, 0.0f}}};
    const PathPoint sidePoints[2] = {{0, 0, 50.0f, {-20.0f, 0.0f, 5.0f}}, {0, 0, 0.0f, {-70.0f, 0.0f, 5.0f}}};
    const PathRecord main{PathOpen, 0, 2, 100.0f, mainPoints, nullptr};
    const PathRecord side{PathOpen, 0, 2, 50.0f, sidePoints, nullptr};
    // The side paths come first and the main path last, the place kRaceMainPath has to name.
    const PathRecord* list[3] = {&side, &side, &main};
    // The ranges are measured along the main path: the side path lies beside its stretch from 20
    // to 70.
    PomiRaceRange ranges[2] = {{20.0f, 70.0f}, {20.0f, 70.0f}};
    PomiRacePath path{{0.0f, 0.0f, 0.0f}, ranges, list, 2};
    PomiRacePathHit hit{};
    // At x -40 the point is 20 along the side path, well away from both ends, so the side path
    // wins.
    const VECTOR onSide{-40.0f, 0.0f, 4.0f};
    al_racefindnearestpath(&path, &onSide, &hit, 1, 1);
    EXPECT_EQ(hit.path, 0);
    EXPECT_NEAR(hit.distance, 20.0f, 1e-3f);
    // At x -65 it is 45 along a path of 50; with only 5 left the main path must be chosen although
    // it is further away.
    const VECTOR nearEnd{-65.0f, 0.0f, 4.0f};
    al_racefindnearestpath(&path, &nearEnd, &hit, 1, 1);
    EXPECT_EQ(hit.path, kRaceMainPath);
    // Mode 0 keeps off side path 0; course 0 allows no side path.
    al_racefindnearestpath(&path, &onSide, &hit, 0, 1);
    EXPECT_EQ(hit.path, kRaceMainPath);
    al_racefindnearestpath(&path, &onSide, &hit, 1, 0);
    EXPECT_EQ(hit.path, kRaceMainPath);
}

// The course hook's goal run: courses 0 and 1 end it on arrival or past progress 216, course 4 only on
// arrival or once its 1800 frames are up; courses 2 and 3 give no goal run.
TEST(RaceCourse, TheGoalRunEndsByArrivalProgressOrItsLimitAsTheCourseSays) {
    // framesBefore is the count the action already holds when its routine is called once; wantStep
    // is 1 when that call ends the run.
    struct Case {
        int32_t course;
        float progress;
        uint16_t framesBefore;
        bool atGoal;
        uint8_t wantStep;
    };
    const Case cases[] = {
        {0, 100.0f, 0, false, 0}, {0, 217.0f, 0, false, 1},    {1, 217.0f, 0, false, 1},
        {4, 217.0f, 0, false, 0}, {4, 100.0f, 1799, false, 0}, {4, 100.0f, 1800, false, 1},
        {4, 100.0f, 0, true, 1},  {0, 100.0f, 0, true, 1},
    };
    for (const Case& c : cases) {
        // The course is shared state and has to be set before the actions are assigned, because it
        // decides which routine a racer gets, or whether it gets one.
        al_setracecourse(c.course);
        auto work = std::make_unique<PomiRaceWork>();
        al_raceassignactions(work.get());
        PomiRacer& r = work->racers[0];
        ASSERT_NE(r.action.routine, nullptr) << c.course;
        TaskWork w{};
        // Away from the goal the racer stands on its course's start point, so arrival cannot end
        // the run and only progress or the frame count is left to do it.
        w.position = c.atGoal ? al_racegoalpoint(0) : al_racestartpoint(c.course, 0);
        r.work = &w;
        r.progress = c.progress;
        r.action.frames = c.framesBefore;
        r.action.routine(&r);
        EXPECT_EQ(r.action.step, c.wantStep) << c.course << " " << c.progress << " " << c.framesBefore;
    }
    for (int32_t course : {2, 3}) {
        al_setracecourse(course);
        auto work = std::make_unique<PomiRaceWork>();
        al_raceassignactions(work.get());
        EXPECT_EQ(work->racers[0].action.routine, nullptr) << course;
    }
    // Later tests of the same process would otherwise see the last course set here.
    al_setracecourse(0);
}

// Sounds are given as a base of 1116 plus an entry. Scores far beyond a table's range must give
// its first or last entry instead of reading outside it, and 701 and -701 must fall into different
// entries.
TEST(RacerVoice, MoodScoresIndexTheTablesAndClampAtTheirEnds) {
    EXPECT_EQ(al_racervoicesound(1, -100000, 0), 1116 + 8);
    EXPECT_EQ(al_racervoicesound(1, 100000, 0), 1116 + 62);
    EXPECT_EQ(al_racervoicesound(4, 100000, 0), 1116 + 9);
    EXPECT_EQ(al_racervoicesound(5, 701, 0), 1116 + 54);
    EXPECT_EQ(al_racervoicesound(5, -701, 0), 1116 + 70);
    EXPECT_EQ(al_racervoicesound(16, 1001, 0), 1116);
    EXPECT_EQ(al_racermotionof(0), 101);
    EXPECT_EQ(al_racermotionof(159), 303);
    EXPECT_EQ(al_racermotionof(3), 153);
}

// A bare race work stepped through its phases from the race on: nobody finishes, so the race ends on time.
TEST(RacePhases, WithNobodyFinishingTheRaceEndsOnTimeAndThePhasesOnlyMoveOn) {
    GameHeapInit();
    TaskPoolInit();
    PomiRaceWork work{};
    work.phase = kRacePhaseRace;
    // One entrant of the player's in lane 0, generated opponents beside it.
    work.entrantCount = 1;
    // Lane 0 keeps kind 0 from the cleared work; the other lanes are marked as opponents.
    for (int lane = 1; lane < kRaceLanes; ++lane)
        work.lanes[lane].kind = 4;
    std::vector<std::pair<int, int>> changes; // (phase, phase frames when it was left)
    int lastPhase = work.phase;
    // The bound only keeps a stuck race from hanging the test. The expected phases need 36001 +
    // 169 + 1 + 1 + 541 = 36713 steps, which leaves room for the notices phase after them.
    for (int i = 0; i < 40000 && (work.flags & kRaceEndRequested) == 0; ++i) {
        // Read before the step, while the counter still belongs to the phase that may be left; the
        // 1 stands for the step about to run.
        const uint16_t frames = static_cast<uint16_t>(work.phaseFrames + 1);
        al_racephasestep(&work);
        if (work.phase != lastPhase) {
            EXPECT_GT(work.phase, lastPhase);
            changes.emplace_back(lastPhase, frames);
            lastPhase = work.phase;
        }
    }
    // The order matters as well as the lengths: a skipped or repeated phase changes the list. The
    // race itself is left on the first step past 36000 frames.
    const std::vector<std::pair<int, int>> want = {{kRacePhaseRace, 36001},
                                                   {kRacePhaseFinish, 169},
                                                   {kRacePhaseResultsStart, 1},
                                                   {kRacePhaseSix, 1},
                                                   {kRacePhaseResults, 541}};
    EXPECT_EQ(changes, want);
    EXPECT_EQ(work.phase, kRacePhaseNotices);
    // Lanes that never crossed the line must reach the results state too, not just finishers.
    for (const PomiRacer& r : work.racers)
        EXPECT_EQ(r.state, kRacerResults);
}

// 12-F6: a race work that cannot be made sends the stage back to the entrance at once.
TEST(RaceStageTask, WithoutARaceWorkTheStageAsksForTheEntrance) {
    GameHeapInit();
    TaskPoolInit();
    // The stage words are shared, so they are cleared first; the request is then committed to make
    // the race the current stage before its set-up runs.
    al_resetstagewords();
    al_setnextstage(kGardenStageRace);
    al_commitstage();
    // This work is held on purpose: with the single place taken, the stage's own attempt to make
    // one fails.
    PomiRaceWork* first = al_racecreate();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(al_racecreate(), nullptr) << "one race work at a time";
    Task* task = CreateTask(kTaskFlagTaskWork, 2, al_racestageinit);
    ASSERT_NE(task, nullptr);
    al_setlinkinput(2, 1, 0x4); // left over from before the stage
    // The set-up is called by hand, so its effects can be read without running the other tasks.
    al_racestageinit(task);
    EXPECT_EQ(al_getnextstage(), kGardenStageEntrance);
    EXPECT_EQ(al_getlinkinput(2)[1], 0u) << "the stage starts with the linked players' input cleared";
    FreeTask(task);
    // The stage did not make this work, so the test gives it back, and no current race work may
    // remain.
    al_racefree(first);
    EXPECT_EQ(al_getracework(), nullptr);
    PomiMainEpilog(); // drops the stage request with the stage words
}

TEST(RaceEffects, ADropStartingWithoutAStartPointKeepsItsPositionAndVelocity) {
    PomiParticle p{};
    p.state = kParticleFlying;
    p.age = 0;
    p.position = VECTOR{1.0f, 2.0f, 3.0f};
    p.velocity = VECTOR{0.5f, 0.0f, 0.0f};
    al_dropstep(&p, nullptr, nullptr);
    // The velocity is changed before the position moves: the fall of 0.1 is added, then the speed
    // loses 0.0005 of itself. So x becomes 1 + 0.49975 and the downward speed 0.09995.
    EXPECT_NEAR(p.position.x, 1.0f + 0.5f * (1.0f - 0.0005f), 1e-5f);
    EXPECT_NEAR(p.velocity.y, -0.1f * (1.0f - 0.0005f), 1e-6f);
    // With a start point the drop leaves from it, its speed turned by at most about 10 degrees.
    const VECTOR start{10.0f, 0.0f, 0.0f}, velocity{0.0f, 1.0f, 0.0f};
    PomiParticle q{};
    q.state = kParticleFlying;
    al_dropstep(&q, &start, &velocity);
    // A turn of 10 degrees gives a speed of 1 at most about 0.17 sideways and leaves about 0.98
    // upward, less 0.1 for the fall, so 0.2 and 0.8 are close but sure bounds.
    EXPECT_NEAR(q.position.x, 10.0f, 0.2f);
    EXPECT_GT(q.velocity.y, 0.8f);
}

TEST(RaceEffects, AStreamerShotDownwardFreezesItsFreeEndAndIsGoneOnceItLiesLow) {
    GameHeapInit();
    TaskPoolInit();
    // The colours are set up before the first streamer is made.
    al_initstreamercolours();
    const VECTOR origin{0.0f, 20.0f, 0.0f}, down{0.0f, -1.0f, 0.0f};
    Task* task = al_createstreamer(&origin, &down);
    ASSERT_NE(task, nullptr);
    float frozenAt = 0.0f;
    int frames = 0;
    // The task's routine is called directly, and the live check comes before each call because the
    // streamer can end itself during one.
    for (; frames < 1000 && IsTaskLive(task) != 0; ++frames) {
        task->exec(task);
        const PomiStreamer* s = al_getstreamer(task);
        if (s == nullptr) break; // destroyed: it frees itself on its next turn
        // The free end's height is noted after 31 turns and must then stay exactly equal, with no
        // tolerance.
        if (frames == 30) frozenAt = s->freeEnd.y;
        if (frames > 30) {
            EXPECT_EQ(s->freeEnd.y, frozenAt);
        }
    }
    EXPECT_LT(frozenAt, 10.0f);
    // More than 100 turns prove that the frozen end was watched for a good while; fewer than 1000
    // prove that the streamer ended itself and not the loop.
    EXPECT_GT(frames, 100);
    EXPECT_LT(frames, 1000);
}

class RaceRun : public ProgramRun {};

// Every lane has a racer and none is in mode 0.
bool AllOutOfModeZero(const std::string& modes) {
    // The modes are split at the points and compared as whole words, so a mode 10 is not mistaken
    // for 0. A dash marks a lane without a racer, and too few lanes, or an empty text, also give
    // false.
    std::istringstream in(modes);
    std::string m;
    int count = 0;
    while (std::getline(in, m, '.')) {
        if (m == "0" || m == "-") return false;
        ++count;
    }
    return count == kRaceLanes;
}

// The values of one trace line's race field. A phase or camera of -1 means that it was not read.
struct RaceField {
    int phase = -1, frames = 0, focused = 0, camera = -1;
    std::string modes, order;
};

// Reads a field such as race=3,120,7,1.1.1.1.1.1.1.1,01234567,2 as phase, frames, focused lane,
// modes, order and camera. False means that the line has no running race; f may then be partly
// filled and should not be used.
bool ParseRace(const std::string& line, RaceField* f) {
    const size_t at = line.find(" race=");
    if (at == std::string::npos || line.compare(at, 7, " race=-") == 0) return false;
    char modes[64] = {};
    // The last conversion stops at a blank and not at a comma, so order and camera arrive stuck to
    // the modes and are cut off below.
    if (std::sscanf(line.c_str() + at, " race=%d,%d,%d,%63s", &f->phase, &f->frames, &f->focused, modes) != 4)
        return false;
    f->modes = modes;
    // The board's order and the camera mode follow the lanes' modes.
    const size_t comma = f->modes.find(',');
    if (comma != std::string::npos) {
        const std::string rest = f->modes.substr(comma + 1);
        f->modes.resize(comma);
        const size_t second = rest.find(',');
        // Without a second comma the whole rest is the order and the camera keeps its -1.
        f->order = rest.substr(0, second);
        if (second != std::string::npos) f->camera = std::atoi(rest.c_str() + second + 1);
    }
    return true;
}

TEST_F(RaceRun, DebugEntrySeventyEightLinesUpEightRacersAndStartsTheRace) {
    const Replay replay{"garden-race", "select", "80 0\n1 10\n10 0\n1 8\n900 0\n", 1000};
    // When the replays are only being listed, the test ends here without starting the program.
    if (ListReplay(replay)) return;
    Write("pads.txt", replay.pads);
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  replay.frames),
              0)
        << Read("err.txt");
    ExpectReplay(replay, dir_ + "/trace.txt");
    const std::string err = Read("err.txt");
    EXPECT_NE(err.find("PomiStgRace _prolog begin."), std::string::npos);
    EXPECT_NE(err.find("PomiStgRace _prolog end."), std::string::npos);
    EXPECT_EQ(err.find("Bad STAGE-ACT Number!"), std::string::npos);
    std::istringstream trace(Read("trace.txt"));
    std::string line;
    int lastPhase = -1, lastFocused = 0, maxFocused = -1, raceStart = -1, allOut = -1, n = 0;
    while (std::getline(trace, line)) {
        ++n;
        RaceField f;
        if (!ParseRace(line, &f)) continue;
        // Phases may repeat from line to line but never go back.
        EXPECT_GE(f.phase, lastPhase) << line;
        std::string lanes = f.order;
        // Sorting takes away the ranking, which may change during the race, and leaves a check
        // that no lane is missing or doubled.
        std::sort(lanes.begin(), lanes.end());
        EXPECT_EQ(lanes, "01234567") << "the board holds every lane once: " << line;
        // While the racers line up, the focused lane only moves forward; together with the later
        // check for 7 this means that the last of the eight lanes is reached.
        if (f.phase == kRacePhaseLineUp) {
            EXPECT_GE(f.focused, lastFocused) << line;
            maxFocused = std::max(maxFocused, f.focused);
            lastFocused = f.focused;
        }
        // Both marks are trace line numbers counted from 1 and keep the first match, so their
        // difference is how long the racers took to get moving.
        if (f.phase == kRacePhaseRace && raceStart < 0) raceStart = n;
        if (f.phase == kRacePhaseRace && allOut < 0 && AllOutOfModeZero(f.modes)) allOut = n;
        lastPhase = f.phase;
    }
    EXPECT_EQ(maxFocused, 7);
    ASSERT_GT(raceStart, 0);
    ASSERT_GT(allOut, 0);
    EXPECT_LE(allOut - raceStart, 120);
}

// The whole program from entry 78 for 12000 frames: the race runs to its results and the garden goes back
// to the entrance.
TEST_F(RaceRun, EntrySeventyEightRunsToTheResultsAndBackToTheEntrance) {
    Write("pads.txt", "80 0\n1 10\n10 0\n1 8\n");
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  12000),
              0)
        << Read("err.txt");
    std::istringstream trace(Read("trace.txt"));
    std::string line, last;
    bool seen[16] = {};
    int resultsFrame = -1, n = 0;
    while (std::getline(trace, line)) {
        ++n;
        // Kept before the parsing, because the final line is expected to belong to the entrance
        // and would be passed over as one without a race.
        last = line;
        RaceField f;
        // The phase is used as an index into seen, so values outside its 16 places are dropped
        // first.
        if (!ParseRace(line, &f) || f.phase < 0 || f.phase >= 16) continue;
        seen[f.phase] = true;
        if (f.phase == kRacePhaseResults && resultsFrame < 0) resultsFrame = n;
    }
    for (int phase : {kRacePhaseRace, kRacePhaseFinish, kRacePhaseResultsStart, kRacePhaseResults})
        EXPECT_TRUE(seen[phase]) << "phase " << phase;
    EXPECT_NE(last.find(" garden=2,"), std::string::npos) << last;
    ASSERT_GT(resultsFrame, 0);
}

} // namespace
