/*
 * Turns a whole picture file into a heap-allocated texture that the caller owns, and gives such a
 * texture back through the matching release.
 */
#include "collection/picturefile.h"

#include "host/debuglog.h"
#include "orv/ORVFileStream.h"
#include "render/quads.h"
#include "vy/vy_direct3d_texture.h"

RenderTexture* LoadPictureFile(const char* path) {
    ORVFileStream file;
    const bool read = file.Load(path);
    // An empty file can load successfully, so its size is tested as well.
    if (!read || file.GetSize() == 0) {
        // The file layer has named every other refusal.
        if (read || file.Missing())
            host::OutputDebugFormat("LoadPictureFile: %s is %s\n", path, read ? "empty" : "missing");
        return nullptr;
    }
    auto* texture = new RenderTexture();
    if (!texture->Create(file.GetData(), TextureKind::kTexture2D, file.GetSize(), RenderFormat::kUnknown, 1,
                         0)) {
        host::OutputDebugFormat("LoadPictureFile: %s is not a picture the device can take\n", path);
        delete texture;
        return nullptr;
    }
    return texture;
}

void ReleasePicture(RenderTexture*& texture) {
    if (texture == nullptr) return;
    // The quad queue may still refer to this texture, so it is unbound before the object goes
    // away.
    UnbindQueuedQuadTexture(texture);
    texture->Release();
    delete texture;
    texture = nullptr;
}
