/*
 * Keeps the game's draw settings in one shared record, g_state, and passes changes on to the 3D
 * library and the renderer as they are made. The primitives drawn here share a pattern: return
 * early while logic steps are pending, check the texture list if one is needed, then call the
 * renderer. The projection angle and clip pair last applied are remembered apart from the record,
 * so that repeated calls can skip the work. The tinted draws depend on the record keeping the real
 * material colour while the library temporarily holds another.
 */
#include "lib3d/drawstate.h"

#include "fenwold/display.h"
#include "gamedraw.h"
#include "lib3d/controlflags.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "render/RenderStates.h"
#include "render/texture.h"

namespace {

// The values are positional, so their order must follow the fields of DrawState. The clip
// distances start at -1 and -2049, negative as the view test expects them.
DrawState g_state = {
    nullptr,
    0,
    0,
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f},
    0,
    -1.0f,
    -2049.0f,
    0,
    {-3000.0f, -1200.0f, -1200.0f},
    0.0f,
    0.0f,
    0.0f,
};

int32_t g_pendingSteps = 0;

// The field of view the library last applied to its projection scale.
int32_t g_libraryAngle = 0;

// The clip pair last patched into the projection.
bool g_clipApplied = false;
float g_appliedNear = 0.0f;
float g_appliedFar = 0.0f;

// The aspect factors of the view test.
constexpr float kAspectX = 1.0f;
constexpr float kAspectY = 0.85f;

// A NaN fails both comparisons and is returned unchanged.
float Clamp1(float v) {
    if (v > 1.0f) return 1.0f;
    if (v < -1.0f) return -1.0f;
    return v;
}

// The textured mark is the top bit of the flag word, which makes the signed value negative.
bool Textured(int32_t flags) {
    return flags < 0;
}

} // namespace

DrawState& GetDrawState() {
    return g_state;
}

void SetPendingLogicSteps(int32_t n) {
    g_pendingSteps = n;
}

int32_t GetPendingLogicSteps() {
    return g_pendingSteps;
}

// Tests for any nonzero count, so a negative one would skip draws too.
bool DrawsSkipped() {
    return g_pendingSteps != 0;
}

// Compares with the angle the library last applied, not with the recorded one, because
// hxApplyFieldOfView can change the former alone. If 0x2000 is recorded and a camera then applies
// 0x3000, setting 0x2000 again must recompute the scale although the record already says 0x2000.
int32_t hxSetPerspective(int32_t angle) {
    if (angle != g_libraryAngle) hxCalcProjectionScale(angle);
    g_libraryAngle = angle;
    g_state.fieldOfView = angle;
    return angle;
}

int32_t GetPerspective() {
    return g_state.fieldOfView;
}

void hxApplyFieldOfView(int32_t angle) {
    hxCalcProjectionScale(angle);
    g_libraryAngle = angle;
}

void SetTexList(TEXLIST* list) {
    g_state.texList = list;
    g_state.texNumber = 0;
    hxSetCurrentTexList(list);
}

// The number is recorded even without a current list, so ReapplyTexList can still report it.
int32_t SetTexture(int32_t n) {
    g_state.texNumber = n;
    if (g_state.texList == nullptr) return n;
    return hxSelectTexture(n);
}

// The recorded number is left alone but its texture is not selected again; a caller that wants it
// back passes the returned number to SetTexture.
int32_t ReapplyTexList() {
    hxSetCurrentTexList(g_state.texList);
    return g_state.texNumber;
}

// Only the low four bits of the mode are recorded, while the renderer gets the mode uncut. With
// the byte at 0x54, side 1 and mode 8 give 0x84; a side other than 0 or 1 leaves the byte as it
// is.
void SetBlendMode(int32_t side, int32_t mode) {
    if (side == 0) {
        g_state.blend = static_cast<uint8_t>((g_state.blend & 0xF0) | (mode & 0xF));
    } else if (side == 1) {
        g_state.blend = static_cast<uint8_t>((g_state.blend & 0x0F) | ((mode & 0xF) << 4));
    }
    RenderSetBlendFactor(side, mode);
}

