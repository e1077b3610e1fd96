// Level 4's street objects: the rows place their members by count, spacing and heading and go as one
// when a member leaves; the missile's smoke; the neon signs' tube cycle and the clock's pendulum.
#include "../objects/objectfixture.h"
#include "content/rastovinstreet.h"
#include "lib3d/trig.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "stages/rastovinbreakables.h"
#include "stages/rastovinlights.h"
#include "stages/rastovinrows.h"
#include "stages/rastovinsigns.h"
#include "stages/rastovinwater.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Adds the stage's sprite pools to the object fixture. The tests then spawn one object, advance it
// with Step and judge it by its work fields, the live task count, the free sprite count or the
// queued sounds.
class RastovinStreet : public ObjectTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, then the sprite array is handed over, then the stage pools
        // are created; TearDown undoes this in reverse, forgetting the pools before the base
        // fixture is torn down.
        ObjectTest::SetUp();
        InitSpriteTaskPool(sprites_, kStageSpriteTasks);
        CreateStageSpritePools();
    }
    void TearDown() override {
        ForgetSpritePools();
        ObjectTest::TearDown();
    }
    // One static array serves all the tests in this fixture, so each SetUp hands it to the pool
    // again.
    static inline SpriteTask sprites_[kStageSpriteTasks];

  public:
    // Player 0 of the character, its body attacking (attack level 1).
    TaskWork* MakeAttacker(int32_t character) {
        TaskWork* p = MakePlayer(0, character, {0.0f, 0.0f, 0.0f});
        p->collision->shapes[0].damage = 0xE1;
        return p;
    }
};

// Walks the row's child chain in chain order, which is newest first. The pointers are borrowed
// from the live children and must not be used once the row is freed.
std::vector<const TaskWork*> Members(const Task* row) {
    std::vector<const TaskWork*> out;
    for (const Task* c = row->child; c != nullptr; c = c->next)
        out.push_back(c->work);
    return out;
}

TEST_F(RastovinStreet, ARowPlacesItsMembersAlternatelyAlongItsLineAllFacingScaleZ) {
    MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    struct Case {
        float count;
        std::vector<float> offsets;
    };
    // The count is the number of members beyond the first and loses its fraction: 3.7 gives 3
    // extra, so four members at 0, +20, -20 and +40. Zero and negative counts still leave the one
    // at the centre.
    const Case cases[] = {{0.0f, {0.0f}}, {3.7f, {0.0f, 20.0f, -20.0f, 40.0f}}, {-5.0f, {0.0f}}};
    for (const Case& c : cases) {
        // The row turned a quarter about Y: its line runs along +x; the members face scale z (90) anyway.
        Task* row = Spawn(GroupCurbInit, {100.0f, 5.0f, 50.0f}, {c.count, 20.0f, 90.0f}, {0, 0x4000, 0});
        // The row makes its children when it first runs, so the chain is read only after this
        // step.
        Step();
        std::vector<const TaskWork*> m = Members(row);
        ASSERT_EQ(m.size(), c.offsets.size()) << c.count;
        // New children go to the chain's head: the last made comes first.
        for (size_t e = 0; e < m.size(); ++e) {
            // Reads the chain backwards, so that index e matches the order of making and with it
            // the offsets table.
            const TaskWork* w = m[m.size() - 1 - e];
            EXPECT_NEAR(w->position.x, 100.0f + c.offsets[e], 0.01f) << c.count << " member " << e;
            EXPECT_NEAR(w->position.z, 50.0f, 0.01f) << c.count << " member " << e;
            EXPECT_FLOAT_EQ(w->position.y, 5.0f);
            // Angles are in 65536ths of a turn: 90 * 65536 / 360 = 16384.
            EXPECT_EQ(w->angle.y, 16384) << "90 degrees";
            EXPECT_EQ(w->angle.x, 0);
            EXPECT_EQ(w->angle.z, 0);
        }
        FreeTask(row);
    }
}

