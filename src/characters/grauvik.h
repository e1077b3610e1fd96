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
    kGrauvikActCreate = 0,
    kGrauvikActStand = 1,
    kGrauvikActRun = 2,
    kGrauvikActPathRun = 3,
    kGrauvikActPathSlide = 4,
    kGrauvikActJump = 5,
    kGrauvikActBounced = 6,
    kGrauvikActSprung = 7,
    kGrauvikActFall = 8,
    kGrauvikActSkid = 9,
    kGrauvikActPush = 10,
    kGrauvikActRecoil = 11,
    kGrauvikActStop = 12,
    kGrauvikActHeld = 13,
    kGrauvikActWallBounce = 14,
    kGrauvikActScripted = 15,
    kGrauvikActSlide = 16,
    kGrauvikActFreeMove = 17,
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
