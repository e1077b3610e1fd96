/*
 * Keeps the back end's matrices, viewport, sprite colour and default lights in one state object,
 * and sends transforms and states to the renderer when there is one. SetPerspectiveProjection
 * builds the projection and ends by taking the current matrix as the view. A model draw then names
 * its base through RenderSetWorldMatrix, works out its own matrices in ComputeModelMatrices and
 * sends them with SetModelWorldMatrix. Products are kept under numbers that grow with each new
 * view or base, so a repeated draw costs comparisons instead of multiplications. The remaining
 * code sets states around primitive draws and starts and stops the back end in a fixed order.
 */
#include "vy/vy_backend.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "host/clock.h"
#include "lib3d/controlflags.h"
#include "lib3d/matrix.h"
#include "orv/Fog.h"
#include "render/GraphicsSetup.h"
#include "render/RenderStates.h"
#include "render/devicesetup.h"
#include "render/draw3d.h"
#include "render/drawbackend.h"
#include "render/modeldraw.h"
#include "render/shaderconst.h"
#include "render/texture.h"
#include "vy/vy_chunkmodel.h"
#include "vy/vy_devicebackend.h"
#include "vy/vy_vertexstream.h"

uint8_t PointFilter2D = 0;

namespace {

// Sampler filter values of the renderer.
constexpr uint32_t kFilterPoint = 1;
constexpr uint32_t kFilterLinear = 2;
constexpr uint32_t kSamplerMag = 5, kSamplerMin = 6, kSamplerMip = 7;
constexpr uint32_t kAmbientColour = 0xFF888888u;
constexpr int32_t kLightCount = 5;

// Each cached product sits beside the inputs it came from. Code that writes view or viewInverse
// must also advance viewNumber, or the products below would go on being reused for a view that is
// gone.
struct BackendState {
    MATRIX view;
    MATRIX viewInverse;
    MATRIX projection;
    MATRIX modelWorld;
    MATRIX weightRelative;
    MATRIX treeBaseWorld;
    // The view inverse changes only with the view: each new view takes the next number, which the
    // matrices worked out from it keep instead of a copy of it.
    uint32_t viewNumber;
    // The base and view the tree's world matrix was last worked out from: a model drawn again under the
    // same matrices (most of a frame's draws) keeps it as it is. Each working-out takes the next number.
    MATRIX treeBaseFrom;
    uint32_t treeViewNumber;
    // ComputeModelMatrices compares this number with modelTreeNumber, which tells it that the base
    // changed without comparing the base matrix again.
    uint32_t treeNumber;
    bool treeBaseKnown;
    // Likewise the matrices the model's world matrix was last worked out from: every mesh set of a model
    // asks for it again under one current matrix.
    MATRIX modelFrom;
    uint32_t modelViewNumber;
    uint32_t modelTreeNumber;
    bool modelTreeKnown;
    bool modelKnown;
    // Only weighted (chunk) models read the weight matrix, the model's matrix relative to the tree's
    // base: it and the base's inverse are worked out when one asks, from the matrices that were current
    // when the model's matrices were set (weightTreeKnown false: no base yet, whose inverse is the
    // identity).
    MATRIX weightFrom;
    MATRIX weightTreeFrom;
    bool weightTreeKnown;
    // Set when ComputeModelMatrices stores new inputs, cleared when BackendWeightRelative has used
    // them; models that never ask for the weight matrix never pay for its inverse.
    bool weightStale;
    MATRIX treeBaseInverse;
    MATRIX treeInverseFrom;
    bool treeInverseKnown;
    ViewportRecord viewport;
    uint32_t spriteColour;
    LightRecord defaultLights[kLightCount];
};

// The value-initialisation leaves the numbers at 0 and the known flags false, so the first draw
// cannot match a cache. The matrices need identities on top of that, since a zero matrix would
// collapse every point.
BackendState MakeState() {
    BackendState s{};
    MatrixIdentity(&s.view);
    MatrixIdentity(&s.viewInverse);
    MatrixIdentity(&s.projection);
    MatrixIdentity(&s.modelWorld);
    MatrixIdentity(&s.weightRelative);
    MatrixIdentity(&s.treeBaseWorld);
    MatrixIdentity(&s.treeBaseInverse);
    s.spriteColour = 0xFFFFFFFFu;
    return s;
}

// Built on the first call, so it is ready even for a caller that runs during static
// initialisation.
BackendState& State() {
    static BackendState state = MakeState();
    return state;
}

const float* Floats(const MATRIX& m) {
    return &m.m[0][0];
}

// The same bits (so -0 and 0 differ and a NaN equals its own copy), read two elements at a time.
bool SameBits(const MATRIX& a, const MATRIX& b) {
    // The loop below reads whole 8-byte steps, so the size is pinned to 64 bytes, sixteen floats
    // with no padding that could differ between equal matrices.
    static_assert(sizeof(MATRIX) == 8 * sizeof(uint64_t));
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    // Differences are gathered without an early exit: eight reads from each matrix, and a single
    // test at the end.
    uint64_t differ = 0;
    for (size_t i = 0; i < sizeof(MATRIX); i += sizeof(uint64_t)) {
        uint64_t u, v;
        std::memcpy(&u, x + i, sizeof u);
        std::memcpy(&v, y + i, sizeof v);
        differ |= u ^ v;
    }
    return differ == 0;
}

// Falls back twice: to the back buffer while the viewport has no area, as before GraphicsInit has
// read it, and then to 1, so callers can divide by the result. A 640 x 480 viewport gives 1.333.
float ViewportAspect() {
    const ViewportRecord& v = State().viewport;
    float w = static_cast<float>(v.width);
    float h = static_cast<float>(v.height);
    if (w <= 0.0f || h <= 0.0f) {
        w = static_cast<float>(RenderBackBufferWidth());
        h = static_cast<float>(RenderBackBufferHeight());
    }
    return w > 0.0f && h > 0.0f ? w / h : 1.0f;
}

// The kept projection stays valid without a renderer; it is just not sent.
void SendProjection() {
    if (Renderer* renderer = GetRenderer()) renderer->SetProjectionMatrix(Floats(State().projection));
}

void InitTextureFiltering() {
    SetShaderValue32(0);
    SetBackendSampler(kSamplerMag, kFilterLinear);
    SetBackendSampler(kSamplerMin, kFilterLinear);
    SetBackendSampler(kSamplerMip, kFilterLinear);
}

// Goes to the device wrapper directly, unlike the states set through SetDeviceRenderState, and
// does nothing before the device exists.
void SetRawState(RenderStateId id, uint32_t value) {
    if (RenderDevice_DX9* device = GetRenderDeviceWrapper()) device->SetRenderState(id, value);
}

} // namespace

