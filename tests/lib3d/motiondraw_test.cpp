/*
 * Runs the motion, shape and link draw calls against a back end that records models instead of
 * showing them. The fixture swaps that back end in for the length of a test; a draw call then
 * walks a node tree, and Submit stores the world matrix and the first point and normal of each
 * model it receives. Tests compare these with matrices built by Posed, or with numbers worked out
 * from the keys. Late draws reach the recorder only at FlushLateDraw, so the flush has to come
 * before the check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/animcontent.h"
#include "drawfixture.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/shapemotion.h"

namespace {

// Keeps, for every model drawn, the world matrix and the model's first point and normal at the moment of
// the draw (shape motions swap the arrays only for the call).
class ModelCapture final : public DrawBackEnd {
  public:
    // The matrix and vectors are copies, so they stay valid after the walk has moved on; model is
    // just the pointer that was submitted, useful for identity checks.
    struct Drawn {
        const MODEL* model;
        MATRIX world;
        VECTOR point;
        VECTOR normal;
    };
    // Other kinds of draw call are ignored, so the number of entries is the number of models. A
    // model without points or normals records a zero vector in that place.
    void Submit(const DrawCall& call) override {
        if (call.op != DrawOp::Model) return;
        const auto* m = static_cast<const MODEL*>(call.object);
        drawn.push_back(
            {m, call.world, m->points ? m->points[0] : VECTOR{}, m->normals ? m->normals[0] : VECTOR{}});
    }
    std::vector<Drawn> drawn;
};

// Gives the world matrix of a node that has no parent transform. ExpectMatrix allows no tolerance,
// so translation, rotation and scale are applied step by step in this order, including the scale
// by 1.
MATRIX Posed(VECTOR pos, ANGLE3 ang) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslate(&m, pos.x, pos.y, pos.z);
    hxRotateXYZ(&m, ang.x, ang.y, ang.z);
    hxScale(&m, 1.0f, 1.0f, 1.0f);
    return m;
}

// Comparison is exact; the row and column are printed when an element differs.
void ExpectMatrix(const MATRIX& got, const MATRIX& want) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(got.m[r][c], want.m[r][c]) << r << "," << c;
}

class MotionDrawTest : public DrawTest {
  protected:
    void SetUp() override {
        // The base set-up runs first, so any back end it installs is the one saved in previous_
        // and the capture stays on top.
        DrawTest::SetUp();
        previous_ = SetDrawBackEnd(&capture_);
    }
    // capture_ is a member of the fixture, so the pointer to it has to be taken out before the
    // fixture is destroyed.
    void TearDown() override { SetDrawBackEnd(previous_); }
    std::vector<ModelCapture::Drawn>& Drawn() { return capture_.drawn; }

    ModelCapture capture_;
    DrawBackEnd* previous_ = nullptr;
};

TEST_F(MotionDrawTest, FrameWrapsByTheFrameCount) {
    OBJECT* tree = GetAnimDemoTree();
    MOTION* motion = GetAnimDemoMotion();
    DrawMotion(tree, motion, 15.5f);
    // The motion has 30 frames, so 45.5 wraps to 15.5 and has to give the same two matrices as the
    // first call.
    DrawMotion(tree, motion, 45.5f);
    ASSERT_EQ(Drawn().size(), 4u);
    // The keys lie at 0 and 29, so t is about 0.534. The sum below is written out as an
    // interpolation, with the angle cut to an integer, to end on the same floats as the draw.
    const float t = 15.5f / 29.0f;
    ExpectMatrix(Drawn()[0].world,
                 Posed({0.0f, 0.0f * (1 - t) + 10.0f * t, 0.0f}, {0, static_cast<int32_t>(0x2000 * t), 0}));
    for (int i = 0; i < 2; ++i)
        ExpectMatrix(Drawn()[2 + i].world, Drawn()[i].world);
    EXPECT_EQ(Drawn()[0].model, tree->model);
    EXPECT_EQ(Drawn()[1].model, tree->child->model);
}

TEST_F(MotionDrawTest, LastKeyPairsWithTheFirstAcrossTheEnd) {
    // Frame 29.5 lies past the last key. From there to the first key of the next round, at frame
    // 30, is one frame, hence t 0.5.
    DrawMotion(GetAnimDemoTree(), GetAnimDemoMotion(), 29.5f);
    ASSERT_EQ(Drawn().size(), 2u);
    // Keys 29 and 0 at t 0.5: halfway back to the first key.
    ExpectMatrix(Drawn()[0].world, Posed({0.0f, 5.0f, 0.0f}, {0, 0x1000, 0}));
}

TEST_F(MotionDrawTest, AnglesInterpolateWithoutTheShortWay) {
    // Halfway by plain numbers is (65000 + 500) / 2 = 32750. Going the short way across 65536
    // would give 65518 instead.
    const KEY_ANGLE keys[2] = {{0, 0, 65000, 0}, {10, 0, 500, 0}};
    const MOTION_KEYS track[1] = {{keys, 2}};
    MOTION motion{track, 20, kMotionAngles, 1};
    MODEL model{};
    OBJECT node{};
    node.model = &model;
    node.pos = {1.0f, 2.0f, 3.0f};
    // OBJECT{} leaves the scale at 0, which would wipe out the rotation part of the matrix, so it
    // has to be set.
    node.scl = {1.0f, 1.0f, 1.0f};
    DrawMotion(&node, &motion, 5.0f);
    ASSERT_EQ(Drawn().size(), 1u);
    // One list, the angles: the position comes from the node itself.
    ExpectMatrix(Drawn()[0].world, Posed({1.0f, 2.0f, 3.0f}, {0, 32750, 0}));
}

// The leaf's translation adds up along its parents: x 1 from the root's track, z 100 from the
// fixed node itself and y 7 from its own track. If the fixed node took a track, it would use up
// the second one and leave none for the leaf.
TEST_F(MotionDrawTest, OwnTransformNodesTakeNoTrackAndChildrenAlwaysDraw) {
    const KEY_VECTOR a[1] = {{0, 1.0f, 0.0f, 0.0f}};
    const KEY_VECTOR b[1] = {{0, 0.0f, 7.0f, 0.0f}};
    const MOTION_KEYS tracks[2] = {{a, 1}, {b, 1}};
    MOTION motion{tracks, 10, kMotionPosition, 1};
    MODEL model{};
    OBJECT leaf{}, fixed{}, root{};
    leaf.model = &model;
    leaf.scl = {1.0f, 1.0f, 1.0f};
    fixed.flags = kObjNoMotion | kObjNoChildren; // its own transform; children still walked
    fixed.model = &model;
    fixed.pos = {0.0f, 0.0f, 100.0f};
    fixed.scl = {1.0f, 1.0f, 1.0f};
    fixed.child = &leaf;
    root.model = &model;
    root.scl = {1.0f, 1.0f, 1.0f};
    root.child = &fixed;
    DrawMotion(&root, &motion, 0.0f);
    ASSERT_EQ(Drawn().size(), 3u);
    EXPECT_EQ(Drawn()[0].world.m[3][0], 1.0f);
    EXPECT_EQ(Drawn()[1].world.m[3][2], 100.0f);
    // The leaf takes the second track.
    EXPECT_EQ(Drawn()[2].world.m[3][0], 1.0f);
    EXPECT_EQ(Drawn()[2].world.m[3][1], 7.0f);
    EXPECT_EQ(Drawn()[2].world.m[3][2], 100.0f);
}

TEST_F(MotionDrawTest, NothingDrawsWhileStepsArePendingOrWithoutReferences) {
    SetPendingLogicSteps(1);
    DrawMotion(GetAnimDemoTree(), GetAnimDemoMotion(), 0.0f);
    DrawAction(GetAnimDemoAction(), 0.0f);
    // The pending steps are cleared so that the cases below draw nothing because of the missing
    // motion or texture list, and not because of the steps.
    SetPendingLogicSteps(0);
    DrawMotion(GetAnimDemoTree(), nullptr, 0.0f);
    ACTION empty{GetAnimDemoTree(), nullptr};
    DrawAction(&empty, 0.0f);
    // This case comes last because the texture list stays null for the rest of the test.
    SetTexList(nullptr);
    DrawAction(GetAnimDemoAction(), 0.0f);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(MotionDrawTest, LateActionIsQueuedUntilTheFlush) {
    DrawActionLate(GetAnimDemoAction(), 3.0f, 0);
    EXPECT_TRUE(Drawn().empty());
    FlushLateDraw();
    ASSERT_EQ(Drawn().size(), 2u);
}

TEST_F(MotionDrawTest, ShapeMotionMorphsPointsForTheCallOnly) {
    OBJECT* tree = GetAnimDemoTree();
    DrawShapeMotion(tree, GetAnimDemoMotion(), GetAnimDemoShapeMotion(), 7.5f);
    ASSERT_EQ(Drawn().size(), 2u);
    EXPECT_EQ(Drawn()[0].point.y, 6.0f); // apex halfway from 4 to 8
    EXPECT_EQ(Drawn()[1].point.y, 4.0f); // the arm has no keys
    // After the call the model has its own points back, with the apex at 4 again.
    EXPECT_EQ(tree->model->points[0].y, 4.0f);
    // Queued, the entry keeps the model itself: the flush shows it unmorphed.
    Drawn().clear();
    // Compare BothArraysMorphIntoACopyThatTheQueueKeeps, where the queued entry does show the
    // morph.
    DrawShapeMotionLate(tree, GetAnimDemoMotion(), GetAnimDemoShapeMotion(), 7.5f, 0);
    FlushLateDraw();
    ASSERT_EQ(Drawn().size(), 2u);
    EXPECT_EQ(Drawn()[0].point.y, 4.0f);
}

// The hidden node owns the first shape track and its sibling the second. If the hidden node did
// not use up its track, the sibling would get the down normal, whose x is 0. Both keys of a track
// are equal, so the frame does not matter.
TEST_F(MotionDrawTest, HiddenNodeStillAdvancesTheShapeTrack) {
    VECTOR down[1] = {{0.0f, -1.0f, 0.0f}};
    VECTOR side[1] = {{1.0f, 0.0f, 0.0f}};
    const SHAPE_KEY first[2] = {{0, down}, {10, down}};
    const SHAPE_KEY second[2] = {{0, side}, {10, side}};
    const MOTION_KEYS tracks[2] = {{first, 2}, {second, 2}};
    MOTION shape{tracks, 20, kMotionNormal, 1};
    // A motion without kinds or tracks: the nodes keep their own transforms and just the shape
    // motion has an effect.
    MOTION still{nullptr, 1, 0, 0};
    VECTOR point[1] = {{0.0f, 0.0f, 0.0f}};
    VECTOR normal[1] = {{0.0f, 0.0f, 1.0f}};
    MODEL model{point, normal, 1, nullptr, nullptr, 0, 0, {}, 0.0f};
    OBJECT shown{}, hidden{};
    hidden.flags = kObjHidden;
    hidden.model = &model;
    hidden.sibling = &shown;
    shown.model = &model;
    DrawShapeMotion(&hidden, &still, &shape, 2.0f);
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Drawn()[0].normal.x, 1.0f);
}

TEST_F(MotionDrawTest, ShapeKeysOfEqualFramesSpanToTheFrameCount) {
    VECTOR a[1] = {{0.0f, 0.0f, 0.0f}};
    VECTOR b[1] = {{0.0f, 10.0f, 0.0f}};
    // Two keys at frame 10 in a 30-frame shape motion: at frame 15 t = (15 - 10) / (30 - 10).
    const SHAPE_KEY keys[2] = {{10, a}, {10, b}};
    const MOTION_KEYS track[1] = {{keys, 2}};
    MOTION shape{track, 30, kMotionVertex, 1};
    MOTION still{nullptr, 1, 0, 0};
    VECTOR point[1] = {{0.0f, 0.0f, 0.0f}};
    MODEL model{point, nullptr, 1, nullptr, nullptr, 0, 0, {}, 0.0f};
    OBJECT node{};
    node.model = &model;
    DrawShapeMotion(&node, &still, &shape, 15.0f);
    ASSERT_EQ(Drawn().size(), 1u);
    // The pair is (key 1, key 0): 10 falling to 0 over that span.
    EXPECT_EQ(Drawn()[0].point.y, 10.0f * 0.75f);
}

TEST_F(MotionDrawTest, BothArraysMorphIntoACopyThatTheQueueKeeps) {
    VECTOR p0[1] = {{0.0f, 0.0f, 0.0f}}, p1[1] = {{0.0f, 2.0f, 0.0f}};
    VECTOR n0[1] = {{0.0f, 0.0f, 3.0f}}, n1[1] = {{0.0f, 0.0f, 3.0f}};
    const SHAPE_KEY pk[2] = {{0, p0}, {10, p1}};
    const SHAPE_KEY nk[2] = {{0, n0}, {10, n1}};
    // The point list comes before the normal list. At frame 5 the point is midway from 0 to 2, so
    // 1, and the normal keeps length 3 until it is normalised.
    const MOTION_KEYS track[2] = {{pk, 2}, {nk, 2}};
    MOTION shape{track, 20, kMotionVertex | kMotionNormal, 2};
    MOTION still{nullptr, 1, 0, 0};
    VECTOR point[1] = {{0.0f, 0.0f, 0.0f}};
    VECTOR normal[1] = {{1.0f, 0.0f, 0.0f}};
    MODEL model{point, normal, 1, nullptr, nullptr, 0, 0, {}, 0.0f};
    OBJECT node{};
    node.model = &model;
    DrawShapeMotionLate(&node, &still, &shape, 5.0f, 0);
    FlushLateDraw();
    ASSERT_EQ(Drawn().size(), 1u);
    // The queue outlives the draw call, so the morph has to sit in a model of its own; the
    // caller's model still has its original arrays.
    EXPECT_NE(Drawn()[0].model, &model);
    EXPECT_EQ(Drawn()[0].point.y, 1.0f);
    EXPECT_EQ(Drawn()[0].normal.z, 1.0f); // normalised
}

// The motions point at arrays inside the same object, so a copy would still use the original's
// keys. A's y equals the frame number up to 29, which makes its expected values easy to read.
struct LinkFixture {
    // Motion A keys the position, motion B the angles; both 30 frames.
    KEY_VECTOR posA[2] = {{0, 0.0f, 0.0f, 0.0f}, {29, 0.0f, 29.0f, 0.0f}};
    KEY_ANGLE angB[1] = {{0, 0, 0x4000, 0}};
    MOTION_KEYS tracksA[1] = {{posA, 2}};
    MOTION_KEYS tracksB[1] = {{angB, 1}};
    MOTION a{tracksA, 30, kMotionPosition, 1};
    MOTION b{tracksB, 30, kMotionAngles, 1};
    MODEL model{};
    OBJECT node{};
    LinkFixture() {
        node.model = &model;
        node.pos = {0.0f, 100.0f, 0.0f};
        node.ang = {0, 0x1000, 0};
        node.scl = {1.0f, 1.0f, 1.0f};
    }
};

TEST_F(MotionDrawTest, LinkWritesTheWrappedFramesBack) {
    LinkFixture f;
    MotionLink link{&f.a, &f.b, 45.5f, 3.0f};
    DrawObjectMotionLink(&f.node, &link, 0.0f);
    EXPECT_EQ(link.frameA, 15.5f);
    EXPECT_EQ(link.frameB, 3.0f);
    ASSERT_EQ(Drawn().size(), 1u);
    // At ratio 0 the position is A's at frame 15.5. A does not key the angles, so the node's own
    // 0x1000 stands in for them.
    ExpectMatrix(Drawn()[0].world, Posed({0.0f, 29.0f * (15.5f / 29.0f), 0.0f}, {0, 0x1000, 0}));
}

TEST_F(MotionDrawTest, LinkBlendsWhatEitherMotionKeys) {
    LinkFixture f;
    MotionLink link{&f.a, &f.b, 10.0f, 0.0f};
    DrawObjectMotionLink(&f.node, &link, 1.0f);
    DrawObjectMotionLink(&f.node, &link, 0.5f);
    // A ratio above 1 draws nothing, so the count below stays at 2.
    DrawObjectMotionLink(&f.node, &link, 1.01f);
    ASSERT_EQ(Drawn().size(), 2u);
    // Ratio 1: the position keyed by A alone is the node's own; the angles are B's.
    ExpectMatrix(Drawn()[0].world, Posed({0.0f, 100.0f, 0.0f}, {0, 0x4000, 0}));
    // Ratio 0.5: halfway between A's value and the node's own, and between the node's angle and B's.
    ExpectMatrix(Drawn()[1].world, Posed({0.0f, 55.0f, 0.0f}, {0, 0x2800, 0}));
    // The action form bundles the node and the link, and has to give the same matrix as the direct
    // call at ratio 1.
    ActionLink action{&f.node, &link};
    DrawMotionBlend(&action, 1.0f);
    ASSERT_EQ(Drawn().size(), 3u);
    ExpectMatrix(Drawn()[2].world, Drawn()[0].world);
}

// Lifts the matrix of the demo tree's child node, as the characters' head and recoil callbacks do.
OBJECT* g_lifted = nullptr;
std::vector<OBJECT*> g_called;
// hxTranslate with a null matrix acts on the current one, so the lift shows in the world matrix of
// the model drawn next.
void LiftNode(OBJECT* node) {
    g_called.push_back(node);
    if (node == g_lifted) hxTranslate(nullptr, 0.0f, 50.0f, 0.0f);
}

TEST_F(MotionDrawTest, NodeCallbackRunsInEveryPosedWalkBeforeTheModel) {
    OBJECT* tree = GetAnimDemoTree();
    MOTION* motion = GetAnimDemoMotion();
    // Both sides use the same motion and frame, so the link at ratio 0 poses the tree as a single
    // motion would.
    MotionLink link{motion, motion, 7.5f, 7.5f};
    // The lambdas capture nothing, which lets them convert to plain function pointers. They share
    // one signature and ignore the arguments their walk does not need.
    const struct {
        const char* walk;
        void (*draw)(OBJECT*, MOTION*, MotionLink*);
    } kWalks[] = {
        {"motion", [](OBJECT* t, MOTION* m, MotionLink*) { DrawMotion(t, m, 7.5f); }},
        {"shape",
         [](OBJECT* t, MOTION* m, MotionLink*) { DrawShapeMotion(t, m, GetAnimDemoShapeMotion(), 7.5f); }},
        {"link", [](OBJECT* t, MOTION*, MotionLink* l) { DrawObjectMotionLink(t, l, 0.0f); }},
    };
    for (const auto& w : kWalks) {
        SCOPED_TRACE(w.walk);
        Drawn().clear();
        w.draw(tree, motion, &link);
        ASSERT_EQ(Drawn().size(), 2u);
        // This has to be a copy: Drawn() returns a reference to the vector that is cleared next.
        const std::vector<ModelCapture::Drawn> plain = Drawn();
        Drawn().clear();
        g_called.clear();
        g_lifted = tree->child;
        hxSetMotionNodeCallback(LiftNode);
        w.draw(tree, motion, &link);
        // Unregistered before the checks, because a failing ASSERT leaves the test at once and
        // would keep the callback set.
        hxSetMotionNodeCallback(nullptr);
        EXPECT_EQ(g_called, (std::vector<OBJECT*>{tree, tree->child}));
        ASSERT_EQ(Drawn().size(), 2u);
        // The callback ran for the root as well but moved nothing there, so its matrix has to
        // equal the plain one.
        ExpectMatrix(Drawn()[0].world, plain[0].world);
        MATRIX lifted = plain[1].world;
        // The same translation is applied on top of the finished pose, so it runs along the node's
        // own axes, as in the callback.
        hxTranslate(&lifted, 0.0f, 50.0f, 0.0f);
        ExpectMatrix(Drawn()[1].world, lifted);
    }
}

} // namespace
