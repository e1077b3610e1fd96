/*
 * Runs the menu screen that lists the emblem categories on the left and unrolls a window with the
 * selected category's emblems on the right. The exec routine starts the fades as the menu enters
 * and leaves this screen, and passes control to EmblemViewBody when StepMenuScreenFade reports
 * true. The body moves the selection, scrolls the list and requests the next screen. The display
 * routine draws from the same record and the fixed layout in kCategories, looking up each emblem
 * in the live save. Both routines reach the record through g_screen and do nothing for a task that
 * is not the one held there.
 */
#include "Advertise/emblemview.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/menudraw.h"
#include "Advertise/menuquery.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menushape.h"
#include "Advertise/savedata.h"
#include "Advertise/screentask.h"
#include "Advertise/sprite2d.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "pad.h"
#include "render/LogoSequence.h"
#include "render/draw3d.h"
#include "task.h"

#include <cmath>
#include <new>
#include <numbers>

namespace {

constexpr int32_t kEmblemViewScreen = 10;
constexpr int32_t kTaskLevel = 4;
constexpr float kDepth = 5800.0f;
constexpr int32_t kMenuMusicEmblems = 4;
constexpr int32_t kShownRows = 5;
constexpr float kOpenStep = 0.1f;
constexpr float kPopScale = 1.5f;
constexpr uint32_t kPadUp = 0x10, kPadDown = 0x20;
constexpr uint32_t kCursorRed = 0xFFFF0000u, kPanelBlue = 0xFF12B4FFu;
constexpr uint32_t kWindowTop = 0x78117BFFu, kWindowBottom = 0x78002E67u;
constexpr uint32_t kWhite = 0xFFFFFFFFu, kBacking = 0x90FFFFFFu;
constexpr uint32_t kTopLeft = 0, kCentre = 4;
constexpr float kWindowX = 256.0f, kWindowY = 122.0f, kWindowWidth = 352.0f;
// Indexed by the slot of a course item, not by character ID: slot 4 is character 7 and slot 5 is
// character 6.
constexpr int32_t kCharacterOfSlot[6] = {0, 2, 3, 5, 7, 6};

// kByNumber means the item's emblem field is a finished emblem number; kComputed means it is a
// grade that EmblemOf turns into one. kRelative makes x and y an offset from the item before it.
// An item with neither emblem flag is a frame, small or wide by kSmall.
enum : uint8_t { kSmall = 1, kByNumber = 2, kComputed = 4, kRelative = 16 };

struct EmblemViewItem {
    uint8_t flags = 0;
    uint8_t slot = 0;
    uint8_t level = 0;
    int32_t emblem = 0;
    float x = 0.0f, y = 0.0f;
};

// Items per category, built once: wide course frames with their three emblems, or small frames each with
// one emblem by number.
constexpr int32_t kMaxItems = 40;
// The adders below do not check the room in items. Ten courses of four items fill all 40 places,
// so a longer list needs a larger kMaxItems.
struct EmblemCategory {
    int16_t label = 0, title = 0;
    float titleOffset = 0.0f;
    float height = 0.0f;
    EmblemViewItem items[kMaxItems] = {};
    int32_t count = 0;
};

// Lays the courses out in two columns with rows 55 apart. Each gives four items that must stay in
// this order, since every emblem is placed from the item before it: a frame at (275, 142) puts its
// emblems at x 301, 351 and 401, all at y 167.
void AddCourses(EmblemCategory& c, uint8_t slot, std::initializer_list<uint8_t> levels) {
    int32_t k = 0;
    for (uint8_t level : levels) {
        const float x = k % 2 == 0 ? 275.0f : 438.0f;
        const float y = 142.0f + 55.0f * static_cast<float>(k / 2);
        c.items[c.count++] = {0, slot, level, 0, x, y};
        c.items[c.count++] = {kComputed | kRelative, slot, level, 0, 26.0f, 25.0f};
        c.items[c.count++] = {kComputed | kRelative, slot, level, 1, 50.0f, 0.0f};
        c.items[c.count++] = {kComputed | kRelative, slot, level, 2, 50.0f, 0.0f};
        ++k;
    }
}

void AddSmall(EmblemCategory& c, float x, float y, int32_t number) {
    c.items[c.count++] = {kSmall, 0, 0, 0, x, y};
    c.items[c.count++] = {kByNumber | kRelative, 0, 0, number, 26.0f, 25.0f};
}

// Entry i of the label, offset and height tables belongs to the category filled as c[i], so the
// tables and the calls below must keep the same order. Together the ten categories hold 130 emblem
// items: 96 from courses and 34 by number.
struct Categories {
    EmblemCategory c[kEmblemCategories];
    Categories() {
        const int16_t kLabels[kEmblemCategories][2] = {{22, 12}, {23, 13}, {20, 10}, {15, 5}, {18, 8},
                                                       {16, 6},  {14, 4},  {21, 11}, {17, 7}, {19, 9}};
        const float kOffsets[kEmblemCategories] = {64, 64, 0, 64, 64, 64, 0, 0, 0, 64};
        // The heights follow the number of rows: 88 for one, 142 for two, 197 or 200 for three and
        // 306 for five. A course list that gains or loses a row needs a new height here.
        const float kHeights[kEmblemCategories] = {306, 197, 197, 142, 197, 142, 200, 142, 88, 142};
        for (int32_t i = 0; i < kEmblemCategories; ++i) {
            c[i].label = kLabels[i][0];
            c[i].title = kLabels[i][1];
            c[i].titleOffset = kOffsets[i];
            c[i].height = kHeights[i];
        }
        AddCourses(c[0], 0, {1, 2, 9, 8, 3, 4, 5, 6, 7, 10});
        AddCourses(c[1], 1, {2, 9, 8, 6, 4});
        AddCourses(c[2], 2, {4, 9, 5, 7, 6});
        AddCourses(c[3], 3, {3, 12, 10});
        AddCourses(c[4], 5, {10, 1, 2, 5, 12});
        AddCourses(c[5], 4, {3, 8, 1, 12});
        for (int32_t n = 0; n < 12; ++n)
            AddSmall(c[6], 335.0f + 51.0f * static_cast<float>(n % 4),
                     142.0f + 55.0f * static_cast<float>(n / 4), 118 + n);
        // Neighbours form pairs of one mini-game's two grades, so their numbers differ by 5: 97
        // and 102, up to 100 and 105 for level 0.
        const struct {
            float x, y;
            int32_t n;
        } kSeven[] = {{275, 142, 97},  {324, 142, 102}, {383, 142, 98},  {432, 142, 103}, {491, 142, 99},
                      {540, 142, 104}, {275, 197, 96},  {324, 197, 101}, {383, 197, 100}, {432, 197, 105}};
        for (const auto& s : kSeven)
            AddSmall(c[7], s.x, s.y, s.n);
        for (int32_t n = 0; n < 5; ++n)
            AddSmall(c[8], 286.0f + 61.0f * static_cast<float>(n), 142.0f, 106 + n);
        // Five go in the first row; the last two, 116 and 117, wrap to a second row at y 197.
        for (int32_t n = 0; n < 7; ++n)
            AddSmall(c[9], 285.0f + 61.0f * static_cast<float>(n % 5), n < 5 ? 142.0f : 197.0f, 111 + n);
    }
};
const Categories kCategories;

// Subclass state in subState: 0 takes input, 2 means a screen has been requested and input is
// ignored. The field state belongs to the fade instead. The opening value runs from 0 to 1 and
// unrolls the emblem window.
struct EmblemViewRecord {
    int32_t state = 0;
    int32_t backScreen = 0;
    int32_t nextScreen = 0;
    float depth = kDepth;
    float progress = 0.0f;
    uint32_t tint = 0;
    int32_t subState = 0;
    uint32_t cursorColour = kCursorRed;
    float popScale = 1.0f;
    float opening = 0.0f;
    int32_t pulseAngle = 0;
    uint8_t count = kEmblemCategories;
    uint8_t glowAlpha = 255;
    uint8_t scrollTop = 0;
    uint8_t selected = 0;
};

ScreenTaskSlot<EmblemViewRecord> g_screen;
// Written while drawing and handed out by GetEmblemViewView, so it holds the height of the last
// grid drawn.
float g_drawnHeight = 0.0f;

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}

