// The acceleration models of the board and of the slide course: instead of the running model's stick
// drive, the board keeps moving by gravity, the stick leans it (the lean is kept in the MotionWork's
// drive for the lean animations) and carving turns sideways speed into forward speed; the slide course
// pulls along the world's -x and steers within a narrow cone of its direction. Each writes `accel` in the
// player's frame and, like the running models, does nothing while control is off (the two air models run
// the automatic air model then). Deterministic: no random numbers, no clock.
#pragma once

#include <cstdint>

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Torvo's slide-course actions.
void PlayerAccelSlideCourse(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Riding the board on the ground; full drag applies above the forward speed dragThreshold.
void PlayerAccelBoard(TaskWork* work, MotionWork* motion, PlayerWork* player, float dragThreshold);
// Braking and crashing on the board.
void PlayerAccelBoardBrake(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Board jumps and falls.
void PlayerAccelBoardAir(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Trick jumps.
void PlayerAccelBoardTrick(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The lean gain of the board at forward speed s (288 to 640) and the carving keep factor (0.6 to 0.9).
int32_t BoardLeanGain(float s);
float BoardCarveKeep(float s);
