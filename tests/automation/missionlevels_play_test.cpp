// Mission play on the built-in stages' mission layouts: every card and target stands on its act's land
// and each mission's card is laid out once, for the character its card shows; on level 1 Torvo starts a
// mission at its card (text and banner), runs its clock from the switch and clears it at the goal, and
// clears another by popping its ten balloons; the drone and ring missions are played to their clear.
#include "Advertise/gamestatus.h"
#include "Advertise/mission.h"
#include "Advertise/missionlayout.h"
#include "Advertise/savedata.h"
#include "characters/fishing.h"
#include "collision/shadow.h"
#include "content/missionlayouts.h"
#include "content/objectlists.h"
#include "host/automation_pads.h"
#include "objects/switches.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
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

constexpr int32_t kMissionlevelsPlayMissionMode = 10;
enum : uint16_t { Card = 0, Goal = 1, Balloon = 2, Flag = 3, DroneA = 6, Fish = 9, Timer = 10, Person = 11 };
constexpr float kDeepestFish = 30.0f;
constexpr float kDroneHeight = 20.0f, kRingHeight = 10.0f;
constexpr uint8_t kMissionList = 1;
constexpr int32_t kTen = 10;
constexpr uint32_t kJump = 0x4;

struct MissionlevelsPlayRow {
    uint16_t object;
    float x, y, z;
    uint8_t mission, list;
};

float F32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= uint32_t(b[at + size_t(i)]) << (8 * i);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

std::vector<MissionlevelsPlayRow> MissionlevelsPlayRows(const MissionActLayout& l) {
    std::vector<MissionlevelsPlayRow> out;
    const size_t n = size_t(l.set[0] | l.set[1] << 8);
    for (size_t i = 0; i < n; ++i) {
        const size_t at = 32 + 32 * i;
        const uint8_t* p = &l.params[32 + 12 * i];
        out.push_back({uint16_t(l.set[at] | l.set[at + 1] << 8), F32(l.set, at + 8), F32(l.set, at + 12),
                       F32(l.set, at + 16), p[0], p[2]});
    }
    return out;
}

// The character number of each card's marker (Torvo, Kipo, Brudo, Lirra, Dunmo, Q408).
constexpr int32_t kMarkerCharacter[6] = {0, 2, 3, 5, 7, 6};

// Steps past the title card into play (in-stage state 15).
constexpr int32_t kMissionlevelsPlayPlaying = 15;
void PlayFrom(Stage& stage) {
    for (int i = 0; i < 400 && stage.Last().state != kMissionlevelsPlayPlaying; ++i)
        stage.Step(1);
    ASSERT_EQ(stage.Last().state, kMissionlevelsPlayPlaying);
}

TEST(MissionLevels, EveryCardIsLaidOutOnceForItsCharacterAndEveryObjectStandsOnTheLand) {
    const std::vector<MissionActLayout> layouts = BuildMissionLayouts();
    std::vector<int32_t> cards(kMissionCount, 0);
    for (const MissionActLayout& l : layouts) {
        Stage stage(StageSetup{
            .level = l.level, .act = l.act, .character = l.character, .mode = kMissionlevelsPlayMissionMode});
        ASSERT_TRUE(stage.Ready()) << l.level << " " << l.act;
        PlayFrom(stage);
        for (const MissionlevelsPlayRow& r : MissionlevelsPlayRows(l)) {
            ASSERT_LT(r.mission, kMissionCount);
            SetPlayerPosition(0, r.x, r.y + 10.0f, r.z);
            stage.Step(1);
            if (r.list == kMissionList && r.object == Fish) {
                // A fish swims under water, not far below its surface.
                SurfaceProbe probe{};
                ProbeSurfacesAt(r.x, r.y, r.z, 0, &probe);
                EXPECT_GT(probe.waterY, r.y) << "mission " << +r.mission << " at " << r.x << "," << r.z;
                EXPECT_LE(probe.waterY - r.y, kDeepestFish) << "mission " << +r.mission;
                continue;
            }
            const float ground = GetGroundHeight(r.x, r.y + 30.0f, r.z, nullptr);
            // Each object stands on the ground; the drones and the level's rings hover above it.
            EXPECT_NE(ground, kNoGround) << "level " << l.level << " act " << l.act << " object " << r.object
                                         << " at " << r.x << "," << r.y << "," << r.z;
            const ObjectList* own = GetObjectListFor(l.level, l.act);
            const bool ring = r.list != kMissionList && own != nullptr && r.object < own->count &&
                              std::strcmp(own->entries[r.object].name, "RING") == 0;
            const float above = r.list == kMissionList && r.object == DroneA ? kDroneHeight
                                : ring                                       ? kRingHeight
                                                                             : 0.0f;
            EXPECT_LE(std::fabs(r.y - above - ground), 3.0f)
                << "level " << l.level << " act " << l.act << " object " << r.object << " mission "
                << +r.mission << " at " << r.x << "," << r.y << "," << r.z;
            if (r.list != kMissionList || r.object != Card) continue;
            ++cards[size_t(r.mission)];
            EXPECT_EQ(kMarkerCharacter[GetMissionCharacterMarker(r.mission)], l.character) << +r.mission;
        }
    }
    for (int32_t m = 0; m < kMissionCount; ++m)
        EXPECT_EQ(cards[size_t(m)], 1) << "mission " << m + 1;
}

