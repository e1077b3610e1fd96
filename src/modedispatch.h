// The top-level mode machine: one frame of the current mode per active main-loop pass, and the
// switches between modes on the results the screens and stage machines report.
//
// A result a mode does not list leaves the mode as it is.
#pragma once
#include <cstdint>

// The top-level modes (ModeWord). An "entry" mode sets its screen up and runs the next mode in the
// same frame.
enum : int32_t {
    TopModeStart = 0,
    TopModeLogo = 1,
    TopModeTitle = 2,
    TopModeStageSelect = 3,
    TopModeStoryStage = 4, // a story action stage, boss or mini-game
    TopModeField = 5,      // a hub field or garden
    TopModeMovie = 8,      // the movie playlist of MovieWord
    TopModeMenuStage = 9,  // a stage chosen from the menus
    TopModeMission = 10,
    TopModeMenuEntry = 11, // the releases and the menus' set-up
    TopModeMenus = 12,
    TopModeStoryIntroEntry = 17,
    TopModeStoryIntro = 18, // the scrolling story text
    TopModeMenuTutorialEntry = 19,
    TopModeMenuTutorial = 20, // the tutorial screen of kind 2
    TopModeStoryEndEntry = 21,
    TopModeStoryEnd = 22,
    TopModeLogoEntry = 24,
    TopModeTutorialEntry = 43, // from the menus or the pause menu
    TopModeTutorial = 44,      // the tutorial screen of kind 1
};

// The entry kinds of the menus (ModeArgument).
enum : uint8_t {
    MenuEntryFresh = 0,       // from the title, after quitting or after a game over
    MenuEntryAfterScreen = 1, // after a story or mission screen returned
    MenuEntryAfterStage = 2,  // after a stage chosen from the menus
    MenuEntryAfterTutorial = 3,
};

// The menu root task's results (MenuStep); 0 while the menus run.
enum : int32_t {
    MenuResultStage = 1,     // the chosen stage, as the menus left the character
    MenuResultTrial = 100,   // the chosen stage afresh: rings, times and result records reset
    MenuResultStory = 101,   // the story introduction
    MenuResultMission = 102, // the mission from the save
    MenuResultStoryEnd = 103,
    MenuResultMenuTutorial = 104, // the tutorial of kind 2, the game side kept
    MenuResultAttractDemo = 107,
    MenuResultTutorial = 109, // the tutorial of kind 1
    MenuResultTitle = -1,
    MenuResultRestart = -2, // the menus again from a fresh entry (also: no root task)
};

// The results the screens' steps report (logo, title, stage select, story introduction, tutorials,
// story end); 0 while the screen runs.
enum : int32_t {
    ScreenResultDone = 1,
    ScreenResultBack = -1,
    ScreenResultToMenus = -2,
    ScreenResultLogoMovie = 3, // the logo: the attract movie instead of the menus
};

// The current top-level mode (TopModeStart at start).
extern int32_t ModeWord;

// The entry kind handed to the menus by the menu entry mode.
extern uint8_t ModeArgument;

// 0 normally; 1 makes the menu entry release and wait one frame before re-initialising; 2 while that frame
// passes.
extern uint8_t ReleasePending;

// Set when a story stage reports the story complete; the story stage mode then waits for the running save.
extern uint8_t StoryEndPending;

// The movie playlist the movie mode plays.
extern int32_t MovieWord;

// The last result read from the mode's step (0 once handled).
extern int32_t ModeResult;

// Runs the current mode once (modes marked "then" run the next mode in the same frame); returns 0.
int32_t ModeDispatch();

// Menu entry: loading flag, MenuReinit, camera and clip, default view, object texture lists,
// character 0's motions, the menu root task with the entry kind. Returns 0.
int32_t MenuEnter(uint8_t argument, uint8_t releasePending);

// Music task freed, frame-rate mode (1, 1), interval 1, heap and pool reset, black background,
// texture lists released, drawing shut down, level 0 act 1.
void MenuReinit();

// One menu frame: depth compare, GameStep, then the menu root task's result (-2 without one).
int32_t MenuStep(uint8_t argument);

// Pads, the task exec pass, fog suspended, the display pass; present-hold := 0. Returns 0.
int32_t GameStep();

// Default depth compare 1, object texture lists released, the menu root task freed, every task
// killed. Returns 0. Also run at program end.
int32_t FreeGameSide();
