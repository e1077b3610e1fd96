/*
 * Shows a story's recap as text scrolling up over a picture with music, between a fade in from
 * black and a fade back out. StorySummaryInit chooses the story, rebuilds the heap and the task
 * pool and starts the background and music tasks; StorySummaryStep is then called until it returns
 * 1. The step and its tasks talk through g_screen: the text task's destructor raises a flag there,
 * and the step answers by fading out. Which page appears depends on the event flags, read through
 * GetSummaryPage.
 */
#include "Advertise/storysummary.h"

#include "Advertise/menuquery.h"
#include "Advertise/msgwindow.h"
#include "Advertise/sprite2d.h"
#include "event/event.h"
#include "fenwold/display.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "mainloop.h"
#include "music.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "task.h"

#include <new>

namespace {

constexpr uint16_t kNoTest = 0xFFFF;
// Marks a point that is asked of EV_CheckSeen instead of GetEventFlag; the low 15 bits are the
// number. So kSeenBit | 50 tests seen number 50, while a plain 233 tests event flag 233.
constexpr uint16_t kSeenBit = 0x8000;

// Progress points per story: one per summary page.
constexpr uint16_t kPoints0[21] = {176, 166, 179, 167, 168, 172, 165, 177,     181,     169,    170,
                                   171, 182, 173, 164, 178, 174, 175, kNoTest, kNoTest, kNoTest};
constexpr uint16_t kPoints1[14] = {kSeenBit | 50, 233, 225, 226, 228, 224, 231,
                                   234,           230, 235, 229, 223, 227, kNoTest};
constexpr uint16_t kPoints2[13] = {kSeenBit | 130, 288,     287,     291,    289, 286, 293, 290, 294,
                                   kNoTest,        kNoTest, kNoTest, kNoTest};
constexpr uint16_t kPoints3[8] = {kSeenBit | 97, 342, 331, 343, kSeenBit | 108, kSeenBit | 109, 337, 344};
constexpr uint16_t kPoints4[8] = {kSeenBit | 209, 450, 471, 462, 472, 454, 469, 470};
constexpr uint16_t kPoints5[13] = {kSeenBit | 176, 415,     416,     411,    410, 401, 412, 413, 414,
                                   kNoTest,        kNoTest, kNoTest, kNoTest};
constexpr uint16_t kPoints6[4] = {79, 80, 81, 82};

// One row per story. pointCount must equal the length of the points array, kNoTest entries
// included, because an entry's index is also its page number.
struct StoryDesc {
    int32_t finishedFlag;
    const uint16_t* points;
    int32_t pointCount;
    const char* background;
    int32_t music;
};
// The row is the story index taken from MenuCharacterIndex. The finished flags do not run in row
// order: row 4 has 77 and row 5 has 76.
constexpr StoryDesc kStories[kSummaryStories] = {
    {72, kPoints0, 21, "smrybg_torvo", 94},     {73, kPoints1, 14, "smrybg_kipo", 93},
    {74, kPoints2, 13, "smrybg_brudo", 92},     {75, kPoints3, 8, "smrybg_lirra", 89},
    {77, kPoints4, 8, "smrybg_dunmo", 90},      {76, kPoints5, 13, "smrybg_q408", 91},
    {78, kPoints6, 4, "smrybg_supertorvo", 20},
};

// The background's eight tiles: texture n at its place, 640 x 480 units.
constexpr SpriteGroupEntry kBackgroundTiles[8] = {{0, 0, 0},   {1, 0, 256},   {2, 256, 0},   {3, 256, 256},
                                                  {4, 512, 0}, {5, 512, 128}, {6, 512, 256}, {7, 512, 384}};
constexpr SpriteGroup kBackgroundGroup = {8, kBackgroundTiles};
constexpr int32_t kBackgroundTextures = 8;
constexpr float kBackgroundDepth = 1000.0f;

constexpr int32_t kTextLevel = 5;
constexpr int32_t kBackgroundLevel = 1;
constexpr int32_t kThemeLevel = 4;
// Centred on the 640 x 480 layout: 80 + 480 + 80 = 640 and 120 + 240 + 120 = 480.
constexpr int32_t kWindowX = 80, kWindowY = 120, kWindowWidth = 480, kWindowHeight = 240;
constexpr uint32_t kWindowTexture = 0xFFFFFF00u;
constexpr int16_t kLineSpacing = 16; // a line advances 24 + 16 pixels
constexpr float kFadeBand = 64.0f;
constexpr float kQuadDepth = 20.0f;
// Added or taken once per StorySummaryStep call, whatever the frame step, so a full fade takes
// about 20 calls.
constexpr float kOverlayStep = 0.05f;
constexpr float kScrollPerStep = 0.5f;
// Equal to kWindowHeight, so the first line starts at the window's bottom edge and scrolls into
// view.
constexpr float kScrollStart = 240.0f;
constexpr uint32_t kConfirmButtons = 0x0C;

enum : int32_t { kFadingIn = 0, kShowing = 1, kFadingOut = 2, kClosing = 3, kDone = 4 };
enum : int32_t { kTextStart = 0, kTextScrolling = 2, kTextDone = 4 };

struct SummaryText {
    MessageWindow window;
    TexturedVertex2D quad[8] = {};
    int32_t story = 0;
    int32_t page = 0;
    // Optional hook: when set, the destructor calls it after the window is released and before
    // this block is freed.
    void (*release)(void*) = nullptr;
    void* releaseArgument = nullptr;
    int32_t state = kTextStart;
    // Kept as a float because a step can be half a pixel; window.penY is an integer and would lose
    // the fraction.
    float y = 0.0f;
};

// The pointers refer to static data, so freeing the task's data frees only this block.
struct SummaryBackground {
    const char* name = nullptr;
    TEXLIST* list = nullptr;
    const SpriteGroup* group = nullptr;
    uint32_t colour = 0xFFFFFFFFu;
};

// The state starts as kDone, so a step taken before any successful StorySummaryInit just returns
// 1. The two task pointers are nulled by the tasks' own destructors.
struct SummaryScreen {
    int32_t state = kDone;
    float overlayAlpha = 0.0f;
    uint32_t flags = 0; // bit 0: the text has finished scrolling
    int32_t story = 0;
    Task* text = nullptr;
    Task* background = nullptr;
    // Gates both drawing and releasing the texture list, so a failed load is neither drawn nor
    // released.
    bool backgroundLoaded = false;
    int32_t musicTrack = -1;
} g_screen;
constexpr uint32_t kTextFinished = 1;

// The working page tables of the current language.
SummaryPageList g_pages[kSummaryStories] = {};

// The background list's own room.
TEXNAME g_backgroundNames[kBackgroundTextures] = {};
TEXLIST g_backgroundList = {g_backgroundNames, kBackgroundTextures};

int32_t CurrentStory() {
    return MenuCharacterIndex < kSummaryStories ? MenuCharacterIndex : 0;
}

bool PointReached(uint16_t point) {
    // Must come first: kNoTest also has the seen bit set and would otherwise be looked up as seen
    // number 0x7FFF.
    if (point == kNoTest) return false;
    if ((point & kSeenBit) != 0) return EV_CheckSeen(point & 0x7FFF) != 0;
    return GetEventFlag(point) != 0;
}

// Background --------------------------------------------------------------------------------------------

void SummaryBackgroundDisplay(Task* task) {
    auto* bg = static_cast<SummaryBackground*>(task->work != nullptr ? task->work->user0.p : nullptr);
    if (bg == nullptr || !g_screen.backgroundLoaded) return; // a missing picture leaves the text on black
    SetSprite2DTint(0xFFFFFFFFu);
    SetNormalBlend();
    SetSprite2DColor(bg->colour);
    SetTexList(bg->list);
    DrawSpriteGroup(bg->group, 0.0f, 0.0f, kBackgroundDepth, RenderScreenScaleX(), RenderScreenScaleY());
}

void SummaryBackgroundDestructor(Task* task) {
    auto* bg = static_cast<SummaryBackground*>(task->work != nullptr ? task->work->user0.p : nullptr);
    if (bg != nullptr && g_screen.backgroundLoaded) hxReleaseTexList(bg->list);
    // The names are static and outlive the task, so they must not keep pointers to released
    // textures.
    for (TEXNAME& t : g_backgroundNames)
        t.texaddr = nullptr;
    g_screen.backgroundLoaded = false;
    g_screen.background = nullptr;
    GameFree(bg);
}

// If the task or its memory cannot be had, the summary simply runs without a picture. The
// destructor is attached only after the data pointer is set, so the early FreeTask never reaches
// it.
void CreateSummaryBackground(int32_t story) {
    Task* task = CreateTask(kTaskFlagTaskWork, kBackgroundLevel, SummaryBackgroundDisplay);
    if (task == nullptr) return;
    void* memory = GameCalloc(1, sizeof(SummaryBackground));
    if (memory == nullptr) {
        FreeTask(task);
        return;
    }
    auto* bg =
        new (memory) SummaryBackground{kStories[story].background, &g_backgroundList, &kBackgroundGroup};
    task->work->user0.p = bg;
    task->work->position = VECTOR{0.0f, 0.0f, kBackgroundDepth};
    task->destructor = SummaryBackgroundDestructor;
    g_screen.background = task;
    KeepTaskPointer(&g_screen.background);
    for (TEXNAME& t : g_backgroundNames)
        t = TEXNAME{};
    g_backgroundList.nbTexture = kBackgroundTextures;
    // A negative result is a failed load; the task stays alive but draws nothing.
    g_screen.backgroundLoaded = LoadPvm(bg->name, &g_backgroundList) >= 0;
}

// The theme's one-shot request.
void SummaryThemeExec(Task* task) {
    // Reads g_screen.story when it runs, not when it is created. Until then g_screen.musicTrack
    // stays -1.
    SetBGM(kStories[g_screen.story].music);
    g_screen.musicTrack = kStories[g_screen.story].music;
    FreeTask(task);
}

// Text ------------------------------------------------------------------------------------------------

// A strip of 8 vertices: right and left at the top, 64 below it, 64 above the bottom and at the bottom;
// the outer pairs transparent, so the text fades in and out over its top and bottom 64 pixels.
void InitFadeQuad(TexturedVertex2D* quad, uint32_t colour, float band, float x, float y, float depth,
                  float width, float height) {
    // Four rows give three stacked bands. With height 256 and band 64 the v values are 0, 0.25,
    // 0.75 and 1.
    const float ys[4] = {y, y + band, y + height - band, y + height};
    const float vs[4] = {0.0f, band / height, 1.0f - band / height, 1.0f};
    // Only the alpha byte is cleared; the colour stays the same, so the blend between rows changes
    // opacity alone.
    const uint32_t clear = colour & 0x00FFFFFFu;
    for (int32_t row = 0; row < 4; ++row) {
        const uint32_t c = row == 0 || row == 3 ? clear : colour;
        quad[row * 2] = {x + width, ys[row], 1.0f / depth, 1.0f, vs[row], c};
        quad[row * 2 + 1] = {x, ys[row], 1.0f / depth, 0.0f, vs[row], c};
    }
}

SummaryText* TextOf(Task* task) {
    return static_cast<SummaryText*>(task->work != nullptr ? task->work->user0.p : nullptr);
}

void SummaryTextDisplay(Task* task) {
    SummaryText* t = TextOf(task);
    if (t == nullptr) return;
    // Looked up again on each display, so the page follows the event flags. If it becomes -1, no
    // lines are drawn and the task ends once y falls below 0.
    t->page = GetSummaryPage(t->story);
    if (t->state == kTextStart) {
        t->y = kScrollStart;
        t->window.penY = static_cast<int16_t>(kScrollStart);
        t->state = kTextScrolling;
    }
    if (t->state == kTextScrolling) {
        const SummaryPageList& list = g_pages[t->story];
        const SummaryPage* page = t->page >= 0 && t->page < list.count ? &list.pages[t->page] : nullptr;
        const uint32_t lines = page != nullptr ? page->lineCount : 0;
        // The window is cleared and its lines are written again at the new pen position every
        // time; the scroll happens inside the texture.
        ClearMessageWindow(&t->window);
        t->window.textColour = 0xFFFFFFFFu;
        const float speed = page != nullptr ? page->speed : 1.0f;
        t->y -= speed * kScrollPerStep * static_cast<float>(GetFrameStep());
        const float lineAdvance = 24.0f + static_cast<float>(t->window.lineSpacing);
        // The text is over when its last line has passed the top. Ten lines of 24 + 16 pixels end
        // below y = -400, a travel of 640 pixels from 240, or about 1280 frames at speed 1 and
        // frame step 1.
        if (t->y < -lineAdvance * static_cast<float>(lines)) {
            t->state = kTextDone;
        } else {
            t->window.penY = static_cast<int16_t>(t->y);
            for (uint32_t i = 0; i < lines; ++i) {
                MSGC_PutString(&t->window, page->lines[i]);
                MSGC_NewLine(&t->window);
            }
            MSGC_BuildTexture(&t->window);
            if (MSGC_HasTexture(&t->window)) {
                SetNormalBlend();
                // The quad itself never moves, so the transparent bands stay at the window's edges
                // while the text passes through them.
                DrawTexturedPolygon2DNoFog(t->quad, 8, static_cast<int32_t>(t->window.textureIndex), 1);
            }
        }
    }
    // Must stay the last statement, since the destructor frees t. That destructor is also what
    // tells the step that the scroll has ended.
    if (t->state == kTextDone) FreeTask(task);
}

void SummaryTextDestructor(Task* task) {
    SummaryText* t = TextOf(task);
    if (t != nullptr) {
        if (t->window.buffer != nullptr) MSGC_Release(&t->window);
        if (t->release != nullptr) t->release(t->releaseArgument);
        // The object was built by placement new in GameCalloc memory, so it is destroyed by hand
        // before GameFree.
        t->~SummaryText();
        GameFree(t);
    }
    g_screen.text = nullptr;
    // Set outside the null check, so the flag is raised even when the task has no data.
    g_screen.flags |= kTextFinished;
}

Task* CreateSummaryText(int32_t story, int32_t level) {
    Task* task = CreateTask(kTaskFlagTaskWork, level, nullptr);
    if (task == nullptr) return nullptr;
    void* memory = GameCalloc(1, sizeof(SummaryText));
    if (memory == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    auto* t = new (memory) SummaryText{};
    t->story = story;
    task->work->user0.p = t;
    task->display = SummaryTextDisplay;
    task->destructor = SummaryTextDestructor;
    MSGC_SetupWindowAlloc(&t->window, kWindowX, kWindowY, kWindowWidth, kWindowHeight, kWindowTexture);
    t->window.charSpacing = 0;
    t->window.lineSpacing = kLineSpacing;
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    // Needs the window set up first: the quad takes the texture's size, not the window's, because
    // its v runs from 0 to 1 over the whole texture. Position and size are scaled from layout
    // units to the screen.
    InitFadeQuad(t->quad, 0xFFFFFFFFu, kFadeBand, static_cast<float>(kWindowX) * sx,
                 static_cast<float>(kWindowY) * sy, kQuadDepth,
                 static_cast<float>(t->window.textureWidth) * sx,
                 static_cast<float>(t->window.textureHeight) * sy);
    g_screen.text = task;
    KeepTaskPointer(&g_screen.text);
    return task;
}

// Tears the screen down. The transition word is held at 1 while the tasks are killed and one exec
// pass runs, then gets its former value back.
void FinishSummary() {
    SetDefaultDepthCompare(1);
    GameStateWords& gs = GetGameState();
    const int32_t transition = gs.transition;
    gs.transition = 1;
    FreeBGMTask();
    TaskKillAll();
    TaskExecAll();
    gs.transition = transition;
}

} // namespace

// Searches from the last point to the first, so the furthest point reached wins even if earlier
// ones were missed. In story 6, with flags 79 and 81 set, index 3 fails and index 2 is returned.
// The result is -1 for a story out of range, finished or with no point reached.
int32_t GetSummaryPage(int32_t story) {
    if (story < 0 || story >= kSummaryStories) return -1;
    const StoryDesc& s = kStories[story];
    if (GetEventFlag(s.finishedFlag) != 0) return -1;
    for (int32_t i = s.pointCount - 1; i >= 0; --i)
        if (PointReached(s.points[i])) return i;
    return -1;
}

// Returns 0 when the screen is set up, or -1 when the story has no page to show. By then only the
// page tables have been refilled; the previous screen's tasks and heap are untouched.
int32_t StorySummaryInit() {
    const int32_t language = GetScreenSettings().language;
    for (int32_t story = 0; story < kSummaryStories; ++story)
        g_pages[story] = GetSummaryPages(language, story);
    const int32_t story = CurrentStory();
    if (GetSummaryPage(story) == -1) return -1;
    // The previous screen's music task and textures are let go before the heap and the task pool
    // are set up again, and new tasks may be created only after that.
    FreeBGMTask();
    ReleaseAllCharacterTexLists();
    ShutdownDraw();
    GameHeapInit();
    TaskPoolInit();
    SetFrameRateMode(1, 1);
    SetBackgroundColor(0, 0, 0);
    SuspendFog();
    ResetSprite2DState();
    SetScreenOverlayColor(0);
    // Drops whatever the last run left, old task pointers included. The story must be set before
    // the tasks run, because the theme reads it.
    g_screen = SummaryScreen{};
    g_screen.story = story;
    // Starts fully covered, so the picture emerges from black.
    g_screen.overlayAlpha = 1.0f;
    CreateSummaryBackground(story);
    CreateBGMTask();
    if (Task* theme = CreateTask(0, kThemeLevel, SummaryThemeExec)) (void)theme;
    g_screen.state = kFadingIn;
    g_screen.flags = 0;
    return 0;
}

int32_t StorySummaryStep() {
    if (g_screen.state == kDone) return 1;
    SetDefaultDepthCompare(7);
    UpdatePadInput();
    EnableControl();
    // The tasks run before the state switch, so a text that finishes in this call starts the
    // fade-out in the same call.
    TaskExecAll();
    TaskDisplayAll();
    switch (g_screen.state) {
    case kFadingIn:
        EnableScreenOverlay(1);
        g_screen.overlayAlpha -= kOverlayStep;
        if (g_screen.overlayAlpha <= 0.0f) {
            g_screen.overlayAlpha = 0.0f;
            g_screen.state = kShowing;
            ClampFrameStep();
            // Created only once the fade-in is over, after this call's display pass, so the text
            // first appears on the next step.
            CreateSummaryText(g_screen.story, kTextLevel);
        }
        DrawScreenOverlay(g_screen.overlayAlpha);
        break;
    case kShowing:
        EnableScreenOverlay(0);
        // A button press does not free the text task: it goes on scrolling under the fade until
        // FinishSummary kills it.
        if ((g_screen.flags & kTextFinished) != 0 || CheckPadPressed(0, kConfirmButtons) != 0) {
            g_screen.flags &= ~kTextFinished;
            g_screen.overlayAlpha = 0.0f;
            g_screen.state = kFadingOut;
        }
        break;
    case kFadingOut:
        EnableScreenOverlay(1);
        g_screen.overlayAlpha += kOverlayStep;
        if (g_screen.overlayAlpha >= 1.0f) {
            g_screen.overlayAlpha = 1.0f;
            g_screen.state = kClosing;
        }
        DrawScreenOverlay(g_screen.overlayAlpha);
        break;
    case kClosing:
        // The cover is drawn once more at full strength in the call that removes the tasks. Later
        // calls return 1 from the check at the top.
        DrawScreenOverlay(1.0f);
        FinishSummary();
        g_screen.state = kDone;
        return 1;
    default:
        break;
    }
    return 0;
}

StorySummaryView GetStorySummaryView() {
    StorySummaryView v;
    v.state = g_screen.state;
    v.overlayAlpha = g_screen.overlayAlpha;
    v.textShown = g_screen.text != nullptr;
    if (g_screen.text != nullptr) {
        // scrollY keeps its default unless the text task is alive.
        if (const SummaryText* t = TextOf(g_screen.text)) v.scrollY = t->y;
    }
    v.background = kStories[g_screen.story].background;
    v.backgroundLoaded = g_screen.backgroundLoaded;
    v.musicTrack = g_screen.musicTrack;
    return v;
}
