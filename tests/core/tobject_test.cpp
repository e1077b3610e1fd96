/*
 * Checks the object tree under CollectionRoot: the order of its update and draw walks, what
 * happens when objects are added or killed during them, and how the tree is torn down. Probe
 * objects write their updates, draws and deletions to the shared g_log, and each test compares
 * that log with the expected walk. The Tree fixture creates the layers before a test and destroys
 * them after it, which also deletes the probes still hanging under them.
 */
#include "collection/tobject.h"

#include "collection/FrameworkPool.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;

// A node that records its updates and draws and can run a hook during its update.
class Probe : public TObject {
  public:
    Probe(TObject* parent, std::string tag) : TObject(parent), tag_(std::move(tag)) {}
    ~Probe() override { g_log.push_back("~" + tag_); }
    void Update() override {
        g_log.push_back("u" + tag_);
        // The hook runs inside the walk, after the entry is logged, so what it adds to the tree
        // shows up later in the log.
        if (onUpdate) onUpdate();
    }
    void Draw() override { g_log.push_back("d" + tag_); }
    std::function<void()> onUpdate;

  private:
    std::string tag_;
};

struct Tree : ::testing::Test {
    void SetUp() override {
        g_log.clear();
        CollectionRoot().CreateLayers();
    }
    void TearDown() override { CollectionRoot().DestroyLayers(); }
    // One frame in the order the kill test depends on: the sweep comes last, after update and
    // draw.
    void Frame() {
        CollectionRoot().Update();
        CollectionRoot().Draw();
        CollectionRoot().Sweep();
    }
    TObject* layer(int i) { return CollectionLayers[i]; }
};

TEST_F(Tree, LayersStandInOrderUnderTheRoot) {
    const char* names[] = {"TL_SU", "TL_00", "TL_01", "TL_02", "TL_03", "TL_04",
                           "TL_05", "TL_06", "TL_07", "TL_08", "TL_09"};
    TObject* c = CollectionRoot().firstChild;
    for (const char* n : names) {
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->name, n);
        c = c->next;
    }
    EXPECT_EQ(c, nullptr);
    // The first child's prev points to the last child, while the last child's next is null; this
    // gives access to the end of the chain without a walk.
    EXPECT_EQ(CollectionRoot().firstChild->prev, layer(10));
}

// Children are walked after their parent's own update, so C already hangs under P when the walk
// goes down.
TEST_F(Tree, ChildCreatedDuringItsParentsUpdateIsUpdatedInTheSameWalk) {
    auto* parent = new Probe(layer(1), "P");
    parent->onUpdate = [&] {
        if (!parent->firstChild) new Probe(parent, "C");
    };
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"uP", "uC", "dP", "dC"}));
}

TEST_F(Tree, SiblingAppendedAtAnEarlierChildIsReachedInTheSameWalk) {
    auto* a = new Probe(layer(1), "A");
    auto* b = new Probe(layer(1), "B");
    a->onUpdate = [&] {
        a->onUpdate = nullptr;
        new Probe(layer(1), "X"); // appended while an earlier child is walked: reached now
    };
    b->onUpdate = [&] {
        b->onUpdate = nullptr;
        new Probe(layer(1), "Y"); // appended at the end while B is walked: X is next, Y is reached too
    };
    CollectionRoot().Update();
    EXPECT_EQ(g_log, (std::vector<std::string>{"uA", "uB", "uX", "uY"}));
    CollectionRoot().Sweep();
}

// A has no next sibling when its update begins, and the walk ends on that, so Y waits for the next
// one. In the test before, B already had X after it, which is why Y was still reached there.
TEST_F(Tree, LastChildAppendingASiblingIsNotWalkedUntilNextFrame) {
    auto* a = new Probe(layer(1), "A");
    a->onUpdate = [&] {
        a->onUpdate = nullptr;
        new Probe(layer(1), "Y");
    };
    CollectionRoot().Update();
    EXPECT_EQ(g_log, (std::vector<std::string>{"uA"}));
    g_log.clear();
    CollectionRoot().Update();
    EXPECT_EQ(g_log, (std::vector<std::string>{"uA", "uY"}));
    CollectionRoot().Sweep();
}

// The first sweep after Kill just sets kTObjToDelete; the second deletes. P is logged before C
// because the body of Probe's destructor runs before the base class destructor.
TEST_F(Tree, KilledObjectIsDeletedAtTheEndOfTheNextFrame) {
    auto* p = new Probe(layer(2), "P");
    new Probe(p, "C");
    Frame();
    g_log.clear();
    p->Kill(); // frame N
    Frame();
    EXPECT_EQ(g_log, std::vector<std::string>{}); // neither updated nor drawn, only flagged
    EXPECT_TRUE(p->flags & kTObjToDelete);
    Frame(); // frame N + 1 deletes the whole subtree
    EXPECT_EQ(g_log, (std::vector<std::string>{"~P", "~C"}));
    EXPECT_EQ(layer(2)->firstChild, nullptr);
}

// The flag is on the layer, not on H, so hiding a node keeps its whole subtree from being drawn.
TEST_F(Tree, HiddenLayerIsUpdatedButNotDrawn) {
    new Probe(layer(3), "H");
    layer(3)->flags |= kTObjHidden;
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"uH"}));
}

TEST_F(Tree, UnlinkingKeepsTheLastChildLink) {
    auto* a = new Probe(layer(4), "A");
    auto* b = new Probe(layer(4), "B");
    auto* c = new Probe(layer(4), "C");
    delete c;
    EXPECT_EQ(a->prev, b);
    EXPECT_EQ(b->next, nullptr);
    delete a;
    EXPECT_EQ(layer(4)->firstChild, b);
    // Deleting C moved the last-child link in A to B; once A is gone too, B is both first and
    // last, so its prev is itself.
    EXPECT_EQ(b->prev, b);
    delete b;
    EXPECT_EQ(layer(4)->firstChild, nullptr);
}

TEST_F(Tree, StopDestroysEveryObjectAndEmptiesThePool) {
    int before = CollectionLiveObjects();
    new Probe(new Probe(layer(0), "A"), "B");
    EXPECT_EQ(CollectionLiveObjects(), before + 2);
    CollectionRoot().DestroyLayers();
    EXPECT_EQ(CollectionLiveObjects(), 1); // the root alone
    EXPECT_EQ(CurrentFrameworkPool(), nullptr);
    // TearDown destroys the layers again, so they have to exist once more.
    CollectionRoot().CreateLayers(); // for TearDown
}

// Uses no fixture, because CollectionStart and CollectionStop set up and empty the tree
// themselves. A frame result of 0 means keep running; a result that was set is returned by the
// next frame.
TEST(CollectionRun, FrameReturnsZeroUntilAResultIsSet) {
    CollectionStart();
    EXPECT_TRUE(CollectionRunning());
    EXPECT_EQ(CollectionFrame(), 0);
    EXPECT_EQ(CollectionFrame(), 0);
    CollectionSetResult(1);
    EXPECT_EQ(CollectionFrame(), 1);
    CollectionStop();
    EXPECT_FALSE(CollectionRunning());
    EXPECT_EQ(CollectionRoot().firstChild, nullptr);
}

} // namespace
