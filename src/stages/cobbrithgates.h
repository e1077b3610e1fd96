// Level 12's moving barriers: the elevator "O ELEVATOR" (its place from a per-act row: in acts 0 and 2
// it carries the player down and opens its door at the bottom, in act 1 it stands shut; an act without a
// row has no elevator), the one-way gate "O GATE1" that opens only for a player coming from its open
// side, and the switch shutter "O GATE SW" that rises once its switch is on. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The elevator's modes.
enum : uint8_t {
    ElevatorInit = 0,
    ElevatorOpen = 1, // at the bottom, the doorway free
    ElevatorTop = 2,  // waiting for a player on the car
    ElevatorDown = 3, // descending
    ElevatorDoor = 4, // the door opening
    ElevatorShut = 5, // act 1: shut for good
};
inline constexpr float kElevatorStep = 0.6f, kElevatorDoorStep = 0.02f;

// The elevator's row of an act: the start and the bottom height; false for an act without a row.
struct ElevatorRow {
    VECTOR start;
    float bottomY;
};
bool GetElevatorRow(int32_t act, ElevatorRow* out);

void ShipElevatorExec(Task* task);
void ShipElevatorInit(Task* task);
void ShipElevatorDisplay(Task* task);
void ShipElevatorDescend(Task* task);
void ShipElevatorOpenDoor(Task* task);

// The one-way gate's modes.
enum : uint8_t { Gate1Shut = 1, Gate1Opening = 2, Gate1Open = 3, Gate1Closing = 4 };
inline constexpr float kGate1Opening = 35.0f;
void Gate1Init(Task* task);
void Gate1Exec(Task* task);

// The switch shutter's modes.
enum : uint8_t { GateSwShut = 0, GateSwRising = 1, GateSwOpen = 2 };
void GateSwInit(Task* task);
void GateSwExec(Task* task);
