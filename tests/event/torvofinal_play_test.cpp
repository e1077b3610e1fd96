// Torvo's story from the past field back to the city and the flying ship played headless where the story
// plays it (the fields' story start), each scene through to its hand-back and once more skipped 90 waited
// frames in: the engine loads the scene's module, play resumes where the scene puts Torvo (his whole pose,
// as the scene's last turn leaves it), the scenes that stop every sound leave none playing, the scenes that
// place nobody leave him where he stands, and none of the scene's cast is left.
#include "Advertise/frontend.h"
#include "bosses/okkavanarena.h"
#include "collision/collision.h"
#include "endprobe.h"
#include "event/event.h"
#include "event/eventfrog.h"
#include "event/eventhovercraft.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "fields/jungle/jdscenery.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "mainloop.h"
#include "music.h"
#include "objects/storysequence.h"
#include "player/playertables.h"
#include "sebank.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"
#include "vibration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kTorvofinalPlaySettle = 250; // the title card and the fade from black
constexpr int kTorvofinalPlayStand = 60;   // frames where the scene starts before it is started
constexpr int kTorvofinalPlayLimit = 2500;
constexpr int32_t kTorvofinalPlayStoryPlay = 4;
constexpr int kTorvofinalPlaySkipAfter = 90;
constexpr float kTorvofinalPlayNudge = 3.0f;
constexpr float kStandsStill = 1.0f;     // the most Torvo moves in a pass where nothing places him
constexpr int kEndWindow = 30;           // a played scene's last frames: its end phase and the hand-back
constexpr int kSettleAfter = 60;         // frames after the hand-back in which Torvo comes to stand
constexpr float kGroundBelow = 16.0f;    // how far below the hand-back place the field's ground may lie
constexpr int32_t kHeadingBase = 0x4000; // a script Y angle a is the task's heading 0x4000 - a

// What sets a scene apart in the table.
enum : uint32_t {
    PlacesNobody = 1,   // the scene sets no position (the story moves on from where he stands)
    StartedDirect = 2,  // started as the story start does once its fade-out has run (EV_Load, EV_Start)
    StopsAllSounds = 4, // the end phase stops every sound effect, the scene's and the field's
};

struct TorvofinalCase {
    const char* name;
    int32_t level, act, event;
    int32_t fixedFrames; // the sum of the scene's fixed waits
    const char* bank;    // the event bank the play phase loads (null: none, or checked on its own)
    VECTOR resume;
    ANGLE3 resumeAngles; // the script angles play resumes with
    uint32_t traits = 0;
    bool resumes() const { return (traits & PlacesNobody) == 0; }
};

struct TorvofinalSceneRun {
    int frames = 0;
    int endFrom = 0; // where the scene's end begins: the skip's press, or a played scene's last frames
    bool loaded = false;
    VECTOR end = {};
    int32_t angle = 0;
    bool endPose = false; // a pass at the hand-back place shows the whole pose the scene gives
    int32_t torvoPushOff = endprobe::kNoCast; // Torvo's and slot 2's collision in that pass
    int32_t castPushOff = endprobe::kNoCast;
    float largestEndStep = 0.0f; // Torvo's largest step between two passes from endFrom on
    int32_t soundsBefore = 0;    // the most sound-queue entries busy before endFrom
    int32_t soundsAtEnd = 0;     // the fewest busy from endFrom on
    VECTOR settled = {};         // Torvo a second after the hand-back
    bool bank = false;           // the case's bank stood in the event slot during the scene
};

constexpr int32_t kEventBankSlot = 6;

// True when the event slot holds the bank of that name.
bool EventBankIs(const char* name) {
    const SoundBank* bank = BankInSlot(kEventBankSlot);
    return name != nullptr && bank != nullptr && bank->path.find(name) != std::string::npos;
}

// The stand-in for a field's sound: the rings' sound of the common bank, held by a priority no request of
// the scenes reaches.
constexpr int32_t kStandInSound = 7, kStandInPriority = 100;
int g_standInOwner = 0;

// The task's angles for a scene's script angles.
ANGLE3 TaskAngles(const ANGLE3& script) {
    return {script.x, kHeadingBase - script.y, script.z};
}

