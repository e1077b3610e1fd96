// The fortress inside's ways elsewhere: the warp pad "O EGGWARP", which after 51 frames of unbroken
// contact lifts and turns player 1 in five light rings and then changes to level 40, and the invisible
// trigger "SCENE CHANGE", which sends player 1 to another act of the fortress or to level 12.
//
// Determinism: game thread only; reads the players' collision hits, positions and the story flags.
#pragma once
#include <cstdint>

struct Task;

// The warp pad's modes.
enum : uint8_t { FIWarpWaiting = 0, FIWarpStopping = 1, FIWarpRings = 2, FIWarpLeaving = 3 };
inline constexpr int32_t kFIWarpLevel = 40;
// Frames of contact the warp needs.
inline constexpr int16_t kFIWarpContactFrames = 51;

// "O EGGWARP": the loader (collision, display, exec EggWarpExec) and the exec.
void ObjectEggWarp(Task* task);
void EggWarpExec(Task* task);
// The light ring task the warp makes.
void FKInsideLightRingExec(Task* task);
// The number of light rings made since the program started.
int32_t FKInsideLightRingCount();

// "SCENE CHANGE": placement rotation x the destination code (bits 4-7 the condition: 0x10 only with the
// current character's destination flag set, 0x20 only with it clear), rotation z bits 0-3 the entrance,
// param 0 the radius and param 1 the height of the cylinder (half of it above and below). Codes 0x30-0x35
// lead to act code - 0x30 of level 32, code 0x200 to level 12 (act 0 for characters 5 and 7, act 2 for
// character 6, no change for the others); any other code sets the entrance and changes nothing. The
// trigger is spent once it fired (mode 1).
void ObjectSceneChangeInside(Task* task);
