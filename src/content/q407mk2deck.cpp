/*
 * Builds the land of a round deck from square tiles, once plain and once with an upright fence.
 * Both builders start from the same tile list made by DeckQuads; the fenced one appends its eight
 * pieces before passing the quads to BuildQuadLand. Each builder keeps its result in its own
 * static, so the two lands are separate and later calls return the first pointer.
 */
#include "content/q407mk2deck.h"

#include "content/modelkit.h"

#include <cmath>
#include <vector>

namespace {

constexpr float kTile = 75.0f;
constexpr int32_t kTilesAcross = 6;
constexpr uint32_t kDeckColour = 0xFF5A5E66u;
constexpr uint32_t kSolid = kLandSolid | kLandDrawn;
constexpr uint32_t kFenceColour = 0xFF808080u;
constexpr float kPi = 3.14159265f;

std::vector<LandCorners> DeckQuads() {
    std::vector<LandCorners> quads;
    const float y = kQ407Mk2DeckHeight, r = kQ407Mk2DeckRadius;
    const float first = -kTile * static_cast<float>(kTilesAcross) * 0.5f;
    for (int32_t i = 0; i < kTilesAcross; ++i)
        for (int32_t k = 0; k < kTilesAcross; ++k) {
            const float x = first + kTile * static_cast<float>(i), dz = first + kTile * static_cast<float>(k);
            const float cx = x + kTile * 0.5f, cz = dz + kTile * 0.5f;
            // The centre decides, not the corners, so the outline is stepped. Centres lie at 37.5,
            // 112.5 and 187.5 on either side of the middle: (187.5, 112.5) gives 47812.5, under
            // 57600, and stays, while (187.5, 187.5) gives 70312.5 and is dropped. That leaves 32
            // of 36 tiles.
            if (cx * cx + cz * cz > r * r) continue;
            const float z = kQ407Mk2DeckCentre.z + dz;
            // Corners in the order that turns the face's normal up.
            quads.push_back(
                LandCorners{{{x, y, z + kTile}, {x + kTile, y, z + kTile}, {x, y, z}, {x + kTile, y, z}},
                            kDeckColour,
                            kSolid});
        }
    return quads;
}

} // namespace

LANDTABLE* BuildQ407Mk2DeckLand() {
    static LANDTABLE* land = nullptr;
    if (land != nullptr) return land;
    const std::vector<LandCorners> quads = DeckQuads();
    land = BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kQ407Mk2DeckArchive,
                         kQ407Mk2DeckTextures);
    return land;
}

LANDTABLE* BuildQ407Mk2FencedDeckLand() {
    static LANDTABLE* land = nullptr;
    if (land != nullptr) return land;
    std::vector<LandCorners> quads = DeckQuads();
    // An octagon whose corners lie on the deck's tiles (its corner tiles are left out, so a circle of
    // the deck's radius would pass over the sea there).
    constexpr float kCorner = 220.0f, kFenceHeight = 60.0f;
    constexpr int32_t kPieces = 8;
    const float cz = kQ407Mk2DeckCentre.z;
    for (int32_t i = 0; i < kPieces; ++i) {
        // The eighth-turn start puts flat sides, not corners, on the axes and diagonals. A
        // diagonal side passes through about (143.7, 143.7), short of the missing tiles, which
        // begin at 150.
        const float a0 = kPi / 8.0f + kPi / 4.0f * static_cast<float>(i);
        const float a1 = a0 + kPi / 4.0f;
        quads.push_back(LandCorners{
            {{kCorner * std::cos(a0), kQ407Mk2DeckHeight, cz + kCorner * std::sin(a0)},
             {kCorner * std::cos(a1), kQ407Mk2DeckHeight, cz + kCorner * std::sin(a1)},
             {kCorner * std::cos(a0), kQ407Mk2DeckHeight + kFenceHeight, cz + kCorner * std::sin(a0)},
             {kCorner * std::cos(a1), kQ407Mk2DeckHeight + kFenceHeight, cz + kCorner * std::sin(a1)}},
            kFenceColour,
            kLandSolid});
    }
    land = BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kQ407Mk2DeckArchive,
                         kQ407Mk2DeckTextures);
    return land;
}
