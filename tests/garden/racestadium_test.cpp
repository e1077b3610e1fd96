// The race stadium's furniture: the object list and the five course layouts, the light board, the
// placed objects (flags, figures, butterflies, the entry button, the toys), course 4's boxes, the race
// queries without a race, the medal of every course and the wait for the unlock notice.
#include "gardenfixture.h"

#include "Advertise/unlocknotice.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "content/objectlists.h"
#include "content/racelayouts.h"
#include "garden/gardenprompt.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/raceballs.h"
#include "garden/raceboard.h"
#include "garden/raceboxes.h"
#include "garden/racebutton.h"
#include "garden/racecourse.h"
#include "garden/racelottery.h"
#include "garden/racequeries.h"
#include "garden/racerank.h"
#include "garden/racerbehave.h"
#include "garden/racesetobjects.h"
#include "garden/racetoyobjects.h"
#include "garden/racetoys.h"
#include "garden/racework.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "stageload.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Every test gets a fresh heap, an empty task pool and a zeroed camera, then drives objects by
// hand. An object is spawned with its loader as its exec, one TaskExecAll runs the loader, and
// later calls run its behaviour a frame at a time. The al_race...state functions then read the
// result. The chosen course and the player tables are globals that TearDown does not touch, so a
// test that sets them puts them back itself.
class RaceStadium : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        GameHeapInit();
        TaskPoolInit();
        // The objects range out without a camera near them.
        camera_ = TaskWork{};
        CameraTaskWork = &camera_;
    }
    void TearDown() override {
        TaskKillAll();
        // The global points into this fixture object, which goes away after the test, so it must
        // not outlive it.
        CameraTaskWork = nullptr;
        al_setnextstage(kGardenStageNone);
        al_resetstagewords();
        GardenFixture::TearDown();
    }
    TaskWork camera_{};
};

// The caller owns the parsed file and hands it back with FreeSetFile. Courses run from 0 to 4.
SetFile* Layout(int32_t course) {
    const std::vector<uint8_t>& image = RaceCourseLayoutImage(course);
    return ParseSetFile(image.data(), image.size());
}

// A task made as the layout manager makes one for an entry: its loader as the first exec.
Task* Spawn(const SetEntry& e) {
    // The low 12 bits pick the list entry and the top four are masked off: 0x3005 gives entry 5.
    // The index is not checked here, so the entry must belong to this list.
    const ObjectListEntry& type = GetRaceObjectList()->entries[e.typeAndClip & 0x0FFF];
    Task* t = CreateTask(type.taskFlags, type.taskLevel, type.loader);
    if (t == nullptr) return nullptr;
    // The placement has to be in the work before the next TaskExecAll, because that call runs the
    // loader.
    t->work->position = e.position;
    t->work->angle = ANGLE3{e.rotX, e.rotY, e.rotZ};
    // The entry's three parameters travel in the scale field and are not a size for every kind; a
    // butterfly finds its turn speed in y.
    t->work->scale = e.params;
    return t;
}

// The name must match exactly, padding included: the ring is found as "RING" with three trailing
// spaces. An unknown name gives null, as does a task that could not be made.
Task* SpawnNamed(const char* name, VECTOR at, VECTOR params = {}, int16_t angleY = 0) {
    const ObjectList* list = GetRaceObjectList();
    for (int16_t i = 0; i < list->count; ++i)
        if (std::strcmp(list->entries[i].name, name) == 0) {
            SetEntry e{static_cast<uint16_t>(i), 0, angleY, 0, at, params};
            return Spawn(e);
        }
    return nullptr;
}

