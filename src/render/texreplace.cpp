/*
 * Swaps textures for copies that have the key caps of the input device in use drawn into them.
 * ReplaceTexture and ReplaceTextureImage make a record for a texture slot whose key is in the
 * installed table, with one copy for the keyboard, one for the pad and one per configured device.
 * The slot keeps its texture until RefreshReplacedTextures writes in the copy that suits the last
 * used device. Restoring puts the original back and frees the copies; it writes through the stored
 * slot address, so it must happen while the slot still exists. The table has to be installed
 * before textures are replaced.
 */
#include "render/texreplace.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/debuglog.h"
#include "orv/ConfigManager.h"
#include "orv/ControllerManager.h"
#include "orv/KeyCaps.h"
#include "orv/ORVFileStream.h"
#include "render/Renderer.h"
#include "render/quads.h"
#include "render/texture.h"
#include "vy/vy_direct3d_texture.h"

namespace {

constexpr size_t kKeyBytes = 256;
constexpr uint32_t kImageHeaderBytes = 128; // key-cap images are DDS files: texels from byte 128
constexpr int32_t kTexListVariant = 1;
constexpr const char* kReplacementFolder = "system/texture_repalce/";
constexpr const char* kReplacementExtension = ".dds";
constexpr uint32_t kDxtBlockSide = 4;
constexpr uint32_t kDxt1BlockBytes = 8;
constexpr uint32_t kDxtBlockBytes = 16;

// The copy made for one configured device. Records add these in the order of UserPadConfigs, and
// the refresh relies on that order.
struct ReplacementDeviceTexture {
    DeviceGuid guid{};
    RenderTexture* texture = nullptr;
};

// One replaced slot and its textures. The record owns loaded, keyboard, pad and the device copies;
// plain is borrowed and only put back.
struct ReplacedTexture {
    // Longer keys are cut to 255 characters, which IsTextureReplaced allows for in its comparison.
    char key[kKeyBytes] = {};
    int32_t variant = 0;
    // Address of the owner's texture pointer, written on refresh and on restore, so it must stay
    // valid as long as the record does.
    RenderTexture** slot = nullptr;
    RenderTexture* plain = nullptr;
    // The picture from the replacement folder, or null. It serves as the base for the copies and
    // is not put into the slot itself.
    RenderTexture* loaded = nullptr;
    RenderTexture* keyboard = nullptr;
    RenderTexture* pad = nullptr;
    std::vector<ReplacementDeviceTexture> devices;
};

const TextureReplacement* g_table = nullptr;
int32_t g_tableCount = 0;
std::vector<std::unique_ptr<ReplacedTexture>> g_replaced;

// True from the first record until ReleaseAllReplacedTextures. A refresh does not clear it, so it
// only spares the refresh its work while nothing has been replaced.
bool g_dirty = false;
// The refresh's memory: the device and the record changes it applied last. The change count moves on
// every record made or removed, so a restore and a new record between two frames still count as a change.
bool g_applied = false;
DeviceGuid g_lastGuid = {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
                         0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
uint64_t g_changes = 0;
uint64_t g_lastChanges = 0;
// The device whose copies were put last, for the debug log.
DeviceGuid g_shownGuid = g_lastGuid;

bool TableHas(const char* key, int32_t variant) {
    for (int32_t i = 0; i < g_tableCount; ++i) {
        const TextureReplacement& r = g_table[i];
        // The whole key must match here, whereas CompositeInto accepts a table key found anywhere
        // inside the record's key.
        if (r.key != nullptr && r.variant == variant && std::strcmp(r.key, key) == 0) return true;
    }
    return false;
}

ReplacedTexture* RecordOfSlot(RenderTexture** slot) {
    for (const auto& r : g_replaced)
        if (r->slot == slot) return r.get();
    return nullptr;
}

// A copy is about to go: nothing queued or current may keep drawing with it.
void FreeTexture(RenderTexture*& texture) {
    if (texture == nullptr) return;
    UnbindQueuedQuadTexture(texture);
    if (Renderer* r = GetRenderer(); r != nullptr && r->currentTexture == texture) r->SetTexture(nullptr);
    delete texture;
    // Clears the caller's own pointer through the reference, so a second call for the same field
    // does nothing.
    texture = nullptr;
}

// Leaves plain alone, because the record does not own it.
void FreeRecordTextures(ReplacedTexture& r) {
    FreeTexture(r.keyboard);
    FreeTexture(r.pad);
    FreeTexture(r.loaded);
    for (ReplacementDeviceTexture& d : r.devices)
        FreeTexture(d.texture);
    r.devices.clear();
}

bool IsBlockCompressed(RenderFormat f) {
    // Relies on the block formats standing together in the enum, from kDXT1 to kDXT5.
    return f >= RenderFormat::kDXT1 && f <= RenderFormat::kDXT5;
}

// Level 0 of the source into the destination (same size and format), row by row; compressed formats by
// rows of 4 x 4 blocks. False when either lock fails or a row does not fit a pitch.
bool CopyReplacementTexels(RenderTexture* destination, RenderTexture* source) {
    if (destination == nullptr || source == nullptr) return false;
    const RenderFormat format = source->GetFormat();
    if (destination->GetFormat() != format || destination->GetWidth() != source->GetWidth() ||
        destination->GetHeight() != source->GetHeight())
        return false;
    const uint32_t width = source->GetWidth();
    uint32_t rows = source->GetHeight();
    uint32_t rowBytes = width * BytesPerTexel(format);
    if (IsBlockCompressed(format)) {
        // Sizes round up to whole blocks. A 130 x 70 DXT1 texture has 18 rows of 33 blocks, 33 * 8
        // = 264 bytes each; with 16-byte blocks a row is 528 bytes.
        rows = (rows + kDxtBlockSide - 1) / kDxtBlockSide;
        rowBytes = (width + kDxtBlockSide - 1) / kDxtBlockSide *
                   (format == RenderFormat::kDXT1 ? kDxt1BlockBytes : kDxtBlockBytes);
    }
    // Zero means an empty width or a format without a texel size; there is nothing to copy, so no
    // lock is taken.
    if (rowBytes == 0) return false;
    TextureLock from;
    TextureLock to;
    if (!source->Lock(0, &from, nullptr, LockMode::kReadOnly)) return false;
    if (!destination->Lock(0, &to, nullptr, LockMode::kNone)) {
        source->Unlock();
        return false;
    }
    const bool fits = from.bits != nullptr && to.bits != nullptr && from.pitch > 0 && to.pitch > 0 &&
                      static_cast<uint32_t>(from.pitch) >= rowBytes &&
                      static_cast<uint32_t>(to.pitch) >= rowBytes;
    if (fits) {
        // The two locks can have different pitches, so each row is placed by its own pitch and
        // only the used bytes are copied.
        for (uint32_t y = 0; y < rows; ++y)
            std::memcpy(static_cast<uint8_t*>(to.bits) + size_t(y) * size_t(to.pitch),
                        static_cast<const uint8_t*>(from.bits) + size_t(y) * size_t(from.pitch), rowBytes);
    } else {
        host::OutputDebugFormat("texture replacement: level 0 of a %ux%u base does not fit its lock\n", width,
                                source->GetHeight());
    }
    destination->Unlock();
    source->Unlock();
    return fits;
}

// The texels of a locked level 0.
struct Surface {
    // Points into the lock, so it is valid only until the texture is unlocked.
    uint8_t* bits = nullptr;
    uint32_t pitch = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bytesPerTexel = 0;

    // Has no bounds check; DrawRecord tests its rectangles with RectFits before using coordinates
    // here.
    uint8_t* At(uint32_t x, uint32_t y) const { return bits + size_t(y) * pitch + size_t(x) * bytesPerTexel; }
    uint16_t Get16(uint32_t x, uint32_t y) const {
        uint16_t v;
        std::memcpy(&v, At(x, y), 2);
        return v;
    }
    void Put16(uint32_t x, uint32_t y, uint16_t v) const { std::memcpy(At(x, y), &v, 2); }
    uint32_t Get32(uint32_t x, uint32_t y) const {
        uint32_t v;
        std::memcpy(&v, At(x, y), 4);
        return v;
    }
    void Put32(uint32_t x, uint32_t y, uint32_t v) const { std::memcpy(At(x, y), &v, 4); }
};

// A key cap's image: texels blue, green, red, alpha from byte 128, `width` x `height` of them.
struct CapImage {
    const uint8_t* texels = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;

    // As ARGB.
    uint32_t Texel(uint32_t x, uint32_t y) const {
        // Image rows follow each other without padding. The bytes 0x10, 0x20, 0x30, 0xFF become
        // 0xFF302010.
        const uint8_t* p = texels + (size_t(y) * width + x) * 4;
        return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }
};

uint32_t Channel(uint32_t argb, int shift) {
    return (argb >> shift) & 0xFF;
}

// The texel's channel widened to 8 bits, combined with the image's by the image's alpha.
uint32_t BlendChannel(uint32_t texel8, uint32_t image8, uint32_t alpha) {
    // Alpha 255 gives the image's value and alpha 0 leaves the texel's. With texel 100, image 200
    // and alpha 128 the sum is about 150.2, cut to 150. The result stays within 0 to 255, so it
    // fits its field again after the shift down.
    const float a = static_cast<float>(alpha) / 255.0f;
    return static_cast<uint32_t>(static_cast<float>(image8) * a + static_cast<float>(texel8) * (1.0f - a));
}

bool RectFits(const Surface& s, int32_t x, int32_t y, uint32_t width, uint32_t height) {
    // Negative positions are refused before the conversion to unsigned, and the sums are 64-bit so
    // they cannot wrap. In a surface 256 wide, x 240 with width 16 just fits; x 241 does not.
    return x >= 0 && y >= 0 && uint64_t(x) + width <= s.width && uint64_t(y) + height <= s.height;
}

bool Overlap(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t width, int32_t height) {
    // Both rectangles have the same size, and touching edges do not count: with width 16,
    // positions 0 and 16 do not overlap.
    return ax < bx + width && bx < ax + width && ay < by + height && by < ay + height;
}

bool IsImageKind(int32_t kind) {
    switch (kind) {
    case kReplaceImage32:
    case kReplaceImage4444:
    case kReplaceImageRgb4444:
    case kReplaceImage1555:
    case kReplaceBlend1555:
    case kReplaceBlend32:
    case kReplaceBlend4444:
    case kReplaceBlend565:
        return true;
    default:
        return false;
    }
}

// The texel size a kind writes. DrawRecord compares only this size with the surface, so the table
// must also name a kind whose bit layout suits the texture.
uint32_t KindTexelBytes(int32_t kind) {
    switch (kind) {
    case kReplaceImage32:
    case kReplaceFill32:
    case kReplaceBlend32:
        return 4;
    case kReplacePictureOnly:
        return 0;
    default:
        return 2;
    }
}

// One image texel into a destination texel by kind.
void DrawImageTexel(const Surface& s, int32_t kind, uint32_t x, uint32_t y, uint32_t c) {
    const uint32_t a = Channel(c, 24), r = Channel(c, 16), g = Channel(c, 8), b = Channel(c, 0);
    switch (kind) {
    case kReplaceImage32:
        s.Put32(x, y, c);
        break;
    case kReplaceImage4444:
        // Keeps the upper four bits of each channel: 0xFF8040C0 becomes 0xF84C.
        s.Put16(x, y, uint16_t((a >> 4) << 12 | (r >> 4) << 8 | (g >> 4) << 4 | (b >> 4)));
        break;
    case kReplaceImageRgb4444:
        // The texel's own alpha bits stay; only the colour comes from the image.
        s.Put16(x, y, uint16_t((s.Get16(x, y) & 0xF000) | (r >> 4) << 8 | (g >> 4) << 4 | (b >> 4)));
        break;
    case kReplaceImage1555:
        // Alpha becomes one bit, set from 128 upwards, and each colour keeps its upper five bits:
        // 0xFF8040C0 becomes 0xC118.
        s.Put16(x, y, uint16_t((a >= 128 ? 0x8000 : 0) | (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)));
        break;
    case kReplaceBlend1555: {
        const uint32_t t = s.Get16(x, y);
        // Each five-bit channel is widened by a shift of 3, blended and shifted back. At image
        // alpha 0 a full channel goes 31, 248, 31, so texels under clear parts of the picture do
        // not change.
        const uint32_t nr = BlendChannel(((t >> 10) & 31) << 3, r, a) >> 3;
        const uint32_t ng = BlendChannel(((t >> 5) & 31) << 3, g, a) >> 3;
        const uint32_t nb = BlendChannel((t & 31) << 3, b, a) >> 3;
        s.Put16(x, y, uint16_t((t & 0x8000) | nr << 10 | ng << 5 | nb));
        break;
    }
    case kReplaceBlend32: {
        const uint32_t t = s.Get32(x, y);
        const uint32_t nr = BlendChannel(Channel(t, 16), r, a);
        const uint32_t ng = BlendChannel(Channel(t, 8), g, a);
        const uint32_t nb = BlendChannel(Channel(t, 0), b, a);
        // The image's alpha only weighs the colours; the texel's alpha is carried over.
        s.Put32(x, y, (t & 0xFF000000u) | nr << 16 | ng << 8 | nb);
        break;
    }
    case kReplaceBlend4444: {
        const uint32_t t = s.Get16(x, y);
        const uint32_t nr = BlendChannel(((t >> 8) & 15) * 16, r, a) >> 4;
        const uint32_t ng = BlendChannel(((t >> 4) & 15) * 16, g, a) >> 4;
        const uint32_t nb = BlendChannel((t & 15) * 16, b, a) >> 4;
        s.Put16(x, y, uint16_t((t & 0xF000) | nr << 8 | ng << 4 | nb));
        break;
    }
    case kReplaceBlend565: {
        const uint32_t t = s.Get16(x, y);
        const uint32_t nr = BlendChannel(((t >> 11) & 31) << 3, r, a) >> 3;
        // Green has six bits here, hence the shift by 2, and there is no alpha bit to carry over.
        const uint32_t ng = BlendChannel(((t >> 5) & 63) << 2, g, a) >> 2;
        const uint32_t nb = BlendChannel((t & 31) << 3, b, a) >> 3;
        s.Put16(x, y, uint16_t(nr << 11 | ng << 5 | nb));
        break;
    }
    default:
        break;
    }
}

// One table record into a locked copy; records that do not fit draw nothing.
void DrawRecord(const Surface& s, const TextureReplacement& rec, const KeyCapEntry& cap,
                const std::vector<uint8_t>* image) {
    const int32_t kind = rec.kind;
    if (kind == kReplacePictureOnly || KindTexelBytes(kind) != s.bytesPerTexel) return;
    if (IsImageKind(kind)) {
        if (image == nullptr || cap.width <= 0 || cap.height <= 0) return;
        const uint32_t w = uint32_t(cap.width), h = uint32_t(cap.height);
        // The header test comes first because the subtraction is unsigned and would wrap. Dividing
        // instead of multiplying keeps large sizes from overflowing. A 32 x 32 cap needs 128 + 32
        // * 32 * 4 = 4224 bytes.
        if (image->size() < kImageHeaderBytes || (image->size() - kImageHeaderBytes) / 4 / w < h) return;
        if (!RectFits(s, rec.x, rec.y, w, h)) return;
        const CapImage img{image->data() + kImageHeaderBytes, w, h};
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x)
                DrawImageTexel(s, kind, uint32_t(rec.x) + x, uint32_t(rec.y) + y, img.Texel(x, y));
        return;
    }
    // Fills and copies take their size from the table record, whereas pictures take it from the
    // key cap entry.
    if (rec.width <= 0 || rec.height <= 0) return;
    const uint32_t w = uint32_t(rec.width), h = uint32_t(rec.height);
    if (!RectFits(s, rec.x, rec.y, w, h)) return;
    const uint32_t c = rec.colour;
    switch (kind) {
    case kReplaceFill32:
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x)
                s.Put32(uint32_t(rec.x) + x, uint32_t(rec.y) + y, c);
        break;
    case kReplaceFill4444: {
        // Takes the upper four bits of each byte of the ARGB colour: 0x80FF4020 becomes 0x8F42.
        const uint16_t v =
            uint16_t((c >> 28) << 12 | ((c >> 20) & 15) << 8 | ((c >> 12) & 15) << 4 | ((c >> 4) & 15));
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x)
                s.Put16(uint32_t(rec.x) + x, uint32_t(rec.y) + y, v);
        break;
    }
    case kReplaceRectCopy:
    case kReplaceRectCopyAlt:
        // Overlapping rectangles are refused because rows are written from the top down, and a row
        // already written could be the source of a later one. RectFits runs first, so the sums in
        // Overlap stay within the texture's size.
        if (!RectFits(s, rec.sourceX, rec.sourceY, w, h) ||
            Overlap(rec.x, rec.y, rec.sourceX, rec.sourceY, rec.width, rec.height))
            return;
        for (uint32_t y = 0; y < h; ++y)
            std::memmove(s.At(uint32_t(rec.x), uint32_t(rec.y) + y),
                         s.At(uint32_t(rec.sourceX), uint32_t(rec.sourceY) + y), size_t(w) * 2);
        break;
    default:
        break;
    }
}

