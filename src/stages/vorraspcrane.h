// Level 6's slewing crane ("O_CRANE"): dynamic land that turns 0x88 a frame with a hook at each end of its
// jib, 180 degrees apart. A hook that player 0 touches catches and carries the player round until the
// player jumps off or leaves the hanging action; that hook then stays shut for 120 frames while the other
// still catches. A hook keeps its end (0 or 1) in subMode, its shut countdown in userWord and the ground
// height under it in scale.z. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kCraneTurn = 0x88;
inline constexpr int16_t kHookShutFrames = 120;
inline constexpr float kCraneArm = 210.0f, kHookDrop = 212.0f;
inline constexpr int32_t kHookAction = 16, kHookLetGoAction = 24;
// A hook's modes.
enum : uint8_t { kHookSetUp = 0, kHookOpen = 1, kHookHolding = 2, kHookShut = 3 };

void VorraspCraneExec(Task* task);
void DrawVorraspCrane(Task* task);
void CraneHookExec(Task* task);
void DrawHookShadow(Task* task);
