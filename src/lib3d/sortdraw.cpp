/*
 * Decides whether a model is drawn at once or put in the deferred queue, and how finely it is
 * split there. Queue keys are negated view depths, so a more negative key is farther away and the
 * sort distances are negative limits on the same scale. The mesh and polygon splits build small
 * one-set copies in the frame arena, because a queue entry keeps just a model pointer and a matrix
 * until it is drawn. Presets are stored first and take effect between a begin and an end step
 * around one draw, which change the shared draw state and then set it to defaults.
 */
#include "lib3d/sortdraw.h"

#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"

uint32_t presetBiasOn = 0;

namespace {

using PresetCallback = float (*)(LateDrawEntry* entry, const MODEL* model, float depth);

constexpr float kDefaultDistances[3] = {-3000.0f, -1200.0f, -1200.0f};
constexpr float kPresetSetA[3] = {-3200.0f, -1600.0f, -1600.0f};
constexpr float kPresetSetB[3] = {-40000.0f, -32000.0f, -32000.0f};

// Settings of the chosen preset, held apart from the draw state so that choosing one leaves the
// sort distances and bias alone until a preset draw begins. The initial distances are set A.
struct PresetState {
    float distances[3] = {kPresetSetA[0], kPresetSetA[1], kPresetSetA[2]};
    int32_t type = 0;
    bool biasSwitch = false;
    int32_t splitByPolygon = 0;
    int32_t drawFlags = 0;
    PresetCallback callback = nullptr;
};
PresetState g_preset;

// The callback the mesh split calls; installed only during a preset draw.
PresetCallback g_activeCallback = nullptr;

// The special blend drawn at once by the splits: source code 4, destination code 5, no alpha bit.
constexpr uint32_t kSpecialBlendMask = 0xFC100000u;
// The top six bits are 100101: source code 100 (4) and destination code 101 (5).
constexpr uint32_t kSpecialBlend = 0x94000000u;

// A model record and its one polygon set, taken together from the arena.
struct OneSetModel {
    MODEL model;
    MESHSET set;
};

// The low 14 bits of the type word are the material index. A bad index yields 0, which matches no
// special blend and has destination code 0, so the set is queued with the caller's flags.
uint32_t MaterialAttr(const MODEL* model, const MESHSET& set) {
    const uint32_t index = set.typeMat & 0x3FFFu;
    if (model->materials == nullptr || index >= model->materialCount) return 0;
    return model->materials[index].attrFlags;
}

// For 0x94000000 the shift gives 0x25 and the mask leaves 5.
int32_t DestinationCode(uint32_t attr) {
    return static_cast<int32_t>((attr >> 26) & 7u);
}

// Points, materials and vertex attributes stay shared with the source model; only the two records
// are duplicated.
OneSetModel* OneSetCopy(const MODEL* model, const MESHSET& set) {
    auto* copy = static_cast<OneSetModel*>(late_alloca(sizeof(OneSetModel)));
    if (copy == nullptr) return nullptr;
    copy->model = *model;
    copy->set = set;
    copy->model.meshsets = &copy->set;
    copy->model.meshsetCount = 1;
    return copy;
}

// Calls fn (polygon start, vertex indices, vertex count) for each polygon of the set; a strip starts
// with its count word, and strips of count 0 are skipped.
template <class Fn> void ForEachPolygon(const MESHSET& set, Fn fn) {
    const int16_t* p = set.indices;
    if (p == nullptr) return;
    const uint16_t type = set.typeMat & kMeshKindMask;
    for (uint32_t i = 0; i < set.count; ++i) {
        if (type == kMeshTriangles || type == kMeshQuads) {
            const int32_t n = type == kMeshTriangles ? 3 : 4;
            fn(p, p, n);
            p += n;
        } else {
            // The count is in the low 14 bits: 0x8005 means 5 vertices, so the next strip starts 6
            // words on. An empty strip still takes its one word and counts toward the set's total.
            const int32_t n = static_cast<uint16_t>(p[0]) & 0x3FFF;
            if (n != 0) fn(p, p + 1, n);
            p += 1 + n;
        }
    }
}

// The nearest-to-far key of a polygon's vertices: min(depth, -(view z)) under m.
float MinDepth(const MODEL* model, const MATRIX* m, const int16_t* indices, int32_t n, float depth) {
    // The smallest key belongs to the farthest vertex: view depths 100 and 250 give -100 and -250,
    // so -250 is returned. Callers start at 0, which keeps the key from ever becoming positive.
    // Indices outside the point array are passed over, with the sign tested before the unsigned
    // comparison.
    for (int32_t k = 0; k < n; ++k) {
        const int32_t v = indices[k];
        if (v < 0 || static_cast<uint32_t>(v) >= model->pointCount || model->points == nullptr) continue;
        const float z = hxTransformPointZ(m, &model->points[v]);
        if (-z < depth) depth = -z;
    }
    return depth;
}

void DrawAtOnce(MODEL* model, int32_t flags) {
    BeginImmediateDraw(flags);
    DrawModel(model);
    EndImmediateDraw();
}

// The matrix is stored by value because the current one will have changed by the time the queue is
// drawn. The model is stored by pointer and must live until then.
LateModelEntry* ModelEntryFor(MODEL* model, const MATRIX& m, int32_t flags) {
    auto* e =
        reinterpret_cast<LateModelEntry*>(LateDrawAllocEntry(sizeof(LateModelEntry), kLateModel, 0, flags));
    if (e == nullptr) return nullptr;
    e->model = model;
    e->matrix = m;
    return e;
}

void PresetBegin() {
    DrawState& ds = GetDrawState();
    g_activeCallback = g_preset.callback;
    for (int i = 0; i < 3; ++i)
        ds.sortDistance[i] = g_preset.distances[i];
    if (g_preset.biasSwitch) ds.sortBias = -7952.0f;
}

void PresetEnd() {
    DrawState& ds = GetDrawState();
    // The bias is cleared whenever the preset raised the global switch, so for types 4 and 7. The
    // distances go back to the defaults, not to values set earlier by SetSortDistances, so those
    // must be set again after a preset draw.
    if (presetBiasOn != 0) ds.sortBias = 0.0f;
    for (int i = 0; i < 3; ++i)
        ds.sortDistance[i] = kDefaultDistances[i];
    g_activeCallback = nullptr;
}

} // namespace

