// The item effects the player control interface starts around a player, and the event-move turns that
// characters without the shared automatic-control handler use.
#pragma once

struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Execs of the two shield effects and the invincibility effect. The effect's TaskWork value holds the
// player number in its low byte; each effect ends itself when the player or its item bit is gone.
void ShieldAEffectExec(Task* task);
void ShieldBEffectExec(Task* task);
void InvincibilityEffectExec(Task* task);

// Carries out the turn commands of the player's CharExtWork (5 turn by the angles, 6 turn to them); other
// commands are left to the movement code.
void ProcessEventMoveCommand(TaskWork* work, MotionWork* motion, PlayerWork* player);
