// Level 1's act 0 sea: the ripple task and the floating bridge that act 0's set-up makes, the mesh the
// ripples displace, the bridge riding the sea heights with its sound while the sea moves.
#include "stages/tolviskbridge.h"

#include "collision/camera.h"
#include "content/tolvisk.h"
#include "gamestate.h"
#include "objects/specialdraw.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "stages/tolvisk.h"
#include "stages/tolviskripples.h"
#include "stages/tolvisksea.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kTolviskbridgeWait = 220; // the title card and the fade
// The bridge's own position; its pieces are checked by their x offset from here.
constexpr VECTOR kBridgeAt{2803.0f, -1.0f, 365.0f};

// Looks at direct children only. A piece counts under its init function until its first run and
// under its working function after that, so the two counts show whether the pieces have run.
int CountChildren(const Task* t, TaskFunc exec) {
    int n = 0;
    for (const Task* c = t->child; c != nullptr; c = c->next)
        n += c->exec == exec ? 1 : 0;
    return n;
}

// All three fields must match: the same sound from another owner does not count, nor does a
// request with a number of frames left, since -1 marks one that is held.
bool HoldsSound(int32_t id, const void* owner) {
    for (int32_t i = 0; i < kSoundQueueSize; ++i) {
        const SoundRequest& r = GetSoundRequest(i);
        if (r.id == id && r.owner == owner && r.framesLeft == -1) return true;
    }
    return false;
}

// Gives a reference into the task's own work, so a test can empty the list by writing 0. It is
// valid only while the ripple task lives.
int32_t& RippleCount(Task* t) {
    return t->work3->block[0].words[RippleWordCount].i;
}

// Each test gets a fresh stage run past its opening, then mostly calls the sea tasks' functions
// directly, so that it decides how often they run and what the ripple list and the camera hold.
class TolviskAct0Sea : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kTolviskLevel, .act = 0, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kTolviskbridgeWait);
        ripples_ = TolviskWork.rippleTask;
        bridge_ = TolviskWork.bridgeTask;
        ASSERT_NE(ripples_, nullptr);
        ASSERT_NE(bridge_, nullptr);
    }
    // Built in SetUp and not with the fixture, and kept for the whole test because the two task
    // pointers below belong to the running stage.
    std::unique_ptr<Stage> stage_;
    Task* ripples_ = nullptr;
    Task* bridge_ = nullptr;
};

TEST_F(TolviskAct0Sea, TheSetUpMakesTheRippleTaskAndTheBridgeOfTwoEndsAnd25Planks) {
    EXPECT_EQ(ripples_->exec, SeaRippleExec);
    EXPECT_EQ(ripples_->display, DrawSeaRipples);
    EXPECT_EQ(bridge_->exec, FloatingBridgeExec);
    EXPECT_FLOAT_EQ(bridge_->work->position.x, kBridgeAt.x);
    // The pieces set up on their first run, once the camera is near.
    EXPECT_EQ(CountChildren(bridge_, InitBridgePlank), 25);
    ASSERT_NE(CameraTaskWork, nullptr);
    // 575 is half of the bridge's 1150 length, which puts the camera over the middle. The single
    // call that follows also runs the children, as their changed exec shows.
    CameraTaskWork->position = {kBridgeAt.x + 575.0f, 50.0f, kBridgeAt.z + 200.0f};
    FloatingBridgeExec(bridge_);
    EXPECT_EQ(CountChildren(bridge_, BridgeEndExec), 2);
    EXPECT_EQ(CountChildren(bridge_, BridgePlankExec), 25);
    for (const Task* c = bridge_->child; c != nullptr; c = c->next) {
        const float dx = c->work->position.x - kBridgeAt.x;
        // Plank n stands at 95 + 40n: plank 0 at 95 and plank 24 at 1055, which leaves 95 to the
        // second end at 1150. For the ends, userByte tells which of the two it is.
        const float want = c->exec == BridgePlankExec ? 95.0f + 40.0f * c->work->userByte
                           : c->work->userByte == 0   ? 0.0f
                                                      : 1150.0f;
        EXPECT_FLOAT_EQ(dx, want);
        EXPECT_NE(c->work->user0.p, nullptr) << "a land node of its own";
    }
}

