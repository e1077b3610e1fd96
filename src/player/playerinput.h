// The questions the characters' action machines and the movement models ask about one player's input:
// the stick as a world heading and strength, jump pressed or held, the stick against the heading, the
// side of a touched object, targets near the player. Every test honours the control-off flag, so a
// player under automatic control or held by an object ignores the pad.
#pragma once

#include <cstdint>

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Jump button of the pad words.
inline constexpr uint32_t kPadJumpButton = 0x4;

// 1 when the player has stick input this frame (angle and magnitude written where not null), else 0.
// Under automatic control: 1 when a command runs, with nothing written.
int32_t GetPlayerAnalog(TaskWork* work, int32_t* angle, float* magnitude);
// 1 when the stick points more than 135 degrees away from the heading, or when an automatic stop ends.
int32_t CheckPlayerReverseInput(TaskWork* work);
// 0 no jump; 1 jump pressed this frame; 2 pressed while standing on a live jump panel.
int32_t CheckPlayerJumpInput(TaskWork* work);
// 1 while jump is held and the hold is younger than jumpHoldFrames (the count rises on every call).
int32_t CheckPlayerJumpHold(TaskWork* work, PlayerWork* player);
// Direction class of the touched object: 1 behind, 2, 3, 4 ahead; relative to the heading or the stick
// (0 without stick input).
int32_t GetHitDirClass(TaskWork* work);
int32_t GetStickHitDirClass(TaskWork* work);
// 1 when the player's target candidate list is not empty.
int32_t HasPlayerTargets(int32_t player);
// Turns the player toward its nearest target, or runs PlayerRunControl when there is none.
void PlayerRunControlToTarget(TaskWork* work, MotionWork* motion, PlayerWork* player);
