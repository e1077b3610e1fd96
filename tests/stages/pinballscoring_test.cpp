// The first table's slot machine, target banks, ramp lifts and the slot-result show through the stage
// harness: each object is made the way the object list makes it and run by its own exec, with the ball's
// contacts given as the collision pass leaves them.
#include "collision/collision.h"
#include "collision/landray.h"
#include "content/pinball.h"
#include "gamestate.h"
#include "objects/rings.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/lumbrio.h"
#include "stages/lumbriocoins.h"
#include "stages/lumbrioshared.h"
#include "stages/lumbriotimers.h"
#include "stages/pinballcards.h"
#include "stages/pinballcontact.h"
#include "stages/pinballdecor.h"
#include "stages/pinballflippers.h"
#include "stages/pinballlamps.h"
#include "stages/pinballlanes.h"
#include "stages/pinballpath.h"
#include "stages/pinballramps.h"
#include "stages/pinballslot.h"
#include "stages/pinballslotresult.h"
#include "stages/pinballtargets.h"
#include "stages/pinballtoys.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kPinballscoringWait = 220; // the title card and the fade
// Default place for objects whose position does not matter to a test. The ball need not be near
// it, since contacts are written by hand into the collision record.
constexpr VECTOR kPinballscoringAside{137.0f, 25.0f, 60.0f};

// Boots the real stage once per test and then drives single objects by calling their exec.
// Payouts, timers and shows land in the level 3 task list, which is where the helpers below look
// for results, so a test must clear that list before it measures a new step.
class PinballScoring : public ::testing::Test {
  protected:
    void SetUp() override {
        // Act 2 is the first table. The card tests further down boot act 3 for the second one.
        stage_ = std::make_unique<Stage>(StageSetup{.level = kLumbrioLevel, .act = 2, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kPinballscoringWait);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        // The pads are globals shared by all tests, so a press left over here would be read by the
        // first object that runs.
        PlayerPads[0].held = PlayerPads[0].pressed = 0;
        ClearLevel3();
        PinballState.flags = 0;
    }
    // An ASSERT that fails halfway leaves the test before its own pad reset, so the buttons are
    // released here as well.
    void TearDown() override { PlayerPads[0].held = PlayerPads[0].pressed = 0; }

    // The returned task has already run one frame, its loader. The position must be in place
    // before that frame because loaders may build children or paths from it. What exec points to
    // afterwards is whatever the loader left there, and later calls through exec run that.
    static Task* Make(TaskFunc loader, VECTOR at, uint16_t flags = kTaskFlagTaskWork) {
        Task* t = CreateTask(flags, 3, loader);
        EXPECT_NE(t, nullptr);
        t->work->position = at;
        t->exec(t);
        return t;
    }

    // Writes the contact but runs nothing. Calling exec directly runs no collision pass, so a test
    // has to take a contact away itself before the object can see a new one. A task without a
    // collision record is left alone.
    static void Touch(Task* t, bool touched) {
        CollisionInfo* c = t->work->collision;
        if (c == nullptr) return;
        if (touched) {
            c->flags |= CollisionHitNow;
            c->hitCount = 1;
            // One hit is enough, and it must name the first player's work, since that is the ball
            // these objects look for.
            c->hits[0] = CollisionHit{0, 0, 0, PlayerTaskWorks[0]};
        } else {
            c->flags &= ~CollisionHitNow;
            c->hitCount = 0;
        }
    }
    // One frame of the object, with the contact settled before exec reads it.
    static void Run(Task* t, bool touched) {
        Touch(t, touched);
        t->exec(t);
    }

    // The payouts, bonus timers and shows of earlier steps are gone (the kept tasks stay).
    static void ClearLevel3(const std::vector<Task*>& keep = {}) {
        // Tasks are recognised by their present exec. Anything whose exec is not in this list
        // survives a clear, so the tables' own objects and the card hand timers stay even when
        // they are not named in keep.
        const TaskFunc kinds[] = {RingPayoutExec,        SlotResultStart,       SlotResultExec,
                                  SlotBonusTimerExec<0>, SlotBonusTimerExec<1>, SlotBonusTimerExec<2>,
                                  SlotBonusTimerExec<3>, SlotBonusTimerExec<4>, SlotBonusTimerExec<5>};
        for (Task* t = FirstTaskOfLevel(3); t != nullptr;) {
            // The successor is read first, because after FreeTask the node's own link can no
            // longer be relied on.
            Task* next = t->next;
            bool drop = false;
            for (TaskFunc k : kinds)
                drop = drop || t->exec == k;
            for (Task* k : keep)
                drop = drop && k != t;
            if (drop) FreeTask(t);
            t = next;
        }
    }

    // The rings of the payouts started since the last clear (drains count negative).
    static int Paid() {
        // Adds up what each payout task still holds. The tests run objects and not the payout
        // tasks, so the amounts are still whole when this is read. A drain is told by its marker,
        // compared as an unsigned 16-bit value: the slot's 5 catch rings with a drain of 50 give
        // -45.
        int sum = 0;
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == RingPayoutExec)
                sum += (static_cast<uint16_t>(t->work->userWord) == kLumbrioDrainMarker ? -1 : 1) *
                       t->work->userByte;
        return sum;
    }
    // Matches the present exec too, so a task that has moved on to another state is not found.
    // Null means no such task, which several tests expect.
    static Task* Find(TaskFunc exec) {
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
        return nullptr;
    }

    std::unique_ptr<Stage> stage_;
};

// --- the slot machine ---

TEST(SlotLines, TheFirstMatchingLineWins) {
    // The three numbers are the symbol positions of the reels, the last two fields the expected
    // line and symbol. The final row, 16, 17, 16, must equal 0, 1, 0, because a reel has 16
    // positions and then starts again.
    struct Case {
        int a, b, c;
        uint8_t line, symbol;
    };
    for (const Case& k :
         {Case{0, 0, 0, 1, 0}, Case{0, 0, 1, kSlotNoLine, kSlotNoLine}, Case{0, 3, 1, 0, 1},
          Case{0, 2, 2, 2, 5}, Case{0, 4, 3, 3, 1}, Case{0, 1, 0, 4, 5}, Case{16, 17, 16, 4, 5}}) {
        // Reset for every row so that a symbol from the row before cannot pass for this one's
        // result.
        uint8_t symbol = kSlotNoLine;
        EXPECT_EQ(EvaluateSlotLines(k.a, k.b, k.c, &symbol), k.line) << k.a << "," << k.b << "," << k.c;
        EXPECT_EQ(symbol, k.symbol) << k.a << "," << k.b << "," << k.c;
    }
}

class Slot : public PinballScoring {
  protected:
    // Catches the ball, presses 0x4 on the first three held frames and runs until the ball goes; the
    // frames from the result's first step to the release.
    int Spin(Task* slot, int a, int b, int c) {
        // One symbol is 4096 of reel angle, so position 8 is 32768, and 16 positions make a full
        // turn of 65536. The angles are set before the catch, so the spin begins from known faces.
        SetSlotReelAngles(slot, a * 4096, b * 4096, c * 4096);
        Run(slot, true);
        EXPECT_NE(slot->work->flags & SlotHolding, 0);
        EXPECT_EQ(PinballState.cameraPreset, 0x81);
        // A result of -1 means the reels never came to a pending result. The cap of 400 frames
        // ends the loop if the slot never lets the ball go.
        int frame = 0, resultFrames = -1;
        for (; frame < 400 && (slot->work->flags & SlotHolding) != 0; ++frame) {
            PlayerPads[0].pressed = frame < 3 ? 0x4 : 0;
            // This is tested before the step, so the step that takes up the pending result counts
            // as the first frame. A result that waits 30 frames after it therefore reads 31. While
            // the pending bit stays set the count starts over.
            const bool reelsStopped =
                !SlotReelSpinning(slot, 0) && !SlotReelSpinning(slot, 1) && !SlotReelSpinning(slot, 2);
            if (reelsStopped && (slot->work->flags & SlotResultPending) != 0) resultFrames = 0;
            Run(slot, true);
            if (resultFrames >= 0) ++resultFrames;
        }
        PlayerPads[0].pressed = 0;
        // A frame without contact ends this catch, so the next Spin on the same slot begins with a
        // new contact.
        Run(slot, false);
        return resultFrames;
    }
};

