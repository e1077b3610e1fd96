// Level 10 played in the stage harness: the act set-up (character 5's act 0 waits for its cutscene before
// the music, character 0's act-2 voices once per program run), the colour doors and boxes, the act
// elevator's three routes and the sliding gates.
#include "collision/collision.h"
#include "content/drummet.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/levelfog.h"
#include "music.h"
#include "objects/switches.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetdoors.h"
#include "stages/drummetelevator.h"
#include "stages/drummetgates.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::SteerUntil;

constexpr int kDrummetWait = 220; // the title card and the fade

// Looks through the tasks of levels 0 to 8 and their direct children, but no deeper. A parent
// comes before its children in the result, and the order otherwise follows the task lists.
std::vector<Task*> FindTasks(TaskFunc exec) {
    std::vector<Task*> out;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next) {
            if (t->exec == exec) out.push_back(t);
            for (Task* c = t->child; c != nullptr; c = c->next)
                if (c->exec == exec) out.push_back(c);
        }
    return out;
}

// Gives the first match in FindTasks' order, or null when none is live, so callers assert on the
// result before they use it.
Task* FindTaskDrummet(TaskFunc exec) {
    const std::vector<Task*> all = FindTasks(exec);
    return all.empty() ? nullptr : all.front();
}

// Player 1 set down at a point, as the game's own calls do.
void Put(const VECTOR& at) {
    SetPlayerPosition(0, at.x, at.y, at.z);
}

// Null as long as the level's task has not been created, which is why the loops that run from the
// first frame test it before reading its mode.
Task* Master() {
    return GetGameState().levelTask;
}

TEST(DrummetControl, Act0AsCharacter5WaitsForTheCutsceneBeforeTheMusic) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 5});
    ASSERT_TRUE(stage.Ready());
    bool waited = false, musicWhileWaiting = false;
    // Steps one logic frame at a time and looks at the mode after each, since the waiting phase is
    // over by the time the level runs and a single long step would miss it. The null test has to
    // come before the mode is read.
    for (int i = 0; i < kDrummetWait && (Master() == nullptr || Master()->work->mode != kDrummetRunning);
         ++i) {
        stage.StepLogicFrames(1);
        if (Master() != nullptr && Master()->work->mode == kDrummetWaitCutscene) {
            waited = true;
            // Sampled only on waiting frames and kept with |=, so a single early request for the
            // track is enough to fail the test.
            musicWhileWaiting |= GetRequestedBGM() == kDrummetMusicAct0;
        }
    }
    EXPECT_TRUE(waited) << "character 5's act 0 first waits for the cutscene";
    EXPECT_FALSE(musicWhileWaiting);
    ASSERT_NE(Master(), nullptr);
    EXPECT_EQ(Master()->work->mode, kDrummetRunning);
    EXPECT_EQ(GetRequestedBGM(), kDrummetMusicAct0);
    // The range matters to the second door, which uses this colour to index its art table.
    EXPECT_GE(DrummetDoorColour, 0);
    EXPECT_LT(DrummetDoorColour, kDrummetDoorColours);
}

TEST(DrummetControl, Act1PlaysTheSecondTrackAndAct0AsCharacter0StartsAtOnce) {
    {
        // The braces end the act 1 stage before the act 0 stage is built, so the two never exist
        // side by side.
        Stage stage(StageSetup{.level = kDrummetLevel, .act = 1, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kDrummetWait);
        EXPECT_EQ(GetRequestedBGM(), kDrummetMusicAct1);
        EXPECT_EQ(LevelFog.enabled, 0u) << "act 1 is drawn without fog";
    }
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetWait);
    EXPECT_EQ(GetRequestedBGM(), kDrummetMusicAct0);
    EXPECT_EQ(LevelFog.enabled, 1u);
    EXPECT_FLOAT_EQ(LevelFog.farZ, 2400.0f);
    ASSERT_NE(Master(), nullptr);
    EXPECT_EQ(Master()->work->mode, kDrummetRunning);
}

