// The character extension record of characters that scripts can drive.
#pragma once

struct TaskWork;

// Releases the character extension record held by the work (after emptying its action and path queues)
// and nulls the work's extension pointer. Called by FreeTaskWork.
void CharExtFree(TaskWork* work);
