// The land triangle cache: once per logic step every land object of the land collision list gets its
// triangles in world space, sorted by 16-unit slices of centroid z around its model centre; objects that
// left the list give theirs back. The probes, the sphere sweep and the ray casts walk these lists.
// Pools are fixed (256 records, 16384 triangles); nothing here reads the clock or addresses.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct LandTriangle {
    LandTriangle* next; // sorted list or free list
    LandTriangle* prev;
    VECTOR centroid;  // sum of the vertices times 0.3333
    float radiusSq;   // largest squared centroid-to-vertex distance
    VECTOR vertex[3]; // world space, stored order
    uint32_t materialFlags;
};

struct LandPolyList {
    LandPolyList* next;  // active list or free list
    LandPolyList** back; // the link that points at this record (the list head for the first)
    OBJECT* object;      // null while free
    uint32_t flags;      // of its land list entry
    LandTriangle* first; // lowest z slice
    LandTriangle* last;
    LandTriangle** runStart; // this object's run in the gathered-polygon list of the sweep
    int32_t runLength;
    float zSpan;   // largest z-span of any triangle edge
    VECTOR centre; // the model's bounding centre, world space
};

inline constexpr int kLandPolyListCount = 256;
inline constexpr int kLandTriangleCount = 16384;
inline constexpr int kLandMaxPolygonPoints = 1024;

// Empties the cache (stage start): every record and triangle back on its free list, the sweep's
// gathered-polygon and contact counts 0.
void InitLandPolyCache();

// The step's land update (after the task exec, object collision and sprite passes): gathers the land
// near the players (or all of it after ForceLandListRebuild), builds triangles for newly gathered
// objects and those flagged kLandRebuild, frees the lists of objects that left. Returns 1.
int32_t UpdateLandLists();

// The first free record, linked at the head of the active list; null when only one is left.
LandPolyList* AllocLandPolyList();
// Returns the record's triangles to the pool in one splice and the record to its free list.
void FreeLandPolyList(LandPolyList* list);

// The first active record of the object, or null.
LandPolyList* FindLandPolyList(const OBJECT* object);
// The head of the active list (walk with next).
LandPolyList* FirstLandPolyList();

// Drops the object from its first cached record so that the next land update frees it (dynamic land
// leaving the list).
void ForgetLandPolyList(const OBJECT* object);

// Cuts the model's polygons into triangles the way the land reads them: per meshset by kind (triangles,
// quads, n-gons, strips with their winding flag; counts above 1024 cut), with the points taken from
// `points` (the model's points already placed by the caller, model->pointCount of them). Calls
// sink(ctx, a, b, c, material flags) per triangle and stops, returning false, as soon as it does.
// Index values outside the point array end the meshset (linked land never has them).
using LandTriangleSink = bool (*)(void* ctx, const VECTOR& a, const VECTOR& b, const VECTOR& c,
                                  uint32_t materialFlags);
bool CutModelTriangles(const MODEL* model, const VECTOR* points, LandTriangleSink sink, void* ctx);

// Walks the cached triangles of `list` whose centroid z may lie in lo..hi, the way the ground probe and
// the sweep's gathering do (from the first triangle above lo forward while below hi, or backward from
// the last while above lo). Calls visit(triangle) for each; stops when visit returns false.
template <class Visit>
void ForEachLandTriangleInZ(const LandPolyList* list, float lo, float hi, Visit visit) {
    const LandTriangle* t = list->first;
    if (t == nullptr) return;
    if (lo > list->first->centroid.z && hi < list->last->centroid.z) {
        while (t != nullptr && t->centroid.z <= lo)
            t = t->next;
        if (t == nullptr) return;
    }
    if (t->centroid.z > lo) {
        for (; t != nullptr && t->centroid.z < hi; t = t->next)
            if (!visit(t)) return;
    } else {
        for (t = list->last; t != nullptr && t->centroid.z > lo; t = t->prev)
            if (!visit(t)) return;
    }
}
