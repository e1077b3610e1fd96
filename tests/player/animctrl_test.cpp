#include "data/chartables.h"
#include "gameheap.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/vertexjoin.h"
#include "player/animctrl.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kNodes = 74;

// A 74-node chain (node i sits at y = i), two modelled nodes for the welds, and motions without keys
// of 10 and 40 frames on it, plus a second one-node model.
struct Rig {
    OBJECT nodes[kNodes] = {};
    OBJECT other{};
    VECTOR pointA[1] = {{0.0f, 0.5f, 0.0f}};
    VECTOR normalA[1] = {{1.0f, 0.0f, 0.0f}};
    VECTOR pointB[1] = {{0.0f, 0.0f, 0.0f}};
    VECTOR normalB[1] = {{0.0f, 1.0f, 0.0f}};
    MODEL modelA{pointA, normalA, 1, nullptr, nullptr, 0, 0, {}, 0.0f};
    MODEL modelB{pointB, normalB, 1, nullptr, nullptr, 0, 0, {}, 0.0f};
    uint16_t pairs[2] = {0, 0};
    std::vector<MOTION_KEYS> noKeys = std::vector<MOTION_KEYS>(kNodes * 2);
    MOTION ten{noKeys.data(), 10, kMotionPosition | kMotionAngles, 2};
    MOTION forty{noKeys.data(), 40, kMotionPosition | kMotionAngles, 2};
    // Root positions (4, 0, 0) at frame 0 and (8, 0, 0) at frame 5.
    KEY_VECTOR rootKeys[2] = {{0, 4.0f, 0.0f, 0.0f}, {5, 8.0f, 0.0f, 0.0f}};
    std::vector<MOTION_KEYS> keyedTracks = std::vector<MOTION_KEYS>(kNodes * 2);
    MOTION keyed{keyedTracks.data(), 10, kMotionPosition | kMotionAngles, 2};
    ACTION act10{nodes, &ten};
    ACTION actKeyed{nodes, &keyed};
    ACTION act40{nodes, &forty};
    ACTION actOther{&other, &ten};
    Rig() {
        for (int i = 0; i < kNodes; ++i) {
            nodes[i].scl = {1.0f, 1.0f, 1.0f};
            if (i > 0) nodes[i].pos = {0.0f, 1.0f, 0.0f};
            if (i + 1 < kNodes) nodes[i].child = &nodes[i + 1];
        }
        nodes[10].model = &modelA;
        nodes[11].model = &modelB;
        other.scl = {1.0f, 1.0f, 1.0f};
        keyedTracks[0] = {rootKeys, 2};
    }
};

void ExpectVector(const VECTOR& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
    EXPECT_NEAR(v.z, z, 1e-4f);
}

// Entries of the test table.
enum : uint16_t {
    AnimLoopHalf,   // loop, speed 0.5, 10 frames, cut
    AnimOnceChain,  // mode 4 into AnimLoopHalf
    AnimOnceHold,   // mode 5
    AnimBackChain,  // mode 6 into AnimLoopHalf
    AnimLoop40,     // loop of 40 frames, cut
    AnimBlendLoop,  // loop, blends in over 4 updates
    AnimOtherModel, // another model, blends by its step but must cut
    AnimSpeedA,     // mode 9
    AnimBlendBack,  // loop without keys, blends in over 2 updates
    AnimCount,
};

class AnimCtrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        hxInitMatrixStack(stack, 32, 0);
        table[AnimLoopHalf] = {&rig.act10, kNodes, 3, AnimLoopHalf, 1.0f, 0.5f};
        table[AnimOnceChain] = {&rig.act10, kNodes, 4, AnimLoopHalf, 1.0f, 1.0f};
        table[AnimOnceHold] = {&rig.act10, kNodes, 5, AnimOnceHold, 1.0f, 1.0f};
        table[AnimBackChain] = {&rig.act10, kNodes, 6, AnimLoopHalf, 1.0f, 1.0f};
        table[AnimLoop40] = {&rig.act40, kNodes, 3, AnimLoop40, 1.0f, 1.0f};
        table[AnimBlendLoop] = {&rig.actKeyed, kNodes, 3, AnimBlendLoop, 0.25f, 1.0f};
        table[AnimBlendBack] = {&rig.act10, kNodes, 3, AnimBlendBack, 0.5f, 1.0f};
        table[AnimOtherModel] = {&rig.actOther, 1, 3, AnimOtherModel, 0.25f, 1.0f};
        table[AnimSpeedA] = {&rig.act10, kNodes, 9, AnimSpeedA, 1.0f, 1.0f};
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
        t->work->value = 0;
        PlayerInit(0, t);
        player = PlayerWorks[0];
        ASSERT_NE(player, nullptr);
        anim = &player->anim;
        anim->table = table;
    }

    // Requests the entry and updates until it plays in its own mode.
    void Play(uint16_t entry) {
        anim->reqAnim = entry;
        for (int i = 0; i < 40 && (anim->curAnim != entry || anim->mode != table[entry].mode); ++i)
            PlayerMotionUpdate(anim);
        ASSERT_EQ(anim->curAnim, entry);
    }

    static inline MATRIX stack[32];
    Rig rig;
    CharAnimEntry table[AnimCount] = {};
    PlayerWork* player = nullptr;
    AnimCtrl* anim = nullptr;
};

