#include "content/finalbattlelayout.h"

#include "content/layoutfile.h"
#include "content/registration.h"

#include <cmath>
#include <vector>

namespace {

// A panel's y rotation is the heading it gives the player; 0x8000 sends him along -z.
constexpr int16_t kAlongMinusZ = static_cast<int16_t>(0x8000);
constexpr float kStreetX = 33.0f;

// Ring trails from each player start to beside the path of the next arena position, kRingSpacing apart
// and kRingHeight over the water: the final form's drain takes one ring a second, and a run from one
// arena position to the next lasts longer than the fifty rings the battle starts with can pay for.
// Each trail keeps out of the boss's attack wedge (30 degrees either side of its facing) where it can:
// from the start of arena 0 it bends out of the wedge and comes to path 1 from the side.
constexpr float kRingSpacing = 400.0f, kRingHeight = 10.0f, kTrailEndGap = 300.0f;
struct Trail {
    int32_t count;
    float points[3][2]; // x, z
};
const Trail kTrails[] = {
    {3, {{-16.0f, -667.0f}, {2273.1f, -5839.6f}, {348.0f, -9140.0f}}},
    {2, {{837.0f, -8733.0f}, {4460.0f, -3545.0f}}},
    {2, {{4786.0f, -3427.0f}, {100.0f, -253.0f}}},
};

LayoutRow Row(const char* name, float x, float y, float z, int16_t angleY = 0, float sx = 0.0f,
              float sy = 0.0f, float sz = 0.0f, int16_t angleX = 0, int16_t angleZ = 0) {
    return LayoutRow{name, angleX, angleY, angleZ, x, y, z, sx, sy, sz};
}

std::vector<LayoutRow> Rows() {
    std::vector<LayoutRow> rows;
    // Acceleration panels on the street from the start (z -667) to path 1 (z -9119): +15 speed, 60
    // frames without input.
    for (float z : {-1500.0f, -4000.0f, -6500.0f, -8200.0f})
        rows.push_back(Row("O AXEL PANEL", kStreetX, 0.0f, z, kAlongMinusZ, 5.0f, 0.0f));
    // Wrecks and walls beside the street.
    rows.push_back(Row("O RED CAR", kStreetX + 150.0f, 0.0f, -2200.0f, 0x1000));
    rows.push_back(Row("O YELLOW CAR", kStreetX - 160.0f, 0.0f, -3100.0f, 0x3000));
    rows.push_back(Row("O BLUE CAR", kStreetX + 170.0f, 0.0f, -5200.0f, 0x6000));
    rows.push_back(Row("O WAll A", kStreetX - 220.0f, 0.0f, -2600.0f));
    rows.push_back(Row("O WAll B", kStreetX + 220.0f, 0.0f, -4600.0f));
    rows.push_back(Row("O WAll C", kStreetX - 220.0f, 0.0f, -7000.0f));
    rows.push_back(Row("O CORN", kStreetX + 90.0f, 0.0f, -1800.0f));
    rows.push_back(Row("O TIRE", kStreetX - 90.0f, 0.0f, -3600.0f));
    rows.push_back(Row("O SIGNAL", kStreetX + 110.0f, 0.0f, -5800.0f));
    // Buildings standing in the water on both sides.
    rows.push_back(Row("O GRAY BLD", kStreetX - 600.0f, 0.0f, -3000.0f));
    rows.push_back(Row("O BROWN BLD", kStreetX + 700.0f, 0.0f, -5000.0f));
    rows.push_back(Row("O RED BLD", kStreetX - 700.0f, 0.0f, -7200.0f));
    // Road slabs along the street, one of each kind.
    for (int32_t k = 0; k < 5; ++k) {
        static const char* const kRoads[5] = {"O ROAD 0", "O ROAD 1", "O ROAD 2", "O ROAD 3", "O ROAD 4"};
        rows.push_back(Row(kRoads[k], kStreetX, 0.0f, -1200.0f - 1500.0f * float(k)));
    }
    for (const Trail& trail : kTrails) {
        float total = 0.0f;
        for (int32_t i = 0; i + 1 < trail.count; ++i)
            total += std::hypot(trail.points[i + 1][0] - trail.points[i][0],
                                trail.points[i + 1][1] - trail.points[i][1]);
        float walked = 0.0f; // along the trail to the start of leg i
        float next = kTrailEndGap;
        for (int32_t i = 0; i + 1 < trail.count; ++i) {
            const float ax = trail.points[i][0], az = trail.points[i][1];
            const float dx = trail.points[i + 1][0] - ax, dz = trail.points[i + 1][1] - az;
            const float length = std::hypot(dx, dz);
            for (; next <= walked + length && next <= total - kTrailEndGap; next += kRingSpacing) {
                const float at = (next - walked) / length;
                rows.push_back(Row("RING", ax + dx * at, kRingHeight, az + dz * at));
            }
            walked += length;
        }
    }
    // Tentacles near the arena positions.
    rows.push_back(Row("O TENTACLE", 600.0f, 0.0f, -8600.0f));
    rows.push_back(Row("O TENTACLE", 4300.0f, 0.0f, -3000.0f));
    // A waterfall pouring from the buildings: flow speed 3 (rotation x), splash every 30 + 2 frames
    // (rotation z), radius 40 (scale x), one and a half times as high (scale y), as wide (scale z).
    rows.push_back(Row("O FALL 0", kStreetX - 560.0f, 0.0f, -3000.0f, 0x4000, 40.0f, 0.5f, 0.0f, 3, 30));
    return rows;
}

} // namespace

bool WriteNyru7Layouts(const std::string& folder) {
    return WriteActLayoutFiles(folder, kNyru7Level, 0, "TO", BuildLayoutImage(GetNyru7ObjectList(), Rows()));
}
