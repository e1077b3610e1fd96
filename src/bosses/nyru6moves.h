// The movement states of the water creature's sixth form: the walk toward player 1, the leap onto him
// with a shock ring on landing, the leap back to the arena centre, the sink into a water blob and the
// rise from it, the zigzag dashes and the backing off used against character 7.
//
// Both leaps start upward at 2.0 and lose 0.027222222 a frame, so the boss is about 147 frames in the
// air and covers its distance in 146. Game thread only.
#pragma once
#include <cstdint>

// Sub-modes of the movement modes (the boss TaskWork's subMode byte; each starts at 0).
// The sink and the rise share theirs.
enum Nyru6BlobSub : uint8_t { kNyru6BlobStart = 0, kNyru6BlobWaitIdle = 1, kNyru6BlobRamp = 2 };
enum Nyru6WalkSub : uint8_t { kNyru6WalkStart = 0, kNyru6WalkWaitMotion = 1, kNyru6WalkFollow = 2 };
enum Nyru6LeapSub : uint8_t {
    kNyru6LeapStart = 0,
    kNyru6LeapCrouch = 1,
    kNyru6LeapTakeOff = 2,
    kNyru6LeapRising = 3,
    kNyru6LeapFalling = 4,
    kNyru6LeapLanded = 5,
};
enum Nyru6ReturnSub : uint8_t {
    kNyru6ReturnCrouch = 0,
    kNyru6ReturnTakeOff = 1,
    kNyru6ReturnRising = 2,
    kNyru6ReturnFalling = 3,
    kNyru6ReturnLanded = 4,
};
enum Nyru6ZigzagSub : uint8_t { kNyru6ZigzagStart = 0, kNyru6ZigzagAim = 1, kNyru6ZigzagDash = 2 };
enum Nyru6BackOffSub : uint8_t { kNyru6BackOffStart = 0, kNyru6BackOffMove = 1 };

struct MotionWork;
struct NyruBody;
struct Task;
struct TaskWork;

inline constexpr float kNyru6LeapSpeed = 2.0f;
inline constexpr float kNyru6Gravity = 0.027222222f;
inline constexpr float kNyru6LeapFrames = 146.0f;

void Nyru6WalkState(NyruBody* body, TaskWork* work, MotionWork* motion);
void Nyru6LeapState(Task* task, MotionWork* motion, NyruBody* body);
void Nyru6ReturnState(Task* task, MotionWork* motion, NyruBody* body);
void Nyru6SinkState(TaskWork* work, NyruBody* body);
void Nyru6RiseState(TaskWork* work, NyruBody* body);
void Nyru6ZigzagState(Task* task, MotionWork* motion);
void Nyru6BackOffState(Task* task, NyruBody* body);

// The shock ring of a landing: grows for 72 frames; only its part nearest player 1 can hit.
Task* Nyru6CreateShockRing(TaskWork* boss);
void Nyru6ShockRingExec(Task* task);
void Nyru6ShockRingDisplay(Task* task);
