// The stadium entrance's screen pieces.
#include "garden/entrancepanels.h"

#include "content/entranceart.h"
#include "content/entrancesprites.h"
#include "content/modules.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "garden/draw2d.h"
#include "garden/gardengauges.h"
#include "garden/gardenprompt.h"
#include "garden/message.h"
#include "garden/picker.h"
#include "garden/placestate.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "garden/text.h"
#include "garden/ticker.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/types.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "task.h"
#include "vy/vy_meshcache.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// GetScreenSettings().language holds one of these. al_setentrancesprites and al_entrancetickeradd
// single these three out; the cheering texts index the other languages directly.
constexpr int32_t kLanguageJapanese = 0;
constexpr int32_t kLanguageFrench = 2;
constexpr int32_t kLanguageItalian = 5;
constexpr int32_t kModelLevel = 2;
constexpr char kCommonList[] = "AL_TEX_COMMON";
constexpr int32_t kOverlayLevel = 3;
constexpr int32_t kPlayerPort = 0;
constexpr uint32_t kPadConfirm = 0x4 | 0x8;
// Set in Panel::flags once the item's or button's ticker texts have been put up, and cleared when
// the cursor is elsewhere. Without it the texts would be reset and added again on each frame the
// item stays lit.
constexpr uint16_t kFlagShown = 0x100;
constexpr int32_t kCheerMessage = 8;
constexpr int32_t kMainInputState = 3;   // the mode menu takes input
constexpr int32_t kMainCourseReady = 16; // past it the course menu takes input
constexpr float kPanelDepth = -2.0f;
constexpr int32_t kDepthLessEqual = 3; // the board's depth compare
constexpr int32_t kDepthLess = 1;

// Colours (ARGB).
constexpr uint32_t kModeColour[3] = {0xFFFC3700u, 0xFFBE60FFu, 0xFFFF5F9Bu};
constexpr uint32_t kBandColour = 0xFFEF7C70u;
constexpr uint32_t kExitColour = 0xFFF8C93Au;
constexpr uint32_t kHighlightColour = 0xFF17ABEAu;
constexpr uint32_t kSideColour[3] = {0xFFBE60FFu, 0xFFB5E472u, 0xFFF8C93Au};
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kHeadingOnLight = 0xFF402818u;

// The cheering prompt of the Western languages (English, French, Spanish, German; Italian takes the
// English one), in the garden's one-byte code.
constexpr const char* kCheerTexts[5] = {
    nullptr,
    "Press the whistle, jump or attack button to cheer your creature on!",
    "Appuie sur le sifflet, le saut ou l'attaque pour encourager ta creature !",
    "Pulsa silbato, salto o ataque para animar a tu criatura.",
    "Druecke Pfeife, Sprung oder Angriff, um dein Wesen anzufeuern!",
};

// The 80 steps of the lamp pattern (bit 0 the first lamp).
constexpr uint8_t kLampPattern[80] = {
    0x00, 0x18, 0x24, 0x42, 0x81, 0x00, 0x18, 0x24, 0x5a, 0xa5, 0x5a, 0xa5, 0x5a, 0xa5, 0x42, 0x81,
    0x00, 0x80, 0x40, 0xa0, 0x50, 0xa8, 0x54, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0x2a,
    0x15, 0x0a, 0x05, 0x02, 0x01, 0x00, 0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01, 0x81, 0x41,
    0x21, 0x11, 0x09, 0x05, 0x03, 0x83, 0x43, 0x23, 0x13, 0x0b, 0x07, 0x87, 0x47, 0x27, 0x17, 0x0f,
    0x8f, 0x4f, 0x2f, 0x1f, 0x9f, 0x5f, 0x3f, 0xbf, 0x7f, 0xff, 0x00, 0xff, 0x00, 0xff, 0x00, 0xff,
};
// Must equal the length of kLampPattern, because g_lampStep wraps at this value and indexes the
// table directly.
constexpr int32_t kLampSteps = 80;
constexpr uint8_t kLampInterval = 15;
// The destination blend is a three-bit field, bits 26 to 28, of a material's attrFlags. The mask
// clears just those bits, so the rest of the word survives a lamp change.
constexpr uint32_t kDestBlendShift = 26;
constexpr uint32_t kDestBlendMask = 7u << kDestBlendShift;
constexpr uint32_t kLampLit = 1;
constexpr uint32_t kLampDark = 5;

// The program's lamp clock: a later visit goes on where the last one stopped.
uint8_t g_lampCountdown = 1;
// The step the next change will show; g_lastLampStep is the one now showing, or -1 until the first
// change. They are kept apart because g_lampStep has already moved on when al_lampstep's callers
// ask.
int32_t g_lampStep = 0;
int32_t g_lastLampStep = -1;

// A panel's work (kept in the task's third work slot).
struct Panel {
    // One record serves all the panel kinds, and each exec reads step through its own enum. The
    // record comes zeroed, and 0 is the waiting step in all of those enums, so a new panel starts
    // by counting its delay.
    uint8_t step;
    // Eight bits wide while delay has sixteen: a delay above 255 could never be reached, and the
    // panel would wait for ever. Keep delays at 255 or less.
    uint8_t delayCount;
    uint16_t flags;
    uint16_t delay;
    float x, y;
    float scale;
    float offset;
    float velocity;
    float alpha;
    int32_t sprite, set;
    // Turn angles, 65536 to a full circle. They are left to run past a full turn; Sin16 and
    // TurnBack reduce them when they are used.
    int32_t angle[3];
    int32_t type;     // mode item type, course number, back button index
    int32_t position; // item position
    // Reused from step to step: spring frames, frames waited before leaving, or the overlay's
    // alpha. Code that changes step must reset it where the new step counts from zero.
    int32_t counter;
    float height;
    float targetX;
    float markerX, markerY, markerVX, markerVY;
    // Points into the menu state, not at a copy, since PanelFree writes null through it. It stays
    // null for panels that may exist several times, such as the items.
    Task** slot; // the menu state's slot of a panel made once
};

// Shared by the three background models: scenery A steps counter and byteFrame, scenery B and the
// board step frame, and the board alone looks at started.
struct ModelWork {
    int32_t counter;
    uint8_t byteFrame;
    float frame;
    int32_t started;
};

struct TickerWork {
    PomiTicker ticker;
};

// May be null when no entrance menu state is set, so the panels test it before they read a result,
// page or cursor.
PomiEntranceMenu* Menu() {
    return GetPomiStageWork().entranceMenu;
}

// Walks menu, main task and its work, giving -1 if a link is missing. As -1 equals no state and is
// below them all, an item that waits for a state or tests for a later one just stays unlit.
int32_t MainState() {
    const PomiEntranceMenu* m = Menu();
    return m != nullptr && m->mainTask != nullptr && m->mainTask->work != nullptr ? m->mainTask->work->mode
                                                                                  : -1;
}

// Called anew on each frame in which a panel waits or moves. The panels only raise the flag and
// never lower it, so a panel that has come to rest simply stops calling.
void SetBusy() {
    if (PomiEntranceMenu* m = Menu()) m->busy = 1;
}

int32_t Result() {
    const PomiEntranceMenu* m = Menu();
    return m != nullptr ? m->result : 0;
}

// The panels' boxes write no depth, so the creatures drawn after them stand in front.
void Box(float x0, float y0, float x1, float y1, uint32_t argb) {
    // The write flag must go back to 1 after the box, or whatever is drawn next would leave no
    // depth either.
    SetZWriteByte(0);
    al_drawbox(x0, y0, x1, y1, argb, kPanelDepth);
    SetZWriteByte(1);
}

Panel* PanelOf(Task* task) {
    return reinterpret_cast<Panel*>(task->work3);
}

// Destructor of the panels and of the overlay. The slot is cleared only if it still names this
// task, so the end of an old panel cannot wipe out the pointer to a newer one.
void PanelFree(Task* task) {
    Panel* p = PanelOf(task);
    if (p != nullptr && p->slot != nullptr && *p->slot == task) *p->slot = nullptr;
    GameFree(p);
    task->work3 = nullptr;
}

// A child panel of the main task; with a slot, made once while the slot holds a task.
Task* MakePanel(Task* parent, TaskFunc exec, Task** slot) {
    // Returns null without a parent, when the slot is already taken, or when memory or a task
    // cannot be had; the last case gives the record back first. Callers must test the result
    // before using PanelOf on it.
    if (parent == nullptr) return nullptr;
    if (slot != nullptr && *slot != nullptr) return nullptr;
    auto* p = static_cast<Panel*>(GameCalloc(1, sizeof(Panel)));
    Task* task = p != nullptr ? CreateChildTask(0, exec, parent) : nullptr;
    if (task == nullptr) {
        GameFree(p);
        return nullptr;
    }
    task->work3 = reinterpret_cast<TaskWork3*>(p);
    task->destructor = PanelFree;
    // The record is zeroed, and a scale of 0 would draw nothing. Panels that grow in overwrite
    // this after the call.
    p->scale = 1.0f;
    p->slot = slot;
    if (slot != nullptr) *slot = task;
    return task;
}

