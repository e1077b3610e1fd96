// Level 3's scenery: fences and plant pots (eight variants of one table-driven routine, solid), the bow
// window and the girder (plain scenery), the lamp post whose shades face the camera, the mirror hall's
// candles (only on level 3 act 2) with flickering flames, and the flags that flutter while player 1 is
// within their animate distance. Uses the game generator (the flames' start frames), never the clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;
struct OBJECT;

// The fence and plant loaders (variants 0 to 7: "O FENCE 1", "O FENCE 2", "O PLANT 1" to "O PLANT 6"),
// the shared routine and its display.
void LoadFence1(Task* task);
void LoadFence2(Task* task);
void LoadPlant1(Task* task);
void LoadPlant2(Task* task);
void LoadPlant3(Task* task);
void LoadPlant4(Task* task);
void LoadPlant5(Task* task);
void LoadPlant6(Task* task);
void FencePlantExec(Task* task);
void DrawFencePlant(Task* task);

// "O BOW WINDOW" and "O GIRDER": plain scenery.
void LoadBowWindow(Task* task);
void LoadGirder(Task* task);

// "O LAMP": the post and its two camera-facing shades (drawn late).
void PompellLampExec(Task* task);
void DrawPompellLamp(Task* task);
// Draws the node at its offset turned to face the camera (the object's own y angle undone).
void DrawFacingShade(const TaskWork* work, const OBJECT* node);

// "O CANDLE 1" and "O CANDLE 2": loaders, the shared exec, the display, a shade facing the camera and
// the three flames.
void LoadCandle1(Task* task);
void LoadCandle2(Task* task);
void CandleExec(Task* task);
void DrawCandle(Task* task);
void DrawCandleShade(const TaskWork* work, const OBJECT* node);
void DrawCandleFlames(const TaskWork* work);

// "O FLAG 1", "O FLAG 2" and "O FLAG W LAMP": loaders, the flags' exec and display, the lamp flag's.
void LoadFlag1(Task* task);
void LoadFlag2(Task* task);
void FlagExec(Task* task);
void DrawFlag(Task* task);
void FlagWithLampExec(Task* task);
void DrawFlagWithLamp(Task* task);
// The flag's motion frame.
float GetFlagFrame(const Task* task);
