// The race as a contest: the board, the pace rule, the cheer chance, the finish and its records.
#include "gameheap.h"
#include "garden/gardenprompt.h"
#include "garden/picker.h"
#include "garden/racecamera.h"
#include "garden/racecourse.h"
#include "garden/racerank.h"
#include "garden/racework.h"
#include "pad.h"
#include "player/player.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// A race without tasks: each racer points at a plain TaskWork in the same struct, so tests can set
// positions and states directly. Those pointers lead into this very object, so a copied Board
// would still refer to the bodies of its source. Lane 0 has kind 0, the player's creature, and the
// other seven have kind 4, made-up opponents, which matches the entrant count of 1.
struct Board {
    PomiRaceWork work{};
    TaskWork bodies[kRaceLanes]{};
    Board() {
        al_raceboardinit(&work.board);
        for (int32_t i = 0; i < kRaceLanes; ++i) {
            work.racers[i].lane = static_cast<uint8_t>(i);
            work.racers[i].state = kRacerRunning;
            work.racers[i].work = &bodies[i];
            work.racers[i].flags = kRacerLinked;
            work.lanes[i].kind = i == 0 ? 0 : 4;
        }
        work.entrantCount = 1;
    }
    // Lists lanes from first place to last, so "74215036" means that lane 7 leads and lane 6 is
    // last.
    std::string Order() const {
        std::string s;
        for (uint8_t lane : work.board.order)
            s += static_cast<char>('0' + lane);
        return s;
    }
};

TEST(RaceBoard, SortsByProgressKeepsEqualKeysAndNeverDisplacesFinishers) {
    al_setracecourse(0);
    Board b;
    for (PomiRacer& r : b.work.racers)
        r.progress = 20.0f;
    al_raceupdateplaces(&b.work);
    EXPECT_EQ(b.Order(), "01234567") << "only a strictly higher key passes";
    // One pass a frame: the key of each place is the one its racer had when the place's pass began.
    const float progress[kRaceLanes] = {10, 30, 30, 5, 50, 10, 0, 40};
    for (int32_t i = 0; i < kRaceLanes; ++i)
        b.work.racers[i].progress = progress[i];
    al_raceupdateplaces(&b.work);
    // For place 0 the key stays at lane 0's 10 through the whole pass, so lanes 1, 2, 4 and 7 swap
    // in one after another. Lane 7 with 40 therefore ends up ahead of lane 4 with 50, and one
    // update need not give a full sort.
    EXPECT_EQ(b.Order(), "74215036");
    // The order list and each racer's own place must stay inverses of each other.
    for (int32_t p = 0; p < kRaceLanes; ++p)
        EXPECT_EQ(b.work.racers[b.work.board.order[p]].place, p);
    // Lane 6 finishes last in progress: it moves up to the first place held by a running racer and stays.
    b.work.racers[6].state = kRacerFinish;
    al_raceupdateplaces(&b.work);
    // Lane 4 moves past lane 7 here, as its 50 beats the 40 that is now the key; the finished lane
    // 6 takes the front whatever its progress of 0.
    EXPECT_EQ(b.Order(), "64712053");
    b.work.racers[3].progress = 1000.0f;
    al_raceupdateplaces(&b.work);
    // Even 1000 does not pass the finished lane 6, so lane 3 stops at second place.
    EXPECT_EQ(b.Order(), "63472150");
}

TEST(RaceBoard, CourseThreeSortsByPositionAndChangedFrontPlatesGrowAndSettle) {
    al_setracecourse(3);
    Board b;
    for (int32_t i = 0; i < kRaceLanes; ++i) {
        // The progress runs from 100 down to 93 and the position key z - 3x from 0 up to 21, so
        // the two rules give opposite orders and the result shows which one was used.
        b.work.racers[i].progress = static_cast<float>(100 - i); // would keep 0..7
        b.bodies[i].position = VECTOR{static_cast<float>(-i), 0.0f, 0.0f};
    }
    al_raceupdateplaces(&b.work);
    EXPECT_EQ(b.Order(), "76543210") << "z - 3x orders them, not the progress";
    EXPECT_NEAR(b.work.board.plateScale[0], 1.43f, 1e-5f);
    // Place 3 changed hands too, from lane 3 to lane 4, yet its plate keeps its size.
    EXPECT_NEAR(b.work.board.plateScale[3], 0.85f, 1e-5f);
    for (int32_t i = 0; i < 20; ++i)
        al_raceupdateplaces(&b.work);
    EXPECT_NEAR(b.work.board.plateScale[0], 1.15f, 1e-5f);
    // One update before the loop and twenty in it make 21; the blink angle gains 546 in each,
    // 11466 in all.
    EXPECT_EQ(b.work.board.frames, 21);
    EXPECT_EQ(b.work.board.blinkAngle, 21 * 546);
    // The course is shared by the whole process, so it is put back for the tests that follow.
    al_setracecourse(0);
}

