// The OKKAVAN battle (level 22) played headless as Torvo from the debug select's entry: the floor tiles
// and their look-ups, the movement and path helpers, the opening with and without event 36, the
// entrance and the attack program, how hits are scored, the defeat that ends in the stage clear, the
// one death call of a fall, the camera's shake and its routine below the arena, the retry hints, the
// red tints sharing the light, a rider turning with its disc, the motion viewer, and the cutscene
// machine's removal.
#include "bossharness.h"
#include "stageharness.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/debugselect.h"
#include "bosses/okkavan.h"
#include "bosses/okkavanarena.h"
#include "bosses/okkavanattacks.h"
#include "bosses/okkavanboss.h"
#include "bosses/okkavancamera.h"
#include "bosses/okkavanmotion.h"
#include "bosses/okkavanparts.h"
#include "bosses/okkavanweapons.h"
#include "content/modelkit.h"
#include "content/objectlists.h"
#include "content/okkavanart.h"
#include "event/event.h"
#include "fenwold/sysrecords.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "objects/hintorb.h"
#include "player/playertables.h"
#include "player/supporttasks.h"
#include "render/stagelights.h"
#include "setmanager.h"
#include "stageclear.h"
#include "stagemode.h"
#include "task.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t kOkkavanEntry = 45;
constexpr int32_t kTorvo = 0;
constexpr VECTOR kOnTile3{-260.0f, 0.0f, -60.0f};
constexpr int32_t kPlayState = 15;

void AllTiles(uint8_t present) {
    std::fill(std::begin(Okkavan.tilePresent), std::end(Okkavan.tilePresent), present);
}

TEST(OkkavanFloor, TheTileLookUpKeepsToTheStripsAndTheirEnds) {
    AllTiles(1);
    struct Case {
        float x, z;
        int32_t present;
    };
    const Case cases[] = {
        {-260.0f, 480.0f, 0},                         // index 8 is past the strip
        {-320.0f, 0.0f, 0},                           // the strip's bounds are exclusive
        {-200.0f, 0.0f, 0},    {-260.0f, -500.0f, 0}, // beyond the -z end: no tile
        {-260.0f, -480.0f, 1}, {-260.0f, 479.0f, 1},  {300.0f, 0.0f, 1}, {0.0f, 0.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OkkavanFloorTileAt(c.x, c.z), c.present) << c.x << " " << c.z;
}

TEST(OkkavanFloor, TheMiddleOfAStripSpansItsFirstEdgeAndLastCentre) {
    AllTiles(0);
    Okkavan.tilePresent[3] = 1; // the left strip's tile at z = -60
    EXPECT_FLOAT_EQ(OkkavanFindFloorMiddle(-260.0f), -90.0f);
    EXPECT_EQ(OkkavanFindFloorMiddle(260.0f), kOkkavanNoFloor);
    AllTiles(1);
    EXPECT_FLOAT_EQ(OkkavanFindFloorMiddle(260.0f), (-480.0f + 420.0f) / 2.0f);
}

TEST(OkkavanMotion, AnglesTurnTheShorterWayAcrossTheWrap) {
    struct Case {
        int32_t a, b, step, result;
    };
    const Case cases[] = {
        {0xF000, 0x1000, 0x1000, 0x0000}, {0xF000, 0x1000, 0x2000, 0x1000}, {0x1000, 0xF000, 0x1000, 0x0000},
        {0x0000, 0x6000, 0x1000, 0x1000}, {0x6000, 0x0000, 0x1000, 0x5000}, {0x1234, 0x1234, 0, 0x1234},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OkkavanAdjustAngle(c.a, c.b, c.step), c.result) << std::hex << c.a << " " << c.b;
}

TEST(OkkavanMotion, APathRunsFromItsFirstToItsLastPointAndKeepsItsPlane) {
    const VECTOR points[5] = {{0, 100, 0}, {0, 200, 100}, {0, 300, 0}, {0, 200, -100}, {0, -300, 0}};
    OkkavanPathStore store{};
    ASSERT_TRUE(OkkavanPathSet(&store, points, 5));
    VECTOR at{};
    OkkavanPathEval(&store.path, 0.0f, &at);
    EXPECT_NEAR(at.y, 100.0f, 1e-3f);
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    OkkavanPathEval(&store.path, 1.0f, &at);
    EXPECT_NEAR(at.y, -300.0f, 1e-3f);
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
        OkkavanPathEval(&store.path, t, &at);
        EXPECT_EQ(at.x, 0.0f) << t;
    }
    std::vector<VECTOR> many(kOkkavanPathMaxPoints + 1, VECTOR{1.0f, 2.0f, 3.0f});
    EXPECT_FALSE(OkkavanPathSet(&store, many.data(), static_cast<int32_t>(many.size())));
    at = VECTOR{7.0f, 7.0f, 7.0f};
    OkkavanPathEval(&store.path, 0.5f, &at); // a refused path leaves the point as it was
    EXPECT_EQ(at.y, 7.0f);
}

