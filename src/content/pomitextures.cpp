#include "content/pomitextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>

#include "content/paint.h"

namespace {

namespace pw = pvrwrite;

constexpr uint32_t kSide = 32;
constexpr float kPi = 3.14159265f;

// A picture painted per texel from its centre coordinates (x right, y up, each -1..1).
using Shader = std::function<uint32_t(float x, float y)>;

pw::Picture Paint(uint32_t side, const Shader& shade) {
    pw::Picture p;
    p.width = p.height = side;
    p.argb.resize(size_t(side) * side);
    for (uint32_t j = 0; j < side; ++j)
        for (uint32_t i = 0; i < side; ++i) {
            const float x = (float(i) + 0.5f) / float(side) * 2.0f - 1.0f;
            const float y = 1.0f - (float(j) + 0.5f) / float(side) * 2.0f;
            p.argb[size_t(j) * side + i] = shade(x, y);
        }
    return p;
}

uint32_t Argb(float a, uint32_t rgb) {
    const float c = std::clamp(a, 0.0f, 1.0f);
    return uint32_t(c * 255.0f + 0.5f) << 24 | (rgb & 0xFFFFFFu);
}

// Coverage of a shape whose signed distance (negative inside) is d, over about one texel.
float Inside(float d) {
    return std::clamp(0.5f - d * float(kSide) * 0.5f, 0.0f, 1.0f);
}

float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
}

// Distance to the segment a-b minus half the width.
float Stroke(float x, float y, float ax, float ay, float bx, float by, float width) {
    const float vx = bx - ax, vy = by - ay;
    const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    const float dx = x - (ax + vx * t), dy = y - (ay + vy * t);
    return std::sqrt(dx * dx + dy * dy) - width * 0.5f;
}

// Distance to an arc of radius r round (cx, cy) between angles a0 and a1 (radians), minus half the width.
float Arc(float x, float y, float cx, float cy, float r, float a0, float a1, float width) {
    const float a = std::atan2(y - cy, x - cx);
    if (a >= a0 && a <= a1) return std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f;
    const float d0 = std::hypot(x - (cx + r * std::cos(a0)), y - (cy + r * std::sin(a0)));
    const float d1 = std::hypot(x - (cx + r * std::cos(a1)), y - (cy + r * std::sin(a1)));
    return std::min(d0, d1) - width * 0.5f;
}

// Layers painted over each other: the colour of the last layer that covers the texel, alpha combined.
struct Layer {
    float cover;
    uint32_t rgb;
};
uint32_t Over(std::initializer_list<Layer> layers) {
    float a = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
    for (const Layer& l : layers) {
        const float c = l.cover;
        r = r * (1.0f - c) + float(l.rgb >> 16 & 0xFF) * c;
        g = g * (1.0f - c) + float(l.rgb >> 8 & 0xFF) * c;
        b = b * (1.0f - c) + float(l.rgb & 0xFF) * c;
        a = a + c * (1.0f - a);
    }
    if (a <= 0.0f) return 0;
    auto ch = [a](float v) { return uint32_t(std::clamp(v / std::max(a, 1e-3f), 0.0f, 255.0f)); };
    return Argb(a, ch(r) << 16 | ch(g) << 8 | ch(b));
}

constexpr uint32_t kInk = 0x181828, kShine = 0xFFFFFF, kRed = 0xE0305A, kTongue = 0xF07890;

// Eye pictures ------------------------------------------------------------------------------------------