// Takes positions in unscaled screen units and applies the screen scale itself; depth is passed on
// as it is. Selecting the texture list on each call lets callers switch freely between lists.
void Put(const char* list, uint32_t sprite, uint32_t anchor, float x, float y, float depth, float scaleX,
         float scaleY) {
    SetTexList(GetMenuTexList(list));
    DrawSprite2D(SpriteId(sprite, anchor), x * Sx(), y * Sy(), depth, scaleX * Sx(), scaleY * Sy());
}

// A course item with slot 4, level 3 and grade 1 is looked up as character 7, level 3, slot 1. A
// slot above 5 falls back to the first character, which keeps the table index in range.
int32_t EmblemOf(const EmblemViewItem& item) {
    if ((item.flags & kByNumber) != 0) return item.emblem;
    return GetEmblemNumber(kCharacterOfSlot[item.slot < 6 ? item.slot : 0], item.level, item.emblem);
}

// Leaves the selection, scroll position and opening alone; EmblemViewEnter resets those itself.
void ResetEmblemView(EmblemViewRecord& r) {
    r.count = kEmblemCategories;
    r.subState = 0;
    r.pulseAngle = 0;
    r.popScale = 1.0f;
    r.glowAlpha = 255;
}

void EmblemViewEnter(EmblemViewRecord& r) {
    LoadTips(kEmblemViewScreen);
    MenuPlayBGM(kMenuMusicEmblems);
    ResetEmblemView(r);
    r.scrollTop = 0;
    r.opening = 0.0f;
    r.selected = 0;
}

