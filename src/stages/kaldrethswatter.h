// Level 5's rocket swatter "O HATAKI": an arm on a hinge that idles, sputters its two rockets, swings
// over by rocket thrust against its weight (first parameter "ROCKET POWER", third "HATAKI WEIGHT"), hurts
// with its paddle only between 150 and 180 degrees, rests 51 frames and swings back at "BACK ROT SPEED"
// (second parameter). It cycles for as long as it exists. No random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

enum : uint8_t {
    kSwatterIdle = 0,
    kSwatterIgnition = 1,
    kSwatterSwing = 2,
    kSwatterRest = 3,
    kSwatterReturn = 4
};
enum : uint8_t { SwatterRocketsFiring = 5, SwatterRocketsOff = 6 };
// The swing angle (16-bit units) past which the paddle hurts, and the top of the swing.
inline constexpr float kSwatterHurtFrom = 27306.7f;
inline constexpr float kSwatterTop = 32768.0f;

// TaskWork use: mode, subMode the rockets' state, userByte the ignition phase, userWord the frame
// counter, user0.f the swing angle r, user1.f the angular speed w, scale the three parameters; collision
// shape 0 the paddle, 1 the hinge.
void RocketSwatterExec(Task* task);
void DrawRocketSwatter(Task* task);
// Two fire puffs from the nozzles, turned with the arm, blowing along the direction turned likewise.
void FireSwatterRockets(TaskWork* work, const VECTOR* direction, float size);
