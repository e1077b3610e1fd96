// Two barriers of level 12's act 0 that burst when their switch comes on and let the pursuing robot out
// from behind them: the glass pane "O BREAK GLASS" (switch 18) and the wall "O BREAK KABE" (switch 19),
// whose broken shell stays standing with land of its own. Both are land while whole, throw pieces that
// bounce and settle and puff a ring of smoke. Random values come from the game generator. Game thread only.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t { kBarrierSetup = 0, kBarrierWhole = 1, kBarrierBursting = 2, kBarrierBroken = 3 };
inline constexpr int32_t kBreakGlassSwitch = 18, kBreakKabeSwitch = 19;

// Object-list routines and execs.
void BreakGlassExec(Task* task);
void BreakKabeExec(Task* task);
