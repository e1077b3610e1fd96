// Character 2's races: the race state shared by the rival race (Torvo as player 1, steered through pad 1
// like a person would) and the hover-vehicle race (hovrikrace.h), the waypoint lists, the standings and the
// result the stage end reads (RaceGetResult and GetRaceState are in player.h).
//
// The rival race writes player 1's pad record and published stick every frame from the race task (level 0),
// which runs after the pad update cleared them (player 1's control is off for the whole race) and before
// player 1's own task (level 1) reads them. Determinism: no clock, no random numbers; the lists are content.
#pragma once
#include "lib3d/types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct Task;

// One waypoint: the kind word (low byte the kind 0-19 of the segment that ends here, flag bits above)
// and its position.
struct RaceWaypoint {
    uint32_t kind = 0;
    VECTOR pos = {};
};
inline constexpr size_t kRaceWaypointBytes = 16;

// Parses a list image (16-byte little-endian records); false, with `out` emptied, when the size is not a
// whole number of records or the list has fewer than 2 records.
bool ParseRaceWaypoints(const uint8_t* data, size_t size, std::vector<RaceWaypoint>* out);

// The standings and step state of the running race (the race work): cleared when a race task is created.
struct RaceWork {
    uint8_t state = 0;    // 0 start pending, 1 racing (the hover race: 2 finished)
    uint8_t subState = 0; // step within kinds 16 and 18
    uint16_t kindCounter = 0;
    int16_t playerLast = 0; // record count of the player-side list minus 1
    int16_t rivalLast = 0;
    int16_t playerIndex = 0; // waypoint nearest to player 0
    int16_t rivalIndex = 0;  // first waypoint of the rival's segment
    int16_t stallFrames = 0;
    int16_t holdFrames = 0;
};
RaceWork* GetRaceWork();

// Results (RaceState's result word).
enum : int32_t {
    RaceUndecided = 0,
    RaceWon = 1,
    RaceLost = 2,
};

// Called by the player creation for slot 1 with the current character and level: for character 2 creates
// the race of the level and act (the rival race in level 2 act 2, 6 act 0, 8 act 2 outside the mini-game
// mode and 9 act 1; the hover race in level 4 act 0), else nothing.
void SetupKipoRace(int32_t character, int32_t slot, int32_t level);

// Plain accessors of the race state.
void SetRaceIndex(int32_t index);
int32_t GetRaceIndex();
void RaceSetWon();
void RaceSetLost();
// 1 in the hard race (set by SetupKipoRace from IsHardRace).
int32_t IsRaceHard();
// 1 when character 2's emblems 2 and 1 of the current level are both won.
int32_t IsHardRace();

// Loads the player-side and rival-side lists of the race index; 0 (with a log line) when a list is
// refused, and the race must not run. RaceInitWork then sets playerLast and rivalLast.
int32_t RaceLoadPaths();
void RaceInitWork();
// The loaded lists (null before RaceLoadPaths succeeds).
const RaceWaypoint* RacePlayerPath();
const RaceWaypoint* RaceRivalPath();

// The index among 0 to n - 2 (the last record is never chosen) nearest to the point; the first of equal
// ones wins; 0 when none lies within 10000.
int32_t FindNearestWaypoint(const VECTOR* point, const RaceWaypoint* list, int32_t n);

// The race's texture list (the bar, the markers and the banner words; 12 textures), loaded by the race
// task's start (LoadRaceTextures) and released by its destructor.
TEXLIST* GetRaceTexList();
void LoadRaceTextures();

// The race task's routines: the first exec, the step, and the destructor (releases the texture list).
void RaceTaskInit(Task* task);
void RaceTaskExec(Task* task);
void RaceTaskDestroy(Task* task);
