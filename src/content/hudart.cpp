/*
 * Draws the pictures of two texture lists in code and wraps each one as a named PVR texture for an
 * archive. A call brings an entry number; a chain of comparisons turns it into a picture, built
 * from filled boxes, discs and text by the paint helpers, and the result is packed as twiddled
 * ARGB4444. The two lists number their entries separately: 48 is a plain square in the first and a
 * face in the second. Both share the face drawing, the initials and the colours, so a change to
 * those shows in both.
 */
#include "content/hudart.h"

#include <array>

#include "content/paint.h"

namespace pw = pvrwrite;

namespace {

constexpr uint32_t kSeparator = 10;
constexpr uint32_t kRingIcon = 11;
constexpr uint32_t kFirstFace = 12;
constexpr uint32_t kFaces = 8;
constexpr uint32_t kMetalFace = 101;

constexpr uint32_t kGlyphSide = 32;
constexpr uint32_t kRingSide = 64;
constexpr uint32_t kRingIconSide = 28, kRingIconLeft = 1, kRingIconTop = 20;
constexpr uint32_t kFaceSide = 32;
constexpr uint32_t kOtherSide = 16;

constexpr uint32_t kGlyphWhite = 0xFFFFFFFFu;
constexpr uint32_t kGlyphRim = 0xFF101828u;
constexpr uint32_t kRingGold = 0xFFFFC830u;
constexpr uint32_t kMetalGrey = 0xFF8890A0u;
constexpr uint32_t kOtherColour = 0xFF606060u;

// The glyph box inside the 32 x 32 picture and the stroke width.
constexpr uint32_t kLeft = 9, kRight = 23, kTop = 3, kMiddle = 16, kBottom = 29, kStroke = 4;

// Segment bits: top, upper right, lower right, bottom, lower left, upper left, middle.
enum Segment : uint8_t {
    // Top and Bottom go without the k because kTop and kBottom are already coordinates in this
    // namespace, and an unscoped enumerator of the same name would not compile.
    Top = 1,
    kUpperRight = 2,
    kLowerRight = 4,
    Bottom = 8,
    kLowerLeft = 16,
    kUpperLeft = 32,
    kMid = 64
};
// Indexed by the digit itself. Entry 7 is 1 + 2 + 4 = 7, the top bar and both right strokes.
constexpr std::array<uint8_t, 10> kDigitSegments = {
    Top | kUpperRight | kLowerRight | Bottom | kLowerLeft | kUpperLeft,
    kUpperRight | kLowerRight,
    Top | kUpperRight | kMid | kLowerLeft | Bottom,
    Top | kUpperRight | kMid | kLowerRight | Bottom,
    kUpperLeft | kMid | kUpperRight | kLowerRight,
    Top | kUpperLeft | kMid | kLowerRight | Bottom,
    Top | kUpperLeft | kMid | kLowerLeft | kLowerRight | Bottom,
    Top | kUpperRight | kLowerRight,
    Top | kUpperRight | kLowerRight | Bottom | kLowerLeft | kUpperLeft | kMid,
    Top | kUpperLeft | kUpperRight | kMid | kLowerRight | Bottom,
};

// x1 and y1 lie one past the last texel, so {14, 8, 18, 12} is a dot of 4 x 4.
struct Box {
    uint32_t x0, y0, x1, y1;
};

// Each box grown by `grow` texels, filled in `argb`.
void FillBoxes(pw::Picture& p, const Box* boxes, size_t count, uint32_t grow, uint32_t argb) {
    // The coordinates are unsigned, so a box must start at least `grow` texels from the left and
    // top edges or the subtraction wraps to a huge number. The nearest box here starts at row 3
    // and grows by 1.
    for (size_t i = 0; i < count; ++i)
        paint::Fill(p, boxes[i].x0 - grow, boxes[i].y0 - grow, boxes[i].x1 + grow, boxes[i].y1 + grow, argb);
}

// The rims of all boxes go down before any white. Drawn box by box, the rim of a later stroke
// would cut a dark line through an earlier one where they meet.
void DrawBoxes(pw::Picture& p, const Box* boxes, size_t count) {
    FillBoxes(p, boxes, count, 1, kGlyphRim);
    FillBoxes(p, boxes, count, 0, kGlyphWhite);
}

pw::Picture Digit(uint32_t digit) {
    const uint8_t s = kDigitSegments[digit];
    // The order must follow the bits of Segment, since bit k picks all[k]. Upper strokes end at
    // row 18 and lower ones start at row 14, so they overlap and a 1, which has no middle bar,
    // still shows an unbroken line.
    const Box all[7] = {
        {kLeft, kTop, kRight, kTop + kStroke},
        {kRight - kStroke, kTop, kRight, kMiddle + kStroke / 2},
        {kRight - kStroke, kMiddle - kStroke / 2, kRight, kBottom},
        {kLeft, kBottom - kStroke, kRight, kBottom},
        {kLeft, kMiddle - kStroke / 2, kLeft + kStroke, kBottom},
        {kLeft, kTop, kLeft + kStroke, kMiddle + kStroke / 2},
        {kLeft, kMiddle - kStroke / 2, kRight, kMiddle + kStroke / 2},
    };
    Box used[7];
    size_t n = 0;
    for (size_t k = 0; k < 7; ++k)
        if ((s & (1u << k)) != 0) used[n++] = all[k];
    pw::Picture p = paint::Blank(kGlyphSide, kGlyphSide);
    DrawBoxes(p, used, n);
    return p;
}

pw::Picture Separator() {
    const Box dots[2] = {{14, 8, 18, 12}, {14, 20, 18, 24}};
    pw::Picture p = paint::Blank(kGlyphSide, kGlyphSide);
    DrawBoxes(p, dots, 2);
    return p;
}

// The ring sits in the left part of its square, below the rows the cropped icon leaves out, clear of the
// counter's digits to its right.
pw::Picture RingIcon() {
    const pw::Picture ring = paint::Disc(kRingIconSide, kRingGold, 0.55f);
    pw::Picture p = paint::Blank(kRingSide, kRingSide);
    // The copy has no bounds check: offset plus icon side must stay within 64. Now it covers
    // columns 1 to 28 and rows 20 to 47.
    for (uint32_t y = 0; y < kRingIconSide; ++y)
        for (uint32_t x = 0; x < kRingIconSide; ++x)
            p.argb[size_t(y + kRingIconTop) * kRingSide + x + kRingIconLeft] = ring.At(x, y);
    return p;
}

// A coloured disc with the character's initial.
pw::Picture Face(char initial, uint32_t argb) {
    pw::Picture p = paint::Disc(kFaceSide, argb, 0.0f);
    paint::StartFace();
    paint::Text(p, std::string(1, initial), 20.0f, 16.0f, 16.0f, kGlyphWhite);
    return p;
}

// Runs parallel to kFaceColours, both indexed by entry - kFirstFace: entry 14 takes 'K' and the
// third colour. The last pair also serves the fishing list.
constexpr std::array<char, kFaces> kInitials = {'T', 'G', 'K', 'B', 'O', 'L', 'Q', 'D'};
constexpr std::array<uint32_t, kFaces> kFaceColours = {0xFF2050D0u, 0xFFD04020u, 0xFFE0A020u, 0xFFC02080u,
                                                       0xFF30A040u, 0xFF8040C0u, 0xFF607080u, 0xFF40A0A0u};

pw::Picture Picture(uint32_t entry) {
    if (entry < kSeparator) return Digit(entry);
    if (entry == kSeparator) return Separator();
    if (entry == kRingIcon) return RingIcon();
    if (entry >= kFirstFace && entry < kFirstFace + kFaces)
        return Face(kInitials[entry - kFirstFace], kFaceColours[entry - kFirstFace]);
    if (entry == kMetalFace) return Face('M', kMetalGrey);
    // Whatever no test above claims ends here, told apart only by four shades: entry 20 gets 2/4
    // of the grey, 23 gets 5/4, and 24 looks like 20 again.
    pw::Picture p = paint::Blank(kOtherSide, kOtherSide, paint::Shade(kOtherColour, entry % 4 + 2, 4));
    paint::Border(p, 1, kGlyphRim);
    return p;
}

} // namespace

