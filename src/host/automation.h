// Automation for tests and CI, read from the environment only (the command line stays the game's).
#pragma once
#include <cstdint>
#include <string>

namespace host {

// BRAKMOOR_FRAMES: the number of main-loop frames after which the game quits as Alt+F4 would;
// 0 when unset. A value that is not a positive whole number is refused with a message and counts as 0.
int64_t AutomationFrameLimit();

// SIGINT and SIGTERM become a close request of the window (the normal shut-down then runs).
void InstallQuitSignalHandlers();

// True once SIGINT or SIGTERM arrived; the event pump turns it into one close request.
bool TakeQuitSignal();

// BRAKMOOR_START_MODE: the top-level mode the mode machine enters where it would first enter the logo
// (2 the title, 3 the debug stage select, 10 the debug stage select leading into mission play). Read once
// at start-up: unset or empty keeps the logo and returns true; any other value returns false with
// `error` naming it.
bool LoadStartModeFromEnvironment(std::string* error);
// The mode read at start-up, or 0 for the logo.
int32_t AutomationStartMode();

// BRAKMOOR_UNPACED=1 with a pad script installed: the frame pace and the logo loop do not wait for the
// clock. Every pass of those loops is still one frame, so a scripted run plays as a paced one would,
// only sooner. False without a script, whatever the variable says (read once, at the first call).
bool AutomationUnpaced();

// BRAKMOOR_SKIP_LOGOS=1: the start-up logo sequence is passed without showing its screens (the main
// sequence's lines are still printed, and the main loop starts as it would after them). A debugging aid
// for runs that look at what comes later; the mode machine's own logo mode is not touched. Read once at
// start-up: unset or empty keeps the sequence and returns true; any other value than 1 returns false with
// `error` naming it.
bool LoadSkipLogosFromEnvironment(std::string* error);
// True when the run asked to pass the start-up logos.
bool AutomationSkipsLogos();

// BRAKMOOR_DRAW_ONLY_SHOTS=1 with BRAKMOOR_UNPACED=1 and a pad script: the main loop has the device draw
// only the frames whose picture a screenshot writes, and the few frames before each; every other frame
// runs its logic (and sends its draws) as always, but the device leaves them undrawn. Read once at
// start-up: unset or empty draws every frame and returns true; any other value than 1 returns false with
// `error` naming it.
bool LoadDrawOnlyShotsFromEnvironment(std::string* error);
// True when the run asked to draw only the pictured frames and is a scripted unpaced run.
bool AutomationDrawsOnlyShots();

} // namespace host
