// The creature's choice of behaviours and its idle routine.
#pragma once
#include <cstdint>

struct Task;

// Idles on the spot and asks for a fresh choice after a while.
int32_t al_bhvidle(Task* task);
// The choice list: picks the next behaviour from what the creature feels and sees.
void al_choosebehavior(Task* task);
// Starts the behaviour of the pending choice code (and clears it).
void al_choosebycode(Task* task);
// The sparkle of a nyru-type creature.
void al_nyrusparkle(Task* task);

// Score measures of the wishes: the part of the range above start (0..10000 or 0..200) or below limit.
float al_scoreabove(int32_t value, int32_t start);
float al_scorebelow(int32_t value, int32_t limit);
float al_scoreabove200(int32_t value, int32_t start);
// The score lowered by a random factor between 0.4 and 1.
float al_jitterscore(float score);

// The wishes of sleep, thirst, a call, tiredness, the cocoon, mating and life's end.
void al_wantsleep(Task* task, float* best);
void al_wantdeepsleep(Task* task, float* best);
void al_wantsleepspot(Task* task, float* best);
void al_wantthirst(Task* task, float* best);
void al_wantanswercall(Task* task, float* best);
void al_wanttired(Task* task, float* best);
void al_wantcocoon(Task* task, float* best);
void al_wantmatesearch(Task* task, float* best);
void al_wantmatenear(Task* task, float* best);
void al_wantendoflife(Task* task, float* best);

// The sleep routines.
// Their steps (the behaviour's mode word). A step played with a countdown is followed by its closing step.
enum BhvDrowsyStep : uint16_t {
    kBhvDrowsyStart = 0,
    kBhvDrowsyRepeat = 1,
    kBhvDrowsyRepeatEnd = 2,
    kBhvDrowsyOnce = 3,
    kBhvDrowsyLyingRepeat = 4,
    kBhvDrowsyLyingRepeatEnd = 5,
    kBhvDrowsyLyingOnce = 6,
    kBhvDrowsyLyingOnce2 = 7,
    kBhvDrowsyDone = 8,
};
enum BhvLieDownStep : uint16_t { kBhvLieDownStart = 0, kBhvLieDownLying = 1 };
// The sleep's poses each go to the next step (their closing motion), which goes back to the settle step.
enum BhvSleepStep : uint16_t {
    kBhvSleepStart = 0,
    kBhvSleepLieDown = 1,
    kBhvSleepSettle = 2,
    kBhvSleepAsleep = 3,
    kBhvSleepPoseA = 4,
    kBhvSleepPoseAEnd = 5,
    kBhvSleepPoseB = 6,
    kBhvSleepPoseBEnd = 7,
    kBhvSleepPoseC = 8,
    kBhvSleepPoseCEnd = 9,
    kBhvSleepLoopA = 10,
    kBhvSleepLoopAEnd = 11,
    kBhvSleepLoopB = 12,
    kBhvSleepLoopBEnd = 13,
    kBhvSleepWake = 15,
    kBhvSleepWaking = 16,
};
enum BhvWakeStep : uint16_t { kBhvWakeStart = 0, kBhvWakeRise = 1, kBhvWakeDoze = 2 };
// The sleep tick's stages (the behaviour's sub-mode word): the sleep deepens, then the sleepiness drains.
enum BhvSleepTickStage : uint16_t { kSleepTickDeepen = 0, kSleepTickDrain = 1, kSleepTickDone = 2 };
int32_t al_bhvdrowsy(Task* task);
int32_t al_bhvliedown(Task* task);
int32_t al_bhvsleep(Task* task);
int32_t al_bhvfindbed(Task* task);
int32_t al_bhvwake(Task* task);
