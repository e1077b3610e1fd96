// Garden stage 1, the creature race: the stage's prolog, epilog and task, the race work that every race
// module shares (reached through one process-wide pointer, null while no race runs), the per-frame order
// of the race and its phases 0, 2, 3, 4, 5, 6, 8, 9 and 10. Game thread only; no clock.
#pragma once
#include "garden/racecamera.h"
#include "garden/racecourse.h"
#include "garden/raceentrytable.h"
#include "garden/racer.h"
#include "garden/racerank.h"

#include <cstdint>
#include <string>

struct Task;
struct PomiRaceWork;
struct TEXLIST;

using PomiRaceHook = void (*)(PomiRaceWork* work);

struct PomiRaceLane {
    uint8_t kind; // 0 the player's creature, 4 a generated opponent
    uint8_t number;
};

struct PomiRaceWork {
    PomiRaceEntry entries[kRaceLanes];
    PomiRacer racers[kRaceLanes];
    PomiRaceCamera camera;
    PomiRaceRecordTable* records;
    PomiRaceLane lanes[kRaceLanes];
    PomiRaceBoard board;
    PomiRacePath path;
    PomiRaceClock clock;
    PomiRaceCheer cheer;
    int8_t focusedLane;
    int8_t previousFocusedLane;
    uint8_t phase;
    int8_t phase6Lane;
    float averageProgress;
    PomiRaceHook courseHook;
    uint16_t flags;
    uint16_t phaseFrames;
    int8_t entrantCount;
    uint16_t cameraModeFrames;
};

// Race phases.
enum : uint8_t {
    kRacePhaseOpening = 0,
    kRacePhaseLineUp = 2,
    kRacePhaseRace = 3,
    kRacePhaseFinish = 4,
    kRacePhaseResultsStart = 5,
    kRacePhaseSix = 6,
    kRacePhaseResults = 8,
    kRacePhaseNotices = 9,
    kRacePhaseOver = 10,
};

// Race flags.
enum : uint16_t {
    kRaceEndRequested = 0x1,
    kRacePlayerFrozen = 0x2,
    kRaceLeaveNow = 0x4,
    kRaceCheerBurst = 0x10,
    kRaceJewelWon = 0x20,
};

inline constexpr int32_t kLineUpFrames = 48;
inline constexpr int32_t kRaceFramesMax = 36000;
inline constexpr int32_t kFinishPhaseFrames = 168;
inline constexpr int32_t kResultsFrames = 540;
inline constexpr int32_t kNoticeFrames = 300;

void PomiStgRaceProlog();
void PomiStgRaceEpilog();
void al_racestageinit(Task* task);
void al_racestageexec(Task* task);
void al_racestagedestroy(Task* task);

// The current race work, or null.
PomiRaceWork* al_getracework();
// The stadium's texture list ("OBJ_AL_RACE") and the toys' ("AL_TOY"), loaded while the race stage runs.
TEXLIST* al_racetexlist();
TEXLIST* al_racetoytexlist();
PomiRaceWork* al_racecreate();
void al_raceinitwork(PomiRaceWork* work);
void al_racefree(PomiRaceWork* work);
int32_t al_raceframe(PomiRaceWork* work);
void al_racestep(PomiRaceWork* work);
void al_racephasestep(PomiRaceWork* work);
void al_raceend(PomiRaceWork* work);
int32_t al_racefreezeplayer(PomiRaceWork* work);
int32_t al_raceunfreezeplayer(PomiRaceWork* work);
int32_t al_raceisresults(const PomiRaceWork* work);
int32_t al_racefindlane(const Task* task);

// The frame trace's race field: "race=PHASE,PHASEFRAMES,FOCUSED,M0.M1...M7,ORDER,CAMMODE" ('-' for a lane
// without a racer task; ORDER the board's eight lanes as digits, place 0 first; CAMMODE the race camera's
// mode), "race=-" without a race work.
std::string FormatRaceTraceField();
