// Event movers: small tasks that, for a set number of frames, carry an entity along a straight line,
// turn it, or pin it to another entity or to a player's held-item point. A script starts a mover and
// waits with EV_Wait; the mover ends itself. Up to 10 run at once (a new one takes the lowest free slot).
//
// A mover's first run, in the logic step of its starter, only arms it: the entity moves in the following
// steps and stands on its end after the n-th. A frame count of 0 counts as 1. Carried and reference
// entities are held by handle: when one dies the mover ends quietly. Movers are tasks of the event thread,
// so the end of the event deletes those still running. Game thread only; no clock.
#pragma once

#include <cstdint>

struct Task;

inline constexpr int32_t kEventMoverSlots = 10;
// The frame count of EV_CarryEntity that keeps the entity pinned until a stop call.
inline constexpr int32_t kEventMoverEndless = -1;

// Each starter answers the mover's slot, or -1 when no slot is free (or nothing could be had).

// From the start to the end position over n frames, keeping the entity's present angles.
int32_t EV_MoveEntity(Task* entity, float startX, float startY, float startZ, float endX, float endY,
                      float endZ, int32_t frames);
// The same, also turning from the start to the end angles (per-frame steps truncated: the end angle may be
// missed by a little); the Deg form takes the angles in degrees.
int32_t EV_MoveTurnEntity(Task* entity, float startX, float startY, float startZ, float endX, float endY,
                          float endZ, int32_t startAX, int32_t startAY, int32_t startAZ, int32_t endAX,
                          int32_t endAY, int32_t endAZ, int32_t frames);
int32_t EV_MoveTurnEntityDeg(Task* entity, float startX, float startY, float startZ, float endX, float endY,
                             float endZ, float startAX, float startAY, float startAZ, float endAX,
                             float endAY, float endAZ, int32_t frames);
// The entity at the reference entity's position plus the offset, keeping its present angles, for n frames
// (kEventMoverEndless: until stopped).
int32_t EV_CarryEntity(Task* entity, float x, float y, float z, int32_t frames, Task* reference);
// The same, turning from its present angles to the end angles.
int32_t EV_CarryTurnEntity(Task* entity, float x, float y, float z, int32_t endAX, int32_t endAY,
                           int32_t endAZ, int32_t frames, Task* reference);
// The same, its angles keeping the offset's direction against the reference entity's angles.
int32_t EV_CarryFollowAngles(Task* entity, float x, float y, float z, int32_t frames, Task* reference);
// The entity at player n's held-item point plus the offset, turned with the player; its angles untouched.
int32_t EV_CarryByPlayer(Task* entity, int32_t player, float x, float y, float z, int32_t frames);
// The script interface's name for the same: the entity held at the offset from the held-item point of the
// character in that character slot (the slots are the player numbers) for n frames.
int32_t EV_HoldEntity(Task* entity, int32_t slot, float x, float y, float z, int32_t frames);
// Deletes at once every mover that carries the entity / every mover.
void EV_StopEntityMovers(Task* entity);
void EV_StopMovers();
