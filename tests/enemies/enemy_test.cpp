// The shared enemy routines: the record and its slot, ledges and steps, walls, the search cone, turning,
// the hit test with the attacker's bounce, pieces, and the lock-on marker with its number.
#include "enemies/enemy.h"

#include "../objects/objectfixture.h"
#include "collision/collisionpass.h"
#include "objects/itembox.h"
#include "player/q408weapon.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Tests the shared enemy routines mostly by calling them directly on a task that has an enemy
// record and one collision sphere but no behaviour of its own. Where a real contact is needed, the
// enemy runs this exec, which registers its collision each frame so that the collision pass can
// find the player touching it. The marker tests build on the same enemies and add a marker task
// tied to its target by a lock record. Many of the tests change record fields between calls, so
// the order of the calls matters.
void RegisterExec(Task* task) {
    RegisterCollision(task->work);
}

class Enemy : public ObjectTest {
  protected:
    // An enemy at the position with a damageable sphere of radius 5 (collision kind 3).
    Task* MakeEnemy(VECTOR pos, TaskFunc exec = nullptr) {
        // With no exec the task does nothing when stepped, so only the test's own calls move or
        // change it.
        Task* t = Spawn(exec, pos, {}, {}, kTaskFlagTaskWork | kTaskFlagMotionWork);
        EXPECT_NE(InitEnemyWork(t), nullptr);
        const CollisionShape shape{0,    ShapeSphere, 0x70, 0, ShapeDamageable, {0, 0, 0},
                                   5.0f, 0,           0,    0, {0, 0, 0}};
        EXPECT_EQ(CreateCollision(t, &shape, 1, 3), 1);
        return t;
    }

    // A walker as the families move one: forward speed, gravity, land collision, last position.
    static void Walk(Task* t, int32_t frames) {
        TaskWork* w = t->work;
        EnemyWork* ew = GetEnemyWork(t);
        // The order matters: the last position is saved after the land collision has corrected the
        // move, because a ledge keeper is put back to that saved place when its next move goes too
        // far.
        for (int32_t i = 0; i < frames; ++i) {
            ew->speed.y -= 0.2f;
            w->position.x += ew->speed.x;
            w->position.y += ew->speed.y;
            w->position.z += ew->speed.z;
            EnemyLandCollision(w, ew);
            EnemySaveLastPosition(w, ew);
        }
    }
};

TEST_F(Enemy, TheRecordTakesTheSecondSlotWithItsDefaults) {
    Task* t = Spawn(nullptr, {3.0f, 4.0f, 5.0f}, {}, {}, kTaskFlagTaskWork | kTaskFlagMotionWork);
    EnemyWork* ew = InitEnemyWork(t);
    ASSERT_NE(ew, nullptr);
    EXPECT_EQ(t->secondWorkKind, kSecondWorkEnemy);
    EXPECT_EQ(GetEnemyWork(t), ew);
    EXPECT_EQ(ew->flags, 0x0480);
    EXPECT_FLOAT_EQ(ew->home.z, 5.0f);
    EXPECT_FLOAT_EQ(ew->probeOffset.y, 5.0f);
    EXPECT_FLOAT_EQ(ew->stepDown, 50.0f);
    EXPECT_EQ(ew->turnStep, 256);
    // Out of 65536 for a full turn this is about 80 degrees to either side.
    EXPECT_EQ(ew->viewHalfAngle, 14563);
    // Both ranges are kept squared: 22500 is 150 times 150, and 1225 below is 35 times 35. Code
    // that changes them must store squares.
    EXPECT_FLOAT_EQ(ew->searchRange, 22500.0f);
    EXPECT_FLOAT_EQ(ew->nearRange, 1225.0f);
    // A task whose slot holds a MotionWork has no enemy work.
    TaskWork* player = MakePlayer(0, 0, {0, 0, 0});
    EXPECT_EQ(GetEnemyWork(PlayerTasks[0]), nullptr);
    EXPECT_NE(player, nullptr);
    FreeTask(t);
}

