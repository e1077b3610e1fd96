// Level 4's stage control, traffic and helicopters in a stage entered through the stage harness: the
// view angle's target and easing, the act-0 change point only for character 0, the building run's
// automatic move, music and hand-back, the act-2 land groups, the cars stopping for player 0 ahead on the
// road (across the loop's wrap too) and the path helicopter's absence for character 2, its grab window
// and the carry's end.
#include "stages/rastovin.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/dynamicland.h"
#include "collision/landtable.h"
#include "content/leveldata.h"
#include "content/rastovin.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/levelfog.h"
#include "lib3d/trig.h"
#include "objects/gameshared.h"
#include "objects/gameutil.h"
#include "objects/pathsample.h"
#include "objects/pathtags.h"
#include "pad.h"
#include "player/charext.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "stages/rastovinheli.h"
#include "stages/rastovinlifts.h"
#include "stages/rastovinpath.h"
#include "stages/rastovinplatforms.h"
#include "stages/rastovintraffic.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Enters the level through the headless harness, waits out the opening and then works on single
// tasks: a test finds a task by its routine, writes player, camera or task state by hand and calls
// the routine itself. One such call is one frame of that object alone, so nothing else moves in
// between and exact values can be compared. Answers are read from shared state: the player's
// requested action, the sound queue, the land mask and the view settings. The stage must be ready
// and the wait over before tasks are looked up.
constexpr int kRastovinWait = 220; // the title card and the fade

// Returns the first match over task levels 0 to 8, or null. It follows only the next links, so
// children are reached through their parent's child pointer instead.
Task* FindTaskRastovin(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// The level's master task keeps the stage control task in user0. Null when there is no master, so
// callers assert on it before relying on its mode.
Task* Control() {
    Task* master = GetGameState().levelTask;
    return master != nullptr ? static_cast<Task*>(master->work->user0.p) : nullptr;
}

// subMode counts as a request only while the pending flag is set; otherwise the answer is -1,
// which no expected action number uses. Player 0 must exist.
int32_t RequestedAction() {
    const TaskWork* p = PlayerTaskWorks[0];
    return (p->flags & kTaskWorkRequestPending) != 0 ? p->subMode : -1;
}

bool SoundQueuedRastovin(int32_t id) {
    // A slot can still hold an id after its time has run out, so the remaining frames are checked
    // as well.
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        if (GetSoundRequest(i).id == id && GetSoundRequest(i).framesLeft != 0) return true;
    return false;
}

// A delayed start is a task on level 0 whose mode holds the music number, so counting those tasks
// shows how often a piece was asked for.
int CountDelayedMusic(int32_t music) {
    int n = 0;
    for (Task* t = FirstTaskOfLevel(0); t != nullptr; t = t->next)
        if (t->exec == DelayedBGMExec && t->work->mode == music) ++n;
    return n;
}

TEST(RastovinStage, ViewAngleTargetWidensWithSpeed) {
    struct Case {
        float speed;
        int32_t target;
    };
    // Flat up to 1.38, a slight widening by 6.89 (700 units), then a jump to the full angle at
    // 6.9. The pairs on either side of 6.9 hold that edge in place.
    const Case kCases[] = {{0.0f, 12743}, {1.38f, 12743}, {6.89f, 13443}, {6.9f, 16383}, {12.0f, 16383}};
    for (const Case& c : kCases)
        EXPECT_EQ(RastovinViewAngleTarget(c.speed), c.target) << c.speed;
}

TEST(RastovinStage, ViewAngleEasesByAtMost512AFrame) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    PlayerWork* pw = PlayerWorks[0];
    ASSERT_NE(pw, nullptr);
    CameraSetViewAngle(12743);
    // 7.0 is above 6.9, so the target is 16383. The gap of 3640 is more than one step, and the
    // angle moves by the full 512.
    pw->localSpeed.x = 7.0f;
    SetRastovinViewAngle();
    EXPECT_EQ(CameraGetViewAngle(), 12743 + 512);
    CameraSetViewAngle(16383);
    pw->localSpeed.x = 0.0f;
    SetRastovinViewAngle();
    EXPECT_EQ(CameraGetViewAngle(), 16383 - 512);
    // Only 257 above the standing target of 12743. A full step of 512 would overshoot, so the
    // angle must land exactly on it.
    CameraSetViewAngle(13000);
    SetRastovinViewAngle();
    EXPECT_EQ(CameraGetViewAngle(), 12743) << "lands on the target";
}

