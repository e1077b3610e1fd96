// The movement states of the water creature's sixth form: the walk toward player 1, the leap onto him
// with a shock ring on landing, the leap back to the arena centre, the sink into a water blob and the
// rise from it, the zigzag dashes and the backing off used against character 7.
//
// Both leaps start upward at 2.0 and lose 0.027222222 a frame, so the boss is about 147 frames in the
// air and covers its distance in 146. Game thread only.
#pragma once
#include <cstdint>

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
