/*
 * Plays the jungle's share of the story from tables of ops. kNext cuts a list into scenes numbered
 * from 0, and inside a scene the conditions stand before the effects they hold back. StoryScenes
 * turns a list into a handler, and each row at the end pairs that handler with a routine that
 * settles the time of day on entry. Scenes are linked to the field's scenery through numbered
 * story flags, so a flag number changed here must also change in the task that reads or sets it.
 */
#include "fields/jungle/jdscenes.h"

#include "event/event.h"
#include "fields/jungle/jdfield.h"
#include "fields/sceneops.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "objects/storysequence.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int32_t kJD = kJDLevel;
constexpr int32_t kDay = 0, kEvening = 1, kNight = 2;
constexpr int32_t kPlacementLevel = 2;

using namespace sceneops;

// One line per scene.
// clang-format off
template <int32_t EventA, int32_t EventB> struct MobileScenes {
    // Two characters share this list and differ in their two events: 7 and 8 for Torvo's step 2,
    // 51 and 52 for Kipo's step 1. A change to a condition here therefore changes both steps.
    static constexpr Op ops[] = {
        kSave, kNext,
        WhenIn(kJD, 0), WhenZAbove(660.0f), WhenXAbove(800.0f), WhenYAbove(120.0f), Event(EventA), kNext,
        GoTo(20, 0), kNext,
        WhenCharFlag(20), Event(EventB), kNext,
        kSave, kNext,
        WhenCharFlag(2), kNext,
        Leave(26, 1), kEnd,
    };
};

// Where a scene sends the player to another level, the next one waits for the character flag with
// the same number, as with GoTo(17, 0) and WhenCharFlag(17). Joining the two scenes would make the
// trip wait for its own result.
constexpr Op kTorvo5[] = {
    Set(150), Event(378), kNext,
    kSave, kNext,
    WhenCharFlag(8), WhenIn(kJD, 0), WhenZBelow(450.0f), WhenXBelow(500.0f), Event(40), kNext,
    Bank(1), VoiceBank(71, 72), EventByIndex(0), Entrance(5), kNext,
    WhenFlag(165), kSave, kNext,
    Event(11), kNext,
    GoTo(17, 0), kNext,
    WhenCharFlag(17), kNext,
    Event(12), kNext,
    Unlock(3), kNext,
    WhenIn(kJD, 0), WhenCylinder(1422.0f, 202.0f, 737.0f, 144.0f, 10.0f), Event(13), kNext,
    GoTo(36, 0), kEnd,
};

// Follows the same route as kTorvo5, with the same position tests and destinations, but with its
// own events and with flag 224 in place of 165. A moved trigger usually has to be changed in both
// lists.
constexpr Op kKipo4[] = {
    Set(213), Event(379), kNext,
    kSave, kNext,
    WhenCharFlag(8), WhenIn(kJD, 0), WhenZBelow(450.0f), WhenXBelow(500.0f), Bank(49), VoiceBank(69, 70),
        Event(56), kNext,
    Bank(1), VoiceBank(71, 72), EventByIndex(2), Entrance(5), kNext,
    WhenFlag(224), kSave, kNext,
    Event(57), kNext,
    GoTo(17, 0), kNext,
    WhenCharFlag(17), kNext,
    Event(58), kNext,
    Unlock(3), kNext,
    WhenIn(kJD, 0), WhenCylinder(1422.0f, 202.0f, 737.0f, 144.0f, 10.0f), Event(59), kNext,
    GoTo(36, 0), kEnd,
};

constexpr Op kTorvo9[] = {
    kMark, kSave, kNext,
    WhenIn(kJD, 0), Set(154), kNext,
    Event(22), kNext,
    WhenIn(kJD, 1), WhenLeaving(5, 0), kEnd,
};

// Flag 156, set in the first scene, is the one the statue task waits for before it starts to move.
constexpr Op kTorvo12[] = {
    Set(147), Set(155), Set(156), Set(163), kNext,
    WhenIn(kJD, 2), Event(30), kNext,
    Unlock(7), kNext,
    Leave(7, 0), kEnd,
};

constexpr Op kTorvo14[] = {
    Set(157), kNext,
    WhenIn(kJD, 2), Event(35), kNext,
    kSave, kNext,
    WhenLeaving(10, 0), kEnd,
};

