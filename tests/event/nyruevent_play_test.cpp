// Event 508 played headless in the test level's act 2, started as its "TEST EVENT" starts it: form A
// rises into its puddle, slides, comes back up, jumps and loops, form D sinks and rises beside it, the
// hovercraft flies, turns and puffs smoke, hovercraft B flies and changes its pods, the walker lands in its
// dust, two runs give the same frames, and the live task count comes back to where it was once control is
// handed back.
#include "content/testlevel.h"
#include "event/event.h"
#include "event/eventexplosion.h"
#include "event/eventfrog.h"
#include "event/eventhovercraft.h"
#include "event/eventhovercraftb.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventspawners.h"
#include "event/eventwalker.h"
#include "player/charext.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kNyrueventPlayPlayFrames = 250; // the title card and the fade from black
constexpr int kNyrueventPlayLimit = 900;

// What one play of the event leaves for the checks. The flags latch and the sets only grow, so a
// state seen on a single frame still counts, but the order and length of the states are not kept.
struct NyrueventPlayRun {
    std::string trace;
    // `before`, `most` and `after` are live task counts: once settled, the peak during the event,
    // and after the hand-back.
    int before = 0, most = 0, after = 0, frames = 0;
    std::set<int> modesA, modesD, craftModes, jets, walkerModes, frogModes;
    bool splashes = false, glow = false, blast = false, shell = false, holders = false;
    bool dust = false, podsHidden = false, podsReshaped = false, craftBFlew = false, craftQueued = false;
    // `highest` starts far below any stage height, so if form A never appears the rise check fails
    // instead of passing on defaults.
    float highest = -1e9f, startY = 0.0f;
};

