// Level 3 act 1 as character 0, headless through the stage harness and steered through the pad script:
// down the entry onto the plaza, into the bowling lane's pins and round the lane's shutter onto the
// reward board, whose bursts the player collects; and against the jelly blob beside the way, which
// throws the player back once swollen and is destroyed by a jump onto it.
#include "Advertise/debugselect.h"
#include "collision/camera.h"
#include "content/pompell.h"
#include "content/pompelllayout.h"
#include "enemies/jellyblob.h"
#include "gamestate.h"
#include "host/automation_pads.h"
#include "lib3d/matrix.h"
#include "objects/rings.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/pompellgames.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::SteerFrame;
using stageharness::SteerUntil;

constexpr int kPompellgamesPlayWait = 220; // the title card and the fade
constexpr uint32_t kPompellgamesPlayJumpButton = 0x4;

float FlatPompellgamesPlay(const VECTOR& a, const VECTOR& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool NearPompellgamesPlay(const VECTOR& to, float d) {
    return PlayerTaskWorks[0] != nullptr && FlatPompellgamesPlay(PlayerTaskWorks[0]->position, to) < d;
}

// A point given in the lane's own frame (its head pin at the origin, its pins toward -z).
VECTOR OnLane(float x, float z) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateY(&m, GetPompellLaneAngle());
    const VECTOR local{x, 0.0f, z};
    VECTOR d;
    hxTransformVector(&m, &local, &d);
    const VECTOR lane = GetPompellLanePosition();
    return {lane.x + d.x, lane.y, lane.z + d.z};
}

// A dropped ring's modes: new, flying and resting it is still to be had; taken, it sparkles.
constexpr uint8_t kRingFlying = 1, kRingResting = 2, kRingTaken = 4;

// A dropped ring player 0 can take: flying past its first frames, or resting.
bool Takeable(const TaskWork* ring) {
    return (ring->mode == kRingFlying && ring->subMode > kDroppedRingUntouchable) ||
           ring->mode == kRingResting;
}

Task* FindTaskPompellgamesPlay(TaskFunc exec) {
    for (int level = 0; level < 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// Into the stage and down the entry onto the plaza.
void DownToThePlaza(Stage& stage) {
    ASSERT_TRUE(stage.Ready());
    stage.Step(kPompellgamesPlayWait);
    ASSERT_NE(GetGameState().levelTask, nullptr);
    ASSERT_TRUE(SteerUntil(stage, kPompellEntryEnd, 1200, [&] {
        return GetGameState().levelTask->work->mode == 3;
    })) << stage.Last().text;
}

TEST(PompellGamesPlay, RollingIntoThePinsPaysRingsInBurstsOf8) {
    // The debug stage select's entry 8, as character 0.
    ASSERT_EQ(GetDebugStageEntry(8).level, kPompellLevel);
    ASSERT_EQ(GetDebugStageEntry(8).act, 1);
    Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = 0});
    DownToThePlaza(stage);
    // Lined up behind the head pin, then straight into it.
    ASSERT_TRUE(SteerUntil(stage, OnLane(0.0f, 150.0f), 600, [] {
        return NearPompellgamesPlay(OnLane(0.0f, 150.0f), 15.0f);
    })) << stage.Last().text;
    ASSERT_TRUE(SteerUntil(stage, OnLane(0.0f, 80.0f), 300, [] {
        return NearPompellgamesPlay(OnLane(0.0f, 80.0f), 8.0f);
    })) << stage.Last().text;
    Task* lane = FindTaskPompellgamesPlay(BowlingExec);
    ASSERT_NE(lane, nullptr);
    ASSERT_TRUE(SteerUntil(stage, OnLane(0.0f, -30.0f), 300, [&] { return GetBowlingPins(lane) != 0; }))
        << stage.Last().text;
    // Round the shutter's end on character 0's side and onto the board.
    ASSERT_TRUE(SteerUntil(stage, OnLane(-92.0f, -110.0f), 300,
                           [] { return NearPompellgamesPlay(OnLane(-92.0f, -110.0f), 25.0f); }));
    const VECTOR board = OnLane(0.0f, -200.0f);
    ASSERT_TRUE(SteerUntil(stage, board, 300, [&] { return NearPompellgamesPlay(board, 3.0f); }));
    EXPECT_EQ(GetBowlingPins(lane), 0x3FFu) << "a strike";
    Task* reward = nullptr;
    for (Task* c = lane->child; c != nullptr; c = c->next)
        if (c->exec == RewardBoardExec) reward = c;
    ASSERT_NE(reward, nullptr);
    // The board pays in bursts of 8 loose rings, which add to the count only as player 0 takes them: run
    // after them, always toward the nearest one that can be taken (else back to the board), until the
    // last burst's rings are all gone, and keep count of the rings taken.
    const int32_t before = stage.Last().rings;
    int32_t bursts = 0, taken = 0;
    std::vector<Task*> loose;
    for (int i = 0; i < 1500 && (reward->work->mode < kBoardDone || !loose.empty()); ++i) {
        VECTOR to = board;
        float best = 1e9f;
        for (Task* t : loose)
            if (Takeable(t->work) &&
                FlatPompellgamesPlay(t->work->position, PlayerTaskWorks[0]->position) < best) {
                best = FlatPompellgamesPlay(t->work->position, PlayerTaskWorks[0]->position);
                to = t->work->position;
            }
        const uint8_t due = reward->work->id, mode = reward->work->mode;
        SteerFrame(stage, to);
        std::erase_if(loose, [&](Task* t) {
            if (t->exec == DroppedRingExec && t->work->mode <= kRingResting) return false;
            if (t->exec == DroppedRingExec && t->work->mode == kRingTaken) ++taken;
            return true;
        });
        if (mode == kBoardPaying && reward->work->id < due) {
            ++bursts;
            int32_t fresh = 0;
            for (int level = 0; level < 8; ++level)
                for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
                    if (t->exec == DroppedRingExec && t->work->mode == 0) {
                        loose.push_back(t);
                        ++fresh;
                    }
            EXPECT_EQ(fresh, kRewardBurstRings) << "burst " << bursts;
        }
    }
    EXPECT_EQ(bursts, 6) << "a strike pays six bursts";
    EXPECT_TRUE(loose.empty());
    EXPECT_GT(taken, 0);
    EXPECT_EQ(stage.Last().rings - before, taken) << stage.Last().text;
}