constexpr Op kTorvo15[] = {
    WhenCharFlag(10), Event(38), kNext,
    kEnd,
};

// The evening set after event 62 has a counterpart in TimeKipo5, which tests whether that event
// was seen, so entering the field again later in the step does not bring back the day.
constexpr Op kKipo5[] = {
    Set(216), Clear(220), Clear(83), kNext,
    WhenIn(kJD, 2), Event(62), kNext,
    Time(kEvening), GoTo(kJD, 0), kNext,
    WhenIn(kJD, 0), Event(64), kNext,
    WhenIn(kJD, 2), WhenSphere(-1193.45f, 49.84f, -195.0f, 240.0f), Event(66), kNext,
    WhenLeaving(38, 0), kEnd,
};

// Flags 220 and 83 are cleared together in the second scene and set together in the last, so both
// stay clear while the player is on the way to the sphere.
constexpr Op kKipo7[] = {
    WhenIn(kJD, 0), Event(70), kNext,
    Unlock(7), Set(216), Clear(220), Clear(83), kNext,
    WhenIn(kJD, 0), WhenSphere(1432.0f, 201.0f, 809.0f, 80.0f), Event(71), kNext,
    Set(220), Set(83), GoTo(5, 1), kEnd,
};

constexpr Op kKipo11[] = {
    Event(82), kNext,
    kEnd,
};

constexpr Op kBrudo0[] = {
    WhenIn(kJD, 1), EventDirect(128), kNext,
    kMark, MovieUnlessFlag(74, 2), Entrance(0), GoTo(26, 3), kEnd,
};

// The two scenes holding nothing but kNext have no condition and just move the counter on. They
// still take numbers 3 and 4: without them, the wait for character flag 5 would no longer be scene
// 5, and a stored counter would point at a different scene.
constexpr Op kBrudo4[] = {
    WhenIn(kJD, 0), Set(274), kNext,
    Event(137), kNext,
    kSave, kNext,
    kNext,
    kNext,
    WhenCharFlag(5), kNext,
    WhenIn(kJD, 0), WhenZBelow(450.0f), WhenXBelow(500.0f), Event(138), kNext,
    EventByIndex(4), Entrance(5), kNext,
    WhenFlag(286), kSave, kNext,
    Event(139), kNext,
    GoTo(17, 0), kNext,
    WhenCharFlag(17), kNext,
    Event(140), kNext,
    Set(276), kSave, kNext,
    WhenIn(kJD, 2), WhenLeaving(7, 1), kEnd,
};

// Event 145 also matters to the great gem: it is drawn polygon-sorted while the event plays, and
// the altar byte is set to 2 on a later set-up if the event was seen and flag 74 is clear.
constexpr Op kBrudo6[] = {
    kSave, kNext,
    WhenIn(kJD, 1), Event(145), kNext,
    Unlock(6), kNext,
    kMark, Set(280), Clear(283), Clear(84), kNext,
    WhenIn(kJD, 2), WhenCylinder(62.0f, 0.0f, -1736.0f, 200.0f, 50.0f), Event(146), kNext,
    MovieUnlessFlag(74, 8), Entrance(4), GoTo(29, 0), kEnd,
};

constexpr Op kBrudo10[] = {
    WhenIn(kJD, 1), Event(157), kNext,
    MovieUnlessFlag(74, 3), LeaveCleared(kJD, 1), kEnd,
};

constexpr Op kBrudo11[] = {
    kNext,
    kNext,
    Event(159), kNext,
    kEnd,
};

// Flag 337 is raised by the hidden gate when it begins to open for this character, so the third
// scene waits for the lamp puzzle rather than for a place or an event.
constexpr Op kLirra6[] = {
    WhenIn(kJD, 0), Set(335), Set(336), Set(341), kSave, kNext,
    WhenIn(kJD, 2), WhenSphere(68.8f, 0.0f, -1713.0f, 100.0f), Event(110), kNext,
    WhenFlag(337), kSave, kNext,
    WhenLeaving(10, 0), kEnd,
};

constexpr Op kLirra7[] = {
    WhenCharFlag(10), WhenIn(kJD, 3), Event(112), kNext,
    Clear(85), kNoStartLevel, kEnd,
};

