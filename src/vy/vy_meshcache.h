// The basic-model buffer cache: for geometry that stays loaded (land tables, arenas, scenery) each
// polygon set of an object tree gets, once, a device vertex buffer holding its vertices already expanded
// into a triangle list or one joined strip, drawn afterwards with a single draw call. Colours are baked at
// preparation time. The records form one list; whatever the game has not released when its loop ends
// is freed by FreeAllMeshsetCaches.
// Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

class VertexBuffer;

struct MeshsetCacheNode;

// A prepared meshset (the meshset's buffer field points at it).
struct MESHSET_BUFFER {
    MESHSET* meshset;
    MeshsetCacheNode* link;
    uint32_t format; // flexible-vertex-format code; 0 until built
    VertexBuffer* buffer;
    uint32_t stride;
    uint32_t primitiveType; // 4 triangle list, 5 triangle strip
    uint32_t primitiveCount;
};

// For the node and its siblings (not hidden, with a model) every meshset is prepared; children are
// walked unless skipped. A meshset already prepared is left alone.
void hxPrepareObjectBuffers(OBJECT* tree);
// The same walk, freeing every prepared meshset.
void hxReleaseObjectBuffers(OBJECT* tree);
// Frees every record still in the list (the game loop's end).
void FreeAllMeshsetCaches();

// One meshset: the record attached and its buffer built (nothing when it already has one).
void PrepareMeshsetBuffer(const MODEL* model, MESHSET* meshset);
void FreeMeshsetCache(MESHSET* meshset);
// Records in the list.
int32_t MeshsetCacheCount();

// Draws a prepared meshset with one draw call; false when the record has no buffer to draw.
bool DrawPreparedMeshset(const MESHSET* meshset);
