/*
 * Keeps a tree of game objects and runs it one frame at a time while a framework run is active. A
 * start prepares the pool, the layers and the first controller; each frame then updates, draws,
 * flushes and sweeps the tree, and hands back a shared result word. Objects are allocated from the
 * current pool, so they must all be gone before the pool is. Killing only sets flags, and the
 * sweep does the deleting later, so objects can kill each other during an update walk.
 */
#include "collection/tobject.h"

#include "collection/FrameworkPads.h"
#include "collection/FrameworkPool.h"
#include "collection/TModeCtrl.h"
#include "collection/framework.h"
#include "prs.h"

namespace {

int g_liveObjects = 0;
int32_t g_result = 0;
bool g_running = false;

const char* const kLayerNames[kCollectionLayerCount] = {"TL_SU", "TL_00", "TL_01", "TL_02", "TL_03", "TL_04",
                                                        "TL_05", "TL_06", "TL_07", "TL_08", "TL_09"};

} // namespace

TObject* CollectionLayers[kCollectionLayerCount] = {};

TObject::TObject(TObject* parentObject) : parent(parentObject) {
    ++g_liveObjects;
    next = nullptr;
    if (parent == nullptr) {
        prev = this;
        return;
    }
    TObject* first = parent->firstChild;
    if (first != nullptr) {
        // The first child's prev holds the last child, so appending needs no walk along the list.
        TObject* last = first->prev;
        prev = last;
        last->next = this;
        first->prev = this;
    } else {
        parent->firstChild = this;
        prev = this;
    }
}

TObject::~TObject() {
    if (flags & kTObjDestroying) FrameworkFatalHalt();
    flags |= kTObjDestroying;
    // Children go while this object is still linked; each one unlinks itself from firstChild,
    // which is what ends the loop in DestroyChildren.
    DestroyChildren();
    if (parent != nullptr) {
        TObject* first = parent->firstChild;
        if (first == this && next == nullptr) {
            parent->firstChild = nullptr;
        } else if (first == this) {
            parent->firstChild = next;
            // The new first child inherits the pointer to the last child.
            next->prev = prev;
        } else {
            prev->next = next;
            if (next != nullptr)
                next->prev = prev;
            else
                first->prev = prev;
        }
    }
    --g_liveObjects;
}

void* TObject::operator new(size_t size) {
    FrameworkPool* pool = CurrentFrameworkPool();
    void* p = pool != nullptr ? pool->Alloc(static_cast<uint32_t>(size)) : nullptr;
    if (p == nullptr) FrameworkFatalHalt();
    return p;
}

void TObject::operator delete(void* p) {
    if (p == nullptr) return;
    FrameworkPool* pool = CurrentFrameworkPool();
    if (pool == nullptr) FrameworkFatalHalt();
    pool->Free(p);
}

void TObject::Kill() {
    flags |= kTObjDead;
    KillChildren();
}

void TObject::KillChildren() {
    for (TObject* c = firstChild; c != nullptr; c = c->next)
        c->Kill();
}

void TObject::DestroyChildren() {
    while (firstChild != nullptr)
        delete firstChild;
}

void TObject::UpdateChildren() {
    TObject* child = firstChild;
    while (child != nullptr) {
        // Read before the update, which may delete the child. It also means that a sibling added
        // during the last child's update waits for the next walk.
        TObject* following = child->next;
        // The mask covers the five lowest flags. With any of them set the children are not walked,
        // so a no-update flag stops the whole subtree.
        if ((child->flags & 0x1f) == 0) {
            child->Update();
            child->UpdateChildren();
        } else {
            if (child->flags & kTObjKillChildren) {
                child->KillChildren();
                child->flags &= static_cast<uint16_t>(~kTObjKillChildren);
            }
            if ((child->flags & (kTObjDead | kTObjToDelete | kTObjNoUpdate1 | kTObjNoUpdate2)) == 0)
                child->Update();
        }
        // An update may have destroyed all the children, and then the saved pointer is no longer
        // valid.
        if (firstChild == nullptr) break;
        child = following;
    }
}

void TObject::DrawChildren() {
    TObject* child = firstChild;
    while (child != nullptr) {
        TObject* following = child->next;
        if ((child->flags & (kTObjDead | kTObjToDelete | kTObjHidden)) == 0) {
            child->Draw();
            child->DrawChildren();
        }
        if (firstChild == nullptr) break;
        child = following;
    }
}

void TObject::SweepChildren() {
    TObject* child = firstChild;
    while (child != nullptr) {
        TObject* following = child->next;
        if (child->flags & kTObjToDelete) {
            delete child;
        } else if (child->flags & kTObjDead) {
            // Deletion takes two sweeps: a child killed in frame 1 is marked here in that frame's
            // sweep and deleted in the sweep of frame 2.
            child->flags |= kTObjToDelete;
            child->SweepChildren();
        } else {
            child->SweepChildren();
        }
        if (firstChild == nullptr) break;
        child = following;
    }
}

TMainTask::TMainTask() : TObject(nullptr) {
    name = "TMainTask";
}

void TMainTask::Update() {
    state |= 1u;
    UpdateChildren();
    state = (state & ~1u) | 4u;
}

void TMainTask::Draw() {
    DrawChildren();
}

void TMainTask::Sweep() {
    if (state & 4u) SweepChildren();
    state &= ~4u;
}

void TMainTask::CreateLayers() {
    auto* pool = static_cast<FrameworkPool*>(PoolSysAlloc(sizeof(FrameworkPool)));
    if (pool == nullptr) FrameworkFatalHalt();
    *pool = FrameworkPool{};
    pool->Init(65536, 16);
    // Must come before the loop, because creating a layer allocates from the current pool.
    SetCurrentFrameworkPool(pool);
    for (int i = 0; i < kCollectionLayerCount; ++i) {
        TObject* layer = new TObject(this);
        layer->name = kLayerNames[i];
        CollectionLayers[i] = layer;
    }
}

void TMainTask::DestroyLayers() {
    // Has to run while the pool is still current, since operator delete returns each object to it.
    DestroyChildren();
    for (TObject*& layer : CollectionLayers)
        layer = nullptr;
    FrameworkPool* pool = CurrentFrameworkPool();
    if (pool != nullptr) {
        pool->Destroy();
        PoolSysFree(pool);
    }
    SetCurrentFrameworkPool(nullptr);
}

TMainTask& CollectionRoot() {
    static TMainTask root;
    return root;
}

int CollectionLiveObjects() {
    return g_liveObjects;
}

void CollectionStart() {
    g_result = 0;
    g_running = true;
    FrameworkInit();
    RunStartTable();
    AllocPrsBuffer();
    // Comes last, as the controller is an object and needs the pool and the layers to exist.
    CreateModeCtrl();
}

int32_t CollectionFrame() {
    TMainTask& root = CollectionRoot();
    root.Update();
    root.Draw();
    FlushFrameworkDrawLists();
    root.Sweep();
    PadsFrame();
    // A result set during this frame's update is returned at once, after the frame has been drawn
    // and swept.
    return g_result;
}

void CollectionStop() {
    g_running = false;
    g_result = 0;
    FrameworkShutdown();
    FreePrsBuffer();
}

void CollectionSetResult(int32_t result) {
    // A later call in the same frame replaces the value, and storing 0 lets the run go on.
    g_result = result;
}

bool CollectionRunning() {
    return g_running;
}
