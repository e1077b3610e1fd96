/*
 * Runs a dialog of selectable items as a task, with one shared window state that holds the task
 * and its heap record. A constant descriptor gives the look, the items and the kind of navigation;
 * OpenDialog or ShowDialog puts it in the record, DialogExec steps the record from opening through
 * confirm and closing to closed, and DialogDisplay draws what the record says. A window has to be
 * created first, and GetDialogResult gives 0xFF until the closing animation has ended. The
 * descriptors point into a set of menu texture lists, loaded and released here by name. The yes/no
 * question borrows or creates the same window, stops the task's own stepping and drives it by hand
 * from port 0.
 */
#include "Advertise/dialog.h"

#include "Advertise/frequency.h"
#include "Advertise/frontend.h"
#include "Advertise/menudraw.h"
#include "Advertise/msgwindow.h"
#include "Advertise/options.h"
#include "Advertise/screenfade.h"
#include "Advertise/sprite2d.h"
#include "Advertise/trialselect.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

// Indexed by SoundSlot, so the two orders must agree: a confirm takes entry 3 and plays sound 2.
const int32_t DialogSoundTable[5] = {21, 22, 1, 2, 3};
// When nonzero, the next drawn frame runs the descriptor's hook before the background instead of
// after it. DialogDisplay clears it at the end of a frame it really draws; its early returns leave
// the request standing.
uint8_t DialogCallbackFirst = 0;

