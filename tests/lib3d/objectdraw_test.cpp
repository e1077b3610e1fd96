/*
 * Checks how an object tree is walked and drawn by reading back the calls a recorder collected:
 * which models were drawn, in what order and under which world matrix. The tests build trees from
 * local nodes, call a draw function and compare the recorded calls. Some models are queued instead
 * of drawn at once, so their calls appear after FlushLateDraw. The matrix, the draw state and the
 * node hook are shared between calls, which is why several tests check that they are put back.
 */
#include <gtest/gtest.h>

#include "drawfixture.h"

namespace {

class ObjectDrawTest : public DrawTest {
  protected:
    MODEL a{}, b{}, c{};

    // The links are raw pointers, so child and sibling must outlive the returned node. The fixed
    // position (1, 2, 3) supplies the 1 and 2 in the expected matrices, and the angles stay zero.
    static OBJECT Node(uint32_t flags, MODEL* model, OBJECT* child = nullptr, OBJECT* sibling = nullptr) {
        OBJECT n{};
        n.flags = flags;
        n.model = model;
        n.pos = {1.0f, 2.0f, 3.0f};
        n.scl = {1.0f, 1.0f, 1.0f};
        n.child = child;
        n.sibling = sibling;
        return n;
    }

    // Keeps the order of the calls, so comparing with a list also tests the order of the walk:
    // node, child, then sibling.
    std::vector<const void*> Drawn() const {
        std::vector<const void*> out;
        for (const DrawCall& call : Calls())
            if (call.op == DrawOp::Model) out.push_back(call.object);
        return out;
    }
};

TEST_F(ObjectDrawTest, NodeFlags) {
    struct Case {
        const char* what;
        uint32_t rootFlags;
        std::vector<const void*> drawn;
    };
    OBJECT sibling = Node(0, &c);
    OBJECT child = Node(0, &b);
    const Case cases[] = {
        {"every model", 0, {&a, &b, &c}},
        {"hidden root still walks its child", kObjHidden, {&b, &c}},
        {"no children: siblings still walked", kObjNoChildren, {&a, &c}},
    };
    for (const Case& k : cases) {
        // Calls pile up until cleared; without this a case would also see the draws of the one
        // before.
        Recorder().Clear();
        OBJECT root = Node(k.rootFlags, &a, &child, &sibling);
        DrawObject(&root);
        EXPECT_EQ(Drawn(), k.drawn) << k.what;
    }
}

TEST_F(ObjectDrawTest, NoTransformNodePushesNothingAndItsChildInheritsTheMatrix) {
    OBJECT child = Node(kObjNoTranslate | kObjNoRotate | kObjNoScale, &b);
    // Both nodes still carry the position (1, 2, 3). The x of 5 expected below shows that the
    // flags keep it out of the matrix.
    OBJECT root = Node(0x07, &a, &child);
    hxTranslate(nullptr, 5.0f, 0.0f, 0.0f);
    DrawObject(&root);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].world.m[3][0], 5.0f);
    EXPECT_EQ(Calls()[1].world.m[3][0], 5.0f);

    // Clearing the recorder leaves the matrix alone, so the next node starts from x = 5 and lands
    // at 5 + 1 = 6.
    Recorder().Clear();
    OBJECT moved = Node(0, &a);
    DrawObject(&moved);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].world.m[3][0], 6.0f) << "translation applied on a pushed copy";
    EXPECT_EQ(hxCurrentMatrix()->m[3][0], 5.0f) << "and popped again";
}

