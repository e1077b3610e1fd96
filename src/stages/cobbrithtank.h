// Level 12 act 0's water-tank tasks: the tank's water surface, the lower drain controller, the drained
// tank's surface, the two floats, and the drain controller's children (the plug, the grate, the upper
// pool's surface and the falling water). Each ends itself when the level/act key it was made with no
// longer matches. Game thread only.
#pragma once

struct Task;

// Made by CobbrithTankSetup at task level 3, in this order.
void TankSurfaceInit(Task* task);
void LowerDrainInit(Task* task); // sets switch 0 off at its start
void DrainedTankSurfaceInit(Task* task);
void CreateTankFloats();

// Children of the drain controller.
void DrainPlugInit(Task* task);
void DrainGrateInit(Task* task);
void UpperPoolSurfaceInit(Task* task);
void DrainFallInit(Task* task);

// True for the task of one of the two floats, and of the drain plug.
bool IsTankFloat(const Task* task);
bool IsDrainPlug(const Task* task);
