// Kipo's scenes of the gems taken, played headless through the story's own starts: Grauvik's demand when
// Kipo climbs to the jungle's ledge, the snatch once the battle machine is beaten, and the white gem in
// the city's area 1; each frame by frame to its hand-back, with what it leaves behind; and a skip of the
// snatch while the bands and hands are on screen.
#include "event/event.h"
#include "event/eventhovercraft.h"
#include "event/eventhovercraftb.h"
#include "event/eventnyru.h"
#include "event/eventprops.h"
#include "event/scripts/ev0033.h"
#include "event/scripts/ev0034.h"
#include "event/scripts/ev0035.h"
#include "event/scripts/ev0039.h"
#include "gamestate.h"
#include "leveltables.h"
#include "modedispatch.h"
#include "music.h"
#include "objects/storysequence.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kStorykipoGemsPlaySettle = 250;
constexpr int kStorykipoGemsPlayLimit = 3000;
constexpr int32_t kStorykipoGemsPlayKipo = 2;
constexpr int32_t kStorykipoGemsPlayTorvoSlot = 2;

struct KipoGemsPlayed {
    int frames = 0, before = 0, after = 0;
};

// The story state the scenes leave is put back for the suites that run after these.
struct KipoGemsPlay : ::testing::Test {
    void TearDown() override {
        ClearStoryMode();
        ResetStoryProgress();
        EV_ResetSeen();
        SetCurrentCharacter(0);
    }
};