TEST_F(Slot, ASpinWithoutALineReleasesAfter30FramesWithNothing) {
    Task* slot = Make(LoadSlotMachine, kPinballscoringAside, kTaskFlagTaskWork | kTaskFlagWork3);
    EXPECT_EQ(Spin(slot, 0, 0, 8), 31); // the result's first step, then 30 frames
    EXPECT_EQ(SlotWinningLine(slot), kSlotNoLine);
    EXPECT_EQ(Paid(), 5) << "only the catch's rings";
    // The mask covers the six mode bits, 0x100000 shifted left by the symbol number: symbol 0 is
    // 0x100000 and symbol 5 is 0x2000000.
    EXPECT_EQ(PinballState.flags & 0x3F00000u, 0u);
    EXPECT_EQ(Find(SlotResultStart), nullptr);
    EXPECT_EQ(PinballState.cameraPreset, 0x80);
    // Reel 3 passed at most three symbols after the last press.
    EXPECT_LE(SlotReelAngle(slot, 2) / 4096 - 8, 3 + 4);
}

TEST_F(Slot, EachSymbolStartsItsModeWithItsTimer) {
    struct Case {
        int a, b, c;
        uint8_t symbol;
        uint32_t bits;
        int16_t frames;
        int rings;
    };
    // Each row gives reel positions, the symbol they line up, the flag bits, the timer's length
    // and the rings without the catch's 5. Symbol 3 also sets bit 0x1, and symbol 5 takes 50 rings
    // away, so its total is -45.
    const Case cases[] = {
        {0, 0, 0, 0, 0x100000u, 5940, 50},  {0, 3, 0, 1, 0x200000u, 1800, 15},
        {2, 3, 2, 2, 0x400000u, 4800, 30},  {0, 0, 1, 3, 0x800001u, 2700, 15},
        {9, 5, 8, 4, 0x1000000u, 3600, 50}, {4, 0, 0, 5, 0x2000000u, 3600, -50},
    };
    const TaskFunc timers[6] = {SlotBonusTimerExec<0>, SlotBonusTimerExec<1>, SlotBonusTimerExec<2>,
                                SlotBonusTimerExec<3>, SlotBonusTimerExec<4>, SlotBonusTimerExec<5>};
    Task* slot = Make(LoadSlotMachine, kPinballscoringAside, kTaskFlagTaskWork | kTaskFlagWork3);
    for (const Case& k : cases) {
        // Writing the whole word also removes the mode of the row before, which would otherwise
        // turn this win into one that pays nothing. The lamps, lane step and target bonus start
        // nonzero so that the symbols that reset them can be seen doing so.
        PinballState.flags = 0x600; // both jackpot lamps lit
        PinballState.laneStep = 3;
        PinballState.targetBonus = 2;
        // The slot is reused for all six rows. The old timer, show and payouts must go, or Find
        // and Paid would report the previous row.
        ClearLevel3({slot});
        // The result's first step and then 200 frames, against 30 after a spin that wins nothing.
        EXPECT_EQ(Spin(slot, k.a, k.b, k.c), 201) << int(k.symbol);
        EXPECT_EQ(SlotWinningSymbol(slot), k.symbol);
        // Masking with all mode bits and 0x1 shows more than that the right bit is set: no second
        // mode may start, and 0x1 may appear with symbol 3 alone.
        EXPECT_EQ(PinballState.flags & (k.bits | 0x3F00001u), k.bits) << int(k.symbol);
        Task* timer = Find(timers[k.symbol]);
        ASSERT_NE(timer, nullptr) << int(k.symbol);
        // The timer still holds its full length because only the slot's exec has run since it was
        // created.
        EXPECT_EQ(timer->work->userWord, k.frames);
        EXPECT_EQ(Paid(), 5 + k.rings) << int(k.symbol);
        EXPECT_NE(Find(SlotResultStart), nullptr) << "the show started at 150";
        if (k.symbol == 0) {
            EXPECT_EQ(PinballState.flags & 0x600u, 0u);
        }
        if (k.symbol == 2) {
            EXPECT_EQ(PinballState.laneStep, 0);
        }
        if (k.symbol == 4) {
            EXPECT_EQ(PinballState.targetBonus, 0);
        }
    }
}

// Positions 4, 0, 0 line up symbol 5. It is spun once against a foreign mode and once against its
// own, and then symbol 0 is spun against mode 5.
TEST_F(Slot, DuringABonusAWinPaysNothingExceptASecondSymbol5) {
    Task* slot = Make(LoadSlotMachine, kPinballscoringAside, kTaskFlagTaskWork | kTaskFlagWork3);
    PinballState.flags = 0x400000u; // symbol 2 mode
    EXPECT_EQ(Spin(slot, 4, 0, 0), 91) << "the short wait while a bonus runs";
    EXPECT_EQ(Paid(), 5);
    EXPECT_EQ(Find(SlotResultStart), nullptr);
    PinballState.flags = 0x2000000u; // symbol 5 mode only
    ClearLevel3({slot});
    Spin(slot, 4, 0, 0);
    // The catch's 5 and 100 for the second symbol 5. The mode bit stays, and 0x1800 is added; of
    // those two bits 0x1000 is the one that LoadFountainR's fountain waits for.
    EXPECT_EQ(Paid(), 105);
    EXPECT_EQ(PinballState.flags, 0x2001800u);
    PinballState.flags = 0x2000000u;
    ClearLevel3({slot});
    // The flags must come back exactly as they were: no bit for mode 0 is added and mode 5 is not
    // ended.
    Spin(slot, 0, 0, 0); // symbol 0 while mode 5 runs
    EXPECT_EQ(Paid(), 5);
    EXPECT_EQ(PinballState.flags, 0x2000000u);
}

// --- the target banks ---

TEST_F(PinballScoring, TargetsFallOnceAndAFullBankPaysBlinksAndStandsUp) {
    Task* bank = Make(LoadTargetBank, kPinballscoringAside);
    EXPECT_EQ(PinballState.flags, 0x4000038u);
    // Leaves just the three standing bits, so the completion bit checked below has to come from
    // the run and not from the loader.
    PinballState.flags = 0x38;
    for (int n = 0; n < 3; ++n) {
        Task* target = TargetBankTarget(bank, n);
        ASSERT_NE(target, nullptr);
        Touch(target, true);
        bank->exec(bank);
        Touch(target, false);
        // With the frame above this makes nine frames per target. The contact comes and goes, so
        // frames 2, 4, 6 and 8 each bring a fresh touch, and any that counted would show up as
        // extra rings in the total.
        for (int frame = 1; frame < 9; ++frame) {
            Touch(target, frame % 2 == 0); // a new touch while it falls does nothing
            bank->exec(bank);
        }
        EXPECT_FLOAT_EQ(TargetDropOffset(target), -8.0f) << n;
        EXPECT_NE(bank->work->flags & TargetDownBit(n), 0) << n;
        EXPECT_EQ(PinballState.flags & TargetStandBit(n), 0u) << n;
        // Frame 8 left the contact on. It has to go before the next target's turn, because running
        // the bank runs all three targets.
        Touch(target, false);
    }
    // One ring for each target and 15 for the full bank.
    EXPECT_EQ(Paid(), 3 + 15);
    // The timer still reads its full value, so the bank completed on the very last frame that was
    // run.
    EXPECT_EQ(TargetBankTimer(bank), kTargetBankBlinkFrames);
    EXPECT_EQ(PinballState.flags & PinballTargetDone, PinballTargetDone);
    EXPECT_EQ(PinballState.cameraPreset, 0x80);
    int blinks = 0;
    // The blink bit is on in half of these 80 frames. When they are over the bank has cleared its
    // own bits, set the three standing bits again and raised the targets to offset 0.
    for (int frame = 0; frame < 80; ++frame) {
        bank->exec(bank);
        blinks += (bank->work->flags & TargetBankBlink) != 0;
    }
    EXPECT_EQ(blinks, 40);
    EXPECT_EQ(bank->work->flags & 0x3F00, 0);
    EXPECT_EQ(PinballState.flags & 0x38u, 0x38u);
    EXPECT_FLOAT_EQ(TargetDropOffset(TargetBankTarget(bank, 2)), 0.0f);
}