constexpr Op kQ408_0[] = {
    WhenIn(kJD, 3), Event(176), kNext,
    kSave, kNext,
    WhenSphere(34.34f, 108.7f, -140.9f, 50.0f), Event(177), kNext,
    GoTo(10, 2), kNext,
    WhenCharFlag(10), kNext,
    WhenSphere(-140.36f, 0.27f, 5.44f, 20.0f), Event(178), kNext,
    kSave, kNext,
    Event(180), kNext,
    GoTo(24, 0), kNext,
    WhenCharFlag(24), Event(181), kNext,
    MovieUnlessFlag(76, 8), Entrance(0), GoTo(32, 1), kEnd,
};

constexpr Op kQ408_5[] = {
    Set(407), Set(405), Set(406), Set(399), Set(386), Set(396), kSave, kNext,
    Event(195), kNext,
    kNext,
    Leave(2, 0), kEnd,
};

// The first scene waits for character flag 2, the same flag that makes TimeFlag2EveningElseKeep
// choose the evening, so the event plays in evening light if the flag was set before entry.
constexpr Op kQ408_6[] = {
    WhenCharFlag(2), WhenIn(kJD, 0), kMark, Set(402), Set(404), Event(380), kNext,
    WhenLeaving(5, 1), kEnd,
};

constexpr Op kQ408_7[] = {
    WhenCharFlag(5), Event(197), kNext,
    Set(409), Clear(86), kNext,
    Leave(29, 0), kEnd,
};

constexpr Op kDunmo0[] = {
    WhenIn(kJD, 2), Event(208), kNext,
    GoTo(26, 3), kEnd,
};

// Flags 466 and 87 are cleared before event 211 and set again after it. The scenes between must
// keep that order, or the flags would end the step clear.
constexpr Op kDunmo2[] = {
    WhenIn(kJD, 0), Set(460), Set(463), kSave, Event(378), kNext,
    kNext,
    WhenCharFlag(8), Clear(466), Clear(87), kNext,
    WhenIn(kJD, 0), Event(211), kNext,
    Set(466), Set(87), kNext,
    Leave(26, 1), kEnd,
};

constexpr Op kDunmo7[] = {
    Set(459), kNext,
    WhenIn(kJD, 2), Event(226), kNext,
    kEnd,
};

constexpr Op kLast0[] = {
    Event(240), kNext,
    Movie(2), LeaveCleared(kJD, 2), kEnd,
};

// The two empty scenes at the start take counters 0 and 1, so event 242 belongs to scene 2.
constexpr Op kLast1[] = {
    kNext,
    kNext,
    Event(242), kNext,
    GoTo(kJD, 1), kNext,
    WhenIn(kJD, 1), Event(243), LoadTexList("EV_HOVRIK0"), kNext,
    Time(kDay), GoTo(kJD, 0), kNext,
    WhenIn(kJD, 0), Event(244), kNext,
    WhenIn(kJD, 1), WhenSphere(-35.0f, -264.0f, 2634.0f, 100.0f), Event(245), kNext,
    GoTo(34, 2), kEnd,
};

constexpr Op kLast3[] = {
    Event(249), kNext,
    WhenIn(kJD, 2), Event(250), kNext,
    Movie(1), GoTo(19, 0), kNext,
};
// clang-format on

bool CharFlag(int32_t n) {
    return GetCharacterFlag(n) != 0;
}

void TimeDay() {
    SetTimeOfDay(kDay);
}
void TimeEvening() {
    SetTimeOfDay(kEvening);
}
void TimeNight() {
    SetTimeOfDay(kNight);
}
void TimeFlag10DayElseEvening() {
    SetTimeOfDay(CharFlag(10) ? kDay : kEvening);
}
void TimeFlag10DayElseNight() {
    SetTimeOfDay(CharFlag(10) ? kDay : kNight);
}
void TimeFlag8NightElseDay() {
    SetTimeOfDay(CharFlag(8) ? kNight : kDay);
}
// Without the flag the time of day is left as it was on entry, unlike the routines above, which
// always choose one.
void TimeFlag2EveningElseKeep() {
    if (CharFlag(2)) SetTimeOfDay(kEvening);
}
void TimeFlag5NightElseKeep() {
    if (CharFlag(5)) SetTimeOfDay(kNight);
}
constexpr int32_t kKipoSandboardEvent = 62;
// With event 62 not yet seen the step starts by day; once it has been seen, each entry gives the
// evening.
void TimeKipo5() {
    SetTimeOfDay(EV_CheckSeen(kKipoSandboardEvent) != 0 ? kEvening : kDay);
}

