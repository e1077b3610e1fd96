/*
 * Keeps a reference-counted table of textures and turns console image data into device textures
 * for the renderer. Loaders for files, archives and linked data end in hxCreateTextureFromPvr or
 * hxCreateTextureFromInfo, which find or claim a table entry and let BuildDeviceTexture convert
 * the texels through ConvertLevel. A loaded list holds pointers into the table, so the table must
 * be installed before lists load, and releasing a list drops one reference per loaded entry.
 * Binding records the current texture in shared globals and then selects the entry's palette bank,
 * whose colours UploadPaletteBank keeps in one common store.
 */
#include "render/texture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <limits>
#include <strings.h>
#include <vector>

#include "fenwold/display.h"
#include "fenwold/fs.h"
#include "host/debuglog.h"
#include "host/sync.h"
#include "orv/AppMain.h"
#include "render/Renderer.h"
#include "render/draw3d.h"
#include "render/pvrfile.h"
#include "render/texconvert.h"
#include "render/texreplace.h"
#include "vy/vy_direct3d.h"
#include "vy/vy_direct3d_texture.h"
#include "vy/vy_file.h"

namespace {

constexpr int32_t kExitTextureFailure = 3;
constexpr uint32_t kTexNameIndexMask = 0xFFFFFFFFu;
constexpr size_t kPathMax = 512;

// Pixel-format codes and the device format of each.
enum PixelCode : uint32_t {
    // The order matters: each value is also the row number in kFormatTable, and CodeFromType
    // passes pixel formats 0 to 4 through unchanged as the first five codes.
    kCodeArgb1555,
    kCodeRgb565,
    kCodeArgb4444,
    kCodeYuv422,
    kCodeBump,
    kCodePalette4,
    kCodePalette8,
};
// The code sits in the top five bits of info.pixelFormat, so kCodeArgb4444 (2) is stored as
// 0x10000000 and comes back by shifting right by 27.
constexpr uint32_t kPixelCodeShift = 27;

struct FormatRow {
    RenderFormat device; // Unknown: no device texture
    uint32_t bytes;
};
// Indexed by PixelCode. Palette textures are one byte per texel on the device, for 4-bit sources
// too; the YUV row has no device format, so BuildDeviceTexture leaves such an entry without a
// texture.
constexpr FormatRow kFormatTable[] = {
    {RenderFormat::kA1R5G5B5, 2}, {RenderFormat::kR5G6B5, 2}, {RenderFormat::kA4R4G4B4, 2},
    {RenderFormat::kUnknown, 0},  {RenderFormat::kR5G6B5, 2}, {RenderFormat::kA8, 1},
    {RenderFormat::kA8, 1},
};

// Console data formats.
enum DataFormat : uint8_t {
    kTwiddled = 0x01,
    kTwiddledMip = 0x02,
    kVq = 0x03,
    kVqMip = 0x04,
    kPal4 = 0x05,
    kPal4Mip = 0x06,
    kPal8 = 0x07,
    kPal8Mip = 0x08,
    kRectangle = 0x09,
    kMipOther = 0x0F,
    kSmallVq = 0x10,
    kSmallVqMip = 0x11,
    kTwiddledMipAlt = 0x12,
};
constexpr uint32_t kMipHeader = 2;
constexpr uint32_t kMipHeaderAlt = 6;
constexpr uint32_t kMaxMipSide = 1024;
// The largest side an image may claim: four times the console's largest texture, within what every device
// takes.
constexpr uint32_t kMaxTextureSide = 4096;

// Decides between BuildMipChain and BuildSingle, and bars the format from reloading. kMipOther
// counts as mipmapped although ConvertMip has no case for it, so such an image is refused.
bool IsMipmapped(uint8_t data) {
    switch (data) {
    case kTwiddledMip:
    case kVqMip:
    case kPal4Mip:
    case kPal8Mip:
    case kMipOther:
    case kSmallVqMip:
    case kTwiddledMipAlt:
        return true;
    default:
        return false;
    }
}

// Ties a palette key to a renderer slot. The key is -1 while the bank is free, the slot stays the
// same for the bank's whole life, and storage points into g_paletteStore and is not owned.
struct PaletteBank {
    int32_t key;
    uint32_t slot;
    uint32_t* storage;
};

// The entries belong to whoever installed them; only the device textures they point to are deleted
// here.
TextureEntry* g_table = nullptr;
int32_t g_tableCount = 0;
// Set together with g_currentEntry. The index lets BindTextureEntry skip a repeated bind, while
// the entry pointer lets FreeDeviceTexture notice that the bound texture is going away.
int32_t g_currentIndex = -1;
TextureEntry* g_currentEntry = nullptr;
int32_t g_currentBank = -1;
bool g_mipSuppress = false;
// Textures with only level 0 converted, waiting for GenerateQueuedMipmaps. The pointers are not
// owned, so a texture must leave the queue before it is deleted.
std::vector<RenderTexture*> g_mipQueue;
// Free banks (key -1, bank i on renderer slot i) from the start, as after InitPaletteBanks.
constexpr std::array<PaletteBank, kPaletteBanks> FreeBanks() {
    std::array<PaletteBank, kPaletteBanks> banks{};
    for (int32_t i = 0; i < kPaletteBanks; ++i)
        banks[i] = {-1, static_cast<uint32_t>(i), nullptr};
    return banks;
}
constinit std::array<PaletteBank, kPaletteBanks> g_banks = FreeBanks();
uint32_t g_paletteStore[kPaletteStoreColours];

// Builds the pixel code from the type word, with the pixel format in bits 16 to 23 and the data
// format in bits 24 to 31. Palette data formats win over the pixel format: 0x05020000 gives
// kCodePalette4, 0x01020000 gives kCodeArgb4444. A pixel format above 4 falls back to 1555.
uint32_t CodeFromType(uint32_t type) {
    const uint32_t pixel = (type >> 16) & 0xFF;
    const uint32_t data = (type >> 24) & 0xFF;
    if (data == kPal4 || data == kPal4Mip) return kCodePalette4;
    if (data == kPal8 || data == kPal8Mip) return kCodePalette8;
    return pixel <= kCodeBump ? pixel : kCodeArgb1555;
}

// Resets the description without releasing anything, so a device texture has to be freed first or
// its pointer is lost.
void ClearEntry(TextureEntry& e) {
    e.globalIndex = kNoGlobalIndex;
    e.paletteBank = -1;
    e.info = TextureInfo{};
    e.refCount = 0;
}

// The table entry a list's texture field points to, or null for anything else (an entry not loaded
// keeps a global index there).
TextureEntry* EntryOf(void* field) {
    if (g_table == nullptr || field == nullptr) return nullptr;
    const auto p = reinterpret_cast<uintptr_t>(field);
    const auto first = reinterpret_cast<uintptr_t>(g_table);
    const auto last = reinterpret_cast<uintptr_t>(g_table + g_tableCount);
    // Addresses are compared as integers because the field may hold a number that was never a
    // pointer. The remainder test rejects values inside the table that do not start an entry.
    // After another table is installed, lists loaded into the previous one count as not loaded.
    if (p < first || p >= last || (p - first) % sizeof(TextureEntry) != 0) return nullptr;
    return reinterpret_cast<TextureEntry*>(field);
}

TextureEntry* ListEntry(const TEXLIST* list, int32_t n) {
    if (list == nullptr || list->textures == nullptr || n < 0 || static_cast<uint32_t>(n) >= list->nbTexture)
        return nullptr;
    return EntryOf(list->textures[n].texaddr);
}

// Ends the program, for device failures that cannot be drawn around. Bad image data goes to Refuse
// instead, which only logs and lets the game go on.
[[noreturn]] void Fatal(const char* what, uint32_t globalIndex) {
    char reason[160];
    std::snprintf(reason, sizeof reason, "Texture %08x: %s.", globalIndex, what);
    ShutdownAndExit(kExitTextureFailure, reason);
}

void Refuse(const TextureEntry& e, const char* why) {
    host::OutputDebugFormat("texture %08x (%ux%u, data format %02x): %s; drawn untextured\n", e.globalIndex,
                            e.info.width, e.info.height, (e.info.type >> 24) & 0xFF, why);
}

void DropQueuedMipmaps(RenderTexture* texture) {
    g_mipQueue.erase(std::remove(g_mipQueue.begin(), g_mipQueue.end(), texture), g_mipQueue.end());
}

// Cuts every tie to the device texture before deleting it: the current binding, a replacement in
// the slot, the mipmap queue and the queued quads. The entry keeps its global index and reference
// count, so it can also serve after a failed conversion.
void FreeDeviceTexture(TextureEntry& e) {
    if (g_currentEntry == &e) {
        if (Renderer* r = GetRenderer()) r->SetTexture(nullptr);
        g_currentIndex = -1;
        g_currentEntry = nullptr;
    }
    // Must come before the delete, since the slot may hold a composed copy; afterwards it holds
    // the plain texture that this entry owns.
    RestoreReplacedTexture(&e.info.texture);
    if (e.info.texture != nullptr) {
        DropQueuedMipmaps(e.info.texture);
        UnbindQueuedQuadTexture(e.info.texture);
        delete e.info.texture;
        e.info.texture = nullptr;
    }
}

// The last reference frees the texture and then clears the entry, in that order because ClearEntry
// wipes the texture pointer. A count of 0 is left alone, so the unsigned count cannot wrap.
void DropReference(TextureEntry& e) {
    if (e.refCount == 0) return;
    if (--e.refCount == 0) {
        FreeDeviceTexture(e);
        ClearEntry(e);
    }
}

// Converts one level with the converter the data format names. Returns false when the texels were
// refused, a format without converter or a small-VQ size the format lacks among them.
using Converter = bool (*)(uint8_t* dst, TexelSource src, const TextureEntry& e, uint32_t bytes, uint32_t k);

// Converts the one stored level of an image without mipmaps. The last parameter is there only to
// match the Converter signature shared with ConvertMip.
bool ConvertSingle(uint8_t* dst, TexelSource src, const TextureEntry& e, uint32_t bytes, uint32_t) {
    const uint8_t data = static_cast<uint8_t>(e.info.type >> 24);
    const uint32_t w = e.info.width, h = e.info.height;
    const bool bump = (e.info.pixelFormat >> kPixelCodeShift) == kCodeBump;
    if (bump) {
        switch (data) {
        case kTwiddled:
            return ConvertBumpMap(dst, src, w, h);
        case kVq:
        case kRectangle:
        case kSmallVq:
            return true; // the level stays as created
        default:
            return false; // a data format without converter: refused by the caller
        }
    }
    switch (data) {
    case kTwiddled:
        return UntwiddleSquare(dst, src, w, h, bytes);
    case kVq:
        return DecodeVq(dst, src, w, h, kVqCodebookBytes);
    case kPal4:
        return UntwiddleNibbles(dst, src, w, h);
    case kPal8:
        // Palette texels are indexes of one byte each, so the size is 1 whatever the pixel format
        // in the type word says.
        return UntwiddleSquare(dst, src, w, h, 1);
    case kRectangle:
        return CopyTexels(dst, src, w, h, bytes);
    case kSmallVq: {
        // The codebook size of a small VQ image follows from its side, so an image that is not
        // square has none and is refused before any decoding.
        const uint32_t codebook = w == h ? SmallVqCodebookBytes(w) : 0;
        if (codebook == 0) return false; // a size without codebook
        return DecodeVq(dst, src, w, h, codebook);
    }
    default:
        return false; // a data format without converter
    }
}

// Converts one level of a mipmapped image. Here k counts levels upward from the smallest, which is
// 0, and lets the converters find the level's place in the stored chain.
bool ConvertMip(uint8_t* dst, TexelSource src, const TextureEntry& e, uint32_t bytes, uint32_t k) {
    const uint8_t data = static_cast<uint8_t>(e.info.type >> 24);
    if ((e.info.pixelFormat >> kPixelCodeShift) == kCodeBump) return false; // no mipmapped bump maps
    switch (data) {
    case kTwiddledMip:
        return UntwiddleMipLevel(dst, src, bytes, k, kMipHeader);
    case kVqMip:
        return DecodeVqMipLevel(dst, src, k, kVqCodebookBytes);
    case kPal4Mip:
        return true; // the levels stay as created
    case kPal8Mip:
        return UntwiddleMipLevel(dst, src, 1, k, kMipHeader);
    case kSmallVqMip: {
        const uint32_t codebook = SmallVqMipCodebookBytes(e.info.width);
        if (codebook == 0) return false; // a size without codebook
        return DecodeVqMipLevel(dst, src, k, codebook);
    }
    case kTwiddledMipAlt:
        return UntwiddleMipLevel(dst, src, bytes, k, kMipHeaderAlt);
    default:
        return false; // a mipmapped data format without converter
    }
}

// Locks device level `level` (w x h texels), converts into it and unlocks, inside the render critical
// section. Converters write packed rows; a device pitch that differs goes through a scratch copy.
bool ConvertLevel(TextureEntry& e, uint32_t level, uint32_t w, uint32_t h, uint32_t bytes, TexelSource src,
                  Converter convert, uint32_t k) {
    CriticalSection& lock = GetProcessCriticalSection();
    lock.Enter();
    TextureLock bits;
    if (!e.info.texture->Lock(level, &bits, nullptr, LockMode::kNone)) {
        // The section is left before Fatal because Fatal does not return, and the shutdown would
        // otherwise run with the lock still held.
        lock.Leave();
        Fatal("texture level could not be locked", e.globalIndex);
    }
    const size_t row = static_cast<size_t>(w) * bytes;
    bool ok;
    // Equal pitches let the converter write straight into the locked level. A 4-texel row of 2
    // bytes each is 8 bytes; if the device spaces rows 256 bytes apart, the packed rows go through
    // scratch and are copied one by one.
    if (bits.pitch == static_cast<int32_t>(row)) {
        ok = convert(static_cast<uint8_t*>(bits.bits), src, e, bytes, k);
    } else {
        std::vector<uint8_t> scratch(row * h);
        ok = convert(scratch.data(), src, e, bytes, k);
        // Refused texels are not copied, so half-converted rows never reach the device through the
        // scratch path.
        for (uint32_t y = 0; ok && y < h; ++y)
            std::memcpy(static_cast<uint8_t*>(bits.bits) + static_cast<size_t>(y) * bits.pitch,
                        scratch.data() + y * row, row);
    }
    e.info.texture->Unlock();
    lock.Leave();
    return ok;
}

// Creates the texture only when the entry has none. The managed pool is the one whose contents
// Direct3D keeps a system-memory copy of.
void CreateDeviceTexture(TextureEntry& e, RenderFormat format) {
    if (e.info.texture == nullptr) {
        auto* texture = new RenderTexture();
        if (!texture->CreateEmpty(TextureKind::kTexture2D, e.info.width, e.info.height, 0, format, 0,
                                  ResourcePool::kManaged, 0)) {
            delete texture;
            Fatal("device texture could not be created", e.globalIndex);
        }
        e.info.texture = texture;
    }
}

bool BuildSingle(TextureEntry& e, const FormatRow& row, TexelSource src) {
    CreateDeviceTexture(e, row.device);
    if (!ConvertLevel(e, 0, e.info.width, e.info.height, row.bytes, src, ConvertSingle, 0)) return false;
    // Only level 0 came from the image; the levels below are made later by GenerateQueuedMipmaps.
    // Queuing after the conversion keeps a refused texture out of the queue.
    if (!g_mipSuppress) g_mipQueue.push_back(e.info.texture);
    return true;
}

// Fills the device levels from the stored chain, so the texture never enters the mipmap queue.
bool BuildMipChain(TextureEntry& e, const FormatRow& row, TexelSource src) {
    const uint32_t w = e.info.width;
    if (w != e.info.height) return false; // the stored levels are squares
    CreateDeviceTexture(e, row.device);
    uint32_t levels = 0;
    if (w <= kMaxMipSide && (w & (w - 1)) == 0) {
        // Counts the halvings down to one texel: a side of 256 gives 9 levels, 256 to 1.
        for (uint32_t s = w; s != 0; s >>= 1)
            ++levels;
    }
    levels = std::min(levels, e.info.texture->GetLevelCount());
    for (uint32_t level = 0; level < levels; ++level) {
        const uint32_t side = std::max(1u, w >> level);
        // Device levels run from largest to smallest and k the other way. With 9 levels at side
        // 256, level 0 is converted with k 8 and the one-texel level 8 with k 0.
        if (!ConvertLevel(e, level, side, side, row.bytes, src, ConvertMip, levels - 1 - level)) return false;
    }
    return true;
}

// Builds the entry's device texture from its description and texels (not when no device exists, for
// a format without device texture, or for an empty description).
void BuildDeviceTexture(TextureEntry* entry, TexelSource src) {
    if (entry == nullptr) Fatal("no texture entry to build", kNoGlobalIndex);
    TextureEntry& e = *entry;
    const uint32_t code = e.info.pixelFormat >> kPixelCodeShift;
    if (code >= std::size(kFormatTable) || kFormatTable[code].device == RenderFormat::kUnknown) return;
    const FormatRow& row = kFormatTable[code];
    // Without a device the entry still gets its description and reference, so lists load and sizes
    // can be queried, but its texture stays null.
    if (GetCurrentRenderDevice() == nullptr) return;
    if (e.info.width == 0 || e.info.height == 0) {
        Refuse(e, "no picture could be read");
        return;
    }
    // A damaged image can claim any size up to 65535 a side; one the device would refuse is not ended
    // on but drawn untextured, like any other unreadable image.
    if (e.info.width > kMaxTextureSide || e.info.height > kMaxTextureSide) {
        Refuse(e, "larger than any console texture");
        return;
    }
    const bool mip = IsMipmapped(static_cast<uint8_t>(e.info.type >> 24));
    const bool ok = mip ? BuildMipChain(e, row, src) : BuildSingle(e, row, src);
    if (!ok) {
        Refuse(e, "texel data shorter than its size needs, not square, or in a form no converter reads");
        // A failed conversion may leave a created but partly filled texture. Freeing it makes the
        // entry draw untextured, and the entry itself stays valid and counted.
        FreeDeviceTexture(e);
        return;
    }
    // Replaces the byte size taken from the image with that of device level 0: 256 x 256 at 2
    // bytes gives 131072. The side limit of 4096 keeps the product within 32 bits.
    e.info.byteSize = e.info.width * e.info.height * row.bytes;
}

// Makes an entry's texture current and then selects its palette bank. An entry whose index is
// already current returns at once, so code that sets the renderer's texture by other means has to
// call ForgetCurrentTexture for the next bind to take effect.
void BindTextureEntry(TextureEntry* e) {
    if (e == nullptr || static_cast<int32_t>(e->globalIndex) == g_currentIndex) return;
    Renderer* r = GetRenderer();
    if (e->info.texture != nullptr) {
        if (r != nullptr) r->SetTexture(e->info.texture);
        g_currentIndex = static_cast<int32_t>(e->globalIndex);
        g_currentEntry = e;
    } else {
        // A texture that could not be built draws untextured rather than with the previous one.
        if (r != nullptr) r->SetTexture(nullptr);
        g_currentIndex = -1;
        g_currentEntry = nullptr;
    }
    SelectPaletteBank(e->paletteBank);
}

// Scales by 255/32 and truncates, so full intensity 31 becomes 247, not 255. The 6-bit green of
// 5-6-5 uses 255/64 and tops out at 251.
uint8_t Channel5(uint32_t v) {
    return static_cast<uint8_t>(static_cast<float>(v & 31) * 7.96875f);
}

// Turns one little-endian palette colour into a word with red in the lowest byte and alpha in the
// highest. In format 0, 0xFC00 has its alpha bit and full red set and gives 0xFF0000F7. Formats
// without a case clear *written, and the caller then keeps the old colour.
uint32_t ConvertColour(const uint8_t* p, int32_t format, bool* written) {
    *written = true;
    const uint32_t c = static_cast<uint32_t>(p[0] | p[1] << 8);
    uint32_t r, g, b, a;
    switch (format) {
    case 0:
        a = (c & 0x8000) != 0 ? 255 : 0;
        r = Channel5(c >> 10);
        g = Channel5(c >> 5);
        b = Channel5(c);
        break;
    case 1:
        a = 255;
        r = Channel5(c >> 11);
        g = static_cast<uint8_t>(static_cast<float>((c >> 5) & 63) * 3.984375f);
        b = Channel5(c);
        break;
    case 2:
        a = ((c >> 12) & 15) * 17;
        r = ((c >> 8) & 15) * 17;
        g = ((c >> 4) & 15) * 17;
        b = (c & 15) * 17;
        break;
    case 6: {
        // Only this format reads bytes 2 and 3; the others must not touch them, since their
        // colours are 2 bytes apart and the last one may end the buffer.
        const uint32_t w = c | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
        a = w >> 24;
        r = (w >> 16) & 255;
        g = (w >> 8) & 255;
        b = w & 255;
        break;
    }
    default:
        *written = false;
        return 0;
    }
    return r | g << 8 | b << 16 | a << 24;
}

// The file layer names every refusal of a file that is there; a missing texture file is said here.
void SayIfMissing(const char* name, const char* extension, const char* what) {
    char path[kPathMax];
    if (name != nullptr) AppendExtension(path, sizeof path, name, extension);
    // The null test comes first because path is filled only for a given name.
    if (name == nullptr || !vyFileTableHasFile(path))
        host::OutputDebugFormat("%s: the %s is missing\n", name != nullptr ? path : "(none)", what);
}

uint8_t* LoadFile(const char* name, const char* extension, size_t* size) {
    char path[kPathMax];
    AppendExtension(path, sizeof path, name, extension);
    return FileLoadWholeSized(path, size);
}

} // namespace

