/*
 * Draws basic models by walking an object tree, applying each material when it changes and writing
 * every mesh set's vertices into a stream, unless a prepared copy can be drawn. A draw is
 * bracketed by BeginBasicModelDraw, which records the base matrix and the constant-colour mode,
 * and EndBasicModelDraw, which clears that mode again. Between them MeshsetLoop sends the model's
 * matrix, calls ApplyBasicMaterial and passes each set to WriteAndDraw. The steps share g_basic:
 * the material step leaves there the colour that the vertex writer then uses.
 */
#include "vy/vy_basicmodel.h"

#include <cstring>

#include "lib3d/controlflags.h"
#include "lib3d/matrix.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/draw3d.h"
#include "render/modeldraw.h"
#include "render/shaderconst.h"
#include "render/texture.h"
#include "vy/vy_backend.h"
#include "vy/vy_meshcache.h"
#include "vy/vy_vertexstream.h"

namespace {

// Layout bits of the formats the writers produce.
constexpr uint32_t kFormatPositionColour = 0x42;
// Each optional part adds its bit to the base format, so 0x42 with both is 0x152. StreamOfFormat
// must know every sum that MeshsetVertexFormat can build.
constexpr uint32_t kFvfNormal = 0x10;
constexpr uint32_t kFvfTexCoord = 0x100;
constexpr uint32_t kAddressWrap = 0, kAddressMirror = 1, kAddressClamp = 2;
constexpr uint32_t kStripLengthMask = 0x3FFF;
// A stored coordinate of 255 becomes 1.0, and 510 becomes 2.0, which goes past the edge and is
// left to the address mode.
constexpr float kUvScale = 1.0f / 255.0f;

// The basic blend codes as Direct3D blend factors: zero, one, source colour, its inverse, source alpha,
// its inverse, destination alpha, its inverse.
constexpr uint32_t kBasicBlendFactor[8] = {1, 2, 3, 4, 5, 6, 7, 8};

// The environment map's texture matrix.
constexpr float kEnvMapTexMatrix[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1, 0, 0.5f, 0.5f, 0, 1};
constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// State of the draw in progress. The mode bits last from BeginBasicModelDraw to EndBasicModelDraw,
// while the callback stays until it is replaced.
struct BasicDrawState {
    uint32_t mode;
    uint32_t constantColour;
    // The colour after the constant colour was put in or added, as written into vertices without
    // their own colours; rawDiffuse keeps the material's value from before that step.
    uint32_t effectiveDiffuse;
    uint32_t rawDiffuse;
    uint32_t cullSelector;
    MaterialCallback callback;
};

BasicDrawState g_basic = {0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, kCullNone, nullptr};

// A result of -1 stands for no stream, as for the format 0 that MeshsetVertexFormat gives to
// polygon sets and sets without indices.
int32_t StreamOfFormat(uint32_t format) {
    switch (format) {
    case 0x42:
        return kStreamColour;
    case 0x142:
        return kStreamColourUV;
    case 0x52:
        return kStreamNormalColour;
    case 0x152:
        return kStreamNormalColourUV;
    default:
        return -1;
    }
}

// One 16-bit field holds both the kind and the material number, so each reader has to mask out its
// own part.
uint16_t Kind(const MESHSET* m) {
    return m->typeMat & kMeshKindMask;
}

// Calls f(pointIndex, corner) for every vertex of the set in drawing order.
template <typename F> void ForEachVertex(const MESHSET* m, F&& f) {
    // The number of calls made to f must equal MeshsetVertexCount for the same set, because the
    // stream is locked for that many vertices. A change to one walk needs the same change in the
    // other.
    const int16_t* idx = m->indices;
    if (idx == nullptr) return;
    switch (Kind(m)) {
    case kMeshTriangles:
        for (uint32_t c = 0; c < 3u * m->count; ++c)
            f(idx[c], c);
        break;
    case kMeshQuads:
        // Four stored corners become six vertices, two triangles sharing the edge between corners
        // 1 and 2. The corner number keeps counting by four, so quad 1 reads colours and texture
        // coordinates 4 to 7.
        for (uint32_t q = 0; q < m->count; ++q) {
            static constexpr uint32_t kOrder[6] = {0, 1, 2, 1, 2, 3};
            for (uint32_t k : kOrder)
                f(idx[4 * q + k], 4 * q + k);
        }
        break;
    case kMeshStrips: {
        uint32_t corner = 0;
        const int16_t* p = idx;
        for (uint32_t s = 0; s < m->count; ++s) {
            // Each strip starts with its own length word, whose top two bits are not part of the
            // length: 0x8004 means four points.
            const uint32_t length = static_cast<uint16_t>(*p++) & kStripLengthMask;
            if (length == 0) continue;
            // The first and last points are sent twice. The repeats form triangles without area,
            // which draw nothing and let all the strips go out as one. They reuse the corner of
            // the point they repeat, so corner moves on by length, not by length + 2.
            f(p[0], corner);
            for (uint32_t i = 0; i < length; ++i)
                f(p[i], corner + i);
            f(p[length - 1], corner + length - 1);
            p += length;
            corner += length;
        }
        break;
    }
    default:
        break;
    }
}

// Draws a set through its writer into the stream of its layout. `statesApplied`: the caller applied the
// renderer's draw states and selected its program after the last change to them, so the draw does not
// apply them again (a second application sends nothing, but costs as much as the first).
void WriteAndDraw(const MODEL* model, const MESHSET* m, bool statesApplied) {
    const uint32_t format = MeshsetVertexFormat(model, m);
    VertexStream* stream = GetVertexStream(StreamOfFormat(format));
    if (stream == nullptr) return;
    const uint16_t kind = Kind(m);
    const bool colours = m->colors != nullptr;
    const bool uvs = m->uvs != nullptr;
    const bool normals = model->normals != nullptr;
    // Quads use their own colours whenever they have them; triangles and strips do so only with
    // texture coordinates and without normals. In every other case all the vertices take the
    // material's colour.
    const bool perCorner = colours && (kind == kMeshQuads || (uvs && !normals));
    const uint32_t n = MeshsetVertexCount(m);
    const bool strip = kind == kMeshStrips;
    // The count must be known before the lock, which is why strips are walked once to count and
    // again to write.
    void* out = strip ? VertexStreamLockStrip(stream, n, g_basic.cullSelector)
                      : VertexStreamLockList(stream, n, g_basic.cullSelector);
    if (out != nullptr)
        WriteMeshsetVertices(model, m, static_cast<uint8_t*>(out), g_basic.effectiveDiffuse, perCorner);
    // Runs even when the lock gave no memory, so each lock is matched by an unlock and a flush.
    VertexStreamUnlock(stream);
    if (statesApplied)
        VertexStreamFlushApplied(stream);
    else if (strip)
        VertexStreamFlushStrips(stream);
    else
        VertexStreamFlushLists(stream);
}

// The shared meshset loop of DrawBasicModelDirect and DrawModelColorOverride.
void MeshsetLoop(MODEL* model, bool usePrepared) {
    // The order matters: SetModelWorldMatrix sends what ComputeModelMatrices has just stored.
    ComputeModelMatrices();
    SetModelWorldMatrix();
    // kNoMaterial is also the mask, so a set whose material bits are all ones equals this start
    // value. If it comes first, no material or state is applied for it, and statesApplied stays
    // false so that its flush does not take the short path.
    uint32_t previous = kNoMaterial;
    Renderer* renderer = GetRenderer();
    // Whether this loop has applied the draw states: from then on nothing in it changes them (the writes,
    // the stream's locks and draws and the prepared sets' draws leave them alone) until the next material.
    bool statesApplied = false;
    for (uint32_t i = 0; i < model->meshsetCount; ++i) {
        const MESHSET* m = &model->meshsets[i];
        const uint32_t material = m->typeMat & kNoMaterial;
        if (material != previous) {
            // A material count of 0 switches the range test off. A number out of range leaves the
            // previous material in force.
            if (model->materials != nullptr &&
                (model->materialCount == 0 || material < model->materialCount)) {
                ApplyBasicMaterial(&model->materials[material]);
                // Called after the material's own settings and before ApplyDrawStates, so what the
                // callback changes still reaches this draw.
                if (g_basic.callback != nullptr) g_basic.callback(&model->materials[material]);
            }
            if (renderer != nullptr) {
                renderer->ApplyDrawStates();
                renderer->SelectProgram(false);
                statesApplied = true;
            }
            previous = material;
        }
        // Prepared sets skip the writer. The colour-override draw passes false, because its
        // constant colour is worked in only while vertices are written.
        if (usePrepared && DrawPreparedMeshset(m)) continue;
        WriteAndDraw(model, m, statesApplied);
    }
    // Puts the identity back, so that later draws that send no world matrix are not moved by this
    // model's.
    SetIdentityWorldMatrix();
}

float* Put3(float* out, const VECTOR& v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
    return out + 3;
}

} // namespace

