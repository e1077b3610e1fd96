// Level 1's sea overlay: the strips each act sets, the sea task of acts 1 and 2 (its level, its texture
// phase, its move toward player 0 in steps of 25), the strips' texture sequence standing while paused,
// and the ripple list behind act 0's sea height.
#include "stages/tolvisksea.h"

#include "content/tolvisk.h"
#include "gamestate.h"
#include "objects/specialdraw.h"
#include "player/player.h"
#include "stageharness.h"
#include "stagemode.h"
#include "stages/tolvisk.h"
#include "stages/tolviskripples.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// The strips and the sea task are read only after these frames, when the act has been set up and
// is running.
constexpr int kTolviskseaWait = 220; // the title card and the fade

// Each act gets a stage of its own, because both write the same strip table and the same
// TolviskWork.
TEST(TolviskSea, EachActSetsItsStripsAndActs1And2GetTheirSeaTask) {
    struct Case {
        int16_t act;
        VECTOR base0;
        uint8_t repeats0, nodes0;
        float spacing0, sway0;
        VECTOR base1;
        uint8_t repeats1, nodes1;
        TaskFunc exec;
        uint8_t mode;
    };
    const Case kCases[] = {
        {1,
         {700.0f, -1.5f, -4850.0f},
         60,
         35,
         128.0f,
         40.0f,
         {-630.0f, 540.0f, -2160.0f},
         27,
         23,
         SeaTaskExecAct1,
         2},
        {2,
         {3500.0f, -1.5f, -500.0f},
         30,
         30,
         128.0f,
         20.0f,
         {5845.0f, -105.0f, 2050.0f},
         10,
         10,
         SeaTaskExecAct2,
         3},
    };
    for (const Case& c : kCases) {
        Stage stage(StageSetup{.level = kTolviskLevel, .act = c.act, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kTolviskseaWait);
        // The sea uses the general strip header in its own way: userByte holds the repeats, count
        // the nodes, size the spacing and userFloat the sway.
        const QuadStripTable& t = GetQuadStripTable();
        EXPECT_FLOAT_EQ(t.header[0].origin.x, c.base0.x) << c.act;
        EXPECT_FLOAT_EQ(t.header[0].origin.y, c.base0.y) << c.act;
        EXPECT_FLOAT_EQ(t.header[0].origin.z, c.base0.z) << c.act;
        EXPECT_EQ(t.header[0].userByte, c.repeats0) << c.act;
        EXPECT_EQ(t.header[0].count, c.nodes0) << c.act;
        EXPECT_FLOAT_EQ(t.header[0].size, c.spacing0) << c.act;
        EXPECT_FLOAT_EQ(t.header[0].userFloat, c.sway0) << c.act;
        EXPECT_FLOAT_EQ(t.header[1].origin.x, c.base1.x) << c.act;
        EXPECT_FLOAT_EQ(t.header[1].origin.z, c.base1.z) << c.act;
        EXPECT_EQ(t.header[1].userByte, c.repeats1) << c.act;
        EXPECT_EQ(t.header[1].count, c.nodes1) << c.act;
        EXPECT_EQ(t.header[1].strip, 1) << c.act;

        Task* sea = TolviskWork.seaTask;
        ASSERT_NE(sea, nullptr) << c.act;
        EXPECT_EQ(sea->exec, c.exec);
        // The mode is one above the act number: 2 for act 1 and 3 for act 2.
        EXPECT_EQ(sea->work->mode, c.mode);
        EXPECT_FLOAT_EQ(sea->work->position.y, -1.5f);
        // The level 6 list is searched for this very task, not for its routine, so another task
        // with the same routine would not pass.
        bool atLevel6 = false;
        for (Task* k = FirstTaskOfLevel(6); k != nullptr; k = k->next)
            atLevel6 |= k == sea;
        EXPECT_TRUE(atLevel6);
    }
}

TEST(TolviskSea, Act0HasNoSeaTask) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTolviskseaWait);
    EXPECT_EQ(TolviskWork.seaTask, nullptr);
    // These values show that act 0 did set its strip, so the null task above is a result of the
    // act and not of a set-up that never ran.
    EXPECT_FLOAT_EQ(GetQuadStripTable().header[0].origin.x, -3000.0f);
    EXPECT_EQ(GetQuadStripTable().header[0].userByte, 90);
}

