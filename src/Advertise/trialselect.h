// The two trial course selects: screen 3 lists the action stages (level and act) the chosen character
// may replay, screen 9 the sub-games and boss battles. The player scrolls the list (five rows shown),
// sees the best records and emblems of the highlighted course, confirms in a yes/no window, and the
// menus end with choice 100 and that course as the chosen level and act.
//
// Determinism: driven by player 1's newly pressed buttons, the dialog's answers and the frame step; no
// clock. Game thread only.
#pragma once
#include <cstdint>

struct DialogDrawInfo;
struct Task;

// Creators (args: back and next target; null reads as zeros): the task (level 4) with its record from
// the game heap, or null when the pool or the heap is out. Freers free the task when there is one.
// Called through the menu root's screen table.
Task* CreateStageTrialSelectScreen(const int32_t* args);
void FreeStageTrialSelectScreen(const int32_t* args);
Task* CreateSubGameTrialSelectScreen(const int32_t* args);
void FreeSubGameTrialSelectScreen(const int32_t* args);

// The exec and display routines (the root's task passes run them; tests step them).
void StageTrialSelectScreenExec(Task* task);
void StageTrialSelectScreenDisplay(Task* task);
void SubGameTrialSelectScreenExec(Task* task);
void SubGameTrialSelectScreenDisplay(Task* task);

// What a screen shows (tests): its state, sub-state (0 choosing, 1 confirmation open, 2 done), the
// course count, the first course shown and the highlighted one. All zero while the screen does not
// exist.
struct TrialSelectView {
    int32_t state = 0;
    int32_t subState = 0;
    int32_t count = 0;
    int32_t scrollTop = 0;
    int32_t selected = 0;
    uint8_t level = 0, act = 0; // of the highlighted course
};
TrialSelectView GetStageTrialSelectView();
TrialSelectView GetSubGameTrialSelectView();

// The draw hook of the confirmation dialogs 5 and 6: the chosen character's name over the highlighted
// course's name, beside their two labels.
void TrialConfirmDialogDraw(const DialogDrawInfo* info);

// The sprite of "ava_stnam" naming a level (0-43; 0 for any other).
uint8_t GetStageNameSprite(int32_t level);