// `watch` is called after each frame of the scene with the frame number.
TorvofinalSceneRun TorvofinalPlay(const TorvofinalCase& c, int tapFrom,
                                  const std::function<void(int)>& watch = nullptr) {
    TorvofinalSceneRun run;
    std::string pads;
    if (tapFrom > 0) {
        pads = std::to_string(kTorvofinalPlaySettle + kTorvofinalPlayStand + tapFrom) + " 0\n";
        for (int i = 0; i < 40; ++i)
            pads += "1 8\n1 0\n";
    }
    Stage stage(StageSetup{
        .level = c.level, .act = c.act, .character = 0, .mode = kTorvofinalPlayStoryPlay, .pads = pads});
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return run;
    stage.Step(kTorvofinalPlaySettle);
    if (c.resumes() && PlayerTaskWorks[0] != nullptr) PlayerTaskWorks[0]->position = c.resume;
    stage.Step(kTorvofinalPlayStand);
    endprobe::Start();
    testing::internal::CaptureStderr();
    if ((c.traits & StartedDirect) != 0) {
        EV_Load(c.event);
        EV_Start();
    } else {
        StartStoryEvent(c.event);
    }
    bool started = false;
    int startedAt = 0;
    while (run.frames < kTorvofinalPlayLimit && (!started || EV_IsActive() != 0)) {
        endprobe::g_frame = run.frames + 1;
        stage.Step(1);
        ++run.frames;
        if (!started && EV_IsActive() != 0 && EV_CurrentEvent() == c.event) {
            started = true;
            startedAt = run.frames;
            // A long sound of no owner of the scene's, as the field's own would be: only a stop of every
            // sound ends it.
            if ((c.traits & StopsAllSounds) != 0)
                PlaySETimed(kStandInSound, &g_standInOwner, kStandInPriority, 0, kTorvofinalPlayLimit);
        }
        if (started) run.bank = run.bank || EventBankIs(c.bank);
        if (watch && started) watch(run.frames);
    }
    endprobe::Stop();
    run.endFrom = tapFrom > 0 ? endprobe::SkipFrame(startedAt, tapFrom + 1) : run.frames - kEndWindow;
    if (c.resumes()) {
        const endprobe::Sample* end =
            endprobe::EndPass(run.endFrom, c.resume, TaskAngles(c.resumeAngles), kTorvofinalPlayNudge);
        run.endPose = end != nullptr;
        if (end != nullptr) {
            run.torvoPushOff = end->torvoPushOff;
            run.castPushOff = end->castPushOff;
        }
    }
    run.largestEndStep = endprobe::LargestStepFrom(run.endFrom);
    run.soundsBefore = endprobe::MostSoundsBefore(run.endFrom);
    run.soundsAtEnd = endprobe::FewestSoundsFrom(run.endFrom);
    char module[32];
    std::snprintf(module, sizeof module, "EV_Load: ev%04X.rel", static_cast<unsigned>(c.event));
    run.loaded = testing::internal::GetCapturedStderr().find(module) != std::string::npos;
    const stageharness::TraceFrame& handBack = stage.Last();
    run.end = {handBack.pos[0], handBack.pos[1], handBack.pos[2]};
    if (PlayerTaskWorks[0] != nullptr) run.angle = PlayerTaskWorks[0]->angle.y;
    stage.Step(20);
    EXPECT_EQ(PlayerTasks[2], nullptr) << "the cast is deleted";
    EXPECT_EQ(EV_GetHovercraft(), nullptr);
    stage.Step(kSettleAfter);
    if (PlayerTaskWorks[0] != nullptr) run.settled = PlayerTaskWorks[0]->position;
    return run;
}

const TorvofinalCase kCases[] = {
    {"TorvoFollowsADriftingLight",
     33,
     2,
     0x01E,
     1456,
     "E_001E",
     {-569.19f, -0.364f, -592.036f},
     {10, 32512, 2}},
    {"OanuAmongTheStillCreatures", 34, 2, 0x022, 1042, "E_0022", {}, {}, PlacesNobody | StopsAllSounds},
    {"BrudoJoinsOnTheShip",
     29,
     0,
     0x01D,
     930,
     "E_0009",
     {-44.9f, 745.65f, -231.87f},
     {718, 29278, 281},
     StopsAllSounds},
    {"BrudoDemandsTheGems",
     33,
     0,
     0x028,
     671,
     nullptr,
     {28.0f, 80.0f, 220.0f},
     {0, -39936, 0},
     StartedDirect | StopsAllSounds},
    {"TorvoArrivesInThePast", 34, 2, 0x021, 421, nullptr, {-0.885f, -71.0f, 1279.62f}, {0, 31840, 0}},
    {"TorvoChasesTheHoverVehicle",
     33,
     2,
     0x023,
     453,
     "E_0007",
     {-724.0f, 14.44f, -885.54f},
     {64338, 36035, 64709}},
    {"TheChangedBiplaneLandsOnTheShip", 29, 0, 0x029, 353, "E_0029", {0.0f, 700.0f, -1078.0f}, {0, 0, 0}},
    {"TorvoAndKipoComeToInTheCity", 26, 1, 0x02A, 243, nullptr, {-535.4f, -2.4f, 946.5f}, {0, 64038, 0}},
};