TEST(OkkavanMotion, AHalfSpeedMotionEndsOnStepTwiceItsLastFrame) {
    const OkkavanArt* art = GetOkkavanArt();
    for (MOTION* m : art->motions) {
        OkkavanExtraWork e{};
        e.motion = m;
        e.speed = 0.5f;
        const int32_t f = static_cast<int32_t>(m->frameCount);
        int32_t steps = 0;
        while (OkkavanMotionStep(&e) == 0 && steps < 1000)
            ++steps;
        EXPECT_EQ(steps + 1, 2 * (f - 1)) << f;
        EXPECT_EQ(e.frame, static_cast<float>(f - 1));
        e.speed = 1.0f;
        EXPECT_EQ(OkkavanMotionStepBack(&e), 0);
    }
    EXPECT_EQ(art->motions[OkkavanMotionBackOpen]->frameCount, 60u);
    EXPECT_EQ(art->backOpenShape->frameCount, 60u);
    EXPECT_EQ(art->motions[OkkavanMotionFrontOpen]->frameCount, 30u);
    EXPECT_EQ(art->motions[OkkavanMotionHadou]->frameCount, 30u);
    EXPECT_EQ(art->cockpitMotion->frameCount, 70u);
    EXPECT_EQ(CountTreeNodes(art->boss), kOkkavanArtBossNodes);
    EXPECT_EQ(CountTreeNodes(art->disc), kOkkavanArtDiscNodes);
    EXPECT_EQ(CountTreeNodes(art->cockpit), kOkkavanArtCockpitNodes);
    for (const OBJECT* tile : art->tileBreak)
        EXPECT_EQ(CountTreeNodes(tile), kOkkavanTileNodes) << "the four pieces are nodes 1 to 4";
    EXPECT_EQ(TreeNodeAt(art->boss, 48)->ang.y, 0x8000) << "the rear anchor is turned";
    EXPECT_EQ(TreeNodeAt(art->boss, 10)->pos.x, 41.5f);
    EXPECT_EQ(TreeNodeAt(art->boss, 11)->pos.x, -41.5f);
    EXPECT_STREQ(OkkavanSpriteTextureName(8), "jvu3_laserkoge");
    EXPECT_EQ(art->modelList->nbTexture, 75u);
    EXPECT_EQ(art->spriteList->nbTexture, 35u);
}

TEST(OkkavanProgram, ThePhasesListTheAttacksAndEndAfterPhase17) {
    const std::vector<std::vector<int32_t>> lists = {{2, 5}, {2, 3, 5}, {2, 3, 5}, {2, 4, 5}, {2, 6, 7}, {8}};
    for (int32_t phase = 0; phase < kOkkavanPhases; ++phase) {
        const std::vector<int32_t> want =
            phase < 6 ? lists[static_cast<size_t>(phase)] : std::vector<int32_t>{9, 7};
        for (size_t i = 0; i <= want.size(); ++i)
            EXPECT_EQ(OkkavanProgramEntry(phase, static_cast<int32_t>(i)), i < want.size() ? want[i] : -1)
                << phase << " " << i;
    }
    EXPECT_EQ(OkkavanProgramEntry(kOkkavanPhases, 0), -1);
}

class OkkavanBattle : public ::testing::Test {
  protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        EventSeenFlags[kOkkavanOpeningEvent] = 0;
        GetGameState().retryCount = 0;
    }
    void Start() {
        stage_.reset();
        const DebugStageEntry& entry = GetDebugStageEntry(kOkkavanEntry);
        ASSERT_EQ(entry.level, kOkkavanLevel);
        stage_ = bossharness::StartBossLevel(entry.level, kTorvo, entry.act);
        ASSERT_TRUE(stage_->Ready());
        // The battle from its first frames: the arena's opening scene (which the stage start marks unseen)
        // is played in the event tests.
        EventSeenFlags[kOkkavanOpeningEvent] = 1;
    }
    void Step(int32_t frames) { bossharness::StepAtLogicSteps(*stage_, frames, 1); }
    bool StepUntil(const std::function<bool()>& done, int32_t limit) {
        for (int32_t i = 0; i < limit; ++i) {
            if (done()) return true;
            bossharness::KeepPlayer1Unhurt();
            Step(1);
        }
        return done();
    }
    Task* Boss() const { return Okkavan.boss; }
    OkkavanExtraWork* Extra() const { return OkkavanExtra(Okkavan.boss); }
    uint8_t Mode() const { return Boss() != nullptr ? Boss()->work->mode : 0; }
    void PastEntrance() {
        ASSERT_TRUE(StepUntil([this] { return Boss() != nullptr && Mode() >= kOkkavanModeDive; }, 1500))
            << stage_->Last().text;
    }
    // What a struck cockpit target does to the boss.
    void CockpitHit() { Extra()->flags |= OkkavanDamaged; }

    std::unique_ptr<stageharness::Stage> stage_;
};

// The battle places no objects: its act has the three-entry list every such level has, so the layout
// manager binds it and runs its pass without complaint.
TEST_F(OkkavanBattle, TheArenaBindsTheDefaultObjectList) {
    stage_.reset();
    testing::internal::CaptureStderr();
    Start();
    EventSeenFlags[kOkkavanOpeningEvent] = 1;
    Step(60);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("ProcessStatusTable"), std::string::npos) << log;
    EXPECT_EQ(log.find("Bad STAGE-ACT"), std::string::npos) << log;
    EXPECT_EQ(CountTasksWithExec(OkkavanBossExec), 1) << stage_->Last().text;
    const ObjectList* list = GetObjectListFor(kOkkavanLevel, 0);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count, 3);
    EXPECT_STREQ(list->entries[0].name, "RING");
    EXPECT_STREQ(list->entries[1].name, "Minigame Mogura");
    EXPECT_STREQ(list->entries[2].name, "C CUBE");
    EXPECT_EQ(GetObjectListFor(kOkkavanLevel, 1), nullptr);
}

