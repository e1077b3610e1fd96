// Act 2's two cables: from the ledge across the updraft's gap to the far side, and back a little higher.
#include "content/kaldreth.h"
#include "content/registration.h"

#include <array>
#include <cmath>

namespace {

constexpr int32_t kCablePoints = 8;
constexpr float kCableSag = 12.0f;

struct Cable {
    std::array<PathPoint, kCablePoints> points{};
    PathRecord record{};
};

float Distance(const VECTOR& p, const VECTOR& q) {
    return std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z));
}

// Eight points from a to b, sagging a little in the middle; an open path.
void BuildCable(Cable& c, const VECTOR& a, const VECTOR& b) {
    for (int32_t i = 0; i < kCablePoints; ++i) {
        const float t = float(i) / float(kCablePoints - 1);
        const float sag = kCableSag * std::sin(3.1415927f * t);
        c.points[static_cast<size_t>(i)].position = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t - sag,
                                                     a.z + (b.z - a.z) * t};
    }
    float total = 0.0f;
    for (size_t i = 0; i + 1 < c.points.size(); ++i) {
        c.points[i].length = Distance(c.points[i].position, c.points[i + 1].position);
        total += c.points[i].length;
    }
    c.record = PathRecord{0, 0, kCablePoints, total, c.points.data(), CablePulleyExec};
}

} // namespace

const PathRecord* const* GetKaldrethActPaths(int32_t act) {
    static Cable cables[2];
    static const PathRecord* list[3] = {};
    if (act != 2) return nullptr;
    if (list[0] == nullptr) {
        const VECTOR& s = kKaldrethStartAct2;
        BuildCable(cables[0], {s.x - 300.0f, s.y + 60.0f, s.z - 120.0f},
                   {s.x - kKaldrethGapEnd - 200.0f, s.y + 30.0f, s.z - 120.0f});
        BuildCable(cables[1], {s.x - kKaldrethGapEnd - 200.0f, s.y + 80.0f, s.z + 120.0f},
                   {s.x - 300.0f, s.y + 40.0f, s.z + 120.0f});
        list[0] = &cables[0].record;
        list[1] = &cables[1].record;
    }
    return list;
}
