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
    kShipElevatorInit = 0,
    kShipElevatorOpen = 1, // at the bottom, the doorway free
    kShipElevatorTop = 2,  // waiting for a player on the car
    kShipElevatorDown = 3, // descending
    kShipElevatorDoor = 4, // the door opening
    kShipElevatorShut = 5, // act 1: shut for good
};
inline constexpr float kShipElevatorStep = 0.6f, kShipElevatorDoorStep = 0.02f;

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
enum : uint8_t { kGate1Shut = 1, kGate1Opening = 2, kGate1Open = 3, kGate1Closing = 4 };
inline constexpr float kGate1FullOpening = 35.0f;
void Gate1Init(Task* task);
void Gate1Exec(Task* task);

// The switch shutter's modes.
enum : uint8_t { kGateSwShut = 0, kGateSwRising = 1, kGateSwOpen = 2 };
void GateSwInit(Task* task);
void GateSwExec(Task* task);
