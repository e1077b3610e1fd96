// Level 6's things to swing on and hang from: poles and tanks the player grabs, some of which carry it
// round ("HANGPOLE", "CYL_S", "TANK_H", "TOP_0" and the spinning pole the columns carry), fences that are
// walls while the ship is level and paths when it tips ("FENCE_L", "FENCE_M", "FENCE_S"), the swinging
// rail "HANG_A" with "HANG_C", the rail "UNTEI", the ladder "RADDER", the duct exit "DUCT_0", and the tag
// of the level's fixed path. A path object keeps one block (its path record and points, from the game
// heap) in user1 and hands the record to a catching path-tag child. Game thread only; nothing random.
#pragma once
#include <cstdint>

struct Task;
struct PathRecord;

// The poles' word of the motion work that holds the radius the player's pole action circles at.
inline constexpr int32_t kPoleRadiusWord = 0;

void LoadHangPole(Task* task);
void LoadCylS(Task* task);
void LoadTankH(Task* task);
void LoadTop0(Task* task);
// The spinning pole child of a column (creation flags as given); null when no task is free.
Task* CreatePoleSpinChild(Task* parent, uint16_t flags);
void CylSExec(Task* task);
void TankHExec(Task* task);
void Top0Exec(Task* task);

void LoadFenceL(Task* task);
void LoadFenceM(Task* task);
void LoadFenceS(Task* task);
void LoadHangA(Task* task);
void LoadHangC(Task* task);
void LoadUntei(Task* task);
void LoadRadder(Task* task);
void LoadDuct0(Task* task);
void DeckFenceExec(Task* task);
void HangAExec(Task* task);
void HangCExec(Task* task);
void UnteiExec(Task* task);
void RungExec(Task* task);
void DuctExec(Task* task);
void DrawHangA(Task* task);

// Destructors: the path block freed (and the dynamic land released first).
void FreePathObject(Task* task);
void FreePathObjectLand(Task* task);
// The path record a path object hands to its tag (null for another task or when the heap was full).
const PathRecord* GetPathObjectPath(const Task* task);
// A fence is solid while the tilt Z, read as a signed 16-bit angle, lies strictly inside +-0x3000.
bool IsFenceSolid(int32_t tiltZ);

// "HANG_A": the swing starts at this speed and the points it builds (fewer once the rail lock is set).
inline constexpr float kHangASwingStart = 136.0f;
inline constexpr int32_t kHangAPoints = 49, kHangALockedPoints = 39;

// The fixed path's tag: catches players 1 and 2 inside its box within 10 of a point (not the last),
// each after a 60-frame countdown that restarts when the player leaves the path.
void LevelPathTagExec(Task* task);
inline constexpr int32_t kLevelPathCountdown = 60;
