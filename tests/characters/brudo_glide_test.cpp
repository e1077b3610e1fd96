// Brudo's glide, wall climb and path holds on small real land, driven through his task and state machine.
#include "characters/brudostate.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/gravity.h"
#include "gameheap.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "pad.h"
#include "player/player.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "realland.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks the glide, the wall climb and the two path holds by placing Brudo in a chosen pose and
// running single steps. The fixture creates him through BrudoMain but leaves him off the ground;
// Place sets where he is and where he was, and Stick sets the published stick. Some tests go
// through the state machine with Step, others call the glide, wall or hang routine directly. Land
// exists only where a test adds and builds it, so elsewhere a wall or floor is absent or written
// into the ground record by hand.
constexpr uint32_t kBrudoGlideJumpButton = 0x4;
constexpr uint32_t kWater = 0x400002;

class BrudoAir : public ::testing::Test {
  protected:
    // The land is cleared here and in TearDown, so a test without land does not meet another's
    // floor. Unlike the fixture for the fists, this one does not set the on-ground flag.
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        realland::Clear();
        ResetSoundQueue();
        ResetGravity();
        Camera = CameraState{};
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        GetGameState().character = 3;
        ModeWord = kTopModeTitle;
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
        std::memset(PublishedPadAngle, 0, sizeof(PublishedPadAngle));
        PadButtonMasks[0] = 0x402;
        PadButtonMasks[1] = kBrudoGlideJumpButton;
        PadButtonMasks[4] = 0x402;
        task_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, BrudoMain);
        BrudoMain(task_); // creation
        work_ = task_->work;
        motion_ = task_->motionWork;
        player_ = PlayerWorks[0];
    }
    void TearDown() override { realland::Clear(); }

    // The body centre and history entry 1 must match the new position, or a sweep would start from
    // the old place and cross whatever lies between. Taking the point by value lets callers pass
    // work_->position itself.
    void Place(VECTOR at) {
        work_->position = at;
        BrudoPlaceBodyCentre(work_, player_);
        SetPlayerHistory(0, 1, &at, nullptr);
    }
    void Step() { BrudoActionStep(work_, motion_, player_); }
    // Angles count 0x10000 to a full turn, so 0x4000 is a quarter. The magnitude is the full 1.0.
    void Stick(uint32_t angle) {
        PublishedPadMagnitude[0] = 1.0f;
        PublishedPadAngle[0] = angle;
    }

    Task* task_ = nullptr;
    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
};

TEST_F(BrudoAir, AGlideStartsAtJogSpeedAtLeast) {
    const float jog = player_->params.jogSpeed;
    // Pins the number that the start speeds are chosen around: 0 and 1.0 are raised to 1.39, while
    // 1.39 and 2.5 are kept.
    ASSERT_FLOAT_EQ(jog, 1.39f);
    for (float start : {0.0f, 1.0f, 1.39f, 2.5f}) {
        // The upward 0.7 and the grip of 500 are leftovers that the start of a glide must clear.
        player_->localSpeed = {start, 0.7f, 0.0f};
        BrudoScratchOf(player_).grip = 500;
        BrudoStartGlide(work_, motion_, player_);
        EXPECT_FLOAT_EQ(player_->localSpeed.x, start < jog ? jog : start) << start;
        EXPECT_EQ(player_->localSpeed.y, 0.0f);
        EXPECT_EQ(BrudoScratchOf(player_).grip, 0);
    }
}

TEST_F(BrudoAir, WaterTouchedByTheSweepEndsTheGlide) {
    realland::AddFloor(0.0f, kWater);
    realland::Build();
    Place({0.0f, -1.0f, 0.0f}); // the sweep's sphere reaches into the water
    work_->mode = kBrudoActGlide;
    // Both flags are set beforehand so that the last check shows them being cleared by the skid.
    work_->flags |= kBrudoFlagAttacking | kTaskWorkRolled;
    player_->localSpeed = {1.39f, 0.0f, 0.0f};
    BrudoGlideStep(work_, motion_, player_);
    EXPECT_EQ(work_->mode, kBrudoActSkid);
    EXPECT_EQ(player_->anim.reqAnim, 53);
    EXPECT_EQ(work_->flags & (kBrudoFlagAttacking | kTaskWorkRolled), 0);
}

