// The lower area's updraft fan ("O FANFAN"): it speeds up while a player stands in its column, lifts the
// players there on every other frame, and whirls a shared buffer of 650 small pieces while the camera is
// near. Work: mode = state, userWord = frames left in the state, user0.f = blade speed (degrees a
// frame), user1.p = the pieces it uses (or null), angle.z = blade angle; SET parameters 1 and 2 = column
// radius - 10 and column height - 10. Random draws on the game's generator; game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

enum : uint8_t { kFanIdle = 0, kFanRunning = 1, kFanResting = 2 };

inline constexpr int32_t kFanPieces = 650;
inline constexpr float kFanTopSpeed = 9.0f;
inline constexpr float kFanLift = 0.097f;

struct FanPiece {
    VECTOR position; // in the fan's frame, height 0 at its base
    VECTOR velocity;
    int32_t angle[3];
    float spin[3];
    float keep;
    float size;
};

extern FanPiece* LumbrioFanParticles;
extern int32_t LumbrioFanUsers;

// Whether the point lies in the fan's column scaled by k.
bool InFanColumn(const TaskWork* fan, const VECTOR& point, float k);
// One move of every piece with the given wind.
void MoveFanPieces(const TaskWork* fan, FanPiece* pieces, float wind);

void LoadLumbrioFan(Task* task);
void LumbrioFanExec(Task* task);
void LumbrioFanDisplay(Task* task);
void LumbrioFanDestroy(Task* task);
