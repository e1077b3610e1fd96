// The release box: the goal at the end of an action stage. A player landing on its button sinks it,
// both players lose control, the box bursts into its triangles, three small animals jump out and a
// second later the stage clear begins. While a box exists it is the stage's registered release object.
//
// The pieces' speeds and spins come from the game generator (host::rand), never the clock. Game thread
// only.
#pragma once

#include <cstdint>

struct Task;

// Box modes (TaskWork mode byte) and the fourth byte's "nobody on the button".
enum : uint8_t {
    kReleaseBoxWaiting = 0,
    kReleaseBoxOpening = 1,
    ReleaseBoxCountdown = 2,
    kReleaseBoxPiecesOnly = 3,
};
inline constexpr uint8_t kReleaseNoPlayer = 255;

// Loader of "O RELEASE" and "O RELEASE BOX" (TaskWork only); stage code may also create it directly
// (CreateTask(2, 2, ObjectRelease)). Attaches the box's collision, creates the button as a child task and
// registers the box.
void ObjectRelease(Task* task);

// The registered box, or null. Read by the end-of-stage code, character 2's race and stage code; the
// box's TaskWork fourth byte tells which player opened it (kReleaseNoPlayer for none yet).
Task* GetReleaseObjectTask();

// Forgets the registered box (the stage set-up calls it, since a pool reset runs no destructor).
void ClearReleaseRegistry();

// The number of pieces a burst box has in flight (0 before the burst and once they have faded).
int32_t GetReleaseBoxPieceCount(const Task* box);