TEST_F(BrudoAir, ElevenSteepContactsInARowLiftTheGlider) {
    realland::AddFloor(0.0f);
    realland::Build();
    motion_->speed = {0.0f, -2.0f, 0.0f};
    Place({0.0f, 0.5f, 0.0f});
    // Contacts one to ten leave the height alone and the eleventh raises it by 5. The assertion is
    // fatal because one missed contact would break the row and make the later counts meaningless.
    for (int i = 1; i <= 11; ++i) {
        const float y = work_->position.y;
        ASSERT_EQ(BrudoAirWallCheck(work_, motion_, player_), 1) << i;
        EXPECT_FLOAT_EQ(work_->position.y - y, i == 11 ? 5.0f : 0.0f) << i;
        // Makes the present position the previous one too, so that the next check sweeps from
        // here, also after the lift.
        Place(work_->position);
    }
    // Nothing in reach starts the count again.
    Place({0.0f, 0.5f, 0.0f});
    for (int i = 1; i <= 10; ++i) {
        ASSERT_EQ(BrudoAirWallCheck(work_, motion_, player_), 1);
        Place(work_->position);
    }
    // Out of reach at height 50 the check answers 0 and ends the row of ten. Without that, the
    // next contact would be the eleventh and would lift him.
    Place({0.0f, 50.0f, 0.0f});
    EXPECT_EQ(BrudoAirWallCheck(work_, motion_, player_), 0);
    Place({0.0f, 0.5f, 0.0f});
    const float y = work_->position.y;
    EXPECT_EQ(BrudoAirWallCheck(work_, motion_, player_), 1);
    EXPECT_FLOAT_EQ(work_->position.y, y) << "the first contact after a break does not lift";
}

TEST_F(BrudoAir, AWallTurnsTheHeadingMirroredOrAlongIt) {
    // The wall faces -x (its normal's heading is 0x8000).
    const VECTOR n{-1.0f, 0.0f, 0.0f};
    struct Case {
        int32_t heading, turned;
    };
    // Mirroring is 0x8000 minus the heading, and 0x2000, exactly 8192 from head on, still fits it:
    // 0x8000 - 0x2000 = 0x6000. At 0x3000 the result is 0x4000, parallel to the wall; 0xD000 leans
    // the other way and gives 0xC000.
    const Case cases[] = {
        {0x0000, 0x8000},                   // head on: straight back
        {0x1000, 0x7000},                   // within 8192 of head on: mirrored
        {0x2000, 0x6000}, {0x3000, 0x4000}, // beyond: along the wall, to the side it leans
        {0xD000, 0xC000},
    };
    for (const Case& c : cases) {
        // Undoes the push of the previous row, so that the check of -1.0 holds for a single push.
        Place({0.0f, 0.0f, 0.0f});
        work_->angle.y = c.heading;
        BrudoTurnAlongWall(work_, motion_, player_, &n);
        EXPECT_EQ(work_->angle.y, c.turned) << std::hex << c.heading;
        EXPECT_EQ(motion_->words[kMotionWordWantedHeading].i, c.turned);
        EXPECT_FLOAT_EQ(work_->position.x, -1.0f) << "pushed off by the normal";
    }
}

