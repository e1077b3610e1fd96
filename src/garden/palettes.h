// The creatures' colour palettes: the 39 palette files loaded at garden start into the palette bank, the
// per-creature 48-colour build from its type and axes into its palette buffer and its three palette banks
// (3 x slot .. 3 x slot + 2), the binding of its body textures to them, and the emotion icon's colour word.
// Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct PomiRecord;

inline constexpr int32_t kPomiPalColours = 48;
inline constexpr int32_t kCreatureSlots = 32;

// Loads the creature core's palette files (at garden start).
void al_loadpalettes();
// Loads one palette file into palette n (0..38): 1, or 0 when the file is refused (the palette stays).
int32_t al_loadpalette(int32_t n, const char* name);
// Colour i of palette n as blue, green, red, alpha bytes (blue in the low byte); 0 outside.
uint32_t al_palettecolour(int32_t n, int32_t i);
// Sets colour i of palette n (tests and tools).
void al_setpalettecolour(int32_t n, int32_t i, uint32_t bgra);

void al_buildpalette(Task* task, const PomiRecord* record, int32_t slot);
void al_setpaletteset(Task* task, int32_t slot);
void al_buildadultcolor(Task* task);
// The creature's palette slot: its garden slot number (0..31), 0 without one.
int32_t al_paletteslot(const Task* task);
