// Level 10's smaller fixtures: the updraft fan "O Fun" (it floats player 1 above it), the platform "O
// Ukishima" swinging along a sine path and carrying its riders, the ducts "O Hakidashi" and "O Suikomi",
// the three fittings that turn to watch the nearest player ("0 BLUE LIGHT", "0 LIGHT CAMERA", "O
// PURS_CAMERA"), the step block "O SETSTEP" and the scalable container "O CONTAINER". Game thread only;
// nothing random.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

// A watching fitting's pitch limit and its turn each frame.
inline constexpr int32_t kWatchPitchLimit = 6144, kWatchTurn = 200;
inline constexpr float kContainerMinScale = 1.0f, kContainerMaxScale = 15.0f;

void UpdraftFanExec(Task* task);
// The large lamp and its three glares.
void LargeLampExec(Task* task);
void UkishimaExec(Task* task);
void HakidashiExec(Task* task);
void SuikomiExec(Task* task);
void BlueLightExec(Task* task);
void LightCameraExec(Task* task);
void PursuitCameraExec(Task* task);
void SetStepExec(Task* task);
void DrummetContainerExec(Task* task);

// The fan's lift at a height above the fan's y (0 from 30 above, none below -3: returns 0).
float UpdraftLift(float above);
// The container's scale from parameter 1 (its tenth, clamped to 1..15).
float DrummetContainerScale(float parameter);
// The yaw and pitch targets (16-bit units) of a fitting at `from` watching the point `to`.
ANGLE3 WatchTargets(const VECTOR& from, const VECTOR& to);
// One frame of a fitting's turn toward the targets: its yaw (user0) by at most 200, its pitch (user1) to
// the target when within 200, else by 200.
void WatchAim(TaskWork* w, const ANGLE3& targets);