// Where and how the scene hands play back: Torvo's place and whole pose when the scene sets them, else
// not moved by its end; every sound stopped by the end of the scenes that stop them all.
void ExpectHandBack(const TorvofinalCase& c, const TorvofinalSceneRun& run) {
    if (c.resumes()) {
        EXPECT_NEAR(run.end.x, c.resume.x, kTorvofinalPlayNudge);
        EXPECT_NEAR(run.end.y, c.resume.y, kTorvofinalPlayNudge);
        EXPECT_NEAR(run.end.z, c.resume.z, kTorvofinalPlayNudge);
        EXPECT_EQ(static_cast<uint16_t>(run.angle), static_cast<uint16_t>(kHeadingBase - c.resumeAngles.y));
        EXPECT_TRUE(run.endPose) << "no pass at the hand-back shows the angles (" << c.resumeAngles.x << ", "
                                 << c.resumeAngles.y << ", " << c.resumeAngles.z << ")";
        // Play goes on from there: he stands on the field's ground, not falling through a gap.
        EXPECT_LE(endprobe::Distance(run.settled, c.resume), kGroundBelow)
            << "a second later Torvo is at (" << run.settled.x << ", " << run.settled.y << ", "
            << run.settled.z << ")";
    } else {
        EXPECT_LE(run.largestEndStep, kStandsStill) << "the end placed Torvo";
    }
    if ((c.traits & StopsAllSounds) != 0) {
        EXPECT_EQ(run.soundsAtEnd, 0) << "a sound plays on through the end";
    }
    if (c.bank != nullptr) {
        EXPECT_TRUE(run.bank) << "the event bank " << c.bank;
    }
}

struct TorvoFinalScene : ::testing::TestWithParam<TorvofinalCase> {};

TEST_P(TorvoFinalScene, PlaysWhereTheStoryStartsItAndResumesWhereItPutsTorvo) {
    const TorvofinalCase& c = GetParam();
    for (const int tap : {0, kTorvofinalPlaySkipAfter}) {
        SCOPED_TRACE(tap == 0 ? "played through" : "skipped");
        const TorvofinalSceneRun run = TorvofinalPlay(c, tap);
        ASSERT_LT(run.frames, kTorvofinalPlayLimit) << "the scene never ended";
        EXPECT_TRUE(run.loaded);
        if (tap == 0) {
            EXPECT_GE(run.frames, c.fixedFrames);
        } else {
            EXPECT_LT(run.frames, c.fixedFrames) << "the skip ended it";
            if ((c.traits & StopsAllSounds) != 0) {
                EXPECT_GT(run.soundsBefore, 0) << "the stand-in sound was refused";
            }
        }
        ExpectHandBack(c, run);
        EXPECT_EQ(EV_CheckSeen(c.event), 1);
    }
}

