// Dunmo fishes the frog out of the deep pool of the test level's act 1, played headless through the stage
// harness with a recorded pad script: he walks to the shore, holds the rod button and steers the cast
// cursor onto the frog's round, casts, twitches the sunk lure with the reel until the frog goes for it,
// strikes with the stick pulled back once it bites, and reels it in to the rod tip; once the catch display
// closes the stage clear begins and the clock stops.
#include "characters/dunmo.h"
#include "characters/fishing.h"
#include "content/testlevel.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

constexpr int kDunmo = 7;
constexpr int kPoolAct = 1;

// One line of the pad script: frames held, buttons (0x2 the rod button, which also reels fast), stick.
struct PadStep {
    int frames;
    int buttons;
    int stickX = 0;
    int stickY = 0;
};

constexpr int kRod = 0x2;
constexpr int kTwitches = 8;

const PadStep kApproachAndCast[] = {
    {185, 0},            // the title card and the fade
    {30, 0, 127, 127},   // walk to the shore (+x under the start's camera)
    {25, 0},             // stand
    {32, kRod},          // ready the rod: the cursor comes up 20 ahead
    {32, kRod, 0, -127}, // push the cursor out over the pool
    {22, kRod, 127, 0},  // and across onto the frog's round
    {5, kRod},           // let go of the stick; releasing the button casts
    {135, 0},            // the lure lands and sinks toward the frog's depth
};
const PadStep kTwitch[] = {{1, kRod}, {3, 0}}; // a tap of the reel: one twitch the frog notices
const PadStep kStrikeAndReel[] = {
    {107, 0},        // the frog turns, swims to the lure and bites
    {10, 0, 0, 127}, // strike: the stick pulled back leans into the rod
    {40, 0},         //
    {600, kRod},     // reel in until the lure reaches the rod tip
    {300, 0},        // the catch display, then the clear
};

void Append(std::string* script, int* frames, const PadStep& s) {
    *script += std::to_string(s.frames) + " " + std::to_string(s.buttons) + " " + std::to_string(s.stickX) +
               " " + std::to_string(s.stickY) + "\n";
    *frames += s.frames;
}

std::string Script(int* frames) {
    std::string script;
    *frames = 0;
    for (const PadStep& s : kApproachAndCast)
        Append(&script, frames, s);
    for (int i = 0; i < kTwitches; ++i)
        for (const PadStep& s : kTwitch)
            Append(&script, frames, s);
    for (const PadStep& s : kStrikeAndReel)
        Append(&script, frames, s);
    return script;
}

int DunmoMode() {
    return PlayerTaskWorks[0] != nullptr ? PlayerTaskWorks[0]->mode : -1;
}

bool SameClock(const TraceFrame& a, const TraceFrame& b) {
    return a.minutes == b.minutes && a.seconds == b.seconds;
}

TEST(DunmoFishingPlay, CastsAtTheFrogStrikesLandsItAndTheStageClearBegins) {
    int frames = 0;
    const std::string script = Script(&frames);
    Stage stage(StageSetup{.level = kTestLevel, .act = kPoolAct, .character = kDunmo, .pads = script});
    ASSERT_TRUE(stage.Ready());
    // The first frame of each step of the catch, 0 while it has not happened.
    int fishing = 0, bitten = 0, struck = 0, landed = 0, clear = 0;
    for (int i = 1; i <= frames; ++i) {
        stage.Step(1);
        const uint16_t flags = FishingWork.fishingFlags;
        if (fishing == 0 && (flags & LURE_FISHING)) fishing = i;
        if (bitten == 0 && (flags & FISH_HOOKED)) bitten = i;
        if (struck == 0 && (flags & FISH_HOOKED) && (flags & PULL_STANCE)) struck = i;
        if (landed == 0 && DunmoMode() == kDunmoActLanding && (flags & STAGE_TARGET_CAUGHT)) landed = i;
        if (clear == 0 && landed != 0 && DunmoMode() == kDunmoActForcedPose) clear = i;
    }
    const auto& trace = stage.Trace();
    ASSERT_NE(fishing, 0) << "the cast reached the water: " << stage.Last().text;
    ASSERT_GT(bitten, fishing) << "the frog bit";
    ASSERT_GT(struck, bitten) << "the strike came while it was on the hook";
    ASSERT_GT(landed, struck) << "reeled in and landed: " << trace[frames - 1].text;
    ASSERT_GT(clear, landed) << "the clear after the catch display: " << stage.Last().text;
    EXPECT_EQ(trace[landed - 1].character, kDunmo);
    EXPECT_EQ(trace[clear - 1].act, kPoolAct);

    // The clear stops the clock for good (and poses him, above); before it, it ran. (Whether control
    // stays taken is not checked here: act 1's release box gives player 0 control back every frame he
    // is not over its button.)
    EXPECT_FALSE(SameClock(trace[fishing - 1], trace[landed - 1])) << trace[landed - 1].text;
    for (int i = clear; i < frames; ++i)
        ASSERT_TRUE(SameClock(trace[i], trace[clear - 1])) << trace[i].text;
    EXPECT_GE(frames - clear, 120) << "the stopped clock is watched for two seconds";
}

} // namespace