TEST(RastovinStage, OnlyCharacter0ChangesActAtTheAct0Point) {
    for (int32_t character : {2, 3, 0}) {
        Stage stage(StageSetup{.level = kRastovinLevel, .act = 0, .character = character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kRastovinWait);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        ASSERT_NE(Control(), nullptr);
        ASSERT_EQ(Control()->work->mode, kRastovinControlAct0);
        PlayerTaskWorks[0]->position = kRastovinAct0Change;
        // Called directly, with the player exactly on the change point, so the character is the
        // only thing that differs between the passes.
        RastovinAct0Check(Control());
        EXPECT_EQ(GetGameState().act, character == 0 ? 1 : 0) << "character " << character;
    }
}

TEST(RastovinStage, BuildingRunMovesGroundedPlayerOnFrame300Only) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 1});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    Task* control = Control();
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->work->mode, kRastovinControlRoof);
    TaskWork* p = PlayerTaskWorks[0];
    // Moving the player to x = 2 is enough to leave the roof state: one frame later the run has
    // begun and the controls are taken away.
    p->position.x = 2.0f;
    stage.Step(1);
    ASSERT_EQ(control->work->mode, kRastovinControlRun);
    EXPECT_EQ(IsPlayerControlEnabled(0), 0);
    struct Case {
        int16_t frame;
        bool grounded;
        bool moved;
    };
    // Frame and ground contact must both fit. 299 and 301 fail on the ground, 300 fails in the
    // air, and only the last case passes.
    const Case kCases[] = {{300, false, false}, {301, true, false}, {299, true, false}, {300, true, true}};
    for (const Case& c : kCases) {
        // Cleared before each case, so that a move set by an earlier one cannot be taken for this
        // one's.
        p->extension->autoMode = 0;
        p->position = kRastovinStartAct1;
        // Standing needs just bit 1, while airborne clears the whole ground mask, so no other
        // ground bit can pass for contact.
        p->flags = static_cast<uint16_t>(c.grounded ? (p->flags | 1) : (p->flags & ~kTaskWorkGroundMask));
        control->work->userWord = c.frame;
        RastovinBuildingRun(control);
        EXPECT_EQ(p->extension->autoMode == kAutoGoToPoint, c.moved) << c.frame << " " << c.grounded;
    }
}

TEST(RastovinStage, BuildingRunStartsItsMusicOnceAndHandsControlBackBelow150) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 1});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    Task* control = Control();
    TaskWork* p = PlayerTaskWorks[0];
    control->work->mode = kRastovinControlRun;
    // Control is taken away by hand because the run state is forced here; only then does the last
    // check prove that the routine gives it back.
    DisablePlayerControl(0);
    // Compared as a difference, since a delayed start of the same music may already be waiting.
    const int before = CountDelayedMusic(49);
    p->position.y = 25.5f;
    RastovinBuildingRun(control);
    EXPECT_EQ(CountDelayedMusic(49), before);
    // 25.5 is still too high and 25.0 starts the music. The further call at -20 is also below the
    // limit but must not start it again.
    p->position.y = 25.0f;
    RastovinBuildingRun(control);
    p->position.y = -20.0f;
    RastovinBuildingRun(control);
    EXPECT_EQ(CountDelayedMusic(49), before + 1) << "once";
    p->position.y = -149.0f;
    RastovinBuildingRun(control);
    EXPECT_EQ(control->work->mode, kRastovinControlRun);
    // The limit itself counts as reached: -149 stays in the run, -150 goes over to the fall,
    // requests action 43 and returns control.
    p->position.y = -150.0f;
    RastovinBuildingRun(control);
    EXPECT_EQ(control->work->mode, kRastovinControlFall);
    EXPECT_EQ(RequestedAction(), 43);
    EXPECT_EQ(IsPlayerControlEnabled(0), 1);
}

TEST(RastovinStage, Act2LandGroupsFollowTheCamera) {
    struct Case {
        float x, z;
        uint32_t mask;
    };
    // Masks of land groups, one bit each: 6 is bits 1 and 2, 21 is bits 0, 2 and 4. The edges lie
    // at x -1500 and -600 and, from -600 on, at z -1180, -1000 and -570. A value exactly on an
    // edge belongs to the higher side, as -1500 gives 55 where -1501 gives 6.
    const Case kCases[] = {
        {-1501.0f, 0.0f, 6},     {-1500.0f, 0.0f, 55},    {-601.0f, -2000.0f, 55},
        {-600.0f, -1181.0f, 21}, {-600.0f, -1180.0f, 61}, {-600.0f, -1001.0f, 61},
        {-600.0f, -1000.0f, 45}, {0.0f, -571.0f, 45},     {0.0f, -570.0f, 41},
    };
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    ASSERT_NE(CameraTaskWork, nullptr);
    for (const Case& c : kCases) {
        CameraTaskWork->position = {c.x, 100.0f, c.z};
        SetRastovinLandGroups();
        EXPECT_EQ(LandGroupMask, c.mask) << c.x << " " << c.z;
    }
}

