// The flying fortress's tables and story rows driven through the game's own calls: the entrance hook of
// levels 29 and 32 (with the fallback for an entrance past its act's table), the per-character story
// flags, the fortress's rows in the step tables, the mole-game step's last scene and the delayed music.
#include "event/event.h"
#include "fields/fieldentry.h"
#include "fields/fortress/fkbackdrop.h"
#include "fields/fortress/fkfield.h"
#include "fields/fortress/fkscenes.h"
#include "fields/jungle/jdfield.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "music.h"
#include "objects/storymodules.h"
#include "objects/storysequence.h"
#include "player/playertables.h"
#include "task.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

TEST(FortressField, EntranceHookPlacesByLevelActAndEntranceAndFallsBackToEntranceZero) {
    struct Case {
        int32_t level, act, entrance;
        float x, y, z;
        int32_t angleY;
    };
    const Case cases[] = {
        {29, 2, 3, -53.0f, 1640.0f, 3010.0f, 0x8000},
        {29, 3, 0, 12.0f, 98.0f, -20.0f, 0x8000},
        {29, 3, 1, -67.0f, 98.0f, 0.0f, 0x8000},
        {29, 0, 5, 356.0f, 570.0f, -440.0f, 0xC000},
        {29, 6, 5, 0.0f, 0.0f, 0.0f, 0},     // past act 6's one record: entrance 0
        {29, 4, 9, -39.0f, 0.0f, -50.0f, 0}, // past act 4's two
        {32, 1, 8, -37.0f, 38.0f, -312.0f, 0x4000},
        {32, 5, 1, 0.0f, 5.0f, 22.0f, 0x4000},
        {32, 4, 1, 75.0f, 56.0f, 0.0f, 0x8000},
    };
    for (const Case& c : cases) {
        GetGameState().level = static_cast<int16_t>(c.level);
        GetGameState().act = static_cast<int16_t>(c.act);
        SetEntrance(c.entrance);
        TaskWork work{};
        work.angle = {7, 7, 7};
        RunFieldEntrance(c.level, &work);
        EXPECT_FLOAT_EQ(work.position.x, c.x) << c.level << "/" << c.act << " entrance " << c.entrance;
        EXPECT_FLOAT_EQ(work.position.y, c.y);
        EXPECT_FLOAT_EQ(work.position.z, c.z);
        EXPECT_EQ(work.angle.y & 0xFFFF, c.angleY);
        EXPECT_EQ(work.angle.x, 0);
        EXPECT_EQ(work.angle.z, 0);
    }
    SetEntrance(0);
    GetGameState().level = GetGameState().act = 0;
}

