// Level 6's guns: the link registry and its scripts, the shells and their blasts, the fragment bursts and
// debris, the deck cannon's salvos and the rockets that break it and the hanging gun, the mortar's band
// and the spitters' facing.
#include "collision/collision.h"
#include "content/vorrasp.h"
#include "content/vorrasparms.h"
#include "gamestate.h"
#include "objects/rocketride.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "stages/lumbriodebris.h"
#include "stages/vorrasp.h"
#include "stages/vorraspcannon.h"
#include "stages/vorraspdebris.h"
#include "stages/vorraspguns.h"
#include "stages/vorrasplinks.h"
#include "stages/vorraspshells.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kVorraspgunsWait = 220; // the title card and the fade
constexpr int32_t kMortarBreakSound = 169;

float Dist(const VECTOR& a, const VECTOR& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// A gun of the stage at an offset from player 0, loaded by its own loader on the next frame.
Task* MakeGun(TaskFunc loader, VECTOR offset, uint8_t extra = 0) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4 | extra, 3, loader);
    if (t != nullptr && PlayerTaskWorks[0] != nullptr) {
        // The offset runs from the player to the gun, so z -150 puts the gun on the player's -z
        // side. It is written before the loader's first run, which therefore finds the final
        // position.
        const VECTOR& p = PlayerTaskWorks[0]->position;
        t->work->position = {p.x + offset.x, p.y + offset.y, p.z + offset.z};
    }
    return t;
}

// Collects the matches of all levels as they stand now. The pointers hold only until their tasks
// are freed, so the tests call this again after stepping frames.
std::vector<Task*> TasksWithExecVorraspguns(TaskFunc exec) {
    std::vector<Task*> out;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) out.push_back(t);
    return out;
}

// Borrowed pointer to the fixture's stage_, which owns the stage. After stage_.reset() it must not
// be used until SetUpStage has set it again.
Stage* g_stage = nullptr;

// Each test picks its own act through SetUpStage, and tests of pure functions skip it and run
// without a stage. Tests mix whole stage frames with direct exec calls, where one gun or shell has
// to be advanced alone.
class VorraspGuns : public ::testing::Test {
  protected:
    void SetUpStage(int32_t act) {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kVorraspLevel, .act = act, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kVorraspgunsWait);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        g_stage = stage_.get();
    }
    void TearDown() override {
        // The slot table may still hold the static rocket made by Rocket(), which outlives the
        // test, so it is emptied here even when an ASSERT ended the test early.
        ClearRocketSlots();
        g_stage = nullptr;
    }
    std::unique_ptr<Stage> stage_;
};

// ---- the registry

TEST_F(VorraspGuns, The101stRegistrationIsRefusedAndAFreedEntryIsGivenAgain) {
    SetUpStage(1);
    // One owner more than the table holds, so the loop's last registration gets null and taken
    // ends with exactly kLinkEntries. The spare owner later claims the freed entry.
    static TaskWork owners[kLinkEntries + 1];
    std::vector<LinkEntry*> taken;
    for (TaskWork& w : owners)
        if (LinkEntry* e = RegisterLinkEntry(&w)) taken.push_back(e);
    EXPECT_EQ(int(taken.size()), kLinkEntries);
    EXPECT_EQ(RegisterLinkEntry(&owners[0]), nullptr);
    EXPECT_TRUE(LinkRunnerExists());
    EXPECT_EQ(ClearLinkEntry(taken[40]), 1);
    // Clearing an entry that is already free returns 0 and changes nothing the next registration
    // depends on.
    EXPECT_EQ(ClearLinkEntry(taken[40]), 0);
    // Entry 40 is the only free one, so the new owner must receive that very pointer. It also
    // makes taken complete again for the clearing loop below.
    EXPECT_EQ(RegisterLinkEntry(&owners[kLinkEntries]), taken[40]);
    for (LinkEntry* e : taken)
        ClearLinkEntry(e);
}