TEST_F(TolviskAct0Sea, TheBridgeRidesTheRipplesAndHoldsSound41OnlyWhileTheSeaMoves) {
    ASSERT_NE(CameraTaskWork, nullptr);
    // Called before each run that should do something, because the bridge only works while the
    // camera is close to it.
    auto nearBridge = [] { CameraTaskWork->position = {kBridgeAt.x + 575.0f, 50.0f, kBridgeAt.z + 200.0f}; };
    RippleCount(ripples_) = 0;
    nearBridge();
    FloatingBridgeExec(bridge_);
    for (int i = 0; i < 25; ++i) {
        // The flat sea at -1.5, the bridge's own -1.0 and a lift of 9.5 give 7.0, the resting
        // height that later checks compare with.
        EXPECT_FLOAT_EQ(TolviskWork.plankHeights[i], -1.5f - 1.0f + 9.5f) << i;
        EXPECT_EQ(TolviskWork.plankTilts[i], 0) << i;
    }
    EXPECT_FALSE(HoldsSound(41, bridge_));

    // A ring under planks 4 to 6.
    AddRippleEntry(ripples_, kBridgeAt.x + 75.0f + 40.0f * 5.0f, kBridgeAt.z, 0.2f, 0.2f, 10.0f);
    nearBridge();
    FloatingBridgeExec(bridge_);
    // One plank off 7.0 is enough; the exact shape of the wave is left to the ripple tests.
    bool moved = false;
    for (int i = 0; i < 25; ++i)
        moved |= TolviskWork.plankHeights[i] != 7.0f;
    EXPECT_TRUE(moved);
    EXPECT_TRUE(HoldsSound(41, bridge_));
    // userByte is the plank's index in plankHeights. A match shows that the bridge works out the
    // heights first and runs its pieces afterwards in the same call.
    for (const Task* c = bridge_->child; c != nullptr; c = c->next) {
        if (c->exec != BridgePlankExec) continue;
        EXPECT_FLOAT_EQ(c->work->position.y, TolviskWork.plankHeights[c->work->userByte]) << "the pieces ran";
    }

    // With no ripples left the sea is flat again, and this one run must both take the sample and
    // let go of the sound.
    RippleCount(ripples_) = 0;
    nearBridge();
    FloatingBridgeExec(bridge_);
    EXPECT_FLOAT_EQ(TolviskWork.firstSample, -1.5f);
    EXPECT_FALSE(HoldsSound(41, bridge_)) << "a flat sea stops it";

    // Far from the camera nothing runs.
    AddRippleEntry(ripples_, kBridgeAt.x + 275.0f, kBridgeAt.z, 0.2f, 0.2f, 10.0f);
    // The camera is 1501 from the bridge's middle along x alone. The new ripple lies where the
    // first one moved the planks, so plank 5 still at 7.0 shows that the run was skipped.
    CameraTaskWork->position = {kBridgeAt.x + 575.0f + 1501.0f, kBridgeAt.y, kBridgeAt.z};
    FloatingBridgeExec(bridge_);
    EXPECT_FLOAT_EQ(TolviskWork.plankHeights[5], 7.0f);
}