TEST(PompellGamesPlay, TheSwollenBlobThrowsThePlayerBackAndAJumpDestroysIt) {
    const auto play = [] {
        Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = 0});
        DownToThePlaza(stage);
        if (::testing::Test::HasFailure()) return false;
        Task* blob = FindTaskPompellgamesPlay(JellyBlobExec);
        if (blob == nullptr) return false;
        const VECTOR home = GetPompellBlobPosition();
        if (!SteerUntil(stage, home, 600, [&] { return blob->work->mode >= kJellySwell; })) return false;
        // Into it while it swells and chases: thrown back.
        bool thrown = false;
        for (int i = 0; i < 300 && !thrown; ++i) {
            const float before = FlatPompellgamesPlay(PlayerTaskWorks[0]->position, blob->work->position);
            SteerFrame(stage, blob->work->position);
            const TaskWork* p = PlayerTaskWorks[0];
            const float vx = p->position.x - blob->work->position.x,
                        vz = p->position.z - blob->work->position.z;
            const float* s = stage.Last().speed;
            thrown = before < 20.0f && vx * s[0] + vz * s[2] > 0.5f * std::hypot(vx, vz);
        }
        EXPECT_TRUE(thrown) << stage.Last().text;
        const int32_t tasks = stage.Last().tasks;
        // Jumps onto it until it is gone.
        bool gone = false;
        for (int i = 0; i < 900 && !gone; ++i) {
            const Task* live = FindTaskPompellgamesPlay(JellyBlobExec);
            gone = live == nullptr;
            if (gone) break;
            const VECTOR at = live->work->position;
            SteerFrame(stage, at,
                       NearPompellgamesPlay(at, 30.0f) && i % 30 < 12 ? kPompellgamesPlayJumpButton : 0);
        }
        EXPECT_TRUE(gone) << stage.Last().text;
        stage.Step(200); // the explosion's pieces run out
        EXPECT_LT(stage.Last().tasks, tasks) << "the blob and its five parts are gone";
        return thrown && gone && !::testing::Test::HasFailure();
    };
    EXPECT_TRUE(play());
}

} // namespace
