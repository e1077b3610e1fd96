// The fortress outside's animated furniture played headless through the stage harness: the pool and its
// door under event flag 269, the folding bed knocked down by its switch, the rocking seat, the slot
// machine, the washing machine and the gun sight.
#include "characters/brudo.h"
#include "collision/collision.h"
#include "content/fortress.h"
#include "fields/fortress/fkfurniture.h"
#include "fields/fortress/fkprops.h"
#include "gamestate.h"
#include "leveltables.h"
#include "objects/switches.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Event flags outlive a stage, so a test that sets this one has to clear it again before the next
// character's visit begins.
constexpr int32_t kDrainFlag = 269;

// Walks the task lists of levels 0 to 8 and returns the first task running exec, or null when
// there is none. It follows next only, so tasks hanging from a parent's child list are not found,
// and of several tasks with the same exec only the first is seen.
Task* FindTask(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// Steps before it tests, so the result counts the frame on which done() first holds: 1 means after
// a single step, never 0. A timeout gives -1, which is why callers assert a result above 0. A
// done() that also moves the player does so after the step, so the first frame still runs with him
// where he was.
template <class F> int32_t FramesUntil(Stage& stage, int32_t limit, F done) {
    for (int32_t n = 1; n <= limit; ++n) {
        stage.StepLogicFrames(1);
        if (done()) return n;
    }
    return -1;
}

// The rooms (act 4) or another act, entered at entrance 0 with the character.
StageSetup Act(int32_t act, int32_t character = 0) {
    // Act 2 is the exception to entrance 0: it is entered at entrance 1.
    return StageSetup{.level = 29, .act = act, .character = character, .entrance = act == 2 ? 1 : 0};
}

// Runs the same pool for characters 3 and 0: the water must react to the flag for both, while the
// door's collision moves for character 3 alone.
TEST(FortressFurniturePlay, ThePoolDrainsAndItsDoorOpensForCharacterThreeWithinTheVisit) {
    for (const int32_t character : {3, 0}) {
        Stage stage(Act(2, character));
        ASSERT_TRUE(stage.Ready());
        stage.Step(200);
        Task* water = FindTask(FKPoolWaterExec);
        Task* door = FindTask(FKPoolDoorExec);
        ASSERT_NE(water, nullptr);
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(water->work->mode, FKPoolFull);
        // The starting texture frame depends on how long the stage has run, so it is read here and
        // compared relatively. The sequence has 14 frames and wraps: from 13 the next is (13 + 1)
        // % 14 = 0.
        const int32_t frame = water->work->user1.i;
        stage.StepLogicFrames(4);
        EXPECT_EQ(water->work->user1.i, (frame + 1) % 14) << "a texture frame every 4 frames";
        SetEventFlag(kDrainFlag);
        stage.StepLogicFrames(1);
        EXPECT_EQ(water->work->mode, FKPoolDrained);
        EXPECT_EQ(water->work->flags & 0x100, 0) << "not solid while drained";
        // The opening is read from the door's collision shape, which is what blocks the player:
        // shifted 20 along z when open, 0 when shut.
        const float open = door->work->collision->shapes[0].offset.z;
        EXPECT_FLOAT_EQ(open, character == 3 ? 20.0f : 0.0f) << character;
        // Clearing the flag must undo both changes within one frame, which shows that the tasks
        // follow the flag continuously and do not latch it.
        ClearEventFlag(kDrainFlag);
        stage.StepLogicFrames(1);
        EXPECT_EQ(water->work->mode, FKPoolFull);
        EXPECT_FLOAT_EQ(door->work->collision->shapes[0].offset.z, 0.0f);
    }
}

TEST(FortressFurniturePlay, TheBedFallsIn48FramesOnceItsSwitchIsPressedAndStaysDown) {
    Stage stage(Act(4));
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    Task* bed = FindTask(FKFoldingBedExec);
    ASSERT_NE(bed, nullptr);
    stage.StepLogicFrames(30);
    EXPECT_EQ(bed->work->mode, FKBedUpright);
    // Player 1 steps on switch 1.
    const int32_t pressed = FramesUntil(stage, 60, [&] {
        // Set again after every step, so the player is still on the switch whatever the frame did
        // to his position.
        PlayerTaskWorks[0]->position = {kFortressBedSwitchX, 1.0f, kFortressBedSwitchZ};
        return bed->work->mode == FKBedFalling;
    });
    ASSERT_GT(pressed, 0);
    // He leaves the switch before the count starts, so the fall has to finish without it being
    // held.
    PlayerTaskWorks[0]->position = {0.0f, 1.0f, 100.0f};
    // The frame that entered FKBedFalling was already used up by the previous wait, so the 48 are
    // the steps after it. A bed that never lands gives -1 and fails too.
    EXPECT_EQ(FramesUntil(stage, 80, [&] { return bed->work->mode == FKBedLying; }), 48);
    EXPECT_EQ(bed->work->angle.z, 0);
    stage.StepLogicFrames(200);
    EXPECT_EQ(bed->work->mode, FKBedLying) << "it never rises again";
}

TEST(FortressFurniturePlay, TheSlotMachinePullsSpinsAndRestsItsReelOnAFace) {
    Stage stage(Act(4));
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    // One placed with no wait pulls at once.
    Task* slot = CreateTask(kTaskFlagTaskWork, 3, FKSlotMachineExec);
    ASSERT_NE(slot, nullptr);
    slot->work->position = {100.0f, 0.0f, -280.0f};
    stage.StepLogicFrames(1);
    EXPECT_EQ(slot->work->subMode, FKSlotPull);
    // The waits follow one full cycle in order: pull, spin, lever back, wait, pull. Each starts on
    // the frame the previous one ended on, so none of them may be reordered.
    ASSERT_GT(FramesUntil(stage, 20, [&] { return slot->work->subMode == FKSlotSpin; }), 0);
    ASSERT_GT(FramesUntil(stage, 600, [&] { return slot->work->subMode == FKSlotLeverBack; }), 0);
    // Rest angles are 8192 apart and begin at 4096, so 4096, 12288 and 20480 all leave 4096. It is
    // read as the lever starts back, once the spin is over.
    EXPECT_EQ(FKSlotReelAngle(slot) % 8192, 4096) << "settled on a face";
    ASSERT_GT(FramesUntil(stage, 200, [&] { return slot->work->subMode == FKSlotWait; }), 0);
    // FramesUntil includes the frame that changes the state, hence 16 + 1 = 17.
    EXPECT_EQ(FramesUntil(stage, 40, [&] { return slot->work->subMode == FKSlotPull; }), 17)
        << "16 frames' wait before the next pull";
}

TEST(FortressFurniturePlay, TouchesSlowTheWasherAndStartItAgain) {
    Stage stage(Act(4));
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    Task* washer = FindTask(FKWasherExec);
    ASSERT_NE(washer, nullptr);
    const VECTOR at = washer->work->position;
    EXPECT_EQ(FKWasherState(washer), FKWasherRunning);
    // A slowing washer stops where its wobble comes round to rest: start the wobble at rest, so the first
    // touch has a swing to slow through whatever frame the stage reached.
    washer->work->user0.i = 0;
    // A contact reaches the washer on the frame after the collision pass saw it.
    auto step = [&](bool touching) {
        // The player is placed before the step here, so this frame's collision pass already sees
        // him.
        PlayerTaskWorks[0]->position =
            touching ? VECTOR{at.x, at.y + 1.0f, at.z + 12.0f} : VECTOR{0.0f, 1.0f, 100.0f};
        stage.StepLogicFrames(1);
    };
    // Each touch is a pair of steps: the first makes the contact, the second lets the washer act
    // on it and also parts the two, so the next pair counts as a new touch.
    step(true);
    step(false);
    EXPECT_EQ(FKWasherState(washer), FKWasherSlowing);
    step(true);
    step(false);
    EXPECT_EQ(FKWasherState(washer), FKWasherRunning) << "a second touch starts it again";
    // This third touch finds the washer running again, so it slows once more, and this time it is
    // left alone until it stops.
    step(true);
    step(false);
    ASSERT_GT(FramesUntil(stage, 400, [&] { return FKWasherState(washer) == FKWasherStopped; }), 0);
    stage.StepLogicFrames(30);
    EXPECT_EQ(FKWasherState(washer), FKWasherStopped) << "it stays stopped untouched";
}

TEST(FortressFurniturePlay, TheRockingSeatRocksThreeTimesWhenItsBackIsTouched) {
    Stage stage(Act(4));
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    Task* seat = FindTask(FKRockingSeatExec);
    ASSERT_NE(seat, nullptr);
    const VECTOR at = seat->work->position;
    const int32_t rocking = FramesUntil(stage, 20, [&] {
        PlayerTaskWorks[0]->position = {at.x, at.y + 15.0f, at.z + 10.0f};
        return seat->work->mode == FKSeatRocking;
    });
    ASSERT_GT(rocking, 0);
    // Moved off before counting, so that no further touch can prolong the rocking. 192 frames for
    // three rocks is 64 a rock on average.
    PlayerTaskWorks[0]->position = {0.0f, 1.0f, 100.0f};
    EXPECT_EQ(FramesUntil(stage, 300, [&] { return seat->work->mode == FKSeatStill; }), 192);
}

TEST(FortressFurniturePlay, TheGunSightRisesForANearPlayerAndLowersWhenHeLeaves) {
    Stage stage(Act(0));
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    Task* sight = FindTask(FKGunSightExec);
    ASSERT_NE(sight, nullptr);
    EXPECT_EQ(sight->work->mode, FKSightStowed);
    const VECTOR at = sight->work->position;
    // FKSightMoving serves for rising and lowering alike, so the direction shows only in the state
    // that follows: FKSightUp here, FKSightStowed at the end.
    ASSERT_GT(FramesUntil(stage, 10,
                          [&] {
                              PlayerTaskWorks[0]->position = {at.x + 30.0f, at.y + 1.0f, at.z};
                              return sight->work->mode == FKSightMoving;
                          }),
              0);
    // The player is held 30 units away throughout the rise. 18 animation frames at half a frame
    // per step take 18 / 0.5 = 36 steps.
    EXPECT_EQ(FramesUntil(stage, 80,
                          [&] {
                              PlayerTaskWorks[0]->position = {at.x + 30.0f, at.y + 1.0f, at.z};
                              return sight->work->mode == FKSightUp;
                          }),
              36)
        << "its 18 frames at half speed";
    PlayerTaskWorks[0]->position = {at.x + 120.0f, at.y + 1.0f, at.z};
    ASSERT_GT(FramesUntil(stage, 5, [&] { return sight->work->mode == FKSightMoving; }), 0);
    ASSERT_GT(FramesUntil(stage, 60, [&] { return sight->work->mode == FKSightStowed; }), 0);
}

// Looks at direct children only. The exec is compared first, so the switch number is asked only of
// tasks that really are switches.
bool HasSwitchChild(const Task* parent, int32_t number) {
    for (const Task* c = parent->child; c != nullptr; c = c->next)
        if (c->exec == ObjectSwitch && GetObjectSwitchNumber(c) == number) return true;
    return false;
}

// Counts children of every kind. Together with HasSwitchChild, a count of 1 proves that the switch
// is the only thing the base made.
int32_t CountChildren(const Task* parent) {
    int32_t n = 0;
    for (const Task* c = parent->child; c != nullptr; c = c->next)
        ++n;
    return n;
}

// Runs after the players and before the set objects: holds player 1 in the dig-out action.
void DigOutExec(Task*) {
    if (PlayerTaskWorks[0] != nullptr) PlayerTaskWorks[0]->mode = kBrudoActDigOut;
}

// Character 0 is forced into the same action at the same spot, so his lack of a switch shows that
// the character matters and not just the action.
TEST(FortressFurniturePlay, BrudoDiggingOutAtThePalmBaseFindsSwitch36Once) {
    for (const int32_t character : {0, 3}) {
        Stage stage(Act(0, character));
        ASSERT_TRUE(stage.Ready());
        stage.Step(200);
        Task* base = FindTask(FKPalmBaseExec);
        ASSERT_NE(base, nullptr);
        const VECTOR at = base->work->position;
        Task* dig = CreateTask(0, 2, DigOutExec);
        // Ten frames of digging give the base ten chances to make a switch, so a count of 1
        // afterwards shows that it does not repeat.
        for (int32_t n = 0; n < 10; ++n) {
            PlayerTaskWorks[0]->position = {at.x + 20.0f, at.y + 1.0f, at.z};
            stage.StepLogicFrames(1);
        }
        FreeTask(dig);
        EXPECT_EQ(HasSwitchChild(base, 36), character == 3) << character;
        EXPECT_EQ(CountChildren(base), character == 3 ? 1 : 0) << "made once";
    }
}

TEST(FortressFurniturePlay, ThePlayerWalkingIntoADeckPropIsStoppedAtItsSide) {
    struct Case {
        TaskFunc exec;
        float radius; // the prop's collision radius about its upright axis
    };
    const Case cases[] = {
        {FKLampExec, 7.0f}, {FKOrnamentExec, 9.0f}, {FKPalmExec, 1.0f}, {FKParasolExec, 2.0f}};
    for (const Case& c : cases) {
        Stage stage(Act(0));
        ASSERT_TRUE(stage.Ready());
        stage.Step(200);
        Task* prop = FindTask(c.exec);
        ASSERT_NE(prop, nullptr);
        const VECTOR at = prop->work->position;
        // Along the deck beside entrance 0 to the prop's line, then straight at its centre.
        stageharness::SteerUntil(stage, {at.x, at.y, -1000.0f}, 300, [] { return false; });
        // Starts far above any real distance so that the first frame replaces it.
        float closest = 1e9f;
        for (int32_t n = 0; n < 240; ++n) {
            stageharness::SteerFrame(stage, at);
            const VECTOR& p = PlayerTaskWorks[0]->position;
            // The minimum over all frames is kept, so even a brief slip into the prop is caught.
            // Height is left out, as the radius is about the upright axis.
            closest = std::min(closest, std::hypot(p.x - at.x, p.z - at.z));
        }
        // Both bounds are needed: a player who walked through would fail the first, and one who
        // never arrived would fail the second. For the lamp the closest approach must lie between
        // 7 and 15.
        EXPECT_GT(closest, c.radius) << "the body stays outside the prop";
        EXPECT_LT(closest, c.radius + 8.0f) << "it walked up to it";
    }
}

} // namespace
