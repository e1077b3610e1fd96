/*
 * Runs the help-and-options menu screen and four idle screens on one shared fade machine, and
 * hands out their create and free functions by creator id. Creating a screen makes a task and a
 * record; ScreenExec moves the record from idle through fade-in to shown, where the help logic
 * steps the dialog, the controls overlay and the staff roll, and then through fade-out back to
 * idle. The display function reads the tint and cursor left in the record and asks for the overlay
 * through a shared flag. The screens are static and hold one task and one record at a time, so a
 * screen must be freed before it is created again.
 */
#include "collection/helpoptions.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menushape.h"
#include "Advertise/pausemenu.h"
#include "Advertise/savedata.h"
#include "Advertise/sprite2d.h"
#include "collection/hookscreen.h"
#include "collection/picturefile.h"
#include "collection/staffroll.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "modedispatch.h"
#include "orv/AppMain.h"
#include "orv/ConfigManager.h"
#include "orv/ControllerManager.h"
#include "orv/ORVFileStream.h"
#include "pad.h"
#include "render/LogoSequence.h"
#include "render/quads.h"
#include "render/tippictures.h"
#include "soundqueue.h"
#include "task.h"
#include "vy/vy_direct3d_texture.h"

#include <cstring>
#include <string>

namespace {

constexpr int32_t kScreenTaskLevel = 4;
constexpr float kPanelDepth = 5300.0f;
// Progress gained per due logic frame: a fade takes about ten of them, and two due at once add
// 0.2.
constexpr float kFadeStep = 0.1f;
constexpr uint32_t kShownTint = 0xFFFFFFFF;
constexpr int32_t kReentryScreen = 6;
constexpr int32_t kScreenTips = 6;
constexpr int32_t kScreenMusic = 1;
constexpr int32_t kLastItem = 3;
constexpr int32_t kCloseWaitFrames = 20;
constexpr uint32_t kPadUp = 0x10;
constexpr uint32_t kPadDown = 0x20;
constexpr uint32_t kPadCancel = 0x2;
constexpr uint32_t kDialogNoChoice = 0x80; // bit 7: nothing chosen yet
constexpr int32_t kBackSE = 3;
constexpr int32_t kMusicStateIdle = 5;

// The background panel lies just in front of the screen's panel depth; the explanation strip (a 920 x 52
// band of the tips picture, a row per dialog item) and the button prompts stand under the dialog.
constexpr float kBackPanelLift = 4.0f;
constexpr float kStripFrameHeight = 690.0f;
constexpr float kStripWidth = 920.0f, kStripHeight = 52.0f;
constexpr float kStripLine = 393.0f, kStripRise = 21.0f;
constexpr float kStripDepth = 0.01f;
constexpr float kStripRight = 0.8984375f;
struct StripRows {
    float top, bottom;
};
// Read as 1024ths, row 0 runs from 56 to 108: each row is 52 high and starts 56 after the one
// before, and kStripRight is 920, which matches the strip's 920 x 52 shape.
constexpr StripRows kStripRows[kLastItem + 1] = {
    {0.0546875f, 0.10546875f}, {0.109375f, 0.16015625f}, {0.1640625f, 0.21484375f}, {0.21875f, 0.26953125f}};
constexpr int32_t kPromptRise = 30;

enum FadeState : int32_t { kFadeIdle = 0, kFadeIn = 1, kFadeShown = 2, kFadeOut = 3 };

// The dialog state leads to choosing, and from there to the overlay or staff roll (both come back
// to the dialog), to waiting after a screen request, or on idle timeout through close and leave to
// waiting. HelpLogicStep has no way out of kLogicWait.
enum HelpLogic : int32_t {
    kLogicShowDialog = 0,
    kLogicChoose = 1,
    kLogicClose = 3,
    kLogicLeave = 4,
    kLogicOverlay = 6,
    kLogicStaffRoll = 7,
    kLogicWait = 8,
};

// Cancel on the dialog answers one past the last item; it leaves the screen as BACK does.
enum HelpItem : uint32_t {
    kItemControls = 0,
    kItemOptions = 1,
    kItemStaffRoll = 2,
    kItemBack = 3,
    kItemCancel = 4
};

// Load lasts for one ControlsOverlayStep call. Close is set and handled within a single call, so
// other code sees the state go from shown straight to idle.
enum OverlayState : uint8_t { kOverlayIdle = 0, kOverlayLoad = 1, kOverlayShown = 2, kOverlayClose = 3 };

// One screen of this subsystem: its task, its record, its number and its logic.
struct Screen {
    // Task and record are both set only after both allocations succeed, and both are cleared by
    // FreeScreen.
    Task* task = nullptr;
    MenuScreenRecord* record = nullptr;
    int32_t number = 0;
    // Runs once per entry, just before the fade-in starts; logic runs on each ScreenExec call
    // while the screen is fully shown. Both may be null, as they are for the idle screens.
    void (*enter)(MenuScreenRecord&) = nullptr;
    void (*logic)(MenuScreenRecord&) = nullptr;
};

// The help-and-options block beside the screen's record.
struct HelpOptionsBlock {
    uint8_t overlayState = kOverlayIdle;
    // Set by the display function while the overlay is active; the next HelpLogicStep draws the
    // overlay and clears it.
    uint8_t overlayDrawRequest = 0;
    RenderTexture* controls[3] = {}; // pad, DirectInput pad, keyboard
} g_help;

void HelpEnter(MenuScreenRecord&);
void HelpLogicStep(MenuScreenRecord&);

Screen g_helpScreen{nullptr, nullptr, kHelpOptionsScreen, HelpEnter, HelpLogicStep};
// Idle entries by creator id 14, 19, 20, 21 (screens 22, 21, 22, 20).
Screen g_idleScreens[4] = {{nullptr, nullptr, 22, nullptr, nullptr},
                           {nullptr, nullptr, 21, nullptr, nullptr},
                           {nullptr, nullptr, 22, nullptr, nullptr},
                           {nullptr, nullptr, 20, nullptr, nullptr}};

const char* const kLanguageEndings[6] = {"jp", "en", "fr", "es", "de", "it"};

// The exec callback receives only its task, so the screen is found by comparing task pointers. A
// task that belongs to none of the five screens gives null, and ScreenExec then does nothing.
Screen* ScreenOfTask(Task* task) {
    if (g_helpScreen.task == task) return &g_helpScreen;
    for (Screen& s : g_idleScreens)
        if (s.task == task) return &s;
    return nullptr;
}

void MenuScreenInit(Screen& screen, MenuScreenRecord& r, const int32_t* arguments) {
    // The argument pointer may be null, which stores zeros; otherwise it must point to at least
    // three values.
    r.backScreen = arguments != nullptr ? arguments[0] : 0;
    r.argument2 = arguments != nullptr ? arguments[1] : 0;
    r.argument3 = arguments != nullptr ? arguments[2] : 0;
    r.panelDepth = kPanelDepth;
    r.fadeState = kFadeIdle;
    r.flag = 0;
    MenuRestoreModeCursor(&r);
    (void)screen;
}

void ScreenEntrySteps(Screen& screen, MenuScreenRecord& r) {
    SetMenuLanguages(GetSavedTextLanguage(), GetSavedVoiceLanguage());
    LoadTips(kScreenTips);
    MenuPlayBGM(kScreenMusic);
    MenuRestoreModeCursor(&r);
    MenuCountScreenEntry();
    MenuSetPendingScreen14();
    if (screen.enter != nullptr) screen.enter(r);
    // Comes after MenuRestoreModeCursor and the enter hook, so each entry starts on item 0
    // whatever those left in the cursor.
    r.cursor = 0;
    r.frameCounter = 0;
}

void AdvanceFade(MenuScreenRecord& r) {
    r.fadeProgress += kFadeStep * static_cast<float>(MenuLogicFramesDue());
}

// The fade machine every screen of this subsystem runs once per frame.
void ScreenExec(Task* task) {
    Screen* screen = ScreenOfTask(task);
    if (screen == nullptr || screen->record == nullptr) return;
    MenuScreenRecord& r = *screen->record;
    // Entry needs the idle state, so the entry steps run once per visit and not on each frame the
    // screen stays current.
    if (MenuCurrentScreen() == screen->number && r.fadeState == kFadeIdle) {
        ScreenEntrySteps(*screen, r);
        r.fadeProgress = 0;
        r.fadeState = kFadeIn;
    }
    // Only a fully shown screen starts to fade out. If the menu moves on during the fade-in, the
    // fade-in finishes first and this test succeeds on a later call, provided this is still the
    // previous screen.
    if (MenuPreviousScreen() == screen->number && r.fadeState == kFadeShown) {
        r.fadeProgress = 0;
        r.fadeState = kFadeOut;
    }
    switch (r.fadeState) {
    case kFadeIdle:
        r.tint = 0;
        break;
    case kFadeIn:
        // The colour is taken before the progress advances, so the first frame of a fade uses
        // progress 0 exactly.
        r.tint = MenuFadeInColor(r.fadeProgress);
        AdvanceFade(r);
        if (r.fadeProgress >= 1.0f) r.fadeState = kFadeShown;
        break;
    case kFadeShown:
        r.flag = 0;
        MenuSetScreenIdle(0);
        r.tint = kShownTint;
        MenuSetReentryScreen(kReentryScreen);
        if (screen->logic != nullptr) screen->logic(r);
        break;
    case kFadeOut:
        r.tint = MenuFadeOutColor(r.fadeProgress);
        AdvanceFade(r);
        // The idle and done signals go out only when the fade has run its length. The tint keeps
        // its last fade colour until the next call, whose idle case sets it to 0.
        if (r.fadeProgress >= 1.0f) {
            MenuSetScreenIdle(1);
            MenuSetFadeDone(1);
            r.fadeState = kFadeIdle;
        }
        break;
    default:
        break;
    }
}

Task* CreateScreen(Screen& screen, const int32_t* arguments, TaskFunc display) {
    Task* task = CreateTask(0, kScreenTaskLevel, ScreenExec);
    if (task == nullptr) return nullptr;
    auto* record = static_cast<MenuScreenRecord*>(GameCalloc(1, sizeof(MenuScreenRecord)));
    if (record == nullptr) {
        // The task already exists here, so it is released again; the screen's own pointers have
        // not been touched yet.
        FreeTask(task);
        return nullptr;
    }
    screen.task = task;
    screen.record = record;
    MenuScreenInit(screen, *record, arguments);
    task->display = display;
    return task;
}

void FreeScreen(Screen& screen) {
    if (screen.task != nullptr) FreeTask(screen.task);
    screen.task = nullptr;
    screen.record = nullptr; // the game heap is reset with the menus
}

// --- help and options --------------------------------------------------------------------------------

void RevertToSavedState() {
    // The character is overwritten in the loaded image before the copy, so the second image
    // receives it too. The copy is bytewise and needs SaveData to stay trivially copyable.
    SaveData& loaded = GetLoadedSaveImage();
    loaded.character = kCharacterTorvo;
    ApplySaveData();
    std::memcpy(&GetMenuSecondSaveImage(), &loaded, sizeof(SaveData));
}

void HelpEnter(MenuScreenRecord&) {
    HelpOptionsSetBack();
}

void ControlsOverlayLoad() {
    const int32_t language = MenuTextLanguage();
    // A language outside 0 to 5 falls back to English. Language 2, for example, makes the first
    // picture system\Option\Button_Assign_fr.dds.
    const char* ending = language >= 0 && language <= 5 ? kLanguageEndings[language] : kLanguageEndings[1];
    const char* const prefixes[3] = {"system\\Option\\Button_Assign_",
                                     "system\\Option\\dinput_Button_Assign_",
                                     "system\\Option\\keyboard_Button_Assign_"};
    // Only empty slots are loaded, so a repeated call does not overwrite, and thereby leak, a
    // picture already held.
    for (int i = 0; i < 3; ++i)
        if (g_help.controls[i] == nullptr)
            g_help.controls[i] = LoadPictureFile((std::string(prefixes[i]) + ending + ".dds").c_str());
}

void ControlsOverlayFree() {
    for (RenderTexture*& picture : g_help.controls)
        ReleasePicture(picture);
}

void ControlsOverlayDraw() {
    const DeviceGuid& device = LastInputDeviceGuid;
    // Every byte of the last device's id is tested: all zero picks the keyboard picture, all 0x11
    // the pad picture, and a single differing byte is enough to pick the DirectInput one.
    bool allZero = true, allPad = true;
    for (uint8_t b : device) {
        allZero = allZero && b == 0;
        allPad = allPad && b == 0x11;
    }
    RenderTexture* picture = allZero ? g_help.controls[2] : allPad ? g_help.controls[0] : g_help.controls[1];
    const ScreenSettings& s = GetScreenSettings();
    // A picture that could not be read draws nothing (a quad without a texture would be a white screen).
    if (RenderTexture* back = GetTipPicture(kTipPictureTitleBack))
        QueueScreenQuad(0, 0, s.backBufferWidth, s.backBufferHeight, 0.99f, back, 0, 0, 1, 1, kShownTint);
    if (picture != nullptr)
        QueueScreenQuad(0, 0, s.backBufferWidth, s.backBufferHeight, 0.01f, picture, 0, 0, 0.8984375f,
                        0.6738281f, kShownTint);
    // The cancel button and the word for back, right and left of x 350 above y 460 of the 640 x 480 layout.
    RenderTexture* buttons = GetTipPicture(kTipPictureButtons);
    PausePromptRect cancel, back;
    if (buttons == nullptr || !GetPromptRectOfLanguage(MenuTextLanguage(), kPromptRectCancel, &cancel) ||
        !GetPromptRectOfLanguage(MenuTextLanguage(), kPromptRectBackWord, &back))
        return;
    // Prompt positions are in 640 x 480 units. On a 1280 x 960 buffer both scales are 2: the
    // cancel button starts at x 720, and a word 40 wide starts at (340 - 40) x 2 = 600 and ends at
    // 680.
    const float sx = static_cast<float>(s.backBufferWidth) / 640.0f;
    const float sy = static_cast<float>(s.backBufferHeight) / 480.0f;
    auto piece = [&](const PausePromptRect& r, float left) {
        constexpr float side = kPausePromptPictureSide;
        QueueScreenQuad(static_cast<int32_t>(left * sx), static_cast<int32_t>((460.0f - r.height) * sy),
                        static_cast<int32_t>(r.width * sx), static_cast<int32_t>(r.height * sy), 0.01f,
                        buttons, r.u / side, r.v / side, (r.u + r.width) / side, (r.v + r.height) / side,
                        kShownTint);
    };
    piece(cancel, 360.0f);
    piece(back, 340.0f - back.width);
}

void HelpLogicStep(MenuScreenRecord& r) {
    switch (r.logicState) {
    case kLogicShowDialog: {
        static const uint8_t kNoneGreyed[1] = {0xFF};
        ShowMenuDialogByIndex(kHelpOptionsDialog, r.cursor, kNoneGreyed);
        // Falls through so that input and the dialog result are already read in the frame that
        // shows the dialog. Returning from the overlay or staff roll comes here with the cursor
        // unchanged, so the same item is passed to the dialog again.
        r.logicState = kLogicChoose;
        [[fallthrough]];
    }
    case kLogicChoose: {
        // The record's cursor is moved here from the pad, clamped to 0 to 3 without wrapping; the
        // explanation strip follows it. The choice itself comes from the dialog's result, not from
        // this cursor.
        if (CheckPadPressed(0, kPadUp) && r.cursor > 0) --r.cursor;
        if (CheckPadPressed(0, kPadDown) && r.cursor < kLastItem) ++r.cursor;
        const uint32_t choice = GetDialogResult();
        // A choice made before the menu textures are ready is not acted on in this frame. The idle
        // timeout counts only while the music state is idle; in other music states the counter is
        // set back to 0.
        if ((choice & kDialogNoChoice) != 0 || MenuTexturesReady() != 1) {
            if (GetMusicState() != kMusicStateIdle) {
                SetDialogIdleFrames(0);
            } else if (GetDialogIdleFrames() >= kDialogIdleLimit) {
                RevertToSavedState();
                r.logicState = kLogicClose;
            }
            break;
        }
        switch (choice) {
        case kItemControls:
            g_help.overlayState = kOverlayLoad;
            r.logicState = kLogicOverlay;
            break;
        case kItemOptions:
            MenuRequestScreen(kOptionsScreen);
            r.logicState = kLogicWait;
            break;
        case kItemStaffRoll:
            GetStaffRollState().step = 1;
            r.logicState = kLogicStaffRoll;
            break;
        case kItemBack:
        case kItemCancel:
            // The target is read from the record, where HelpEnter has put the top menu.
            MenuRequestScreen(r.backScreen);
            RevertToSavedState();
            r.logicState = kLogicWait;
            break;
        default:
            break;
        }
        break;
    }
    case kLogicClose:
        if (CloseDialog() != 0) {
            r.frameCounter = 0;
            r.logicState = kLogicLeave;
        }
        break;
    case kLogicLeave:
        // The counter was zeroed when the dialog closed and is raised before the test, so the
        // request goes out on the 21st call in this state.
        if (++r.frameCounter > kCloseWaitFrames) {
            MenuSetResultCode(kMenuResultAttractDemo);
            MenuRequestScreen(0);
            r.logicState = kLogicWait;
        }
        break;
    case kLogicOverlay:
        // Any answer but 1 means the overlay is finished: 2 when it has just closed, 0 when it was
        // not active.
        if (ControlsOverlayStep() != 1) r.logicState = kLogicShowDialog;
        break;
    case kLogicStaffRoll:
        if (StaffRollStep() != 1) r.logicState = kLogicShowDialog;
        break;
    default:
        break;
    }
    // Stands after the state switch, so the request is served whatever state the logic is in.
    if (g_help.overlayDrawRequest) {
        ControlsOverlayDraw();
        g_help.overlayDrawRequest = 0;
    }
}

// The line of the tips picture that explains the dialog item under the cursor, across the screen under
// the dialog.
void DrawExplanationStrip(int32_t cursor, uint32_t tint) {
    RenderTexture* tips = GetTipPicture(kTipPictureHelp);
    // The cursor indexes kStripRows, so values outside 0 to 3 are turned away before the lookup.
    if (tips == nullptr || cursor < 0 || cursor > kLastItem) return;
    const ScreenSettings& s = GetScreenSettings();
    const float height = static_cast<float>(s.backBufferHeight);
    // Width and height both scale with the buffer height, which keeps the strip's shape at any
    // aspect ratio. At height 690 the unit is 1, the strip is 920 x 52, and its top is 393 x
    // 1.4375 - 21, cut to 543; the rise of 21 is in pixels and does not scale.
    const float unit = height / kStripFrameHeight;
    const StripRows& rows = kStripRows[cursor];
    QueueScreenQuad(0, static_cast<int32_t>(kStripLine * (height / 480.0f) - kStripRise),
                    static_cast<int32_t>(kStripWidth * unit), static_cast<int32_t>(kStripHeight * unit),
                    kStripDepth, tips, 0.0f, rows.top, kStripRight, rows.bottom, tint);
}

void HelpOptionsScreenDisplay(Task*) {
    MenuScreenRecord* r = g_helpScreen.record;
    // A zero tint means the screen is idle, so nothing is loaded or drawn for it.
    if (r == nullptr || r->tint == 0) return;
    SetNormalBlend();
    SetSprite2DTint(r->tint);
    StaffRollLoadPictures(GetStaffRollPictures(), MenuTextLanguage());
    TEXLIST* topMenu = GetMenuTexList("XQ_MAIN_MENU");
    SetTexList(topMenu);
    SetSprite2DColor(kShownTint);
    if (g_help.overlayState != kOverlayIdle) {
        // The overlay is not drawn here; HelpLogicStep does it, and since the logic runs only
        // while the screen is shown, the overlay does not appear during a fade.
        g_help.overlayDrawRequest = 1;
    } else {
        DrawTitleBackTiles(r->panelDepth - kBackPanelLift);
        // Selects the menu list again in case drawing the tiles has made another one current.
        SetTexList(topMenu);
    }
    // The strip and prompts belong to the dialog, so they stay away while the overlay or the staff
    // roll is running.
    if (g_help.overlayState == kOverlayIdle && GetStaffRollState().step == 0) {
        DrawExplanationStrip(r->cursor, r->tint);
        DrawMenuPromptBar(kPromptRise);
    }
    MenuSetDialogDrawOrder();
}

Task* IdleScreenCreate(Screen& screen, const int32_t* arguments) {
    return CreateScreen(screen, arguments, EmptyFunction);
}

// Order matters: CollectionMenuScreenEntry picks entries by position. The lambdas capture nothing,
// which lets them convert to plain function pointers, and each names its own idle screen.
const MenuScreenEntry kEntries[] = {
    {[](const int32_t* a) { return IdleScreenCreate(g_idleScreens[0], a); },
     [](const int32_t*) { FreeScreen(g_idleScreens[0]); }},
    {HelpOptionsScreenCreate, HelpOptionsScreenFree},
    {[](const int32_t* a) { return IdleScreenCreate(g_idleScreens[1], a); },
     [](const int32_t*) { FreeScreen(g_idleScreens[1]); }},
    {[](const int32_t* a) { return IdleScreenCreate(g_idleScreens[2], a); },
     [](const int32_t*) { FreeScreen(g_idleScreens[2]); }},
    {[](const int32_t* a) { return IdleScreenCreate(g_idleScreens[3], a); },
     [](const int32_t*) { FreeScreen(g_idleScreens[3]); }},
    {CollectionHookScreen, CollectionHookFree},
};

} // namespace

