// Records through which a texture already in memory (a decoded picture, a font page) enters a TEXLIST
// instead of being loaded from a file by name.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// A picture in memory: its pixels, the texture type (code x 65536), two words the renderer fills, its
// width and height.
struct TextureInfo {
    void* pixels;
    uint32_t type;
    uint32_t reserved[2];
    uint32_t width;
    uint32_t height;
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
