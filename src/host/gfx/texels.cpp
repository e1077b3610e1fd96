/*
 * Converts images between packed texel formats and 0xAARRGGBB words, and works out the sizes such
 * images need. GetTexelLayout is the table everything rests on: the size functions multiply by its
 * byte counts, and DecodeImage and EncodeImage use it to refuse formats and step through rows.
 * Uncompressed formats then go through WithTexelFormat, which runs a loop over DecodeTexel or
 * EncodeTexel; block-compressed ones can only be decoded, 4x4 texels at a time, through
 * ColourBlock. HalveImage works on decoded words alone. No state is kept between calls.
 */
#include "host/gfx/texels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace host::gfx {

namespace {

// value must fit in bits, and bits must be at most 8. Five-bit 31 becomes 248, then 248 | 7 = 255;
// four-bit 0xA becomes 0xAA.
uint32_t Expand(uint32_t value, uint32_t bits) {
    // Replicates the top bits so that full scale maps to 255.
    if (bits == 0) return 0;
    uint32_t v = value << (8 - bits);
    // Narrow fields need several copies: two-bit 3 grows from 0xC0 to 0xF0 at shift 2 and to 0xFF
    // at shift 4.
    for (uint32_t shift = bits; shift < 8; shift += bits)
        v |= v >> shift;
    return v & 0xFF;
}

// Does no masking: a channel above 255 would spill into its neighbour, so callers pass values
// already reduced to eight bits.
uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// Texels are little-endian words: on a little-endian machine a word is read and written in one access,
// elsewhere byte by byte.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

uint16_t Load16(const uint8_t* p) {
    if constexpr (kLittleEndian) {
        uint16_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t Load32(const uint8_t* p) {
    if constexpr (kLittleEndian) {
        uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
void Store16(uint8_t* p, uint32_t v) {
    if constexpr (kLittleEndian) {
        const auto word = static_cast<uint16_t>(v);
        std::memcpy(p, &word, sizeof word);
        return;
    }
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void Store32(uint8_t* p, uint32_t v) {
    if constexpr (kLittleEndian) {
        std::memcpy(p, &v, sizeof v);
        return;
    }
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Splits a half into 1 sign, 5 exponent and 10 mantissa bits. Exponent 0 means zero or a subnormal
// without the hidden bit; 31 means infinity or NaN. Otherwise the hidden bit 0x400 is added:
// 0x3C00 has exponent 15 and gives 1024 * 2^-10 = 1.
float HalfToFloat(uint16_t h) {
    uint32_t sign = (h >> 15) & 1, exp = (h >> 10) & 0x1F, mant = h & 0x3FF;
    float v;
    if (exp == 0)
        v = std::ldexp(static_cast<float>(mant), -24);
    else if (exp == 31)
        v = mant ? NAN : INFINITY;
    else
        v = std::ldexp(static_cast<float>(mant | 0x400), static_cast<int>(exp) - 25);
    return sign ? -v : v;
}

uint16_t FloatToHalf(float f) {
    // Round to nearest; values outside the half range saturate to infinity.
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    uint32_t sign = (bits >> 16) & 0x8000;
    // Must come before the comparisons, all of which are false for a NaN and would let it reach
    // frexp.
    if (std::isnan(f)) return static_cast<uint16_t>(sign | 0x7E00);
    float a = std::fabs(f);
    // 65520 lies midway between 65504, the largest finite half, and 65536. Smaller values round to
    // 65504 at most, so the code below never produces exponent 31.
    if (a >= 65520.0f) return static_cast<uint16_t>(sign | 0x7C00);
    // Below 2^-14 the half is subnormal, a plain count of 2^-24 steps. If rounding reaches 1024,
    // the bits are 0x400, which is exactly the smallest normal half, so no carry needs handling.
    if (a < 6.103515625e-05f)
        return static_cast<uint16_t>(sign | static_cast<uint32_t>(std::lrint(a * 16777216.0f)));
    int e;
    float m = std::frexp(a, &e);                                    // a = m * 2^e, m in [0.5, 1)
    uint32_t mant = static_cast<uint32_t>(std::lrint(m * 2048.0f)); // 11 bits incl. the hidden one
    // Rounding can carry out of the 11 bits: a value just under 2 gives 2048, which is 1024 with
    // the exponent one higher.
    if (mant == 2048) {
        mant = 1024;
        ++e;
    }
    // frexp's mantissa starts at 0.5, so its exponent is one above the usual one and the bias of
    // 15 becomes 14. For 1.0, e is 1, exp is 15 and the result is 0x3C00.
    uint32_t exp = static_cast<uint32_t>(e + 14);
    return static_cast<uint16_t>(sign | exp << 10 | (mant & 0x3FF));
}

// Clamps to 0..255. The negated test also sends NaN to 0, which v <= 0 would not, and infinity
// gives 255.
uint32_t UnitToByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<uint32_t>(std::lrint(v * 255.0f));
}

// Builds the four-entry palette of a compressed colour block from its two 5:6:5 end colours. The
// channels are widened to eight bits first and blended afterwards.
void Colours565(uint16_t c0, uint16_t c1, bool fourColours, uint32_t* colours) {
    uint32_t r0 = Expand(c0 >> 11, 5), g0 = Expand((c0 >> 5) & 0x3F, 6), b0 = Expand(c0 & 0x1F, 5);
    uint32_t r1 = Expand(c1 >> 11, 5), g1 = Expand((c1 >> 5) & 0x3F, 6), b1 = Expand(c1 & 0x1F, 5);
    colours[0] = Pack(255, r0, g0, b0);
    colours[1] = Pack(255, r1, g1, b1);
    if (fourColours) {
        // Entries 2 and 3 lie one third and two thirds of the way from the first colour to the
        // second; adding 1 rounds to nearest. Ends of 255 and 0 give 170 and 85.
        colours[2] = Pack(255, (2 * r0 + r1 + 1) / 3, (2 * g0 + g1 + 1) / 3, (2 * b0 + b1 + 1) / 3);
        colours[3] = Pack(255, (r0 + 2 * r1 + 1) / 3, (g0 + 2 * g1 + 1) / 3, (b0 + 2 * b1 + 1) / 3);
    } else {
        // With three colours, entry 2 is the midpoint, rounded down: 255 and 0 give 127.
        colours[2] = Pack(255, (r0 + r1) / 2, (g0 + g1) / 2, (b0 + b1) / 2);
        colours[3] = 0; // transparent black
    }
}

// Decodes the eight colour bytes of a block into 16 words, row by row from the top left. Texel 0
// uses the lowest two index bits.
void ColourBlock(const uint8_t* block, bool allowTransparent, uint32_t* out) {
    uint16_t c0 = Load16(block), c1 = Load16(block + 2);
    uint32_t colours[4];
    // The order of the two end colours is itself the mode switch. Only when allowTransparent is
    // set does c0 <= c1 select three colours plus transparent black; DXT3 and DXT5 pass false
    // because their alpha is stored separately.
    Colours565(c0, c1, !allowTransparent || c0 > c1, colours);
    uint32_t indices = Load32(block + 4);
    for (int i = 0; i < 16; ++i)
        out[i] = colours[(indices >> (2 * i)) & 3];
}

// One texel of an uncompressed colour format to 0xAARRGGBB. Inlined into each format's own loop (see
// WithTexelFormat), where the format is a constant and the switch goes.
[[gnu::always_inline]] inline uint32_t DecodeTexel(Format format, const uint8_t* p, uint32_t bytes) {
    uint32_t v = 0;
    switch (format) {
    case Format::kR8G8B8:
        // The bytes in memory run blue, green, red.
        v = Pack(255, p[2], p[1], p[0]);
        break;
    case Format::kA8R8G8B8:
        v = Load32(p);
        break;
    case Format::kX8R8G8B8:
        // The unused top byte may hold anything, so it is overwritten to make the texel opaque.
        v = Load32(p) | 0xFF000000u;
        break;
    case Format::kA8B8G8R8:
        v = Pack(p[3], p[0], p[1], p[2]);
        break;
    case Format::kA2R10G10B10: {
        uint32_t w = Load32(p);
        // Ten-bit channels keep their top eight bits: red occupies bits 20 to 29, so shifting by
        // 22 drops its lowest two. Two-bit alpha is widened to 0, 85, 170 or 255.
        v = Pack(Expand(w >> 30, 2), (w >> 22) & 0xFF, (w >> 12) & 0xFF, (w >> 2) & 0xFF);
        break;
    }
    case Format::kA2B10G10R10: {
        uint32_t w = Load32(p);
        v = Pack(Expand(w >> 30, 2), (w >> 2) & 0xFF, (w >> 12) & 0xFF, (w >> 22) & 0xFF);
        break;
    }
    case Format::kR5G6B5: {
        uint32_t w = Load16(p);
        v = Pack(255, Expand(w >> 11, 5), Expand((w >> 5) & 0x3F, 6), Expand(w & 0x1F, 5));
        break;
    }
    case Format::kX1R5G5B5:
    case Format::kA1R5G5B5: {
        uint32_t w = Load16(p);
        // The X form ignores its top bit and is always opaque; the A form turns that bit into 0 or
        // 255.
        uint32_t a = format == Format::kX1R5G5B5 || (w & 0x8000) ? 255 : 0;
        v = Pack(a, Expand((w >> 10) & 0x1F, 5), Expand((w >> 5) & 0x1F, 5), Expand(w & 0x1F, 5));
        break;
    }
    case Format::kA4R4G4B4: {
        uint32_t w = Load16(p);
        v = Pack(Expand(w >> 12, 4), Expand((w >> 8) & 0xF, 4), Expand((w >> 4) & 0xF, 4),
                 Expand(w & 0xF, 4));
        break;
    }
    case Format::kA8:
        // An alpha-only texel decodes with black colour channels.
        v = uint32_t(p[0]) << 24;
        break;
    case Format::kL8:
        v = Pack(255, p[0], p[0], p[0]);
        break;
    case Format::kA8L8:
        v = Pack(p[1], p[0], p[0], p[0]);
        break;
    case Format::kA16B16G16R16:
        // Channels lie in memory as red, green, blue, alpha, 16 bits each, and only the high byte
        // of each is kept.
        v = Pack(Load16(p + 6) >> 8, Load16(p) >> 8, Load16(p + 2) >> 8, Load16(p + 4) >> 8);
        break;
    case Format::kR16F:
        // Channels the format lacks read as 0 and alpha as 255. Values outside 0..1 are clamped,
        // so brighter-than-white texels lose their excess.
        v = Pack(255, UnitToByte(HalfToFloat(Load16(p))), 0, 0);
        break;
    case Format::kG16R16F:
        v = Pack(255, UnitToByte(HalfToFloat(Load16(p))), UnitToByte(HalfToFloat(Load16(p + 2))), 0);
        break;
    case Format::kA16B16G16R16F:
        v = Pack(UnitToByte(HalfToFloat(Load16(p + 6))), UnitToByte(HalfToFloat(Load16(p))),
                 UnitToByte(HalfToFloat(Load16(p + 2))), UnitToByte(HalfToFloat(Load16(p + 4))));
        break;
    case Format::kR32F:
    case Format::kG32R32F:
    case Format::kA32B32G32R32F: {
        // Only as many floats as the texel holds are copied over these defaults, so a one-channel
        // texel keeps green and blue at 0 and alpha at 1.
        float f[4] = {0, 0, 0, 1};
        uint32_t n = bytes / 4;
        std::memcpy(f, p, n * 4);
        v = Pack(UnitToByte(f[3]), UnitToByte(f[0]), UnitToByte(f[1]), UnitToByte(f[2]));
        if (n < 4) v |= 0xFF000000u;
        break;
    }
    default:
        break;
    }
    return v;
}

// One 0xAARRGGBB colour into a texel of an uncompressed colour format (inlined as DecodeTexel is).
[[gnu::always_inline]] inline void EncodeTexel(Format format, uint32_t c, uint8_t* p, uint32_t bytes) {
    uint32_t a = c >> 24, r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    switch (format) {
    case Format::kR8G8B8:
        p[0] = static_cast<uint8_t>(b);
        p[1] = static_cast<uint8_t>(g);
        p[2] = static_cast<uint8_t>(r);
        break;
    case Format::kA8R8G8B8:
        Store32(p, c);
        break;
    case Format::kX8R8G8B8:
        Store32(p, c | 0xFF000000u);
        break;
    case Format::kA8B8G8R8:
        Store32(p, a << 24 | b << 16 | g << 8 | r);
        break;
    case Format::kA2R10G10B10:
        // Eight bits widen to ten by repeating the top two, so 255 becomes 1023. DecodeTexel drops
        // those two bits again and gets the same colour back. Alpha keeps only its top two bits.
        Store32(p, (a >> 6) << 30 | (r << 2 | r >> 6) << 20 | (g << 2 | g >> 6) << 10 | (b << 2 | b >> 6));
        break;
    case Format::kA2B10G10R10:
        Store32(p, (a >> 6) << 30 | (b << 2 | b >> 6) << 20 | (g << 2 | g >> 6) << 10 | (r << 2 | r >> 6));
        break;
    case Format::kR5G6B5:
        // Low bits are cut off, not rounded. Widths that Expand produced survive this: 31 decodes
        // to 255, and 255 >> 3 is 31 again.
        Store16(p, (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
        break;
    case Format::kX1R5G5B5:
        Store16(p, 0x8000 | (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
        break;
    case Format::kA1R5G5B5:
        // One-bit alpha is a threshold: 127 becomes transparent and 128 opaque.
        Store16(p, (a >= 128 ? 0x8000 : 0) | (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
        break;
    case Format::kA4R4G4B4:
        Store16(p, (a >> 4) << 12 | (r >> 4) << 8 | (g >> 4) << 4 | (b >> 4));
        break;
    case Format::kA8:
        p[0] = static_cast<uint8_t>(a);
        break;
    case Format::kL8:
        // The weights add up to 256, so white stays 255; the 128 rounds to nearest. Pure red gives
        // (255 * 77 + 128) >> 8 = 77.
        p[0] = static_cast<uint8_t>((r * 77 + g * 150 + b * 29 + 128) >> 8);
        break;
    case Format::kA8L8:
        p[0] = static_cast<uint8_t>((r * 77 + g * 150 + b * 29 + 128) >> 8);
        p[1] = static_cast<uint8_t>(a);
        break;
    case Format::kA16B16G16R16:
        // Multiplying by 257 repeats the byte in both halves, so 255 becomes 65535 and decoding's
        // shift by 8 restores the value exactly.
        Store16(p, r * 257);
        Store16(p + 2, g * 257);
        Store16(p + 4, b * 257);
        Store16(p + 6, a * 257);
        break;
    case Format::kR16F:
        Store16(p, FloatToHalf(r / 255.0f));
        break;
    case Format::kG16R16F:
        Store16(p, FloatToHalf(r / 255.0f));
        Store16(p + 2, FloatToHalf(g / 255.0f));
        break;
    case Format::kA16B16G16R16F:
        Store16(p, FloatToHalf(r / 255.0f));
        Store16(p + 2, FloatToHalf(g / 255.0f));
        Store16(p + 4, FloatToHalf(b / 255.0f));
        Store16(p + 6, FloatToHalf(a / 255.0f));
        break;
    case Format::kR32F:
    case Format::kG32R32F:
    case Format::kA32B32G32R32F: {
        float f[4] = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        // The texel size selects the channels: 4 bytes store red, 8 red and green, 16 all four.
        std::memcpy(p, f, bytes);
        break;
    }
    default:
        break;
    }
}

// Each channel of the result is the rounded mean of the four texels' channels, (sum + 2) / 4. Two channels
// are summed side by side in 16-bit lanes of one word (a lane's sum is at most 1020).
uint32_t MeanOfFour(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    constexpr uint32_t kLanes = 0x00FF00FFu;
    constexpr uint32_t kRound = 0x00020002u;
    const uint32_t low = (a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes);
    // The shift happens before the mask, bringing alpha and green down into the same lanes that
    // red and blue use above.
    const uint32_t high = (a >> 8 & kLanes) + (b >> 8 & kLanes) + (c >> 8 & kLanes) + (d >> 8 & kLanes);
    // The shift by 2 pushes the upper lane's lowest bits into the top of the lower lane, and the
    // mask clears them. Halves round up: channels 1, 0, 0, 1 give (2 + 2) >> 2 = 1.
    return ((low + kRound) >> 2 & kLanes) | ((high + kRound) >> 2 & kLanes) << 8;
}

// The uncompressed colour formats the texel rules below know. Calls f with the format as a constant (a
// std::integral_constant), so each format's loop is compiled apart; false, without a call, for any other.
template <typename F> bool WithTexelFormat(Format format, F&& f) {
    switch (format) {
    case Format::kR8G8B8:
        f(std::integral_constant<Format, Format::kR8G8B8>{});
        return true;
    case Format::kA8R8G8B8:
        f(std::integral_constant<Format, Format::kA8R8G8B8>{});
        return true;
    case Format::kX8R8G8B8:
        f(std::integral_constant<Format, Format::kX8R8G8B8>{});
        return true;
    case Format::kA8B8G8R8:
        f(std::integral_constant<Format, Format::kA8B8G8R8>{});
        return true;
    case Format::kA2R10G10B10:
        f(std::integral_constant<Format, Format::kA2R10G10B10>{});
        return true;
    case Format::kA2B10G10R10:
        f(std::integral_constant<Format, Format::kA2B10G10R10>{});
        return true;
    case Format::kR5G6B5:
        f(std::integral_constant<Format, Format::kR5G6B5>{});
        return true;
    case Format::kX1R5G5B5:
        f(std::integral_constant<Format, Format::kX1R5G5B5>{});
        return true;
    case Format::kA1R5G5B5:
        f(std::integral_constant<Format, Format::kA1R5G5B5>{});
        return true;
    case Format::kA4R4G4B4:
        f(std::integral_constant<Format, Format::kA4R4G4B4>{});
        return true;
    case Format::kA8:
        f(std::integral_constant<Format, Format::kA8>{});
        return true;
    case Format::kL8:
        f(std::integral_constant<Format, Format::kL8>{});
        return true;
    case Format::kA8L8:
        f(std::integral_constant<Format, Format::kA8L8>{});
        return true;
    case Format::kA16B16G16R16:
        f(std::integral_constant<Format, Format::kA16B16G16R16>{});
        return true;
    case Format::kR16F:
        f(std::integral_constant<Format, Format::kR16F>{});
        return true;
    case Format::kG16R16F:
        f(std::integral_constant<Format, Format::kG16R16F>{});
        return true;
    case Format::kA16B16G16R16F:
        f(std::integral_constant<Format, Format::kA16B16G16R16F>{});
        return true;
    case Format::kR32F:
        f(std::integral_constant<Format, Format::kR32F>{});
        return true;
    case Format::kG32R32F:
        f(std::integral_constant<Format, Format::kG32R32F>{});
        return true;
    case Format::kA32B32G32R32F:
        f(std::integral_constant<Format, Format::kA32B32G32R32F>{});
        return true;
    // A colour format listed in GetTexelLayout but absent from this switch makes DecodeImage and
    // EncodeImage return false for every non-empty image, unless it is block-compressed. A new
    // format thus needs a case here as well as in both texel functions.
    default:
        return false;
    }
}

} // namespace

// The values are bytes, block, depth and colour, in that order. For block formats bytes counts a
// whole 4x4 block, not a texel. An unknown format has 0 bytes and no flag set, which callers take
// as unsupported.
TexelLayout GetTexelLayout(Format format) {
    switch (format) {
    case Format::kR8G8B8:
        return {3, false, false, true};
    case Format::kA8R8G8B8:
    case Format::kX8R8G8B8:
    case Format::kA2B10G10R10:
    case Format::kA8B8G8R8:
    case Format::kA2R10G10B10:
        return {4, false, false, true};
    case Format::kR5G6B5:
    case Format::kX1R5G5B5:
    case Format::kA1R5G5B5:
    case Format::kA4R4G4B4:
    case Format::kA8L8:
        return {2, false, false, true};
    case Format::kA8:
    case Format::kL8:
        return {1, false, false, true};
    case Format::kA16B16G16R16:
        return {8, false, false, true};
    case Format::kDXT1:
        return {8, true, false, true};
    case Format::kDXT2:
    case Format::kDXT3:
    case Format::kDXT4:
    case Format::kDXT5:
        return {16, true, false, true};
    case Format::kD16Lockable:
    case Format::kD16:
        return {2, false, true, false};
    case Format::kD32:
    case Format::kD24S8:
    case Format::kD24X8:
    case Format::kD32FLockable:
        return {4, false, true, false};
    case Format::kR16F:
        return {2, false, false, true};
    case Format::kG16R16F:
        return {4, false, false, true};
    case Format::kA16B16G16R16F:
        return {8, false, false, true};
    case Format::kR32F:
        return {4, false, false, true};
    case Format::kG32R32F:
        return {8, false, false, true};
    case Format::kA32B32G32R32F:
        return {16, false, false, true};
    default:
        return {0, false, false, false};
    }
}

// Bytes in one tightly packed row; for block formats, in one row of blocks. A DXT1 row 5 texels
// wide needs 2 blocks, or 16 bytes, and even a width of 0 counts as one block.
uint32_t RowPitch(Format format, uint32_t width) {
    TexelLayout l = GetTexelLayout(format);
    if (l.block) return std::max(1u, (width + 3) / 4) * l.bytes;
    return width * l.bytes;
}

// Counts the rows that RowPitch measures, so a block format of height 5 has 2.
uint32_t RowCount(Format format, uint32_t height) {
    return GetTexelLayout(format).block ? std::max(1u, (height + 3) / 4) : height;
}

// Follows the same rounding as RowPitch and RowCount but multiplies in 64 bits. A 5x5 DXT1 image
// takes 2 * 8 * 2 = 32 bytes; an unknown format takes 0.
uint64_t ImageSize(Format format, uint32_t width, uint32_t height, uint32_t depth) {
    TexelLayout l = GetTexelLayout(format);
    uint64_t row = l.block ? uint64_t(std::max(1u, (width + 3) / 4)) * l.bytes : uint64_t(width) * l.bytes;
    uint64_t rows = l.block ? std::max(1u, (height + 3) / 4) : height;
    return row * rows * depth;
}

// Levels down to 1x1x1, decided by the largest dimension: 256x64 has 9. Halving rounds down, so 5
// goes 5, 2, 1 and has 3. All-zero dimensions still count as one level.
uint32_t FullChainLevels(uint32_t width, uint32_t height, uint32_t depth) {
    uint32_t largest = std::max({width, height, depth, 1u});
    uint32_t levels = 1;
    while (largest > 1) {
        largest >>= 1;
        ++levels;
    }
    return levels;
}

void DecodeBlockDxt1(const uint8_t* block, uint32_t* out) {
    ColourBlock(block, true, out);
}

// The first eight bytes hold a four-bit alpha for each texel and the last eight the colours.
// ColourBlock writes all 16 words first, with alpha 255, and the loop then replaces that alpha.
void DecodeBlockDxt3(const uint8_t* block, uint32_t* out) {
    ColourBlock(block + 8, false, out);
    for (int i = 0; i < 16; ++i) {
        // Two texels share a byte, the even one in the low half.
        uint32_t a = (block[i / 2] >> (4 * (i & 1))) & 0xF;
        out[i] = (out[i] & 0xFFFFFF) | Expand(a, 4) << 24;
    }
}

// Alpha is coded like the colours: two end values, then a three-bit index for each texel into a
// palette of eight.
void DecodeBlockDxt5(const uint8_t* block, uint32_t* out) {
    ColourBlock(block + 8, false, out);
    uint32_t a0 = block[0], a1 = block[1];
    uint32_t alphas[8] = {a0, a1};
    // The order of the end values picks the palette. With a0 > a1 six steps lie between them: 255
    // and 0 give (6 * 255 + 3) / 7 = 219 first. Otherwise there are four steps, and the last two
    // entries are fixed at 0 and 255.
    if (a0 > a1) {
        for (uint32_t i = 1; i < 7; ++i)
            alphas[i + 1] = ((7 - i) * a0 + i * a1 + 3) / 7;
    } else {
        for (uint32_t i = 1; i < 5; ++i)
            alphas[i + 1] = ((5 - i) * a0 + i * a1 + 2) / 5;
        alphas[6] = 0;
        alphas[7] = 255;
    }
    // Three-bit indices straddle byte boundaries, so the six bytes are joined into one 48-bit
    // number, lowest byte first, before being split.
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= uint64_t(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i)
        out[i] = (out[i] & 0xFFFFFF) | alphas[(bits >> (3 * i)) & 7] << 24;
}

// argb receives width * height words without row gaps, while src rows are pitch bytes apart; for
// block formats, pitch spans a row of blocks. Returns false and writes nothing for depth and
// unknown formats.
bool DecodeImage(Format format, const uint8_t* src, uint32_t pitch, uint32_t width, uint32_t height,
                 uint32_t* argb) {
    TexelLayout l = GetTexelLayout(format);
    if (!l.colour) return false;
    if (l.block) {
        uint32_t block[16];
        for (uint32_t by = 0; by < (height + 3) / 4; ++by) {
            for (uint32_t bx = 0; bx < (width + 3) / 4; ++bx) {
                const uint8_t* p = src + by * pitch + bx * l.bytes;
                // DXT2 is decoded exactly as DXT3, and DXT4 as DXT5; the colours are not adjusted
                // by alpha.
                if (format == Format::kDXT1)
                    DecodeBlockDxt1(p, block);
                else if (format == Format::kDXT2 || format == Format::kDXT3)
                    DecodeBlockDxt3(p, block);
                else
                    DecodeBlockDxt5(p, block);
                for (uint32_t y = 0; y < 4; ++y) {
                    for (uint32_t x = 0; x < 4; ++x) {
                        uint32_t px = bx * 4 + x, py = by * 4 + y;
                        // Edge blocks reach past the image when a side is not a multiple of four.
                        // At width 5 the second block contributes only its first column.
                        if (px < width && py < height) argb[py * width + px] = block[y * 4 + x];
                    }
                }
            }
        }
        return true;
    }
    if (width == 0 || height == 0) return true;
    return WithTexelFormat(format, [&](auto texelFormat) {
        for (uint32_t y = 0; y < height; ++y) {
            const uint8_t* row = src + size_t(y) * pitch;
            uint32_t* out = argb + size_t(y) * width;
            for (uint32_t x = 0; x < width; ++x)
                out[x] = DecodeTexel(texelFormat, row + size_t(x) * l.bytes, l.bytes);
        }
    });
}

// The reverse of DecodeImage for uncompressed formats only; block formats are refused. Bytes
// between the end of a row's texels and the next pitch step are left as they were.
bool EncodeImage(Format format, const uint32_t* argb, uint32_t width, uint32_t height, uint8_t* dst,
                 uint32_t pitch) {
    TexelLayout l = GetTexelLayout(format);
    if (!l.colour || l.block) return false;
    if (width == 0 || height == 0) return true;
    return WithTexelFormat(format, [&](auto texelFormat) {
        for (uint32_t y = 0; y < height; ++y) {
            const uint32_t* in = argb + size_t(y) * width;
            uint8_t* row = dst + size_t(y) * pitch;
            for (uint32_t x = 0; x < width; ++x)
                EncodeTexel(texelFormat, in[x], row + size_t(x) * l.bytes, l.bytes);
        }
    });
}

// Averages 2x2 squares into an image of half the size, never below 1 in either direction. An odd
// last row or column is dropped: width 5 gives 2 texels, made from columns 0 to 3. src must hold
// at least one texel, as one is always written.
void HalveImage(const uint32_t* src, uint32_t width, uint32_t height, uint32_t* dst) {
    uint32_t w = std::max(1u, width / 2), h = std::max(1u, height / 2);
    for (uint32_t y = 0; y < h; ++y) {
        // Clamping matters for a height of 1, where both source rows become row 0.
        const uint32_t* row0 = src + size_t(std::min(2 * y, height - 1)) * width;
        const uint32_t* row1 = src + size_t(std::min(2 * y + 1, height - 1)) * width;
        uint32_t* out = dst + size_t(y) * w;
        // Every output texel but one of a one-texel-wide image has both its source columns.
        const uint32_t pairs = width / 2;
        for (uint32_t x = 0; x < pairs; ++x)
            out[x] = MeanOfFour(row0[2 * x], row0[2 * x + 1], row1[2 * x], row1[2 * x + 1]);
        // Runs only when width is 1: pairs is 0 but w is 1, and both source columns clamp to
        // column 0.
        for (uint32_t x = pairs; x < w; ++x) {
            const uint32_t x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            out[x] = MeanOfFour(row0[x0], row0[x1], row1[x0], row1[x1]);
        }
    }
}

} // namespace host::gfx