TEST_F(ObjectDrawTest, MissingModelReferenceDrawsNothing) {
    // The value is a marker and not the address of a model, so both functions must return before
    // reading through it.
    OBJECT root = Node(0, reinterpret_cast<MODEL*>(0x0FFFFF));
    DrawObject(&root);
    DrawModel(reinterpret_cast<MODEL*>(0x0FFFFF));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ObjectDrawTest, NotReadyListDrawsNothing) {
    names_[0].texaddr = nullptr;
    OBJECT root = Node(0, &a);
    DrawObject(&root);
    // Clip scale 0 culls nothing, so an empty result here is due to the texture list.
    DrawObjectClip(&root, 0.0f);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ObjectDrawTest, ClipScaleGrowsWithTheNodeScale) {
    // A model of radius 10 centred 100 units left of the view axis at depth 100: tested with radius
    // 12 it lies wholly off the left edge, with radius 36 (the node scale 3 passed on) it reaches in.
    MODEL far{};
    far.radius = 10.0f;
    far.centre = {-100.0f, 0.0f, 0.0f};
    OBJECT child = Node(kObjNoTranslate | kObjNoRotate | kObjNoScale, &far);
    // The root has no model but still passes its scale on. The factor is the largest absolute
    // component, |-3| = 3, not the signed maximum 2.
    OBJECT root = Node(kObjNoTranslate | kObjNoRotate, nullptr, &child);
    root.scl = {2.0f, -3.0f, 1.0f};
    AtDepth(100.0f);
    hxScale(nullptr, 0.5f, -1.0f / 3.0f, 1.0f); // cancels the node's scale in view space
    DrawObjectClip(&root, 1.0f);
    EXPECT_EQ(Drawn().size(), 1u) << "radius x 3 reaches the screen";

    Recorder().Clear();
    // With a factor of 1 the tested radius is 12 again, and the model is culled.
    root.scl = {1.0f, 1.0f, 1.0f};
    AtDepth(100.0f);
    DrawObjectClip(&root, 1.0f);
    EXPECT_TRUE(Drawn().empty());

    DrawObjectClip(&root, 0.0f);
    EXPECT_EQ(Drawn().size(), 1u) << "clip scale 0 draws every model";
}

// Both models have the same translucent material, so size alone decides. The limit is inclusive:
// 900 is drawn directly, 899.9 waits for FlushLateDraw.
TEST_F(ObjectDrawTest, ModelBySizeChoosesTheSort) {
    MATERIAL translucent{};
    translucent.attrFlags = 0x100000;
    MODEL big{}, small{};
    big.radius = 900.0f;
    small.radius = 899.9f;
    big.materials = small.materials = &translucent;
    big.materialCount = small.materialCount = 1;
    AtDepth(100.0f);
    DrawModelBySize(&big);
    EXPECT_EQ(Drawn().size(), 1u) << "900 draws at once";
    DrawModelBySize(&small);
    EXPECT_EQ(Drawn().size(), 1u) << "899.9 is queued by the material sort";
    FlushLateDraw();
    EXPECT_EQ(Drawn().size(), 2u);
}

TEST_F(ObjectDrawTest, ShadowBiasIsRestored) {
    OBJECT root = Node(0, &a);
    // A value other than zero is needed to tell restoring the bias from resetting it.
    GetDrawState().sortBias = 5.0f;
    LateDrawObjectClipBias(&root, 0.0f);
    EXPECT_EQ(GetDrawState().sortBias, 5.0f);
    GetDrawState().sortBias = 0.0f;
    FlushLateDraw();
    ASSERT_EQ(Drawn().size(), 1u);
}

TEST_F(ObjectDrawTest, MaxScale) {
    // The sign is dropped before comparing: -3 beats 2, and -0.5 beats 0.25.
    EXPECT_EQ(GetMaxScale(2.0f, -3.0f, 1.0f), 3.0f);
    EXPECT_EQ(GetMaxScale(-0.5f, 0.25f, 0.0f), 0.5f);
}

} // namespace

namespace {

// The hook receives nothing but the node, so the one to pick is handed over through this variable.
const OBJECT* g_hooked = nullptr;

// Moves the current matrix, which at this point already holds the node's own transform.
void LiftHookedNode(const OBJECT* node) {
    if (node == g_hooked) hxTranslate(nullptr, 0.0f, 10.0f, 0.0f);
}

class DrawNodeHookTest : public ObjectDrawTest {};

TEST_F(DrawNodeHookTest, TheHookTurnsTheNodeItPicksAfterItsOwnTransformAndOnlyThatOne) {
    OBJECT child = Node(0, &b);
    OBJECT root = Node(0, &a, &child);
    g_hooked = &child;
    // Clip scale 0 culls nothing, so both walks must record the same two calls.
    for (const bool clipped : {false, true}) {
        Recorder().Clear();
        SetDrawNodeHook(LiftHookedNode);
        if (clipped)
            DrawObjectClip(&root, 0.0f);
        else
            DrawObject(&root);
        // Taken out before the assertions: a failing ASSERT leaves the test at once, and the hook
        // would stay set for later tests.
        SetDrawNodeHook(nullptr);
        ASSERT_EQ(Calls().size(), 2u);
        EXPECT_EQ(Calls()[0].world.m[3][1], 2.0f) << "the root as it stands";
        EXPECT_EQ(Calls()[1].world.m[3][1], 14.0f) << "the child's own 2 + 2, then the hook's 10";
    }
    Recorder().Clear();
    DrawObject(&root);
    EXPECT_EQ(Calls()[1].world.m[3][1], 4.0f) << "cleared: no hook";
}

} // namespace
