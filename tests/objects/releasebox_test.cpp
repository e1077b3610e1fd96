// The release box: who is held over the button and who presses it, the sinking button, the burst and
// the countdown to the stage clear, and the registry.
#include "objectfixture.h"
#include "objects/releasebox.h"
#include "pad.h"
#include "player/player.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kPressSound = 13;
constexpr int32_t kClearSound = 769;
constexpr int32_t kBoxTriangles = 12; // six faces of two triangles
constexpr int32_t kSinkFrames = 12;   // 0.25 a frame down to -3
constexpr int32_t kCountdown = 60;

class ReleaseBox : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        EnablePlayerControl(-1);
        players_n_[0] = MakePlayer(0, 0, {0.0f, 100.0f, 300.0f});
        players_n_[1] = MakePlayer(1, 2, {0.0f, 100.0f, -300.0f});
        Put(0, {0.0f, 100.0f, 300.0f});
        Put(1, {0.0f, 100.0f, -300.0f});
    }
    void TearDown() override {
        EnablePlayerControl(-1);
        ObjectTest::TearDown();
    }
    // Player n at the point, its history too (the button reads where it is now from there).
    void Put(int32_t n, VECTOR at) {
        players_n_[n]->position = at;
        FillPlayerHistory(n, &at, &players_n_[n]->angle);
    }
    static Task* Box() {
        Task* box = Spawn(ObjectRelease, {0.0f, 0.0f, 0.0f});
        Step(); // the loader's frame
        return box;
    }
    static TaskWork* Button(Task* box) { return box->child != nullptr ? box->child->work : nullptr; }
    TaskWork* players_n_[2] = {};
};

TEST_F(ReleaseBox, HoldsAPlayerOverTheButtonAndPressesOnlyJustAboveIt) {
    struct Case {
        float x, h;
        bool held, pressed;
    };
    const Case cases[] = {
        {0.0f, 28.0f, false, true}, // pressed: both players lose control anyway
        {11.9f, 29.5f, false, true},  {0.0f, 29.6f, true, false},  {0.0f, 27.0f, true, false},
        {0.0f, 57.0f, true, false},   {0.0f, 57.1f, false, false}, {0.0f, 26.9f, false, false},
        {12.1f, 28.0f, false, false},
    };
    for (const Case& c : cases) {
        EnablePlayerControl(-1);
        ResetSoundQueue();
        Task* box = Box();
        Put(0, {c.x, c.h, 0.0f});
        Step();
        const bool pressed = Button(box)->mode != 0;
        EXPECT_EQ(pressed, c.pressed) << c.x << " " << c.h;
        EXPECT_EQ(SoundQueued(kPressSound), c.pressed) << c.h;
        EXPECT_EQ(box->work->userByte, c.pressed ? 0 : kReleaseNoPlayer);
        EXPECT_EQ(IsPlayerControlEnabled(0) == 0, c.held || c.pressed) << c.x << " " << c.h;
        FreeTask(box);
        Put(0, {0.0f, 100.0f, 300.0f});
    }
}

TEST_F(ReleaseBox, GivesBackOnlyTheControlItTook) {
    Task* box = Box();
    // Something else has taken player 1's control: the box, far from the player, leaves it so.
    DisablePlayerControl(0);
    Step(3);
    EXPECT_EQ(IsPlayerControlEnabled(0), 0) << "not the box's to give back";
    // Held over the button, then out of reach: the box gives back what it took.
    EnablePlayerControl(-1);
    Put(0, {0.0f, 40.0f, 0.0f});
    Step();
    EXPECT_EQ(IsPlayerControlEnabled(0), 0) << "held over the button";
    Put(0, {0.0f, 100.0f, 300.0f});
    Step();
    EXPECT_NE(IsPlayerControlEnabled(0), 0) << "given back once out of reach";
    DisablePlayerControl(0);
    Step();
    EXPECT_EQ(IsPlayerControlEnabled(0), 0) << "and only once";
    FreeTask(box);
}

TEST_F(ReleaseBox, SinksBurstsAndStartsTheClearASecondLater) {
    Task* box = Box();
    EXPECT_EQ(GetReleaseObjectTask(), box);
    Put(0, {0.0f, 28.0f, 0.0f});
    Step();
    EXPECT_EQ(IsPlayerControlEnabled(0), 0);
    EXPECT_EQ(IsPlayerControlEnabled(1), 0);
    Put(0, {0.0f, 100.0f, 300.0f}); // once pressed the button goes down on its own
    Step(kSinkFrames - 2);
    EXPECT_EQ(box->work->mode, kReleaseBoxWaiting);
    EXPECT_EQ(GetReleaseBoxPieceCount(box), 0);
    Step(); // fully down: the box opens in the same frame
    EXPECT_NEAR(Button(box)->position.y, -3.0f, 1e-5f);
    EXPECT_EQ(box->work->mode, ReleaseBoxCountdown);
    EXPECT_EQ(GetReleaseBoxPieceCount(box), kBoxTriangles);
    ResetSoundQueue();
    Step(kCountdown - 1);
    EXPECT_EQ(box->work->mode, ReleaseBoxCountdown);
    EXPECT_FALSE(SoundQueued(kClearSound));
    Step();
    EXPECT_EQ(box->work->mode, kReleaseBoxPiecesOnly);
    EXPECT_TRUE(SoundQueued(kClearSound));
    // The pieces fade for 120 frames from the burst and are gone then.
    Step(120 - kCountdown - 1);
    EXPECT_EQ(GetReleaseBoxPieceCount(box), kBoxTriangles);
    Step();
    EXPECT_EQ(GetReleaseBoxPieceCount(box), 0);
    FreeTask(box);
    EXPECT_EQ(GetReleaseObjectTask(), nullptr);
}

TEST_F(ReleaseBox, PlayerTwoPressesOnlyWhenCharacterTwoIsPlayed) {
    for (int32_t character : {0, 2}) {
        EnablePlayerControl(-1);
        GetGameState().character = static_cast<uint16_t>(character);
        Task* box = Box();
        Put(1, {0.0f, 28.0f, 0.0f});
        Step();
        EXPECT_EQ(Button(box)->mode != 0, character == 2) << character;
        EXPECT_EQ(box->work->userByte, character == 2 ? 1 : kReleaseNoPlayer);
        FreeTask(box);
        Put(1, {0.0f, 100.0f, -300.0f});
    }
}

TEST_F(ReleaseBox, TheRegistryIsEmptyAfterAPoolReset) {
    Box();
    ASSERT_NE(GetReleaseObjectTask(), nullptr);
    ClearPlayerTables();
    GameHeapInit();
    TaskPoolInit();
    InitCollisionLists();
    EXPECT_EQ(GetReleaseObjectTask(), nullptr);
}

} // namespace
