/*
 * Drives the sprite stock and its pools directly, then the effects built on them. Records are made
 * through a pool's handle, moved on by RunSpriteTasks, and judged by the free count, the pool's
 * taskCount and the record's own fields. A freed record stays linked and missing from the stock
 * until a later pass recycles it, so several checks depend on the exact number of passes. The
 * flash and the burst are ordinary tasks instead and advance with TaskExecAll.
 */
#include "content/effectsprites.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "objects/puffs.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "player/playertables.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A descriptor's handle is the way in to its pool, so Pool(order) follows whichever pool was made
// last for that order.
class SpritePoolTest : public ::testing::Test {
  protected:
    // The order matters: a new heap clears the pool handles, so the pools come after it, and the
    // level is set first because it decides which extra pool list is used. The fixed seed makes
    // random spawns repeatable.
    void SetUp() override {
        GameHeapInit();
        firstTask = TaskPoolInit();
        GetGameState() = GameStateWords{};
        GetGameState().level = 1;
        host::srand(0);
        CreateSpritePools();
    }
    Task* firstTask = nullptr;
    static SpritePool* Pool(int32_t order) { return GetCommonSpritePoolDesc(order)->handle; }
    // Adds up taskCount along the linked list of pools, which also covers pools that no descriptor
    // points to.
    static uint32_t LiveInPools() {
        uint32_t n = 0;
        for (SpritePool* p = GetFirstSpritePool(); p != nullptr; p = p->next)
            n += p->taskCount;
        return n;
    }
};

void Idle(SpriteTask*, SpritePool*) {}
// Frees its own record from inside the pass that is running it, the case where unlinking at once
// would disturb the walk.
void EndAtOnce(SpriteTask* task, SpritePool*) {
    FreeSpriteTask(task);
}

TEST_F(SpritePoolTest, TheStageHasTwelveCommonPoolsAndAFullStock) {
    EXPECT_EQ(GetSpritePoolCount(), 12u); // the test level's own list is empty
    EXPECT_EQ(GetFreeSpriteTaskCount(), kStageSpriteTasks);
    // Orders count from 1, not 0.
    for (int32_t order = 1; order <= kCommonSpriteTypes; ++order)
        EXPECT_NE(Pool(order), nullptr) << order;
}

TEST_F(SpritePoolTest, KillingAllGivesEveryRecordBackAndKeepsThePoolsUsable) {
    for (int i = 0; i < 40; ++i)
        CreateSpriteTask(Pool(1 + i % 12), Idle);
    EXPECT_EQ(GetFreeSpriteTaskCount(), kStageSpriteTasks - 40);
    KillAllSpriteTasks();
    EXPECT_EQ(GetFreeSpriteTaskCount(), kStageSpriteTasks);
    EXPECT_EQ(LiveInPools(), 0u);
    EXPECT_EQ(GetSpritePoolCount(), 12u);
    // Taking the whole stock through one pool shows that the killed records went back to the
    // shared stock and that the old handle still works.
    for (int i = 0; i < static_cast<int>(kStageSpriteTasks); ++i)
        ASSERT_NE(CreateSpriteTask(Pool(2), Idle), nullptr) << i;
}

TEST_F(SpritePoolTest, AFullStockRefusesUntilARecordIsRecycled) {
    // The stock is shared: pool 1 alone can use it up, and then pool 2 is refused as well.
    std::vector<SpriteTask*> all;
    for (uint32_t i = 0; i < kStageSpriteTasks; ++i)
        all.push_back(CreateSpriteTask(Pool(1), Idle));
    EXPECT_EQ(CreateSpriteTask(Pool(2), Idle), nullptr);
    EXPECT_EQ(CreateSpriteTask(nullptr, Idle), nullptr);
    FreeSpriteTask(all[7]);
    EXPECT_EQ(CreateSpriteTask(Pool(2), Idle), nullptr); // still linked until the next pass
    RunSpriteTasks();
    EXPECT_EQ(GetFreeSpriteTaskCount(), 1u);
    EXPECT_NE(CreateSpriteTask(Pool(2), Idle), nullptr);
}

TEST_F(SpritePoolTest, ARecordEndedInItsOwnExecIsNotDrawnAndReturnsOnTheNextPass) {
    CreateSpriteTask(Pool(4), Idle);
    CreateSpriteTask(Pool(4), EndAtOnce);
    // In this pass the second record ends itself, so one of the two is drawn, yet both still count
    // as taken. The next pass recycles the ended one.
    RunSpriteTasks();
    EXPECT_EQ(DrawSpriteTasks(), 1);
    EXPECT_EQ(GetFreeSpriteTaskCount(), kStageSpriteTasks - 2);
    RunSpriteTasks();
    EXPECT_EQ(GetFreeSpriteTaskCount(), kStageSpriteTasks - 1);
    EXPECT_EQ(Pool(4)->taskCount, 1u);
}

