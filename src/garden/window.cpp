/*
 * Drives the garden's message windows and text lists, each set run by one task that its users
 * share through a use count. A window holds a queue of commands: each frame the window task works
 * on the head command of every open window, types a text glyph by glyph, and turns the finished
 * text into a line that stays and scrolls. A text belongs to its command first and to its line
 * afterwards, and is freed with whichever holds it. Lists have no queue; they read the pad
 * directly and keep their selection for the caller to fetch.
 */
#include "garden/window.h"

#include "gameheap.h"
#include "garden/draw2d.h"
#include "garden/gardenfile.h"
#include "garden/gardenstage.h"
#include "garden/message.h"
#include "host/debuglog.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "soundqueue.h"
#include "task.h"

#include <cstring>

namespace {

// The wait marker shows for the first 20 frames of each 40 and is dark for the other 20.
constexpr int32_t kMarkerCycle = 40;
constexpr float kNoLimit = 9999.0f;
constexpr uint32_t kPadUp = 0x10;
constexpr uint32_t kPadDown = 0x20;
constexpr uint32_t kPadConfirm = 0x4;
constexpr int32_t kListSound = 1;
constexpr int32_t kMarkerOnFrames = 20;
constexpr float kFrameCorner = 8.0f;
constexpr float kListRowHeight = 48.0f;
constexpr float kListRowTextTop = 20.0f;
constexpr float kListFrameExtra = 16.0f;
constexpr float kFrameDepth = -1.0f;

// The frame pieces' places in texture 0 of the common garden texture (1/4096 units): corners, edges and
// centre of a 3 x 3 grid of 8-texel cells, and the two row bars of the text lists.
constexpr int16_t kPieceU[4] = {0, 256, 512, 768};
constexpr int16_t kPieceV[4] = {0, 256, 512, 768};
constexpr int16_t kBarTop[2] = {1024, 1536}; // plain row, selected row
constexpr int16_t kBarBottom[2] = {1536, 2048};

// The position and size are those of the outer frame; the PomiWindow has its own smaller text
// area. The shown flag gates the whole slot, while the window's visible flag gates only its texts
// and marker.
struct WindowSlot {
    uint8_t open;
    uint8_t shown;
    float x, y, width, height;
    PomiWindow* window;
};
WindowSlot g_slots[kGardenWindowCount];
int32_t g_windowUses = 0;
Task* g_windowTask = nullptr;

struct TextList {
    uint8_t active, visible, inputOn, selection, rows;
    float x, y, width;
    PomiText rowTexts[kTextListRows];
};
TextList g_lists[kTextListCount];
int32_t g_listUses = 0;
Task* g_listTask = nullptr;

int32_t TwoByteForLanguage() {
    return GetScreenSettings().language == 0 ? 1 : 0;
}

void FreeTextObject(PomiText* text) {
    if (text == nullptr) return;
    al_freetext(text);
    GameFree(text);
}

// Returns null when the heap is out. The callers still queue that null, and UpdateText treats it
// as a text of zero glyphs.
PomiText* NewText(const char* message, int32_t twobyte, int32_t limit) {
    auto* text = static_cast<PomiText*>(GameCalloc(1, sizeof(PomiText)));
    if (text != nullptr) al_settext(text, message, twobyte, limit);
    return text;
}

// Frees no text, so the caller must have passed the head's text on first. The entries move down,
// which makes a reference to commands[0] name the next command afterwards. The counter restarts
// because texts and waits both use it.
void RemoveHead(PomiWindow* win) {
    if (win->commandCount <= 0) return;
    std::memmove(win->commands, win->commands + 1,
                 static_cast<size_t>(win->commandCount - 1) * sizeof(WindowCommand));
    --win->commandCount;
    win->commands[win->commandCount] = WindowCommand{};
    win->frameCounter = 0;
}

// Needs at least one line, or the size of the move would wrap around. The content height and
// scroll stay as they are, since the remaining lines keep their y in the same growing coordinates.
void DropFirstLine(PomiWindow* win) {
    FreeTextObject(win->lines[0].text);
    std::memmove(win->lines, win->lines + 1, static_cast<size_t>(win->lineCount - 1) * sizeof(WindowLine));
    --win->lineCount;
    win->lines[win->lineCount] = WindowLine{};
}

// Scroll and content height go back to 0 together with the lines, so the next text starts at the
// top of the window.
void ClearLines(PomiWindow* win) {
    for (int32_t i = 0; i < win->lineCount; ++i)
        FreeTextObject(win->lines[i].text);
    std::memset(win->lines, 0, sizeof(WindowLine) * kWindowLineMax);
    win->lineCount = 0;
    win->scroll = 0;
    win->contentHeight = 0;
}

// Types one glyph per frame, with frameCounter as the index of the newest one. While that glyph's
// bottom edge lies below the window, the frame goes to scrolling and no glyph is added.
void UpdateText(PomiWindow* win, WindowCommand& cmd) {
    const PomiText* text = cmd.text;
    const int32_t count = text != nullptr ? text->count : 0;
    const int32_t k = win->frameCounter;
    const float glyphY = k < count ? static_cast<float>(text->glyphs[k].y) : 0.0f;
    const auto b = static_cast<float>(static_cast<int32_t>((glyphY + kGlyphHeight) * cmd.scaleY + cmd.y));
    // Three lines of 24 plus a gap of 2 make a content height of 78. In a window 100 high a fourth
    // line needs 78 + 24 = 102, so one step of 2 makes room. The first line is dropped only once
    // it has scrolled out completely.
    if (win->contentHeight + b - win->scroll > win->height) {
        win->scroll += 2.0f;
        if (win->lineCount > 0 && win->scroll > win->lines[0].y + win->lines[0].lineHeight)
            DropFirstLine(win);
        return;
    }
    if (k + 1 < count) {
        ++win->frameCounter;
        return;
    }
    if (win->lineCount >= kWindowLineMax) {
        host::OutputDebugText("al_win_update: the window holds 8 lines; the text is dropped\n");
        FreeTextObject(cmd.text);
    } else {
        // The line takes over the text, and its y is fixed in content coordinates. The command's
        // pointer is cleared below so that the text has one owner.
        win->lines[win->lineCount++] =
            WindowLine{cmd.text, cmd.x, win->contentHeight + cmd.y, cmd.scaleX, cmd.scaleY, cmd.flags, b};
    }
    cmd.text = nullptr;
    win->contentHeight += b + 2.0f;
    RemoveHead(win);
}

WindowSlot* Slot(int32_t n) {
    return n >= 0 && n < kGardenWindowCount ? &g_slots[n] : nullptr;
}
PomiWindow* OpenWindow(int32_t n) {
    WindowSlot* s = Slot(n);
    return s != nullptr && s->open != 0 ? s->window : nullptr;
}

// Nine pieces around x0..x1 by y0..y1 from the common garden texture: 8 x 8 corners, stretched edges and
// centre. Nothing when the texture is not loaded.
void DrawFrame(float x0, float y0, float x1, float y1) {
    TEXLIST* common = al_commontexlist();
    if (common == nullptr || TexListNotReady(common) != 0) return;
    SetTexList(common);
    SetTexture(0);
    // Each piece ends on the very value its neighbour starts from, so the conversion to whole
    // pixels opens no gaps. The frame needs to be at least 16 wide and high, or the inner edges
    // would cross.
    const float xs[4] = {x0, x0 + kFrameCorner, x1 - kFrameCorner, x1};
    const float ys[4] = {y0, y0 + kFrameCorner, y1 - kFrameCorner, y1};
    SpriteRect pieces[9];
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 3; ++c)
            pieces[r * 3 + c] = SpriteRect{static_cast<int16_t>(xs[c]),
                                           static_cast<int16_t>(xs[c + 1]),
                                           static_cast<int16_t>(ys[r]),
                                           static_cast<int16_t>(ys[r + 1]),
                                           kPieceU[c],
                                           kPieceU[c + 1],
                                           kPieceV[r],
                                           kPieceV[r + 1]};
    al_drawspriterects(pieces, 9, -1);
}

