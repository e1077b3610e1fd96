// The form-0 boss's mode routines, which its mode dispatch runs (each switches on the boss's sub-mode;
// sub-mode 255 is its exit step, run by the exit routines below): the walk after player 1, the stretching
// punch, the arm spin, jumps to the ground and onto roofs, the roof routine, the sink into a puddle, the
// damage melt, the two moves after a hit and the knock-down from a height. Also the body's own arm nodes
// that the stretched arm replaces.
//
// Angles are 16-bit units in 32-bit words; nothing here reads the clock. Game thread only.
#pragma once

#include <cstdint>

struct Task;

// Sub-modes of each routine (the boss TaskWork's subMode byte; each starts at 0).
enum Nyru0WalkSub : uint8_t {
    kNyru0WalkStart = 0,
    kNyru0WalkWaitMotion = 1,
    kNyru0WalkFollow = 2,
    kNyru0WalkFalling = 3,
    kNyru0WalkClimbing = 4
};
enum Nyru0PunchSub : uint8_t {
    kNyru0PunchStart = 0,
    kNyru0PunchMotion = 1,
    kNyru0PunchWindUp = 2,
    kNyru0PunchAim = 3,
    kNyru0PunchExtend = 4,
    kNyru0PunchRetract = 5,
    kNyru0PunchRepeat = 6,
};
enum Nyru0SpinSub : uint8_t {
    kNyru0SpinStart = 0,
    kNyru0SpinWaitHold = 1,
    kNyru0SpinUp = 2,
    kNyru0SpinSweep = 3,
    kNyru0SpinDown = 4
};
enum Nyru0JumpSub : uint8_t {
    kNyru0JumpStart = 0,
    kNyru0JumpRising = 1,
    kNyru0JumpFalling = 2,
    kNyru0JumpLanded = 3
};
enum Nyru0RoofSub : uint8_t { kNyru0RoofStart = 0, kNyru0RoofChoose = 1 };
enum Nyru0SinkSub : uint8_t { kNyru0SinkStart = 0, kNyru0SinkWaitStand = 1, kNyru0SinkSinking = 2 };
enum Nyru0DamageSub : uint8_t {
    kNyru0DamageStart = 0,
    kNyru0DamageWaitMelt = 1,
    kNyru0DamageMelting = 2,
    kNyru0DamageDefeated = 3
};
enum Nyru0MoveSub : uint8_t { kNyru0MoveStart = 0, kNyru0MoveGoing = 1 };
enum Nyru0KnockDownSub : uint8_t { kNyru0KnockStart = 0, kNyru0KnockPushed = 1, kNyru0KnockFalling = 2 };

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