namespace {

enum SoundSlot { kSoundOpen = 0, kSoundClose = 1, kSoundMove = 2, kSoundConfirm = 3, kSoundCancel = 4 };

constexpr int32_t kDialogTaskLevel = 5;
// The length of both animation tables. The last entry is 15, and an animation ends once the
// counter passes it.
constexpr int32_t kAnimationSteps = 16;
// Passes between the choice and the start of the closing animation. StepActive starts the counter
// at 0, so the fourth pass begins the closing; CloseDialog starts it at this value, so the next
// pass does.
constexpr int32_t kConfirmWait = 4;
// The largest value of the 16-bit idle counter, which stops there instead of wrapping to a
// negative count.
constexpr int16_t kIdleMost = 32767;
constexpr uint32_t kSelectedRed = 0xFFFF0000u;
// The story question's window: the place, size and texture of the stage's confirmation questions.
constexpr int32_t kMessageChoiceX = 64, kMessageChoiceY = 188;
constexpr int32_t kMessageChoiceWidth = 512, kMessageChoiceHeight = 84;
constexpr uint32_t kMessageChoiceTexture = 0xD0000020u;
constexpr uint32_t kBluePanel = 0xFF12B4FFu;
constexpr uint32_t kBlueHighlight = 0xFF0000FFu;
// Read as a signed byte this is negative, which is what ends a disabled-item list.
constexpr uint8_t kNoItem = 0xFF;

constexpr uint32_t kButtonCancel = 0x02;
constexpr uint32_t kButtonA = 0x04;
constexpr uint32_t kButtonStart = 0x08;
constexpr uint32_t kButtonUp = 0x10;
constexpr uint32_t kButtonDown = 0x20;
constexpr uint32_t kButtonLeft = 0x40;
constexpr uint32_t kButtonRight = 0x80;
constexpr uint32_t kButtonX = 0x400;

// One scale for both axes: it overshoots to 1.2 at entry 6, dips to 0.9 at entry 12 and ends at
// exactly 1.0, so nothing jumps when StepActive sets full size.
constexpr float kOpening[kAnimationSteps] = {0.2f,  0.4f,  0.6f,  0.8f,  0.96f, 1.12f, 1.2f,  1.16f,
                                             1.11f, 1.05f, 0.99f, 0.94f, 0.9f,  0.95f, 0.98f, 1.0f};
// Pairs of x and y scale. The window first goes wide and flat (1.4 by 0.3 at entry 4), then thin
// and tall (0.5 by 1.85 at entry 9). The last three entries are zero, and DialogDisplay draws
// nothing for them.
constexpr float kClosing[kAnimationSteps][2] = {{1.08f, 0.94f}, {1.19f, 0.85f}, {1.28f, 0.7f}, {1.35f, 0.5f},
                                                {1.4f, 0.3f},   {1.2f, 0.5f},   {1.0f, 0.75f}, {0.8f, 1.0f},
                                                {0.6f, 1.4f},   {0.5f, 1.85f},  {0.4f, 1.4f},  {0.25f, 1.0f},
                                                {0.14f, 0.5f},  {0.0f, 0.0f},   {0.0f, 0.0f},  {0.0f, 0.0f}};

struct DialogWindowState {
    Task* task = nullptr;
    DialogRecord* record = nullptr;
};
DialogWindowState g_window;

// The menus' texture lists by base name, each with room for the largest archive.
constexpr uint32_t kListRoom = 64;
// These values index g_texLists directly, so they must keep the order of the first nine names in
// kListNames. The names after those have no identifier here and are reached through FindList.
enum ListId {
    kAvaDlg,
    kAvaTitle,
    kAvaOption,
    kTvSetting,
    kAvaSndTest,
    kMainMenu,
    kHelpOptions,
    kHowPlay,
    kLeader
};
constexpr const char* kListNames[] = {
    "ava_dlg",        "ava_title",       "ava_option",  "tvsetting",       "ava_sndtest",
    "XQ_MAIN_MENU",   "XQ_HELP_OPTIONS", "XQ_HOW_PLAY", "XQ_LEADER_MENU",  "ava_trialactsel",
    "b_chnam",        "m_chnam",         "tx_chnam",    "metal_chnam",     "ava_suuji",
    "ava_new16no",    "ava_emblem",      "ava_san",     "ava_back",        "ava_title_back",
    "ava_chsel",      "ava_fscmn",       "ava_stnam",   "ava_metal_torvo", "ava_gtitle0",
    "ava_emblemview", "ava_inetdemo"};
constexpr int32_t kListCount = static_cast<int32_t>(std::size(kListNames));
// Row i is the storage behind list i; MakeLists ties the two together by index.
TEXNAME g_listNames[kListCount][kListRoom];
template <size_t... I> constexpr std::array<TEXLIST, sizeof...(I)> MakeLists(std::index_sequence<I...>) {
    return {TEXLIST{g_listNames[I], kListRoom}...};
}
// Constant initialisation makes the lists valid before any dynamic initialiser runs, and the
// constant descriptors below can hold their addresses.
constinit std::array<TEXLIST, kListCount> g_texLists = MakeLists(std::make_index_sequence<kListCount>{});

// The match is exact and case-sensitive. A null or unknown name gives -1, which the callers turn
// into a null list, a -1 result or no action.
int32_t FindList(const char* base) {
    if (base == nullptr) return -1;
    for (int32_t i = 0; i < kListCount; ++i)
        if (std::strcmp(kListNames[i], base) == 0) return i;
    return -1;
}

// The yes/no question over the pause-confirmation dialog.
struct YesNo {
    MessageWindow window;
    bool open = false;
    // True when the question created the dialog window itself. It decides whether closing frees
    // the window or hands the task back to its normal functions.
    bool ownsDialog = false;
    bool ownsWords = false; // the item words were loaded for the question
};
YesNo g_yesNo;

// The gate for nearly every access to the record. It tests the task and not the record, so once
// the task pointer has been cleared a leftover record pointer is not handed out.
DialogRecord* Record() {
    return g_window.task != nullptr ? g_window.record : nullptr;
}

void PlayDialogSound(const DialogRecord* r, SoundSlot slot) {
    if (r->desc != nullptr && r->desc->sounds != nullptr) PlaySE(r->desc->sounds[slot], nullptr, 0, 0);
}

// Leaves cursor, desc and state alone on purpose: when the closing animation ends, DialogExec
// calls this first and GetDialogResult still reads the chosen item from the cursor.
void ResetDialogRecord(DialogRecord* r) {
    r->alpha = 0;
    r->scaleX = 0.0f;
    r->scaleY = 0.0f;
    r->popScale = 1.0f;
    r->idleFrames = 0;
    r->counter = 0;
    std::memset(r->disabled, kNoItem, sizeof r->disabled);
    r->greyedItem = -1;
}

// Phase 0 starts the colour pulse at the cosine's peak, so the selected item begins at the red end
// of its blend.
void ActivateDialog(DialogRecord* r) {
    r->phase = 0;
    r->state = kDialogActive;
}

// A frame step of 1 or 2 advances the tables by one entry, a step of 4 by two, so that an
// animation of 16 passes then takes 8.
int16_t AdvanceCounter(const DialogRecord* r) {
    const int32_t step = r->frameStep == 1 ? 1 : r->frameStep / 2;
    return static_cast<int16_t>(r->counter + step);
}

// Holds a counter that has run past the tables at their last entry: 18 reads entry 15.
int32_t TableIndex(int16_t counter) {
    return std::clamp<int32_t>(counter, 0, kAnimationSteps - 1);
}

bool IsDisabled(const DialogRecord* r, int32_t item) {
    return IsDialogItemDisabled(r->disabled, item) != 0;
}

// Kind-2 navigation: the nearest item in every pressed direction; disabled items are not skipped.
bool NavigateFree(DialogRecord* r, uint32_t pressed) {
    const uint32_t directions = pressed & (kButtonUp | kButtonDown | kButtonLeft | kButtonRight);
    // True means that a direction was pressed, even if no item lies that way. StepActive then
    // ignores a confirm or cancel made in the same frame.
    if (directions == 0) return false;
    const DialogDesc* d = r->desc;
    // A cancel value can lie past the last item, and the cursor may hold it, so the item table
    // must not be read with such a cursor.
    if (r->cursor >= d->itemCount) return true;
    const DialogItem& from = d->items[r->cursor];
    int32_t best = -1;
    float bestDistance = 0.0f;
    for (int32_t j = 0; j < d->itemCount; ++j) {
        if (j == r->cursor) continue;
        const float dx = d->items[j].x - from.x;
        const float dy = d->items[j].y - from.y;
        // An item must lie more than 5 units away in each pressed direction, so a diagonal needs
        // both, and items in the same row do not count as above or below. Left and right together
        // match nothing and leave the cursor where it is.
        if ((directions & kButtonLeft) != 0 && !(dx < -5.0f)) continue;
        if ((directions & kButtonRight) != 0 && !(dx > 5.0f)) continue;
        if ((directions & kButtonUp) != 0 && !(dy < -5.0f)) continue;
        if ((directions & kButtonDown) != 0 && !(dy > 5.0f)) continue;
        // Vertical distance counts double, which favours items in the same row. In dialog 14,
        // pressing right on item 0 (-155, -24) gives 24025 for item 1 (0, -24) and 25444.25 for
        // item 3 (-95.5, 50), so item 1 wins; with plain distance item 3 would.
        const float distance = dx * dx + (2.0f * dy) * (2.0f * dy);
        // The strict comparison keeps the lower index when two items are equally near.
        if (best < 0 || distance < bestDistance) {
            best = j;
            bestDistance = distance;
        }
    }
    if (best >= 0) r->cursor = static_cast<uint8_t>(best);
    return true;
}

// Assumes items 0 and 1 side by side with item 2 below them. Left and right also leave item 2, and
// up from it goes to item 0. Disabled items are not skipped; StepActive refuses to confirm them.
// False means no move, which lets a confirm count.
bool NavigateThree(DialogRecord* r, uint32_t pressed) {
    if ((pressed & kButtonRight) != 0 && r->cursor != 1) {
        r->cursor = 1;
    } else if ((pressed & kButtonLeft) != 0 && r->cursor != 0) {
        r->cursor = 0;
    } else if ((pressed & kButtonUp) != 0 && r->cursor == 2) {
        r->cursor = 0;
    } else if ((pressed & kButtonDown) != 0 && r->cursor != 2) {
        r->cursor = 2;
    } else {
        return false;
    }
    return true;
}

// Moves without wrapping and skips disabled items. At an end it returns false, so a confirm
// pressed with the direction still counts. Inside the row it returns true even if no enabled item
// lies that way and the cursor stays. Back is tested first and wins when both directions are
// pressed.
bool NavigateLinear(DialogRecord* r, uint32_t pressed, bool vertical) {
    const uint32_t back = vertical ? kButtonUp : kButtonLeft;
    const uint32_t forward = vertical ? kButtonDown : kButtonRight;
    if ((pressed & back) != 0 && r->cursor > 0) {
        r->cursor = static_cast<uint8_t>(PrevEnabledItem(r->disabled, r->cursor));
        return true;
    }
    if ((pressed & forward) != 0 && r->cursor < r->desc->itemCount - 1) {
        r->cursor = static_cast<uint8_t>(NextEnabledItem(r->disabled, r->cursor, r->desc->itemCount));
        return true;
    }
    return false;
}

// The yes/no question is stepped by hand while the game has taken control from the player (the pause's
// quit and restart questions, the story's questions), so the player pads read neutral: it reads port 0.
bool g_readPort = false;

// A missing port 0 record reads as no buttons, so the question simply waits.
uint32_t DialogPressed() {
    if (g_readPort) return PortPadPointers[0] != nullptr ? PortPadPointers[0]->pressed : 0u;
    return PlayerPads[0].pressed;
}

void StepActive(DialogRecord* r) {
    // Full size and opacity are set here as well because ShowDialog enters this state without the
    // opening animation.
    r->alpha = 0xFFFFFFFFu;
    r->scaleX = 1.0f;
    r->scaleY = 1.0f;
    // Turns the cosine's range of -1 to 1 into a blend weight of 0 to 1; a cosine of 0 gives 0.5.
    const float t = (hxCos(r->phase * r->frameStep) + 1.0f) / 2.0f;
    r->selectedColour = LerpColor(r->baseColour, kSelectedRed, t);
    // Kept so that the check at the end also catches a cursor moved by the cancel branch, not just
    // one moved by navigation.
    const uint8_t before = r->cursor;
    const uint32_t pressed = DialogPressed();
    bool moved = false;
    switch (r->desc->kind) {
    case kDialogFree:
        moved = NavigateFree(r, pressed);
        break;
    case kDialogThree:
        moved = NavigateThree(r, pressed);
        break;
    case kDialogColumn:
    case kDialogMenuList:
        moved = NavigateLinear(r, pressed, true);
        break;
    default:
        moved = NavigateLinear(r, pressed, false);
        break;
    }
    // Navigation goes first: a frame that moved the cursor cannot also confirm, so an item is not
    // chosen in the same frame in which it is reached.
    if (!moved) {
        if ((pressed & (kButtonA | kButtonStart)) != 0 && !IsDisabled(r, r->cursor)) {
            r->counter = 0;
            r->state = kDialogConfirmWait;
            // Choosing the cancel item with the confirm button sounds like a cancel. In dialog 0,
            // whose cancel value is 1, confirming item 1 plays the cancel sound.
            PlayDialogSound(r, r->cursor == r->desc->cancelValue ? kSoundCancel : kSoundConfirm);
        } else if ((pressed & (kButtonCancel | kButtonX)) != 0) {
            // The cancel value becomes the result through the cursor. It may equal the item count:
            // dialog 2 has items 0 to 5 and cancels with 6, so its caller can tell a cancel from a
            // choice.
            r->cursor = r->desc->cancelValue;
            r->counter = 0;
            r->state = kDialogConfirmWait;
            PlayDialogSound(r, kSoundCancel);
        }
    }
    if (r->cursor != before) {
        r->idleFrames = 0;
        // Enlarges the cursor glow by half at the moment of a move; the field is handed to
        // UpdateCursorPulse on the following passes.
        r->popScale = 1.5f;
        PlayDialogSound(r, kSoundMove);
    } else if (r->idleFrames < kIdleMost) {
        ++r->idleFrames;
    }
}

bool IsLastItemOfThree(const DialogDesc* d, int32_t i) {
    return d->kind == kDialogThree && i == d->itemCount - 1;
}

// Compares addresses, not contents, so a copy of one of these descriptors would be drawn at the
// ordinary depths.
bool IsNearerDialog(const DialogDesc* d) {
    return d == &MenuDialogTable[7] || d == &MenuDialogTable[8];
}

// The layers are stacked by depth: the window at 4 below the descriptor's depth, item panels at 6,
// their sprites at 8 and the cursor at 10. A change to one offset has to keep this order.
void DrawDialogBackground(const DialogRecord* r) {
    const DialogDesc* d = r->desc;
    SetNormalBlend();
    SetSprite2DColors(d->topColour, d->bottomColour, d->topColour, d->bottomColour);
    DrawWindowCentered(d->centreX, d->centreY, d->depth - 4.0f, d->width * r->scaleX, d->height * r->scaleY);
}

void DrawDialogItems(const DialogRecord* r) {
    const DialogDesc* d = r->desc;
    const float sx = RenderScreenScaleX();
    const float sy = RenderScreenScaleY();
    const bool grows = d->kind == kDialogRow || d->kind == kDialogColumn;
    const bool nearer = IsNearerDialog(d);
    for (int32_t i = 0; i < d->itemCount; ++i) {
        const DialogItem& item = d->items[i];
        // Item positions are offsets from the centre and scale with the window, so the items
        // spread as it opens. In dialog 0, item 0 at -155 appears at 320 - 31 = 289 while the
        // scale is 0.2.
        const float px = item.x * r->scaleX + d->centreX;
        const float py = item.y * r->scaleY + d->centreY;
        const float g = grows && i == r->cursor ? 1.2f : 1.0f;
        const float u = r->scaleX * g;
        const float v = r->scaleY * g;
        // The greyed item is tested separately because IsDialogItemDisabled reports it as enabled;
        // it is drawn dim but can still be chosen.
        const bool dim = i == r->greyedItem || IsDisabled(r, i);
        // Dimming keeps the base colour's red, green and blue and lowers its alpha to 0x30, so
        // 0xFF0000FF becomes 0x300000FF.
        const uint32_t panel = dim ? (r->baseColour & 0xFFFFFFu) | 0x30000000u
                                   : (i == r->cursor ? r->selectedColour : r->baseColour);
        const uint32_t spriteColour = dim ? 0xB0FFFFFFu : 0xFFFFFFFFu;
        // In dialogs 7 and 8 every item but item 1 is drawn 4 units nearer, panel and sprite
        // alike, and the cursor glow moves with them to 12.
        const bool step = nearer && (i == 0 || i == 2 || i == 3);
        const float backing = d->depth - (step ? 10.0f : 6.0f);
        // The two panel calls take different coordinates: DrawItemPanel gets window units, while
        // DrawItemHighlight gets positions and sizes already multiplied by the screen scale.
        if (d->kind == kDialogColumn || d->kind == kDialogMenuList) {
            DrawItemPanel(panel, px, py, backing, d->itemScaleX * u, d->itemScaleY * v);
        } else if (IsLastItemOfThree(d, i)) {
            DrawItemHighlight(panel, px * sx, py * sy, backing, 3.5f * u * sx, 0.8f * v * sy);
        } else {
            DrawItemHighlight(panel, px * sx, py * sy, backing, d->itemScaleX * u * sx,
                              d->itemScaleY * v * sy);
        }
        // A draw hook may have made another list current, as BackdropWith does with ava_title, so
        // the dialog's own list is selected again before its sprites are drawn.
        SetTexList(d->texList);
        SetSprite2DColor(spriteColour);
        DrawSprite2D(SpriteId(item.sprite, 4), px * sx, py * sy, d->depth - (step ? 12.0f : 8.0f), sx * u,
                     sy * v);
    }
    // After a cancel the cursor can lie past the last item, for example 6 with six items, while
    // the closing animation still draws. There is then no item to put the glow on.
    if (r->cursor >= d->itemCount) return;
    const DialogItem& at = d->items[r->cursor];
    const float px = at.x * r->scaleX + d->centreX;
    const float py = at.y * r->scaleY + d->centreY;
    uint32_t glow = r->glowAlpha;
    if (IsDisabled(r, r->cursor)) glow /= 2;
    const float c = grows ? 1.2f : 1.0f;
    float w = d->itemScaleX * r->scaleX * r->popScale * c;
    float h = d->itemScaleY * r->scaleY * r->popScale * c;
    if (d->kind == kDialogColumn || d->kind == kDialogMenuList) {
        DrawCursorSquare(glow, px, py, d->depth - 10.0f, w, h);
        return;
    }
    // The wide bottom item has its own size: 4.2 by 0.96 is 1.2 times the 3.5 by 0.8 of its
    // highlight, so the glow reaches beyond the panel.
    if (IsLastItemOfThree(d, r->cursor)) {
        w = r->scaleX * r->popScale * 4.2f;
        h = r->scaleY * r->popScale * 0.96f;
    }
    DrawCursorGlow(glow, px, py, d->depth - (nearer ? 12.0f : 10.0f), w, h);
}

void InitDialogRecord(DialogRecord* r) {
    *r = DialogRecord{};
    r->desc = nullptr;
    r->state = kDialogIdle;
    // The frame step is read once, when the window is created; the animation and pulse code here
    // uses this stored value from then on.
    r->frameStep = GetFrameStep();
    ResetDialogRecord(r);
}

// Frees the record only while g_window still names this task, so the destructor of some other task
// cannot take the current window's record.
void DialogDestructor(Task* task) {
    if (task != g_window.task) return;
    if (g_window.record != nullptr) GameFree(g_window.record);
    g_window.record = nullptr;
    g_window.task = nullptr;
}

// The offset of 10 units is scaled along with the dialog, so the backdrop keeps its place relative
// to the window during the animations. The two public backdrop hooks differ just in the height
// passed here.
void BackdropWith(const DialogDrawInfo* info, float scaleY) {
    const float sx = RenderScreenScaleX();
    const float sy = RenderScreenScaleY();
    SetTexList(GetMenuTexList("ava_title"));
    SetSprite2DColor(0xFFFFFFFFu);
    DrawSprite2D(SpriteId(6, 4), (info->centreX + 10.0f * info->scaleX) * sx,
                 (info->centreY + 10.0f * info->scaleY) * sy, info->depth + 0.3f,
                 0.99225f * info->scaleX * sx, scaleY * info->scaleY * sy);
}

// The three help-and-leaderboard dialogs draw nothing of their own: their list current, opaque white.
template <int N> void SelectListHook(const DialogDrawInfo*) {
    // N must be the index of the descriptor that uses the hook, or another dialog's texture list
    // is selected.
    SetTexList(MenuDialogTable[N].texList);
    SetSprite2DColor(0xFFFFFFFFu);
}

} // namespace

