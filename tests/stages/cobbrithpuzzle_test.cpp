// Level 12's act-1 puzzle as the stage runs it: the push boxes' snap and break heights, their sinking and
// respawn, the holes, screen and bursting screen chain; the rotary key's turn counting, the gates and the
// lift; the turning bridge; the contact switch and the dynamite container.
#include "collision/collision.h"
#include "collision/dynamicland.h"
#include "content/cobbrithpuzzleart.h"
#include "gamestate.h"
#include "lib3d/trig.h"
#include "objects/dynamite.h"
#include "objects/switches.h"
#include "player/lirrasupport.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithboxes.h"
#include "stages/cobbrithbridge.h"
#include "stages/cobbrithcontact.h"
#include "stages/cobbrithkeys.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kCobbrithpuzzleWait = 220;
constexpr uint16_t kWork = kTaskFlagTaskWork;
// Despite its name kWork3 does not ask for the Work3 block; kWork6 and kWork7 do. The bridge test
// reads work3->block, so a bridge made by hand needs kWork6.
constexpr uint16_t kWork3 = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr uint16_t kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint16_t kWork7 = kWork3 | kTaskFlagWork3;
constexpr VECTOR kRoomA{500.0f, 151.0f, -2600.0f};
constexpr VECTOR kCorridor{0.0f, 1.0f, -1000.0f};

// The scale carries the object's three layout parameters, not a size, and an object may overwrite
// them once it runs. All three fields are set before the first exec call, which does the set-up.
// Null comes back when CreateTask fails.
Task* Place(uint16_t flags, TaskFunc loader, VECTOR at, VECTOR parameters = {}, ANGLE3 angles = {}) {
    Task* t = CreateTask(flags, 3, loader);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    t->work->scale = parameters;
    t->work->angle = angles;
    return t;
}

// The first live task of any level running `exec` for which `match` answers true.
template <typename F> Task* Find(TaskFunc exec, F match) {
    // Tasks without task work are passed over before match is asked, so a predicate may read
    // t->work freely. Lower levels come first, which decides the result when several tasks match.
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec && t->work != nullptr && match(t)) return t;
    return nullptr;
}
Task* Find(TaskFunc exec) {
    return Find(exec, [](Task*) { return true; });
}

// Counts direct children only; tasks below a child are not included.
int Children(const Task* t) {
    int n = 0;
    for (const Task* c = t->child; c != nullptr; c = c->next)
        ++n;
    return n;
}

// Enters act 1 as the character and puts player 0 at `at`, letting him land.
void Enter(Stage& stage, VECTOR at) {
    // The move comes after the opening wait. The tests that look for a box, screen or bridge from
    // the layout all come through here first, so that player 0 is near it before they search.
    stage.Step(kCobbrithpuzzleWait);
    SetPlayerPosition(0, at.x, at.y, at.z);
    stage.StepLogicFrames(30);
}

TEST(CobbrithBoxes, TheBoxSnapsOnlyAtItsSlotsRoundedHeightAndWithinFive) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    Enter(stage, kRoomA);
    const VECTOR slot = GetBoxSlot(2).centre; // y 150
    // The box's height is rounded, halves upwards, and must equal the slot's 150: 149.5 and 150.49
    // both give 150 and snap, while 150.5 gives 151 and 149.49 gives 149. Sideways the distance
    // must stay under 5, so 4.9 snaps and 5.0 does not.
    const struct {
        float dy, dx;
        bool snaps;
    } kCases[] = {{0.0f, 0.0f, true},   {-0.5f, 0.0f, true}, {0.49f, 3.0f, true}, {0.5f, 0.0f, false},
                  {-1.0f, 0.0f, false}, {0.0f, 4.9f, true},  {0.0f, 5.0f, false}, {-0.51f, 0.0f, false}};
    for (const auto& c : kCases) {
        Task* box = Place(kWork3, BoxSwitchExec, {slot.x + c.dx, slot.y + c.dy, slot.z}, {2.0f, 0.0f, 0.0f});
        ASSERT_NE(box, nullptr);
        // Mode and colour are set by hand and the slot check is called directly. No stage step
        // runs in between, so the box is tested at exactly the height given and not where physics
        // would take it.
        box->work->mode = kBoxSwitchLoose;
        box->work->userByte = 2;
        BoxSwitchCheckSlot(box);
        EXPECT_EQ(box->work->mode, c.snaps ? kBoxSwitchCentring : kBoxSwitchLoose) << c.dy << " " << c.dx;
        // Once snapped, scale.x no longer holds a parameter but the x step of the centring, spread
        // over 45 frames. A box 3 off moves -3 / 45, about -0.067, a frame.
        if (c.snaps) {
            EXPECT_NEAR(box->work->scale.x, -c.dx / 45.0f, 1e-5f);
        }
        FreeTask(box);
    }
}