TEST(RacePace, ALeaderOverOneSixtyIsHeldUntilItFallsBackOrAChanceOpens) {
    Board b;
    PomiRacer& r = b.work.racers[0];
    // The lead is 400 - 200 = 200, over the limit of 160. The pace rule only marks the racer as
    // too far ahead; being held is the racer's own answer, which the test writes by hand because
    // no racer task runs here.
    r.progress = 400.0f;
    b.work.averageProgress = 200.0f;
    al_racepacerule(&b.work);
    EXPECT_EQ(r.state, kRacerTooFar);
    r.state = kRacerHeld; // the racer step's answer
    al_racepacerule(&b.work);
    EXPECT_EQ(r.state, kRacerHeld);
    // The lead is still 200, so only the open chance can be what releases the racer.
    b.work.cheer.state = 1;
    al_racepacerule(&b.work);
    EXPECT_EQ(r.state, kRacerGo) << "an open chance lets it go";
    r.state = kRacerHeld;
    // The chance is closed again and the average raised, leaving a lead of 400 - 250 = 150, so
    // this time the distance alone releases it.
    b.work.cheer.state = 0;
    b.work.averageProgress = 250.0f;
    al_racepacerule(&b.work);
    EXPECT_EQ(r.state, kRacerGo) << "back within 160";
}

TEST(RaceCheer, FirstChanceComesBetweenTwentyAndThirtySeconds) {
    // The timer is drawn at random, so the range is checked over many draws. At 60 frames a second
    // 1200 is 20 seconds and 1799 is one frame short of 30.
    for (int32_t i = 0; i < 50; ++i) {
        PomiRaceCheer cheer{};
        cheer.lane = 3;
        al_racecheerinit(&cheer);
        EXPECT_GE(cheer.timer, 1200);
        EXPECT_LE(cheer.timer, 1799);
        // Setting up the cheer keeps the lane that was chosen before.
        EXPECT_EQ(cheer.lane, 3);
        EXPECT_EQ(al_racecheeropen(&cheer), 0);
    }
}

TEST(RaceCheer, ABurstEndsAfterThirtyFramesWithoutARoundAndHoldsTheCamera) {
    Board b;
    PomiRaceCheer& c = b.work.cheer;
    c.state = 2;
    c.lane = 0;
    int32_t frames = 0;
    // The cap of 100 frames keeps a burst that never ends from hanging the test.
    while (c.state == 2 && frames < 100) {
        al_racecheerstep(&c, &b.work);
        ++frames;
    }
    EXPECT_EQ(frames, 32) << "the timer must have been above 30";
    EXPECT_NE(b.work.racers[0].flags & kRacerDashing, 0);
    // This work flag is what makes a focus change do nothing during a burst, as the camera test
    // below checks from the other side.
    EXPECT_NE(b.work.flags & kRaceCheerBurst, 0);
}

