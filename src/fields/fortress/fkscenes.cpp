/*
 * Holds fourteen scene scripts as constant op tables and, at the bottom, binds each one to a
 * scenario made of an optional entry routine and the StoryScenes runner for its table. A table
 * reads in order: the ops up to kNext form one scene, and kEnd closes the last. Several tables
 * share event flags, so a number set in one may be cleared in another and has to change in both.
 * Two scenarios also have entry routines; one clears a flag, the other can start a short task that
 * moves player 1.
 */
#include "fields/fortress/fkscenes.h"

#include "fields/sceneops.h"
#include "gamestate.h"
#include "objects/storysequence.h"
#include "player/playertables.h"
#include "task.h"
#include "taskmode.h"

namespace {

constexpr int32_t kOut = 29, kHall = 32;
constexpr int32_t kMovie = 7;
constexpr int32_t kBoosterTaskLevel = 2;
constexpr VECTOR kBoosterReturn{-73.0f, 1.0f, -36.8f};
// Table K sets 391 once it finds 393 set in act 0 of the hall, while table L sets 391 without a
// test; either way FKBoosterReturnEntry then does nothing.
constexpr int32_t kBoosterTaken = 393, kBoosterReturned = 391;

using namespace sceneops;

// One line per scene.
// clang-format off
constexpr Op kTableA[] = {
    WhenIn(kOut, 0), Set(146), Event(41), kNext,
    WhenIn(kOut, 0), Clear(146), Event(256), kNext,
    Clear(82), kSave, kNext,
    WhenZNotBelow(-500.0f), Event(257), kNext,
    Entrance(0), GoTo(kOut, 6), kNext,
    WhenIn(kOut, 1), Event(258), kNext,
    kSave, kNext,
    WhenNear(0.0f, 748.0f, 402.0f, 60.0f), Event(259), kNext,
    WhenLeaving(6, 0), kEnd,
};
// Flag 145, set by the first scene, holds back event 263 until it is clear again, and no table
// here clears it. The last scene sets 82, which table A clears in its third scene.
constexpr Op kTableB[] = {
    Event(260), Set(145), Set(144), kNext,
    WhenIn(kOut, 2), kSave, kNext,
    Event(26), kNext,
    EventByIndex(1), kNext,
    WhenFlag(164), kSave, kNext,
    Event(27), kNext,
    Unlock(6), kNext,
    WhenIn(kOut, 2), WhenZBelow(3000.0f), Event(262), kNext,
    WhenIn(kOut, 3), WhenFlagClear(145), Event(263), kNext,
    Set(143), kSave, kNext,
    WhenIn(kOut, 0), WhenZBelow(-200.0f), GoTo(18, 0), kNext,
    WhenCharFlag(18), Event(29), kNext,
    Set(82), Set(162), Set(163), Set(146), Set(144), GoTo(33, 2), kEnd,
};
// Takes the same course as table A, with flags 209 and 83 in place of 146 and 82. The position
// tests are identical in both.
constexpr Op kTableC[] = {
    WhenIn(kOut, 0), Set(209), Event(84), kNext,
    WhenIn(kOut, 0), Clear(209), Clear(83), Event(272), kNext,
    kSave, kNext,
    WhenZNotBelow(-500.0f), Event(273), kNext,
    Entrance(0), GoTo(kOut, 6), kNext,
    WhenIn(kOut, 1), Event(274), kNext,
    kSave, kNext,
    WhenNear(0.0f, 748.0f, 402.0f, 60.0f), Event(275), kNext,
    WhenLeaving(6, 0), kEnd,
};
constexpr Op kTableD[] = {
    WhenIn(kHall, 1), Event(276), Set(207), Set(208), kNext,
    WhenIn(kOut, 2), kSave, kNext,
    Event(75), kNext,
    EventByIndex(3), kNext,
    WhenFlag(223), kSave, kNext,
    Event(76), kNext,
    Unlock(5), kFreeze, kNext,
    Unlock(6), kNext,
    MovieUnlessFlag(73, kMovie), Set(207), Set(206), Set(221), Set(222), Set(83), GoTo(26, 3), kEnd,
};
constexpr Op kTableE[] = {
    WhenIn(kOut, 0), Event(148), kNext,
    Clear(84), kSave, kNext,
    WhenIn(kOut, 0), WhenZNotAbove(600.0f), Event(288), kNext,
    Entrance(5), GoTo(kOut, 6), kNext,
    WhenIn(kOut, 2), Event(289), Set(269), kNext,
    kSave, kNext,
    WhenIn(kOut, 5), WhenCylinder(-1.0f, -56.0f, 0.0f, 100.0f, 20.0f), Event(290), kNext,
    WhenLeaving(6, 2), kEnd,
};
// GoTo and the wait for character flag 18 are separate scenes, so the jump runs once and the next
// scene can wait as long as it needs.
constexpr Op kTableF[] = {
    WhenIn(kOut, 5), Event(152), kNext,
    Clear(268), Set(36), kSave, kNext,
    WhenIn(kOut, 0), Event(154), kNext,
    WhenIn(kOut, 0), WhenZBelow(-220.0f), kNext,
    GoTo(18, 1), kNext,
    WhenCharFlag(18), Event(155), kNext,
    MovieUnlessFlag(74, kMovie), Set(84), Set(266), Set(267), Clear(268), GoTo(33, 1), kEnd,
};
constexpr Op kTableG[] = {
    Set(330), Clear(85), kSave, kNext,
    WhenIn(kHall, 3), Event(101), kNext,
    Unlock(6), kNext,
    WhenIn(kHall, 2), Event(304), kNext,
    WhenFlag(331), Event(305), kNext,
    WhenFlag(338), kSave, kNext,
    WhenIn(kHall, 1), WhenLeaving(12, 0), kEnd,
};
// Sets 330 in its first scene and clears it in its last, which also sets 85, the flag table G
// clears at its start.
constexpr Op kTableH[] = {
    WhenCharFlag(12), Set(330), kSave, kNext,
    WhenIn(kOut, 5), Event(108), kNext,
    WhenIn(kOut, 2), Event(105), kNext,
    Event(106), kNext,
    MovieUnlessFlag(75, kMovie), GoTo(26, 3), Set(326), Set(340), Set(329), Set(328), Set(85), Clear(330), kEnd,
};
constexpr Op kTableI[] = {
    kSave, kNext,
    WhenIn(kOut, 0), Event(113), kNext,
    GoTo(23, 0), kNext,
    WhenCharFlag(23), kNext,
    Event(114), kNext,
    kEnd,
};
constexpr Op kTableJ[] = {
    kSave, kNext,
    WhenIn(kHall, 1), Event(183), kNext,
    Set(384), GoTo(26, 3), kEnd,
};
// Flag 392 is set by the first scene and cleared by the last. Between events 320 and 192 the step
// waits in act 0 of the hall until flag 393 is set.
constexpr Op kTableK[] = {
    WhenIn(kHall, 1), Event(187), Set(392), kNext,
    Clear(86), kSave, kNext,
    Event(188), kNext,
    Event(189), kNext,
    Event(190), kNext,
    kSave, kNext,
    WhenIn(kHall, 3), Event(191), kNext,
    Unlock(5), kNext,
    WhenIn(kHall, 1), Event(320), kNext,
    WhenIn(kHall, 0), WhenFlag(kBoosterTaken), Set(kBoosterReturned), kNext,
    WhenIn(kHall, 1), Event(192), kNext,
    WhenIn(kOut, 2), kSave, kNext,
    Event(193), kNext,
    EventByIndex(5), kNext,
    WhenFlag(410), kNext,
    WhenIn(kOut, 2), Event(194), kNext,
    Clear(392), Set(395), Set(390), Set(408), Set(409), Set(86), GoTo(33, 0), kEnd,
};
constexpr Op kTableL[] = {
    WhenIn(kOut, 0), Event(321), kNext,
    Set(391), Set(397), kSave, kNext,
    WhenCharFlag(12), kNext,
    WhenIn(kOut, 0), Event(322), kNext,
    WhenIn(kOut, 0), WhenZBelow(210.0f), kNext,
    GoTo(25, 0), kNext,
    WhenCharFlag(25), Event(199), kNext,
    kEnd,
};
constexpr Op kTableM[] = {
    WhenIn(kHall, 1), Clear(87), kSave, kNext,
    Event(216), kNext,
    WhenLeaving(12, 0), kNext,
    kEnd,
};
// The lone kNext is a scene with neither test nor effect. It still takes one value of the scene
// counter, so removing it would renumber the scenes after it.
constexpr Op kTableN[] = {
    WhenIn(kHall, 1), Event(221), kNext,
    Event(336), kNext,
    Set(455), Clear(457), kSave, kNext,
    WhenIn(kOut, 0), WhenCylinder(0.0f, 750.0f, -380.0f, 100.0f, 10.0f), kNext,
    GoToUnlessCharFlag(18, 0, 18), kNext,
    WhenCharFlag(18), kNext,
    kNext,
    WhenIn(kOut, 0), WhenNearEither(0.0f, 700.0f, -1100.0f, 40.0f), Event(224), kNext,
    MovieUnlessFlag(77, kMovie), GoTo(33, 2), Set(87), Set(456), Set(468), Set(467), kEnd,
};
// clang-format on

void ClearCharacter6Flag() {
    // Table K normally lowers 392 in its last scene; clearing it on entry makes table L start with
    // it down in any case.
    ClearEventFlag(392);
}

} // namespace

