/*
 * Fills the records that let a texture already in memory stand in a texture list: a description, a
 * single entry, or an entry array pointed at consecutive descriptions.
 */
#include "lib3d/texentry.h"

TextureInfo* hxInitTextureInfo(TextureInfo* info, void* pixels, uint32_t type, uint32_t width,
                               uint32_t height) {
    if (info == nullptr) return nullptr;
    info->pixels = pixels;
    // Only the low 16 bits survive: 0x0102 is stored as 0x01020000.
    info->type = type * 65536u;
    info->width = width;
    info->height = height;
    return info;
}

TEXNAME* hxInitTexName(TEXNAME* entry, void* nameOrData, void* textureOrIndex, uint32_t attributes) {
    if (entry == nullptr) return nullptr;
    entry->filename = nameOrData;
    entry->attr = attributes;
    entry->texaddr = textureOrIndex;
    return entry;
}

void InitTexNameEntries(TEXNAME** out, TEXNAME* entries, TextureInfo* buffer, int32_t n) {
    if (out != nullptr) *out = entries;
    if (entries == nullptr || buffer == nullptr) return;
    for (int32_t i = 0; i < n; ++i)
        entries[i].filename = &buffer[i];
}
