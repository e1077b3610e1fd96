// The bomb-throwing monkey: the throw's speed by distance, the bomb's fuse, and a monkey that never
// throws.
#include "enemies/monkey.h"

#include "../objects/objectfixture.h"
#include "enemies/enemy.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Tests the thrown item apart from the monkey, and the monkey apart from its items. Throw builds
// an item under a bare thrower, and the tests then run the item's exec directly; the last test
// steps a whole monkey through the world instead.
class Monkey : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Floor(0.0f);
        MakePlayer(0, 0, {0.0f, 0.0f, 100.0f});
    }
    // A thrown item as the monkey's toss makes it, from a thrower at the origin facing +x.
    Task* Throw(uint8_t kind) {
        Task* thrower = Spawn(nullptr, {0.0f, 5.0f, 0.0f});
        Task* item = CreateChildTask(kTaskFlagTaskWork, SaruItemLoad, thrower);
        // The kind is set before the first exec, so the load already finds it there.
        item->work->subMode = kind;
        item->exec(item);
        return item;
    }
};

TEST_F(Monkey, TheThrowsSpeedGrowsWithTheDistanceUpTo1Point2) {
    struct Case {
        float distance, speed;
    };
    // The speed is 0.013 per unit of distance: 50 gives 0.65 and 80 gives 1.04, while 200 would
    // give 2.6 and is held at 1.2.
    for (const Case c : {Case{50.0f, 0.65f}, Case{200.0f, 1.2f}, Case{80.0f, 1.04f}}) {
        PlayerTaskWorks[0]->position = {c.distance, 5.0f, 0.0f};
        Task* item = Throw(SaruItemBomb);
        const EnemyWork* ew = GetEnemyWork(item);
        ASSERT_NE(ew, nullptr);
        EXPECT_NEAR(std::hypot(ew->speed.x, ew->speed.z), c.speed, 1e-4f) << c.distance;
        EXPECT_FLOAT_EQ(ew->speed.y, 2.0f);
        FreeTask(item->parent);
    }
}

TEST_F(Monkey, ABombLeftAloneExplodes272FramesAfterTheThrow) {
    PlayerTaskWorks[0]->position = {60.0f, 0.0f, 300.0f};
    Task* item = Throw(SaruItemBomb);
    int32_t frames = 0;
    // Only the item runs here, one exec per frame. The load call inside Throw is not counted in
    // the 272.
    while (item->work->mode != kSaruItemBlast && frames < 400) {
        item->exec(item);
        ++frames;
    }
    EXPECT_EQ(frames, 272);
    for (int32_t i = 0; i < 60 && item->work->mode == kSaruItemBlast; ++i)
        item->exec(item);
    EXPECT_EQ(item->work->mode, kSaruItemGone) << "the blast grows to 25 and fades";
}

TEST_F(Monkey, AMonkeyWithParamY1000NeverThrows) {
    PlayerTaskWorks[0]->position = {0.0f, 0.0f, 60.0f};
    Task* t = Spawn(SaruLoad, {0.0f, 0.0f, 0.0f}, {-1.0f, 1000.0f, 0.5f});
    Step();
    ASSERT_EQ(t->exec, SaruExec);
    EXPECT_EQ(t->work->subMode, SaruItemNone);
    EXPECT_FLOAT_EQ(t->work->scale.z, 1.0f) << "a radius up to 1 becomes 1";
    bool aimed = false;
    for (int32_t i = 0; i < 3000; ++i) {
        Step();
        aimed = aimed || t->work->mode == kSaruAim;
        // A thrown item would hang under the monkey as a child, so an empty child list on each
        // frame means no throw.
        ASSERT_EQ(t->child, nullptr) << "frame " << i;
        ASSERT_NE(t->work->mode, kSaruThrow);
    }
    // Without this the test would also pass for a monkey that never noticed the player.
    EXPECT_TRUE(aimed);
}

} // namespace
