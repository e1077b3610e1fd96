// Level 10's rubber fence "O FSAKU": a short band between two posts. A player running into it presses the
// band in and is pulled back with a force that grows with the stretch; in the spring modes the band throws
// the player back out once it stops giving, and a fence with a chain id throws toward the fence of the
// next id when that lies near the throw's own heading. Left alone the band swings back to rest. The
// numbered fences are kept in a list of 20 slots. Game thread only; nothing random.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The mode bits (the reflect mode from parameter 1, the stretch mode from parameter 2, each modulo 3).
enum : uint16_t {
    RubberStretchLinear = 0x1, // stretch "GOMU"
    RubberStretchString = 0x2, // stretch "HIMO": the force grows with the square of the stretch
    RubberNoThrow = 0x4,       // reflect "GOMU"
    RubberSpring = 0x8,        // reflect "BANE": throws
    RubberSteps45 = 0x10,      // reflect "BANE45": throws in steps of 45 degrees
};

inline constexpr int32_t kRubberFenceSlots = 20;
inline constexpr float kRubberThrowMinSpeed = 0.2f, kRubberThrowMax = 6.0f;
// The widest turn a throw takes toward the next fence of its chain.
inline constexpr int32_t kRubberChainCone = 0x2FFF;

// The mode bits of a placed rubber object (its parameters 1 and 2); negative parameters give no reflect
// bits.
uint16_t DecodeRubberModes(const Task* task);

// The object-list routine: range check, then the set-up.
void RubberFenceLoad(Task* task);
void RubberFenceInit(Task* task);
void RubberFenceExec(Task* task);
void RubberFenceDisplay(Task* task);
// Destructor: takes the fence out of the count and the list.
void RubberFenceFree(Task* task);

// The contact of a player (its world speed and position, its reach) with the fence: true with the new
// deflection and side offset and, for a new contact, the throw angle relative to the fence.
bool RubberFenceContact(Task* fence, const VECTOR* speed, const VECTOR* position, float reach,
                        float* deflection, float* side, int32_t* throwAngle);

// The first listed fence with the chain id, or null.
Task* FindRubberFence(int32_t chain);
int32_t GetRubberFenceCount();
// Empties the list and the count (at every stage start).
void ResetRubberFences();

// The band's 15 points pressed in by the deflection and moved along by the side offset.
void BendRubberFenceBand(const VECTOR* rest, const VECTOR* pressed, float deflection, float side,
                         VECTOR* out);

// The fence's state as the exec keeps it.
struct RubberFenceState {
    float deflection, side, speed;
    uint16_t modes;
    int32_t throwAngle, sinceContact, player, chain;
};
RubberFenceState GetRubberFenceState(const Task* fence);