TEST_F(RaceStadium, TheListHasNineteenEntriesOnTheGardenLevelsOnlyWhileTheRaceRuns) {
    // The lookup depends on the committed stage as well as on level and act. The end of this test
    // repeats it for level 42 with the entrance committed and expects a different list.
    al_setnextstage(kGardenStageRace);
    al_commitstage();
    const ObjectList* list = GetObjectListFor(39, 0);
    ASSERT_EQ(list, GetRaceObjectList());
    ASSERT_EQ(list->count, kRaceObjectListEntries);
    const char* names[kRaceObjectListEntries] = {
        "RING   ",    "ENTRY BUTTON", "ZONE",          "PALM",       "COCONUT",
        "FLAG",       "WHITE FLOWER", "PURPLE FLOWER", "START MARK", "WATERING CAN",
        "BUGLE",      "SCOOP",        "SMALL SCREEN",  "ISLET",      "HINT BOX",
        "CHEER POMI", "BOW POMI",     "CRACKER",       "BUTTERFLY"};
    for (int32_t i = 0; i < kRaceObjectListEntries; ++i) {
        const ObjectListEntry& e = list->entries[i];
        EXPECT_STREQ(e.name, names[i]);
        EXPECT_EQ(e.taskLevel, 3);
        // Only the entry button, entry 1, carries one more flag bit: 6 is 4 + 2, where the others
        // have 2.
        EXPECT_EQ(e.taskFlags, i == 1 ? 6 : 2) << names[i];
        // These are the zone (2) and the three toys (9 to 11).
        const bool anywhere = i == 2 || (i >= 9 && i <= 11);
        EXPECT_EQ(e.spawnFlags, anywhere ? kObjectSpawnAnywhere : 0) << names[i];
        EXPECT_NE(e.loader, nullptr);
    }
    for (int32_t level : {39, 40, 41, 42})
        for (int32_t act = 0; act < 5; ++act)
            EXPECT_EQ(GetObjectListFor(level, act), list) << level << " " << act;
    // Acts 0 to 4 share the list, so act 5 is the first one outside.
    EXPECT_NE(GetObjectListFor(42, 5), list);
    al_setnextstage(kGardenStageEntrance);
    al_commitstage();
    EXPECT_NE(GetObjectListFor(42, 0), list) << "the entrance has no race objects";
}

TEST_F(RaceStadium, EveryCoursePlacesItsStartMarksAndTheToysAndNearZoneOnlyOnCoursesOneAndFour) {
    // Counted over all five layouts together, so a kind passes if a single course places it.
    std::map<int32_t, int32_t> kinds;
    for (int32_t course = 0; course < kRaceCourses; ++course) {
        SetFile* f = Layout(course);
        ASSERT_NE(f, nullptr);
        int32_t marks = 0, toys = 0, near = 0, far = 0;
        for (uint32_t i = 0; i < f->count; ++i) {
            const SetEntry& e = f->entries[i];
            const int32_t kind = e.typeAndClip & 0x0FFF;
            ASSERT_LT(kind, kRaceObjectListEntries);
            ++kinds[kind];
            if (kind == 8) ++marks;
            if (kind >= 9 && kind <= 11) ++toys;
            // Zones are told apart by their z parameter: 10 or less counts as near, anything above
            // as far. The conditional picks which counter is raised.
            if (kind == 2) ++(e.params.z <= 10.0f ? near : far);
        }
        EXPECT_EQ(marks, 8) << course;
        EXPECT_EQ(toys, course == 1 || course == 4 ? 5 : 0) << course;
        EXPECT_EQ(near, course == 1 || course == 4 ? 1 : 0) << course;
        EXPECT_EQ(far, 1) << course;
        FreeSetFile(f);
    }
    EXPECT_EQ(static_cast<int32_t>(kinds.size()), kRaceObjectListEntries) << "every kind is placed somewhere";
    EXPECT_TRUE(RaceCourseLayoutImage(5).empty());
}

