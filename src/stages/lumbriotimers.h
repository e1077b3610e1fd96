// The pinball tables' bonus timers: a task per running bonus mode that counts its frames down, draws
// the seconds left as two digits on a backing plate at the mode's places on the table, and clears its
// mode bit in the table state when it runs out or when its table is left. Slot symbols 0-5 run on the
// first table (symbol 1 also scatters 16 rings and pays 20), card hands 6-9 on the second (their end
// opens the gate). The creating object sets the frames left in the task's userWord and installs the
// member's exec. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// The two digits shown for the frames left: tens and units of the seconds.
int32_t BonusTimerTens(int32_t framesLeft);
int32_t BonusTimerUnits(int32_t framesLeft);

// The mode bit of a slot symbol (0-5) or card hand (6-9) in PinballState's flags.
uint32_t BonusTimerModeBit(int32_t member);

void SlotBonusTimerExec(Task* task, int32_t symbol);
void CardBonusTimerExec(Task* task, int32_t hand);
template <int32_t Symbol> void SlotBonusTimerExec(Task* task) {
    SlotBonusTimerExec(task, Symbol);
}
template <int32_t Hand> void CardBonusTimerExec(Task* task) {
    CardBonusTimerExec(task, Hand);
}
// The displays and the card timers' destructor (it clears all four card-hand bits).
void DrawSlotBonusTimer(Task* task, int32_t symbol);
void DrawCardBonusTimer(Task* task, int32_t hand);
void CardBonusTimerDestroy(Task* task);
template <int32_t Symbol> void SlotBonusTimerDisplay(Task* task) {
    DrawSlotBonusTimer(task, Symbol);
}
template <int32_t Hand> void CardBonusTimerDisplay(Task* task) {
    DrawCardBonusTimer(task, Hand);
}