// Player 0 put on the loop `ahead` along it from the car; the car's stopping state after one
// controller frame.
bool StopsFor(Task* controller, Task* car, float carAt, float ahead) {
    TrafficCar* c = GetTrafficCar(car);
    // Flags are cleared and the speed is set on each call, so the stopping bit read at the end
    // comes from this one controller frame.
    c->flags = 0;
    c->speed = 3.0f;
    c->distance = carAt;
    PathSample s;
    // Keeps the sample inside the loop: a place past its end becomes the same distance past its
    // start.
    s.distance = std::fmod(carAt + ahead, kRastovinLoopLength);
    GetPathPointAtDistance(GetRastovinTrafficLoop(), &s);
    PlayerTaskWorks[0]->position = s.position;
    TrafficControllerExec(controller);
    return (c->flags & kCarStopping) != 0;
}

TEST(RastovinTraffic, CarsStopForPlayer0OnTheRoadAhead) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    Task* controller = FindTaskRastovin(TrafficControllerExec);
    ASSERT_NE(controller, nullptr);
    int cars = 0;
    // GetTrafficCar gives null for a child that is not a car, so only real cars are counted.
    for (Task* t = controller->child; t != nullptr; t = t->next)
        cars += GetTrafficCar(t) != nullptr ? 1 : 0;
    EXPECT_EQ(cars, kTrafficCars);
    Task* car = controller->child;
    EXPECT_TRUE(StopsFor(controller, car, 1000.0f, 30.0f));
    EXPECT_TRUE(SoundQueuedRastovin(98));
    EXPECT_LT(GetTrafficMeasure().loopDistance, 18);
    EXPECT_FALSE(StopsFor(controller, car, 1000.0f, 60.0f));
    // 8100 + (length - 8100 + 10) wraps to 10, so the player stands just past the loop's start. By
    // plain subtraction he would be far behind the car; the car stops only if the distance is
    // measured round the loop.
    EXPECT_TRUE(StopsFor(controller, car, 8100.0f, kRastovinLoopLength - 8100.0f + 10.0f))
        << "across the wrap";
}

TEST(RastovinHeli, ThePathHelicopterIsAbsentForCharacter2) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 0, .character = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    // The loader task still exists for this character, so the missing flight task is what shows
    // the absence.
    EXPECT_NE(FindTaskRastovin(PathHeliInit), nullptr) << "the loader runs on without effect";
    EXPECT_EQ(FindTaskRastovin(PathHeliExec), nullptr);
}

TEST(RastovinHeli, GrabsOnly10To32BelowAndDropsPast1100) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    Task* heli = FindTaskRastovin(PathHeliExec);
    ASSERT_NE(heli, nullptr);
    HeliState* h = GetHeliState(heli);
    EXPECT_EQ(h->mode, kHeliParked);
    TaskWork* p = PlayerTaskWorks[0];
    struct Case {
        float below;
        bool grabbed;
    };
    // 9 is too close under the helicopter and 33 too far. The case that grabs comes last because
    // the checks after the loop go on from that carry.
    for (const Case& c : {Case{9.0f, false}, Case{33.0f, false}, Case{20.0f, true}}) {
        h->mode = kHeliWaiting;
        // With no path speed the helicopter does not fly on during the call, so the gap set up
        // below is the gap that is judged.
        h->pathSpeed = 0.0f;
        h->distance = 30.0f;
        const VECTOR at = heli->work->position;
        p->position = {at.x, at.y - c.below, at.z};
        PathHeliExec(heli);
        EXPECT_EQ(h->mode == kHeliCarrying, c.grabbed) << c.below;
    }
    EXPECT_EQ(RequestedAction(), 16);
    h->distance = kHeliDropDistance;
    PathHeliExec(heli);
    EXPECT_EQ(h->mode, kHeliCarrying) << "at 1100 the carry goes on";
    // The carry ends only beyond the limit, not on it: a hundredth more lets the player go, 30
    // below the helicopter, with action 24 requested.
    h->distance = kHeliDropDistance + 0.01f;
    h->pathSpeed = 0.0f;
    const float y2 = heli->work->position.y;
    PathHeliExec(heli);
    EXPECT_EQ(h->mode, kHeliFlyingOff);
    EXPECT_FLOAT_EQ(p->position.y, y2 - 30.0f);
    EXPECT_EQ(RequestedAction(), 24);
}

} // namespace

