// The fortress outside's deck objects played headless through the stage harness: the searchlights that a
// strike on the head switches off and on, the breakable boxes, the piers' stairs, the door to the sky
// stage, and the side lift and egg seat carrying a rider.
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/fortress.h"
#include "fields/fortress/fkexits.h"
#include "fields/fortress/fkfield.h"
#include "fields/fortress/fkpier.h"
#include "fields/fortress/fkplatforms.h"
#include "fields/fortress/fksearchlight.h"
#include "gamestate.h"
#include "leveltables.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Index of the event flag that tells the deck's objects the fortress is down. The tests that need
// it set it by hand after the stage is ready and clear it again as their last step.
constexpr int32_t kTorvoFortressDown = 147;
constexpr float kNear = 0.01f;

// Walks the task lists of levels 0 to 8 and returns the first task whose current exec matches. A
// task that has switched from its loader to its running function is therefore found only under the
// latter, and where several tasks share an exec the caller gets whichever is listed first.
Task* FindTask(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

StageSetup Deck(int32_t act = 0) {
    return StageSetup{.level = 29, .act = act, .character = 0};
}

// The placed object running `exec` once the set manager has spawned it (null when it never does).
Task* Spawned(Stage& stage, TaskFunc exec) {
    // Looks before it steps, so a task that is already there costs no frame.
    for (int32_t i = 0; i < 60 && FindTask(exec) == nullptr; ++i)
        stage.StepLogicFrames(1);
    // Looks once more after the loop, which also catches a task that appeared on the sixtieth
    // frame.
    return FindTask(exec);
}

// Torvo with the invincibility item: his body damages whatever it touches.
void MakeInvincible(bool on) {
    // Changes just the one bit, so other items the player holds keep their effect; without a
    // player work nothing happens.
    if (PlayerWork* p = GetPlayerWork(0)) {
        if (on)
            p->itemFlags |= ItemInvincible;
        else
            p->itemFlags &= ~ItemInvincible;
    }
}

// Steps with player 1 kept on `at` until `done` holds; the frames stepped, or -1 past `limit`.
template <class F> int32_t TouchUntil(Stage& stage, const VECTOR& at, int32_t limit, F done) {
    // The position is written again before each step, which undoes whatever the player's own
    // movement did in the last frame. Because `at` is a reference, passing a task's live position
    // makes the player follow that task while it moves. The condition is tested after a step, so a
    // success is at least 1 and can't be mistaken for -1.
    for (int32_t n = 1; n <= limit; ++n) {
        PlayerTaskWorks[0]->position = at;
        stage.StepLogicFrames(1);
        if (done()) return n;
    }
    return -1;
}

// A kind-3 attacker (not a player) that damages kinds 4 and 5, kept at its position.
const CollisionShape kAttacker = {0, ShapeSphere, 0, 0x83, 0, {0.0f, 0.0f, 0.0f}, 8.0f, 0.0f, 0.0f, 0.0f, {}};
// The attacker does nothing but register its shape, and never moves itself, so the position the
// test writes before a step is the one that gets registered.
void AttackerExec(Task* task) {
    RegisterCollision(task->work);
}

TEST(FortressDeckPlay, AStrikeOnTheHeadSwitchesTheLightOffAndASecondOneOnAgain) {
    Stage stage(Deck());
    ASSERT_TRUE(stage.Ready());
    stage.Step(120);
    Task* light = Spawned(stage, FKSearchlightExec);
    ASSERT_NE(light, nullptr);
    // The light and its head are separate tasks: the mode and beam are read from the light, while
    // contacts are made at the hit box's position.
    Task* hit = FKSearchlightHitBox(light);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(light->work->mode, FKLightOn);
    EXPECT_FLOAT_EQ(FKSearchlightBeam(light), 1.0f);

    // Touching the head without an attack does nothing.
    MakeInvincible(false);
    // Here -1 is the pass: thirty frames of contact went by without the mode changing. The hit
    // box's position goes in by reference, so the player stays on the head as it sweeps.
    EXPECT_EQ(TouchUntil(stage, hit->work->position, 30, [&] { return light->work->mode != FKLightOn; }), -1);

    // A damaging touch: the beam shrinks over six frames and the head stops.
    MakeInvincible(true);
    ASSERT_GT(TouchUntil(stage, hit->work->position, 30, [&] { return light->work->mode == FKLightOff; }), 0);
    MakeInvincible(false);
    // Moved far away at once, since a further damaging touch would switch the light back on.
    PlayerTaskWorks[0]->position = {0.0f, 702.0f, -1000.0f};
    EXPECT_FLOAT_EQ(FKSearchlightBeam(light), 0.5f) << "the first blink frame halves it";
    // The strike's frame and these five make the six. Halving alone would leave 1/64 by then, so
    // the exact 0 expected next means the beam is put out completely and not left to dwindle.
    stage.StepLogicFrames(5);
    EXPECT_FLOAT_EQ(FKSearchlightBeam(light), 0.0f);
    // A copy, not a reference, so that it can be compared with the head's live position thirty
    // frames later.
    const VECTOR still = hit->work->position;
    stage.StepLogicFrames(30);
    EXPECT_EQ(light->work->mode, FKLightOff);
    EXPECT_FLOAT_EQ(hit->work->position.x, still.x) << "the head stopped";
    EXPECT_FLOAT_EQ(hit->work->position.y, still.y);

    // A second strike lights it again.
    MakeInvincible(true);
    ASSERT_GT(TouchUntil(stage, hit->work->position, 30, [&] { return light->work->mode == FKLightOn; }), 0);
    MakeInvincible(false);
    PlayerTaskWorks[0]->position = {0.0f, 702.0f, -1000.0f};
    // One doubling of 1/32 gives 1/16 on the strike's own frame. Four more doublings reach 1 and
    // the fifth frame after that must not overshoot, so the check below also covers the upper
    // limit.
    EXPECT_FLOAT_EQ(FKSearchlightBeam(light), 1.0f / 16.0f) << "growing from 1/32";
    stage.StepLogicFrames(5);
    EXPECT_FLOAT_EQ(FKSearchlightBeam(light), 1.0f);
}

TEST(FortressDeckPlay, ADamagingContactThatIsNoPlayersLeavesTheLightOn) {
    Stage stage(Deck());
    ASSERT_TRUE(stage.Ready());
    stage.Step(120);
    Task* light = Spawned(stage, FKSearchlightExec);
    ASSERT_NE(light, nullptr);
    Task* hit = FKSearchlightHitBox(light);
    Task* attacker = CreateTask(kTaskFlagTaskWork, 3, AttackerExec);
    ASSERT_NE(attacker, nullptr);
    // The return value 1 is asserted because an attacker without its collision would leave the
    // light on for the wrong reason.
    ASSERT_EQ(CreateCollision(attacker, &kAttacker, 1, 3), 1);
    bool damaged = false;
    for (int32_t n = 0; n < 30; ++n) {
        // Copied anew each frame, since the lit head keeps moving and a fixed attacker could lose
        // contact.
        attacker->work->position = hit->work->position;
        stage.StepLogicFrames(1);
        // Gathers the bit over the frames, so a hit seen in just one of the thirty still counts.
        damaged = damaged || (hit->work->flags & CollisionWorkDamaged) != 0;
    }
    // Proves that the blows landed; without it, a light that stayed on could simply mean the
    // attacker never touched the head.
    EXPECT_TRUE(damaged);
    EXPECT_EQ(light->work->mode, FKLightOn);
    EXPECT_FLOAT_EQ(FKSearchlightBeam(light), 1.0f);
    FreeTask(attacker);
}

TEST(FortressDeckPlay, OnceTheFortressIsDownTheLightIsStillAndDark) {
    Stage stage(Deck());
    ASSERT_TRUE(stage.Ready());
    // Set before the first steps, so the light is spawned with the fortress already down and runs
    // FKSearchlightStillExec, the exec searched for below, in place of FKSearchlightExec.
    SetEventFlag(kTorvoFortressDown);
    stage.Step(120);
    Task* light = Spawned(stage, FKSearchlightStillExec);
    ASSERT_NE(light, nullptr);
    const VECTOR at = FKSearchlightHitBox(light)->work->position;
    stage.StepLogicFrames(60);
    EXPECT_FLOAT_EQ(FKSearchlightBeam(light), 0.0f);
    EXPECT_FLOAT_EQ(FKSearchlightHitBox(light)->work->position.y, at.y);
    ClearEventFlag(kTorvoFortressDown);
}

TEST(FortressDeckPlay, ADamagedBoxBurstsIntoFivePiecesThatEndAfter120Frames) {
    Stage stage(Deck());
    ASSERT_TRUE(stage.Ready());
    stage.Step(120);
    Task* box = Spawned(stage, FKBreakBoxExec);
    ASSERT_NE(box, nullptr);
    // The deck may hold several boxes, so the later checks compare with this count instead of a
    // fixed number.
    const int32_t boxes = CountTasksWithExec(FKBreakBoxExec);
    const VECTOR at = box->work->position;
    // Touching it without an attack does nothing.
    MakeInvincible(false);
    EXPECT_EQ(TouchUntil(stage, {at.x, at.y + 1.0f, at.z + 12.0f}, 20,
                         [&] { return CountTasksWithExec(FKBoxPieceExec) != 0; }),
              -1);
    EXPECT_EQ(CountTasksWithExec(FKBreakBoxExec), boxes);
    MakeInvincible(true);
    // The same spot and the same limit as the harmless touch above, so the invincibility is the
    // one thing that differs.
    ASSERT_GT(TouchUntil(stage, {at.x, at.y + 1.0f, at.z + 12.0f}, 20,
                         [&] { return CountTasksWithExec(FKBoxPieceExec) != 0; }),
              0);
    MakeInvincible(false);
    PlayerTaskWorks[0]->position = {0.0f, 702.0f, -1000.0f};
    EXPECT_EQ(CountTasksWithExec(FKBoxPieceExec), 5);
    // The pieces appear on the frame of the burst, but the box's own task is counted as gone one
    // frame later.
    stage.StepLogicFrames(1);
    EXPECT_EQ(CountTasksWithExec(FKBreakBoxExec), boxes - 1) << "gone for the act";
    // Brackets the pieces' life: 1 + 117 = 118 frames after the burst five are still there, and
    // three frames more, at 121, none is left.
    stage.StepLogicFrames(117);
    EXPECT_EQ(CountTasksWithExec(FKBoxPieceExec), 5);
    stage.StepLogicFrames(3);
    EXPECT_EQ(CountTasksWithExec(FKBoxPieceExec), 0);
    stage.StepLogicFrames(300);
    EXPECT_EQ(CountTasksWithExec(FKBreakBoxExec), boxes - 1) << "it does not come back";
}

// Steps one logic frame at a time until `done` holds; the frames stepped, or -1 past `limit`.
template <class F> int32_t FramesUntil(Stage& stage, int32_t limit, F done) {
    // Unlike TouchUntil this leaves the player alone, so whatever moves him in the meantime is the
    // game's doing. A condition that already holds still costs one frame and gives 1.
    for (int32_t n = 1; n <= limit; ++n) {
        stage.StepLogicFrames(1);
        if (done()) return n;
    }
    return -1;
}

// The piers share one exec, so the sign of x picks the eastern one. Null means that it has not
// been spawned.
Task* EastPier() {
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->exec == FKPierExec && t->work->position.x > 0.0f) return t;
    return nullptr;
}

