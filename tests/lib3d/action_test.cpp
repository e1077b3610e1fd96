/*
 * Steps an animation control record through its play modes and links, then checks how vertices
 * shared by two nodes are joined and put back. The control tests share one fixture: a test writes
 * the requested entry, mode or frame straight into the record, calls UpdateMotionCtrl through
 * Step, and reads back the record and the global MotionEventFlags. Start has to run first, because
 * a new record spends its first steps on set-up and on linking into entry 0. The weld tests follow
 * a save, apply and restore order on a small two-node tree, and the last ones reach EPJoinVertexes
 * through a replaceable source of join records.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/animcontent.h"
#include "gameheap.h"
#include "lib3d/action.h"
#include "lib3d/matrix.h"
#include "task.h"

namespace {

// A one-node tree with angle keys only: the current action holds y = 65000, the next starts at 500.
constexpr KEY_ANGLE kHold[2] = {{0, 0, 65000, 0}, {10, 0, 65000, 0}};
constexpr KEY_ANGLE kStart[2] = {{0, 0, 500, 0}, {10, 0, 900, 0}};
// A motion with angle keys alone has one track slot per node, so one element is enough here; with
// two kinds, as in WeldTree, each node takes two slots.
constexpr MOTION_KEYS kHoldTrack[1] = {{kHold, 2}};
constexpr MOTION_KEYS kStartTrack[1] = {{kStart, 2}};

// The table entries point at the fixture's own actions, and entries 0 and 3 share one action under
// different modes. The fields the tests rely on are the mode, then the entry to play next, and at
// the end the link speed and the play speed. Entries 0 and 1 use the same OBJECT and can be
// linked; entry 2 uses another one.
struct Controller : testing::Test {
    OBJECT node{};
    OBJECT other{};
    MOTION hold{kHoldTrack, 60, kMotionAngles, 1};
    MOTION start{kStartTrack, 60, kMotionAngles, 1};
    ACTION holdAction{&node, &hold};
    ACTION startAction{&node, &start};
    ACTION otherAction{&other, &start};
    ActionEntry table[4] = {
        {&holdAction, 1, kCtrlLoop, 0, 0, 1.0f, 1.0f},
        {&startAction, 1, kCtrlLoop, 1, 0, 0.25f, 1.0f},
        {&otherAction, 1, kCtrlLoop, 2, 0, 0.25f, 1.0f},
        {&holdAction, 1, kCtrlOnce, 1, 0, 1.0f, 2.0f},
    };
    TaskWork owner{};
    MotionCtrl* ctrl = nullptr;

    // Also called from inside PlayModesStepTheFrame to get a new record, so it must work
    // repeatedly. It does not rebuild the table, so changes a test makes to an entry survive the
    // call.
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ctrl = InitMotionCtrl(&owner, 0);
        ASSERT_NE(ctrl, nullptr);
        ctrl->actions = table;
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i)
            UpdateMotionCtrl(nullptr, ctrl);
    }
    // Set-up step, then the immediate link of entry 0 (link speed 1.0) into its loop.
    void Start() {
        Step(2);
        ASSERT_EQ(ctrl->mode, kCtrlLoop);
    }
};

TEST_F(Controller, InitClearsTheRecordAndFlagsTheOwner) {
    // Bit 0 is set only when there is an owner to set it on; the weld test passes a null owner to
    // the same function.
    EXPECT_EQ(owner.flags & 1, 1);
    EXPECT_EQ(ctrl->mode, kCtrlSetup);
    EXPECT_EQ(ctrl->joinState, 0);
    EXPECT_EQ(ctrl->link, nullptr);
    EXPECT_EQ(MotionEventFlags, 0);
}

// Loop modes wrap by the count: 59.5 + 1 = 60.5 gives 0.5, and 0.5 - 1 gives 59.5. Once modes end
// at count - 1, so 58 + 1 = 59 already ends while 57 + 1 = 58 plays on. Ratio ignores the old
// frame: 0.25 * 60 = 15. Event bit 0 marks the wrap of kCtrlLoop and the end of the once and
// backwards modes, but stays clear for the factor and manual modes.
TEST_F(Controller, PlayModesStepTheFrame) {
    struct Case {
        int16_t mode;
        float frame, speed, manual, factor;
        float frameAfter;
        uint8_t events;
        uint16_t current;
    };
    // Count 60 in every case; entry 0's next entry is 0, so the ending modes start it again at 0.
    const Case cases[] = {
        {kCtrlLoop, 59.5f, 1.0f, 0.0f, 0.0f, 0.5f, 1, 0},
        {kCtrlLoop, 10.0f, 1.0f, 0.0f, 0.0f, 11.0f, 0, 0},
        {kCtrlOnce, 58.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1, 0},
        {kCtrlOnce, 57.0f, 1.0f, 0.0f, 0.0f, 58.0f, 0, 0},
        {kCtrlBackwards, 0.5f, 1.0f, 0.0f, 0.0f, 0.0f, 1, 0},
        {kCtrlLoopFactor, 59.0f, 1.0f, 0.0f, 2.0f, 1.0f, 0, 0},
        {kCtrlLoopFactor, 0.5f, 1.0f, 0.0f, -1.0f, 59.5f, 0, 0},
        {kCtrlRatio, 3.0f, 1.0f, 0.25f, 0.0f, 15.0f, 0, 0},
        {kCtrlManual, 58.5f, 1.0f, 0.5f, 0.0f, 0.0f, 0, 0},
        {kCtrlOnceHold, 58.5f, 1.0f, 0.0f, 0.0f, 59.0f, 2, 0},
    };
    for (const Case& c : cases) {
        Start();
        // The mode is overwritten after Start, since entering entry 0 sets it from the table.
        ctrl->mode = c.mode;
        ctrl->frame = c.frame;
        ctrl->manual = c.manual;
        ctrl->speedFactor = c.factor;
        table[0].playSpeed = c.speed;
        // Start may have left event bits behind, so they are cleared to leave just those of the
        // measured step.
        MotionEventFlags = 0;
        Step();
        EXPECT_FLOAT_EQ(ctrl->frame, c.frameAfter) << "mode " << c.mode;
        EXPECT_EQ(MotionEventFlags, c.events) << "mode " << c.mode;
        EXPECT_EQ(ctrl->current, c.current) << "mode " << c.mode;
        // Returns to a fresh record, because the next Start expects to begin with the set-up step.
        SetUp();
    }
}

TEST_F(Controller, OnceEntersTheNextEntryInItsMode) {
    Start();
    // Both fields change together: a request that differs from the current entry would start a
    // change of action instead of playing entry 3.
    ctrl->requested = ctrl->current = 3;
    ctrl->mode = kCtrlOnce;
    // 57.5 + 2 = 59.5 lies past 59, the last frame. Entry 3 names entry 1 as its next, and that
    // one starts at frame 0 without a link although its link speed is 0.25.
    ctrl->frame = 57.5f;
    Step(); // speed 2 passes count - 1
    EXPECT_EQ(ctrl->current, 1);
    EXPECT_EQ(ctrl->requested, 1);
    EXPECT_EQ(ctrl->mode, kCtrlLoop);
    EXPECT_EQ(ctrl->frame, 0.0f);
}

TEST_F(Controller, HoldTogglesEventBitOneOnTheLastFrame) {
    Start();
    ctrl->mode = kCtrlOnceHold;
    ctrl->frame = 59.0f;
    const uint8_t expected[] = {2, 0, 2, 0};
    // The flags are not cleared between steps, so the alternation comes from the update itself.
    // Code that waits for the bit sees it on every second step of the hold.
    for (uint8_t e : expected) {
        Step();
        EXPECT_EQ(ctrl->frame, 59.0f);
        EXPECT_EQ(MotionEventFlags & 2, e);
    }
}

TEST_F(Controller, RequestingTheCurrentActionDoesNotRestartIt) {
    Start();
    Step(5);
    const float frame = ctrl->frame;
    ctrl->requested = 0;
    Step();
    EXPECT_EQ(ctrl->mode, kCtrlLoop);
    EXPECT_EQ(ctrl->frame, frame + 1.0f);
    // Two steps in Start, five more and this one make eight; a restart would have set the count
    // back to 0.
    EXPECT_EQ(ctrl->framesInAction, 8);
}

TEST_F(Controller, LinkTurnsTheShortWayThroughZero) {
    Start();
    Step(3);
    // Entry 1 has link speed 0.25 and the same OBJECT as entry 0, which together lead to a link
    // instead of a jump.
    ctrl->requested = 1;
    Step(); // builds the link and takes its first step
    ASSERT_EQ(ctrl->mode, kCtrlLink);
    EXPECT_EQ(ctrl->current, 1);
    EXPECT_EQ(ctrl->framesInAction, 0);
    EXPECT_FLOAT_EQ(ctrl->frame, 0.25f);
    ASSERT_NE(ctrl->link, nullptr);
    EXPECT_EQ(ctrl->link->object, &node);
    // The link motion has two slots per node, position then angles, although both source motions
    // have just one. Its two keys sit at frames 0 and 1, so the link speed is the fraction covered
    // per step.
    const MOTION* link = ctrl->link->motion;
    EXPECT_EQ(link->frameCount, 2u);
    EXPECT_EQ(link->kinds, 0x3);
    EXPECT_EQ(link->slotsMode, 2);
    // No position keys on either side: the slot stays empty.
    EXPECT_EQ(link->tracks[0].keys, nullptr);
    const auto* keys = static_cast<const KEY_ANGLE*>(link->tracks[1].keys);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(link->tracks[1].count, 2u);
    EXPECT_EQ(keys[0].frame, 0u);
    EXPECT_EQ(keys[1].frame, 1u);
    // Going straight from 65000 to 500 would turn back by 64500. The start key is lowered by a
    // full turn of 65536 to -536, which leaves 500 + 536 = 1036 to go.
    EXPECT_EQ(keys[0].y, 65000 - 65536);
    EXPECT_EQ(keys[1].y - keys[0].y, 1036);

    Step(3); // 0.5, 0.75, 1.0: the link ends and the new action plays from its start
    EXPECT_EQ(ctrl->mode, kCtrlLoop);
    EXPECT_EQ(ctrl->frame, 0.0f);
    // The link's MOTION record outlives the link, so this pointer can still be read, but its key
    // arrays are released and the slots emptied. The keys pointer taken above must not be used
    // from here on.
    EXPECT_EQ(link->tracks[1].keys, nullptr);
    EXPECT_EQ(link->tracks[1].count, 0u);
}

TEST_F(Controller, LinkStartsFromThePoseAtTheCurrentFrame) {
    ACTION* demo = GetAnimDemoAction();
    ActionEntry demoTable[2] = {{demo, 2, kCtrlLoop, 0, 0, 1.0f, 0.5f},
                                {demo, 2, kCtrlLoop, 1, 0, 0.5f, 1.0f}};
    // Replaced before the first step, because set-up and the first link already work from entry 0
    // of the table.
    ctrl->actions = demoTable;
    Start();
    ctrl->frame = 14.5f; // the base halfway between its keys at 0 and 29
    ctrl->requested = 1;
    Step();
    const auto* pos = static_cast<const KEY_VECTOR*>(ctrl->link->motion->tracks[0].keys);
    ASSERT_NE(pos, nullptr);
    // The first key is the pose at frame 14.5, the second the pose at frame 0 of the new entry,
    // which plays the same demo action.
    EXPECT_FLOAT_EQ(pos[0].y, 5.0f);
    EXPECT_FLOAT_EQ(pos[1].y, 0.0f);
    const auto* ang = static_cast<const KEY_ANGLE*>(ctrl->link->motion->tracks[1].keys);
    EXPECT_EQ(ang[0].y, 0x1000);
    EXPECT_EQ(ang[1].y, 0);
    // The arm has no position keys in either motion; its angles come from its own keys.
    EXPECT_EQ(ctrl->link->motion->tracks[2].keys, nullptr);
    const auto* arm = static_cast<const KEY_ANGLE*>(ctrl->link->motion->tracks[3].keys);
    ASSERT_NE(arm, nullptr);
    // Slot 3 is the second node's angles: two slots per node, so 1 * 2 + 1. The arm is 14.5 / 15
    // of the way to 4096, about 3959.47, and the cast drops the fraction to give 3959.
    EXPECT_EQ(arm[0].x, static_cast<int32_t>(4096.0f * (14.5f / 15.0f)));
}

TEST_F(Controller, LinkFromPastALastKeyOnTheLoopEndTakesThatKey) {
    // The last key sits on the frame count, so the loop back to key 0 spans no frames.
    constexpr KEY_VECTOR kEdge[2] = {{0, 1.0f, 0.0f, 0.0f}, {60, 7.0f, 0.0f, 0.0f}};
    const MOTION_KEYS edgeTrack[1] = {{kEdge, 2}};
    MOTION edge{edgeTrack, 60, kMotionPosition, 1};
    ACTION edgeAction{&node, &edge};
    ActionEntry edgeTable[2] = {{&edgeAction, 1, kCtrlLoop, 0, 0, 1.0f, 1.0f},
                                {&startAction, 1, kCtrlLoop, 1, 0, 0.5f, 1.0f}};
    ctrl->actions = edgeTable;
    Start();
    // Half a frame past the key at 60. Blending towards key 0 would divide by the 60 - 60 = 0
    // frames between them, so the last key's 7.0 has to come back exactly.
    ctrl->frame = 60.5f;
    ctrl->requested = 1;
    Step();
    const auto* pos = static_cast<const KEY_VECTOR*>(ctrl->link->motion->tracks[0].keys);
    // Position keys on one side are enough to fill the slot; the entry being entered has angle
    // keys only.
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos[0].x, 7.0f);
}

TEST_F(Controller, NoLinkForSpeedOneOrAnotherTree) {
    Start();
    // Entry 2 has link speed 0.25, so it is the different tree that rules out a link here. The
    // speed 1.0 case is already covered by Start, which is in the loop after a single link step.
    ctrl->requested = 2; // another OBJECT
    Step();
    EXPECT_EQ(ctrl->mode, kCtrlLoop);
    EXPECT_EQ(ctrl->current, 2);
    EXPECT_EQ(ctrl->frame, 0.0f);
    EXPECT_EQ(ctrl->link->motion->tracks[1].keys, nullptr);
}

TEST_F(Controller, RequestDuringALinkWaitsForItsEnd) {
    table[0].linkSpeed = 0.25f;
    // One set-up step, then 0.25, 0.5, 0.75 and 1.0.
    Step(5); // set-up, then entry 0 links into itself at 0.25 per step
    ASSERT_EQ(ctrl->mode, kCtrlLoop);
    ctrl->requested = 1;
    Step();
    ASSERT_EQ(ctrl->mode, kCtrlLink);
    // The link into entry 1 stands at 0.25 now. The new request stays in the record through 0.5,
    // 0.75 and 1.0, and is taken up one step after the link has ended.
    ctrl->requested = 0;
    Step();
    EXPECT_EQ(ctrl->mode, kCtrlLink);
    EXPECT_EQ(ctrl->current, 1);
    Step(2);
    EXPECT_EQ(ctrl->mode, kCtrlLoop);
    EXPECT_EQ(ctrl->current, 1);
    Step();
    EXPECT_EQ(ctrl->mode, kCtrlLink);
    EXPECT_EQ(ctrl->current, 0);
}

TEST_F(Controller, ReleaseFreesTheLink) {
    Start();
    ctrl->mode = kCtrlRelease;
    // A pending request shows that release wins over a change of action: current stays 0 and the
    // mode is kept.
    ctrl->requested = 1;
    Step();
    EXPECT_EQ(ctrl->link, nullptr);
    EXPECT_EQ(ctrl->mode, kCtrlRelease);
    EXPECT_EQ(ctrl->current, 0);
}

} // namespace

#include "fenwold/debugtext.h"
#include "lib3d/vertexjoin.h"

namespace {

TEST(VertexJoin, NoJoinRecordWritesTheErrorLine) {
    EPJoinVertexes(0, GetAnimDemoTree(), GetAnimDemoMotion(), 0.0f);
    const std::string message = DebugPrintLastMessage();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(message.rfind("eventdraw ", 0), 0u);
    EXPECT_NE(message.find(" : EPJoinVertexes Error"), std::string::npos);
}

} // namespace

namespace {

// A root at the origin and a child 2 above it, each with a one-point model.
struct WeldTree {
    VECTOR pointA[1] = {{0.0f, 1.0f, 0.0f}};
    VECTOR normalA[1] = {{1.0f, 0.0f, 0.0f}};
    VECTOR pointB[1] = {{0.0f, 0.0f, 0.0f}};
    VECTOR normalB[1] = {{0.0f, 1.0f, 0.0f}};
    MODEL modelA{pointA, normalA, 1, nullptr, nullptr, 0, 0, {}, 0.0f};
    MODEL modelB{pointB, normalB, 1, nullptr, nullptr, 0, 0, {}, 0.0f};
    OBJECT b{};
    OBJECT a{};
    // One pair: vertex 0 of the first node goes with vertex 0 of the second.
    uint16_t pairs[2] = {0, 0};
    VertexJoinBackup backup[1] = {};
    // A motion without keys: every node keeps its own position and angles.
    MOTION_KEYS noKeys[4] = {};
    MOTION still{noKeys, 10, kMotionPosition | kMotionAngles, 2};
    // The zeroed OBJECTs need a scale of 1, or their points would collapse onto the node's origin.
    // The models and nodes point into the tree itself, so a WeldTree must stay where it was built;
    // a copy would still refer to the first one's arrays.
    WeldTree() {
        b.model = &modelB;
        b.pos = {0.0f, 2.0f, 0.0f};
        b.scl = {1.0f, 1.0f, 1.0f};
        a.model = &modelA;
        a.scl = {1.0f, 1.0f, 1.0f};
        a.child = &b;
    }
};

void ExpectVector(const VECTOR& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
}

TEST(Weld, FollowingNodeTakesTheLeadingVertexThenGetsItsOwnBack) {
    // Static because the matrix stack goes on using this array after the test returns.
    static MATRIX stack[16];
    hxInitMatrixStack(stack, 16, 0);
    GameHeapInit();
    TaskPoolInit();
    for (int8_t mode : {2, 3}) {
        WeldTree t;
        ACTION action{&t.a, &t.still};
        ActionEntry entry[1] = {{&action, 2, kCtrlLoop, 0, 0, 1.0f, 1.0f}};
        VertexJoin joins[2] = {{&t.a, &t.a, &t.b, 1, mode, 0, 0, nullptr, t.pairs}, {}};
        MotionCtrl* ctrl = InitMotionCtrl(nullptr, 0);
        ctrl->actions = entry;
        ctrl->joins = joins;
        // The record is never stepped here; setting the mode by hand stands for an action that is
        // already playing.
        ctrl->mode = kCtrlLoop;
        // With joinState still 0, this call only prepares the join. Welding starts with the next
        // call, so the saved vertices are the untouched ones.
        JoinModelVertexes(nullptr, ctrl); // rest vertices saved, node indices found
        EXPECT_EQ(joins[0].indexA, 0);
        EXPECT_EQ(joins[0].indexB, 1);
        JoinModelVertexes(nullptr, ctrl);
        // The nodes lie 2 apart on y. A's point at 1 is 1 - 2 = -1 seen from B, and B's origin at
        // 0 is 0 + 2 = 2 seen from A.
        if (mode == 2)
            ExpectVector(t.pointB[0], 0.0f, -1.0f, 0.0f); // A's point carried into B's space
        else
            ExpectVector(t.pointA[0], 0.0f, 2.0f, 0.0f); // B's origin in A's space
        // State 2 asks the next call to copy the saved vertices back and give up the backup.
        ctrl->joinState = 2;
        JoinModelVertexes(nullptr, ctrl);
        ExpectVector(t.pointA[0], 0.0f, 1.0f, 0.0f);
        ExpectVector(t.pointB[0], 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(joins[0].backup, nullptr);
    }
}

TEST(Weld, TableOfItsOwnWeldsOnlyTheActionsTreeAndRestoresTheBackup) {
    static MATRIX stack[16];
    hxInitMatrixStack(stack, 16, 0);
    GameHeapInit();
    WeldTree t, other;
    ACTION action{&t.a, &t.still};
    VertexJoin table[3] = {{&t.a, &t.a, &t.b, 1, 2, 0, 0, nullptr, t.pairs},
                           {&other.a, &other.a, &other.b, 1, 2, 0, 0, nullptr, other.pairs},
                           {}};
    // Has to come before the apply call: it saves the vertices and finds the node indices, as
    // indexB going from 0 to 1 shows. The empty last entry ends the table.
    WeldTableBackup(table);
    ASSERT_NE(table[0].backup, nullptr);
    EXPECT_EQ(table[0].indexB, 1);
    WeldTableApply(table, &action, 0.0f, 2);
    ExpectVector(t.pointB[0], 0.0f, -1.0f, 0.0f); // A's point carried into B's space
    EXPECT_EQ(other.pointB[0].y, 0.0f) << "another tree's entry is skipped";
    WeldTableRestore(table);
    ExpectVector(t.pointA[0], 0.0f, 1.0f, 0.0f);
    ExpectVector(t.pointB[0], 0.0f, 0.0f, 0.0f);
    ExpectVector(t.normalB[0], 0.0f, 1.0f, 0.0f);
    EXPECT_EQ(table[0].backup, nullptr);
    EXPECT_EQ(table[1].backup, nullptr);
    // A kind without a table welds nothing.
    WeldTableBackup(nullptr);
    WeldTableApply(nullptr, &action, 0.0f, 2);
    WeldTableRestore(nullptr);
}

// Kept at namespace scope so that the lambdas in kTestPlayers can return their addresses without
// capturing anything.
EPJoinRecord g_testJoins{};
VECTOR g_testPositions[6];
VECTOR g_testDirections[6];
EPAttachSlots g_testSlots{g_testPositions, g_testDirections};

// The suite's players: player 0 has the test join record.
const VertexJoinSource kTestPlayers{[](int32_t player) { return player == 0 ? &g_testJoins : nullptr; },
                                    [](int32_t player) { return player == 0 ? &g_testSlots : nullptr; },
                                    nullptr};

TEST(VertexJoin, ModesOfTheCharacterDrawing) {
    static MATRIX stack[16];
    hxInitMatrixStack(stack, 16, 0);
    WeldTree t;
    // No save pass runs in this test, so the backup and the node indices in the join list are
    // filled in by hand.
    t.backup[0] = {t.pointA[0], t.normalA[0], t.pointB[0], t.normalB[0]};
    VertexJoin joins[4] = {
        {&t.a, &t.a, &t.b, 1, 1, 0, 1, t.backup, t.pairs},   // both to the midpoint
        {&t.a, &t.b, nullptr, 1, 4, 1, 0, nullptr, nullptr}, // the child's origin and y axis to slot 0
        {&t.a, &t.b, nullptr, 1, 10, 1, 0, nullptr, nullptr},
        {},
    };
    SetVertexJoinSource(kTestPlayers);
    g_testJoins = {1, 2, joins};
    EPJoinVertexes(0, &t.a, &t.still, 0.0f);
    // A's point is at height 1 and B's at 2, so they meet at 1.5, which is 1.5 - 2 = -0.5 in B's
    // space. The normals (1, 0, 0) and (0, 1, 0) add up to (1, 1, 0), scaled back to length 1.
    ExpectVector(t.pointA[0], 0.0f, 1.5f, 0.0f);
    ExpectVector(t.pointB[0], 0.0f, -0.5f, 0.0f);
    ExpectVector(t.normalA[0], 0.707107f, 0.707107f, 0.0f);
    ExpectVector(t.normalB[0], 0.707107f, 0.707107f, 0.0f);
    ExpectVector(g_testPositions[0], 0.0f, 2.0f, 0.0f);
    ExpectVector(g_testDirections[0], 0.0f, 1.0f, 0.0f);
    EXPECT_NE(std::string(DebugPrintLastMessage()).find("EPJoinVertexes ~2 (inpmode=10)"), std::string::npos);

    // A list whose root is not the drawn object changes nothing.
    OBJECT other{};
    t.pointA[0] = {9.0f, 9.0f, 9.0f};
    EPJoinVertexes(0, &other, &t.still, 0.0f);
    ExpectVector(t.pointA[0], 9.0f, 9.0f, 9.0f);
    // The record points at the local join list, so it and the source are cleared before that list
    // goes out of scope.
    g_testJoins = {};
    SetVertexJoinSource({});
}

} // namespace
