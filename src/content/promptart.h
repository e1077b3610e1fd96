// The first textures of the gardens' button-prompt archive "al_zr_tex_xybutton": 0 the action prompt's
// backdrop, 1 its French backdrop (longer bands for the longer words), 2 the skill panel's sprite sheet
// (512 x 256: the five row backgrounds with the skill names, the frame's top, middle and bottom pieces,
// the plus sign, the level label and the star). The garden's sprite table reads the sheet's rectangles
// from here.
#pragma once
#include <cstdint>

#include "../../tools/texwriter/pvrwriter.h"

inline constexpr uint32_t kPromptArtCount = 3;
inline constexpr uint32_t kPromptBackdropWidth = 256, kPromptBackdropHeight = 128;
inline constexpr uint32_t kPanelSheetWidth = 512, kPanelSheetHeight = 256;

// A sprite's rectangle on the sheet, in texels.
struct SheetRect {
    uint16_t x, y, w, h;
};

// The sheet rectangle of sprite table entry 10..21, or null (the digits 0..9 are the sprite font's).
const SheetRect* PanelSheetRect(int32_t entry);

// Texture i (0..2) of the archive as a texture chunk.
pvrwrite::Bytes PromptArtChunk(uint32_t i);
// The picture of texture i (0..2), for tests.
pvrwrite::Picture PromptArtPicture(uint32_t i);
