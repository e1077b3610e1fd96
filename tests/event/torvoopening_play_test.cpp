// Torvo's first three cutscenes played headless through the game's own starts: the city street scene
// (StartStoryEvent in area 3), the first water-creature battle's aftermath (the stage clear's request) and
// Kipo's crashing biplane (StartStoryEvent in area 4), each frame by frame to its hand-back, with what each
// leaves behind; a skip of the street scene; and the rules of the blob's fade and the biplane's flight.
#include "bosses/nyru0.h"
#include "event/event.h"
#include "event/scripts/ev0002.h"
#include "event/scripts/ev0003.h"
#include "gameheap.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "objects/storysequence.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kTorvoopeningSettle = 250; // the title card and the fade from black
constexpr int kTorvoopeningLimit = 3000;
constexpr int kAmbientByte = 1;

struct Played {
    int frames = 0, before = 0, most = 0, after = 0;
};

// Steps until the event thread is gone (and a few frames more for the deferred deletes).
template <class Watch> Played PlayToEnd(Stage& stage, Watch watch) {
    Played p;
    p.before = p.most = stage.Last().tasks;
    while (p.frames < kTorvoopeningLimit && (p.frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++p.frames;
        p.most = std::max(p.most, stage.Last().tasks);
        watch();
    }
    for (int i = 0; i < 3; ++i) {
        stage.Step(1);
        watch();
    }
    p.after = stage.Last().tasks;
    return p;
}

TEST(TorvoOpeningPlay, TheStreetSceneRunsToItsEndAndLeavesTheCityAsItFoundIt) {
    Stage stage(StageSetup{.level = 26, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvoopeningSettle);
    StartStoryEvent(0x001);
    bool ambientOn = false, high = false;
    const Played p = PlayToEnd(stage, [&] {
        ambientOn = ambientOn || GetStoryProgress().eventFlags[kAmbientByte] == 1;
        high = high || (PlayerTaskWorks[0] != nullptr && PlayerTaskWorks[0]->position.y > 40.0f);
    });
    ASSERT_LT(p.frames, kTorvoopeningLimit) << "the event never ended";
    EXPECT_GT(p.frames, 1235) << "the beats' waits";
    EXPECT_EQ(EV_CheckSeen(0x001), 1);
    EXPECT_TRUE(ambientOn) << "the ambient-sound switch was set at the start";
    EXPECT_EQ(GetStoryProgress().eventFlags[kAmbientByte], 0) << "and set off again at the station picture";
    EXPECT_TRUE(high) << "Torvo stood on the rooftop";
    EXPECT_GE(p.most, p.before + 16) << "five vehicles, nine people, the picture and the sparkle point";
    stage.Step(60);
    EXPECT_LE(stage.Last().tasks, p.before)
        << "every actor and task of the event is gone after the hand-back";
    EXPECT_EQ(EV_IsPlaying(), 0);
}

TEST(TorvoOpeningPlay, ASkipOfTheStreetSceneFreesEverythingAndLeavesTheAmbientSwitchOn) {
    // The Start button 120 frames into the event, past the skip grace and before the station picture.
    Stage stage(StageSetup{.level = 26,
                           .act = 3,
                           .character = 0,
                           .pads = std::to_string(kTorvoopeningSettle + 120) + " 0\n2 8\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvoopeningSettle);
    StartStoryEvent(0x001);
    const Played p = PlayToEnd(stage, [] {});
    ASSERT_LT(p.frames, 400) << "the skip ended the event";
    EXPECT_LE(p.after, p.before + 1);
    EXPECT_EQ(GetStoryProgress().eventFlags[kAmbientByte], 1) << "a skip before the picture leaves it on";
    EXPECT_EQ(EV_IsPlaying(), 0);
}

TEST(TorvoOpeningPlay, TheFirstBattlesClearPlaysTheBlobSceneFirstAndThenTakesEffect) {
    Stage stage(StageSetup{.level = 15, .act = 0, .character = 0, .mode = kTopModeStoryStage});
    ASSERT_TRUE(stage.Ready());
    EventSeenFlags[0x02B] = 1; // the level's entry scene (the police) was seen on the way in
    stage.Step(kTorvoopeningSettle);
    // The battle won: the creature is gone when the clear is asked for.
    DestroyTask(GetNyru0Boss());
    stage.Step(2);
    RequestStageEnd(kStageEndClear);
    EXPECT_EQ(EV_IsActive(), 1) << "the clear starts the cutscene first";
    EXPECT_NE(GetStageEndRequest(), kStageEndClear) << "and does not store the clear yet";
    std::set<int> modes;
    int lowestAlpha = 255;
    bool grauvik = false;
    const Played p = PlayToEnd(stage, [&] {
        if (Task* blob = ev0002_GetBlob()) {
            modes.insert(blob->work->mode);
            lowestAlpha = std::min<int>(lowestAlpha, ev0002_BlobRecord()->alpha);
        }
        grauvik = grauvik || EV_GetCharacter(2) != nullptr;
    });
    ASSERT_LT(p.frames, kTorvoopeningLimit);
    EXPECT_GT(p.frames, 1070) << "the beats' waits";
    EXPECT_EQ(modes, (std::set<int>{kBlobWobble, kBlobSlide, kBlobFade, kBlobHidden}));
    EXPECT_EQ(lowestAlpha, 0);
    EXPECT_TRUE(grauvik);
    EXPECT_EQ(ev0002_GetBlob(), nullptr);
    EXPECT_EQ(EV_GetCharacter(2), nullptr);
    EXPECT_EQ(EV_CheckSeen(0x002), 1);
    for (int i = 0; i < 30 && stage.Last().level == 15; ++i)
        stage.Step(1);
    EXPECT_NE(stage.Last().level, 15)
        << "the cutscene's end requests the clear again, which now takes effect";
}

TEST(TorvoOpeningPlay, TheBiplaneSceneFliesTheCurveAndResumesPlayWhereItPutsTorvo) {
    Stage stage(StageSetup{.level = 26, .act = 4, .character = 0, .entrance = 1});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvoopeningSettle);
    StartStoryEvent(0x003);
    std::set<int> modes;
    bool rolled = false;
    float firstX = 0.0f, lastX = 0.0f;
    VECTOR handBack{};
    int32_t handBackAngle = 0;
    bool handedBack = false;
    const Played p = PlayToEnd(stage, [&] {
        if (Task* plane = ev0003_GetPlane()) {
            if (modes.empty()) firstX = plane->work->position.x;
            modes.insert(plane->work->mode);
            rolled = rolled || plane->work->angle.z != 0;
            lastX = plane->work->position.x;
        }
        if (!handedBack && EV_IsActive() == 0 && PlayerTaskWorks[0] != nullptr) {
            handedBack = true;
            handBack = PlayerTaskWorks[0]->position;
            handBackAngle = PlayerTaskWorks[0]->angle.y;
        }
    });
    ASSERT_LT(p.frames, kTorvoopeningLimit);
    EXPECT_TRUE(modes.count(PlaneFlying) == 1) << "the biplane flew";
    EXPECT_TRUE(rolled) << "and rolled";
    EXPECT_LT(lastX, firstX - 500.0f) << "along the curve";
    EXPECT_EQ(ev0003_GetPlane(), nullptr) << "the end deletes it";
    EXPECT_EQ(EV_CheckSeen(0x003), 1);
    ASSERT_TRUE(handedBack);
    EXPECT_NEAR(handBack.x, -456.0f, 20.0f) << "the last few recorded entries may still walk him on";
    EXPECT_NEAR(handBack.z, 1963.0f, 20.0f);
    EXPECT_EQ(static_cast<uint16_t>(handBackAngle), static_cast<uint16_t>(0x4000 - 59600));
}

// The blob's fade over 50 frames from alpha 153: 3 a frame, and 0 exactly when it hides.
TEST(TorvoOpeningTasks, TheBlobsVanishReachesZeroAlphaAsItHides) {
    TaskPoolInit();
    GameHeapInit();
    ev0002_CreateBlob(0.0f, 0.0f, 0.0f, 0);
    Task* blob = ev0002_GetBlob();
    ASSERT_NE(blob, nullptr);
    ev0002_BlobInit(blob);
    ev0002_BlobVanish(50);
    EXPECT_EQ(ev0002_BlobRecord()->alphaStep, 3);
    int frames = 0;
    while (blob->work->mode == kBlobFade && frames < 100) {
        ev0002_BlobExec(blob);
        ++frames;
    }
    EXPECT_EQ(frames, 51);
    EXPECT_EQ(blob->work->mode, kBlobHidden);
    EXPECT_EQ(ev0002_BlobRecord()->alpha, 0);
    ev0002_DeleteBlob();
    EXPECT_EQ(ev0002_GetBlob(), nullptr);
}

TEST(TorvoOpeningTasks, TheCurveSegmentRunsFromItsSecondPointToItsThird) {
    const PlaneCurvePoint* p = &ev0003_FlightCurve[10];
    PlaneCurvePoint at{};
    ev0003_CurvePoint(p, &at, 0.0f);
    EXPECT_FLOAT_EQ(at.u, p[1].u);
    EXPECT_FLOAT_EQ(at.v, p[1].v);
    ev0003_CurvePoint(p, &at, 1.0f);
    EXPECT_FLOAT_EQ(at.u, p[2].u);
    EXPECT_FLOAT_EQ(at.v, p[2].v);
    VECTOR w{};
    const PlaneCurvePoint origin{0.0f, 0.0f};
    ev0003_CurveToWorld(&w, &origin);
    EXPECT_FLOAT_EQ(w.x, 115.56f);
    EXPECT_FLOAT_EQ(w.y, 64.77f);
    EXPECT_FLOAT_EQ(w.z, 2249.63f);
}

TEST(TorvoOpeningTasks, TheFlightRollsTwiceAndEndsAfterFiftyTwoSegments) {
    TaskPoolInit();
    GameHeapInit();
    ev0003_CreatePlane();
    Task* plane = ev0003_GetPlane();
    ASSERT_NE(plane, nullptr);
    ev0003_PlaneInit(plane);
    EXPECT_EQ(plane->work->angle.y, kPlaneYaw);
    int frames = 0, rollFrames = 0;
    int32_t leastRoll = 0, mostRoll = 0;
    while (plane->work->mode == PlaneFlying && frames < 1000) {
        ev0003_PlaneExec(plane);
        ++frames;
        const float s = plane->work->scale.y;
        const int32_t roll = plane->work->angle.z;
        if (roll != 0) ++rollFrames;
        if ((s > 16.0f && s < 42.0f) || s > 50.0f) {
            EXPECT_EQ(roll, 0) << s;
        }
        leastRoll = std::min(leastRoll, roll);
        mostRoll = std::max(mostRoll, roll);
    }
    EXPECT_EQ(frames, static_cast<int>(std::ceil(52.0f / kPlaneCurveStep)));
    EXPECT_GT(mostRoll, 0x10000 - 0x400) << "one full roll each way";
    EXPECT_LT(leastRoll, -(0x10000 - 0x400));
    EXPECT_NEAR(rollFrames, 2 * 8.0f / kPlaneCurveStep, 2.0f);
    const VECTOR at = plane->work->position;
    ev0003_PlaneExec(plane);
    EXPECT_EQ(plane->work->position.x, at.x) << "a finished plane no longer moves";
    ev0003_DeletePlane();
}

} // namespace
