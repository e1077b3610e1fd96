/*
 * Turns a boss bundle into records a battle can use: the file is read into a work area, parsed,
 * checked against the offsets the battle's layout names, and its models are then copied into a
 * private heap with renderer buffers built for the copies. All state sits in one loader record, so
 * converting a second bundle frees the first. The work area has to be taken before a load from
 * file, while a conversion from memory does without it. Pointers given out by the lookups hold
 * only until the next load, conversion or release.
 */
#include "bosses/bossbundle.h"

#include "fenwold/vz_maloc.h"
#include "gameheap.h"
#include "host/debuglog.h"
#include "host/fileio.h"
#include "lib3d/nbbundle.h"
#include "sysroutines.h"
#include "vy/vy_file.h"
#include "vy/vy_meshcache.h"

#include <new>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr uint32_t kPrivateHeapBytes = 0x100000;
// Copies past this many are still made and freed, but not listed, so BossBundleModel returns null
// for their originals.
constexpr int32_t kListedCopies = 256;
constexpr uintptr_t kStartAlign = 32;

// A model copy: the model followed by one word 0, as the renderer's records expect.
struct ModelCopy {
    MODEL model;
    uint32_t spare;
};
// The polygon sets of one copy, each a copy of the bundle's set whose last word (the renderer's buffer
// record) starts at 0.
struct CopiedSets {
    const MODEL* owner;
    MESHSET* sets;
    uint32_t count;
};

struct Loader {
    uint8_t* area = nullptr;
    size_t areaBytes = 0;
    NbBundlePtr bundle;
    Win32HeapRecord heap{};
    // True from the heap's set-up until its blocks are freed; BossBundleFreeModels touches the
    // heap record only while it is set.
    bool heapInUse = false;
    MODEL* listedOriginals[kListedCopies] = {};
    MODEL* listedCopies[kListedCopies] = {};
    int32_t listed = 0;
    std::vector<MODEL*> copies; // every copy made, listed or not
    std::unordered_set<const MODEL*> copySet;
    std::vector<void*> heapBlocks; // the private heap's blocks
    std::vector<CopiedSets> sets;
};
Loader g_loader;

// The previously selected heap is put back even when the allocation fails, so other code keeps
// allocating where it did. Only blocks recorded here are given back by BossBundleFreeModels.
void* HeapBlock(size_t bytes) {
    Win32HeapRecord* previous = Win32HeapRecordSelect(&g_loader.heap);
    void* p = Win32HeapAlloc(bytes);
    Win32HeapRecordSelect(previous);
    if (p != nullptr) g_loader.heapBlocks.push_back(p);
    return p;
}

bool IsCopy(const MODEL* model) {
    return g_loader.copySet.count(model) != 0;
}

// The copy of a model: the listed one when the model was met before, else a new copy in the private
// heap (listed while the list has room). Null when the heap is exhausted.
MODEL* CopyModel(MODEL* model) {
    for (int32_t i = 0; i < g_loader.listed; ++i)
        if (g_loader.listedOriginals[i] == model) return g_loader.listedCopies[i];
    if (IsCopy(model)) return model; // a node reached twice through a shared subtree
    auto* copy = static_cast<ModelCopy*>(HeapBlock(sizeof(ModelCopy)));
    if (copy == nullptr) return nullptr;
    // Constructs the copy in raw heap memory. Of its members only the polygon set pointer is
    // replaced below.
    new (&copy->model) MODEL(*model);
    copy->spare = 0;
    if (model->meshsets != nullptr && model->meshsetCount > 0) {
        auto* array = static_cast<MESHSET*>(HeapBlock(sizeof(MESHSET) * model->meshsetCount));
        // The model block already taken is on the heap block list, so the caller's refusal frees
        // it.
        if (array == nullptr) return nullptr;
        for (uint32_t i = 0; i < model->meshsetCount; ++i) {
            array[i] = model->meshsets[i];
            // A copied set must not keep the original's buffer record, since PrepareBuffers builds
            // one for the copy and ReleaseBuffers frees it.
            array[i].buffer = nullptr;
        }
        copy->model.meshsets = array;
        g_loader.sets.push_back({&copy->model, array, model->meshsetCount});
    }
    g_loader.copies.push_back(&copy->model);
    g_loader.copySet.insert(&copy->model);
    if (g_loader.listed < kListedCopies) {
        g_loader.listedOriginals[g_loader.listed] = model;
        g_loader.listedCopies[g_loader.listed] = &copy->model;
        ++g_loader.listed;
    }
    return &copy->model;
}

