/*
 * Holds the tables for the courses and the code that sets up a race on them: start and goal
 * points, paths and their finish, racer tasks, the root task of the course's objects, and the
 * record table. al_racepathinit has to come before al_racesetup, which places the finish for the
 * chosen course, spawns the racers and sets the opening phase. During a race
 * al_racefindnearestpath matches positions to paths, and al_raceassignactions hands out routines
 * by each racer's courseStage. Course numbers outside the tables fall back to course 0 or to a
 * neutral result.
 */
#include "garden/racecourse.h"

#include "content/racestadium.h"
#include "gameheap.h"
#include "garden/gardenprompt.h"
#include "garden/racerbehave.h"
#include "garden/racetoys.h"
#include "garden/racework.h"
#include "objects/gameutil.h"
#include "objects/pathsample.h"
#include "orv/AppMain.h"
#include "task.h"

#include <cmath>
#include <cstring>

namespace {

// sideMask has one bit for each side path open on the course: 0x1 opens path 0, 0x2 path 1 and 0x3
// both. The main path needs no bit.
struct CourseRow {
    float length;
    int32_t start; // 0 A, 1 B, 2 C
    uint32_t sideMask;
    int32_t routine; // 0 none, 1 goal, 2 goal without the progress exit
    int32_t lottery;
};

enum : int32_t {
    kCourseRoutineNone = 0,
    kCourseRoutineGoal = 1,
    kCourseRoutineGoalOnly = 2,
};

constexpr CourseRow kCourses[kRaceCourses] = {
    {325.0f, 0, 0x0, kCourseRoutineGoal, 0},      {1390.0f, 0, 0x1, kCourseRoutineGoal, 1},
    {2780.0f, 1, 0x2, kCourseRoutineNone, 0},     {2780.0f, 2, 0x2, kCourseRoutineNone, 0},
    {2780.0f, 0, 0x3, kCourseRoutineGoalOnly, 1},
};

constexpr float kHeadStarts[kRaceCourses] = {0.0f, 670.0f, 2000.0f, 2550.0f, 1300.0f};

constexpr float kStartAZ[8] = {-3.7f, -13.7f, -24.1f, -33.4f, -44.0f, -54.0f, -64.0f, -74.1f};
constexpr float kStartBZ[8] = {124.0f, 128.0f, 132.0f, 136.0f, 140.0f, 144.0f, 148.0f, 152.0f};
constexpr float kStartC[8][2] = {{290.3f, 248.2f}, {289.4f, 243.4f}, {288.5f, 238.6f}, {287.6f, 233.9f},
                                 {286.7f, 229.1f}, {285.9f, 224.3f}, {285.0f, 219.6f}, {284.1f, 214.8f}};

constexpr PomiRaceSection kSections[kRaceSections] = {
    {195.0f, {38.0f, 75.0f, -37.0f}},     {387.0f, {-171.0f, 68.0f, -37.0f}},
    {567.0f, {-284.0f, 100.0f, 8.0f}},    {727.0f, {-431.0f, 83.0f, 48.0f}},
    {848.0f, {-571.0f, 86.0f, 132.0f}},   {952.0f, {-487.0f, 73.0f, 182.0f}},
    {1124.0f, {-355.0f, 48.0f, 181.0f}},  {1241.0f, {-303.0f, 71.0f, 86.0f}},
    {1519.0f, {-312.0f, 128.0f, 175.0f}}, {1750.0f, {-62.0f, 53.0f, 170.5f}},
    {1895.0f, {88.0f, 109.0f, 170.5f}},   {2026.0f, {189.0f, 41.0f, 111.0f}},
    {2217.0f, {311.0f, 90.0f, 219.0f}},   {2384.0f, {246.0f, 99.5f, 386.0f}},
    {2545.0f, {145.5f, 46.0f, 297.5f}},   {2745.0f, {61.0f, 24.5f, 338.0f}},
    {3000.0f, {-54.0f, 33.0f, 388.0f}},
};

constexpr uint8_t kRecordMarker[8] = {0x8C, 0xAD, 0xB9, 0xA3, 0x70, 0xA6, 0x7C, 0x8B};
constexpr int32_t kRecordPlaces = 3;
constexpr int32_t kDefaultMinutes[kRecordPlaces] = {8, 9, 10};
constexpr int32_t kTextJapanese = 0; // the screen settings' language number of the Japanese text

constexpr float kGoalRadius = 10.0f;
constexpr int32_t kGoalLimit = 1800;
constexpr float kGoalProgressExit = 216.0f;
constexpr float kZoneRadius = 1.0f;
constexpr int32_t kZoneLimit = 480;
constexpr float kFinishRadiusSq = 1600.0f;
constexpr float kSidePathEndMargin = 10.0f;
constexpr VECTOR kSunPosition = {8.0f, 633.0f, 638.0f};
constexpr int32_t kObjectsLevel = 3;
constexpr int32_t kRacerLevel = 3;
constexpr int32_t kUvPairs[3] = {72, 58, 46};
constexpr int32_t kUvSteps[3] = {-6, -1, -1};

PomiRaceRecordTable g_records{};
Task* g_objects = nullptr;

int32_t Course() {
    const int32_t c = al_getracecourse();
    return c >= 0 && c < kRaceCourses ? c : 0;
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void ObjectsInit(Task* task, void*);
void ObjectsExec(Task* task);

const TaskInfo kObjectsInfo = {0, kTaskFlagTaskWork, ObjectsInit, ObjectsExec, nullptr, nullptr};

// Clears the pointer just if it still names this task, so the end of an old root cannot drop a
// newer one.
void ObjectsDestroy(Task* task) {
    if (g_objects == task) g_objects = nullptr;
}

void ObjectsInit(Task* task, void*) {
    // Set before the course setup below, because al_racecreateobject returns null while this is
    // null and anything made through it would be missing.
    g_objects = task;
    KeepTaskPointer(&g_objects);
    task->destructor = ObjectsDestroy;
    al_racecoursesetup();
    al_racecreatelensflare(&kSunPosition);
    switch (Course()) {
    case 0:
        al_racecourse0setup();
        al_createtoylottery(0);
        break;
    case 4:
        al_racecourse4setup();
        al_createtoylottery(1);
        break;
    case 1:
        al_createtoylottery(1);
        break;
    default:
        al_createtoylottery(0);
        break;
    }
}

void ObjectsExec(Task* task) {
    RunChildTasks(task);
    for (int32_t i = 0; i < 3; ++i) {
        MESHSET_UV* pairs = RaceScrollUVs(i);
        if (pairs != nullptr) al_racescrolluv(pairs, 0, kUvSteps[i], kUvPairs[i]);
    }
}

// The goal routine and its variant without the progress exit.
void GoalRoutine(PomiRacer* racer, bool progressExit) {
    if (racer->action.step != 0) return;
    const VECTOR goal = al_racegoalpoint(racer->lane);
    const int32_t r = al_racergoto(racer, &goal, kGoalRadius, kGoalLimit);
    // Any non-zero result of al_racergoto ends the run; with progressExit, so does progress past
    // 216, even short of the goal. Step 1 then stops the steering for good.
    if (r != 0 || (progressExit && racer->progress > kGoalProgressExit)) {
        racer->action.step = 1;
        racer->action.frames = 0;
    }
}
void al_racegoalroutine(PomiRacer* racer) {
    GoalRoutine(racer, true);
}
void al_racegoalonlyroutine(PomiRacer* racer) {
    GoalRoutine(racer, false);
}

// Step 0 steers to the toy of the racer's lane, and step 1 cleans up on the following call. A lane
// without a toy position goes straight to step 1.
void al_racezoneroutine(PomiRacer* racer) {
    if (racer->action.step == 0) {
        VECTOR point{};
        if (al_gettoyposition(&point, racer->lane) == 0) {
            racer->action.step = 1;
        } else if (al_racergoto(racer, &point, kZoneRadius, kZoneLimit) != 0) {
            racer->action.step = 1;
            racer->action.frames = 0;
        }
        return;
    }
    // Both changes matter for a later visit: stage 1 lets al_raceassignactions look again, and the
    // cleared flag keeps it from starting this routine at once.
    racer->flags &= static_cast<uint16_t>(~kRacerZoneAct);
    racer->courseStage = 1;
    al_racerclearaction(&racer->action);
}

} // namespace

float al_racecourselength(int32_t course) {
    return course >= 0 && course < kRaceCourses ? kCourses[course].length : kCourses[0].length;
}

VECTOR al_racestartpoint(int32_t course, int32_t lane) {
    lane &= 7;
    const int32_t start = course >= 0 && course < kRaceCourses ? kCourses[course].start : 0;
    switch (start) {
    case 1:
        return VECTOR{-343.0f, 87.7f, kStartBZ[lane]};
    case 2:
        return VECTOR{kStartC[lane][0], 10.7f, kStartC[lane][1]};
    default:
        return VECTOR{160.0f, 60.5f, kStartAZ[lane]};
    }
}

// Takes its z from start A, so a racer from there runs straight: lane 0 goes from x 160 to x
// -131.5 at z -3.7.
VECTOR al_racegoalpoint(int32_t lane) {
    return VECTOR{-131.5f, 63.0f, kStartAZ[lane & 7]};
}

uint32_t al_racesidepathmask(int32_t course) {
    return course >= 0 && course < kRaceCourses ? kCourses[course].sideMask : 0;
}

const PomiRaceSection* al_racesection(int32_t n) {
    return n >= 0 && n < kRaceSections ? &kSections[n] : nullptr;
}

float al_raceheadstart(int32_t course) {
    return course >= 0 && course < kRaceCourses ? kHeadStarts[course] : 0.0f;
}

// The path must already have its ranges, or al_racepathsetfinish leaves the race without a finish
// point. The racers take their start from the same course number as the finish.
void al_racesetup(PomiRaceWork* work) {
    const int32_t course = Course();
    work->phaseFrames = 0;
    al_raceboardinit(&work->board);
    al_raceclockclear(&work->clock);
    al_raceclocksetrecord(&work->clock, work->records, course);
    al_racesetcameramode(work, kRaceCameraSetUp);
    al_racepathsetfinish(&work->path, al_racecourselength(course));
    al_racecheerinit(&work->cheer);
    al_racespawnracers(work);
    al_racedestroyobjects();
    work->phase = kRacePhaseOpening;
    work->phaseFrames = 0;
}

// Stops at the first task that cannot be made and returns 0, leaving the lanes before it spawned.
int32_t al_racespawnracers(PomiRaceWork* work) {
    const int32_t course = Course();
    for (int32_t lane = 0; lane < kRaceLanes; ++lane) {
        PomiRaceEntry* entry = &work->entries[lane];
        Task* task = al_racecreateracertask(al_racerloader, entry);
        if (task == nullptr) return 0;
        work->lanes[lane].kind = entry->generated != 0 ? 4 : 0;
        work->lanes[lane].number = static_cast<uint8_t>(lane);
        task->work->position = al_racestartpoint(course, lane);
        PomiRacer* racer = &work->racers[lane];
        al_racerattach(racer, lane);
        task->work->user0.p = racer;
        if ((entry->flags & kRaceEntrySpecial) != 0) racer->flags |= kRacerMarked;
    }
    return 1;
}

Task* al_racecreateracertask(void (*loader)(Task*), PomiRaceEntry* entry) {
    Task* task = CreateTask(kTaskFlagTaskWork, kRacerLevel, loader);
    if (task == nullptr) return nullptr;
    if (al_racerallocbody(task, entry) == 0) return nullptr;
    return task;
}

void al_racerloader(Task* task) {
    al_racerinit(task);
    task->exec = al_racerexec;
    task->destructor = al_racerdestroy;
}

// paths holds count side paths followed by the main path, so count + 1 entries. The array is kept
// by pointer and must outlive the path. Ranges from an earlier call are not freed here, so
// al_racepathfree comes first on reuse.
void al_racepathinit(PomiRacePath* path, const PathRecord* const* paths, int32_t count, float length) {
    path->paths = paths;
    path->sidePathCount = count;
    path->ranges =
        paths != nullptr && count > 0
            ? static_cast<PomiRaceRange*>(GameCalloc(static_cast<std::size_t>(count), sizeof(PomiRaceRange)))
            : nullptr;
    if (path->ranges == nullptr) {
        path->finish = VECTOR{kNoFinishX, 0.0f, 0.0f};
        return;
    }
    const PathRecord* main = paths[count];
    for (int32_t i = 0; i < count; ++i) {
        const PathRecord* side = paths[i];
        if (side == nullptr || side->count == 0 || main == nullptr) continue;
        float d = 0.0f;
        // Both ends of the side path are projected on the main path, so a range is in distances
        // along the main path, not the side path.
        FindNearestPathPoint(main, &side->points[0].position, nullptr, &d);
        path->ranges[i].start = d;
        FindNearestPathPoint(main, &side->points[side->count - 1].position, nullptr, &d);
        path->ranges[i].end = d;
    }
    al_racepathsetfinish(path, length);
}

int32_t al_racepathpoint(const PomiRacePath* path, float distance, VECTOR* out) {
    if (path == nullptr || path->paths == nullptr) return 0;
    const PathRecord* main = path->paths[path->sidePathCount];
    if (main == nullptr) return 0;
    PathSample s{};
    s.distance = distance;
    if (GetPathPointAtDistance(main, &s) == 0) return 0;
    *out = s.position;
    return 1;
}

int32_t al_racepathsetfinish(PomiRacePath* path, float length) {
    VECTOR p{};
    if (path->ranges != nullptr && al_racepathpoint(path, length, &p) != 0) {
        path->finish = p;
        return 1;
    }
    // kNoFinishX marks a path without a finish, and al_raceatfinish then returns 1 everywhere.
    path->finish = VECTOR{kNoFinishX, 0.0f, 0.0f};
    return 0;
}

void al_racepathfree(PomiRacePath* path) {
    if (path->ranges != nullptr) GameFree(path->ranges);
    path->ranges = nullptr;
}

// Height is ignored and the radius is 40. Offsets of 24 and 31 give 1537 and count as there; 24
// and 32 give 1600 and do not, since the test is strict.
int32_t al_raceatfinish(const PomiRacePath* path, const VECTOR* position) {
    if (path->finish.x == kNoFinishX) return 1;
    const float dx = position->x - path->finish.x, dz = position->z - path->finish.z;
    return dx * dx + dz * dz < kFinishRadiusSq ? 1 : 0;
}

// Starts from the main path and lets a side path take over where it is no farther away. Without
// paths the answer is kRaceMainPath at distance 0; otherwise the main path is reported as
// sidePathCount, its index in paths. mainDistance stays the main path's value whichever path is
// chosen.
void al_racefindnearestpath(const PomiRacePath* path, const VECTOR* position, PomiRacePathHit* out,
                            int32_t mode, int32_t course) {
    out->path = kRaceMainPath;
    out->distance = 0.0f;
    out->mainDistance = 0.0f;
    if (path->paths == nullptr) return;
    const PathRecord* main = path->paths[path->sidePathCount];
    if (main == nullptr) return;
    VECTOR foot{};
    float dMain = 0.0f;
    FindNearestPathPoint(main, position, &foot, &dMain);
    float best = Distance(*position, foot);
    out->distance = dMain;
    out->mainDistance = dMain;
    out->path = path->sidePathCount;
    if (path->ranges == nullptr) return;
    uint32_t mask = al_racesidepathmask(course);
    if (mode == 0) mask &= ~1u;
    for (int32_t i = 0; i < path->sidePathCount; ++i) {
        if ((mask & (1u << i)) == 0) continue;
        const PathRecord* side = path->paths[i];
        if (side == nullptr || side->count == 0) continue;
        float f = 0.0f, e = 0.0f;
        // Up to the fork a side path is measured by its first point alone, so no later stretch of
        // it can draw a racer off early.
        if (dMain > path->ranges[i].start) {
            VECTOR sideFoot{};
            FindNearestPathPoint(side, position, &sideFoot, &f);
            e = Distance(*position, sideFoot);
        } else {
            e = Distance(*position, side->points[0].position);
            f = 0.0f;
        }
        // Near a side path's end the search stops with what it has: on a path 300 long, 295 is
        // past 290, so this path is not taken and later ones are not tried.
        if (f > side->total - kSidePathEndMargin) break;
        // A tie goes to the side path, which matters at a fork where the two share a point.
        if (!(e > best)) {
            out->path = i;
            out->distance = f;
            best = e;
        }
    }
}

// courseStage goes from 0 to 1 after the single offer of the goal routine, from 1 to 2 when a zone
// run is forced, and back to 1 when al_racezoneroutine ends. A course without a goal routine still
// passes to 1.
void al_raceassignactions(PomiRaceWork* work) {
    const int32_t course = Course();
    for (PomiRacer& r : work->racers) {
        if (r.courseStage == 0) {
            if (kCourses[course].routine == kCourseRoutineGoal)
                al_racerofferaction(&r.action, al_racegoalroutine, 1);
            else if (kCourses[course].routine == kCourseRoutineGoalOnly)
                al_racerofferaction(&r.action, al_racegoalonlyroutine, 1);
            r.courseStage = 1;
        } else if (r.courseStage == 1) {
            if (r.onZone == 1 && (r.flags & kRacerZoneAct) != 0) {
                al_racerforceaction(&r.action, al_racezoneroutine);
                r.courseStage = 2;
            }
        }
    }
}

void al_racecreateobjects() {
    CreateTaskFromInfo(kObjectsLevel, &kObjectsInfo, nullptr);
}

void al_racedestroyobjects() {
    if (g_objects == nullptr) return;
    DestroyTask(g_objects);
    g_objects = nullptr;
}

// The new task is a child of the root, so ObjectsExec runs it; without a root nothing is made and
// the caller gets null.
Task* al_racecreateobject(const TaskInfo* info, void* arg) {
    if (g_objects == nullptr) return nullptr;
    return CreateChildTaskFromInfo(g_objects, info, arg);
}

Task* al_racegetobjects() {
    return g_objects;
}

void al_raceinitobjectwork(TaskWork* work, const VECTOR* position) {
    work->position = *position;
    work->angle = ANGLE3{0, 0, 0};
    work->scale = VECTOR{1.0f, 1.0f, 1.0f};
}

const char* al_racedefaultname(int32_t place) {
    return RaceDefaultHolderName(place, GetScreenSettings().language == kTextJapanese);
}

// Rows go by course * 3 + place, so the last place of course 4 is row 14. Each name is zeroed and
// copied one byte short, so it stays terminated even when cut. The last byte of a time holds the
// minutes.
void al_racerecordsinit(PomiRaceRecordTable* table) {
    std::memcpy(table->marker, kRecordMarker, sizeof kRecordMarker);
    table->word = 0;
    for (int32_t c = 0; c < kRaceCourses; ++c)
        for (int32_t p = 0; p < kRecordPlaces; ++p) {
            const int32_t i = c * kRecordPlaces + p;
            std::memset(table->names[i], 0, sizeof table->names[i]);
            std::strncpy(table->names[i], al_racedefaultname(p), sizeof table->names[i] - 1);
            table->times[i][0] = 0;
            table->times[i][1] = 0;
            table->times[i][2] = static_cast<uint8_t>(kDefaultMinutes[p]);
        }
}

void al_racerecordscheck(PomiRaceRecordTable* table) {
    if (table == nullptr) return;
    if (std::memcmp(table->marker, kRecordMarker, sizeof kRecordMarker) != 0) al_racerecordsinit(table);
}

PomiRaceRecordTable* al_racerecordtable() {
    return &g_records;
}

// Refreshes the course's first time from the stored record, whose bytes run the other way round,
// and points the clock into the table. The table must therefore outlive the clock's use of it.
void al_raceclocksetrecord(PomiRaceClock* clock, PomiRaceRecordTable* table, int32_t course) {
    if (table == nullptr || course < 0 || course >= kRaceCourses) {
        clock->record = nullptr;
        return;
    }
    uint8_t record[56] = {};
    al_getcourserecord(course, record);
    uint8_t* time = table->times[course * kRecordPlaces];
    time[0] = record[3];
    time[1] = record[2];
    time[2] = record[1];
    clock->record = time;
}

// Wraps by the first pair alone and shifts all pairs alike, so their spacing holds. With a first v
// of 3 and dv -6 the sum is below 0, so dv becomes 250 and v 253, while a pair at 10 goes to 260.
// There is just one correction by 256, so steps must stay smaller than that.
void al_racescrolluv(MESHSET_UV* pairs, int32_t du, int32_t dv, int32_t count) {
    if (pairs == nullptr || count <= 0) return;
    if (pairs[0].u + du < 0)
        du += 256;
    else if (pairs[0].u + du >= 256)
        du -= 256;
    if (pairs[0].v + dv < 0)
        dv += 256;
    else if (pairs[0].v + dv >= 256)
        dv -= 256;
    for (int32_t i = 0; i < count; ++i) {
        pairs[i].u = static_cast<int16_t>(pairs[i].u + du);
        pairs[i].v = static_cast<int16_t>(pairs[i].v + dv);
    }
}
