#include "content/gardenadart.h"

#include "content/paint.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kFirstIndex = 0x00F90000;    // the shop list's own range of global indices
constexpr int16_t kUnits = 256 / kGardenAdSide; // 1/256 texture units a texel

constexpr int16_t U(int16_t texel) {
    return static_cast<int16_t>(texel * kUnits);
}

constexpr FramePart kParts[FramePartCount] = {
    {16, 16, 0, 0, U(0), U(0), U(16), U(16), 0, FramePartTinted},
    {16, 16, 0, 0, U(16), U(0), U(32), U(16), 0, FramePartTinted},
    {16, 16, 0, 0, U(0), U(16), U(16), U(32), 0, FramePartTinted},
    {16, 16, 0, 0, U(16), U(16), U(32), U(32), 0, FramePartTinted},
    {16, 16, 0, 0, U(40), U(4), U(52), U(12), 0, FramePartTinted},
    {16, 16, 8, 8, U(32), U(32), U(48), U(48), 0, FramePartMarker},
};

// A white box of 32 x 32 texels with corners rounded to a radius of 16 (split into the four corner
// parts), a white block for the fill and a diamond marker.
paint::Picture Parts() {
    paint::Picture p = paint::Blank(kGardenAdSide, kGardenAdSide);
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 32; ++x) {
            const float dx = float(x) + 0.5f - 16.0f, dy = float(y) + 0.5f - 16.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r <= 15.5f) p.argb[size_t(y) * kGardenAdSide + x] = paint::kWhite;
        }
    paint::Fill(p, 36, 0, 60, 16, paint::kWhite);
    for (uint32_t y = 32; y < 48; ++y)
        for (uint32_t x = 32; x < 48; ++x) {
            const int dx = std::abs(int(x) - 40), dy = std::abs(int(y) - 40);
            if (dx + dy <= 7) p.argb[size_t(y) * kGardenAdSide + x] = paint::kWhite;
        }
    return p;
}

// The list's arrows: a triangle pointing up in the top half, one pointing down in the bottom half.
void Arrows(paint::Picture& p) {
    constexpr int kSide = int(kGardenAdArrowsSide), kHalf = kSide / 2;
    constexpr uint32_t x0 = kGardenAdArrowsX, y0 = kGardenAdArrowsY;
    for (int y = 4; y < kHalf - 4; ++y) {
        const int spread = (y - 4) * 24 / (kHalf - 8);
        paint::Fill(p, x0 + uint32_t(kHalf - spread), y0 + uint32_t(y), x0 + uint32_t(kHalf + spread + 1),
                    y0 + uint32_t(y + 1), paint::kWhite);
        paint::Fill(p, x0 + uint32_t(kHalf - spread), y0 + uint32_t(kSide - 1 - y),
                    x0 + uint32_t(kHalf + spread + 1), y0 + uint32_t(kSide - y), paint::kWhite);
    }
}

// Words set one a row, centred, in white so that the draw's colour shows.
void Rows(paint::Picture& p, const char* const* words, uint32_t count, uint32_t top, uint32_t row) {
    for (uint32_t i = 0; i < count; ++i)
        paint::FitText(p, words[i], float(row) * 0.7f, float(p.width) - 16.0f, float(p.width) / 2.0f,
                       float(top) + float(row) * (float(i) + 0.5f), paint::kWhite);
}

paint::Picture Titles(bool japanese) {
    static const char* const kJapanese[] = {"O-mise", "Kaimono", "Urimono"};
    static const char* const kOther[] = {"Market", "Buy", "Sell"};
    paint::Picture p = paint::Blank(kGardenAdTitleSide, kGardenAdTitleSide);
    Rows(p, japanese ? kJapanese : kOther, 3, 0, kGardenAdTitleRow);
    return p;
}

