// Scripted prop actors: create routines a script hands to EV_CreateObjectFunc, which places the new task
// in one of the event's entity slots; from then on the entity controls move, turn and animate it. Robots A
// to D of the robot series (D carries a part at node 54), the pursuing robot and the motion-row actor (one
// each, kept in a slot of their own that their release clears), a car and a static prop. Also the
// utilities scripts apply to any entity: EV_KillTask and switching its collision off and on.
//
// Every create routine returns the new task, or null when no task (or extension record) could be had.
// Game thread only; no clock, no random numbers.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;

// The series robots by their numbers: A is Q411, B Q410, C Q409 and D Q-407 (the jet at node 54).
Task* EV_CreateQ411Actor();
Task* EV_CreateQ410Actor();
Task* EV_CreateQ409Actor();
Task* EV_CreateQ407Actor();
Task* EV_CreateSeriesRobotA();
Task* EV_CreateSeriesRobotB();
Task* EV_CreateSeriesRobotC();
Task* EV_CreateSeriesRobotD();
// Robot D's part on its last drawn frame: 1 when it was placed from the model's rest pose (no scripted
// action), 0 from the action's node 54, -1 for anything but a robot D that has drawn.
int32_t EV_SeriesRobotPartFromRest(const Task* robot);

Task* EV_CreatePursuerRobot();
// Sets the pursuing robot's motion speed; its work, or null when there is none.
TaskWork* EV_PursuerRobotSetMotionSpeed(float speed);
Task* EV_GetPursuerRobot();

// The car: a sphere of size 0 that it registers only once a script gives it a collision size.
Task* EV_CreateGroundActor();
Task* EV_CreateStaticProp();
// The generic event actor (moves, follows the ground and draws its action queue's head) whose models go
// through the depth-sorted late list, for props with see-through parts.
Task* EV_CreateSortedActor();

// The actor whose motions chain from row to row (rows 0-3; row 1 plays once and goes on to row 2).
Task* EV_CreateMotionRowActor();
// Row and speed as given, frame 0, when the actor exists; a row outside 0-3 is refused with a debug line.
void EV_MotionRowActorSetRow(int32_t row, float speed);
Task* EV_GetMotionRowActor();
// The actor's row and frame (-1 and 0 when there is none).
int32_t EV_MotionRowActorRow();
float EV_MotionRowActorFrame();
// The biplane with Kipo's head in the cockpit is the motion-row actor under its script names: the create
// routine and the row switch (row at frame 0 with the speed).
Task* EV_CreatePlaneActor();
void EV_SetPlaneActorMotion(int32_t row, float speed);
// The prop actor (one fixed model with the common texture list, turned Z, X, Y) is the static prop.
Task* EV_CreatePropActor();

// Deletes the task (deferred) when it is not null; returns it.
Task* EV_KillTask(Task* task);
// The shared destructor of event tasks that keep a record from the game heap in their TaskWork's user1
// word: frees it and clears the word. Nothing without a work record or a record.
void EV_FreeSlotRecord(Task* task);
// Push bits 0x30 of every shape of the task's collision record set; EV_EnableCollision clears 0x10 only.
// Nothing without a task, work or record.
void EV_DisableCollision(Task* task);
void EV_EnableCollision(Task* task);
