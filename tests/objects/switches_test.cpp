// Switches: the switch-state table with its bounds, the kind and number a placement gives, the press that
// lasts 18 frames after the last contact, each kind's behaviour, the shared number and its sound, and a
// switch without a land node.
#include "collision/dynamicland.h"
#include "objectfixture.h"
#include "objects/switches.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int32_t kSoundSwitch = 13;

class Switches : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ResetSwitchStates();
        ClearDynamicLandPool();
        player_ = MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    }
    void TearDown() override {
        ClearDynamicLandPool();
        ObjectTest::TearDown();
    }
    static Task* Place(VECTOR params, VECTOR at = {0.0f, 0.0f, 0.0f}) {
        Task* t = Spawn(ObjectSwitch, at, params, {0, 0, 0}, kTaskFlagTaskWork | kTaskFlagWork3);
        Step(); // the first frame sets it up
        return t;
    }
    // Player 0 stands on the switch (or off it) for the steps.
    void Stand(Task* on, int32_t steps) {
        for (int32_t i = 0; i < steps; ++i) {
            players_[0].groundEntry = on;
            if (on != nullptr) {
                player_->position = on->work->position;
                player_->flags |= kTaskWorkOnGround;
            }
            Step();
        }
    }
    TaskWork* player_ = nullptr;
};

TEST_F(Switches, TheTableIgnoresNumbersOutside0To47) {
    EXPECT_EQ(SetSwitchState(5, 1), 5);
    EXPECT_EQ(GetSwitchState(5), 1);
    EXPECT_EQ(GetSwitchChanged(5), 1);
    // The same value again still marks it changed; only a timed switch clears that bit.
    SetSwitchState(47, 1);
    SetSwitchState(47, 1);
    EXPECT_EQ(GetSwitchState(47), 1);
    EXPECT_EQ(GetSwitchChanged(47), 1);
    for (int32_t n : {-1, 48, 1000}) {
        EXPECT_EQ(SetSwitchState(n, 1), n);
        EXPECT_EQ(GetSwitchState(n), 0);
        EXPECT_EQ(GetSwitchChanged(n), 0);
    }
    ResetSwitchStates();
    EXPECT_EQ(GetSwitchState(5), 0);
    EXPECT_EQ(GetSwitchChanged(47), 0);
}

TEST_F(Switches, ThePlacementGivesKindAndNumber) {
    struct Case {
        float x, y;
        int32_t kind, number;
    } cases[] = {{7.0f, 60.0f, SwitchUndefined, 47},
                 {-1.0f, -3.0f, SwitchUndefined, 47},
                 {2.9f, 5.5f, SwitchTimed, 5},
                 {3.0f, 47.0f, SwitchOnOnly, 47},
                 {0.0f, 65537.0f, SwitchToggle, 1}};
    for (const Case& c : cases) {
        Task* t = Place({c.x, c.y, 0.0f});
        EXPECT_EQ(GetObjectSwitchKind(t), c.kind) << c.x;
        EXPECT_EQ(GetObjectSwitchNumber(t), c.number) << c.y;
        FreeTask(t);
    }
    EXPECT_EQ(GetObjectSwitchKind(PlayerTasks[0]), -1);
}

TEST_F(Switches, AToggleFlipsOncePerPressAndAShortStepOffIsNoNewPress) {
    Task* t = Place({SwitchToggle, 0.0f, 0.0f});
    ResetSoundQueue();
    Stand(t, 40);
    EXPECT_EQ(GetSwitchState(0), 1);
    EXPECT_TRUE(SoundQueued(kSoundSwitch));
    EXPECT_EQ(GetObjectSwitchLit(t), 1);
    Stand(nullptr, 17); // the press still lasts
    Stand(t, 5);
    EXPECT_EQ(GetSwitchState(0), 1);
    Stand(nullptr, 19); // long enough: the next stand is a new press
    EXPECT_EQ(GetObjectSwitchPress(t), 0);
    Stand(t, 3);
    EXPECT_EQ(GetSwitchState(0), 0);
}

TEST_F(Switches, APushSwitchIsOnUntil18FramesAfterTheLastContact) {
    Task* t = Place({SwitchPush, 4.0f, 0.0f});
    Stand(t, 2);
    EXPECT_EQ(GetSwitchState(4), 1);
    Stand(nullptr, 18);
    EXPECT_EQ(GetSwitchState(4), 1);
    Stand(nullptr, 1);
    EXPECT_EQ(GetSwitchState(4), 0);
}

TEST_F(Switches, ATimedSwitchRunsItsFramesOnceThePressHasEnded) {
    struct Case {
        float z;
        int32_t frames;
    } cases[] = {{3.0f, 5}, {40000.0f, 5}, {120.0f, 120}};
    for (const Case& c : cases) {
        ResetSwitchStates();
        Task* t = Place({SwitchTimed, 2.0f, c.z});
        Stand(t, 1); // the one contact
        // 18 frames of press, then the timer: on for 18 + frames - 1 steps, off in the next.
        Stand(nullptr, 18 + c.frames - 1);
        EXPECT_EQ(GetSwitchState(2), 1) << c.z;
        Stand(nullptr, 1);
        EXPECT_EQ(GetSwitchState(2), 0) << c.z;
        FreeTask(t);
    }
}

TEST_F(Switches, AnOnOnlySwitchStaysOn) {
    Task* t = Place({SwitchOnOnly, 9.0f, 0.0f});
    Stand(t, 1);
    Stand(nullptr, 100);
    EXPECT_EQ(GetSwitchState(9), 1);
    Stand(t, 30);
    EXPECT_EQ(GetSwitchState(9), 1);
}

TEST_F(Switches, TwoSwitchesOfOneNumberShareTheStateAndItsSound) {
    Task* a = Place({SwitchOnOnly, 7.0f, 0.0f});
    Task* b = Place({SwitchOnOnly, 7.0f, 0.0f}, {40.0f, 0.0f, 0.0f});
    ResetSoundQueue();
    Stand(a, 3);
    EXPECT_EQ(GetSwitchState(7), 1);
    EXPECT_EQ(GetObjectSwitchLit(b), 1); // its button is down too
    EXPECT_TRUE(SoundQueued(kSoundSwitch));
    ResetSoundQueue();
    Stand(b, 3); // already on: no change, no sound
    EXPECT_FALSE(SoundQueued(kSoundSwitch));
}

TEST_F(Switches, WithTheLandPoolUsedUpASwitchHasNoGroundButStillPresses) {
    std::vector<OBJECT*> taken;
    while (OBJECT* node = AllocDynamicLand())
        taken.push_back(node);
    const int32_t entries = GetDynamicLandCount();
    Task* t = Place({SwitchOnOnly, 1.0f, 0.0f});
    EXPECT_EQ(GetDynamicLandCount(), entries);
    Stand(t, 2);
    EXPECT_EQ(GetSwitchState(1), 1);
    FreeTask(t); // its destructor has no node to release
    for (OBJECT* node : taken)
        FreeDynamicLand(node);
    Task* solid = Place({SwitchOnOnly, 1.0f, 0.0f});
    EXPECT_EQ(GetDynamicLandCount(), entries + 1);
    FreeTask(solid);
    EXPECT_EQ(GetDynamicLandCount(), entries);
}

} // namespace