void SetMaterialCallback(MaterialCallback callback) {
    g_basic.callback = callback;
}

void BeginBasicModelDraw() {
    // The current matrix at this point becomes the base of the whole tree, so it must be called
    // before any node's transform is applied.
    RenderSetWorldMatrix(hxCurrentMatrix());
    SetBackendCullMode(CullMode::kNone);
    SetShaderSwitch25(0, 0);
    SetShaderSwitch25(1, 0);
    g_basic.cullSelector = kCullNone;
    const uint32_t control = hxGetControlFlags();
    // Replacing wins when both control bits are set. The colour is taken once here, so changing
    // the constant colour during the draw does not affect it.
    if ((control & kCtrlConstantColor) != 0) {
        g_basic.mode |= kBasicColourReplace;
        g_basic.constantColour = ConstantMaterialArgb();
    } else if ((control & kCtrlAddConstantColor) != 0) {
        const float* c = hxGetMaterialColor();
        // A constant of four zeros would change nothing, so the mode stays clear and
        // DrawBasicModelDirect can still use prepared sets.
        if (c[0] != 0.0f || c[1] != 0.0f || c[2] != 0.0f || c[3] != 0.0f) g_basic.mode |= kBasicColourAdd;
    }
}

// The last material may have left the environment matrix on. It has to be switched off here, or
// the next textured draw would inherit it.
void EndBasicModelDraw() {
    if ((g_basic.mode & kBasicEnvMatrixOn) != 0) {
        DisableShaderTexMatrix();
        g_basic.mode &= ~(kBasicEnvMatrixOn | kBasicColourReplace | kBasicColourAdd);
    } else {
        g_basic.mode &= ~(kBasicColourReplace | kBasicColourAdd);
    }
}