void EmblemViewBody(EmblemViewRecord& r) {
    UpdateCursorPulse(&r.glowAlpha, &r.pulseAngle, &r.popScale);
    // Stays plain red once a screen has been requested, because the pulsing below runs only while
    // input is taken.
    r.cursorColour = kCursorRed;
    if (r.subState == 0) {
        // A full turn is 65536 angle units. The blend weight is 1 at angle 0, 0.5 at 16384 and 0
        // at 32768.
        const float turn = static_cast<float>(r.pulseAngle) * (2.0f * std::numbers::pi_v<float> / 65536.0f);
        r.cursorColour = LerpColor(kPanelBlue, kCursorRed, (std::cos(turn) + 1.0f) / 2.0f);
        if (CheckPadPressed(0, kPadUp) != 0) {
            if (r.selected > 0) {
                r.popScale = kPopScale;
                --r.selected;
                // Scrolling keeps the selection on the middle of the five rows where it can. With
                // the top at 5, going up from 9 to 7 does not scroll; reaching 6, which is below 5
                // + 2, moves the top to 4.
                if (r.scrollTop > 0 && r.selected < r.scrollTop + 2) --r.scrollTop;
                r.opening = 0.0f;
                MenuPlaySEMove();
            }
        } else if (CheckPadPressed(0, kPadDown) != 0) {
            if (r.selected < r.count - 1) {
                r.popScale = kPopScale;
                ++r.selected;
                // The mirror of the rule above: selections 1 and 2 leave the top at 0, and 3 moves
                // it to 1. With ten categories the top stops at 5, so 8 and 9 move down the last
                // rows.
                if (r.scrollTop + 2 < r.selected && r.scrollTop + kShownRows < r.count) ++r.scrollTop;
                r.opening = 0.0f;
                MenuPlaySEMove();
            }
        } else if (IsDecidePressed() != 0) {
            MenuRequestScreen(r.nextScreen);
            // Shuts off input, so the same visit cannot request a second screen.
            r.subState = 2;
        } else if (IsCancelPressed() != 0 && MenuTexturesReady() == 1) {
            MenuRequestScreen(r.backScreen);
            MenuPlaySECancel();
            r.subState = 2;
        }
    }
    // Runs after the input, so a new selection is already at 0.1 in the frame it is made and fully
    // open in about ten frames.
    r.opening = r.opening + kOpenStep < 1.0f ? r.opening + kOpenStep : 1.0f;
}

