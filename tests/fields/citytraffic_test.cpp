// The city's street traffic played through the stage harness: who sees it, the cars' emergency stop for
// a player in the road, the traffic switch, and area 3's light.
#include "content/citycars.h"
#include "fields/city/citytraffic.h"
#include "gamestate.h"
#include "objects/pathsample.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "task.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// The table in the first test has character 3 running traffic with neither flag set, so the stages
// below need no event flag.
constexpr int32_t kSeesTrafficAlways = 3;

// The cars are the traffic task's children, linked through next. With no traffic task the list
// comes back empty. It is a snapshot of task pointers, so the search for a car takes a new one
// after each step.
std::vector<Task*> Cars() {
    std::vector<Task*> out;
    for (Task* c = QMTrafficTask() != nullptr ? QMTrafficTask()->child : nullptr; c != nullptr; c = c->next)
        out.push_back(c);
    return out;
}

// A slot counts only while it has frames left, so an id still sitting in a spent slot does not
// pass for a playing sound.
bool SoundQueued(int32_t id) {
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        if (GetSoundRequest(i).id == id && GetSoundRequest(i).framesLeft != 0) return true;
    return false;
}

TEST(CityTraffic, WhoSeesTheTraffic) {
    struct Case {
        int32_t character;
        int32_t flag; // set before asking, or -1
        bool runs;
    };
    // The flags are not interchangeable between characters: 128 lets character 0 in and 192
    // character 2, while 1 and 4 stay out even with one set.
    const Case cases[] = {{0, -1, false},  {0, 128, true}, {2, -1, false}, {2, 192, true}, {1, 128, false},
                          {4, 192, false}, {3, -1, true},  {5, -1, true},  {6, -1, true},  {7, -1, true}};
    for (const Case& c : cases) {
        // Both flags are cleared for each case, or the 128 set for {0, 128} would still be set for
        // the cases after it.
        ClearEventFlag(128);
        ClearEventFlag(192);
        if (c.flag >= 0) SetEventFlag(c.flag);
        EXPECT_EQ(QMTrafficRunsFor(c.character), c.runs) << c.character << " " << c.flag;
    }
    ClearEventFlag(128);
    ClearEventFlag(192);
}

TEST(CityTrafficPlay, CharacterZeroSeesNoCarsUntilTheStoryLetsThem) {
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    // As long as the next test waits before it finds the cars, so a null task here is not just an
    // early look.
    stage.StepLogicFrames(200);
    EXPECT_EQ(QMTrafficTask(), nullptr);
}

