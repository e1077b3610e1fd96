// The pursuing robot: its spawning, landing and chase decisions, hits and damage, removal, the capture
// ray, the control volumes and the cutscene form, driven through the player core's pursuer calls and
// the logic step.
#include "enemies/pursuer.h"

#include "../objects/objectfixture.h"
#include "content/effectsprites.h"
#include "enemies/enemy.h"
#include "event/evententity.h"
#include "host/random.h"
#include "objects/spritepool.h"
#include "player/lirrasupport.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

constexpr int32_t kLirra = 5;

// Every test starts with player 0 as character 5 at the origin on a floor at y 0. The robot's
// state comes from one shared record, reached through S(), so a test that makes several robots
// destroys each and steps once before making the next.
class Pursuer : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // A stage run earlier in the process leaves its sprite pools' handles behind; this heap has none.
        for (SpritePoolDesc* const* d = GetCommonSpritePoolList(); *d != nullptr; ++d)
            (*d)->handle = nullptr;
        GetGameState().character = kLirra;
        Floor(0.0f);
        MakePlayer(0, kLirra, {0.0f, 0.0f, 0.0f});
    }
    void TearDown() override {
        // This also runs after tests that destroyed their robot themselves or never made one, so
        // the call has to work with no robot present. It comes before the base teardown, while the
        // object fixture still stands.
        DestroyPursuerRobot();
        ObjectTest::TearDown();
    }

    // The live robot task, or null.
    static Task* Robot() {
        // A new robot still carries SetUpPursuerRobot until its first step and PursuerRobotExec
        // afterwards. Matching both lets a test find the robot straight after creating it.
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == PursuerRobotExec || t->exec == SetUpPursuerRobot) return t;
        return nullptr;
    }
    // A robot of the kind, set up (its first frame run).
    static Task* Make(int32_t kind, VECTOR at, VECTOR second = {}) {
        // The second point stays zero unless given; only the run-in test passes one. The single
        // step below runs the set-up and hands over to PursuerRobotExec, so a caller's next Step
        // is the robot's second frame.
        const PursuerStartRecord record{kind, at, second};
        EXPECT_EQ(CreatePursuerRobot(&record), 1);
        Step();
        Task* t = Robot();
        EXPECT_NE(t, nullptr);
        EXPECT_EQ(t->exec, PursuerRobotExec);
        return t;
    }
    // Steps until the robot's mode is none of the two, at most `frames`; false when it timed out.
    static bool StepWhileIn(const Task* t, uint8_t a, uint8_t b, int32_t frames) {
        // The mode is looked at before each step, so a robot already out of both modes returns
        // true without moving time on. Passing the same mode twice waits for that one mode to end.
        for (int32_t i = 0; i < frames; ++i) {
            if (t->work->mode != a && t->work->mode != b) return true;
            Step();
        }
        return false;
    }
    static PursuerRobotState& S() { return GetPursuerRobotState(); }
};

TEST_F(Pursuer, OnlyCharacterFiveWithAPlayerGetsARobot) {
    const PursuerStartRecord record{PursuerSpawnAppear, {0.0f, 50.0f, 50.0f}, {}};
    GetGameState().character = 0;
    EXPECT_EQ(SpawnPursuerRobotTask(&record), nullptr);
    GetGameState().character = kLirra;
    // The pointer is kept and put back, because the successful spawn at the end needs the same
    // player. The character is valid again by now, so the missing player alone causes this
    // refusal.
    TaskWork* player = PlayerTaskWorks[0];
    PlayerTaskWorks[0] = nullptr;
    EXPECT_EQ(SpawnPursuerRobotTask(&record), nullptr);
    PlayerTaskWorks[0] = player;
    EXPECT_EQ(CreatePursuerRobot(&record), 1);
    EXPECT_NE(Robot(), nullptr);
}

