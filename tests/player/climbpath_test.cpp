/*
 * Drives the player movement routines directly, with no game loop: climbing a wall, the slide
 * course, moving along a path and hanging below one. Each test builds its land or path, spawns
 * player 0, sets speeds by hand, calls a routine and checks position, flags and return value. Land
 * has to be added and then built before the step that is to touch it. Several tests call SetUp
 * again between cases, which clears the land and the player tables, so land and player must be
 * made anew after it.
 */
#include "collision/camera.h"
#include "collision/gravity.h"
#include "gameheap.h"
#include "gamestate.h"
#include "objects/pathsample.h"
#include "pad.h"
#include "player/climbmove.h"
#include "player/pathmotion.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/slidecourse.h"
#include "realland.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Land flag for the quads that the player is meant to touch; further flags are or-ed onto it.
constexpr uint32_t Solid = 1;
// Both bits must be set while a path carries the player, so the test masks with the pair and
// compares with the pair.
constexpr uint16_t kPathFlags = static_cast<uint16_t>(kTaskWorkOnGround) | kTaskWorkAttached;

// The order of the operands matters: swapping them reverses the result, and with it the side a
// quad built from it faces.
VECTOR Cross(const VECTOR& a, const VECTOR& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A square of half size 50 through c whose face normal is b x a (a and b unit and at right angles).
std::vector<VECTOR> Quad(VECTOR c, VECTOR a, VECTOR b) {
    // s and t pick a corner. With c at the origin, a = +x and b = +y, at(-1, 1) is (-50, 50, 0).
    auto at = [&](float s, float t) {
        return VECTOR{c.x + 50 * (a.x * s + b.x * t), c.y + 50 * (a.y * s + b.y * t),
                      c.z + 50 * (a.z * s + b.z * t)};
    };
    // The corners run in a zigzag, not around the rim. From the first corner the edges to the
    // second and third are 2a and -2b times 50, whose cross product points along b x a; another
    // order would turn the face round.
    return {at(-1, 1), at(1, 1), at(-1, -1), at(1, -1)};
}

// Holds one player and the land around it. The tests set fields in its records and call the
// movement routines themselves, so nothing moves between two calls.
class Moves : public ::testing::Test {
  protected:
    // Also called by tests in the middle of their bodies, so it has to undo what a case left
    // behind: land, player tables, game state, gravity and stick. The pointers w, m and p are not
    // reset and are stale until the next Spawn.
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        realland::Clear();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        ResetGravity();
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
    }
    void TearDown() override { realland::Clear(); }

    // Value and position are written before PlayerInit so that the player is set up with them. The
    // character number sits from bit 8 up and the low byte, the player number, stays 0. The ASSERT
    // at the end leaves only Spawn, not the calling test.
    void Spawn(VECTOR at, int32_t character) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
        t->work->value = static_cast<uint32_t>(character) << 8;
        t->work->position = at;
        PlayerInit(0, t);
        w = t->work;
        m = t->motionWork;
        p = PlayerWorks[0];
        ASSERT_NE(p, nullptr);
    }
    // Brudo on an upright wall through the origin that faces its body's up axis.
    VECTOR ClimbWall(uint32_t flags = Solid) {
        // 0x4000 is a quarter turn. The wall is derived from the turned body instead of being
        // fixed: with a = (0, 1, 0) and b = a x up, the normal b x a comes back to up as long as
        // up is horizontal. The caller still has to call realland::Build, so that it can add more
        // quads first.
        Spawn({0, 0, 0}, 3);
        w->angle = {0x4000, 0x4000, 0};
        VECTOR up{0, 1, 0};
        LocalToWorldVector(w, &up);
        const VECTOR a{0, 1, 0};
        const std::vector<VECTOR> wall = Quad({0, 0, 0}, a, Cross(a, up));
        realland::AddQuads(wall.data(), 1, flags);
        return up;
    }

    // Set by Spawn and pointing into its task; every routine under test takes some of the three.
    TaskWork* w = nullptr;
    MotionWork* m = nullptr;
    PlayerWork* p = nullptr;
};

// One step of 0.5 up the wall must raise y from 0 to 0.5, keep the climber in the wall's plane and
// leave the body with its forward axis pointing up and its up axis along the wall's normal.
TEST_F(Moves, AClimberHoldsTheWallFacingUpIt) {
    const VECTOR up = ClimbWall();
    realland::Build();
    m->speed = {0, 0.5f, 0};
    p->localSpeed = {0.5f, 0, 0};
    EXPECT_EQ(PlayerClimbMove(w, m, p), 0);
    EXPECT_TRUE(w->flags & kTaskWorkOnGround);
    EXPECT_NEAR(w->position.y, 0.5f, 1e-4f);
    // up is horizontal and the wall passes through the origin, so this dot product is the
    // climber's distance from the wall.
    EXPECT_NEAR(w->position.x * up.x + w->position.z * up.z, 0.0f, 1e-4f); // on the wall's plane
    VECTOR forward{1, 0, 0}, bodyUp{0, 1, 0};
    LocalToWorldVector(w, &forward);
    LocalToWorldVector(w, &bodyUp);
    EXPECT_NEAR(forward.y, 1.0f, 1e-3f);
    EXPECT_NEAR(bodyUp.x * up.x + bodyUp.z * up.z, 1.0f, 1e-3f);
    // Closer than 0.3 to the next hold the climber stops instead.
    m->speed = {0, 0.1f, 0};
    // 0.1 is below the limit, so the speed is cleared and the height stays at the 0.5 reached by
    // the first step.
    PlayerClimbMove(w, m, p);
    EXPECT_EQ(m->speed.y, 0.0f);
    EXPECT_NEAR(w->position.y, 0.5f, 1e-4f);
}

