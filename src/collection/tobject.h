// The task tree of the collection framework: `TObject` nodes with a per-frame update and draw, the
// static root `TMainTask` with its eleven layer objects, deferred deletion, and the game-side start,
// frame and stop of a framework run. Game thread only.
#pragma once
#include <cstddef>
#include <cstdint>

// Flag bits of TObject::flags.
enum : uint16_t {
    kTObjDead = 0x01,         // neither updated nor drawn any more
    kTObjToDelete = 0x02,     // the next deletion pass deletes it
    kTObjKillChildren = 0x04, // the next update pass kills every descendant
    kTObjNoUpdate1 = 0x08,
    kTObjNoUpdate2 = 0x10,
    kTObjHidden = 0x20, // the draw walk skips the object and its subtree
    kTObjDestroying = 0x40,
};

class TObject {
  public:
    // Links the object as the last child of `parent` (or stands alone without one).
    explicit TObject(TObject* parent);
    // Destroys every child first (first child until none is left), then unlinks from the parent.
    // Destroying an object a second time halts the framework.
    virtual ~TObject();
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    virtual void Update() {}
    virtual void Draw() {}
    virtual void DrawBody() {}
    virtual void EmptyOperation() {}
    virtual void EmptyThisCall(int32_t) {}

    // Objects live in the framework's pool; an exhausted pool halts the framework.
    static void* operator new(size_t size);
    static void operator delete(void* p);

    // Marks the object and every descendant dead.
    void Kill();
    void KillChildren();
    // Destroys and deletes the first child until there are none.
    void DestroyChildren();
    // The three walks over the children, in sibling order.
    void UpdateChildren();
    void DrawChildren();
    void SweepChildren();

    const char* name = "TObject";
    uint16_t flags = 0;
    TObject* prev = nullptr; // first child: the parent's last child; others: previous sibling; alone: self
    TObject* next = nullptr;
    TObject* parent = nullptr;
    TObject* firstChild = nullptr;
};

class TMainTask : public TObject {
  public:
    TMainTask();
    void Update() override; // update walk over the tree, then marks that it ran
    void Draw() override;   // draw walk over the tree
    void Sweep();           // deletion pass, only when an update walk ran since the last one
    // Creates the framework pool (64 KiB, alignment 16) and the eleven layers under the root.
    void CreateLayers();
    // Destroys every object of the run, then the pool.
    void DestroyLayers();

    uint32_t state = 0; // bit 0 while the update walk runs, bit 2 once it has run
};

// The root of the tree. It exists for the whole process.
TMainTask& CollectionRoot();

// The layers "TL_SU", "TL_00" .. "TL_09" while a run goes on (null otherwise).
constexpr int kCollectionLayerCount = 11;
extern TObject* CollectionLayers[kCollectionLayerCount];
// Indices of the layers the framework's objects hang from.
enum : int {
    kLayerTLSU = 0, // the mode controller
    kLayerTL01 = 2, // the screens and the handheld host
    kLayerTL05 = 6, // the handheld title overlay
    kLayerTL07 = 8, // the fades and the handheld pause menu
};

// Number of TObjects alive (the root included).
int CollectionLiveObjects();

// Starts a run of the framework: result 0, running flag set, the framework's start routines (which create
// the pool and the layers), its title textures, the decompression buffer, the mode controller (which
// builds the title list at once).
void CollectionStart();
// One frame of the run: update and draw the tree, flush the framework's draw lists, sweep, then step the
// framework's pads. Returns the result word (0 while the run goes on).
int32_t CollectionFrame();
// Ends the run: every object destroyed, the pool gone, the stop routines run, the decompression buffer
// freed. Does nothing harmful between runs.
void CollectionStop();
// Stores the result word; the first value other than 0 ends the run through the host task.
void CollectionSetResult(int32_t result);
// True from CollectionStart to CollectionStop.
bool CollectionRunning();
