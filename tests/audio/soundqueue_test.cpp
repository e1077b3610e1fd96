#include "soundqueue.h"

#include <gtest/gtest.h>

#include "collision/camera.h"
#include "gameheap.h"
#include "player/playertables.h"
#include "sebank.h"
#include "task.h"
#include "testworld.h"

namespace {

int owner = 0; // any address serves as an owner key

class SoundQueueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testworld::EnterScratchFolder("soundqueue");
        testworld::StartAudio();
        StopAllSE();
        UpdateSoundQueue();
        ResetSoundQueue();
        SetPositionalMode(1);
        camera_ = TaskWork{};
        player_ = TaskWork{};
        CameraTaskWork = nullptr;
        PlayerTaskWorks[0] = nullptr;
    }
    void TearDown() override {
        StopAllSE();
        UpdateSoundQueue();
        CameraTaskWork = nullptr;
        PlayerTaskWorks[0] = nullptr;
        ORVAudioSystem::GetInstance()->Shutdown();
    }
    // Sound ids 0..39 play samples of bank slot 0: the common bank of row 0.
    void LoadCommonBank(int16_t value, int frames = 4800) {
        std::vector<std::pair<std::string, std::vector<uint8_t>>> samples;
        for (int n = 0; n < 40; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "B00_00_%02d.wav", n);
            samples.push_back({name, testworld::Tone(frames, value)});
        }
        testworld::WriteBank("SoundData/SE/COMMON_BANK00.dat", samples);
        LoadSEBank(0);
        ASSERT_NE(BankInSlot(0), nullptr);
    }
    void Frame() {
        UpdateSoundQueue();
        ORVAudioSystem::GetInstance()->Update();
    }
    TaskWork camera_{}, player_{};
};

TEST_F(SoundQueueTest, FreshEntriesFollowThePriorityRules) {
    // Every entry held at key 5: a request of priority 4 is dropped, one of 5 takes the next probed.
    for (int i = 0; i < kSoundQueueSize; ++i)
        ASSERT_EQ(PlaySEHeld(10 + i, &owner, 5, 0), 1) << i;
    for (int i = 0; i < kSoundQueueSize; ++i)
        EXPECT_EQ(GetSoundRequest(i).id, 10 + i) << "entry " << i;
    EXPECT_EQ(PlaySE(50, &owner, 4, 0), -1);
    EXPECT_EQ(PlaySEHeld(51, &owner, 5, 0), 1);
    EXPECT_EQ(GetSoundRequest(0).id, 51);

    // Every entry playing at key -1: any request of priority 0 or more takes the first entry probed.
    ResetSoundQueue();
    for (int i = 0; i < kSoundQueueSize; ++i)
        ASSERT_EQ(PlaySE(10 + i, &owner, 0, 0), 1) << i;
    EXPECT_EQ(PlaySE(60, &owner, 0, 0), 1);
    EXPECT_EQ(GetSoundRequest(0).id, 60);
    EXPECT_EQ(PlaySE(61, &owner, -2, 0), -1);
}

TEST_F(SoundQueueTest, TheSearchReachesEntry19OnlyRightAfterEntry18) {
    for (int i = 0; i < 19; ++i)
        PlaySEHeld(100 + i, &owner, 9, 0);
    EXPECT_EQ(GetSoundRequest(19).framesLeft, 0);
    PlaySEHeld(200, &owner, 9, 0);
    EXPECT_EQ(GetSoundRequest(19).id, 200);
    // Now entry 19 is busy too and the walk over 0..18 finds nothing.
    EXPECT_EQ(PlaySEHeld(201, &owner, 8, 0), -1);
}

TEST_F(SoundQueueTest, SoundSevenAlternatesItsPan) {
    const int expected[] = {8, -8, 8};
    for (int want : expected) {
        PlaySE(7, &owner, 0, 0);
        int n = -1;
        for (int i = 0; i < kSoundQueueSize; ++i)
            if (GetSoundRequest(i).id == 7 && (GetSoundRequest(i).flags & kSoundStartPending)) n = i;
        ASSERT_GE(n, 0);
        EXPECT_EQ(GetSoundRequest(n).pan, want);
        EXPECT_EQ(GetSoundRequest(n).flags, kSoundStartPending | kSoundPanPending);
        Frame();
    }
}

