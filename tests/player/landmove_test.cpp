/*
 * Runs the player's land movement one step at a time on small made-up land and checks the
 * position, speed, flags and return code that result. A test adds faces through realland, builds
 * them, spawns a player into slot 0, sets his speed and flags with Move and calls PlayerMoveStep.
 * Values forced into the player record go in after Spawn, which sets that record up anew. Tests
 * that loop over cases call SetUp again for a fresh world and then spawn again. A derived fixture
 * adds an object in contact by writing the collision result directly, without running a collision
 * pass.
 */
#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/gravity.h"
#include "collision/landcache.h"
#include "collision/landcollision.h"
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "gameheap.h"
#include "gamestate.h"
#include "pad.h"
#include "player/landmove.h"
#include "player/objectcontact.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "realland.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t Solid = 1;

// The quad with corners c - a - b ... in AddFloor's order, whose face normal is b x a.
std::vector<VECTOR> Quad(VECTOR c, VECTOR a, VECTOR b) {
    // The corners lie at c plus or minus a and b, so a and b are half edges. With a along +x and b
    // along +z the normal is +y, a floor; with a along +y and the same b it is -x, a wall.
    auto at = [&](float s, float t) {
        return VECTOR{c.x + a.x * s + b.x * t, c.y + a.y * s + b.y * t, c.z + a.z * s + b.z * t};
    };
    return {at(-1, 1), at(1, 1), at(-1, -1), at(1, -1)};
}

class LandMove : public ::testing::Test {
  protected:
    // Loops call this again between cases. Land, player tables, gravity and game state are global,
    // so what one case leaves there would reach the next. The pointers w, m and p are not reset
    // and go stale here until the next Spawn.
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        realland::Clear();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        ResetGravity();
        PlayerPushedOutFlag = 0;
        std::memset(PublishedPadAngle, 0, sizeof(PublishedPadAngle));
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
    }
    void TearDown() override { realland::Clear(); }

    // Torvo (or another character) in slot 0 at a position, airborne and still.
    void Spawn(VECTOR at, int32_t character = 0) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
        // The low byte of the value is the slot, 0 here, and the next byte the character:
        // character 6 gives 0x600. It has to be in place before PlayerInit runs on the task.
        t->work->value = static_cast<uint32_t>(character) << 8;
        t->work->position = at;
        PlayerInit(0, t);
        w = t->work;
        m = t->motionWork;
        p = PlayerWorks[0];
        ASSERT_NE(p, nullptr);
        // 1 stands for level ground under him. A test that wants a slope overwrites it after
        // Spawn.
        p->surfaceUpDot = 1.0f;
    }
    // The flags are replaced, not merged, and the previous frame's flags get the same value, so
    // the step sees a player who was already grounded, or already airborne, one frame earlier.
    void Move(VECTOR speed, VECTOR local, uint16_t flags) {
        m->speed = speed;
        p->localSpeed = local;
        w->flags = flags;
        p->prevTaskFlags = flags;
    }

    TaskWork* w = nullptr;
    MotionWork* m = nullptr;
    PlayerWork* p = nullptr;
};

// The floor is at 0 and the player at 0.5. Standing still he is not pulled down yet stays
// grounded, so small gaps do not make him twitch; with any speed, here 0.5 along x, the same gap
// is closed.
TEST_F(LandMove, AStillPlayerWithinAUnitOfItsSnapKeepsItsPlace) {
    realland::AddFloor(0.0f);
    realland::Build();
    Spawn({0.0f, 0.5f, 0.0f});
    Move({0, 0, 0}, {0, 0, 0}, kTaskWorkOnGround);
    EXPECT_EQ(PlayerMoveStep(w, m, p), 0);
    EXPECT_EQ(w->position.y, 0.5f);
    EXPECT_TRUE(w->flags & kTaskWorkOnGround);
    // Moving, it is snapped onto the floor.
    Move({0.5f, 0, 0}, {0.5f, 0, 0}, kTaskWorkOnGround);
    PlayerMoveStep(w, m, p);
    EXPECT_NEAR(w->position.y, 0.0f, 1e-4f);
    EXPECT_NEAR(w->position.x, 0.5f, 1e-4f);
}

