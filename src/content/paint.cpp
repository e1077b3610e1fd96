/*
 * Pictures are painted in memory as one ARGB word per texel, then encoded as textures and written
 * to disk. Blank makes the texel array, and the fill, border, disc and text functions change or
 * fill it in place. VqChunk and RectangleChunk then encode the finished picture for WritePvr and
 * WriteArchives. All text passes through SetWords, which needs the font library that StartFace
 * opens. The face bytes and the result of that start are kept for the process, failures included,
 * so a missing font is not looked for again.
 */
#include "content/paint.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/fileio.h"
#include "host/font.h"

namespace paint {

namespace pw = pvrwrite;

namespace {

constexpr const char* kFaceFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
// The Japanese face (tools/setup installs it); read once, kept for the process.
constexpr const char* kJapaneseFaceFile = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
// 32 << 20 is 33,554,432 bytes (32 MiB), the limit handed to the reader.
constexpr size_t kJapaneseFaceLimit = 32u << 20;

// An empty vector stands for a face that could not be read, and JapaneseText tests for that. The
// vector is static, so the pointer SetWords takes to it stays valid.
const std::vector<uint8_t>& JapaneseFace() {
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> b;
        if (host::ReadFileBytes(kJapaneseFaceFile, b, kJapaneseFaceLimit) != host::ReadResult::kOk) b.clear();
        return b;
    }();
    return bytes;
}

} // namespace

bool StartFace() {
    static const bool started = host::StartFontLibrary({kFaceFiles[0], kFaceFiles[1]});
    return started;
}

Picture Blank(uint32_t width, uint32_t height, uint32_t argb) {
    Picture p;
    p.width = width;
    p.height = height;
    p.argb.assign(size_t(width) * height, argb);
    return p;
}

// Only the upper ends need clipping, as coordinates are unsigned. A range with x0 >= x1 or y0 >=
// y1 paints nothing.
void Fill(Picture& p, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t argb) {
    for (uint32_t y = y0; y < y1 && y < p.height; ++y)
        for (uint32_t x = x0; x < x1 && x < p.width; ++x)
            p.argb[size_t(y) * p.width + x] = argb;
}

// The four strips overlap at the corners, which does no harm as they share one colour. With
// `width` larger than a side, the subtraction wraps and that strip paints nothing, but the
// opposite strip has by then covered the whole picture.
void Border(Picture& p, uint32_t width, uint32_t argb) {
    Fill(p, 0, 0, p.width, width, argb);
    Fill(p, 0, p.height - width, p.width, p.height, argb);
    Fill(p, 0, 0, width, p.height, argb);
    Fill(p, p.width - width, 0, p.width, p.height, argb);
}

// Each channel is multiplied before the division, which rounds down: 0xFF at 3/4 gives 765 / 4 =
// 191. Keep numerator <= denominator, since the last mask drops high bits instead of saturating:
// 200 at 3/2 gives 300, stored as 44.
uint32_t Shade(uint32_t argb, uint32_t numerator, uint32_t denominator) {
    uint32_t out = argb & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= ((((argb >> shift) & 0xFFu) * numerator / denominator) & 0xFFu) << shift;
    return out;
}

// Unsigned arithmetic wraps the same way everywhere, which keeps the value repeatable. Changing a
// constant or a shift changes every picture that uses it.
uint32_t Grain(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    return h ^ (h >> 15);
}

// Its constants and shifts differ from Grain's, so the two are not interchangeable for the same
// place and seed.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x9E3779B1u ^ y * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

Picture Disc(uint32_t side, uint32_t argb, float inner) {
    Picture p = Blank(side, side);
    const float r = static_cast<float>(side) / 2.0f;
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x) {
            // Distances are taken from texel centres and compared squared, so no root is needed.
            // With side 4 the radius is 2: the corner texel has d = 4.5 > 4 and stays clear, while
            // its neighbour at x = 1 has d = 2.5 and is painted.
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            const float d = dx * dx + dy * dy;
            if (d <= r * r && d >= inner * inner * r * r) p.argb[size_t(y) * side + x] = argb;
        }
    return p;
}

