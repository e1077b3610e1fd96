// Level 6's hull interior (act 2): the animated machinery ("O MEKA", "O TUTU"), the escalator with its
// moving steps, the patrolling service robots ("O ROBO A", "O ROBO B") and the loose bucket, box and
// potted plant, which slide with the tilted gravity and settle again when the hull lies level. All keep
// to one of two strips of floor. Game thread only; nothing random, nothing read from the clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Legs of a robot's patrol (its sub-mode): out past the far mark, back to the near one, on past it, and
// back to the far one again.
enum RobotPatrolLeg : uint8_t { kPatrolOut = 0, kPatrolBack = 1, kPatrolPast = 2, kPatrolReturn = 3 };
// Steps of the second robot's patrol (its sub-mode): out to the far mark, turning about, back to the near
// mark, on past it, turning about, and back; the turns end facing the target yaw.
enum RobotBPatrolStep : uint8_t {
    kRobotBOut = 0,
    kRobotBTurnAtFar = 1,
    kRobotBBack = 2,
    kRobotBPast = 3,
    kRobotBTurnAtNear = 4,
    kRobotBReturn = 5,
};
struct TaskWork;

inline constexpr float kInteriorRangeSq = 1020100.0f, kMachineRangeSq = 4040100.0f;
// The floor strips: x within m..600-m; z within m-440..-370-m (side 0) or 370+m..440-m (side 1).
inline constexpr float kStripX = 600.0f, kStripNear = 370.0f, kStripFar = 440.0f;
inline constexpr float kPatrolLeast = 10.0f;

// Holds the point on its strip (side 0 or 1) for the margin.
void ClampToFloorStrip(VECTOR* position, int32_t side, float margin);
// Turns the yaw toward the home point by at most 0x200; the remaining absolute difference.
int32_t TurnTowardHome(TaskWork* work, const VECTOR& home);
// The gravity counts as tilted while either of its angles is not 0.
bool IsGravityTilted();

// Robot modes.
enum : uint8_t {
    kRobotSetUp = 0,
    kRobotPatrol = 1,
    kRobotTilted = 2,
    kRobotRighting = 3,
    kRobotWalkingHome = 4,
    kRobotTurningBack = 5,
};
// Loose object modes.
enum : uint8_t { kLooseSetUp = 0, kLooseResting = 1, kLooseSliding = 2, kLooseSettling = 3 };

void LoadMeka(Task* task);
void LoadTutu(Task* task);
void LoadEscalator(Task* task);
void RobotAExec(Task* task);
void RobotBExec(Task* task);
void VorraspBucketExec(Task* task);
void BoxExec(Task* task);
void PlantExec(Task* task);
void MachineExec(Task* task);
void VorraspEscalatorExec(Task* task);
void EscalatorStepExec(Task* task);

// Displays: the looping action in view (its frame advancing unless the game is paused), the robots
// turned by Z, X and Y, the escalator steps.
void DrawLoopingAction(Task* task);
void DrawRobot(Task* task);
void DrawRobotB(Task* task);
void DrawEscalatorStep(Task* task);

// A robot's home (kept in its fourth work record): 1, or 0 for another task.
int32_t GetRobotHome(const Task* task, VECTOR* home);
