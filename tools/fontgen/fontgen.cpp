// Build step: draws the renderer's bitmap font pages and screen pictures from a free TrueType font.
//
//   brakmoor_fontgen FONT.ttf OUTPUT_DIR [JAPANESE_FONT]
//
// Writes into OUTPUT_DIR:
//   Font/ASCII.dds, Font/ASCII.bin      characters 33-126, description as one byte per character
//   Font/EASCII.dds, Font/EASCII.bin    characters 161-255, description as 16-bit text (FF FE marker)
//   SYSTEM/BackGround/Border.dds        the border around the frame (640 x 360 used of 1024 x 512)
//   SYSTEM/XQ/XQ_Title2.dds, XQ_Title0.dds  the two side bars of the main loop's picture slots
//   SYSTEM/NowLoading/LOAD_1..14.dds    the loading animation, LOAD_15.dds its caption
//   SYSTEM/NowLoading/Saving.dds        the saving indicator
//   SYSTEM/Logo/*.dds                   the start-up logos and the warning screens (4:3 and wide)
//   SYSTEM/Tips_DDS/*.dds               the tip screen's background, the button-prompt pictures, the option
//   and
//                                       pause tips atlases (920 x 52 strips in 1024 x 1024)
//   SYSTEM/fontdata1.bin                the message windows' measuring font: 16-byte header, then per
//                                       code 0-255 an 88-byte glyph (24 rows of 3 bytes, 1 bit a pixel)
//   SYSTEM/ORV_fontdata1.bin            their drawing font: per code 0-255 a 24 x 24 ARGB 4444 glyph
//                                       (codes are Latin-1)
//   SYSTEM/fontdata0.bin, ORV_fontdata0.bin  with a Japanese font: the same two for the two-byte codes
//                                       (Shift-JIS, CP932) of the symbols, kana and kanji rows, glyph
//                                       (lead - 0x81) x 188 + trail - (0x40 up to 0x7E, else 0x41)
//   SYSTEM/XQ/AVA_TITLE_BACK2_E.dds, XQ/Credits_BG.dds, LeaderBoards/*.dds, Option/*.dds
//                                       the collection screens' backdrop, staff-roll pictures and the
//                                       controls pictures by device and language
//   SYSTEM/efmsgfont_ascii24S.bin       the garden texts' single-byte font: per code 32-255 a 24 x 24
//                                       ARGB 4444 glyph (file glyph code - 32)
//   SYSTEM/efmsgbutton_a/b/x/y.bin      the garden's four button icons, one 24 x 24 ARGB 4444 glyph each
//   SYSTEM/efmsgfont_kanji24.bin        with a Japanese font: the garden's two-byte font, 8836 glyphs of
//                                       24 x 24 ARGB 4444 by the linear index (lead - 0x81) x 188 +
//                                       trail - (0x40 up to 0x7E, else 0x41)
//   SYSTEM/ava_dlg.PVM, ava_dlg_e.PVM   the dialogs' item words (Japanese form romanised, English), 128 x 32
//                                       ARGB 4444 rectangles
// Pictures are uncompressed 32-bit DDS files; descriptions are stored through the font reader's byte
// transform. Exit code 0 on success, 1 with a message otherwise.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <string>
#include <vector>

#include "../texwriter/pvrwriter.h"
#include "render/font.h"

namespace {

struct Image {
    uint32_t width = 0, height = 0;
    std::vector<uint32_t> argb; // 0xAARRGGBB, rows top first

    Image(uint32_t w, uint32_t h, uint32_t fill = 0) : width(w), height(h), argb(size_t(w) * h, fill) {}
    uint32_t& At(uint32_t x, uint32_t y) { return argb[size_t(y) * width + x]; }
};

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

// An uncompressed A8R8G8B8 DDS with one level.
bool WriteDds(const std::filesystem::path& path, const Image& image) {
    std::vector<uint8_t> out;
    out.insert(out.end(), {'D', 'D', 'S', ' '});
    Put32(out, 124);                            // header size
    Put32(out, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000); // caps, height, width, pitch, pixel format
    Put32(out, image.height);
    Put32(out, image.width);
    Put32(out, image.width * 4); // pitch
    Put32(out, 0);               // depth
    Put32(out, 1);               // levels
    for (int i = 0; i < 11; ++i)
        Put32(out, 0);
    Put32(out, 32);   // pixel format size
    Put32(out, 0x41); // RGB with alpha
    Put32(out, 0);    // no FourCC
    Put32(out, 32);
    Put32(out, 0x00FF0000);
    Put32(out, 0x0000FF00);
    Put32(out, 0x000000FF);
    Put32(out, 0xFF000000);
    Put32(out, 0x1000); // texture
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    for (uint32_t texel : image.argb)
        Put32(out, texel);
    return WriteFile(path, out);
}

// An uncompressed A4R4G4B4 DDS with one level (the large atlases, at half the size of 32-bit texels).
bool WriteDds4444(const std::filesystem::path& path, const Image& image) {
    std::vector<uint8_t> out;
    out.insert(out.end(), {'D', 'D', 'S', ' '});
    Put32(out, 124);
    Put32(out, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000);
    Put32(out, image.height);
    Put32(out, image.width);
    Put32(out, image.width * 2);
    Put32(out, 0);
    Put32(out, 1);
    for (int i = 0; i < 11; ++i)
        Put32(out, 0);
    Put32(out, 32);
    Put32(out, 0x41);
    Put32(out, 0);
    Put32(out, 16);
    Put32(out, 0x0F00);
    Put32(out, 0x00F0);
    Put32(out, 0x000F);
    Put32(out, 0xF000);
    Put32(out, 0x1000);
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    for (uint32_t t : image.argb) {
        const uint32_t v =
            (t >> 28 & 0xF) << 12 | (t >> 20 & 0xF) << 8 | (t >> 12 & 0xF) << 4 | (t >> 4 & 0xF);
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    }
    return WriteFile(path, out);
}

// Code points of a UTF-8 text; a broken sequence gives U+FFFD and moves on by one byte.
std::vector<uint32_t> DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> codes;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            codes.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t code = extra == 0 ? b : (b & (0x3Fu >> extra));
        for (int k = 1; k <= extra; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
        codes.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return codes;
}

class Face {
  public:
    bool Open(const char* path, uint32_t pixels) {
        if (FT_Init_FreeType(&library_) != 0) return false;
        if (FT_New_Face(library_, path, 0, &face_) != 0) return false;
        return FT_Set_Pixel_Sizes(face_, 0, pixels) == 0;
    }
    ~Face() {
        if (face_ != nullptr) FT_Done_Face(face_);
        if (library_ != nullptr) FT_Done_FreeType(library_);
    }
    int Ascender() const { return static_cast<int>(face_->size->metrics.ascender >> 6); }
    int LineHeight() const {
        return static_cast<int>((face_->size->metrics.ascender - face_->size->metrics.descender) >> 6);
    }
    bool Set(uint32_t pixels) { return FT_Set_Pixel_Sizes(face_, 0, pixels) == 0; }
    // Renders a character; false when the font cannot draw it.
    bool Render(uint32_t code) {
        const FT_UInt index = FT_Get_Char_Index(face_, code);
        return index != 0 && FT_Load_Glyph(face_, index, FT_LOAD_RENDER) == 0;
    }
    int Advance() const { return static_cast<int>((face_->glyph->advance.x + 32) >> 6); }

