// The menu root: one task that owns the front end's menu screens while the mode machine runs the menus.
// It creates every screen of a start list in the frame after itself, keeps the current, previous and
// active screen ids, switches screens ten root frames after a request and, when a screen asks to leave,
// waits for that screen's fade-out, hands the chosen character and stage to the game state and reports a
// result code. It also owns the menu music and voice delays, the menu sound wrappers, the dialog-by-number
// wrappers and the fade colours of every screen.
//
// The screens are tasks of their own that follow one protocol: each compares the root's current and
// previous screen ids with its own id to fade in and out, writes the active screen id while it is fully
// shown, sets the leave-done flag when its fade-out has ended, and asks for another screen with
// MenuRequestScreen (0 leaves the menus; a choice set before that becomes the result).
//
// Everything counts root frames (one per exec pass); nothing reads a clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// One row of a start list: the screen-table slot (1..22; 0 ends the list) and the three arguments the
// slot's creator receives (as a rule: the screen to go back to and the screens to go on to).
struct ScreenListEntry {
    int32_t slot = 0;
    int32_t a = 0, b = 0, c = 0;
};

// A slot of the screen table. The creator gets a pointer to the row's three arguments and answers its
// task, or null when the screen could not be made (or is not part of this build); the freer gets a
// pointer to the same three arguments and frees its screen task when it exists.
struct ScreenTableEntry {
    Task* (*create)(const int32_t* arguments) = nullptr;
    void (*release)(const int32_t* arguments) = nullptr;
};

inline constexpr int32_t kScreenSlots = 22;

// Current-screen ids of the root beyond the screens' own.
enum : int32_t {
    kMenuScreenLeave = 0,     // asked for by a screen: leave the menus
    kMenuStateLeaving = 24,   // waits for the old screen's fade-out
    kMenuStateReporting = 25, // one frame: the result is set
    kMenuStateDone = 26,      // waits to be freed
};

// Frames from a request to the switch.
inline constexpr int16_t kMenuSwitchFrames = 10;

// The root's record (game heap, cleared at creation).
struct MenuRootRecord {
    const ScreenListEntry* screenList = nullptr;
    int32_t currentScreen = 0;
    int32_t previousScreen = 0; // 0 at start
    int32_t activeScreen = 0;   // written every frame by the fully shown screen
    int32_t choice = -1;        // left by a screen before it asks to leave
    int32_t result = 0;         // 0 while the menus run
    int32_t requestedScreen = 0;
    int16_t changeCountdown = 0; // frames left until the requested switch
    uint8_t changeFlag = 0;      // set by a request, taken by the next root frame
    uint8_t leaveDone = 0;       // set by a screen when its fade-out has ended
    uint8_t visibleA = 1;        // written by the main menu and the collection screens while shown
    uint8_t visibleB = 1;        // written by the character select while shown
};

// The menus' bytes of the game state: the chosen level and act (written by the trial selects, cleared when
// the root starts), the front-end-active flag (1 while a root runs), and the character select's argument.
extern uint8_t MenuChosenLevel;
extern uint8_t MenuChosenAct;
extern uint8_t FrontEndActive;
extern int32_t CharSelectArgument;

// Creates the root for a start kind (0 fresh, 1 and 2 after a screen or a stage, 3 after a tutorial; any
// other kind counts as 0) at task level 3 and sets it up: menu textures, stage choice cleared, the start
// list, the screen starter and the dialog window. A root still recorded is freed first. Null when the task
// pool or the game heap is exhausted (then nothing else happens). Called by the mode machine's menu entry.
Task* CreateMenuRoot(int32_t startKind);
// Frees the root at once (its destructor frees every listed screen, the textures and the dialog window)
// and forgets it; nothing when there is none.
void FreeMenuRoot();
// The root's record, or null while no root runs.
MenuRootRecord* GetMenuRoot();

// Screen requests: stops the menu delays and the music, stores the screen id and sets the change flag;
// a request during the countdown restarts it (nothing is stored without a root). MenuRequestScreen, the
// current screen id (0 without a root) and MenuSetTransitionDone (the leave-done flag) are declared with
// the front end's services in Advertise/frontend.h.
// Stores the character select's argument and requests screen 1.
void MenuRequestScreenWithArg(int32_t argument);
// Screen-visible flag B (the character select).
void MenuSetCharSelectVisible(uint8_t value);

