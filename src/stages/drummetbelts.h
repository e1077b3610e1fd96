// Level 10's moving machinery: the conveyor belt "O CONV_BELT" (its top carries riders along its length
// and its surface texture scrolls with its speed), the animated stopper across a belt "O CONV_STOP", the
// spinning tubes "O SPIN_TUBES", "O SPIN_TUBEM" and "O SPIN_TUBEB" (player 1 is rolled round the tube's
// axis), the swinging hammer "O HAMMER", the revolving door "O ROTDOOR" and the rising and falling spiked
// roller "O MOVA_THORN". Game thread only; nothing random.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The belt: speed in angle x (a step of the scroll, may be negative), its length scale in scale z.
inline constexpr float kBeltMinScale = 0.5f, kBeltMaxScale = 2.0f;
inline constexpr float kBeltUnitSpeed = 0.07905139774f;
// The hammer's cooldown between two pushes and its arm length.
inline constexpr int32_t kHammerCooldown = 30;
inline constexpr float kHammerArm = 150.89459f;
// The revolving door's full opening (a quarter turn).
inline constexpr int32_t kRotDoorOpen = 0x4000;
// The turn a spinning tube rolls player 1 by each frame.
inline constexpr int32_t kSpinTubeTurn = 512;

void ConvBeltExec(Task* task);
void ConvStopExec(Task* task);
void SpinTubeSExec(Task* task);
void SpinTubeMExec(Task* task);
void SpinTubeBExec(Task* task);
void DrummetHammerExec(Task* task);
void RotDoorExec(Task* task);
void ThornExec(Task* task);

// A belt's length scale clamped to 0.5..2 (anything not a number is 1).
float ClampBeltScale(float scale);
// A belt's carry along its own z in units a frame.
float BeltVelocity(int32_t speed, float scale);
// The belt surface's 16 x 4 texture coordinates moved along v by the scroll offset.
void ScrollBeltUVs(const MESHSET_UV* source, int32_t scroll, MESHSET_UV* out);
// A running belt's scroll offset (0-255); 0 for any other task.
int32_t GetBeltScroll(const Task* task);
// The push a hammer's head gives at its swing phase with its swing speed (along its own z).
float HammerPushSpeed(int32_t phase, int32_t swingSpeed);
// A running revolving door's opening (0..0x4000); 0 for any other task.
int32_t GetRotDoorOpening(const Task* task);
// The position p turned by `turn` about the axis of a tube placed at `at` with the angles, less p.
VECTOR SpinTubeDisplacement(const VECTOR& at, const ANGLE3& angles, const VECTOR& p, int32_t turn);
