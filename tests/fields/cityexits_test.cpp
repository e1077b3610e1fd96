// The scene-change volume's exec as the SET manager runs it (what it stores, when it changes the level,
// that it waits out a playing cutscene) and the land-object destructors.
#include "../event/scriptrun.h"
#include "collision/dynamicland.h"
#include "fields/city/cityexits.h"
#include "fields/landdestructors.h"
#include "gamestate.h"
#include "leveltables.h"
#include "objects/placedobject.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

constexpr VECTOR kBase{100.0f, 10.0f, 200.0f};

// Player 0 standing at the point, as the history the volume reads.
void PlacePlayer(const VECTOR& at) {
    Task* player = PlayerTasks[0];
    if (player == nullptr) {
        player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
        PlayerTasks[0] = player;
        PlayerTaskWorks[0] = player->work;
        PlayerMotionWorks[0] = player->motionWork;
    }
    player->work->position = at;
    PlayerPosHistory[PlayerHistoryIndex[0]][0] = at;
}

// A volume of half extents 30, 20, 30 at the base point, as the loader leaves it.
Task* MakeVolume(int32_t code) {
    Task* t = CreateTask(kTaskFlagTaskWork, 2, SceneChangeLoad);
    t->work->position = kBase;
    t->work->angle.z = code;
    t->work->scale = {5.0f, 3.0f, 5.0f};
    return t;
}

constexpr int32_t Code(int32_t level, int32_t act, int32_t entrance) {
    return level << 8 | entrance << 4 | act;
}

void ResetGame() {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    GetGameState() = GameStateWords{};
    SetLevelAct(26, 0);
}

TEST(SceneChangeVolume, StoresTheEntranceAndChangesLevelByTheCode) {
    struct Row {
        int32_t code, character;
        bool levelChange;
        int32_t level, act;
    };
    const Row rows[] = {
        {Code(0, 2, 5), 0, false, 0, 0},  // level 0: only the entrance
        {Code(4, 1, 5), 3, true, 4, 2},   // level 4 as character 3: act 2 whatever the placement says
        {Code(35, 3, 5), 5, true, 35, 0}, // level 35: act 0
        {Code(26, 3, 5), 0, true, 26, 3}, // any other level: the placement's act
        {Code(43, 1, 5), 0, false, 0, 0}, // past the last level: ignored (and logged)
        {Code(255, 1, 5), 0, false, 0, 0},
    };
    for (const Row& r : rows) {
        ResetGame();
        SetCurrentCharacter(r.character);
        PlacePlayer(kBase);
        MakeVolume(r.code);
        TaskExecAll(); // the loader runs the first exec at once
        EXPECT_EQ(GetGameState().entrance, 5) << "code " << r.code;
        EXPECT_EQ(GetGameState().exitRequest == kStageEndChangeLevel, r.levelChange) << "code " << r.code;
        if (r.levelChange) {
            EXPECT_EQ(GetNextLevelAct(), r.level << 8 | r.act) << "code " << r.code;
        }
        TaskExecAll(); // deleted: the volume fires once per act
        EXPECT_EQ(CountTasksWithExec(SceneChangeExec), 0) << "code " << r.code;
    }
}

TEST(SceneChangeVolume, OutsideItNothingHappens) {
    ResetGame();
    PlacePlayer({kBase.x + 30.0f, kBase.y, kBase.z}); // on the edge: outside
    MakeVolume(Code(26, 3, 5));
    for (int i = 0; i < 3; ++i)
        TaskExecAll();
    EXPECT_EQ(GetGameState().entrance, 0);
    EXPECT_EQ(GetGameState().exitRequest, 0);
    EXPECT_EQ(CountTasksWithExec(SceneChangeExec), 1);
}

class SceneChangeDuringCutscene : public scriptrun::Script {};

TEST_F(SceneChangeDuringCutscene, WaitsUntilTheCutsceneHasEnded) {
    ClearPlayerTables();
    SetLevelAct(26, 0);
    PlacePlayer(kBase);
    Play([] { EV_Wait(20); });
    scriptrun::Step(); // the script's first turn makes its thread the playing one
    ASSERT_EQ(EV_IsPlaying(), 1);
    MakeVolume(Code(26, 3, 5));
    for (int i = 0; i < 10; ++i)
        scriptrun::Step();
    EXPECT_EQ(EV_IsPlaying(), 1);
    EXPECT_EQ(GetGameState().entrance, 0) << "the player inside, but a cutscene plays";
    EXPECT_EQ(GetGameState().exitRequest, 0);
    StepUntilDone();
    for (int i = 0; i < 40 && GetGameState().exitRequest == 0; ++i)
        scriptrun::Step();
    EXPECT_EQ(EV_IsPlaying(), 0);
    EXPECT_EQ(GetGameState().entrance, 5);
    EXPECT_EQ(GetGameState().exitRequest, kStageEndChangeLevel);
    ClearPlayerTables();
}

// A piece of land for an object, entered in the dynamic land list as the solid objects enter theirs.
OBJECT g_piece{};

TEST(LandDestructors, ReleaseTheObjectsPiecesAndLeaveAPiecelessObjectAlone) {
    GameHeapInit();
    TaskPoolInit();
    ClearDynamicLandPool();
    ClearDynamicLandList();
    g_piece.scl = {1.0f, 1.0f, 1.0f};
    Task* one = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    Task* pair = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    Task* none = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    OBJECT* a = CreateLandObjectNode(&g_piece);
    OBJECT* b = CreateLandObjectNode(&g_piece);
    OBJECT* c = CreateLandObjectNode(&g_piece);
    ASSERT_NE(c, nullptr);
    AddLandObject(one, a, 0, 1.0f);
    AddLandObject(pair, b, 0, 1.0f);
    AddLandObject(pair, c, 0, 1.0f);
    one->work->user0.p = a;
    pair->work->user0.p = b;
    pair->work->user1.p = c;
    // The rest of the pool taken: a record comes back only when a destructor returns one.
    while (AllocDynamicLand() != nullptr) {
    }
    ASSERT_EQ(GetDynamicLandCount(), 3);

    FreeObjectLand(none); // its piece could not be taken
    EXPECT_EQ(GetDynamicLandCount(), 3);
    EXPECT_EQ(AllocDynamicLand(), nullptr);

    FreeObjectLand(one);
    EXPECT_EQ(GetDynamicLandCount(), 2);
    EXPECT_EQ(one->work->user0.p, nullptr);
    EXPECT_EQ(AllocDynamicLand(), a) << "back in the pool";

    FreeObjectLandPair(pair);
    EXPECT_EQ(GetDynamicLandCount(), 0);
    EXPECT_NE(AllocDynamicLand(), nullptr);
    EXPECT_NE(AllocDynamicLand(), nullptr);
    EXPECT_EQ(AllocDynamicLand(), nullptr);

    FreeObjectLandNoCheck(none);
    EXPECT_EQ(GetDynamicLandCount(), 0);
    ClearDynamicLandPool();
    ClearDynamicLandList();
    TaskPoolInit();
}

} // namespace
