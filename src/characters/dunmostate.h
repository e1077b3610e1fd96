// The small pad, flag and action helpers that Dunmo's action files share (his state machine, carrying and
// fishing). Only those files include it.
#pragma once

#include "characters/dunmo.h"
#include "pad.h"
#include "player/playerinput.h"
#include "player/playerwork.h"
#include "task.h"

#include <initializer_list>

namespace dunmo {

// The pad's action mask (0x402) and the jump mask (0x4).
inline constexpr int kActionMask = 4;
inline constexpr int kJumpMask = 1;
inline constexpr uint16_t kObjectHeld = 0x1000; // a held object's TaskWork flag
inline constexpr int32_t kLoadLight = 0x200;
inline constexpr int32_t kLoadHeavy = 0x400;
inline constexpr int32_t kLoadImmovable = 0x800;
inline constexpr uint8_t kWeightLight = 4;
inline constexpr uint8_t kWeightImmovable = 7;
inline constexpr float kLandHardSpeed = -5.0f;

inline const PadRecord& Pad(const TaskWork* work) {
    return PlayerPads[PlayerNumberOf(work) & 7];
}
inline bool ActionPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kActionMask]) != 0;
}
inline bool ActionHeld(const TaskWork* work) {
    return (Pad(work).held & PadButtonMasks[kActionMask]) != 0;
}
inline bool ActionReleased(const TaskWork* work) {
    return (Pad(work).released & PadButtonMasks[kActionMask]) != 0;
}
inline bool JumpHeld(const TaskWork* work) {
    return (Pad(work).held & PadButtonMasks[kJumpMask]) != 0;
}
inline bool JumpPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kJumpMask]) != 0;
}
inline bool Stick(TaskWork* work) {
    return GetPlayerAnalog(work, nullptr, nullptr) != 0;
}
inline bool Grounded(const TaskWork* work) {
    return (work->flags & kTaskWorkGroundMask) != 0;
}
inline bool Holding(const TaskWork* work) {
    return (work->flags & kDunmoFlagHolding) != 0;
}
inline void Clear(TaskWork* work, uint16_t bits) {
    work->flags &= static_cast<uint16_t>(~bits);
}
inline void Set(TaskWork* work, uint16_t bits) {
    work->flags |= bits;
}
inline void Act(TaskWork* work, PlayerWork* player, uint8_t action, uint16_t anim) {
    work->mode = action;
    player->anim.reqAnim = anim;
}
inline void RestoreAngles(TaskWork* work, MotionWork* motion) {
    work->angle.x = motion->words[MotionWordAngleX].i;
    work->angle.z = motion->words[MotionWordAngleZ].i;
}
inline bool AnimEnded(const PlayerWork* player) {
    return (player->anim.flags & 1) != 0;
}
inline bool AnimIs(const PlayerWork* player, uint16_t a) {
    return player->anim.reqAnim == a;
}
// A task that still runs and has both work records.
inline bool Alive(const Task* task) {
    return task != nullptr && task->exec != nullptr && task->exec != FreeTask && task->work != nullptr &&
           task->motionWork != nullptr;
}
inline uint8_t HeldWeight(const PlayerWork* player) {
    const Task* held = player->heldObject;
    return held != nullptr && held->work != nullptr ? held->work->id : 0;
}

using Check = int32_t (*)(TaskWork*, MotionWork*, PlayerWork*);
inline bool Any(TaskWork* w, MotionWork* m, PlayerWork* p, std::initializer_list<Check> checks) {
    for (Check c : checks)
        if (c(w, m, p) != 0) return true;
    return false;
}

// The forced-action check by the holding flag.
inline int32_t Forced(TaskWork* w, MotionWork* m, PlayerWork* p) {
    return Holding(w) ? DunmoForcedActionHolding(w, m, p) : DunmoForcedAction(w, m, p);
}

} // namespace dunmo
