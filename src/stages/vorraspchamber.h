// Level 6's container chamber "O CHAMBR" (act 2): a storage room below the hull floor lined with nine
// wall hatches. When the hull tips so that the gravity points straight at a wall, the hatches on it open
// their doors and spill cargo that slides and bounces on the room's two floor levels, smokes, pushes the
// player along the gravity and blows up once far from its hatch. For character 3 one hatch holds a
// special item instead and spills nothing. Game thread only; the choices draw on the game's generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr float kChamberRangeSq = 9060100.0f, kCargoRangeSq = 4040100.0f;
inline constexpr int32_t kChamberHatches = 9, kCargoKinds = 9;
// The floors (relative to the chamber): -198 over -850 < x < -550 and -454 < z < 362, -100 over
// 0 < x < 850.
inline constexpr float kChamberLowFloor = -198.0f, kChamberHighFloor = -100.0f;

// Hatch modes and its byte's bits.
enum : uint8_t { kHatchSetUp = 0, kHatchClosed = 1, kHatchOpen = 2, kHatchClosing = 3 };
inline constexpr uint8_t kHatchSpecial = 0x1, kHatchCargoNear = 0x2;
inline constexpr int32_t kHatchWait = 60, kHatchSpecialOpen = 61, kHatchShut = 31;

void ChamberExec(Task* task);
void HatchExec(Task* task);
void HatchDoorExec(Task* task);
void CargoExec(Task* task);
void DrawHatch(Task* task);
void DrawCargo(Task* task);

// The floor under a point (relative to the chamber): with the moved height y + velocity y below the
// floor + radius, *y becomes floor + radius and 1 is returned; else 0 and *y the moved height.
int32_t CargoFloorTest(const VECTOR* position, const VECTOR* velocity, float radius, float* y);
