// Race waypoint lists (16-byte records): a refused image leaves no records; an accepted one has every
// record of the image, at least two.
#include "player/kiporace.h"
#include "quiet.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<RaceWaypoint> list;
    const bool ok = ParseRaceWaypoints(data, size, &list);
    if (!ok && !list.empty()) __builtin_trap();
    if (ok && (list.size() < 2 || list.size() * kRaceWaypointBytes != size)) __builtin_trap();
    if (ok) {
        const VECTOR origin{0.0f, 0.0f, 0.0f};
        const int32_t n = FindNearestWaypoint(&origin, list.data(), static_cast<int32_t>(list.size()) - 1);
        if (n < 0 || n >= static_cast<int32_t>(list.size())) __builtin_trap();
    }
    return 0;
}
