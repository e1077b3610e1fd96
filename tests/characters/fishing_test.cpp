// The lure task, the cast cursor's camera point and the fight camera, driven through the lure's exec and
// the camera functions as the game runs them, with player 0 a Dunmo holding the rod out.
#include "Advertise/gamestatus.h"
#include "characters/dunmo.h"
#include "characters/fishing.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "modedispatch.h"
#include "pad.h"
#include "player/animctrl.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The tests ask for this sound together with the lure's work, so the same number played by another
// source would not count.
constexpr int32_t kSoundMiss = 844;

// Tests put the lure into a state by writing its mode and position and then run LureExec, mostly
// once. The exec also looks at the Dunmo's mode and at the shared FishingWork, so both have to fit
// the state under test.
class Lure : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        ResetSoundQueue();
        Camera = CameraState{};
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        GetGameState().character = 7;
        GetGameState().level = 1;
        ModeWord = kTopModeTitle;
        FishingWork = FishingWorkRecord{};
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PortPads, 0, sizeof(PortPads));
        // The ring count is global as well; the hub field test expects exactly 0 or 5 after its
        // own SetUp.
        ResetRings();
        DunmoFishingSetup();
        dunmo_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, DunmoMain);
        DunmoMain(dunmo_);
        // The first frame sets the welds up; a player freed before it would give back the weld buffers of
        // an earlier heap.
        PlayerCalcNodeMatrices(dunmo_->work, dunmo_->motionWork, PlayerWorks[0]);
        // The mode must be a rod action before the lure runs, because the lure goes back on the
        // rod as soon as the player leaves those actions.
        dunmo_->work->mode = kDunmoActRodWait; // the rod is out
        lure_ = FishingWork.lure;
        // A failure here ends SetUp before LureExec is handed the pointer.
        ASSERT_NE(lure_, nullptr);
        LureExec(lure_); // state 0 to 1
    }

    // The lure in flight toward (x, y, z) from where it is.
    void Fly(const VECTOR& from, float x, float y, float z) {
        lure_->work->position = from;
        *LureWorkOf(lure_).target = CastTarget{x, y, z};
        lure_->work->mode = kLureCastDelay;
        // A delay of 1 runs out in the single LureExec below, which therefore launches the lure.
        lure_->work->user0.i = 1;
        LureExec(lure_);
    }

    Task* dunmo_ = nullptr;
    Task* lure_ = nullptr;
};

TEST_F(Lure, TheLaunchArrivesAfterADistanceOfThreeAFrame) {
    Fly({0.0f, 10.0f, 0.0f}, 30.0f, 4.0f, 40.0f);
    ASSERT_EQ(lure_->work->mode, kLureFlight);
    // The launch starts from the rod tip, where the lure hung during the delay.
    const VECTOR o = lure_->work->position;
    const float gx = 30.0f - o.x, gz = 40.0f - o.z;
    // The flight time follows from the ground distance alone, at 3 a frame. With 30 and 40 to go,
    // the distance is 50, the time about 16.7 frames and the speeds 1.8 and 2.4.
    const float t = std::sqrt(gx * gx + gz * gz) / 3.0f;
    const VECTOR& v = lure_->motionWork->speed;
    EXPECT_FLOAT_EQ(v.x, gx / t);
    // The first part covers the height difference in t frames. The second makes up for a fall that
    // grows by 0.02 a frame, which takes away about 0.01 times t squared over the flight.
    EXPECT_FLOAT_EQ(v.y, (4.0f - o.y) / t + t / 2.0f * 0.02f);
    EXPECT_FLOAT_EQ(v.z, gz / t);
}

