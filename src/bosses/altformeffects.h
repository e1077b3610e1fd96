// The level-19 boss module's effects of Torvo's alternate form: the execs of the tasks that Torvo's effect
// starters create (a TaskWork with the player's number in its value). Each installs its own exec,
// display and destructor on its first call.
#pragma once

struct Task;

// The spin effect (level 6), the second spin effect and the homing effect (level 5).
void AltFormSpinEffectExec(Task* task);
void AltFormSpinEffect2Exec(Task* task);
void AltFormHomingEffectExec(Task* task);

// First exec of the companion that follows Torvo while his alternate form lasts (a TaskWork with the
// player's number in its value); Torvo creates it when the form starts.
void AltFormCompanionInit(Task* task);
