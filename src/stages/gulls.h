// "O KAMOME" and "O KAMOMEL": seagulls circling over level 1's shore. The first is drawn with a flying
// motion, the second is a body and two wings whose beat is computed. Both fly after a flight point that
// chases random targets around the gull's home (the circling-bird routines) and speed up near player 0.
// Random values come from the game generator.
#pragma once
#include <cstdint>

struct Task;

// The gulls' modes.
enum : uint8_t {
    GullSetUp = 0,
    GullFlying = 3,
};

// Loader and exec in one (TaskWork, MotionWork and the fourth record): position the home, scale y the
// circle's extra radius. The motion frame is kept in scale x.
void GullExec(Task* task);
void FlapGullExec(Task* task);
void DrawGull(Task* task);
void DrawFlapGull(Task* task);
// One frame of flight: the motion runs by the flap, the flap settles, and the gull moves toward the
// flight point and turns toward it (at most 182 a frame).
void SteerGull(Task* task);

// The flap's floor and the speed's bounds.
inline constexpr float kGullFlapFloor = 0.5f;
inline constexpr float kGullSpeedMin = 0.09f, kGullSpeedMax = 0.3f;
inline constexpr int32_t kGullTurnStep = 182;