// A cheer press opens the burst of an open chance: face buttons newly pressed on any of the four pads, or
// face buttons in any word of the linked players 1 to 3 (player 1's own link record is not read).
TEST(RaceCheer, FaceButtonsOfAnyPadOrOfALinkedPlayerCheer) {
    GameHeapInit();
    TaskPoolInit();
    struct Case {
        int32_t pad;  // -1: none
        int32_t link; // -1: none
        int32_t word;
        uint32_t buttons;
        bool cheers;
    };
    // 0x606 is the four accepted bits 0x2, 0x4, 0x200 and 0x400 together. The refused cases for
    // link 0, link 4 and word 3 use it so that the source, not the buttons, must be the reason;
    // 0x8 and 0x10 are refused as buttons.
    const Case cases[] = {
        {-1, -1, 0, 0, false},    {0, -1, 0, 0x4, true},    {3, -1, 0, 0x400, true},
        {2, -1, 0, 0x8, false},   {-1, 1, 0, 0x2, true},    {-1, 2, 1, 0x200, true},
        {-1, 3, 2, 0x404, true},  {-1, 0, 0, 0x606, false}, {-1, 3, 0, 0x10 | 0x8, false},
        {-1, 1, 3, 0x606, false}, {-1, 4, 0, 0x606, false},
    };
    for (const Case& c : cases) {
        // A new Board gives each case an open chance on the focused lane, but pads and link words
        // are global and have to be cleared by hand.
        Board b;
        b.work.focusedLane = 2;
        b.work.cheer.state = 1;
        b.work.cheer.lane = 2;
        al_resetlinkinput();
        for (PadRecord& p : PlayerPads)
            p.pressed = 0;
        if (c.pad >= 0) PlayerPads[c.pad].pressed = c.buttons;
        if (c.link >= 0) al_setlinkinput(c.link, c.word, c.buttons);
        al_racecheerstep(&b.work.cheer, &b.work);
        // State 1 is a chance still open and state 2 a burst under way.
        EXPECT_EQ(b.work.cheer.state, c.cheers ? 2 : 1)
            << "pad " << c.pad << " link " << c.link << " word " << c.word << " buttons " << c.buttons;
    }
    for (PadRecord& p : PlayerPads)
        p.pressed = 0;
    al_resetlinkinput();
    const uint32_t* words = al_getlinkinput(3);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words[0] | words[1] | words[2], 0u) << "the reset clears every word";
    // Player numbers end at 3, so 4 gives null and not an empty record.
    EXPECT_EQ(al_getlinkinput(4), nullptr);
    TaskKillAll();
}

// A burst also ends once more than four rounds of three presses each have been made.
TEST(RaceCheer, ABurstEndsAfterItsFifthRoundOfThreePresses) {
    Board b;
    PomiRaceCheer& c = b.work.cheer;
    c.state = 2;
    c.lane = 0;
    al_resetlinkinput();
    int32_t frames = 0;
    while (c.state == 2 && frames < 100) {
        // Each step counts the pressed word as a new press, so three steps make a round.
        PlayerPads[1].pressed = 0x4; // a press in every frame
        al_racecheerstep(&c, &b.work);
        ++frames;
    }
    PlayerPads[1].pressed = 0;
    // Five rounds of three presses take 15 frames; the fifth is the first count above four. A
    // round comes every three frames, so the limit of thirty frames without one is not what ends
    // this burst.
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(c.bursts, 5);
}

// The draw for a chance lands on a made-up opponent only every second time; the player's own open at once.
TEST(RaceCheer, ADrawOnAMadeUpOpponentIsPutOffHalfTheTime) {
    al_resetlinkinput();
    for (int32_t kind : {4, 0}) {
        int32_t opened = 0;
        const int32_t draws = 400;
        for (int32_t i = 0; i < draws; ++i) {
            Board b;
            // All lanes get the same kind, so the result does not depend on which lane is drawn.
            for (auto& lane : b.work.lanes)
                lane.kind = static_cast<uint8_t>(kind);
            // The phase is at frame 2000, past the timer's 1500, so a draw is due in the very
            // first step.
            b.work.phaseFrames = 2000;
            b.work.cheer.timer = 1500;
            al_racecheerstep(&b.work.cheer, &b.work);
            opened += b.work.cheer.state == 1 ? 1 : 0;
        }
        if (kind == 4) {
            // Half of 400 draws is 200 with a standard deviation of 10, so the bounds of 160 and
            // 240 lie four deviations away and chance alone will hardly fail the test.
            EXPECT_GT(opened, draws * 4 / 10);
            EXPECT_LT(opened, draws * 6 / 10);
        } else {
            EXPECT_EQ(opened, draws);
        }
    }
}

// Every queue entry taken by a filler that is then stopped, so no earlier request is found.
void ForgetSounds() {
    // The filler's number lies outside 691 to 698, the name calls that the test below looks for.
    constexpr int32_t kFiller = 1000;
    ResetSoundQueue();
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        PlaySE(kFiller, nullptr, 0, 0);
    StopSE(kFiller);
}

