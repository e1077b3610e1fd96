// The player core as the game core sees it: the player control interface (tables in playertables.h).
#pragma once
#include "lib3d/types.h"
#include "player/playertables.h"

#include <cstdint>

struct Task;
struct TaskWork;
struct MotionWork;

// Sends player n the request code (19 the win pose, 24 control back); the character answers it on its
// next frame. Nothing for an empty slot. The other requests are in playercontrol.h.
void ForcePlayerAction(int32_t player, int32_t action);
// First exec of Torvo's board task (TaskWork and MotionWork, level 2) for the player whose number is in its
// TaskWork value: it rides under that player during the riding animations 102 to 124, falls as a loose
// object otherwise, and ends when its player is gone. BoardObjectFree (its destructor) releases the
// board's texture list.
void InitPlayerBoard(Task* task);
void BoardObjectFree(Task* task);
// Player n's PlayerWork (0 to 7), null when there is no such player or it has no record yet.
PlayerWork* GetPlayerWork(int32_t player);
// Fills the player's whole position history with the position and angles.
void FillPlayerHistory(int32_t player, const VECTOR* position, const ANGLE3* angle);
// The position and/or angles (either out may be null) that player n had framesBack steps ago, from its
// 256-entry history ring (the index wraps); 0 with nothing written when the player is absent. The body
// collision tests read one step back.
int32_t GetPlayerHistory(int32_t player, int32_t framesBack, VECTOR* position, ANGLE3* angles);
// Overwrites that history entry's position and/or angles; 0 when the player is absent. The body collision
// tests write the corrected position with framesBack 0.
int32_t SetPlayerHistory(int32_t player, int32_t framesBack, const VECTOR* position, const ANGLE3* angles);
// Creates the player-support task at stage start.
void CreatePlayerSupportTask();
// Clears the two words of the player support pair (the land-scenery chain's stage-start resets).
void ClearPlayerSupportPair();
// The rival race (kiporace.h): 0 none yet, 1 player won, 2 rival won; the number of the player who opened
// the stage's release object (0 or 1, -1 while nobody has), or -2 when the stage has none.
int32_t RaceGetResult();
int32_t GetRaceState();
// 1 + the number of the first of players 0 and 1 whose body centre lies within the radius of the
// position, else 0.
int32_t IsPlayerInSphere(const VECTOR* position, float radius);
// The character id of player n, or the current character when there is no such player.
int32_t GetPlayerCharacter(int32_t player);
// The slot a character's rows take in the tables kept for each character after the first: Kipo 1, Brudo
// 2, Lirra 3, Q408 4, Dunmo 5; 0 for any other id.
int32_t CharacterSlot(int32_t character);
// 0 when player 0's character bit is not in mask; otherwise tints grey (0, 0.5, 0.5, 0.5) while player
// 1 or 2 is within 20 units of the work's position, else clears the tint; the colour call's result.
int32_t SetColorIfPlayerNear(const TaskWork* work, uint16_t mask);

// Spawns a small animal of a kind drawn from the current level's animal row at the point (the first
// value is not read). Called by the release box, enemies and diggings.
void SpawnRandomAnimal(int32_t unused, float x, float y, float z);

// Spawns the splash of a player going under a water surface (particles and its sound).
void SplashOnWaterEntry(TaskWork* work);

// May spawn one ripple on the water surface point above player n.
void WaterSurfaceRipple(int32_t player, const VECTOR* point);

// The vector of player n's extension record that the point rail camera's wall test measures the swept
// camera target against.
VECTOR PlayerExtensionVector(int32_t player);
struct EPJoinRecord;
struct EPAttachSlots;
// Player n's vertex-join record and attachment slots in its player work; null without such a player.
EPJoinRecord* GetPlayerJoinRecord(int32_t player);
EPAttachSlots* GetPlayerAttachSlots(int32_t player);

// The push vector of player n's MotionWork for this frame (cleared at the end of the player's frame).
void SetPlayerPush(int32_t player, float x, float y, float z);
// The look-at mode of player n back to the default.
void ClearPlayerLookAt(int32_t player);
// The first player whose id byte is 1 when player n's is 3, or 3 otherwise; -1 when none.
int32_t FindCounterpartPlayer(int32_t player);
// The ice block that traps player n.
void CreatePlayerAnimEffect(uint8_t player);
