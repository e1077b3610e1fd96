#include "content/gardenadart.h"

#include "content/paint.h"

#include <cmath>

namespace {

constexpr uint32_t kFirstIndex = 0x00F90000;    // the shop list's own range of global indices
constexpr int16_t kUnits = 256 / kGardenAdSide; // 1/256 texture units a texel

constexpr int16_t U(int16_t texel) {
    return static_cast<int16_t>(texel * kUnits);
}

constexpr FramePart kParts[FramePartCount] = {
    {16, 16, 0, 0, U(0), U(0), U(16), U(16), 0, FramePartTinted},
    {16, 16, 0, 0, U(16), U(0), U(32), U(16), 0, FramePartTinted},
    {16, 16, 0, 0, U(0), U(16), U(16), U(32), 0, FramePartTinted},
    {16, 16, 0, 0, U(16), U(16), U(32), U(32), 0, FramePartTinted},
    {16, 16, 0, 0, U(40), U(4), U(52), U(12), 0, FramePartTinted},
    {16, 16, 8, 8, U(32), U(32), U(48), U(48), 0, FramePartMarker},
};

// A white box of 32 x 32 texels with corners rounded to a radius of 16 (split into the four corner
// parts), a white block for the fill and a diamond marker.
paint::Picture Parts() {
    paint::Picture p = paint::Blank(kGardenAdSide, kGardenAdSide);
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 32; ++x) {
            const float dx = float(x) + 0.5f - 16.0f, dy = float(y) + 0.5f - 16.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r <= 15.5f) p.argb[size_t(y) * kGardenAdSide + x] = paint::kWhite;
        }
    paint::Fill(p, 36, 0, 60, 16, paint::kWhite);
    for (uint32_t y = 32; y < 48; ++y)
        for (uint32_t x = 32; x < 48; ++x) {
            const int dx = std::abs(int(x) - 40), dy = std::abs(int(y) - 40);
            if (dx + dy <= 7) p.argb[size_t(y) * kGardenAdSide + x] = paint::kWhite;
        }
    return p;
}

} // namespace

const FramePart* GardenFrameParts() {
    return kParts;
}

bool WriteGardenAdArt(const std::string& folder) {
    return paint::WriteArchives(folder, {paint::Archive{kGardenAdArchive, {Parts()}, false}}, kFirstIndex);
}