int32_t SetMaterialColor(const float* argb) {
    if (argb == nullptr) return 0;
    g_state.materialColor = {Clamp1(argb[0]), Clamp1(argb[1]), Clamp1(argb[2]), Clamp1(argb[3])};
    // Passing the address of the first member relies on ARGBColor being four floats laid out in
    // alpha, red, green, blue order.
    hxSetMaterialColor(&g_state.materialColor.a);
    return 0;
}

void SetNearFarClip(float nearClip, float farClip) {
    hxSetClipPlanes(nearClip, farClip);
    // The values are read back from the library rather than taken from the arguments, so the
    // record holds what the library accepted.
    g_state.nearClip = -hxGetNearClip();
    g_state.farClip = -hxGetFarClip();
    // g_clipApplied forces the first call through, whatever the remembered pair holds. The
    // comparison is with the last pair patched here, not with the terms now in the projection
    // matrix.
    if (g_clipApplied && g_appliedNear == g_state.nearClip && g_appliedFar == g_state.farClip) return;
    g_clipApplied = true;
    g_appliedNear = g_state.nearClip;
    g_appliedFar = g_state.farClip;
    MATRIX p;
    RenderGetProjectionMatrix(&p);
    const float n = -g_state.nearClip;
    const float f = -g_state.farClip;
    // These two terms map view depth n to 0 and f to 1 after the divide by depth. With n = 1 and f
    // = 2049 they are 2049/2048 and -2049/2048: depth 1 gives 0, and depth 2049 gives 2049, which
    // divided by 2049 is 1. Near and far must differ, since f - n is the divisor.
    p.m[2][2] = f / (f - n);
    p.m[3][2] = -n * f / (f - n);
    RenderSetProjectionMatrix(&p);
}

void SetBackgroundColor(int32_t topLeft, int32_t topRight, int32_t bottom) {
    const uint32_t opaque = 0xFF000000u;
    hxSetBackgroundColors(static_cast<uint32_t>(topLeft) | opaque, static_cast<uint32_t>(topRight) | opaque,
                          static_cast<uint32_t>(bottom) | opaque);
}

int32_t TexListNotReady(const TEXLIST* list, int32_t) {
    if (list == nullptr || list->nbTexture == 0 || list->textures == nullptr) return 1;
    for (uint32_t i = 0; i < list->nbTexture; ++i) {
        if (list->textures[i].texaddr == nullptr) return 1;
    }
    // Entry 0 exists here, because an empty list has already returned.
    if (list->textures[0].filename == reinterpret_cast<void*>(static_cast<intptr_t>(-1))) return 1;
    return 0;
}

int32_t ReleaseTexList(TEXLIST* list) {
    if (TexListNotReady(list) == 1) return 1;
    return hxReleaseTexList(list);
}

int32_t IsSphereVisible(const VECTOR* centre, float radius) {
    if (DrawsSkipped()) return 0;
    // The radius is enlarged by a fifth so that the test leans towards visible.
    const float r = radius * 1.2f;
    VECTOR v;
    hxTransformPoint(nullptr, centre, &v);
    const float x = v.x;
    const float y = v.y;
    const float z = v.z;
    // View depth z grows away from the viewer while the clip values are negative. With farClip
    // -2049 and r = 12, a centre at z = 2062 gives r - z = -2050 and is rejected; at 2060 it gives
    // -2048 and stays.
    if (g_state.farClip > r - z) return 0;
    if (g_state.nearClip < -z - r) return 0;
    // The near test has passed, so z + r is at least the near distance and the division is sound.
    // Using the sphere's farthest depth pulls its projected edges towards the screen centre, which
    // again favours visible.
    const float q = 1.0f / (z + r);
    const float p = hxGetProjectionScale();
    const VECTOR2 c = hxGetScreenCentre();
    const float sx = RenderScreenScaleX();
    const float sy = RenderScreenScaleY();
    // Each side is tested with the sphere's opposite edge: only when even its rightmost point
    // falls left of 0 is the sphere off the left side. The y factor is negated because view y
    // points up and screen y down.
    const float left = (x + r) * (kAspectX * p) * q + c.x;
    if (left < 0.0f) return 0;
    const float right = (x - r) * (kAspectX * p) * q + c.x;
    if (right > 640.0f * sx) return 0;
    const float top = (y - r) * (-p * kAspectY) * q + c.y;
    if (top < 0.0f) return 0;
    const float bottom = (y + r) * (-p * kAspectY) * q + c.y;
    if (bottom > 480.0f * sy) return 0;
    return 1;
}

