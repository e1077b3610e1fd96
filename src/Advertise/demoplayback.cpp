#include "Advertise/demoplayback.h"

#include "Advertise/frontend.h"
#include "Advertise/logomode.h"
#include "Advertise/stageui.h"
#include "gamestate.h"
#include "gameview.h"
#include "host/automation_pads.h"
#include "pad.h"
#include "stagemode.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr uint32_t kPadStart = 0x8;
constexpr uint32_t kShoulderLeftBit = 0x10000;
constexpr uint32_t kShoulderRightBit = 0x20000;
constexpr uint16_t kShoulderFull = 255;
constexpr int32_t kReplayPlaying = 2;

// Pad bits: 0x4 jump; the stick's x runs right positive, y down positive. Torvo turns circles around
// where the demo starts (the fields' starting grounds are small), jumping now and then.
constexpr std::string_view kRow0 = R"(# kRow0
30 0
150 0 -127 0
1 4 -127 0
60 0 -127 0
30 0
1 4
40 0
100 0 -127 0
1 4 -127 0
30 0 -127 0
20 0
)";
constexpr std::string_view kRow1 = R"(# kRow1
30 0
120 0 -127 30
1 4 -127 30
90 0 -127 30
20 0
1 4
30 0
1 4
50 0
90 0 -127 0
1 4 -127 0
40 0 -127 0
20 0
)";
constexpr std::string_view kRow2 = R"(# kRow2
30 0
100 0 -127 -30
1 4 -127 -30
80 0 -127 -30
30 0
1 4
40 0
120 0 -127 20
1 4 -127 20
40 0 -127 20
20 0
)";
// The title's places. The stick runs forward (up) through each stage's opening stretch with jumps over
// what lies in the way.
constexpr std::string_view kPlace4_0 = R"(# kPlace4_0
40 0
266 0
60 0 59 127
20 0 106 127
20 0 127 59
20 0 127 -34
20 0 59 -127
40 0 22 -127
20 0 34 -127
20 0 46 -127
80 0 11 -127
80 0 0 -127
20 0 -11 -127
20 0 -22 -127
40 0 0 -127
120 0 11 -127
60 0 0 -127
20 0 -11 -127
20 0 -22 -127
160 0 0 -127
40 0 -11 -127
20 0 -22 -127
60 0
)";
constexpr std::string_view kPlace8_2 = R"(# kPlace8_2
40 0
50 0 0 -127
1 4 0 -127
100 0 0 -127
1 4 0 -127
40 0 0 -127
100 0
)";
constexpr std::string_view kPlace12_0 = R"(# kPlace12_0
40 0
120 0 0 -127
1 4 0 -127
100 0 0 -127
1 4 0 -127
80 0 40 -127
100 0 0 -127
40 0
)";
constexpr std::string_view kPlace2_0 = R"(# kPlace2_0
40 0
120 0 0 -127
1 4 0 -127
100 0 0 -127
1 4 0 -127
80 0 40 -127
100 0 0 -127
40 0
)";
constexpr std::string_view kPlace1_2 = R"(# kPlace1_2
40 0
120 0 0 -127
1 4 0 -127
100 0 0 -127
1 4 0 -127
80 0 40 -127
100 0 0 -127
40 0
)";
constexpr std::string_view kPlace5_2 = R"(# kPlace5_2
40 0
150 0 127 0
1 4 127 0
150 0 127 0
30 0
1 4
40 0
120 0 127 0
40 0
)";
// Rows 3 to 5 run their cutscene events and need no recording.
constexpr std::string_view kRecordings[kDemoCount] = {kRow0, kRow1, kRow2, {}, {}, {}};

// The title's demos (no cutscene event): one recording for each of their six places, played by the
// character the title's cursor chose for it.
struct PlaceRecording {
    int32_t level, act;
    std::string_view script;
};
constexpr PlaceRecording kPlaceRecordings[] = {
    {4, 0, kPlace4_0}, {8, 2, kPlace8_2}, {12, 0, kPlace12_0},
    {2, 0, kPlace2_0}, {1, 2, kPlace1_2}, {5, 2, kPlace5_2},
};

