/*
 * Keeps one shared block of draw settings and passes them on to the 3D library's state and drawing
 * calls. Text needs a font set first, and the sheet's texture-list record in use when only part of
 * the texture is filled, since DrawPropGlyph combines the font's cell grid with the record's
 * extents. DrawPropText walks a string, looks up each width and hands the visible characters to
 * DrawPropGlyph. The material masks and the control flags are saved in the same block for a later
 * restore.
 */
#include "gamedraw.h"

#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "stageload.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kForcedOrBit = 0x800000;
constexpr uint32_t kLineStart = 0xFFFFFFFF;
constexpr uint32_t kLineEnd = 0xFF8888BB;
constexpr float kSpaceAdvance = 4.0f;
// Glyphs are white on a clear ground: they are drawn blended, or every cell would show as a block.
constexpr int32_t kGlyphBlend = 1;

// The game's draw-settings block.
struct DrawSettings {
    float colour[4];        // alpha, red, green, blue
    float defaultColour[4]; // all 0; nothing writes it
    const TexListRecord* texRecord;
    // Copied from the last record given to UseTexListRecord; until then 1.0, the whole texture.
    float uExtent, vExtent;
    PropFont font;
    uint8_t textByte;
    // One slot each: a second save overwrites the first, so pairs cannot be nested. They start at
    // 0, so a restore without a save would clear the AND mask and the control flags.
    uint32_t savedAndMask, savedOrMask, savedControlFlags;
};
DrawSettings Block = {{0, 0, 0, 0}, {0, 0, 0, 0}, nullptr, 1.0f, 1.0f, {}, 0, 0, 0, 0};

float ScaleX() {
    return GetScreenSettings().scaleX;
}
float ScaleY() {
    return GetScreenSettings().scaleY;
}

uint8_t WidthOf(uint8_t c) {
    // The range is tested before the table is read, as the table ends at code 127.
    return Block.font.widths != nullptr && c < 128 ? Block.font.widths[c] : 0;
}

} // namespace

void SetMaterialARGB(float alpha, float red, float green, float blue) {
    // Stored as well as applied, so ApplyGlobalMaterialColor can bring it back after
    // ResetMaterialColor, which leaves the stored colour alone.
    Block.colour[0] = alpha;
    Block.colour[1] = red;
    Block.colour[2] = green;
    Block.colour[3] = blue;
    SetMaterialColor(Block.colour);
}

void ApplyGlobalMaterialColor() {
    SetMaterialColor(Block.colour);
}

void ResetMaterialColor() {
    SetMaterialColor(Block.defaultColour);
}

void DrawLine3D(float x1, float y1, float z1, float x2, float y2, float z2) {
    const VECTOR a{x1, y1, z1}, b{x2, y2, z2};
    DrawLine3DV(&a, &b);
}

void DrawLine3DV(const VECTOR* start, const VECTOR* end) {
    float points[6] = {start->x, start->y, start->z, end->x, end->y, end->z};
    uint32_t colours[2] = {kLineStart, kLineEnd};
    const PolygonRecord line{points, colours, nullptr, 0};
    DrawLines3D(&line, 1, 0);
}

int32_t UseTexListRecord(const TexListRecord* record) {
    // A null record leaves the previous extents in force; a record without a list still replaces
    // them, though it also returns 0.
    if (record == nullptr) return 0;
    Block.texRecord = record;
    Block.uExtent = record->uExtent;
    Block.vExtent = record->vExtent;
    return record->texlist != nullptr ? LoadTexList(record->texlist) : 0;
}

void ReleaseTexListOf(const TexListRecord* record) {
    if (record != nullptr && record->texlist != nullptr) ReleaseTexList(record->texlist);
}

void PropFontSetFields(float cellWidth, float cellHeight, float columns, float rows, TEXLIST* texlist,
                       const uint8_t* widths, uint32_t topLeft, uint32_t bottomLeft, uint32_t topRight,
                       uint32_t bottomRight) {
    // Positional: the order must match PropFont's members. The list and the width table are kept
    // by pointer, so they must outlive the font's use.
    Block.font = PropFont{cellWidth, cellHeight, columns,    rows,     texlist,
                          widths,    topLeft,    bottomLeft, topRight, bottomRight};
}

