// Moving a running stage to another act without leaving it, and putting a player back at its start or
// stopping it. The cart race changes its act with ChangeStageAct; the creature-race entrance of the garden
// places and stops the player with RestartPlayerAtStart and StopPlayer. Game thread only.
#pragma once

#include <cstdint>

// Player n (0 to 7) to its start: the restart point when one is set, else a pending entry position, else
// the start of the level and act. Nothing for a missing player.
void RestartPlayerAtStart(int32_t player);

// Takes player n's control away and zeroes its world and local velocity (either record may be missing).
void StopPlayer(int32_t player);

// Advances the stage by actStep acts (signed): the delayed music is dropped; the land table, the object
// layout, the camera layout and the act change (each only while the in-stage mode allows act changes);
// player 0 goes to the new act's start; a music index of 0 or more is switched to at once, a negative one
// leaves the current music playing.
void ChangeStageAct(int16_t actStep, int32_t music);