TEST_F(Pursuer, AnAppearingRobotFallsOnItsSecondFrameAndDecidesOnLanding) {
    struct Case {
        bool behind;
        uint8_t mode;
        int32_t timer;
        uint16_t motion;
    };
    // Both cases use the same spawn and differ only in where the player is at landing. In front,
    // the robot goes straight to the chase with timer 120 and motion 5; behind, it first looks
    // around with timer 30 and motion 14.
    for (const Case c : {Case{false, kPursuerChase, 120, 5}, Case{true, kPursuerLookAround, 30, 14}}) {
        PlayerTaskWorks[0]->position = {0.0f, 0.0f, 60.0f};
        Task* t = Make(PursuerSpawnAppear, {0.0f, 40.0f, 0.0f});
        Step();
        EXPECT_FLOAT_EQ(t->work->scale.y, -1.0f) << "y speed on the second frame";
        EXPECT_EQ(t->work->mode, kPursuerFall);
        // The player changes sides only after the fall has begun, so the landing decision has to
        // use his current position and not the one at spawn.
        if (c.behind) PlayerTaskWorks[0]->position = {0.0f, 0.0f, -60.0f};
        ASSERT_TRUE(StepWhileIn(t, kPursuerFall, kPursuerFall, 400));
        EXPECT_EQ(t->work->mode, c.mode) << c.behind;
        EXPECT_EQ(t->work->user0.i, c.timer);
        EXPECT_EQ(S().anim.reqAnim, c.motion);
        EXPECT_NEAR(t->work->position.y, 12.0f, 0.1f) << "kept 12 above the floor";
        // Destroying only marks the task, which goes on its next turn. The step lets it leave the
        // list before the next case looks for its own robot.
        DestroyPursuerRobot();
        Step();
    }
}

TEST_F(Pursuer, ARobotRunningInSlidesAtThreeThenStopsWithinSevenFrames) {
    PlayerTaskWorks[0]->position = {0.0f, 0.0f, 200.0f};
    // The second point lies 91 away along -x. At 3 a frame that makes 30 whole frames at full
    // speed, the timer noted here.
    Task* t = Make(PursuerSpawnRunIn, {0.0f, 0.0f, 0.0f}, {-91.0f, 0.0f, 0.0f}); // timer 30
    int32_t atThree = 0, braking = 0;
    while (t->work->mode == kPursuerRunIn && atThree + braking < 100) {
        // Emptying the queue before each step means that the sound found after the loop was queued
        // by the very step that ended the run-in.
        ResetSoundQueue();
        Step();
        // The step that changes the mode is counted as well, as a braking frame. Thirty frames at
        // 3 account for 90 of the 97.5 travelled, and the braking frames for the rest.
        if (t->work->scale.x == 3.0f)
            ++atThree;
        else
            ++braking;
    }
    EXPECT_EQ(atThree, 30);
    EXPECT_EQ(braking, 7);
    EXPECT_EQ(t->work->mode, kPursuerFall);
    EXPECT_TRUE(SoundQueued(1294));
    EXPECT_NEAR(t->work->position.x, -97.5f, 1e-3f) << "toward the second point";
}

TEST_F(Pursuer, FiveHitsGiveFullDamageAndLaterHitsDoNotInterrupt) {
    PlayerTaskWorks[0]->position = {0.0f, 0.0f, 120.0f};
    Task* t = Make(PursuerSpawnAppear, {0.0f, 12.0f, 0.0f});
    for (int32_t hit = 1; hit <= 5; ++hit) {
        // Each hit waits until the knock from the one before is over. Otherwise the mode check
        // below could pass on the old knock.
        ASSERT_TRUE(StepWhileIn(t, kPursuerKnockFront, kPursuerKnockBack, 400));
        ResetSoundQueue();
        // The hit bit is set by hand, so no attacking shape is needed; the next step acts on it.
        t->work->flags |= PursuerHit;
        Step();
        EXPECT_TRUE(t->work->mode == kPursuerKnockFront || t->work->mode == kPursuerKnockBack) << hit;
        EXPECT_TRUE(SoundQueued(811));
        // Each hit adds a fifth, so the third hit gives 0.6. The small tolerance allows for
        // rounding in the repeated float sums.
        EXPECT_NEAR(S().damage, 0.2f * static_cast<float>(hit), 1e-5f);
    }
    // The fifth knock has to end first, or the checks that the sixth hit causes no knock would see
    // the fifth one still running. Damage stays at 1.0 and doesn't go on to 1.2.
    ASSERT_TRUE(StepWhileIn(t, kPursuerKnockFront, kPursuerKnockBack, 400));
    EXPECT_FLOAT_EQ(S().damage, 1.0f);
    t->work->flags |= PursuerHit;
    Step();
    EXPECT_NE(t->work->mode, kPursuerKnockFront);
    EXPECT_NE(t->work->mode, kPursuerKnockBack);
    EXPECT_FLOAT_EQ(S().damage, 1.0f);
}

TEST_F(Pursuer, AHitDuringTheRayCancelsTheCatch) {
    PlayerTaskWorks[0]->position = {0.0f, 0.0f, 60.0f};
    Task* t = Make(PursuerSpawnAppear, {0.0f, 12.0f, 0.0f});
    // Mode and catch are forced, so the test doesn't depend on the ray really reaching the player.
    // The hit must then both change the mode and clear the catch.
    t->work->mode = kPursuerRay;
    S().caught = 1;
    t->work->flags |= PursuerHit;
    Step();
    EXPECT_TRUE(t->work->mode == kPursuerKnockFront || t->work->mode == kPursuerKnockBack);
    EXPECT_EQ(S().caught, 0);
}

