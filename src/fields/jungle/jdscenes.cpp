#include "fields/jungle/jdscenes.h"

#include "content/modules.h"
#include "event/event.h"
#include "fields/jungle/jdfield.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/types.h"
#include "music.h"
#include "objects/characternotice.h"
#include "objects/storysequence.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "sebank.h"
#include "stagemode.h"
#include "task.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr int32_t kJD = kJDLevel;
constexpr int32_t kDay = 0, kEvening = 1, kNight = 2;
constexpr int32_t kStageCleared = 1;
constexpr int32_t kPlacementLevel = 2;
constexpr int32_t kJapaneseVoices = 0;

// A scene is a run of steps ending in an advance (Next or End): a failed condition ends the frame's run
// there; the effects run in their order. A handler's scenes stand one after another in one table.
enum class OpKind : uint8_t {
    WhenIn,       // the story asks for the level and act (StoryRequestLevelAct)
    WhenLeaving,  // the stage is being left for the level and act (IsAtLevelAct)
    WhenCharFlag, // the character flag is set
    WhenFlag,     // the story flag is set
    WhenSphere,   // player 1 within r of the point
    WhenCylinder, // player 1 within r horizontally and h in height of the point
    WhenXBelow,   // player 1's position (strict tests)
    WhenXAbove,
    WhenYAbove,
    WhenZBelow,
    WhenZAbove,
    Event,
    EventDirect, // EV_Load and EV_Start
    EventByIndex,
    Unlock,
    SetFlag,
    ClearFlag,
    SavePosition,
    GoTo,
    TimeOfDay,
    Entrance,
    Leave,        // IsAtLevelAct, its answer unused
    LeaveCleared, // go to the level and act and end the stage as cleared
    Movie,
    MovieUnlessFlag,
    SoundBank,      // bank row a
    VoiceSoundBank, // bank row a with Japanese voices, else b
    NoStartLevel,   // the next step has no level guard
    Mark,           // the story record's mark becomes 2
    LoadTexList,    // the named archive into the event texture list of that name
    Next,           // the scene counter advances
    End,            // the step, then the scene counter, advance
};

struct Op {
    OpKind kind;
    int32_t a = 0;
    int32_t b = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f, r = 0.0f, h = 0.0f;
    const char* name = nullptr;
};

