// Character 6's lock-on weapon and homing shots, driven through the character's main task frame by frame
// with the action button in its pad record, against small targets that register like enemies.
#include "Advertise/gamestatus.h"
#include "characters/players.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "data/startup.h"
#include "enemies/enemy.h"
#include "gameheap.h"
#include "gamestate.h"
#include "objects/spritepool.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/q408shots.h"
#include "player/q408weapon.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Must be one of the bits in the button mask that SetUp gives pad 0, or the weapon would not see
// it as its button.
constexpr uint32_t kActionButton = 0x400;

// A target offers itself to the collision pass in each frame its task runs, as it has no other
// behaviour.
void TargetExec(Task* task) {
    RegisterCollision(task->work);
}

// Keeps the character, its weapon and a set of targets running under the real scheduler and
// collision pass, so locks and shots come about as they do in play.
class Q408Weapon : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static StartupExitList exits;
        RunStartupSequence(exits);
    }
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        InitCollisionLists();
        InitSpriteTaskPool(sprites_, kStageSpriteTasks);
        GetGameState() = GameStateWords{};
        // The character's stage: its countdown starts at 3:00, so no test runs into the time-up.
        GetGameState().character = kCountdownCharacter;
        ResetTimer();
        PlayerPads[0] = PadRecord{};
        PadButtonMasks[0] = 0x402;
        q408_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, Q408Main);
        q408_->work->value = 0u | 6u << 8;
        // The weapon exists only after this frame, so both the mode change and the lookup of the
        // weapon have to wait for it.
        Frame(false); // the character's creation
        // Stopped (action 14): it may fire and stays where it is, with no floor under it.
        q408_->work->mode = 14;
        Frame(false); // the first frame of its lock control
        weapon_ = GetQ408Weapon(PlayerWorks[0]);
        ASSERT_NE(weapon_, nullptr);
    }
    void TearDown() override { SetCurrentQ408Weapon(nullptr); }

    // A target of the kind at (x, 0, z), with an enemy work; `counted` false gives its shape 0x800000.
    Task* Target(float x, float z, uint32_t kind = 2, bool counted = true) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 3, TargetExec);
        t->work->position = {x, 0.0f, z};
        // The call inside the check is needed for its effect: without an enemy work there is
        // nowhere to store the marker of a lock.
        EXPECT_NE(InitEnemyWork(t), nullptr);
        const CollisionShape shape{0, ShapeSphere, 0x10, 0xE0,     counted ? 0u : 0x800000u, {0, 0, 0}, 4.0f,
                                   0, 0,           0,    {0, 0, 0}};
        CreateCollision(t, &shape, 1, kind);
        return t;
    }

    // One logic frame with the action button held or not.
    void Frame(bool held) {
        PadRecord& pad = PlayerPads[0];
        const uint32_t now = held ? kActionButton : 0;
        // Both edges are worked out from the old held bits, so they must come before held is
        // overwritten. On the first held frame pressed is 0x400, on the next it is 0, and on
        // letting go released is 0x400.
        pad.pressed = now & ~pad.held;
        pad.released = pad.held & ~now;
        pad.held = now;
        TaskExecAll();
        // The pass runs after the tasks because the targets register while they run. A task can
        // therefore react to its hits in the next frame at the earliest.
        RunCollisionPass();
    }
    void Frames(int32_t n, bool held) {
        for (int32_t i = 0; i < n; ++i)
            Frame(held);
    }
    static int32_t Markers() { return CountTasksWithExec(LockOnMarkerExec); }
    static int32_t Shots() { return CountTasksWithExec(Q408HomingShotExec); }

    static inline SpriteTask sprites_[kStageSpriteTasks];
    Task* q408_ = nullptr;
    Q408WeaponWork* weapon_ = nullptr;
};

TEST_F(Q408Weapon, ASweepThatLocksNothingFiresNothing) {
    Target(-100.0f, 0.0f); // behind the character
    Frames(30, true);
    EXPECT_EQ(weapon_->lockState, LockSweeping);
    EXPECT_GT(CountTasksWithExec(Q408LaserSightExec), 0);
    // Forty frames leave time for the sweep to close and its scanner to go. With no lock made, the
    // weapon returns to idle and the firing state never leaves its wait.
    Frames(40, false);
    EXPECT_EQ(weapon_->lockState, LockIdle);
    EXPECT_EQ(weapon_->fireState, FireWait);
    EXPECT_EQ(Markers(), 0);
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(CountTasksWithExec(Q408LockOnScannerExec), 0);
}

