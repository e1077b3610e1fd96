#include "content/entrancesprites.h"

#include "content/paint.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

namespace pw = pvrwrite;

constexpr uint32_t kSheetWidth = 256, kCommonHeight = 512, kItemHeight = 512, kTitleHeight = 256;

constexpr const char* kCommonArchives[3] = {"AL_TEX_ENT_COMMON_JP", "AL_TEX_ENT_COMMON_FR",
                                            "AL_TEX_ENT_COMMON_EN"};
constexpr const char* kItemArchives[2] = {"AL_ENT_CHAR_J_TEX", "AL_ENT_CHAR_E_TEX"};
constexpr const char* kTitleArchives[2] = {"AL_ENT_TITLE_J_TEX", "AL_ENT_TITLE_E_TEX"};

// A piece of a sheet: its texel rectangle; the sprite is centred on its middle.
struct Piece {
    int32_t entry;
    uint32_t x, y, w, h;
};

// The common sheet's pieces by sprite entry.
constexpr Piece kCommonPieces[] = {
    {0, 228, 0, 28, 28},     // title badge
    {1, 228, 28, 28, 28},    // title star
    {2, 0, 0, 200, 28},      // band (title, side)
    {3, 0, 28, 200, 6},      // band stripe
    {4, 200, 0, 28, 28},     // band tail
    {5, 0, 36, 16, 28},      // side frame's left cap
    {6, 16, 36, 136, 4},     // side frame's top line
    {7, 16, 40, 136, 4},     // side frame's bottom line
    {8, 228, 0, 28, 28},     // side badge
    {9, 152, 36, 16, 28},    // side frame's right cap
    {10, 0, 72, 208, 32},    // mode item band
    {16, 0, 104, 220, 40},   // highlighted item's glow frame
    {17, 220, 104, 16, 24},  // its left chevron
    {18, 236, 104, 16, 24},  // its right chevron
    {19, 208, 72, 16, 16},   // the item's marker
    {46, 0, 256, 256, 32},   // headings: the stadium
    {47, 0, 288, 256, 32},   // the ordinary race
    {48, 0, 320, 256, 32},   // the jewel race
    {51, 0, 352, 256, 32},   // the team race
    {52, 0, 384, 128, 24},   // side heading: the choice
    {54, 128, 384, 128, 24}, // side heading: the creature
    {66, 0, 144, 220, 28},   // course band
    {67, 220, 144, 20, 20},  // course flag
    {68, 240, 144, 16, 28},  // course band's end cap
    {82, 0, 172, 232, 40},   // highlighted course's glow
    {83, 220, 104, 16, 24},  // its left chevron
    {84, 236, 104, 16, 24},  // its right chevron
    {85, 0, 212, 120, 32},   // button face, lit
    {86, 120, 212, 120, 32}, // button face
    {87, 0, 408, 132, 44},   // course page button's ring
    {88, 132, 408, 124, 44}, // picker page button's ring
    {93, 224, 72, 20, 20},   // back symbol
    {104, 0, 452, 136, 24},  // preview's name plate
    {113, 0, 476, 144, 12},  // preview frame's top
    {114, 0, 488, 144, 8},   // its middle
    {115, 0, 496, 144, 12},  // its bottom
    {116, 144, 452, 16, 16}, // information frame: top left, top, top right
    {117, 160, 452, 8, 16},  {118, 168, 452, 16, 16},
    {119, 144, 468, 16, 8}, // left, middle, right
    {120, 160, 468, 8, 8},   {121, 168, 468, 16, 8},
    {122, 144, 476, 16, 16}, // bottom left, bottom, bottom right
    {123, 160, 476, 8, 16},  {124, 168, 476, 16, 16},
    {135, 184, 452, 24, 24}, // the exit's door
    {136, 208, 452, 48, 48}, // the highlight's glow
};

uint32_t Argb(uint32_t a, uint32_t rgb) {
    return a << 24 | (rgb & 0xFFFFFFu);
}

