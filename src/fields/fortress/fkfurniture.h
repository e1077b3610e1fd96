// The fortress outside's animated furniture: the palm base where Brudo digs up a switch, the pool's water
// and door (drained by event flag 269), the folding bed that switch 1 knocks down, the rocking seat, the
// slot machine, the washing machine and the gun sight that rises when player 1 comes near. Each draws
// its model at its position with the level's texture list and registers its collision.
//
// Determinism: game thread only; the washer's wobble and steam draw from the game generator
// (host::rand), never the clock.
#pragma once
#include <cstdint>

struct Task;

// "O PALMBASE": solid through a flat land piece; once, when player 1 is character 3 digging out, a
// toggle switch numbered 36 appears 2 above it.
void FKPalmBaseExec(Task* task);
// "O POOLWATER": full (mode 1) until event flag 269 drains it (mode 2), except in the mission mode with
// character 7; the water's textures step through 14 frames, 4 frames each.
enum : uint8_t { FKPoolFull = 1, FKPoolDrained = 2 };
void FKPoolWaterExec(Task* task);
// "O POOL DOOR": stands open by 20 along its own z for character 3 once flag 269 is set.
void FKPoolDoorExec(Task* task);
// "O GRAUVIKBED": upright (mode 1) until switch 1 is on, then falls (mode 3) and lies (mode 2).
enum : uint8_t { FKBedUpright = 1, FKBedLying = 2, FKBedFalling = 3 };
void FKFoldingBedExec(Task* task);
// "O MOVESEAT": a touch on its back rocks it three times (192 frames, mode 2).
enum : uint8_t { FKSeatStill = 1, FKSeatRocking = 2 };
void FKRockingSeatExec(Task* task);
// "O SLOT": param 0 the frames before the first pull; then pull, spin, settle, lever back and spring,
// over and over.
enum : uint8_t {
    FKSlotWait = 1,
    FKSlotPull = 2,
    FKSlotSpin = 3,
    FKSlotSettle = 4,
    FKSlotLeverBack = 5,
    FKSlotSpring = 6,
};
void FKSlotMachineExec(Task* task);
// The slot machine's reel angle (16-bit).
int32_t FKSlotReelAngle(const Task* slot);
// "O WASHER": running; a touch slows it down to a stop, the next touch starts it again.
enum : uint8_t { FKWasherRunning = 0, FKWasherSlowing = 1, FKWasherStopped = 2 };
void FKWasherExec(Task* task);
int32_t FKWasherState(const Task* washer);
// "O GUNSIGHT": stowed until player 1 comes within 40, then raised; struck while up it swings; it lowers
// when player 1 goes farther than 50 or after 800 frames up.
enum : uint8_t { FKSightUp = 4, FKSightStowed = 5, FKSightMoving = 6 };
void FKGunSightExec(Task* task);
// The sight's swing angle in degrees.
float FKGunSightSwing(const Task* sight);
