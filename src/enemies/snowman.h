// "E SMAN": the snowman of level 8. It stands near its home, sweeps its head to look for a player, walks
// toward one it sees and blows a freezing breath whose shots force a player they reach into the frozen
// action (38). Its first hit squashes it and breaks it in two: the upper body tips back and bursts while
// the lower snowball drops, jumps once and then rolls after the player leaving snow puffs; a second hit
// destroys the snowball. Random values come from the game generator, never the clock.
#pragma once
#include <cstdint>

struct Task;

// Every mode starts at sub-mode 0 (the first step of each sub-mode enum below).
enum : uint8_t { kSnowSubModeStart = 0 };
// Modes of the burst above the first form: waiting for it to tip back, then counting down to the blast.
enum : uint8_t { kTopBurstWaiting = 0, kTopBurstCounting = 1 };
// Sub-modes of the blow (turning to the target, puffing up, holding, blowing, resting), of the drop from
// the snowman (waiting, tipping back, hopping off, in the air, landing) and of the snowball's roll.
enum SnowmanBlowSub : uint8_t {
    kSnowmanBlowStart = 0,
    kSnowmanBlowTurn = 1,
    kSnowmanBlowPuff = 2,
    kSnowmanBlowHold = 3,
    kSnowmanBlowBlowing = 4,
    kSnowmanBlowRest = 5,
};
enum SnowballDropSub : uint8_t {
    kSnowballDropStart = 0,
    kSnowballDropWait = 1,
    kSnowballDropTip = 2,
    kSnowballDropHop = 3,
    kSnowballDropAir = 4,
    kSnowballDropLanding = 5,
};
enum SnowballRollSub : uint8_t { kSnowballRollStart = 0, kSnowballRollCharge = 1, kSnowballRollWatch = 2 };

// The object-list loader; installs the first form's exec and display.
void SnowmanLoad(Task* task);
// The two forms' execs and displays.
void SnowmanExec(Task* task);
void SnowballExec(Task* task);
void SnowmanDisplay(Task* task);
void SnowballDisplay(Task* task);
// Does nothing: the snowman owns nothing the task's own release does not free.
void SnowmanDestructor(Task* task);
// The upper body's burst (a child of the second form) and the freeze shot (a level-6 task).
void SnowmanTopBurstExec(Task* task);
void FreezeShotExec(Task* task);

// First-form modes.
enum : uint8_t {
    kSnowmanIdleMode = 0,
    kSnowmanHopMode = 1,
    kSnowmanChaseMode = 2,
    kSnowmanWanderMode = 3,
    kSnowmanTurnBackMode = 4,
    kSnowmanSquashMode = 5,
    kSnowmanBlowMode = 6,
    kSnowmanBreakMode = 255,
};
// Second-form modes (255 breaks it up).
enum : uint8_t {
    kSnowballStartMode = 0,
    kSnowballDropMode = 1,
    kSnowballSquashMode = 2,
    kSnowballRollMode = 4,
    kSnowballBreakMode = 255,
};
// Task flags.
enum : uint16_t {
    SnowmanSeen = 0x100,
    SnowmanReturning = 0x200,
    SnowmanAtHome = 0x400,
    SnowmanTopGone = 0x1000,
};
// The head tilt at which the upper body has tipped back.
inline constexpr int32_t kSnowmanTippedBack = 0xC000;