// Hands the menus' choice to the game state: message display, the last-story and Metal Torvo flags, the
// character of the menu character index, the chosen level and act (a boss level chosen from the sub-game
// trials becomes its trial level), then the character texture lists are released. Run by the root when it
// reports.
void MenuApplyChoice();
// Clears the chosen level and act.
void ClearMenuStageChoice();

// Menu music and voices. Music row i (0 press-start, 1 top and main menu, 2 file select and options,
// 3 character select, 4 trials and emblems); a track by number: the menu music is stopped, the music task
// restarted and, for a track of 0 or more, a delay task requests it from its second run on, once the menu
// textures are ready (its task, or null without one). The voices go through one delay task the same way:
// greeting clip i (0..8) of the greeting row, character-select clip i (menu character 0..8); 1 when the
// delay task was created, 0 when one waits already or none could be had.
void MenuPlayBGM(int32_t row);
Task* MenuPlayMusicById(int32_t track);
int32_t MenuPlayGreetingVoice(int32_t clip);
int32_t MenuPlayCharacterVoice(int32_t clip);
int32_t MenuPlayVoiceDelayed(int32_t clip);
// MenuStopMusic (frontend.h) frees both delay tasks and the music task; MenuPlayMusic is
// MenuPlayMusicById without the result.
// Loads the menus' sound-effect bank row and forgets both delay tasks (the menus being built).
void LoadMenuSEBank();
// The music task's channel state (5: the track has ended). StopBGMStub stops the music at once.
int32_t GetMusicState();
void StopBGMStub();

// Menu sounds: move, decide, cancel.
void MenuPlaySEMove();
void MenuPlaySEDecide();
void MenuPlaySECancel();

// Menu dialogs by number (0..30; another number opens nothing): opened with their animation, shown at
// once, or opened with no item list.
void OpenMenuDialogByIndex(int32_t n, int32_t cursor, const uint8_t* items);
void OpenMenuDialogByIndexPlain(int32_t n, int32_t cursor);

// The menu textures: the base set every screen draws from (the dialog words and the window and cursor
// sprites) loaded and the ready flag set; every menu list released. SetMenuTexturesReady is for the
// screens' own archive loads.
void InitMenuTextures();
void ReleaseMenuTextures();
void SetMenuTexturesReady(int32_t ready);

// The screen table's creators and freers, each defined by its screen's module (slots 1 to 13).
Task* CreateCharSelectScreen(const int32_t* arguments);
void FreeCharSelectScreen(const int32_t* arguments);
Task* CreateFileSelScreen(const int32_t* arguments);
void FreeFileSelScreen(const int32_t* arguments);
Task* CreateStageTrialSelectScreen(const int32_t* arguments);
void FreeStageTrialSelectScreen(const int32_t* arguments);
Task* CreateSoundTestScreen(const int32_t* arguments);
void FreeSoundTestScreen(const int32_t* arguments);
Task* CreatePressStartScreen(const int32_t* arguments);
void FreePressStartScreen(const int32_t* arguments);
Task* CreateMainMenuScreen(const int32_t* arguments);
void FreeMainMenuScreen(const int32_t* arguments);
Task* CreateOptionsScreen(const int32_t* arguments);
void FreeOptionsScreen(const int32_t* arguments);
Task* CreateGameBugScreen(const int32_t* arguments);
void FreeGameBugScreen(const int32_t* arguments);
Task* CreateSubGameTrialSelectScreen(const int32_t* arguments);
void FreeSubGameTrialSelectScreen(const int32_t* arguments);
Task* CreateEmblemViewScreen(const int32_t* arguments);
void FreeEmblemViewScreen(const int32_t* arguments);
Task* CreatePresentationScreen(const int32_t* arguments);
void FreePresentationScreen(const int32_t* arguments);
Task* CreateFrequencyScreen(const int32_t* arguments);
void FreeFrequencyScreen(const int32_t* arguments);
Task* CreateTopMenuScreen(const int32_t* arguments);
void FreeTopMenuScreen(const int32_t* arguments);

// The screen table's slot (1..22), or null for an empty or unknown slot.
const ScreenTableEntry* GetScreenTableEntry(int32_t slot);