TEST_F(RaceStadium, TheLightBoardStepsThroughItsSeventyOnePatternsEveryTenFrames) {
    // Read as bits, the patterns are pairs moving outwards from the middle: 24 is bits 3 and 4, 36
    // is 2 and 5, 66 is 1 and 6, 129 is 0 and 7. After a dark step the pairs add up: 90 is 24 + 66
    // and 165 is 36 + 129.
    const uint8_t first[] = {0, 24, 36, 66, 129, 0, 24, 36, 90, 165};
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(al_raceboardpattern(i), first[i]);
    EXPECT_EQ(al_raceboardpattern(64), 255);
    EXPECT_EQ(al_raceboardpattern(70), 255);
    EXPECT_EQ(al_raceboardpattern(71), 0);
    // Pattern 129 lights lamps 0 and 7; each lamp has its own pictures.
    const uint32_t shown[8] = {19, 18, 23, 25, 27, 29, 31, 32};
    for (int32_t lamp = 0; lamp < 8; ++lamp)
        EXPECT_EQ(al_racelamptexture(lamp, 129), shown[lamp]) << lamp;
    EXPECT_EQ(al_racelamptexture(1, 0), 18u);
    // Here 64 is a lamp mask, not a pattern number. It has only bit 6 set, yet lamp 1 changes from
    // picture 18 to 21, so lamps count from the top bit down.
    EXPECT_EQ(al_racelamptexture(1, 64), 21u);
    // There is no lamp 8, so it gets picture 0 even with every bit set.
    EXPECT_EQ(al_racelamptexture(8, 255), 0u);
    al_setracecourse(2);
    al_racecreateobjects();
    TaskExecAll();
    Task* board = nullptr;
    // The step is negative for a task that is not the board, which is how the board is found among
    // the race's objects.
    for (Task* t = al_racegetobjects()->child; t != nullptr; t = t->next)
        if (al_raceboardstep(t) >= 0) board = t;
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(al_raceboardstep(board), 0);
    for (int32_t frame = 0; frame < 10; ++frame)
        TaskExecAll();
    EXPECT_EQ(al_raceboardstep(board), 1);
    // Seventy more steps of ten frames take the board from 1 through 70 and round to 0.
    for (int32_t frame = 0; frame < 70 * 10; ++frame)
        TaskExecAll();
    EXPECT_EQ(al_raceboardstep(board), 0) << "after the last pattern it starts again";
    al_racedestroyobjects();
    al_setracecourse(0);
}

TEST_F(RaceStadium, EveryFlagOfEveryLayoutWavesTheSameWay) {
    SetFile* f = Layout(0);
    ASSERT_NE(f, nullptr);
    std::vector<Task*> flags;
    std::vector<int16_t> setAngles;
    for (uint32_t i = 0; i < f->count; ++i)
        if ((f->entries[i].typeAndClip & 0x0FFF) == 5) {
            flags.push_back(Spawn(f->entries[i]));
            setAngles.push_back(f->entries[i].rotY);
        }
    // Comparing the first and last angle means something only with two flags or more.
    ASSERT_GE(flags.size(), 2u);
    EXPECT_NE(setAngles.front(), setAngles.back()) << "the layout sets them differently";
    TaskExecAll();
    // The first pass ran the loaders; this one runs the flags themselves, which replace the
    // layout's angle with the shared heading.
    TaskExecAll();
    for (Task* t : flags)
        EXPECT_EQ(t->work->angle.y, kRaceFlagHeading);
    FreeSetFile(f);
}

TEST_F(RaceStadium, AButterflyWithNoTurnSpeedKeepsItsHeadingsAndOnlyBobs) {
    // The two butterflies differ in the y parameter, the turn speed: 0 here and 2 for the free
    // one.
    Task* still = SpawnNamed("BUTTERFLY", {0.0f, 60.0f, 0.0f}, {3.0f, 0.0f, 0.0f});
    Task* free = SpawnNamed("BUTTERFLY", {5.0f, 60.0f, 0.0f}, {3.0f, 2.0f, 0.0f});
    ASSERT_NE(still, nullptr);
    TaskExecAll();
    // The limits start the wrong way round so that the first offset read replaces both.
    float lowest = 10.0f, highest = -10.0f;
    int32_t freeTurned = 0;
    for (int32_t frame = 0; frame < 120; ++frame) {
        TaskExecAll();
        RaceButterflyState s{}, f{};
        ASSERT_EQ(al_racebutterflystate(still, &s), 1);
        ASSERT_EQ(al_racebutterflystate(free, &f), 1);
        EXPECT_EQ(s.headingA, 0);
        EXPECT_EQ(s.headingB, 0);
        lowest = std::min(lowest, s.offsetY);
        highest = std::max(highest, s.offsetY);
        if (f.headingA != 0 || f.headingB != 0) ++freeTurned;
    }
    EXPECT_LT(lowest, -1.0f);
    EXPECT_GT(highest, 1.0f);
    // Not all 120 frames are required, since a turning heading may read 0 on some of them.
    EXPECT_GT(freeTurned, 100);
}