// Math ------------------------------------------------------------------------------------------------

void MatrixIdentity(MATRIX* out) {
    *out = MATRIX{};
    for (int i = 0; i < 4; ++i)
        out->m[i][i] = 1.0f;
}

// Needs a non-zero aspect and field of view, and farZ different from nearZ, because all of them
// end up in divisors. With near 1 and far 1001, m[2][2] is 1.001 and m[3][2] is -1.001: a point at
// z = 1 gets depth 0, and one at z = 1001 gets 1001 / 1001 = 1.
void MatrixPerspectiveFov(MATRIX* out, float fovY, float aspect, float nearZ, float farZ) {
    const float ys = 1.0f / std::tan(fovY / 2.0f);
    *out = MATRIX{};
    out->m[0][0] = ys / aspect;
    out->m[1][1] = ys;
    out->m[2][2] = farZ / (farZ - nearZ);
    out->m[2][3] = 1.0f;
    out->m[3][2] = -nearZ * farZ / (farZ - nearZ);
}

bool MatrixInverse(MATRIX* out, const MATRIX* m) {
    // Gauss-Jordan with partial pivoting on a copy.
    float a[4][8];
    // The left half starts as m and the right half as the identity. Row steps that turn the left
    // into the identity turn the right into the inverse.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m->m[r][c];
            a[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    }
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        // Taking the largest remaining entry of the column keeps the division below from
        // magnifying rounding errors, and finds a usable row when the diagonal entry is 0.
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        // Only an exact 0 counts as singular; a tiny pivot still goes through and gives very large
        // elements.
        if (a[pivot][c] == 0.0f) {
            MatrixIdentity(out);
            return false;
        }
        if (pivot != c)
            for (int k = 0; k < 8; ++k)
                std::swap(a[c][k], a[pivot][k]);
        const float inv = 1.0f / a[c][c];
        for (int k = 0; k < 8; ++k)
            a[c][k] *= inv;
        // Clears the column in the rows above as well as below, so no back substitution is needed
        // afterwards.
        for (int r = 0; r < 4; ++r) {
            if (r == c || a[r][c] == 0.0f) continue;
            const float f = a[r][c];
            for (int k = 0; k < 8; ++k)
                a[r][k] -= f * a[c][k];
        }
    }
    // The result is written only after m has been read in full, so out may be the same matrix as
    // m.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out->m[r][c] = a[r][c + 4];
    return true;
}