// Without a chance a press only calls the focused racer's name: 691 + lane, 698 for lane 7, at most
// once in five frames.
TEST(RaceCheer, WithoutAChanceAPressCallsTheFocusedNameAtMostOnceInFiveFrames) {
    al_resetlinkinput();
    const struct { int32_t lane, sound; } cases[] = {{0, 691}, {6, 697}, {7, 698}};
    for (const auto& c : cases) {
        Board b;
        b.work.focusedLane = static_cast<int8_t>(c.lane);
        // Frame 10 is far below the timer's 1500, so no chance opens and a press can only call the
        // name.
        b.work.phaseFrames = 10;
        b.work.cheer.timer = 1500;
        std::string calls;
        for (int32_t f = 0; f < 12; ++f) {
            // Emptying the queue before every step means that a sound found afterwards was asked
            // for in this frame, not left from an earlier one.
            ForgetSounds();
            PlayerPads[0].pressed = 0x200;
            al_racecheerstep(&b.work.cheer, &b.work);
            calls += IsSEActive(c.sound, nullptr) != 0 ? 'x' : '.';
        }
        PlayerPads[0].pressed = 0;
        // The button is down in all twelve frames, and the calls come at frames 0, 5 and 10.
        EXPECT_EQ(calls, "x....x....x.") << c.lane;
        EXPECT_EQ(b.work.cheer.state, 0) << "no chance opens before its time";
    }
    ForgetSounds();
}

TEST(RaceClock, CountsFramesSecondsAndMinutesUpToOneHundred) {
    PomiRaceClock clock{};
    // 3661 ticks are 3600 for the minute, 60 for the second and one frame over.
    for (int32_t i = 0; i < 3600 + 61; ++i)
        al_raceclocktick(&clock);
    EXPECT_EQ(clock.minutes, 1);
    EXPECT_EQ(clock.seconds, 1);
    EXPECT_EQ(clock.frames, 1);
    // From 99:59 and 59 frames a single tick has to carry through both lower fields, and minutes
    // go on to 100 without wrapping.
    clock.minutes = 99;
    clock.seconds = 59;
    clock.frames = 59;
    al_raceclocktick(&clock);
    EXPECT_EQ(clock.minutes, 100);
    al_raceclockclear(&clock);
    EXPECT_EQ(clock.minutes + clock.seconds + clock.frames, 0);
}

// The player's creature in lane 0 leads and reaches the finish with the clock at `frames`.
void WinAt(int32_t frames) {
    Board b;
    b.work.path.finish.x = kNoFinishX; // every point is at the finish
    // Already on the way to the finish point, the racer needs just one finish step to be done.
    b.work.racers[0].state = kRacerToFinishPoint;
    b.work.racers[0].place = 0;
    // Splits a frame count at 60 a second: 5000 becomes 1 minute, 23 seconds and 20 frames.
    b.work.clock.minutes = static_cast<uint8_t>(frames / 3600);
    b.work.clock.seconds = static_cast<uint8_t>(frames / 60 % 60);
    b.work.clock.frames = static_cast<uint8_t>(frames % 60);
    b.work.phase = kRacePhaseRace;
    al_racefinishstep(&b.work);
    EXPECT_EQ(b.work.racers[0].state, kRacerFinish);
    // Lane 0 is the player's, so its win moves the phase on and takes the camera focus; a made-up
    // winner leaves the phase alone, as RaceFinish checks.
    EXPECT_EQ(b.work.phase, kRacePhaseFinish);
    EXPECT_EQ(b.work.focusedLane, 0);
    if (al_getracemode() == 1) {
        EXPECT_NE(b.work.flags & kRaceJewelWon, 0);
    }
}

TEST(RaceRewards, OnlyAStrictlyLowerTimeReplacesTheRecordAndJewelWinsRaiseClearedToOne) {
    const int32_t course = 2;
    al_setracecourse(course);
    al_setracemode(1);
    // A first byte of 0 marks a record without a time, so the first win is stored whatever its
    // time.
    uint8_t zero[56] = {};
    al_setcourserecord(course, zero);
    // The cleared count belongs to the process and may already be raised by an earlier test, so
    // the expectation below starts from its present value.
    const int32_t cleared = al_getracecleared(course);
    WinAt(5000);
    uint8_t rec[56];
    al_getcourserecord(course, rec);
    EXPECT_EQ(rec[0], 1);
    EXPECT_EQ(rec[1] * 3600 + rec[2] * 60 + rec[3], 5000);
    rec[4] = 77; // the bytes after the time are kept
    al_setcourserecord(course, rec);
    EXPECT_EQ(al_getracecleared(course), cleared < 1 ? cleared + 1 : cleared);
    // Neither an equal time of 5000 nor a slower one of 5001 may touch the record; the 77 behind
    // the time would reveal a rewrite of the whole record.
    WinAt(5000);
    WinAt(5001);
    al_getcourserecord(course, rec);
    EXPECT_EQ(rec[4], 77) << "an equal or slower time writes nothing";
    EXPECT_EQ(rec[1] * 3600 + rec[2] * 60 + rec[3], 5000);
    EXPECT_EQ(al_getracecleared(course), 1) << "no jewel win raises past 1";
    // 4000 frames, or 1 minute, 6 seconds and 40 frames, is strictly lower and replaces the time.
    WinAt(4000);
    al_getcourserecord(course, rec);
    EXPECT_EQ(rec[1] * 3600 + rec[2] * 60 + rec[3], 4000);
    al_setracemode(0);
    al_setracecourse(0);
}