    // Coverage of the rendered glyph blended into `image` with its origin at (x, baseline).
    void Blit(Image& image, int x, int baseline, uint32_t rgb) const {
        const FT_Bitmap& bm = face_->glyph->bitmap;
        for (unsigned row = 0; row < bm.rows; ++row) {
            for (unsigned col = 0; col < bm.width; ++col) {
                const int px = x + face_->glyph->bitmap_left + static_cast<int>(col);
                const int py = baseline - face_->glyph->bitmap_top + static_cast<int>(row);
                if (px < 0 || py < 0 || px >= static_cast<int>(image.width) ||
                    py >= static_cast<int>(image.height))
                    continue;
                const uint32_t a = bm.buffer[row * static_cast<unsigned>(bm.pitch) + col];
                uint32_t& t = image.At(static_cast<uint32_t>(px), static_cast<uint32_t>(py));
                const uint32_t old = t >> 24;
                if (a > old) t = (a << 24) | rgb;
            }
        }
    }

    // The rendered glyph's coverage mixed into opaque texels (pictures on a solid background).
    void BlitOver(Image& image, int x, int baseline, uint32_t rgb) const {
        const FT_Bitmap& bm = face_->glyph->bitmap;
        for (unsigned row = 0; row < bm.rows; ++row) {
            for (unsigned col = 0; col < bm.width; ++col) {
                const int px = x + face_->glyph->bitmap_left + static_cast<int>(col);
                const int py = baseline - face_->glyph->bitmap_top + static_cast<int>(row);
                if (px < 0 || py < 0 || px >= static_cast<int>(image.width) ||
                    py >= static_cast<int>(image.height))
                    continue;
                const uint32_t a = bm.buffer[row * static_cast<unsigned>(bm.pitch) + col];
                uint32_t& t = image.At(static_cast<uint32_t>(px), static_cast<uint32_t>(py));
                uint32_t mixed = t & 0xFF000000u;
                for (int shift = 0; shift < 24; shift += 8) {
                    const uint32_t under = (t >> shift) & 0xFF, over = (rgb >> shift) & 0xFF;
                    mixed |= ((over * a + under * (255 - a)) / 255) << shift;
                }
                t = mixed;
            }
        }
    }

    // Width and drawing of UTF-8 text mixed into an opaque picture.
    int MeasureUtf8(const std::string& text) {
        int w = 0;
        for (uint32_t code : DecodeUtf8(text)) {
            if (Render(code)) w += Advance();
        }
        return w;
    }
    void DrawUtf8Over(Image& image, const std::string& text, int x, int baseline, uint32_t rgb) {
        for (uint32_t code : DecodeUtf8(text)) {
            if (!Render(code)) continue;
            BlitOver(image, x, baseline, rgb);
            x += Advance();
        }
    }

    // Width of a text in pixels.
    int Measure(const std::string& text) {
        int w = 0;
        for (unsigned char c : text) {
            if (Render(c)) w += Advance();
        }
        return w;
    }

    void DrawText(Image& image, const std::string& text, int x, int baseline, uint32_t rgb) {
        for (unsigned char c : text) {
            if (!Render(c)) continue;
            Blit(image, x, baseline, rgb);
            x += Advance();
        }
    }

