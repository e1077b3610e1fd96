// The 3D library's texture store: one table of texture entries shared by every texture list through a
// 32-bit global index and counted by reference; the textures built from console texture files (".pvr"
// images, ".pvm" archives) and from descriptions linked into the program; binding a texture and its
// palette bank for drawing; the palette banks and ".pvp" palette files.
//
// A texture is identified by its global index: creating one first looks the index up, and an entry in
// use is shared as it is (one device texture per index). Every creation counts a reference, every list
// release drops one per entry, and at 0 the device texture is deleted and the entry becomes free.
// Texture operations return 1 for success and -1 for failure. A device texture that cannot be created
// or locked and a full palette-bank table end the program with a non-zero code (ShutdownAndExit) and the
// cause logged. What a damaged file can hold is refused and logged instead: texel data shorter than its
// size needs, twiddled data that is not square, a data format without converter, an unsupported small-VQ
// size and a side over 4096; the entry is kept with its reference but draws untextured. While no render
// device exists (logic runs without graphics) entries are counted but no device texture is built. Game thread
// only; nothing here reads the clock.
#pragma once
#include <cstddef>
#include <cstdint>

#include "lib3d/texentry.h"
#include "lib3d/types.h"

class RenderTexture;

// One entry of the texture table.
struct TextureEntry {
    uint32_t globalIndex; // 0xFFFFFFFF when free
    int32_t paletteBank;  // -1: no palette
    TextureInfo info;
    uint16_t refCount;
};

inline constexpr int32_t kTextureTableSize = 2048;

// Global index given to file textures of a list entry without one of its own.
inline constexpr uint32_t kDefaultFileTextureIndex = 0xFFFFFFEF;

// A PVR image linked into the program: the record an in-memory list entry without a given global index
// points to (its first word is the image).
struct PvrInMemory {
    const uint8_t* image;
    size_t size;
};

// Table ------------------------------------------------------------------------------------------------

// Installs `count` entries as the table and clears them (index 0xFFFFFFFF, bank -1, count 0); clears the
// current texture list and the bound texture. Called once by the game library set-up with 2048 entries.
void hxInitTextureTable(TextureEntry* entries, int32_t count);

// The installed table and its size (0 and null before hxInitTextureTable). A caller that installs a
// table of its own for a while puts the previous one back with hxRestoreTextureTable, which installs
// the entries as they stand (nothing is cleared).
TextureEntry* hxGetTextureTable(int32_t* count);
void hxRestoreTextureTable(TextureEntry* entries, int32_t count);

// The number of entries of the installed table that hold a reference (0 without a table).
int32_t CountTexturesInUse();

// The first entry holding the index (in use or free), else the first entry with no reference, else null.
TextureEntry* hxFindTextureEntry(uint32_t globalIndex);

// A texture from a PVR image of `size` bytes: a "GBIX" chunk's index, else `defaultIndex`. A free entry
// receives it and its device texture is built; an entry in use with that index is shared. Counts a
// reference; null when the table has no entry to give.
TextureEntry* hxCreateTextureFromPvr(const uint8_t* image, size_t size, uint32_t defaultIndex);

// The same for a description linked into the program (its byteSize, when not 0, bounds the texels).
TextureEntry* hxCreateTextureFromInfo(const TextureInfo* info, uint32_t globalIndex);

// Lists ------------------------------------------------------------------------------------------------

// Loads every entry of the list: in-memory descriptions or PVR images, else "<name>.pvr" from the data
// folder; stores each result (entry or null) in the entry's texture field. 1, or -1 for a null list.
int32_t hxLoadTexList(TEXLIST* list);

// Loads the archive "<name>.pvm" into the list: the list's count becomes the archive's and entry i gets
// texture i. The list's own count on entry is the most it can take (archives counting more are refused).
// 1; -1 for a null name or list, a missing or unreadable file, or an archive that ends before its count.
int32_t hxLoadPvmFile(const char* name, TEXLIST* list);
int32_t hxLoadPvm(const char* name, TEXLIST* list);

// The same from an archive image already in memory.
int32_t ParsePvmArchive(const uint8_t* image, size_t size, TEXLIST* list);

// Drops one reference of every loaded entry of the list (freeing entries that reach 0); the list's
// texture fields stay as they are. 1, or -1 for a null list.
int32_t hxReleaseTexList(TEXLIST* list);

// One reference less for every entry of the table (shut-down and game reset).
void ReleaseTextureRefs();