Task* FindTaskWithExec(TaskFunc exec) {
    for (const int level : {8, 0, 1, 2, 3, 4, 5, 6})
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// The jungle's object that waits for flag 156 (the pyramid, low until the flag is set) begins its change
// within the scene, and the flag stays set after a full play and after a skip.
TEST(TorvoFinalState, TheDriftingLightsSceneSetsTheJunglesChangeFlagAfterItsFirstCut) {
    constexpr int32_t kLow = 0;
    for (const int tap : {0, kTorvofinalPlaySkipAfter}) {
        SCOPED_TRACE(tap);
        int32_t first = -1, last = -1;
        TorvofinalPlay(kCases[0], tap, [&](int) {
            float rise = 0.0f;
            int32_t rocks = 0;
            last = JDPyramidState(FindTaskWithExec(JDRisingPyramid), &rise, &rocks);
            if (first < 0) first = last;
        });
        EXPECT_EQ(first, kLow) << "the pyramid stands low when the scene begins";
        EXPECT_GT(last, kLow) << "the pyramid has not begun to rise within the scene";
        EXPECT_EQ(GetStoryProgress().eventFlags[156], 1);
    }
}

// Clearing level 7's act 2 as Torvo plays the mural scene first: its flash reaches full white and stays
// until the end deletes it, and the clear then takes effect.
// (The end places nobody: Torvo stands where the flash found him.)
TEST(TorvoFinalState, ClearingTheSecondActOfLevelSevenShowsTheMuralAndEndsInAWhiteFlash) {
    Stage stage(StageSetup{.level = 7, .act = 2, .character = 0, .mode = kTorvofinalPlayStoryPlay});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvofinalPlaySettle);
    endprobe::Start();
    RequestStageEnd(kStageEndClear);
    ASSERT_EQ(EV_IsActive(), 1) << "the clear starts the scene first";
    EXPECT_EQ(EV_CurrentEvent(), 0x020);
    int frames = 0, whiteFrames = 0;
    bool bank = false;
    while (frames < kTorvofinalPlayLimit && EV_IsActive() != 0) {
        endprobe::g_frame = frames + 1;
        stage.Step(1);
        ++frames;
        whiteFrames += EV_ScreenFlashAlpha() == 255 ? 1 : 0;
        bank = bank || EventBankIs("E_0068");
    }
    endprobe::Stop();
    ASSERT_LT(frames, kTorvofinalPlayLimit);
    EXPECT_GE(frames, 1058);
    EXPECT_GE(whiteFrames, 25) << "held white from the end of its fade-in on";
    EXPECT_EQ(EV_ScreenFlashAlpha(), -1) << "deleted by the end";
    EXPECT_TRUE(bank) << "the scene's event bank";
    EXPECT_LE(endprobe::LargestStepFrom(frames - kEndWindow), kStandsStill) << "the end placed Torvo";
    EXPECT_EQ(StartAfterClearEvent(), 0) << "seen: a second clear takes effect at once";
}

// The exec of the event movers' tasks: a mover started on a task of the test's own and stopped at once.
TaskFunc MoverExec() {
    Task* entity = CreateTask(kTaskFlagTaskWork, endprobe::kFirstLevel, EmptyFunction);
    if (entity == nullptr) return nullptr;
    Task* heads[9] = {};
    for (int level = 0; level <= 8; ++level)
        heads[level] = FirstTaskOfLevel(level);
    TaskFunc exec = nullptr;
    if (EV_MoveEntity(entity, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1) >= 0)
        for (int level = 0; level <= 8 && exec == nullptr; ++level)
            if (Task* head = FirstTaskOfLevel(level); head != heads[level] && head != nullptr)
                exec = head->exec;
    EV_StopEntityMovers(entity);
    FreeTask(entity);
    return exec;
}