TEST_F(VorraspGuns, ARunnerThatCannotBeMadeNeverWipesLiveEntries) {
    SetUpStage(1);
    ASSERT_FALSE(LinkRunnerExists()) << "act 1 registers nothing";
    std::vector<Task*> filler;
    // Creates empty tasks until CreateTask returns null. With no task left to give, the registry
    // cannot make its runner.
    while (Task* t = CreateTask(0, 3, EmptyFunction))
        filler.push_back(t);
    static TaskWork a{}, b{};
    LinkEntry* ea = RegisterLinkEntry(&a);
    ASSERT_NE(ea, nullptr) << "the entry is given without a runner";
    ea->kind = kLinkTarget;
    ea->id = 7;
    EXPECT_FALSE(LinkRunnerExists());
    // The second registration again finds no runner. If that were taken as a first use and the
    // table reset, the first entry's owner and id would be lost, which the next two checks would
    // show.
    LinkEntry* eb = RegisterLinkEntry(&b);
    ASSERT_NE(eb, nullptr);
    EXPECT_EQ(ea->owner, &a);
    EXPECT_EQ(FindLinkEntryById(kLinkTarget, 0, 0xFE, 7), ea);
    for (Task* t : filler)
        FreeTask(t);
    ClearLinkEntry(ea);
    ClearLinkEntry(eb);
}

TEST_F(VorraspGuns, StepsOfAMissingCannonOrTargetPassAtOnce) {
    // This cannon is a bare work with a registry entry as id 3 and no task behind it. Its mode can
    // change only through the step routine, so a changed mode would show that a skipped step
    // touched it.
    SetUpStage(1);
    static TaskWork cannon{};
    static CannonBarrel barrel{};
    cannon.user1.p = &barrel;
    cannon.mode = kCannonBReady;
    LinkEntry* e = RegisterLinkEntry(&cannon);
    ASSERT_NE(e, nullptr);
    e->kind = kLinkCannon;
    e->id = 3;
    struct Case {
        CannonStep step;
        int32_t done;
    };
    const Case cases[] = {
        {{CannonStepFire, 9, 4}, 1},  // no cannon 9
        {{CannonStepWake, 9, 0}, 1},  // no cannon 9
        {{CannonStepFire, 3, 40}, 1}, // cannon 3, no target 40
        {{CannonStepWake, 3, 0}, 0},  // cannon 3 is not hidden
        {{9, 3, 0}, 1},               // any other kind
    };
    for (const Case& c : cases) {
        const CannonStep steps[2] = {c.step, {CannonStepEnd, 0, 0}};
        int32_t keep = 1;
        // A result of 1 means the script may go on to its next step, 0 that it waits on this one.
        // Waking cannon 3 waits because it is ready and not hidden.
        EXPECT_EQ(CannonStepRoutine(steps, 0, &keep), c.done) << c.step.kind << " " << c.step.cannon;
        EXPECT_EQ(keep, 1);
        EXPECT_EQ(cannon.mode, kCannonBReady);
    }
    // Through the runner: the skipped fire step, then the end frees the slot.
    const CannonStep script[] = {{CannonStepFire, 9, 4}, {CannonStepEnd, 0, 0}};
    // Fills every script slot, so the start after the loop has nowhere to go and returns 0.
    for (int32_t i = 0; i < kLinkScriptSlots; ++i)
        ASSERT_EQ(StartLinkScript(CannonStepRoutine, script), 1);
    EXPECT_EQ(StartLinkScript(CannonStepRoutine, script), 0) << "five slots";
    g_stage->StepLogicFrames(2);
    EXPECT_EQ(StartLinkScript(CannonStepRoutine, script), 1) << "the scripts ended";
    ClearLinkEntry(e);
}

// ---- shells

TEST_F(VorraspGuns, FlightTimesOfStillAndZeroDistanceShots) {
    const VECTOR o{0.0f, 0.0f, 0.0f}, t{300.0f, 50.0f, 400.0f};
    const VECTOR still{0.0f, -1.0f, 0.0f}, moving{3.0f, 1.0f, 4.0f};
    // No horizontal speed means the target is not reached by time, whatever the vertical speed.
    EXPECT_EQ(ShellFlightTime(&o, &t, &still), kShellEndless);
    EXPECT_EQ(ShellFlightTime(&o, &o, &moving), 0);
    // Only the horizontal parts count: a distance of hypot(300, 400) = 500 at a speed of hypot(3,
    // 4) = 5 gives 100 frames. The height of 50 and the vertical speed of 1 play no part.
    EXPECT_EQ(ShellFlightTime(&o, &t, &moving), 100);
    VECTOR v{1.0f, 1.0f, 1.0f};
    int32_t pitch = 1, yaw = 1;
    // Start and target coincide, so there is no direction to normalise. The outputs begin at 1 to
    // show that the solver really writes the zeros.
    SolveDeckShot(&o, &o, 10.0f, &v, &pitch, &yaw);
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_EQ(pitch, 0);
    EXPECT_EQ(SolveShotH2(&o, &o, &v, &pitch, &yaw), 1);
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
}

