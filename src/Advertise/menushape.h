// What every menu screen of the front end shares: the screen numbers of the menu root, the fade of a
// screen (10 frames in, 10 out, tinting all it draws), the button-prompt bar, the revert of the game
// state from the save record, the language sync at entry, and the front-end bytes the screens hand on
// to each other.
//
// Game thread only; no clock: fades advance by frames (or frame steps where a screen says so).
#pragma once
#include <cstdint>

// Screen numbers of the menu root (what MenuRequestScreen takes; 0, kMenuScreenLeave of menuroot.h,
// leaves the menus).
enum : int32_t {
    kMenuScreenCharSelect = 1,
    kMenuScreenFileSelect = 2,
    kMenuScreenStageTrial = 3,
    kMenuScreenPressStart = 5,
    kMenuScreenMainMenu = 6,
    kMenuScreenGameBug = 8,
    kMenuScreenSubGameTrial = 9,
    kMenuScreenEmblemView = 10,
    kMenuScreenCollection = 13, // the screen that starts the collection's title list
    kMenuScreenTopMenu = 14,
    kMenuScreenHelpOptions = 19,
};

// The states of a screen record.
enum : int32_t {
    kScreenIdle = 0,
    kScreenFadingIn = 1,
    kScreenRunning = 2,
    kScreenFadingOut = 3,
};

// Fade progress per frame (a fade lasts 10 frames); the tint of a running screen.
inline constexpr float kMenuFadeStep = 0.1f;
inline constexpr uint32_t kMenuShownTint = 0xFFFFFFFFu;

// Codes a screen leaves in the root's choice before it asks to leave the menus.
enum : int32_t {
    kMenuChoiceTrial = 100,
    kMenuChoiceStory = 101,
    kMenuChoiceMission = 102,
    kMenuChoiceStoryEnd = 103,
    kMenuChoiceAttractDemo = 107,
    kMenuChoiceInstructions = 109,
};

// One frame of a screen's fade from its state: 0 tint 0; 1 the fade-in colour at the progress, which
// then grows by `step` (state 2 at 1.0); 2 opaque white; 3 the fade-out colour, progress + step. True on
// the frame the fade-out reaches 1.0 (the caller ends it and sets state 0).
bool AdvanceScreenFade(int32_t& state, float& progress, uint32_t& tint, float step);

// Starts a fade (kScreenFadingIn or kScreenFadingOut) from progress 0.
void BeginScreenFade(int32_t& state, float& progress, int32_t fade);

// A menu screen's frame of its fade by kMenuFadeStep: when the fade-out ends, the tips for the menu choice
// are loaded, the menu root told the fade is done and the screen goes idle; while the screen runs (as it
// was before the step), the root's re-entry screen becomes `screen` and the answer is true (the caller
// runs the screen's body then).
bool StepMenuScreenFade(int32_t screen, int32_t& state, float& progress, uint32_t& tint);

// The front-end bytes the screens share: the trial kind (0 action-stage trial, 1 sub-game trial, set by
// the main menu's trial submenu and read by the character select); the top menu's prompts-hidden flag
// (its bar is not drawn while it fades out after a cancel); the help-strip word (3 normally, 1 while the
// quit question is open; the help strip shows from 3).
extern uint8_t TrialKindByte;
extern uint8_t MenuPromptsHidden;
extern int32_t MenuHelpStripWord;

// The button-prompt bar (decide and back with their words) from the language's button picture, on a
// 920 x 690 frame scaled to the back buffer, its top edge `rise` pixels above line 653. Nothing while
// the picture is not loaded.
void DrawMenuPromptBar(int32_t rise);

// The menus' background panel: the eight tiles of "ava_title_back" over the 640 x 480 screen at `depth`,
// with the current 2D tint and colour. The list "ava_title_back" is current afterwards.
void DrawTitleBackTiles(float depth);

// The revert of the top and main menus on cancel and on their idle timeout: the save record's
// current-character byte cleared, the record unpacked into the game state, and copied whole over the
// menus' working copy.
void RevertFromSaveRecord();

// The language sync at entry of the top and main menus: the current text and voice languages become
// the saved ones. True when the text language changed.
bool SyncMenuLanguages();
