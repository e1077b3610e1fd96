// The front end's screens and services as the main loop and the mode machine drive them.
#pragma once
#include "Advertise/gamestatus.h"
#include "Advertise/screenfade.h"

#include <cstdint>

// Logo mode: entry (heap and pool reset, black background, logo texture list) and its frame:
// 0 running, 1 go to the menus, 3 play the opening movie (when the attract counter is 0 or 6).
void LogoModeInit();
int32_t LogoStep();
// Clears the attract counters and the demo words (logo entry).
void ClearAttractState();

// Title screen: entry and frame (0 running, 1 start play, -1 go to the stage-select screen).
void TitleModeInit();
int32_t TitleModeStep();

// Heap and pool reset and the front end's mode state cleared before the menus.
void MenuPrepare();
// Resets the menus' screen state (menu re-initialisation): the press-start screen's idle count starts
// again from 0.
void ResetMenuScreenState();
// Releases the loading picture's texture list when it is loaded.
void ReleaseLoadingPicture();
// A fresh entry into the menus (not back from a screen, a stage or a tutorial) forgets the main menu's
// mode byte and the sub-game trial flag, so the main menu opens on its first row and no trial flag
// outlives the run that set it.
void ClearMenuEntryState(bool freshEntry);

// The menu root task: created with an entry kind 0..3, freed; its result word (0 none), or -2 when
// the root task has no result record.
void CreateMenuRootTask(int32_t kind);
void FreeMenuRootTask();
int32_t GetMenuRootResult();

// Plays a movie playlist; 1 for playlist 0, 0 for the others, negative on failure.
int32_t PlayMovieSequence(int32_t playlist);

// The attract demo: prepare its stage; play playlist 0 when a demo from the logo was running; free
// its recorded input.
void StartAttractDemo();
int32_t AttractDemoEnd();
void AttractInputRelease();
// True while the attract counter allows the opening movie (0 or 6).
bool AttractAllowsMovie();

// The main menu's mode byte (0 story, 1 trials, 2 mission: the tutorial then leads into the mission).
uint8_t GetFrontEndModeByte();
// The result screen's time-slot counter, which the hard races set to 1.
void SetResultTimeSlotCounter(int32_t value);
int32_t ResultTimeSlotCounter();

// Story-end screen: entry and frame (0 running, 1 done, -1 back, -2 quit).
void StoryEndScreenInit();
int32_t StoryEndScreenStep();

// Draws the full-screen overlay while it is on (every frame, after the mode).
void DrawFadeRect();

// Save record.
void UnpackSaveData();
void FileSelFreeBuffer();
// Clears the mission result block (start): every mission's progress byte and the mission counts.
void ClearMissionResults();
// Keeps the active controller number for the menus to restore.
void RememberActiveController(int32_t controller);

// The view reset between top-level modes; the frame's drawing opened (the black screen while its flag
// is set) and closed (the flag cleared, depth and material defaults back).
void Reset2DLayout();
void FrameDrawOpen();
void FrameDrawClose();
void DrawFrontEndOverlay();

// --- services read by the game-side pads and the vibration requests ---
struct SaveData;

// While a demo plays, replaces port 0's record with the next recorded step; ends the demo when the
// recording runs out.
void DemoPadPlayback();
// The number of emblems won: the set bits of the record's 17 emblem bytes.
int32_t CountEmblems(const SaveData& save);
// 1 when emblem bit n is set in the record.
int32_t TestSaveEmblemBit(const SaveData& save, int32_t n);
// The emblem bit number of a character, level and slot.
int32_t GetEmblemNumber(int32_t character, int32_t level, int32_t slot);
// The emblem screens' selection byte (6: read `emblems`), their lock flag and their emblem word.
struct EmblemScreen {
    uint8_t selection;
    uint8_t locked;
    uint32_t emblems;
};
extern EmblemScreen EmblemScreenState;

// The menus' sub-game trial flag: 1 when the stage was chosen from the sub-game trial select. It is the
// game state's mini-game flag (gamestate.h) under the menus' name.
extern uint8_t& SubGameTrialFlag;

// --- services of the menus for the collection framework ---

// Menu music: stops the menu music and, unless n is negative, starts music n of the front end's list
// once the menu textures are in; stopping both menu music tasks.
void MenuPlayMusic(int32_t n);
void MenuStopMusic();
// The menu root's current-screen number (0 while no menu root runs).
int32_t MenuCurrentScreen();
// Makes screen n current after the root's 10-frame countdown (0 leaves the menus with the result code).
void MenuRequestScreen(int32_t n);
// Sets the menu root's transition-done flag.
void MenuSetTransitionDone();