TEST(DrummetControl, Character0HearsTheAct2VoicesOnlyOnTheFirstVisitOfARun) {
    // The flag is a global that outlives a Stage. Clearing it here keeps the result independent of
    // any test that ran character 0's act 2 earlier in the same program.
    DrummetTorvoVoicesDone = 0; // a fresh run of the program
    int firstVisit = 0, secondVisit = 0;
    // Each pass builds its own Stage and destroys it at the end of the pass; what the second visit
    // knows of the first is the flag alone.
    for (int* seen : {&firstVisit, &secondVisit}) {
        Stage stage(StageSetup{.level = kDrummetLevel, .act = 2, .character = 0});
        ASSERT_TRUE(stage.Ready());
        for (int i = 0; i < kDrummetWait; ++i) {
            stage.StepLogicFrames(1);
            // Counts the frames on which the voice task is seen alive. The second visit may still
            // score 1, as the task can be created and be seen once before it finds the flag set
            // and ends.
            if (FindTaskDrummet(DrummetTorvoVoices) != nullptr) ++*seen;
        }
    }
    EXPECT_GT(firstVisit, 50) << "the voice task plays its lines";
    EXPECT_LE(secondVisit, 1) << "the second visit's voice task ends at once";
    EXPECT_EQ(DrummetTorvoVoicesDone, 1);
}

// Back to act 0 within the stage: the act's track and loop start again, the trigger flags stay.
TEST(DrummetControl, AnInStageChangeBackToAct0RestartsItsSoundButKeepsTheTriggers) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetWait);
    ASSERT_EQ(GetRequestedBGM(), kDrummetMusicAct1);
    // Set before the act change so that its survival can be read afterwards.
    SetDrummetTrigger(3);
    ChangeAct(-1); // back by one act
    ASSERT_EQ(GetGameState().act, 0);
    // The game state's act is already 0 right after ChangeAct, but the level's own act numbers and
    // its music are checked only after these two frames have let its task run.
    stage.StepLogicFrames(2);
    EXPECT_EQ(DrummetCurrentAct, 0);
    EXPECT_EQ(DrummetLastAct, 0);
    EXPECT_EQ(GetRequestedBGM(), kDrummetMusicAct0);
    bool loop = false;
    // A matching id is not enough: the entry must also have frames left, or a request that has run
    // out would pass for a playing loop.
    for (int32_t e = 0; e < kSoundQueueSize; ++e)
        loop |= GetSoundRequest(e).id == kDrummetLoopAct0 && GetSoundRequest(e).framesLeft != 0;
    EXPECT_TRUE(loop) << "act 0's ambient loop plays again";
    EXPECT_EQ(GetDrummetTrigger(3), 1) << "an act change keeps the triggers";
    // The flags are not tied to a Stage, so trigger 3 would otherwise stay set for whatever test
    // runs next.
    ClearDrummetTriggers();
}

// Needs no stage, as the flags can be used without one. Indices 16 and -1 lie just outside 0 to
// 15: setting them does nothing and reading them gives 0.
TEST(DrummetControl, TriggerFlagsReadOnlyTheirSixteenEntries) {
    ClearDrummetTriggers();
    SetDrummetTrigger(3);
    SetDrummetTrigger(16);
    SetDrummetTrigger(-1);
    EXPECT_EQ(GetDrummetTrigger(3), 1);
    EXPECT_EQ(GetDrummetTrigger(4), 0);
    EXPECT_EQ(GetDrummetTrigger(16), 0);
    EXPECT_EQ(GetDrummetTrigger(-1), 0);
    ClearDrummetTriggers();
    EXPECT_EQ(GetDrummetTrigger(3), 0);
}

TEST(DrummetDoors, AParameterOutsideTheTableShowsEntry0) {
    struct Case {
        float parameter;
        int entry;
    };
    // Values inside the table are truncated, so 2.7 gives 2. 5.0 is the last entry and 6.0 the
    // first value past it, which falls back to 0. 1e9 still fits a 32-bit integer, so it tests the
    // range and not an overflowing conversion.
    for (const Case& c : {Case{0.0f, 0}, Case{2.7f, 2}, Case{5.0f, 5}, Case{6.0f, 0}, Case{-1.0f, 0},
                          Case{-0.5f, 0}, Case{1e9f, 0}})
        EXPECT_EQ(ColorDoorEntry(c.parameter), c.entry) << c.parameter;
}