// The category icons in their own colours: an egg, a round fruit with its leaf, a hat.
void Icons(paint::Picture& p) {
    constexpr uint32_t kEggShell = 0xFFFFF4D8u, kFruitSkin = 0xFFE04830u, kLeaf = 0xFF40A040u,
                       kHatCloth = 0xFF4060C0u, kOutline = 0xFF302010u;
    constexpr int kCell = int(kGardenAdIconCell);
    auto put = [&](int cell, int x, int y, uint32_t argb) {
        const int cx = int(kGardenAdIconsX) + (cell % 2) * kCell,
                  cy = int(kGardenAdIconsY) + (cell / 2) * kCell;
        if (x >= 0 && x < kCell && y >= 0 && y < kCell)
            p.argb[size_t(cy + y) * p.width + size_t(cx + x)] = argb;
    };
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const float fx = float(x) + 0.5f - 16.0f, fy = float(y) + 0.5f - 17.0f;
            // The egg: an oval wider below its middle.
            const float ry = fy < 0.0f ? 14.0f : 11.0f;
            const float egg = fx * fx / (10.0f * 10.0f) + fy * fy / (ry * ry);
            if (egg <= 1.0f) put(GardenAdIconEgg, x, y, egg > 0.8f ? kOutline : kEggShell);
            // The fruit: a disc below a leaf.
            const float gy = float(y) + 0.5f - 19.0f;
            const float fruit = (fx * fx + gy * gy) / (11.0f * 11.0f);
            if (fruit <= 1.0f) put(GardenAdIconFruit, x, y, fruit > 0.8f ? kOutline : kFruitSkin);
            const float lx = float(x) + 0.5f - 20.0f, ly = float(y) + 0.5f - 6.0f;
            if (lx * lx / 25.0f + ly * ly / 6.0f <= 1.0f) put(GardenAdIconFruit, x, y, kLeaf);
            // The hat: a dome over a brim.
            const float hy = float(y) + 0.5f - 20.0f;
            if (hy <= 0.0f && fx * fx + hy * hy <= 100.0f) put(GardenAdIconOther, x, y, kHatCloth);
            if (y >= 20 && y < 24 && x >= 3 && x < 29) put(GardenAdIconOther, x, y, kOutline);
        }
}

// The naming page's pieces: a band tile of two stripes, a grid cell with a darker rim, a white block.
void NamingPieces(paint::Picture& p) {
    constexpr uint32_t kStripe = 0xFF3A78B0u, kStripeLight = 0xFF5A98D0u, kCell = 0xFF283858u,
                       kCellRim = 0xFF18243Cu;
    paint::Fill(p, kGardenAdBandX, kGardenAdBandY, kGardenAdBandX + kGardenAdBandSide,
                kGardenAdBandY + kGardenAdBandSide, kStripe);
    for (uint32_t y = 0; y < kGardenAdBandSide; ++y)
        for (uint32_t x = 0; x < kGardenAdBandSide; ++x)
            if ((x + y) % 16 < 6)
                p.argb[size_t(kGardenAdBandY + y) * p.width + kGardenAdBandX + x] = kStripeLight;
    paint::Fill(p, kGardenAdCellX, kGardenAdCellY, kGardenAdCellX + kGardenAdCellSide,
                kGardenAdCellY + kGardenAdCellSide, kCellRim);
    paint::Fill(p, kGardenAdCellX + 1, kGardenAdCellY + 1, kGardenAdCellX + kGardenAdCellSide - 1,
                kGardenAdCellY + kGardenAdCellSide - 1, kCell);
    paint::Fill(p, kGardenAdBlockX, kGardenAdBlockY, kGardenAdBlockX + kGardenAdBlockSide,
                kGardenAdBlockY + kGardenAdBlockSide, paint::kWhite);
}

// The frame rim: a rounded light-blue corner with a dark outer line, and the two edge pieces it joins.
void RimPieces(paint::Picture& p) {
    constexpr uint32_t kRim = 0xFF5A98D0u, kRimDark = 0xFF1C3C64u, kRimLight = 0xFFB8DCF8u;
    constexpr int kSide = int(kGardenAdRimSide);
    auto put = [&](uint32_t x0, uint32_t y0, int x, int y, uint32_t argb) {
        p.argb[size_t(y0 + uint32_t(y)) * p.width + x0 + uint32_t(x)] = argb;
    };
    // Across the rim, from the outside in: a dark line, the blue band with a light line, clear inside.
    auto shade = [](float d) -> uint32_t {
        if (d < 0.0f || d >= 6.0f) return paint::kClear;
        if (d < 1.5f) return kRimDark;
        if (d >= 2.5f && d < 3.5f) return kRimLight;
        return kRim;
    };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = float(kSide) - float(x) - 0.5f, dy = float(kSide) - float(y) - 0.5f;
            put(kGardenAdRimCornerX, kGardenAdRimCornerY, x, y,
                shade(float(kSide) - std::sqrt(dx * dx + dy * dy)));
            put(kGardenAdRimTopX, kGardenAdRimTopY, x, y, shade(float(y)));
            put(kGardenAdRimLeftX, kGardenAdRimLeftY, x, y, shade(float(x)));
        }
}

