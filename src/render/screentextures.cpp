#include "render/screentextures.h"

#include <cstring>
#include <memory>
#include <vector>

#include "render/Renderer.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "vy/vy_direct3d.h"
#include "vy/vy_direct3d_resource.h"
#include "vy/vy_direct3d_texture.h"

namespace {

// A screen's texture archive loaded by its name: the list it fills and how many screens hold it.
constexpr uint32_t kNamedListRoom = 64;
constexpr size_t kNameRoom = 32;
struct NamedList {
    char name[kNameRoom];
    TEXNAME names[kNamedListRoom];
    TEXLIST list;
    int32_t refs;
};
// Owned here; each record stays where it is, since its list points into its own name table.
std::vector<std::unique_ptr<NamedList>> g_named;

NamedList* Find(const char* name) {
    for (const std::unique_ptr<NamedList>& n : g_named)
        if (std::strncmp(n->name, name, kNameRoom) == 0) return n.get();
    return nullptr;
}

} // namespace

void LoadNamedTexList(const char* name) {
    if (name == nullptr || std::strlen(name) >= kNameRoom) return;
    NamedList* n = Find(name);
    if (n == nullptr) {
        g_named.push_back(std::make_unique<NamedList>());
        n = g_named.back().get();
        std::strncpy(n->name, name, kNameRoom - 1);
    }
    if (n->refs++ > 0) return;
    n->list = {n->names, kNamedListRoom};
    if (LoadPvm(name, &n->list) < 0) n->refs = 0; // nothing stays referenced
}

void ReleaseNamedTexList(const char* name) {
    if (name == nullptr) return;
    NamedList* n = Find(name);
    if (n == nullptr || n->refs == 0) return;
    if (--n->refs > 0) return;
    hxReleaseTexList(&n->list);
    for (TEXNAME& t : n->names)
        t.texaddr = nullptr;
}

// The device memory of every texture object the renderer still knows goes; the objects themselves stay
// with their owners, who delete them as they release their lists.
void ReleaseAllTextureObjects() {
    RenderDevice* device = GetCurrentRenderDevice();
    if (device == nullptr || device->Registry() == nullptr) return;
    const std::vector<RenderResource*> textures = device->Registry()->List(ResourceKind_Texture);
    for (RenderResource* r : textures) {
        RenderTexture* texture = static_cast<RenderTexture*>(r);
        if (texture != ScreenshotTexture()) texture->Release();
    }
}
