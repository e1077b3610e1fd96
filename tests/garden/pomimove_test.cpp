// A garden mover's integration and land contact, a creature's sight lists and the course path follower.
#include "gardenfixture.h"

#include "collision/shadow.h"
#include "content/pomicourses.h"
#include "garden/gardenmove.h"
#include "garden/pomipath.h"
#include "garden/pomitask.h"
#include "player/playertables.h"
#include "realland.h"

#include <cmath>

namespace {

// Steps hand-made tasks through one movement, sight or path call and compares the position,
// velocity, flags or lists left behind. Land and slots are global, so the base fixture empties
// them before a test and clears the land again afterwards. A land test adds its surfaces, builds
// them and then makes one physics call. The derived fixture adds fresh garden data and a creature,
// whose sight must be updated after a task is placed or moved.
class PomiMove : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        ClearPlayerTables();
        realland::Clear();
        al_resetslots();
    }
    void TearDown() override {
        realland::Clear();
        GardenFixture::TearDown();
    }
    // A plain task with a garden motion record at the position.
    static Task* Mover(VECTOR pos) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 2, nullptr);
        t->work->position = pos;
        al_allocmovework(t);
        return t;
    }
};

TEST_F(PomiMove, ARestingObjectWakesOnlyAboveTheRestSpeed) {
    Task* t = Mover({1.0f, 2.0f, 3.0f});
    GardenMoveWork* m = al_getmovework(t);
    m->flags = kMoveMayRest | kMoveResting;
    m->gravity = -0.055f; // a resting object takes no gravity
    m->velocity = {0.005f, 0.0f, 0.0f};
    al_moveobject(t);
    EXPECT_FLOAT_EQ(t->work->position.x, 1.0f);
    EXPECT_FLOAT_EQ(t->work->position.y, 2.0f);
    EXPECT_NE(m->flags & kMoveResting, 0);
    // Speed 0.005 was too slow to wake it; 0.02 clears the resting flag and moves the object in
    // the same call: 1.0 + 0.02 = 1.02.
    m->velocity = {0.02f, 0.0f, 0.0f};
    al_moveobject(t);
    EXPECT_EQ(m->flags & kMoveResting, 0);
    EXPECT_FLOAT_EQ(t->work->position.x, 1.02f);
}

TEST_F(PomiMove, AFlatLandingBouncesWithFriction) {
    realland::AddFloor(0.0f);
    realland::Build();
    Task* t = Mover({0.0f, -0.2f, 0.0f});
    GardenMoveWork* m = al_getmovework(t);
    // The step ends on the floor with the fall reversed and damped: -1.0 becomes 0.8, and the
    // sideways 0.5 loses a fifth and becomes 0.4.
    m->velocity = {0.5f, -1.0f, 0.0f};
    al_objectphysics(t);
    EXPECT_NEAR(t->work->position.y, 0.0f, 1e-6f);
    EXPECT_NEAR(m->velocity.y, 0.8f, 1e-6f);
    EXPECT_NEAR(m->velocity.x, 0.4f, 1e-6f);
    EXPECT_NE(m->flags & kMoveOnGround, 0);
    EXPECT_NE(t->work->flags & kTaskWorkOnGround, 0);
}

TEST_F(PomiMove, AWallInsideTheSideRadiusPushesOut) {
    realland::AddWall(0.0f);
    realland::Build();
    // This wall faces -x; the probe centre 1.2 in front of it.
    Task* t = Mover({-1.2f, 0.0f, 0.0f});
    GardenMoveWork* m = al_getmovework(t);
    al_objectphysics(t);
    // The push is 0.95 away from the wall, from -1.2 to -2.15.
    EXPECT_NEAR(t->work->position.x, -1.2f - 0.95f, 1e-5f);
    EXPECT_NE(m->flags & kMoveAtWall, 0);
}

TEST_F(PomiMove, WaterUnderTheProbeSetsTheLevelAndKeepsTheGround) {
    realland::AddFloor(0.0f);
    realland::AddFloor(1.5f, kLandWaterFlags);
    realland::Build();
    // The mover sits between the floor at 0 and the water at 1.5. The water must not replace the
    // floor in the ground probe.
    Task* t = Mover({0.0f, 0.5f, 0.0f});
    GardenMoveWork* m = al_getmovework(t);
    al_objectphysics(t);
    EXPECT_FLOAT_EQ(m->waterLevel, 1.5f);
    EXPECT_NE(m->flags & kMoveInWater, 0);
    EXPECT_EQ(m->probe[kProbeGround].hit, 1u);
    EXPECT_FLOAT_EQ(m->probe[kProbeGround].coordinate, 0.0f);
}

