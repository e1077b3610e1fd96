/*
 * Holds separate drawing aids: saving and overriding draw state, swaying light rays, a thick line
 * between two 3D points, and strips of textured quads. The state calls work as a bracket, with
 * SaveDrawState before an override such as BeginAlphaDraw and RestoreDrawState after it. A ray is
 * a task that grows and sways in one step routine, then hands itself to a second that fades it
 * out. For strips, the caller fills a header in the shared table, InitNodeStrip builds the
 * vertices from it, and DrawNodeStripCopies draws them side by side.
 */
#include "objects/specialdraw.h"

#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kBlendSourceAlpha = 8, kBlendInverse = 6, kBlendOne = 10;
constexpr uint32_t kTranslucentAttribute = 0x100000;

// There is one slot and no stack, so a second save before the restore replaces the first. The
// default masks leave attributes unchanged.
struct SavedDrawState {
    uint32_t control = 0;
    uint32_t andMask = 0xFFFFFFFFu;
    uint32_t orMask = 0;
};
SavedDrawState Saved;

// BeginAlphaDraw's colour: only its alpha is written.
float g_alphaDrawColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};

void Blend(int32_t dest) {
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, dest);
}

// Light rays ------------------------------------------------------------------------------------------

constexpr int32_t kRayLevel = 4;
// Must be above 0, because the length grows by multiplication and would otherwise stay at 0.
constexpr float kRayStartLength = 0.1f;
constexpr float kRayFadeStep = 0.1f;
constexpr int32_t kRayAccelRange = 18; // -9 .. 8
constexpr int32_t kRayAccelLow = 9;
constexpr int32_t kRayPrimitiveFlags = 0x60;
constexpr int32_t kRayQueueFlags = 4;

// The origin and colours are pointers into the caller's data and are read at each draw, so both
// must outlive the ray; a moving origin carries the ray with it.
struct LightRayWork {
    int32_t life;
    float fade;
    float lengthFactor;
    float growth;
    const VECTOR* origin;
    int32_t angleX, angleY;
    int32_t speedX, speedY;
    int32_t accelX, accelY;
    int32_t limit;
    float widthX, widthY;
    const uint32_t* colours;
    float length;
};

LightRayWork* RayOf(Task* task) {
    return reinterpret_cast<LightRayWork*>(task->work4);
}

// The acceleration stays constant for the ray's life, so each axis speeds up to the limit and then
// turns evenly: 5 per step with a limit of 20 gets there in four steps. The limit must not be
// negative, since std::clamp needs its low bound at or below its high one.
void Sway(LightRayWork* r) {
    r->speedX = std::clamp(r->speedX + r->accelX, -r->limit, r->limit);
    r->speedY = std::clamp(r->speedY + r->accelY, -r->limit, r->limit);
    r->angleX += r->speedX;
    r->angleY += r->speedY;
}

void DrawLightRay(Task* task) {
    const LightRayWork* r = RayOf(task);
    if (r == nullptr || DrawsSkipped()) return;
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateY(&m, r->angleY);
    hxRotateX(&m, r->angleX);
    const VECTOR reach{0.0f, 0.0f, -r->length * r->lengthFactor};
    VECTOR turned;
    hxTransformVector(&m, &reach, &turned);
    const VECTOR o = *r->origin;
    const VECTOR tip{o.x + turned.x, o.y + turned.y, o.z + turned.z};
    const float wx = r->fade * r->widthX, wy = r->fade * r->widthY;
    // The width is added to one side only, so the origin lies on an edge of the quad and not in
    // its middle. Both ends get the same offset, which keeps the long edges parallel.
    float points[12] = {o.x,   o.y,   o.z,   o.x + wx,   o.y + wy,   o.z,
                        tip.x, tip.y, tip.z, tip.x + wx, tip.y + wy, tip.z};
    // The first colour belongs to the two corners at the origin, the second to the two at the tip.
    uint32_t colours[4] = {r->colours[0], r->colours[0], r->colours[1], r->colours[1]};
    const PolygonRecord quad{points, colours, nullptr, 4};
    Blend(kBlendOne);
    LateDrawPolygon(&quad, 4, kRayPrimitiveFlags, kRayQueueFlags);
    Blend(kBlendInverse);
}

void LightRayFadeOut(Task* task) {
    LightRayWork* r = RayOf(task);
    Sway(r);
    r->fade -= kRayFadeStep;
    if (r->fade <= 0.0f) {
        r->fade = 0.0f;
        DestroyTask(task);
    }
    DrawLightRay(task);
}