namespace {

// Player 0 moved beside the act-2 objects south of the start, where the layout manager spawns them.
void NearTheObjects(Stage& stage) {
    PlayerTaskWorks[0]->position = {kRastovinStartAct2.x, kRastovinStartAct2.y, -750.0f};
    // A few whole frames must pass for the objects to be spawned; callers look for them straight
    // after this.
    stage.Step(4);
}

TEST(RastovinPlatforms, TurnAsiTurnsOnlyFrom1_5AndPicksTheActionBySpeed) {
    struct Case {
        float speed;
        bool turns;
        int32_t action;
    };
    // At 1.4 nothing turns and no action is requested. 2.0 and 3.9 ask for action 15, 4.5 for
    // action 13, so the choice between the two changes somewhere between 3.9 and 4.5.
    const Case kCases[] = {{1.4f, false, -1}, {2.0f, true, 15}, {3.9f, true, 15}, {4.5f, true, 13}};
    for (const Case& c : kCases) {
        Stage stage(StageSetup{.level = kRastovinLevel, .act = 2});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kRastovinWait);
        NearTheObjects(stage);
        Task* turn = FindTaskRastovin(TurnAsiExec);
        ASSERT_NE(turn, nullptr);
        ASSERT_NE(turn->child, nullptr) << "its sensor";
        TaskWork* p = PlayerTaskWorks[0];
        // A request left over from the start would otherwise be read as the answer and spoil the
        // -1 case.
        p->flags &= ~kTaskWorkRequestPending;
        PlayerMotionWorks[0]->speed = {c.speed, 0.0f, 0.0f};
        // The touch is planted on the sensor child, not on the foothold. It takes one frame to be
        // noticed and another to be acted on, hence the two calls.
        turn->child->work->flags |= CollisionWorkTouched;
        TurnAsiExec(turn); // the sensor sees the touch
        TurnAsiExec(turn); // the foothold answers it
        EXPECT_EQ(turn->work->mode == 2, c.turns) << c.speed;
        EXPECT_EQ(RequestedAction(), c.action) << c.speed;
    }
}

TEST(RastovinLifts, ReversedPaternosterTurnsItsWheelsBackAndTheGondolaRisesWithItsRider) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    NearTheObjects(stage);
    int normal = 0, reverse = 0;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next) {
            if (t->exec != ElevatorExec) continue;
            int cars = 0;
            for (Task* c = t->child; c != nullptr; c = c->next, ++cars) {
                const int32_t before = c->work->user1.i;
                ElevatorCarExec(c);
                // The sign of the lift's scale.x picks the direction, and its cars turn their
                // wheel angle by 256 a frame either way.
                EXPECT_EQ(c->work->user1.i - before, t->work->scale.x < 0.0f ? -256 : 256);
            }
            EXPECT_EQ(cars, 6);
            (t->work->scale.x < 0.0f ? reverse : normal) += 1;
        }
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(reverse, 1);

    Task* crane = FindTaskRastovin(CraneExec);
    ASSERT_NE(crane, nullptr);
    Task* gondola = crane->child;
    ASSERT_NE(gondola, nullptr);
    ASSERT_EQ(gondola->work->mode, kGondolaBottom);
    TaskWork* p = PlayerTaskWorks[0];
    p->position = {gondola->work->position.x, gondola->work->position.y + 20.0f, gondola->work->position.z};
    // Being above the gondola's floor is not all that is set up: the player is also marked as
    // standing, bit 1, before the rider check.
    p->flags |= 1;
    EXPECT_EQ(IsPlayerInGondola(gondola), 1);
    CraneGondolaExec(gondola);
    EXPECT_EQ(gondola->work->mode, kGondolaRising);
    // Read after the call that changes the mode, so the 0.25 is the rise of one frame in the
    // rising state.
    const float y = gondola->work->position.y;
    CraneGondolaExec(gondola);
    EXPECT_FLOAT_EQ(gondola->work->position.y, y + 0.25f);
}

} // namespace

namespace {

TEST(RastovinTraffic, ACarWithoutAGroundRecordIsLeftOut) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    std::vector<OBJECT*> taken;
    // Takes nodes until the allocator returns null, so the cars created next find none left. They
    // are kept in a list because every one has to go back.
    while (OBJECT* node = AllocDynamicLand())
        taken.push_back(node);
    Task* controller = CreateTask(kTaskFlagTaskWork, 2, TrafficControllerInit);
    ASSERT_NE(controller, nullptr);
    // Path and act are the start routine's input and must be in place before it runs. The cast
    // only fits the const path into the untyped pointer.
    controller->work->user0.p = const_cast<PathRecord*>(GetRastovinTrafficLoop());
    controller->work->value = static_cast<uint32_t>(GetLevelAct());
    // Runs the start routine the task was created with; the two calls after it are ordinary
    // controller frames.
    controller->exec(controller);
    TrafficControllerExec(controller); // the cars' first frame: no record to be had
    TrafficControllerExec(controller);
    int driving = 0;
    // Cars are told apart by their routine: a child that does not run CarExec is not driving, even
    // if its task is still there.
    for (Task* t = controller->child; t != nullptr; t = t->next)
        driving += t->exec == CarExec ? 1 : 0;
    EXPECT_EQ(driving, 0);
    FreeTask(controller);
    // Given back after the controller is freed, so the land nodes are there again when the stage
    // is torn down.
    for (OBJECT* node : taken)
        FreeDynamicLand(node);
}