// Skipped long before the flash, the mural scene leaves no flash and no drifting light behind and frees its
// sound slots.
TEST(TorvoFinalState, TheMuralSceneSkippedBeforeItsFlashLeavesNoFlashOrLightAndFreesItsSoundSlots) {
    std::string pads = std::to_string(kTorvofinalPlaySettle + kTorvofinalPlaySkipAfter) + " 0\n";
    for (int i = 0; i < 40; ++i)
        pads += "1 8\n1 0\n";
    Stage stage(
        StageSetup{.level = 7, .act = 2, .character = 0, .mode = kTorvofinalPlayStoryPlay, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvofinalPlaySettle);
    RequestStageEnd(kStageEndClear);
    ASSERT_EQ(EV_IsActive(), 1);
    Task* probe = EV_CreateSparklePoint(0.0f, 0.0f, 0.0f);
    ASSERT_NE(probe, nullptr);
    const TaskFunc sparklePoint = probe->exec;
    DestroyTask(probe);
    const TaskFunc mover = MoverExec();
    ASSERT_NE(mover, nullptr);
    endprobe::Start();
    int frames = 0, lights = 0, movers = 0;
    bool flashed = false;
    while (frames < kTorvofinalPlayLimit && EV_IsActive() != 0) {
        endprobe::g_frame = frames + 1;
        stage.Step(1);
        ++frames;
        flashed = flashed || EV_ScreenFlashAlpha() >= 0;
        lights = std::max(lights, CountTasksWithExec(sparklePoint));
        if (frames <= kTorvofinalPlaySkipAfter) movers = CountTasksWithExec(mover);
    }
    endprobe::Stop();
    ASSERT_LT(frames, 1058) << "the skip ended it";
    EXPECT_EQ(lights, 1) << "the drifting light";
    EXPECT_EQ(CountTasksWithExec(sparklePoint), 0) << "the drifting light is left";
    EXPECT_EQ(movers, 1) << "the light's mover carries it when the skip comes";
    EXPECT_EQ(CountTasksWithExec(mover), 0) << "a mover is left";
    EXPECT_LE(endprobe::LargestStepFrom(endprobe::SkipFrame(1, kTorvofinalPlaySkipAfter + 1)), kStandsStill)
        << "the end placed Torvo";
    EXPECT_FALSE(flashed);
    EXPECT_EQ(EV_ScreenFlashAlpha(), -1);
    EXPECT_NE(EV_AllocSoundSlots(1), nullptr) << "the scene's slot table is still held";
    EV_FreeSoundSlots();
}

// With every event mover busy, the mural scene's light stays where it appears and the scene goes on to its
// flash; its end stops every mover, the busy ones too (played through, the scene stops them itself first).
TEST(TorvoFinalState, TheMuralSceneGoesOnWhenEveryMoverIsBusy) {
    constexpr int32_t kLongCarry = 5000;
    for (const int tap : {0, kTorvofinalPlaySkipAfter}) {
        SCOPED_TRACE(tap);
        std::string pads;
        if (tap > 0) {
            pads = std::to_string(kTorvofinalPlaySettle + tap) + " 0\n";
            for (int i = 0; i < 40; ++i)
                pads += "1 8\n1 0\n";
        }
        Stage stage(
            StageSetup{.level = 7, .act = 2, .character = 0, .mode = kTorvofinalPlayStoryPlay, .pads = pads});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kTorvofinalPlaySettle);
        const TaskFunc mover = MoverExec();
        ASSERT_NE(mover, nullptr);
        Task* probe = EV_CreateSparklePoint(0.0f, 0.0f, 0.0f);
        ASSERT_NE(probe, nullptr);
        const TaskFunc sparklePoint = probe->exec;
        FreeTask(probe);
        Task* cargo = CreateTask(kTaskFlagTaskWork, endprobe::kFirstLevel, EmptyFunction);
        ASSERT_NE(cargo, nullptr);
        for (int32_t i = 0; i < kEventMoverSlots; ++i)
            ASSERT_EQ(EV_MoveEntity(cargo, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, kLongCarry), i);
        RequestStageEnd(kStageEndClear);
        ASSERT_EQ(EV_IsActive(), 1);
        int frames = 0;
        bool white = false, seen = false;
        VECTOR appeared = {};
        float drift = 0.0f;
        while (frames < kTorvofinalPlayLimit && EV_IsActive() != 0) {
            stage.Step(1);
            ++frames;
            white = white || EV_ScreenFlashAlpha() == 255;
            if (const Task* light = FindTaskWithExec(sparklePoint);
                light != nullptr && light->work != nullptr) {
                if (!seen) appeared = light->work->position;
                seen = true;
                drift = std::max(drift, endprobe::Distance(light->work->position, appeared));
            }
        }
        ASSERT_LT(frames, kTorvofinalPlayLimit);
        if (tap == 0) {
            EXPECT_GE(frames, 1058) << "the scene went on to its end";
            EXPECT_TRUE(white) << "the flash";
        } else {
            EXPECT_LT(frames, 1058) << "the skip ended it";
        }
        EXPECT_TRUE(seen);
        EXPECT_LE(drift, kStandsStill) << "the light was carried";
        EXPECT_EQ(CountTasksWithExec(mover), 0) << "a busy mover is left";
    }
}