TEST_F(Enemy, ALedgeKeeperStopsAtADeepDropAndWalksDownAStep) {
    struct Case {
        float drop;
        bool stops;
    };
    // The two drops lie on either side of the default stepDown of 50, which this test leaves
    // alone.
    for (const Case c : {Case{60.0f, true}, Case{40.0f, false}}) {
        SCOPED_TRACE(c.drop);
        realland::Clear();
        // The floors meet at x 0, the upper one on the negative side.
        realland::AddFloor(0.0f, 1, 50.0f, -50.0f, 0.0f);
        realland::AddFloor(-c.drop, 1, 50.0f, 50.0f, 0.0f);
        realland::Build();
        Task* t = MakeEnemy({-5.5f, 0.0f, 0.0f});
        EnemyWork* ew = GetEnemyWork(t);
        // Assigned rather than added, so the default flags are gone and only the ledge rule is
        // asked for.
        ew->flags = EnemyKeepLedge;
        ew->probeOffset = {0.0f, 10.0f, 0.0f};
        ew->footOffset = -10.0f;
        ew->groundBounce = 0.0f;
        ew->landingFriction = 1.0f;
        ew->speed.x = 1.0f;
        EnemySaveLastPosition(t->work, ew);
        Walk(t, 6); // to x = 0.5, over the lower floor
        if (c.stops) {
            // Five frames bring x from -5.5 to -0.5, the last place on the upper floor. The sixth
            // would cross the edge, so the enemy goes back to -0.5 and a further 0.4, ending at
            // -0.9.
            EXPECT_NEAR(t->work->position.x, -0.5f - 0.4f, 1e-4f) << "the last position, stepped back";
            EXPECT_FLOAT_EQ(ew->speed.x, 0.0f);
            EXPECT_FLOAT_EQ(ew->speed.y, 0.0f);
            EXPECT_EQ(ew->flags & 0x0090, 0x0090);
        } else {
            Walk(t, 60);
            // 66 frames at speed 1 from -5.5 lead to about 60.5 if nothing holds it up.
            EXPECT_GT(t->work->position.x, 50.0f);
            EXPECT_NEAR(t->work->position.y, -c.drop, 1.0f) << "it went down the step";
        }
        FreeTask(t);
    }
}

TEST_F(Enemy, AWallPushesTheEnemyOutAndTurnsItsSpeedBack) {
    realland::Clear();
    realland::AddFloor(0.0f);
    realland::AddWall(20.0f);
    realland::Build();
    Task* t = MakeEnemy({10.0f, 0.0f, 0.0f});
    EnemyWork* ew = GetEnemyWork(t);
    ew->speed = {1.0f, 0.0f, 0.0f};
    EnemyLandCollision(t->work, ew);
    EXPECT_TRUE(ew->flags & EnemyWall);
    EXPECT_LT(t->work->position.x, 10.0f) << "pushed away from the wall";
    // The speed into the wall is taken away 1.4 times over, so 1.0 becomes -0.4: the enemy turns
    // back slower than it came.
    EXPECT_NEAR(ew->speed.x, 1.0f - 2.0f * 0.7f, 1e-5f);
    // The turn is 1024, a little under 6 degrees; the test accepts either direction.
    EXPECT_EQ(std::abs(t->work->angle.y), 1024);
}