// With both modes on, a full bank stands up again instead of completing. The first three falls
// only advance the cycle count and the camera, and the fourth pays.
TEST_F(PinballScoring, TheDoubleModeReplaysThreeTimesThenCompletes) {
    Task* bank = Make(LoadTargetBank, kPinballscoringAside);
    PinballState.flags = 0x1040038u; // slot symbol 4 and card hand 8
    PinballState.targetBonus = 1;
    auto dropAll = [&] {
        for (int n = 0; n < 3; ++n) {
            Task* target = TargetBankTarget(bank, n);
            // A target that is already down is passed over, so the helper works from any state of
            // the bank.
            if ((bank->work->flags & TargetDownBit(n)) != 0) continue;
            Touch(target, true);
            bank->exec(bank);
            Touch(target, false);
        }
        // Nine frames after the last touch let the third target reach the bottom and the bank
        // react. That is one frame more than in the test above, which is why the blink timer later
        // reads one below its start.
        for (int frame = 0; frame < 9; ++frame)
            bank->exec(bank);
    };
    const uint8_t views[] = {0x84, 0x85, 0x86};
    for (int cycle = 1; cycle <= 3; ++cycle) {
        dropAll();
        EXPECT_EQ(TargetBankCycles(bank), cycle);
        EXPECT_EQ(PinballState.cameraPreset, views[cycle - 1]);
        EXPECT_NE(PinballState.flags & 0x8000000u, 0u);
        EXPECT_EQ(TargetBankTimer(bank), 0) << "a replay is no completion";
    }
    // Drops the rings paid during the three replays, so that the sum below belongs to the
    // completing fall alone.
    ClearLevel3({bank});
    dropAll();
    EXPECT_EQ(TargetBankTimer(bank), kTargetBankBlinkFrames - 1) << "completed on the frame before";
    EXPECT_EQ(TargetBankCycles(bank), 0);
    EXPECT_EQ(PinballState.targetBonus, 2);
    // The bonus level goes from 1 to 2 first, and 2 x 30 gives the 60.
    EXPECT_EQ(Paid(), 60) << "no ring per target after a replay; bonus level x 30";
    // Completing clears 0x8000000, which the replays had set, and leaves 0x4000000 and 0x1800.
    EXPECT_EQ(PinballState.flags & 0xC001800u, 0x4001800u);
}

// --- the ramp lifts ---

TEST_F(PinballScoring, AFastBallRidesTheLiftAndAnotherRollsBack) {
    // The lift is made at its real place because the ball is put on the ramp and carried along
    // paths that have fixed positions on the table.
    Task* lift = Make(LoadRampLiftL, kRampLiftLeft);
    const PathRecord* ramp = GetPinballPath(PinballPath::kRampLeft);
    const PathRecord* back = GetPinballPath(PinballPath::kReturnLeft);
    EXPECT_NEAR(ramp->total, 78.0f, 1e-3f);
    EXPECT_NEAR(GetPinballPath(PinballPath::kRampRight)->total, 76.0f, 1e-3f);
    EXPECT_NEAR(back->total, 1243.0f, 0.05f);
    EXPECT_NEAR(GetPinballPath(PinballPath::kReturnRight)->total, 1285.0f, 0.05f);
    // Slow: up a little, then back down with the speed it has left.
    SetPlayerPosition(0, ramp->points[0].position.x, ramp->points[0].position.y, ramp->points[0].position.z);
    // The kick must come before the contact frame, as the lift goes by the speed the ball has
    // then. Speed 1 is far too little: losing 0.05 a frame it is used up after 20 frames, about
    // 9.5 up a ramp of 78.
    PinballKick(1.0f, 0);
    Run(lift, true);
    EXPECT_EQ(GetRampLiftMode(lift), RampLiftMode::kClimbing);
    int frames = 0;
    while (GetRampLiftMode(lift) == RampLiftMode::kClimbing && frames < 200) {
        Run(lift, false);
        ++frames;
    }
    EXPECT_EQ(GetRampLiftMode(lift), RampLiftMode::kWaiting);
    // After n frames the ball stands at n - 0.025 n (n + 1), which is 0 again at n = 39: 39 -
    // 0.025 x 39 x 40.
    EXPECT_NEAR(frames, 39, 1) << "1 - 0.05 n summed back to 0";
    // Fast: over the top, the flap opens, the long ride, the fall to the felt arms the right stopper.
    Run(lift, false); // the first contact ends
    // By the same sum a speed of 8 passes 78 on about the 11th frame, well inside the loop's limit
    // of 100.
    PinballKick(8.0f, 0);
    Run(lift, true);
    for (frames = 0; GetRampLiftMode(lift) == RampLiftMode::kClimbing && frames < 100; ++frames)
        Run(lift, false);
    EXPECT_EQ(GetRampLiftMode(lift), RampLiftMode::kTipping);
    EXPECT_EQ(PinballState.cameraPreset, 0x83);
    for (frames = 0; GetRampLiftMode(lift) == RampLiftMode::kTipping; ++frames)
        Run(lift, false);
    EXPECT_EQ(frames, 65);
    // The flap has turned a quarter, 0x4000 of 0x10000. It is closed again by the time the long
    // ride ends.
    EXPECT_EQ(RampLiftFlap(lift), -0x4000);
    EXPECT_EQ(PinballState.cameraPreset, 0x03);
    for (frames = 0; GetRampLiftMode(lift) == RampLiftMode::kRiding && frames < 400; ++frames)
        Run(lift, false);
    // The return path is 1243 long, and 1243 / 5 is 248.6, so at 5 a frame the ride takes 249
    // frames.
    EXPECT_EQ(frames, 249);
    EXPECT_EQ(RampLiftFlap(lift), 0);
    EXPECT_EQ(GetRampLiftMode(lift), RampLiftMode::kFalling);
    // Nothing moves the ball while just the lift is run, so the fall is played by setting it down
    // at 30, under the height of about 35 where falling ends.
    SetPlayerPosition(0, kRampLiftLeft.x, 30.0f, kRampLiftLeft.z);
    Run(lift, false);
    EXPECT_EQ(GetRampLiftMode(lift), RampLiftMode::kWaiting);
    EXPECT_EQ(PinballState.cameraPreset, 0x80);
    EXPECT_EQ(PinballState.flags & 0x4u, 0x4u);
}