enum class CapSource { kKeyboard, kPad, kDevice };

// Draws the key caps of every matching table record into one copy: the keyboard's, the pad's, or those
// of the device with `guid`.
void CompositeInto(RenderTexture* texture, const ReplacedTexture& r, CapSource source,
                   const DeviceGuid& guid) {
    if (texture == nullptr) return;
    TextureLock lock;
    if (!texture->Lock(0, &lock, nullptr, LockMode::kNone)) return;
    const Surface s{static_cast<uint8_t*>(lock.bits), lock.pitch > 0 ? uint32_t(lock.pitch) : 0,
                    texture->GetWidth(), texture->GetHeight(), BytesPerTexel(texture->GetFormat())};
    // When the lock does not offer whole rows, the loop below is skipped but the texture is still
    // unlocked.
    const bool usable = s.bits != nullptr && s.bytesPerTexel != 0 && s.pitch >= s.width * s.bytesPerTexel;
    // Records are drawn in table order, so a later one covers an earlier one where they meet. A
    // fill or copy that prepares the ground must stand before its picture.
    for (int32_t i = 0; usable && i < g_tableCount; ++i) {
        const TextureReplacement& rec = g_table[i];
        // A table key matches as part of the record's key. The closing underscore keeps indices
        // apart: a table key ending in _1_ is not found in a record key ending in _12_.
        if (rec.key == nullptr || rec.variant != r.variant || std::strstr(r.key, rec.key) == nullptr)
            continue;
        const KeyCapEntry* cap = FindKeyCapEntry(rec.keyCapId);
        // Fills and copies need an entry too, although they do not use its picture; without one
        // the record draws nothing.
        if (cap == nullptr) continue;
        const std::vector<uint8_t>* image = nullptr;
        if (source == CapSource::kKeyboard) {
            image = &cap->keyboardImage;
        } else if (source == CapSource::kPad) {
            image = &cap->xinputImage;
        } else {
            const int32_t n = cap->FindDeviceImage(guid);
            // A device without a picture for this cap skips the whole record, fills included, so
            // that part of the base stays as it was.
            if (n < 0) continue;
            image = &cap->deviceImages[size_t(n)].image;
        }
        DrawRecord(s, rec, *cap, image->empty() ? nullptr : image);
    }
    texture->Unlock();
}