TEST(CityTrafficPlay, ACarStopsForAPlayerInTheRoadStandsFiftyFramesAndDrivesOn) {
    Stage stage(StageSetup{.level = 26, .act = 0, .character = kSeesTrafficAlways});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(200);
    ASSERT_NE(QMTrafficTask(), nullptr);
    ASSERT_EQ(Cars().size(), 4u);
    EXPECT_EQ(QMTrafficTask()->work->subMode, 0) << "area 0 has no light";
    EXPECT_TRUE(SoundQueued(kTrafficSound));
    // In a car's work, scale.x holds the distance along its path and scale.y its speed.
    Task* car = nullptr;
    for (int i = 0; i < 600 && car == nullptr; ++i) {
        stage.StepLogicFrames(1);
        for (Task* c : Cars())
            if (c->work->scale.y > 1.3f && PlayerTaskWorks[0] != nullptr) car = c;
    }
    ASSERT_NE(car, nullptr) << "a car drives above 1.2";
    // Player 1 steps into the road 26 ahead.
    PathSample ahead{};
    // The distance is the input; the lookup fills in the position there, which puts the player on
    // the car's own line.
    ahead.distance = car->work->scale.x + 26.0f;
    ASSERT_EQ(GetPathPointAtDistance(GetCityTrafficPath(0), &ahead), 1);
    PlayerTaskWorks[0]->position = ahead.position;
    stage.StepLogicFrames(1);
    EXPECT_NE(car->work->mode & kCarBraking, 0) << "an emergency stop";
    EXPECT_TRUE(SoundQueued(kCarScreechSound));
    int frames = 0;
    while (frames < 60 && car->work->scale.y > 0.0f) {
        stage.StepLogicFrames(1);
        ++frames;
    }
    ASSERT_EQ(car->work->scale.y, 0.0f);
    // Off the road again: it stands its 50 frames, then drives on.
    PlayerTaskWorks[0]->position = {ahead.position.x + 200.0f, ahead.position.y, ahead.position.z + 200.0f};
    int standing = 0;
    // Braking stays set while the car stands, so this counts from the frame the speed reached 0.
    // The cap of 80 lies above the allowed 51, so a car that never restarts fails the upper check.
    while (standing < 80 && (car->work->mode & kCarBraking) != 0) {
        stage.StepLogicFrames(1);
        ++standing;
    }
    EXPECT_GE(standing, kCarStandFrames - 1);
    EXPECT_LE(standing, kCarStandFrames + 1);
    stage.StepLogicFrames(30);
    EXPECT_GT(car->work->scale.y, 0.0f) << "it drives on";

    // The traffic switch: cleared, the cars stand and the traffic sound stops; set, they drive on.
    ClearEventFlag(kTrafficSwitchFlag);
    // The switch gets one frame to act before the distance is noted; from then on it must not
    // change at all.
    stage.StepLogicFrames(1);
    const float d = car->work->scale.x;
    stage.StepLogicFrames(20);
    EXPECT_EQ(car->work->scale.x, d);
    EXPECT_FALSE(SoundQueued(kTrafficSound));
    SetEventFlag(kTrafficSwitchFlag);
    stage.StepLogicFrames(5);
    EXPECT_NE(car->work->scale.x, d);
}

TEST(CityTrafficPlay, AreaThreesLightRunsItsFourStatesFromAllRed) {
    Stage stage(StageSetup{.level = 26, .act = 3, .character = kSeesTrafficAlways});
    ASSERT_TRUE(stage.Ready());
    // The task can exist before its exec is QMTrafficExec, so both are waited for.
    for (int i = 0; i < 300 && (QMTrafficTask() == nullptr || QMTrafficTask()->exec != QMTrafficExec); ++i)
        stage.StepLogicFrames(1);
    ASSERT_NE(QMTrafficTask(), nullptr);
    ASSERT_EQ(Cars().size(), 6u);
    std::vector<int32_t> states{QMTrafficLight().state};
    // Runs parallel to states: lengths[i] is the number of frames seen in states[i].
    std::vector<int32_t> lengths{0};
    for (int i = 0; i < 4000; ++i) {
        stage.StepLogicFrames(1);
        // The frame that shows a new state is counted towards that state, since the increment
        // follows the push.
        if (QMTrafficLight().state != states.back()) {
            states.push_back(QMTrafficLight().state);
            lengths.push_back(0);
        }
        ++lengths.back();
    }
    // Five entries mean four changes, enough to go once round the cycle.
    ASSERT_GE(states.size(), 5u);
    EXPECT_EQ(states[0], kLightClearingStream1) << "the first state is all red";
    for (size_t i = 1; i < states.size(); ++i) {
        // Indexed by the value of the previous state, so the table's order depends on the
        // numbering of the light constants.
        constexpr int32_t kNext[4] = {kLightClearingStream1, kLightClearingStream2, kLightStream2Green,
                                      kLightStream1Green};
        EXPECT_EQ(states[i], kNext[states[i - 1]]) << i;
    }
    // The first and last entries are left out because the watch may have begun or ended partway
    // through them.
    for (size_t i = 1; i + 1 < states.size(); ++i)
        if (states[i] == kLightStream1Green || states[i] == kLightStream2Green) {
            EXPECT_EQ(lengths[i], 601) << "state " << states[i];
        }
}

} // namespace
