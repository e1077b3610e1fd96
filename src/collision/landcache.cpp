/*
 * Keeps world-space triangles for the objects in LandCollisionList, drawn from two fixed pools
 * threaded as free lists. UpdateLandLists drives it: it has the land gathered, notes which objects
 * need triangles, frees unwanted records and only then builds new ones. A build walks the object's
 * node tree, cuts the models into triangles and drops these into z slices, which are then chained
 * into one list. The slice table, reference z and z span belong to the build in progress, so
 * builds cannot nest.
 */
#include "collision/landcache.h"

#include <cmath>
#include <vector>

#include "collision/landcollision.h"
#include "collision/landtable.h"
#include "lib3d/matrix.h"

namespace {

constexpr int kSliceCount = 128;
constexpr int kSliceMiddle = 64;
constexpr int kSliceShift = 4; // 16-unit slices
constexpr int kMaxBuildsPerStep = 256;
constexpr float kCentroidScale = 0.3333f;

LandPolyList Records[kLandPolyListCount];
LandTriangle Triangles[kLandTriangleCount];
LandPolyList* g_activeHead = nullptr;
LandPolyList* g_freeRecords = nullptr;
LandTriangle* g_freeTriangles = nullptr;

struct Slice {
    LandTriangle* first;
    LandTriangle* last;
};
Slice g_slices[kSliceCount];
float g_sliceReferenceZ = 0.0f;
float g_buildZSpan = 0.0f;

// Placed points of the model being cut (reused).
std::vector<VECTOR> g_placedPoints;

// Keeps the last free node back, so g_freeTriangles never becomes null once the pool is set up.
// The result still carries its old links and data until AddTriangle overwrites them.
LandTriangle* TakeTriangle() {
    LandTriangle* t = g_freeTriangles;
    if (t == nullptr || t->next == nullptr) return nullptr;
    g_freeTriangles = t->next;
    return t;
}

// With the reference at 0, z 40 gives 40 >> 4 = 2, plus 64 = 66; z -1 shifts to -1 and gives 63.
// NaN goes to the middle slice, and values more than about 1024 units away to slice 0 or 127.
int SliceOf(float z) {
    float d = z - g_sliceReferenceZ;
    if (!(d == d)) d = 0.0f;
    // Bounded before the cast, since converting a float outside the int32_t range is undefined.
    d = std::fmax(-1.0e9f, std::fmin(1.0e9f, d));
    const int32_t s = (static_cast<int32_t>(d) >> kSliceShift) + kSliceMiddle;
    return s < 0 ? 0 : (s >= kSliceCount ? kSliceCount - 1 : s);
}

float DistSq(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

bool AddTriangle(void*, const VECTOR& a, const VECTOR& b, const VECTOR& c, uint32_t materialFlags) {
    LandTriangle* t = TakeTriangle();
    if (t == nullptr) return false;
    t->vertex[0] = a;
    t->vertex[1] = b;
    t->vertex[2] = c;
    t->centroid = {(a.x + b.x + c.x) * kCentroidScale, (a.y + b.y + c.y) * kCentroidScale,
                   (a.z + b.z + c.z) * kCentroidScale};
    t->radiusSq =
        std::fmax(DistSq(t->centroid, a), std::fmax(DistSq(t->centroid, b), DistSq(t->centroid, c)));
    t->materialFlags = materialFlags;
    Slice& s = g_slices[SliceOf(t->centroid.z)];
    t->prev = nullptr;
    // Pushed at the front: inside a slice the order is that of arrival reversed, not that of z.
    t->next = s.first;
    if (s.first)
        s.first->prev = t;
    else
        s.last = t;
    s.first = t;
    // GatherLandPolygons widens its z window by this span, because a triangle can reach the sphere
    // while its centroid lies outside the sphere's own range.
    g_buildZSpan = std::fmax(
        g_buildZSpan, std::fmax(std::fabs(b.z - a.z), std::fmax(std::fabs(c.z - b.z), std::fabs(a.z - c.z))));
    return true;
}

// Node placement as the land reads it: translate, rotate about Z, Y, X (zero angles skipped), scale.
void PlaceNode(MATRIX* m, const OBJECT* node) {
    hxTranslate(m, node->pos.x, node->pos.y, node->pos.z);
    hxRotateXYZ(m, node->ang.x, node->ang.y, node->ang.z);
    hxScale(m, node->scl.x, node->scl.y, node->scl.z);
}

bool AddModelTriangles(const MATRIX* m, const MODEL* model) {
    if (model == nullptr || model->points == nullptr) return true;
    g_placedPoints.resize(model->pointCount);
    hxTransformPointArray(m, model->points, g_placedPoints.data(), static_cast<int32_t>(model->pointCount));
    return CutModelTriangles(model, g_placedPoints.data(), AddTriangle, nullptr);
}

// Adds the node's subtree; returns the node's next sibling, or null when the pool ran dry.
const OBJECT* AddLandObjectTree(const MATRIX* parent, const OBJECT* node) {
    MATRIX m = *parent;
    PlaceNode(&m, node);
    // Children go in before the node's own model. A null from a child means no more siblings or a
    // dry pool; in the second case the next model with a triangle to add fails as well.
    for (const OBJECT* child = node->child; child != nullptr;)
        child = AddLandObjectTree(&m, child);
    if (!AddModelTriangles(&m, node->model)) return nullptr;
    return node->sibling;
}

// Fills a record just taken with AllocLandPolyList. If the triangles run out midway, the record
// keeps those already cut as a complete list.
void BuildLandPolyList(LandPolyList* list, OBJECT* object, uint32_t flags) {
    for (Slice& s : g_slices)
        s = {nullptr, nullptr};
    MATRIX m;
    hxUnitMatrix(&m);
    PlaceNode(&m, object);
    list->centre = {0.0f, 0.0f, 0.0f};
    if (object->model) hxTransformPoint(&m, &object->model->centre, &list->centre);
    // Has to be set before the tree is walked, because AddTriangle picks its slices by it.
    g_sliceReferenceZ = list->centre.z;
    g_buildZSpan = 0.0f;
    list->object = object;
    list->flags = flags;
    list->first = nullptr;
    list->last = nullptr;
    list->runStart = nullptr;
    list->runLength = 0;
    MATRIX identity;
    hxUnitMatrix(&identity);
    // Starts from identity because the walk places the root node itself. The returned sibling is
    // ignored, so the root's siblings are not added.
    AddLandObjectTree(&identity, object);
    LandTriangle* tail = nullptr;
    for (Slice& s : g_slices) {
        if (s.first == nullptr) continue;
        if (tail) {
            tail->next = s.first;
            s.first->prev = tail;
        } else {
            list->first = s.first;
        }
        tail = s.last;
    }
    if (tail) tail->next = nullptr;
    list->last = tail;
    list->zSpan = g_buildZSpan;
}

bool InCollisionList(const OBJECT* object, bool* rebuild) {
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        if (LandCollisionList.entries[i].object != object) continue;
        *rebuild = (LandCollisionList.entries[i].flags & kLandRebuild) != 0;
        return true;
    }
    return false;
}

} // namespace