TEST_F(PinballScoring, BothJackpotSensorsInTheSymbol0ModePayTheJackpot) {
    Task* left = Make(LoadRampLiftL, kRampLiftLeft);
    Task* right = Make(LoadRampLiftR, kRampLiftRight);
    // The sensors belong to the lifts and have contacts of their own, but they are read when the
    // lift's exec runs.
    Task* sensors[2] = {RampLiftSensor(left), RampLiftSensor(right)};
    ASSERT_NE(sensors[0], nullptr);
    ASSERT_NE(sensors[1], nullptr);
    // Each sensor stands in the fall from its return's end (the ball rides 4 below the path) to the
    // felt height where the falling mode ends.
    const PinballPath returns[2] = {PinballPath::kReturnLeft, PinballPath::kReturnRight};
    for (int side = 0; side < 2; ++side) {
        const PathRecord* back = GetPinballPath(returns[side]);
        const VECTOR& end = back->points[back->count - 1].position;
        const VECTOR& at = sensors[side]->work->position;
        EXPECT_FLOAT_EQ(at.x, end.x) << side;
        EXPECT_FLOAT_EQ(at.z, end.z) << side;
        EXPECT_LT(at.y, end.y - 4.0f) << side;
        EXPECT_GT(at.y, 35.0f) << side;
    }
    // The mode of slot symbol 0, without which the two sensors do not lead to the jackpot.
    PinballState.flags = 0x100000u;
    // Outside the falling mode a sensor does nothing.
    Touch(sensors[0], true);
    left->exec(left);
    EXPECT_EQ(Paid(), 0);
    // Set by hand to skip the climb and the long ride, which another test covers.
    left->work->mode = right->work->mode = static_cast<uint8_t>(RampLiftMode::kFalling);
    // A height of 100 is well over the point where falling ends, so the lift stays in that mode
    // while its sensor is tested.
    SetPlayerPosition(0, 0.0f, 100.0f, 0.0f);
    left->exec(left);
    EXPECT_EQ(Paid(), 20);
    // The left sensor lights its own lamp bit, 0x200, and leaves 0x400 dark.
    EXPECT_EQ(PinballState.flags & 0x600u, 0x200u);
    Touch(sensors[1], true);
    right->exec(right);
    // The sum runs on from the first sensor: its 20, the second sensor's 20 and the jackpot's 150.
    EXPECT_EQ(Paid(), 20 + 150 + 20);
    // Both lamp bits, 0x600, are gone once the jackpot is paid, so the pair must be lit again for
    // another, and 0x1800 is set.
    EXPECT_EQ(PinballState.flags & 0x1E00u, 0x1800u);
    EXPECT_EQ(PinballState.cameraPreset, 0x87);
    EXPECT_NE(right->work->flags & kRampLiftJackpotView, 0);
    for (int frame = 0; frame < kRampJackpotFrames; ++frame)
        right->exec(right);
    EXPECT_EQ(PinballState.cameraPreset, 0x80);
    EXPECT_EQ(right->work->flags & kRampLiftJackpotView, 0);
    // The right lift leaves 0x2 behind, where the left one's ride ended with 0x4.
    EXPECT_EQ(PinballState.flags & 0x2u, 0x2u);
}

// --- the slot-result show ---

TEST_F(PinballScoring, TheShowRevealsEveryPieceAndEndsAfter75Frames) {
    Task* show = StartSlotResult(5);
    ASSERT_NE(show, nullptr);
    int frame = 0, lastReveal = -1;
    uint8_t shown = 0;
    // The show is run by hand until its exec is neither of its two states. That change is how its
    // end is recognised, and the break at 100 frames stops a show that never ends.
    while (show->exec == SlotResultStart || show->exec == SlotResultExec) {
        show->exec(show);
        ++frame;
        // subMode counts the pieces shown so far, so the last frame on which it changes is the
        // frame of the last reveal.
        if (show->work->subMode != shown) {
            shown = show->work->subMode;
            lastReveal = frame;
        }
        if (frame > 100) break;
    }
    EXPECT_EQ(shown, 11);
    // The sparkles start on the frame after the countdown reads 70 (frame 6): the last piece 23 later.
    EXPECT_EQ(lastReveal, 6 + 2 * 10 + 3);
    EXPECT_EQ(frame, 76) << "75 counted frames, then it ends";
}

TEST_F(PinballScoring, TheShowEndsAtOnceOutsideTheFirstTable) {
    const int16_t act = GetGameState().act;
    // Only the act number is changed, the stage itself stays the first table's. It is put back at
    // the end because the game state is shared with the stage that is still up.
    GetGameState().act = 3;
    Task* show = StartSlotResult(0);
    show->exec(show);
    EXPECT_NE(show->exec, SlotResultExec);
    GetGameState().act = act;
}

// --- lanes, obstacles, lamps, fountains, rollers ---

TEST_F(PinballScoring, LaneLampsLightShiftAndPayWhenAllThreeAreLit) {
    Task* lanes = Make(LoadRolloverLanes, kPinballscoringAside);
    // A contact is one frame on and one frame off. Without the second frame the next hit on the
    // same lane would be the old contact going on.
    auto hit = [&](int lane) {
        Task* l = RolloverLane(lanes, lane);
        Touch(l, true);
        lanes->exec(lanes);
        Touch(l, false);
        lanes->exec(lanes);
    };
    hit(0);
    hit(0); // a lit lane stays lit and still pays
    EXPECT_EQ(lanes->work->flags & LaneLampsAll, LaneLamp0);
    EXPECT_EQ(Paid(), 2);
    // Both triggers new in one frame: only the left shift (lane 0's lamp to lane 2).
    PlayerPads[0].shoulderLevel1 = PlayerPads[0].shoulderLevel2 = 200;
    lanes->exec(lanes);
    EXPECT_EQ(lanes->work->flags & LaneLampsAll, LaneLamp2);
    // The triggers act when newly pressed, so they are let go for a frame before the other button
    // is tried.
    PlayerPads[0].shoulderLevel1 = PlayerPads[0].shoulderLevel2 = 0;
    lanes->exec(lanes);
    PlayerPads[0].pressed = 0x4; // button 0x4 shifts the other way: lane 2's lamp to lane 0
    lanes->exec(lanes);
    PlayerPads[0].pressed = 0;
    EXPECT_EQ(lanes->work->flags & LaneLampsAll, LaneLamp0);
    hit(1);
    // The mode is switched on when lanes 0 and 1 are already lit, so lane 2 alone completes the
    // set: 1 ring for the lane and 30 for all three.
    PinballState.flags = 0x800000u; // slot symbol 3 mode
    ClearLevel3();
    Task* l2 = RolloverLane(lanes, 2);
    Touch(l2, true);
    lanes->exec(lanes);
    EXPECT_EQ(RolloverBlink(lanes), kLaneBlinkFrames) << "paid on the frame all three light";
    EXPECT_EQ(Paid(), 1 + 30);
    EXPECT_EQ(PinballState.flags & 0x1800u, 0x1800u);
    Touch(l2, false);
    // The shift button is held through the whole blink. A shift would show as one or two lamps
    // lit, whereas a blink knows just all or none.
    PlayerPads[0].pressed = 0x4;
    int lit = 0;
    for (int frame = 0; frame < kLaneBlinkFrames; ++frame) {
        lanes->exec(lanes);
        lit += (lanes->work->flags & LaneLampsAll) == LaneLampsAll;
        EXPECT_TRUE((lanes->work->flags & LaneLampsAll) == 0 ||
                    (lanes->work->flags & LaneLampsAll) == LaneLampsAll)
            << "no shift while it blinks";
    }
    PlayerPads[0].pressed = 0;
    EXPECT_EQ(lit, 40);
    EXPECT_EQ(lanes->work->flags & LaneLampsAll, 0);
}