TEST(RastovinStage, DrawRowsFollowActAndDetail) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    // ClipLevel is global and outlives the stage, so it is put back at the end for the tests that
    // follow.
    const int32_t saved = ClipLevel;
    struct Case {
        int32_t detail;
        float fogFar, clipFar, skyFar, skyScale;
    };
    // The higher detail number brings fog and clipping nearer, 3302 to 3000 and -6400 to -1000,
    // while the sky's distance and scale stay the same.
    for (const Case& c :
         {Case{0, 3302.0f, -6400.0f, -66535.0f, 8.51027f}, Case{2, 3000.0f, -1000.0f, -66535.0f, 8.51027f}}) {
        ClipLevel = c.detail;
        SetRastovinActDrawParams();
        EXPECT_EQ(LevelFog.farZ, c.fogFar) << c.detail;
        EXPECT_EQ(StageViewSettings.clipFar, c.clipFar) << c.detail;
        EXPECT_EQ(StageViewSettings.skyClipFar, c.skyFar) << c.detail;
        EXPECT_FLOAT_EQ(StageViewSettings.skyScale.x, c.skyScale);
    }
    ClipLevel = saved;
}

TEST(RastovinTraffic, TheControllerMeasuresPlayer0AgainstThePoliceRoad) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    Task* controller = FindTaskRastovin(TrafficControllerExec);
    ASSERT_NE(controller, nullptr);
    PathSample s;
    // Only the distance is filled in; the lookup writes the position on the path into the same
    // sample and returns 1.
    s.distance = 1000.0f;
    ASSERT_EQ(GetPathPointAtDistance(GetRastovinPolicePath(), &s), 1);
    // 30 straight above the road leaves the distance along it at 1000 and makes the squared
    // distance 30 * 30 = 900. The measured point must keep the road's height, not the player's.
    PlayerTaskWorks[0]->position = {s.position.x, s.position.y + 30.0f, s.position.z};
    TrafficControllerExec(controller);
    const TrafficMeasure& m = GetTrafficMeasure();
    EXPECT_NEAR(m.policeAlong, 1000.0f, 1.0f);
    EXPECT_NEAR(m.policeDistanceSq, 900.0f, 5.0f);
    EXPECT_NEAR(m.policePoint.y, s.position.y, 0.01f) << "the road's height for the police robot";
}

} // namespace

namespace {

TEST(RastovinStage, WindBlowsUntilTheFallEndsAndTheSkyFollowsTheAct) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    TaskWork* p = PlayerTaskWorks[0];
    VECTOR push{};
    EXPECT_EQ(GetWindForce(&p->position, &push), 1) << "wind class 3 in act 0";
    Task* background = FindTaskRastovin(RastovinBackgroundExec);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->work->mode, 1);
    p->position = kRastovinAct0Change;
    // The act change is left to the running stage here, with the player on the change point, so
    // that the background task gets frames to follow it.
    stage.Step(4);
    ASSERT_EQ(GetGameState().act, 1);
    EXPECT_EQ(background->work->mode, 4) << "act 1's sky and the city below";
    EXPECT_EQ(GetWindForce(&p->position, &push), 1);
    Task* control = Control();
    // The fall is not played through: its state and a height of -18800 are set by hand, and one
    // check must find the landing, request action 24 and stop the wind.
    control->work->mode = kRastovinControlFall;
    p->position.y = -18800.0f;
    RastovinFallCheck(control);
    EXPECT_EQ(control->work->mode, kRastovinControlLanded);
    EXPECT_EQ(RequestedAction(), 24);
    EXPECT_EQ(GetWindForce(&p->position, &push), 0) << "the wind stops at the tower's foot";
}

TEST(RastovinPlatforms, FlyStepMovesByItsParameters) {
    struct Case {
        VECTOR scale;
        float dx, dy, dz; // the sign of each coordinate's change after 10 frames
    };
    // scale carries the parameters. x picks the direction: 1 is local z, 0 local x, 20 up and
    // down. y is the range, whose sign turns the direction round, and z sets the rate, with -1
    // standing still.
    const Case kCases[] = {
        {{1.0f, 0.0f, 1.0f}, 0, 0, 0},                                     // range 0: still
        {{1.0f, 50.0f, -1.0f}, 0, 0, 0},                                   // rate 0: still
        {{1.0f, -50.0f, 0.0f}, 0, 0, -1},                                  // along local z, toward -z
        {{1.0f, 50.0f, 0.0f}, 0, 0, 1},   {{0.0f, 50.0f, 0.0f}, -1, 0, 0}, // along local x
        {{20.0f, 50.0f, 0.0f}, 0, 1, 0},                                   // up and down
    };
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    const VECTOR at = PlayerTaskWorks[0]->position;
    for (const Case& c : kCases) {
        Task* step = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4, 3, FlyStepExec);
        ASSERT_NE(step, nullptr);
        step->work->position = {at.x, at.y + 60.0f, at.z};
        step->work->scale = c.scale;
        // One call more than the 10 frames measured, as the first one also sets the step up.
        for (int i = 0; i < 11; ++i)
            FlyStepExec(step);
        const VECTOR& q = step->work->position;
        // Changes within 0.01 count as none, so rounding in the turned axes does not read as
        // movement.
        auto sign = [](float d) { return d > 0.01f ? 1.0f : d < -0.01f ? -1.0f : 0.0f; };
        EXPECT_EQ(sign(q.x - at.x), c.dx) << c.scale.x << " " << c.scale.y << " " << c.scale.z;
        EXPECT_EQ(sign(q.y - at.y - 60.0f), c.dy) << c.scale.x << " " << c.scale.y << " " << c.scale.z;
        EXPECT_EQ(sign(q.z - at.z), c.dz) << c.scale.x << " " << c.scale.y << " " << c.scale.z;
        FreeTask(step);
    }
}

} // namespace