// Texture lists ---------------------------------------------------------------------------------------

TEXLIST* GetMenuTexList(const char* base) {
    const int32_t i = FindList(base);
    return i >= 0 ? &g_texLists[static_cast<size_t>(i)] : nullptr;
}

int32_t LoadMenuTexList(const char* base, const char* archive) {
    const int32_t i = FindList(base);
    if (i < 0 || archive == nullptr) return -1;
    TEXLIST& list = g_texLists[static_cast<size_t>(i)];
    // An earlier load leaves the count at what that archive held, so the full room is restored
    // before the next archive is read in.
    list.nbTexture = kListRoom;
    const int32_t result = LoadPvm(archive, &list);
    // The list counts the textures the archive gave, so that it reads as ready once they are in.
    uint32_t loaded = 0;
    // Counts entries up to the first one without a texture address. This relies on
    // ReleaseMenuTexList having cleared the addresses; stale ones would be counted as loaded.
    while (loaded < kListRoom && g_listNames[i][loaded].texaddr != nullptr)
        ++loaded;
    list.nbTexture = result < 0 ? kListRoom : loaded;
    return result;
}

void ReleaseMenuTexList(const char* base) {
    const int32_t i = FindList(base);
    if (i < 0) return;
    hxReleaseTexList(&g_texLists[static_cast<size_t>(i)]);
    // Cleared by hand because the next load counts the entries that have an address.
    for (TEXNAME& t : g_listNames[i])
        t.texaddr = nullptr;
    g_texLists[static_cast<size_t>(i)].nbTexture = kListRoom;
}