TEST_F(PinballScoring, TheObstacleSequenceCountsThroughObstaclesAndLanes) {
    Task* left = Make(LoadObstacleL, kPinballscoringAside);
    Task* right =
        Make(LoadObstacleR, {kPinballscoringAside.x + 60.0f, kPinballscoringAside.y, kPinballscoringAside.z});
    Task* lane =
        Make(LoadRightLane, {kPinballscoringAside.x, kPinballscoringAside.y, kPinballscoringAside.z + 60.0f});
    Task* lanes = Make(LoadRolloverLanes, {kPinballscoringAside.x + 60.0f, kPinballscoringAside.y,
                                           kPinballscoringAside.z + 60.0f});
    PinballState.flags = 0x400000u;
    PinballState.laneStep = 0;
    // Returns the rings of this one hit. The thing touched and the task run can differ: a rollover
    // lane is touched, but its parent runs it.
    auto hit = [&](Task* t, Task* runner) {
        ClearLevel3();
        Touch(t, true);
        runner->exec(runner);
        Touch(t, false);
        runner->exec(runner);
        return Paid();
    };
    struct Step {
        Task* target;
        Task* runner;
        int step, rings;
    };
    // An obstacle is worth 1 ring and the right lane 3. The lane does not start the sequence, so
    // the first row stays at step 0. The obstacle then adds 10 for step 1, the lane 20 for step 2
    // (3 + 20 = 23) and the other obstacle 40 for step 3. The third row hits an obstacle that is
    // already down, which gives its 1 ring and no step.
    const Step steps[] = {{lane, lane, 0, 3},
                          {left, left, 1, 11},
                          {left, left, 1, 1},
                          {lane, lane, 2, 23},
                          {right, right, 3, 41},
                          {RolloverLane(lanes, 0), lanes, 4, 83},
                          {RolloverLane(lanes, 0), lanes, 5, 84}};
    int n = 0;
    for (const Step& k : steps) {
        EXPECT_EQ(hit(k.target, k.runner), k.rings) << n;
        EXPECT_EQ(PinballState.laneStep, k.step) << n;
        ++n;
    }
    // Hit while sunk: one ring, the timer goes on.
    EXPECT_NE(PinballState.flags & ObstacleLeftSunk, 0u);
    // The hit below runs the obstacle twice, once with contact and once without, so the timer must
    // be exactly 2 lower. Had the hit started the sinking again, it would be back near its full
    // value.
    const int16_t timer = ObstacleSinkTimer(left);
    EXPECT_EQ(hit(left, left), 1);
    EXPECT_EQ(ObstacleSinkTimer(left), timer - 2);
    for (int frame = 0; frame < 17; ++frame)
        left->exec(left);
    EXPECT_FLOAT_EQ(ObstacleHeight(left), kObstacleBottom);
    // Runs until the sunk bit clears, and the limit is the full sinking time, so an obstacle that
    // never rises fails the next check instead of hanging. Nine more frames bring it up.
    for (int frame = 0; frame < kObstacleSinkFrames && (PinballState.flags & ObstacleLeftSunk) != 0; ++frame)
        left->exec(left);
    EXPECT_EQ(PinballState.flags & ObstacleLeftSunk, 0u);
    for (int frame = 0; frame < 9; ++frame)
        left->exec(left);
    EXPECT_FLOAT_EQ(ObstacleHeight(left), kObstacleTop);
}

TEST_F(PinballScoring, TheRightLanePaysMoreEveryFifthAndInTheHand6Mode) {
    Task* lane = Make(LoadRightLane, kPinballscoringAside);
    std::vector<int> paid;
    PinballState.flags = 0x10000u;
    PinballState.rightLaneCount = 0;
    for (int n = 0; n < 5; ++n) {
        ClearLevel3();
        Run(lane, true);
        Run(lane, false);
        paid.push_back(Paid());
    }
    // Pass n pays 3 and, in the hand's mode, 5n more. The fifth pass is worth 13 instead of 3, so
    // the list reads 8, 13, 18, 23, 38.
    EXPECT_EQ(paid, (std::vector<int>{3 + 5, 3 + 10, 3 + 15, 3 + 20, 13 + 25}));
}

TEST_F(PinballScoring, StatusLampsShowTheirBitsAndTheStopperLampsFor128Frames) {
    Task* lamps = Make(LoadStatusLamps, {0.0f, 0.0f, 0.0f});
    PinballState.flags = 0x40u;
    lamps->exec(lamps);
    EXPECT_TRUE(StatusLampLit(StatusLamp(lamps, 6)));
    EXPECT_FALSE(StatusLampLit(StatusLamp(lamps, 8)));
    EXPECT_TRUE(StatusLampLit(StatusLamp(lamps, 9)));
    EXPECT_FALSE(StatusLampLit(StatusLamp(lamps, 3)));
    // Bit 0x1 lights lamp 3 for a limited time. The loop goes on to 200 frames so that the count
    // of 128 also shows the lamp going out.
    PinballState.flags |= 0x1u;
    int lit = 0;
    for (int frame = 0; frame < 200; ++frame) {
        lamps->exec(lamps);
        lit += StatusLampLit(StatusLamp(lamps, 3));
    }
    EXPECT_EQ(lit, 128);
    // The always-lit lamp 0 pulses from 0x4000 to 0xC000 over and over.
    for (int frame = 0; frame < 300; ++frame) {
        lamps->exec(lamps);
        EXPECT_GE(StatusLampPhase(StatusLamp(lamps, 0)), 0x4000);
        EXPECT_LE(StatusLampPhase(StatusLamp(lamps, 0)), 0xC000);
    }
}

TEST_F(PinballScoring, AFountainSprays50SparksOnceItsBitIsSetAndTheBallIsDown) {
    Task* fountain = Make(LoadFountainR, kPinballscoringAside);
    PinballState.flags = 0x1000u;
    // The bit is set while the ball is in the air. The fountain must keep the bit and wait, and it
    // uses it up on the first frame with the ball on the ground, when all its sparks appear
    // together.
    PlayerTaskWorks[0]->flags &= ~kTaskWorkOnGround;
    fountain->exec(fountain);
    EXPECT_EQ(FountainSparkCount(fountain), 0) << "waits for the ball on the ground";
    PlayerTaskWorks[0]->flags |= kTaskWorkOnGround;
    fountain->exec(fountain);
    EXPECT_EQ(FountainSparkCount(fountain), kFountainSparks);
    EXPECT_EQ(PinballState.flags & 0x1000u, 0u);
    // The sparks are the fountain's children, so an empty child list means the last one has gone.
    for (int frame = 0; frame < 400 && fountain->child != nullptr; ++frame)
        fountain->exec(fountain);
    EXPECT_EQ(FountainSparkCount(fountain), 0) << "every spark ends below -10";
}

// The first table's rails and inner walls seen from above (x, z): the sides, the high end, the shooter
// lane's wall, the corner that turns a shot ball in, and the two guides onto the flippers.
struct Wall {
    float x0, z0, x1, z1;
};
// The low end at z = 160 has no wall here. The fifth entry is the slanting corner: both its ends,
// (89, -12) and (61, -40), satisfy x - z = 101.
constexpr Wall kTableWalls[] = {{-71.0f, -40.0f, -71.0f, 160.0f}, {89.0f, -40.0f, 89.0f, 160.0f},
                                {-71.0f, -40.0f, 89.0f, -40.0f},  {73.0f, -10.0f, 73.0f, 160.0f},
                                {89.0f, -12.0f, 61.0f, -40.0f},   {-71.0f, 95.0f, -28.0f, 128.0f},
                                {46.0f, 128.0f, 73.0f, 95.0f}};

// Distance from a point to a wall as a segment, not as an endless line. The point is projected
// onto the wall, and t is held to 0 to 1 so that a point beyond an end is measured to that end. A
// wall must have some length, as its square is the divisor. From (82, 105) to the shooter lane's
// wall at x = 73, t is 115 / 170 and the distance is 9.
float DistanceToWall(const Wall& w, float x, float z) {
    const float dx = w.x1 - w.x0, dz = w.z1 - w.z0;
    const float t = std::clamp(((x - w.x0) * dx + (z - w.z0) * dz) / (dx * dx + dz * dz), 0.0f, 1.0f);
    return std::hypot(x - (w.x0 + t * dx), z - (w.z0 + t * dz));
}

// The ring symbol's mode, started as the slot machine starts it, with its sixteen rings made on its first
// frame.
Task* StartRingMode() {
    // The length, 1800, is the one the slot gives symbol 1 and must be set before the first exec.
    // The timer stays in the task list, so it also runs when the whole stage is stepped.
    Task* timer = CreateTask(kTaskFlagTaskWork, 3, SlotBonusTimerExec<1>);
    EXPECT_NE(timer, nullptr);
    timer->work->userWord = 1800;
    timer->exec(timer);
    return timer;
}

// Counts children that are still in the ring's own state. A collected ring leaves that state and
// drops out of the count.
int RingsLeft(const Task* timer) {
    int n = 0;
    for (const Task* c = timer->child; c != nullptr; c = c->next)
        n += c->exec == ObjectRing ? 1 : 0;
    return n;
}