// The player starts at x 110, past the edge of the upper floor, with the next floor 20 below. He
// is held only if speed, stick and slope all allow it; each of the last three cases breaks just
// one of these conditions.
TEST_F(LandMove, ASlowWalkOffALedgeIsHeldBack) {
    struct Case {
        float speed;
        float stick;
        float upDot;
        bool held;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f, true},   // no stick
        {1.39f, 0.9f, 1.0f, true},  // at the limits
        {1.5f, 0.0f, 1.0f, false},  // faster than jogging
        {1.0f, 0.95f, 1.0f, false}, // pushing the stick further
        {1.0f, 0.0f, 0.6f, false},  // on a slope
    };
    for (const Case& c : cases) {
        SetUp();
        realland::AddFloor(0.0f);
        realland::AddFloor(-20.0f, Solid, 300.0f);
        realland::Build();
        Spawn({110.0f, 0.0f, 0.0f});
        // Written after Spawn, which sets it to 1.
        p->surfaceUpDot = c.upDot;
        PublishedPadMagnitude[0] = c.stick;
        Move({c.speed, 0, 0}, {c.speed, 0, 0}, kTaskWorkOnGround);
        PlayerMoveStep(w, m, p);
        // Held back means the step is undone and half a step more is taken away: at speed 1 he
        // ends at 109.5, not 111. He leaves the ground in both outcomes, so the flag does not tell
        // them apart.
        if (c.held) {
            EXPECT_FLOAT_EQ(w->position.x, 110.0f - c.speed * 0.5f) << c.speed << " " << c.stick;
            EXPECT_EQ(m->speed.x, 0.0f);
        } else {
            EXPECT_FLOAT_EQ(w->position.x, 110.0f + c.speed) << c.speed << " " << c.stick << " " << c.upDot;
        }
        EXPECT_FALSE(w->flags & kTaskWorkOnGround);
    }
}

TEST_F(LandMove, ASlowLandingOnASteepFaceDoesNotHoldAndPushesOff) {
    // A face 75 degrees from level, the body already tilted onto it.
    const float s = std::sin(75.0f * 3.14159265f / 180.0f), c = std::cos(75.0f * 3.14159265f / 180.0f);
    // The normal of the face, about (-0.966, 0.259, 0). It equals b x a for the half edges below:
    // a runs up the slope and b along z.
    const VECTOR n{-s, c, 0.0f};
    const std::vector<VECTOR> face = Quad({0, 0, 0}, {100.0f * c, 100.0f * s, 0}, {0, 0, 100.0f});
    auto land = [&](float forward) {
        SetUp();
        realland::AddQuads(face.data(), 1);
        realland::Build();
        // He starts one unit off the face along its normal and moves one unit straight back into
        // it, so the step ends exactly on the face. Only the forward speed differs between the
        // runs.
        Spawn(n);
        int32_t ax = 0, az = 0;
        DirectionToAngles(n.x, n.y, n.z, &ax, &az);
        w->angle = {ax, 0, az};
        Move({-n.x, -n.y, -n.z}, {forward, 0, 0}, 0);
        PlayerMoveStep(w, m, p);
    };
    land(1.0f);
    // Copies are needed, as the next call of land sets everything up again and points w and m at a
    // new player.
    const VECTOR pushedPos = w->position, pushedSpeed = m->speed;
    const uint16_t pushedFlags = w->flags;
    land(-1.0f);
    EXPECT_FALSE(pushedFlags & kTaskWorkOnGround);
    EXPECT_FALSE(w->flags & kTaskWorkOnGround);
    // Neither run holds, so subtracting them cancels all they share and leaves the push given to
    // the forward mover alone: 3 units along the normal, about -2.90 in x and 0.78 in y. The speed
    // gains 2 along the normal in x only, about -1.93.
    EXPECT_NEAR(pushedPos.x - w->position.x, 3.0f * n.x, 1e-3f);
    EXPECT_NEAR(pushedPos.y - w->position.y, 3.0f * n.y, 1e-3f);
    EXPECT_NEAR(pushedSpeed.x - m->speed.x, 2.0f * n.x, 1e-3f);
    EXPECT_EQ(pushedSpeed.y, m->speed.y);
    // Fast enough, the same landing holds.
    land(2.0f);
    EXPECT_TRUE(w->flags & kTaskWorkOnGround);
}

