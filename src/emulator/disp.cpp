/*
 * Renders one window row at a time from borrowed VRAM, CRAM and register memory into a 16-bit
 * buffer. The host sets the sources and output, calls Init and then SetPalette, and for a row
 * converts the palette before issuing the row's Command. Command lists the row's sprites, draws
 * the background, then draws the sprites over it. The two drawing steps share per-row arrays: the
 * background records which pixels outrank sprites, and the sprite pass records which pixels are
 * taken. Scroll values change only through the latch commands.
 */
#include "emulator/disp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kPictureLines = 224; // the name table's 28 tile rows
constexpr uint32_t kVramMask = 0x3FFF;
constexpr uint8_t kR0SpriteShift = 0x08;
constexpr uint8_t kR1TallSprites = 0x02;
constexpr uint8_t kR1Display = 0x40;
constexpr uint8_t kR6HighPatterns = 0x04;
constexpr uint8_t kSpriteListEnd = 0xD0;
constexpr int kPaletteEntries = 32;

int Abs(int v) {
    return v < 0 ? -v : v;
}

// A pattern byte's eight bits, pixel k's bit moved to bit 4k of a row of nibbles: pixel k takes bit 7-k
// of the byte, or bit k when the pattern is mirrored.
struct SpreadTables {
    uint32_t plain[256];
    uint32_t mirrored[256];
};

constexpr SpreadTables MakeSpreadTables() {
    SpreadTables t{};
    for (uint32_t b = 0; b < 256; ++b)
        for (uint32_t k = 0; k < 8; ++k) {
            // Byte 0x80 has only its leftmost pixel set: plain gives 0x00000001 (pixel 0) and
            // mirrored gives 0x10000000 (pixel 7).
            t.plain[b] |= ((b >> (7 - k)) & 1u) << (4 * k);
            t.mirrored[b] |= ((b >> k) & 1u) << (4 * k);
        }
    return t;
}

constexpr SpreadTables kSpread = MakeSpreadTables();

// Row `row` of pattern `pattern` as eight nibbles, pixel k in bits 4k..4k+3.
uint32_t PackRow(const uint8_t* vram, uint32_t pattern, uint32_t row, bool mirrored) {
    // A pattern takes 32 bytes, four per row: pattern 2, row 3 starts at 76. The offset is a
    // multiple of 4, so after the mask the three bytes that follow are still inside the 16 KB.
    const uint8_t* p = vram + ((pattern * 32 + row * 4) & kVramMask);
    const uint32_t* spread = mirrored ? kSpread.mirrored : kSpread.plain;
    // Each byte supplies one bit of all eight colour indices, the first byte the lowest. Bytes 80,
    // 80, 00, 80 (hex) give pixel 0 the index 1 + 2 + 8 = 11.
    return spread[p[0]] | spread[p[1]] << 1 | spread[p[2]] << 2 | spread[p[3]] << 3;
}

} // namespace

// Keeps the pointers without copying, so the memory must outlive the drawing, and register writes
// made between commands show in the next one.
void dispBaseClass::SetSources(const uint8_t* vram, const uint8_t* cram, const uint8_t* registers) {
    vram_ = vram;
    cram_ = cram;
    regs_ = registers;
}

void dispBaseClass::SetBlend(uint8_t flags, uint8_t hold, uint8_t threshold) {
    blendFlags_ = flags;
    blendHold_ = hold;
    blendThreshold_ = threshold;
}

uint32_t dispBaseClass::PackedRow(uint32_t pattern, uint32_t row, bool mirrored) const {
    return PackRow(vram_, pattern, row, mirrored);
}

void dispBaseClass::EvaluateSprites(int row) {
    spriteCount_ = 0;
    // The table holds the Y bytes first, then from offset 0x80 a pair of X and pattern bytes per
    // sprite.
    const uint8_t* sat = vram_ + (((regs_[5] & 0x7E) * 0x80) & kVramMask);
    int height = (regs_[1] & kR1TallSprites) ? 16 : 8;
    int line = row + kFirstLine - 1;
    for (int n = 0; n < kMaxSprites; ++n) {
        int y = sat[n];
        if (y == kSpriteListEnd) break;
        if (!(y <= line && line < y + height)) continue;
        Sprite& s = sprites_[spriteCount_++];
        s.x = static_cast<int16_t>(sat[0x80 + 2 * n] - ((regs_[0] & kR0SpriteShift) ? 8 : 0));
        s.y = static_cast<int16_t>(y);
        s.tall = height == 16;
        uint16_t pattern = sat[0x81 + 2 * n];
        // A tall sprite uses an even pattern and the one after it, so 7 is drawn as 6 above 7.
        // DrawSpriteLine adds the second half's 1.
        s.pattern = static_cast<uint16_t>(s.tall ? pattern & ~1u : pattern);
    }
}

