// Level 12's control and its act-2 hold: the draw rows per act and detail level, character 7's act-0
// progress kept through a restart, the drain, the start platform's hold on the controls, the start
// platform and the hold's strip drawn in play, the cargo line's shuttle and the cargo pieces it carries,
// and the turning gears.
#include "stages/cobbrith.h"

#include "collision/dynamicland.h"
#include "content/cobbrith.h"
#include "event/event.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/levelfog.h"
#include "music.h"
#include "objects/switches.h"
#include "pad.h"
#include "player/playertables.h"
#include "render/drawbackend.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "stageload.h"
#include "stages/cobbrithcargo.h"
#include "stages/cobbrithgears.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kCobbrithWait = 220; // the title card and the fade

// Counts the draws of one model.
class ModelCounter final : public DrawBackEnd {
  public:
    explicit ModelCounter(const MODEL* model) : model_(model) {}
    void Submit(const DrawCall& c) override { count_ += c.op == DrawOp::Model && c.object == model_ ? 1 : 0; }
    int32_t Take() { return std::exchange(count_, 0); }

  private:
    const MODEL* model_;
    int32_t count_ = 0;
};

Task* FindTask(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

bool Humming(const Task* gear) {
    for (int n = 0; n < kSoundQueueSize; ++n)
        if (GetSoundRequest(n).id == kGearHum && GetSoundRequest(n).owner == gear) return true;
    return false;
}

TEST(CobbrithControl, TheDrawRowsFollowActAndClipLevel) {
    struct Case {
        int16_t act;
        int32_t clip;
        float fogFar, clipFar, backgroundFar;
        uint32_t colour, fogOn;
    };
    const Case kCases[] = {
        {0, 0, 2700.0f, -1500.0f, -4000.0f, 0xFF32837Fu, 1},
        {0, 2, 2700.0f, -1100.0f, -4000.0f, 0xFF32837Fu, 1},
        {1, 1, 1700.0f, -1500.0f, -4000.0f, 0xFF2020FFu, 0},
        {2, 0, 1700.0f, -1350.0f, -3300.0f, 0xFF2020FFu, 0},
        {2, 1, 1700.0f, -1250.0f, -3300.0f, 0xFF2020FFu, 0},
    };
    const int32_t savedClip = ClipLevel;
    const int16_t savedAct = GetGameState().act;
    for (const Case& c : kCases) {
        GetGameState().act = c.act;
        ClipLevel = c.clip;
        CobbrithLoadDrawSettings();
        EXPECT_FLOAT_EQ(LevelFog.farZ, c.fogFar) << c.act << " " << c.clip;
        EXPECT_EQ(LevelFog.colour, c.colour) << c.act;
        EXPECT_EQ(LevelFog.enabled, c.fogOn) << c.act;
        EXPECT_FLOAT_EQ(StageViewSettings.clipFar, c.clipFar) << c.act << " " << c.clip;
        EXPECT_FLOAT_EQ(StageViewSettings.skyClipFar, c.backgroundFar) << c.act;
    }
    // Act 3 has no rows: the previous act's stay.
    GetGameState().act = 3;
    CobbrithLoadDrawSettings();
    EXPECT_FLOAT_EQ(StageViewSettings.clipFar, -1250.0f);
    ClipLevel = savedClip;
    GetGameState().act = savedAct;
}

// Act 3 entered first, with no view set yet (as at boot): it takes act 1's rows, not a clip of no depth
// that draws nothing.
TEST(CobbrithStage, ActThreeEnteredFirstTakesActOnesView) {
    StageViewSettings = {};
    LevelFog = {};
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(10);
    const int16_t savedAct = GetGameState().act;
    const StageViewRecord entered = StageViewSettings;
    const LevelFogRecord fog = LevelFog;
    GetGameState().act = 1;
    CobbrithLoadDrawSettings();
    GetGameState().act = savedAct;
    EXPECT_LT(entered.clipFar, entered.clipNear - 1.0f);
    EXPECT_FLOAT_EQ(entered.clipFar, StageViewSettings.clipFar);
    EXPECT_FLOAT_EQ(entered.skyClipFar, StageViewSettings.skyClipFar);
    EXPECT_FLOAT_EQ(fog.farZ, LevelFog.farZ);
    EXPECT_EQ(fog.enabled, LevelFog.enabled);
}

TEST(CobbrithControl, TheBoxSlotsReadZeroOutsideTheirRange) {
    ClearBoxSlots();
    CobbrithState.boxSlots[3] = 1;
    EXPECT_EQ(IsBoxSlotFilled(3), 1);
    EXPECT_EQ(IsBoxSlotFilled(4), 0);
    EXPECT_EQ(IsBoxSlotFilled(8), 0);
    EXPECT_EQ(IsBoxSlotFilled(-1), 0);
    ClearBoxSlots();
    EXPECT_EQ(IsBoxSlotFilled(3), 0);
}

constexpr int32_t kEventLimit = 3000;

TEST(CobbrithStage, CharacterSevenKeepsSwitchZeroThroughARestartWithoutTheEvent) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 0, .character = 7});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithWait);
    Task* master = GetGameState().levelTask;
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->exec, CobbrithLevelTask);
    EXPECT_EQ(GetRequestedBGM(), kCobbrithMusicTank);
    EXPECT_EQ(master->work->mode, kCobbrithMasterWaitSwitch);
    // Switch 20 starts the act's event; once it is over, switch 0 and the drain are remembered.
    SetSwitchState(20, 1);
    bool played = false;
    for (int32_t frame = 0; frame < kEventLimit && (!played || EV_IsActive() != 0); ++frame) {
        stage.Step(1);
        played = played || EV_IsActive() != 0;
    }
    EXPECT_TRUE(played) << "the switch starts the act's event";
    stage.Step(3);
    EXPECT_EQ(master->work->mode, kCobbrithMasterTrack);
    SetSwitchState(0, 1);
    CobbrithState.drainFlags |= kCobbrithDrainPulled;
    stage.Step(1);
    EXPECT_EQ(CobbrithState.rememberedSwitch0, 1);
    EXPECT_EQ(CobbrithState.rememberedDrain, 1);

    // A restart: every task goes and the stage start makes the master again; the set-up resets the
    // switches (and the lower drain turns switch 0 off), yet switch 0 comes back and no event plays.
    TaskKillLevels();
    master = CreateLevelTask();
    ASSERT_NE(master, nullptr);
    stage.Step(2);
    EXPECT_EQ(master->work->mode, kCobbrithMasterTrack) << "from mode 2 straight to mode 4";
    EXPECT_EQ(GetSwitchState(0), 1);
    EXPECT_EQ(GetSwitchState(20), 0);
    EXPECT_NE(CobbrithState.drainFlags & kCobbrithDrainPulled, 0u);

    // Only the load hook clears the two words.
    CobbrithLoadHook();
    EXPECT_EQ(CobbrithState.rememberedSwitch0, 0);
    EXPECT_EQ(CobbrithState.rememberedDrain, 0);
}