TEST_F(RaceStadium, ABowingFigureTouchedWhileBowingFinishesItsBowFirst) {
    Task* bow = SpawnNamed("BOW POMI", {0.0f, 60.0f, 0.0f});
    ASSERT_NE(bow, nullptr);
    TaskExecAll();
    // Stands in for the collision pass by setting the hit flag directly. It is called before each
    // frame that should see a touch.
    auto touch = [&] { bow->work->collision->flags |= CollisionHitNow; };
    TaskExecAll();
    ASSERT_NE(al_racebowstate(bow), nullptr);
    EXPECT_EQ(al_racebowstate(bow)->state, 0) << "untouched it stands";
    touch();
    TaskExecAll();
    EXPECT_EQ(al_racebowstate(bow)->state, 1);
    // Touched on every frame: the frame only rises until the bow's last frame (20 / 0.22 frames).
    float before = al_racebowstate(bow)->frame;
    int32_t frames = 0;
    // The cap of 200 ends the loop if the bow never finishes, and the count below then fails.
    while (al_racebowstate(bow)->state == 1 && frames < 200) {
        touch();
        TaskExecAll();
        ++frames;
        // The pass that ends the bow puts the frame back to 0, so the rise is checked only while
        // the bow still runs.
        if (al_racebowstate(bow)->state == 1) {
            EXPECT_GT(al_racebowstate(bow)->frame, before);
        }
        before = al_racebowstate(bow)->frame;
    }
    // At 0.22 a frame, 90 frames reach 19.8 and the 91st reaches 20.02, past the last frame. The
    // frame of the touch itself is not counted.
    EXPECT_EQ(frames, 91);
    EXPECT_EQ(al_racebowstate(bow)->frame, 0.0f);
    touch();
    TaskExecAll();
    EXPECT_EQ(al_racebowstate(bow)->state, 1) << "still touched: it bows again";
}

TEST_F(RaceStadium, TheEntryButtonSinksOnceAndStaysLitUntilThePlayerRunsAgain) {
    Task* button = SpawnNamed("ENTRY BUTTON", {0.0f, 60.0f, 0.0f});
    ASSERT_NE(button, nullptr);
    TaskExecAll();
    // Static storage keeps the pointers in the player tables valid even when an ASSERT leaves the
    // test before they are cleared.
    static Task player{};
    static TaskWork playerWork{};
    static MotionWork playerMotion{};
    static PlayerWork playerRecord{};
    player.exec = EmptyFunction;
    player.display = nullptr; // stopped: not running
    playerWork.flags = kTaskWorkOnGround;
    // Together with the on-ground flag this makes the button the thing the player stands on; the
    // hit flag set in step adds the touch.
    playerRecord.groundEntry = button;
    PlayerTasks[0] = &player;
    PlayerTaskWorks[0] = &playerWork;
    PlayerMotionWorks[0] = &playerMotion;
    PlayerWorks[0] = &playerRecord;
    auto step = [&] {
        button->work->collision->flags |= CollisionHitNow;
        TaskExecAll();
    };
    RaceButtonState s{};
    step();
    ASSERT_EQ(al_racebuttonstate(button, &s), 1);
    EXPECT_EQ(s.state, 1) << "stepped on: it sinks";
    // The step that started the sinking is already counted.
    int32_t frames = 1;
    while (s.state == 1 && frames < 50) {
        step(); // standing on it while it sinks changes nothing
        al_racebuttonstate(button, &s);
        ++frames;
    }
    // Seven moves of 0.1 cover the 0.7, and the starting frame makes eight. A ninth is allowed
    // because sums of 0.1 are not exact in floating point.
    EXPECT_GE(frames, 8) << "0.7 down by 0.1 a frame";
    EXPECT_LE(frames, 9);
    EXPECT_FLOAT_EQ(s.height, s.pressedHeight);
    // Thirty more frames of standing on it must not start a second press.
    for (int32_t i = 0; i < 30; ++i)
        step();
    al_racebuttonstate(button, &s);
    EXPECT_EQ(s.state, 3);
    EXPECT_EQ(s.lit, 1) << "lit while the player does not run";
    // A display function on the player's task is what counts as running. The next frame, run
    // without a new touch, puts out the light and returns the button to its placed height of 60 at
    // once.
    player.display = EmptyFunction;
    TaskExecAll();
    al_racebuttonstate(button, &s);
    EXPECT_EQ(s.state, 0);
    EXPECT_EQ(s.lit, 0);
    EXPECT_FLOAT_EQ(s.height, 60.0f);
    PlayerTasks[0] = nullptr;
    PlayerTaskWorks[0] = nullptr;
    PlayerMotionWorks[0] = nullptr;
    PlayerWorks[0] = nullptr;
}

