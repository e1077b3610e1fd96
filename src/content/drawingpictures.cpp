/*
 * Paints a drawing code as a small picture made of discs stamped along lines and arcs, and packs
 * it as a texture on request. A call clears a canvas, picks one of three painters by the range the
 * code lies in and returns the result. Every stroke ends in Disc and then Dot, which replaces a
 * texel without blending, so a later shape covers an earlier one and the order of the calls
 * matters.
 */
#include "content/drawingpictures.h"

#include <cmath>
#include <cstddef>

namespace {

namespace pw = pvrwrite;

constexpr float kSide = static_cast<float>(kGroundDrawingSide);
constexpr float kPi = 3.14159265f;
// A crayon stroke's half width in texels.
constexpr float kStroke = 0.9f;

// The order matters: GroundDrawingPicture sorts codes by range, faces up to kCodeQ408, then
// creatures, then things from kCodeSun to kCodeStar. Inserting a value shifts the codes after it.
enum Code : uint32_t {
    kCodeTorvo,
    kCodeKipo,
    kCodeBrudo,
    kCodeDunmo,
    kCodeLirra,
    kCodeQ408,
    kCodeCreature,
    kCodeHero,
    kCodeDark,
    kCodeSun,
    kCodeRainbow,
    kCodeHouse,
    kCodeFruitTree,
    kCodeFlower,
    kCodeHeart,
    kCodeSpiral,
    kCodeStar,
};

constexpr uint32_t kBlack = 0xFF202020u, kWhiteCrayon = 0xFFF8F8F8u, kRed = 0xFFE03030u,
                   kOrange = 0xFFF09030u, kYellow = 0xFFF0D840u, kGreen = 0xFF40B040u, kBlue = 0xFF3060E0u,
                   kSky = 0xFF80C0F0u, kPurple = 0xFF9050C0u, kPink = 0xFFF080B0u, kBrown = 0xFF906030u,
                   kGrey = 0xFF909098u;

struct Canvas {
    pw::Picture p;
    void Dot(float x, float y, uint32_t argb) {
        // Floors before the cast so that -0.5 becomes -1 and is dropped; a plain cast would give 0
        // and draw on the edge. Painters may therefore run past the picture's sides.
        const int32_t ix = static_cast<int32_t>(std::floor(x)), iy = static_cast<int32_t>(std::floor(y));
        if (ix < 0 || iy < 0 || ix >= static_cast<int32_t>(p.width) || iy >= static_cast<int32_t>(p.height))
            return;
        p.argb[static_cast<size_t>(iy) * p.width + static_cast<size_t>(ix)] = argb;
    }
    // A thick stroke from (x0, y0) to (x1, y1).
    void Line(float x0, float y0, float x1, float y1, uint32_t argb, float half = kStroke) {
        const float dx = x1 - x0, dy = y1 - y0;
        // Two steps per texel of length keep the discs overlapping: a length of 10 gives 21 steps
        // and 22 discs. The added 1 keeps the division below valid when both ends coincide.
        const int32_t steps = 1 + static_cast<int32_t>(2.0f * std::sqrt(dx * dx + dy * dy));
        for (int32_t i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Disc(x0 + dx * t, y0 + dy * t, half, argb);
        }
    }
    void Disc(float cx, float cy, float r, uint32_t argb) {
        for (float y = std::floor(cy - r); y <= cy + r; y += 1.0f)
            for (float x = std::floor(cx - r); x <= cx + r; x += 1.0f) {
                const float ex = x + 0.5f - cx, ey = y + 0.5f - cy;
                // Tests the texel's centre. The extra 0.25 lets a disc of radius 0.5 leave a mark
                // even when it is centred on a texel corner, where the nearest texel centres are
                // at a squared distance of 0.5.
                if (ex * ex + ey * ey <= r * r + 0.25f) Dot(x, y, argb);
            }
    }
    // An arc of a circle from angle a0 to a1 (radians, 0 to the right, growing downward).
    void Arc(float cx, float cy, float r, float a0, float a1, uint32_t argb, float half = kStroke) {
        // About one chord per texel of arc, plus 8 so that small arcs stay round: a full ring of
        // radius 9 takes 56 + 8 = 64. The sweep may run either way.
        const int32_t steps = 8 + static_cast<int32_t>(std::fabs(a1 - a0) * r);
        float px = cx + r * std::cos(a0), py = cy + r * std::sin(a0);
        for (int32_t i = 1; i <= steps; ++i) {
            const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
            const float x = cx + r * std::cos(a), y = cy + r * std::sin(a);
            Line(px, py, x, y, argb, half);
            px = x;
            py = y;
        }
    }
    void Ring(float cx, float cy, float r, uint32_t argb) { Arc(cx, cy, r, 0.0f, 2.0f * kPi, argb); }
};

// A face: a filled head of the colour, its outline, two eyes and a smile.
void Face(Canvas& c, float cx, float cy, float r, uint32_t skin, uint32_t line) {
    // Head first, then outline, then features, as each covers what lies below it.
    c.Disc(cx, cy, r, skin);
    c.Ring(cx, cy, r, line);
    c.Disc(cx - r * 0.38f, cy - r * 0.15f, 1.3f, kBlack);
    c.Disc(cx + r * 0.38f, cy - r * 0.15f, 1.3f, kBlack);
    c.Arc(cx, cy + r * 0.1f, r * 0.45f, 0.25f * kPi, 0.75f * kPi, kBlack, 0.6f);
}

void Character(Canvas& c, uint32_t code) {
    constexpr float cx = kSide * 0.5f, cy = kSide * 0.55f, r = 9.0f;
    switch (code) {
    case kCodeTorvo: // spikes swept back
        // The spikes go first so that the head covers their roots.
        for (int32_t i = 0; i < 3; ++i)
            c.Line(cx - 6.0f + 6.0f * static_cast<float>(i), cy - 7.0f,
                   cx - 10.0f + 6.0f * static_cast<float>(i), cy - 14.0f, kBlue, 1.4f);
        Face(c, cx, cy, r, kBlue, kBlack);
        c.Disc(cx, cy + 3.0f, 4.0f, 0xFFF0D0A0u);
        break;
    case kCodeKipo: // two tails and big ears
        c.Line(cx + 8.0f, cy + 6.0f, cx + 14.0f, cy + 12.0f, kOrange, 1.6f);
        c.Line(cx + 8.0f, cy + 8.0f, cx + 11.0f, cy + 14.0f, kOrange, 1.6f);
        c.Line(cx - 6.0f, cy - 6.0f, cx - 9.0f, cy - 14.0f, kOrange, 1.6f);
        c.Line(cx + 6.0f, cy - 6.0f, cx + 9.0f, cy - 14.0f, kOrange, 1.6f);
        Face(c, cx, cy, r, kYellow, kOrange);
        break;
    case kCodeBrudo: // a crest on top
        c.Line(cx - 5.0f, cy - 8.0f, cx, cy - 14.0f, kRed, 1.4f);
        c.Line(cx + 5.0f, cy - 8.0f, cx, cy - 14.0f, kRed, 1.4f);
        Face(c, cx, cy, r, kRed, kBlack);
        break;
    case kCodeDunmo: // a wide brim
        Face(c, cx, cy, r, kPurple, kBlack);
        c.Line(cx - 13.0f, cy - 7.0f, cx + 13.0f, cy - 7.0f, kBlack, 1.2f);
        c.Line(cx - 6.0f, cy - 9.0f, cx + 6.0f, cy - 9.0f, kBlack, 1.5f);
        break;
    case kCodeLirra: // wings either side
        // With y growing downward, 0.5 to 1.5 pi bulges to the left and -0.5 to 0.5 pi to the
        // right, so the pair opens toward the head.
        c.Arc(cx - 11.0f, cy, 4.0f, 0.5f * kPi, 1.5f * kPi, kPink, 1.2f);
        c.Arc(cx + 11.0f, cy, 4.0f, -0.5f * kPi, 0.5f * kPi, kPink, 1.2f);
        Face(c, cx, cy, r, kPink, kBlack);
        break;
    default: // a square robot head with an antenna
        c.Line(cx, cy - r, cx, cy - r - 5.0f, kGrey);
        c.Disc(cx, cy - r - 5.0f, 1.5f, kRed);
        // Rows one texel apart, each reaching half a texel up and down, fill the square without
        // gaps.
        for (float y = cy - r; y <= cy + r; y += 1.0f)
            c.Line(cx - r, y, cx + r, y, kGrey, 0.5f);
        c.Disc(cx - 3.5f, cy - 2.0f, 1.5f, kRed);
        c.Disc(cx + 3.5f, cy - 2.0f, 1.5f, kRed);
        c.Line(cx - 4.0f, cy + 4.0f, cx + 4.0f, cy + 4.0f, kBlack, 0.6f);
        break;
    }
}

// A creature: a round body, the ball floating above its head and two stubby feet.
void Creature(Canvas& c, uint32_t code) {
    constexpr float cx = kSide * 0.5f, cy = kSide * 0.6f;
    const uint32_t body = code == kCodeHero ? kWhiteCrayon : (code == kCodeDark ? 0xFF505060u : kSky);
    const uint32_t ball = code == kCodeHero ? kYellow : (code == kCodeDark ? kRed : kYellow);
    // The feet go down before the body, whose outline covers their tops.
    c.Disc(cx - 4.0f, cy + 9.0f, 2.2f, body);
    c.Disc(cx + 4.0f, cy + 9.0f, 2.2f, body);
    c.Disc(cx, cy, 8.0f, body);
    c.Ring(cx, cy, 8.0f, code == kCodeDark ? kBlack : kBlue);
    c.Disc(cx - 3.0f, cy - 1.0f, 1.2f, kBlack);
    c.Disc(cx + 3.0f, cy - 1.0f, 1.2f, kBlack);
    if (code == kCodeHero) c.Arc(cx, cy - 15.0f, 5.0f, 0.0f, 2.0f * kPi, kYellow, 0.7f);
    if (code == kCodeDark) {
        c.Line(cx - 5.0f, cy - 6.0f, cx - 8.0f, cy - 12.0f, kBlack);
        c.Line(cx + 5.0f, cy - 6.0f, cx + 8.0f, cy - 12.0f, kBlack);
    }
    c.Disc(cx, cy - 13.0f, 2.5f, ball);
}

void Thing(Canvas& c, uint32_t code) {
    constexpr float cx = kSide * 0.5f, cy = kSide * 0.5f;
    switch (code) {
    case kCodeSun:
        for (int32_t i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4.0f;
            c.Line(cx + 8.0f * std::cos(a), cy + 8.0f * std::sin(a), cx + 13.0f * std::cos(a),
                   cy + 13.0f * std::sin(a), kOrange);
        }
        c.Disc(cx, cy, 6.5f, kYellow);
        break;
    case kCodeRainbow: {
        const uint32_t bands[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
        // From pi to 2 pi is the upper half. The radius shrinks by 1.8, twice the stroke's half
        // width, so the bands from 14 down to 5 touch with no clear gap.
        for (int32_t i = 0; i < 6; ++i)
            c.Arc(cx, cy + 8.0f, 14.0f - 1.8f * static_cast<float>(i), kPi, 2.0f * kPi, bands[i], 0.9f);
        break;
    }
    case kCodeHouse:
        c.Line(cx - 10.0f, cy, cx, cy - 11.0f, kRed, 1.3f);
        c.Line(cx + 10.0f, cy, cx, cy - 11.0f, kRed, 1.3f);
        c.Line(cx - 8.0f, cy, cx - 8.0f, cy + 12.0f, kBrown);
        c.Line(cx + 8.0f, cy, cx + 8.0f, cy + 12.0f, kBrown);
        c.Line(cx - 8.0f, cy + 12.0f, cx + 8.0f, cy + 12.0f, kBrown);
        c.Line(cx - 2.0f, cy + 12.0f, cx - 2.0f, cy + 5.0f, kBrown, 0.7f);
        c.Line(cx + 2.0f, cy + 12.0f, cx + 2.0f, cy + 5.0f, kBrown, 0.7f);
        c.Disc(cx - 4.5f, cy + 3.0f, 1.6f, kSky);
        c.Disc(cx + 4.5f, cy + 3.0f, 1.6f, kSky);
        break;
    case kCodeFruitTree:
        c.Line(cx, cy + 14.0f, cx, cy, kBrown, 1.8f);
        c.Disc(cx, cy - 4.0f, 10.0f, kGreen);
        for (int32_t i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i) * 2.0f * kPi / 5.0f;
            c.Disc(cx + 6.0f * std::cos(a), cy - 4.0f + 6.0f * std::sin(a), 1.6f, kRed);
        }
        break;
    case kCodeFlower:
        c.Line(cx, cy + 14.0f, cx, cy, kGreen);
        c.Arc(cx - 5.0f, cy + 9.0f, 4.0f, -0.2f * kPi, 0.4f * kPi, kGreen, 0.8f);
        for (int32_t i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i) * 2.0f * kPi / 5.0f;
            c.Disc(cx + 5.5f * std::cos(a), cy - 5.0f + 5.5f * std::sin(a), 3.2f, kPink);
        }
        c.Disc(cx, cy - 5.0f, 2.6f, kYellow);
        break;
    case kCodeHeart:
        c.Disc(cx - 5.0f, cy - 3.0f, 6.0f, kRed);
        c.Disc(cx + 5.0f, cy - 3.0f, 6.0f, kRed);
        for (float y = cy - 1.0f; y <= cy + 12.0f; y += 1.0f) {
            // The half width falls from 10.5 at the first row, about level with the discs' outer
            // sides, to 0 at the tip; at cy + 5 it is 10.5 * 7 / 13, about 5.7.
            const float w = 10.5f * (cy + 12.0f - y) / 13.0f;
            c.Line(cx - w, y, cx + w, y, kRed, 0.5f);
        }
        break;
    case kCodeSpiral: {
        float px = cx, py = cy;
        for (int32_t i = 1; i <= 120; ++i) {
            // 120 steps of 0.16 make 19.2 radians, just over three turns. The last radius is about
            // 17.3, more than the 16 to the edge, so Dot cuts the end off at the right.
            const float a = static_cast<float>(i) * 0.16f;
            const float r = 0.9f * a;
            const float x = cx + r * std::cos(a), y = cy + r * std::sin(a);
            c.Line(px, py, x, y, kPurple, 0.8f);
            px = x;
            py = y;
        }
        break;
    }
    default: { // the star: five points joined
        float x[5], y[5];
        for (int32_t i = 0; i < 5; ++i) {
            // Starts at the top and goes round in steps of 72 degrees. The centre sits 1.5 low
            // because the top point reaches 13 up but the bottom ones only about 10.5 down.
            const float a = -0.5f * kPi + static_cast<float>(i) * 2.0f * kPi / 5.0f;
            x[i] = cx + 13.0f * std::cos(a);
            y[i] = cy + 1.5f + 13.0f * std::sin(a);
        }
        // Joining each point to the one after next (0-2, 1-3, 2-4, 3-0, 4-1) crosses the lines
        // into a star instead of a pentagon.
        for (int32_t i = 0; i < 5; ++i)
            c.Line(x[i], y[i], x[(i + 2) % 5], y[(i + 2) % 5], kYellow, 1.1f);
        break;
    }
    }
}

} // namespace

pw::Picture GroundDrawingPicture(uint32_t code) {
    Canvas c;
    c.p.width = c.p.height = kGroundDrawingSide;
    // Must precede the painting, as Dot writes straight into this array.
    c.p.argb.assign(size_t(kGroundDrawingSide) * kGroundDrawingSide, 0x00000000u);
    // Codes outside the first and last ranges land in Creature, and those above kCodeStar become
    // kCodeCreature there, so 40 draws the same as 6.
    if (code <= kCodeQ408)
        Character(c, code);
    else if (code >= kCodeSun && code <= kCodeStar)
        Thing(c, code);
    else
        Creature(c, code <= kCodeDark ? code : static_cast<uint32_t>(kCodeCreature));
    return c.p;
}

pw::ArchiveTexture GroundDrawingTexture(const std::string& name, uint32_t globalIndex, uint32_t code) {
    // The chunk and its texels must name the same pixel format. The twiddled order needs a side
    // that is a power of two, which 32 is.
    return {name, globalIndex,
            pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kGroundDrawingSide, kGroundDrawingSide,
                          pw::Texels16(GroundDrawingPicture(code), pw::kArgb4444, true))};
}