// Looks at direct children only, not at their children.
bool HasChild(const Task* parent, TaskFunc exec) {
    for (const Task* c = parent->child; c != nullptr; c = c->next)
        if (c->exec == exec) return true;
    return false;
}

TEST(FortressDeckPlay, ThePierIsThereOnlyOnceTheFortressIsDown) {
    Stage stage(Deck());
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    // Brings the player near the pier at deck height, so that its idle mode below is due to the
    // flying fortress and not to his distance.
    PlayerTaskWorks[0]->position = {kFortressPierX - 100.0f, 570.0f, kFortressPierZ};
    stage.StepLogicFrames(30);
    Task* pier = EastPier();
    ASSERT_NE(pier, nullptr) << "placed";
    EXPECT_EQ(pier->work->mode, 0) << "idle while flying";
    EXPECT_EQ(pier->child, nullptr) << "no land, no boat";
}

TEST(FortressDeckPlay, ThePierStairsTakePlayerOneDownToTheBoatsAndBackBehindAFade) {
    Stage stage(StageSetup{.level = 29, .act = 0, .character = 0, .entrance = 7});
    ASSERT_TRUE(stage.Ready());
    SetEventFlag(kTorvoFortressDown);
    stage.Step(200);
    Task* pier = EastPier();
    ASSERT_NE(pier, nullptr);
    ASSERT_EQ(pier->work->mode, FKPierWatching);
    EXPECT_TRUE(HasChild(pier, FKBoatExec)) << "the east pier brings the boat";
    TaskWork* p = PlayerTaskWorks[0];

    // Down: into the upper trigger, 50 frames of fading out, 25 dark, 50 fading in.
    p->position = {326.0f, 570.0f, -723.0f};
    // The position is written once and the trigger must answer on the very next frame; the frame
    // counts that follow are measured from there.
    ASSERT_EQ(FramesUntil(stage, 5, [&] { return pier->work->mode == FKPierFadingOut; }), 1);
    EXPECT_EQ(FKPierDirection(pier), 1);
    EXPECT_EQ(FramesUntil(stage, 80, [&] { return pier->work->mode == FKPierDark; }), 50);
    // The player is moved while the screen is dark: on the first frame of fading in he must
    // already stand at the lower landing.
    EXPECT_EQ(FramesUntil(stage, 40, [&] { return pier->work->mode == FKPierFadingIn; }), 25);
    EXPECT_NEAR(p->position.x, 548.0f, kNear);
    EXPECT_NEAR(p->position.y, 424.6f, kNear);
    EXPECT_NEAR(p->position.z, -701.0f, kNear);
    EXPECT_EQ(FramesUntil(stage, 80, [&] { return pier->work->mode == FKPierReady; }), 50);
    EXPECT_FLOAT_EQ(FKPierFade(pier), 1.0f);
    // Long enough for him to fall if there were no ground under the landing. In the same time the
    // pier must pass from ready back to watching, the mode in which it took the first trip.
    stage.StepLogicFrames(30);
    EXPECT_NEAR(p->position.y, 424.6f, 0.5f) << "the landing holds";
    EXPECT_EQ(pier->work->mode, FKPierWatching);

    // Up from the lower trigger: back on the deck.
    p->position = {515.0f, 430.0f, -723.0f};
    ASSERT_GT(FramesUntil(stage, 5, [&] { return pier->work->mode == FKPierFadingOut; }), 0);
    // Direction 1 was the way down, 2 is the way up.
    EXPECT_EQ(FKPierDirection(pier), 2);
    ASSERT_GT(FramesUntil(stage, 200, [&] { return pier->work->mode == FKPierFadingIn; }), 0);
    EXPECT_NEAR(p->position.x, 306.0f, kNear);
    EXPECT_NEAR(p->position.z, -722.0f, kNear);
    ClearEventFlag(kTorvoFortressDown);
}

