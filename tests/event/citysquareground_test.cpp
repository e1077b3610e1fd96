// The city's area 1 under its two crowd scenes (the walking machine's landing and the cheer after the
// fight): every place a townsperson is put has ground at that height, Kipo's places lie on the street,
// and the scenes' low camera points stay above the ground.
#include "collision/landtable.h"
#include "content/city.h"
#include "lib3d/types.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr int32_t kSquareArea = 1;

// The highest solid ground at (x, z): upright faces and the unseen walls are left out.
std::optional<float> GroundAt(const LANDTABLE* land, float x, float z) {
    std::optional<float> best;
    for (int32_t i = 0; i < land->entryCount; ++i) {
        const LANDENTRY& e = land->entries[i];
        if ((e.attributes & kLandSolid) == 0 || e.object == nullptr || e.object->model == nullptr) continue;
        const MODEL* m = e.object->model;
        if (m->pointCount != 4) continue;
        VECTOR p[4];
        for (int k = 0; k < 4; ++k)
            p[k] = {m->points[k].x + e.object->pos.x, m->points[k].y + e.object->pos.y,
                    m->points[k].z + e.object->pos.z};
        // The quad's two triangles (0, 1, 2) and (1, 2, 3), seen from above.
        for (const auto& t : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{1, 2, 3}}) {
            const VECTOR &a = p[t[0]], &b = p[t[1]], &c = p[t[2]];
            const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
            if (std::fabs(d) < 1e-4f) continue;
            const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
            const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
            if (u < -1e-4f || v < -1e-4f || u + v > 1.0f + 1e-4f) continue;
            const float y = u * a.y + v * b.y + (1.0f - u - v) * c.y;
            if (!best || y > *best) best = y;
        }
    }
    return best;
}

struct Spot {
    float x, y, z;
};

// Where the scenes put their people (feet), Kipo, and their lowest cameras.
constexpr Spot kPeople[] = {
    // The landing: nine watchers on the stand behind Kipo.
    {-448.0f, 3.0f, 1277.0f},
    {-444.0f, 3.6f, 1279.0f},
    {-440.0f, 4.2f, 1281.0f},
    {-436.0f, 4.9f, 1283.0f},
    {-432.0f, 5.5f, 1285.0f},
    {-446.0f, 6.1f, 1287.0f},
    {-438.0f, 6.8f, 1289.0f},
    {-434.0f, 7.4f, 1291.0f},
    {-442.0f, 8.0f, 1293.0f},
    // The cheer: ten on the stand across the square, then where they come to.
    {-526.91f, 6.0f, 1229.34f},
    {-528.5f, 6.5f, 1235.2f},
    {-530.1f, 7.0f, 1241.0f},
    {-531.7f, 7.5f, 1246.9f},
    {-533.3f, 8.0f, 1252.7f},
    {-534.9f, 8.5f, 1258.5f},
    {-536.4f, 9.0f, 1264.4f},
    {-538.0f, 9.5f, 1270.2f},
    {-539.6f, 10.0f, 1276.0f},
    {-541.08f, 10.0f, 1281.7f},
    {-436.0f, 4.2f, 1281.0f},
    {-441.0f, 3.6f, 1279.0f},
    {-446.0f, 4.9f, 1283.0f},
    {-438.0f, 6.1f, 1287.0f},
    {-443.0f, 5.5f, 1285.0f},
    {-448.0f, 6.8f, 1289.0f},
    {-435.0f, 7.4f, 1291.0f},
    {-440.0f, 7.4f, 1291.0f},
    {-445.0f, 8.0f, 1293.0f},
    {-450.0f, 8.0f, 1293.0f},
    // Kipo in either scene.
    {-432.95f, -2.5f, 1261.66f},
    {-466.11f, -2.5f, 1043.02f}};
constexpr Spot kCameras[] = {{-425.09f, -1.8f, 1278.83f},
                             {-423.34f, -0.28f, 1288.43f},
                             {-419.63f, -2.23f, 1316.47f},
                             {-509.81f, 4.77f, 1239.43f},
                             {-513.52f, 4.77f, 1273.22f}};

TEST(CitySquareGround, ScenePeopleStandOnItAndLowCamerasStayAbove) {
    const LANDTABLE* land = BuildCityLand(kSquareArea);
    ASSERT_NE(land, nullptr);
    for (const Spot& s : kPeople) {
        const std::optional<float> y = GroundAt(land, s.x, s.z);
        ASSERT_TRUE(y.has_value()) << s.x << ", " << s.z;
        EXPECT_NEAR(*y, s.y, 0.05f) << "ground under the person at " << s.x << ", " << s.z;
    }
    for (const Spot& s : kCameras) {
        const std::optional<float> y = GroundAt(land, s.x, s.z);
        ASSERT_TRUE(y.has_value()) << s.x << ", " << s.z;
        EXPECT_LT(*y, s.y - 0.2f) << "ground under the camera at " << s.x << ", " << s.z;
    }
}

} // namespace
