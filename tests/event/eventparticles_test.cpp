// The event particle effects: the spinning sprite on a full pool, the sparkle cluster, the smoke
// emitter's countdown and its kept colours, the smoke ring's rhythm and the sparkle spawner's.
#include "effectfixture.h"
#include "event/eventactors.h"
#include "event/evententity.h"
#include "event/eventoanu.h"
#include "event/eventparticles.h"
#include "objects/spriteeffects.h"
#include "taskhandle.h"

#include <vector>

namespace {

using effectfixture::Bare;

// These select the sprite pool whose record count and list head the tests read through Pool().
constexpr int32_t kSparkleType = 7;
constexpr int32_t kSmokeType = 2;
constexpr int32_t kAdditiveSmokeType = 3;

struct Particles : Bare {};

// The frames (1-based) on which the pool gained records while `frames` exec passes ran.
std::vector<int32_t> FramesThatAdded(SpritePool* pool, int32_t frames) {
    std::vector<int32_t> at;
    for (int32_t f = 1; f <= frames; ++f) {
        // The comparison sees net growth: a frame that adds one record and drops another does not
        // count. The tests therefore keep their runs short enough for the additions to stand out.
        const uint32_t before = pool->taskCount;
        TaskExecAll();
        if (pool->taskCount > before) at.push_back(f);
    }
    return at;
}

TEST_F(Particles, AFullSpritePoolMakesTheSpinSpriteNullAndNothingElseHappens) {
    const VECTOR at{0.0f, 0.0f, 0.0f}, up{0.0f, 0.1f, 0.0f};
    SpriteTask* first = EV_CreateSpinSprite(&at, &up, 2.0f, 0.99f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->scale, 2.0f);
    EXPECT_GE(first->owner[0].i, -455);
    EXPECT_LE(first->owner[0].i, 455);
    // Nothing steps the sprites inside this loop, so no record expires and the pool must run dry.
    // The count taken afterwards shows that a refused creation leaves the pool as it was.
    while (EV_CreateSpinSprite(&at, &up, 1.0f, 1.0f) != nullptr) {
    }
    ASSERT_EQ(GetFreeSpriteTaskCount(), 0u);
    const uint32_t count = Pool(kSparkleType)->taskCount;
    EXPECT_EQ(EV_CreateSpinSprite(&at, &up, 1.0f, 1.0f), nullptr);
    EXPECT_EQ(Pool(kSparkleType)->taskCount, count);
}

// One pass is enough to show the order of work. Position z ends at 1.02, not 1.0, so the velocity
// is scaled before it is added to the position. The scale goes from 2 to 2 * 0.5 = 1.
TEST_F(Particles, ASpinSpriteSpreadsSlowsItsRiseAndScalesByItsFactor) {
    const VECTOR at{0.0f, 0.0f, 0.0f}, v{1.0f, 1.0f, 1.0f};
    SpriteTask* s = EV_CreateSpinSprite(&at, &v, 2.0f, 0.5f);
    ASSERT_NE(s, nullptr);
    RunSpriteTasks();
    EXPECT_FLOAT_EQ(s->velocity.x, 1.02f);
    EXPECT_FLOAT_EQ(s->velocity.y, 0.98f);
    EXPECT_FLOAT_EQ(s->position.z, 1.02f);
    EXPECT_FLOAT_EQ(s->scale, 1.0f);
    EXPECT_FLOAT_EQ(s->framePosition, 0.01f);
}

TEST_F(Particles, AClusterMakesItsMembersOnItsFirstFrameAndNoneForZero) {
    for (const int32_t n : {0, 5}) {
        Task* cluster = EV_CreateEffectCluster(0.0f, 0.0f, 0.0f, n);
        ASSERT_NE(cluster, nullptr);
        EXPECT_EQ(EV_GetEffectCluster(), cluster);
        Steps(3);
        int32_t members = 0;
        // Members hang under the cluster as its children, linked through next, so a cluster of 0
        // still exists but has an empty child list.
        for (const Task* c = cluster->child; c != nullptr; c = c->next)
            ++members;
        EXPECT_EQ(members, n);
        EXPECT_EQ(EV_DeleteEffectCluster(), nullptr);
        // The lookup is checked after one more step, which also clears the cluster away before the
        // next count is tried.
        Steps(1);
        EXPECT_EQ(EV_GetEffectCluster(), nullptr);
    }
}

TEST_F(Particles, AnEmitterPuffsOnTheCountdownsLastFrameAndEveryIntervalAfter) {
    Task* idle = EV_CreateSmokeEmitter();
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(FramesThatAdded(Pool(kSmokeType), 20).empty()) << "both words 0: no puff ever";
    EV_KillTask(idle);

    Task* e = EV_CreateSmokeEmitter();
    ASSERT_NE(EV_SmokeEmitterParams(e), nullptr);
    EV_SetPosition(e, 5.0f, 6.0f, 7.0f);
    // Here angle.x holds the countdown to the next puff and angle.y the interval it is reloaded
    // with. With 4 in both, puffs come on frames 4, 8 and 12, and the thirteenth frame shows that
    // nothing follows early.
    e->work->angle.x = 4;
    e->work->angle.y = 4;
    EXPECT_EQ(FramesThatAdded(Pool(kSmokeType), 13), (std::vector<int32_t>{4, 8, 12}));
    const SpriteTask* puff = Pool(kSmokeType)->tasks;
    EXPECT_EQ(puff->position.x, 5.0f);
    EXPECT_FLOAT_EQ(puff->scale, 0.15f) << "scale 1 as a smoke puff";
}

TEST_F(Particles, ScriptColoursOutsideZeroToOneAreKeptToItOnThePuffs) {
    struct Case {
        float argb[4];
        float shown[4];
    };
    const Case cases[] = {
        {{150.0f, 50.0f, 50.0f, 50.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {{0.5f, 0.9f, -2.0f, 0.2f}, {0.5f, 0.9f, 0.0f, 0.2f}},
    };
    for (const Case& c : cases) {
        Task* e = EV_CreateSmokeEmitter();
        SpriteEffectParams* p = EV_SmokeEmitterParams(e);
        ASSERT_NE(p, nullptr);
        // The colours are written before the countdown is set, because a countdown of 1 puffs on
        // the very next step.
        p->alpha = c.argb[0];
        p->red = c.argb[1];
        p->green = c.argb[2];
        p->blue = c.argb[3];
        e->work->angle.x = 1;
        Steps(1);
        // This reads the head of the pool's list, so the second case depends on its own puff
        // standing there and not one left from the first.
        const SpriteTask* puff = Pool(kSmokeType)->tasks;
        ASSERT_NE(puff, nullptr);
        EXPECT_EQ(puff->alpha, c.shown[0]);
        EXPECT_EQ(puff->red, c.shown[1]);
        EXPECT_EQ(puff->green, c.shown[2]);
        EXPECT_EQ(puff->blue, c.shown[3]);
        EV_KillTask(e);
        Steps(1);
    }
}

TEST_F(Particles, TheRingPuffsOnItsSeventeenthFrameEverySixteenAfterAndKeepsItsCountWhileIdle) {
    ASSERT_NE(EV_CreateSmokeRing(0.0f, 0.0f, 0.0f), nullptr);
    EXPECT_TRUE(FramesThatAdded(Pool(kAdditiveSmokeType), 10).empty()) << "idle at creation";
    EV_SmokeRingSetMode(1);
    EXPECT_EQ(FramesThatAdded(Pool(kAdditiveSmokeType), 33), (std::vector<int32_t>{17, 33}));
    EXPECT_EQ(Pool(kAdditiveSmokeType)->taskCount, 62u) << "31 puffs a ring";
    // Asking for the mode that already runs must not restart the count. The last puff came on
    // frame 33, so 15 more steps leave the next puff one frame away, and the 30 idle steps must
    // not change that.
    EV_SmokeRingSetMode(1);
    Steps(15); // the counter stands at 16
    EV_SmokeRingSetMode(0);
    Steps(30);
    EV_SmokeRingSetMode(1);
    EXPECT_EQ(FramesThatAdded(Pool(kAdditiveSmokeType), 1), (std::vector<int32_t>{1})) << "at once";
    EXPECT_EQ(EV_DeleteSmokeRing(), nullptr);
    Steps(1);
    EXPECT_EQ(EV_GetSmokeRing(), nullptr);
    EV_SmokeRingSetMode(1); // nothing without a ring
}

TEST_F(Particles, TheSpawnerSendsADriftingSparkleEveryIntervalPlusTwoFrames) {
    Task* spawner = EV_CreateSparkleSpawner(0.0f, 10.0f, 0.0f, 0.5f, 1.0f, 5.0f, 3);
    ASSERT_NE(spawner, nullptr);
    std::vector<int32_t> at;
    for (int32_t f = 1; f <= 16; ++f) {
        // Drifting sparkles are tasks and not pool sprites, so live tasks are counted. An interval
        // of 3 gives a period of 3 + 2 = 5 frames, here 6, 11 and 16.
        const int before = CountLiveTasks();
        TaskExecAll();
        if (CountLiveTasks() > before) at.push_back(f);
    }
    EXPECT_EQ(at, (std::vector<int32_t>{6, 11, 16}));
    EV_KillTask(spawner);
}

TEST_F(Particles, ADriftingParticleDragsFallsAndEndsWithItsLifeOrItsEndFlag) {
    const DriftParticleDesc desc{0, 0, 5, 3, 0, 0.5f, 0.7f, {0, 0, 0}};
    const VECTOR at{0.0f, 50.0f, 0.0f}, v{1.0f, 1.0f, 1.0f};
    Task* p = CreateDriftParticle(&at, &v, 1.0f, &desc);
    ASSERT_NE(p, nullptr);
    // The handle is taken while the task lives: once the particle has been freed, p must not be
    // read, and the handle is what can still be asked.
    const TaskHandle handle = MakeTaskHandle(p);
    Steps(1);
    EXPECT_FLOAT_EQ(p->work->position.x, 0.97f) << "x and z lose 3 %";
    EXPECT_FLOAT_EQ(p->work->position.y, 50.0f + 0.99f - 0.1f) << "y loses 1 % and 0.1";
    Steps(2);
    const float y = p->work->position.y;
    // The fourth step leaves the particle in place and its work still readable; it is the fifth
    // that makes the handle come back null.
    Steps(1);
    EXPECT_EQ(p->work->position.y, y) << "a life of 3 frames: the fourth only ends it";
    Steps(1);
    EXPECT_EQ(TaskFromHandle(handle), nullptr);

    Task* q = CreateDriftParticle(&at, &v, 1.0f, &desc);
    const TaskHandle second = MakeTaskHandle(q);
    // The flag is set long before the life of 3 frames is used up, so two steps are enough only if
    // the flag itself ends the particle.
    q->work->flags |= 0x200;
    Steps(2);
    EXPECT_EQ(TaskFromHandle(second), nullptr) << "the end flag ends it";
    EXPECT_EQ(CreateDriftParticle(&at, &v, 1.0f, nullptr), nullptr);
}

} // namespace