TEST(TolviskSea, TheSeaTaskFollowsPlayer0InWholeStepsOf25AndTurnsItsPhaseEveryFifthFrame) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTolviskseaWait);
    Task* sea = TolviskWork.seaTask;
    ASSERT_NE(sea, nullptr);
    struct Case {
        float fromX, fromZ, playerX, playerZ, wantX, wantZ;
    };
    // The step count is the distance over 25, cut toward zero. For -24.9 that is -0.996, hence 0
    // steps, where rounding down would move the sea by -25. From 100 to 0 it is -4 steps, which
    // lands exactly on the player.
    const Case kCases[] = {
        {0.0f, 0.0f, 24.9f, -24.9f, 0.0f, 0.0f},      // under 25 away: it stays
        {0.0f, 0.0f, 25.0f, -25.0f, 25.0f, -25.0f},   // 25: one step
        {0.0f, 0.0f, 60.0f, 1000.0f, 50.0f, 1000.0f}, // trunc(2.4) steps, 40 steps
        {100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : kCases) {
        // The position is written anew for each row, so no row depends on where the last one left
        // the sea.
        sea->work->position.x = c.fromX;
        sea->work->position.z = c.fromZ;
        const VECTOR p{c.playerX, 0.0f, c.playerZ};
        // The sea follows the recorded position, so the point goes into the history and the
        // player's task is left alone. The asserted result makes sure that the point was taken.
        ASSERT_EQ(SetPlayerHistory(0, 0, &p, nullptr), 1);
        SeaTaskExecAct1(sea);
        EXPECT_FLOAT_EQ(sea->work->position.x, c.wantX) << c.playerX;
        EXPECT_FLOAT_EQ(sea->work->position.z, c.wantZ) << c.playerZ;
    }

    OBJECT* phased = GetTolviskSeaPhaseObject(1);
    ASSERT_NE(phased, nullptr);
    // Only the low 16 bits are compared, so flags in the upper half cannot pass for a texture
    // change.
    auto texture = [&] { return phased->model->materials[0].texture & 0xFFFF; };
    std::vector<uint32_t> changes;
    uint32_t last = texture();
    // The frames and calls before this leave the phase at an unknown point of its five-frame
    // count. The loop therefore notes when changes happen, and only the gaps between them are
    // checked.
    for (int i = 0; i < 60; ++i) {
        SeaTaskExecAct1(sea);
        if (texture() != last) changes.push_back(static_cast<uint32_t>(i));
        last = texture();
    }
    // A change every fifth call gives 12 in 60. The lower bound keeps the gap check from passing
    // on an almost empty list.
    ASSERT_GE(changes.size(), 10u);
    for (size_t i = 1; i < changes.size(); ++i)
        EXPECT_EQ(changes[i] - changes[i - 1], 5u);
    // After that many changes a plain counter would have left this range, so the texture number
    // has to come round again.
    EXPECT_LT(texture(), 10u);
}