TEST_F(PinballScoring, TheRingModesRingsStandInsideTheRailsOverTheFelt) {
    const Task* timer = StartRingMode();
    // Without this check a mode that made no rings would pass, since the loop below would have
    // nothing to look at.
    ASSERT_EQ(RingsLeft(timer), 16);
    for (const Task* c = timer->child; c != nullptr; c = c->next) {
        const VECTOR& p = c->work->position;
        EXPECT_GT(p.x, -71.0f);
        EXPECT_LT(p.x, 89.0f);
        EXPECT_GT(p.z, -40.0f);
        EXPECT_LT(p.z, 160.0f);
        // The corner's wall lies on x - z = 101, and the table is on the smaller side. The box
        // limits above do not cover this triangle.
        EXPECT_LT(p.x - p.z, 101.0f) << "on the table's side of the corner: " << p.x << ", " << p.z;
        for (const Wall& w : kTableWalls)
            EXPECT_GE(DistanceToWall(w, p.x, p.z), 3.0f) << p.x << ", " << p.z;
        EXPECT_NEAR(p.y, PinballFeltHeight(p.z) + 5.55f, 1e-3f);
        // The height formula is checked against the stage's real ground: a ray straight down from
        // the ring must strike it at the same 5.55. The looser tolerance leaves room for the
        // difference between formula and mesh.
        LandRayQuery down{};
        down.length = 50.0f;
        down.origin = p;
        down.direction = {0.0f, -1.0f, 0.0f};
        ASSERT_EQ(RayCastLand(&down), 1) << p.x << ", " << p.z;
        EXPECT_NEAR(down.distance, 5.55f, 0.01f) << "the felt lies right below " << p.x << ", " << p.z;
    }
}

TEST_F(PinballScoring, ABallRolledDownTheShooterLaneCollectsTheRingModesRings) {
    const Task* timer = StartRingMode();
    ASSERT_EQ(RingsLeft(timer), 16);
    // Set down in the lane, it rolls onto the plunger, which throws it up the lane and round the top.
    SetPlayerPosition(0, 82.0f, PinballFeltHeight(105.0f), 105.0f);
    // Here the whole stage runs, with its movement and collision, instead of single objects with
    // contacts set by hand. The start at x = 82 lies between the lane's wall at 73 and the rail at
    // 89.
    stage_->StepLogicFrames(300);
    EXPECT_LE(RingsLeft(timer), 16 / 2)
        << PlayerTaskWorks[0]->position.x << ", " << PlayerTaskWorks[0]->position.z;
}

TEST_F(PinballScoring, TheLeftUpRollerPausesAtEveryQuarterTurn) {
    Task* roller = Make(LoadRollerUpL, kPinballscoringAside);
    std::vector<int> pauses;
    int32_t last = roller->work->angle.y;
    // Notes each frame on which the angle did not change. The first comparison is with the angle
    // the loader left.
    for (int frame = 0; frame < 400; ++frame) {
        roller->exec(roller);
        if (roller->work->angle.y == last) pauses.push_back(frame);
        last = roller->work->angle.y;
    }
    // 32 steps of 0x200 to the quarter, then 60 frames still.
    ASSERT_GE(pauses.size(), 120u);
    // Frames 0 to 31 turn, 32 to 91 stand still and 92 to 123 turn again, so the second pause
    // begins at 124, the 61st entry of the list.
    EXPECT_EQ(pauses.front(), 32);
    EXPECT_EQ(pauses[59], 91);
    EXPECT_EQ(pauses[60], 124);
}

// --- the second table's cards ---

TEST(PinballHands, EachHandRanksAndPays) {
    struct Case {
        uint8_t v[5];
        int rank;
    };
    // The cards are out of order on purpose, since a hand's rank must not depend on the order in
    // which they were won.
    const Case cases[] = {
        {{3, 1, 4, 0, 2}, 0},  // five distinct 0-4: 100
        {{7, 7, 2, 7, 7}, 1},  // four equal: 70
        {{5, 8, 5, 8, 5}, 2},  // full house: 50
        {{6, 2, 6, 0, 6}, 3},  // three alone: 30
        {{1, 3, 3, 8, 1}, 4},  // two pairs: 20
        {{0, 5, 6, 7, 5}, 5},  // a pair: 10
        {{0, 5, 6, 7, 8}, -1}, // nothing
    };
    for (const Case& k : cases) {
        const uint8_t(&v)[5] = k.v;
        // The rank is found in two steps: the bits name every pattern in the hand, and one rank is
        // chosen from them. The rank is also the index into the ring table, and -1 must not be
        // used as one.
        EXPECT_EQ(HandRank(HandBits(v)), k.rank)
            << int(v[0]) << int(v[1]) << int(v[2]) << int(v[3]) << int(v[4]);
    }
    EXPECT_EQ(kHandRings[0], 100);
    EXPECT_EQ(kHandRings[5], 10);
    // Five low cards alone (the flush) score nothing; only a straight among them does.
    EXPECT_EQ(HandRank(HandAllLow), -1);
    EXPECT_EQ(HandRank(HandAllHigh), -1);
    const uint8_t flush[5] = {0, 0, 1, 2, 3};
    EXPECT_EQ(HandBits(flush), HandAllLow | HandPair) << "low cards with a pair: only the pair pays";
}

class PinballCards : public PinballScoring {
  protected:
    // Replaces the base set-up instead of adding to it, because the second table needs act 3. The
    // base tear-down still runs and clears the pads.
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kLumbrioLevel, .act = 3, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kPinballscoringWait);
        ClearLevel3();
        PinballState.flags = 0;
        PinballState.cardCount = 0;
    }
    // The card's loader reads its deck slot from scale.x, so the scale must be written before the
    // first exec. Make has no place for that, hence this separate helper.
    static Task* MakeCard(float slot) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, LoadCard);
        t->work->position = kPinballscoringAside;
        t->work->scale = {slot, 0.0f, 0.0f};
        t->exec(t);
        return t;
    }
};

TEST_F(PinballCards, ADeckSlotOutside0To12IsRefusedAtLoad) {
    for (const float slot : {-1.0f, 13.0f, 200.0f}) {
        Task* card = MakeCard(slot);
        // The refused card is still there after its loader. It has FreeTask as its exec and so
        // removes itself on its next run, and it never got a collision record.
        EXPECT_EQ(card->exec, FreeTask) << slot << ": the card leaves";
        EXPECT_EQ(card->work->collision, nullptr) << slot;
    }
    Task* card = MakeCard(12.0f);
    EXPECT_EQ(GetCardMode(card), CardMode::kRising);
    // An accepted card writes its value into the deck at its own slot, which is what later draws
    // count.
    EXPECT_EQ(PinballDeck[12], CardValue(card));
}

TEST_F(PinballCards, AValueHeldFourTimesIsNeverDealt) {
    // The hand counts as five 0s even though cardCount is 0. Value 0 is therefore used up for
    // every slot, and the 300 draws make it very unlikely that a value still allowed would stay
    // unseen.
    for (uint8_t& c : PinballState.cards)
        c = 0; // as the act starts
    for (int n = 0; n < 300; ++n)
        EXPECT_NE(DrawCardValue(n % kDeckSlots), 0) << n;
    // Empties the deck so that just the cards set below count towards the limit.
    for (uint8_t& v : PinballDeck)
        v = kNoCard;
    const uint8_t hand[5] = {2, 2, 2, 3, 4};
    for (int i = 0; i < 5; ++i)
        PinballState.cards[i] = hand[i];
    // Three 2s in the hand and this one on the table make four, so hand and deck must be counted
    // together for the draw to refuse a fifth.
    PinballDeck[0] = 2;
    for (int n = 0; n < 300; ++n)
        EXPECT_NE(DrawCardValue(1), 2) << n;
}

