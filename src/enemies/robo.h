// "E ROBO" / "E HIYOKO": the hovering robot with its catching drone. It dozes while hovering until
// player 0 makes noise near it (a jump, or running), patrols, and when it sees the player ahead launches
// the drone, which flies at the player under a beam of sinking rings and holds the player it touches
// (action 33); the robot rams players that come within 60 (KnockPlayerBack), then flies to the drone,
// brakes, turns round and waits until the drone has docked again. The drone is the robot's child and goes
// with it. Random values come from the game generator, never the clock.
#pragma once
#include <cstdint>

struct Task;

// Sub-modes of the ram: blending into the ram pose (the blend's end steps on), lowering the head, charging,
// blending back, done.
enum RoboRamSub : uint8_t {
    kRoboRamBlendIn = 0,
    kRoboRamLower = 1,
    kRoboRamCharge = 2,
    kRoboRamBlendOut = 3,
    kRoboRamDone = 4
};

// The loader both object-list names use; installs the exec, display and destructor. A robot whose
// enemy work cannot be had is deleted.
void RoboLoad(Task* task);
void RoboExec(Task* task);
void RoboDisplay(Task* task);
// Frees the robot's private copy of the docked drone's model.
void RoboDestructor(Task* task);
// The drone: its first exec (the set-up), exec and display.
void RoboDroneLoad(Task* task);
void RoboDroneExec(Task* task);
void RoboDroneDisplay(Task* task);
// The drone's beam rings (its children).
void BeamRingExec(Task* task);
void BeamRingSmallExec(Task* task);

// Robot modes.
enum : uint8_t {
    kRoboDoze = 0,
    kRoboWake = 1,
    kRoboPatrol = 2,
    kRoboWaitDrone = 3,
    kRoboShake = 4,
    kRoboFetch = 5,
    kRoboBrake = 6,
    kRoboWaitDock = 7,
    kRoboRam = 8,
    kRoboFall = 9,
    kRoboDeath = 10,
};
// Robot task flags.
enum : uint16_t {
    RoboDroneDocked = 0x0100,
    RoboDroneDone = 0x0200,
    RoboCollide = 0x0400,
    RoboRamming = 0x0800,
    RoboDrowsy = 0x1000,
    RoboBlending = 0x2000,
};
// Drone modes.
enum : uint8_t {
    kDroneDocked = 0,
    kDroneRise = 1,
    kDroneHunt = 2,
    kDroneSpin = 3,
    kDroneReturn = 4,
    kDroneDock = 5,
};
// The drone's task flag: it holds a player.
inline constexpr uint16_t kDroneCaught = 0x8000;