// Goes through siblings in a loop and children by recursion, so the stack grows with the depth of
// the tree and not with its width.
void DrawObjectTreeWith(OBJECT* node, void (*routine)(MODEL* model)) {
    constexpr uint32_t kNoTransform = kObjNoTranslate | kObjNoRotate | kObjNoScale;
    for (; hxIsReference(node); node = node->sibling) {
        // The matrix is pushed only if at least one of the three steps applies; the same flag
        // decides the pop, which keeps the stack balanced.
        const bool transform = (node->flags & kNoTransform) != kNoTransform;
        if (transform) {
            hxPushCurrentMatrix();
            if ((node->flags & kObjNoTranslate) == 0) hxTranslateCurrentV(&node->pos);
            if ((node->flags & kObjNoRotate) == 0)
                hxRotateAngles(&node->ang, (node->flags & kObjRotateYXZ) ? 1 : 0);
            if ((node->flags & kObjNoScale) == 0) hxScaleCurrentV(&node->scl);
        }
        // A hidden node skips only its own model: its transform still counts and its children are
        // still visited.
        if ((node->flags & kObjHidden) == 0 && hxIsReference(node->model) && routine != nullptr)
            routine(node->model);
        // The children are drawn before the pop, so they inherit this node's transform, while its
        // siblings start again from the parent's.
        if ((node->flags & kObjNoChildren) == 0) DrawObjectTreeWith(node->child, routine);
        if (transform) hxPopMatrix1();
    }
}

