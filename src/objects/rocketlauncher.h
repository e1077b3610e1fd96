// Rocket launchers: set objects that open, push a rocket out (its ride, objects/rocketride.h) and close
// again once the rocket has taken off. The plain launchers relaunch by themselves; the switch launchers
// launch when their switch is on and set it off again after closing. The horizontal ones aim their rocket
// at the target point (the placement's parameters), the upright ones send it straight up.
//
// The launcher's model is a dynamic land entry, kept at the launcher while a player is near. Game thread
// only; no clock, no random numbers.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;

// Launcher modes (TaskWork mode byte).
enum : uint8_t {
    kLauncherSetUp = 0,
    kLauncherReady = 1,
    kLauncherOpening = 2,
    kLauncherOpen = 3,
    kLauncherClosing = 4,
};

// Loaders and execs of "O ROCKET H" / "O R_H" / "Rocket H", "O ROCKET HS" / "O R_HS" / "Rocket HS",
// "O ROCKET V" / "O R_V" / "Rocket V" and "O ROCKET VS" / "O R_VS" / "Rocket VS" (TaskWork, third and
// fourth work records). The switch number is the low four bits of the placement's X angle.
void RocketLauncherHExec(Task* task);
void RocketLauncherHSExec(Task* task);
void RocketLauncherVExec(Task* task);
void RocketLauncherVSExec(Task* task);

// The yaw and pitch (16-bit angle units) of a direction: yaw = -atan2(z, x), pitch = atan2(y, |(x, z)|).
// Also used by stage code and a mini-game.
void VectorToYawPitch(const VECTOR* v, int32_t* yaw, int32_t* pitch);

// The launcher's animation frame (0 closed, its action's frame count - 1 open).
float GetRocketLauncherFrame(const Task* launcher);