// The two launchers take different descriptors. The plain one refuses a harmless descriptor with a
// landing callback, and the linked one refuses a descriptor that has neither. The live task count
// shows that a refusal leaves nothing behind, and the last launch shows the plain descriptor is
// good with its own launcher.
TEST_F(VorraspGuns, ARefusedDescriptorMakesNoTask) {
    SetUpStage(1);
    const VECTOR o = PlayerTaskWorks[0]->position, v{1.0f, 0.0f, 0.0f};
    const ShellDescriptor linked{ShellHarmless, -0.1f, 1.0f, ShellLandingCallback};
    const ShellDescriptor plain{0, -0.1f, 1.0f, nullptr};
    const int before = CountLiveTasks();
    EXPECT_EQ(LaunchCannonShell(&o, &o, &v, &linked), nullptr);
    EXPECT_EQ(LaunchLinkedCannonShell(&o, &o, &v, nullptr, &plain), nullptr);
    EXPECT_EQ(CountLiveTasks(), before);
    Task* shell = LaunchCannonShell(&o, &o, &v, &plain);
    EXPECT_NE(shell, nullptr);
    FreeTask(shell);
}

TEST_F(VorraspGuns, AHarmlessShellIsNotLandedByItsOwnHits) {
    SetUpStage(1);
    const VECTOR& p = PlayerTaskWorks[0]->position;
    const VECTOR from{p.x, p.y + 300.0f, p.z}, to{p.x + 100.0f, p.y + 300.0f, p.z}, v{1.0f, 0.0f, 0.0f};
    const ShellDescriptor harmless{ShellSmallBlast | ShellHarmless, 0.0f, 1.0f, ShellLandingCallback};
    const ShellDescriptor harmful{ShellSmallBlast, 0.0f, 1.0f, nullptr};
    Task* a = LaunchLinkedCannonShell(&from, &to, &v, nullptr, &harmless);
    Task* b = LaunchCannonShell(&from, &to, &v, &harmful);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    g_stage->StepLogicFrames(2);
    for (Task* t : {a, b}) {
        ASSERT_EQ(t->work->mode, ShellFlying);
        // Both shells get the same hit by hand and one exec call, so the harmless bit and its
        // callback are what separates the results.
        t->work->collision->flags |= CollisionHitNow;
        ShellExec(t);
    }
    EXPECT_EQ(a->work->mode, ShellFlying) << "its own hits do not land it";
    EXPECT_EQ(b->work->mode, ShellLanded);
    // One small blast in all: it belongs to the harmful shell, as the harmless one is still
    // flying.
    EXPECT_EQ(TasksWithExecVorraspguns(ShellBlastSmallExec).size(), 1u);
    // The harmless one lands by time: 100 frames for 100 at 1 a frame.
    g_stage->StepLogicFrames(100);
    EXPECT_EQ(a->work->mode, ShellLanded);
    // A landing by time puts the shell on its target's x exactly, with no rounding left from the
    // summed steps.
    EXPECT_FLOAT_EQ(a->work->position.x, to.x);
}

TEST_F(VorraspGuns, AStillShellFliesEndlesslyAndATimedDescentLeavesAnUntiltedLargeBlast) {
    SetUpStage(1);
    const VECTOR& p = PlayerTaskWorks[0]->position;
    const VECTOR high{p.x + 200.0f, p.y + 5000.0f, p.z}, down{0.0f, 0.0f, 0.0f};
    const ShellDescriptor floating{0, 0.0f, 1.0f, nullptr};
    // Start and target are the same point and the velocity is zero. The record must still say
    // endless and not zero frames, or the shell would land on its first flying frame.
    Task* still = LaunchCannonShell(&high, &high, &down, &floating);
    ASSERT_NE(still, nullptr);
    g_stage->StepLogicFrames(2);
    EXPECT_EQ(static_cast<const ShellRecord*>(still->work->user0.p)->flightTime, kShellEndless);
    g_stage->StepLogicFrames(200);
    EXPECT_EQ(still->work->mode, ShellFlying);
    FreeTask(still);

    const VECTOR from{p.x + 60.0f, p.y + 40.0f, p.z}, to{p.x + 100.0f, p.y + 5.0f, p.z};
    const VECTOR v{4.0f, -3.0f, 0.0f};
    const ShellDescriptor large{0, -0.1f, 1.0f, nullptr};
    // 40 across at 4 a frame is 10 frames of flight, so the 20 frames of the loop leave room for
    // loading and for the blast to appear.
    Task* shell = LaunchCannonShell(&from, &to, &v, &large);
    ASSERT_NE(shell, nullptr);
    Task* blast = nullptr;
    for (int i = 0; i < 20 && blast == nullptr; ++i) {
        g_stage->StepLogicFrames(1);
        const std::vector<Task*> blasts = TasksWithExecVorraspguns(ShellBlastExec);
        if (!blasts.empty()) blast = blasts.front();
    }
    ASSERT_NE(blast, nullptr) << "a timed landing without the small-blast bit";
    // A landing by time has no struck surface to lean on, so the blast lies flat.
    EXPECT_EQ(blast->work->angle.x, 0);
    EXPECT_EQ(blast->work->angle.z, 0);
    EXPECT_FLOAT_EQ(blast->work->position.x, to.x);
    EXPECT_GT(CountSparkLines(), 0) << "the large blast's shower";
    g_stage->StepLogicFrames(60);
    EXPECT_TRUE(TasksWithExecVorraspguns(ShellBlastExec).empty()) << "54 frames";
}

