// What the scripts of Torvo's story share, besides the scene helpers of every story: the camera shot at a
// point, the beats' camera cuts and moves, Torvo's action-table entries and texture list, and stopping the
// lips by voice language. Event thread only.
#pragma once
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/scripts/scenekit.h"
#include "music.h"
#include "render/texlist.h"
#include "task.h"

#include <cmath>
#include <cstdint>

struct ACTION;
struct TEXLIST;

namespace torvoscenes {

using namespace scenekit;

inline constexpr int32_t kTorvo = 0;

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
// The camera moves to the pose's place over n frames, its angles left to the turn or aim that rules.
inline void CameraMoveTo(int32_t easing, int32_t frames, const Pose& p) {
    EV_CameraMove(easing, frames, p.x, p.y, p.z);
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
// The action on Torvo with his texture list: queued, or set (the queue cleared first).
inline void QueueTorvoAction(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(TorvoTask(), action, TorvoTexList(), speed, mode, link);
}
inline void SetTorvoAction(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(TorvoTask(), action, TorvoTexList(), speed, mode, link);
}

// The lips stopped only when the voice language is the one given.
inline void LipsOffFor(int32_t voiceLanguage, Task* entity) {
    if (GetVoiceLanguage() == voiceLanguage) EV_StopMouth(entity);
}

// The longest waits of WaitActionsAtMost and WaitMoveAtMost.
inline constexpr int32_t kLongestActions = 300;
inline constexpr int32_t kLongestWalk = 600;

} // namespace torvoscenes