int32_t TextLanguage() {
    return GetScreenSettings().language;
}

// Brings an angle back to zero by the shorter way round. The cast folds it to -32768..32767: 40960
// becomes -24576, and with a step of 2048 the result is -22528. The max and min stop at exactly 0,
// so an angle of 1000 gives 0 and does not swing past it.
int32_t TurnBack(int32_t angle, int32_t step) {
    angle = static_cast<int16_t>(angle);
    if (angle > 0) return std::max(angle - step, 0);
    if (angle < 0) return std::min(angle + step, 0);
    return 0;
}

// The mask makes negative and overgrown angles valid: -16384 becomes 49152, three quarters of a
// turn, and gives about -1.
float Sin16(int32_t angle) {
    return std::sin(static_cast<float>(angle & 0xFFFF) * 6.283184f / 65536.0f);
}

// Sprites --------------------------------------------------------------------------------------------------

// The sheets the panels draw from.
enum Sheet : int32_t {
    kSheetCommon = 0,
    kSheetItems = 1,
    kSheetTitles = 2,
};
constexpr int32_t kSheets = 3;
// Filled by al_setentrancesprites. Until then the entries are null and Sprite draws nothing, so
// that call has to come before the first panel is drawn.
TEXLIST* g_sheetList[kSheets] = {};

constexpr int32_t kSpriteAttr = 0x20 | 0x02; // translucent, in the material colour
constexpr int32_t kSpriteRotate = 0x01;
constexpr int32_t kBlendSourceAlpha = 8, kBlendInverseSourceAlpha = 6;
// Depths from kBiasLow to kBiasHigh, both ends included, are moved up by kBias in
// al_entrancespritedepth; others pass unchanged.
constexpr float kBiasLow = -3.0f, kBiasHigh = 12048.0f, kBias = 22048.0f;

// Common sheet entries.
enum : int32_t {
    kSpriteBadge = 0,
    kSpriteStar = 1,
    kSpriteBand = 2,
    kSpriteStripe = 3,
    kSpriteTail = 4,
    kSpriteSideLeft = 5,
    kSpriteSideTop = 6,
    kSpriteSideBottom = 7,
    kSpriteSideBadge = 8,
    kSpriteSideRight = 9,
    kSpriteModeBand = 10,
    kSpriteGlowFrame = 16,
    kSpriteChevronLeft = 17,
    kSpriteChevronRight = 18,
    kSpriteMarker = 19,
    kSpriteCourseGlow = 82,
    kSpriteCourseLeft = 83,
    kSpriteCourseRight = 84,
    kSpriteCourseBand = 66,
    kSpriteCourseFlag = 67,
    kSpriteCourseCap = 68,
    kSpriteButtonLit = 85,
    kSpriteButton = 86,
    kSpriteRingCourse = 87,
    kSpriteRingPicker = 88,
    kSpriteBackSymbol = 93,
    kSpriteNamePlate = 104,
    kSpritePreviewTop = 113,
    kSpritePreviewMiddle = 114,
    kSpritePreviewBottom = 115,
    kSpriteInfoFirst = 116, // nine pieces, three rows of three
    kSpriteExitDoor = 135,
    kSpriteGlow = 136,
};
// The item set with the back buttons' lettering, used by both the course page's button and the
// picker's.
constexpr int32_t kBackButtonSet = 1;

// Finds the sprite table and its length. The common sheet is one table and ignores `set`; the
// other two are arrays of sets that al_setentrancesprites puts in the stage work. A missing array
// or a set out of range gives null and a count of 0.
const SpriteAnimEntry* SheetTable(int32_t sheet, int32_t set, int32_t* count) {
    const PomiStageWork& s = GetPomiStageWork();
    if (sheet == kSheetCommon) {
        *count = kEntranceCommonSprites;
        return EntranceCommonSprites();
    }
    const PomiSpriteSet* sets = sheet == kSheetItems ? s.itemSpriteSets : s.titleSpriteSets;
    const int32_t n = sheet == kSheetItems ? kEntranceItemSets : kEntranceTitleSets;
    if (sets == nullptr || set < 0 || set >= n) {
        *count = 0;
        return nullptr;
    }
    *count = sets[set].count;
    return sets[set].sprites;
}

// Sprite `index` of a sheet (of set `set` for the item and title sheets) centred on (x, y) of the virtual
// screen, scaled, in the colour (ARGB) with its alpha times `alpha`, turned by `angle`.
void Sprite(int32_t sheet, int32_t set, int32_t index, float x, float y, float sx, float sy, uint32_t argb,
            float alpha = 1.0f, int32_t angle = 0) {
    int32_t count = 0;
    const SpriteAnimEntry* table = SheetTable(sheet, set, &count);
    TEXLIST* list = g_sheetList[sheet];
    // An entry of width 0 is an empty place in the table and is passed over, like an index out of
    // range. Callers may therefore ask for a sprite that one language's sheet lacks.
    if (table == nullptr || list == nullptr || index < 0 || index >= count || table[index].width == 0) return;
    // The two alphas multiply: a colour alpha of 0x80 with `alpha` 0.5 gives about 0.25. The clamp
    // lets callers pass a value slightly outside 0 to 1.
    const float a = std::clamp(alpha, 0.0f, 1.0f) * static_cast<float>(argb >> 24) / 255.0f;
    if (a <= 0.0f) return;
    // Has to precede al_drawentrancesprite, which applies the global material colour to the
    // sprite. Since it is set for each sprite, no colour carries over from the one before.
    SetMaterialARGB(a, static_cast<float>(argb >> 16 & 0xFFu) / 255.0f,
                    static_cast<float>(argb >> 8 & 0xFFu) / 255.0f,
                    static_cast<float>(argb & 0xFFu) / 255.0f);
    SpriteRecord r{};
    r.pos = {x, y, 0.0f};
    // The scale is converted from the virtual to the real screen here, whereas the position stays
    // in virtual units and is handed on to SetSprite2DPosScaled.
    r.sx = sx * RenderScreenScaleX();
    r.sy = sy * RenderScreenScaleY();
    r.ang = angle;
    r.texList = list;
    r.anim = const_cast<SpriteAnimEntry*>(table);
    al_drawentrancesprite(&r, index, kPanelDepth);
}

void Common(int32_t index, float x, float y, float scale, uint32_t argb, float alpha = 1.0f,
            int32_t angle = 0) {
    Sprite(kSheetCommon, 0, index, x, y, scale, scale, argb, alpha, angle);
}

// Label sprites 0 (its shadow, 2 lower right) and 1 of an item set.
void Label(int32_t set, float x, float y, float scale, float alpha = 1.0f) {
    // The shadow is drawn first so that the lettering covers it. Its distance grows with the
    // label: at scale 1.5 it lies 3 units away, so a springing label keeps its proportions.
    Sprite(kSheetItems, set, 0, x + 2.0f * scale, y + 2.0f * scale, scale, scale, kWhite, alpha);
    Sprite(kSheetItems, set, 1, x, y, scale, scale, kWhite, alpha);
}

// Every sprite of a title set.
void TitleSet(int32_t set, float x, float y, float alpha) {
    int32_t count = 0;
    // This call is needed for its count as much as for the test; Sprite looks the table up again
    // for each piece.
    if (SheetTable(kSheetTitles, set, &count) == nullptr) return;
    for (int32_t i = 0; i < count; ++i)
        Sprite(kSheetTitles, set, i, x, y, 1.0f, 1.0f, kWhite, alpha);
}

// Background models (each exec draws through its display routine, as the garden's tasks do)
// ------------------------------------------------------------------------------------

// Our box models carry their colours; a texture list must be current to draw them.
void DrawPosed(OBJECT* object, MOTION* motion, float frame) {
    TEXLIST* list = GetLinkedTexList(kCommonList); // loaded by the stage's set-up
    // While the list is not ready the one set before stays current, and the model is drawn all the
    // same.
    if (TexListNotReady(list) == 0) SetTexList(list);
    // The push and pop must stay paired around the motion, which would otherwise leave its matrix
    // to the next model.
    hxPushCurrentMatrix();
    DrawMotion(object, motion, frame);
    hxPopMatrix1();
}

ModelWork* ModelOf(Task* task) {
    return reinterpret_cast<ModelWork*>(task->work3);
}

void ModelFree(Task* task) {
    GameFree(task->work3);
    task->work3 = nullptr;
}

// Makes a task of its own at kModelLevel, not a child of the main task as the panels are. The exec
// has to call task->display itself; the display is kept apart so that stepping goes on while draws
// are skipped.
Task* MakeModelTask(TaskFunc exec, TaskFunc display) {
    auto* w = static_cast<ModelWork*>(GameCalloc(1, sizeof(ModelWork)));
    Task* task = w != nullptr ? CreateTask(0, kModelLevel, exec) : nullptr;
    if (task == nullptr) {
        GameFree(w);
        return nullptr;
    }
    task->work3 = reinterpret_cast<TaskWork3*>(w);
    task->display = display;
    task->destructor = ModelFree;
    return task;
}

