// The deferred (late) draw queue: translucent models, sprites, primitives and overlays are recorded
// during the frame with every piece of state they need and drawn after it, bucket by bucket in depth
// order (bucket 2047, the overlay, last with depth compare always). Entries live in a per-frame bump
// arena (late_alloca) that game code also uses for scratch memory lasting until the next frame reset.
// When an item cannot be queued (queue closed, flag 8, arena full) it is drawn at once instead; no call
// reports failure. The main loop resets the queue before the mode runs and flushes it after.
// Game thread only; no allocation per frame.
#pragma once
#include <cstddef>
#include <cstdint>

#include "lib3d/types.h"
#include "render/draw3d.h"

// Deferred-draw flags (the `flags` argument of the queueing calls).
constexpr int32_t kLateWritesDepth = 0x01; // the entry writes depth; far models draw at once
constexpr int32_t kLateTint = 0x02;        // tint colour instead of the material colour
constexpr int32_t kLatePlain = 0x04;       // ramp 0, OR mask gains 0x2080000, no fog
constexpr int32_t kLateNow = 0x08;         // never queue
constexpr int32_t kLateOnTop = 0x10;       // drawn at once: compare always, no depth writing

// Entry kinds.
constexpr uint8_t kLateModel = 1;
constexpr uint8_t kLateSprite2D = 2;
constexpr uint8_t kLateSprite3D = 3;
constexpr uint8_t kLateLines = 4;
constexpr uint8_t kLateFanOrStrip = 5;
constexpr uint8_t kLatePolygon2D = 6;
constexpr uint8_t kLatePolygon = 7;
constexpr uint8_t kLateRect = 9;
constexpr uint8_t kLateCallback = 12;

// Bits of an entry's kind byte besides the kind.
constexpr uint8_t kLateKindMask = 0x0F;
constexpr uint8_t kLateKindDepthWrite = 0x10;
constexpr uint8_t kLateKindFog = 0x20;

constexpr int32_t kLateBuckets = 2048;
constexpr int32_t kLateOverlayBucket = 2047;

// Every entry starts with this header.
struct LateDrawEntry {
    LateDrawEntry* next;
    float depth;   // sort depth within the bucket, ascending
    uint8_t kind;  // kind, depth-write bit, fog bit, colour ramp x 64
    uint8_t blend; // the draw state's blend byte
    uint16_t attr; // count or animation index; bit 15 by flag 4
    TEXLIST* texList;
    float color[4]; // alpha, red, green, blue
    uint32_t controlFlags;
    uint32_t andMask;
    uint32_t orMask;
};

// A model entry (kind 1).
struct LateModelEntry {
    LateDrawEntry header;
    MODEL* model;
    MATRIX matrix;
};

// Arena and state ------------------------------------------------------------------------------------

// The arena's size: 0x88000 bytes of 32-bit entries, scaled for the larger 64-bit entries.
size_t LateDrawArenaSize();

// Frees the previous arena, allocates a new one, resets the preset distances and the frame's state.
// Called once from the game-system start-up before the first frame.
void ResetLateDrawArena();

// n bytes (raised to a multiple of 32) living until the next frame reset, or null when the arena is
// full (reported once per frame through DebugPrintf).
void* late_alloca(size_t n);

// Gives back the most recent n bytes (raised to a multiple of 32), never below the arena's start.
void late_free(size_t n);

// Empties and clears the arena and re-arms the full-arena message.
void ClearLateDrawArena();

// The frame reset: arena cleared, material colour reset, queue state reset, pending logic steps 0.
void ResetDrawStateForFrame();

// Default depth compare, depth writing and test on, ramp 0, buckets emptied, sort distances reset,
// library colour := material colour, queue open.
void ResetLateDrawState();

// Empties all buckets.
void ClearLateDrawBuckets();

// The flush paints the frame black instead of drawing; the queue closes until the next frame reset.
void BlackOutFrame();

// The next flush draws nothing of what was queued (the end of a cutscene).
void SkipLateDrawFrame();

// Closes the queue: everything draws at once until the next frame reset.
void CloseLateDraw();

// Stores the depth offset that LateDrawSprite3DOffset applies.
void SetSpriteDepthOffset(float offset);

// Entries ----------------------------------------------------------------------------------------------

// A new entry of `size` bytes with the current state copied in, or null when the queue is closed, flag 8
// is set or the arena is full. The caller fills the kind data and inserts it.
LateDrawEntry* LateDrawAllocEntry(size_t size, uint8_t kind, uint16_t attr, int32_t flags);

// Sorts the entry in by x (the negated view depth) plus the sort bias; overlay entries of keys at or
// above 10000 go to bucket 2047.
void LateDrawInsert(float x, LateDrawEntry* entry, bool overlay);

// The bucket holding the entry, or -1 when it is in none.
int32_t LateDrawFindBucket(const LateDrawEntry* entry);

// Immediate draws outside the queue: depth and colour set-up for 3D items by the flags, and for 2D items
// (returns the depth lowered to at most -1); EndImmediateDraw puts the defaults back.
void BeginImmediateDraw(int32_t flags);
float BeginImmediate2D(int32_t flags, float depth);
void EndImmediateDraw();

// Queueing -------------------------------------------------------------------------------------------

void LateDrawModelEntry(MODEL* model, int32_t flags);
void LateDrawSprite(const SpriteRecord* sprite, int32_t anim, float depth, int32_t spriteFlags,
                    int32_t flags);
void LateDrawSprite3D(const SpriteRecord* sprite, int32_t anim, int32_t spriteFlags, int32_t flags);
void LateDrawLines(const PolygonRecord* polygon, int32_t lines, int32_t primitiveFlags, int32_t flags);
void LateDrawFanOrStrip(const PolygonRecord* polygon, int32_t n, int32_t primitiveFlags, int32_t flags);
void LateDrawPolygon2D(const PolygonRecord* polygon, int32_t n, float depth, int32_t primitiveFlags,
                       int32_t flags);
void LateDrawPolygon(const PolygonRecord* polygon, int32_t n, int32_t primitiveFlags, int32_t flags);
void LateDrawRect2D(float x1, float y1, float x2, float y2, float depth, uint32_t argb, int32_t flags);

// A routine called with its argument at flush time; a depth of -100000 means the current matrix's depth.
using LateDrawRoutine = void (*)(void* argument);
void LateDrawCallback(LateDrawRoutine routine, void* argument, float depth, int32_t flags);

// LateDrawSprite3D with flags 4 when sprite flag 0x20 is set, else 1.
void DrawSprite3D(const SpriteRecord* sprite, int32_t anim, int32_t spriteFlags);

// LateDrawSprite3D (flags 0) with the stored depth offset active for the call.
void LateDrawSprite3DOffset(const SpriteRecord* sprite, int32_t anim, int32_t spriteFlags);

// Draws every queued entry in bucket order and closes the queue (or, after BlackOutFrame, paints one
// black rectangle over the screen).
void FlushLateDraw();
