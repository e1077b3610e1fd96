// Torvo's scene before his first battle with the water creature, played headless where the story plays it
// (entering level 15 act 0), through and skipped at several beats: the picture is held from the scene's
// first frame until the cast stands, and the battle begins with Torvo in place (his whole pose, as the
// scene's end leaves it), the tracked object released and none of the police, bullets, flashes or the
// creature's actor left.
#include "characters/kipo.h"
#include "endprobe.h"
#include "event/event.h"
#include "event/eventclouds.h"
#include "event/eventhovercraft.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/scripts/ev0026.h"
#include "event/scripts/ev002B.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "mainloop.h"
#include "objects/storysequence.h"
#include "orv/DataModule.h"
#include "pad.h"
#include "player/playertables.h"
#include "sebank.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kCityBattle = 15;
constexpr int32_t kStoryPlay = 4;
constexpr int32_t kLimit = 3000;
constexpr int32_t kEvent = 0x02B;
constexpr int32_t kEventBankSlot = 6;

struct PoliceRun {
    int32_t frames = 0;       // while the scene plays
    int32_t heldFor = 0;      // of them with the picture held
    bool heldFirst = false;   // the picture held on the scene's first frame
    int32_t shownAt = -1;     // the first frame with the picture shown
    int32_t heldAgainAt = -1; // the first frame held again after that (the engine's end holds a few)
    bool loaded = false;
    int32_t castAtShow = 0; // officers and bullets when the picture first showed
    VECTOR end = {};        // Torvo on the scene's last frame
    int32_t endAngleY = 0;
    bool endPose = false; // a pass at the hand-back place shows the whole pose the end gives
    bool bank = false;    // the scene's event bank stood in the event slot
};

PoliceRun PlayPolice(int32_t tapAt) {
    PoliceRun r;
    std::string pads;
    if (tapAt > 0) {
        pads = std::to_string(tapAt) + " 0\n";
        for (int i = 0; i < 40; ++i)
            pads += "1 8\n1 0\n";
    }
    Stage stage(StageSetup{.level = kCityBattle, .act = 0, .character = 0, .mode = kStoryPlay, .pads = pads});
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return r;
    EV_ResetSeen();
    testing::internal::CaptureStderr();
    bool started = false, shown = false;
    int32_t frame = 0, startedAt = 0; // the harness frame, and the scene's first
    for (int32_t n = 0; n < kLimit && (!started || EV_IsActive() != 0); ++n) {
        frame = n + 1;
        endprobe::g_frame = frame;
        stage.Step(1);
        if (EV_IsActive() == 0 || EV_CurrentEvent() != kEvent) continue;
        if (!started) {
            endprobe::Start(); // the stage's task pool stands by now
            startedAt = frame;
        }
        started = true;
        ++r.frames;
        const int32_t hold = GetFrameEndState().presentHold;
        if (hold == 1) r.heldFor += 1;
        if (r.frames == 1) r.heldFirst = hold == 1;
        const SoundBank* bank = BankInSlot(kEventBankSlot);
        r.bank = r.bank || (bank != nullptr && bank->path.find("E_0001") != std::string::npos);
        if (hold == 1 && shown && r.heldAgainAt < 0) r.heldAgainAt = r.frames;
        if (const TaskWork* torvo = PlayerTaskWorks[0]) {
            r.end = torvo->position;
            r.endAngleY = torvo->angle.y & 0xFFFF;
        }
        if (hold == 0 && !shown) {
            shown = true;
            r.shownAt = r.frames;
            r.castAtShow = ev002B_CastLeft();
        }
    }
    endprobe::Stop();
    constexpr int32_t kEndWindow = 30; // a played scene's last frames: its end phase and the hand-back
    r.endPose =
        endprobe::EndsInPose(tapAt > 0 ? endprobe::SkipFrame(startedAt, tapAt + 1) : frame - kEndWindow,
                             {268.0f, 0.0f, 363.0f}, {521, 0x4000 - 33082, 0}, 0.5f);
    r.loaded = testing::internal::GetCapturedStderr().find("EV_Load: ev002B.rel") != std::string::npos;
    EXPECT_TRUE(started);
    // Where the battle begins, as the end phase left Torvo (his tilt is his own again on the ground).
    EXPECT_NEAR(r.end.x, 268.0f, 0.5f);
    EXPECT_NEAR(r.end.y, 0.0f, 0.5f);
    EXPECT_NEAR(r.end.z, 363.0f, 0.5f);
    EXPECT_EQ(r.endAngleY, (0x4000 - 33082) & 0xFFFF);
    EXPECT_TRUE(r.endPose) << "no pass at the battle's start shows the angles (521, 33082, 0)";
    // Held from the first frame; the first frame shown has the whole cast.
    EXPECT_TRUE(r.heldFirst);
    EXPECT_TRUE(r.bank) << "the scene's event bank";
    EXPECT_EQ(r.castAtShow, 27) << "seven officers and twenty bullets when first shown";
    stage.Step(5);
    EXPECT_EQ(ev002B_CastLeft(), 0) << "officers or bullets left";
    EXPECT_EQ(EV_GetNyru(), nullptr) << "the creature's actor is left";
    EXPECT_EQ(EV_GetTrackedMover(1), nullptr) << "the tracked object is still held";
    for (int32_t slot = 0; slot < 8; ++slot)
        EXPECT_EQ(EV_GetEffectSlot(slot), nullptr) << "muzzle flash " << slot;
    EXPECT_EQ(EV_CheckSeen(kEvent), 1);
    return r;
}