// Table ------------------------------------------------------------------------------------------------

void hxInitTextureTable(TextureEntry* entries, int32_t count) {
    // Wipes every entry without releasing anything, so entries passed in must not own device
    // textures. A null table or a count <= 0 leaves an empty table in which no texture can be
    // created.
    g_table = entries;
    g_tableCount = entries != nullptr && count > 0 ? count : 0;
    for (int32_t i = 0; i < g_tableCount; ++i)
        ClearEntry(g_table[i]);
    g_mipQueue.clear();
    hxSetCurrentTexList(nullptr);
    g_currentIndex = -1;
    g_currentEntry = nullptr;
}

TextureEntry* hxGetTextureTable(int32_t* count) {
    if (count != nullptr) *count = g_tableCount;
    return g_table;
}

// Puts back a table obtained from hxGetTextureTable with its entries and reference counts as they
// are, unlike hxInitTextureTable. The current list and texture are forgotten because they may
// refer to the table being replaced.
void hxRestoreTextureTable(TextureEntry* entries, int32_t count) {
    g_table = entries;
    g_tableCount = entries != nullptr && count > 0 ? count : 0;
    hxSetCurrentTexList(nullptr);
    g_currentIndex = -1;
    g_currentEntry = nullptr;
}

int32_t CountTexturesInUse() {
    // Counts entries, not references: a texture shared by three lists counts once.
    int32_t n = 0;
    for (int32_t i = 0; i < g_tableCount; ++i)
        if (g_table[i].refCount != 0) ++n;
    return n;
}

