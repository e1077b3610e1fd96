// The gaming hall's flip-book neon ("O M1FNEO"): it shows pictures 0-3 in turn, each for SET parameter 3
// (the pitch, truncated) + 2 frames. Work: subMode = picture, userWord = picture counter. Game thread only.
#pragma once

struct Task;

void LoadNeon(Task* task);
void NeonExec(Task* task);
void NeonDisplay(Task* task);
void NeonDestroy(Task* task);
