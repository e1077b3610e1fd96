// The fortress outside's moving platforms that stay in the level: the egg seat rolling between its two
// stops, the turning mast and the egg capsule through which the player arrives from below. The moving
// ones are dynamic land objects, solid while player 1 is near, whose third work record holds their
// movement of the frame so that a rider is carried.
//
// Determinism: game thread only; reads player 1 and the entrance number.
#pragma once
#include <cstdint>

struct Task;

// "O EGGSEAT": ignores its placement and stands at (0, 98, 0) or (-80, 98, 0); player 1 on it for 31
// frames starts a roll to the other stop. Modes: 3 waiting, 1 rolling to -80, 2 rolling to 0.
enum : uint8_t { FKSeatToWest = 1, FKSeatToEast = 2, FKSeatWaiting = 3 };
void FKEggSeatExec(Task* task);
// "O MAST": turns 128 a frame for its whole life.
void FKMastExec(Task* task);
// "O EGGCAP": an arrival through entrance 1 launches player 1 upward with the capsule's shape off for
// 11 frames.
enum : uint8_t { FKCapShapeBack = 2, FKCapStill = 3, FKCapLaunching = 4 };
void FKEggCapExec(Task* task);
