// The fortress outside's egg lift, which takes the player down into the fortress (level 32, act 1,
// entrance 8), and the deck gate beside it. Both obey command bytes in the event flags: 44 the lift's,
// 43 the gate's; each applies a command other than 0 once and writes 0 back.
//
// Determinism: game thread only; reads the story flags and player 1.
#pragma once
#include <cstdint>

struct Task;

// The lift's modes.
enum : uint8_t {
    FKLiftHovering = 0,
    FKLiftResting = 1,
    FKLiftSinking = 2,
    FKLiftRising = 3,
    FKLiftWaiting = 4,
    FKLiftFetching = 5,
    FKLiftBringingUp = 6,
    FKLiftRidingDown = 7,
    FKLiftFinished = 255,
};
// The gate's modes.
enum : uint8_t { FKGateSetup = 0, FKGateClosed = 1, FKGateOpening = 2, FKGateClosing = 3, FKGateOpen = 4 };

// "O EGGLIFT": the loader (collision, land object, display, exec) and the exec and display.
void FKEggLiftLoader(Task* task);
void FKEggLiftExec(Task* task);
void FKEggLiftDisplay(Task* task);
// The lift's level (0 bottom .. 0.99 top) and whether its collision is registered this frame.
float FKEggLiftLevel(const Task* lift);
bool FKEggLiftCollides(const Task* lift);

// "O A GATE": loader and exec. The opening of a gate (0 closed .. 19.99 open).
void FKGateExec(Task* task);
float FKGateOpeningOf(const Task* gate);