void ReleaseAllMenuTexLists() {
    for (const char* base : kListNames)
        ReleaseMenuTexList(base);
}

// Descriptors -------------------------------------------------------------------------------------------

namespace {
constexpr uint32_t kMenuBlue = 0x7812B4FFu;
constexpr uint32_t kDialogGreen = 0x97008740u;
constexpr uint32_t kSoundTestTop = 0x7800297Cu;
constexpr uint32_t kSoundTestBottom = 0x781864FFu;

// Row descriptor: kinds 0, 2, 3 and 5 (width 568, item scale 1.625 x 0.8 unless given).
constexpr DialogDesc Row(uint32_t kind, DialogDrawHook hook, ListId list, const DialogItem* items,
                         uint8_t count, float cx, float cy, float height, uint8_t cancel,
                         float width = 568.0f, float scaleX = 1.625f) {
    // The values are positional and must follow the member order of DialogDesc. The 20.0 is the
    // depth, which Deeper replaces, and the 0.8 is the vertical item scale.
    return {kind,
            hook,
            &g_texLists[list],
            items,
            DialogSoundTable,
            kDialogGreen,
            kDialogGreen,
            cx,
            cy,
            20.0f,
            width,
            height,
            scaleX,
            0.8f,
            count,
            cancel};
}
// Menu-list descriptor: kind 4 (width 232, item scale 0.719 x 0.5).
constexpr DialogDesc List(DialogDrawHook hook, ListId list, const DialogItem* items, uint8_t count,
                          float height, uint8_t cancel) {
    return {kDialogMenuList,
            hook,
            &g_texLists[list],
            items,
            DialogSoundTable,
            kMenuBlue,
            kMenuBlue,
            316.0f,
            236.0f,
            20.0f,
            232.0f,
            height,
            0.719f,
            0.5f,
            count,
            cancel};
}

// An entry holds x and y from the dialog's centre and a sprite number. Its place in the array is
// the value GetDialogResult returns, so reordering items changes what the callers receive.
constexpr DialogItem k0[] = {{-155, 0, 3}, {0, 0, 0}, {155, 0, 8}};
constexpr DialogItem k1[] = {{-84, 9, 3}, {84, 9, 0}};
constexpr DialogItem k2[] = {{0, -100, 1}, {0, -60, 5}, {0, -20, 2}, {0, 20, 8}, {0, 60, 4}, {0, 100, 9}};
constexpr DialogItem k3[] = {{0, -60, 1}, {0, -20, 5}, {0, 20, 2}, {0, 60, 9}};
constexpr DialogItem k4[] = {{0, -60, 0}, {0, -20, 3}, {0, 20, 7}, {0, 60, 6}};
constexpr DialogItem k5[] = {{90, 0, 3}, {212, 0, 0}};
constexpr DialogItem k7[] = {{-155, 0, 2}, {0, 0, 5}, {155, 0, 0}};
constexpr DialogItem k8[] = {{-198, 0, 2}, {-66, 0, 5}, {66, 0, 1}, {198, 0, 0}};
constexpr DialogItem k9[] = {{-155, 0, 2}, {155, 0, 0}};
constexpr DialogItem k10[] = {{-155, 0, 2}, {0, 0, 1}, {155, 0, 0}};
constexpr DialogItem k11[] = {{-114, 0, 3}, {114, 0, 0}};
constexpr DialogItem k12[] = {{-114, 0, 2}, {114, 0, 1}};
constexpr DialogItem k13[] = {{-114, 15, 25}, {114, 15, 28}};
constexpr DialogItem k14[] = {
    {-155, -24, 25}, {0, -24, 28}, {155, -24, 24}, {-95.5f, 50, 27}, {59.5f, 50, 26}};
constexpr DialogItem k15[] = {{-155, 0, 3}, {0, 0, 4}, {155, 0, 13}};
constexpr DialogItem k16[] = {{0, -140, 6}, {0, -104, 1}, {0, -68, 2}, {0, -32, 7},
                              {0, 4, 11},   {0, 40, 8},   {0, 76, 9},  {0, 136, 10}};
constexpr DialogItem k17[] = {{-155, 0, 11}, {155, 0, 12}};
constexpr DialogItem k18[] = {{-114, 0, 48}, {114, 0, 49}};
constexpr DialogItem k19[] = {{-114, -35, 3}, {114, -35, 0}, {0, 39, 50}};
constexpr DialogItem k20[] = {{-155, 0, 11}, {155, 0, 8}};
constexpr DialogItem k21[] = {{-155, 0, 11}, {0, 0, 12}, {155, 0, 10}};
constexpr DialogItem k22[] = {{-155, 0, 11}, {155, 0, 8}};
constexpr DialogItem k23[] = {{0, -60, 0}, {0, -20, 1}, {0, 20, 3}, {0, 60, 4}};
constexpr DialogItem k24[] = {{0, -80, 6}, {0, 0, 3}, {0, 80, 5}};
constexpr DialogItem k25[] = {{0, -60, 6}, {0, -20, 1}, {0, 20, 3}, {0, 60, 7}};
constexpr DialogItem k26[] = {{0, -80, 7}, {0, -27, 8}, {0, 26, 9}, {0, 80, 10}};
constexpr DialogItem k27[] = {{0, -120, 1}, {0, -80, 2}, {0, -40, 3}, {0, 0, 4},
                              {0, 40, 5},   {0, 80, 6},  {0, 120, 7}};
constexpr DialogItem k28[] = {{0, -40, 2}, {0, 0, 1}, {0, 40, 3}};
constexpr DialogItem k29[] = {{0, -40, 1}, {0, 0, 5}, {0, 40, 9}};
constexpr DialogItem k30[] = {{-114, 0, 9}, {114, 0, 4}};
constexpr DialogItem kInstruction[] = {{-120, 0, 2}, {120, 0, 0}};

// Takes the item count from the array itself, so a descriptor's count follows when items are added
// or removed.
template <size_t N> constexpr uint8_t Count(const DialogItem (&)[N]) {
    return static_cast<uint8_t>(N);
}

// Coloured, Sized and Deeper work on a copy and return it, so they can be nested around Row and
// List in a constant initialiser.
constexpr DialogDesc Coloured(DialogDesc d, uint32_t top, uint32_t bottom) {
    d.topColour = top;
    d.bottomColour = bottom;
    return d;
}
constexpr DialogDesc Sized(DialogDesc d, float width, float scaleX, float scaleY) {
    d.width = width;
    d.itemScaleX = scaleX;
    d.itemScaleY = scaleY;
    return d;
}
constexpr DialogDesc Deeper(DialogDesc d, float depth) {
    d.depth = depth;
    return d;
}
} // namespace