// With row vectors, a is applied to a point first and b second. The product is gathered in a local
// because ProjectToViewport, for one, passes the same matrix as input and output.
void MatrixMultiply(MATRIX* out, const MATRIX* a, const MATRIX* b) {
    MATRIX r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a->m[i][0] * b->m[0][j] + a->m[i][1] * b->m[1][j] + a->m[i][2] * b->m[2][j] +
                        a->m[i][3] * b->m[3][j];
    *out = r;
}

float Vector3LengthSquared(const VECTOR* v) {
    return v->x * v->x + v->y * v->y + v->z * v->z;
}

float Vector3Length(const VECTOR* v) {
    return std::sqrt(Vector3LengthSquared(v));
}

// A vector of (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). The small-length branch keeps a
// zero vector from being divided by 0.
void Vector3Normalize(VECTOR* v) {
    const float length = Vector3Length(v);
    if (length <= 1.0f / 8388608.0f) {
        *v = VECTOR{0.0f, 0.0f, 0.0f};
        return;
    }
    v->x /= length;
    v->y /= length;
    v->z /= length;
}

void Vector3NormalizeCopy(VECTOR* out, const VECTOR* v) {
    *out = *v;
    Vector3Normalize(out);
}

void ProjectToViewport(VECTOR* out, const VECTOR* point, const ViewportRecord* viewport,
                       const MATRIX* projection, const MATRIX* view, const MATRIX* world) {
    MATRIX wvp;
    MatrixMultiply(&wvp, world, view);
    MatrixMultiply(&wvp, &wvp, projection);
    ProjectThroughMatrix(out, point, viewport, &wvp);
}

void ProjectThroughMatrix(VECTOR* out, const VECTOR* point, const ViewportRecord* viewport,
                          const MATRIX* worldViewProjection) {
    const MATRIX& wvp = *worldViewProjection;
    const float in[4] = {point->x, point->y, point->z, 1.0f};
    float p[4];
    // Row vector times matrix: each result takes one column, and in[3] = 1 brings in the
    // translation held in row 3.
    for (int j = 0; j < 4; ++j)
        p[j] = in[0] * wvp.m[0][j] + in[1] * wvp.m[1][j] + in[2] * wvp.m[2][j] + in[3] * wvp.m[3][j];
    // With w equal to 0 the undivided values go on to the viewport step. A negative w is divided
    // like any other, so a point behind the eye still gets screen coordinates, and a caller that
    // minds must test for it.
    if (p[3] != 0.0f) {
        p[0] /= p[3];
        p[1] /= p[3];
        p[2] /= p[3];
    }
    // In a viewport at x = 0 and 640 wide, a projected x of 0.5 lands at 1.5 / 2 x 640 = 480. The
    // y formula is turned round because screen rows count downwards.
    out->x = static_cast<float>(viewport->x) + (p[0] + 1.0f) / 2.0f * static_cast<float>(viewport->width);
    out->y = static_cast<float>(viewport->y) + (1.0f - p[1]) / 2.0f * static_cast<float>(viewport->height);
    out->z = viewport->minZ + p[2] * (viewport->maxZ - viewport->minZ);
}