TextureEntry* hxFindTextureEntry(uint32_t globalIndex) {
    // The whole table is searched for the index before a free entry is considered; taking the
    // first free entry at once could duplicate a texture loaded further on. The caller tells the
    // two results apart by refCount, 0 meaning an entry still to be filled. Null means the table
    // is full.
    for (int32_t i = 0; i < g_tableCount; ++i)
        if (g_table[i].globalIndex == globalIndex) return &g_table[i];
    for (int32_t i = 0; i < g_tableCount; ++i)
        if (g_table[i].refCount == 0) return &g_table[i];
    return nullptr;
}

// Returns an entry with one more reference. When the global index is already loaded, the new image
// is ignored and the existing texture shared. An unreadable or missing image still takes an entry,
// which draws untextured, so null comes back only for a full table.
TextureEntry* hxCreateTextureFromPvr(const uint8_t* image, size_t size, uint32_t defaultIndex) {
    PvrImage pvr;
    const bool readable = ParsePvr(image, size, defaultIndex, &pvr);
    TextureEntry* e = hxFindTextureEntry(pvr.globalIndex);
    if (e == nullptr) {
        host::OutputDebugFormat("texture %08x: the texture table is full\n", pvr.globalIndex);
        return nullptr;
    }
    if (e->refCount == 0) {
        ClearEntry(*e);
        e->globalIndex = pvr.globalIndex;
        e->info.type = static_cast<uint32_t>(pvr.pixelFormat) << 16 | static_cast<uint32_t>(pvr.dataFormat)
                                                                          << 24;
        e->info.pixelFormat = CodeFromType(e->info.type) << kPixelCodeShift;
        e->info.width = pvr.width;
        e->info.height = pvr.height;
        e->info.byteSize = pvr.byteSize;
        if (!readable) Refuse(*e, "the image holds no texture");
        BuildDeviceTexture(e, {pvr.texels, pvr.texelBytes});
    }
    ++e->refCount;
    return e;
}

