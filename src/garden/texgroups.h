// The garden's texture-list groups (released a whole group at a time), its data-module slots (slot 1's
// release callback is the running place's epilog) and the area grids of the three gardens, from which the
// garden code asks what ground lies at a position or picks a random point of a given kind.
//
// Random points use the game generator (host::rand). Game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

class IModule;
using GardenModuleRelease = void (*)();

inline constexpr int32_t kTexGroupCount = 4;
inline constexpr int32_t kTexGroupEntries = 256;
inline constexpr int32_t kModuleSlotCount = 4;
inline constexpr int32_t kAreaGridSize = 40;
inline constexpr int32_t kAreaCodeCount = 16;
inline constexpr int32_t kAreaCellMax = 1024;

// Loads the archive into the list and records it in the first free entry of group g (a full group loads
// without recording). For g above 3 returns g and loads nothing; else LoadPvm's result.
int32_t al_loadtexlist(const char* name, TEXLIST* texlist, int32_t g);
// Releases group g's recorded lists from the first entry up to the first free one.
void al_releasetexlists(int32_t g);
void al_releasealltexlists();
// Forgets every entry without releasing anything.
void al_cleartexgroups();

void al_clearmoduleslots();
// Unloads slot n, then creates the named data module there.
void al_loadmodule(const char* name, int32_t n);
// Runs and clears slot n's release callback, then destroys its module (slot 0 is never unloaded).
void al_unloadmodule(int32_t n);
void al_setmodulerelease(int32_t n, GardenModuleRelease release);
IModule* al_getmodule(int32_t n);

// The area grid of garden stage 4, 5 or 6 (40 x 40 codes, row-major), or null for any other stage.
const int32_t* al_areagrid(int32_t stage);
// Rebuilds the per-code cell lists from the current garden's grid (empty outside a garden). A code past
// 1024 cells is refused and logged.
void al_buildareagrids();
int32_t al_areacellcount(int32_t code);
// A random point of area code k (x and z set, y kept): 1, or 0 when the code has no cell.
int32_t al_randompointinarea(int32_t k, VECTOR* out);
// The area code at (x, z): 0 outside the grid or outside a garden.
int32_t al_getareacode(const VECTOR* pos);