// One land object of a floor and a wall facing -x at x = wallX.
void FloorAndWall(float wallX) {
    // The floor ends exactly at the wall: for wallX 8 it spans x from -92 to 8. The wall reaches
    // from 50 below the floor to 50 above it.
    std::vector<VECTOR> q = Quad({wallX - 50.0f, 0, 0}, {50.0f, 0, 0}, {0, 0, 50.0f});
    const std::vector<VECTOR> wall = Quad({wallX, 0, 0}, {0, 50.0f, 0}, {0, 0, 50.0f});
    q.insert(q.end(), wall.begin(), wall.end());
    realland::AddQuads(q.data(), 2);
    realland::Build();
}

// The result tells the two contacts apart: 2 for the head-on stop at 3.7, 1 for the slow touch at
// 1.0, which keeps a remnant of 0.092 along x. The push direction is the wall's normal, -1 in x.
TEST_F(LandMove, RunningHeadOnIntoAWallOnLandingStopsAtDashSpeed) {
    FloorAndWall(8.0f);
    Spawn({0, 0, 0});
    Move({3.7f, -0.4f, 0}, {3.7f, 0, 0}, 0);
    EXPECT_EQ(PlayerMoveStep(w, m, p), 2);
    EXPECT_TRUE(w->flags & kTaskWorkOnGround);
    EXPECT_EQ(p->pushOut.x, -1.0f);

    SetUp();
    FloorAndWall(5.2f);
    Spawn({0, 0, 0});
    Move({1.0f, 0, 0}, {1.0f, 0, 0}, 0);
    EXPECT_EQ(PlayerMoveStep(w, m, p), 1);
    EXPECT_NEAR(m->speed.x, 0.46f * 0.2f, 1e-6f);
    EXPECT_EQ(m->speed.z, 0.0f);
}

// The content's fence stands in the player's way from either side, whichever way it is laid: walked into
// from behind its face it holds him on his side as it does from the front.
TEST_F(LandMove, AFencePiecesHoldAPlayerPressedAgainstThemFromEitherSide) {
    constexpr float kHalf = 40.0f, kHeight = 40.0f;
    for (bool reversed : {false, true}) {
        for (float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << "reversed " << reversed << " side " << side);
            SetUp();
            std::vector<LandCorners> quads{
                {{{-45, 0, 45}, {45, 0, 45}, {-45, 0, -45}, {45, 0, -45}}, 0xFF808080u, kLandSolid}};
            // Swapping the two ends turns the fence's face to the other side while it stays on the
            // line x 0, so the four passes cover both faces and both approaches.
            const float z0 = reversed ? kHalf : -kHalf;
            AppendFence(&quads, 0.0f, z0, 0.0f, -z0, 0.0f, kHeight);
            LANDTABLE* table = BuildQuadLand(quads.data(), int32_t(quads.size()), "WALLTEST", 1);
            table->flags = kLandLinked; // no archive to load
            // This land is hooked in as the table of level 0, the level SetUp leaves selected, and
            // does not go through realland. The lists are then rebuilt by force so that they come
            // from this pass's table.
            LevelLandTables[0] = table;
            SelectLandTable();
            ForceLandListRebuild();
            UpdateLandLists();
            Spawn({side * 12.0f, 0.0f, 0.0f});
            // At 0.6 a frame, 40 frames cover 24 units, twice the 12 he starts from, so an open
            // fence would let him cross at about frame 20. Move is repeated as the step may change
            // his speed and flags.
            for (int frame = 0; frame < 40; ++frame) {
                Move({-side * 0.6f, 0, 0}, {-side * 0.6f, 0, 0}, kTaskWorkOnGround);
                PlayerMoveStep(w, m, p);
                ASSERT_GT(w->position.x * side, 0.0f) << "frame " << frame;
            }
            EXPECT_LT(w->position.x * side, 8.0f); // it did reach the fence
            PlayerFree(0);
        }
    }
}

// Both fall from 2 by 2.5. Character 0 goes through the surface to -0.5, while character 6 is
// stopped at 0 and grounded. The land stays between the two; only slot 0 is freed for the second
// player.
TEST_F(LandMove, WaterIsPassedThroughByAllButQ408) {
    realland::AddFloor(0.0f, 0x2);
    realland::Build();
    Spawn({0, 2.0f, 0});
    Move({0, -2.5f, 0}, {0, -2.5f, 0}, 0);
    PlayerMoveStep(w, m, p);
    EXPECT_FALSE(w->flags & kTaskWorkOnGround);
    EXPECT_FLOAT_EQ(w->position.y, -0.5f);
    PlayerFree(0);
    Spawn({0, 2.0f, 0}, 6);
    Move({0, -2.5f, 0}, {0, -2.5f, 0}, 0);
    PlayerMoveStep(w, m, p);
    EXPECT_TRUE(w->flags & kTaskWorkOnGround);
    EXPECT_NEAR(w->position.y, 0.0f, 1e-4f);
}