TEST(FortressField, StoryFlagsByCharacter) {
    struct Case {
        FKStoryFlag flag;
        int32_t character, number;
    };
    const Case cases[] = {
        {FKStoryFlag::kMonorailOpen, 0, 143},  {FKStoryFlag::kMonorailOpen, 7, 455},
        {FKStoryFlag::kEggLiftOpen, 6, 391},   {FKStoryFlag::kTransformedDeck, 3, 268},
        {FKStoryFlag::kTransformedDeck, 8, 0}, {FKStoryFlag::kTransformedDeck, 1, -1},
        {FKStoryFlag::kBiplaneGone, 3, 270},   {FKStoryFlag::kFortressDown, 5, 333},
        {FKStoryFlag::kFortressDown, 8, 240},  {FKStoryFlag::kBoatOpen, 2, 221},
        {FKStoryFlag::kRaftOpen, 7, 468},      {FKStoryFlag::kRaftOpen, 4, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FKStoryFlagNumber(c.flag, c.character), c.number) << c.character;
}

class FortressScenes : public ::testing::Test {
  protected:
    void SetUp() override {
        GetStoryProgress() = StoryProgress{};
        EV_ResetSeen();
        SetStoryMode();
    }
    void TearDown() override {
        GetStoryProgress() = StoryProgress{};
        EV_ResetSeen();
        GetGameState().level = GetGameState().act = 0;
        GetGameState().nextLevel = GetGameState().nextAct = 0;
    }
    StoryRecord& Begin(int32_t character, int16_t step, int16_t scene, int16_t level, int16_t act) {
        StartStory(character);
        StoryRecord& r = *GetStoryProgress().current;
        r.step = step;
        r.scene = scene;
        r.pendingDestination = -1;
        GetGameState().level = level;
        GetGameState().act = act;
        return r;
    }
};

TEST_F(FortressScenes, TheStepTablesNameTheFortresssRows) {
    struct Case {
        int32_t character, step;
        const StoryScenario* row;
        uint8_t level, act;
    };
    // Each fortress row sits between the steps whose last scenes lead into it and out of it: the
    // jungle's, the city's and the past field's steps hold the numbers around them.
    const Case cases[] = {
        // Torvo: the deck after his stage-5 step, then the hall, whose row ends in the jungle's 33/2.
        {0, 10, &FKSceneTorvoOutside, 29, 0},
        {0, 11, &FKSceneTorvoHall, 32, 1},
        // Kipo: past field 6, the jungle's step 7 (off to stage 5), the deck, the hall, then the city.
        {2, 8, &FKSceneKipoOutside, 29, 0},
        {2, 9, &FKSceneKipoHall, 32, 1},
        // Brudo: the jungle's step 6 sends him to 29/0; the past field's fire step 8 ends in 29/5.
        {3, 7, &FKSceneBrudoOutside, 29, 0},
        {3, 9, &FKSceneBrudoRooms, 29, 5},
        // Lirra: the city step that ends in 32/3, the past field (ends in 29/5), then the rooms.
        {5, 2, &FKSceneLirraMoles, 32, 3},
        {5, 4, &FKSceneLirraRooms, 29, 5},
        {5, 8, &FKSceneLirraOutside, 29, 0},
        // Q408: the jungle's birth step ends in 32/1; the past field's step 3 ends there again.
        {6, 1, &FKSceneQ408Mission, 32, 1},
        {6, 4, &FKSceneQ408Return, 32, 1},
        {6, 8, &FKSceneQ408Outside, 29, 0},
        // Dunmo: the two hall steps around the past field's step 5.
        {7, 4, &FKSceneDunmoHall, 32, 1},
        {7, 6, &FKSceneDunmoEscape, 32, 1},
    };
    for (const Case& c : cases) {
        const StoryRow& row = GetStoryStepTable(c.character)[c.step];
        EXPECT_EQ(row.scenario, c.row) << c.character << " " << c.step;
        EXPECT_EQ(row.level, c.level);
        EXPECT_EQ(row.act, c.act);
    }
}

TEST_F(FortressScenes, TheMoleStepEndsOnlyWhenLeavingTheHallForLevelTwelve) {
    struct Case {
        int16_t act;
        int16_t nextLevel, nextAct;
        bool ends;
    };
    for (const Case& c : {Case{1, 12, 0, true}, Case{1, 12, 1, false}, Case{2, 12, 0, false}}) {
        StoryRecord& r = Begin(5, 6, 6, 32, c.act);
        GetGameState().nextLevel = c.nextLevel;
        GetGameState().nextAct = c.nextAct;
        FKSceneLirraMoles.scene(r.scene);
        EXPECT_EQ(r.step, c.ends ? 7 : 6)
            << "32/" << c.act << " leaving for " << c.nextLevel << "/" << c.nextAct;
    }
}

TEST_F(FortressScenes, DunmosFourthSceneGoesToLevelEighteenOnlyWithoutItsFlag) {
    for (const bool cleared : {false, true}) {
        StoryRecord& r = Begin(7, 5, 4, 29, 0);
        GetGameState().nextLevel = GetGameState().nextAct = 0;
        SetCharacterRaw(7);
        if (cleared) GetStoryProgress().clearCounts[7][18] = 1;
        FKSceneDunmoEscape.scene(r.scene);
        EXPECT_EQ(r.scene, 5) << "advances either way";
        EXPECT_EQ(GetNextLevelAct(), cleared ? 0 : 18 << 8) << cleared;
    }
}

TEST_F(FortressScenes, TheBoosterReturnPutsPlayerOneBackOnTheSecondFrame) {
    GameHeapInit();
    TaskPoolInit();
    TaskWork player{};
    TaskWork* saved = PlayerTaskWorks[0];
    PlayerTaskWorks[0] = &player;
    SetEventFlag(393);
    FKSceneQ408Return.setup();
    TaskExecAll();
    EXPECT_FLOAT_EQ(player.position.x, 0.0f) << "nothing on the first frame";
    TaskExecAll();
    EXPECT_FLOAT_EQ(player.position.x, -73.0f);
    EXPECT_FLOAT_EQ(player.position.z, -36.8f);
    EXPECT_EQ(CountTasksWithExec(FKBoosterReturnExec), 0);
    SetEventFlag(391);
    FKSceneQ408Return.setup();
    EXPECT_EQ(CountTasksWithExec(FKBoosterReturnExec), 0) << "once flag 391 is set it no longer does";
    PlayerTaskWorks[0] = saved;
    TaskPoolInit();
}

TEST(FortressField, TheDelayedMusicWaitsForAPendingStoryEvent) {
    GameHeapInit();
    TaskPoolInit();
    EV_SetCurrentEvent(-1);
    SwitchBGM(1);
    Task* task = CreateTask(kTaskFlagTaskWork, 0, FieldMusicDelayExec);
    task->work->user0.i = 31;
    task->work->userWord = 10;
    GetStoryProgress().pendingEvent = 3;
    for (int frame = 0; frame < 20; ++frame)
        TaskExecAll();
    EXPECT_EQ(GetRequestedBGM(), 1) << "held while the event start is pending";
    GetStoryProgress().pendingEvent = -1; // none pending
    for (int frame = 1; frame <= 10; ++frame)
        TaskExecAll();
    EXPECT_EQ(GetRequestedBGM(), 1);
    TaskExecAll();
    EXPECT_EQ(GetRequestedBGM(), 31) << "the 11th counting frame";
    EXPECT_EQ(CountTasksWithExec(FieldMusicDelayExec), 0);
    TaskPoolInit();
}

TEST(FortressField, AFullSegmentPoolDropsSegmentsButTheStrikesGoOn) {
    GameHeapInit();
    TaskPoolInit();
    host::srand(7);
    Task* storm = CreateTask(kTaskFlagTaskWork, 3, FKLightningExec);
    TaskExecAll();                                     // the first run takes the buffer
    const int32_t before = FKLightningSegments(storm); // the first frame may have struck already
    FKLightningStrike(storm);
    EXPECT_GE(FKLightningSegments(storm), std::min(before + 10, 50)) << "the main bolt's ten steps at least";
    const int32_t flashes = FKLightningFlashes(storm);
    for (int i = 0; i < 6; ++i)
        FKLightningStrike(storm);
    EXPECT_EQ(FKLightningSegments(storm), 50) << "the pool is full";
    EXPECT_GT(FKLightningFlashes(storm), flashes) << "the later strikes' flashes still come";
    for (int frame = 0; frame < 15; ++frame)
        TaskExecAll();
    EXPECT_EQ(FKLightningSegments(storm), 0) << "after 14 frames the segments go back to the pool";
    TaskPoolInit();
}

} // namespace
