// What the scripts of Kipo's story share, besides the scene helpers of every story: camera cuts and
// looks, the event actions and texture lists of Kipo's cast and subtitle lines by text language. Event
// thread only.
#pragma once
#include "content/kipoeventart.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventhovercraft.h"
#include "event/scripts/scenekit.h"
#include "lib3d/action.h"
#include "lib3d/types.h"
#include "orv/AppMain.h"
#include "render/texlist.h"
#include "task.h"

#include <cmath>
#include <cstdint>

struct ACTION;
struct TEXLIST;

namespace kiposcenes {

using namespace scenekit;

inline constexpr int32_t kKipo = 0;      // character slot of the player
inline constexpr int32_t kTorvoSlot = 2; // the slot Torvo is made in
inline constexpr int32_t kTorvoId = 0;   // character numbers
inline constexpr int32_t kKipoId = 2;
inline constexpr int32_t kBrudoId = 3;
inline constexpr int32_t kDunmoId = 7;
inline constexpr int32_t kTextLanguages = 6;
inline constexpr int32_t kEnglishText = 1;

inline void CameraCut(const Pose& p) {
    EV_CameraTurn(kLinear, 0, p.ax, p.ay, p.az);
    EV_CameraMove(kLinear, 0, p.x, p.y, p.z);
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

// A line on the speaker held for n frames: the lips stopped, the voice clip, the lip letters (when given)
// and line n of the subtitles shown.
inline void SayLineFor(Task* speaker, const Subtitles& table, int32_t clip, int32_t line, const char* lips,
                       int32_t frames) {
    EV_StopMouth(speaker);
    EV_PlayVoice(clip);
    if (lips != nullptr) EV_SetMouthText(speaker, lips);
    EV_ShowMsg(LineOf(table, line));
    EV_Wait(frames);
}

} // namespace kiposcenes
