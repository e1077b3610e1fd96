// Level 7's floating chain on the pool of act 0: a path object that resamples its path into the level's
// chain table and strings 33 segments along it, each a record index behind the one before; the chain
// rises and sinks with the pool's water, runs only while player 0 is near, and carries a player who
// stands on its segments (the head's land entry takes the movement of the first segment stood on). The
// routine of act 0's chain path. Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kTeshvanChainSegments = 33;
inline constexpr int32_t kTeshvanChainControls = 40;
inline constexpr int32_t kTeshvanChainPerSegment = 30; // records per control record (step 1/30)

// The chain's state: its table's record count, the first record's height, the height offset that
// follows the water, the head segment and the frame's carry marks.
struct TeshvanChainState {
    int32_t count;
    float start;
    float offset;
    Task* head;
    uint8_t carrying, copied;
};
extern TeshvanChainState TeshvanChain;

void TeshvanChainExec(Task* task);
void TeshvanChainSegmentExec(Task* task);
