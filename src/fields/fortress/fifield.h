// The flying fortress inside (level 32): its master task with the per-act set-up (acts 0 to 5), its
// background task with the act's fog and clip for the detail setting, the act-1 hall lights and the act-4
// water surface ("O RESERVOIR").
//
// Determinism: game thread only; reads the game state, the story flags and player 1, never the clock.
#pragma once
#include <cstdint>

struct Task;

// Modes of the inside's background task: its first frame, the act's set-up, drawing, and the act changed.
enum FKInsideBackgroundMode : uint8_t {
    kFKInsideBgStart = 0,
    kFKInsideBgSetUp = 1,
    kFKInsideBgDraw = 2,
    kFKInsideBgActChanged = 3,
};

inline constexpr int32_t kFIActs = 6;
inline constexpr int32_t kFIHallAct = 1;
inline constexpr int32_t kFIHintAct = 3;
inline constexpr int32_t kFIReservoirAct = 4;
inline constexpr int32_t kFISceneSlots = 8;
// The event-flag byte of the monorail call (cleared by the act-1 set-up).
inline constexpr int32_t kFIFlagMonorailCalled = 39;
// The story flag that fills the act-4 reservoir.
inline constexpr int32_t kFIFlagReservoirFull = 392;

// The master task's modes.
enum : uint8_t { FIMasterStart = 0, FIMasterActSetup = 1, FIMasterRunning = 2, FIMasterActChanged = 3 };

// The level table's master and background task execs of level 32.
void FKInsideMasterExec(Task* task);
void FKInsideBackgroundExec(Task* task);
// The current act's per-act set-up (player settled, music, the act's scenery tasks).
void FKInsideSetupAct(Task* master);
// Copies the current act's fog, backdrop clip, view clip and backdrop scale for the detail setting
// (ClipLevel) into the stage display settings; nothing for an act outside 0-5.
void FKInsideSetFogEntry();
// The scenery task in slot n (0-7), or null.
Task* FKInsideSceneTask(int32_t n);

// The hall-light task of act 1 (34 pulsing lights) and its pulse alpha.
void FKInsideHallLightExec(Task* task);
float FKInsideHallLightAlpha(const Task* task);

// "O RESERVOIR": the act-4 water surface (idle in any other act); drawn and animated only while the
// reservoir flag is set; its land is active while player 1 is within 20 of the surface height.
void ObjectReservoir(Task* task);
// The reservoir's modes and its water frame (0-13).
enum : uint8_t { FIReservoirSetup = 0, FIReservoirFull = 1, FIReservoirEmpty = 2 };
int32_t FKInsideReservoirFrame(const Task* task);
