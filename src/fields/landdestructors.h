// The destructors of objects that are solid through dynamic land records of their own: the record (kept
// in the object's TaskWork user0, a second one in user1) leaves the dynamic land list and goes back to
// the pool when the object's task dies. Game thread only.
#pragma once

struct Task;

// Removes and frees the record in user0 when there is one; an object without one is left alone.
void FreeObjectLand(Task* task);
// The same, installed by objects that always take their record at set-up.
void FreeObjectLandNoCheck(Task* task);
// Releases the records in user0 and user1 as FreeObjectLand releases one.
void FreeObjectLandPair(Task* task);
// FreeObjectLand, then frees the object's child tasks.
void FreeObjectLandAndChildren(Task* task);
