// The rival robots that fight character 6 at the end of levels 2 ("E Q-409") and 5.
#pragma once

struct Task;

// The object-list loader of the rival robot.
void LoadRivalRobot(Task* task);
