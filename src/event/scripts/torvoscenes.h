// What the scripts of Torvo's story share: a camera or entity pose of the scene data, the beats' camera
// cuts and moves, setting an action (queue cleared first), Torvo's action-table entries and texture list,
// lip letters chosen by the voice language, and the task words of event objects (held by handle, so a
// word whose task has died reads as empty). Event thread only.
#pragma once
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "music.h"
#include "player/charext.h"
#include "render/texlist.h"
#include "task.h"
#include "taskhandle.h"

#include <cmath>
#include <cstdint>

struct ACTION;
struct TEXLIST;

namespace torvoscenes {

inline constexpr int32_t kLinear = 0;
inline constexpr int32_t kEased = 1;
inline constexpr uint32_t kOnce = 0;
inline constexpr uint32_t kLoop = 1;
inline constexpr int32_t kTorvo = 0;
inline constexpr int32_t kJapaneseVoices = 0;
inline constexpr int32_t kEnglishVoices = 1;

// A place with angles (16-bit units): the camera's view angles, or an entity's script angles.
struct Pose {
    float x, y, z;
    int32_t ax, ay, az;
};

// The camera pose at `eye` looking at `at` (the view angles the camera's aim gives: pitch up toward a
// higher point, the turn from the eye's offset to the point).
inline Pose Shot(VECTOR eye, VECTOR at) {
    constexpr double kUnitsPerRadian = 65536.0 / (2.0 * 3.14159265358979323846);
    const float a = eye.x - at.x, b = eye.z - at.z;
    const auto angle = [&](float y, float x) {
        return static_cast<int32_t>(std::lround(std::atan2(y, x) * kUnitsPerRadian)) & 0xFFFF;
    };
    return {eye.x, eye.y, eye.z, angle(at.y - eye.y, std::sqrt(a * a + b * b)), angle(a, b), 0};
}

// The camera at the pose at once.
inline void CameraCut(int32_t easing, const Pose& p) {
    EV_CameraTurn(easing, 0, p.ax, p.ay, p.az);
    EV_CameraMove(easing, 0, p.x, p.y, p.z);
}
// The camera moves and turns to the pose over n frames.
inline void CameraGo(int32_t easing, int32_t frames, const Pose& p) {
    EV_CameraTurn(easing, frames, p.ax, p.ay, p.az);
    EV_CameraMove(easing, frames, p.x, p.y, p.z);
}
// The camera moves to the pose's place over n frames, its angles left to the turn or aim that rules.
inline void CameraMoveTo(int32_t easing, int32_t frames, const Pose& p) {
    EV_CameraMove(easing, frames, p.x, p.y, p.z);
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

inline Task* TorvoTask() {
    return EV_GetCharacter(kTorvo);
}
inline TEXLIST* TorvoTexList() {
    return GetCharacterTexList(kTorvo);
}
inline ACTION* TorvoAction(int32_t entry) {
    return CharacterActionListEntry(kTorvo, entry);
}

// Lip letters only when the voice language is the one given (other settings get none).
inline void LipsFor(int32_t voiceLanguage, Task* entity, const char* letters) {
    if (GetVoiceLanguage() == voiceLanguage) EV_SetMouthText(entity, letters);
}
inline void LipsOffFor(int32_t voiceLanguage, Task* entity) {
    if (GetVoiceLanguage() == voiceLanguage) EV_StopMouth(entity);
}

// EV_WaitActions and EV_WaitMove for at most `frames` frames: a queue that does not play on (its owner is
// not drawn) or a walk that cannot reach its point (a wall, a gap) ends the wait then instead of holding the
// scene for good.
inline constexpr int32_t kLongestActions = 300;
inline constexpr int32_t kLongestWalk = 600;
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

} // namespace torvoscenes
