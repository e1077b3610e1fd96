// Brudo's digging, punches, charge and charged dash, driven through his state machine and his task's
// frame calls on small real land.
#include "characters/brudostate.h"
#include "characters/hunt.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/gravity.h"
#include "data/chartables.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "modedispatch.h"
#include "pad.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "realland.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Runs the digging and fist actions one call at a time and checks the mode, animation, sound and
// speed they leave. The fixture creates Brudo through one call of BrudoMain; the tests then set
// the pad with Hold and call Step for his state machine or Charge for the punch charge, two
// separate calls whose order a test chooses. Animation frames and history entries are written by
// hand where a test needs them. The dig odds, the last dig spot, the animation links and the sound
// queue are globals, so some checks depend on what ran before them.
constexpr uint32_t kBrudoFistsJumpButton = 0x4;
constexpr uint32_t kAttackButton = 0x2;
constexpr uint16_t kUpgradePunch = 0x0020;
constexpr uint16_t kUpgradeDig = 0x0040;

class BrudoFists : public ::testing::Test {
  protected:
    // Also called again inside a test to start a fresh case, so it has to reset whatever a case
    // can change. The heap and task pool come before CreateTask, and PlayerWorks[0] is read after
    // BrudoMain's first call has made the player.
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        realland::Clear();
        ResetSoundQueue();
        // Twenty entries with id -1 overwrite what earlier tests queued. A reset alone would leave
        // old ids that IsSEActive could match, and the second reset drops the fillers again.
        for (int i = 0; i < 20; ++i)
            PlaySE(-1, nullptr, 1, 0);
        ResetSoundQueue();
        ResetGravity();
        Camera = CameraState{};
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        GetGameState().character = 3;
        ModeWord = kTopModeTitle;
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
        PadButtonMasks[0] = 0x402;
        PadButtonMasks[1] = kBrudoFistsJumpButton;
        PadButtonMasks[4] = 0x402;
        HuntActive = 0;
        task_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, BrudoMain);
        BrudoMain(task_); // creation
        work_ = task_->work;
        motion_ = task_->motionWork;
        player_ = PlayerWorks[0];
        work_->flags |= kTaskWorkOnGround;
        // A fixed seed makes the random finds of the dig tests come out the same on each run.
        host::srand(1);
    }
    void TearDown() override { realland::Clear(); }

    // Derives the edges from the previous buttons, so held must be written last. With 0x2 held,
    // Hold(0x6) gives pressed 0x4 and released 0. The edges stay set until the next Hold, so two
    // Steps after one Hold both see the press.
    void Hold(uint32_t buttons) {
        PlayerPads[0].pressed = buttons & ~PlayerPads[0].held;
        PlayerPads[0].released = PlayerPads[0].held & ~buttons;
        PlayerPads[0].held = buttons;
    }
    void Step() { BrudoActionStep(work_, motion_, player_); }
    void Charge() { BrudoChargeStep(work_, player_); }
    // The newest delayed sound's number, or 0 without one.
    static int32_t FindSound() {
        for (Task* t = FirstTaskOfLevel(6); t != nullptr; t = t->next)
            if (t->exec == DelayedSoundExec) return t->work->user1.i;
        return 0;
    }

    Task* task_ = nullptr;
    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
};

TEST_F(BrudoFists, DiggingNeedsTheUpgradeAnUnchargedFistAndDiggableGround) {
    struct Case {
        const char* what;
        uint16_t upgrades;
        int16_t charge;
        uint32_t ground;
        uint8_t action;
        int32_t sound;
    };
    // The charge of -1 means none is running and 120 is the full one. Ground bit 0x100 permits the
    // dig, but the last row shows that 0x8000000 overrides it. A sound of 0 means that the row
    // checks no sound.
    const Case cases[] = {
        {"no upgrade: a jump instead", 0, -1, 0x1 | 0x100, kBrudoActJump, 0},
        {"full charge: a jump instead", kUpgradeDig | kUpgradePunch, 120, 0x1 | 0x100, kBrudoActJump, 0},
        {"diggable", kUpgradeDig, -1, 0x1 | 0x100, kBrudoActDigIn, 1260},
        {"plain ground", kUpgradeDig, -1, 0x1, kBrudoActDigRefused, 1261},
        {"refusing ground", kUpgradeDig, -1, 0x1 | 0x100 | 0x8000000, kBrudoActDigRefused, 1261},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the land and the pad along with the player, so the floor has to be added after it
        // and the first Hold below counts as a new press.
        SetUp();
        realland::AddFloor(0.0f, c.ground);
        realland::Build();
        player_->upgrades = c.upgrades;
        BrudoScratchOf(player_).charge = c.charge;
        player_->anim.reqAnim = 2;
        Hold(kAttackButton);
        // The second Hold leaves attack held and only jump pressed (held 0x6, pressed 0x4). No
        // Step runs in between, so the state machine does not see the attack's own press and start
        // a punch.
        Hold(kAttackButton | kBrudoFistsJumpButton);
        Step();
        EXPECT_EQ(work_->mode, c.action);
        if (c.sound != 0) {
            EXPECT_EQ(IsSEActive(c.sound, work_), 1);
        }
        if (c.action == kBrudoActDigIn) {
            EXPECT_EQ(player_->anim.reqAnim, 41);
        }
        if (c.action == kBrudoActDigRefused) {
            EXPECT_EQ(player_->anim.reqAnim, 45);
        }
    }
}