// Dialogs 0, 1, 17, 20 and 21 show the help line of the item under the cursor. The own hooks of the
// trial select (5, 6), the options (13-15) and the main menus (23-25) belong to those screens.
constinit const DialogDesc MenuDialogTable[kMenuDialogCount] = {
    Row(kDialogPlainRow, ShowDialogHelpText, kAvaDlg, k0, Count(k0), 320, 357, 80, 1),
    Row(kDialogPlainRow, ShowFileDialogHelpText, kAvaDlg, k1, Count(k1), 244, 143, 136, 1, 336),
    List(DrawDialogBackdrop, kAvaTitle, k2, Count(k2), 280, 6),
    List(DrawDialogBackdrop, kAvaTitle, k3, Count(k3), 170, 4),
    List(DrawDialogBackdropTall, kAvaTitle, k4, Count(k4), 190, 4),
    Row(kDialogPlainRow, TrialConfirmDialogDraw, kAvaDlg, k5, Count(k5), 319, 182, 88, 1),
    Row(kDialogPlainRow, TrialConfirmDialogDraw, kAvaDlg, k5, Count(k5), 319, 182, 88, 1),
    Row(kDialogPlainRow, nullptr, kAvaDlg, k7, Count(k7), 319, 182, 80, 2),
    Row(kDialogPlainRow, nullptr, kAvaDlg, k8, Count(k8), 319, 182, 80, 3),
    Row(kDialogPlainRow, nullptr, kAvaDlg, k9, Count(k9), 319, 182, 80, 1),
    Row(kDialogPlainRow, nullptr, kAvaDlg, k10, Count(k10), 319, 182, 80, 2),
    Row(kDialogPlainRow, nullptr, kAvaOption, k11, Count(k11), 320, 365, 80, 2),
    Row(kDialogPlainRow, nullptr, kAvaOption, k12, Count(k12), 320, 365, 90, 2, 568, 2.438f),
    Row(kDialogPlainRow, VoiceLanguageDialogDraw, kAvaOption, k13, Count(k13), 320, 375, 100, 2),
    Row(kDialogFree, TextLanguageDialogDraw, kAvaOption, k14, Count(k14), 320, 330, 190, 6),
    Row(kDialogRow, FrequencyDialogDraw, kTvSetting, k15, Count(k15), 320, 202, 80, 3),
    Sized(Coloured(List(nullptr, kAvaSndTest, k16, Count(k16), 336, 7), kSoundTestTop, kSoundTestBottom), 352,
          0.813f, 0.375f),
    Row(kDialogRow, ShowDialogHelpText, kAvaDlg, k17, Count(k17), 320, 360, 76, 0),
    Row(kDialogPlainRow, nullptr, kAvaOption, k18, Count(k18), 320, 365, 80, 2),
    Row(kDialogThree, nullptr, kAvaOption, k19, Count(k19), 320, 345, 160, 3),
    Row(kDialogPlainRow, ShowDialogHelpText, kAvaDlg, k20, Count(k20), 320, 360, 76, 0),
    Row(kDialogPlainRow, ShowDialogHelpText, kAvaDlg, k21, Count(k21), 320, 360, 76, 0),
    Sized(Coloured(Row(kDialogColumn, nullptr, kAvaDlg, k22, Count(k22), 320, 264, 336, 0), kSoundTestTop,
                   kSoundTestBottom),
          352, 0.813f, 0.375f),
    List(nullptr, kMainMenu, k23, Count(k23), 180, 4),
    List(nullptr, kMainMenu, k24, Count(k24), 230, 3),
    List(nullptr, kMainMenu, k25, Count(k25), 180, 4),
    List(SelectListHook<26>, kHelpOptions, k26, Count(k26), 240, 4),
    List(SelectListHook<27>, kHowPlay, k27, Count(k27), 300, 7),
    List(SelectListHook<28>, kLeader, k28, Count(k28), 140, 3),
    List(DrawDialogBackdrop, kAvaTitle, k29, Count(k29), 130, 3),
    Row(kDialogPlainRow, nullptr, kAvaDlg, k30, Count(k30), 320, 365, 80, 1),
};

