#include "content/q407arena.h"

#include "content/modelkit.h"

#include <vector>

namespace {

constexpr float kTile = 75.0f;
constexpr uint32_t kFloorColour = 0xFF4A5A46u, kWallColour = 0xFF3A4038u;
constexpr uint32_t kSolid = kLandSolid | kLandDrawn;
constexpr char kArchive[] = "OBJ_Q407ARENA";
constexpr uint32_t kTextures = 1;

LandCorners Wall(float x0, float z0, float x1, float z1) {
    const float y0 = kQ407FloorHeight, y1 = kQ407FloorHeight + kQ407WallHeight;
    return LandCorners{{{x0, y0, z0}, {x1, y0, z1}, {x0, y1, z0}, {x1, y1, z1}}, kWallColour, kSolid};
}

} // namespace

LANDTABLE* BuildQ407ArenaLand() {
    static LANDTABLE* land = nullptr;
    if (land != nullptr) return land;
    std::vector<LandCorners> quads;
    const float h = kQ407ArenaHalf, y = kQ407FloorHeight;
    for (float x = -h; x < h; x += kTile)
        for (float z = -h; z < h; z += kTile)
            // Corners in the order that turns the face's normal up.
            quads.push_back(
                LandCorners{{{x, y, z + kTile}, {x + kTile, y, z + kTile}, {x, y, z}, {x + kTile, y, z}},
                            kFloorColour,
                            kSolid});
    // The walls, each in pieces of one tile so that every quad lies within the land probes' reach.
    for (float s = -h; s < h; s += kTile) {
        quads.push_back(Wall(s, -h, s + kTile, -h));
        quads.push_back(Wall(s, h, s + kTile, h));
        quads.push_back(Wall(-h, s, -h, s + kTile));
        quads.push_back(Wall(h, s, h, s + kTile));
    }
    land = BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kArchive, kTextures);
    return land;
}