TEST_F(BrudoAir, AClimberLetsGoAfterSixFramesWithoutTheWall) {
    work_->mode = kBrudoActWallClimb;
    player_->anim.reqAnim = 49;
    // The grip counts the frames he may go on without a wall. There is no land here, so from 6 the
    // first five steps keep the climb and the sixth drops him.
    BrudoScratchOf(player_).grip = 6;
    for (int i = 1; i < 6; ++i) {
        Step();
        ASSERT_EQ(work_->mode, kBrudoActWallClimb) << "frame " << i;
    }
    Step();
    EXPECT_EQ(work_->mode, kBrudoActFall);
    EXPECT_EQ(player_->anim.reqAnim, 19);
}

TEST_F(BrudoAir, AWallInReachKeepsTheGrip) {
    realland::AddWall(4.0f);
    realland::Build();
    Place({0.0f, 0.0f, 0.0f});
    work_->mode = kBrudoActWallClimb;
    player_->anim.reqAnim = 49;
    // A grip of 1 would run out on the first step, so staying on for twenty shows that the wall in
    // reach refills it to 6.
    BrudoScratchOf(player_).grip = 1;
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_EQ(work_->mode, kBrudoActWallClimb);
    EXPECT_EQ(BrudoScratchOf(player_).grip, 6);
}

TEST_F(BrudoAir, AFloorBelowStandsHimOffTheWallAndATopEdgeClimbsOver) {
    const float h = player_->params.height;
    // The sign of the vertical speed decides the case: moving down onto the surface he stands,
    // moving up past the edge he climbs over.
    for (float vy : {-0.5f, 0.5f}) {
        Place({0.0f, 0.0f, 0.0f});
        work_->mode = kBrudoActWallClimb;
        player_->anim.reqAnim = 49;
        work_->angle = {0x4000, 0x4000, 0}; // on a wall facing +x: his up axis points away from it
        // Stands in for a ground contact, as no land is built. The large y makes it a floor rather
        // than a wall.
        player_->groundInfo->normal = {1.0f, 0.9f, 0.0f};
        motion_->speed = {0.0f, vy, 0.0f};
        Step();
        if (vy < 0.0f) {
            EXPECT_EQ(work_->mode, kBrudoActStand);
            // He is moved out along +x, away from the wall, by 0.3 of his height, and his fall is
            // stopped.
            EXPECT_FLOAT_EQ(work_->position.x, 0.3f * h);
            EXPECT_EQ(motion_->speed.y, 0.0f);
        } else {
            EXPECT_EQ(work_->mode, kBrudoActClimbOver);
            EXPECT_EQ(player_->anim.reqAnim, 50);
            EXPECT_FLOAT_EQ(motion_->speed.y, 0.028f * h);
        }
    }
}

TEST_F(BrudoAir, AJumpOffTheWallLeavesAwayFromIt) {
    Place({0.0f, 0.0f, 0.0f});
    work_->mode = kBrudoActWallClimb;
    player_->anim.reqAnim = 49;
    work_->angle = {0x4000, 0x4000, 0};
    VECTOR up{0.0f, 1.0f, 0.0f};
    // Taken before the step, because the jump sets him upright and the direction away from the
    // wall could no longer be read from his angles.
    LocalToWorldVector(work_, &up);
    PlayerPads[0].pressed = PlayerPads[0].held = kBrudoGlideJumpButton;
    Step();
    EXPECT_EQ(work_->mode, kBrudoActJump);
    EXPECT_EQ(player_->anim.reqAnim, 14);
    // The same value goes forward and up, so he leaves at 45 degrees.
    const float v = player_->params.jumpSpeed * 0.5325f;
    EXPECT_FLOAT_EQ(player_->localSpeed.x, v);
    EXPECT_FLOAT_EQ(player_->localSpeed.y, v);
    EXPECT_EQ(work_->angle.x, 0);
    EXPECT_EQ(work_->angle.z, 0);
    VECTOR forward{1.0f, 0.0f, 0.0f};
    LocalToWorldVector(work_, &forward);
    // Both are unit vectors and the old up axis lies flat, so a dot product of 1 means the same
    // direction.
    EXPECT_NEAR(forward.x * up.x + forward.z * up.z, 1.0f, 1e-3f) << "heads along the wall's normal";
    EXPECT_NE(work_->flags & kTaskWorkRolled, 0);
}

