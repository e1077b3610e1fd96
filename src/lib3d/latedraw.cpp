/*
 * Records draws as entries in a per-frame bump arena and replays them from 2048 linked-list
 * buckets. A queueing call takes an entry from LateDrawAllocEntry, which snapshots the shared
 * DrawState and library state into the header, then adds its own data and usually the current
 * matrix, and hands it to LateDrawInsert. FlushLateDraw walks the buckets upward, puts each
 * entry's state back and dispatches on its kind. DrawState::lateState steers both sides: 0 accepts
 * entries, 1 sends items to the immediate path, 2 also asks for a black frame. The order per frame
 * is ResetDrawStateForFrame, the queueing calls, then one FlushLateDraw; entries and copied arrays
 * last until the next reset.
 */
#include "lib3d/latedraw.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "fenwold/debugtext.h"
#include "fenwold/display.h"
#include "fenwold/vz_maloc.h"
#include "gamedraw.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "render/RenderStates.h"

namespace {

// Set by SkipLateDrawFrame: the next flush draws nothing of its queue.
bool g_skipFlush = false;

// Kind data after the header.
struct LateSpriteEntry {
    // The header has to stay the first member in this and the other entry structs: the queue links
    // and walks LateDrawEntry pointers and casts them back to the full type by kind.
    LateDrawEntry header;
    SpriteRecord sprite;
    int32_t spriteFlags;
    float depth;
    MATRIX matrix;
};

// Shared by kinds 4, 5, 6 and 7. The arrays the polygon record points to are arena copies, so the
// caller may reuse its own as soon as the queueing call returns.
struct LatePrimitiveEntry {
    LateDrawEntry header;
    PolygonRecord polygon;
    MATRIX matrix;
    int32_t primitiveFlags;
    int32_t texNumber;
    float depth; // 2D polygons only
};

// Holds no matrix, and the flush sets none for it; the corners, depth and colour are all a
// rectangle needs.
struct LateRectEntry {
    LateDrawEntry header;
    float x1, y1, x2, y2, depth;
    uint32_t argb;
};

// Keeps only the argument pointer, so what it points to must stay valid until the flush.
struct LateCallbackEntry {
    LateDrawEntry header;
    MATRIX matrix;
    LateDrawRoutine routine;
    void* argument;
};

// Next multiple of 32: 0 stays 0, 32 stays 32, 33 becomes 64.
constexpr size_t Round32(size_t n) {
    return (n + 31) & ~static_cast<size_t>(31);
}

// The arena is sized for 0x88000 bytes of entries of these 32-bit record sizes; ours are larger,
// so the arena grows by the largest ratio and the same number of entries of any kind fits.
constexpr size_t kBaseArena = 0x88000;
// Picks the size for the entry kind that grew most. If a kind went from 128 to 192 rounded bytes,
// 0x88000 (557056) becomes 835584, and both hold 4352 entries.
constexpr size_t ScaledArena() {
    const size_t ours[] = {sizeof(LateModelEntry), sizeof(LateSpriteEntry), sizeof(LatePrimitiveEntry),
                           sizeof(LateRectEntry), sizeof(LateCallbackEntry)};
    // Same order as the array above, since the loop pairs the two by index. A new entry kind needs
    // a value in both arrays and a higher loop limit.
    const size_t base[] = {112, 152, 140, 72, 120};
    // Starting from the base size means the arena never shrinks below it, even if every entry were
    // smaller than its base size.
    size_t best = kBaseArena;
    for (size_t i = 0; i < 5; ++i) {
        // Division rounded up, so a fraction of a byte cannot cost the last entry.
        const size_t scaled = (kBaseArena * Round32(ours[i]) + Round32(base[i]) - 1) / Round32(base[i]);
        if (scaled > best) best = scaled;
    }
    return Round32(best);
}
constexpr size_t kArenaSize = ScaledArena();

// Once set up, start <= cursor <= dirty <= end holds between calls. The block pointer is kept
// apart from the aligned start because SysFree needs the address SysMalloc returned. With no block
// all pointers are null, and late_alloca then refuses every request.
struct Arena {
    uint8_t* block = nullptr;
    uint8_t* start = nullptr;
    uint8_t* cursor = nullptr;
    uint8_t* end = nullptr;
    // The end of what entries may have written since the last clear (the furthest the cursor reached):
    // only that much is cleared for the next frame, the rest being zero already.
    uint8_t* dirty = nullptr;
    // Limits the full-arena message to one per clear, however many requests fail.
    bool reported = false;
};
Arena g_arena;

struct Bucket {
    LateDrawEntry* first;
    LateDrawEntry* last;
};
// Bucket 0 is drawn first, 2047 last. The lists own nothing: their entries lie in the arena, so
// the buckets must be emptied whenever the arena is cleared or replaced.
Bucket g_buckets[kLateBuckets];

// The field of view of screen sprites, 2D polygons and rectangles (just under 70 degrees).
constexpr int32_t kOverlayFieldOfView = 12743;

uint8_t* AlignedStart(uint8_t* block) {
    const uintptr_t p = reinterpret_cast<uintptr_t>(block);
    return reinterpret_cast<uint8_t*>((p + 31) & ~static_cast<uintptr_t>(31));
}

// Sort value of the current matrix's translation: a view z of 100 gives -100. Larger values land
// in later buckets and are drawn over smaller ones.
float MatrixDepth() {
    return -hxCurrentMatrix()->m[3][2];
}

// Lifts 2D depths from -2 up to 10000 into the overlay bucket: with no bias, depth -1 becomes
// 12047 and its key 14095, above the limit of 10000. Depths below -2 stay as they are and sort
// among the 3D items; from 10000 up the key is high enough already.
float Adjusted2DDepth(float d) {
    return (d >= -2.0f && d < 10000.0f) ? d + 12048.0f : d;
}

// Clamps before the cast, because converting a float outside the int32 range is undefined. The
// test is written negated so that NaN also takes the low limit. The limits leave room for the 8
// that LateDrawInsert may add.
int32_t TruncateKey(float v) {
    if (!(v > -2.0e9f)) return -2000000000;
    if (v > 2.0e9f) return 2000000000;
    return static_cast<int32_t>(v);
}

// Null when the arena is full. A size of 0 still gives a non-null pointer while the arena exists,
// so empty arrays do not count as failures.
void* ArenaCopy(const void* src, size_t bytes) {
    void* p = late_alloca(bytes);
    if (p != nullptr) std::memcpy(p, src, bytes);
    return p;
}

// Copies the record and its point, colour and texture-coordinate arrays into the arena.
bool CopyPolygon(PolygonRecord* out, const PolygonRecord* src, int32_t vertices, size_t pointBytes) {
    *out = *src;
    // A negative count would turn into a huge size_t below.
    if (vertices < 0) vertices = 0;
    const size_t n = static_cast<size_t>(vertices);
    // Null arrays stay null in the copy. If a later array does not fit, the pieces already taken
    // remain in the arena until the next clear, and the caller draws from its original record
    // instead.
    if (src->points != nullptr) {
        out->points = static_cast<float*>(ArenaCopy(src->points, n * pointBytes));
        if (out->points == nullptr) return false;
    }
    if (src->colors != nullptr) {
        out->colors = static_cast<uint32_t*>(ArenaCopy(src->colors, n * sizeof(uint32_t)));
        if (out->colors == nullptr) return false;
    }
    if (src->uvs != nullptr) {
        out->uvs = static_cast<PolygonUV*>(ArenaCopy(src->uvs, n * sizeof(PolygonUV)));
        if (out->uvs == nullptr) return false;
    }
    return true;
}

using Primitive3D = void (*)(const PolygonRecord*, int32_t, int32_t);

// Kinds 4, 5 and 7: queued with a copy of the record, else drawn at once.
void QueuePrimitive3D(uint8_t kind, const PolygonRecord* polygon, int32_t count, int32_t vertices,
                      int32_t primitiveFlags, int32_t flags, Primitive3D draw) {
    if (DrawsSkipped() || polygon == nullptr) return;
    DrawState& ds = GetDrawState();
    // Negative primitiveFlags, meaning the top bit is set, mark a textured primitive here and in
    // the flush; only those depend on the texture list, so only those are dropped while it is not
    // ready.
    if (primitiveFlags < 0 && TexListNotReady(ds.texList) == 1) return;
    auto* e = reinterpret_cast<LatePrimitiveEntry*>(
        LateDrawAllocEntry(sizeof(LatePrimitiveEntry), kind, static_cast<uint16_t>(count), flags));
    // Both the entry and its arrays must fit. If either fails, nothing has been linked into a
    // bucket and the item falls through to the immediate draw.
    if (e != nullptr && CopyPolygon(&e->polygon, polygon, vertices, 3 * sizeof(float))) {
        // An untextured primitive drops the list that LateDrawAllocEntry recorded, so the flush
        // does not make that list current for it.
        if (primitiveFlags >= 0) e->header.texList = nullptr;
        hxGetMatrix(&e->matrix);
        e->primitiveFlags = primitiveFlags;
        e->texNumber = ds.texNumber;
        LateDrawInsert(MatrixDepth(), &e->header, false);
        return;
    }
    BeginImmediateDraw(flags);
    draw(polygon, count, primitiveFlags);
    EndImmediateDraw();
}

// These three wrappers call the same render functions that FlushLateDraw chooses for kinds 4, 5
// and 7. Keep the two in step, or an item would look different depending on whether it was queued.
void RouteLines(const PolygonRecord* p, int32_t n, int32_t f) {
    RenderLines3D(p, n, f);
}
void RouteFan(const PolygonRecord* p, int32_t n, int32_t f) {
    RenderPolygon3D(p, n, f);
}
void RoutePolygon(const PolygonRecord* p, int32_t n, int32_t f) {
    RenderPolygon3DLate(p, n, f);
}

} // namespace

