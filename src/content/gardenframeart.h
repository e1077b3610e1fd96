// The city garden's 2D sheets: textures 0, 1 and 2 of "al_garden00qm_2d" share one layout (128 x 64
// texels) in three looks (0 plain, 1 dim, 2 lit): a framed panel and a paper panel cut into nine pieces
// (16-texel corners), two bars cut into three pieces (16-texel caps), and the up and down arrows. The
// notice board and the hint book build their frame rectangles from these regions.
#pragma once
#include <cstdint>

#include "../../tools/texwriter/pvrwriter.h"

inline constexpr uint32_t kFrameSheetWidth = 128, kFrameSheetHeight = 64;
inline constexpr uint32_t kFrameSheetLooks = 3;
inline constexpr int32_t kFrameCornerTexels = 16;

// A region of the sheet, in texels.
struct FrameSheetRegion {
    int32_t x, y, w, h;
};
inline constexpr FrameSheetRegion kSheetPanel = {0, 0, 48, 48};
inline constexpr FrameSheetRegion kSheetPaper = {64, 0, 48, 48};
inline constexpr FrameSheetRegion kSheetBar = {0, 48, 48, 16};
inline constexpr FrameSheetRegion kSheetBand = {64, 48, 48, 16};
inline constexpr FrameSheetRegion kSheetUpArrow = {48, 0, 16, 16};
inline constexpr FrameSheetRegion kSheetDownArrow = {48, 16, 16, 16};

// The picture of look i (0..2), and as a texture chunk.
pvrwrite::Picture FrameSheetPicture(uint32_t look);
pvrwrite::Bytes FrameSheetChunk(uint32_t look);
