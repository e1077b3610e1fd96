// The mission fish: its spawner takes the layout's weight (clamped), waits on level 12 until the fishing
// game lets a second fish in, starts its mission's clear only once its fish is hooked and landed, and
// takes its fish with it when it is freed or its mission stops.
#include "Advertise/mission.h"
#include "Advertise/missionlayout.h"
#include "Advertise/savedata.h"
#include "characters/fishing.h"
#include "characters/missionfish.h"
#include "objectfixture.h"
#include "setmanager.h"

#include <cstring>
#include <vector>

namespace {

// A one-entry mission layout is built in memory and loaded, its spawner task creates the fish, and
// the tests steer both through global state: the running bit in MissionProgressBytes, the fishing
// flags and the level. The layout's entry leads to the spawner, and GetMissionFishOf leads from
// there to the fish. FishingWork.liveFishCount shows whether a fish was released properly. All of
// this state outlives a test, so it is reset before and after each one.
constexpr int32_t kDunmo = 7;
constexpr uint8_t kFishIndex = 9;

class MissionFish : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
        InitMissionProgress();
        MissionResetTarget();
        FishingWork = FishingWorkRecord{};
        // Set before the player is made, so game state and player agree on the character.
        GetGameState().character = kDunmo;
        MakePlayer(0, kDunmo, {0.0f, 0.0f, 30.0f});
        // Comes after the progress bytes are cleared, which would wipe the bit; the layout's
        // object is present only while it is set.
        MissionProgressBytes[0] |= kMissionRunning;
    }
    void TearDown() override {
        // The layout goes first, while the tasks it refers to still exist; the base fixture is
        // torn down last.
        ReleaseMissionLayout();
        MissionResetTarget();
        std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
        FishingWork = FishingWorkRecord{};
        // Undoes the level 12 that one test sets.
        GetGameState().level = 0;
        ObjectTest::TearDown();
    }
    // Mission 0's one fish spawner at the origin, present while the mission runs.
    static void Load(int32_t weight, float scaleY = 0.0f) {
        // A 32-byte header and one entry each: 32 + 32 = 64 for the set and 32 + 12 = 44 for the
        // parameters.
        std::vector<uint8_t> set(64, 0), prm(44, 0);
        set[0] = 1;
        set[32] = kFishIndex;
        // The scale's y sits 24 bytes into the entry and is copied bytewise, as the buffer holds
        // plain bytes.
        std::memcpy(&set[32 + 24], &scaleY, sizeof scaleY);
        uint8_t* p = &prm[32];
        p[1] = 1; // only while the mission runs
        p[2] = 1; // the mission list
        // The weight is stored high byte first: 800 is 0x320, so 0x03 and then 0x20.
        p[4] = static_cast<uint8_t>(weight >> 8);
        p[5] = static_cast<uint8_t>(weight);
        p[8] = 0xFF;
        p[9] = 0xFF;
        LoadMissionFileImages(set.data(), set.size(), prm.data(), prm.size());
        SpawnMissionObjects();
    }
    // Null both when no layout is loaded and when the entry's task is gone, so callers need not
    // check the count.
    static Task* Spawner() { return GetMissionSetCount() > 0 ? GetMissionSetStatus(0)->task : nullptr; }
};

TEST_F(MissionFish, TheFishTakesTheLayoutsWeightWithinItsLimits) {
    // Out-of-range weights do not go to the nearer limit: 0 becomes 2350, not 1, just as 2351
    // does.
    const struct {
        int32_t given, taken;
    } kCases[] = {{800, 800}, {1, 1}, {2350, 2350}, {0, 2350}, {2351, 2350}};
    for (const auto& c : kCases) {
        Load(c.given);
        Step(4);
        Task* fish = GetMissionFishOf(Spawner());
        ASSERT_NE(fish, nullptr) << c.given;
        EXPECT_FLOAT_EQ(fish->motionWork->weight, static_cast<float>(c.taken)) << c.given;
        EXPECT_FLOAT_EQ(fish->work->scale.x, 2.0f);
        EXPECT_EQ(FishingWork.liveFishCount, 1) << c.given;
        ReleaseMissionLayout();
        // The fish needs these steps to go, and the count must be back at 0 before the next case
        // expects exactly 1.
        Step(2);
        EXPECT_EQ(FishingWork.liveFishCount, 0) << "the fish went with its spawner";
    }
}

TEST_F(MissionFish, OnLevel12ASpawnerWithAScaleWaitsForTheSecondFish) {
    // Must precede Load, which spawns at once. The non-zero scale makes this spawner wait; those
    // loaded without one spawn freely.
    GetGameState().level = 12;
    Load(1200, 1.0f);
    // More than the four steps in which the other tests get their fish, so its absence means
    // waiting, not delay.
    Step(10);
    ASSERT_NE(Spawner(), nullptr);
    EXPECT_EQ(GetMissionFishOf(Spawner()), nullptr);
    FishingWork.level12Enable = 1;
    Step(2);
    EXPECT_NE(GetMissionFishOf(Spawner()), nullptr);
}

TEST_F(MissionFish, OnlyAHookedAndLandedFishClearsTheMission) {
    Load(1500);
    Step(4);
    Task* spawner = Spawner();
    Task* fish = GetMissionFishOf(spawner);
    ASSERT_NE(fish, nullptr);
    // Makes this spawner's fish the one on the line, so the flags below refer to it.
    FishingWork.fish = fish;
    FishingWork.fishingFlags = FISH_HOOKED;
    Step(5);
    EXPECT_EQ(GetMissionStateView().clearing, 0) << "hooked alone";
    EXPECT_EQ(spawner->work->mode, kMissionFishOut);
    // Both flags have to be set together; hooked alone left the spawner in kMissionFishOut.
    FishingWork.fishingFlags = FISH_HOOKED | FISH_LANDED;
    Step(2);
    EXPECT_EQ(GetMissionStateView().clearing, 1);
    EXPECT_EQ(GetMissionStateView().currentMission, 0);
    EXPECT_EQ(spawner->work->mode, kMissionFishCleared);
}

TEST_F(MissionFish, AMissionThatStopsTakesItsSpawnerAndFish) {
    Load(900);
    Step(4);
    Task* fish = GetMissionFishOf(Spawner());
    ASSERT_NE(fish, nullptr);
    // Clears the running bit alone. The cast is needed because ~ yields an int.
    MissionProgressBytes[0] &= static_cast<uint8_t>(~kMissionRunning);
    Step(2);
    EXPECT_EQ(Spawner(), nullptr);
    EXPECT_FALSE(IsTaskLive(fish));
    EXPECT_EQ(FishingWork.liveFishCount, 0);
}

TEST_F(MissionFish, FreeingTheSpawnerFreesItsFish) {
    Load(900);
    Step(4);
    Task* spawner = Spawner();
    Task* fish = GetMissionFishOf(spawner);
    ASSERT_NE(fish, nullptr);
    FishingWork.fish = fish;
    // No step follows, so the fish has to be freed and the fishing game's pointer cleared inside
    // this call.
    FreeTask(spawner);
    EXPECT_FALSE(IsTaskLive(fish));
    EXPECT_EQ(FishingWork.fish, nullptr) << "the fishing game lets go of it";
    EXPECT_EQ(FishingWork.liveFishCount, 0);
}

} // namespace
