// The gaming hall's buzzing neon lights ("O LHTG", "O LHTR"): each switches on for up to SET parameter 1
// frames and off for up to SET parameter 2 frames at random, buzzing while lit. Work: mode = 1 lit, 0
// dark; userWord = frames left in the state. Random draws on the game's generator; game thread only.
#pragma once

struct Task;

void LoadBuzzLightG(Task* task);
void LoadBuzzLightR(Task* task);
void BuzzLightExec(Task* task);
void BuzzLightDisplay(Task* task);