uint32_t dispBaseClass::Command(int32_t n) {
    // The higher latch is tested first, since its numbers would pass the kLatchX test as well.
    if (n >= kLatchY) {
        scrollY_ = regs_[9];
        return 0;
    }
    if (n >= kLatchX) {
        scrollX_ = regs_[8];
        return 0;
    }
    if (n < 0) {
        DecodePatterns();
        return 0;
    }
    // Coverage belongs to one row; left uncleared, the last row's sprites would hide this row's
    // and report false collisions.
    std::memset(coverage_, 0, sizeof coverage_);
    EvaluateSprites(n);
    DrawBackgroundLine(n);
    return DrawSpriteLine(n, 0);
}

// Drops the palette, so SetPalette has to follow before anything is drawn. The blend history
// restarts from zeros; the output and latched scrolls are kept.
void d16Class::Init(uint32_t format, uint32_t blend) {
    FreePalette();
    format_ = format;
    blend_ = blend;
    std::memset(hold_, 0, sizeof hold_);
    std::memset(previous_, 0, sizeof previous_);
    std::memset(shown_, 0, sizeof shown_);
}

int d16Class::SetPalette(uint16_t* buffer, uint16_t** out) {
    FreePalette();
    if (buffer != nullptr) {
        palette_ = buffer;
        // The end pointer is given only for a caller's buffer; when the palette is allocated, out
        // is left untouched.
        if (out) *out = buffer + kPaletteEntries;
    } else {
        palette_ = static_cast<uint16_t*>(std::malloc(kPaletteEntries * sizeof(uint16_t)));
        if (palette_ == nullptr) return 0;
        ownsPalette_ = 1;
    }
    ClearPalette();
    return 1;
}

void d16Class::FreePalette() {
    // A caller's buffer is only forgotten, not freed. Resetting both fields makes a repeated call
    // harmless.
    if (ownsPalette_) std::free(palette_);
    palette_ = nullptr;
    ownsPalette_ = 0;
}

void d16Class::ClearPalette() {
    if (palette_) std::memset(palette_, 0, kPaletteEntries * sizeof(uint16_t));
}

void d16Class::SetOutput(uint16_t* buffer, uint32_t pitchBytes) {
    output_ = buffer;
    pitchBytes_ = pitchBytes;
    pitch_ = pitchBytes / 2;
}

uint16_t d16Class::Convert(uint16_t colour) const {
    uint32_t r = colour & 0x0F, g = (colour >> 4) & 0x0F, b = (colour >> 8) & 0x0F;
    // Format 1 moves each 4-bit channel to the top of its 5-6-5 field and drops blue's lowest bit:
    // 0x0FFF becomes 0xF79C. Other formats use a 5-5-5 layout, where it becomes 0x7BDE.
    if (format_ == 1) return static_cast<uint16_t>(r << 12 | g << 7 | (b & 0x0E) << 1);
    return static_cast<uint16_t>(r << 11 | g << 6 | b << 1);
}

void d16Class::BlendStep() {
    for (int i = 0; i < kPaletteEntries; ++i) {
        uint16_t now = static_cast<uint16_t>(cram_[2 * i] | (cram_[2 * i + 1] & 0x0F) << 8);
        uint16_t before = previous_[i];
        int blended[3];
        bool quiet = true;
        for (int c = 0; c < 3; ++c) {
            int n = (now >> (4 * c)) & 0x0F, p = (before >> (4 * c)) & 0x0F;
            int d = Abs(n - p);
            // One channel that moves by the threshold or more makes the whole entry count as
            // changed.
            if (d >= blendThreshold_) quiet = false;
            if (!(blendFlags_ & 0x02)) {
                // The step back from the new value is d/2 - d/8: from 0 to 12 it is 6 - 1 = 5, so
                // 7 is shown.
                int t = (d >> 1) - (d >> 3);
                blended[c] = n >= p ? n - t : n + t;
            } else {
                // Here a rise covers a quarter of the way and a fall leaves an eighth: 0 to 12
                // shows 3, 12 to 0 shows 1.
                blended[c] = n >= p ? p + (d >> 2) : n + (d >> 3);
            }
        }
        if (quiet) {
            // The blended colour stays up while the count runs down: with a hold of 5, five quiet
            // frames keep it and the sixth shows the true colour.
            if (hold_[i] != 0)
                --hold_[i];
            else
                shown_[i] = now;
        } else {
            // With flag 0x01, a change after the hold has run out is shown at once; only changes
            // that follow while it still counts are blended.
            if ((blendFlags_ & 0x01) && hold_[i] == 0)
                shown_[i] = now;
            else
                shown_[i] = static_cast<uint16_t>((blended[0] & 0x0F) | (blended[1] & 0x0F) << 4 |
                                                  (blended[2] & 0x0F) << 8);
            hold_[i] = blendHold_;
        }
        // The raw colour is remembered, not the blended one, so each step compares two real CRAM
        // states.
        previous_[i] = now;
        palette_[i] = Convert(shown_[i]);
    }
}

void d16Class::ConvertColorRam(int row) {
    if (palette_ == nullptr) return;
    if (blend_) {
        // Blending advances once a frame, at row 0, and the rows after it keep that palette.
        // Without blending each row converts anew, so CRAM changes between rows are visible.
        if (row == 0) BlendStep();
        return;
    }
    for (int i = 0; i < kPaletteEntries; ++i)
        palette_[i] = Convert(static_cast<uint16_t>(cram_[2 * i] | (cram_[2 * i + 1] & 0x0F) << 8));
}