// The stick alone decides the push: at 0 the climber ends 0.5 lower, at 1 it stays at height 0. In
// both passes it loses the ground flag.
TEST_F(Moves, AnOverhangStopsTheClimbAndPushesAwayWithoutTheStick) {
    for (float stick : {0.0f, 1.0f}) {
        SetUp();
        ClimbWall();
        // With a = +x and b = -z the normal b x a is (0, -1, 0), so this quad faces down at the
        // climber from 5 above.
        const std::vector<VECTOR> ceiling = Quad({0, 5, 0}, {1, 0, 0}, {0, 0, -1});
        realland::AddQuads(ceiling.data(), 1);
        realland::Build();
        PublishedPadMagnitude[0] = stick;
        m->speed = {0, 0.5f, 0};
        p->localSpeed = {0.5f, 0, 0};
        PlayerClimbMove(w, m, p);
        EXPECT_FALSE(w->flags & kTaskWorkOnGround);
        EXPECT_FLOAT_EQ(w->position.y, stick == 0.0f ? -0.5f : 0.0f);
    }
    // Land that cannot be climbed stops it too.
    SetUp();
    // The extra flag marks the wall itself. SetUp has put the stick back to 0, yet the height
    // stays 0: the push seen under the ceiling does not happen here.
    ClimbWall(Solid | 0x200000);
    realland::Build();
    m->speed = {0, 0.5f, 0};
    PlayerClimbMove(w, m, p);
    EXPECT_FALSE(w->flags & kTaskWorkOnGround);
    EXPECT_EQ(w->position.y, 0.0f);
}

// The height picks which limits apply. At -18600 and -100 both x and z are pulled in, at -18900
// only x moves, from 0 to 115, and at -19100 the position is left alone. The y in expect is not
// compared.
TEST_F(Moves, SlideCourseConfinesByHeight) {
    struct Case {
        VECTOR at;
        VECTOR expect;
    };
    const Case cases[] = {
        {{0, -18600, 500}, {42.92135f, -18600, 182.47191f}},
        {{400, -100, -200}, {300, -100, -160}},
        {{0, -18900, 0}, {115, -18900, 0}},
        {{-50, -19100, 900}, {-50, -19100, 900}},
    };
    for (const Case& c : cases) {
        SetUp();
        Spawn(c.at, 0);
        UpdatePlayerLocalSpeedConfined(w, m, p);
        EXPECT_NEAR(w->position.x, c.expect.x, 1e-3f) << c.at.y;
        EXPECT_NEAR(w->position.z, c.expect.z, 1e-3f) << c.at.y;
    }
}

