// The ripples of level 1's act 0 sea: a list of up to 30 expanding rings kept in the level work block,
// which give the sea height anywhere. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// The ripple task's words (its third work record).
enum : int32_t { RippleWordCount = 0, RippleWordOriginX = 1, RippleWordOriginZ = 2, RippleWordSeaHeight = 3 };

// One wavelength of a ring in distance units: radius and width are given in wavelengths.
inline constexpr float kRippleWavelength = 65536.0f / 150.0f;
inline constexpr int32_t kRippleLife = 200;
inline constexpr float kSeaRestHeight = -1.5f;

// Appends a ripple at (x, z) to the task's list (radius and width in wavelengths, life 200 frames);
// nothing when 30 are listed or the task has no work.
void AddRippleEntry(Task* task, float x, float z, float radius, float width, float amplitude);
// The sea height at (x, z): -1.5 plus each ring holding the point; 0 when the task has no work.
float GetRippleHeightAt(const Task* task, float x, float z);
