// Level 10's robot dispensers: the capsule machine "O GACHA" opens its lid and lets one capsule robot step
// out at a time, the cannon "O GSHOOTER" fires them at 5, 7.5 and 10 in turn. Parameter 1 is the stock,
// parameter 2 the most robots alive at once; a dispenser that has released its stock stays idle for the
// act. The robots are its children and go with it. Game thread only; random values come from the game's
// generator.
#pragma once
#include <cstdint>

struct Task;

// The machine's modes; the shooter's idle mode is 4.
enum : uint8_t {
    kDispenserSetUp = 0,
    kDispenserWaiting = 1,
    kMachineOpen = 2,
    kMachineOpening = 3,
    kMachineClosing = 4,
    kMachineCounting = 5,
    kMachineIdle = 6,
    kShooterAiming = 2,
    kShooterCounting = 3,
    kShooterIdle = 4,
};
inline constexpr float kDispenserInterval = 100.0f;
inline constexpr int32_t kShooterDelay = 60;

void GachaMachineExec(Task* task);
void GachaShooterExec(Task* task);

// The robots a dispenser has released and the count of them alive.
struct DispenserState {
    int32_t mode;
    int32_t left;
    int32_t alive;
};
DispenserState GetDispenserState(const Task* task);