void EmblemViewScreenExec(Task* task) {
    if (g_screen.task != task || g_screen.record == nullptr) return;
    EmblemViewRecord& r = *g_screen.record;
    // The idle test makes the reset and the fade-in start once per visit, not on each frame the
    // screen is current.
    if (MenuCurrentScreen() == kEmblemViewScreen && r.state == kScreenIdle) {
        EmblemViewEnter(r);
        BeginScreenFade(r.state, r.progress, kScreenFadingIn);
    }
    if (MenuPreviousScreen() == kEmblemViewScreen && r.state == kScreenRunning) {
        BeginScreenFade(r.state, r.progress, kScreenFadingOut);
    }
    if (StepMenuScreenFade(kEmblemViewScreen, r.state, r.progress, r.tint)) EmblemViewBody(r);
}

void DrawEmblemCategoryList(const EmblemViewRecord& r) {
    SetSprite2DColors(kWindowTop, kWindowBottom, kWindowTop, kWindowBottom);
    DrawWindowFrame(32.0f * Sx(), 152.0f * Sy(), r.depth - 6.0f, 208.0f * Sx(), 276.0f * Sy());
    for (int32_t i = 0; i < kShownRows; ++i) {
        const int32_t category = r.scrollTop + i;
        if (category >= r.count) break;
        const float y = 194.0f + 48.0f * static_cast<float>(i);
        const bool selected = category == r.selected;
        DrawItemPanel(selected ? r.cursorColour : kPanelBlue, 136.0f, y, r.depth - 8.0f, 0.695f, 0.531f);
        if (selected)
            DrawCursorSquare(r.glowAlpha, 136.0f, y, r.depth - 12.0f, 0.695f * r.popScale,
                             0.531f * r.popScale);
        SetSprite2DColor(kWhite);
        const EmblemCategory& c = kCategories.c[category];
        // Label 14 is placed 64 units further left than the other labels.
        Put("ava_emblemview", static_cast<uint32_t>(c.label), kTopLeft, c.label == 14 ? 11.0f : 75.0f,
            186.0f + 48.0f * static_cast<float>(i), r.depth - 12.0f, 1.0f, 1.0f);
    }
    // The arrows appear only where there are categories outside the five rows: the upper one once
    // the top has left 0, the lower one until the last category is in view.
    if (r.scrollTop > 0) DrawMenuArrow(0, 136.0f, 171.0f, r.depth - 14.0f);
    if (r.scrollTop + kShownRows < r.count) DrawMenuArrow(1, 136.0f, 408.0f, r.depth - 14.0f);
}