TEST(RaceFinish, AGeneratedWinnerDoesNotEndTheRaceAndOtherRacersKeepFinishingLate) {
    al_setracemode(0);
    Board b;
    b.work.path.finish.x = kNoFinishX;
    b.work.phase = kRacePhaseRace;
    b.work.racers[3].state = kRacerRunning;
    // This progress lies beyond the length of the course, so one step carries the running racer
    // through both changes of state.
    b.work.racers[3].progress = 1.0e6f;
    al_racefinishstep(&b.work);
    EXPECT_EQ(b.work.racers[3].state, kRacerFinish) << "past the length, then at the finish";
    // Lane 3 is a made-up opponent, so the race goes on for the player's creature.
    EXPECT_EQ(b.work.phase, kRacePhaseRace);
    b.work.racers[5].state = kRacerToFinishPoint;
    al_racelatefinishstep(&b.work);
    EXPECT_EQ(b.work.racers[5].state, kRacerFinish);
}

} // namespace

namespace {

TEST(RaceCamera, StartAndWinnerViewsTurnIntoTheOverviewAndABurstHoldsTheFocus) {
    Board b;
    b.work.phase = kRacePhaseRace;
    al_racesetcameramode(&b.work, kRaceCameraStart);
    int32_t frames = 0;
    // The frame cap makes a view that never ends fail on the count below and not hang.
    while (b.work.camera.mode == kRaceCameraStart && frames < 400) {
        al_racecameracontrol(&b.work);
        ++frames;
    }
    EXPECT_EQ(frames, 140) << "after 138 frames";
    EXPECT_EQ(b.work.camera.mode, kRaceCameraSetUp);
    // The focus and the previous focus differ, so it shows which of them is left when the winner's
    // view ends.
    b.work.focusedLane = 4;
    b.work.previousFocusedLane = 2;
    al_racesetcameramode(&b.work, 6);
    frames = 0;
    while (b.work.camera.mode == 6 && frames < 400) {
        al_racecameracontrol(&b.work);
        ++frames;
    }
    EXPECT_EQ(frames, 152);
    EXPECT_EQ(b.work.focusedLane, 2) << "the previous focus comes back";
    // With the burst flag set a focus change is ignored; once the flags are cleared, the lanes
    // wrap from 7 to 0 and back.
    b.work.flags |= kRaceCheerBurst;
    al_racefocusnext(&b.work);
    EXPECT_EQ(b.work.focusedLane, 2);
    b.work.flags = 0;
    b.work.focusedLane = 7;
    al_racefocusnext(&b.work);
    EXPECT_EQ(b.work.focusedLane, 0);
    al_racefocusprev(&b.work);
    EXPECT_EQ(b.work.focusedLane, 7);
}

TEST(RaceCamera, AFocusChangeWhileFollowingJumpsToTheOverviewOnlyForAFarRacer) {
    Board b;
    b.work.phase = kRacePhaseRace;
    b.bodies[0].position = VECTOR{0.0f, 60.0f, 0.0f};
    b.bodies[1].position = VECTOR{10.0f, 60.0f, 0.0f};
    b.bodies[2].position = VECTOR{500.0f, 60.0f, 0.0f};
    // All racers share one path index and section, so only the distance between them can decide
    // between a swing and a jump.
    for (PomiRacer& r : b.work.racers) {
        r.pathIndex = 2;
        r.section = 3;
    }
    b.work.focusedLane = 0;
    al_racesetcameramode(&b.work, 5);
    // Sixty steps let the camera settle behind lane 0 before the focus changes.
    for (int32_t i = 0; i < 60; ++i)
        al_racecamstep(&b.work.camera, &b.work);
    b.work.focusedLane = 1;
    // The pose is copied because the next step moves the camera it is read from.
    const VECTOR before = al_racecamerapose()->position;
    al_racecamstep(&b.work.camera, &b.work);
    const VECTOR near = al_racecamerapose()->position;
    EXPECT_LT(std::fabs(near.x - before.x) + std::fabs(near.z - before.z), 5.0f) << "swings over";
    // Lane 2 stands 490 from lane 1, so the camera is set straight onto the overview point of
    // section 3.
    b.work.focusedLane = 2;
    al_racecamstep(&b.work.camera, &b.work);
    const VECTOR jump = al_racecamerapose()->position;
    const VECTOR overview = al_racesection(3)->point;
    EXPECT_FLOAT_EQ(jump.x, overview.x);
    EXPECT_FLOAT_EQ(jump.z, overview.z);
}

// Four racers close together: a focus change while following swings over to a racer of the same section
// and jumps to the overview point for one over 80 away or in another section.
TEST(RaceCamera, AFocusChangeJumpsForAFarRacerOrOneInAnotherSection) {
    // 60 is within the limit of 80 and swings over, 500 is beyond it and jumps, and 10 jumps only
    // because the section differs.
    const struct {
        float x;
        uint8_t section;
        bool jumps;
    } cases[] = {{10.0f, 3, false}, {500.0f, 3, true}, {10.0f, 4, true}, {60.0f, 3, false}};
    for (const auto& c : cases) {
        Board b;
        b.work.phase = kRacePhaseRace;
        b.bodies[0].position = VECTOR{0.0f, 60.0f, 0.0f};
        b.bodies[1].position = VECTOR{c.x, 60.0f, 0.0f};
        for (PomiRacer& r : b.work.racers) {
            r.pathIndex = 2;
            r.section = 3;
        }
        b.work.racers[1].section = c.section;
        b.work.focusedLane = 0;
        al_racesetcameramode(&b.work, 5);
        for (int32_t i = 0; i < 60; ++i)
            al_racecamstep(&b.work.camera, &b.work);
        b.work.focusedLane = 1;
        al_racecamstep(&b.work.camera, &b.work);
        const VECTOR at = al_racecamerapose()->position;
        const VECTOR overview = al_racesection(c.section)->point;
        // Exact equality is intended: a jump puts the camera on the overview point itself.
        const bool jumped = at.x == overview.x && at.z == overview.z;
        EXPECT_EQ(jumped, c.jumps) << c.x << " " << int(c.section);
    }
}

} // namespace

