/*
 * Appends vertex spans to nine ring buffers and draws them later in the order they were recorded.
 * A lock reserves bytes at the write position and records one draw, the unlock may point that draw
 * at an identical earlier span, and a flush issues the recorded draws and empties the list. The
 * write position and the remembered span outlive a flush; starting the ring over forgets that
 * span. Locks on one stream must be paired with unlocks, because each stream remembers a single
 * locked span.
 */
#include "vy/vy_vertexstream.h"

#include "fenwold/vz_maloc.h"
#include "render/Renderer.h"
#include "render/vertexformat.h"
#include "vy/vy_backend.h"
#include "vy/vy_chunkmodel.h"
#include "vy/vy_direct3d_resource.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr const char* kSourceName = "vy_vertexstream";

struct StreamDesc {
    const char* name;
    uint32_t capacity; // vertices; the ring holds twice as many
    uint32_t stride;
    uint32_t format;
};

// Rows are looked up by StreamIndex, so their order must follow that enum. The stride has to equal
// GetVertexSize of the format: locks place spans by stride, while the buffer is sized and drawn by
// the format.
constexpr StreamDesc kStreamTable[kStreamCount] = {
    {"PolyBuff_QUAD", 8000, 28, 0x144},         {"PolyBuff_CS", 4000, 12, 0x2},
    {"PolyBuff_CS_N", 8000, 24, 0x12},          {"PolyBuff_CS_UVN", 12000, 20, 0x102},
    {"PolyBuff_CS_UVN_N", 24000, 32, 0x112},    {"PolyBuff_CS_D8", 4000, 16, 0x42},
    {"PolyBuff_CS_N_D8", 4000, 28, 0x52},       {"PolyBuff_CS_UVN_D8", 12000, 24, 0x142},
    {"PolyBuff_CS_UVN_N_D8", 12000, 36, 0x152},
};

// The wrapper's cull codes by selector: 0 and 1 none, 2 clockwise, 3 counter-clockwise.
constexpr CullMode kCullBySelector[4] = {CullMode::kNone, CullMode::kNone, CullMode::kClockwise,
                                         CullMode::kCounterClockwise};

VertexStream g_streams[kStreamCount] = {};

// Per stream: the last span written (its bytes in the ring's memory copy, which keeps them until the ring
// starts over) and the span locked now. A span written with the same bytes as the last is drawn from the
// last one's vertices, so that a model drawn again and again draws the same vertices each time (and the
// device may join those draws).
struct LastSpan {
    const uint8_t* bytes = nullptr;
    uint32_t size = 0;
    uint32_t firstVertex = 0;
    // The pointer in bytes is followed only while this is true.
    bool held = false;
    uint8_t* locked = nullptr;
    uint32_t lockedBytes = 0;
    // Where the span after the last one starts, in bytes and in vertices of the stride it was written
    // with, so that the next lock there finds its first vertex without a division.
    uint32_t nextOffset = UINT32_MAX;
    // Four vertices of stride 28 locked at offset 0 leave nextOffset 112 and nextVertex 4. The
    // initial UINT32_MAX matches no real offset, so the first lock divides.
    uint32_t nextVertex = 0;
    uint32_t nextStride = 0;
};
LastSpan g_lastSpans[kStreamCount];

// Entry i of g_lastSpans belongs to entry i of g_streams, so both arrays must keep the same order
// and length.
LastSpan* LastSpanOf(const VertexStream* stream) {
    const ptrdiff_t index = stream - g_streams;
    return index >= 0 && index < kStreamCount ? &g_lastSpans[index] : nullptr;
}
uint8_t* g_scratch = nullptr;
int32_t g_scratchCount = 0;
VertexCacheEntry* g_cache = nullptr;

void CreateAll() {
    for (int32_t i = 0; i < kStreamCount; ++i) {
        const StreamDesc& s = kStreamTable[i];
        VertexStreamCreate(&g_streams[i], s.capacity, s.stride, s.format, s.name);
    }
}

void DestroyAll() {
    for (VertexStream& s : g_streams)
        VertexStreamDestroy(&s);
}