int32_t IsSphereVisibleXYZ(float x, float y, float z, float radius) {
    const VECTOR centre{x, y, z};
    return IsSphereVisible(&centre, radius);
}

int32_t ResetColorRamp() {
    if (GetSelectedColorRamp() != 0) SelectColorRamp(0);
    return 0;
}

namespace {
void (*DrawShutdownHook)() = nullptr;
} // namespace

void SetDrawShutdownHook(void (*hook)()) {
    DrawShutdownHook = hook;
}

void ShutdownDraw() {
    ReleaseTextureRefs();
    BlackOutFrame();
    if (DrawShutdownHook) DrawShutdownHook();
}

// The pending test comes first, so a skipped draw returns 0 even if its texture list is not ready.
// The list is examined only for textured flags.
int32_t DrawLines3D(const PolygonRecord* lines, int32_t count, int32_t flags) {
    if (DrawsSkipped()) return 0;
    if (Textured(flags) && TexListNotReady(g_state.texList) == 1) return 1;
    RenderLines3D(lines, count, flags);
    return 0;
}

int32_t DrawPolygon(const PolygonRecord* polygon, int32_t n, int32_t flags) {
    if (DrawsSkipped()) return 0;
    if (Textured(flags) && TexListNotReady(g_state.texList) == 1) return 1;
    RenderPolygon3D(polygon, n, flags);
    return 0;
}

int32_t DrawConvexPolygon(const PolygonRecord* polygon, int32_t n, int32_t flags) {
    if (DrawsSkipped()) return 0;
    if (Textured(flags) && TexListNotReady(g_state.texList) == 1) return 1;
    RenderPolygon3DLate(polygon, n, flags);
    return 0;
}

int32_t DrawPolygon2DOnTop(const PolygonRecord* polygon, int32_t n, float depth, int32_t flags) {
    if (DrawsSkipped()) return 0;
    if (Textured(flags) && TexListNotReady(g_state.texList) == 1) return 1;
    // Depth compare and depth writing are renderer state that outlives this call, so both are set
    // back below. Writing is switched on afterwards whatever it was before.
    SetDepthCompare(7);
    SetZWrite(false);
    hxDrawTexturedPolygon2D(polygon, n, depth, flags);
    SetZWrite(true);
    ResetDepthCompare();
    return 0;
}

void DrawTexturedPolygon2DNoFog(const TexturedVertex2D* vertices, int32_t n, int32_t globalIndex,
                                int32_t mode) {
    if (DrawsSkipped()) return;
    // The flag is read once, before suspending, so RestoreFog runs exactly when SuspendFog did,
    // even if the flag changes in between.
    const bool fogged = FogApplied != 0;
    if (fogged) SuspendFog();
    DrawTexturedPolygon2DByIndex(vertices, n, globalIndex, mode);
    if (fogged) RestoreFog();
}

int32_t DrawSprite(const SpriteRecord* sprite, int32_t anim, float depth, int32_t flags) {
    // The reference test must precede the read of the sprite's texList. That list is checked
    // whatever the flags say, and the current list plays no part.
    if (DrawsSkipped() || !hxIsReference(sprite)) return 0;
    if (TexListNotReady(sprite->texList) == 1) return 1;
    RenderSprite2D(sprite, anim, depth, flags);
    return 0;
}

