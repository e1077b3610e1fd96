// The gaming hall's scenery rows and mechanisms. The 37 scenery rows each call one kit family with the
// row's own model, shapes and animation table (the list row's value is the row index, LumbrioHallRow).
// The mechanisms: waypoint chains that walk player 0 from one to the next ("O LETSGO"), the lower area's
// ladder whose top asks for the warp back to the hall ("O HASGO"), the launcher that dashes a player away
// ("O HOSIN"), the hook that pushes players ("O FOOK"), two rimmed platforms ("O KDANL", "O KDANM") and
// three invisible collision volumes. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// The scenery rows, in the order of the art's row table.
enum LumbrioHallRow : int32_t {
    HallLightA,
    HallLightB,
    HallFkA,
    HallFkB,
    HallSlotChair,
    HallDento,
    HallFlowerA,
    HallFlowerB,
    HallFlowerAL,
    HallFlowerBL,
    HallSaku,
    HallTaru,
    HallHako,
    HallGBox,
    HallGomiB,
    HallGomiR,
    HallRlt,
    HallYukh,
    HallRlti,
    HallKbb,
    HallKbr,
    HallKb1,
    HallKb2,
    HallKb3,
    HallKb4,
    HallTdenki,
    HallSdFutiR,
    HallSdFutiB,
    HallMap2f,
    HallCfo,
    HallMizuA,
    HallMizuB,
    HallSya,
    HallSyb,
    HallShwrl,
    HallShwhd,
    HallNeokab,
    HallRowCount
};
static_assert(HallRowCount == 37);

// The loader of every scenery row (the row index in the work's value).
void LumbrioHallRowLoad(Task* task);

// Waypoint chains.
extern Task* LumbrioWaypointList;
extern Task* LumbrioActiveWaypoint;
void LoadWaypoint(Task* task);
void WaypointExec(Task* task);
void WaypointDestroy(Task* task);
// The first listed waypoint other than `task` whose chain number is number + 1, or null.
Task* FindNextWaypoint(Task* task, int32_t number);

// The ladder ("O HASGO"): the climb paths of 48 points, the climber child and the warp at the top.
inline constexpr int32_t kLadderPoints = 48;
enum : uint8_t { LadderReady = 0, LadderDone = 1 };
void LoadLadder(Task* task);
void LadderExec(Task* task);
void LadderDisplay(Task* task);
void LadderDestroy(Task* task);
void LadderClimberExec(Task* task);
// Whether player n (0 or 1) is on the ladder's path (the climber's attached bit).
bool LadderHolds(const Task* ladder, int32_t n);

void LoadLauncher(Task* task);
void LauncherExec(Task* task);
void LoadHook(Task* task);
void HookExec(Task* task);
void LoadRimPlatformL(Task* task);
void LoadRimPlatformM(Task* task);
void RimPlatformExec(Task* task);
void LoadCollisionBox(Task* task);
void LoadCollisionTube(Task* task);
void LoadCollisionCapsule(Task* task);
void CollisionVolumeExec(Task* task);
