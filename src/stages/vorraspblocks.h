// Level 6's dropping deck blocks ("O RANE A" .. "O RANE F", "O ANA A", "O ANA B"): dynamic land in the
// block models of the deck parts that, placed with parameter 2 below 0, shake, drop and sink away once
// player 0 comes within 300, and are gone for the act once they are below -350; small thrusters on them
// that turn, smoke and glow as the block goes, and on four of them a launch lift riding along. A block keeps
// its variant in subMode, its land in user0, its drawn tree in user1 and its frame count in userWord.
// Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kDroppingBlockVariants = 8;
// The block's modes (its thrusters follow them).
enum : uint8_t {
    kBlockSetUp = 0,
    kBlockWaiting = 1,
    kBlockShaking = 2,
    kBlockDropping = 3,
    kBlockHolding = 4,
    kBlockSinking = 5,
};
inline constexpr float kBlockGoneY = -350.0f;

// The shared body of the loaders: variant from the work's subMode.
void DroppingBlockExec(Task* task);
// The loaders: each sets its own variant every frame and runs the shared body.
void LoadDroppingBlock(Task* task, int32_t variant);
template <int32_t Variant> void DroppingBlockLoader(Task* task) {
    LoadDroppingBlock(task, Variant);
}
void ThrusterExec(Task* task);