// The phase is 0 at 3 and a half at 36, where the swell reaches 1. The swell is 0 at 0 and again
// at 56, so the two do not reach zero at the same counts.
TEST_F(VorraspGuns, BlastPhaseAndSwell) {
    EXPECT_FLOAT_EQ(BlastSwell(0), 0.0f);
    EXPECT_FLOAT_EQ(BlastPhase(36), 0.5f);
    EXPECT_NEAR(BlastSwell(36), 1.0f, 1e-5f);
    EXPECT_NEAR(BlastPhase(3), 0.0f, 1e-6f);
    EXPECT_NEAR(BlastSwell(56), 0.0f, 1e-5f);
}

// ---- bursts and debris

TEST_F(VorraspGuns, AFragmentBurstSpreadsByPowersOfTwoAndEndsWhenEveryPieceIs300Out) {
    SetUpStage(1);
    const VECTOR o = PlayerTaskWorks[0]->position;
    Task* burst = CreateFragmentBurst(&o, 3.0f, -0.1f, 10);
    ASSERT_NE(burst, nullptr);
    auto* b = static_cast<FragmentBurst*>(burst->work->user1.p);
    ASSERT_EQ(b->count, 10);
    for (int32_t k = 0; k < b->count; ++k) {
        // Works out to 3 x 2^k on each axis: at most 3 for piece 0 and 1536 for piece 9. The early
        // pieces are the slow ones that decide how long the burst lives.
        const float half = 0.5f * 3.0f * std::ldexp(1.0f, k + 1);
        const VECTOR& v = b->pieces[k].velocity;
        EXPECT_LE(std::fabs(v.x), half) << k;
        EXPECT_LE(std::fabs(v.y), half) << k;
        EXPECT_LE(std::fabs(v.z), half) << k;
    }
    int frames = 0;
    while (burst->exec == FragmentBurstExec && frames < 2000) {
        // Calling the exec directly keeps the task system from running, so the pieces can still be
        // read on the frame the burst ends.
        FragmentBurstExec(burst);
        ++frames;
        bool allOut = true;
        for (int32_t k = 0; k < b->count; ++k)
            allOut = allOut && Dist(b->pieces[k].position, o) > kFragmentReach;
        // Checked both ways on every frame: the burst may not end while a piece is within reach,
        // nor live on once all are outside.
        EXPECT_EQ(burst->exec != FragmentBurstExec, allOut) << "frame " << frames;
        if (allOut) break;
    }
    EXPECT_NE(burst->exec, FragmentBurstExec);
    EXPECT_GT(frames, 1) << "the slow pieces take more than a frame";
}

TEST_F(VorraspGuns, TheGroundRuleHoldsOnlyForAPositiveSecondSpareFloat) {
    SetUpStage(1);
    const VorraspArmsArt& art = GetVorraspArmsArt();
    const VECTOR o = PlayerTaskWorks[0]->position;
    const ANGLE3 a{0, 0, 0};
    const VECTOR still{0.0f, 0.0f, 0.0f};
    struct Case {
        const DebrisTemplate* shape;
        bool raised;
    };
    for (const Case& c : {Case{&art.cannonDebris, true}, Case{&art.spitterDebris, false}}) {
        // With the ground set above every piece, the rule applies to all of them at once. The
        // cannon's template lifts each to 0.1 over the ground, while the spitter's leaves them
        // below it.
        const float ground = o.y + 1000.0f; // above every node
        Task* t = CreateModelDebris(&o, &a, &still, &still, ground, c.shape);
        ASSERT_NE(t, nullptr);
        const auto* d = static_cast<const Debris*>(t->work->user0.p);
        ASSERT_GT(d->count, 0);
        for (int32_t i = 0; i < d->count; ++i)
            if (c.raised)
                EXPECT_FLOAT_EQ(d->pieces[i].position.y, ground + 0.1f);
            else
                EXPECT_LT(d->pieces[i].position.y, ground);
        FreeTask(t);
    }
}

