// Automation for tests and CI, read from the environment only (the command line stays the game's).
#pragma once
#include <cstdint>

namespace host {

// BRAKMOOR_FRAMES: the number of main-loop frames after which the game quits as Alt+F4 would;
// 0 when unset. A value that is not a positive whole number is refused with a message and counts as 0.
int64_t AutomationFrameLimit();

// SIGINT and SIGTERM become a close request of the window (the documented shut-down then runs).
void InstallQuitSignalHandlers();

// True once SIGINT or SIGTERM arrived; the event pump turns it into one close request.
bool TakeQuitSignal();

} // namespace host