void SceneryAExec(Task* task) {
    ModelWork* w = ModelOf(task);
    // The byte frame moves on after 15 calls and runs 0, 1, 2, 3, 0. With the doubling in
    // SceneryADisplay the motion is posed at frames 0, 2, 4 and 6 in jumps, a cycle of 60 calls.
    if (++w->counter >= 15) {
        w->counter = 0;
        w->byteFrame = static_cast<uint8_t>((w->byteFrame + 1) & 3);
    }
    task->display(task);
}

void SceneryADisplay(Task* task) {
    if (DrawsSkipped()) return;
    const float frame = 2.0f * static_cast<float>(ModelOf(task)->byteFrame);
    for (int32_t n = 0; n < 2; ++n)
        DrawPosed(EntranceScenery(n), EntranceSceneryMotion(n), frame);
}

void SceneryBExec(Task* task) {
    ModelWork* w = ModelOf(task);
    w->frame += 0.02f;
    // Subtracting the length instead of setting 0 keeps the fraction beyond the end, so the loop
    // of about 400 calls has no hitch.
    if (w->frame >= 8.0f) w->frame -= 8.0f;
    task->display(task);
}

void SceneryBDisplay(Task* task) {
    if (DrawsSkipped()) return;
    DrawPosed(EntranceScenery(2), EntranceSceneryMotion(2), ModelOf(task)->frame);
}

void BoardExec(Task* task) {
    ModelWork* w = ModelOf(task);
    // The board stands at frame 0 until al_startboard sets started. It then plays once, and the
    // min holds it on its last frame.
    if (w->started != 0) w->frame = std::min(w->frame + 0.07f, kEntranceBoardLastFrame);
    task->display(task);
}

void BoardDisplay(Task* task) {
    if (DrawsSkipped()) return;
    // The compare is global state, so it is put back to kDepthLess after the board; later models
    // would otherwise be tested by the board's rule.
    SetDepthCompare(kDepthLessEqual);
    DrawPosed(EntranceBoard(), EntranceBoardMotion(), ModelOf(task)->frame);
    SetDepthCompare(kDepthLess);
}

// Releases the object buffers that al_createboardtask prepared, then lets ModelFree free the work.
// The stage's pointer is cleared only if it still names this task.
void BoardFree(Task* task) {
    hxReleaseObjectBuffers(EntranceBoard());
    PomiStageWork& s = GetPomiStageWork();
    if (s.boardTask == task) s.boardTask = nullptr;
    ModelFree(task);
}

// Ticker -------------------------------------------------------------------------------------------------

PomiTicker* TickerOf(Task* task) {
    return task != nullptr && task->work3 != nullptr ? &reinterpret_cast<TickerWork*>(task->work3)->ticker
                                                     : nullptr;
}

void TickerDisplay(Task* task) {
    if (DrawsSkipped()) return;
    // Covers the same strip that al_createtickertask gives the ticker, 640 wide from y 413 to 445.
    // It is drawn before the text so that the text lies on it; change both places together.
    al_drawbox(0.0f, 413.0f, 640.0f, 445.0f, 0xFF000000u, -1.0f);
    al_tickerdraw(TickerOf(task));
}

void TickerExec(Task* task) {
    al_tickerstep(TickerOf(task));
    TickerDisplay(task);
}

// The ticker's own contents are released before the block that holds it. Both the stage work and
// the menu state point to this task, so both are cleared, or the message functions would go on
// using a freed ticker.
void TickerFree(Task* task) {
    if (PomiTicker* t = TickerOf(task)) al_tickerfree(t);
    PomiStageWork& s = GetPomiStageWork();
    if (s.entranceTickerTask == task) s.entranceTickerTask = nullptr;
    if (PomiEntranceMenu* m = Menu(); m != nullptr && m->tickerTask == task) m->tickerTask = nullptr;
    GameFree(task->work3);
    task->work3 = nullptr;
}

// Darkening overlay --------------------------------------------------------------------------------------

void OverlayExec(Task* task) {
    // The counter is the overlay's alpha. It climbs by 7 a frame and is held at 104 on the 15th
    // frame; when the race is starting it falls by 8 a frame and the task ends on the 13th. The
    // menu is marked busy only while the picture darkens, not while it clears.
    Panel* p = PanelOf(task);
    if (Result() == kEntranceResultStarting) {
        p->counter -= 8;
        if (p->counter < 8) {
            DestroyTask(task);
            return;
        }
    } else if (p->counter < 104) {
        p->counter = std::min(p->counter + 7, 104);
        SetBusy();
    }
    if (DrawsSkipped()) return;
    // The alpha goes into the top byte over black: 104 gives 0x68000000, about two fifths dark.
    const uint32_t black = static_cast<uint32_t>(p->counter) << 24;
    // The two boxes meet at y 317 without overlapping; an overlap would show as a darker stripe,
    // as both are translucent.
    Box(0.0f, 0.0f, 640.0f, 317.0f, black);
    Box(0.0f, 317.0f, 640.0f, 700.0f, black);
}

// Title and side panels ------------------------------------------------------------------------------------

uint32_t BandColour(int32_t page) {
    // The mode page has a colour of its own, because no race mode has been picked there yet.
    // Elsewhere a mode outside 0 to 2 falls back to the first colour and so never indexes past the
    // table.
    if (page == kEntrancePageModes) return kBandColour;
    const int32_t mode = al_getracemode();
    return mode >= 0 && mode < 3 ? kModeColour[mode] : kModeColour[0];
}

// The title set and heading sprite of the title panel: the stadium on the mode page, else the race mode's.
struct TitleArt {
    // The two numbers belong to different sheets: set picks a set of the title sheet, sprite an
    // entry of the common sheet.
    int32_t set, sprite;
};
TitleArt TitleOf(int32_t page) {
    if (page == kEntrancePageModes) return {0, 46};
    switch (al_getracemode()) {
    case kRaceModeJewel:
        return {4, 48};
    case kRaceModeTeam:
        return {5, 51};
    default:
        return {3, 47};
    }
}

// The side panel's: the creature page's, else the choice's.
TitleArt SideOf(int32_t page) {
    return page == kEntrancePageCreatures ? TitleArt{1, 54} : TitleArt{2, 52};
}

constexpr float kTitleY = 64.0f;
constexpr float kSideY = 104.0f;

// Steps of the title and side panels. The order matters: a panel told to leave tests for a step
// below kSlideOutWait, which catches it while waiting, sliding in or at rest, and just once.
enum : uint8_t {
    kSlideWait = 0,
    kSlideIn = 1,
    kSlideRest = 2,
    kSlideOutWait = 3,
    kSlideOut = 4,
};

// The title panel's upper layer, queued behind the later 2D drawing.
void TitleUpper(Task* task) {
    // Runs from al_runlatedraws, after TitleExec has returned, and reads the panel again. The task
    // must still be alive then; TitleExec returns without queueing it on the frame it destroys
    // itself.
    const Panel* p = PanelOf(task);
    const PomiEntranceMenu* m = Menu();
    const int32_t page = m != nullptr ? m->page : 0;
    const float x = 60.0f + p->offset;
    // Ties the badge's sideways shift to its growth: at scale 0.75 the shift is 20, at 0.875 it is
    // 10, and at full size 0, so both movements end together.
    const float shift = (1.0f - (p->scale - 0.75f) * 4.0f) * 20.0f;
    const uint32_t band = BandColour(page);
    const TitleArt art = TitleOf(page);
    Common(kSpriteBadge, x - 44.0f + shift, kTitleY, p->scale, kWhite);
    Common(kSpriteStripe, x + 70.0f, kTitleY + 17.0f, 1.0f, band);
    Common(kSpriteStar, x - 44.0f + shift, kTitleY, p->scale * 0.8f, kWhite);
    TitleSet(art.set, x + 70.0f, kTitleY + 32.0f, p->alpha);
    Common(art.sprite, x + 70.0f, kTitleY, 1.0f, kWhite, p->alpha);
}

