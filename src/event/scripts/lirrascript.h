// What the scripts of Lirra's city cutscenes share: their subtitle lines in the current text language,
// lip movement started afresh (the letters by voice language come with event/eventscript.h), Lirra's,
// Torvo's, the bag's and the bird's actions with their texture lists, and the story event bytes that the
// city's objects read as shared state. Event thread only (the actions and lines are linked data); no clock.
#pragma once

#include "event/eventscript.h"
#include "lib3d/types.h"

#include <cstdint>

struct Task;

// The city's shared bytes of the story event flags: the ambient-sound switch, the elevator's request
// and the hint objects' event-run flag.
inline constexpr int32_t kAmbientSoundByte = 1;
inline constexpr int32_t kElevatorRequestByte = 2;
inline constexpr int32_t kHintEventRunByte = 483;
// Writes / reads byte n of the story event flags directly.
void SetStoryByte(int32_t n, uint8_t value);
uint8_t GetStoryByte(int32_t n);

// Line k of the event's subtitles in the current text language (null: none, which shows nothing).
const char* LirraLine(int32_t event, int32_t k);

// The lips start afresh on the letters: EV_StopMouth, then EV_SetMouthText.
void MouthOn(Task* entity, const char* letters);

// Set (the queue cleared first) or queue one of the cast's actions: Lirra's event action L<label> or
// entry n of her action table, Torvo's T<label> or entry n of his, the bag's P<label>, the bird's
// W<label>. Speed, mode and link as EV_QueueAction.
void SetLirra(Task* lirra, int32_t label, float speed, uint32_t mode, int32_t link);
void QueueLirra(Task* lirra, int32_t label, float speed, uint32_t mode, int32_t link);
void SetLirraEntry(Task* lirra, int32_t n, float speed, uint32_t mode, int32_t link);
void SetTorvo(Task* torvo, int32_t label, float speed, uint32_t mode, int32_t link);
void QueueTorvo(Task* torvo, int32_t label, float speed, uint32_t mode, int32_t link);
void SetTorvoEntry(Task* torvo, int32_t n, float speed, uint32_t mode, int32_t link);
void QueueTorvoEntry(Task* torvo, int32_t n, float speed, uint32_t mode, int32_t link);
void QueueBag(Task* bag, int32_t label, float speed, uint32_t mode, int32_t link);
void SetBird(Task* bird, int32_t label, float speed, uint32_t mode, int32_t link);
// Lirra's L<label> and the bag's P<bag> queued together (neither queue cleared).
void QueueWithBag(Task* lirra, int32_t label, Task* bag, int32_t bagLabel, float speed, uint32_t mode,
                  int32_t link);
// Lirra's L<label> and the bird's W<bird> set together (both queues cleared first).
void SetWithBird(Task* lirra, int32_t label, Task* bird, int32_t birdLabel, float speed, uint32_t mode,
                 int32_t link);
// Q408's event action Q<label> or entry n of his action table, drawn with "Q408" (the queue cleared first,
// or not for Queue).
void SetQ408(Task* q408, int32_t label, float speed, uint32_t mode, int32_t link);
void SetQ408Entry(Task* q408, int32_t n, float speed, uint32_t mode, int32_t link);
void QueueQ408Entry(Task* q408, int32_t n, float speed, uint32_t mode, int32_t link);
// The bird's W<label> drawn with the flying ship's list "VER1_WING" (queue cleared first).
void SetShipBird(Task* bird, int32_t label, float speed, uint32_t mode, int32_t link);
// Places the entity with a script Y angle (x and z 0).
void LirraPlace(Task* entity, float x, float y, float z, int32_t angleY);

// The event camera to the point and angles over n frames (easing 0 linear, 1 eased); 0 frames cuts.
void LirraCameraTo(int32_t easing, int32_t frames, float x, float y, float z, int32_t ax, int32_t ay);
// Only the move, or only the turn.
void CameraMoveTo(int32_t easing, int32_t frames, float x, float y, float z);
void CameraTurnTo(int32_t easing, int32_t frames, int32_t ax, int32_t ay);

// The point `distance` ahead of the entity along its facing, at its height (its own position for a null
// entity: nothing moves then). The cast's walks that a scene waits on head there, so each walk runs
// straight on over the ground the scene stands on.
VECTOR AheadOf(Task* entity, float distance);
// The camera to the point over n frames, turning to look at the target (the cast a beat waits on must
// stay in view: characters play their queued actions only while they are drawn).
void CameraLook(int32_t easing, int32_t frames, float x, float y, float z, const VECTOR& target);
