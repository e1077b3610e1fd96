// Level 8's board-run rings ("O Kuguri", trial play only) with their combo score, and the ring counter
// that shows the combo on the screen. Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

// The combo (1-50) and the frames left for the next ring to raise it.
extern uint8_t RingCombo;
extern uint8_t RingComboTimer;
inline constexpr uint8_t kRingComboMax = 50;
inline constexpr uint8_t kRingComboFrames = 180;

// "O Kuguri": kept only in top mode 9 with the trial kind 1, else deleted for the act.
void RingLoad(Task* task);
// Draws the ring; its first pass scores 10 x the combo.
void RingExec(Task* task);

// The counter (a level-3 task of the master): combo 1, timer 0; then every frame it ends outside level 8
// act 2, counts the timer down and queues its draw (the sign and one or two digits while the timer runs).
void RingCounterSetup(Task* task);
void RingCounterExec(Task* task);
void RingCounterDisplay(Task* task);
void RingCounterDraw(void* task);