void TitleExec(Task* task) {
    Panel* p = PanelOf(task);
    const PomiEntranceMenu* m = Menu();
    if (m == nullptr) return;
    const int32_t r = m->result;
    // The title outlives a page change between creatures and courses. It leaves when the mode is
    // confirmed, when the player goes back from the creature page, or when the race starts.
    const bool leave = (r == kEntranceResultConfirmed && m->page == kEntrancePageModes) ||
                       (r == kEntranceResultBack && m->page == kEntrancePageCreatures) ||
                       r == kEntranceResultStarting;
    if (leave && p->step < kSlideOutWait) {
        p->step = kSlideOutWait;
        // The same delay is counted a second time before the slide out, so the count has to start
        // again from 0.
        p->delayCount = 0;
    }
    switch (p->step) {
    case kSlideWait:
        SetBusy();
        // The count is tested before it goes up, so a delay of 0 takes one frame and a delay of 30
        // takes 31.
        if (p->delayCount++ >= p->delay) p->step = kSlideIn;
        break;
    case kSlideIn: {
        SetBusy();
        // Each frame takes off a twentieth and 2 more: 600 becomes 568, then 537.6. Without the
        // constant part the offset would creep towards 0 and the step would never end.
        p->offset = p->offset * 0.95f - 2.0f;
        if (p->offset < 0.0f) p->offset = 0.0f;
        p->scale = std::min(p->scale + 0.015f, 1.0f);
        p->alpha = std::min(p->alpha + 0.04f, 1.0f);
        // Offset, scale and alpha arrive at different times; the panel stays busy until the last
        // of them has arrived.
        if (p->offset <= 0.0f && p->scale >= 1.0f && p->alpha >= 1.0f) p->step = kSlideRest;
        break;
    }
    case kSlideOutWait:
        SetBusy();
        if (p->delayCount++ >= p->delay) p->step = kSlideOut;
        break;
    case kSlideOut:
        SetBusy();
        p->alpha = std::max(p->alpha - 0.08f, 0.0f);
        p->scale = std::max(p->scale - 0.02f, 0.75f);
        // The slide out speeds up from rest: 0, 5, 10.25 and so on. The constant 5 is what starts
        // it, since a twentieth of 0 is 0.
        p->offset += p->offset * 0.05f + 5.0f;
        if (p->offset > 600.0f) {
            DestroyTask(task);
            return;
        }
        break;
    default:
        break;
    }
    // Skipping a draw leaves out the picture only. The steps above have already run, so the timing
    // and the busy flag do not depend on drawing.
    if (DrawsSkipped()) return;
    const float x = 60.0f + p->offset;
    const uint32_t band = BandColour(m->page);
    Common(kSpriteBand, x + 70.0f, kTitleY, 1.0f, band);
    Common(kSpriteTail, x + 184.0f, kTitleY, 1.0f, band);
    // Band and tail are drawn now, while badge, stripe and headings wait in the queue. Several
    // panels can thus overlap without one panel's band hiding another's heading.
    al_queuelatedraw(task, TitleUpper);
}

// The side panel's art is centred left of its position, so that it stays on the screen.
float SideCentre(const Panel* p) {
    return p->targetX + p->offset - 48.0f;
}

void SideUpper(Task* task) {
    const Panel* p = PanelOf(task);
    const PomiEntranceMenu* m = Menu();
    const int32_t page = m != nullptr ? m->page : 0;
    const float x = SideCentre(p);
    // As in TitleUpper, but over 12 units and subtracted, so the badge closes in from the left.
    const float shift = (1.0f - (p->scale - 0.75f) * 4.0f) * 12.0f;
    const TitleArt art = SideOf(page);
    Common(kSpriteSideBadge, x - 72.0f - shift, kSideY, p->scale * 0.8f, kWhite);
    TitleSet(art.set, x, kSideY + 30.0f, p->alpha);
    // White headings are hard to read on the course page's yellow band: there they are dark.
    Common(art.sprite, x, kSideY, 1.0f, page == kEntrancePageCourses ? kHeadingOnLight : kWhite, p->alpha);
}

void SideExec(Task* task) {
    Panel* p = PanelOf(task);
    const PomiEntranceMenu* m = Menu();
    if (m == nullptr) return;
    // Unlike the title, this panel leaves at each confirm or back, since its heading and resting
    // place belong to one page. al_createsidepanel then makes the next page's.
    const bool leave = m->result == kEntranceResultConfirmed || m->result == kEntranceResultBack;
    if (leave && p->step < kSlideOutWait) {
        p->step = kSlideOutWait;
        p->delayCount = 0;
    }
    switch (p->step) {
    case kSlideWait:
        SetBusy();
        if (p->delayCount++ >= p->delay) p->step = kSlideIn;
        break;
    case kSlideIn:
        SetBusy();
        // The mirror image of the title's slide: it starts at -600, goes to -568 and stops at 0.
        p->offset = p->offset * 0.95f + 2.0f;
        if (p->offset > 0.0f) p->offset = 0.0f;
        p->scale = std::min(p->scale + 0.015f, 1.0f);
        p->alpha = std::min(p->alpha + 0.04f, 1.0f);
        if (p->offset >= 0.0f && p->scale >= 1.0f && p->alpha >= 1.0f) p->step = kSlideRest;
        break;
    case kSlideOutWait:
        SetBusy();
        if (p->delayCount++ >= p->delay) p->step = kSlideOut;
        break;
    case kSlideOut:
        SetBusy();
        p->alpha = std::max(p->alpha - 0.08f, 0.0f);
        p->scale = std::max(p->scale - 0.02f, 0.75f);
        p->offset += p->offset * 0.05f - 5.0f;
        if (p->offset < -600.0f) {
            DestroyTask(task);
            return;
        }
        break;
    default:
        break;
    }
    if (DrawsSkipped()) return;
    const float x = SideCentre(p);
    // The page indexes the three side colours, so it is held to 0 to 2.
    const int32_t page = std::clamp(m->page, 0, 2);
    Sprite(kSheetCommon, 0, kSpriteBand, x, kSideY, 0.66f, 1.0f, kSideColour[page]);
    Common(kSpriteSideLeft, x - 72.0f, kSideY, 1.0f, kSideColour[page]);
    Common(kSpriteSideRight, x + 72.0f, kSideY, 1.0f, kSideColour[page]);
    Common(kSpriteSideTop, x, kSideY - 16.0f, 1.0f, kWhite);
    Common(kSpriteSideBottom, x, kSideY + 16.0f, 1.0f, kWhite);
    al_queuelatedraw(task, SideUpper);
}

// Mode items ---------------------------------------------------------------------------------------------

enum : uint8_t {
    kItemWait = 0,
    kItemSlide = 1,
    kItemSpring = 2,
    kItemWaitMenu = 3,
    kItemRest = 4,
    kItemLeaveWait = 5,
    kItemLeave = 6,
};

// Empties the ticker before adding, so moving quickly through the items does not pile up their
// texts.
void ShowModeTexts(int32_t type) {
    al_entrancetickerreset();
    al_entrancetickeradd(al_modemessage(type));
    al_entrancetickeradd(9);
}

// Moves the marker on a damped spring towards a point 24 left of the item. A marker 10 units short
// gains 10 * 0.37 * 0.89, about 3.3 units, on the first frame; the 0.89 makes it settle and not
// swing on.
void StepMarker(Panel* p, bool highlighted) {
    const float tx = p->x - 24.0f, ty = p->y;
    p->markerVX = (p->markerVX + (tx - p->markerX) * 0.37f) * 0.89f;
    p->markerVY = (p->markerVY + (ty - p->markerY) * 0.37f) * 0.89f;
    p->markerX += p->markerVX;
    p->markerY += p->markerVY;
    // Angle 0 swings the exit door, 1 pulses the glow and 2 turns the marker; the last takes 32
    // frames for a turn. Off the cursor all three return to 0.
    const int32_t spin[3] = {1024, 1536, 2048};
    for (int32_t i = 0; i < 3; ++i)
        p->angle[i] = highlighted ? p->angle[i] + spin[i] : TurnBack(p->angle[i], 2048);
}