// The limit of 64 includes the centre member. With a spacing of 1 the alternating offsets reach
// only +32 and -31, so the whole row stays close to the player and no member goes out of range
// before the count.
TEST_F(RastovinStreet, ARowCountFromTheLayoutIsClampedTo64Members) {
    MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    Task* row = Spawn(GroupCurbInit, {0.0f, 0.0f, 0.0f}, {100000.0f, 1.0f, 0.0f});
    Step();
    EXPECT_EQ(Members(row).size(), 64u);
    FreeTask(row);
}

TEST_F(RastovinStreet, OneMemberLeavingItsRangeTakesTheWholeRowAway) {
    // The row stands 1350 from the player (inside its 1700), its +400 member 1750 (outside 1500).
    MakePlayer(0, 0, {0.0f, 0.0f, -1350.0f});
    // Counted after the player exists, so that the difference is only the row and its members.
    const int before = CountLiveTasks();
    Task* row = Spawn(GroupCurbInit, {0.0f, 0.0f, 0.0f}, {2.0f, 400.0f, 0.0f});
    Step();
    EXPECT_EQ(CountLiveTasks(), before + 4) << "the row and three members";
    // The first step leaves all four tasks alive; the range check and the removal of the others
    // take effect in the frames after it.
    Step(4);
    EXPECT_EQ(CountLiveTasks(), before) << "row and members gone";
    (void)row;
}

// A puff takes a task from the sprite pool, so a drop in the free count from one frame to the next
// marks the frame in which the missile smoked.
TEST_F(RastovinStreet, TheMissileSmokesOnItsSixthRunningFrameThenEverySix) {
    MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    Spawn(MissileExec, {0.0f, 500.0f, 0.0f}, {3.0f, 0.0f, 0.0f});
    Step(); // set-up
    std::vector<int> puffs;
    uint32_t free = GetFreeSpriteTaskCount();
    for (int frame = 1; frame <= 18; ++frame) {
        Step();
        if (GetFreeSpriteTaskCount() < free) puffs.push_back(frame);
        // The baseline follows the count each frame; sprites that finish and return only raise it
        // and are not taken for puffs.
        free = GetFreeSpriteTaskCount();
    }
    EXPECT_EQ(puffs, (std::vector<int>{6, 12, 18}));
}

TEST_F(RastovinStreet, NeonKind1LightsM0ByTheCycle) {
    MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    Spawn(Neon2Init, {0.0f, 0.0f, 0.0f});
    // The cycle rewrites the texture in the shared art's material itself, so this one pointer sees
    // each change.
    const MATERIAL* m = GetRastovinStreetArt().neon[1]->model->materials;
    Step(); // the loader's own run draws t = 0; each step then draws the next t
    for (int t = 1; t <= 240; ++t) {
        Step();
        // The low 16 bits of the texture are 3 up to t = 59, 1 from 60 to 180, and 3 again from
        // 181.
        const uint32_t want = (t < 60 || t > 180) ? 3u : 1u;
        if (t == 120) continue; // left as it was
        ASSERT_EQ(m[0].texture & 0xFFFF, want) << "t " << t;
    }
}

TEST_F(RastovinStreet, TheClockSwings896WithA64FramePeriodAndTicksEvery32) {
    MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    Task* clock = Spawn(ClockInit, {0.0f, 0.0f, 0.0f});
    int32_t lo = 0, hi = 0;
    std::vector<int> ticks;
    std::vector<int32_t> angles;
    for (int f = 1; f <= 128; ++f) {
        // Emptied before each step, so that a queued sound belongs to this frame alone and a tick
        // is counted once.
        ResetSoundQueue();
        Step();
        const int32_t a = clock->work->user1.i;
        angles.push_back(a);
        lo = std::min(lo, a), hi = std::max(hi, a);
        if (SoundQueued(117)) ticks.push_back(f);
    }
    EXPECT_EQ(hi, 896);
    EXPECT_EQ(lo, -896);
    // Frames 65 to 128 are compared with the ones 64 earlier, so the second swing must repeat the
    // first exactly.
    for (size_t i = 64; i < angles.size(); ++i)
        EXPECT_EQ(angles[i], angles[i - 64]) << "period 64";
    // Two ticks per 64-frame period, over two periods.
    ASSERT_EQ(ticks.size(), 4u);
    EXPECT_EQ(ticks[1] - ticks[0], 32);
    EXPECT_EQ(ticks[2] - ticks[1], 32);
}

