// The upgrade-item scenes and the short shots beside them, played by the real engine: each upgrade scene
// puts player 1 where the item's table says and circles him with the table's orbit; skipped once its
// grace is over it ends as a played scene ends; the short shots and the fortress's lights hand the field
// back where their end phases say.
#include "characters/lirrastate.h"
#include "event/event.h"
#include "event/eventcamera.h"
#include "event/eventmover.h"
#include "event/eventnyru.h"
#include "event/eventprops.h"
#include "event/scripts/ev0165.h"
#include "lib3d/types.h"
#include "music.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Frames each stage runs before a scene is loaded or an item is approached. SkipPads adds the same
// number to its offset, so a change here moves the pad script along with it.
constexpr int kUpgradeSettle = 250;
// Upper bound for the loops that wait for a scene's end, so that a scene which never ends fails
// its test instead of hanging the run.
constexpr int kLimit = 3000;
constexpr int32_t kStoryPlay = 4;

// What one scene must show. Player 1's angle is expected to be 0x4000 minus the heading, cut to 16
// bits. The orbit's start and end angles are not cut, because their difference carries whole
// turns: event 0x166 goes from 54613 to -100123, about 2.4 turns of 65536.
struct Row {
    int32_t event, character;
    // False only for 0x16E: player 1 must then stand where he stood before the load, and `at` is
    // not used.
    bool placed;
    VECTOR at;
    int32_t headingY;
    // Length of the orbit in frames, and also the value by which the test recognises this orbit
    // among the camera's views.
    int32_t frames;
    float height;
    int32_t startY;
    float startDistance;
    int32_t endY;
    float endDistance;
};

// The scenes' two tables as the review reads them.
const Row kRows[] = {
    {0x165, 0, true, {-305.0f, 45.0f, 1541.0f}, 64965, 250, 8.0f, 23666, 11.0f, -65535, 11.0f},
    {0x166, 0, true, {505.0f, -91.9f, 858.0f}, 32848, 500, 8.0f, 54613, 25.0f, -100123, 25.0f},
    {0x167, 0, true, {-1662.0f, -366.0f, 2200.0f}, 19419, 290, 8.0f, 32768, 18.0f, -47331, 18.0f},
    {0x168, 2, true, {697.92f, 47.99f, 1255.25f}, 62460, 250, 6.0f, -63715, 10.6f, 0, 10.6f},
    {0x169, 2, true, {-789.0f, 100.25f, 904.0f}, 63642, 230, 6.0f, 16384, 20.6f, -67355, 20.6f},
    {0x16A, 3, true, {1367.87f, 417.0f, -40.0f}, 40842, 390, 8.0f, 69177, 16.0f, -25485, 16.0f},
    {0x16B, 3, true, {1300.0f, -1.56f, -290.0f}, 14584, 250, 8.0f, 21845, 16.0f, -50971, 16.0f},
    {0x16C, 5, true, {0.55f, 12.79f, 0.15f}, 62586, 200, 8.0f, 63716, 16.0f, 5461, 16.0f},
    {0x16D, 5, true, {0.55f, 12.79f, 0.15f}, 62586, 310, 8.0f, 81920, 16.0f, -1819, 16.0f},
    {0x16E, 6, false, {}, 46659, 250, 10.0f, 69177, 30.0f, -18203, 30.0f},
    {0x16F, 6, true, {-73.17f, 1.0f, -36.76f}, 2937, 250, 18.0f, 25486, 28.0f, -63715, 28.0f},
    {0x170, 7, true, {1305.05f, 120.42f, -705.03f}, 59873, 200, 15.0f, 12743, 25.0f, -70996, 25.0f},
    {0x171, 7, true, {-951.0f, 28.0f, 255.0f}, 48177, 230, 15.0f, 54613, 30.0f, -20024, 30.0f},
};

// Start tapped from `at` frames into the scene on.
std::string SkipPads(int at) {
    // Each script line is a frame count and the buttons held. For an offset of 150 the first line
    // is "400 0", the settle plus 150 idle frames. Then come 20 taps of one frame down and one
    // frame up, so a later tap can still land if an earlier one is ignored.
    std::string pads = std::to_string(kUpgradeSettle + at) + " 0\n";
    for (int i = 0; i < 20; ++i)
        pads += "1 8\n1 0\n";
    return pads;
}