void ModeItemExec(Task* task) {
    Panel* p = PanelOf(task);
    PomiEntranceMenu* m = Menu();
    if (m == nullptr) return;
    // Taken before the steps run, so an item that reaches kItemRest this frame lights up on the
    // next one.
    const bool highlighted = m->cursor == p->position && p->step == kItemRest;
    if ((m->result == kEntranceResultConfirmed || m->result == kEntranceResultBack) &&
        p->step < kItemLeaveWait) {
        // All items see the confirm, but only the one under the cursor stores its type as the race
        // mode. The exit item is left out because its type is not a race mode.
        if (m->result == kEntranceResultConfirmed && m->cursor == p->position && p->type != kModeItemExit)
            al_setracemode(p->type);
        p->step = kItemLeaveWait;
        p->counter = 0;
    }
    switch (p->step) {
    case kItemWait:
        SetBusy();
        if (p->delayCount++ >= p->delay) p->step = kItemSlide;
        break;
    case kItemSlide:
        SetBusy();
        // Moves in 17 units a frame from -10. For the first item, resting at 376, that takes 23
        // frames; the min makes it stop exactly there.
        p->x = std::min(p->x + 17.0f, p->targetX);
        if (p->x >= p->targetX) {
            p->step = kItemSpring;
            p->scale = 1.0f;
            // The kick that starts the spring. At scale 1 there is no pull yet, so without it the
            // item would not move. The first spring frame takes the scale to 0.871.
            p->velocity = -0.15f;
            p->counter = 0;
        }
        break;
    case kItemSpring:
        SetBusy();
        p->velocity = (p->velocity - (p->scale - 1.0f) * 0.15f) * 0.86f;
        p->scale += p->velocity;
        // The spring only approaches 1, so after 61 frames the scale is set to exactly 1 and the
        // step ends.
        if (++p->counter >= 61) {
            p->scale = 1.0f;
            p->step = kItemWaitMenu;
        }
        break;
    case kItemWaitMenu:
        // The item is in place but stays unlit and shows no texts until the main task takes input.
        // It does not mark the menu busy here.
        if (MainState() == kMainInputState) p->step = kItemRest;
        break;
    case kItemRest:
        if (m->cursor == p->position) {
            // Texts go up once per arrival of the cursor. Items are created with the flag set: the
            // first has its texts from CreateModeItem, and the others lose the flag on their first
            // resting frame without the cursor.
            if ((p->flags & kFlagShown) == 0) {
                ShowModeTexts(p->type);
                p->flags |= kFlagShown;
            }
            if (CheckPadPressed(kPlayerPort, kPadConfirm) != 0) al_entrancetickerreset();
        } else {
            p->flags &= static_cast<uint16_t>(~kFlagShown);
        }
        break;
    case kItemLeaveWait:
        SetBusy();
        // The arithmetic is signed, so it may go below 0: a delay of 30 gives -5 and the item
        // leaves at once, while a delay of 50 gives 5 and it waits six frames. Lower items thus
        // follow the upper ones.
        if (p->counter++ >= p->delay / 2 - 20) p->step = kItemLeave;
        break;
    case kItemLeave:
        SetBusy();
        p->x -= 17.0f;
        if (p->x < -10.0f) {
            DestroyTask(task);
            return;
        }
        break;
    default:
        break;
    }
    StepMarker(p, highlighted);
    if (DrawsSkipped()) return;
    const bool lit = highlighted;
    const uint32_t band = lit ? kHighlightColour : (p->type == kModeItemExit ? kExitColour : kBandColour);
    // The item's x is not its middle: the art is centred 94 to the right of it, and the side
    // pieces keep their place by scaling their distance too.
    const float cx = p->x + 94.0f, s = p->scale;
    if (lit) {
        Common(kSpriteGlowFrame, cx, p->y, s, kWhite);
        Common(kSpriteChevronLeft, cx - 122.0f * s, p->y, s, kWhite);
        Common(kSpriteChevronRight, cx + 122.0f * s, p->y, s, kWhite);
    }
    Common(kSpriteModeBand, cx, p->y, s, band);
    // The sine is moved to the range 0 to 1 so that it can serve as alpha. The glow is at half
    // strength when the item has just been lit.
    if (lit) Common(kSpriteGlow, p->markerX, p->markerY, 1.0f, kWhite, 0.5f + 0.5f * Sin16(p->angle[1]));
    Common(kSpriteMarker, p->markerX, p->markerY, 1.0f, kWhite, 1.0f, p->angle[2]);
    // The door swings about 10 degrees each way, as 1820 of 65536 units is a thirty-sixth of a
    // turn.
    if (p->type == kModeItemExit)
        Common(kSpriteExitDoor, cx + 80.0f * s, p->y, s, kWhite, 1.0f,
               static_cast<int32_t>(1820.0f * Sin16(p->angle[0])));
    Label(p->set, cx, p->y, s);
}

// The position decides the resting place, the delay and the cursor value that lights the item; the
// type decides the label and the texts. Position 1 rests at x 392, y 160 and waits longer than
// position 0; the exit always sits at y 390.
Task* CreateModeItem(Task* parent, int32_t type, int32_t position) {
    Task* task = MakePanel(parent, ModeItemExec, nullptr);
    if (task == nullptr) return nullptr;
    Panel* p = PanelOf(task);
    p->type = type;
    p->position = position;
    p->set = type == kModeItemExit ? 5 : 2 + type;
    p->targetX = 376.0f + 16.0f * static_cast<float>(position);
    p->y = type == kModeItemExit ? 390.0f : 120.0f + 40.0f * static_cast<float>(position);
    p->x = -10.0f;
    // The marker starts on the item; from the zeroed record it would fly in from the screen's
    // corner.
    p->markerX = p->x;
    p->markerY = p->y;
    p->delay = static_cast<uint16_t>(30 + 10 * position);
    p->flags = kFlagShown;
    if (position == 0) ShowModeTexts(type);
    return task;
}

// Course items ---------------------------------------------------------------------------------------------

void CourseItemExec(Task* task) {
    Panel* p = PanelOf(task);
    PomiEntranceMenu* m = Menu();
    if (m == nullptr) return;
    // On leaving, a course item stores nothing, unlike a mode item.
    if ((m->result == kEntranceResultConfirmed || m->result == kEntranceResultBack) &&
        p->step < kItemLeaveWait) {
        p->step = kItemLeaveWait;
        p->counter = 0;
    }
    switch (p->step) {
    case kItemWait:
        SetBusy();
        if (p->delayCount++ >= p->delay) p->step = kItemSlide;
        break;
    case kItemSlide:
        SetBusy();
        // The sum heads for 10, not 0, so it crosses 0 after a limited number of frames and is
        // then set to exactly 0. The first frame goes from -380 to -341.
        p->offset = p->offset * 0.9f + 1.0f;
        if (p->offset > 0.0f) {
            p->offset = 0.0f;
            p->step = kItemRest;
        }
        break;
    case kItemRest:
        if (m->cursor == p->position) {
            if ((p->flags & kFlagShown) == 0) {
                al_entrancetickerreset();
                al_entrancetickeradd(3 + p->type);
                al_entrancetickeradd(15);
                p->flags |= kFlagShown;
            }
        } else {
            p->flags &= static_cast<uint16_t>(~kFlagShown);
        }
        break;
    case kItemLeaveWait:
        SetBusy();
        // The wait grows with the number of courses and the position: with four courses the first
        // item waits for a count of 25 and the fourth for 31, so they leave from the top down.
        if (p->counter++ >= 5 * m->courseCount + 2 * p->position + 5) p->step = kItemLeave;
        break;
    case kItemLeave:
        SetBusy();
        // Subtracting 1 before the growth gets the item moving from 0: -1.1, then -2.31, faster
        // and faster until it is past -380, where it came from.
        p->offset = (p->offset - 1.0f) * 1.1f;
        if (p->offset < -380.0f) {
            DestroyTask(task);
            return;
        }
        break;
    default:
        break;
    }
    if (DrawsSkipped()) return;
    const int32_t mode = std::clamp(al_getracemode(), 0, 2);
    // Until the main task is past kMainCourseReady no item is lit, even though the cursor already
    // has a value.
    const bool lit = m->cursor == p->position && MainState() > kMainCourseReady;
    const float x = p->x + p->offset + 100.0f;
    if (lit) {
        Common(kSpriteCourseGlow, x, p->y, 1.0f, kModeColour[mode]);
        Common(kSpriteCourseLeft, x - 124.0f, p->y, 1.0f, kModeColour[mode]);
        Common(kSpriteCourseRight, x + 124.0f, p->y, 1.0f, kModeColour[mode]);
    }
    const uint32_t band = lit ? kExitColour : kModeColour[mode];
    Common(kSpriteCourseBand, x, p->y, 1.0f, band);
    Common(kSpriteCourseFlag, x - 96.0f, p->y, 1.0f, kWhite);
    Common(kSpriteCourseCap, x + 112.0f, p->y, 1.0f, band);
    Label(p->set, x + 4.0f, p->y, 1.0f);
}

// Creature preview and course information frame ---------------------------------------------------------

struct WidthShift {
    int32_t width;
    float x, y;
};
// Corrections in world units to the preview creature's place, looked up by the exact screen width.
// A width that is not listed gets none.
constexpr WidthShift kPreviewShift[] = {
    {800, 4.5f, -5.5f}, {1024, 8.5f, -9.5f}, {1152, 10.0f, -11.0f}, {1280, 11.0f, -13.5f}};

// The pointer is cleared here, and PreviewExec tests it before it draws the name, so a destroyed
// creature is not read.
void FreePreviewCreature(PomiEntranceMenu* m) {
    if (m->previewCreature != nullptr) DestroyTask(m->previewCreature);
    m->previewCreature = nullptr;
}