TEST(CobbrithBoxes, ABoxOnTheGroundBreaksOnlyMoreThanOneBelowItsSlot) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    Enter(stage, kRoomA);
    const VECTOR slot = GetBoxSlot(3).centre;
    const struct {
        float dy;
        uint8_t mode;
    } kCases[] = {{-1.0f, kBoxSwitchLoose}, {-1.01f, kBoxSwitchBroken}, {-30.0f, kBoxSwitchBroken}};
    for (const auto& c : kCases) {
        // The height is taken from slot 3 but x and z from the room, because the break rule
        // compares heights: exactly 1 below is still whole, 1.01 below breaks.
        Task* box = Place(kWork3, BoxSwitchExec, {kRoomA.x, slot.y + c.dy, kRoomA.z + 30.0f}, {3.0f, 0, 0});
        box->exec(box); // the set-up
        ASSERT_EQ(box->work->mode, kBoxSwitchLoose);
        // The first exec call only sets the box up. The ground flag is then raised by hand, as no
        // stage step runs here to raise it, and the second call makes the decision.
        box->work->flags |= kTaskWorkOnGround;
        box->exec(box);
        EXPECT_EQ(box->work->mode, c.mode) << c.dy;
        FreeTask(box);
    }
}

TEST(CobbrithBoxes, ASnappedBoxCentresTurnsAndSinksWithItsPlateAndARespawnStartsSunk) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    Enter(stage, kRoomA);
    Task* box = Find(BoxSwitchExec, [](Task* t) { return t->work->userByte == 0; });
    ASSERT_NE(box, nullptr) << "the layout places colour 0 in the room";
    const VECTOR slot = GetBoxSlot(0).centre;
    OBJECT* plate = GetCobbrithPuzzleArt().boxPlates[0];
    EXPECT_FLOAT_EQ(plate->pos.y, 0.0f);
    // About 3.6 away sideways, under the limit of 5, and 0.2 high, which still rounds to the
    // slot's height.
    box->work->position = {slot.x + 3.0f, slot.y + 0.2f, slot.z - 2.0f};
    stage.StepLogicFrames(1);
    ASSERT_EQ(box->work->mode, kBoxSwitchCentring) << box->work->position.y;
    // The box sinks from its own height and not from the slot's, so the end is checked against
    // this value. A respawned box below is measured from slot.y instead.
    const float y = box->work->position.y;
    // From here the phases are counted exactly: 45 frames of centring, 16 for the quarter turn to
    // 0x4000, 5 of pause and 90 of sinking. The slot counts as filled on the 90th, so after 89 it
    // must still read 0.
    stage.StepLogicFrames(45);
    EXPECT_EQ(box->work->mode, kBoxSwitchTurning);
    EXPECT_NEAR(box->work->position.x, slot.x, 1e-3f);
    EXPECT_NEAR(box->work->position.z, slot.z, 1e-3f);
    stage.StepLogicFrames(16);
    EXPECT_EQ(box->work->mode, kBoxSwitchPause);
    EXPECT_EQ(box->work->angle.y, 0x4000);
    stage.StepLogicFrames(5);
    EXPECT_EQ(box->work->mode, kBoxSwitchSinking);
    stage.StepLogicFrames(89);
    EXPECT_EQ(IsBoxSlotFilled(0), 0) << "set only at the end";
    stage.StepLogicFrames(1);
    EXPECT_EQ(box->work->mode, kBoxSwitchSunk);
    EXPECT_EQ(IsBoxSlotFilled(0), 1);
    EXPECT_NEAR(box->work->position.y, y - kBoxSinkDepth, 1e-3f);
    EXPECT_NEAR(plate->pos.y, -kBoxSinkDepth, 1e-3f);
    // Respawned, it starts sunk in its slot with the plate down.
    plate->pos.y = 0.0f;
    // Colour 0 again, whose slot is now filled. It is placed at kRoomA, yet must take its position
    // from the slot, and the plate raised by hand just above must be back down after a single
    // frame.
    Task* again = Place(kWork3, BoxSwitchExec, kRoomA, {0.0f, 0.0f, 0.0f});
    stage.StepLogicFrames(1);
    EXPECT_EQ(again->work->mode, kBoxSwitchSunk);
    EXPECT_FLOAT_EQ(again->work->position.y, slot.y - kBoxSinkDepth);
    EXPECT_FLOAT_EQ(again->work->position.x, slot.x);
    EXPECT_EQ(again->work->angle.y, 0x4000);
    EXPECT_FLOAT_EQ(plate->pos.y, -kBoxSinkDepth);
    stage.StepLogicFrames(10);
    EXPECT_FLOAT_EQ(again->work->position.y, slot.y - kBoxSinkDepth) << "resting, no physics";
}

