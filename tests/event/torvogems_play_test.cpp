// Torvo's story cutscenes with Kipo and the gems played headless through the game's own start
// (StartStoryEvent): Kipo's meeting at the wreck in the city's area 4, Grauvik's arrival, the purple gem fed
// to the water creature and the blue and green gems taken in the jungle field, the capture of the white gem
// in the city's area 1, Torvo's fall into the city after the crash and Lirra's bird, frame by frame to their
// hand-back, with where they leave Torvo and that the cast and props are gone; and a skip.
#include "event/event.h"
#include "event/eventhovercraft.h"
#include "event/eventhovercraftb.h"
#include "event/eventnyru.h"
#include "event/eventprops.h"
#include "gamestate.h"
#include "objects/storysequence.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kTorvogemsSettle = 250;
constexpr int kTorvogemsLimit = 3000;

TEST(TorvoGemsPlay, KiposMeetingRunsToItsEndAndLeavesTorvoAtTheWreck) {
    Stage stage(StageSetup{.level = 26, .act = 4, .character = 0, .entrance = 1});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvogemsSettle);
    const int before = stage.Last().tasks;
    StartStoryEvent(0x006);
    int frames = 0;
    bool kipo = false;
    VECTOR handBack{};
    int32_t handBackAngle = 0;
    bool handedBack = false;
    while (frames < kTorvogemsLimit && (frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        kipo = kipo || EV_GetCharacter(3) != nullptr;
    }
    if (PlayerTaskWorks[0] != nullptr) {
        handedBack = true;
        handBack = PlayerTaskWorks[0]->position;
        handBackAngle = PlayerTaskWorks[0]->angle.y;
    }
    ASSERT_LT(frames, kTorvogemsLimit) << "the event never ended";
    EXPECT_GT(frames, 1040) << "the beats' waits";
    EXPECT_TRUE(kipo) << "Kipo stood in slot 3";
    stage.Step(60);
    EXPECT_EQ(EV_GetCharacter(3), nullptr);
    EXPECT_LE(stage.Last().tasks, before) << "Kipo, the gem and the fade are gone";
    EXPECT_EQ(EV_CheckSeen(0x006), 1);
    ASSERT_TRUE(handedBack);
    EXPECT_NEAR(handBack.x, -450.67f, 0.5f);
    EXPECT_NEAR(handBack.z, 1901.05f, 0.5f);
    EXPECT_EQ(static_cast<uint16_t>(handBackAngle), static_cast<uint16_t>(0x4000 - 0x9800));
}

TEST(TorvoGemsPlay, TheBeamTakesTheWhiteGemAndEverythingIsGoneAfterwards) {
    Stage stage(StageSetup{.level = 26, .act = 1, .character = 0, .entrance = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvogemsSettle);
    const int before = stage.Last().tasks;
    StartStoryEvent(0x009);
    int frames = 0;
    bool craft = false, kipo = false;
    while (frames < kTorvogemsLimit && (frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        craft = craft || EV_GetHovercraft() != nullptr;
        kipo = kipo || EV_GetCharacter(2) != nullptr;
    }
    ASSERT_LT(frames, kTorvogemsLimit) << "the event never ended";
    EXPECT_GT(frames, 510) << "the beats' waits";
    EXPECT_TRUE(craft && kipo);
    stage.Step(60);
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    EXPECT_EQ(EV_GetCharacter(2), nullptr);
    EXPECT_LE(stage.Last().tasks, before) << "the beam, the gem and the fade are gone";
    EXPECT_EQ(EV_CheckSeen(0x009), 1);
}

TEST(TorvoGemsPlay, GrauvikArrivesAndHisMachineSwoopsThenTorvoResumesByTheStation) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvogemsSettle);
    const int before = stage.Last().tasks;
    // The field's start of this event fades out first and counts down in story mode; what it then calls:
    EV_Load(0x007);
    EV_Start();
    int frames = 0;
    bool craft = false, machine = false;
    while (frames < kTorvogemsLimit && (frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        craft = craft || EV_GetHovercraft() != nullptr;
        machine = machine || EV_GetHovercraftB() != nullptr;
    }
    ASSERT_LT(frames, kTorvogemsLimit) << "the event never ended";
    EXPECT_GT(frames, 1600) << "the beats' waits";
    EXPECT_TRUE(craft && machine);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    const VECTOR at = PlayerTaskWorks[0]->position;
    const int32_t angle = PlayerTaskWorks[0]->angle.y;
    stage.Step(60);
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    EXPECT_EQ(EV_GetHovercraftB(), nullptr);
    EXPECT_EQ(EV_GetCharacter(2), nullptr);
    EXPECT_LE(stage.Last().tasks, before) << "the marker, Kipo and both craft are gone";
    EXPECT_EQ(EV_CheckSeen(0x007), 1);
    EXPECT_NEAR(at.x, 952.7f, 0.5f);
    EXPECT_NEAR(at.z, 726.7f, 0.5f);
    EXPECT_EQ(static_cast<uint16_t>(angle), static_cast<uint16_t>(0x4000 - 0x3E00));
}

TEST(TorvoGemsPlay, TheHandsTakeThePurpleGemForTheCreatureAndTorvoResumesByTheStation) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvogemsSettle);
    const int before = stage.Last().tasks;
    StartStoryEvent(0x008);
    int frames = 0;
    bool craft = false, kipo = false;
    while (frames < kTorvogemsLimit && (frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        craft = craft || EV_GetHovercraft() != nullptr;
        kipo = kipo || EV_GetCharacter(2) != nullptr;
    }
    ASSERT_LT(frames, kTorvogemsLimit) << "the event never ended";
    EXPECT_GT(frames, 1760) << "the beats' waits";
    EXPECT_TRUE(craft && kipo);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    const VECTOR at = PlayerTaskWorks[0]->position;
    const int32_t angle = PlayerTaskWorks[0]->angle.y;
    stage.Step(60);
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    EXPECT_EQ(EV_GetCharacter(2), nullptr);
    EXPECT_EQ(EV_GetLightRays(), nullptr);
    EXPECT_LE(stage.Last().tasks, before) << "the hands, bands, smoke, gem, creature and fades are gone";
    EXPECT_EQ(EV_CheckSeen(0x008), 1);
    EXPECT_NEAR(at.x, 913.0f, 0.5f);
    EXPECT_NEAR(at.z, 951.2f, 0.5f);
    EXPECT_EQ(static_cast<uint16_t>(angle), static_cast<uint16_t>(0x4000 - 0x4C00));
}