TEST_F(Enemy, TheSearchConeAndTheNearRange) {
    struct Case {
        float distance;
        float degreesOff;
        int32_t found;
    };
    // At 30 the near range of 35 finds the player even from behind. At 100 only the cone counts,
    // so 79 degrees is found and 81 is not. At 160 the player is beyond the range of 150 and the
    // angle no longer matters.
    const Case cases[] = {{30, 180, 1}, {100, 180, 0}, {100, 79, 1},
                          {100, 81, 0}, {160, 0, 0},   {160, 180, 0}};
    Task* t = MakeEnemy({0, 0, 0});
    TaskWork* p = MakePlayer(0, 0, {0, 0, 0});
    for (const Case& c : cases) {
        const float a = c.degreesOff * 3.14159265f / 180.0f;
        // The enemy stands at the origin with angle 0, facing along +x, so the angle off its
        // heading is simply the angle of this point.
        p->position = {c.distance * std::cos(a), 0.0f, c.distance * std::sin(a)};
        EXPECT_EQ(EnemySearchPlayer(t->work, GetEnemyWork(t)), c.found)
            << c.distance << " at " << c.degreesOff;
    }
}

TEST_F(Enemy, TurningMovesByTheStepAndAnswersTheDifferenceBefore) {
    Task* t = MakeEnemy({0, 0, 0});
    EnemyWork* ew = GetEnemyWork(t);
    ew->target = {100.0f, 0.0f, 0.0f}; // heading 0
    t->work->angle.y = -1000;
    // The result is the full difference before the turn, 1000, while the angle moves by one
    // turnStep of 256 from -1000 to -744. A caller that tests the result for having arrived sees
    // the state before this call.
    EXPECT_EQ(EnemyTurnToTarget(t->work, ew), 1000);
    // The cast lets a stored 64792 count as -744, since both are the same heading.
    EXPECT_EQ(static_cast<int16_t>(t->work->angle.y), -744);
    EXPECT_EQ(ew->wantedAngle, 0);
    // Without player 1 the distance is 0 and the wanted angle stays.
    EXPECT_FLOAT_EQ(EnemyPlayerDistSq(t->work, 1), 0.0f);
    EXPECT_EQ(EnemyPlayerAngleDiff(t->work, ew, 1), 0);
}

TEST_F(Enemy, InsideTheItemBlastTheHitTestAnswersWithoutTheHitFlag) {
    const VECTOR far{1000.0f, 0.0f, 1000.0f};
    Task* t = MakeEnemy(far);
    StartItemExplosion(&far);
    EnemyWork* ew = GetEnemyWork(t);
    // The blast is reported through the return value alone. Code that looks only at the hit flag
    // would miss it.
    EXPECT_EQ(EnemyCheckHit(t->work, ew), 1);
    EXPECT_EQ(ew->flags & EnemyFlagHit, 0);
    CreateItemIconRow(); // the explosion ends
    EXPECT_EQ(EnemyCheckHit(t->work, ew), 0);
}

TEST_F(Enemy, ARolledAirborneAttackerBouncesOffByCharacter) {
    struct Case {
        int32_t character;
        float speedY;
    };
    // The player starts with no upward speed, so 2 is the bounce itself, and 0 means that
    // characters 5, 6 and 7 get none.
    for (const Case c :
         {Case{0, 2.0f}, Case{2, 2.0f}, Case{3, 2.0f}, Case{5, 0.0f}, Case{6, 0.0f}, Case{7, 0.0f}}) {
        SCOPED_TRACE(c.character);
        // The player of the previous case has been freed, so the tables must be emptied before a
        // new one is made.
        ClearPlayerTables();
        Task* t = MakeEnemy({0, 0, 0}, RegisterExec);
        TaskWork* p = MakePlayer(0, c.character, {0, 0, 0});
        GetCollisionShape(p, 0)->damage = 0xE3;
        p->flags = kTaskWorkRolled;
        // The hit test reads a contact found earlier, so one frame with both collisions registered
        // has to run before it.
        Step();
        EnemyWork* ew = GetEnemyWork(t);
        EXPECT_EQ(EnemyCheckHit(t->work, ew), 1);
        EXPECT_TRUE(ew->flags & EnemyFlagHit);
        EXPECT_FLOAT_EQ(ew->squashSpeed, 0.35f);
        EXPECT_FLOAT_EQ(PlayerMotionWorks[0]->speed.y, c.speedY);
        // The flag is clear after the hit for the characters that did not bounce as well.
        EXPECT_FALSE(ew->flags & EnemyCanBounce);
        FreeTask(t);
        FreeTask(PlayerTasks[0]);
    }
}