TEST_F(BrudoFists, ADigSinksComesOutAndRemembersTheSpot) {
    work_->position = {30.0f, 0.0f, 40.0f};
    work_->mode = kBrudoActDigIn;
    // The mode is written directly, without the button press that normally leads here, so the
    // depth and the frame counter are started from zero by hand.
    work_->user1.f = 0.0f;
    BrudoCounterA(work_) = 0;
    int frames = 0;
    // The limit turns an action that does not end into a wrong count instead of a hang. Sinking
    // takes 20 / 0.4 = 50 frames after the wait of 40.
    while (work_->mode == kBrudoActDigIn && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 40 + 50) << "40 frames before the sinking, then 0.4 a frame to below -20";
    EXPECT_EQ(work_->mode, kBrudoActDigOut);
    EXPECT_NE(FindSound(), 0) << "the find's sound is on its way";
    // The count runs on from the first loop, so 300 bounds both parts together: after 90 frames of
    // digging in, 210 are left for coming out.
    while (work_->mode == kBrudoActDigOut && frames < 300) {
        Step();
        ++frames;
    }
    EXPECT_EQ(work_->mode, kBrudoActLeaveHole);
    EXPECT_FLOAT_EQ(player_->localSpeed.y, 2.0f);
    EXPECT_FLOAT_EQ(BrudoDigSpot.x, 30.0f);
    EXPECT_FLOAT_EQ(BrudoDigSpot.z, 40.0f);
}

TEST_F(BrudoFists, TheOddsFollowTheLastSpotAndTheGrid) {
    const float kDefault[7] = {0, 0.20f, 0.12f, 0.08f, 0.03f, 0.05f, 0.02f};
    // Far from the rows at the grid, so that only the first two rows are affected by the last
    // spot.
    BrudoDigSpot = {1000.0f, 0.0f, 1000.0f};
    struct Case {
        VECTOR at;
        float scale; // of the default table; negative: the grid tables
        float one, animal;
    };
    // Row two scales the whole table by (12 - 8) / 8 = 0.5, so its first entry is 0.20 * 0.5 =
    // 0.10. Row four lies 2.5 from (-300, -500) and still gets the odds of the point itself.
    const Case cases[] = {
        {{1005.0f, 0.0f, 1000.0f}, 0.0f, 0, 0},          // within 8 of the spot: nothing
        {{1012.0f, 0.0f, 1000.0f}, 0.5f, 0, 0},          // 12 away: (12 - 8) / 8
        {{-300.0f, 0.0f, -500.0f}, -1.0f, 0.15f, 0.30f}, // at a grid point, negative too
        {{-302.0f, 0.0f, -498.5f}, -1.0f, 0.15f, 0.30f},
        {{210.0f, 0.0f, 300.0f}, -1.0f, 0.70f, 0.0f}, // near one
        {{250.0f, 0.0f, 350.0f}, 1.0f, 0, 0},         // between
    };
    for (const Case& c : cases) {
        work_->position = c.at;
        BrudoUpdateDigOdds(work_);
        // A scale of 0 belongs to this branch: it expects the six entries to be zero and does not
        // select the grid tables.
        if (c.scale >= 0.0f) {
            for (int i = 1; i < 7; ++i)
                EXPECT_FLOAT_EQ(BrudoDigOdds[i], kDefault[i] * c.scale) << c.at.x << " " << i;
        } else {
            EXPECT_FLOAT_EQ(BrudoDigOdds[1], c.one) << c.at.x;
            EXPECT_FLOAT_EQ(BrudoDigOdds[6], c.animal) << c.at.x;
        }
    }
}

