// Kipo's scenes from the take-off to the fortress deck, the city and the past, played headless where the
// story plays them (the fields' story start, the stage-clear table), each through to its hand-back and once
// more skipped 90 waited frames in: the engine loads the scene's module, play resumes where the scene puts
// Kipo, and none of its cast is left; and the state the scenes write.
#include "collision/collision.h"
#include "content/torvoflightart.h"
#include "event/event.h"
#include "event/eventhovercraft.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventwalker.h"
#include "event/scripts/ev003B.h"
#include "event/scripts/ev0047.h"
#include "event/scripts/ev0048.h"
#include "event/scripts/ev004B.h"
#include "event/scripts/ev004C.h"
#include "event/scripts/ev004D.h"
#include "fields/fortress/fkfield.h"
#include "fields/jungle/jdfield.h"
#include "gamestate.h"
#include "lib3d/levelfog.h"
#include "lib3d/types.h"
#include "objects/storysequence.h"
#include "pad.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "stageclear.h"
#include "stageharness.h"
#include "stageload.h"
#include "stagemode.h"
#include "stages/kaldreth.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kStorykipoFlightPlaySettle = 250; // the title card and the fade from black
constexpr int kStorykipoFlightPlayLimit = 4000;
constexpr int32_t kStoryPlay = 4;
constexpr int32_t kStorykipoFlightPlayKipo = 2;
constexpr int kSkipAfter = 90;
constexpr int kStand = 60;
constexpr float kNudge = 3.0f;
constexpr int32_t kCrashLandedFlag = 198;

// Story: the field's story start; Direct: the engine's load and start, as the story start makes them (the
// past field holds its story start while its own entry runs); AfterClear: the stage-clear table's start.
enum class Starter { Story, Direct, AfterClear };

struct KipoFlightCase {
    const char* name;
    int32_t level, act, event;
    Starter starter;
    int32_t fixedFrames; // the sum of the scene's fixed waits
    bool resumes;
    VECTOR resume;
    int32_t resumeAngle; // the script Y angle play resumes with (-1: none set)
};

struct KipoFlightSceneRun {
    int frames = 0;
    bool loaded = false;
    VECTOR end = {};
    int32_t angle = 0;
};