void CompositeKeyCaps(ReplacedTexture& r) {
    CompositeInto(r.keyboard, r, CapSource::kKeyboard, KeyboardGuid);
    CompositeInto(r.pad, r, CapSource::kPad, XInputProductGuid);
    for (const ReplacementDeviceTexture& d : r.devices)
        CompositeInto(d.texture, r, CapSource::kDevice, d.guid);
    // Only level 0 is composed; the lower levels follow it.
    for (RenderTexture* t : {r.keyboard, r.pad})
        if (t != nullptr && t->GetLevelCount() > 1) t->GenerateMipmaps();
    for (const ReplacementDeviceTexture& d : r.devices)
        if (d.texture != nullptr && d.texture->GetLevelCount() > 1) d.texture->GenerateMipmaps();
}

// A copy of the base's level 0 with its size, format and level count; null when the device refuses.
RenderTexture* CopyOfBase(RenderTexture* base) {
    auto* t = new RenderTexture();
    // The copy gets all its levels here but only level 0 has texels; CompositeKeyCaps generates
    // the others after drawing.
    if (!t->CreateEmpty(TextureKind::kTexture2D, base->GetWidth(), base->GetHeight(), 1, base->GetFormat(),
                        base->GetLevelCount(), ResourcePool::kManaged, 0) ||
        !CopyReplacementTexels(t, base)) {
        delete t;
        return nullptr;
    }
    return t;
}