  private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// One page of glyphs and its description. Cells are the glyph's advance wide and one line high, two
// texels apart so that the reader's one-texel widening never reaches a neighbour.
bool WritePage(Face& face, uint32_t first, uint32_t last, bool wideText, const std::filesystem::path& dds,
               const std::filesystem::path& bin) {
    Image page(512, 256);
    const int lineHeight = face.LineHeight();
    const int ascender = face.Ascender();
    int x = 2, y = 2;
    std::u16string description;
    for (uint32_t code = first; code <= last; ++code) {
        if (!face.Render(code)) continue;
        const int w = face.Advance();
        if (x + w + 2 > static_cast<int>(page.width)) {
            x = 2;
            y += lineHeight + 2;
        }
        if (y + lineHeight + 2 > static_cast<int>(page.height)) {
            std::fprintf(stderr, "fontgen: the glyphs do not fit the page\n");
            return false;
        }
        face.Blit(page, x, y + ascender, 0x00FFFFFF);
        description += static_cast<char16_t>(code);
        for (int value : {x, y, w, lineHeight}) {
            description += u' ';
            for (char c : std::to_string(value))
                description += static_cast<char16_t>(c);
        }
        description += u'\n';
        x += w + 2;
    }
    std::vector<uint8_t> bytes;
    if (wideText) {
        bytes = {0xFF, 0xFE};
        for (char16_t c : description) {
            bytes.push_back(static_cast<uint8_t>(c));
            bytes.push_back(static_cast<uint8_t>(c >> 8));
        }
    } else {
        for (char16_t c : description)
            bytes.push_back(static_cast<uint8_t>(c));
    }
    UnscrambleFileBytes(bytes.data(), bytes.size());
    return WriteDds(dds, page) && WriteFile(bin, bytes);
}

// Slate blue with a soft vertical gradient and fine diagonal lines, in the top-left 640 x 360.
Image BorderPicture() {
    Image image(1024, 512, 0xFF000000);
    for (uint32_t y = 0; y < 360; ++y) {
        for (uint32_t x = 0; x < 640; ++x) {
            const float t = static_cast<float>(y) / 359.0f;
            const bool line = ((x + y) % 24) < 2;
            auto channel = [&](float top, float bottom) {
                float v = top + (bottom - top) * t + (line ? 18.0f : 0.0f);
                return static_cast<uint32_t>(v > 255.0f ? 255.0f : v);
            };
            image.At(x, y) = 0xFF000000u | (channel(38, 12) << 16) | (channel(52, 18) << 8) | channel(86, 40);
        }
    }
    return image;
}

// A side bar beside the 4:3 picture: a dark column of the border's slate shades, lit along its inner
// edge (left bar: right edge; right bar: left edge).
Image SideBarPicture(bool left) {
    Image image(128, 512, 0xFF000000);
    for (uint32_t y = 0; y < 512; ++y) {
        for (uint32_t x = 0; x < 128; ++x) {
            const uint32_t inner = left ? x : 127 - x;
            const uint32_t glow = inner > 112 ? (inner - 112) * 6 : 0;
            const uint32_t v = 20 + y * 24 / 511 + glow;
            image.At(x, y) = 0xFF000000u | (v / 2 << 16) | (v * 3 / 4 << 8) | (v + 24);
        }
    }
    return image;
}

// Frame n (0-13) of the loading animation: twelve dots on a ring, the lit one going round.
Image LoadingFrame(int n) {
    Image image(64, 64);
    constexpr int kDots = 12;
    for (int d = 0; d < kDots; ++d) {
        const double angle = 2.0 * M_PI * d / kDots;
        const double cx = 32.0 + 22.0 * std::sin(angle), cy = 32.0 - 22.0 * std::cos(angle);
        const int behind = ((n * kDots / 14) - d + kDots) % kDots;
        const uint32_t alpha = static_cast<uint32_t>(255 - behind * 18);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                const double cover = 4.5 - std::sqrt(dx * dx + dy * dy);
                if (cover <= 0.0) continue;
                const uint32_t a = static_cast<uint32_t>(alpha * (cover > 1.0 ? 1.0 : cover));
                uint32_t& t = image.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
                if (a > (t >> 24)) t = (a << 24) | 0x00FFFFFFu;
            }
        }
    }
    return image;
}

// The largest size up to `pixels` at which the text fits a caption `width` wide less a margin of 20 each
// side (the dialogs' item frames are narrower than their pictures, and their round ends take a little more).
uint32_t CaptionPixels(Face& face, const std::string& text, uint32_t width, uint32_t pixels) {
    constexpr int kMargin = 40;
    constexpr uint32_t kSmallest = 8;
    face.Set(pixels);
    while (face.Measure(text) > static_cast<int>(width) - kMargin && pixels > kSmallest)
        face.Set(--pixels);
    return pixels;
}

Image Caption(Face& face, const std::string& text, uint32_t width, uint32_t height, uint32_t pixels) {
    Image image(width, height);
    face.Set(CaptionPixels(face, text, width, pixels));
    const int w = face.Measure(text);
    const int baseline = (static_cast<int>(height) - face.LineHeight()) / 2 + face.Ascender();
    face.DrawText(image, text, (static_cast<int>(width) - w) / 2, baseline, 0x00FFFFFF);
    return image;
}

// Lines centred on an opaque picture: the first in `titlePixels`, the rest in `bodyPixels`.
Image TextPicture(Face& face, uint32_t width, uint32_t height, uint32_t background, uint32_t ink,
                  const std::vector<std::string>& lines, uint32_t titlePixels, uint32_t bodyPixels) {
    Image image(width, height, background);
    int total = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        face.Set(i == 0 ? titlePixels : bodyPixels);
        total += face.LineHeight() + (i == 0 ? static_cast<int>(bodyPixels) / 2 : 0);
    }
    int top = (static_cast<int>(height) - total) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        face.Set(i == 0 ? titlePixels : bodyPixels);
        const int w = face.MeasureUtf8(lines[i]);
        face.DrawUtf8Over(image, lines[i], (static_cast<int>(width) - w) / 2, top + face.Ascender(), ink);
        top += face.LineHeight() + (i == 0 ? static_cast<int>(bodyPixels) / 2 : 0);
    }
    return image;
}

// The button-prompt picture, in the 512 x 512 layout the prompt bars read: the decide button's cap at
// (shift, 0) and the cancel button's at (112 + shift, 0), 30 x 30 each (shift 1 for Italian); the decide
// word at (0, 44) and the back word at (256, 220), 30 high and as wide as the bars read them.
struct ButtonWords {
    std::string decide, back;
    uint32_t decideWidth, backWidth, shift;
};

void FillRect(Image& image, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h, uint32_t argb) {
    for (uint32_t y = y0; y < y0 + h && y < image.height; ++y)
        for (uint32_t x = x0; x < x0 + w && x < image.width; ++x)
            image.At(x, y) = argb;
}

// The word centred in [x0, x0 + w) x [y0, y0 + h), at the largest size up to 20 pixels that fits.
void FitWord(Face& face, Image& image, const std::string& word, uint32_t x0, uint32_t y0, uint32_t w,
             uint32_t h, uint32_t ink) {
    uint32_t pixels = 20;
    face.Set(pixels);
    while (pixels > 8 && face.MeasureUtf8(word) > static_cast<int>(w) - 2)
        face.Set(--pixels);
    const int left = static_cast<int>(x0) + (static_cast<int>(w) - face.MeasureUtf8(word)) / 2;
    const int top = static_cast<int>(y0) + (static_cast<int>(h) - face.LineHeight()) / 2;
    face.DrawUtf8Over(image, word, left, top + face.Ascender(), ink);
}

