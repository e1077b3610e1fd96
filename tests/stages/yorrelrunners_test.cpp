// Level 8's slope runners, rope bridge and gripping icicle through the stage harness. Act 2's path table
// gives the runner starter: five A runners once player 0 is below -11675.515, five B runners below
// -13561.108, the B runners dropping chunks only where a ray finds land below them and freeing themselves
// once 200 past a player who stopped. The rope bridge breaks when struck by a record of collision kind 3 and
// is whole again 201 frames later. The icicle is gripped by character 0 only.
#include "stages/yorrelrunners.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/yorrel.h"
#include "content/yorrelmechanisms.h"
#include "objects/pathsample.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kYorrelrunnersWait = 220; // the title card and the fade

Task* FindTaskYorrelrunners(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

int CountTasksYorrelrunners(TaskFunc exec) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            n += t->exec == exec ? 1 : 0;
    return n;
}

// A request for the sound still in the game's sound queue.
bool SoundQueued(int32_t id) {
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        if (GetSoundRequest(i).id == id && GetSoundRequest(i).framesLeft != 0) return true;
    return false;
}

// A point of runner path n at distance d (the paths run 15 above the lower slope).
VECTOR OnPath(int n, float d) {
    PathSample s;
    s.distance = d;
    GetPathPointAtDistance(GetYorrelRunnerPath(n), &s);
    return s.position;
}

// The point of the landing chute (between the snowfall's point and the chute's foot) at height y.
VECTOR OnLandingChute(float y) {
    const VECTOR& a = kYorrelSnowfall;
    const VECTOR& b = kYorrelLandingFoot;
    const float t = (y - a.y) / (b.y - a.y);
    return {a.x + (b.x - a.x) * t, y, a.z + (b.z - a.z) * t};
}

void HoldPlayerYorrelrunners(const VECTOR& at) {
    SetPlayerPosition(0, at.x, at.y, at.z);
    SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
}

TEST(YorrelRunners, TheStarterSendsFiveAThenFiveBRunnersAndTheBRunnersGoOnce200PastAStoppedPlayer) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelrunnersWait);
    ASSERT_NE(FindTaskYorrelrunners(RunnerStarterA), nullptr) << "path A1's tag made the starter";
    EXPECT_EQ(CountRunners(), 0);
    // Player 0 held on the slope just above, then just below, each line: the A line crosses the landing
    // chute, the B line the lower chute.
    const VECTOR aboveA = OnLandingChute(kRunnerStartA + 150.0f);
    ASSERT_GT(aboveA.y, kRunnerStartA);
    HoldPlayerYorrelrunners(aboveA);
    stage.StepLogicFrames(3);
    EXPECT_EQ(CountRunners(), 0);
    // Path B3 (no start offset) at the height of the B line.
    const PathRecord* b3 = GetYorrelRunnerPath(7);
    float d = 0.0f;
    while (d < b3->total && OnPath(7, d).y > kRunnerStartB - 5.0f)
        d += 10.0f;
    const VECTOR belowB = OnPath(7, d);
    const VECTOR belowA = OnLandingChute(kRunnerStartA - 150.0f);
    ASSERT_LT(belowA.y, kRunnerStartA);
    ASSERT_GT(belowA.y, kRunnerStartB);
    HoldPlayerYorrelrunners(belowA);
    stage.StepLogicFrames(1);
    EXPECT_EQ(CountRunners(), 5);
    HoldPlayerYorrelrunners(belowA);
    stage.StepLogicFrames(1); // placed on their paths, now they run
    EXPECT_TRUE(SoundQueued(234)) << "the runners rumble";
    // Each runner lies on the slope: tilted by its path, its up square to the way it runs.
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next) {
        if (t->exec != RunnerExec || t->work->mode == 0) continue;
        PathSample at;
        at.distance = t->work->user0.f;
        ASSERT_EQ(GetPathPointAtDistance(GetYorrelRunnerPath(static_cast<int>(t->work->value)), &at), 1);
        const VECTOR up = PathUpVector(t->work->angle.x, t->work->angle.z);
        EXPECT_LT(up.y, 0.99f) << "tilted";
        EXPECT_NEAR(up.x * at.direction.x + up.y * at.direction.y + up.z * at.direction.z, 0.0f, 0.01f);
    }
    EXPECT_NE(FindTaskYorrelrunners(RunnerStarterB), nullptr);
    HoldPlayerYorrelrunners(belowB);
    stage.StepLogicFrames(1);
    EXPECT_EQ(CountRunners(), 10);
    stage.StepLogicFrames(1);
    EXPECT_EQ(FindTaskYorrelrunners(RunnerStarterB), nullptr) << "the starter has freed itself";

    // Player 0 stops; every B runner overtakes and goes once it is 200 past him in z.
    std::map<const Task*, float> lastZ;
    int chunks = 0;
    bool dropped = false, landed = false;
    for (int i = 0; i < 1500; ++i) {
        HoldPlayerYorrelrunners(belowB);
        std::map<const Task*, float> now;
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == RunnerExec && t->work->value >= 5 && t->work->mode != 0)
                now[t] = t->work->position.z;
        for (const auto& [task, z] : lastZ) {
            if (now.count(task) == 0) {
                EXPECT_LT(z + 200.0f, belowB.z + 10.0f) << "a B runner left early";
            }
        }
        lastZ = now;
        stage.StepLogicFrames(1);
        chunks += CountTasksYorrelrunners(FallingChunkExec) > 0 ? 1 : 0;
        dropped = dropped || SoundQueued(232);
        landed = landed || SoundQueued(233);
        if (now.empty() && i > 10) break;
    }
    EXPECT_TRUE(lastZ.empty()) << "the B runners are gone";
    EXPECT_GT(chunks, 0) << "chunks fell where the rays found the slope";
    EXPECT_TRUE(dropped && landed) << "a chunk is heard as it drops and as it lands";
}

