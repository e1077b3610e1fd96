// "O BEWIND": an unseen box of rising wind. A player inside it is put into the pushed action; from its
// third frame inside, the push closes a tenth of the gap between the player's upward speed and the box's
// power each frame. The box has no collision record: it tests the two players' positions itself.
// No random draws, no clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The object list's loader and exec. The placement: position the box's centre; angle x, low byte, the
// power (0 acts as 1, above 8 as 8); angle y the box's turn about Y; scale x, y, z the width, height and
// depth, each kept within 10..200. The first frame settles these; every frame after tests players 0 and 1.
void UpdraftExec(Task* task);

// Whether a point lies in the box of a set-up updraft (the faces count as inside).
bool IsInsideUpdraft(const TaskWork* box, float x, float y, float z);

// The frames player n (0 or 1) has spent inside without a break (at most 32); 0 for another n.
int32_t GetUpdraftFrames(const Task* task, int32_t n);
