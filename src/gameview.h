// The view of the game the core modules read without knowing the game's subsystems: the camera task's
// work record and the players' records live here, written by the camera task (collision/camera) and the
// player set-up (player/playertables), read by the pads, the sound queue, the sound banks and the
// screen tests. Game thread only.
#pragma once
#include <cstdint>

struct TaskWork;

// The camera task's TaskWork, null while no camera exists; the pads turn the stick by its angle y; its
// position is the sound listener's and the spawn and range-out tests' camera position, its angle y the
// listener's yaw.
extern TaskWork* CameraTaskWork;

// Each player's TaskWork (0 to 7), null when absent. Player 0's position is the listener of positional
// sounds.
extern TaskWork* PlayerTaskWorks[8];

// The second player's character id, -1 when there is none.
extern int32_t PartnerCharacter;
