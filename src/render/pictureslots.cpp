/*
 * Owns the nine pictures: a load fills only an empty slot, and the release pass undoes slot 3's
 * replacement, unbinds queued quads and then deletes. PictureSlot hands out the slot's own
 * address, so a caller can fill or swap the picture in place.
 */
#include "render/pictureslots.h"

#include "host/debuglog.h"
#include "orv/ORVFileStream.h"
#include "render/quads.h"
#include "render/texreplace.h"
#include "vy/vy_direct3d_texture.h"

namespace {

RenderTexture* g_slots[kPictureSlotCount] = {};

constexpr int32_t kReleaseOrder[kPictureSlotCount] = {0, 2, 3, 1, 4, 5, 6, 7, 8};

void LoadSlotPicture(int32_t slot, const char* path) {
    if (g_slots[slot] != nullptr) return;
    ORVFileStream file;
    if (!file.Load(path) || file.GetData() == nullptr || file.GetSize() == 0) return;
    auto* texture = new RenderTexture();
    // The texture enters the slot only once Create succeeds, so a failed picture leaves the slot
    // null and a later call tries again.
    if (!texture->Create(file.GetData(), TextureKind::kTexture2D, file.GetSize(), RenderFormat::kUnknown, 1,
                         0)) {
        host::OutputDebugFormat("LoadSideBarPictures: %s is not a picture the device can take\n", path);
        delete texture;
        return;
    }
    g_slots[slot] = texture;
}

void DeletePicture(RenderTexture*& texture) {
    texture->Release();
    delete texture;
    texture = nullptr;
}

} // namespace

RenderTexture** PictureSlot(int32_t slot) {
    if (slot < 0 || slot >= kPictureSlotCount) return nullptr;
    return &g_slots[slot];
}

void LoadSideBarPictures() {
    LoadSlotPicture(kPictureSlotSideBarLeft, "system\\XQ\\XQ_Title2.dds");
    LoadSlotPicture(kPictureSlotSideBarRight, "system\\XQ\\XQ_Title0.dds");
}

void ReleasePictureSlots() {
    for (const int32_t slot : kReleaseOrder) {
        // A reference, so RestoreReplacedTexture can change the slot's pointer. The unbinding then
        // sees the texture that is about to be deleted, and the null test below must come after
        // both.
        RenderTexture*& texture = g_slots[slot];
        if (texture == nullptr) continue;
        if (slot != 0) {
            if (slot == kPictureSlotReplaceable) RestoreReplacedTexture(&texture);
            UnbindQueuedQuadTexture(texture);
        }
        if (texture != nullptr) DeletePicture(texture);
    }
}