TEST_F(OkkavanBattle, TheFloorComesFirstAndTheBossTwoFramesLaterWhenTheOpeningWasSeen) {
    Start();
    ASSERT_EQ(CountTasksWithExec(OkkavanFloorTile), 0) << stage_->Last().text;
    EventSeenFlags[kOkkavanOpeningEvent] = 1; // the stage start cleared it
    int32_t floorFrame = -1, bossFrame = -1;
    for (int32_t frame = 0; frame < 60 && bossFrame < 0; ++frame) {
        if (floorFrame < 0 && CountTasksWithExec(OkkavanFloorTile) == kOkkavanTiles) floorFrame = frame;
        if (CountTasksWithExec(OkkavanBossExec) == 1) bossFrame = frame;
        Step(1);
    }
    ASSERT_GE(floorFrame, 0);
    EXPECT_EQ(bossFrame - floorFrame, 2);
    EXPECT_EQ(CountTasksWithExec(OkkavanDiscExec), kOkkavanDiscs);
    EXPECT_EQ(CountTasksWithExec(OkkavanTailExec), kOkkavanTailSegments);
    EXPECT_EQ(CountTasksWithExec(OkkavanBattleManager), 1);
}

TEST_F(OkkavanBattle, PlayerOneStandsOnTheTilesAndABrokenTileFallsApart) {
    ASSERT_TRUE(StepUntil([this] { return Boss() != nullptr; }, 100));
    Step(30);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.y, 0.0f, 1.0f) << stage_->Last().text;
    EXPECT_EQ(OkkavanBreakFloorTile(260.0f, 300.0f), 14);
    EXPECT_EQ(OkkavanBreakFloorTile(260.0f, 300.0f), 0);
    Step(2);
    EXPECT_EQ(CountTasksWithExec(OkkavanFloorTile), kOkkavanTiles - 1);
    EXPECT_EQ(CountTasksWithExec(OkkavanTileDebris), 4);
    ASSERT_TRUE(StepUntil([] { return CountTasksWithExec(OkkavanTileDebris) == 0; }, 400));
}

TEST_F(OkkavanBattle, TheEntranceLoopsThenPhaseZeroAlternatesDiveAndBackBeam) {
    ASSERT_TRUE(StepUntil([this] { return Boss() != nullptr; }, 100));
    EXPECT_EQ(stage_->Last().bossMode, kOkkavanModeEntrance);
    EXPECT_EQ(stage_->Last().bossGauge, 7.0f);
    std::vector<int32_t> modes;
    // Each dive ends in a fall (sub-mode 12) below the arena; the frames of the last fall are counted.
    std::vector<int32_t> lastFalls;
    int32_t fall = 0;
    for (int32_t frame = 0; frame < 9000 && modes.size() < 5; ++frame) {
        bossharness::KeepPlayer1Unhurt();
        bossharness::PlacePlayer1(kOnTile3);
        Step(1);
        const stageharness::TraceFrame& t = stage_->Last();
        ASSERT_TRUE(t.boss) << t.text;
        ASSERT_EQ(t.bossWord, 0) << "no hit: phase 0 throughout: " << t.text;
        if (t.bossMode == kOkkavanModeEntrance) continue;
        if (modes.empty() || modes.back() != t.bossMode) {
            if (!modes.empty() && modes.back() == kOkkavanModeDive) lastFalls.push_back(fall);
            modes.push_back(t.bossMode);
        }
        fall = t.bossMode == kOkkavanModeDive && t.bossSubMode == kOkkavanDiveSink ? fall + 1 : 0;
    }
    EXPECT_EQ(modes, (std::vector<int32_t>{2, 5, 2, 5, 2})) << stage_->Last().text;
    ASSERT_EQ(lastFalls.size(), 2u);
    // After the list restarts, the program hands the dive its own mode once more, so its last step runs
    // one frame longer.
    EXPECT_EQ(lastFalls[1], lastFalls[0] + 1);
    EXPECT_EQ(stage_->Last().bossGauge, 7.0f);
}

TEST_F(OkkavanBattle, EveryAttackComesUpPlaysThroughAndHandsOverToTheProgram) {
    PastEntrance();
    struct Case {
        uint8_t mode;
        int32_t limit;
    };
    // The back beam without a hit: 240 frames exposed, the sweep, 420 of beam, the wave ball, the retreat.
    const Case cases[] = {{kOkkavanModeDive, 900},       {kOkkavanModeSideShot, 900},
                          {kOkkavanModeStrafe, 900},     {kOkkavanModeBackBeam, 1500},
                          {kOkkavanModeCornerRise, 600}, {kOkkavanModeFrontCharge, 1200},
                          {kOkkavanModeFloorBurst, 600}, {kOkkavanModeSweep, 600}};
    for (const Case& c : cases) {
        Boss()->work->mode = c.mode;
        Boss()->work->subMode = kOkkavanFirstStep;
        Okkavan.cameraArrived = 1;
        int32_t frames = 0;
        while (Mode() == c.mode && frames < c.limit) {
            bossharness::KeepPlayer1Unhurt();
            bossharness::PlacePlayer1(kOnTile3);
            Step(1);
            ++frames;
        }
        EXPECT_NE(Mode(), c.mode) << int(c.mode) << ": " << stage_->Last().text;
        EXPECT_EQ(Okkavan.hitPoints, kOkkavanHitPoints);
    }
    // The sweep destroyed the strip opposite player 1 (the right one) and set the phase advance.
    EXPECT_EQ(OkkavanFindFloorMiddle(260.0f), kOkkavanNoFloor);
    EXPECT_NE(OkkavanFindFloorMiddle(-260.0f), kOkkavanNoFloor);
}