void d16Class::DrawBackgroundLine(int row) {
    uint16_t* out = output_ + static_cast<uint32_t>(row) * pitch_;
    if (!(regs_[1] & kR1Display)) {
        for (int x = 0; x < kRowPixels; ++x)
            out[x] = palette_[0];
        std::memset(priority_, 0, sizeof priority_);
        return;
    }
    // The picture wraps after 224 lines: row 143 with scroll 255 gives 422, which becomes 198,
    // tile row 24 and pixel row 6.
    uint32_t v = static_cast<uint32_t>(row + kFirstLine) + scrollY_;
    while (v > kPictureLines - 1)
        v -= kPictureLines;
    uint32_t tileRow = v >> 3, pixelRow = v & 7;
    uint32_t nameBase = (regs_[2] & 0x0E) * 0x400u;
    // Tile by tile: the row's pixels from x on that share the name table column of x. (The members are
    // read once, into locals: the loop runs for every pixel of every row.)
    const uint8_t* vram = vram_;
    const uint16_t* colours = palette_;
    const uint32_t scrollX = scrollX_;
    uint8_t* over = priority_;
    for (int x = 0; x < kRowPixels;) {
        // The unsigned subtraction may wrap, and the mask brings it back to 0..255: x 0 with
        // scroll 60 gives 244, column 30, pixel 4.
        const uint32_t c = (kFirstColumn + static_cast<uint32_t>(x) - scrollX) & 255;
        const uint32_t column = c >> 3;
        const uint32_t at = (nameBase + (tileRow * 32 + column) * 2) & kVramMask;
        const uint32_t entry = vram[at] | vram[(at + 1) & kVramMask] << 8;
        const uint32_t prow = (entry & 0x400) ? 7 - pixelRow : pixelRow;
        const uint32_t packed = PackRow(vram, entry & 0x1FF, prow, (entry & 0x200) != 0);
        const uint16_t* palette = colours + ((entry & 0x800) ? 16 : 0);
        const bool priority = (entry & 0x1000) != 0;
        // The first tile may start partway in: with c at 244 it supplies four pixels. The last is
        // cut at the row's end.
        const int end = std::min(kRowPixels, x + 8 - static_cast<int>(c & 7));
        for (uint32_t shift = 4 * (c & 7); x < end; ++x, shift += 4) {
            const uint32_t pixel = (packed >> shift) & 0x0F;
            out[x] = palette[pixel];
            // Colour 0 of a priority tile does not outrank sprites, so they show through its empty
            // pixels.
            over[x] = priority && pixel != 0;
        }
    }
}

uint32_t d16Class::DrawSpriteLine(int row, int limit) {
    (void)limit; // the machine never limits sprites per row
    if (!(regs_[1] & kR1Display)) return 0;
    uint16_t* out = output_ + static_cast<uint32_t>(row) * pitch_;
    const uint16_t* spritePalette = palette_ + 16;
    uint32_t base = (regs_[6] & kR6HighPatterns) ? 256 : 0;
    uint32_t flags = 0;
    for (uint32_t i = 0; i < spriteCount_; ++i) {
        const Sprite& s = sprites_[i];
        // Stays within 0..15 only because EvaluateSprites ran for this same row; from 8 up, the
        // next pattern is read.
        int within = row + kFirstLine - 1 - s.y;
        uint32_t packed = PackedRow(s.pattern + static_cast<uint32_t>(within >> 3) + base,
                                    static_cast<uint32_t>(within & 7), false);
        for (int k = 0; k < 8; ++k) {
            uint32_t pixel = (packed >> (4 * k)) & 0x0F;
            int x = s.x - kFirstColumn + k;
            // Transparent and off-row pixels are skipped before the coverage test, so they neither
            // collide nor block a later sprite.
            if (pixel == 0 || x < 0 || x >= kRowPixels) continue;
            if (coverage_[x]) {
                flags |= kFlagCollision;
                continue;
            }
            // The pixel is claimed even when the background hides it, so a hidden sprite still
            // collides and still blocks later ones.
            coverage_[x] = 1;
            if (!priority_[x]) out[x] = spritePalette[pixel];
        }
    }
    return flags;
}

void d16Class::DecodePatterns() {
    if (output_ == nullptr) return;
    for (uint32_t n = 0; n < 256; ++n) {
        // The sheet is 32 patterns wide and 8 high, so the output must hold 256 by 64 pixels;
        // pattern 33 starts at 8, 8.
        uint32_t ox = (n % 32) * 8, oy = (n / 32) * 8;
        for (uint32_t r = 0; r < 8; ++r) {
            uint32_t packed = PackedRow(n, r, false);
            for (uint32_t k = 0; k < 8; ++k)
                output_[(oy + r) * pitch_ + ox + k] = palette_[(packed >> (4 * k)) & 0x0F];
        }
    }
}
