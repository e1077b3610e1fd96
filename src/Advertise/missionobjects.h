// The mission object list's objects; the list itself and the "Mission" texture list (loaded with the
// level's object lists in the mission mode) are handed out by missionlayout.h. The loaders wait until the
// layout lets them appear; every exec first tests range-out and whether its mission state still fits.
// Random start phases use the game generator; no clock. Game thread only.
#pragma once
#include <cstdint>

inline constexpr int16_t kMissionObjectCount = 13;