// Arena and state ----------------------------------------------------------------------------------

size_t LateDrawArenaSize() {
    return kArenaSize;
}

// The frame reset at the end is part of the set-up: it places the cursor, zeroes the new block and
// empties buckets that could still link into the freed one. If the allocation fails, the queue
// keeps working by drawing every item at once.
void ResetLateDrawArena() {
    SysFree(g_arena.block);
    g_arena = Arena{};
    // 31 spare bytes so that the aligned start still leaves the whole size.
    g_arena.block = static_cast<uint8_t*>(SysMalloc(kArenaSize + 31));
    if (g_arena.block != nullptr) {
        g_arena.start = AlignedStart(g_arena.block);
        g_arena.end = g_arena.start + kArenaSize;
        g_arena.dirty = g_arena.end; // a new block holds anything
    }
    ResetDrawPresetDistances();
    ResetDrawStateForFrame();
}

// Moves the cursor up by the rounded size, so returned addresses stay 32-byte aligned. Memory is
// zeroed by ClearLateDrawArena, not here: a block taken again after late_free still holds what was
// written to it before.
void* late_alloca(size_t n) {
    const size_t step = Round32(n);
    if (g_arena.cursor == nullptr || step > static_cast<size_t>(g_arena.end - g_arena.cursor)) {
        if (!g_arena.reported) {
            g_arena.reported = true;
            DebugPrintf("late_alloca() : not enough memory!\n");
        }
        return nullptr;
    }
    void* p = g_arena.cursor;
    g_arena.cursor += step;
    if (g_arena.cursor > g_arena.dirty) g_arena.dirty = g_arena.cursor;
    return p;
}

