// The head look and mouth tasks of the characters.
#pragma once

#include <cstdint>

struct Task;
struct OBJECT;

// Creates Torvo's look task for the player with the three look nodes; 1 on success, else 0.
int32_t CreateTorvoLookTask(uint8_t player, OBJECT* const nodes[3]);
// Exec and destructor of a character's mouth task once its MouthWork is set up.
void CharMouthExec(Task* task);
void CharMouthDestruct(Task* task);
// Plays mouth pattern n on the player's mouth, or stops it; nothing without the player or its mouth.
void SetPlayerMouth(uint8_t player, int32_t n);
void ClearPlayerMouth(uint8_t player);
struct MOTION;
// Gives a character's mouth task its zero-filled MouthWork with the attach node, the rest and morph
// trees and the shape motion; 0 when the heap cannot supply it (the task then tries again).
int32_t SetupCharMouthWork(Task* task, OBJECT* attach, OBJECT* mouthTree, OBJECT* morphTree, MOTION* shapes);
