// Level 7's floor switch and rune door with stand-in players: a timed "AokiSwitch" stepped on again
// reloads its time and blink, and the rune door's third button holds the camera longest and opens it.
#include "objectfixture.h"
#include "stages/teshvanswitches.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TeshvanSwitches : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        for (uint8_t& e : TeshvanSwitchTable)
            e = 0;
        player_ = MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    }
    // Player 0 stands on the object (or off it, for null) for the steps.
    void Stand(Task* on, int32_t steps) {
        for (int32_t i = 0; i < steps; ++i) {
            players_[0].groundEntry = on;
            if (on != nullptr) {
                player_->position = on->work->position;
                player_->flags |= kTaskWorkOnGround;
            } else {
                player_->position = {200.0f, 0.0f, 0.0f};
            }
            Step();
        }
    }
    TaskWork* player_ = nullptr;
};

TEST_F(TeshvanSwitches, ATimedSwitchSteppedOnAgainReloadsItsTimeAndBlink) {
    Task* sw = Spawn(AokiSwitchLoad, {0.0f, 0.0f, 0.0f}, {2.0f, 6.0f, 300.0f}, {0, 0, 0},
                     kTaskFlagTaskWork | kTaskFlagWork4);
    Step(); // the set-up
    Stand(sw, 1);
    EXPECT_NE(TeshvanSwitchTable[6] & kTeshvanSwitchOn, 0);
    // Off it, the time runs down.
    Stand(nullptr, 120);
    const int32_t left = sw->work4->words[1].i;
    EXPECT_EQ(left, 300 - (120 - 14)); // the press holds for 14 more frames
    EXPECT_NE(TeshvanSwitchTable[6] & kTeshvanSwitchOn, 0);
    Stand(sw, 1);
    EXPECT_EQ(sw->work4->words[1].i, 300);
    EXPECT_EQ(sw->work4->words[0].i, AokiBlinkInterval(300, true));
    // Left alone it goes off when the time is out.
    Stand(nullptr, 300 + 15);
    EXPECT_EQ(TeshvanSwitchTable[6] & kTeshvanSwitchOn, 0);
}

TEST_F(TeshvanSwitches, ThePressedKindsFollowTheirRules) {
    struct Case {
        float kind;
        bool afterFirst, afterRelease, afterSecond;
    };
    // Toggle (and kind 4), momentary, one-shot.
    const Case cases[] = {{0.0f, true, true, false},
                          {4.0f, true, true, false},
                          {1.0f, true, false, true},
                          {3.0f, true, true, true}};
    for (const Case& c : cases) {
        for (uint8_t& e : TeshvanSwitchTable)
            e = 0;
        Task* sw = Spawn(AokiSwitchLoad, {0.0f, 0.0f, 0.0f}, {c.kind, 9.0f, 0.0f}, {0, 0, 0},
                         kTaskFlagTaskWork | kTaskFlagWork4);
        Step();
        Stand(sw, 3);
        EXPECT_EQ((TeshvanSwitchTable[9] & kTeshvanSwitchOn) != 0, c.afterFirst) << c.kind;
        Stand(nullptr, 20);
        EXPECT_EQ((TeshvanSwitchTable[9] & kTeshvanSwitchOn) != 0, c.afterRelease) << c.kind;
        Stand(sw, 3);
        EXPECT_EQ((TeshvanSwitchTable[9] & kTeshvanSwitchOn) != 0, c.afterSecond) << c.kind;
        Stand(nullptr, 20);
        DestroyTask(sw);
        Step();
    }
}

TEST_F(TeshvanSwitches, TheThirdRuneButtonHoldsTheCameraLongestAndTheDoorRises) {
    Task* door = Spawn(TeshvanRuneDoorLoad, {100.0f, 0.0f, 0.0f});
    Step(); // the set-up makes the buttons
    std::vector<Task*> buttons;
    for (Task* c = door->child; c != nullptr; c = c->next)
        buttons.push_back(c);
    ASSERT_EQ(buttons.size(), 3u);
    // From the press to the button sinking: 50 frames, then 49 (230 for the third).
    const int expected[3] = {50 + 49, 50 + 49, 50 + 230};
    for (int b = 0; b < 3; ++b) {
        Task* button = buttons[static_cast<size_t>(b)];
        button->work->flags |= CollisionWorkTouchedAbove; // stood on from above
        Step();
        int frames = 0;
        while (button->work->mode != 1 && frames < 400) {
            Step();
            ++frames;
        }
        EXPECT_NEAR(frames, expected[b], 1) << "button " << b;
        Step(20);
    }
    EXPECT_EQ(door->work->userByte, 7);
    Step(300);
    EXPECT_EQ(door->work->mode, 6) << "the door has risen";
    EXPECT_FLOAT_EQ(door->work->scale.x, 44.0f);
}

} // namespace
