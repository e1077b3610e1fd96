// The script interface for the scene's entities: the characters (player tasks, one per character slot
// 0-7) and the event objects a script creates in slots of its own. Both carry a character extension
// record (player/charext.h) through which the script queues actions and recorded paths, turns heads,
// gives move commands and starts lip movement; the entity's own per-frame code plays them.
//
// Object slots are task handles owned by the script: a task that died (deleted itself, or went with the
// end of the event) reads as an empty slot, so freeing a slot never reaches an unrelated task that has
// since taken the pool record. Every entity operation ignores a null entity; queries answer null or 0.
// Angles a script gives for characters and for EV_SetAngle are stored with y as 0x4000 - y.
// Game thread (and the event threads switched inside it) only; no clock.
#pragma once

#include "taskhandle.h"

#include <cstdint>

struct ACTION;
struct MOTION;
struct OBJECT;
struct ScriptMovePath;
struct TEXLIST;
struct Task;
struct TaskWork;

using TaskFunc = void (*)(Task*);
// Makes an event object's task with its extension record; null when it could not.
using EventObjectCreateFunc = Task* (*)();

// Characters ---------------------------------------------------------------------------------------------

// The task of character slot n (0-7), or null.
Task* EV_GetCharacter(int32_t n);
// When slot n is empty: a character task (TaskWork, MotionWork and the third work record, level 1) with
// the character's main as exec, player number n, the position and the angles; its first exec builds the
// character. The new task, or null when the slot is taken, n is outside 0-7 or no task could be had.
Task* EV_CreateCharacter(int32_t n, TaskFunc main, float x, float y, float z, int32_t ax, int32_t ay,
                         int32_t az);
// Deletes slot n's task (deferred).
void EV_DeleteCharacter(int32_t n);
// Neutral state for a scene's start or end: controls cleared, the control-back request, velocity 0, let go
// by an object holding it. 0 when the slot is empty, else 1.
int32_t EV_ResetCharacter(int32_t n);

// Event objects -----------------------------------------------------------------------------------------

// Frees the slot's task, then puts a generic event actor there at the position with the angles (stored
// as given). Its TaskWork, or null with the slot empty when no actor could be made.
TaskWork* EV_CreateObject(TaskHandle* slot, float x, float y, float z, int32_t ax, int32_t ay, int32_t az);
// The same with the task the create function makes; a null function writes an error line and leaves the
// slot empty.
TaskWork* EV_CreateObjectFunc(TaskHandle* slot, EventObjectCreateFunc create, float x, float y, float z,
                              int32_t ax, int32_t ay, int32_t az);
// Deletes the slot's task (deferred) when it still lives; the slot becomes empty.
void EV_FreeObject(TaskHandle* slot);
// The slot's task, or null when it is empty or its task has died.
Task* EV_ObjectOf(const TaskHandle* slot);

// Placement ---------------------------------------------------------------------------------------------

// Clears a player entity's velocities; other entities are left alone.
void EV_ResetVelocity(Task* entity);
// Velocity reset, then the position; a player also has the newest entry of its position history
// overwritten, so followers and trails jump with it.
void EV_SetPosition(Task* entity, float x, float y, float z);
// Velocity reset, then the angles x, 0x4000 - y, z.
void EV_SetAngle(Task* entity, int32_t x, int32_t y, int32_t z);
// Bit 0 keeps the entity on the ground below it, bit 1 tilts it to the ground's slope.
void EV_SetGroundMode(Task* entity, int32_t mode);
// 0: no shadow.
void EV_SetShadowSize(Task* entity, float size);
// The radius of the entity's first collision shape.
void EV_SetCollisionRadius(Task* entity, float radius);

// Controls ----------------------------------------------------------------------------------------------

// Actions, paths, look, move command and lip movement all cleared.
void EV_ClearAllControls(Task* entity);
// Appends an action to the entity's action queue, played by its display: flags bit 0 loops the motion
// (until another action follows), bit 2 draws through the late queue, bit 3 per polygon sorted, bit 5
// keeps the current lighting; link frames n > 0 blend from the previous action over n + 1 frames; speed
// in motion frames per frame.
void EV_QueueAction(Task* entity, ACTION* action, TEXLIST* texList, float speed, uint32_t flags,
                    int32_t linkFrames);
void EV_QueueMotion(Task* entity, OBJECT* object, MOTION* motion, TEXLIST* texList, float speed,
                    uint32_t flags, int32_t linkFrames);
void EV_ClearActions(Task* entity);
// Waits frame by frame while the entity's action queue is not empty (or until the entity dies).
void EV_WaitActions(Task* entity);
// Appends a recorded path (speed in path entries per frame; flags bit 0 loops, bit 1 plays it from where
// the entity stands when the queue was empty).
void EV_QueuePath(Task* entity, const ScriptMovePath* path, float speed, uint32_t flags);
void EV_ClearPaths(Task* entity);
// Waits frame by frame while the entity's path queue is not empty (or until the entity dies).
void EV_WaitPaths(Task* entity);

// Look modes: 0 off, 1 by angles (the second and third are the wanted y and z), 2 at a point, 3 at the
// target entity plus the offset turned by its angles.
void EV_LookOff(Task* entity);
void EV_LookAtAngles(Task* entity, int32_t a, int32_t b, int32_t c);
void EV_LookAtPoint(Task* entity, float x, float y, float z);
void EV_LookAtEntity(Task* entity, Task* target, float x, float y, float z);

// Move commands, carried out by a character's own control code (the generic actor ignores them): walk to
// a point (with the two speed values of the Ex form kept for the character), turn by angles.
void EV_ClearMove(Task* entity);
void EV_MoveToPoint(Task* entity, float x, float y, float z);
void EV_MoveToPointEx(Task* entity, float x, float y, float z, float speed, float accel);
void EV_TurnBy(Task* entity, int32_t x, int32_t y, int32_t z);
// Waits frame by frame while the entity's move command is not 0 (or until the entity dies).
void EV_WaitMove(Task* entity);
