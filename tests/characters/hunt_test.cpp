// Brudo's piece hunt: the target draw, the piece objects' entry points, the radar's beeps and the clear.
#include "Advertise/results.h"
#include "characters/brudo.h"
#include "characters/hunt.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

// Calls the hunt's functions directly and steps its tasks through their exec pointers, without
// running the task pool. The fixture puts character 3 on level 5 act 2 and creates his task, and
// each test starts the hunt with HuntStageSetup. Pieces are then registered with HuntPieceSetPos
// and marked found with HuntPieceCollect, while the radar task watches the same targets. The
// targets, found count and active flag are globals that outlive a test, so HuntActive is cleared
// on both sides of it.
class Hunt : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        GetGameState().character = 3;
        GetGameState().level = 5;
        GetGameState().act = 2;
        HuntActive = 0;
        host::srand(7);
        Task* brudo = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, BrudoMain);
        BrudoMain(brudo);
        work_ = brudo->work;
        ASSERT_NE(PlayerWorks[0], nullptr);
        work_->position = {0.0f, 0.0f, 0.0f};
    }
    void TearDown() override { HuntActive = 0; }

    // The radar task as Brudo's task starts it.
    Task* Radar() {
        Task* t = CreateTask(kTaskFlagTaskWork, 6, HuntDisplayInit);
        // The first call is the init step, which swaps exec to HuntRadarExec; every later call
        // through exec is one radar frame.
        t->exec(t);
        return t;
    }
    // One pulse byte is packed per target, slot 0 lowest: a value of 0x4200 gives 0x42 for slot 1
    // and 0 for the others.
    static uint8_t PulseOf(const Task* radar, int slot) {
        return static_cast<uint8_t>(radar->work->value >> (8 * slot));
    }

    TaskWork* work_ = nullptr;
};

TEST_F(Hunt, TheDemoOfLevelFiveActTwoHuntsFixedTargets) {
    GetGameState().demoPlaying = 1;
    ASSERT_EQ(HuntStageSetup(), 1);
    EXPECT_EQ(HuntTargets[0].id, 0x13u);
    EXPECT_EQ(HuntTargets[1].id, 0x24u);
    EXPECT_EQ(HuntTargets[2].id, 0x40u);
    EXPECT_EQ(HuntActive, 1);
    EXPECT_EQ(HuntFoundCount, 0);
}

TEST_F(Hunt, WithoutTheDiggingFlagNoPieceIsBuried) {
    bool buried = false;
    for (int i = 0; i < 50; ++i) {
        ClearEventFlag(281);
        ASSERT_EQ(HuntStageSetup(), 1);
        // The high digit of an id is its group and the low digit its number there: 0x24 is group
        // 2, number 4. Group 2 holds the buried pieces.
        EXPECT_EQ(HuntTargets[0].id >> 4, 1u);
        EXPECT_EQ(HuntTargets[1].id >> 4, 3u);
        EXPECT_EQ(HuntTargets[2].id >> 4, 4u);
        EXPECT_LT(HuntTargets[1].id & 15, 6u);
        SetEventFlag(281);
        ASSERT_EQ(HuntStageSetup(), 1);
        buried = buried || (HuntTargets[1].id >> 4) == 2;
    }
    EXPECT_TRUE(buried) << "with the flag some draws bury the second piece";
    // Other characters and stages have no hunt.
    GetGameState().character = 0;
    EXPECT_EQ(HuntStageSetup(), 0);
    EXPECT_EQ(HuntActive, 0);
    GetGameState().character = 3;
    GetGameState().level = 1;
    EXPECT_EQ(HuntStageSetup(), 0);
}

TEST_F(Hunt, TheEntryPointsAnswerOnlyForLiveTargets) {
    GetGameState().demoPlaying = 1;
    ASSERT_EQ(HuntStageSetup(), 1);
    const VECTOR at{10.0f, 0.0f, 0.0f};
    EXPECT_EQ(HuntPieceSetPos(0x13, &at), 1);
    EXPECT_EQ(HuntPieceSetPos(0x14, &at), 0) << "not a target";
    EXPECT_EQ(HuntPieceSetPos(0x113, &at), 1) << "only the low byte counts";
    EXPECT_EQ(HuntPieceSetAltPos(0x13, &at), 1);
    EXPECT_EQ(HuntPieceSetAltPos(0x13, &at), 0) << "only the first restart place counts";
    EXPECT_EQ(HuntPieceCollect(0x13, &at), 1);
    EXPECT_EQ(HuntPieceCollect(0x13, &at), 0);
    EXPECT_EQ(HuntPieceSetPos(0x13, &at), 0) << "a found piece is refused";
    EXPECT_EQ(HuntFoundCount, 1);
    GetGameState().character = 0;
    // 0x24 is a live, unfound target, so only the character can cause this refusal.
    EXPECT_EQ(HuntPieceSetPos(0x24, &at), 0);
    VECTOR nearest{};
    float d = 0.0f;
    GetGameState().character = 3;
    // 0x13 is already found, 0x24 was refused above and 0x40 has no place yet, which leaves no
    // candidate.
    EXPECT_EQ(GetNearestHuntPiece(&at, &nearest, &d), 0) << "none registered and unfound";
    const VECTOR far{0.0f, 0.0f, 100.0f};
    ASSERT_EQ(HuntPieceSetPos(0x40, &far), 1);
    EXPECT_EQ(GetNearestHuntPiece(&at, &nearest, &d), 1);
    EXPECT_FLOAT_EQ(nearest.z, 100.0f);
}

