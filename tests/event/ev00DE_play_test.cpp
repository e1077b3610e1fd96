// Event 0x0DE played headless on the test level as Dunmo: once to its end, started by a "TEST EVENT"
// starter naming it, and once skipped 120 frames in, started by the starter's own two calls alone. Its end
// leaves the pads off and Dunmo where he was, so only the starter gives the pads back. Either way nothing
// of the scene is left: no frog, Glinder, hovercraft, creature, light rays, fade, controller or Torvo.
#include "content/testlevel.h"
#include "event/event.h"
#include "event/eventfrog.h"
#include "event/eventhovercraft.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "pad.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kEvent = 0x0DE;
constexpr int32_t kEv00DEPlayDunmo = 7;
constexpr int32_t kTorvoSlot = 5;
constexpr int32_t kEv00DEPlaySettle = 150;
constexpr int32_t kStarterDelay = 60;      // the starter's own wait before it loads the event
constexpr int32_t kEv00DEPlaySkipAt = 120; // waited frames into the event
constexpr int32_t kEv00DEPlayLimit = 4000;
constexpr int32_t kEv00DEPlayAfterEnd = 12;

// The scene's tasks of the kinds without a getter: the Glinders (generic event actors) and the fade.
std::set<TaskFunc> ActorExecs() {
    std::set<TaskFunc> execs;
    for (Task* t : {CreateEventObjectTask(), EV_CreateFade(0.0f, 0.0f, 0.0f, 0.0f, 0.0f)}) {
        if (t == nullptr) continue;
        execs.insert(t->exec);
        FreeTask(t);
    }
    return execs;
}

int32_t CountActors(const std::set<TaskFunc>& execs) {
    int32_t n = 0;
    for (TaskFunc f : execs)
        n += CountTasksWithExec(f);
    return n;
}

bool SceneLeftovers() {
    return EV_GetFrog() != nullptr || EV_GetHovercraft() != nullptr ||
           EV_NyruFormView(NyruFormB).task != nullptr || EV_GetLightRays() != nullptr ||
           EV_GetTrackedMover(0) != nullptr || EV_GetCharacter(kTorvoSlot) != nullptr;
}

struct Ev00DEPlayResult {
    int32_t frames = 0;
    int32_t actorsBefore = 0, actorsMost = 0, actorsAfter = 0;
    bool sceneSeen = false;
    bool controlOffThroughout = true;
    int32_t controlAtEnd = 1, controlAfter = 0;
    VECTOR lastActive = {}, afterEnd = {};
    bool leftovers = true;
};

Ev00DEPlayResult Ev00DEPlayOnce(bool skip) {
    Ev00DEPlayResult r;
    StageSetup setup{.level = kTestLevel, .act = 0, .character = kEv00DEPlayDunmo};
    if (skip) {
        setup.pads = std::to_string(kEv00DEPlaySettle + kEv00DEPlaySkipAt) + " 0\n";
        for (int32_t i = 0; i < 10; ++i)
            setup.pads += "4 8\n4 0\n";
    }
    Stage stage(setup);
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return r;
    stage.Step(kEv00DEPlaySettle);
    const std::set<TaskFunc> execs = ActorExecs();
    r.actorsBefore = r.actorsMost = CountActors(execs);
    if (skip) {
        EV_Load(kEvent);
        EV_Start();
    } else if (Task* starter = CreateTask(kTaskFlagTaskWork, 3, EventStarterExec)) {
        starter->work->scale.x = static_cast<float>(kEvent);
    }
    bool started = false;
    while (r.frames < kEv00DEPlayLimit && (!started || EV_IsActive() != 0)) {
        stage.Step(1);
        ++r.frames;
        if (EV_IsActive() == 0) continue;
        started = true;
        r.actorsMost = std::max(r.actorsMost, CountActors(execs));
        r.sceneSeen = r.sceneSeen || (EV_GetFrog() != nullptr && EV_GetHovercraft() != nullptr);
        if (EV_IsPlaying() != 0 && IsControlEnabled() != 0) r.controlOffThroughout = false;
        if (PlayerTaskWorks[0] != nullptr) r.lastActive = PlayerTaskWorks[0]->position;
    }
    EXPECT_TRUE(started);
    r.controlAtEnd = IsControlEnabled();
    if (PlayerTaskWorks[0] != nullptr) r.afterEnd = PlayerTaskWorks[0]->position;
    for (int32_t i = 0; i < kEv00DEPlayAfterEnd; ++i) {
        DisablePause(); // the taps after the skip must not pause the game
        stage.Step(1);
    }
    r.actorsAfter = CountActors(execs);
    r.controlAfter = IsControlEnabled();
    r.leftovers = SceneLeftovers();
    return r;
}

TEST(Ev00DEPlay, PlayedOrSkippedTheFrogIsTakenAndNothingOfTheSceneIsLeft) {
    const Ev00DEPlayResult played = Ev00DEPlayOnce(false);
    const Ev00DEPlayResult skipped = Ev00DEPlayOnce(true);
    ASSERT_LT(played.frames, kEv00DEPlayLimit) << "the event never ended";
    EXPECT_GT(played.frames, 900) << "the whole scene played";
    EXPECT_LT(skipped.frames, kEv00DEPlaySkipAt + 120) << "the skip cut it short";
    EXPECT_NE(played.controlAfter, 0) << "the starter gives the pads back";
    EXPECT_GE(played.actorsMost, played.actorsBefore + 3) << "and the fade";
    // Started without the starter, nothing gives them back: the scene's end leaves them off.
    EXPECT_EQ(skipped.controlAtEnd, 0);
    EXPECT_EQ(skipped.controlAfter, 0);
    for (const Ev00DEPlayResult* r : {&played, &skipped}) {
        SCOPED_TRACE(r == &played ? "played" : "skipped");
        EXPECT_TRUE(r->sceneSeen);
        EXPECT_GE(r->actorsMost, r->actorsBefore + 2) << "both Glinders were there";
        EXPECT_TRUE(r->controlOffThroughout);
        EXPECT_NEAR(r->afterEnd.x, r->lastActive.x, 1.0f) << "its end does not place Dunmo";
        EXPECT_NEAR(r->afterEnd.z, r->lastActive.z, 1.0f);
        EXPECT_FALSE(r->leftovers);
        EXPECT_EQ(r->actorsAfter, r->actorsBefore);
    }
}

} // namespace
