// The racer record of one race lane: its link to the lane's racer task, its race state and the one-shot
// command it posts to the racer behaviour, its progress along the course, its place, and the routines
// with which the race steers the creature (the path guide, go-to, approach, hold, the toy acts and the
// moods), with the services the racer task's exec calls (gain, movement, tilt, zone, shadow). Random
// draws are the game generator's (host::rand); game thread only.
#pragma once
#include "garden/raceeffects.h"
#include "lib3d/types.h"

#include <cstdint>

struct PomiRacer;
struct PomiRacerBody;
struct PomiRacePath;
struct Task;
struct TaskWork;

using PomiRacerRoutine = void (*)(PomiRacer* racer);

struct PomiRacerAction {
    uint8_t priority; // 0 empty
    uint8_t step;
    uint16_t frames;
    PomiRacerRoutine routine;
};

// Toy link: act state 0 idle, 1 act running, 2 act finished.
struct PomiRacerToy {
    Task* toy;
    uint8_t kind;       // 255 none
    uint8_t pendingAct; // 255 none, 1-5 an act
    uint8_t actState;
};

inline constexpr uint8_t kNoToy = 255;

struct PomiRacer {
    PomiEmitter emitter;
    PomiRacerAction action;
    PomiRacerToy toy;
    uint8_t lane;
    uint8_t section;
    uint16_t flags;
    uint8_t place;
    uint8_t state;
    uint8_t command;
    uint8_t courseStage;
    float rise;
    float progress;
    uint8_t pathIndex;
    uint8_t mood;
    uint16_t moodFrames;
    int32_t headingOffset;
    uint8_t modeClass;
    uint8_t motionCode;
    uint8_t contactBits; // bit 0: the wall touched leans out (overhang)
    uint8_t voiceRequest;
    uint8_t onZone;
    uint16_t gainClock;
    float footstep;
    int8_t gains[3]; // sleepiness, tiredness, spare value
    PomiRacerBody* body;
    TaskWork* work;
};

// Racer flags.
enum : uint16_t {
    kRacerInUse = 0x1,
    kRacerLinkedEarly = 0x2,
    kRacerLinked = 0x4,
    kRacerAimSet = 0x8,
    kRacerHoldAim = 0x10,
    kRacerEmitted = 0x20,
    kRacerClimbing = 0x40,
    kRacerMarked = 0x100,
    kRacerStopped = 0x200,
    kRacerZoneAct = 0x400,
    kRacerApproaching = 0x800,
    kRacerShadow = 0x1000,
    kRacerDashing = 0x4000,
    kRacerNoSidePath0 = 0x8000,
};

// Race states.
enum : uint8_t {
    kRacerLineUp = 2,
    kRacerInLine = 3,
    kRacerTooFar = 6,
    kRacerHeld = 7,
    kRacerGo = 8,
    kRacerRunning = 9,
    kRacerFinish = 10,
    kRacerCelebrating = 11,
    kRacerResults = 12,
    kRacerOnPodium = 13,
    kRacerToFinishPoint = 16,
};

// Commands to the behaviour.
enum : uint8_t {
    kRacerCmdNone = 0,
    kRacerCmdLineUp = 3,
    kRacerCmdRun = 4,
    kRacerCmdJog = 5,
    kRacerCmdFinish = 7,
    kRacerCmdOpenBox = 8,
    kRacerCmdPush = 9,
    kRacerCmdCatch = 10,
    kRacerCmdBugle = 11,
    kRacerCmdCan = 12,
    kRacerCmdScoop = 13,
    kRacerCmdStand = 14,
    kRacerCmdMood = 15,
    kRacerCmdPodium = 16,
};

// Lane and creature link.
void al_racerattach(PomiRacer* racer, int32_t lane);
void al_racerlink(PomiRacer* racer, TaskWork* work, PomiRacerBody* body);
void al_racerunlink(PomiRacer* racer);
void al_racerfreepomi(PomiRacer* racer);
int32_t al_racerhaspomi(const PomiRacer* racer);
PomiRacerBody* al_racergetbody(const PomiRacer* racer);
TaskWork* al_racergetwork(const PomiRacer* racer);
void al_racerreset(PomiRacer* racer, int32_t lane);

// Queries.
int32_t al_racerisrunning(const PomiRacer* racer);
int32_t al_racerhasfinished(const PomiRacer* racer);
int32_t al_racerisonpodium(const PomiRacer* racer);
int32_t al_racergetplace(const PomiRacer* racer);
int32_t al_racergetpath(const PomiRacer* racer);
int32_t al_racerisfocused(const PomiRacer* racer);

// Commands and aims.
int32_t al_racertakecommand(PomiRacer* racer, int32_t code);
void al_racersetaim(PomiRacer* racer, const VECTOR* point);
void al_racersetaimnow(PomiRacer* racer, const VECTOR* point);
void al_racerholdaim(PomiRacer* racer);
void al_raceremitnow(PomiRacer* racer, const VECTOR* a, const VECTOR* b);
void al_racefaceaim(TaskWork* work, PomiRacerBody* body);
int32_t al_raceangletoaim(const Task* task, int32_t* out);
// A landed cheer: ends any mood with command 4.
void al_racercalm(PomiRacer* racer);

// Toy link.
int32_t al_racersettoy(PomiRacer* racer, int32_t act, Task* toy, int32_t kind);
void al_racerdroptoy(PomiRacer* racer);

// Action slot.
int32_t al_racerofferaction(PomiRacerAction* slot, PomiRacerRoutine routine, int32_t priority);
void al_racerforceaction(PomiRacerAction* slot, PomiRacerRoutine routine);
void al_racerclearaction(PomiRacerAction* slot);
int32_t al_racergetactionkind(const PomiRacer* racer);

// Per-frame services of the race.
void al_racerstep(PomiRacer* racer, PomiRacePath* path, int32_t course);
int32_t al_racergoto(PomiRacer* racer, const VECTOR* point, float radius, int32_t limit);
int32_t al_racerapproach(PomiRacer* racer, const VECTOR* point, int32_t limit);
int32_t al_racerhold(PomiRacer* racer, int32_t limit, int32_t command);

// Racer task services (the racer task's exec).
void al_racergainstep(TaskWork* work, PomiRacerBody* body);
void al_racermove(PomiRacerBody* body, TaskWork* work);
void al_racertilt(TaskWork* work, PomiRacerBody* body);
void al_racercheckzone(TaskWork* work);
void al_racerdrawextras(PomiRacerBody* body, TaskWork* work);
void al_racerclearvoice(TaskWork* work);

// The racer record a racer task's work points back to (null for none).
PomiRacer* al_racerofwork(const TaskWork* work);

// The podium point of a place (0-7).
VECTOR al_racepodiumpoint(int32_t place);