TEST(CobbrithBoxes, TheHolesSwitchOnlyWhenTheirFourSlotsAreFilled) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithpuzzleWait);
    // Hole 0 looks at slots 0 to 3 and turns on switch 4; hole 1 looks at slots 4 to 7 and turns
    // on switch 17. So 0x07 lacks slot 3, 0x0F does nothing for hole 1, and ids 2 and -1 switch
    // nothing even with every slot filled.
    const struct {
        float id;
        uint8_t filled; // bit n: slot n
        bool switch4, switch17;
    } kCases[] = {{0.0f, 0x0F, true, false},  {0.0f, 0x07, false, false}, {1.0f, 0xF0, false, true},
                  {1.0f, 0x0F, false, false}, {2.0f, 0xFF, false, false}, {-1.0f, 0xFF, false, false}};
    for (const auto& c : kCases) {
        // Without this a switch turned on by one case would still be on in the next.
        ResetSwitchStates();
        // Every slot is written, so nothing of the last case remains. For 0xF0, slot 3 gets 0 and
        // slot 4 gets 1.
        for (int n = 0; n < kCobbrithBoxSlots; ++n)
            CobbrithState.boxSlots[n] = (c.filled >> n) & 1;
        Task* hole = Place(kWork6, BoxAnaExec, {0.0f, 0.0f, 50.0f}, {c.id, 0.0f, 0.0f});
        stage.StepLogicFrames(3);
        EXPECT_EQ(hole->work->mode, 1);
        EXPECT_EQ(GetSwitchState(4) != 0, c.switch4) << c.id << " " << int(c.filled);
        EXPECT_EQ(GetSwitchState(17) != 0, c.switch17) << c.id << " " << int(c.filled);
        FreeTask(hole);
    }
    // The last case leaves all the slots filled in the shared CobbrithState.
    ClearBoxSlots();
}

TEST(CobbrithBoxes, AFullHoleRunsTheScreenThenTheBigScreenBurstsAndThePursuerIsRequested) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = kCharacterLirra});
    ASSERT_TRUE(stage.Ready());
    Enter(stage, kRoomA);
    Task* crash = Find(CrashTvExec);
    ASSERT_NE(crash, nullptr) << "the layout places it";
    EXPECT_FLOAT_EQ(crash->work->position.x, 540.0f);
    EXPECT_FLOAT_EQ(crash->work->position.y, 153.0f);
    EXPECT_FLOAT_EQ(crash->work->position.z, -2789.4f);
    EXPECT_EQ(crash->work->angle.y, 0x4000);
    // The screen hangs under the bursting screen as its child although it stands elsewhere, so it
    // goes when the parent breaks. From then on this local pointer must not be followed.
    Task* screen = CobbrithState.screenTask;
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->parent, crash);
    EXPECT_FLOAT_EQ(screen->work->position.y, 228.0f);
    EXPECT_FLOAT_EQ(screen->work->position.z, -2605.0f);
    EXPECT_EQ(screen->work->mode, kRoboTvNoise);
    EXPECT_NE(Find(SubTvExec), nullptr);
    // Hole 0's four slots filled: switch 4, then the 60 frames' wait and the 138 pictures, then switch 5.
    for (int n = 0; n < 4; ++n)
        CobbrithState.boxSlots[n] = 1;
    // The hole needs a few frames to see its slots and turn on switch 4, and the screen to notice
    // it. Stopping on the mode change puts the exact count below at the start of the wait.
    for (int frames = 0; screen->work->mode == kRoboTvNoise && frames < 10; ++frames)
        stage.StepLogicFrames(1);
    ASSERT_NE(GetSwitchState(4), 0);
    ASSERT_EQ(screen->work->mode, kRoboTvWait);
    // 60 + 138 = 198 frames end on the last picture, still playing and with the switch off. The
    // 199th sets the done mode and the switch together.
    stage.StepLogicFrames(kRoboTvWaitFrames + kRoboTvPictures);
    EXPECT_EQ(screen->work->mode, kRoboTvPlaying);
    EXPECT_EQ(GetSwitchState(kScreenSwitch), 0);
    EXPECT_EQ(GetCobbrithPuzzleArt().roboTvPicture->model->materials[0].texture, 10u) << "ends on 10";
    stage.StepLogicFrames(1);
    EXPECT_EQ(screen->work->mode, kRoboTvDone);
    EXPECT_NE(GetSwitchState(kScreenSwitch), 0);
    stage.StepLogicFrames(2);
    EXPECT_EQ(crash->work->mode, kCrashTvBroken);
    EXPECT_EQ(CobbrithState.screenTask, nullptr) << "the screen above it went";
    const int pieces = Children(crash);
    // Four nodes with one large and three small pieces each make 16. The same number is expected
    // 200 frames later, so pieces that expired would fail the test.
    EXPECT_EQ(pieces, 4 * 4) << "one large and three small pieces a node";
    VECTOR robot{};
    EXPECT_EQ(GetPursuerRobotPosition(&robot), 1);
    stage.StepLogicFrames(200);
    EXPECT_EQ(Children(crash), pieces) << "the pieces rest where they land";
    EXPECT_NE(GetSwitchState(kScreenSwitch), 0);
}

