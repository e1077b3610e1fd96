// The automatic-control handler that every character's forced-action or request check runs before any
// request code: it carries out the command a cutscene or the player control interface wrote into the
// CharExtWork.
#pragma once

#include <cstdint>

struct TaskWork;

// Commands 1 to 4 switch the pad off (the movement code drives); 5 turns by the command's y angle, 6
// turns to it, each once (the heading setter ends the command). Answers 1 while a command is active; any
// other command gives the pad back and answers 0. A work without a CharExtWork answers 0. Torvo's and
// Kipo's request handlers call it under this name, the other characters as ProcessEventMoveCommand,
// which does the same.
int32_t KipoApplyAutoControl(TaskWork* work);
int32_t ProcessEventMoveCommand(TaskWork* work);

// The first steps of the request checks. With a command set in the work's CharExtWork the handler runs
// and the answer is true: the check takes nothing else this frame.
bool TakeAutoControl(TaskWork* work);
// With a scripted move waiting in the CharExtWork's path queue the work's mode becomes `scriptedMode`,
// `clearBits` leave its flags, and the answer is true.
bool StartQueuedScriptedMove(TaskWork* work, uint8_t scriptedMode, uint16_t clearBits);
