// The form-2 boss's life on foot, the mode handlers its mode machine runs once a frame (sub-state 255
// runs a handler's ending): walking after player 1, taking a hit and melting, leaping to the arena's
// edge, sinking into a puddle and rising from it, the barrier against a close attacker, and its two
// strikes, the brain shot out of its head and the arm swing. Also the brain's aim, stretch and draw.
//
// Angles are 16-bit units in 32-bit words. Random numbers come from the game generator (host::rand);
// nothing reads the clock. Game thread only.
#pragma once

#include <cstdint>

// Sub-states of the handlers (the boss TaskWork's subMode byte; each starts at 0).
enum Nyru2WalkSub : uint8_t { kNyru2WalkStart = 0, kNyru2WalkWaitMotion = 1, kNyru2WalkFollow = 2 };
enum Nyru2LeapSub : uint8_t {
    kNyru2LeapStart = 0,
    kNyru2LeapTakeOff = 1,
    kNyru2LeapFlight = 2,
    kNyru2LeapLanded = 3
};
enum Nyru2HitSub : uint8_t { kNyru2HitStart = 0, kNyru2HitWaitMotion = 1, kNyru2HitMelting = 2 };
// The sink and the rise share their sub-states.
enum Nyru2SinkSub : uint8_t { kNyru2SinkStart = 0, kNyru2SinkWaitMotion = 1, kNyru2SinkRamp = 2 };
enum Nyru2BarrierSub : uint8_t {
    kNyru2BarrierStart = 0,
    kNyru2BarrierWaitMotion = 1,
    kNyru2BarrierHeld = 2,
    kNyru2BarrierDrop = 3
};
enum Nyru2BrainSub : uint8_t {
    kNyru2BrainStart = 0,
    kNyru2BrainAim = 1,
    kNyru2BrainWindUp = 2,
    kNyru2BrainShoot = 4,
    kNyru2BrainFlyOut = 5,
    kNyru2BrainReturn = 6,
    kNyru2BrainClose = 7,
    kNyru2BrainRest = 8,
    kNyru2BrainWaitMotion = 9,
};
enum Nyru2ArmSub : uint8_t {
    kNyru2ArmStart = 0,
    kNyru2ArmChoose = 1,
    kNyru2ArmStrike = 2,
    kNyru2ArmSwing = 3,
    kNyru2ArmRepeat = 4,
    kNyru2ArmWindUp = 5,
    kNyru2ArmRest = 6,
};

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