TextureEntry* hxCreateTextureFromInfo(const TextureInfo* info, uint32_t globalIndex) {
    if (info == nullptr) return nullptr;
    TextureEntry* e = hxFindTextureEntry(globalIndex);
    if (e == nullptr) {
        host::OutputDebugFormat("texture %08x: the texture table is full\n", globalIndex);
        return nullptr;
    }
    if (e->refCount == 0) {
        ClearEntry(*e);
        e->globalIndex = globalIndex;
        e->info = *info;
        // The description is copied whole, and a texture pointer left in it would be taken as
        // already created and later deleted by this entry, so it is cleared first.
        e->info.texture = nullptr;
        e->info.pixelFormat = CodeFromType(info->type) << kPixelCodeShift;
        // Linked descriptions are the program's own data: their byte size bounds the texels when given.
        const size_t bytes = info->byteSize != 0 ? info->byteSize : std::numeric_limits<size_t>::max();
        BuildDeviceTexture(e, {static_cast<const uint8_t*>(info->pixels), bytes});
    }
    ++e->refCount;
    return e;
}

// Lists ------------------------------------------------------------------------------------------------

int32_t hxLoadTexList(TEXLIST* list) {
    if (list == nullptr) return -1;
    if (list->textures == nullptr) return 1;
    for (uint32_t i = 0; i < list->nbTexture; ++i) {
        TEXNAME& t = list->textures[i];
        const bool given = (t.attr & kTexNameGlobalIndex) != 0;
        // On the way in texaddr carries the global index, and at the end of the loop it is
        // overwritten with the entry pointer, so the index has to be read first.
        const uint32_t index =
            given ? static_cast<uint32_t>(reinterpret_cast<uintptr_t>(t.texaddr) & kTexNameIndexMask)
                  : kDefaultFileTextureIndex;
        TextureEntry* e = nullptr;
        // What filename points to depends on the attributes: in memory with a given index it is a
        // TextureInfo, in memory without one a PvrInMemory record, otherwise a file name.
        if ((t.attr & kTexNameInMemory) != 0) {
            if (given) {
                e = hxCreateTextureFromInfo(static_cast<const TextureInfo*>(t.filename), index);
            } else {
                const auto* record = static_cast<const PvrInMemory*>(t.filename);
                e = record != nullptr ? hxCreateTextureFromPvr(record->image, record->size, index)
                                      : hxCreateTextureFromPvr(nullptr, 0, index);
            }
        } else {
            size_t size = 0;
            uint8_t* image = t.filename != nullptr
                                 ? LoadFile(static_cast<const char*>(t.filename), ".pvr", &size)
                                 : nullptr;
            if (image == nullptr) SayIfMissing(static_cast<const char*>(t.filename), ".pvr", "texture file");
            e = hxCreateTextureFromPvr(image, size, index);
            FileFreeWhole(image);
        }
        t.texaddr = e;
    }
    return 1;
}

