// The form-2 boss's life on foot, the mode handlers its mode machine runs once a frame (sub-state 255
// runs a handler's ending): walking after player 1, taking a hit and melting, leaping to the arena's
// edge, sinking into a puddle and rising from it, the barrier against a close attacker, and its two
// strikes, the brain shot out of its head and the arm swing. Also the brain's aim, stretch and draw.
//
// Angles are 16-bit units in 32-bit words. Random numbers come from the game generator (host::rand);
// nothing reads the clock. Game thread only.
#pragma once

struct NyruBody;
struct Task;
struct TaskWork;

void Nyru2WalkState(TaskWork* work, NyruBody* body);
void Nyru2HitState(Task* task, TaskWork* work, NyruBody* body);
void Nyru2LeapState(TaskWork* work, NyruBody* body);
void Nyru2SinkState(TaskWork* work, NyruBody* body);
void Nyru2RiseState(TaskWork* work, NyruBody* body);
void Nyru2BrainStrikeState(TaskWork* work, NyruBody* body);
void Nyru2ArmStrikeState(TaskWork* work, NyruBody* body);
void Nyru2BarrierState(TaskWork* work, NyruBody* body);
// Turns the brain's yaw and pitch toward the remembered target (raised by 5), by at most 364 a frame.
void Nyru2AimBrain(TaskWork* work);
// The brain's length and cross scales from the stretch distance and the play ratio.
void Nyru2StretchBrain(NyruBody* body);
// The brain at the head (inside the body's matrix); also moves body points 4, 6, 8 and 10 onto it.
void Nyru2DrawBrain(TaskWork* work);