// A life of 30 gives 30 steps here; 0 or 1 still gives one. The switch of routine takes effect at
// the next step, so this one finishes as usual. A short-lived ray starts to fade from whatever
// width it had reached.
void LightRayExec(Task* task) {
    LightRayWork* r = RayOf(task);
    if (r->life-- <= 1) task->exec = LightRayFadeOut;
    Sway(r);
    // With a growth of 1.1 the factor climbs from 0.1 to 1 in 25 steps. A growth of 1 or less
    // never reaches full length.
    r->lengthFactor = r->lengthFactor < 1.0f ? std::min(r->lengthFactor * r->growth, 1.0f) : 1.0f;
    r->fade = r->fade < 1.0f ? std::min(r->fade + kRayFadeStep, 1.0f) : 1.0f;
    DrawLightRay(task);
}

// Beams -----------------------------------------------------------------------------------------------

constexpr float kScreenCentreX = 320.0f, kScreenCentreY = 240.0f;
// Turns radians into angle units, 65536 to a full turn.
constexpr float kAngleUnits = 65536.0f / 6.283184f;

QuadStripTable g_strips;

} // namespace

void SaveDrawState() {
    Saved = {hxGetControlFlags(), hxGetMaterialAndMask(), hxGetMaterialOrMask()};
}

// Blend modes are not among the saved values; they go to the source alpha and inverse pair
// whatever was set before. The material colour is likewise reset, not brought back.
void RestoreDrawState() {
    Blend(kBlendInverse);
    hxSetControlFlags(Saved.control);
    hxSetMaterialAttrMask(Saved.andMask, Saved.orMask);
    ResetMaterialColor();
}

// The first argument names the bits to clear and the second the bits to set. It replaces the masks
// in force and leaves the control flag on until RestoreDrawState.
void SetMaterialAttrOverride(uint32_t a, uint32_t b) {
    hxSetControlFlags(hxGetControlFlags() | kCtrlBasicMaterialMasks);
    hxSetMaterialAttrMask(~a, b);
}

// Changes control flags and masks without saving them, so SaveDrawState has to come first. The
// override clears no attribute bits and only adds the translucent one.
void BeginAlphaDraw(float alpha) {
    Blend(kBlendInverse);
    hxSetControlFlags((hxGetControlFlags() & ~kCtrlAddConstantColor) | kCtrlConstantColor);
    SetMaterialAttrOverride(0, kTranslucentAttribute);
    g_alphaDrawColour[0] = alpha;
    SetMaterialColor(g_alphaDrawColour);
}

