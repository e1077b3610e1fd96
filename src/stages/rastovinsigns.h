// Level 4's tank "O TANKA" and sign board "O SIGNB".
#pragma once
#include <cstdint>

struct Task;

// The object-list loaders (task: the placed object's task).
void TankExec(Task* task);
void SignBoardExec(Task* task);