Image ButtonPicture(Face& face, const ButtonWords& words) {
    constexpr uint32_t kSide = 512, kCap = 30, kPlate = 0xC0000000u, kKey = 0xFF303848u, kInk = 0xFFFFFFFFu;
    Image image(kSide, kSide, 0);
    const uint32_t caps[2] = {words.shift, 112 + words.shift};
    const char* letters[2] = {"A", "B"};
    for (int i = 0; i < 2; ++i) {
        FillRect(image, caps[i], 0, kCap, kCap, kInk);
        FillRect(image, caps[i] + 2, 2, kCap - 4, kCap - 4, kKey);
        FitWord(face, image, letters[i], caps[i], 0, kCap, kCap, kInk);
    }
    FillRect(image, 0, 44, words.decideWidth, kCap, kPlate);
    FitWord(face, image, words.decide, 0, 44, words.decideWidth, kCap, kInk);
    FillRect(image, 256, 220, words.backWidth, kCap, kPlate);
    FitWord(face, image, words.back, 256, 220, words.backWidth, kCap, kInk);
    return image;
}

// The start-up screens: on white, since the bands the logo sequence draws around them are white.
constexpr uint32_t kPaper = 0xFFFFFFFFu;

struct WarningText {
    const char* suffix;
    std::vector<std::string> lines;
};

const std::vector<WarningText>& WarningTexts() {
    static const std::vector<WarningText> texts = {
        {"e",
         {"WARNING", "A very small number of people may have a seizure",
          "when they see flashing lights or patterns.",
          "If you feel dizzy or unwell while playing, stop at once.", "Rest for 15 minutes every hour."}},
        {"j",
         {"CHUUI", "Tenmetsu suru hikari ya moyou de hossa ga okiru",
          "koto ga mare ni arimasu. Guai ga warui toki wa", "sugu ni asobu no o yamete kudasai.",
          "Ichijikan goto ni 15-fun yasunde kudasai."}},
        {"f",
         {"AVERTISSEMENT", "Chez un très petit nombre de personnes, des lumières",
          "ou des motifs clignotants peuvent provoquer une crise.",
          "En cas de malaise pendant le jeu, arrêtez aussitôt.",
          "Faites une pause de 15 minutes par heure."}},
        {"s",
         {"ADVERTENCIA", "Un número muy reducido de personas puede sufrir",
          "ataques ante luces o patrones intermitentes.",
          "Si te sientes mal mientras juegas, detente enseguida.", "Descansa 15 minutos cada hora."}},
        {"g",
         {"WARNUNG", "Bei sehr wenigen Menschen können blinkende Lichter",
          "oder Muster einen Anfall auslösen.", "Wenn dir beim Spielen unwohl wird, hör sofort auf.",
          "Mach jede Stunde 15 Minuten Pause."}},
        {"i",
         {"AVVERTENZA", "In un numero molto ridotto di persone, luci o",
          "motivi lampeggianti possono provocare crisi.", "Se ti senti male mentre giochi, smetti subito.",
          "Fai una pausa di 15 minuti ogni ora."}},
    };
    return texts;
}

bool WriteLogoPictures(Face& face, const std::filesystem::path& out) {
    const std::filesystem::path logo = out / "SYSTEM/Logo";
    const std::vector<std::string> maker = {"VALDRIN", "presents"};
    const std::vector<std::string> kit = {"FFmpeg", "sound and movies"};
    bool ok = WriteDds(logo / "valdrin640x480sw_e.dds",
                       TextPicture(face, 304, 160, kPaper, 0xFF1E2A5A, maker, 44, 16)) &&
              WriteDds(logo / "valdrin1280x720sw_e.dds",
                       TextPicture(face, 500, 240, kPaper, 0xFF1E2A5A, maker, 72, 26)) &&
              WriteDds(logo / "criware640x480sw.dds",
                       TextPicture(face, 190, 160, kPaper, 0xFF207040, kit, 34, 14)) &&
              WriteDds(logo / "criware1280x720sw.dds",
                       TextPicture(face, 330, 290, kPaper, 0xFF207040, kit, 56, 22));
    for (const WarningText& text : WarningTexts()) {
        const std::string narrow = std::string("warn640x480sw_") + text.suffix + ".dds";
        const std::string wide = std::string("warn1280x720sw_") + text.suffix + ".dds";
        ok = ok &&
             WriteDds(logo / narrow, TextPicture(face, 528, 220, kPaper, 0xFF202020, text.lines, 24, 13)) &&
             WriteDds(logo / wide, TextPicture(face, 860, 500, kPaper, 0xFF202020, text.lines, 44, 22));
    }
    return ok;
}