// The move from 1 down by 1.5 would end at -0.5. Either flag keeps the face from counting as
// ground, yet it still blocks: he must not end below 0. On level 9 the second flag has an
// exception, tested further down.
TEST_F(LandMove, NeverGroundFlagsMakeAWall) {
    for (uint32_t flag : {0x40u, 0x200000u}) {
        SetUp();
        realland::AddFloor(0.0f, Solid | flag);
        realland::Build();
        Spawn({0, 1.0f, 0});
        Move({0, -1.5f, 0}, {0, -1.5f, 0}, 0);
        PlayerMoveStep(w, m, p);
        EXPECT_FALSE(w->flags & kTaskWorkOnGround) << flag;
        EXPECT_GE(w->position.y, 0.0f) << flag;
    }
}

TEST_F(LandMove, MovingLandCarriesThePlayer) {
    Task* owner = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 2, nullptr);
    owner->work->flags = kTaskWorkRolled; // an active land object
    realland::AddMovingFloor(owner, {0, 0, 0}, Solid, 50.0f, 70.0f);
    realland::Build();
    // The player has no speed of his own, so the 2 units in x and the turn of 0x100 that he ends
    // with can only come from this block of the land's owner.
    owner->work3->block[0].words[4].f = 2.0f; // this frame's displacement for player 0
    owner->work3->block[0].words[2].i = 0x100;
    Spawn({0, 0, 0});
    Move({0, 0, 0}, {0, 0, 0}, kTaskWorkOnGround);
    PlayerMoveStep(w, m, p);
    EXPECT_TRUE(w->flags & kTaskWorkOnGround);
    EXPECT_EQ(p->groundEntry, owner);
    EXPECT_NEAR(w->position.x, 2.0f, 1e-4f);
    EXPECT_EQ(w->angle.y, 0x100);
}

TEST_F(LandMove, SurfacePhysicsFollowTheWaterAndTheFloor) {
    realland::AddFloor(0.0f, Solid | 0x8);
    realland::Build();
    Spawn({0, 0, 0});
    // Set by hand, as no land here lies above him. Both this and the floor's 0x8 are in force
    // during the one step, and the factors below are taken on character 0's row of the table.
    p->ground.aboveFlags = 0x400000;
    Move({0.5f, 0, 0}, {0.5f, 0, 0}, kTaskWorkOnGround);
    PlayerMoveStep(w, m, p);
    EXPECT_EQ(p->surfaceFlags & 0x8, 0x8u);
    EXPECT_FLOAT_EQ(m->weight, 0.15f);
    EXPECT_FLOAT_EQ(p->params.gravity, PhysicsParamsTable[0].gravity * 0.6f);
    EXPECT_FLOAT_EQ(p->params.runAccel, PhysicsParamsTable[0].runAccel * 0.45f);
}

// Object contact ---------------------------------------------------------------------------------------

class ObjectContact : public LandMove {
  protected:
    // A pushing sphere of radius 10 at (10, 0, 0) touching the player at the origin.
    void Touch(uint8_t push = 1, uint32_t shapeFlags = 0) {
        realland::Build();
        Spawn({0, 0, 0});
        Task* self = PlayerTasks[0];
        CollisionShape body{};
        body.form = ShapeSphere;
        body.a = 4.0f;
        ASSERT_EQ(CreateCollision(self, &body, 1, 0), 1);
        partner = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 2, nullptr);
        partner->work->position = {10.0f, 0, 0};
        CollisionShape shape{};
        shape.form = ShapeSphere;
        shape.push = push;
        shape.flags = shapeFlags;
        shape.a = 10.0f;
        ASSERT_EQ(CreateCollision(partner, &shape, 1, 3), 1);
        w->collision->flags |= CollisionPushed | CollisionSide | CollisionHitNow;
        w->collision->lastPartner = partner->work->collision;
        w->collision->lastPartnerShape = 0;
    }
    Task* partner = nullptr;
};

