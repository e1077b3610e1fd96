// The charging tank: its exhaust's floor, the turn's signed end, the charge's length and the set-up
// without room for its treads.
#include "enemies/tank.h"

#include "../objects/objectfixture.h"
#include "enemies/enemy.h"
#include "gameheap.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Puts a charging tank into chosen modes and checks its exhaust, its turn, the length of its
// charge and a set-up that runs out of memory. Place runs the set-up frame and leaves the tank
// rolling; Enter then forces a mode, after which a test must supply what that mode reads, such as
// the wanted angle or the target. The exhaust is written through a reference into the enemy work
// and read back through GetTankExhaust.
class Tank : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Floor(0.0f);
        MakePlayer(0, 0, {0.0f, 0.0f, 300.0f}); // in range, out of sight
    }
    Task* Place() {
        Task* t = Spawn(ChargingTankExec, {0.0f, 0.0f, 0.0f});
        Step();
        EXPECT_EQ(t->work->mode, kTankRoll);
        return t;
    }
    static void Enter(Task* t, uint8_t mode) {
        t->work->mode = mode;
        // userWord is zeroed along with the mode, so a forced mode does not begin with a value
        // left by the one before.
        t->work->userWord = 0;
    }
    static int32_t& Exhaust(Task* t) { return GetEnemyWork(t)->words0[0].i; }
};

TEST_F(Tank, TheExhaustFallsToItsFloorAndRisesInACharge) {
    Task* t = Place();
    struct Case {
        uint8_t mode;
        int32_t from, frames, to;
    };
    // Rolling takes 8 a frame: 60 becomes 52, and after four frames 28, which is held at 35.
    // Braking from 40 also stops at 35, a turn leaves the value alone, and a charge adds 2 a
    // frame, so 35 becomes 45 after five.
    for (const Case c :
         {Case{kTankRoll, 60, 1, 52}, Case{kTankRoll, 60, 4, 35}, Case{kTankRoll, 36, 10, 35},
          Case{kTankBrake, 40, 1, 35}, Case{kTankTurn, 50, 1, 50}, Case{kTankCharge, 35, 5, 45}}) {
        SCOPED_TRACE(c.mode);
        Enter(t, c.mode);
        GetEnemyWork(t)->wantedAngle = t->work->angle.y + 0x4000; // a turn that keeps turning
        GetEnemyWork(t)->speed.x = 1.0f;
        PlayerTaskWorks[0]->position = {300.0f, 0.0f, 0.0f};
        GetEnemyWork(t)->target = PlayerTaskWorks[0]->position;
        Exhaust(t) = c.from;
        Step(c.frames);
        EXPECT_EQ(GetTankExhaust(t), c.to);
        EXPECT_GE(GetTankExhaust(t), 35);
        // Back to the place the fixture chose, out of the tank's sight, before the next case.
        PlayerTaskWorks[0]->position = {0.0f, 0.0f, 300.0f};
    }
}

TEST_F(Tank, ATurnTowardTheOtherSideEndsAtOnce) {
    Task* t = Place();
    Enter(t, kTankTurn);
    // The difference is taken with its sign, so -3000 counts as below 2048 and ends the turn
    // although its size is larger; +3000 keeps it turning, by 240 a frame.
    GetEnemyWork(t)->wantedAngle = t->work->angle.y - 3000;
    Step();
    EXPECT_EQ(t->work->mode, kTankRoll) << "the signed difference is below 2048";
    Enter(t, kTankTurn);
    const int32_t before = t->work->angle.y;
    GetEnemyWork(t)->wantedAngle = before + 3000;
    Step();
    EXPECT_EQ(t->work->mode, kTankTurn);
    // The cast wraps the difference into a signed 16-bit angle, so crossing the end of the circle
    // does not disturb it.
    EXPECT_EQ(static_cast<int16_t>(t->work->angle.y - before), 240);
}

TEST_F(Tank, AChargeLastsAtMost180Frames) {
    Task* t = Place();
    // Ahead (heading 0 faces +x) and beyond the floor's edge at 400, where the tank stops.
    PlayerTaskWorks[0]->position = {405.0f, 0.0f, 0.0f};
    Enter(t, kTankCharge);
    GetEnemyWork(t)->target = PlayerTaskWorks[0]->position;
    int32_t frames = 0;
    // 400 only bounds the loop should the charge never end.
    while (t->work->mode == kTankCharge && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 181) << "180 whole frames, the brake on the next";
    EXPECT_EQ(t->work->mode, kTankBrake);
}

TEST_F(Tank, WithoutRoomForItsTreadCopiesTheTankIsDeleted) {
    // Place is not used because its step would run the set-up while memory is still free.
    Task* t = Spawn(ChargingTankExec, {0.0f, 0.0f, 0.0f});
    const CollisionShape two[2] = {};
    CreateCollision(t, two, 2, 3); // the set-up's record takes this one's place again
    std::vector<void*> blocks;
    // Takes blocks from 1 MiB down to 1 KiB, trying each size until it fails, so no large free
    // block remains.
    for (size_t size = 1u << 20; size >= 1024; size /= 2)
        while (void* b = GameMalloc(size))
            blocks.push_back(b);
    // Reserves a block of exactly the enemy work's size before the small blocks use up the rest.
    // Freeing it afterwards leaves room for that allocation but not for the tread copies that
    // follow.
    void* hole = GameMalloc(sizeof(EnemyWork));
    ASSERT_NE(hole, nullptr);
    for (size_t size = 512; size >= 16; size /= 2)
        while (void* b = GameMalloc(size))
            blocks.push_back(b);
    GameFree(hole);
    // Called directly, so the task and its work can still be read after the failed set-up has
    // marked it for deletion.
    t->exec(t);
    EXPECT_NE(GetEnemyWork(t), nullptr) << "the enemy work found its room";
    EXPECT_EQ(t->work->user0.p, nullptr);
    EXPECT_EQ(t->work->user1.p, nullptr);
    EXPECT_EQ(t->exec, FreeTask) << "deleted";
    // The heap is shared, so the blocks go back for whatever runs next.
    for (void* b : blocks)
        GameFree(b);
}

} // namespace