void Put(pw::Picture& p, uint32_t x, uint32_t y, uint32_t argb) {
    if (x < p.width && y < p.height) p.argb[size_t(y) * p.width + x] = argb;
}

// A rectangle with round ends of radius r (capsule), filled, with a rim of `rim` texels in `edge`.
void Capsule(pw::Picture& p, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h, float r, uint32_t fill,
             uint32_t edge, float rim) {
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            const float cx = std::clamp(fx, r, float(w) - r), cy = std::clamp(fy, r, float(h) - r);
            const float d = std::hypot(fx - cx, fy - cy);
            if (d > r) continue;
            const float inside = std::min({fx, fy, float(w) - fx, float(h) - fy, r - d + 0.5f});
            Put(p, x0 + x, y0 + y, inside <= rim ? edge : fill);
        }
}

// Only the rim of a capsule, fading outward (a glow frame).
void GlowFrame(pw::Picture& p, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h, float r, float width) {
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            const float cx = std::clamp(fx, r + width, float(w) - r - width);
            const float cy = std::clamp(fy, r + width, float(h) - r - width);
            const float d = std::hypot(fx - cx, fy - cy) - r;
            if (d < 0.0f || d > width) continue;
            const float k = 1.0f - std::fabs(d - width * 0.35f) / width;
            Put(p, x0 + x, y0 + y, Argb(uint32_t(std::clamp(k, 0.0f, 1.0f) * 255.0f), 0xFFFFFF));
        }
}

void Disc(pw::Picture& p, float cx, float cy, float r, uint32_t argb) {
    for (uint32_t y = uint32_t(std::max(0.0f, cy - r)); float(y) < cy + r; ++y)
        for (uint32_t x = uint32_t(std::max(0.0f, cx - r)); float(x) < cx + r; ++x) {
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) Put(p, x, y, argb);
        }
}

// A filled polygon (even-odd rule) over the box of texels.
void Polygon(pw::Picture& p, const float* px, const float* py, int n, uint32_t x0, uint32_t y0, uint32_t w,
             uint32_t h, uint32_t argb) {
    for (uint32_t y = y0; y < y0 + h; ++y)
        for (uint32_t x = x0; x < x0 + w; ++x) {
            const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            bool in = false;
            for (int i = 0, j = n - 1; i < n; j = i++)
                if ((py[i] > fy) != (py[j] > fy) &&
                    fx < (px[j] - px[i]) * (fy - py[i]) / (py[j] - py[i]) + px[i])
                    in = !in;
            if (in) Put(p, x, y, argb);
        }
}

void Star(pw::Picture& p, uint32_t x0, uint32_t y0, uint32_t side, uint32_t argb) {
    float px[10], py[10];
    const float c = float(side) / 2.0f, outer = c - 1.0f, inner = outer * 0.45f;
    for (int i = 0; i < 10; ++i) {
        const float a = float(i) * 3.14159265f / 5.0f;
        px[i] = float(x0) + c + (i % 2 == 0 ? outer : inner) * std::sin(a);
        py[i] = float(y0) + c - (i % 2 == 0 ? outer : inner) * std::cos(a);
    }
    Polygon(p, px, py, 10, x0, y0, side, side, argb);
}

// A chevron pointing left (dir -1) or right (dir 1).
void Chevron(pw::Picture& p, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h, int dir, uint32_t argb) {
    const float l = float(x0) + 2.0f, r = float(x0 + w) - 2.0f, t = float(y0) + 2.0f,
                b = float(y0 + h) - 2.0f;
    const float m = float(y0) + float(h) / 2.0f, k = float(w) * 0.4f;
    if (dir > 0) {
        const float px[6] = {l, l + k, r, l + k, l, r - k};
        const float py[6] = {t, t, m, b, b, m};
        Polygon(p, px, py, 6, x0, y0, w, h, argb);
    } else {
        const float px[6] = {r, r - k, l, r - k, r, l + k};
        const float py[6] = {t, t, m, b, b, m};
        Polygon(p, px, py, 6, x0, y0, w, h, argb);
    }
}

