// Story scenes written as tables. A scene is a run of ops ending in an advance (kNext or kEnd): a failed
// condition ends the frame's run there; the effects run in their order. A handler's scenes stand one after
// another in one table, and StoryScenes<table> is the handler: it runs the scene the story record's
// counter names, and a scene past the table's end does nothing.
//
// Determinism: game thread only; reads the story record, the flags and the players' positions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace sceneops {

enum class OpKind : uint8_t {
    WhenIn,         // the story asks for the level and act (StoryRequestLevelAct)
    WhenAt,         // the game state stands at the level and act
    WhenLeaving,    // the stage is being left for the level and act (IsAtLevelAct)
    WhenCharFlag,   // the character flag is set
    WhenFlag,       // the story flag is set
    WhenFlagClear,  // the story flag is clear
    WhenSphere,     // player 1 within r of the point (IsPlayerInSphere)
    WhenNear,       // player 1 within r of the point, the distance measured here
    WhenNearEither, // player 1 or 2 within r of the point, as WhenNear
    WhenCylinder,   // player 1 within r horizontally and h in height of the point
    WhenXBelow,     // player 1's position against v (strict tests)
    WhenXAbove,
    WhenYAbove,
    WhenZBelow,
    WhenZAbove,
    WhenZNotBelow,
    WhenZNotAbove,
    WhenTest, // test() holds
    Event,
    EventDirect, // EV_Load and EV_Start
    EventByIndex,
    Unlock,
    Freeze, // player 1's task is suspended
    SetFlag,
    ClearFlag,
    SavePosition,
    GoTo,
    GoToUnlessCharFlag, // go to the level and act when character flag c is clear
    TimeOfDay,
    Call, // fn(a)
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
    StepOn,         // the story step advances (the scene counter does not)
    Next,           // the scene counter advances
    End,            // the step, then the scene counter, advance
};

struct Op {
    OpKind kind;
    int32_t a = 0, b = 0, c = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f, r = 0.0f, h = 0.0f, v = 0.0f;
    const char* name = nullptr;
    void (*fn)(int32_t) = nullptr;
    bool (*test)() = nullptr;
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
constexpr Op WhenFlag(int32_t n) {
    return {OpKind::WhenFlag, n};
}
constexpr Op WhenFlagClear(int32_t n) {
    return {OpKind::WhenFlagClear, n};
}
constexpr Op WhenSphere(float x, float y, float z, float r) {
    return {.kind = OpKind::WhenSphere, .x = x, .y = y, .z = z, .r = r};
}
constexpr Op WhenNear(float x, float y, float z, float r) {
    return {.kind = OpKind::WhenNear, .x = x, .y = y, .z = z, .r = r};
}
constexpr Op WhenNearEither(float x, float y, float z, float r) {
    return {.kind = OpKind::WhenNearEither, .x = x, .y = y, .z = z, .r = r};
}
constexpr Op WhenCylinder(float x, float y, float z, float r, float h) {
    return {.kind = OpKind::WhenCylinder, .x = x, .y = y, .z = z, .r = r, .h = h};
}
constexpr Op WhenXBelow(float v) {
    return {.kind = OpKind::WhenXBelow, .v = v};
}
constexpr Op WhenXAbove(float v) {
    return {.kind = OpKind::WhenXAbove, .v = v};
}
constexpr Op WhenYAbove(float v) {
    return {.kind = OpKind::WhenYAbove, .v = v};
}
constexpr Op WhenZBelow(float v) {
    return {.kind = OpKind::WhenZBelow, .v = v};
}
constexpr Op WhenZAbove(float v) {
    return {.kind = OpKind::WhenZAbove, .v = v};
}
constexpr Op WhenZNotBelow(float v) {
    return {.kind = OpKind::WhenZNotBelow, .v = v};
}
constexpr Op WhenZNotAbove(float v) {
    return {.kind = OpKind::WhenZNotAbove, .v = v};
}
constexpr Op When(bool (*test)()) {
    return {.kind = OpKind::WhenTest, .test = test};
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
constexpr Op kFreeze{OpKind::Freeze};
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
constexpr Op GoToUnlessCharFlag(int32_t level, int32_t act, int32_t flag) {
    return {OpKind::GoToUnlessCharFlag, level, act, flag};
}
constexpr Op Time(int32_t time) {
    return {OpKind::TimeOfDay, time};
}
constexpr Op Call(void (*fn)(int32_t), int32_t n) {
    return {.kind = OpKind::Call, .a = n, .fn = fn};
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
    return {.kind = OpKind::LoadTexList, .name = archive};
}
constexpr Op kStepOn{OpKind::StepOn};
constexpr Op kNext{OpKind::Next};
constexpr Op kEnd{OpKind::End};

// Runs scene `scene` of the `count` ops at `ops`.
void RunScene(const Op* ops, size_t count, int16_t scene);

template <const auto& Ops> void StoryScenes(int16_t scene) {
    RunScene(Ops, std::size(Ops), scene);
}

} // namespace sceneops