TEST(CobbrithStage, TheDrainLowersTheUpperPoolIn484FramesAndRaisesTheWater) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithWait);
    Task* drain = FindTask(TankDrainExec);
    ASSERT_NE(drain, nullptr);
    EXPECT_FLOAT_EQ(CobbrithState.upperPoolLevel, kCobbrithUpperPoolFull);
    // Pulled, but the lower tank is not full yet: nothing drains.
    CobbrithState.drainFlags |= kCobbrithDrainPulled;
    stage.StepLogicFrames(5);
    EXPECT_EQ(drain->work->mode, kTankDrainWaiting);
    CobbrithState.waterState = CobbrithWaterLowerFull;
    const float water = CobbrithState.waterLevel;
    stage.StepLogicFrames(1);
    ASSERT_EQ(drain->work->mode, kTankDrainRunning);
    int frames = 0;
    while (drain->work->mode == kTankDrainRunning && frames < 1000) {
        stage.StepLogicFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 484);
    EXPECT_FLOAT_EQ(CobbrithState.upperPoolLevel, kCobbrithUpperPoolEmpty);
    EXPECT_EQ(CobbrithState.waterState, CobbrithWaterDrained);
    EXPECT_NEAR(CobbrithState.waterLevel - water, 62.06f, 0.01f);
}

