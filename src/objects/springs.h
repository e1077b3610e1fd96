// Springs: the upright spring ("O SPRING", "SPRING "), the upright spring that also takes the stick away
// for a while ("O SPRING B", "SPRINGB") and the side spring ("O SPRING H", "SPRINGH"). A touch by
// player 1 or 2 (numbers 0 and 1) throws the player off through the player control interface, plays
// sound 9 and sets the spring wobbling. Set objects of the usual shape: spawned from their SetEntry
// (parameters in the TaskWork scale), range-out tested every frame, drawn from their exec.
// No clock, no random numbers. Game thread only.
#pragma once

#include <cstdint>

struct Task;

// Loaders and execs of the upright springs (mode 0 is the set-up; display DrawSpring / DrawSpringB).
void ObjectSpring(Task* task);
void ObjectSpringB(Task* task);
void DrawSpring(Task* task);
void DrawSpringB(Task* task);
// The throw of the player recorded in the spring's second mode byte: "O SPRING" bounces it along the
// spring's up axis (withTimer false), "O SPRING B" springs it up with a no-input time (true).
void LaunchFromSpring(Task* task, bool withTimer);

// Loader of the side spring; its exec and display; the throw of player n out of its face.
void InitSpringH(Task* task);
void ObjectSpringH(Task* task);
void DrawSpringH(Task* task);
void LaunchFromSpringH(Task* task, int32_t player);