// The cancel value is 1, the same as the second item, so backing out of the question is answered
// like "no" by RunYesNoDialog.
constinit const DialogDesc PauseConfirmDialog =
    Deeper(Row(kDialogRow, nullptr, kAvaDlg, k30, Count(k30), 320, 349, 80, 1), 10.0f);
constinit const DialogDesc InstructionDialog = Deeper(
    Row(kDialogRow, nullptr, kAvaDlg, kInstruction, Count(kInstruction), 320, 240, 88, 1, 480.0f), 100.0f);

// The task --------------------------------------------------------------------------------------------

Task* CreateDialogWindow() {
    Task* task = CreateTask(0, kDialogTaskLevel, DialogExec);
    if (task == nullptr) return nullptr;
    auto* record = static_cast<DialogRecord*>(GameMalloc(sizeof(DialogRecord)));
    if (record == nullptr) {
        // Nothing has been stored in g_window yet, so a failed allocation leaves the window state
        // as it was.
        FreeTask(task);
        return nullptr;
    }
    InitDialogRecord(record);
    g_window.task = task;
    g_window.record = record;
    KeepTaskPointer(&g_window.task);
    task->display = DialogDisplay;
    task->destructor = DialogDestructor;
    return task;
}

int32_t FreeDialogWindow() {
    if (g_window.task == nullptr) return 0;
    // The pointers are cleared after the task is freed, not before: DialogDestructor releases the
    // record only if g_window still names the task.
    FreeTask(g_window.task);
    g_window.task = nullptr;
    g_window.record = nullptr;
    return 1;
}

DialogRecord* GetDialogRecord() {
    return Record();
}

void SetDialogDisabledItems(const uint8_t* list) {
    DialogRecord* r = Record();
    if (r == nullptr) return;
    // Filling with the end mark first drops the previous dialog's entries, and a null list then
    // means that nothing is disabled.
    std::memset(r->disabled, kNoItem, sizeof r->disabled);
    if (list == nullptr) return;
    for (size_t i = 0; i < sizeof r->disabled; ++i) {
        r->disabled[i] = list[i];
        // The end mark is copied too, then the copy stops: a list of 1, 0xFF disables item 1 and
        // nothing after the mark is read.
        if (static_cast<int8_t>(list[i]) < 0) break;
    }
}