// Chooses the path by the mode that BeginBasicModelDraw set: with a constant colour in play every
// set is written afresh.
void DrawBasicModelDirect(MODEL* model) {
    if (!hxIsReference(model)) return;
    if ((g_basic.mode & (kBasicColourReplace | kBasicColourAdd)) != 0) {
        DrawModelColorOverride(model);
        return;
    }
    MeshsetLoop(model, true);
}

void DrawModelColorOverride(MODEL* model) {
    if (hxIsReference(model)) MeshsetLoop(model, false);
}

void DrawModelNow(MODEL* model) {
    BeginBasicModelDraw();
    DrawBasicModelDirect(model);
    EndBasicModelDraw();
}

void hxDrawObjectDirect(OBJECT* object) {
    BeginBasicModelDraw();
    DrawObjectTreeWith(object, DrawBasicModelDirect);
    EndBasicModelDraw();
}

// Depends on the colour mode chosen at the start of the draw. It leaves the effective colour in
// g_basic for the writer, so it must run before the vertices of the sets that use it are written.
void ApplyBasicMaterial(const MATERIAL* m) {
    if (m == nullptr) return;
    uint32_t colour = m->diffuse;
    if ((g_basic.mode & kBasicColourReplace) != 0)
        colour = g_basic.constantColour;
    else if ((g_basic.mode & kBasicColourAdd) != 0)
        colour = AddConstantColor(m->diffuse);
    g_basic.rawDiffuse = m->diffuse;
    g_basic.effectiveDiffuse = colour;
    if (Renderer* renderer = GetRenderer()) {
        renderer->SetMaterialColor1(colour);
        renderer->SetMaterialColor2(colour);
        renderer->SetMaterialColor3(m->specular);
        renderer->SetPixelValue24(m->exponent);
    }
    uint32_t flags = m->attrFlags;
    // The AND mask is applied before the OR mask, so a bit cleared by the first can still be set
    // by the second. Every test below uses the changed flags.
    if ((hxGetControlFlags() & kCtrlBasicMaterialMasks) != 0)
        flags = (flags & hxGetMaterialAndMask()) | hxGetMaterialOrMask();
    if ((flags & kMatTextured) != 0) {
        auto mode = [&](uint32_t clamp, uint32_t mirror) {
            // Clamping wins over mirroring when both bits are set.
            return (flags & clamp) != 0 ? kAddressClamp
                                        : ((flags & mirror) != 0 ? kAddressMirror : kAddressWrap);
        };
        SetBackendSampler(1, mode(kMatClampU, kMatMirrorU));
        SetBackendSampler(2, mode(kMatClampV, kMatMirrorV));
        // The top three bits choose the source factor and the next three the destination. For
        // flags of 0x94000000 the codes are 4 and 5, which the table turns into factors 5 and 6,
        // source alpha and its inverse, and BlendCodeToWrapper into 4 and 5.
        SetBackendBlend(BlendCodeToWrapper(kBasicBlendFactor[(flags >> 29) & 7]),
                        BlendCodeToWrapper(kBasicBlendFactor[(flags >> 26) & 7]));
        hxBindTextureOfList(static_cast<int32_t>(m->texture & 0xFFFFu));
    } else {
        // An untextured material drops the texture but leaves the address modes and the blend pair
        // as the last textured one set them.
        ClearCurrentTexture();
    }
    SetShaderFlag35((flags & kMatNoLighting) == 0);
    const bool environment = (flags & kMatEnvironment) != 0;
    // The matrix is touched only when the need for it changes, with the mode bit remembering its
    // state; a run of environment-mapped materials sets it once.
    if (environment && (g_basic.mode & kBasicEnvMatrixOn) == 0) {
        EnableShaderTexMatrix();
        g_basic.mode |= kBasicEnvMatrixOn;
    } else if (!environment && (g_basic.mode & kBasicEnvMatrixOn) != 0) {
        DisableShaderTexMatrix();
        g_basic.mode &= ~kBasicEnvMatrixOn;
    }
    SetAlphaMode((flags & kMatAlphaTest) != 0 ? 2 : 0);
}