TEST_F(RaceStadium, ToysOfACourseWithoutTheLotteryVanishInTheirFirstFrame) {
    for (int32_t enabled : {0, 1}) {
        // Clears the first round's toys and lottery, so that the second round's deal counts only
        // its own three toys.
        TaskKillAll();
        al_createtoylottery(enabled);
        Task* toys[3] = {SpawnNamed("WATERING CAN", {0.0f, 60.0f, 0.0f}),
                         SpawnNamed("BUGLE", {0.0f, 60.0f, 5.0f}), SpawnNamed("SCOOP", {0.0f, 60.0f, 10.0f})};
        TaskExecAll(); // the loaders
        TaskExecAll(); // the toys' first frame
        for (Task* t : toys) {
            RaceToyState s{};
            // The state call gives 1 for a live toy and 0 for one that has vanished, so the
            // expected result equals the enabled value.
            EXPECT_EQ(al_racetoystate(t, &s), enabled) << "enabled " << enabled;
            if (enabled != 0) {
                EXPECT_EQ(s.lane, 255) << "not dealt before the lottery runs";
            }
        }
        if (enabled != 0) {
            TaskExecAll(); // the lottery deals
            int32_t dealt = 0;
            VECTOR at{};
            for (int32_t lane = 0; lane < 8; ++lane)
                dealt += al_gettoyposition(&at, lane);
            EXPECT_EQ(dealt, 3);
            for (Task* t : toys) {
                RaceToyState s{};
                ASSERT_EQ(al_racetoystate(t, &s), 1);
                EXPECT_LT(s.lane, 8) << "asked for, each learns its lane";
            }
        }
    }
    TaskKillAll();
}

