// The automatic-control command handler the characters share.
#pragma once

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Carries out the extension work's automatic-control command for this frame.
void KipoApplyAutoControl(TaskWork* work, MotionWork* motion, PlayerWork* player);
