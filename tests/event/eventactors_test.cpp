// The scripted prop actors as the scripts place them: robot D's carried part, the car's collision and the
// collision switches, the motion-row actor's chain of rows, the pursuing robot's slot and EV_KillTask.
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/modules.h"
#include "effectfixture.h"
#include "event/eventactors.h"
#include "event/evententity.h"
#include "event/eventmachine.h"
#include "event/eventparticles.h"
#include "event/eventscene.h"
#include "fenwold/debugtext.h"
#include "lib3d/action.h"
#include "player/charext.h"
#include "taskhandle.h"

#include <string>
#include <vector>

namespace {

using effectfixture::Bare;

// One slot holds the single actor a test places. Place fills it, and the tests then drive the
// actor through its own calls and Steps.
struct Actors : Bare {
    void SetUp() override {
        Bare::SetUp();
        InitCollisionLists();
    }
    void TearDown() override {
        // Frees the slot while the base fixture is still set up. Some tests have already freed it
        // themselves, so this must also work on an emptied slot.
        EV_FreeObject(&slot);
        Bare::TearDown();
    }
    // Creates through the slot and returns what the handle then resolves to, so a creation that
    // left the slot empty shows up as null in the caller's ASSERT_NE.
    Task* Place(EventObjectCreateFunc create) {
        EV_CreateObjectFunc(&slot, create, 0.0f, 0.0f, 0.0f, 0, 0, 0);
        return EV_ObjectOf(&slot);
    }
    TaskHandle slot;
};

TEST_F(Actors, RobotDCarriesItsPartOnTheActionAndFromTheRestPoseAtOnceWithoutOne) {
    Task* robot = Place(EV_CreateSeriesRobotD);
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(EV_SeriesRobotPartFromRest(robot), -1) << "not drawn yet";
    // Static because the queue is handed the address and the steps run after that call returns.
    static ACTION walk{GetLinkedFigure(55, 1), GetLinkedMotion(55, 1)};
    EV_QueueAction(robot, &walk, nullptr, 1.0f, ScriptActionLoop, 0);
    Steps(2);
    EXPECT_EQ(EV_SeriesRobotPartFromRest(robot), 0);
    EV_ClearActions(robot);
    Steps(1);
    EXPECT_EQ(EV_SeriesRobotPartFromRest(robot), 1);
    EXPECT_EQ(EV_SeriesRobotPartFromRest(nullptr), -1);
}

TEST_F(Actors, TheCarRegistersOnlyWithASizeAndTheSwitchesMarkItsShape) {
    Task* car = Place(EV_CreateGroundActor);
    ASSERT_NE(car, nullptr);
    CollisionInfo* c = car->work->collision;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, 4);
    // A planted marker: it still reads 1 after a step without registration and 0 after a step with
    // one.
    c->hitCount = 1; // registration clears it
    Steps(1);
    EXPECT_EQ(c->hitCount, 1) << "size 0: not registered";
    EV_SetCollisionRadius(car, 5.0f);
    Steps(1);
    EXPECT_EQ(c->hitCount, 0) << "registered once it has a size";

    // Disabling sets both bits of 0x30 but enabling clears only 0x10, so the round trip does not
    // restore the first value: 0x00 becomes 0x30, then 0x20.
    const uint8_t push = c->shapes[0].push;
    EV_DisableCollision(car);
    EXPECT_EQ(c->shapes[0].push, push | 0x30);
    EV_EnableCollision(car);
    EXPECT_EQ(c->shapes[0].push, (push | 0x30) & ~0x10);
    EV_DisableCollision(nullptr); // nothing to switch: nothing happens
    EV_EnableCollision(nullptr);
}

TEST_F(Actors, RowOnePlaysOnceAndTheActorLoopsRowTwoAfterIt) {
    ASSERT_NE(Place(EV_CreateMotionRowActor), nullptr);
    Steps(1);
    EXPECT_EQ(EV_MotionRowActorRow(), 0);
    EXPECT_EQ(EV_MotionRowActorFrame(), 0.5f) << "speed 0.5 from the first frame";
    // Setting a row rewinds the frame at once, before any step runs.
    EV_MotionRowActorSetRow(1, 1.0f);
    EXPECT_EQ(EV_MotionRowActorFrame(), 0.0f);
    // At speed 1 the frame goes from 0 to 42 here, one short of the last frame of row 1. The next
    // step reaches 43 and hands over to row 2.
    Steps(42);
    EXPECT_EQ(EV_MotionRowActorRow(), 1);
    Steps(1);
    EXPECT_EQ(EV_MotionRowActorRow(), 2) << "44 frames: the row ends on frame 43";
    Steps(43 * 3);
    EXPECT_EQ(EV_MotionRowActorRow(), 2) << "row 2 loops";
    // A refused row leaves the current one playing and is reported by number in the debug text.
    EV_MotionRowActorSetRow(4, 1.0f);
    EXPECT_EQ(EV_MotionRowActorRow(), 2);
    EXPECT_NE(std::string(DebugPrintLastMessage()).find("row 4"), std::string::npos);
    EV_FreeObject(&slot);
    Steps(1);
    EXPECT_EQ(EV_GetMotionRowActor(), nullptr) << "its release clears the slot";
    EXPECT_EQ(EV_MotionRowActorRow(), -1);
}

