// Character 6's small routines around its weapon: the drive and lean angles its display turns the body
// by, the surface flags of the ground under it, the sparks its feet throw at top speed, the dust under a
// hover and after a hard landing, the seven-frame delay of the stick while it sweeps its laser, the query
// and the forced launch used by other objects, and the last-seconds warning shown once five seconds or
// less are left on the stage clock.
//
// Random numbers come from the game generator; the warning reads the stage clock, never the wall clock.
// Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;
struct Q408WeaponWork;

// Drive angle (advanced by the speed), its sine, and the body lean from the forward speed (+-25 degrees).
void UpdateQ408DriveAngles(TaskWork* work, PlayerWork* player, Q408WeaponWork* weapon);
// The surface flags of the listed land whose ground lies nearest the character's height, or 0.
uint32_t GetQ408GroundFlags(const TaskWork* work);
// Two sparks from the feet (level 5), only on the ground.
void CreateQ408FootSparks(TaskWork* work, MotionWork* motion, PlayerWork* player);
// One dust puff when 0 < height above the ground height < 30.
void CreateQ408HoverDust(TaskWork* work, const void* unused1, const void* unused2, float groundHeight);
// A ring of 12 dust puffs, spread by the fall speed.
void CreateQ408LandingDust(TaskWork* work, MotionWork* motion);
// Pushes the player's current stick into the history; with `delay` the player's stick becomes the one
// of seven frames before. RestoreQ408StickInput puts the live stick back.
void DelayQ408StickInput(Q408WeaponWork* weapon, int32_t player, bool delay);
void RestoreQ408StickInput(Q408WeaponWork* weapon, int32_t player);
// 1 when the player task's weapon is opening or sweeping.
int32_t IsQ408LockingOn(const Task* player);
// Player n's action becomes 45 (a launch); nothing for an empty slot.
void ForceQ408LaunchState(int32_t player);
// The warning task's exec; the character creates it as its child.
void Q408LastSecondsExec(Task* task);
// Its modes: set-up, waiting for the last seconds, zooming in, shown, zooming out.
enum Q408LastSecondsMode : uint8_t {
    kLastSecondsSetUp = 0,
    kLastSecondsWaiting = 1,
    kLastSecondsZoomIn = 2,
    kLastSecondsShown = 3,
    kLastSecondsZoomOut = 4,
};
// Execs of the foot sparks, for the tests that count them.
void Q408FootSparkExec(Task* task);