// The selected argument indexes the bar tables, so it must be 0 or 1.
void DrawListBar(float x0, float y0, float x1, float y1, int32_t selected) {
    TEXLIST* common = al_commontexlist();
    if (common == nullptr || TexListNotReady(common) != 0) return;
    SetTexList(common);
    SetTexture(0);
    const SpriteRect bar{static_cast<int16_t>(x0),
                         static_cast<int16_t>(x1),
                         static_cast<int16_t>(y0),
                         static_cast<int16_t>(y1),
                         0,
                         4095,
                         kBarTop[selected],
                         kBarBottom[selected]};
    al_drawspriterect(&bar, -1);
}

void WindowTaskDisplay(Task*) {
    if (DrawsSkipped()) return;
    for (const WindowSlot& s : g_slots) {
        if (s.open == 0 || s.shown == 0) continue;
        al_set2dstates();
        DrawFrame(s.x, s.y, s.x + s.width, s.y + s.height);
        al_setdepthless();
        al_drawwindow(s.window);
    }
}

// Every open window is updated, shown or not, so queued commands also run while the frame is
// hidden.
void WindowTaskExec(Task* task) {
    for (WindowSlot& s : g_slots)
        if (s.open != 0) al_win_update(s.window);
    WindowTaskDisplay(task);
}

