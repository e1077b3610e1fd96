// Level 6's deck devices: the act-change trigger ("NEXT ACT"), the wind wall that screens player 0 from
// the deck wind ("W_WALL"), a homing target ("HOMING"), air vents that the cloud waves swing ("O_VENT"),
// deck markings coloured by character ("O_DECAL"), signal lamps that fade in below the clouds
// ("O_SIGNAL"), an engine hum ("SND_ENG") and act 2's tilt lever ("O LEVER"), whose handle keeps its tilt
// in Level6SavedTiltX/Z while it is away. Game thread only; nothing random.
#pragma once
#include <cstdint>

struct Task;

// Modes of the wind wall.
enum WindWallMode : uint8_t { kWindWallSetUp = 0, kWindWallStanding = 1 };

inline constexpr int32_t kVorraspDecalLast = 17;
// The lever's tilt: the target angle of a push and its turn per frame.
inline constexpr int32_t kLeverTilt = 0xE38, kLeverStep = 0xB6;
// The lever handle's modes.
enum : uint8_t { kLeverSetUp = 0, kLeverIdle = 1, kLeverTurning = 2 };
enum : uint8_t { NextActSetUp = 0, NextActWaiting = 1, NextActDone = 2 };

void NextActExec(Task* task);
void WindWallExec(Task* task);
void HomingExec(Task* task);
void VorraspVentExec(Task* task);
void DrawVent(Task* task);
void DecalExec(Task* task);
void DrawDecal(Task* task);
// The decal number of a placed parameter 3: truncated and clamped to 0..17.
int32_t DecalNumber(float parameter);
void SignalExec(Task* task);
void DrawSignal(Task* task);
void EngineSoundExec(Task* task);
void LeverBaseExec(Task* task);
void LeverBaseDestroy(Task* task);
void LeverHandleExec(Task* task);
void LeverHandleDestroy(Task* task);
void DrawLeverPart(Task* task);
// The handle's new tilt targets for player 0 at the angle a seen from it and the push on it: on the z
// sides the x tilt follows the push along z and z levels; on the x sides the z tilt follows the push along
// x and x levels; no push keeps the current angle.
void LeverTargets(int32_t a, float pushX, float pushZ, int32_t angleX, int32_t angleZ, int32_t* targetX,
                  int32_t* targetZ);
