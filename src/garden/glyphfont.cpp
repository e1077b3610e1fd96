/*
 * Keeps the font files as raw bytes and hands out pointers to single glyphs inside them, and owns
 * the texel buffer with the one-texture list that texts are drawn from. Loading measures the
 * two-byte glyphs once into two tables, so that layout can ask for widths without scanning texels
 * again. A code is tried as a button icon first, then goes by its size to the single-byte or the
 * two-byte font. Glyph pointers go stale when the fonts are freed, which loading does first.
 */
#include "garden/glyphfont.h"

#include "fenwold/vz_maloc.h"
#include "host/debuglog.h"
#include "lib3d/drawstate.h"
#include "lib3d/texentry.h"
#include "render/texture.h"
#include "stageload.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kSingleByteFont = "efmsgfont_ascii24S.bin";
constexpr const char* kTwoByteFont = "efmsgfont_kanji24.bin";
// Matched to kIconFiles by position, so both lists must keep the same order and hold kIconCount
// entries.
constexpr uint16_t kIconCodes[] = {0xFE41, 0xFE42, 0xFE58, 0xFE59};
constexpr const char* kIconFiles[] = {"efmsgbutton_a.bin", "efmsgbutton_b.bin", "efmsgbutton_x.bin",
                                      "efmsgbutton_y.bin"};
constexpr int32_t kIconCount = 4;
constexpr int32_t kSingleByteFirst = 32;
constexpr int32_t kBlankWidth = 18;
constexpr int32_t kLeftCap = 7;
constexpr uint32_t kTextureType = 0x902; // ARGB 4444, rectangular

struct FontFile {
    uint8_t* bytes = nullptr;
    uint32_t size = 0;
};
FontFile g_single;
FontFile g_double;
FontFile g_icons[kIconCount];
uint8_t g_widths[kTwoByteGlyphCount];
uint8_t g_lefts[kTwoByteGlyphCount];
bool g_measured = false;

uint16_t* g_texels = nullptr;
TextureInfo g_textureInfo;
TEXNAME g_texName;
TEXLIST g_texList;

void Load(const char* name, FontFile& file) {
    if (LoadSystemFile(name, &file.bytes, &file.size) != 0 || file.bytes == nullptr) {
        // The reader has named every refusal but a missing file.
        if (!SystemFilePresent(name))
            host::OutputDebugFormat("al_openmessage: the font %s is missing\n", name);
        file = FontFile{};
    }
}

void Free(FontFile& file) {
    if (file.bytes != nullptr) SysFree(file.bytes);
    file = FontFile{};
}

// Null covers a font that did not load, a negative index and a glyph cut short by the end of the
// file. al_glyphimage relies on this: it passes on the -1 of a code outside the table, and a
// negative index for codes below 32.
const uint8_t* GlyphAt(const FontFile& file, int32_t index) {
    if (file.bytes == nullptr || index < 0) return nullptr;
    const auto at = static_cast<size_t>(index) * kGlyphImageBytes;
    return at + kGlyphImageBytes <= file.size ? file.bytes + at : nullptr;
}

int32_t IconIndex(uint16_t code) {
    for (int32_t i = 0; i < kIconCount; ++i)
        if (kIconCodes[i] == code) return i;
    return -1;
}

bool Inked(const uint8_t* image, int32_t x, int32_t y) {
    const size_t at = (static_cast<size_t>(y) * kGlyphImageSide + static_cast<size_t>(x)) * 2;
    // Texels are stored low byte first: the bytes 0x34, 0xF2 make 0xF234, whose alpha 15 counts as
    // ink.
    const uint16_t texel = static_cast<uint16_t>(image[at] | image[at + 1] << 8);
    return (texel >> 12) >= 8;
}

} // namespace

void al_measureglyph(const uint8_t* image, int32_t* width, int32_t* left) {
    // The start values make last == 0 after the scan mean no ink, which also covers a null image.
    // Ink in columns 3 to 20 gives left 3 and width 21; ink starting at column 10 gives left 7.
    int32_t first = kGlyphImageSide;
    int32_t last = 0;
    for (int32_t y = 0; image != nullptr && y < kGlyphImageSide; ++y)
        for (int32_t x = 0; x < kGlyphImageSide; ++x)
            if (Inked(image, x, y)) {
                if (x < first) first = x;
                if (x + 1 > last) last = x + 1;
            }
    if (last == 0) {
        *width = kBlankWidth;
        *left = 0;
        return;
    }
    *width = last;
    *left = first > kLeftCap ? kLeftCap : first;
}

