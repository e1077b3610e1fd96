// Level 10's hall gate "O Hall Gate": five moving parts that follow the nodes of one motion and carry the
// player as moving land. A floor switch rides on the fourth part; when it (switch 1) is pressed a voice
// and a sound play and the gate opens to the end of its motion, after which it stays open for the act.
// Game thread only; nothing random.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t { HallGateClosed = 0, HallGateOpening = 1, HallGateOpen = 2 };
inline constexpr int32_t kHallGateParts = 5;
inline constexpr int32_t kHallGateSwitch = 1;
inline constexpr int32_t kHallGateSwitchPart = 4;
inline constexpr float kHallGateSwitchRise = 6.85f;

void HallGateInit(Task* task);
void HallGateExec(Task* task);
void HallGateDisplay(Task* task);
void HallGatePartExec(Task* task);
void HallGateSwitchPartExec(Task* task);
void HallGateSwitchExec(Task* task);
// The gate's motion frame.
float GetHallGateFrame(const Task* gate);
