// The view of the game the core modules read without knowing the game's subsystems: the camera task's
// work record, the players' records, the in-game display's visibility and the demo flag live here, written
// by the camera task (collision/camera), the player set-up (player/playertables), the in-game display and
// the front end's demo playback, read by the pads, the sound queue, the sound banks, the screen tests, the
// item icons and the vibration requests. Game thread only.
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

// Negative hides the in-game display (the logic step sets it; the item icons follow it).
extern int8_t HudVisibility;

// Not 0 while a recorded demo plays (the front end's demo playback sets it): no vibration starts, and
// port 0 replays the recording.
extern int32_t DemoPlaybackActive;