void al_loadglyphfonts() {
    // A second load would otherwise lose the buffers of the first.
    al_freeglyphfonts();
    Load(kSingleByteFont, g_single);
    Load(kTwoByteFont, g_double);
    for (int32_t i = 0; i < kIconCount; ++i)
        Load(kIconFiles[i], g_icons[i]);
    for (int32_t i = 0; i < kTwoByteGlyphCount; ++i) {
        int32_t w = kBlankWidth, o = 0;
        al_measureglyph(GlyphAt(g_double, i), &w, &o);
        g_widths[i] = static_cast<uint8_t>(w);
        g_lefts[i] = static_cast<uint8_t>(o);
    }
    // Without the two-byte file the tables hold just blank widths, and this flag keeps
    // al_glyphmetrics from reporting them.
    g_measured = g_double.bytes != nullptr;
}

void al_freeglyphfonts() {
    Free(g_single);
    Free(g_double);
    for (FontFile& f : g_icons)
        Free(f);
    g_measured = false;
}

int32_t al_twobyteglyphindex(uint16_t code) {
    if (code <= 0xFF) return -1;
    const int32_t low = code & 0xFF;
    // A lead byte spans 188 cells, and the 1 added below 127 closes the gap in the trail bytes
    // there: 0x8140 gives 64 + 24252 + 1 - 24317 = 0, 0x817E gives 62 and 0x8180 gives 63.
    const int32_t index = low + (code >> 8) * 188 + (low < 127 ? 1 : 0) - 24317;
    return index >= 0 && index < kTwoByteGlyphCount ? index : -1;
}

const uint8_t* al_glyphimage(uint16_t code) {
    const int32_t icon = IconIndex(code);
    // Icon codes lie outside the two-byte table (0xFE41 would come to 23501), so they must be
    // caught before it.
    if (icon >= 0) return GlyphAt(g_icons[icon], 0);
    if (code <= 0xFF) return GlyphAt(g_single, code - kSingleByteFirst);
    return GlyphAt(g_double, al_twobyteglyphindex(code));
}

bool al_glyphmetrics(uint16_t code, int32_t* width, int32_t* left) {
    // Only two-byte codes have stored metrics. On false the outputs stay as the caller left them.
    if (code <= 0xFF || IconIndex(code) >= 0 || !g_measured) return false;
    const int32_t index = al_twobyteglyphindex(code);
    if (index < 0) return false;
    *width = g_widths[index];
    *left = g_lefts[index];
    return true;
}

int32_t al_makeglyphtexture() {
    if (g_texels != nullptr) return 1;
    const size_t bytes = size_t{kGlyphTextureWidth} * kGlyphTextureHeight * 2;
    g_texels = static_cast<uint16_t*>(std::malloc(bytes));
    if (g_texels == nullptr) return 0;
    std::fill_n(g_texels, size_t{kGlyphTextureWidth} * kGlyphTextureHeight, kGlyphBlankTexel);
    hxInitTextureInfo(&g_textureInfo, g_texels, kTextureType, kGlyphTextureWidth, kGlyphTextureHeight);
    g_textureInfo.byteSize = static_cast<uint32_t>(bytes);
    hxInitTexName(&g_texName, &g_textureInfo,
                  reinterpret_cast<void*>(static_cast<uintptr_t>(kGlyphTextureIndex)),
                  kTexNameInMemory | kTexNameGlobalIndex);
    g_texList = TEXLIST{&g_texName, 1};
    // A failed load still returns 1 and keeps the texels. The emptied list is what tells
    // al_glyphtexlist and al_reloadglyphtexture that there is no texture.
    if (LoadTexList(&g_texList) < 0) {
        host::OutputDebugText("al_openmessage: the glyph texture cannot be made; texts are not drawn\n");
        g_texList = TEXLIST{};
    }
    return 1;
}

uint16_t* al_glyphtexels() {
    return g_texels;
}

void al_reloadglyphtexture() {
    if (g_texels == nullptr || g_texList.textures == nullptr) return;
    hxReloadTextureByGlobalIndex(kGlyphTextureIndex, g_texels,
                                 size_t{kGlyphTextureWidth} * kGlyphTextureHeight * 2);
}

void al_releaseglyphtexture() {
    // The list goes before the texels, because the texture info behind it points at them.
    if (g_texList.textures != nullptr) ReleaseTexList(&g_texList);
    g_texList = TEXLIST{};
    g_texName = TEXNAME{};
    std::free(g_texels);
    g_texels = nullptr;
}

TEXLIST* al_glyphtexlist() {
    return g_texList.textures != nullptr ? &g_texList : nullptr;
}
