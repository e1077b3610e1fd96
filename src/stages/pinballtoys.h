// The second table's small pieces: the Mullo creatures (four that only loop their animation and the egg
// that hatches when the ball hits it, hops off and flies away), the ring of stars "Loop" that shrinks
// when hit, the dice "Saico" that rolls when hit and the star sprite "BigStar". Random rolls and drifts
// draw on the game's generator; no clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

enum class MulloEggMode : uint8_t { kEgg = 0, kHopping = 1, kFlying = 2, kGone = 3 };
inline constexpr float kLoopRadius = 40.0f, kLoopHitRadius = 38.0f, kLoopMinRadius = 10.0f;

// The loaders of "MulloPach", "MulloWalk", "MulloFish", "MulloSlee", "MulloTama", "Loop", "Saico" and
// "BigStar".
void LoadMulloPach(Task* task);
void LoadMulloWalk(Task* task);
void LoadMulloFish(Task* task);
void LoadMulloSlee(Task* task);
void LoadMulloTama(Task* task);
void LoadStarLoop(Task* task);
void LoadDice(Task* task);
void LoadBigStar(Task* task);

MulloEggMode GetMulloEggMode(const Task* egg);
float StarLoopRadius(const Task* loop);
int32_t DiceFace(const Task* dice);
bool DiceRolling(const Task* dice);
