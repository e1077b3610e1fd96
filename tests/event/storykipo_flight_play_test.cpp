// Kipo's scenes from the take-off to the fortress deck, the city and the past, played headless where the
// story plays them (the fields' story start, the stage-clear table), each through to its hand-back and once
// more skipped 90 waited frames in: the engine loads the scene's module, play resumes where the scene puts
// Kipo, and none of its cast is left; and the state the scenes write.
#include "event/event.h"
#include "event/eventhovercraft.h"
#include "event/eventprops.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "pad.h"
#include "player/playertables.h"
#include "stageclear.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kSettle = 250; // the title card and the fade from black
constexpr int kLimit = 4000;
constexpr int32_t kStoryPlay = 4;
constexpr int32_t kKipo = 2;
constexpr int kSkipAfter = 90;
constexpr int kStand = 60;
constexpr float kNudge = 3.0f;
constexpr int32_t kCrashLandedFlag = 198;

enum class Starter { Story, AfterClear };

struct Case {
    const char* name;
    int32_t level, act, event;
    Starter starter;
    int32_t fixedFrames; // the sum of the scene's fixed waits
    bool resumes;
    VECTOR resume;
    int32_t resumeAngle; // the script Y angle play resumes with (-1: none set)
};

struct SceneRun {
    int frames = 0;
    bool loaded = false;
    VECTOR end = {};
    int32_t angle = 0;
};

struct PlayHooks {
    int tapFrom = 0;
    std::function<void(int)> watch = [](int) {};
    std::function<void()> atEnd = [] {};
};

// The story state the scenes leave is put back for the suites that run after these.
struct KipoFlight : ::testing::Test {
    void TearDown() override {
        ClearEventFlag(kCrashLandedFlag);
        EV_ResetSeen();
    }
};

SceneRun Play(const Case& c, const PlayHooks& hooks = {}) {
    SceneRun run;
    std::string pads;
    if (hooks.tapFrom > 0) {
        pads = std::to_string(kSettle + kStand + hooks.tapFrom) + " 0\n";
        for (int i = 0; i < 40; ++i)
            pads += "1 8\n1 0\n";
    }
    Stage stage(
        StageSetup{.level = c.level, .act = c.act, .character = kKipo, .mode = kStoryPlay, .pads = pads});
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return run;
    stage.Step(kSettle);
    if (c.resumes && PlayerTaskWorks[0] != nullptr) PlayerTaskWorks[0]->position = c.resume;
    stage.Step(kStand);
    testing::internal::CaptureStderr();
    if (c.starter == Starter::Story) {
        StartStoryEvent(c.event);
    } else {
        EXPECT_EQ(StartAfterClearEvent(), 1);
    }
    bool started = false;
    while (run.frames < kLimit && (!started || EV_IsActive() != 0)) {
        stage.Step(1);
        ++run.frames;
        started = started || (EV_IsActive() != 0 && EV_CurrentEvent() == c.event);
        if (started) hooks.watch(run.frames);
    }
    char module[32];
    std::snprintf(module, sizeof module, "EV_Load: ev%04X.rel", static_cast<unsigned>(c.event));
    run.loaded = testing::internal::GetCapturedStderr().find(module) != std::string::npos;
    const stageharness::TraceFrame& handBack = stage.Last();
    run.end = {handBack.pos[0], handBack.pos[1], handBack.pos[2]};
    if (PlayerTaskWorks[0] != nullptr) run.angle = PlayerTaskWorks[0]->angle.y;
    hooks.atEnd();
    return run;
}

const Case kCases[] = {
    {"KipoLandsTheChangedBiplaneOnTheFortress",
     29,
     0,
     0x054,
     Starter::Story,
     293,
     true,
     {0.0f, 700.0f, -1078.0f},
     0},
    {"TheHoverVehicleLeavesKipoInTheCity", 26, 3, 0x04E, Starter::Story, 1035, false, {}, -1},
    {"TheCrowdCheersKipo", 26, 1, 0x051, Starter::Story, 421, false, {}, -1},
    {"KipoAndTorvoFlyAlongTheCoast", 33, 0, 0x052, Starter::Story, 1769, true, {1199.0f, 126.0f, 851.0f}, -1},
    {"DunmosFrogLeavesKipoTheRedGem",
     33,
     0,
     0x046,
     Starter::Story,
     1143,
     true,
     {263.1f, 25.4f, 471.45f},
     10240},
};

struct KipoFlightScene : ::testing::TestWithParam<Case> {
    void TearDown() override {
        ClearEventFlag(kCrashLandedFlag);
        EV_ResetSeen();
    }
};

TEST_P(KipoFlightScene, PlaysWhereTheStoryStartsItAndHandsBackWhatItTook) {
    const Case& c = GetParam();
    for (const int tap : {0, kSkipAfter}) {
        SCOPED_TRACE(tap == 0 ? "played through" : "skipped");
        EV_ResetSeen();
        const SceneRun run = Play(c, {.tapFrom = tap});
        ASSERT_LT(run.frames, kLimit) << "the scene never ended";
        EXPECT_TRUE(run.loaded) << "the engine loads the scene's module";
        if (tap == 0) {
            EXPECT_GE(run.frames, c.fixedFrames);
        } else {
            EXPECT_LT(run.frames, c.fixedFrames) << "the skip ended it";
        }
        if (c.resumes) {
            EXPECT_NEAR(run.end.x, c.resume.x, kNudge);
            EXPECT_NEAR(run.end.z, c.resume.z, kNudge);
            if (c.resumeAngle >= 0) {
                EXPECT_EQ(static_cast<uint16_t>(run.angle), static_cast<uint16_t>(0x4000 - c.resumeAngle));
            }
        }
        for (int slot = 1; slot < 8; ++slot)
            EXPECT_EQ(PlayerTasks[slot], nullptr) << "the cast is deleted: " << slot;
        EXPECT_EQ(EV_GetHovercraft(), nullptr);
        EXPECT_EQ(EV_GetModelSlot(0), nullptr);
        EXPECT_EQ(EV_CheckSeen(c.event), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Events, KipoFlightScene, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

const Case& CaseOf(int32_t event) {
    for (const Case& c : kCases)
        if (c.event == event) return c;
    return kCases[0];
}

TEST_F(KipoFlight, TheCrashLandingFlagIsSetBeforeTheFirstFrameSoASkipKeepsIt) {
    ClearEventFlag(kCrashLandedFlag);
    bool atFirst = false, seenFirst = false;
    const SceneRun run = Play(CaseOf(0x04E), {.tapFrom = kSkipAfter, .watch = [&](int) {
                                                  if (!seenFirst)
                                                      atFirst = GetEventFlag(kCrashLandedFlag) == 1;
                                                  seenFirst = true;
                                              }});
    ASSERT_LT(run.frames, kLimit);
    EXPECT_TRUE(atFirst);
    EXPECT_EQ(GetEventFlag(kCrashLandedFlag), 1);
}

TEST_F(KipoFlight, TheCoastFlightLeavesThePadsAsTheSceneHadThem) {
    for (const int tap : {0, kSkipAfter}) {
        int32_t control = -1;
        const SceneRun run =
            Play(CaseOf(0x052), {.tapFrom = tap, .atEnd = [&] { control = IsControlEnabled(); }});
        ASSERT_LT(run.frames, kLimit);
        EXPECT_EQ(control, 0) << "the scene does not give the pads back";
        EnableControl();
    }
}

} // namespace