TEST_F(Q408Weapon, HoldingTheWholeSweepDropsEveryLockAndFiresNothing) {
    // Four targets at x = 30 with z = -3, -1, 1 and 3, all in front of the character.
    for (int i = 0; i < 4; ++i)
        Target(30.0f, -3.0f + 2.0f * static_cast<float>(i));
    Frames(60, true);
    EXPECT_EQ(Markers(), 4);
    int32_t shots = 0;
    for (int i = 0; i < 200; ++i) {
        Frame(true);
        // Adds up the live shots of every frame, so even one that lived for a single frame would
        // make the sum differ from 0.
        shots += Shots();
    }
    EXPECT_EQ(Markers(), 0) << "the 180 frames ran out";
    EXPECT_EQ(shots, 0);
    // Letting go after the locks have run out must not fire them late.
    Frames(60, false);
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(weapon_->fireState, FireWait);
}

TEST_F(Q408Weapon, LocksComeEightFramesApartAndTheFirstShotLeavesAtOnceThenEveryFourteen) {
    Task* a = Target(30.0f, 0.0f);
    Target(40.0f, 2.0f);
    // Without the counted bit cleared in its shape, this one still gets a marker and a shot, but
    // lockNumber stays at 2 for three markers.
    Target(45.0f, -2.0f, 2, false);
    Frames(40, true);
    ASSERT_EQ(Markers(), 3);
    EXPECT_EQ(weapon_->lockNumber, 2) << "the uncounted target takes no number";
    const EnemyWork* ew = GetEnemyWork(a);
    ASSERT_NE(ew->lockOnMarker, nullptr);
    EXPECT_EQ(GetLockRecord(ew->lockOnMarker)->lockNumber, 1) << "the nearest was locked first";

    std::vector<int32_t> shotFrames;
    int32_t before = 0;
    for (int i = 1; i <= 60; ++i) {
        Frame(false);
        const int32_t now = Shots();
        // A launch is seen as a rise in the number of live shots. The baseline follows the count
        // down too, so a shot that hits does not hide a later launch.
        if (now > before) shotFrames.push_back(i);
        before = now;
    }
    ASSERT_EQ(shotFrames.size(), 3u);
    // The three launches fall on frames 2, 16 and 30 after the release, well within the 60
    // watched.
    EXPECT_EQ(shotFrames[0], 2) << "the release frame closes the sweep, the next starts the volley";
    EXPECT_EQ(shotFrames[1] - shotFrames[0], 14);
    EXPECT_EQ(shotFrames[2] - shotFrames[1], 14);
}

// The lower score wins and nearer targets score lower. At equal distance kind 2 keeps the lock;
// kind 3 takes it at 29 against 30.
TEST_F(Q408Weapon, AKindThreeTargetWinsOnlyWithAStrictlyLowerScore) {
    struct Case {
        float kind2At, kind3At;
        bool kind3First;
    };
    for (const Case c : {Case{30.0f, 30.0f, false}, Case{30.0f, 29.0f, true}, Case{29.0f, 30.0f, false}}) {
        SCOPED_TRACE(c.kind3At);
        SetUp();
        // The two stand one unit to either side, so the sideways offset favours neither and only
        // the distance along x decides.
        Task* two = Target(c.kind2At, 1.0f, 2);
        Task* three = Target(c.kind3At, -1.0f, 3);
        // Locks come eight frames apart, so three frames leave room for the first one only, and
        // its marker shows which target won.
        Frames(3, true);
        ASSERT_EQ(Markers(), 1);
        EXPECT_EQ(GetEnemyWork(three)->lockOnMarker != nullptr, c.kind3First);
        EXPECT_EQ(GetEnemyWork(two)->lockOnMarker != nullptr, !c.kind3First);
    }
}

TEST_F(Q408Weapon, TheThirtyThirdTargetIsNeverLocked) {
    // Forty targets in five rows of eight: x runs from 20 to 27 and z from -4 to 4, more than the
    // limit of 32.
    for (int i = 0; i < 40; ++i)
        Target(20.0f + static_cast<float>(i % 8), -4.0f + static_cast<float>(i / 8) * 2.0f);
    int32_t most = 0;
    for (int sweep = 0; sweep < 4; ++sweep) {
        // Each sweep is held for 170 frames, short of the 180 after which the locks drop. At one
        // lock every eight frames that is only about 21, so reaching 32 needs locks left from an
        // earlier sweep.
        for (int i = 0; i < 170; ++i) {
            Frame(true);
            most = std::max(most, Markers());
        }
        Frames(2, false);
    }
    // Equality checks both sides: the limit is really reached and never passed.
    EXPECT_EQ(most, 32);
}