// ---- the deck cannon

TEST_F(VorraspGuns, TheDeckCannonFiresSalvosOfThreeAt600700And800AlongOneDirection) {
    SetUpStage(1);
    Task* gun = MakeGun(LoadCannonH, {0.0f, 0.0f, -150.0f});
    ASSERT_NE(gun, nullptr);
    std::vector<VECTOR> targets;
    // A shell stays in the task list for many frames, so tasks already seen are skipped and each
    // adds its target once. Targets then stand in launch order, three to a salvo.
    std::vector<Task*> seen;
    for (int i = 0; i < 1500 && targets.size() < 6; ++i) {
        g_stage->StepLogicFrames(1);
        for (Task* s : TasksWithExecVorraspguns(ShellExec)) {
            bool known = false;
            for (Task* k : seen)
                known = known || k == s;
            if (known) continue;
            seen.push_back(s);
            targets.push_back(static_cast<const ShellRecord*>(s->work->user0.p)->target);
        }
    }
    ASSERT_GE(targets.size(), 6u) << "two salvos";
    const VECTOR& c = gun->work->position;
    for (size_t salvo = 0; salvo < 2; ++salvo) {
        const VECTOR& first = targets[salvo * 3];
        // atan2 takes x first, so 0 degrees is +z and angles grow toward +x. The player stands on
        // the gun's +z side, inside the -90 to 90 range checked below.
        const float angle = std::atan2(first.x - c.x, first.z - c.z) * 180.0f / 3.14159265f;
        // Rounds to the nearest multiple of 45: 44.8 becomes 45 and passes, while 30 also becomes
        // 45 and fails by 15.
        const float snapped = std::round(angle / 45.0f) * 45.0f;
        EXPECT_NEAR(angle, snapped, 0.5f);
        EXPECT_GE(snapped, -90.0f);
        EXPECT_LE(snapped, 90.0f);
        for (size_t n = 0; n < 3; ++n) {
            const VECTOR& t = targets[salvo * 3 + n];
            EXPECT_NEAR(std::hypot(t.x - c.x, t.z - c.z), 600.0f + 100.0f * float(n), 1.0f) << salvo << n;
            EXPECT_NEAR(std::atan2(t.x - c.x, t.z - c.z) * 180.0f / 3.14159265f, angle, 0.5f);
        }
    }
    FreeTask(gun);
}

// A live rocket of the slot table at a point.
TaskWork* Rocket(const VECTOR& at) {
    // One static rocket serves all calls. Each call resets it, which drops an earlier abort bit,
    // and makes it the only one in the slot table. A pointer from a previous call refers to the
    // same rocket.
    static TaskWork rocket{};
    rocket = TaskWork{};
    rocket.userByte = RocketLaunched;
    rocket.position = at;
    ClearRocketSlots();
    RegisterRocketSlot(&rocket);
    return &rocket;
}

// A point off the barrel segment's far part by d, across it.
VECTOR OffBarrel(const VECTOR& a, const VECTOR& b, float d) {
    const VECTOR along{b.x - a.x, b.y - a.y, b.z - a.z};
    // Turning the horizontal part by 90 degrees gives a vector square to the barrel: (3, y, 4)
    // becomes (4, 0, -3), then (0.8, 0, -0.6) at length 1. The barrel must not be vertical, or the
    // length divided by is 0.
    VECTOR across{along.z, 0.0f, -along.x};
    const float l = std::hypot(across.x, across.z);
    across = {across.x / l, 0.0f, across.z / l};
    return {a.x + 0.9f * along.x + d * across.x, a.y + 0.9f * along.y, a.z + 0.9f * along.z + d * across.z};
}

