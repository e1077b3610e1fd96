// The top-level mode machine: one frame of the current mode per active main-loop pass, and the
// switches between modes on the results the screens and stage machines report.
//
// A result a mode does not list leaves the mode as it is.
#pragma once
#include <cstdint>

// The top-level modes (ModeWord). An "entry" mode sets its screen up and runs the next mode in the
// same frame.
enum : int32_t {
    kTopModeStart = 0,
    kTopModeLogo = 1,
    kTopModeTitle = 2,
    kTopModeStageSelect = 3,
    kTopModeStoryStage = 4, // a story action stage, boss or mini-game
    kTopModeField = 5,      // a hub field or garden
    kTopModeMovie = 8,      // the movie playlist of MovieWord
    kTopModeMenuStage = 9,  // a stage chosen from the menus
    kTopModeMission = 10,
    kTopModeMenuEntry = 11, // the releases and the menus' set-up
    kTopModeMenus = 12,
    kTopModeStoryIntroEntry = 17,
    kTopModeStoryIntro = 18, // the scrolling story text
    kTopModeMenuTutorialEntry = 19,
    kTopModeMenuTutorial = 20, // the tutorial screen of kind 2
    kTopModeStoryEndEntry = 21,
    kTopModeStoryEnd = 22,
    kTopModeLogoEntry = 24,
    kTopModeTutorialEntry = 43, // from the menus or the pause menu
    kTopModeTutorial = 44,      // the tutorial screen of kind 1
};

// The entry kinds of the menus (ModeArgument).
enum : uint8_t {
    kMenuEntryFresh = 0,       // from the title, after quitting or after a game over
    kMenuEntryAfterScreen = 1, // after a story or mission screen returned
    kMenuEntryAfterStage = 2,  // after a stage chosen from the menus
    kMenuEntryAfterTutorial = 3,
};

// The menu root task's results (MenuStep); 0 while the menus run.
enum : int32_t {
    kMenuResultStage = 1,     // the chosen stage, as the menus left the character
    kMenuResultTrial = 100,   // the chosen stage afresh: rings, times and result records reset
    kMenuResultStory = 101,   // the story introduction
    kMenuResultMission = 102, // the mission from the save
    kMenuResultStoryEnd = 103,
    kMenuResultMenuTutorial = 104, // the tutorial of kind 2, the game side kept
    kMenuResultAttractDemo = 107,
    kMenuResultTutorial = 109, // the tutorial of kind 1
    kMenuResultTitle = -1,
    kMenuResultRestart = -2, // the menus again from a fresh entry (also: no root task)
};

// The results the screens' steps report (logo, title, stage select, story introduction, tutorials,
// story end); 0 while the screen runs.
enum : int32_t {
    kScreenResultDone = 1,
    kScreenResultBack = -1,
    kScreenResultToMenus = -2,
    kScreenResultLogoMovie = 3, // the logo: the attract movie instead of the menus
};

// The current top-level mode (kTopModeStart at start).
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
