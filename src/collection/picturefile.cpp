#include "collection/picturefile.h"

#include "orv/ORVFileStream.h"
#include "render/quads.h"
#include "vy/vy_direct3d_texture.h"

RenderTexture* LoadPictureFile(const char* path) {
    ORVFileStream file;
    if (!file.Load(path) || file.GetSize() == 0) return nullptr;
    auto* texture = new RenderTexture();
    if (!texture->Create(file.GetData(), TextureKind::Texture2D, file.GetSize(), RenderFormat::Unknown, 1,
                         0)) {
        delete texture;
        return nullptr;
    }
    return texture;
}

void ReleasePicture(RenderTexture*& texture) {
    if (texture == nullptr) return;
    UnbindQueuedQuadTexture(texture);
    texture->Release();
    delete texture;
    texture = nullptr;
}
