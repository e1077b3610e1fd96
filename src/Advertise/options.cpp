/*
 * Runs the options screen as one task with an update half and a drawing half that share a single
 * record. The update half fades the screen in and out as the menu's current and previous screen
 * change, and between the fades steps a sub-state machine: the item grid, the dialogs opened from
 * it, the short waits before another screen is requested, and a fade pair that reloads the
 * textures after a text language change. Settings chosen in a dialog are stored and saved when its
 * answer arrives. The drawing half only reads the record, so whatever should be visible must be
 * written there first. Two further entry points draw the titles of the language dialogs.
 */
#include "Advertise/options.h"

#include "Advertise/dialog.h"
#include "Advertise/filesel.h"
#include "Advertise/frontend.h"
#include "Advertise/mainmenu.h"
#include "Advertise/menudraw.h"
#include "Advertise/menuquery.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menushape.h"
#include "Advertise/screentask.h"
#include "Advertise/sprite2d.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "mainloop.h"
#include "pad.h"
#include "render/LogoSequence.h"
#include "render/draw3d.h"
#include "task.h"
#include "vibration.h"

#include <cmath>
#include <new>
#include <numbers>

namespace {

constexpr int32_t kOptionsScreen = 7;
constexpr int32_t kSoundTestScreen = 4;
constexpr int32_t kFrequencyScreen = 12;
constexpr int32_t kOptionsTaskLevel = 3;
constexpr float kOptionsDepth = 5500.0f;
constexpr int32_t kMenuMusicOptions = 2;
constexpr int32_t kGreetingVoice = 5;
constexpr int32_t kPromptRise = 28;
constexpr int16_t kLeaveFrames = 11;
constexpr int32_t kItemCount = 6;
// Lies above the last index of the seven-row item table, so it can mark "no neighbour" without
// clashing with item 0.
constexpr int32_t kNone = 7;
constexpr int32_t kTestVibration = 10;

constexpr int32_t kDialogMessage = 12, kDialogVoice = 13, kDialogText = 14, kDialogVibration = 18;
// Tested as a bit, so a result with 0x80 set counts as unanswered whatever its other bits hold.
constexpr uint32_t kNoAnswer = 0x80;
constexpr uint32_t kPadUp = 0x10, kPadDown = 0x20, kPadLeft = 0x40, kPadRight = 0x80;

constexpr uint32_t kCursorRed = 0xFFFF0000u;
constexpr uint32_t kPanelBlue = 0xFF12B4FFu;
constexpr uint32_t kWindowTop = 0x78002E67u;
constexpr uint32_t kWindowBottom = 0x78117BFFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Alpha is 0 but the value is not, so the display routine's test for a tint of 0 does not skip the
// frame between the two reload fades.
constexpr uint32_t kReloadedTint = 0x00FFFFFFu;
constexpr float kPopScale = 1.5f;
constexpr uint32_t kTopLeft = 0, kCentre = 4;

// One selectable item. Positions are in unscaled 640 x 480 units and get the screen scale when
// drawn; the last four fields are the indexes the cursor moves to, or kNone.
struct OptionItem {
    float iconX, iconY;
    bool icon;
    float panelX, panelY;
    float scaleX, scaleY;
    uint32_t label;
    int32_t up, down, left, right;
};
// The neighbours are not symmetrical: down from item 0 leads to item 2, but up from item 2 leads
// to item 1. Rows refer to each other by index, so moving a row means renumbering the links, and
// the item constants used in the switches must still match.
constexpr OptionItem kItems[7] = {
    {108, 96, true, 156, 212, 0.563f, 0.375f, 22, kNone, 2, kNone, 1},
    {266, 96, true, 320, 212, 0.563f, 0.375f, 14, kNone, 2, 0, 4},
    {187, 248, true, 238, 364, 0.563f, 0.375f, 47, 1, 3, kNone, 5},
    {0, 0, false, 320, 410, 0.813f, 0.375f, 4, 2, kNone, kNone, kNone},
    {426, 96, true, 484, 212, 0.563f, 0.375f, 39, kNone, 5, 1, kNone},
    {345, 248, true, 402, 364, 0.563f, 0.375f, 40, 4, 3, 2, kNone},
    {426, 248, true, 484, 364, 0.563f, 0.375f, 35, 4, 3, 2, kNone},
};

// The icon animation counters A to G: divider period and value range.
enum : int32_t { kA = 0, kB, kC, kD, kE, kF, kG, kCounters };
// A value is held for `period` updates and then advances, wrapping to 0 after `values` steps. {24,
// 5} therefore changes every 24 frames and repeats after 120.
struct CounterDesc {
    uint8_t period, values;
};
constexpr CounterDesc kCounterDescs[kCounters] = {{8, 7},  {12, 3}, {4, 2}, {32, 2},
                                                  {32, 7}, {5, 12}, {24, 5}};

// Everything the screen keeps between frames. The tint starts at 0, so nothing is drawn until a
// fade has written one.
struct OptionsRecord {
    int32_t state = 0;
    int32_t backScreen = 0;
    int32_t nextScreen = 0;
    float depth = kOptionsDepth;
    float progress = 0.0f;
    uint32_t tint = 0;
    int32_t subState = OptionsGrid;
    int32_t selected = 0;
    int16_t frames = 0;
    uint8_t divider[kCounters] = {};
    uint8_t value[kCounters] = {};
    uint32_t cursorColour = kCursorRed;
    float popScale = 1.0f;
    int32_t pulseAngle = 0;
    uint8_t glowAlpha = 255;
    uint8_t voice = 0;
    float reload = 0.0f;
};

// The single slot for this screen. Both task callbacks compare their task with it, so a task that
// is not the registered one does nothing.
ScreenTaskSlot<OptionsRecord> g_screen;

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}