TEST_F(TolviskAct0Sea, RipplesGrowFadeAndGoAndTheSeaSinksBackTo15BelowZero) {
    RippleCount(ripples_) = 0;
    // The mesh points are relative to this origin. A ripple placed on it is centred on the mesh,
    // and adding it to a point gives the world position that the height query takes.
    const float x = ripples_->work3->block[0].words[RippleWordOriginX].f;
    const float z = ripples_->work3->block[0].words[RippleWordOriginZ].f;
    AddRippleEntry(ripples_, x, z, 0.0f, 1.0f, 13.0f);
    const MODEL* mesh = GetTolviskSeaMesh();
    for (int f = 1; f <= 200; ++f) {
        // Tested before each run, so the ripple must still be there going into run 200 and be
        // removed by that run, not sooner.
        ASSERT_EQ(RippleCount(ripples_), 1) << f;
        SeaRippleExec(ripples_);
        if (f == 1) {
            EXPECT_FLOAT_EQ(TolviskWork.ripples[0][3], 8.0f);
            EXPECT_FLOAT_EQ(TolviskWork.ripples[0][2], 13.0f * 0.985f);
        }
        if (f == 30) {
            // Every point took the ring's term once at most (the term of the amplitude before this frame's
            // fade), and the normals follow the heights.
            bool someRaised = false;
            for (uint32_t i = 0; i < mesh->pointCount; ++i) {
                const VECTOR& p = mesh->points[i];
                // The query includes the flat sea's -1.5, so adding 1.5 leaves the ripple's part
                // alone. It uses the amplitude after this frame's fade, so a mesh point at 2.0
                // goes with a query result of 1.97.
                const float want = GetRippleHeightAt(ripples_, p.x + x, p.z + z) + 1.5f;
                EXPECT_TRUE(std::fabs(p.y) < 1e-4f || std::fabs(p.y * 0.985f - want) < 1e-3f) << i;
                someRaised |= std::fabs(p.y) > 1e-3f;
                // A point raised by 2 has a normal y of 1.4, and an untouched one has 1.
                EXPECT_FLOAT_EQ(mesh->normals[i].y, 1.0f + 0.2f * p.y) << i;
            }
            // Without this a mesh left wholly flat would pass the loop.
            EXPECT_TRUE(someRaised);
            EXPECT_GE(ripples_->work3->block[0].words[RippleWordSeaHeight].f, -0.5f - 1e-4f) << "the swell";
        }
    }
    EXPECT_EQ(RippleCount(ripples_), 0) << "200 frames of life";
    // A reference, so the later checks see what each run writes. It is set to 0 to give the
    // sinking a known start.
    float& sea = ripples_->work3->block[0].words[RippleWordSeaHeight].f;
    sea = 0.0f;
    SeaRippleExec(ripples_);
    EXPECT_NEAR(sea, -0.1f, 1e-6f);
    // At 0.1 a run, 15 runs reach -1.5. The 21 made in all go past that, so the check shows that
    // the sea stops there.
    for (int i = 0; i < 20; ++i)
        SeaRippleExec(ripples_);
    EXPECT_FLOAT_EQ(sea, -1.5f);
    EXPECT_FLOAT_EQ(GetQuadStripTable().header[0].origin.y, -1.5f) << "the overlay at that height";
}

TEST_F(TolviskAct0Sea, ARippleIsADiscOfOneWavelengthUntilItsRadiusPassesIt) {
    RippleCount(ripples_) = 0;
    AddRippleEntry(ripples_, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    // The list was just emptied, so the new ripple is entry 0. Element 3 is its radius, which
    // UpdateRipple moves on without running the task.
    float* r = TolviskWork.ripples[0];
    bool disc = true;
    // The calm middle reaches out to the radius less one wavelength. Going 10 beyond the
    // wavelength puts the sample point, 10 from the centre, inside it once the loop ends.
    while (r[3] <= kRippleWavelength + 10.0f) {
        // The first radii are left out so that the wave has well passed the sample point, and
        // those above one wavelength because the calm middle may already be reaching it.
        if (r[3] > 20.0f && r[3] <= kRippleWavelength)
            disc &= GetRippleHeightAt(ripples_, 10.0f, 0.0f) != -1.5f;
        UpdateRipple(r);
    }
    EXPECT_TRUE(disc) << "near the centre while the radius is within a wavelength";
    EXPECT_FLOAT_EQ(GetRippleHeightAt(ripples_, 10.0f, 0.0f), -1.5f) << "a ring with a calm middle after";
}

TEST_F(TolviskAct0Sea, TheRippleTaskGoesOutsideAct0AndLetsGoOfItsSlot) {
    GetGameState().act = 1;
    SeaRippleExec(ripples_);
    // Put back before the checks, so the height query runs in act 0 and its 0 comes from the empty
    // slot; a flat sea with a ripple task gives -1.5. The task must not be used after this.
    GetGameState().act = 0;
    EXPECT_EQ(TolviskWork.rippleTask, nullptr);
    EXPECT_FLOAT_EQ(GetSeaRippleHeight(0.0f, 0.0f), 0.0f);
}

} // namespace
