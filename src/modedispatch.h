// The top-level mode machine: one frame of the current mode per active main-loop pass, and the
// switches between modes on the results the screens and stage machines report.
//
// Modes: 0 start, 24 logo entry, 1 logo, 8 movie, 2 title, 3 stage select, 4 story stage, 5 hub field
// or garden, 9 stage from the menus, 10 mission, 11 menu entry, 12 menus, 17/18 story introduction,
// 19/20 and 43/44 tutorials, 21/22 story end. A result a mode does not list leaves the mode as it is.
#pragma once
#include <cstdint>

// The current top-level mode (0 at start).
extern int32_t ModeWord;

// The entry kind handed to the menus by mode 11: 0 fresh, 1 after a story or mission screen, 2 after
// a stage chosen from the menus, 3 after a tutorial.
extern uint8_t ModeArgument;

// 0 normally; 1 makes mode 11 release and wait one frame before re-initialising; 2 while that frame passes.
extern uint8_t ReleasePending;

// Set when a story stage reports the story complete; mode 4 then waits for the running save.
extern uint8_t StoryEndPending;

// The movie playlist mode 8 plays.
extern int32_t MovieWord;

// The last result read from the mode's step (0 once handled).
extern int32_t ModeResult;

// Runs the current mode once (modes marked "then" run the next mode in the same frame); returns 0.
int32_t ModeDispatch();

// Menu entry: loading flag, MenuReinit, camera and clip, default view, object texture lists,
// character 0's motions, the menu root task with the entry kind. Returns 0.
int32_t MenuEnter(uint8_t argument, uint8_t releasePending);

// Music task freed, frame-rate mode (1, 1), interval 1, heap and pool reset, black background,
// texture lists released, drawing shut down, level 0 act 1.
void MenuReinit();

// One menu frame: depth compare, GameStep, then the menu root task's result (-2 without one).
int32_t MenuStep(uint8_t argument);

// Pads, the task exec pass, fog suspended, the display pass; present-hold := 0. Returns 0.
int32_t GameStep();

// Default depth compare 1, object texture lists released, the menu root task freed, every task
// killed. Returns 0. Also run at program end.
int32_t FreeGameSide();