// The headings of the common sheet by language: stadium, ordinary race, jewel race, team race, the
// choice, the creature.
constexpr std::array<const char*, 6> kHeadings[3] = {
    {"STADIUM", "RACE", "JEWEL RACE", "TEAM RACE", "CHOOSE", "CREATURE"},
    {"STADE", "COURSE", "COURSE JOYAUX", "EN EQUIPE", "CHOIX", "CREATURE"},
    {"STADIUM", "RACE", "JEWEL RACE", "TEAM RACE", "CHOOSE", "CREATURE"},
};

pw::Picture CommonSheet(int32_t language) {
    pw::Picture p = paint::Blank(kSheetWidth, kCommonHeight);
    constexpr uint32_t kWhite = 0xFFFFFFFFu, kLine = 0xFFD8D8E0u, kDark = 0xD0101828u;
    // Bands and lines are white, so the panels tint them.
    Capsule(p, 0, 0, 200, 28, 6.0f, kWhite, 0xFFB0B0B8u, 2.0f);
    paint::Fill(p, 0, 28, 200, 34, kWhite);
    Chevron(p, 200, 0, 28, 28, 1, kWhite);
    Disc(p, 242.0f, 14.0f, 13.5f, 0xFF303848u);
    Disc(p, 242.0f, 14.0f, 11.0f, 0xFFF8F0E0u);
    Star(p, 228, 28, 28, 0xFFFFD040u);
    Capsule(p, 0, 36, 16, 28, 8.0f, kWhite, kLine, 1.0f);
    paint::Fill(p, 16, 36, 152, 40, kWhite);
    paint::Fill(p, 16, 40, 152, 44, kWhite);
    Capsule(p, 152, 36, 16, 28, 8.0f, kWhite, kLine, 1.0f);
    Capsule(p, 0, 72, 208, 32, 14.0f, kWhite, 0xFFC8C8D0u, 2.0f);
    {
        const float px[4] = {216.0f, 223.5f, 216.0f, 208.5f}, py[4] = {72.5f, 80.0f, 87.5f, 80.0f};
        Polygon(p, px, py, 4, 208, 72, 16, 16, kWhite);
    }
    // The back symbol: a curled arrow pointing left.
    {
        const float px[7] = {225.0f, 233.0f, 233.0f, 243.0f, 243.0f, 233.0f, 233.0f};
        const float py[7] = {82.0f, 74.0f, 79.0f, 79.0f, 85.0f, 85.0f, 90.0f};
        Polygon(p, px, py, 7, 224, 72, 20, 20, kWhite);
    }
    GlowFrame(p, 0, 104, 220, 40, 12.0f, 6.0f);
    Chevron(p, 220, 104, 16, 24, -1, kWhite);
    Chevron(p, 236, 104, 16, 24, 1, kWhite);
    Capsule(p, 0, 144, 220, 28, 4.0f, kWhite, 0xFFC0C0C8u, 2.0f);
    {
        paint::Fill(p, 222, 146, 224, 164, kWhite);
        const float px[3] = {224.0f, 238.0f, 224.0f}, py[3] = {146.0f, 151.0f, 156.0f};
        Polygon(p, px, py, 3, 220, 144, 20, 20, kWhite);
    }
    Capsule(p, 240, 144, 16, 28, 8.0f, kWhite, kLine, 1.0f);
    GlowFrame(p, 0, 172, 232, 40, 10.0f, 8.0f);
    Capsule(p, 0, 212, 120, 32, 16.0f, 0xFFFFFFF0u, 0xFF2090E0u, 3.0f);
    Capsule(p, 120, 212, 120, 32, 16.0f, 0xFFE8E0C8u, 0xFF806840u, 3.0f);
    for (int32_t k = 0; k < 6; ++k)
        paint::FitText(p, kHeadings[size_t(language)][size_t(k)], k < 4 ? 22.0f : 15.0f,
                       k < 4 ? 240.0f : 120.0f, k < 4 ? 128.0f : float(k == 4 ? 64 : 192),
                       k < 4 ? float(272 + 32 * k) : 396.0f, paint::kWhite);
    GlowFrame(p, 0, 408, 132, 44, 14.0f, 6.0f);
    GlowFrame(p, 132, 408, 124, 44, 14.0f, 6.0f);
    Capsule(p, 0, 452, 136, 24, 12.0f, 0xE0283040u, 0xFFA0B0D0u, 2.0f);
    // The preview frame: dark glass with a light rim at its top and bottom pieces.
    paint::Fill(p, 0, 476, 144, 508, kDark);
    paint::Fill(p, 0, 476, 144, 478, 0xFFA0B0D0u);
    paint::Fill(p, 0, 476, 2, 508, 0xFFA0B0D0u);
    paint::Fill(p, 142, 476, 144, 508, 0xFFA0B0D0u);
    paint::Fill(p, 0, 506, 144, 508, 0xFFA0B0D0u);
    // The information frame's nine pieces.
    paint::Fill(p, 144, 452, 184, 492, kDark);
    paint::Fill(p, 144, 452, 184, 454, 0xFFF0D060u);
    paint::Fill(p, 144, 490, 184, 492, 0xFFF0D060u);
    paint::Fill(p, 144, 452, 146, 492, 0xFFF0D060u);
    paint::Fill(p, 182, 452, 184, 492, 0xFFF0D060u);
    // The exit's door and the highlight's glow.
    paint::Fill(p, 189, 454, 203, 476, 0xFF805030u);
    paint::Fill(p, 191, 456, 201, 476, 0xFF302018u);
    Disc(p, 199.0f, 466.0f, 1.5f, 0xFFFFD040u);
    for (uint32_t y = 452; y < 500; ++y)
        for (uint32_t x = 208; x < 256; ++x) {
            const float d = std::hypot(float(x) + 0.5f - 232.0f, float(y) + 0.5f - 476.0f) / 24.0f;
            if (d < 1.0f) Put(p, x, y, Argb(uint32_t((1.0f - d) * (1.0f - d) * 255.0f), 0xFFFFFF));
        }
    return p;
}