#include "Advertise/emblems.h"
#include "Advertise/savedata.h"
#include "gamestate.h"

namespace {

// After a jewel win the results end at phase frame 541: at once when the course's emblem is already won
// (or on the debug entry's level, which has none), else after the notice phase that a new emblem opens.
TEST(RaceRewards, AnEmblemAlreadyWonEndsTheResultsAtFrame541AndANewOneWaitsInPhaseNine) {
    GameHeapInit();
    TaskPoolInit();
    // This is a full copy of the save data, used to reset it before every case and once more at
    // the end.
    const SaveData saved = GetSaveData();
    const int16_t level = CurrentLevel;
    const int32_t course = 3;
    al_setracecourse(course);
    const struct {
        int16_t level;
        bool wonBefore;
        bool ends;
    } cases[] = {{39, true, true}, {40, false, false}, {42, false, true}};
    for (const auto& c : cases) {
        // Without this an emblem won in one case would still be there in the next.
        GetSaveData() = saved;
        CurrentLevel = c.level;
        const int32_t character = GetPlayerCharacter(0);
        if (c.wonBefore) SetEmblemWon(GetSaveData(), character, c.level, course);
        PomiRaceWork work{};
        work.phase = kRacePhaseResults;
        work.flags = kRaceJewelWon;
        // The count is raised by the step, so from 539 the first call handles frame 540 and the
        // second frame 541.
        work.phaseFrames = 539;
        al_racephasestep(&work); // frame 540
        EXPECT_EQ(work.phase, kRacePhaseResults);
        al_racephasestep(&work); // frame 541
        EXPECT_EQ(work.phase, kRacePhaseNotices) << c.level;
        // The phase moves to the notices in every case; the end request is what tells them apart,
        // and it is held back only where a new emblem has to be shown, on level 40.
        EXPECT_EQ((work.flags & kRaceEndRequested) != 0, c.ends) << c.level;
        // On level 39 the emblem was there before, on level 40 the step itself awards it, and
        // level 42 has none to win.
        EXPECT_EQ(IsEmblemWon(GetSaveData(), character, c.level, course), c.level != 42 ? 1 : 0) << c.level;
        TaskKillAll();
    }
    GetSaveData() = saved;
    CurrentLevel = level;
    al_setracecourse(0);
}

} // namespace