TEST(FortressDeckPlay, TheSkyDoorOpensByActCharacterAndFlags) {
    struct Case {
        int32_t act, character;
        int32_t flags[2]; // event flags set first (0 none)
        bool opens;
    };
    // In act 1 character 0 passes until flag 173 is set, and again once 174 joins it; character 2
    // has the same pattern with 229 and 227. Character 3 is refused in act 1 but passes in act 5
    // until flag 294 is set.
    const Case cases[] = {
        {1, 0, {0, 0}, true},    {1, 0, {173, 0}, false},  {1, 0, {173, 174}, true},
        {1, 2, {229, 0}, false}, {1, 2, {229, 227}, true}, {1, 3, {0, 0}, false},
        {5, 3, {0, 0}, true},    {5, 3, {294, 0}, false},  {5, 0, {0, 0}, false},
    };
    for (const Case& c : cases) {
        Stage stage(
            StageSetup{.level = 29, .act = c.act, .character = c.character, .entrance = c.act == 1 ? 1 : 2});
        ASSERT_TRUE(stage.Ready());
        for (int32_t f : c.flags)
            if (f != 0) SetEventFlag(f);
        stage.Step(200);
        Task* door = FindTask(FKSkyDoorExec);
        ASSERT_NE(door, nullptr);
        const VECTOR at = door->work->position;
        PlayerTaskWorks[0]->position = {at.x, at.y + 1.0f, at.z + 30.0f};
        // An opening door takes exactly 59 frames, so the limit of 80 leaves a margin before -1 is
        // taken to mean that it stays shut.
        const int32_t frames = FramesUntil(stage, 80, [&] { return door->work->mode == FKDoorOpenNow; });
        EXPECT_EQ(frames, c.opens ? 59 : -1) << c.act << " " << c.character << " " << c.flags[0];
        for (int32_t f : c.flags)
            if (f != 0) ClearEventFlag(f);
        if (!c.opens) continue;
        EXPECT_FLOAT_EQ(FKSkyDoorOpeningOf(door), 28.99f);
        // Through the open door to the way out: the sky stage.
        PlayerTaskWorks[0]->position = {at.x, at.y + 1.0f, at.z - 25.0f};
        stage.StepLogicFrames(3);
        // The value is level << 8 | act, so the shift drops the act and leaves the level, 6.
        EXPECT_EQ(GetNextLevelAct() >> 8, 6) << c.act << " " << c.character;
    }
}

