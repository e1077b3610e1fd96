/*
 * Runs the texel converters on small hand-made byte arrays and compares the results with values
 * worked out by hand. Src wraps the input as pointer and size, the converter fills a buffer the
 * test has sized, and Words reads that buffer back as 16-bit texels. Numbering the texels in
 * storage order makes each output show where a texel went. Bad input must return false and leave
 * the output as it was.
 */
#include "render/texconvert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Copies instead of casting, so the bytes need no 16-bit alignment. An odd last byte is dropped.
std::vector<uint16_t> Words(const std::vector<uint8_t>& bytes) {
    std::vector<uint16_t> w(bytes.size() / 2);
    std::memcpy(w.data(), bytes.data(), w.size() * 2);
    return w;
}

// Points into the vector, which must outlive the conversion.
TexelSource Src(const std::vector<uint8_t>& v) {
    return {v.data(), v.size()};
}

} // namespace

TEST(TexelConversion, TwiddledTwoByTwoBecomesColumnsFirst) {
    const std::vector<uint8_t> t = {0, 1, 2, 3}; // t0 t1 t2 t3, one byte each
    std::vector<uint8_t> out(4);
    ASSERT_TRUE(UntwiddleSquare(out.data(), Src(t), 2, 2, 1));
    // Storage runs down the first column, then the second: t1 lies below t0, and t2 to its right.
    EXPECT_EQ(out, (std::vector<uint8_t>{0, 2, 1, 3}));
    // Larger squares follow the bit interleave: (row 1, column 2) is index 0b1001.
    EXPECT_EQ(TwiddleIndex(1, 2), 9u);
    // Row bits take the even places and column bits the odd ones. Row 1 sets bit 0 and column 2
    // sets bit 3, which makes 9.
    EXPECT_EQ(TwiddleIndex(3, 3), 15u);
}

TEST(TexelConversion, BumpAnglesBecomeNibbleLevels) {
    struct Case {
        uint8_t high;
        uint16_t texel;
    };
    // The four quarter turns fit a level of 7 - 7 sin(angle), with 256 steps to a turn: 7, 0, 7,
    // 14. The level is repeated in all four nibbles.
    const Case cases[] = {{0, 0x7777}, {64, 0x0000}, {128, 0x7777}, {192, 0xEEEE}};
    for (const Case& c : cases) {
        // The low byte comes first and is the same in each case, so the result follows the high
        // byte alone.
        const std::vector<uint8_t> src = {0x55, c.high};
        std::vector<uint8_t> out(2);
        ASSERT_TRUE(ConvertBumpMap(out.data(), Src(src), 1, 1));
        EXPECT_EQ(Words(out)[0], c.texel) << int(c.high);
    }
}

TEST(TexelConversion, NibblesUnpackLowFirstPerBlock) {
    const std::vector<uint8_t> src = {0x21, 0x43}; // TL 1, BL 2, TR 3, BR 4
    std::vector<uint8_t> out(4);
    ASSERT_TRUE(UntwiddleNibbles(out.data(), Src(src), 2, 2));
    // Each nibble becomes a byte of its own, and the rows read TL, TR, then BL, BR.
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 3, 2, 4}));
}

TEST(TexelConversion, VqBlocksAndTheOneTexelMipLevel) {
    // A 16-entry codebook: entry e holds texels e*4 .. e*4+3 (TL, BL, TR, BR).
    std::vector<uint8_t> src(128);
    // 16 entries of 4 texels of 2 bytes fill the 128 bytes.
    for (uint16_t i = 0; i < 64; ++i)
        std::memcpy(&src[i * 2], &i, 2);
    const std::vector<uint8_t> indices = {1, 2, 3, 0}; // twiddled over the 2x2 blocks of a 4x4 square
    std::vector<uint8_t> single = src;
    // The indices start right after the codebook, at the offset passed as the last argument.
    single.insert(single.end(), indices.begin(), indices.end());
    std::vector<uint8_t> out(32);
    ASSERT_TRUE(DecodeVq(out.data(), Src(single), 4, 4, 128));
    const std::vector<uint16_t> w = Words(out);
    // Block (0,0) is entry 1, block (1,0) entry 2, block (0,1) entry 3.
    EXPECT_EQ((std::vector<uint16_t>{w[0], w[1], w[4], w[5]}), (std::vector<uint16_t>{4, 6, 5, 7}));
    // Row 2, column 0 is the first texel of entry 2, 2 * 4; w[2] below is that of entry 3.
    EXPECT_EQ(w[8], 8);
    EXPECT_EQ(w[2], 12);
    // Mip chain: level 0 is one index whose entry's bottom-right texel is the 1x1 picture.
    std::vector<uint8_t> chain = src;
    chain.push_back(5);
    std::vector<uint8_t> one(2);
    ASSERT_TRUE(DecodeVqMipLevel(one.data(), Src(chain), 0, 128));
    // Entry 5 holds 20 to 23, and its last texel is 23.
    EXPECT_EQ(Words(one)[0], 23);
}

