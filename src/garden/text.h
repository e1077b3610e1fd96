// The garden's text objects: message bytes decoded into 16-bit character codes, the button-letter
// substitution, word-wrapped layout into positioned glyphs, and the 210-cell glyph cache the glyphs take
// their cells from (a cell is given back when its last text is freed; when the cache is full, cells no
// text uses are emptied). Game thread only; no clock, no random draw.
#pragma once
#include <cstdint>

inline constexpr int32_t kTextCodeMax = 767;
inline constexpr int32_t kGlyphCellCount = 210;
inline constexpr int32_t kGlyphHeight = 24;

// Glyph flags.
enum : uint8_t {
    kPomiGlyphSpace = 1,     // a space stands before the glyph
    kPomiGlyphLineBreak = 2, // a line break stands before it
};

struct PomiGlyph {
    int16_t cell; // -1: no cache cell could be had; the glyph is not drawn
    int16_t x, y;
    uint8_t flags;
    uint8_t spare;
    int32_t colour; // RGBA; -1 white
};

struct PomiText {
    int16_t count;
    int16_t width;
    int16_t height;
    int16_t spare;
    PomiGlyph* glyphs;
};

// Decodes a 0-ended message into at most 767 codes (two-byte mode on: a byte with the top bit set leads a
// two-byte code; bytes 14 and 15 switch the mode on and off). Returns the code count.
int32_t al_decodetext(uint16_t* out, const char* message, int32_t twobyte);
// Inside a span "-(" .. ")-": A->S, B->D, X->A, Y->W; the markers become 0xFF00 (invisible).
void al_fixbuttonletters(uint16_t* codes, int32_t count);
// Lays the codes out into the text (a glyph array of its own) wrapping at the width limit.
void al_layouttext(PomiText* text, const uint16_t* codes, int32_t count, int32_t limit);
// Decodes, substitutes and lays out a message.
void al_settext(PomiText* text, const char* message, int32_t twobyte, int32_t limit);
// Gives back every glyph's cell and frees the glyph array (the text is left empty).
void al_freetext(PomiText* text);

// The drawn width of a character code (its font width less its left offset; 24 for the button icons,
// the blank width for codes outside the fonts).
int32_t al_glyphdrawnwidth(uint16_t code);

// The glyph cache.
// Fills a cell with a code: its drawn width and, once the glyph texture exists, its image (the cell's 25 x 26
// corner cleared first), then reloads the texture.
void al_drawglyph(uint16_t code, int32_t cell);
int32_t al_glyphcell(uint16_t code);
int32_t al_useglyph(uint16_t code);
void al_releaseglyph(int32_t cell);
uint16_t al_glyphcode(int32_t cell);
int32_t al_glyphwidth(int32_t cell);
int32_t al_glyphusecount(int32_t cell);
void al_clearglyphcache();

// Letter spacing, line spacing and space width of the layout (set by the first al_openmessage).
void al_settextspacing(int32_t letter, int32_t line, int32_t space);
