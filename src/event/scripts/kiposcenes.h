// What the scripts of Kipo's story share: a camera or entity pose, camera cuts and moves, setting an
// action (queue cleared first), the event actions of Torvo and Kipo, subtitle lines by text language, lip
// letters by voice language and the task words a script owns (held by handle, so a word whose task has
// died reads as empty). Event thread only.
#pragma once
#include "content/kipoeventart.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventhovercraft.h"
#include "lib3d/action.h"
#include "lib3d/types.h"
#include "music.h"
#include "orv/AppMain.h"
#include "player/charext.h"
#include "render/texlist.h"
#include "task.h"
#include "taskhandle.h"

#include <cmath>
#include <cstdint>

struct ACTION;
struct TEXLIST;

namespace kiposcenes {

inline constexpr int32_t kLinear = 0;
inline constexpr int32_t kEased = 1;
inline constexpr uint32_t kOnce = 0;
inline constexpr uint32_t kLoop = 1;
inline constexpr int32_t kKipo = 0;      // character slot of the player
inline constexpr int32_t kTorvoSlot = 2; // the slot Torvo is made in
inline constexpr int32_t kTorvoId = 0;   // character numbers
inline constexpr int32_t kKipoId = 2;
inline constexpr int32_t kBrudoId = 3;
inline constexpr int32_t kDunmoId = 7;
inline constexpr int32_t kJapaneseVoices = 0;
inline constexpr int32_t kEnglishVoices = 1;
inline constexpr int32_t kTextLanguages = 6;
inline constexpr int32_t kEnglishText = 1;

// A place with angles (16-bit units): the camera's view angles, or an entity's script angles.
struct Pose {
    float x, y, z;
    int32_t ax, ay, az;
};

inline void CameraCut(const Pose& p) {
    EV_CameraTurn(kLinear, 0, p.ax, p.ay, p.az);
    EV_CameraMove(kLinear, 0, p.x, p.y, p.z);
}
inline void CameraGo(int32_t easing, int32_t frames, const Pose& p) {
    EV_CameraTurn(easing, frames, p.ax, p.ay, p.az);
    EV_CameraMove(easing, frames, p.x, p.y, p.z);
}

// The camera from the point towards the target over n frames (0: a cut): the turn the aim would make.
inline void CameraLook(int32_t easing, int32_t frames, const VECTOR& from, const VECTOR& at) {
    constexpr double kUnitsPerRadian = 65536.0 / 6.283185307179586;
    const double a = from.x - at.x, b = from.z - at.z;
    const auto heading = static_cast<int32_t>(std::lround(std::atan2(a, b) * kUnitsPerRadian)) & 0xFFFF;
    const auto pitch = static_cast<int32_t>(std::lround(std::atan2(at.y - from.y, std::sqrt(a * a + b * b)) *
                                                        kUnitsPerRadian)) &
                       0xFFFF;
    EV_CameraTurn(easing, frames, pitch, heading, 0);
    EV_CameraMove(easing, frames, from.x, from.y, from.z);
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

inline Task* KipoTask() {
    return EV_GetCharacter(kKipo);
}
inline TEXLIST* KipoTexList() {
    return GetCharacterTexList(kKipoId);
}
inline TEXLIST* TorvoTexList() {
    return GetCharacterTexList(kTorvoId);
}
// Kipo/n and Torvo/n: the event action of n frames (variant picks a second motion of that length).
inline ACTION* KipoMotion(int32_t frames, int32_t variant = 0) {
    return GetKipoStoryAction(kKipoId, frames, variant);
}
inline ACTION* TorvoMotion(int32_t frames, int32_t variant = 0) {
    return GetKipoStoryAction(kTorvoId, frames, variant);
}
inline ACTION* BrudoMotion(int32_t frames, int32_t variant = 0) {
    return GetKipoStoryAction(kBrudoId, frames, variant);
}
inline ACTION* DunmoMotion(int32_t frames, int32_t variant = 0) {
    return GetKipoStoryAction(kDunmoId, frames, variant);
}
inline ACTION* BrudoGameAction(int32_t entry) {
    return CharacterActionListEntry(kBrudoId, entry);
}
inline TEXLIST* BrudoTexList() {
    return GetCharacterTexList(kBrudoId);
}
// Hover/n: an action of n frames on the hover vehicle's model (null while there is no model).
inline ACTION* HoverMotion(int32_t frames, int32_t variant = 0) {
    const ACTION* craft = EV_HovercraftAction();
    return GetKipoSceneAction(craft != nullptr ? craft->object : nullptr, frames, variant);
}
// Entry n of the character's own action table.
inline ACTION* KipoGameAction(int32_t entry) {
    return CharacterActionListEntry(kKipoId, entry);
}
inline ACTION* TorvoGameAction(int32_t entry) {
    return CharacterActionListEntry(kTorvoId, entry);
}

// An event's subtitles: per text language an array of `count` lines, or null (Italian has none and shows
// the English lines). A null line shows nothing.
struct Subtitles {
    const char* const* lines[kTextLanguages];
    int32_t count;
};
inline const char* LineOf(const Subtitles& table, int32_t n) {
    if (n < 0 || n >= table.count) return nullptr;
    int32_t language = GetScreenSettings().language;
    if (language < 0 || language >= kTextLanguages) language = kEnglishText;
    const char* const* lines = table.lines[language];
    if (lines == nullptr) lines = table.lines[kEnglishText];
    return lines != nullptr ? lines[n] : nullptr;
}

// Lip letters only when the voice language is the one given.
inline void LipsFor(int32_t voiceLanguage, Task* entity, const char* letters) {
    if (GetVoiceLanguage() == voiceLanguage) EV_SetMouthText(entity, letters);
}

// EV_WaitActions and EV_WaitMove for at most `frames` frames: a queue that does not play on or a walk that
// cannot reach its point ends the wait then instead of holding the scene for good.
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

} // namespace kiposcenes
