// The menu screens' small drawing routines: trial panels and name plates, two digit fonts with number
// and time drawers, emblem and arrow marks, the menu background, the dialogs' help lines, the popup text
// window of the file select, and the options screen's angle wrap. Positions are 640 x 480 units, scaled
// by the screen before each sprite call. Game thread only; no clock.
#pragma once
#include <cstdint>

#include "Advertise/msgwindow.h"

struct Task;
struct DialogDrawInfo;

// Trial and character drawing.
void DrawTrialPanel(float x, float y, float depth, int32_t kind);
void DrawCharacterNamePlate(int32_t character, uint32_t colour, float x, float y, float depth);
void DrawCharacterNameSmall(int32_t character, uint32_t colour, float x, float y, float depth, float scaleX,
                            float scaleY);
void DrawCharacterNameText(int32_t character, uint32_t colour, float x, float y, float depth, float scaleX,
                           float scaleY);

// Numbers and times. A digit drawn: its value and x (640 x 480 units).
struct PlacedDigit {
    int32_t digit = 0;
    float x = 0.0f;
};
// Decimal digits of n, at least 1.
int32_t CountDigits(uint32_t n);
// The digits `count` places of n show from the right, rightmost at x + (count - 1) x step, moving left
// by step after each drawn digit; a place is drawn when pad is set or digits of n remain. Returns how
// many were written into out (room for count).
int32_t LayoutDigits(uint32_t n, int32_t count, bool pad, float x, float step, PlacedDigit* out);
void DrawDigitsWide(uint32_t n, int32_t count, bool pad, float x, float y, float depth, float step);
void DrawNumberWide(uint32_t n, float x, float y, float depth);
void DrawDigits16(uint32_t n, int32_t count, bool pad, float x, float y, float depth, float scaleX,
                  float scaleY);
void DrawNumber16(uint32_t n, float x, float y, float depth, float scaleX, float scaleY);
// Minutes, seconds and frames; DrawTimeCentis shows the frames as hundredths (frames x 100 / 60).
struct TimeTriple {
    uint8_t minutes = 0, seconds = 0, frames = 0;
};
// The three two-digit fields DrawTimeCentis draws.
void TimeCentisFields(const TimeTriple& time, uint32_t out[3]);
void DrawTimeCentis(const TimeTriple& time, float x, float y, float depth);
void DrawTimeFrames(const TimeTriple& time, float x, float y, float depth);

// Marks and background.
void DrawEmblemMark(float x, float y, float depth);
void DrawEmblemMarkDim(float x, float y, float depth);
void DrawMenuArrow(int32_t mirrored, float x, float y, float depth);
void DrawMenuBackground(float depth);

// The help line of the dialog item under the cursor (dialogs 0, 17, 20, 21; dialog 1 its own pair, after
// the file select's icon), in the current text language, through the notice window.
void ShowDialogHelpText(const DialogDrawInfo* info);
void ShowFileDialogHelpText(const DialogDrawInfo* info);
// The help text of row `row` (147-154) in a language (Italian shows English), or null.
const char* GetDialogHelpText(int32_t row, int32_t language);

// The popup text window of the file select.
struct MenuPopupText {
    const char* const* lines = nullptr;
    int32_t lineCount = 0;
    int32_t mode = 0; // 1 centred on the position, otherwise its top-left corner
    float x = 0.0f, y = 0.0f, depth = 0.0f;
    int32_t unused = 0;
    uint32_t colour = 0; // the message window's texture index
};
enum MenuPopupState : uint8_t { kPopupGrowing = 0, kPopupShown = 1, kPopupShrinking = 2, kPopupFinished = 3 };
struct MenuPopupRecord {
    uint8_t state = 0;
    float scale = 0.0f;
    float scaleStep = 0.0f;
    MenuPopupText text;
    MessageWindow window;
    void* buffer = nullptr; // this popup's own glyph buffer
    bool windowOpen = false;
};
// Creates the popup task at the level with its text rendered; null when the pool, heap or buffer fail.
Task* CreateMenuPopup(int32_t level, const MenuPopupText* text);
// Starts the shrink of a shown popup (closing its window): 1, or 0 when not shown.
int32_t CloseMenuPopup(Task* task);
// The popup's record (tests).
MenuPopupRecord* GetMenuPopupRecord(Task* task);
// The share of its size a popup window `textWidth` pixels wide is drawn at, text and frame alike: 1, or
// less where the picture (640 sx wide) could not hold the window, its frame and a margin on either side.
float MenuPopupFit(float textWidth);

// A float angle reduced into 0..2 pi.
float WrapAngle2Pi(float angle);