TEST(CobbrithKeys, AFullTurnIsFourQuadrantChangesOneWayAndAPauseBreaksIt) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithpuzzleWait);
    constexpr int32_t kQ[5] = {0, 0x4000, 0x8000, 0xC000, 0x0000}; // quadrant n's centre
    constexpr int32_t kPause = -1;
    // Entering the first quadrant after a reset already counts as a change, so 1, 2, 3, 4 is a
    // full turn, and so is 2, 3, 4, 1. In the last case 1 to 4 completes a right turn, then 3, 2,
    // 1, 4 are four new changes to the left. Where 4 is repeated, only 3, 2 and 1 remain, one too
    // few.
    const struct {
        // Quadrants are numbered from 1 so that the zeros filling the rest of the array can mark
        // its end. A list may therefore hold at most nine steps.
        int32_t steps[10];
        int right, left;
    } kCases[] = {
        {{1, 2, 3, 4}, 1, 0},
        {{4, 3, 2, 1}, 0, 1},
        {{2, 3, 4, 1, 2, 3, 4, 1}, 2, 0},
        {{1, 2, 1, 2}, 0, 0},             // back and forth
        {{1, 2, 3, kPause, 4}, 0, 0},     // the pause breaks the ring
        {{1, 1, 1, 2, 2, 3, 4}, 1, 0},    // staying in a quadrant changes nothing
        {{1, 2, 3, 4, 4, 3, 2, 1}, 1, 0}, // the ring was cleared: the way back needs four new changes
        {{1, 2, 3, 4, 3, 2, 1, 4}, 1, 1},
    };
    const VECTOR at = PlayerTaskWorks[0]->position;
    // Parameter 1 is the key's id, 6, and the other two are the right and left maxima. At 9 they
    // are far above the two turns made here, so no count wraps.
    Task* key = Place(kWork, KaitenKeyExec, {at.x, at.y, at.z - 6.0f}, {6.0f, 9.0f, 9.0f});
    stage.StepLogicFrames(1);
    ASSERT_EQ(key->work->mode, KaitenKeyRunning);
    // In the handle action but with stickPushed left at 0: this is what KaitenKeyApply takes as a
    // pause.
    HandleLink pause{};
    pause.inHandleAction = 1;
    for (const auto& c : kCases) {
        // Counts and the unfinished ring live in the record and not in the key, so clearing it
        // makes each case start afresh with the same key.
        std::memset(&CobbrithState.keyTurns[6], 0, sizeof(KeyTurnRecord));
        for (int32_t s : c.steps) {
            if (s == 0) break;
            if (s == kPause)
                KaitenKeyApply(key, &pause);
            else
                UpdateKeyTurns(kQ[s] + 0x100, 6);
        }
        // Starting from -1 shows that both counts are really written, even where the expected
        // value is 0.
        int32_t right = -1, left = -1;
        GetKeyTurnCounts(6 + 8, &right, &left); // ids are masked
        EXPECT_EQ(right, c.right) << c.steps[0] << c.steps[1] << c.steps[2] << c.steps[3] << c.steps[4];
        EXPECT_EQ(left, c.left);
    }
    FreeTask(key);
    EXPECT_EQ(CobbrithState.keyTurns[6].rightTurns, 0) << "its destructor clears the record";
}