// Takes 640 x 480 coordinates and scales position and size alike. It selects the texture list on
// every call, so it does not depend on what was drawn before it.
void Put(uint32_t sprite, uint32_t anchor, float x, float y, float depth) {
    SetTexList(GetMenuTexList("ava_option"));
    DrawSprite2D(SpriteId(sprite, anchor), x * Sx(), y * Sy(), depth, Sx(), Sy());
}

// Blocks only the decide button in the grid; cancel and cursor moves still work during a save.
bool SaveBeingWritten() {
    return GetMainLoopBlock().saveState != 0;
}

// The divider is incremented before the test, so with a period of 4 the first three calls change
// nothing and the fourth moves the value. Runs on every update of the task, even while the screen
// is idle.
void StepOptionsAnimations(OptionsRecord& r) {
    for (int32_t i = 0; i < kCounters; ++i) {
        if (++r.divider[i] < kCounterDescs[i].period) continue;
        r.divider[i] = 0;
        r.value[i] = static_cast<uint8_t>((r.value[i] + 1) % kCounterDescs[i].values);
    }
}

// Returns to the grid with the cursor at rest and the icons near the start of their animations.
// The dividers of kA and kB are left running, so their first step can come before a full period
// has passed, and kG is not touched at all. Since this sets the sub-state, a caller that wants
// another one must set it afterwards.
void ResetOptionsCursor(OptionsRecord& r) {
    r.subState = OptionsGrid;
    r.pulseAngle = 0;
    r.popScale = 1.0f;
    r.glowAlpha = 255;
    r.value[kA] = r.value[kB] = 0;
    for (int32_t i : {kC, kD, kE, kF})
        r.divider[i] = r.value[i] = 0;
}

void OptionsEnter(OptionsRecord& r) {
    LoadTips(kOptionsScreen);
    MenuPlayBGM(kMenuMusicOptions);
    MenuPlayGreetingVoice(kGreetingVoice);
    ResetOptionsCursor(r);
    // Coming back from the sound test or the file select keeps the panel.
    if (MenuPreviousScreen() == kMenuScreenMainMenu) r.selected = 0;
}

// Expects the new languages to be saved already. The text language is compared before the menu
// takes over the new pair, as the comparison needs the old one. A change of voice alone takes
// effect without a reload. Clearing the ready flag keeps decide and cancel locked in the grid
// until the reload has faded in and set it again.
void ApplyLanguageChange(OptionsRecord& r) {
    const int32_t text = GetSavedTextLanguage();
    const bool textChanged = text != MenuTextLanguage();
    SetMenuLanguages(text, GetSavedVoiceLanguage());
    if (textChanged && MenuTexturesReady() == 1) {
        MenuStopMusic();
        r.subState = OptionsReloadOut;
        r.reload = 0.0f;
        SetMenuTexturesReady(0);
    }
}

