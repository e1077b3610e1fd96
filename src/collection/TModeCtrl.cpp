/*
 * Runs the framework as a state machine: a table gives each mode its enter, update and exit
 * routines, and the instance in g_instance holds the screens they create and delete. A button
 * press calls RequestMode, which stores pendingMode and starts a fade; at the midpoint
 * ModeFadeMidpoint calls SetMode, so the screens change while covered. The title and pause menu
 * texture lists change places on entering and leaving play.
 */
#include "collection/TModeCtrl.h"

#include "collection/FrameworkPads.h"
#include "collection/TAdvertiseCtrl.h"
#include "collection/TAdvertiseFade.h"
#include "collection/TTamblitCtrl.h"
#include "collection/framework.h"
#include "prs.h"

namespace {

TModeCtrl* g_instance = nullptr;
bool g_musicOn = false;

constexpr int32_t kSecondPad = 1;

TObject* Layer(int32_t index) {
    return CollectionLayers[index];
}

using ModeRoutine = void (*)();

void WithInstance(void (TModeCtrl::*method)()) {
    if (g_instance != nullptr) (g_instance->*method)();
}

struct ModeRow {
    ModeRoutine enter, update, exit;
};

// Indexed by FrameworkMode, so the rows must keep the enum's order. Leaving has Finish as its
// update, so the controller ends on its first update in that mode. Two-unit play has no update, so
// UpdatePlay no longer overrides the two-unit layout.
const ModeRow kModeTable[kFwModeCount] = {
    {[] { WithInstance(&TModeCtrl::EnterTitleList); }, [] { WithInstance(&TModeCtrl::UpdateTitleList); },
     nullptr},
    {[] { WithInstance(&TModeCtrl::EnterPlay); }, [] { WithInstance(&TModeCtrl::UpdatePlay); },
     [] { WithInstance(&TModeCtrl::ExitPlay); }},
    {[] { WithInstance(&TModeCtrl::EnterControls); }, [] { WithInstance(&TModeCtrl::UpdateControls); },
     nullptr},
    {[] { WithInstance(&TModeCtrl::EnterLeave); }, [] { WithInstance(&TModeCtrl::Finish); }, nullptr},
    {[] { WithInstance(&TModeCtrl::EnterTwoUnitPlay); }, nullptr, [] { WithInstance(&TModeCtrl::ExitPlay); }},
};

bool InTable(int32_t m) {
    return m >= 0 && m < kFwModeCount;
}

// At the fade's midpoint, with the screen covered.
void ModeFadeMidpoint() {
    if (g_instance != nullptr) g_instance->SetMode(g_instance->pendingMode);
}

bool ConfirmPressed() {
    return PadPressed(0, kFwBtnConfirm) || PadPressed(0, kFwBtnStart);
}

} // namespace

TModeCtrl::TModeCtrl(TObject* parent) : TObject(parent) {
    name = "TModeCtrl";
    g_instance = this;
}

TModeCtrl::~TModeCtrl() {
    if (g_instance == this) g_instance = nullptr;
}

void TModeCtrl::Update() {
    if (InTable(mode) && kModeTable[mode].update != nullptr) kModeTable[mode].update();
}

void TModeCtrl::SetMode(int32_t m) {
    if (mode != kFwModePlay && m == mode) return;
    const int32_t old = mode;
    mode = m;
    // The new mode is stored before this call because ExitPlay reads it to decide whether the host
    // is kept.
    if (InTable(old) && kModeTable[old].exit != nullptr) kModeTable[old].exit();
    if (InTable(m) && kModeTable[m].enter != nullptr) kModeTable[m].enter();
}

int32_t TModeCtrl::RequestMode(int32_t m) {
    if (!FadeIdle()) return 0;
    if (m == mode && mode != kFwModePlay) return 0;
    int32_t length = 0;
    switch (m) {
    case kFwModeTitleList:
    case kFwModeControls:
        length = kFwShortFade;
        break;
    case kFwModePlay:
    case kFwModeLeave:
        // The music stops with the request, not at the fade's midpoint.
        CollectionMusicStop();
        length = kFwLongFade;
        break;
    case kFwModeTwoUnitPlay:
        length = kFwLongFade;
        break;
    default:
        return 1;
    }
    pendingMode = m;
    new TAdvertiseFade(Layer(kLayerTL07), ModeFadeMidpoint, length);
    return 1;
}

// Runs twice on some switches, as from play to the title list (exit, then enter), so each pointer
// is cleared after its delete.
void TModeCtrl::DeleteScreens() {
    delete titleList;
    titleList = nullptr;
    delete host;
    host = nullptr;
    delete controls;
    controls = nullptr;
}

