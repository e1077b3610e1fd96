// Level 12 act 2's cargo hold: the start platform "O CARGOSTART" that carries the player off, the
// lift-ride fade, the cargo line (a column of cargo pieces shuttling along z), the hold's two floors and
// its strip of scrolling panels, and the five kinds of cargo piece in their placed (variant 0) and
// line-carried (variant 1) forms. The hold's tasks end themselves once CobbrithState's cargo active is 0.
// Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// Modes of the lift ride's fade: fading in, held, fading out.
enum LiftRideFadeMode : uint8_t { kLiftFadeIn = 0, kLiftFadeHeld = 1, kLiftFadeOut = 2 };

// The start platform's modes.
enum : uint8_t {
    kCargoStartPlatformWaiting = 0,
    kCargoStartPlatformHeld = 1, // a player came near: control is off
    kCargoStartPlatformRumble = 2,
    kCargoStartPlatformRise = 3,
    kCargoStartPlatformDrive = 4,
    kCargoStartPlatformEnd = 6,
};
inline constexpr float kCargoStartNear = 95.0f;
inline constexpr int32_t kCargoStartDriveFrames = 171;

// The cargo line's modes and its numbers.
enum : uint8_t {
    kCargoLineForward = 0,
    kCargoLineCruise = 1,
    kCargoLineBrake = 2,
    kCargoLineWait = 3,
    kCargoLineBackward = 4,
    kCargoLineCruiseBack = 5,
    kCargoLineBrakeBack = 6,
};
inline constexpr float kCargoLineTopSpeed = 5.0f, kCargoLineAccel = 0.1f;
inline constexpr float kCargoLineFarStop = 3440.0f, kCargoLineNearStop = 2924.0f;
inline constexpr int32_t kCargoLineWaitFrames = 400;
inline constexpr int32_t kCargoColumnPieces = 22;

// "O CARGOSTART".
void CargoStartPlatformInit(Task* task);
void CargoStartPlatformExec(Task* task);
// The fade to black and back (made by the platform and by the cargo-start controller).
void LiftRideFadeInit(Task* task);
// The cargo line (made by the cargo-start controller).
void CargoLineInit(Task* task);
void CargoLineExec(Task* task);
// The braking distance b from the top speed at the line's rate: 125.
float CargoLineBrakingDistance();
// The two floors (variant 0, then the water floor) and the strip.
void CreateCargoHoldFloors();
void CargoHoldFloorInit(Task* task);
void CargoHoldStripInit(Task* task);

// The cargo pieces: the object-list routine of each kind (variant 0) and what the line makes (variant 1).
void CargoRodObject(Task* task);
void CargoRodLineObject(Task* task);
void DoorContainerObject(Task* task);
void CargoContainerObject(Task* task);
void CargoContainerLineObject(Task* task);
void CargoLidObject(Task* task);
void CargoLidLineObject(Task* task);
void CargoPlatformObject(Task* task);
void CargoPlatformLineObject(Task* task);
// The execs the pieces install (variant 0 and 1).
void CargoRodExec(Task* task);
void CargoRodLineExec(Task* task);
void DoorContainerExec(Task* task);
void CargoContainerExec(Task* task);
void CargoContainerLineExec(Task* task);
void CargoLidExec(Task* task);
void CargoLidLineExec(Task* task);
void CargoPlatformExec(Task* task);
void CargoPlatformLineExec(Task* task);