TEST_F(OkkavanBattle, AtAListsEndTheProgramTakesItsFirstModeTwiceAndAdvancesOnlyAfterAHit) {
    PastEntrance();
    OkkavanExtraWork* e = Extra();
    const auto next = [this, e](int32_t phase, int32_t position, int32_t advance) {
        e->programPhase = phase;
        e->programPosition = position;
        Okkavan.phaseAdvance = advance;
        OkkavanNextAttack(Boss());
        return std::vector<int32_t>{Mode(), e->programPhase, e->programPosition, Okkavan.phaseAdvance};
    };
    // {phase, position, advance} -> {mode, phase, position, advance}
    EXPECT_EQ(next(0, 2, 0), (std::vector<int32_t>{2, 0, 0, 0})) << "the list restarts at its first mode";
    EXPECT_EQ(next(0, 0, 0), (std::vector<int32_t>{2, 0, 1, 0})) << "which the next call takes once more";
    EXPECT_EQ(next(0, 1, 0), (std::vector<int32_t>{5, 0, 2, 0}));
    EXPECT_EQ(next(0, 1, 1), (std::vector<int32_t>{5, 0, 2, 1})) << "a hit waits for the list's end";
    EXPECT_EQ(next(0, 2, 1), (std::vector<int32_t>{2, 1, 0, 0}));
    EXPECT_EQ(next(5, 1, 1), (std::vector<int32_t>{9, 6, 0, 0}));
    EXPECT_EQ(next(17, 2, 1), (std::vector<int32_t>{2, 0, 0, 0}))
        << "after phase 17 the program starts again";
}

TEST_F(OkkavanBattle, TheSameStartPlaysTheSameBattle) {
    const auto run = [this] {
        Start();
        std::vector<std::string> lines;
        for (int32_t frame = 0; frame < 1500; ++frame) {
            bossharness::KeepPlayer1Unhurt();
            Step(1);
            lines.push_back(stage_->Last().text);
        }
        return lines;
    };
    const std::vector<std::string> first = run();
    EXPECT_EQ(run(), first);
}

TEST_F(OkkavanBattle, ABodyStrikeCostsNothingButShortensTheExposure) {
    PastEntrance();
    ASSERT_TRUE(bossharness::SetBossShapeDamaged(Boss()->work, 0));
    Step(1);
    EXPECT_EQ(Okkavan.hitPoints, kOkkavanHitPoints);
    EXPECT_EQ(Okkavan.backExposure, kOkkavanHitExposure);
    EXPECT_GE(Okkavan.recoveryTimer, kOkkavanRecoveryFrames - 1);
    EXPECT_EQ(stage_->Last().bossGauge, 7.0f);
}

TEST_F(OkkavanBattle, ACockpitStruckTwiceWithinItsCoolDownCostsOnePoint) {
    PastEntrance();
    Task* cockpit = OkkavanCreateCockpitFront();
    ASSERT_NE(cockpit, nullptr);
    Step(2); // its collision is made
    ASSERT_NE(cockpit->work->collision, nullptr);
    cockpit->work->mode = kOkkavanFrontCockpitSwing; // open to strikes
    ASSERT_TRUE(bossharness::SetBossShapeDamaged(cockpit->work, 0));
    Step(1);
    Step(20);
    ASSERT_TRUE(bossharness::SetBossShapeDamaged(cockpit->work, 0));
    Step(2);
    EXPECT_EQ(Okkavan.hitPoints, kOkkavanHitPoints - 1);
    EXPECT_EQ(stage_->Last().bossGauge, 6.0f);
    EXPECT_EQ(Okkavan.phaseAdvance, 1);
}

TEST_F(OkkavanBattle, SevenCockpitHitsDefeatTheBossAndTheWreckClearsTheStage) {
    PastEntrance();
    for (int32_t i = 0; i < kOkkavanHitPoints; ++i) {
        CockpitHit();
        Step(1);
    }
    EXPECT_EQ(Okkavan.hitPoints, 0);
    EXPECT_NE(Okkavan.voicesPlayed & (1u << OkkavanVoiceDefeat), 0u) << "the last hit plays clip 175";
    EXPECT_EQ(OkkavanVoiceClip(OkkavanVoiceDefeat), 175);
    Step(1);
    EXPECT_EQ(Mode(), kOkkavanModeDefeat);
    EXPECT_EQ(stage_->Last().bossGauge, 0.0f);
    // The wreck bounces between the arena's ends; the second bounce shows hint 4 (the voices held).
    ASSERT_TRUE(StepUntil([] { return Okkavan.voiceHold == 1; }, 2000)) << stage_->Last().text;
    EXPECT_EQ(Boss()->work->subMode, kOkkavanDefeatDrift);
    EXPECT_EQ(std::fabs(Boss()->work->position.z), 476.0f) << "a frame after the bounce at the end, 480";
    ASSERT_TRUE(StepUntil([this] { return (Extra()->flags & OkkavanBlownUp) != 0; }, 3000))
        << stage_->Last().text;
    EXPECT_EQ(CountTasksWithExec(OkkavanDiscExec), 0) << "the discs fell";
    EXPECT_EQ(CountTasksWithExec(OkkavanTailExec), 0) << "the tail fell";
    EXPECT_EQ(Boss()->work->subMode, kOkkavanDefeatWait);
    ASSERT_TRUE(StepUntil([this] { return Boss()->work->subMode == kOkkavanDefeatDone; }, 400));
}