uint32_t EyeTexel(uint32_t n, float x, float y) {
    const float shine = Inside(Ellipse(x, y, -0.25f, 0.35f, 0.22f, 0.26f));
    switch (n) {
    case 0: // the round eye
        return Over({{Inside(Ellipse(x, y, 0, 0, 0.8f, 0.95f)), kInk}, {shine, kShine}});
    case 1: // happy: an arch
        return Over({{Inside(Arc(x, y, 0, -0.35f, 0.6f, 0.15f, kPi - 0.15f, 0.3f)), kInk}});
    case 2: // shut: a line
        return Over({{Inside(Stroke(x, y, -0.7f, 0, 0.7f, 0, 0.28f)), kInk}});
    case 3: // wide and sparkling
        return Over({{Inside(Ellipse(x, y, 0, 0, 0.9f, 0.98f)), kInk},
                     {shine, kShine},
                     {Inside(Ellipse(x, y, 0.3f, -0.35f, 0.12f, 0.12f)), kShine}});
    case 4: // dizzy: two rings
        return Over({{Inside(std::fabs(Ellipse(x, y, 0, 0, 0.75f, 0.75f)) - 0.09f), kInk},
                     {Inside(std::fabs(Ellipse(x, y, 0, 0, 0.38f, 0.38f)) - 0.09f), kInk}});
    case 5: // cross: the upper edge cut down inward
        return Over({{Inside(std::max(Ellipse(x, y, 0, -0.1f, 0.8f, 0.85f), y + 0.45f * x - 0.35f)), kInk},
                     {Inside(Ellipse(x, y, -0.2f, 0.05f, 0.15f, 0.15f)), kShine}});
    case 6: // sad: drooping, the shine low
        return Over({{Inside(std::max(Ellipse(x, y, 0, -0.1f, 0.8f, 0.85f), y - 0.3f * x - 0.45f)), kInk},
                     {Inside(Ellipse(x, y, -0.25f, -0.35f, 0.18f, 0.18f)), kShine}});
    case 7: { // a heart
        const float lobe =
            std::min(Ellipse(x, y, -0.35f, 0.25f, 0.42f, 0.42f), Ellipse(x, y, 0.35f, 0.25f, 0.42f, 0.42f));
        const float point = std::max(std::fabs(x) * 0.9f + (0.1f - y) * 0.75f - 0.7f, -y - 0.85f);
        return Over({{Inside(std::min(lobe, point)), kRed}, {shine * 0.8f, kShine}});
    }
    case 8: // the hero's eye: a blue ring in the round eye
        return Over({{Inside(Ellipse(x, y, 0, 0, 0.8f, 0.95f)), kInk},
                     {Inside(std::fabs(Ellipse(x, y, 0, -0.05f, 0.5f, 0.6f)) - 0.08f), 0x3C8CFF},
                     {shine, kShine}});
    case 9: // the neutral grown eye: a smaller pupil
        return Over({{Inside(Ellipse(x, y, 0, 0, 0.65f, 0.85f)), kInk}, {shine, kShine}});
    case 10: // the dark eye: narrow and red-lit
        return Over({{Inside(Ellipse(x, y, 0, -0.1f, 0.85f, 0.6f)), kInk},
                     {Inside(Ellipse(x, y, 0, -0.1f, 0.22f, 0.42f)), 0xD02020}});
    case 11: // a character's eye: a white disc with a dark pupil
        return Over({{Inside(Ellipse(x, y, 0, 0, 0.9f, 0.95f)), 0xF8F8F8},
                     {Inside(Ellipse(x, y, 0.05f, -0.05f, 0.42f, 0.55f)), kInk},
                     {Inside(Ellipse(x, y, -0.1f, 0.15f, 0.12f, 0.12f)), kShine}});
    default: // a character's glad eye: a thick arch
        return Over({{Inside(Arc(x, y, 0, -0.4f, 0.65f, 0.1f, kPi - 0.1f, 0.42f)), kInk}});
    }
}

// Mouth pictures (two layers: a mouth and what lies over it) ----------------------------------------------