// Strips and lists may be mixed in one flush, since every record carries its own strip flag and
// cull selector.
void Flush(VertexStream* stream, bool statesApplied = false) {
    if (stream == nullptr || stream->drawCount == 0) return;
    RenderDevice_DX9* device = GetRenderDeviceWrapper();
    Renderer* renderer = statesApplied ? nullptr : GetRenderer();
    if (renderer != nullptr) {
        renderer->ApplyDrawStates();
        renderer->SelectProgram(false);
    }
    VertexDeclaration* declaration = GetVertexDeclaration(stream->format);
    for (uint32_t i = 0; i < stream->drawCount; ++i) {
        const StreamDraw& d = stream->draws[i];
        // A selector above 3 falls back to entry 0, which draws without culling.
        SetBackendCullMode(kCullBySelector[d.cullSelector < 4 ? d.cullSelector : 0]);
        const bool strip = d.strip != 0;
        // The inverse of the count made in Lock: 2 primitives are 4 vertices as a strip and 6 as a
        // list.
        const uint32_t vertices = strip ? d.primitiveCount + 2 : d.primitiveCount * 3;
        stream->buffer->SetPrimitiveKind(strip ? PrimitiveKind::kTriangleStrip
                                               : PrimitiveKind::kTriangleList);
        if (device != nullptr && declaration != nullptr)
            device->Draw(declaration, stream->buffer, d.firstVertex, vertices, nullptr, 0, 0);
    }
    // Cleared even when there was no device or declaration, so those spans are dropped and not
    // kept for the next flush.
    stream->drawCount = 0;
}

void* Lock(VertexStream* stream, uint32_t n, uint32_t cullSelector, bool strip) {
    if (stream == nullptr || stream->buffer == nullptr || !stream->buffer->IsValid() || n < 3) return nullptr;
    // Computed in 64 bits so that a huge n fails the size test below: 153391690 vertices of 28
    // bytes would wrap to 24 in 32 bits.
    const uint64_t bytes = uint64_t(n) * stream->stride;
    // A span larger than the whole ring cannot be placed anywhere in it.
    if (bytes > stream->totalBytes) return nullptr;
    LockMode mode = LockMode::kNoOverwrite;
    // A span that would exactly fill the remainder also starts the ring over. After a span as
    // large as the ring, bytesRemaining is 0 and the next lock wraps here.
    if (bytes >= stream->bytesRemaining || stream->drawCount >= stream->drawCapacity) {
        // The discard gives up the ring's contents: spans still waiting for their draw go first.
        Flush(stream);
        stream->bytesRemaining = stream->totalBytes;
        mode = LockMode::kDiscard;
    }
    const uint32_t offset = stream->totalBytes - stream->bytesRemaining;
    void* out = nullptr;
    if (!stream->buffer->Lock(&out, offset, static_cast<uint32_t>(bytes), mode) || out == nullptr)
        return nullptr;
    // The position moves and the draw is recorded only after the lock has succeeded.
    stream->bytesRemaining -= static_cast<uint32_t>(bytes);
    LastSpan* last = LastSpanOf(stream);
    uint32_t firstVertex = 0;
    if (last != nullptr && last->nextOffset == offset && last->nextStride == stream->stride)
        firstVertex = last->nextVertex;
    else
        firstVertex = offset / stream->stride;
    if (last != nullptr) {
        // The discard invalidates the remembered bytes, so the next unlock must not compare
        // against them.
        if (mode == LockMode::kDiscard) last->held = false;
        last->locked = static_cast<uint8_t*>(out);
        last->lockedBytes = static_cast<uint32_t>(bytes);
        last->nextOffset = offset + static_cast<uint32_t>(bytes);
        last->nextVertex = firstVertex + n;
        last->nextStride = stream->stride;
    }
    StreamDraw& d = stream->draws[stream->drawCount++];
    d.firstVertex = firstVertex;
    // A list of 7 vertices records 2 triangles; the seventh still takes up space in the ring but
    // is not drawn.
    d.primitiveCount = strip ? n - 2 : n / 3;
    d.cullSelector = cullSelector;
    d.strip = strip ? 1 : 0;
    return out;
}

} // namespace

// May be called again: the old scratch array and streams are released before new ones are made. If
// the scratch allocation fails, the count stays 0 and the streams are still created.
void InitVertexStreams(int32_t count, VertexCacheEntry* cache) {
    g_cache = cache;
    SysFree(g_scratch);
    g_scratch = nullptr;
    g_scratchCount = 0;
    if (count > 0) {
        g_scratch = static_cast<uint8_t*>(MemCalloc(static_cast<size_t>(count), kScratchVertexBytes));
        if (g_scratch != nullptr) g_scratchCount = count;
    }
    DestroyAll();
    CreateAll();
    ClearCachedListSlots();
}

