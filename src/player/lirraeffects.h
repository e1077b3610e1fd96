// Character 5's hammer effects: eight stars bursting where the hammer hits the ground, small sparkles
// from the hammer head while it swings, expanding rings around her while she spins and where a spinning
// blow lands, and three stars circling her head while she is dizzy. Each effect is a task of level 6 with
// a TaskWork only that moves, draws and ends itself.
//
// Random numbers come from the game generator; nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Eight stars from the impact point, tilted by the hammer's X and Z angles; skips any it cannot create.
void CreateLirraHammerStars(const VECTOR* position, int32_t angleX, int32_t angleZ);
// One sparkle drifting from the point in a random direction.
void CreateLirraHammerSparkle(const VECTOR* position);

// The dizzy stars (while her action class is 9, then they pop away), one spin ring and one impact ring;
// the character's code creates their tasks, the rings with position and X and Z angles.
void LirraDizzyStarsExec(Task* task);
void LirraSpinRingExec(Task* task);
void LirraImpactRingExec(Task* task);

// The stars' and sparkles' execs, the dizzy stars' second exec, and every effect's display (the execs
// draw through them; the tests reach them through the tasks).
void LirraHammerStarExec(Task* task);
void LirraHammerSparkleExec(Task* task);
void LirraDizzyStarsShrink(Task* task);
void LirraHammerStarDisp(Task* task);
void LirraHammerSparkleDisp(Task* task);
void LirraDizzyStarsDisp(Task* task);
void LirraSpinRingDisp(Task* task);
void LirraImpactRingDisp(Task* task);
// The colours the spin ring last wrote into its panel (four ARGB words), and the dizzy star sprite's
// scale (the same in x and y), as the running effects left them.
const uint32_t* LirraRingPanelColours();
float LirraDizzyStarScale();