TEST(DrummetDoors, TheSecondDoorShowsThePickedColourAndOnlyItsBoxMovesPlayer1) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetWait);
    const int colour = DrummetDoorColour;
    Task* door = FindTaskDrummet(ColorDoor2Exec);
    ASSERT_NE(door, nullptr);
    // The art table is offset by one from the colour: colour 0 shows doors[1], colour 2 shows
    // doors[3].
    EXPECT_EQ(door->work->user0.p, GetDrummetArt().doors[colour + 1]);
    std::vector<Task*> boxes = FindTasks(FakeLirraExec);
    ASSERT_EQ(boxes.size(), size_t(kDrummetDoorColours));
    Task* other = nullptr;
    Task* match = nullptr;
    // The conditional picks which of the two pointers is assigned. The box whose truncated value
    // equals the colour becomes match; other ends up as the last of the remaining boxes.
    for (Task* b : boxes)
        (static_cast<int>(b->work->value) == colour ? match : other) = b;
    ASSERT_NE(match, nullptr);
    ASSERT_NE(other, nullptr);
    // Into a box of another id: nothing happens.
    TaskWork* p = PlayerTaskWorks[0];
    const VECTOR at = other->work->position;
    // The player is put 5 above the box's own position. Three frames give a wrong box time to act,
    // and the unchanged x and box count show that it did not.
    Put({at.x, at.y + 5.0f, at.z});
    stage.StepLogicFrames(3);
    EXPECT_NEAR(p->position.x, at.x, 5.0f);
    EXPECT_EQ(FindTasks(FakeLirraExec).size(), size_t(kDrummetDoorColours));
    // Into the picked colour's box: on to the fixed place, facing 0x4000, and the box leaves.
    const VECTOR m = match->work->position;
    Put({m.x, m.y + 5.0f, m.z});
    bool moved = false;
    // Stops at the first frame on the target. x and z are compared exactly because the box places
    // the player there rather than walking him; the height gets a tolerance below, where the floor
    // has a say.
    for (int i = 0; i < 5 && !moved; ++i) {
        stage.StepLogicFrames(1);
        moved = p->position.x == kFakeLirraTarget.x && p->position.z == kFakeLirraTarget.z;
    }
    ASSERT_TRUE(moved) << p->position.x << " " << p->position.y << " " << p->position.z;
    EXPECT_NEAR(p->position.y, kFakeLirraTarget.y, 1.0f);
    // The player interface's y angle 0x4000, which the player work keeps as 0x4000 - y.
    EXPECT_EQ(p->angle.y & 0xFFFF, (0x4000 - kFakeLirraHeading) & 0xFFFF);
    EXPECT_EQ(FindTasks(FakeLirraExec).size(), size_t(kDrummetDoorColours - 1));
    // The place has a floor of its own: the player stands there, and a changer ahead leads on to act 1.
    stage.StepLogicFrames(60);
    EXPECT_NEAR(p->position.y, kFakeLirraTarget.y, 1.0f);
    const VECTOR ahead{kFakeLirraTarget.x, kFakeLirraTarget.y,
                       kFakeLirraTarget.z + kDrummetPickedDoorChangerAhead};
    // Steering ends as soon as the act becomes 1, so reaching the point itself is not required;
    // 600 frames without the change fail the test.
    EXPECT_TRUE(SteerUntil(stage, ahead, 600, [] { return GetGameState().act == 1; }))
        << p->position.x << " " << p->position.y << " " << p->position.z;
}

TEST(DrummetDoors, APlainDoorShakesFortyOneFramesThenRisesOpenForTheAct) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetWait);
    Task* door = FindTaskDrummet(ColorDoorExec);
    ASSERT_NE(door, nullptr);
    TaskWork* w = door->work;
    EXPECT_EQ(w->user0.p, GetDrummetArt().doors[2]);
    EXPECT_EQ(w->mode, kColorDoorClosed);
    Put({w->position.x, w->position.y + 2.0f, w->position.z - 30.0f});
    int shaking = 0;
    // The mode is read after each single frame, so the count covers every frame that ends in the
    // shaking phase. The limit of 400 keeps a door that never opens from hanging the test.
    for (int i = 0; i < 400 && w->mode != kColorDoorOpen; ++i) {
        stage.StepLogicFrames(1);
        // Set back in front of the door on each frame, 30 towards -z, so the result does not
        // depend on the player staying there by himself.
        Put({w->position.x, w->position.y + 2.0f, w->position.z - 30.0f});
        if (w->mode == kColorDoorShaking) ++shaking;
    }
    EXPECT_EQ(shaking, 41) << "41 frames of shaking: the 41st step of the phase leaves it";
    ASSERT_EQ(w->mode, kColorDoorOpen);
    EXPECT_FLOAT_EQ(w->scale.y, kColorDoorOpenLift);
    EXPECT_NE(door->setStatus, nullptr);
}