TEST(YorrelRunners, TheRopeBridgeBreaksWhenStruckAndIsWholeAgain201FramesLater) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelrunnersWait);
    Task* bridge = FindTaskYorrelrunners(RopeBridgeExec);
    ASSERT_NE(bridge, nullptr) << "the placed rope bridge";
    stage.StepLogicFrames(5);
    EXPECT_EQ(bridge->work->subMode, kRopeBridgeWhole);
    // Something of collision kind 3 in the bridge's sphere.
    Task* striker = CreateTask(kTaskFlagTaskWork, 3, [](Task* t) { RegisterCollision(t->work); });
    ASSERT_NE(striker, nullptr);
    const CollisionShape ball{0,     ShapeSphere, 0x77, 0,    0,        {0.0f, 0.0f, 0.0f},
                              10.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
    ASSERT_EQ(CreateCollision(striker, &ball, 1, 3), 1);
    striker->work->position = {bridge->work->position.x + 100.0f, bridge->work->position.y,
                               bridge->work->position.z};
    for (int i = 0; i < 5 && bridge->work->subMode == kRopeBridgeWhole; ++i)
        stage.StepLogicFrames(1);
    ASSERT_NE(bridge->work->subMode, kRopeBridgeWhole);
    EXPECT_TRUE(SoundQueued(210)) << "the bridge is heard as it is struck";
    FreeTask(striker);
    stage.StepLogicFrames(2);
    EXPECT_EQ(bridge->work->subMode, kRopeBridgeBroken);
    int frames = 0;
    while (bridge->work->subMode == kRopeBridgeBroken && frames < 400) {
        stage.StepLogicFrames(1);
        ++frames;
    }
    EXPECT_EQ(bridge->work->subMode, kRopeBridgeWhole);
    EXPECT_NEAR(frames, 201, 2);
}

TEST(YorrelRunners, OnlyCharacter0GripsTheIcicle) {
    for (int character : {0, 1}) {
        Stage stage(StageSetup{.level = kYorrelLevel, .act = 1, .character = character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kYorrelrunnersWait);
        Task* icicle = FindTaskYorrelrunners(IcicleGripExec);
        ASSERT_NE(icicle, nullptr) << "the placed icicle";
        const VECTOR at = icicle->work->position;
        bool held = false;
        for (int i = 0; i < 20 && !held; ++i) {
            // Dropping into the grip from the side.
            SetPlayerPosition(0, at.x + 6.0f, at.y - 18.0f, at.z);
            SetPlayerVelocity(0, -2.0f, -0.5f, 0.0f);
            stage.StepLogicFrames(1);
            held = PlayerWorks[0] != nullptr && PlayerWorks[0]->heldObject == icicle;
        }
        EXPECT_EQ(held, character == 0) << character;
    }
}

} // namespace
