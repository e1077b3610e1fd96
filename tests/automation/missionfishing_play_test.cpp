// Dunmo's fishing mission 14 on level 1's second act, played through the stage harness with the pad: his
// card starts it, he stands on the rocks' edge facing the sea, readies the rod and steers the cast marker
// over the mission's fish, casts, twitches the lure until the fish goes for it, strikes as it bites, reels
// only while the fish is not running and the line is not near breaking, lands it, and the mission is cleared.
#include "Advertise/mission.h"
#include "Advertise/missionlayout.h"
#include "Advertise/savedata.h"
#include "characters/fish.h"
#include "characters/fishing.h"
#include "characters/missionfish.h"
#include "collision/camera.h"
#include "content/missionlayouts.h"
#include "content/tolvisk.h"
#include "host/automation_pads.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kMissionfishingPlayMissionMode = 10;
constexpr int32_t kDunmo = 7;
constexpr int32_t kSeaAct = 1;
constexpr uint8_t kMission14 = 13;
constexpr uint16_t kCardObject = 0, kFishObject = 9;
constexpr uint32_t kRod = 0x2, kClose = 0x4;
constexpr int16_t kFullTilt = 127;
constexpr float kWarnTension = 0.8f;
constexpr int32_t kMissionfishingPlayPlaying = 15;
// Mission 14's fish lies 90 along the act; the rocks end 250 across to the left.
constexpr float kFishAlong = 90.0f;
constexpr float kEdgeAcross = -246.0f;
// He stands this far short of abreast of the fish: the fish he plays then comes in over open water
// rather than onto the next stretch of rocks along the coast.
constexpr float kShortOfAbreast = 16.0f;

struct MissionfishingPlayRow {
    uint16_t object;
    VECTOR at;
    uint8_t mission;
};

std::vector<MissionfishingPlayRow> MissionfishingPlayRows(const MissionActLayout& l) {
    std::vector<MissionfishingPlayRow> out;
    const size_t n = size_t(l.set[0] | l.set[1] << 8);
    for (size_t i = 0; i < n; ++i) {
        const size_t at = 32 + 32 * i;
        VECTOR v;
        std::memcpy(&v, &l.set[at + 8], sizeof v);
        out.push_back({uint16_t(l.set[at] | l.set[at + 1] << 8), v, l.params[32 + 12 * i]});
    }
    return out;
}

void MissionfishingPlayFrame(Stage& stage, uint32_t buttons, int16_t sx = 0, int16_t sy = 0) {
    host::InstallPadScript({host::PadScriptStep{1, buttons, sx, sy}});
    stage.Step(1);
}

// The stick that moves something at `from` toward `to` as seen through the camera (up on the stick is the
// camera's look along the ground toward player 0); centred within `near`.
void MissionfishingPlayStickToward(const VECTOR& from, const VECTOR& to, float near, int16_t* sx,
                                   int16_t* sy) {
    *sx = *sy = 0;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || CameraTaskWork == nullptr) return;
    float fx = p->position.x - CameraTaskWork->position.x, fz = p->position.z - CameraTaskWork->position.z;
    const float fl = std::sqrt(fx * fx + fz * fz);
    float dx = to.x - from.x, dz = to.z - from.z;
    const float dl = std::sqrt(dx * dx + dz * dz);
    if (fl < 0.001f || dl < near) return;
    fx /= fl, fz /= fl, dx /= dl, dz /= dl;
    const float ahead = dx * fx + dz * fz, right = dx * -fz + dz * fx;
    const float m = std::fmax(std::fabs(ahead), std::fabs(right));
    *sx = static_cast<int16_t>(right / m * kFullTilt);
    *sy = static_cast<int16_t>(-ahead / m * kFullTilt);
}

float MissionfishingPlayFlat(const VECTOR& a, const VECTOR& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
}

Task* CastCursor() {
    for (int level = 0; level < 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == CastCursorExec) return t;
    return nullptr;
}