TEST_F(SoundQueueTest, DistanceFadesPositionalRequests) {
    CameraTaskWork = &camera_;
    const struct {
        float distance;
        int level;
    } cases[] = {{620, -127}, {15, 0}, {310, -63}, {20, 0}, {40000, -127}};
    for (const auto& c : cases) {
        ResetSoundQueue();
        int n = PlaySE3D(5, &owner, 0, 0, 0, 0, c.distance);
        ASSERT_GE(n, 0) << c.distance;
        UpdateSoundQueue();
        EXPECT_EQ(GetChannelLevel(n), c.level) << c.distance;
        StopAllSE();
        UpdateSoundQueue();
    }
    // Beyond 40000 units the request is dropped.
    EXPECT_EQ(PlaySE3D(5, &owner, 0, 0, 0, 0, 40001), -1);
    EXPECT_EQ(PlaySE3DInRange(5, &owner, 0, 0, 10, 0, 0, 101, 100), -1);
    EXPECT_EQ(PlaySE3DInRange(5, &owner, 0, 0, 10, 0, 0, 99, 100), 1);
}

TEST_F(SoundQueueTest, AFourthStartWithinTheLimiterWindowPlaysNothing) {
    LoadCommonBank(4000);
    // Three starts of one id, one per frame, are heard together; the fourth adds nothing.
    int peaks[4];
    for (int i = 0; i < 4; ++i) {
        PlaySE(5, &owner, 0, 0);
        Frame();
        peaks[i] = testworld::Render(100).left;
    }
    EXPECT_GT(peaks[1], peaks[0]);
    EXPECT_GT(peaks[2], peaks[1]);
    EXPECT_EQ(peaks[3], peaks[2]);
    // A new window (the fifth update clears it) lets the id start again.
    StopAllSE();
    Frame();
    PlaySE(5, &owner, 0, 0);
    Frame();
    EXPECT_GT(testworld::Render(100).left, 0);
}

TEST_F(SoundQueueTest, RenewingATimedSoundDoesNotRestartIt) {
    ASSERT_EQ(PlaySETimed(5, &owner, 0, 0, 30), 1);
    EXPECT_EQ(IsSEActive(5, &owner), 1);
    Frame();
    EXPECT_EQ(IsSEActive(5, &owner), 0);
    ASSERT_EQ(PlaySETimed(5, &owner, 0, 0, 60), 1);
    EXPECT_EQ(IsSEActive(5, &owner), 0); // still playing, not started again
    EXPECT_EQ(GetSoundRequest(0).framesLeft, 61);
    // A renewal in the same frame as an in-range start cancels that start.
    CameraTaskWork = &camera_;
    ASSERT_EQ(PlaySE3DInRange(6, &owner, 0, 0, 5, 0, 0, 10, 100), 1);
    EXPECT_EQ(IsSEActive(6, &owner), 1);
    PlaySE3DInRange(6, &owner, 0, 0, 5, 0, 0, 10, 100);
    EXPECT_EQ(IsSEActive(6, &owner), 0);
}

TEST_F(SoundQueueTest, EntriesEndWhenTheirTimeRunsOut) {
    ASSERT_EQ(PlaySETimed(5, &owner, 0, 0, 2), 1);
    Frame(); // start
    Frame();
    Frame();
    EXPECT_EQ(GetSoundRequest(0).id, 5);
    Frame();
    EXPECT_EQ(GetSoundRequest(0).id, -1);
    EXPECT_EQ(GetSoundRequest(0).flags, 0u);
}