// At 15 even a glancing hit stops him; at 4 only a nearly head-on one does, and otherwise he is
// deflected with result 1.
TEST_F(ObjectContact, PushingShapesStopOrDeflectByTheSpeedAndTheAngle) {
    struct Case {
        float speed;
        float dot; // of the velocity direction with the push direction (-1, 0, 0)
        int32_t result;
        bool stopped;
    };
    const Case cases[] = {
        {15.0f, -0.1f, 2, true}, {4.0f, -0.99f, 2, true}, {4.0f, -0.5f, 1, false}, {1.0f, -0.5f, 1, false}};
    for (const Case& c : cases) {
        SetUp();
        Touch();
        const float side = std::sqrt(1.0f - c.dot * c.dot);
        // This gives the wanted dot with (-1, 0, 0) at full length: speed 4 and dot -0.5 become 2
        // in x and about 3.46 in z.
        Move({-c.dot * c.speed, 0, side * c.speed}, {c.speed, 0, 0}, 0);
        EXPECT_EQ(PlayerMoveStep(w, m, p), c.result) << c.speed << " " << c.dot;
        if (c.stopped) {
            EXPECT_EQ(m->speed.x, 0.0f);
            EXPECT_EQ(m->speed.z, 0.0f);
        }
        if (c.speed >= 15.0f) {
            EXPECT_EQ(p->localSpeed.x, 0.0f);
        }
        EXPECT_EQ(p->pushOut.x, -1.0f);
    }
}

TEST_F(ObjectContact, ASlowPressIntoAShapeSlidesPastIt) {
    Touch();
    Move({1.0f, 0, 0.0f}, {1.0f, 0, 0}, 0);
    EXPECT_EQ(PlayerMoveStep(w, m, p), 1);
    // Straight into it: the sum of the directions is null and the velocity stops.
    EXPECT_EQ(m->speed.x, 0.0f);
    SetUp();
    Touch();
    Move({0.6f, 0, 0.8f}, {1.0f, 0, 0}, 0);
    PlayerMoveStep(w, m, p);
    // Otherwise along the sum of the two directions.
    EXPECT_NEAR(m->speed.x, -0.4f / std::sqrt(0.8f), 1e-5f);
    // (0.6, 0, 0.8) plus the push (-1, 0, 0) is (-0.4, 0, 0.8), whose length is the root of 0.8.
    // Scaled back to speed 1 it is about (-0.447, 0, 0.894).
    EXPECT_NEAR(m->speed.z, 0.8f / std::sqrt(0.8f), 1e-5f);
    // A shape that does not push leaves the velocity alone.
    SetUp();
    Touch(0);
    Move({0.6f, 0, 0.8f}, {1.0f, 0, 0}, 0);
    EXPECT_EQ(PlayerMoveStep(w, m, p), 0);
    EXPECT_FLOAT_EQ(m->speed.x, 0.6f);
}

// The load depends on the pair: class 5 weighs 0x400 on character 0, 0x600 on character 7 and
// nothing on character 1.
TEST_F(ObjectContact, LoadWeightByCharacterAndClass) {
    struct Case {
        int32_t character;
        uint8_t weightClass;
        int32_t load;
    };
    const Case cases[] = {{0, 4, 0x200}, {0, 5, 0x400}, {0, 6, 0}, {0, 7, 0x800}, {7, 5, 0x600},
                          {7, 6, 0x600}, {1, 5, 0},     {4, 7, 0}, {2, 9, 0}};
    for (const Case& c : cases) {
        SetUp();
        realland::Build();
        Spawn({0, 0, 0}, c.character);
        Task* held = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 2, nullptr);
        CollisionShape shape{};
        ASSERT_EQ(CreateCollision(held, &shape, 1, 3), 1);
        held->work->id = c.weightClass;
        p->heldObject = held;
        w->flags |= 0x0800;
        EXPECT_EQ(GetPlayerLoadWeight(w), c.load) << c.character << " " << int(c.weightClass);
        // Once its task is being freed it counts as nothing.
        DestroyTask(held);
        // The test leaves heldObject and the flag set, so the 0 has to come from the state of the
        // held task.
        EXPECT_EQ(GetPlayerLoadWeight(w), 0);
    }
}