// The naming page's buttons: a white rounded face with a grey rim (the draw's colour tints it), the same
// brighter with an orange rim, two arrow heads and the end word.
void ButtonPieces(paint::Picture& p) {
    constexpr uint32_t kFace = 0xFFE8E8E8u, kRimGrey = 0xFF707070u, kFaceLit = 0xFFFFFFFFu,
                       kRimLit = 0xFFF08000u;
    const int w = int(kGardenAdButtonWidth), h = int(kGardenAdButtonHeight);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance inside a rounded box of radius 8.
            const float cx = std::clamp(float(x) + 0.5f, 8.0f, float(w) - 8.0f);
            const float cy = std::clamp(float(y) + 0.5f, 8.0f, float(h) - 8.0f);
            const float d = 8.0f - std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            if (d <= 0.0f) continue;
            const size_t row = size_t(kGardenAdButtonsY + uint32_t(y)) * p.width;
            p.argb[row + kGardenAdFaceX + uint32_t(x)] = d < 2.5f ? kRimGrey : kFace;
            p.argb[row + kGardenAdFaceLitX + uint32_t(x)] = d < 3.5f ? kRimLit : kFaceLit;
        }
    const int a = int(kGardenAdCursorArrow);
    for (int y = 6; y < a - 6; ++y) {
        const int spread = (a / 2 - 6) - std::abs(y - a / 2);
        for (int x = 0; x <= spread; ++x) {
            const size_t row = size_t(kGardenAdButtonsY + uint32_t(y)) * p.width;
            p.argb[row + kGardenAdLeftArrowX + uint32_t(a - 11 - x)] = paint::kWhite;
            p.argb[row + kGardenAdRightArrowX + uint32_t(10 + x)] = paint::kWhite;
        }
    }
    paint::FitText(p, "END", float(h) * 0.6f, float(w) - 8.0f, float(kGardenAdEndX) + float(w) / 2.0f,
                   float(kGardenAdButtonsY) + float(h) / 2.0f, paint::kWhite);
}

// The prompt keys: a grey pill with the word START, a grey round key with a white arrow pointing back.
void KeyPieces(paint::Picture& p) {
    constexpr uint32_t kKey = 0xFF606060u, kKeyRim = 0xFF303030u;
    const int h = int(kGardenAdKeyHeight);
    auto key = [&](uint32_t x0, int w) {
        const float r = float(h) / 2.0f - 2.0f;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float cx = std::clamp(float(x) + 0.5f, r + 2.0f, float(w) - r - 2.0f);
                const float d = r - std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - float(h) / 2.0f);
                if (d > 0.0f)
                    p.argb[size_t(kGardenAdKeysY + uint32_t(y)) * p.width + x0 + uint32_t(x)] =
                        d < 1.5f ? kKeyRim : kKey;
            }
    };
    key(kGardenAdStartKeyX, int(kGardenAdStartKeyWidth));
    key(kGardenAdBackKeyX, int(kGardenAdBackKeyWidth));
    paint::FitText(p, "START", float(h) * 0.45f, float(kGardenAdStartKeyWidth) - 14.0f,
                   float(kGardenAdStartKeyX) + float(kGardenAdStartKeyWidth) / 2.0f,
                   float(kGardenAdKeysY) + float(h) / 2.0f, paint::kWhite);
    // The arrow: a head pointing left on a short shaft.
    const int cy = h / 2;
    for (int y = 8; y < h - 8; ++y) {
        const int spread = (h / 2 - 8) - std::abs(y - cy);
        for (int x = 0; x <= spread; ++x)
            p.argb[size_t(kGardenAdKeysY + uint32_t(y)) * p.width + kGardenAdBackKeyX + uint32_t(17 - x)] =
                paint::kWhite;
    }
    paint::Fill(p, kGardenAdBackKeyX + 17, kGardenAdKeysY + uint32_t(cy - 2), kGardenAdBackKeyX + 24,
                kGardenAdKeysY + uint32_t(cy + 2), paint::kWhite);
}

paint::Picture Sheet() {
    paint::Picture p = paint::Blank(kGardenAdSheetSide, kGardenAdSheetSide);
    Arrows(p);
    Icons(p);
    static const char* const kLabels[kGardenAdLanguageCount] = {"Nihongo", "English", "Français", "Español",
                                                                "Deutsch"};
    Rows(p, kLabels, kGardenAdLanguageCount, kGardenAdLanguagesY, kGardenAdLanguageRow);
    NamingPieces(p);
    RimPieces(p);
    ButtonPieces(p);
    KeyPieces(p);
    return p;
}

paint::Picture NamingWords(bool japanese) {
    static const char* const kJapanese[] = {"Namae o tsukeyou", "Nanamoji made", "Namae", "Yameru"};
    static const char* const kOther[] = {"Give a Name", "Up to seven letters", "Name", "Cancel"};
    paint::Picture p = paint::Blank(kGardenAdTitleSide, kGardenAdTitleSide);
    Rows(p, japanese ? kJapanese : kOther, 4, 0, kGardenAdTitleRow);
    return p;
}

} // namespace

const FramePart* GardenFrameParts() {
    return kParts;
}

bool WriteGardenAdArt(const std::string& folder) {
    return paint::WriteArchives(folder,
                                {paint::Archive{kGardenAdArchive,
                                                {Parts(), Sheet(), Titles(true), Titles(false),
                                                 NamingWords(true), NamingWords(false)},
                                                false}},
                                kFirstIndex);
}
