// The stage clear sequence, the story cutscenes started on entering and on clearing a level, the pause
// screen's yes/no question, and the small tasks that play a sound or switch the music 5 frames later.
// Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

// A row of the entry-event and after-clear event tables (ended by a row whose level is '+').
struct LevelEventRow {
    int8_t level;
    int8_t act;
    int16_t character;
    int16_t unused;
    int16_t event;
    void (*destructor)(Task*); // of the event's task, or null
};

// The end-of-stage sequence, called by the goal and result code: poses the character, points the camera,
// plays the clear voice and starts the results (at once or once the player stands on the ground).
void BeginStageClear();
void StageClearWaitExec(Task* task);

// Play the sound effect / switch the music 5 frames from now (a level-1 task that frees itself).
Task* DelayedPlaySE(int32_t id);
Task* DelayedSetBGM(int32_t id);

// Starts the first unseen entry cutscene of the level, act and character (or the demo playback in a
// demo); 1 when something started. Never in mode 9.
int32_t StartEntryEvent();
// 1 while an entry cutscene of the level, act and character is still to come (the entry start would
// start one), else 0.
int32_t HasUnseenEntryEvent();
// Starts the first unseen after-clear cutscene; its end requests the clear again. 1 when started.
int32_t StartAfterClearEvent();

// The rows of the pause screen's yes/no question.
enum : int32_t {
    kConfirmRowQuitToTitle = 0,
    kConfirmRowBackToField = 1,
    kConfirmRowCharacterSelect = 2,
    kConfirmRowRestart = 3,
};

// The pause screen's yes/no question: open != 0 opens the row (ConfirmRow...) and returns 1; later calls run
// it: 1 while open, 2 for yes, 0 for no (the window and its textures are released and control given back) and
// 0 when nothing is open.
int32_t ConfirmDialog(int32_t open, int32_t row);
