// The stadium entrance's screen pieces: the deferred draw list, the lamp pattern, the three background
// model tasks, the ticker task and the panels the entrance main task makes as its children (title and
// side panels, mode items, creature preview, course information frame, course items, the two back
// buttons and the darkening overlay). Every panel animates in, follows the menu state, animates out and
// destroys itself; while it moves it writes 1 into the menu state's busy word. Positions are in the
// 640 x 480 virtual screen. Game thread only.
#pragma once
#include <cstddef>
#include <cstdint>

struct Task;
struct PomiMessageFile;
struct PomiRecord;
struct SpriteRecord;

// The entrance menu state (one record from the game heap while the main task lives).
struct PomiEntranceMenu {
    int32_t busy;
    int32_t result;
    int32_t page;
    int32_t lastModeIndex;
    int32_t courseCount;
    int32_t cursor;
    int32_t courseCountCopy;
    Task* previewCreature;
    Task* mainTask;
    Task* tickerTask;
    Task* overlayTask;
    Task* titleTask;
    Task* sideTask;
    Task* backButtonTask;
    PomiMessageFile* messages; // "PomiZR_Message_Race"
};

// Menu results.
enum : int32_t {
    kEntranceResultNone = 0,
    kEntranceResultConfirmed = 1,
    kEntranceResultBack = 2,
    kEntranceResultStarting = 4,
};

// Menu pages.
enum : int32_t {
    kEntrancePageModes = 0,
    kEntrancePageCreatures = 1,
    kEntrancePageCourses = 2,
};

// Mode item types (the race modes, and the exit item).
enum : int32_t {
    kModeItemExit = 4,
};

// The menu state, or null while the main task does not exist.
PomiEntranceMenu* al_getentrancemenu();

// The deferred draw list (four pairs; a fifth request in a frame is dropped).
void al_queuelatedraw(Task* task, void (*routine)(Task*));
void al_runlatedraws();
int32_t al_getlatedrawcount();

// The sprite sets of the text language (item and title sets) into the stage work block, with the three
// texture lists the panels draw from.
void al_setentrancesprites();
// Queues a sprite for late drawing (mode 4), its depth raised by 22048 when it lies in -3..12048 so that
// the entrance's 2D layers sort behind later 2D drawing.
void LateDrawSpriteBiased(const SpriteRecord* sprite, int32_t index, float depth, int32_t flags);
// The depth LateDrawSpriteBiased queues at.
float al_entrancespritedepth(float depth);
// Applies the global material colour, places the sprite (x and y times the screen scales) and draws it
// with its attribute flags (rotated when it has an angle). The panels are drawn at once, with depth
// compare always and no depth writing, before the creatures that stand in front of them: queued, the
// overlay layer would cover those creatures.
void al_drawentrancesprite(const SpriteRecord* placement, int32_t index, float depth);

// The lamp step (the stage task calls it every frame) and the pattern step it applied last.
void al_entrancelamps();
int32_t al_getlampstep();

// Background models.
Task* al_createsceneryA();
Task* al_createsceneryB();
Task* al_createboardtask();
void al_startboard();

// The ticker of the entrance: emptied, and message n of the race message file added (message 8 is the
// built-in cheering prompt in the Western languages).
Task* al_createtickertask(Task* mainTask);
void al_entrancetickerreset();
void al_entrancetickeradd(int32_t n);
// The ticker's texts (0 without a ticker task).
int32_t al_entrancetickercount();

// Panels.
Task* al_createdarkenoverlay();
// The overlay is no child of the main task: the main task's destructor lets it go with it.
void al_releaseoverlay();
Task* al_createtitlepanel(Task* mainTask, int32_t delay);
Task* al_createsidepanel(Task* mainTask, int32_t delay);
void al_createmodeitems(Task* mainTask);
void al_createcourseitems(Task* mainTask);
Task* al_createinfopanel(Task* mainTask);
Task* al_createpreviewpanel(Task* mainTask, float x, float y);
Task* al_createbackbutton(Task* mainTask, float x, float y, int32_t index);
Task* al_createpickerbackbutton(Task* mainTask, float x, float y);
// A creature's best time on a course as "MM:SS:HH" (hundredths from the frames), dashes for a course
// never run.
void al_formatbesttime(const PomiRecord* record, int32_t course, char* out, size_t capacity);
// The ticker message of a mode item type.
int32_t al_modemessage(int32_t type);
