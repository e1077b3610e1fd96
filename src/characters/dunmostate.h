// The small pad, flag and action helpers that Dunmo's action files share (his state machine, carrying and
// fishing). Only those files include it.
#pragma once

#include "characters/actionkit.h"
#include "characters/dunmo.h"
#include "pad.h"
#include "player/playerinput.h"
#include "player/playerwork.h"
#include "task.h"

#include <initializer_list>

namespace dunmo {

using namespace actionkit;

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

inline bool Holding(const TaskWork* work) {
    return (work->flags & kDunmoFlagHolding) != 0;
}
inline bool AnimEnded(const PlayerWork* player) {
    return (player->anim.flags & 1) != 0;
}
inline uint8_t HeldWeight(const PlayerWork* player) {
    const Task* held = player->heldObject;
    return held != nullptr && held->work != nullptr ? held->work->id : 0;
}

// The forced-action check by the holding flag.
inline int32_t Forced(TaskWork* w, MotionWork* m, PlayerWork* p) {
    return Holding(w) ? DunmoForcedActionHolding(w, m, p) : DunmoForcedAction(w, m, p);
}

} // namespace dunmo
