#include "content/cartpaths.h"

#include "content/cartcourse.h"
#include "objects/cartride.h"

#include <array>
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

} // namespace

const CartPath* GetLevel3CartPaths() {
    static const std::array<CartPath, kCartPathsPerAct>* paths = [] {
        constexpr int32_t kCounts[kCartPathsPerAct] = {16, 44, 33, 31, 50, 34, 0, 0,   0,
                                                       0,  0,  0,  0,  0,  0,  0, 200, 200};
        auto* t = new std::array<CartPath, kCartPathsPerAct>();
        for (int32_t i = 0; i < kCartPathsPerAct; ++i)
            (*t)[size_t(i)] = Straight(kCounts[i], i);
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