TEST_F(Enemy, TheSquashSpringStretchesAndClamps) {
    Task* t = MakeEnemy({0, 0, 0});
    EnemyWork* ew = GetEnemyWork(t);
    t->work->scale = {1.0f, 1.0f, 1.0f};
    ew->squashSpeed = 0.35f;
    EnemySquashSpring(t->work, ew);
    // The speed is damped before it is used: 0.35 becomes 0.28, and that value is added to the
    // height of 1 to give 1.28. The width goes the other way by the same amount, to 0.72.
    EXPECT_NEAR(ew->squashSpeed, 0.28f, 1e-6f);
    EXPECT_NEAR(t->work->scale.y, 1.28f, 1e-6f);
    EXPECT_NEAR(t->work->scale.x, 0.72f, 1e-6f);
    // Far more than the spring allows in one frame, so the height must stop at its upper limit of
    // 1.7.
    ew->squashSpeed = 5.0f;
    EnemySquashSpring(t->work, ew);
    EXPECT_FLOAT_EQ(t->work->scale.y, 1.7f);
}

TEST_F(Enemy, PiecesFlyForSixtyFrames) {
    Task* t = MakeEnemy({0, 0, 0});
    // The model list ends with a null entry, so this one is empty and must create no task.
    MODEL* none[] = {nullptr};
    const int32_t before = CountLiveTasks();
    EXPECT_EQ(BreakIntoPieces(t->work, none, nullptr), 0);
    EXPECT_EQ(CountLiveTasks(), before);
    MODEL a{}, b{};
    MODEL* two[] = {&a, &b, nullptr};
    EXPECT_EQ(BreakIntoPieces(t->work, two, nullptr), 2);
    EXPECT_EQ(CountLiveTasks(), before + 2);
    for (int32_t i = 0; i < 60; ++i)
        TaskExecAll();
    EXPECT_EQ(CountLiveTasks(), before + 2) << "alive through frame 60";
    TaskExecAll();
    // A second pass leaves room for the pieces to be removed after their last frame.
    TaskExecAll();
    EXPECT_EQ(CountLiveTasks(), before);
}

TEST_F(Enemy, TheLockNumberShowsTheSignAndItsDigits) {
    struct Case {
        int32_t number;
        std::vector<int32_t> glyphs;
    };
    // Glyph 12 is the sign and comes first; the digits follow from the left without a leading
    // zero. The number 12 therefore gives 12, 1, 2, and 7 gives only two glyphs.
    for (const Case& c : {Case{12, {12, 1, 2}}, Case{7, {12, 7}}, Case{99, {12, 9, 9}}}) {
        int32_t g[3] = {};
        // The return value says how many entries were filled, and only those are compared.
        const int32_t n = LockOnNumberGlyphs(c.number, g);
        EXPECT_EQ(std::vector<int32_t>(g, g + n), c.glyphs) << c.number;
    }
}

// Adds a way to make a marker without the weapon. The marker reaches its target and number only
// through the lock record.
class Marker : public Enemy {
  protected:
    // A marker over the target with its lock record, as the weapon makes it.
    static Task* MakeMarker(Task* target, uint8_t number) {
        Task* m = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 5, LockOnMarkerExec);
        auto* rec = static_cast<LockRecord*>(GameCalloc(1, sizeof(LockRecord)));
        rec->target = target;
        rec->lockNumber = number;
        // The exec expects the record in the first word of work4, so the task needs kTaskFlagWork4
        // and this pointer before its first frame.
        m->work4->words[0].p = rec;
        return m;
    }
};

