// The form-0 boss's mode routines, which its mode dispatch runs (each switches on the boss's sub-mode;
// sub-mode 255 is its exit step, run by the exit routines below): the walk after player 1, the stretching
// punch, the arm spin, jumps to the ground and onto roofs, the roof routine, the sink into a puddle, the
// damage melt, the two moves after a hit and the knock-down from a height. Also the body's own arm nodes
// that the stretched arm replaces.
//
// Angles are 16-bit units in 32-bit words; nothing here reads the clock. Game thread only.
#pragma once

struct Task;

void Nyru0WalkState(Task* task);
void Nyru0PunchState(Task* task);
void Nyru0PunchExit(Task* task);
void Nyru0SpinState(Task* task);
void Nyru0SpinExit(Task* task);
void Nyru0JumpState(Task* task);
void Nyru0RoofState(Task* task);
void Nyru0SinkState(Task* task);
void Nyru0SinkExit(Task* task);
void Nyru0DamageState(Task* task);
void Nyru0DamageExit(Task* task);
void Nyru0MoveToPlayerState(Task* task);
void Nyru0MoveAwayState(Task* task);
void Nyru0KnockDownState(Task* task);
void Nyru0KnockDownExit(Task* task);
// The body's own arm nodes, hidden while the stretched arm is drawn instead.
void Nyru0ShowBodyArm(bool shown);