// The item labels: sets 1..10 (back, the three modes, exit, the five courses).
constexpr const char* kItemLabels[kEntranceItemSets] = {
    "", "BACK", "RACE", "JEWEL RACE", "TEAM RACE", "EXIT", "MEADOW", "LAKESIDE", "CLIFF", "CAVERN", "JEWEL"};
constexpr uint32_t kLabelRow = 22, kLabelWidth = 200;

pw::Picture ItemSheet() {
    pw::Picture p = paint::Blank(kSheetWidth, kItemHeight);
    for (int32_t s = 1; s < kEntranceItemSets; ++s) {
        const float y = float(uint32_t(s - 1) * 2 * kLabelRow);
        paint::FitText(p, kItemLabels[s], 15.0f, float(kLabelWidth - 8), float(kLabelWidth) / 2.0f,
                       y + float(kLabelRow) / 2.0f, 0xFF181020u);
        paint::FitText(p, kItemLabels[s], 15.0f, float(kLabelWidth - 8), float(kLabelWidth) / 2.0f,
                       y + float(kLabelRow) * 1.5f, paint::kWhite);
    }
    return p;
}

// The title captions: sets 0..5.
constexpr const char* kTitleCaptions[kEntranceTitleSets] = {
    "CREATURE STADIUM", "WHO WILL RUN?", "PICK ONE", "ORDINARY RACE", "JEWEL MEDALS", "SEVERAL CREATURES"};
constexpr uint32_t kCaptionRow = 32;

pw::Picture TitleSheet() {
    pw::Picture p = paint::Blank(kSheetWidth, kTitleHeight);
    for (int32_t s = 0; s < kEntranceTitleSets; ++s)
        paint::FitText(p, kTitleCaptions[s], 12.0f, 240.0f, 128.0f,
                       float(uint32_t(s) * kCaptionRow) + float(kCaptionRow) / 2.0f, 0xFFF8F0D0u);
    return p;
}