TEST_F(PomiMove, TurningTowardATargetBehindStepsAndReportsTheRest) {
    Task* t = Mover({0.0f, 0.0f, 0.0f});
    const VECTOR behind{0.0f, 0.0f, -10.0f};
    al_settarget(t, &behind);
    // Half a turn is 32768 angle units; one step of 512 leaves 32768 - 512 = 32256.
    EXPECT_EQ(al_turntotarget(t, 512), 32256);
}

class PomiSight : public PomiMove {
  protected:
    void SetUp() override {
        PomiMove::SetUp();
        al_newgardendata();
        pomi_ = CreatePomi(nullptr, 0, nullptr, 0); // at the origin facing +z
        ASSERT_NE(pomi_, nullptr);
    }
    Task* pomi_ = nullptr;
};

TEST_F(PomiSight, ThePlayerIsSeenInsideTheRangeAndTheCone) {
    Task* player = CreateTask(kTaskFlagTaskWork, 1, nullptr);
    PlayerTasks[0] = player;
    struct Case {
        VECTOR pos;
        bool seen;
    };
    const float a = 60.0f * 3.14159265f / 180.0f;
    // The limit of 50 is exclusive. The third case is just 2 away but 60 degrees off +z, at about
    // x 1.73 and z 1.0, so the angle alone hides the player.
    for (const Case& c : {Case{{0.0f, 0.0f, 49.9f}, true}, Case{{0.0f, 0.0f, 50.0f}, false},
                          Case{{2.0f * std::sin(a), 0.0f, 2.0f * std::cos(a)}, false}}) {
        player->work->position = c.pos;
        al_updatesight(pomi_);
        EXPECT_EQ(al_getseenplayer(pomi_) != nullptr, c.seen) << c.pos.z;
    }
    // The looking creature does not count in its own list, and an empty list has nearest index -1.
    EXPECT_EQ(al_getpomiwork(pomi_)->sight.lists[kSightCreatures].found, 0);
    EXPECT_EQ(al_getpomiwork(pomi_)->sight.lists[kSightCreatures].nearestIndex, -1);
}

TEST_F(PomiSight, OfTwoObjectsTheOneInFrontIsTheNearest) {
    Task* behind = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 2, nullptr);
    // At distance 3 this object is closer than the one at 20, but it lies behind the creature and
    // is left out before the nearest is picked.
    behind->work->position = {0.0f, 0.0f, -3.0f};
    Task* front = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 2, nullptr);
    front->work->position = {0.0f, 0.0f, 20.0f};
    ASSERT_EQ(al_enterslot(3, behind, 0, nullptr), 1);
    ASSERT_EQ(al_enterslot(3, front, 0, nullptr), 1);
    al_updatesight(pomi_);
    EXPECT_EQ(al_getnearestobject3task(pomi_), front);
    EXPECT_EQ(al_getpomiwork(pomi_)->sight.lists[kSightObjects3].count, 1);
}

TEST_F(PomiSight, ThePathFollowerTracksTheSegmentAndStopsAtTheLastLine) {
    PomiWork* w = al_getpomiwork(pomi_);
    w->moveMode = kGroundByPath;
    al_setcoursepath(3); // five cross lines
    const CoursePath* p = PomiCoursePath(3);
    ASSERT_EQ(p->count, 5u);
    // Exactly on the start line of segment 1.
    w->head.position = {(p->railA[1].x + p->railB[1].x) * 0.5f, 0.0f, p->railA[1].z};
    w->pathPos = 0.0f;
    EXPECT_EQ(al_pathfollow(pomi_), 1);
    // The start line of segment 1 reads as 1.0, although pathPos held 0 before the call.
    EXPECT_NEAR(w->pathPos, 1.0f, 1e-5f);
    // Past the last cross line no segment matches.
    w->head.position.z = p->railA[4].z + 1.0f;
    EXPECT_EQ(al_pathfollow(pomi_), 0);
    // Pointers are compared here, not points: courses 0 and 4 share one rail array.
    EXPECT_EQ(PomiCoursePath(0)->railA, PomiCoursePath(4)->railA);
}

} // namespace