TextList* List(int32_t n) {
    return n >= 0 && n < kTextListCount ? &g_lists[n] : nullptr;
}

void TextListTaskDisplay(Task*);

void TextListTaskExec(Task* task) {
    const PadRecord& pad = PortPads[0];
    for (TextList& l : g_lists) {
        if (l.active == 0 || l.inputOn == 0) continue;
        // One action per list and frame, with up before down before confirm. The selection stops
        // at both ends without a sound, and all active lists with input on react to the same
        // press.
        if ((pad.pressed & kPadUp) != 0 && l.selection > 0) {
            --l.selection;
            PlaySE(kListSound, nullptr, 0, 0);
        } else if ((pad.pressed & kPadDown) != 0 && l.selection + 1 < l.rows) {
            ++l.selection;
            PlaySE(kListSound, nullptr, 0, 0);
        } else if ((pad.pressed & kPadConfirm) != 0) {
            // Ends the drawing and the input of the list but keeps its selection, which the caller
            // reads with al_gettextlistvalue.
            l.active = 0;
            PlaySE(kListSound, nullptr, 0, 0);
        }
    }
    TextListTaskDisplay(task);
}

void TextListTaskDisplay(Task*) {
    if (DrawsSkipped()) return;
    for (const TextList& l : g_lists) {
        if (l.active == 0 || l.visible == 0) continue;
        al_set2dstates();
        // With 3 rows the frame is 3 x 48 + 16 = 160 high. The last text starts at 20 + 96 = 116
        // and its bar runs from 112 to 144, inside the frame.
        const float bottom = l.y + static_cast<float>(l.rows) * kListRowHeight + kListFrameExtra;
        DrawFrame(l.x, l.y, l.x + l.width, bottom);
        for (int32_t r = 0; r < l.rows; ++r) {
            const float top = l.y + kListRowTextTop + kListRowHeight * static_cast<float>(r);
            DrawListBar(l.x + kFrameCorner, top - 4.0f, l.x + l.width - kFrameCorner,
                        top + kGlyphHeight + 4.0f, r == l.selection ? 1 : 0);
            const float x = l.x + (l.width - static_cast<float>(l.rowTexts[r].width)) / 2;
            al_drawtext(&l.rowTexts[r], x, top, kFrameDepth, 1.0f);
        }
        al_setdepthless();
    }
}

} // namespace