int32_t GetModelTranslucency(const MODEL* model) {
    if (!hxIsReference(model) || model->materials == nullptr || model->materialCount == 0) return 0;
    // The first material speaks for the whole model. Three blend pairs are recognised by the top
    // six bits, and bit 0x2000000 then separates 2 from 1; any other pair counts as translucent
    // only with bit 0x100000.
    const uint32_t attr = model->materials[0].attrFlags;
    const uint32_t top = attr & 0xFC000000u;
    if (top == 0x84000000u || top == 0x24000000u || top == 0x30000000u)
        return (attr & 0x2000000u) != 0 ? 2 : 1;
    return (attr & 0x100000u) != 0 ? 1 : 0;
}

void DrawModelMaterialSorted(MODEL* model, int32_t flags) {
    const int32_t t = GetModelTranslucency(model);
    if (t == 0) {
        DrawModel(model);
        return;
    }
    if (t == 1) flags |= kLateWritesDepth;
    if (t == 2) flags |= kLatePlain;
    MATRIX m;
    hxGetMatrix(&m);
    LateModelEntry* e = ModelEntryFor(model, m, flags);
    // The key comes from the model's origin alone, whatever the extent of its points.
    const float x = -m.m[3][2];
    if (e != nullptr) {
        // Models nearer than the limit are queued, and so are those without the depth-write flag
        // at any distance. With the limit at -1200, a key of -1000 is queued, while -1500 with the
        // flag is drawn at once.
        if (GetDrawState().sortDistance[1] <= x || (flags & kLateWritesDepth) == 0) {
            LateDrawInsert(x, &e->header, false);
            return;
        }
        // The unused entry goes back to the arena by size, before the immediate draw can take
        // anything from it.
        late_free(sizeof(LateModelEntry));
    }
    DrawAtOnce(model, flags);
}

