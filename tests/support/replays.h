// Golden replays: whole-program runs whose pad scripts are committed in tests/fixtures/replays/NAME.pads,
// each with the hash of the whole frame trace it gives, one row each in tests/fixtures/replays.txt:
//   NAME START FRAMES HASH
// START is how the run begins: "select" (BRAKMOOR_START_MODE=3, the debug stage select) or "logos" (the
// program's own start), "logos+SAVE" with tests/fixtures/saves/SAVE as the first save file. FRAMES is the
// run's length (BRAKMOOR_FRAMES) and HASH the first 16 hex digits of the SHA-256 of the trace file.
//
// The tests that play these scripts check the hash of their own run, so no script is played a second time
// for it; tools/replays plays every row once in a given build, and with --update takes the scripts from
// the tests' tables (their listing mode, which plays nothing) and the hashes from that build's runs.
#pragma once
#include <string>

struct Replay {
    std::string name;  // lower-case letters, digits, '.' and '-'
    std::string start; // as START above
    std::string pads;  // the whole pad script, from the run's first frame
    int frames = 0;
};

// With BRAKMOOR_REPLAYS_LIST naming a folder (tools/replays --update), writes the replay's script and row
// there and answers true: the caller skips its run. Otherwise false.
bool ListReplay(const Replay& replay);

// Adds a test failure when the committed replay differs from this run: no row of that name, another
// start, length or script, or another hash of the trace file at `tracePath`.
void ExpectReplay(const Replay& replay, const std::string& tracePath);

// A character id as replay names spell it ("torvo", "kipo", ...).
std::string ReplayCharacter(int character);