// A texture from a DDS image in memory; null when the device refuses it.
RenderTexture* FromImage(const void* image, uint32_t size, RenderFormat format) {
    auto* t = new RenderTexture();
    if (!t->Create(image, TextureKind::kTexture2D, size, format, 1, 0)) {
        delete t;
        return nullptr;
    }
    return t;
}

// Allows one record per key and variant and one per slot. A second record on a slot could take the
// first one's copy for plain and put it back after it had been freed.
bool MayReplace(RenderTexture** slot, const char* key, int32_t variant) {
    return slot != nullptr && key != nullptr && TableHas(key, variant) && !IsTextureReplaced(key, variant) &&
           RecordOfSlot(slot) == nullptr;
}

std::unique_ptr<ReplacedTexture> NewRecord(RenderTexture** slot, RenderTexture* plain, const char* key,
                                           int32_t variant) {
    auto r = std::make_unique<ReplacedTexture>();
    std::snprintf(r->key, sizeof r->key, "%s", key);
    r->variant = variant;
    r->slot = slot;
    r->plain = plain;
    return r;
}

void Append(std::unique_ptr<ReplacedTexture> r) {
    // The key caps are drawn once, before the record joins the list. Copies already made do not
    // follow later changes to the table or the key cap images.
    CompositeKeyCaps(*r);
    g_replaced.push_back(std::move(r));
    ++g_changes;
    g_dirty = true;
}

} // namespace