// Creator ids are not screen numbers: id 22 gives the hook screen, while the idle screens numbered
// 22 belong to ids 14 and 20. An id without an entry here gives null, which the caller must check.
const MenuScreenEntry* CollectionMenuScreenEntry(int32_t creatorId) {
    switch (creatorId) {
    case 14:
        return &kEntries[0];
    case 18:
        return &kEntries[1];
    case 19:
        return &kEntries[2];
    case 20:
        return &kEntries[3];
    case 21:
        return &kEntries[4];
    case 22:
        return &kEntries[5];
    default:
        return nullptr;
    }
}

Task* HelpOptionsScreenCreate(const int32_t* arguments) {
    return CreateScreen(g_helpScreen, arguments, HelpOptionsScreenDisplay);
}

void HelpOptionsScreenFree(const int32_t*) {
    FreeScreen(g_helpScreen);
    StaffRollFree();
    StaffRollReleasePictures(GetStaffRollPictures());
    ControlsOverlayFree();
    // Must follow ControlsOverlayFree, because the reset drops the picture pointers that the
    // release needs.
    g_help = HelpOptionsBlock{};
}

// Replaces the back screen that MenuScreenInit took from the arguments. HelpEnter calls this on
// every entry, so BACK leads to the top menu; without a record the call does nothing.
void HelpOptionsSetBack() {
    if (g_helpScreen.record != nullptr) g_helpScreen.record->backScreen = kTopMenuScreen;
}

MenuScreenRecord* GetHelpOptionsRecord() {
    return g_helpScreen.record;
}

int32_t ControlsOverlayStep() {
    // Cancel counts only once the overlay is shown, so a press during the loading call is not
    // examined. On a cancel the switch below frees the pictures in the same call and returns 2.
    if (g_help.overlayState == kOverlayShown && CheckPadPressed(0, kPadCancel)) {
        PlaySE(kBackSE, nullptr, 1, 0);
        g_help.overlayState = kOverlayClose;
    }
    switch (g_help.overlayState) {
    case kOverlayLoad:
        ControlsOverlayLoad();
        g_help.overlayState = kOverlayShown;
        return 1;
    case kOverlayShown:
        return 1;
    case kOverlayClose:
        ControlsOverlayFree();
        g_help.overlayState = kOverlayIdle;
        return 2;
    default:
        return 0;
    }
}

uint8_t ControlsOverlayState() {
    return g_help.overlayState;
}