TEST(MissionFishing, DunmoCatchesMission14sFishAndTheMissionIsCleared) {
    std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
    const MissionActLayout* layout = nullptr;
    const std::vector<MissionActLayout> layouts = BuildMissionLayouts();
    for (const MissionActLayout& l : layouts)
        if (l.level == kTolviskLevel && l.act == kSeaAct && l.character == kDunmo) layout = &l;
    ASSERT_NE(layout, nullptr);
    const std::vector<MissionfishingPlayRow> rows = MissionfishingPlayRows(*layout);
    const MissionfishingPlayRow *card = nullptr, *fishRow = nullptr;
    int32_t fishEntry = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].mission != kMission14) continue;
        if (rows[i].object == kCardObject) card = &rows[i];
        if (rows[i].object == kFishObject) fishRow = &rows[i], fishEntry = int32_t(i);
    }
    ASSERT_TRUE(card != nullptr && fishRow != nullptr);

    Stage stage(StageSetup{
        .level = kTolviskLevel, .act = kSeaAct, .character = kDunmo, .mode = kMissionfishingPlayMissionMode});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 400 && stage.Last().state != kMissionfishingPlayPlaying; ++i)
        MissionfishingPlayFrame(stage, 0);
    ASSERT_EQ(stage.Last().state, kMissionfishingPlayPlaying);

    // The card starts the mission; its text is closed with a press once it holds.
    bool started = false;
    for (int i = 0; i < 60 && !started; ++i) {
        SetPlayerPosition(0, card->at.x, card->at.y + 2.0f, card->at.z);
        MissionfishingPlayFrame(stage, 0);
        started = (MissionProgressBytes[kMission14] & kMissionRunning) != 0;
    }
    ASSERT_TRUE(started);
    int32_t text = -1;
    for (int i = 0; i < 600 && (text == -1 || GetMissionTextState() != MissionTextClosed); ++i) {
        MissionfishingPlayFrame(stage, i % 25 == 24 ? kClose : 0);
        if (GetMissionTextNumber() != -1) text = GetMissionTextNumber();
    }
    EXPECT_EQ(text, kMission14);
    ASSERT_EQ(GetMissionTextState(), MissionTextClosed);

    // Put on the rocks' very edge a little short of abreast of the fish, so the line comes in over the
    // water; a light touch of the stick turns him to the sea.
    const VECTOR fishHome = fishRow->at;
    const VECTOR edge = TolviskCoursePoint(kSeaAct, kFishAlong - kShortOfAbreast, kEdgeAcross, 0.0f);
    const VECTOR sea = TolviskCoursePoint(kSeaAct, kFishAlong, -400.0f, 0.0f);
    for (int i = 0; i < 40; ++i) {
        SetPlayerPosition(0, edge.x, edge.y + 1.0f, edge.z);
        int16_t sx = 0, sy = 0;
        MissionfishingPlayStickToward(PlayerTaskWorks[0]->position, sea, 1.0f, &sx, &sy);
        MissionfishingPlayFrame(stage, 0, int16_t(sx / 4), int16_t(sy / 4));
    }
    for (int i = 0; i < 30; ++i)
        MissionfishingPlayFrame(stage, 0);
    ASSERT_LT(MissionfishingPlayFlat(PlayerTaskWorks[0]->position, edge), 3.0f) << stage.Last().text;
    ASSERT_GT(PlayerTaskWorks[0]->position.y, -0.5f) << "still on the rocks";
    Task* spawner = GetMissionSetStatus(fishEntry)->task;
    ASSERT_NE(spawner, nullptr) << "the spawner is out while the mission runs";
    ASSERT_NE(GetMissionFishOf(spawner), nullptr) << "and its fish";

    // The rod readied, the marker steered over the fish's water, the cast.
    Task* cursor = nullptr;
    for (int i = 0; i < 60 && cursor == nullptr; ++i) {
        MissionfishingPlayFrame(stage, kRod);
        cursor = CastCursor();
    }
    ASSERT_NE(cursor, nullptr) << stage.Last().text;
    int32_t over = 0;
    for (int i = 0; i < 200 && over < 3; ++i) {
        int16_t sx, sy;
        MissionfishingPlayStickToward(cursor->work->position, fishHome, 3.0f, &sx, &sy);
        MissionfishingPlayFrame(stage, kRod, sx, sy);
        over = MissionfishingPlayFlat(cursor->work->position, fishHome) < 4.0f ? over + 1 : 0;
    }
    ASSERT_EQ(over, 3) << "marker at " << cursor->work->position.x << "," << cursor->work->position.z;
    MissionfishingPlayFrame(stage, 0);
    bool fishing = false;
    for (int i = 0; i < 300 && !fishing; ++i) {
        MissionfishingPlayFrame(stage, 0);
        fishing = (FishingWork.fishingFlags & LURE_FISHING) != 0;
    }
    ASSERT_TRUE(fishing) << "the lure reached the water";

    // Twitches until the fish goes for the lure and bites; the stick pulled back strikes.
    bool hooked = false;
    for (int i = 0; i < 4000 && !hooked; ++i) {
        Task* fish = GetMissionFishOf(spawner);
        const bool coming = fish != nullptr && fish->work->mode == FishGoingForLure;
        MissionfishingPlayFrame(stage, !coming && i % 4 == 0 ? kRod : 0);
        hooked = (FishingWork.fishingFlags & FISH_HOOKED) != 0;
    }
    ASSERT_TRUE(hooked) << "the fish bit";
    Task* fish = GetMissionFishOf(spawner);
    ASSERT_NE(fish, nullptr);
    ASSERT_EQ(FishingWork.fish, fish);
    bool struck = false;
    for (int i = 0; i < 60 && !struck; ++i) {
        MissionfishingPlayFrame(stage, 0, 0, kFullTilt);
        struck = fish->work->mode == FishFighting || fish->work->mode == FishRunningOut;
    }
    ASSERT_TRUE(struck) << "struck while on the hook";

    // Reeling only while it does not run and the line is not near breaking, to the landing.
    bool landed = false;
    for (int i = 0; i < 6000 && !landed; ++i) {
        const uint16_t f = FishingWork.fishingFlags;
        ASSERT_EQ(f & (LINE_TOO_LONG | TENSION_MAXED), 0) << "the line held, step " << i;
        const bool reel = !(f & FISH_DRAGS_LURE) && FishingWork.tension < kWarnTension;
        MissionfishingPlayFrame(stage, reel ? kRod : 0);
        landed = (FishingWork.fishingFlags & FISH_LANDED) != 0;
    }
    ASSERT_TRUE(landed) << stage.Last().text << " fish " << +fish->work->mode << " flags "
                        << FishingWork.fishingFlags;
    EXPECT_EQ(fish->work->mode, FishLandedState);
    EXPECT_FLOAT_EQ(fish->motionWork->weight, 800.0f) << "the layout's weight";
    bool clearing = false;
    for (int i = 0; i < 60 && !clearing; ++i) {
        MissionfishingPlayFrame(stage, 0);
        clearing = IsMissionClearFlagSet();
    }
    ASSERT_TRUE(clearing) << "the landed fish clears the mission";
    for (int i = 0; i < 600 && IsMissionClearFlagSet(); ++i)
        MissionfishingPlayFrame(stage, i % 25 == 24 ? kClose : 0);
    EXPECT_EQ(MissionProgressBytes[kMission14] & (kMissionCleared | kMissionRunning), kMissionCleared);
}

} // namespace