// Each node of the tree once (shared subtrees are walked once): its model replaced by the copy.
bool CopyTreeModels(OBJECT* root, std::unordered_set<OBJECT*>& seen) {
    // An explicit stack keeps long sibling chains from deepening the call stack. The child is
    // pushed last and so visited first: a root A with child B and sibling C is walked A, B, C.
    std::vector<OBJECT*> stack{root};
    while (!stack.empty()) {
        OBJECT* node = stack.back();
        stack.pop_back();
        // Null links are pushed unchecked and dropped here, and the set also ends the walk on
        // links that lead back.
        if (node == nullptr || !seen.insert(node).second) continue;
        if (node->model != nullptr) {
            MODEL* copy = CopyModel(node->model);
            if (copy == nullptr) return false;
            node->model = copy;
        }
        stack.push_back(node->sibling);
        stack.push_back(node->child);
    }
    return true;
}

void PrepareBuffers() {
    for (const CopiedSets& c : g_loader.sets)
        for (uint32_t k = 0; k < c.count; ++k)
            PrepareMeshsetBuffer(c.owner, &c.sets[k]);
}

void ReleaseBuffers() {
    for (const CopiedSets& c : g_loader.sets)
        for (uint32_t k = 0; k < c.count; ++k)
            FreeMeshsetCache(&c.sets[k]);
}

bool Refuse(const char* file, const char* why, uint32_t at) {
    host::OutputDebugFormat("boss bundle %s refused: %s (offset %u)\n", file != nullptr ? file : "(memory)",
                            why, at);
    BossBundleFreeModels();
    return false;
}

} // namespace

bool BossBundleAllocArea(size_t bytes) {
    BossBundleReleaseArea();
    g_loader.area = static_cast<uint8_t*>(SysMalloc(bytes));
    if (g_loader.area == nullptr) {
        host::OutputDebugFormat("boss bundle: no work area of %zu bytes\n", bytes);
        return false;
    }
    g_loader.areaBytes = bytes;
    return true;
}

void BossBundleReleaseArea() {
    BossBundleFreeModels();
    SysFree(g_loader.area);
    g_loader.area = nullptr;
    g_loader.areaBytes = 0;
}

size_t BossBundleAreaBytes() {
    return g_loader.areaBytes;
}

bool BossBundleLoad(const BossBundleLayout& layout) {
    // The held bundle is dropped before the read below overwrites the area it came from.
    BossBundleFreeModels();
    if (g_loader.area == nullptr || g_loader.areaBytes <= kBossBundleAlignSlack)
        return Refuse(layout.file, "no work area", 0);
    const uintptr_t base = reinterpret_cast<uintptr_t>(g_loader.area);
    // Moves up to the next multiple of 32, or not at all when already on one: a remainder of 8
    // gives 24, a remainder of 0 gives 0. The shift is at most 31, the slack subtracted from the
    // room passed to the reader.
    uint8_t* start = g_loader.area + ((kStartAlign - base % kStartAlign) % kStartAlign);
    uint32_t size = 0;
    if (ReadSystemFile(layout.file, start, g_loader.areaBytes - kBossBundleAlignSlack, &size) != 0) {
        // The reader has named a file that is there but cannot be read or is larger than the area.
        if (layout.file != nullptr && host::PathPresent(GameOpenPath(std::string("SYSTEM\\") + layout.file)))
            return false;
        return Refuse(layout.file, "missing", 0);
    }
    return BossBundleConvert(start, size, layout);
}

