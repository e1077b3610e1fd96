// "E HEVY": the flying serpent of eleven segments that circles its home point high up (levels 2, 7, 8).
#pragma once

struct Task;

// The exec named in the object lists; its first frame sets the serpent up.
void FlyingSerpentExec(Task* task);