// The picker panels' sheets (256 x 128): a nine-patch frame at (0, 0) of 40 x 40 (corners 16, middle 8),
// and on the grid's sheet the tab bar, the garden tabs, the arrows and the cursor.
constexpr uint32_t kPickerSheetHeight = 128;
constexpr const char* kGardenTabs[3] = {"CITY", "FORTRESS", "JUNGLE"};

void NinePatch(pw::Picture& p, uint32_t fill, uint32_t edge) {
    Capsule(p, 0, 0, 40, 40, 10.0f, fill, edge, 2.0f);
}

pw::Picture PickerSheet(uint32_t texture) {
    pw::Picture p = paint::Blank(kSheetWidth, kPickerSheetHeight);
    if (texture == kPickerCardTexture) {
        NinePatch(p, 0xD0102038u, 0xFF90C8F0u);
        return p;
    }
    NinePatch(p, 0xD0181030u, 0xFFF0A090u);
    Capsule(p, 40, 0, 40, 20, 10.0f, 0xFFFFFFFFu, 0xFFC0B0B0u, 1.0f);
    for (uint32_t t = 0; t < 3; ++t)
        paint::FitText(p, kGardenTabs[t], 11.0f, 108.0f, 56.0f + 112.0f * float(t % 2),
                       float(40 + 20 * (t / 2)) + 10.0f, 0xFF281818u);
    Chevron(p, 0, 80, 16, 16, -1, 0xFFFFFFFFu);
    Chevron(p, 16, 80, 16, 16, 1, 0xFFFFFFFFu);
    GlowFrame(p, 128, 64, 56, 56, 8.0f, 5.0f);
    return p;
}

int16_t U(uint32_t x, uint32_t width) {
    return int16_t(std::lround(double(x) * 255.0 / double(width)));
}

SpriteAnimEntry Cut(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t sheetHeight) {
    return SpriteAnimEntry{int16_t(w),
                           int16_t(h),
                           int16_t(w / 2),
                           int16_t(h / 2),
                           U(x, kSheetWidth),
                           U(y, sheetHeight),
                           U(x + w, kSheetWidth),
                           U(y + h, sheetHeight),
                           0};
}

struct Sets {
    std::array<SpriteAnimEntry, 2 * kEntranceItemSets> itemSprites{};
    std::array<PomiSpriteSet, kEntranceItemSets> items{};
    std::array<SpriteAnimEntry, kEntranceTitleSets> titleSprites{};
    std::array<PomiSpriteSet, kEntranceTitleSets> titles{};
};

const Sets& TheSets() {
    static const Sets* sets = [] {
        auto* s = new Sets();
        for (int32_t n = 1; n < kEntranceItemSets; ++n) {
            const uint32_t y = uint32_t(n - 1) * 2 * kLabelRow;
            s->itemSprites[size_t(2 * n)] = Cut(0, y, kLabelWidth, kLabelRow, kItemHeight);
            s->itemSprites[size_t(2 * n + 1)] = Cut(0, y + kLabelRow, kLabelWidth, kLabelRow, kItemHeight);
            s->items[size_t(n)] = {&s->itemSprites[size_t(2 * n)], 2};
        }
        s->items[0] = {&s->itemSprites[0], 0};
        for (int32_t n = 0; n < kEntranceTitleSets; ++n) {
            s->titleSprites[size_t(n)] =
                Cut(0, uint32_t(n) * kCaptionRow, kSheetWidth, kCaptionRow, kTitleHeight);
            s->titles[size_t(n)] = {&s->titleSprites[size_t(n)], 1};
        }
        return s;
    }();
    return *sets;
}

int32_t Find(const char* const* names, int32_t count, const std::string& archive) {
    for (int32_t n = 0; n < count; ++n)
        if (archive == names[n]) return n;
    return -1;
}

} // namespace

