// The partner controller playing Kipo as player 1 behind Torvo: plain player records whose tasks do
// nothing (so only the controller places Kipo), and each frame starts from the neutral pads the pad update
// would leave.
#include "player/kipopartner.h"

#include "gameheap.h"
#include "gamestate.h"
#include "pad.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

class KipoPartner : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        GetGameState() = GameStateWords{};
        GetGameState().level = 9; // the partner is allowed in act 0
        Task* torvo = Spawn(0, 0);
        controller_ = CreateKipoPartner(torvo);
        ASSERT_NE(controller_, nullptr);
        // The Kipo task it made is the newest of level 1; here it stays inert.
        Task* kipo = FirstTaskOfLevel(1);
        ASSERT_EQ(kipo->work->value, 1u | 2u << 8);
        kipo->exec = EmptyFunction;
        PlayerInit(1, kipo);
        ASSERT_EQ(PlayerTasks[1], kipo);
    }

    static Task* Spawn(int32_t n, int32_t character) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
        t->work->value = static_cast<uint32_t>(n) | static_cast<uint32_t>(character) << 8;
        PlayerInit(n, t);
        return t;
    }

    void Frame(uint32_t secondPadHeld = 0) {
        PlayerPads[1] = PadRecord{};
        PortPads[1] = PadRecord{};
        PortPads[1].held = secondPadHeld;
        controller_->exec(controller_);
    }
    uint8_t State() const { return controller_->work->mode; }
    static TaskWork* Kipo() { return PlayerTaskWorks[1]; }

    Task* controller_ = nullptr;
};

TEST_F(KipoPartner, KipoIsPlacedBehindTorvoAndFollows) {
    Frame();
    EXPECT_EQ(State(), kPartnerFollow);
    EXPECT_FLOAT_EQ(Kipo()->position.x, -10.0f); // 10 behind a Torvo at heading 0
    EXPECT_EQ(GetKipoPartnerTask(), controller_);
    EXPECT_EQ(CreateKipoPartner(PlayerTasks[0]), controller_) << "one controller";
}

TEST_F(KipoPartner, FarAwayKipoIsFlownInAtOnceOffScreenOnlyAfter301Frames) {
    Frame();
    Kipo()->position = VECTOR{0.0f, 0.0f, 1200.0f};
    Frame();
    EXPECT_EQ(State(), kPartnerFlyIn) << "over 1000 away";
    Frame(); // the fly-in: from the camera (none here: the origin), 50 above
    EXPECT_EQ(State(), kPartnerFollow);
    EXPECT_FLOAT_EQ(Kipo()->position.y, 50.0f);
    EXPECT_EQ(Kipo()->subMode, 48);

    // 500 away along +z lies behind the view's identity matrix: off screen.
    for (int32_t f = 0; f < 302; ++f) {
        Kipo()->position = VECTOR{0.0f, 0.0f, 500.0f};
        Frame();
        ASSERT_EQ(State(), f < 301 ? kPartnerFollow : kPartnerFlyIn) << "frame " << f;
    }
}

TEST_F(KipoPartner, StartDoesNotTakeControlButKeepsAPersonsControl) {
    Frame();
    for (int32_t f = 0; f < 10; ++f)
        Frame(0x8);
    EXPECT_EQ(State(), kPartnerFollow);
    Frame(0x4);
    EXPECT_EQ(State(), kPartnerPerson);
    for (int32_t f = 0; f < 400; ++f)
        Frame(0x8);
    EXPECT_EQ(State(), kPartnerPerson);
    for (int32_t f = 0; f < 300; ++f)
        Frame();
    EXPECT_EQ(State(), kPartnerPerson);
    Frame();
    EXPECT_EQ(State(), kPartnerFollow) << "after 301 idle frames";
}

TEST_F(KipoPartner, AStillKipoFarFromHisTargetJumpsAfter61Frames) {
    Frame();
    Kipo()->position = VECTOR{-45.0f, 0.0f, 0.0f}; // 40 from the target 5 behind Torvo
    Frame();                                       // he moved since the frame before
    int32_t pressedAt = -1;
    for (int32_t f = 1; f <= 70 && pressedAt < 0; ++f) {
        Frame();
        if (PlayerPads[1].pressed & kPadJumpButton) pressedAt = f;
    }
    EXPECT_EQ(pressedAt, 61);
}

TEST_F(KipoPartner, NotAllowedParksKipoFarAboveTorvo) {
    Frame();
    GetGameState().act = 2;
    Frame();
    EXPECT_EQ(State(), kPartnerParked);
    EXPECT_FLOAT_EQ(Kipo()->position.y, 1000000.0f);
    GetGameState().act = 0;
    Frame();
    Frame();
    EXPECT_EQ(State(), kPartnerFollow);
    EXPECT_FLOAT_EQ(Kipo()->position.x, -10.0f);
}

TEST(KipoPartnerRules, AllowedByLevelActAndUnlock) {
    GetGameState() = GameStateWords{};
    ResumeRivalRace();
    struct Case {
        int16_t level, act;
        int32_t allowed;
    };
    // Nothing is unlocked here: the front end's mode byte is 0 and no story flag is set.
    for (const Case& c : {Case{1, 0, 0}, Case{2, 3, 1}, Case{6, 0, 1}, Case{4, 0, 0}, Case{8, 1, 1},
                          Case{8, 2, 0}, Case{9, 1, 1}, Case{9, 3, 0}, Case{11, 0, 0}}) {
        GetGameState().level = c.level;
        GetGameState().act = c.act;
        EXPECT_EQ(IsKipoPartnerAllowed(), c.allowed) << c.level << "/" << c.act;
    }
    GetGameState().character = 2;
    GetGameState().level = 2;
    EXPECT_EQ(IsKipoPartnerAllowed(), 0) << "only for character 0";
    GetGameState().character = 0;
    SuspendRivalRace();
    EXPECT_EQ(IsKipoPartnerAllowed(), 0);
    ResumeRivalRace();
}

} // namespace