int32_t DrawSprite3DNow(const SpriteRecord* sprite, int32_t anim, int32_t flags) {
    if (DrawsSkipped() || !hxIsReference(sprite)) return 0;
    if (TexListNotReady(sprite->texList) == 1) return 1;
    RenderSprite3D(sprite, anim, flags);
    return 0;
}

void DrawRect2D(float x1, float y1, float x2, float y2, float depth, uint32_t argb) {
    if (DrawsSkipped()) return;
    auto* record = static_cast<PolygonRecord*>(late_alloca(sizeof(PolygonRecord)));
    auto* points = static_cast<float*>(late_alloca(8 * sizeof(float)));
    auto* colors = static_cast<uint32_t*>(late_alloca(4 * sizeof(uint32_t)));
    if (record == nullptr || points == nullptr || colors == nullptr) return;
    // Corners run top left, bottom left, top right, bottom right, so that consecutive triples form
    // the two triangles of a strip.
    const float corners[8] = {x1, y1, x1, y2, x2, y1, x2, y2};
    for (int i = 0; i < 8; ++i)
        points[i] = corners[i];
    for (int i = 0; i < 4; ++i)
        colors[i] = argb;
    record->points = points;
    record->colors = colors;
    record->uvs = nullptr;
    record->count = 4;
    // Depths above -1 are pulled to -1: 0 becomes -1, while -10 stays.
    if (depth > -1.0f) depth = -1.0f;
    // The alpha byte alone decides: 0x80FFFFFF gives 0x62 and 0xFFFFFFFF gives 0x22. Neither value
    // is negative, in keeping with the null uvs.
    const int32_t flags = (argb >> 24) != 0xFF ? 0x62 : 0x22;
    hxDrawTexturedPolygon2D(record, 4, depth, flags);
}

void hxDrawBox2D(uint32_t argb, float x0, float y0, float x1, float y1, float depth) {
    DrawRect2D(x0, y0, x1, y1, depth, argb);
}

// The tint goes straight to the library instead of through SetMaterialColor, which would overwrite
// the recorded colour that the last step puts back.
int32_t DrawModelTinted(MODEL* model) {
    hxSetMaterialColor(&g_state.tintColor.a);
    DrawModelStub(model);
    hxSetMaterialColor(&g_state.materialColor.a);
    return 0;
}

int32_t DrawMotionTinted(OBJECT* object, MOTION* motion, float frame) {
    hxSetMaterialColor(&g_state.tintColor.a);
    DrawMotionStub(object, motion, frame);
    hxSetMaterialColor(&g_state.materialColor.a);
    return 0;
}

int32_t DrawObjectTinted(OBJECT* object) {
    hxSetMaterialColor(&g_state.tintColor.a);
    DrawObjectStub(object);
    hxSetMaterialColor(&g_state.materialColor.a);
    return 0;
}

int32_t DrawShapeMotionTinted(OBJECT* object, MOTION* motion, MOTION* shape, float frame) {
    hxSetMaterialColor(&g_state.tintColor.a);
    DrawShapeMotionStub(object, motion, shape, frame);
    hxSetMaterialColor(&g_state.materialColor.a);
    return 0;
}

void DrawModelStub(MODEL* model) {
    DrawModel(model);
}

int32_t DrawModelStub2(MODEL* model) {
    DrawModel(model);
    return 0;
}

void DrawObjectStub(OBJECT* object) {
    DrawObject(object);
}

void DrawObjectStub2(OBJECT* object) {
    DrawObject(object);
}

void DrawMotionStub(OBJECT* object, MOTION* motion, float frame) {
    DrawMotion(object, motion, frame);
}

void DrawMotionStub2(OBJECT* object, MOTION* motion, float frame) {
    DrawMotion(object, motion, frame);
}

void DrawShapeMotionStub(OBJECT* object, MOTION* motion, MOTION* shape, float frame) {
    DrawShapeMotion(object, motion, shape, frame);
}