// Builds the marker by hand, so a shot can be run frame by frame without a sweep or a volley.
class Q408Shot : public Q408Weapon {
  protected:
    // A marker on the target with its lock record, as the scanner makes it.
    Task* Marker(Task* target) {
        Task* m = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 5, LockOnMarkerExec);
        // Zeroed memory, so the fields not set here, such as the link to a shot, start out empty.
        // The marker's work4 holds the only pointer to the record.
        auto* rec = static_cast<LockRecord*>(GameCalloc(1, sizeof(LockRecord)));
        rec->target = target;
        rec->weapon = weapon_;
        rec->shooter = q408_->work;
        m->work4->words[0].p = rec;
        m->work->position = target->work->position;
        // The enemy work must point back at the marker, since releasing a lock starts from the
        // target.
        GetEnemyWork(target)->lockOnMarker = m;
        return m;
    }
};

TEST_F(Q408Shot, CloseToItsTargetTheShotTakesTheRawDifferenceAndThenSitsOnIt) {
    Task* target = Target(50.0f, 0.0f);
    Task* marker = Marker(target);
    const VECTOR start{47.0f, 0.0f, 0.0f};
    const VECTOR along{1.0f, 0.0f, 0.0f};
    Task* shot = CreateQ408HomingShot(&start, &along, marker);
    ASSERT_NE(shot, nullptr);
    // The first run only sets the speed, here 50 - 47 = 3. Moving begins with the next run.
    shot->exec(shot);
    EXPECT_EQ(shot->work->mode, kShotHoming);
    EXPECT_FLOAT_EQ(shot->motionWork->speed.x, 3.0f) << "within 5: the difference itself";
    EXPECT_FLOAT_EQ(shot->work->position.x, 47.0f) << "the first frame does not move";

    // From 10 away (within 16) it sits on the target at once.
    shot->work->position = {40.0f, 0.0f, 0.0f};
    shot->exec(shot);
    EXPECT_FLOAT_EQ(shot->work->position.x, 50.0f);

    // From farther than 100 it starts slowly and turns harder each frame.
    const VECTOR far{-100.0f, 0.0f, 0.0f};
    Task* slow = CreateQ408HomingShot(&far, &along, marker);
    slow->exec(slow);
    // The distance is 50 - (-100) = 150, so the speed is 5 / 150, about 0.033.
    EXPECT_NEAR(slow->motionWork->speed.x, 5.0f / 150.0f, 1e-6f);
}

TEST_F(Q408Shot, AReleasedShotFliesOnUntilItsSixHundredthFrame) {
    Task* target = Target(50.0f, 0.0f);
    Task* marker = Marker(target);
    const VECTOR start{0.0f, 0.0f, 0.0f};
    const VECTOR along{1.0f, 0.0f, 0.0f};
    Task* shot = CreateQ408HomingShot(&start, &along, marker);
    shot->exec(shot);
    // At 0.001 a frame the shot covers just 0.6 in 600 frames. It stays far from the target at 50,
    // so only its age can end the flight.
    const VECTOR slow{0.001f, 0.0f, 0.0f};
    ReleaseQ408HomingShot(shot, &slow);
    EXPECT_EQ(shot->work->mode, kShotReleased);
    EXPECT_EQ(shot->work->user1.p, nullptr);
    // Released, the shot no longer depends on its marker: removing it changes nothing.
    ReleaseLockOnMarker(target);
    // Starts at 1 for the run made before the release, so the 600 released runs bring it to 601.
    int32_t frames = 1;
    // The end shows as a change of exec. The bound of 700 keeps the loop from running forever if
    // that change never comes.
    while (shot->exec == Q408HomingShotExec && frames < 700) {
        shot->exec(shot);
        ++frames;
    }
    EXPECT_EQ(frames, 601);
    EXPECT_FLOAT_EQ(shot->motionWork->speed.x, 0.001f);
}

TEST_F(Q408Shot, AShotWhoseMarkerWentDeletesItself) {
    Task* target = Target(50.0f, 0.0f);
    Task* marker = Marker(target);
    const VECTOR start{0.0f, 0.0f, 0.0f};
    const VECTOR along{1.0f, 0.0f, 0.0f};
    Task* shot = CreateQ408HomingShot(&start, &along, marker);
    // Made by hand, the record does not know its shot yet. This completes the link from marker to
    // shot that the removal below relies on.
    GetLockRecord(marker)->shot = shot;
    shot->exec(shot);
    ReleaseLockOnMarker(target); // the marker goes without a hit
    // A full frame, because the removal is carried out by the tasks as they run.
    Frame(false);
    EXPECT_EQ(Shots(), 0);
    // No explosion either: losing the marker removes the shot quietly, unlike a hit.
    EXPECT_EQ(CountTasksWithExec(ShotExplosionExec), 0);
}

} // namespace