TEST_F(RastovinStreet, TheBellPays5To1RingsOnItsFirstFiveHitsThenNone) {
    TaskWork* p = MakePlayer(0, 0, {0.0f, 8.0f, 300.0f});
    Spawn(RastovinBellInit, {0.0f, 60.0f, 0.0f});
    Step();
    std::vector<int> paid;
    for (int hit = 0; hit < 7; ++hit) {
        // The payout is measured as the rise in live tasks, one per ring. The 50-frame wait at the
        // end of the loop lets the previous rings go first, or their leaving would distort the
        // next difference.
        const int before = CountLiveTasks();
        p->position = {0.0f, 8.0f, 12.0f}; // against the bell's lower rim
        Step(2);                           // touched in the first frame, paid in the second
        paid.push_back(CountLiveTasks() - before);
        p->position = {0.0f, 8.0f, 300.0f};
        Step(50); // the dropped rings fly off and go; the bell can be hit again
    }
    EXPECT_EQ(paid, (std::vector<int>{5, 4, 3, 2, 1, 0, 0}));
}

TEST_F(RastovinStreet, ABellHitAtSpeed2_7SwingsFor128Frames) {
    TaskWork* p = MakePlayer(0, 0, {0.0f, -4.0f, 300.0f});
    Task* bell = Spawn(RastovinBellInit, {0.0f, 60.0f, 0.0f});
    Step();
    players_[0].localSpeed.x = 2.7f;
    p->flags |= 1;                      // on the ground
    p->position = {0.0f, -4.0f, 10.0f}; // against the hanging body
    int swinging = 0;
    for (int f = 0; f < 300; ++f) {
        Step();
        // Moved off after the first frame, so the bell is struck once. Watching 300 frames then
        // shows that the swing ends by itself after 128.
        p->position = {0.0f, -4.0f, 300.0f};
        if (bell->work->flags & 0x200) ++swinging;
    }
    EXPECT_EQ(swinging, 128);
    // The payout counter still stands at its first value, 5, so the next rim hit would pay in
    // full.
    EXPECT_EQ(bell->work->userByte, 5) << "a swing pays no rings";
}

TEST_F(RastovinStreet, GlassStoodOnSixFramesCracksAndGoesSixtyLater) {
    TaskWork* p = MakePlayer(0, 0, {0.0f, 22.9f, 0.0f});
    Task* glass = Spawn(GlassExec, {0.0f, 20.0f, 0.0f});
    int cracked = 0, gone = 0;
    for (int f = 1; f <= 100 && gone == 0; ++f) {
        ResetSoundQueue();
        // Put back each frame, so that the player's own movement cannot break the run of frames
        // stood on the panel.
        p->position = {0.0f, 22.9f, 0.0f};
        Step();
        if (cracked == 0 && SoundQueued(94)) cracked = f;
        // A removed object has its exec replaced by FreeTask. The loop ends on that frame, while
        // the task can still be read.
        if (glass->exec == FreeTask) gone = f;
    }
    // The loader's frame sets it up; then six frames stood on.
    EXPECT_EQ(cracked, 7);
    // Cracked in frame 7, solid for 60 frames, gone on the one after: frame 68, well within the
    // loop's 100.
    EXPECT_EQ(gone - cracked, 61) << "solid for 60 frames after the crack";
}

TEST_F(RastovinStreet, AFlatGlassHitFromBelowShattersAtOnce) {
    TaskWork* p = MakePlayer(0, 0, {0.0f, 3.5f, 0.0f}); // its head just inside the panel's underside
    const ANGLE3 still{0, 0, 0};
    FillPlayerHistory(0, &p->position, &still); // no sweep from an earlier test's place
    Task* glass = Spawn(GlassExec, {0.0f, 20.0f, 0.0f});
    int shattered = 0, gone = 0;
    for (int f = 1; f <= 10 && gone == 0; ++f) {
        ResetSoundQueue();
        p->position = {0.0f, 3.5f, 0.0f};
        Step();
        if (shattered == 0 && SoundQueued(95)) shattered = f;
        if (glass->exec == FreeTask) gone = f;
    }
    // The hit registers in frame 1, the shatter sounds in frame 2 and the panel goes in frame 3,
    // with none of the 60-frame hold.
    EXPECT_EQ(shattered, 2) << "the frame after the hit";
    EXPECT_EQ(gone, 3);
}