namespace {

// The words centred on (cx, cy) in the sans face, or in `face` when one is given; at most `maxWidth`
// texels wide when that is above 0 (the size shrinks).
void SetWords(Picture& p, const std::string& text, float points, float maxWidth, float cx, float cy,
              uint32_t argb, const std::vector<uint8_t>* face = nullptr) {
    // The library has to be started before a font is created, also when `face` supplies the bytes.
    if (!StartFace()) return;
    auto create = [face](float size) {
        return face != nullptr ? host::TextFont::Create(size, *face) : host::TextFont::Create(size);
    };
    std::unique_ptr<host::TextFont> font = create(points);
    if (font == nullptr) return;
    const std::u32string u = host::DecodeUtf8(text);
    host::TextExtent e = font->Measure(u);
    if (maxWidth > 0.0f && e.width > maxWidth) {
        // The size shrinks in proportion to the overshoot, rounded down: 60 points measuring 300
        // texels against a limit of 200 become 40. The extent must then be measured again, as the
        // centring below uses it.
        font = create(std::floor(points * maxWidth / e.width));
        if (font == nullptr) return;
        e = font->Measure(u);
    }
    // The words go to a separate image of the picture's size, so texel i is the same place in both
    // during the merge.
    host::PixelImage image(static_cast<int>(p.width), static_cast<int>(p.height));
    font->Draw(image, u, cx - e.width / 2.0f, cy - e.height / 2.0f, argb);
    for (size_t i = 0; i < p.argb.size(); ++i) {
        const uint32_t a = image.bgra[i * 4 + 3];
        if (a == 0) continue;
        // Coverage over what is there: the text colour with the larger alpha.
        const uint32_t old = p.argb[i];
        // Colours are not mixed: a drawn alpha of 128 or more takes the text colour, a lower one
        // keeps the old colour. An alpha of 100 over an opaque texel therefore changes nothing.
        const uint32_t alpha = std::max<uint32_t>(a, old >> 24);
        p.argb[i] = alpha << 24 | (a >= 128 ? (argb & 0xFFFFFFu) : (old & 0xFFFFFFu));
    }
}

} // namespace

// A `maxWidth` of 0 switches the shrinking off, so long words may run past the picture's sides.
void Text(Picture& p, const std::string& text, float points, float cx, float cy, uint32_t argb) {
    SetWords(p, text, points, 0.0f, cx, cy, argb);
}

void JapaneseText(Picture& p, const std::string& text, float points, float cx, float cy, uint32_t argb) {
    if (JapaneseFace().empty()) return;
    SetWords(p, text, points, 0.0f, cx, cy, argb, &JapaneseFace());
}

void FitText(Picture& p, const std::string& text, float points, float maxWidth, float cx, float cy,
             uint32_t argb) {
    SetWords(p, text, points, maxWidth, cx, cy, argb);
}

// A word keeps a margin at its picture's sides, so the frames drawn around item words stay clear of it.
constexpr float kWordWidthShare = 0.92f;

// In a 128 x 32 picture the words start at 19.2 points and may be at most 117.76 texels wide.
Picture Word(const std::string& text, uint32_t width, uint32_t height, uint32_t argb) {
    Picture p = Blank(width, height);
    FitText(p, text, static_cast<float>(height) * 0.6f, static_cast<float>(width) * kWordWidthShare,
            static_cast<float>(width) / 2.0f, static_cast<float>(height) / 2.0f, argb);
    return p;
}

pw::Bytes VqChunk(const Picture& p) {
    return pw::PvrtChunk(pw::kArgb4444, pw::kVq, p.width, p.height, pw::Vq(p, pw::kArgb4444, 256));
}

pw::Bytes RectangleChunk(const Picture& p) {
    return pw::PvrtChunk(pw::kArgb4444, pw::kRectangle, p.width, p.height,
                         pw::Texels16(p, pw::kArgb4444, false));
}

// The folder is not made here, unlike in WriteArchives.
bool WritePvr(const std::string& path, uint32_t globalIndex, const Picture& p) {
    const pw::Bytes bytes = pw::Pvr(globalIndex, RectangleChunk(p));
    return host::WriteFileAtomic(path, bytes.data(), bytes.size());
}

bool WriteArchives(const std::string& folder, const std::vector<Archive>& archives, uint32_t firstIndex) {
    if (!host::MakeFolders(folder)) return false;
    // The index runs on across archives: from 100, archives of 3 and 2 pictures take 100-102 and
    // 103-104. Inserting a picture shifts the index of all that follow.
    uint32_t index = firstIndex;
    for (const Archive& archive : archives) {
        std::vector<pw::ArchiveTexture> textures;
        for (size_t i = 0; i < archive.pictures.size(); ++i) {
            const Picture& p = archive.pictures[i];
            // A 4 x 4 picture or an oblong one falls back to a rectangle even in a square archive.
            // Power-of-two sides are not tested here, so the caller has to provide them.
            const bool vq = archive.square && p.width == p.height && p.width >= 8;
            textures.push_back(
                {archive.name + "_" + std::to_string(i), index++, vq ? VqChunk(p) : RectangleChunk(p)});
        }
        const pw::Bytes bytes = pw::Pvm(textures);
        // A failed write ends the run at once; archives written before it stay on disk.
        if (!host::WriteFileAtomic(folder + "/" + archive.name + ".pvm", bytes.data(), bytes.size()))
            return false;
    }
    return true;
}

} // namespace paint
