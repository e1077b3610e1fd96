// The floating item box ("O ItemBoxAir", "O ITEMBOXAIR", "O ITEMBOX AIR"): it grows in over 20 frames,
// turns its item icon, and when a player or a player's attack hits it grants its item by the standing
// box's rule (objects/itembox.h), swells and fades out over 21 frames and is gone for the act. No clock,
// no random numbers. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Loader and exec (mode 0 set-up, 1 waiting, 2 fading after the break, 3 shown only, 4 removal); display
// DisplayAirItemBox; destructor AirItemBoxDestruct. Needs the fourth work record (task flags 10 or 15).
void AirItemBoxExec(Task* task);
void DisplayAirItemBox(Task* task);
// Frees the box's record (TaskFreeWork4Data) and its EnemyWork.
void AirItemBoxDestruct(Task* task);
// Creates a floating box (level 3, task flags 15) at the position holding the item; null when no task can
// be made. Character code drops one.
Task* SpawnAirItemBox(const VECTOR* position, int32_t item);

// Destructor of objects that keep a game-heap buffer in the first word of their fourth work record: frees
// it and clears the word. Nothing without the record or the buffer.
void TaskFreeWork4Data(Task* task);