// The collection screens' full-screen pictures: a plain colour with its caption.
bool WriteCollectionPictures(Face& face, const std::filesystem::path& out) {
    const std::filesystem::path system = out / "SYSTEM";
    bool ok =
        WriteDds(system / "XQ/AVA_TITLE_BACK2_E.dds",
                 TextPicture(face, 512, 512, 0xFF203070u, 0x40FFFFFFu, {""}, 24, 12)) &&
        WriteDds(system / "XQ/Credits_BG.dds",
                 TextPicture(face, 512, 512, 0xFF101830u, 0xFFFFFFFFu, {""}, 24, 12)) &&
        WriteDds(system / "LeaderBoards/Border_S.dds",
                 TextPicture(face, 512, 64, 0xFF304890u, 0xFFFFFFFFu, {""}, 24, 12)) &&
        WriteDds(system / "LeaderBoards/Credits_Logo.dds",
                 TextPicture(face, 512, 256, 0x00000000u, 0xFFFFFFFFu, {"BRAKMOOR", "VALDRIN"}, 64, 28)) &&
        WriteDds(system / "LeaderBoards/Credits_Logo_e.dds",
                 TextPicture(face, 512, 256, 0x00000000u, 0xFFFFFFFFu, {"BRAKMOOR", "VALDRIN"}, 64, 28));
    // The help screen's controls pictures: 512 x 512, of which the screen shows the top left 460 x 345
    // stretched over the whole screen; the title, the device and what each control does.
    constexpr uint32_t kControlsSide = 512, kControlsShownWidth = 460, kControlsShownHeight = 345;
    constexpr uint32_t kControlsPaper = 0xFF182850u;
    struct Device {
        const char* prefix;
        std::vector<std::string> lines;
    };
    const std::vector<std::string> padLines = {"Left stick or d-pad: move", "Right stick: camera",
                                               "A: confirm     B: cancel", "START: pause"};
    const auto withTitle = [](const char* device, const std::vector<std::string>& lines) {
        std::vector<std::string> all = {"CONTROLS", device};
        all.insert(all.end(), lines.begin(), lines.end());
        return all;
    };
    const Device devices[3] = {{"Button_Assign_", withTitle("PAD", padLines)},
                               {"dinput_Button_Assign_", withTitle("GAMEPAD", padLines)},
                               {"keyboard_Button_Assign_",
                                withTitle("KEYBOARD", {"Arrow keys or keypad 1-9: move", "I J K L: camera",
                                                       "S: A (confirm)     D: B (cancel)", "A: X     W: Y",
                                                       "Q and E: shoulders", "Enter: START"})}};
    for (const Device& device : devices) {
        const Image shown = TextPicture(face, kControlsShownWidth, kControlsShownHeight, kControlsPaper,
                                        0xFFFFFFFFu, device.lines, 36, 20);
        Image picture(kControlsSide, kControlsSide, kControlsPaper);
        for (uint32_t y = 0; y < kControlsShownHeight; ++y)
            for (uint32_t x = 0; x < kControlsShownWidth; ++x)
                picture.At(x, y) = shown.argb[size_t(y) * shown.width + x];
        for (const char* ending : {"jp", "en", "fr", "es", "de", "it"})
            ok = ok && WriteDds(system / "Option" / (std::string(device.prefix) + ending + ".dds"), picture);
    }
    // The instruction screen holds the small controller picture while it runs.
    ok = ok && WriteDds(system / "Option/pad_small.dds",
                        TextPicture(face, 256, 128, 0xFF182850u, 0xFFFFFFFFu, {"CONTROLS"}, 28, 16));
    return ok;
}

// The menus' explanation picture: 1024 x 1024 on a dark gradient; the quit confirmation shows one 920 x 92
// band of it by text language, each band holding its question (German and Italian share theirs).
struct ExplanationLine {
    uint32_t row;
    const char* text;
};
constexpr uint32_t kExplanationSide = 1024, kExplanationWidth = 920, kExplanationHeight = 92;
constexpr ExplanationLine kQuitQuestions[] = {{0, "Quitter le jeu ?"},
                                              {200, "Spiel beenden?  /  Uscire dal gioco?"},
                                              {300, "¿Salir del juego?"},
                                              {400, "Quit the game?"},
                                              {500, "Gēmu o shūryō shimasu ka?"}};

Image TipBackground(Face& face) {
    Image image(kExplanationSide, kExplanationSide);
    for (uint32_t y = 0; y < kExplanationSide; ++y) {
        for (uint32_t x = 0; x < kExplanationSide; ++x) {
            const uint32_t v = 24 + y * 40 / (kExplanationSide - 1);
            image.At(x, y) = 0xFF000000u | (v / 2 << 16) | (v << 8) | (v + 20);
        }
    }
    face.Set(40);
    for (const ExplanationLine& line : kQuitQuestions) {
        const int baseline = static_cast<int>(line.row) +
                             (static_cast<int>(kExplanationHeight) - face.LineHeight()) / 2 + face.Ascender();
        const int width = face.MeasureUtf8(line.text);
        face.DrawUtf8Over(image, line.text, (static_cast<int>(kExplanationWidth) - width) / 2, baseline,
                          0x00FFFFFF);
    }
    return image;
}

// A 1024 x 1024 atlas of 920 x 52 one-line strips: each band at its texel row holds its line on the
// strip colour; the rest stays clear.
struct StripLine {
    uint32_t row;
    std::string text;
};
constexpr uint32_t kAtlasSide = 1024, kStripWidth = 920, kStripHeight = 52;
constexpr uint32_t kStripColour = 0xFF1A2A6Au;

Image StripAtlas(Face& face, const std::vector<StripLine>& lines) {
    Image image(kAtlasSide, kAtlasSide);
    face.Set(26);
    for (const StripLine& line : lines) {
        for (uint32_t y = line.row; y < line.row + kStripHeight && y < kAtlasSide; ++y)
            for (uint32_t x = 0; x < kStripWidth; ++x)
                image.At(x, y) = kStripColour;
        const int baseline = static_cast<int>(line.row) +
                             (static_cast<int>(kStripHeight) - face.LineHeight()) / 2 + face.Ascender();
        face.DrawUtf8Over(image, line.text, 40, baseline, 0x00FFFFFF);
    }
    return image;
}

