// "O CATAPULT", level 3's slingshot: two grips slide back and forth in its slot; player 1 stepping into
// the slot is gripped, pulled to the centre line, then aims with the swinging launch arm (the camera
// adjust 5 meanwhile) and fires off in the aimed direction with button 0x2 or 0x4, the camera adjust in
// force before aiming restored. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The modes.
enum : uint8_t {
    kCatapultSetup = 0,
    kCatapultIdle = 1,
    kCatapultNear = 2,
    kCatapultPulling = 3,
    kCatapultAiming = 4,
    kCatapultLaunching = 5,
};
// The camera adjust selected while aiming.
inline constexpr int32_t kCatapultAimAdjust = 5;

// Loader and exec (range-out distance squared 372100); DrawCatapult its display.
void CatapultExec(Task* task);
void DrawCatapult(Task* task);

// The steps: the idle grips sliding, whether player 1 is in the slot box, the grips closing on player 1,
// the arm's aim, and the pull of player 1 to the centre line.
void ToggleCatapultGrips(TaskWork* work);
int32_t IsPlayerInCatapult(TaskWork* work);
void GripCatapultPlayer(TaskWork* work);
void AimCatapultArm(TaskWork* work);
void CentreCatapultPlayer(TaskWork* work);

// The arm's y angle and the two grips' x positions in the catapult's frame.
int32_t GetCatapultArmAngle(const Task* task);
float GetCatapultGrip(const Task* task, int32_t n);
