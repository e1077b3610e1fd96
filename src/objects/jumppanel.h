// The jump panels as the player core asks about them.
#pragma once

#include <cstdint>

struct TaskWork;

// 1 when the player stands on a live jump panel, -1 on panel number 0, else 0.
int32_t CheckJumpPanelHit(TaskWork* work);

struct MotionWork;
struct PlayerWork;

// Marks the panel under the player used and arms the next one.
void ActivateNextJumpPanel(TaskWork* work);
// Aims the player's jump at the armed panel; the frames left.
int32_t JumpPanelAimPlayer(TaskWork* work, MotionWork* motion, PlayerWork* player);
// 1 when the player index is 0 and the touched partner is a jump panel.
int32_t IsOnJumpPanel(TaskWork* work);
