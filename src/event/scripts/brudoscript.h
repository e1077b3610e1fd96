// What Brudo's story scripts share: the subtitle line of the current text language, lip strings chosen
// by the voice language, camera cuts and moves with their turns, the story's event actions and the
// texture lists the actors are drawn with. Game thread only; no clock.
#pragma once
#include "event/event.h"
#include "event/scripts/scenekit.h"
#include "lib3d/types.h"
#include "taskhandle.h"

#include <cstdint>

struct ACTION;
struct TEXLIST;
struct Task;

namespace brudoscript {

// Line k of the event's subtitles in the current text language; null for a language without subtitles
// or a line the language leaves out.
const char* Line(int32_t event, int32_t k);
// "line k for n": the line, then n frames.
void LineFor(int32_t event, int32_t k, int32_t frames);

// Sets the first string on the entity while the voice language is 0, the second while it is 1, none for
// other values; a null string sets nothing.
void Mouth(Task* entity, const char* japanese, const char* english);
// The voice-language setting is `language`.
bool VoiceIs(int32_t language);

// The camera's framing: the scripts name the point a shot looks at (its subject) and where the camera
// stands; the turns aim from that spot at the subject.
void Subject(const VECTOR& at);
// The angles that look from `from` at `to` (no roll).
ANGLE3 Facing(const VECTOR& from, const VECTOR& to);
// A camera cut (0 frames) to the point, facing the subject, in the given easing mode.
void Cut(const VECTOR& at, int32_t easing = 0);
// A camera move and turn onto the subject over n frames.
void MoveTurn(int32_t easing, int32_t frames, const VECTOR& at);
// A camera move over n frames; the angles stay.
void Move(int32_t easing, int32_t frames, const VECTOR& at);
// A camera turn over n frames onto the subject from where the last move goes.
void Turn(int32_t easing, int32_t frames);
// A turn over n frames to the X angle, the Y angle facing the subject (the shakes).
void TurnX(int32_t frames, int32_t ax);

// The point plus the offset.
VECTOR Plus(const VECTOR& at, const VECTOR& offset);
using scenekit::PositionOf;
// Places the entity at the point with the script angles.
void Place(Task* entity, const VECTOR& at, int32_t ax, int32_t ay, int32_t az);

// Owners of the story's event actions.
enum class Cast : int32_t {
    Brudo,
    Grauvik,
    Oanu,
    Chief,
    GemWhite,
    Pomi,
    Torvo,
    Kipo,
    GemGreen,
    Hovrik,
    Fortress,
    GemBlue
};
// The owner's event action n (1-based, as the scripts number them); null for a number it lacks. Built
// on first use: the owner's model with a motion of the action's length.
ACTION* EvAction(Cast owner, int32_t n);
// The motion length of the owner's event action n in frames (0 for a number it lacks).
int32_t EvActionFrames(Cast owner, int32_t n);
// Entry n of Brudo's own action list.
ACTION* BrudoListAction(int32_t n);
// Entry n of Torvo's and of Kipo's action lists.
ACTION* TorvoListAction(int32_t n);
ACTION* KipoListAction(int32_t n);
// The texture lists the owners are drawn with (the gems' come with their events' headers: null).
TEXLIST* TexListOf(Cast owner);

// Queues the action on the entity (the wording "queues A (speed, mode, link)").
void Queue(Task* entity, ACTION* action, TEXLIST* list, float speed, uint32_t mode, int32_t link);
// Clears the entity's actions, then queues the action.
void Set(Task* entity, ACTION* action, TEXLIST* list, float speed, uint32_t mode, int32_t link);

// Byte 37 of the story event flags, the jungle field's scenery state.
inline constexpr int32_t kFieldSceneStateByte = 37;
void SetFieldSceneState(uint8_t value);

// The task the handle holds, or null.
Task* Held(const TaskHandle& slot);
// Deletes the task the slot holds (deferred) and empties the slot; nothing for an empty one.
void Drop(TaskHandle& slot);
// The smoke emitter's countdown and interval both to n (0: no puffs); nothing without the emitter.
void SmokeRate(Task* emitter, int32_t n);

// Sound owner keys the scripts name by number.
const void* OwnerKey(intptr_t key);

} // namespace brudoscript