TEST_F(Lure, AFlightThatPassesItsTargetOrGoesTooFarMisses) {
    struct Case {
        const char* what;
        float last; // the distance of the previous frame
        VECTOR target;
    };
    // Each case sets off one check only. A previous distance of 1 makes a target about 100 away
    // look as if it were receding; 99999 rules that out, so the 700 alone must cause the miss.
    const Case cases[] = {
        {"moving away", 1.0f, {100.0f, 0.0f, 0.0f}},
        {"too far", 99999.0f, {700.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp also resets the sound queue, so the miss sound of the first case cannot satisfy
        // the second.
        SetUp();
        Fly({0.0f, 50.0f, 0.0f}, c.target.x, c.target.y, c.target.z);
        // The value is written after Fly so that it is the one the next run compares with.
        FishingWork.lastFlightDistance = c.last;
        LureExec(lure_);
        EXPECT_EQ(lure_->work->mode, kLureFastRetrieve);
        EXPECT_NE(IsSEActive(kSoundMiss, lure_->work), 0);
    }
}

TEST_F(Lure, ALandingOnTheTargetThatIsNotWaterMisses) {
    Fly({0.0f, 0.0f, 0.0f}, 0.5f, 0.0f, 0.5f);
    LureExec(lure_);
    EXPECT_EQ(lure_->work->mode, kLureFastRetrieve);
    EXPECT_NE(IsSEActive(kSoundMiss, lure_->work), 0);
}

TEST_F(Lure, TheRetrieveEndsTheAttemptBackOnTheRod) {
    lure_->work->mode = kLureFastRetrieve;
    VECTOR tip{};
    GetRodTipPosition(lure_, &tip);
    // The lure starts 30 from the tip, and the loop below gives it five runs to get back.
    lure_->work->position = {tip.x + 30.0f, tip.y, tip.z};
    for (int i = 0; i < 5 && lure_->work->mode == kLureFastRetrieve; ++i)
        LureExec(lure_);
    EXPECT_EQ(lure_->work->mode, kLureOnRod);
    // This bit is how the lure tells the Dunmo's action step that the attempt has ended.
    EXPECT_NE(DunmoScratchOf(PlayerWorks[0]).charRequests & DunmoRequestOver, 0u);
}

TEST_F(Lure, InAHubFieldTheCastRollsAnItemOnlyAfterTheAnglerMoved) {
    // A seed whose second draw wins the five rings (r <= 0.10): the settle's water step draws the
    // tension's noise first.
    uint32_t seed = 1;
    for (;; ++seed) {
        host::srand(seed);
        host::rand();
        // Draws from 0 to 3276 pass, since 3276 / 32768 is just under 0.10 and 3277 / 32768 just
        // over it.
        if (static_cast<float>(host::rand()) / 32768.0f <= 0.10f) break;
    }
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved);
        SetUp();
        GetGameState().level = 26;
        const VECTOR p{100.0f, 0.0f, 100.0f};
        dunmo_->work->position = p;
        // The reference point is 30 away from the angler in one case and 10 in the other, so the
        // distance that counts as having moved lies between the two.
        FishingWork.refPoint = moved ? VECTOR{130.0f, 0.0f, 100.0f} : VECTOR{110.0f, 0.0f, 100.0f};
        lure_->work->mode = kLureLanded;
        lure_->work->position = {150.0f, -5.0f, 150.0f};
        // The seed is set right before the run, so that draws made during SetUp cannot shift the
        // sequence found above.
        host::srand(seed);
        LureExec(lure_);
        EXPECT_EQ(lure_->work->mode, kLureFastRetrieve) << "no fishing in a hub field";
        EXPECT_EQ(FishingWork.fishingFlags & LURE_FISHING, 0);
        EXPECT_EQ(GetRings(), moved ? 5 : 0);
        // A roll moves the reference point to where the angler stands, so he has to move again
        // before the next one. Without a roll it stays where it was.
        EXPECT_FLOAT_EQ(FishingWork.refPoint.x, moved ? p.x : 110.0f);
    }
}

TEST_F(Lure, BothTriggersReelBackOnlyWithoutAFish) {
    for (bool hooked : {false, true}) {
        SCOPED_TRACE(hooked);
        SetUp();
        lure_->work->mode = kLureFishing;
        lure_->work->position = {100.0f, -5.0f, 0.0f};
        FishingWork.waterHeight = 0.0f;
        FishingWork.fishingFlags = LURE_FISHING | (hooked ? FISH_HOOKED : 0);
        // Both bits are needed, and they go into PortPads, not into PlayerPads.
        PortPads[0].held = 0x10000 | 0x20000;
        LureExec(lure_);
        // With a fish hooked the triggers are ignored, and the lure goes on to the fight instead.
        EXPECT_EQ(lure_->work->mode, hooked ? kLureFishOn : kLureFastRetrieve);
        EXPECT_EQ((FishingWork.fishingFlags & QUIT_REQUESTED) != 0, !hooked);
    }
}

