// Pictures as the content step writes them that quads draw as shapes: the common object list's drop
// shadow (texture 58) and level 1's footprint keep an alpha channel, opaque inside and clear at the
// corners, so the shadow draws a round patch and the print a sole, not squares.
#include "content/texlisttables.h"
#include "render/pvrfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kDropShadowTexture = 58;
constexpr uint8_t kArgb4444 = 2;

// Texel (x, y) of a twiddled square: the bits of y and x interleaved, y's first.
uint32_t Twiddled(uint32_t x, uint32_t y) {
    uint32_t i = 0;
    for (uint32_t bit = 0; bit < 16; ++bit)
        i |= ((y >> bit & 1u) << (2 * bit)) | ((x >> bit & 1u) << (2 * bit + 1));
    return i;
}

// A picture of an archive written into `folder`: its ARGB4444 texels, or nothing when the archive or
// texture is missing or not a square ARGB4444 picture.
struct Picture {
    uint32_t side = 0;
    std::vector<uint16_t> texels; // row by row
};
Picture ReadPicture(const std::filesystem::path& folder, const std::string& archive, uint32_t texture) {
    Picture out;
    std::ifstream in(folder / (archive + ".PVM"), std::ios::binary);
    const std::vector<uint8_t> image{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    PvmLayout layout;
    if (ParsePvm(image.data(), image.size(), 1024, &layout) != PvmStatus::kComplete ||
        layout.textures.size() <= texture)
        return out;
    const PvmTexture& t = layout.textures[texture];
    PvrImage pvr{};
    if (!ParsePvr(image.data() + t.offset, image.size() - t.offset, t.globalIndex, &pvr) ||
        pvr.pixelFormat != kArgb4444 || pvr.width != pvr.height ||
        pvr.texelBytes < size_t(pvr.width) * pvr.height * 2)
        return out;
    out.side = pvr.width;
    for (uint32_t y = 0; y < pvr.width; ++y)
        for (uint32_t x = 0; x < pvr.width; ++x) {
            const uint32_t i = Twiddled(x, y);
            out.texels.push_back(uint16_t(pvr.texels[2 * i] | pvr.texels[2 * i + 1] << 8));
        }
    return out;
}

// Pictures that a quad draws as a shape: clear corners round an opaque inside.
struct ShapeCase {
    const char* archive;
    uint32_t texture;
    float insideX, insideY; // a point inside the shape, as shares of the side
    uint16_t inside;        // its texel
};
constexpr ShapeCase kShapes[] = {
    {"OBJ_REGULAR", kDropShadowTexture, 0.5f, 0.5f, 0xF000u}, // the drop shadow: a black disc
    {"OBJ_TOLVISK", 4, 0.5f, 0.3f, 0xFFFFu},                  // level 1's footprint: a white sole
};

TEST(ShapePictures, AreOpaqueInsideWithClearCorners) {
    char pattern[] = "/tmp/brakmoor-shapes-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    ASSERT_TRUE(WriteTexListArchives(folder.string()));
    std::vector<Picture> pictures;
    for (const ShapeCase& c : kShapes)
        pictures.push_back(ReadPicture(folder, c.archive, c.texture));
    std::filesystem::remove_all(folder);
    for (size_t n = 0; n < std::size(kShapes); ++n) {
        const ShapeCase& c = kShapes[n];
        SCOPED_TRACE(c.archive);
        const Picture& p = pictures[n];
        ASSERT_GT(p.side, 0u) << "a square picture with an alpha channel";
        const uint32_t last = p.side - 1u;
        auto texel = [&](uint32_t x, uint32_t y) { return p.texels[size_t(y) * p.side + x]; };
        for (uint32_t corner : {texel(0, 0), texel(last, 0), texel(0, last), texel(last, last)})
            EXPECT_EQ(corner >> 12, 0u) << "a clear corner";
        EXPECT_EQ(texel(uint32_t(c.insideX * p.side), uint32_t(c.insideY * p.side)), c.inside)
            << "opaque inside";
    }
}

} // namespace
