// The top menu (screen 14: play, help and options, quit), the main menu of the game's modes (screen 6:
// story, trials, mission, back; the trial submenu) and the placeholder screen (8). Each is a task the
// menu root creates from a row of its start list and frees when the menus are left; each watches the
// root's current and previous screen numbers to fade in, run and fade out.
//
// Determinism: driven by player 1's newly pressed buttons, the dialog's answers and frame counts; no
// clock. Game thread only.
#pragma once
#include <cstdint>

struct MenuScreenRecord;
struct Task;

// Creators (args: back, next and second next target; null reads as zeros): the task (level 4, 4 and 3)
// with its record from the game heap, or null when the pool or the heap is out (the screen then does
// not exist). Freers free the task when there is one. Called through the menu root's screen table.
Task* CreateTopMenuScreen(const int32_t* args);
void FreeTopMenuScreen(const int32_t* args);
Task* CreateMainMenuScreen(const int32_t* args);
void FreeMainMenuScreen(const int32_t* args);
Task* CreateGameBugScreen(const int32_t* args);
void FreeGameBugScreen(const int32_t* args);

// The exec and display routines (the root's task passes run them; tests step them).
void TopMenuScreenExec(Task* task);
void TopMenuScreenDisplay(Task* task);
void MainMenuScreenExec(Task* task);
void MainMenuScreenDisplay(Task* task);
void GameBugScreenExec(Task* task);
void GameBugScreenDisplay(Task* task);

// The record of a screen, or null while it does not exist (tests).
const MenuScreenRecord* GetTopMenuRecord();
const MenuScreenRecord* GetMainMenuRecord();

// Top menu's back target := 5 (the press-start screen); main menu's := 14 (the top menu).
void SetTopMenuBackToTitle();
void SetMainMenuBackToTopMenu();

// The entry counter MenuCountScreenEntry (menuscreen.h) advances each time the top or main menu (or
// the collection's help screen) is entered.
uint8_t GetMenuEntryCount();
