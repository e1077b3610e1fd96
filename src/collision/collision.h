// Object collision records of tasks.
#pragma once

struct TaskWork;

// Releases the collision record held by the work (its separately allocated shape array first) to the game
// heap and nulls the work's collision pointer. Called by FreeTaskWork.
void FreeCollision(TaskWork* work);