bool CutModelTriangles(const MODEL* model, const VECTOR* points, LandTriangleSink sink, void* ctx) {
    const uint32_t pointCount = model->pointCount;
    VECTOR polygon[kLandMaxPolygonPoints];
    for (uint16_t s = 0; s < model->meshsetCount; ++s) {
        const MESHSET& ms = model->meshsets[s];
        if (ms.indices == nullptr) continue;
        const uint16_t kind = ms.typeMat & kMeshKindMask;
        const uint16_t material = ms.typeMat & 0x3FFF;
        const uint32_t materialFlags =
            model->materials && material < model->materialCount ? model->materials[material].attrFlags : 0;
        const uint16_t* idx = reinterpret_cast<const uint16_t*>(ms.indices);
        bool bad = false;
        for (uint16_t poly = 0; poly < ms.count && !bad; ++poly) {
            uint32_t n = 3, winding = 0, stored;
            if (kind == kMeshQuads) n = 4;
            // These kinds store a header before each polygon: the low 15 bits are the point count,
            // the top bit the winding. 0x8004 means four points with winding 1, so the triangles
            // are 0 2 1 and 1 2 3.
            if (kind == kMeshPolygons || kind == kMeshStrips) {
                const uint16_t header = *idx++;
                n = header & 0x7FFF;
                winding = header >> 15;
            }
            stored = n;
            if (n > kLandMaxPolygonPoints) n = kLandMaxPolygonPoints;
            for (uint32_t i = 0; i < n; ++i) {
                if (idx[i] >= pointCount) {
                    bad = true;
                    break;
                }
                polygon[i] = points[idx[i]];
            }
            // Steps over the stored count, not the cut one, or the next header would be read from
            // the middle of this polygon.
            idx += stored;
            if (bad) break;
            // All kinds are cut as strips: point i with the next two, these swapped on every other
            // triangle to keep the facing. A quad 0 1 2 3 gives 0 1 2 and 1 3 2; fewer than three
            // points give nothing.
            for (uint32_t i = 0; i + 3 <= n; ++i) {
                const bool swap = ((i + winding) & 1) != 0;
                const VECTOR& b = polygon[swap ? i + 2 : i + 1];
                const VECTOR& c = polygon[swap ? i + 1 : i + 2];
                if (!sink(ctx, polygon[i], b, c, materialFlags)) return false;
            }
        }
    }
    return true;
}