void PreviewExec(Task* task) {
    Panel* p = PanelOf(task);
    PomiEntranceMenu* m = Menu();
    if (m == nullptr) return;
    if ((m->result == kEntranceResultConfirmed || m->result == kEntranceResultBack) &&
        p->step < kItemLeaveWait) {
        // The creature goes at once, before the frame has shrunk, as it does not scale with the
        // frame. Name and time disappear with it.
        FreePreviewCreature(m);
        p->step = kItemLeaveWait;
        p->counter = 0;
    }
    switch (p->step) {
    case kItemWait:
        SetBusy();
        if (p->delayCount++ >= p->delay) {
            p->step = kItemSlide;
            p->scale = 0.0f;
        }
        break;
    case kItemSlide:
        SetBusy();
        p->scale += 0.1f;
        if (p->scale > 1.0f) {
            p->scale = 1.0f;
            p->step = kItemRest;
            // The creature is made on the single frame in which the frame reaches full size. With
            // no record in slot 0 the frame stays empty, and it is not tried again.
            PomiRecord* r = al_getpomislot(0);
            if (r != nullptr) {
                VECTOR screen{p->x + 80.0f, p->y + 60.0f, -31.0f};
                VECTOR at{};
                // The creature lives in the world and not on the panel, so the point inside the
                // frame is turned into a world position before it can be placed.
                al_screentoworld(&screen, &at);
                for (const WidthShift& s : kPreviewShift)
                    if (s.width == GetScreenSettings().screenWidth) {
                        at.x += s.x;
                        at.y += s.y;
                    }
                m->previewCreature = CreatePomi(r, 0, &at, 0xE000);
                // Takes collision, movement and behaviour away so that the creature stays in the
                // frame and does not walk off as it would in the garden.
                if (PomiWork* w = al_getpomiwork(m->previewCreature))
                    w->flags &= ~(kPomiCollisionOn | kPomiMoveByVelocity | kPomiBehaviourRuns | kPomiFlag20 |
                                  kPomiFlag80000);
            }
        }
        break;
    case kItemLeaveWait:
        SetBusy();
        if (p->counter++ >= 10) p->step = kItemLeave;
        break;
    case kItemLeave:
        SetBusy();
        p->scale -= 0.1f;
        if (p->scale < 0.0f) {
            DestroyTask(task);
            return;
        }
        break;
    default:
        break;
    }
    if (DrawsSkipped() || p->step == kItemWait) return;
    const float s = std::max(p->scale, 0.0f);
    Common(kSpritePreviewTop, p->x, p->y - 44.0f * s, s, kWhite);
    Sprite(kSheetCommon, 0, kSpritePreviewMiddle, p->x, p->y, s, 10.0f * s, kWhite);
    Common(kSpritePreviewBottom, p->x, p->y + 44.0f * s, s, kWhite);
    Common(kSpriteNamePlate, p->x, p->y - 30.0f * s, s, kWhite);
    // The texts have a fixed size, so they wait until the frame is fully open.
    if (m->previewCreature == nullptr || s < 1.0f) return;
    const PomiRecord* r = al_getrecord(m->previewCreature);
    if (r == nullptr) return;
    char name[8] = {};
    // Seven bytes are copied into a zeroed array of eight, so the name is ended even if it fills
    // all seven. An empty name shows as question marks.
    std::memcpy(name, r->bytes + kPomiName, 7);
    if (name[0] == 0) std::strcpy(name, "????");
    al_drawdigits(name, p->x - 60.0f, p->y - 30.0f, 22.0f, 22.0f, -1, 0, kWhite);
    // The cursor can also stand on the back button, beyond the last course; there is no time to
    // show then.
    if (m->cursor < m->courseCountCopy) {
        char time[12];
        al_formatbesttime(r, m->cursor, time, sizeof time);
        al_drawfonttext(time, p->x - 60.0f, p->y - 4.0f, 20.0f, 20.0f, -1, 0, kWhite, true);
    }
}

void InfoExec(Task* task) {
    Panel* p = PanelOf(task);
    PomiEntranceMenu* m = Menu();
    if (m == nullptr) return;
    // The frame is lower for the team race, which has no preview panel in its upper part. The mode
    // is read anew each frame, so it must not change while the frame is up.
    const float full = al_getracemode() == kRaceModeTeam ? 208.0f : 280.0f;
    if ((m->result == kEntranceResultConfirmed || m->result == kEntranceResultBack) &&
        p->step < kItemLeaveWait) {
        p->step = kItemLeaveWait;
        p->counter = 0;
    }
    switch (p->step) {
    case kItemWait:
        SetBusy();
        if (p->delayCount++ >= p->delay) p->step = kItemSlide;
        break;
    case kItemSlide:
        SetBusy();
        // Grows 20 a frame from 16: 10 frames to 208 and 14 frames to 280, with the min cutting
        // the last step short.
        p->height = std::min(p->height + 20.0f, full);
        if (p->height >= full) p->step = kItemRest;
        break;
    case kItemLeaveWait:
        SetBusy();
        if (p->counter++ >= 20) p->step = kItemLeave;
        break;
    case kItemLeave:
        SetBusy();
        p->height -= 20.0f;
        if (p->height <= 16.0f) {
            DestroyTask(task);
            return;
        }
        break;
    default:
        break;
    }
    if (DrawsSkipped()) return;
    // Three rows of three pieces: the edges 16 high, the middle row stretched between them.
    const float top = p->y - p->height * 0.5f, bottom = p->y + p->height * 0.5f;
    // What is left between the two edges of 16. Up to a height of 32 nothing is left, and the
    // middle row is passed over.
    const float middle = std::max(p->height - 32.0f, 0.0f);
    constexpr float kLeft = -82.0f, kRight = 82.0f, kSpan = 148.0f / 8.0f;
    const float rowY[3] = {top + 8.0f, p->y, bottom - 8.0f};
    for (int32_t row = 0; row < 3; ++row) {
        if (row == 1 && middle <= 0.0f) continue;
        // The middle pieces are stretched from a height of 8: at a frame height of 280 the gap is
        // 248 and the factor 31.
        const float sy = row == 1 ? middle / 8.0f : 1.0f;
        // The pieces lie row by row in the sheet, so the middle row starts at 119.
        const int32_t first = kSpriteInfoFirst + 3 * row;
        Sprite(kSheetCommon, 0, first, p->x + kLeft, rowY[row], 1.0f, sy, kWhite);
        Sprite(kSheetCommon, 0, first + 1, p->x, rowY[row], kSpan, sy, kWhite);
        Sprite(kSheetCommon, 0, first + 2, p->x + kRight, rowY[row], 1.0f, sy, kWhite);
    }
}

// Back buttons ---------------------------------------------------------------------------------------------

enum : uint8_t {
    kButtonWait = 0,
    kButtonSpring = 1,
    kButtonLeave = 2,
};

// A rock of 20 degrees in angle units.
constexpr float kRockAngle = 20.0f * 65536.0f / 360.0f;

// The cosine term is 1 at angle 0, so a resting button has its plain scale; when lit it swells to
// 1.1 times and back. Because the angle turns back gradually, the button does not jump when it
// goes dark.
void DrawButton(const Panel* p, bool lit, int32_t ring) {
    if (DrawsSkipped()) return;
    const float s =
        p->scale *
        (1.05f - 0.05f * std::cos(static_cast<float>(p->angle[1] & 0xFFFF) * 6.283184f / 65536.0f));
    if (lit) {
        Common(kSpriteButtonLit, p->x, p->y, s, kWhite);
        Common(ring, p->x, p->y, s, kHighlightColour);
    } else {
        Common(kSpriteButton, p->x, p->y, s, kWhite);
    }
    const auto rock = static_cast<int32_t>(kRockAngle * Sin16(p->angle[0]));
    Common(kSpriteBackSymbol, p->x - 40.0f * s, p->y, s, 0xFF303848u, 1.0f, rock);
    Sprite(kSheetItems, kBackButtonSet, 1, p->x + 10.0f * s, p->y, s * 0.8f, s * 0.8f, 0xFF303848u);
}

// Runs for as long as the button is up and has no end test. From 0.3 the scale stands still for
// one frame, then goes to 0.5975, shoots past 1 and settles there.
void SpringScale(Panel* p) {
    p->scale += p->velocity;
    p->velocity = (p->velocity + (1.0f - p->scale) * 0.5f) * 0.85f;
}

// How one back button differs from the other: who is told the menu is busy, the text it shows while
// lit, what it puts back when it goes dark, and its ring sprite.
struct ButtonKind {
    // The course page's button reports to the menu state, the picker's to the picker, which keeps
    // a busy state of its own.
    void (*setBusy)();
    int32_t litText;
    void (*restoreTexts)();
    int32_t ring;
};

// The steps both back buttons share: the wait, the spring with its texts, the leave, the turn and the draw.
void RunButton(Task* task, Panel* p, bool lit, const ButtonKind& kind) {
    // `lit` comes from the caller, which demands kButtonSpring, so a leaving button is drawn dark
    // and its angles turn back.
    switch (p->step) {
    case kButtonWait:
        kind.setBusy();
        if (p->delayCount++ >= p->delay) p->step = kButtonSpring;
        break;
    case kButtonSpring:
        SpringScale(p);
        // Texts change only when the button goes from dark to lit or back. The two branches set
        // and clear the flag, which keeps the ticker from being reset on each frame.
        if (lit && (p->flags & kFlagShown) == 0) {
            al_entrancetickerreset();
            al_entrancetickeradd(kind.litText);
            p->flags |= kFlagShown;
        } else if (!lit && (p->flags & kFlagShown) != 0) {
            kind.restoreTexts();
            p->flags &= static_cast<uint16_t>(~kFlagShown);
        }
        break;
    case kButtonLeave:
        kind.setBusy();
        // Leaves by swelling: from scale 1 it passes 1.8 on the sixth frame and is destroyed.
        p->scale += 0.14f;
        if (p->scale > 1.8f) {
            DestroyTask(task);
            return;
        }
        break;
    default:
        break;
    }
    p->angle[0] = lit ? p->angle[0] + 2048 : TurnBack(p->angle[0], 2048);
    p->angle[1] = lit ? p->angle[1] + 1280 : TurnBack(p->angle[1], 1280);
    DrawButton(p, lit, kind.ring);
}

