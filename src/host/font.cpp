/*
 * Turns text into blended pixels through FreeType, asks SDL for key names, and converts between
 * UTF-8 and code points. StartFontLibrary fills the shared g_fonts with a library handle and one
 * face file's bytes; each TextFont then opens its own face over such bytes at a fixed size.
 * Measure and Draw walk the code points with the same pen advances, so a measured box fits the
 * drawn text. Fonts have to be destroyed before StopFontLibrary, or a new StartFontLibrary, takes
 * the library away.
 */
#include "host/font.h"

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>

#include "host/debuglog.h"
#include "host/fileio.h"

namespace host {

namespace {

struct FontLibrary {
    FT_Library library = nullptr;
    // FreeType reads a memory face from these bytes for as long as the face is open and makes no
    // copy, so they may not change while a font made from them lives.
    std::vector<uint8_t> faceBytes; // kept for the memory faces
    // Set only when LayoutKeyName brought the video side up itself, so that StopFontLibrary does
    // not give back a start made elsewhere.
    bool startedVideo = false;
};

FontLibrary g_fonts;

// Font faces are a few megabytes at most, even with every script in them.
constexpr size_t kFaceFileLimit = 32u << 20;

// An empty file counts as a failure, and `out` is changed only on success.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(path, bytes, kFaceFileLimit) != ReadResult::kOk || bytes.empty()) return false;
    out = std::move(bytes);
    return true;
}

// Coverage-weighted source-over of one colour onto a straight-alpha pixel.
void BlendPixel(uint8_t* px, uint32_t argb, unsigned coverage) {
    const float a = static_cast<float>((argb >> 24) & 0xFF) / 255.0f * static_cast<float>(coverage) / 255.0f;
    if (a <= 0.0f) return;
    const float srcC[3] = {static_cast<float>(argb & 0xFF), static_cast<float>((argb >> 8) & 0xFF),
                           static_cast<float>((argb >> 16) & 0xFF)};
    const float dstA = static_cast<float>(px[3]) / 255.0f;
    // Since a is above zero here, outA is too, and the division below is defined. Over a fully
    // transparent pixel, opaque white at coverage 128 gives colour 255 with alpha 128; over opaque
    // black it gives colour 128 with alpha 255.
    const float outA = a + dstA * (1.0f - a);
    for (int c = 0; c < 3; ++c) {
        const float v = (srcC[c] * a + static_cast<float>(px[c]) * dstA * (1.0f - a)) / outA;
        px[c] = static_cast<uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, v))));
    }
    px[3] = static_cast<uint8_t>(std::lround(outA * 255.0f));
}

} // namespace

// Each path is tried by opening a throwaway face, and the first that opens has its bytes kept.
// When none does, the result is false but the library stays up, so Create with a caller's own
// bytes still works.
bool StartFontLibrary(const std::vector<std::string>& facePaths) {
    StopFontLibrary();
    if (FT_Init_FreeType(&g_fonts.library) != 0) {
        g_fonts.library = nullptr;
        OutputDebugText("KeyCapFont::FT_Init_FreeType::failed\n");
        return false;
    }
    for (const std::string& path : facePaths) {
        std::vector<uint8_t> bytes;
        if (!ReadWholeFile(path, bytes)) continue;
        FT_Face probe = nullptr;
        if (FT_New_Memory_Face(g_fonts.library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0,
                               &probe) != 0)
            continue;
        // The probe is closed before its bytes are moved away, as it reads from them.
        FT_Done_Face(probe);
        g_fonts.faceBytes = std::move(bytes);
        return true;
    }
    OutputDebugText("KeyCapFont::LoadFace::no face file\n");
    return false;
}

void StopFontLibrary() {
    if (g_fonts.startedVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        g_fonts.startedVideo = false;
    }
    // The library goes before the bytes are cleared, because faces still open in it point into
    // them. FT_Done_FreeType frees those faces too, so a TextFont destroyed later would release
    // its face twice.
    if (g_fonts.library != nullptr) FT_Done_FreeType(g_fonts.library);
    g_fonts.library = nullptr;
    g_fonts.faceBytes.clear();
}

struct TextFont::Impl {
    FT_Face face = nullptr;
};

TextFont::TextFont(Impl* impl) : impl_(impl) {}

TextFont::~TextFont() {
    if (impl_->face != nullptr) FT_Done_Face(impl_->face);
    delete impl_;
}

std::unique_ptr<TextFont> TextFont::Create(float points) {
    return Create(points, g_fonts.faceBytes);
}

