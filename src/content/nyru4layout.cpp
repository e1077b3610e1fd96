#include "content/nyru4layout.h"

#include "content/layoutfile.h"
#include "content/registration.h"

#include <vector>

namespace {

// A ring over each of the leaves after the start leaf, a jump above their tops.
constexpr int32_t kFirstRingLeaf = 1, kRingLeaves = 6;
constexpr float kRingHeight = 30.0f;

std::vector<LayoutRow> Rows() {
    std::vector<LayoutRow> rows;
    for (int32_t i = kFirstRingLeaf; i < kFirstRingLeaf + kRingLeaves; ++i)
        rows.push_back(LayoutRow{"RING___", 0, 0, 0, kNyru4PlatformPlaces[i][0], kRingHeight,
                                 kNyru4PlatformPlaces[i][1], 0.0f, 0.0f, 0.0f});
    return rows;
}

} // namespace

bool WriteNyru4Layouts(const std::string& folder) {
    return WriteActSetFile(folder, kNyru4Level, 0, "TO", BuildLayoutImage(GetNyru4ObjectList(), Rows()));
}
