// Character 6's time bonus: destroying targets in a chain pops a counter up at the top right that counts
// in growing steps (1, 2, 3, 4, then 5 seconds per further target), flies toward the clock, shrinks away
// and pays its total into the stage clock one second every four frames. While the counter or its payout
// lives, the countdown of character 6 cannot kill it; the stage clear of character 6 waits on the live
// count. One counter at a time. Game thread only; nothing reads the clock of the machine.
#pragma once
#include <cstdint>

struct Task;

// The counter's exec (level 2, TaskWork only): the lock-on volley creates it and sets its target count.
void TimeBonusCounterExec(Task* task);
// The payout's exec (level 1).
void TimeBonusPayoutExec(Task* task);

// The volley's counted targets: the counter's target count (A).
void SetTimeBonusTargets(Task* counter, int32_t count);
// A destroyed target. Null: a target and a hit on the live counter, which is created when there is none
// (when it cannot be, one second goes onto the clock at once). A task: a hit on that counter, and only
// while it is the live one (a counter that has finished is not written to).
void AddTimeBonusKill(Task* counter);
// A hit on the live counter (created when missing); the argument is not read.
void AddTimeBonusCount(void* unused);
// The same hit as credited by the stage objects: a destroyed target that carried a lock-on marker.
void AddHitCount();

// The time-bonus tasks alive (counter and payouts).
int32_t GetTimeBonusLiveCount();
// The stage start: no counter, no live count (the task pool reset took the tasks without destructors).
void ResetTimeBonus();