TEST(TexelConversion, MipLevelsSkipTheSmallerLevels) {
    // 2-byte header, level 0 (1 texel), level 1 (4 texels), 16-bit texels numbered in storage order.
    std::vector<uint8_t> src(2 + 2 * 5);
    for (uint16_t i = 0; i < 5; ++i)
        std::memcpy(&src[2 + i * 2], &i, 2);
    std::vector<uint8_t> out(8);
    ASSERT_TRUE(UntwiddleMipLevel(out.data(), Src(src), 2, 0, 2));
    EXPECT_EQ(Words(out)[0], 0);
    ASSERT_TRUE(UntwiddleMipLevel(out.data(), Src(src), 2, 1, 2));
    // Level 1 starts after the header and the single texel of level 0, so its first texel is
    // number 1.
    EXPECT_EQ(Words(out), (std::vector<uint16_t>{1, 3, 2, 4}));
}

TEST(TexelConversion, ShortNonSquareOrOutOfCodebookDataIsRefusedUnwritten) {
    const std::vector<uint8_t> three(3, 7);
    std::vector<uint8_t> codebook16(128 + 4, 0);
    // Valid entries are 0 to 15, so 16 is the first one outside.
    codebook16[128] = 16; // names entry 16 of a 16-entry codebook
    struct Case {
        const char* what;
        bool ok;
    };
    std::vector<uint8_t> out(64, 0xEE);
    // The conversions run while this table is built, and they share one output buffer. Its 0xEE
    // fill is compared once at the end, so a write by any of them would show.
    const Case cases[] = {
        {"short twiddled", UntwiddleSquare(out.data(), Src(three), 2, 2, 1)},
        {"non-square twiddled", UntwiddleSquare(out.data(), Src(three), 2, 1, 1)},
        {"non-power-of-two square reaching past the data", UntwiddleSquare(out.data(), Src(three), 3, 3, 1)},
        {"short rectangle", CopyTexels(out.data(), Src(three), 2, 2, 1)},
        {"short bump", ConvertBumpMap(out.data(), Src(three), 2, 2)},
        {"non-square nibbles", UntwiddleNibbles(out.data(), Src(three), 4, 2)},
        {"index outside the codebook", DecodeVq(out.data(), Src(codebook16), 4, 4, 128)},
        {"mip level past the data", UntwiddleMipLevel(out.data(), Src(three), 2, 1, 2)},
        {"null data", CopyTexels(out.data(), TexelSource{nullptr, 0}, 1, 1, 1)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.ok) << c.what;
    EXPECT_EQ(out, std::vector<uint8_t>(64, 0xEE));
}

// An entry takes 8 bytes, so 128 bytes are 16 entries and 1024 are 128. A size without a small
// codebook answers 0, and with mip levels that already happens at 64.
TEST(TexelConversion, SmallVqCodebookSizes) {
    EXPECT_EQ(SmallVqCodebookBytes(16), 128u);
    EXPECT_EQ(SmallVqCodebookBytes(64), 1024u);
    EXPECT_EQ(SmallVqCodebookBytes(128), 0u);
    EXPECT_EQ(SmallVqMipCodebookBytes(32), 512u);
    EXPECT_EQ(SmallVqMipCodebookBytes(64), 0u);
}