// Rebuilds both free lists without walking the active one, so record and triangle pointers taken
// earlier must not be used afterwards.
void InitLandPolyCache() {
    ResetLandSweepCounts();
    g_activeHead = nullptr;
    for (int i = 0; i < kLandPolyListCount; ++i) {
        Records[i] = LandPolyList{};
        Records[i].next = i + 1 < kLandPolyListCount ? &Records[i + 1] : nullptr;
    }
    g_freeRecords = &Records[0];
    for (int i = 0; i < kLandTriangleCount; ++i) {
        Triangles[i] = LandTriangle{};
        Triangles[i].next = i + 1 < kLandTriangleCount ? &Triangles[i + 1] : nullptr;
    }
    g_freeTriangles = &Triangles[0];
}

LandPolyList* AllocLandPolyList() {
    LandPolyList* r = g_freeRecords;
    if (r == nullptr || r->next == nullptr) return nullptr;
    g_freeRecords = r->next;
    r->next = g_activeHead;
    if (g_activeHead) g_activeHead->back = &r->next;
    // Lets FreeLandPolyList unlink the record without a search, whether it is the head or further
    // down.
    r->back = &g_activeHead;
    g_activeHead = r;
    return r;
}

void FreeLandPolyList(LandPolyList* list) {
    if (list->first && list->last) {
        list->last->next = g_freeTriangles;
        g_freeTriangles = list->first;
    }
    list->first = nullptr;
    list->last = nullptr;
    list->object = nullptr;
    *list->back = list->next;
    if (list->next) list->next->back = list->back;
    list->back = nullptr;
    list->next = g_freeRecords;
    g_freeRecords = list;
}

// Passing null finds a record emptied by ForgetLandPolyList, if there is one.
LandPolyList* FindLandPolyList(const OBJECT* object) {
    for (LandPolyList* l = g_activeHead; l != nullptr; l = l->next)
        if (l->object == object) return l;
    return nullptr;
}

LandPolyList* FirstLandPolyList() {
    return g_activeHead;
}

// Only marks the record: its triangles stay taken until UpdateLandLists frees it, and the sweep's
// gathering skips it meanwhile.
void ForgetLandPolyList(const OBJECT* object) {
    if (object == nullptr) return;
    if (LandPolyList* l = FindLandPolyList(object)) l->object = nullptr;
}

int32_t UpdateLandLists() {
    if (TakeLandRebuildRequest())
        GatherAllLand();
    else
        GatherNearLand();

    LandListEntry builds[kMaxBuildsPerStep];
    int builds_n = 0;
    const int32_t scan =
        LandCollisionList.count < kMaxBuildsPerStep ? LandCollisionList.count : kMaxBuildsPerStep;
    for (int32_t i = 0; i < scan && builds_n < kMaxBuildsPerStep; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if (e.object == nullptr) continue;
        // Decided before the frees below: an object flagged for rebuild loses its old record there
        // and gets a new one from this copy.
        if ((e.flags & kLandRebuild) || FindLandPolyList(e.object) == nullptr) builds[builds_n++] = e;
    }
    if (builds_n < kMaxBuildsPerStep) {
        for (LandPolyList* l = g_activeHead; l != nullptr;) {
            LandPolyList* next = l->next;
            bool rebuild = false;
            if (l->object == nullptr || !InCollisionList(l->object, &rebuild) || rebuild) FreeLandPolyList(l);
            l = next;
        }
    }
    // Comes after the frees so that returned records and triangles can be used again in the same
    // step.
    for (int i = 0; i < builds_n; ++i) {
        LandPolyList* list = AllocLandPolyList();
        if (list == nullptr) break;
        BuildLandPolyList(list, builds[i].object, builds[i].flags);
    }
    return 1;
}
