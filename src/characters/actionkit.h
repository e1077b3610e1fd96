// The small pad, flag and animation tests the characters' action code shares; a character's own state
// header brings them into its namespace. Game thread only.
#pragma once
#include "pad.h"
#include "player/playerinput.h"
#include "player/playerwork.h"
#include "task.h"

#include <initializer_list>

namespace actionkit {

// The pad's action button (mask 0x402) and jump button (mask 0x4) in PadButtonMasks.
inline constexpr int kActionButton = 4;
inline constexpr int kJumpButton = 1;

inline const PadRecord& Pad(const TaskWork* work) {
    return PlayerPads[PlayerNumberOf(work) & 7];
}
inline bool ActionPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kActionButton]) != 0;
}
inline bool ActionHeld(const TaskWork* work) {
    return (Pad(work).held & PadButtonMasks[kActionButton]) != 0;
}
inline bool ActionReleased(const TaskWork* work) {
    return (Pad(work).released & PadButtonMasks[kActionButton]) != 0;
}
inline bool JumpHeld(const TaskWork* work) {
    return (Pad(work).held & PadButtonMasks[kJumpButton]) != 0;
}
inline bool JumpPressed(const TaskWork* work) {
    return (Pad(work).pressed & PadButtonMasks[kJumpButton]) != 0;
}
inline bool Stick(TaskWork* work) {
    return GetPlayerAnalog(work, nullptr, nullptr) != 0;
}
inline bool Grounded(const TaskWork* work) {
    return (work->flags & kTaskWorkGroundMask) != 0;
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
// The x and z angles back from the motion record.
inline void RestoreAngles(TaskWork* work, MotionWork* motion) {
    work->angle.x = motion->words[kMotionWordAngleX].i;
    work->angle.z = motion->words[kMotionWordAngleZ].i;
}
inline bool AnimIs(const PlayerWork* player, uint16_t a) {
    return player->anim.reqAnim == a;
}
// A task that still runs and has both work records.
inline bool Alive(const Task* task) {
    return task != nullptr && task->exec != nullptr && task->exec != FreeTask && task->work != nullptr &&
           task->motionWork != nullptr;
}

// True when any of the checks took an action (returned non-zero), trying them in order.
using Check = int32_t (*)(TaskWork*, MotionWork*, PlayerWork*);
inline bool Any(TaskWork* w, MotionWork* m, PlayerWork* p, std::initializer_list<Check> checks) {
    for (Check c : checks)
        if (c(w, m, p) != 0) return true;
    return false;
}

} // namespace actionkit
