// The city's (and the past field's) walker path files: read for each point count the game's tables give
// and for the whole file. An accepted path has every point in the walkers' range; a refused one leaves
// the points untouched.
#include "fields/city/citywalkers.h"
#include "quiet.h"

#include <cmath>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int32_t counts[] = {59, 31, 66, 72, static_cast<int32_t>(size / kStreetPointBytes)};
    for (int32_t count : counts) {
        std::vector<StreetPoint> points(static_cast<size_t>(count), StreetPoint{-1, 0.0f, 0.0f, 0.0f, 0.0f});
        if (!ParseStreetPath(data, size, count, points.data())) {
            for (const StreetPoint& p : points)
                if (p.distance != -1) __builtin_trap();
            continue;
        }
        if (static_cast<size_t>(count) * kStreetPointBytes > size) __builtin_trap();
        for (const StreetPoint& p : points)
            if (p.distance < 0 || p.distance > kStreetPathMaxDistance || !std::isfinite(p.xa) ||
                !std::isfinite(p.za) || !std::isfinite(p.xb) || !std::isfinite(p.zb))
                __builtin_trap();
    }
    return 0;
}
