// Level 1's goal figures: "O BZ", an animated figure with a smoking model beside it (act 1), and "O
// FROG", a frog floating inside a spinning barrier (act 2). Player 0 touching either within
// (scale x + 1) x 14 starts the stage clear; story event flags decide whether and how they appear.
// Game thread only; no random draws but the smoke's own.
#pragma once
#include <cstdint>

struct Task;

// "O BZ": exec (its loader), display and touch test (1 when it began the stage clear).
void GoalFigureExec(Task* task);
void DrawGoalFigure(Task* task);
int32_t CheckGoalFigureTouch(Task* task);

// "O FROG": exec (its loader), display by story event flag 411 (the part-model variant or the plain
// frog), the two draws and the touch test.
void GoalFrogExec(Task* task);
void DrawGoalFrogByFlag(Task* task);
void DrawGoalFrogVariant(Task* task);
void DrawGoalFrog(Task* task);
int32_t CheckGoalFrogTouch(Task* task);
// The frogs' shared touch test: when player 0 comes within the touch radius, the stage clear starts and
// the object's mode becomes 3.
void FrogTouchClear(Task* task);

// Counts the object's frames and sets its scale y to sine(count degrees) x 2.5.
void BobScaleYBySine(Task* task);

// Edit display: the fixed marker object at the task's position, scaled uniformly by 1 + scale x.
void DrawFixedObjectScaled(Task* task);