// Entering level 18 as Torvo in the story plays the meeting with Dunmo and the frog before the battle, once;
// played through or skipped, its end places nobody (the battle goes on from where Torvo stands).
TEST(TorvoFinalState, EnteringTheDeckBattlePlaysTheMeetingWithDunmoFirstAndOnce) {
    constexpr int kDeckSkip = 400; // a harness frame well inside the scene
    for (const int tap : {0, kDeckSkip}) {
        SCOPED_TRACE(tap);
        std::string pads;
        if (tap > 0) {
            pads = std::to_string(tap) + " 0\n";
            for (int i = 0; i < 40; ++i)
                pads += "1 8\n1 0\n";
        }
        testing::internal::CaptureStderr();
        Stage stage(StageSetup{
            .level = 18, .act = 0, .character = 0, .mode = kTorvofinalPlayStoryPlay, .pads = pads});
        ASSERT_TRUE(stage.Ready());
        int frames = 0, startedAt = 0;
        bool started = false, frog = false;
        while (frames < kTorvofinalPlayLimit && (!started || EV_IsActive() != 0)) {
            endprobe::g_frame = frames + 1;
            stage.Step(1);
            ++frames;
            if (!started && EV_IsActive() != 0 && EV_CurrentEvent() == 0x01C) {
                started = true;
                startedAt = frames;
                endprobe::Start(); // the stage's task pool stands by now
            }
            frog = frog || EV_GetFrog() != nullptr;
        }
        endprobe::Stop();
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(started) << "the entry starts the scene";
        ASSERT_LT(frames, kTorvofinalPlayLimit);
        if (tap == 0) {
            EXPECT_GE(frames, 740) << "the beats' waits";
        } else {
            EXPECT_LT(frames, 740) << "the skip ended it";
        }
        EXPECT_NE(err.find("EV_Load: ev001C.rel"), std::string::npos);
        EXPECT_TRUE(frog);
        EXPECT_LE(endprobe::LargestStepFrom(tap > 0 ? endprobe::SkipFrame(startedAt, tap + 1)
                                                    : frames - kEndWindow),
                  kStandsStill)
            << "the end placed Torvo";
        stage.Step(10);
        EXPECT_EQ(EV_GetFrog(), nullptr);
        EXPECT_EQ(PlayerTasks[2], nullptr) << "Dunmo is deleted";
        EXPECT_EQ(EV_GetHovercraft(), nullptr);
        EXPECT_EQ(EV_CheckSeen(0x01C), 1);
        EXPECT_EQ(HasUnseenEntryEvent(), 0) << "seen: entering again goes straight to the battle";
    }
}

// Brudo's joining scene puts Torvo where play resumes, in his whole pose, and stops every sound wherever
// it is skipped.
TEST(TorvoFinalState, BrudosJoiningSceneSkippedAtAnyBeatResumesWithTorvoInPlace) {
    const TorvofinalCase& c = kCases[2];
    for (const int tap : {300, 600, 850}) {
        SCOPED_TRACE(tap);
        const TorvofinalSceneRun run = TorvofinalPlay(c, tap);
        ASSERT_LT(run.frames, c.fixedFrames) << "the skip ended it";
        ExpectHandBack(c, run);
    }
}

// The gems scene loads Brudo's sound bank and the voice bank of the voice language (Japanese for language
// 0, the other voices for 1 and 2), and hands play back with Torvo's collision on.
TEST(TorvoFinalState, TheGemsSceneLoadsTheVoiceBankOfTheLanguageAndTurnsCollisionBackOn) {
    constexpr int32_t kPlayerSlot = 3, kVoiceSlot = 6;
    constexpr uint8_t kPushOff = 0x10;
    const int32_t language = GetVoiceLanguage();
    for (const int32_t voices : {0, 1, 2}) {
        SCOPED_TRACE(voices);
        Stage stage(StageSetup{.level = 33, .act = 0, .character = 0, .mode = kTorvofinalPlayStoryPlay});
        ASSERT_TRUE(stage.Ready());
        ASSERT_TRUE(AudioHasDevice());
        stage.Step(kTorvofinalPlaySettle);
        SetVoiceLanguage(voices);
        EV_Load(0x028);
        EV_Start();
        stage.Step(30);
        ASSERT_EQ(EV_CurrentEvent(), 0x028);
        const SoundBank* brudo = BankInSlot(kPlayerSlot);
        const SoundBank* voice = BankInSlot(kVoiceSlot);
        ASSERT_NE(brudo, nullptr);
        ASSERT_NE(voice, nullptr);
        EXPECT_NE(brudo->path.find("P_BRUDO_BANK03"), std::string::npos) << brudo->path;
        EXPECT_NE(voice->path.find(voices == 0 ? "V_BRUDO_J_BANK06" : "V_BRUDO_E_BANK06"), std::string::npos)
            << voice->path;
        for (int frames = 0; frames < kTorvofinalPlayLimit && EV_IsActive() != 0; ++frames)
            stage.Step(1);
        ASSERT_EQ(EV_IsActive(), 0);
        const TaskWork* torvo = PlayerTaskWorks[0];
        ASSERT_NE(torvo, nullptr);
        ASSERT_NE(torvo->collision, nullptr);
        EXPECT_GT(torvo->collision->shapeCount, 0);
        for (int32_t i = 0; i < torvo->collision->shapeCount; ++i)
            EXPECT_EQ(torvo->collision->shapes[i].push & kPushOff, 0) << "shape " << i;
    }
    SetVoiceLanguage(language);
}