TEST(CobbrithKeys, TheCountsWrapPastTheirMaximaAndOnlyCharacterFiveAtTheHandleTurns) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithpuzzleWait);
    const VECTOR at = PlayerTaskWorks[0]->position;
    // Facing 0: the handle lies 3 to 10 along +z of the key.
    Task* key = Place(kWork, KaitenKeyExec, {at.x, at.y, at.z - 6.0f}, {5.0f, 2.0f, 1.0f});
    // Player 0 is 6 along +z from the key, inside the handle's 3 to 10. Moving the key 5 sideways
    // is enough to take him out of reach.
    stage.StepLogicFrames(1);
    EXPECT_TRUE(IsPlayerAtKey(key->work));
    key->work->position.x += 5.0f;
    EXPECT_FALSE(IsPlayerAtKey(key->work));
    key->work->position.x -= 5.0f;
    HandleLink link{};
    link.inHandleAction = link.stickPushed = 1;
    int32_t seen[4] = {};
    for (int turn = 0; turn < 4; ++turn) {
        // Each pass is one right turn that ends on angle 0. The right maximum is 2, so the counts
        // run 1, 2, then 0 in place of 3, then 1 again.
        for (int32_t q : {0x4000, 0x8000, 0xC000, 0x0000}) {
            link.stickAngle = q;
            KaitenKeyApply(key, &link);
        }
        GetKeyTurnCounts(5, &seen[turn], nullptr);
    }
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 2);
    EXPECT_EQ(seen[2], 0) << "past the right maximum of 2";
    EXPECT_EQ(seen[3], 1);
    // The last stick angle applied was 0x0000, and the crank holds that same value.
    EXPECT_EQ(key->work->user1.i, 0) << "the crank follows the stick";
    // As character 0 at the handle, the key's own step gets no link and nothing moves.
    const KeyTurnRecord before = CobbrithState.keyTurns[5];
    stage.StepLogicFrames(20);
    // The whole record is compared and not just the two counts, so even one quadrant entered
    // without a full turn would show.
    EXPECT_EQ(std::memcmp(&before, &CobbrithState.keyTurns[5], sizeof before), 0);
}

TEST(CobbrithKeys, TheMetersBarsStopAtTheTablesEnd) {
    // A bar is 9 for each turn, held between 0 and 5 turns: 6 and 200 both stay at 45, and -3
    // gives 0.
    const struct {
        int32_t count;
        float bar;
    } kCases[] = {{0, 0.0f}, {1, 9.0f}, {5, 45.0f}, {6, 45.0f}, {200, 45.0f}, {-3, 0.0f}};
    for (const auto& c : kCases)
        EXPECT_FLOAT_EQ(KaitenMeterBar(c.count), c.bar) << c.count;
}