TEST_F(AnimCtrlTest, FirstUpdateAllocatesTheLinkAndTheSecondStarts) {
    anim->reqAnim = AnimLoopHalf;
    PlayerMotionUpdate(anim);
    EXPECT_EQ(anim->mode, 1);
    ASSERT_NE(anim->link, nullptr);
    EXPECT_EQ(anim->link->object, rig.nodes);
    EXPECT_EQ(anim->link->motion->frameCount, 2u);
    PlayerMotionUpdate(anim); // a cut: the blend ends in the same update
    EXPECT_EQ(anim->mode, 3);
    EXPECT_EQ(anim->frame, 0.0f);
}

TEST_F(AnimCtrlTest, PlayModesAdvanceEndAndReport) {
    struct Case {
        const char* name;
        uint16_t entry;
        std::vector<float> frames; // after each update once the entry plays
        std::vector<int> ended;    // flags bit 0 in those updates
        uint16_t finalAnim;
    };
    std::vector<float> loop;
    for (int i = 1; i < 20; ++i)
        loop.push_back(0.5f * static_cast<float>(i));
    loop.push_back(0.0f);
    const Case cases[] = {
        {"loop wraps before N", AnimLoopHalf, loop, std::vector<int>(20, 0), AnimLoopHalf},
        {"once chains at N - 1",
         AnimOnceChain,
         {1, 2, 3, 4, 5, 6, 7, 8, 0, 0.5f},
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
         AnimLoopHalf},
        {"once holds N - 1",
         AnimOnceHold,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9},
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
         AnimOnceHold},
        {"backwards chains below 0",
         AnimBackChain,
         {8, 7, 6, 5, 4, 3, 2, 1, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         AnimLoopHalf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Play(c.entry);
        EXPECT_EQ(anim->frame, c.entry == AnimBackChain ? 9.0f : 0.0f) << "start frame";
        for (size_t i = 0; i < c.frames.size(); ++i) {
            PlayerMotionUpdate(anim);
            EXPECT_FLOAT_EQ(anim->frame, c.frames[i]) << "update " << i;
            EXPECT_EQ(anim->flags & 1, c.ended[i]) << "update " << i;
        }
        EXPECT_EQ(anim->curAnim, c.finalAnim);
        EXPECT_EQ(anim->reqAnim, c.finalAnim);
    }
}

TEST_F(AnimCtrlTest, LoopStartFrameIsUsedOnce) {
    Play(AnimOnceHold);
    anim->loopStartFrame = 32.0f;
    Play(AnimLoop40);
    EXPECT_EQ(anim->frame, 32.0f);
    EXPECT_EQ(anim->loopStartFrame, 0.0f);
    Play(AnimLoopHalf);
    Play(AnimLoop40);
    EXPECT_EQ(anim->frame, 0.0f);
}

const KEY_VECTOR* LinkRootKeys(const AnimCtrl* anim) {
    return static_cast<const KEY_VECTOR*>(anim->link->motion->tracks[0].keys);
}

TEST_F(AnimCtrlTest, BlendsFromThePoseShownAndCutsAcrossModels) {
    Play(AnimLoopHalf);
    // Same model, step 0.25: a four-update blend; the timer restarts at the change.
    anim->reqAnim = AnimBlendLoop;
    PlayerMotionUpdate(anim);
    EXPECT_EQ(anim->mode, 2);
    EXPECT_EQ(anim->timer, 0);
    EXPECT_FLOAT_EQ(anim->frame, 0.25f);
    ASSERT_NE(LinkRootKeys(anim), nullptr);
    EXPECT_EQ(anim->link->motion->tracks[0].count, 2u);
    EXPECT_EQ(LinkRootKeys(anim)[0].x, 0.0f);               // the unkeyed pose: the node's own position
    EXPECT_EQ(LinkRootKeys(anim)[1].x, 4.0f);               // the first key of the new animation
    EXPECT_EQ(anim->link->motion->tracks[2].keys, nullptr); // node 1: keys on neither side
    for (int i = 0; i < 3; ++i)
        PlayerMotionUpdate(anim);
    EXPECT_EQ(anim->mode, 3);
    EXPECT_EQ(anim->link->motion->tracks[0].keys, nullptr); // the blend's keys are freed at its end
    PlayerMotionUpdate(anim);
    PlayerMotionUpdate(anim); // frame 2: root at 4 + 4 x 2 / 5

    // Blending out starts from the sampled pose; a request during the blend waits for its end.
    anim->reqAnim = AnimBlendBack;
    PlayerMotionUpdate(anim);
    ASSERT_NE(LinkRootKeys(anim), nullptr);
    EXPECT_FLOAT_EQ(LinkRootKeys(anim)[0].x, 5.6f);
    EXPECT_EQ(LinkRootKeys(anim)[1].x, 0.0f);
    anim->reqAnim = AnimOnceHold;
    PlayerMotionUpdate(anim); // the blend ends (by the requested entry's step, as the table is read)
    EXPECT_EQ(anim->curAnim, AnimBlendBack);
    PlayerMotionUpdate(anim); // taken in the first update after the blend
    EXPECT_EQ(anim->curAnim, AnimOnceHold);
    EXPECT_EQ(anim->timer, 0);

    // Another model cuts although its step is 0.25.
    anim->reqAnim = AnimOtherModel;
    PlayerMotionUpdate(anim);
    EXPECT_EQ(anim->curAnim, AnimOtherModel);
    EXPECT_EQ(anim->mode, 3);
    EXPECT_EQ(anim->frame, 0.0f);
}

TEST_F(AnimCtrlTest, SameRequestCountsTheTimerAndSpeedAFollowsTheForwardSpeed) {
    Play(AnimSpeedA);
    const int16_t timer = anim->timer;
    player->localSpeed.x = 0.0f;
    PlayerMotionUpdate(anim);
    EXPECT_EQ(anim->frame, 0.0f);
    EXPECT_EQ(anim->timer, timer + 1);
    player->localSpeed.x = 2.5f;
    PlayerMotionUpdate(anim);
    EXPECT_EQ(anim->frame, 2.5f);
}

TEST_F(AnimCtrlTest, PlaceholderRequestKeepsTheCurrentAnimation) {
    Play(AnimLoopHalf);
    CharAnimEntry saved = table[AnimOnceHold];
    table[AnimOnceHold].action = nullptr;
    anim->reqAnim = AnimOnceHold;
    PlayerMotionUpdate(anim);
    EXPECT_EQ(anim->reqAnim, AnimLoopHalf);
    EXPECT_EQ(anim->mode, 3);
    table[AnimOnceHold] = saved;
}

TEST_F(AnimCtrlTest, EndedModeFreesTheLinkOnce) {
    Play(AnimBlendLoop);
    anim->mode = kAnimModeEnded;
    PlayerMotionUpdate(anim);
    EXPECT_EQ(anim->link, nullptr);
    PlayerMotionUpdate(anim);
    EXPECT_EQ(anim->link, nullptr);
}

class NodeMatrices : public AnimCtrlTest {
  protected:
    void Weld(int8_t kind) {
        joins[0] = {rig.nodes, &rig.nodes[10], &rig.nodes[11], 1, kind, 0, 0, nullptr, rig.pairs};
        joins[1] = {rig.nodes, &rig.nodes[73], nullptr, 1, kJoinTrackFirst, 0, 0, nullptr, nullptr};
        joins[2] = {rig.nodes, &rig.nodes[5], nullptr, 2, kJoinTrackLast, 0, 0, nullptr, nullptr};
        joins[3] = {};
        anim->joinList = joins;
        Play(AnimLoopHalf);
        PlayerCalcNodeMatrices(nullptr, nullptr, player); // set-up only
        EXPECT_EQ(anim->joinState, 1);
        EXPECT_EQ(joins[0].indexA, 10);
        EXPECT_EQ(joins[0].indexB, 11);
        EXPECT_EQ(joins[1].indexA, 73);
        ExpectVector(rig.pointA[0], 0.0f, 0.5f, 0.0f);
    }
    JoinVertexEntry joins[4] = {};
};

TEST_F(NodeMatrices, WeldKindsMoveTheSeamAndRestoreGivesTheModelsBack) {
    struct Case {
        int8_t kind;
        VECTOR a, b;
        VECTOR na, nb;
    };
    const float h = 0.70710678f;
    const Case cases[] = {
        {kJoinMidpoint, {0, 0.75f, 0}, {0, -0.25f, 0}, {h, h, 0}, {h, h, 0}},
        {kJoinBFollowsA, {0, 0.5f, 0}, {0, -0.5f, 0}, {1, 0, 0}, {1, 0, 0}},
        {kJoinAFollowsB, {0, 1.0f, 0}, {0, 0, 0}, {0, 1, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SetUp();
        Weld(c.kind);
        PlayerCalcNodeMatrices(nullptr, nullptr, player);
        ExpectVector(rig.pointA[0], c.a.x, c.a.y, c.a.z);
        ExpectVector(rig.pointB[0], c.b.x, c.b.y, c.b.z);
        ExpectVector(rig.normalA[0], c.na.x, c.na.y, c.na.z);
        ExpectVector(rig.normalB[0], c.nb.x, c.nb.y, c.nb.z);
        ExpectVector(player->nodePos[0], 0.0f, 73.0f, 0.0f); // kind 4, axis 1: slot 0, the y axis
        ExpectVector(player->nodeAxis[0], 0.0f, 1.0f, 0.0f);
        ExpectVector(player->nodePos[5], 0.0f, 5.0f, 0.0f); // kind 9, axis 2: slot 5, the z axis
        ExpectVector(player->nodeAxis[5], 0.0f, 0.0f, 1.0f);
        PlayerFree(0); // restores the rest vertices
        ExpectVector(rig.pointA[0], 0.0f, 0.5f, 0.0f);
        ExpectVector(rig.pointB[0], 0.0f, 0.0f, 0.0f);
        ExpectVector(rig.normalA[0], 1.0f, 0.0f, 0.0f);
        EXPECT_EQ(joins[0].backup, nullptr);
    }
}

TEST_F(NodeMatrices, UnknownNodeAndOtherRootAreSkipped) {
    OBJECT stray{};
    joins[0] = {rig.nodes, &stray, &rig.nodes[11], 1, kJoinMidpoint, 0, 0, nullptr, rig.pairs};
    joins[1] = {&rig.other, &rig.nodes[10], &rig.nodes[11], 1, kJoinMidpoint, 0, 0, nullptr, rig.pairs};
    joins[2] = {};
    anim->joinList = joins;
    Play(AnimLoopHalf);
    PlayerCalcNodeMatrices(nullptr, nullptr, player);
    EXPECT_EQ(joins[0].indexA, 255);
    PlayerCalcNodeMatrices(nullptr, nullptr, player);
    ExpectVector(rig.pointA[0], 0.0f, 0.5f, 0.0f);
    ExpectVector(rig.pointB[0], 0.0f, 0.0f, 0.0f);
}

// The cutscene drawing welds the player's model through the player's own join record, handed down as
// the game's start-up does.
TEST_F(NodeMatrices, CutsceneDrawingUsesThePlayersJoinRecord) {
    SetVertexJoinSource({GetPlayerJoinRecord, GetPlayerAttachSlots, nullptr});
    EXPECT_EQ(GetPlayerJoinRecord(3), nullptr);
    Weld(kJoinMidpoint);
    const EPJoinRecord* record = GetPlayerJoinRecord(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->active, 1);
    EXPECT_EQ(record->nodeCount, kNodes);
    EPJoinVertexes(0, rig.nodes, &rig.ten, 0.0f);
    ExpectVector(rig.pointA[0], 0.0f, 0.75f, 0.0f);
    ExpectVector(player->nodePos[0], 0.0f, 73.0f, 0.0f);
    ExpectVector(player->nodeAxis[5], 0.0f, 0.0f, 1.0f);
    SetVertexJoinSource({});
}

} // namespace

namespace {

// The blended pose of two motions: the keyed root at frame 5 sits at x 8, the unkeyed motion keeps the
// node's own position 0, so a quarter of the way gives 6; the chain above it follows.
TEST_F(AnimCtrlTest, BlendedPoseMixesTheFirstMotionsFrameWithTheSecondsFirstKeys) {
    ASSERT_EQ(CalcBlendedMotionMatrices(rig.nodes, &rig.keyed, 5.0f, &rig.ten, 0.25f, 3), 1);
    MATRIX m;
    ASSERT_EQ(GetMotionNodeMatrix(0, &m), 1);
    EXPECT_NEAR(m.m[3][0], 6.0f, 1e-4f);
    ASSERT_EQ(GetMotionNodeMatrix(2, &m), 1);
    EXPECT_NEAR(m.m[3][0], 6.0f, 1e-4f);
    EXPECT_NEAR(m.m[3][1], 2.0f, 1e-4f);
    EXPECT_EQ(CalcBlendedMotionMatrices(rig.nodes, nullptr, 0.0f, &rig.ten, 0.5f, 3), 0);
}

} // namespace