TEST_F(Actors, ThePursuingRobotsSetterFindsItOnlyWhileItLives) {
    EXPECT_EQ(EV_PursuerRobotSetMotionSpeed(2.0f), nullptr);
    Task* robot = Place(EV_CreatePursuerRobot);
    ASSERT_NE(robot, nullptr);
    // The setter takes no task and returns the work it found, so comparing pointers proves it
    // reached this robot.
    EXPECT_EQ(EV_PursuerRobotSetMotionSpeed(2.0f), robot->work);
    Steps(3);
    // Three steps at 2.0 from frame 0 give 6.0.
    EXPECT_EQ(robot->work->user0.f, 6.0f) << "its frame runs at the speed";
    EV_FreeObject(&slot);
    Steps(1);
    EXPECT_EQ(EV_PursuerRobotSetMotionSpeed(1.0f), nullptr);
}

TEST_F(Actors, KillTaskOfNullReturnsNullAndALiveTaskGoesOnItsNextTurn) {
    EXPECT_EQ(EV_KillTask(nullptr), nullptr);
    Task* robot = Place(EV_CreateSeriesRobotA);
    ASSERT_NE(robot, nullptr);
    // The kill returns the task itself, and the slot is empty one step later. The robot pointer
    // must not be used after that step.
    EXPECT_EQ(EV_KillTask(robot), robot);
    Steps(1);
    EXPECT_EQ(EV_ObjectOf(&slot), nullptr);
}

TEST_F(Actors, WithTheTaskPoolExhaustedEveryCreateAnswersNullAndCallsOnNullDoNothing) {
    std::vector<Task*> filler;
    // Takes tasks until CreateTask returns null, so the creates below meet a full pool.
    while (Task* t = CreateTask(0, 6, nullptr))
        filler.push_back(t);
    for (EventObjectCreateFunc create :
         {EV_CreateSeriesRobotA, EV_CreateSeriesRobotB, EV_CreateSeriesRobotC, EV_CreateSeriesRobotD,
          EV_CreatePursuerRobot, EV_CreateGroundActor, EV_CreateStaticProp, EV_CreateMotionRowActor,
          EV_CreateMachineProp, EV_CreateQueuedActionActor, EV_CreateSmokeEmitter})
        EXPECT_EQ(create(), nullptr);
    EXPECT_EQ(EV_CreateCaptureBeam(0.0f, 0.0f, 0.0f, 0, 0, 0), nullptr);
    EXPECT_EQ(EV_CreateSearchlight(0.0f, 0.0f, 0.0f), nullptr);
    EXPECT_EQ(EV_CreateSmokeRing(0.0f, 0.0f, 0.0f), nullptr);
    EXPECT_EQ(EV_CreateSparkleSpawner(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1), nullptr);
    EXPECT_EQ(EV_CreateEffectCluster(0.0f, 0.0f, 0.0f, 3), nullptr);
    // These two return nothing, so their getters show that no actor was made.
    EV_CreateOanuScene();
    EV_CreateDimLight();
    EXPECT_EQ(EV_GetOanuScene(), nullptr);
    EXPECT_EQ(EV_GetDimLight(), nullptr);
    EXPECT_EQ(EV_SetCaptureBeamMode(nullptr, 1), nullptr);
    EV_SetCaptureBeamParams(nullptr, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1);
    EV_SearchlightAimAt(nullptr, 0.0f, 0.0f, 0.0f);
    EV_MachinePropSetScale(nullptr, 2.0f);
    EV_MachinePropSetEffects(nullptr, 7);
    EXPECT_EQ(EV_SmokeEmitterParams(nullptr), nullptr);
    // The next three calls take no task and must cope with finding no actor of their kind.
    EV_SmokeRingSetMode(1);
    EV_MotionRowActorSetRow(1, 1.0f);
    EXPECT_EQ(EV_PursuerRobotSetMotionSpeed(1.0f), nullptr);
    for (Task* t : filler)
        FreeTask(t);
}

} // namespace