// Keeps player 1 on the deck of a platform (10 above `at`) for `frames` frames.
void StandOn(Stage& stage, const Task* platform, float deck, int32_t frames) {
    for (int32_t n = 0; n < frames; ++n) {
        // Read afresh each frame, so the player stays on the platform's centre even while it
        // moves.
        const VECTOR& at = platform->work->position;
        PlayerTaskWorks[0]->position = {at.x, at.y + deck, at.z};
        stage.StepLogicFrames(1);
    }
}

TEST(FortressDeckPlay, TheSideLiftRidesAfterSixFramesAndCarriesItsRider) {
    Stage stage(StageSetup{.level = 29, .act = 2, .character = 0, .entrance = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    // Looked up before the second lift exists, because both will run the same exec and FindTask
    // could then return either.
    Task* lift = FindTask(FKSideLiftExec);
    ASSERT_NE(lift, nullptr);
    // A second lift placed without an offset rises 100 straight up.
    Task* plain = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork3, 3, FKSideLiftLoader);
    ASSERT_NE(plain, nullptr);
    // Written before the first step, so that the loader already finds it; the arrival height
    // checked later is this y plus 100.
    plain->work->position = {-190.0f, 1525.0f, 3200.0f};
    stage.StepLogicFrames(2);
    ASSERT_EQ(plain->exec, FKSideLiftExec);

    // Fewer than six frames on it start nothing, and stepping on again counts afresh.
    StandOn(stage, plain, 10.5f, 4);
    PlayerTaskWorks[0]->position = {-120.0f, 1526.0f, 3200.0f};
    stage.StepLogicFrames(3);
    EXPECT_EQ(plain->work->mode, FKSideLiftWaiting);
    int32_t frames = 0;
    for (; frames < 20 && plain->work->mode == FKSideLiftWaiting; ++frames)
        StandOn(stage, plain, 10.5f, 1);
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 8) << "six frames standing on it, once it has landed";
    EXPECT_EQ(plain->work->mode, FKSideLiftRising);
    // The ride: 100 frames at speed 1, the rider carried along.
    ASSERT_GT(FramesUntil(stage, 120, [&] { return plain->work->mode == FKSideLiftArrived; }), 90);
    EXPECT_FLOAT_EQ(plain->work->position.x, -190.0f);
    EXPECT_FLOAT_EQ(plain->work->position.y, 1625.0f);
    EXPECT_FLOAT_EQ(plain->work->position.z, 3200.0f);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.y, 1635.0f, 1.0f) << "the rider rose with it";
    EXPECT_EQ(FramesUntil(stage, 20, [&] { return plain->work->mode == FKSideLiftWaitLeave; }), 6);
    stage.StepLogicFrames(10);
    EXPECT_EQ(plain->work->mode, FKSideLiftWaitLeave) << "until the rider steps off";

    // Player 1 at the placed lift's upper landing calls it up: a slanted ride to (-53, 1630, 3130).
    PlayerTaskWorks[0]->position = {-53.0f, 1640.0f, 3100.0f};
    ASSERT_GT(FramesUntil(stage, 5, [&] { return lift->work->mode == FKSideLiftRising; }), 0);
    ASSERT_GT(FramesUntil(stage, 200, [&] { return lift->work->mode == FKSideLiftArrived; }), 0);
    EXPECT_FLOAT_EQ(lift->work->position.y, 1630.0f);
    EXPECT_FLOAT_EQ(lift->work->position.z, 3130.0f);
}