int32_t al_win_init(PomiWindow* win) {
    *win = PomiWindow{};
    win->markerColour = -1;
    win->lines = static_cast<WindowLine*>(GameCalloc(kWindowLineMax, sizeof(WindowLine)));
    win->commands = static_cast<WindowCommand*>(GameCalloc(kWindowCommandMax, sizeof(WindowCommand)));
    // Both arrays are needed. If either is missing the other is given back here, so after a 0 the
    // caller has only the window record itself to free.
    if (win->lines != nullptr && win->commands != nullptr) return 1;
    GameFree(win->lines);
    GameFree(win->commands);
    win->lines = nullptr;
    win->commands = nullptr;
    return 0;
}

// Frees the texts of finished lines and of commands still waiting, then both arrays. The record
// stays with the caller, and the null pointers make later updates and adds return early.
void al_freemessagewindow(PomiWindow* win) {
    if (win == nullptr) return;
    if (win->lines != nullptr) ClearLines(win);
    for (int32_t i = 0; win->commands != nullptr && i < win->commandCount; ++i)
        FreeTextObject(win->commands[i].text);
    GameFree(win->lines);
    GameFree(win->commands);
    win->lines = nullptr;
    win->commands = nullptr;
    win->commandCount = 0;
}

void al_win_setpos(PomiWindow* win, float x, float y, float depth) {
    win->x = x;
    win->y = y;
    win->depth = depth;
}

// Must be set before texts are added: they are wrapped to the width at that moment, and a later
// change does not lay them out again.
void al_win_setsize(PomiWindow* win, float width, float height) {
    win->width = width;
    win->height = height;
}

void al_win_setmarkercolor(PomiWindow* win, int32_t colour) {
    win->markerColour = colour;
}

int32_t al_win_hascommands(const PomiWindow* win) {
    return win != nullptr && win->commandCount > 0 ? 1 : 0;
}

// Returns 0 and changes nothing when the queue is full. A wait queued directly through here has
// both masks at 0 and could never be passed; the mask functions below fill them in.
int32_t al_win_addcommand(PomiWindow* win, int32_t kind) {
    if (win == nullptr || win->commands == nullptr) return 0;
    if (win->commandCount >= kWindowCommandMax) {
        host::OutputDebugFormat("al_win_addcommand: the window queue holds %d commands; kind %d is refused\n",
                                kWindowCommandMax, kind);
        return 0;
    }
    win->commands[win->commandCount++] = WindowCommand{kind, nullptr, 0, 0, 1, 1, 0, 0, 0};
    return 1;
}

void al_win_show(PomiWindow* win) {
    al_win_addcommand(win, kWindowCommandShow);
}

void al_win_waitnextmask(PomiWindow* win, uint32_t pressed, uint32_t held) {
    if (al_win_addcommand(win, kWindowCommandWaitNext) == 0) return;
    // The command just added is the last one, which is why the result is checked first: after a
    // refusal this would overwrite an older command's mask.
    win->commands[win->commandCount - 1].pressedMask = pressed;
    win->commands[win->commandCount - 1].heldMask = held;
}

void al_win_waitendmask(PomiWindow* win, uint32_t pressed, uint32_t held) {
    if (al_win_addcommand(win, kWindowCommandWaitEnd) == 0) return;
    win->commands[win->commandCount - 1].pressedMask = pressed;
    win->commands[win->commandCount - 1].heldMask = held;
}

void al_win_waitnext(PomiWindow* win) {
    al_win_waitnextmask(win, kWindowWaitMask, 0);
}

void al_win_waitend(PomiWindow* win) {
    al_win_waitendmask(win, kWindowWaitMask, 0);
}

