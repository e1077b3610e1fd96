// The 3D back end's vertex streams: nine rings of vertex memory, one device vertex buffer each with a
// fixed layout. The model writers lock a span, write exactly that many vertices, unlock, and after one
// or more spans flush the stream, which issues one draw per recorded span. Only a wrap to the start of a
// ring discards; everything else appends behind what is still in use. A span whose bytes are those of
// the stream's previous span (while the ring still holds that one) is drawn from the previous span's
// vertices.
//
// The module also keeps the back end's two working arrays: the scratch vertices of the screen-space and
// primitive draws and the pointer to the vertex cache the chunk models decode into.
// Game thread only; nothing here reads the clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

class VertexBuffer;

// One decoded chunk-model vertex: position and normal in world space, the mark word (bit 3: the
// additive constant colour has been applied) and its ARGB colour.
struct VertexCacheEntry {
    VECTOR position;
    VECTOR normal;
    uint32_t mark;
    uint32_t colour;
};
constexpr int32_t kVertexCacheEntries = 32768;
constexpr uint32_t kVertexCacheMarkAdded = 0x8;

// The scratch array: 24576 vertices of at most 36 bytes.
constexpr int32_t kScratchVertexCount = 24576;
constexpr uint32_t kScratchVertexBytes = 36;

// Cull selectors of a recorded span: 1 no culling, 2 clockwise triangles culled, 3 counter-clockwise.
constexpr uint32_t kCullNone = 1;
constexpr uint32_t kCullClockwise = 2;
constexpr uint32_t kCullCounterClockwise = 3;

// One recorded span: first vertex, primitive count, cull selector and whether it is a strip (else a
// triangle list).
struct StreamDraw {
    uint32_t firstVertex;
    uint32_t primitiveCount;
    uint32_t cullSelector;
    uint32_t strip;
};

struct VertexStream {
    VertexBuffer* buffer;
    uint32_t totalBytes;     // 2 x capacity x stride
    uint32_t bytesRemaining; // what lies after the write position
    uint32_t stride;
    uint32_t format; // flexible-vertex-format code of the layout
    StreamDraw* draws;
    uint32_t drawCapacity;
    uint32_t drawCount;
    const char* name;
};

// The streams by index: screen quads, then the chunk and basic-model layouts (position, then normal,
// colour, texture coordinates as the name says).
enum StreamIndex : int32_t {
    kStreamQuad = 0,
    kStreamPosition = 1,
    kStreamNormal = 2,
    kStreamUV = 3,
    kStreamNormalUV = 4,
    kStreamColour = 5,
    kStreamNormalColour = 6,
    kStreamColourUV = 7,
    kStreamNormalColourUV = 8,
    kStreamCount = 9,
};

// Start-up, after GraphicsInit: keeps the cache pointer, allocates `count` scratch vertices, creates the
// nine streams and clears the chunk models' cached list slots.
void InitVertexStreams(int32_t count, VertexCacheEntry* cache);
// Shut-down: clears the slots, destroys the streams, frees the scratch array.
void ShutdownVertexStreams();
// The renderer's lost-device and reset-device handlers: the streams go, then come back empty (the
// cached list slots cleared again).
void DestroyVertexStreams();
void RecreateVertexStreams();

// Stream `index` (0-8), or null for another index.
VertexStream* GetVertexStream(int32_t index);

// Fills the record, creates its buffer of 2 x capacity vertices and 2 x capacity draw records. A null
// stream does nothing; a buffer the device refuses leaves the stream without one (locks then fail).
void VertexStreamCreate(VertexStream* stream, uint32_t capacity, uint32_t stride, uint32_t format,
                        const char* name);
// Deletes the buffer and the draw records; null is ignored.
void VertexStreamDestroy(VertexStream* stream);

// Reserve n vertices (the strip form records n - 2 triangles, the list form n / 3) with a cull selector
// and return where to write them. Null, with nothing recorded, when the stream has no buffer, n is below
// 3, the span is larger than the whole ring or the lock fails. A span that does not fit behind the write
// position starts the ring over; spans recorded before it are drawn first.
void* VertexStreamLockStrip(VertexStream* stream, uint32_t n, uint32_t cullSelector);
void* VertexStreamLockList(VertexStream* stream, uint32_t n, uint32_t cullSelector);
// Unlocks the span written (nothing when none is locked).
void VertexStreamUnlock(VertexStream* stream);
// Draws the recorded spans in order and empties the record; the write position stays.
void VertexStreamFlushStrips(VertexStream* stream);
void VertexStreamFlushLists(VertexStream* stream);
// The same, for a caller that has applied the renderer's draw states and selected its program since the
// last change to either (a model's meshset loop does, once for each material): they are not applied again.
void VertexStreamFlushApplied(VertexStream* stream);

// The scratch vertices (null before InitVertexStreams) and how many they are.
uint8_t* ScratchVertices();
int32_t ScratchVertexCount();

// The chunk models' vertex cache (null before InitVertexStreams).
VertexCacheEntry* GetVertexCache();