TEST(DrummetElevator, Act2DescendsWithControlCutAndStopsAtMinus2) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    Task* lift = nullptr;
    // The lift is caught on the first frame it exists instead of after the usual wait, because in
    // act 2 it is already descending one frame later and the start of the ride would be lost.
    for (int i = 0; i < kDrummetWait && lift == nullptr; ++i) {
        stage.StepLogicFrames(1);
        lift = FindTaskDrummet(ActElevatorExec);
    }
    ASSERT_NE(lift, nullptr);
    TaskWork* w = lift->work;
    stage.StepLogicFrames(1);
    EXPECT_EQ(w->mode, kActElevatorDescending);
    EXPECT_EQ(IsControlEnabled(), 0);
    float before = w->position.y;
    int steps = 0;
    while (w->mode == kActElevatorDescending && steps < 1000) {
        stage.StepLogicFrames(1);
        // The step length is checked only if the lift is still descending after the frame; the
        // frame that ends the descent is left to the two bounds below.
        if (w->mode == kActElevatorDescending) {
            EXPECT_NEAR(before - w->position.y, kActElevatorStep, 1e-3f);
        }
        before = w->position.y;
        ++steps;
    }
    // The two bounds together say that it stops on the first step that reaches the bottom height:
    // at or below it, but by less than one step.
    EXPECT_LE(w->position.y, kActElevatorBottomAct2);
    EXPECT_GT(w->position.y, kActElevatorBottomAct2 - kActElevatorStep);
    EXPECT_EQ(IsControlEnabled(), 1);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.y, w->position.y, 3.0f) << "the rider came down with it";
    stage.StepLogicFrames(60);
    EXPECT_EQ(w->mode, kActElevatorResting) << "its doors open and it rests";
}

TEST(DrummetElevator, Act1SteppingOffWhileTheDoorsCloseOpensThemAgainThenTheDescentChangesTheAct) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetWait);
    Task* lift = FindTaskDrummet(ActElevatorExec);
    ASSERT_NE(lift, nullptr);
    TaskWork* w = lift->work;
    // The player is not moved first: he is already where the car takes him as its rider, and the
    // loop only waits for the doors to start closing.
    for (int i = 0; i < 400 && w->mode != kActElevatorClosing; ++i)
        stage.StepLogicFrames(1);
    ASSERT_EQ(w->mode, kActElevatorClosing) << "the rider was taken";
    // Off the car onto the floor beside it.
    const VECTOR car = w->position;
    // 40 along x is enough to leave the car, and 2 up sets him down onto the floor. The position
    // was copied beforehand so that both calls refer to the same car height.
    Put({car.x + 40.0f, car.y + 2.0f, car.z});
    stage.StepLogicFrames(3);
    EXPECT_EQ(w->mode, kActElevatorOpening);
    // Back on: the doors close and it goes down for good.
    Put({car.x, car.y + 2.0f, car.z});
    bool descended = false;
    for (int i = 0; i < 1200 && GetGameState().act == 1; ++i) {
        stage.StepLogicFrames(1);
        // The act is tested before w is read, here and below, since the lift belongs to act 1 and
        // its work must not be touched once the act has changed.
        descended |= GetGameState().act == 1 && w->mode == kActElevatorDescending;
        if (GetGameState().act == 1 && w->mode == kActElevatorDescending) {
            // The scene change may take effect a little late, so the car is allowed to pass the
            // change height by less than two steps while the act is still 1.
            ASSERT_GT(w->position.y, kActElevatorSceneChangeY - 2.0f * kActElevatorStep)
                << "it never stops in act 1";
        }
    }
    EXPECT_TRUE(descended);
    EXPECT_EQ(GetGameState().act, 2) << "the act change takes over at -1858";
}

// The shaft under act 1's car is walled: a player thrown off the car's back into the hole behind it, below
// the floor, meets the shaft's wall and falls down the shaft, not out under the floor.
TEST(DrummetElevator, Act1ShaftWallsHoldAPlayerWhoDropsBesideTheCar) {
    constexpr float kShaftWall = 45.0f, kBesideCar = 25.0f, kUnderFloor = 20.0f, kThrow = 3.0f;
    constexpr int32_t kThrowFrames = 30;
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetWait);
    Task* lift = FindTaskDrummet(ActElevatorExec);
    ASSERT_NE(lift, nullptr);
    const VECTOR car = lift->work->position;
    // He starts 25 behind the car's centre with the wall limit at 45. At 3 a frame he would be at
    // 46 after 7 frames if nothing stopped him, so 30 frames are ample to show a missing wall.
    Put({car.x, car.y - kUnderFloor, car.z + kBesideCar});
    const VECTOR speed{kThrow, 0.0f, 0.0f};
    const ANGLE3 facing{0, 0, 0}; // along +z, at the wall behind the car
    SetPlayerSpeedAndAngle(0, &speed, &facing, kThrowFrames);
    for (int32_t i = 0; i < kThrowFrames; ++i) {
        stage.StepLogicFrames(1);
        // Checked on every frame, so that the first one past the wall is reported and a later
        // return cannot hide it.
        ASSERT_LT(PlayerTaskWorks[0]->position.z, car.z + kShaftWall) << "through the wall at frame " << i;
    }
    EXPECT_LT(PlayerTaskWorks[0]->position.y, car.y - kUnderFloor) << "it falls on down the shaft";
}