TEST(TorvoGemsPlay, ASkipMidwayFreesEveryProp) {
    // Start pressed about 700 frames into the event, with the vehicle, Kipo and the gem out.
    const std::string pads = std::to_string(kTorvogemsSettle + 700) + " 0\n2 8\n";
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvogemsSettle);
    const int before = stage.Last().tasks;
    StartStoryEvent(0x008);
    int frames = 0;
    bool craft = false;
    while (frames < kTorvogemsLimit && (frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        craft = craft || EV_GetHovercraft() != nullptr;
    }
    ASSERT_LT(frames, 800) << "the skip ended the event";
    EXPECT_TRUE(craft);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.z, 951.2f, 0.5f);
    stage.Step(60);
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    EXPECT_EQ(EV_GetCharacter(2), nullptr);
    EXPECT_EQ(EV_NyruFormView(0).task, nullptr);
    EXPECT_LE(stage.Last().tasks, before + 1) << "the gem and the hands are gone";
}

TEST(TorvoGemsPlay, TheBeamTakesTheBlueAndGreenGemsAndTheCreatureChanges) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvogemsSettle);
    const int before = stage.Last().tasks;
    StartStoryEvent(0x00B);
    int frames = 0;
    bool cast = false, changed = false;
    while (frames < kTorvogemsLimit && (frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        cast = cast || (EV_GetCharacter(2) != nullptr && EV_GetCharacter(3) != nullptr && EV_GetHovercraft());
        changed = changed || EV_NyruFormView(1).task != nullptr;
    }
    ASSERT_LT(frames, kTorvogemsLimit) << "the event never ended";
    EXPECT_GT(frames, 2140) << "the beats' waits";
    EXPECT_TRUE(cast) << "Brudo, Kipo and the vehicle";
    EXPECT_TRUE(changed) << "the creature's changed form";
    stage.Step(60);
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    EXPECT_EQ(EV_GetCharacter(2), nullptr);
    EXPECT_EQ(EV_GetCharacter(3), nullptr);
    EXPECT_EQ(EV_NyruFormView(1).task, nullptr);
    EXPECT_EQ(EV_NyruFormView(2).task, nullptr);
    EXPECT_LE(stage.Last().tasks, before) << "the gems, the beam, the smoke and the fades are gone";
    EXPECT_EQ(EV_CheckSeen(0x00B), 1);
}

TEST(TorvoGemsPlay, TorvoFallsIntoTheCityAndRunsOffWhereHisSearchGoesOn) {
    Stage stage(StageSetup{.level = 26, .act = 4, .character = 0, .entrance = 1});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvogemsSettle);
    const int before = stage.Last().tasks;
    StartStoryEvent(0x011);
    int frames = 0;
    while (frames < kTorvogemsLimit && (frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
    }
    ASSERT_LT(frames, kTorvogemsLimit) << "the event never ended";
    EXPECT_GE(frames, 960) << "the beats' waits";
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.x, -438.19f, 0.5f);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.z, 1990.77f, 0.5f);
    EXPECT_EQ(static_cast<uint16_t>(PlayerTaskWorks[0]->angle.y), static_cast<uint16_t>(0x4000 - 0x65DD));
    stage.Step(60);
    EXPECT_LE(stage.Last().tasks, before) << "the bystander and the black screen are gone";
    EXPECT_EQ(EV_CheckSeen(0x011), 1);
}

TEST(TorvoGemsPlay, LirraBringsTheBirdAndNothingOfHerSceneStaysBehind) {
    Stage stage(StageSetup{.level = 26, .act = 1, .character = 0, .entrance = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvogemsSettle);
    const int before = stage.Last().tasks;
    StartStoryEvent(0x012);
    int frames = 0;
    bool lirra = false;
    while (frames < kTorvogemsLimit && (frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        lirra = lirra || EV_GetCharacter(2) != nullptr;
    }
    ASSERT_LT(frames, kTorvogemsLimit) << "the event never ended";
    EXPECT_GT(frames, 530) << "the beats' waits";
    EXPECT_TRUE(lirra);
    stage.Step(60);
    EXPECT_EQ(EV_GetCharacter(2), nullptr);
    EXPECT_LE(stage.Last().tasks, before) << "Lirra and the bird are gone";
    EXPECT_EQ(EV_CheckSeen(0x012), 1);
}

} // namespace