uint32_t AddConstantColor(uint32_t argb) {
    const float* k = hxGetMaterialColor(); // alpha, red, green, blue
    const int shifts[4] = {24, 16, 8, 0};
    uint32_t out = 0;
    for (int ch = 0; ch < 4; ++ch) {
        // Worked out per channel in the range 0 to 1: a byte of 128 plus a constant of 0.25 is
        // 0.752, which becomes 191 after truncation. A sum above 1 is held at 255, so it cannot
        // spill into the next channel.
        float v = k[ch] + static_cast<float>((argb >> shifts[ch]) & 0xFFu) / 255.0f;
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        out |= static_cast<uint32_t>(v * 255.0f) << shifts[ch];
    }
    return out;
}

uint32_t BlendCodeToWrapper(uint32_t factor) {
    // Shifts the factors 1 to 10 down to 0 to 9; anything outside that range becomes 0, the same
    // code as factor 1.
    return factor >= 1 && factor <= 10 ? factor - 1 : 0;
}

// The matrix halves x and y and adds 0.5, so a component between -1 and 1 lands between 0 and 1:
// -1 gives 0, and 0 gives 0.5.
void EnableShaderTexMatrix() {
    SetShaderConst12(1);
    if (Renderer* renderer = GetRenderer()) renderer->SetTextureMatrix(kEnvMapTexMatrix);
    SetShaderConst13(1);
}

void DisableShaderTexMatrix() {
    SetShaderConst12(0);
    if (Renderer* renderer = GetRenderer()) renderer->SetTextureMatrix(kIdentity);
    SetShaderConst13(0);
}

uint32_t BasicDrawMode() {
    return g_basic.mode;
}
uint32_t BasicEffectiveDiffuse() {
    return g_basic.effectiveDiffuse;
}
uint32_t BasicRawDiffuse() {
    return g_basic.rawDiffuse;
}
// Changes the raw value alone; vertices go on using the effective colour until the next material
// is applied.
void SetBasicRawDiffuse(uint32_t argb) {
    g_basic.rawDiffuse = argb;
}

// The tests for normals and texture coordinates must stay the same as those in
// WriteMeshsetVertices, or the vertices written would not have the size the stream expects.
uint32_t MeshsetVertexFormat(const MODEL* model, const MESHSET* meshset) {
    if (Kind(meshset) == kMeshPolygons || meshset->indices == nullptr) return 0;
    uint32_t format = kFormatPositionColour;
    if (model->normals != nullptr) format |= kFvfNormal;
    if (meshset->uvs != nullptr) format |= kFvfTexCoord;
    return format;
}

uint32_t MeshsetVertexCount(const MESHSET* meshset) {
    uint32_t n = 0;
    switch (Kind(meshset)) {
    case kMeshTriangles:
        return 3u * meshset->count;
    case kMeshQuads:
        return 6u * meshset->count;
    case kMeshStrips: {
        // A strip of length L > 0 gives L + 2 vertices: its ends are doubled to join it to the others.
        const int16_t* p = meshset->indices;
        if (p == nullptr) return 0;
        // Two strips of lengths 3 and 4 give 5 + 6 = 11 vertices. The length is masked just as in
        // ForEachVertex, and an empty strip adds nothing.
        for (uint32_t strip = 0; strip < meshset->count; ++strip) {
            const uint32_t length = static_cast<uint16_t>(*p++) & kStripLengthMask;
            if (length == 0) continue;
            n += length + 2;
            p += length;
        }
        return n;
    }
    default:
        return 0;
    }
}