void al_win_addtext(PomiWindow* win, const char* message, int32_t twobyte) {
    if (win == nullptr || win->commands == nullptr) return;
    // Tested before the text is built, because a refused command would leave nobody to free it.
    // The call below is made only for its log message.
    if (win->commandCount >= kWindowCommandMax) {
        al_win_addcommand(win, kWindowCommandText); // refused and logged
        return;
    }
    PomiText* text = NewText(message, twobyte, static_cast<int32_t>(win->width));
    if (al_win_addcommand(win, kWindowCommandText) == 0) return;
    win->commands[win->commandCount - 1].text = text;
}

void al_win_addtextex(PomiWindow* win, const char* message, int32_t twobyte, float x, float y, float scaleX,
                      float scaleY, int32_t flags) {
    if (win == nullptr || win->commands == nullptr) return;
    if (win->commandCount >= kWindowCommandMax) {
        al_win_addcommand(win, kWindowCommandText);
        return;
    }
    const bool shrink = (flags & kWindowTextShrink) != 0;
    // The layout works in unscaled units, so the limit is divided by the scale: a window 368 wide
    // at scale 2 wraps at 184. Shrinking text is kept on one line instead.
    const float limit = shrink ? kNoLimit : (scaleX > 0 ? win->width / scaleX : kNoLimit);
    PomiText* text = NewText(message, twobyte, static_cast<int32_t>(limit));
    const float textWidth = text != nullptr ? static_cast<float>(text->width) : 0.0f;
    // A text 460 wide in a window 368 wide gets scale 0.8. This comes before the square and
    // alignment steps, since both use the final scaleX. If both alignment flags are set, centre
    // wins.
    if (shrink && textWidth > 0 && win->width / textWidth < scaleX) scaleX = win->width / textWidth;
    if ((flags & kWindowTextSquare) != 0) scaleY = scaleX;
    if ((flags & kWindowTextCentre) != 0)
        x += (win->width - scaleX * textWidth) / 2;
    else if ((flags & kWindowTextRight) != 0)
        x += win->width - scaleX * textWidth;
    // Room was checked above, so the entry exists, and the whole command is then replaced by the
    // finished one.
    al_win_addcommand(win, kWindowCommandText);
    win->commands[win->commandCount - 1] =
        WindowCommand{kWindowCommandText, text, x, y, scaleX, scaleY, flags, 0, 0};
}

// Handles only the head command, at most one per call, and returns 1 while any remain. A clear
// followed by a text therefore starts typing one frame later.
int32_t al_win_update(PomiWindow* win) {
    if (win == nullptr || win->commands == nullptr || win->commandCount == 0) return 0;
    WindowCommand& cmd = win->commands[0];
    switch (cmd.kind) {
    case kWindowCommandNone:
        RemoveHead(win);
        break;
    case kWindowCommandShow:
        win->visible = 1;
        RemoveHead(win);
        break;
    case kWindowCommandHide:
        win->visible = 0;
        RemoveHead(win);
        break;
    case kWindowCommandClear:
        ClearLines(win);
        RemoveHead(win);
        break;
    case kWindowCommandWaitNext:
    case kWindowCommandWaitEnd: {
        // Runs from 0 to 39 and around again, which is what makes the marker blink. It starts at 0
        // because RemoveHead reset it.
        win->frameCounter = static_cast<int16_t>((win->frameCounter + 1) % kMarkerCycle);
        const PadRecord& pad = PortPads[0];
        // Either mask is enough: a fresh press of one of its buttons, or a button of the held mask
        // that is down.
        if ((pad.pressed & cmd.pressedMask) != 0 || (pad.held & cmd.heldMask) != 0) RemoveHead(win);
        break;
    }
    case kWindowCommandText:
        UpdateText(win, cmd);
        break;
    default:
        break; // an unknown kind stays at the head
    }
    return win->commandCount > 0 ? 1 : 0;
}