template <class KipoGemsWatch> KipoGemsPlayed KipoGemsPlayToEnd(Stage& stage, KipoGemsWatch watch) {
    KipoGemsPlayed p;
    p.before = stage.Last().tasks;
    while (p.frames < kStorykipoGemsPlayLimit && (p.frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++p.frames;
        watch();
    }
    stage.Step(3);
    p.after = stage.Last().tasks;
    return p;
}

void KiposStoryAt(int16_t step, int16_t scene) {
    SetStoryMode();
    StartStory(kStorykipoGemsPlayKipo);
    StoryRecord& r = *GetStoryProgress().current;
    r.step = step;
    r.scene = scene;
    r.pendingDestination = -1;
    PrepareStoryScene();
}

void StepUntilEvent(Stage& stage, int limit) {
    for (int i = 0; i < limit && EV_IsActive() == 0; ++i)
        stage.Step(1);
}

TEST_F(KipoGemsPlay, ClimbingToTheLedgeStartsGrauviksDemandAndTheStoryGoesOnToTheBattle) {
    Stage stage(
        StageSetup{.level = 33, .act = 0, .character = kStorykipoGemsPlayKipo, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    stage.Step(1);
    KiposStoryAt(1, 1);
    stage.Step(kStorykipoGemsPlaySettle);
    ASSERT_EQ(EV_IsActive(), 0) << "below the ledge nothing starts";
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    PlayerTaskWorks[0]->position = {952.7f, 123.5f, 726.7f};
    StepUntilEvent(stage, 120);
    ASSERT_EQ(EV_CurrentEvent(), 0x033);
    bool machine = false, marker = false, markerDrawn = false;
    const KipoGemsPlayed p = KipoGemsPlayToEnd(stage, [&] {
        machine = machine || EV_GetHovercraftB() != nullptr;
        if (Task* m = ev0033_GetMarker()) {
            marker = true;
            markerDrawn =
                markerDrawn || (m->work->extension != nullptr && m->work->extension->actionQueue != nullptr);
        }
    });
    ASSERT_LT(p.frames, kStorykipoGemsPlayLimit);
    EXPECT_GT(p.frames, 1724);
    EXPECT_TRUE(machine) << "the battle machine rose";
    EXPECT_TRUE(marker);
    EXPECT_FALSE(markerDrawn) << "the marker is given no action and so is never seen";
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    EXPECT_EQ(EV_GetHovercraftB(), nullptr);
    EXPECT_EQ(EV_GetCharacter(kStorykipoGemsPlayTorvoSlot), nullptr);
    EXPECT_EQ(ev0033_GetMarker(), nullptr);
    for (int i = 0; i < 120 && GetGameState().nextLevel != 20; ++i)
        stage.Step(1);
    EXPECT_EQ(GetGameState().nextLevel, 20) << "the battle with the battle machine follows";
}

// The snatch as the story starts it once the battle is won; a pad script may skip it.
struct SnatchRun {
    KipoGemsPlayed played;
    bool bands = false, hands = false, creature = false, changed = false;
};

SnatchRun PlaySnatch(const std::string& pads) {
    SnatchRun run;
    Stage stage(StageSetup{
        .level = 33, .act = 0, .character = kStorykipoGemsPlayKipo, .mode = kTopModeField, .pads = pads});
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return run;
    stage.Step(1);
    KiposStoryAt(1, 3);
    GetStoryProgress().clearCounts[kStorykipoGemsPlayKipo][20] = 1;
    stage.Step(kStorykipoGemsPlaySettle);
    StepUntilEvent(stage, 120);
    EXPECT_EQ(EV_CurrentEvent(), 0x034);
    run.played = KipoGemsPlayToEnd(stage, [&] {
        run.bands = run.bands || ev0034_GetBand(0) != nullptr;
        run.hands = run.hands || ev0034_GetHand(2) != nullptr;
        run.creature = run.creature || EV_GetNyru() != nullptr;
        run.changed = run.changed || EV_NyruFormView(NyruFormD).task != nullptr;
    });
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(ev0034_GetHand(n), nullptr) << n;
    EXPECT_EQ(ev0034_GetBand(0), nullptr);
    EXPECT_EQ(ev0034_GetBand(1), nullptr);
    EXPECT_EQ(EV_GetNyru(), nullptr);
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    EXPECT_EQ(EV_GetLightRays(), nullptr);
    EXPECT_EQ(EV_GetCharacter(kStorykipoGemsPlayTorvoSlot), nullptr);
    EXPECT_EQ(GetVoiceStatus() == 0 || GetVoiceStatus() == 5, true) << "no voice goes on after the hand-back";
    return run;
}

TEST_F(KipoGemsPlay, TheSnatchPlaysFromTheWonBattleThroughTheCreaturesChangeToTheResolve) {
    const SnatchRun run = PlaySnatch("");
    ASSERT_LT(run.played.frames, kStorykipoGemsPlayLimit);
    EXPECT_GT(run.played.frames, 1905);
    EXPECT_TRUE(run.bands);
    EXPECT_TRUE(run.hands);
    EXPECT_TRUE(run.creature);
    EXPECT_TRUE(run.changed) << "the creature took its next form";
}

TEST_F(KipoGemsPlay, ASkipDuringTheSnatchLeavesNoBandHandOrCreature) {
    // Start while the bands are out (from 318 frames in, after the voiced lines before them).
    const SnatchRun run = PlaySnatch(std::to_string(kStorykipoGemsPlaySettle + 390) + " 0\n2 8\n");
    ASSERT_LT(run.played.frames, 700) << "the skip ended the event";
}

TEST_F(KipoGemsPlay, TheWhiteGemSceneFollowsTheCitysEarlierSceneAndFreesBeamAndVehicle) {
    Stage stage(
        StageSetup{.level = 26, .act = 1, .character = kStorykipoGemsPlayKipo, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    stage.Step(1);
    KiposStoryAt(2, 3);
    stage.Step(kStorykipoGemsPlaySettle);
    StepUntilEvent(stage, 120);
    ASSERT_EQ(EV_CurrentEvent(), 0x035);
    bool beam = false, craft = false;
    const KipoGemsPlayed p = KipoGemsPlayToEnd(stage, [&] {
        beam = beam || ev0035_GetBeam() != nullptr;
        craft = craft || EV_GetHovercraft() != nullptr;
    });
    ASSERT_LT(p.frames, kStorykipoGemsPlayLimit);
    EXPECT_GT(p.frames, 554);
    EXPECT_TRUE(beam);
    EXPECT_TRUE(craft);
    EXPECT_EQ(ev0035_GetBeam(), nullptr);
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    EXPECT_EQ(EV_GetCharacter(kStorykipoGemsPlayTorvoSlot), nullptr);
    EXPECT_LE(p.after, p.before + 1);
}

// Brudo's challenge as the story starts it below the ledge once level 8 is cleared; the frames it ran.
int PlayBrudosChallenge(const std::string& pads) {
    Stage stage(StageSetup{
        .level = 33, .act = 0, .character = kStorykipoGemsPlayKipo, .mode = kTopModeField, .pads = pads});
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return 0;
    stage.Step(1);
    KiposStoryAt(4, 2);
    GetStoryProgress().clearCounts[kStorykipoGemsPlayKipo][8] = 1;
    stage.Step(kStorykipoGemsPlaySettle - 60);
    EXPECT_NE(PlayerTaskWorks[0], nullptr);
    if (PlayerTaskWorks[0] == nullptr) return 0;
    PlayerTaskWorks[0]->position = {34.94f, 60.89f, 427.09f};
    StepUntilEvent(stage, 120);
    EXPECT_EQ(EV_CurrentEvent(), 0x038);
    // The story's next scene asks whether to set off; that dialog is not this check's business.
    ClearStoryMode();
    bool brudo = false;
    const KipoGemsPlayed p =
        KipoGemsPlayToEnd(stage, [&] { brudo = brudo || EV_GetCharacter(2) != nullptr; });
    EXPECT_TRUE(brudo);
    EXPECT_EQ(EV_GetCharacter(2), nullptr);
    EXPECT_EQ(EV_GetCharacter(3), nullptr);
    EXPECT_NE(PlayerTaskWorks[0], nullptr);
    if (PlayerTaskWorks[0] == nullptr) return p.frames;
    EXPECT_NEAR(PlayerTaskWorks[0]->position.x, 28.0f, 0.5f);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.z, 220.0f, 0.5f);
    EXPECT_EQ(PlayerTaskWorks[0]->angle.y & 0xFFFF, (0x4000 - 25600) & 0xFFFF);
    return p.frames;
}

TEST_F(KipoGemsPlay, BrudosChallengeStartsBelowTheLedgeAndPlayedOrSkippedLeavesKipoWherePlayResumes) {
    const int played = PlayBrudosChallenge("");
    EXPECT_GT(played, 684) << "the fixed waits";
    EXPECT_LT(played, kStorykipoGemsPlayLimit);
    const int skipped = PlayBrudosChallenge(std::to_string(kStorykipoGemsPlaySettle + 200) + " 0\n2 8\n");
    EXPECT_LT(skipped, 600) << "the skip ended the event";
}

TEST_F(KipoGemsPlay, TheFortressLeavesOnceTheCreaturesBattleIsWonAndKipoResumesWhereHeStood) {
    Stage stage(
        StageSetup{.level = 33, .act = 0, .character = kStorykipoGemsPlayKipo, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    stage.Step(1);
    KiposStoryAt(4, 8);
    GetStoryProgress().clearCounts[kStorykipoGemsPlayKipo][17] = 1;
    stage.Step(kStorykipoGemsPlaySettle);
    StepUntilEvent(stage, 120);
    ASSERT_EQ(EV_CurrentEvent(), 0x03A);
    bool fortress = false;
    const KipoGemsPlayed p =
        KipoGemsPlayToEnd(stage, [&] { fortress = fortress || EV_GetModelSlot(0) != nullptr; });
    ASSERT_LT(p.frames, kStorykipoGemsPlayLimit);
    EXPECT_GT(p.frames, 1235);
    EXPECT_TRUE(fortress) << "the fortress was in the sky";
    EXPECT_EQ(EV_GetModelSlot(0), nullptr);
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    EXPECT_EQ(EV_GetCharacter(2), nullptr);
    EXPECT_EQ(EV_GetCharacter(3), nullptr);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.x, 37.3f, 0.5f);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.z, 213.32f, 0.5f);
}

TEST_F(KipoGemsPlay, TheGemsFedToTheCreatureAfterBrudosChallengeLeaveNoGemCreatureOrBeam) {
    Stage stage(
        StageSetup{.level = 33, .act = 0, .character = kStorykipoGemsPlayKipo, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    stage.Step(1);
    KiposStoryAt(4, 5);
    stage.Step(kStorykipoGemsPlaySettle);
    StepUntilEvent(stage, 120);
    ASSERT_EQ(EV_CurrentEvent(), 0x039);
    bool gems = false, third = false, second = false;
    const KipoGemsPlayed p = KipoGemsPlayToEnd(stage, [&] {
        gems = gems || (ev0039_GetGem(0) != nullptr && ev0039_GetGem(1) != nullptr);
        third = third || EV_NyruFormView(NyruFormC).task != nullptr;
        second = second || EV_NyruFormView(NyruFormB).task != nullptr;
    });
    ASSERT_LT(p.frames, kStorykipoGemsPlayLimit);
    EXPECT_GT(p.frames, 2188);
    EXPECT_TRUE(gems);
    EXPECT_TRUE(third) << "the creature came in its third form";
    EXPECT_TRUE(second) << "and changed to its second";
    EXPECT_EQ(ev0039_GetGem(0), nullptr);
    EXPECT_EQ(ev0039_GetGem(1), nullptr);
    EXPECT_EQ(EV_NyruFormView(NyruFormB).task, nullptr);
    EXPECT_EQ(EV_NyruFormView(NyruFormC).task, nullptr);
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    EXPECT_EQ(EV_GetCharacter(2), nullptr);
    EXPECT_EQ(EV_GetCharacter(3), nullptr);
}

} // namespace