namespace {

TEST(RastovinHeli, HeliBTracksPlayer0OnlyWithTheCameraWithin1000) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    TaskWork* p = PlayerTaskWorks[0];
    Task* heli = CreateTask(kTaskFlagTaskWork, 3, HeliBInit);
    ASSERT_NE(heli, nullptr);
    // The beam's foot lies 28.884884 from the helicopter along x, so taking that off puts the foot
    // 40 from the player.
    heli->work->position = {p->position.x + 40.0f - 28.884884f, p->position.y + 150.0f, p->position.z};
    heli->exec(heli);
    HeliState* h = GetHeliState(heli);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->beamMode, kHeliBeamTrack);
    EXPECT_EQ(h->beamTilt, 2048);
    // Player 0 40 away horizontally from the beam's foot: the tilt climbs 64 a frame toward 40 degrees.
    const int32_t wanted = static_cast<int32_t>(40.0f * 65536.0f / 360.0f);
    TaskWork* camera = CameraTaskWork;
    ASSERT_NE(camera, nullptr);
    const VECTOR saved = camera->position;
    // Exactly 1000 away is already out of reach and 999 is within it. Both tilt and height must
    // stay put in the first case.
    camera->position = {heli->work->position.x + 1000.0f, heli->work->position.y, heli->work->position.z};
    const VECTOR before = heli->work->position;
    HeliLightStep(p, heli);
    EXPECT_EQ(h->beamTilt, 2048) << "out of the camera's reach nothing moves";
    EXPECT_EQ(heli->work->position.y, before.y);
    camera->position = {heli->work->position.x + 999.0f, heli->work->position.y, heli->work->position.z};
    // From 2048 to 7281 at 64 a frame takes 82 frames, so 200 leave time to settle. The tolerance
    // of 64 is one such step.
    for (int i = 0; i < 200; ++i)
        HeliLightStep(p, heli);
    EXPECT_NEAR(h->beamTilt, wanted, 64);
    // Now about 540 away, far more than the tilt may follow, so it stops at 50 degrees, about 9102
    // units.
    p->position.x += 500.0f;
    for (int i = 0; i < 200; ++i)
        HeliLightStep(p, heli);
    EXPECT_NEAR(h->beamTilt, static_cast<int32_t>(50.0f * 65536.0f / 360.0f), 64) << "at most 50 degrees";
    // The camera task belongs to the stage, so its position is put back before the stage goes on
    // or ends.
    camera->position = saved;
    FreeTask(heli);
}

} // namespace

namespace {

TEST(RastovinPlatforms, SinkStepSinksByTheRidersGravityAndRisesWhenLeft) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    TaskWork* p = PlayerTaskWorks[0];
    Task* step = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, SinkStepExec);
    ASSERT_NE(step, nullptr);
    // 100 to the side of the player, so he does not really stand on it and the contact comes only
    // from the hand-made hit below.
    const VECTOR home{p->position.x + 100.0f, p->position.y, p->position.z};
    step->work->position = home;
    step->work->scale = {2.0f, 0.0f, 0.0f};
    SinkStepExec(step); // set-up and the first frame
    ASSERT_NE(step->work->collision, nullptr);
    // Imitates a rider by writing one hit with the player as partner, the touched flag and his
    // ground bit. It is repeated before each loaded frame instead of counting on the contact to
    // last.
    auto standOn = [&] {
        CollisionInfo* info = step->work->collision;
        info->hitCount = 1;
        info->hits[0].partner = p;
        step->work->flags |= CollisionWorkTouched;
        p->flags |= 1;
    };
    const float g = PlayerWorks[0]->params.gravity;
    standOn();
    SinkStepExec(step);
    // The parameter 2 multiplies the rider's gravity, so the first frame sinks by 2g. The second
    // adds 2g * 0.95, which makes 3.9g in all.
    EXPECT_NEAR(step->work->position.y, home.y - g * 2.0f, 1e-4f);
    standOn();
    SinkStepExec(step);
    EXPECT_NEAR(step->work->position.y, home.y - g * 2.0f - g * 2.0f * 0.95f, 1e-4f)
        << "the sink speed decays";
    const float low = step->work->position.y;
    // Taking the hit away stands for the rider leaving; the step must then climb from where it is
    // and not jump home.
    step->work->collision->hitCount = 0;
    SinkStepExec(step);
    EXPECT_NEAR(step->work->position.y, low + 0.1f, 1e-4f) << "left, it rises 0.1 a frame";
    FreeTask(step);
}

} // namespace

