// Level 6's wind streaks: 32 white streaks of five points that "TRAIL" emitters start, which speed up
// along +x and bend round the obstacles ("T_COLLI" objects and player 0, whom the background task enters
// each frame). The background task steps and draws them three times a frame. Game thread only; the
// emitters' timers draw on the game's generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kWindStreaks = 32, kStreakPoints = 5, kStreakObstacles = 20;
inline constexpr int32_t kStreakLife = 240;
inline constexpr float kPlayerStreakRadius = 15.0f;

// Obstacle kinds: a cylinder along y, one along z, a sphere; -1 a free slot.
enum : int32_t { StreakFree = -1, StreakCylinderY = 0, StreakCylinderZ = 1, StreakSphere = 2 };

struct StreakPoint {
    int32_t delay;
    VECTOR position, velocity;
};
struct WindStreak {
    int32_t life; // negative: free
    StreakPoint points[kStreakPoints];
};
struct StreakObstacle {
    Task* owner;
    int32_t kind;
    VECTOR position;
    float boundSq, radius, halfLength;
};

// The tables, for the level's objects and tests.
WindStreak* GetWindStreaks();
StreakObstacle* GetStreakObstacles();

// Every streak and obstacle slot free (each act set-up).
void ResetWindStreaks();
// One step / one draw (nothing while further logic steps are due) of every live streak.
void UpdateWindStreaks();
void DrawWindStreaks();
// Enters the obstacle of the task (its slot, else the first free one; nothing when all 20 are taken) as a
// sphere or cylinder of the radius (half length 0), every call: the background task's entry of player 0.
void SetStreakObstacle(Task* owner, int32_t kind, const VECTOR& position, float radius);

// "TRAIL": the loader draws the first timer (30 r) and stays the exec; every 240 + 30 r frames it starts
// the first free streak at its place.
void TrailExec(Task* task);
// "T_COLLI": parameter 1 the kind, parameter 2 + 10 the radius, parameter 3 the half length; invisible.
// Its destructor frees its slots.
void TColliExec(Task* task);
void FreeTaskObstacles(Task* task);