void al_drawwindow(const PomiWindow* win) {
    if (win == nullptr || win->visible == 0) return;
    for (int32_t i = 0; win->lines != nullptr && i < win->lineCount; ++i) {
        const WindowLine& line = win->lines[i];
        al_drawtextclip(line.text, win->x + line.x, win->y, win->depth, win->height, win->scroll - line.y, -1,
                        line.scaleX, line.scaleY);
    }
    if (win->commands == nullptr || win->commandCount == 0) return;
    const WindowCommand& cmd = win->commands[0];
    if (cmd.kind == kWindowCommandText) {
        // The text being typed passes the counter where finished lines pass -1. Its offset equals
        // scroll less the y the line will get, so the text does not jump when it becomes a line.
        al_drawtextclip(cmd.text, win->x + cmd.x, win->y, win->depth, win->height,
                        win->scroll - win->contentHeight - cmd.y, win->frameCounter, cmd.scaleX, cmd.scaleY);
        return;
    }
    if ((cmd.kind != kWindowCommandWaitNext && cmd.kind != kWindowCommandWaitEnd) ||
        win->frameCounter >= kMarkerOnFrames)
        return;
    // The marker hangs 2 to 10 below the text area, in the strip al_openwindow leaves free at the
    // bottom of the frame. A triangle means more follows, a square means the end.
    const float cx = win->x + win->width / 2;
    const float by = win->y + win->height;
    al_setdepthalways();
    if (cmd.kind == kWindowCommandWaitNext)
        al_drawtriangle(cx - 8, by + 2, cx + 8, by + 2, cx, by + 10, win->depth, win->markerColour);
    else
        al_drawrect(cx - 4, cx + 4, by + 2, by + 10, win->depth, win->markerColour);
    al_setdepthless();
}

void al_startwindows() {
    // A use count left from before a heap reset does not count: its task and windows died with the heap.
    if (g_windowUses > 0 && g_windowTask == nullptr) g_windowUses = 0;
    // Only the first user creates the task and blanks the slots, so a later start leaves windows
    // that are already open alone.
    if (g_windowUses++ > 0) return;
    g_windowTask = CreateTask(kTaskFlagTaskWork, 4, WindowTaskExec);
    if (g_windowTask != nullptr) {
        g_windowTask->display = WindowTaskDisplay;
        KeepTaskPointer(&g_windowTask);
        al_addopentask(g_windowTask);
    }
    for (WindowSlot& s : g_slots)
        s = WindowSlot{};
}

void al_stopwindows() {
    if (g_windowUses <= 0) return;
    // Each start needs its own stop. Only the last one closes the windows that are still open and
    // frees the task.
    if (--g_windowUses > 0) return;
    for (int32_t n = 0; n < kGardenWindowCount; ++n)
        al_closewindow(n);
    if (g_windowTask != nullptr) {
        al_removeopentask(g_windowTask);
        FreeTask(g_windowTask);
        g_windowTask = nullptr;
    }
}

// An open window is left unchanged, so it has to be closed before it can get a new position or
// size.
void al_openwindow(int32_t n, float x, float y, float w, float h) {
    WindowSlot* s = Slot(n);
    if (s == nullptr || s->open != 0) return;
    auto* win = static_cast<PomiWindow*>(GameCalloc(1, sizeof(PomiWindow)));
    if (win == nullptr || al_win_init(win) == 0) {
        host::OutputDebugFormat("al_openwindow: no memory for window %d\n", n);
        GameFree(win);
        return;
    }
    *s = WindowSlot{1, 0, x, y, w, h, win};
    // The text area is inset by 16 at the left, right and top and by 24 at the bottom: a frame of
    // 400 x 140 leaves 368 x 100 for text.
    al_win_setpos(win, x + 16, y + 16, -1);
    al_win_setsize(win, w - 32, h - 40);
}

// The contents go before the record that points to them. A pointer obtained earlier from
// al_getwindow is no longer valid after this.
void al_closewindow(int32_t n) {
    WindowSlot* s = Slot(n);
    if (s == nullptr || s->open == 0) return;
    al_freemessagewindow(s->window);
    GameFree(s->window);
    *s = WindowSlot{};
}