// Reads at most 16 entries, up to the first negative one. The record's greyed item counts as
// enabled even if it is in the list, so navigation can stop on it and it can be confirmed.
int32_t IsDialogItemDisabled(const uint8_t* list, int32_t item) {
    const DialogRecord* r = Record();
    if (list == nullptr) return 0;
    for (size_t i = 0; i < 16 && static_cast<int8_t>(list[i]) >= 0; ++i)
        if (list[i] == item) return r == nullptr || item != r->greyedItem ? 1 : 0;
    return 0;
}

// Returns the item itself when no enabled one follows, so the caller sees no movement. With three
// items and item 1 disabled, the step from 0 gives 2.
int32_t NextEnabledItem(const uint8_t* list, int32_t item, int32_t count) {
    for (int32_t j = item + 1; j <= count - 1; ++j)
        if (IsDialogItemDisabled(list, j) == 0) return j;
    return item;
}

int32_t PrevEnabledItem(const uint8_t* list, int32_t item) {
    for (int32_t j = item - 1; j >= 0; --j)
        if (IsDialogItemDisabled(list, j) == 0) return j;
    return item;
}

void SetDialogCursor(int32_t item) {
    DialogRecord* r = Record();
    if (r == nullptr) return;
    const int32_t count = r->desc != nullptr ? r->desc->itemCount : 0;
    if (count <= 0) {
        r->cursor = 0;
        return;
    }
    // A cursor outside the items would read past the item table.
    int32_t i = std::clamp(item, 0, count - 1);
    // Walks forward with wrapping until it meets an enabled item: asking for item 2 of three when
    // it is disabled gives 0. The step limit ends the walk when all are disabled, which comes back
    // to the starting item.
    for (int32_t steps = 0; steps < count && IsDisabled(r, i); ++steps)
        i = i + 1 < count ? i + 1 : 0;
    r->cursor = static_cast<uint8_t>(i);
}

void OpenDialog(const DialogDesc* desc, int32_t cursor, const uint8_t* disabledList) {
    DialogRecord* r = Record();
    if (r == nullptr) return;
    r->desc = desc;
    r->state = kDialogOpening;
    // The order matters: SetDialogCursor needs the new descriptor's item count, the new disabled
    // list and a cleared greyed item to pick a valid start.
    SetDialogDisabledItems(disabledList);
    r->greyedItem = -1;
    SetDialogCursor(cursor);
    r->idleFrames = 0;
    r->counter = 0;
    PlayDialogSound(r, kSoundOpen);
}

void OpenDialogDefault(const DialogDesc* desc, int32_t cursor) {
    OpenDialog(desc, cursor, nullptr);
}

// Unlike OpenDialog, this plays no sound and skips the opening animation; the next DialogExec pass
// sets the full size and opacity.
void ShowDialog(const DialogDesc* desc, int32_t cursor, const uint8_t* disabledList) {
    DialogRecord* r = Record();
    if (r == nullptr) return;
    r->desc = desc;
    SetDialogDisabledItems(disabledList);
    r->greyedItem = -1;
    SetDialogCursor(cursor);
    r->idleFrames = 0;
    ActivateDialog(r);
}

uint32_t GetDialogResult() {
    const DialogRecord* r = Record();
    // The result stays readable until the dialog is opened again or the window goes. It can be a
    // cancel value beyond the last item.
    if (r == nullptr || r->state != kDialogClosed) return 0xFF;
    return r->cursor;
}

int32_t CloseDialog() {
    DialogRecord* r = Record();
    // Depends on the numeric order of the states: those below kDialogActive are refused with 0.
    if (r == nullptr || r->state < kDialogActive) return 0;
    if (r->state == kDialogActive) {
        // Starting at the full wait makes the next pass begin the closing. The cursor is not
        // touched, so the result will be the item it is on.
        r->counter = kConfirmWait;
        r->state = kDialogConfirmWait;
    }
    return 1;
}

int32_t GetDialogIdleFrames() {
    const DialogRecord* r = Record();
    return r != nullptr ? r->idleFrames : 0;
}

void SetDialogIdleFrames(int32_t frames) {
    if (DialogRecord* r = Record()) r->idleFrames = static_cast<int16_t>(frames);
}

void DialogExec(Task*) {
    DialogRecord* r = Record();
    if (r == nullptr) return;
    UpdateCursorPulse(&r->glowAlpha, &r->phase, &r->popScale);
    // Plain red is the default in each pass, so the selected item does not pulse while opening or
    // closing; StepActive replaces it while the dialog is active.
    r->selectedColour = kSelectedRed;
    const bool panels =
        r->desc == nullptr || r->desc->kind == kDialogColumn || r->desc->kind == kDialogMenuList;
    r->baseColour = panels ? kBluePanel : kBlueHighlight;
    switch (r->state) {
    case kDialogIdle:
        ResetDialogRecord(r);
        break;
    case kDialogOpening:
        r->alpha = 0xFFFFFFFFu;
        // The table is read before the counter moves, so the first pass shows 0.2. The pass that
        // takes the counter beyond 15 also activates the dialog.
        r->scaleX = r->scaleY = kOpening[TableIndex(r->counter)];
        r->counter = AdvanceCounter(r);
        if (r->counter > kAnimationSteps - 1) ActivateDialog(r);
        break;
    case kDialogActive:
        if (r->desc != nullptr) StepActive(r);
        break;
    case kDialogConfirmWait:
        ++r->counter;
        if (r->counter >= kConfirmWait) {
            r->counter = 0;
            r->state = kDialogClosing;
            PlayDialogSound(r, kSoundClose);
        }
        break;
    case kDialogClosing:
        r->alpha = 0xFFFFFFFFu;
        r->scaleX = kClosing[TableIndex(r->counter)][0];
        r->scaleY = kClosing[TableIndex(r->counter)][1];
        r->counter = AdvanceCounter(r);
        if (r->counter > kAnimationSteps - 1) {
            // The reset zeroes alpha and scale, so the window disappears in the same pass in which
            // its result becomes available.
            ResetDialogRecord(r);
            r->state = kDialogClosed;
        }
        break;
    // Reached by a state without a case of its own, such as kDialogClosed, and repeated on each
    // pass until the dialog is opened again.
    default:
        SetFadeColor(0);
        SetBackgroundColor(0, 0, 0);
        SetSprite2DColor(0xFFFFFFFFu);
        SetSprite2DTint(0xFFFFFFFFu);
        ResetMaterialColor();
        SetNormalBlend();
        break;
    }
}