namespace {

TEST(RastovinStage, EveryStartOfTheStartTableStandsOnLand) {
    struct Case {
        int16_t act;
        int32_t character;
        VECTOR start;
    };
    // Act 2 appears twice because character 3 has a start of his own there.
    const Case kCases[] = {{0, 0, kRastovinStartAct0},
                           {1, 0, kRastovinStartAct1},
                           {2, 0, kRastovinStartAct2},
                           {2, 3, kRastovinBrudoStart}};
    for (const Case& c : kCases) {
        Stage stage(StageSetup{.level = kRastovinLevel, .act = c.act, .character = c.character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kRastovinWait);
        const TaskWork* p = PlayerTaskWorks[0];
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->position.x, c.start.x, 2.0f) << c.act << " " << c.character;
        // The player has stood there for the whole wait. Without land under the start he would
        // have dropped well beyond 2 units by now.
        EXPECT_NEAR(p->position.y, c.start.y, 2.0f) << "fell from the start: " << stage.Last().text;
        ASSERT_NE(Control(), nullptr);
        EXPECT_EQ(Control()->work->mode, c.act == 0   ? kRastovinControlAct0
                                         : c.act == 1 ? kRastovinControlRoof
                                                      : kRastovinControlAct2);
    }
}

TEST(RastovinLifts, APaternosterCarGoesRoundIn1029FramesAndTheGondolaClimbs100In400) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinWait);
    NearTheObjects(stage);
    Task* lift = FindTaskRastovin(ElevatorExec);
    ASSERT_NE(lift, nullptr);
    Task* car = lift->child;
    ASSERT_NE(car, nullptr);
    // Copied by value, since the car's own position changes during the round; the later reference
    // reads the live one.
    const VECTOR start = car->work->position;
    // Only this car is called, so a call is exactly one frame of its way round and the other cars
    // stay where they are.
    for (int i = 0; i < 1029; ++i)
        ElevatorCarExec(car);
    // Back on the bottom run near where it began (each corner is taken a step late, about 11 frames a round).
    const VECTOR& end = car->work->position;
    EXPECT_NEAR(end.x, start.x, 10.0f);
    EXPECT_NEAR(end.y, start.y, 1.5f);
    EXPECT_NEAR(end.z, start.z, 1.5f);

    Task* gondola = FindTaskRastovin(CraneExec)->child;
    ASSERT_NE(gondola, nullptr);
    const float base = gondola->parent->work->position.y;
    // Set by hand, so the climb needs no rider.
    gondola->work->mode = kGondolaRising;
    int frames = 0;
    // Bounded, so that a gondola which never arrives fails the checks below instead of hanging the
    // test.
    while (gondola->work->mode == kGondolaRising && frames < 1000) {
        CraneGondolaExec(gondola);
        ++frames;
    }
    EXPECT_EQ(gondola->work->mode, GondolaTop);
    // 100 at 0.25 a frame is 400 frames, and one more passes the limit.
    EXPECT_NEAR(frames, 401, 2);
    EXPECT_GT(gondola->work->position.y - base, 100.0f);
}

} // namespace

namespace {

TEST(RastovinPlatforms, TurnAsiThrowsThePlayerOffBackOrOverTheHalfTurn) {
    struct Case {
        float speed;
        uint8_t endMode; // 1: swung back below 0; 3: past the half turn, turning back
    };
    // 2.0 is too slow to reach the half turn and swings back; 3.5 and 5.0 carry the turn past it.
    for (const Case& c : {Case{2.0f, 1}, Case{3.5f, 3}, Case{5.0f, 3}}) {
        Stage stage(StageSetup{.level = kRastovinLevel, .act = 2});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kRastovinWait);
        NearTheObjects(stage);
        Task* turn = FindTaskRastovin(TurnAsiExec);
        ASSERT_NE(turn, nullptr);
        PlayerMotionWorks[0]->speed = {c.speed, 0.0f, 0.0f};
        turn->child->work->flags |= CollisionWorkTouched;
        TurnAsiExec(turn);
        TurnAsiExec(turn);
        ASSERT_EQ(turn->work->mode, 2) << c.speed;
        int frames = 0;
        while (turn->work->mode == 2 && frames < 1000) {
            // Cleared before every frame, so the request found after the loop was made on the
            // frame that ended the turn.
            PlayerTaskWorks[0]->flags &= ~kTaskWorkRequestPending;
            TurnAsiExec(turn);
            ++frames;
        }
        EXPECT_EQ(turn->work->mode, c.endMode) << c.speed << " after " << frames;
        EXPECT_EQ(RequestedAction(), 24) << "thrown off";
    }
}

} // namespace

