// Level 10's capsule robots "E GACHA": they wander, chase player 1, the two nearest beep and blow up; one
// run into by a player is struck and explodes, one near a blast starts its own fuse or is thrown. The
// manager (GachaManagerExec, in stages/drummet.h) ranks the registered robots by their distance to player
// 1 each frame and holds them at the robot walls "COLLI GACHA". An explosion leaves a fading blast dome
// that damages what it touches, sparks and three shell pieces. Game thread only; random values come from
// the game's generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The robot's modes.
enum : uint8_t {
    kGachaInit = 0,
    kGachaWander = 1,
    kGachaChase = 2,
    kGachaTumble = 4,
    kGachaFall = 5,
    kGachaRecover = 6,
    kGachaStruck = 7,
    kGachaBeep = 8,
    kGachaFuse = 9,
    kGachaDelete = 11,
};
inline constexpr int32_t kGachaRobotsMax = 100, kGachaWallsMax = 16;
inline constexpr float kGachaFuseReach = 20.0f, kGachaThrowReach = 30.0f;
inline constexpr int32_t kGachaFuseFrames = 15;
inline constexpr float kGachaBounceUp = 1.2f;

// How a dispenser puts a robot out: dropped, or thrown with the velocity.
struct GachaSpawnRecord {
    int32_t type; // 0 drop, 1 throw
    VECTOR position;
    VECTOR velocity;
    int32_t angleY;
    float ground;
};
inline constexpr int32_t kGachaDrop = 0, kGachaThrow = 1;

void GachaRobotExec(Task* task);
void GachaWallExec(Task* task);
// A robot as a child of the parent, falling from the record's place (types 0 and 1; any other type leaves
// it uninitialised); null when no task is free.
Task* SpawnGachaRobot(Task* parent, const GachaSpawnRecord* record);
void GachaRobotExplode(Task* robot);

// A robot's rank (0 the nearest to player 1) and distance as the manager last gave them; -1 and 0 for any
// other task.
struct GachaRank {
    int32_t rank;
    float distance;
};
GachaRank GetGachaRank(const Task* robot);
// The robots and walls registered so far this frame.
int32_t GetGachaRobotCount();
int32_t GetGachaWallCount();
// Sorts the registered robots by distance to player 1 and gives each its rank.
void SortGachaRobots();
// Holds the registered robots at the registered walls.
void ApplyGachaWalls();
