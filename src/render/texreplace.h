// Texture replacement: pictures from the data folder composed over loaded textures, keyed by archive
// name and texture number; undone before a texture or its list is released.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

class RenderTexture;

// Replaces the device textures of the list's loaded entries that have a replacement picture
// ("<name>_<i>_"); the number of entries visited.
int32_t ApplyTexListReplacements(TEXLIST* list, const char* name);

// Puts the plain textures of the list's loaded entries back.
void RestoreReplacedTexList(TEXLIST* list);

// Puts the plain texture back into a device-texture slot; 1, or 0 when the slot holds no replacement.
int32_t RestoreReplacedTexture(RenderTexture** slot);

// Per-frame refresh of the replacement table (the pad in use may have changed).
void RefreshReplacedTextures();

// Releases the replacement table (shut-down).
void ReleaseTextureReplacements();