// Works as a stack, so n must match the latest allocation. Two blocks of 10 bytes take 64 bytes,
// but one late_free(20) returns 32. Anything queued after the block lies above it, and freeing
// then would hand out the memory of live entries. The dirty mark is left alone so that the freed
// bytes are still cleared later.
void late_free(size_t n) {
    if (g_arena.cursor == nullptr) return;
    const size_t step = Round32(n);
    const size_t used = static_cast<size_t>(g_arena.cursor - g_arena.start);
    g_arena.cursor = step > used ? g_arena.start : g_arena.cursor - step;
}

void ClearLateDrawArena() {
    g_arena.cursor = g_arena.start;
    if (g_arena.start != nullptr && g_arena.dirty > g_arena.start)
        std::memset(g_arena.start, 0, static_cast<size_t>(g_arena.dirty - g_arena.start));
    g_arena.dirty = g_arena.start;
    g_arena.reported = false;
}

// Clearing the arena zeroes entries the buckets may still link to; ResetLateDrawState empties
// those buckets in the same call, so nothing may walk them in between.
void ResetDrawStateForFrame() {
    ClearLateDrawArena();
    ResetMaterialColor();
    ResetLateDrawState();
    SetPendingLogicSteps(0);
}

// Setting lateState to 0 is what opens the queue again after a flush, CloseLateDraw or
// BlackOutFrame.
void ResetLateDrawState() {
    ResetDepthCompare();
    SetZWrite(true);
    SetZEnableState(true);
    SelectColorRampByAttr(0);
    ClearLateDrawBuckets();
    ResetSortDistances();
    DrawState& ds = GetDrawState();
    hxSetMaterialColor(&ds.materialColor.a);
    ds.lateState = 0;
}

// The queue stays open, so items queued between this call and the flush are dropped too, while
// items drawn at once still appear. The flush tests this flag before lateState, so it also
// overrides a requested black frame.
void SkipLateDrawFrame() {
    ClearLateDrawBuckets();
    g_skipFlush = true;
}

void ClearLateDrawBuckets() {
    // Every bucket empty (null first and last) at once.
    static_assert(std::is_trivially_copyable_v<Bucket>);
    std::memset(g_buckets, 0, sizeof g_buckets);
}

