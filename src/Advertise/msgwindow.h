// Message fonts and message windows: every text the game shows in a window of its own. A window owns a
// 16-bit (ARGB 4444) glyph buffer into which glyphs are OR-ed one by one; the buffer goes up as a
// texture when it changed and is drawn as one sprite over a band or a rounded frame, late in the frame,
// for the windows queued with MSGC_Display during that frame. The fades and waits yield once a frame to
// the cooperative threads, so scripts write them as straight-line code.
//
// Also the game core's notice window (one help line at the bottom of the screen, kept alive by being
// shown) and the message sequence of the set objects.
//
// Determinism: no clock; all of it runs on the game thread. Fonts are read once at start-up, except the
// large two-byte drawing font, which stays on disk and is read one glyph at a time when a glyph is first
// drawn. Every glyph read is bounded by the file's size: a glyph the file does not hold (or no longer
// gives back) measures as a space and draws nothing.
#pragma once
#include <cstddef>
#include <cstdint>

#include "lib3d/texentry.h"
#include "lib3d/types.h"

// Window kinds: 2 a rounded frame, 1 a subtitle (hidden while the subtitle option is off), any other a
// full-width band.
inline constexpr uint8_t kMessageBand = 0;
inline constexpr uint8_t kMessageSubtitle = 1;
inline constexpr uint8_t kMessageFramed = 2;

// Glyph cells are 24 x 24 pixels.
inline constexpr int32_t kGlyphSize = 24;

// The texture indexes the callers give their windows.
inline constexpr uint32_t kSubtitleTextureIndex = 0xD0000004u;
inline constexpr uint32_t kInstructionTextureIndex = 0xD0000020u;
inline constexpr uint32_t kNoticeTextureIndex = 0xD0000030u;

// The static glyph area of the subtitle window and of MSGC_SetupWindowAlloc's fall-back.
inline constexpr size_t kStaticGlyphAreaBytes = 327680;

struct MessageWindow {
    uint8_t kind = 0;
    int16_t x = 0, y = 0;           // text position on the 640 x 480 screen
    uint16_t width = 0, height = 0; // text area (centring uses width)
    uint16_t textureWidth = 0, textureHeight = 0;
    uint16_t bufferWidth = 0, bufferHeight = 0;
    int16_t penX = 0, penY = 0;
    int16_t charSpacing = 0;
    int16_t lineSpacing = 0;
    uint32_t textColour = 0;   // alpha carries the text fades
    uint32_t windowColour = 0; // alpha carries the window fades; no background while it is 0
    float scale = 0.0f;
    uint16_t* buffer = nullptr; // bufferWidth x bufferHeight pixels, or null (no text drawn)
    uint32_t textureIndex = 0;
    TEXLIST texList = {}; // textures null until the texture exists, then &texName with count 1
    TEXNAME texName = {};
    TextureInfo textureInfo = {}; // the in-memory description texName points at
    uint8_t dirty = 0;
};

// The subtitle option (1 shows kind-1 windows); the options screen sets it, new games switch it on.
extern uint8_t SubtitleOption;

// Fonts ---------------------------------------------------------------------------------------------

// Loads "fontdata1.bin", "fontdata0.bin", "ORV_fontdata1.bin" and "ORV_fontdata0.bin" from the data
// folder and builds the width table from the single-byte console font. A missing file leaves that font
// empty (its glyphs measure as a space and draw nothing; without "fontdata0.bin" no two-byte glyph is
// drawn). "ORV_fontdata0.bin" is held open and read glyph by glyph. Called once at program start.
void LoadMessageFonts();
// The same from images in memory (copied); null or short images stand for missing files. Tests and the
// fuzz target use it.
void LoadMessageFontImages(const uint8_t* console1, size_t console1Size, const uint8_t* console0,
                           size_t console0Size, const uint8_t* draw1, size_t draw1Size, const uint8_t* draw0,
                           size_t draw0Size);
// The width of a 72-byte one-bit glyph (24 rows of 3 bytes): 12 for an empty glyph.
int32_t MeasureGlyphWidth(const uint8_t* glyph);
// 24 for a two-byte code (above 255); else the width table's entry + 1 (0 below code 32).
int32_t GetGlyphAdvance(uint32_t code);
// The 1152-byte drawing glyph of a code, or null when the font does not hold it.
const uint8_t* GetGlyphPixels(uint32_t code);
// The current text language's lead-byte range: true when `byte` starts a two-byte code.
bool IsLeadByte(uint8_t byte);

// Windows -------------------------------------------------------------------------------------------