uint32_t MouthTexel(uint32_t n, float x, float y) {
    switch (n) {
    case 0: // nothing
        return 0;
    case 1: // the tongue over an open mouth
        return Over({{Inside(Ellipse(x, y, 0, -0.35f, 0.35f, 0.3f)), kTongue}});
    case 2: // open
        return Over({{Inside(Ellipse(x, y, 0, -0.1f, 0.6f, 0.55f)), 0x601828}});
    case 3: // a smile
        return Over({{Inside(Arc(x, y, 0, 0.45f, 0.6f, -kPi + 0.35f, -0.35f, 0.22f)), kInk}});
    case 4: // a wide laugh
        return Over({{Inside(std::max(Ellipse(x, y, 0, 0.1f, 0.8f, 0.7f), y - 0.1f)), 0x601828},
                     {Inside(std::max(Ellipse(x, y, 0, -0.35f, 0.35f, 0.22f), y - 0.1f)), kTongue}});
    case 5: // a frown
        return Over({{Inside(Arc(x, y, 0, -0.75f, 0.6f, 0.45f, kPi - 0.45f, 0.22f)), kInk}});
    case 6: // a small round "o"
        return Over({{Inside(Ellipse(x, y, 0, 0, 0.3f, 0.35f)), 0x601828}});
    case 7: // a flat line
        return Over({{Inside(Stroke(x, y, -0.5f, 0, 0.5f, 0, 0.18f)), kInk}});
    case 8: // a wavy line
        return Over(
            {{Inside(std::fabs(y - 0.15f * std::sin(x * 9.0f)) - 0.09f - (std::fabs(x) > 0.7f ? 1.0f : 0.0f)),
              kInk}});
    case 9: // drool at the side
        return Over({{Inside(Ellipse(x, y, 0.45f, -0.45f, 0.12f, 0.22f)), 0xB0E0FF}});
    case 10: // teeth over the wide mouth
        return Over({{Inside(std::max(std::fabs(y - 0.05f) - 0.09f, std::fabs(x) - 0.55f)), 0xFFFFFF}});
    case 11: // a grimace
        return Over({{Inside(std::max(std::fabs(y) - 0.25f, std::fabs(x) - 0.7f)), 0x601828}});
    case 12: // the cheeks' blush beside the mouth
        return Over({{Inside(std::min(Ellipse(x, y, -0.75f, 0.2f, 0.2f, 0.14f),
                                      Ellipse(x, y, 0.75f, 0.2f, 0.2f, 0.14f))),
                      0xFF90A0}});
    case 13: // a pout
        return Over({{Inside(Ellipse(x, y, 0, 0, 0.25f, 0.18f)), kRed}});
    case 14: // a cat's mouth
        return Over({{Inside(std::min(Arc(x, y, -0.25f, 0.2f, 0.25f, -kPi, 0, 0.16f),
                                      Arc(x, y, 0.25f, 0.2f, 0.25f, -kPi, 0, 0.16f))),
                      kInk}});
    case 15: // the fangs over the grimace
        return Over({{Inside(std::min(Stroke(x, y, -0.35f, 0.25f, -0.3f, -0.05f, 0.15f),
                                      Stroke(x, y, 0.35f, 0.25f, 0.3f, -0.05f, 0.15f))),
                      0xFFFFFF}});
    default: // a shout
        return Over({{Inside(Ellipse(x, y, 0, -0.05f, 0.45f, 0.7f)), 0x601828},
                     {Inside(Ellipse(x, y, 0, -0.45f, 0.25f, 0.2f)), kTongue}});
    }
}

// Icon pictures -----------------------------------------------------------------------------------------

// A five-pointed star squeezed across by `across` (1 from the front).
float Star(float x, float y, float across) {
    const float sx = x / std::max(across, 0.08f);
    const float a = std::atan2(sx, y);
    const float r = std::hypot(sx, y);
    const float k = std::fmod(a + kPi * 2.0f, kPi * 2.0f / 5.0f) / (kPi * 2.0f / 5.0f);
    const float edge = 0.42f + 0.48f * std::fabs(k - 0.5f) * 2.0f;
    return (r - edge) * std::max(across, 0.3f);
}

