// What the scripts of Lirra's story from the fortress deck on share: the scene staged from a base point
// (where Lirra stands when the event starts; the scenes' places are offsets from it), the cast's event
// actions, spoken lines by the convention of these scenes and the movers a beat starts from where an
// entity stands. Event thread only; no clock.
#pragma once

#include "content/lirraeventart.h"
#include "content/modules.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/evententity.h"
#include "event/eventmover.h"
#include "event/scripts/lirrascript.h"
#include "lib3d/types.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "task.h"
#include "taskhandle.h"

#include <cstdint>

namespace lirradeck {

inline constexpr int32_t kLirra = 0;
inline constexpr int32_t kLinear = 0, kEased = 1;
inline constexpr uint32_t kOnce = 0, kLoop = ScriptActionLoop;
inline constexpr int32_t kDefaultView = 12561;

// The base the scene is staged from, set by Stage().
inline VECTOR g_base = {0.0f, 0.0f, 0.0f};

// Takes the base from where Lirra stands (the origin while she is missing).
inline void Stage() {
    const Task* lirra = EV_GetCharacter(kLirra);
    g_base = lirra != nullptr && lirra->work != nullptr ? lirra->work->position : VECTOR{0.0f, 0.0f, 0.0f};
}
inline VECTOR At(float x, float y, float z) {
    return {g_base.x + x, g_base.y + y, g_base.z + z};
}
// Places the entity at the offset from the base with the script heading.
inline void PlaceAt(Task* entity, float x, float y, float z, int32_t heading) {
    const VECTOR p = At(x, y, z);
    LirraPlace(entity, p.x, p.y, p.z, heading);
}
// The camera at the offset over n frames (0: a cut), turning to look at the target offset.
inline void View(int32_t easing, int32_t frames, const VECTOR& eye, const VECTOR& target) {
    const VECTOR e = At(eye.x, eye.y, eye.z);
    CameraLook(easing, frames, e.x, e.y, e.z, At(target.x, target.y, target.z));
}
// The same, looking at the entity (plus a height).
inline void ViewOn(int32_t easing, int32_t frames, const VECTOR& eye, const Task* entity, float height) {
    const VECTOR e = At(eye.x, eye.y, eye.z);
    VECTOR t = entity != nullptr && entity->work != nullptr ? entity->work->position : At(0.0f, 0.0f, 0.0f);
    t.y += height;
    CameraLook(easing, frames, e.x, e.y, e.z, t);
}

inline TEXLIST* List(int32_t archive) {
    return &EventArchiveLists[archive];
}
// The owner's event action of n frames (key: the event and label) queued, or set with the queue cleared.
inline void Queue(Task* entity, int32_t owner, int32_t frames, int32_t key, TEXLIST* list, float speed,
                  uint32_t mode, int32_t link) {
    EV_QueueAction(entity, GetLirraStoryAction(owner, frames, key), list, speed, mode, link);
}
inline void Set(Task* entity, int32_t owner, int32_t frames, int32_t key, TEXLIST* list, float speed,
                uint32_t mode, int32_t link) {
    EV_ClearActions(entity);
    Queue(entity, owner, frames, key, list, speed, mode, link);
}
inline TEXLIST* LirraList() {
    return GetLinkedTexList("LIRRA");
}
inline TEXLIST* KipoList() {
    return GetLinkedTexList("KIPO");
}
inline TEXLIST* TorvoList() {
    return &EventArchiveLists[kEventArchiveTorvo];
}
// Entry n of a character's action table, queued (the queue cleared first for Set).
inline ACTION* TableEntry(const char* table, int32_t n) {
    void* t = GetModuleContent("chrmodels", table);
    const int32_t count = GetModuleContentCount("chrmodels", table);
    return t != nullptr && n >= 0 && n < count ? static_cast<ACTION**>(t)[n] : nullptr;
}
inline void SetKipoEntry(Task* kipo, int32_t n, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(kipo);
    EV_QueueAction(kipo, TableEntry("___KIPO_ACTIONS", n), KipoList(), speed, mode, link);
}

// Voice v with line k: the voice (after the channel is idle), the line, then `wait` frames (none for a
// negative wait) and the voice's end.
inline void Say(int32_t event, int32_t voice, int32_t line, int32_t wait = 1) {
    EV_PlayVoice(voice);
    EV_ShowMsg(LirraLine(event, line));
    if (wait >= 0) {
        EV_Wait(wait > 0 ? wait : 1);
        EV_WaitVoice();
    }
}
// Voice v with line k shown, no wait.
inline void SayOn(int32_t event, int32_t voice, int32_t line) {
    EV_PlayVoice(voice);
    EV_ShowMsg(LirraLine(event, line));
}

// Movers from where the entity stands (nothing for a null entity).
inline void MoveBy(Task* entity, float dx, float dy, float dz, int32_t frames) {
    if (entity == nullptr) return;
    const VECTOR p = entity->work->position;
    EV_MoveEntity(entity, p.x, p.y, p.z, p.x + dx, p.y + dy, p.z + dz, frames);
}
inline void MoveToOffset(Task* entity, float x, float y, float z, int32_t frames) {
    if (entity == nullptr) return;
    const VECTOR p = entity->work->position, to = At(x, y, z);
    EV_MoveEntity(entity, p.x, p.y, p.z, to.x, to.y, to.z, frames);
}
inline void MoveTurnToOffset(Task* entity, float x, float y, float z, int32_t heading, int32_t frames) {
    if (entity == nullptr) return;
    const VECTOR p = entity->work->position, to = At(x, y, z);
    const ANGLE3 a = entity->work->angle;
    EV_MoveTurnEntity(entity, p.x, p.y, p.z, to.x, to.y, to.z, a.x, 0x4000 - a.y, a.z, 0, heading, 0, frames);
}
// A walk to the offset from the base.
inline void WalkTo(Task* entity, float x, float y, float z, float a, float b) {
    const VECTOR to = At(x, y, z);
    EV_MoveToPointEx(entity, to.x, to.y, to.z, a, b);
}
// Destroys the overlay or task the word holds (deferred) and clears the word.
inline void Destroy(TaskHandle* word) {
    if (Task* t = TaskFromHandle(*word)) DestroyTask(t);
    *word = TaskHandle{};
}
inline Task* Held(const TaskHandle& word) {
    return TaskFromHandle(word);
}

} // namespace lirradeck