TEST_F(OkkavanBattle, AFallBelowTheArenaMakesOneDeathCall) {
    PastEntrance();
    for (int32_t i = 0; i < 10; ++i) {
        ASSERT_TRUE(bossharness::PlacePlayer1({0.0f, -250.0f, 0.0f}));
        Step(1);
    }
    EXPECT_EQ(CountTasksWithExec(StageEndCountdownExec), 1);
}

TEST_F(OkkavanBattle, TheShakeLastsTwentySixFramesAndARequestDuringItWaits) {
    PastEntrance();
    OkkavanRequestShake();
    int32_t frames = 0;
    Step(1);
    while (OkkavanCameraShaking() && frames < 100) {
        if (frames == 5) OkkavanRequestShake();
        ++frames;
        Step(1);
    }
    EXPECT_EQ(frames, 26);
    Step(1);
    EXPECT_TRUE(OkkavanCameraShaking()) << "the waiting request starts now";
}

TEST_F(OkkavanBattle, BelowTheArenaTheCameraRunsItsOwnRoutine) {
    PastEntrance();
    ASSERT_TRUE(bossharness::PlacePlayer1({-260.0f, -60.0f, 0.0f}));
    Step(1);
    EXPECT_EQ(OkkavanCameraRoutine(), 11);
    ASSERT_TRUE(bossharness::PlacePlayer1(kOnTile3));
    Step(1);
    EXPECT_EQ(OkkavanCameraRoutine(), Mode());
}

// What the debug text showed at cell 0, frame by frame (read by a task that runs after the boss).
std::vector<std::string> g_captions;

void CaptionReader(Task*) {
    int32_t count = 0;
    const DebugTextEntry* entries = DebugPrintEntries(&count);
    std::string caption;
    for (int32_t i = 0; entries != nullptr && i < count; ++i)
        if (entries[i].x == 0 && entries[i].y == 0 && entries[i].text != nullptr) caption = entries[i].text;
    g_captions.push_back(caption);
}

// The red component the tint gives the second light.
float SecondLightRed(int32_t level) {
    return 0.8f * static_cast<float>(level) / 255.0f;
}

class OkkavanStill : public OkkavanBattle {
  protected:
    // The boss held in the motion viewer at (0, 50, 0): no attack runs.
    void SetUp() override {
        OkkavanBattle::SetUp();
        PastEntrance();
        Boss()->work->mode = kOkkavanModeViewer;
        Boss()->work->subMode = kOkkavanViewerStart;
        Step(2);
    }
};

TEST_F(OkkavanStill, TheMotionViewerCyclesTheThreeMotionsWithTheirCaptions) {
    g_captions.clear();
    Boss()->work->subMode = kOkkavanViewerStart;
    Task* reader = CreateTask(0, 6, CaptionReader);
    ASSERT_NE(reader, nullptr);
    Step(1);
    EXPECT_EQ(Boss()->work->position.y, 50.0f);
    EXPECT_EQ(Boss()->work->position.z, 0.0f);
    for (int32_t frame = 0; frame < 200; ++frame) {
        bossharness::KeepPlayer1Unhurt();
        bossharness::PlacePlayer1(kOnTile3);
        Step(1);
        ASSERT_EQ(Mode(), kOkkavanModeViewer) << "no routine leaves the viewer";
    }
    FreeTask(reader);
    // Runs of the same caption: each motion shows for its last frame's number of steps at speed 1.
    std::vector<std::pair<std::string, int32_t>> runs;
    for (const std::string& c : g_captions) {
        if (runs.empty() || runs.back().first != c)
            runs.emplace_back(c, 1);
        else
            ++runs.back().second;
    }
    const std::vector<std::pair<std::string, int32_t>> want = {
        {"", 2}, {"BACKOPEN", 59}, {"", 1}, {"FRONTOPEN", 29}, {"", 1}, {"HADOU", 29}, {"", 2}};
    ASSERT_GE(runs.size(), want.size() + 1);
    EXPECT_EQ(std::vector(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(want.size())), want);
    EXPECT_EQ(runs[want.size()].first, "BACKOPEN") << "the cycle starts again";
}

TEST_F(OkkavanStill, OneRedTintRunsAtATimeAndTheDefeatGlowWaitsForIt) {
    ASSERT_EQ(Okkavan.lightSlot, 0);
    ASSERT_NE(OkkavanCreateHitFlash(), nullptr);
    Step(1);
    EXPECT_FLOAT_EQ(GetLightSlot(2).colour[0], SecondLightRed(255));
    Step(4);
    EXPECT_FLOAT_EQ(GetLightSlot(2).colour[0], SecondLightRed(223));
    // A second flash and the glow find the slot taken: the first flash goes on as it was.
    ASSERT_NE(OkkavanCreateHitFlash(), nullptr);
    ASSERT_NE(OkkavanCreateImpactFlash(), nullptr);
    ASSERT_NE(OkkavanCreateDefeatGlow(), nullptr);
    int32_t level = 223;
    while (level > 8) {
        Step(1);
        level -= 8;
        ASSERT_FLOAT_EQ(GetLightSlot(2).colour[0], SecondLightRed(level)) << level;
    }
    Step(1);
    EXPECT_EQ(GetLightSlot(2).colour[0], 0.0f) << "the first flash ends";
    Step(1);
    EXPECT_EQ(Okkavan.lightSlot, 0) << "freed with the flash";
    Step(1);
    EXPECT_FLOAT_EQ(GetLightSlot(2).colour[0], SecondLightRed(255)) << "the glow takes the free slot";
    EXPECT_EQ(Okkavan.lightSlot, 1);
}