TEST_F(VorraspGuns, ARocketBreaksTheDeckCannonOnlyAtItsBarrel) {
    SetUpStage(1);
    Task* gun = MakeGun(LoadCannonH, {0.0f, 0.0f, -150.0f});
    ASSERT_NE(gun, nullptr);
    g_stage->StepLogicFrames(2);
    ASSERT_EQ(gun->exec, CannonHExec);
    VECTOR a, b;
    CannonHBarrel(gun, &a, &b);
    TaskWork* r = Rocket({gun->work->position.x, gun->work->position.y + 100.0f, gun->work->position.z});
    CannonHExec(gun);
    EXPECT_NE(r->userByte & RocketAbort, 0) << "within 300 of the body it only explodes";
    EXPECT_NE(gun->work->mode, kCannonHDestroyed);
    // The exec call above may have moved the barrel, so its ends are read again before a rocket is
    // placed against it.
    CannonHBarrel(gun, &a, &b);
    r = Rocket(OffBarrel(a, b, 60.0f));
    // The rocket has to be outside the body's radius, or the body rule would answer and the barrel
    // rule would go untested.
    ASSERT_GT(Dist(r->position, gun->work->position), kCannonHBody);
    CannonHExec(gun);
    EXPECT_EQ(gun->work->mode, kCannonHDestroyed);
    EXPECT_EQ(TasksWithExecVorraspguns(ActAdvanceTask).size(), 1u);
    const int16_t act = GetGameState().act;
    // The act changes only after the delay; the two extra frames let the advance task start and
    // finish.
    g_stage->StepLogicFrames(kActAdvanceDelay + 2);
    EXPECT_EQ(GetGameState().act, act + 1);
}

TEST_F(VorraspGuns, ARocketAt60FromTheHangingGunsBarrelExplodesWithin50ItBreaksIt) {
    SetUpStage(0);
    Task* gun = MakeGun(LoadCannonH2, {0.0f, 300.0f, -150.0f});
    ASSERT_NE(gun, nullptr);
    g_stage->StepLogicFrames(2);
    ASSERT_EQ(gun->exec, CannonH2Exec);
    VECTOR a, b;
    CannonH2Barrel(gun, &a, &b);
    // 60 lies outside the barrel's 50, so the rocket is set to explode and the gun stays whole.
    // The second rocket at 40 lies inside and destroys it.
    TaskWork* r = Rocket(OffBarrel(a, b, 60.0f));
    ASSERT_GT(Dist(r->position, gun->work->position), kH2BodyRadius);
    CannonH2Exec(gun);
    EXPECT_NE(r->userByte & RocketAbort, 0);
    EXPECT_NE(gun->work->mode, kH2Destroyed);
    r = Rocket(OffBarrel(a, b, 40.0f));
    CannonH2Exec(gun);
    EXPECT_EQ(gun->work->mode, kH2Destroyed);
    const int16_t act = GetGameState().act;
    // Brackets the delay of 60: after 58 frames the act is unchanged, and after 62 it has moved on
    // by one.
    g_stage->StepLogicFrames(kActAdvanceDelay - 2);
    EXPECT_EQ(GetGameState().act, act);
    g_stage->StepLogicFrames(4);
    EXPECT_EQ(GetGameState().act, act + 1) << "60 frames later";
}

// ---- mortar and spitters

TEST_F(VorraspGuns, TheMortarFiresAtOnceWhenItsTargetLeavesTheHeightBand) {
    for (bool leave : {false, true}) {
        SetUpStage(1);
        Task* gun = MakeGun(LoadCannonM, {0.0f, 0.0f, -150.0f}, kTaskFlagWork3);
        ASSERT_NE(gun, nullptr);
        for (int i = 0; i < 400 && gun->work->mode != kMortarTracking; ++i)
            g_stage->StepLogicFrames(1);
        ASSERT_EQ(gun->work->mode, kMortarTracking) << leave;
        // Lowering the mortar puts the player above its height band by 10 without touching the
        // player. The run without this shows that the mortar would not have fired on that frame
        // anyway.
        if (leave) gun->work->position.y -= kMortarBand + 10.0f;
        g_stage->StepLogicFrames(1);
        EXPECT_EQ(gun->work->mode == kMortarFiring, leave) << int(gun->work->mode);
        FreeTask(gun);
        // Released before the next round, because SetUpStage builds the new stage before its
        // assignment would destroy the old one.
        stage_.reset();
    }
}

TEST_F(VorraspGuns, ASpitterWakesOnlyForAPlayerWithin45DegreesOfItsFacing) {
    struct Case {
        VECTOR offset; // of the spitter from player 0
        bool wakes;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, -150.0f}, true},     // the player straight ahead
        {{-80.0f, 0.0f, -150.0f}, true},   // 28 degrees off
        {{-150.0f, 0.0f, -100.0f}, false}, // 56 degrees off
        {{0.0f, 0.0f, 150.0f}, false},     // behind it
    };
    for (const Case& c : cases) {
        SetUpStage(1);
        Task* gun = MakeGun(LoadCannonS2, c.offset, kTaskFlagWork3);
        ASSERT_NE(gun, nullptr);
        // Leaves as soon as the spitter wakes. The cases that expect no waking run all 40 frames,
        // so a late wake within them would also be caught.
        for (int i = 0; i < 40 && gun->work->mode == kSpitterIdle; ++i)
            g_stage->StepLogicFrames(1);
        EXPECT_EQ(gun->work->mode != kSpitterIdle, c.wakes) << c.offset.x << " " << c.offset.z;
        FreeTask(gun);
        stage_.reset();
    }
}