void FKBoosterReturnEntry() {
    if (GetEventFlag(kBoosterReturned) != 0 || GetEventFlag(kBoosterTaken) == 0) return;
    CreateTask(kTaskFlagTaskWork, kBoosterTaskLevel, FKBoosterReturnExec);
}

void FKBoosterReturnExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        return;
    }
    // Slot 0 may be empty; the task then ends without moving anyone and does not try again.
    if (TaskWork* p = PlayerTaskWorks[0]) p->position = kBoosterReturn;
    FreeTask(task);
}

// The first member is the entry routine, null where the step has none; the second is the runner
// instantiated for one table.
const StoryScenario FKSceneTorvoOutside = {nullptr, StoryScenes<kTableA>};
const StoryScenario FKSceneTorvoHall = {nullptr, StoryScenes<kTableB>};
const StoryScenario FKSceneKipoOutside = {nullptr, StoryScenes<kTableC>};
const StoryScenario FKSceneKipoHall = {nullptr, StoryScenes<kTableD>};
const StoryScenario FKSceneBrudoOutside = {nullptr, StoryScenes<kTableE>};
const StoryScenario FKSceneBrudoRooms = {nullptr, StoryScenes<kTableF>};
const StoryScenario FKSceneLirraMoles = {nullptr, StoryScenes<kTableG>};
const StoryScenario FKSceneLirraRooms = {nullptr, StoryScenes<kTableH>};
const StoryScenario FKSceneLirraOutside = {nullptr, StoryScenes<kTableI>};
const StoryScenario FKSceneQ408Mission = {nullptr, StoryScenes<kTableJ>};
const StoryScenario FKSceneQ408Return = {FKBoosterReturnEntry, StoryScenes<kTableK>};
const StoryScenario FKSceneQ408Outside = {ClearCharacter6Flag, StoryScenes<kTableL>};
const StoryScenario FKSceneDunmoHall = {nullptr, StoryScenes<kTableM>};
const StoryScenario FKSceneDunmoEscape = {nullptr, StoryScenes<kTableN>};