int32_t hxLoadPvmFile(const char* name, TEXLIST* list) {
    if (name == nullptr || list == nullptr) return -1;
    size_t size = 0;
    uint8_t* image = LoadFile(name, ".pvm", &size);
    if (image == nullptr) {
        SayIfMissing(name, ".pvm", "texture archive");
        return -1;
    }
    const int32_t result = ParsePvmArchive(image, size, list);
    if (result < 0) host::OutputDebugFormat("%s: the texture archive is incomplete or malformed\n", name);
    FileFreeWhole(image);
    return result;
}

int32_t hxLoadPvm(const char* name, TEXLIST* list) {
    return hxLoadPvmFile(name, list);
}

// Creates a texture for each one found in the archive. On entry nbTexture is the room in the list,
// afterwards the archive's count: loading 4 textures into room for 10 leaves 4, so it has to be
// set back before a larger archive is loaded. An incomplete archive returns -1 but keeps the
// textures that were found, and the list must still be released.
int32_t ParsePvmArchive(const uint8_t* image, size_t size, TEXLIST* list) {
    if (image == nullptr || list == nullptr || list->textures == nullptr) return -1;
    PvmLayout layout;
    const PvmStatus status = ParsePvm(image, size, list->nbTexture, &layout);
    if (status == PvmStatus::kTooMany) {
        host::OutputDebugFormat("texture archive of %u textures refused: room for %u\n", layout.count,
                                list->nbTexture);
        return -1;
    }
    if (status == PvmStatus::kNoHeader) return -1;
    list->nbTexture = layout.count;
    for (size_t i = 0; i < layout.textures.size(); ++i) {
        const PvmTexture& t = layout.textures[i];
        // The size passed on is what remains of the archive from this texture's offset, which
        // bounds the parser to the loaded bytes.
        list->textures[i].texaddr = hxCreateTextureFromPvr(image + t.offset, size - t.offset, t.globalIndex);
    }
    return status == PvmStatus::kComplete ? 1 : -1;
}

