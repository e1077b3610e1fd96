// The first two pictures of the garden's common list ("AL_TEX_COMMON"): the ring counter's sheet (the
// ring icon, the counter's frame and its end) and the garden number font (glyph code g, the character
// code minus 32, in cell g - 1: 23 cells of 22 x 22 texels a row on a 512 x 256 picture). Generated,
// deterministic.
#pragma once
#include <cstdint>
#include <string>

#include "../../tools/texwriter/pvrwriter.h"

inline constexpr const char* kGardenCommonArchive = "AL_TEX_COMMON";
inline constexpr uint32_t kGardenCounterSheet = 0;
inline constexpr uint32_t kGardenNumberFont = 1;

// A rectangle of the counter sheet in 1/4096 texture units.
struct GardenSheetRect {
    int16_t u0, u1, v0, v1;
};
// The counter sheet is 256 x 64 texels: the ring icon (32 x 40), the frame (140 x 40) and its end
// (16 x 40).
inline constexpr GardenSheetRect kCounterRingIcon = {0, 32 * 16, 0, 40 * 64};
inline constexpr GardenSheetRect kCounterFrame = {40 * 16, 180 * 16, 0, 40 * 64};
inline constexpr GardenSheetRect kCounterFrameEnd = {184 * 16, 200 * 16, 0, 40 * 64};

// True for the pictures of the common list this module paints (0 and 1).
bool IsGardenCommonPicture(const std::string& archive, uint32_t n);
// Picture n with its global index, and as texels for checks.
pvrwrite::ArchiveTexture GardenCommonTexture(const std::string& archive, uint32_t index, uint32_t n);
pvrwrite::Picture GardenCommonPicture(uint32_t n);
