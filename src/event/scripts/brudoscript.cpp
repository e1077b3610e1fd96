/*
 * Supplies the shared helpers that a set of cutscenes is staged with: spoken lines, mouth text,
 * camera framing, actor placement, motions, texture lists and task handles. Motions come from
 * per-owner tables of frame lengths; EvAction checks the number against them, finds the owner's
 * model and keeps the built ACTION for later calls. The camera helpers share a remembered eye and
 * subject, so Subject and Move have to run before a Turn that relies on them. Most of the rest are
 * thin wrappers that pass their arguments on to the EV_ calls.
 */
#include "event/scripts/brudoscript.h"

#include "collision/camerastate.h"
#include "content/brudoeventtext.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "content/storyendtext.h"
#include "data/actions.h"
#include "data/moduletables.h"
#include "event/eventhovercraft.h"
#include "gamestate.h"
#include "music.h"
#include "orv/AppMain.h"
#include "orv/DataModule.h"
#include "render/texlist.h"
#include "task.h"

#include <cmath>
#include <iterator>

namespace brudoscript {

namespace {

constexpr int32_t kBrudoscriptBrudoId = 3;
constexpr int32_t kGrauvikId = 1;
constexpr int32_t kOanuId = 4;
constexpr int32_t kChiefTexList = 1; // of the past field's lists

// The first of Brudo's records among the cutscene actions (his object 0).
constexpr int32_t kBrudoCutsceneRecord = 146;
// The figures the event actors and Grauvik are built on (their modules' own node counts and variants).
constexpr int32_t kFigureNodes = 24;
constexpr int32_t kGrauvikFigure = 7100;
constexpr int32_t kBrudoscriptOanuFigure = 7400;
// The chief's records among the cutscene actions (the past field's object 7).
constexpr int32_t kChiefCutsceneRecord = 344;
// The Pomi of the past among them (the past field's object 1).
constexpr int32_t kPomiCutsceneRecord = 334;
constexpr int32_t kPomiTexList = 0;
// Torvo's and Kipo's records (their objects 0).
constexpr int32_t kTorvoCutsceneRecord = 0;
constexpr int32_t kKipoCutsceneRecord = 80;
constexpr int32_t kBrudoscriptTorvoId = 0;
constexpr int32_t kBrudoscriptKipoId = 2;
constexpr uint32_t kGemGreenColour = 0xFF40E060u;
constexpr uint32_t kGemBlueColour = 0xFF4060F0u;
// Grauvik's flying fortress as seen from afar: a long hull.
constexpr VECTOR kFortressCentre = {0.0f, 40.0f, 0.0f};
// Taken as half extents, 40 in y about a centre at y 40 makes the hull span 0 to 80, which puts
// the model's origin at its underside. The gem boxes follow the same pattern with 1.5.
constexpr VECTOR kFortressHalf = {80.0f, 40.0f, 240.0f};
constexpr uint32_t kFortressColour = 0xFF707888u;
// The white gem: a small box of its own colour.
constexpr VECTOR kGemCentre = {0.0f, 1.5f, 0.0f};
constexpr VECTOR kGemHalf = {1.2f, 1.5f, 1.2f};
constexpr uint32_t kGemColour = 0xFFF0F0F8u;
// Base of the variant numbers EvAction gives to BuildSwayMotion, with a block of kMostActions
// numbers for each owner.
constexpr int32_t kMotionVariant = 9300;
constexpr int32_t kSpareTracks = 1;

// Motion lengths in frames of each owner's event actions, from action 1.
constexpr int32_t kBrudoFrames[] = {30, 30, 30, 30, 30, 30, 30, 80, 30, 40,
                                    30, 60, 30, 30, 30, 30, 30, 60, 15, 15};
constexpr int32_t kTorvoFrames[] = {30, 15, 40, 8, 15, 15, 60, 15, 15, 60, 15};
constexpr int32_t kKipoFrames[] = {30};
constexpr int32_t kGemGreenFrames[] = {5, 65, 2, 32, 49};
constexpr int32_t kHovrikFrames[] = {32, 32, 49};
constexpr int32_t kGemBlueFrames[] = {65, 2, 32, 49};
constexpr int32_t kFortressFrames[] = {60};
constexpr int32_t kGrauvikFrames[] = {30, 60, 32, 90, 64, 90, 90, 31};
constexpr int32_t kOanuFrames[] = {30, 23, 16, 30, 40, 100, 90, 32};
constexpr int32_t kChiefFrames[] = {32, 14};
constexpr int32_t kGemFrames[] = {5, 65, 2};
constexpr int32_t kPomiFrames[] = {29};
// Row width of g_actions and stride of the variant numbers. It must be at least the longest frame
// table, now Brudo's with 20 entries; a longer table would index past its row and share variants
// with the next owner.
constexpr int32_t kMostActions = 20;

// A borrowed view of one of the constant frame arrays; entry 0 holds the length of action 1.
struct OwnerTable {
    const int32_t* frames;
    int32_t count;
};

// The counts come from std::size, so adding a length to an array is enough to extend that owner's
// range. An owner outside the switch gets a count of 0, which makes EvActionFrames answer 0
// without touching the null pointer.
OwnerTable TableOf(Cast owner) {
    switch (owner) {
    case Cast::Brudo:
        return {kBrudoFrames, int32_t(std::size(kBrudoFrames))};
    case Cast::Grauvik:
        return {kGrauvikFrames, int32_t(std::size(kGrauvikFrames))};
    case Cast::Oanu:
        return {kOanuFrames, int32_t(std::size(kOanuFrames))};
    case Cast::Chief:
        return {kChiefFrames, int32_t(std::size(kChiefFrames))};
    case Cast::GemWhite:
        return {kGemFrames, int32_t(std::size(kGemFrames))};
    case Cast::Pomi:
        return {kPomiFrames, int32_t(std::size(kPomiFrames))};
    case Cast::Torvo:
        return {kTorvoFrames, int32_t(std::size(kTorvoFrames))};
    case Cast::Kipo:
        return {kKipoFrames, int32_t(std::size(kKipoFrames))};
    case Cast::GemGreen:
        return {kGemGreenFrames, int32_t(std::size(kGemGreenFrames))};
    case Cast::Hovrik:
        return {kHovrikFrames, int32_t(std::size(kHovrikFrames))};
    case Cast::GemBlue:
        return {kGemBlueFrames, int32_t(std::size(kGemBlueFrames))};
    case Cast::Fortress:
        return {kFortressFrames, int32_t(std::size(kFortressFrames))};
    }
    return {nullptr, 0};
}

// Boxes are function-local statics, built on the first request and shared from then on. The other
// models are fetched anew on each call, and Hovrik yields null while there is no hovercraft
// action.
OBJECT* ModelOf(Cast owner) {
    switch (owner) {
    case Cast::Brudo:
        return CutsceneActions[kBrudoCutsceneRecord].object;
    case Cast::Grauvik:
        return GetLinkedFigure(kFigureNodes, kGrauvikFigure);
    case Cast::Oanu:
        return GetLinkedFigure(kFigureNodes, kBrudoscriptOanuFigure);
    case Cast::Chief:
        return CutsceneActions[kChiefCutsceneRecord].object;
    case Cast::GemWhite: {
        static OBJECT* gem = BuildBoxObject(kGemCentre, kGemHalf, kGemColour);
        return gem;
    }
    case Cast::Pomi:
        return CutsceneActions[kPomiCutsceneRecord].object;
    case Cast::Torvo:
        return CutsceneActions[kTorvoCutsceneRecord].object;
    case Cast::Kipo:
        return CutsceneActions[kKipoCutsceneRecord].object;
    case Cast::GemGreen: {
        static OBJECT* gem = BuildBoxObject(kGemCentre, kGemHalf, kGemGreenColour);
        return gem;
    }
    case Cast::GemBlue: {
        static OBJECT* gem = BuildBoxObject(kGemCentre, kGemHalf, kGemBlueColour);
        return gem;
    }
    case Cast::Hovrik: {
        const ACTION* craft = EV_HovercraftAction();
        return craft != nullptr ? craft->object : nullptr;
    }
    case Cast::Fortress: {
        static OBJECT* fortress = BuildBoxObject(kFortressCentre, kFortressHalf, kFortressColour);
        return fortress;
    }
    }
    return nullptr;
}

// Cache indexed by the Cast value and then by action number minus one. An entry whose object is
// null has not been built yet. The first dimension must exceed the highest Cast value used.
ACTION g_actions[12][kMostActions];
// The framing of the shot: where the camera goes and what it looks at.
VECTOR g_eye;
// Set by Subject alone and kept across shots, so a later Turn still aims at the last subject
// given.
VECTOR g_subject;

} // namespace

// A line count of 0 for the event is what sends the lookup to the story-end texts. The index k is
// passed on unchecked in both cases.
const char* Line(int32_t event, int32_t k) {
    // The last scenes of his story keep their lines apart.
    if (BrudoEventLineCount(event) == 0) return StoryEndLine(event, GetScreenSettings().language, k);
    return BrudoEventText(event, GetScreenSettings().language, k);
}

void LineFor(int32_t event, int32_t k, int32_t frames) {
    EV_ShowMsg(Line(event, k));
    EV_Wait(frames);
}

bool VoiceIs(int32_t language) {
    return GetVoiceLanguage() == language;
}

// Voice language 0 takes the Japanese letters and 1 the English ones. Any other language, or a
// null string for the chosen one, leaves the entity's mouth text untouched.
void Mouth(Task* entity, const char* japanese, const char* english) {
    const char* letters = VoiceIs(0) ? japanese : VoiceIs(1) ? english : nullptr;
    if (letters != nullptr) EV_SetMouthText(entity, letters);
}

void Subject(const VECTOR& at) {
    g_subject = at;
}

// Pitch comes from the height difference over the horizontal distance, yaw from the x and z
// differences; roll stays 0. The signs differ on purpose of the formula: height is to minus from,
// while x and z are from minus to. From (0, 10, 30) to (0, 50, 0), a is 0, b and h are 30, so
// pitch is CameraAtan2(40, 30) and yaw CameraAtan2(0, 30).
ANGLE3 Facing(const VECTOR& from, const VECTOR& to) {
    const float a = from.x - to.x, b = from.z - to.z;
    const float h = std::sqrt(a * a + b * b);
    return ANGLE3{CameraAtan2(to.y - from.y, h), CameraAtan2(a, b), 0};
}

// A move and turn of zero frames; call Subject first if the new shot looks at something else.
void Cut(const VECTOR& at, int32_t easing) {
    MoveTurn(easing, 0, at);
}

void MoveTurn(int32_t easing, int32_t frames, const VECTOR& at) {
    // Move must come first, because Turn computes its angles from the g_eye that Move stores.
    Move(easing, frames, at);
    Turn(easing, frames);
}

void Move(int32_t easing, int32_t frames, const VECTOR& at) {
    // Holds the destination, not the camera's current position, so a Turn issued during a long
    // move aims as seen from where the move ends.
    g_eye = at;
    EV_CameraMove(easing, frames, at.x, at.y, at.z);
}

void Turn(int32_t easing, int32_t frames) {
    const ANGLE3 a = Facing(g_eye, g_subject);
    EV_CameraTurn(easing, frames, a.x, a.y, a.z);
}

// Keeps the computed yaw towards the subject but replaces the pitch with ax. Note the argument
// order: frames comes first here, and easing is fixed at 0.
void TurnX(int32_t frames, int32_t ax) {
    const ANGLE3 a = Facing(g_eye, g_subject);
    EV_CameraTurn(0, frames, ax, a.y, 0);
}

VECTOR Plus(const VECTOR& at, const VECTOR& offset) {
    return {at.x + offset.x, at.y + offset.y, at.z + offset.z};
}

void Place(Task* entity, const VECTOR& at, int32_t ax, int32_t ay, int32_t az) {
    EV_SetPosition(entity, at.x, at.y, at.z);
    EV_SetAngle(entity, ax, ay, az);
}

// Action numbers start at 1. For Chief, 1 gives 32, 2 gives 14, and 0 or 3 gives 0, which EvAction
// reads as no such action.
int32_t EvActionFrames(Cast owner, int32_t n) {
    const OwnerTable t = TableOf(owner);
    return n >= 1 && n <= t.count ? t.frames[n - 1] : 0;
}

// Returns a pointer into g_actions, so repeated calls for the same owner and number share one
// ACTION, and a change made through it is seen by all users. Null means an unknown number or a
// model that is not available.
ACTION* EvAction(Cast owner, int32_t n) {
    const int32_t frames = EvActionFrames(owner, n);
    if (frames == 0) return nullptr;
    ACTION& a = g_actions[int32_t(owner)][n - 1];
    if (a.object == nullptr) {
        OBJECT* model = ModelOf(owner);
        // Nothing is stored on this path, so a later call tries again once the model exists.
        if (model == nullptr) return nullptr;
        // Since n runs from 1 to at most 20, no two owner and action pairs share a variant: an
        // owner of value 2 with action 3 gets 9300 + 40 + 3 = 9343.
        const int32_t variant = kMotionVariant + int32_t(owner) * kMostActions + n;
        // A track to spare: Oanu's figure gains her mouth node once she is built.
        a = ACTION{model, BuildSwayMotion(CountTreeNodes(model) + kSpareTracks, variant, frames)};
    }
    return &a;
}

// Unlike EvAction, this hands n straight to the bound table, with no range check or shift by one
// here. The Torvo and Kipo versions work the same way.
ACTION* BrudoListAction(int32_t n) {
    return BoundAs<ACTION>(BoundTables.BRUDO_ACTIONS, "chrmodels", "___BRUDO_ACTIONS", n);
}

ACTION* TorvoListAction(int32_t n) {
    return BoundAs<ACTION>(BoundTables.TORVO_ACTIONS, "chrmodels", "___TORVO_ACTIONS", n);
}

ACTION* KipoListAction(int32_t n) {
    return BoundAs<ACTION>(BoundTables.KIPO_ACTIONS, "chrmodels", "___KIPO_ACTIONS", n);
}

// Null is a normal answer for the gems, Hovrik and the fortress, so it does not signal a failed
// lookup for them.
TEXLIST* TexListOf(Cast owner) {
    switch (owner) {
    case Cast::Brudo:
        return GetCharacterTexList(kBrudoscriptBrudoId);
    case Cast::Grauvik:
        return GetCharacterTexList(kGrauvikId);
    case Cast::Oanu:
        return GetCharacterTexList(kOanuId);
    case Cast::Chief:
        return BoundAs<TEXLIST>(BoundTables.KUV03_TEXLISTS, "kuv03models", "___KUV03_TEXLISTS",
                                kChiefTexList);
    case Cast::GemWhite:
        return nullptr;
    case Cast::Pomi:
        return BoundAs<TEXLIST>(BoundTables.KUV03_TEXLISTS, "kuv03models", "___KUV03_TEXLISTS", kPomiTexList);
    case Cast::Torvo:
        return GetCharacterTexList(kBrudoscriptTorvoId);
    case Cast::Kipo:
        return GetCharacterTexList(kBrudoscriptKipoId);
    case Cast::GemGreen:
    case Cast::Hovrik:
    case Cast::Fortress:
    case Cast::GemBlue:
        return nullptr;
    }
    return nullptr;
}

Task* Held(const TaskHandle& slot) {
    return TaskFromHandle(slot);
}

// The slot is cleared even when its handle no longer resolves to a task, so it never keeps a stale
// handle after this call.
void Drop(TaskHandle& slot) {
    if (Task* task = TaskFromHandle(slot)) DestroyTask(task);
    slot = TaskHandle{};
}

// The value travels in the work area's angle, with x and y both set to n. A missing emitter or
// work area is ignored.
void SmokeRate(Task* emitter, int32_t n) {
    if (emitter == nullptr || emitter->work == nullptr) return;
    emitter->work->angle.x = n;
    emitter->work->angle.y = n;
}

void Queue(Task* entity, ACTION* action, TEXLIST* list, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(entity, action, list, speed, mode, link);
}

// Clearing first drops what was queued before, so the new action does not wait behind it; Queue
// adds to the existing actions instead.
void Set(Task* entity, ACTION* action, TEXLIST* list, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(entity);
    EV_QueueAction(entity, action, list, speed, mode, link);
}

void SetFieldSceneState(uint8_t value) {
    // Overwrites the whole byte in the story progress, so earlier bits in it are not kept.
    GetStoryProgress().eventFlags[kFieldSceneStateByte] = value;
}

// Only recasts the integer to a pointer; no object is created or looked up, so a small number used
// as a key must not be dereferenced.
const void* OwnerKey(intptr_t key) {
    return reinterpret_cast<const void*>(key);
}

} // namespace brudoscript