constexpr Op WhenIn(int32_t level, int32_t act) {
    return {OpKind::WhenIn, level, act};
}
constexpr Op WhenLeaving(int32_t level, int32_t act) {
    return {OpKind::WhenLeaving, level, act};
}
constexpr Op WhenCharFlag(int32_t n) {
    return {OpKind::WhenCharFlag, n};
}
constexpr Op WhenFlag(int32_t n) {
    return {OpKind::WhenFlag, n};
}
constexpr Op WhenSphere(float x, float y, float z, float r) {
    return {OpKind::WhenSphere, 0, 0, x, y, z, r};
}
constexpr Op WhenCylinder(float x, float y, float z, float r, float h) {
    return {OpKind::WhenCylinder, 0, 0, x, y, z, r, h};
}
constexpr Op WhenX(bool above, float v) {
    return {above ? OpKind::WhenXAbove : OpKind::WhenXBelow, 0, 0, v};
}
constexpr Op WhenYAbove(float v) {
    return {OpKind::WhenYAbove, 0, 0, v};
}
constexpr Op WhenZ(bool above, float v) {
    return {above ? OpKind::WhenZAbove : OpKind::WhenZBelow, 0, 0, v};
}
constexpr Op Event(int32_t n) {
    return {OpKind::Event, n};
}
constexpr Op EventDirect(int32_t n) {
    return {OpKind::EventDirect, n};
}
constexpr Op EventByIndex(int32_t n) {
    return {OpKind::EventByIndex, n};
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
constexpr Op Entrance(int32_t n) {
    return {OpKind::Entrance, n};
}
constexpr Op Leave(int32_t level, int32_t act) {
    return {OpKind::Leave, level, act};
}
constexpr Op LeaveCleared(int32_t level, int32_t act) {
    return {OpKind::LeaveCleared, level, act};
}
constexpr Op Movie(int32_t movie) {
    return {OpKind::Movie, movie};
}
constexpr Op MovieUnlessFlag(int32_t flag, int32_t movie) {
    return {OpKind::MovieUnlessFlag, flag, movie};
}
constexpr Op Bank(int32_t row) {
    return {OpKind::SoundBank, row};
}
constexpr Op VoiceBank(int32_t japanese, int32_t other) {
    return {OpKind::VoiceSoundBank, japanese, other};
}
constexpr Op kNoStartLevel{OpKind::NoStartLevel};
constexpr Op kMark{OpKind::Mark};
constexpr Op LoadTexList(const char* archive) {
    Op op{OpKind::LoadTexList};
    op.name = archive;
    return op;
}
constexpr int8_t kStoryMark = 2;
constexpr Op kNext{OpKind::Next};
constexpr Op kEnd{OpKind::End};

bool Advances(const Op& op) {
    return op.kind == OpKind::Next || op.kind == OpKind::End;
}

const TaskWork* Player1() {
    return PlayerTaskWorks[0];
}

// Runs one op; false when its condition does not hold.
bool Run(const Op& op) {
    const TaskWork* p = Player1();
    const VECTOR at{op.x, op.y, op.z};
    switch (op.kind) {
    case OpKind::WhenIn:
        return StoryRequestLevelAct(op.a, op.b) != 0;
    case OpKind::WhenLeaving:
        return IsAtLevelAct(op.a, op.b) != 0;
    case OpKind::WhenCharFlag:
        return GetCharacterFlag(op.a) != 0;
    case OpKind::WhenFlag:
        return GetEventFlag(op.a) != 0;
    case OpKind::WhenSphere:
        return IsPlayerInSphere(&at, op.r) == 1;
    case OpKind::WhenCylinder:
        return IsPlayerInCylinder(&at, op.r, op.h) != 0;
    case OpKind::WhenXBelow:
        return p != nullptr && p->position.x < op.x;
    case OpKind::WhenXAbove:
        return p != nullptr && p->position.x > op.x;
    case OpKind::WhenYAbove:
        return p != nullptr && p->position.y > op.x;
    case OpKind::WhenZBelow:
        return p != nullptr && p->position.z < op.x;
    case OpKind::WhenZAbove:
        return p != nullptr && p->position.z > op.x;
    case OpKind::Event:
        StartStoryEvent(op.a);
        break;
    case OpKind::EventDirect:
        EV_Load(op.a);
        EV_Start();
        break;
    case OpKind::EventByIndex:
        StartEventByIndex(op.a);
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
    case OpKind::Movie:
        GetGameState().movieRequest = op.a;
        break;
    case OpKind::MovieUnlessFlag:
        GetGameState().movieRequest = GetEventFlag(op.a) != 0 ? 0 : op.b;
        break;
    case OpKind::SoundBank:
        LoadSEBank(op.a);
        break;
    case OpKind::VoiceSoundBank:
        LoadSEBank(GetVoiceLanguage() == kJapaneseVoices ? op.a : op.b);
        break;
    case OpKind::Mark:
        if (StoryRecord* r = GetStoryProgress().current) r->mark = kStoryMark;
        break;
    case OpKind::LoadTexList:
        LoadPvm(op.name, GetLinkedTexList(op.name));
        break;
    case OpKind::NoStartLevel:
        if (StoryRecord* r = GetStoryProgress().current) r->savedPosition = -1;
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
    for (; i < std::size(Ops); ++i) {
        if (!Run(Ops[i]) || Advances(Ops[i])) return;
    }
}

// One line per scene.
// clang-format off
template <int32_t EventA, int32_t EventB> struct MobileScenes {
    static constexpr Op ops[] = {
        kSave, kNext,
        WhenIn(kJD, 0), WhenZ(true, 660.0f), WhenX(true, 800.0f), WhenYAbove(120.0f), Event(EventA), kNext,
        GoTo(20, 0), kNext,
        WhenCharFlag(20), Event(EventB), kNext,
        kSave, kNext,
        WhenCharFlag(2), kNext,
        Leave(26, 1), kEnd,
    };
};

constexpr Op kTorvo5[] = {
    Set(150), Event(378), kNext,
    kSave, kNext,
    WhenCharFlag(8), WhenIn(kJD, 0), WhenZ(false, 450.0f), WhenX(false, 500.0f), Event(40), kNext,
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

constexpr Op kKipo4[] = {
    Set(213), Event(379), kNext,
    kSave, kNext,
    WhenCharFlag(8), WhenIn(kJD, 0), WhenZ(false, 450.0f), WhenX(false, 500.0f), Bank(49), VoiceBank(69, 70),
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

constexpr Op kKipo5[] = {
    Set(216), Clear(220), Clear(83), kNext,
    WhenIn(kJD, 2), Event(62), kNext,
    Time(kEvening), GoTo(kJD, 0), kNext,
    WhenIn(kJD, 0), Event(64), kNext,
    WhenIn(kJD, 2), WhenSphere(-1193.45f, 49.84f, -195.0f, 240.0f), Event(66), kNext,
    WhenLeaving(38, 0), kEnd,
};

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

constexpr Op kBrudo4[] = {
    WhenIn(kJD, 0), Set(274), kNext,
    Event(137), kNext,
    kSave, kNext,
    kNext,
    kNext,
    WhenCharFlag(5), kNext,
    WhenIn(kJD, 0), WhenZ(false, 450.0f), WhenX(false, 500.0f), Event(138), kNext,
    EventByIndex(4), Entrance(5), kNext,
    WhenFlag(286), kSave, kNext,
    Event(139), kNext,
    GoTo(17, 0), kNext,
    WhenCharFlag(17), kNext,
    Event(140), kNext,
    Set(276), kSave, kNext,
    WhenIn(kJD, 2), WhenLeaving(7, 1), kEnd,
};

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
void TimeFlag2EveningElseKeep() {
    if (CharFlag(2)) SetTimeOfDay(kEvening);
}
void TimeFlag5NightElseKeep() {
    if (CharFlag(5)) SetTimeOfDay(kNight);
}
constexpr int32_t kKipoSandboardEvent = 62;
void TimeKipo5() {
    SetTimeOfDay(EV_CheckSeen(kKipoSandboardEvent) != 0 ? kEvening : kDay);
}

// Brudo's step 4: player 1 is put by the cave one frame after entry when flag 298 is set and 299 clear.
void PlaceByCaveRun(Task* task) {
    SetPlayerPosition(0, 1350.0f, 0.0f, -256.0f);
    DestroyTask(task);
}
void PlaceByCaveFirst(Task* task) {
    task->exec = PlaceByCaveRun;
}
void TimeBrudo4() {
    SetTimeOfDay(kDay);
    SetEventFlag(273);
    if (GetEventFlag(298) != 0 && GetEventFlag(299) == 0) CreateTask(0, kPlacementLevel, PlaceByCaveFirst);
}

} // namespace

const StoryScenario JDSceneTorvo2{TimeDay, Scenes<MobileScenes<7, 8>::ops>};
const StoryScenario JDSceneTorvo5{TimeDay, Scenes<kTorvo5>};
const StoryScenario JDSceneTorvo9{TimeDay, Scenes<kTorvo9>};
const StoryScenario JDSceneTorvo12{TimeDay, Scenes<kTorvo12>};
const StoryScenario JDSceneTorvo14{TimeEvening, Scenes<kTorvo14>};
const StoryScenario JDSceneTorvo15{TimeFlag10DayElseEvening, Scenes<kTorvo15>};
const StoryScenario JDSceneKipo1{TimeDay, Scenes<MobileScenes<51, 52>::ops>};
const StoryScenario JDSceneKipo4{TimeDay, Scenes<kKipo4>};
const StoryScenario JDSceneKipo5{TimeKipo5, Scenes<kKipo5>};
const StoryScenario JDSceneKipo7{TimeNight, Scenes<kKipo7>};
const StoryScenario JDSceneKipo11{TimeDay, Scenes<kKipo11>};
const StoryScenario JDSceneBrudo0{TimeNight, Scenes<kBrudo0>};
const StoryScenario JDSceneBrudo4{TimeBrudo4, Scenes<kBrudo4>};
const StoryScenario JDSceneBrudo6{TimeDay, Scenes<kBrudo6>};
const StoryScenario JDSceneBrudo10{TimeDay, Scenes<kBrudo10>};
const StoryScenario JDSceneBrudo11{TimeDay, Scenes<kBrudo11>};
const StoryScenario JDSceneLirra6{TimeNight, Scenes<kLirra6>};
const StoryScenario JDSceneLirra7{TimeFlag10DayElseNight, Scenes<kLirra7>};
const StoryScenario JDSceneQ408_0{TimeDay, Scenes<kQ408_0>};
const StoryScenario JDSceneQ408_5{TimeDay, Scenes<kQ408_5>};
const StoryScenario JDSceneQ408_6{TimeFlag2EveningElseKeep, Scenes<kQ408_6>};
const StoryScenario JDSceneQ408_7{TimeFlag5NightElseKeep, Scenes<kQ408_7>};
const StoryScenario JDSceneDunmo0{TimeNight, Scenes<kDunmo0>};
const StoryScenario JDSceneDunmo2{TimeFlag8NightElseDay, Scenes<kDunmo2>};
const StoryScenario JDSceneDunmo7{TimeDay, Scenes<kDunmo7>};
const StoryScenario JDSceneLast0{TimeNight, Scenes<kLast0>};
const StoryScenario JDSceneLast1{TimeDay, Scenes<kLast1>};
const StoryScenario JDSceneLast3{TimeDay, Scenes<kLast3>};
