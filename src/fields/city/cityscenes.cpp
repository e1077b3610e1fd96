#include "fields/city/cityscenes.h"

#include "fields/city/citypathguide.h"
#include "gamestate.h"
#include "leveltables.h"
#include "objects/characternotice.h"
#include "objects/storysequence.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stagemode.h"
#include "task.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr int32_t kCity = 26;
constexpr int32_t kDay = 0, kEvening = 1, kNight = 2;
constexpr int32_t kStageCleared = 1;
constexpr int32_t kPlacementLevel = 2;
constexpr float kLookoutX = 320.0f, kLookoutZ = 1530.0f;

// A scene is a run of steps ending in an advance (Next or End): a failed condition ends the frame's run
// there; the effects run in their order. A handler's scenes stand one after another in one table.
enum class OpKind : uint8_t {
    WhenIn,       // the story asks for the level and act (StoryRequestLevelAct)
    WhenAt,       // the game state stands at the level and act
    WhenLeaving,  // the stage is being left for the level and act (IsAtLevelAct)
    WhenCharFlag, // the character flag is set
    WhenAtLookout,
    Event,
    Unlock,
    SetFlag,
    ClearFlag,
    SavePosition,
    GoTo,
    TimeOfDay,
    PathGuide,
    Entrance,
    Leave,        // IsAtLevelAct, its answer unused
    LeaveCleared, // go to the level and act and end the stage as cleared
    MovieUnlessFlag,
    StepOn, // the story step advances (the scene counter does not)
    Next,   // the scene counter advances
    End,    // the step, then the scene counter, advance
};

struct Op {
    OpKind kind;
    int32_t a = 0;
    int32_t b = 0;
};

constexpr Op WhenIn(int32_t level, int32_t act) {
    return {OpKind::WhenIn, level, act};
}
constexpr Op WhenAt(int32_t level, int32_t act) {
    return {OpKind::WhenAt, level, act};
}
constexpr Op WhenLeaving(int32_t level, int32_t act) {
    return {OpKind::WhenLeaving, level, act};
}
constexpr Op WhenCharFlag(int32_t n) {
    return {OpKind::WhenCharFlag, n};
}
constexpr Op kWhenAtLookout{OpKind::WhenAtLookout};
constexpr Op Event(int32_t n) {
    return {OpKind::Event, n};
}
constexpr Op Unlock(int32_t n) {
    return {OpKind::Unlock, n};
}
constexpr Op Set(int32_t flag) {
    return {OpKind::SetFlag, flag};
}
constexpr Op Clear(int32_t flag) {
    return {OpKind::ClearFlag, flag};
}
constexpr Op kSave{OpKind::SavePosition};
constexpr Op GoTo(int32_t level, int32_t act) {
    return {OpKind::GoTo, level, act};
}
constexpr Op Time(int32_t time) {
    return {OpKind::TimeOfDay, time};
}
constexpr Op Guide(int32_t n) {
    return {OpKind::PathGuide, n};
}
constexpr Op Entrance(int32_t n) {
    return {OpKind::Entrance, n};
}
constexpr Op Leave(int32_t level, int32_t act) {
    return {OpKind::Leave, level, act};
}
constexpr Op LeaveCleared(int32_t level, int32_t act) {
    return {OpKind::LeaveCleared, level, act};
}
constexpr Op MovieUnlessFlag(int32_t flag, int32_t movie) {
    return {OpKind::MovieUnlessFlag, flag, movie};
}
constexpr Op kStepOn{OpKind::StepOn};
constexpr Op kNext{OpKind::Next};
constexpr Op kEnd{OpKind::End};

bool Advances(const Op& op) {
    return op.kind == OpKind::Next || op.kind == OpKind::End;
}

// Player 1 stands at x > 320 and z > 1530 (both strict).
bool AtLookout() {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr && p->position.x > kLookoutX && p->position.z > kLookoutZ;
}

// Runs one op; false when its condition does not hold.
bool Run(const Op& op) {
    switch (op.kind) {
    case OpKind::WhenIn:
        return StoryRequestLevelAct(op.a, op.b) != 0;
    case OpKind::WhenAt: {
        const GameStateWords& g = GetGameState();
        return g.level == op.a && g.act == op.b;
    }
    case OpKind::WhenLeaving:
        return IsAtLevelAct(op.a, op.b) != 0;
    case OpKind::WhenCharFlag:
        return GetCharacterFlag(op.a) != 0;
    case OpKind::WhenAtLookout:
        return AtLookout();
    case OpKind::Event:
        StartStoryEvent(op.a);
        break;
    case OpKind::Unlock:
        ShowCharacterUnlockedOnce(op.a);
        break;
    case OpKind::SetFlag:
        SetEventFlag(op.a);
        break;
    case OpKind::ClearFlag:
        ClearEventFlag(op.a);
        break;
    case OpKind::SavePosition:
        StorySavePosition();
        break;
    case OpKind::GoTo:
        StoryGoToLevelAct(op.a, op.b);
        break;
    case OpKind::TimeOfDay:
        SetTimeOfDay(op.a);
        break;
    case OpKind::PathGuide:
        StartPathGuide(op.a);
        break;
    case OpKind::Entrance:
        SetEntrance(op.a);
        break;
    case OpKind::Leave:
        IsAtLevelAct(op.a, op.b);
        break;
    case OpKind::LeaveCleared:
        GoToLevelAct(op.a, op.b);
        RequestStageEnd(kStageCleared);
        break;
    case OpKind::MovieUnlessFlag:
        GetGameState().movieRequest = GetEventFlag(op.a) != 0 ? 0 : op.b;
        break;
    case OpKind::StepOn:
        AdvanceStoryStep();
        break;
    case OpKind::Next:
        AdvanceStoryScene();
        break;
    case OpKind::End:
        AdvanceStoryStep();
        AdvanceStoryScene();
        break;
    }
    return true;
}

