/*
 * Text is drawn glyph by glyph into a window's 16-bit pixel buffer, which becomes a texture and is
 * shown as a 2D sprite over an optional background. A window is set up, given text and then queued
 * with MSGC_Display for each frame it should appear; MSGC_DrawAll draws that queue, uploads
 * changed buffers and empties it. Closing a window moves its texture to a second queue, which
 * MSGC_ReleaseTextures frees later. The fades and waits queue the window and switch threads once
 * per frame, so they belong in a coop thread. The notice window is created once and goes away when
 * it is no longer shown.
 */
#include "Advertise/msgwindow.h"

#include "Advertise/sprite2d.h"
#include "coopthread.h"
#include "fenwold/debugtext.h"
#include "fenwold/display.h"
#include "fenwold/vz_maloc.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/texture.h"
#include "stageload.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

// Zero makes MSGC_Display turn away windows of the subtitle kind; other kinds are still queued.
uint8_t SubtitleOption = 1;

namespace {

// Font file layout.
constexpr size_t kConsoleHeader = 16;
// Distance from one glyph record to the next, longer than the 72 bytes that are measured.
constexpr size_t kConsoleGlyph = 88;
constexpr size_t kConsoleInk = 72; // 24 rows of 3 bytes
// Two bytes per pixel, in rows with no padding between them.
constexpr size_t kDrawGlyph = kGlyphSize * kGlyphSize * 2;
constexpr int32_t kSpaceWidth = 12;
constexpr int32_t kTwoByteAdvance = 24;
constexpr const char* kConsole1 = "fontdata1.bin";
constexpr const char* kConsole0 = "fontdata0.bin";
constexpr const char* kDraw1 = "ORV_fontdata1.bin";
constexpr const char* kDraw0 = "ORV_fontdata0.bin";

// As the first byte of a text these two choose its layout in MSGC_PutString and are not drawn
// themselves.
constexpr uint8_t kCentredLines = 9;
constexpr uint8_t kCentredBlock = 7;
constexpr uint32_t kLineFeed = 10;

constexpr int32_t kDisplaySlots = 4;
constexpr int32_t kCloseSlots = 32;
constexpr uint32_t kTextureType = 0x902; // ARGB 4444, rectangular
constexpr uint32_t kTextureAttributes = kTexNameInMemory | kTexNameGlobalIndex;
constexpr uint32_t kCancelButton = 0x2;
constexpr int32_t kMessageFieldOfView = 12743;
constexpr int32_t kDepthAlways = 7;
constexpr int32_t kDepthLess = 1;
constexpr float kTextDepth = 22046.9f;
constexpr int32_t kTextSpriteFlags = 0x22;
constexpr int32_t kSequenceWait = 120;

// The two-byte drawing font is large and a text uses few of its glyphs: loaded from the data folder it
// stays on disk and each glyph is read the first time it is drawn, then kept. Images given in memory
// (tests, the fuzz target) are held whole.
struct GlyphTable {
    // Used while no file is open; an open file takes precedence.
    std::vector<uint8_t> image;
    host::ReadOnlyFile file;
    // Each glyph has its own allocation, so a pointer handed out by Glyph holds until Reset.
    std::vector<std::unique_ptr<uint8_t[]>> read; // per glyph of the file, null until read
    // Limits the message about a failed read to one until the next Reset.
    bool readFailed = false;