struct UpgradeEvent : ::testing::TestWithParam<Row> {};

// Plays the row's scene twice, untouched and then with Start tapped, and holds both runs to the
// same end state. The orbit, glitter and hammer are watched frame by frame, because they may be
// gone once the scene is over.
TEST_P(UpgradeEvent, PlacesPlayerOneCirclesHimAndASkipEndsItAsPlayedThrough) {
    const Row r = GetParam();
    for (const bool skipped : {false, true}) {
        // Brudo takes his items in Jundrel (the test level's pit would hold him at its start).
        Stage stage(StageSetup{.level = r.character == 3 ? 33 : kTestLevel,
                               .character = r.character,
                               .mode = kStoryPlay,
                               .pads = skipped ? SkipPads(150) : std::string()});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kUpgradeSettle);
        EV_ResetSeen();
        // Read before the load, since the row without a place of its own compares against it.
        const VECTOR before = PlayerTaskWorks[0]->position;
        EV_Load(r.event);
        EV_Start();
        int frames = 0;
        bool orbit = false, hammer = false, glitter = false;
        // The first five steps run whatever EV_IsActive says; a scene that is not yet active right
        // after EV_Start would otherwise end the loop at once.
        while (frames < kLimit && (frames < 5 || EV_IsActive() != 0)) {
            stage.Step(1);
            ++frames;
            // These flags are gathered above the `continue` below, so they go on collecting in the
            // frames before and after the one that checks the orbit.
            glitter = glitter || UpgradeGlitter() != nullptr;
            hammer = hammer || (r.event == 0x16C && PlayerWorks[0] != nullptr &&
                                LirraScratchOf(PlayerWorks[0]).hammerOverride != 0 &&
                                LirraScratchOf(PlayerWorks[0]).hammerTarget == 1.26f);
            const EventCameraOrbitView o = EV_CameraOrbitView();
            // The length picks out the orbit. The checks below then run once, in the first frame
            // that shows it.
            if (orbit || o.frames != r.frames) continue;
            orbit = true;
            EXPECT_FLOAT_EQ(o.height, r.height);
            EXPECT_EQ(o.start.y, r.startY);
            EXPECT_EQ(o.end.y, r.endY);
            EXPECT_FLOAT_EQ(o.startDistance, r.startDistance);
            EXPECT_FLOAT_EQ(o.endDistance, r.endDistance);
            const TaskWork* w = PlayerTaskWorks[0];
            const VECTOR at = r.placed ? r.at : before;
            EXPECT_NEAR(w->position.x, at.x, 0.01f);
            EXPECT_NEAR(w->position.z, at.z, 0.01f);
            // Both sides are masked because angles a whole turn apart are the same heading. For
            // 0x165, 16384 - 64965 = -48581, which the mask turns into 16955.
            EXPECT_EQ(w->angle.y & 0xFFFF, (0x4000 - r.headingY) & 0xFFFF);
        }
        ASSERT_LT(frames, kLimit) << "the scene never ended";
        EXPECT_TRUE(orbit) << "skipped " << skipped;
        // A skipped run may end before the glitter appears, so only the run played through has to
        // show it.
        EXPECT_TRUE(glitter || skipped);
        if (r.event == 0x16C) {
            // Asked of the skipped run too, so the hammer's override has to be seen before the
            // skip ends the scene.
            EXPECT_TRUE(hammer);
            ASSERT_NE(PlayerWorks[0], nullptr);
            EXPECT_EQ(LirraScratchOf(PlayerWorks[0]).hammerOverride, 0)
                << "the hammer back under automatic scaling";
        }
        EXPECT_EQ(UpgradeGlitter(), nullptr);
        // The scene's sound slots are freed: a new table can be had.
        EXPECT_NE(EV_AllocSoundSlots(1), nullptr) << "skipped " << skipped;
        // Gives back the slot just taken as a probe, so that it is not still held when the next
        // pass begins.
        EV_FreeSoundSlots();
        EXPECT_EQ(EV_CameraOwner(), nullptr) << "the game camera is back";
        EXPECT_NE(IsControlEnabled(), 0);
        if (skipped) {
            // The taps start 150 frames in and last 40 frames, which leaves about 210 frames for
            // the scene to close.
            EXPECT_LT(frames, 400);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Items, UpgradeEvent, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, so the event number serves: 0x16A gives Event16A, nine
                             // bytes with its terminator.
                             char name[16];
                             std::snprintf(name, sizeof name, "Event%03X", info.param.event);
                             return std::string(name);
                         });