// The pictures differ in size, so the chunk takes its sides from the picture. Twiddled textures
// need sides that are powers of two; keep to that when adding one.
pw::ArchiveTexture HudTexture(const std::string& archive, uint32_t index, uint32_t entry) {
    const pw::Picture p = Picture(entry);
    return {
        archive + "_" + std::to_string(entry), index,
        pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, p.width, p.height, pw::Texels16(p, pw::kArgb4444, true))};
}

namespace {

// Character 7's fishing display ("FISHING"): the splash of a lure hitting the water (49-56), the line
// tension gauge (57), the reel handle (58), the gauge's two marks (59, 60), the catch panel with its
// ring icon (61, the hub panel being its lower part), the weight mark (62), the two halves of the
// catch banner (63, 64) and his face for the lives count (48); the lure, line and cursor models take
// a plain light grey from the others.
constexpr uint32_t kFishingLivesFace = 48;
constexpr uint32_t kFirstSplash = 49, kSplashes = 8;
constexpr uint32_t kGauge = 57, kReel = 58, kGaugeMark = 59, kGaugeNeedle = 60, kCatchPanel = 61;
constexpr uint32_t kWeightMark = 62, kBannerLeft = 63, kBannerRight = 64;

pw::Picture FishingPicture(uint32_t entry) {
    if (entry == kFishingLivesFace) return Face(kInitials[kFaces - 1], kFaceColours[kFaces - 1]);
    // Over the eight steps the shade falls from 8/8 to 1/8 while the disc's last argument rises
    // from 0.30 to 0.86. The numerator never reaches zero.
    if (entry >= kFirstSplash && entry < kFirstSplash + kSplashes)
        return paint::Disc(32, paint::Shade(kGlyphWhite, kSplashes - (entry - kFirstSplash), kSplashes),
                           0.3f + 0.08f * static_cast<float>(entry - kFirstSplash));
    if (entry == kGauge) {
        pw::Picture p = paint::Blank(128, 128);
        paint::Fill(p, 48, 0, 80, 128, 0xC0202030u);
        // The white rails come after the translucent band because they overwrite its outer four
        // columns on each side.
        paint::Fill(p, 48, 0, 52, 128, kGlyphWhite);
        paint::Fill(p, 76, 0, 80, 128, kGlyphWhite);
        return p;
    }
    if (entry == kReel) return paint::Disc(64, 0xFFB0B0C0u, 0.4f);
    if (entry == kGaugeMark || entry == kGaugeNeedle) {
        pw::Picture p = paint::Blank(32, 32);
        paint::Fill(p, 0, 12, 32, 20, entry == kGaugeMark ? 0xFFE04040u : kGlyphWhite);
        return p;
    }
    if (entry == kCatchPanel) {
        pw::Picture p = paint::Blank(64, 64);
        const pw::Picture ring = paint::Disc(24, kRingGold, 0.55f);
        // Places the 24 x 24 ring at columns 2 to 25 and rows 22 to 45; the 64 in the index is the
        // panel's width and must change with it.
        for (uint32_t y = 0; y < 24; ++y)
            for (uint32_t x = 0; x < 24; ++x)
                p.argb[size_t(y + 22) * 64 + x + 2] = ring.At(x, y);
        return p;
    }
    if (entry == kWeightMark) {
        pw::Picture p = paint::Blank(16, 16);
        paint::Fill(p, 3, 5, 13, 15, 0xFF909098u);
        paint::Fill(p, 6, 1, 10, 5, 0xFF909098u);
        return p;
    }
    if (entry == kBannerLeft || entry == kBannerRight) {
        pw::Picture p = paint::Blank(128, 128);
        // The strip runs to both side edges in either half, on the same rows, so the halves join
        // without a gap.
        paint::Fill(p, 0, 40, 128, 88, 0xE0C03020u);
        paint::StartFace();
        paint::Text(p, entry == kBannerLeft ? "GOT" : "IT!", 36.0f, 64.0f, 64.0f, kGlyphWhite);
        return p;
    }
    // Entries outside 48 to 64 all get this same grey.
    return paint::Blank(32, 32, 0xFFD0D0D0u);
}

} // namespace

pw::ArchiveTexture FishingTexture(const std::string& archive, uint32_t index, uint32_t entry) {
    const pw::Picture p = FishingPicture(entry);
    return {
        archive + "_" + std::to_string(entry), index,
        pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, p.width, p.height, pw::Texels16(p, pw::kArgb4444, true))};
}
