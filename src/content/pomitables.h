// The garden creature's given tables: the skill gains of a small animal (15 rows) and of an item bite
// (27 rows), eight deltas a row, and the two preference tables indexed by the personality thirds.
#pragma once
#include <cstdint>

inline constexpr int32_t kSkillGainAnimalRows = 15;
inline constexpr int32_t kSkillGainItemRows = 27;
inline constexpr int32_t kPreferenceEntries = 27;

extern const int16_t SkillGainAnimal[kSkillGainAnimalRows][8];
extern const int16_t SkillGainItem[kSkillGainItemRows][8];
extern const uint8_t PreferenceA[kPreferenceEntries];
extern const uint8_t PreferenceB[kPreferenceEntries];