void InstallTextureReplacementTable(const TextureReplacement* records, int32_t count) {
    // The records are not copied, so they must stay in place while textures can still be replaced.
    // A null table or a count of 0 or less leaves no key to match.
    g_table = count > 0 ? records : nullptr;
    g_tableCount = records != nullptr && count > 0 ? count : 0;
}

int32_t ApplyTexListReplacements(TEXLIST* list, const char* name) {
    if (list == nullptr) return 0;
    const int32_t count = static_cast<int32_t>(list->nbTexture);
    if (name == nullptr || list->textures == nullptr) return count;
    for (int32_t i = 0; i < count; ++i) {
        TextureEntry* e = GetTexListEntry(list, i);
        if (e == nullptr || e->info.texture == nullptr) continue;
        char key[kKeyBytes];
        // The key is archive name and entry index, so entry 5 of CON_REGULAR_F has the key
        // CON_REGULAR_F_5_.
        std::snprintf(key, sizeof key, "%s_%d_", name, i);
        ReplaceTexture(&e->info.texture, e->info.texture, key, kTexListVariant);
    }
    // This is the length of the list, not the number of textures replaced.
    return count;
}

void RestoreReplacedTexList(TEXLIST* list) {
    if (list == nullptr || list->textures == nullptr) return;
    // Records hold addresses inside these entries, so this has to run before the entries or their
    // textures go.
    for (int32_t i = 0; i < static_cast<int32_t>(list->nbTexture); ++i) {
        TextureEntry* e = GetTexListEntry(list, i);
        if (e != nullptr && e->info.texture != nullptr) RestoreReplacedTexture(&e->info.texture);
    }
}