TEST(TolviskSea, TheStripSequenceStandsWhilePausedAndRunsItsFramesOtherwise) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTolviskseaWait);
    // This refers to the live table, so the values written below are what DrawSeaStrip works on.
    QuadStripHeader& h = GetQuadStripTable().header[0];
    // The frames' late draws step it.
    const int before = h.userByte0 * 256 + h.userByte1;
    stage.Step(1);
    EXPECT_NE(h.userByte0 * 256 + h.userByte1, before);
    // Entry 0 with 4 frames left is the start of a full hold: the next entry comes on the fifth
    // draw.
    h.userByte0 = 0;
    h.userByte1 = 4;
    const int16_t mode = GetGameState().stageMode;
    GetGameState().stageMode = kStageModePause;
    // Unpaused, 20 draws would pass four entries of 5 draws each, so a pause that was ignored
    // could not go unnoticed.
    for (int i = 0; i < 20; ++i)
        DrawSeaStrip(&h);
    EXPECT_EQ(h.userByte0, 0);
    EXPECT_EQ(h.userByte1, 4);
    // The paused draws left entry 0 at its full hold, so the count below can begin here without
    // another reset.
    GetGameState().stageMode = mode;
    // Each entry holds for its frames and one more: entries 0-7 take 5 draws, 8 takes 4, 9-14 take 3,
    // then entry 0 again.
    int draws = 0;
    std::vector<int> entered;
    uint8_t at = h.userByte0;
    // Each element is the running draw total at which an entry begins. Entry 8 begins at 8 x 5 =
    // 40, entry 9 at 44, and six holds of 3 then bring entry 0 back at 62. Differences of
    // neighbours are thus single holds.
    while (entered.size() < 15) {
        DrawSeaStrip(&h);
        ++draws;
        if (h.userByte0 != at) {
            entered.push_back(draws);
            at = h.userByte0;
        }
    }
    EXPECT_EQ(entered[0], 5) << "entry 1 after entry 0's 5";
    EXPECT_EQ(entered[7] - entered[6], 5) << "entry 8 after entry 7's 5";
    EXPECT_EQ(entered[8] - entered[7], 4) << "entry 9 after entry 8's 4";
    EXPECT_EQ(entered[14] - entered[13], 3) << "entry 0 after entry 14's 3";
    EXPECT_EQ(h.userByte0, 0) << "after entry 14 the sequence starts over";
    // Off level 1 it draws nothing and steps nothing.
    GetGameState().level = kTolviskLevel + 1;
    const uint8_t hold = h.userByte1;
    DrawSeaStrip(&h);
    EXPECT_EQ(h.userByte1, hold);
    // The level is put back before the stage is torn down.
    GetGameState().level = kTolviskLevel;
}

TEST(TolviskRipples, TheListHoldsThirtyAndTheHeightSumsTheRingsHoldingThePoint) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    // The task has no routine, as the ripple functions are called on it directly. It needs the
    // third work block because the ripple count is kept there, while the entries themselves lie in
    // the shared TolviskWork.
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 6, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(GetRippleHeightAt(t, 0.0f, 0.0f), -1.5f) << "no ripple: the sea at rest";
    // Radius 1 and width 0.5 wavelength: the ring from 218.45 to 436.9 about (100, 200).
    AddRippleEntry(t, 100.0f, 200.0f, 1.0f, 0.5f, 2.0f);
    EXPECT_EQ(t->work3->block[0].words[RippleWordCount].i, 1);
    // Radius and width are passed in wavelengths but stored in world units, so 1 and 0.5 become
    // 436.9 and 218.45.
    EXPECT_FLOAT_EQ(TolviskWork.ripples[0][3], kRippleWavelength);
    EXPECT_FLOAT_EQ(TolviskWork.ripples[0][4], 0.5f * kRippleWavelength);
    EXPECT_FLOAT_EQ(TolviskWork.ripples[0][5], 200.0f);
    EXPECT_FLOAT_EQ(GetRippleHeightAt(t, 100.0f, 200.0f), -1.5f) << "inside the ring's hole";
    EXPECT_FLOAT_EQ(GetRippleHeightAt(t, 100.0f, 200.0f + 500.0f), -1.5f) << "outside the ring";
    // A quarter wavelength inside the rim: 2 x amplitude x sin(-quarter turn) = -4.
    EXPECT_NEAR(GetRippleHeightAt(t, 100.0f + 0.75f * kRippleWavelength, 200.0f), -5.5f, 1e-3f);
    // With the first ripple these 29 fill the list to its limit of 30.
    for (int i = 1; i < 30; ++i)
        AddRippleEntry(t, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(t->work3->block[0].words[RippleWordCount].i, 30);
    AddRippleEntry(t, 5.0f, 5.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(t->work3->block[0].words[RippleWordCount].i, 30) << "the 31st is ignored";
    FreeTask(t);

    // Without a ripple task the sea entry points do nothing.
    Task* saved = TolviskWork.rippleTask;
    TolviskWork.rippleTask = nullptr;
    EXPECT_EQ(AddSeaRipple(0.0f, 0.0f, 0.0f, 1.0f, 1.0f), 0);
    // With no task the height is 0, not the resting sea level of -1.5 that GetRippleHeightAt gives
    // for an empty list.
    EXPECT_FLOAT_EQ(GetSeaRippleHeight(0.0f, 0.0f), 0.0f);
    // The stage's own ripple task is put back so that the rest of its run finds it again.
    TolviskWork.rippleTask = saved;
}

} // namespace