TEST_F(Lure, LeavingTheRodActionsPutsTheLureBackOnTheRod) {
    lure_->work->mode = kLureFishing;
    lure_->work->position = {100.0f, -5.0f, 0.0f};
    dunmo_->work->mode = kDunmoActStand;
    LureExec(lure_);
    EXPECT_EQ(lure_->work->mode, kLureOnRod);
}

TEST_F(Lure, NoLureNoPosition) {
    FreeTask(lure_);
    EXPECT_EQ(FishingWork.lure, nullptr) << "the destructor forgets it";
    // The values are nonzero so that the zeros expected below prove a write, and not a vector left
    // alone.
    VECTOR p{1.0f, 2.0f, 3.0f};
    GetLurePosition(&p);
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
}

TEST_F(Lure, APoolResetForgetsTheLureAndTheFish) {
    // Any live task will do as the fish, since only the pointer matters here.
    FishingWork.fish = lure_;
    TaskPoolInit();
    EXPECT_EQ(FishingWork.lure, nullptr);
    EXPECT_EQ(FishingWork.fish, nullptr);
}

TEST_F(Lure, WithoutRoomForItsLineThereIsNoLure) {
    // Fill the heap with blocks of 256 and give every other one back: room for the task's work records,
    // none for the line.
    std::vector<void*> blocks;
    // Sizes are halved from 1 MiB down to 1024 and each is taken until it fails, which leaves only
    // small gaps for the next loop.
    for (size_t size = 1u << 20; size >= 1024; size /= 2)
        while (void* b = GameMalloc(size))
            blocks.push_back(b);
    std::vector<void*> small;
    while (void* b = GameMalloc(224))
        small.push_back(b);
    // Giving back every second block keeps a used one between the holes, so they cannot join into
    // one large enough for the line.
    for (size_t i = 0; i < small.size(); i += 2)
        GameFree(small[i]);
    const int before = CountLiveTasks();
    EXPECT_EQ(CreateLureTask(dunmo_), nullptr);
    EXPECT_EQ(CountLiveTasks(), before) << "the task was given back";
    // A failed creation must not overwrite the shared record, or the working lure would be lost to
    // the camera and the player.
    EXPECT_EQ(FishingWork.lure, lure_) << "the recorded lure stays";
}

TEST_F(Lure, AnAimPointNearerThanThirtyIsStretchedToThirty) {
    dunmo_->work->position = {0.0f, 0.0f, 0.0f};
    Task* cursor = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork4, 2, EmptyFunction);
    // The point is 10 away on the ground, so it is stretched by 3 to (18, 24), which keeps the
    // ratio of 0.75. The height comes from the cursor's water height of -2 and not from its own y
    // of 3.
    cursor->work->position = {6.0f, 3.0f, 8.0f};
    CastCursorWorkOf(cursor).waterHeight = -2.0f;
    SetCameraPointFromCursor(cursor);
    const VECTOR& t = Camera.objectParam.target;
    EXPECT_NEAR(std::hypot(t.x, t.z), 30.0f, 1e-4);
    EXPECT_NEAR(t.x / t.z, 6.0f / 8.0f, 1e-5);
    EXPECT_FLOAT_EQ(t.y, -2.0f);
}

TEST_F(Lure, TheFightCameraMovesAtMostTwentyAFrameAndStaysAboveItsLookAt) {
    TaskWork camera{};
    camera.position = {0.0f, 10.0f, -5.0f};
    CameraTaskWork = &camera;
    Camera.objectParam.target = {0.0f, 0.0f, 100.0f};
    Camera.objectParam.position = {0.0f, 0.0f, 300.0f};
    CameraFishingFight(nullptr);
    const VECTOR d{CamWork.position.x - camera.position.x, CamWork.position.y - camera.position.y,
                   CamWork.position.z - camera.position.z};
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 20.0f, 1e-3);
    // The look-at point lies halfway between the two points given: 100 and 300 make 200.
    EXPECT_FLOAT_EQ(CamWork.target.z, 200.0f);
    EXPECT_GE(CamWork.position.y, CamWork.target.y);
    // The camera is a local, so the global pointer is cleared before it goes.
    CameraTaskWork = nullptr;
}

} // namespace
