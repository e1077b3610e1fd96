// Level 10's act elevator "O Elevator1": a cage lift with two sliding door leaves whose place, route and
// behaviour are fixed per act. Act 0 waits for switch 2, comes down to -239 and takes a rider back up to
// 154; act 1 waits for a rider and goes down for good (the change to act 2 takes over at -1858); act 2
// arrives with the player on board, control cut, and stops at -2. Stepping off while the doors close
// opens them again. Game thread only; nothing random.
#pragma once
#include <cstdint>

struct Task;

// The lift's modes; the next mode is kept in subMode.
enum : uint8_t {
    ElevatorSetUp = 0,
    ElevatorWaitPlayer = 1,
    ElevatorOpening = 2,
    ElevatorWaitRider = 3,
    ElevatorClosing = 4,
    ElevatorRising = 5,
    ElevatorDescending = 6,
    ElevatorWaitSwitch = 7,
    ElevatorResting = 8,
};
inline constexpr float kElevatorStep = 0.6f;
inline constexpr float kElevatorDoorOpen = 0.06f, kElevatorDoorClosed = 1.0f;
inline constexpr float kElevatorTopAct0 = 154.0f, kElevatorBottomAct0 = -239.0f;
inline constexpr float kElevatorBottomAct2 = -2.0f, kElevatorSceneChangeY = -1858.0f;
// Level 10, entrance 0, act 2.
inline constexpr int32_t kElevatorSceneCode = 0xA02;
inline constexpr int32_t kElevatorSwitch = 2;

// The object list's routine and exec, and the display.
void ActElevatorInit(Task* task);
void ActElevatorExec(Task* task);
void ActElevatorDisplay(Task* task);