TEST_F(Pursuer, APlayerBeyond400RemovesTheRobotAtOnce) {
    Task* t = Make(PursuerSpawnAppear, {0.0f, 12.0f, 100.0f});
    Step();
    PlayerTaskWorks[0]->position = {500.0f, 0.0f, 0.0f};
    Step();
    VECTOR at{};
    // The position call already reports no robot although the task is still listed. Its routine
    // has just been replaced with FreeTask, and so t can still be read on the next check.
    EXPECT_EQ(GetPursuerRobotPosition(&at), 0);
    EXPECT_EQ(t->exec, FreeTask) << "deleted on its next turn";
}

TEST_F(Pursuer, TheRayTestsTheLandOnlyOutsideLevel3Acts1And2) {
    struct Case {
        int16_t level, act;
        int32_t off;
    };
    // The last two cases each change one thing, the act or the level, to show that both have to
    // match for the land test to be off.
    for (const Case c : {Case{3, 1, 1}, Case{3, 2, 1}, Case{3, 0, 0}, Case{10, 1, 0}}) {
        GetGameState().level = c.level;
        GetGameState().act = c.act;
        const PursuerStartRecord record{PursuerSpawnAppear, {0.0f, 12.0f, 0.0f}, {}};
        ASSERT_EQ(CreatePursuerRobot(&record), 1);
        // Nothing has stepped yet, so the flag is fixed when the robot is created and not during
        // its set-up frame.
        EXPECT_EQ(S().rayLandTestOff, c.off) << c.level << " " << c.act;
        DestroyPursuerRobot();
        Step();
    }
}

// The ray from a robot at the origin facing +x toward a player 100 away, through a wall at x 50 or not.
class CaptureRay : public Pursuer {
  protected:
    Task* Aim(bool wall, int32_t landTestOff) {
        // The fixture's floor is replaced here, and each call starts from empty land, so a wall
        // from an earlier case can't remain. Build has to follow the last added piece.
        realland::Clear();
        realland::AddFloor(0.0f, 1, 400.0f);
        if (wall) realland::AddWall(50.0f, 1, 100.0f);
        realland::Build();
        PlayerTaskWorks[0]->position = {100.0f, 0.0f, 0.0f};
        Task* t = Make(PursuerSpawnAppear, {0.0f, 12.0f, 0.0f});
        t->work->angle.y = 0x8000;
        // Creation sets this flag from the level and act, so the test's own value has to be
        // written after Make.
        S().rayLandTestOff = landTestOff;
        // The fixed seed makes the random numbers the same on every run. The ray is reset last, so
        // the first update brings it to length 1.
        host::srand(7);
        ResetCaptureRay();
        return t;
    }
};

TEST_F(CaptureRay, TheRayGrowsOneAFrameAndCatchesThePlayerWhenItReachesHer) {
    Task* t = Aim(false, 0);
    int32_t caughtAt = 0;
    for (int32_t frame = 1; frame <= 200 && caughtAt == 0; ++frame) {
        ResetSoundQueue();
        // The ray is updated directly and the tasks are not stepped, so the robot keeps the place
        // and heading that Aim gave it.
        UpdateCaptureRay(t);
        // The length equals the frame number up to the cap: 90 on frame 90, still 150 on frame
        // 170.
        ASSERT_FLOAT_EQ(S().rayLength, std::fmin(static_cast<float>(frame), 150.0f));
        const VECTOR head{100.0f, 5.0f, 0.0f};
        if (S().caught != 0) {
            caughtAt = frame;
            EXPECT_TRUE(SoundQueued(818));
            // The catch may come up to 8 short of the measured distance, and by the check below no
            // later than 4 past it. For a distance of 95 that means a length from 87 to about 99.
            EXPECT_GE(S().rayLength + 4.0f, std::sqrt(PointDistSq(&S().rayOrigin, &head)) - 4.0f);
        } else {
            EXPECT_LT(S().rayLength, std::sqrt(PointDistSq(&S().rayOrigin, &head)) + 4.0f) << frame;
        }
    }
    EXPECT_GT(caughtAt, 80) << "not before the ray is long enough";
    EXPECT_LE(caughtAt, 150);
    EXPECT_EQ(CountTasksWithExec(CaptureBubbleExec), 1) << "the cage marks her";
}

