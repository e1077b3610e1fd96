// DDS reading and writing, and the CPU texel conversions behind the fallbacks.
#include "dds_builder.h"
#include "host/gfx/dds.h"
#include "host/gfx/texels.h"

#include <gtest/gtest.h>

namespace gfxtest {
namespace {

using namespace host::gfx;

TEST(Dds, ReadsFormatsAndLevels) {
    struct Case {
        const char* name;
        DdsDesc shape;
        size_t payload;
        Format format;
        uint32_t levels;
        TextureType type;
    };
    // The pixel format flags 0x41 mean RGB with alpha. The four-cc has to be cleared by hand,
    // since the description defaults to DXT1.
    DdsDesc argb{.width = 8,
                 .height = 4,
                 .mips = 4,
                 .pfFlags = 0x41,
                 .fourcc = 0,
                 .bits = 32,
                 .r = 0xFF0000,
                 .g = 0xFF00,
                 .b = 0xFF,
                 .a = 0xFF000000};
    DdsDesc x565{.width = 2,
                 .height = 2,
                 .pfFlags = 0x40,
                 .fourcc = 0,
                 .bits = 16,
                 .r = 0xF800,
                 .g = 0x7E0,
                 .b = 0x1F};
    DdsDesc lum{.width = 2, .height = 2, .pfFlags = 0x20000, .fourcc = 0, .bits = 8, .r = 0xFF};
    // A 4x4 picture has three levels: 4x4, 2x2 and 1x1. Each still takes a whole 8-byte DXT1
    // block, so the payload is 24 bytes although the header claims nine levels.
    DdsDesc tooMany{.width = 4, .height = 4, .mips = 9};
    // 0x200 marks a cube and 0xFC00 sets all six face bits.
    DdsDesc cube{.width = 4, .height = 4, .caps2 = 0x200 | 0xFC00};
    // Four slices of 2x2 texels at 4 bytes each make 64 bytes.
    DdsDesc volume{.width = 2,
                   .height = 2,
                   .depth = 4,
                   .pfFlags = 0x41,
                   .fourcc = 0,
                   .bits = 32,
                   .r = 0xFF0000,
                   .g = 0xFF00,
                   .b = 0xFF,
                   .a = 0xFF000000,
                   .caps2 = 0x200000};
    const Case cases[] = {
        {"dxt1", DdsDesc{}, 8, Format::kDXT1, 1, TextureType::kTexture2D},
        {"argb with 4 levels (8x4, 4x2, 2x1, 1x1)", argb, (32 + 8 + 2 + 1) * 4, Format::kA8R8G8B8, 4,
         TextureType::kTexture2D},
        {"r5g6b5", x565, 8, Format::kR5G6B5, 1, TextureType::kTexture2D},
        {"l8", lum, 4, Format::kL8, 1, TextureType::kTexture2D},
        {"mip count above the chain is cut to the chain", tooMany, 8 * 3, Format::kDXT1, 3,
         TextureType::kTexture2D},
        {"cube", cube, 8 * 6, Format::kDXT1, 1, TextureType::kCube},
        {"volume", volume, 2 * 2 * 4 * 4, Format::kA8R8G8B8, 1, TextureType::kVolume},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = MakeDds(c.shape, std::vector<uint8_t>(c.payload, 0x11));
        DdsImage img;
        std::string why;
        ASSERT_TRUE(ParseDds(file.data(), file.size(), &img, &why)) << c.name << ": " << why;
        EXPECT_EQ(img.format, c.format) << c.name;
        EXPECT_EQ(img.levels, c.levels) << c.name;
        EXPECT_EQ(img.type, c.type) << c.name;
        // The last image has to end exactly at the end of the file, which shows that the sizes of
        // all the levels, faces or slices before it add up.
        const DdsImage::Image& last = img.images.back();
        EXPECT_EQ(last.offset + last.size, file.size()) << c.name;
    }
}

TEST(Dds, RefusesWhatItCannotReadWhole) {
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
    };
    // The cases below each spoil one thing in this readable file, so a refusal points at a single
    // check.
    std::vector<uint8_t> good = MakeDds(DdsDesc{}, Dxt1Rows());
    std::vector<uint8_t> badMagic = good;
    badMagic[0] = 'X';
    std::vector<uint8_t> badSize = good;
    // Byte 4 is the low byte of the header size, stored low byte first, so 124 becomes 100.
    badSize[4] = 100;
    const Case cases[] = {
        {"empty", {}},
        {"header only, no texels", MakeDds(DdsDesc{}, {})},
        {"texels cut short", MakeDds(DdsDesc{}, {1, 2, 3})},
        {"second level missing", MakeDds(DdsDesc{.mips = 2}, Dxt1Rows())},
        {"wrong signature", badMagic},
        {"wrong header size", badSize},
        {"zero width", MakeDds(DdsDesc{.width = 0}, Dxt1Rows())},
        {"huge sides", MakeDds(DdsDesc{.width = 0x40000000, .height = 0x40000000}, Dxt1Rows())},
        {"unknown four-cc", MakeDds(DdsDesc{.fourcc = 0x12345678}, Dxt1Rows())},
        {"cube with five faces", MakeDds(DdsDesc{.caps2 = 0x200 | 0x7C00}, std::vector<uint8_t>(48))},
    };
    // The huge sides are 2^30 each; their product, 2^60, would wrap to 0 in 32 bits and look like
    // an empty picture. The five-face cube carries 48 bytes, enough for six faces, so it is the
    // missing face bit that must be refused.
    for (const Case& c : cases) {
        DdsImage img;
        std::string why;
        EXPECT_FALSE(ParseDds(c.file.data(), c.file.size(), &img, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(Dds, WrittenFilesReadBackTheSame) {
    // Two levels of a 2x2 picture at 4 bytes a texel: 16 bytes, then 4 for the 1x1 level.
    std::vector<std::vector<uint8_t>> images = {std::vector<uint8_t>(4 * 2 * 2), std::vector<uint8_t>(4)};
    for (size_t i = 0; i < images[0].size(); ++i)
        images[0][i] = uint8_t(i * 7);
    std::vector<uint8_t> file;
    ASSERT_TRUE(WriteDds(&file, Format::kA8R8G8B8, TextureType::kTexture2D, 2, 2, 1, 2, images));
    DdsImage img;
    // The reason text is optional, so null may be passed for it.
    ASSERT_TRUE(ParseDds(file.data(), file.size(), &img, nullptr));
    EXPECT_EQ(img.format, Format::kA8R8G8B8);
    EXPECT_EQ(img.levels, 2u);
    EXPECT_EQ(0, std::memcmp(file.data() + img.images[0].offset, images[0].data(), images[0].size()));
}

TEST(Texels, Dxt1BlockDecodesToItsFourColours) {
    uint32_t out[16];
    std::vector<uint8_t> block = Dxt1Rows();
    DecodeBlockDxt1(block.data(), out);
    // Red is stored as F800 and blue as 001F. Since the first is larger, the block has four opaque
    // colours: the third is two parts red to one part blue, 255 * 2 / 3 = 170 or AA, and the
    // fourth is the reverse.
    const uint32_t rows[4] = {0xFFFF0000, 0xFF0000FF, 0xFFAA0055, 0xFF5500AA};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(out[y * 4 + x], rows[y]) << x << "," << y;
    }
    // With colour 0 <= colour 1 the fourth code is transparent black and the third the midpoint.
    uint8_t three[8] = {0x1F, 0x00, 0x00, 0xF8, 0xFE, 0, 0, 0};
    // Codes are read from the lowest bits up: FE is 11 11 11 10, so the first texel has code 2,
    // the midpoint with 255 / 2 cut to 7F, and the second has code 3.
    DecodeBlockDxt1(three, out);
    EXPECT_EQ(out[0], 0xFF7F007Fu);
    EXPECT_EQ(out[1], 0x00000000u);
}

TEST(Texels, ColourFormatsRoundTrip) {
    const Format formats[] = {Format::kR8G8B8,       Format::kA8R8G8B8,
                              Format::kX8R8G8B8,     Format::kR5G6B5,
                              Format::kX1R5G5B5,     Format::kA1R5G5B5,
                              Format::kA4R4G4B4,     Format::kA8,
                              Format::kA8B8G8R8,     Format::kL8,
                              Format::kA8L8,         Format::kA16B16G16R16,
                              Format::kA2R10G10B10,  Format::kA16B16G16R16F,
                              Format::kA32B32G32R32F};
    // Colours every format above can hold exactly in the channels it has.
    const uint32_t colours[4] = {0xFFFFFFFF, 0x00000000, 0xFF000000, 0xFFFFFFFF};
    for (Format f : formats) {
        std::vector<uint8_t> bytes(RowPitch(f, 4));
        ASSERT_TRUE(EncodeImage(f, colours, 4, 1, bytes.data(), RowPitch(f, 4))) << int(f);
        uint32_t back[4];
        ASSERT_TRUE(DecodeImage(f, bytes.data(), RowPitch(f, 4), 4, 1, back)) << int(f);
        for (int i = 0; i < 4; ++i) {
            uint32_t want = colours[i];
            // These formats store no alpha, so they read back opaque: 00000000 returns as
            // FF000000.
            if (f == Format::kX8R8G8B8 || f == Format::kR8G8B8 || f == Format::kR5G6B5 ||
                f == Format::kX1R5G5B5 || f == Format::kL8) {
                want |= 0xFF000000;
            }
            // This format keeps alpha alone, so white reads back as opaque black.
            if (f == Format::kA8) want &= 0xFF000000;
            EXPECT_EQ(back[i], want) << "format " << int(f) << " texel " << i;
        }
    }
}

TEST(Texels, HalvingAveragesFourTexels) {
    const uint32_t src[4] = {0xFF000000, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000};
    uint32_t dst = 0;
    HalveImage(src, 2, 2, &dst);
    // In each colour channel one texel has 255 and three have 0. The mean of 63.75 is rounded up
    // to 64, hex 40, while alpha stays 255.
    EXPECT_EQ(dst, 0xFF404040u);
    // The longer side sets the count: 256 halves eight times to reach 1, which makes nine levels.
    EXPECT_EQ(FullChainLevels(256, 64, 1), 9u);
    EXPECT_EQ(FullChainLevels(1, 1, 1), 1u);
}

} // namespace
} // namespace gfxtest