TEST_F(RastovinStreet, AConeKickedOnTheGroundFliesAwayButAnAirborneTouchOnlySounds) {
    // The two runs differ only in the player's ground flag; position and speed are the same.
    for (const bool grounded : {true, false}) {
        TaskWork* p = MakePlayer(0, 0, {-4.0f, 0.0f, 0.0f});
        players_[0].localSpeed.x = 2.0f;
        if (grounded) p->flags |= 1;
        Task* cone = Spawn(ConeInit, {0.0f, 0.0f, 0.0f});
        ResetSoundQueue();
        Step(2);
        EXPECT_TRUE(SoundQueued(118)) << grounded;
        // Taken out of reach, so that the cone's movement over the next frames comes from the
        // first touch alone.
        p->position = {-100.0f, 0.0f, 0.0f};
        Step(3);
        if (grounded)
            EXPECT_GT(cone->work->position.x, 1.0f) << "away from the player";
        else
            EXPECT_FLOAT_EQ(cone->work->position.x, 0.0f);
        FreeTask(cone);
        // The player is freed through the table before the table is cleared; the other order would
        // lose the pointer. Both are needed before player 0 can be made again.
        FreeTask(PlayerTasks[0]);
        ClearPlayerTables();
    }
}

TEST_F(RastovinStreet, TheFountainReachesHeightTimes100AndPushesAlongItsTurnedDefaultJet) {
    TaskWork* p = MakePlayer(0, 0, {3.0f, 41.0f, 0.0f});
    Task* f = Spawn(FountainExec, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0, 0x4000, 0},
                    kTaskFlagTaskWork | kTaskFlagWork4);
    Step(); // set-up
    struct Case {
        float height, above;
        bool pushed;
    };
    // The reach is scale y times 100 and includes its upper end: 0.4 pushes at 40 but not at 41,
    // and 1.0 pushes at 100 but not at 101.
    const Case cases[] = {
        {0.4f, 41.0f, false}, {0.4f, 40.0f, true}, {1.0f, 100.0f, true}, {1.0f, 101.0f, false}};
    for (const Case& c : cases) {
        // Mode, height, position and speed are set afresh for each case, so that nothing carries
        // over from the push before.
        f->work->mode = 1;
        f->work->scale.y = c.height;
        p->position = {3.0f, c.above, 0.0f};
        PlayerMotionWorks[0]->speed = {0.0f, 0.0f, 0.0f};
        Step();
        // A push also pulls the player onto the jet's axis, so x going from 3 to exactly 0 shows
        // that it happened.
        EXPECT_EQ(p->position.x == 0.0f, c.pushed) << c.height << " " << c.above;
        if (!c.pushed) continue;
        // (0, 6, -6) turned a quarter about Y.
        EXPECT_NEAR(PlayerMotionWorks[0]->speed.x, -6.0f, 1e-4f);
        EXPECT_NEAR(PlayerMotionWorks[0]->speed.y, 6.0f, 1e-4f);
        EXPECT_NEAR(PlayerMotionWorks[0]->speed.z, 0.0f, 1e-4f);
    }
}

TEST_F(RastovinStreet, AHydrantIsKnockedOffOnlyAbove0_65AndFromLessThan5Below) {
    struct Case {
        float speed, below;
        bool knocked;
    };
    // Both limits are strict: a speed of exactly 0.65 leaves the hydrant standing, and so does a
    // player exactly 5 below it. Mode 2 marks it knocked off.
    const Case cases[] = {{0.65f, 0.0f, false}, {0.7f, 0.0f, true}, {2.0f, 4.0f, true}, {2.0f, 5.0f, false}};
    for (const Case& c : cases) {
        TaskWork* p = MakePlayer(0, 0, {3.0f, -c.below, 0.0f});
        players_[0].localSpeed.x = c.speed;
        p->flags |= 1;
        Task* h = Spawn(HydrantInit, {0.0f, 0.0f, 0.0f});
        Step(2);
        EXPECT_EQ(h->work->mode == 2, c.knocked) << c.speed << " " << c.below;
        FreeTask(h);
        FreeTask(PlayerTasks[0]);
        ClearPlayerTables();
    }
}

