// System routines of the game core: flag words set through pointer lists, a small printf-style
// formatter, the release routine a level set-up leaves pending, the whole-file read of "SYSTEM\", and the
// constant answers that stand for routines with nothing to do on this platform.
// Game thread only; no clock.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>

using ReleaseRoutine = void (*)();

// The release routine a level's set-up leaves pending (boss work areas, the mission data), or null.
// RunPendingRelease calls and clears it.
extern ReleaseRoutine LevelReleaseHook;

// For each pointer of the null-terminated list, *word |= bits (Set) or &= ~bits (Clear). Returns the
// list's terminating entry.
uint32_t** SetFlagsInList(uint32_t** list, uint32_t bits);
uint32_t** ClearFlagsInList(uint32_t** list, uint32_t bits);

// Formats into buffer (capacity bytes, always terminated when capacity > 0) and returns the characters
// written. Conversions: flags '-', '+', '0' in any order, a decimal width, then d, u, x, X, c or s; any
// other conversion character (also '%') writes nothing and takes no argument. Numbers and characters take
// one 32-bit argument, s a string (null writes nothing). Output past the capacity is cut off.
int32_t FormatText(char* buffer, size_t capacity, const char* format, va_list args);
int32_t FormatTextV(char* buffer, size_t capacity, const char* format, ...);

// n = 0 first releases the object and camera layouts. Then, unless n is 5 and the pending routine is
// the one kept at 5 (the mission data release), runs the pending routine (if any) and clears it. The
// game-system reset calls it with 0 to 9, the menu entry with 4, 0, 5, 7, 6, 8 and 9.
void RunPendingRelease(int32_t n);
// The pending routine RunPendingRelease(5) leaves pending; the stage set-up registers the mission data
// release where it leaves it pending. Null: none.
void SetReleaseKeptAtFive(ReleaseRoutine routine);

// Reads "SYSTEM\<name>" (a name of the little-endian list from its "LittleEndian" folder) whole into
// buffer (capacity bytes) and stores its size. 0 on success; -1 when the
// file cannot be opened or read, or is larger than the capacity (the buffer is then untouched). Raises the
// load stall in every case.
int32_t ReadSystemFile(const char* name, void* buffer, size_t capacity, uint32_t* size);

class PerfClock;

// The milliseconds elapsed on a platform clock, truncated; 0 for no clock. It reads the real clock, so
// only screens and the music task use it, never the game logic.
int32_t GetTimerMs(const PerfClock* clock);

// 1 while the top-level mode is the mission (10) and the mission's clear flag is set.
int32_t IsMissionClearing();
// The test of the mission's clear flag IsMissionClearing asks; the mission registers its own where it
// sets the flag. Null: the flag is not set.
void SetMissionClearTest(bool (*test)());

// The constant answers: 0 for "nothing loaded / not being edited", 1 for the constant query of the
// mode machine.
int32_t ReturnNull();
int32_t ReturnOne();