// From here on new items draw at once, and the flush then covers them with the black rectangle.
void BlackOutFrame() {
    GetDrawState().lateState = 2;
}

// Entries already queued this frame are not drawn either, because the flush returns early on a
// nonzero lateState. Called after BlackOutFrame, this replaces the 2 and no black rectangle is
// painted.
void CloseLateDraw() {
    GetDrawState().lateState = 1;
}

void SetSpriteDepthOffset(float offset) {
    GetDrawState().storedSpriteDepthOffset = offset;
}

// Entries ------------------------------------------------------------------------------------------

LateDrawEntry* LateDrawAllocEntry(size_t size, uint8_t kind, uint16_t attr, int32_t flags) {
    DrawState& ds = GetDrawState();
    // This test sends items to the caller's immediate path. kLateOnTop is not looked at here: it
    // affects only items that end up drawn at once.
    if (ds.lateState != 0 || (flags & kLateNow) != 0) return nullptr;
    auto* e = static_cast<LateDrawEntry*>(late_alloca(size));
    if (e == nullptr) return nullptr;
    uint32_t k = kind;
    if ((flags & kLateWritesDepth) != 0) k |= kLateKindDepthWrite;
    if (FogApplied != 0) k |= kLateKindFog;
    // Bit 15 carries the plain flag, so counts and animation indices must lie in 0 to 32767; the
    // flush reads the lower 15 bits back.
    e->attr = static_cast<uint16_t>(attr | ((flags & kLatePlain) != 0 ? 0x8000 : 0));
    e->texList = ds.texList;
    e->blend = ds.blend;
    // State is taken at queueing time because the game goes on changing it before the flush; the
    // flush sets these values again for each entry.
    e->controlFlags = hxGetControlFlags();
    e->andMask = hxGetMaterialAndMask();
    e->orMask = hxGetMaterialOrMask();
    const ARGBColor& c = (flags & kLateTint) != 0 ? ds.tintColor : ds.materialColor;
    e->color[0] = c.a;
    e->color[1] = c.r;
    e->color[2] = c.g;
    e->color[3] = c.b;
    // Two bits are left for the ramp, so 0 to 3 survive the byte. Kind 1 with depth writing, fog
    // and ramp 2 packs to 0xB1, from which the flush gets back kind 1 and ramp 2.
    k |= static_cast<uint32_t>(GetSelectedColorRamp()) * 64u;
    e->kind = static_cast<uint8_t>(k & 0xFF);
    e->next = nullptr;
    return e;
}

// Chooses a bucket from the truncated depth, then keeps that bucket's list ascending by depth. The
// entry must come from the arena and must not be in a bucket already, since its next link is
// overwritten.
void LateDrawInsert(float x, LateDrawEntry* entry, bool overlay) {
    const float bias = GetDrawState().sortBias;
    entry->depth = x;
    int32_t key = TruncateKey(x + 2048.0f + bias);
    // Entries that do not write depth go 8 buckets later, after depth-writing ones at the same
    // place: with no bias, x = -100 gives bucket 1948 with depth writing and 1956 without.
    if ((entry->kind & kLateKindDepthWrite) == 0) key += 8;
    int32_t bucket;
    // Everything nearer than the bucket range shares 2046 and is ordered by its float depth alone.
    // Items queued with overlay false stay there however large their key, so 3D items cannot enter
    // the overlay bucket.
    if (key > 2046) {
        entry->depth = x + bias;
        bucket = (overlay && key >= 10000) ? kLateOverlayBucket : 2046;
    } else if (key < 5) {
        entry->depth = x + bias;
        // Keys 5 to 2046 have a bucket of their own; below that each bucket spans 10000 units, and
        // bucket 0 takes the rest. With no bias, a depth-writing entry at x = -15000 has key
        // -12952 and goes to bucket 3.
        if (key > -7952)
            bucket = 4;
        else if (key > -17952)
            bucket = 3;
        else if (key > -27952)
            bucket = 2;
        else if (key > -37952)
            bucket = 1;
        else
            bucket = 0;
    } else {
        bucket = key;
    }
    Bucket& b = g_buckets[bucket];
    entry->next = nullptr;
    if (b.first == nullptr) {
        b.first = b.last = entry;
        return;
    }
    // Entries keep their order of arrival among equal depths, so one as deep as the last or deeper goes
    // at the end; most arrive so, and the walk below would cross the whole bucket to find it.
    if (b.last->depth <= entry->depth) {
        b.last->next = entry;
        b.last = entry;
        return;
    }
    // Walks by the address of the link, so inserting before the first entry needs no special case.
    // Equal depths are passed over, which puts the newcomer behind them.
    LateDrawEntry** link = &b.first;
    while (*link != nullptr && !((*link)->depth > entry->depth))
        link = &(*link)->next;
    entry->next = *link;
    *link = entry;
    // With ordinary depths the walk stops at the last entry or earlier. A NaN depth fails both
    // comparisons and can run to the end, and then the tail pointer must follow.
    if (entry->next == nullptr) b.last = entry;
}

