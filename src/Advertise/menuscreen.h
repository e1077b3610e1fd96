// The menus' services that every menu screen task uses: the screen record, the menu root's screen
// numbers and bytes, the dialog window, menu music, language and the save images the screens revert to.
// Game thread only.
#pragma once
#include <cstdint>

struct SaveData;

// The record of every menu screen task.
struct MenuScreenRecord {
    int32_t fadeState;  // 0 idle, 1 fading in, 2 shown, 3 fading out
    int32_t backScreen; // from the list record; replaced when the screen is entered
    int32_t argument2;
    int32_t argument3;
    float panelDepth; // always 5300
    float fadeProgress;
    uint32_t tint; // 0 while hidden, 0xFFFFFFFF while shown
    int32_t logicState;
    int32_t cursor;
    int16_t frameCounter;
    uint8_t flag;
};

// Menu root: the previous-screen number; its screen-idle, fade-done and re-entry words; its result code.
int32_t MenuPreviousScreen();
void MenuSetScreenIdle(uint8_t value);
void MenuSetFadeDone(uint8_t value);
void MenuSetReentryScreen(int32_t screen);
void MenuSetResultCode(int32_t code);
// The press-start screen's next screen := 14 (the top menu): the top menus call it on entry, so start
// leads there after the first visit (pressstart.cpp).
void MenuSetPendingScreen14();
// Cursor := the last main-menu mode when 1-3, else 0; logic state := 0.
void MenuRestoreModeCursor(MenuScreenRecord* record);
// Counted by every menu screen on entry.
void MenuCountScreenEntry();
// 1 once the archives asked for through LoadTips are in.
int32_t MenuTexturesReady();
// Fade colours: white with alpha x (0-1); white with alpha (0.75 - x) x 255 below 0.75, else 0.
uint32_t MenuFadeInColor(float x);
uint32_t MenuFadeOutColor(float x);
// Logic frames due this display frame (1-6).
int32_t MenuLogicFramesDue();

// Dialog window: shows dialog n with a cursor and greyed items (ended by 0xFF); the item chosen once it
// has finished (0xFF before); asks it to close (0 while still opening); the idle frames since the
// cursor last moved.
void ShowMenuDialogByIndex(int32_t n, int32_t cursor, const uint8_t* greyed);
uint32_t GetDialogResult();
int32_t CloseDialog();
int32_t GetDialogIdleFrames();
void SetDialogIdleFrames(int32_t frames);
// Sets the dialog's draw-order flag for this frame.
void MenuSetDialogDrawOrder();

// Music: menu music n; the music channel state (5: the menus let the idle count run).
void MenuPlayBGM(int32_t n);
int32_t GetMusicState();

// Languages: those stored in the save data (the current ones when unset); the menus' current ones.
int32_t GetSavedTextLanguage();
int32_t GetSavedVoiceLanguage();
void SetMenuLanguages(int32_t text, int32_t voice);
int32_t MenuTextLanguage();

// The loaded save image, the menus' second save image, and unpacking the loaded one into the game.
SaveData& GetLoadedSaveImage();
SaveData& GetMenuSecondSaveImage();
void ApplySaveData();