#include "gameheap.h"
#include "garden/racedisplay.h"
#include "garden/raceeffects.h"
#include "lib3d/latedraw.h"
#include "render/drawbackend.h"

#include <utility>

namespace {

TEST(RaceConfetti, ABurstOfFifteenMakesFifteenPiecesAndTheStoreHoldsAtMost1024) {
    GameHeapInit();
    TaskPoolInit();
    al_racecreateconfetti();
    ASSERT_EQ(al_raceconfetticount(), 0);
    const VECTOR at = {0.0f, 20.0f, 0.0f}, up = {0.0f, 1.5f, 0.0f};
    al_raceconfettiburst(&at, &up, 15);
    EXPECT_EQ(al_raceconfetticount(), 15);
    for (int32_t i = 0; i < 100; ++i)
        al_raceconfettiburst(&at, &up, 15);
    // 68 bursts of 15 make 1020 pieces, so the next one adds only 4: a burst is cut short at the
    // limit and not refused as a whole.
    EXPECT_EQ(al_raceconfetticount(), 1024);
    TaskKillAll();
    EXPECT_EQ(al_raceconfetticount(), 0) << "the store goes with its task";
}

TEST(RaceConfetti, CrackersNeverFireWhenNoneOfThePlayersCreaturesIsOnThePodium) {
    GameHeapInit();
    TaskPoolInit();
    al_racecreateconfetti();
    al_racecreatecrackers();
    al_racestartcelebration(); // without a race the result class is 0
    // The celebration does run, so the missing confetti below comes from the result class of 0 and
    // not from crackers that were never started.
    EXPECT_EQ(al_raceiscelebrating(), 1);
    EXPECT_EQ(al_racegetresultclass(), 0);
    for (int32_t i = 0; i < 300; ++i)
        TaskExecAll();
    EXPECT_EQ(al_raceconfetticount(), 0);
    TaskKillAll();
}

// Counts every draw call of a frame.
class CallCounter final : public DrawBackEnd {
  public:
    void Submit(const DrawCall&) override { ++count_; }
    // Returns the count and sets it back to 0, so each reading covers only the draws since the one
    // before.
    int32_t Take() { return std::exchange(count_, 0); }

  private:
    int32_t count_ = 0;
};

// During play a task's exec is all that runs: the fade and a streamer draw from it.
TEST(RaceCelebrationTasks, TheFadeAndAStreamerDrawFromTheirExec) {
    struct Case {
        const char* name;
        void (*make)();
    };
    const Case cases[] = {
        {"fade",
         [] {
             al_racecreatefade();
             al_racefadeout(1);
         }},
        {"streamer",
         [] {
             al_initstreamercolours();
             const VECTOR at = {0.0f, 40.0f, 0.0f}, v = {0.5f, 0.5f, 0.0f};
             al_createstreamer(&at, &v);
         }},
    };
    for (const Case& c : cases) {
        GameHeapInit();
        TaskPoolInit();
        ResetLateDrawArena();
        CallCounter counter;
        DrawBackEnd* previous = SetDrawBackEnd(&counter);
        // This run before the effect exists gives the number of draws a frame makes anyway, and
        // the effect must add to it.
        TaskExecAll();
        FlushLateDraw();
        const int32_t idle = counter.Take();
        c.make();
        ResetDrawStateForFrame();
        TaskExecAll();
        // Draws put off until late reach the back end only in this flush, so the count is read
        // after it.
        FlushLateDraw();
        EXPECT_GT(counter.Take(), idle) << c.name;
        // The counter is a local of this loop, so the earlier back end must be restored before it
        // goes out of scope.
        SetDrawBackEnd(previous);
        TaskKillAll();
    }
}

} // namespace

#include "garden/racelottery.h"
#include "garden/racetoys.h"

