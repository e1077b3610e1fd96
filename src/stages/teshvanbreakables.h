// Level 7's objects that break or open: the breakable block "O BROOBJ" (attacked like an enemy, it
// bursts into five fading pieces), the box "HakoAF" (touched, it falls apart), the snake statues
// "HebiZou", "HebiZouL" and "HebiZouR" with the flame in their mouth (only an attack of collision kind 3
// breaks them) and the snake gate "HebiGate", whose opening plays when player 0 comes near. Random values
// come from the game generator. Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kTeshvanBurstFrames = 300;

void BreakableBlockLoad(Task* task); // "O BROOBJ"
void BlockBurstExec(Task* task);
void FallingBoxLoad(Task* task);  // "HakoAF"
void SnakeStatueLoad(Task* task); // "HebiZou", "HebiZouL", "HebiZouR" by the list value 0-2
void SnakeGateLoad(Task* task);   // "HebiGate"