void TModeCtrl::Finish() {
    Kill();
    CollectionSetResult(1);
}

void TModeCtrl::EnterTitleList() {
    DeleteScreens();
    if (titleList != nullptr) return;
    CollectionMusicStart();
    titleList = new TAdvertiseCtrl(Layer(kLayerTL01));
}

void TModeCtrl::UpdateTitleList() {
    if (ConfirmPressed()) {
        // The request comes before the sound, so a refused press stays silent. With no title
        // unlocked, confirm does nothing.
        if (SelectedTitle >= 0 && RequestMode(kFwModeControls)) PlayModeChangeSE();
    } else if (PadPressed(0, kFwBtnCancel) && RequestMode(kFwModeLeave)) {
        PlayCollectionSE3And21();
    }
}

void TModeCtrl::EnterControls() {
    DeleteScreens();
    controls = new TAdvertisePadMenuCtrl(Layer(kLayerTL01));
}

void TModeCtrl::UpdateControls() {
    if (ConfirmPressed()) {
        if (RequestMode(kFwModePlay)) PlayModeChangeSE();
    } else if (PadPressed(0, kFwBtnCancel) && RequestMode(kFwModeTitleList)) {
        PlayCollectionSE3And21();
    }
}

void TModeCtrl::LoadSelectedImage() {
    const char* imageName = GetTitleImageName(SelectedTitle);
    uint32_t size = 0;
    const uint8_t* image = imageName != nullptr ? LoadPrsFile(imageName, &size) : nullptr;
    imageSize = static_cast<int32_t>(size);
    // A missing file name still adds a unit, with a null image and size 0, and so uses up the
    // host's next slot.
    if (host != nullptr) host->AddUnit(image, size);
}

void TModeCtrl::EnterPlay() {
    DeleteScreens();
    smallScreen = 0;
    ReleaseYJTexList();
    LoadPauseMenuTexList();
    host = new TTamblitCtrl(Layer(kLayerTL01));
    LoadSelectedImage();
}

void TModeCtrl::UpdatePlay() {
    if (host == nullptr) return;
    if (PadHeld(0, kFwBtnRS) && PadPressed(0, kFwBtnLS)) smallScreen = 1 - smallScreen;
    if (smallScreen == 1)
        host->SetSmallScreen(0);
    else
        host->SetLargeScreen(0);
    // Start held on the second pad brings in unit 1. Unit 0 stays paused through the fade because
    // the pause menu's Update, which would resume it, returns early while a fade exists.
    if (PadHeld(kSecondPad, kFwBtnStart) && RequestMode(kFwModeTwoUnitPlay)) {
        host->PauseUnit(0);
        PlayModeChangeSE();
    }
}

void TModeCtrl::ExitPlay() {
    if (mode == kFwModeTwoUnitPlay) return;
    // The host goes before the texture list that its pause menu and banner take their pictures
    // from.
    DeleteScreens();
    ReleasePauseMenuTexList();
    LoadYJTexList();
}

void TModeCtrl::EnterLeave() {
    DeleteScreens();
}

void TModeCtrl::EnterTwoUnitPlay() {
    if (host == nullptr) return;
    const bool link = IsLinkTitle();
    // A link title starts over in a new host with two new units; any other title keeps unit 0's
    // game and gets unit 1 beside it.
    if (link) {
        delete host;
        host = new TTamblitCtrl(Layer(kLayerTL01));
        LoadSelectedImage();
    }
    LoadSelectedImage();
    host->PlaceUnit(1);
    host->PlaceUnit(0);
    if (!link) {
        // With the pause menu open, unit 0 is already paused and the new unit 1 must follow;
        // otherwise the pause set by UpdatePlay is lifted.
        if (PauseFlag == 1)
            host->PauseUnit(1);
        else
            host->ResumeUnit(0);
    }
}

TModeCtrl* CreateModeCtrl() {
    auto* ctrl = new TModeCtrl(Layer(kLayerTLSU));
    // Starts without a fade. The old mode is 6, outside the table, so no exit routine runs.
    ctrl->SetMode(kFwModeTitleList);
    return ctrl;
}

TModeCtrl* GetModeCtrl() {
    return g_instance;
}

void ClearModeCtrlState() {
    g_instance = nullptr;
    g_musicOn = false;
}

void CollectionMusicStart() {
    if (g_musicOn) return;
    CollectionPlayMusic();
    g_musicOn = true;
}

void CollectionMusicStop() {
    CollectionStopMusic();
    g_musicOn = false;
}
