/*
 * Builds one device vertex buffer for each polygon set and keeps a record of it, so that later
 * draws need a single call. PrepareMeshsetBuffer attaches a record to the meshset and a node to a
 * doubly linked list, then Build fills the buffer; the tree walks apply this, or the release, to
 * whole models. The meshset's buffer field marks it as prepared. The list holds plain pointers, so
 * a meshset must be released here before its own memory goes away.
 */
#include "vy/vy_meshcache.h"

#include "fenwold/vz_maloc.h"
#include "render/Renderer.h"
#include "render/vertexformat.h"
#include "vy/vy_basicmodel.h"
#include "vy/vy_direct3d_resource.h"

// A node of the record list: new nodes go in front; the end marker's previous field names the oldest.
struct MeshsetCacheNode {
    MeshsetCacheNode* next;
    MeshsetCacheNode* previous;
    MESHSET* meshset;
};

namespace {

constexpr const char* kSourceName = "vy_meshcache";
constexpr uint32_t kPrimitiveList = 4;
constexpr uint32_t kPrimitiveStrip = 5;

// A permanent node closes the list, so a listed node's next is never null and unlinking needs no
// test for the last one. Its previous field is null exactly when the list is empty.
MeshsetCacheNode g_end = {nullptr, nullptr, nullptr};
MeshsetCacheNode* g_head = &g_end;
int32_t g_count = 0;

MESHSET_BUFFER* AttachMeshsetCache(MESHSET* meshset) {
    auto* node = static_cast<MeshsetCacheNode*>(MemCalloc(1, sizeof(MeshsetCacheNode)));
    auto* record = static_cast<MESHSET_BUFFER*>(MemCalloc(1, sizeof(MESHSET_BUFFER)));
    // If either allocation fails the meshset stays unprepared, so a later call can try again.
    if (node == nullptr || record == nullptr) {
        MemFree(node, kSourceName, __LINE__);
        MemFree(record, kSourceName, __LINE__);
        return nullptr;
    }
    node->meshset = meshset;
    node->next = g_head;
    node->previous = nullptr;
    g_head->previous = node;
    g_head = node;
    ++g_count;
    record->meshset = meshset;
    record->link = node;
    meshset->buffer = record;
    return record;
}

void DetachMeshsetCache(MESHSET* meshset) {
    MESHSET_BUFFER* record = meshset->buffer;
    MeshsetCacheNode* node = record->link;
    if (node != nullptr) {
        // A node with no previous one is the newest, so the head moves on to its successor.
        if (node->previous != nullptr)
            node->previous->next = node->next;
        else
            g_head = node->next;
        node->next->previous = node->previous;
        MemFree(node, kSourceName, __LINE__);
        --g_count;
    }
    MemFree(record, kSourceName, __LINE__);
    meshset->buffer = nullptr;
}

void Build(const MODEL* model, MESHSET* meshset, MESHSET_BUFFER* record) {
    const uint32_t format = MeshsetVertexFormat(model, meshset);
    const uint32_t vertices = MeshsetVertexCount(meshset);
    if (format == 0 || vertices == 0) return; // n-sided polygons keep an empty record
    const bool strip = (meshset->typeMat & kMeshKindMask) == kMeshStrips;
    record->stride = GetVertexSize(format);
    record->primitiveType = strip ? kPrimitiveStrip : kPrimitiveList;
    // A strip of 10 vertices gives 8 triangles and a list of 36 gives 12; DrawPreparedMeshset
    // turns these back into 10 and 36.
    record->primitiveCount = strip ? (vertices >= 2 ? vertices - 2 : 0) : vertices / 3;
    if (record->buffer == nullptr) {
        record->buffer = new VertexBuffer();
        if (!record->buffer->Create(PrimitiveKind::kTriangleStrip, nullptr, vertices, record->stride,
                                    ResourcePool::kDefault)) {
            // The format stays 0, so DrawPreparedMeshset returns false for this record. The record
            // itself stays attached, which keeps PrepareMeshsetBuffer from trying again until it
            // is freed.
            delete record->buffer;
            record->buffer = nullptr;
            return;
        }
    }
    void* out = nullptr;
    if (record->buffer->Lock(&out, 0, 0, LockMode::kNone) && out != nullptr)
        WriteMeshsetVertices(model, meshset, static_cast<uint8_t*>(out), BasicRawDiffuse(),
                             meshset->colors != nullptr);
    record->buffer->Unlock();
    record->format = format;
}

template <typename F> void Walk(OBJECT* node, F&& f) {
    // Siblings are taken by the loop and children by recursion. Hiding a node skips only its own
    // model; its children are still visited.
    for (; hxIsReference(node); node = node->sibling) {
        MODEL* model = node->model;
        if ((node->flags & kObjHidden) == 0 && hxIsReference(model))
            for (uint32_t i = 0; i < model->meshsetCount; ++i)
                f(model, &model->meshsets[i]);
        if ((node->flags & kObjNoChildren) == 0) Walk(node->child, f);
    }
}

} // namespace

void hxPrepareObjectBuffers(OBJECT* tree) {
    Walk(tree, [](MODEL* model, MESHSET* m) { PrepareMeshsetBuffer(model, m); });
}

void hxReleaseObjectBuffers(OBJECT* tree) {
    Walk(tree, [](MODEL*, MESHSET* m) {
        if (m->buffer != nullptr) FreeMeshsetCache(m);
    });
}

void FreeAllMeshsetCaches() {
    // Takes the oldest record each time. Freeing it unlinks its node, which moves g_end.previous
    // on until it is null.
    while (g_end.previous != nullptr)
        FreeMeshsetCache(g_end.previous->meshset);
}

void PrepareMeshsetBuffer(const MODEL* model, MESHSET* meshset) {
    if (model == nullptr || meshset == nullptr || meshset->buffer != nullptr) return;
    MESHSET_BUFFER* record = AttachMeshsetCache(meshset);
    if (record == nullptr) return;
    const uint32_t material = meshset->typeMat & kNoMaterial;
    // This has to come before Build, which hands BasicRawDiffuse() to the vertex writer. With a
    // materialCount of 0 the index is not compared with the count.
    if (material != kNoMaterial && model->materials != nullptr &&
        (model->materialCount == 0 || material < model->materialCount))
        SetBasicRawDiffuse(model->materials[material].diffuse);
    Build(model, meshset, record);
}

void FreeMeshsetCache(MESHSET* meshset) {
    if (meshset == nullptr || meshset->buffer == nullptr) return;
    MESHSET_BUFFER* record = meshset->buffer;
    // The vertex buffer goes first because DetachMeshsetCache frees the record that points at it.
    delete record->buffer;
    record->buffer = nullptr;
    DetachMeshsetCache(meshset);
}

int32_t MeshsetCacheCount() {
    return g_count;
}

bool DrawPreparedMeshset(const MESHSET* meshset) {
    const MESHSET_BUFFER* record = meshset->buffer;
    if (record == nullptr || record->format == 0 || record->buffer == nullptr) return false;
    RenderDevice_DX9* device = GetRenderDeviceWrapper();
    const bool strip = record->primitiveType == kPrimitiveStrip;
    // Build creates each buffer as a strip, so the real kind is set from the record before
    // drawing.
    record->buffer->SetPrimitiveKind(strip ? PrimitiveKind::kTriangleStrip : PrimitiveKind::kTriangleList);
    const uint32_t vertices = strip ? record->primitiveCount + 2 : record->primitiveCount * 3;
    if (device != nullptr)
        device->Draw(GetVertexDeclaration(record->format), record->buffer, 0, vertices, nullptr, 0, 0);
    return true;
}
