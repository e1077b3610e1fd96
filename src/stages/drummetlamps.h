// Level 10's light fittings and signs: the glowing animated panel "O Texture", the fittings "O Light1" and
// "O Light2" (solid), the standing lamp "O Stand Light" with its tilted head (solid), the lamps with a
// turning glare "O Pin Lamp" and "O Side Lamp", and the sign "O Egg Kanban" whose light panel flickers at
// random. Game thread only; the sign's tosses come from the game's generator.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The sign's phase runs 0..0x3FFF in steps of 1092.
inline constexpr int32_t kSignPhaseTop = 0x3FFF, kSignPhaseStep = 1092;
enum : uint8_t { SignDimming = 0, SignBrightening = 1 };
// The glare's turn each frame (once round in 64 frames).
inline constexpr int32_t kLampGlareTurn = 0x400;

void DrummetAnimPanelExec(Task* task);
void DrummetLight1Exec(Task* task);
void DrummetLight2Exec(Task* task);
void DrummetStandLightExec(Task* task);
void DrummetPinLampExec(Task* task);
void DrummetSideLampExec(Task* task);
void DrummetEggSignExec(Task* task);

// The standing lamp's head tilt from parameter 1 in degrees.
int32_t StandLightTilt(float degrees);
// A lamp's uniform scale from parameter 1 (below 0.1 it is 1).
float LampScale(float parameter);
// One toss of the sign: the direction, the hold and the phase of its work move as the coin says.
void TossEggSign(TaskWork* w, uint8_t coin);
// The sign's phase and whether it has its own panel copy.
int32_t GetEggSignPhase(const Task* task);
bool EggSignHasCopy(const Task* task);
