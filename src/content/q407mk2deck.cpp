#include "content/q407mk2deck.h"

#include "content/modelkit.h"

#include <vector>

namespace {

constexpr float kTile = 75.0f;
constexpr int32_t kTilesAcross = 6;
constexpr uint32_t kDeckColour = 0xFF5A5E66u;
constexpr uint32_t kSolid = kLandSolid | kLandDrawn;

} // namespace

LANDTABLE* BuildQ407Mk2DeckLand() {
    static LANDTABLE* land = nullptr;
    if (land != nullptr) return land;
    std::vector<LandCorners> quads;
    const float y = kQ407Mk2DeckHeight, r = kQ407Mk2DeckRadius;
    const float first = -kTile * static_cast<float>(kTilesAcross) * 0.5f;
    for (int32_t i = 0; i < kTilesAcross; ++i)
        for (int32_t k = 0; k < kTilesAcross; ++k) {
            const float x = first + kTile * static_cast<float>(i), dz = first + kTile * static_cast<float>(k);
            const float cx = x + kTile * 0.5f, cz = dz + kTile * 0.5f;
            if (cx * cx + cz * cz > r * r) continue;
            const float z = kQ407Mk2DeckCentre.z + dz;
            // Corners in the order that turns the face's normal up.
            quads.push_back(
                LandCorners{{{x, y, z + kTile}, {x + kTile, y, z + kTile}, {x, y, z}, {x + kTile, y, z}},
                            kDeckColour,
                            kSolid});
        }
    land = BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kQ407Mk2DeckArchive,
                         kQ407Mk2DeckTextures);
    return land;
}
