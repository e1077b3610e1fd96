// Texture replacement and button prompts. After a texture list loads, each of its textures is looked up
// by the key "<list name>_<entry>_" in the replacement table. A texture with a record gets a base picture
// (a DDS file "system/texture_repalce/<key>.dds" when one reads, else the loaded texture) and composed
// copies of it: one with the keyboard's key caps drawn in, one with the pad's, and one per input device of
// the user pad-config list. Once per frame the copy for the device used last (LastInputDeviceGuid) goes
// into the texture's slot; restoring puts the plain texture back and frees the copies.
//
// Game thread only. Nothing here reads the clock: the copy shown depends only on the input device used
// last and on the records made so far.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

class RenderTexture;

// What a table record draws into a composed copy. Image kinds draw the key cap's image of the copy's
// device at (x, y) with the key cap's size; fills and rectangle copies use the record's width and height.
enum TextureReplacementKind : int32_t {
    kReplaceImage32 = 0,      // 32-bit texels: the image's texels
    kReplaceFill32 = 1,       // 32-bit: a fill with the colour
    kReplaceImage4444 = 2,    // 16-bit 4-4-4-4: the image, each channel >> 4
    kReplaceFill4444 = 3,     // 16-bit 4-4-4-4: a fill with the colour
    kReplaceImageRgb4444 = 4, // 16-bit 4-4-4-4: the image's colour, the texel's alpha kept
    kReplaceRectCopy = 5,     // 16-bit: the rectangle at (source x, source y) copied to (x, y)
    kReplaceImage1555 = 6,    // 16-bit 1-5-5-5: the image, alpha bit from alpha >= 128
    kReplaceBlend1555 = 7,    // 16-bit 1-5-5-5: the image blended in, the alpha bit kept
    kReplaceBlend32 = 8,      // 32-bit: the image blended into the colour bytes, the alpha kept
    kReplaceBlend4444 = 9,    // 16-bit 4-4-4-4: the image blended in, the alpha kept
    kReplaceRectCopyAlt = 10, // as kReplaceRectCopy
    kReplaceBlend565 = 11,    // 16-bit 5-6-5: the image blended in
    kReplacePictureOnly = 12, // nothing: the base picture alone replaces the texture
};

// One record of the replacement table. A texture-list texture's key is "<list name>_<entry>_" and its
// variant 1; pictures keyed by language carry the language setting as variant.
struct TextureReplacement {
    int32_t kind = 0;
    const char* key = nullptr;
    int32_t unused = 0;
    int32_t variant = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t keyCapId = 0; // a KeyCapTable prompt id
    int32_t width = 0;
    int32_t height = 0;
    uint32_t colour = 0; // ARGB
    int32_t sourceX = 0;
    int32_t sourceY = 0;
};

// Installs the table (start-up, from the built-in content); null or a count <= 0 leaves no records, so no
// texture is replaced. The records must outlive every replacement.
void InstallTextureReplacementTable(const TextureReplacement* records, int32_t count);

// Replaces the device textures of the list's loaded entries that have a table record ("<name>_<i>_",
// variant 1). Returns the number of entries visited (the list's count; 0 for a null list). Called by
// LoadPvm and after direct list loads.
int32_t ApplyTexListReplacements(TEXLIST* list, const char* name);

// Puts the plain textures of the list's loaded entries back (RestoreReplacedTexture on each).
void RestoreReplacedTexList(TEXLIST* list);

// Makes the record of a texture: only when the table has a record with exactly that key and variant, no
// record has that key and variant yet and the slot is not replaced already. The base is the replacement
// file when it reads and the device takes it, else `plain`. The slot keeps `plain` until the next
// RefreshReplacedTextures. False when nothing was made.
bool ReplaceTexture(RenderTexture** slot, RenderTexture* plain, const char* key, int32_t variant);

// The same for a picture loaded outside texture lists: every copy is made from the DDS image of `size`
// bytes (32-bit ARGB, one level); the plain texture is the slot's current one. Used by the tip screen.
bool ReplaceTextureImage(RenderTexture** slot, const void* image, uint32_t size, const char* key,
                         int32_t variant);

// True when a record with that key and variant exists.
bool IsTextureReplaced(const char* key, int32_t variant);

// Puts the plain texture back into the slot and frees the record's copies; 1, or 0 when the slot holds no
// replacement. Called before a device texture or its list is released.
int32_t RestoreReplacedTexture(RenderTexture** slot);

// Once per frame from the main loop: when the device used last or the records changed, puts the copy for
// the keyboard (GUID of 16 x 0x00), the pad (16 x 0x11) or that device into every replaced slot.
void RefreshReplacedTextures();

// Restores every slot and frees every record (shut-down).
void ReleaseAllReplacedTextures();
