// The city field played headless through the stage harness: entering area 0, walking into its
// scene-change volume and arriving at area 3's pier; the areas' sounds, the hotel's lights, the hint
// actors and the boat.
#include "Advertise/hints.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "content/city.h"
#include "event/event.h"
#include "fenwold/display.h"
#include "fenwold/sysrecords.h"
#include "fields/city/cityexits.h"
#include "fields/city/cityfield.h"
#include "fields/city/cityhints.h"
#include "fields/city/cityscenery.h"
#include "fields/fieldentry.h"
#include "fields/fieldmap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/types.h"
#include "music.h"
#include "orv/DataModule.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

// The result points into the caller's vector and holds only until that grows, so the tests read it
// before stepping the stage again. Frames without a player, as during loading, are passed over,
// and null means that the act has not been reached.
const TraceFrame* FirstWithPlayer(const std::vector<TraceFrame>& trace, int32_t act) {
    for (const TraceFrame& f : trace)
        if (f.player && f.level == 26 && f.act == act) return &f;
    return nullptr;
}

TEST(CityFieldPlay, AreaZerosVolumeLeadsToTheAreaThreePier) {
    // The title card and the fade, then the stick held forward.
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0, .pads = "220 0\n160 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    // The start is checked while the pad script is still in its 220 idle frames, so the stick has
    // not yet moved the player off the entry point.
    stage.Step(200);
    const TraceFrame* start = FirstWithPlayer(stage.Trace(), 0);
    ASSERT_NE(start, nullptr);
    EXPECT_NEAR(start->pos[0], 270.0f, 0.01f) << start->text;
    EXPECT_NEAR(start->pos[1], 4.0f, 1.0f) << start->text;
    EXPECT_NEAR(start->pos[2], 277.0f, 0.01f) << start->text;
    EXPECT_NEAR(stage.Last().pos[1], 4.0f, 0.5f) << "standing on the land: " << stage.Last().text;
    EXPECT_EQ(GetRequestedBGM(), kQMMusic) << "the city's music";
    // The backdrop's list came with the level, so the sky draws.
    const TEXLIST* sky = GetCityBackdropTexList();
    EXPECT_EQ(TexListNotReady(sky), 0) << "the backdrop's list holds its " << sky->nbTexture << " textures";
    const TraceFrame* pier = nullptr;
    // The stage advances 30 steps at a time, but the whole trace is searched, so the frame found
    // is the one of arrival and not the last of the batch.
    for (int i = 0; i < 900 && pier == nullptr; i += 30) {
        stage.Step(30);
        pier = FirstWithPlayer(stage.Trace(), 3);
    }
    ASSERT_NE(pier, nullptr) << stage.Last().text;
    EXPECT_NEAR(pier->pos[0], 587.0f, 0.01f) << pier->text;
    EXPECT_NEAR(pier->pos[1], 50.0f, 1.0f) << pier->text;
    EXPECT_NEAR(pier->pos[2], 1772.0f, 0.01f) << pier->text;
    stage.Step(20);
    EXPECT_NEAR(stage.Last().pos[1], 50.0f, 1.0f) << "standing on the pier: " << stage.Last().text;
    EXPECT_EQ(QMHintActorCount(), kQMMaxHintActors) << "the first three of six applicable hints";
    // The area's own list came with it: the sea strips' textures are there.
    auto** areaLists = static_cast<TEXLIST**>(BoundTables.KUV00_TEXLISTS);
    ASSERT_NE(areaLists, nullptr);
    ASSERT_GE(areaLists[3]->nbTexture, 177u);
    EXPECT_EQ(TexListNotReady(areaLists[3]), 0) << "area 3's list is loaded";
    // The pier's test event: its start frees the hint actors, its hand-back makes them again.
    bool freed = false, madeAgain = false;
    for (int i = 0; i < 3000 && !madeAgain; ++i) {
        stage.Step(1);
        if (!freed && QMHintActorCount() == 0) freed = true;
        if (freed && QMHintActorCount() == kQMMaxHintActors) madeAgain = true;
    }
    EXPECT_TRUE(freed);
    EXPECT_TRUE(madeAgain);
    EXPECT_EQ(EV_CheckSeen(kTestEventNumber), 1) << "the pier's event is the test event";
    EXPECT_EQ(stage.Last().act, 3);
}