TEST_F(BrudoFists, AtAGridPointThreeDigsInTenFindAnAnimalWhereAnimalsLive) {
    for (int32_t level : {2, 1}) {
        GetGameState().level = level;
        work_->position = {-300.0f, 0.0f, -500.0f};
        BrudoDigSpot = {0.0f, 0.0f, 0.0f};
        // The odds are worked out once per level, after the position and last spot are set; the
        // digs below then draw from them.
        BrudoUpdateDigOdds(work_);
        int animals = 0;
        constexpr int kDigs = 400;
        for (int i = 0; i < kDigs; ++i) {
            BrudoDigResult(work_, motion_, player_);
            if (FindSound() == 1264) ++animals;
            // The delayed sound must go before the next dig, or FindSound could report an old
            // find. The next pointer is read first because FreeTask gives the record back.
            for (Task* t = FirstTaskOfLevel(6); t != nullptr;) {
                Task* next = t->next;
                FreeTask(t);
                t = next;
            }
        }
        if (level == 2) {
            // 400 digs at 0.3 give 120, with 20 allowed either way; the standard deviation is
            // about 9.
            EXPECT_NEAR(animals, kDigs * 0.3, kDigs * 0.05);
        } else {
            EXPECT_EQ(animals, 0) << "elsewhere that share finds nothing";
        }
    }
}

TEST_F(BrudoFists, ABuriedHuntPieceNearbyTakesTheFind) {
    GetGameState().level = 5;
    GetGameState().act = 2;
    GetGameState().demoPlaying = 1; // fixed targets, the second one buried
    // Level, act and demo flag must be set before this call. The check is fatal because without
    // the hunt the digs below would prove nothing.
    ASSERT_EQ(HuntStageSetup(), 1);
    const VECTOR piece{10.0f, 0.0f, 0.0f};
    ASSERT_EQ(HuntPieceSetPos(0x24, &piece), 1);
    // The dig 10 away from the piece comes before the one 35 away, because the second leaves a
    // delayed sound that would spoil the check for silence.
    work_->position = {0.0f, 0.0f, 0.0f};
    BrudoDigResult(work_, motion_, player_);
    EXPECT_EQ(FindSound(), 0) << "no find of its own";
    work_->position = {45.0f, 0.0f, 0.0f};
    BrudoDigResult(work_, motion_, player_);
    EXPECT_NE(FindSound(), 0);
    // A global that the fixtures in brudo_glide_test.cpp and brudo_test.cpp do not reset.
    HuntActive = 0;
}

TEST_F(BrudoFists, TwoPressesQueueTheSecondPunchAndALatePressCutsIn) {
    work_->mode = kBrudoActStand;
    Hold(kAttackButton);
    Step();
    ASSERT_EQ(work_->mode, kBrudoActPunch);
    ASSERT_EQ(player_->anim.reqAnim, 54);
    EXPECT_EQ(BrudoScratchOf(player_).charge, 0);
    // A press before frame 20 queues the next punch.
    Hold(0);
    Step();
    // Set by hand, just short of the switch at 20: the press may only link 54 to 55 in the shared
    // animation table, while 54 goes on playing.
    player_->anim.frame = 19.5f;
    Hold(kAttackButton);
    Step();
    EXPECT_EQ(player_->anim.reqAnim, 54);
    EXPECT_EQ(BrudoAnimTable[54].next, 55);
    // At frame 20 a queued punch (or a press) takes over at once.
    Hold(0);
    // With the button up there is no press in this step, so the change to 55 can come only from
    // the queued link.
    player_->anim.frame = 20.0f;
    Step();
    EXPECT_EQ(player_->anim.reqAnim, 55);
    EXPECT_EQ(player_->anim.frame, 0.0f);
    // Past 20 with nothing queued, a fresh press moves straight on to 56 in the same step.
    player_->anim.frame = 25.0f;
    Hold(kAttackButton);
    Step();
    EXPECT_EQ(player_->anim.reqAnim, 56);
    // A new combo starts with every link cleared.
    work_->mode = kBrudoActStand;
    Hold(0);
    Step();
    Hold(kAttackButton);
    Step();
    EXPECT_EQ(BrudoAnimTable[54].next, 0);
    EXPECT_EQ(BrudoAnimTable[55].next, 0);
}