bool BossBundleConvert(const uint8_t* file, size_t size, const BossBundleLayout& layout) {
    BossBundleFreeModels();
    g_loader.bundle = ParseNbBundle(file, size);
    if (!g_loader.bundle) return Refuse(layout.file, "not a valid bundle", 0);
    const NbBundle& b = *g_loader.bundle;
    for (int32_t i = 0; i < layout.modelCount; ++i)
        if (NbBundleModel(b, layout.models[i]) == nullptr)
            return Refuse(layout.file, "no model record", layout.models[i]);
    for (int32_t i = 0; i < layout.motionCount; ++i)
        if (NbBundleMotion(b, layout.motions[i]) == nullptr)
            return Refuse(layout.file, "no motion record", layout.motions[i]);
    for (int32_t r = 0; r < layout.treeRuns; ++r) {
        const BossBundleTreeRun& run = layout.trees[r];
        for (uint32_t k = 0; k < run.count; ++k) {
            // Computed in 64 bits so that a large count or stride cannot wrap round to a valid
            // offset; the copying loop can then use 32 bits.
            const uint64_t at = run.offset + static_cast<uint64_t>(k) * run.stride;
            if (at > UINT32_MAX || NbBundleObject(b, static_cast<uint32_t>(at)) == nullptr)
                return Refuse(layout.file, "no object record", static_cast<uint32_t>(at));
        }
    }
    // Fixed offsets checked: the models are copied into the private heap.
    Win32HeapRecordInit(&g_loader.heap, kPrivateHeapBytes);
    // Set before the first copy so that a refusal midway frees what was already taken.
    g_loader.heapInUse = true;
    g_loader.listed = 0;
    // Shared by all runs, so a node reachable from two trees is handled once.
    std::unordered_set<OBJECT*> seen;
    for (int32_t r = 0; r < layout.treeRuns; ++r) {
        const BossBundleTreeRun& run = layout.trees[r];
        for (uint32_t k = 0; k < run.count; ++k)
            if (!CopyTreeModels(NbBundleObject(b, run.offset + k * run.stride), seen))
                return Refuse(layout.file, "the private heap is exhausted", run.offset + k * run.stride);
    }
    PrepareBuffers();
    return true;
}

void BossBundleFreeModels() {
    if (g_loader.heapInUse) {
        // Buffers go first because their sets lie in the heap blocks freed next.
        ReleaseBuffers();
        // The blocks came from the private heap, so it must be the selected one while they are
        // freed.
        Win32HeapRecord* previous = Win32HeapRecordSelect(&g_loader.heap);
        for (void* p : g_loader.heapBlocks)
            Win32HeapFree(p);
        Win32HeapRecordSelect(previous);
        g_loader.heapInUse = false;
    }
    g_loader.heapBlocks.clear();
    g_loader.copies.clear();
    g_loader.copySet.clear();
    g_loader.sets.clear();
    g_loader.listed = 0;
    g_loader.bundle.reset();
}

OBJECT* BossBundleObject(uint32_t offset) {
    return g_loader.bundle ? NbBundleObject(*g_loader.bundle, offset) : nullptr;
}

MOTION* BossBundleMotion(uint32_t offset) {
    return g_loader.bundle ? NbBundleMotion(*g_loader.bundle, offset) : nullptr;
}

MODEL* BossBundleModel(uint32_t offset) {
    if (!g_loader.bundle) return nullptr;
    MODEL* original = NbBundleModel(*g_loader.bundle, offset);
    if (original == nullptr) return nullptr;
    for (int32_t i = 0; i < g_loader.listed; ++i)
        if (g_loader.listedOriginals[i] == original) return g_loader.listedCopies[i];
    return nullptr;
}

int32_t BossBundleCopiedModels() {
    return static_cast<int32_t>(g_loader.copies.size());
}

bool BossBundleHeapInUse() {
    return g_loader.heapInUse;
}