TEST(CobbrithStage, TheStartPlatformTakesTheControlsAtOnceAndItsDestructorGivesThemBack) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithWait);
    EXPECT_EQ(GetRequestedBGM(), kCobbrithMusicHold);
    Task* placed = FindTask(CargoStartPlatformExec);
    ASSERT_NE(placed, nullptr);
    FreeTask(placed);
    // A platform under player 0 with the controls on: they go on its first frame.
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    Task* platform = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, CargoStartPlatformInit);
    ASSERT_NE(platform, nullptr);
    platform->work->position = PlayerTaskWorks[0]->position;
    EnableControl();
    stage.StepLogicFrames(2);
    EXPECT_GE(platform->work->mode, kCargoStartPlatformHeld);
    EXPECT_EQ(IsControlEnabled(), 0);
    // Handed back while it holds him (as the stage's start does when its title card goes), they go again.
    EnableControl();
    stage.StepLogicFrames(1);
    EXPECT_EQ(IsControlEnabled(), 0) << "taken again";
    FreeTask(platform);
    EXPECT_NE(IsControlEnabled(), 0) << "the destructor gives the controls back";
}

TEST(CobbrithStage, TheStartPlatformAndTheHoldsStripDrawFromTheirExecs) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithWait);
    ASSERT_NE(FindTask(CargoStartPlatformExec), nullptr);
    // Five segments a frame, the first two under the player.
    ModelCounter segments(GetCobbrithArt().cargoSegment->model);
    DrawBackEnd* previous = SetDrawBackEnd(&segments);
    stage.StepLogicFrames(1);
    EXPECT_EQ(segments.Take(), 5);
    // Player 0 in the hold: the controller makes the strip, whose panels draw about him.
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    PlayerTaskWorks[0]->position = {-48.0f, 10006.0f, -188.0f};
    stage.StepLogicFrames(2);
    ModelCounter panels(GetCobbrithArt().stripPanels[0]->model);
    SetDrawBackEnd(&panels);
    stage.StepLogicFrames(1);
    SetDrawBackEnd(previous);
    EXPECT_GT(panels.Take(), 0);
}