// Skipped while Torvo and Brudo have their collision off (between Brudo's attack and his demand), the gems
// scene turns both back on as it hands play back (Brudo's in the pass before his deletion takes effect).
TEST(TorvoFinalState, TheGemsSceneSkippedWithCollisionOffTurnsItBackOnForBoth) {
    constexpr int kCollisionOff = 250; // the scene's frame, after its beats turned it off
    const TorvofinalSceneRun run = TorvofinalPlay(kCases[3], kCollisionOff);
    ASSERT_TRUE(run.endPose);
    EXPECT_EQ(run.torvoPushOff, 0) << "Torvo's collision is off";
    EXPECT_EQ(run.castPushOff, 0) << "Brudo's collision is off";
}

// The final machine's arena opening, skipped while the ground shakes (as Torvo sets off through the quake):
// the battle begins with Torvo where the scene puts him, and none of the quake's emitters, the machine's
// event form or the quake's rumble requests is left.
struct ArenaRun {
    int quakeAt = -1; // the harness frame Torvo sets off through the quake
    int frames = 0;   // while the scene plays
    VECTOR end = {};
    int emitters = 0;        // most quake emitters seen at once
    int emittersLeft = 0;    // just after the scene
    bool machineAt5 = false; // the machine's event form stands 5 frames in
    int32_t heading = 0;     // the heading it was made with
    int machineLeft = -1;    // the event form's tasks just after the scene
    int rumbles = 0;         // most rumble requests seen at once
    int rumblesLeft = -1;    // just after the scene
    bool bank = false;       // the scene's event bank stood in the event slot
};

ArenaRun PlayArena(int tapAt) {
    constexpr int kFormFrame = 5;
    ArenaRun run;
    std::string pads;
    if (tapAt > 0) {
        pads = std::to_string(tapAt) + " 0\n";
        for (int i = 0; i < 40; ++i)
            pads += "1 8\n1 0\n";
    }
    Stage stage(StageSetup{.level = 22, .act = 0, .character = 0, .pads = pads});
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return run;
    EV_ResetSeen();
    Task* probe = EV_CreateParticleEmitter(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1);
    EXPECT_NE(probe, nullptr);
    if (probe == nullptr) return run;
    const TaskFunc emitter = probe->exec;
    DestroyTask(probe);
    TaskFunc form = nullptr;
    bool started = false, atTheMachine = false;
    for (int n = 1; n <= kTorvofinalPlayLimit && (!started || EV_IsActive() != 0); ++n) {
        stage.Step(1);
        if (EV_IsActive() == 0 || EV_CurrentEvent() != 0x024) continue;
        started = true;
        ++run.frames;
        if (run.frames == kFormFrame && Okkavan.boss != nullptr) {
            run.machineAt5 = true;
            run.heading = Okkavan.startHeading;
            form = Okkavan.boss->exec;
        }
        run.rumbles = std::max(run.rumbles, CountTasksWithExec(VibrationTaskExec));
        run.bank = run.bank || EventBankIs("E_0024");
        const TaskWork* torvo = PlayerTaskWorks[0];
        if (torvo == nullptr) continue;
        run.end = torvo->position;
        run.emitters = std::max(run.emitters, CountTasksWithExec(emitter));
        atTheMachine = atTheMachine || torvo->position.x > -241.0f;
        if (atTheMachine && run.quakeAt < 0 && torvo->position.x < -241.0f) run.quakeAt = n;
    }
    EXPECT_TRUE(started);
    stage.Step(1);
    run.emittersLeft = CountTasksWithExec(emitter);
    run.rumblesLeft = CountTasksWithExec(VibrationTaskExec);
    if (form != nullptr) run.machineLeft = CountTasksWithExec(form);
    return run;
}

