// The OKKAVAN boss's attack modes 2 to 9, each a sub-mode machine that brings the machine up from below
// the arena at a place chosen from player 1's position, attacks and ends below the arena again with
// OkkavanNextAttack: the dive with its leaps, the side shot, the strafe, the back beam (the rear cockpit
// out), the corner rise, the front charge (the front cockpit out, the discs thrown), the length sweep
// that destroys a strip and the burst up through the floor. Game thread only; no clock.
#pragma once

struct Task;

void OkkavanDiveAttack(Task* boss);
void OkkavanSideShot(Task* boss);
void OkkavanStrafeRun(Task* boss);
void OkkavanBackBeam(Task* boss);
void OkkavanCornerRise(Task* boss);
void OkkavanFrontCharge(Task* boss);
void OkkavanSweepPath(Task* boss);
void OkkavanFloorBurst(Task* boss);