TEST(CobbrithKeys, Gate2RisesAStepATurnAndOpensOnTheThirdAndGate13NeedsExactlyThreeAndOne) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithpuzzleWait);
    const VECTOR at = PlayerTaskWorks[0]->position;
    KeyTurnRecord& k3 = CobbrithState.keyTurns[3];
    std::memset(&k3, 0, sizeof k3);
    Task* gate = Place(kWork3, KeyGate2Init, {at.x + 100.0f, 0.0f, at.z}, {0.0f, 0.0f, -3.0f});
    stage.StepLogicFrames(1);
    ASSERT_EQ(gate->exec, KeyGateExec);
    EXPECT_EQ(gate->work->userByte, 3) << "abs of parameter 3";
    // Right turns lower this gate and left turns raise it. user0.i keeps the number of right turns
    // already dealt with, so a turn made at the floor is used up and does not pull down a later
    // rise.
    k3.rightTurns = 1; // lowering at the floor: consumed, the target stays
    stage.StepLogicFrames(5);
    EXPECT_EQ(gate->work->user0.i, 1);
    EXPECT_FLOAT_EQ(gate->work->position.y, 0.0f);
    // Each left turn adds 2.8, so two make 5.6, just short of the 6 at which the gate starts to
    // open by itself.
    k3.leftTurns = 2;
    stage.StepLogicFrames(60);
    EXPECT_EQ(gate->work->mode, kKeyGateFollow);
    EXPECT_NEAR(gate->work->position.y, 5.6f, 1e-4f);
    // The third turn sets the target to 8.4. The gate passes 6 on the way, leaves the follow mode
    // and goes on to the top without further turns.
    k3.leftTurns = 3;
    stage.StepLogicFrames(11);
    EXPECT_EQ(gate->work->mode, kKeyGateOpening) << "crossed 6 on the way to 8.4";
    stage.StepLogicFrames(300);
    EXPECT_EQ(gate->work->mode, kKeyGateOpen);
    EXPECT_FLOAT_EQ(gate->work->position.y, 62.0f) << "the top: twice the half height 31";

    // The counts must equal 3 right and 1 left; reaching them is not enough, so 4 and 1 or 3 and 2
    // stay shut.
    const struct {
        int32_t right, left;
        bool opens;
    } kCases[] = {{3, 1, true}, {4, 1, false}, {3, 0, false}, {3, 2, false}, {2, 1, false}, {1, 3, false}};
    KeyTurnRecord& k4 = CobbrithState.keyTurns[4];
    for (const auto& c : kCases) {
        // Cleared before the gate is placed, so that it does not meet the counts of the case
        // before.
        std::memset(&k4, 0, sizeof k4);
        Task* g13 = Place(kWork3, KeyGate13Init, {at.x - 100.0f, 0.0f, at.z}, {1.0f, 1.0f, 4.0f});
        stage.StepLogicFrames(1);
        ASSERT_EQ(g13->work->mode, kKeyGateCombination);
        k4.rightTurns = c.right;
        k4.leftTurns = c.left;
        stage.StepLogicFrames(2);
        EXPECT_EQ(g13->work->mode, c.opens ? kKeyGateOpening : kKeyGateCombination) << c.right << c.left;
        FreeTask(g13);
    }
}

TEST(CobbrithKeys, TheLiftStepsTenATurnBetweenFloorAndTopAndCarriesPlayerZero) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithpuzzleWait);
    const VECTOR at = PlayerTaskWorks[0]->position;
    // Parameter 1 names the key without its sign, so -7 gives key 7. The lift creates that key
    // itself as its child, 15 towards -z and 5 above the floor.
    Task* lift = Place(kWork7, KeyLiftInit, {at.x + 150.0f, 0.0f, at.z}, {-7.0f, 25.0f, 0.0f});
    stage.StepLogicFrames(1);
    ASSERT_EQ(lift->exec, KeyLiftExec);
    ASSERT_NE(lift->child, nullptr);
    const Task* key = lift->child;
    EXPECT_EQ(key->exec, KaitenKeyExec);
    EXPECT_EQ(key->work->userByte, 7);
    EXPECT_FLOAT_EQ(key->work->position.z, at.z - 15.0f);
    EXPECT_FLOAT_EQ(key->work->position.y, 5.0f);
    KeyTurnRecord& k = CobbrithState.keyTurns[7];
    k.leftTurns = 1;
    stage.StepLogicFrames(1);
    EXPECT_FLOAT_EQ(lift->work->position.y, 0.5f);
    // Player 0 stands on the floor far from it and is moved all the same.
    const float y0 = PlayerTaskWorks[0]->position.y;
    // The lift's exec is called alone, with no stage step, so player 0's own movement cannot
    // change his height and the difference is the lift's 0.5.
    lift->exec(lift);
    EXPECT_FLOAT_EQ(lift->work->position.y, 1.0f);
    EXPECT_FLOAT_EQ(PlayerTaskWorks[0]->position.y - y0, 0.5f) << "moved by the lift's change";
    // One turn is worth 10. At 0.5 a frame the remaining 9 take 18 frames, and the rest of the 30
    // show that it stops there. The key keeps its 5 above the lift.
    stage.StepLogicFrames(30);
    EXPECT_FLOAT_EQ(lift->work->position.y, 10.0f);
    EXPECT_FLOAT_EQ(key->work->position.y, 15.0f);
    k.leftTurns = 4; // two more than the top allows: 24.8
    stage.StepLogicFrames(60);
    EXPECT_FLOAT_EQ(lift->work->position.y, 24.8f);
    // Five turns down are worth 50, but the lift stops at the floor. 24.8 at 0.75 a frame takes 34
    // frames, well within 60.
    k.rightTurns = 5;
    stage.StepLogicFrames(60);
    EXPECT_FLOAT_EQ(lift->work->position.y, 0.0f) << "down 0.75 a frame to the floor";
    // Read right before the free with no step between, so the drop by one is the lift's own land
    // being taken out.
    const int lands = GetDynamicLandCount();
    FreeTask(lift);
    EXPECT_EQ(GetDynamicLandCount(), lands - 1);
}

