// The stage harness: end-to-end checks of play, headless, inside a test process.
//
//     stageharness::Stage stage({.level = kTestLevel, .character = 0, .pads = "30 0 127 0\n10 4\n"});
//     ASSERT_TRUE(stage.Ready());
//     stage.Step(60);
//     EXPECT_EQ(stage.Last().mode, 9);
//     EXPECT_GT(stage.Last().pos[0], stage.Trace()[0].pos[0]);
//
// What it does:
// - The first Stage of a process boots the game the way the program does (AppStartup: settings, window,
//   graphics device, game library), on the device asked for, with a frame clock of its own (below), the
//   data folder of the build and a private documents and config folder. The boot lasts for the whole
//   process; it is shut down at exit.
// - Each Stage then enters its level as the menus' stage choice does (top mode 9, the in-stage entry
//   state), so the game's own mode machine runs the real StageLoad and StageStart in the first frames,
//   with the given character, level, act and entrance. Game state, heap, tasks and the random seed are
//   reset first, so two Stages with the same set-up play the same.
// - Step(n) runs n main-loop frames through MainLoopPass, the call the program's loop makes, with the
//   pad script standing in for port 0 (format in host/automation_pads.h; frame 1 holds its first step).
// - Trace() is the frame trace (format in frametrace.h) of every frame stepped so far, parsed.
// - HoldDrawing(true) keeps the GL driver from drawing the frames that follow (they run their logic and
//   send their draws as always, so they play the same); a picture check holds it through the frames that
//   lead up to its picture and lets the last kPicturedFrames of them be drawn (StepToPicture).
//
// The test level is level 11 (kTestLevel in content/testlevel.h), the default; the game's own stages are
// entered by their numbers.
//
// Devices: Device::Null draws nothing (the graphics layer's null device, SDL's dummy video driver);
// Device::OffscreenGL is a real OpenGL device (SDL's offscreen driver, Mesa's software renderer), which
// falls back to the null device where no context can be made. A process has one device: a Stage asking
// for another device than the process booted on fails. Put tests on the other device in a suite of their
// own, or run them in a child process (RunInChildProcess).
//
// Time: frames are paced by a counter of the harness's own that advances one microsecond per reading on
// the game thread and by the asked time on each pacing sleep; so stepping costs no wall time and the
// frames due of every frame are the same on every run and machine.
//
// Not thread safe; one Stage at a time.
#pragma once
#include "content/testlevel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace stageharness {

enum class Device { Null, OffscreenGL };

// The frames drawn before a picture after held ones: a frame's picture can show what the few before it
// drew (fades, trails), as the program's own picture runs allow for.
inline constexpr int32_t kPicturedFrames = 8;

struct StageSetup {
    int32_t level = kTestLevel;
    int32_t act = 0;
    int32_t character = 0;
    int32_t entrance =
        0;            // the entrance the level is entered by (SetEntrance); not kept from an earlier Stage
    int32_t mode = 9; // the top-level mode the level is entered in: 9 from the menus, 10 mission play
    std::string pads = {}; // pad script text; empty: port 0 stays released
    Device device = Device::Null;
    // Where the game's screenshot call (WriteScreenshotIfRequested, made at shut-down) writes the last
    // presented frame as a PNG; empty: no screenshot. The renderer reads it at boot, so only the first
    // Stage of a process may set it (a later one fails).
    std::string screenshot = {};
};

// One line of the frame trace.
struct TraceFrame {
    uint32_t frame = 0;
    int32_t mode = 0;  // top-level mode
    int32_t state = 0; // in-stage state
    int32_t level = 0;
    int32_t act = 0;
    int32_t character = 0;
    bool player = false; // player 0 exists; pos and speed are 0 otherwise
    float pos[3] = {};
    float speed[3] = {};
    int32_t rings = 0;
    int32_t lives = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t tasks = 0;
    // The boss fields: boss is false where the line reads "boss=-" (no battle registered, or not a boss
    // level); the rest are 0 then.
    bool boss = false;
    int32_t bossMode = 0;
    int32_t bossSubMode = 0;
    float bossGauge = 0.0f;
    int32_t bossWord = 0;
    std::string text; // the line as written
};

// Parses one trace line; false when it is not one.
bool ParseTraceLine(const std::string& line, TraceFrame* out);

class Stage {
  public:
    // Boots (first Stage only) and enters the level. Reports a test failure and leaves Ready() false
    // when the pad script is refused or the device differs from the booted one.
    explicit Stage(const StageSetup& setup);
    // Leaves the level: the stage's tasks and textures, the pad script and the trace go.
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    bool Ready() const { return ready_; }

    // Runs `frames` main-loop frames (window messages between them are dispatched as the loop does).
    void Step(int32_t frames);

    // Runs `frames` main-loop frames of exactly one logic frame each: the logic rate's extra step (one
    // about every two seconds of paced frames) is left out, for checks counted in logic frames.
    void StepLogicFrames(int32_t frames);

    // Holds (true) or lets through again the device's drawing work for the frames stepped next: while
    // held, clears, draws and presents do not reach the GL driver but the game runs and sends them as
    // always, so its play and trace stay the same (the null device draws nothing either way). The Stage
    // lets it through again when it leaves its level.
    void HoldDrawing(bool held);

    // Runs `frames` main-loop frames with the device drawing only the last kPicturedFrames of them, for
    // a picture taken after them; drawing is let through afterwards.
    void StepToPicture(int32_t frames);

    // The trace of every frame stepped so far, frame 1 first; Last() the latest (a zero frame before
    // the first Step).
    const std::vector<TraceFrame>& Trace() const { return trace_; }
    const TraceFrame& Last() const;

    // The trace as text, one line per frame (for comparing whole runs).
    std::string TraceText() const;

  private:
    void ReadTrace();

    bool ready_ = false;
    std::string tracePath_;
    size_t traceRead_ = 0; // bytes of the trace file already parsed
    std::vector<TraceFrame> trace_;
};

// The device the process booted on, or Null before any Stage.
Device BootedDevice();

// Runs `body` in a fresh child process: this test executable started again for the current test only
// (gtest's thread-safe death-test way), which runs the test from its top down to this call and then
// `body`. So nothing before the call may make a Stage. True when `body` returned true; otherwise the
// test fails showing the child's output. Use it to check on another device than the process's.
bool RunInChildProcess(const std::function<bool()>& body);

} // namespace stageharness
