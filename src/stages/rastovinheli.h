// Level 4's helicopters: the placed "O HeliA" (its searchlight sweeps) and "O HeliB" (its searchlight
// follows player 0) hovering over the streets, and act 0's path helicopter, which waits at the start of
// its route until player 0 comes near, hovers low, carries player 0 hanging from one of its two handles
// along its route, drops it past 1100 and flies on before coming back to wait again (never for character
// 2). Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

// The path helicopter's modes.
enum : uint8_t { kHeliParked = 0, kHeliRising = 1, kHeliWaiting = 2, kHeliCarrying = 3, kHeliFlyingOff = 4 };
// Searchlight modes.
enum : uint8_t { kHeliBeamUp = 1, kHeliBeamDown = 2, kHeliBeamTrack = 3 };
// Helicopter flags: the handle side player 0 holds, the handles' one run, bobbing.
inline constexpr uint16_t kHeliSides = 0x0F00;
inline constexpr uint16_t kHeliHandleRun = 0x1000, kHeliBobbing = 0x2000, kHeliBobUp = 0x4000;
// The carry ends past this distance along the route.
inline constexpr float kHeliDropDistance = 1100.0f;

// A helicopter's state (the task's own record, in its work's user1 word).
struct HeliState {
    uint8_t mode;
    uint8_t beamMode;
    uint16_t flags;
    uint16_t rotorSpeed;
    int32_t rotorAngle;
    int32_t beamTilt;
    int32_t beamYaw;
    float distance;
    float pathSpeed;
    float bobSpeed;
};
// The record of a live helicopter task, or null.
HeliState* GetHeliState(Task* task);

// "O HeliA" and "O HeliB": bobbing, rotor 4096, beam tilt 2048; the beam sweeps (A) or tracks (B).
void HeliAInit(Task* task);
void HeliBInit(Task* task);
void HeliExec(Task* task);
void HeliDestructor(Task* task);
// Searchlight, bobbing and rotor while the camera is within 1000, then the draw.
void HeliLightStep(TaskWork* player, Task* task);
void DrawHeli(Task* task);
// The path helicopter (the act-0 route's loader; nothing for character 2) and its frame.
void PathHeliInit(Task* task);
void PathHeliExec(Task* task);
// The handles under the path helicopter (its two children).
void HeliHandleExec(Task* task);
// Holds player 0 at the handle it holds.
void PlaceRiderUnderHeli(Task* heli, TaskWork* player);
