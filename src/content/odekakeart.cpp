#include "content/odekakeart.h"

#include "content/paint.h"

#include <cmath>
#include <vector>

namespace {

constexpr uint32_t kFirstIndex = 0x00F80000; // the going-out menu's own range of global indices
constexpr uint32_t kTitleColour = 0xFFFFFFFFu;
constexpr uint32_t kLabelColour = 0xFFFFFFFFu;

constexpr float kRimTexels = 3.0f;

// How far the texel centre (x, y) of a pill piece lies inside the pill's outline (negative outside).
float Inside(uint32_t x, uint32_t y) {
    const float half = static_cast<float>(kOdekakeFramePiece) / 2.0f;
    const float end = static_cast<float>(kOdekakeFrameEnd);
    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
    const float right = static_cast<float>(kOdekakeFrameWidth) - end;
    const float cx = px < end ? end : px > right ? right : px;
    const float dx = px - cx, dy = py - half;
    return half - std::sqrt(dx * dx + dy * dy);
}

paint::Picture ButtonFrame() {
    paint::Picture p = paint::Blank(kOdekakeFrameWidth, kOdekakeFrameHeight);
    for (uint32_t y = 0; y < kOdekakeFramePiece; ++y)
        for (uint32_t x = 0; x < kOdekakeFrameWidth; ++x) {
            const float in = Inside(x, y);
            if (in <= 0.0f) continue;
            if (in <= kRimTexels)
                p.argb[size_t(kOdekakeFrameRimY + y) * kOdekakeFrameWidth + x] = paint::kWhite;
            // The face runs under the rim's inner half, so no gap shows between them.
            if (in > kRimTexels / 2.0f)
                p.argb[size_t(kOdekakeFrameFaceY + y) * kOdekakeFrameWidth + x] =
                    paint::Shade(paint::kWhite, 3 * kOdekakeFramePiece - y, 3 * kOdekakeFramePiece);
        }
    return p;
}

// How much of an icon cell's texel lies inside the icon's shape (0 to 1), from 4 x 4 samples; the shape
// is given on the cell's square from -1 to 1 (y down).
template <typename Shape> float Cover(uint32_t x, uint32_t y, Shape inside) {
    constexpr int32_t kSamples = 4;
    int32_t hits = 0;
    for (int32_t sy = 0; sy < kSamples; ++sy)
        for (int32_t sx = 0; sx < kSamples; ++sx) {
            const float px = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) /
                                 static_cast<float>(kOdekakeIconSide) * 2.0f -
                             1.0f;
            const float py = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) /
                                 static_cast<float>(kOdekakeIconSide) * 2.0f -
                             1.0f;
            hits += inside(px, py) ? 1 : 0;
        }
    return static_cast<float>(hits) / static_cast<float>(kSamples * kSamples);
}

// A pencil from lower left (its point) to upper right, with a darker band at its point's wood and at its
// end.
bool Pencil(float x, float y, uint32_t* shade) {
    constexpr float kRoot = 0.70710678f;
    const float along = (x - y) * kRoot, across = (x + y) * kRoot;
    constexpr float kHalf = 0.22f, kTip = -0.88f, kWood = -0.42f, kEnd = 0.86f, kBand = 0.62f;
    if (along < kTip || along > kEnd) return false;
    if (along < kWood) {
        if (std::fabs(across) > kHalf * (along - kTip) / (kWood - kTip)) return false;
        *shade = along < kTip + 0.18f ? 150 : 215;
        return true;
    }
    if (std::fabs(across) > kHalf) return false;
    *shade = along > kBand ? 200 : std::fabs(across) > kHalf * 0.55f ? 235 : 255;
    return true;
}

bool Heart(float x, float y) {
    const float hx = x * 1.25f, hy = -y * 1.25f + 0.25f;
    const float a = hx * hx + hy * hy - 1.0f;
    return a * a * a - hx * hx * hy * hy * hy <= 0.0f;
}

// An arrow that goes right, turns back round a half circle and ends in a head pointing left.
bool TurnArrow(float x, float y) {
    constexpr float kCx = 0.1f, kInner = 0.3f, kOuter = 0.56f, kArmLeft = -0.3f, kHeadBase = -0.32f,
                    kHeadTip = -0.9f, kHeadHalf = 0.36f;
    const float r = std::sqrt((x - kCx) * (x - kCx) + y * y);
    if (x >= kCx && r >= kInner && r <= kOuter) return true;
    const bool upperArm = y <= -kInner && y >= -kOuter;
    const bool lowerArm = y >= kInner && y <= kOuter;
    if (upperArm && x >= kArmLeft && x <= kCx) return true;
    if (lowerArm && x >= kHeadBase && x <= kCx) return true;
    const float mid = (kInner + kOuter) / 2.0f;
    if (x < kHeadBase && x >= kHeadTip)
        return std::fabs(y - mid) <= kHeadHalf * (x - kHeadTip) / (kHeadBase - kHeadTip);
    return false;
}