// The masks wrap any index into the matrix: row 5 reads row 1, and -1 reads row 3.
float* MatrixElementPtr(MATRIX* m, int32_t row, int32_t column) {
    return &m->m[row & 3][column & 3];
}

// Transforms --------------------------------------------------------------------------------------------

void SetPerspectiveProjection(float fovX, float, float farDist) {
    // The second parameter is unnamed and ignored. For a horizontal field of 90 degrees and an
    // aspect of 4/3, tan(45) / 1.333 = 0.75, so fovY is about 73.7 degrees; the perspective's x
    // scale then comes out as 1.333 / 1.333 = 1.
    BackendState& s = State();
    const float aspect = ViewportAspect();
    const float fovY = 2.0f * std::atan(std::tan(fovX / 2.0f) / aspect);
    MATRIX perspective;
    // The near plane is always 1.0, whatever the camera passes.
    MatrixPerspectiveFov(&perspective, fovY, aspect, 1.0f, farDist);
    MATRIX mirrorY;
    MatrixIdentity(&mirrorY);
    // Standing on the left of the product, the mirror negates y before the perspective is applied,
    // which turns m[1][1] from ys into -ys.
    mirrorY.m[1][1] = -1.0f;
    MatrixMultiply(&s.projection, &mirrorY, &perspective);
    SendProjection();
    SetViewFromCurrentMatrix();
}

void SetViewFromCurrentMatrix() {
    BackendState& s = State();
    // Without a current matrix the previous view stays, yet its inverse is worked out and its
    // number advanced all the same, which costs a recalculation but gives the same results.
    if (const MATRIX* current = hxCurrentMatrix()) s.view = *current;
    MatrixInverse(&s.viewInverse, &s.view);
    // This is what makes the cached tree and model matrices out of date; it must follow each
    // change of viewInverse.
    ++s.viewNumber;
    if (Renderer* renderer = GetRenderer()) renderer->SetViewMatrix(Floats(s.view));
}

void RenderSetWorldMatrix(const MATRIX* base) {
    if (base == nullptr) return;
    BackendState& s = State();
    // The base alone is not enough as a key, because the product also contains the view's inverse.
    if (s.treeBaseKnown && s.treeViewNumber == s.viewNumber && SameBits(s.treeBaseFrom, *base)) return;
    // Copied before treeBaseWorld is written, so the key kept afterwards is the real input even if
    // base points at that matrix.
    const MATRIX from = *base;
    MatrixMultiply(&s.treeBaseWorld, &from, &s.viewInverse);
    s.treeBaseFrom = from;
    s.treeViewNumber = s.viewNumber;
    ++s.treeNumber;
    s.treeBaseKnown = true;
}

void ComputeModelMatrices() {
    BackendState& s = State();
    const MATRIX* current = hxCurrentMatrix();
    if (current == nullptr) return;
    // The tree number is part of the key although modelWorld does not depend on the base: the
    // weight inputs stored below do, and they must be taken again when the base changes.
    if (s.modelKnown && s.modelViewNumber == s.viewNumber && s.modelTreeKnown == s.treeBaseKnown &&
        s.modelTreeNumber == s.treeNumber && SameBits(s.modelFrom, *current))
        return;
    const MATRIX from = *current;
    // A model drawn at its tree's base (every model drawn alone) has the base's product already.
    if (s.treeBaseKnown && s.treeViewNumber == s.viewNumber && SameBits(s.treeBaseFrom, from))
        s.modelWorld = s.treeBaseWorld;
    else
        MatrixMultiply(&s.modelWorld, &from, &s.viewInverse);
    // These are copies, so a later weight request gives the matrix for this model even if the
    // current matrix or the base has moved on since.
    s.weightFrom = from;
    s.weightTreeFrom = s.treeBaseFrom;
    s.weightTreeKnown = s.treeBaseKnown;
    s.weightStale = true;
    s.modelFrom = from;
    s.modelViewNumber = s.viewNumber;
    s.modelTreeNumber = s.treeNumber;
    s.modelTreeKnown = s.treeBaseKnown;
    s.modelKnown = true;
}

