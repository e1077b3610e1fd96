// The KESSIK battle camera (installed by the boss after its intro): behind player 1 looking toward the
// boss, easing its distance and height with the player's speed, the depth between player and boss and a
// character-5 jump; a fixed wide angle during the spin; an orbit of the exploding boss at the end.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// The camera's modes; it starts still (behind player 1 without turning) until the boss sets one.
enum : int32_t {
    kKessikCamStill = 0,
    KessikCamFollow = 2,
    KessikCamFixed = 4,
    KessikCamOrbit = 5,
    KessikCamSlowOrbit = 6,
};

// Keeps the boss position (read every frame) and turns the camera from player 1 toward it.
void KessikCameraInit(const VECTOR* bossPosition);
// The start values; installs the camera function.
void KessikCameraStart();
void KessikCameraSetMode(int32_t mode);
int32_t KessikCameraGetMode();
void KessikCameraSetZoom(float zoom);