namespace {

// The lottery takes a plain function, which can hold no state of its own, so the counts are
// global.
int g_dealt[8];
void Dealt(Task* toy, int32_t lane) {
    if (toy != nullptr && lane >= 0 && lane < 8) ++g_dealt[lane];
}

TEST(RaceLottery, ThreeToysArePaddedToEightAndFiveLanesGetNone) {
    GameHeapInit();
    TaskPoolInit();
    Task* early = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
    // Without a lottery the toy is told to wait; the same toy is told to go once the deal is done.
    EXPECT_EQ(al_toylotteryregister(early, Dealt, 3), kToyWait) << "no lottery yet";
    al_createtoylottery(1);
    Task* toys[3];
    for (int32_t i = 0; i < 3; ++i) {
        toys[i] = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
        ASSERT_NE(toys[i], nullptr);
        toys[i]->work->position = VECTOR{static_cast<float>(i), 0.0f, 0.0f};
        EXPECT_EQ(al_toylotteryregister(toys[i], Dealt, 3 + i), kToyRegistered);
    }
    VECTOR at{};
    EXPECT_EQ(al_gettoyposition(&at, 0), 0) << "before the deal";
    // The deal happens in the lottery task's own exec, after all three toys have registered.
    TaskExecAll();
    EXPECT_EQ(al_toylotterystate(), kLotteryDealt);
    EXPECT_EQ(al_toylotteryregister(early, Dealt, 3), kToyDestroy) << "dealt: late toys go";
    // The counts are cleared after the deal and still reach 3 below, so the callback runs when a
    // lane asks for its toy's position and not during the deal.
    std::memset(g_dealt, 0, sizeof g_dealt);
    int32_t with = 0;
    // Each call returns 1 for a lane with a toy and 0 for one dealt only padding; which lanes win
    // is left open.
    for (int32_t lane = 0; lane < 8; ++lane)
        with += al_gettoyposition(&at, lane);
    EXPECT_EQ(with, 3);
    EXPECT_EQ(g_dealt[0] + g_dealt[1] + g_dealt[2] + g_dealt[3] + g_dealt[4] + g_dealt[5] + g_dealt[6] +
                  g_dealt[7],
              3);
    EXPECT_EQ(al_gettoyposition(&at, 8), 0);
    EXPECT_EQ(al_gettoyposition(nullptr, 0), 0);
    TaskKillAll();
    // Closing comes with the end of the lottery's task, so no separate call is needed.
    EXPECT_EQ(al_toylotterystate(), kLotteryClosed);
    al_createtoylottery(0);
    EXPECT_EQ(al_toylotteryregister(early, Dealt, 3), kToyDestroy) << "a disabled lottery takes no toy";
    TaskKillAll();
}

TEST(RaceLottery, APoppedThingsRestingPlaceIsKeptPerLane) {
    const VECTOR p = {1.0f, 2.0f, 3.0f};
    al_setpoppedposition(5, &p);
    VECTOR out{};
    EXPECT_EQ(al_getpoppedposition(&out, 5), 1);
    EXPECT_FLOAT_EQ(out.z, 3.0f);
    // Lanes run from 0 to 7, so 8 is refused, as is a null place to write to.
    EXPECT_EQ(al_getpoppedposition(&out, 8), 0);
    EXPECT_EQ(al_getpoppedposition(nullptr, 1), 0);
    EXPECT_EQ(al_racerinzone(nullptr), 0);
}

} // namespace

#include "garden/raceballs.h"
#include "garden/racecourse.h"

namespace {

TEST(RaceBalls, CourseZeroHasEightBallsThatAnswerOnlyTheirOwnRacerAndCommandsInState) {
    GameHeapInit();
    TaskPoolInit();
    // The course is chosen before the objects are created, because the parent lays out whichever
    // course is set.
    al_setracecourse(0);
    al_racecreateobjects();
    TaskExecAll(); // the parent's first frame lays out the course
    Task* parent = al_racegetobjects();
    ASSERT_NE(parent, nullptr);
    int32_t balls = 0;
    Task* first = nullptr;
    for (Task* t = parent->child; t != nullptr; t = t->next)
        if (t->work != nullptr && t->work->position.x == 145.0f) {
            if (first == nullptr) first = t;
            ++balls;
        }
    EXPECT_EQ(balls, 8);
    ASSERT_NE(first, nullptr);
    // A plain task that no ball has taken as its racer, used to show that a ball checks who sends
    // the command.
    Task* stranger = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
    EXPECT_EQ(al_toycommand(nullptr, stranger, 5, 2), 0);
    EXPECT_EQ(al_toycommand(first, nullptr, 5, 2), 0);
    EXPECT_EQ(al_toycommand(first, stranger, 5, 2), 0) << "not the racer the ball has taken";
    // The last argument picks the handler, and a kind without one gives 0 and does not fail.
    EXPECT_EQ(al_toycommand(first, stranger, 5, 9), 0) << "no handler for that kind";
    EXPECT_EQ(al_racernotify(nullptr, first, 4, 2), 0);
    EXPECT_EQ(al_gettouchingracer(nullptr), nullptr);
    al_racedestroyobjects();
    TaskKillAll();
}

} // namespace