TEST_F(BrudoAir, AHangReleasedMidCycleMovesOnToTheNextRestFrame) {
    struct Case {
        float speed, frame, restFrame;
        uint16_t rest;
    };
    // The rest frames are 0 and 32. Moving forward, 10 goes on to 32 and 40 wraps to 0; moving
    // backward, 10 returns to 0 and 40 to 32. The animation follows the frame reached: 102 at 32
    // and 103 at 0.
    const Case cases[] = {{0.375f, 10.0f, 32.0f, 102},
                          {0.375f, 40.0f, 0.0f, 103},
                          {-0.375f, 10.0f, 0.0f, 103},
                          {-0.375f, 40.0f, 32.0f, 102}};
    for (const Case& c : cases) {
        work_->mode = kBrudoActPathHangMove;
        player_->anim.reqAnim = 101;
        player_->anim.frame = c.frame;
        player_->localSpeed.x = c.speed;
        motion_->words[kMotionWordDrive].f = 1.0f;
        int steps = 0;
        // Nothing else here advances the animation, so the hang step itself must bring the frame
        // to the rest value. The stick is at zero throughout, as SetUp left it.
        while (work_->mode == kBrudoActPathHangMove && steps < 40) {
            BrudoHangStep(work_, motion_, player_);
            ++steps;
        }
        EXPECT_EQ(work_->mode, kBrudoActPathHang) << c.frame;
        EXPECT_EQ(player_->anim.frame, c.restFrame) << c.frame;
        EXPECT_EQ(player_->anim.reqAnim, c.rest) << c.frame;
        EXPECT_EQ(player_->localSpeed.x, 0.0f);
    }
    // The path's end stops at once, on the nearer rest pose.
    work_->mode = kBrudoActPathHangMove;
    // Frame 20 is 12 away from 32 and 20 away from 0, which picks 102.
    player_->anim.frame = 20.0f;
    player_->localSpeed.x = 0.375f;
    motion_->words[kMotionWordDrive].f = 0.0f;
    BrudoHangStep(work_, motion_, player_);
    EXPECT_EQ(work_->mode, kBrudoActPathHang);
    EXPECT_EQ(player_->anim.reqAnim, 102);
}

TEST_F(BrudoAir, OnTheClimbingPathTheStickIsJudgedAgainstTheCamera) {
    // A local record, so the global pointer to it is cleared before the test returns.
    TaskWork camera{};
    CameraTaskWork = &camera;
    work_->flags |= kTaskWorkAttached;
    struct Case {
        int32_t camera;
        uint32_t stick;
        float speed;
    };
    // Up the screen is 0xC000 - camera heading, whatever the player's heading.
    const Case cases[] = {{0x0000, 0xC000, 0.375f},
                          {0x0000, 0x4000, -0.375f},
                          {0x4000, 0x8000, 0.375f},
                          {0x4000, 0x0000, -0.375f}};
    for (const Case& c : cases) {
        work_->mode = kBrudoActPathClimb;
        // A heading that matches none of the stick angles; if it were used in place of the
        // camera's, the signs would come out wrong.
        work_->angle.y = 0x2000;
        camera.angle.y = c.camera;
        Stick(c.stick);
        Step();
        EXPECT_FLOAT_EQ(player_->localSpeed.x, c.speed) << std::hex << c.camera << " " << c.stick;
        EXPECT_EQ(work_->mode, kBrudoActPathClimb);
    }
    // The object letting go drops him.
    work_->flags &= static_cast<uint16_t>(~kTaskWorkAttached);
    Step();
    EXPECT_EQ(work_->mode, kBrudoActFall);
    CameraTaskWork = nullptr;
}

} // namespace
