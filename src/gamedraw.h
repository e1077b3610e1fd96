// The game's draw settings over the 3D library's draw state: the material colour, debug lines,
// texture-list records, a proportional bitmap font for on-screen text, and the save and restore of the
// library's material-attribute masks and control flags. Game thread only; draws only in the frame's last
// logic step (the library holds the others back).
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct TEXLIST;
struct TaskWork;

// A texture list with the part of its textures in use (1.0 for all of it).
struct TexListRecord {
    float uExtent;
    float vExtent;
    uint32_t word2;
    uint32_t word3;
    TEXLIST* texlist; // or null
};

// A proportional font: cell size in virtual pixels, the sheet's columns and rows, its texture list, a
// width per character code (or null), and the ARGB colours of the glyph quad's corners. Glyph n sits in
// column n & 15 and row n / 16 of the sheet.
struct PropFont {
    float cellWidth;
    float cellHeight;
    float columns;
    float rows;
    TEXLIST* texlist;
    const uint8_t* widths;
    uint32_t topLeft, bottomLeft, topRight, bottomRight;
};

// The current material colour: stored and applied; applied again; the default (all 0, no tint), which
// the display pass applies first.
void SetMaterialARGB(float alpha, float red, float green, float blue);
void ApplyGlobalMaterialColor();
void ResetMaterialColor();

// One 3D line segment, white at the start and 0xFF8888BB at the end.
void DrawLine3D(float x1, float y1, float z1, float x2, float y2, float z2);
void DrawLine3DV(const VECTOR* start, const VECTOR* end);

// Makes the record current and loads its list (0 for a null record); releases the record's list.
int32_t UseTexListRecord(const TexListRecord* record);
void ReleaseTexListOf(const TexListRecord* record);

// The proportional font record: set from fields, copied in, copied out.
void PropFontSetFields(float cellWidth, float cellHeight, float columns, float rows, TEXLIST* texlist,
                       const uint8_t* widths, uint32_t topLeft, uint32_t bottomLeft, uint32_t topRight,
                       uint32_t bottomRight);
void PropFontSet(const PropFont* font);
void PropFontGet(PropFont* font);

// Draws one glyph at (x, y) with depth value 1/|z|; returns the advance (width + 2 with a width table,
// else the cell width). Codes of 128 and above draw nothing and advance like a space.
float DrawPropGlyph(uint8_t character, float x, float y, float z);
// Draws a text, narrow glyphs centred in their cells; a width of 0 moves the pen 4 (unscaled).
void DrawPropText(const char* text, float x, float y, float z);
// The text's width in unscaled font pixels.
int32_t GetPropTextWidth(const char* text);

// The library's material-attribute masks and control flags: saved into the block and put back (the OR
// mask with 0x800000 forced on), or bits set and cleared.
void SaveMaterialAttr();
void RestoreMaterialAttr();
void EnableMaterialAttr(uint32_t andBits, uint32_t orBits);
void DisableMaterialAttr(uint32_t andBits, uint32_t orBits);
void SaveControlFlags();
void RestoreControlFlags();
void EnableControlFlags(uint32_t bits);
void DisableControlFlags(uint32_t bits);