TEST_F(OkkavanStill, APlayerOnAPlatformDiscTurnsWithIt) {
    Task* disc = Okkavan.discs[0];
    ASSERT_NE(disc, nullptr);
    OkkavanExtra(disc)->flags |= OkkavanDiscAct;
    ASSERT_TRUE(StepUntil([disc] { return disc->work->mode == kOkkavanDiscPlatform; }, 400))
        << int(disc->work->mode);
    Step(2);
    const VECTOR at = disc->work->position;
    ASSERT_TRUE(bossharness::PlacePlayer1({at.x + 20.0f, at.y + 15.0f, at.z}));
    ASSERT_TRUE(StepUntil([this] { return (Extra()->flags & OkkavanRidingDisc) != 0; }, 60))
        << stage_->Last().text;
    const TaskWork* p = PlayerTaskWorks[0];
    const int32_t spin = OkkavanExtra(disc)->spinStep;
    ASSERT_NE(spin, 0);
    for (int32_t frame = 0; frame < 20; ++frame) {
        const int32_t heading = p->angle.y;
        const VECTOR from = disc->work->position;
        const float before = std::atan2(p->position.x - from.x, p->position.z - from.z);
        const float radius = std::hypot(p->position.x - from.x, p->position.z - from.z);
        Step(1);
        ASSERT_NE(Extra()->flags & OkkavanRidingDisc, 0u) << frame;
        EXPECT_EQ((heading - p->angle.y) & 0xFFFF, spin & 0xFFFF) << frame;
        const VECTOR to = disc->work->position;
        EXPECT_NEAR(std::hypot(p->position.x - to.x, p->position.z - to.z), radius, 0.5f) << frame;
        float turned = std::atan2(p->position.x - to.x, p->position.z - to.z) - before;
        turned = std::remainder(turned, 2.0f * static_cast<float>(M_PI));
        EXPECT_NEAR(turned, static_cast<float>(spin) * 2.0f * static_cast<float>(M_PI) / 65536.0f, 0.01f)
            << frame;
    }
}

// Hint 1 (aim at the open back) comes on a retry, 10 frames into the third back beam in a row; hint 3
// (ride a disc) on a retry in phase 4, at the fourth disc of the front charge, until the disc voice played.
TEST_F(OkkavanBattle, TheBackBeamHintComesOnARetryAtTheThirdBeamInARow) {
    PastEntrance();
    const struct {
        int32_t retries, beamsBefore;
        bool hint;
    } cases[] = {{0, 2, false}, {1, 1, false}, {1, 2, true}};
    for (const auto& c : cases) {
        GetGameState().retryCount = c.retries;
        Okkavan.rearBeamCount = c.beamsBefore;
        Boss()->work->mode = kOkkavanModeBackBeam;
        Boss()->work->subMode = kOkkavanBackBeamStart;
        Okkavan.cameraArrived = 1;
        const int32_t sparkles = CountTasksWithExec(FollowSparkleExec);
        ASSERT_TRUE(StepUntil([this] { return Boss()->work->subMode == kOkkavanBackBeamWave; }, 900))
            << stage_->Last().text;
        const auto counter = [this] { return Boss()->work->user0.i; };
        ASSERT_TRUE(
            StepUntil([&] { return counter() >= 11 || Boss()->work->subMode != kOkkavanBackBeamWave; }, 30));
        Step(1);
        EXPECT_EQ(Okkavan.voiceHold, c.hint ? 1 : 0) << c.retries << " " << c.beamsBefore;
        EXPECT_EQ(CountTasksWithExec(FollowSparkleExec) - sparkles, c.hint ? 1 : 0)
            << c.retries << " " << c.beamsBefore;
    }
    int32_t held = 0;
    while (Okkavan.voiceHold != 0 && held < 400) {
        ++held;
        Step(1);
    }
    EXPECT_NEAR(held, 120, 2) << "the hint holds the voices for its duration";
}

TEST_F(OkkavanBattle, TheDiscHintComesOnARetryInPhaseFourAtTheFourthDisc) {
    PastEntrance();
    const struct {
        int32_t retries, phase;
        bool voicePlayed, hint;
    } cases[] = {{0, 4, false, false}, {1, 3, false, false}, {1, 4, true, false}, {1, 4, false, true}};
    for (const auto& c : cases) {
        GetGameState().retryCount = c.retries;
        OkkavanExtraWork* e = Extra();
        e->programPhase = c.phase;
        Okkavan.voicesPlayed = c.voicePlayed ? 1u << OkkavanVoiceRideDisc : 0u;
        Boss()->work->mode = kOkkavanModeFrontCharge;
        Boss()->work->subMode = kOkkavanChargeStart;
        Okkavan.cameraArrived = 1;
        const int32_t sparkles = CountTasksWithExec(FollowSparkleExec);
        ASSERT_TRUE(StepUntil([this] { return Boss()->work->subMode == kOkkavanChargeThrow; }, 900))
            << stage_->Last().text;
        e->phase = 3; // the fourth disc turn
        Step(2);
        EXPECT_EQ(CountTasksWithExec(FollowSparkleExec) - sparkles, c.hint ? 1 : 0)
            << c.retries << " " << c.phase << " " << c.voicePlayed;
        EXPECT_EQ(Okkavan.voiceHold, c.hint ? 1 : 0) << c.retries << " " << c.phase << " " << c.voicePlayed;
    }
}

