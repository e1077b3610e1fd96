// Level 8's background task: per act the background colours, the stage light, the draw settings (fog,
// clip pairs, background scale by act and detail level) and the three sky models; act 2 shows its skies
// only high on the slope and far down it. Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

// The background table's set-up routine for level 8: installs exec, display and destructor.
void YorrelBgTask(Task* task);
// Every frame: ends itself outside level 8, follows the act by its phases (mode = act x 3 + phase: 0
// set-up, 1 running, 2 leaving), then draws.
void YorrelBgExec(Task* task);
void YorrelBgDisplay(Task* task);
// Dying while act 2 runs or leaves switches the fog off.
void YorrelBgDestructor(Task* task);
// Copies the current act's row for the current detail level into LevelFog and StageViewSettings (the
// background's far clip 1000 below the stored one). Nothing outside acts 0-3.
void YorrelLoadDrawSettings();
