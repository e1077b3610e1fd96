// The three mission enemies (hover drones placed by the mission layout): their loaders wait until the
// mission layout lets them appear, they free themselves when their mission state no longer fits and
// report their destruction to the mission (CollectMissionTarget).
#pragma once

struct Task;

void Mi_SpinnaA(Task* task);
void Mi_SpinnaB(Task* task);
void Mi_SpinnaC(Task* task);