bool WriteTipPictures(Face& face, const std::filesystem::path& out) {
    const std::filesystem::path tips = out / "SYSTEM/Tips_DDS";
    // The menus' help strips read rows 280, 448 and 616 of the option tips atlas; the pause options and
    // the help screen read rows 56 to 224 (controls, settings, credits, back).
    struct Words {
        const char* suffix; // Tips%s.dds, PauseTips%s.dds
        const char* button; // Button%s.dds
        std::vector<std::string> help;
        std::vector<std::string> options;
        std::vector<std::string> pause; // restart, continue, camera, map, mission card, options, quit,
                                        // vibration, messages
        ButtonWords buttons;
    };
    static const std::vector<Words> words = {
        {"",
         "",
         {"Rings keep you alive: hold on to at least one.", "Spin on a spring to reach higher ledges.",
          "TIPS"},
         {"See which button does what.", "Change the game's settings.", "The people who made the game.",
          "Back to the previous menu."},
         {"Play this act again from its start.", "Back to the game.", "Choose how the camera follows you.",
          "Show the map of this area.", "Show the mission card again.",
          "Camera, controls, settings and credits.", "Leave this stage.",
          "Turn the controller's vibration on or off.", "Show or hide the message windows."},
         {"OK", "Back", 54, 52, 0}},
        {"_J",
         "_J",
         {"Ringu o hitotsu demo motte ireba dai-jōbu.", "Bane de takai ashiba e.", "HINTO"},
         {"Botan no yakuwari o miru.", "Gēmu no settei o kaeru.", "Sutaffu kurejitto.",
          "Mae no menyū ni modoru."},
         {"Kono akuto o saisho kara.", "Gēmu ni modoru.", "Kamera no ugoki o erabu.", "Kono eria no mappu.",
          "Misshon kādo o miru.", "Kamera, sōsa, settei, kurejitto.", "Kono sutēji o yameru.",
          "Shindō no on/ofu.", "Messēji no hyōji/hihyōji."},
         {"Kettei", "Modoru", 45, 43, 0}},
        {"_F",
         "_fr",
         {"Gardez au moins un anneau pour survivre.", "Les ressorts mènent aux corniches hautes.", "ASTUCES"},
         {"Voir le rôle de chaque bouton.", "Modifier les réglages du jeu.", "Les auteurs du jeu.",
          "Retour au menu précédent."},
         {"Rejouer cet acte depuis le début.", "Reprendre la partie.", "Choisir le suivi de la caméra.",
          "Afficher la carte de la zone.", "Revoir la carte de mission.",
          "Caméra, commandes, réglages, crédits.", "Quitter ce niveau.", "Activer ou couper les vibrations.",
          "Afficher ou masquer les messages."},
         {"Valider", "Retour", 136, 74, 0}},
        {"_S",
         "_es",
         {"Conserva al menos un anillo para sobrevivir.", "Los muelles llevan a las cornisas altas.",
          "CONSEJOS"},
         {"Ver qué hace cada botón.", "Cambiar los ajustes del juego.", "Quienes hicieron el juego.",
          "Volver al menú anterior."},
         {"Jugar este acto desde el principio.", "Volver al juego.", "Elegir cómo te sigue la cámara.",
          "Ver el mapa de esta zona.", "Ver de nuevo la tarjeta de misión.",
          "Cámara, controles, ajustes, créditos.", "Salir de esta fase.", "Activar o quitar la vibración.",
          "Mostrar u ocultar los mensajes."},
         {"Aceptar", "Volver", 127, 60, 0}},
        {"_G",
         "_de",
         {"Behalte mindestens einen Ring, um zu überleben.", "Federn bringen dich auf hohe Simse.", "TIPPS"},
         {"Sieh nach, welche Taste was tut.", "Die Einstellungen des Spiels ändern.",
          "Die Macher des Spiels.", "Zurück zum vorigen Menü."},
         {"Diesen Akt von vorn spielen.", "Zurück zum Spiel.", "Wähle, wie die Kamera folgt.",
          "Die Karte dieses Gebiets zeigen.", "Die Missionskarte erneut zeigen.",
          "Kamera, Steuerung, Einstellungen, Mitwirkende.", "Diese Stufe verlassen.",
          "Vibration ein- oder ausschalten.", "Nachrichten zeigen oder verbergen."},
         {"Bestätigen", "Zurück", 117, 77, 0}},
        {"_I",
         "_it",
         {"Tieni almeno un anello per sopravvivere.", "Le molle portano alle sporgenze alte.",
          "SUGGERIMENTI"},
         {"Vedi cosa fa ogni tasto.", "Cambia le impostazioni del gioco.", "Chi ha creato il gioco.",
          "Torna al menu precedente."},
         {"Rigioca questo atto dall'inizio.", "Torna al gioco.", "Scegli come ti segue la telecamera.",
          "Mostra la mappa di questa zona.", "Rivedi la scheda della missione.",
          "Telecamera, comandi, opzioni, riconoscimenti.", "Esci da questo livello.",
          "Attiva o disattiva la vibrazione.", "Mostra o nascondi i messaggi."},
         {"Conferma", "Indietro", 79, 64, 1}},
    };
    static const uint32_t kHelpRows[] = {280, 448, 616};
    static const uint32_t kOptionRows[] = {56, 112, 168, 224};
    static const uint32_t kPauseRows[] = {0, 56, 112, 168, 224, 280, 504, 560, 616};
    bool ok = WriteDds(tips / "BackTips.dds", TipBackground(face));
    for (const Words& w : words) {
        std::vector<StripLine> option, pause;
        for (size_t i = 0; i < w.help.size(); ++i)
            option.push_back({kHelpRows[i], w.help[i]});
        for (size_t i = 0; i < w.options.size(); ++i)
            option.push_back({kOptionRows[i], w.options[i]});
        for (size_t i = 0; i < w.pause.size(); ++i)
            pause.push_back({kPauseRows[i], w.pause[i]});
        ok = ok && WriteDds4444(tips / (std::string("Tips") + w.suffix + ".dds"), StripAtlas(face, option));
        ok = ok &&
             WriteDds4444(tips / (std::string("PauseTips") + w.suffix + ".dds"), StripAtlas(face, pause));
        ok = ok &&
             WriteDds(tips / (std::string("Button") + w.button + ".dds"), ButtonPicture(face, w.buttons));
    }
    return ok;
}

// How a drawing font stores its blank texels: black, or white (the garden's glyphs are drawn scaled down
// through a filtering sampler, and white blanks keep the ink's edges from darkening).
enum class BlankTexels { Black, White };