TEST_F(Marker, TheFirstFrameLinksTheTargetSizesTheMarkerAndShowsTheNumber) {
    Task* target = MakeEnemy({10.0f, 2.0f, 0.0f});
    Task* m = MakeMarker(target, 12);
    // The exec is called directly, so the marker advances by exactly one frame and its number
    // child does not run.
    m->exec(m);
    EXPECT_EQ(GetEnemyWork(target)->lockOnMarker, m);
    // The two scale fields have separate uses: y holds the size taken from the target's sphere, x
    // the growth that starts at 0.015.
    EXPECT_FLOAT_EQ(m->work->scale.y, 5.0f) << "the first shape's size";
    EXPECT_FLOAT_EQ(m->work->scale.x, 0.015f);
    EXPECT_FLOAT_EQ(m->work->position.x, 10.0f);
    ASSERT_NE(m->child, nullptr);
    EXPECT_EQ(m->child->work->value, 12u);
    for (int32_t i = 0; i < 20; ++i)
        m->exec(m);
    const float grown = m->work->scale.x;
    EXPECT_GE(grown, 0.15f);
    // The upper bound allows for one growth step of 0.015 past the limit, as the size is tested
    // before it is raised.
    EXPECT_LT(grown, 0.15f + 0.015f + 1e-5f) << "it grows until it reaches 0.15";
    m->exec(m);
    EXPECT_FLOAT_EQ(m->work->scale.x, grown);

    // A target without a second work record gets a cleared one for the link.
    Task* bare = Spawn(nullptr, {0, 0, 0});
    Task* m2 = MakeMarker(bare, 0);
    m2->exec(m2);
    ASSERT_NE(GetEnemyWork(bare), nullptr);
    EXPECT_EQ(GetEnemyWork(bare)->lockOnMarker, m2);
    // This record is all zeros apart from the link, unlike one from InitEnemyWork, whose flags
    // start at 0x0480.
    EXPECT_EQ(GetEnemyWork(bare)->flags, 0);
    // Without a collision shape to measure, the size falls back to 10.
    EXPECT_FLOAT_EQ(m2->work->scale.y, 10.0f);
}

TEST_F(Marker, ReleasingFreesOrFadesTheMarker) {
    Task* target = MakeEnemy({0, 0, 0});
    Task* m = MakeMarker(target, 1);
    m->exec(m);
    ReleaseLockOnMarker(target);
    EXPECT_EQ(CountTasksWithExec(LockOnMarkerExec), 0) << "freed at once";
    EXPECT_EQ(GetEnemyWork(target)->lockOnMarker, nullptr);

    Task* fading = MakeMarker(target, 2);
    fading->exec(fading);
    fading->work->flags |= 0x0200;
    ReleaseLockOnMarkerHit(target);
    EXPECT_TRUE(fading->work->flags & kLockMarkedHit);
    // The marker lives on under another exec while it fades, so counting tasks by LockOnMarkerExec
    // no longer finds it. Its number is removed at once.
    EXPECT_NE(fading->exec, LockOnMarkerExec);
    EXPECT_EQ(fading->child, nullptr);
    for (int32_t i = 0; i < 62; ++i)
        TaskExecAll();
    EXPECT_EQ(CountLiveTasks(), 1) << "only the target is left";
}

TEST_F(Marker, WithoutAMarkerReleaseDoesNothing) {
    Task* target = MakeEnemy({0, 0, 0});
    ReleaseLockOnMarkerHit(target);
    ReleaseLockOnMarker(target);
    // The release after a hit must accept a null target, and below also a task that has no enemy
    // record at all.
    ReleaseLockOnMarkerHit(nullptr);
    Task* plain = Spawn(nullptr, {0, 0, 0});
    ReleaseLockOnMarkerHit(plain);
    EXPECT_EQ(GetEnemyWork(target)->lockOnMarker, nullptr);
}

} // namespace
