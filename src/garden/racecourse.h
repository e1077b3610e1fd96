// The race's set-up and its course data: the five courses (length, start points, side paths, course
// routine), the lane goal points, the section table, the course paths with the nearest-path search, the
// course hook that gives each racer its course routine, the record table and the course-object task.
// Game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct PathRecord;
struct PomiRacer;
struct PomiRaceEntry;
struct TaskWork;
struct PomiRaceClock;
struct PomiRaceWork;
struct Task;
struct TaskInfo;

inline constexpr int32_t kRaceCourses = 5;
inline constexpr int32_t kRaceSections = 17;
inline constexpr int32_t kRaceSidePaths = 2;
inline constexpr int32_t kRaceMainPath = 2;
inline constexpr float kNoFinishX = -10000.0f;

struct PomiRaceSection {
    float threshold;
    VECTOR point;
};

struct PomiRaceRange {
    float start;
    float end;
};

struct PomiRacePath {
    VECTOR finish;
    PomiRaceRange* ranges;
    const PathRecord* const* paths;
    int32_t sidePathCount;
};

// What the nearest-path search gives.
struct PomiRacePathHit {
    int32_t path;   // index among the three course paths
    float distance; // along that path
    float mainDistance;
};

struct PomiRaceRecordTable {
    uint8_t marker[8];
    uint32_t word;
    char names[15][8];
    uint8_t times[15][3]; // {frames, seconds, minutes}
};

// Course data.
float al_racecourselength(int32_t course);
VECTOR al_racestartpoint(int32_t course, int32_t lane);
VECTOR al_racegoalpoint(int32_t lane);
uint32_t al_racesidepathmask(int32_t course);
const PomiRaceSection* al_racesection(int32_t n);
// The head start the marked racer leaves the leader on a course (0 for course 0).
float al_raceheadstart(int32_t course);

void al_racesetup(PomiRaceWork* work);
int32_t al_racespawnracers(PomiRaceWork* work);
Task* al_racecreateracertask(void (*loader)(Task*), PomiRaceEntry* entry);
void al_racerloader(Task* task);
void al_racepathinit(PomiRacePath* path, const PathRecord* const* paths, int32_t count, float length);
int32_t al_racepathpoint(const PomiRacePath* path, float distance, VECTOR* out);
int32_t al_racepathsetfinish(PomiRacePath* path, float length);
void al_racepathfree(PomiRacePath* path);
int32_t al_raceatfinish(const PomiRacePath* path, const VECTOR* position);
void al_racefindnearestpath(const PomiRacePath* path, const VECTOR* position, PomiRacePathHit* out,
                            int32_t mode, int32_t course);
void al_raceassignactions(PomiRaceWork* work);
void al_racecreateobjects();
void al_racedestroyobjects();
Task* al_racecreateobject(const TaskInfo* info, void* arg);
Task* al_racegetobjects();
void al_raceinitobjectwork(TaskWork* work, const VECTOR* position);
void al_racerecordsinit(PomiRaceRecordTable* table);
void al_racerecordscheck(PomiRaceRecordTable* table);
PomiRaceRecordTable* al_racerecordtable();
void al_raceclocksetrecord(PomiRaceClock* clock, PomiRaceRecordTable* table, int32_t course);
// The default record holder of place 0-2 in the current text language.
const char* al_racedefaultname(int32_t place);
void al_racescrolluv(MESHSET_UV* pairs, int32_t du, int32_t dv, int32_t count);
