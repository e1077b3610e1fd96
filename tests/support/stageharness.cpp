/*
 * Runs the real game inside a test process, on a clock that moves only when it is read or slept
 * on. The first Stage boots the program once; each Stage then resets the game, chooses a level and
 * installs its pad script. Step drives the main loop and afterwards parses the new lines of the
 * frame trace, which is where the tests get their results. The device and screenshot path belong
 * to the process, so another choice needs a child process.
 */
#include "stageharness.h"

#include "data/startup.h"

#include "fenwold/display.h"
#include "frametrace.h"
#include "gamestate.h"
#include "host/automation_pads.h"
#include "host/clock.h"
#include "host/window.h"
#include "leveltables.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "orv/AppMain.h"
#include "orv/ConfigManager.h"
#include "player/playertables.h"
#include "render/Renderer.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "stagemode.h"
#include "testpaths.h"
#include "vy/vy_direct3d.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace stageharness {
namespace {

namespace fs = std::filesystem;

// The harness's frame clock: microseconds, one per reading on the game thread, plus every pacing sleep.
// Readings from other threads (audio) see the time without moving it, so they change nothing.
constexpr uint64_t kClockFrequency = 1000000;
constexpr int32_t kPictureWidth = 640;
constexpr int32_t kPictureHeight = 480;
std::atomic<uint64_t> g_now{0};
std::thread::id g_gameThread;

// fetch_add gives the old value, hence the + 1: the first reading on the game thread is 1. As
// every such reading moves the time, a loop there that polls the clock for a deadline still ends.
uint64_t HarnessNow() {
    if (std::this_thread::get_id() == g_gameThread) return g_now.fetch_add(1) + 1;
    return g_now.load();
}

// A sleep returns at once and only moves the time on, so paced frames cost no real waiting.
void HarnessSleep(uint64_t counts) {
    g_now.fetch_add(counts);
}

bool g_booted = false;
Device g_device = Device::Null;
std::string g_runFolder; // documents, config and runtime folders of the booted game
int g_stages = 0;        // Stages made in this process, names the trace files

const char* DeviceName(Device device) {
    return device == Device::Null ? "the null device" : "the offscreen OpenGL device";
}

// Registered with atexit, so it runs once for the whole process and not per Stage. The game loop
// ends before the application shuts down, the reverse of the order in Boot.
void Shutdown() {
    if (!g_booted) return;
    CloseFrameTrace();
    host::RemovePadScript();
    GameLoopEnd();
    AppShutdown();
    host::DestroyWindow();
    std::error_code ignored;
    fs::remove_all(g_runFolder, ignored);
}

// Runs once per process, from the first Stage whose script parses. The environment, the current
// folder and the clock are all in place before the game's own start-up code runs.
void Boot(Device device, const std::string& screenshot) {
    g_device = device;
    g_booted = true;
    char pattern[] = "/tmp/brakmoor-stage-XXXXXX";
    const char* folder = ::mkdtemp(pattern);
    g_runFolder = folder != nullptr ? folder : "/tmp";
    // Headless, with folders of its own: the user's documents, registry file, statistics and instance lock
    // are never touched, and parallel test processes stay apart.
    setenv("SDL_VIDEODRIVER", device == Device::Null ? "dummy" : "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("BRAKMOOR_HOME", (g_runFolder + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (g_runFolder + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (g_runFolder + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (g_runFolder + "/cache").c_str(), 1);
    setenv("XDG_STATE_HOME", (g_runFolder + "/state").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (g_runFolder + "/home").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", g_runFolder.c_str(), 1);
    // Unset rather than left alone, so that a value inherited from the calling shell does not
    // apply.
    if (screenshot.empty()) {
        unsetenv("BRAKMOOR_SCREENSHOT");
    } else {
        setenv("BRAKMOOR_SCREENSHOT", screenshot.c_str(), 1);
    }
    fs::create_directories(g_runFolder + "/home");
    // The data folder the build lays out beside the program.
    fs::current_path(TestBuildDir());

    // Recorded before the clock is installed, since HarnessNow moves the time only for this
    // thread.
    g_gameThread = std::this_thread::get_id();
    host::SetCounterSource(host::CounterSource{HarnessNow, kClockFrequency, HarnessSleep});

    // A picture check draws a 640x480 screen, as a machine whose settings file picks that adapter would: the
    // software GL driver's cost grows with the pixels. (The build's folder has no settings file of its own,
    // so the settings read at start-up keep this.)
    if (device == Device::OffscreenGL) {
        GraphicsAdapterInfo adapter{};
        adapter.width = kPictureWidth;
        adapter.height = kPictureHeight;
        adapter.refresh = 60;
        ProcessSystemSettings.adapters = {adapter};
        ProcessSystemSettings.selectedAdapter = 0;
    }

    // The data modules and the tables filled from them, as the program's entry does before anything else.
    RunStartup();
    AppStartup();
    hxSetViewFromCamera(&GetDefaultViewCamera());
    GameLoopInit();
    SetDefaultDepthCompare(1);
    // Exit handlers and static destructors run in reverse order, so registering after start-up
    // makes Shutdown run before the destructors of statics built during it.
    std::atexit(Shutdown);
}

// Reads "name=" at the front of `field` into `value` (the rest of the field).
bool Field(std::istringstream& in, const char* name, std::string* value) {
    std::string field;
    if (!(in >> field)) return false;
    const size_t n = std::strlen(name);
    // The size check comes first because field[n] is read last; "act=" passes with an empty value,
    // which the number readers then refuse.
    if (field.size() < n + 1 || field.compare(0, n, name) != 0 || field[n] != '=') return false;
    *value = field.substr(n + 1);
    return true;
}

bool ToInt(const std::string& text, int32_t* out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number, so "12x" is refused. Empty text needs its own test, because
    // strtol then stops at the terminator just as it does after a good number.
    if (text.empty() || *end != '\0') return false;
    *out = static_cast<int32_t>(v);
    return true;
}

bool ToVector(const std::string& text, float out[3]) {
    // A dash stands for no vector and reads as zeros; ParseTraceLine tells it apart from a real
    // zero position.
    if (text == "-") {
        out[0] = out[1] = out[2] = 0.0f;
        return true;
    }
    char* at = const_cast<char*>(text.c_str());
    for (int i = 0; i < 3; ++i) {
        char* end = nullptr;
        out[i] = std::strtof(at, &end);
        // Commas must follow the first two numbers and the end of the text the third: "1,2.5,3"
        // passes, while "1,2" and "1,2,3,4" do not.
        if (end == at || *end != (i < 2 ? ',' : '\0')) return false;
        at = end + 1;
    }
    return true;
}

// "-" or MODE,SUB,GAUGE,WORD.
bool ToBoss(const std::string& text, TraceFrame* t) {
    // No boss is a valid answer: the frame's boss flag and values keep their defaults.
    if (text == "-") return true;
    std::string parts[4];
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        // The fourth part takes all the remaining text, so a surplus comma ends up in it and ToInt
        // refuses it.
        const size_t comma = i < 3 ? text.find(',', at) : text.size();
        if (comma == std::string::npos) return false;
        parts[i] = text.substr(at, comma - at);
        at = comma + 1;
    }
    char* end = nullptr;
    t->bossGauge = std::strtof(parts[2].c_str(), &end);
    if (parts[2].empty() || *end != '\0') return false;
    if (!ToInt(parts[0], &t->bossMode) || !ToInt(parts[1], &t->bossSubMode) || !ToInt(parts[3], &t->bossWord))
        return false;
    t->boss = true;
    return true;
}

} // namespace

// The fields must come in exactly this order. The frame is built in a local, so a refused line
// leaves the caller's frame untouched.
bool ParseTraceLine(const std::string& line, TraceFrame* out) {
    std::istringstream in(line);
    TraceFrame t;
    t.text = line;
    std::string v;
    int32_t frame = 0;
    if (!Field(in, "frame", &v) || !ToInt(v, &frame) || frame < 1) return false;
    t.frame = static_cast<uint32_t>(frame);
    struct IntField {
        const char* name;
        int32_t* value;
    };
    for (const IntField& f :
         {IntField{"mode", &t.mode}, IntField{"state", &t.state}, IntField{"level", &t.level},
          IntField{"act", &t.act}, IntField{"character", &t.character}}) {
        if (!Field(in, f.name, &v) || !ToInt(v, f.value)) return false;
    }
    if (!Field(in, "pos", &v) || !ToVector(v, t.pos)) return false;
    // Set from the text, because a dash and "0,0,0" give the same vector.
    t.player = v != "-";
    if (!Field(in, "speed", &v) || !ToVector(v, t.speed)) return false;
    if (!Field(in, "rings", &v) || !ToInt(v, &t.rings)) return false;
    if (!Field(in, "lives", &v) || !ToInt(v, &t.lives)) return false;
    if (!Field(in, "time", &v)) return false;
    // Minutes and seconds are read as decimal, so "1:08" gives 1 and 8 despite the leading zero.
    const size_t colon = v.find(':');
    if (colon == std::string::npos || !ToInt(v.substr(0, colon), &t.minutes) ||
        !ToInt(v.substr(colon + 1), &t.seconds))
        return false;
    if (!Field(in, "tasks", &v) || !ToInt(v, &t.tasks)) return false;
    if (!Field(in, "boss", &v) || !ToBoss(v, &t)) return false;
    *out = std::move(t);
    return true;
}

// Each early return leaves ready_ false, after which Step reports a failure instead of running the
// game.
Stage::Stage(const StageSetup& setup) {
    std::vector<host::PadScriptStep> steps;
    std::string error;
    // Parsed before anything else, so a bad script neither boots the process nor disturbs the game
    // state.
    if (!host::ParsePadScript(setup.pads, &steps, &error)) {
        ADD_FAILURE() << "pad script refused: " << error;
        return;
    }
    if (!g_booted) {
        Boot(setup.device, setup.screenshot);
    } else if (setup.device != g_device) {
        ADD_FAILURE() << "this test process runs on " << DeviceName(g_device) << "; a Stage on "
                      << DeviceName(setup.device) << " needs a process of its own (RunInChildProcess)";
        return;
    } else if (!setup.screenshot.empty()) {
        ADD_FAILURE() << "the screenshot path is read when the process boots: only its first Stage may "
                         "set it (RunInChildProcess)";
        return;
    }

    // What leaving a level and choosing one in the menus does, from a clean game state.
    FreeGameSide();
    ReleaseAllTextures();
    ResetGameSystem();
    ResetGameState();
    ClearPlayerTables();
    SetCurrentCharacter(setup.character);
    SetLevelAct(setup.level, setup.act);
    SetEntrance(setup.entrance);
    LoadObjectTexLists(0);
    StageStateReset();
    ModeWord = setup.mode;
    FrameEndState& frameEnd = GetFrameEndState();
    // Drops the time and frames owed from an earlier Stage and counts from now, so that the gap
    // between two Stages is not taken for elapsed play.
    frameEnd.accumulator = 0.0f;
    frameEnd.logicFramesDue = 0;
    frameEnd.previousCount = static_cast<uint32_t>(TimerGetCount());

    // The counter gives each Stage in the process a trace file of its own.
    tracePath_ = g_runFolder + "/trace" + std::to_string(++g_stages) + ".txt";
    if (!OpenFrameTrace(tracePath_)) {
        ADD_FAILURE() << "cannot create the trace file " << tracePath_;
        return;
    }
    host::InstallPadScript(std::move(steps));
    ready_ = true;
}

// Drawing, pad script and trace are process-wide and are put back even when the constructor gave
// up. The game side is released only after a full start, and with the trace already closed.
Stage::~Stage() {
    HoldDrawing(false);
    host::RemovePadScript();
    CloseFrameTrace();
    if (ready_) {
        ReleaseStage();
        FreeGameSide();
        ReleaseAllTextures();
        ResetGameSystem();
        ModeWord = kTopModeStart;
    }
    std::error_code ignored;
    if (!tracePath_.empty()) fs::remove(tracePath_, ignored);
}

void Stage::Step(int32_t frames) {
    if (!ready_) {
        ADD_FAILURE() << "Step on a Stage that did not start";
        return;
    }
    for (int32_t n = 0; n < frames && QuitFlag == 0;) {
        // Only passes that answer true count as frames, so one step may take several. A quit
        // request ends the loop early, leaving fewer frames than asked for.
        if (MainLoopPass()) ++n;
    }
    ReadTrace();
}

void Stage::StepLogicFrames(int32_t frames) {
    for (int32_t n = 0; n < frames; ++n) {
        // Cleared before each single step, so that logic frames still owed from the previous pass
        // are not carried into the next.
        GetFrameEndState().logicFramesDue = 0;
        Step(1);
    }
}

void Stage::HoldDrawing(bool held) {
    // Does nothing while there is no render device, which lets the destructor call it without a
    // booted game.
    if (RenderDevice_DX9* device = GetRenderDeviceWrapper()) device->HoldDrawing(held);
}

void Stage::StepToPicture(int32_t frames) {
    // Only the last kPicturedFrames frames are drawn and the earlier ones run with drawing held; a
    // shorter run is drawn whole. Either way the game advances by the same number of frames.
    if (frames > kPicturedFrames) {
        HoldDrawing(true);
        Step(frames - kPicturedFrames);
    }
    HoldDrawing(false);
    Step(frames > kPicturedFrames ? kPicturedFrames : frames);
}

void Stage::ReadTrace() {
    std::ifstream in(tracePath_, std::ios::binary);
    // Continues after the last complete line taken, so each frame enters trace_ once however often
    // Step is called.
    in.seekg(static_cast<std::streamoff>(traceRead_));
    std::string line;
    while (std::getline(in, line)) {
        // The offset has not moved yet, so the next call reads this line again from its start.
        if (in.eof()) break; // a line without its newline is not finished
        // The extra byte is the newline getline removed: a line of 40 characters moves the offset
        // by 41. An unreadable line is counted too, so its failure is reported once.
        traceRead_ += line.size() + 1;
        TraceFrame frame;
        if (ParseTraceLine(line, &frame))
            trace_.push_back(std::move(frame));
        else
            ADD_FAILURE() << "unreadable trace line: " << line;
    }
}

const TraceFrame& Stage::Last() const {
    // Static, so the reference stays valid when no frame has been read.
    static const TraceFrame kNone{};
    return trace_.empty() ? kNone : trace_.back();
}

std::string Stage::TraceText() const {
    std::string text;
    for (const TraceFrame& t : trace_)
        text += t.text + "\n";
    return text;
}

Device BootedDevice() {
    // Answers Device::Null before the first boot as well.
    return g_device;
}

bool RunInChildProcess(const std::function<bool()>& body) {
    // In this style the child starts the test program afresh and runs the test up to this point,
    // so it has no booted game and may choose its own device. Whatever the test does before the
    // call happens in the child again.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    bool passed = false;
    // The child leaves through _Exit, which runs no exit handlers and need not flush streams, so
    // they are flushed by hand first.
    EXPECT_EXIT(
        {
            const bool ok = body();
            std::fflush(nullptr);
            std::_Exit(ok ? 0 : 1);
        },
        [&passed](int status) {
            // A child killed by a signal has not exited normally and counts as failed.
            passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            return passed;
        },
        "")
        << "the child process failed";
    return passed;
}

} // namespace stageharness
