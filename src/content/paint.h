// Painting for the content step's own pictures: blank and filled rectangles, frames, shades, discs and
// words set in the system's sans face, and the two texture chunks the menu archives use (VQ squares
// and 16-bit rectangles, both ARGB 4444).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "../../tools/texwriter/pvrwriter.h"

namespace paint {

using Picture = pvrwrite::Picture;

inline constexpr uint32_t kClear = 0x00000000u, kWhite = 0xFFFFFFFFu;

Picture Blank(uint32_t width, uint32_t height, uint32_t argb = kClear);
// Fills [x0, x1) x [y0, y1), clipped to the picture.
void Fill(Picture& p, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t argb);
// A frame of `width` texels in `argb` around the picture.
void Border(Picture& p, uint32_t width, uint32_t argb);
// The colour's red, green and blue times numerator / denominator; alpha kept.
uint32_t Shade(uint32_t argb, uint32_t numerator, uint32_t denominator);
// A small fixed-seed generator of the content step (not the game's), for grain and speckles that come out
// the same on every run: a well-mixed value of a texel's place and a seed.
uint32_t Grain(uint32_t x, uint32_t y, uint32_t seed);
// Another such value of a place and a seed, for the skylines, stars and grain of the field and course
// pictures.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed);
// A filled disc (inner 0) or a ring (inner > 0, as a share of the radius) in a square picture.
Picture Disc(uint32_t side, uint32_t argb, float inner);

// Opens the sans face for host::TextFont once per process; false when no face can be read.
bool StartFace();

// Text centred on (cx, cy) at `points`, over what is there; nothing when no face can be opened.
void Text(Picture& p, const std::string& text, float points, float cx, float cy, uint32_t argb = kWhite);
// The same, at a smaller size where the words would be wider than `maxWidth` texels.
void FitText(Picture& p, const std::string& text, float points, float maxWidth, float cx, float cy,
             uint32_t argb = kWhite);
// Text in the Japanese face (kana and the Japanese marks), centred on (cx, cy) at `points`, over what is
// there; nothing when that face cannot be read.
void JapaneseText(Picture& p, const std::string& text, float points, float cx, float cy,
                  uint32_t argb = kWhite);
// A word on a clear ground, sized to the height, smaller where it would not fit the width.
Picture Word(const std::string& text, uint32_t width, uint32_t height, uint32_t argb = kWhite);

// The picture as a VQ square (square, power-of-two sides of 8 or more) or as a rectangle.
pvrwrite::Bytes VqChunk(const Picture& p);
pvrwrite::Bytes RectangleChunk(const Picture& p);

// A texture archive of pictures; a square one stores its square pictures of 8 or more as VQ.
struct Archive {
    std::string name;
    std::vector<Picture> pictures;
    bool square = true;
};
// Writes each archive as "<name>.pvm" into `folder`, texture i named "<name>_<i>", with global indices
// counting up from `firstIndex`; false when a file cannot be written.
bool WriteArchives(const std::string& folder, const std::vector<Archive>& archives, uint32_t firstIndex);
// Writes one picture as a texture file (a 16-bit rectangle) with its global index; false when it cannot.
bool WritePvr(const std::string& path, uint32_t globalIndex, const Picture& p);

} // namespace paint