TEST_F(BrudoFists, AHeldPunchChargesToOneTwentyAndReleasesIntoTheDash) {
    player_->upgrades = kUpgradePunch;
    work_->mode = kBrudoActStand;
    BrudoScratchOf(player_).charge = 0; // a punch has just ended with the button held
    Hold(kAttackButton);
    // Charge adds one per call, so 120 is reached with ten calls to spare and those must leave it
    // there.
    for (int i = 0; i < 130; ++i)
        Charge();
    EXPECT_EQ(BrudoScratchOf(player_).charge, 120);
    EXPECT_EQ(IsSEActive(21, work_), 1) << "the full sound";
    // A full charge blocks the jump: the action is 6 for a frame, without lift.
    Hold(kAttackButton | kBrudoFistsJumpButton);
    Step();
    EXPECT_EQ(work_->mode, kBrudoActJump);
    EXPECT_EQ(player_->localSpeed.y, 0.0f);
    EXPECT_EQ(IsSEActive(17, work_), 0) << "no jump sound";
    // The release is acted on by Charge, not Step: at 120 it starts the dash, sets counter B to
    // 180 and puts the charge back to -1.
    Hold(0);
    Charge();
    EXPECT_EQ(work_->mode, kBrudoActChargedDash);
    EXPECT_EQ(player_->anim.reqAnim, 35);
    EXPECT_EQ(BrudoCounterB(work_), 180);
    EXPECT_EQ(BrudoScratchOf(player_).charge, -1);
    // Without a target the dash ends on its first frame as a fall.
    Step();
    BrudoChargedDashStep(work_, motion_, player_);
    EXPECT_EQ(work_->mode, kBrudoActFall);
    EXPECT_EQ(player_->anim.reqAnim, 18);
}

TEST_F(BrudoFists, LettingGoCostsTheChargeWithItsSoundOnlyOutsideThePunch) {
    player_->upgrades = kUpgradePunch;
    // Released during the punch: the charge goes quietly.
    work_->mode = kBrudoActStand;
    Hold(kAttackButton);
    Step();
    ASSERT_EQ(work_->mode, kBrudoActPunch);
    Hold(0);
    Charge();
    Step();
    EXPECT_EQ(BrudoScratchOf(player_).charge, -1);
    // Has to be checked before the second half, which queues sound 793 for the same owner.
    EXPECT_EQ(IsSEActive(793, work_), 0);
    // Held through the punch and let go before 120 back in stand: sound 793.
    work_->mode = kBrudoActStand;
    BrudoScratchOf(player_).charge = 0;
    Hold(kAttackButton);
    // Fifty calls give a charge of 50, short of 120, so letting go in stand plays the sound and
    // starts no dash.
    for (int i = 0; i < 50; ++i)
        Charge();
    EXPECT_EQ(BrudoScratchOf(player_).charge, 50);
    Hold(0);
    Charge();
    EXPECT_EQ(BrudoScratchOf(player_).charge, -1);
    EXPECT_EQ(IsSEActive(793, work_), 1);
    EXPECT_EQ(work_->mode, kBrudoActStand);
}

TEST_F(BrudoFists, ADashHeldAgainstAWallEndsOnItsThirtySecondFrame) {
    work_->mode = kBrudoActChargedDash;
    BrudoCounterB(work_) = 180;
    // Entries 1 to 3 hold the present position, so the dash sees a body that has not moved, as if
    // a wall held it. It then ends at frame 32, far short of the 180 in counter B.
    for (int k = 1; k <= 3; ++k)
        SetPlayerHistory(0, k, &work_->position, nullptr);
    int frames = 0;
    while (work_->mode == kBrudoActChargedDash && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 32);
    EXPECT_EQ(work_->mode, kBrudoActFall);
    EXPECT_EQ(player_->anim.reqAnim, 19);
}

TEST_F(BrudoFists, TheThirdPunchLungesToFourAndDecays) {
    work_->mode = kBrudoActPunch;
    player_->anim.reqAnim = 56;
    struct Case {
        float frame, before, after;
    };
    // The rise fits 0.8 per frame past 15: (17.5 - 15) * 0.8 = 2 and (20 - 15) * 0.8 = 4, the
    // latter even from a speed of 1. At frame 30 one call takes 4 down to 1.
    const Case cases[] = {{15.0f, 0.0f, 0.0f}, {17.5f, 0.0f, 2.0f}, {20.0f, 1.0f, 4.0f}, {30.0f, 4.0f, 1.0f}};
    for (const Case& c : cases) {
        player_->anim.frame = c.frame;
        player_->localSpeed.x = c.before;
        BrudoPunchStep(work_, motion_, player_);
        EXPECT_FLOAT_EQ(player_->localSpeed.x, c.after) << c.frame;
    }
}

} // namespace