// Outcome of one play. A stage that did not get ready leaves zero frames and no voices.
struct ScenePlay {
    int frames = 0;
    std::vector<std::pair<int, int32_t>> voices; // (frame, clip) of each voice request
};

// Plays one scene in the given language and logs its length and voice changes. The language is a
// global setting that outlives the stage, so the old value is put back before returning.
ScenePlay PlayInLanguage(int32_t event, int32_t character, int32_t language) {
    ScenePlay play;
    Stage stage(
        StageSetup{.level = character == 3 ? 33 : kTestLevel, .character = character, .mode = kStoryPlay});
    if (!stage.Ready()) return play;
    stage.Step(kUpgradeSettle);
    const int32_t saved = GetScreenSettings().language;
    // Set before the load, so that loading and playing both see the same language.
    GetScreenSettings().language = language;
    EV_Load(event);
    EV_Start();
    // The baseline is taken after the start, so a request left from earlier is not logged. Only a
    // change of clip number is noticed: the same clip asked for twice running counts once.
    int32_t voice = GetLastVoiceRequest();
    while (play.frames < kLimit && (play.frames < 5 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++play.frames;
        if (GetLastVoiceRequest() != voice) {
            voice = GetLastVoiceRequest();
            play.voices.emplace_back(play.frames, voice);
        }
    }
    GetScreenSettings().language = saved;
    return play;
}

// Italian has no subtitles: the scene keeps its length, and its voices come on the same frames, as in
// a language with text (the first line, the changes of line and the closing take their fade frames).
TEST(UpgradePlay, WithoutSubtitlesAScenePlaysTheSameFramesAndVoices) {
    constexpr int32_t kEnglish = 1, kItalian = 5;
    for (const auto& [event, character] : {std::pair{0x165, 0}, std::pair{0x166, 0}, std::pair{0x16B, 3}}) {
        const ScenePlay text = PlayInLanguage(event, character, kEnglish);
        const ScenePlay none = PlayInLanguage(event, character, kItalian);
        ASSERT_LT(text.frames, kLimit) << std::hex << event;
        // Also catches a stage that did not get ready, since zero frames in both languages would
        // pass the equality below.
        EXPECT_GT(text.frames, 300) << std::hex << event;
        EXPECT_EQ(none.frames, text.frames) << std::hex << event;
        EXPECT_EQ(none.voices, text.voices) << std::hex << event;
        // Two empty lists would compare equal, so the log must be shown to hold something.
        EXPECT_GE(text.voices.size(), 2u) << "the jingle and the narrator";
    }
}

// Pellock's first orbit turns through 154736 units, more than two turns, in its 500 frames.
TEST(UpgradePlay, PellocksFirstOrbitTravelsTheWholeDifference) {
    Stage stage(StageSetup{.character = 0, .mode = kStoryPlay});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kUpgradeSettle);
    EV_Load(0x166);
    EV_Start();
    // `steps` adds up the rises of the orbit's counter; `travelled` stays 0 until the counter is
    // seen at the orbit's full length.
    int32_t travelled = 0, last = 0, steps = 0;
    bool seen = false;
    for (int i = 0; i < kLimit && EV_IsActive() + (i < 5 ? 1 : 0) != 0; ++i) {
        stage.Step(1);
        const EventCameraOrbitView o = EV_CameraOrbitView();
        // Other camera views are passed over; 500 is the length that the table above gives for
        // this scene's orbit.
        if (o.frames != 500) continue;
        if (!seen) {
            seen = true;
            // 54613 - (-100123) = 154736. Cut to 16 bits the difference would be 23664, so this
            // fails if the whole turns are lost.
            EXPECT_EQ(o.start.y - o.end.y, 154736);
        }
        // Only rises count, so a counter that stands still or falls back takes nothing off the
        // sum.
        if (o.counter > last) steps += o.counter - last;
        last = o.counter;
        travelled = o.counter == o.frames ? o.start.y - o.end.y : travelled;
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(steps, 500);
    EXPECT_EQ(travelled, 154736);
}

// One short shot: `frames` is the least length accepted, and `resume` is read only when `resumes`
// is true.
struct Shot {
    int32_t event;
    int frames;
    bool resumes;
    VECTOR resume;
};

// 0x176/0x177 and 0x17A/0x17B are one scene each; 0x178 and 0x179 end with player 1 at the square.
TEST(UpgradePlay, TheShortShotsPlayTheirWaitsAndHandTheFieldBack) {
    const Shot kShots[] = {{0x176, 85, false, {}},
                           {0x177, 85, false, {}},
                           {0x178, 85, true, {353.0f, 0.0f, 1605.0f}},
                           {0x179, 85, true, {353.0f, 0.0f, 1605.0f}},
                           {0x17A, 215, false, {}},
                           {0x17B, 215, false, {}},
                           {0x17C, 215, false, {}}};
    for (const Shot& s : kShots) {
        Stage stage(StageSetup{.character = 0, .mode = kStoryPlay});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kUpgradeSettle);
        EV_Load(s.event);
        EV_Start();
        int frames = 0;
        while (frames < kLimit && (frames < 5 || EV_IsActive() != 0)) {
            stage.Step(1);
            ++frames;
        }
        EXPECT_GE(frames, s.frames) << std::hex << s.event;
        // A shot listed with 85 frames may thus last 85 to 164, and one listed with 215 may last
        // 215 to 294.
        EXPECT_LT(frames, s.frames + 80) << std::hex << s.event;
        EXPECT_EQ(EV_CameraOwner(), nullptr);
        EXPECT_NE(IsControlEnabled(), 0);
        if (s.resumes) {
            const TaskWork* w = PlayerTaskWorks[0];
            EXPECT_NEAR(w->position.x, s.resume.x, 0.5f) << std::hex << s.event;
            EXPECT_NEAR(w->position.z, s.resume.z, 0.5f);
            // 16384 - 49152 = -32768, which the mask turns into 32768, half a turn.
            EXPECT_EQ(w->angle.y & 0xFFFF, (0x4000 - 49152) & 0xFFFF);
        }
    }
}

