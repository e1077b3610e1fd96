// The updraft box: its clamped power and sizes, the box test and the push it gives a player inside.
#include "stages/updraft.h"

#include "../objects/objectfixture.h"
#include "player/playercontrol.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Updraft : public ObjectTest {
  protected:
    // A box at the origin set up by its first frame, player 0 standing by outside it.
    Task* Place(int32_t power, VECTOR size, int32_t turn = 0) {
        player_ = MakePlayer(0, 0, {0, 0, 150.0f});
        Task* t = Spawn(UpdraftExec, {0, 0, 0}, size, {power, turn, 0});
        Step();
        return t;
    }
    // One frame with player 0 at the point; the push it was given, or NaN without a push request.
    float PushAt(VECTOR at) {
        player_->position = at;
        player_->flags &= static_cast<uint16_t>(~kTaskWorkRequestPending);
        player_->subMode = 0;
        PlayerMotionWorks[0]->push = {0, 0, 0};
        Step();
        if (!(player_->flags & kTaskWorkRequestPending) || player_->subMode != PREQ_WIND_PUSH) return NAN;
        EXPECT_EQ(PlayerMotionWorks[0]->push.x, 0.0f);
        EXPECT_EQ(PlayerMotionWorks[0]->push.z, 0.0f);
        return PlayerMotionWorks[0]->push.y;
    }
    TaskWork* player_ = nullptr;
};

TEST_F(Updraft, PowerAndSizesAreClamped) {
    struct Case {
        int32_t power, kept;
    };
    for (const Case c :
         {Case{0, 1}, Case{1, 1}, Case{5, 5}, Case{8, 8}, Case{9, 8}, Case{10, 8}, Case{0x105, 5}}) {
        Task* t = Place(c.power, {50, 50, 50});
        EXPECT_EQ(t->work->angle.x, c.kept) << c.power;
        DestroyTask(t);
    }
    Task* t = Place(1, {5, 250, NAN});
    EXPECT_EQ(t->work->scale.x, 10.0f);
    EXPECT_EQ(t->work->scale.y, 200.0f);
    EXPECT_EQ(t->work->scale.z, 10.0f);
}

TEST_F(Updraft, TheFacesCountAsInsideAndTheTurnTurnsTheBox) {
    Task* t = Place(4, {40, 5, 20}); // height 5 acts as 10
    const TaskWork* box = t->work;
    EXPECT_TRUE(IsInsideUpdraft(box, 0, 5.0f, 0)) << "exactly on the top face";
    EXPECT_TRUE(IsInsideUpdraft(box, 0, -5.0f, 0));
    EXPECT_FALSE(IsInsideUpdraft(box, 0, 5.01f, 0));
    EXPECT_TRUE(IsInsideUpdraft(box, 20.0f, 0, 10.0f));
    EXPECT_FALSE(IsInsideUpdraft(box, 20.1f, 0, 0));
    EXPECT_FALSE(IsInsideUpdraft(box, 0, 0, 10.1f));
    // A quarter turn puts the width along z.
    Task* turned = Place(4, {40, 10, 20}, 0x4000);
    EXPECT_TRUE(IsInsideUpdraft(turned->work, 0, 0, 19.0f));
    EXPECT_FALSE(IsInsideUpdraft(turned->work, 19.0f, 0, 0));
}

TEST_F(Updraft, TwoStillFramesThenTheUpwardSpeedClosesATenthOfItsGap) {
    Task* t = Place(6, {40, 40, 40});
    EXPECT_TRUE(std::isnan(PushAt({0, 0, 150.0f}))) << "no push outside";
    EXPECT_EQ(PushAt({0, 0, 0}), 0.0f);
    EXPECT_EQ(PushAt({0, 0, 0}), 0.0f);
    EXPECT_EQ(GetUpdraftFrames(t, 0), 2);
    PlayerMotionWorks[0]->speed.y = 1.0f;
    EXPECT_FLOAT_EQ(PushAt({0, 0, 0}), 0.5f) << "(6 - 1) / 10";
    PlayerMotionWorks[0]->speed.y = 8.0f;
    EXPECT_FLOAT_EQ(PushAt({0, 0, 0}), -0.2f);
    for (int i = 0; i < 40; ++i)
        PushAt({0, 0, 0});
    EXPECT_EQ(GetUpdraftFrames(t, 0), 32) << "capped";
    // One frame out, and the next entry starts still again.
    PushAt({0, 30.0f, 0});
    EXPECT_EQ(GetUpdraftFrames(t, 0), 0);
    EXPECT_EQ(PushAt({0, 0, 0}), 0.0f);
    EXPECT_EQ(GetUpdraftFrames(t, 1), 0) << "no second player";
}

} // namespace