void ShutdownVertexStreams() {
    ClearCachedListSlots();
    DestroyAll();
    MemFree(g_scratch, kSourceName, __LINE__);
    g_scratch = nullptr;
    g_scratchCount = 0;
    // The cache belongs to the caller, so only the pointer is dropped.
    g_cache = nullptr;
}

// Scratch array and cache pointer stay. Until the streams are recreated they have no buffer, so
// locks return null.
void DestroyVertexStreams() {
    DestroyAll();
}

void RecreateVertexStreams() {
    DestroyAll();
    CreateAll();
    ClearCachedListSlots();
}

// The address stays the same across destroy and recreate; only the record's contents change.
VertexStream* GetVertexStream(int32_t index) {
    return index >= 0 && index < kStreamCount ? &g_streams[index] : nullptr;
}

void VertexStreamCreate(VertexStream* stream, uint32_t capacity, uint32_t stride, uint32_t format,
                        const char* name) {
    if (stream == nullptr) return;
    VertexStreamDestroy(stream);
    if (LastSpan* last = LastSpanOf(stream)) *last = LastSpan{};
    stream->totalBytes = 2 * capacity * stride;
    stream->bytesRemaining = stream->totalBytes;
    stream->stride = stride;
    stream->format = format;
    stream->name = name;
    stream->drawCount = 0;
    stream->drawCapacity = 0;
    stream->draws =
        static_cast<StreamDraw*>(MemCalloc(2 * static_cast<size_t>(capacity), sizeof(StreamDraw)));
    if (stream->draws != nullptr) stream->drawCapacity = 2 * capacity;
    stream->buffer = new VertexBuffer();
    // Without draw records no buffer is created either, so a stream that has a buffer can always
    // record a span.
    if (stream->drawCapacity == 0 ||
        !stream->buffer->Create(PrimitiveKind::kTriangleStrip, nullptr, 2 * capacity, GetVertexSize(format),
                                ResourcePool::kDefault)) {
        delete stream->buffer;
        stream->buffer = nullptr;
    }
}

void VertexStreamDestroy(VertexStream* stream) {
    if (stream == nullptr) return;
    // The remembered pointers lead into the buffer deleted below, so they are reset with it.
    if (LastSpan* last = LastSpanOf(stream)) *last = LastSpan{};
    if (stream->buffer != nullptr) {
        stream->buffer->Unlock();
        delete stream->buffer;
    }
    stream->buffer = nullptr;
    MemFree(stream->draws, kSourceName, __LINE__);
    stream->draws = nullptr;
    stream->drawCapacity = 0;
    stream->drawCount = 0;
}

void* VertexStreamLockStrip(VertexStream* stream, uint32_t n, uint32_t cullSelector) {
    return Lock(stream, n, cullSelector, true);
}

void* VertexStreamLockList(VertexStream* stream, uint32_t n, uint32_t cullSelector) {
    return Lock(stream, n, cullSelector, false);
}

// Must follow its lock before another lock on the stream, since the newest draw record is taken to
// be the locked span's.
void VertexStreamUnlock(VertexStream* stream) {
    if (stream == nullptr || stream->buffer == nullptr) return;
    LastSpan* last = LastSpanOf(stream);
    if (last != nullptr && last->locked != nullptr && stream->drawCount > 0) {
        StreamDraw& d = stream->draws[stream->drawCount - 1];
        if (last->held && last->size == last->lockedBytes &&
            std::memcmp(last->bytes, last->locked, last->lockedBytes) == 0) {
            // Only the start vertex is redirected; cull selector and strip flag stay the new
            // span's own. The duplicate's space in the ring is not given back, and the older span
            // remains the one compared next time.
            d.firstVertex = last->firstVertex;
        } else {
            last->bytes = last->locked;
            last->size = last->lockedBytes;
            last->firstVertex = d.firstVertex;
            last->held = true;
        }
    }
    if (last != nullptr) last->locked = nullptr;
    stream->buffer->Unlock();
}

void VertexStreamFlushStrips(VertexStream* stream) {
    Flush(stream);
}

void VertexStreamFlushLists(VertexStream* stream) {
    Flush(stream);
}

void VertexStreamFlushApplied(VertexStream* stream) {
    Flush(stream, true);
}

uint8_t* ScratchVertices() {
    return g_scratch;
}

int32_t ScratchVertexCount() {
    return g_scratchCount;
}

VertexCacheEntry* GetVertexCache() {
    return g_cache;
}