// Runs scene `scene` of a handler's table; a scene past the table's end does nothing.
template <const auto& Ops> void Scenes(int16_t scene) {
    size_t i = 0;
    for (int16_t n = 0; n < scene; ++n) {
        while (i < std::size(Ops) && !Advances(Ops[i]))
            ++i;
        if (i == std::size(Ops)) return;
        ++i;
    }
    if (scene < 0) return;
    for (; i < std::size(Ops); ++i) {
        if (!Run(Ops[i]) || Advances(Ops[i])) return;
    }
}

// One line per scene.
// clang-format off
constexpr Op kTorvo0[] = {
    WhenIn(kCity, 3), Event(1), kNext,
    GoTo(15, 0), kEnd,
};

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

constexpr Op kTorvo4[] = {
    Event(42), kNext,
    kSave, kNext,
    Leave(33, 0), kStepOn, Guide(0), kNext,
};

constexpr Op kTorvo6[] = {
    Event(17), kNext,
    Clear(130), Clear(136), Clear(161), Clear(82), kSave, kNext,
    WhenIn(kCity, 1), Event(18), Unlock(5), kNext,
    WhenIn(kCity, 3), kWhenAtLookout, Event(19), Set(137), kNext,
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
    Leave(33, 0), kStepOn, Guide(1), kNext,
};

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
    kSave, Guide(2), kNext,
    WhenIn(kCity, 4), Event(160), Set(300), kNext,
    WhenCharFlag(16), kNext,
    Set(264), Set(265), Set(283), GoTo(33, 0), kEnd,
};

constexpr Op kLirra0[] = {
    WhenIn(kCity, 0), Event(96), kNext,
    MovieUnlessFlag(75, 4), LeaveCleared(kCity, 0), kEnd,
};

constexpr Op kLirra1[] = {
    kNext,
    kNext,
    Event(97), kNext,
    Set(320), Set(321), Set(85), kSave, Guide(3), kNext,
    WhenIn(kCity, 1), Event(98), kNext,
    WhenIn(kCity, 3), kWhenAtLookout, Event(99), Set(324), kNext,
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
    Set(384), Set(86), kSave, Guide(4), kNext,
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
    kSave, Guide(5), kNext,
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
void PlaceInSewerFirst(Task* task) {
    task->exec = PlaceInSewerRun;
}

void TimeTorvo3() {
    const StoryRecord* r = GetStoryProgress().current;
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

const StoryScenario QMSceneTorvo0{SceneTimeNight, Scenes<kTorvo0>};
const StoryScenario QMSceneTorvo1{SceneTimeDay, Scenes<kTorvo1>};
const StoryScenario QMSceneTorvo3{TimeTorvo3, Scenes<kTorvo3>};
const StoryScenario QMSceneTorvo4{SceneTimeDay, Scenes<kTorvo4>};
const StoryScenario QMSceneTorvo6{SceneTimeEvening, Scenes<kTorvo6>};
const StoryScenario QMSceneTorvo7{TimeFlag3NightElseEvening, Scenes<kTorvo7>};
const StoryScenario QMSceneTorvo8{TimeFlag4DayElseNight, Scenes<kTorvo8>};
const StoryScenario QMSceneKipo0{SceneTimeDay, Scenes<kKipo0>};
const StoryScenario QMSceneKipo2{SceneTimeNight, Scenes<kKipo2>};
const StoryScenario QMSceneKipo3{SceneTimeDay, Scenes<kKipo3>};
const StoryScenario QMSceneKipo10{TimeFlag4NightElseEvening, Scenes<kKipo10>};
const StoryScenario QMSceneBrudo1{TimeFlag4NightElseDay, Scenes<kBrudo1>};
const StoryScenario QMSceneBrudo3{SceneTimeNight, Scenes<kBrudo3>};
const StoryScenario QMSceneLirra0{SceneTimeEvening, Scenes<kLirra0>};
const StoryScenario QMSceneLirra1{SceneTimeEvening, Scenes<kLirra1>};
const StoryScenario QMSceneLirra5{SceneTimeEvening, Scenes<kLirra5>};
const StoryScenario QMSceneQ408_2{SceneTimeDay, Scenes<kQ408_2>};
const StoryScenario QMSceneDunmo1{SceneTimeDay, Scenes<kDunmo1>};
const StoryScenario QMSceneDunmo3{SceneTimeDay, Scenes<kDunmo3>};
