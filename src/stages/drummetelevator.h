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
    kActElevatorSetUp = 0,
    kActElevatorWaitPlayer = 1,
    kActElevatorOpening = 2,
    kActElevatorWaitRider = 3,
    kActElevatorClosing = 4,
    kActElevatorRising = 5,
    kActElevatorDescending = 6,
    kActElevatorWaitSwitch = 7,
    kActElevatorResting = 8,
};
inline constexpr float kActElevatorStep = 0.6f;
inline constexpr float kActElevatorDoorOpen = 0.06f, kActElevatorDoorClosed = 1.0f;
inline constexpr float kActElevatorTopAct0 = 154.0f, kActElevatorBottomAct0 = -239.0f;
inline constexpr float kActElevatorBottomAct2 = -2.0f, kActElevatorSceneChangeY = -1858.0f;
// Level 10, entrance 0, act 2.
inline constexpr int32_t kActElevatorSceneCode = 0xA02;
inline constexpr int32_t kActElevatorSwitch = 2;

// The object list's routine and exec, and the display.
void ActElevatorInit(Task* task);
void ActElevatorExec(Task* task);
void ActElevatorDisplay(Task* task);
