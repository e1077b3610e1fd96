// The race stadium's object list (19 entries, the same for acts 0-4) and the five courses' object
// layouts: every course has the common scenery and the start marks under its lanes; courses 1 and 4 also
// five toys and a near zone. Linked data, built on first use and kept for the process; deterministic.
#pragma once
#include <cstdint>
#include <vector>

struct ObjectList;

inline constexpr int32_t kRaceObjectListEntries = 19;
inline constexpr int32_t kRaceLayoutActs = 5;

const ObjectList* GetRaceObjectList();
// The layout image of course 0-4 (an empty image outside), in the layout-file form the loader parses.
const std::vector<uint8_t>& RaceCourseLayoutImage(int32_t course);
