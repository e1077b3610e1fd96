// The garden save file, the load and save tasks that run it while the garden shows its windows, and the
// small memory-card layer (two slots, no card ever present).
//
// The file is the 51232-byte garden block and nothing else, "BrakmoorPomiGarden.wuq" in the game's save
// folder, with a backup beside it (".bak"). A write never leaves the file damaged: the sealed block goes
// to a temporary file that is synced and renamed over the file; the backup is refreshed first from a file
// that tested good. A damaged file is kept aside (".bad-YYYYMMDD-HHMMSS") and the backup is used; a file
// that cannot be read at all is never written over. The saving indicator reads the indicator clock; the
// rest of the game logic never does. Game thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct GardenData;
struct TEXLIST;
struct Task;

// The task modes of the load task (al_confirmload) and the save task (al_confirmsave).
enum : uint8_t {
    kGardenLoadStart = 0,
    kGardenLoadRead = 2,
    kGardenLoadMissing = 3,
    kGardenLoadDamaged = 4,
    kGardenLoadDone = 5,
    kGardenLoadEnded = 6,
};
enum : uint8_t {
    kGardenSaveStart = 0,
    kGardenSaveWrite = 2,
    kGardenSaveGameFile = 4,
    kGardenSaveWaitGameFile = 5,
    kGardenSaveDone = 6,
    kGardenSaveEnded = 7,
};

// What reading the garden file found.
enum class GardenFileState {
    kGood,       // the file (or its backup) was read and passed its check
    kMissing,    // no file and no usable backup: a new garden
    kUnreadable, // the file exists but cannot be read: a new garden in memory, never written this visit
};

// The save folder's garden file (a game path, built anew on every call).
std::string GardenFilePath();

// The load task's read: reads the garden file into the block in use. Leftover temporaries are
// removed; a good file is repaired where its fields are out of range and used; a damaged one is renamed
// aside and the backup is tried (and, when good, written back as the file). Missing leaves the block as
// it was; the caller makes a new garden. Unreadable disables garden writes until the next load.
GardenFileState al_readgardenfile();

// Takes a garden file's bytes into scratch when they are exactly one block that passes its check, then
// repairs its out-of-range fields: 1 when taken, 0 (scratch unchanged) otherwise.
int32_t al_acceptgardenbytes(const uint8_t* data, size_t size, GardenData* scratch);

// Seals the block in use and writes it as the garden file (folder made first, backup refreshed from a
// file that tested good, temporary file renamed over the file). On success shows the saving indicator
// for 1000 ms (writes up to 1 s), 3000 ms (below 3 s) or the write's own time, and returns that time;
// on failure (also while writes are disabled after an unreadable file) logs, shows nothing and returns
// -1, leaving the file and its backup as they were.
int32_t al_writegardenfile();

// Reads the garden file into buffer (size bytes): 1 when exactly size bytes were read; else the slot's
// Error is set (a file that did not open) and 0 is returned. Never writes anything.
int32_t al_cardreadgarden(int32_t slot, void* buffer, size_t size);

// The card layer. al_iscardmounted is always 0 here (no card exists), so copy 0 is the block in use.
void al_cardinit();
int32_t al_cardmount(int32_t slot);
void al_cardunmount(int32_t slot);
int32_t al_iscardslotmounted(int32_t slot);
void al_cardexit();
int32_t al_iscardmounted();
// Fills copy i with 0 and reads the garden file into it (the caller tests it): 1 when read.
int32_t al_loadgardencopy(int32_t i);
int32_t al_loadothergarden();
void al_setothergardenvalid();

// The load task: started once (a second start while it runs does nothing); GardenFileReady is 1 once it
// read a good file or made and wrote a new garden.
void al_startgardenload();
int32_t al_isgardenloading();
int32_t al_gardenfileready();
// The common garden texture list ("AL_TEX_COMMON"; ready only while the load task holds it).
TEXLIST* al_commontexlist();

// The save task (mode 0 also writes the game's own save, any other mode only the garden file); a start
// while a save runs does nothing.
void al_startgardensave();
void al_startgardensavemode(int32_t mode);
int32_t al_isgardensaving();

// The garden file written at once, without the tasks (a place change, the program quitting inside a
// garden): only when the load made the file ready. Returns al_writegardenfile's result, or -1.
int32_t al_savegardennow();

// Forgets the session's knowledge of the file (tests; the next load starts afresh).
void al_resetgardenfilestate();