void PropFontSet(const PropFont* font) {
    Block.font = *font;
}
void PropFontGet(PropFont* font) {
    *font = Block.font;
}

float DrawPropGlyph(uint8_t character, float x, float y, float z) {
    const PropFont& f = Block.font;
    // Unscaled font pixels, unlike the quad below, which is scaled to the screen.
    float advance = f.widths != nullptr ? static_cast<float>(WidthOf(character) + 2) : f.cellWidth;
    // The sheet and the width table cover codes 1 to 127.
    if (character >= 128 || f.columns <= 0.0f || f.rows <= 0.0f) return advance;
    float w = f.cellWidth * ScaleX();
    float h = f.cellHeight * ScaleY();
    // 'A' (65) is column 1, row 4. With 16 columns and a uExtent of 0.5, u runs from 0.03125 to
    // 0.0625.
    float column = static_cast<float>(character & 15);
    float row = static_cast<float>(character / 16);
    float u0 = column * Block.uExtent / f.columns, u1 = (column + 1.0f) * Block.uExtent / f.columns;
    float v0 = row * Block.vExtent / f.rows, v1 = (row + 1.0f) * Block.vExtent / f.rows - 0.5f / f.rows;
    // A z of 2 or -2 gives 0.5; 0 is caught to avoid dividing by zero.
    float depth = z != 0.0f ? 1.0f / std::fabs(z) : 0.0f;
    const TexturedVertex2D strip[4] = {
        {x, y, depth, u0, v0, f.topLeft},
        {x, y + h, depth, u0, v1, f.bottomLeft},
        {x + w, y, depth, u1, v0, f.topRight},
        {x + w, y + h, depth, u1, v1, f.bottomRight},
    };
    DrawTexturedPolygon2DNoFog(strip, 4, TexListFirstTextureIndex(f.texlist), kGlyphBlend);
    return advance;
}

void DrawPropText(const char* text, float x, float y, float z) {
    if (text == nullptr) return;
    const PropFont& f = Block.font;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
        uint8_t w = WidthOf(*p);
        if (w == 0) {
            x += kSpaceAdvance;
            continue;
        }
        // The quad is a full cell wide, so it starts left of the pen by half the cell's unused
        // width. With a cell of 16, a width of 10 and scaleX 2 the shift is 6, and the pen then
        // moves 22.
        DrawPropGlyph(*p, x - std::trunc((f.cellWidth - w) / 2.0f * ScaleX()), y, z);
        x += (w + 1) * ScaleX();
    }
}

int32_t GetPropTextWidth(const char* text) {
    if (text == nullptr) return 0;
    int32_t width = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
        uint8_t w = WidthOf(*p);
        // Adds up DrawPropText's steps at scale 1: widths 6, 0 and 8 give 7 + 4 + 9 = 20,
        // including the gap after the last glyph.
        width += w == 0 ? 4 : w + 1;
    }
    return width;
}

void SaveMaterialAttr() {
    Block.savedAndMask = hxGetMaterialAndMask();
    Block.savedOrMask = hxGetMaterialOrMask();
}

void RestoreMaterialAttr() {
    hxSetMaterialAttrMask(Block.savedAndMask, Block.savedOrMask | kForcedOrBit);
}

void EnableMaterialAttr(uint32_t andBits, uint32_t orBits) {
    // Adds to the current masks: an OR mask of 0x10 with orBits 0x4 becomes 0x800014.
    hxSetMaterialAttrMask(hxGetMaterialAndMask() | andBits, hxGetMaterialOrMask() | orBits | kForcedOrBit);
}

void DisableMaterialAttr(uint32_t andBits, uint32_t orBits) {
    // The forced bit is not added here; it keeps its state unless orBits names it.
    hxSetMaterialAttrMask(hxGetMaterialAndMask() & ~andBits, hxGetMaterialOrMask() & ~orBits);
}

void SaveControlFlags() {
    Block.savedControlFlags = hxGetControlFlags();
}
void RestoreControlFlags() {
    hxSetControlFlags(Block.savedControlFlags);
}
void EnableControlFlags(uint32_t bits) {
    // Other flags keep their state, and the saved copy is not touched.
    hxSetControlFlags(hxGetControlFlags() | bits);
}
void DisableControlFlags(uint32_t bits) {
    hxSetControlFlags(hxGetControlFlags() & ~bits);
}