// Settles the stage, starts the event, then steps one frame at a time and samples the actors after
// each step until the event goes inactive or the frame limit is reached. The Stage is local, so
// everything needed from it is copied into the result before returning.
NyrueventPlayRun NyrueventPlayOnce() {
    NyrueventPlayRun run;
    Stage stage(StageSetup{.level = kTestLevel, .act = 2});
    EXPECT_TRUE(stage.Ready());
    // A stage that isn't ready returns the empty record. Its 0 frames pass the limit check, but
    // the empty mode sets then fail.
    if (!stage.Ready()) return run;
    stage.Step(kNyrueventPlayPlayFrames);
    // Counted before the event is loaded, so its tasks can't be part of the baseline.
    run.before = run.most = stage.Last().tasks;
    EV_Load(kTestNyruEventNumber);
    EV_Start();
    bool seen = false;
    // The first step is taken whatever EV_IsActive says, so an event that isn't active straight
    // after EV_Start still gets its frame. From then on the first inactive frame ends the loop.
    while (run.frames < kNyrueventPlayLimit && (run.frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++run.frames;
        run.most = std::max(run.most, stage.Last().tasks);
        const NyruFormView a = EV_NyruFormView(NyruFormA);
        if (a.task != nullptr) {
            // Only the first sighting sets the reference height, and later frames can only raise
            // `highest`.
            if (!seen) run.startY = a.task->work->position.y;
            seen = true;
            run.modesA.insert(a.mode);
            run.highest = std::max(run.highest, a.task->work->position.y);
        }
        const NyruFormView d = EV_NyruFormView(NyruFormD);
        if (d.task != nullptr) run.modesD.insert(d.mode);
        const WalkerView walker = EV_LandingWalkerView();
        if (walker.task != nullptr) {
            run.walkerModes.insert(walker.mode);
            run.dust = run.dust || walker.dustDone;
        }
        run.splashes = run.splashes || EV_PropSlotSpawned(0) > 3;
        run.glow = run.glow || EV_Effect2ShownFrame(0) == 2;
        run.blast = run.blast || EV_ExplosionView().debris > 0;
        run.shell = run.shell || EV_GetExplosionShell() != nullptr;
        // Both movers must exist on the same frame; seeing them one after the other doesn't count.
        run.holders = run.holders || (EV_GetTrackedMover(1) != nullptr && EV_GetTrackedMover(2) != nullptr);
        const HovercraftBView b = EV_HovercraftBView();
        if (b.task != nullptr) {
            run.podsHidden = run.podsHidden || b.q <= 0.0f;
            run.podsReshaped = run.podsReshaped || b.r >= 1.0f;
            run.craftBFlew = run.craftBFlew || b.task->work->mode == HovercraftBFly;
        }
        if (EV_GetFrog() != nullptr) run.frogModes.insert(EV_FrogMode());
        const HovercraftView craft = EV_HovercraftView();
        if (craft.task != nullptr) {
            run.craftModes.insert(craft.task->work->mode);
            run.jets.insert(craft.jets);
            const CharExtWork* ext = craft.task->work->extension;
            // A queue that is merely set isn't enough: its frame must have moved past 0.
            run.craftQueued =
                run.craftQueued || (ext != nullptr && ext->actionQueue != nullptr && ext->actionFrame > 0.0f);
        }
    }
    // Five more frames run before the final task count is read.
    stage.Step(5);
    run.after = stage.Last().tasks;
    run.trace = stage.TraceText();
    return run;
}

TEST(NyruEventPlay, TheFormsChangeJumpAndLoopAndTwoRunsGiveTheSameFrames) {
    const NyrueventPlayRun first = NyrueventPlayOnce();
    // A run that uses up all 900 frames fails here, and the ASSERT stops the test before a second
    // run.
    ASSERT_LT(first.frames, kNyrueventPlayLimit) << "the event never ended";
    // These sets are compared whole, so an unexpected extra mode fails as surely as a missing one.
    EXPECT_EQ(first.modesA,
              (std::set<int>{kNyruModeBody, kNyruModeJump, kNyruModeRise, kNyruModeMelt, kNyruModePuddle,
                             kNyruModeSlide, kNyruModeLoopA, kNyruModeLoopB, kNyruModeLoopC}));
    EXPECT_EQ(first.modesD, (std::set<int>{kNyruModeBody, NyruDModeRise, NyruCDModeMelt, NyruCDModePuddle}));
    EXPECT_EQ(first.craftModes,
              (std::set<int>{HovercraftHover, kHovercraftMove, kHovercraftTurn, kHovercraftSlide}));
    EXPECT_EQ(first.jets,
              (std::set<int>{HovercraftJetsOff, HovercraftJetsAll, HovercraftJetA, HovercraftSmoke}));
    EXPECT_EQ(first.walkerModes, (std::set<int>{kWalkerDrop, kWalkerLanding, kWalkerLanded, kWalkerWait}));
    const std::set<int> frogModes{kFrogIdle, kFrogMorph, kFrogNextPose, kFrogMorph2, kFrogNextPose2};
    // The frog may pass through other modes too: only these five are required. std::includes needs
    // sorted ranges, which std::set gives.
    EXPECT_TRUE(
        std::includes(first.frogModes.begin(), first.frogModes.end(), frogModes.begin(), frogModes.end()))
        << "the frog crouched and croaked with both layers";
    EXPECT_TRUE(first.craftQueued) << "the hovercraft played the action the script queued";
    EXPECT_TRUE(first.podsHidden && first.podsReshaped && first.craftBFlew);
    EXPECT_TRUE(first.blast && first.shell) << "the explosion threw debris and its shell";
    EXPECT_TRUE(first.holders);
    EXPECT_TRUE(first.splashes);
    EXPECT_TRUE(first.glow) << "the held glow showed its start frame";
    EXPECT_TRUE(first.dust) << "the walker landed in its dust";
    EXPECT_GT(first.highest, first.startY + 15.0f) << "the jumps rose along their arcs";
    // `most` starts equal to `before`, so with 40 tasks at rest some frame must have reached 42.
    EXPECT_GE(first.most, first.before + 2);
    EXPECT_EQ(first.after, first.before) << "every form is gone after the hand-back";
    // The lookups from here down run after the first run's Stage has been destroyed, unlike
    // `after`, which was read while it was alive.
    EXPECT_EQ(EV_NyruFormView(NyruFormA).task, nullptr);
    EXPECT_EQ(EV_NyruFormView(NyruFormD).task, nullptr);
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    EXPECT_EQ(EV_GetLandingWalker(), nullptr);
    EXPECT_EQ(EV_GetFrog(), nullptr);
    EXPECT_EQ(EV_HovercraftBView().pods, nullptr);
    EXPECT_EQ(EV_GetExplosion(), nullptr);
    EXPECT_EQ(EV_GetTrackedMover(1), nullptr);
    EXPECT_EQ(EV_GetEffect2Slot(0), nullptr);

    // The second run shares the process with the first, so state left over that changes its trace
    // would also show up here.
    const NyrueventPlayRun second = NyrueventPlayOnce();
    EXPECT_EQ(second.trace, first.trace) << "the same start gives the same frames";
}

} // namespace
