// The platform layer's bitmap font: glyph pages in DDS pictures described by small text files
// ("Font/ASCII.bin" with "Font/ASCII.dds", "Font/EASCII.bin" with "Font/EASCII.dds"), and the text queue that
// the 2D pass draws one screen quad per glyph. All text of a frame shares one fixed 1024-character buffer.
//
// Description file, after UnscrambleFileBytes: 16-bit little-endian text after the marker FF FE
// (FE FF: the pairs are swapped first), else one character per byte. Tokens are separated by runs of
// line feed, carriage return and space and hold at most 7 characters (longer ones are cut). Every five
// tokens make a glyph: the character (first character of the token), then x, y, width and height in
// texels of the page (leading decimal digits; anything else is 0). A token the file ends inside is
// ignored.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class RenderTexture;
class FontSet;

struct GlyphRecord {
    uint32_t code;
    RenderTexture* page;
    float leftU, rightU, topV, bottomV;
    int32_t width, height;
};

// A glyph as a description file gives it.
struct GlyphDesc {
    uint32_t code;
    int32_t x, y, width, height;
};

// The glyph groups of a description (already unscrambled), in file order.
std::vector<GlyphDesc> ParseGlyphDescription(const uint8_t* bytes, size_t length);

// The fixed byte transform of the description files; applying it twice gives the original bytes.
void UnscrambleFileBytes(uint8_t* buffer, size_t length);

// A face: glyphs by character code, found by its key (name and two integers).
struct FontFace {
    std::string name;
    int32_t key1 = 0;
    int32_t key2 = 0;
    std::map<int32_t, GlyphRecord*> glyphs;
    FontSet* owner = nullptr;
};

struct FontKey {
    const char* name;
    int32_t key1, key2;
};

class FontSet {
  public:
    static constexpr int32_t kCapacity = 5;
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Reads the page picture and parses the description into the named face; nothing when the page
    // limit (4 pages) is reached or the picture cannot be read.
    void AddPage(const uint8_t* description, size_t length, const char* faceName,
                 const std::string& picturePath);
    // Makes the next page from the picture bytes and enters the description's glyphs.
    void ParsePage(const uint8_t* description, size_t length, const char* faceName, const uint8_t* picture,
                   size_t pictureSize);
    // The glyph of a code in the face of `key`, or null (an unknown key gets an empty face).
    GlyphRecord* FindGlyph(uint32_t code, const FontKey& key);
    // Unscaled size of a 0-ended 16-bit text: sum of glyph widths (spaces as '-'), largest height.
    void MeasureString(const uint16_t* text, const FontKey& key, int32_t* width, int32_t* height);
    // Frees every face, glyph and page.
    void Destroy();
    int32_t PagesUsed() const { return pagesUsed_; }

  private:
    FontFace* FaceFor(const FontKey& key);
    std::vector<FontFace*> faces_;
    RenderTexture* pages_[kCapacity] = {};
    int32_t pagesUsed_ = 0;
};

// The renderer's font set (null before LoadFonts).
FontSet* GetFontSet();
// Destroys and deletes the font set (renderer destruction).
void DestroyFontSet();

// Queues a 0-ended 16-bit text at (x, y) in target pixels; dropped whole when it does not fit into the
// frame's remaining buffer.
void DrawStringW(int32_t x, int32_t y, const uint16_t* text, uint32_t colour, float scale, float depth);
void DrawStringWNoZ(int32_t x, int32_t y, const uint16_t* text, uint32_t colour, float scale);

// Size of a text in the "ASCII" face scaled by the screen scale factors; 0 x 0 without fonts.
void MeasureText(const uint16_t* text, int32_t* width, int32_t* height);

// Draws buffer[first..end) at once, one screen quad per glyph.
void DrawTextRun(int32_t x, int32_t y, const uint16_t* buffer, int32_t first, int32_t end, uint32_t colour,
                 float scale, float depth);

// Draws every queued run in order, then empties the queue and the buffer (the 2D pass).
void DrawQueuedText();

// Characters queued this frame.
int32_t QueuedTextLength();
