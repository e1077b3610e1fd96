// The cart race played headless through the stage harness: level 35 act 0 entered as the menus enter a
// stage, character 0 seated in the cart by the start, the intro and the countdown, then three laps driven
// with the stick steering the cart along the course; the trace's cart field follows the race, and the
// result screen enters the race in the course's records.
#include "Advertise/savedata.h"
#include "content/cartcourse.h"
#include "host/automation_pads.h"
#include "minigames/cart.h"
#include "minigames/cartrace.h"
#include "modedispatch.h"
#include "objects/cartride.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// The loop fraction of the point of the course nearest to (x, z).
float NearestFraction(float x, float z) {
    constexpr int kSamples = 320;
    float best = 1e30f, at = 0.0f;
    for (int i = 0; i < kSamples; ++i) {
        const VECTOR p = CartLoopPoint(float(i) / kSamples);
        const float d = (p.x - x) * (p.x - x) + (p.z - z) * (p.z - z);
        if (d < best) best = d, at = float(i) / kSamples;
    }
    return at;
}

// One frame with the thrust held and the stick turning the cart toward a point ahead on the course.
void DriveFrame(Stage& stage) {
    const Task* cart = GetCartRideState().currentCart;
    int16_t stick = 0;
    if (cart != nullptr) {
        const VECTOR& p = cart->work->position;
        const VECTOR ahead = CartLoopPoint(NearestFraction(p.x, p.z) + 0.04f);
        const int32_t heading = int32_t(std::atan2(ahead.x - p.x, ahead.z - p.z) * 65536.0f / 6.283184f);
        const int32_t error = int32_t(int16_t(uint16_t(heading - cart->work->angle.y)));
        // A positive stick turns toward smaller yaw.
        stick = int16_t(std::clamp(-error / 40, -127, 127));
    }
    host::InstallPadScript({host::PadScriptStep{1, 0x04, stick, 0}});
    stage.Step(1);
}

TEST(CartRacePlay, TorvoIsSeatedCountsDownAndFinishesThreeLaps) {
    Stage stage(StageSetup{.level = kCartRaceLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    int frames = 0;
    while (GetCartRaceMode() != kCartRaceRacing && frames < 900) {
        stage.Step(1);
        ++frames;
    }
    ASSERT_EQ(GetCartRaceMode(), kCartRaceRacing) << stage.Last().text;
    ASSERT_NE(GetCartRideState().currentCart, nullptr) << "the start seats the player: " << stage.Last().text;
    EXPECT_EQ(GetCartRaceDial(), 4);
    EXPECT_NE(stage.Last().text.find(" cart=3,-1,0,4,"), std::string::npos) << stage.Last().text;
    int laps = 0;
    for (int i = 0; i < 6000 && GetCartRaceMode() < kCartRaceFinishing; ++i) {
        DriveFrame(stage);
        laps = std::max(laps, int(GetCartRaceTimer()->lapsDone));
    }
    ASSERT_GE(GetCartRaceMode(), kCartRaceFinishing) << "laps done " << laps << ": " << stage.Last().text;
    const CartRaceTimer* t = GetCartRaceTimer();
    EXPECT_EQ(t->lapsDone, 3);
    EXPECT_GT(t->splits[0], 0);
    EXPECT_LT(t->splits[0], t->splits[1]);
    EXPECT_LT(t->splits[1], t->splits[2]);
    EXPECT_EQ(GetCartTotalTime(), PackRaceTime(t->splits[2]));
    // The player's cart drives on by itself after the finish.
    host::InstallPadScript({});
    stage.Step(30);
    const Task* cart = GetCartRideState().currentCart;
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->work->mode, kCartModeAutopilot) << stage.Last().text;
}

// The race's total and split times as record triples (packed: minutes, seconds, hundredths from byte 1).
SaveTime Triple(uint32_t packed) {
    return SaveTime{int8_t(packed >> 8 & 0xFF), int8_t(packed >> 16 & 0xFF), int8_t(packed >> 24 & 0xFF)};
}

bool operator==(const SaveTime& a, const SaveTime& b) {
    return a.minutes == b.minutes && a.seconds == b.seconds && a.frames == b.frames;
}

// Torvo's race, driven to its end and on through the result screen and the quit to the menus, beats his saved
// best of five minutes: it takes first place with its splits, and the old three move down.
TEST(CartRacePlay, TheResultScreenEntersTheRaceFirstInTheCoursesRecords) {
    Stage stage(StageSetup{.level = kCartRaceLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 900 && GetCartRaceMode() != kCartRaceRacing; ++i)
        stage.Step(1);
    ASSERT_EQ(GetCartRaceMode(), kCartRaceRacing) << stage.Last().text;
    SaveCartRecord& record = GetSaveData().cartRace[0];
    record = SaveCartRecord{{{5, 0, 0}, {6, 0, 0}, {7, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}};
    const SaveCartRecord kipo = GetSaveData().cartRace[1];
    for (int i = 0; i < 6000 && GetCartRaceMode() < kCartRaceFinishing; ++i)
        DriveFrame(stage);
    ASSERT_GE(GetCartRaceMode(), kCartRaceFinishing) << stage.Last().text;
    const SaveTime total = Triple(GetCartTotalTime());
    const SaveTime split1 = Triple(GetCartSplitTime(0)), split2 = Triple(GetCartSplitTime(1));
    // After the results, right and decide answer the retry-or-quit menu with quit.
    bool menus = false;
    for (int i = 0; i < 3000 && !menus; ++i) {
        const uint32_t buttons = i < 400 ? 0 : i % 40 == 0 ? 0x80 : i % 40 == 20 ? 0x04 : 0;
        host::InstallPadScript({host::PadScriptStep{1, buttons, 0, 0}});
        stage.Step(1);
        menus = stage.Last().mode == kTopModeMenus;
    }
    ASSERT_TRUE(menus) << stage.Last().text;
    EXPECT_TRUE(record.totals[0] == total);
    EXPECT_TRUE(record.totals[1] == (SaveTime{5, 0, 0}));
    EXPECT_TRUE(record.totals[2] == (SaveTime{6, 0, 0}));
    EXPECT_TRUE(record.laps[0] == split1);
    EXPECT_TRUE(record.laps[1] == split2);
    EXPECT_GT(total.minutes * 6000 + total.seconds * 100 + total.frames, 0);
    EXPECT_TRUE(GetSaveData().cartRace[1].totals[0] == kipo.totals[0]) << "Kipo's record";
}

// Every other character is seated too and drawn riding: character 7's figure, with his belt and rod's
// tip hung on it, is drawn with the seated action's motion (it once read past that motion's tracks).
TEST(CartRacePlay, EveryCharacterIsSeatedAndDrawnRiding) {
    for (const int32_t character : {2, 3, 5, 6, 7}) {
        Stage stage(StageSetup{.level = kCartRaceLevel, .act = 0, .character = character});
        ASSERT_TRUE(stage.Ready()) << character;
        for (int frames = 0; GetCartRaceMode() != kCartRaceRacing && frames < 900; ++frames)
            stage.Step(1);
        ASSERT_EQ(GetCartRaceMode(), kCartRaceRacing) << character << ": " << stage.Last().text;
        stage.Step(30);
        EXPECT_NE(GetCartRideState().currentCart, nullptr) << character << ": " << stage.Last().text;
    }
}

} // namespace
