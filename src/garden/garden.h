// The garden main task of levels 39-42: the level's prolog and epilog, the garden mode's shared set-up
// and tear-down, the place requests (a place change restarts the level with the garden block kept) and
// leaving the garden through its save. Game thread only; the constructor seeds the garden noise and a
// restart the shared generator from the microsecond timer, as the place's random scenery expects.
#pragma once
#include <cstdint>
#include <string>

struct Task;
struct TEXLIST;

// The main task's modes.
enum : uint8_t {
    kPomiMainStart = 0,
    kPomiMainLoad = 1,
    kPomiMainWaitLoad = 2,
    kPomiMainEnter = 7,
    kPomiMainInPlace = 8,
    kPomiMainLeave = 11,
    kPomiMainWaitSave = 12,
    kPomiMainGo = 13,
    kPomiMainGone = 14,
};

// The garden's stage prolog, run by the level loader for levels 39-42 before the camera layout; it
// installs PomiMainEpilog as the level's release routine (running a release already pending there too).
void PomiMainProlog();
void PomiMainEpilog();

// The master task of levels 39-42.
void PomiMainExec(Task* task);

// A place change for the next frame: 1 when one is already pending (nothing else done), else the old
// current stage.
int32_t al_requeststage(int32_t n);
// Changes place at once: the world state is stored, the next stage set and the level restarted.
void al_changestage(int32_t n);
void al_returntostage();
// Leaves the garden to (level, entrance), or ends the stage when level is negative, after the save.
void al_leavegarden(int32_t level, int32_t entrance);
// Leaves the garden at once (the pause screen's quit in a garden).
void al_leavegardennow();
// Stores trees, objects, the market and (in the race) the race state into the block and seals it.
void al_storegardenstate();
// Commits the next stage and runs its place's prolog (stages 1-7).
void al_enterstage();

// The creatures' logic switch.
void al_resumelogic();
void al_pauselogic();
int32_t al_islogicrunning();

// The garden mode's own texture lists, loaded at garden start (the sprite font holds the 2D text's cells).
enum : int32_t {
    kGardenListParts = 0,
    kGardenListBody = 1,
    kGardenListJewel = 2,
    kGardenListIcon = 3,
    kGardenListEye = 4,
    kGardenListMouth = 5,
    kGardenListSpriteFont = 6,
};
// List n of the above (null outside); a list not loaded has no textures.
TEXLIST* al_gardentexlist(int32_t n);

// The running main task, or null.
Task* al_getmaintask();

// Frees the garden's loaded-file buffer when present (the game-system reset).
void FreeGardenFileBuffer();

// The garden place (4, 5 or 6, or -1 outside one) that chooses the level number of the garden's mission
// layouts.
int32_t al_getplace();

// The frame trace's garden field: "garden=STAGE,MODE,READY", or "garden=-" without a main task.
std::string FormatGardenTraceField();

// Writes the garden file when the program quits inside a garden level with the file ready.
void SaveGardenOnQuit();
