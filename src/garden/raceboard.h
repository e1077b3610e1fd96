// The stadium's light board: eight lamps that step through 71 patterns, one step every 10 frames, each
// lamp showing its lit or dark picture by its bit of the pattern. A child of the race's course objects.
// Game thread only.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kRaceBoardPatterns = 71;
inline constexpr int32_t kRaceBoardStepFrames = 10;

// The pattern byte n (0-70), 0 outside.
uint8_t al_raceboardpattern(int32_t n);
// The picture lamp 0-7 shows for a pattern byte (its bit 7 - lamp: lit or dark); 0 for another lamp.
uint32_t al_racelamptexture(int32_t lamp, uint8_t pattern);
// The board task (a child of the course objects), or null.
Task* al_racecreatelightboard();
// The board's current pattern index, -1 for another task.
int32_t al_raceboardstep(const Task* task);
