// Level 12's turning gears "O HAGURUMA1" to "O HAGURUMA6": moving land that turns about the world Z axis
// at its SET speed (the other way while its switch is on), carries player 0 along its arc and hums; and
// the destructor the level's land objects share. Game thread only; no random draws.
#pragma once
#include <cstdint>

struct Task;

inline constexpr float kGearNear = 148.0f;
inline constexpr float kGearRangeSq = 1000000.0f;
inline constexpr int32_t kGearHum = 321;

// The object-list routines and execs of the six members (mode 0 runs the member's set-up).
void Haguruma1Exec(Task* task);
void Haguruma2Exec(Task* task);
void Haguruma3Exec(Task* task);
void Haguruma4Exec(Task* task);
void Haguruma5Exec(Task* task);
void Haguruma6Exec(Task* task);
// The per-frame turn of a gear (the land record and the rider's displacement follow).
void HagurumaTurn(Task* task);
// The turn for a SET speed and the switch: trunc(speed), negated while the switch is on.
int32_t HagurumaRate(float speed, bool switchOn);
// The switch a SET parameter names: the low byte of its truncation.
uint8_t HagurumaSwitchId(float parameter);

// Removes the land record in user0 from the dynamic land list and returns it to the pool.
void ReleaseWorkDynamicLand16(Task* task);