TEST(TorvoFinalState, TheArenaOpeningSkippedInTheQuakeStartsTheBattleWhereItPutsTorvo) {
    ASSERT_NE(VibrationEnabled, 0);
    const ArenaRun played = PlayArena(0);
    ASSERT_GT(played.quakeAt, 0) << "Torvo never ran through the quake";
    const ArenaRun skipped = PlayArena(played.quakeAt);
    EXPECT_LT(skipped.frames, played.frames) << "the skip ended it";
    EXPECT_EQ(skipped.emitters, 3) << "skipped while the quake's emitters run";
    for (const ArenaRun* run : {&played, &skipped}) {
        EXPECT_NEAR(run->end.x, 260.0f, 0.5f);
        EXPECT_NEAR(run->end.y, 13.0f, 0.5f);
        EXPECT_NEAR(run->end.z, 0.0f, 0.5f);
        EXPECT_EQ(run->emittersLeft, 0);
        EXPECT_TRUE(run->machineAt5) << "the machine's event form";
        EXPECT_EQ(run->heading, -16383);
        EXPECT_EQ(run->machineLeft, 0) << "the machine's event form is left";
        EXPECT_GT(run->rumbles, 0) << "the quake rumbles";
        EXPECT_EQ(run->rumblesLeft, 0) << "a rumble request is left";
        EXPECT_TRUE(run->bank) << "the scene's event bank";
    }
}

// The arena opening's end phase alone asks for one last rumble, of length 0, which the rumble service
// raises to its shortest (one unit of four frames).
TEST(TorvoFinalState, TheArenaOpeningsEndAsksForTheShortestRumble) {
    constexpr int32_t kShortestRumbleFrames = 4;
    Stage stage(StageSetup{.character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvofinalPlaySettle);
    ASSERT_NE(VibrationEnabled, 0);
    ASSERT_EQ(CountTasksWithExec(VibrationTaskExec), 0);
    ASSERT_NE(EventTable[0x024], nullptr);
    EventTable[0x024]->main(kEventPhaseEnd);
    ASSERT_EQ(CountTasksWithExec(VibrationTaskExec), 1) << "one request";
    const Task* request = FindTaskWithExec(VibrationTaskExec);
    ASSERT_NE(request, nullptr);
    ASSERT_NE(request->work4, nullptr);
    EXPECT_EQ(request->work4->words[0].i, kShortestRumbleFrames);
}

// The load phase of each scene of this part of the story, and a phase that is none of the three, do
// nothing: no task, no sound bank, no story flag, no picture hold; the banks are loaded by the play phase.
TEST(TorvoFinalState, TheScenesLoadPhaseAndAnUnknownPhaseDoNothing) {
    constexpr int32_t kEvents[] = {0x01C, 0x01D, 0x01E, 0x020, 0x021, 0x022, 0x023,
                                   0x024, 0x026, 0x028, 0x029, 0x02A, 0x02B};
    constexpr int32_t kVoiceSlot = 3;
    Stage stage(StageSetup{.character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvofinalPlaySettle);
    const auto bankPath = [](int32_t slot) {
        const SoundBank* bank = BankInSlot(slot);
        return bank != nullptr ? bank->path : std::string();
    };
    for (const int32_t event : kEvents) {
        for (const int32_t phase : {kEventPhaseLoad, 3, -1}) {
            SCOPED_TRACE(testing::Message() << "event " << event << " phase " << phase);
            ASSERT_NE(EventTable[event], nullptr);
            const int tasks = CountLiveTasks();
            const std::string eventBank = bankPath(kEventBankSlot), voiceBank = bankPath(kVoiceSlot);
            const StoryProgress flags = GetStoryProgress();
            const int32_t hold = GetFrameEndState().presentHold;
            EventTable[event]->main(phase);
            EXPECT_EQ(CountLiveTasks(), tasks);
            EXPECT_EQ(bankPath(kEventBankSlot), eventBank);
            EXPECT_EQ(bankPath(kVoiceSlot), voiceBank);
            EXPECT_EQ(std::memcmp(GetStoryProgress().eventFlags, flags.eventFlags, sizeof flags.eventFlags),
                      0);
            EXPECT_EQ(GetFrameEndState().presentHold, hold);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Events, TorvoFinalScene, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TorvofinalCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