TEST_F(RaceStadium, CourseObjectsRefuseNullsStrangersAndCommandsOutOfState) {
    al_setracecourse(4);
    al_racecreateobjects();
    TaskExecAll();
    Task* box = nullptr;
    int32_t boxes = 0;
    for (Task* t = al_racegetobjects()->child; t != nullptr; t = t->next) {
        RaceBoxState s{};
        // The call returns 1 only for a box, which filters out the other objects of the course.
        if (al_raceboxstate(t, &s) == 1) {
            ++boxes;
            if (box == nullptr) box = t;
            EXPECT_EQ(s.state, 0);
        }
    }
    EXPECT_EQ(boxes, 8);
    ASSERT_NE(box, nullptr);
    Task* toy = SpawnNamed("BUGLE", {0.0f, 60.0f, 0.0f});
    // Has a task work but was never entered as a racer, so it belongs to no lane.
    Task* stranger = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
    TaskExecAll();
    struct Case {
        Task* object;
        Task* racer;
        int32_t command, kind;
    };
    // Ten calls, all refused with 0: a null object, a null racer, a box or toy commanded by a task
    // that is no racer, several commands and kinds including -1, and an object that is not a
    // course object at all.
    const Case cases[] = {
        {nullptr, stranger, 1, 0}, {box, nullptr, 1, 0},       {box, stranger, 1, 0},  {box, stranger, 0, 0},
        {box, stranger, 1, 1},     {box, stranger, 1, 6},      {box, stranger, 1, -1}, {toy, stranger, 9, 4},
        {toy, stranger, 9, 0},     {stranger, stranger, 3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(al_toycommand(c.object, c.racer, c.command, c.kind), 0) << c.command << " " << c.kind;
    // A racer of no lane touching a box starts nothing.
    ASSERT_EQ(CreateCollision(stranger, box->work->collision->shapes, 1, 9), 1);
    box->work->collision->flags |= CollisionHitNow;
    box->work->collision->hits[0] = CollisionHit{0, 0, 0, stranger->work};
    // The lookup only turns the hit's work back into its task and does not ask for a lane, so
    // refusing the stranger is left to the box, which must stay in state 0 with no racer.
    EXPECT_EQ(al_gettouchingracer(box->work->collision), stranger);
    TaskExecAll();
    RaceBoxState s{};
    ASSERT_EQ(al_raceboxstate(box, &s), 1);
    EXPECT_EQ(s.state, 0);
    EXPECT_EQ(s.racer, nullptr);
    al_racedestroyobjects();
    al_setracecourse(0);
}

TEST_F(RaceStadium, WithoutARaceTheQueriesGiveTheirNoRaceAnswers) {
    ASSERT_EQ(al_getracework(), nullptr);
    // A marker value: after the refused queries it must still be 77, which shows that they leave
    // the output alone.
    int32_t out = 77;
    EXPECT_EQ(al_racegetfocuslane(&out), 0);
    EXPECT_EQ(al_racegetcamerakind(), 0);
    EXPECT_EQ(al_racegetlanekind(&out, 0), 0);
    EXPECT_EQ(out, 77);
    EXPECT_EQ(al_racenotactive(), -1);
    EXPECT_EQ(al_getracerbyplace(0), nullptr);
    EXPECT_EQ(al_getracerinfo(0, 0), -1);
}

TEST_F(RaceStadium, AJewelWinGivesTheCoursesMedalToTheWinner) {
    al_resetslots();
    al_newgardendata();
    Task* pomi = CreatePomi(nullptr, 0, nullptr, 0);
    ASSERT_NE(pomi, nullptr);
    PomiRecord* record = al_getrecord(pomi);
    ASSERT_NE(record, nullptr);
    PomiRaceWork work{};
    PomiRacerBody body{};
    body.pomi = pomi;
    al_raceboardinit(&work.board);
    // Only lane 0 is filled and linked. With a freshly set up board it counts as the winner, and
    // the medal reaches the record through the body's creature.
    work.racers[0].body = &body;
    work.racers[0].flags = kRacerLinked;
    // Indexed by course, and not in rising order: courses 2 and 4 have 15 and 13.
    const uint8_t medals[kRaceCourses] = {11, 12, 15, 14, 13};
    for (int32_t course = 0; course < kRaceCourses; ++course) {
        al_setracecourse(course);
        // Cleared for each course, so a medal from the course before cannot pass the check.
        PomiPutU8(record, 215, 0);
        work.flags = 0;
        al_raceawardmedal(&work);
        EXPECT_EQ(PomiGetU8(record, 215), 0) << "no jewel, no medal";
        work.flags = kRaceJewelWon;
        al_raceawardmedal(&work);
        EXPECT_EQ(PomiGetU8(record, 215), medals[course]) << course;
    }
    al_setracecourse(0);
}

TEST_F(RaceStadium, TheNoticePhaseWaitsOverThreeHundredFramesAndForTheNoticeToGo) {
    PomiRaceWork work{};
    work.phase = kRacePhaseNotices;
    // One step makes this 300, which is not yet over the limit, so no end is asked for.
    work.phaseFrames = 299;
    al_racephasestep(&work); // frame 300
    EXPECT_EQ(work.flags & kRaceEndRequested, 0);
    ASSERT_EQ(StartUnlockNotice(), 1);
    ASSERT_EQ(IsUnlockNoticeShowing(), 1);
    // Frame 301 is past the limit, so the notice alone holds the race back here.
    al_racephasestep(&work);
    EXPECT_EQ(work.flags & kRaceEndRequested, 0) << "the notice still shows";
    // Only the notice moves on in this loop. The race work is a local that no task steps, so its
    // frame count stands still.
    for (int32_t i = 0; i < 600 && IsUnlockNoticeShowing() != 0; ++i)
        TaskExecAll();
    ASSERT_EQ(IsUnlockNoticeShowing(), 0);
    // Both conditions now hold, and this single step requests the end and moves the phase to over.
    al_racephasestep(&work);
    EXPECT_NE(work.flags & kRaceEndRequested, 0);
    EXPECT_EQ(work.phase, kRacePhaseOver);
}

} // namespace