// Directions are handled in turn, each starting from where the previous one left the cursor. Up
// and right pressed together on item 2 go to item 1 and then to item 4, with one move sound. A
// press towards kNone changes nothing and stays silent.
void MoveCursor(OptionsRecord& r) {
    bool moved = false;
    for (const uint32_t direction : {kPadUp, kPadDown, kPadLeft, kPadRight}) {
        if (CheckPadPressed(0, direction) == 0) continue;
        const OptionItem& item = kItems[r.selected];
        const int32_t next = direction == kPadUp     ? item.up
                             : direction == kPadDown ? item.down
                             : direction == kPadLeft ? item.left
                                                     : item.right;
        if (next == kNone) continue;
        r.selected = next;
        r.popScale = kPopScale;
        moved = true;
    }
    if (moved) MenuPlaySEMove();
}

void Decide(OptionsRecord& r) {
    // Every timed wait starts here, and EleventhFrame relies on the count starting at 0.
    r.frames = 0;
    switch (r.selected) {
    case OptionSoundTest:
        r.subState = OptionsToSoundTest;
        break;
    case OptionMessage:
        // Item 0 stands for text shown and item 1 for text off; the answer is read back with the
        // same mapping.
        OpenMenuDialogByIndex(kDialogMessage, GetMessageTextOff() ? 1 : 0, nullptr);
        r.subState = OptionsMessageDialog;
        break;
    case OptionFileSelect:
        MenuPlaySEDecide();
        r.subState = OptionsToFileSelect;
        break;
    case OptionBack:
        r.subState = OptionsBack;
        break;
    case OptionLanguages:
        OpenMenuDialogByIndex(kDialogVoice, LanguageToDialogItem(GetSavedVoiceLanguage()), nullptr);
        r.subState = OptionsVoiceDialog;
        break;
    case OptionVibration:
        // Inverted because item 0 is "on": enabled vibration opens the dialog on 0, disabled on 1.
        OpenMenuDialogByIndex(kDialogVibration, 1 - (VibrationEnabled != 0 ? 1 : 0), nullptr);
        r.subState = OptionsVibrationDialog;
        break;
    default:
        r.subState = OptionsToFrequency;
        break;
    }
}

// Counts the frames of a leaving sub-state; true on the eleventh.
bool EleventhFrame(OptionsRecord& r) {
    // Tests for equality, so it is true once per reset: calls one to ten return false and the
    // eleventh true. The frame in which Decide ran is not counted.
    return ++r.frames == kLeaveFrames;
}

// The dialog's answer once it has closed, or -1.
int32_t Answer() {
    // Callers wait on a negative value, so they must check for it before treating the answer as an
    // item number.
    const uint32_t answer = GetDialogResult();
    return (answer & kNoAnswer) != 0 ? -1 : static_cast<int32_t>(answer);
}

