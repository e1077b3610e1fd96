/*
 * Steps a player's head look and mouth movement frame by frame and reads the joint angles, mouth
 * shapes and blended vertices that result. Look commands and spoken text are written to the
 * player's extension, and the look and mouth tasks act on them when they next run. A test
 * therefore sends a command, runs some frames and then looks at the nodes. The fixture builds
 * player 0, whose extension the tests share with those tasks.
 */
#include "collision/camera.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/shapemotion.h"
#include "player/charext.h"
#include "player/headlook.h"
#include "player/mouth.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Face : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        // A fixed seed makes the picks between the two rest patterns repeat from run to run.
        host::srand(1);
        player = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
        PlayerInit(0, player);
        ASSERT_NE(PlayerWorks[0], nullptr);
        ext = player->work->extension;
    }

    static void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            TaskExecAll();
    }

    Task* player = nullptr;
    CharExtWork* ext = nullptr;
};

TEST_F(Face, HeadJointTurnsByAtMost4096UpToItsLimit) {
    LookWork look{};
    look.head1YMax = 8192;
    look.head1YMin = -8192;
    look.head1ZMax = 1024;
    look.head1ZMin = -6144;
    OBJECT head{};
    look.node1 = &head;
    look.target1Y = 10000;
    look.target1Z = -10000;
    struct Step {
        int32_t y, z;
    };
    // Y goes 4096, then 8192, where the limit stops it short of the target 10000. Z goes -4096,
    // then just 2048 further to its own limit of -6144. The third step shows that both stay there.
    for (const Step& s : {Step{4096, -4096}, Step{8192, -6144}, Step{8192, -6144}}) {
        TurnLookJoint(&look);
        EXPECT_EQ(look.cur1Y, s.y);
        EXPECT_EQ(look.cur1Z, s.z);
        EXPECT_EQ(head.ang.y, s.y & 0xFFFF);
        EXPECT_EQ(head.ang.z, s.z & 0xFFFF);
    }
}

TEST_F(Face, LookByAnglesSplitsTheTurnBetweenHeadAndPairAndTheDestructorRestores) {
    OBJECT head{}, first{}, second{};
    first.ang = {11, 22, 33};
    OBJECT* const nodes[3] = {&head, &first, &second};
    ASSERT_EQ(CreateTorvoLookTask(0, nodes), 1);
    const ANGLE3 angles{0, 10000, 0};
    SetPlayerLookAngles(0, &angles);
    Frames(6);
    // The head takes 8192 of the 10000 with the opposite sign, stored in 16 bits as 57344. The
    // pair's joints are overwritten and not added to: the first reads 512 although it started at
    // 22.
    EXPECT_EQ(head.ang.y, -8192 & 0xFFFF);
    EXPECT_EQ(first.ang.y, 512);   // the pair's target is 10000 - 8192 = 1808, the first joint stops at 512
    EXPECT_EQ(second.ang.y, 1808); // the second takes all of it

    // A look at a vanished task falls back to no command and the head turns back toward rest.
    SetPlayerLookAtObject(0, nullptr, nullptr);
    Frames(1);
    EXPECT_EQ(ext->lookMode, 0);
    EXPECT_EQ(head.ang.y, -4096 & 0xFFFF);
    Frames(2);
    EXPECT_EQ(head.ang.y, 0);

    // The player goes: the task ends and gives the nodes their first rotations back.
    PlayerFree(0);
    FreeTask(player);
    Frames(2);
    EXPECT_EQ(first.ang.x, 11);
    EXPECT_EQ(first.ang.y, 22);
    EXPECT_EQ(first.ang.z, 33);
    EXPECT_EQ(CountTasksWithExec(TorvoLookExec), 0);
}

// The lip movement's shape and hold after each step.
std::vector<std::pair<int, int>> Speak(TaskWork* work, const char* text, int frames) {
    CharExtSetMouthText(work, text);
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < frames; ++i) {
        CharExtStepMouth(work);
        seen.emplace_back(work->extension->mouthShape, work->extension->mouthHold);
    }
    return seen;
}

TEST_F(Face, LettersSpeakTheirPatternsThenRestPatternsUntilStopped) {
    const auto seen = Speak(player->work, "EA", 17);
    // Shape 0 first, then pattern 4: 4/7, 6/6, 6/5.
    EXPECT_EQ(seen[0], std::make_pair(0, 4));
    // The indexes are the sums of the holds: shape 0 lasts 4 steps, shape 7 the next 6 up to step
    // 10, and shape 6 another 6 up to step 16. A pair's hold is thus the time before its shape
    // appears.
    EXPECT_EQ(seen[4], std::make_pair(7, 6));
    EXPECT_EQ(seen[10], std::make_pair(6, 6));
    EXPECT_EQ(seen[16].first, 5);
    // 'A' and the end of the text give rest patterns: pattern 0 (8 frames of shape 0) or pattern 1.
    for (int i = 0; i < 200; ++i)
        CharExtStepMouth(player->work);
    EXPECT_NE(ext->mouthHold, 0);
    EXPECT_EQ(ext->mouthText, nullptr);
    CharExtStopMouth(player->work);
    EXPECT_EQ(ext->mouthHold, 0);
}

