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

paint::Archive Menu(const char* name, const char* const (&words)[kOdekakeArtWords]) {
    paint::Archive a{name, {}, false};
    for (uint32_t i = 0; i < kOdekakeArtWords; ++i)
        a.pictures.push_back(paint::Word(words[i], kOdekakeArtWidth, kOdekakeArtHeight,
                                         i < OdekakeArtNamingLabel ? kTitleColour : kLabelColour));
    a.pictures.push_back(ButtonFrame());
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
