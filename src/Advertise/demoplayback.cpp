#include "Advertise/demoplayback.h"

#include "Advertise/frontend.h"
#include "Advertise/logomode.h"
#include "host/automation_pads.h"
#include "pad.h"
#include "stagemode.h"

#include <string>
#include <string_view>
#include <vector>

int32_t DemoPlaybackActive = 0;

namespace {

constexpr uint32_t kPadStart = 0x8;
constexpr uint32_t kShoulderLeftBit = 0x10000;
constexpr uint32_t kShoulderRightBit = 0x20000;
constexpr uint16_t kShoulderFull = 255;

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
// Rows 3 to 5 run their cutscene events and need no recording.
constexpr std::string_view kRecordings[kDemoCount] = {kRow0, kRow1, kRow2, {}, {}, {}};

struct Playback {
    std::vector<host::PadScriptStep> steps;
    size_t step = 0;
    int64_t frameInStep = 0;
    int32_t position = 0;
    uint32_t lastHeld = 0;
};
Playback g_play;

std::vector<host::PadScriptStep> Parse(int32_t row) {
    std::vector<host::PadScriptStep> steps;
    if (row < 0 || row >= kDemoCount || kRecordings[row].empty()) return steps;
    std::string error;
    // The recordings are the program's own; a bad one plays as none.
    if (!host::ParsePadScript(kRecordings[row], &steps, &error)) steps.clear();
    return steps;
}

} // namespace

bool StartDemoRecording(int32_t row) {
    std::vector<host::PadScriptStep> steps = Parse(row);
    if (steps.empty()) return false;
    g_play = Playback{};
    g_play.steps = std::move(steps);
    DemoPlaybackActive = 1;
    return true;
}

int32_t DemoRecordingFrames(int32_t row) {
    int64_t frames = 0;
    for (const host::PadScriptStep& s : Parse(row))
        frames += s.frames;
    return static_cast<int32_t>(frames);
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
        RequestStageEnd(StageEndLeave);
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