TEST_F(Face, ZeroStopsAndLettersPastTheTableReadAsRest) {
    Speak(player->work, "C0", 60);
    EXPECT_EQ(ext->mouthHold, 0); // pattern 2 spoken, then the stop

    ext->mouthText = "z";
    EXPECT_EQ(NextMouthLetter(player->work), 51);
    SelectMouthPattern(player->work, 51);
    EXPECT_TRUE(ext->mouthSeq == MouthPattern(0) || ext->mouthSeq == MouthPattern(1));
    EXPECT_EQ(MouthPattern(31), nullptr);

    // A new text while speaking only replaces the text.
    Speak(player->work, "B", 3);
    const int shape = ext->mouthShape, hold = ext->mouthHold;
    CharExtSetMouthText(player->work, "K");
    EXPECT_EQ(ext->mouthShape, shape);
    EXPECT_EQ(ext->mouthHold, hold);
}

// Key i holds the vertex (i, i, i), so the morphed x reads directly as the blended shape number.
// The members point at one another, so a rig must not be copied or moved.
struct MouthRig {
    VECTOR shapeVectors[4] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    SHAPE_KEY keys[4] = {
        {0, &shapeVectors[0]}, {1, &shapeVectors[1]}, {2, &shapeVectors[2]}, {3, &shapeVectors[3]}};
    MOTION_KEYS tracks[1] = {{keys, 4}};
    MOTION shapes{tracks, 4, kMotionVertex, 1};
    VECTOR morphPoint{9, 9, 9};
    MODEL morphModel{&morphPoint, nullptr, 1, nullptr, nullptr, 0, 0, {0, 0, 0}, 0};
    OBJECT attach{}, mouthTree{}, morphTree{};

    MouthRig() { morphTree.model = &morphModel; }
};

TEST_F(Face, PatternPairsBlendOverTheirHoldAndTheMouthRestsAfter) {
    MouthRig rig;
    Task* mouth = CreateTask(kTaskFlagTaskWork, 3, CharMouthExec);
    ASSERT_EQ(SetupCharMouthWork(mouth, &rig.attach, &rig.mouthTree, &rig.morphTree, &rig.shapes), 1);
    auto* work = reinterpret_cast<MouthWork*>(mouth->motionWork);
    mouth->destructor = CharMouthDestruct;

    mouth->exec(mouth);
    EXPECT_EQ(rig.attach.sibling, &rig.mouthTree);
    SetPlayerMouth(0, 1);  // 2/1, 1/2, ...
    SetPlayerMouth(0, 31); // outside the table: ignored
    mouth->exec(mouth);    // rest sees the pattern
    mouth->exec(mouth);
    // The first pair goes from shape 0 to shape 1 in 2 frames, so one frame gives a ratio of 1/2
    // and x = 0.5, and the second completes it.
    EXPECT_FLOAT_EQ(work->ratio, 0.5f);
    EXPECT_FLOAT_EQ(rig.morphPoint.x, 0.5f);
    EXPECT_EQ(rig.attach.sibling, &rig.morphTree);
    mouth->exec(mouth);
    EXPECT_FLOAT_EQ(work->ratio, 1.0f);
    EXPECT_FLOAT_EQ(rig.morphPoint.x, 1.0f);
    for (int i = 0; i < 12; ++i)
        mouth->exec(mouth);
    EXPECT_EQ(work->pattern, nullptr);
    EXPECT_EQ(rig.attach.sibling, &rig.mouthTree);

    // Lip movement from the extension shows while the mouth rests.
    CharExtSetMouthText(player->work, "D");
    for (int i = 0; i < 3; ++i)
        mouth->exec(mouth);
    EXPECT_EQ(mouth->work->mode, 4);
    EXPECT_EQ(rig.attach.sibling, &rig.morphTree);

    // The destructor hangs the rest mouth back on the attach node and clears the player's link, so
    // the rig has to outlive the mouth task.
    FreeTask(mouth);
    EXPECT_EQ(rig.attach.sibling, &rig.mouthTree);
    EXPECT_EQ(PlayerWorks[0]->mouth, nullptr);
}

} // namespace