TEST_F(CaptureRay, WithTheLandTestOffTheRayPassesWallsAndLeavesNoScorch) {
    struct Case {
        int32_t off;
        bool caught;
        bool scorched;
    };
    for (const Case c : {Case{0, false, true}, Case{1, true, false}}) {
        Task* t = Aim(true, c.off);
        bool scorched = false;
        for (int32_t frame = 0; frame < 150 && S().caught == 0; ++frame) {
            UpdateCaptureRay(t);
            // Once seen, a scorch stays recorded, so a mark on any single frame is enough.
            scorched = scorched || CountTasksWithExec(RayScorchExec) > 0;
            if (c.off == 0) {
                ASSERT_LE(S().rayEnd.x, 50.5f) << "stopped at the wall";
            }
        }
        EXPECT_EQ(S().caught != 0, c.caught) << c.off;
        EXPECT_EQ(scorched, c.scorched) << c.off;
        DestroyPursuerRobot();
        // Marks left over from the walled case would be counted in the second one, which expects
        // none.
        Step(60); // the scorch marks fade
    }
}

// The volumes, placed as the layout manager places them (type in the first angle, size parameters).
class PursuerVolume : public Pursuer {
  protected:
    static Task* Place(int32_t type, VECTOR params = {2.0f, 2.0f, 2.0f}, int32_t code = 0) {
        // The three parameters become the box size. The type goes into the first angle and the
        // code into the third; the second stays zero.
        return Spawn(LoadPursuerControlVolume, {0.0f, 0.0f, 0.0f}, params, {type, 0, code});
    }
};

TEST_F(PursuerVolume, TheSizeParametersAreClampedTo1Through40) {
    struct Case {
        float given, kept;
    };
    // The cases cover a value below the range, one above it and one inside, which has to pass
    // unchanged.
    for (const Case c : {Case{0.0f, 1.0f}, Case{100.0f, 40.0f}, Case{7.5f, 7.5f}}) {
        Task* v = Place(PursuerVolumePlayerHide, {c.given, c.given, c.given});
        Step();
        EXPECT_FLOAT_EQ(v->work->scale.x, c.kept);
        EXPECT_FLOAT_EQ(v->work->scale.z, c.kept);
        FreeTask(v);
    }
}

TEST_F(PursuerVolume, AnAppearBoxMakesTheRobotOnceAboveThePlayerAndATypeAbove6NeverActs) {
    Task* inert = Place(9);
    Step(3);
    EXPECT_EQ(Robot(), nullptr);
    EXPECT_EQ(inert->exec, PursuerControlVolumeExec);
    // An unknown type keeps its own routine and only its mode says inert. A box that has done its
    // work, like the appear box below, changes its routine to InertPlacedObjectExec instead.
    EXPECT_EQ(inert->work->mode, PursuerVolumeInert);

    Task* appear = Place(PursuerVolumePlayerAppear);
    Step();
    Task* robot = Robot();
    ASSERT_NE(robot, nullptr);
    // The player stands at y 0, so the robot starts 50 above him. It hasn't begun to fall yet,
    // since that happens on its second frame.
    EXPECT_FLOAT_EQ(robot->work->position.y, 50.0f);
    EXPECT_EQ(appear->exec, InertPlacedObjectExec);
    Step(3);
    EXPECT_EQ(Robot(), robot) << "no second robot";
}

TEST_F(PursuerVolume, AStopBoxRetriesWhileNoRobotExistsAndGoesInertOnceItStoppedOne) {
    Task* stop = Place(PursuerVolumePlayerStop);
    Step(5);
    EXPECT_EQ(stop->exec, PursuerControlVolumeExec);
    // Make's own step also runs the waiting box, which finds the robot at once. The robot's mode
    // is checked only after one more step.
    Task* robot = Make(PursuerSpawnAppear, {0.0f, 60.0f, 60.0f});
    EXPECT_EQ(stop->exec, InertPlacedObjectExec);
    Step();
    EXPECT_EQ(robot->work->mode, kPursuerLeave) << "stopped robots fly off";
}

TEST_F(PursuerVolume, ANoEntryBoxPushesTheRobotOutAcrossItsNearestFace) {
    Task* wall = Place(PursuerVolumeRobotNoEntry, {4.0f, 4.0f, 4.0f}); // half extents 27.1
    Step();
    // From x 20 the +x face is 7.1 away, the z faces 27.1 and the -x face 47.1, so the way out is
    // along +x.
    Task* robot = Make(PursuerSpawnAppear, {20.0f, 12.0f, 0.0f});
    robot->work->mode = kPursuerFall; // on the floor: only the push moves it sideways
    const float x0 = robot->work->position.x;
    Step();
    EXPECT_EQ(wall->exec, PursuerControlVolumeExec) << "acts every frame";
    // Both sides subtract x0, so this really checks that the robot ends at x 27.1, whether or not
    // Make's step had already pushed it.
    EXPECT_NEAR(robot->work->position.x - x0, 27.1f - x0, 0.05f) << "out of the +x face";
    EXPECT_NEAR(robot->work->position.z, 0.0f, 1e-4f);
}