const SpriteAnimEntry* EntranceCommonSprites() {
    static const std::array<SpriteAnimEntry, kEntranceCommonSprites>* table = [] {
        auto* t = new std::array<SpriteAnimEntry, kEntranceCommonSprites>{};
        for (const Piece& c : kCommonPieces)
            (*t)[size_t(c.entry)] = Cut(c.x, c.y, c.w, c.h, kCommonHeight);
        return t;
    }();
    return table->data();
}

namespace {

// The nine pieces of the frame at (0, 0) of a picker sheet.
void CutNinePatch(SpriteAnimEntry* t) {
    constexpr uint32_t at[3] = {0, 16, 24}, size[3] = {16, 8, 16};
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t column = 0; column < 3; ++column)
            t[3 * row + column] = Cut(at[column], at[row], size[column], size[row], kPickerSheetHeight);
}

} // namespace

const SpriteAnimEntry* PickerCardSprites() {
    static const std::array<SpriteAnimEntry, kPickerCardSprites>* table = [] {
        auto* t = new std::array<SpriteAnimEntry, kPickerCardSprites>{};
        CutNinePatch(t->data());
        return t;
    }();
    return table->data();
}

const SpriteAnimEntry* PickerGridSprites() {
    static const std::array<SpriteAnimEntry, kPickerGridSprites>* table = [] {
        auto* t = new std::array<SpriteAnimEntry, kPickerGridSprites>{};
        CutNinePatch(t->data());
        (*t)[PickerGridTabBar] = Cut(40, 0, 10, 20, kPickerSheetHeight);
        (*t)[PickerGridTabBar + 1] = Cut(56, 0, 8, 20, kPickerSheetHeight);
        (*t)[PickerGridTabBar + 2] = Cut(70, 0, 10, 20, kPickerSheetHeight);
        for (uint32_t g = 0; g < 3; ++g)
            (*t)[size_t(PickerGridTabFirst) + g] =
                Cut(112 * (g % 2), 40 + 20 * (g / 2), 112, 20, kPickerSheetHeight);
        (*t)[PickerGridLeftArrow] = Cut(0, 80, 16, 16, kPickerSheetHeight);
        (*t)[PickerGridRightArrow] = Cut(16, 80, 16, 16, kPickerSheetHeight);
        (*t)[PickerGridCursor] = Cut(128, 64, 56, 56, kPickerSheetHeight);
        return t;
    }();
    return table->data();
}

const PomiSpriteSet* EntranceItemSets(bool) {
    // The labels are set in the Latin letters of the garden's font in every language.
    return TheSets().items.data();
}

const PomiSpriteSet* EntranceTitleSets(bool) {
    return TheSets().titles.data();
}

uint32_t EntrancePictureCount(const std::string& archive) {
    if (Find(kCommonArchives, 3, archive) >= 0) return kEntranceCommonTextures;
    return Find(kItemArchives, 2, archive) >= 0 || Find(kTitleArchives, 2, archive) >= 0 ? 1 : 0;
}

pw::Picture EntrancePicture(const std::string& archive, uint32_t n) {
    if (const int32_t language = Find(kCommonArchives, 3, archive); language >= 0) {
        if (n == kPickerCardTexture || n == kPickerGridTexture) return PickerSheet(n);
        if (n != 0) return paint::Blank(8, 8);
        return CommonSheet(language);
    }
    if (Find(kItemArchives, 2, archive) >= 0) return ItemSheet();
    if (Find(kTitleArchives, 2, archive) >= 0) return TitleSheet();
    return paint::Blank(kSheetWidth, kTitleHeight);
}

pw::ArchiveTexture EntrancePictureTexture(const std::string& archive, uint32_t index, uint32_t n) {
    const pw::Picture p = EntrancePicture(archive, n);
    return {archive + "_" + std::to_string(n), index,
            pw::PvrtChunk(pw::kArgb4444, pw::kRectangle, p.width, p.height,
                          pw::Texels16(p, pw::kArgb4444, false))};
}
