// Services the characters share: the landing points objects offer to jumping players and the aim assist
// that steers a jump onto one, pushing a held object out of the player's body, the character's level
// voice, the garden mode's two input tests and the action-prompt number.
//
// The level voice uses the game generator (rand); nothing reads the clock. Game thread only.
#pragma once

#include <cstdint>

struct TaskWork;
struct MotionWork;
struct PlayerWork;
struct VECTOR;

// Offers a landing point to the first of players 0 and 1 that can take it (not above the player, within
// the radius plus 120, fewer than 15 points so far).
void AddPlayerJumpTarget(float x, float y, float z, float radius);
// Steers an airborne player onto its best landing point; 1 when it did (and ran PlayerAccelSlide), else 0.
int32_t PlayerJumpAimAssist(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The nearest of the player's unmarked target candidates of the last collision pass; nullptr without one.
TaskWork* NearestThrowTarget(const TaskWork* work);
// The aim of a throw at `target`'s first collision shape (its position without one) in the thrower's
// upright plane: (horizontal distance, height difference, 0) scaled to `speed`, in the thrower's frame.
// False, with the zero vector, when the target stands where the thrower does.
bool AimThrowAt(const TaskWork* work, const TaskWork* target, float speed, VECTOR* aim);
// Moves the object horizontally out of the player's body.
void PushObjectOutOfPlayer(TaskWork* player, TaskWork* object, PlayerWork* playerWork);
// Plays one voice clip of the player's character for the level (player 0 only).
void PlayCharLevelVoice(TaskWork* work);
// Garden levels only: the action button starts the packed action (bits 0-7 the required action, 8-15
// the new one, 16-31 the animation); 1 when it did.
int32_t CheckGardenActionInput(TaskWork* work, MotionWork* motion, PlayerWork* player, uint32_t packed);
// Garden levels only: 1 when a small object lies in grabbing position while the action button is held.
int32_t CheckGardenGrabInput(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The player's action-prompt number; out-of-range players are ignored (0 read).
void SetPlayerActionPrompt(int32_t player, int32_t value);
int32_t GetPlayerActionPrompt(int32_t player);