TEST_F(PinballCards, AHitCardSpinsShrinksAndGoesIntoTheHand) {
    Task* card = MakeCard(3.0f);
    for (int frame = 0; frame < 120 && GetCardMode(card) == CardMode::kRising; ++frame)
        Run(card, false);
    ASSERT_EQ(GetCardMode(card), CardMode::kWaiting);
    // Read before the hit, because by the end of the loop the same task carries a new card.
    const uint8_t value = CardValue(card);
    Run(card, true);
    EXPECT_EQ(GetCardMode(card), CardMode::kSpinning);
    int frames = 0;
    while (PinballState.cardCount == 0 && frames < 400) {
        Run(card, false);
        ++frames;
    }
    // Scale 1 is used up by 50 steps of 0.02, and the card reaches the hand on the 51st, which
    // makes 171 frames in all.
    EXPECT_EQ(frames, 120 + 51) << "120 spinning, then 51 shrinking steps of 0.02";
    EXPECT_EQ(PinballState.cards[0], value);
    EXPECT_EQ(GetCardMode(card), CardMode::kRising) << "a new card rises";
    EXPECT_FLOAT_EQ(CardScale(card), 1.0f);
}

TEST_F(PinballCards, AHandStartsItsModeOnlyWhenNoneRuns) {
    const uint8_t straight[5] = {4, 3, 2, 1, 0};
    // Deals a hand, checks its rings and runs the result to its end. The rings are read right
    // after the evaluation, before the result task has run. Clearing does not remove a card bonus
    // timer, so a mode started by one deal goes on into the next.
    auto deal = [&](const uint8_t(&v)[5]) {
        for (int i = 0; i < 5; ++i)
            PinballState.cards[i] = v[i];
        ClearLevel3();
        HandEvaluate();
        EXPECT_EQ(Paid(), kHandRings[HandRank(HandBits(v))]);
        Task* result = Find(HandResultExec);
        EXPECT_NE(result, nullptr);
        for (int frame = 0; frame <= kHandResultFrames && result != nullptr && result->exec == HandResultExec;
             ++frame)
            result->exec(result);
    };
    PinballState.flags = 0x4000; // the gate open
    deal(straight);
    // The mask takes the four hand mode bits, 0x10000 to 0x80000, and the gate's 0x4000. The best
    // hand sets the top bit, whose timer is number 9.
    EXPECT_EQ(PinballState.flags & 0xF4000u, 0x80000u) << "rank 0: mode 0, the gate shut";
    Task* timer = Find(CardBonusTimerExec<9>);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->work->userWord, 3600);
    const uint8_t pair[5] = {0, 5, 6, 7, 5};
    deal(pair);
    EXPECT_EQ(PinballState.flags & 0xF4000u, 0x80000u) << "paid, but no mode and the gate untouched";
    // Ends the running mode by hand, so the same pair can be dealt again with no mode in the way.
    PinballState.flags = 0;
    deal(pair);
    EXPECT_EQ(PinballState.flags & 0xF4000u, 0x4000u) << "ranks 4 and 5 open the gate";
}

TEST_F(PinballCards, Path0EndsOnItsFirstFrameAtItsExit) {
    Task* path = Make(LoadTransport, kPinballscoringAside, kTaskFlagTaskWork | kTaskFlagWork3);
    // The sensor belongs to the transport and is read by the transport's exec. The first frame
    // takes the ball up, and the second already ends the ride and sets the ball down at the exit.
    Touch(TransportSensor(path, 0), true);
    path->exec(path);
    EXPECT_EQ(GetTransportMode(path), TransportMode::kRiding);
    Touch(TransportSensor(path, 0), false);
    path->exec(path);
    EXPECT_EQ(GetTransportMode(path), TransportMode::kIdle);
    const VECTOR& p = PlayerTaskWorks[0]->position;
    EXPECT_FLOAT_EQ(p.x, 605.0f);
    EXPECT_FLOAT_EQ(p.z, -70.0f);
    EXPECT_NE(Find(TransportExitExec), nullptr);
}

TEST_F(PinballCards, Path1CarriesTheCapturedVessipHomeAndShutsTheGate) {
    Task* path = Make(LoadTransport, kPinballscoringAside, kTaskFlagTaskWork | kTaskFlagWork3);
    EXPECT_NEAR(GetPinballPath(PinballPath::kTransport1)->total, 7708.0f, 0.5f);
    EXPECT_NEAR(GetPinballPath(PinballPath::kTransport2)->total, 7652.0f, 0.5f);
    EXPECT_NEAR(GetPinballPath(PinballPath::kTransport3)->total, 367.0f, 0.05f);
    PinballState.flags = 0x4000u | 0x2000u;
    // One short of a full set, so that this single ride brings the fifth capture and its 300
    // rings.
    PinballState.vessipCount = 4;
    PinballState.specialCards = 3;
    Touch(TransportSensor(path, 1), true);
    path->exec(path);
    Touch(TransportSensor(path, 1), false);
    int frames = 0;
    while (GetTransportMode(path) == TransportMode::kRiding && frames < 3000) {
        path->exec(path);
        ++frames;
    }
    // 7708 / 5 is 1541.6, and the part frame at the end counts as a whole one.
    EXPECT_EQ(frames, 1542) << "7708 at 5 a frame";
    EXPECT_EQ(PinballState.flags & 0x6000u, 0u);
    EXPECT_EQ(PinballState.specialCards, 0);
    EXPECT_EQ(PinballState.vessipCount, 1) << "the fifth capture paid and the count starts again";
    EXPECT_EQ(Paid(), 300);
}

TEST_F(PinballCards, TheLastSensorPaysItsRisingBonusInTheHand7Mode) {
    Task* path = Make(LoadTransport, kPinballscoringAside, kTaskFlagTaskWork | kTaskFlagWork3);
    PinballState.flags = 0x20000u;
    PinballState.pathBonus = 0;
    Task* sensor = TransportSensor(path, 3);
    // Unlike the touch sensors that start a ride, this one is run through its own exec. The bonus
    // rises before it pays, 10 rings per step: 10 on the first frame and 20 on the second.
    Run(sensor, true);
    Run(sensor, true); // every frame of the contact
    EXPECT_EQ(PinballState.pathBonus, 2);
    EXPECT_EQ(Paid(), 10 + 20);
}

TEST_F(PinballCards, TheToysReactToTheBall) {
    // The egg hatches, hops for 96 frames, then flies off 200 above its own height.
    SetPlayerPosition(0, kPinballscoringAside.x + 3.0f, kPinballscoringAside.y, kPinballscoringAside.z);
    Task* egg = Make(LoadMulloTama, kPinballscoringAside, kTaskFlagTaskWork | kTaskFlagWork3);
    Run(egg, true);
    EXPECT_EQ(GetMulloEggMode(egg), MulloEggMode::kHopping);
    int frames = 0;
    while (GetMulloEggMode(egg) == MulloEggMode::kHopping && frames < 200) {
        Run(egg, false);
        ++frames;
    }
    // The 96 hopping frames and the one on which the egg changes to flying.
    EXPECT_EQ(frames, 97);
    for (frames = 0; GetMulloEggMode(egg) == MulloEggMode::kFlying && frames < 2000; ++frames)
        Run(egg, false);
    EXPECT_EQ(GetMulloEggMode(egg), MulloEggMode::kGone);
    // The star ring: hit, it shrinks from 38 to 10 by 2 a frame and grows back to 40.
    Task* loop =
        Make(LoadStarLoop, {kPinballscoringAside.x + 100.0f, kPinballscoringAside.y, kPinballscoringAside.z});
    Run(loop, true);
    EXPECT_FLOAT_EQ(StarLoopRadius(loop), kLoopHitRadius);
    // From 38 down to 10 is 28, or 14 frames at 2 a frame. Back up to 40 is 30, or 15 frames.
    for (int frame = 0; frame < 14; ++frame)
        Run(loop, false);
    EXPECT_FLOAT_EQ(StarLoopRadius(loop), kLoopMinRadius);
    for (int frame = 0; frame < 15; ++frame)
        Run(loop, false);
    EXPECT_FLOAT_EQ(StarLoopRadius(loop), kLoopRadius);
    // The dice: 25-29 quick faces, then 20 slower ones (1, 2, 3 ... frames each), then it rests.
    Task* dice =
        Make(LoadDice, {kPinballscoringAside.x - 100.0f, kPinballscoringAside.y, kPinballscoringAside.z});
    Run(dice, true);
    Run(dice, false);
    // The 20 slow faces take 20 frames and their waits 1 + 2 + ... + 20 = 210, together 230. With
    // 24 to 28 quick faces left after the first, the roll lasts 254 to 258 frames, and the upper
    // limit allows one more.
    for (frames = 0; DiceRolling(dice) && frames < 1000; ++frames)
        Run(dice, false);
    // One frame per slow face plus its wait of 1 to 20: 230; the first quick face ran before the loop.
    EXPECT_GE(frames, 25 - 1 + 230);
    EXPECT_LE(frames, 29 - 1 + 230 + 1);
}