// The cutscene machine away from the battle, on the test level.
class OkkavanCutscene : public ::testing::Test {
  protected:
    void SetUp() override {
        stageharness::StageSetup setup;
        setup.level = 0;
        setup.character = kTorvo;
        stage_ = std::make_unique<stageharness::Stage>(setup);
        ASSERT_TRUE(stage_->Ready());
        ASSERT_TRUE(StepUntil([this] { return stage_->Last().state == kPlayState; }, 600))
            << stage_->Last().text;
        stage_->Step(5);
        OkkavanEventBossCreate(0.0f, 200.0f, 0.0f, 0x4000);
        stage_->Step(2);
        ASSERT_EQ(CountTasksWithExec(OkkavanDiscExec), kOkkavanDiscs);
        ASSERT_EQ(CountTasksWithExec(OkkavanTailExec), kOkkavanTailSegments);
    }
    bool StepUntil(const std::function<bool()>& done, int32_t limit) {
        return bossharness::StepUntil(*stage_, done, limit);
    }
    // Removes the machine: the tasks marked for deletion by the call, then none of its parts left.
    int32_t Remove() {
        const int32_t before = CountTasksWithExec(FreeTask);
        OkkavanEventRemove();
        const int32_t marked = CountTasksWithExec(FreeTask) - before;
        stage_->Step(2);
        EXPECT_EQ(CountTasksWithExec(OkkavanDiscExec), 0);
        EXPECT_EQ(CountTasksWithExec(OkkavanTailExec), 0);
        EXPECT_EQ(CountTasksWithExec(FreeTask), 0);
        return marked;
    }
    std::unique_ptr<stageharness::Stage> stage_;
};

TEST_F(OkkavanCutscene, RemovalWithoutACockpitDeletesTheMachineDiscsAndTail) {
    EXPECT_EQ(Okkavan.eventCockpit, nullptr);
    EXPECT_EQ(Remove(), 1 + kOkkavanDiscs + kOkkavanTailSegments);
    EXPECT_EQ(Okkavan.boss, nullptr);
}

TEST_F(OkkavanCutscene, TheFrontOpensThePilotGesturesAndGoesBackInBeforeItCloses) {
    OkkavanEventRequestOpen();
    ASSERT_TRUE(StepUntil(
        [] {
            return Okkavan.eventCockpit != nullptr && Okkavan.eventCockpit->work->mode == kOkkavanPilotStill;
        },
        300));
    OkkavanEventSignal1();
    stage_->Step(2);
    EXPECT_EQ(Okkavan.eventCockpit->work->mode, kOkkavanPilotGesture) << "the gesture loop";
    OkkavanEventSignal2();
    stage_->Step(2);
    EXPECT_EQ(Okkavan.eventCockpit->work->mode, kOkkavanPilotStill);
    OkkavanEventRequestClose();
    ASSERT_TRUE(StepUntil([] { return Okkavan.eventCockpit == nullptr; }, 300));
    EXPECT_EQ(Okkavan.signals, 0u) << "every signal was taken";
    EXPECT_EQ(Remove(), 1 + kOkkavanDiscs + kOkkavanTailSegments);
}

TEST_F(OkkavanCutscene, RemovalWithTheCockpitOutDeletesItToo) {
    OkkavanEventRequestOpen();
    ASSERT_TRUE(StepUntil([] { return Okkavan.eventCockpit != nullptr; }, 10));
    EXPECT_EQ(Remove(), 2 + kOkkavanDiscs + kOkkavanTailSegments);
    EXPECT_EQ(Okkavan.eventCockpit, nullptr);
}

TEST_F(OkkavanCutscene, TheFlyInFollowsItsPathAndEndsIdle) {
    const VECTOR start{0.0f, 200.0f, 0.0f};
    OkkavanEventRequestFlyIn();
    stage_->Step(2);
    ASSERT_EQ(Okkavan.boss->work->mode, kOkkavanEventFlyIn);
    ASSERT_TRUE(StepUntil([] { return Okkavan.boss->work->mode == kOkkavanEventIdle; }, 400));
    const VECTOR& at = Okkavan.boss->work->position;
    // t passes 1 by the float steps' rounding, a little beyond the last point.
    EXPECT_NEAR(at.x, start.x - 100.0f, 5.0f);
    EXPECT_NEAR(at.y, start.y + 500.0f, 5.0f);
    EXPECT_NEAR(at.z, start.z, 5.0f);
}

} // namespace