TEST_F(SoundQueueTest, FollowedObjectsAreHeardFromPlayerOneInTheCameraFrame) {
    LoadCommonBank(8000);
    CameraTaskWork = &camera_;
    PlayerTaskWorks[0] = &player_;
    TaskWork object{};
    object.position = {-1000.0f, 0.0f, 0.0f}; // 100 units to the left once scaled for the channel
    ASSERT_NE(PlaySEFollow(5, &owner, 0, 0, 60, &object), 0);
    Frame();
    testworld::Peaks p = testworld::Render();
    EXPECT_GT(p.left, 0);
    EXPECT_LT(p.right, p.left / 2);
    // Turning the camera half round swaps the sides.
    camera_.angle.y = 0x8000;
    Frame();
    p = testworld::Render();
    EXPECT_LT(p.left, p.right / 2);
    EXPECT_EQ(StopObjectSE(&object), 20);
    Frame();
    EXPECT_EQ(testworld::Render().right, 0);
}

TEST_F(SoundQueueTest, AFreedTasksFollowedSoundPlaysOnFromItsLastPosition) {
    GameHeapInit();
    TaskPoolInit();
    LoadCommonBank(8000);
    CameraTaskWork = &camera_;
    PlayerTaskWorks[0] = &player_;
    Task* task = CreateTask(kTaskFlagTaskWork, 2, nullptr);
    ASSERT_NE(task, nullptr);
    task->work->position = {-1000.0f, 30.0f, 5.0f};
    ASSERT_NE(PlaySEFollow(5, &owner, 0, 0, 120, task->work), 0);
    Frame();
    FreeTask(task); // the sanitizer build catches any later read of the freed record
    for (int i = 0; i < 10; ++i)
        Frame();
    const SoundRequest& e = GetSoundRequest(0);
    EXPECT_EQ(e.id, 5) << "still playing";
    EXPECT_EQ(e.x, -1000.0f);
    EXPECT_EQ(e.y, 30.0f);
    EXPECT_EQ(e.z, 5.0f);
    const testworld::Peaks p = testworld::Render();
    EXPECT_GT(p.left, 0);
    EXPECT_LT(p.right, p.left / 2) << "heard from where the object was";
}

TEST_F(SoundQueueTest, MutingFreezesTheQueueUntilRestored) {
    LoadCommonBank(8000);
    PlaySE(5, &owner, 0, 0);
    Frame();
    EXPECT_GT(testworld::Render().left, 0);
    MuteSEChannels();
    EXPECT_EQ(testworld::Render().left, 0);
    PlaySE(6, &owner, 0, 0);
    Frame(); // frozen: nothing starts
    EXPECT_EQ(IsSEActive(6, &owner), 1);
    RestoreSEChannels();
    EXPECT_GT(testworld::Render().left, 0);
}

TEST_F(SoundQueueTest, ReplacingABankSilencesItsChannels) {
    LoadCommonBank(8000);
    PlaySEHeld(5, &owner, 0, 0);
    Frame();
    EXPECT_GT(testworld::Render().left, 0);
    StopBankChannels(0);
    EXPECT_EQ(GetSoundRequest(0).id, -1);
    EXPECT_EQ(testworld::Render().left, 0);
}

// The same requests from a reset give the same entries and channel levels.
TEST_F(SoundQueueTest, SameRequestsGiveTheSameQueue) {
    CameraTaskWork = &camera_;
    auto run = [&] {
        ResetSoundQueue();
        std::vector<int32_t> trace;
        for (int frame = 0; frame < 40; ++frame) {
            PlaySE3D(5 + frame % 3, &owner, frame % 4, -frame % 7, 10.0f * frame, 0, 300);
            if (frame % 5 == 0) PlaySETimed(9, &owner, 2, 0, 12);
            if (frame % 9 == 0) PlaySEHeld(11, &owner, 1, 3);
            Frame();
            for (int n = 0; n < kSoundQueueSize; ++n) {
                const SoundRequest& e = GetSoundRequest(n);
                // A free channel keeps the level it last had: the reset does not touch it.
                trace.insert(trace.end(), {e.id, e.framesLeft, static_cast<int32_t>(e.flags),
                                           e.id != -1 ? GetChannelLevel(n) : 0});
            }
        }
        StopAllSE();
        Frame();
        return trace;
    };
    std::vector<int32_t> first = run();
    EXPECT_EQ(run(), first);
}

} // namespace
