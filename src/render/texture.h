// Texture lists by character and object set, texture replacement and the renderer's texture table,
// as far as the main loop and the mode machine drive them.
#pragma once
#include <cstdint>

// Loads the current level's object texture lists (set 0 normally, 2 for levels 36 and 37).
void LoadObjectTexLists(int32_t set);

// Releases the object texture lists and the common list.
void ReleaseObjectTexLists();

// Releases every character's texture lists and clears their counts.
void ReleaseAllCharacterTexLists();

// Drops one reference of every entry of the 3D library's texture table.
void ReleaseTextureRefs();

// Per-frame refresh of the texture-replacement table.
void RefreshReplacedTextures();

// Releases every texture object still registered with the renderer.
void ReleaseAllTextureObjects();

// Releases the debug font's texture list.
void ReleaseDebugFont();

// Releases the texture-replacement table (shut-down).
void ReleaseTextureReplacements();

// The debug font's one-entry texture list reset, and its 128 x 128 in-memory texture created.
void ResetDebugFontTexList();
void CreateDebugFontTexture();

// Makes the current level's object texture list current for drawing; 1, or 0 when none is loaded.
int32_t SetLevelTexList();

// The debug font's texture list (null while none exists).
struct TEXLIST* GetDebugFontTexList();

// A character's texture lists (0-8): load counting a reference, drop a reference (released on the last).
void LoadCharacterTexLists(int32_t character);
void ReleaseCharacterTexLists(int32_t character);

// The extra texture lists of a level/act key (level * 256 + act): load counting a reference, and drop
// one reference (released on the last; 0 when the key has none).
void LoadKeyedTexLists(int32_t key);
int32_t KeepKeyedTexLists(int32_t key);

// Releases the level's extra texture lists (stage release).
void ReleaseLevelExtraTexLists();

// Loads / releases the texture archive of that name into its linked texture list.
void LoadNamedTexList(const char* name);
void ReleaseNamedTexList(const char* name);

struct TEXLIST;
// Loads every texture of the list (from memory or the data folder); its status.
int32_t hxLoadTexList(TEXLIST* list);
// The global texture index of the list's first texture, or -1 when it has none loaded.
int32_t TexListFirstTextureIndex(const TEXLIST* list);
// Makes the common object texture list current for drawing; 1, or 0 when none is loaded.
int32_t SetCommonTexList();

// The loaded texture of entry n of the list: its global index and its size in texels. 0 when the list
// has no entry n or that entry is not loaded.
int32_t GetTexListTextureInfo(const TEXLIST* list, int32_t n, int32_t* globalIndex, float* width,
                              float* height);
// The format class word of entry n's loaded texture (0 ARGB1555, 0x08000000 RGB565, 0x10000000 ARGB4444,
// 0x18000000 YUV422, ...); 0 when the entry is not loaded.
uint32_t GetTexListTextureFormatClass(const TEXLIST* list, int32_t n);
// Reads the named texture archive of the data folder into the list and applies the registered
// replacement images; -1 on failure.
int32_t LoadPvm(const char* name, TEXLIST* list);
struct SpriteRecord;
// The item icons' screen sprite with the item-icon texture list; the item id is its animation index.
extern SpriteRecord ItemIconSprite;

// Binds texture n of the 3D library's current texture list for the following draws (the model back
// ends' texture and material chunks call it).
void hxBindTextureOfList(int32_t n);

// Palette bank for the following draws: -1 turns palette lookup off; otherwise the palette entry whose
// key is `bank` is bound and lookup turned on; a bank no entry carries changes nothing.
void SelectPaletteBank(int32_t bank);
