// The chameleon: it never shows itself off screen, it neither harms nor can be harmed until fully
// visible, and with param z 0 it heads home whenever it is more than 200 from it. The view is the unit
// matrix with a projection scale of 400 about the screen centre, so a point shows on screen when its x
// and y are small against its z. The chameleons keep to the middle of the fixture's floor tiles.
#include "enemies/chameleon.h"

#include "../objects/objectfixture.h"
#include "enemies/enemy.h"
#include "lib3d/matrix.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class Chameleon : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Floor(0.0f);
        hxUnitMatrix(nullptr);
        const float screen[5] = {400.0f, 0.0f, 0.0f, 320.0f, 240.0f};
        hxSetProjection(screen);
    }
    void TearDown() override {
        const float none[5] = {};
        hxSetProjection(none);
        ObjectTest::TearDown();
    }
    static float Alpha(const Task* t) { return GetEnemyWork(t)->familyFloat; }
};

TEST_F(Chameleon, OffScreenItNeverBecomesVisibleHoweverNearThePlayer) {
    MakePlayer(0, 0, {300.0f, 0.0f, 120.0f});
    Task* t = Spawn(LeonLoad, {330.0f, 0.0f, 100.0f}, {0.0f, 200.0f, 100.0f});
    Step();
    ASSERT_EQ(t->exec, LeonExec);
    bool stalked = false;
    for (int32_t i = 0; i < 600; ++i) {
        const VECTOR was = t->work->position;
        Step();
        ASSERT_NE(t->work, nullptr) << "gone at frame " << i << " from " << was.x << " " << was.y << " "
                                    << was.z;
        ASSERT_FALSE(IsEnemyOnScreen(&t->work->position)) << "the set-up keeps it off screen, frame " << i;
        stalked = stalked || t->work->mode == kLeonStalk;
        ASSERT_TRUE(t->work->flags & LeonHidden) << i;
        ASSERT_FLOAT_EQ(Alpha(t), -1.0f) << i;
    }
    EXPECT_TRUE(stalked) << "the player is near enough to be stalked";
}

TEST_F(Chameleon, WhileFadingInItHasAttack0AndDefence3) {
    MakePlayer(0, 0, {100.0f, 0.0f, 250.0f});
    Task* t = Spawn(LeonLoad, {100.0f, 0.0f, 330.0f}, {0.0f, 200.0f, 300.0f});
    Step();
    bool fading = false, visible = false;
    for (int32_t i = 0; i < 900 && !visible; ++i) {
        Step();
        const float alpha = Alpha(t);
        if (alpha <= -0.8f) continue; // no collision registered yet
        const uint8_t damage = GetCollisionShape(t->work, LeonShapeBody)->damage & 0x0F;
        if (alpha != 0.0f) {
            fading = true;
            ASSERT_EQ(damage, 3 << ShapeDefenceShift) << "alpha " << alpha;
        } else {
            visible = true;
            EXPECT_EQ(damage, 1) << "attack 1 and defence 0 once fully visible";
        }
    }
    EXPECT_TRUE(fading);
    EXPECT_TRUE(visible);
}

TEST_F(Chameleon, WithParamZ0ItHeadsHomeWheneverMoreThan200FromIt) {
    MakePlayer(0, 0, {190.0f, 0.0f, 100.0f});
    Task* t = Spawn(LeonLoad, {-100.0f, 0.0f, 100.0f}, {0.0f, 0.0f, 0.0f});
    Step();
    const EnemyWork* ew = GetEnemyWork(t);
    float farthest = 0.0f;
    int32_t homeward = 0;
    for (int32_t i = 0; i < 1500; ++i) {
        const VECTOR before = t->work->position;
        const float d = std::hypot(before.x - ew->home.x, before.y - ew->home.y, before.z - ew->home.z);
        Step();
        ASSERT_NE(t->work, nullptr) << "still there at frame " << i;
        ASSERT_GT(t->work->position.y, -2.0f) << "on the floor at frame " << i;
        farthest = std::fmax(farthest, d);
        if (t->work->mode != kLeonStalk || d <= 200.0f) continue;
        ++homeward;
        EXPECT_FLOAT_EQ(ew->target.x, ew->home.x) << i;
        EXPECT_FLOAT_EQ(ew->target.z, ew->home.z) << i;
    }
    EXPECT_GT(homeward, 0) << "it strayed beyond 200 (farthest " << farthest << ")";
    EXPECT_LT(farthest, 260.0f) << "and turned back";
}

} // namespace
