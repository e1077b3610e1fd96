// Torvo's support tasks: the sway of a model part driven by the upward speed and the wind, the limit of
// the top run speed while a charge is held, the alternate form's parameter task, the after-image trails of
// the alternate stage; the drawing of his animations with the alternate stage's model set; and the
// animation setters that start a trail on the alternate stage.
//
// The tasks find their player by number through the per-player tables and end when it is gone. The sway
// uses the game generator (rand); nothing reads the clock. Game thread only.
#pragma once

#include <cstdint>

struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;

// The sway task (created by Torvo's first exec with TaskWork and MotionWork, level 3, the player's number
// in its TaskWork value) and its destructor, which shows the part's built model again.
void TorvoSwayExec(Task* task);
void TorvoSwayDestruct(Task* task);

// Saves runTopSpeed and limits it to 0.5 until the charge is released or ends (player 0's pad is read
// for the release of the charging player's own pad; see the module's source). Called by the spin charge.
void StartTorvoChargeHold(TaskWork* work, MotionWork* motion, PlayerWork* player);

// First exec of the alternate form's task (fourth work, player number in its first byte).
void TorvoAltFormInit(Task* task);

// Draws entry `animation` of the player's animation table at the controller's frame, or the controller's
// blend link; on the alternate stage the body models are drawn from the alternate model set.
void DrawTorvoAnimation(PlayerWork* player, int32_t animation);
void DrawTorvoLinkAction(PlayerWork* player);

// The animation setters (they write the controller's requested animation; on the alternate stage they
// start an after-image trail when the animation changes). 146Or12 returns the player on the alternate
// stage, else null.
PlayerWork* SetPlayerAnimation146Or12(PlayerWork* player);
void SetPlayerAnimation16(PlayerWork* player);
void SetPlayerAnimation11(PlayerWork* player);
void SetPlayerAnimation13(PlayerWork* player);
void SetPlayerAnimation14(PlayerWork* player);
void SetPlayerAnimation73(PlayerWork* player);
// 1 when the requested animation is n.
int32_t IsPlayerAnimation(const PlayerWork* player, int32_t n);

// Creates the after-image trail of player 0 for the given frames; 1, or 0 when no task is available.
int32_t StartAfterImageTrail(int32_t frames);

// Unrolls a rolled player into the run (action 2, animation 29). Called by stage objects.
void TorvoLeaveRoll(TaskWork* work, PlayerWork* player);

// Sets story event flag 89 (the front end).
void SetEventFlag89();