TEST_F(Pursuer, TheCutsceneRobotTakesOneCaptureAndFliesItsHandAtTheStoredPoint) {
    // The robot is made as event character 2, the number by which it is deleted at the end. Its
    // first step runs the set-up and moves it on to ScriptedRobotExec.
    Task* t = EV_CreateCharacter(2, InitPursuerRobot, 0.0f, 12.0f, 0.0f, 0, 0, 0);
    ASSERT_NE(t, nullptr);
    Step();
    ASSERT_EQ(t->exec, ScriptedRobotExec);
    const VECTOR point{40.0f, 5.0f, 0.0f};
    EXPECT_EQ(RequestScriptedRobotCapture(&point), 1);
    EXPECT_EQ(RequestScriptedRobotCapture(&point), 0) << "one is pending";
    Step(2);
    EXPECT_EQ(t->exec, ScriptedRobotCaptureExec);
    // The player is still at the origin, so an x of 40 can only come from the requested point.
    EXPECT_FLOAT_EQ(S().target.x, 40.0f) << "not where the player is";
    bool flew = false;
    for (int32_t i = 0; i < 600 && t->exec != ScriptedRobotExec; ++i) {
        Step();
        // The flying hand is a passing mode that is over by the time the loop ends, so it has to
        // be noted along the way.
        flew = flew || t->work->mode == kPursuerHandFly;
    }
    EXPECT_TRUE(flew);
    EXPECT_EQ(t->exec, ScriptedRobotExec) << "the hand came home";
    EXPECT_EQ(RequestScriptedRobotCapture(&point), 0) << "taken once";
    EV_DeleteCharacter(2);
    Step();
}

TEST_F(Pursuer, ACutsceneRobotWithoutAnExtensionRecordDeletesItself) {
    // The task is created bare and not through EV_CreateCharacter, which is why it has no
    // extension record.
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, ScriptedRobotExec);
    Step();
    EXPECT_EQ(t->exec, FreeTask);
}

TEST_F(Pursuer, TheBurstSphereOfAHomingShotStopsHittingAt30AndEndsAfter60Frames) {
    Task* t = CreateTask(kTaskFlagTaskWork, 2, ShotExplosionExec);
    t->work->position = {0.0f, 10.0f, 0.0f};
    // After 29 frames the shape still hits, and the 30th switches it off. Another 29 make 59 with
    // the routine still running, and the 60th hands the task to FreeTask.
    Step(29);
    ASSERT_NE(t->work->collision, nullptr);
    EXPECT_EQ(t->work->collision->shapes[0].flags & ShapeDisabled, 0u);
    Step();
    EXPECT_NE(t->work->collision->shapes[0].flags & ShapeDisabled, 0u);
    EXPECT_LE(t->work->collision->shapes[0].a, 16.0f) << "0.8 of a radius of at most 20";
    Step(29);
    EXPECT_EQ(t->exec, ShotExplosionExec);
    Step();
    EXPECT_EQ(t->exec, FreeTask);
}

TEST_F(Pursuer, TheSameChaseTwiceGivesTheSameRobot) {
    const auto run = [] {
        host::srand(3);
        PlayerTaskWorks[0]->position = {0.0f, 0.0f, 90.0f};
        Task* t = Make(PursuerSpawnAppear, {0.0f, 30.0f, 0.0f});
        for (int32_t i = 0; i < 300; ++i) {
            // The player sways 40 to each side. Over 300 frames the angle reaches about 6 radians,
            // nearly one full swing, so the robot has to turn both ways.
            PlayerTaskWorks[0]->position.x = 40.0f * std::sin(static_cast<float>(i) * 0.02f);
            Step();
        }
        // The work is copied by value because the robot is destroyed before the lambda returns.
        const TaskWork w = *t->work;
        DestroyPursuerRobot();
        Step();
        return w;
    };
    const TaskWork a = run(), b = run();
    // The positions have to agree bit for bit, without a tolerance, so the slightest drift between
    // the two runs shows.
    EXPECT_EQ(std::memcmp(&a.position, &b.position, sizeof a.position), 0);
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.angle.y, b.angle.y);
}

} // namespace
