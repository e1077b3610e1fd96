// The restart point (kept per level and act, the fixed restart of level 3 act 2 for character 5) and
// the save point: player 1 passing it stores the restart point and sets the posts spinning by its speed
// and direction; at speed 0 the posts fall at once; player 2 does nothing; without its posts the object
// goes without leaving anything behind.
#include "Advertise/gamestatus.h"
#include "objectfixture.h"
#include "objects/checkpoint.h"
#include "objects/savepoint.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int32_t kSoundPass = 10;

class SavePoints : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ClearCheckpointFlags();
        GetGameState().level = 1;
        GetGameState().act = 0;
    }
    static Task* Place(VECTOR at = {0.0f, 0.0f, 0.0f}, int32_t angleY = 0) {
        Task* t = Spawn(ObjectSavePoint, at, {0, 0, 0}, {0, angleY, 0},
                        kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4);
        Step();
        return t;
    }
    // Player n stands in the gate with the speed and heading for one step.
    void Touch(int32_t n, float speed, int32_t heading) {
        TaskWork* p = PlayerTaskWorks[n];
        p->position = {0.0f, 2.0f, 1.0f};
        p->angle = {0, heading, 0};
        PlayerWorks[n]->localSpeed = {speed, 0.0f, 0.0f};
        Step();
    }
};

TEST_F(SavePoints, ARestartPointBelongsToItsLevelAndAct) {
    SetTimeFull(1, 23, 45);
    GetGameState().act = 1;
    const VECTOR at{10.0f, 20.0f, 30.0f};
    const ANGLE3 facing{0, 0x1234, 0};
    SetRestartPoint(&at, &facing);
    EXPECT_EQ(ValidateCheckpoints(), 1);
    GetGameState().act = 2;
    EXPECT_EQ(ValidateCheckpoints(), 0); // dropped, not only hidden
    GetGameState().act = 1;
    EXPECT_EQ(ValidateCheckpoints(), 0);
}

TEST_F(SavePoints, TheRestartWindsTheClockBackAndEmptiesTheRings) {
    struct Case {
        int32_t level, act, character;
        VECTOR expect;
        ANGLE3 angles;
    } cases[] = {
        {1, 0, 0, {10.0f, 20.0f, 30.0f}, {0, 0x1234, 0}},
        {3, 2, 5, {751.0f, 20.0f, -568.0f}, {0, 35000, 0}}, // the fixed restart of that act
        {3, 2, 0, {10.0f, 20.0f, 30.0f}, {0, 0x1234, 0}},
    };
    for (const Case& c : cases) {
        GetGameState().level = c.level;
        GetGameState().act = c.act;
        GetGameState().character = c.character;
        MakePlayer(0, c.character, {0.0f, 0.0f, 0.0f});
        SetTimeFull(2, 3, 4);
        const VECTOR at{10.0f, 20.0f, 30.0f};
        const ANGLE3 facing{0, 0x1234, 0};
        SetRestartPoint(&at, &facing);
        SetTimeFull(5, 6, 7);
        AddRings(12);
        ASSERT_EQ(ValidateCheckpoints(), 1);
        VECTOR pos{};
        ANGLE3 angles{};
        GetCheckpointStart(&pos, &angles);
        EXPECT_EQ(pos.x, c.expect.x) << c.level << "/" << c.character;
        EXPECT_EQ(pos.y, c.expect.y);
        EXPECT_EQ(pos.z, c.expect.z);
        EXPECT_EQ(angles.y, c.angles.y);
        int32_t m = 0, s = 0, f = 0;
        GetTimeFull(&m, &s, &f);
        EXPECT_EQ(m * 10000 + s * 100 + f, 20304);
        EXPECT_EQ(GetRings(), 0);
        EXPECT_NE(PlayerWorks[0]->itemFlags & ItemInvincible, 0u);
        TaskExecAll();
        ClearPlayerTables();
    }
}

TEST_F(SavePoints, PassingStoresTheRunnersPlaceAndSpinsThePostsByItsDirection) {
    struct Case {
        int32_t heading;
        int sign;
    } cases[] = {{0x4000, 1}, {0xC000, -1}};
    for (const Case& c : cases) {
        SetUp();
        MakePlayer(0, 0, {100.0f, 0.0f, 0.0f});
        Task* gate = Place();
        ASSERT_EQ(gate->work->mode, kSavePointWaiting);
        ResetSoundQueue();
        Touch(0, 2.0f, c.heading);
        Step(); // the pass test reads the last collision pass
        ASSERT_EQ(gate->work->mode, kSavePointSpinning);
        EXPECT_TRUE(SoundQueued(kSoundPass));
        const SavePointWork* sp = GetSavePointWork(gate);
        ASSERT_NE(sp, nullptr);
        EXPECT_EQ(sp->spinSpeed > 0 ? 1 : -1, c.sign);
        const RestartPoint& r = GetRestartPoint();
        EXPECT_EQ(r.valid, 1);
        EXPECT_EQ(r.position.z, 1.0f);
        EXPECT_EQ(r.angles.y, c.heading);
        TearDown();
    }
}

TEST_F(SavePoints, AtSpeedZeroThePostsFallAtOnceAndSettle) {
    MakePlayer(0, 0, {100.0f, 0.0f, 0.0f});
    Task* gate = Place();
    Touch(0, 0.0f, 0x4000);
    PlayerTaskWorks[0]->position = {100.0f, 0.0f, 0.0f};
    Step();
    ASSERT_EQ(gate->work->mode, kSavePointSpinning);
    const SavePointWork* sp = GetSavePointWork(gate);
    EXPECT_EQ(sp->spinSpeed, 0);
    Step(2);
    EXPECT_LT(sp->tilt, 0x4000); // falling from the second spin step: the first sets the tilt speed
    for (int i = 0; i < 400 && gate->work->mode != kSavePointPassed; ++i)
        Step();
    EXPECT_EQ(gate->work->mode, kSavePointPassed);
    EXPECT_EQ(sp->sparkles, 3);
}

TEST_F(SavePoints, OnlyPlayer1PassesIt) {
    MakePlayer(0, 0, {100.0f, 0.0f, 0.0f});
    MakePlayer(1, 0, {0.0f, 0.0f, 0.0f});
    Task* gate = Place();
    Touch(1, 2.0f, 0x4000);
    PlayerTaskWorks[1]->position = {-100.0f, 0.0f, 0.0f};
    Step(3);
    EXPECT_EQ(gate->work->mode, kSavePointWaiting);
    EXPECT_EQ(GetRestartPoint().valid, 0);
}

TEST_F(SavePoints, WithoutItsPostsTheObjectGoesWholly) {
    MakePlayer(0, 0, {100.0f, 0.0f, 0.0f});
    Task* gate = Spawn(ObjectSavePoint, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                       kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4);
    std::vector<Task*> fillers;
    while (Task* t = CreateTask(0, 5, nullptr))
        fillers.push_back(t);
    FreeTask(fillers.back()); // room for one post only
    fillers.pop_back();
    Step();
    EXPECT_FALSE(IsTaskLive(gate));
    // The one post went with it: two records are free again.
    Task* a = CreateTask(0, 5, nullptr);
    Task* b = CreateTask(0, 5, nullptr);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(CreateTask(0, 5, nullptr), nullptr);
    for (Task* t : fillers)
        FreeTask(t);
    FreeTask(a);
    FreeTask(b);
}

} // namespace
