// What the story scripts' scene helpers share: easing and loop words, voice languages, a camera or entity
// pose, the camera's move to a pose, placing an entity, setting an action (queue cleared first), lip
// letters by voice language, waits with a limit and the task words a script owns (held by handle, so a
// word whose task has died reads as empty). Event thread only.
#pragma once
#include "event/event.h"
#include "event/eventactors.h"
#include "music.h"
#include "player/charext.h"
#include "task.h"
#include "taskhandle.h"

#include <cstdint>

struct ACTION;
struct TEXLIST;

namespace scenekit {

inline constexpr int32_t kLinear = 0;
inline constexpr int32_t kEased = 1;
inline constexpr uint32_t kOnce = 0;
inline constexpr uint32_t kLoop = 1;
inline constexpr int32_t kJapaneseVoices = 0;
inline constexpr int32_t kEnglishVoices = 1;

// A place with angles (16-bit units): the camera's view angles, or an entity's script angles.
struct Pose {
    float x, y, z;
    int32_t ax, ay, az;
};

// A recorded path of N points (one a frame at speed 1) along the quadratic curve from `from` towards
// `bend` to `to`.
template <int32_t N> struct BentPath {
    ScriptMovePoint points[N];
    constexpr BentPath(VECTOR from, VECTOR bend, VECTOR to) : points{} {
        for (int32_t i = 0; i < N; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(N - 1);
            const float a = (1.0f - t) * (1.0f - t), b = 2.0f * t * (1.0f - t), c = t * t;
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        a * from.x + b * bend.x + c * to.x,
                                        a * from.y + b * bend.y + c * to.y,
                                        a * from.z + b * bend.z + c * to.z};
        }
    }
};

// The camera moves and turns to the pose over n frames.
inline void CameraGo(int32_t easing, int32_t frames, const Pose& p) {
    EV_CameraTurn(easing, frames, p.ax, p.ay, p.az);
    EV_CameraMove(easing, frames, p.x, p.y, p.z);
}

// The entity moved from one point to the other over n frames.
inline void MoveFromTo(Task* entity, const VECTOR& from, const VECTOR& to, int32_t frames) {
    EV_MoveEntity(entity, from.x, from.y, from.z, to.x, to.y, to.z, frames);
}

// The entity's position, or the origin for null.
inline VECTOR PositionOf(const Task* entity) {
    return entity != nullptr && entity->work != nullptr ? entity->work->position : VECTOR{};
}

inline void Place(Task* entity, const Pose& p) {
    EV_SetPosition(entity, p.x, p.y, p.z);
    EV_SetAngle(entity, p.ax, p.ay, p.az);
}

// The queue emptied, then the action.
inline void SetAction(Task* entity, ACTION* action, TEXLIST* list, float speed, uint32_t mode, int32_t link) {
    EV_ClearActions(entity);
    EV_QueueAction(entity, action, list, speed, mode, link);
}

// Lip letters only when the voice language is the one given (other settings get none).
inline void LipsFor(int32_t voiceLanguage, Task* entity, const char* letters) {
    if (GetVoiceLanguage() == voiceLanguage) EV_SetMouthText(entity, letters);
}

// EV_WaitActions and EV_WaitMove for at most `frames` frames: a queue that does not play on (its owner is
// not drawn) or a walk that cannot reach its point (a wall, a gap) ends the wait then instead of holding the
// scene for good.
inline void WaitActionsAtMost(Task* entity, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        const CharExtWork* ext =
            entity != nullptr && entity->work != nullptr ? entity->work->extension : nullptr;
        if (ext == nullptr || ext->actionQueue == nullptr) return;
        EV_Wait(1);
    }
}
inline void WaitMoveAtMost(Task* entity, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        const CharExtWork* ext =
            entity != nullptr && entity->work != nullptr ? entity->work->extension : nullptr;
        if (ext == nullptr || ext->autoMode == kAutoNone) return;
        EV_Wait(1);
    }
}

// A task word of the script: set from a new task, deleted (deferred) when its task still lives.
inline void Keep(TaskHandle* word, Task* task) {
    *word = MakeTaskHandle(task);
}
inline void Drop(TaskHandle* word) {
    EV_KillTask(TaskFromHandle(*word));
    *word = TaskHandle{};
}

} // namespace scenekit
