/*
 * Generates the courses as sine-bent, gently climbing pairs of rails. The first request fills the
 * point vectors for every path, then sets up the views that point into them; later requests only
 * look up a view.
 */
#include "content/pomicourses.h"

#include <cmath>
#include <vector>

namespace {

constexpr uint32_t kCounts[kCoursePathCount] = {31, 17, 24, 5, 31, 44, 73, 36, 63, 83};
// Index of the path whose rails are used, or -1 for its own. The target must have its own rails
// and at least as many points, since the count still comes from the sharing path: 4 and 0 both
// have 31.
constexpr int32_t kSharedWith[kCoursePathCount] = {-1, -1, -1, -1, 0, -1, -1, -1, -1, -1};
constexpr float kStep = 6.0f;      // along the course per cross line
constexpr float kHalfWidth = 5.0f; // each rail from the course's middle
constexpr float kSwing = 12.0f;    // sideways bend of the middle line
constexpr float kRise = 0.05f;     // height gained per cross line

struct Built {
    std::vector<CoursePoint> a, b;
    CoursePath path{};
};

Built g_paths[kCoursePathCount];
bool g_built = false;

void Build() {
    for (int32_t n = 0; n < kCoursePathCount; ++n) {
        Built& p = g_paths[n];
        if (kSharedWith[n] >= 0) continue;
        const auto count = static_cast<int32_t>(kCounts[n]);
        for (int32_t k = 0; k < count; ++k) {
            const float t = static_cast<float>(k);
            const float mid = kSwing * std::sin(t * 0.15f + static_cast<float>(n));
            const float y = kRise * t;
            // Centres the course about z 0: 31 points run from -93 to 87.
            const float z = t * kStep - static_cast<float>(count) * kStep * 0.5f;
            p.a.push_back(CoursePoint{static_cast<uint32_t>(k), mid + kHalfWidth, y, z});
            p.b.push_back(CoursePoint{static_cast<uint32_t>(k), mid - kHalfWidth, y, z});
        }
    }
    // Runs after the filling, because a growing vector may move its points and leave these
    // pointers dangling.
    for (int32_t n = 0; n < kCoursePathCount; ++n) {
        const Built& src = g_paths[kSharedWith[n] >= 0 ? kSharedWith[n] : n];
        g_paths[n].path = CoursePath{src.a.data(), kCounts[n], src.a.data(), src.b.data()};
    }
    g_built = true;
}

} // namespace

const CoursePath* PomiCoursePath(int32_t n) {
    if (n < 0 || n >= kCoursePathCount) return nullptr;
    if (!g_built) Build();
    return &g_paths[n].path;
}