TEST_F(SpritePoolTest, AReleasedPoolRunsItsRecordsOutAndGoesOnceEmpty) {
    SpritePool* own = CreateSpritePool(GetCommonSpriteType(7), 16);
    ASSERT_NE(own, nullptr);
    // The user data asked for lies directly behind the pool struct.
    EXPECT_EQ(own->userData, own + 1);
    SpriteTask* t = CreateSpriteTask(own, Idle);
    // Releasing a pool with a live record only marks it to go. The count stays at 12 + 1 until a
    // pass starts with the pool already empty, one pass after its last record was recycled.
    ReleaseSpritePool(own);
    RunSpriteTasks();
    EXPECT_EQ(GetSpritePoolCount(), 13u);
    FreeSpriteTask(t);
    RunSpriteTasks(); // recycles the record
    EXPECT_EQ(GetSpritePoolCount(), 13u);
    RunSpriteTasks(); // finds the pool empty
    EXPECT_EQ(GetSpritePoolCount(), 12u);
    EXPECT_EQ(GetFreeSpriteTaskCount(), kStageSpriteTasks);
}

TEST_F(SpritePoolTest, TheDepthBiasGoesOnlyToRecordsCreatedAfterIt) {
    SpriteTask* before = CreateSpriteTask(Pool(1), Idle);
    // The bias is a setting copied into a record at creation, so putting it back to 0 leaves the
    // second record at -30.
    SetSpriteDepthBias(-30.0f);
    SpriteTask* after = CreateSpriteTask(Pool(1), Idle);
    SetSpriteDepthBias(0.0f);
    EXPECT_EQ(before->depthBias, 0.0f);
    EXPECT_EQ(after->depthBias, -30.0f);
}

TEST_F(SpritePoolTest, LevelListsAddTheirOwnTypesAndSecondPools) {
    EXPECT_EQ(GetLevelSpritePoolList(2), nullptr);
    SpritePoolDesc* const* l19 = GetLevelSpritePoolList(19);
    ASSERT_NE(l19, nullptr);
    EXPECT_EQ(l19[1], GetCommonSpritePoolDesc(10)); // a second pool of the library puffs
    // The stage pools are added beside those SetUp made. Level 19 lists the same descriptor as the
    // common list, so its single handle is overwritten by the second pool; the first must be saved
    // beforehand to compare.
    GetGameState().level = 19;
    SpritePool* first = Pool(10);
    CreateStageSpritePools();
    EXPECT_NE(Pool(10), first); // later spawns go to the newer pool
}

// Steps one sprite until it ends; the frames it showed, one per step.
std::vector<int16_t> RunOut(SpriteTask* t, int limit = 400) {
    std::vector<int16_t> frames;
    // A null exec marks an ended record, and the limit stops a sprite that would never end. The
    // ending step adds an entry too, repeating the last frame shown. The loop leaves before the
    // pass that would recycle the record, so its fields can still be read.
    while (t->exec != nullptr && limit-- > 0) {
        RunSpriteTasks();
        frames.push_back(t->frame);
    }
    return frames;
}

TEST_F(SpritePoolTest, FireEndsAfterFrameNineAndSmokeGrowsBySizeFactor) {
    const VECTOR origin{0, 0, 0};
    CreateFire(&origin, &origin, 1.0f);
    // CreateFire's record is found as the head of pool 1, which was empty until now.
    SpriteTask* fire = Pool(1)->tasks;
    ASSERT_NE(fire, nullptr);
    std::vector<int16_t> frames = RunOut(fire);
    EXPECT_EQ(frames.back(), 9);
    const VECTOR at{1, 2, 3}, still{0, 0, 0};
    // Starting from scale 0 leaves just the growth: 0.0057 after one step and 0.0114 after two, so
    // it is added, not multiplied.
    SpriteTask* smoke = CreateSmoke(&at, &still, 0.0f);
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->scale, 0.0f);
    RunSpriteTasks();
    EXPECT_FLOAT_EQ(smoke->scale, 0.0057f);
    RunSpriteTasks();
    EXPECT_FLOAT_EQ(smoke->scale, 2 * 0.0057f);
}