// Brudo's step 4: player 1 is put by the cave one frame after entry when flag 298 is set and 299 clear.
void PlaceByCaveRun(Task* task) {
    SetPlayerPosition(0, 1350.0f, 0.0f, -256.0f);
    DestroyTask(task);
}
// The first run only swaps the exec, which puts the move off until the task's next run;
// PlaceByCaveRun then destroys the task, so the player is placed once.
void PlaceByCaveFirst(Task* task) {
    task->exec = PlaceByCaveRun;
}
// Flag 273 is set on every entry, whatever the other flags say. The cave position has z -256,
// below the 450 limit of scene 6, but x 1350, above its 500 limit, so being placed there does not
// set off event 138.
void TimeBrudo4() {
    SetTimeOfDay(kDay);
    SetEventFlag(273);
    if (GetEventFlag(298) != 0 && GetEventFlag(299) == 0) CreateTask(0, kPlacementLevel, PlaceByCaveFirst);
}

} // namespace

// These constants are visible to other sources because the header declares them extern first; a
// const object defined here without that declaration would have internal linkage.
const StoryScenario JDSceneTorvo2{TimeDay, StoryScenes<MobileScenes<7, 8>::ops>};
const StoryScenario JDSceneTorvo5{TimeDay, StoryScenes<kTorvo5>};
const StoryScenario JDSceneTorvo9{TimeDay, StoryScenes<kTorvo9>};
const StoryScenario JDSceneTorvo12{TimeDay, StoryScenes<kTorvo12>};
const StoryScenario JDSceneTorvo14{TimeEvening, StoryScenes<kTorvo14>};
const StoryScenario JDSceneTorvo15{TimeFlag10DayElseEvening, StoryScenes<kTorvo15>};
const StoryScenario JDSceneKipo1{TimeDay, StoryScenes<MobileScenes<51, 52>::ops>};
const StoryScenario JDSceneKipo4{TimeDay, StoryScenes<kKipo4>};
const StoryScenario JDSceneKipo5{TimeKipo5, StoryScenes<kKipo5>};
const StoryScenario JDSceneKipo7{TimeNight, StoryScenes<kKipo7>};
const StoryScenario JDSceneKipo11{TimeDay, StoryScenes<kKipo11>};
const StoryScenario JDSceneBrudo0{TimeNight, StoryScenes<kBrudo0>};
const StoryScenario JDSceneBrudo4{TimeBrudo4, StoryScenes<kBrudo4>};
const StoryScenario JDSceneBrudo6{TimeDay, StoryScenes<kBrudo6>};
const StoryScenario JDSceneBrudo10{TimeDay, StoryScenes<kBrudo10>};
const StoryScenario JDSceneBrudo11{TimeDay, StoryScenes<kBrudo11>};
const StoryScenario JDSceneLirra6{TimeNight, StoryScenes<kLirra6>};
const StoryScenario JDSceneLirra7{TimeFlag10DayElseNight, StoryScenes<kLirra7>};
const StoryScenario JDSceneQ408_0{TimeDay, StoryScenes<kQ408_0>};
const StoryScenario JDSceneQ408_5{TimeDay, StoryScenes<kQ408_5>};
const StoryScenario JDSceneQ408_6{TimeFlag2EveningElseKeep, StoryScenes<kQ408_6>};
const StoryScenario JDSceneQ408_7{TimeFlag5NightElseKeep, StoryScenes<kQ408_7>};
const StoryScenario JDSceneDunmo0{TimeNight, StoryScenes<kDunmo0>};
const StoryScenario JDSceneDunmo2{TimeFlag8NightElseDay, StoryScenes<kDunmo2>};
const StoryScenario JDSceneDunmo7{TimeDay, StoryScenes<kDunmo7>};
const StoryScenario JDSceneLast0{TimeNight, StoryScenes<kLast0>};
const StoryScenario JDSceneLast1{TimeDay, StoryScenes<kLast1>};
const StoryScenario JDSceneLast3{TimeDay, StoryScenes<kLast3>};