uint32_t IconTexel(uint32_t n, float x, float y) {
    const float r = std::hypot(x, y);
    if (n == kPomiIconHalo) return Argb(std::exp(-std::pow((r - 0.6f) / 0.16f, 2.0f)), 0xFFFFFF);
    if (n >= uint32_t(kPomiIconGlowFirst)) {
        const float k = float(n - uint32_t(kPomiIconGlowFirst)) / float(kPomiIconGlowFrames - 1);
        return Argb((0.55f + 0.45f * k) *
                        std::exp(-std::pow((r - (0.45f + 0.2f * k)) / (0.14f + 0.1f * k), 2.0f)),
                    0xFFFFFF);
    }
    switch (n) {
    case 1: // exclamation
        return Over({{Inside(std::min(Stroke(x, y, 0, 0.75f, 0, -0.2f, 0.3f),
                                      Ellipse(x, y, 0, -0.62f, 0.17f, 0.17f))),
                      0xFFFFFF}});
    case 2: // question
        return Over({{Inside(std::min({Arc(x, y, 0, 0.35f, 0.38f, -0.7f, kPi, 0.26f),
                                       Stroke(x, y, 0.2f, 0.05f, 0, -0.2f, 0.26f),
                                       Ellipse(x, y, 0, -0.62f, 0.16f, 0.16f)})),
                      0xFFFFFF}});
    case 3: { // joy: a heart
        const float lobe =
            std::min(Ellipse(x, y, -0.38f, 0.3f, 0.42f, 0.42f), Ellipse(x, y, 0.38f, 0.3f, 0.42f, 0.42f));
        const float point = std::max(std::fabs(x) * 0.9f + (0.15f - y) * 0.75f - 0.75f, -y - 0.85f);
        return Over({{Inside(std::min(lobe, point)), 0xFFFFFF}});
    }
    case 4: { // gloom: a swirl
        const float a = std::atan2(y, x) + kPi;
        float best = 1.0f;
        for (int turn = 0; turn < 3; ++turn) {
            const float rr = 0.12f + 0.12f * (a / (2.0f * kPi) + float(turn));
            best = std::min(best, std::fabs(r - rr) - 0.05f);
        }
        return Over({{Inside(r > 0.85f ? 1.0f : best), 0xFFFFFF}});
    }
    case 5: // the dark mark: a pointed crescent
        return Over(
            {{Inside(std::max(Ellipse(x, y, 0, 0, 0.75f, 0.75f), -Ellipse(x, y, 0.35f, 0.2f, 0.6f, 0.6f))),
              0xFFFFFF}});
    default: { // the hero star, from the front (6) round to the back (10)
        const int32_t view = int32_t(n) - kPomiIconStar;
        const float across = std::fabs(std::cos(float(view) * kPi / 4.0f));
        const uint32_t rgb = view <= 2 ? 0xFFFFFF : 0xD8D8D8;
        return Over({{Inside(Star(x, y, across)), rgb}});
    }
    }
}

// Body pictures -----------------------------------------------------------------------------------------

uint32_t BodyTexel(uint32_t n, float x, float y) {
    if (n < kPomiFirstSheen) {
        // Soft tones near white, so the material colour shows through.
        const float grain = 0.94f + 0.04f * std::sin(x * 7.0f + float(n)) * std::cos(y * 5.0f);
        const uint32_t c = uint32_t(std::clamp(grain, 0.0f, 1.0f) * 255.0f);
        return 0xFF000000u | c << 16 | c << 8 | c;
    }
    if (n < kPomiFirstSheen + kPomiSheens) {
        // A sphere map: a tinted metal sheen with a bright spot up left and a darker rim.
        static constexpr uint32_t kHues[kPomiSheens] = {0xFFD84C, 0xE0E0E8, 0xC87840, 0x60D0FF, 0xFF80C0,
                                                        0x80FF90, 0xB080FF, 0xFFA040, 0xFF5050, 0x50F0E0,
                                                        0xF0F0A0, 0x9090A0, 0x40A0FF, 0xFFD0E0, 0x404048};
        const uint32_t hue = kHues[n - kPomiFirstSheen];
        const float r = std::hypot(x, y);
        const float spot = std::exp(-((x + 0.35f) * (x + 0.35f) + (y - 0.4f) * (y - 0.4f)) / 0.05f);
        const float light = std::clamp(0.55f + 0.45f * (1.0f - r) + 0.1f * y, 0.2f, 1.0f);
        auto ch = [&](int sh) {
            const float c = float(hue >> sh & 0xFF) * light + 255.0f * spot;
            return uint32_t(std::clamp(c, 0.0f, 255.0f)) << sh;
        };
        return 0xFF000000u | ch(16) | ch(8) | ch(0);
    }
    if (n == kPomiOverlaySpots) {
        // Round spots on white: a grid of discs, every other row shifted.
        const float gx = (x + 1.0f) * 2.0f, gy = (y + 1.0f) * 2.0f;
        const float row = std::floor(gy);
        const float fx = gx + (int(row) % 2 != 0 ? 0.5f : 0.0f);
        const float dx = fx - std::floor(fx) - 0.5f, dy = gy - row - 0.5f;
        return std::hypot(dx, dy) < 0.28f ? 0xFF6A5040u : 0xFFFFFFFFu;
    }
    return 0xFFFFFFFFu;
}

