/*
 * Checks how motions pose a node tree, and how tick callbacks and control flags behave. Key lists
 * are built in local arrays, gathered into a MOTION, and evaluated either by one pose call or by
 * binding the motion first with hxSetMotion or hxBindMotionBlend and then asking for values, so
 * the bind has to come before the evaluation. The walk tests need a matrix stack and a node
 * callback that records into g_seen; the tick tests record into g_order. These recorders and the
 * registered callbacks are global, so tests clear them before use and unregister when done.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "lib3d/controlflags.h"
#include "lib3d/keyframe.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/tickcallbacks.h"

namespace {

// Two keys per list: value v at frame 0 and v + 10 at frame 10.
struct VectorKeys {
    // Tracks point at this array, so the object has to outlive the motion that uses it. Between
    // the keys the value grows by 1 per frame: v + 5 at frame 5.
    KEY_VECTOR k[2];
    explicit VectorKeys(float v) : k{{0, v, v, v}, {10, v + 10, v + 10, v + 10}} {}
};
struct AngleKeys {
    // The angle grows by 100 per frame, so a start of 10 gives 510 at frame 5.
    KEY_ANGLE k[2];
    explicit AngleKeys(int32_t v) : k{{0, v, v, v}, {10, v + 1000, v + 1000, v + 1000}} {}
};

// Position, angles and scale get the same number, so an expected value shows both that it came
// from a node and from which one.
OBJECT Node(float v, uint32_t flags = 0) {
    OBJECT n{};
    n.flags = flags;
    n.pos = {v, v, v};
    n.ang = {static_cast<int32_t>(v), static_cast<int32_t>(v), static_cast<int32_t>(v)};
    n.scl = {v, v, v};
    return n;
}

// The arrays start uninitialised, so a test may read only slots that the call under test wrote.
// record() hands out pointers into this object, valid while it lives.
struct Pose {
    VECTOR pos[8];
    ANGLE3 ang[8];
    VECTOR scl[8];
    PoseRecord record() { return {pos, ang, scl}; }
};

// A three-node tree: root with one child and the child's sibling.
struct Tree {
    OBJECT root = Node(100), a = Node(200), b = Node(300);
    // The links hold addresses of this object's own members. A copied Tree would still point at
    // the nodes of the original.
    Tree() {
        root.child = &a;
        a.sibling = &b;
    }
};

TEST(Motion, NullMotionGivesTheRestPose) {
    Tree t;
    Pose p;
    PoseRecord r = p.record();
    hxCalcObjectMotionPose(&t.root, nullptr, &r, 5.0f);
    // Slots are filled in walk order: a node, then its child, then the child's sibling.
    const OBJECT* order[] = {&t.root, &t.a, &t.b};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.pos[i].x, order[i]->pos.x);
        EXPECT_EQ(p.ang[i].y, order[i]->ang.y);
        EXPECT_EQ(p.scl[i].z, order[i]->scl.z);
    }
}

TEST(Motion, SlotsFollowTheKindsPresent) {
    // Kinds 0x1 and 0x4: position in slot 0, scale in slot 1, the angles stay the node's own.
    VectorKeys pos(1), scl(2);
    const MOTION_KEYS tracks[] = {{pos.k, 2}, {scl.k, 2}};
    const MOTION m{tracks, 10, kMotionPosition | kMotionScale, 2};
    OBJECT n = Node(50);
    Pose p;
    PoseRecord r = p.record();
    hxCalcObjectMotionPose(&n, &m, &r, 5.0f);
    // Frame 5 is halfway between the keys: 1 + 5 = 6 for the position and 2 + 5 = 7 for the scale.
    EXPECT_EQ(p.pos[0].x, 6.0f);
    EXPECT_EQ(p.scl[0].x, 7.0f);
    EXPECT_EQ(p.ang[0].x, 50);
}

TEST(Motion, NullListKeepsTheNodeValueAndConsumesTheSlot) {
    VectorKeys pos(1), scl(2);
    // The empty middle entry has to be stepped over, or the scale would be looked up there and not
    // in the third entry.
    const MOTION_KEYS tracks[] = {{pos.k, 2}, {nullptr, 0}, {scl.k, 2}};
    const MOTION m{tracks, 10, kMotionPosition | kMotionAngles | kMotionScale, 3};
    OBJECT n = Node(50);
    Pose p;
    PoseRecord r = p.record();
    hxCalcObjectMotionPose(&n, &m, &r, 5.0f);
    EXPECT_EQ(p.pos[0].x, 6.0f);
    EXPECT_EQ(p.ang[0].x, 50);
    EXPECT_EQ(p.scl[0].x, 7.0f);
}

TEST(Motion, NodesWithoutMotionHaveNoTrack) {
    // root, a (flag 0x40), b: b takes the second track, not the third.
    Tree t;
    t.a.flags = kObjNoMotion | kObjRotateYXZ;
    VectorKeys p0(1), p1(2), p2(3);
    AngleKeys a0(10), a1(20), a2(30);
    // With two kinds per node, the root reads entries 0 and 1, and b reads 2 and 3. The last pair
    // is a decoy: if a took a track, b would get 3 and 30 from it instead of 2 and 20.
    const MOTION_KEYS tracks[] = {{p0.k, 2}, {a0.k, 2}, {p1.k, 2}, {a1.k, 2}, {p2.k, 2}, {a2.k, 2}};
    const MOTION m{tracks, 10, kMotionPosition | kMotionAngles, 2};
    Pose p;
    PoseRecord r = p.record();
    hxCalcObjectMotionPose(&t.root, &m, &r, 0.0f);
    EXPECT_EQ(p.pos[0].x, 1.0f);
    EXPECT_EQ(p.pos[1].x, 200.0f);
    EXPECT_EQ(p.ang[1].x, 200);
    EXPECT_EQ(p.pos[2].x, 2.0f);
    EXPECT_EQ(p.ang[2].x, 20);
    // Scale is not among the motion's kinds, so b keeps its own 300.
    EXPECT_EQ(p.scl[2].x, 300.0f);

    // The evaluation reports the rotation order of a skipped node from its own flag.
    hxSetMotion(&m, 0.0f);
    VECTOR pos, scl;
    ANGLE3 ang;
    QUATERNION q;
    EXPECT_EQ(hxEvalNodeMotion(&t.a, &pos, &ang, &scl, &q), kRotationYXZ);
}

TEST(Motion, QuaternionKind) {
    // After the frame come w, x, y and z. The two keys are orthogonal, so halfway between them w
    // and x both have the size cos 45° = 0.7071. The evaluated x has the opposite sign to the
    // key's.
    const KEY_QUAT qk[] = {{0, 1, 0, 0, 0}, {10, 0, 1, 0, 0}};
    AngleKeys ak(10);
    VECTOR pos, scl;
    ANGLE3 ang;
    QUATERNION q{};
    OBJECT n = Node(50);
    {
        const MOTION_KEYS tracks[] = {{qk, 2}};
        const MOTION m{tracks, 10, kMotionQuaternion, 1};
        hxSetMotion(&m, 5.0f);
        EXPECT_EQ(hxEvalNodeMotion(&n, &pos, &ang, &scl, &q), kRotationQuaternion);
        EXPECT_FLOAT_EQ(q.w, 0.70710677f);
        EXPECT_FLOAT_EQ(q.x, -0.70710677f);
        // The pose writer stores x, y and z of the quaternion as float bits.
        Pose p;
        PoseRecord r = p.record();
        hxCalcObjectMotionPose(&n, &m, &r, 5.0f);
        float x;
        // The field is an integer, so a plain assignment would convert its value instead of
        // recovering the stored float bits.
        std::memcpy(&x, &p.ang[0].x, sizeof x);
        EXPECT_FLOAT_EQ(x, -0.70710677f);
    }
    {
        // Without keys the node's angles and rotation order come back.
        const MOTION_KEYS tracks[] = {{nullptr, 0}};
        const MOTION m{tracks, 10, kMotionQuaternion, 1};
        hxSetMotion(&m, 5.0f);
        // The returned order tells the caller which output to read: ang here, q when it is
        // kRotationQuaternion.
        EXPECT_EQ(hxEvalNodeMotion(&n, &pos, &ang, &scl, &q), kRotationXYZ);
        EXPECT_EQ(ang.x, 50);
    }
    {
        // Angles and quaternion both flagged: the angle keys are used.
        const MOTION_KEYS tracks[] = {{ak.k, 2}};
        // One list serves both flags, so the list count is 1. Its keys give 10 + 5 * 100 = 510.
        const MOTION m{tracks, 10, kMotionAngles | kMotionQuaternion, 1};
        hxSetMotion(&m, 5.0f);
        EXPECT_EQ(hxEvalNodeMotion(&n, &pos, &ang, &scl, &q), kRotationXYZ);
        EXPECT_EQ(ang.x, 510);
    }
}

TEST(Motion, InterpolationModeAndCompactAngles) {
    const KEY_VECTOR keys[] = {{0, 0, 0, 5}, {10, 10, 1, 5}, {20, 20, 2, 5}, {30, 0, 3, 5}};
    const KEY_ANGLE16 k16[] = {{0, -536, 0, 0}, {10, 500, 0, 0}};
    // The mode sits above the list count in the motion's last field, from bit 6 up. Frame 15 is
    // midway between keys 10 and 20, so mode 0 gives 15. Mode 1 << 6 also weighs the outer keys,
    // both 0 in x: (-0 + 9 * 10 + 9 * 20 - 0) / 16 = 16.875. Mode 2 << 6 gives the same x as mode
    // 0, but z comes back as 0 although the keys hold 5, which tells the two apart.
    struct Case {
        uint16_t mode;
        float x, z;
    } cases[] = {{0, 15.0f, 5.0f}, {1 << 6, 16.875f, 5.0f}, {2 << 6, 15.0f, 0.0f}};
    for (const Case& c : cases) {
        const MOTION_KEYS tracks[] = {{keys, 4}};
        const MOTION m{tracks, 30, kMotionPosition, static_cast<uint16_t>(1 | c.mode)};
        hxSetMotion(&m, 15.0f);
        VECTOR out;
        // The assertion ends the test before out, which starts uninitialised, can be compared.
        ASSERT_EQ(hxEvalVectorKind(&out), 1);
        EXPECT_FLOAT_EQ(out.x, c.x) << c.mode;
        EXPECT_EQ(out.z, c.z) << c.mode;
    }
    const MOTION_KEYS tracks[] = {{k16, 2}};
    const MOTION m{tracks, 10, kMotionAngles, 1};
    // The switch is on just while the motion is bound, so the evaluation below depends on the key
    // format settled by hxSetMotion.
    hxCompactAnglesOn();
    hxSetMotion(&m, 5.0f);
    hxCompactAnglesOff();
    ANGLE3 a;
    ASSERT_EQ(hxEvalAngleKind(&a), 1);
    // Compact keys are signed: (-536 + 500) / 2 = -18. Read as unsigned 16-bit, -536 would be
    // 65000 and the result 32750.
    EXPECT_EQ(a.x, -18);
}

TEST(Motion, BlendEndsReproduceEachMotion) {
    VectorKeys pa(1), pb(2), sa(3), sb(4);
    AngleKeys aa(0x1000), ab(-0x2000);
    const MOTION_KEYS ta[] = {{pa.k, 2}, {aa.k, 2}, {sa.k, 2}};
    const MOTION_KEYS tb[] = {{pb.k, 2}, {ab.k, 2}, {sb.k, 2}};
    const MOTION ma{ta, 10, kMotionPosition | kMotionAngles | kMotionScale, 3};
    const MOTION mb{tb, 10, kMotionPosition | kMotionAngles | kMotionScale, 3};
    // The blend holds non-const pointers, hence the casts; ma and mb are const objects, so nothing
    // may write through them. Frame 2 belongs to the first motion, frame 7 to the second.
    const MotionBlend blend{const_cast<MOTION*>(&ma), const_cast<MOTION*>(&mb), 2.0f, 7.0f};
    OBJECT n = Node(50, kObjRotateYXZ);
    // Ratio 0 gives the first motion: position 1 + 2 = 3, scale 3 + 2 = 5, angle 0x1000 + 2 * 100.
    // Ratio 1 gives the second: 2 + 7 = 9, 4 + 7 = 11 and -0x2000 + 7 * 100.
    struct Case {
        float ratio;
        float pos, scl;
        int32_t angle;
    } cases[] = {{0.0f, 3.0f, 5.0f, 0x1000 + 200}, {1.0f, 9.0f, 11.0f, -0x2000 + 700}};
    for (const Case& c : cases) {
        hxBindMotionBlend(&blend, c.ratio);
        VECTOR pos, scl;
        QUATERNION q, want;
        EXPECT_EQ(hxEvalNodeMotionBlend(&n, &pos, &scl, &q), kRotationQuaternion);
        EXPECT_EQ(pos.y, c.pos);
        EXPECT_EQ(scl.z, c.scl);
        const ANGLE3 a{c.angle, c.angle, c.angle};
        // This conversion is the one that goes with the node's kObjRotateYXZ flag. The parts are
        // compared exactly, so the expected value has to pass through the same arithmetic as the
        // blend.
        hxAnglesToQuatZXY(&a, &want);
        hxQuatSlerp(&want, &want, 0.0f, &want); // the blend's result is normalised
        EXPECT_EQ(q.w, want.w);
        EXPECT_EQ(q.x, want.x);
        EXPECT_EQ(q.y, want.y);
        EXPECT_EQ(q.z, want.z);
    }
    // Halfway: positions blend linearly.
    hxBindMotionBlend(&blend, 0.5f);
    VECTOR pos, scl;
    QUATERNION q;
    hxEvalNodeMotionBlend(&n, &pos, &scl, &q);
    // Midway between 3, the first motion at frame 2, and 9, the second at frame 7.
    EXPECT_EQ(pos.x, 6.0f);
}

// The custom walk calls the node callback after each node's transform; record what it saw.
struct Seen {
    const OBJECT* node;
    int32_t depth;
    float tx;
};
std::vector<Seen> g_seen;
// Row 3 of the matrix holds the translation, so m[3][0] is the node's world x. The values are
// copied out here because the walk goes on changing the stack after the callback returns.
void Record(OBJECT* node) {
    g_seen.push_back({node, hxMatrixDepth(), hxCurrentMatrix()->m[3][0]});
}

TEST(Motion, CustomWalkVisitsDepthFirstWithTransforms) {
    MATRIX buffer[16];
    hxInitMatrixStack(buffer, 16, 0);
    // A unit matrix at the base makes each recorded x a plain sum of node positions.
    hxUnitMatrix(nullptr);
    Tree t;
    t.root.pos = {1, 0, 0};
    t.a.pos = {2, 0, 0};
    t.b.pos = {4, 0, 0};
    t.root.ang = t.a.ang = t.b.ang = {0, 0, 0};
    t.root.scl = t.a.scl = t.b.scl = {1, 1, 1};
    ACTION action{&t.root, nullptr};
    g_seen.clear();
    hxSetMotionNodeCallback(Record);
    hxDrawMotionCustom(&action, 0.0f);
    // The callback is global; left set, it would go on recording during later walks.
    hxSetMotionNodeCallback(nullptr);
    ASSERT_EQ(g_seen.size(), 3u);
    EXPECT_EQ(g_seen[0].node, &t.root);
    EXPECT_EQ(g_seen[0].depth, 2);
    EXPECT_EQ(g_seen[0].tx, 1.0f);
    EXPECT_EQ(g_seen[1].node, &t.a);
    // The base level counts as 1, so the root runs at 2 and its child one level deeper.
    EXPECT_EQ(g_seen[1].depth, 3);
    EXPECT_EQ(g_seen[1].tx, 3.0f);
    EXPECT_EQ(g_seen[2].node, &t.b);
    // b is a's sibling, so its x is 1 + 4 = 5. With a's matrix still in place it would be 1 + 2 +
    // 4 = 7.
    EXPECT_EQ(g_seen[2].tx, 5.0f);
    EXPECT_EQ(hxMatrixDepth(), 1);
}

TEST(Motion, HookedAndLinkedDrawsPoseEachNodeAndRunTheCallback) {
    MATRIX buffer[16];
    hxInitMatrixStack(buffer, 16, 0);
    hxUnitMatrix(nullptr);
    Tree t;
    t.root.ang = t.a.ang = t.b.ang = {0, 0, 0};
    t.root.scl = t.a.scl = t.b.scl = {1, 1, 1};
    // Motion A puts the root at x 0 (frame 0), motion B at x 10 (frame 10); the others keep their place.
    const KEY_VECTOR keys[] = {{0, 0, 0, 0}, {10, 10, 0, 0}};
    // One entry per node in walk order. The null lists still use up the tracks of a and b.
    const MOTION_KEYS tracks[] = {{keys, 2}, {nullptr, 0}, {nullptr, 0}};
    MOTION m{tracks, 11, kMotionPosition, 1};
    t.a.pos = {2, 0, 0};
    t.b.pos = {4, 0, 0};
    // The ratio runs between two frames of the same motion: 0.5 gives (0 + 10) / 2 = 5. Ratios
    // outside 0 to 1 draw no node, so the callback does not run and the expected count is 0.
    struct Case {
        float ratio;
        size_t nodes;
        float rootX;
    } const cases[] = {{0.0f, 3, 0.0f}, {0.5f, 3, 5.0f}, {1.0f, 3, 10.0f}, {1.5f, 0, 0.0f}, {-0.5f, 0, 0.0f}};
    hxSetMotionNodeCallback(Record);
    for (const Case& c : cases) {
        const MotionBlend link{&m, &m, 0.0f, 10.0f};
        g_seen.clear();
        hxDrawMotionLink(&t.root, &link, c.ratio);
        ASSERT_EQ(g_seen.size(), c.nodes) << c.ratio;
        // Nothing was recorded, so indexing g_seen below would be out of range.
        if (c.nodes == 0) continue;
        EXPECT_NEAR(g_seen[0].tx, c.rootX, 1e-4f) << c.ratio;
        EXPECT_NEAR(g_seen[1].tx, c.rootX + 2.0f, 1e-4f) << c.ratio;
    }
    g_seen.clear();
    hxDrawMotionHooked(&t.root, &m, 10.0f);
    ASSERT_EQ(g_seen.size(), 3u);
    EXPECT_EQ(g_seen[0].tx, 10.0f);
    EXPECT_EQ(g_seen[2].node, &t.b);
    EXPECT_EQ(g_seen[2].tx, 14.0f);
    g_seen.clear();
    hxDrawMotionHooked(nullptr, &m, 0.0f);
    EXPECT_TRUE(g_seen.empty());
    hxSetMotionNodeCallback(nullptr);
    // The refused draws, too, leave the stack at the depth they found.
    EXPECT_EQ(hxMatrixDepth(), 1);
}

TEST(Motion, CameraMotion) {
    const ViewCamera defaults{{1, 2, 3}, {0, 0, -1}, 7, 10922, -1, -60000};
    VectorKeys pos(10), target(20), dir(30);
    const KEY_ONE roll[] = {{0, 100}, {10, 200}};
    VECTOR p, d;
    int32_t r, fov;
    // out points at the locals that the blocks below share, so an output that a call left
    // unwritten would still show the previous block's result.
    const CameraMotionOut out{&p, &d, &r, &fov};
    {
        // Target kind without target keys: the default direction even though the position moves.
        const MOTION_KEYS tracks[] = {{pos.k, 2}, {nullptr, 0}, {roll, 2}};
        const MOTION m{tracks, 10, kMotionPosition | kMotionTarget | kMotionRoll, 3};
        hxEvalCameraMotion(&defaults, &m, &out, 5.0f);
        EXPECT_EQ(p.x, 15.0f);
        EXPECT_EQ(d.z, -1.0f);
        // The roll keys are found past the empty target entry: (100 + 200) / 2 = 150. No fov kind
        // is flagged, so the default is reported.
        EXPECT_EQ(r, 150);
        EXPECT_EQ(fov, 10922);
    }
    {
        const MOTION_KEYS tracks[] = {{pos.k, 2}, {target.k, 2}};
        const MOTION m{tracks, 10, kMotionPosition | kMotionTarget, 2};
        hxEvalCameraMotion(&defaults, &m, &out, 5.0f);
        EXPECT_EQ(d.x, 10.0f); // target 25 - position 15
        // There is no roll list here, so the default 7 has to replace the 150 left by the block
        // above.
        EXPECT_EQ(r, 7);
    }
    {
        // Direction kind only: the position is the default.
        const MOTION_KEYS tracks[] = {{dir.k, 2}};
        const MOTION m{tracks, 10, kMotionDirection, 1};
        hxEvalCameraMotion(&defaults, &m, &out, 0.0f);
        EXPECT_EQ(p.y, 2.0f);
        EXPECT_EQ(d.y, 30.0f);
    }
}

// The functions below append a number of their own, so the contents show what ran and in which
// order.
std::vector<int> g_order;
void TickA() {
    g_order.push_back(0);
}
void TickB() {
    g_order.push_back(1);
}
void TickC() {
    g_order.push_back(2);
}
void Hook() {
    g_order.push_back(9);
}

TEST(TickCallbacks, RemoveMovesTheLastEntry) {
    ClearTickCallbacks();
    SetTickHook(nullptr);
    AddTickCallback(TickA);
    EXPECT_EQ(RemoveTickCallback(TickA), 0);
    g_order.clear();
    RunTickCallbacks();
    EXPECT_TRUE(g_order.empty());

    AddTickCallback(TickA);
    AddTickCallback(TickB);
    AddTickCallback(TickC);
    // The list is A, B, C. C moves into A's place, leaving C, B, and the result is the index 0.
    // The hook runs after the list, which gives 2, 1, 9 below.
    EXPECT_EQ(RemoveTickCallback(TickA), 0);
    EXPECT_EQ(RemoveTickCallback(Hook), 2); // not found: the count
    SetTickHook(Hook);
    RunTickCallbacks();
    EXPECT_EQ(g_order, (std::vector<int>{2, 1, 9}));
    ClearTickCallbacks();
    SetTickHook(nullptr);
}

TEST(TickCallbacks, AFullListRefusesMore) {
    ClearTickCallbacks();
    // The same function may be registered repeatedly; the list keeps 32 of the 40. A recording
    // hook would add a 33rd number, so none may be set here.
    for (int i = 0; i < 40; ++i)
        AddTickCallback(TickA);
    g_order.clear();
    RunTickCallbacks();
    EXPECT_EQ(g_order.size(), 32u);
    ClearTickCallbacks();
}

TEST(ControlFlags, Settings) {
    hxSetControlFlags(0x16C);
    EXPECT_EQ(hxGetControlFlags(), 0x16Cu);
    hxSetMaterialAttrMask(0xFFFFF7FF, 0x800);
    EXPECT_EQ(hxGetMaterialAndMask(), 0xFFFFF7FFu);
    EXPECT_EQ(hxGetMaterialOrMask(), 0x800u);
    const float colour[4] = {0.5f, 1, 0, 0.25f};
    hxSetMaterialColor(colour);
    // Null leaves the colour as it was, so the 0.25 set before still reads back.
    hxSetMaterialColor(nullptr);
    EXPECT_EQ(hxGetMaterialColor()[3], 0.25f);
    hxSetControlFlags(0);
    // An AND mask of all ones and an OR mask of 0 change no bits, so nothing of this test's masks
    // carries over.
    hxSetMaterialAttrMask(0xFFFFFFFF, 0);
}

} // namespace