TEST(CobbrithBridge, TheBridgeStandsAtItsPivotAndTurns16320AMoveThenSwitchesSixOff) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    Enter(stage, kCorridor);
    // A bridge placed elsewhere is built at the pivot all the same.
    Task* other = Place(kWork6, BridgeExec, {100.0f, 0.0f, -900.0f}, {-2.0f, 0.0f, 0.0f}, {0, 0x1000, 0});
    stage.StepLogicFrames(1);
    EXPECT_FLOAT_EQ(other->work->position.x, kBridgePivot.x);
    EXPECT_FLOAT_EQ(other->work->position.y, kBridgePivot.y);
    EXPECT_FLOAT_EQ(other->work->position.z, kBridgePivot.z);
    EXPECT_EQ(other->work->userByte, 1) << "a negative parameter 1 turns the other way";
    EXPECT_EQ(Children(other), 4);
    // Freed before the search below, which returns the first task running BridgeExec and could
    // otherwise pick this one.
    FreeTask(other);
    Task* bridge = Find(BridgeExec);
    ASSERT_NE(bridge, nullptr) << "the layout places it";
    ASSERT_EQ(bridge->work->mode, kBridgeHome);
    const int32_t home = bridge->work->angle.y;
    // scale.z is the bridge's slide along its length once it is built, no longer a parameter. It
    // goes to 0 before the turn and out again after it.
    EXPECT_FLOAT_EQ(bridge->work->scale.z, kBridgeStartOffset);
    SetSwitchState(kBridgeSwitch, 1);
    // One frame only notices the switch and changes the mode; the 120 frames of pulling back are
    // counted after it.
    stage.StepLogicFrames(1);
    EXPECT_EQ(bridge->work->mode, kBridgePullBack);
    stage.StepLogicFrames(120);
    EXPECT_EQ(bridge->work->mode, kBridgeTurnOut);
    EXPECT_NEAR(bridge->work->scale.z, 0.0f, 1e-3f);
    // Stops partway through the turn of 240 frames, because the rider's record is checked while it
    // is being written.
    stage.StepLogicFrames(100);
    // The rider's record while turning: the offset turned by 68, less the offset; the facing -68.
    const TaskWork* p = PlayerTaskWorks[0];
    const float dx = p->position.x - kBridgePivot.x, dz = p->position.z - kBridgePivot.z;
    const TaskWork3Block& b = bridge->work3->block[0];
    EXPECT_EQ(b.words[2].i, -68);
    EXPECT_NEAR(b.words[4].f, dx * hxCos(68) + dz * hxSin(68) - dx, 1e-3f);
    EXPECT_NEAR(b.words[6].f, -dx * hxSin(68) + dz * hxCos(68) - dz, 1e-3f);
    SetSwitchState(kBridgeSwitch, 1); // during the move: nothing changes
    // 100 + 140 makes the 240 frames of the turn, and 240 * 68 = 16320, which is 64 short of a
    // quarter turn of 16384.
    stage.StepLogicFrames(140);
    EXPECT_EQ(bridge->work->mode, kBridgePushOut);
    EXPECT_EQ(bridge->work->angle.y - home, 16320);
    stage.StepLogicFrames(120);
    EXPECT_EQ(bridge->work->mode, kBridgeTurned);
    EXPECT_EQ(GetSwitchState(kBridgeSwitch), 0) << "it turns the switch off itself";
    EXPECT_NEAR(bridge->work->scale.z, 41.0f, 1e-3f);
    stage.StepLogicFrames(30);
    EXPECT_EQ(bridge->work->mode, kBridgeTurned);
    // The way back mirrors it.
    SetSwitchState(kBridgeSwitch, 1);
    // One frame to notice the switch, 120 to pull back, 240 to turn and 120 to push out. The angle
    // is an integer, so it must return to exactly the same value, while the slide is compared with
    // a tolerance.
    stage.StepLogicFrames(1 + 120 + 240 + 120);
    EXPECT_EQ(bridge->work->mode, kBridgeHome);
    EXPECT_EQ(bridge->work->angle.y, home);
    EXPECT_NEAR(bridge->work->scale.z, kBridgeStartOffset, 1e-3f);
    EXPECT_EQ(GetSwitchState(kBridgeSwitch), 0);
}