// Stands player 0 on `r` for up to `frames` frames, until `done` holds.
template <typename Done>
bool StandOn(Stage& stage, const MissionlevelsPlayRow& r, int32_t frames, Done done) {
    for (int32_t i = 0; i < frames; ++i) {
        SetPlayerPosition(0, r.x, r.y + 2.0f, r.z);
        stage.Step(1);
        if (done()) return true;
    }
    return false;
}

const MissionlevelsPlayRow* MissionlevelsPlayFind(const std::vector<MissionlevelsPlayRow>& rows,
                                                  uint8_t mission, uint16_t object,
                                                  uint8_t list = kMissionList) {
    for (const MissionlevelsPlayRow& r : rows)
        if (r.mission == mission && r.object == object && r.list == list) return &r;
    return nullptr;
}

TEST(MissionLevels, OnLevel1TheCardStartsAMissionTheSwitchRunsTheClockAndTheGoalClearsIt) {
    std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
    const MissionActLayout l = BuildMissionLayouts().front();
    ASSERT_EQ(l.level, 1);
    const std::vector<MissionlevelsPlayRow> rows = MissionlevelsPlayRows(l);
    // A button pressed now and then closes each mission text once it holds.
    std::string pads;
    for (int i = 0; i < 120; ++i)
        pads += "24 0\n1 4\n";
    Stage stage(StageSetup{
        .level = 1, .act = 0, .character = 0, .mode = kMissionlevelsPlayMissionMode, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    PlayFrom(stage);

    // Mission 3: its card opens the mission with its banner and its text.
    const MissionlevelsPlayRow* card = MissionlevelsPlayFind(rows, 2, Card);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(StandOn(stage, *card, 60, [] { return (MissionProgressBytes[2] & kMissionRunning) != 0; }));
    EXPECT_EQ(MissionProgressBytes[2], kMissionRunning | kMissionCardFound);
    stage.Step(30);
    EXPECT_NE(GetMissionTextState(), MissionTextClosed);
    EXPECT_EQ(GetMissionTextNumber(), 2);
    for (int i = 0; i < 400 && GetMissionTextState() != MissionTextClosed; ++i)
        stage.Step(1);
    ASSERT_EQ(GetMissionTextState(), MissionTextClosed);

    // The switch beside it starts forty seconds on the clock, which counts down.
    uint16_t switchEntry = 0xFFFF;
    for (const MissionlevelsPlayRow& r : rows)
        if (r.mission == 2 && r.list != kMissionList) switchEntry = r.object;
    const MissionlevelsPlayRow* sw = MissionlevelsPlayFind(rows, 2, switchEntry, 0);
    ASSERT_NE(sw, nullptr);
    ASSERT_TRUE(StandOn(stage, *sw, 60, [] { return GetMissionTimerState() == MissionTimerCounting; }));
    const MissionStateView started = GetMissionStateView();
    EXPECT_EQ(started.timerMinutes, 0);
    EXPECT_GE(started.timerSeconds, 38);
    stage.Step(120);
    const MissionStateView later = GetMissionStateView();
    EXPECT_EQ(later.timerState, MissionTimerCounting);
    EXPECT_LE(later.timerSeconds, started.timerSeconds - 1);

    // The goal at the end of the beach clears it: the clock pauses and the clear is stored.
    const MissionlevelsPlayRow* goal = MissionlevelsPlayFind(rows, 2, Goal);
    ASSERT_NE(goal, nullptr);
    ASSERT_TRUE(StandOn(stage, *goal, 60, [] { return IsMissionClearFlagSet(); }));
    EXPECT_EQ(GetMissionTimerState(), MissionTimerPaused);
    for (int i = 0; i < 400 && IsMissionClearFlagSet(); ++i)
        stage.Step(1);
    EXPECT_FALSE(IsMissionClearFlagSet());
    EXPECT_EQ(MissionProgressBytes[2] & (kMissionCleared | kMissionRunning), kMissionCleared);
    EXPECT_EQ(GetMissionTimerState(), MissionTimerIdle);

    // Mission 1: its card, then its ten balloons, the tenth of which clears it.
    card = MissionlevelsPlayFind(rows, 0, Card);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(StandOn(stage, *card, 60, [] { return (MissionProgressBytes[0] & kMissionRunning) != 0; }));
    for (int i = 0; i < 400 && GetMissionTextState() != MissionTextClosed; ++i)
        stage.Step(1);
    int32_t popped = 0;
    for (const MissionlevelsPlayRow& r : rows) {
        if (r.mission != 0 || r.object != Balloon) continue;
        const uint8_t before = GetMissionStateView().takenCount;
        MissionlevelsPlayRow at = r;
        at.y += 12.0f;
        EXPECT_TRUE(StandOn(
            stage, at, 30,
            [before] { return GetMissionStateView().takenCount != before || IsMissionClearFlagSet(); }))
            << "balloon " << popped;
        ++popped;
    }
    EXPECT_EQ(popped, 10);
    EXPECT_TRUE(IsMissionClearFlagSet());
    for (int i = 0; i < 400 && IsMissionClearFlagSet(); ++i)
        stage.Step(1);
    EXPECT_EQ(MissionProgressBytes[0] & (kMissionCleared | kMissionRunning), kMissionCleared);
}

// Brudo's first lost one on level 1 (mission 5): once the mission runs it waits far along the beach, and set
// down by its goal it clears the mission.
TEST(MissionLevels, OnLevel1TheLostOneBroughtToItsGoalClearsTheCarryMission) {
    std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
    const MissionActLayout* brudo = nullptr;
    const std::vector<MissionActLayout> layouts = BuildMissionLayouts();
    for (const MissionActLayout& l : layouts)
        if (l.level == 1 && l.act == 0 && l.character == 3) brudo = &l;
    ASSERT_NE(brudo, nullptr);
    const std::vector<MissionlevelsPlayRow> rows = MissionlevelsPlayRows(*brudo);
    std::string pads;
    for (int i = 0; i < 60; ++i)
        pads += "24 0\n1 4\n";
    Stage stage(StageSetup{
        .level = 1, .act = 0, .character = 3, .mode = kMissionlevelsPlayMissionMode, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    PlayFrom(stage);
    const MissionlevelsPlayRow* card = MissionlevelsPlayFind(rows, 4, Card);
    const MissionlevelsPlayRow* person = MissionlevelsPlayFind(rows, 4, Person);
    const MissionlevelsPlayRow* goal = MissionlevelsPlayFind(rows, 4, Goal);
    ASSERT_TRUE(card != nullptr && person != nullptr && goal != nullptr);
    ASSERT_TRUE(StandOn(stage, *card, 60, [] { return (MissionProgressBytes[4] & kMissionRunning) != 0; }));
    for (int i = 0; i < 400 && GetMissionTextState() != MissionTextClosed; ++i)
        stage.Step(1);
    // Near the lost one it appears; then it is set down on the goal.
    int32_t entry = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (&rows[i] == person) entry = int32_t(i);
    ASSERT_TRUE(StandOn(stage, {person->object, person->x + 30.0f, person->y, person->z, 4, kMissionList}, 30,
                        [entry] { return GetMissionSetStatus(entry)->task != nullptr; }));
    Task* lost = GetMissionSetStatus(entry)->task;
    for (int i = 0; i < 60 && !IsMissionClearFlagSet(); ++i) {
        if (GetMissionSetStatus(entry)->task != lost) break;
        lost->work->position = {goal->x, goal->y + 1.0f, goal->z};
        SetPlayerPosition(0, goal->x + 40.0f, goal->y + 2.0f, goal->z);
        stage.Step(1);
    }
    EXPECT_TRUE(IsMissionClearFlagSet());
    for (int i = 0; i < 400 && IsMissionClearFlagSet(); ++i)
        stage.Step(1);
    EXPECT_EQ(MissionProgressBytes[4] & (kMissionCleared | kMissionRunning), kMissionCleared);
}

} // namespace

namespace {

void PadFrame(Stage& stage, uint32_t buttons) {
    host::InstallPadScript({host::PadScriptStep{1, buttons, 0, 0}});
    stage.Step(1);
}

// Starts mission m at its card and waits out its text (a press now and then closes it).
void StartAtCard(Stage& stage, const std::vector<MissionlevelsPlayRow>& rows, uint8_t m) {
    const MissionlevelsPlayRow* card = MissionlevelsPlayFind(rows, m, Card);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(StandOn(stage, *card, 60, [m] { return (MissionProgressBytes[m] & kMissionRunning) != 0; }));
    for (int i = 0; i < 600 && (GetMissionTextNumber() == -1 || GetMissionTextState() != MissionTextClosed);
         ++i)
        PadFrame(stage, i % 25 == 24 ? kJump : 0);
    ASSERT_EQ(GetMissionTextState(), MissionTextClosed);
}

const MissionActLayout* LayoutFor(const std::vector<MissionActLayout>& layouts, int32_t level, int32_t act,
                                  int32_t character) {
    for (const MissionActLayout& l : layouts)
        if (l.level == level && l.act == act && l.character == character) return &l;
    return nullptr;
}

// Torvo's drone mission 36 on level 2: each of the ten drones is destroyed by jumping into it as it comes
// at him, and the tenth clears the mission.
TEST(MissionLevels, OnLevel2TorvoDestroysTheTenDronesAndTheTenthClearsTheMission) {
    std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
    const std::vector<MissionActLayout> layouts = BuildMissionLayouts();
    const MissionActLayout* l = LayoutFor(layouts, 2, 0, 0);
    ASSERT_NE(l, nullptr);
    const std::vector<MissionlevelsPlayRow> rows = MissionlevelsPlayRows(*l);
    constexpr uint8_t kMission36 = 35;
    Stage stage(StageSetup{.level = 2, .act = 0, .character = 0, .mode = kMissionlevelsPlayMissionMode});
    ASSERT_TRUE(stage.Ready());
    PlayFrom(stage);
    StartAtCard(stage, rows, kMission36);
    int32_t destroyed = 0;
    for (size_t e = 0; e < rows.size(); ++e) {
        const MissionlevelsPlayRow& r = rows[e];
        if (r.mission != kMission36 || r.object != DroneA) continue;
        const uint8_t before = GetMissionStateView().enemyCount;
        bool hit = false;
        bool pressed = false;
        for (int i = 0; i < 900 && !hit; ++i) {
            // Put standing on the ground beside it, he waits for it to come near and jumps into it as it
            // does.
            const Task* drone = GetMissionSetStatus(int32_t(e))->task;
            const VECTOR at =
                drone != nullptr && drone->work != nullptr ? drone->work->position : VECTOR{r.x, r.y, r.z};
            if (i % 150 == 0) {
                SetPlayerPosition(0, at.x + 25.0f, r.y - kDroneHeight + 2.0f, at.z);
                SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
            }
            if (PlayerTaskWorks[0] == nullptr) {
                PadFrame(stage, 0);
                continue;
            }
            const VECTOR& p = PlayerTaskWorks[0]->position;
            const float d = std::sqrt((p.x - at.x) * (p.x - at.x) + (p.z - at.z) * (p.z - at.z));
            const bool jump =
                !pressed && d < 15.0f && stage.Last().speed[1] > -0.5f && stage.Last().speed[1] < 0.0f;
            PadFrame(stage, jump ? kJump : 0);
            pressed = jump;
            hit = GetMissionStateView().enemyCount != before || IsMissionClearFlagSet();
        }
        EXPECT_TRUE(hit) << "drone " << destroyed;
        ++destroyed;
        if (IsMissionClearFlagSet()) break;
    }
    EXPECT_EQ(destroyed, kTen);
    EXPECT_TRUE(IsMissionClearFlagSet());
    for (int i = 0; i < 400 && IsMissionClearFlagSet(); ++i)
        stage.Step(1);
    EXPECT_EQ(MissionProgressBytes[kMission36] & (kMissionCleared | kMissionRunning), kMissionCleared);
}

// Q408's ring mission 7 on level 7: its goal does nothing while he holds fewer than ten rings; the ten rings
// the mission lays out are taken, and then the goal clears it.
TEST(MissionLevels, OnLevel7TheRingGoalWantsTheTenRingsTheMissionLaysOut) {
    std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
    const std::vector<MissionActLayout> layouts = BuildMissionLayouts();
    const MissionActLayout* l = LayoutFor(layouts, 7, 2, 6);
    ASSERT_NE(l, nullptr);
    const std::vector<MissionlevelsPlayRow> rows = MissionlevelsPlayRows(*l);
    constexpr uint8_t kMission7 = 6;
    Stage stage(StageSetup{.level = 7, .act = 2, .character = 6, .mode = kMissionlevelsPlayMissionMode});
    ASSERT_TRUE(stage.Ready());
    PlayFrom(stage);
    StartAtCard(stage, rows, kMission7);
    const MissionlevelsPlayRow* goal = MissionlevelsPlayFind(rows, kMission7, Goal);
    ASSERT_NE(goal, nullptr);
    EXPECT_FALSE(StandOn(stage, *goal, 60, [] { return IsMissionClearFlagSet(); })) << "no rings yet";
    int32_t taken = 0;
    for (const MissionlevelsPlayRow& r : rows) {
        if (r.mission != kMission7 || r.list == kMissionList) continue;
        const int32_t before = stage.Last().rings;
        MissionlevelsPlayRow at = r;
        at.y -= 2.0f;
        EXPECT_TRUE(StandOn(stage, at, 30, [&] { return stage.Last().rings > before; })) << "ring " << taken;
        ++taken;
    }
    EXPECT_EQ(taken, kTen);
    EXPECT_GE(stage.Last().rings, kTen);
    EXPECT_TRUE(StandOn(stage, *goal, 60, [] { return IsMissionClearFlagSet(); }));
    for (int i = 0; i < 400 && IsMissionClearFlagSet(); ++i)
        stage.Step(1);
    EXPECT_EQ(MissionProgressBytes[kMission7] & (kMissionCleared | kMissionRunning), kMissionCleared);
}

} // namespace

namespace {

// Q408's drone mission 39 on level 12: he stands 40 off each drone with it ahead of him, holds the weapon
// button to sweep his sight over it and lets go; the shots destroy the five drones, the
// fifth clears the mission, and no life is lost.
TEST(MissionLevels, OnLevel12Q408ShootsTheFiveDronesAndTheFifthClearsTheMission) {
    std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
    const std::vector<MissionActLayout> layouts = BuildMissionLayouts();
    const MissionActLayout* l = LayoutFor(layouts, 12, 1, 6);
    ASSERT_NE(l, nullptr);
    const std::vector<MissionlevelsPlayRow> rows = MissionlevelsPlayRows(*l);
    constexpr uint8_t kMission39 = 38;
    constexpr uint32_t kWeapon = 0x400;
    Stage stage(StageSetup{.level = 12, .act = 1, .character = 6, .mode = kMissionlevelsPlayMissionMode});
    ASSERT_TRUE(stage.Ready());
    PlayFrom(stage);
    StartAtCard(stage, rows, kMission39);
    // Rings to take a drone's blows.
    AddRings(20);
    const int32_t lives = stage.Last().lives;
    // Each volley at the first drone still flying (a volley may take two).
    int32_t volleys = 0;
    for (; volleys < 10 && !IsMissionClearFlagSet(); ++volleys) {
        const MissionlevelsPlayRow* r = nullptr;
        const Task* drone = nullptr;
        for (size_t e = 0; e < rows.size() && drone == nullptr; ++e) {
            if (rows[e].mission != kMission39 || rows[e].object != DroneA) continue;
            const Task* t = GetMissionSetStatus(int32_t(e))->task;
            if (r == nullptr) r = &rows[e];
            if (t != nullptr && t->work != nullptr && t->exec != FreeTask) r = &rows[e], drone = t;
        }
        ASSERT_NE(r, nullptr);
        const VECTOR at = drone != nullptr ? drone->work->position : VECTOR{r->x, r->y, r->z};
        // He stands 40 back from it along where he faces (his local +x), so it lies straight ahead of him.
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        VECTOR ahead{1.0f, 0.0f, 0.0f};
        LocalToWorldVector(PlayerTaskWorks[0], &ahead);
        SetPlayerPosition(0, at.x - 40.0f * ahead.x, r->y - kDroneHeight + 2.0f, at.z - 40.0f * ahead.z);
        SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
        const uint8_t before = GetMissionStateView().enemyCount;
        for (int i = 0; i < 40; ++i)
            PadFrame(stage, kWeapon);
        for (int i = 0; i < 90 && GetMissionStateView().enemyCount == before && !IsMissionClearFlagSet(); ++i)
            PadFrame(stage, 0);
    }
    EXPECT_LE(volleys, 5) << "at most a volley a drone";
    EXPECT_TRUE(IsMissionClearFlagSet());
    for (int i = 0; i < 400 && IsMissionClearFlagSet(); ++i)
        stage.Step(1);
    EXPECT_EQ(MissionProgressBytes[kMission39] & (kMissionCleared | kMissionRunning), kMissionCleared);
    EXPECT_EQ(stage.Last().lives, lives);
}

} // namespace