int32_t hxReleaseTexList(TEXLIST* list) {
    if (list == nullptr) return -1;
    // The list stops being current before its entries go, so that no later bind through the
    // current list reaches released textures.
    if (list == hxGetCurrentTexList()) {
        hxSetCurrentTexList(nullptr);
        ClearCurrentTexture();
    }
    RestoreReplacedTexList(list);
    if (list->textures == nullptr) return 1;
    // texaddr is not cleared here. EntryOf skips fields that do not point into the table, such as
    // an index that was never loaded.
    for (uint32_t i = 0; i < list->nbTexture; ++i)
        if (TextureEntry* e = EntryOf(list->textures[i].texaddr)) DropReference(*e);
    return 1;
}

void ReleaseTextureRefs() {
    // Takes one reference from each entry: an entry held twice survives with a count of 1, and
    // free entries are left alone.
    for (int32_t i = 0; i < g_tableCount; ++i)
        DropReference(g_table[i]);
}

int32_t TexListFirstTextureIndex(const TEXLIST* list) {
    const TextureEntry* e = ListEntry(list, 0);
    return e != nullptr ? static_cast<int32_t>(e->globalIndex) : -1;
}

TextureEntry* GetTexListEntry(const TEXLIST* list, int32_t n) {
    return ListEntry(list, n);
}