// Scans the lists by address without changing them. A normal flush leaves the lists in place, so
// entries are still found until the next reset.
int32_t LateDrawFindBucket(const LateDrawEntry* entry) {
    for (int32_t b = 0; b < kLateBuckets; ++b) {
        for (const LateDrawEntry* e = g_buckets[b].first; e != nullptr; e = e->next)
            if (e == entry) return b;
    }
    return -1;
}

// With kLateWritesDepth alone no depth state is touched, so the defaults must be in force on
// entry. kLateOnTop comes second so that it overrides the first block. Pair each call with
// EndImmediateDraw.
void BeginImmediateDraw(int32_t flags) {
    if ((flags & kLateWritesDepth) == 0) {
        SetDepthCompare(3);
        SetZWrite(false);
    }
    if ((flags & kLateOnTop) != 0) {
        SetDepthCompare(7);
        SetZWrite(false);
    }
    DrawState& ds = GetDrawState();
    hxSetMaterialColor((flags & kLateTint) != 0 ? &ds.tintColor.a : &ds.materialColor.a);
}

// Returns the depth to draw with: 0 becomes -1, -50 stays -50. A depth of 12000 turns on compare
// always and is also drawn at -1.
float BeginImmediate2D(int32_t flags, float depth) {
    if (depth >= 10000.0f || (flags & kLateOnTop) != 0) {
        SetDepthCompare(7);
        SetZWrite(false);
    } else {
        SetDepthCompare(3);
        SetZWrite((flags & kLateWritesDepth) != 0);
    }
    DrawState& ds = GetDrawState();
    hxSetMaterialColor((flags & kLateTint) != 0 ? &ds.tintColor.a : &ds.materialColor.a);
    return depth > -1.0f ? -1.0f : depth;
}

// Sets the defaults rather than the state found by the Begin call, so depth settings a caller made
// beforehand do not survive an immediate draw.
void EndImmediateDraw() {
    ResetDepthCompare();
    SetZWrite(true);
    ResetMaterialColor();
}

// Queueing ---------------------------------------------------------------------------------------------

void LateDrawModelEntry(MODEL* model, int32_t flags) {
    if (DrawsSkipped() || !hxIsReference(model)) return;
    const float x = MatrixDepth();
    auto* e =
        reinterpret_cast<LateModelEntry*>(LateDrawAllocEntry(sizeof(LateModelEntry), kLateModel, 0, flags));
    // With kLateWritesDepth a model is queued only if it is nearer than sortDistance[0]: for a
    // limit of -1000, x = -500 is queued and x = -3000 is drawn now. An entry taken but not used
    // stays unlinked in the arena until the next clear.
    if (e != nullptr && (GetDrawState().sortDistance[0] < x || (flags & kLateWritesDepth) == 0)) {
        e->model = model;
        hxGetMatrix(&e->matrix);
        LateDrawInsert(x, &e->header, false);
        return;
    }
    BeginImmediateDraw(flags);
    DrawModel(model);
    EndImmediateDraw();
}

void LateDrawSprite(const SpriteRecord* sprite, int32_t anim, float depth, int32_t spriteFlags,
                    int32_t flags) {
    if (DrawsSkipped() || !hxIsReference(sprite) || TexListNotReady(sprite->texList) == 1) return;
    auto* e = reinterpret_cast<LateSpriteEntry*>(
        LateDrawAllocEntry(sizeof(LateSpriteEntry), kLateSprite2D, static_cast<uint16_t>(anim), flags));
    if (e != nullptr) {
        // The record is copied by value, but its texture list is kept as a pointer; the flush
        // checks that list again before drawing.
        e->sprite = *sprite;
        e->spriteFlags = spriteFlags;
        e->depth = depth;
        hxGetMatrix(&e->matrix);
        LateDrawInsert(Adjusted2DDepth(depth), &e->header, true);
        return;
    }
    const float d = BeginImmediate2D(flags, depth);
    RenderSprite2D(sprite, anim, d, spriteFlags);
    EndImmediateDraw();
}