TEST_F(ObjectContact, FacingACarriableObjectKeepsItWithinReach) {
    Touch();
    partner->work->id = 5;
    // Torvo's body radius 4 and the medium reach 7.5: pulled back from 11.5 on.
    for (float x : {11.4f, 11.5f}) {
        // The sum 4 + 7.5 is 11.5 and counts as too far already; 11.4 does not. Position and flag
        // are reset as the other pass may have changed them.
        partner->work->position.x = x;
        w->position = {0, 0, 0};
        PlayerPushedOutFlag = 0;
        EXPECT_EQ(PlayerFaceContactObject(w, m), 1);
        EXPECT_EQ(PlayerPushedOutFlag, x >= 11.5f ? 1 : 0) << x;
    }
    EXPECT_GT(w->position.x, 0.0f); // moved back toward the object
    // Class 7 is too heavy to be faced for carrying and is reported as heavy instead.
    partner->work->id = 7;
    EXPECT_EQ(PlayerFaceContactObject(w, m), 0);
    EXPECT_EQ(IsPlayerTouchingHeavyObject(w), 1);
}

TEST_F(LandMove, TheSameStepsGiveTheSameState) {
    auto run = [&]() {
        SetUp();
        FloorAndWall(60.0f);
        realland::AddFloor(-20.0f, Solid, 300.0f);
        Spawn({0, 3.0f, 0});
        Move({2.0f, -0.5f, 0.3f}, {2.0f, -0.5f, 0}, 0);
        std::vector<float> trace;
        for (int frame = 0; frame < 60; ++frame) {
            PlayerMoveStep(w, m, p);
            // The test plays gravity itself and renews the local speed, which the step may have
            // altered.
            m->speed.y -= 0.1f;
            p->localSpeed = {2.0f, 0, 0};
            trace.insert(trace.end(), {w->position.x, w->position.y, w->position.z, m->speed.x});
        }
        return trace;
    };
    const std::vector<float> a = run();
    const std::vector<float> b = run();
    ASSERT_EQ(a.size(), b.size());
    // Compared bit by bit, so even the last digit or the sign of a zero must match. The sizes are
    // checked first to keep the read within both traces.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

// Pinball tables -----------------------------------------------------------------------------------

TEST_F(LandMove, PinballCorrectionsAreSplitAndBounded) {
    // SetUp clears the game state, so level and act are set here. The 10 units below split into
    // 4.1, 4.1 and 1.8.
    GetGameState().level = 9;
    GetGameState().act = 2;
    realland::AddFloor(0.0f, Solid, 400.0f);
    realland::Build();
    // A 10-unit landing correction is applied in steps of 4.1 and adds up.
    Spawn({0, 0, 0});
    Move({10.0f, 0, 0}, {10.0f, 0, 0}, kTaskWorkOnGround);
    PlayerMoveStep(w, m, p);
    EXPECT_TRUE(w->flags & kTaskWorkOnGround);
    EXPECT_NEAR(w->position.x, 10.0f, 1e-3f);
    // A huge one ends after 16 restarts: 17 steps of 4.1.
    w->position = {0, 0, 0};
    Move({200.0f, 0, 0}, {200.0f, 0, 0}, kTaskWorkOnGround);
    PlayerMoveStep(w, m, p);
    // He ends at 69.7 instead of 200, still well inside the floor.
    EXPECT_NEAR(w->position.x, 17 * 4.1f, 1e-2f);
}

// Flag 0x200000 makes a wall elsewhere. Here it is ground on act 3 if flat; a tilt of 10 degrees
// or act 2 makes it a wall again.
TEST_F(LandMove, PinballSlideWallFloorsCountOnlyOnTheSecondTableWhenFlat) {
    struct Case {
        int16_t act;
        float tilt; // degrees
        bool ground;
    };
    const Case cases[] = {{2, 0.0f, false}, {3, 0.0f, true}, {3, 10.0f, false}};
    for (const Case& c : cases) {
        SetUp();
        GetGameState().level = 9;
        GetGameState().act = c.act;
        const float r = c.tilt * 3.14159265f / 180.0f;
        const std::vector<VECTOR> face =
            Quad({0, 0, 0}, {100.0f * std::cos(r), 100.0f * std::sin(r), 0}, {0, 0, 100});
        realland::AddQuads(face.data(), 1, Solid | 0x200000);
        realland::Build();
        Spawn({0, 1.0f, 0});
        Move({0, -1.5f, 0}, {0, -1.5f, 0}, 0);
        PlayerMoveStep(w, m, p);
        EXPECT_EQ((w->flags & kTaskWorkOnGround) != 0, c.ground) << c.act << " " << c.tilt;
    }
}

} // namespace
