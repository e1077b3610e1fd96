// Level 8's ice bars ("O ICEBAR1" on switch 0, "O ICEBAR2" on switch 1): bridges of ice blocks that grow
// out one by one along the bar's direction while its switch is on, with flashes running along them, and
// crumble again: a block that is touched, or that has stood for 900 frames, shakes, sheds ice chips and
// puffs, drops and tumbles away, and its neighbours follow 130 frames later. When every block is gone the
// bar turns its switch off; turning the switch off removes the whole bridge at once. Random values come
// from the game generator; no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kIceBarMaxBlocks = 50;
inline constexpr int32_t kIceBarChips = 300;

enum : uint8_t { IceBarIdle = 0, IceBarBuilding = 1 };
enum : uint8_t { kIceBarBlockSetUp = 0, kIceBarBlockStanding = 1, kIceBarBlockGone = 2 };

// The bar (TaskWork): mode 0 before its first run, then 1; subMode the bar state; userWord the build
// timer; userByte the block count (1..50, from parameter 1); value the switch number; user0.p the block
// table, user1.p the chip pool (both from the game heap).
// Loader and exec in one: the first run sets the bar up, later runs draw the chips and run the bar.
void IceBarLoad(Task* task);
void IceBarInit(Task* task);
void IceBarControl(Task* task);
void IceBarParticleDraw(Task* task);
void IceBarDestructor(Task* task);

// The bar's block count and its block i (null when not built or out of range).
int32_t IceBarBlockCount(const Task* bar);
Task* IceBarBlock(const Task* bar, int32_t i);
// Live chips of the bar's pool.
int32_t IceBarLiveChips(const Task* bar);

// A block (a child of the bar, TaskWork): mode IceBarBlock*; userByte 1 while crumbling; userWord the
// timer; user1.u the frame counter; value the shake phase; user0.p its tumble record (game heap).
void IceBarBlockExec(Task* task);
void IceBlockSetup(Task* task);
void IceBlockCrumble(Task* task);
void IceBarBlockDisplay(Task* task);

// The flash of the building bar: a camera-facing sprite at the point, turned about z, at the scale; it runs
// through its frames and fades. Nothing when no task is free.
void FlashSpriteCreate(const VECTOR* point, int32_t turn, float scale);
void FlashSpriteExec(Task* task);
void FlashSpriteDisplay(Task* task);
