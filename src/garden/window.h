// The garden's message windows (a command queue that shows, hides, clears, types texts out glyph by glyph
// and scrolls when full, and waits for a button), the four numbered garden windows and their task, and the
// four text lists moved with up and down and their task. A window holds at most 8 lines and 32 queued
// commands: a line or command past them is refused and logged. Window and text records come from the game
// heap and die with it. Game thread only; the waits read player 1's pad records, nothing reads a clock.
#pragma once
#include "garden/text.h"

#include <cstdint>

struct Task;

inline constexpr int32_t kWindowLineMax = 8;
inline constexpr int32_t kWindowCommandMax = 32;
inline constexpr int32_t kGardenWindowCount = 4;
inline constexpr int32_t kTextListCount = 4;
inline constexpr int32_t kTextListRows = 4;
inline constexpr uint32_t kWindowWaitMask = 1038; // 0x40E: B, A, START and X

// Window command kinds.
enum : int32_t {
    kWindowCommandNone = 0,
    kWindowCommandShow = 1,
    kWindowCommandHide = 2,
    kWindowCommandClear = 3,
    kWindowCommandWaitNext = 4,
    kWindowCommandWaitEnd = 5,
    kWindowCommandText = 6,
};

// al_win_addtextex flags.
enum : int32_t {
    kWindowTextCentre = 1,
    kWindowTextRight = 2,
    kWindowTextShrink = 4,
    kWindowTextSquare = 8,
};

struct WindowLine {
    PomiText* text;
    float x, y;
    float scaleX, scaleY;
    int32_t flags;
    float lineHeight;
};

struct WindowCommand {
    int32_t kind;
    PomiText* text; // kind 6
    float x, y, scaleX, scaleY;
    int32_t flags;
    uint32_t pressedMask, heldMask; // kinds 4 and 5
};

struct PomiWindow {
    WindowLine* lines;
    WindowCommand* commands;
    int16_t lineCount;
    int16_t commandCount;
    float depth, x, y, width, height;
    float scroll;
    float contentHeight;
    int16_t frameCounter;
    uint8_t visible;
    int32_t markerColour;
};

// Window records. al_win_init returns 0 when the heap cannot hold the arrays (the window stays empty).
int32_t al_win_init(PomiWindow* win);
void al_freemessagewindow(PomiWindow* win);
void al_win_setpos(PomiWindow* win, float x, float y, float depth);
void al_win_setsize(PomiWindow* win, float width, float height);
void al_win_setmarkercolor(PomiWindow* win, int32_t colour);
int32_t al_win_hascommands(const PomiWindow* win);
// Appends a command; 0 (logged) when the queue is full.
int32_t al_win_addcommand(PomiWindow* win, int32_t kind);
void al_win_show(PomiWindow* win);
void al_win_waitnext(PomiWindow* win);
void al_win_waitend(PomiWindow* win);
void al_win_waitnextmask(PomiWindow* win, uint32_t pressed, uint32_t held);
void al_win_waitendmask(PomiWindow* win, uint32_t pressed, uint32_t held);
void al_win_addtext(PomiWindow* win, const char* message, int32_t twobyte);
void al_win_addtextex(PomiWindow* win, const char* message, int32_t twobyte, float x, float y, float scaleX,
                      float scaleY, int32_t flags);
// One frame of the head command; 1 while commands remain.
int32_t al_win_update(PomiWindow* win);
// Draws a visible window: its lines clipped to the text area, the text being typed, and the blinking
// next-page arrow or end box of a wait.
void al_drawwindow(const PomiWindow* win);

// The garden windows 0..3 and their task.
void al_startwindows();
void al_stopwindows();
void al_openwindow(int32_t n, float x, float y, float w, float h);
void al_closewindow(int32_t n);
PomiWindow* al_getwindow(int32_t n);
int32_t al_windowbusy(int32_t n);
void al_windowshow(int32_t n);
void al_windowerase(int32_t n);
void al_windowtext(int32_t n, const char* message);
void al_windowwaitnext(int32_t n);
void al_windowwaitend(int32_t n);

// The text lists 0..3 and their task.
void al_starttextlists();
void al_stoptextlists();
void al_inittextlist(int32_t n, int32_t rows, float x, float y, float width);
void al_settextlistrow(int32_t n, int32_t row, const char* message);
void al_freetextlist(int32_t n);
void al_settextlistvalue(int32_t n, int32_t v);
int32_t al_gettextlistvalue(int32_t n);
int32_t al_istextlistactive(int32_t n);