TEST(CobbrithContact, TheContactSwitchTurnsItsSwitchOnAtTheFirstTouchAndGoes) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithpuzzleWait);
    const VECTOR at = PlayerTaskWorks[0]->position;
    // Run with the switch off and already on: in both cases the touched task must go and leave the
    // switch at 1.
    for (int32_t already : {0, 1}) {
        SetSwitchState(9, already);
        // Eight times its extent of 10 away, so player 0 does not touch it. Its X angle 0x109 has
        // the low byte 9, which becomes the switch number, and the X and Z angles are then cleared
        // while Y stays.
        Task* far = Place(kWork, CSwitchExec, {at.x + 80.0f, at.y - 5.0f, at.z}, {10.0f, 10.0f, 10.0f},
                          {0x109, 0x2000, 0x300});
        Task* touched =
            Place(kWork, CSwitchExec, {at.x, at.y - 5.0f, at.z}, {10.0f, 10.0f, 10.0f}, {9, 0, 0});
        stage.StepLogicFrames(1);
        EXPECT_EQ(far->work->userByte, 9) << "the X angle's low byte";
        EXPECT_EQ(far->work->angle.x, 0);
        EXPECT_EQ(far->work->angle.z, 0);
        EXPECT_EQ(far->work->angle.y, 0x2000);
        stage.StepLogicFrames(3);
        EXPECT_EQ(GetSwitchState(9), 1);
        // The touched task may be freed by now, so its address is only compared with those of live
        // tasks and never followed.
        EXPECT_EQ(Find(CSwitchExec, [touched](Task* t) { return t == touched; }), nullptr) << already;
        EXPECT_NE(Find(CSwitchExec, [far](Task* t) { return t == far; }), nullptr);
        FreeTask(far);
    }
}

TEST(CobbrithContact, TheContainerBurstsOnItsDynamiteUnlessItMayNotAndGoesAfterItsLastPiece) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithpuzzleWait);
    const VECTOR at = PlayerTaskWorks[0]->position;
    Task* charge = Place(kWork3, InitDynamite, {at.x + 200.0f, 0.0f, at.z}, {3.0f, 0.0f, 0.0f});
    // The same dynamite id, 3, as the other container, but parameter 2 is 1, which keeps it whole.
    Task* kept = Place(kWork, DynamiteContainerExec, {at.x - 100.0f, 0.0f, at.z}, {3.0f, 1.0f, 0.0f});
    Task* box = Place(kWork, DynamiteContainerExec, {at.x + 100.0f, 0.0f, at.z}, {3.0f, 0.0f, 0.0f});
    stage.StepLogicFrames(2);
    EXPECT_EQ(box->work->mode, kContainerWhole);
    EXPECT_EQ(CheckDynamiteExploded(3), 0);
    // The flag is set by hand in place of a real explosion, so the containers can react only
    // through CheckDynamiteExploded and not through a blast.
    charge->work->flags |= kDynamiteGoneOff;
    ASSERT_EQ(CheckDynamiteExploded(3), 1);
    stage.StepLogicFrames(1);
    EXPECT_EQ(box->work->mode, kContainerBurst);
    EXPECT_EQ(Children(box), 6) << "a piece a node";
    EXPECT_EQ(kept->work->mode, kContainerWhole) << "the no-break flag";
    // Two frames short of the pieces' life all six must still be there; the next six frames take
    // them past it, and the container deletes itself once none is left.
    stage.StepLogicFrames(kContainerPieceLife - 2);
    EXPECT_EQ(Children(box), 6);
    stage.StepLogicFrames(6);
    EXPECT_EQ(Find(DynamiteContainerExec, [box](Task* t) { return t == box; }), nullptr) << "gone";
    EXPECT_NE(Find(DynamiteContainerExec, [kept](Task* t) { return t == kept; }), nullptr);
}

} // namespace