TEST(DrummetGates, LeafSpeedsFollowThePassage) {
    // Standing in the passage: up to the speed-up threshold, then braking to the creep speed, clamped open.
    float speed = 0.0f, opening = 0.0f;
    // GateLeafStep works on the caller's speed and opening, so the leaf can be run without a
    // stage. 300 steps are far more than the opening needs; the leaf ends held at 33 with the
    // speed at its lower limit of 0.1.
    for (int i = 0; i < 300; ++i)
        GateLeafStep(GateA, true, &speed, &opening);
    EXPECT_FLOAT_EQ(opening, 33.0f);
    EXPECT_FLOAT_EQ(speed, 0.1f);
    // An opening of exactly 19.8 still speeds up; 19.800001 brakes.
    speed = 0.5f;
    // The threshold itself still counts as speeding up: one step adds 0.05, from 0.5 to 0.55. Just
    // above it one step takes off 0.08, from 0.5 to 0.42.
    opening = 19.8f;
    GateLeafStep(GateA, true, &speed, &opening);
    EXPECT_FLOAT_EQ(speed, 0.55f);
    speed = 0.5f;
    opening = 19.800001f;
    GateLeafStep(GateA, true, &speed, &opening);
    EXPECT_FLOAT_EQ(speed, 0.42f);
    // Leaving: the speed passes through the braking values before it turns negative.
    speed = 0.1f;
    opening = 33.0f;
    std::vector<float> speeds;
    for (int i = 0; i < 6; ++i) {
        GateLeafStep(GateA, false, &speed, &opening);
        speeds.push_back(speed);
    }
    EXPECT_NEAR(speeds[0], 0.05f, 1e-6f);
    EXPECT_NEAR(speeds[1], 0.0f, 1e-6f);
    EXPECT_NEAR(speeds[2], -0.05f, 1e-6f);
    // Closed and away: the creep speed back, clamped shut.
    for (int i = 0; i < 300; ++i)
        GateLeafStep(GateDouble, false, &speed, &opening);
    EXPECT_FLOAT_EQ(opening, 0.0f);
    EXPECT_FLOAT_EQ(speed, -0.1f);
}

TEST(DrummetGates, Character6FindsAllEightShutAndGateDOpensOnSwitch0) {
    const TaskFunc execs[] = {DoubleGateExec, GateGExec, GateFExec, GateEExec,
                              GateDExec,      GateCExec, GateBExec, GateAExec};
    {
        Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 6});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kDrummetWait);
        // Gate D's switch is turned on for character 6 as well, to show that neither the switch
        // nor a player in the passage opens a gate for this character.
        SetSwitchState(kGateDSwitch, 1);
        int found = 0;
        for (TaskFunc exec : execs)
            for (Task* gate : FindTasks(exec)) {
                ++found;
                EXPECT_EQ(gate->work->mode, kGateShut);
            }
        // Only gates with a live task are found, so the test asks for at least the two near the
        // start and not for all eight.
        EXPECT_GE(found, 2) << "the double gate and gate A stand by the start";
        // In gate A's passage.
        Put(GetGatePlace(GateA));
        stage.StepLogicFrames(60);
        for (TaskFunc exec : execs)
            for (Task* gate : FindTasks(exec))
                EXPECT_FLOAT_EQ(GetGateOpening(gate), 0.0f);
    }
    // Switch 0 was left on by the stage above, yet gate D must be shut here before it is set
    // again; this half relies on a new stage starting with the switch off.
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetWait);
    // Gate D by its place, with the player far from it: shut until switch 0 comes on.
    Put(GetGatePlace(GateD));
    stage.StepLogicFrames(30);
    Task* gateD = FindTaskDrummet(GateDExec);
    ASSERT_NE(gateD, nullptr);
    EXPECT_EQ(gateD->work->mode, kGateWorking);
    EXPECT_FLOAT_EQ(GetGateOpening(gateD), 0.0f) << "a player in the passage does not open gate D";
    SetSwitchState(kGateDSwitch, 1);
    stage.StepLogicFrames(60);
    // Exact equality holds because the opening is held at the form's maximum once reached; 60
    // frames have to be enough for the whole travel.
    EXPECT_FLOAT_EQ(GetGateOpening(gateD), GetGateForm(GateD).maxOpening);
}

} // namespace