// One step of the sub-state machine, called only while the screen is fully faded in. The cursor
// pulse advances first, so the grid colour below uses this frame's angle; in all other sub-states
// the cursor stays plain red.
void OptionsBody(OptionsRecord& r) {
    UpdateCursorPulse(&r.glowAlpha, &r.pulseAngle, &r.popScale);
    r.cursorColour = kCursorRed;
    switch (r.subState) {
    case OptionsGrid: {
        // A full turn is 65536 units. The blend weight is 1 at angle 0 (red), 0.5 at 16384 and 0
        // at 32768 (panel blue), then climbs back.
        const float turn = static_cast<float>(r.pulseAngle) * (2.0f * std::numbers::pi_v<float> / 65536.0f);
        r.cursorColour = LerpColor(kPanelBlue, kCursorRed, (std::cos(turn) + 1.0f) / 2.0f);
        // Decide is tested before cancel, and cancel before movement, so at most one of them acts
        // in a frame. While the textures are not ready both buttons fall through to cursor
        // movement.
        if (IsDecidePressed() != 0 && MenuTexturesReady() == 1 && !SaveBeingWritten())
            Decide(r);
        else if (IsCancelPressed() != 0 && MenuTexturesReady() == 1)
            r.subState = OptionsBack;
        else
            MoveCursor(r);
        break;
    }
    case OptionsToSoundTest:
        if (EleventhFrame(r)) {
            MenuRequestScreen(kSoundTestScreen);
            r.subState = OptionsDone;
        }
        break;
    case OptionsMessageDialog: {
        const int32_t answer = Answer();
        if (answer < 0) break;
        // An answer other than the two items closes the dialog without changing or saving the
        // setting.
        if (answer == 0 || answer == 1) {
            SetMessageTextOff(answer == 1);
            SaveGameNow();
        }
        ResetOptionsCursor(r);
        break;
    }
    case OptionsVoiceDialog: {
        const int32_t answer = Answer();
        if (answer < 0) break;
        if (answer == 0 || answer == 1) {
            // The dialog lists language 1 first and language 0 second, hence the swap. The choice
            // is only held in the record here; it is saved together with the text language once
            // that dialog is answered too.
            r.voice = answer == 0 ? 1 : 0;
            OpenMenuDialogByIndex(kDialogText, LanguageToDialogItem(GetSavedTextLanguage()), nullptr);
            r.subState = OptionsTextDialog;
        } else {
            ResetOptionsCursor(r);
        }
        break;
    }
    case OptionsTextDialog: {
        // Language number for each dialog item, the inverse of LanguageToDialogItem: item 2 gives
        // language 4, and language 4 opens the dialog on item 2. The two must be changed together.
        static constexpr int32_t kTextOfItem[5] = {1, 0, 4, 2, 3};
        const int32_t answer = Answer();
        if (answer < 0) break;
        if (answer >= 0 && answer < 5) {
            SetSavedVoiceLanguage(r.voice);
            SetSavedTextLanguage(kTextOfItem[answer]);
            SaveGameNow();
            // The reset has to come before the language change: it sets the sub-state to the grid
            // and would otherwise cancel the reload that ApplyLanguageChange may just have
            // started.
            ResetOptionsCursor(r);
            ApplyLanguageChange(r);
        } else {
            // Backing out of the text dialog returns to the voice dialog, opened on the saved
            // voice; the voice picked a moment ago is dropped.
            OpenMenuDialogByIndex(kDialogVoice, LanguageToDialogItem(GetSavedVoiceLanguage()), nullptr);
            r.subState = OptionsVoiceDialog;
        }
        break;
    }
    case OptionsToFrequency:
        if (EleventhFrame(r)) {
            MenuRequestScreen(kFrequencyScreen);
            r.subState = OptionsDone;
        }
        break;
    case OptionsToFileSelect:
        if (EleventhFrame(r)) {
            MenuSetPendingScreen14();
            SetMainMenuBackToTopMenu();
            FileSelReturnToOptions();
            MenuRequestScreen(kMenuScreenFileSelect);
            r.subState = OptionsDone;
        }
        break;
    // Unlike the other exits this one has no wait: the screen is requested on the first frame
    // after cancel or the Back item.
    case OptionsBack:
        MenuRequestScreen(r.backScreen);
        MenuPlaySECancel();
        r.subState = OptionsDone;
        break;
    case OptionsVibrationDialog: {
        const int32_t answer = Answer();
        if (answer < 0) break;
        if (answer == 0 || answer == 1) {
            VibrationEnabled = answer == 0 ? 1 : 0;
            // A sample is given only when vibration is switched on, after the flag has been set.
            if (answer == 0) StartVibration(0, kTestVibration);
            SaveGameNow();
        }
        ResetOptionsCursor(r);
        break;
    }
    case OptionsReloadOut:
        r.reload += kMenuFadeStep;
        if (r.reload < 1.0f) {
            r.tint = MenuFadeOutColor(r.reload);
        } else {
            // The textures are replaced only when the fade-out has run its full length, so the
            // swap is not seen.
            LoadTipsForMenuChoice();
            LoadTips(kOptionsScreen);
            r.tint = kReloadedTint;
            r.reload = 0.0f;
            r.subState = OptionsReloadIn;
        }
        break;
    case OptionsReloadIn:
        r.reload += kMenuFadeStep;
        if (r.reload < 1.0f) {
            r.tint = MenuFadeInColor(r.reload);
        } else {
            r.tint = kWhite;
            r.reload = 0.0f;
            // Returns to the grid, and the ready flag set next lets decide and cancel work again.
            // The music is started anew because ApplyLanguageChange stopped it.
            ResetOptionsCursor(r);
            SetMenuTexturesReady(1);
            MenuPlayBGM(kMenuMusicOptions);
        }
        break;
    default:
        break;
    }
    // Tested after the switch, so it sees the sub-state just chosen: the bar disappears on the
    // frame the reload begins and is back on the frame the textures have been replaced.
    if (r.subState != OptionsReloadOut) DrawMenuPromptBar(kPromptRise);
}