int32_t GetTexListTextureInfo(const TEXLIST* list, int32_t n, int32_t* globalIndex, float* width,
                              float* height) {
    const TextureEntry* e = ListEntry(list, n);
    // On 0 the output values are left untouched, so the caller must not read them without checking
    // the result.
    if (e == nullptr) return 0;
    if (globalIndex != nullptr) *globalIndex = static_cast<int32_t>(e->globalIndex);
    if (width != nullptr) *width = static_cast<float>(e->info.width);
    if (height != nullptr) *height = static_cast<float>(e->info.height);
    return 1;
}

uint32_t GetTexListTextureFormatClass(const TEXLIST* list, int32_t n) {
    const TextureEntry* e = ListEntry(list, n);
    // Returns the code still shifted, for example 0x30000000 for an 8-bit palette texture. An
    // entry not loaded gives 0, the same value as a 1555 texture.
    return e != nullptr ? e->info.pixelFormat : 0;
}

// Binding ----------------------------------------------------------------------------------------------

int32_t hxSelectTextureByGlobalIndex(int32_t globalIndex) {
    for (int32_t i = 0; i < g_tableCount; ++i) {
        TextureEntry& e = g_table[i];
        // Searches here rather than through hxFindTextureEntry, which would hand back a free entry
        // on a miss. A miss returns -1 and leaves the binding as it was.
        if (e.refCount > 0 && e.globalIndex == static_cast<uint32_t>(globalIndex)) {
            BindTextureEntry(&e);
            return 1;
        }
    }
    return -1;
}

void hxBindTextureOfList(int32_t n) {
    if (TEXLIST* list = hxGetCurrentTexList()) RenderBindTexture(list, n);
}

void BindTexListEntry(const TEXLIST* list, int32_t n) {
    // An entry that is not loaded leaves the previous texture bound, whereas a loaded entry
    // without device texture unbinds it in BindTextureEntry.
    if (TextureEntry* e = ListEntry(list, n)) BindTextureEntry(e);
}

int32_t hxSetTexturePaletteBank(int32_t n, int32_t bank) {
    // Only notes the bank in the entry; BindTextureEntry selects it when it next binds the
    // texture. The bank is returned even when the list has no such entry.
    if (TextureEntry* e = ListEntry(hxGetCurrentTexList(), n)) e->paletteBank = bank;
    return bank;
}

// Converts new texels into level 0 of a loaded texture, keeping its size and format. Returns -1
// for an index not loaded, an entry without device texture, a mipmapped format or texels the
// converter refuses.
int32_t hxReloadTextureByGlobalIndex(int32_t globalIndex, const void* texels, size_t size) {
    for (int32_t i = 0; i < g_tableCount; ++i) {
        TextureEntry& e = g_table[i];
        if (e.refCount == 0 || e.globalIndex != static_cast<uint32_t>(globalIndex)) continue;
        if (e.info.texture == nullptr) return -1;
        const uint32_t code = e.info.pixelFormat >> kPixelCodeShift;
        const TexelSource src{static_cast<const uint8_t*>(texels), size};
        if (IsMipmapped(static_cast<uint8_t>(e.info.type >> 24))) return -1;
        if (!ConvertLevel(e, 0, e.info.width, e.info.height, kFormatTable[code].bytes, src, ConvertSingle, 0))
            return -1;
        // The lower levels were made from the old texels: build them again at the next frame begin.
        RenderTexture* texture = e.info.texture;
        // The search keeps a texture reloaded several times between two runs of the queue from
        // having its mipmaps generated more than once.
        if (!g_mipSuppress && texture->GetLevelCount() > 1 &&
            std::find(g_mipQueue.begin(), g_mipQueue.end(), texture) == g_mipQueue.end())
            g_mipQueue.push_back(texture);
        return 1;
    }
    return -1;
}

// Clears both the renderer's texture and the record of it, so that the next BindTextureEntry is
// not skipped as a repeat.
void ForgetCurrentTexture() {
    if (Renderer* r = GetRenderer()) r->SetTexture(nullptr);
    g_currentIndex = -1;
    g_currentEntry = nullptr;
}

void UnbindTexture() {
    // The renderer's palette mode is not changed here. SelectPaletteBank never skips on an equal
    // key, so the next bind of a texture sets the mode again.
    g_currentBank = -1;
    ForgetCurrentTexture();
}

int32_t GetCurrentTextureIndex() {
    return g_currentIndex;
}

int32_t GetCurrentPaletteBank() {
    return g_currentBank;
}

void SetMipFilterSuppress(bool on) {
    g_mipSuppress = on;
}

void GenerateQueuedMipmaps() {
    std::vector<RenderTexture*> queued;
    // The swap empties the shared queue before any work is done, so each queued texture is handled
    // once.
    queued.swap(g_mipQueue);
    for (RenderTexture* texture : queued)
        texture->GenerateMipmaps();
}

// Palettes ---------------------------------------------------------------------------------------------

void InitPaletteBanks() {
    g_currentIndex = -1;
    g_currentEntry = nullptr;
    g_currentBank = -1;
    g_banks = FreeBanks();
    std::memset(g_paletteStore, 0, sizeof g_paletteStore);
}

namespace {
constexpr int32_t kPaletteFormat32 = 6;
int32_t g_paletteUploadFormat = kPaletteFormat32;
} // namespace

// Affects later UploadPalette calls only; UploadPaletteBank takes its format as an argument.
void SetPaletteFormat(int32_t format) {
    g_paletteUploadFormat = format;
}