// ---- the scripted cannon

TEST_F(VorraspGuns, AFlaggedTargetWakesCannon1WhichShootsItAndThrowsThePlayerOff) {
    SetUpStage(1);
    Task* gun = MakeGun(LoadCannonB, {0.0f, 0.0f, -100.0f});
    ASSERT_NE(gun, nullptr);
    // The loader takes the id from scale.x, so it must be set before the first frame is stepped.
    gun->work->scale.x = 1.0f; // id 1
    g_stage->StepLogicFrames(2);
    ASSERT_EQ(gun->exec, CannonBExec);
    EXPECT_EQ(gun->work->mode, kCannonBHidden);
    // Target 2, flagged, in front of the cannon on the deck.
    static TaskWork target{};
    target.position = {gun->work->position.x, gun->work->position.y, gun->work->position.z - 150.0f};
    LinkEntry* t = RegisterLinkEntry(&target);
    ASSERT_NE(t, nullptr);
    t->kind = kLinkTarget;
    t->id = 2;
    // These frames show that a registered target alone does not wake the cannon; the flag set next
    // does.
    g_stage->StepLogicFrames(3);
    EXPECT_EQ(gun->work->mode, kCannonBHidden) << "nothing flagged yet";
    t->flags = kLinkActive;
    // Rising and aiming pass before the shell lands, so each is noted on the frame it is seen and
    // checked after the loop.
    bool rose = false, aimed = false, shot = false, thrown = false;
    for (int i = 0; i < 600 && !thrown; ++i) {
        g_stage->StepLogicFrames(1);
        rose = rose || gun->work->mode == kCannonBRising;
        aimed = aimed || gun->work->mode == kCannonBAiming;
        shot = shot || !TasksWithExecVorraspguns(ShellExec).empty();
        const PlayerWork* pw = GetPlayerWork(0);
        // The throw shows in two ways together: the player's input is locked for a while and the
        // player is more than 5 above the target's height.
        thrown = pw != nullptr && pw->noInputTimer > 0 &&
                 PlayerTaskWorks[0]->position.y > target.position.y + 5.0f;
    }
    EXPECT_TRUE(rose);
    EXPECT_TRUE(aimed);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(thrown) << "the shell's landing throws the nearest player off the flagged target";
    // The registry points at the static target, so the entry is given back before the next test.
    ClearLinkEntry(t);
}

TEST_F(VorraspGuns, ACannonWithId0RegistersNothingAndNeverMoves) {
    SetUpStage(1);
    // scale.x is left alone here, so the cannon loads with id 0. It then has no registry entry for
    // a script to find it by, and stays hidden.
    Task* gun = MakeGun(LoadCannonB, {0.0f, 0.0f, -100.0f});
    ASSERT_NE(gun, nullptr);
    g_stage->StepLogicFrames(2);
    EXPECT_EQ(gun->work->user0.p, nullptr);
    EXPECT_EQ(FindLinkEntryById(kLinkCannon, 0, 0xFE, 0), nullptr);
    g_stage->StepLogicFrames(60);
    EXPECT_EQ(gun->work->mode, kCannonBHidden);
}

// ---- burning blobs

TEST_F(VorraspGuns, ABlobFallsToItsPointLandsAndIsFreedAbout50FramesLater) {
    SetUpStage(1);
    const VECTOR& p = PlayerTaskWorks[0]->position;
    const VECTOR from{p.x + 100.0f, p.y + 50.0f, p.z}, to{p.x + 150.0f, p.y, p.z};
    ASSERT_EQ(AddBurningBlob(&from, &to), 1);
    const VECTOR up{p.x + 150.0f, p.y + 80.0f, p.z};
    ASSERT_EQ(AddBurningBlob(&from, &up), 1) << "a point above the start lands at once";
    EXPECT_EQ(CountBurningBlobs(), 2);
    // sqrt(2 x 50 / 0.01) = 100 frames of flight, then 51 more.
    g_stage->StepLogicFrames(60);
    // The blob with the higher target skipped its flight and was gone after about 51 frames. The
    // other is due at 100 + 51 = 151: still there at 150 frames, gone at 160.
    EXPECT_EQ(CountBurningBlobs(), 1) << "the one that landed at once has gone";
    g_stage->StepLogicFrames(90);
    EXPECT_EQ(CountBurningBlobs(), 1);
    g_stage->StepLogicFrames(10);
    EXPECT_EQ(CountBurningBlobs(), 0);
    EXPECT_EQ(CountTasksWithExec(BurningBlobExec), 0) << "the blob task ends with its last blob";
}

