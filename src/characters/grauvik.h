// Character 1, Grauvik: the scientist as the cutscenes move him. A small character on the shared player
// core with his own action states and animation table, steered by the cutscene's move commands, queued
// actions and scripted moves; he takes no damage, carries nothing and has no abilities.
//
// The cutscene engine creates his task (TaskWork, MotionWork and the third work record) with GrauvikExec
// as the exec; the first call builds him. Game thread only; nothing reads the clock.
#pragma once

#include <cstdint>

struct OBJECT;
struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;

// His action states (the TaskWork mode byte).
enum : uint8_t {
    GrauvikActCreate = 0,
    GrauvikActStand = 1,
    GrauvikActRun = 2,
    GrauvikActPathRun = 3,
    GrauvikActPathSlide = 4,
    GrauvikActJump = 5,
    GrauvikActBounced = 6,
    GrauvikActSprung = 7,
    GrauvikActFall = 8,
    GrauvikActSkid = 9,
    GrauvikActPush = 10,
    GrauvikActRecoil = 11,
    GrauvikActStop = 12,
    GrauvikActHeld = 13,
    GrauvikActWallBounce = 14,
    GrauvikActScripted = 15,
    GrauvikActSlide = 16,
    GrauvikActFreeMove = 17,
};

// Entries of his animation table.
inline constexpr int32_t kGrauvikAnimCount = 24;

// The task's exec: creation on the first call, then one frame of the actor (checks, movement, motion,
// drawing, ground probe and collision).
void GrauvikExec(Task* task);
// His figure, the tree every action of his pairs (the cutscenes pair it with motions of their own).
OBJECT* GrauvikModel();
// The destructor: gives the player slot and his texture lists back.
void GrauvikDestroy(Task* task);
// Draws him; the exec calls it every frame (no display routine is kept in the task).
void GrauvikDisplay(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The invulnerability count, then the checks of the current state (which may change it).
void GrauvikCheckAction(TaskWork* work, MotionWork* motion, PlayerWork* player);
