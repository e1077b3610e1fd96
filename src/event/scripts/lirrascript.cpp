/*
 * Turns the short action requests of Lirra's scenes into calls of the event system, pairing each
 * action with the texture list it is drawn with. The Queue functions add to what an entity is
 * already doing, while the Set functions clear its actions first, so a beat opens with Set and is
 * continued with Queue. The remaining helpers place entities, aim the camera, pick subtitle lines
 * and access the story bytes. Nothing is kept here: state lives in the entities, the camera and
 * the story progress.
 */
#include "event/scripts/lirrascript.h"

#include "collision/camerastate.h"
#include "content/lirradecktext.h"
#include "content/lirraeventart.h"
#include "content/lirraeventtext.h"
#include "content/modules.h"
#include "event/event.h"
#include "gamestate.h"
#include "lib3d/trig.h"
#include "music.h"
#include "orv/AppMain.h"
#include "task.h"

#include <cmath>

namespace {

// Gives null when the table is not there or n lies outside 0 to count - 1, and the callers pass
// that null on to EV_QueueAction. With a count of 10, entry 9 is the last one found.
ACTION* TableAction(const char* actions, int32_t n) {
    void* table = GetModuleContent("chrmodels", actions);
    const int32_t count = GetModuleContentCount("chrmodels", actions);
    return table != nullptr && n >= 0 && n < count ? static_cast<ACTION**>(table)[n] : nullptr;
}

TEXLIST* LirrascriptLirra() {
    return GetLinkedTexList("LIRRA");
}

TEXLIST* LirrascriptTorvo() {
    return &EventArchiveLists[kEventArchiveTorvo];
}

// Labels 2 and 11 have archives of their own and every other label uses Bird2, so a new bird
// action must be checked against this choice.
TEXLIST* BirdList(int32_t label) {
    return &EventArchiveLists[label == 2    ? kEventArchiveBird1
                              : label == 11 ? kEventArchiveBird3
                                            : kEventArchiveBird2];
}

} // namespace

// A number out of range is dropped without a sign, and GetStoryByte answers 0 for it, the same as
// for a byte that is really 0.
void SetStoryByte(int32_t n, uint8_t value) {
    if (n >= 0 && n < kEventFlagCount) GetStoryProgress().eventFlags[n] = value;
}

uint8_t GetStoryByte(int32_t n) {
    return n >= 0 && n < kEventFlagCount ? GetStoryProgress().eventFlags[n] : 0;
}

// Deck text wins whenever the event has any deck line; only events without one use the older
// lookup. The language is read at each call, so a change shows from the next line on.
const char* LirraLine(int32_t event, int32_t k) {
    const int32_t language = GetScreenSettings().language;
    return GetLirraDeckLineCount(event) > 0 ? GetLirraDeckLine(event, language, k)
                                            : GetLirraEventLine(event, language, k);
}

void MouthOn(Task* entity, const char* letters) {
    EV_StopMouth(entity);
    EV_SetMouthText(entity, letters);
}

void SetLirra(Task* lirra, int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(lirra);
    QueueLirra(lirra, label, speed, mode, link);
}

void QueueLirra(Task* lirra, int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(lirra, GetLirraEventAction(label), LirrascriptLirra(), speed, mode, link);
}

// Here n is an index into the character's own action table, not an event label as in SetLirra.
void SetLirraEntry(Task* lirra, int32_t n, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(lirra);
    EV_QueueAction(lirra, TableAction("___LIRRA_ACTIONS", n), LirrascriptLirra(), speed, mode, link);
}

void SetTorvo(Task* torvo, int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(torvo);
    QueueTorvo(torvo, label, speed, mode, link);
}

void QueueTorvo(Task* torvo, int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(torvo, GetTorvoEventAction(label), LirrascriptTorvo(), speed, mode, link);
}

void SetTorvoEntry(Task* torvo, int32_t n, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(torvo);
    QueueTorvoEntry(torvo, n, speed, mode, link);
}