TEST(FortressDeckPlay, TheEggSeatCarriesItsRiderToTheOtherStop) {
    Stage stage(StageSetup{.level = 29, .act = 3, .character = 0, .entrance = 1});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    Task* seat = FindTask(FKEggSeatExec);
    ASSERT_NE(seat, nullptr);
    // The seat must start from the middle stop for the trip to -80 below to be a full one.
    ASSERT_FLOAT_EQ(seat->work->position.x, 0.0f);
    int32_t frames = 0;
    for (; frames < 60 && seat->work->mode == FKSeatWaiting; ++frames) {
        PlayerTaskWorks[0]->position = {seat->work->position.x, 99.0f, 0.0f};
        stage.StepLogicFrames(1);
    }
    EXPECT_EQ(seat->work->mode, FKSeatToWest);
    // Taken after the last frame on which the test placed the player. Of the seat's 80 units he
    // must cover more than 60 by himself, which leaves some slack for slipping on the seat.
    const float riderStart = PlayerTaskWorks[0]->position.x;
    ASSERT_GT(FramesUntil(stage, 400, [&] { return seat->work->mode == FKSeatWaiting; }), 0);
    EXPECT_FLOAT_EQ(seat->work->position.x, -80.0f);
    EXPECT_LT(PlayerTaskWorks[0]->position.x, riderStart - 60.0f) << "the rider rolled along";
}

} // namespace
