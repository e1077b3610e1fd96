// The city's walkers: per area a group of townspeople walking the lanes of a street path ("qm_path_o.bin"
// area 0, "qm_path_c.bin" area 1, "qm_path_s.bin" area 3). A walker keeps to a lane (0 to 4, from edge b
// to edge a), sidesteps the one ahead, turns round at the path ends and when four bunch up ahead, stops
// for player 1 and walks on once the player is clear. The group freezes during cutscenes and starts
// afresh at new places after each one.
//
// Determinism: game thread only; the game's generator for places and lanes.
#pragma once
#include <cstddef>
#include <cstdint>

struct PeopleState;
struct Task;
struct TaskWork;

// One point of a street path: the distance along it and the two street edges there.
struct StreetPoint {
    int32_t distance;
    float xa, za, xb, zb;
};
inline constexpr uint32_t kStreetPointBytes = 20;
// The farthest distance along a path: walkers keep their place along it in 16 bits.
inline constexpr int32_t kStreetPathMaxDistance = 32767;

// Reads the first `count` points of a path file's bytes into `out` (room for count points). False, with
// out left as it was, when the bytes hold fewer points, or a point's distance lies outside
// 0..kStreetPathMaxDistance or an edge coordinate is not a finite number.
bool ParseStreetPath(const uint8_t* bytes, size_t size, int32_t count, StreetPoint* out);
inline constexpr int32_t kWalkerLanes = 5;

struct PeopleVariant;
struct WalkerGroup;
struct WalkerState {
    float tx, tz; // the lane point it heads for
    float s;      // distance along the path
    float speed;  // path distance per unit moved
    float step;   // step factor
    Task* prev;   // neighbours in the group's list (sorted by s)
    Task* next;
    float reaimAt; // path distance of a pending re-aim
    uint32_t reaim;
    int16_t segment;
    int8_t direction; // +1 or -1
    int8_t lane;
    WalkerGroup* group;
};

// How a field's walkers walk: their people, k = kind walk speed x walkFactor, the turn per frame, the
// crowding test (crowdCount or more within crowdGap ahead, for crowdMargin < s < end - crowdMargin),
// whether the path is closed (a walker passing an end goes on from the other end; crowds are counted
// across the wrap) and whether directions alternate by creation order (else +1 on the first half).
struct WalkerStyle {
    const PeopleVariant* people;
    float walkFactor;
    int32_t turnLimit;
    float crowdGap, crowdMargin;
    int32_t crowdCount;
    bool closed;
    bool alternate;
};
const WalkerStyle& CityWalkerStyle();

struct WalkerTable;
struct WalkerGroup {
    const WalkerTable* table;
    const WalkerStyle* style;
    StreetPoint* points;
    Task* first; // the walker list, by s ascending
    Task* last;
    uint32_t count;
    int32_t area;
    int32_t live;
    int32_t toCreate;
};

// The walkers of an area: point count and per walker {model index, message offset}.
struct WalkerRow {
    uint8_t model, zero0, message, zero1;
};
struct WalkerTable {
    const char* file;
    int32_t points;
    int32_t walkers;
    const WalkerRow* rows;
};
// Null for an area without walkers.
const WalkerTable* QMWalkerTable(int32_t area);

// The area's group task (level 3; the group in its fourth work slot), or null without walkers, path
// file or memory. Its destructor frees the walkers and the path.
Task* WalkerGroupLoad(int32_t area);
// The same for any field's table and style (the area is kept for the caller).
Task* WalkerGroupLoadWith(const WalkerTable* table, const WalkerStyle& style, int32_t area);
WalkerGroup* GetWalkerGroup(const Task* task);
void WalkerGroupCreate(Task* manager);
void WalkerGroupRun(Task* task);
void WalkerGroupPaused(Task* task);
// What any field's group execs do: running, the walkers step until a cutscene plays, when the exec becomes
// `paused`; paused, they step during the cutscene only with kStoryFlagPeopleMove, and after it they are
// made anew by `create` and the exec goes back to `run`.
void RunWalkerGroup(Task* task, void (*paused)(Task*));
// A person's stop for player 1 (its distance squared in the work's scale.y): the walk motion `walk` turns
// to `idle(st)` within player 1's radius + 10 and back beyond its radius + 20, blended over 30 frames.
// 1 while the motion stays, else 0.
int32_t StopForPlayer1(TaskWork* w, PeopleState* st, int32_t walk, int32_t (*idle)(const PeopleState*));
void PauseWalkerGroup(Task* task, void (*create)(Task*), void (*run)(Task*));
void WalkerGroupDestructor(Task* task);

// A walker: set-up (0 when it cannot be made; the task is then freed), the pre-step, and the path
// steps the tests drive directly.
int32_t WalkerSetup(Task* task, WalkerGroup* group, int32_t model, int32_t message, int32_t direction,
                    int32_t lane, float s);
int32_t WalkerAvoidPlayer(Task* task);
void WalkerKeepLane(Task* task);
void WalkerRetarget(Task* task, float s);
void WalkerAimAtPoint(Task* task, int32_t point, float s, float k);
int32_t WalkerLocate(Task* task, bool toTarget, int32_t direction, int32_t lane, float s);
void WalkerPlaceAtPoint(Task* task, bool toTarget, int32_t point, int32_t direction, int32_t lane);
void WalkerTurnAndStep(Task* task, float v);
int32_t WalkerCountAhead(Task* task, float gap);
void WalkerInsertSorted(WalkerGroup* group, Task* walker);
void WalkerResort(Task* task);
void WalkerUnlink(Task* task);
int32_t WalkerWalkMotion(Task* task);
void WalkerDestructor(Task* task);
