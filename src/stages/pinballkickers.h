// The pinball tables' objects that throw the ball: the two slingshots and the two kinds of bumper (each
// 20th kick of one raises its reward), the kicker that throws a ball it holds, the centre post and the
// side stoppers with their shooter-lane sensors, and the plunger under the ball's start. Rewards go
// through the ring payout. Random extra speeds come from the game generator; no clock.
#pragma once
#include <cstdint>

struct Task;

// PinballState flags these objects read and write.
enum : uint32_t {
    PinballPostRaised = 0x1,
    PinballLeftStopperArmed = 0x2,
    PinballRightStopperArmed = 0x4,
    PinballShooterLane = 0x100,
};

inline constexpr float kPinballKickLimit = 8.0f;
// Object loaders of "SlingL", "SlingR", "Bumper1", "Bumper2", "Emergency" (its list name is
// "O CONTAINEREmergency"), "StoperC", "StoperL", "StoperR" and "StartShot".
void LoadSlingL(Task* task);
void LoadSlingR(Task* task);
void LoadBumper1(Task* task);
void LoadBumper2(Task* task);
void LoadEmergencyKicker(Task* task);
void LoadCentrePost(Task* task);
void LoadStopperL(Task* task);
void LoadStopperR(Task* task);
void LoadStartShot(Task* task);
