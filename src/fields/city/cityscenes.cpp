/*
 * Holds the city's story scripts as constant arrays of ops and pairs each with a routine that
 * picks the time of day. StoryScenes takes an array as a template argument, and the StoryScenario
 * objects at the end join the result with its time routine. The two sides depend on each other
 * through shared state: some time routines read a character flag that their script waits for, and
 * one reads event flags and the current scene number. Changing a flag or the order of lines in a
 * script can therefore call for a matching change in its time routine.
 */
#include "fields/city/cityscenes.h"

#include "fields/city/citypathguide.h"
#include "fields/sceneops.h"
#include "gamestate.h"
#include "objects/storysequence.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int32_t kCity = 26;
constexpr int32_t kDay = 0, kEvening = 1, kNight = 2;
constexpr int32_t kPlacementLevel = 2;
// Both limits must be passed together: x 400, z 1600 qualifies, but x 400, z 1500 does not.
// kTorvo6 and kLirra1 use them in area 3 ahead of events 19 and 99.
constexpr float kLookoutX = 320.0f, kLookoutZ = 1530.0f;

using namespace sceneops;

// One line per scene.
// clang-format off
constexpr Op kTorvo0[] = {
    WhenIn(kCity, 3), Event(1), kNext,
    GoTo(15, 0), kEnd,
};

// The first line is a scene with no ops. It still takes a number, so removing it would renumber
// the scenes after it.
constexpr Op kTorvo1[] = {
    kNext,
    WhenIn(kCity, 4), Event(3), kNext,
    WhenCharFlag(1), kNext,
    Event(6), Unlock(2), Set(129), Set(130), Set(161), Set(82), kNext,
    Leave(33, 0), kEnd,
};

constexpr Op kTorvo3[] = {
    kSave, kNext,
    WhenIn(kCity, 3), Set(128), Set(131), kNext,
    WhenIn(kCity, 2), WhenLeaving(kCity, 0), Time(kNight), Set(132), kNext,
    WhenIn(kCity, 0), Set(134), Set(136), kSave, kNext,
    WhenIn(kCity, 1), WhenCharFlag(9), kNext,
    Set(133), Event(374), kNext,
    Event(9), kNext,
    LeaveCleared(kCity, 1), kEnd,
};

// StartPathGuide gets a number from 0 to 5, a different one in each script that calls it. Here and
// in kKipo3 the call follows Leave and kStepOn; in the other scripts it comes right after kSave.
constexpr Op kTorvo4[] = {
    Event(42), kNext,
    kSave, kNext,
    Leave(33, 0), kStepOn, Call(StartPathGuide, 0), kNext,
};

// The four flags cleared here, 130, 136, 161 and 82, are the ones kTorvo8 sets again in its first
// line, so the two lists belong together.
constexpr Op kTorvo6[] = {
    Event(17), kNext,
    Clear(130), Clear(136), Clear(161), Clear(82), kSave, kNext,
    WhenIn(kCity, 1), Event(18), Unlock(5), kNext,
    WhenIn(kCity, 3), WhenXAbove(kLookoutX), WhenZAbove(kLookoutZ), Event(19), Set(137), kNext,
    GoTo(3, 0), kEnd,
};

constexpr Op kTorvo7[] = {
    WhenCharFlag(3), Set(138), Event(20), kNext,
    WhenIn(kCity, 3), Set(139), Event(377), kNext,
    kSave, kNext,
    WhenLeaving(4, 0), kEnd,
};

constexpr Op kTorvo8[] = {
    WhenCharFlag(4), WhenIn(kCity, 1), Event(21), Set(161), Set(82), Set(130), Set(136), kNext,
    WhenLeaving(33, 0), kEnd,
};

constexpr Op kKipo0[] = {
    WhenAt(kCity, 3), Event(48), kNext,
    GoTo(1, 1), Set(193), Set(202), Set(220), Set(83), kNext,
    WhenCharFlag(1), WhenIn(kCity, 4), Event(50), kNext,
    Leave(33, 0), kEnd,
};

constexpr Op kKipo2[] = {
    Set(192), Set(194), Set(203), kSave, kNext,
    kNext,
    WhenIn(kCity, 1), WhenCharFlag(9), Set(196), Event(375), kNext,
    Event(53), kNext,
    LeaveCleared(kCity, 1), kEnd,
};

