// Level 2's circling birds. Built so far: the flight routines its eagle shares with level 1's gulls. A
// bird flies after a flight point that itself chases random targets around the bird's home. The bird's
// records: the motion record's speed is the flight point, its words 0 the flap (the speed of the flying
// motion), 1-3 the home and 4-6 the current target; the fourth record's words 0-2 the reference point (the
// flight point the last target was picked from); the TaskWork's scale y the circle's extra radius.
// Targets come from the game generator.
#pragma once

#include "lib3d/types.h"

struct Task;

// The flap a new target starts with.
inline constexpr float kFlightFlapStart = 2.0f;

// A target at a random angle a: home + ((scale y + 80) x sin a, |80 x sin a|, (scale y + 80) x cos a);
// the flap := 2.
void PickFlightTarget(Task* task);
// The flight point moves 0.7 toward the target; once the bird is farther from the reference point than
// half the way from it to the flight point, the reference point becomes the flight point and a new
// target is picked.
void FlyTowardTarget(Task* task);

// The bird's records, as above; the task must have its motion and fourth records.
float& FlightFlap(Task* task);
VECTOR& FlightPoint(Task* task);
VECTOR FlightHome(const Task* task);
VECTOR FlightTarget(const Task* task);
// Sets the home and the reference point.
void SetFlightHome(Task* task, const VECTOR& home);