void QueueTorvoEntry(Task* torvo, int32_t n, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(torvo, TableAction("___TORVO_ACTIONS", n), LirrascriptTorvo(), speed, mode, link);
}

void QueueBag(Task* bag, int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(bag, GetBagAction(label), &EventArchiveLists[kEventArchiveBag], speed, mode, link);
}

void SetBird(Task* bird, int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(bird);
    EV_QueueAction(bird, GetLirraBirdAction(label), BirdList(label), speed, mode, link);
}

void SetQ408(Task* q408, int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(q408);
    EV_QueueAction(q408, GetQ408EventAction(label), GetLinkedTexList("Q408"), speed, mode, link);
}

void SetQ408Entry(Task* q408, int32_t n, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(q408);
    QueueQ408Entry(q408, n, speed, mode, link);
}

void QueueQ408Entry(Task* q408, int32_t n, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(q408, TableAction("___Q408_ACTIONS", n), GetLinkedTexList("Q408"), speed, mode, link);
}

// Unlike SetBird, draws every label with the Bird1 list.
void SetShipBird(Task* bird, int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(bird);
    EV_QueueAction(bird, GetLirraBirdAction(label), &EventArchiveLists[kEventArchiveBird1], speed, mode,
                   link);
}

// Both get the same speed, mode and link so that the bag keeps step with the hands.
void QueueWithBag(Task* lirra, int32_t label, Task* bag, int32_t bagLabel, float speed, uint32_t mode,
                  int32_t link) {
    QueueLirra(lirra, label, speed, mode, link);
    QueueBag(bag, bagLabel, speed, mode, link);
}

void SetWithBird(Task* lirra, int32_t label, Task* bird, int32_t birdLabel, float speed, uint32_t mode,
                 int32_t link) {
    SetLirra(lirra, label, speed, mode, link);
    SetBird(bird, birdLabel, speed, mode, link);
}

void LirraPlace(Task* entity, float x, float y, float z, int32_t angleY) {
    EV_SetPosition(entity, x, y, z);
    EV_SetAngle(entity, 0, angleY, 0);
}

void LirraCameraTo(int32_t easing, int32_t frames, float x, float y, float z, int32_t ax, int32_t ay) {
    EV_CameraMove(easing, frames, x, y, z);
    EV_CameraTurn(easing, frames, ax, ay, 0);
}

void CameraMoveTo(int32_t easing, int32_t frames, float x, float y, float z) {
    EV_CameraMove(easing, frames, x, y, z);
}

void CameraTurnTo(int32_t easing, int32_t frames, int32_t ax, int32_t ay) {
    EV_CameraTurn(easing, frames, ax, ay, 0);
}

// Turned back, a stored heading of 0 becomes 0x4000, whose cosine is 0 and sine 1, so the point
// lies along +z; heading 0x4000 gives +x. Height is kept. A missing entity yields the origin.
VECTOR AheadOf(Task* entity, float distance) {
    if (entity == nullptr || entity->work == nullptr) return VECTOR{0.0f, 0.0f, 0.0f};
    const TaskWork* w = entity->work;
    // The stored heading counts from +z; the walk runs along (sin, cos) of the script angle turned back.
    const int32_t scriptY = 0x4000 - w->angle.y;
    return VECTOR{w->position.x + distance * hxCos(scriptY), w->position.y,
                  w->position.z + distance * hxSin(scriptY)};
}

// Both angles are worked out from the final camera place, so during a move the target is framed
// exactly only at the end. Pitch is positive for a target above the eye. Heading is taken from
// target to eye: an eye at (0, 10, 30) looking at (0, 10, 0) gives 0 for both, so a zero heading
// looks along -z.
void CameraLook(int32_t easing, int32_t frames, float x, float y, float z, const VECTOR& target) {
    const float a = x - target.x, b = z - target.z;
    const float h = std::sqrt(a * a + b * b);
    EV_CameraMove(easing, frames, x, y, z);
    EV_CameraTurn(easing, frames, CameraAtan2(target.y - y, h), CameraAtan2(a, b), 0);
}