TEST_F(Moves, SlideCourseGroundFacesPlusX) {
    // The running surface faces +x: ground.
    const std::vector<VECTOR> surface = Quad({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    // a = +z and b = +y give the normal (1, 0, 0). The player starts 3 in front of it and moves 1
    // towards it, which is enough to count as standing on it.
    realland::AddQuads(surface.data(), 1);
    realland::Build();
    Spawn({3, 0, 0}, 0);
    m->speed = {-1, 0, 0};
    EXPECT_EQ(PlayerMoveStepSlide(w, m, p), 0);
    EXPECT_TRUE(w->flags & kTaskWorkOnGround);
    // A level floor is a wall there; head-on it is a hard hit only from dash speed on.
    for (float speed : {1.0f, 4.0f}) {
        // The land of the pass before must go first, or the +x surface would still be there beside
        // the floor.
        SetUp();
        realland::AddFloor(0.0f);
        realland::Build();
        Spawn({0, 1, 0}, 0);
        m->speed = {0, -1.5f, 0};
        // The world speed is the same in both passes, so it is the local forward speed that
        // decides between 1 and 2, with 3.7 as the border.
        p->localSpeed = {speed, 0, 0};
        EXPECT_EQ(PlayerMoveStepSlide(w, m, p), speed >= 3.7f ? 2 : 1);
        EXPECT_FALSE(w->flags & kTaskWorkOnGround);
    }
}

// Paths --------------------------------------------------------------------------------------------

const PathPoint LinePoints[] = {{0, 0, 10, {0, 0, 0}}, {0, 0, 10, {10, 0, 0}}, {0, 0, 0, {20, 0, 0}}};
// A straight open path along x: two stretches of 10, the last point with none, 20 in all. A
// distance along it therefore equals the x to expect, which the path tests rely on.
const PathRecord Line{PathOpen, 0, 3, 20.0f, LinePoints, nullptr};

class PathMoves : public Moves {
  protected:
    // The player is spawned at x = 100, away from the path, with a world speed of 3. An x between
    // 0 and 20 then shows that the path placed it, and 103 that it moved freely.
    void Attach(float distance, float speed, int32_t wanted, const PathRecord* path = &Line) {
        Spawn({100, 0, 0}, 0);
        w->user1.p = const_cast<PathRecord*>(path);
        p->pathDistance = distance;
        p->localSpeed = {speed, 0, 0};
        m->words[kMotionWordWantedHeading].i = wanted;
        m->speed = {3, 0, 0};
    }
};

// The wanted heading gives the sign: 15 + 2 = 17 when facing along the path, 15 - 2 = 13 when
// turned by 0x8000. With speed 10 the distance would be 25, beyond the length of 20, so the player
// is let go and moves from 100 to 103.
TEST_F(PathMoves, FollowsThePathTheWayThePlayerFaces) {
    Attach(15, 2, 0);
    PlayerMoveOnPath(w, m, p);
    EXPECT_FLOAT_EQ(w->position.x, 17.0f);
    EXPECT_EQ(w->flags & (kPathFlags), kPathFlags);
    // Facing against the path a forward speed moves it back.
    SetUp();
    Attach(15, 2, 0x8000);
    PlayerMoveOnPath(w, m, p);
    EXPECT_FLOAT_EQ(w->position.x, 13.0f);
    EXPECT_EQ(m->words[kMotionWordWantedHeading].i, 0x8000);
    // Off the end of an open path it moves by its world velocity.
    SetUp();
    Attach(15, 10, 0);
    PlayerMoveOnPath(w, m, p);
    EXPECT_FLOAT_EQ(w->position.x, 103.0f);
    EXPECT_EQ(w->flags & kTaskWorkAttached, 0);
}

// Both routines hold the distance 0.01 inside the ends and set the drive word to 0 there, 1
// elsewhere: 19.5 + 2 becomes 19.99, 0.5 - 2 becomes 0.01. The forward one adds the speed whatever
// the heading: at 0x8000, 5 + 2 still gives 7.
TEST_F(PathMoves, TheClampedRoutinesStopInsideTheEnds) {
    struct Case {
        float distance, speed;
        int32_t wanted;
        bool forward; // PlayerMoveOnPathForward, else PlayerMoveOnPathClamped
        float x, drive;
    };
    const Case cases[] = {
        {19.5f, 2, 0, false, 19.99f, 0.0f},  {0.5f, 2, 0x8000, false, 0.01f, 0.0f},
        {10.0f, 2, 0, false, 12.0f, 1.0f},   {19.0f, 5, 0x8000, true, 19.99f, 0.0f},
        {5.0f, 2, 0x8000, true, 7.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SetUp();
        Attach(c.distance, c.speed, c.wanted);
        const int32_t placed =
            c.forward ? PlayerMoveOnPathForward(w, m, p) : PlayerMoveOnPathClamped(w, m, p);
        EXPECT_EQ(placed, 1);
        EXPECT_NEAR(w->position.x, c.x, 1e-4f) << c.distance;
        EXPECT_EQ(m->words[kMotionWordDrive].f, c.drive) << c.distance;
    }
    // A path of one point pins the player to it.
    const PathPoint one[] = {{0, 0, 0, {5, 6, 7}}};
    // With length 0 there is nowhere to advance to, so speed 3 has no effect and the drive word
    // reads 0.
    const PathRecord single{PathOpen, 0, 1, 0.0f, one, nullptr};
    SetUp();
    Attach(0, 3, 0, &single);
    EXPECT_EQ(PlayerMoveOnPathClamped(w, m, p), 1);
    EXPECT_FLOAT_EQ(w->position.y, 6.0f);
    EXPECT_EQ(m->words[kMotionWordDrive].f, 0.0f);
}

// The routine takes the work's current position as the path point and moves it by the height along
// the body's down axis: 20 - 6 = 14.
TEST_F(PathMoves, AHangerHangsItsHeightDownItsOwnAxisBelowThePathPoint) {
    Attach(0, 0, 0);
    p->params.height = 6.0f;
    w->position = {1, 20, 3};
    PlayerHangBelowPath(w, p);
    EXPECT_FLOAT_EQ(w->position.y, 14.0f);
    // Turned over about z the work's down axis points up.
    w->angle.z = 0x8000;
    // The position is not put back first, so this call starts from 14 and goes up by 6 to 20.
    // Calling it twice without placing the player on the path in between therefore adds up.
    PlayerHangBelowPath(w, p);
    EXPECT_NEAR(w->position.y, 20.0f, 1e-4f);
    EXPECT_NEAR(w->position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(w->position.z, 3.0f, 1e-4f);
}

} // namespace