// Per-frame update. The enter and leave tests come before the fade step, so a fade makes its first
// step in the frame it is started.
void OptionsScreenExec(Task* task) {
    if (g_screen.task != task || g_screen.record == nullptr) return;
    OptionsRecord& r = *g_screen.record;
    StepOptionsAnimations(r);
    if (MenuCurrentScreen() == kOptionsScreen && r.state == kScreenIdle) {
        OptionsEnter(r);
        BeginScreenFade(r.state, r.progress, kScreenFadingIn);
    }
    if (MenuPreviousScreen() == kOptionsScreen && r.state == kScreenRunning) {
        BeginScreenFade(r.state, r.progress, kScreenFadingOut);
    }
    // Both values are taken before the fade step, which can change state and tint through its
    // references. Using the earlier state means the frame that completes the fade-in does not yet
    // read any input.
    const int32_t state = r.state;
    const uint32_t reloadTint = r.tint;
    if (AdvanceScreenFade(r.state, r.progress, r.tint, kMenuFadeStep)) {
        // Reached when the fade-out has finished. Going back to idle is what allows the screen to
        // be entered again later.
        LoadTipsForMenuChoice();
        MenuSetFadeDone(1);
        r.state = kScreenIdle;
    } else if (state == kScreenRunning) {
        // The reload fade is the screen's own tint while it runs.
        if (r.subState == OptionsReloadOut || r.subState == OptionsReloadIn) r.tint = reloadTint;
        MenuSetReentryScreen(kOptionsScreen);
        OptionsBody(r);
    }
}

// Icons -------------------------------------------------------------------------------------------------

void DrawOptionIcon(const OptionsRecord& r, int32_t item) {
    const OptionItem& it = kItems[item];
    if (!it.icon) return;
    const float x = it.iconX, y = it.iconY, d = r.depth - 6.0f;
    const uint8_t* v = r.value;
    switch (item) {
    case OptionSoundTest:
        Put(21, kTopLeft, x, y, r.depth - 8.0f);
        Put(18 + v[kC], kTopLeft, x + 8.0f, y + 51.0f, r.depth - 10.0f);
        Put(20, kCentre, x + 47.0f, y + 40.0f, r.depth - 12.0f);
        break;
    case OptionMessage: {
        static constexpr uint32_t kLetters[6] = {10, 7, 8, 7, 5, 6};
        static constexpr float kLetterX[6] = {19, 29, 42, 54, 59, 71};
        Put(11, kTopLeft, x, y, d);
        Put(12 + v[kD], kTopLeft, x + 39.0f, y + 42.0f, d);
        // Spells the letters out one at a time: value 2 draws sprites 10, 7 and 8 at offsets 19,
        // 29 and 42. Value 6 draws none, which gives a pause before the word starts again; each
        // step lasts 32 frames.
        if (v[kE] < 6)
            for (int32_t i = 0; i <= v[kE]; ++i)
                Put(kLetters[i], kTopLeft, x + kLetterX[i], y + 17.0f, d);
        break;
    }
    case OptionFileSelect:
        // The five counter values make the last picture linger: 44 and 45 show for 24 frames each,
        // 46 for 72.
        Put(v[kG] == 0 ? 44 : v[kG] == 1 ? 45 : 46, kTopLeft, x, y, d);
        break;
    case OptionLanguages:
        Put(36 + v[kB], kTopLeft, x, y, d);
        break;
    case OptionVibration:
        // Two short flickers in a cycle of 60 frames: 41 during step 8 and 43 during step 10, five
        // frames each, with 42 in between and otherwise.
        Put(v[kF] == 8 ? 41 : v[kF] == 10 ? 43 : 42, kTopLeft, x, y, d);
        break;
    default: {
        static constexpr uint32_t kFrames[4] = {32, 33, 34, 33};
        // The counter runs to 6 but the table has four entries, so values 4 to 6 rest on sprite
        // 32. The bound must stay in step with the table's length.
        Put(v[kA] < 4 ? kFrames[v[kA]] : 32, kTopLeft, x, y, d);
        break;
    }
    }
}

