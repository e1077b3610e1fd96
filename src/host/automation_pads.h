// Pad scripts (BRAKMOOR_PADS): a text file that stands in for port 0's devices (keyboard and pads) so
// tests and CI can drive menus and play headless; BRAKMOOR_PADS1, in the same form, stands in for port
// 1's pad beside it (two players, such as a linked pair of handhelds).
//
// Format: one step per line, `COUNT BUTTONS [STICK_X STICK_Y]`, fields separated by blanks. COUNT is the
// number of main-loop frames the step is held (1 or more), BUTTONS the held buttons in hexadecimal
// (an optional 0x prefix) in the game-side pad bits (pad.h), STICK_X and STICK_Y the first stick,
// -128..127 (right and down positive; 0 0 when left out). `#` starts a comment; blank lines are skipped.
// After the last step the pad reads released (no buttons, stick centred) for the rest of the run.
//
// Determinism: the script advances by main-loop frames only (AdvancePadScript), never by a clock.
// Game thread only.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// One step of a script.
struct PadScriptStep {
    int64_t frames;   // held for this many main-loop frames, >= 1
    uint32_t buttons; // game-side pad bits
    int16_t stickX;   // -128..127
    int16_t stickY;
};

// What the script holds in the current frame.
struct PadScriptState {
    uint32_t buttons;
    int16_t stickX;
    int16_t stickY;
};

// Parses a script's text. False on the first bad line, with `error` naming it ("line 3: ..."); `steps`
// is then left empty. Callers: LoadPadScriptFromEnvironment, the stage harness, the fuzz target.
bool ParsePadScript(std::string_view text, std::vector<PadScriptStep>* steps, std::string* error);

// The ports a script can stand in for: 0 (keyboard and pads) and 1 (the second pad).
constexpr int kScriptedPorts = 2;

// Installs a parsed script for `port` (0 or 1; another port is ignored); its first step is held from
// the next AdvancePadScript on. Replaces any script of that port installed before. A run is driven by a
// script (unpaced, one emulated frame per game frame) while port 0 has one.
void InstallPadScript(std::vector<PadScriptStep> steps, int port = 0);

// Removes the scripts of both ports: they read their devices again.
void RemovePadScript();

// True while `port` has a script (also after its last step: the pad then reads released).
bool PadScriptInstalled(int port = 0);

// Moves the scripts on by one main-loop frame. The main loop calls it at the start of every frame it
// runs, so the first frame holds the first step. Does nothing without a script.
void AdvancePadScript();

// The buttons and stick of `port` in the current frame; all released before the first AdvancePadScript,
// after the last step, and without a script.
PadScriptState CurrentPadScriptState(int port = 0);

// The buttons `port`'s script holds in the current frame and did not hold in the previous one (what a
// controller reports as newly pressed); 0 without a script.
uint32_t PadScriptPressedButtons(int port = 0);

// Reads BRAKMOOR_PADS (port 0) and BRAKMOOR_PADS1 (port 1) at start-up: unset or empty installs nothing
// and returns true. A file that cannot be read, is larger than 16 MiB or holds a bad line returns false
// with `error` naming the variable, the file and the line; so does BRAKMOOR_PADS1 without BRAKMOOR_PADS
// (a second player's script only rides along a scripted run). Nothing is installed then.
bool LoadPadScriptFromEnvironment(std::string* error);

} // namespace host
