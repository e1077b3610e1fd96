// Level 12's ship scenery: lamps, ornaments, the drum, the propeller (100 frames), the hatch, four
// supports, the spark ornament (a 16-frame additive spark), the smoking chimney. Each member draws its
// model turned by Y (the propeller by X too), some block with one upright shape; the lamps and
// ornaments with a late-draw sort bias. And act 1's land block "O BANJI", land that is tested only while
// a player is within 148 units. Game thread only; no random draws of their own.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr float kSceneryRangeSq = 250000.0f;
inline constexpr float kScenerySortBias = -47952.0f;
// "O LIGHT1" in act 0 loses its bias within 100 units of this point.
inline constexpr float kLight1PlainX = 750.2f, kLight1PlainZ = -618.6f, kLight1PlainDistSq = 10000.0f;
inline constexpr int32_t kChimneyPuffEvery = 4;
inline constexpr float kBlockNear = 148.0f;

// The object-list routines and execs (mode 0 runs the set-up).
void SyoumeiExec(Task* task);
void Kazari2Exec(Task* task);
void Kazari1Exec(Task* task);
void DrumcanExec(Task* task);
void ShipPropellerExec(Task* task);
void TukikouExec(Task* task);
void Sasae1aExec(Task* task);
void Sasae1bExec(Task* task);
void Sasae1cExec(Task* task);
void Sasae1dExec(Task* task);
void BiribiriExec(Task* task);
void Light3Exec(Task* task);
void Light2Exec(Task* task);
void Light1Exec(Task* task);
void EntotsuExec(Task* task);
void BanjiExec(Task* task); // destructor: the land record goes

// Whether "O LIGHT1" at the position draws with its sort bias in the act.
bool Light1Biased(int32_t act, const VECTOR& position);
// The members' frames: the propeller's (0-99) in user1.f, the spark's (0-15) in userByte.