PomiWindow* al_getwindow(int32_t n) {
    return OpenWindow(n);
}

int32_t al_windowbusy(int32_t n) {
    // A closed window or a number out of range gives a null pointer and counts as not busy.
    return al_win_hascommands(OpenWindow(n));
}

// The frame appears at once, but the texts wait until the queued show command reaches the head.
void al_windowshow(int32_t n) {
    PomiWindow* win = OpenWindow(n);
    if (win == nullptr) return;
    al_win_show(win);
    g_slots[n].shown = 1;
}

// Queued, not immediate: texts and waits added earlier still finish first.
void al_windowerase(int32_t n) {
    al_win_addcommand(OpenWindow(n), kWindowCommandClear);
}

void al_windowtext(int32_t n, const char* message) {
    al_settextcolor(0, -1);
    al_win_addtext(OpenWindow(n), message, TwoByteForLanguage());
}

void al_windowwaitnext(int32_t n) {
    if (PomiWindow* win = OpenWindow(n)) al_win_waitnext(win);
}

void al_windowwaitend(int32_t n) {
    if (PomiWindow* win = OpenWindow(n)) al_win_waitend(win);
}

void al_starttextlists() {
    if (g_listUses > 0 && g_listTask == nullptr) g_listUses = 0;
    if (g_listUses++ > 0) return;
    g_listTask = CreateTask(kTaskFlagTaskWork, 4, TextListTaskExec);
    if (g_listTask != nullptr) {
        g_listTask->display = TextListTaskDisplay;
        KeepTaskPointer(&g_listTask);
    }
}

// Frees the task only. The row texts stay until al_freetextlist is called for their list.
void al_stoptextlists() {
    if (g_listUses <= 0) return;
    if (--g_listUses > 0) return;
    if (g_listTask != nullptr) FreeTask(g_listTask);
    g_listTask = nullptr;
}

// Leaves the row texts as they are, so rows are filled through al_settextlistrow. A count out of
// range is cut to 0..kTextListRows.
void al_inittextlist(int32_t n, int32_t rows, float x, float y, float width) {
    TextList* l = List(n);
    if (l == nullptr) return;
    l->active = 1;
    l->visible = 1;
    l->inputOn = 1;
    l->selection = 0;
    l->rows = static_cast<uint8_t>(rows < 0 ? 0 : (rows > kTextListRows ? kTextListRows : rows));
    l->x = x;
    l->y = y;
    l->width = width;
}

void al_settextlistrow(int32_t n, int32_t row, const char* message) {
    TextList* l = List(n);
    if (l == nullptr || row < 0 || row >= kTextListRows) return;
    al_settextcolor(0, -1);
    // The old text is freed first, or its glyph cells and array would be lost when the new one is
    // laid out.
    al_freetext(&l->rowTexts[row]);
    al_settext(&l->rowTexts[row], message, TwoByteForLanguage(), static_cast<int32_t>(kNoLimit));
}

void al_freetextlist(int32_t n) {
    TextList* l = List(n);
    if (l == nullptr) return;
    for (int32_t r = 0; r < l->rows; ++r)
        al_freetext(&l->rowTexts[r]);
    l->active = 0;
}

// The caller keeps v between 0 and the row count less 1. It is not checked here, and a larger
// value highlights no row.
void al_settextlistvalue(int32_t n, int32_t v) {
    if (TextList* l = List(n)) l->selection = static_cast<uint8_t>(v);
}

int32_t al_gettextlistvalue(int32_t n) {
    const TextList* l = List(n);
    return l != nullptr ? l->selection : 0;
}

// Becomes 0 on confirm as well as on al_freetextlist, so a caller can wait for 0 and then read the
// selection.
int32_t al_istextlistactive(int32_t n) {
    const TextList* l = List(n);
    return l != nullptr ? l->active : 0;
}