constexpr Op kKipo3[] = {
    Event(86), kNext,
    kSave, kNext,
    Leave(33, 0), kStepOn, Call(StartPathGuide, 1), kNext,
};

// Clears 220 and 83, which kKipo0 sets, and sets 220 again in the last line. Night is set just
// before the wait for character flag 4, the flag on which TimeFlag4NightElseEvening also picks
// night.
constexpr Op kKipo10[] = {
    WhenIn(kCity, 3), Event(77), kNext,
    Clear(220), Clear(83), Set(210), kSave, kNext,
    Event(78), kNext,
    GoTo(4, 0), Time(kNight), kNext,
    WhenCharFlag(4), WhenIn(kCity, 1), Event(80), kNext,
    GoTo(21, 0), kNext,
    WhenCharFlag(21), Event(81), kNext,
    Set(220), Set(221), GoTo(33, 0), kEnd,
};

constexpr Op kBrudo1[] = {
    WhenIn(kCity, 3), Event(130), kNext,
    Set(84), Set(257), kSave, kNext,
    kNext,
    WhenIn(kCity, 0), WhenCharFlag(4), Set(258), kNext,
    WhenIn(kCity, 1), WhenLeaving(9, 0), kEnd,
};

constexpr Op kBrudo3[] = {
    WhenIn(kCity, 1), Event(134), kNext,
    kSave, Call(StartPathGuide, 2), kNext,
    WhenIn(kCity, 4), Event(160), Set(300), kNext,
    WhenCharFlag(16), kNext,
    Set(264), Set(265), Set(283), GoTo(33, 0), kEnd,
};

constexpr Op kLirra0[] = {
    WhenIn(kCity, 0), Event(96), kNext,
    MovieUnlessFlag(75, 4), LeaveCleared(kCity, 0), kEnd,
};

// Two empty scenes come first, so event 97 belongs to scene 2, counting from 0.
constexpr Op kLirra1[] = {
    kNext,
    kNext,
    Event(97), kNext,
    Set(320), Set(321), Set(85), kSave, Call(StartPathGuide, 3), kNext,
    WhenIn(kCity, 1), Event(98), kNext,
    WhenIn(kCity, 3), WhenXAbove(kLookoutX), WhenZAbove(kLookoutZ), Event(99), Set(324), kNext,
    GoTo(3, 1), kNext,
    WhenCharFlag(3), Set(325), kNext,
    WhenIn(kCity, 3), Event(100), kNext,
    Entrance(0), GoTo(kCity, 1), kNext,
    WhenIn(kCity, 1), Event(117), kNext,
    GoTo(32, 3), kEnd,
};

constexpr Op kLirra5[] = {
    WhenIn(kCity, 3), Event(109), kNext,
    Set(326), Set(327), Set(333), Set(339), kSave, kNext,
    Entrance(0), GoTo(33, 0), kEnd,
};

constexpr Op kQ408_2[] = {
    Set(384), Set(86), kSave, Call(StartPathGuide, 4), kNext,
    WhenLeaving(1, 0), kEnd,
};

constexpr Op kDunmo1[] = {
    WhenIn(kCity, 3), Event(209), kNext,
    Set(87), kSave, kNext,
    WhenIn(kCity, 0), Event(210), kNext,
    WhenIn(kCity, 2), kNext,
    WhenIn(kCity, 3), kSave, kNext,
    WhenIn(kCity, 3), Set(450), kNext,
    WhenCharFlag(3), Set(451), Set(452), Set(466), kNext,
    WhenIn(kCity, 3), Set(453), Event(376), kNext,
    kSave, Call(StartPathGuide, 5), kNext,
    WhenLeaving(33, 0), kEnd,
};

constexpr Op kDunmo3[] = {
    Set(448), Set(454), kSave, kNext,
    WhenIn(kCity, 3), Event(227), kNext,
    WhenLeaving(1, 2), kEnd,
};
// clang-format on

bool CharFlag(int32_t n) {
    return GetCharacterFlag(n) != 0;
}

