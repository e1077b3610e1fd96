// Chunk models: a vertex chunk list decoded on the CPU into the shared vertex cache (world space), then
// a polygon chunk list that sets blending, texture and material state and writes triangle strips of
// cache indices into the vertex streams, drawn at the end of each strip chunk.
//
// The entry points the 3D library calls (RenderChunkModel, CustomModelDraw, CustomTreeDrawBegin/End)
// are declared in render/modeldraw.h. The data is the game's linked content; the interpreters still
// keep to each chunk's own size, skip cache indices past the cache, refuse list slots of 128 and more
// and stop replays nested deeper than kMaxReplayDepth.
// Game thread only.
#pragma once
#include <cstdint>

constexpr int32_t kCachedListSlots = 128;
constexpr int32_t kMaxReplayDepth = 8;

// BackendFlags bits.
constexpr uint32_t kBackendDoubleSided = 0x8;        // the strip chunk being drawn is double-sided
constexpr uint32_t kBackendVertexColours = 0x100;    // the last vertex chunk carried colours
constexpr uint32_t kBackendColourPass = 0x200;       // the constant colour was applied to the cache
constexpr uint32_t kBackendColoursNoNormals = 0x800; // colours without normals: drawn unlit

// The two interpreters (RenderChunkModel runs both around the model matrices).
void DecodeVertexChunks(const int32_t* vlist);
void DrawPolygonChunks(const int16_t* plist);

// The cache and replay chunks' 128 list slots, cleared at start-up and at every device reset.
void ClearCachedListSlots();
// The list remembered in a slot (null when empty or out of range).
const int16_t* CachedListSlot(int32_t slot);

// What the last decoded vertex chunk carried (bits above); 0 after GraphicsInit.
uint32_t GetBackendFlags();
void ResetBackendFlags();

// The raw diffuse word of the last material chunk (0xFFFFFFFF until one is seen).
uint32_t GetChunkDiffuse();

// The cache's high-water mark: the highest index + 1 written since the last reset.
int32_t VertexCacheHighWater();