// A round face with two eyes and a smile cut out of it.
bool Face(float x, float y) {
    if (x * x + y * y > 0.8f * 0.8f) return false;
    const auto hole = [&](float cx, float cy, float r) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r;
    };
    if (hole(-0.28f, -0.2f, 0.12f) || hole(0.28f, -0.2f, 0.12f)) return false;
    const float r = std::sqrt(x * x + (y - 0.05f) * (y - 0.05f));
    return !(y > 0.15f && r > 0.36f && r < 0.5f);
}

paint::Picture Icons() {
    paint::Picture p = paint::Blank(kOdekakeIconSide * OdekakeIconCells, kOdekakeIconSide);
    for (uint32_t cell = OdekakeIconNaming; cell < OdekakeIconCells; ++cell)
        for (uint32_t y = 0; y < kOdekakeIconSide; ++y)
            for (uint32_t x = 0; x < kOdekakeIconSide; ++x) {
                uint32_t shade = 255;
                const float cover = Cover(x, y, [&](float px, float py) {
                    if (cell == OdekakeIconNaming) return Pencil(px, py, &shade);
                    if (cell == OdekakeIconPartner) return Face(px, py);
                    return cell == OdekakeIconFarewell ? Heart(px, py) : TurnArrow(px, py);
                });
                if (cover <= 0.0f) continue;
                const auto alpha = static_cast<uint32_t>(cover * 255.0f + 0.5f);
                p.argb[size_t(y) * p.width + cell * kOdekakeIconSide + x] =
                    alpha << 24 | (paint::Shade(paint::kWhite, shade, 255) & 0x00FFFFFFu);
            }
    return p;
}

// A flower of four round petals and a hole in its middle, of radius 0.4 around (cx, cy) in tile units.
float Flower(float x, float y, float cx, float cy) {
    const float dx = x - cx, dy = y - cy;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r < 0.06f || r > 0.4f) return 0.0f;
    // Petals: the outline swings between 0.16 and 0.4 four times round.
    const float c = std::fabs(dx) > std::fabs(dy) ? std::fabs(dx) / r : std::fabs(dy) / r;
    const float reach = 0.16f + 0.24f * (c * c * c * c);
    return r <= reach ? 1.0f - 0.35f * r / reach : 0.0f;
}

paint::Picture Tile() {
    paint::Picture p = paint::Blank(kOdekakeTileSide, kOdekakeTileSide);
    const float side = static_cast<float>(kOdekakeTileSide);
    for (uint32_t y = 0; y < kOdekakeTileSide; ++y)
        for (uint32_t x = 0; x < kOdekakeTileSide; ++x) {
            const float px = (static_cast<float>(x) + 0.5f) / side,
                        py = (static_cast<float>(y) + 0.5f) / side;
            float v = Flower(px, py, 0.5f, 0.5f) * 0.9f;
            for (const float cx : {0.0f, 1.0f})
                for (const float cy : {0.0f, 1.0f})
                    v = std::fmax(v, Flower(px, py, cx, cy) * 0.45f);
            if (v <= 0.0f) continue;
            const auto alpha = static_cast<uint32_t>(v * 255.0f + 0.5f);
            p.argb[size_t(y) * kOdekakeTileSide + x] = alpha << 24 | (paint::kWhite & 0x00FFFFFFu);
        }
    return p;
}

paint::Archive Menu(const char* name, const char* const (&words)[kOdekakeArtWords]) {
    paint::Archive a{name, {}, false};
    for (uint32_t i = 0; i < kOdekakeArtWords; ++i)
        a.pictures.push_back(paint::Word(words[i], kOdekakeArtWidth, kOdekakeArtHeight,
                                         i < OdekakeArtNamingLabel ? kTitleColour : kLabelColour));
    a.pictures.push_back(ButtonFrame());
    a.pictures.push_back(Icons());
    a.pictures.push_back(Tile());
    return a;
}

} // namespace

bool WriteOdekakeMenuArt(const std::string& folder) {
    static const char* const kJapanese[kOdekakeArtWords] = {"Odekake", "O-wakare", "Namae", "O-wakare",
                                                            "Modoru"};
    static const char* const kOther[kOdekakeArtWords] = {"Going Out", "Farewell", "Name", "Farewell", "Back"};
    return paint::WriteArchives(
        folder, {Menu(kOdekakeMenuArchiveJp, kJapanese), Menu(kOdekakeMenuArchiveEn, kOther)}, kFirstIndex);
}