void LateDrawSprite3D(const SpriteRecord* sprite, int32_t anim, int32_t spriteFlags, int32_t flags) {
    if (DrawsSkipped() || !hxIsReference(sprite) || TexListNotReady(sprite->texList) == 1) return;
    auto* e = reinterpret_cast<LateSpriteEntry*>(
        LateDrawAllocEntry(sizeof(LateSpriteEntry), kLateSprite3D, static_cast<uint16_t>(anim), flags));
    if (e != nullptr) {
        e->sprite = *sprite;
        e->spriteFlags = spriteFlags;
        hxGetMatrix(&e->matrix);
        // Sorts by the sprite's own position under the current matrix, not by the matrix origin,
        // so several sprites drawn with one matrix still order correctly. A positive
        // spriteDepthOffset makes the sprite draw later.
        VECTOR v;
        hxTransformPoint(nullptr, &sprite->pos, &v);
        LateDrawInsert(-v.z + GetDrawState().spriteDepthOffset, &e->header, false);
        return;
    }
    BeginImmediateDraw(flags);
    RenderSprite3D(sprite, anim, spriteFlags);
    EndImmediateDraw();
}

// Each line has two end points, so 3 lines copy 6 vertices.
void LateDrawLines(const PolygonRecord* polygon, int32_t lines, int32_t primitiveFlags, int32_t flags) {
    QueuePrimitive3D(kLateLines, polygon, lines, 2 * lines, primitiveFlags, flags, RouteLines);
}

// n counts triangles: a fan or strip of 4 has 6 vertices, and that many are copied.
void LateDrawFanOrStrip(const PolygonRecord* polygon, int32_t n, int32_t primitiveFlags, int32_t flags) {
    QueuePrimitive3D(kLateFanOrStrip, polygon, n, n + 2, primitiveFlags, flags, RouteFan);
}

// Here n is the vertex count itself.
void LateDrawPolygon(const PolygonRecord* polygon, int32_t n, int32_t primitiveFlags, int32_t flags) {
    QueuePrimitive3D(kLatePolygon, polygon, n, n, primitiveFlags, flags, RoutePolygon);
}

void LateDrawPolygon2D(const PolygonRecord* polygon, int32_t n, float depth, int32_t primitiveFlags,
                       int32_t flags) {
    if (DrawsSkipped() || polygon == nullptr) return;
    DrawState& ds = GetDrawState();
    if (primitiveFlags < 0 && TexListNotReady(ds.texList) == 1) return;
    auto* e = reinterpret_cast<LatePrimitiveEntry*>(
        LateDrawAllocEntry(sizeof(LatePrimitiveEntry), kLatePolygon2D, static_cast<uint16_t>(n), flags));
    // 2D points are two floats each, against three in QueuePrimitive3D; the wrong size would copy
    // too little or read past the caller's array.
    if (e != nullptr && CopyPolygon(&e->polygon, polygon, n, 2 * sizeof(float))) {
        if (primitiveFlags >= 0) e->header.texList = nullptr;
        hxGetMatrix(&e->matrix);
        e->primitiveFlags = primitiveFlags;
        e->texNumber = ds.texNumber;
        e->depth = depth;
        LateDrawInsert(Adjusted2DDepth(depth), &e->header, true);
        return;
    }
    const float d = BeginImmediate2D(flags, depth);
    hxDrawTexturedPolygon2D(polygon, n, d, primitiveFlags);
    EndImmediateDraw();
}

void LateDrawRect2D(float x1, float y1, float x2, float y2, float depth, uint32_t argb, int32_t flags) {
    if (DrawsSkipped()) return;
    auto* e =
        reinterpret_cast<LateRectEntry*>(LateDrawAllocEntry(sizeof(LateRectEntry), kLateRect, 0, flags));
    if (e != nullptr) {
        e->x1 = x1;
        e->y1 = y1;
        e->x2 = x2;
        e->y2 = y2;
        e->depth = depth;
        e->argb = argb;
        LateDrawInsert(Adjusted2DDepth(depth), &e->header, true);
        return;
    }
    const float d = BeginImmediate2D(flags, depth);
    DrawRect2D(x1, y1, x2, y2, d, argb);
    EndImmediateDraw();
}

// The routine runs either inside this call or later during the flush, so it must not rely on when
// it is called. The depth skips Adjusted2DDepth: with no bias, -1 sorts into bucket 2046 with the
// nearest 3D items, and only keys from 10000 up reach the overlay.
void LateDrawCallback(LateDrawRoutine routine, void* argument, float depth, int32_t flags) {
    if (DrawsSkipped() || !hxIsReference(reinterpret_cast<const void*>(routine))) return;
    auto* e = reinterpret_cast<LateCallbackEntry*>(
        LateDrawAllocEntry(sizeof(LateCallbackEntry), kLateCallback, 0, flags));
    if (e != nullptr) {
        hxGetMatrix(&e->matrix);
        e->routine = routine;
        e->argument = argument;
        LateDrawInsert(depth == -100000.0f ? MatrixDepth() : depth, &e->header, true);
        return;
    }
    BeginImmediateDraw(flags);
    routine(argument);
    EndImmediateDraw();
}

