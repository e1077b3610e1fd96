// The fortress outside's ways out played headless through the stage harness: the scene-change volume's
// conditions and destinations, and the boat and the raft, which serve only once the fortress is down
// and only characters with their flags.
#include "fields/fortress/fkexits.h"
#include "fields/fortress/fkfield.h"
#include "gamestate.h"
#include "leveltables.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// A volume around player 1 with the rotation's code and destination.
Task* VolumeAtPlayer(int32_t code, int32_t destination) {
    Task* t = CreateTask(kTaskFlagTaskWork, 2, FKSceneChangeExec);
    t->work->position = PlayerTaskWorks[0]->position;
    t->work->angle = {destination, 0, code};
    t->work->scale = {30.0f, 20.0f, 0.0f};
    return t;
}

TEST(FortressExitsPlay, TheSceneChangeTakesItsConditionAndDestinationFromThePlacement) {
    struct Case {
        int32_t character, code, destination;
        bool fires;
        int32_t next; // level << 8 | act asked for (0 none)
        int32_t entrance;
    };
    const Case cases[] = {
        {0, 0x13, 4, false, 0, 0},          // only with the transformed deck: act 0 is the first shape
        {0, 0x23, 4, true, 29 << 8 | 4, 3}, // only with the first shape
        {0, 0x01, 256, true, 6 << 8 | 0, 1}, {3, 0x02, 256, true, 6 << 8 | 2, 2},
        {5, 0x00, 256, true, 0, 0},         // spent without moving the player
        {0, 0x00, 77, true, 0 << 8 | 0, 0}, // any other destination: level 0
    };
    for (const Case& c : cases) {
        SetEntrance(0);
        Stage stage(StageSetup{.level = 29, .act = 0, .character = c.character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(200);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        GetGameState().nextLevel = GetGameState().nextAct = 0;
        SetEntrance(9);
        Task* volume = VolumeAtPlayer(c.code, c.destination);
        stage.StepLogicFrames(2);
        EXPECT_EQ(volume->work->mode, c.fires ? 1 : 0)
            << c.character << " " << c.code << " " << c.destination;
        if (c.fires) {
            EXPECT_EQ(GetNextLevelAct(), c.next);
            EXPECT_EQ(GetEntrance(0), c.entrance);
        } else {
            EXPECT_EQ(GetEntrance(0), 9);
        }
        SetEntrance(0);
    }
}

TEST(FortressExitsPlay, TheBoatServesOnlyWhenDownAndWithItsFlag) {
    struct Case {
        bool down, boatFlag;
        uint8_t mode;
    };
    for (const Case& c : {Case{false, true, FKBoatInService}, Case{true, false, FKBoatAbsent},
                          Case{true, true, FKBoatInService}}) {
        SetEntrance(0);
        Stage stage(StageSetup{.level = 29, .act = 0, .character = 0});
        ASSERT_TRUE(stage.Ready());
        if (c.down) SetEventFlag(147);
        if (c.boatFlag) SetEventFlag(162);
        stage.Step(200);
        Task* boat = CreateTask(kTaskFlagTaskWork, 3, FKBoatLoader);
        boat->work->position = PlayerTaskWorks[0]->position;
        stage.StepLogicFrames(1);
        EXPECT_EQ(boat->work->mode, c.mode) << c.down << c.boatFlag;
        EXPECT_EQ(boat->display != nullptr, c.boatFlag);
        stage.StepLogicFrames(20);
        // Aboard for 16 frames only where it serves and the fortress is down.
        EXPECT_EQ(GetNextLevelAct() == (26 << 8 | 3), c.down && c.boatFlag) << c.down << c.boatFlag;
    }
}

} // namespace