// The description itself is not kept, only its colours pointer. If the work memory can't be had,
// the task is freed again, so no ray is left running without its data.
Task* CreateLightRay(const VECTOR* origin, const LightRayDesc* desc) {
    Task* task = CreateTask(0, kRayLevel, LightRayExec);
    if (task == nullptr) return nullptr;
    auto* r = static_cast<LightRayWork*>(GameCalloc(1, sizeof(LightRayWork)));
    if (r == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    r->life = desc->life;
    r->fade = 0.0f;
    r->lengthFactor = kRayStartLength;
    r->growth = desc->growth;
    r->origin = origin;
    r->angleX = host::rand() * 2;
    r->angleY = host::rand() * 2;
    r->accelX = host::rand() % kRayAccelRange - kRayAccelLow;
    r->accelY = host::rand() % kRayAccelRange - kRayAccelLow;
    r->limit = desc->swayLimit;
    r->widthX = desc->widthX;
    r->widthY = desc->widthY;
    r->colours = desc->colours;
    r->length = desc->length;
    task->work4 = reinterpret_cast<TaskWork4*>(r);
    task->display = DrawLightRay;
    return task;
}

// Both ends are moved into view space, cut at the near plane, projected, and then widened on the
// screen. The widths are measured from the centre line, so the band is twice as wide. The return
// value is 0 on every path.
int32_t DrawThickLine3D(const VECTOR* a, const VECTOR* b, const float* widths, const BeamVertexDesc* desc) {
    VECTOR p[2];
    hxTransformPoint(nullptr, a, &p[0]);
    hxTransformPoint(nullptr, b, &p[1]);
    float w[2] = {widths[0], widths[1]};
    const float nearZ = hxGetNearClip();
    if (p[0].z < nearZ && p[1].z < nearZ) return 0;
    for (int32_t i = 0; i < 2; ++i) {
        if (p[i].z >= nearZ) continue;
        const VECTOR& o = p[1 - i];
        // With the near plane at 1 and depths of -1 and 3, t is 2 / 4, so the end moves halfway
        // and takes the mean width. The divisor can't be 0, because the other end is at or beyond
        // the plane. Cutting must precede the division by depth below.
        const float t = (nearZ - p[i].z) / (o.z - p[i].z);
        p[i] = {p[i].x + (o.x - p[i].x) * t, p[i].y + (o.y - p[i].y) * t, nearZ};
        w[i] = w[i] + t * (w[1 - i] - w[i]);
    }
    if (DrawsSkipped()) return 0;
    const float scale = hxGetProjectionScale();
    float sx[2], sy[2];
    for (int32_t i = 0; i < 2; ++i) {
        sx[i] = scale * p[i].x / p[i].z;
        sy[i] = scale * p[i].y / p[i].z;
    }
    const int32_t angle = static_cast<int32_t>(std::atan2(sy[1] - sy[0], sx[1] - sx[0]) * kAngleUnits);
    const float sn = hxSin(angle), cs = hxCos(angle);
    TexturedVertex2D v[4];
    for (int32_t i = 0; i < 2; ++i) {
        // Width shrinks with distance: 2 at a scale of 500 and depth 100 is 10 pixels to each
        // side.
        const float k = w[i] * scale / p[i].z;
        const float ox = sn * k, oy = cs * k;
        const float rhw = 1.0f / p[i].z;
        // The offset (-sin, cos) is at right angles to the line. Vertices alternate between its
        // sides, first end first, and the texture coordinates must be given in that order.
        v[2 * i] = {kScreenCentreX + sx[i] - ox, kScreenCentreY + sy[i] + oy, rhw,
                    desc->uv[2 * i][0],          desc->uv[2 * i][1],          desc->colour[i]};
        v[2 * i + 1] = {kScreenCentreX + sx[i] + ox, kScreenCentreY + sy[i] - oy, rhw,
                        desc->uv[2 * i + 1][0],      desc->uv[2 * i + 1][1],      desc->colour[i]};
    }
    DrawTexturedPolygon2DNoFog(v, 4, static_cast<int32_t>(desc->texture), 1);
    return 0;
}

QuadStripTable& GetQuadStripTable() {
    return g_strips;
}

// The header's count and size must be set before this call. Returns the number of nodes built, or
// 0 for a strip number out of range.
int32_t InitNodeStrip(int32_t n) {
    if (n < 0 || n >= kQuadStrips) return 0;
    QuadStripHeader& h = g_strips.header[n];
    const int32_t count = std::min<int32_t>(h.count, kQuadStripNodes);
    const float size = h.size;
    constexpr uint32_t kWhite = 0xFFFFFFFFu;
    for (int32_t i = 0; i < count; ++i) {
        // Nodes join end to end along z: with size 8, node 2 covers 16 to 24, and its last two
        // corners lie where the first two of node 3 begin.
        const float z = static_cast<float>(i) * size;
        QuadStripNode& node = g_strips.nodes[n][i];
        node.vertex[0] = {0.0f, 0.0f, z, 0.0f, 0.0f, kWhite};
        node.vertex[1] = {size, 0.0f, z, 0.0f, 1.0f, kWhite};
        node.vertex[2] = {0.0f, 0.0f, z + size, 1.0f, 0.0f, kWhite};
        node.vertex[3] = {size, 0.0f, z + size, 1.0f, 1.0f, kWhite};
    }
    h.strip = static_cast<uint8_t>(n);
    return count;
}

// The vertices are gathered once and drawn again for each copy, with the current matrix moved
// along x in between.
void DrawNodeStripCopies(const QuadStripHeader& h) {
    const int32_t n = h.count < kQuadStripNodes ? h.count : kQuadStripNodes;
    PreparedVertex3D v[kQuadStripNodes * 4];
    // The count is limited again because InitNodeStrip leaves the header's own value as it was; a
    // strip number out of range falls back to strip 0.
    const QuadStripNode* nodes = g_strips.nodes[h.strip < kQuadStrips ? h.strip : 0];
    for (int32_t i = 0; i < n; ++i)
        for (int32_t k = 0; k < 4; ++k) {
            const QuadStripVertex& q = nodes[i].vertex[k];
            v[i * 4 + k] = {q.x, q.y, q.z, q.u, q.v, q.argb};
        }
    for (int32_t r = 0; r < h.userByte; ++r) {
        if (n > 0) DrawPreparedPolygon3D(v, n * 4, 1);
        // The move is not undone: three copies of size 8 leave the matrix 24 further along x, so a
        // caller that needs the old one must save it.
        hxTranslate(nullptr, h.size, 0.0f, 0.0f);
    }
}