void DrawModelByMesh(MODEL* model, int32_t flags) {
    if (!hxIsReference(model)) return;
    MATRIX m;
    hxGetMatrix(&m);
    // Beyond the limit the split is not worth its entries: with -1200, an origin key of -1500 goes
    // to the one-entry sort.
    if (GetDrawState().sortDistance[2] > -m.m[3][2]) {
        DrawModelMaterialSorted(model, flags);
        return;
    }
    for (uint32_t s = 0; s < model->meshsetCount && model->meshsets != nullptr; ++s) {
        const MESHSET& set = model->meshsets[s];
        const uint32_t attr = MaterialAttr(model, set);
        OneSetModel* copy = OneSetCopy(model, set);
        if (copy == nullptr) break;
        // These sets skip the queue and are drawn in set order during the loop.
        if ((attr & kSpecialBlendMask) == kSpecialBlend) {
            DrawModel(&copy->model);
            continue;
        }
        const int32_t f = flags | (DestinationCode(attr) == 1 ? kLatePlain : 0);
        float depth = 0.0f;
        ForEachPolygon(set, [&](const int16_t*, const int16_t* indices, int32_t n) {
            depth = MinDepth(model, &m, indices, n, depth);
        });
        LateModelEntry* e = ModelEntryFor(&copy->model, m, f);
        if (e == nullptr) break;
        // The callback runs before the insertion because it may change both the key and the
        // entry's kind.
        if (g_activeCallback != nullptr) depth = g_activeCallback(&e->header, &copy->model, depth);
        LateDrawInsert(depth, &e->header, false);
    }
    // Leaves the current matrix as the caller had it, whatever the immediate draws did to it.
    hxSetMatrix(nullptr, &m);
}

void DrawModelByPolygon(MODEL* model, int32_t flags) {
    if (!hxIsReference(model)) return;
    MATRIX m;
    hxGetMatrix(&m);
    if (GetDrawState().sortDistance[2] > -m.m[3][2]) {
        DrawModelMaterialSorted(model, flags);
        return;
    }
    for (uint32_t s = 0; s < model->meshsetCount && model->meshsets != nullptr; ++s) {
        const MESHSET& set = model->meshsets[s];
        const uint32_t attr = MaterialAttr(model, set);
        // Flag 0x8000, which DrawModelPreset passes, sends these sets through the queue like the
        // rest.
        if ((attr & kSpecialBlendMask) == kSpecialBlend && (flags & 0x8000) == 0) {
            if (OneSetModel* copy = OneSetCopy(model, set)) DrawModel(&copy->model);
            continue;
        }
        const int32_t f = flags | (DestinationCode(attr) == 1 ? kLatePlain : 0);
        // Normals, colours and texture coordinates are stored per polygon corner, not per point,
        // so each one-polygon copy needs its arrays moved on. After strips of 5 and 4 vertices the
        // third starts at element 9.
        uint32_t before = 0; // polygon vertices before the current polygon
        bool failed = false;
        ForEachPolygon(set, [&](const int16_t* start, const int16_t* indices, int32_t n) {
            // The polygon loop cannot be stopped from here, so after a failed allocation the
            // remaining calls of this set do nothing. The next set tries again.
            if (failed) return;
            OneSetModel* copy = OneSetCopy(model, set);
            if (copy == nullptr) {
                failed = true;
                return;
            }
            copy->set.count = 1;
            // For a strip this is the count word, not the first index, so the copy reads as a
            // complete set of one polygon.
            copy->set.indices = const_cast<int16_t*>(start);
            if (set.normals != nullptr) copy->set.normals = set.normals + before;
            if (set.colors != nullptr) copy->set.colors = set.colors + before;
            if (set.uvs != nullptr) copy->set.uvs = set.uvs + before;
            const float depth = MinDepth(model, &m, indices, n, 0.0f);
            before += static_cast<uint32_t>(n);
            LateModelEntry* e = ModelEntryFor(&copy->model, m, f);
            if (e == nullptr) {
                failed = true;
                return;
            }
            LateDrawInsert(depth, &e->header, false);
        });
    }
    hxSetMatrix(nullptr, &m);
}

