/*
 * Builds a small land from coloured quads on the first call and returns the same table afterwards.
 * Floor, wall and water go into one list that a shared builder turns into the land table, and
 * their places come from the header's constants, so checks can refer to the same positions.
 */
#include "content/pomitestland.h"

#include "content/modelkit.h"
#include "content/registration.h"

#include <vector>

namespace {

constexpr char kArchive[] = "OBJ_GARDEN";
constexpr uint32_t kFloorColour = 0xFF58A848u;
constexpr uint32_t kWallColour = 0xFF806040u;
constexpr uint32_t kWaterColour = 0xC02870C8u;
constexpr uint32_t kSolid = kLandSolid | kLandDrawn;
constexpr float kHalf = 40.0f;
constexpr float kWallHalf = 20.0f;
constexpr float kWallTop = 12.0f;
constexpr float kWaterHalf = 5.0f;

LANDTABLE* g_land = nullptr;

} // namespace

LANDTABLE* PomiTestLand() {
    if (g_land != nullptr) return g_land;
    std::vector<LandCorners> quads;
    // Four quads of 40 by 40 meet at the origin and cover -40 to 40 both ways.
    for (float x : {-kHalf, 0.0f})
        for (float z : {-kHalf, 0.0f})
            quads.push_back(LandCorners{
                {{x, 0.0f, z + kHalf}, {x + kHalf, 0.0f, z + kHalf}, {x, 0.0f, z}, {x + kHalf, 0.0f, z}},
                kFloorColour,
                kSolid});
    const float w = kPomiTestWallX;
    // The corner order decides the facing: bottom edge from -z to +z, then the top edge, turns the
    // face towards -x. Swapping the two ends of each edge would turn it towards +x.
    quads.push_back(LandCorners{
        {{w, 0.0f, -kWallHalf}, {w, 0.0f, kWallHalf}, {w, kWallTop, -kWallHalf}, {w, kWallTop, kWallHalf}},
        kWallColour,
        kSolid});
    const float x0 = kPomiTestWaterX - kWaterHalf, x1 = kPomiTestWaterX + kWaterHalf, y = kPomiTestWaterY;
    // Same corner order as the floor, so it faces up, one unit above it.
    quads.push_back(
        LandCorners{{{x0, y, kWaterHalf}, {x1, y, kWaterHalf}, {x0, y, -kWaterHalf}, {x1, y, -kWaterHalf}},
                    kWaterColour,
                    kLandWaterFlags | kLandDrawn});
    g_land = BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kArchive, 1);
    return g_land;
}