// The global index of the list's first texture, or -1 when it has none loaded.
int32_t TexListFirstTextureIndex(const TEXLIST* list);

// The table entry of list entry n; null when the list has no entry n or that entry is not loaded.
TextureEntry* GetTexListEntry(const TEXLIST* list, int32_t n);

// The loaded texture of entry n of the list: its global index and size in texels. 0 when the list has no
// entry n or that entry is not loaded.
int32_t GetTexListTextureInfo(const TEXLIST* list, int32_t n, int32_t* globalIndex, float* width,
                              float* height);

// The pixel-format code word of entry n's loaded texture (0 ARGB1555, 0x08000000 RGB565, 0x10000000
// ARGB4444, 0x18000000 YUV422, ...); 0 when the entry is not loaded.
uint32_t GetTexListTextureFormatClass(const TEXLIST* list, int32_t n);

// Binding ----------------------------------------------------------------------------------------------

// Binds the entry holding the index (it becomes the library's current texture). 1, or -1 when none holds it.
int32_t hxSelectTextureByGlobalIndex(int32_t globalIndex);

// Binds texture n of the library's current texture list; nothing without a current list.
void hxBindTextureOfList(int32_t n);

// Binds texture n of the list (the renderer's RenderBindTexture); nothing for an entry not loaded.
void BindTexListEntry(const TEXLIST* list, int32_t n);

// Sets the palette bank of texture n of the current list; returns the bank (nothing without a list).
int32_t hxSetTexturePaletteBank(int32_t n, int32_t bank);

// Converts new texels (`size` bytes) into the device texture of the entry holding the index with the
// entry's format and size; its lower mip levels are made again at the next frame begin. 1, or -1 when no
// entry holds it or the texels do not fit.
int32_t hxReloadTextureByGlobalIndex(int32_t globalIndex, const void* texels, size_t size);

// No texture on the renderer and no current index (ClearCurrentTexture). UnbindTexture also forgets the
// palette bank.
void ForgetCurrentTexture();
void UnbindTexture();

// The bound texture's global index (-1: none) and palette bank key (-1: none).
int32_t GetCurrentTextureIndex();
int32_t GetCurrentPaletteBank();

// While raised, new device textures get no lower mip levels (the story-summary screen's picture loads).
void SetMipFilterSuppress(bool on);

// Builds the lower mip levels of the device textures made since the last call (every frame begin).
void GenerateQueuedMipmaps();

// Palettes ---------------------------------------------------------------------------------------------

inline constexpr int32_t kPaletteBanks = 128;
inline constexpr int32_t kPaletteStoreColours = 2048;

// Clears the bank records (key -1, slot i) and the colour store; no current texture or bank.
void InitPaletteBanks();

// Converts n colours of a format (0 ARGB1555, 1 RGB565, 2 ARGB4444, 6 ARGB8888) into the store from
// colour 16 x key on and hands them to the renderer slot of the bank with that key (a free bank takes the
// key). A key or count outside the store is refused and logged.
void UploadPaletteBank(int32_t key, int32_t n, int32_t format, const void* colours);

// The upload format of UploadPalette (initially 6, ARGB8888).
void SetPaletteFormat(int32_t format);
// UploadPaletteBank with the upload format.
void UploadPalette(int32_t key, int32_t n, const void* colours);
// hxSetTexturePaletteBank under its renderer name.
int32_t SetTexturePaletteBank(int32_t n, int32_t bank);

// -1 switches palette lookup off; another key binds that bank's slot and switches it on; a key no bank
// carries changes nothing.
void SelectPaletteBank(int32_t key);

// Colour i of the store as R, G, B, A bytes (R in the low byte); 0 outside it.
uint32_t PaletteStoreColour(int32_t i);

// A palette file read into a caller's buffer of `bufferBytes`.
struct PaletteFile {
    void* colors;
    uint32_t bufferBytes;
    uint16_t colorFormat;
    uint16_t words[2];
    uint16_t colorBytes;
};

// Reads "<name>.pvp": header words and colours into the record. 1; -1 for a null name or record, a file
// that cannot be read or whose colours do not fit the buffer (the record then stays unchanged).
int32_t LoadPvpPalette(const char* name, PaletteFile* record);

// Names -------------------------------------------------------------------------------------------------

// `name` with `extension` (".pvr") appended unless it already ends in it, in any case; cut to the buffer.
void AppendExtension(char* out, size_t outSize, const char* name, const char* extension);