struct PlayHooks {
    int tapFrom = 0;
    std::function<void()> before = [] {};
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

KipoFlightSceneRun Play(const KipoFlightCase& c, const PlayHooks& hooks = {}) {
    KipoFlightSceneRun run;
    std::string pads;
    if (hooks.tapFrom > 0) {
        pads = std::to_string(kStorykipoFlightPlaySettle + kStand + hooks.tapFrom) + " 0\n";
        for (int i = 0; i < 40; ++i)
            pads += "1 8\n1 0\n";
    }
    Stage stage(StageSetup{.level = c.level,
                           .act = c.act,
                           .character = kStorykipoFlightPlayKipo,
                           .mode = kStoryPlay,
                           .pads = pads});
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return run;
    stage.Step(kStorykipoFlightPlaySettle);
    if (c.resumes && PlayerTaskWorks[0] != nullptr) PlayerTaskWorks[0]->position = c.resume;
    stage.Step(kStand);
    hooks.before();
    testing::internal::CaptureStderr();
    if (c.starter == Starter::Story) {
        StartStoryEvent(c.event);
    } else if (c.starter == Starter::Direct) {
        EV_Load(c.event);
        EV_Start();
    } else {
        EXPECT_EQ(StartAfterClearEvent(), 1);
    }
    bool started = false;
    while (run.frames < kStorykipoFlightPlayLimit && (!started || EV_IsActive() != 0)) {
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

const KipoFlightCase kCases[] = {
    {"KipoLandsTheChangedBiplaneOnTheFortress",
     29,
     0,
     0x054,
     Starter::Story,
     293,
     true,
     {0.0f, 700.0f, -1078.0f},
     0},
    {"KipoCrashLandsWithLirraAndTheMissileStrikes", 26, 3, 0x04D, Starter::Story, 3442, false, {}, -1},
    {"TheHoverVehicleLeavesKipoInTheCity", 26, 3, 0x04E, Starter::Story, 1035, false, {}, -1},
    {"TheWalkingMachineLandsInTheCity", 26, 1, 0x050, Starter::Story, 982, false, {}, -1},
    {"TheCrowdCheersKipo", 26, 1, 0x051, Starter::Story, 421, false, {}, -1},
    {"TheHandTakesLirraOnTheDeck", 29, 2, 0x04B, Starter::Story, 1222, true, {0.0f, 1525.0f, 3415.0f}, 32768},
    {"KipoFliesOffTheDeckWithLirra", 29, 2, 0x04C, Starter::Story, 1124, true, {-2.6f, 1525.72f, 3270.0f}, 0},
    {"KipoAndTorvoTakeOffInTheBiplane", 33, 0, 0x03B, Starter::Direct, 1243, false, {}, -1},
    {"TheBiplaneLeavesTheHangar", 33, 0, 0x047, Starter::Story, 1230, false, {}, -1},
    {"OanuTalksToKipoInThePast", 34, 0, 0x045, Starter::Direct, 1365, true, {-27.91f, 0.007f, 536.82f}, -1},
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

// The checks of what a scene writes that ride on its played and skipped runs below (one run, several
// expectations): `prepare` before the run's stage is made, the hooks during it (they only read), `after`
// on its result. Scenes without checks of their own have none.
struct SceneChecks {
    std::function<void()> prepare = [] {};
    PlayHooks hooks;
    std::function<void(const KipoFlightSceneRun&)> after = [](const KipoFlightSceneRun&) {};
};

// The hand on the deck (0x04B) keeps its request and flag bytes whether played or skipped; the lift is
// held while the hand comes in, and the line it never shows is kept in every language.
SceneChecks DeckHandChecks(int tap) {
    uint8_t* bytes = GetStoryProgress().eventFlags;
    auto rising = std::make_shared<bool>(false);
    SceneChecks k;
    k.prepare = [bytes] { bytes[kFKFlagGateCommand] = 0; };
    k.hooks.watch = [bytes, rising](int) { *rising = *rising || bytes[kFKFlagLiftCommand] == 3; };
    k.after = [bytes, rising, tap](const KipoFlightSceneRun&) {
        EXPECT_TRUE(*rising) << "the lift is held while the hand comes in";
        EXPECT_EQ(bytes[kFKFlagLiftCommand], 2);
        EXPECT_EQ(bytes[kFKFlagGateCommand], 1);
        EXPECT_EQ(bytes[kFKFlagDoorA], 1);
        if (tap != 0) return;
        for (int32_t language = 0; language < 5; ++language)
            EXPECT_NE(ev004B_UnshownLine(language), nullptr)
                << "the unshown line is kept in language " << language;
    };
    return k;
}

// The hangar (0x047) stays open after a full play and is shut when skipped before it opens; the rider is
// hidden while the plane flies and shown again after, and a second show changes nothing.
SceneChecks HangarChecks(int tap) {
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    uint8_t* bytes = GetStoryProgress().eventFlags;
    auto hidden = std::make_shared<bool>(false);
    SceneChecks k;
    if (tap == 0)
        k.hooks.watch = [&art, hidden](int) {
            *hidden = *hidden || art.ov2->child->sibling->sibling != art.ov2Rider;
        };
    k.after = [&art, bytes, hidden, tap](const KipoFlightSceneRun&) {
        if (tap == 0) {
            EXPECT_TRUE(*hidden);
            EXPECT_EQ(bytes[kJDWorkshopFlagB], 3);
        } else {
            EXPECT_EQ(bytes[kJDWorkshopFlagB], 0);
        }
        EXPECT_EQ(art.ov2->child->sibling->sibling, art.ov2Rider);
        if (tap == 0) return;
        ev0047_ShowRider();
        EXPECT_EQ(art.ov2->child->sibling->sibling, art.ov2Rider) << "a second show changes nothing";
    };
    return k;
}

// A skip in the city flight (0x04D) ends the carry and the cast and puts the sky back: the flight flies
// under the city's wide sky table.
SceneChecks CityFlightChecks(int tap) {
    SceneChecks k;
    if (tap == 0) return k;
    struct Seen {
        VECTOR before = {}, during = {}, after = {};
        bool carried = false;
    };
    auto seen = std::make_shared<Seen>();
    k.hooks.before = [seen] { seen->before = StageViewSettings.skyScale; };
    k.hooks.watch = [seen](int frame) {
        seen->carried = seen->carried || ev004D_GetCarry() != nullptr;
        if (frame == 30) seen->during = StageViewSettings.skyScale;
    };
    k.hooks.atEnd = [seen] { seen->after = StageViewSettings.skyScale; };
    k.after = [seen](const KipoFlightSceneRun&) {
        const VECTOR wide = {1.0690f, 1.3100f, 1.3090f};
        EXPECT_TRUE(seen->carried) << "the skip came during the flight";
        EXPECT_FLOAT_EQ(seen->during.x, wide.x);
        EXPECT_FLOAT_EQ(seen->during.y, wide.y);
        EXPECT_FLOAT_EQ(seen->during.z, wide.z);
        EXPECT_FLOAT_EQ(seen->after.x, seen->before.x) << "back from the city's table";
        EXPECT_FLOAT_EQ(seen->after.y, seen->before.y);
        EXPECT_FLOAT_EQ(seen->after.z, seen->before.z);
        EXPECT_EQ(ev004D_GetCarry(), nullptr);
        EXPECT_EQ(ev004D_GetWing(), nullptr);
        EXPECT_EQ(ev004D_GetMissile(), nullptr);
        EXPECT_EQ(EV_GetCharacter(2), nullptr) << "Lirra is deleted";
    };
    return k;
}

// The coast flight (0x052) leaves the pads as the scene had them, played or skipped.
SceneChecks CoastFlightChecks(int) {
    SceneChecks k;
    auto control = std::make_shared<int32_t>(-1);
    k.hooks.atEnd = [control] { *control = IsControlEnabled(); };
    k.after = [control](const KipoFlightSceneRun&) {
        EXPECT_EQ(*control, 0) << "the scene does not give the pads back";
        EnableControl();
    };
    return k;
}

SceneChecks ChecksOf(int32_t event, int tap) {
    switch (event) {
    case 0x04B:
        return DeckHandChecks(tap);
    case 0x047:
        return HangarChecks(tap);
    case 0x04D:
        return CityFlightChecks(tap);
    case 0x052:
        return CoastFlightChecks(tap);
    default:
        return {};
    }
}

struct KipoFlightScene : ::testing::TestWithParam<KipoFlightCase> {
    void TearDown() override {
        ClearEventFlag(kCrashLandedFlag);
        EV_ResetSeen();
    }
};

TEST_P(KipoFlightScene, PlaysWhereTheStoryStartsItAndHandsBackWhatItTook) {
    const KipoFlightCase& c = GetParam();
    for (const int tap : {0, kSkipAfter}) {
        SCOPED_TRACE(tap == 0 ? "played through" : "skipped");
        EV_ResetSeen();
        SceneChecks checks = ChecksOf(c.event, tap);
        checks.prepare();
        checks.hooks.tapFrom = tap;
        const KipoFlightSceneRun run = Play(c, checks.hooks);
        ASSERT_LT(run.frames, kStorykipoFlightPlayLimit) << "the scene never ended";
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
        EXPECT_EQ(EV_GetLandingWalker(), nullptr);
        EXPECT_EQ(EV_GetModelSlot(0), nullptr);
        EXPECT_EQ(EV_CheckSeen(c.event), 1);
        EXPECT_LE(EV_ScreenFlashAlpha(), 0) << "no flash is left";
        checks.after(run);
    }
}

INSTANTIATE_TEST_SUITE_P(Events, KipoFlightScene, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KipoFlightCase>& info) {
                             return std::string(info.param.name);
                         });

const KipoFlightCase& CaseOf(int32_t event) {
    for (const KipoFlightCase& c : kCases)
        if (c.event == event) return c;
    return kCases[0];
}

TEST_F(KipoFlight, TheCrashLandingFlagIsSetBeforeTheFirstFrameSoASkipKeepsIt) {
    ClearEventFlag(kCrashLandedFlag);
    bool atFirst = false, seenFirst = false;
    const KipoFlightSceneRun run = Play(CaseOf(0x04E), {.tapFrom = kSkipAfter, .watch = [&](int) {
                                                            if (!seenFirst)
                                                                atFirst = GetEventFlag(kCrashLandedFlag) == 1;
                                                            seenFirst = true;
                                                        }});
    ASSERT_LT(run.frames, kStorykipoFlightPlayLimit);
    EXPECT_TRUE(atFirst);
    EXPECT_EQ(GetEventFlag(kCrashLandedFlag), 1);
}

// Kipo's second act of the volcano ends in the stage master's first frame: the clear starts the scene.
// `tapAt` > 0 taps Start from that stage frame on.
struct VolcanoRun {
    int start = -1, frames = 0;
    bool loaded = false, hidden = false, otherView = false, cleared = false;
    VECTOR end = {};
    float clipFar = 0.0f, detailClipFar = 0.0f;
};

VolcanoRun PlayVolcano(int tapAt) {
    VolcanoRun run;
    std::string pads;
    if (tapAt > 0) {
        pads = std::to_string(tapAt) + " 0\n";
        for (int i = 0; i < 40; ++i)
            pads += "1 8\n1 0\n";
    }
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    testing::internal::CaptureStderr();
    Stage stage(StageSetup{
        .level = 5, .act = 1, .character = kStorykipoFlightPlayKipo, .mode = kStoryPlay, .pads = pads});
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) {
        testing::internal::GetCapturedStderr();
        return run;
    }
    constexpr int32_t kDetail = 2;
    ClipLevel = kDetail;
    int frame = 0;
    for (; frame < kStorykipoFlightPlaySettle && EV_CurrentEvent() != 0x048; ++frame)
        stage.Step(1);
    run.start = EV_CurrentEvent() == 0x048 ? frame : -1;
    const float detailClipFar = [] {
        const StageViewRecord keep = StageViewSettings;
        ApplyActFogForDetail();
        const float far = StageViewSettings.clipFar;
        StageViewSettings = keep;
        return far;
    }();
    while (run.start >= 0 && run.frames < kStorykipoFlightPlayLimit && EV_IsActive() != 0) {
        stage.Step(1);
        ++run.frames;
        run.hidden = run.hidden || art.ov2->child->sibling->sibling != art.ov2Rider;
        run.otherView = run.otherView || StageViewSettings.clipFar != detailClipFar;
    }
    run.loaded = testing::internal::GetCapturedStderr().find("EV_Load: ev0048.rel") != std::string::npos;
    run.end = {stage.Last().pos[0], stage.Last().pos[1], stage.Last().pos[2]};
    run.clipFar = StageViewSettings.clipFar;
    run.detailClipFar = detailClipFar;
    for (int i = 0; i < 120 && !run.cleared; ++i) {
        stage.Step(1);
        run.cleared = GetStageEndRequest() == kStageEndClear || stage.Last().level != 5 ||
                      GetGameState().stageMode == kStageModeClear;
    }
    return run;
}

TEST_F(KipoFlight, ClearingTheVolcanosSecondActAsKipoPlaysTheBiplaneSceneThenTheClear) {
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    const VolcanoRun played = PlayVolcano(0);
    ASSERT_GE(played.start, 0) << "the clear starts the scene";
    ASSERT_LT(played.frames, kStorykipoFlightPlayLimit);
    EXPECT_TRUE(played.loaded);
    EXPECT_GE(played.frames, 1171);
    EXPECT_TRUE(played.cleared) << "the clear's results follow";
    EV_ResetSeen();
    const VolcanoRun skipped = PlayVolcano(played.start + kSkipAfter);
    ASSERT_GE(skipped.start, 0);
    EXPECT_LT(skipped.frames, 1171) << "the skip ended it";
    for (const VolcanoRun* run : {&played, &skipped}) {
        EXPECT_NEAR(run->end.x, -545.6f, kNudge);
        EXPECT_NEAR(run->end.z, 3060.9f, kNudge);
        EXPECT_TRUE(run->hidden) << "the rider is hidden while the plane flies in";
        EXPECT_TRUE(run->otherView) << "the scene plays with the act's first view entry";
        EXPECT_FLOAT_EQ(run->clipFar, run->detailClipFar) << "the act's own entry is back";
    }
    EXPECT_TRUE(skipped.cleared);
    EXPECT_EQ(art.ov2->child->sibling->sibling, art.ov2Rider);
    ev0048_ShowRider();
    EXPECT_EQ(art.ov2->child->sibling->sibling, art.ov2Rider) << "a second show changes nothing";
}

// The push bytes of the entity's collision shapes (whose high bits switch a shape off).
std::vector<uint8_t> Pushes(const TaskWork* w) {
    std::vector<uint8_t> pushes;
    const CollisionInfo* c = w != nullptr ? w->collision : nullptr;
    if (c == nullptr || c->shapes == nullptr) return pushes;
    for (int32_t i = 0; i < c->shapeCount; ++i)
        pushes.push_back(c->shapes[i].push);
    return pushes;
}

TEST_F(KipoFlight, LirraHangsBelowKipoForSixFramesThenRidesAboveAndASkipEndsTheCarry) {
    const KipoFlightCase& c = CaseOf(0x04C);
    std::vector<float> heights;
    int carryFrom = -1;
    Play(c, {.watch = [&](int frame) {
             Task* lirra = EV_GetCharacter(2);
             if (ev004C_GetCarry() == nullptr || lirra == nullptr || PlayerTaskWorks[0] == nullptr) return;
             if (carryFrom < 0) carryFrom = frame;
             heights.push_back(lirra->work->position.y - PlayerTaskWorks[0]->position.y);
         }});
    ASSERT_GT(heights.size(), 10u);
    for (size_t i = 1; i < 6; ++i)
        EXPECT_NEAR(heights[i], -5.0f, 1.5f) << i;
    for (size_t i = 8; i < heights.size(); ++i)
        EXPECT_NEAR(heights[i], 3.0f, 1.5f) << i;

    bool carried = false, ended = false, pathsClear = false;
    std::vector<uint8_t> before, after;
    const KipoFlightSceneRun run =
        Play(c, {.tapFrom = carryFrom + 10,
                 .before = [&] { before = Pushes(PlayerTaskWorks[0]); },
                 .watch = [&](int) { carried = carried || ev004C_GetCarry() != nullptr; },
                 .atEnd =
                     [&] {
                         ended = ev004C_GetCarry() == nullptr;
                         const TaskWork* kipo = PlayerTaskWorks[0];
                         after = Pushes(kipo);
                         pathsClear = kipo != nullptr && kipo->extension != nullptr &&
                                      kipo->extension->pathQueue == nullptr;
                     }});
    ASSERT_LT(run.frames, kStorykipoFlightPlayLimit);
    EXPECT_TRUE(carried) << "the skip came during the flight";
    EXPECT_TRUE(ended);
    ASSERT_EQ(after.size(), before.size());
    constexpr uint8_t kSwitchedOff = 0x30;
    for (const uint8_t push : after)
        EXPECT_NE(push & kSwitchedOff, kSwitchedOff) << "Kipo's collision is on again";
    EXPECT_TRUE(pathsClear);
}

TEST_F(KipoFlight, ATakeOffSkippedAtAnyPointLeavesThePilotAndRiderInPlace) {
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    OBJECT* second = art.ov1->child->sibling;
    OBJECT* pilot = second->sibling;
    const auto whole = [&] { return second->sibling == pilot && pilot->sibling == art.ov1RiderLink; };
    ASSERT_TRUE(whole());
    uint8_t* bytes = GetStoryProgress().eventFlags;
    for (const int tap : {kSkipAfter, 200, 600, 1000}) {
        SCOPED_TRACE(tap);
        EV_ResetSeen();
        bool emptied = false;
        const KipoFlightSceneRun run =
            Play(CaseOf(0x03B), {.tapFrom = tap, .watch = [&](int) { emptied = emptied || !whole(); }});
        ASSERT_LT(run.frames, kStorykipoFlightPlayLimit);
        EXPECT_LT(run.frames, 1243);
        EXPECT_TRUE(emptied) << "the cockpit and the wing are empty at first";
        EXPECT_TRUE(whole());
        EXPECT_EQ(bytes[kJDWorkshopFlagA], 0);
    }
    ev003B_ShowPilot();
    ev003B_ShowRider();
    EXPECT_TRUE(whole()) << "a second show changes nothing";
    bytes[kJDWorkshopFlagB] = 0;
}

} // namespace