void RestoreMenuTexts() {
    al_entrancetickerreset();
    al_entrancetickeradd(15);
}

void BackButtonExec(Task* task) {
    static constexpr ButtonKind kKind{SetBusy, 16, RestoreMenuTexts, kSpriteRingCourse};
    Panel* p = PanelOf(task);
    PomiEntranceMenu* m = Menu();
    if (m == nullptr) return;
    if ((m->result == kEntranceResultConfirmed || m->result == kEntranceResultBack) && p->step < kButtonLeave)
        p->step = kButtonLeave;
    // p->type holds the button's index, the cursor value that stands for it.
    RunButton(task, p, m->cursor == p->type && p->step == kButtonSpring, kKind);
}

void RestoreCreatureTexts() {
    al_entrancetickerreset();
    al_entrancetickeradd(11);
    if (al_getracemode() == kRaceModeTeam) al_entrancetickeradd(12);
}

void PickerButtonExec(Task* task) {
    static constexpr ButtonKind kKind{al_pickersetbusy, 13, RestoreCreatureTexts, kSpriteRingPicker};
    Panel* p = PanelOf(task);
    // Follows the picker's state and not the menu's result, as this button belongs to the picker
    // and closes with it.
    if (al_getpickerstate() == kPickerClosing && p->step < kButtonLeave) p->step = kButtonLeave;
    RunButton(task, p, al_pickeronback() != 0 && p->step == kButtonSpring, kKind);
}

// Passes a null slot on unchanged, so the button is made once only if the caller gives a slot.
// Returns null when MakePanel does.
Task* MakeButton(Task* parent, TaskFunc exec, Task** slot, float x, float y, int32_t delay) {
    Task* task = MakePanel(parent, exec, slot);
    if (task == nullptr) return nullptr;
    Panel* p = PanelOf(task);
    p->x = x;
    p->y = y;
    p->scale = 0.3f;
    p->delay = static_cast<uint16_t>(delay);
    p->set = kBackButtonSet;
    return task;
}

} // namespace

void al_formatbesttime(const PomiRecord* r, int32_t course, char* out, size_t capacity) {
    // Three bytes for each course, so course 2 starts 6 bytes in. The clamp keeps the read within
    // the five entries whatever the cursor holds.
    const uint32_t at = kPomiRaceBest + 3 * static_cast<uint32_t>(std::clamp(course, 0, 4));
    const int32_t minutes = PomiGetU8(r, at), seconds = PomiGetU8(r, at + 1), frames = PomiGetU8(r, at + 2);
    // Three zero bytes mean that no time has been set. Frames are sixtieths of a second and are
    // shown as hundredths: 30 gives 50 and 59 gives 98. The modulo keeps every part to two digits,
    // so the text is 8 characters and an end mark.
    if (minutes == 0 && seconds == 0 && frames == 0)
        std::snprintf(out, capacity, "--:--:--");
    else
        std::snprintf(out, capacity, "%02d:%02d:%02d", minutes % 100, seconds % 100, frames * 100 / 60 % 100);
}

PomiEntranceMenu* al_getentrancemenu() {
    return Menu();
}

void al_setentrancesprites() {
    // The item and title sheets come in Japanese and in one other form; only the common sheet has
    // a French one as well. Sprite tables and textures are chosen from the same language value, so
    // they have to be set together.
    const int32_t lang = GetScreenSettings().language;
    const bool japanese = lang == kLanguageJapanese;
    PomiStageWork& s = GetPomiStageWork();
    s.itemSpriteSets = EntranceItemSets(japanese);
    s.titleSpriteSets = EntranceTitleSets(japanese);
    g_sheetList[kSheetCommon] = GetLinkedTexList(japanese                  ? "AL_TEX_ENT_COMMON_JP"
                                                 : lang == kLanguageFrench ? "AL_TEX_ENT_COMMON_FR"
                                                                           : "AL_TEX_ENT_COMMON_EN");
    g_sheetList[kSheetItems] = GetLinkedTexList(japanese ? "AL_ENT_CHAR_J_TEX" : "AL_ENT_CHAR_E_TEX");
    g_sheetList[kSheetTitles] = GetLinkedTexList(japanese ? "AL_ENT_TITLE_J_TEX" : "AL_ENT_TITLE_E_TEX");
}

float al_entrancespritedepth(float depth) {
    // For example -2 becomes 22046, while 12049 stays as it is.
    return depth >= kBiasLow && depth <= kBiasHigh ? depth + kBias : depth;
}

void LateDrawSpriteBiased(const SpriteRecord* sprite, int32_t index, float depth, int32_t flags) {
    LateDrawSprite(sprite, index, al_entrancespritedepth(depth), flags, kLatePlain);
}

void al_drawentrancesprite(const SpriteRecord* placement, int32_t index, float depth) {
    // Only the placement is tested here. The index must already be within the table that
    // placement->anim points to, as Sprite makes sure.
    if (placement == nullptr || DrawsSkipped()) return;
    ApplyGlobalMaterialColor();
    // Plain alpha blending, whatever the creatures drawn before left set.
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverseSourceAlpha);
    // Loads the placement into the shared 2D sprite that LateDrawSprite then draws, so nothing
    // else may use the shared sprite between the two.
    SetSprite2DPosScaled(placement);
    // Rotation is asked for only when there is an angle to turn by.
    const int32_t attr = kSpriteAttr | (placement->ang != 0 ? kSpriteRotate : 0);
    LateDrawSprite(GetShared2DSprite(), index, depth, attr, kLatePlain | kLateNow | kLateOnTop);
}

void al_queuelatedraw(Task* task, void (*routine)(Task*)) {
    PomiStageWork& s = GetPomiStageWork();
    // A full queue drops the request without a word, and that panel lacks its upper layer for the
    // frame.
    if (s.lateDrawCount < 0 || s.lateDrawCount >= kLateDrawMax) return;
    s.lateDraws[s.lateDrawCount++] = {task, routine};
}

void al_runlatedraws() {
    PomiStageWork& s = GetPomiStageWork();
    // The number is fixed before the loop and the count set to 0 after it, so a routine that
    // queues another draw while this runs would lose it. The routines run in the order they were
    // queued, and their tasks must still exist.
    const int32_t n = std::clamp(s.lateDrawCount, 0, kLateDrawMax);
    for (int32_t i = 0; i < n; ++i)
        if (s.lateDraws[i].routine != nullptr) s.lateDraws[i].routine(s.lateDraws[i].task);
    s.lateDrawCount = 0;
}

int32_t al_getlatedrawcount() {
    return GetPomiStageWork().lateDrawCount;
}

void al_entrancelamps() {
    // The countdown starts at 1, so the very first call shows step 0; later changes come 15 calls
    // apart, and the whole pattern takes 1200 calls.
    if (--g_lampCountdown != 0) return;
    g_lampCountdown = kLampInterval;
    const uint8_t bits = kLampPattern[g_lampStep];
    for (int32_t n = 0; n < kEntranceLamps; ++n) {
        int32_t count = 0;
        MATERIAL* mats = EntranceLampMaterials(n, &count);
        // Bit n belongs to lamp n: the step 0x18 lights lamps 3 and 4 and leaves the others dark.
        // All the materials of a lamp change together.
        const uint32_t blend = (bits >> n & 1u) != 0 ? kLampLit : kLampDark;
        for (int32_t i = 0; i < count; ++i)
            mats[i].attrFlags = (mats[i].attrFlags & ~kDestBlendMask) | blend << kDestBlendShift;
    }
    g_lastLampStep = g_lampStep;
    if (++g_lampStep >= kLampSteps) g_lampStep = 0;
}

int32_t al_getlampstep() {
    return g_lastLampStep;
}

Task* al_createsceneryA() {
    return MakeModelTask(SceneryAExec, SceneryADisplay);
}

Task* al_createsceneryB() {
    return MakeModelTask(SceneryBExec, SceneryBDisplay);
}

Task* al_createboardtask() {
    Task* task = MakeModelTask(BoardExec, BoardDisplay);
    if (task == nullptr) return nullptr;
    // Replaces the ModelFree that MakeModelTask installed. BoardFree calls ModelFree at its end,
    // so the work is still freed.
    task->destructor = BoardFree;
    // Paired with the release in BoardFree; a board that ends by any other destructor would keep
    // its buffers.
    hxPrepareObjectBuffers(EntranceBoard());
    PomiStageWork& s = GetPomiStageWork();
    s.boardTask = task;
    KeepTaskPointer(&s.boardTask);
    return task;
}

