/*
 * Places simple shapes in the world and checks which contacts a collision step records. A step
 * registers its bodies with RegisterCollision and then calls RunCollisionPass, which tests pairs
 * by kind and empties the lists, so a body has to be registered again for the next step. Contacts
 * are kept in each body's own record, where registering it or the start of the pass clears the
 * previous ones. Around that cycle the tests cover a full list, duplicates, near targets, refused
 * bodies and repeatability.
 */
#include "collisionfixture.h"

#include "collision/hitquery.h"

#include <cmath>
#include <cstring>

namespace {

using Pass = CollisionTest;

TEST_F(Pass, TheSeventeenthPlayerRegistrationIsDroppedAfterItsContactsWereCleared) {
    std::vector<TaskWork*> players;
    // The players stand 100 apart with radius 1, so a ball at the last one (x = 1600) cannot touch
    // its neighbour at 1500.
    for (int i = 0; i < 17; ++i)
        players.push_back(Make({Shape(ShapeSphere, 1)}, 0, {100.0f * static_cast<float>(i), 0, 0}));
    TaskWork* last = players.back();
    TaskWork* ball = Make({Shape(ShapeSphere, 1)}, 2, last->position);
    RegisterCollision(last);
    RegisterCollision(ball);
    RunCollisionPass();
    ASSERT_EQ(last->collision->hitCount, 1);

    // The earlier pass emptied the player list, so these sixteen fill it exactly and the next
    // player finds no room.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(RegisterCollision(players[static_cast<size_t>(i)]), 1);
    // Registration returns 0 here, yet it has already wiped the contact from the first pass, so a
    // dropped record shows no stale hit.
    EXPECT_EQ(RegisterCollision(last), 0);
    EXPECT_EQ(last->collision->hitCount, 0);
    EXPECT_EQ(last->collision->flags & CollisionHitNow, 0);
    RegisterCollision(ball);
    RunCollisionPass();
    EXPECT_EQ(GetHitPlayerWork(ball), nullptr) << "the dropped record took part in no test";
}

TEST_F(Pass, OnlyThePairsOfTheKindPassesAreTested) {
    struct Case {
        uint32_t a, b;
        bool tested;
    } cases[] = {
        {2, 2, false}, {2, 3, false}, {2, 4, false}, {2, 0, true}, {4, 4, false}, {3, 3, true}, {3, 5, true},
        {3, 6, false}, {1, 0, true},  {1, 1, false}, {9, 7, true}, {5, 5, true},  {4, 5, true}, {0, 8, false},
    };
    // Two spheres of radius 2 with centres 1 apart overlap in each case, so the kinds alone decide
    // the outcome.
    for (const Case& c : cases) {
        SetUp();
        TaskWork* a = Make({Shape(ShapeSphere, 2)}, c.a, {0, 0, 0});
        TaskWork* b = Make({Shape(ShapeSphere, 2)}, c.b, {1, 0, 0});
        Step({a, b});
        // The two checks together rule out a one-sided contact: a tested pair gives each record
        // one hit, an untested pair leaves both at zero.
        EXPECT_EQ(a->collision->hitCount == 1 && b->collision->hitCount == 1, c.tested) << c.a << " " << c.b;
        EXPECT_EQ(a->collision->hitCount + b->collision->hitCount == 0, !c.tested) << c.a << " " << c.b;
    }
}

TEST_F(Pass, ARecordRegisteredTwiceIsTestedTwice) {
    TaskWork* p = Make({Shape(ShapeSphere, 2)}, 0, {0, 0, 0});
    // A distance of 3.9 is just inside the radius sum of 4. Each registration of p is a separate
    // entry, so e meets it twice.
    TaskWork* e = Make({Shape(ShapeSphere, 2)}, 3, {0, 3.9f, 0});
    Step({p, p, e});
    EXPECT_EQ(e->collision->hitCount, 2);
}

TEST_F(Pass, EnemiesWithinAHundredUnitsEnterPlayerOnesNearTargetList) {
    TaskWork* p = Make({PlayerBody()}, 0, {0, 0, 0});
    PlayerTaskWorks[0] = p;
    TaskWork* near = Make({Shape(ShapeSphere, 1)}, 3, {90, 0, 0});
    TaskWork* marked = Make({Shape(ShapeSphere, 1)}, 7, {0, 0, -50});
    marked->id = 11;
    // Exactly 100 away is already out of range, and the object of kind 4 is left out although it
    // is the closest.
    TaskWork* far = Make({Shape(ShapeSphere, 1)}, 3, {0, 0, 100});
    TaskWork* object = Make({Shape(ShapeSphere, 1)}, 4, {10, 0, 0});
    Step({p, near, marked, far, object});
    int32_t n = 0;
    const NearTarget* others = GetNearTargets(0, false, &n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(others[0].partner, near);
    EXPECT_EQ(others[0].distSq, 8100.0f);
    // An entry with a null partner follows the last target, so a reader may stop there instead of
    // using the count.
    EXPECT_EQ(others[1].partner, nullptr);
    const NearTarget* tagged = GetNearTargets(0, true, &n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(tagged[0].partner, marked);
    // A valid player without targets gets a count of 0, whereas player index 2 gets a null list.
    GetNearTargets(1, false, &n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(GetNearTargets(2, false, &n), nullptr);
}

TEST_F(Pass, EnemyRecordsAreListedForTheStepAndEmptiedByThePass) {
    TaskWork* e = Make({Shape(ShapeSphere, 1)}, 2, {0, 0, 0});
    RegisterCollision(e);
    int32_t n = 0;
    CollisionInfo* const* list = GetRegisteredEnemyInfos(2, &n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(list[0], e->collision);
    RunCollisionPass();
    GetRegisteredEnemyInfos(2, &n);
    EXPECT_EQ(n, 0);
}

TEST_F(Pass, InTheGardenPlayerContactsStayReadableUntilThePassStarts) {
    // On level 1 registering p clears its contact at once; on level 40 the contact survives
    // registration. The second pass has only p registered, so it ends at 0 on both levels.
    for (int16_t level : {int16_t{1}, int16_t{40}}) {
        SetUp();
        GetGameState().level = level;
        TaskWork* p = Make({Shape(ShapeSphere, 2)}, 0, {0, 0, 0});
        TaskWork* e = Make({Shape(ShapeSphere, 2)}, 2, {1, 0, 0});
        Step({p, e});
        RegisterCollision(p);
        EXPECT_EQ(p->collision->hitCount, level == 40 ? 1 : 0) << level;
        RunCollisionPass();
        EXPECT_EQ(p->collision->hitCount, 0) << level;
    }
}

TEST_F(Pass, ATaskBeingFreedOrANonFiniteShapeTakesNoPart) {
    TaskWork* p = Make({Shape(ShapeSphere, 2)}, 0, {0, 0, 0});
    TaskWork* e = Make({Shape(ShapeSphere, 2)}, 2, {1, 0, 0});
    // The work and its record are still readable after DestroyTask, so registration has to refuse
    // the body by the state of its task.
    DestroyTask(e->collision->owner);
    EXPECT_EQ(RegisterCollision(e), 0);
    // Position, size and offset are each made non-finite in turn. The infinite sphere shares p's
    // centre, so it would hit if it were tested.
    TaskWork* nan = Make({Shape(ShapeSphere, 2)}, 2, {NAN, 0, 0});
    TaskWork* huge = Make({Shape(ShapeSphere, INFINITY)}, 2, {0, 0, 0});
    TaskWork* bad = Make({Shape(ShapeSphere, 2, 0, 0, {0, NAN, 0})}, 2, {0, 0, 0});
    Step({p, nan, huge, bad});
    EXPECT_EQ(p->collision->hitCount, 0);
}

// The same scene twice gives bit-identical positions and contacts.
TEST_F(Pass, IsDeterministic) {
    auto run = [this] {
        SetUp();
        std::vector<TaskWork*> works;
        works.push_back(Make({PlayerBody()}, 0, {0, 0, 0}, 0));
        works.push_back(Make({PlayerBody()}, 0, {3, 1, 2}, 1 | 3 << 8));
        for (int i = 0; i < 6; ++i) {
            const float f = static_cast<float>(i);
            works.push_back(Make({Shape(ShapeBox, 5, 2, 5, {0, 0, 0}, 0x77)}, 4, {f * 4, -1, f}));
            works.push_back(Make({Shape(ShapeSphere, 3, 0, 0, {0, 1, 0}, 0x07)}, 5, {f * 3, 2, -f}));
            works.push_back(Make({Shape(ShapeCylinder, 2, 4, 0, {0, 0, 0}, 0x03)}, 3, {f, 0, f * 2}));
        }
        std::vector<float> state;
        for (int step = 0; step < 20; ++step) {
            // Positions carry over from step to step, so a small difference in one step can grow
            // into the later ones. Hit counts are stored as well, to catch a contact that moved
            // nothing.
            for (TaskWork* w : works)
                RegisterCollision(w);
            RunCollisionPass();
            for (TaskWork* w : works)
                state.insert(state.end(), {w->position.x, w->position.y, w->position.z,
                                           static_cast<float>(w->collision->hitCount)});
        }
        return state;
    };
    const std::vector<float> first = run();
    const std::vector<float> second = run();
    // The sizes must match before memcmp reads both buffers. Comparing bytes is stricter than ==,
    // since it tells 0.0 from -0.0.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

} // namespace
