#include "fields/fortress/fkscenes.h"

#include "gamestate.h"
#include "leveltables.h"
#include "objects/characternotice.h"
#include "objects/storysequence.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "task.h"
#include "taskmode.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr int32_t kOut = 29, kHall = 32;
constexpr int32_t kMovie = 7;
constexpr int32_t kBoosterTaskLevel = 2;
constexpr VECTOR kBoosterReturn{-73.0f, 1.0f, -36.8f};
constexpr int32_t kBoosterTaken = 393, kBoosterReturned = 391;

// A scene is a run of ops ending in an advance (Next or End): a failed condition ends the frame's run
// there; the effects run in their order. A handler's scenes stand one after another in one table.
enum class OpKind : uint8_t {
    WhenIn,         // StoryRequestLevelAct
    WhenLeaving,    // IsAtLevelAct
    WhenCharFlag,   // GetCharacterFlag
    WhenFlag,       // GetEventFlag
    WhenFlagClear,  //
    WhenZBelow,     // player 1's z < v
    WhenZNotBelow,  // player 1's z >= v
    WhenZNotAbove,  // player 1's z <= v
    WhenNear,       // player 1 within r of the point
    WhenNearEither, // player 1 or 2 within r of the point
    WhenCylinder,   // player 1 within the cylinder (r, half height h)
    Event,
    IndexedEvent,
    Notice,
    Freeze,
    SetFlag,
    ClearFlag,
    Save,
    GoTo,
    GoToUnlessCharFlag, // go (a, b) when char flag c is clear
    Entrance,
    MovieUnlessFlag,
    Next,
    End, // the step, then the scene counter, advance
};

struct Op {
    OpKind kind;
    int32_t a = 0, b = 0, c = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f, r = 0.0f, h = 0.0f;
};

constexpr Op In(int32_t level, int32_t act) {
    return {OpKind::WhenIn, level, act};
}
constexpr Op Leaving(int32_t level, int32_t act) {
    return {OpKind::WhenLeaving, level, act};
}
constexpr Op CharFlag(int32_t n) {
    return {OpKind::WhenCharFlag, n};
}
constexpr Op Flag(int32_t n) {
    return {OpKind::WhenFlag, n};
}
constexpr Op FlagClear(int32_t n) {
    return {OpKind::WhenFlagClear, n};
}
constexpr Op ZBelow(float v) {
    return {OpKind::WhenZBelow, 0, 0, 0, 0.0f, 0.0f, v};
}
constexpr Op ZNotBelow(float v) {
    return {OpKind::WhenZNotBelow, 0, 0, 0, 0.0f, 0.0f, v};
}
constexpr Op ZNotAbove(float v) {
    return {OpKind::WhenZNotAbove, 0, 0, 0, 0.0f, 0.0f, v};
}
constexpr Op Near(float x, float y, float z, float r) {
    return {OpKind::WhenNear, 0, 0, 0, x, y, z, r};
}
constexpr Op NearEither(float x, float y, float z, float r) {
    return {OpKind::WhenNearEither, 0, 0, 0, x, y, z, r};
}
constexpr Op Cylinder(float x, float y, float z, float r, float h) {
    return {OpKind::WhenCylinder, 0, 0, 0, x, y, z, r, h};
}
constexpr Op Event(int32_t n) {
    return {OpKind::Event, n};
}
constexpr Op Indexed(int32_t n) {
    return {OpKind::IndexedEvent, n};
}
constexpr Op Notice(int32_t c) {
    return {OpKind::Notice, c};
}
constexpr Op kFreeze{OpKind::Freeze};
constexpr Op Set(int32_t n) {
    return {OpKind::SetFlag, n};
}
constexpr Op Clear(int32_t n) {
    return {OpKind::ClearFlag, n};
}
constexpr Op kSave{OpKind::Save};
constexpr Op Go(int32_t level, int32_t act) {
    return {OpKind::GoTo, level, act};
}
constexpr Op GoUnlessCharFlag(int32_t level, int32_t act, int32_t flag) {
    return {OpKind::GoToUnlessCharFlag, level, act, flag};
}
constexpr Op Entrance(int32_t n) {
    return {OpKind::Entrance, n};
}
constexpr Op Movie(int32_t flag) {
    return {OpKind::MovieUnlessFlag, flag};
}
constexpr Op kNext{OpKind::Next};
constexpr Op kEnd{OpKind::End};