// Sends whatever ComputeModelMatrices worked out last, so that call has to come first.
void SetModelWorldMatrix() {
    if (Renderer* renderer = GetRenderer()) renderer->SetWorldMatrix(Floats(State().modelWorld));
}

void SetIdentityWorldMatrix() {
    if (Renderer* renderer = GetRenderer()) renderer->SetIdentityWorldMatrixLate();
}

void RenderGetProjectionMatrix(MATRIX* out) {
    if (out != nullptr) *out = State().projection;
}

void RenderSetProjectionMatrix(const MATRIX* m) {
    if (m == nullptr) return;
    State().projection = *m;
    SendProjection();
}

const MATRIX& BackendProjection() {
    return State().projection;
}
// A write through this pointer changes the kept matrix alone; the renderer sees it only once
// SendProjection runs, for example through RenderSetProjectionMatrix.
MATRIX* BackendProjectionPtr() {
    return &State().projection;
}
const MATRIX& BackendViewMatrix() {
    return State().view;
}
const MATRIX& BackendViewInverse() {
    return State().viewInverse;
}
const MATRIX& BackendModelWorld() {
    return State().modelWorld;
}
// Both inputs contain the view, and it cancels: (model x view) x inverse(base x view) = model x
// inverse(base). The reference is to shared state, so its contents can change with the next model.
const MATRIX& BackendWeightRelative() {
    BackendState& s = State();
    if (!s.weightStale) return s.weightRelative;
    MATRIX inverse;
    MatrixIdentity(&inverse);
    if (s.weightTreeKnown) {
        // The inverse has its own key, so the models of one tree share a single inversion while
        // each gets its own product.
        if (!s.treeInverseKnown || !SameBits(s.treeInverseFrom, s.weightTreeFrom)) {
            MatrixInverse(&s.treeBaseInverse, &s.weightTreeFrom);
            s.treeInverseFrom = s.weightTreeFrom;
            s.treeInverseKnown = true;
        }
        inverse = s.treeBaseInverse;
    }
    MatrixMultiply(&s.weightRelative, &s.weightFrom, &inverse);
    s.weightStale = false;
    return s.weightRelative;
}
const MATRIX& BackendTreeBaseWorld() {
    return State().treeBaseWorld;
}
const ViewportRecord& BackendViewport() {
    return State().viewport;
}
void SetBackendViewport(const ViewportRecord& viewport) {
    State().viewport = viewport;
}

// States -----------------------------------------------------------------------------------------------

void SetBackendCullMode(CullMode mode) {
    SetDeviceRenderState(kRsCullMode, static_cast<int32_t>(mode));
}

void SetBackendBlend(uint32_t source, uint32_t destination) {
    SetDeviceRenderState(kRsBlendSource, static_cast<int32_t>(source));
    SetDeviceRenderState(kRsBlendDest, static_cast<int32_t>(destination));
}

void SetBackendSampler(uint32_t type, uint32_t value) {
    if (Renderer* renderer = GetRenderer()) renderer->SetSamplerState(type, value);
}

// PointFilter2D is read here once, so a draw that wants point filtering must set it before this
// call.
void BeginBackend2DDraw() {
    SetBackendCullMode(CullMode::kNone);
    SetShaderFlag35(false);
    SetShaderSwitch25(1, 0);
    const uint32_t filter = PointFilter2D != 0 ? kFilterPoint : kFilterLinear;
    SetBackendSampler(kSamplerMag, filter);
    SetBackendSampler(kSamplerMin, filter);
    SetBackendSampler(kSamplerMip, filter);
}

// Restores the filters only; the cull mode, the lighting flag and the switch stay as the begin
// call left them.
void EndBackend2DDraw() {
    SetBackendSampler(kSamplerMag, kFilterLinear);
    SetBackendSampler(kSamplerMin, kFilterLinear);
    SetBackendSampler(kSamplerMip, kFilterLinear);
}

void Begin3DPrimitiveDraw() {
    SetBackendCullMode(CullMode::kNone);
    SetShaderFlag35(false);
    SetShaderSwitch25(1, 0);
}

