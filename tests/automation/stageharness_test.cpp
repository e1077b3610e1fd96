// The stage harness on the test level: the stage is loaded and played through the game's own mode
// machine, and the same pad script plays the same way again, on both devices.
#include "content/testlevel.h"
#include "leveltables.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using stageharness::Device;
using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kStoryStageMode = 9; // a stage entered from the menus
constexpr int32_t kStageharnessPlayState = 15;
// The title card (122 frames) and the fade from black (54) come before play.
constexpr int kStageharnessFramesToPlay = 200;
const char* const kPads = "30 0 127 0\n10 4\n";

std::string PlayTestLevel(Device device, int frames) {
    Stage stage(StageSetup{.level = kTestLevel, .act = 0, .character = 0, .pads = kPads, .device = device});
    if (!stage.Ready()) return "";
    stage.Step(frames);
    return stage.TraceText();
}

TEST(StageHarness, TheTestLevelLoadsAndPlaysWithCharacter0) {
    Stage stage(StageSetup{.level = kTestLevel, .pads = kPads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kStageharnessFramesToPlay);
    ASSERT_EQ(stage.Trace().size(), static_cast<size_t>(kStageharnessFramesToPlay));
    for (size_t i = 0; i < stage.Trace().size(); ++i)
        EXPECT_EQ(stage.Trace()[i].frame, i + 1);
    const stageharness::TraceFrame& last = stage.Last();
    EXPECT_EQ(last.mode, kStoryStageMode);
    EXPECT_EQ(last.state, kStageharnessPlayState) << last.text;
    EXPECT_EQ(last.level, kTestLevel);
    EXPECT_EQ(last.act, 0);
    EXPECT_EQ(last.character, 0);
    EXPECT_GT(last.tasks, 0);
    stage.Step(10);
    EXPECT_EQ(stage.Trace().size(), static_cast<size_t>(kStageharnessFramesToPlay + 10));
}

TEST(StageHarness, EachStageEntersByItsOwnEntranceNotTheLastOnesExit) {
    {
        Stage first(StageSetup{.level = kTestLevel, .entrance = 2});
        ASSERT_TRUE(first.Ready());
        first.Step(5);
        EXPECT_EQ(GetEntrance(0), 2);
        SetEntrance(5); // the level is left by another exit
    }
    Stage second(StageSetup{.level = kTestLevel});
    ASSERT_TRUE(second.Ready());
    second.Step(5);
    EXPECT_EQ(GetEntrance(0), 0);
}

TEST(StageHarness, TheSamePadScriptPlaysTheSameTwice) {
    const std::string first = PlayTestLevel(Device::Null, kStageharnessFramesToPlay);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(PlayTestLevel(Device::Null, kStageharnessFramesToPlay), first);
}

TEST(StageHarness, TheOffscreenGLDevicePlaysAsTheNullDeviceDoes) {
    // A fresh process on the other device writes its trace; it must equal the null device's. The child
    // runs this test from the top again, so nothing before the call may boot a Stage.
    const std::string path = std::string(TestBuildDir()) + "/automation-gl-trace.txt";
    ASSERT_TRUE(stageharness::RunInChildProcess([&path] {
        std::ofstream out(path, std::ios::trunc);
        out << PlayTestLevel(Device::OffscreenGL, kStageharnessFramesToPlay);
        return out.good();
    }));
    std::ifstream in(path);
    std::stringstream onGL;
    onGL << in.rdbuf();
    EXPECT_EQ(onGL.str(), PlayTestLevel(Device::Null, kStageharnessFramesToPlay));
}

void MakeStage(const char* pads, Device device) {
    Stage stage(StageSetup{.pads = pads, .device = device});
}

TEST(StageHarness, RefusedScriptsAndMixedDevicesFailTheTest) {
    EXPECT_NONFATAL_FAILURE(MakeStage("x y\n", Device::Null), "line 1");
    MakeStage("", Device::Null); // makes sure the process has booted
    static Device other;
    other = stageharness::BootedDevice() == Device::Null ? Device::OffscreenGL : Device::Null;
    EXPECT_NONFATAL_FAILURE(MakeStage("", other), "needs a process of its own");
}

} // namespace