    void Reset() {
        image.clear();
        file.Close();
        read.clear();
        readFailed = false;
    }
    // Integer division leaves out an incomplete glyph at the end.
    size_t GlyphCount() const { return (file.IsOpen() ? file.Size() : image.size()) / kDrawGlyph; }
    // Returns null for an index outside the font, negative ones included, so callers may pass a
    // computed index unchecked.
    const uint8_t* Glyph(int64_t index) {
        if (index < 0 || static_cast<uint64_t>(index) >= GlyphCount()) return nullptr;
        const auto at = static_cast<size_t>(index);
        if (!file.IsOpen()) return image.data() + at * kDrawGlyph;
        // Sized on the first request, because the file is opened after Reset has emptied the
        // table.
        if (read.size() != GlyphCount()) read.resize(GlyphCount());
        if (read[at] == nullptr) {
            auto glyph = std::make_unique<uint8_t[]>(kDrawGlyph);
            // A failed read stores nothing in the table, so the next request for this glyph tries
            // the file again.
            if (!file.ReadAt(at * kDrawGlyph, glyph.get(), kDrawGlyph)) {
                // The file changed under us: the glyph draws nothing, as one the font does not hold.
                if (!readFailed) DebugPrintf("%s: a glyph can no longer be read\n", kDraw0);
                readFailed = true;
                return nullptr;
            }
            read[at] = std::move(glyph);
        }
        return read[at].get();
    }
};

struct Fonts {
    std::vector<uint8_t> console1, draw1;
    bool twoByteCodes = false; // the two-byte console font is there (not empty)
    GlyphTable draw0;
    // Ink widths for codes 32 to 255, indexed by code minus 32.
    uint8_t widths[224] = {};
};
Fonts g_fonts;

// Holds the texture name by value, so the window it came from can be reused or go out of scope
// before the release.
struct ClosedTexture {
    TEXNAME name;
    TEXLIST list;
};

// The display entries are borrowed pointers: a queued window must stay alive until MSGC_DrawAll
// has emptied the queue. The closed entries are copies and have no such tie.
struct Queues {
    MessageWindow* display[kDisplaySlots] = {};
    int32_t displayCount = 0;
    ClosedTexture closed[kCloseSlots] = {};
    int32_t closedCount = 0;
    int32_t sequenceRunning = 0;
};
Queues g_queues;

// Shared by the subtitle windows and by MSGC_SetupWindowAlloc when the heap has no room, so two
// windows using it at once would write into each other's text. It must not reach GameFree.
alignas(32) uint8_t g_staticArea[kStaticGlyphAreaBytes];

// A non-null block means the window exists. lastText is compared by address, and showCounter
// counts down in ReleaseIdleMessageWindow.
struct NoticeWindow {
    MessageWindow window;
    void* block = nullptr;
    const char* lastText = nullptr;
    int32_t showCounter = 0;
};
NoticeWindow g_notice;
constexpr size_t kNoticeBufferBytes = 0x40040;

int32_t Language() {
    return GetScreenSettings().language;
}

uint8_t ClampByte(int32_t v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}
uint32_t Alpha(uint32_t argb) {
    return argb >> 24;
}
// Clamping lets a fade step past either end: alpha 10 with a step of -24 gives 0 rather than
// wrapping round.
void SetAlpha(uint32_t* argb, int32_t alpha) {
    *argb = (*argb & 0x00FFFFFFu) | static_cast<uint32_t>(ClampByte(alpha)) << 24;
}

// Doubles from 8 until n fits or the limit is reached: 52 gives 64, 500 gives 512, and a size
// above the limit gives the limit. The limit has to be a power of two itself.
uint32_t PowerOfTwoAtLeast(int32_t n, uint32_t most) {
    uint32_t side = 8;
    while (side < most && static_cast<int32_t>(side) < n)
        side *= 2;
    return side;
}

// Rounds up to a multiple of 256, and returns the limit when the result passes the threshold. With
// 1279 and 1024, a width of 300 gives 512 and 1100 rounds to 1280, so it gives 1024. Zero and
// negative sizes give 0.
uint32_t RoundUp256(int32_t n, int32_t over, uint32_t most) {
    const int32_t rounded = (std::max(n, 0) + 255) / 256 * 256;
    return rounded > over ? most : static_cast<uint32_t>(rounded);
}

// Leaves the buffer and texture sizes to the calling setup function. The texture fields are
// cleared without a release, so a window that still has a texture must be closed before it is set
// up again.
void SetDefaults(MessageWindow* w, int32_t x, int32_t y, int32_t width, int32_t height,
                 uint32_t textureIndex) {
    w->kind = kMessageBand;
    w->x = static_cast<int16_t>(x);
    w->y = static_cast<int16_t>(y);
    w->width = static_cast<uint16_t>(width);
    w->height = static_cast<uint16_t>(height);
    w->penX = 0;
    w->penY = 0;
    w->charSpacing = 2;
    w->lineSpacing = 4;
    w->textColour = 0xFFFFFFFFu;
    w->windowColour = 0;
    w->scale = 1.0f;
    w->textureIndex = textureIndex;
    w->texList = {};
    w->texName = {};
    w->textureInfo = {};
    w->dirty = 0;
}

bool InStaticArea(const void* p) {
    const auto* b = static_cast<const uint8_t*>(p);
    return b >= g_staticArea && b < g_staticArea + sizeof g_staticArea;
}

// The next code of a text and the byte after it; 0 at the end (a lead byte before the end ends it too).
uint32_t NextCode(const char*& p) {
    const auto lead = static_cast<uint8_t>(*p);
    // The pointer stays on the terminator, so calling again at the end returns 0 again.
    if (lead == 0) return 0;
    ++p;
    if (!IsLeadByte(lead)) return lead;
    const auto trail = static_cast<uint8_t>(*p);
    if (trail == 0) return 0;
    ++p;
    return static_cast<uint32_t>(lead) << 8 | trail;
}

// A frame of the fades: queue the window, give up the rest of the frame.
void FadeFrame(MessageWindow* w) {
    MSGC_Display(w);
    CoopThreadSwitch();
}

// Each step changes the alpha before the frame is queued, so the first frame already shows the
// change.
void FadeWindowAlpha(MessageWindow* w, int32_t frames, int32_t step) {
    for (int32_t i = 0; i < frames; ++i) {
        SetAlpha(&w->windowColour, static_cast<int32_t>(Alpha(w->windowColour)) + step);
        FadeFrame(w);
    }
}
void FadeTextAlpha(MessageWindow* w, int32_t frames, int32_t step) {
    for (int32_t i = 0; i < frames; ++i) {
        SetAlpha(&w->textColour, static_cast<int32_t>(Alpha(w->textColour)) + step);
        FadeFrame(w);
    }
}

// Draws the background at once, then uploads changed text and hands it to the late draw. A window
// with no texture shows its background alone.
void DrawWindow(MessageWindow* w) {
    const float sx = RenderScreenScaleX();
    const float sy = RenderScreenScaleY();
    SetNormalBlend();
    if (Alpha(w->windowColour) > 0) {
        const float h = static_cast<float>(w->height + 4) * w->scale;
        if (w->kind == kMessageFramed) {
            SetSprite2DColors(w->windowColour, w->windowColour, w->windowColour, w->windowColour);
            DrawWindowFrame(w->x, w->y, 10.0f, static_cast<float>(w->width + 4) * w->scale, h);
        } else {
            // The band ignores the window's x and width: it starts at the left edge and spans 640
            // units times the window's scale.
            DrawRect2D(0.0f, static_cast<float>(w->y - 4) * sy, 640.0f * w->scale * sx,
                       (static_cast<float>(w->y) + h) * sy, -1.2f, w->windowColour);
        }
    }
    // Uploading here means that any number of characters put since the last draw cost one upload.
    if (w->dirty != 0) MSGC_BuildTexture(w);
    if (!MSGC_HasTexture(w)) return;
    auto* anim = static_cast<SpriteAnimEntry*>(late_alloca(sizeof(SpriteAnimEntry)));
    // Without memory for the entry, this frame goes without its text; the background is already
    // drawn.
    if (anim == nullptr) return;
    *anim = {static_cast<int16_t>(w->textureWidth),
             static_cast<int16_t>(w->textureHeight),
             0,
             0,
             0,
             0,
             255,
             255,
             0};
    SpriteRecord placement{};
    placement.pos = {static_cast<float>(w->x), static_cast<float>(w->y), 0.0f};
    placement.sx = w->scale;
    placement.sy = w->scale;
    placement.texList = &w->texList;
    placement.anim = anim;
    const uint32_t c = w->textColour;
    // Alpha comes first, then red, green and blue, each scaled to 0 to 1: 0x80 becomes about 0.5.
    const float colour[4] = {
        static_cast<float>(c >> 24) / 255.0f, static_cast<float>((c >> 16) & 0xFF) / 255.0f,
        static_cast<float>((c >> 8) & 0xFF) / 255.0f, static_cast<float>(c & 0xFF) / 255.0f};
    SetMaterialColor(colour);
    SetSprite2DPosScaled(&placement);
    SpriteRecord* shared = GetShared2DSprite();
    // The shared sprite gets the window's scale times the screen scale, replacing the scale set in
    // the placement.
    shared->sx = w->scale * sx;
    shared->sy = w->scale * sy;
    LateDrawSprite(shared, 0, kTextDepth, kTextSpriteFlags, 0);
    // Back to zeros, so that the text colour does not carry over to what is drawn next.
    const float none[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    SetMaterialColor(none);
}

// The list has to point at the name inside this very slot. The entry was copied here, so the
// pointer is set only now, just before the release.
void ReleaseClosed(ClosedTexture& slot) {
    slot.list.textures = slot.list.nbTexture != 0 ? &slot.name : nullptr;
    if (slot.list.nbTexture != 0) ReleaseTexList(&slot.list);
    slot = {};
}

// Expects an array of texts ended by a null pointer. The first page fades in background and text
// together with the window; later pages fade the text alone, so the background stays up between
// them. The cancel button cuts short the wait of the current page, not the whole sequence. An
// empty array shows nothing.
void MessageSequenceThread(void* argument) {
    const auto* pages = static_cast<const char* const*>(argument);
    MessageWindow window;
    bool shown = false;
    for (const char* const* p = pages; p != nullptr && *p != nullptr; ++p) {
        if (!shown) {
            MSGC_CreateSubtitleWindow(&window);
            MSGC_PutString(&window, *p);
            MSGC_MarkDirty(&window);
            MSGC_WindowFadeIn(&window);
            shown = true;
        } else {
            MSGC_TextFadeOut(&window);
            ClearMessageWindow(&window);
            MSGC_PutString(&window, *p);
            MSGC_MarkDirty(&window);
            MSGC_TextFadeIn(&window);
        }
        MSGC_WaitFrames(&window, kSequenceWait);
    }
    if (shown) {
        MSGC_WindowFadeOut(&window);
        // Detached rather than released, because the pixels are in the static area.
        MSGC_CloseDetach(&window);
    }
    g_queues.sequenceRunning = 0;
}

} // namespace

// Fonts ---------------------------------------------------------------------------------------------

int32_t MeasureGlyphWidth(const uint8_t* glyph) {
    // Finds the rightmost column with ink, kept separately for each of the three bytes that make
    // up a row.
    int32_t extent[3] = {0, 0, 0};
    for (int32_t row = 0; row < kGlyphSize; ++row)
        for (int32_t k = 0; k < 3; ++k) {
            const uint8_t bits = glyph[row * 3 + k];
            // Position 8 is the lowest bit, the rightmost pixel of the byte, so the first hit is
            // the widest. For 0x90 the test succeeds at position 4.
            for (int32_t pos = 8; pos >= 1; --pos)
                if ((bits & (0x80 >> (pos - 1))) != 0) {
                    extent[k] = std::max(extent[k], pos);
                    break;
                }
        }
    // Ink further right decides: position 3 in the middle byte gives 11, whatever the first byte
    // holds. A blank glyph, such as a space, gets 12.
    if (extent[2] > 0) return extent[2] + 16;
    if (extent[1] > 0) return extent[1] + 8;
    return extent[0] > 0 ? extent[0] : kSpaceWidth;
}

// Copies the images it keeps, so the caller may free its own afterwards. Null leaves a font empty.
// Widths are measured from the console font, while the pixels drawn later come from the drawing
// font.
void LoadMessageFontImages(const uint8_t* console1, size_t console1Size, const uint8_t* console0,
                           size_t console0Size, const uint8_t* draw1, size_t draw1Size, const uint8_t* draw0,
                           size_t draw0Size) {
    auto copy = [](const uint8_t* p, size_t n) {
        return p != nullptr ? std::vector<uint8_t>(p, p + n) : std::vector<uint8_t>{};
    };
    g_fonts.console1 = copy(console1, console1Size);
    g_fonts.twoByteCodes = console0 != nullptr && console0Size > 0;
    g_fonts.draw1 = copy(draw1, draw1Size);
    g_fonts.draw0.Reset();
    g_fonts.draw0.image = copy(draw0, draw0Size);
    for (uint32_t code = 32; code <= 255; ++code) {
        const size_t at = kConsoleHeader + kConsoleGlyph * code;
        // A code whose ink lies partly or wholly beyond the image gets the width of a space.
        const bool held = g_fonts.console1.size() >= at + kConsoleInk;
        g_fonts.widths[code - 32] =
            static_cast<uint8_t>(held ? MeasureGlyphWidth(g_fonts.console1.data() + at) : kSpaceWidth);
    }
}

void LoadMessageFonts() {
    // The reader has named every refusal but a missing file.
    auto sayMissing = [](const char* name) {
        if (!SystemFilePresent(name)) DebugPrintf("%s: the message font is missing\n", name);
    };
    auto load = [&](const char* name, uint8_t** data, uint32_t* size) {
        // Zero means success. Otherwise pointer and size are cleared, and the font ends up empty
        // instead of stopping the load.
        if (LoadSystemFile(name, data, size) == 0) return;
        sayMissing(name);
        *data = nullptr;
        *size = 0;
    };
    uint8_t* console1 = nullptr;
    uint8_t* draw1 = nullptr;
    uint32_t console1Size = 0, draw1Size = 0;
    load(kConsole1, &console1, &console1Size);
    // Of the two-byte console font only its presence counts; it is opened, not read.
    host::ReadOnlyFile console0;
    if (OpenSystemFile(kConsole0, console0) != host::ReadResult::kOk) sayMissing(kConsole0);
    // A one-byte image that stands for the console font, since LoadMessageFontImages only tests
    // that it is not empty.
    static constexpr uint8_t kPresent = 0;
    const bool twoByteCodes = console0.IsOpen() && console0.Size() > 0;
    console0.Close();
    load(kDraw1, &draw1, &draw1Size);
    LoadMessageFontImages(console1, console1Size, twoByteCodes ? &kPresent : nullptr, twoByteCodes ? 1 : 0,
                          draw1, draw1Size, nullptr, 0);
    // Has to follow LoadMessageFontImages, whose Reset would close the file again.
    if (OpenSystemFile(kDraw0, g_fonts.draw0.file) != host::ReadResult::kOk) sayMissing(kDraw0);
    for (uint8_t* p : {console1, draw1})
        if (p != nullptr) SysFree(p);
}

bool IsLeadByte(uint8_t byte) {
    // Japanese and English have two-byte codes from 0x80; the other languages have none.
    const int32_t language = Language();
    // The language is read on each call, so the same text splits differently after a change: 0xE9
    // starts a two-byte code in languages 0 and 1 and is a whole character elsewhere.
    return (language == 0 || language == 1) && byte >= 0x80;
}

// One-byte codes advance by their ink width plus one, so a blank glyph takes 13. Two-byte codes
// have a fixed width, and control codes take no room.
int32_t GetGlyphAdvance(uint32_t code) {
    if (code > 255) return kTwoByteAdvance;
    if (code < 32) return 0;
    return g_fonts.widths[code - 32] + 1;
}

const uint8_t* GetGlyphPixels(uint32_t code) {
    auto glyphAt = [](const std::vector<uint8_t>& font, int64_t index) -> const uint8_t* {
        if (index < 0) return nullptr;
        const auto at = static_cast<size_t>(index) * kDrawGlyph;
        return font.size() >= at + kDrawGlyph ? font.data() + at : nullptr;
    };
    // The one-byte drawing font is indexed by the code itself, unlike the width table.
    if (code <= 255) return glyphAt(g_fonts.draw1, std::max<uint32_t>(code, 32));
    // Without the two-byte console font, two-byte codes all draw the first glyph of the one-byte
    // font.
    if (!g_fonts.twoByteCodes) return glyphAt(g_fonts.draw1, 0);
    const int64_t lead = code >> 8;
    const int64_t trail = code & 0xFF;
    // Each lead byte covers 188 glyphs, with trail 0x7F left out of the count: 0x8140 is glyph 0,
    // 0x817E is 62, 0x8180 is 63 and 0x8240 is 188. Lead 0x80 gives a negative index, which Glyph
    // answers with null.
    const int64_t index = (lead - 0x81) * 188 + (trail <= 0x7E ? trail - 0x40 : trail - 0x41);
    return g_fonts.draw0.Glyph(index);
}

// Windows -------------------------------------------------------------------------------------------

void MSGC_SetupWindow(MessageWindow* window, int32_t x, int32_t y, int32_t width, int32_t height,
                      uint32_t textureIndex, void* buffer) {
    // The buffer stays the caller's. It must hold the rounded texture size at two bytes per pixel,
    // plus up to 31 bytes lost to alignment: 500 by 52 becomes 512 by 64, or 65536 bytes.
    if (window == nullptr) return;
    SetDefaults(window, x, y, width, height, textureIndex);
    window->textureWidth = static_cast<uint16_t>(PowerOfTwoAtLeast(width, 1024));
    window->textureHeight = static_cast<uint16_t>(PowerOfTwoAtLeast(height, 512));
    window->bufferWidth = window->textureWidth;
    window->bufferHeight = window->textureHeight;
    const auto at = reinterpret_cast<uintptr_t>(buffer);
    // Moves up to the next multiple of 32, so 0x1001 becomes 0x1020. The caller has to keep the
    // original pointer for freeing.
    window->buffer = buffer != nullptr ? reinterpret_cast<uint16_t*>((at + 31) & ~uintptr_t{31}) : nullptr;
    ClearMessageWindow(window);
}

void MSGC_SetupWindowAlloc(MessageWindow* window, int32_t x, int32_t y, int32_t width, int32_t height,
                           uint32_t textureIndex) {
    if (window == nullptr) return;
    SetDefaults(window, x, y, width, height, textureIndex);
    window->textureWidth = static_cast<uint16_t>(RoundUp256(width, 1279, 1024));
    window->textureHeight = static_cast<uint16_t>(RoundUp256(height, 767, 512));
    window->bufferWidth = std::max<uint16_t>(window->textureWidth, 256);
    window->bufferHeight = std::max<uint16_t>(window->textureHeight, 256);
    // Sized from the buffer, which is at least 256 by 256 even where the rounded texture size is
    // 0.
    const size_t bytes = size_t{window->bufferWidth} * window->bufferHeight * 2;
    void* p = GameMalloc(bytes);
    // When the heap is full, a small enough window borrows the static area. A larger one keeps a
    // null buffer: its pen still moves, but no pixels are written and no texture is built.
    if (p == nullptr && bytes <= sizeof g_staticArea) p = g_staticArea;
    window->buffer = static_cast<uint16_t*>(p);
    ClearMessageWindow(window);
}

void MSGC_CreateSubtitleWindow(MessageWindow* window) {
    MSGC_SetupWindow(window, 70, 384, 500, 52, kSubtitleTextureIndex, g_staticArea);
}

void ClearMessageWindow(MessageWindow* window) {
    // Called from a coop thread, this also switches threads, so the setup functions that end here
    // do not return within the same turn either.
    if (window == nullptr) return;
    if (window->buffer != nullptr)
        std::memset(window->buffer, 0, size_t{window->bufferWidth} * window->bufferHeight * 2);
    // The dirty flag is left alone, so an existing texture goes on showing the old text until a
    // character is put or MSGC_MarkDirty is called.
    window->penX = 0;
    window->penY = 0;
    // From the main context there is nothing to yield to.
    if (CoopThreadCurrent() != CoopThreadRoot()) {
        SetLoadStallFlag();
        CoopThreadSwitch();
    }
}

void MSGC_NewLine(MessageWindow* window) {
    window->penX = 0;
    // There is no check against the bottom; MSGC_PutChar leaves out the rows that do not fit.
    window->penY = static_cast<int16_t>(window->penY + kGlyphSize + window->lineSpacing);
}

void MSGC_PutChar(MessageWindow* window, uint32_t code) {
    if (window == nullptr) return;
    if (code == kLineFeed) {
        MSGC_NewLine(window);
        return;
    }
    if (code < 32) return;
    const int32_t advance = GetGlyphAdvance(code);
    const uint8_t* pixels = GetGlyphPixels(code);
    const int32_t tw = window->textureWidth;
    const int32_t th = window->textureHeight;
    // Wraps at the texture's width, not the window's. In a 512-pixel texture a two-byte glyph
    // wraps once the pen is at 488, even though it would just fit.
    if (window->penX >= tw - advance) MSGC_NewLine(window);
    const int32_t px = window->penX;
    const int32_t py = window->penY;
    // Lets through glyphs partly above or below the texture; the tests in the loops then clip them
    // row by row and column by column.
    if (pixels != nullptr && window->buffer != nullptr && py < th && py >= -(kGlyphSize - 1)) {
        for (int32_t r = 0; r < kGlyphSize; ++r) {
            const int32_t ty = py + r;
            if (ty < 0 || ty >= th) continue;
            for (int32_t c = 0; c < kGlyphSize; ++c) {
                const int32_t tx = px + c;
                if (tx < 0 || tx >= tw) continue;
                const uint8_t* p = pixels + (r * kGlyphSize + c) * 2;
                // Pixels are merged, not stored: a glyph cell is usually wider than its advance,
                // and its blank right side would otherwise erase what the cell overlaps. The low
                // byte comes first.
                window->buffer[ty * tw + tx] |= static_cast<uint16_t>(p[0] | p[1] << 8);
            }
        }
    }
    // The pen moves even if nothing was drawn, so a missing glyph leaves a gap and the layout
    // stays as measured.
    window->penX = static_cast<int16_t>(px + advance + window->charSpacing);
    window->dirty = 1;
}

// Returns the start of the next line, or the terminator when the text ends. The line feed is put
// as well, which moves the pen down.
const char* MSGC_PutLine(MessageWindow* window, const char* text) {
    const char* p = text;
    while (true) {
        const uint32_t code = NextCode(p);
        if (code == 0) return p;
        MSGC_PutChar(window, code);
        if (code == kLineFeed) return p;
    }
}

// Measures up to the line feed without regard to wrapping. The spacing after the last character is
// taken off again: two two-byte characters with spacing 2 give 24 + 2 + 24 = 50. An empty line
// gives 0.
int32_t MSGC_MeasureLine(const MessageWindow* window, const char* text) {
    int32_t width = 0;
    for (const char* p = text;;) {
        const uint32_t code = NextCode(p);
        if (code == 0 || code == kLineFeed) break;
        // Skipped as in MSGC_PutChar, so that control codes add no spacing to the width.
        if (code < 32) continue;
        width += GetGlyphAdvance(code) + window->charSpacing;
    }
    return std::max(width - window->charSpacing, 0);
}

namespace {
// The text after the current line's line feed, or null at the end.
const char* SkipLine(const char* p) {
    while (true) {
        const uint32_t code = NextCode(p);
        if (code == 0) return nullptr;
        // After a feed at the very end this points at the terminator, which ends the callers'
        // loops.
        if (code == kLineFeed) return p;
    }
}
} // namespace

void MSGC_PutCentredLines(MessageWindow* window, const char* text) {
    // Each line is centred by its own width: 200 pixels in a window of 500 start at 150. The line
    // feed put by MSGC_PutLine moves the pen down before the next line.
    for (const char* line = text; line != nullptr && *line != 0;) {
        // A line wider than the window starts at its left edge and wraps, rather than losing its start.
        window->penX =
            static_cast<int16_t>(std::max(0, (window->width - MSGC_MeasureLine(window, line)) / 2));
        const char* next = SkipLine(line);
        MSGC_PutLine(window, line);
        line = next;
    }
}

// Gives all lines the same left edge, set by the widest: lines of 100 and 300 pixels in a window
// of 500 both start at 100. That takes a first pass over the text just to measure.
void MSGC_PutCentredBlock(MessageWindow* window, const char* text) {
    int32_t widest = 0;
    for (const char* line = text; line != nullptr && *line != 0; line = SkipLine(line))
        widest = std::max(widest, MSGC_MeasureLine(window, line));
    const auto start = static_cast<int16_t>(std::max(0, (window->width - widest) / 2));
    for (const char* line = text; line != nullptr && *line != 0;) {
        window->penX = start;
        const char* next = SkipLine(line);
        MSGC_PutLine(window, line);
        line = next;
    }
}

void MSGC_PutString(MessageWindow* window, const char* text) {
    if (window == nullptr || text == nullptr) return;
    const auto first = static_cast<uint8_t>(text[0]);
    if (first == kCentredLines) {
        MSGC_PutCentredLines(window, text + 1);
        return;
    }
    if (first == kCentredBlock) {
        MSGC_PutCentredBlock(window, text + 1);
        return;
    }
    // Plain text starts at the current pen, so a further call continues where the last one
    // stopped.
    for (const char* p = text;;) {
        const uint32_t code = NextCode(p);
        if (code == 0) return;
        MSGC_PutChar(window, code);
    }
}

// Needed after a clear that is followed by no visible character, as putting characters sets the
// flag by itself.
void MSGC_MarkDirty(MessageWindow* window) {
    if (window != nullptr) window->dirty = 1;
}

bool MSGC_HasTexture(const MessageWindow* window) {
    return window != nullptr && window->texList.textures != nullptr;
}

void MSGC_BuildTexture(MessageWindow* window) {
    if (window == nullptr || window->buffer == nullptr) return;
    // An existing texture is refilled in place under its global index, so its name and list stay
    // as they are.
    if (MSGC_HasTexture(window)) {
        hxReloadTextureByGlobalIndex(static_cast<int32_t>(window->textureIndex), window->buffer,
                                     size_t{window->bufferWidth} * window->bufferHeight * 2);
        window->dirty = 0;
        return;
    }
    hxInitTextureInfo(&window->textureInfo, window->buffer, kTextureType, window->bufferWidth,
                      window->bufferHeight);
    window->textureInfo.byteSize = uint32_t{window->bufferWidth} * window->bufferHeight * 2;
    hxInitTexName(&window->texName, &window->textureInfo,
                  reinterpret_cast<void*>(static_cast<uintptr_t>(window->textureIndex)), kTextureAttributes);
    // The list points into the window itself, so the window must not be moved or copied while it
    // has a texture.
    window->texList = {&window->texName, 1};
    // On failure the list is cleared and dirty stays set: the text is left out of this draw and
    // the next one tries again.
    if (LoadTexList(&window->texList) < 0) {
        window->texList = {};
        return;
    }
    window->dirty = 0;
}

// Closing -------------------------------------------------------------------------------------------

int32_t MSGC_Close(MessageWindow* window) {
    // Null empties the close queue without releasing the textures in it.
    if (window == nullptr) {
        MSGC_ResetCloseQueue();
        return -1;
    }
    // The list pointer stays null until ReleaseClosed sets it, and the count records whether there
    // is a texture. A window without one still takes a slot.
    ClosedTexture copy{window->texName, {nullptr, MSGC_HasTexture(window) ? 1u : 0u}};
    window->texList = {};
    window->texName = {};
    if (g_queues.closedCount >= kCloseSlots) {
        // No room to wait for the frame's release: the texture goes now.
        DebugPrintf("MSGC_Close:?????????????\n");
        ReleaseClosed(copy);
        // -1 here means that nothing was queued; the texture itself has been released.
        return -1;
    }
    const int32_t slot = g_queues.closedCount++;
    g_queues.closed[slot] = copy;
    return slot;
}

// Forgets the entries without releasing their textures, unlike MSGC_ReleaseTextures.
void MSGC_ResetCloseQueue() {
    for (ClosedTexture& slot : g_queues.closed)
        slot = {};
    g_queues.closedCount = 0;
}

void MSGC_ReleaseTextures() {
    for (int32_t i = 0; i < g_queues.closedCount; ++i)
        ReleaseClosed(g_queues.closed[i]);
    g_queues.closedCount = 0;
}

int32_t MSGC_PendingCloses() {
    return g_queues.closedCount;
}

// Meant for windows from MSGC_SetupWindowAlloc, whose buffer is the pointer GameMalloc returned. A
// buffer passed to MSGC_SetupWindow belongs to the caller and may have been moved by alignment, so
// it needs MSGC_CloseDetach.
void MSGC_Release(MessageWindow* window) {
    if (window == nullptr) return;
    if (MSGC_HasTexture(window)) MSGC_Close(window);
    if (window->buffer != nullptr && !InStaticArea(window->buffer)) GameFree(window->buffer);
    window->buffer = nullptr;
}

void MSGC_CloseDetach(MessageWindow* window) {
    if (window == nullptr) return;
    MSGC_Close(window);
    window->buffer = nullptr;
}

// Showing -------------------------------------------------------------------------------------------

void MSGC_Display(MessageWindow* window) {
    // Null empties the queue, which is how MSGC_DrawAll ends a frame.
    if (window == nullptr) {
        g_queues.displayCount = 0;
        std::fill(std::begin(g_queues.display), std::end(g_queues.display), nullptr);
        return;
    }
    // A fifth window in the same frame is dropped without a message.
    if (g_queues.displayCount >= kDisplaySlots) return;
    if (window->kind == kMessageSubtitle && SubtitleOption == 0) return;
    // Calls made while logic steps are pending queue nothing, so repeated steps do not fill the
    // slots with the same window.
    if (GetPendingLogicSteps() != 0) return;
    g_queues.display[g_queues.displayCount++] = window;
}

int32_t MSGC_QueuedCount() {
    return g_queues.displayCount;
}

void MSGC_DrawAll() {
    const int32_t savedFieldOfView = GetDrawState().fieldOfView;
    SetDepthCompare(kDepthAlways);
    SetZWrite(false);
    hxSetPerspective(kMessageFieldOfView);
    // Runs backwards, so the window queued first is drawn last.
    for (int32_t i = g_queues.displayCount - 1; i >= 0; --i) {
        if (g_queues.display[i] == nullptr) break;
        DrawWindow(g_queues.display[i]);
    }
    // A saved value of 0 is not restored; the message field of view then stays set.
    if (savedFieldOfView != 0) hxSetPerspective(savedFieldOfView);
    SetDepthCompare(kDepthLess);
    SetZWrite(true);
    // The queue lasts for one draw, so a window that should stay visible has to be queued again
    // each frame.
    MSGC_Display(nullptr);
    ReleaseIdleMessageWindow();
}

void DrawMessageWindows() {
    MSGC_DrawAll();
}

// Fades and waits -----------------------------------------------------------------------------------

void MSGC_WindowFadeIn(MessageWindow* window) {
    SetAlpha(&window->windowColour, 0);
    SetAlpha(&window->textColour, 0);
    // Ten steps of 12 reach 120, and the assignment after them completes the 128. The text follows
    // in the same way, from 240 to 255.
    FadeWindowAlpha(window, 10, 12);
    SetAlpha(&window->windowColour, 128);
    FadeTextAlpha(window, 10, 24);
    SetAlpha(&window->textColour, 255);
}

void MSGC_WindowFadeOut(MessageWindow* window) {
    // The text goes first, down to 15 from full alpha, and is then set to 0. The background goes
    // from 128 to 8 and then to 0.
    FadeTextAlpha(window, 10, -24);
    SetAlpha(&window->textColour, 0);
    FadeWindowAlpha(window, 10, -12);
    SetAlpha(&window->windowColour, 0);
    MSGC_Hold(window, 2);
}

void MSGC_TextFadeIn(MessageWindow* window) {
    // Starts from the current alpha, expected to be 0: seven steps give 224, and the eighth is
    // clamped to 255.
    FadeTextAlpha(window, 8, 32);
}

void MSGC_TextFadeOut(MessageWindow* window) {
    // From 255, seven steps leave 31 and the eighth is clamped to 0. The background keeps its
    // alpha.
    FadeTextAlpha(window, 8, -32);
    MSGC_Hold(window, 2);
}

void MSGC_Hold(MessageWindow* window, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i)
        FadeFrame(window);
}

