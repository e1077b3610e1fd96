// Level 4's tank "O TANKA" and sign board "O SIGNB".
#pragma once
#include <cstdint>

struct Task;

// The object-list loaders (task: the placed object's task).
void TankExec(Task* task);
void SignBoardExec(Task* task);
// The poster list a sign board's scale x selects: 0-4 for "POSTER0" .. "POSTER4" by its tens (below 10,
// below 20, below 30, below 40, and 40 and above).
uint32_t SelectSignPoster(const Task* task);
