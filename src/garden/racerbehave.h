// The racer task of one race lane: its set-up, its per-frame order and the behaviour machine of 23 modes
// that turns the race's commands, the terrain and the entry's stats into forces and motions. The racer
// moves a garden creature task whose own behaviour is switched off. Random draws are the game generator's
// (host::rand); game thread only.
#pragma once
#include "garden/racerterrain.h"
#include "lib3d/types.h"

#include <cstdint>

struct PomiRaceEntry;
struct PomiRacer;
struct Task;
struct TaskWork;

// Behaviour modes (18 is unassigned).
enum : uint8_t {
    kRacerWaitStart = 0,
    kRacerWaitWater = 1,
    kRacerRun = 2,
    kRacerJog = 3,
    kRacerTumble = 4,
    kRacerActSleep = 5,
    kRacerActShake = 6,
    kRacerActSit = 7,
    kRacerGlide = 8,
    kRacerSwim = 9,
    kRacerClimb = 10,
    kRacerPush = 11,
    kRacerCelebrate = 12,
    kRacerBugle = 13,
    kRacerCan = 14,
    kRacerScoop = 15,
    kRacerOpenBox = 16,
    kRacerCatch = 17,
    kRacerStruggle = 19,
    kRacerPlaced = 20,
    kRacerPlacedLow = 21,
    kRacerPlacedLast = 22,
    kRacerModes = 23,
};

// Every behaviour mode starts in sub-mode 0, where it chooses its motion, and runs on in 1; a few go on to a
// next step (released at the start, the act's own motion, over a wall's top, the box opening), the catch to
// its hold.
enum RacerSub : uint8_t { kRacerSubStart = 0, kRacerSubRunning = 1, kRacerSubNext = 2, kRacerSubCaught = 3 };
// Sub-modes of the tumble, the celebration and the toy play.
enum RacerTumbleSub : uint8_t {
    kRacerTumbleStart = 0,
    kRacerTumbleDown = 1,
    kRacerTumbleGetUp = 2,
    kRacerTumbleUp = 3
};
enum RacerCelebrateSub : uint8_t {
    kRacerCelebrateStart = 0,
    kRacerCelebrateCheer = 1,
    kRacerCelebrateBow = 5,
    kRacerCelebrateDone = 6
};
enum RacerToySub : uint8_t {
    kRacerToyStart = 0,
    kRacerToyPickUp = 1,
    kRacerToyBugle = 2,
    kRacerToyCan = 3,
    kRacerToyOther = 4,
    kRacerToyEnd = 5,
};

// Mode classes.
enum : uint8_t {
    kRacerClassRunning = 0,
    kRacerClassGliding = 1,
    kRacerClassSwimming = 2,
    kRacerClassClimbing = 3,
    kRacerClassWaiting = 4,
    kRacerClassStopped = 5,
};

// TaskWork flags of a racer.
enum : uint16_t {
    kRacerWorkGrounded = 0x0001,
    kRacerWorkWall = 0x0100,
    kRacerWorkDrop = 0x0200,
    kRacerWorkDone = 0x1000,
    kRacerWorkOpen = 0x2000,
    kRacerWorkWallToAim = 0x4000,
    kRacerWorkLean = 0x8000,
};

struct PomiRacerBody {
    VECTOR velocity;
    VECTOR force;
    int32_t turnStep;
    VECTOR start;
    VECTOR aim;
    VECTOR previous;
    int32_t targetAngle;
    PomiRaceEntry* entry;
    int16_t motionCurrent, motionNext;
    float frameCurrent, frameNext;
    float blend;
    const void* motionTable;
    const OBJECT* model;
    float motionSpeed;
    PomiProbeBlock probe;
    float probeHeight;
    PomiExpression face;
    Task* task;
    Task* pomi;
    // Frames since the mode was entered (the work's frame timer), and the byte timer.
    uint16_t frameTimer;
    uint8_t byteTimer;
};

// The body of a racer task (null for another task).
PomiRacerBody* al_racerbodyof(const Task* task);
int32_t al_racerallocbody(Task* task, PomiRaceEntry* entry);
void al_racerinit(Task* task);
void al_racerexec(Task* task);
void al_racerdestroy(Task* task);
void al_racerrestart(Task* task);
int32_t al_racerpartposition(VECTOR* out, const TaskWork* work, const PomiRacerBody* body, int32_t node);
// The speed cap of a stat (clears the dashing flag when it applies the fixed cap).
float al_racerspeedcap(PomiRacer* racer, int32_t stat, float lo, float hi);
// Changes the mode: the new mode, sub-mode 0 and frame timer 0.
void al_racersetmode(TaskWork* work, PomiRacerBody* body, int32_t mode);
// The mode class of a mode.
int32_t al_racermodeclass(int32_t mode);