struct Playback {
    std::vector<host::PadScriptStep> steps;
    size_t step = 0;
    int64_t frameInStep = 0;
    int32_t position = 0;
    uint32_t lastHeld = 0;
};
Playback g_play;

std::vector<host::PadScriptStep> ParseScript(std::string_view script) {
    std::vector<host::PadScriptStep> steps;
    if (script.empty()) return steps;
    std::string error;
    // The recordings are the program's own; a bad one plays as none.
    if (!host::ParsePadScript(script, &steps, &error)) steps.clear();
    return steps;
}

std::vector<host::PadScriptStep> Parse(int32_t row) {
    if (row < 0 || row >= kDemoCount) return {};
    return ParseScript(kRecordings[row]);
}

std::string_view PlaceScript(int32_t level, int32_t act) {
    for (const PlaceRecording& p : kPlaceRecordings)
        if (p.level == level && p.act == act) return p.script;
    return {};
}

bool Start(std::vector<host::PadScriptStep> steps) {
    if (steps.empty()) return false;
    g_play = Playback{};
    g_play.steps = std::move(steps);
    DemoPlaybackActive = 1;
    SetDemoPadHook(DemoPadPlayback); // the pads take port 0's steps from the recording
    return true;
}

int32_t Frames(const std::vector<host::PadScriptStep>& steps) {
    int64_t frames = 0;
    for (const host::PadScriptStep& s : steps)
        frames += s.frames;
    return static_cast<int32_t>(frames);
}

} // namespace

bool StartDemoRecording(int32_t row) {
    return Start(Parse(row));
}

int32_t DemoRecordingFrames(int32_t row) {
    return Frames(Parse(row));
}

bool StartPlaceRecording(int32_t level, int32_t act) {
    return Start(ParseScript(PlaceScript(level, act)));
}

int32_t PlaceRecordingFrames(int32_t level, int32_t act) {
    return Frames(ParseScript(PlaceScript(level, act)));
}

void SetReplayFlags(int32_t replayMode) {
    // Replaying plays the stage's recording on port 0; recording plays the player's own input.
    if (replayMode == kReplayPlaying && StartPlaceRecording(GetGameState().level, GetGameState().act)) return;
    StopDemoRecording();
}

int32_t DemoRecordingPosition() {
    return DemoPlaybackActive != 0 ? g_play.position : 0;
}

void StopDemoRecording() {
    DemoPlaybackActive = 0;
    g_play = Playback{};
}

void AttractInputRelease() {
    StopDemoRecording();
}

void DemoPadPlayback() {
    if (DemoPlaybackActive == 0) return;
    PadRecord* pad = PortPadPointers[0];
    if (pad == nullptr) return;
    if (g_play.step >= g_play.steps.size()) {
        StopDemoRecording();
        RequestStageEnd(kStageEndLeave);
        return;
    }
    const host::PadScriptStep& s = g_play.steps[g_play.step];
    // A real start stays in the record, so the player can leave the demo.
    const uint32_t realStart = pad->held & kPadStart;
    const uint32_t realStartPressed = pad->pressed & kPadStart;
    const uint32_t held = s.buttons | realStart;
    pad->previousHeld = g_play.lastHeld;
    pad->held = held;
    pad->heldComplement = ~held;
    pad->pressed = (held & ~g_play.lastHeld) | realStartPressed;
    pad->released = g_play.lastHeld & ~held;
    pad->shoulderLevel1 = (held & kShoulderLeftBit) != 0 ? kShoulderFull : 0;
    pad->shoulderLevel2 = (held & kShoulderRightBit) != 0 ? kShoulderFull : 0;
    pad->stickX = s.stickX;
    pad->stickY = s.stickY;
    g_play.lastHeld = held;
    ++g_play.position;
    if (++g_play.frameInStep >= s.frames) {
        ++g_play.step;
        g_play.frameInStep = 0;
    }
}