TEST_F(SpritePoolTest, SmokePastFrameSixPlaysAtDoubleSpeedAndSparksStayPut) {
    const VECTOR at{5, 6, 7}, still{0, 0, 0};
    SpriteTask* smoke = CreateSmoke(&at, &still, 1.0f);
    // Jumps straight to the frame where the speed changes: one step adds 0.38 instead of 0.19,
    // giving 6.38.
    smoke->framePosition = 6.0f;
    RunSpriteTasks();
    EXPECT_FLOAT_EQ(smoke->framePosition, 6.0f + 2 * 0.19f);
    SpriteTask* spark = CreateSparkSprite(&at, 1.0f);
    ASSERT_NE(spark, nullptr);
    const std::vector<int16_t> frames = RunOut(spark);
    EXPECT_EQ(frames.back(), 7);
    EXPECT_EQ(spark->position.x, 5.0f);
    EXPECT_EQ(spark->position.y, 6.0f);
}

TEST_F(SpritePoolTest, AFlashShowsItsSequenceAndIsGoneOnTheSeventhStep) {
    const VECTOR at{0, 10, 0};
    CreateFlashEffect(&at, 1.0f, 1.0f);
    Task* flash = firstTask; // the first task made after the pool's reset is its first record
    ASSERT_EQ(CountLiveTasks(), 1);
    EXPECT_EQ(FlashEffectFrame(flash), 0); // what a display pass before the first step shows
    std::vector<int32_t> shown;
    // The frame climbs to 3 and falls back to 0 over six steps; the task is still alive while it
    // shows the last 0.
    for (int step = 1; step <= 6; ++step) {
        TaskExecAll();
        shown.push_back(FlashEffectFrame(flash));
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 2, 1, 0}));
    TaskExecAll(); // step 7 destroys it
    TaskExecAll();
    EXPECT_EQ(CountLiveTasks(), 0);
}

TEST_F(SpritePoolTest, APuffFromFramePositionThreeNineShowsFramesThreeToSeven) {
    const VECTOR at{0, 0, 0}, still{0, 0, 0};
    SpriteTask* puff = CreatePuff(&at, &still, 1.0f);
    ASSERT_NE(puff, nullptr);
    // The first step still shows 3, so the frame is taken before the position advances. Getting
    // from 3.9 to 8 in 22 advances means about 0.19 a step.
    puff->framePosition = 3.9f;
    const std::vector<int16_t> frames = RunOut(puff);
    EXPECT_EQ(frames.front(), 3);
    EXPECT_EQ(frames.back(), 7);
    EXPECT_EQ(frames.size(), 23u);     // 22 steps shown; the 23rd finds frame 8 and ends it
    EXPECT_GT(puff->position.y, 0.0f); // lifted
}

TEST_F(SpritePoolTest, ABurstLaunchesSixPiecesAboveThePlayerThatFlyForTenFrames) {
    Task* player = CreateTask(kTaskFlagTaskWork, 1, nullptr);
    player->work->position = {10, 0, 20};
    // This fixture makes no players, so the burst's player is put in the table by hand and taken
    // out again once the pieces are launched.
    PlayerTaskWorks[0] = player->work;
    Task* burst = CreateTask(kTaskFlagTaskWork, 6, PlayerBurstExec);
    burst->work->value = 0;
    TaskExecAll();
    PlayerTaskWorks[0] = nullptr;
    EXPECT_EQ(burst->work->position.y, 5.0f);
    EXPECT_EQ(CountTasksWithExec(BurstPieceExec), 6);
    for (int frame = 0; frame < 12; ++frame)
        TaskExecAll();
    EXPECT_EQ(CountTasksWithExec(BurstPieceExec), 6); // ending (mode 2) on the twelfth step
    TaskExecAll();
    TaskExecAll();
    EXPECT_EQ(CountTasksWithExec(BurstPieceExec), 0);
    // Null means the task lists are still linked correctly after the pieces were created and
    // removed.
    EXPECT_EQ(CheckTaskLinks(), nullptr);
}

} // namespace

namespace {

// A heap made anew (a stage restart, or the next test) or a release takes the pools with it: no
// descriptor may keep a handle into the old heap for a later spawn to write through.
TEST_F(SpritePoolTest, ANewHeapOrAReleaseLeavesNoDescriptorHoldingAPool) {
    for (const bool release : {false, true}) {
        CreateSpritePools();
        ASSERT_NE(Pool(1), nullptr);
        if (release)
            ReleaseSpritePools();
        else
            GameHeapInit();
        // The descriptor list ends with a null pointer.
        for (SpritePoolDesc* const* d = GetCommonSpritePoolList(); *d != nullptr; ++d)
            EXPECT_EQ((*d)->handle, nullptr) << release;
        EXPECT_EQ(GetSpritePoolCount(), 0u);
        GameHeapInit();
    }
}

} // namespace