void SetSortDistances(float a, float b, float c) {
    DrawState& ds = GetDrawState();
    const float v[3] = {a, b, c};
    // Each value is judged by itself: (0, -500, 0) gives -3000, -500 and -1200.
    for (int i = 0; i < 3; ++i)
        ds.sortDistance[i] = v[i] >= 0.0f ? kDefaultDistances[i] : v[i];
}

void ResetSortDistances() {
    DrawState& ds = GetDrawState();
    for (int i = 0; i < 3; ++i)
        ds.sortDistance[i] = kDefaultDistances[i];
}

void ResetDrawPresetDistances() {
    for (int i = 0; i < 3; ++i)
        g_preset.distances[i] = kPresetSetA[i];
}

void SetDrawPreset(int32_t type) {
    g_preset.type = type;
    const float* set = type == 7 ? kPresetSetB : kPresetSetA;
    for (int i = 0; i < 3; ++i)
        g_preset.distances[i] = set[i];
    g_preset.callback = nullptr;
    presetBiasOn = 0;
    g_preset.biasSwitch = false;
    g_preset.drawFlags = 0;
    // Choosing a preset also turns the polygon split off, so SetMeshSortDraw has to be called
    // after this function, not before.
    g_preset.splitByPolygon = 0;
    if (type == 4) {
        presetBiasOn = 1;
        g_preset.biasSwitch = true;
        g_preset.drawFlags = 1;
    } else if (type == 7) {
        presetBiasOn = 1;
        g_preset.callback = PresetDepthCallback;
    }
}

void SetMeshSortDraw(int32_t on) {
    g_preset.splitByPolygon = on;
}

void DrawModelPreset(MODEL* model) {
    PresetBegin();
    if (g_preset.splitByPolygon != 0)
        DrawModelPolySorted(model, g_preset.drawFlags | 0x8000);
    else
        DrawModelMeshSorted(model, g_preset.drawFlags);
    PresetEnd();
}

void DrawObjectMeshSortedPreset(const OBJECT* object) {
    PresetBegin();
    DrawObjectMeshSorted(object, g_preset.drawFlags);
    PresetEnd();
}

void DrawActionMeshSortedPreset(ACTION* action, float frame) {
    PresetBegin();
    DrawActionMeshSorted(action, frame, g_preset.drawFlags);
    PresetEnd();
}

// The begin and end steps enclose the whole tree walk, so every model of the tree is sorted under
// the same preset.
void DrawShapeMotionBiased(OBJECT* object, MOTION* motion, MOTION* shape, float frame) {
    PresetBegin();
    DrawShapeMotionMeshSorted(object, motion, shape, frame, g_preset.drawFlags);
    PresetEnd();
}

float PresetDepthCallback(LateDrawEntry* entry, const MODEL* model, float depth) {
    if (model == nullptr || model->materials == nullptr || model->materialCount == 0) return depth;
    float adjusted;
    // Only the low 16 bits of the first material's texture word are compared. Subtracting moves a
    // model back in the order: -500 with number 1 becomes -800, as if it were farther away. Other
    // numbers return early, so their entry is not marked.
    switch (model->materials[0].texture & 0xFFFFu) {
    case 0:
        adjusted = depth + 10.0f;
        break;
    case 1:
        adjusted = depth - 300.0f;
        break;
    case 6:
    case 7:
        adjusted = depth - 200.0f;
        break;
    default:
        return depth;
    }
    if (entry != nullptr) entry->kind |= kLateKindDepthWrite;
    return adjusted;
}