bool ReplaceTexture(RenderTexture** slot, RenderTexture* plain, const char* key, int32_t variant) {
    if (plain == nullptr || !MayReplace(slot, key, variant)) return false;
    RenderTexture* loaded = nullptr;
    // For the key CON_REGULAR_F_5_ the picture is system/texture_repalce/CON_REGULAR_F_5_.dds.
    const std::string path = std::string(kReplacementFolder) + key + kReplacementExtension;
    ORVFileStream file;
    const bool read = file.Load(path);
    if (read && file.GetData() != nullptr && file.GetSize() > 0) {
        loaded = FromImage(file.GetData(), file.GetSize(), RenderFormat::kUnknown);
        if (loaded == nullptr)
            host::OutputDebugFormat("texture replacement: %s is not a usable picture\n", path.c_str());
    }
    RenderTexture* base = loaded != nullptr ? loaded : plain;
    // A replacement file that is there but refused has been named once already (by the file layer, or
    // above when it is no picture).
    const bool refusalSaid = read ? loaded == nullptr && file.GetSize() > 0 : !file.Missing();
    // Missing and empty files end up here as "its own texture", and a usable picture is reported
    // with its path.
    if (!refusalSaid)
        host::OutputDebugFormat("texture replacement: %s (variant %d) from %s\n", key, variant,
                                loaded != nullptr ? path.c_str() : "its own texture");
    // The slot is not written here; it keeps its present texture until the next refresh.
    std::unique_ptr<ReplacedTexture> r = NewRecord(slot, plain, key, variant);
    r->loaded = loaded;
    // A copy that cannot be made is stored as null, and the refresh then leaves the slot alone for
    // that device.
    r->keyboard = CopyOfBase(base);
    r->pad = CopyOfBase(base);
    for (const PadConfig& device : UserPadConfigs)
        r->devices.push_back({device.guid, CopyOfBase(base)});
    Append(std::move(r));
    return true;
}