TEST(TorvoCity, ThePoliceSceneHoldsThePictureUntilItsCastStandsAndHandsTheBattleOver) {
    const PoliceRun played = PlayPolice(0);
    ASSERT_GT(played.frames, 0);
    EXPECT_TRUE(played.loaded);
    EXPECT_GE(played.frames, 1400) << "its beats' waits";
    EXPECT_GE(played.heldFor, 1) << "held at the start";
    EXPECT_TRUE(played.heldAgainAt < 0 || played.heldAgainAt > played.frames - 5)
        << "held again at " << played.heldAgainAt << " of " << played.frames;
    // Skipped early, in the volley and just before Torvo drops in.
    for (const int32_t tap : {150, 700, 1150}) {
        SCOPED_TRACE(tap);
        const PoliceRun skipped = PlayPolice(tap);
        EXPECT_LT(skipped.frames, played.frames);
    }
}

// The flight over the clouds at the end of Torvo's story (jungle field, act 0), through and skipped: Kipo's
// flying look comes on and is cleared before he goes, Torvo's figure has its own link back, the pads stay off
// for the story's next step and none of the smoke, fades, clouds or hover vehicle is left.
struct SkyRun {
    int32_t frames = 0;
    bool flyingLook = false; // Kipo's look bits were set at some frame
    uint8_t lastLook = 0xFF; // his look bits on the last frame he was there
    VECTOR end = {};
};

SkyRun PlaySky(int32_t tapAt) {
    constexpr int32_t kSettle = 250;
    constexpr uint8_t kLookBits = 0x04 | 0x10 | 0x20;
    SkyRun r;
    std::string pads;
    if (tapAt > 0) {
        pads = std::to_string(kSettle + tapAt) + " 0\n";
        for (int i = 0; i < 40; ++i)
            pads += "1 8\n1 0\n";
    }
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0, .mode = kStoryPlay, .pads = pads});
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return r;
    stage.Step(kSettle);
    EV_ResetSeen();
    OBJECT* node6 = static_cast<OBJECT**>(BoundTables.TORVO_OBJECTS)[6];
    OBJECT* link = node6->sibling;
    StartStoryEvent(0x026);
    bool started = false;
    while (r.frames < kLimit && (!started || EV_IsActive() != 0)) {
        stage.Step(1);
        ++r.frames;
        started = started || (EV_IsActive() != 0 && EV_CurrentEvent() == 0x026);
        if (const TaskWork* kipo = PlayerTaskWorks[2]) {
            r.lastLook = KipoStateOf(kipo).state2 & kLookBits;
            r.flyingLook = r.flyingLook || r.lastLook != 0;
        }
        if (const TaskWork* torvo = PlayerTaskWorks[0]) r.end = torvo->position;
    }
    EXPECT_TRUE(started);
    stage.Step(5);
    EXPECT_EQ(node6->sibling, link) << "Torvo's figure keeps the event part";
    EXPECT_EQ(IsControlEnabled(), 0) << "the pads stay off";
    EXPECT_EQ(ev0026_SlotsLeft(), 0) << "smoke or fade left";
    EXPECT_EQ(EV_GetClouds(), nullptr);
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    EXPECT_EQ(PlayerTasks[2], nullptr) << "Kipo is deleted";
    EXPECT_NEAR(r.end.x, 1199.0f, 0.5f);
    EXPECT_NEAR(r.end.y, 126.0f, 0.5f);
    EXPECT_NEAR(r.end.z, 851.0f, 0.5f);
    return r;
}

TEST(TorvoCity, TheCloudFlightLeavesKipoTorvosFigureAndThePadsAsTheStoryNeedsThem) {
    const SkyRun played = PlaySky(0);
    ASSERT_LT(played.frames, kLimit);
    EXPECT_GE(played.frames, 1500) << "its beats' waits";
    EXPECT_TRUE(played.flyingLook);
    EXPECT_EQ(played.lastLook, 0);
    for (const int32_t tap : {200, 900, 1450}) {
        SCOPED_TRACE(tap);
        const SkyRun skipped = PlaySky(tap);
        EXPECT_LT(skipped.frames, played.frames);
    }
}

} // namespace