TEST_F(VorraspGuns, ABrokenMortarKicksUpThePlayerWhoHitItButNotPlayer2) {
    SetUpStage(1);
    Task* gun = MakeGun(LoadCannonM, {0.0f, 0.0f, -150.0f}, kTaskFlagWork3);
    ASSERT_NE(gun, nullptr);
    g_stage->StepLogicFrames(2);
    ASSERT_EQ(gun->exec, CannonMExec);
    TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p->collision, nullptr);
    const float y = p->position.y;
    // Makes up the player's hit: the mortar's collision names the player's as its last partner and
    // the damage bit is set. The direct exec call then handles the break at once, before a stage
    // frame can move the player.
    gun->work->collision->lastPartner = p->collision;
    gun->work->flags |= CollisionWorkDamaged;
    CannonMExec(gun);
    EXPECT_EQ(gun->work->mode, kMortarDestroyed);
    EXPECT_EQ(gun->exec, FreeTask) << "gone for the act";
    EXPECT_FLOAT_EQ(PlayerMotionWorks[0]->speed.y, 2.0f);
    EXPECT_FLOAT_EQ(p->position.y, y + 1.0f);
    // The break sound follows the mortar; once the mortar is freed it plays on where it stood.
    const VECTOR at = gun->work->position;
    g_stage->StepLogicFrames(3);
    bool heard = false;
    for (int32_t i = 0; i < kSoundQueueSize; ++i) {
        const SoundRequest& r = GetSoundRequest(i);
        // A request with no frames left is finished, so an old entry with the same id does not
        // count as heard.
        if (r.id != kMortarBreakSound || r.framesLeft == 0) continue;
        heard = true;
        EXPECT_FLOAT_EQ(r.x, at.x);
        EXPECT_FLOAT_EQ(r.z, at.z);
    }
    EXPECT_TRUE(heard);
    // A hit by player 2 kicks nobody.
    Task* second = CreateTask(kTaskFlagTaskWork, 3, EmptyFunction);
    ASSERT_NE(second, nullptr);
    PlayerTaskWorks[1] = second->work;
    // The partner belongs to a second player's task, and only the fields set here link the hit to
    // it. Player 0's speed is cleared first, or the 2 left from the earlier kick would look like a
    // new one.
    CollisionInfo partner{};
    partner.owner = second;
    CollisionInfo own{};
    own.lastPartner = &partner;
    TaskWork hit{};
    hit.collision = &own;
    PlayerMotionWorks[0]->speed.y = 0.0f;
    KickHitPlayerUp(&hit);
    EXPECT_FLOAT_EQ(PlayerMotionWorks[0]->speed.y, 0.0f);
    EXPECT_FLOAT_EQ(second->work->position.y, 0.0f);
    // Emptied before the task is freed, so the player table does not keep a pointer into freed
    // work.
    PlayerTaskWorks[1] = nullptr;
    FreeTask(second);
}

TEST_F(VorraspGuns, Act1sRocketPastTheDeckCannonsBarrelBreaksItAndTheActChanges) {
    SetUpStage(1);
    const VECTOR& l = kVorraspRocketAct1;
    // The player first waits 60 to the side of the rocket's place, then is set down 2 above it to
    // start the ride.
    SetPlayerPosition(0, l.x + 60.0f, l.y, l.z);
    g_stage->Step(90);
    SetPlayerPosition(0, l.x, l.y + 2.0f, l.z);
    bool destroyed = false;
    // The stage's own deck cannon is looked up anew each frame, since this test did not create it.
    // The loop also ends if the act changes first.
    for (int i = 0; i < 600 && !destroyed && GetGameState().act == 1; ++i) {
        g_stage->StepLogicFrames(1);
        for (Task* gun : TasksWithExecVorraspguns(CannonHExec))
            destroyed = destroyed || gun->work->mode == kCannonHDestroyed;
    }
    EXPECT_TRUE(destroyed) << g_stage->Last().text;
    g_stage->StepLogicFrames(kActAdvanceDelay + 2);
    EXPECT_EQ(GetGameState().act, 2);
}

} // namespace
