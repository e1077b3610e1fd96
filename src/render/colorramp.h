// Colour ramps and the palette light: 16 ramps of 256 colour pairs (base colour, second colour, ARGB), the
// palette light that shades them, and the eight pairs of 256-colour output tables the shaded ramps are
// written to (ramps 2k and 2k + 1 share pair k; entry i lands at position 255 - i). The ramp selection
// itself is the renderer's (SelectColorRamp, render/draw3d.h). Ramp numbers that come with flags or from
// data are cut to the 16 ramps. Game thread only; nothing here reads the clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

inline constexpr int32_t kColorRamps = 16;
inline constexpr int32_t kColorRampEntries = 256;

// Sets the palette light (the vector is also the default vector; the colour factors are scaled by
// `level`) and rebuilds the even ramps 0, 2, 4 and 6.
void SetPaletteLight(const VECTOR* vector, float red, float green, float blue, float secondLevel, float level,
                     float ambient);

// Light vector := default vector x (1 / x); := default vector.
void ScaleLightVector(float x);
void ResetLightVector();

// Writes ramp n's output pair (bit 7 of n: the entries unchanged; ramps 8-15: a grey scale; ramps 0-7: the
// base colours shaded by the palette light).
void BuildColorRamp(int32_t n);
// BuildColorRamp for ramps 0, 2, 4 and 6 (n & 127), else nothing; for all four.
void RebuildColorRamp(int32_t n);
void RebuildEvenColorRamps();

// Default entries of ramp n (ramp 2 a grey scale over black, the others black second colours), then
// RebuildColorRamp; InitColorRamps does ramps 0 to 7 (front end start-up).
void InitColorRamp(int32_t n);
void InitColorRamps();

// Ramp n := ramp m; ramp n := a x w + b x (1 - w) per channel with alpha 255 (w = x cut to 1/256 steps);
// the second colours of `count` ramps from `first` := colour. Each rebuilds what it changed.
void CopyColorRamp(int32_t n, int32_t m);
void BlendColorRamps(int32_t n, int32_t a, int32_t b, float x);
void SetRampSecondColors(int32_t first, uint32_t colour, int32_t count);
// The base colours of all entries of `count` ramps from `start` := colour; each is rebuilt.
void FillColorRamp(int32_t start, uint32_t colour, int32_t count);

// Halves ramp n's base colours (alpha 255) and makes its second colours opaque black; no rebuild.
void DarkenColorRamp(int32_t n);

// Entry i of ramp n (n cut to the 16 ramps): its base colour (second = false) or second colour.
uint32_t ColorRampEntry(int32_t n, int32_t i, bool second);
// Position i of output pair k (0-7): the first table's colour or the second's.
uint32_t RampOutputColor(int32_t pair, int32_t i, bool second);