void al_startboard() {
    Task* board = GetPomiStageWork().boardTask;
    // May be called before the board exists, which does nothing, and again later, which does not
    // restart the motion.
    if (board != nullptr && board->work3 != nullptr) ModelOf(board)->started = 1;
}

Task* al_createtickertask(Task* mainTask) {
    if (mainTask == nullptr) return nullptr;
    auto* w = static_cast<TickerWork*>(GameCalloc(1, sizeof(TickerWork)));
    Task* task = w != nullptr ? CreateChildTask(0, TickerExec, mainTask) : nullptr;
    if (task == nullptr) {
        GameFree(w);
        return nullptr;
    }
    task->work3 = reinterpret_cast<TaskWork3*>(w);
    task->destructor = TickerFree;
    // Initialised before position and size are set, and before the task is entered in the stage
    // work, where the message functions look for it.
    al_tickerinit(&w->ticker);
    al_tickersetpos(&w->ticker, 0.0f, 413.0f, -1.0f);
    al_tickersetsize(&w->ticker, 640.0f, 32.0f);
    GetPomiStageWork().entranceTickerTask = task;
    if (PomiEntranceMenu* m = Menu()) m->tickerTask = task;
    return task;
}

void al_entrancetickerreset() {
    if (PomiTicker* t = TickerOf(GetPomiStageWork().entranceTickerTask)) al_tickerreset(t);
}

void al_entrancetickeradd(int32_t n) {
    PomiTicker* t = TickerOf(GetPomiStageWork().entranceTickerTask);
    const PomiEntranceMenu* m = Menu();
    if (t == nullptr) return;
    int32_t lang = TextLanguage();
    if (n == kCheerMessage && lang != kLanguageJapanese) {
        // The table has texts at 1 to 4, with a null at 0. Italian and unknown languages are sent
        // to 1, so no index outside the table and no null text can come up.
        if (lang == kLanguageItalian || lang < 0 || lang > 4) lang = 1;
        al_tickeradd(t, kCheerTexts[lang], 0);
        return;
    }
    // Without a menu state there is no message file, and without a text nothing is added; neither
    // case disturbs the ticker.
    const char* text = m != nullptr ? al_getmessage(m->messages, n) : nullptr;
    if (text != nullptr) al_tickeradd(t, text, lang == kLanguageJapanese ? 1 : 0);
}

int32_t al_entrancetickercount() {
    const PomiTicker* t = TickerOf(GetPomiStageWork().entranceTickerTask);
    return t != nullptr ? t->count : 0;
}

Task* al_createdarkenoverlay() {
    PomiEntranceMenu* m = Menu();
    // One overlay at a time. It is not a child of the main task, so MakePanel cannot be used, and
    // the slot and destructor are set up by hand. Its counter starts at 0, from which the screen
    // darkens.
    if (m == nullptr || m->overlayTask != nullptr) return nullptr;
    auto* p = static_cast<Panel*>(GameCalloc(1, sizeof(Panel)));
    Task* task = p != nullptr ? CreateTask(0, kOverlayLevel, OverlayExec) : nullptr;
    if (task == nullptr) {
        GameFree(p);
        return nullptr;
    }
    task->work3 = reinterpret_cast<TaskWork3*>(p);
    task->destructor = PanelFree;
    p->slot = &m->overlayTask;
    m->overlayTask = task;
    return task;
}

void al_releaseoverlay() {
    PomiEntranceMenu* m = Menu();
    if (m == nullptr || m->overlayTask == nullptr) return;
    // The slot is detached first, so the destructor does not write to the menu state; the pointer
    // is then cleared here.
    if (Panel* p = PanelOf(m->overlayTask)) p->slot = nullptr;
    DestroyTask(m->overlayTask);
    m->overlayTask = nullptr;
}

Task* al_createtitlepanel(Task* mainTask, int32_t delay) {
    PomiEntranceMenu* m = Menu();
    if (m == nullptr) return nullptr;
    Task* task = MakePanel(mainTask, TitleExec, &m->titleTask);
    if (task == nullptr) return nullptr;
    Panel* p = PanelOf(task);
    // Starts 600 to the right of its place, small and clear, and TitleExec brings all three values
    // in. TitleExec also destroys the panel once it is past 600 again.
    p->offset = 600.0f;
    p->scale = 0.75f;
    p->alpha = 0.0f;
    p->delay = static_cast<uint16_t>(delay);
    return task;
}

Task* al_createsidepanel(Task* mainTask, int32_t delay) {
    PomiEntranceMenu* m = Menu();
    if (m == nullptr) return nullptr;
    Task* task = MakePanel(mainTask, SideExec, &m->sideTask);
    if (task == nullptr) return nullptr;
    Panel* p = PanelOf(task);
    p->offset = -600.0f;
    p->scale = 0.75f;
    p->alpha = 0.0f;
    p->delay = static_cast<uint16_t>(delay);
    // The resting place is chosen when the panel is made and not updated, so m->page must already
    // hold the new page.
    p->targetX = m->page == kEntrancePageCourses ? 345.0f : 584.0f;
    return task;
}

int32_t al_modemessage(int32_t type) {
    // The race modes use their own number as message number; the exit has message 10.
    return type == kModeItemExit ? 10 : type;
}

void al_createmodeitems(Task* mainTask) {
    PomiEntranceMenu* m = Menu();
    if (m == nullptr) return;
    int32_t position = 0;
    for (int32_t mode = 0; mode < 2; ++mode) {
        const int32_t state = al_getcoursegroupstate(mode);
        // Positions are given only to modes that can be picked, so the cursor meets no gaps: if
        // mode 0 is not open, mode 1 takes position 0 and the exit position 1. The exit is always
        // there and always last.
        if (state >= 1 && state <= 3) CreateModeItem(mainTask, mode, position++);
    }
    CreateModeItem(mainTask, kModeItemExit, position);
    m->lastModeIndex = position;
    m->cursor = 0;
}

void al_createcourseitems(Task* mainTask) {
    PomiEntranceMenu* m = Menu();
    if (m == nullptr) return;
    // The fifth course appears only when al_getracecleared gives 0 or more for all of the first
    // four.
    bool allCleared = true;
    for (int32_t c = 0; c < 4; ++c)
        allCleared = allCleared && al_getracecleared(c) >= 0;
    const int32_t count = allCleared ? 5 : 4;
    for (int32_t n = 0; n < count; ++n) {
        Task* task = MakePanel(mainTask, CourseItemExec, nullptr);
        if (task == nullptr) continue;
        Panel* p = PanelOf(task);
        p->type = n;
        p->position = n;
        p->x = 192.0f;
        p->offset = -380.0f;
        p->y = 168.0f + 40.0f * static_cast<float>(n);
        // Each item starts 4 frames after the one above it, from 45 for the first to 61 for a
        // fifth.
        p->delay = static_cast<uint16_t>(45 + 4 * n);
        p->set = 6 + n;
        p->flags = kFlagShown;
    }
    // Must be set before the items leave, since CourseItemExec works out its waiting time from it.
    m->courseCount = count;
}

Task* al_createinfopanel(Task* mainTask) {
    // The preview is made first: a later child runs (and draws) before the earlier ones, so the frame's
    // glass goes under the preview's name and time.
    if (al_getracemode() != kRaceModeTeam) al_createpreviewpanel(mainTask, 496.0f, 238.0f);
    Task* task = MakePanel(mainTask, InfoExec, nullptr);
    if (task == nullptr) return nullptr;
    Panel* p = PanelOf(task);
    p->x = 496.0f;
    p->y = 336.0f;
    // The height of one edge piece, at which InfoExec also ends the frame when it closes.
    p->height = 16.0f;
    p->delay = 39;
    return task;
}

Task* al_createpreviewpanel(Task* mainTask, float x, float y) {
    Task* task = MakePanel(mainTask, PreviewExec, nullptr);
    if (task == nullptr) return nullptr;
    Panel* p = PanelOf(task);
    p->x = x;
    p->y = y;
    p->scale = 0.0f;
    p->delay = 50;
    return task;
}

Task* al_createbackbutton(Task* mainTask, float x, float y, int32_t index) {
    PomiEntranceMenu* m = Menu();
    if (m == nullptr) return nullptr;
    Task* task = MakeButton(mainTask, BackButtonExec, &m->backButtonTask, x, y, 120);
    // The index has to be the cursor value the menu uses for this button; BackButtonExec lights it
    // by that match.
    if (task != nullptr) PanelOf(task)->type = index;
    return task;
}

Task* al_createpickerbackbutton(Task* mainTask, float x, float y) {
    return MakeButton(mainTask, PickerButtonExec, nullptr, x, y, 100);
}