namespace {

constexpr int32_t kOkkavanColumn = 28; // entries per column of the select

// From the select's first entry: one column to the right, then down to the entry; decide.
std::string PadsToEntry() {
    std::string pads = "80 0\n";
    for (int32_t i = 0; i < kOkkavanEntry / kOkkavanColumn; ++i)
        pads += "1 80\n10 0\n";
    for (int32_t i = 0; i < kOkkavanEntry % kOkkavanColumn; ++i)
        pads += "1 20\n10 0\n";
    return pads + "1 8\n";
}

// From the debug select with no input (player 1 kept unhurt): the trace shows the entrance with the full
// gauge, then the first phase's dive and back beam, the battle word (the program's phase) staying 0.
TEST(OkkavanPlay, FromTheSelectTheEntranceLeadsToTheFirstPhasesDiveAndBackBeam) {
    stageharness::Stage stage(
        {.level = 0, .character = kTorvo, .mode = kTopModeStageSelect, .pads = PadsToEntry()});
    ASSERT_TRUE(stage.Ready());
    DebugStageSelectInit(); // what the start mode of the debug select does
    std::vector<int32_t> modes;
    for (int32_t frame = 0; frame < 4000 && (modes.empty() || modes.back() != kOkkavanModeBackBeam);
         ++frame) {
        bossharness::KeepPlayer1Unhurt();
        stage.Step(1);
        const stageharness::TraceFrame& t = stage.Last();
        if (!t.boss) continue;
        ASSERT_EQ(t.level, kOkkavanLevel) << t.text;
        ASSERT_EQ(t.bossWord, 0) << t.text;
        ASSERT_EQ(t.bossGauge, 7.0f) << t.text;
        if (modes.empty() || modes.back() != t.bossMode) modes.push_back(t.bossMode);
    }
    EXPECT_EQ(modes, (std::vector<int32_t>{kOkkavanModeEntrance, kOkkavanModeDive, kOkkavanModeBackBeam}))
        << stage.Last().text;
}

// The battle from the debug select as the player would see it: the entrance, then the first phase's dive
// and back beam; with the stick held once the fight starts, player 1 walks off the strip's side and the
// fall below the arena costs exactly one life.
TEST(OkkavanPlay, FromTheSelectAWalkOffTheStripAfterTheEntranceCostsOneLife) {
    stageharness::Stage stage({.level = 0,
                               .character = kTorvo,
                               .mode = kTopModeStageSelect,
                               .pads = PadsToEntry() + "720 0\n600 0 0 -127\n"});
    ASSERT_TRUE(stage.Ready());
    DebugStageSelectInit();                   // what the start mode of the debug select does
    EventSeenFlags[kOkkavanOpeningEvent] = 1; // the battle without the arena's opening scene
    bool entrance = false, dive = false, fell = false;
    int32_t lives = -1;
    for (int32_t frame = 0; frame < 3000 && !fell; ++frame) {
        stage.Step(1);
        const stageharness::TraceFrame& t = stage.Last();
        if (!t.boss) continue;
        ASSERT_EQ(t.level, kOkkavanLevel) << t.text;
        ASSERT_EQ(t.bossWord, 0) << "phase 0: " << t.text;
        if (lives < 0) lives = t.lives;
        entrance = entrance || t.bossMode == kOkkavanModeEntrance;
        if (t.bossMode == kOkkavanModeDive) {
            ASSERT_TRUE(entrance) << t.text;
            dive = true;
        }
        fell = t.player && t.pos[1] < kOkkavanFallY;
    }
    EXPECT_TRUE(entrance && dive) << stage.Last().text;
    ASSERT_TRUE(fell) << stage.Last().text;
    int32_t least = lives;
    for (int32_t frame = 0; frame < 400; ++frame) {
        stage.Step(1);
        least = std::min(least, stage.Last().lives);
    }
    EXPECT_EQ(least, lives - 1) << stage.Last().text;
}

// The committed pad script, played from the level's start: Torvo lives through both dives of the first
// phase, and in the back beam that follows he strikes the rear cockpit once it is out: the gauge drops to
// 6, the machine retreats and the program goes on to phase 1, with no life lost on the way. The script is
// timed from the process's first stage, so it runs in a fresh child.
TEST(OkkavanScript, AScriptedDashAtTheRearCockpitInTheBackBeamCostsAPointAndStartsPhaseOne) {
    std::ifstream in(std::string(TestFixturesDir()) + "/okkavan_rear_cockpit.pads");
    const std::string pads{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(pads.empty());
    ASSERT_TRUE(stageharness::RunInChildProcess([&pads] {
        stageharness::Stage stage({.level = kOkkavanLevel, .character = kTorvo, .pads = pads});
        if (!stage.Ready()) return false;
        EventSeenFlags[kOkkavanOpeningEvent] =
            1; // the recorded input is timed to the battle without the opening
        bool dive = false, struck = false, phaseOne = false, lostLife = false, struckElsewhere = false;
        int32_t lives = -1;
        for (int32_t frame = 0; frame < 2000 && !phaseOne; ++frame) {
            stage.Step(1);
            const stageharness::TraceFrame& t = stage.Last();
            if (!t.boss || !t.player) continue;
            if (lives < 0) lives = t.lives;
            lostLife = lostLife || t.lives != lives;
            dive = dive || t.bossMode == kOkkavanModeDive;
            if (!struck && t.bossGauge == 6.0f) {
                struck = true;
                struckElsewhere = t.bossMode != kOkkavanModeBackBeam || t.bossWord != 0;
            }
            phaseOne = struck && t.bossWord == 1;
            if (!struck) {
                EXPECT_EQ(t.bossGauge, 7.0f) << t.text;
            }
        }
        EXPECT_TRUE(dive) << stage.Last().text;
        EXPECT_TRUE(struck) << "the rear cockpit struck: " << stage.Last().text;
        EXPECT_FALSE(struckElsewhere) << "in phase 0's back beam";
        EXPECT_TRUE(phaseOne) << stage.Last().text;
        EXPECT_EQ(stage.Last().bossGauge, 6.0f) << stage.Last().text;
        EXPECT_FALSE(lostLife) << stage.Last().text;
        EXPECT_GT(stage.Last().pos[1], kOkkavanFallY) << "back on the strip";
        return dive && struck && !struckElsewhere && phaseOne && !lostLife;
    }));
}

} // namespace
