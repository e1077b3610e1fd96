#include "content/cartpaths.h"

#include "content/cartcourse.h"
#include "content/pompell.h"
#include "content/registration.h"
#include "leveltables.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

constexpr float kPointStep = 20.0f;
constexpr float kPathSpacing = 100.0f;

// A straight run of points along +x, one lane of kPathSpacing per path number.
CartPath Straight(int32_t points, int32_t lane) {
    if (points == 0) return {};
    auto* v = new VECTOR[static_cast<size_t>(points)];
    for (int32_t i = 0; i < points; ++i)
        v[i] = {kPointStep * float(i), 0.0f, kPathSpacing * float(lane)};
    return {v, points};
}

// The race course's loop, evenly spaced from the start grid on.
CartPath Loop(int32_t points) {
    auto* v = new VECTOR[static_cast<size_t>(points)];
    for (int32_t i = 0; i < points; ++i)
        v[i] = CartLoopPoint(float(i) / float(points));
    return {v, points};
}

// Level 3 act 0's rail: the last two routes, 200 points each, either side of the track's centre line from
// just past the start to short of the ride's end, where the act changes; a boarded cart that reaches the
// first point is carried along them.
constexpr int32_t kRailRoutes = 16, kRailPointCount = 200;
constexpr float kRailFrom = 150.0f, kRailShortOfEnd = 250.0f, kRailHalfGap = 20.0f;

CartPath Rail(float side) {
    const VECTOR top = GetPompellStart(0, 0)->position;
    const VECTOR& end = kPompellRideEnd;
    const float dx = end.x - top.x, dy = end.y - top.y, dz = end.z - top.z;
    const float run = std::sqrt(dx * dx + dz * dz);
    const float ux = dx / run, uz = dz / run;
    auto* v = new VECTOR[kRailPointCount];
    for (int32_t i = 0; i < kRailPointCount; ++i) {
        const float along =
            kRailFrom + (run - kRailFrom - kRailShortOfEnd) * float(i) / float(kRailPointCount - 1);
        v[i] = {top.x + ux * along - uz * side, top.y + dy * along / run, top.z + uz * along + ux * side};
    }
    return {v, kRailPointCount};
}

} // namespace

const CartPath* GetLevel3CartPaths() {
    static const std::array<CartPath, kCartPathsPerAct>* paths = [] {
        constexpr int32_t kCounts[kCartPathsPerAct] = {16, 44, 33, 31, 50, 34, 0, 0,   0,
                                                       0,  0,  0,  0,  0,  0,  0, 200, 200};
        auto* t = new std::array<CartPath, kCartPathsPerAct>();
        for (int32_t i = 0; i < kRailRoutes; ++i)
            (*t)[size_t(i)] = Straight(kCounts[i], i);
        (*t)[kRailRoutes] = Rail(-kRailHalfGap);
        (*t)[kRailRoutes + 1] = Rail(kRailHalfGap);
        static_assert(kRailRoutes + 2 == kCartPathsPerAct);
        return t;
    }();
    return paths->data();
}

CartPath GetCartActPath(int32_t act) {
    static const std::array<CartPath, kCartActs>* paths = [] {
        constexpr int32_t kCounts[kCartActs] = {17, 17, 8, 12, 12, 8, 0, 16};
        auto* t = new std::array<CartPath, kCartActs>();
        for (int32_t i = 0; i < kCartActs; ++i)
            (*t)[size_t(i)] = i < kCartRaceActs ? Loop(kCounts[i]) : Straight(kCounts[i], i);
        return t;
    }();
    return act >= 0 && act < kCartActs ? (*paths)[size_t(act)] : CartPath{};
}