bool Advances(const Op& op) {
    return op.kind == OpKind::Next || op.kind == OpKind::End;
}

const TaskWork* Player(int32_t n) {
    return PlayerTaskWorks[n];
}

bool Within(const TaskWork* p, const Op& op) {
    if (p == nullptr) return false;
    const float dx = p->position.x - op.x, dy = p->position.y - op.y, dz = p->position.z - op.z;
    return dx * dx + dy * dy + dz * dz <= op.r * op.r;
}

// Runs one op; false when its condition does not hold.
bool Run(const Op& op) {
    const TaskWork* p1 = Player(0);
    switch (op.kind) {
    case OpKind::WhenIn:
        return StoryRequestLevelAct(op.a, op.b) != 0;
    case OpKind::WhenLeaving:
        return IsAtLevelAct(op.a, op.b) != 0;
    case OpKind::WhenCharFlag:
        return GetCharacterFlag(op.a) != 0;
    case OpKind::WhenFlag:
        return GetEventFlag(op.a) != 0;
    case OpKind::WhenFlagClear:
        return GetEventFlag(op.a) == 0;
    case OpKind::WhenZBelow:
        return p1 != nullptr && p1->position.z < op.z;
    case OpKind::WhenZNotBelow:
        return p1 != nullptr && !(p1->position.z < op.z);
    case OpKind::WhenZNotAbove:
        return p1 != nullptr && !(p1->position.z > op.z);
    case OpKind::WhenNear:
        return Within(p1, op);
    case OpKind::WhenNearEither:
        return Within(p1, op) || Within(Player(1), op);
    case OpKind::WhenCylinder: {
        const VECTOR at{op.x, op.y, op.z};
        return IsPlayerInCylinder(&at, op.r, op.h) != 0;
    }
    case OpKind::Event:
        StartStoryEvent(op.a);
        break;
    case OpKind::IndexedEvent:
        StartEventByIndex(op.a);
        break;
    case OpKind::Notice:
        ShowCharacterUnlockedOnce(op.a);
        break;
    case OpKind::Freeze:
        SuspendPlayerTask(0);
        break;
    case OpKind::SetFlag:
        SetEventFlag(op.a);
        break;
    case OpKind::ClearFlag:
        ClearEventFlag(op.a);
        break;
    case OpKind::Save:
        StorySavePosition();
        break;
    case OpKind::GoTo:
        StoryGoToLevelAct(op.a, op.b);
        break;
    case OpKind::GoToUnlessCharFlag:
        if (GetCharacterFlag(op.c) == 0) StoryGoToLevelAct(op.a, op.b);
        break;
    case OpKind::Entrance:
        SetEntrance(op.a);
        break;
    case OpKind::MovieUnlessFlag:
        GetGameState().movieRequest = GetEventFlag(op.a) != 0 ? 0 : kMovie;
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
    if (scene < 0) return;
    size_t i = 0;
    for (int16_t n = 0; n < scene; ++n) {
        while (i < std::size(Ops) && !Advances(Ops[i]))
            ++i;
        if (i == std::size(Ops)) return;
        ++i;
    }
    for (; i < std::size(Ops); ++i)
        if (!Run(Ops[i]) || Advances(Ops[i])) return;
}

// One line per scene.
// clang-format off
constexpr Op kTableA[] = {
    In(kOut, 0), Set(146), Event(41), kNext,
    In(kOut, 0), Clear(146), Event(256), kNext,
    Clear(82), kSave, kNext,
    ZNotBelow(-500.0f), Event(257), kNext,
    Entrance(0), Go(kOut, 6), kNext,
    In(kOut, 1), Event(258), kNext,
    kSave, kNext,
    Near(0.0f, 748.0f, 402.0f, 60.0f), Event(259), kNext,
    Leaving(6, 0), kEnd,
};
constexpr Op kTableB[] = {
    Event(260), Set(145), Set(144), kNext,
    In(kOut, 2), kSave, kNext,
    Event(26), kNext,
    Indexed(1), kNext,
    Flag(164), kSave, kNext,
    Event(27), kNext,
    Notice(6), kNext,
    In(kOut, 2), ZBelow(3000.0f), Event(262), kNext,
    In(kOut, 3), FlagClear(145), Event(263), kNext,
    Set(143), kSave, kNext,
    In(kOut, 0), ZBelow(-200.0f), Go(18, 0), kNext,
    CharFlag(18), Event(29), kNext,
    Set(82), Set(162), Set(163), Set(146), Set(144), Go(33, 2), kEnd,
};
constexpr Op kTableC[] = {
    In(kOut, 0), Set(209), Event(84), kNext,
    In(kOut, 0), Clear(209), Clear(83), Event(272), kNext,
    kSave, kNext,
    ZNotBelow(-500.0f), Event(273), kNext,
    Entrance(0), Go(kOut, 6), kNext,
    In(kOut, 1), Event(274), kNext,
    kSave, kNext,
    Near(0.0f, 748.0f, 402.0f, 60.0f), Event(275), kNext,
    Leaving(6, 0), kEnd,
};
constexpr Op kTableD[] = {
    In(kHall, 1), Event(276), Set(207), Set(208), kNext,
    In(kOut, 2), kSave, kNext,
    Event(75), kNext,
    Indexed(3), kNext,
    Flag(223), kSave, kNext,
    Event(76), kNext,
    Notice(5), kFreeze, kNext,
    Notice(6), kNext,
    Movie(73), Set(207), Set(206), Set(221), Set(222), Set(83), Go(26, 3), kEnd,
};
constexpr Op kTableE[] = {
    In(kOut, 0), Event(148), kNext,
    Clear(84), kSave, kNext,
    In(kOut, 0), ZNotAbove(600.0f), Event(288), kNext,
    Entrance(5), Go(kOut, 6), kNext,
    In(kOut, 2), Event(289), Set(269), kNext,
    kSave, kNext,
    In(kOut, 5), Cylinder(-1.0f, -56.0f, 0.0f, 100.0f, 20.0f), Event(290), kNext,
    Leaving(6, 2), kEnd,
};
constexpr Op kTableF[] = {
    In(kOut, 5), Event(152), kNext,
    Clear(268), Set(36), kSave, kNext,
    In(kOut, 0), Event(154), kNext,
    In(kOut, 0), ZBelow(-220.0f), kNext,
    Go(18, 1), kNext,
    CharFlag(18), Event(155), kNext,
    Movie(74), Set(84), Set(266), Set(267), Clear(268), Go(33, 1), kEnd,
};
constexpr Op kTableG[] = {
    Set(330), Clear(85), kSave, kNext,
    In(kHall, 3), Event(101), kNext,
    Notice(6), kNext,
    In(kHall, 2), Event(304), kNext,
    Flag(331), Event(305), kNext,
    Flag(338), kSave, kNext,
    In(kHall, 1), Leaving(12, 0), kEnd,
};
constexpr Op kTableH[] = {
    CharFlag(12), Set(330), kSave, kNext,
    In(kOut, 5), Event(108), kNext,
    In(kOut, 2), Event(105), kNext,
    Event(106), kNext,
    Movie(75), Go(26, 3), Set(326), Set(340), Set(329), Set(328), Set(85), Clear(330), kEnd,
};
constexpr Op kTableI[] = {
    kSave, kNext,
    In(kOut, 0), Event(113), kNext,
    Go(23, 0), kNext,
    CharFlag(23), kNext,
    Event(114), kNext,
    kEnd,
};
constexpr Op kTableJ[] = {
    kSave, kNext,
    In(kHall, 1), Event(183), kNext,
    Set(384), Go(26, 3), kEnd,
};
constexpr Op kTableK[] = {
    In(kHall, 1), Event(187), Set(392), kNext,
    Clear(86), kSave, kNext,
    Event(188), kNext,
    Event(189), kNext,
    Event(190), kNext,
    kSave, kNext,
    In(kHall, 3), Event(191), kNext,
    Notice(5), kNext,
    In(kHall, 1), Event(320), kNext,
    In(kHall, 0), Flag(kBoosterTaken), Set(kBoosterReturned), kNext,
    In(kHall, 1), Event(192), kNext,
    In(kOut, 2), kSave, kNext,
    Event(193), kNext,
    Indexed(5), kNext,
    Flag(410), kNext,
    In(kOut, 2), Event(194), kNext,
    Clear(392), Set(395), Set(390), Set(408), Set(409), Set(86), Go(33, 0), kEnd,
};
constexpr Op kTableL[] = {
    In(kOut, 0), Event(321), kNext,
    Set(391), Set(397), kSave, kNext,
    CharFlag(12), kNext,
    In(kOut, 0), Event(322), kNext,
    In(kOut, 0), ZBelow(210.0f), kNext,
    Go(25, 0), kNext,
    CharFlag(25), Event(199), kNext,
    kEnd,
};
constexpr Op kTableM[] = {
    In(kHall, 1), Clear(87), kSave, kNext,
    Event(216), kNext,
    Leaving(12, 0), kNext,
    kEnd,
};
constexpr Op kTableN[] = {
    In(kHall, 1), Event(221), kNext,
    Event(336), kNext,
    Set(455), Clear(457), kSave, kNext,
    In(kOut, 0), Cylinder(0.0f, 750.0f, -380.0f, 100.0f, 10.0f), kNext,
    GoUnlessCharFlag(18, 0, 18), kNext,
    CharFlag(18), kNext,
    kNext,
    In(kOut, 0), NearEither(0.0f, 700.0f, -1100.0f, 40.0f), Event(224), kNext,
    Movie(77), Go(33, 2), Set(87), Set(456), Set(468), Set(467), kEnd,
};
// clang-format on

void ClearCharacter6Flag() {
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
    if (TaskWork* p = PlayerTaskWorks[0]) p->position = kBoosterReturn;
    FreeTask(task);
}

const StoryScenario FKSceneTorvoOutside = {nullptr, Scenes<kTableA>};
const StoryScenario FKSceneTorvoHall = {nullptr, Scenes<kTableB>};
const StoryScenario FKSceneKipoOutside = {nullptr, Scenes<kTableC>};
const StoryScenario FKSceneKipoHall = {nullptr, Scenes<kTableD>};
const StoryScenario FKSceneBrudoOutside = {nullptr, Scenes<kTableE>};
const StoryScenario FKSceneBrudoRooms = {nullptr, Scenes<kTableF>};
const StoryScenario FKSceneLirraMoles = {nullptr, Scenes<kTableG>};
const StoryScenario FKSceneLirraRooms = {nullptr, Scenes<kTableH>};
const StoryScenario FKSceneLirraOutside = {nullptr, Scenes<kTableI>};
const StoryScenario FKSceneQ408Mission = {nullptr, Scenes<kTableJ>};
const StoryScenario FKSceneQ408Return = {FKBoosterReturnEntry, Scenes<kTableK>};
const StoryScenario FKSceneQ408Outside = {ClearCharacter6Flag, Scenes<kTableL>};
const StoryScenario FKSceneDunmoHall = {nullptr, Scenes<kTableM>};
const StoryScenario FKSceneDunmoEscape = {nullptr, Scenes<kTableN>};
