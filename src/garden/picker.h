// The creature picker of the stadium: a grid of two rows of four creatures for each of the three
// gardens, three garden tabs and a back button on the row below. One picker at a time; its record comes
// from the game heap and its state word survives it, so the caller reads the result once the picker
// task is gone. Its panels (the grid panel and the creature card) read the record. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct TEXLIST;
struct PomiRecord;

// The picker state word.
enum : int32_t {
    kPickerStarting = 0,
    kPickerTakingInput = 1,
    kPickerClosing = 2,
    kPickerCancelled = 3,
    kPickerChosen = 4,
};

// Input modes: the entrance starts the single-player mode; the others are never started.
enum : int32_t {
    kPickerModeSingle = 2,
};

// The picker task's states.
enum : uint8_t {
    kPickerTaskBuild = 0,
    kPickerTaskWaitPanels = 1,
    kPickerTaskOpen = 2,
    kPickerTaskInput = 3,
    kPickerTaskWaitClose = 4,
    kPickerTaskClose = 5,
    kPickerTaskLeave = 6,
};

inline constexpr int32_t kPickerColumns = 4;
inline constexpr int32_t kPickerButtonRow = 2;
inline constexpr int32_t kPickerBackColumn = 3;

struct PomiPicker {
    int32_t mode;
    int32_t unused[2];
    Task* task;
    int32_t closeRequest;
    int32_t busy;
    int32_t spare0;
    int32_t result;
    int32_t cursorShown;
    int32_t spare1;
    int32_t column;
    int32_t row;
    int32_t tab; // the garden stage, 4..6
    int32_t tabChanged;
    uint32_t selection;
    int32_t secondTab;
    int32_t secondTabChanged;
    uint32_t secondSelection;
    struct {
        PomiRecord* record;
        int32_t changed;
    } players[4];
};

// The record, or null while no picker exists.
PomiPicker* al_getpicker();

void al_pickerstart(int32_t mode);
int32_t al_getpickerstate();
void al_setpickerstate(int32_t s);
int32_t al_pickerclosing();
void al_pickerrequestclose();
void al_pickersetbusy();
void al_pickerclearbusy();
int32_t al_pickerbusy();
int32_t al_pickeronback();
int32_t al_pickeronright();

// The art the panels draw with: a texture list and three sprite indices.
struct PomiPickerArt {
    TEXLIST* texList;
    int32_t a, b, c;
};
void al_setpickerart(TEXLIST* texList, int32_t a, int32_t b, int32_t c);
const PomiPickerArt& al_getpickerart();

// The four players' link-input records (three button words each) cleared, and the idle task that
// holds the links' small work record made.
// A linked unit writes its buttons into a word of its player's record; players and words out of range
// are ignored, and a player out of range reads null.
void al_resetlinkinput();
const uint32_t* al_getlinkinput(int32_t player);
void al_setlinkinput(int32_t player, int32_t word, uint32_t buttons);

// The picker's task exec and its input step (exported for tests).
void al_pickertask(Task* task);
void al_pickerinput(Task* task);