TEST(UpgradePlay, TheFortressLightsPlayedOrSkippedGiveTheActItsFogBack) {
    for (const bool skipped : {false, true}) {
        Stage stage(StageSetup{.character = 0, .mode = kStoryPlay, .pads = skipped ? SkipPads(150) : ""});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kUpgradeSettle);
        EV_Load(0x180);
        EV_Start();
        int frames = 0;
        bool light = false;
        while (frames < kLimit && (frames < 5 || EV_IsActive() != 0)) {
            stage.Step(1);
            ++frames;
            // The slot has to be filled in at least one frame and, as checked after the loop,
            // empty again at the end.
            light = light || EV_GetModelSlot(0) != nullptr;
        }
        EXPECT_TRUE(light);
        if (skipped) {
            EXPECT_LT(frames, 300);
        } else {
            EXPECT_GE(frames, 421);
        }
        EXPECT_EQ(EV_GetModelSlot(0), nullptr);
        const TaskWork* w = PlayerTaskWorks[0];
        // The same place is asked of both passes, so a skip has to set player 1 down just where
        // the full scene does.
        EXPECT_NEAR(w->position.x, 18.0f, 0.5f);
        EXPECT_NEAR(w->position.z, 636.0f, 0.5f);
        EXPECT_EQ(w->angle.x, 0);
        EXPECT_NE(IsControlEnabled(), 0);
    }
}

