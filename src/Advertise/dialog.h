// The menu dialog window: every small choice box of the front end (yes/no questions, the menu lists, the
// option lists, the pause confirmation) is one task that shows one DialogDesc at a time: a rounded
// window, a row or column of item sprites, a pulsing cursor, opening and closing animations, sounds,
// and a result the screen polls. Also the yes/no question of the stage clear and the event choice: a
// message window with the question over the pause-confirmation dialog, stepped by hand.
//
// Determinism: driven by player 1's newly pressed buttons and the frame step only. Game thread only.
#pragma once
#include <cstdint>

struct TEXLIST;
struct Task;

// What a draw hook receives.
struct DialogDrawInfo {
    float centreX = 0.0f, centreY = 0.0f, depth = 0.0f;
    float scaleX = 0.0f, scaleY = 0.0f; // the animation scale
    uint8_t cursor = 0;
};
using DialogDrawHook = void (*)(const DialogDrawInfo* info);

struct DialogItem {
    float x, y; // offset from the centre
    uint32_t sprite;
};

// Navigation and look.
enum DialogKind : uint32_t {
    kDialogRow = 0,      // left/right, the selected item grows
    kDialogColumn = 1,   // up/down, panels, the selected item grows
    kDialogFree = 2,     // the nearest item in the pressed direction
    kDialogThree = 3,    // 0 left, 1 right, 2 below
    kDialogMenuList = 4, // up/down, panels
    kDialogPlainRow = 5, // left/right
};

struct DialogDesc {
    uint32_t kind;
    DialogDrawHook drawHook;
    TEXLIST* texList;
    const DialogItem* items;
    const int32_t* sounds; // open, close, move, confirm, cancel; or null
    uint32_t topColour, bottomColour;
    float centreX, centreY;
    float depth;
    float width, height;
    float itemScaleX, itemScaleY;
    uint8_t itemCount;
    uint8_t cancelValue; // an item index, or count and above for "cancelled"
};

// States of the dialog record.
enum DialogState : int32_t {
    kDialogIdle = 0,
    kDialogOpening = 1,
    kDialogActive = 2,
    kDialogConfirmWait = 3,
    kDialogClosing = 4,
    kDialogClosed = 5,
};

struct DialogRecord {
    const DialogDesc* desc = nullptr;
    int32_t state = 0;
    uint32_t alpha = 0;
    float scaleX = 0.0f, scaleY = 0.0f;
    float popScale = 1.0f;
    uint32_t selectedColour = 0;
    uint32_t baseColour = 0;
    int32_t phase = 0;
    int16_t idleFrames = 0;
    int16_t counter = 0;
    uint8_t cursor = 0;
    uint8_t glowAlpha = 0;
    uint8_t disabled[16] = {};
    int32_t greyedItem = -1;
    int32_t frameStep = 1;
};

// The sound table of every dialog: open 21, close 22, move 1, confirm 2, cancel 3.
extern const int32_t DialogSoundTable[5];
// The 31 menu dialogs; the pause confirmation's and the instruction windows' descriptors.
inline constexpr int32_t kMenuDialogCount = 31;
extern const DialogDesc MenuDialogTable[kMenuDialogCount];
extern const DialogDesc PauseConfirmDialog;
extern const DialogDesc InstructionDialog;

// The menus' texture lists the dialogs and the menu drawing routines draw from, by base name: the
// dialogs' "ava_dlg", "ava_title", "ava_option", "tvsetting", "ava_sndtest", "XQ_MAIN_MENU",
// "XQ_HELP_OPTIONS", "XQ_HOW_PLAY", "XQ_LEADER_MENU", and "ava_trialactsel", "b_chnam", "m_chnam",
// "tx_chnam", "metal_chnam" (the Metal Torvo names), "ava_suuji", "ava_new16no", "ava_emblem", "ava_san",
// "ava_back", and the screens' "ava_title_back", "ava_chsel", "ava_fscmn", "ava_stnam", "ava_metal_torvo",
// "ava_gtitle0"; null for another name. Each has room for 64 textures. The menu root loads them from the
// archive of the current language (LoadMenuTexList: the loader's status, -1 for an unknown name) and
// releases them.
TEXLIST* GetMenuTexList(const char* base);
int32_t LoadMenuTexList(const char* base, const char* archive);
void ReleaseMenuTexList(const char* base);
// Releases every one of those lists (the menus ending).
void ReleaseAllMenuTexLists();

// Set to 1 by a screen for this frame: its draw hook is drawn before the background.
extern uint8_t DialogCallbackFirst;

// The one dialog window task (level 5): created with an idle record; null when the pool or heap is out.
Task* CreateDialogWindow();
// Frees it; 0 when there is none.
int32_t FreeDialogWindow();
// The record, or null without a dialog window.
DialogRecord* GetDialogRecord();

// Opens the descriptor with its opening animation and sound, the cursor on `cursor` (moved forward over
// disabled items), the disabled items from a list ended by a negative byte (null: none).
void OpenDialog(const DialogDesc* desc, int32_t cursor, const uint8_t* disabledList);
void OpenDialogDefault(const DialogDesc* desc, int32_t cursor);
// The same without animation or sound: active at once.
void ShowDialog(const DialogDesc* desc, int32_t cursor, const uint8_t* disabledList);
// Moves the cursor to `item` (clamped to the items) and forward over disabled items, wrapping.
void SetDialogCursor(int32_t item);
void SetDialogDisabledItems(const uint8_t* list);
int32_t IsDialogItemDisabled(const uint8_t* list, int32_t item);
int32_t NextEnabledItem(const uint8_t* list, int32_t item, int32_t count);
int32_t PrevEnabledItem(const uint8_t* list, int32_t item);
// 0xFF until the dialog has closed, then the cursor.
uint32_t GetDialogResult();
// Asks an active dialog to close: 0 while opening or idle, else 1.
int32_t CloseDialog();
int32_t GetDialogIdleFrames();
void SetDialogIdleFrames(int32_t frames);
// One step by hand (while the task passes do not run); the task's display routine is cleared, and the
// dialog is drawn by DialogLateDraw. It reads port 0's buttons: the callers step it while the game has
// taken control from the player.
void DialogStepManual();
// Draws the dialog with the depth test off (the main loop's front-end overlay, DrawFrontEndOverlay).
void DialogLateDraw();

// The exec and display routines of the task (tests step them).
void DialogExec(Task* task);
void DialogDisplay(Task* task);

// Draw hooks: a backdrop behind the window, offset down and to the right; the same taller.
void DrawDialogBackdrop(const DialogDrawInfo* info);
void DrawDialogBackdropTall(const DialogDrawInfo* info);

// Opens the window at (x, y) with the size and texture index, holding the text, over the
// pause-confirmation choice.
void OpenYesNoDialog(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t textureIndex,
                     const char* text);
// Runs the choice for a frame: -1 while open, 0 yes, 1 no.
int32_t RunYesNoDialog();
void CloseYesNoDialog();
// The game heap is being set up again (GameHeapInit): an open question's window text went with it, so the
// question is dropped without freeing it; the words loaded for it are released.
void ForgetYesNoDialog();

// Opens the story message `message` with a yes/no choice (run and closed like the window above).
void OpenMessageChoice(int32_t message);
