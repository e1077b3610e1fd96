#include "render/debugfont.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "host/debuglog.h"
#include "host/font.h"
#include "lib3d/texentry.h"
#include "lib3d/types.h"
#include "orv/ConfigManager.h"
#include "render/texconvert.h"
#include "render/texture.h"

namespace {

constexpr uint32_t kSheetSide = 128;
constexpr uint32_t kCellSide = 8;
constexpr uint32_t kCellsPerRow = kSheetSide / kCellSide;
// Twiddled ARGB 1555 once the set-up shifts it into the type word.
constexpr uint32_t kFontTextureType = 256;
constexpr uint32_t kFontGlobalIndex = 0xFFFFFFFEu; // -2
constexpr uint16_t kGlyphTexel = 0xFFFF;           // opaque white
constexpr char32_t kFirstGlyph = 33;
constexpr char32_t kLastGlyph = 126;
// The face size whose capitals fill a cell, the row of the baseline, and the coverage that counts as ink.
constexpr float kGlyphPoints = 8.0f;
constexpr float kBaselineRow = 6.5f;
constexpr uint8_t kInkCoverage = 100;

uint16_t g_texels[kSheetSide * kSheetSide];
TextureInfo g_info;
TEXNAME g_name;
TEXLIST g_list = {&g_name, 1};

// True while the list's entry is the font's texture in the table (a table reset or a release of every
// texture frees it under the list).
bool Loaded() {
    int32_t index = 0;
    return GetTexListTextureInfo(&g_list, 0, &index, nullptr, nullptr) != 0 &&
           static_cast<uint32_t>(index) == kFontGlobalIndex;
}

void Describe() {
    hxInitTextureInfo(&g_info, g_texels, kFontTextureType, kSheetSide, kSheetSide);
    g_info.byteSize = sizeof g_texels;
    hxInitTexName(&g_name, &g_info, reinterpret_cast<void*>(static_cast<uintptr_t>(kFontGlobalIndex)),
                  kTexNameInMemory | kTexNameGlobalIndex);
}

// One glyph into its cell of the twiddled sheet.
void PutGlyph(const host::TextFont& font, char32_t code) {
    host::PixelImage cell(static_cast<int>(kCellSide), static_cast<int>(kCellSide));
    const std::u32string text(1, code);
    const float left = std::floor((static_cast<float>(kCellSide) - font.Measure(text).width) / 2.0f);
    font.Draw(cell, text, left, kBaselineRow - font.Ascent(), 0xFFFFFFFFu);
    const uint32_t x0 = (code % kCellsPerRow) * kCellSide;
    const uint32_t y0 = (code / kCellsPerRow) * kCellSide;
    for (uint32_t y = 0; y < kCellSide; ++y) {
        for (uint32_t x = 0; x < kCellSide; ++x) {
            const uint8_t alpha = cell.bgra[(size_t(y) * kCellSide + x) * 4 + 3];
            if (alpha >= kInkCoverage) g_texels[TwiddleIndex(y0 + y, x0 + x)] = kGlyphTexel;
        }
    }
}

} // namespace

void ResetDebugFontTexList() {
    if (Loaded()) hxReleaseTexList(&g_list);
    Describe();
}

void CreateDebugFontTexture() {
    const std::string program = GetModuleFolder();
    const std::string system = "/usr/share/fonts/truetype/dejavu/";
    if (!host::StartFontLibrary({program + "/Font/DejaVuSansMono-Bold.ttf",
                                 system + "DejaVuSansMono-Bold.ttf", program + "/Font/DejaVuSansMono.ttf",
                                 system + "DejaVuSansMono.ttf"})) {
        host::OutputDebugText("DebugFont::no font file; debug text draws nothing\n");
        return;
    }
    if (std::unique_ptr<host::TextFont> font = host::TextFont::Create(kGlyphPoints)) {
        for (char32_t c = kFirstGlyph; c <= kLastGlyph; ++c)
            PutGlyph(*font, c);
    }
    host::StopFontLibrary();
}

void ReleaseDebugFont() {
    if (Loaded()) hxReleaseTexList(&g_list);
    Describe();
}

TEXLIST* GetDebugFontTexList() {
    if (!Loaded()) {
        Describe();
        hxLoadTexList(&g_list);
    }
    return &g_list;
}