// The button is tested after the frame, so at least one frame is shown even if it is already
// pressed. MSGC_Hold has no such way out.
void MSGC_WaitFrames(MessageWindow* window, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        FadeFrame(window);
        if ((PlayerPads[0].pressed & kCancelButton) != 0) return;
    }
}

// Message sequence ----------------------------------------------------------------------------------

void StartMessageSequence(const char* const* pages) {
    // Set before the thread exists and taken back if it cannot be created. The thread gets the
    // page array itself, not a copy, so the array and its texts must last until the sequence ends.
    g_queues.sequenceRunning = 1;
    CoopThread* thread = CoopThreadCreateTop(MessageSequenceThread, const_cast<char**>(pages), 0);
    if (thread == nullptr) {
        g_queues.sequenceRunning = 0;
        return;
    }
    // A thread deleted with the mode's threads ends the sequence too.
    ThreadSetDestructor(thread, [] { g_queues.sequenceRunning = 0; });
}

int32_t IsMessageSequenceRunning() {
    return g_queues.sequenceRunning;
}

// Notice window -------------------------------------------------------------------------------------

void CreateMessageWindow() {
    // An existing notice window is kept, so repeated calls are harmless.
    if (g_notice.block != nullptr) return;
    g_notice.block = SysMalloc(kNoticeBufferBytes);
    if (g_notice.block == nullptr) return;
    MSGC_SetupWindow(&g_notice.window, 64, 400, 512, 40, kNoticeTextureIndex, g_notice.block);
    g_notice.lastText = nullptr;
    // With a count of 1, the next draw releases the window again unless a text is shown first.
    g_notice.showCounter = 1;
}

void ShowMessageWindowText(const char* text) {
    if (g_notice.block == nullptr || text == nullptr || text[0] == 0) return;
    // Each draw takes one off. Shown every frame, the count goes from 2 to 1 and back; a draw
    // without a new call brings it to 0 and the window is released. It then has to be created
    // again before it can show text.
    g_notice.showCounter = 2;
    // Compares addresses, not characters: new text written into the same memory is not drawn.
    if (text != g_notice.lastText) {
        g_notice.lastText = text;
        ClearMessageWindow(&g_notice.window);
        MSGC_PutString(&g_notice.window, text);
        MSGC_MarkDirty(&g_notice.window);
    }
    MSGC_Display(&g_notice.window);
}

void ReleaseIdleMessageWindow() {
    if (g_notice.showCounter > 0) --g_notice.showCounter;
    if (g_notice.block == nullptr || g_notice.showCounter != 0) return;
    MSGC_CloseDetach(&g_notice.window);
    // Freed through the block kept for this purpose, since the window's own buffer pointer may
    // have been moved up by alignment.
    SysFree(g_notice.block);
    g_notice.block = nullptr;
    g_notice.lastText = nullptr;
}