void DrawEmblemGrid(const EmblemViewRecord& r) {
    const EmblemCategory& c = kCategories.c[r.selected < kEmblemCategories ? r.selected : 0];
    const float u = r.opening;
    g_drawnHeight = u * c.height;
    SetSprite2DColors(kWindowTop, kWindowBottom, kWindowTop, kWindowBottom);
    DrawWindowFrame(kWindowX * Sx(), kWindowY * Sy(), r.depth - 6.0f, kWindowWidth * Sx(),
                    g_drawnHeight * Sy());
    float x = 0.0f, y = 0.0f;
    for (int32_t i = 0; i < c.count; ++i) {
        const EmblemViewItem& item = c.items[i];
        // The running position has to advance before the test for a won emblem below. If a missing
        // emblem skipped this step, the ones after it in the same course would shift 50 units
        // left.
        if ((item.flags & kRelative) != 0) {
            x += item.x;
            y += item.y;
        } else {
            x = item.x;
            y = item.y;
        }
        // Heights are squeezed towards the window's top edge: at u = 0.5 an item at y 197 is drawn
        // at 122 + 0.5 x 75 = 159.5. The running y itself stays unsqueezed.
        const float screenY = kWindowY + u * (y - kWindowY);
        if ((item.flags & (kByNumber | kComputed)) != 0) {
            if (TestSaveEmblemBit(GetSaveData(), EmblemOf(item)) == 0) continue;
            SetSprite2DColor(kWhite);
            Put("ava_emblem", 0, kCentre, x, screenY, r.depth - 14.0f, 1.0f, u);
            continue;
        }
        const bool small = (item.flags & kSmall) != 0;
        SetSprite2DColor(kBacking);
        Put("ava_emblemview", 3, kTopLeft, x + 3.0f, kWindowY + u * (y + 5.0f - kWindowY), r.depth - 10.0f,
            small ? 0.78125f * 0.53f : 1.171875f * 1.07f, u * 0.65f * 1.07f);
        SetSprite2DColor(kWhite);
        Put("ava_emblemview", small ? 2 : 1, kTopLeft, x, screenY, r.depth - 12.0f,
            small ? 0.78125f : 1.171875f, u * 0.65f);
    }
}

void EmblemViewScreenDisplay(Task* task) {
    if (g_screen.task != task || g_screen.record == nullptr) return;
    const EmblemViewRecord& r = *g_screen.record;
    // A zero tint means there is nothing to show, so no drawing state is touched either.
    if (r.tint == 0) return;
    SetNormalBlend();
    SetSprite2DTint(r.tint);
    DrawMenuBackground(r.depth - 2.0f);
    DrawGradientBar(0.0f, 32.0f * Sy(), r.depth - 8.0f, 565.0f * Sx(), 42.0f * Sy());
    SetSprite2DColor(kWhite);
    Put("ava_emblemview", 0, kTopLeft, 32.0f, 42.0f, r.depth - 14.0f, 1.0f, 1.0f);
    DrawEmblemCategoryList(r);
    const EmblemCategory& c = kCategories.c[r.selected < kEmblemCategories ? r.selected : 0];
    SetSprite2DColor(kWhite);
    Put("ava_emblemview", static_cast<uint32_t>(c.title), kTopLeft, 305.0f + c.titleOffset, 85.0f,
        r.depth - 14.0f, 1.0f, 1.0f);
    DrawEmblemGrid(r);
}

} // namespace

EmblemViewView GetEmblemViewView() {
    if (g_screen.task == nullptr || g_screen.record == nullptr) return {};
    const EmblemViewRecord& r = *g_screen.record;
    return {true, r.state, r.subState, r.selected, r.scrollTop, r.opening, g_drawnHeight};
}

// Writes the category's emblem numbers in layout order, skipping frames, and returns how many were
// written. It stops at room, and a room of 0 leaves the array untouched; the first category is the
// largest and needs 30.
int32_t EmblemCategoryNumbers(int32_t category, int32_t* numbers, int32_t room) {
    if (category < 0 || category >= kEmblemCategories) return 0;
    const EmblemCategory& c = kCategories.c[category];
    int32_t n = 0;
    for (int32_t i = 0; i < c.count && n < room; ++i)
        if ((c.items[i].flags & (kByNumber | kComputed)) != 0) numbers[n++] = EmblemOf(c.items[i]);
    return n;
}

Task* CreateEmblemViewScreen(const int32_t* args) {
    return CreateScreenTask<EmblemViewRecord, g_screen>(kTaskLevel, EmblemViewScreenExec,
                                                        EmblemViewScreenDisplay, args);
}

void FreeEmblemViewScreen(const int32_t*) {
    FreeScreenTask<EmblemViewRecord, g_screen>();
}
