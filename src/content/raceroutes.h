// The waypoint lists of character 2's five races, as the file images the race reads: 16-byte records
// {u32 kind word, f32 x, y, z}, little-endian. List 1 (level 4 act 0) is the hover race's straight run of
// kRaceCourseLength over that act's floor, all kind 0, from kRaceCourseStart along the diagonal
// (-1, 0, -1) / sqrt 2 (away from where the stage's first camera places itself, so that the stick held up
// runs along it); the others end with a kind-18 finish and a kind-2 point 45 above it.
#pragma once
#include <cstdint>
#include <vector>

struct OBJECT;

inline constexpr int32_t kRaceRouteCount = 5;
inline constexpr float kRaceCourseLength = 800.0f;
inline constexpr float kRaceCourseStartX = 400.0f;
inline constexpr float kRaceCourseStartZ = 400.0f;
inline constexpr float kRaceCourseHeight = 8.0f;
inline constexpr float kRaceCourseDiagonal = 0.70710678f; // each axis of the course's unit direction
// How far beside the course line the player starts (clear of the vehicle), and that start.
inline constexpr float kRaceCourseSide = 30.0f;
inline constexpr float kRacePlayerStartX = kRaceCourseStartX + kRaceCourseSide * kRaceCourseDiagonal;
inline constexpr float kRacePlayerStartZ = kRaceCourseStartZ - kRaceCourseSide * kRaceCourseDiagonal;

// The image of list `index` (0 to 4); empty for another index.
std::vector<uint8_t> BuildRaceRouteImage(int32_t index);

// The hover vehicle's two trees (0 the hull, 1 the cockpit), in the vehicle's frame (+z forward); null for
// another part.
OBJECT* GetHovrikModel(int32_t part);