// Draws the screen from the record without changing it. The depth offsets set the layers: 4 for
// the background, 6 for the window, 8 for the panels, 10 for labels and cursor, 14 for the title.
void OptionsScreenDisplay(Task* task) {
    if (g_screen.task != task || g_screen.record == nullptr) return;
    const OptionsRecord& r = *g_screen.record;
    if (r.tint == 0) return;
    SetNormalBlend();
    SetSprite2DTint(r.tint);
    DrawMenuBackground(r.depth - 4.0f);
    SetSprite2DColor(kWhite);
    DrawGradientBar(0.0f, 40.0f * Sy(), r.depth - 8.0f, 565.0f * Sx(), 42.0f * Sy());
    Put(23, kTopLeft, 40.0f, 47.0f, r.depth - 14.0f);
    SetSprite2DColors(kWindowTop, kWindowBottom, kWindowTop, kWindowBottom);
    DrawWindowFrame(54.0f * Sx(), 88.0f * Sy(), r.depth - 6.0f, 534.0f * Sx(), 304.0f * Sy());
    // The sprite colour stays set until it is changed, so the window's gradient has to be replaced
    // before the icons are drawn.
    SetSprite2DColor(kWhite);
    for (int32_t i = 0; i < kItemCount; ++i)
        DrawOptionIcon(r, i);
    for (int32_t i = 0; i < kItemCount; ++i) {
        const OptionItem& it = kItems[i];
        const bool selected = i == r.selected;
        DrawItemPanel(selected ? r.cursorColour : kPanelBlue, it.panelX, it.panelY, r.depth - 8.0f, it.scaleX,
                      it.scaleY);
        // The square follows the panel's own scale times the pop: just after a move, a 0.563 wide
        // panel gets a square of about 0.845.
        if (selected)
            DrawCursorSquare(r.glowAlpha, it.panelX, it.panelY, r.depth - 10.0f, it.scaleX * r.popScale,
                             it.scaleY * r.popScale);
        SetSprite2DColor(kWhite);
        Put(it.label, kCentre, it.panelX, it.panelY, r.depth - 10.0f);
    }
}

} // namespace

// Gives the item a language dialog opens on, for voice and text alike.
int32_t LanguageToDialogItem(int32_t language) {
    switch (language) {
    case 0:
        return 1;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 2;
    default:
        // English, and Italian, which the five-item dialog has no item for.
        return 0;
    }
}

namespace {

// The title sprite of a language dialog: centred at the dialog's centre plus the offsets, each taken
// from the sprite's half size, scaled with the dialog.
void DrawLanguageDialogTitle(const DialogDrawInfo* info, uint32_t sprite, float dx, float dy) {
    if (info == nullptr) return;
    TEXLIST* list = GetMenuTexList("ava_option");
    int32_t width = 0, height = 0;
    GetTextureSize(list, sprite, &width, &height);
    // The sprite is drawn about its centre, so taking off half its size pins its edges: the right
    // edge lies dx right of the dialog's centre and the top edge dy above it, whatever the
    // texture's size. With a 200 x 40 sprite, scale 1 and offsets 13 and 40, the sprite's centre
    // is 87 left of and 20 above the dialog's centre.
    const float x = info->centreX + info->scaleX * (dx - static_cast<float>(width) / 2.0f);
    const float y = info->centreY + info->scaleY * (static_cast<float>(height) / 2.0f - dy);
    SetTexList(list);
    SetSprite2DColor(kWhite);
    DrawSprite2D(SpriteId(sprite, kCentre), x * Sx(), y * Sy(), info->depth - 8.0f, info->scaleX * Sx(),
                 info->scaleY * Sy());
}

} // namespace

void VoiceLanguageDialogDraw(const DialogDrawInfo* info) {
    DrawLanguageDialogTitle(info, 31, 13.0f, 40.0f);
}

void TextLanguageDialogDraw(const DialogDrawInfo* info) {
    DrawLanguageDialogTitle(info, 30, 53.0f, 85.0f);
}

// Returns a copy of the screen's state, or a default view when no options screen exists.
OptionsView GetOptionsView() {
    if (g_screen.task == nullptr || g_screen.record == nullptr) return {};
    const OptionsRecord& r = *g_screen.record;
    return {true, r.state, r.subState, r.selected, r.popScale, r.tint};
}

// Creates the task and its record in g_screen, the slot the callbacks check; FreeOptionsScreen
// works on the same slot.
Task* CreateOptionsScreen(const int32_t* args) {
    return CreateScreenTask<OptionsRecord, g_screen>(kOptionsTaskLevel, OptionsScreenExec,
                                                     OptionsScreenDisplay, args);
}

void FreeOptionsScreen(const int32_t*) {
    FreeScreenTask<OptionsRecord, g_screen>();
}
