// The frame trace (BRAKMOOR_TRACE): one line per main-loop frame, written after the frame's logic, so
// end-to-end tests can read where the game went.
//
// Line format, fields separated by single spaces, always in this order:
//   frame=N mode=N state=N level=N act=N character=N pos=X,Y,Z speed=X,Y,Z rings=N lives=N time=M:SS
//   tasks=N boss=MODE,SUB,GAUGE,WORD
// frame counts the main-loop frames from 1, mode is the top-level mode, state the in-stage state word,
// pos and speed belong to player 0 ("-" while there is no player 0; floats printed with 9 significant
// digits, so equal text means equal bits), time is the stage timer, tasks the live task records, boss
// the boss task's mode and sub-mode, the life gauge's value and the battle's own word on levels 15 to 25
// while the battle has registered its boss (bosses/bossstate.h), "boss=-" otherwise. On the shooting
// levels (36 and 37) a last field follows: shoot=MODE,PATHFRAME,SCORE,HITPOINTS,DESTROYED,CHAIN (the
// master's mode and the game's words, minigames/shootstate.h); on level 38
// it goes on with " sand=MODE,SCORE,COMBO" (minigames/sandboard.h). On the cart
// race (level 35) one more field follows: cart=MODE,LAPSDONE,LAP,DIAL,FRAMES of the race timer
// (minigames/cartrace.h), "cart=-" while there is none. On the hammer game (level 0) the field is
// hammer=MODE,TIMELEFT,SCORE of the machine (minigames/hammer.h), "hammer=-" while there is none.
// On the garden levels (39 to 42) the garden field (garden/garden.h) is followed by pomi=N, the
// creatures in the garden, and with one or more ",TYPE,ROUTINE,MODE,X,Y,Z" of the first of them
// (garden/pomitask.h), then by egg=N, the eggs, and with one or more ",MODE,X,Y,Z" of the first of them
// (garden/eggs.h), then by race=PHASE,PHASEFRAMES,FOCUSED,M0.M1.M2.M3.M4.M5.M6.M7 while a race work
// exists (Mn lane n's racer mode, '-' for a lane without a racer task; garden/racework.h), else race=-;
// on garden stage 2 (the stadium entrance) by entrance=STATE,PAGE,CURSOR,PICKER, the
// entrance main task's state, the menu page and cursor and the creature picker's state word, or
// "entrance=-" before the main task exists (garden/entrance.h).
//
// Determinism: the line is made from game state only; nothing here reads a clock. Game thread only.
//
// While a handheld unit runs, the line ends with handheld=TITLE:STATE,SCORE,FRAMES,LINKBYTES: the
// collection's selected title, then read from the machine's memory the built-in titles' state byte,
// score and received link bytes, and the machine's frame count; then ";STATE,SCORE,FRAMES,LINKBYTES"
// of the second unit when there is one.
#pragma once
#include <cstdint>
#include <string>

// Reads BRAKMOOR_TRACE at start-up and opens (truncates) the file it names. Unset or empty: no trace,
// true. False with `error` naming the file when it cannot be created.
bool OpenFrameTraceFromEnvironment(std::string* error);

// Sends the trace to `path` from now on (the stage harness), counting frames from 1 again; false when
// it cannot be created.
bool OpenFrameTrace(const std::string& path);

// Closes the trace file (program end); nothing is written afterwards.
void CloseFrameTrace();

// The trace line of main-loop frame `frame` for the current game state, without a newline.
std::string FormatFrameTrace(uint32_t frame);

// Counts one main-loop frame and, when a trace is open, writes its line and a newline, flushed at once
// so a reader sees every finished frame. Called by the main loop at the end of every frame it runs.
void TraceFrame();
