// The mission layout's spawn and its coin: an object index past the mission list is never spawned, and a
// coin taken by Dunmo rides 32 above him for its 120 steps before it goes for the act.
#include "Advertise/mission.h"
#include "Advertise/missionlayout.h"
#include "Advertise/savedata.h"
#include "objectfixture.h"
#include "setmanager.h"

#include <cstring>
#include <vector>

namespace {

constexpr int32_t kMissioncoinDunmo = 7;
constexpr uint16_t kCoinIndex = 4;
constexpr uint16_t kPastTheList = 13;
constexpr int32_t kObjectLevel = 3;

int32_t CountObjects() {
    int32_t n = 0;
    for (Task* t = FirstTaskOfLevel(kObjectLevel); t != nullptr; t = t->next)
        if (t->exec != FreeTask) ++n;
    return n;
}

class MissionCoin : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
        InitMissionProgress();
        MissionResetTarget();
    }
    void TearDown() override {
        ReleaseMissionLayout();
        MissionResetTarget();
        std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
        ObjectTest::TearDown();
    }
    // Mission 0's layout: a counted target (three needed) of each object index, all at the origin, from
    // the mission list, present while the mission runs.
    static void Load(const std::vector<uint16_t>& objects) {
        std::vector<uint8_t> set(32 + 32 * objects.size(), 0), prm(32 + 12 * objects.size(), 0);
        set[0] = static_cast<uint8_t>(objects.size());
        for (size_t i = 0; i < objects.size(); ++i) {
            set[32 + 32 * i] = static_cast<uint8_t>(objects[i]);
            uint8_t* p = &prm[32 + 12 * i];
            p[1] = 1; // only while the mission runs
            p[2] = 1; // the mission list
            p[4] = 1; // counted
            p[5] = 3;
            p[8] = 0xFF; // no reference
            p[9] = 0xFF;
        }
        LoadMissionFileImages(set.data(), set.size(), prm.data(), prm.size());
    }
};

TEST_F(MissionCoin, AnIndexPastTheListIsSkippedAndDunmosCoinRidesAboveHimFor120Steps) {
    GetGameState().character = kMissioncoinDunmo;
    TaskWork* dunmo = MakePlayer(0, kMissioncoinDunmo, {30.0f, 0.0f, 0.0f});
    MissionProgressBytes[0] |= kMissionRunning;
    Load({kPastTheList, kCoinIndex});
    SpawnMissionObjects();
    ASSERT_EQ(CountObjects(), 1) << "only the coin";
    Task* coin = FirstTaskOfLevel(kObjectLevel);
    // The layout's entry keeps its object's task; a deleted object frees itself on the next step.
    auto alive = [coin] { return GetMissionSetStatus(1)->task == coin && coin->exec != FreeTask; };
    Step(2);
    ASSERT_TRUE(alive());
    constexpr uint8_t kTaken = 2;
    dunmo->position = {0.0f, 0.0f, 0.0f};
    for (int32_t i = 0; i < 3 && coin->work->mode != kTaken; ++i)
        Step();
    ASSERT_TRUE(alive()) << "taken, not gone";
    ASSERT_EQ(coin->work->mode, kTaken);
    EXPECT_EQ(GetMissionStateView().takenCount, 1);
    dunmo->position = {50.0f, 10.0f, 0.0f};
    int32_t steps = 0;
    while (alive() && steps < 200) {
        Step();
        ++steps;
        if (alive()) {
            ASSERT_FLOAT_EQ(coin->work->position.y, 42.0f) << steps;
            ASSERT_FLOAT_EQ(coin->work->position.x, 50.0f) << steps;
        }
    }
    EXPECT_EQ(steps, 120);
    Step(60); // the burst's sparkles end
    SpawnMissionObjects();
    EXPECT_EQ(CountObjects(), 0) << "gone for the act";
}

} // namespace