// The sprite font ---------------------------------------------------------------------------------------

// The garden's kana, bytes 0xA0 to 0xFE: each plain kana is followed by its voiced form (and, for the
// ha row, its half-voiced one) so the naming page's marks step from one to the next; tsu comes before
// the small tsu, whose voiced form is two on; the two marks stand at 0xEF and 0xF0; 0xFE is the voiced
// u.
constexpr uint32_t kKanaFirst = 0xA0;
constexpr const char* kKana[] = {
    "ァ", "ア", "ィ", "イ", "ゥ", "ウ", "ェ", "エ", "ォ", "オ",                               // 0xA0
    "カ", "ガ", "キ", "ギ", "ク", "グ", "ケ", "ゲ", "コ", "ゴ",                               // 0xAA
    "サ", "ザ", "シ", "ジ", "ス", "ズ", "セ", "ゼ", "ソ", "ゾ",                               // 0xB4
    "タ", "ダ", "チ", "ヂ", "ツ", "ッ", "ヅ", "テ", "デ", "ト", "ド",                         // 0xBE
    "ナ", "ニ", "ヌ", "ネ", "ノ",                                                             // 0xC9
    "ハ", "バ", "パ", "ヒ", "ビ", "ピ", "フ", "ブ", "プ", "ヘ", "ベ", "ペ", "ホ", "ボ", "ポ", // 0xCE
    "マ", "ミ", "ム", "メ", "モ",                                                             // 0xDD
    "ャ", "ヤ", "ュ", "ユ", "ョ", "ヨ",                                                       // 0xE2
    "ラ", "リ", "ル", "レ", "ロ", "ワ", "ヲ",                                                 // 0xE8
    "゛", "゜",                                                                               // 0xEF
    "ン", "ー", "ヮ", "ヵ", "ヶ", "ヰ", "ヱ", "・", "「", "」", "、", "。", "～",             // 0xF1
    "ヴ",                                                                                     // 0xFE
};
static_assert(kKanaFirst + std::size(kKana) == 0xFF, "the kana run to 0xFE");

// The naming grid's other codes, 1 to 31 and 127 to 159, are signs: shapes, arrows and marks, then the
// Greek letters.
constexpr const char* kLowSigns[31] = {
    "○", "●", "◎", "△", "▲", "▽", "▼", "□", "■", "◇",  "◆",  "☆",  "★", "♪", "※",      // 1
    "→", "←", "↑", "↓", "×", "÷", "±", "∞", "…", "〒", "々", "￥", "°", "♂", "♀", "§", // 16
};
constexpr uint32_t kHighSignsFirst = 127;
constexpr const char* kHighSigns[33] = {
    "α", "β", "γ", "δ", "ε", "ζ", "η", "θ", "ι", "κ", "λ", "μ", "ν", "ξ", "ο", "π", "ρ",
    "σ", "τ", "υ", "φ", "χ", "ψ", "ω", "Γ", "Δ", "Θ", "Λ", "Π", "Σ", "Φ", "Ψ", "Ω",
};