// The conditional time-of-day routines.
void TimeFlag3NightElseEvening() {
    // The flag is one the paired script waits for: 3 in kTorvo7, and 4 in kTorvo8, kKipo10 and
    // kBrudo1. The time is worked out from the flag on each call, so no separate record of it has
    // to be kept.
    SetTimeOfDay(CharFlag(3) ? kNight : kEvening);
}
void TimeFlag4DayElseNight() {
    SetTimeOfDay(CharFlag(4) ? kDay : kNight);
}
void TimeFlag4NightElseEvening() {
    SetTimeOfDay(CharFlag(4) ? kNight : kEvening);
}
void TimeFlag4NightElseDay() {
    SetTimeOfDay(CharFlag(4) ? kNight : kDay);
}

void PlaceInSewerRun(Task* task) {
    SetPlayerPosition(0, 504.0f, -93.0f, 803.0f);
    DestroyTask(task);
}
// Only swaps the exec, so the player is moved one exec later than the task's first run.
// PlaceInSewerRun then moves player 0 once and ends the task.
void PlaceInSewerFirst(Task* task) {
    task->exec = PlaceInSewerRun;
}

void TimeTorvo3() {
    const StoryRecord* r = GetStoryProgress().current;
    // Without a current record the scene is -1, which matches neither test, so the time stays as
    // it was. Scenes 1 and 2 leave it alone too; scene 0 gives evening, and 3 or above gives
    // night.
    const int32_t scene = r != nullptr ? r->scene : -1;
    if (scene == 0) SetTimeOfDay(kEvening);
    if (scene >= 3) SetTimeOfDay(kNight);
    if (GetEventFlag(131) != 0 && GetEventFlag(141) != 0 && GetEventFlag(132) == 0)
        CreateTask(0, kPlacementLevel, PlaceInSewerFirst);
}

} // namespace

void SceneTimeDay() {
    SetTimeOfDay(kDay);
}
void SceneTimeEvening() {
    SetTimeOfDay(kEvening);
}
void SceneTimeNight() {
    SetTimeOfDay(kNight);
}

// The time routine comes first, the scene routine second. The arrays can be template arguments
// because they have static storage. A const object at namespace scope is visible to other sources
// only if an extern declaration comes before it, so the include of cityscenes.h matters here.
const StoryScenario QMSceneTorvo0{SceneTimeNight, StoryScenes<kTorvo0>};
const StoryScenario QMSceneTorvo1{SceneTimeDay, StoryScenes<kTorvo1>};
const StoryScenario QMSceneTorvo3{TimeTorvo3, StoryScenes<kTorvo3>};
const StoryScenario QMSceneTorvo4{SceneTimeDay, StoryScenes<kTorvo4>};
const StoryScenario QMSceneTorvo6{SceneTimeEvening, StoryScenes<kTorvo6>};
const StoryScenario QMSceneTorvo7{TimeFlag3NightElseEvening, StoryScenes<kTorvo7>};
const StoryScenario QMSceneTorvo8{TimeFlag4DayElseNight, StoryScenes<kTorvo8>};
const StoryScenario QMSceneKipo0{SceneTimeDay, StoryScenes<kKipo0>};
const StoryScenario QMSceneKipo2{SceneTimeNight, StoryScenes<kKipo2>};
const StoryScenario QMSceneKipo3{SceneTimeDay, StoryScenes<kKipo3>};
const StoryScenario QMSceneKipo10{TimeFlag4NightElseEvening, StoryScenes<kKipo10>};
const StoryScenario QMSceneBrudo1{TimeFlag4NightElseDay, StoryScenes<kBrudo1>};
const StoryScenario QMSceneBrudo3{SceneTimeNight, StoryScenes<kBrudo3>};
const StoryScenario QMSceneLirra0{SceneTimeEvening, StoryScenes<kLirra0>};
const StoryScenario QMSceneLirra1{SceneTimeEvening, StoryScenes<kLirra1>};
const StoryScenario QMSceneLirra5{SceneTimeEvening, StoryScenes<kLirra5>};
const StoryScenario QMSceneQ408_2{SceneTimeDay, StoryScenes<kQ408_2>};
const StoryScenario QMSceneDunmo1{SceneTimeDay, StoryScenes<kDunmo1>};
const StoryScenario QMSceneDunmo3{SceneTimeDay, StoryScenes<kDunmo3>};