// One glyph of the message fonts: the character drawn white into a 24 x 24 cell, appended to the measuring
// font as its 88 bytes of ink (24 rows of 3 bytes) and to the drawing font as ARGB 4444 texels. A code
// the face cannot draw (or 0) leaves the cell empty.
constexpr uint32_t kMessageCell = 24;
constexpr size_t kConsoleGlyphBytes = 88;
void AppendMessageGlyph(Face& face, uint32_t code, int left, std::vector<uint8_t>* console,
                        std::vector<uint8_t>* drawing, BlankTexels blanks = BlankTexels::Black) {
    Image cell(kMessageCell, kMessageCell);
    if (code != 0 && face.Render(code)) face.Blit(cell, left, face.Ascender(), 0xFFFFFF);
    uint8_t ink[kConsoleGlyphBytes] = {};
    for (uint32_t y = 0; y < kMessageCell; ++y)
        for (uint32_t x = 0; x < kMessageCell; ++x) {
            const uint32_t alpha = cell.At(x, y) >> 24;
            if (alpha >= 128) ink[y * 3 + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            const bool white = alpha != 0 || blanks == BlankTexels::White;
            const uint32_t texel = (alpha >> 4) << 12 | (white ? 0x0FFFu : 0u);
            drawing->push_back(static_cast<uint8_t>(texel));
            drawing->push_back(static_cast<uint8_t>(texel >> 8));
        }
    console->insert(console->end(), std::begin(ink), std::end(ink));
}

// The message fonts: each Latin-1 code drawn white at the left of a 24 x 24 cell.
bool WriteMessageFonts(Face& face, const std::filesystem::path& out) {
    if (!face.Set(20)) return false;
    std::vector<uint8_t> console(16, 0);
    std::vector<uint8_t> drawing;
    for (uint32_t code = 0; code < 256; ++code) {
        const bool printable = (code >= 32 && code < 127) || code >= 160;
        AppendMessageGlyph(face, printable ? code : 0, 0, &console, &drawing);
    }
    const bool ok = WriteFile(out / "SYSTEM/fontdata1.bin", console) &&
                    WriteFile(out / "SYSTEM/ORV_fontdata1.bin", drawing);
    return face.Set(24) && ok;
}

// The garden's single-byte font (codes 32-255 drawn white at the left of their cells) and its four button
// icons (a dark round key cap with its white letter).
bool WriteGardenFonts(Face& face, const std::filesystem::path& out) {
    if (!face.Set(18)) return false;
    std::vector<uint8_t> unused;
    std::vector<uint8_t> drawing;
    for (uint32_t code = 32; code < 256; ++code) {
        const bool printable = code < 127 || code >= 160;
        AppendMessageGlyph(face, printable ? code : 0, 0, &unused, &drawing, BlankTexels::White);
    }
    bool ok = WriteFile(out / "SYSTEM/efmsgfont_ascii24S.bin", drawing);
    const char letters[] = {'A', 'B', 'X', 'Y'};
    const char* names[] = {"a", "b", "x", "y"};
    ok = ok && face.Set(16);
    for (int i = 0; ok && i < 4; ++i) {
        Image cell(kMessageCell, kMessageCell);
        for (uint32_t y = 0; y < kMessageCell; ++y)
            for (uint32_t x = 0; x < kMessageCell; ++x) {
                const float dx = static_cast<float>(x) - 11.5f, dy = static_cast<float>(y) - 11.5f;
                if (dx * dx + dy * dy <= 11.5f * 11.5f) cell.At(x, y) = 0xFF404040u;
            }
        if (face.Render(static_cast<uint32_t>(letters[i])))
            face.BlitOver(cell, 12 - face.Advance() / 2, 18, 0xFFFFFF);
        std::vector<uint8_t> texels;
        for (uint32_t t : cell.argb) {
            const uint32_t v =
                (t >> 28) << 12 | ((t >> 20) & 0xF) << 8 | ((t >> 12) & 0xF) << 4 | ((t >> 4) & 0xF);
            texels.push_back(static_cast<uint8_t>(v));
            texels.push_back(static_cast<uint8_t>(v >> 8));
        }
        ok = WriteFile(out / (std::string("SYSTEM/efmsgbutton_") + names[i] + ".bin"), texels);
    }
    return face.Set(24) && ok;
}

// The character of a two-byte Shift-JIS code (CP932), or 0 when the code is not one.
uint32_t CharacterOfShiftJis(iconv_t convert, uint8_t lead, uint8_t trail) {
    char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    uint8_t outBytes[8] = {};
    char* inAt = in;
    char* outAt = reinterpret_cast<char*>(outBytes);
    size_t inLeft = sizeof in, outLeft = sizeof outBytes;
    iconv(convert, nullptr, nullptr, nullptr, nullptr);
    if (iconv(convert, &inAt, &inLeft, &outAt, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
        sizeof outBytes - outLeft != 4)
        return 0;
    return static_cast<uint32_t>(outBytes[0]) | static_cast<uint32_t>(outBytes[1]) << 8 |
           static_cast<uint32_t>(outBytes[2]) << 16 | static_cast<uint32_t>(outBytes[3]) << 24;
}

// The two-byte message fonts from a Japanese face: every code of the lead bytes 0x81-0x9F and 0xE0-0xEA
// (symbols, kana and both kanji levels) in glyph order, full-width cells; codes between the two ranges
// and trail bytes that are no code stay empty.
bool WriteTwoByteMessageFonts(const char* fontPath, const std::filesystem::path& out) {
    constexpr uint8_t kFirstLead = 0x81, kLastLead = 0xEA, kGapFrom = 0xA0, kGapTo = 0xDF;
    constexpr uint32_t kTrailsPerLead = 188; // 0x40-0x7E and 0x80-0xFC
    Face face;
    if (!face.Open(fontPath, 22)) {
        std::fprintf(stderr, "fontgen: cannot open the Japanese font %s\n", fontPath);
        return false;
    }
    iconv_t convert = iconv_open("UTF-32LE", "CP932");
    if (convert == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "fontgen: no CP932 conversion on this system\n");
        return false;
    }
    std::vector<uint8_t> console(16, 0);
    std::vector<uint8_t> drawing;
    for (uint32_t lead = kFirstLead; lead <= kLastLead; ++lead)
        for (uint32_t n = 0; n < kTrailsPerLead; ++n) {
            const auto trail = static_cast<uint8_t>(n < 0x3F ? 0x40 + n : 0x41 + n);
            const bool inGap = lead >= kGapFrom && lead <= kGapTo;
            const uint32_t c = inGap ? 0 : CharacterOfShiftJis(convert, static_cast<uint8_t>(lead), trail);
            AppendMessageGlyph(face, c, 1, &console, &drawing);
        }
    // The garden's two-byte font: the same codes by the linear index of its 8836-glyph table (no gap).
    constexpr uint32_t kGardenGlyphs = 8836;
    std::vector<uint8_t> unused;
    std::vector<uint8_t> garden;
    for (uint32_t i = 0; i < kGardenGlyphs; ++i) {
        const uint32_t lead = kFirstLead + i / kTrailsPerLead, n = i % kTrailsPerLead;
        const auto trail = static_cast<uint8_t>(n < 0x3F ? 0x40 + n : 0x41 + n);
        const bool inGap = lead >= kGapFrom && lead <= kGapTo;
        const uint32_t c = inGap ? 0 : CharacterOfShiftJis(convert, static_cast<uint8_t>(lead), trail);
        AppendMessageGlyph(face, c, 1, &unused, &garden, BlankTexels::White);
    }
    iconv_close(convert);
    return WriteFile(out / "SYSTEM/fontdata0.bin", console) &&
           WriteFile(out / "SYSTEM/ORV_fontdata0.bin", drawing) &&
           WriteFile(out / "SYSTEM/efmsgfont_kanji24.bin", garden);
}

// The dialog items' words by sprite number, in the Japanese form and the English form.
bool WriteDialogArchives(Face& face, const std::filesystem::path& out) {
    // As the dialogs use them: 0 back (cancel), 1 the story's ending, 2 start, 3 OK, 4 no, 5 how to play,
    // 6 and 7 the trial confirmation's labels of its character and course panels, 8 delete, 9 yes, 10 quit,
    // 11 save, 12 don't save.
    static const std::vector<std::string> kJapanese = {"MODORU",    "ENDING", "HAJIMERU",   "OK",     "IIE",
                                                       "ASOBIKATA", "KYARA",  "KOSU",       "SAKUJO", "HAI",
                                                       "YAMERU",    "SAVE",   "SAVE SHINAI"};
    static const std::vector<std::string> kEnglish = {
        "BACK",   "ENDING", "START", "OK",   "NO",   "HOW TO PLAY", "CHARACTER",
        "COURSE", "DELETE", "YES",   "QUIT", "SAVE", "DON'T SAVE"};
    constexpr uint32_t kFirstIndex = 0x00300000;
    constexpr uint32_t kWordPixels = 20;
    constexpr uint32_t kCharacterLabel = 6, kCourseLabel = 7;
    const std::pair<const char*, const std::vector<std::string>*> archives[] = {{"ava_dlg", &kJapanese},
                                                                                {"ava_dlg_e", &kEnglish}};
    bool ok = true;
    uint32_t archive = 0;
    for (const auto& [name, words] : archives) {
        std::vector<pvrwrite::ArchiveTexture> textures;
        // The trial confirmation's two labels stand one above the other: both in the size the longer fits.
        const uint32_t labelPixels =
            std::min(CaptionPixels(face, (*words)[kCharacterLabel], 128, kWordPixels),
                     CaptionPixels(face, (*words)[kCourseLabel], 128, kWordPixels));
        for (uint32_t i = 0; i < words->size(); ++i) {
            const bool label = i == kCharacterLabel || i == kCourseLabel;
            const Image picture = Caption(face, (*words)[i], 128, 32, label ? labelPixels : kWordPixels);
            pvrwrite::Picture p{picture.width, picture.height, picture.argb};
            textures.push_back(
                {std::string(name) + "_" + std::to_string(i), kFirstIndex + archive * 0x100 + i,
                 pvrwrite::PvrtChunk(pvrwrite::kArgb4444, pvrwrite::kRectangle, p.width, p.height,
                                     pvrwrite::Texels16(p, pvrwrite::kArgb4444, false))});
        }
        ok = ok && WriteFile(out / "SYSTEM" / (std::string(name) + ".PVM"), pvrwrite::Pvm(textures));
        ++archive;
    }
    return face.Set(24) && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: brakmoor_fontgen FONT.ttf OUTPUT_DIR [JAPANESE_FONT]\n");
        return 1;
    }
    const std::filesystem::path out = argv[2];
    Face face;
    if (!face.Open(argv[1], 24)) {
        std::fprintf(stderr, "fontgen: cannot open the font %s\n", argv[1]);
        return 1;
    }
    bool ok = WritePage(face, 33, 126, false, out / "Font/ASCII.dds", out / "Font/ASCII.bin") &&
              WritePage(face, 161, 255, true, out / "Font/EASCII.dds", out / "Font/EASCII.bin");
    ok = ok && WriteDds(out / "SYSTEM/BackGround/Border.dds", BorderPicture());
    ok = ok && WriteDds(out / "SYSTEM/XQ/XQ_Title2.dds", SideBarPicture(true)) &&
         WriteDds(out / "SYSTEM/XQ/XQ_Title0.dds", SideBarPicture(false));
    for (int n = 1; ok && n <= 14; ++n)
        ok = WriteDds(out / ("SYSTEM/NowLoading/LOAD_" + std::to_string(n) + ".dds"), LoadingFrame(n - 1));
    ok = ok && WriteDds(out / "SYSTEM/NowLoading/LOAD_15.dds", Caption(face, "NOW LOADING", 256, 64, 30));
    ok = ok && WriteDds(out / "SYSTEM/NowLoading/Saving.dds", Caption(face, "SAVING", 128, 32, 20));
    ok = ok && WriteLogoPictures(face, out) && WriteTipPictures(face, out) &&
         WriteCollectionPictures(face, out);
    ok = ok && WriteMessageFonts(face, out) && WriteDialogArchives(face, out) && WriteGardenFonts(face, out);
    if (argc == 4) ok = ok && WriteTwoByteMessageFonts(argv[3], out);
    if (!ok) {
        std::fprintf(stderr, "fontgen: writing into %s failed\n", argv[2]);
        return 1;
    }
    return 0;
}
