// Tasks the player core starts around a player: the hit sparks, the death of a player with the stage-end
// countdown, the death zones, the defeat in a boss fight and the drowning countdown with its digits. All
// address a player by number through the per-player tables; a task that cannot be created is skipped.
#pragma once

#include <cstdint>

struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;

// First exec of the per-player support task (the underwater bubbles); the player number is the last
// scale component of its TaskWork.
void BubbleEmitterInit(Task* task);
// Exec of the drowning countdown; the player number is the first byte of its fourth work record. Player 0
// drowns at 780 frames and the stage ends at 1020; the digits 5 to 1 show from 420 to 719; surfacing
// before 780 ends the countdown.
void DrownCountdownExec(Task* task);

// A task (level 6) that renews the sound for two frames every frame while player n's action is still
// `action` (a positioned sound for player 0, one following the player otherwise) and then ends; null
// when no task could be made.
Task* StartPlayerModeLoopSE(int32_t sound, int32_t player, int32_t action);
// Every frame of the board actions: the spray and the ground dust under the board.
void PlayerBoardSprayStep(TaskWork* work, MotionWork* motion, PlayerWork* player);

// A burst of hit particles 5 above the player.
void CreatePlayerHitSparks(TaskWork* work);

// The death of player n (not player number 1, not in edit mode): the death request, the dying item bit
// and the stage-end countdown, which ends the stage (exit 2) on its 122nd frame.
void KillPlayer(int32_t player);
// The death in a boss fight: the countdown and the defeat camera with the character's voice.
void KillPlayerInBoss(int32_t player);
void PlayerDefeatCamera(int32_t player);
// The death by a death zone: the countdown as the zone task's child, then the defeat camera.
void KillPlayerByZone(Task* zone, int32_t player);
// Exec of the death-zone task that the stage start creates (CreatePlayerSupportTask).
void DeathZoneExec(Task* task);
// Exec of the stage-end countdown (fourth work: the frame counter).
void StageEndCountdownExec(Task* task);