namespace {

TEST(RastovinTraffic, ACarKnocksPlayer0AsideAndHitsItOnlyAboveSquared2) {
    struct Case {
        float slower; // how much slower than the car player 0 moves along the car's heading
        bool hit;     // contact bit 0x04 set besides the knock
    };
    // The squares fall on either side of 2: 1.2 gives 1.44 and only knocks, 1.6 gives 2.56 and
    // also hits.
    for (const Case& c : {Case{1.2f, false}, Case{1.6f, true}}) {
        Stage stage(StageSetup{.level = kRastovinLevel, .act = 2});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kRastovinWait);
        Task* controller = FindTaskRastovin(TrafficControllerExec);
        ASSERT_NE(controller, nullptr);
        Task* car = controller->child;
        TrafficCar* t = GetTrafficCar(car);
        t->flags = 0;
        t->speed = 3.0f;
        CarExec(car); // settles the heading at its distance
        TaskWork* p = PlayerTaskWorks[0];
        // 100 above the car, so no real contact adds to the hit written below.
        p->position = {car->work->position.x, car->work->position.y + 100.0f, car->work->position.z};
        p->flags &= static_cast<uint16_t>(~0x04);
        const int32_t yaw = car->work->angle.y;
        // The player moves along the car's heading, only slower: 3.0 - 1.2 = 1.8, which leaves 1.2
        // between the two. The heading for a yaw is (-cos, sin) in x and z.
        const float along = t->speed - c.slower;
        PlayerMotionWorks[0]->speed = {-hxCos(yaw) * along, 0.0f, hxSin(yaw) * along};
        car->work->flags |= CollisionWorkTouched;
        car->work->collision->hitCount = 1;
        // The hit names the car's shape 0 as the one touched and the player as partner.
        car->work->collision->hits[0].ownShape = 0;
        car->work->collision->hits[0].partner = p;
        const float y = p->position.y;
        CarExec(car);
        EXPECT_FLOAT_EQ(p->position.y, y + 1.0f) << "knocked aside: " << c.slower;
        EXPECT_TRUE(SoundQueuedRastovin(99));
        EXPECT_EQ((p->flags & 0x04) != 0, c.hit) << c.slower;
    }
}

} // namespace

namespace {

// Act 0's row of the game core's path table: the three catch paths, the helicopter's route and the five
// path-action runs, each lying on the road beside its centre line.
TEST(RastovinStage, Act0PathTableHoldsItsNinePaths) {
    const PathRecord* const* list = nullptr;
    // The key holds the level in the high byte and the act in the low one, so 0x400 is level 4,
    // act 0. A key of 0xFFFF ends the table.
    for (const LevelActPaths* row = GetLevelActPathTable(); row->key != 0xFFFF; ++row)
        if (row->key == 0x400) list = row->paths;
    ASSERT_NE(list, nullptr);
    const struct {
        uint16_t count;
        TaskFunc routine;
    } kRows[] = {{41, PathTagCatchPlayer}, {70, PathTagCatchPlayer}, {15, PathTagCatchPlayer},
                 {181, PathHeliInit},      {37, RastovinPathTag},    {89, RastovinPathTag},
                 {91, RastovinPathTag},    {37, RastovinPathTag},    {163, RastovinPathTag}};
    int n = 0;
    for (const auto& row : kRows) {
        // n moves on here, so the messages count paths from 1 and n ends as the index of the
        // closing null.
        const PathRecord* path = list[n++];
        ASSERT_NE(path, nullptr) << n;
        EXPECT_EQ(path->count, row.count) << n;
        EXPECT_EQ(path->routine, row.routine) << n;
        EXPECT_EQ(path->mode, PathOpen) << n;
        if (row.routine == PathHeliInit) continue; // its total is the stage's figure
        float sum = 0.0f;
        // The last point has no segment after it, so only count - 1 lengths go into the total.
        for (int i = 0; i + 1 < path->count; ++i)
            sum += path->points[i].length;
        EXPECT_NEAR(path->total, sum, 0.05f) << n;
    }
    EXPECT_EQ(list[n], nullptr);
    EXPECT_NEAR(list[3]->total, kRastovinHeliPathLength, 0.01f);
    // The five runs have indices 0 to 4. An index past the end or below 0 must give null and not
    // read outside the list.
    EXPECT_EQ(GetRastovinActionPath(5), nullptr);
    EXPECT_EQ(GetRastovinCatchPath(-1), nullptr);
}

} // namespace
