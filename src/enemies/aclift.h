// "E ACLIFT": the launch lift of level 6 with its flying robot. When player 0 comes within 1000 the
// lift's doors slide open, a robot rises on the platform and takes off, flies a left loop, a right loop or
// a straight climb (parameter 2), then dives at the player and fires its two pods, homing missiles that
// follow a marker on the ground under the player and burst into a growing blast sphere. The lift closes
// and launches another robot once the first is gone. A player who touches the robot without attacking is
// thrown back (KnockPlayerBack, which the hovering robot's ram uses too). Random values come from the
// game generator, never the clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The object-list loader; installs the lift's exec, display and destructor.
void AcLiftLoad(Task* task);
void AcLiftExec(Task* task);
void DrawAcLift(Task* task);
// Frees the lift's children (the robot and its pods); the lift's land is its collision boxes.
void AcLiftDestructor(Task* task);
// The flying robot (a child of the lift): its first exec (the set-up) and its exec.
void AcRobotInit(Task* task);
void AcRobotExec(Task* task);
// A pod (a child of the robot): its first exec and its exec.
void AcPodInit(Task* task);
void AcPodExec(Task* task);

// Player 0 is thrown back from the object: 3.5 forward and 1.8 up in its own frame, turned along the
// line from the object to the player, 60 frames without control, raised by 1. Nothing without player 0.
void KnockPlayerBack(const TaskWork* work);

// Lift modes.
enum : uint8_t {
    kAcLiftWaitMode = 0,
    kAcLiftOpenMode = 1,
    kAcLiftRaiseMode = 2,
    kAcLiftLaunchMode = 3,
    kAcLiftLowerMode = 4,
    kAcLiftCloseMode = 5,
};
// Robot modes (3 is never entered).
enum : uint8_t {
    kAcRobotRideMode = 0,
    kAcRobotLiftOffMode = 1,
    kAcRobotClimbMode = 2,
    kAcRobotLoopLeftMode = 4,
    kAcRobotLoopRightMode = 5,
    kAcRobotClimbAwayMode = 6,
    kAcRobotDiveMode = 7,
    kAcRobotRollAwayMode = 8,
    kAcRobotExplodeMode = 11,
};
// Robot task flags.
enum : uint16_t {
    AcRobotCollide = 0x100,
    AcRobotLaunch = 0x200,
    AcRobotAttack = 0x400,
};
// Pod modes.
enum : uint8_t {
    kAcPodWaitMode = 0,
    kAcPodLaunchMode = 1,
    kAcPodFlyMode = 2,
    kAcPodBurstMode = 3,
    kAcPodGoneMode = 4,
};