TEST_F(Hunt, TheThirdFindSoundsAfterTwelveFramesAndShowsNoTime) {
    GetGameState().demoPlaying = 1;
    ASSERT_EQ(HuntStageSetup(), 1);
    const VECTOR at{10.0f, 0.0f, 0.0f};
    for (uint32_t id : {0x13u, 0x24u, 0x40u}) {
        // The restart point is where the piece registered, not where the pickup was reported.
        ASSERT_EQ(HuntPieceSetPos(static_cast<int32_t>(id), &at), 1);
        const VECTOR elsewhere{-50.0f, 0.0f, 0.0f};
        ASSERT_EQ(HuntPieceCollect(static_cast<int32_t>(id), &elsewhere), 1);
        const Task* sound = nullptr;
        // Nothing here runs the sound tasks of earlier finds, so the first match has to be the
        // newest for the id check to hold (1268, 1269, then 1270).
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == DelayedSoundExec && sound == nullptr) sound = t;
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->work->user1.i, 1267 + HuntFoundCount);
        EXPECT_EQ(sound->work->userWord, HuntFoundCount == 3 ? 12 : 60);
    }
    EXPECT_EQ(CountTasksWithExec(HuntTimeDisplayExec), 2);
    EXPECT_FLOAT_EQ(HuntLastPiecePos.x, 10.0f);
}

// The table fits 0.09 frames per unit up to 200, at least 9 and cut to a whole number (199 gives
// 17.91, so 17), then 0.21 per unit beyond (300 gives 18 + 21 = 39).
TEST_F(Hunt, TheBeepComesFasterAsTheNearestPieceNears) {
    struct Case {
        float distance;
        int interval;
    };
    // 9 frames at the piece, 18 at 200 away from both formulas, 60 at 400.
    const Case cases[] = {{0.0f, 9}, {100.0f, 9}, {199.0f, 17}, {200.0f, 18}, {300.0f, 39}, {400.0f, 60}};
    for (const Case& c : cases) {
        SetUp();
        GetGameState().demoPlaying = 1;
        ASSERT_EQ(HuntStageSetup(), 1);
        const VECTOR at{c.distance, 0.0f, 0.0f};
        ASSERT_EQ(HuntPieceSetPos(0x24, &at), 1);
        Task* radar = Radar();
        ASSERT_EQ(radar->exec, HuntRadarExec);
        int frame = 0;
        // The longest wait expected is 61 calls, so the cap of 100 makes a silent radar fail
        // instead of looping forever.
        while (PulseOf(radar, 1) == 0 && frame < 100) {
            radar->exec(radar);
            ++frame;
        }
        EXPECT_EQ(frame, c.interval + 1) << c.distance;
        // The pulse starts at 76 less the interval and already fades once in the call that beeps:
        // interval 9 gives 67 - (4 + 1) = 62.
        EXPECT_EQ(PulseOf(radar, 1), (76 - c.interval) - ((76 - c.interval) / 16 + 1)) << c.distance;
    }
}

TEST_F(Hunt, SixtyOneFramesAfterTheThirdFindHeStandsWhereTheLastPieceLay) {
    GetGameState().demoPlaying = 1;
    ASSERT_EQ(HuntStageSetup(), 1);
    Task* radar = Radar();
    // All three pieces share this place, so the check does not depend on their order, and it
    // differs from the player's start at the origin.
    const VECTOR at{25.0f, 0.0f, 5.0f};
    for (int32_t id : {0x13, 0x24, 0x40}) {
        ASSERT_EQ(HuntPieceSetPos(id, &at), 1);
        ASSERT_EQ(HuntPieceCollect(id, &at), 1);
    }
    BrudoInPlay = 1;
    radar->exec(radar);
    ASSERT_EQ(radar->exec, HuntClearExec);
    EXPECT_EQ(work_->userWord, 0x7FF0);
    for (int i = 0; i < 60; ++i)
        radar->exec(radar);
    EXPECT_EQ(HuntActive, 1);
    radar->exec(radar);
    EXPECT_EQ(HuntActive, 0);
    EXPECT_FLOAT_EQ(work_->position.x, 25.0f);
    EXPECT_FLOAT_EQ(work_->position.z, 5.0f);
    // The clear starts the results, which end the stage.
    EXPECT_GE(GetResultScreenState(), 0);
}

} // namespace