// Loading a scene (its phase 0) changes nothing of the world: no task, no move of player 1.
TEST(UpgradePlay, LoadingAnyOfTheScenesLeavesTheWorldAsItWas) {
    // One stage serves the whole list, so anything a load leaves behind is carried into the loads
    // after it.
    Stage stage(StageSetup{.character = 0, .mode = kStoryPlay});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kUpgradeSettle);
    for (const int32_t event :
         {0x160, 0x165, 0x166, 0x167, 0x168, 0x169, 0x16A, 0x16B, 0x16C, 0x16D, 0x16E,
          0x16F, 0x170, 0x171, 0x176, 0x177, 0x178, 0x179, 0x17A, 0x17B, 0x17C, 0x180}) {
        const VECTOR at = PlayerTaskWorks[0]->position;
        // Read anew for each event, so that each load is measured on its own and has its own
        // allowance of one task.
        const int before = stage.Last().tasks;
        EV_Load(event);
        stage.Step(1);
        // EV_Load alone must not set a scene running; that takes EV_Start.
        EXPECT_EQ(EV_IsActive(), 0) << std::hex << event;
        EXPECT_LE(stage.Last().tasks, before + 1) << std::hex << event; // the music task the load makes
        EXPECT_FLOAT_EQ(PlayerTaskWorks[0]->position.x, at.x) << std::hex << event;
        EXPECT_FLOAT_EQ(PlayerTaskWorks[0]->position.z, at.z) << std::hex << event;
    }
}

// The past scene plays to its end and takes its people, Glinders, glow, creature and fades away.
TEST(UpgradePlay, ThePastSceneRaisesTheGlindersShowsTheCreatureAndLeavesNothing) {
    Stage stage(StageSetup{.level = 34, .act = 2, .character = 0, .mode = kStoryPlay});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kUpgradeSettle);
    const int before = stage.Last().tasks;
    EV_Load(0x160);
    EV_Start();
    int frames = 0;
    bool creature = false, girl = false;
    while (frames < kLimit && (frames < 5 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        // Remembered from any frame, since the creature and the girl must both be gone again after
        // the scene.
        creature = creature || EV_GetNyru() != nullptr;
        girl = girl || PlayerTasks[2] != nullptr;
    }
    ASSERT_LT(frames, kLimit);
    EXPECT_GE(frames, 815) << "its fixed waits (820, the first counted with the start)";
    EXPECT_TRUE(creature);
    EXPECT_TRUE(girl);
    // Gives tasks that end a little after the scene time to go before they are looked for and
    // counted.
    stage.Step(20);
    EXPECT_EQ(EV_GetNyru(), nullptr);
    EXPECT_EQ(PlayerTasks[2], nullptr);
    EXPECT_EQ(EV_GetEffectSlot(10), nullptr);
    EXPECT_LE(stage.Last().tasks, before + 2) << "actors, Glinders, glow and fades are gone";
}

// Dunmo walks into the Reelvo in the jungle: the item object starts its scene, which takes control, holds
// him where he took it and hands play back; skipped 90 frames in, it ends the same way.
TEST(UpgradePlay, TakingTheReelvoInTheJunglePlaysItsScene) {
    constexpr VECTOR kItem = {1305.05f, 120.42f, -705.03f};
    for (const bool skipped : {false, true}) {
        Stage stage(StageSetup{.level = 33,
                               .act = 0,
                               .character = 7,
                               .mode = kStoryPlay,
                               .pads = skipped ? SkipPads(90) : std::string()});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kUpgradeSettle);
        EV_ResetSeen();
        // Three units off in x, so ending within 0.5 of the item shows that he was moved onto the
        // spot.
        PlayerTaskWorks[0]->position = VECTOR{kItem.x + 3.0f, kItem.y, kItem.z};
        int frames = 0;
        bool started = false, controlOff = false;
        // Here the item starts the scene, not the test, so the loop first waits for the start and
        // only then for the end.
        while (frames < kLimit && (!started || EV_IsActive() != 0)) {
            stage.Step(1);
            ++frames;
            started = started || (EV_IsActive() != 0 && EV_CurrentEvent() == 0x170);
            controlOff = controlOff || (started && IsControlEnabled() == 0);
            // A start that has not come after 600 frames is given up; the assertion below then
            // reports it without running on to kLimit.
            if (!started && frames > 600) break;
        }
        ASSERT_TRUE(started) << "the item starts its scene";
        EXPECT_TRUE(controlOff);
        stage.Step(5);
        EXPECT_NE(IsControlEnabled(), 0);
        EXPECT_NEAR(PlayerTaskWorks[0]->position.x, kItem.x, 0.5f);
        EXPECT_NEAR(PlayerTaskWorks[0]->position.z, kItem.z, 0.5f);
    }
}

} // namespace