TEST(CityFieldPlay, LevelsTwentySevenAndTwentyEightGetNoCutsceneHooks) {
    Stage stage(StageSetup{.level = 27, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    ASSERT_EQ(QMHintActorCount(), kQMMaxHintActors);
    // The second argument is the moment: 0 for the start of a cutscene, 1 for the hand-back. The
    // level passed in decides, not the one running, so the call with 26 below does free the actors
    // and shows that the first two could have been noticed.
    RunFieldEventHook(27, 0);
    RunFieldEventHook(28, 0);
    stage.Step(2);
    EXPECT_EQ(QMHintActorCount(), kQMMaxHintActors);
    RunFieldEventHook(26, 0);
    stage.Step(2);
    EXPECT_EQ(QMHintActorCount(), 0);
    // The pause map: the six areas have one, the areas past them none.
    EXPECT_EQ(QMFieldMapLoad(6), 0);
    // A successful load returns 1 and has to be paired with a free. The refused area 6 leaves
    // nothing to give back.
    EXPECT_EQ(QMFieldMapLoad(3), 1);
    QMFieldMapFree(3);
}

TEST(CityFieldPlay, AreaFivesPanelsTakeTurnsEverySeventyFrames) {
    Stage stage(StageSetup{.level = 26, .act = 5, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    Task* panels = nullptr;
    // The inner loop does not stop at the first match, so the count below matters: with exactly
    // one such task there is no doubt which was found.
    for (int level = 0; level <= 8 && panels == nullptr; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == QMArea5PanelsExec) panels = t;
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(CountTasksWithExec(QMArea5PanelsExec), 1);
    const int32_t state = QMArea5PanelState(panels);
    int32_t flips = 0;
    // The window is two turns long, so it holds two changes wherever in a turn it begins.
    for (int i = 0; i < 140; ++i) {
        stage.Step(1);
        // After an even number of flips the starting state is expected, after an odd number the
        // other one. Starting from 0, the first 1 counts as a flip, the 1s after it do not, and
        // the next 0 makes two.
        flips += QMArea5PanelState(panels) != (flips % 2 == 0 ? state : 1 - state) ? 1 : 0;
    }
    EXPECT_EQ(flips, 2) << "two turns of 70 frames";
}

// This matches the function a task runs at present, so one still in its loader is not found by its
// later exec. Null means that there is none.
Task* FindTask(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// This counts living tasks in any of an actor's three states, apart from the list behind
// QMHintActorCount. An actor dropped from the list but not destroyed would show up here.
int32_t LiveHintActors() {
    return CountTasksWithExec(QMHintActorFirstExec) + CountTasksWithExec(QMHintActorIdleExec) +
           CountTasksWithExec(QMHintActorTalkExec);
}

// A slot whose frames have run out does not count, even if it still holds the id.
bool SoundQueued(int32_t id) {
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        if (GetSoundRequest(i).id == id && GetSoundRequest(i).framesLeft != 0) return true;
    return false;
}

TEST(CityFieldPlay, AreaTwoHasItsHeldSoundAndNoMusic) {
    Stage stage(StageSetup{.level = 26, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    bool delayed = false;
    for (int i = 0; i < 200; ++i) {
        stage.Step(1);
        // The delay task could come and go within the 200 steps, so it is looked for after each
        // one and not just at the end.
        delayed = delayed || CountTasksWithExec(QMFieldMusicDelayExec) > 0;
    }
    EXPECT_FALSE(delayed) << "no delayed music in area 2";
    EXPECT_NE(GetRequestedBGM(), kQMMusic);
    EXPECT_TRUE(SoundQueued(547));
}

TEST(CityFieldPlay, TheHotelsLightsChangeOnlyWhenItsZoneDoes) {
    Stage stage(StageSetup{.level = 26, .act = 4, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    ASSERT_NE(CameraTaskWork, nullptr);
    const int32_t zone = QMFieldHotelZone();
    // The mark is a colour the field does not use for this, so if the field sets its own colours
    // again the mark is overwritten and the change can be seen.
    constexpr uint32_t kMark = 0xFF123456u, kDay = 0xFF18DCF0u;
    auto colour = [] {
        uint32_t a = 0, b = 0, c = 0;
        hxGetBackgroundColors(&a, &b, &c);
        return a;
    };
    hxSetBackgroundColors(kMark, kMark, kMark);
    stage.Step(10);
    EXPECT_EQ(colour(), kMark) << "the same zone: nothing re-applied";
    // Through the hotel's wall to the other side: the zone changes once the camera follows, and the
    // lights and colours are set again, once.
    const float z = zone == 2 ? 1950.0f : 1560.0f;
    PlayerTaskWorks[0]->position = {-380.0f, 0.0f, z};
    // The zone follows the camera and not the player, so it changes some steps after the jump. The
    // limit ends the wait if the camera does not get across.
    for (int i = 0; i < 120 && QMFieldHotelZone() == zone; ++i)
        stage.Step(1);
    ASSERT_NE(QMFieldHotelZone(), zone) << "camera at " << CameraTaskWork->position.z;
    stage.Step(1);
    EXPECT_EQ(colour(), kDay);
    hxSetBackgroundColors(kMark, kMark, kMark);
    stage.Step(10);
    EXPECT_EQ(colour(), kMark) << "in the new zone the lights stay as they were";
}

// Hints 0 and 2 never apply (a character condition no one meets), the others always.
constexpr int16_t kNobody[] = {kHintCharacter, 0, kHintEnd};
// A page with no text closes the list.
const StageHintPage kPages[] = {{"A hint.", 0}, {nullptr, 0}};
// An entry without conditions applies to everyone. The gaps at 0 and 2 make an actor's place
// differ from its hint number: actor 1 must carry hint 3.
const HintEntry kSomeHints[12] = {{kNobody, kPages}, {nullptr, kPages}, {kNobody, kPages}, {nullptr, kPages},
                                  {nullptr, kPages}, {nullptr, kPages}, {nullptr, kPages}, {nullptr, kPages},
                                  {nullptr, kPages}, {nullptr, kPages}, {nullptr, kPages}, {nullptr, kPages}};
const HintTable kSomeHintTable = {kSomeHints, 12};

TEST(CityFieldPlay, HintActorsAreTheFirstThreeThatApplyAndAreNeverDoubled) {
    Stage stage(StageSetup{.level = 26, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    SetStageHintFallback(&kSomeHintTable); // four of area 3's six hints apply: 1, 3, 4 and 5
    RunFieldEventHook(26, 1);
    ASSERT_EQ(QMHintActorCount(), kQMMaxHintActors);
    // Hint 5 applies as well, but the three places are taken in table order before it is reached.
    const int32_t hints[kQMMaxHintActors] = {1, 3, 4};
    for (int32_t n = 0; n < kQMMaxHintActors; ++n)
        EXPECT_EQ(static_cast<int8_t>(QMHintActor(n)->work->id), hints[n]) << "actor " << n;
    // A second hand-back without a cutscene start between frees the listed actors first.
    RunFieldEventHook(26, 1);
    // The actors are counted both by the list and by their tasks. Six living tasks against three
    // listed would mean that the first set had been left behind.
    stage.Step(2);
    EXPECT_EQ(QMHintActorCount(), kQMMaxHintActors);
    EXPECT_EQ(LiveHintActors(), kQMMaxHintActors);
}

TEST(CityFieldPlay, AreaOnesSignsBlinkThenScrollAndItsLampsChase) {
    Stage stage(StageSetup{.level = 26, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    int32_t dayTasks = 0;
    // The day task is recognised by its display function, so the lists are walked here instead of
    // counting by exec.
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            dayTasks += t->display == QMArea1DayDraw ? 1 : 0;
    EXPECT_EQ(dayTasks, 1) << "by day the signs stand unlit";

    // The night task as the set-up makes it at night: 360 frames of blinking, then 360 of scrolling.
    Task* night = CreateTask(kTaskFlagTaskWork, 3, QMArea1NightExec);
    // Level and act packed in one word, here 6657 for level 26, act 1. The task is then driven by
    // direct calls, so the stage does not advance and each call is one frame.
    night->work->userWord = 26 << 8 | 1;
    const CityArea1Scenery& s = GetCityArea1Scenery();
    // These point into the live models, so they show each scroll as it happens. The starting
    // values are copied out for comparison.
    const MESHSET_UV* sign0 = s.signs[0]->model->meshsets[0].uvs;
    const MESHSET_UV* sign2 = s.signs[2]->model->meshsets[0].uvs;
    const int16_t v0 = sign0->v, v2 = sign2->v;
    int32_t dark = 0;
    for (int32_t frame = 1; frame <= 360; ++frame) {
        QMArea1NightExec(night);
        // The flag is 1 while the sign is dark. It goes up on the 30th call and down on the 60th,
        // so frames 30 to 59 count, 30 in every 60.
        dark += QMArea1BlinkFlag(night);
        if (frame == 30) {
            EXPECT_EQ(QMArea1BlinkFlag(night), 1);
        }
        if (frame == 60) {
            EXPECT_EQ(QMArea1BlinkFlag(night), 0);
        }
    }
    EXPECT_EQ(dark, 6 * 30) << "dark for the last 30 frames of every 60";
    EXPECT_EQ(sign0->v, v0) << "the two signs stand while the sign blinks";
    EXPECT_NE(sign2->v, v2) << "the third sign scrolls all the time";
    for (int32_t frame = 0; frame < 20; ++frame)
        QMArea1NightExec(night);
    EXPECT_NE(sign0->v, v0) << "then the two signs scroll";
    DestroyTask(night);

    // The lamp chase: every third lamp, one step every 10 frames, for 800 frames; then a sweep.
    Task* chase = CreateTask(kTaskFlagTaskWork, 3, QMLampChaseInit);
    QMLampChaseInit(chase);
    // Lamp 0 is the leftmost character, so the first two patterns below, lamps 2, 5, 8 and then 1,
    // 4, 7, show the chase moving down the chain.
    auto lit = [] {
        std::string on;
        for (int32_t i = 0; i < kQMLamps; ++i)
            on += QMLampStates()[i] != 0 ? '1' : '0';
        return on;
    };
    auto run = [&](int32_t frames) {
        for (int32_t i = 0; i < frames; ++i)
            QMLampChaseExec(chase);
    };
    run(10);
    EXPECT_EQ(lit(), "0010010010");
    run(10);
    EXPECT_EQ(lit(), "0100100100");
    run(781); // to the 801st frame
    EXPECT_EQ(lit(), "0000000000");
    // The sweep changes one lamp every 6 frames, so the ten lamps need 60 frames for each of its
    // four parts, 240 in all.
    run(6 * 10);
    EXPECT_EQ(lit(), "1111111111") << "on up the chain";
    run(6 * 10);
    EXPECT_EQ(lit(), "0000000000") << "off up the chain";
    run(6 * 5);
    EXPECT_EQ(lit(), "0000011111") << "on down from the top";
    run(6 * 5 + 6 * 10);
    EXPECT_EQ(lit(), "0000000000") << "off down the chain";
    run(10);
    EXPECT_EQ(lit(), "0010010010") << "the every-third pattern again";
    DestroyTask(chase);
}

TEST(CityFieldPlay, TheBoatOutsideTheStationActWaitsWithACaption) {
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(60);
    Task* boat = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, BoatLoad);
    ASSERT_NE(boat, nullptr);
    // The loader is called directly, and the debug text is read straight afterwards, before
    // another step can replace it.
    BoatLoad(boat);
    int32_t count = 0;
    const DebugTextEntry* entries = DebugPrintEntries(&count);
    bool caption = false;
    for (int32_t i = 0; i < count; ++i)
        if (entries[i].text != nullptr && std::strcmp(entries[i].text, "ACT STATION ONLY !") == 0) {
            caption = true;
            // The place is given in character cells, column 10 and row 8, and scaled by the text
            // size: at size 16 that would be 160, 128.
            EXPECT_EQ(entries[i].x, static_cast<int16_t>(10 * entries[i].size));
            EXPECT_EQ(entries[i].y, static_cast<int16_t>(8 * entries[i].size));
        }
    EXPECT_TRUE(caption);
    EXPECT_EQ(boat->exec, BoatLoad) << "still its loader: built in act 3 only";
    EXPECT_EQ(boat->display, nullptr);
    DestroyTask(boat);
}

TEST(CityFieldPlay, StandingOnTheBoatBoardsItAndLeavesForTheFortress) {
    Stage stage(StageSetup{.level = 26, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    SetEventFlag(162); // the boat serves Torvo
    stage.Step(200);
    bool spawned = false, boarded = false, left = false;
    // The starting values of -1 match none of the expected results, so a value that was not picked
    // up cannot pass by chance.
    int32_t onBoard = 0, leaveCount = -1, entrance = -1, next = -1;
    for (int32_t frame = 0; frame < 400 && !left; ++frame) {
        // Player 0 kept standing on the middle of the deck until it boards; the contact bit that the
        // collision layer raises for something resting on the boat is raised here, as the boat reads it.
        if (!boarded && PlayerTaskWorks[0] != nullptr)
            PlayerTaskWorks[0]->position = {kCityBoatX, kCityBoatY + 2.0f, kCityBoatZ};
        // The bit is raised before each step, ahead of the boat's own exec. It can be set once the
        // boat has left its loader, which is when BoatExec is found.
        if (Task* boat = FindTask(BoatExec); boat != nullptr && !boarded)
            boat->work->flags |= CollisionWorkTouchedAbove;
        stage.Step(1);
        Task* boat = FindTask(BoatExec); // gone with the stage once the level changes
        if (boat == nullptr) continue;
        spawned = true;
        const TaskWork* w = boat->work;
        // The same byte counts the frames on board and then the frames of boarding. The last value
        // seen afloat is kept because it is gone once the mode has changed: 15 seen, then boarding
        // on the 16th.
        if (w->mode == kBoatAfloat) onBoard = w->userByte;
        if (!boarded && w->mode == kBoatBoarding) {
            boarded = true;
            EXPECT_EQ(onBoard, 15) << "boards on the 16th frame on board";
        }
        if (w->mode == kBoatBoarding) {
            EXPECT_NE(GetGameState().exitRequest, kStageEndChangeLevel) << "boarding frame " << w->userByte;
        }
        if (w->mode == kBoatLeaving) {
            left = true;
            leaveCount = w->userByte;
            // Entrance and next level are taken on the very frame the boat leaves, before the
            // level change can put other values there.
            entrance = GetGameState().entrance;
            next = GetNextLevelAct();
        }
    }
    ASSERT_TRUE(spawned);
    ASSERT_TRUE(boarded) << "never boarded: " << stage.Last().text;
    ASSERT_TRUE(left) << "never left: " << stage.Last().text;
    EXPECT_EQ(leaveCount, 41) << "the boat leaves on the 41st frame of boarding";
    EXPECT_EQ(entrance, 7);
    // Level 29 in the high byte and act 0 in the low one, 7424 as a number.
    EXPECT_EQ(next, 29 << 8 | 0);
}

} // namespace