void UploadPalette(int32_t key, int32_t n, const void* colours) {
    UploadPaletteBank(key, n, g_paletteUploadFormat, colours);
}

int32_t SetTexturePaletteBank(int32_t n, int32_t bank) {
    return hxSetTexturePaletteBank(n, bank);
}

// Converts n colours into the store and sends them to the renderer slot of the key's bank. Keys
// step by 16 colours, so key 3 starts at colour 48, and a 256-colour palette there covers 48 to
// 303, sharing the store with keys 4 to 18.
void UploadPaletteBank(int32_t key, int32_t n, int32_t format, const void* colours) {
    if (colours == nullptr || n <= 0) return;
    // The product is formed in 64 bits because a large key times 16 would overflow 32 bits and
    // could slip past the limit.
    if (key < 0 || n > kPaletteColours || static_cast<int64_t>(key) * 16 + n > kPaletteStoreColours) {
        host::OutputDebugFormat("palette bank %d of %d colours refused: outside the colour store\n", key, n);
        return;
    }
    const auto* src = static_cast<const uint8_t*>(colours);
    const size_t stride = format == 6 ? 4 : 2;
    uint32_t* store = &g_paletteStore[key * 16];
    for (int32_t i = 0; i < n; ++i) {
        bool written = false;
        const uint32_t c = ConvertColour(src + static_cast<size_t>(i) * stride, format, &written);
        if (written) store[i] = c;
    }
    PaletteBank* bank = nullptr;
    // An existing bank is looked for first so that a key never holds two slots. A new key claims a
    // free bank and keeps it until InitPaletteBanks; one more distinct key than there are banks
    // ends the program.
    for (PaletteBank& b : g_banks)
        if (b.key == key) {
            bank = &b;
            break;
        }
    if (bank == nullptr) {
        for (PaletteBank& b : g_banks)
            if (b.key == -1) {
                bank = &b;
                bank->key = key;
                break;
            }
    }
    if (bank == nullptr) ShutdownAndExit(kExitTextureFailure, "No free palette bank is left.");
    if (bank->storage == nullptr) bank->storage = store;
    if (Renderer* r = GetRenderer()) r->SetPaletteBank(static_cast<int32_t>(bank->slot), bank->storage, n);
}

void SelectPaletteBank(int32_t key) {
    Renderer* r = GetRenderer();
    // Must be handled before the search, because free banks also carry the key -1 and would match.
    if (key == -1) {
        if (r != nullptr) r->SetPaletteMode(0);
        g_currentBank = -1;
        return;
    }
    // A key that was never uploaded matches no bank, and the renderer and g_currentBank keep their
    // previous palette.
    for (const PaletteBank& b : g_banks) {
        if (b.key != key) continue;
        if (r != nullptr) {
            r->BindPaletteTexture(static_cast<int32_t>(b.slot));
            r->SetPaletteMode(1);
        }
        g_currentBank = key;
        return;
    }
}

uint32_t PaletteStoreColour(int32_t i) {
    // The index counts colours, not banks: the first colour of key 3 is 48. Outside the store the
    // result is 0.
    return i >= 0 && i < kPaletteStoreColours ? g_paletteStore[i] : 0;
}

// The caller provides the colour buffer in record->colors and its size in bufferBytes. The record
// is written only after every check has passed, so on -1 it is unchanged.
int32_t LoadPvpPalette(const char* name, PaletteFile* record) {
    if (name == nullptr || record == nullptr) return -1;
    size_t size = 0;
    uint8_t* image = LoadFile(name, ".pvp", &size);
    PvpPalette pvp;
    if (image == nullptr) {
        SayIfMissing(name, ".pvp", "palette");
        return -1;
    }
    if (!ParsePvp(image, size, &pvp)) {
        host::OutputDebugFormat("%s.pvp: the palette is malformed\n", name);
        FileFreeWhole(image);
        return -1;
    }
    const uint32_t bytes = pvp.colorCount * pvp.entryBytes;
    // The second limit comes from colorBytes being 16 bits wide. A palette of 256 colours at 4
    // bytes takes 1024.
    if (record->colors == nullptr || bytes > record->bufferBytes || bytes > 0xFFFF) {
        host::OutputDebugFormat("%s.pvp: %u colour bytes do not fit the buffer\n", name, bytes);
        FileFreeWhole(image);
        return -1;
    }
    record->colorFormat = pvp.colorFormat;
    record->words[0] = pvp.words[0];
    record->words[1] = pvp.words[1];
    record->colorBytes = static_cast<uint16_t>(bytes);
    std::memcpy(record->colors, pvp.colors, bytes);
    FileFreeWhole(image);
    return 1;
}

// Names -------------------------------------------------------------------------------------------------

void AppendExtension(char* out, size_t outSize, const char* name, const char* extension) {
    if (out == nullptr || outSize == 0) return;
    if (name == nullptr) name = "";
    const size_t n = std::strlen(name);
    const size_t e = std::strlen(extension);
    // The extension is compared without regard to case, so "TITLE.PVR" stays as it is while
    // "title" becomes "title.pvr". The length test keeps the pointer from moving before the start
    // of a short name. A result too long for the buffer is cut off but still terminated.
    if (n >= e && strcasecmp(name + n - e, extension) == 0)
        std::snprintf(out, outSize, "%s", name);
    else
        std::snprintf(out, outSize, "%s%s", name, extension);
}
