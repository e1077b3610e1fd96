// A garden creature's task: its work, its creation from a record, the behaviour queue and its runner, the
// reaction checks, the per-frame exec, the display and the destructor, the timers and the pending choice.
//
// A behaviour routine is called once per behaviour frame and returns kBhvContinue, kBhvNext, kBhvChoose or
// kBhvIdle. The queue holds 16 routines; the runner counts frames and frame limits unless the game holds
// the creature (work flag kPomiHeld). Game thread only; draws use the garden generator.
#pragma once
#include "garden/pomirecord.h"
#include "garden/pomisight.h"
#include "lib3d/types.h"
#include "task.h"

#include <cstdint>
#include <string>

struct Task;

using PomiRoutine = int32_t (*)(Task*);

// Routine results.
enum : int32_t {
    kBhvContinue = 0,
    kBhvNext = 1,
    kBhvChoose = 2,
    kBhvIdle = 3,
};

// Work flags.
enum : uint32_t {
    kPomiMoveByVelocity = 0x2,
    kPomiMotionRuns = 0x4,
    kPomiCollisionOn = 0x8,
    kPomiBehaviourRuns = 0x10,
    kPomiFlag20 = 0x20,
    kPomiFlag40 = 0x40,
    kPomiFlag80 = 0x80,
    kPomiFlag200 = 0x200,
    kPomiDrawn = 0x1000,
    kPomiHeld = 0x2000,
    kPomiGrowthRuns = 0x20000,
    kPomiFlag40000 = 0x40000,
    kPomiFlag80000 = 0x80000,
    kPomiFlag100000 = 0x100000,
};

inline constexpr int32_t kBhvQueueSize = 16;
inline constexpr int32_t kPomiTimers = 16;

// The first two steps of every behaviour routine (its mode word): the entry, where it sets its motion
// (a routine that is set again starts over here), and the step it then runs in.
enum BhvCommonStep : uint16_t { kBhvEntry = 0, kBhvRunning = 1 };

struct BhvState {
    uint16_t spare0;
    uint16_t mode;
    uint16_t subMode;
    uint16_t spare1;
    uint32_t sub;
    int32_t timer;
    int32_t tally;
    int32_t limit;
    int32_t frames;
};

struct PomiWork {
    TaskWork head; // the task's work record
    uint32_t frame;
    Task* cocoonTask;
    Task* auxTask;
    int32_t ringWanted;
    Task* effectTask;
    int32_t bhvScratch;
    int32_t ownsRecord;
    // The stamp of the drawing block made for this creature (0 before it has one).
    uint32_t bodyStamp;
    PomiRecord* record;
    uint8_t skillProgressSeen[8];
    uint8_t skillLevelSeen[8];
    uint16_t skillPointsSeen[8];
    uint32_t flags;
    uint16_t moveMode;
    float pathPos;
    BhvState bhv;
    uint16_t nextChoice;
    uint16_t nextChoiceArg;
    int32_t timer[kPomiTimers];
    int32_t timerSpare[2];
    int32_t bhvValue;
    float roamRadius;
    VECTOR homePos;
    PomiRoutine prevBehavior;
    int32_t queueCount;
    int32_t queueIndex;
    PomiRoutine queue[kBhvQueueSize];
    int32_t queueParam[kBhvQueueSize];
    uint32_t shapeFlags;
    float pathLane;
    float pathPlane[6];
    PomiSight sight;
};

// The work of a creature task (null for a task that is none).
PomiWork* al_getpomiwork(const Task* task);

// Makes a creature from a record (null: a child with random genes in a private record); copy asks for a
// private copy; position may be null. Null for a refused record or when no task can be made; an egg
// record goes to the egg code.
Task* CreatePomi(PomiRecord* record, int32_t copy, const VECTOR* position, int32_t heading);

int32_t al_setbehaviorparam(Task* task, PomiRoutine routine, int32_t param);
int32_t al_setbehavior(Task* task, PomiRoutine routine);
void al_queuebehaviorparam(Task* task, PomiRoutine routine, int32_t param);
void al_queuebehavior(Task* task, PomiRoutine routine);
int32_t al_nextbehavior(Task* task);
void al_swapbehavior(Task* task);
PomiRoutine al_getbehavior(const Task* task);
void al_setbhvvalue(Task* task, int32_t v);
int32_t al_getbhvvalue(const Task* task);
int32_t al_gettimer(const Task* task, int32_t n);
int32_t al_settimer(Task* task, int32_t n, int32_t value);
int32_t al_getnextchoice(const Task* task);
void al_setnextchoice(Task* task, int32_t code);
void al_clearchoice(Task* task);
void al_initbehavior(Task* task);
void al_killpomi(Task* task);
void al_setpomilevel(int32_t level);

void al_pomiexec(Task* task);
void al_runbehavior(Task* task);
void al_checkreactions(Task* task);
void al_pomidisplay(Task* task);

int32_t al_bhvfreeze(Task* task);
int32_t al_bhvpause(Task* task);

// The documented name of a behaviour routine, "?" for one the table does not hold.
const char* al_routinename(PomiRoutine routine);

// The frame trace's creature field: "pomi=N" and, with a creature, ",TYPE,ROUTINE,MODE,X,Y,Z" of the first.
std::string FormatPomiTraceField();
