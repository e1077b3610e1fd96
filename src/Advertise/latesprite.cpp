/*
 * Draws menu sprites by filling a temporary sprite record and passing it to the late-draw queue.
 * Both public draw calls end in Queue and differ in the destination blend factor and in whether a
 * rotation is passed. Queue sets the blend mode, control flags and material colour before queuing,
 * then resets the colour and puts the flags back, while the blend mode stays as set.
 */
#include "Advertise/latesprite.h"

#include "gamedraw.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

namespace {

constexpr int32_t kBlendSourceAlpha = 8, kBlendInverseSourceAlpha = 6, kBlendOne = 10;
constexpr int32_t kSpriteAttr = 35;
constexpr int32_t kQueueFlags = 4;
constexpr float kOverlayShift = 22048.0f;
constexpr float kOverlayLow = -3.0f, kOverlayHigh = 12048.0f;

// One frame per texture of a menu list (each holds at most 64): a two-unit square about its centre, so
// the scale is half the drawn size. The queue keeps a pointer to it until the flush.
constexpr int32_t kFrames = 64;
struct FrameTable {
    SpriteAnimEntry frame[kFrames];
};
constexpr FrameTable MakeFrames() {
    FrameTable t{};
    for (int16_t i = 0; i < kFrames; ++i)
        t.frame[i] = {2, 2, 1, 1, 0, 0, 255, 255, i};
    return t;
}
constinit FrameTable g_frames = MakeFrames();

// The shift binds tighter than the mask: 0x80FF0000 with shift 24 gives 128 / 255, about 0.5.
float Channel(uint32_t argb, int shift) {
    return static_cast<float>(argb >> shift & 0xFFu) / 255.0f;
}

void Queue(float x, float y, float depth, float scaleX, float scaleY, int32_t rotation, TEXLIST* list,
           uint32_t sprite, uint32_t argb, int32_t destination) {
    // Sprite numbers from 64 up are dropped, because they would index past the frame table.
    if (list == nullptr || sprite >= static_cast<uint32_t>(kFrames)) return;
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, destination);
    const uint32_t flags = hxGetControlFlags();
    hxSetControlFlags(flags | kCtrlConstantColor);
    SetMaterialARGB(Channel(argb, 24), Channel(argb, 16), Channel(argb, 8), Channel(argb, 0));
    SpriteRecord s{};
    s.pos = {x, y, 0.0f};
    s.sx = scaleX;
    s.sy = scaleY;
    s.ang = rotation;
    s.texList = list;
    s.anim = g_frames.frame;
    LateDrawSprite(&s, static_cast<int32_t>(sprite), LateSpriteDepth(depth), kSpriteAttr, kQueueFlags);
    ResetMaterialColor();
    hxSetControlFlags(flags);
}

} // namespace

// Both bounds are inclusive: menu depth 1.1 becomes -1.1 and then 22046.9, while 5 becomes -5 and
// is left there.
float LateSpriteDepth(float depth) {
    const float late = -depth;
    return late >= kOverlayLow && late <= kOverlayHigh ? late + kOverlayShift : late;
}

void DrawLateSpriteRotated(float x, float y, float depth, float scaleX, float scaleY, int32_t rotation,
                           TEXLIST* list, uint32_t sprite, uint32_t argb) {
    Queue(x, y, depth, scaleX, scaleY, rotation, list, sprite, argb, kBlendInverseSourceAlpha);
}

void DrawLateSpriteAdditive(float x, float y, float depth, float scaleX, float scaleY, TEXLIST* list,
                            uint32_t sprite, uint32_t argb) {
    Queue(x, y, depth, scaleX, scaleY, 0, list, sprite, argb, kBlendOne);
}
