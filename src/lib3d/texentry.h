// Records through which a texture already in memory (a decoded picture, a font page) enters a TEXLIST
// instead of being loaded from a file by name.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

class RenderTexture;

// A texture description: as linked into the program (its texels, the console format word in the high
// half of the type, width and height), and as the texture table keeps it once built.
struct TextureInfo {
    void* pixels;
    uint32_t type;        // bits 16-23 pixel format, bits 24-31 data format
    uint32_t bitDepth;    // 0
    uint32_t pixelFormat; // pixel-format code in bits 27-29
    uint32_t width;
    uint32_t height;
    uint32_t byteSize; // after building: width x height x bytes per texel
    uint32_t surfaceFlags;
    RenderTexture* texture; // the device texture, null until built
    uint32_t extra[2];
};

// Stores the pixels, type x 65536, width and height; returns the record.
TextureInfo* hxInitTextureInfo(TextureInfo* info, void* pixels, uint32_t type, uint32_t width,
                               uint32_t height);

// Stores the three fields (the texture field holds a loaded texture or a global index, by the
// attributes); returns the entry.
TEXNAME* hxInitTexName(TEXNAME* entry, void* nameOrData, void* textureOrIndex, uint32_t attributes);

// Points entry i's name field at buffer[i] for n entries and stores the entry array in *out; with
// n <= 0 only *out is written.
void InitTexNameEntries(TEXNAME** out, TEXNAME* entries, TextureInfo* buffer, int32_t n);
