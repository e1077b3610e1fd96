// The final battle module's effects of Torvo's final form: the first execs (initialisers) of the tasks
// that Torvo's code creates, each with the player's number in its TaskWork's value. Each installs its
// own exec, display and destructor on its first call.
#pragma once

#include "lib3d/types.h"

struct Task;

// The water wake under the running player; Torvo creates it when the form starts.
void Nyru7WakeInit(Task* task);
// The sparkle that follows the player (the second spin effect of the form).
void Nyru7SparkleAttachedInit(Task* task);
// The sparkle left behind where the homing attack starts.
void Nyru7SparkleLeftInit(Task* task);
// The after-image streak (the spin effect of the form).
void Nyru7StreakInit(Task* task);
// A puff of the wake's spray thrown with the velocity from the position.
void Nyru7WakePuff(const VECTOR* velocity, const VECTOR* position, float size);
