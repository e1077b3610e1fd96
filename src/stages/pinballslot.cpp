/*
 * Runs the slot as a per-frame state machine kept in the task's work. A ball contact raises all
 * the stage flags at once; Hold then clears them in order, and the reels stop only on symbol
 * boundaries. Once no reel spins, Result arms and counts down a timer, and at zero Release kicks
 * the ball out and may start a bonus mode. Reel angles, spin flags and step counters live in the
 * third work record, so the loader refuses a task without one.
 */
#include "stages/pinballslot.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/pinball.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbrio.h"
#include "stages/lumbrioshared.h"
#include "stages/lumbriotimers.h"
#include "stages/pinballcontact.h"
#include "stages/pinballslotresult.h"
#include "task.h"

// Symbol 4 sits once on each reel, at positions 11, 7 and 12.
const uint8_t SlotReelSymbols[3][kSlotReelPositions] = {
    {0, 1, 3, 1, 2, 3, 5, 0, 3, 2, 3, 4, 0, 1, 2, 5},
    {0, 5, 3, 5, 1, 2, 1, 4, 5, 3, 5, 1, 2, 1, 5, 3},
    {0, 5, 1, 3, 2, 1, 3, 2, 5, 3, 1, 0, 4, 2, 1, 3},
};

namespace {

constexpr uint16_t kCollisionKind = 4;
// The five "Roll" flags together, 0x100 through 0x1000; Catch raises them all and each later stage
// clears its own.
constexpr uint16_t kStartFlags = 0x1F00;
constexpr uint32_t kStopButton = 0x4;
// Four steps of 1024 make one symbol of 4096 units, so a full turn of 16 symbols takes 64 frames.
constexpr int32_t kReelStep = 1024, kSymbolAngle = 4096, kStepsPerSymbol = 4;
constexpr int32_t kAngleMask = 0xFFFF;
constexpr int32_t kHoldAction = 13, kReleaseAction = 45;
constexpr float kHoldDrop = 10.0f;
constexpr int32_t kCatchRings = 5;
constexpr uint8_t kHoldView = 0x81, kTableView = 0x80;
// kShowAt is a value of the countdown, not a delay: from 200 it is reached after 50 counts, which
// leaves 150 frames for the 75-frame show.
constexpr uint16_t kLoseFrames = 30, kWinFrames = 200, kWinFramesInBonus = 90, kShowAt = 150;
constexpr int32_t kWinSound = 255, kBigWinSound = 256, kBigSymbol = 5;
constexpr int32_t kReleaseAngle = 0xF800;
constexpr int32_t kBlinkBit = 0x8;
constexpr uint32_t kAnyBonus = 0x3F00000u;  // symbols 0-5 running
constexpr uint32_t kBonus0to4 = 0x1F00000u; // symbols 0-4 running
constexpr uint32_t kBonus5 = 0x2000000u;
constexpr uint32_t kFountains = 0x1800u;
constexpr uint32_t kJackpots = 0x200u | 0x400u;
constexpr int32_t kSecondBigWinRings = 100;
constexpr int32_t kTimerLevel = 3;
constexpr int32_t kSortedFlags = 4;
constexpr float kReelSpacing = 6.0f;

const CollisionShape kSlotSphere{0,    ShapeSphere, 0x70, 0,    0,        {0.0f, 0.0f, 0.0f},
                                 5.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

// The modes the six symbols start: the table bits, the timer, its length, the rings.
struct SymbolMode {
    uint32_t flags;
    TaskFunc timer;
    int16_t frames;
    int32_t rings;
};
// Symbol 3 raises bit 0 along with its own mode bit. Symbol 5 has no rings here because StartMode
// drains rings for it instead.
const SymbolMode kModes[6] = {
    {0x100000u, SlotBonusTimerExec<0>, 5940, 50},  {0x200000u, SlotBonusTimerExec<1>, 1800, 15},
    {0x400000u, SlotBonusTimerExec<2>, 4800, 30},  {0x800001u, SlotBonusTimerExec<3>, 2700, 15},
    {0x1000000u, SlotBonusTimerExec<4>, 3600, 50}, {0x2000000u, SlotBonusTimerExec<5>, 3600, 0},
};
constexpr int32_t kSymbol5Drain = 50;

// Machine work: reel angles in the third record's first block (words 0-2), spin flags (3-5), the reel-3
// boundary count (6); step counters in the second block (0-2). Winning line in userByte, symbol in
// subMode, the result timer in userWord.
int32_t& Angle(Task* t, int32_t r) {
    return t->work3->block[0].words[r].i;
}
int32_t& Spin(Task* t, int32_t r) {
    return t->work3->block[0].words[3 + r].i;
}
int32_t& Boundaries(Task* t) {
    return t->work3->block[0].words[6].i;
}
int32_t& Steps(Task* t, int32_t r) {
    return t->work3->block[1].words[r].i;
}

int32_t Position(int32_t angle) {
    return (angle / kSymbolAngle) % kSlotReelPositions;
}
// The double remainder wraps neighbours on both sides: position 16 reads 0, and -1 reads 15, where
// a single C++ remainder would stay -1 and index before the array.
uint8_t At(int32_t reel, int32_t position) {
    return SlotReelSymbols[reel][((position % kSlotReelPositions) + kSlotReelPositions) % kSlotReelPositions];
}

bool NewPress() {
    return (PlayerPads[0].pressed & kStopButton) != 0;
}

// Stops the reel once it sits on a whole symbol.
void StopOnSymbol(Task* t, int32_t r) {
    // Steps counts the frames a reel has turned, so a multiple of 4 means a whole symbol as long
    // as the angle started on one. The counter's wrap at 256 is itself a multiple of 4 and keeps
    // that true.
    if (Spin(t, r) != 0 && Steps(t, r) % kStepsPerSymbol == 0) Spin(t, r) = 0;
}

// The reels first move on the next frame, when SlotExec goes to Hold. Line and symbol are reset
// here because the last result stays readable until a new catch.
void Catch(Task* t) {
    TaskWork* w = t->work;
    w->flags |= kStartFlags;
    for (int32_t r = 0; r < 3; ++r)
        Spin(t, r) = 1;
    w->userByte = kSlotNoLine;
    w->subMode = kSlotNoLine;
    PinballState.cameraPreset = kHoldView;
    ForcePlayerAction(0, kHoldAction);
    SetPlayerPosition(0, w->position.x, w->position.y - kHoldDrop, w->position.z);
    StartRingPayout(kCatchRings);
}

void StartMode(int32_t symbol) {
    const SymbolMode& m = kModes[symbol];
    PinballState.flags |= m.flags;
    // These resets make the new mode start from nothing: no jackpot sensor counted as hit, no lane
    // progress, no target bonus level.
    if (symbol == 0) PinballState.flags &= ~kJackpots;
    if (symbol == 2) PinballState.laneStep = 0;
    if (symbol == 4) PinballState.targetBonus = 0;
    if (Task* timer = CreateTask(kTaskFlagTaskWork, kTimerLevel, m.timer)) timer->work->userWord = m.frames;
    if (m.rings > 0) StartRingPayout(m.rings);
    if (symbol == kBigSymbol) StartRingDrain(kSymbol5Drain);
}

void Release(Task* t) {
    TaskWork* w = t->work;
    ForcePlayerAction(0, kReleaseAction);
    // Two separate draws fix which random number feeds which part of the kick; swapping them
    // changes the shot for the same generator state.
    const float r1 = StageRandomUnit();
    const float r2 = StageRandomUnit();
    PinballKick3({2.0f + 0.5f * r1, 0.5f, 0.6f + 0.2f * r2}, kReleaseAngle);
    PinballState.cameraPreset = kTableView;
    w->flags &= static_cast<uint16_t>(~SlotHolding);
    // The ball is already freed by this point, whatever the result. A win starts no mode while one
    // of symbols 0-4 runs. While only symbol 5 runs, another symbol 5 gives the fountains and 100
    // rings, and other symbols give nothing.
    if (w->subMode == kSlotNoLine || (PinballState.flags & kBonus0to4) != 0) return;
    if ((PinballState.flags & kBonus5) == 0) {
        StartMode(w->subMode);
    } else if (w->subMode == kBigSymbol) {
        PinballState.flags |= kFountains;
        StartRingPayout(kSecondBigWinRings);
    }
}

void Result(Task* t) {
    TaskWork* w = t->work;
    const bool bonus = (PinballState.flags & kAnyBonus) != 0;
    // The first call after the reels stop only sets the timer and plays a win's sound; counting
    // begins on the next frame. A losing spin therefore holds the ball for 30 more frames.
    if ((w->flags & SlotResultPending) != 0) {
        w->flags &= static_cast<uint16_t>(~SlotResultPending);
        if (w->userByte == kSlotNoLine) {
            w->userWord = static_cast<int16_t>(kLoseFrames);
        } else {
            w->userWord = static_cast<int16_t>(bonus ? kWinFramesInBonus : kWinFrames);
            PlaySE(w->subMode == kBigSymbol && !bonus ? kBigWinSound : kWinSound, t, 0, 0);
        }
        return;
    }
    // The count cannot run below zero, because Release clears SlotHolding at 0 and SlotExec then
    // stops calling Hold.
    const auto left = static_cast<uint16_t>(static_cast<uint16_t>(w->userWord) - 1);
    w->userWord = static_cast<int16_t>(left);
    if (left == kShowAt && !bonus && w->userByte != kSlotNoLine) StartSlotResult(w->subMode);
    if (left == 0) Release(t);
}

void Reel3(Task* t) {
    TaskWork* w = t->work;
    if (Spin(t, 2) == 0 || Steps(t, 2) % kStepsPerSymbol != 0) return;
    // Reel 3 is tested at up to three symbol boundaries: a line stops it at once, otherwise the
    // third test (before == 2) does. The reels keep the same phase, so reel 2 has already stopped,
    // in the same frame, when the first test reads its position.
    const int32_t before = Boundaries(t)++;
    uint8_t symbol = kSlotNoLine;
    const uint8_t line =
        EvaluateSlotLines(Position(Angle(t, 0)), Position(Angle(t, 1)), Position(Angle(t, 2)), &symbol);
    if (line != kSlotNoLine) {
        w->userByte = line;
        w->subMode = symbol;
        Spin(t, 2) = 0;
    } else if (before == 2) {
        Spin(t, 2) = 0;
    }
}

void Hold(Task* t) {
    TaskWork* w = t->work;
    // One stage is handled per frame, in flag order. The first press only ends the wait, the
    // second lets reel 1 stop, and the third lets reel 2 stop and reel 3 begin its tests.
    if ((w->flags & SlotWaitFirstPress) != 0) {
        if (NewPress()) {
            w->flags &= static_cast<uint16_t>(~SlotWaitFirstPress);
            Boundaries(t) = 0;
        }
    } else if ((w->flags & SlotReel1Stops) != 0) {
        if (NewPress()) w->flags &= static_cast<uint16_t>(~SlotReel1Stops);
    } else if ((w->flags & SlotReels12Stop) != 0) {
        StopOnSymbol(t, 0);
        if (NewPress()) w->flags &= static_cast<uint16_t>(~SlotReels12Stop);
    } else if (Spin(t, 0) != 0 || Spin(t, 1) != 0 || Spin(t, 2) != 0) {
        StopOnSymbol(t, 0);
        StopOnSymbol(t, 1);
        Reel3(t);
    } else {
        Result(t);
    }
    // Turning comes after the stop checks, so a reel stopped this frame keeps its whole-symbol
    // angle.
    for (int32_t r = 0; r < 3; ++r) {
        if (Spin(t, r) == 0) continue;
        Angle(t, r) = (Angle(t, r) + kReelStep) & kAngleMask;
        Steps(t, r) = (Steps(t, r) + 1) & 0xFF;
    }
}

void SlotDisplay(Task* t) {
    if (DrawsSkipped() || t->work3 == nullptr) return;
    const TaskWork* w = t->work;
    const PinballArt& art = GetPinballArt();
    PushLumbrioTableMatrix(w);
    // Bit 3 of the countdown lights the winning line's lamps for 8 frames and darkens them for 8.
    // The test against 5 also keeps kSlotNoLine (100) from indexing the lamps.
    if ((static_cast<uint16_t>(w->userWord) & kBlinkBit) != 0 && w->userByte < 5)
        for (MODEL* lamp : art.lineLamps[w->userByte])
            DrawModelSortedClip(lamp, kSortedFlags, 1.0f);
    for (int32_t r = 0; r < 3; ++r) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, float(r - 1) * kReelSpacing, 0.0f, 0.0f);
        hxRotateX(nullptr, Angle(t, r));
        DrawModelSortedClip(art.reels[r], kSortedFlags, 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void SlotExec(Task* t) {
    TaskWork* w = t->work;
    // Contact is polled while the ball is held too, not just when a catch is possible.
    const bool contact = PinballNewContact(w);
    if ((w->flags & SlotHolding) == 0) {
        if (contact) Catch(t);
    } else {
        Hold(t);
    }
    SlotDisplay(t);
    if (w->collision != nullptr) RegisterCollision(w);
}

} // namespace

uint8_t EvaluateSlotLines(int32_t a, int32_t b, int32_t c, uint8_t* symbol) {
    const uint8_t lines[5][3] = {
        {At(0, a + 1), At(1, b + 1), At(2, c + 1)}, {At(0, a), At(1, b), At(2, c)},
        {At(0, a - 1), At(1, b - 1), At(2, c - 1)}, {At(0, a + 1), At(1, b), At(2, c - 1)},
        {At(2, c + 1), At(1, b), At(0, a - 1)},
    };
    for (uint8_t line = 0; line < 5; ++line) {
        if (lines[line][0] == lines[line][1] && lines[line][1] == lines[line][2]) {
            // Written only on a win, so a caller must preset its variable, as Reel3 does.
            if (symbol != nullptr) *symbol = lines[line][0];
            return line;
        }
    }
    return kSlotNoLine;
}

void LoadSlotMachine(Task* task) {
    if (task->work3 == nullptr) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    w->flags &= static_cast<uint16_t>(~(kStartFlags | kPinballContactLatch));
    w->userByte = kSlotNoLine;
    w->subMode = kSlotNoLine;
    w->userWord = 0;
    for (int32_t r = 0; r < 3; ++r) {
        // Angle and step count start at zero together, which gives the alignment StopOnSymbol
        // relies on.
        Angle(task, r) = 0;
        Spin(task, r) = 0;
        Steps(task, r) = 0;
    }
    Boundaries(task) = 0;
    CreateCollision(task, &kSlotSphere, 1, kCollisionKind);
    task->exec = SlotExec;
    task->display = SlotDisplay;
}

int32_t SlotReelAngle(const Task* slot, int32_t reel) {
    return slot->work3->block[0].words[reel].i;
}
bool SlotReelSpinning(const Task* slot, int32_t reel) {
    return slot->work3->block[0].words[3 + reel].i != 0;
}
uint8_t SlotWinningLine(const Task* slot) {
    return slot->work->userByte;
}
uint8_t SlotWinningSymbol(const Task* slot) {
    return slot->work->subMode;
}
int32_t SlotResultTimer(const Task* slot) {
    return static_cast<uint16_t>(slot->work->userWord);
}
// The step counters are left alone, so pass multiples of 4096; with any other angle a reel would
// stop between symbols.
void SetSlotReelAngles(Task* slot, int32_t a, int32_t b, int32_t c) {
    Angle(slot, 0) = a & kAngleMask;
    Angle(slot, 1) = b & kAngleMask;
    Angle(slot, 2) = c & kAngleMask;
}
