// The OKKAVAN battle camera (row 57 of the camera mode table): beside the arena near player 1, with a
// framing routine chosen by the boss's mode (routine 11 whenever player 1 is below -50), and a 26-frame
// shake laid on top when the machine crashes into the floor. The boss steps a routine on with the
// camera-advance flag; the dive waits for the camera-arrived flag. Game thread only; no clock.
#pragma once
#include <cstdint>

// Routine, step, shake state and request := 0 (the entrance installs row 57).
void OkkavanCameraReset();
// A shake; one asked for while a shake runs waits until it ends.
void OkkavanRequestShake();
// The routine the camera ran last, and whether a shake runs.
int32_t OkkavanCameraRoutine();
bool OkkavanCameraShaking();
