// The garden's font set and glyph texture: the single-byte and two-byte 24 x 24 message fonts and the four
// button icons (16-bit texels, 1152 bytes a glyph, read from the data folder's SYSTEM), the two-byte font's
// widths and left offsets (measured from its glyphs when it is loaded), and the 512 x 256 texture the glyph
// cache draws its cells into. Game thread only.
#pragma once
#include <cstdint>

struct TEXLIST;

inline constexpr int32_t kGlyphImageSide = 24;
inline constexpr int32_t kGlyphImageBytes = kGlyphImageSide * kGlyphImageSide * 2;
inline constexpr int32_t kTwoByteGlyphCount = 8836;
inline constexpr int32_t kGlyphTextureWidth = 512;
inline constexpr int32_t kGlyphTextureHeight = 256;
inline constexpr int32_t kGlyphTextureIndex = 199990;
// A blank texel: white with no alpha, so that a glyph drawn scaled down keeps light edges.
inline constexpr uint16_t kGlyphBlankTexel = 0x0FFF;

// Loads the font set and measures the two-byte font; a file that cannot be read is logged and its glyphs
// stay blank. al_freeglyphfonts gives the files back.
void al_loadglyphfonts();
void al_freeglyphfonts();

// The glyph linear index of a two-byte code in the two-byte font (-1 outside the table).
int32_t al_twobyteglyphindex(uint16_t code);

// A code's image (null when no loaded font holds it) and its width and left offset; false when the code
// has no glyph in a loaded font.
const uint8_t* al_glyphimage(uint16_t code);
bool al_glyphmetrics(uint16_t code, int32_t* width, int32_t* left);

// Measures a 24 x 24 16-bit glyph image as the layout does: left offset the fewest leading blank columns
// (0 for a blank glyph, at most 7), width the furthest last inked column, 1-based (18 for a blank glyph).
// A texel with its alpha nibble at 8 or above counts as ink.
void al_measureglyph(const uint8_t* image, int32_t* width, int32_t* left);

// The glyph texture: its texels (null before it is made), made with its one-texture list, reloaded after a
// change, and released.
int32_t al_makeglyphtexture();
uint16_t* al_glyphtexels();
void al_reloadglyphtexture();
void al_releaseglyphtexture();
TEXLIST* al_glyphtexlist();