bool ReplaceTextureImage(RenderTexture** slot, const void* image, uint32_t size, const char* key,
                         int32_t variant) {
    if (image == nullptr || size == 0 || !MayReplace(slot, key, variant)) return false;
    // The slot's present texture is remembered to be put back later, even when it is null.
    // MayReplace has already made sure that the slot itself is not.
    std::unique_ptr<ReplacedTexture> r = NewRecord(slot, *slot, key, variant);
    r->keyboard = FromImage(image, size, RenderFormat::kA8R8G8B8);
    r->pad = FromImage(image, size, RenderFormat::kA8R8G8B8);
    for (const PadConfig& device : UserPadConfigs)
        r->devices.push_back({device.guid, FromImage(image, size, RenderFormat::kA8R8G8B8)});
    Append(std::move(r));
    return true;
}

bool IsTextureReplaced(const char* key, int32_t variant) {
    if (key == nullptr) return false;
    // Compares at most 255 characters, as the stored key may have been cut there; a longer key
    // still finds its own record.
    for (const auto& r : g_replaced)
        if (r->variant == variant && std::strncmp(r->key, key, kKeyBytes - 1) == 0) return true;
    return false;
}

int32_t RestoreReplacedTexture(RenderTexture** slot) {
    const auto it =
        std::find_if(g_replaced.begin(), g_replaced.end(),
                     [slot](const std::unique_ptr<ReplacedTexture>& r) { return r->slot == slot; });
    // The search above only compares addresses, so a null slot does no harm before this test.
    if (slot == nullptr || it == g_replaced.end()) return 0;
    ReplacedTexture& r = **it;
    *r.slot = r.plain;
    // The slot has its original texture back by now, so it does not point at a copy while that is
    // deleted.
    FreeRecordTextures(r);
    g_replaced.erase(it);
    ++g_changes;
    return 1;
}

void RefreshReplacedTextures() {
    if (!g_dirty) return;
    const DeviceGuid guid = LastInputDeviceGuid;
    // Nothing to do while both the device and the set of records are as last applied.
    if (guid == g_lastGuid && g_changes == g_lastChanges) return;
    // The state is remembered only after an earlier call has applied something, so until then each
    // call tries again. After the first record, call one puts the copies, call two puts them again
    // and remembers the state, and call three returns early.
    if (g_applied) {
        g_lastGuid = guid;
        g_lastChanges = g_changes;
    }
    bool put = false;
    if (guid == XInputProductGuid) {
        for (const auto& r : g_replaced) {
            // Without a pad copy the slot keeps whatever it shows now.
            if (r->pad == nullptr) continue;
            *r->slot = r->pad;
            put = true;
        }
    } else if (guid == KeyboardGuid) {
        for (const auto& r : g_replaced) {
            if (r->keyboard == nullptr) continue;
            *r->slot = r->keyboard;
            put = true;
        }
    } else {
        // One index serves all records, which holds as long as they were built from the same
        // device order. An unknown device leaves it at 0, so the first configured device's copies
        // are shown.
        size_t device = 0;
        for (const auto& r : g_replaced)
            for (size_t i = 0; i < r->devices.size(); ++i)
                if (r->devices[i].guid == guid) device = i;
        for (const auto& r : g_replaced) {
            if (device < r->devices.size() && r->devices[device].texture != nullptr) {
                *r->slot = r->devices[device].texture;
                put = true;
            }
        }
        // Counts as applied even when no record had a copy for the device, unlike the pad and
        // keyboard branches.
        g_applied = true;
    }
    if (put) g_applied = true;
    // Logs a change of device once, not each time new records cause the copies to be put again.
    if (put && guid != g_shownGuid) {
        g_shownGuid = guid;
        host::OutputDebugFormat("texture replacement: %zu textures show the %s key caps\n", g_replaced.size(),
                                guid == KeyboardGuid        ? "keyboard's"
                                : guid == XInputProductGuid ? "pad's"
                                                            : "device's");
    }
}

void ReleaseAllReplacedTextures() {
    g_dirty = false;
    for (const auto& r : g_replaced) {
        *r->slot = r->plain;
        FreeRecordTextures(*r);
    }
    g_replaced.clear();
    // Moves the count on so that a refresh after new records sees a change, even with the same
    // device in use.
    ++g_changes;
}