// A player of the character at direction `degrees` from the origin, `r` out, its body attacking.
TaskWork* Attacker(RastovinStreet& t, int32_t character, float degrees, float r) {
    const float a = degrees * 3.14159265f / 180.0f;
    TaskWork* p = PlayerTaskWorks[0];
    // An existing player is reused and only moved, so the character counts only on the first call
    // after the player tables are cleared.
    if (p == nullptr) p = t.MakeAttacker(character);
    // Degrees run from +z towards +x: 0 stands at z = r, 90 at x = r.
    p->position = {r * std::sin(a), 0.0f, r * std::cos(a)};
    return p;
}

TEST_F(RastovinStreet, OnlyCharacter3sHitsCountAndTheThirdDestroysTheTank) {
    for (const int32_t character : {0, 3}) {
        Attacker(*this, character, 90.0f, 60.0f);
        Task* tank = Spawn(TankExec, {0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {0, 0, 20});
        Step();
        std::vector<int> modes;
        for (int hit = 0; hit < 3; ++hit) {
            // One hit is two frames in contact at 8.5 out, then twelve at 60 out, so that each
            // pass counts once.
            Attacker(*this, character, 90.0f, 8.5f);
            Step(2);
            Attacker(*this, character, 90.0f, 60.0f);
            Step(12);
            modes.push_back(tank->work->mode);
        }
        if (character == 3)
            EXPECT_EQ(modes, (std::vector<int>{1, 1, 4})) << "destroyed on the third";
        else
            EXPECT_EQ(modes, (std::vector<int>{1, 1, 1}));
        EXPECT_EQ((tank->work->subMode & 0x40) != 0, character == 3);
        EXPECT_EQ((tank->work->subMode & 0x10) != 0, character == 3);
        FreeTask(tank);
        FreeTask(PlayerTasks[0]);
        ClearPlayerTables();
    }
}

TEST_F(RastovinStreet, TheDentsFacePlayer0InSixthsOfATurn) {
    // A sixth of a turn is 65536 / 6 = 10922 with the fraction dropped. 70 degrees gives one
    // sixth, 130 two (21845), 200 three (32768) and 300 five (54613).
    const struct {
        float degrees;
        int32_t sixth;
    } cases[] = {{0.0f, 0}, {70.0f, 10922}, {130.0f, 21845}, {200.0f, 32768}, {300.0f, 54613}};
    for (const auto& c : cases) {
        Attacker(*this, 3, c.degrees, 60.0f);
        Task* tank = Spawn(TankExec, {0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {0, 0, 20});
        Step();
        Attacker(*this, 3, c.degrees, 8.5f);
        Step(2);
        Attacker(*this, 3, c.degrees, 60.0f);
        Step(12);
        int dents = 0;
        for (const Task* part = tank->child; part != nullptr; part = part->next)
            if (part->work->value == 4) {
                ++dents;
                EXPECT_EQ(part->work->angle.y, c.sixth) << c.degrees;
            }
        // Also keeps the angle check above from passing on a tank without dents.
        EXPECT_EQ(dents, 4) << c.degrees;
        FreeTask(tank);
        FreeTask(PlayerTasks[0]);
        ClearPlayerTables();
    }
}

TEST_F(RastovinStreet, ASignWithScaleX55ShowsPoster4) {
    MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    // The poster is scale x divided by 10 with the fraction dropped, held to 4 at most: 39 gives
    // 3, not 4, and 55 gives 4 instead of 5.
    for (const auto& [scale, poster] :
         {std::pair{5.0f, 0u}, {15.0f, 1u}, {39.0f, 3u}, {45.0f, 4u}, {55.0f, 4u}}) {
        Task* sign = Spawn(SignBoardExec, {0.0f, 0.0f, 0.0f}, {scale, 0.0f, 0.0f});
        Step();
        EXPECT_EQ(sign->work->value, poster) << scale;
        FreeTask(sign);
    }
    EXPECT_STREQ(GetRastovinStreetArt().posters[4].name, "POSTER4");
}

} // namespace