void DrawSprite3D(const SpriteRecord* sprite, int32_t anim, int32_t spriteFlags) {
    LateDrawSprite3D(sprite, anim, spriteFlags, (spriteFlags & 0x20) != 0 ? kLatePlain : kLateWritesDepth);
}

void LateDrawSprite3DOffset(const SpriteRecord* sprite, int32_t anim, int32_t spriteFlags) {
    DrawState& ds = GetDrawState();
    // LateDrawSprite3D adds spriteDepthOffset for every sprite, so it must be back at 0 after this
    // call or later sprites would shift as well.
    ds.spriteDepthOffset = ds.storedSpriteDepthOffset;
    LateDrawSprite3D(sprite, anim, spriteFlags, 0);
    ds.spriteDepthOffset = 0.0f;
}

// Flush --------------------------------------------------------------------------------------------------

void FlushLateDraw() {
    // The state saved here is put back after the loop, because each entry overwrites it.
    DrawState& ds = GetDrawState();
    const uint32_t savedFlags = hxGetControlFlags();
    const uint32_t savedAnd = hxGetMaterialAndMask();
    const uint32_t savedOr = hxGetMaterialOrMask();
    const int32_t savedRamp = GetSelectedColorRamp();
    const bool fogAtStart = FogApplied != 0;
    const int32_t g = ds.fieldOfView;
    ResetMaterialColor();

    if (g_skipFlush) {
        // The queue may name textures released since: nothing of it is drawn.
        g_skipFlush = false;
        ClearLateDrawBuckets();
        ds.lateState = 1;
        return;
    }
    // A second flush without a frame reset also ends here, since the first one set lateState to 1;
    // the entries are still linked but are not drawn twice.
    if (DrawsSkipped() || ds.lateState != 0) {
        if (ds.lateState == 2) {
            SetDepthCompare(7);
            DrawRect2D(0.0f, 0.0f, 640.0f * RenderScreenScaleX(), 480.0f * RenderScreenScaleY(), -1.0f,
                       0xFF000000u);
            ResetDepthCompare();
        }
        ds.lateState = 1;
        return;
    }

    // Closed before the walk starts: a callback that calls a queueing function then draws at once
    // instead of changing the lists being walked.
    ds.lateState = 1;
    if (GetSelectedColorRamp() != 0) SelectColorRamp(0);
    MATRIX saved;
    hxGetMatrix(&saved);
    int32_t applied = g;
    bool fogOn = true;
    // Recomputes the projection only when the angle changes, so neighbouring entries of the same
    // sort share one set-up. The variable applied must mirror the last value set, as the restore
    // at the end relies on it.
    auto fieldOfView = [&applied](int32_t v) {
        if (applied != v) {
            hxCalcProjectionScale(v);
            applied = v;
        }
    };

    for (int32_t bucket = 0; bucket < kLateBuckets; ++bucket) {
        for (LateDrawEntry* e = g_buckets[bucket].first; e != nullptr; e = e->next) {
            uint32_t orMask = e->orMask | 0x800000u;
            hxSetControlFlags(e->controlFlags);
            hxSetMaterialAttrMask(e->andMask, orMask);

            // An entry gets fog only if fog was applied when it was queued and it is not plain.
            // fogOn tracks the current choice, so the calls happen only on a change.
            const bool wantFog = (e->kind & kLateKindFog) != 0 && (e->attr & 0x8000) == 0;
            if (wantFog && !fogOn) {
                RestoreFog();
                fogOn = true;
            } else if (!wantFog && fogOn) {
                SuspendFog();
                fogOn = false;
            }

            int32_t ramp = e->kind >> 6;
            // Plain entries override the ramp stored in their kind byte and set the mask a second
            // time with the extra bits.
            if ((e->attr & 0x8000) != 0) {
                orMask |= 0x2080000u;
                hxSetMaterialAttrMask(e->andMask, orMask);
                ramp = 0;
            }
            if (ramp != GetSelectedColorRamp()) SelectColorRamp(ramp);

            const int32_t count = e->attr & 0x7FFF;
            ds.texList = e->texList;
            const bool listReady = e->texList != nullptr && TexListNotReady(e->texList) == 0;
            if (listReady) hxSetCurrentTexList(e->texList);

            if (bucket == kLateOverlayBucket) {
                SetDepthCompare(7);
                SetZWrite(false);
            } else {
                SetDepthCompare(3);
                SetZWrite((e->kind & kLateKindDepthWrite) != 0);
            }

            hxSetMaterialColor(e->color);
            // One byte holds two factors: 0x54 gives 4 to factor 0 and 5 to factor 1.
            RenderSetBlendFactor(0, e->blend & 0xF);
            RenderSetBlendFactor(1, e->blend >> 4);

            switch (e->kind & kLateKindMask) {
            case kLateModel: {
                auto* m = reinterpret_cast<LateModelEntry*>(e);
                // Models need a ready list: one queued with no current texture list, or whose list
                // is no longer ready, is left out.
                if (!listReady) break;
                fieldOfView(g);
                hxSetMatrix(nullptr, &m->matrix);
                hxDrawModelDirect(m->model);
                break;
            }
            case kLateSprite2D: {
                auto* s = reinterpret_cast<LateSpriteEntry*>(e);
                // Sprites test the list in their own record, not the one in the header. It was
                // ready at queueing time but may have changed since.
                if (TexListNotReady(s->sprite.texList) == 1) break;
                fieldOfView(kOverlayFieldOfView);
                hxSetMatrix(nullptr, &s->matrix);
                RenderSprite2D(&s->sprite, count, s->depth > -1.0f ? -1.0f : s->depth, s->spriteFlags);
                break;
            }
            case kLateSprite3D: {
                auto* s = reinterpret_cast<LateSpriteEntry*>(e);
                if (TexListNotReady(s->sprite.texList) == 1) break;
                fieldOfView(g);
                hxSetMatrix(nullptr, &s->matrix);
                RenderSprite3D(&s->sprite, count, s->spriteFlags);
                break;
            }
            case kLateLines:
            case kLateFanOrStrip:
            case kLatePolygon: {
                auto* p = reinterpret_cast<LatePrimitiveEntry*>(e);
                fieldOfView(g);
                if (p->primitiveFlags < 0 && e->texList != nullptr) hxSelectTexture(p->texNumber);
                hxSetMatrix(nullptr, &p->matrix);
                const uint8_t kind = e->kind & kLateKindMask;
                if (kind == kLateLines)
                    RenderLines3D(&p->polygon, count, p->primitiveFlags);
                else if (kind == kLateFanOrStrip)
                    RenderPolygon3D(&p->polygon, count, p->primitiveFlags);
                else
                    RenderPolygon3DLate(&p->polygon, count, p->primitiveFlags);
                break;
            }
            case kLatePolygon2D: {
                auto* p = reinterpret_cast<LatePrimitiveEntry*>(e);
                if (p->primitiveFlags < 0 && e->texList != nullptr) hxSelectTexture(p->texNumber);
                fieldOfView(kOverlayFieldOfView);
                hxSetMatrix(nullptr, &p->matrix);
                hxDrawTexturedPolygon2D(&p->polygon, count, p->depth > -1.0f ? -1.0f : p->depth,
                                        p->primitiveFlags);
                break;
            }
            case kLateRect: {
                auto* r = reinterpret_cast<LateRectEntry*>(e);
                if (e->texList != nullptr && !listReady) break;
                fieldOfView(kOverlayFieldOfView);
                DrawRect2D(r->x1, r->y1, r->x2, r->y2, r->depth, r->argb);
                break;
            }
            case kLateCallback: {
                auto* c = reinterpret_cast<LateCallbackEntry*>(e);
                if (c->routine == nullptr) break;
                hxSetMatrix(nullptr, &c->matrix);
                fieldOfView(g);
                // Replaces the depth state chosen above, so a callback starts with these settings
                // whatever its bucket or flags.
                SetDepthCompare(1);
                SetZWrite(true);
                c->routine(c->argument);
                break;
            }
            default:
                break;
            }
        }
    }

    // Undoes what the entries and callbacks changed, starting with the matrix. Any further state
    // an entry sets in the loop needs its restore here as well.
    hxSetMatrix(nullptr, &saved);
    ds.texList = nullptr;
    SetMaterialColor(&ds.materialColor.a);
    SelectColorRamp(savedRamp);
    SetDepthCompare(1);
    SetZWrite(true);
    hxSetControlFlags(savedFlags);
    hxSetMaterialAttrMask(savedAnd, savedOr);
    if (applied != g) hxCalcProjectionScale(g);
    // Brings fog back to how the flush found it: restored if an entry suspended it, suspended if
    // it was off before and the loop ended with it on.
    if (fogAtStart && !fogOn)
        RestoreFog();
    else if (!fogAtStart && fogOn)
        SuspendFog();
}