pw::Picture SpriteFont() {
    pw::Picture p = paint::Blank(kPomiFontWidth, kPomiFontHeight);
    paint::StartFace();
    auto centre = [](uint32_t c, float* cx, float* cy) {
        const uint32_t cell = c <= 94 ? c - 1 : c - 2;
        *cx = float(cell % kPomiFontColumns * kPomiFontCell) + float(kPomiFontCell) * 0.5f;
        *cy = float(cell / kPomiFontColumns * kPomiFontCell) + float(kPomiFontCell) * 0.5f;
    };
    for (uint32_t c = 33; c <= 126; ++c) {
        if (c == 95) continue; // byte 95 takes its place but draws nothing
        float cx = 0.0f, cy = 0.0f;
        centre(c, &cx, &cy);
        paint::Text(p, std::string(1, char(c)), 17.0f, cx, cy, paint::kWhite);
    }
    auto japanese = [&](uint32_t first, const char* const* glyphs, size_t count) {
        for (uint32_t i = 0; i < count; ++i) {
            float cx = 0.0f, cy = 0.0f;
            centre(first + i, &cx, &cy);
            paint::JapaneseText(p, glyphs[i], 18.0f, cx, cy, paint::kWhite);
        }
    };
    japanese(1, kLowSigns, std::size(kLowSigns));
    japanese(kHighSignsFirst, kHighSigns, std::size(kHighSigns));
    japanese(kKanaFirst, kKana, std::size(kKana));
    return p;
}

pw::Picture Square(const std::function<uint32_t(float, float)>& texel) {
    return Paint(kSide, texel);
}

} // namespace

uint32_t PomiPictureCount(const std::string& archive) {
    if (archive == kPomiBodyArchive) return kPomiBodyTextures;
    if (archive == kPomiEyeArchive) return kPomiEyeTextures;
    if (archive == kPomiMouthArchive) return kPomiMouthTextures;
    if (archive == kPomiIconArchive) return kPomiIconTextures;
    if (archive == kPomiSpriteFontArchive) return 1;
    return 0;
}

pw::Picture PomiPicture(const std::string& archive, uint32_t n) {
    if (archive == kPomiSpriteFontArchive) return SpriteFont();
    if (archive == kPomiEyeArchive) return Square([n](float x, float y) { return EyeTexel(n, x, y); });
    if (archive == kPomiMouthArchive) return Square([n](float x, float y) { return MouthTexel(n, x, y); });
    if (archive == kPomiIconArchive) return Square([n](float x, float y) { return IconTexel(n, x, y); });
    return Square([n](float x, float y) { return BodyTexel(n, x, y); });
}

pw::ArchiveTexture PomiPictureTexture(const std::string& archive, uint32_t index, uint32_t n) {
    const pw::Picture p = PomiPicture(archive, n);
    const std::string name = archive + "_" + std::to_string(n);
    if (archive == kPomiSpriteFontArchive)
        return {name, index,
                pw::PvrtChunk(pw::kArgb4444, pw::kRectangle, p.width, p.height,
                              pw::Texels16(p, pw::kArgb4444, false))};
    return {name, index,
            pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kSide, kSide, pw::Texels16(p, pw::kArgb4444, true))};
}

int32_t PomiIconStarView(int32_t degrees) {
    if (degrees < 0 || degrees >= kPomiIconAngles) return -1;
    static const auto table = [] {
        std::array<int8_t, kPomiIconAngles> t{};
        for (int32_t d = 0; d < kPomiIconAngles; ++d)
            t[size_t(d)] = int8_t(std::min((d + 22) / 45, kPomiIconStarViews - 1));
        return t;
    }();
    return table[size_t(degrees)];
}

int32_t PomiHaloCycleTexture(int32_t f) {
    // The glow swells through its four frames and back, two steps a frame.
    static constexpr int8_t kCycle[kPomiHaloCycle] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 3, 2, 2, 1, 1, 0, 0};
    if (f < 0 || f >= kPomiHaloCycle) return -1;
    return kPomiIconGlowFirst + kCycle[f];
}
