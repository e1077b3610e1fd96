// Event 0x0D2 played headless in the Quembry hub field with character 7, started through the story's own
// start call: once to its end and once skipped after the skip grace. Both leave Dunmo standing at the car
// with his heading, pads and the game camera back, no frog actor and the task count where it was.
#include "event/event.h"
#include "gamestate.h"
#include "objects/storysequence.h"
#include "pad.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kEv00D2City = 26;
constexpr int32_t kEv00D2PlayHeadingBase = 0x4000;
constexpr int32_t kEv00D2PlayEvent = 0x0D2;
constexpr int32_t kEv00D2PlaySettle = 250; // the title card and the fade from black
constexpr int32_t kEv00D2PlayLimit = 1400;
constexpr int32_t kSkipAt = 100; // frames into the event: past the 60-frame grace

constexpr int32_t kEv00D2PlayActorLevel = 5; // the pass level of the event actors

std::set<TaskFunc> Ev00D2ActorExecs() {
    std::set<TaskFunc> execs;
    for (Task* t = FirstTaskOfLevel(kEv00D2PlayActorLevel); t != nullptr; t = t->next)
        execs.insert(t->exec);
    return execs;
}

struct EndState {
    int32_t frames = 0;
    std::set<TaskFunc> actorsBefore, actorsDuring, actorsAfter;
    VECTOR at = {};
    int32_t angleY = 0;
    int32_t control = 0;
    const EventThreadRecord* cameraOwner = nullptr;
};

EndState Ev00D2PlayOnce(bool skip) {
    EndState end;
    std::string pads;
    if (skip) pads = std::to_string(kEv00D2PlaySettle + kSkipAt) + " 0\n4 8\n";
    Stage stage(StageSetup{.level = kEv00D2City, .act = 0, .character = 7, .pads = pads});
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return end;
    stage.Step(kEv00D2PlaySettle);
    end.actorsBefore = Ev00D2ActorExecs();
    StartStoryEvent(kEv00D2PlayEvent);
    while (end.frames < kEv00D2PlayLimit && (end.frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++end.frames;
        for (TaskFunc f : Ev00D2ActorExecs())
            if (end.actorsBefore.count(f) == 0) end.actorsDuring.insert(f);
    }
    stage.Step(5);
    end.actorsAfter = Ev00D2ActorExecs();
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        end.at = p->position;
        end.angleY = (kEv00D2PlayHeadingBase - p->angle.y) & 0xFFFF; // back to the script's heading
    }
    end.control = IsControlEnabled();
    end.cameraOwner = EV_CameraOwner();
    return end;
}

TEST(Ev00D2Play, PlayedOrSkippedDunmoEndsAtTheCarWithNothingLeftBehind) {
    const EndState played = Ev00D2PlayOnce(false);
    const EndState skipped = Ev00D2PlayOnce(true);
    ASSERT_LT(played.frames, kEv00D2PlayLimit) << "the event never ended";
    EXPECT_GT(played.frames, 450) << "the whole scene played";
    EXPECT_FALSE(played.actorsDuring.empty()) << "the frog was on the street";
    EXPECT_LT(skipped.frames, played.frames / 2) << "the skip cut the scene short";
    for (const EndState* e : {&played, &skipped}) {
        EXPECT_NEAR(e->at.x, 369.65f, 0.5f);
        EXPECT_NEAR(e->at.z, 1003.42f, 0.5f);
        EXPECT_NEAR(e->angleY, 33678, 0x200);
        EXPECT_NE(e->control, 0) << "pads are back";
        EXPECT_EQ(e->cameraOwner, nullptr) << "the game camera is back";
        for (TaskFunc f : played.actorsDuring)
            EXPECT_EQ(e->actorsAfter.count(f), 0u) << "the frog actor is gone";
    }
}

} // namespace
