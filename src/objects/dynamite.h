// Dynamite charges: set objects that a player's attack sets off. Each charge is a lock-on target, blinks
// a marker until it goes off, then throws three explosion sprites over 30 frames and stays spent until the
// stage ends. Stage objects (a blocked passage, a wall) ask by ID whether every charge of that ID has gone
// off.
//
// The stage's charges are kept in one list of 70 in stage order, emptied at stage start. The explosion
// offsets come from the game generator (host::rand), never the clock. Game thread only.
#pragma once

#include <cstdint>

struct Task;

// Charge modes (TaskWork mode byte).
enum : uint8_t {
    kDynamiteArmed = 0,
    kDynamiteExploding = 1,
    kDynamiteSpent = 2,
};
// TaskWork flag bit: the charge has gone off.
inline constexpr uint16_t kDynamiteGoneOff = 0x100;
// Charges the list holds; a charge placed beyond them still explodes but is not counted.
inline constexpr int32_t kDynamiteListSize = 70;

// Loader of "DYNAMITE" and "O DYNAMITE" (TaskWork and MotionWork; the MotionWork holds the charge's
// EnemyWork). The ID is the first placement parameter (scale x, truncated). Attaches the collision, the
// blinking marker child and enters the charge in the list.
void InitDynamite(Task* task);

// 1 when at least one listed charge has this ID and every one of them has gone off; 0 when one has not,
// or when no charge has this ID (a passage keyed on a missing ID never opens).
int32_t CheckDynamiteExploded(int32_t id);

// Empties the list (the stage set-up, and stage objects that place new charges).
void ResetDynamiteList();
