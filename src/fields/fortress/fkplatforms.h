// The fortress outside's moving platforms that stay in the level: the side lift sliding between its two
// landings, the egg seat rolling between its two stops, the turning mast and the egg capsule through
// which the player arrives from below. The moving
// ones are dynamic land objects, solid while player 1 is near, whose third work record holds their
// movement of the frame so that a rider is carried.
//
// Determinism: game thread only; reads player 1 and the entrance number.
#pragma once
#include <cstdint>

struct Task;

// "O SIDELIFT": param 0 the speed (0 counts as 1); params 1 and 2 the upper landing's offset up and
// forward in the lift's frame ((0, 100, 0) when both are 0). Player 1 on it for 6 frames rides it to the
// other landing; player 1 at a landing calls it there. Modes: 0 waiting, 5 rising, 6 sinking, 7 and 8
// reaching the top and the bottom, 2 arrived (6 frames), 1 waiting for player 1 to step off.
enum : uint8_t {
    FKSideLiftWaiting = 0,
    FKSideLiftWaitLeave = 1,
    FKSideLiftArrived = 2,
    FKSideLiftRising = 5,
    FKSideLiftSinking = 6,
    FKSideLiftAtTop = 7,
    FKSideLiftAtBottom = 8,
};
void FKSideLiftLoader(Task* task);
void FKSideLiftExec(Task* task);
void FKSideLiftDisplay(Task* task);

// "O EGGSEAT": ignores its placement and stands at (0, 98, 0) or (-80, 98, 0); player 1 on it for 31
// frames starts a roll to the other stop. Modes: 3 waiting, 1 rolling to -80, 2 rolling to 0.
enum : uint8_t { FKSeatToWest = 1, FKSeatToEast = 2, FKSeatWaiting = 3 };
void FKEggSeatExec(Task* task);
// "O MAST": turns 128 a frame for its whole life.
void FKMastExec(Task* task);
// "O EGGCAP": an arrival through entrance 1 launches player 1 upward with the capsule's shape off for
// 11 frames.
enum : uint8_t { FKCapSetUp = 0, FKCapShapeBack = 2, FKCapStill = 3, FKCapLaunching = 4 };
void FKEggCapExec(Task* task);
