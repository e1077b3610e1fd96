// Event 0x0E3 played headless in the Quembry hub field as Dunmo, through the story's start call: while it
// plays the street's ambient-sound byte (the traffic's sound switch) is off; its end sets the byte
// again, whether the scene played through or was skipped.
#include "event/event.h"
#include "event/scripts/lirrascript.h"
#include "gamestate.h"
#include "objects/storysequence.h"
#include "pad.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kCity = 26;
constexpr int32_t kDunmo = 7;
constexpr int32_t kSettle = 250;
constexpr int32_t kSkipAt = 100;
constexpr int32_t kLimit = 1500;
constexpr int32_t kAfterEnd = 12; // the engine's hand-back tasks end
constexpr int32_t kEndFrames = 6; // the end phase's frames and the hand-back

struct PlayResult {
    int32_t frames = 0;
    int32_t byteBackAt = -1; // the first frame of the scene with the byte set again
    uint8_t byteAfter = 0;
};

PlayResult PlayOnce(bool skip) {
    PlayResult r;
    StageSetup setup{.level = kCity, .act = 3, .character = kDunmo};
    if (skip) {
        setup.pads = std::to_string(kSettle + kSkipAt) + " 0\n";
        for (int32_t i = 0; i < 10; ++i)
            setup.pads += "4 8\n4 0\n";
    }
    Stage stage(setup);
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return r;
    stage.Step(kSettle);
    SetStoryByte(kAmbientSoundByte, 1);
    StartStoryEvent(0x0E3);
    bool started = false;
    while (r.frames < kLimit && (!started || EV_IsActive() != 0)) {
        stage.Step(1);
        ++r.frames;
        if (EV_IsPlaying() == 0) continue;
        started = true;
        if (GetStoryByte(kAmbientSoundByte) != 0 && r.byteBackAt < 0) r.byteBackAt = r.frames;
    }
    EXPECT_TRUE(started);
    r.byteAfter = GetStoryByte(kAmbientSoundByte);
    for (int32_t i = 0; i < kAfterEnd; ++i) {
        DisablePause();
        stage.Step(1);
    }
    return r;
}

TEST(Ev00E3Play, TheAmbientSoundIsOffWhileItPlaysAndBackAfterPlayedOrSkipped) {
    const PlayResult played = PlayOnce(false);
    const PlayResult skipped = PlayOnce(true);
    ASSERT_LT(played.frames, kLimit) << "the event never ended";
    EXPECT_LT(skipped.frames, played.frames) << "the skip cut it short";
    for (const PlayResult* r : {&played, &skipped}) {
        // Off until the scene's end sets it, a few frames before the hand-back.
        EXPECT_GT(r->byteBackAt, r->frames - kEndFrames);
        EXPECT_EQ(r->byteAfter, 1);
    }
}

} // namespace
