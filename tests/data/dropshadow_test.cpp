// The common object list as the content step writes it: its drop-shadow picture (texture 58) keeps an
// alpha channel, opaque black in the middle and clear at the corners, so the shadow quad draws a round
// patch and not a square.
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

TEST(DropShadowPicture, IsAnOpaqueBlackDiscWithClearCorners) {
    char pattern[] = "/tmp/brakmoor-shadow-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    ASSERT_TRUE(WriteTexListArchives(folder.string()));
    std::ifstream in(folder / "OBJ_REGULAR.PVM", std::ios::binary);
    const std::vector<uint8_t> image{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove_all(folder);
    PvmLayout layout;
    ASSERT_EQ(ParsePvm(image.data(), image.size(), 1024, &layout), PvmStatus::Complete);
    ASSERT_GT(layout.textures.size(), kDropShadowTexture);
    const PvmTexture& t = layout.textures[kDropShadowTexture];
    PvrImage pvr{};
    ASSERT_TRUE(ParsePvr(image.data() + t.offset, image.size() - t.offset, t.globalIndex, &pvr));
    ASSERT_EQ(pvr.pixelFormat, kArgb4444) << "a picture with an alpha channel";
    ASSERT_EQ(pvr.width, pvr.height);
    ASSERT_GE(pvr.texelBytes, size_t(pvr.width) * pvr.height * 2);
    auto texel = [&](uint32_t x, uint32_t y) {
        const uint32_t i = Twiddled(x, y);
        return uint16_t(pvr.texels[2 * i] | pvr.texels[2 * i + 1] << 8);
    };
    const uint32_t last = pvr.width - 1u, middle = pvr.width / 2u;
    for (uint32_t corner : {texel(0, 0), texel(last, 0), texel(0, last), texel(last, last)})
        EXPECT_EQ(corner >> 12, 0u) << "a clear corner";
    EXPECT_EQ(texel(middle, middle), 0xF000u) << "opaque black in the middle";
}

} // namespace
