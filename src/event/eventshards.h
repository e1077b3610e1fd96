// The shard gathering of the altar scene: a glow at player 1, a ring of glowing shards forming round the
// player, flying to the altar, spiralling in there, and a large glow pulsing once at the altar. It runs by
// itself through phases of 60, 60, 90, 180 and 90 frames after one call, then stays, invisible, until
// the script deletes it. One exists at a time; it is an event-thread task.
// Determinism: the creation re-seeds the game generator with 1, so the shards are the same in every run
// (and the generator's sequence restarts for everything after it); no clock.
#pragma once

#include <cstdint>

struct Task;

inline constexpr int32_t kShardPhaseDone = 5;

// When none exists: the effect with n shards in phase 0 (n below 1: one shard).
void EV_CreateShardGathering(int32_t count);
// Deletes it (deferred) and clears the slot; nothing without one.
void EV_DeleteShardGathering();
// The effect's phase (-1 without one), and shard i's radius and height (0 outside) (for checks).
int32_t EV_ShardPhase();
float EV_ShardRadius(int32_t i);
float EV_ShardHeight(int32_t i);