uint32_t ConstantMaterialArgb() {
    const float* c = hxGetMaterialColor(); // alpha, red, green, blue
    auto byte = [](float v) -> uint32_t {
        const float scaled = v * 255.0f;
        // Written as a negated range test so that a NaN, which fails both comparisons, also gives
        // 0. It keeps the cast to int32_t within what the type can hold.
        if (!(scaled > -2147483648.0f && scaled < 2147483648.0f)) return 0;
        // Values outside 0 to 1 wrap instead of being clamped: 0.5 gives 127, but 1.5 gives 382,
        // whose low byte is 126.
        return static_cast<uint32_t>(static_cast<int32_t>(scaled)) & 0xFFu;
    };
    return byte(c[0]) << 24 | byte(c[1]) << 16 | byte(c[2]) << 8 | byte(c[3]);
}

void SetSpriteColor(uint32_t argb) {
    State().spriteColour = argb;
}

uint32_t GetSpriteColor() {
    return State().spriteColour;
}

void InitDefaultLights() {
    SetShaderFlag35(true);
    Renderer* renderer = GetRenderer();
    if (renderer != nullptr) renderer->SetPixelColor9(kAmbientColour);
    for (int32_t i = 0; i < kLightCount; ++i) {
        // The records live in the static state, so the address given to SetLight stays valid for
        // the rest of the run. They are filled in even without a renderer.
        LightRecord& l = State().defaultLights[i];
        l = LightRecord{};
        l.type = i == 0 ? 3 : 1; // directional, then point lights
        for (int k = 0; k < 4; ++k)
            l.diffuse[k] = 1.0f;
        if (i == 0) {
            l.direction[0] = 1.0f;
        } else {
            l.position[0] = 1.0f;
            l.attenuation1 = 0.05f;
        }
        l.falloff = 1.0f;
        if (renderer != nullptr) {
            renderer->SetLight(i, &l);
            renderer->EnableLight(i, i == 0);
        }
    }
}

void SetDefaultRenderStates() {
    SetDeviceRenderState(kRsDepthWrite, 1);
    SetDeviceRenderState(kRsAlphaTest, 0);
    SetDeviceRenderState(kRsAlphaRef, 0);
    SetRawState(RenderStateId::kAlphaFunc, static_cast<uint32_t>(CompareFunc::kGreaterEqual));
    SetDeviceRenderState(kRsAlphaBlend, 0);
    // Turns the four switches on; BeginBackend2DDraw and Begin3DPrimitiveDraw later turn switch 1
    // off for their own draws.
    for (int32_t i = 0; i < 4; ++i)
        SetShaderSwitch25(i, 1);
    SetShaderFlag18(false);
    SetRawState(RenderStateId::kShadeMode, static_cast<uint32_t>(ShadeMode::kGouraud));
}

// Set-up and shut-down -----------------------------------------------------------------------------------

void GraphicsInit() {
    SetFrameTickInterval(1);
    ClearCachedListSlots();
    ResetBackendFlags();
    // The device comes first because the renderer is created from its wrapper. The lights, states
    // and filters follow both, since the helpers that send them skip the work silently when there
    // is nothing to send to.
    CreateRenderDevice();
    CreateRenderer(GetDeviceWrapper());
    SelectDeviceDrawBackEnd();
    InitFog();
    InitPaletteBanks();
    InitDefaultLights();
    SetDefaultRenderStates();
    InitTextureFiltering();
    ClearTargets(0, nullptr, 3, 0, 1.0f, 0);
    if (Renderer* renderer = GetRenderer()) {
        // Until this copy is made the state's viewport is all zero, and ViewportAspect answers
        // from the back buffer size.
        ViewportRecord viewport{};
        renderer->GetViewport(&viewport);
        SetBackendViewport(viewport);
    }
}

void ShutdownRenderer() {
    Renderer* renderer = GetRenderer();
    if (renderer == nullptr) {
        DestroyRenderDevice();
        return;
    }
    ClearCurrentTexture();
    WriteScreenshotIfRequested();
    // The last use of the renderer pointer, so it has to stay ahead of DestroyRenderer.
    renderer->Draw2DPass();
    DestroyRenderer();
    SelectRecordingDrawBackEnd();
}