std::unique_ptr<TextFont> TextFont::Create(float points, const std::vector<uint8_t>& faceBytes) {
    // Written as !(points > 0) so that NaN is refused as well.
    if (g_fonts.library == nullptr || faceBytes.empty() || !(points > 0.0f) || points > 4096.0f)
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(g_fonts.library, faceBytes.data(), static_cast<FT_Long>(faceBytes.size()), 0,
                           &face) != 0)
        return nullptr;
    // FreeType takes sizes in 64ths of a point: 12.5 becomes 800. A tiny size such as 0.005 rounds
    // to 0 and is refused below.
    const FT_F26Dot6 size = static_cast<FT_F26Dot6>(std::lround(points * 64.0f));
    if (size <= 0 || FT_Set_Char_Size(face, 0, size, 72, 72) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    Impl* impl = new Impl;
    impl->face = face;
    return std::unique_ptr<TextFont>(new TextFont(impl));
}

float TextFont::Ascent() const {
    return static_cast<float>(impl_->face->size->metrics.ascender) / 64.0f;
}

TextExtent TextFont::Measure(const std::u32string& text) const {
    FT_Face face = impl_->face;
    TextExtent extent;
    // The descender is negative below the baseline, so subtracting it adds its depth: 960 and -256
    // give 1216 / 64 = 19 pixels.
    extent.height = static_cast<float>(face->size->metrics.ascender - face->size->metrics.descender) / 64.0f;
    for (char32_t cp : text) {
        // A code point that fails to load adds no width; Draw skips it in the same way, which
        // keeps the two in step.
        if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT) != 0) continue;
        extent.width += static_cast<float>(face->glyph->advance.x) / 64.0f;
    }
    return extent;
}

void TextFont::Draw(PixelImage& image, const std::u32string& text, float x, float y, uint32_t argb) const {
    FT_Face face = impl_->face;
    const float baseline = y + static_cast<float>(face->size->metrics.ascender) / 64.0f;
    float pen = x;
    for (char32_t cp : text) {
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
        // The face has a single glyph slot, overwritten by the next load, so the bitmap and
        // advance are used up within this pass.
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.buffer != nullptr) {
            // Only the glyph's position is rounded; the pen keeps its fraction, so rounding errors
            // do not add up along the text.
            const int left = static_cast<int>(std::lround(pen)) + g->bitmap_left;
            // bitmap_top counts upwards from the baseline while rows count down: baseline 25 and
            // bitmap_top 12 put the first row at 13.
            const int top = static_cast<int>(std::lround(baseline)) - g->bitmap_top;
            for (unsigned row = 0; row < bm.rows; ++row) {
                const int py = top + static_cast<int>(row);
                if (py < 0 || py >= image.height) continue;
                // The pitch is a signed byte count that may differ from the width, hence the
                // signed arithmetic.
                const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
                for (unsigned col = 0; col < bm.width; ++col) {
                    const int px = left + static_cast<int>(col);
                    if (px < 0 || px >= image.width || src[col] == 0) continue;
                    uint8_t* dst =
                        image.bgra.data() + (static_cast<size_t>(py) * static_cast<size_t>(image.width) +
                                             static_cast<size_t>(px)) *
                                                4;
                    BlendPixel(dst, argb, src[col]);
                }
            }
        }
        // Glyphs without a bitmap, such as a space, still move the pen.
        pen += static_cast<float>(g->advance.x) / 64.0f;
    }
}

std::string LayoutKeyName(int scancode) {
    if (scancode <= 0 || scancode >= SDL_NUM_SCANCODES) return {};
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // The layout's key map exists only while SDL's video side is up.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
        g_fonts.startedVideo = true;
    }
    const SDL_Keycode key = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode));
    if (key == SDLK_UNKNOWN) return {};
    const char* name = SDL_GetKeyName(key);
    return name != nullptr ? std::string(name) : std::string();
}

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const uint8_t b = static_cast<uint8_t>(text[i]);
        int extra;
        char32_t cp;
        // The smallest value that needs this sequence length; anything below it is an overlong
        // form and is refused.
        char32_t minimum;
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, minimum = 0x10000;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        size_t k = 1;
        // For E2 82 AC, cp goes 0x2, 0x82, 0x20AC and k ends at 3, which is extra + 1. A smaller k
        // means the sequence was cut short.
        for (; k <= static_cast<size_t>(extra) && i + k < n; ++k) {
            const uint8_t c = static_cast<uint8_t>(text[i + k]);
            if ((c & 0xC0) != 0x80) break;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (k != static_cast<size_t>(extra) + 1 || cp < minimum || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // E2 82 41 gives one U+FFFD for the first two bytes, and 41 is then read as "A".
            i += k; // resume at the first byte that did not continue the sequence
            continue;
        }
        out.push_back(cp);
        i += k;
    }
    return out;
}

std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text) {
        // Replaced before the length is chosen, so a surrogate is written as the three bytes of
        // U+FFFD.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // U+20AC splits into 2, 2 and 0x2C, giving E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace host