namespace {

// The vertex writer for one layout: which of normals, per-corner colours and texture coordinates the
// vertices carry is fixed for the whole walk, so the walk's loops test none of them per vertex.
template <bool kNormals, bool kColours, bool kUvs>
void WriteVerticesOf(const MODEL* model, const MESHSET* m, uint8_t* out, uint32_t colour, bool add) {
    // The model's and set's arrays in locals: the colour's byte copy into the output could otherwise be
    // taken to change them, and each would be read again for every vertex.
    const VECTOR* const points = model->points;
    const VECTOR* const normals = model->normals;
    const uint32_t pointCount = model->pointCount;
    const uint32_t* const colours = m->colors;
    const MESHSET_UV* const uvs = m->uvs;
    const VECTOR zero{0.0f, 0.0f, 0.0f};
    auto* f = reinterpret_cast<float*>(out);
    // (Inlined into each of the walk's loops: a call per vertex was most of the cost of a busy frame's
    // writes.)
    ForEachVertex(
        m, [&](int16_t index, uint32_t corner) __attribute__((always_inline)) {
            // A point index outside the model's points gives the origin.
            const bool inside = index >= 0 && (pointCount == 0 || uint32_t(index) < pointCount);
            // A point count of 0 means no upper limit is tested, though a negative index still
            // gives the origin. Position, normal, colour and coordinates must be written in this
            // order, since f simply moves on through the vertex.
            f = Put3(f, inside ? points[index] : zero);
            if constexpr (kNormals) f = Put3(f, inside ? normals[index] : zero);
            uint32_t c = colour;
            // Only per-corner colours get the constant added here; the set's single colour already
            // had it added in ApplyBasicMaterial.
            if constexpr (kColours) c = add ? AddConstantColor(colours[corner]) : colours[corner];
            // The colour's four bytes are copied as they are into a float-sized slot; an
            // assignment would convert the number and change its bits.
            std::memcpy(f++, &c, sizeof c);
            if constexpr (kUvs) {
                *f++ = static_cast<float>(uvs[corner].u) * kUvScale;
                *f++ = static_cast<float>(uvs[corner].v) * kUvScale;
            }
        });
}

} // namespace

// A vertex takes 16 bytes for position and colour, 12 more with normals and 8 more with texture
// coordinates, so out needs room for up to 36 bytes times MeshsetVertexCount.
void WriteMeshsetVertices(const MODEL* model, const MESHSET* m, uint8_t* out, uint32_t colour,
                          bool perCorner) {
    const bool normals = model->normals != nullptr;
    const bool colours = perCorner && m->colors != nullptr;
    const bool uvs = m->uvs != nullptr;
    const bool add = (g_basic.mode & kBasicColourAdd) != 0;
    using Writer = void (*)(const MODEL*, const MESHSET*, uint8_t*, uint32_t, bool);
    static constexpr Writer kWriters[8] = {
        WriteVerticesOf<false, false, false>, WriteVerticesOf<false, false, true>,
        WriteVerticesOf<false, true, false>,  WriteVerticesOf<false, true, true>,
        WriteVerticesOf<true, false, false>,  WriteVerticesOf<true, false, true>,
        WriteVerticesOf<true, true, false>,   WriteVerticesOf<true, true, true>,
    };
    // The three choices form a table index: normals and texture coordinates without corner colours
    // give 4 + 1 = 5, the <true, false, true> writer. The table's order must follow these weights.
    kWriters[(normals ? 4 : 0) | (colours ? 2 : 0) | (uvs ? 1 : 0)](model, m, out, colour, add);
}
