/*
 * Checks the helpers for objects placed in the world: posing a motion at a frame, drawing a tree
 * at a task's position, clearing flags and work words, falling and shuffling. Posing leaves its
 * node matrices behind for GetMotionNodeMatrix, so CalcMotionMatrices has to run first. Drawing
 * and rotation act on the shared current matrix.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "drawfixture.h"
#include "host/random.h"
#include "lib3d/motionmatrix.h"
#include "objects/placedobject.h"
#include "task.h"

namespace {

class PlacedObjectTest : public DrawTest {};

// A root with one child; position keys move x from 0 at frame 0 to 10 at frame 10, angle keys turn y
// from 0xF000 to 0x1000.
struct Posed {
    KEY_VECTOR pos[2] = {{0, 0, 0, 0}, {10, 10, 0, 0}};
    KEY_ANGLE ang[2] = {{0, 0, 0xF000, 0}, {10, 0, 0x1000, 0}};
    // Each node has two tracks, position then angles; the empty second pair leaves the child at
    // its own position. The members point at one another, so a copied Posed would still use the
    // arrays of the original.
    MOTION_KEYS tracks[4] = {{pos, 2}, {ang, 2}, {nullptr, 0}, {nullptr, 0}};
    MOTION motion{tracks, 20, kMotionPosition | kMotionAngles, 2};
    OBJECT child{};
    OBJECT root{};
    ACTION action{&root, &motion};
    Posed() {
        child.pos = {0, 5, 0};
        child.scl = {1, 1, 1};
        root.scl = {1, 1, 1};
        root.child = &child;
    }
};

TEST_F(PlacedObjectTest, MotionMatricesUpToTheNodeLimit) {
    Posed p;
    MATRIX out;
    // The limit is the highest node index, so 0 poses one node, and the output receives the root's
    // matrix.
    EXPECT_EQ(CalcMotionMatrices(nullptr, &p.action, 5.0f, 0, &out), 1);
    EXPECT_FLOAT_EQ(out.m[3][0], 5.0f) << "half-way between the position keys";
    // A null output is accepted and merely asks whether the node was posed.
    EXPECT_EQ(GetMotionNodeMatrix(0, nullptr), 1);
    EXPECT_EQ(GetMotionNodeMatrix(1, &out), 0) << "n = 0 poses only the root";

    // A limit far above the tree's two nodes is fine; the walk ends with the tree.
    CalcMotionMatrices(nullptr, &p.action, 5.0f, 200, nullptr);
    ASSERT_EQ(GetMotionNodeMatrix(1, &out), 1);
    EXPECT_FLOAT_EQ(out.m[3][1], 5.0f) << "the child's own position under the root";
}

TEST_F(PlacedObjectTest, AnglesTakeTheShorterArc) {
    // From 0xF000 to 0x1000 the short way is 0x2000 across zero, and half of it leads to 0x10000.
    // Plain interpolation would give 0x8000, a half turn with m[0][0] at -1.
    Posed p;
    MATRIX out;
    CalcMotionMatrices(nullptr, &p.action, 5.0f, 0, &out);
    // Angle 0x10000 is angle 0: no turn, so the x axis stays the x axis.
    EXPECT_NEAR(out.m[0][0], 1.0f, 1e-6f);
    EXPECT_NEAR(out.m[0][2], 0.0f, 1e-6f);
}

TEST_F(PlacedObjectTest, FrameWrapsIntoTheMotion) {
    Posed p;
    MATRIX a, b;
    CalcMotionMatrices(nullptr, &p.action, 25.0f, 0, &a);
    CalcMotionMatrices(nullptr, &p.action, 5.0f, 0, &b);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "frame 25 of a 20-frame motion is frame 5";
    CalcMotionMatrices(nullptr, &p.action, 20.0f, 0, &a);
    EXPECT_FLOAT_EQ(a.m[3][0], 0.0f) << "the frame count poses frame 0";
}

TEST_F(PlacedObjectTest, LastKeyFramesInterpolateTowardTheFirst) {
    Posed p;
    // A key on the last frame, 20 - 1 = 19, is followed by the first key as if that stood at 20,
    // so 19.5 is half-way from 10 to 0.
    p.pos[1].frame = 19; // the motion's last frame
    MATRIX out;
    CalcMotionMatrices(nullptr, &p.action, 19.5f, 0, &out);
    EXPECT_FLOAT_EQ(out.m[3][0], 5.0f) << "from 10 toward 0 with t = 0.5";
    p.pos[1].frame = 15; // not the last frame: no successor, the key holds
    CalcMotionMatrices(nullptr, &p.action, 17.0f, 0, &out);
    EXPECT_FLOAT_EQ(out.m[3][0], 10.0f);
}

TEST_F(PlacedObjectTest, DrawAtWorkPlacesTheTree) {
    MODEL model{};
    OBJECT tree{};
    // The tree adds no transform of its own, so the expected position is the work's alone.
    tree.flags = kObjNoTranslate | kObjNoRotate | kObjNoScale;
    tree.model = &model;
    TaskWork work{};
    work.position = {1.0f, 2.0f, 3.0f};
    DrawObjectAtWork(&tree, &work, &list_);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].world.m[3][0], 1.0f);
    EXPECT_EQ(Calls()[0].world.m[3][2], 3.0f);
    // Depth 1 shows that the matrix pushed for the draw was popped again.
    EXPECT_EQ(hxMatrixDepth(), 1);
    // While a logic step is pending the draw is skipped, so the count stays at 1.
    SetPendingLogicSteps(1);
    DrawObjectAtWork(&tree, &work, &list_);
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(PlacedObjectTest, RotationOrderZXY) {
    // Three different angles make a swapped axis or order visible, since rotations do not commute.
    const ANGLE3 angles{0x1000, 0x2000, 0x3000};
    MATRIX expected;
    hxUnitMatrix(&expected);
    hxRotateZ(&expected, 0x3000);
    hxRotateX(&expected, 0x1000);
    hxRotateY(&expected, 0x2000);
    RotateAnglesZXY(&angles);
    EXPECT_EQ(std::memcmp(hxCurrentMatrix(), &expected, sizeof expected), 0);
}

TEST_F(PlacedObjectTest, PlayerNearFlag) {
    TaskWork work{};
    // Bit 0x100 must be cleared when no player is near, and the unrelated bit 0x1 must survive.
    work.flags = 0x100 | 0x1;
    EXPECT_EQ(CheckPlayerNear(&work, 50.0f), 0) << "no player in range";
    EXPECT_EQ(work.flags, 0x1);
}

TEST_F(PlacedObjectTest, TaskWork3KeepsItsFirstWord) {
    TaskWork3Block block;
    for (auto& w : block.words)
        w.i = 7;
    ClearTaskWork3(&block);
    EXPECT_EQ(block.words[0].i, 7);
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(block.words[i].i, 0);
}

TEST_F(PlacedObjectTest, FallingGainsGravityEachFrame) {
    VECTOR p{0.0f, 100.0f, 0.0f}, v{0.0f, 0.0f, 0.0f};
    // If these factors were applied in the air it would show: the second speed would be 1.5
    // gravity steps and not 2.
    const VECTOR f{0.5f, 0.5f, 0.5f};
    EXPECT_EQ(BounceOnGround(&p, &v, 1.0f, &f), 1);
    EXPECT_FLOAT_EQ(v.y, -0.027222224f);
    BounceOnGround(&p, &v, 1.0f, &f);
    EXPECT_FLOAT_EQ(v.y, -2.0f * 0.027222224f);
    EXPECT_EQ(v.x, 0.0f);
}

TEST_F(PlacedObjectTest, ShuffleIsAPermutationAndLeavesShortArraysAlone) {
    int32_t one[1] = {5};
    // Counts of 1 and 0 leave nothing to exchange, so the array must stay untouched.
    ShuffleRecords(one, 1, sizeof one[0]);
    ShuffleRecords(one, 0, sizeof one[0]);
    EXPECT_EQ(one[0], 5);

    int32_t a[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    host::srand(1);
    ShuffleRecords(a, 8, sizeof a[0]);
    int32_t sorted[8];
    // A sorted copy that reads 0 to 7 proves that no record was lost or doubled.
    std::copy(a, a + 8, sorted);
    std::sort(sorted, sorted + 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(sorted[i], i);
    const int32_t identity[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    // This holds for seed 1. One order in 40320 is the identity, so another seed or generator
    // could produce it.
    EXPECT_NE(std::memcmp(a, identity, sizeof a), 0) << "more than a rotation of nothing";

    int32_t b[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    host::srand(1);
    ShuffleRecords(b, 8, sizeof b[0]);
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0) << "the same seed, the same order";
}

} // namespace