TEST_F(PinballCards, TheGateStopsExactlyAtItsTwoHeights) {
    // The gate must reach the same two heights from any of these starts. The comparison is exact,
    // so it has to stop on the height itself and not a step before or past it.
    for (const float start : {-243.0f, -300.0f, -331.0f}) {
        Task* gate = Make(LoadGate, {kPinballscoringAside.x, start, kPinballscoringAside.z});
        EXPECT_EQ(PinballState.flags & 0x4000u, 0u) << "the loader shuts it";
        PinballState.flags |= 0x4000u;
        for (int frame = 0; frame < 40; ++frame)
            gate->exec(gate);
        EXPECT_FLOAT_EQ(gate->work->position.y, kGateDown) << start;
        PinballState.flags &= ~0x4000u;
        for (int frame = 0; frame < 40; ++frame)
            gate->exec(gate);
        EXPECT_FLOAT_EQ(gate->work->position.y, kGateUp) << start;
        // Each round leaves no gate behind, as all gates would follow the same flag bit.
        FreeTask(gate);
    }
}

TEST_F(PinballCards, NeonsStepTheirStatesAndEggsWalkTheirLoops) {
    // Made by hand because the loader takes its parameters from scale, which Make does not set.
    Task* neon = CreateTask(kTaskFlagTaskWork, 3, LoadLampNeon);
    neon->work->scale = {1.0f, 1.0f, 0.0f}; // parameter 2 = 1: kind 5; parameter 3 = 0
    neon->exec(neon);
    EXPECT_EQ(NeonKind(neon), 5);
    // Three states of two frames each, taken in turn. The list begins in the middle of a pair, so
    // the first 0 appears once.
    std::vector<int> states;
    for (int frame = 0; frame < 8; ++frame) {
        neon->exec(neon);
        states.push_back(NeonState(neon));
    }
    EXPECT_EQ(states, (std::vector<int>{0, 1, 1, 2, 2, 0, 0, 1})) << "a new state every second frame";
    Task* egg = Make(LoadLowerEgg, kPinballscoringAside);
    EXPECT_NEAR(GetPinballPath(PinballPath::kEggLower)->total, 1114.0f, 0.05f);
    EXPECT_NEAR(GetPinballPath(PinballPath::kEggUpper)->total, 1844.0f, 0.05f);
    // The egg moves 1 a frame along a closed path of 1114, so this many frames bring it exactly
    // round and the next one reads 1.
    for (int frame = 0; frame < 1114; ++frame)
        egg->exec(egg);
    EXPECT_FLOAT_EQ(EggDistance(egg), 0.0f) << "back at the start after 1114 frames";
    egg->exec(egg);
    EXPECT_FLOAT_EQ(EggDistance(egg), 1.0f);
    // The card strips share one tick that wraps at 4096.
    Task* strips = Make(LoadCardStrips, kPinballscoringAside);
    EXPECT_EQ(CardStripTick(), 0);
    // The tick reaches 4096 and becomes 0 on the 4096th frame. The one after it shows that it goes
    // on counting.
    for (int frame = 0; frame < 4097; ++frame)
        strips->exec(strips);
    EXPECT_EQ(CardStripTick(), 1);
    // The three neon panels trade places every 6 frames; the wall's panels blink, then stay on model 2.
    Task* panels = Make(LoadNeonPanels, kPinballscoringAside);
    for (int frame = 0; frame < 6; ++frame)
        panels->exec(panels);
    EXPECT_EQ(NeonPanelAt(panels, 0), 1);
    EXPECT_EQ(NeonPanelAt(panels, 1), 2);
    EXPECT_EQ(NeonPanelAt(panels, 2), 0);
    Task* wall = Make(LoadNeonWall, kPinballscoringAside, kTaskFlagTaskWork | kTaskFlagWork3);
    std::vector<int> shown;
    // The frames noted lie mostly on either side of a change: model 1 gives way to 0 between 9 and
    // 10, and the steady model 2 begins at 99.
    for (int frame = 0; frame < 120; ++frame) {
        wall->exec(wall);
        if (frame == 9 || frame == 10 || frame == 24 || frame == 98 || frame == 99 || frame == 119)
            shown.push_back(NeonWallModel(wall, 0));
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1, 0, 2, 2}));
    Task* seeds = Make(LoadSeedOrnament, kPinballscoringAside);
    for (int frame = 0; frame < 31 * 22; ++frame)
        seeds->exec(seeds);
    EXPECT_EQ(OrnamentFrame(seeds), 0) << "22 frames of 31 each, then round again";
}

// --- the falling coins ---

TEST(FallingCoins, OnlyAFastLandingBouncesAndItScalesTheSpeedNotThePlace) {
    struct Case {
        float vy;
        bool bounces;
    };
    // The step slows and pulls the coin before it lands: -3.9 becomes -3.972, which is still too
    // slow to bounce, and -6 becomes -6.03, which bounces. The coin starts 0.5 over its floor, so
    // all three reach it in one step.
    for (const Case& k : {Case{-3.0f, false}, Case{-3.9f, false}, Case{-6.0f, true}}) {
        FallingCoin c{};
        c.position = {30.0f, 0.5f, 40.0f};
        c.velocity = {1.0f, k.vy, 0.0f};
        c.floor = 0.0f;
        c.life = kCoinLife;
        c.size = 1.0f;
        ASSERT_TRUE(StepFallingCoin(&c));
        EXPECT_EQ(c.bounces != 0, k.bounces) << k.vy;
        if (k.bounces) {
            EXPECT_GT(c.velocity.y, 0.0f);
            // The horizontal speed loses a fifth of the fall against it; the coin stays where it landed.
            const float v = k.vy * 0.98f - 0.15f;
            // For the fall of -6.03 this is 0.98 - 0.2 x 6.03 = -0.226, so the coin even turns
            // back. It then moves with this new speed, from 30 to 29.774.
            EXPECT_NEAR(c.velocity.x, 0.98f * (1.0f + 0.2f * v / 0.98f), 1e-4f);
            EXPECT_NEAR(c.position.x, 30.0f + c.velocity.x, 1e-4f);
        } else {
            EXPECT_LT(c.position.y, 0.0f) << "it falls through its floor";
        }
    }
}

TEST(FallingCoins, EveryCoinGoesAfter181Frames) {
    FallingCoin c{};
    c.velocity = {0.0f, 0.0f, 0.0f};
    // Far enough down not to be reached: with this drag and pull the fall approaches 7.5 a frame,
    // and 181 frames come to just under 1000.
    c.floor = -1000.0f;
    c.life = kCoinLife;
    int frames = 0;
    while (StepFallingCoin(&c))
        ++frames;
    // The last step returns false and is not counted by the loop, hence the added 1.
    EXPECT_EQ(frames + 1, 181);
    EXPECT_EQ(c.bounces, 0) << "a ring that never reached its floor";
}

} // namespace
