// Text for the button-prompt images: a bold sans face through FreeType, measured and drawn into plain
// BGRA pixel buffers, and the keyboard layout's key names from SDL. Everything here runs once at
// start-up on the game thread; nothing reads the clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

// A picture held as rows from the top, four bytes per pixel: blue, green, red, alpha.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bgra; // width x height x 4

    PixelImage() = default;
    PixelImage(int w, int h)
        : width(w), height(h), bgra(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}
};

// Loads the face file: the first path that FreeType opens wins. The library stays up until
// StopFontLibrary. False when FreeType cannot start or no path gives a face (text then draws nothing).
bool StartFontLibrary(const std::vector<std::string>& facePaths);
void StopFontLibrary();

// The layout box of a text: the pen advance across and the face's ascent plus descent down.
struct TextExtent {
    float width = 0.0f;
    float height = 0.0f;
};

// A face at one size (points at 72 dpi, so points are pixels).
class TextFont {
  public:
    ~TextFont();
    TextFont(const TextFont&) = delete;
    TextFont& operator=(const TextFont&) = delete;

    // Null while the library has no face or the size is not positive.
    static std::unique_ptr<TextFont> Create(float points);
    // The same from another face file's bytes, which the caller keeps alive while the font lives; null
    // when the library is not up or the bytes hold no face.
    static std::unique_ptr<TextFont> Create(float points, const std::vector<uint8_t>& faceBytes);

    // The box the text takes when drawn (no padding); code points without a glyph count as the
    // face's missing-glyph box.
    TextExtent Measure(const std::u32string& text) const;
    // The face's ascent in pixels: where Draw puts the baseline below the given top.
    float Ascent() const;
    // Draws the text in `argb` (anti-aliased coverage blended over the pixels) with the top left of
    // its layout box at (x, y). Pixels outside the image are skipped.
    void Draw(PixelImage& image, const std::u32string& text, float x, float y, uint32_t argb) const;

  private:
    struct Impl;
    explicit TextFont(Impl* impl);
    Impl* impl_;
};

// The name the current keyboard layout gives the key at this SDL scancode, in UTF-8; empty when it
// has none. Starts SDL's video side for the layout while the font library is up.
std::string LayoutKeyName(int scancode);

// UTF-8 to code points: malformed sequences become U+FFFD, so the text never reads past its end.
std::u32string DecodeUtf8(const std::string& text);
// Code points to UTF-8; values outside Unicode become U+FFFD.
std::string EncodeUtf8(const std::u32string& text);

} // namespace host
