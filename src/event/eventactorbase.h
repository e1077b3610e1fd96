// What the event's actor tasks share: a task with its TaskWork and character extension record, and the
// per-frame stand on the ground that the extension's ground mode and shadow size ask for. Game thread
// only; no clock, no random numbers.
#pragma once

#include <cstdint>

struct CharExtWork;
struct Task;
struct TaskWork;

using TaskFunc = void (*)(Task*);

// -0: added to a height it leaves the height exactly as it is (+0 would turn a -0 height into +0).
inline constexpr float kNoLift = -0.0f;

// A task at the level with TaskWork, the exec and a character extension record; null (nothing left
// behind) when either could not be had.
Task* CreateActorTask(int32_t level, TaskFunc exec);

// The ground under the entity, probed from its height (raised by probeLift while the ground mode puts it
// on the ground): put on it at standHeight above, tilted to the slope, and its drop shadow queued, as the
// ground mode and shadow size ask. Nothing without ground there.
void StandOnGround(TaskWork* w, const CharExtWork* ext, float probeLift, float standHeight);
