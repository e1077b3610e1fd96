// The built-in content of the city's street traffic: the two closed routes the cars drive (route 0 in
// area 0, 2358.94 long; route 1 in area 3, 4723.66 long) and the four car kinds' models: the land a
// player can stand on and the body with its wheel motion. A car's frame has x pointing backwards; the
// body is drawn 13 behind the car's origin.
#pragma once
#include <cstdint>

struct ACTION;
struct OBJECT;
struct PathRecord;

inline constexpr int32_t kCityCarKinds = 4;
inline constexpr float kCityRouteLengths[2] = {2358.94f, 4723.66f};

// The route's closed path (null for another route).
const PathRecord* GetCityTrafficPath(int32_t route);
// A kind's land model and body (null for another kind).
OBJECT* GetCityCarLand(int32_t kind);
ACTION* GetCityCarBody(int32_t kind);