TEST(CobbrithStage, APoolResetInAnyModeLeavesNoCargoTaskAlive) {
    for (uint8_t mode : {kCargoStartArming, kCargoStartArmed, kCargoStartRumble, kCargoStartRide}) {
        Stage stage(StageSetup{.level = kCobbrithLevel, .act = 2, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kCobbrithWait);
        Task* controller = FindTask(CargoStartExec);
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        // Player 0 in the hold: the controller arms and makes the hold's tasks.
        PlayerTaskWorks[0]->position = {-48.0f, 10006.0f, -188.0f};
        stage.StepLogicFrames(2);
        EXPECT_EQ(CobbrithState.cargoActive, 1);
        EXPECT_NE(FindTask(CargoLineExec), nullptr);
        controller->work->mode = mode;
        controller->work->user1.i = 500; // past every count
        TaskKillLevels();
        EXPECT_EQ(CobbrithState.cargoActive, 0) << int(mode);
        // Nothing was made while the tasks were freed.
        for (int level = 0; level <= 6; ++level)
            EXPECT_EQ(FirstTaskOfLevel(level), nullptr) << int(mode) << " level " << level;
    }
}

TEST(CobbrithStage, TheCargoLineShuttlesBetweenItsStopsAndCarriesItsPieces) {
    EXPECT_FLOAT_EQ(CargoLineBrakingDistance(), 125.0f);
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(2);
    CobbrithState.cargoActive = 1;
    Task* line = CreateTask(kTaskFlagTaskWork, 3, CargoLineInit);
    ASSERT_NE(line, nullptr);
    line->exec(line);
    int pieces = 0, containers = 0;
    Task* container = nullptr;
    for (Task* c = line->child; c != nullptr; c = c->next) {
        ++pieces;
        if (c->exec == CargoContainerLineObject) {
            ++containers;
            container = c;
        }
    }
    EXPECT_EQ(pieces, kCargoColumnPieces);
    EXPECT_EQ(containers, 7);
    ASSERT_NE(container, nullptr);

    // Run the line on its own: the stops (the line standing still) and how long each lasts.
    struct Stop {
        float z;
        int frames;
    };
    std::vector<Stop> stops;
    const float containerStart = container->work->position.z;
    const float lineStart = line->work->position.z;
    for (int frame = 0; frame < 3600; ++frame) {
        CargoLineExec(line);
        if (CobbrithState.cargoLineSpeed == 0.0f) {
            if (stops.empty() || stops.back().frames < 0)
                stops.push_back({line->work->position.z, 1});
            else
                ++stops.back().frames;
        } else if (!stops.empty() && stops.back().frames > 0) {
            stops.back().frames = -stops.back().frames; // closed
        }
    }
    ASSERT_GE(stops.size(), 3u);
    EXPECT_NEAR(stops[0].z, kCargoLineNearStop, 5.0f);
    EXPECT_NEAR(stops[1].z, kCargoLineFarStop, 5.0f);
    EXPECT_NEAR(stops[2].z, kCargoLineNearStop, 5.0f);
    EXPECT_EQ(std::abs(stops[0].frames), kCargoLineWaitFrames + 1);
    EXPECT_EQ(std::abs(stops[1].frames), kCargoLineWaitFrames + 1);
    // The pieces went with the line.
    EXPECT_NEAR(container->work->position.z - containerStart, line->work->position.z - lineStart, 0.5f);

    // Once the lift has started the containers keep their land.
    CobbrithState.cargoLiftStarted = 1;
    CargoLineExec(line);
    EXPECT_NE(container->work->user0.p, nullptr);
    // Disarmed: the line ends with its pieces.
    CobbrithState.cargoActive = 0;
    CargoLineExec(line);
    EXPECT_EQ(line->exec, FreeTask);
}

TEST(CobbrithGears, TheRateTruncatesAndTheSwitchReversesIt) {
    struct Case {
        float speed;
        bool on;
        int32_t rate;
    };
    const Case kCases[] = {{0.9f, false, 0},     {-0.9f, true, 0},       {200.7f, false, 200},
                           {200.7f, true, -200}, {-150.0f, false, -150}, {-150.0f, true, 150}};
    for (const Case& c : kCases)
        EXPECT_EQ(HagurumaRate(c.speed, c.on), c.rate) << c.speed << " " << c.on;
    EXPECT_EQ(HagurumaSwitchId(300.0f), 44);
    EXPECT_EQ(HagurumaSwitchId(7.9f), 7);
}

TEST(CobbrithStage, AGearTurnsAboutZFromZeroHumsAndCarriesPlayerZero) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithWait);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    auto makeGear = [](float speed, float switchId) {
        Task* gear = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, Haguruma3Exec);
        gear->work->position = {PlayerTaskWorks[0]->position.x + 50.0f, PlayerTaskWorks[0]->position.y,
                                PlayerTaskWorks[0]->position.z};
        gear->work->angle = {0x1000, 0x2000, 0x3000}; // placed turned: it still turns about Z from 0
        gear->work->scale = {speed, switchId, 0.0f};
        return gear;
    };
    Task* still = makeGear(0.5f, 1.0f);
    Task* gear = makeGear(-300.0f, 300.0f);
    stage.StepLogicFrames(1); // the set-up
    EXPECT_EQ(gear->work->angle.x, 0);
    EXPECT_EQ(gear->work->angle.y, 0);
    EXPECT_EQ(gear->work->angle.z, 0);
    EXPECT_EQ(gear->destructor, ReleaseWorkDynamicLand16);
    stage.StepLogicFrames(10);
    EXPECT_EQ(still->work->angle.z, 0);
    EXPECT_TRUE(Humming(still)) << "the hum plays while it stands";
    EXPECT_EQ(gear->work->angle.z, (10 * -300) & 0xFFFF);
    // Player 0, 50 to the gear's -x side, is carried along the arc: -300 units of a turn lift it.
    EXPECT_GT(gear->work3->block[0].words[5].f, 0.0f);
    SetSwitchState(44, 1);
    stage.StepLogicFrames(10);
    EXPECT_EQ(gear->work->angle.z, 0) << "the switch turns it back at the same rate";
    EXPECT_LT(gear->work3->block[0].words[5].f, 0.0f);
    const int lands = GetDynamicLandCount();
    FreeTask(gear);
    EXPECT_EQ(GetDynamicLandCount(), lands - 1);
}

} // namespace