// Both set every field (kind 0, pen 0, spacing 2 and 4, white text, no window colour, scale 1, no
// texture) and clear the buffer with ClearMessageWindow. SetupWindow: texture sides the smallest powers
// of two from 8 that hold the text area (at most 1024 x 512); the caller's buffer (which must hold the
// texture plus 32 bytes) is rounded up to 32 bytes. SetupWindowAlloc: sides rounded up to 256 (1024 from
// 1280, 512 from 768), the buffer (at least 256 x 256) from the game heap, else the static area when it
// fits, else none.
void MSGC_SetupWindow(MessageWindow* window, int32_t x, int32_t y, int32_t width, int32_t height,
                      uint32_t textureIndex, void* buffer);
void MSGC_SetupWindowAlloc(MessageWindow* window, int32_t x, int32_t y, int32_t width, int32_t height,
                           uint32_t textureIndex);
// The subtitle window at (70, 384), 500 x 52, over the static area.
void MSGC_CreateSubtitleWindow(MessageWindow* window);

// Clears the buffer and the pen; on a cooperative thread it also yields once (with the load stall
// raised so the frame pacer does not catch up).
void ClearMessageWindow(MessageWindow* window);
// Writes a text: first byte 9 centres each line, 7 centres the block on its widest line; byte 10 starts
// a new line; a byte in the lead-byte range joins the next into one code; byte 0 ends it.
void MSGC_PutString(MessageWindow* window, const char* text);
// Writes one code at the pen (wrapping at the texture edge), OR-ing its pixels into the buffer.
void MSGC_PutChar(MessageWindow* window, uint32_t code);
void MSGC_NewLine(MessageWindow* window);
// Writes codes up to and including the first line feed; returns the text after it (or its end).
const char* MSGC_PutLine(MessageWindow* window, const char* text);
void MSGC_PutCentredLines(MessageWindow* window, const char* text);
void MSGC_PutCentredBlock(MessageWindow* window, const char* text);
// The width of one line (up to a line feed or the end) with the window's spacing, at least 0.
int32_t MSGC_MeasureLine(const MessageWindow* window, const char* text);
void MSGC_MarkDirty(MessageWindow* window);

// Creates the texture at the first call, reloads it after; a failed load leaves the window dirty.
void MSGC_BuildTexture(MessageWindow* window);
// True once the window's texture exists.
bool MSGC_HasTexture(const MessageWindow* window);

// Queues the texture for release at the next MSGC_ReleaseTextures and returns its slot; with all 32 slots
// taken the texture is released at once (-1). Null empties the queue without releasing anything.
int32_t MSGC_Close(MessageWindow* window);
void MSGC_ResetCloseQueue();
void MSGC_ReleaseTextures();
// Number of queued closes (tests).
int32_t MSGC_PendingCloses();
// Close when it has a texture, free a heap buffer, buffer := null.
void MSGC_Release(MessageWindow* window);
// Close, then forget the buffer without freeing it.
void MSGC_CloseDetach(MessageWindow* window);

// Queues the window for this frame's drawing (at most 4; not kind 1 while subtitles are off; not while
// logic steps are pending). Null empties the queue.
void MSGC_Display(MessageWindow* window);
// Number of windows queued this frame (tests).
int32_t MSGC_QueuedCount();
// Draws the queued windows, empties the queue and runs the notice window's keep-alive. The main loop
// calls it after the late-draw flush.
void MSGC_DrawAll();
void DrawMessageWindows();

// Fades and waits: one frame is MSGC_Display then CoopThreadSwitch; call them on a cooperative thread.
void MSGC_WindowFadeIn(MessageWindow* window);
void MSGC_WindowFadeOut(MessageWindow* window);
void MSGC_TextFadeIn(MessageWindow* window);
void MSGC_TextFadeOut(MessageWindow* window);
void MSGC_Hold(MessageWindow* window, int32_t frames);
// Up to `frames` frames, ended early by player 1's cancel button (0x2) newly pressed.
void MSGC_WaitFrames(MessageWindow* window, int32_t frames);

// The message sequence: a null-terminated list of pages in a subtitle window on its own thread.
void StartMessageSequence(const char* const* pages);
int32_t IsMessageSequenceRunning();

// The notice window (one help line at (64, 400), 512 x 40): created once; ShowMessageWindowText redraws
// when the text pointer changes and queues the window; two frames without a show close it.
void CreateMessageWindow();
void ShowMessageWindowText(const char* text);
void ReleaseIdleMessageWindow();