void DialogDisplay(Task*) {
    const DialogRecord* r = Record();
    if (r == nullptr || r->desc == nullptr) return;
    if (r->alpha == 0 || (r->scaleX == 0.0f && r->scaleY == 0.0f)) return;
    SetSprite2DTint(r->alpha);
    const DialogDesc* d = r->desc;
    if (DialogCallbackFirst == 0) DrawDialogBackground(r);
    if (d->drawHook != nullptr) {
        // The hook's information lives on the stack for this call, so a hook must not keep the
        // pointer.
        const DialogDrawInfo info{d->centreX, d->centreY, d->depth, r->scaleX, r->scaleY, r->cursor};
        d->drawHook(&info);
    }
    if (DialogCallbackFirst != 0) DrawDialogBackground(r);
    DrawDialogItems(r);
    DialogCallbackFirst = 0;
}

void DialogStepManual() {
    if (g_window.task == nullptr) return;
    // Switched on just around this call, so a dialog stepped by its task keeps reading the player
    // pad.
    g_readPort = true;
    DialogExec(g_window.task);
    g_readPort = false;
    // Without a display function the task pass does not draw the dialog a second time;
    // DialogLateDraw draws it by calling DialogDisplay directly.
    g_window.task->display = nullptr;
}

void DialogLateDraw() {
    SetDepthCompare(7);
    DialogDisplay(g_window.task);
    SetDepthCompare(1);
}

void DrawFrontEndOverlay() {
    DialogLateDraw();
}

void DrawDialogBackdrop(const DialogDrawInfo* info) {
    BackdropWith(info, 0.74225f);
}

void DrawDialogBackdropTall(const DialogDrawInfo* info) {
    BackdropWith(info, 0.8125f);
}

// The yes/no question ------------------------------------------------------------------------------------

void OpenYesNoDialog(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t textureIndex,
                     const char* text) {
    // An open question is closed first, so that its message window is released and the ownership
    // flags below are worked out afresh.
    if (g_yesNo.open) CloseYesNoDialog();
    AddGameHeapResetHook(ForgetYesNoDialog); // the question's window lives in the heap
    MSGC_SetupWindowAlloc(&g_yesNo.window, x, y, width, height, textureIndex);
    // The question sits on a half-dark band, as the faded-in message windows do.
    g_yesNo.window.windowColour = 0x80000000u;
    MSGC_PutString(&g_yesNo.window, text);
    MSGC_MarkDirty(&g_yesNo.window);
    // Must be decided before CreateDialogWindow fills in the task. If the creation fails, the
    // question still opens, and RunYesNoDialog answers 1 because there is no task.
    g_yesNo.ownsDialog = g_window.task == nullptr;
    if (g_yesNo.ownsDialog && CreateDialogWindow() == nullptr) {
        g_yesNo.ownsDialog = false;
    }
    // The choice moves only by hand, once a frame, whether or not the task passes run.
    if (g_window.task != nullptr) g_window.task->exec = EmptyFunction;
    // The words of the choice, unless the menus have them loaded.
    g_yesNo.ownsWords = TexListNotReady(PauseConfirmDialog.texList) != 0;
    // Both language archives load into the one list named ava_dlg, which is the list
    // PauseConfirmDialog points to.
    if (g_yesNo.ownsWords)
        LoadMenuTexList("ava_dlg", GetScreenSettings().language == 0 ? "ava_dlg" : "ava_dlg_e");
    OpenDialog(&PauseConfirmDialog, 0, nullptr);
    GetMainLoopBlock().overlayFlag = 1;
    g_yesNo.open = true;
}

// The story's questions (messages 2 to 5, one before each of four story steps) ask the same thing:
// whether the character sets off now; "no" leaves the question pending for the next visit.
void OpenMessageChoice(int32_t) {
    OpenYesNoDialog(kMessageChoiceX, kMessageChoiceY, kMessageChoiceWidth, kMessageChoiceHeight,
                    kMessageChoiceTexture, "\x09Are you ready to set off?\nChoose NO to look around first.");
}

// Call once a frame: -1 means undecided, 0 the first item and 1 anything else. With a frame step
// of 1 or 2 the answer comes on the 20th call after the press, 4 for the wait and 16 for the
// closing. The question stays open after answering until CloseYesNoDialog is called.
int32_t RunYesNoDialog() {
    if (!g_yesNo.open) return 1;
    if (g_window.task == nullptr) return 1; // the pool was reset under the question: answered "no"
    MSGC_Display(&g_yesNo.window);
    DialogStepManual();
    const uint32_t result = GetDialogResult();
    if (result == 0xFF) return -1;
    return result == 0 ? 0 : 1;
}

void ForgetYesNoDialog() {
    if (!g_yesNo.open) return;
    // The buffer goes with the heap that is being reset, so the pointer is dropped here and not
    // released as in CloseYesNoDialog.
    g_yesNo.window.buffer = nullptr;
    if (g_yesNo.ownsWords) ReleaseMenuTexList("ava_dlg");
    GetMainLoopBlock().overlayFlag = 0;
    g_yesNo.open = false;
    g_yesNo.ownsDialog = false;
    g_yesNo.ownsWords = false;
}

void CloseYesNoDialog() {
    if (!g_yesNo.open) return;
    MSGC_Release(&g_yesNo.window);
    if (g_window.task != nullptr) {
        if (g_yesNo.ownsDialog) {
            FreeDialogWindow();
        } else {
            // A borrowed window gets its task functions back, since the question had replaced exec
            // and cleared display.
            g_window.task->exec = DialogExec;
            g_window.task->display = DialogDisplay;
            if (DialogRecord* r = Record()) {
                // The earlier dialog is not brought back, because opening the question overwrote
                // its descriptor and cursor. With no descriptor nothing is drawn until the
                // window's user opens a dialog again.
                r->state = kDialogIdle;
                r->desc = nullptr;
            }
        }
    }
    if (g_yesNo.ownsWords) ReleaseMenuTexList("ava_dlg");
    GetMainLoopBlock().overlayFlag = 0;
    g_yesNo.open = false;
    g_yesNo.ownsDialog = false;
    g_yesNo.ownsWords = false;
}
